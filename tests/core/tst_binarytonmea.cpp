/*
 * Feeds hand-built binary receiver payloads to the NMEA converters and checks the records and text
 * lines that come back. The helpers in the unnamed namespace append fields in a fixed order, so a
 * payload matches its converter only while both agree on that order and on the field widths. Test
 * slots with a _data partner run once per row, and QFETCH reads the row's columns by name and
 * type. The checks centre on which fields are marked valid, since zeros in the payload often stand
 * for absent data. Angles go in as signed arc-seconds and come out as degrees and minutes plus a
 * hemisphere letter.
 */
#include "core/binarytonmea.h"
#include "core/nmeaangles.h"

#include "support/nmearecordtext.h"
#include "support/payloadbuilder.h"

#include <QtTest>

namespace {

// The defaults describe one complete fix, so a test changes just the fields it is about. The
// expected lines in ggaWorkedLine and in the "quality 0" row are built on these numbers and must
// change with them.
struct GgaFields
{
    double latitude = 180000;   // arc-seconds
    double longitude = -108000; // arc-seconds
    float altitude = 150.5f;
    float hdop = 0.9f;
    qint32 geoidSeparation = 12;
    qint32 age = 3;
    qint32 station = 17;
    quint8 quality = 1;
    quint8 satellites = 8;
};

// The order of the calls is the byte layout: two doubles, two floats, three 32-bit integers, then
// two single bytes. Swapping two fields of equal width still gives a payload of the right length,
// but with the values exchanged.
QByteArray ggaPayload(const GgaFields& f)
{
    return PayloadBuilder()
        .f64(f.latitude).f64(f.longitude).f32(f.altitude).f32(f.hdop)
        .i32(f.geoidSeparation).i32(f.age).i32(f.station).u8(f.quality).u8(f.satellites);
}

// Builds the three DOPs, the mode letter 'A', fix mode 3 and then the satellite numbers. The two
// mode values are fixed here and checked again in gsaSortsSatellitesBySystem.
QByteArray gsaPayload(float pdop, float hdop, float vdop, const QVector<quint8>& numbers)
{
    PayloadBuilder b;
    b.f32(pdop).f32(hdop).f32(vdop).u8('A').u8(3);
    // The list has 24 slots whatever the caller passes: short lists are padded with 0, which falls
    // in no system's range, and entries past the 24th are ignored.
    for (int i = 0; i < 24; ++i)
        b.u8(i < numbers.size() ? numbers.at(i) : 0);
    return b;
}

// One satellite takes 5 bytes: number, elevation, a two-byte azimuth and SNR. Elevation and SNR
// are signed, so values such as -5 and -1 can be sent.
QByteArray gsvBlock(quint8 number, qint8 elevation, quint16 azimuth, qint8 snr)
{
    return PayloadBuilder().u8(number).add(elevation).u16(azimuth).add(snr);
}

// 3 skipped bytes, 32 GPS blocks, 24 GLONASS blocks.
QByteArray gsvPayload(const QVector<QByteArray>& gps, const QVector<QByteArray>& glonass)
{
    // The length is passed explicitly, and the value 7 is non-zero, so a converter that failed to
    // skip these bytes would read wrong satellite data.
    QByteArray payload("\x07\x07\x07", 3);
    // Padding to 32 blocks keeps the GLONASS part at a fixed offset, 3 + 32 * 5 = 163 bytes in.
    // Five zero bytes make an unused block, because satellite number 0 is not counted.
    for (int i = 0; i < 32; ++i)
        payload += i < gps.size() ? gps.at(i) : QByteArray(5, '\0');
    for (int i = 0; i < 24; ++i)
        payload += i < glonass.size() ? glonass.at(i) : QByteArray(5, '\0');
    return payload;
}

// Defaults for a complete record, which rmcRecord checks field by field. The time is in seconds of
// the day: 45296.5 is 12 h 34 min 56.5 s.
struct RmcFields
{
    double latitude = 173222.28; // 48 deg 07.038 min
    double longitude = -41460.0; // 11 deg 31.000 min west
    float speed = 18.52f;        // km/h
    float course = 84.4f;
    float seconds = 45296.5f;
    quint8 day = 5, month = 3;
    quint16 year = 2024;
    qint8 status = 'A';
};

QByteArray rmcPayload(const RmcFields& f)
{
    return PayloadBuilder()
        .f64(f.latitude).f64(f.longitude).f32(f.speed).f32(f.course).f32(f.seconds)
        .u8(f.day).u8(f.month).u16(f.year).add(f.status);
}

// Flattens a list of records into one string, so a single comparison covers the talker, numbering,
// total and order of the messages, and a failure prints them all.
QString talkers(const QVector<GSV>& records)
{
    QStringList parts;
    for (const GSV& r : records)
        parts << QStringLiteral("%1 %2/%3 in view %4").arg(QString::fromLatin1(r.talkerId)).arg(r.messageNumber).arg(r.messageCount).arg(r.satellitesInView);
    return parts.join("; ");
}

} // namespace

