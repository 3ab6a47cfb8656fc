// The sentence handler's position, time and solution values: received lines
// and frames go through a parser proxy, as in the program, and every signal
// of the handler is written down with its values.
#include "core/parserproxy.h"
#include "core/sentencehandler.h"

#include "support/handlerlog.h"
#include "support/nmearecordtext.h"
#include "support/payloadbuilder.h"

#include <QtTest>

namespace {

// Table rows hold just the sentence body, from the talker to the last field; nmeaSentence turns it
// into the text that is fed in. Bodies built with arg() are already QStrings and go to
// nmeaSentence directly.
QByteArray nmea(const char* body)
{
    return nmeaSentence(QString::fromLatin1(body));
}

// 4807.038 is degrees and minutes: 48 + 7.038 / 60 = 48.1173. 01131.000 is 11 + 31 / 60 =
// 11.516667. The height expected from it is altitude plus separation, 545.4 + 46.9 = 592.3.
// Several tests share this text, so a changed field changes their expected values too.
const char* const kGgaExample = "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";

// One fresh proxy, handler and log per test row, so no last fix or parser state leaks from one row
// to the next. Member order matters: the log is built from the handler's address, and since
// members are destroyed in reverse order, the proxy outlives the handler that listens to it.
struct Rig
{
    ParserProxy proxy;
    SentenceHandler handler;
    // The log is attached before the constructor body sets the proxy, so a signal sent while
    // connecting would show up as an extra entry and fail the exact comparisons.
    HandlerLog log{&handler};

    Rig() { handler.setParserProxy(&proxy); }

    // NMEA text in the NMEA mode, frames in the binary mode.
    void feed(const QByteArray& input)
    {
        // The mode is chosen anew for each call from the first byte, so one rig can take sentences
        // and frames in turn. Input must start at the start of a sentence or frame; text with
        // anything before its '$' would be parsed as binary.
        proxy.setInterfaceMode(input.startsWith('$') ? INTERFACE_NMEA : INTERFACE_BINARY);
        proxy.parse(input);
    }
};

// Records 17, 18, 22, 27, 30 and 31 share this layout: a 32-bit word, three doubles and a status
// byte. The leading 7 appears in no expected entry, so a handler reading the vector from the wrong
// offset would not go unnoticed.
QByteArray vectorFrame(quint8 id, double x, double y, double z, quint8 status)
{
    return navigationFrame(id, PayloadBuilder().u32(7).f64(x).f64(y).f64(z).u8(status));
}

// The three leading floats come back as VDOP 1.5, HDOP 0.75 and PDOP 2.5, an order unlike that of
// the signals. All are exact in binary, so the widening from float to double adds no digits to the
// logged text.
QByteArray rsolAtrFrame(quint8 status)
{
    PayloadBuilder p;
    p.u32(1).f32(1.5f).f32(0.75f).f32(2.5f);
    // Five empty 64-bit masks, one for each used set the record reports; they are the reason the
    // expected sets are all {}.
    for (int i = 0; i < 5; ++i)
        p.u64(0);
    // 12 is expected as the satellite total, 3.5 as the ratio and 2 as the age. The status sits
    // between two zero bytes, so reading a neighbour by mistake would give the not-valid result.
    p.u32(12).f32(3.5f).u32(2).u8(0).u8(status).u8(0);
    return navigationFrame(21, p);
}

// Position, velocity and time have a status byte each, so a test can void them separately. Speed
// goes in as 10.0 and is expected as 36, a factor of 3.6. The time 45296.4 is 12 h 34 min 56.4 s
// and is expected rounded to 12:34:56. The month comes before the day: 3, 9 is 9.3.2024.
QByteArray rsolFullFrame(quint8 posSts, quint8 velSts, quint8 timeSts)
{
    return navigationFrame(24, PayloadBuilder()
                                   .u32(1)
                                   .u8(posSts)
                                   .u8(velSts)
                                   .u8(timeSts)
                                   .u8(0)
                                   .f64(-33.5)
                                   .f64(151.25)
                                   .f64(20.5)
                                   .f64(10.0)
                                   .f64(90.5)
                                   .f64(-0.5)
                                   .f64(45296.4)
                                   .f32(0.75f)
                                   .u16(2024)
                                   .u8(3)
                                   .u8(9));
}

// The integer form of the solution: values are scaled rather than sent as floating point.
// Coordinates and speeds are in hundredths, so 123456 is expected as 1234.56 and -250 as -2.5, and
// the HDOP is in tenths, so 12 is expected as 1.2. Negative and zero values check that the sign
// survives the scaling.
QByteArray rsolIFullFrame(quint8 posSts, quint8 velSts, quint8 timeSts)
{
    return navigationFrame(25, PayloadBuilder()
                                   .u32(1)
                                   .u8(posSts)
                                   .u8(velSts)
                                   .u8(timeSts)
                                   .u8(0)
                                   .i32(123456)
                                   .i32(-100)
                                   .i32(250)
                                   .i32(150)
                                   .i32(-250)
                                   .i32(0)
                                   .i32(45296400)
                                   .u16(12)
                                   .u16(2024)
                                   .u8(3)
                                   .u8(9));
}

// The doubles are roll, pitch, yaw and then the time of day. Roll and pitch differ in both sign
// and size, so swapping them would be seen.
QByteArray yprFrame(quint8 posSts, quint8 timeSts)
{
    return navigationFrame(
        28, PayloadBuilder().u32(1).u8(posSts).u8(timeSts).u8(0).u8(0).f64(1.5).f64(-2.5).f64(180.25).f64(45296.4));
}

// Two vectors in one record: the running values 1 to 6 show which double lands where, 1/2/3 in
// setCoordSA and 4/5/6 in setCoordMA. The byte 57 appears in no expected entry.
QByteArray hvectFrame(quint8 posSts, quint8 timeSts)
{
    PayloadBuilder p;
    p.u32(1).u8(posSts).u8(timeSts).u8(0).u8(57);
    for (int i = 1; i <= 6; ++i)
        p.f64(i);
    p.f64(45296.4);
    return navigationFrame(29, p);
}

// The systems stand in the order in which the handler empties them, not in numeric order. Entries
// are compared as a list, so a change of that order in the handler has to be repeated in both of
// these constants.
const QString kSevenEmptySatelliteLists = QStringLiteral(
    "setSatellites(3; [])|setSatellites(4; [])|setSatellites(5; [])|setSatellites(2; [])|"
    "setSatellites(17; [])|setSatellites(1; [])|setSatellites(6; [])");
const QString kSevenEmptyUsedSets = QStringLiteral(
    "setUsedSatellites(3; {})|setUsedSatellites(4; {})|setUsedSatellites(5; {})|setUsedSatellites(2; {})|"
    "setUsedSatellites(17; {})|setUsedSatellites(1; {})|setUsedSatellites(6; {})");

// Works because no logged entry contains '|'. Splitting an empty string would give a list with one
// empty entry, not an empty list, so rows that expect no signal use QStringList() instead.
QStringList split(const QString& entries)
{
    return entries.split(QLatin1Char('|'));
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot named like a test with _data added fills that test's table, so the two names must be
// changed together.
class TestSentenceHandler : public QObject
{
    Q_OBJECT

private slots:
    void ggaExample();
    void ggaPositionInDegrees_data();
    void ggaPositionInDegrees();
    void nmeaRecords_data();
    void nmeaRecords();
    void lastFixRule_data();
    void lastFixRule();
    void binaryRecords_data();
    void binaryRecords();
    void binaryPositionHasNoTrackPoint();
    void showLastData_data();
    void showLastData();
    void showLastDataNavSystems_data();
    void showLastDataNavSystems();
    void replacingTheProxy();
    void hemisphereCodes_data();
    void hemisphereCodes();
    void gnsModeQuality_data();
    void gnsModeQuality();
};

// The signals of the classic GGA example, in order, with their values.
void TestSentenceHandler::ggaExample()
{
    Rig rig;
    // setCoordinate is overloaded, so each spy has to name the signature it wants. The spies keep
    // the original arguments, while the log holds them as text rounded to a few decimals; the fine
    // comparisons below need the former.
    QSignalSpy position(&rig.handler, qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate));
    QSignalSpy point(&rig.handler, qOverload<double, GeoCoordinate, short>(&SentenceHandler::setCoordinate));
    rig.feed(nmea(kGgaExample));

    // The exact list pins the order as well as the values: quality, HDOP and time come before the
    // position, and the track point comes last.
    QCOMPARE(rig.log.entries, QStringList({"setQuality(1)", "setHDOP(0.9)", "setUTC(12:35:19.00)",
                                           "setCoordinate(48.117300,11.516667,592.300)",
                                           "setCoordinate(123519.00; 48.117300,11.516667,592.300; 1)"}));
    // QCOMPARE leaves the test on a mismatch, so the at(0) calls below are reached only when there
    // is an emission to read.
    QCOMPARE(position.count(), 1);
    const GeoCoordinate c = position.at(0).at(0).value<GeoCoordinate>();
    QVERIFY(c.valid);
    // 1e-9 degrees is about a tenth of a millimetre on the ground. It leaves room for rounding in
    // the conversion from degrees and minutes, but not for a value cut to the log's six decimals.
    QVERIFY(qAbs(c.latitudeDegrees() - 48.1173) < 1e-9);
    QVERIFY(qAbs(c.longitudeDegrees() - (11.0 + 31.0 / 60.0)) < 1e-9);
    QVERIFY(qAbs(c.altitude - 592.3) < 1e-9);
    QCOMPARE(point.count(), 1);
    // The track point carries the time as the hhmmss number of the sentence, not as seconds of the
    // day: 12:35:19 is 123519, not 45319.
    QCOMPARE(point.at(0).at(0).toDouble(), 123519.0);
    // Compared exactly, since both signals of one sentence must carry the same coordinate, not two
    // separately computed ones.
    QVERIFY(point.at(0).at(1).value<GeoCoordinate>() == c);
    QCOMPARE(point.at(0).at(2).value<short>(), short(1));
}

void TestSentenceHandler::ggaPositionInDegrees_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("height");

