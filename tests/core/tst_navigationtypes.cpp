/*
 * Checks the value types for position, time and satellite data: their defaults, validity flags,
 * arithmetic, text forms, local east-north-up offsets and passage through QVariant. Table-driven
 * tests come in pairs, where a function ending in _data fills the rows and its partner runs once
 * per row, fetching the columns by name. Angles are held in radians, so expected figures are built
 * with the constants and the radians helper defined here, apart from the conversions under test.
 * Tests share no state, except that one installs a translator on the application and must take it
 * out again.
 */
#include "core/navigationtypes.h"

#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDeg = kPi / 180.0;
constexpr double kSemiMajorAxis = 6378137.0;
// Squared eccentricity of the ellipsoid. Together with the semi-major axis it gives the radii of
// curvature from which enuFromReference_data works out its expected offsets.
constexpr double kE2 = 0.00669437999014116;
// Being a QString, it turns a chain such as "0.000000" + kSecondsSign + " N" into QString
// concatenation; two plain literals could not be added.
const QString kSecondsSign = QStringLiteral("\"");

// The sign is taken from the degrees alone and applied after the parts are summed, so minutes and
// seconds are given as positive numbers: radians(-73, 59, 8.5) is -(73 + 59/60 + 8.5/3600)
// degrees. An angle between 0 and -1 degree has to be written as a fraction, such as -0.5, because
// a zero degree part counts as positive.
double radians(double degrees, double minutes = 0.0, double seconds = 0.0)
{
    const double sign = degrees < 0 ? -1.0 : 1.0;
    return sign * (std::fabs(degrees) + minutes / 60.0 + seconds / 3600.0) * kDeg;
}

// A catalogue with the Russian words, as the translation files will carry them.
class RussianWords : public QTranslator
{
public:
    // A QTranslator with no catalogue loaded reports itself as empty, and installing an empty one
    // counts as a failure. The words here come from a table in code, so the class has to say that
    // it holds something.
    bool isEmpty() const override { return false; }
    // A null QString means "no translation", upon which Qt asks the next translator and finally
    // falls back to the source text. Restricting the context keeps short keys such as "N" from
    // replacing the same text used elsewhere.
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        // Keys must equal the source texts character for character. The altitude entry is the
        // whole pattern with its placeholder, so it is looked up before the number is put in.
        static const QHash<QString, QString> words{
            {"N", QStringLiteral("С")},
            {"S", QStringLiteral("Ю")},
            {"E", QStringLiteral("В")},
            {"W", QStringLiteral("З")},
            {"%1 m.", QStringLiteral("%1 м.")},
        };
        if (QLatin1String(context) != QLatin1String("GeoCoordinate"))
            return QString();
        return words.value(QString::fromLatin1(sourceText));
    }
};

} // namespace

// QTest runs the private slots as tests and matches each table to its test by name, so a test and
// its _data function must be renamed together.
class TestNavigationTypes : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAreInvalidAndZero();
    void navDataValueOfEveryType();
    void coordinateFromDegrees_data();
    void coordinateFromDegrees();
    void coordinateFromRadians();
    void arithmeticGivesValidResults();
    void equality_data();
    void equality();

    void latitudeText_data();
    void latitudeText();
    void longitudeText_data();
    void longitudeText();
    void unusableAnglesShowInDegrees_data();
    void unusableAnglesShowInDegrees();
    void altitudeAndWholeText();
    void hemisphereLettersAreTranslated();

    void timeFromRawValue_data();
    void timeFromRawValue();
    void timeFromGarbledValueIsNotValid_data();
    void timeFromGarbledValueIsNotValid();

    void enuFromReference_data();
    void enuFromReference();
    void enuFromIgnoresValidity();

    void metatypesAreKnown();
};

