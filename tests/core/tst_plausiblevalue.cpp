// The one rule every window uses to tell a reading from a number no receiver
// sends: each quantity's range, its edges, NaN and the infinities.
#include "core/plausiblevalue.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Test tables store their cells as meta types, so the enum has to be declared as one before it can
// be a column. The macro must stand outside the namespaces.
Q_DECLARE_METATYPE(Plausible::Quantity)

namespace {

// Any ordered comparison with NaN is false. A range check written as "not below and not above"
// would therefore let NaN through, which is why it is tried with each quantity.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// One degree in radians, for limits and positions that are held in radians.
constexpr double kDegree = M_PI / 180.0;

} // namespace

// The tests go from single numbers to composed values: first the range of each quantity, then
// triples and positions, then times and dates, and last the offset between two positions. They
// call only functions of Plausible on values built on the spot, so their order does not matter.
class TestPlausibleValue : public QObject
{
    Q_OBJECT

private slots:
    void quantityRanges_data();
    void quantityRanges();
    void notValidIsNeverCurrent();
    void tripleWithOneBadComponent();
    void positionFieldsOneByOne();
    void timesOfDay_data();
    void timesOfDay();
    void dates_data();
    void dates();
    void centuryLeapYears();
    void years_data();
    void years();
    void offsetsWithoutHeight_data();
    void offsetsWithoutHeight();
};

void TestPlausibleValue::quantityRanges_data()
{
    using Q = Plausible::Quantity;
    QTest::addColumn<Plausible::Quantity>("quantity");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("current");

    // Units differ between rows: latitude and longitude are in radians, while course, attitude,
    // elevation and azimuth are in degrees. Deviations and the ambiguity ratio may be negative,
    // but DOP and speed may not.
    const struct
    {
        const char* name;
        Q quantity;
        double inside[2];  // the edges themselves
        double outside[2]; // just beyond them
    } rows[] = {
        {"DOP", Q::Dop, {0.0, 1000.0}, {-0.1, 1000.5}},
        {"latitude", Q::Latitude, {-M_PI / 2, M_PI / 2}, {-90.001 * kDegree, 90.001 * kDegree}},
        {"longitude", Q::Longitude, {-2 * M_PI, 2 * M_PI}, {-360.01 * kDegree, 360.01 * kDegree}},
        {"altitude", Q::Altitude, {-6.4e6, 1e8}, {-6.5e6, 1.01e8}},
        {"ECEF position", Q::EcefPosition, {-1e8, 1e8}, {-1.01e8, 1.01e8}},
        {"position deviation", Q::PositionDeviation, {-1e8, 1e8}, {-1e9, 1e9}},
        {"velocity", Q::Velocity, {-1e5, 1e5}, {-1.01e5, 1.01e5}},
        {"velocity deviation", Q::VelocityDeviation, {-1e5, 1e5}, {-1e300, 1e300}},
        {"speed", Q::Speed, {0.0, 3.6e5}, {-0.001, 3.61e5}},
        {"course", Q::Course, {0.0, 360.0}, {-0.001, 360.001}},
        {"attitude angle", Q::AttitudeAngle, {-360.0, 360.0}, {-360.5, 360.5}},
        {"ambiguity ratio", Q::AmbiguityRatio, {-1e9, 1e9}, {-1.1e9, 1.1e9}},
        {"elevation", Q::Elevation, {-90.0, 90.0}, {-91.0, 91.0}},
        {"azimuth", Q::Azimuth, {0.0, 360.0}, {-1.0, 361.0}},
        {"C/No", Q::CarrierToNoise, {0.0, 99.0}, {-1.0, 100.0}},
        {"solution quality", Q::SolutionQuality, {0.0, 32767.0}, {-1.0, 99999.0}},
    };
    // Each quantity gives seven rows: two edges that pass, two values beyond them that fail, and
    // three non-finite values that fail. With 16 quantities that makes 112 rows.
    for (const auto& row : rows) {
        for (double v : row.inside)
            QTest::addRow("%s %g", row.name, v) << row.quantity << v << true;
        for (double v : row.outside)
            QTest::addRow("%s %g", row.name, v) << row.quantity << v << false;
        for (double v : {kNaN, kInf, -kInf})
            QTest::addRow("%s %g", row.name, v) << row.quantity << v << false;
    }
}