    // Written as a sum because 31 / 60 has no finite decimal form; a typed 11.516667 would be off
    // by more than the 1e-9 the test allows.
    const double lon = 11.0 + 31.0 / 60.0;
    QTest::newRow("N E") << QString(kGgaExample) << 48.1173 << lon << 592.3;
    // South and west change only the sign of the degrees; the height is the same as in the first
    // row.
    QTest::newRow("S W") << "GPGGA,123519,4807.038,S,01131.000,W,1,08,0.9,545.4,M,46.9,M,," << -48.1173 << -lon
                         << 592.3;
    // An empty separation counts as nothing to add, so the height is the altitude itself, 545.4.
    QTest::newRow("no separation") << "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,,M,," << 48.1173
                                   << lon << 545.4;
    // The separation alone is no height: the height is missing (NaN).
    QTest::newRow("no altitude, no height") << "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,,M,46.9,M,,"
                                            << 48.1173 << lon << qQNaN();
    QTest::newRow("no altitude or separation, no height")
        << "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,,M,,M,," << 48.1173 << lon << qQNaN();
}

// Latitude and longitude reach the position in degrees with their signs; the height is ellipsoidal.
void TestSentenceHandler::ggaPositionInDegrees()
{
    QFETCH(QString, body);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, height);

    Rig rig;
    QSignalSpy position(&rig.handler, qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate));
    rig.feed(nmeaSentence(body));
    QCOMPARE(position.count(), 1);
    const GeoCoordinate c = position.at(0).at(0).value<GeoCoordinate>();
    QVERIFY(c.valid);
    // 17 significant digits are enough to show a double exactly, so a failure message makes even
    // the smallest difference visible.
    QVERIFY2(qAbs(c.latitudeDegrees() - latitude) < 1e-9, qPrintable(QString::number(c.latitudeDegrees(), 'g', 17)));
    QVERIFY2(qAbs(c.longitudeDegrees() - longitude) < 1e-9, qPrintable(QString::number(c.longitudeDegrees(), 'g', 17)));
    // NaN needs its own branch: a comparison with it is false, so the tolerance check below would
    // fail even when both values are NaN as expected.
    if (std::isnan(height))
        QVERIFY2(std::isnan(c.altitude), qPrintable(QString::number(c.altitude, 'g', 17)));
    else
        QVERIFY2(qAbs(c.altitude - height) < 1e-9, qPrintable(QString::number(c.altitude, 'g', 17)));
}