// QtTest finds the private slots by introspection and calls a slot named x_data before x to fill
// its table. A data slot whose name doesn't match its test leaves that test without rows.
class TestBinaryToNmea : public QObject
{
    Q_OBJECT

private slots:
    void nmeaAngles_data();
    void nmeaAngles();
    void ggaWorkedLine();
    void ggaQualityDecidesPosition_data();
    void ggaQualityDecidesPosition();
    void gsaSortsSatellitesBySystem_data();
    void gsaSortsSatellitesBySystem();
    void gsaDops_data();
    void gsaDops();
    void gstDeviations();
    void gsvMessages_data();
    void gsvMessages();
    void gsvSlotValues();
    void rmcRecord();
    void rmcPositionAbsentOnlyWhenBothZero_data();
    void rmcPositionAbsentOnlyWhenBothZero();
    void rmcSpeedInKnots_data();
    void rmcSpeedInKnots();
    void rmcDate_data();
    void rmcDate();
    void vtgCourseAndSpeed_data();
    void vtgCourseAndSpeed();
    void zdaTimeAndDate_data();
    void zdaTimeAndDate();
    void onlyGgaAndGstHaveText();
};

void TestBinaryToNmea::nmeaAngles_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("nmea");
    // Whole degrees are multiplied by 100 and the fraction becomes minutes: 48.5 gives 48 * 100 +
    // 0.5 * 60 = 4830.
    QTest::newRow("half degree") << 48.5 << 4830.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    // The marker -1 must pass through unchanged in both directions instead of being split into
    // degrees and minutes.
    QTest::newRow("unknown") << -1.0 << -1.0;
    QTest::newRow("whole degrees") << 50.0 << 5000.0;
    QTest::newRow("longitude") << 123.25 << 12315.0;
}

void TestBinaryToNmea::nmeaAngles()
{
    QFETCH(double, degrees);
    QFETCH(double, nmea);
    QCOMPARE(degreesToNmea(degrees), nmea);
    QCOMPARE(nmeaToDegrees(nmea), degrees);
}

void TestBinaryToNmea::ggaWorkedLine()
{
    const GGAConverter converter(ggaPayload(GgaFields()));
    // 180000 / 3600 = 50 degrees gives 5000.0000,N and -108000 / 3600 = -30 gives 3000.0000,W. The
    // time field is blank because this payload carries no time, and age and station are padded to
    // four digits.
    QCOMPARE(converter.toString(), QString("$GNGGA,,5000.0000,N,3000.0000,W,1,8,0.90,150.5,M,12,M,0003,0017\r\n"));

    const GGA r = converter.getRecord();
    QCOMPARE(QByteArray(r.talkerId), QByteArray("GN"));
    QVERIFY(!r.utcTime.valid);
    QVERIFY(r.latitude.valid && r.longitude.valid && r.altitude.valid && r.hdop.valid);
    QCOMPARE(r.latitude.value, 5000.0);
    QCOMPARE(r.latHemisphere, 'N');
    QCOMPARE(r.longitude.value, 3000.0);
    QCOMPARE(r.lonHemisphere, 'W');
    QCOMPARE(r.altitude.value, 150.5);
    // The expected value is the float widened to double. Plain 0.9 differs from it by about 2e-8,
    // which is more than QCOMPARE tolerates for doubles.
    QCOMPARE(r.hdop.value, double(0.9f));
    QCOMPARE(r.geoidSeparation.value, 12.0);
    QCOMPARE(r.diffAge.value, 3);
    QCOMPARE(r.diffStationId.value, 17);
    QCOMPARE(r.qualityIndicator.value, short(1));
    QCOMPARE(r.satellitesUsed.value, short(8));

    // Covers what the default fix cannot: fractional minutes, an eastern longitude and negative
    // integers. The age -5 prints as -005 because the sign counts towards the width of four, and
    // the large separation switches to exponent form with six significant digits.
    GgaFields minutes;
    minutes.latitude = 173222.28;
    minutes.longitude = 41460.0;
    minutes.age = -5;
    minutes.geoidSeparation = -1234567;
    QCOMPARE(GGAConverter(ggaPayload(minutes)).toString(),
             QString("$GNGGA,,4807.0380,N,1131.0000,E,1,8,0.90,150.5,M,-1.23457e+06,M,-005,0017\r\n"));
}

