#pragma once

#include <QString>

#include <optional>

// Numbers typed by the user, checked against the range the value has on the
// wire before anything is sent or stored. Text that is not wholly a number
// (surrounding blanks allowed), or lies outside [min, max], gives no value: the
// caller refuses it and names the field; nothing is truncated, wrapped or
// turned into 0. Decimal points are '.', whatever the locale, and no group
// separators are accepted.

// A whole number in the given base (10 or 16; "0x" is not accepted in base 16).
std::optional<qint64> parseInteger(const QString& text, qint64 min, qint64 max, int base = 10);

// A finite real number.
std::optional<double> parseReal(const QString& text, double min, double max);