void TestSentenceHandler::nmeaRecords_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    // The log's text form of the example position: six decimals for the degrees and three for the
    // height.
    const QString pos = QStringLiteral("48.117300,11.516667,592.300");
    // The GN talker is accepted like GP, and quality 4 has to appear twice, in its own signal and
    // as the last value of the track point.
    QTest::newRow("GGA from GN") << nmea("GNGGA,123519,4807.038,N,01131.000,E,4,08,0.9,545.4,M,46.9,M,,")
                                 << split("setQuality(4)|setHDOP(0.9)|setUTC(12:35:19.00)|setCoordinate(" + pos +
                                          ")|setCoordinate(123519.00; " + pos + "; 4)");
    // A quality not sent reaches the track and plot as a code no receiver has, never as 0.
    for (const char* quality : {"nan", "99999", "-1", "1.5", "q"})
        QTest::newRow(qPrintable(QStringLiteral("GGA quality %1: not sent").arg(quality)))
            << nmeaSentence(QStringLiteral("GPGGA,123519,4807.038,N,01131.000,E,%1,08,0.9,545.4,M,46.9,M,,")
                                .arg(quality))
            << split(QStringLiteral("setQuality(%1)|setHDOP(0.9)|setUTC(12:35:19.00)|setCoordinate(")
                         .arg(QLatin1String(qstrcmp(quality, "-1") == 0 ? "-1" : "-"))
                     + pos + ")|setCoordinate(123519.00; " + pos + "; -1)");
    // An empty quality is not the same as a garbled one: it is read as 0 and reaches the track
    // point as 0, while the rows above give -1 there.
    QTest::newRow("GGA quality empty: 0")
        << nmea("GPGGA,123519,4807.038,N,01131.000,E,,08,0.9,545.4,M,46.9,M,,")
        << split("setQuality(0)|setHDOP(0.9)|setUTC(12:35:19.00)|setCoordinate(" + pos + ")|setCoordinate(123519.00; "
                 + pos + "; 0)");
    // The separation of 46.9 is still in the sentence but must not pass for a height. The position
    // stays valid with a NaN height, and the track point is still sent.
    QTest::newRow("GGA without altitude: no height")
        << nmea("GPGGA,123519,4807.038,N,01131.000,E,4,08,0.9,,M,46.9,M,,")
        << split("setQuality(4)|setHDOP(0.9)|setUTC(12:35:19.00)|setCoordinate(48.117300,11.516667,nan)|"
                 "setCoordinate(123519.00; 48.117300,11.516667,nan; 4)");
    // The one-argument position does not depend on the time; only the three-argument signal is
    // left out, because a track point needs a time.
    QTest::newRow("GGA without time: no track point")
        << nmea("GPGGA,,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
        << split("setQuality(1)|setHDOP(0.9)|setUTC(-)|setCoordinate(" + pos + ")");
    // No setCoordinate at all, not even an empty one: without a time the sentence cannot be shown
    // to belong to a later second, so the position is left as it was.
    QTest::newRow("GGA without time or position at start")
        << nmea("GPGGA,,,,,,0,,,,M,,M,,") << split("setQuality(0)|setHDOP(-)|setUTC(-)");
    // Here the sentence has a time, and with no earlier fix to share its second, the position is
    // cleared.
    QTest::newRow("GGA without position in a later second")
        << nmea("GPGGA,123519,,,,,0,00,,,M,,M,,")
        << split("setQuality(0)|setHDOP(-)|setUTC(12:35:19.00)|setCoordinate(none)");
    // Latitude and longitude count only as a pair. Half a position is handled like none, although
    // the quality field says 1.
    QTest::newRow("GGA with latitude only has no position")
        << nmea("GPGGA,123519,4807.038,N,,,1,08,0.9,545.4,M,46.9,M,,")
        << split("setQuality(1)|setHDOP(0.9)|setUTC(12:35:19.00)|setCoordinate(none)");
    QTest::newRow("GGA with longitude only has no position")
        << nmea("GPGGA,123519,,,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
        << split("setQuality(1)|setHDOP(0.9)|setUTC(12:35:19.00)|setCoordinate(none)");
    // Garbled numbers that pass the checksum are no time and no position.
    for (const char* time : {"nan", "inf", "1e20", "-5", "240000"})
        QTest::newRow(qPrintable(QStringLiteral("GGA time %1: no track point").arg(time)))
            << nmeaSentence(QStringLiteral("GPGGA,%1,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,").arg(time))
            << split("setQuality(1)|setHDOP(0.9)|setUTC(-)|setCoordinate(" + pos + ")");
    // Each entry replaces latitude, its hemisphere and longitude; the E after it is fixed.
    // 9100.000 is 91 degrees and 18100.000 is 181 degrees, just past the limits, while the others
    // are no finite or no sensible number. The remaining fields still give their signals.
    for (const char* fields : {"nan,N,01131.000", "4807.038,N,nan", "1e20,N,01131.000", "4807.038,N,1e20",
                               "9100.000,N,01131.000", "4807.038,N,18100.000", "-inf,N,01131.000"})
        QTest::newRow(qPrintable(QStringLiteral("GGA position %1: none").arg(fields)))
            << nmeaSentence(QStringLiteral("GPGGA,123519,%1,E,1,08,0.9,545.4,M,46.9,M,,").arg(fields))
            << split("setQuality(1)|setHDOP(0.9)|setUTC(12:35:19.00)|setCoordinate(none)");
    // No receiver sends these coordinates: the fix has no place, whatever its other fields.
    for (const char* fields : {"4807.038,X,01131.000,E", "4807.038,N,01131.000,", "abc,N,01131.000,E",
                               "-4807.038,N,01131.000,E", "1e3,N,01131.000,E", "4861.000,N,01131.000,E",
                               "4807.038,N,01175.000,E", "4807.038,N,01131.000,N"})
        QTest::newRow(qPrintable(QStringLiteral("GGA position %1: none").arg(fields)))
            << nmeaSentence(QStringLiteral("GPGGA,123519,%1,1,08,0.9,545.4,M,46.9,M,,").arg(fields))
            << split("setQuality(1)|setHDOP(0.9)|setUTC(12:35:19.00)|setCoordinate(none)");
    // A garbled altitude voids the whole position, whereas an empty one, as in the row above
    // without altitude, costs only the height.
    QTest::newRow("GGA altitude nan: none")
        << nmea("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,nan,M,46.9,M,,")
        << split("setQuality(1)|setHDOP(0.9)|setUTC(12:35:19.00)|setCoordinate(none)");
    // The limits themselves are valid: 90 degrees south and 180 west come through as -90 and -180.
    // Second 60 is accepted as a leap second, and a height of 0 + 0 is a real 0.000, not a missing
    // one.
    QTest::newRow("GGA at the poles and the date line")
        << nmea("GPGGA,235960.5,9000.000,S,18000.000,W,1,08,0.9,0,M,0,M,,")
        << split("setQuality(1)|setHDOP(0.9)|setUTC(23:59:60.50)|setCoordinate(-90.000000,-180.000000,0.000)|"
                 "setCoordinate(235960.50; -90.000000,-180.000000,0.000; 1)");
    // A GGA from a talker that is not known gives no signal whatever, not even its time or
    // quality.
    QTest::newRow("GGA of an unknown talker") << nmea("GQGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
                                              << QStringList();

    // 3722.425671 is 37 + 22.425671 / 60 = 37.373761, 12258.856215 west is -122.980937, and the
    // height is 1005.543 + 6.5 = 1012.043.
    const QString gnsPos = QStringLiteral("37.373761,-122.980937,1012.043");
    // GNS has no quality digit: the mode letters AA are turned into quality 1. The signal order
    // also differs from GGA, with the time first and the quality after the HDOP.
    QTest::newRow("GNS") << nmea("GNGNS,122310.2,3722.425671,N,12258.856215,W,AA,14,0.9,1005.543,6.5,,,V")
                         << split("setUTC(12:23:10.20)|setHDOP(0.9)|setQuality(1)|setCoordinate(" + gnsPos +
                                  ")|setCoordinate(122310.20; " + gnsPos + "; 1)");
    QTest::newRow("GNS without altitude: no height")
        << nmea("GNGNS,122310.2,3722.425671,N,12258.856215,W,AA,14,0.9,,6.5,,,V")
        << split("setUTC(12:23:10.20)|setHDOP(0.9)|setQuality(1)|setCoordinate(37.373761,-122.980937,nan)|"
                 "setCoordinate(122310.20; 37.373761,-122.980937,nan; 1)");
    // An empty time must not be read as 0, which would put a track point at 00:00:00. The position
    // itself is still shown, and mode DA gives quality 2.
    QTest::newRow("GNS without time: no point at midnight")
        << nmea("GNGNS,,3722.425671,N,12258.856215,W,DA,14,0.9,1005.543,6.5,,,V")
        << split("setUTC(-)|setHDOP(0.9)|setQuality(2)|setCoordinate(" + gnsPos + ")");
    QTest::newRow("GNS time nan: no point at midnight")
        << nmea("GNGNS,nan,3722.425671,N,12258.856215,W,DA,14,0.9,1005.543,6.5,,,V")
        << split("setUTC(-)|setHDOP(0.9)|setQuality(2)|setCoordinate(" + gnsPos + ")");
    // The number is finite but far beyond 180 degrees, so the position is cleared instead of being
    // wrapped or clamped into range.
    QTest::newRow("GNS longitude 1e20 has no position")
        << nmea("GNGNS,122310.2,3722.425671,N,1e20,W,AA,14,0.9,1005.543,6.5,,,V")
        << split("setUTC(12:23:10.20)|setHDOP(0.9)|setQuality(1)|setCoordinate(none)");
    // 3761.425671 would be a latitude of about 38 degrees if the minutes were simply added, so the
    // minutes have to be checked on their own, not just the resulting degrees.
    QTest::newRow("GNS 61 minutes has no position")
        << nmea("GNGNS,122310.2,3761.425671,N,12258.856215,W,AA,14,0.9,1005.543,6.5,,,V")
        << split("setUTC(12:23:10.20)|setHDOP(0.9)|setQuality(1)|setCoordinate(none)");
    QTest::newRow("GNS hemisphere X has no position")
        << nmea("GNGNS,122310.2,3722.425671,N,12258.856215,X,AA,14,0.9,1005.543,6.5,,,V")
        << split("setUTC(12:23:10.20)|setHDOP(0.9)|setQuality(1)|setCoordinate(none)");
    // The quality comes from the mode letters alone: FR still gives 4 although the sentence has no
    // usable position.
    QTest::newRow("GNS with latitude only has no position")
        << nmea("GNGNS,122310.2,3722.425671,N,,,FR,14,0.9,1005.543,6.5,,,V")
        << split("setUTC(12:23:10.20)|setHDOP(0.9)|setQuality(4)|setCoordinate(none)");
    QTest::newRow("GNS without position, mode NN")
        << nmea("GPGNS,122310.2,,,,,NN,00,,,,,,V")
        << split("setUTC(12:23:10.20)|setHDOP(-)|setQuality(0)|setCoordinate(none)");
    QTest::newRow("GNS of an unknown talker")
        << nmea("GQGNS,122310.2,3722.425671,N,12258.856215,W,AA,14,0.9,1005.543,6.5,,,V") << QStringList();

    // The speed is 22.4 knots, expected in km/h: 22.4 * 1.852 = 41.4848. The position goes out
    // through its own signal, setCoordinateLatLon, with a height of 0 because RMC has none, and
    // the date is passed on in its ddmmyy form.
    QTest::newRow("RMC") << nmea("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,A")
                         << split("setPositioningSystemMode(A)|setDate(230394)|setSpeed(41.4848)|"
                                  "setUTC(12:35:19.00)|setCoordinateLatLon(48.117300,11.516667,0.000)");
    QTest::newRow("RMC south west") << nmea("GPRMC,123519,A,4807.038,S,01131.000,W,,,230394,,,D")
                                    << split("setPositioningSystemMode(D)|setDate(230394)|setSpeed(-)|"
                                             "setUTC(12:35:19.00)|setCoordinateLatLon(-48.117300,-11.516667,0.000)");
    // RMC reports a missing position each time, through setCoordinateLatLon; the rule about later
    // seconds that holds for GGA and GNS has no part in it.
    QTest::newRow("RMC without position") << nmea("GPRMC,123519,V,,,,,,,230394,,,N")
                                          << split("setPositioningSystemMode(N)|setDate(230394)|setSpeed(-)|"
                                                   "setUTC(12:35:19.00)|setCoordinateLatLon(none)");
    QTest::newRow("RMC with latitude only has no position")
        << nmea("GPRMC,123519,A,4807.038,N,,,022.4,084.4,230394,003.1,W,A")
        << split("setPositioningSystemMode(A)|setDate(230394)|setSpeed(41.4848)|setUTC(12:35:19.00)|"
                 "setCoordinateLatLon(none)");
    // The same kinds of bad coordinates as for GGA: wrong or missing hemisphere, text, a minus
    // sign and a longitude of 181 degrees 31 minutes. Mode, date, speed and time are unaffected.
    for (const char* fields : {"4807.038,X,01131.000,E", "4807.038,N,01131.000,", "abc,N,01131.000,E",
                               "-4807.038,N,01131.000,E", "4807.038,N,18131.000,E"})
        QTest::newRow(qPrintable(QStringLiteral("RMC position %1: none").arg(fields)))
            << nmeaSentence(QStringLiteral("GPRMC,123519,A,%1,022.4,084.4,230394,003.1,W,A").arg(fields))
            << split("setPositioningSystemMode(A)|setDate(230394)|setSpeed(41.4848)|setUTC(12:35:19.00)|"
                     "setCoordinateLatLon(none)");
    // Unlike GGA and GNS, RMC is handled whatever its talker. Missing time and date are signalled
    // as missing, and the position does not depend on them.
    QTest::newRow("RMC of any talker, no time or date")
        << nmea("GQRMC,,A,4807.038,N,01131.000,E,022.4,084.4,,003.1,W,A")
        << split("setPositioningSystemMode(A)|setDate(-)|setSpeed(41.4848)|setUTC(-)|"
                 "setCoordinateLatLon(48.117300,11.516667,0.000)");

    // VTG has the course and the speed twice. The true course 54.7 is taken, not the magnetic
    // 34.4, and the speed in km/h, 10.2, not the 5.5 knots.
    QTest::newRow("VTG") << nmea("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A")
                         << split("setPositioningSystemMode(A)|setSpeed(10.2)|setCourse(54.7)");
    QTest::newRow("VTG empty") << nmea("GPVTG,,T,,M,,N,,K,N")
                               << split("setPositioningSystemMode(N)|setSpeed(-)|setCourse(-)");
    // The entry is day.month.year as plain numbers, so the leading zeros of 04 and 07 are gone.
    QTest::newRow("ZDA") << nmea("GPZDA,201530.00,04,07,2002,00,00")
                         << split("setUTC(20:15:30.00)|setDate(4.7.2002)");
    // A date needs all its parts: with the year empty, the day and month are dropped too, while
    // the time still counts.
    QTest::newRow("ZDA without year") << nmea("GPZDA,201530.00,04,07,,00,00")
                                      << split("setUTC(20:15:30.00)|setDate(-)");
    // The error estimates that follow the time in GST cause no signal.
    QTest::newRow("GST only its time") << nmea("GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031")
                                       << split("setUTC(17:28:14.00)");
    QTest::newRow("GST without time") << nmea("GPGST,,0.006,0.023,0.020,273.6,0.023,0.020,0.031")
                                      << split("setUTC(-)");
    // The sentence gives yaw 45.5, pitch 1.5 and roll -2.5 in that order, but the signals come as
    // roll, pitch, yaw. The last field, 4, is the status.
    QTest::newRow("HDG") << nmea("GPHDG,123519.00,45.5,1.5,-2.5,0,0.0,4")
                         << split("setUTC(12:35:19.00)|posStsChangedInAxes(4)|setRoll(-2.5)|setPitch(1.5)|"
                                  "setYaw(45.5)");
    // An empty status is read as 0, and an empty roll is missing on its own: pitch and yaw keep
    // their values.
    QTest::newRow("HDG without status or roll")
        << nmea("GPHDG,123519.00,45.5,1.5,,0,0.0,")
        << split("setUTC(12:35:19.00)|posStsChangedInAxes(0)|setRoll(-)|setPitch(1.5)|setYaw(45.5)");
    // A status that is no number or does not fit a byte is signalled as missing, not as the 0 an
    // empty field gives. The angles are shown all the same.
    for (const char* status : {"nan", "1e300", "256", "-1"})
        QTest::newRow(qPrintable(QStringLiteral("HDG status %1: not sent").arg(status)))
            << nmeaSentence(QStringLiteral("GPHDG,123519.00,45.5,1.5,-2.5,0,0.0,%1").arg(status))
            << split("setUTC(12:35:19.00)|posStsChangedInAxes(-)|setRoll(-2.5)|setPitch(1.5)|setYaw(45.5)");
    QTest::newRow("ZDA year -2024")
        << nmea("GPZDA,201530.00,04,07,-2024,00,00") << split("setUTC(20:15:30.00)|setDate(4.7.-2024)");
    QTest::newRow("ZDA year nan") << nmea("GPZDA,201530.00,04,07,nan,00,00")
                                  << split("setUTC(20:15:30.00)|setDate(-)");
    // The used satellites cannot be assigned to a system without a known talker, so no
    // setUsedSatellites is expected. The DOPs stand in the sentence as PDOP 2.5, HDOP 1.3, VDOP
    // 2.1, but HDOP is signalled first.
    QTest::newRow("GSA of an unknown talker: fix and DOPs only")
        << nmea("GQGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1")
        << split("setFixMode(A; 3)|setHDOP(1.3)|setPDOP(2.5)|setVDOP(2.1)");
    QTest::newRow("GSA without DOPs") << nmea("GQGSA,M,1,,,,,,,,,,,,,,,")
                                      << split("setFixMode(M; 1)|setHDOP(-)|setPDOP(-)|setVDOP(-)");
}

// Each NMEA sentence type, with the not-valid cases that grey the displays.
void TestSentenceHandler::nmeaRecords()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);

    Rig rig;
    rig.feed(input);
    // The full list is compared, so an additional, missing or reordered signal fails the row just
    // as a wrong value does.
    QCOMPARE(rig.log.entries, expected);
}

