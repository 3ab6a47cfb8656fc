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

    // The same texts appended to a line under construction.
    static void appendFixed(QByteArray& out, double value, int precision);
    // Six significant digits and the like ('g' notation).
    static void appendGeneral(QByteArray& out, double value, int significantDigits);
    // Zero-padded after the sign to at least `fieldWidth` characters, sign included.
    static void appendInteger(QByteArray& out, qint64 value, int fieldWidth = 0);
    static void appendUnsigned(QByteArray& out, quint64 value);
};

// Fills a text-line format such as "$RPOS_ECEF,%1,%2,%3,%4,%5\r\n" into `out`:
// each value call copies the format up to its next placeholder, drops the
// placeholder and writes the value there. The placeholders must stand in the
// format in ascending order, as they do in every line of the binary records.
class TextLineWriter
{
public:
    TextLineWriter(QByteArray& out, const char* format) : m_out(out), m_format(format) {}

    // Moves to the next placeholder; the caller writes its text into the line.
    QByteArray& field();

    // Fixed-point with `precision` decimals; an empty field when not valid.
    TextLineWriter& fixed(double value, bool valid, int precision);
    TextLineWriter& general(double value, int significantDigits);
    // A signed decimal; an empty field when not valid.
    TextLineWriter& integer(qint64 value, bool valid = true);
    TextLineWriter& zeroPadded(qint64 value, int fieldWidth);
    TextLineWriter& unsignedInteger(quint64 value);
    TextLineWriter& text(const QByteArray& text);

    // Copies what follows the last placeholder (the line end).
    void finish();

private:
    QByteArray& m_out;
    const char* m_format;
};
