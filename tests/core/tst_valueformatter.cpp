/*
 * Checks how numbers become text for output lines, both as strings from ValueFormatter and as
 * fields of a TextLineWriter template. Fixed-point text is held to tables of edge cases and to
 * seeded pseudo-random values that must agree with QString::number character for character. The
 * writer is tried first with a single field, then with whole lines, nested writers and a long
 * line. Throughout, fields are supplied in placeholder order and finish() comes before line() is
 * read.
 */
#include "core/valueformatter.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Empty when the fixed-point text is the one Qt writes, else what differs.
QString differenceFromQt(double value, int precision)
{
    const QString expected = QString::number(value, 'f', precision);
    const QString actual = ValueFormatter::toText(value, true, precision);
    if (actual == expected)
        return QString();
    // Seventeen significant digits identify a double uniquely, so a failing value can be
    // reproduced from the message.
    return QStringLiteral("%1 with %2 decimals: %3, Qt writes %4")
        .arg(value, 0, 'g', 17)
        .arg(precision)
        .arg(actual, expected);
}

// The text that one field of a line writer receives.
template<class Write>
QByteArray fieldText(Write write)
{
    TextLineWriter writer("%1");
    write(writer);
    writer.finish();
    return writer.line();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data builds a table first, and its
// partner then runs once per row, fetching the columns by name.
class TestValueFormatter : public QObject
{
    Q_OBJECT

private slots:
    void fixedText_data();
    void fixedText();
    void fixedMatchesQtFormatting();
    void fixedMatchesQtAtHighPrecision();
    void notValidIsEmpty();
    void integerText_data();
    void integerText();
    void zeroPadding_data();
    void zeroPadding();
    void generalText_data();
    void generalText();
    void lineWriterFillsPlaceholdersInOrder();
    void lineWriterNestsFieldTexts();
};

void TestValueFormatter::fixedText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("rounds down") << 1.504 << 2 << "1.50";
    QTest::newRow("negative") << -2.25 << 2 << "-2.25";
    QTest::newRow("pads decimals") << 3.0 << 2 << "3.00";
    // A tie that binary holds exactly rounds away from zero: 0.125 gives 0.13 and 0.625 gives
    // 0.63, where rounding half to even would give 0.12 and 0.62.
    QTest::newRow("exact half up") << 0.125 << 2 << "0.13";
    QTest::newRow("exact half of even digit") << 0.625 << 2 << "0.63";
    QTest::newRow("negative exact half") << -0.125 << 2 << "-0.13";
    QTest::newRow("half to whole") << 2.5 << 0 << "3";
    QTest::newRow("seconds of day half") << 45296.5 << 0 << "45297";
    QTest::newRow("half carries") << 99.5 << 0 << "100";
    QTest::newRow("negative half carries") << -9.5 << 0 << "-10";
    QTest::newRow("half carries through point") << 9.875 << 2 << "9.88";
    QTest::newRow("exact binary fraction") << 9.9951171875 << 3 << "9.995";
    // These decimals have no exact binary form, so the stored value decides: 9.995 is held
    // slightly below the tie, 0.05 slightly above it.
    QTest::newRow("inexact near half stays below") << 9.995 << 2 << "9.99";
    QTest::newRow("inexact near half above") << 0.05 << 1 << "0.1";
    // Zero loses its sign, yet -0.001 keeps it although its digits round to zero: the sign follows
    // the value before rounding.
    QTest::newRow("negative zero") << -0.0 << 2 << "0.00";
    QTest::newRow("negative rounding to zero keeps sign") << -0.001 << 2 << "-0.00";
    QTest::newRow("large") << 1e21 << 1 << "1000000000000000000000.0";
    // This is 2^52 - 0.5, the largest double with a fractional part; rounding up carries it to
    // 2^52.
    QTest::newRow("huge exact half") << 4503599627370495.5 << 0 << "4503599627370496";
    QTest::newRow("smallest subnormal") << 5e-324 << 3 << "0.000";
    QTest::newRow("nan") << nan << 2 << "nan";
    QTest::newRow("negative nan") << -nan << 2 << "nan";
    QTest::newRow("infinity") << inf << 2 << "inf";
    QTest::newRow("negative infinity") << -inf << 2 << "-inf";
    QTest::newRow("many decimals") << 1.5 << 4 << "1.5000";
    QTest::newRow("beyond fast precision") << 0.1 << 45 << QString::number(0.1, 'f', 45);
}

