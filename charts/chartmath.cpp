#include "charts/chartmath.h"

namespace chartmath {

QColor qualityColor(short quality)
{
    static const Qt::GlobalColor kColors[] = {
        Qt::darkBlue,    // NOSOL
        Qt::cyan,        // SINGLE
        Qt::blue,        // CDDIFF
        Qt::darkCyan,    // PPP
        Qt::green,       // FIX
        Qt::yellow,      // FLOAT
        Qt::darkMagenta, // EXTRAPOLATED
        Qt::darkRed,     // MANUAL
        Qt::darkYellow,  // SIMULATOR
    };
    if (quality < 0 || quality >= short(sizeof kColors / sizeof kColors[0]))
        return QColor(Qt::black);
    return QColor(kColors[quality]);
}

} // namespace chartmath
