/*
 * Turns binary navigation payloads into records and writes those records back as text lines. For a
 * single record the constructor runs the RecordLayout of its type over a PayloadReader, and
 * textLine later runs the same layout's write over a TextLineWriter. The status usually comes
 * after the values it governs, so values are read into locals first and stored only once the
 * status is known. Satellite payloads take another path: entries are sorted by system, cut into
 * messages of four slots and kept as ready records. In both paths the order of the reads is the
 * wire format, and the order of the writes must match the placeholders of the format string.
 */
#include "core/binarydecoders.h"

#include "core/payloadreader.h"
#include "core/valueformatter.h"

#include <cmath>
#include <type_traits>

namespace {

// Status codes: 0 no solution, 1 single, 2 code differential, 4 fix, 5 float,
// 6 extrapolated. A value is kept when its status was received and is none of
// the listed codes.
template<int... absent>
bool statusNotIn(const NavDataValue<int>& status)
{
    // The fold asks for a difference from each listed code. statusNotIn<0, 1, 6> admits 2, 4 and 5
    // but refuses 1, and a status that was not received is refused before its number is looked at.
    return status.valid && ((status.value != absent) && ...);
}

// A time status names what is present: 1 time only, 2 date only, 3 and above both.
bool hasDate(const NavDataValue<int>& timeStatus)
{
    // Time status 2 or 3 passes, 0 and 1 do not, so with 1 the record's date stays as it was
    // built.
    return statusNotIn<0, 1>(timeStatus);
}

// The counterpart of hasDate: 1 and 3 pass, 0 and 2 do not. Callers also test the seconds
// themselves, because a status alone does not prove that the time field was received.
bool hasTime(const NavDataValue<int>& timeStatus)
{
    return statusNotIn<0, 2>(timeStatus);
}

// The value read, when its status admits it; a field the payload did not
// reach stays not valid either way.
template<typename T>
void keep(NavDataValue<T>& target, const NavDataValue<T>& received, bool admitted)
{
    // Otherwise the target is not touched at all and keeps what the record was constructed with.
    if (admitted && received.valid)
        target = received;
}

// A signed angle in degrees becomes its absolute value and a hemisphere letter;
// zero counts as the negative side.
void setAngle(const NavDataValue<double>& received, bool admitted, char positive, char negative,
              NavDataValue<double>& angle, NavDataValue<signed char>& hemisphere)
{
    // Angle and hemisphere are left alone together, so a letter is never set without its angle.
    if (!admitted || !received.valid)
        return;
    // The letter carries the sign from here on. With 'N' and 'S', -33.5 becomes 33.5 and 'S',
    // while 12.25 becomes 12.25 and 'N'.
    const bool isPositive = received.value > 0;
    angle = isPositive ? received.value : -received.value;
    hemisphere = static_cast<signed char>(isPositive ? positive : negative);
}

// The payload holds year, month, day in four bytes, while Date takes the day first. The reads are
// separate statements because the order in which function arguments are evaluated is not fixed,
// and each read moves on through the payload. One absent part makes the whole date a default Date.
Date readDate(PayloadReader& in)
{
    const NavDataValue<int> year = in.field<quint16, int>();
    const NavDataValue<int> month = in.field<quint8, int>();
    const NavDataValue<int> day = in.field<quint8, int>();
    return year.valid && month.valid && day.valid ? Date(day.value, month.value, year.value) : Date();
}

// Seconds of day as the number hhmmss, rounded to the nearest second.
double toHhmmss(double secondsOfDay)
{
    // Rounding comes before the split, so that a carry reaches minutes and hours: 59.7 becomes 60
    // and then 100, that is 00:01:00, instead of 60 seconds.
    const double rounded = std::floor(secondsOfDay + 0.5);
    // Garbled values from the wire must not reach an integer conversion they overflow.
    if (!std::isfinite(rounded) || std::fabs(rounded) > 1e12)
        return std::nan("");
    // Below the 1e12 limit a whole double converts to qint64 exactly. Example: 45296.4 was rounded
    // to 45296, which gives h = 12, m = 2096 / 60 = 34, s = 56, and the result 123456.
    const auto t = static_cast<qint64>(rounded);
    const qint64 h = t / 3600;
    const qint64 m = (t - 3600 * h) / 60;
    const qint64 s = t - 3600 * h - 60 * m;
    return static_cast<double>(10000 * h + 100 * m + s);
}

// Not valid unless the payload holds all three components.
Coordinates readTriple(PayloadReader& in)
{
    // Read one statement at a time, for the same reason as in readDate: as constructor arguments
    // the three reads could run in any order and swap the axes.
    const NavDataValue<double> x = in.field<double>();
    const NavDataValue<double> y = in.field<double>();
    const NavDataValue<double> z = in.field<double>();
    return x.valid && y.valid && z.valid ? Coordinates(x.value, y.value, z.value) : Coordinates();
}

// The triple with its own validity flag, each component with `precision` decimals.
void writeTriple(TextLineWriter& line, const Coordinates& c, int precision)
{
    // One flag serves all three components, so a triple is written as wholly valid or wholly not
    // valid.
    line.fixed(c.x, c.valid, precision).fixed(c.y, c.valid, precision).fixed(c.z, c.valid, precision);
}

void writeDate(TextLineWriter& line, const Date& date)
{
    line.integer(date.year, date.valid).integer(date.month, date.valid).integer(date.day, date.valid);
}

// How each record is read from its payload and written as a text line. The
// fields are read in payload order; the validity rules apply afterwards.
template<class Record>
struct RecordLayout;

// The six records of one 29-byte layout: lead word, a triple of f64, a status.
template<class Record, Coordinates Record::*vector, bool (*validWhen)(const NavDataValue<int>&)>
struct VectorLayout
{
    // The payload is 4 + 3 * 8 + 1 = 29 bytes with the status last. The triple therefore waits in
    // a local until the status decides whether it enters the record.
    static void read(PayloadReader& in, Record& r)
    {
        r.leadWord = in.read<quint32>();
        const Coordinates triple = readTriple(in);
        r.status = in.field<quint8, int>();
        if (validWhen(r.status))
            r.*vector = triple;
    }