void TestValueFormatter::fixedText()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(QString, expected);

    QCOMPARE(ValueFormatter::toText(value, true, precision), expected);
    // The leading x shows that appendFixed adds to what the array holds instead of replacing it.
    QByteArray line("x");
    ValueFormatter::appendFixed(line, value, precision);
    QCOMPARE(line, "x" + expected.toLatin1());
}

// The text lines must read exactly as Qt writes the same number.
void TestValueFormatter::fixedMatchesQtFormatting()
{
    QRandomGenerator random(20240517);
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        double value;
        switch (i % 4) {
        case 0: // exact binary fractions, many of them halves of the last decimal
            // The 44 random bits become a signed whole number that a double holds exactly, and
            // dividing by 2 to 2048 keeps it exact. An odd number over 8, such as 0.125, is then a
            // true tie at two decimals.
            value = double(qint64(random.generate64() >> 20) - (qint64(1) << 43))
                    / double(quint64(1) << random.bounded(1, 12));
            break;
        case 1: // ordinary magnitudes
            value = (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-3, 8));
            break;
        case 2: // any bit pattern that is a finite number
        {
            // Bit patterns for infinity and NaN are dropped; the continue acts on the for loop, so
            // they are not counted either.
            const quint64 bits = random.generate64();
            std::memcpy(&value, &bits, sizeof value);
            if (!std::isfinite(value))
                continue;
            break;
        }
        default: // decimals as the receiver sends them
            value = double(qint64(random.bounded(2000000)) - 1000000) / 1000.0;
            break;
        }
        const int precision = random.bounded(0, 6);
        const QString difference = differenceFromQt(value, precision);
        if (!difference.isEmpty())
            QFAIL(qPrintable(difference));
        ++compared;
    }
    // The other three kinds add up to exactly 15000, so passing needs at least one arbitrary bit
    // pattern to have been compared as well.
    QVERIFY(compared > 15000);
}

// Coordinates and velocities go out with up to a dozen decimals; the same
// agreement must hold there, near the ends of the range kept exact.
void TestValueFormatter::fixedMatchesQtAtHighPrecision()
{
    QRandomGenerator random(7130);
    for (int i = 0; i < 20000; ++i) {
        // Precision runs from 6 to 12, and the exponent stays below 28 - precision. Value times
        // 10^precision is thus at most about 5e26: six decimals go with values up to 5e20, twelve
        // with values up to 5e14.
        const int precision = random.bounded(6, 13);
        const double scale = std::pow(10.0, random.bounded(-2, 28 - 2 * precision / 2));
        double value = (random.generateDouble() - 0.5) * scale;
        if (i % 3 == 0) // a decimal of exactly `precision` digits, then a nudge
            value = std::round(value * std::pow(10.0, precision)) / std::pow(10.0, precision);
        else if (i % 3 == 1)
            value += 0.5 / std::pow(10.0, precision);
        const QString difference = differenceFromQt(value, precision);
        if (!difference.isEmpty())
            QFAIL(qPrintable(difference));
    }
}

void TestValueFormatter::notValidIsEmpty()
{
    // The validity flag outranks the value: an invalid NaN gives empty text, not "nan". QCOMPARE
    // treats null and empty QStrings as equal, so either may come back.
    QCOMPARE(ValueFormatter::toText(12.5, false, 2), QString());
    QCOMPARE(ValueFormatter::toText(std::nan(""), false, 2), QString());
    QCOMPARE(ValueFormatter::toText(12, false), QString());
    QVERIFY(ValueFormatter::toText(0, false).isEmpty());
}

void TestValueFormatter::integerText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("positive") << 2016 << "2016";
    QTest::newRow("negative") << -7 << "-7";
    QTest::newRow("nine") << 9 << "9";
    QTest::newRow("ten") << 10 << "10";
    QTest::newRow("ninety-nine") << 99 << "99";
    QTest::newRow("hundred") << 100 << "100";
    QTest::newRow("negative two digits") << -99 << "-99";
    // The magnitude 2147483648 does not fit in an int, so negating this value as an int would
    // overflow.
    QTest::newRow("minimum") << std::numeric_limits<int>::min() << "-2147483648";
    QTest::newRow("maximum") << std::numeric_limits<int>::max() << "2147483647";
}

void TestValueFormatter::integerText()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(ValueFormatter::toText(value, true), expected);
    QCOMPARE(fieldText([&](TextLineWriter& w) { w.integer(value); }), expected.toLatin1());
}

