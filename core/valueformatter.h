#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Turns record values into the text fields of the binary records' text lines.
// Numbers are written in the C locale: '.' as decimal point, a leading '-' for
// negative values, no grouping. Fixed-point text rounds exact halves away from
// zero, as Qt's own number formatting does.
class ValueFormatter
{
public:
    // The value with `precision` decimals, or an empty field when not valid.
    static QString toText(double value, bool valid, int precision);
    // The value as a signed decimal, or an empty field when not valid.
    static QString toText(int value, bool valid);

    // The fixed-point text appended to a line under construction.
    static void appendFixed(QByteArray& out, double value, int precision);
};

// Fills a text-line format such as "$RPOS_ECEF,%1,%2,%3,%4,%5\r\n": each value
// call copies the format up to its next placeholder, drops the placeholder and
// writes the value there. The placeholders must stand in the format in
// ascending order, as they do in every line of the binary records. The line is
// built on the stack and copied out once.
class TextLineWriter
{
public:
    explicit TextLineWriter(const char* format);
    // Fills the next placeholder of `outer` with a text of its own format.
    TextLineWriter(TextLineWriter& outer, const char* format);
    TextLineWriter(const TextLineWriter&) = delete;
    TextLineWriter& operator=(const TextLineWriter&) = delete;

    // Fixed-point with `precision` decimals; an empty field when not valid.
    TextLineWriter& fixed(double value, bool valid, int precision);
    // Six significant digits and the like ('g' notation).
    TextLineWriter& general(double value, int significantDigits);
    // A signed decimal; an empty field when not valid.
    Q_ALWAYS_INLINE TextLineWriter& integer(qint64 value, bool valid = true)
    {
        // Inline for the small numbers most fields hold (ids, angles, C/No,
        // statuses): satellite lines are dozens of them each.
        if (!valid) {
            commit(nextField(0));
            return *this;
        }
        if (static_cast<quint64>(value) >= 1000)
            return largeInteger(value);
        char* out = nextField(3);
        const int v = static_cast<int>(value);
        if (v >= 100)
            *out++ = char('0' + v / 100);
        if (v >= 10)
            *out++ = char('0' + v / 10 % 10);
        *out++ = char('0' + v % 10);
        commit(out);
        return *this;
    }
    // Zero-padded after the sign to at least `fieldWidth` characters, sign included.
    TextLineWriter& zeroPadded(qint64 value, int fieldWidth);
    TextLineWriter& unsignedInteger(quint64 value);
    TextLineWriter& text(const QByteArray& text);
    // Latin-1 text, such as a talker.
    TextLineWriter& text(const QString& text);

    // Copies what follows the last placeholder (the line end).
    void finish();
    // The line written so far.
    QByteArray line() const;

private:
    // The line under construction: on the stack unless it outgrows it.
    struct Buffer
    {
        char stack[1024];
        QByteArray heap;
        char* begin = stack;
        char* pos = stack;
        char* limit = stack + sizeof stack;
    };

    // Copies the format up to the next placeholder and drops the placeholder;
    // returns where the value goes, with room for `valueRoom` characters.
    // Inline and on locals: it runs for every field of every line, and the
    // output is char memory that may alias any member.
    Q_ALWAYS_INLINE char* nextField(int valueRoom)
    {
        // Most fields follow a lone comma: ",%N".
        if (m_format[0] == ',' && m_format[1] == '%') {
            const char* p = m_format + 2;
            while (*p >= '0' && *p <= '9')
                ++p;
            m_format = p;
            char* out = room(1 + valueRoom);
            *out = ',';
            return out + 1;
        }
        const char* const format = m_format;
        const char* p = format;
        while (*p && *p != '%')
            ++p;
        const int literal = int(p - format);
        char* out = room(literal + valueRoom);
        for (int i = 0; i < literal; ++i)
            out[i] = format[i];
        if (*p == '%') {
            ++p;
            while (*p >= '0' && *p <= '9')
                ++p;
        }
        m_format = p;
        return out + literal;
    }
    char* room(int bytes)
    {
        if (m_out->limit - m_out->pos < bytes)
            grow(bytes);
        return m_out->pos;
    }
    void commit(char* end) { m_out->pos = end; }
    void grow(int bytes);
    TextLineWriter& largeInteger(qint64 value);

    Buffer m_own;
    Buffer* m_out;
    const char* m_format;
};
