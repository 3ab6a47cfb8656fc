#include "core/valueformatter.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Widest fixed-point text of a double: 309 integer digits, sign, point, decimals.
constexpr int kMaxFastPrecision = 40;
constexpr int kFixedBufferSize = 320 + kMaxFastPrecision + 2;

// True when the exact binary value of `value` ends on a half of the last
// decimal kept: it then has exactly precision + 1 decimals, the last a 5.
bool isExactHalf(double value, int precision)
{
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent);
    auto bits = static_cast<quint64>(std::ldexp(mantissa, 53));
    if (bits == 0)
        return false;
    int lowest = exponent - 53;
    while ((bits & 1u) == 0) {
        bits >>= 1;
        ++lowest;
    }
    return lowest == -(precision + 1);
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

int formatFixed(char* buffer, double value, int precision)
{
    if (std::isnan(value)) {
        std::memcpy(buffer, "nan", 3);
        return 3;
    }
    if (value == 0.0)
        value = 0.0; // no sign for a negative zero
    char* const end = buffer + kFixedBufferSize;
    if (!std::isinf(value) && isExactHalf(value, precision)) {
        // The standard conversion rounds such halves to even; write the exact
        // value, drop its final 5 and round the magnitude up instead.
        char* last = std::to_chars(buffer, end, value, std::chars_format::fixed, precision + 1).ptr;
        --last;
        if (precision == 0)
            --last; // the point
        char* digits = buffer + (buffer[0] == '-' ? 1 : 0);
        return int(incrementMagnitude(digits, last) - buffer);
    }
    return int(std::to_chars(buffer, end, value, std::chars_format::fixed, precision).ptr - buffer);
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
    if (precision < 0 || precision > kMaxFastPrecision) {
        out.append(QByteArray::number(value, 'f', precision));
        return;
    }
    char buffer[kFixedBufferSize];
    out.append(buffer, formatFixed(buffer, value, precision));
}

void ValueFormatter::appendGeneral(QByteArray& out, double value, int significantDigits)
{
    out.append(QByteArray::number(value, 'g', significantDigits));
}

void ValueFormatter::appendInteger(QByteArray& out, qint64 value, int fieldWidth)
{
    char buffer[48];
    char* p = buffer;
    quint64 magnitude = static_cast<quint64>(value);
    if (value < 0) {
        *p++ = '-';
        magnitude = 0 - magnitude;
    }
    char digits[24];
    const int count = int(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    for (int width = count + (value < 0 ? 1 : 0); width < fieldWidth && width < 44; ++width)
        *p++ = '0';
    std::memcpy(p, digits, size_t(count));
    out.append(buffer, int(p - buffer) + count);
}

void ValueFormatter::appendUnsigned(QByteArray& out, quint64 value)
{
    char buffer[24];
    out.append(buffer, int(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer));
}

QByteArray& TextLineWriter::field()
{
    const char* p = m_format;
    while (*p && *p != '%')
        ++p;
    m_out.append(m_format, int(p - m_format));
    if (*p == '%') {
        ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
    }
    m_format = p;
    return m_out;
}

TextLineWriter& TextLineWriter::fixed(double value, bool valid, int precision)
{
    QByteArray& out = field();
    if (valid)
        ValueFormatter::appendFixed(out, value, precision);
    return *this;
}

TextLineWriter& TextLineWriter::general(double value, int significantDigits)
{
    ValueFormatter::appendGeneral(field(), value, significantDigits);
    return *this;
}

TextLineWriter& TextLineWriter::integer(qint64 value, bool valid)
{
    QByteArray& out = field();
    if (valid)
        ValueFormatter::appendInteger(out, value);
    return *this;
}

TextLineWriter& TextLineWriter::zeroPadded(qint64 value, int fieldWidth)
{
    ValueFormatter::appendInteger(field(), value, fieldWidth);
    return *this;
}

TextLineWriter& TextLineWriter::unsignedInteger(quint64 value)
{
    ValueFormatter::appendUnsigned(field(), value);
    return *this;
}

TextLineWriter& TextLineWriter::text(const QByteArray& text)
{
    field().append(text);
    return *this;
}

void TextLineWriter::finish()
{
    m_out.append(m_format);
    m_format += std::strlen(m_format);
}