void TestNavigationTypes::defaultsAreInvalidAndZero()
{
    const GeoCoordinate geo(false);
    QVERIFY(!geo.isValid());
    QCOMPARE(geo.latitude, 0.0);
    QCOMPARE(geo.longitude, 0.0);
    QCOMPARE(geo.altitude, 0.0);
    // The flag alone decides validity: a coordinate made with true is valid although its position
    // and altitude are still zero.
    QVERIFY(GeoCoordinate(true).isValid());
    QCOMPARE(GeoCoordinate(true).altitudeMetres(), 0.0);
    QVERIFY(!GeoCoordinate().isValid());

    const Coordinates coordinates;
    QVERIFY(!coordinates.isValid());
    QCOMPARE(coordinates.x, 0.0);
    QCOMPARE(coordinates.y, 0.0);
    QCOMPARE(coordinates.z, 0.0);
    const Coordinates given(1.0, -2.0, 3.5);
    QVERIFY(given.isValid());
    QCOMPARE(given.y, -2.0);

    const Date date;
    QVERIFY(!date.isValid());
    QCOMPARE(date.day + date.month + date.year, 0);
    const Date given2(31, 12, 2024);
    QVERIFY(given2.isValid());
    QCOMPARE(given2.day, 31);
    QCOMPARE(given2.month, 12);
    QCOMPARE(given2.year, 2024);

    const Time time;
    QVERIFY(!time.isValid());
    QCOMPARE(time.value, 0.0);
    QCOMPARE(time.seconds, 0.0);
    QCOMPARE(time.minutes, 0);
    QCOMPARE(time.hours, 0);

    const SatelliteInfo satellite;
    // QCOMPARE wants both operands of one type, hence the casts for the quint16 fields. The
    // azimuth is compared with a plain int.
    QCOMPARE(satellite.id, quint16(0));
    QCOMPARE(satellite.signal1Code, quint16(0));
    QCOMPARE(satellite.signal2Code, quint16(0));
    QCOMPARE(satellite.elevation, quint16(0));
    QCOMPARE(satellite.azimuth, 0);
    QCOMPARE(satellite.snr1, quint16(0));
    QCOMPARE(satellite.snr2, quint16(0));
    QVERIFY(satellite.signal1Name.isEmpty());
    QVERIFY(satellite.signal2Name.isEmpty());
    QVERIFY(satellite.bandName.isEmpty());
    QVERIFY(!satellite.secondBand);
}

// A failing check returns from this helper only, so the caller still goes on to the remaining
// types while the test is already marked as failed.
template<typename T>
static void checkNavDataValue(T sample)
{
    const NavDataValue<T> none;
    QVERIFY(!none.isValid());
    QCOMPARE(none.value, T(0));
    const NavDataValue<T> some(sample);
    QVERIFY(some.isValid());
    QCOMPARE(some.value, sample);
    const NavDataValue<T> zero(T(0));
    QVERIFY(zero.isValid()); // a received zero is still a value
}

void TestNavigationTypes::navDataValueOfEveryType()
{
    // The samples use the range or sign of their types: 200 does not fit a signed char, 20240131
    // does not fit a short, and 2.5 and -0.125 are exact in binary.
    checkNavDataValue<signed char>(-5);
    checkNavDataValue<unsigned char>(200);
    checkNavDataValue<short>(-300);
    checkNavDataValue<int>(20240131);
    checkNavDataValue<float>(2.5f);
    checkNavDataValue<double>(-0.125);
    // Both the top and the lowest bit are set, so a detour through a double, which has 53
    // significant bits, would lose the final 1.
    checkNavDataValue<quint64>(Q_UINT64_C(0x8000000000000001));
}

void TestNavigationTypes::coordinateFromDegrees_data()
{
    QTest::addColumn<int>("latitudeHemisphere");
    QTest::addColumn<int>("longitudeHemisphere");
    QTest::addColumn<double>("latitudeSign");
    QTest::addColumn<double>("longitudeSign");

    // Hemisphere codes as the rows fix them: 0 is north, 1 south, 2 west and 3 east. South and
    // west make the angle negative.
    QTest::newRow("north east") << 0 << 3 << 1.0 << 1.0;
    QTest::newRow("south west") << 1 << 2 << -1.0 << -1.0;
    QTest::newRow("south east") << 1 << 3 << -1.0 << 1.0;
    QTest::newRow("north west") << 0 << 2 << 1.0 << -1.0;
    // A code outside 0 to 3 is no error: the angle stays positive as given and the coordinate is
    // still valid.
    QTest::newRow("unknown codes keep the sign") << 7 << -1 << 1.0 << 1.0;
}

