#include "app/firststartlayout.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// Edges are scaled, not sizes, so windows that touch in the reference still
// touch and never overlap after rounding.
int scaled(int coordinate, double factor)
{
    return int(std::lround(coordinate * factor));
}

} // namespace

QVector<QRect> fitFirstStartLayout(const QVector<QRect>& reference, const QVector<QSize>& minimum,
                                   const QSize& area)
{
    const double sx = double(area.width()) / kFirstStartReferenceWidth;
    const double sy = double(area.height()) / kFirstStartReferenceHeight;
    QVector<QRect> result;
    result.reserve(reference.size());
    for (int i = 0; i < reference.size(); ++i) {
        const QRect& r = reference.at(i);
        const int left = scaled(r.left(), sx);
        const int top = scaled(r.top(), sy);
        QSize size(scaled(r.left() + r.width(), sx) - left, scaled(r.top() + r.height(), sy) - top);
        if (i < minimum.size())
            size = size.expandedTo(minimum.at(i));
        // Pushed back inside where it fits; where it does not, the title bar
        // (top left) stays in the area.
        const int x = std::max(0, std::min(left, area.width() - size.width()));
        const int y = std::max(0, std::min(top, area.height() - size.height()));
        result.append(QRect(QPoint(x, y), size));
    }
    return result;
}

QVector<int> firstStartStackingOrder(const QVector<QRect>& rects)
{
    QVector<int> order(rects.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QRect& ra = rects.at(a);
        const QRect& rb = rects.at(b);
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    return order;
}