void TestBinaryToNmea::ggaQualityDecidesPosition_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("line");
    GgaFields noFix;
    noFix.quality = 0;
    // With quality 0 the position, altitude and HDOP are dropped although the payload holds them.
    // The hemisphere letters still follow the signs of the raw values, hence N and W here.
    QTest::newRow("quality 0") << ggaPayload(noFix) << "$GNGGA,,0.0000,N,0.0000,W,0,8,0.00,0.0,M,12,M,0003,0017\r\n";
    // Missing bytes read as zero, and a zero angle counts as south and west because the letters N
    // and E need a value above zero.
    QTest::newRow("empty payload") << QByteArray() << "$GNGGA,,0.0000,S,0.0000,W,0,0,0.00,0.0,M,0,M,0000,0000\r\n";
}

void TestBinaryToNmea::ggaQualityDecidesPosition()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, line);
    const GGAConverter converter(payload);
    const GGA r = converter.getRecord();
    // The absent fields are flagged in the record, while the text line prints them as zeros and
    // not as blanks. Quality, satellite count, separation, age and station stay valid even at
    // zero.
    QVERIFY(!r.latitude.valid && !r.longitude.valid && !r.altitude.valid && !r.hdop.valid);
    QVERIFY(r.qualityIndicator.valid && r.satellitesUsed.valid && r.geoidSeparation.valid);
    QVERIFY(r.diffAge.valid && r.diffStationId.valid);
    QCOMPARE(r.qualityIndicator.value, short(0));
    QCOMPARE(converter.toString(), line);
}

void TestBinaryToNmea::gsaSortsSatellitesBySystem_data()
{
    QTest::addColumn<QVector<quint8>>("numbers");
    QTest::addColumn<QStringList>("expected");
    // Each number is assigned by range, and 40 belongs to none of the four, so it disappears.
    QTest::newRow("one per system")
        << QVector<quint8>{3, 70, 130, 210, 40} << QStringList{"GP 3", "GL 70", "GB 130", "GA 210"};
    // The accepted ranges are 1-32 GP, 65-96 GL, 129-165 GB and 203-233 GA. The row lists both
    // ends of each range and the neighbours just outside, which must be dropped.
    QTest::newRow("range edges")
        << QVector<quint8>{1, 32, 33, 64, 65, 96, 97, 128, 129, 165, 166, 202, 203, 233, 234, 0, 255}
        << QStringList{"GP 1 32", "GL 65 96", "GB 129 165", "GA 203 233"};
    // The limit is counted per system: GPS satellites 13 and 14 are dropped, yet 70 after them
    // still reaches the GL record.
    QTest::newRow("at most twelve")
        << QVector<quint8>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 70}
        << QStringList{"GP 1 2 3 4 5 6 7 8 9 10 11 12", "GL 70", "GB", "GA"};
    // Four records come back even without satellites, so callers can rely on one per system.
    QTest::newRow("none") << QVector<quint8>{} << QStringList{"GP", "GL", "GB", "GA"};
}

void TestBinaryToNmea::gsaSortsSatellitesBySystem()
{
    QFETCH(QVector<quint8>, numbers);
    QFETCH(QStringList, expected);

    const QVector<GSA> records = GSAConverter(gsaPayload(1.5f, 0.8f, 1.2f, numbers)).getRecord();
    QStringList actual;
    for (const GSA& r : records) {
        QString text = QString::fromLatin1(r.talkerId);
        // The count is the number of slots, always 12 here, and not the number of satellites
        // found. The valid flag of each slot tells which are filled.
        QCOMPARE(r.satelliteCount, short(12));
        for (int k = 0; k < r.satelliteCount; ++k) {
            if (r.satelliteIds[k].valid)
                text += QStringLiteral(" %1").arg(r.satelliteIds[k].value);
        }
        // The array can be longer than the 12 slots in use, and anything beyond them must stay
        // invalid.
        for (int k = 12; k < GSA::maxSatellites; ++k)
            QVERIFY(!r.satelliteIds[k].valid);
        QCOMPARE(r.cMode, 'A');
        QCOMPARE(r.dMode, short(3));
        actual << text;
    }
    // Comparing the whole list also fixes the order of the records: GP, GL, GB, GA.
    QCOMPARE(actual, expected);
}