    // The status number is written without its valid flag, unlike the triple, whose flag goes
    // along with each component.
    static void write(TextLineWriter& line, const Record& r)
    {
        line.unsignedInteger(r.leadWord);
        writeTriple(line, r.*vector, 2);
        line.integer(r.status.value);
    }
};

// Supplies the member that takes the triple, the status rule and the line format; read and write
// are inherited. The five placeholders are the lead word, the three components and the status.
template<>
struct RecordLayout<RPOS_ECEF> : VectorLayout<RPOS_ECEF, &RPOS_ECEF::position, statusNotIn<0>>
{
    static constexpr const char* format = "$RPOS_ECEF,%1,%2,%3,%4,%5\r\n";
};

template<>
struct RecordLayout<RVEL_ECEF> : VectorLayout<RVEL_ECEF, &RVEL_ECEF::velocity, statusNotIn<0>>
{
    static constexpr const char* format = "$RVEL_ECEF,%1,%2,%3,%4,%5\r\n";
};

// A base position exists only for differential solutions.
template<>
struct RecordLayout<BPOS_ECEF>
    : VectorLayout<BPOS_ECEF, &BPOS_ECEF::position, statusNotIn<0, 1, 6>>
{
    static constexpr const char* format = "$BPOS_ECEF,%1,%2,%3,%4,%5\r\n";
};

// The comma after the last placeholder belongs to the line, here and in the two other accuracy
// records below.
template<>
struct RecordLayout<POS_ACR_ENU>
    : VectorLayout<POS_ACR_ENU, &POS_ACR_ENU::deviations, statusNotIn<0>>
{
    static constexpr const char* format = "$POS_ACR_ENU,%1,%2,%3,%4,%5,\r\n";
};

template<>
struct RecordLayout<POS_ACR_ECEF>
    : VectorLayout<POS_ACR_ECEF, &POS_ACR_ECEF::deviations, statusNotIn<0>>
{
    static constexpr const char* format = "$POS_ACR_ECEF,%1,%2,%3,%4,%5,\r\n";
};

template<>
struct RecordLayout<VEL_ACR_ECEF>
    : VectorLayout<VEL_ACR_ECEF, &VEL_ACR_ECEF::deviations, statusNotIn<0>>
{
    static constexpr const char* format = "$VEL_ACR_ECEF,%1,%2,%3,%4,%5,\r\n";
};

// A 17-byte payload: lead word, date, seconds of day as f64, status. The status is a time status
// here, so hasDate and hasTime judge it and not the solution codes.
template<>
struct RecordLayout<RTIME_RDATE>
{
    static constexpr const char* format = "$RTIME_RDATE,%1,%2,%3,%4,%5,%6\r\n";

    static void read(PayloadReader& in, RTIME_RDATE& r)
    {
        r.leadWord = in.read<quint32>();
        const Date date = readDate(in);
        const NavDataValue<double> seconds = in.field<double>();
        r.status = in.field<quint8, int>();
        if (hasDate(r.status))
            r.date = date;
        // The Time is built from the bare number, which has no valid flag of its own, so the flag
        // must be tested first. With status 1 the time is stored and the date is not.
        if (hasTime(r.status) && seconds.valid)
            r.time = Time(seconds.value, Time::SECONDS_OF_DAY);
    }

