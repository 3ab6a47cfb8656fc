// The validator of typed numbers: what a field's pattern allows passes as
// before, other characters are still dropped, and a separator or a minus the
// field cannot take stays in the text, unfinished, for the field's check to
// refuse.
#include "common/typednumbervalidator.h"

#include <QLineEdit>
#include <QtTest>

class TestTypedNumberValidator : public QObject
{
    Q_OBJECT
private slots:
    void typedKeys_data();
    void typedKeys();
};

void TestTypedNumberValidator::typedKeys_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");      // what the field holds afterwards
    QTest::addColumn<bool>("acceptable");   // whether the pattern takes it as it stands
    const QString digits = QStringLiteral("[0-9]*");
    const QString real = QStringLiteral("^[-]{0,1}[0-9]*[.]{1}[0-9]*$");
    const QString hexByte = QStringLiteral("[0-9a-fA-F]{1,2}");
    QTest::newRow("digits") << digits << "150" << "150" << true;
    QTest::newRow("letters dropped") << digits << "4a+5" << "45" << true;
    QTest::newRow("decimal comma kept") << digits << "1,5" << "1,5" << false;
    QTest::newRow("group comma kept") << digits << "1,000" << "1,000" << false;
    QTest::newRow("point kept") << digits << "0.5" << "0.5" << false;
    QTest::newRow("blank kept") << digits << "1 000" << "1 000" << false;
    QTest::newRow("no-break space kept") << digits << QStringLiteral("1\u00a0000") << QStringLiteral("1\u00a0000")
                                         << false;
    QTest::newRow("apostrophe kept") << digits << "1'000" << "1'000" << false;
    QTest::newRow("letter after a comma dropped") << digits << "1,x5" << "1,5" << false;
    // "-1" in a field without a sign is not 1.
    QTest::newRow("minus kept") << digits << "-1" << "-1" << false;
    QTest::newRow("minus after the digits kept") << digits << "1-" << "1-" << false;
    QTest::newRow("letter after a minus dropped") << digits << "-x1" << "-1" << false;
    QTest::newRow("minus in a real without a sign kept") << QStringLiteral("^[0-9]*[.]{1}[0-9]*$") << "-1"
                                                         << "-1" << false;
    QTest::newRow("signed whole number") << QStringLiteral("-?[0-9]*") << "-1" << "-1" << true;
    QTest::newRow("second minus of a signed one kept") << QStringLiteral("-?[0-9]*") << "--1" << "--1" << false;
    QTest::newRow("real with its point") << real << "-0.5" << "-0.5" << true;
    QTest::newRow("real with a comma") << real << "0,5" << "0,5" << false;
    QTest::newRow("real with both") << real << "1,000.5" << "1,000.5" << false;
    QTest::newRow("hex byte") << hexByte << "fF" << "fF" << true;
    QTest::newRow("hex byte with a comma") << hexByte << "1,5" << "1,5" << false;
    QTest::newRow("hex byte keeps its two digits") << hexByte << "12,5" << "12," << false;
    QTest::newRow("hex byte with a minus") << hexByte << "-1" << "-1" << false;
}

void TestTypedNumberValidator::typedKeys()
{
    QFETCH(QString, pattern);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    QLineEdit field;
    TypedNumberValidator validator(pattern, nullptr);
    field.setValidator(&validator);
    field.show();
    field.setFocus();
    QTest::keyClicks(&field, keys);
    QCOMPARE(field.text(), text);
    QCOMPARE(field.hasAcceptableInput(), acceptable);
    // Leaving the field changes nothing of what was typed.
    field.clearFocus();
    QCOMPARE(field.text(), text);
}

QTEST_MAIN(TestTypedNumberValidator)
#include "tst_typednumbervalidator.moc"