void TestBinaryToNmea::gsaDops_data()
{
    QTest::addColumn<float>("pdop");
    QTest::addColumn<float>("hdop");
    QTest::addColumn<float>("vdop");
    QTest::addColumn<bool>("valid");
    QTest::newRow("all zero") << 0.0f << 0.0f << 0.0f << false;
    // The three DOPs share one validity: a single non-zero value makes all of them valid, so PDOP
    // and HDOP are reported here as a valid 0.
    QTest::newRow("only vdop") << 0.0f << 0.0f << 1.5f << true;
    QTest::newRow("all set") << 1.5f << 0.8f << 1.2f << true;
}

void TestBinaryToNmea::gsaDops()
{
    QFETCH(float, pdop);
    QFETCH(float, hdop);
    QFETCH(float, vdop);
    QFETCH(bool, valid);
    const QVector<GSA> records = GSAConverter(gsaPayload(pdop, hdop, vdop, {3})).getRecord();
    // The size comes first because the loop below would pass without checking anything on an empty
    // list.
    QCOMPARE(records.size(), 4);
    for (const GSA& r : records) {
        QCOMPARE(r.pdop.valid, valid);
        QCOMPARE(r.hdop.valid, valid);
        QCOMPARE(r.vdop.valid, valid);
        QCOMPARE(r.vdop.value, double(vdop));
        QCOMPARE(r.pdop.value, double(pdop));
    }
}

void TestBinaryToNmea::gstDeviations()
{
    const GSTConverter converter(PayloadBuilder().f64(1.24).f64(0.95).f64(2.5));
    // The five blank fields are the time, RMS, both axes and orientation, which the payload lacks.
    // 0.95 prints as 0.9 because the nearest double lies slightly below 0.95.
    QCOMPARE(converter.toString(), QString("$GNGST,,,,,,1.2,0.9,2.5\r\n"));
    const GST r = converter.getRecord();
    QCOMPARE(QByteArray(r.talkerId), QByteArray("GN"));
    QVERIFY(r.latitudeDeviation.valid && r.longitudeDeviation.valid && r.altitudeDeviation.valid);
    QCOMPARE(r.longitudeDeviation.value, 0.95);
    QVERIFY(!r.utc.valid && !r.rangeRms.valid && !r.semiMajorDeviation.valid);
    QVERIFY(!r.semiMinorDeviation.valid && !r.semiMajorOrientation.valid);
    // Unlike the GGA position, the deviations have no absent state in the text: an empty payload
    // prints zeros.
    QCOMPARE(GSTConverter(QByteArray()).toString(), QString("$GNGST,,,,,,0.0,0.0,0.0\r\n"));
}

void TestBinaryToNmea::gsvMessages_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("expected");

    QVector<QByteArray> fiveGps;
    for (int i = 1; i <= 5; ++i)
        fiveGps << gsvBlock(quint8(i), 10, 100, 40);
    // A message holds four satellites, so five need two messages, and both carry the full total of
    // 5. A system without satellites still gets one message with a total of 0.
    QTest::newRow("five GPS, no GLONASS")
        << gsvPayload(fiveGps, {}) << "GP 1/2 in view 5; GP 2/2 in view 5; GL 1/1 in view 0";
    // GPS accepts 1-32 and GLONASS 1-24. Of the GPS blocks 0, 33 and 32 just the last counts, and
    // of 25, 24 and 1 the last two do.
    QTest::newRow("numbers out of range skipped")
        << gsvPayload({gsvBlock(0, 1, 1, 1), gsvBlock(33, 1, 1, 1), gsvBlock(32, 1, 1, 1)},
                      {gsvBlock(25, 1, 1, 1), gsvBlock(24, 1, 1, 1), gsvBlock(1, 1, 1, 1)})
        << "GP 1/1 in view 1; GL 1/1 in view 2";
    QVector<QByteArray> eightGlonass;
    for (int i = 1; i <= 8; ++i)
        eightGlonass << gsvBlock(quint8(i), 10, 100, 40);
    // Eight is an exact multiple of four and must give two messages, not a third empty one.
    QTest::newRow("eight GLONASS") << gsvPayload({}, eightGlonass)
                                   << "GP 1/1 in view 0; GL 1/2 in view 8; GL 2/2 in view 8";
    QTest::newRow("empty payload") << QByteArray() << "GP 1/1 in view 0; GL 1/1 in view 0";
}