    static void write(TextLineWriter& line, const RTIME_RDATE& r)
    {
        line.unsignedInteger(r.leadWord);
        writeDate(line, r.date);
        line.fixed(r.time.value, r.time.valid, 2).integer(r.status.value);
    }
};

// As long as the vector records, but not built on VectorLayout: each component is kept or dropped
// by itself, and the two angles are split into value and hemisphere.
template<>
struct RecordLayout<RPOS_LLA>
{
    static constexpr const char* format = "$RPOS_LLA,%1,%2,%3,%4,%5\r\n";

    static void read(PayloadReader& in, RPOS_LLA& r)
    {
        r.leadWord = in.read<quint32>();
        const NavDataValue<double> latitude = in.field<double>();
        const NavDataValue<double> longitude = in.field<double>();
        const NavDataValue<double> height = in.field<double>();
        r.status = in.field<quint8, int>();
        const bool fix = statusNotIn<0>(r.status);
        setAngle(latitude, fix, 'N', 'S', r.latitude, r.latHemisphere);
        setAngle(longitude, fix, 'E', 'W', r.longitude, r.lonHemisphere);
        keep(r.height, height, fix);
    }

    // The angles go out as absolute values with four decimals; the hemisphere letters stay in the
    // record and are not part of this line.
    static void write(TextLineWriter& line, const RPOS_LLA& r)
    {
        line.unsignedInteger(r.leadWord)
            .fixed(r.latitude.value, r.latitude.valid, 4)
            .fixed(r.longitude.value, r.longitude.valid, 4)
            .fixed(r.height.value, r.height.valid, 2)
            .integer(r.status.value);
    }
};

template<>
struct RecordLayout<RVEL_ENU>
{
    static constexpr const char* format = "$RVEL_ENU,%1,%2,%3,%4,%5,%6,%7\r\n";

    // The velocity triple is kept or dropped as a whole, whereas speed and course each depend on
    // their own presence in the payload too. The status is the last byte, after all five numbers.
    static void read(PayloadReader& in, RVEL_ENU& r)
    {
        r.leadWord = in.read<quint32>();
        const Coordinates velocity = readTriple(in);
        const NavDataValue<double> horizontalSpeed = in.field<double>();
        const NavDataValue<double> course = in.field<double>();
        r.status = in.field<quint8, int>();
        const bool moving = statusNotIn<0>(r.status);
        if (moving)
            r.velocity = velocity;
        keep(r.horizontalSpeed, horizontalSpeed, moving);
        keep(r.courseOverGround, course, moving);
    }

    static void write(TextLineWriter& line, const RVEL_ENU& r)
    {
        line.unsignedInteger(r.leadWord);
        writeTriple(line, r.velocity, 2);
        line.fixed(r.horizontalSpeed.value, r.horizontalSpeed.valid, 2)
            .fixed(r.courseOverGround.value, r.courseOverGround.valid, 3)
            .integer(r.status.value);
    }
};

template<>
struct RecordLayout<RSOL_ATR>
{
    static constexpr const char* format =
        "$RSOL_ATR,%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%14,%15\r\n";

    // Status is the last byte but one, so everything that depends on it is held in locals. Two
    // rules then apply: dilution values and masks need any solution but an extrapolated one, ratio
    // and age need a differential one. With status 1 the first group is stored and the second is
    // not.
    static void read(PayloadReader& in, RSOL_ATR& r)
    {
        r.leadWord = in.read<quint32>();
        const NavDataValue<double> vdop = in.field<float, double>();
        const NavDataValue<double> hdop = in.field<float, double>();
        const NavDataValue<double> pdop = in.field<float, double>();
        // The loop takes the five masks in wire order; the index used for each one below (0 GPS, 1
        // GLONASS, 2 BeiDou, 3 Galileo, 4 IRNSS) depends on that order.
        NavDataValue<quint64> masks[5];
        for (NavDataValue<quint64>& mask : masks)
            mask = in.field<quint64>();
        // The satellite count goes straight into the record, whatever the status says, as do the
        // two aux bytes.
        r.totalSatellites = in.field<quint32, int>();
        const NavDataValue<float> arf = in.field<float>();
        const NavDataValue<int> age = in.field<quint32, int>();
        r.aux1 = in.field<quint8, int>();
        r.status = in.field<quint8, int>();
        r.aux2 = in.field<quint8, int>();
        const bool solved = statusNotIn<0, 6>(r.status);
        keep(r.vdop, vdop, solved);
        keep(r.hdop, hdop, solved);
        keep(r.pdop, pdop, solved);
        keep(r.gpsMask, masks[0], solved);
        keep(r.glonassMask, masks[1], solved);
        keep(r.beidouMask, masks[2], solved);
        keep(r.galileoMask, masks[3], solved);
        keep(r.irnssMask, masks[4], solved);
        const bool differential = statusNotIn<0, 1, 6>(r.status);
        keep(r.arf, arf, differential);
        keep(r.age, age, differential);
    }

