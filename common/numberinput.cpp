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
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value) || value < min || value > max)
        return std::nullopt;
    return value;
}