// The third column holds just the setCoordinate entries caused by the second sentence. An empty
// list means that the position shown from the first one is kept.
void TestSentenceHandler::lastFixRule_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QStringList>("secondPositions");

    // A valid fix at 12:00:00, the starting point of the rows that follow; the last row begins
    // without a fix.
    const QByteArray ggaFix = nmea("GPGGA,120000,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    // 120000.00 and 120000 are the same time, so times are compared as numbers, not as text. A
    // receiver may send a GNS without position beside a good GGA, and that must not blank the
    // display.
    QTest::newRow("GNS without position in the same second")
        << ggaFix << nmea("GNGNS,120000.00,,,,,N,00,1.0,,,,,V") << QStringList();
    QTest::newRow("GNS without position a second later")
        << ggaFix << nmea("GNGNS,120001.00,,,,,N,00,1.0,,,,,V") << split("setCoordinate(none)");
    // The rule goes by time alone: an empty GLONASS sentence does not clear the fix that GPS
    // reported for the same second.
    QTest::newRow("second talker's GGA without position in the same second")
        << ggaFix << nmea("GLGGA,120000,,,,,0,00,,,M,,M,,") << QStringList();
    QTest::newRow("GGA without position or time keeps the last time")
        << ggaFix << nmea("GLGGA,,,,,,0,00,,,M,,M,,") << QStringList();
    // Times are not cut to whole seconds: 120000.5 is later than 120000 and clears the position.
    QTest::newRow("fraction of a second counts")
        << ggaFix << nmea("GLGGA,120000.5,,,,,0,00,,,M,,M,,") << split("setCoordinate(none)");
    // GNS and GGA differ here: a GNS without time clears the position, while the GGA without time
    // in the row above leaves it.
    QTest::newRow("GNS without time after a fix at a time")
        << ggaFix << nmea("GNGNS,,,,,,N,00,1.0,,,,,V") << split("setCoordinate(none)");
    // This RMC does send setCoordinateLatLon(none); the list stays empty because the log is asked
    // for setCoordinate by its full name.
    QTest::newRow("RMC without position is not involved")
        << ggaFix << nmea("GPRMC,120001,V,,,,,,,230394,,,N") << QStringList();
    // A sentence without position does not store its time as that of a fix. If it did, the second
    // one, with the same time, would be silent.
    QTest::newRow("GGA without position after one without position a second later")
        << nmea("GPGGA,120001,,,,,0,00,,,M,,M,,") << nmea("GPGGA,120001,,,,,0,00,,,M,,M,,")
        << split("setCoordinate(none)");
}