void TestPlausibleValue::quantityRanges()
{
    QFETCH(Plausible::Quantity, quantity);
    QFETCH(double, value);
    QFETCH(bool, current);
    // The bare number and the same number wrapped as a set reading must get the same answer, so
    // callers can use either form.
    QCOMPARE(Plausible::holds(quantity, value), current);
    QCOMPARE(Plausible::isCurrent(NavDataValue<double>(value), quantity), current);
}

// Zero lies inside the DOP and ECEF ranges, so range alone could not tell an unset reading from a
// real 0. The validity of the value has to count as well.
void TestPlausibleValue::notValidIsNeverCurrent()
{
    QVERIFY(!Plausible::isCurrent(NavDataValue<double>(), Plausible::Quantity::Dop));
    QVERIFY(!Plausible::isCurrent(Coordinates(), Plausible::Quantity::EcefPosition));
    QVERIFY(!Plausible::isCurrent(GeoCoordinate(false)));
    QVERIFY(!Plausible::isCurrent(Time()));
    QVERIFY(!Plausible::isCurrent(Date()));
    QVERIFY(!Plausible::isCurrentDdmmyy(NavDataValue<int>()));
}

void TestPlausibleValue::tripleWithOneBadComponent()
{
    using Q = Plausible::Quantity;
    // Components are judged by the same range one by one, and a negative one is fine. The next
    // three lines spoil the second, the third and the first component in turn, so a check that
    // skips one of them fails.
    QVERIFY(Plausible::isCurrent(Coordinates(1, -2, 3), Q::EcefPosition));
    QVERIFY(!Plausible::isCurrent(Coordinates(1, kNaN, 3), Q::EcefPosition));
    QVERIFY(!Plausible::isCurrent(Coordinates(1, 2, 1e300), Q::EcefPosition));
    QVERIFY(!Plausible::isCurrent(Coordinates(-kInf, 2, 3), Q::Velocity));
}

void TestPlausibleValue::positionFieldsOneByOne()
{
    // The form with hemispheres takes degrees, unlike the three-argument form in
    // offsetsWithoutHeight. Only the altitude is out of range here.
    const GeoCoordinate place(55.75, HEMISPHERE_NORTH, 37.5, HEMISPHERE_EAST, 1e300);
    QVERIFY(Plausible::isCurrentLatitude(place));
    QVERIFY(Plausible::isCurrentLongitude(place));
    QVERIFY(!Plausible::isCurrentAltitude(place));
    // The position as a whole needs all three fields, so the bad altitude is enough to refuse it,
    // while latitude and longitude can still be used by themselves.
    QVERIFY(!Plausible::isCurrent(place));
    QVERIFY(Plausible::isCurrent(GeoCoordinate(55.75, HEMISPHERE_NORTH, 37.5, HEMISPHERE_EAST, 150.0)));
    const GeoCoordinate noAltitude(55.75, HEMISPHERE_NORTH, 37.5, HEMISPHERE_EAST, kNaN);
    QVERIFY(Plausible::isCurrentLatitude(noAltitude));
    QVERIFY(!Plausible::isCurrentAltitude(noAltitude));
}

