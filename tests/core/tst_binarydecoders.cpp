/*
 * Checks decoders that turn binary navigation payloads into text lines and typed records. Small
 * builder functions write test payloads field by field, a decoder is constructed over the bytes,
 * and its textLine, toString or getRecord result is compared with worked values. A numeric record
 * id runs through the tables, and lineOf, vectorRecord and validityOf switch on it to pick the
 * decoder class. The satellite records, ids 23 and 26, go through set classes instead, because one
 * payload can give several messages or none. The tests share no state: each works only from its
 * table row and payloads it builds itself.
 */
#include "core/binarydecoders.h"

#include "support/payloadbuilder.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Builds 17 bytes: lead word 0 to 3, year 4 to 5, month 6, day 7, seconds 8 to 15, status 16. With
// the status last, a payload cut anywhere loses the byte that admits date and time.
QByteArray rtimePayload(quint32 lead, quint16 year, quint8 month, quint8 day, double seconds,
                        quint8 status)
{
    return PayloadBuilder().u32(lead).u16(year).u8(month).u8(day).f64(seconds).u8(status);
}

// Builds the 29-byte layout (4 + 3 × 8 + 1) used for ids 17, 18, 22, 27, 30 and 31, and also for
// RPOS_LLA, where x, y and z stand for latitude, longitude and height.
QByteArray vectorPayload(quint32 lead, double x, double y, double z, quint8 status)
{
    return PayloadBuilder().u32(lead).f64(x).f64(y).f64(z).u8(status);
}

// Builds 45 bytes: the vector layout with two more doubles, speed and course, ahead of the closing
// status byte.
QByteArray enuPayload(quint32 lead, double east, double north, double up, double speed,
                      double course, quint8 status)
{
    return PayloadBuilder().u32(lead).f64(east).f64(north).f64(up).f64(speed).f64(course).u8(status);
}

// Default field values for an RSOL_ATR payload. The default status 4 admits all values, so a test
// changes only the field it is about and passes the rest on unchanged.
struct AtrFields
{
    quint32 lead = 1;
    // These fractions, like arf below, are exactly representable as float, so the tests can
    // compare the decoded values with plain literals and need no rounding allowance.
    float vdop = 1.5f, hdop = 0.75f, pdop = 2.0f;
    // The last two masks use bit 63 and all 64 bits, so a decoder that went through a signed or
    // 32-bit type would print a different number. The cast before the shift is needed because
    // shifting a plain int by 63 is undefined.
    quint64 masks[5] = {0x5, 0x3, 0, quint64(1) << 63, ~quint64(0)};
    quint32 total = 17;
    float arf = 3.25f;
    quint32 age = 12;
    quint8 aux1 = 9, status = 4, aux2 = 200;
};

// Builds 71 bytes: 4 lead, 12 for the three DOPs, 40 for the five masks, 12 for total, arf and
// age, then three single bytes. The status is at offset 69, with aux2 as the one byte after it.
// The DOP order is vdop, hdop, pdop.
QByteArray atrPayload(const AtrFields& f)
{
    PayloadBuilder b;
    b.u32(f.lead).f32(f.vdop).f32(f.hdop).f32(f.pdop);
    for (quint64 mask : f.masks)
        b.u64(mask);
    return b.u32(f.total).f32(f.arf).u32(f.age).u8(f.aux1).u8(f.status).u8(f.aux2);
}

// Default field values for an RSOL_FULL payload. The negative longitude makes the loss of the sign
// visible in the expected lines, and the half second in the time shows where rounding takes place.
struct FullFields
{
    quint32 lead = 2;
    quint8 posSts = 4, velSts = 1, timeSts = 3, aux1 = 7;
    double latitude = 55.75, longitude = -37.5, altitude = 150.0;
    double speed = 10.0, course = 270.125, climb = -0.5, seconds = 45296.5;
    float hdop = 0.8f;
    quint16 year = 2024;
    quint8 month = 3, day = 9;
};

// Builds 72 bytes. The statuses come first, at offsets 4 to 6, so a cut payload can still carry
// valid leading fields. Eight-byte doubles fill offsets 8 to 63, followed by hdop at 64, the year
// at 68, the month at 70 and the day at 71.
QByteArray fullPayload(const FullFields& f)
{
    return PayloadBuilder()
        .u32(f.lead).u8(f.posSts).u8(f.velSts).u8(f.timeSts).u8(f.aux1)
        .f64(f.latitude).f64(f.longitude).f64(f.altitude)
        .f64(f.speed).f64(f.course).f64(f.climb).f64(f.seconds)
        .f32(f.hdop).u16(f.year).u8(f.month).u8(f.day);
}

// Default field values for an RSOL_iFULL payload, which carries scaled integers. The expected
// values show the scales: position -123456 becomes -1234.56, velocity 5 becomes 0.05, and hdop 15
// becomes 1.5. The time is in milliseconds.
struct IFullFields
{
    quint32 lead = 3;
    quint8 posSts = 4, velSts = 4, timeSts = 3, aux1 = 0;
    qint32 position[3] = {-123456, 200, 1};
    qint32 velocity[3] = {5, -5, 0};
    qint32 milliseconds = 45296001;
    quint16 hdop = 15;
    quint16 year = 2024;
    quint8 month = 12, day = 31;
};

// Builds 42 bytes: an 8-byte head with the statuses at offsets 4 to 6, three position integers up
// to 20, three velocity integers up to 32, time up to 36, hdop up to 38, and the date up to 42.
QByteArray ifullPayload(const IFullFields& f)
{
    PayloadBuilder b;
    b.u32(f.lead).u8(f.posSts).u8(f.velSts).u8(f.timeSts).u8(f.aux1);
    for (qint32 v : f.position)
        b.i32(v);
    for (qint32 v : f.velocity)
        b.i32(v);
    return b.i32(f.milliseconds).u16(f.hdop).u16(f.year).u8(f.month).u8(f.day);
}

// Builds 40 bytes with lead word 4 and the fixed auxiliary bytes 1 and 2. The seconds parameter
// comes before the angles so that callers can leave the angles at their defaults, but in the
// payload the time is the last field.
QByteArray yprPayload(quint8 posSts, quint8 timeSts, double seconds, double roll = 1.25,
                      double pitch = -3.5, double yaw = 359.99)
{
    return PayloadBuilder().u32(4).u8(posSts).u8(timeSts).u8(1).u8(2).f64(roll).f64(pitch).f64(yaw).f64(
        seconds);
}

// Builds 64 bytes with lead word 5. The first three doubles (1, 2, 3) are read back as
// slaveAntenna and the next three (-1.5, 0.25, 10) as masterAntenna; all six differ, so a swapped
// vector or axis shows up.
QByteArray hvectPayload(quint8 posSts, quint8 timeSts, quint8 aux2, double seconds)
{
    return PayloadBuilder()
        .u32(5).u8(posSts).u8(timeSts).u8(0).u8(aux2)
        .f64(1).f64(2).f64(3).f64(-1.5).f64(0.25).f64(10)
        .f64(seconds);
}

// Decodes one payload and returns its line as bytes. A disagreement is returned as text instead of
// being asserted here, because QCOMPARE leaves the function with a plain return, which a function
// returning QByteArray cannot use.
template<class Decoder>
QByteArray decodeLine(const QByteArray& payload)
{
    const Decoder decoder(payload);
    const QByteArray line = decoder.textLine();
    // Both text forms must agree, so a mismatch shows up as a wrong line.
    if (decoder.toString() != QString::fromLatin1(line))
        return "toString differs: " + decoder.toString().toUtf8();
    return line;
}

// Maps a record id to its decoder's text line. A new single-line record needs a case here before
// it enters a table: shortPayloadReadsMissingFieldsAsZero compares two results of this function,
// and for an unknown id both would read "no decoder" and match.
QByteArray lineOf(int id, const QByteArray& payload)
{
    switch (id) {
    case 16: return decodeLine<RTIME_RDATEDecoder>(payload);
    case 17: return decodeLine<RPOS_ECEFDecoder>(payload);
    case 18: return decodeLine<RVEL_ECEFDecoder>(payload);
    case 19: return decodeLine<RPOS_LLADecoder>(payload);
    case 20: return decodeLine<RVEL_ENUDecoder>(payload);
    case 21: return decodeLine<RSOL_ATRDecoder>(payload);
    case 22: return decodeLine<BPOS_ECEFDecoder>(payload);
    case 24: return decodeLine<RSOL_FULLDecoder>(payload);
    case 25: return decodeLine<RSOL_iFULLDecoder>(payload);
    case 27: return decodeLine<POS_ACR_ENUDecoder>(payload);
    case 28: return decodeLine<YPR_DEGDecoder>(payload);
    case 29: return decodeLine<HVECTDecoder>(payload);
    case 30: return decodeLine<POS_ACR_ECEFDecoder>(payload);
    case 31: return decodeLine<VEL_ACR_ECEFDecoder>(payload);
    default: return QByteArray("no decoder");
    }
}

// The vector field and status of the six records that share the 29-byte layout.
QPair<Coordinates, NavDataValue<int>> vectorRecord(int id, const QByteArray& payload)
{
    // In each case auto copies the record out of the temporary decoder, and the pair then takes
    // its own copies of the two fields, so nothing returned depends on the decoder or on the
    // payload argument.
    switch (id) {
    case 17: { const auto r = RPOS_ECEFDecoder(payload).getRecord(); return {r.position, r.status}; }
    case 18: { const auto r = RVEL_ECEFDecoder(payload).getRecord(); return {r.velocity, r.status}; }
    case 22: { const auto r = BPOS_ECEFDecoder(payload).getRecord(); return {r.position, r.status}; }
    case 27: { const auto r = POS_ACR_ENUDecoder(payload).getRecord(); return {r.deviations, r.status}; }
    case 30: { const auto r = POS_ACR_ECEFDecoder(payload).getRecord(); return {r.deviations, r.status}; }
    case 31: { const auto r = VEL_ACR_ECEFDecoder(payload).getRecord(); return {r.deviations, r.status}; }
    default: return {};
    }
}

