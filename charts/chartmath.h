#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <cmath>

namespace chartmath {

// A pixel coordinate truncated toward zero as the painter's integer calls want
// it; values far off the widget (or not numbers, from an empty window) are held
// where the conversion to int stays defined.
inline int toPixelInt(double v)
{
    constexpr double kLimit = 1e7;
    if (!(v == v))
        return 0;
    if (v > kLimit)
        return int(kLimit);
    if (v < -kLimit)
        return -int(kLimit);
    return int(v);
}

// Colour of a point by its solution-quality code; black for any other code.
QColor qualityColor(short quality);

// QFont::key() of the font: the charts key their caches by it many times a
// frame, and building it each time costs more than the drawing it saves.
const QString& fontKey(const QFont& font);

} // namespace chartmath