// A sentence without position clears the position only when it belongs to a later second.
void TestSentenceHandler::lastFixRule()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QStringList, secondPositions);

    Rig rig;
    rig.feed(first);
    // Clears only the written entries; the handler still remembers the time of the first fix,
    // which is what the second sentence is judged by.
    rig.log.clear();
    rig.feed(second);
    QCOMPARE(rig.log.of("setCoordinate"), secondPositions);
}

void TestSentenceHandler::binaryRecords_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    // The last byte is a bit set: 1 for the time and 2 for the date, so 3 makes both valid.
    // 45296.5 is 12:34:56.5 and is expected rounded up to 12:34:57.
    QTest::newRow("RTIME_RDATE")
        << navigationFrame(16, PayloadBuilder().u32(0).u16(2016).u8(7).u8(5).f64(45296.5).u8(3))
        << split("setUTC(12:34:57.00)|setDate(5.7.2016)");
    QTest::newRow("RTIME_RDATE time only")
        << navigationFrame(16, PayloadBuilder().u32(0).u16(2016).u8(7).u8(5).f64(45296.5).u8(1))
        << split("setUTC(12:34:57.00)|setDate(-)");
    QTest::newRow("RTIME_RDATE not valid")
        << navigationFrame(16, PayloadBuilder().u32(0).u16(2016).u8(7).u8(5).f64(45296.5).u8(0))
        << split("setUTC(-)|setDate(-)");
    // The status calls the time valid, but a NaN is still no time. The date is judged separately
    // and stays.
    QTest::newRow("RTIME_RDATE NaN seconds")
        << navigationFrame(16, PayloadBuilder().u32(0).u16(2016).u8(7).u8(5).f64(qQNaN()).u8(3))
        << split("setUTC(-)|setDate(5.7.2016)");
    QTest::newRow("RTIME_RDATE infinite seconds")
        << navigationFrame(16, PayloadBuilder().u32(0).u16(2016).u8(7).u8(5).f64(qInf()).u8(3))
        << split("setUTC(-)|setDate(5.7.2016)");
    // One unusable coordinate empties both position signals, whatever the status says. The status
    // itself is still passed on as received, here 4.
    QTest::newRow("RPOS_LLA NaN latitude")
        << navigationFrame(19, PayloadBuilder().u32(0).f64(qQNaN()).f64(-11.5).f64(100.25).u8(4))
        << split("setCoordinate(none)|setReceiverCoordLLA(none; 4)");
    QTest::newRow("RPOS_LLA 1e20 longitude")
        << navigationFrame(19, PayloadBuilder().u32(0).f64(48.1173).f64(1e20).f64(100.25).u8(4))
        << split("setCoordinate(none)|setReceiverCoordLLA(none; 4)");
    QTest::newRow("RPOS_LLA latitude 91")
        << navigationFrame(19, PayloadBuilder().u32(0).f64(91.0).f64(-11.5).f64(100.25).u8(4))
        << split("setCoordinate(none)|setReceiverCoordLLA(none; 4)");
    // A NaN height also voids the position here, in contrast to an empty altitude in GGA, which
    // leaves latitude and longitude valid.
    QTest::newRow("RPOS_LLA NaN height")
        << navigationFrame(19, PayloadBuilder().u32(0).f64(48.1173).f64(-11.5).f64(qQNaN()).u8(4))
        << split("setCoordinate(none)|setReceiverCoordLLA(none; 4)");
    QTest::newRow("RPOS_ECEF") << vectorFrame(17, 1.5, -2.25, 3.0, 4) << split("setCoordReceiver(1.5/-2.25/3; 4)");
    // Status 0 voids the vector although its numbers are fine, and the 0 itself is reported so
    // that the display can show why.
    QTest::newRow("RPOS_ECEF not valid") << vectorFrame(17, 1.5, -2.25, 3.0, 0) << split("setCoordReceiver(-; 0)");
    QTest::newRow("RVEL_ECEF") << vectorFrame(18, 0.5, 0.25, -1.0, 1) << split("setSpeedECEF(0.5/0.25/-1; 1)");
    QTest::newRow("RVEL_ECEF not valid") << vectorFrame(18, 0.5, 0.25, -1.0, 0) << split("setSpeedECEF(-; 0)");
    // One record feeds two signals: the plain position shared with the NMEA sentences and a second
    // one that adds the status.
    QTest::newRow("RPOS_LLA")
        << navigationFrame(19, PayloadBuilder().u32(0).f64(48.1173).f64(-11.5).f64(100.25).u8(4))
        << split("setCoordinate(48.117300,-11.500000,100.250)|setReceiverCoordLLA(48.117300,-11.500000,100.250; 4)");
    QTest::newRow("RPOS_LLA not valid")
        << navigationFrame(19, PayloadBuilder().u32(0).f64(48.1173).f64(-11.5).f64(100.25).u8(0))
        << split("setCoordinate(none)|setReceiverCoordLLA(none; 0)");
    // The five doubles are the three components, the speed 2.5 and the course 45.25. The course is
    // signalled twice, by itself and with the vector.
    QTest::newRow("RVEL_ENU")
        << navigationFrame(20, PayloadBuilder().u32(0).f64(1).f64(2).f64(3).f64(2.5).f64(45.25).u8(1))
        << split("setCourse(45.25)|setSpeedENU(1/2/3; 2.5; 45.25; 1)");
    QTest::newRow("RVEL_ENU not valid")
        << navigationFrame(20, PayloadBuilder().u32(0).f64(1).f64(2).f64(3).f64(2.5).f64(45.25).u8(0))
        << split("setCourse(-)|setSpeedENU(-; -; -; 0)");
    // The sets come in the order 1, 2, 4, 3, 5, which is neither numeric nor the order of the
    // reset constants above.
    QTest::newRow("RSOL_ATR") << rsolAtrFrame(4)
                              << split("setHDOP(0.75)|setPDOP(2.5)|setVDOP(1.5)|setUsedSatellites(1; {})|"
                                       "setUsedSatellites(2; {})|setUsedSatellites(4; {})|setUsedSatellites(3; {})|"
                                       "setUsedSatellites(5; {})|setTotalSA(12)|setARF(3.5)|setAge(2)");
    // With status 1 the DOPs and used sets still count, but ratio and age are signalled as missing
    // although the frame holds 3.5 and 2.
    QTest::newRow("RSOL_ATR single: no ratio or age")
        << rsolAtrFrame(1)
        << split("setHDOP(0.75)|setPDOP(2.5)|setVDOP(1.5)|setUsedSatellites(1; {})|setUsedSatellites(2; {})|"
                 "setUsedSatellites(4; {})|setUsedSatellites(3; {})|setUsedSatellites(5; {})|setTotalSA(12)|"
                 "setARF(-)|setAge(-)");
    // Status 0 leaves the used sets untouched: no setUsedSatellites is sent, not even an empty
    // one. The total of 12 is reported regardless of the status.
    QTest::newRow("RSOL_ATR not valid")
        << rsolAtrFrame(0) << split("setHDOP(-)|setPDOP(-)|setVDOP(-)|setTotalSA(12)|setARF(-)|setAge(-)");
    QTest::newRow("BPOS_ECEF") << vectorFrame(22, 10, 20, 30, 4) << split("setCoordBS(10/20/30; 4)");
    // The base position needs more than status 1, which is enough for the velocity in record 18.
    // Validity therefore has to be decided per record, not by one common test for non-zero.
    QTest::newRow("BPOS_ECEF single is not valid") << vectorFrame(22, 10, 20, 30, 1) << split("setCoordBS(-; 1)");
    // Speed 10.0 is expected as 36, and climb and course follow the date. The record sends no
    // status and no track point.
    QTest::newRow("RSOL_FULL") << rsolFullFrame(4, 4, 3)
                               << split("setCoordinate(-33.500000,151.250000,20.500)|setHDOP(0.75)|setSpeed(36)|"
                                        "setUTC(12:34:56.00)|setDate(9.3.2024)|setClmb(-0.5)|setCourse(90.5)");
    QTest::newRow("RSOL_FULL not valid")
        << rsolFullFrame(0, 0, 0)
        << split("setCoordinate(none)|setHDOP(-)|setSpeed(-)|setUTC(-)|setDate(-)|setClmb(-)|setCourse(-)");
    // Position and velocity get different statuses, 4 and 5, so that a mix-up of the two bytes
    // would show in the last entries.
    QTest::newRow("RSOL_iFULL") << rsolIFullFrame(4, 5, 3)
                                << split("setUTC(12:34:57.00)|setDate(9.3.2024)|setHDOP(1.2)|"
                                         "setCoordReceiver(1234.56/-1/2.5; 4)|setSpeedECEF(1.5/-2.5/0; 5)");
    QTest::newRow("RSOL_iFULL not valid")
        << rsolIFullFrame(0, 0, 0)
        << split("setUTC(-)|setDate(-)|setHDOP(-)|setCoordReceiver(-; 0)|setSpeedECEF(-; 0)");
    QTest::newRow("POS_ACR_ENU") << vectorFrame(27, 0.5, 0.75, 1.25, 5) << split("setStdCoordENU(0.5/0.75/1.25; 5)");
    QTest::newRow("POS_ACR_ENU not valid") << vectorFrame(27, 0.5, 0.75, 1.25, 0) << split("setStdCoordENU(-; 0)");
    // Status 4 makes the angles valid, and 45296.4 rounds down to 12:34:56.
    QTest::newRow("YPR_DEG") << yprFrame(4, 3)
                             << split("setUTC(12:34:56.00)|posStsChangedInAxes(4)|setRoll(1.5)|setPitch(-2.5)|"
                                      "setYaw(180.25)");
    // Status 1 is reported but voids the three angles. Time status 2 has only the date bit set, so
    // the time is missing as well.
    QTest::newRow("YPR_DEG single, date only")
        << yprFrame(1, 2) << split("setUTC(-)|posStsChangedInAxes(1)|setRoll(-)|setPitch(-)|setYaw(-)");
    QTest::newRow("HVECT") << hvectFrame(4, 3)
                           << split("setUTC(12:34:56.00)|posStsChangedInAxes(4)|setCoordSA(1/2/3)|setCoordMA(4/5/6)");
    // A non-zero status can also be not valid: 6 is passed on, yet both vectors are empty.
    QTest::newRow("HVECT not valid")
        << hvectFrame(6, 0) << split("setUTC(-)|posStsChangedInAxes(6)|setCoordSA(-)|setCoordMA(-)");
    QTest::newRow("POS_ACR_ECEF") << vectorFrame(30, 0.5, 0.75, 1.25, 4) << split("setStdCoordECEF(0.5/0.75/1.25; 4)");
    QTest::newRow("POS_ACR_ECEF not valid") << vectorFrame(30, 0.5, 0.75, 1.25, 0) << split("setStdCoordECEF(-; 0)");
    QTest::newRow("VEL_ACR_ECEF") << vectorFrame(31, 0.05, 0.5, 1, 2) << split("setStdSpeedECEF(0.05/0.5/1; 2)");
    QTest::newRow("VEL_ACR_ECEF not valid") << vectorFrame(31, 0.05, 0.5, 1, 0) << split("setStdSpeedECEF(-; 0)");
    // The sentence inside the frame is handled as if it had come as text: the entries match those
    // of ggaExample, with the track point included.
    QTest::newRow("GGA carried in a frame")
        << navigationFrame(2, nmea(kGgaExample))
        << split("setQuality(1)|setHDOP(0.9)|setUTC(12:35:19.00)|setCoordinate(48.117300,11.516667,592.300)|"
                 "setCoordinate(123519.00; 48.117300,11.516667,592.300; 1)");
}