// The validity of every value field of a record, by field name.
using Validity = QMap<QString, bool>;

// Reduces a record to its validity flags so that one test can check every layout. Members that are
// plain numbers without a flag, such as the lead word or the aux1 of RSOL_FULL, are left out. The
// names must match the Reach tables exactly, since cutRecordKeepsOnlyHeldFields compares both sets
// of keys.
Validity validityOf(int id, const QByteArray& payload)
{
    switch (id) {
    case 16: {
        const auto r = RTIME_RDATEDecoder(payload).getRecord();
        return {{"date", r.date.valid}, {"time", r.time.valid}, {"status", r.status.valid}};
    }
    // These six records name their vector differently (position, velocity or deviations), so all
    // of them are reported under the common key "vector" and can share one Reach table.
    case 17: case 18: case 22: case 27: case 30: case 31: {
        const auto r = vectorRecord(id, payload);
        return {{"vector", r.first.valid}, {"status", r.second.valid}};
    }
    case 19: {
        const auto r = RPOS_LLADecoder(payload).getRecord();
        return {{"latitude", r.latitude.valid}, {"latHemisphere", r.latHemisphere.valid},
                {"longitude", r.longitude.valid}, {"lonHemisphere", r.lonHemisphere.valid},
                {"height", r.height.valid}, {"status", r.status.valid}};
    }
    case 20: {
        const auto r = RVEL_ENUDecoder(payload).getRecord();
        return {{"velocity", r.velocity.valid}, {"horizontalSpeed", r.horizontalSpeed.valid},
                {"courseOverGround", r.courseOverGround.valid}, {"status", r.status.valid}};
    }
    case 21: {
        const auto r = RSOL_ATRDecoder(payload).getRecord();
        return {{"vdop", r.vdop.valid}, {"hdop", r.hdop.valid}, {"pdop", r.pdop.valid},
                {"gpsMask", r.gpsMask.valid}, {"glonassMask", r.glonassMask.valid},
                {"beidouMask", r.beidouMask.valid}, {"galileoMask", r.galileoMask.valid},
                {"irnssMask", r.irnssMask.valid}, {"totalSatellites", r.totalSatellites.valid},
                {"arf", r.arf.valid}, {"age", r.age.valid}, {"aux1", r.aux1.valid},
                {"status", r.status.valid}, {"aux2", r.aux2.valid}};
    }
    case 24: {
        const auto r = RSOL_FULLDecoder(payload).getRecord();
        return {{"posSts", r.posSts.valid}, {"velSts", r.velSts.valid}, {"timeSts", r.timeSts.valid},
                {"latitude", r.latitude.valid}, {"latHemisphere", r.latHemisphere.valid},
                {"longitude", r.longitude.valid}, {"lonHemisphere", r.lonHemisphere.valid},
                {"altitude", r.altitude.valid}, {"speed", r.speed.valid}, {"course", r.course.valid},
                {"climb", r.climb.valid}, {"time", r.time.valid}, {"hdop", r.hdop.valid},
                {"date", r.date.valid}};
    }
    case 25: {
        const auto r = RSOL_iFULLDecoder(payload).getRecord();
        return {{"posSts", r.posSts.valid}, {"velSts", r.velSts.valid}, {"timeSts", r.timeSts.valid},
                {"position", r.position.valid}, {"velocity", r.velocity.valid}, {"time", r.time.valid},
                {"hdop", r.hdop.valid}, {"date", r.date.valid}};
    }
    case 28: {
        const auto r = YPR_DEGDecoder(payload).getRecord();
        return {{"posSts", r.posSts.valid}, {"timeSts", r.timeSts.valid}, {"roll", r.roll.valid},
                {"pitch", r.pitch.valid}, {"yaw", r.yaw.valid}, {"timeOfDay", r.timeOfDay.valid}};
    }
    case 29: {
        const auto r = HVECTDecoder(payload).getRecord();
        return {{"posSts", r.posSts.valid}, {"timeSts", r.timeSts.valid}, {"aux2", r.aux2.valid},
                {"slaveAntenna", r.slaveAntenna.valid}, {"masterAntenna", r.masterAntenna.valid},
                {"timeOfDay", r.timeOfDay.valid}};
    }
    default:
        return {};
    }
}

// Builds one 8-byte satellite entry. Entries have no header or count, so a payload is simply
// entries appended to each other, and the decoder has to derive their number from the size.
QByteArray gsvEntry(quint8 system, quint8 id, quint16 azimuth, quint8 elevation, quint8 snr1,
                    quint8 snr2, quint8 used)
{
    return PayloadBuilder().u8(system).u8(id).u16(azimuth).u8(elevation).u8(snr1).u8(snr2).u8(used);
}

// Builds one 10-byte entry for id 26. The two signal codes sit between the satellite id and the
// azimuth, which moves every later field by two bytes against gsvEntry.
QByteArray gsv2Entry(quint8 system, quint8 id, quint8 code1, quint8 code2, quint16 azimuth,
                     quint8 elevation, quint8 snr1, quint8 snr2, quint8 used)
{
    return PayloadBuilder().u8(system).u8(id).u8(code1).u8(code2).u16(azimuth).u8(elevation).u8(
        snr1).u8(snr2).u8(used);
}

