/*
 * Turns binary payloads into NMEA sentence structs and, for GGA and GST, into sentence text. The
 * converter's constructor wraps the payload in a reader and hands it to the Conversion
 * specialisation of the result type, whose read fills the stored result; toString passes that
 * result to the text function of the same specialisation. Reading is sequential, so the order of
 * the read calls is the payload layout and must not be changed. The text functions of the other
 * five result types return an empty string or list.
 */
#include "core/binarytonmea.h"

#include "core/nmeaangles.h"
#include "core/payloadreader.h"
#include "core/valueformatter.h"

#include <cmath>

namespace {

// Copies exactly two characters and terminates them itself, so talker must point to at least two;
// the array reference rejects a buffer of another size at compile time.
void setTalker(char (&talkerId)[3], const char* talker)
{
    talkerId[0] = talker[0];
    talkerId[1] = talker[1];
    talkerId[2] = '\0';
}

// An angle in arc-seconds as the ddmm.mmmm number of its magnitude.
double arcSecondsToNmea(double arcSeconds)
{
    // The sign is dropped because the hemisphere letter carries it: -450000 arc-seconds are 125
    // degrees, written as 12500.0.
    return degreesToNmea(std::fabs(arcSeconds) / 3600.0);
}

// Picks the letter from the sign that arcSecondsToNmea discards; 0 takes the negative letter.
char hemisphere(double arcSeconds, char positive, char negative)
{
    return arcSeconds > 0 ? positive : negative;
}

QByteArray letter(char c)
{
    return QByteArray(1, c);
}

constexpr int kSlotsPerGsv = 4;
constexpr int kSatellitesPerGsa = 12;

// How each converter reads its payload, and its text line.
template<class Result>
struct Conversion;

template<>
struct Conversion<GGA>
{
    static void read(PayloadReader& in, GGA& r)
    {
        // Everything is read into locals first, since quality arrives near the end of the payload
        // but decides whether the position may be stored.
        const double latitude = in.read<double>();
        const double longitude = in.read<double>();
        const double altitude = in.read<float>();
        const double hdop = in.read<float>();
        const qint32 geoidSeparation = in.read<qint32>();
        const qint32 diffAge = in.read<qint32>();
        const qint32 diffStationId = in.read<qint32>();
        const short quality = in.read<quint8>();
        const short satellites = in.read<quint8>();

        setTalker(r.talkerId, "GN");
        r.qualityIndicator = quality;
        r.satellitesUsed = satellites;
        r.geoidSeparation = double(geoidSeparation);
        r.diffAge = diffAge;
        r.diffStationId = diffStationId;
        r.latHemisphere = hemisphere(latitude, 'N', 'S');
        r.lonHemisphere = hemisphere(longitude, 'E', 'W');
        // With quality 0, no fix, these four fields keep their defaults; the fields above are
        // filled in either case.
        if (quality != 0) {
            r.latitude = arcSecondsToNmea(latitude);
            r.longitude = arcSecondsToNmea(longitude);
            r.altitude = altitude;
            r.hdop = hdop;
        }
    }

    // Values are written as stored, whatever their validity; no checksum.
    static QString text(const GGA& r)
    {
        // The twelve calls below supply the twelve placeholders in order, so a change to one needs
        // the other. The time field after GGA stays empty, as the payload brings no time.
        TextLineWriter line("$%1GGA,,%2,%3,%4,%5,%6,%7,%8,%9,M,%10,M,%11,%12\r\n");
        line.text(QByteArray(r.talkerId))
            .fixed(r.latitude.value, true, 4)
            .text(letter(r.latHemisphere))
            .fixed(r.longitude.value, true, 4)
            .text(letter(r.lonHemisphere))
            .integer(r.qualityIndicator.value)
            .integer(r.satellitesUsed.value)
            .fixed(r.hdop.value, true, 2)
            .fixed(r.altitude.value, true, 1)
            .general(r.geoidSeparation.value, 6)
            .zeroPadded(r.diffAge.value, 4)
            .zeroPadded(r.diffStationId.value, 4);
        line.finish();
        return QString::fromLatin1(line.line());
    }
};

template<>
struct Conversion<QVector<GSA>>
{
    struct System
    {
        const char* talker;
        int first; // NMEA satellite numbers of the system
        int last;
    };