    // Masks, count, ratio and age are written from the stored value whatever
    // their validity.
    static void write(TextLineWriter& line, const RSOL_ATR& r)
    {
        line.unsignedInteger(r.leadWord)
            .fixed(r.vdop.value, r.vdop.valid, 2)
            .fixed(r.hdop.value, r.hdop.valid, 2)
            .fixed(r.pdop.value, r.pdop.valid, 2)
            .unsignedInteger(r.gpsMask.value)
            .unsignedInteger(r.glonassMask.value)
            .unsignedInteger(r.beidouMask.value)
            .unsignedInteger(r.galileoMask.value)
            .unsignedInteger(r.irnssMask.value)
            .integer(r.totalSatellites.value)
            .fixed(r.arf.value, true, 1)
            .integer(r.age.value)
            .integer(r.aux1.value)
            .integer(r.status.value)
            .integer(r.aux2.value);
    }
};

// The four status bytes that open RSOL_FULL and RSOL_iFULL.
template<class Record>
void readSolutionHead(PayloadReader& in, Record& r)
{
    // Here the statuses come before the data, eight bytes in all, so r.posSts, r.velSts and
    // r.timeSts are already set when the caller applies its rules. This must be the first read of
    // the payload.
    r.leadWord = in.read<quint32>();
    r.posSts = in.field<quint8, int>();
    r.velSts = in.field<quint8, int>();
    r.timeSts = in.field<quint8, int>();
    r.aux1 = in.read<quint8>();
}

// Fills the first five placeholders of both formats, so it has to run before any other write to
// the line.
template<class Record>
void writeSolutionHead(TextLineWriter& line, const Record& r)
{
    line.unsignedInteger(r.leadWord)
        .integer(r.posSts.value)
        .integer(r.velSts.value)
        .integer(r.timeSts.value)
        .integer(r.aux1);
}

template<>
struct RecordLayout<RSOL_FULL>
{
    static constexpr const char* format =
        "$RSOL_FULL,%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%14,%15,%16\r\n";

    // Three statuses share the work: the position status governs angles, altitude and hdop, the
    // velocity status governs speed, course and climb, and the time status governs date and time.
    // One group can thus be stored while another is left out.
    static void read(PayloadReader& in, RSOL_FULL& r)
    {
        readSolutionHead(in, r);
        const NavDataValue<double> latitude = in.field<double>();
        const NavDataValue<double> longitude = in.field<double>();
        const NavDataValue<double> altitude = in.field<double>();
        NavDataValue<double> speed = in.field<double>();
        const NavDataValue<double> course = in.field<double>();
        const NavDataValue<double> climb = in.field<double>();
        const NavDataValue<double> seconds = in.field<double>();
        const NavDataValue<double> hdop = in.field<float, double>();
        const Date date = readDate(in);

        // Stricter than the position rule on the next line: an extrapolated solution (6) keeps its
        // position but not its hdop.
        keep(r.hdop, hdop, statusNotIn<0, 6>(r.posSts));
        const bool fix = statusNotIn<0>(r.posSts);
        setAngle(latitude, fix, 'N', 'S', r.latitude, r.latHemisphere);
        setAngle(longitude, fix, 'E', 'W', r.longitude, r.lonHemisphere);
        keep(r.altitude, altitude, fix);
        if (hasDate(r.timeSts))
            r.date = date;
        if (hasTime(r.timeSts) && seconds.valid)
            r.time = Time(seconds.value, Time::SECONDS_OF_DAY);
        const bool moving = statusNotIn<0>(r.velSts);
        // Scaled in the local before keep copies it, value and flag together: 10 m/s becomes 36
        // km/h. A speed that was not received is scaled too, but keep then drops it.
        speed.value = speed.value / 1000.0 * 3600.0; // km/h, the unit of every published speed
        keep(r.speed, speed, moving);
        keep(r.course, course, moving);
        keep(r.climb, climb, moving);
    }