void TestBinaryToNmea::gsvMessages()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, expected);
    QCOMPARE(talkers(GSVConverter(payload).getRecord()), expected);
}

void TestBinaryToNmea::gsvSlotValues()
{
    // Seven GPS satellites, 7 to 13, fill one message and three slots of the next. With one
    // GLONASS message that makes three records.
    QVector<QByteArray> gps{gsvBlock(7, -5, 359, 45), gsvBlock(8, 90, 0, -1)};
    for (int i = 9; i <= 13; ++i)
        gps << gsvBlock(quint8(i), 20, 200, 30);
    const QVector<GSV> records = GSVConverter(gsvPayload(gps, {gsvBlock(3, 45, 120, 38)})).getRecord();
    QCOMPARE(records.size(), 3);
    const GSV& first = records.at(0);
    QCOMPARE(first.satelliteIds[0].value, short(7));
    QCOMPARE(first.elevations[0].value, short(-5));
    QCOMPARE(first.azimuths[0].value, 359);
    QCOMPARE(first.snrs[0].value, short(45));
    // An SNR of -1 is passed on as it is, and the loop below confirms that its slot still counts
    // as valid.
    QCOMPARE(first.snrs[1].value, short(-1));
    for (int i = 0; i < 4; ++i)
        QVERIFY(first.satelliteIds[i].valid && first.elevations[i].valid && first.azimuths[i].valid && first.snrs[i].valid);
    const GSV& second = records.at(1);
    // The first message takes 7 to 10, so the second holds 11, 12 and 13 in slots 0 to 2 and its
    // last slot stays invalid.
    QCOMPARE(second.satelliteIds[2].value, short(13));
    QVERIFY(second.satelliteIds[2].valid);
    QVERIFY(!second.satelliteIds[3].valid && !second.elevations[3].valid);
    QVERIFY(!second.azimuths[3].valid && !second.snrs[3].valid);
    const GSV& glonass = records.at(2);
    QCOMPARE(QByteArray(glonass.talkerId), QByteArray("GL"));
    QCOMPARE(glonass.azimuths[0].value, 120);
}

void TestBinaryToNmea::rmcRecord()
{
    const RMC r = RMCConverter(rmcPayload(RmcFields())).getRecord();
    QCOMPARE(QByteArray(r.talkerId), QByteArray("GN"));
    QVERIFY(r.latitude.valid && r.longitude.valid && r.latHemisphere.valid && r.lonHemisphere.valid);
    // The value is compared with the same conversion at full precision, and the next check fixes
    // its four-decimal form independently of degreesToNmea.
    QCOMPARE(r.latitude.value, degreesToNmea(173222.28 / 3600.0));
    QCOMPARE(QString::number(r.latitude.value, 'f', 4), QString("4807.0380"));
    QCOMPARE(char(r.latHemisphere.value), 'N');
    QCOMPARE(r.longitude.value, 1131.0);
    QCOMPARE(char(r.lonHemisphere.value), 'W');
    QVERIFY(r.course.valid);
    QCOMPARE(r.course.value, double(84.4f));
    QVERIFY(r.utc.valid);
    // The time stays in seconds of the day here, whereas ZDA splits it into hours, minutes and
    // seconds.
    QCOMPARE(r.utc.value, 45296.5);
    QCOMPARE(r.status, 'A');
    QVERIFY(r.date.valid);
    // The date is packed as day * 10000 + month * 100 + year % 100: 50000 + 300 + 24 = 50324, so
    // the leading zero of the day is lost.
    QCOMPARE(r.date.value, 50324);
    QVERIFY(!r.magneticVariation.valid && !r.variationDirection.valid && !r.modeIndicator.valid);
}