    static void read(PayloadReader& in, QVector<GSA>& result)
    {
        // The ranges are inclusive and do not overlap, so a satellite number belongs to one system
        // at most.
        static const System systems[] = {{"GP", 1, 32}, {"GL", 65, 96}, {"GB", 129, 165}, {"GA", 203, 233}};
        const double pdop = in.read<float>();
        const double hdop = in.read<float>();
        const double vdop = in.read<float>();
        const char selectionMode = char(in.read<quint8>());
        const short fixDimension = in.read<quint8>();
        quint8 numbers[24];
        for (quint8& number : numbers)
            number = in.read<quint8>();

        // Three zero DOPs count as not supplied. One non-zero value is enough to store all three,
        // including those that are 0.
        const bool dopsPresent = pdop != 0.0 || hdop != 0.0 || vdop != 0.0;
        // Gives one GSA per system, four in total, even for a system with no satellite in use;
        // mode and DOPs are the same in each.
        for (const System& system : systems) {
            GSA r;
            setTalker(r.talkerId, system.talker);
            r.cMode = selectionMode;
            r.dMode = fixDimension;
            if (dopsPresent) {
                r.pdop = pdop;
                r.hdop = hdop;
                r.vdop = vdop;
            }
            int used = 0;
            for (quint8 number : numbers) {
                // Sorts the mixed list by range: 70 goes to GL only. Numbers outside the range,
                // such as the 0 of an unused place, are passed over, and the limit keeps a
                // thirteenth match from writing past the array.
                if (number >= system.first && number <= system.last && used < kSatellitesPerGsa)
                    r.satelliteIds[used++] = short(number);
            }
            // Readers take the first satelliteCount elements and skip the empty ones.
            r.satelliteCount = kSatellitesPerGsa;
            result.append(r);
        }
    }

    static QStringList text(const QVector<GSA>&) { return QStringList(); }
};

template<>
struct Conversion<GST>
{
    static void read(PayloadReader& in, GST& r)
    {
        setTalker(r.talkerId, "GN");
        // Stored straight from the reader without a test for zero; separate statements keep the
        // three reads in payload order.
        r.latitudeDeviation = in.read<double>();
        r.longitudeDeviation = in.read<double>();
        r.altitudeDeviation = in.read<double>();
    }

    static QString text(const GST& r)
    {
        // The five fields before the deviations, from time to ellipse orientation, stay empty
        // because the payload has no values for them.
        TextLineWriter line("$%1GST,,,,,,%2,%3,%4\r\n");
        line.text(QByteArray(r.talkerId))
            .fixed(r.latitudeDeviation.value, true, 1)
            .fixed(r.longitudeDeviation.value, true, 1)
            .fixed(r.altitudeDeviation.value, true, 1);
        line.finish();
        return QString::fromLatin1(line.line());
    }
};

template<>
struct Conversion<QVector<GSV>>
{
    struct Block
    {
        short number;
        short elevation;
        int azimuth;
        short snr;
    };

    // Reads all count blocks, rejected ones included, so that the reader ends up at the start of
    // the next section. Keeps those numbered 1 to highestNumber in payload order; with a limit of
    // 32, blocks numbered 0 or 40 are dropped.
    static QVector<Block> readBlocks(PayloadReader& in, int count, int highestNumber)
    {
        QVector<Block> kept;
        for (int i = 0; i < count; ++i) {
            Block b;
            b.number = in.read<quint8>();
            b.elevation = in.read<qint8>();
            b.azimuth = in.read<quint16>();
            b.snr = in.read<qint8>();
            if (b.number >= 1 && b.number <= highestNumber)
                kept.append(b);
        }
        return kept;
    }

    // Messages of four satellites; a system without satellites still gives one.
    static void appendMessages(const QVector<Block>& blocks, const char* talker, QVector<GSV>& result)
    {
        const int inView = blocks.size();
        // Rounds up to whole messages: 9 satellites give (9 + 3) / 4 = 3, and 0 gives 0, which
        // qMax raises to 1.
        const int messageCount = qMax(1, (inView + kSlotsPerGsv - 1) / kSlotsPerGsv);
        for (int k = 0; k < messageCount; ++k) {
            GSV r;
            setTalker(r.talkerId, talker);
            r.messageCount = short(messageCount);
            r.messageNumber = short(k + 1);
            r.satellitesInView = short(inView);
            // The second condition ends the last message early: with 9 satellites, the third
            // message (k = 2) fills slot 0 from block 8 and leaves its other slots at their
            // defaults.
            for (int i = 0; i < kSlotsPerGsv && k * kSlotsPerGsv + i < inView; ++i) {
                const Block& b = blocks.at(k * kSlotsPerGsv + i);
                r.satelliteIds[i] = b.number;
                r.elevations[i] = b.elevation;
                r.azimuths[i] = b.azimuth;
                r.snrs[i] = b.snr;
            }
            result.append(r);
        }
    }