// Builds GPS entries whose values all follow from the position, so a misplaced satellite is easy
// to spot. For i = 4 the entry has id 5, azimuth 50 and elevation 9, with signal values 40 and 30
// and used flag 1.
QByteArray gpsEntries(int count)
{
    QByteArray payload;
    for (int i = 0; i < count; ++i)
        payload += gsvEntry(0, quint8(i + 1), quint16(10 * i + 10), quint8(i + 5), 40, 30, 1);
    return payload;
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name without the suffix, which then runs once per row. Both names must change together,
// and the column names must match the QFETCH variables in name and type.
class TestBinaryDecoders : public QObject
{
    Q_OBJECT

private slots:
    void textLine_data();
    void textLine();
    void shortPayloadReadsMissingFieldsAsZero_data();
    void shortPayloadReadsMissingFieldsAsZero();
    void cutRecordKeepsOnlyHeldFields_data();
    void cutRecordKeepsOnlyHeldFields();

    void timeAndDateFollowTimeStatus_data();
    void timeAndDateFollowTimeStatus();
    void vectorValidity_data();
    void vectorValidity();
    void geographicAnglesTakeHemisphereLetters_data();
    void geographicAnglesTakeHemisphereLetters();
    void enuVelocityFollowsStatus();
    void solutionAttributesValidity_data();
    void solutionAttributesValidity();
    void fullSolutionValidity_data();
    void fullSolutionValidity();
    void fullSolutionConvertsSpeedToKmh();
    void integerSolutionUnits_data();
    void integerSolutionUnits();
    void attitudeTimeOfDay_data();
    void attitudeTimeOfDay();
    void attitudeAnglesFollowStatus_data();
    void attitudeAnglesFollowStatus();
    void headingVectorKeepsTenthOfAux();

    void satelliteLines_data();
    void satelliteLines();
    void satelliteGroupsPerSystem();
    void satelliteSlotsMarkUnknownValues();
    void satelliteSignalCodesCarried();
    void satelliteEntryCountFromPayloadSize_data();
    void satelliteEntryCountFromPayloadSize();
};

// Each row pairs a payload with the exact bytes of its line, including blank fields and the
// closing CR LF. Values that a status does not admit are mostly left blank with their commas kept,
// so the number of fields stays fixed; RSOL_ATR and HVECT also write some of them as 0.
void TestBinaryDecoders::textLine_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray rtime = rtimePayload(0, 2016, 7, 5, 45296.5, 3);
    // The status picks the fields: 1 keeps the time, 2 keeps the date and 3 keeps both. A missing
    // date leaves three blanks, one each for year, month and day. The seconds are printed with two
    // decimals here and are not rounded to whole seconds as in RSOL_FULL.
    QTest::newRow("RTIME_RDATE both") << 16 << rtime << QByteArray("$RTIME_RDATE,0,2016,7,5,45296.50,3\r\n");
    QTest::newRow("RTIME_RDATE time only")
        << 16 << rtimePayload(0, 2016, 7, 5, 45296.5, 1) << QByteArray("$RTIME_RDATE,0,,,,45296.50,1\r\n");
    QTest::newRow("RTIME_RDATE date only")
        << 16 << rtimePayload(0, 2016, 7, 5, 45296.5, 2) << QByteArray("$RTIME_RDATE,0,2016,7,5,,2\r\n");
    QTest::newRow("RTIME_RDATE none")
        << 16 << rtimePayload(0, 2016, 7, 5, 45296.5, 0) << QByteArray("$RTIME_RDATE,0,,,,,0\r\n");

    const QByteArray ecef = vectorPayload(1000, 1.504, -2.25, 3.0, 4);
    QTest::newRow("RPOS_ECEF") << 17 << ecef << QByteArray("$RPOS_ECEF,1000,1.50,-2.25,3.00,4\r\n");
    QTest::newRow("RPOS_ECEF no solution")
        << 17 << vectorPayload(1000, 1.504, -2.25, 3.0, 0) << QByteArray("$RPOS_ECEF,1000,,,,0\r\n");
    // Ten bytes hold the lead word and six of the eight bytes of x. The partial x and everything
    // after it, including the status, read as 0, so the line equals one with lead word 1000 and no
    // solution.
    QTest::newRow("RPOS_ECEF 10 bytes") << 17 << ecef.left(10) << QByteArray("$RPOS_ECEF,1000,,,,0\r\n");
    QTest::newRow("RPOS_ECEF 40 bytes")
        << 17 << ecef + QByteArray(11, '\x7F') << QByteArray("$RPOS_ECEF,1000,1.50,-2.25,3.00,4\r\n");
    QTest::newRow("RPOS_ECEF empty") << 17 << QByteArray() << QByteArray("$RPOS_ECEF,0,,,,0\r\n");
    // The largest 32-bit lead word must print as 4294967295; a signed reading would print -1.
    QTest::newRow("RVEL_ECEF")
        << 18 << vectorPayload(4294967295u, 0.1, 0.2, -0.3, 1)
        << QByteArray("$RVEL_ECEF,4294967295,0.10,0.20,-0.30,1\r\n");
    // Status 1 leaves the base station position blank although the same code admits the vector in
    // RVEL_ECEF above; BPOS_ECEF needs a better solution, such as status 2 in the next row.
    QTest::newRow("BPOS_ECEF single")
        << 22 << vectorPayload(5, 1, 2, 3, 1) << QByteArray("$BPOS_ECEF,5,,,,1\r\n");
    QTest::newRow("BPOS_ECEF differential")
        << 22 << vectorPayload(5, 1, 2, 3, 2) << QByteArray("$BPOS_ECEF,5,1.00,2.00,3.00,2\r\n");
    // The three deviation records end with a comma after the status, which the other vector
    // records do not have.
    QTest::newRow("POS_ACR_ENU")
        << 27 << vectorPayload(1, 0.01, 0.02, 0.03, 4) << QByteArray("$POS_ACR_ENU,1,0.01,0.02,0.03,4,\r\n");
    // 1.125 has an exact binary form, so it is a true tie at two decimals, and the expected 1.13
    // requires rounding away from zero. The same holds for 512.125, 153.4375 and 3.25 in later
    // rows. Formatting that sends ties to the even digit would give 1.12.
    QTest::newRow("POS_ACR_ECEF")
        << 30 << vectorPayload(2, 1.125, 0.5, 2, 5) << QByteArray("$POS_ACR_ECEF,2,1.13,0.50,2.00,5,\r\n");
    QTest::newRow("VEL_ACR_ECEF no solution")
        << 31 << vectorPayload(3, 1, 1, 1, 0) << QByteArray("$VEL_ACR_ECEF,3,,,,0,\r\n");

    // The line carries the absolute angles and no hemisphere letters, so south and west can be
    // told only from the record. The height keeps its sign, as the next row shows with -12.50.
    QTest::newRow("RPOS_LLA south west")
        << 19 << vectorPayload(9, -33.5, -70.25, 512.125, 1) << QByteArray("$RPOS_LLA,9,33.5000,70.2500,512.13,1\r\n");
    QTest::newRow("RPOS_LLA zero angles unsigned")
        << 19 << vectorPayload(9, 0.0, 0.0, -12.5, 4) << QByteArray("$RPOS_LLA,9,0.0000,0.0000,-12.50,4\r\n");
    QTest::newRow("RPOS_LLA no solution")
        << 19 << vectorPayload(9, 10, 20, 30, 0) << QByteArray("$RPOS_LLA,9,,,,0\r\n");

    QTest::newRow("RVEL_ENU")
        << 20 << enuPayload(7, 1.0, -2.0, 0.5, 2.236, 153.4375, 4)
        << QByteArray("$RVEL_ENU,7,1.00,-2.00,0.50,2.24,153.438,4\r\n");
    QTest::newRow("RVEL_ENU no solution")
        << 20 << enuPayload(7, 1.0, -2.0, 0.5, 2.236, 153.4375, 0) << QByteArray("$RVEL_ENU,7,,,,,,0\r\n");

    AtrFields atr;
    // The default status 4 prints everything. The masks appear as unsigned decimals, so bit 63
    // alone gives 9223372036854775808, and arf 3.25 is a tie that goes up to 3.3.
    QTest::newRow("RSOL_ATR fix")
        << 21 << atrPayload(atr)
        << QByteArray("$RSOL_ATR,1,1.50,0.75,2.00,5,3,0,9223372036854775808,18446744073709551615,17,3.3,12,9,4,200\r\n");
    // With status 1, arf and age are printed as 0.0 and 0, not as blanks, while the DOPs and masks
    // are kept.
    atr.status = 1;
    QTest::newRow("RSOL_ATR single")
        << 21 << atrPayload(atr)
        << QByteArray("$RSOL_ATR,1,1.50,0.75,2.00,5,3,0,9223372036854775808,18446744073709551615,17,0.0,0,9,1,200\r\n");
    // With status 6 the DOPs become blank and the masks print as 0. The satellite total 17 and the
    // auxiliary bytes stay, because they do not depend on the status.
    atr.status = 6;
    QTest::newRow("RSOL_ATR extrapolated")
        << 21 << atrPayload(atr) << QByteArray("$RSOL_ATR,1,,,,0,0,0,0,0,17,0.0,0,9,6,200\r\n");

    FullFields full;
    // Three values change on the way to the line: longitude -37.5 loses its sign, speed 10 m/s
    // becomes 36.00 km/h, and 45296.5 seconds becomes 45297.
    QTest::newRow("RSOL_FULL")
        << 24 << fullPayload(full)
        << QByteArray("$RSOL_FULL,2,4,1,3,7,55.75,37.50,150.00,36.00,270.125,-0.50,45297,0.80,2024,3,9\r\n");
    // This takes effect only in the "no velocity" row below. The two cut rows in between build
    // from a fresh FullFields, so they keep velSts 1.
    full.velSts = 0;
    QTest::newRow("RSOL_FULL cut after its statuses")
        << 24 << fullPayload(FullFields()).left(8) << QByteArray("$RSOL_FULL,2,4,1,3,7,,,,,,,,,,,\r\n");
    // The first 32 bytes end exactly after the altitude. The time and velocity statuses are held
    // and would admit their values, but those values are not in the payload, so they stay blank
    // and are not printed as zeros.
    QTest::newRow("RSOL_FULL cut after the altitude")
        << 24 << fullPayload(FullFields()).left(32)
        << QByteArray("$RSOL_FULL,2,4,1,3,7,55.75,37.50,150.00,,,,,,,,\r\n");
    QTest::newRow("RSOL_FULL no velocity")
        << 24 << fullPayload(full)
        << QByteArray("$RSOL_FULL,2,4,0,3,7,55.75,37.50,150.00,,,,45297,0.80,2024,3,9\r\n");
    full = FullFields();
    full.posSts = 6;
    full.timeSts = 1;
    // posSts 6 keeps the position but blanks hdop, and timeSts 1 blanks the date. The blanks
    // between 45297 and the line end are therefore hdop, year, month and day.
    QTest::newRow("RSOL_FULL extrapolated, time only")
        << 24 << fullPayload(full)
        << QByteArray("$RSOL_FULL,2,6,1,1,7,55.75,37.50,150.00,36.00,270.125,-0.50,45297,,,,\r\n");
    full = FullFields();
    full.posSts = 0;
    full.timeSts = 2;
    // posSts 0 removes latitude, longitude, altitude and also hdop, while the velocity stays
    // because it follows velSts alone. The time is blank because timeSts 2 admits only the date.
    QTest::newRow("RSOL_FULL no position, date only")
        << 24 << fullPayload(full)
        << QByteArray("$RSOL_FULL,2,0,1,2,7,,,,36.00,270.125,-0.50,,,2024,3,9\r\n");

    IFullFields ifull;
    // All scaled values print with three decimals. The time of 45296001 ms is one millisecond past
    // a full second and still prints as 45297, since it is rounded up.
    QTest::newRow("RSOL_iFULL")
        << 25 << ifullPayload(ifull)
        << QByteArray("$RSOL_iFULL,3,4,4,3,0,-1234.560,2.000,0.010,0.050,-0.050,0.000,45297,1.500,2024,12,31\r\n");
    ifull.posSts = 0;
    ifull.velSts = 0;
    ifull.timeSts = 0;
    QTest::newRow("RSOL_iFULL nothing")
        << 25 << ifullPayload(ifull) << QByteArray("$RSOL_iFULL,3,0,0,0,0,,,,,,,,,,,\r\n");

    // The line starts with $YPR although the row is named YPR_DEG. The time 45296.4 s is rounded
    // to 45296 s, which is 12:34:56 and prints as 123456.
    QTest::newRow("YPR_DEG")
        << 28 << yprPayload(4, 3, 45296.4) << QByteArray("$YPR,4,4,3,1,2,1.25,-3.50,359.99,123456\r\n");
    QTest::newRow("YPR_DEG single, date only")
        << 28 << yprPayload(1, 2, 45296.4) << QByteArray("$YPR,4,1,2,1,2,,,,\r\n");

    // aux2 57 prints as its whole tenth, 5. A space stands before the sixth coordinate and remains
    // when that field is empty, as the next row shows. 3600 s is 01:00:00 and prints as 10000,
    // without a leading zero.
    QTest::newRow("HVECT")
        << 29 << hvectPayload(4, 3, 57, 3600)
        << QByteArray("$HVECT,5,4,3,0,5,1.00,2.00,3.00,-1.50,0.25, 10.00,10000\r\n");
    QTest::newRow("HVECT single")
        << 29 << hvectPayload(1, 3, 57, 3600) << QByteArray("$HVECT,5,1,3,0,0,,,,,, ,10000\r\n");
}