void TestNavigationTypes::coordinateFromDegrees()
{
    QFETCH(int, latitudeHemisphere);
    QFETCH(int, longitudeHemisphere);
    QFETCH(double, latitudeSign);
    QFETCH(double, longitudeSign);

    // The five-argument constructor takes degrees with hemisphere codes and stores signed radians.
    // In the "south west" row 10.0 with code 1 becomes -10 * pi / 180, about -0.1745, and
    // latitudeDegrees gives -10 back.
    const GeoCoordinate c(10.0, latitudeHemisphere, 20.0, longitudeHemisphere, 123.5);
    QVERIFY(c.isValid());
    QCOMPARE(c.latitude, latitudeSign * 10.0 * kPi / 180.0);
    QCOMPARE(c.longitude, longitudeSign * 20.0 * kPi / 180.0);
    QCOMPARE(c.altitude, 123.5);
    QCOMPARE(c.latitudeDegrees(), latitudeSign * 10.0);
    QCOMPARE(c.longitudeDegrees(), longitudeSign * 20.0);
    // The free function must apply the same sign rule as the constructor, unknown codes included.
    QCOMPARE(degreesToRadians(10.0, latitudeHemisphere), c.latitude);
}

void TestNavigationTypes::coordinateFromRadians()
{
    // With three arguments the angles are already signed radians and are stored unconverted. The
    // number of arguments is what separates this constructor from the one in degrees.
    const GeoCoordinate c(0.5, -1.25, -30.0);
    QVERIFY(c.isValid());
    QCOMPARE(c.latitude, 0.5);
    QCOMPARE(c.longitude, -1.25);
    QCOMPARE(c.altitudeMetres(), -30.0);
    QCOMPARE(c.latitudeDegrees(), 0.5 * 180.0 / kPi);
}

void TestNavigationTypes::arithmeticGivesValidResults()
{
    // Both operands are deliberately invalid although they carry numbers. The operators work on
    // the fields and mark each result valid, so a caller that cares about validity has to check
    // the operands before calculating.
    GeoCoordinate a(false);
    a.latitude = 0.25;
    a.longitude = 1.0;
    a.altitude = 10.0;
    GeoCoordinate b(false);
    b.latitude = 0.5;
    b.longitude = -2.0;
    b.altitude = 30.0;

    const GeoCoordinate sum = a + b;
    QVERIFY(sum.isValid());
    QCOMPARE(sum.latitude, 0.75);
    QCOMPARE(sum.longitude, -1.0);
    QCOMPARE(sum.altitude, 40.0);
    const GeoCoordinate difference = a - b;
    QVERIFY(difference.isValid());
    QCOMPARE(difference.longitude, 3.0);
    QCOMPARE(difference.altitude, -20.0);
    // Scaling applies to the altitude as well as to the angles: 0.25 * 4 gives 1.0 and 10 * 4
    // gives 40. The chosen values are exact in binary.
    const GeoCoordinate product = a * 4.0;
    QVERIFY(product.isValid());
    QCOMPARE(product.latitude, 1.0);
    QCOMPARE(product.altitude, 40.0);
    const GeoCoordinate quotient = b / 2.0;
    QVERIFY(quotient.isValid());
    QCOMPARE(quotient.longitude, -1.0);
    QCOMPARE(quotient.altitude, 15.0);
}