    // The line does not follow the payload everywhere: time comes before hdop, and the date closes
    // both. Angles have two decimals here against four in RPOS_LLA, so the two records cannot
    // share one angle writer.
    static void write(TextLineWriter& line, const RSOL_FULL& r)
    {
        writeSolutionHead(line, r);
        line.fixed(r.latitude.value, r.latitude.valid, 2)
            .fixed(r.longitude.value, r.longitude.valid, 2)
            .fixed(r.altitude.value, r.altitude.valid, 2)
            .fixed(r.speed.value, r.speed.valid, 2)
            .fixed(r.course.value, r.course.valid, 3)
            .fixed(r.climb.value, r.climb.valid, 2)
            .fixed(r.time.value, r.time.valid, 0)
            .fixed(r.hdop.value, r.hdop.valid, 2);
        writeDate(line, r.date);
    }
};

// Three i32 words in hundredths (cm or cm/s), not valid unless all are held.
Coordinates readCentimetreTriple(PayloadReader& in)
{
    // Consumes twelve bytes even when the result is not valid, so the fields after it are still
    // read from their own place.
    const NavDataValue<qint32> x = in.field<qint32>();
    const NavDataValue<qint32> y = in.field<qint32>();
    const NavDataValue<qint32> z = in.field<qint32>();
    if (!x.valid || !y.valid || !z.valid)
        return Coordinates();
    // The divisor is a double on purpose: 12345 gives 123.45, where an integer division would
    // leave 123.
    return Coordinates(x.value / 100.0, y.value / 100.0, z.value / 100.0);
}

template<>
struct RecordLayout<RSOL_iFULL>
{
    static constexpr const char* format =
        "$RSOL_iFULL,%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%14,%15,%16\r\n";

    // The same content as RSOL_FULL in a 42-byte integer form, with position and velocity as
    // vectors. Each number needs its own scale: hundredths for the vectors, thousandths for the
    // time, tenths for hdop.
    static void read(PayloadReader& in, RSOL_iFULL& r)
    {
        readSolutionHead(in, r);
        const Coordinates position = readCentimetreTriple(in);
        const Coordinates velocity = readCentimetreTriple(in);
        const NavDataValue<qint32> milliseconds = in.field<qint32>();
        const NavDataValue<double> hdopTenths = in.field<quint16, double>();
        const Date date = readDate(in);

        if (statusNotIn<0>(r.posSts))
            r.position = position;
        if (statusNotIn<0>(r.velSts))
            r.velocity = velocity;
        // Part of a second counts as a whole one: 45296001 ms becomes 45297 s, while 45296000 ms
        // stays 45296 s. This differs from toHhmmss, which goes to the nearest second.
        if (hasTime(r.timeSts) && milliseconds.valid)
            r.time = Time(std::ceil(milliseconds.value / 1000.0), Time::SECONDS_OF_DAY);
        // The wire value is in tenths, so 12 is stored as 1.2. The flag is tested here because the
        // division takes only the bare number.
        if (statusNotIn<0, 6>(r.posSts) && hdopTenths.valid)
            r.hdop = hdopTenths.value / 10.0;
        if (hasDate(r.timeSts))
            r.date = date;
    }

    static void write(TextLineWriter& line, const RSOL_iFULL& r)
    {
        writeSolutionHead(line, r);
        writeTriple(line, r.position, 3);
        writeTriple(line, r.velocity, 3);
        line.fixed(r.time.value, r.time.valid, 0).fixed(r.hdop.value, r.hdop.valid, 3);
        writeDate(line, r.date);
    }
};

// Lead word, attitude status, time status and first aux byte of YPR_DEG and HVECT.
template<class Record>
void readAttitudeHead(PayloadReader& in, Record& r)
{
    // Seven bytes. The second aux byte that follows is left to the caller, since YPR_DEG stores it
    // as it is and HVECT scales it and ties it to the status.
    r.leadWord = in.read<quint32>();
    r.posSts = in.field<quint8, int>();
    r.timeSts = in.field<quint8, int>();
    r.aux1 = in.read<quint8>();
}

// Fills the first four placeholders; the caller goes on with aux2 as the fifth.
template<class Record>
void writeAttitudeHead(TextLineWriter& line, const Record& r)
{
    line.unsignedInteger(r.leadWord).integer(r.posSts.value).integer(r.timeSts.value).integer(r.aux1);
}

template<>
struct RecordLayout<YPR_DEG>
{
    static constexpr const char* format = "$YPR,%1,%2,%3,%4,%5,%6,%7,%8,%9\r\n";

    // A 40-byte payload with roll first and yaw last. The angles need a differential attitude
    // solution (not 0, 1 or 6), while the time depends on the time status alone, so a record may
    // carry a time without angles.
    static void read(PayloadReader& in, YPR_DEG& r)
    {
        readAttitudeHead(in, r);
        r.aux2 = in.read<quint8>();
        const NavDataValue<double> roll = in.field<double>();
        const NavDataValue<double> pitch = in.field<double>();
        const NavDataValue<double> yaw = in.field<double>();
        const NavDataValue<double> seconds = in.field<double>();
        const bool solved = statusNotIn<0, 1, 6>(r.posSts);
        keep(r.roll, roll, solved);
        keep(r.pitch, pitch, solved);
        keep(r.yaw, yaw, solved);
        // Stored as the number hhmmss and not as seconds of day, so 45296 s is kept as 123456 and
        // printed without decimals.
        if (hasTime(r.timeSts) && seconds.valid)
            r.timeOfDay = toHhmmss(seconds.value);
    }