// Each binary record, with the statuses that make its values not valid.
void TestSentenceHandler::binaryRecords()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);

    Rig rig;
    rig.feed(input);
    QCOMPARE(rig.log.entries, expected);
}

// Binary positions feed the one-argument position only: no track point, no last-fix rule.
void TestSentenceHandler::binaryPositionHasNoTrackPoint()
{
    Rig rig;
    // Stores 12:00:00 as the time of the last fix and gives the first two expected entries, the
    // position and its track point.
    rig.feed(nmea("GPGGA,120000,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"));
    // Gives the single setCoordinate(none). Being binary, it clears the shown position but must
    // not change the time of the last fix.
    rig.feed(rsolFullFrame(0, 0, 0));
    // Has the second of the stored fix and so must stay silent. If the frame had reset that time,
    // a second setCoordinate(none) would follow and the comparison would fail.
    rig.feed(nmea("GPGGA,120000,,,,,0,00,,,M,,M,,"));
    QCOMPARE(rig.log.of("setCoordinate"),
             split("setCoordinate(48.117300,11.516667,592.300)|"
                   "setCoordinate(120000.00; 48.117300,11.516667,592.300; 1)|setCoordinate(none)"));
}

// Here a status is expected as missing, "-", and not as 0: a reset means nothing is known, while a
// record with status 0 is a received answer. Fix mode is the exception in form, with -1 for both
// of its values.
void TestSentenceHandler::showLastData_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("expected");

    // The position is cleared through the one-argument signal alone; a reset adds no track point.
    QTest::newRow("GGA") << 2 << split("setQuality(-)|setCoordinate(none)|setHDOP(-)|setUTC(-)");
    QTest::newRow("GSA") << 3 << split("setFixMode(-1; -1)|setHDOP(-)|setPDOP(-)|setVDOP(-)|" + kSevenEmptyUsedSets);
    QTest::newRow("GSV") << 4 << split(kSevenEmptySatelliteLists);
    QTest::newRow("ZDA") << 5 << split("setUTC(-)|setDate(-)");
    QTest::newRow("VTG") << 6 << split("setPositioningSystemMode(-)|setCourse(-)|setSpeed(-)");
    QTest::newRow("RMC") << 7
                         << split("setPositioningSystemMode(-)|setSpeed(-)|setDate(-)|setUTC(-)|"
                                  "setCoordinateLatLon(none)");
    QTest::newRow("GST") << 8 << split("setUTC(-)");
    QTest::newRow("HDG") << 9 << split("setUTC(-)|posStsChangedInAxes(-)|setRoll(-)|setPitch(-)|setYaw(-)");
    // The reset for GNS clears time, HDOP and position but sends no setQuality, unlike that for
    // GGA.
    QTest::newRow("GNS") << 10 << split("setUTC(-)|setHDOP(-)|setCoordinate(none)");
    QTest::newRow("RTIME_RDATE") << 16 << split("setUTC(-)|setDate(-)");
    QTest::newRow("RPOS_ECEF") << 17 << split("setCoordReceiver(-; -)");
    QTest::newRow("RVEL_ECEF") << 18 << split("setSpeedECEF(-; -)");
    QTest::newRow("RPOS_LLA") << 19 << split("setCoordinate(none)|setReceiverCoordLLA(none; -)");
    QTest::newRow("RVEL_ENU") << 20 << split("setCourse(-)|setSpeedENU(-; -; -; -)");
    // The reset empties seven used sets, including 17 and 6, although the record itself reports
    // only five.
    QTest::newRow("RSOL_ATR") << 21
                              << split("setHDOP(-)|setPDOP(-)|setVDOP(-)|setTotalSA(-)|setARF(-)|setAge(-)|" +
                                       kSevenEmptyUsedSets);
    QTest::newRow("BPOS_ECEF") << 22 << split("setCoordBS(-; -)");
    // Both the satellite lists and the used sets are emptied, all lists first and then all sets.
    QTest::newRow("GSV_FULL") << 23 << split(kSevenEmptySatelliteLists + "|" + kSevenEmptyUsedSets);
    QTest::newRow("RSOL_FULL") << 24
                               << split("setCoordinate(none)|setSpeed(-)|setCourse(-)|setUTC(-)|setHDOP(-)|"
                                        "setDate(-)|setClmb(-)");
    QTest::newRow("RSOL_iFULL") << 25
                                << split("setCoordReceiver(-; -)|setSpeedECEF(-; -)|setUTC(-)|setHDOP(-)|setDate(-)");
    QTest::newRow("GSV2_FULL clears as GSV_FULL does")
        << 26 << split(kSevenEmptySatelliteLists + "|" + kSevenEmptyUsedSets);
    QTest::newRow("POS_ACR_ENU") << 27 << split("setStdCoordENU(-; -)");
    QTest::newRow("YPR_DEG") << 28 << split("setUTC(-)|posStsChangedInAxes(-)|setRoll(-)|setPitch(-)|setYaw(-)");
    QTest::newRow("HVECT") << 29 << split("setUTC(-)|posStsChangedInAxes(-)|setCoordSA(-)|setCoordMA(-)");
    QTest::newRow("POS_ACR_ECEF") << 30 << split("setStdCoordECEF(-; -)");
    QTest::newRow("VEL_ACR_ECEF") << 31 << split("setStdSpeedECEF(-; -)");
    // An id the handler has no quantities for must pass without a signal.
    QTest::newRow("id without signal") << 1 << QStringList();
}