void TestNavigationTypes::equality_data()
{
    QTest::addColumn<GeoCoordinate>("a");
    QTest::addColumn<GeoCoordinate>("b");
    QTest::addColumn<bool>("equal");

    const GeoCoordinate p(0.1, 0.2, 3.0);
    // A copy that differs in the flag alone, to show that validity takes part in the comparison.
    GeoCoordinate invalidP = p;
    invalidP.valid = false;
    GeoCoordinate nan = p;
    nan.altitude = std::numeric_limits<double>::quiet_NaN();

    QTest::newRow("same") << p << GeoCoordinate(0.1, 0.2, 3.0) << true;
    QTest::newRow("validity differs") << p << invalidP << false;
    // A difference of 1e-10 rad, well under a millimetre on the ground, must still count as
    // unequal.
    QTest::newRow("latitude differs") << p << GeoCoordinate(0.1000000001, 0.2, 3.0) << false;
    QTest::newRow("longitude differs") << p << GeoCoordinate(0.1, 0.25, 3.0) << false;
    QTest::newRow("altitude differs") << p << GeoCoordinate(0.1, 0.2, 3.001) << false;
    // NaN is unequal to itself, so a coordinate holding one does not even equal its own copy. Code
    // that searches or detects changes with == has to allow for that.
    QTest::newRow("not a number") << nan << nan << false;
    QTest::newRow("both invalid zero") << GeoCoordinate(false) << GeoCoordinate() << true;
}

void TestNavigationTypes::equality()
{
    QFETCH(GeoCoordinate, a);
    QFETCH(GeoCoordinate, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    // Inequality must be the exact opposite of equality, in the NaN row too.
    QCOMPARE(a != b, !equal);
}

// Format 0 gives degrees and format 1 degrees and minutes, both with nine decimals; format 2 gives
// degrees, minutes and seconds with six. The sign appears solely as the hemisphere letter.
void TestNavigationTypes::latitudeText_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");

    const double south = radians(-12.5);
    QTest::newRow("negative, degrees") << south << 0 << "12.500000000° S";
    QTest::newRow("negative, minutes") << south << 1 << "12° 30.000000000' S";
    QTest::newRow("negative, seconds") << south << 2 << "12° 30' 0.000000" + kSecondsSign + " S";
    QTest::newRow("zero, degrees") << 0.0 << 0 << "0.000000000° N";
    QTest::newRow("zero, minutes") << 0.0 << 1 << "0° 0.000000000' N";
    QTest::newRow("zero, seconds") << 0.0 << 2 << "0° 0' 0.000000" + kSecondsSign + " N";
    QTest::newRow("no padding") << radians(5.5) << 2 << "5° 30' 0.000000" + kSecondsSign + " N";
    QTest::newRow("positive, seconds")
        << radians(55, 45, 3.25) << 2 << "55° 45' 3.250000" + kSecondsSign + " N";
    QTest::newRow("pole") << radians(90) << 2 << "90° 0' 0.000000" + kSecondsSign + " N";
    QTest::newRow("south pole") << radians(-90) << 1 << "90° 0.000000000' S";
    // At six decimals 59.9999999 seconds round to 60.000000, which must not be shown; the minute
    // goes up to 21 instead. Rounding therefore has to happen before the angle is split, or be
    // carried afterwards.
    QTest::newRow("seconds carry into minutes")
        << radians(10, 20, 59.9999999) << 2 << "10° 21' 0.000000" + kSecondsSign + " N";
    // Here the carry passes through two places: the seconds reach 60, then the minutes do, and 10°
    // becomes 11°. The negative angle shows that the carry works on the magnitude.
    QTest::newRow("seconds carry into degrees")
        << radians(-10, 59, 59.9999999) << 2 << "11° 0' 0.000000" + kSecondsSign + " S";
    QTest::newRow("seconds carry up to the pole")
        << radians(89, 59, 59.9999996) << 2 << "90° 0' 0.000000" + kSecondsSign + " N";
    // Counterpart of the carry rows: 59.9999994 rounds down to 59.999999, so the minute must stay
    // at 20. The turning point lies at 59.9999995.
    QTest::newRow("seconds just below the carry")
        << radians(10, 20, 59.9999994) << 2 << "10° 20' 59.999999" + kSecondsSign + " N";
    // Minutes have nine decimals, so the carry starts much closer to 60: ten nines after the point
    // round up, while nine in the next row are shown as they are.
    QTest::newRow("minutes carry into degrees")
        << radians(10, 59.9999999999) << 1 << "11° 0.000000000' N";
    QTest::newRow("minutes just below the carry")
        << radians(10, 59.999999999) << 1 << "10° 59.999999999' N";
    QTest::newRow("degrees rounded") << radians(10.0000000004) << 0 << "10.000000000° N";
    // An unknown format leaves the angle empty but still adds the space and the hemisphere letter.
    QTest::newRow("unknown format") << radians(10) << 3 << " N";
    QTest::newRow("negative format") << radians(-10) << -1 << " S";
}

