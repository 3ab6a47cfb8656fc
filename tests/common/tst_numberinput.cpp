/*
 * Checks that parseInteger and parseReal take a whole text as one number within limits or return
 * an empty optional. The _data slots fill tables, and QtTest runs the slot of the same name once
 * per row, where has_value() is compared first and the number only if one is expected. One test
 * changes the default locale to show that it has no say in the reading.
 */
#include "common/numberinput.h"

#include <QLocale>
#include <QtTest>

class TestNumberInput : public QObject
{
    Q_OBJECT
private slots:
    void integers_data();
    void integers();
    void reals_data();
    void reals();
    void realsIgnoreLocale();
    void groupSeparatorsAreRefused_data();
    void groupSeparatorsAreRefused();
};

// Both limits belong to the range: 255 passes with a maximum of 255. In rows with ok false the
// value column is a filler that is not compared.
void TestNumberInput::integers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("min");
    QTest::addColumn<qint64>("max");
    QTest::addColumn<int>("base");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("value");
    QTest::newRow("byte") << "255" << qint64(0) << qint64(255) << 10 << true << qint64(255);
    QTest::newRow("byte over") << "300" << qint64(0) << qint64(255) << 10 << false << qint64(0);
    QTest::newRow("blanks") << " 42 " << qint64(0) << qint64(255) << 10 << true << qint64(42);
    QTest::newRow("negative") << "-50" << qint64(-128) << qint64(127) << 10 << true << qint64(-50);
    QTest::newRow("empty") << "" << qint64(0) << qint64(255) << 10 << false << qint64(0);
    QTest::newRow("letters") << "abc" << qint64(0) << qint64(255) << 10 << false << qint64(0);
    QTest::newRow("point") << "." << qint64(0) << qint64(255) << 10 << false << qint64(0);
    QTest::newRow("fraction") << "12.9" << qint64(0) << qint64(255) << 10 << false << qint64(0);
    // Twenty digits are beyond qint64, whose maximum is about 9.2e18, so the conversion itself has
    // to fail and not wrap round into the range.
    QTest::newRow("huge") << "99999999999999999999" << qint64(0) << qint64(65535) << 10 << false
                          << qint64(0);
    QTest::newRow("port 0") << "0" << qint64(1) << qint64(65535) << 10 << false << qint64(0);
    QTest::newRow("port 70000") << "70000" << qint64(1) << qint64(65535) << 10 << false << qint64(0);
    QTest::newRow("hex") << "1a2b" << qint64(0) << qint64(0xFFFF) << 16 << true << qint64(0x1A2B);
    QTest::newRow("hex bad digit") << "12G4" << qint64(0) << qint64(0xFFFF) << 16 << false
                                   << qint64(0);
    // All digits are good, but 0x12345 is 74565, above 65535.
    QTest::newRow("hex over") << "12345" << qint64(0) << qint64(0xFFFF) << 16 << false << qint64(0);
}

void TestNumberInput::integers()
{
    QFETCH(QString, text);
    QFETCH(qint64, min);
    QFETCH(qint64, max);
    QFETCH(int, base);
    QFETCH(bool, ok);
    QFETCH(qint64, value);
    const std::optional<qint64> parsed = parseInteger(text, min, max, base);
    // A failed QCOMPARE returns from the slot, so the dereference below is reached only with a
    // value present.
    QCOMPARE(parsed.has_value(), ok);
    if (ok)
        QCOMPARE(*parsed, value);
}

void TestNumberInput::reals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("latitude") << "55.7512345" << true << 55.7512345;
    QTest::newRow("negative") << "-25.3" << true << -25.3;
    QTest::newRow("exponent") << "1.1176e-08" << true << 1.1176e-08;
    QTest::newRow("comma") << "0,5" << false << 0.0;
    // NaN compares false with both limits, so a plain test for below or above would let it
    // through.
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("too big for the range") << "91" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
}

void TestNumberInput::reals()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const std::optional<double> parsed = parseReal(text, -90, 90);
    QCOMPARE(parsed.has_value(), ok);
    if (ok)
        QCOMPARE(*parsed, value);
}

void TestNumberInput::realsIgnoreLocale()
{
    // Russian writes a decimal comma, so a reading by the default locale would take the two texts
    // below the other way round.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // value_or(0) turns a refusal into a plain mismatch instead of reading an empty optional.
    QCOMPARE(parseReal("55.75", -90, 90).value_or(0), 55.75);
    QVERIFY(!parseReal("55,75", -90, 90));
    QLocale::setDefault(QLocale::c());
}

// A comma before three digits is no thousands separator: "0,500" typed for
// 0.5 must not go out as 500. The range is wide enough for every reading.
void TestNumberInput::groupSeparatorsAreRefused_data()
{
    // There is no ok column, as each row expects a refusal from both parsers.
    QTest::addColumn<QString>("text");
    QTest::newRow("0,500") << "0,500";
    QTest::newRow("55,750") << "55,750";
    QTest::newRow("1,500") << "1,500";
    QTest::newRow("-1,500") << "-1,500";
    QTest::newRow("1,000.5") << "1,000.5";
    QTest::newRow("1,000,000") << "1,000,000";
}

void TestNumberInput::groupSeparatorsAreRefused()
{
    QFETCH(QString, text);
    QVERIFY(!parseReal(text, -1e9, 1e9));
    QVERIFY(!parseInteger(text, -1000000000, 1000000000));
}

QTEST_GUILESS_MAIN(TestNumberInput)
#include "tst_numberinput.moc"
