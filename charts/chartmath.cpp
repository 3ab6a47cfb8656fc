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

const QString& chartmath::fontKey(const QFont& font)
{
    // The few fonts the charts draw with, replaced in turn.
    struct Entry
    {
        QFont font;
        QString key;
    };
    static Entry recent[4];
    static int next = 0;
    for (const Entry& e : recent)
        if (!e.key.isEmpty() && e.font == font)
            return e.key;
    Entry& e = recent[next];
    next = (next + 1) % 4;
    e.font = font;
    e.key = font.key();
    return e.key;
}