    static void write(TextLineWriter& line, const YPR_DEG& r)
    {
        writeAttitudeHead(line, r);
        line.integer(r.aux2)
            .fixed(r.roll.value, r.roll.valid, 2)
            .fixed(r.pitch.value, r.pitch.valid, 2)
            .fixed(r.yaw.value, r.yaw.valid, 2)
            .fixed(r.timeOfDay.value, r.timeOfDay.valid, 0);
    }
};

template<>
struct RecordLayout<HVECT>
{
    // The blank before the master antenna's last component is part of the line.
    static constexpr const char* format = "$HVECT,%1,%2,%3,%4,%5,%6,%7,%8,%9,%10, %11,%12\r\n";

    // The 64-byte payload holds the slave antenna's triple before the master's, and the line keeps
    // that order.
    static void read(PayloadReader& in, HVECT& r)
    {
        readAttitudeHead(in, r);
        const NavDataValue<int> aux2 = in.field<quint8, int>();
        const Coordinates slave = readTriple(in);
        const Coordinates master = readTriple(in);
        const NavDataValue<double> seconds = in.field<double>();
        const bool solved = statusNotIn<0, 1, 6>(r.posSts);
        // Unlike in YPR_DEG, aux2 is stored only with a solution. The triples need no test of
        // their own, because readTriple has already set their valid flags.
        if (solved) {
            if (aux2.valid)
                r.aux2 = double(aux2.value / 10); // the tenth, remainder dropped
            r.slaveAntenna = slave;
            r.masterAntenna = master;
        }
        if (hasTime(r.timeSts) && seconds.valid)
            r.timeOfDay = toHhmmss(seconds.value);
    }