void TestNavigationTypes::latitudeText()
{
    QFETCH(double, angle);
    QFETCH(int, format);
    QFETCH(QString, expected);

    const GeoCoordinate c(angle, 0.0, 0.0);
    QCOMPARE(c.formatLatitude(format), expected);
    // The plain text form is the same as format 2, so those rows check both calls.
    if (format == 2)
        QCOMPARE(c.latitudeToString(), expected);
}

void TestNavigationTypes::longitudeText_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << 0 << "0.000000000° E";
    // Negative zero has its sign bit set but is not less than zero, so it counts as east.
    QTest::newRow("negative zero") << -0.0 << 0 << "0.000000000° E";
    QTest::newRow("west, seconds")
        << radians(-73, 59, 8.5) << 2 << "73° 59' 8.500000" + kSecondsSign + " W";
    QTest::newRow("east, minutes") << radians(37, 37.5) << 1 << "37° 37.500000000' E";
    QTest::newRow("date line") << radians(180) << 2 << "180° 0' 0.000000" + kSecondsSign + " E";
    // The rounded angle reaches 180° but the letter remains W. It follows the sign of the given
    // angle and is not normalised at the date line.
    QTest::newRow("date line west")
        << radians(-179, 59, 59.99999999) << 2 << "180° 0' 0.000000" + kSecondsSign + " W";
    // About 5.7e-11 degrees, which vanishes at nine decimals. The letter is chosen from the angle
    // before rounding, so a zero can be shown with W.
    QTest::newRow("tiny west") << -1e-12 << 0 << "0.000000000° W";
}

void TestNavigationTypes::longitudeText()
{
    QFETCH(double, angle);
    QFETCH(int, format);
    QFETCH(QString, expected);

    const GeoCoordinate c(0.0, angle, 0.0);
    QCOMPARE(c.formatLongitude(format), expected);
    if (format == 2)
        QCOMPARE(c.longitudeToString(), expected);
}

void TestNavigationTypes::unusableAnglesShowInDegrees_data()
{
    QTest::addColumn<double>("angle");

    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    // Finite, yet its whole degrees do not fit an integer type, and such a conversion is undefined
    // in C++. A check for NaN and infinity alone would let it through.
    QTest::newRow("huge") << 1e300;
    QTest::newRow("huge negative") << -1e30;
}

void TestNavigationTypes::unusableAnglesShowInDegrees()
{
    QFETCH(double, angle);

    // A garbled value must neither crash the split into minutes and seconds nor
    // pretend to be a sensible angle.
    const QString degrees = degreesToText(angle);
    QVERIFY(degrees.endsWith(QStringLiteral("°")));
    // Both finer forms must fall back to exactly the plain degrees text when the angle cannot be
    // split.
    QCOMPARE(degreesMinutesToText(angle), degrees);
    QCOMPARE(degreesMinutesSecondsToText(angle), degrees);
    const GeoCoordinate c(angle, angle, 0.0);
    // Just the beginning is compared, because the hemisphere letter follows the angle.
    QVERIFY(c.formatLatitude(2).startsWith(degrees));
}

void TestNavigationTypes::altitudeAndWholeText()
{
    const GeoCoordinate c(radians(-12.5), radians(45), 150.25);
    QCOMPARE(c.formatAltitude(), QStringLiteral("150.2500 m."));
    QCOMPARE(c.altitudeToString(), QStringLiteral("150.2500 m."));
    QCOMPARE(c.toString(), "12° 30' 0.000000" + kSecondsSign + " S, 45° 0' 0.000000" + kSecondsSign
                               + " E, 150.2500 m.");
    // Altitude is rounded to four decimals, so -12.34567 becomes -12.3457, and it keeps its minus
    // sign since no letter replaces it.
    QCOMPARE(GeoCoordinate(0.0, 0.0, -12.34567).formatAltitude(), QStringLiteral("-12.3457 m."));

    // The text forms do not look at validity.
    GeoCoordinate invalid = c;
    invalid.valid = false;
    QCOMPARE(invalid.toString(), c.toString());
}

