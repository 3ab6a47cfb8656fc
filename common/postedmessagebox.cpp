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
            QMessageBox box(icon, title, text, QMessageBox::Ok, guard.data());
            box.exec();
        },
        Qt::QueuedConnection);
}
