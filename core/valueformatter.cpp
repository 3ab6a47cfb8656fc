#include "core/valueformatter.h"

#include <QtAlgorithms>

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Widest fixed-point text of a double: 309 integer digits, sign, point, decimals.
constexpr int kMaxFastPrecision = 40;
constexpr int kMaxFixedText = 320 + kMaxFastPrecision + 2;
// Widest integer text: sign, zero padding up to 44 characters, 20 digits.
constexpr int kMaxIntegerText = 48;

// True when the exact binary value of `value` (finite) ends on a half of the
// last decimal kept: it then has exactly precision + 1 decimals, the last a 5.
bool isExactHalf(double value, int precision)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biasedExponent = int((bits >> 52) & 0x7FF);
    quint64 mantissa = bits & ((quint64(1) << 52) - 1);
    int exponent = -1074;
    if (biasedExponent != 0) {
        mantissa |= quint64(1) << 52;
        exponent = biasedExponent - 1075;
    }
    if (mantissa == 0)
        return false;
    return exponent + int(qCountTrailingZeroBits(mantissa)) == -(precision + 1);
}

// Adds one unit in the last place to the digits of [begin, end), skipping the point.
char* incrementMagnitude(char* begin, char* end)
{
    for (char* p = end; p != begin;) {
        --p;
        if (*p == '.')
            continue;
        if (*p != '9') {
            ++*p;
            return end;
        }
        *p = '0';
    }
    std::memmove(begin + 1, begin, size_t(end - begin));
    *begin = '1';
    return end + 1;
}

// The common case without the general conversion: a magnitude below 2^40
// after scaling carries an error below 2^-13, so its rounding is certain
// unless it lies that close to a half. Returns null when it cannot decide.
char* writeFixedScaled(char* out, double value, int precision)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12};
    if (precision >= int(sizeof kPowers / sizeof kPowers[0]))
        return nullptr;
    const double magnitude = std::fabs(value) * kPowers[precision];
    if (!(magnitude < 1099511627776.0))
        return nullptr; // large, infinite or NaN
    const double whole = std::floor(magnitude);
    const double fraction = magnitude - whole;
    if (std::fabs(fraction - 0.5) < 1e-3)
        return nullptr;
    const quint64 scaled = quint64(whole) + (fraction > 0.5 ? 1 : 0);
    const quint64 unit = quint64(kPowers[precision]);
    if (value < 0.0)
        *out++ = '-';
    out = std::to_chars(out, out + 24, scaled / unit).ptr;
    if (precision > 0) {
        *out++ = '.';
        quint64 decimals = scaled % unit;
        for (int i = precision - 1; i >= 0; --i) {
            out[i] = char('0' + decimals % 10);
            decimals /= 10;
        }
        out += precision;
    }
    return out;
}

// Writes at `out`, which has room for kMaxFixedText characters; returns the end.
char* writeFixed(char* out, double value, int precision)
{
    if (char* end = writeFixedScaled(out, value, precision))
        return end;
    if (std::isnan(value)) {
        std::memcpy(out, "nan", 3);
        return out + 3;
    }
    if (value == 0.0)
        value = 0.0; // no sign for a negative zero
    char* const end = out + kMaxFixedText;
    if (!std::isinf(value) && isExactHalf(value, precision)) {
        // The standard conversion rounds such halves to even; write the exact
        // value, drop its final 5 and round the magnitude up instead.
        char* last = std::to_chars(out, end, value, std::chars_format::fixed, precision + 1).ptr;
        --last;
        if (precision == 0)
            --last; // the point
        return incrementMagnitude(out + (out[0] == '-' ? 1 : 0), last);
    }
    return std::to_chars(out, end, value, std::chars_format::fixed, precision).ptr;
}