void TestPlausibleValue::timesOfDay_data()
{
    QTest::addColumn<Time>("time");
    QTest::addColumn<bool>("current");
    QTest::newRow("midnight") << Time(0.0, Time::HHMMSS) << true;
    // HHMMSS packs the time into one number: 235960.5 is hour 23, minute 59, second 60.5, which is
    // a leap second.
    QTest::newRow("23:59:60.5") << Time(235960.5, Time::HHMMSS) << true;
    // 43503 is 12 * 3600 + 5 * 60 + 3, that is 12:05:03.
    QTest::newRow("seconds of day") << Time(43503.0, Time::SECONDS_OF_DAY) << true;
    QTest::newRow("25 hours") << Time(250000.0, Time::SECONDS_OF_DAY) << false;
    // 127500 splits into 12, 75 and 00. The total would still fit into a day, so the minute has to
    // be checked by itself.
    QTest::newRow("minute 75") << Time(127500.0, Time::HHMMSS) << false;
    QTest::newRow("minute 60") << Time(126000.0, Time::HHMMSS) << false;
    QTest::newRow("second 90") << Time(120590.0, Time::HHMMSS) << false;
    // Seconds run to under 61; from 60 on they are the leap second.
    QTest::newRow("second 61") << Time(120561.0, Time::HHMMSS) << false;
    QTest::newRow("second 61.5") << Time(235961.5, Time::HHMMSS) << false;
    // A second from 60 up to 61 is accepted at any minute, here 12:05:60.99, and not only at the
    // end of the day.
    QTest::newRow("second 60.99") << Time(120560.99, Time::HHMMSS) << true;
    QTest::newRow("second 59") << Time(120559.0, Time::HHMMSS) << true;
    QTest::newRow("NaN") << Time(kNaN, Time::HHMMSS) << false;
    // Far beyond what a 32-bit integer can hold, so the range has to be checked before any
    // conversion to int.
    QTest::newRow("-1e18 seconds of day") << Time(-1e18, Time::SECONDS_OF_DAY) << false;
    // Seconds of day lie in [0, 86401): the last second of a day may be a leap second.
    QTest::newRow("86399.9 s") << Time(86399.9, Time::SECONDS_OF_DAY) << true;
    // A day has 24 * 3600 = 86400 seconds, so this value is already the extra second. It ends just
    // before 86401.
    QTest::newRow("86400 s, leap second") << Time(86400.0, Time::SECONDS_OF_DAY) << true;
    QTest::newRow("86400.5 s, leap second") << Time(86400.5, Time::SECONDS_OF_DAY) << true;
    QTest::newRow("86401 s") << Time(86401.0, Time::SECONDS_OF_DAY) << false;
    QTest::newRow("90000 s") << Time(90000.0, Time::SECONDS_OF_DAY) << false;
    QTest::newRow("100000 s") << Time(100000.0, Time::SECONDS_OF_DAY) << false;
    QTest::newRow("239999 s") << Time(239999.0, Time::SECONDS_OF_DAY) << false;
    // Cutting off the fraction would turn this into 0, a valid midnight, so the sign must be
    // checked on the unrounded value.
    QTest::newRow("-0.3 s") << Time(-0.3, Time::SECONDS_OF_DAY) << false;
}

void TestPlausibleValue::timesOfDay()
{
    QFETCH(Time, time);
    QFETCH(bool, current);
    QCOMPARE(Plausible::isCurrent(time), current);
}

void TestPlausibleValue::dates_data()
{
    QTest::addColumn<int>("ddmmyy");
    QTest::addColumn<bool>("current");
    // The date is a plain integer, so a leading zero is lost: 50324 is day 5, month 3, year 24.
    QTest::newRow("5 March 24") << 50324 << true;
    QTest::newRow("31 December 99") << 311299 << true;
    QTest::newRow("month 13") << 11324 << false;
    QTest::newRow("month 0") << 10024 << false;
    // 324 reads as 00 03 24: the missing digits make the day 0.
    QTest::newRow("day 0") << 324 << false;
    QTest::newRow("day 32") << 320124 << false;
    QTest::newRow("negative") << -50324 << false;
    // The day must be one its month has.
    QTest::newRow("31 January") << 310124 << true;
    QTest::newRow("31 February") << 310226 << false;
    QTest::newRow("30 February") << 300224 << false;
    QTest::newRow("29 February 24, leap year") << 290224 << true;
    QTest::newRow("29 February 25") << 290225 << false;
    // The two-digit year 00 must mean 2000, which is a leap year. Taken as 1900, the same date
    // would be refused.
    QTest::newRow("29 February 00, leap year") << 290200 << true;
    QTest::newRow("28 February 25") << 280225 << true;
    QTest::newRow("30 April") << 300424 << true;
    QTest::newRow("31 April") << 310424 << false;
    QTest::newRow("31 June") << 310624 << false;
    QTest::newRow("31 September") << 310924 << false;
    QTest::newRow("31 November") << 311124 << false;
}

void TestPlausibleValue::dates()
{
    QFETCH(int, ddmmyy);
    QFETCH(bool, current);
    QCOMPARE(Plausible::isCurrentDdmmyy(NavDataValue<int>(ddmmyy)), current);
    // The same date is split into its fields for the second overload: 290224 gives day 29, month
    // 2, year 2024. The negative row gives day -5, month -3, year 1976, which must be refused too.
    QCOMPARE(Plausible::isCurrent(Date(ddmmyy / 10000, (ddmmyy / 100) % 100, 2000 + ddmmyy % 100)),
             current && ddmmyy > 0);
}