// Every record renders its worked text line byte for byte.
void TestBinaryDecoders::textLine()
{
    QFETCH(int, id);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, expected);
    QCOMPARE(lineOf(id, payload), expected);
}

// Lists the width in bytes of every field in payload order. The test adds the widths to find where
// a cut falls, so they must sum to the size of the payload in the same row.
void TestBinaryDecoders::shortPayloadReadsMissingFieldsAsZero_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QVector<int>>("fieldSizes");

    // Shared by the seven records built with vectorPayload: lead word, three doubles and the
    // status byte.
    const QVector<int> vector{4, 8, 8, 8, 1};
    QTest::newRow("RTIME_RDATE") << 16 << rtimePayload(77, 2016, 7, 5, 45296.5, 3) << QVector<int>{4, 2, 1, 1, 8, 1};
    QTest::newRow("RPOS_ECEF") << 17 << vectorPayload(1000, 1.5, -2.25, 3.0, 4) << vector;
    QTest::newRow("RVEL_ECEF") << 18 << vectorPayload(1000, 1.5, -2.25, 3.0, 4) << vector;
    QTest::newRow("RPOS_LLA") << 19 << vectorPayload(1000, 1.5, -2.25, 3.0, 4) << vector;
    QTest::newRow("RVEL_ENU") << 20 << enuPayload(7, 1, 2, 3, 4, 5, 4) << QVector<int>{4, 8, 8, 8, 8, 8, 1};
    // RSOL_ATR has one byte, aux2, after its status. Cut at 70 of 71 bytes it therefore keeps all
    // its status-dependent values, and only aux2 reads as 0.
    QTest::newRow("RSOL_ATR") << 21 << atrPayload(AtrFields())
                              << QVector<int>{4, 4, 4, 4, 8, 8, 8, 8, 8, 4, 4, 4, 1, 1, 1};
    QTest::newRow("BPOS_ECEF") << 22 << vectorPayload(1000, 1.5, -2.25, 3.0, 4) << vector;
    QTest::newRow("POS_ACR_ENU") << 27 << vectorPayload(1000, 1.5, -2.25, 3.0, 4) << vector;
    QTest::newRow("POS_ACR_ECEF") << 30 << vectorPayload(1000, 1.5, -2.25, 3.0, 4) << vector;
    QTest::newRow("VEL_ACR_ECEF") << 31 << vectorPayload(1000, 1.5, -2.25, 3.0, 4) << vector;
}

// Records whose status comes last: a payload cut anywhere decodes as if the
// field it cuts, and every later field, were 0 (so no value is valid); bytes
// beyond the record are ignored. Records with their statuses first are
// cutRecordKeepsOnlyHeldFields' concern.
void TestBinaryDecoders::shortPayloadReadsMissingFieldsAsZero()
{
    QFETCH(int, id);
    QFETCH(QByteArray, payload);
    QFETCH(QVector<int>, fieldSizes);

    int recordSize = 0;
    for (int size : fieldSizes)
        recordSize += size;
    // Guards the table itself: if a width were wrong, the loop below would zero from the wrong
    // offset and compare against a wrong expectation.
    QCOMPARE(payload.size(), recordSize);

    for (int cut = 0; cut <= recordSize; ++cut) {
        // Finds the start of the first field that does not fit within the cut. For RPOS_ECEF cut
        // at 10, the lead word ends at 4 and fits, while x would end at 12, so fieldStart stays 4.
        // At the full size all fields fit and nothing is zeroed.
        int fieldStart = 0;
        for (int size : fieldSizes) {
            if (fieldStart + size > cut)
                break;
            fieldStart += size;
        }
        // Assigning through the copy detaches it from payload, so the original bytes stay intact
        // for the next cut.
        QByteArray zeroed = payload;
        for (int i = fieldStart; i < zeroed.size(); ++i)
            zeroed[i] = 0;
        const QByteArray actual = lineOf(id, payload.left(cut));
        if (actual != lineOf(id, zeroed))
            QFAIL(qPrintable(QStringLiteral("cut at %1: %2 expected %3")
                                 .arg(cut)
                                 .arg(QString::fromLatin1(actual), QString::fromLatin1(lineOf(id, zeroed)))));
    }
    QCOMPARE(lineOf(id, payload + QByteArray(40, '\xA5')), lineOf(id, payload));
}

using Reach = QMap<QString, int>; // field name -> payload bytes it needs (its own and its status's)

// Gives for each field the smallest payload length at which it becomes valid: the larger of its
// own end and the end of the status that admits it. In RTIME_RDATE the date ends at byte 8, but
// its status ends at 17, so the date needs 17.
void TestBinaryDecoders::cutRecordKeepsOnlyHeldFields_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("payload"); // every status admits every value
    QTest::addColumn<Reach>("reach");

    const QByteArray vector = vectorPayload(1000, 1.5, -2.25, 3.0, 4);
    const Reach vectorReach{{"vector", 29}, {"status", 29}};
    QTest::newRow("RTIME_RDATE") << 16 << rtimePayload(77, 2016, 7, 5, 45296.5, 3)
                                 << Reach{{"date", 17}, {"time", 17}, {"status", 17}};
    for (int id : {17, 18, 22, 27, 30, 31})
        QTest::newRow(qPrintable(QStringLiteral("vector record %1").arg(id))) << id << vector << vectorReach;
    QTest::newRow("RPOS_LLA") << 19 << vector
                              << Reach{{"latitude", 29}, {"latHemisphere", 29}, {"longitude", 29},
                                       {"lonHemisphere", 29}, {"height", 29}, {"status", 29}};
    QTest::newRow("RVEL_ENU") << 20 << enuPayload(7, 1, 2, 3, 4, 5, 4)
                              << Reach{{"velocity", 45}, {"horizontalSpeed", 45}, {"courseOverGround", 45},
                                       {"status", 45}};
    // Most values wait for the status byte, which ends at 70. totalSatellites needs no status and
    // is valid as soon as its own four bytes end at 60; aux1 and aux2 likewise need only their own
    // bytes, up to 69 and 71.
    QTest::newRow("RSOL_ATR") << 21 << atrPayload(AtrFields())
                              << Reach{{"vdop", 70}, {"hdop", 70}, {"pdop", 70}, {"gpsMask", 70},
                                       {"glonassMask", 70}, {"beidouMask", 70}, {"galileoMask", 70},
                                       {"irnssMask", 70}, {"totalSatellites", 60}, {"arf", 70},
                                       {"age", 70}, {"aux1", 69}, {"status", 70}, {"aux2", 71}};
    FullFields full;
    full.velSts = 4;
    // The statuses end by byte 7, ahead of all values, so each value needs only its own bytes:
    // latitude ends at 16, hdop at 68, and the date at 72 with its day byte. The hemisphere
    // letters are derived from the angles and share their reach.
    QTest::newRow("RSOL_FULL") << 24 << fullPayload(full)
                               << Reach{{"posSts", 5}, {"velSts", 6}, {"timeSts", 7}, {"latitude", 16},
                                        {"latHemisphere", 16}, {"longitude", 24}, {"lonHemisphere", 24},
                                        {"altitude", 32}, {"speed", 40}, {"course", 48}, {"climb", 56},
                                        {"time", 64}, {"hdop", 68}, {"date", 72}};
    QTest::newRow("RSOL_iFULL") << 25 << ifullPayload(IFullFields())
                                << Reach{{"posSts", 5}, {"velSts", 6}, {"timeSts", 7}, {"position", 20},
                                         {"velocity", 32}, {"time", 36}, {"hdop", 38}, {"date", 42}};
    QTest::newRow("YPR_DEG") << 28 << yprPayload(4, 3, 45296.4)
                             << Reach{{"posSts", 5}, {"timeSts", 6}, {"roll", 16}, {"pitch", 24},
                                      {"yaw", 32}, {"timeOfDay", 40}};
    // aux2 is a single byte at offset 7 and so needs 8 bytes; its status posSts, at offset 4, is
    // held before it. The two antenna vectors take 24 bytes each, and the time ends the record at
    // 64.
    QTest::newRow("HVECT") << 29 << hvectPayload(4, 3, 57, 3600)
                           << Reach{{"posSts", 5}, {"timeSts", 6}, {"aux2", 8}, {"slaveAntenna", 32},
                                    {"masterAntenna", 56}, {"timeOfDay", 64}};
}

// A record cut short keeps the fields its payload holds, and the fields it
// does not reach (or whose status it does not reach) are not valid: never
// zeros passed off as received values.
void TestBinaryDecoders::cutRecordKeepsOnlyHeldFields()
{
    QFETCH(int, id);
    QFETCH(QByteArray, payload);
    QFETCH(Reach, reach);

    // Requires both maps to name the same fields. Without this check a misspelled or forgotten
    // field would read as false from valid.value below and look merely invalid. QMap returns its
    // keys sorted, so the order in the initializer lists does not matter.
    QCOMPARE(validityOf(id, payload).keys(), reach.keys());
    for (int cut = 0; cut <= payload.size(); ++cut) {
        const Validity valid = validityOf(id, payload.left(cut));
        // At every cut the flag must equal "cut reaches the field", so a field that becomes valid
        // one byte too early fails just like one that becomes valid too late. For the latitude of
        // RSOL_FULL, cut 15 must give false and cut 16 true.
        for (auto field = reach.cbegin(); field != reach.cend(); ++field) {
            const bool expected = cut >= field.value();
            if (valid.value(field.key()) != expected)
                QFAIL(qPrintable(QStringLiteral("cut at %1: %2 %3").arg(cut).arg(field.key(),
                                 expected ? "not valid" : "valid")));
        }
    }
}

