#include "core/nmeaparser.h"

#include "core/nmeaangles.h"

#include <QStringRef>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

// One sentence as Latin-1 bytes (a character outside Latin-1 as 0). When it
// came as text, the text is kept too: the rare field that is not a plain
// decimal number is then read by Qt from the original characters.
struct NmeaSentence
{
    const char* data = nullptr;
    int size = 0;
    const QString* text = nullptr;
    int textOffset = 0;

    void skip(int count)
    {
        data += count;
        size -= count;
        textOffset += count;
    }
};

namespace {

const QLatin1String emptyFieldMarker("notValid");

// Standard GSA: talker, two modes, twelve satellite fields and three DOPs;
// NMEA 4.10 and later add the system id.
constexpr int gsaHead = 3;
constexpr int gsaTail = 3;
constexpr int gsaStandardSatellites = 12;
constexpr int gsaFieldsWithoutSystemId = gsaHead + gsaStandardSatellites + gsaTail;
constexpr int gsaFieldsWithSystemId = gsaFieldsWithoutSystemId + 1;

constexpr int maxFastDigits = 15; // below 2^53, so the integer is exact
const double powersOfTen[maxFastDigits + 1]
    = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits, and a point with more digits after them if any: no sign, blank,
// exponent or word such as "nan".
bool isPlainDecimal(const char* p, int length)
{
    int i = 0;
    while (i < length && isDigit(p[i]))
        ++i;
    if (i == 0)
        return false;
    if (i == length)
        return true;
    if (p[i] != '.')
        return false;
    const int fractionStart = ++i;
    while (i < length && isDigit(p[i]))
        ++i;
    return i == length && i > fractionStart;
}

constexpr double maxLatitudeDegrees = 90.0;
constexpr double maxLongitudeDegrees = 180.0;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Hands a piece of the sentence to one of Qt's text conversions, which accept
// white space, exponents, "inf" and the like exactly as the field rules want.
template<typename Convert>
auto convertWithQt(const NmeaSentence& s, int start, int length, Convert convert)
{
    if (s.text)
        return convert(QStringRef(s.text, s.textOffset + start, length));
    const QString copy = QString::fromLatin1(s.data + start, length);
    return convert(QStringRef(&copy));
}

// Same result as QString::toDouble, `ok` included; plain decimals skip Qt's
// general parser.
double toDouble(const NmeaSentence& s, int start, int length, bool& ok)
{
    ok = true;
    const char* p = s.data + start;
    int i = 0;
    bool negative = false;
    if (i < length && (p[i] == '-' || p[i] == '+'))
        negative = p[i++] == '-';
    quint64 mantissa = 0;
    int digits = 0;
    int fraction = 0;
    const int integerStart = i;
    for (; i < length && isDigit(p[i]); ++i, ++digits)
        mantissa = mantissa * 10 + quint64(p[i] - '0');
    bool plain = i > integerStart;
    if (plain && i < length && p[i] == '.') {
        const int fractionStart = ++i;
        for (; i < length && isDigit(p[i]); ++i, ++digits, ++fraction)
            mantissa = mantissa * 10 + quint64(p[i] - '0');
        plain = i > fractionStart;
    }
    if (!plain || i != length || digits > maxFastDigits)
        return convertWithQt(s, start, length, [&ok](const QStringRef& t) { return t.toDouble(&ok); });
    // Both operands are exact, so the quotient is the correctly rounded value.
    const double value = double(mantissa) / powersOfTen[fraction];
    return negative ? -value : value;
}

double toDouble(const NmeaSentence& s, int start, int length)
{
    bool ok = false;
    return toDouble(s, start, length, ok);
}

// A number as QString::toDouble reads it, or nothing.
std::optional<double> number(const NmeaSentence& s, int start, int length)
{
    bool ok = false;
    const double value = toDouble(s, start, length, ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// A whole number as QString::toLongLong reads it in base 10, or nothing.
std::optional<qint64> wholeNumber(const NmeaSentence& s, int start, int length)
{
    const char* p = s.data + start;
    int i = 0;
    bool negative = false;
    if (i < length && (p[i] == '-' || p[i] == '+'))
        negative = p[i++] == '-';
    const int digitsStart = i;
    qint64 value = 0;
    for (; i < length && isDigit(p[i]) && i - digitsStart < 18; ++i)
        value = value * 10 + (p[i] - '0');
    if (i > digitsStart && i == length)
        return negative ? -value : value;
    bool ok = false;
    const qint64 slow = convertWithQt(s, start, length, [&ok](const QStringRef& t) { return t.toLongLong(&ok); });
    return ok ? std::optional<qint64>(slow) : std::nullopt;
}

// Same result as QString::toInt in base 10: 0 for no number, or one beyond int.
int toInt(const NmeaSentence& s, int start, int length)
{
    const std::optional<qint64> value = wholeNumber(s, start, length);
    return value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max()
        ? int(*value)
        : 0;
}

// Whole part of a number, or nothing for one that has none ("nan", "inf", 1e300).
std::optional<qint64> wholePart(const std::optional<double>& value)
{
    if (!value || !(std::fabs(*value) < 9.2e18))
        return std::nullopt;
    return qint64(*value);
}

// A whole number that T holds, as a value; anything else as a value not sent.
template<typename T>
NavDataValue<T> withinRange(const std::optional<qint64>& value)
{
    if (!value || *value < std::numeric_limits<T>::min() || *value > std::numeric_limits<T>::max())
        return NavDataValue<T>();
    return NavDataValue<T>(static_cast<T>(*value));
}

} // namespace

// The fields of one sentence as the field splitter cuts them: index 0 holds the
// talker text, index 1 on the data fields. Reading a field beyond the list is
// the same as reading an empty one.
class NmeaFieldList
{
public:
    explicit NmeaFieldList(const NmeaSentence& sentence);

    int count() const { return spans.size(); }
    bool present(int index) const;
    QString text(int index) const;
    void copyText(int index, char* out, int capacity) const;

    // Unguarded readings: an empty field gives 0, or the letter n.
    double real(int index) const;
    int integer(int index) const;
    short shortInteger(int index) const;
    char letter(int index) const;

    // Guarded readings: an empty field gives a value that is not valid.
    NavDataValue<double> optReal(int index) const;
    NavDataValue<signed char> optLetter(int index) const;
    // A latitude ddmm.mmmm or longitude dddmm.mmmm with its hemisphere letter
    // in the next field. One that no receiver sends (not plain digits, minutes
    // of 60 or more, beyond maxDegrees, a letter other than the two) reads as
    // not sent, as an empty one does: a garbled field is no place.
    NavDataValue<double> optCoordinate(int index, double maxDegrees, const char (&hemispheres)[3]) const;
    Time optTime(int index) const;

    // Guarded and strict: a field that is no whole number within the range
    // of T ("nan", "inf", 1.5, 65581 for a short) was not sent either.
    template<typename T>
    NavDataValue<T> optWhole(int index) const;
    // The same for the whole part of a number with a fraction (2.5 reads 2).
    template<typename T>
    NavDataValue<T> optTruncated(int index) const;

private:
    struct Span
    {
        int start;
        int length;
    };

    bool inList(int index) const { return index >= 0 && index < spans.size(); }

    NmeaSentence sentence;
    QVarLengthArray<Span, 40> spans;
};

NmeaFieldList::NmeaFieldList(const NmeaSentence& in_sentence) : sentence(in_sentence)
{
    // "$", talker, three type letters, then ",field" up to the first "*".
    const char* p = sentence.data;
    const int size = sentence.size;
    const int bodyStart = std::min(1, size);
    const char* comma = static_cast<const char*>(std::memchr(p + bodyStart, ',', size - bodyStart));
    const int commaPos = comma ? int(comma - p) : size;
    const int talkerEnd = comma ? std::max(bodyStart, commaPos - 3) : size;

    const char* star
        = static_cast<const char*>(std::memchr(p + bodyStart, '*', talkerEnd - bodyStart));
    if (star || !comma) {
        if (!star)
            star = static_cast<const char*>(std::memchr(p + bodyStart, '*', size - bodyStart));
        const int end = star ? int(star - p) : size;
        spans.append({bodyStart, end - bodyStart});
        return;
    }
    spans.append({bodyStart, talkerEnd - bodyStart});
    star = static_cast<const char*>(std::memchr(comma, '*', size - commaPos));
    const int end = star ? int(star - p) : size;
    int fieldStart = commaPos + 1;
    for (;;) {
        const char* next = static_cast<const char*>(
            std::memchr(p + fieldStart, ',', std::max(0, end - fieldStart)));
        const int fieldEnd = next ? int(next - p) : end;
        spans.append({fieldStart, fieldEnd - fieldStart});
        if (!next)
            break;
        fieldStart = fieldEnd + 1;
    }
}

bool NmeaFieldList::present(int index) const
{
    // The talker text is never replaced by the marker, even when empty.
    if (!inList(index) || index == 0)
        return index == 0;
    const Span& f = spans[index];
    if (f.length == 0)
        return false;
    // A field that holds the marker's own text reads as empty too.
    return !(f.length == emptyFieldMarker.size()
        && std::memcmp(sentence.data + f.start, emptyFieldMarker.data(), f.length) == 0);
}

QString NmeaFieldList::text(int index) const
{
    if (!present(index))
        return index == 0 ? QString() : QString(emptyFieldMarker);
    const Span& f = spans[index];
    if (sentence.text)
        return sentence.text->mid(sentence.textOffset + f.start, f.length);
    return QString::fromLatin1(sentence.data + f.start, f.length);
}

void NmeaFieldList::copyText(int index, char* out, int capacity) const
{
    std::memset(out, 0, size_t(capacity));
    if (!present(index))
        return;
    const Span& f = spans[index];
    // Room for the terminator: a longer text is cut, never written past the end.
    const int length = std::min(f.length, capacity - 1);
    for (int i = 0; i < length && sentence.data[f.start + i] != '\0'; ++i)
        out[i] = sentence.data[f.start + i];
}

double NmeaFieldList::real(int index) const
{
    return present(index) ? toDouble(sentence, spans[index].start, spans[index].length) : 0.0;
}

int NmeaFieldList::integer(int index) const
{
    return present(index) ? toInt(sentence, spans[index].start, spans[index].length) : 0;
}

short NmeaFieldList::shortInteger(int index) const
{
    // QString::toShort gives 0 for a number beyond the range of short.
    const int value = integer(index);
    return (value >= -32768 && value <= 32767) ? short(value) : short(0);
}

char NmeaFieldList::letter(int index) const
{
    return present(index) ? sentence.data[spans[index].start] : emptyFieldMarker.at(0).toLatin1();
}

NavDataValue<double> NmeaFieldList::optReal(int index) const
{
    return present(index) ? NavDataValue<double>(real(index)) : NavDataValue<double>();
}

NavDataValue<signed char> NmeaFieldList::optLetter(int index) const
{
    return present(index) ? NavDataValue<signed char>(static_cast<signed char>(letter(index)))
                          : NavDataValue<signed char>();
}

NavDataValue<double> NmeaFieldList::optCoordinate(int index, double maxDegrees,
                                                  const char (&hemispheres)[3]) const
{
    if (!present(index) || !present(index + 1))
        return NavDataValue<double>();
    const Span& angle = spans[index];
    const Span& hemisphere = spans[index + 1];
    const char letter = sentence.data[hemisphere.start];
    if (hemisphere.length != 1 || (letter != hemispheres[0] && letter != hemispheres[1])
        || !isPlainDecimal(sentence.data + angle.start, angle.length))
        return NavDataValue<double>();
    const double value = real(index);
    // Written so that a number too long for a double (infinity) fails too.
    if (!(std::fmod(value, 100.0) < 60.0) || !(nmeaToDegrees(value) <= maxDegrees))
        return NavDataValue<double>();
    return NavDataValue<double>(value);
}

Time NmeaFieldList::optTime(int index) const
{
    return present(index) ? Time(real(index), Time::HHMMSS) : Time();
}

template<typename T>
NavDataValue<T> NmeaFieldList::optWhole(int index) const
{
    if (!present(index))
        return NavDataValue<T>();
    return withinRange<T>(wholeNumber(sentence, spans[index].start, spans[index].length));
}

template<typename T>
NavDataValue<T> NmeaFieldList::optTruncated(int index) const
{
    if (!present(index))
        return NavDataValue<T>();
    return withinRange<T>(wholePart(number(sentence, spans[index].start, spans[index].length)));
}

namespace {

GGA decodeGGA(const NmeaFieldList& f)
{
    GGA r;
    f.copyText(0, r.talkerId, sizeof r.talkerId);
    r.utcTime = f.optReal(1);
    r.latitude = f.optCoordinate(2, maxLatitudeDegrees, "NS");
    r.latHemisphere = f.letter(3);
    r.longitude = f.optCoordinate(4, maxLongitudeDegrees, "EW");
    r.lonHemisphere = f.letter(5);
    // An empty quality reads 0; a text that is no code was not sent.
    r.qualityIndicator = f.present(6) ? f.optWhole<short>(6) : NavDataValue<short>(0);
    r.satellitesUsed = f.optWhole<short>(7);
    r.hdop = f.optReal(8);
    r.altitude = f.optReal(9);
    r.geoidSeparation = f.optReal(11);
    r.diffAge = f.optTruncated<int>(13); // "2.5" is common: read the number, keep the whole seconds
    r.diffStationId = f.optWhole<int>(14);
    return r;
}

GNS decodeGNS(const NmeaFieldList& f)
{
    GNS r;
    f.copyText(0, r.talkerId, sizeof r.talkerId);
    r.utc = f.optTime(1);
    r.latitude = f.optCoordinate(2, maxLatitudeDegrees, "NS");
    r.latHemisphere = f.letter(3);
    r.longitude = f.optCoordinate(4, maxLongitudeDegrees, "EW");
    r.lonHemisphere = f.letter(5);
    f.copyText(6, r.modeIndicator, sizeof r.modeIndicator);
    r.satellitesUsed = f.optWhole<short>(7);
    r.hdop = f.optReal(8);
    r.altitude = f.optReal(9);
    r.geoidSeparation = f.optReal(10);
    r.diffAge = f.optReal(11);
    const NavDataValue<int> station = f.optWhole<int>(12);
    if (station.valid)
        r.diffStationId = double(station.value);
    r.navStatus = static_cast<signed char>(f.letter(13));
    return r;
}

RMC decodeRMC(const NmeaFieldList& f)
{
    RMC r;
    f.copyText(0, r.talkerId, sizeof r.talkerId);
    r.utc = f.optTime(1);
    r.status = f.letter(2);
    r.latitude = f.optCoordinate(3, maxLatitudeDegrees, "NS");
    r.latHemisphere = f.optLetter(4);
    r.longitude = f.optCoordinate(5, maxLongitudeDegrees, "EW");
    r.lonHemisphere = f.optLetter(6);
    r.speed = f.optReal(7);
    if (r.speed.valid)
        r.speed.value *= 1.852; // knots to km/h
    r.course = f.optReal(8);
    r.date = f.optWhole<int>(9);
    r.magneticVariation = f.optReal(10);
    r.variationDirection = f.optLetter(11);
    r.modeIndicator = static_cast<signed char>(f.letter(12));
    return r;
}

VTG decodeVTG(const NmeaFieldList& f)
{
    VTG r;
    f.copyText(0, r.talkerId, sizeof r.talkerId);
    r.courseTrue = f.optReal(1);
    r.courseMagnetic = f.optReal(3);
    r.speedKnots = f.optReal(5);
    r.speedKmh = f.optReal(7);
    r.modeIndicator = static_cast<signed char>(f.letter(9));
    return r;
}

ZDA decodeZDA(const NmeaFieldList& f)
{
    ZDA r;
    f.copyText(0, r.talkerId, sizeof r.talkerId);
    r.utc = f.optTime(1);
    const NavDataValue<int> day = f.optWhole<int>(2);
    const NavDataValue<int> month = f.optWhole<int>(3);
    const NavDataValue<int> year = f.optWhole<int>(4);
    if (day.valid && month.valid && year.valid)
        r.date = Date(day.value, month.value, year.value);
    r.zoneHours = f.optWhole<short>(5);
    r.zoneMinutes = f.optWhole<short>(6);
    return r;
}

GST decodeGST(const NmeaFieldList& f)
{
    GST r;
    f.copyText(0, r.talkerId, sizeof r.talkerId);
    r.utc = f.optTime(1);
    r.rangeRms = f.optReal(2);
    r.semiMajorDeviation = f.optReal(3);
    r.semiMinorDeviation = f.optReal(4);
    r.semiMajorOrientation = f.optReal(5);
    r.latitudeDeviation = f.optReal(6);
    r.longitudeDeviation = f.optReal(7);
    r.altitudeDeviation = f.optReal(8);
    return r;
}

GSA decodeGSA(const NmeaFieldList& f, NMEA_MODE mode, double invalidDop)
{
    GSA r;
    f.copyText(0, r.talkerId, sizeof r.talkerId);
    r.cMode = f.letter(1);
    r.dMode = f.shortInteger(2);
    // Receivers of NMEA 4.10 and later add the system id without a tag block,
    // so the field count decides for standard sentences and the mode only for others.
    const int count = f.count();
    bool hasSystemId = mode == NMEA_TAGGED;
    if (count == gsaFieldsWithSystemId)
        hasSystemId = true;
    else if (count == gsaFieldsWithoutSystemId)
        hasSystemId = false;
    const int n = std::max(0, count - gsaHead - gsaTail - (hasSystemId ? 1 : 0));
    r.satelliteCount = short(std::min(n, int(GSA::maxSatellites)));
    for (int k = 0; k < r.satelliteCount; ++k)
        r.satelliteIds[k] = f.optWhole<short>(gsaHead + k);
    const auto dop = [&](int index) {
        NavDataValue<double> value = f.optReal(index);
        if (value.valid && value.value == invalidDop)
            value = NavDataValue<double>();
        return value;
    };
    r.pdop = dop(gsaHead + n);
    r.hdop = dop(gsaHead + n + 1);
    r.vdop = dop(gsaHead + n + 2);
    if (hasSystemId)
        r.systemId = f.shortInteger(gsaHead + n + 3);
    return r;
}

GSV decodeGSV(const NmeaFieldList& f, NMEA_MODE mode)
{
    GSV r;
    f.copyText(0, r.talkerId, sizeof r.talkerId);
    r.messageCount = f.shortInteger(1);
    r.messageNumber = f.shortInteger(2);
    r.satellitesInView = f.shortInteger(3);
    const int count = f.count();
    // The signal id is the one field after whole blocks; without it, the last
    // field is a C/No or a header field and must not be read as a signal.
    if (mode == NMEA_TAGGED && count >= 5 && (count - 4) % 4 == 1)
        r.signalId = f.shortInteger(count - 1);
    // Whole blocks only; a signal id after the last block adds one field.
    const int blocks = std::min(std::max(0, (count - 4) / 4), int(GSV::satellitesPerMessage));
    // A satellite field that is no number of its kind is shown as not sent,
    // never as a current 0 (an elevation 0 at azimuth 0 draws on the horizon).
    for (int k = 0; k < blocks; ++k) {
        const int first = 4 + 4 * k;
        r.satelliteIds[k] = f.optWhole<short>(first);
        r.elevations[k] = f.optWhole<short>(first + 1);
        r.azimuths[k] = f.optWhole<int>(first + 2);
        r.snrs[k] = f.optWhole<short>(first + 3);
    }
    return r;
}

HDG decodeHDG(const NmeaFieldList& f, NMEA_MODE)
{
    HDG r;
    f.copyText(0, r.talkerId, sizeof r.talkerId);
    r.utc = f.optTime(1);
    r.yaw = f.optReal(2);
    r.pitch = f.optReal(3);
    r.roll = f.optReal(4);
    r.extraCode = static_cast<char>(f.integer(5) & 0xFF);
    r.extraValue = f.optReal(6);
    // An empty status reads 0; one beyond a status byte was not sent.
    r.posSts = f.present(7) ? f.optTruncated<unsigned char>(7) : NavDataValue<unsigned char>(0);
    return r;
}

// Latin-1 image of a text line, a character outside Latin-1 as 0.
using LatinLine = QVarLengthArray<char, 256>;

NmeaSentence sentenceOf(const QString& line, LatinLine& bytes)
{
    bytes.resize(line.size());
    const QChar* chars = line.constData();
    for (int i = 0; i < line.size(); ++i) {
        const ushort u = chars[i].unicode();
        bytes[i] = u < 256 ? char(u) : '\0';
    }
    NmeaSentence s;
    s.data = bytes.constData();
    s.size = bytes.size();
    s.text = &line;
    return s;
}

bool checksumMatches(const NmeaSentence& s)
{
    if (s.size < 1 || s.data[0] != '$')
        return false;
    const char* star = static_cast<const char*>(std::memchr(s.data, '*', size_t(s.size)));
    if (!star)
        return false;
    const int starPos = int(star - s.data);
    quint8 sum = 0;
    for (int i = 1; i < starPos; ++i)
        sum ^= quint8(s.data[i]);
    const int digitsAvailable = std::min(2, s.size - starPos - 1);
    int expected = -1;
    if (digitsAvailable == 2 && hexDigit(star[1]) >= 0 && hexDigit(star[2]) >= 0) {
        expected = hexDigit(star[1]) * 16 + hexDigit(star[2]);
    } else {
        expected = convertWithQt(s, starPos + 1, digitsAvailable, [](const QStringRef& t) {
            bool ok = false;
            const int value = t.toInt(&ok, 16);
            return ok ? value : -1;
        });
    }
    return expected == sum;
}

template<typename Record, Record (*decode)(const NmeaFieldList&)>
void emitRecord(NMEAParser& parser, const NmeaFieldList& fields, NMEA_MODE)
{
    emit parser.sentenceIsReceived(decode(fields));
}

template<typename Record, Record (*decode)(const NmeaFieldList&, NMEA_MODE)>
void emitModeRecord(NMEAParser& parser, const NmeaFieldList& fields, NMEA_MODE mode)
{
    emit parser.sentenceIsReceived(decode(fields, mode), mode);
}

bool isAscii(const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

NMEAParser::NMEAParser(QObject* parent) : iParser(parent)
{
    registerNmeaRecordMetaTypes();
    // Reserved capacity survives emptying, so steady parsing does not allocate here.
    buffer.reserve(2 * maxBufferSize);
}

NMEAParser::~NMEAParser() = default;

void NMEAParser::clearBuffer()
{
    buffer.resize(0);
    readPos = 0;
    scannedPos = 0;
}

void NMEAParser::appendChunk(const QByteArray& data)
{
    const int size = data.size();
    if (size >= maxBufferSize) {
        buffer.resize(0);
        buffer.append(data.constData() + size - maxBufferSize, maxBufferSize);
        readPos = 0;
        scannedPos = 0;
        return;
    }
    // Dropping the oldest bytes only moves the front; the bytes themselves
    // are moved once the dead front outgrows the cap, so a stream without
    // line feeds costs no more per byte than one with them.
    const int excess = (buffer.size() - readPos) - (maxBufferSize - size);
    if (excess > 0)
        readPos += excess;
    if (readPos >= maxBufferSize) {
        buffer.remove(0, readPos);
        scannedPos = std::max(0, scannedPos - readPos);
        readPos = 0;
    }
    buffer.append(data.constData(), size);
}

void NMEAParser::parse(QByteArray data)
{
    // The buffer keeps only its last 10000 bytes; taking a large read in
    // slices of half that parses every complete line of it instead of
    // dropping all but its tail.
    const int slice = maxBufferSize / 2;
    for (int pos = 0; pos < data.size(); pos += slice) {
        parseSlice(QByteArray::fromRawData(data.constData() + pos,
                                           std::min(slice, data.size() - pos)));
    }
}

void NMEAParser::parseSlice(const QByteArray& data)
{
    if (data.isEmpty())
        return;
    appendChunk(data);
    if (parsing)
        return; // fed from a slot: the running loop below reads the new lines in order
    parsing = true;
    for (;;) {
        const int end = buffer.indexOf('\n', std::max(readPos, scannedPos));
        if (end < 0)
            break;
        const char* start = buffer.constData() + readPos;
        int length = end + 1 - readPos;
        readPos = end + 1;
        if (const void* nul = std::memchr(start, '\0', size_t(length)))
            length = int(static_cast<const char*>(nul) - start);
        parseLineBytes(QByteArray(start, length));
    }
    scannedPos = buffer.size();
    parsing = false;
}

void NMEAParser::parseLineBytes(const QByteArray& line)
{
    if (!isAscii(line)) {
        parseLine(QString::fromUtf8(line));
        return;
    }
    // Plain ASCII is its own UTF-8 text.
    emit dataParsed(line, INTERFACE_NMEA);
    decodeAscii(line);
}

QByteArray NMEAParser::reportedText(const QByteArray& line)
{
    return isAscii(line) ? line : QString::fromUtf8(line).toUtf8();
}

void NMEAParser::decodeLineBytes(const QByteArray& line)
{
    if (isAscii(line)) {
        decodeAscii(line);
        return;
    }
    const QString text = QString::fromUtf8(line);
    LatinLine bytes;
    processSentence(sentenceOf(text, bytes));
}

void NMEAParser::decodeAscii(const QByteArray& line)
{
    // Plain ASCII is its own Latin-1 image.
    NmeaSentence s;
    s.data = line.constData();
    s.size = line.size();
    processSentence(s);
}

void NMEAParser::parseLine(const QString& line)
{
    emit dataParsed(line.toUtf8(), INTERFACE_NMEA);
    LatinLine bytes;
    processSentence(sentenceOf(line, bytes));
}

void NMEAParser::processSentence(NmeaSentence s)
{
    const NMEA_MODE mode = (s.size > 0 && s.data[0] == '\\') ? NMEA_TAGGED : NMEA_PLAIN;
    if (mode == NMEA_TAGGED && s.size > 1) {
        // The tag block's own fields and checksum are not read.
        if (const void* close = std::memchr(s.data + 1, '\\', size_t(s.size - 1)))
            s.skip(int(static_cast<const char*>(close) - s.data) + 1);
    }
    if (!checksumMatches(s))
        return;
    const char* comma = static_cast<const char*>(std::memchr(s.data, ',', size_t(s.size)));
    if (!comma || comma - s.data < 3)
        return;
    dispatch(comma - 3, NmeaFieldList(s), mode);
}

void NMEAParser::dispatch(const char* type, const NmeaFieldList& f, NMEA_MODE mode)
{
    using Handler = void (*)(NMEAParser&, const NmeaFieldList&, NMEA_MODE);
    struct Row
    {
        char type[4];
        Handler handle;
    };
    static const Row rows[] = {
        {"GGA", &emitRecord<GGA, decodeGGA>},
        {"GSA",
            [](NMEAParser& p, const NmeaFieldList& f, NMEA_MODE m) {
                emit p.sentenceIsReceived(decodeGSA(f, m, p.invalidDop), m);
            }},
        {"GST", &emitRecord<GST, decodeGST>},
        {"GSV", &emitModeRecord<GSV, decodeGSV>},
        {"RMC", &emitRecord<RMC, decodeRMC>},
        {"VTG", &emitRecord<VTG, decodeVTG>},
        {"ZDA", &emitRecord<ZDA, decodeZDA>},
        {"HDG", &emitModeRecord<HDG, decodeHDG>},
        {"GNS", &emitRecord<GNS, decodeGNS>},
    };
    for (const Row& row : rows) {
        if (std::memcmp(type, row.type, 3) == 0) {
            row.handle(*this, f, mode);
            return;
        }
    }
}

NMEA_MODE NMEAParser::getNmeaMode(const QString& line) const
{
    return line.startsWith(QLatin1Char('\\')) ? NMEA_TAGGED : NMEA_PLAIN;
}

bool NMEAParser::verifyChecksum(const QString& line) const
{
    LatinLine bytes;
    return checksumMatches(sentenceOf(line, bytes));
}

QStringList NMEAParser::splitFields(const QString& line) const
{
    LatinLine bytes;
    const NmeaFieldList fields(sentenceOf(line, bytes));
    QStringList list;
    list.reserve(fields.count());
    for (int i = 0; i < fields.count(); ++i)
        list.append(fields.text(i));
    return list;
}

bool NMEAParser::isValidField(const QString& field) const
{
    return field != emptyFieldMarker;
}

// The field parsers below share one pattern: Latin-1 image, field list, decoder.
template<typename Decode> static auto decodeLine(const QString& line, Decode decode)
{
    LatinLine bytes;
    return decode(NmeaFieldList(sentenceOf(line, bytes)));
}

GGA NMEAParser::parseGGA(const QString& line) const
{
    return decodeLine(line, decodeGGA);
}

GSA NMEAParser::parseGSA(const QString& line, NMEA_MODE nmeaMode) const
{
    return decodeLine(
        line, [&](const NmeaFieldList& f) { return decodeGSA(f, nmeaMode, invalidDop); });
}

GST NMEAParser::parseGST(const QString& line) const
{
    return decodeLine(line, decodeGST);
}

GSV NMEAParser::parseGSV(const QString& line, NMEA_MODE nmeaMode) const
{
    return decodeLine(line, [&](const NmeaFieldList& f) { return decodeGSV(f, nmeaMode); });
}

RMC NMEAParser::parseRMC(const QString& line) const
{
    return decodeLine(line, decodeRMC);
}

VTG NMEAParser::parseVTG(const QString& line) const
{
    return decodeLine(line, decodeVTG);
}

ZDA NMEAParser::parseZDA(const QString& line) const
{
    return decodeLine(line, decodeZDA);
}

HDG NMEAParser::parseHDG(const QString& line, NMEA_MODE) const
{
    return decodeLine(line, [](const NmeaFieldList& f) { return decodeHDG(f, NMEA_PLAIN); });
}

GNS NMEAParser::parseGNS(const QString& line) const
{
    return decodeLine(line, decodeGNS);
}