void TestNavigationTypes::hemisphereLettersAreTranslated()
{
    RussianWords russian;
    QCoreApplication::installTranslator(&russian);
    const GeoCoordinate southWest(radians(-12.5), radians(-45), 150.25);
    const GeoCoordinate northEast(radians(12.5), radians(45), 0.0);
    // The texts are made while the translator is installed and compared after its removal. A
    // failing QCOMPARE returns at once, so comparing earlier could skip the removal.
    const QString southWestText = southWest.toString();
    const QString northEastLatitude = northEast.formatLatitude(0);
    const QString northEastLongitude = northEast.formatLongitude(0);
    QCoreApplication::removeTranslator(&russian);

    QCOMPARE(southWestText, "12° 30' 0.000000" + kSecondsSign + QStringLiteral(" Ю, 45° 0' 0.000000")
                                + kSecondsSign + QStringLiteral(" З, 150.2500 м."));
    QCOMPARE(northEastLatitude, QStringLiteral("12.500000000° С"));
    QCOMPARE(northEastLongitude, QStringLiteral("45.000000000° В"));
    // The same object gives the source letter again, which shows that words are looked up on each
    // call and not kept in the coordinate.
    QCOMPARE(northEast.formatLatitude(0), QStringLiteral("12.500000000° N"));
}

// Mode 0 reads the value as seconds of the day and rounds to whole seconds; mode 1 reads it as the
// digits hhmmss and keeps the fraction.
void TestNavigationTypes::timeFromRawValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<double>("seconds");

    QTest::newRow("seconds: midnight") << 0.0 << 0 << 0 << 0 << 0.0;
    // 3661 is 3600 + 60 + 1, one of each unit, so swapped divisors would show up.
    QTest::newRow("seconds: 01:01:01") << 3661.0 << 0 << 1 << 1 << 1.0;
    QTest::newRow("seconds: half rounds up") << 43200.5 << 0 << 12 << 0 << 1.0;
    QTest::newRow("seconds: below half rounds down") << 43200.49 << 0 << 12 << 0 << 0.0;
    QTest::newRow("seconds: last second") << 86399.4 << 0 << 23 << 59 << 59.0;
    // Rounding up would reach the next day's midnight beside this day's date.
    QTest::newRow("seconds: never rounds into the next day") << 86399.5 << 0 << 23 << 59 << 59.0;
    QTest::newRow("seconds: 86399.9") << 86399.9 << 0 << 23 << 59 << 59.0;
    // No wrap: a value past the day is no time of the next day (the windows
    // show it as missing), and the day's leap second reads 23:59:60.
    QTest::newRow("seconds: past the day") << 86400.0 + 7322.0 << 0 << 26 << 2 << 2.0;
    QTest::newRow("seconds: leap second") << 86400.0 << 0 << 23 << 59 << 60.0;
    // Plain rounding would give 86401 and so 24:00:01. Within the leap second the value is held at
    // 23:59:60, as the last ordinary second is held at 23:59:59.
    QTest::newRow("seconds: leap second, rounded") << 86400.5 << 0 << 23 << 59 << 60.0;
    QTest::newRow("seconds: after the leap second") << 86401.0 << 0 << 24 << 0 << 1.0;
    // The digits are cut in pairs from the left of the decimal point: 12, 34, and 56.78 as the
    // seconds.
    QTest::newRow("hhmmss") << 123456.78 << 1 << 12 << 34 << 56.78;
    QTest::newRow("hhmmss: midnight") << 0.0 << 1 << 0 << 0 << 0.0;
    QTest::newRow("hhmmss: last second") << 235959.99 << 1 << 23 << 59 << 59.99;
    QTest::newRow("hhmmss: whole minute") << 100.0 << 1 << 0 << 1 << 0.0;
}