// Code 0 admits neither value, 1 the time, 2 the date, and the codes tested from 3 upward admit
// both. Code 255 also shows that the byte is read as unsigned.
void TestBinaryDecoders::timeAndDateFollowTimeStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("dateValid");
    QTest::addColumn<bool>("timeValid");
    QTest::newRow("none") << 0 << false << false;
    QTest::newRow("time only") << 1 << false << true;
    QTest::newRow("date only") << 2 << true << false;
    QTest::newRow("both") << 3 << true << true;
    QTest::newRow("both, higher code") << 7 << true << true;
    QTest::newRow("both, top code") << 255 << true << true;
}

// Checks the flags together with the stored values: a part that the status does not admit must be
// reset to 0 as well as marked invalid, so the received 2016 must not remain in the record.
void TestBinaryDecoders::timeAndDateFollowTimeStatus()
{
    QFETCH(int, status);
    QFETCH(bool, dateValid);
    QFETCH(bool, timeValid);

    const RTIME_RDATE r = RTIME_RDATEDecoder(rtimePayload(77, 2016, 7, 5, 45296.5, quint8(status))).getRecord();
    QCOMPARE(r.leadWord, 77u);
    // The status stays valid whatever its code, including 0; it reports on the other fields and is
    // not governed by itself.
    QVERIFY(r.status.valid);
    QCOMPARE(r.status.value, status);
    QCOMPARE(r.date.valid, dateValid);
    QCOMPARE(r.date.day, dateValid ? 5 : 0);
    QCOMPARE(r.date.month, dateValid ? 7 : 0);
    QCOMPARE(r.date.year, dateValid ? 2016 : 0);
    QCOMPARE(r.time.valid, timeValid);
    // The raw seconds keep their fraction, while the split time is rounded: 45296.5 s is 12 h
    // (43200) plus 34 min (2040) plus 56.5 s, and the seconds part is stored as 57.
    QCOMPARE(r.time.value, timeValid ? 45296.5 : 0.0);
    QCOMPARE(r.time.hours, timeValid ? 12 : 0);
    QCOMPARE(r.time.minutes, timeValid ? 34 : 0);
    QCOMPARE(r.time.seconds, timeValid ? 57.0 : 0.0);

    // The same rule holds in the full solution record.
    FullFields full;
    full.timeSts = quint8(status);
    const RSOL_FULL f = RSOL_FULLDecoder(fullPayload(full)).getRecord();
    QCOMPARE(f.date.valid, dateValid);
    QCOMPARE(f.time.valid, timeValid);
}

// Crosses six records with eight status codes. Code 0 rejects the vector everywhere, and
// BPOS_ECEF, id 22, also rejects 1 and 6. Codes without a special rule, such as 200, count as a
// solution. The order of names must follow ids, since both are read by the same index.
void TestBinaryDecoders::vectorValidity_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("valid");

    const int ids[] = {17, 18, 22, 27, 30, 31};
    const char* names[] = {"RPOS_ECEF", "RVEL_ECEF", "BPOS_ECEF", "POS_ACR_ENU", "POS_ACR_ECEF", "VEL_ACR_ECEF"};
    for (int i = 0; i < 6; ++i) {
        for (int status : {0, 1, 2, 3, 4, 5, 6, 200}) {
            const bool baseStation = ids[i] == 22;
            const bool valid = status != 0 && !(baseStation && (status == 1 || status == 6));
            QTest::addRow("%s status %d", names[i], status) << ids[i] << status << valid;
        }
    }
}

void TestBinaryDecoders::vectorValidity()
{
    QFETCH(int, id);
    QFETCH(int, status);
    QFETCH(bool, valid);

    // The coordinates differ in size and sign, so a swapped axis shows up.
    const auto [vector, recordStatus] = vectorRecord(id, vectorPayload(1, 6378137.5, -0.25, 1e-3, quint8(status)));
    QVERIFY(recordStatus.valid);
    QCOMPARE(recordStatus.value, status);
    QCOMPARE(vector.valid, valid);
    // QCOMPARE on doubles allows only a relative difference, which leaves no margin around zero. A
    // rejected vector must therefore hold exactly 0.0, and a leftover such as 1e-3 fails.
    QCOMPARE(vector.x, valid ? 6378137.5 : 0.0);
    QCOMPARE(vector.y, valid ? -0.25 : 0.0);
    QCOMPARE(vector.z, valid ? 1e-3 : 0.0);
}

// The letter depends on whether the angle is greater than zero. Exactly 0.0 gives S and W, while
// 1e-9 already gives N. The stored angle is the absolute value, so -180.0 is kept as 180.0 with W.
void TestBinaryDecoders::geographicAnglesTakeHemisphereLetters_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("storedLatitude");
    QTest::addColumn<char>("latLetter");
    QTest::addColumn<double>("storedLongitude");
    QTest::addColumn<char>("lonLetter");
    QTest::newRow("south west") << -33.5 << -70.25 << 33.5 << 'S' << 70.25 << 'W';
    QTest::newRow("north east") << 33.5 << 70.25 << 33.5 << 'N' << 70.25 << 'E';
    QTest::newRow("zero is south and west") << 0.0 << 0.0 << 0.0 << 'S' << 0.0 << 'W';
    QTest::newRow("mixed") << 1e-9 << -180.0 << 1e-9 << 'N' << 180.0 << 'W';
}

// RPOS_LLA and RSOL_FULL keep latitude and longitude as absolute values with letters.
void TestBinaryDecoders::geographicAnglesTakeHemisphereLetters()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, storedLatitude);
    QFETCH(char, latLetter);
    QFETCH(double, storedLongitude);
    QFETCH(char, lonLetter);

    // Both decoders get the same angles but through different layouts: RPOS_LLA with its status
    // last and RSOL_FULL with its status ahead. Comparing both with one row keeps their hemisphere
    // rules in step.
    const RPOS_LLA lla = RPOS_LLADecoder(vectorPayload(9, latitude, longitude, 100.5, 2)).getRecord();
    FullFields fields;
    fields.latitude = latitude;
    fields.longitude = longitude;
    const RSOL_FULL full = RSOL_FULLDecoder(fullPayload(fields)).getRecord();

    QCOMPARE(lla.latitude.value, storedLatitude);
    QCOMPARE(full.latitude.value, storedLatitude);
    QCOMPARE(lla.longitude.value, storedLongitude);
    QCOMPARE(full.longitude.value, storedLongitude);
    QCOMPARE(char(lla.latHemisphere.value), latLetter);
    QCOMPARE(char(full.latHemisphere.value), latLetter);
    QCOMPARE(char(lla.lonHemisphere.value), lonLetter);
    QCOMPARE(char(full.lonHemisphere.value), lonLetter);
    QVERIFY(lla.latitude.valid && lla.longitude.valid && lla.height.valid);
    QVERIFY(lla.latHemisphere.valid && lla.lonHemisphere.valid);
    QCOMPARE(lla.height.value, 100.5);

    // Without a solution the angles are reset to 0.0 and the letters to 0, not to the S and W that
    // a real zero angle gives, so the two cases stay distinct.
    const RPOS_LLA none = RPOS_LLADecoder(vectorPayload(9, latitude, longitude, 100.5, 0)).getRecord();
    QVERIFY(!none.latitude.valid && !none.longitude.valid && !none.height.valid);
    QVERIFY(!none.latHemisphere.valid && !none.lonHemisphere.valid);
    QCOMPARE(none.latitude.value, 0.0);
    QCOMPARE(int(none.latHemisphere.value), 0);
    QVERIFY(none.status.valid);
}

// One status governs the vector, the speed and the course together. The lead word does not depend
// on it and is still 7 when the status is 0.
void TestBinaryDecoders::enuVelocityFollowsStatus()
{
    const RVEL_ENU moving = RVEL_ENUDecoder(enuPayload(7, 1, -2, 0.5, 2.236, 153.4375, 5)).getRecord();
    QVERIFY(moving.velocity.valid);
    QCOMPARE(moving.velocity.y, -2.0);
    QVERIFY(moving.horizontalSpeed.valid);
    QCOMPARE(moving.horizontalSpeed.value, 2.236);
    QVERIFY(moving.courseOverGround.valid);
    QCOMPARE(moving.courseOverGround.value, 153.4375);

    const RVEL_ENU none = RVEL_ENUDecoder(enuPayload(7, 1, -2, 0.5, 2.236, 153.4375, 0)).getRecord();
    QVERIFY(!none.velocity.valid && !none.horizontalSpeed.valid && !none.courseOverGround.valid);
    QCOMPARE(none.horizontalSpeed.value, 0.0);
    QCOMPARE(none.leadWord, 7u);
}

// Separates two groups that follow the same status. The DOPs and masks are admitted for codes 1 to
// 5, arf and age only for 2 to 5. Code 6 rejects both groups although it is higher than the
// accepted codes.
void TestBinaryDecoders::solutionAttributesValidity_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("dopsValid");
    QTest::addColumn<bool>("ratioValid");
    QTest::newRow("none") << 0 << false << false;
    QTest::newRow("single") << 1 << true << false;
    QTest::newRow("code differential") << 2 << true << true;
    QTest::newRow("code 3") << 3 << true << true;
    QTest::newRow("fix") << 4 << true << true;
    QTest::newRow("float") << 5 << true << true;
    QTest::newRow("extrapolated") << 6 << false << false;
}