// The reset notice of each message gives exactly the not-valid values of that message's quantities.
void TestSentenceHandler::showLastData()
{
    QFETCH(int, id);
    QFETCH(QStringList, expected);

    Rig rig;
    // The notice is raised on the proxy, not on the handler, so the row also checks the connection
    // made by setParserProxy. Nothing has been parsed before, so a reset does not depend on
    // earlier data.
    rig.proxy.showLastData({id});
    QCOMPARE(rig.log.entries, expected);
}

// The number given to the proxy is not always the system number of the signals: 3 and 4 change
// places, so BeiDou goes in as 3 and comes out as 4, and Galileo the other way round.
void TestSentenceHandler::showLastDataNavSystems_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("expected");

    // Takes the system number as the signals use it and gives the two entries in their expected
    // order, the satellite list before the used set.
    const auto empty = [](int system) {
        return QStringList{QStringLiteral("setSatellites(%1; [])").arg(system),
                           QStringLiteral("setUsedSatellites(%1; {})").arg(system)};
    };
    QTest::newRow("GPS") << 1 << empty(1);
    QTest::newRow("GLONASS") << 2 << empty(2);
    QTest::newRow("BeiDou") << 3 << empty(4);
    QTest::newRow("Galileo") << 4 << empty(3);
    QTest::newRow("IRNSS") << 5 << empty(5);
    QTest::newRow("SBAS") << 6 << empty(6);
    // One past the last known number: it must be ignored, not mapped to some other system.
    QTest::newRow("no such system") << 7 << QStringList();
}