void TestBinaryToNmea::rmcPositionAbsentOnlyWhenBothZero_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<char>("latLetter");
    // Exactly 0, 0 is taken as no position, and the hemisphere letter then stays at zero.
    QTest::newRow("both zero") << 0.0 << 0.0 << false << '\0';
    // One zero coordinate is still a real position, on the equator or the prime meridian. A
    // latitude of 0 gets the letter S, as in GGA.
    QTest::newRow("latitude zero") << 0.0 << 100.0 << true << 'S';
    QTest::newRow("longitude zero") << -100.0 << 0.0 << true << 'S';
    QTest::newRow("north") << 36.0 << 0.0 << true << 'N';
}

void TestBinaryToNmea::rmcPositionAbsentOnlyWhenBothZero()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(bool, valid);
    QFETCH(char, latLetter);
    RmcFields fields;
    fields.latitude = latitude;
    fields.longitude = longitude;
    const RMC r = RMCConverter(rmcPayload(fields)).getRecord();
    QCOMPARE(r.latitude.valid, valid);
    QCOMPARE(r.longitude.valid, valid);
    QCOMPARE(r.latHemisphere.valid, valid);
    QCOMPARE(char(r.latHemisphere.value), latLetter);
    // The sign is carried by the hemisphere letter alone, so the value itself is built from the
    // magnitude.
    QCOMPARE(r.latitude.value, valid ? degreesToNmea(std::fabs(latitude) / 3600.0) : 0.0);
    QCOMPARE(r.longitude.value, valid ? degreesToNmea(std::fabs(longitude) / 3600.0) : 0.0);
}

void TestBinaryToNmea::rmcSpeedInKnots_data()
{
    QTest::addColumn<float>("kmh");
    QTest::addColumn<double>("knots");
    // The expected result divides the widened float, because 18.52f is not exactly 18.52 and a
    // literal 10.0 would fail the comparison.
    QTest::newRow("ten knots") << 18.52f << double(18.52f) / 1.852;
    QTest::newRow("standing still") << 0.0f << 0.0;
    // A negative speed is real data and keeps its sign: -1.852 km/h becomes about -1 knot.
    QTest::newRow("reversing") << -1.852f << double(-1.852f) / 1.852;
}

// A receiver at rest reports 0, not the -0.54 knots that a -1 marker divided by 1.852 would give.
void TestBinaryToNmea::rmcSpeedInKnots()
{
    QFETCH(float, kmh);
    QFETCH(double, knots);
    RmcFields fields;
    fields.speed = kmh;
    const RMC r = RMCConverter(rmcPayload(fields)).getRecord();
    QVERIFY(r.speed.valid);
    QCOMPARE(r.speed.value, knots);
    QVERIFY(r.speed.value >= 0.0 || kmh < 0.0f);
}

void TestBinaryToNmea::rmcDate_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<float>("course");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("ddmmyy");
    QTest::newRow("full date") << 5 << 3 << 2024 << 84.4f << true << 50324;
    // The two-digit year is 00, giving 10000 + 100 + 0 = 10100, and the date must still be valid.
    QTest::newRow("year 2000") << 1 << 1 << 2000 << 0.0f << true << 10100;
    QTest::newRow("no date, no course") << 0 << 0 << 0 << 0.0f << false << 0;
    QTest::newRow("no date, a course") << 0 << 0 << 0 << 5.0f << false << 0;
    // One non-zero date field is enough for a valid date, even if month and year are zero. ZDA is
    // stricter and rejects a zero day or year.
    QTest::newRow("day only") << 31 << 0 << 0 << 0.0f << true << 310000;
}

// The date follows the date fields alone; a course does not make a zero date valid.
void TestBinaryToNmea::rmcDate()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(float, course);
    QFETCH(bool, valid);
    QFETCH(int, ddmmyy);
    RmcFields fields;
    // The table uses int columns, so the values are narrowed here to the widths of the payload
    // fields.
    fields.day = quint8(day);
    fields.month = quint8(month);
    fields.year = quint16(year);
    fields.course = course;
    const RMC r = RMCConverter(rmcPayload(fields)).getRecord();
    QCOMPARE(r.date.valid, valid);
    QCOMPARE(r.date.value, ddmmyy);
    // The course is valid in every row, including those where it is 0, so its validity depends
    // neither on its value nor on the date.
    QVERIFY(r.course.valid);
}