void TestBinaryDecoders::solutionAttributesValidity()
{
    QFETCH(int, status);
    QFETCH(bool, dopsValid);
    QFETCH(bool, ratioValid);

    AtrFields fields;
    fields.status = quint8(status);
    const RSOL_ATR r = RSOL_ATRDecoder(atrPayload(fields)).getRecord();
    QCOMPARE(r.vdop.valid, dopsValid);
    QCOMPARE(r.hdop.valid, dopsValid);
    QCOMPARE(r.pdop.valid, dopsValid);
    QCOMPARE(r.vdop.value, dopsValid ? 1.5 : 0.0);
    QCOMPARE(r.hdop.value, dopsValid ? 0.75 : 0.0);
    QCOMPARE(r.pdop.value, dopsValid ? 2.0 : 0.0);
    // Collecting the masks in payload order lets the loop match them with fields.masks by index,
    // so two systems swapped in the decoder would be caught: all five default masks differ.
    const NavDataValue<quint64> masks[] = {r.gpsMask, r.glonassMask, r.beidouMask, r.galileoMask, r.irnssMask};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(masks[i].valid, dopsValid);
        QCOMPARE(masks[i].value, dopsValid ? fields.masks[i] : quint64(0));
    }
    QCOMPARE(r.arf.valid, ratioValid);
    QCOMPARE(r.arf.value, ratioValid ? 3.25f : 0.0f);
    QCOMPARE(r.age.valid, ratioValid);
    QCOMPARE(r.age.value, ratioValid ? 12 : 0);
    // The total and the two auxiliary values are checked without regard to the row, because they
    // must survive every status, including 0 and 6.
    QVERIFY(r.totalSatellites.valid);
    QCOMPARE(r.totalSatellites.value, 17);
    QVERIFY(r.aux1.valid && r.status.valid && r.aux2.valid);
    QCOMPARE(r.aux1.value, 9);
    QCOMPARE(r.status.value, status);
    QCOMPARE(r.aux2.value, 200);
}

// Shows which status governs what. Position and hdop follow posSts, but code 6 keeps the position
// and drops hdop. Velocity follows velSts alone, so it stays valid in the row with no position.
void TestBinaryDecoders::fullSolutionValidity_data()
{
    QTest::addColumn<int>("posSts");
    QTest::addColumn<int>("velSts");
    QTest::addColumn<bool>("positionValid");
    QTest::addColumn<bool>("hdopValid");
    QTest::addColumn<bool>("velocityValid");
    QTest::newRow("fix") << 4 << 4 << true << true << true;
    QTest::newRow("single") << 1 << 1 << true << true << true;
    QTest::newRow("extrapolated") << 6 << 6 << true << false << true;
    QTest::newRow("no position") << 0 << 1 << false << false << true;
    QTest::newRow("no velocity") << 5 << 0 << true << true << false;
}

// RSOL_FULL by degrees and RSOL_iFULL by integers follow the same status rules.
void TestBinaryDecoders::fullSolutionValidity()
{
    QFETCH(int, posSts);
    QFETCH(int, velSts);
    QFETCH(bool, positionValid);
    QFETCH(bool, hdopValid);
    QFETCH(bool, velocityValid);

    FullFields fields;
    fields.posSts = quint8(posSts);
    fields.velSts = quint8(velSts);
    const RSOL_FULL full = RSOL_FULLDecoder(fullPayload(fields)).getRecord();
    QCOMPARE(full.posSts.value, posSts);
    QCOMPARE(full.velSts.value, velSts);
    QVERIFY(full.posSts.valid && full.velSts.valid && full.timeSts.valid);
    QCOMPARE(full.aux1, quint8(7));
    QCOMPARE(full.latitude.valid, positionValid);
    QCOMPARE(full.longitude.valid, positionValid);
    QCOMPARE(full.altitude.valid, positionValid);
    QCOMPARE(full.latHemisphere.valid, positionValid);
    QCOMPARE(full.lonHemisphere.valid, positionValid);
    QCOMPARE(full.altitude.value, positionValid ? 150.0 : 0.0);
    QCOMPARE(full.hdop.valid, hdopValid);
    // The expectation is widened from 0.8f because hdop travels as a float. That float differs
    // from the double 0.8 by about 1e-8, which is more than QCOMPARE tolerates for doubles.
    QCOMPARE(full.hdop.value, hdopValid ? double(0.8f) : 0.0);
    QCOMPARE(full.speed.valid, velocityValid);
    QCOMPARE(full.course.valid, velocityValid);
    QCOMPARE(full.climb.valid, velocityValid);
    QCOMPARE(full.course.value, velocityValid ? 270.125 : 0.0);
    QCOMPARE(full.climb.value, velocityValid ? -0.5 : 0.0);

    // The same status pair now goes through the integer layout. Position -123456 must come out as
    // -1234.56 and velocity -5 as -0.05, or as 0.0 where the status rejects them.
    IFullFields ifields;
    ifields.posSts = quint8(posSts);
    ifields.velSts = quint8(velSts);
    const RSOL_iFULL ifull = RSOL_iFULLDecoder(ifullPayload(ifields)).getRecord();
    QCOMPARE(ifull.position.valid, positionValid);
    QCOMPARE(ifull.hdop.valid, hdopValid);
    QCOMPARE(ifull.velocity.valid, velocityValid);
    QCOMPARE(ifull.position.x, positionValid ? -1234.56 : 0.0);
    QCOMPARE(ifull.velocity.y, velocityValid ? -0.05 : 0.0);
}

// The payload holds metres per second and the record km/h, a factor of 3.6: 10.0 gives 36.0 and
// 0.5 gives 1.8. The second value shows that the result is not rounded to a whole number.
void TestBinaryDecoders::fullSolutionConvertsSpeedToKmh()
{
    FullFields fields;
    fields.speed = 10.0;
    const RSOL_FULL r = RSOL_FULLDecoder(fullPayload(fields)).getRecord();
    QCOMPARE(r.speed.value, 36.0);
    fields.speed = 0.5;
    QCOMPARE(RSOL_FULLDecoder(fullPayload(fields)).getRecord().speed.value, 1.8);
}

// Milliseconds become whole seconds by rounding toward positive infinity. So 1 ms gives 1 s, and
// -1500 ms gives -1 s, since -1 is the next whole second above -1.5. An exact 45296000 stays
// 45296.
void TestBinaryDecoders::integerSolutionUnits_data()
{
    QTest::addColumn<qint32>("milliseconds");
    QTest::addColumn<double>("seconds");
    QTest::newRow("rounds up") << 45296001 << 45297.0;
    QTest::newRow("whole second") << 45296000 << 45296.0;
    QTest::newRow("below one second") << 1 << 1.0;
    QTest::newRow("zero") << 0 << 0.0;
    QTest::newRow("negative") << -1500 << -1.0;
}

void TestBinaryDecoders::integerSolutionUnits()
{
    QFETCH(qint32, milliseconds);
    QFETCH(double, seconds);

    IFullFields fields;
    fields.milliseconds = milliseconds;
    const RSOL_iFULL r = RSOL_iFULLDecoder(ifullPayload(fields)).getRecord();
    QVERIFY(r.time.valid);
    QCOMPARE(r.time.value, seconds);
    // The scaled fields do not depend on the row, so every time value also checks that the time
    // conversion leaves its neighbours alone. Position and velocity are divided by 100 and hdop by
    // 10.
    QCOMPARE(r.position.x, -1234.56);
    QCOMPARE(r.position.y, 2.0);
    QCOMPARE(r.position.z, 0.01);
    QCOMPARE(r.velocity.x, 0.05);
    QCOMPARE(r.hdop.value, 1.5);
    QVERIFY(r.date.valid);
    QCOMPARE(r.date.day, 31);
    QCOMPARE(r.date.month, 12);
    QCOMPARE(r.date.year, 2024);

    // timeSts 2 admits only the date, so the time must turn invalid even though its bytes are
    // still in the payload.
    fields.timeSts = 2;
    const RSOL_iFULL dateOnly = RSOL_iFULLDecoder(ifullPayload(fields)).getRecord();
    QVERIFY(!dateOnly.time.valid);
    QVERIFY(dateOnly.date.valid);
}

// The expected number is hours × 10000 + minutes × 100 + seconds after rounding to the nearest
// second. 59.5 s becomes 60 s, which is 00:01:00 and so 100. 86399.6 s becomes 86400 s and gives
// 240000, without wrapping to 0. Values that cannot be a time of day give NaN.
void TestBinaryDecoders::attitudeTimeOfDay_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("hhmmss");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("worked value") << 45296.4 << 123456.0;
    QTest::newRow("rounds to the next second") << 59.5 << 100.0;
    QTest::newRow("end of day") << 86399.6 << 240000.0;
    QTest::newRow("midnight") << 0.0 << 0.0;
    QTest::newRow("not a number") << nan << nan;
    QTest::newRow("far out of range") << 1e300 << nan;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << nan;
}

// YPR_DEG and HVECT carry their time as hhmmss; garbled times must not overflow.
void TestBinaryDecoders::attitudeTimeOfDay()
{
    QFETCH(double, seconds);
    QFETCH(double, hhmmss);

    const YPR_DEG ypr = YPR_DEGDecoder(yprPayload(4, 3, seconds)).getRecord();
    // HVECT is given time status 1 and YPR_DEG status 3. Both codes admit the time, so one loop
    // can check the two results against the same expectation.
    const HVECT hvect = HVECTDecoder(hvectPayload(4, 1, 57, seconds)).getRecord();
    for (const NavDataValue<double>& time : {ypr.timeOfDay, hvect.timeOfDay}) {
        // The flag comes from the time status and not from the number, so a garbled time is still
        // marked valid and carries NaN. Code that uses timeOfDay has to check for NaN as well as
        // the flag.
        QVERIFY(time.valid);
        // NaN never equals itself under the language's comparison, so rows that expect it are
        // checked with isnan.
        if (std::isnan(hhmmss))
            QVERIFY(std::isnan(time.value));
        else
            QCOMPARE(time.value, hhmmss);
    }
    const YPR_DEG dateOnly = YPR_DEGDecoder(yprPayload(4, 2, seconds)).getRecord();
    QVERIFY(!dateOnly.timeOfDay.valid);
    QCOMPARE(dateOnly.timeOfDay.value, 0.0);
}