// Turned-off systems empty their satellite list and used set.
void TestSentenceHandler::showLastDataNavSystems()
{
    QFETCH(int, number);
    QFETCH(QStringList, expected);

    Rig rig;
    rig.proxy.showLastDataNavSystems({number});
    QCOMPARE(rig.log.entries, expected);
}

// A new proxy replaces the old one: nothing is handled twice and the old proxy is ignored.
void TestSentenceHandler::replacingTheProxy()
{
    // Built without a Rig because two proxies are needed. Both are declared before the handler and
    // so outlive it, and both need their mode set by hand, as feed() is not there to do it.
    ParserProxy first;
    ParserProxy second;
    first.setInterfaceMode(INTERFACE_NMEA);
    second.setInterfaceMode(INTERFACE_NMEA);
    SentenceHandler handler;
    HandlerLog log(&handler);

    handler.setParserProxy(&first);
    handler.setParserProxy(&second);
    // Setting the same proxy again must not connect it twice; otherwise each entry from the second
    // proxy would appear double below.
    handler.setParserProxy(&second);
    // Both ways into the handler are tried on the replaced proxy, a parsed sentence and a reset
    // notice, since each could be left connected on its own.
    first.parse(nmea("GPGST,172814.0,,,,,,,"));
    first.showLastData({8});
    QCOMPARE(log.entries, QStringList());

    second.parse(nmea("GPGST,172814.0,,,,,,,"));
    second.showLastData({8});
    // Exactly one entry for the sentence and one for the reset show that the new proxy is
    // connected, and only once.
    QCOMPARE(log.entries, split("setUTC(17:28:14.00)|setUTC(-)"));

    log.clear();
    // A null proxy is allowed and detaches the handler: the proxy set before it goes on parsing,
    // but nothing reaches the log.
    handler.setParserProxy(nullptr);
    second.parse(nmea("GPGST,172814.0,,,,,,,"));
    second.showLastDataAll();
    QCOMPARE(log.entries, QStringList());
}

// 0 is the code for N but also the result for a lower-case letter and for no letter. The code
// alone therefore cannot tell north from a bad hemisphere; the letter has to be checked before it
// is converted.
void TestSentenceHandler::hemisphereCodes_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("code");
    QTest::newRow("N") << 'N' << 0;
    QTest::newRow("S") << 'S' << 1;
    QTest::newRow("W") << 'W' << 2;
    QTest::newRow("E") << 'E' << 3;
    QTest::newRow("lower case s") << 's' << 0;
    QTest::newRow("empty") << '\0' << 0;
}

void TestSentenceHandler::hemisphereCodes()
{
    QFETCH(char, letter);
    QFETCH(int, code);
    QCOMPARE(hemisphereCode(letter), code);
}

// The mode string has one letter per system, and the result is that of the strongest letter,
// wherever it stands: AN and NA both give 1. The order of strength is not that of the numbers: R,
// with 4, wins over F, with 5.
void TestSentenceHandler::gnsModeQuality_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("quality");
    QTest::newRow("NN") << "NN" << 0;
    QTest::newRow("AN") << "AN" << 1;
    QTest::newRow("NA") << "NA" << 1;
    QTest::newRow("DA") << "DA" << 2;
    QTest::newRow("AR: R before A") << "AR" << 4;
    QTest::newRow("FR: R before F") << "FR" << 4;
    QTest::newRow("P") << "PN" << 3;
    QTest::newRow("F") << "FA" << 5;
    QTest::newRow("E") << "EN" << 6;
    // M is third of four letters and still decides the result, over S, whose code 8 is higher, and
    // over E and A.
    QTest::newRow("M wins") << "SEMA" << 7;
    QTest::newRow("S") << "S" << 8;
    // Letters are matched by case, so "ar" counts as no mode at all and gives 0, as an empty
    // string does.
    QTest::newRow("lower case") << "ar" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestSentenceHandler::gnsModeQuality()
{
    QFETCH(QString, mode);
    QFETCH(int, quality);
    QCOMPARE(gnsModeToQuality(mode), quality);
    // The overload for Latin-1 text must agree with the one for QString. QLatin1String only points
    // at the bytes of the temporary toLatin1() result, which lives just until the end of this
    // expression, so it must not be kept in a variable.
    QCOMPARE(gnsModeToQuality(QLatin1String(mode.toLatin1())), quality);
}

// Supplies main() with an application object and runs the slots. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestSentenceHandler)
#include "tst_sentencehandler.moc"