void TestBinaryToNmea::vtgCourseAndSpeed_data()
{
    QTest::addColumn<float>("course");
    QTest::addColumn<float>("speed");
    QTest::addColumn<bool>("valid");
    // Course and speed share one validity: they are absent together when both are zero, and either
    // one being non-zero makes both valid.
    QTest::newRow("both zero") << 0.0f << 0.0f << false;
    QTest::newRow("course zero") << 0.0f << 5.5f << true;
    QTest::newRow("speed zero") << 270.0f << 0.0f << true;
}

void TestBinaryToNmea::vtgCourseAndSpeed()
{
    QFETCH(float, course);
    QFETCH(float, speed);
    QFETCH(bool, valid);
    const VTG r = VTGConverter(PayloadBuilder().f32(course).f32(speed).u8('D')).getRecord();
    QCOMPARE(QByteArray(r.talkerId), QByteArray("GN"));
    QCOMPARE(r.courseTrue.valid, valid);
    QCOMPARE(r.speedKmh.valid, valid);
    QCOMPARE(r.courseTrue.value, valid ? double(course) : 0.0);
    QCOMPARE(r.speedKmh.value, valid ? double(speed) : 0.0);
    // The payload has no magnetic course, and the speed is given in km/h alone, without a
    // conversion to knots as in RMC.
    QVERIFY(!r.courseMagnetic.valid && !r.speedKnots.valid);
    QVERIFY(r.modeIndicator.valid);
    QCOMPARE(char(r.modeIndicator.value), 'D');
}

void TestBinaryToNmea::zdaTimeAndDate_data()
{
    QTest::addColumn<float>("seconds");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("timeValid");
    QTest::addColumn<bool>("dateValid");
    QTest::newRow("all") << 45296.5f << 4 << 7 << 2002 << true << true;
    QTest::newRow("year 0") << 45296.5f << 4 << 7 << 0 << true << false;
    QTest::newRow("day 0") << 45296.5f << 0 << 7 << 2002 << true << false;
    // A time of 0 seconds counts as absent, so midnight gives no time while the date remains
    // valid. The two flags are independent of each other.
    QTest::newRow("time 0") << 0.0f << 4 << 7 << 2002 << false << true;
}

void TestBinaryToNmea::zdaTimeAndDate()
{
    QFETCH(float, seconds);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(bool, timeValid);
    QFETCH(bool, dateValid);
    const ZDA r = ZDAConverter(PayloadBuilder().f32(seconds).u8(quint8(day)).u8(quint8(month)).u16(quint16(year)))
                      .getRecord();
    QCOMPARE(QByteArray(r.talkerId), QByteArray("GN"));
    QCOMPARE(r.utc.valid, timeValid);
    if (timeValid) {
        QCOMPARE(r.utc.hours, 12);
        QCOMPARE(r.utc.minutes, 34);
        // 45296.5 s is 12 * 3600 + 34 * 60 + 56.5, and the seconds arrive in the record as the
        // whole number 57.
        QCOMPARE(r.utc.seconds, 57.0);
    }
    QCOMPARE(r.date.valid, dateValid);
    if (dateValid) {
        QCOMPARE(r.date.day, day);
        QCOMPARE(r.date.month, month);
        QCOMPARE(r.date.year, year);
    }
    QVERIFY(!r.zoneHours.valid && !r.zoneMinutes.valid);
}

void TestBinaryToNmea::onlyGgaAndGstHaveText()
{
    // 300 non-zero bytes are more than the longest payload built here, 3 + 56 * 5 = 283 for GSV,
    // so an empty text cannot be blamed on missing data.
    const QByteArray payload(300, '\x11');
    QVERIFY(!GGAConverter(payload).toString().isEmpty());
    QVERIFY(!GSTConverter(payload).toString().isEmpty());
    QCOMPARE(RMCConverter(payload).toString(), QString());
    QCOMPARE(VTGConverter(payload).toString(), QString());
    QCOMPARE(ZDAConverter(payload).toString(), QString());
    // GSA and GSV can yield several messages, so their toString returns a list, which is empty
    // here even though getRecord does give records.
    QCOMPARE(GSAConverter(payload).toString(), QStringList());
    QCOMPARE(GSVConverter(payload).toString(), QStringList());
}

// Generates a main without an application object, so tests added here cannot rely on an event
// loop. The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestBinaryToNmea)
#include "tst_binarytonmea.moc"