void TestNavigationTypes::timeFromRawValue()
{
    QFETCH(double, value);
    QFETCH(int, mode);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(double, seconds);

    const Time t(value, mode);
    QVERIFY(t.isValid());
    QCOMPARE(t.value, value);
    QCOMPARE(t.hours, hours);
    QCOMPARE(t.minutes, minutes);
    // The tolerance is absolute because seconds cut out of a number such as 123456.78 keep that
    // larger number's rounding error, and some rows expect 0, where a relative comparison leaves
    // no room.
    QVERIFY2(std::fabs(t.seconds - seconds) < 1e-9, qPrintable(QString::number(t.seconds)));
}

void TestNavigationTypes::timeFromGarbledValueIsNotValid_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("mode");
    // NaN and the infinities have to be refused in both modes, so each gets a row per mode with
    // the mode in its name.
    for (const int mode : {0, 1}) {
        const QString m = QString::number(mode);
        QTest::newRow(qPrintable("NaN, mode " + m)) << qQNaN() << mode;
        QTest::newRow(qPrintable("+inf, mode " + m)) << qInf() << mode;
        QTest::newRow(qPrintable("-inf, mode " + m)) << -qInf() << mode;
    }
    QTest::newRow("hhmmss negative") << -5.0 << 1;
    QTest::newRow("hhmmss 24:00:00") << 240000.0 << 1;
    // Read as hhmmss this would be 1e14 hours, far beyond an int. The range has to be checked
    // before narrowing, since a narrowed number might look like a usable hour.
    QTest::newRow("hhmmss 1e18") << 1e18 << 1;
    QTest::newRow("hhmmss 3.6e17") << 3.6e17 << 1;
}

void TestNavigationTypes::timeFromGarbledValueIsNotValid()
{
    QFETCH(double, value);
    QFETCH(int, mode);
    const Time t(value, mode);
    QVERIFY(!t.isValid());
    // A refused value must leave no partly decoded fields behind: they read as in a default Time.
    QCOMPARE(t.hours, 0);
    QCOMPARE(t.minutes, 0);
    QCOMPARE(t.seconds, 0.0);
}