// Writes at `out`, which has room for kMaxIntegerText characters; returns the end.
char* writeInteger(char* out, qint64 value, int fieldWidth)
{
    quint64 magnitude = static_cast<quint64>(value);
    int used = 0;
    if (value < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
        used = 1;
    }
    if (fieldWidth > used + 1) {
        char digits[24];
        const int count = int(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
        for (int width = used + count; width < fieldWidth && width < kMaxIntegerText - 4; ++width)
            *out++ = '0';
        std::memcpy(out, digits, size_t(count));
        return out + count;
    }
    // Most fields are small numbers: satellite ids, angles, C/No, statuses.
    if (magnitude < 10) {
        *out = char('0' + magnitude);
        return out + 1;
    }
    if (magnitude < 100) {
        out[0] = char('0' + magnitude / 10);
        out[1] = char('0' + magnitude % 10);
        return out + 2;
    }
    return std::to_chars(out, out + 24, magnitude).ptr;
}

bool isFastPrecision(int precision)
{
    return precision >= 0 && precision <= kMaxFastPrecision;
}

} // namespace

QString ValueFormatter::toText(double value, bool valid, int precision)
{
    if (!valid)
        return QString();
    QByteArray text;
    appendFixed(text, value, precision);
    return QString::fromLatin1(text);
}

QString ValueFormatter::toText(int value, bool valid)
{
    return valid ? QString::number(value) : QString();
}

void ValueFormatter::appendFixed(QByteArray& out, double value, int precision)
{
    if (!isFastPrecision(precision)) {
        out.append(QByteArray::number(value, 'f', precision));
        return;
    }
    char buffer[kMaxFixedText];
    out.append(buffer, int(writeFixed(buffer, value, precision) - buffer));
}

TextLineWriter::TextLineWriter(const char* format) : m_out(&m_own), m_format(format) {}

TextLineWriter::TextLineWriter(TextLineWriter& outer, const char* format)
    : m_out(outer.m_out), m_format(format)
{
    outer.commit(outer.nextField(0));
}

void TextLineWriter::grow(int bytes)
{
    const int used = int(m_out->pos - m_out->begin);
    const int capacity = qMax(2 * int(m_out->limit - m_out->begin), used + bytes);
    QByteArray bigger(capacity, Qt::Uninitialized);
    std::memcpy(bigger.data(), m_out->begin, size_t(used));
    m_out->heap.swap(bigger);
    m_out->begin = m_out->heap.data();
    m_out->pos = m_out->begin + used;
    m_out->limit = m_out->begin + capacity;
}

TextLineWriter& TextLineWriter::fixed(double value, bool valid, int precision)
{
    if (valid && !isFastPrecision(precision))
        return text(QByteArray::number(value, 'f', precision));
    char* out = nextField(kMaxFixedText);
    commit(valid ? writeFixed(out, value, precision) : out);
    return *this;
}

TextLineWriter& TextLineWriter::general(double value, int significantDigits)
{
    return text(QByteArray::number(value, 'g', significantDigits));
}

TextLineWriter& TextLineWriter::largeInteger(qint64 value)
{
    char* out = nextField(kMaxIntegerText);
    commit(writeInteger(out, value, 0));
    return *this;
}

TextLineWriter& TextLineWriter::zeroPadded(qint64 value, int fieldWidth)
{
    char* out = nextField(kMaxIntegerText);
    commit(writeInteger(out, value, fieldWidth));
    return *this;
}

TextLineWriter& TextLineWriter::unsignedInteger(quint64 value)
{
    char* out = nextField(24);
    commit(std::to_chars(out, out + 24, value).ptr);
    return *this;
}

TextLineWriter& TextLineWriter::text(const QByteArray& text)
{
    char* out = nextField(text.size());
    std::memcpy(out, text.constData(), size_t(text.size()));
    commit(out + text.size());
    return *this;
}

TextLineWriter& TextLineWriter::text(const QString& text)
{
    char* out = nextField(text.size());
    for (const QChar c : text)
        *out++ = c.unicode() < 256 ? char(c.unicode()) : '?';
    commit(out);
    return *this;
}

void TextLineWriter::finish()
{
    const int rest = int(std::strlen(m_format));
    char* out = room(rest);
    std::memcpy(out, m_format, size_t(rest));
    commit(out + rest);
    m_format += rest;
}

QByteArray TextLineWriter::line() const
{
    return QByteArray(m_out->begin, int(m_out->pos - m_out->begin));
}