    // The master triple fills placeholders 9 to 11, so the blank in the format stands before its
    // third component. A call added or moved here would shift it to another field.
    static void write(TextLineWriter& line, const HVECT& r)
    {
        writeAttitudeHead(line, r);
        line.general(r.aux2.value, 6);
        writeTriple(line, r.slaveAntenna, 2);
        writeTriple(line, r.masterAntenna, 2);
        line.fixed(r.timeOfDay.value, r.timeOfDay.valid, 0);
    }
};

// ---- satellite messages ----

constexpr int kSlotsPerMessage = 4;
// Stands for an unknown value in the quint16 slots. The fields that use it come from single bytes,
// at most 255, so no received value can equal it.
constexpr quint16 kNone = 0xFFFF;
// Azimuth needs its own mark: it is read as quint16, where 0xFFFF is a possible number, and is
// therefore held as qint32 with -1 outside its range.
constexpr qint32 kNoAzimuth = -1;

// Indexed by the system number of an entry, so the order is part of the format and the array needs
// a talker for each number below kSystemCount.
const char* const kTalkers[] = {"GP", "GL", "GB", "GA", "GI", "GS"};

// Used with if constexpr, whose untaken branch is not instantiated: the signal code members have
// to exist only in the GSV2_FULL types.
template<class Record>
constexpr bool kWithSignalCodes = std::is_same_v<Record, GSV2_FULL>;

template<class Record>
struct SatelliteLayout;

// entrySize must equal what readEntry consumes: six single bytes and one 16-bit azimuth make 8.
// Placeholders 1 to 4 of the line take the talker and the counters, 5 to 8 the four slots.
template<>
struct SatelliteLayout<GSV_FULL>
{
    using Entry = GSV_FULL_ENTRY;
    static constexpr int entrySize = 8;
    static constexpr const char* lineFormat = "$%1GSV_FULL,%2,%3,%4,%5,%6,%7,%8\r\n";
    static constexpr const char* slotFormat = "%1,%2,%3,%4,%5,%6";
};

// Two signal code bytes more per entry, hence 10 bytes and eight placeholders in a slot instead of
// six.
template<>
struct SatelliteLayout<GSV2_FULL>
{
    using Entry = GSV2_FULL_ENTRY;
    static constexpr int entrySize = 10;
    static constexpr const char* lineFormat = "$%1GSV2_FULL,%2,%3,%4,%5,%6,%7,%8\r\n";
    static constexpr const char* slotFormat = "%1,%2,%3,%4,%5,%6,%7,%8";
};

// Reads one entry and leaves the reader at the start of the next. A field added here without a
// change of entrySize would put all later entries out of step.
template<class Record>
typename SatelliteLayout<Record>::Entry readEntry(PayloadReader& in)
{
    typename SatelliteLayout<Record>::Entry e;
    e.system = in.read<quint8>();
    e.satelliteId = in.read<quint8>();
    if constexpr (kWithSignalCodes<Record>) {
        e.signal1Code = in.read<quint8>();
        e.signal2Code = in.read<quint8>();
    }
    e.azimuth = in.read<quint16>();
    e.elevation = in.read<quint8>();
    e.snr1 = in.read<quint8>();
    e.snr2 = in.read<quint8>();
    e.used = in.read<quint8>();
    return e;
}

template<class Record, class Entry>
void fillSlot(Record& r, int i, const Entry& e)
{
    r.systems[i] = e.system;
    r.satelliteIds[i] = e.satelliteId;
    if constexpr (kWithSignalCodes<Record>) {
        r.signal1Codes[i] = e.signal1Code;
        r.signal2Codes[i] = e.signal2Code;
    }
    r.usedFlags[i] = e.used;
    // Only both zeros together mean that the position is unknown. A satellite due north, azimuth 0
    // with elevation 45, keeps its two values.
    const bool positionUnknown = e.azimuth == 0 && e.elevation == 0;
    r.azimuths[i] = positionUnknown ? kNoAzimuth : qint32(e.azimuth);
    r.elevations[i] = positionUnknown ? kNone : quint16(e.elevation);
    // A signal strength of 0 counts as not measured, each of the two by itself.
    r.snrs1[i] = e.snr1 == 0 ? kNone : quint16(e.snr1);
    r.snrs2[i] = e.snr2 == 0 ? kNone : quint16(e.snr2);
}

// Marks each field that writeSlot prints as unknown, so a slot without a satellite still yields
// its separators and the line keeps a constant number of fields.
template<class Record>
void clearSlot(Record& r, int i)
{
    r.systems[i] = kNone;
    r.satelliteIds[i] = kNone;
    if constexpr (kWithSignalCodes<Record>) {
        r.signal1Codes[i] = kNone;
        r.signal2Codes[i] = kNone;
    }
    r.elevations[i] = kNone;
    r.azimuths[i] = kNoAzimuth;
    r.snrs1[i] = kNone;
    r.snrs2[i] = kNone;
    r.usedFlags[i] = kNone;
}

// The system number is not written, since the talker at the head of the line already tells it. The
// sentinels set by fillSlot and clearSlot are turned back into valid flags here.
template<class Record>
void writeSlot(TextLineWriter& slot, const Record& r, int i)
{
    const auto known = [&slot](quint16 value) { slot.integer(value, value != kNone); };
    known(r.satelliteIds[i]);
    if constexpr (kWithSignalCodes<Record>) {
        known(r.signal1Codes[i]);
        known(r.signal2Codes[i]);
    }
    slot.integer(r.azimuths[i], r.azimuths[i] != kNoAzimuth);
    known(r.elevations[i]);
    known(r.snrs1[i]);
    known(r.snrs2[i]);
    known(r.usedFlags[i]);
}

// Each slot is formatted by its own writer with the slot format and finished before the next one
// starts; the line itself is finished last. The count in view is padded to two digits, so 7 is
// written as 07.
template<class Record>
QByteArray satelliteLine(const Record& r)
{
    TextLineWriter writer(SatelliteLayout<Record>::lineFormat);
    writer.text(r.talker)
        .integer(r.messageCount)
        .integer(r.messageNumber)
        .zeroPadded(r.satellitesInView, 2);
    for (int i = 0; i < kSlotsPerMessage; ++i) {
        TextLineWriter slot(writer, SatelliteLayout<Record>::slotFormat);
        writeSlot(slot, r, i);
        slot.finish();
    }
    writer.finish();
    return writer.line();
}

} // namespace

// ---- single-record decoders ----

template<class Record>
BinaryRecordDecoder<Record>::BinaryRecordDecoder(const QByteArray& payload)
{
    // The payload is decoded once, here. The text methods work from the stored record and need
    // neither the payload nor the reader again.
    PayloadReader in(payload);
    RecordLayout<Record>::read(in, record);
}

// Builds the line anew from the record on each call, through the layout's write, and changes
// nothing in the decoder.
template<class Record>
QByteArray BinaryRecordDecoder<Record>::textLine() const
{
    TextLineWriter writer(RecordLayout<Record>::format);
    RecordLayout<Record>::write(writer, record);
    writer.finish();
    return writer.line();
}

template<class Record>
QString BinaryRecordDecoder<Record>::toString() const
{
    return QString::fromLatin1(textLine());
}