void TestNavigationTypes::enuFromReference_data()
{
    QTest::addColumn<GeoCoordinate>("point");
    QTest::addColumn<double>("east");
    QTest::addColumn<double>("north");
    QTest::addColumn<double>("up");
    QTest::addColumn<double>("tolerance");

    // Reference 45° N 10° E, 100 m. Independent figures:
    // - along the meridian, an arc dφ is (M + h) dφ long (M the meridian radius
    //   at the middle latitude) and drops below the horizon by north² / 2 (M + h);
    // - along the parallel, radius ρ = (N + h) cos φ: east ρ sin dλ, north
    //   ρ (1 − cos dλ) sin φ, up −ρ (1 − cos dλ) cos φ;
    // - straight up, the height step.
    const double lat = 45.0 * kDeg;
    const double h = 100.0;
    // Radius of curvature along the meridian, a(1 - e²) / w^1.5 with w = 1 - e² sin² φ. At 45° it
    // is about 6367 km.
    auto meridianRadius = [](double phi) {
        const double w = 1.0 - kE2 * std::sin(phi) * std::sin(phi);
        return kSemiMajorAxis * (1.0 - kE2) / (w * std::sqrt(w));
    };
    // A step of 0.001° is about 111 m along the meridian. The horizon then drops by about 1 mm,
    // which is still ten times the tolerance of the north and south rows, so a missing drop would
    // be noticed.
    const double dPhi = 0.001 * kDeg;
    const double northArc = (meridianRadius(lat + dPhi / 2) + h) * dPhi;
    const double southArc = -(meridianRadius(lat - dPhi / 2) + h) * dPhi;
    const double rho =
        (kSemiMajorAxis / std::sqrt(1.0 - kE2 * std::sin(lat) * std::sin(lat)) + h)
        * std::cos(lat);
    const double dLambda = 0.001 * kDeg;
    // About 0.7 mm, shared between north and up by the latitude. East and west come from closed
    // formulas, which is why they can be held to 1e-6 m.
    const double drop = rho * (1.0 - std::cos(dLambda));

    QTest::newRow("north") << GeoCoordinate(lat + dPhi, 10.0 * kDeg, h) << 0.0 << northArc
                           << -northArc * northArc / (2 * (meridianRadius(lat) + h)) << 1e-4;
    QTest::newRow("south") << GeoCoordinate(lat - dPhi, 10.0 * kDeg, h) << 0.0 << southArc
                           << -southArc * southArc / (2 * (meridianRadius(lat) + h)) << 1e-4;
    QTest::newRow("east") << GeoCoordinate(lat, 10.0 * kDeg + dLambda, h)
                          << rho * std::sin(dLambda) << drop * std::sin(lat)
                          << -drop * std::cos(lat) << 1e-6;
    QTest::newRow("west") << GeoCoordinate(lat, 10.0 * kDeg - dLambda, h)
                          << -rho * std::sin(dLambda) << drop * std::sin(lat)
                          << -drop * std::cos(lat) << 1e-6;
    QTest::newRow("above") << GeoCoordinate(lat, 10.0 * kDeg, h + 250.0) << 0.0 << 0.0 << 250.0
                           << 1e-6;
    QTest::newRow("below") << GeoCoordinate(lat, 10.0 * kDeg, h - 1000.0) << 0.0 << 0.0
                           << -1000.0 << 1e-6;
    // Zero tolerance: a point must have an offset of exactly zero from itself. This works because
    // the test builds the reference from the same expressions.
    QTest::newRow("same point") << GeoCoordinate(lat, 10.0 * kDeg, h) << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestNavigationTypes::enuFromReference()
{
    QFETCH(GeoCoordinate, point);
    QFETCH(double, east);
    QFETCH(double, north);
    QFETCH(double, up);
    QFETCH(double, tolerance);

    const GeoCoordinate reference(45.0 * kDeg, 10.0 * kDeg, 100.0);
    const Vector3 enu = point.enuFrom(reference);
    const QString got = QStringLiteral("%1 %2 %3").arg(enu.x, 0, 'g', 12).arg(enu.y, 0, 'g', 12)
                            .arg(enu.z, 0, 'g', 12);
    // The comparison has to allow equality, otherwise the row with zero tolerance could not pass.
    // On failure the message shows the three components together.
    QVERIFY2(std::fabs(enu.x - east) <= tolerance, qPrintable(got));
    QVERIFY2(std::fabs(enu.y - north) <= tolerance, qPrintable(got));
    QVERIFY2(std::fabs(enu.z - up) <= tolerance, qPrintable(got));
}

void TestNavigationTypes::enuFromIgnoresValidity()
{
    GeoCoordinate point(0.5, 0.5, 10.0);
    // The reference lies 0.0001 rad further east, about 560 m here, so the offsets are not zero
    // and a result blanked for invalid input would differ.
    GeoCoordinate reference(0.5, 0.5001, 0.0);
    const Vector3 valid = point.enuFrom(reference);
    point.valid = false;
    reference.valid = false;
    const Vector3 invalid = point.enuFrom(reference);
    QCOMPARE(invalid.x, valid.x);
    QCOMPARE(invalid.y, valid.y);
    QCOMPARE(invalid.z, valid.z);
    QVERIFY(valid.x < 0.0); // the point lies west of the reference
}

void TestNavigationTypes::metatypesAreKnown()
{
    // Signals carry these by value, also across queued connections.
    const QVariant v = QVariant::fromValue(GeoCoordinate(0.1, 0.2, 3.0));
    QCOMPARE(v.value<GeoCoordinate>(), GeoCoordinate(0.1, 0.2, 3.0));
    // The second element gets a non-default id because QVariant::value returns a
    // default-constructed object when the types do not match; zeros would hide that.
    QVector<SatelliteInfo> satellites(2);
    satellites[1].id = 7;
    QCOMPARE(QVariant::fromValue(satellites).value<QVector<SatelliteInfo>>()[1].id, quint16(7));
    QCOMPARE(QVariant::fromValue(NavDataValue<quint64>(5)).value<NavDataValue<quint64>>().value,
             quint64(5));
}

// Creates a QCoreApplication without needing a display; the translator test depends on that
// application object. The moc output included after it must follow the class definition, since the
// class is declared in a source file.
QTEST_GUILESS_MAIN(TestNavigationTypes)
#include "tst_navigationtypes.moc"