// Attitude needs more than a single solution: code 1 is rejected here although it admits the
// position in RSOL_FULL. Code 6 is rejected too, and 2, 4 and 5 are accepted.
void TestBinaryDecoders::attitudeAnglesFollowStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("valid");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("single") << 1 << false;
    QTest::newRow("code differential") << 2 << true;
    QTest::newRow("fix") << 4 << true;
    QTest::newRow("float") << 5 << true;
    QTest::newRow("extrapolated") << 6 << false;
}

// Runs the same codes through YPR_DEG and HVECT, which must agree. The auxiliary bytes of YPR_DEG
// are plain numbers and keep their values 1 and 2 for each status, whereas the aux2 of HVECT is
// valid only together with the antenna vectors.
void TestBinaryDecoders::attitudeAnglesFollowStatus()
{
    QFETCH(int, status);
    QFETCH(bool, valid);

    const YPR_DEG ypr = YPR_DEGDecoder(yprPayload(quint8(status), 3, 10.0)).getRecord();
    QCOMPARE(ypr.posSts.value, status);
    QCOMPARE(ypr.aux1, quint8(1));
    QCOMPARE(ypr.aux2, quint8(2));
    QCOMPARE(ypr.roll.valid, valid);
    QCOMPARE(ypr.pitch.valid, valid);
    QCOMPARE(ypr.yaw.valid, valid);
    QCOMPARE(ypr.roll.value, valid ? 1.25 : 0.0);
    QCOMPARE(ypr.pitch.value, valid ? -3.5 : 0.0);
    QCOMPARE(ypr.yaw.value, valid ? 359.99 : 0.0);

    const HVECT hvect = HVECTDecoder(hvectPayload(quint8(status), 3, 57, 10.0)).getRecord();
    QCOMPARE(hvect.slaveAntenna.valid, valid);
    QCOMPARE(hvect.masterAntenna.valid, valid);
    QCOMPARE(hvect.aux2.valid, valid);
    QCOMPARE(hvect.masterAntenna.x, valid ? -1.5 : 0.0);
    QCOMPARE(hvect.slaveAntenna.z, valid ? 3.0 : 0.0);
}

// The byte is divided by ten as an integer and the remainder dropped: 57 gives 5, 255 gives 25,
// and 9 gives 0. The value is stored as a double, but it never has a fraction.
void TestBinaryDecoders::headingVectorKeepsTenthOfAux()
{
    const HVECT r = HVECTDecoder(hvectPayload(4, 3, 57, 0)).getRecord();
    QCOMPARE(r.aux2.value, 5.0);
    QCOMPARE(HVECTDecoder(hvectPayload(4, 3, 255, 0)).getRecord().aux2.value, 25.0);
    QCOMPARE(HVECTDecoder(hvectPayload(4, 3, 9, 0)).getRecord().aux2.value, 0.0);
    QVERIFY(HVECTDecoder(hvectPayload(4, 3, 9, 0)).textLine().startsWith("$HVECT,5,4,3,0,0,1.00"));
}

// Each expected entry is one complete message. A message has four satellite slots, unused ones
// keep their commas, and the number in view has at least two digits. A slot takes six fields for
// id 23 and eight for id 26.
void TestBinaryDecoders::satelliteLines_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QList<QByteArray>>("expected");

    // The second satellite has azimuth and elevation both 0, which counts as unknown position, so
    // both are blank. Signal values of 0 are blank as well, but the used flag 0 is real data and
    // is printed.
    QTest::newRow("worked GPS pair")
        << 23 << gsvEntry(0, 5, 120, 45, 42, 0, 1) + gsvEntry(0, 12, 0, 0, 0, 0, 0)
        << QList<QByteArray>{"$GPGSV_FULL,1,1,02,5,120,45,42,,1,12,,,,,0,,,,,,,,,,,,\r\n"};
    // Azimuth 0 is a real direction, north, when the elevation is not 0, so it is printed as 0
    // here.
    QTest::newRow("azimuth 0 with elevation kept")
        << 23 << gsvEntry(3, 7, 0, 10, 33, 31, 1)
        << QList<QByteArray>{"$GAGSV_FULL,1,1,01,7,0,10,33,31,1,,,,,,,,,,,,,,,,,,\r\n"};
    // 65535 fills unknown slots in other fields, but a received azimuth of that value must still
    // be printed. This works because an unknown azimuth is stored as -1, which no 16-bit input can
    // produce.
    QTest::newRow("received 65535 azimuth is written")
        << 23 << gsvEntry(5, 120, 65535, 40, 0, 45, 0)
        << QList<QByteArray>{"$GSGSV_FULL,1,1,01,120,65535,40,,45,0,,,,,,,,,,,,,,,,,,\r\n"};
    QTest::newRow("five GPS entries")
        << 23 << gpsEntries(5)
        << QList<QByteArray>{"$GPGSV_FULL,2,1,05,1,10,5,40,30,1,2,20,6,40,30,1,3,30,7,40,30,1,4,40,8,40,30,1\r\n",
                             "$GPGSV_FULL,2,2,05,5,50,9,40,30,1,,,,,,,,,,,,,,,,,,\r\n"};
    QTest::newRow("twelve in view")
        << 23 << gpsEntries(12)
        << QList<QByteArray>{
               "$GPGSV_FULL,3,1,12,1,10,5,40,30,1,2,20,6,40,30,1,3,30,7,40,30,1,4,40,8,40,30,1\r\n",
               "$GPGSV_FULL,3,2,12,5,50,9,40,30,1,6,60,10,40,30,1,7,70,11,40,30,1,8,80,12,40,30,1\r\n",
               "$GPGSV_FULL,3,3,12,9,90,13,40,30,1,10,100,14,40,30,1,11,110,15,40,30,1,12,120,16,40,30,1\r\n"};
    // Entries arrive as systems 1, 4, 0 and the messages come out as 0, 1, 4: the order is that of
    // the system index, not of arrival.
    QTest::newRow("systems in index order")
        << 23 << gsvEntry(1, 3, 90, 20, 35, 0, 1) + gsvEntry(4, 9, 180, 60, 44, 41, 1) + gsvEntry(0, 2, 45, 30, 39, 37, 0)
        << QList<QByteArray>{"$GPGSV_FULL,1,1,01,2,45,30,39,37,0,,,,,,,,,,,,,,,,,,\r\n",
                             "$GLGSV_FULL,1,1,01,3,90,20,35,,1,,,,,,,,,,,,,,,,,,\r\n",
                             "$GIGSV_FULL,1,1,01,9,180,60,44,41,1,,,,,,,,,,,,,,,,,,\r\n"};
    // Talker prefixes exist for indexes 0 to 5. An entry with index 6 is dropped without
    // disturbing the entry after it.
    QTest::newRow("system index 6 dropped")
        << 23 << gsvEntry(6, 3, 90, 20, 35, 0, 1) + gsvEntry(2, 11, 5, 6, 7, 8, 1)
        << QList<QByteArray>{"$GBGSV_FULL,1,1,01,11,5,6,7,8,1,,,,,,,,,,,,,,,,,,\r\n"};
    QTest::newRow("only unknown systems") << 23 << gsvEntry(9, 3, 90, 20, 35, 0, 1) << QList<QByteArray>{};
    QTest::newRow("empty payload") << 23 << QByteArray() << QList<QByteArray>{};
    QTest::newRow("shorter than one entry") << 23 << gsvEntry(0, 5, 120, 45, 42, 0, 1).left(7) << QList<QByteArray>{};
    // The four bytes left after two whole entries are too few for a third. The explicit length
    // passes exactly those bytes to the QByteArray.
    QTest::newRow("trailing bytes ignored")
        << 23 << gsvEntry(0, 5, 120, 45, 42, 0, 1) + gsvEntry(0, 6, 121, 46, 43, 0, 1) + QByteArray("\x01\x02\x03\x04", 4)
        << QList<QByteArray>{"$GPGSV_FULL,1,1,02,5,120,45,42,,1,6,121,46,43,,1,,,,,,,,,,,,\r\n"};

    QTest::newRow("signal codes")
        << 26 << gsv2Entry(1, 7, 3, 9, 300, 12, 40, 38, 1)
        << QList<QByteArray>{"$GLGSV2_FULL,1,1,01,7,3,9,300,12,40,38,1,,,,,,,,,,,,,,,,,,,,,,,,\r\n"};
    // Signal codes 0 and 255 are printed as received, unlike a signal value of 0, which turns
    // blank. The second entry has system index 7 and is dropped.
    QTest::newRow("signal codes, unknown position")
        << 26 << gsv2Entry(2, 19, 0, 255, 0, 0, 0, 28, 0) + gsv2Entry(7, 1, 1, 1, 1, 1, 1, 1, 1)
        << QList<QByteArray>{"$GBGSV2_FULL,1,1,01,19,0,255,,,,28,0,,,,,,,,,,,,,,,,,,,,,,,,\r\n"};
    // Nine zero bytes are one short of an entry. Counted as an entry they would have system index
    // 0 and raise the GPS number in view to 02.
    QTest::newRow("signal codes, trailing bytes")
        << 26 << gsv2Entry(0, 1, 1, 2, 3, 4, 5, 6, 1) + QByteArray(9, '\x00')
        << QList<QByteArray>{"$GPGSV2_FULL,1,1,01,1,1,2,3,4,5,6,1,,,,,,,,,,,,,,,,,,,,,,,,\r\n"};
}