// The member bodies and the layouts live in this source file, so other sources can link only to
// the types instantiated here. A new record needs a RecordLayout above and a line in this list.
template class BinaryRecordDecoder<RTIME_RDATE>;
template class BinaryRecordDecoder<RPOS_ECEF>;
template class BinaryRecordDecoder<RVEL_ECEF>;
template class BinaryRecordDecoder<RPOS_LLA>;
template class BinaryRecordDecoder<RVEL_ENU>;
template class BinaryRecordDecoder<RSOL_ATR>;
template class BinaryRecordDecoder<BPOS_ECEF>;
template class BinaryRecordDecoder<RSOL_FULL>;
template class BinaryRecordDecoder<RSOL_iFULL>;
template class BinaryRecordDecoder<POS_ACR_ENU>;
template class BinaryRecordDecoder<YPR_DEG>;
template class BinaryRecordDecoder<HVECT>;
template class BinaryRecordDecoder<POS_ACR_ECEF>;
template class BinaryRecordDecoder<VEL_ACR_ECEF>;

// ---- satellite sets ----

template<class Entry, class Record>
SatelliteRecordSet<Entry, Record>::SatelliteRecordSet(const QByteArray& payload)
{
    PayloadReader in(payload);
    // Whole entries only: 26 bytes of 8-byte entries give 3, and the last 2 bytes are not read. An
    // empty payload gives no entries and no records.
    const int count = payload.size() / SatelliteLayout<Record>::entrySize;
    for (int n = 0; n < count; ++n) {
        const Entry entry = readEntry<Record>(in);
        // Also the bounds check for both entries and kTalkers, which are indexed by this number.
        // An entry with a higher number is skipped, but its bytes have been consumed, so the next
        // one is read correctly.
        if (entry.system < kSystemCount)
            entries[entry.system].append(entry);
    }
    // Records come out grouped by system number, whatever the order in the payload; within a
    // system the satellites keep their payload order. A system without satellites produces no
    // message.
    for (int system = 0; system < kSystemCount; ++system) {
        if (!entries[system].isEmpty())
            appendGroups(makeGroups(entries[system], QString::fromLatin1(kTalkers[system])));
    }
}

template<class Entry, class Record>
QVector<Record> SatelliteRecordSet<Entry, Record>::makeGroups(const QVector<Entry>& systemEntries,
                                                              const QString& talker)
{
    const int inView = systemEntries.size();
    // Division rounded up: 5 satellites give (5 + 3) / 4 = 2 messages, 4 give 1, and 0 give none.
    const int messageCount = (inView + kSlotsPerMessage - 1) / kSlotsPerMessage;
    QVector<Record> groups;
    groups.reserve(messageCount);
    for (int k = 0; k < messageCount; ++k) {
        Record r;
        r.talker = talker;
        // Count and total are the same in all messages of the system, and numbering starts at 1.
        // Five satellites make messages 1 and 2 of 2, both with 5 in view.
        r.messageCount = quint16(messageCount);
        r.messageNumber = quint16(k + 1);
        r.satellitesInView = quint16(inView);
        for (int i = 0; i < kSlotsPerMessage; ++i) {
            // Position in the whole list of the system. With 5 satellites the second message (k =
            // 1) fills slot 0 from index 4 and clears slots 1 to 3, as 5 to 7 lie past the end.
            const int index = k * kSlotsPerMessage + i;
            if (index < inView)
                fillSlot(r, i, systemEntries.at(index));
            else
                clearSlot(r, i);
        }
        groups.append(r);
    }
    return groups;
}

template<class Entry, class Record>
void SatelliteRecordSet<Entry, Record>::appendGroups(const QVector<Record>& groups)
{
    records.append(groups);
}

// One line per message, in the order the constructor stored the records; toString gives the same
// lines as strings.
template<class Entry, class Record>
QVector<QByteArray> SatelliteRecordSet<Entry, Record>::textLines() const
{
    QVector<QByteArray> lines;
    lines.reserve(records.size());
    for (const Record& r : records)
        lines.append(satelliteLine(r));
    return lines;
}

template<class Entry, class Record>
QStringList SatelliteRecordSet<Entry, Record>::toString() const
{
    QStringList lines;
    lines.reserve(records.size());
    for (const Record& r : records)
        lines.append(QString::fromLatin1(satelliteLine(r)));
    return lines;
}

// Each pair must agree with the Entry type named in SatelliteLayout, because the constructor
// stores the result of readEntry<Record> as an Entry.
template class SatelliteRecordSet<GSV_FULL_ENTRY, GSV_FULL>;
template class SatelliteRecordSet<GSV2_FULL_ENTRY, GSV2_FULL>;
