#include "common/numberinput.h"

#include <QLocale>

#include <cmath>

std::optional<qint64> parseInteger(const QString& text, qint64 min, qint64 max, int base)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok, base);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<double> parseReal(const QString& text, double min, double max)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // The C locale alone reads "0,500" as 500: a comma typed as a decimal
    // point must be refused, not taken for a thousands separator.
    QLocale cLocale = QLocale::c();
    cLocale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = cLocale.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value) || value < min || value > max)
        return std::nullopt;
    return value;
}