// Decodes the payload with the set class for the id and checks its three outputs against each
// other: byte lines, strings and records must agree in number, and each string must equal its
// line.
void TestBinaryDecoders::satelliteLines()
{
    QFETCH(int, id);
    QFETCH(QByteArray, payload);
    QFETCH(QList<QByteArray>, expected);

    QVector<QByteArray> lines;
    QStringList texts;
    int records = 0;
    if (id == 23) {
        const GSV_FULL_SET set(payload);
        lines = set.textLines();
        texts = set.toString();
        records = set.getRecord().size();
    } else {
        const GSV2_FULL_SET set(payload);
        lines = set.textLines();
        texts = set.toString();
        records = set.getRecord().size();
    }
    // The lines are converted through iterators because QVector and QList are distinct types in Qt
    // 5, while the column holds a QList.
    QCOMPARE(QList<QByteArray>(lines.begin(), lines.end()), expected);
    QCOMPARE(records, expected.size());
    QCOMPARE(texts.size(), expected.size());
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(texts.at(i), QString::fromLatin1(expected.at(i)));
}

// Checks how entries are split into messages. The three GPS satellites fill one message although
// they arrive last. The five GLONASS satellites need two, numbered 1 and 2 within their own
// system, and the second message holds satellite 5 alone.
void TestBinaryDecoders::satelliteGroupsPerSystem()
{
    // Five GLONASS entries arrive before three GPS entries.
    QByteArray payload;
    for (int i = 0; i < 5; ++i)
        payload += gsvEntry(1, quint8(i + 1), 100, 20, 40, 0, 1);
    payload += gpsEntries(3);
    const QVector<GSV_FULL> records = GSV_FULL_SET(payload).getRecord();
    // This check must come before the indexed access below, because it ends the test when there
    // are fewer than three records.
    QCOMPARE(records.size(), 3);

    QCOMPARE(records[0].talker, QString("GP"));
    QCOMPARE(records[0].messageCount, quint16(1));
    QCOMPARE(records[0].satellitesInView, quint16(3));
    QCOMPARE(records[1].talker, QString("GL"));
    QCOMPARE(records[1].messageCount, quint16(2));
    QCOMPARE(records[1].messageNumber, quint16(1));
    QCOMPARE(records[1].satellitesInView, quint16(5));
    QCOMPARE(records[2].talker, QString("GL"));
    QCOMPARE(records[2].messageNumber, quint16(2));
    QCOMPARE(records[2].satelliteIds[0], quint16(5));
    QCOMPARE(records[2].systems[0], quint16(1));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(records[2].satelliteIds[i], quint16(0xFFFF));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(records[1].satelliteIds[i], quint16(i + 1));

    // Calling makeGroups directly with no entries must give no message at all, not one with four
    // empty slots.
    const QVector<GSV_FULL> direct = GSV_FULL_SET::makeGroups({}, "GP");
    QVERIFY(direct.isEmpty());
}

// Looks at the stored marks behind the blank text fields. Unknown is 0xFFFF in the 16-bit fields
// and -1 in azimuths. Three satellites fill slots 0 to 2, and slot 3 shows an unused slot, where
// the system, id and used flag are marked as well.
void TestBinaryDecoders::satelliteSlotsMarkUnknownValues()
{
    const QByteArray payload = gsvEntry(0, 5, 120, 45, 42, 0, 1) + gsvEntry(0, 12, 0, 0, 0, 0, 0)
                               + gsvEntry(0, 13, 0, 10, 20, 21, 3);
    // value(0) gives a default-constructed record if the list is empty, so a decoder that returned
    // nothing fails in the comparisons and does not index out of range.
    const GSV_FULL r = GSV_FULL_SET(payload).getRecord().value(0);

    QCOMPARE(r.satelliteIds[0], quint16(5));
    QCOMPARE(r.azimuths[0], 120);
    QCOMPARE(r.elevations[0], quint16(45));
    QCOMPARE(r.snrs1[0], quint16(42));
    QCOMPARE(r.snrs2[0], quint16(0xFFFF));
    QCOMPARE(r.usedFlags[0], quint16(1));

    QCOMPARE(r.satelliteIds[1], quint16(12));
    QCOMPARE(r.azimuths[1], -1);
    QCOMPARE(r.elevations[1], quint16(0xFFFF));
    // A satellite in view with no known position or signal still has a real used flag of 0, which
    // must stay distinct from the 0xFFFF of an unused slot.
    QCOMPARE(r.snrs1[1], quint16(0xFFFF));
    QCOMPARE(r.usedFlags[1], quint16(0));

    QCOMPARE(r.azimuths[2], 0);
    QCOMPARE(r.elevations[2], quint16(10));
    // The used flag is carried through as received; 3 is not reduced to 1.
    QCOMPARE(r.usedFlags[2], quint16(3));

    QCOMPARE(r.systems[3], quint16(0xFFFF));
    QCOMPARE(r.satelliteIds[3], quint16(0xFFFF));
    QCOMPARE(r.elevations[3], quint16(0xFFFF));
    QCOMPARE(r.azimuths[3], -1);
    QCOMPARE(r.snrs1[3], quint16(0xFFFF));
    QCOMPARE(r.snrs2[3], quint16(0xFFFF));
    QCOMPARE(r.usedFlags[3], quint16(0xFFFF));
}

// Uses distinct values in all fields of the 10-byte entry, so a decoder reading at the offsets of
// the 8-byte layout would fail. Unused slots mark both signal codes with 0xFFFF.
void TestBinaryDecoders::satelliteSignalCodesCarried()
{
    const QByteArray payload = gsv2Entry(5, 33, 4, 200, 270, 80, 50, 0, 1);
    const GSV2_FULL r = GSV2_FULL_SET(payload).getRecord().value(0);
    QCOMPARE(r.talker, QString("GS"));
    QCOMPARE(r.systems[0], quint16(5));
    QCOMPARE(r.satelliteIds[0], quint16(33));
    QCOMPARE(r.signal1Codes[0], quint16(4));
    QCOMPARE(r.signal2Codes[0], quint16(200));
    QCOMPARE(r.azimuths[0], 270);
    QCOMPARE(r.elevations[0], quint16(80));
    QCOMPARE(r.snrs1[0], quint16(50));
    QCOMPARE(r.snrs2[0], quint16(0xFFFF));
    QCOMPARE(r.signal1Codes[1], quint16(0xFFFF));
    QCOMPARE(r.signal2Codes[3], quint16(0xFFFF));
}

// The number in view is the payload size divided by the entry size with the remainder dropped: 29
// / 10 gives 2 and 2048 / 10 gives 204. The 256 satellites from 2048 / 8 also show that the count
// is not held in a single byte.
void TestBinaryDecoders::satelliteEntryCountFromPayloadSize_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("payloadSize");
    QTest::addColumn<int>("inView");
    QTest::newRow("id 23, 20 bytes") << 23 << 20 << 2;
    QTest::newRow("id 23, 7 bytes") << 23 << 7 << 0;
    QTest::newRow("id 23, 2048 bytes") << 23 << 2048 << 256;
    QTest::newRow("id 26, 20 bytes") << 26 << 20 << 2;
    QTest::newRow("id 26, 29 bytes") << 26 << 29 << 2;
    QTest::newRow("id 26, 9 bytes") << 26 << 9 << 0;
    QTest::newRow("id 26, 2048 bytes") << 26 << 2048 << 204;
}

// All-GPS payloads of any size: entries as far as whole entries fit.
void TestBinaryDecoders::satelliteEntryCountFromPayloadSize()
{
    QFETCH(int, id);
    QFETCH(int, payloadSize);
    QFETCH(int, inView);

    // The fill value 1 would be GLONASS if it were read as a system index. A decoder stepping by
    // the wrong entry size would meet such bytes, and the GPS count would fall short.
    QByteArray payload(payloadSize, '\x01');
    const int entrySize = id == 23 ? 8 : 10;
    // Marks the start of every entry, including a partial one at the end. If the decoder took that
    // remainder for an entry, it would count as GPS and exceed inView.
    for (int i = 0; i < payloadSize; i += entrySize)
        payload[i] = 0; // system index GPS
    int count = 0;
    int messages = 0;
    if (id == 23) {
        const QVector<GSV_FULL> records = GSV_FULL_SET(payload).getRecord();
        messages = records.size();
        // first() must not be called on an empty list, which is the expected result for the 7-byte
        // and 9-byte rows.
        count = records.isEmpty() ? 0 : records.first().satellitesInView;
    } else {
        const QVector<GSV2_FULL> records = GSV2_FULL_SET(payload).getRecord();
        messages = records.size();
        count = records.isEmpty() ? 0 : records.first().satellitesInView;
    }
    QCOMPARE(count, inView);
    // Rounds up to whole messages of four satellites: 2 in view need 1 message, 204 need 51, 256
    // need 64, and 0 need none.
    QCOMPARE(messages, (inView + 3) / 4);
}

// Runs the tests without creating an application object, so nothing here may depend on one. The
// moc output is included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_APPLESS_MAIN(TestBinaryDecoders)
#include "tst_binarydecoders.moc"
