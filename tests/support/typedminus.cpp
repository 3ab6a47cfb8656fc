#include "support/typedminus.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

QStringList typeMinusIntoEveryField(QWidget* window, QStringList& dropped)
{
    const QString typed = QStringLiteral("-1");
    QStringList fields;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->isEnabled() || edit->isReadOnly())
            continue;
        // The line edit of a combo or spin box goes by the name of its box.
        QWidget* box = edit->parentWidget();
        const bool inBox = qobject_cast<QComboBox*>(box) || qobject_cast<QAbstractSpinBox*>(box);
        const QString name = inBox ? box->objectName() : edit->objectName();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        fields << name;
        // A spin box shows its suffix around the typed text.
        QString text = edit->text();
        if (auto* spin = qobject_cast<QSpinBox*>(box))
            text = spin->cleanText();
        else if (auto* spin = qobject_cast<QDoubleSpinBox*>(box))
            text = spin->cleanText();
        if (text != typed)
            dropped << QStringLiteral("%1 \"%2\"").arg(name, text);
    }
    return fields;
}