// Full years as the binary records carry them: a century is a leap year only
// when it divides by 400.
void TestPlausibleValue::centuryLeapYears()
{
    // 1900 and 2100 divide by 100 but not by 400, so they have no 29 February. 2000 divides by
    // 400, and 2096 is an ordinary leap year.
    QVERIFY(!Plausible::isCurrent(Date(29, 2, 1900)));
    QVERIFY(Plausible::isCurrent(Date(29, 2, 2000)));
    QVERIFY(!Plausible::isCurrent(Date(29, 2, 2100)));
    QVERIFY(Plausible::isCurrent(Date(29, 2, 2096)));
}

// A year of at most four digits, never negative.
void TestPlausibleValue::years_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("current");
    QTest::newRow("2026") << 2026 << true;
    // Year 0 is the lower edge and counts as plausible, just as 9999 does at the upper one.
    QTest::newRow("0") << 0 << true;
    QTest::newRow("9999") << 9999 << true;
    QTest::newRow("10000") << 10000 << false;
    QTest::newRow("99999") << 99999 << false;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("-2024") << -2024 << false;
}

void TestPlausibleValue::years()
{
    QFETCH(int, year);
    QFETCH(bool, current);
    // 14 May exists in every year, so the year alone decides the result.
    QCOMPARE(Plausible::isCurrent(Date(14, 5, year)), current);
}

// East and north are measured whatever the heights; up only between two heights.
void TestPlausibleValue::offsetsWithoutHeight_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("referenceHeight");
    QTest::newRow("both heights") << 150.0 << 100.0;
    QTest::newRow("no height") << kNaN << 100.0;
    // A finite height can be as useless as a missing one: 1e300 is outside the altitude range and
    // must be handled like NaN.
    QTest::newRow("height 1e300") << 1e300 << 100.0;
    QTest::newRow("reference without height") << 150.0 << kNaN;
    QTest::newRow("neither") << kNaN << kNaN;
}

void TestPlausibleValue::offsetsWithoutHeight()
{
    QFETCH(double, height);
    QFETCH(double, referenceHeight);
    const GeoCoordinate reference(55.75 * kDegree, 37.5 * kDegree, referenceHeight);
    // The shift is in radians. With an earth radius of about 6.4e6 m, 1e-6 of latitude is about
    // 6.4 m to the north, the number checked below.
    const GeoCoordinate position(reference.latitude + 1e-6, reference.longitude + 2e-6, height);
    const Vector3 offset = Plausible::offsetFrom(position, reference);
    // Both points are put on one common level to get the expected horizontal offset: the reference
    // height if there is one, otherwise 0. This keeps NaN and 1e300 out of the expected values.
    const double level = std::isnan(referenceHeight) ? 0.0 : referenceHeight;
    const Vector3 levelled = GeoCoordinate(position.latitude, position.longitude, level)
                                 .enuFrom(GeoCoordinate(reference.latitude, reference.longitude, level));
    // A real height difference barely moves the horizontal offset: 50 m times 1e-6 is 0.00005 m,
    // well inside the tolerance of 1e-3.
    QVERIFY(std::fabs(offset.x - levelled.x) < 1e-3);
    QVERIFY(std::fabs(offset.y - levelled.y) < 1e-3);
    QVERIFY(std::fabs(offset.y - 6.4) < 0.1);
    // Up is expected only when both heights are usable, as in the first row, where it is 150 - 100
    // = 50 m. The curve of the earth over these few metres is far below the tolerance. In the
    // other four rows up must be NaN, so that a missing height is not shown as 0.
    if (Plausible::holds(Plausible::Quantity::Altitude, height) && !std::isnan(referenceHeight))
        QVERIFY(std::fabs(offset.z - (height - referenceHeight)) < 1e-3);
    else
        QVERIFY(std::isnan(offset.z));
}

// These tests need no window system, so the main function is the one without a GUI application.
QTEST_GUILESS_MAIN(TestPlausibleValue)
#include "tst_plausiblevalue.moc"
