#include "core/binarydecoders.h"

#include "core/payloadreader.h"
#include "core/valueformatter.h"

#include <cmath>
#include <type_traits>

namespace {

// Status codes: 0 no solution, 1 single, 2 code differential, 4 fix, 5 float,
// 6 extrapolated. A value is kept when its status is none of the listed codes.
template<int... absent>
bool statusNotIn(int status)
{
    return ((status != absent) && ...);
}

// A time status names what is present: 1 time only, 2 date only, 3 and above both.
bool hasDate(int timeStatus)
{
    return statusNotIn<0, 1>(timeStatus);
}

bool hasTime(int timeStatus)
{
    return statusNotIn<0, 2>(timeStatus);
}

// A signed angle in degrees becomes its absolute value and a hemisphere letter;
// zero counts as the negative side.
void setAngle(double received, char positive, char negative, NavDataValue<double>& angle,
              NavDataValue<signed char>& hemisphere)
{
    const bool isPositive = received > 0;
    angle = isPositive ? received : -received;
    hemisphere = static_cast<signed char>(isPositive ? positive : negative);
}

// Seconds of day as the number hhmmss, rounded to the nearest second.
double toHhmmss(double secondsOfDay)
{
    const double rounded = std::floor(secondsOfDay + 0.5);
    // Garbled values from the wire must not reach an integer conversion they overflow.
    if (!std::isfinite(rounded) || std::fabs(rounded) > 1e12)
        return std::nan("");
    const auto t = static_cast<qint64>(rounded);
    const qint64 h = t / 3600;
    const qint64 m = (t - 3600 * h) / 60;
    const qint64 s = t - 3600 * h - 60 * m;
    return static_cast<double>(10000 * h + 100 * m + s);
}

Coordinates readTriple(PayloadReader& in)
{
    const double x = in.read<double>();
    const double y = in.read<double>();
    const double z = in.read<double>();
    return Coordinates(x, y, z);
}

// The triple with its own validity flag, each component with `precision` decimals.
void writeTriple(TextLineWriter& line, const Coordinates& c, int precision)
{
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
template<class Record, Coordinates Record::*vector, bool (*validWhen)(int)>
struct VectorLayout
{
    static void read(PayloadReader& in, Record& r)
    {
        r.leadWord = in.read<quint32>();
        const Coordinates triple = readTriple(in);
        const int status = in.read<quint8>();
        r.status = status;
        if (validWhen(status))
            r.*vector = triple;
    }

    static void write(TextLineWriter& line, const Record& r)
    {
        line.unsignedInteger(r.leadWord);
        writeTriple(line, r.*vector, 2);
        line.integer(r.status.value);
    }
};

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

template<>
struct RecordLayout<RTIME_RDATE>
{
    static constexpr const char* format = "$RTIME_RDATE,%1,%2,%3,%4,%5,%6\r\n";

    static void read(PayloadReader& in, RTIME_RDATE& r)
    {
        r.leadWord = in.read<quint32>();
        const int year = in.read<quint16>();
        const int month = in.read<quint8>();
        const int day = in.read<quint8>();
        const double seconds = in.read<double>();
        const int status = in.read<quint8>();
        r.status = status;
        if (hasDate(status))
            r.date = Date(day, month, year);
        if (hasTime(status))
            r.time = Time(seconds, Time::SECONDS_OF_DAY);
    }

    static void write(TextLineWriter& line, const RTIME_RDATE& r)
    {
        line.unsignedInteger(r.leadWord);
        writeDate(line, r.date);
        line.fixed(r.time.value, r.time.valid, 2).integer(r.status.value);
    }
};

template<>
struct RecordLayout<RPOS_LLA>
{
    static constexpr const char* format = "$RPOS_LLA,%1,%2,%3,%4,%5\r\n";

    static void read(PayloadReader& in, RPOS_LLA& r)
    {
        r.leadWord = in.read<quint32>();
        const double latitude = in.read<double>();
        const double longitude = in.read<double>();
        const double height = in.read<double>();
        const int status = in.read<quint8>();
        r.status = status;
        if (statusNotIn<0>(status)) {
            setAngle(latitude, 'N', 'S', r.latitude, r.latHemisphere);
            setAngle(longitude, 'E', 'W', r.longitude, r.lonHemisphere);
            r.height = height;
        }
    }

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

    static void read(PayloadReader& in, RVEL_ENU& r)
    {
        r.leadWord = in.read<quint32>();
        const Coordinates velocity = readTriple(in);
        const double horizontalSpeed = in.read<double>();
        const double course = in.read<double>();
        const int status = in.read<quint8>();
        r.status = status;
        if (statusNotIn<0>(status)) {
            r.velocity = velocity;
            r.horizontalSpeed = horizontalSpeed;
            r.courseOverGround = course;
        }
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

    static void read(PayloadReader& in, RSOL_ATR& r)
    {
        r.leadWord = in.read<quint32>();
        const double vdop = in.read<float>();
        const double hdop = in.read<float>();
        const double pdop = in.read<float>();
        quint64 masks[5];
        for (quint64& mask : masks)
            mask = in.read<quint64>();
        r.totalSatellites = static_cast<int>(in.read<quint32>());
        const float arf = in.read<float>();
        const int age = static_cast<int>(in.read<quint32>());
        r.aux1 = int(in.read<quint8>());
        const int status = in.read<quint8>();
        r.status = status;
        r.aux2 = int(in.read<quint8>());
        if (statusNotIn<0, 6>(status)) {
            r.vdop = vdop;
            r.hdop = hdop;
            r.pdop = pdop;
            r.gpsMask = masks[0];
            r.glonassMask = masks[1];
            r.beidouMask = masks[2];
            r.galileoMask = masks[3];
            r.irnssMask = masks[4];
        }
        if (statusNotIn<0, 1, 6>(status)) {
            r.arf = arf;
            r.age = age;
        }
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
    r.leadWord = in.read<quint32>();
    r.posSts = int(in.read<quint8>());
    r.velSts = int(in.read<quint8>());
    r.timeSts = int(in.read<quint8>());
    r.aux1 = in.read<quint8>();
}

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

    static void read(PayloadReader& in, RSOL_FULL& r)
    {
        readSolutionHead(in, r);
        const double latitude = in.read<double>();
        const double longitude = in.read<double>();
        const double altitude = in.read<double>();
        const double speed = in.read<double>();
        const double course = in.read<double>();
        const double climb = in.read<double>();
        const double seconds = in.read<double>();
        const double hdop = in.read<float>();
        const int year = in.read<quint16>();
        const int month = in.read<quint8>();
        const int day = in.read<quint8>();

        const int posSts = r.posSts.value;
        if (statusNotIn<0, 6>(posSts))
            r.hdop = hdop;
        if (statusNotIn<0>(posSts)) {
            setAngle(latitude, 'N', 'S', r.latitude, r.latHemisphere);
            setAngle(longitude, 'E', 'W', r.longitude, r.lonHemisphere);
            r.altitude = altitude;
        }
        if (hasDate(r.timeSts.value))
            r.date = Date(day, month, year);
        if (hasTime(r.timeSts.value))
            r.time = Time(seconds, Time::SECONDS_OF_DAY);
        if (statusNotIn<0>(r.velSts.value)) {
            r.speed = speed / 1000.0 * 3600.0; // km/h, the unit of every published speed
            r.course = course;
            r.climb = climb;
        }
    }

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

template<>
struct RecordLayout<RSOL_iFULL>
{
    static constexpr const char* format =
        "$RSOL_iFULL,%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%14,%15,%16\r\n";

    static void read(PayloadReader& in, RSOL_iFULL& r)
    {
        readSolutionHead(in, r);
        qint32 words[6];
        for (qint32& word : words)
            word = in.read<qint32>();
        const qint32 milliseconds = in.read<qint32>();
        const int hdopTenths = in.read<quint16>();
        const int year = in.read<quint16>();
        const int month = in.read<quint8>();
        const int day = in.read<quint8>();

        const int posSts = r.posSts.value;
        if (statusNotIn<0>(posSts))
            r.position = Coordinates(words[0] / 100.0, words[1] / 100.0, words[2] / 100.0);
        if (statusNotIn<0>(r.velSts.value))
            r.velocity = Coordinates(words[3] / 100.0, words[4] / 100.0, words[5] / 100.0);
        if (hasTime(r.timeSts.value))
            r.time = Time(std::ceil(milliseconds / 1000.0), Time::SECONDS_OF_DAY);
        if (statusNotIn<0, 6>(posSts))
            r.hdop = hdopTenths / 10.0;
        if (hasDate(r.timeSts.value))
            r.date = Date(day, month, year);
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
    r.leadWord = in.read<quint32>();
    r.posSts = int(in.read<quint8>());
    r.timeSts = int(in.read<quint8>());
    r.aux1 = in.read<quint8>();
}

template<class Record>
void writeAttitudeHead(TextLineWriter& line, const Record& r)
{
    line.unsignedInteger(r.leadWord).integer(r.posSts.value).integer(r.timeSts.value).integer(r.aux1);
}

template<>
struct RecordLayout<YPR_DEG>
{
    static constexpr const char* format = "$YPR,%1,%2,%3,%4,%5,%6,%7,%8,%9\r\n";

    static void read(PayloadReader& in, YPR_DEG& r)
    {
        readAttitudeHead(in, r);
        r.aux2 = in.read<quint8>();
        const double roll = in.read<double>();
        const double pitch = in.read<double>();
        const double yaw = in.read<double>();
        const double seconds = in.read<double>();
        if (statusNotIn<0, 1, 6>(r.posSts.value)) {
            r.roll = roll;
            r.pitch = pitch;
            r.yaw = yaw;
        }
        if (hasTime(r.timeSts.value))
            r.timeOfDay = toHhmmss(seconds);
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

    static void read(PayloadReader& in, HVECT& r)
    {
        readAttitudeHead(in, r);
        const int aux2 = in.read<quint8>();
        const Coordinates slave = readTriple(in);
        const Coordinates master = readTriple(in);
        const double seconds = in.read<double>();
        if (statusNotIn<0, 1, 6>(r.posSts.value)) {
            r.aux2 = double(aux2 / 10); // the tenth, remainder dropped
            r.slaveAntenna = slave;
            r.masterAntenna = master;
        }
        if (hasTime(r.timeSts.value))
            r.timeOfDay = toHhmmss(seconds);
    }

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
constexpr quint16 kNone = 0xFFFF;
constexpr qint32 kNoAzimuth = -1;

const char* const kTalkers[] = {"GP", "GL", "GB", "GA", "GI", "GS"};

template<class Record>
constexpr bool kWithSignalCodes = std::is_same_v<Record, GSV2_FULL>;

template<class Record>
struct SatelliteLayout;

template<>
struct SatelliteLayout<GSV_FULL>
{
    using Entry = GSV_FULL_ENTRY;
    static constexpr int entrySize = 8;
    static constexpr const char* lineFormat = "$%1GSV_FULL,%2,%3,%4,%5,%6,%7,%8\r\n";
    static constexpr const char* slotFormat = "%1,%2,%3,%4,%5,%6";
};

template<>
struct SatelliteLayout<GSV2_FULL>
{
    using Entry = GSV2_FULL_ENTRY;
    static constexpr int entrySize = 10;
    static constexpr const char* lineFormat = "$%1GSV2_FULL,%2,%3,%4,%5,%6,%7,%8\r\n";
    static constexpr const char* slotFormat = "%1,%2,%3,%4,%5,%6,%7,%8";
};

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
    const bool positionUnknown = e.azimuth == 0 && e.elevation == 0;
    r.azimuths[i] = positionUnknown ? kNoAzimuth : qint32(e.azimuth);
    r.elevations[i] = positionUnknown ? kNone : quint16(e.elevation);
    r.snrs1[i] = e.snr1 == 0 ? kNone : quint16(e.snr1);
    r.snrs2[i] = e.snr2 == 0 ? kNone : quint16(e.snr2);
}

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
    PayloadReader in(payload);
    RecordLayout<Record>::read(in, record);
}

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
    const int count = payload.size() / SatelliteLayout<Record>::entrySize;
    for (int n = 0; n < count; ++n) {
        const Entry entry = readEntry<Record>(in);
        if (entry.system < kSystemCount)
            entries[entry.system].append(entry);
    }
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
    const int messageCount = (inView + kSlotsPerMessage - 1) / kSlotsPerMessage;
    QVector<Record> groups;
    groups.reserve(messageCount);
    for (int k = 0; k < messageCount; ++k) {
        Record r;
        r.talker = talker;
        r.messageCount = quint16(messageCount);
        r.messageNumber = quint16(k + 1);
        r.satellitesInView = quint16(inView);
        for (int i = 0; i < kSlotsPerMessage; ++i) {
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

template class SatelliteRecordSet<GSV_FULL_ENTRY, GSV_FULL>;
template class SatelliteRecordSet<GSV2_FULL_ENTRY, GSV2_FULL>;
