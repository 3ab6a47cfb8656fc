#include "common/postedmessagebox.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

void postMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text)
{
    const QPointer<QWidget> guard(parent);
    const bool hadParent = parent != nullptr;
    QObject* context = parent ? static_cast<QObject*>(parent) : QCoreApplication::instance();
    QMetaObject::invokeMethod(
        context,
        [guard, hadParent, icon, title, text] {
            if (hadParent && !guard)
                return;
            // On the heap: a parent deleted while the box is open deletes the
            // box with it, which a box on the stack would not survive.
            const QPointer<QMessageBox> box =
                new QMessageBox(icon, title, text, QMessageBox::Ok, guard.data());
            box->exec();
            delete box.data();
        },
        Qt::QueuedConnection);
}