void TestValueFormatter::zeroPadding_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QByteArray>("expected");
    // QByteArray is spelled out because a bare literal would be stored as a QString and not match
    // the column type.
    QTest::newRow("one digit to two") << qint64(5) << 2 << QByteArray("05");
    QTest::newRow("already two") << qint64(12) << 2 << QByteArray("12");
    QTest::newRow("zero") << qint64(0) << 2 << QByteArray("00");
    QTest::newRow("four digits") << qint64(17) << 4 << QByteArray("0017");
    // The width is a minimum and counts the sign: 123456 stays whole in four places, and -5
    // becomes -005, not -0005.
    QTest::newRow("longer than width") << qint64(123456) << 4 << QByteArray("123456");
    QTest::newRow("sign before zeros") << qint64(-5) << 4 << QByteArray("-005");
    QTest::newRow("lowest") << std::numeric_limits<qint64>::min() << 4
                            << QByteArray("-9223372036854775808");
}

void TestValueFormatter::zeroPadding()
{
    QFETCH(qint64, value);
    QFETCH(int, digits);
    QFETCH(QByteArray, expected);
    const QByteArray line = fieldText([&](TextLineWriter& w) { w.zeroPadded(value, digits); });
    QCOMPARE(line, expected);
    // QString::arg serves as a second reference. The range test keeps the cast to int from
    // changing the value, so the lowest qint64 is checked against the table alone.
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        QCOMPARE(line, QStringLiteral("%1").arg(int(value), digits, 10, QChar('0')).toLatin1());
}

void TestValueFormatter::generalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("whole") << 5.0 << QByteArray("5");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("two digits") << 12.0 << QByteArray("12");
    QTest::newRow("fraction") << 0.5 << QByteArray("0.5");
    // With six significant digits, a decimal exponent of 6 or more switches to scientific form:
    // 1234567 is 1.234567e6, rounded to 1.23457e+06.
    QTest::newRow("seven digits") << 1234567.0 << QByteArray("1.23457e+06");
    QTest::newRow("negative") << -2147483648.0 << QByteArray("-2.14748e+09");
}

void TestValueFormatter::generalText()
{
    QFETCH(double, value);
    QFETCH(QByteArray, expected);
    QCOMPARE(fieldText([&](TextLineWriter& w) { w.general(value, 6); }), expected);
}

void TestValueFormatter::lineWriterFillsPlaceholdersInOrder()
{
    // Going past nine placeholders shows that %10 is not read as %1 followed by 0. An invalid
    // field still uses up its place: 99 with false leaves %3 empty, and the next call fills %4.
    TextLineWriter writer("$T,%1,%2,%3,%4,%5,%6,%7,%8,%9,%10, %11,%12\r\n");
    writer.unsignedInteger(4294967295u)
        .integer(-3)
        .integer(99, false)
        .fixed(1.5, true, 1)
        .fixed(1.5, false, 1)
        .zeroPadded(7, 2)
        .text(QByteArray("ab"))
        .general(5.0, 6)
        .integer(9)
        .integer(10)
        .integer(11)
        .fixed(0.125, true, 2);
    writer.finish();
    QCOMPARE(writer.line(), QByteArray("$T,4294967295,-3,,1.5,,07,ab,5,9,10, 11,0.13\r\n"));
}

void TestValueFormatter::lineWriterNestsFieldTexts()
{
    TextLineWriter writer("$%1X,%2,%3*\r\n");
    writer.text(QStringLiteral("GP"));
    for (int group = 0; group < 2; ++group) {
        // The inner text becomes the next field of the outer writer: group 0 gives "0," because
        // its second number is invalid, group 1 gives "1,1". Finishing one inner writer before the
        // next starts keeps them in order.
        TextLineWriter inner(writer, "%1,%2");
        inner.integer(group).integer(group, group != 0);
        inner.finish();
    }
    writer.finish();
    QCOMPARE(writer.line(), QByteArray("$GPX,0,,1,1*\r\n"));

    // A line longer than the writer's own stack room.
    TextLineWriter longLine("%1,%2\r\n");
    // 1e300 with two decimals takes 304 characters, so the whole line comes to 1807 with the comma
    // and line end.
    longLine.fixed(1e300, true, 2).text(QByteArray(1500, 'x'));
    longLine.finish();
    QCOMPARE(longLine.line(), QByteArray::number(1e300, 'f', 2) + ',' + QByteArray(1500, 'x') + "\r\n");
}

// The moc output is included below because the Q_OBJECT class is defined in a .cpp.
QTEST_APPLESS_MAIN(TestValueFormatter)
#include "tst_valueformatter.moc"