    static void read(PayloadReader& in, QVector<GSV>& result)
    {
        in.skip(3);
        // Both sections have a fixed size at five bytes a block, 160 bytes for GPS and then 120
        // for GLONASS, so these two calls must stay in this order.
        const QVector<Block> gps = readBlocks(in, 32, 32);
        const QVector<Block> glonass = readBlocks(in, 24, 24);
        appendMessages(gps, "GP", result);
        appendMessages(glonass, "GL", result);
    }

    static QStringList text(const QVector<GSV>&) { return QStringList(); }
};

template<>
struct Conversion<RMC>
{
    static constexpr double kKmhPerKnot = 1.852;

    static void read(PayloadReader& in, RMC& r)
    {
        const double latitude = in.read<double>();
        const double longitude = in.read<double>();
        const double speed = in.read<float>();
        const double course = in.read<float>();
        const double seconds = in.read<float>();
        const int day = in.read<quint8>();
        const int month = in.read<quint8>();
        // The full year is read, but the date below is packed as a ddmmyy number: 5, 3 and 2024
        // give 50324.
        const int year = in.read<quint16>();
        const char status = char(in.read<qint8>());

        setTalker(r.talkerId, "GN");
        // The payload speed is in km/h: 18.52 becomes 10 knots.
        r.speed = speed / kKmhPerKnot; // knots, the unit of the sentence
        r.course = course;
        r.status = status;
        // Both coordinates at 0 mean no position, and coordinates and letters keep their defaults.
        // A single 0, as on the equator, still counts as a position.
        if (latitude != 0.0 || longitude != 0.0) {
            r.latitude = arcSecondsToNmea(latitude);
            r.longitude = arcSecondsToNmea(longitude);
            r.latHemisphere = static_cast<signed char>(hemisphere(latitude, 'N', 'S'));
            r.lonHemisphere = static_cast<signed char>(hemisphere(longitude, 'E', 'W'));
        }
        // Zero seconds are taken as no time given, which leaves utc at its default.
        if (seconds != 0.0)
            r.utc = Time(seconds, Time::SECONDS_OF_DAY);
        // A date needs a day, month or year; a course alone says nothing of it.
        if (day != 0 || month != 0 || year != 0)
            r.date = day * 10000 + month * 100 + year % 100;
    }

    static QString text(const RMC&) { return QString(); }
};

template<>
struct Conversion<VTG>
{
    static void read(PayloadReader& in, VTG& r)
    {
        const double course = in.read<float>();
        const double speed = in.read<float>();
        const auto mode = static_cast<signed char>(in.read<qint8>());

        setTalker(r.talkerId, "GN");
        // Course and speed are stored together or not at all: 90 and 0 store both, 0 and 0
        // neither. The mode below is stored regardless.
        if (course != 0.0 || speed != 0.0) {
            r.courseTrue = course;
            r.speedKmh = speed;
        }
        r.modeIndicator = mode;
    }

    static QString text(const VTG&) { return QString(); }
};

template<>
struct Conversion<ZDA>
{
    static void read(PayloadReader& in, ZDA& r)
    {
        const double seconds = in.read<float>();
        const int day = in.read<quint8>();
        const int month = in.read<quint8>();
        const int year = in.read<quint16>();

        setTalker(r.talkerId, "GN");
        if (seconds != 0.0)
            r.utc = Time(seconds, Time::SECONDS_OF_DAY);
        // Stricter than the RMC date: Date takes a complete calendar date, so a single zero part
        // leaves the field at its default.
        if (day != 0 && month != 0 && year != 0)
            r.date = Date(day, month, year);
    }

    static QString text(const ZDA&) { return QString(); }
};

} // namespace

template<class Result>
BinaryToNmeaConverter<Result>::BinaryToNmeaConverter(const QByteArray& payload)
{
    // The reader lives only for this call; toString later works from the decoded result and never
    // returns to the payload.
    PayloadReader in(payload);
    Conversion<Result>::read(in, result);
}

// Text has to match what the specialisation's text function returns: a QString for a single
// sentence, a QStringList for a vector of them.
template<class Result>
typename BinaryToNmeaConverter<Result>::Text BinaryToNmeaConverter<Result>::toString() const
{
    return Conversion<Result>::text(result);
}

// The member definitions are in this source file, so other sources can link only to the types
// instantiated here. A new result type needs its own Conversion specialisation above and a line in
// this list.
template class BinaryToNmeaConverter<GGA>;
template class BinaryToNmeaConverter<QVector<GSA>>;
template class BinaryToNmeaConverter<GST>;
template class BinaryToNmeaConverter<QVector<GSV>>;
template class BinaryToNmeaConverter<RMC>;
template class BinaryToNmeaConverter<VTG>;
template class BinaryToNmeaConverter<ZDA>;
