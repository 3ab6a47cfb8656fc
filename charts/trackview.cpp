/*
 * Plots a bounded queue of positions as dots, keeping all but the newest in a cached image so that
 * a new point usually costs one or two dots. Points are stored less the accumulated shift, so
 * moving the reference changes one offset and not the whole queue. On painting, drawData takes a
 * Mapping of everything that decides where dots land, updateCache brings the image up to date, and
 * the newest point goes on top in red. m_cachedCount says how many of the oldest points the image
 * holds, so whatever removes points from the queue must adjust it or call dropCached.
 */
#include "charts/trackview.h"

#include "charts/chartmath.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kQualityColours = 10; // codes 0 to 8, then black for every other code

} // namespace

TrackView::TrackView(QWidget* parent) : CoordinateGridView(parent) {}

// Compares exactly, since any change of scale, window, size or offset can move dots on the cached
// image.
bool TrackView::Mapping::operator==(const Mapping& o) const
{
    return ox == o.ox && oy == o.oy && sx == o.sx && sy == o.sy && left == o.left && right == o.right
        && bottom == o.bottom && top == o.top && size == o.size && dpr == o.dpr && shift == o.shift;
}

QColor TrackView::qualityColor(short quality)
{
    return chartmath::qualityColor(quality);
}

void TrackView::addPoint(double east, double north, short quality)
{
    // One garbled position must not leave a point that no window can show.
    const QPointF stored = QPointF(east, north) - shift; // less the reference's moves before it
    if (!std::isfinite(east) || !std::isfinite(north) || !std::isfinite(stored.x()) || !std::isfinite(stored.y()))
        return;
    // The second test keeps a limit of 0 from dequeuing an empty queue.
    if (points.size() >= maxPoints && !points.isEmpty()) {
        const Point dropped = points.dequeue();
        // The dropped point is the oldest and so among the cached ones; the count goes down with
        // it to keep matching the queue's indexes. Its place is worked out with the cache's own
        // mapping, because that is where its pixels are, and is left for updateCache to repaint.
        if (m_cachedCount > 0) {
            --m_cachedCount;
            if (m_cacheValid && visible(m_cacheMapping, dropped.first))
                m_damage.append(dotRect(m_cacheMapping, dropped.first));
            // Beyond this many patches the image is redrawn in full instead.
            if (m_damage.size() > kMaxDamage)
                dropCached();
        }
    }
    points.enqueue(Point(stored, quality));
    scheduleRepaint();
}

QQueue<TrackView::Point> TrackView::pointList() const
{
    QQueue<Point> list = points;
    // Adds the shift back, so callers get positions relative to the present reference.
    for (Point& p : list)
        p.first += shift;
    return list;
}

void TrackView::shiftPoints(double dx, double dy)
{
    // Checked as a whole before it is stored: if either sum is not finite, neither coordinate
    // changes.
    const QPointF moved = shift + QPointF(dx, dy);
    if (!std::isfinite(moved.x()) || !std::isfinite(moved.y()))
        return;
    shift = moved;
    dropCached();
    scheduleRepaint();
}

void TrackView::clear()
{
    points.clear();
    // The next points are then stored without an offset from earlier reference moves.
    shift = QPointF();
    dropCached();
    setTitle(QString());
    setTitleCurrent(true);
}

void TrackView::setTitleCurrent(bool current)
{
    if (titleCurrent == current)
        return;
    titleCurrent = current;
    // drawTitle picks its colour by this flag, so the overlay has to be drawn again.
    invalidateOverlay();
    scheduleRepaint();
}

void TrackView::setMaxNumberPoints(int n)
{
    n = std::max(0, n);
    if (points.size() > n) {
        // Removes the oldest points: with 500 stored and a limit of 200, the first 300 go. Indexes
        // then no longer match the cached image, so it is dropped rather than patched.
        points.erase(points.begin(), points.begin() + (points.size() - n));
        dropCached();
    }
    maxPoints = n;
    scheduleRepaint();
}

// Makes the next updateCache start from an empty image. With the count at 0, addPoint also stops
// collecting patches until then.
void TrackView::dropCached()
{
    m_cacheValid = false;
    m_cachedCount = 0;
    m_damage.clear();
}

void TrackView::zoom(double factor)
{
    // Zero, negative, infinite and NaN factors are ignored.
    if (!(factor > 0.0) || !std::isfinite(factor))
        return;
    const double v = vScale * factor;
    const double h = hScale * factor;
    // A tiny factor can make a product underflow to zero, and then both scales stay as they were.
    if (v != 0.0 && h != 0.0) {
        vScale = clampScale(v);
        hScale = clampScale(h);
        invalidateOverlay();
    }
    scheduleRepaint();
}

double TrackView::yGridStep(QPainter* painter) const
{
    // Both axes share one step, so the grid lines stand for the same distances each way.
    return xGridStep(painter);
}

TrackView::Mapping TrackView::mapping(QPainter* painter) const
{
    Mapping m;
    const QPointF o = origin(painter);
    m.ox = o.x();
    m.oy = o.y();
    m.sx = pixelsPerUnitX(painter);
    m.sy = pixelsPerUnitY(painter);
    const QPointF tl = visibleTopLeft();
    const QPointF br = visibleBottomRight();
    m.left = tl.x();
    m.top = tl.y();
    m.right = br.x();
    m.bottom = br.y();
    m.size = size();
    m.dpr = devicePixelRatioF();
    m.shift = shift;
    return m;
}

// Takes a stored point and adds the shift itself. The bounds are strict, so a point exactly on the
// window's edge is not drawn.
bool TrackView::visible(const Mapping& m, const QPointF& p) const
{
    const QPointF q = p + m.shift;
    return m.left < q.x() && q.x() < m.right && m.bottom < q.y() && q.y() < m.top;
}

// The square a dot's sprite covers, for a stored point. The pen width of 1 must match the one in
// dotSprite, or the sprite and its patch would differ in size. Callers test visible() first, which
// keeps far-off coordinates away from the rounding. With ox = 100, sx = 2 and x = 10.3, the centre
// is 120.6, rounded to 121.
QRect TrackView::dotRect(const Mapping& m, const QPointF& p) const
{
    const int h = SpriteCache::half(pointRadius, 1.0);
    const QPointF q = p + m.shift;
    const QPoint c(qRound(m.ox + m.sx * q.x()), qRound(m.oy - m.sy * q.y()));
    return QRect(c.x() - h, c.y() - h, 2 * h, 2 * h);
}

QImage TrackView::dotSprite(const QColor& color, const QPaintDevice* device)
{
    SpriteCache::Circle c;
    c.pen = color;
    c.penWidth = 1.0;
    c.brush = color;
    c.radius = pointRadius;
    c.antialiased = false;
    // Returned by value, so the image outlives a clearing of the sprite table; updateCache holds
    // several of these at once.
    return sprites.circle(c, device);
}

void TrackView::drawDot(QPainter* painter, const Mapping& m, const QPointF& p, const QImage& sprite)
{
    painter->drawImage(dotRect(m, p).topLeft(), sprite);
}

// Unlike drawDot, this expects a point with the shift already added.
void TrackView::drawPoint(QPainter* painter, const QPointF& point, short quality, bool newest)
{
    const QColor color = newest ? QColor(Qt::red) : qualityColor(quality);
    SpriteCache::drawCentred(painter, dotSprite(color, painter->device()), SpriteCache::half(pointRadius, 1.0),
                             toPixel(painter, point));
}

// Works in three steps: start a fresh image if the mapping changed or the cache was dropped,
// repair the patches of dropped dots, then add the points not yet in the image. The newest point
// is left out, as drawData paints it red.
void TrackView::updateCache(QPainter* painter, const Mapping& m)
{
    const int older = std::max(0, int(points.size()) - 1); // all but the newest
    QImage colours[kQualityColours];
    for (int q = 0; q < kQualityColours; ++q)
        colours[q] = dotSprite(qualityColor(short(q)), painter->device());
    const auto sprite = [&](short quality) -> const QImage& {
        // Codes 0 to 8 index their own sprite; others, such as -1 or 12, use the last one.
        return colours[quality >= 0 && quality < kQualityColours - 1 ? quality : kQualityColours - 1];
    };
    if (!m_cacheValid || !(m == m_cacheMapping)) {
        m_cache = widgetImage(palette().color(QPalette::Window));
        m_cacheMapping = m;
        m_cacheValid = true;
        m_cachedCount = 0;
        m_damage.clear();
    }
    // Opened only after the image may have been replaced, because the painter must work on the
    // final one.
    QPainter cp(&m_cache);
    if (!m_damage.isEmpty()) {
        // The pixels of dropped dots, drawn again from the dots still stored, in order.
        QRect bounds;
        for (const QRect& r : qAsConst(m_damage)) {
            cp.fillRect(r, palette().color(QPalette::Window));
            // The union of the patches is a cheap first test that rules out most dots before each
            // patch is checked.
            bounds |= r;
        }
        QRegion region;
        for (const QRect& r : qAsConst(m_damage))
            region += r;
        // Without the clip, an old dot reaching over a patch's edge would paint over newer dots
        // outside it.
        cp.setClipRegion(region);
        for (int i = 0; i < m_cachedCount; ++i) {
            const Point& p = points.at(i);
            if (!visible(m, p.first))
                continue;
            const QRect r = dotRect(m, p.first);
            if (!r.intersects(bounds))
                continue;
            // One overlapping patch is enough: the clip covers all of them, so the dot is drawn
            // once.
            for (const QRect& d : qAsConst(m_damage)) {
                if (r.intersects(d)) {
                    drawDot(&cp, m, p.first, sprite(p.second));
                    break;
                }
            }
        }
        cp.setClipping(false);
        m_damage.clear();
    }
    // Every dot is the same opaque disc, so a newer dot on the same whole
    // pixel covers an older one exactly: of the dots to add, each pixel's
    // newest is kept and they are drawn oldest first. A receiver standing
    // still puts most of its dots on a few pixels, and a moving reference
    // redraws them all in every frame.
    const int w = m.size.width();
    const int h = m.size.height();
    m_takenPixels.assign(size_t(std::max(0, w)) * size_t(std::max(0, h)), false);
    m_dotsToDraw.clear();
    // Walks from new to old, so the first dot to claim a pixel is the newest one there. With
    // indexes 2, 3 and 4 to add and 2 on the same pixel as 4, the list becomes 4, 3 and is drawn
    // as 3, then 4.
    for (int i = older - 1; i >= m_cachedCount; --i) {
        const Point& p = points.at(i);
        if (!visible(m, p.first))
            continue;
        const QPoint at = dotRect(m, p.first).topLeft();
        // A sprite whose corner lies left of or above the widget has no entry in the table but may
        // still show in part, so it is drawn without the check.
        if (at.x() >= 0 && at.y() >= 0 && at.x() < w && at.y() < h) {
            const size_t pixel = size_t(at.y()) * size_t(w) + size_t(at.x());
            if (m_takenPixels[pixel])
                continue;
            m_takenPixels[pixel] = true;
        }
        m_dotsToDraw.push_back(i);
    }
    for (auto i = m_dotsToDraw.crbegin(); i != m_dotsToDraw.crend(); ++i)
        drawDot(&cp, m, points.at(*i).first, sprite(points.at(*i).second));
    m_cachedCount = older;
}

void TrackView::drawData(QPainter* painter)
{
    const Mapping m = mapping(painter);
    updateCache(painter, m);
    painter->drawImage(QPoint(0, 0), m_cache);
    // The red dot never enters the cached image. Once another point follows, updateCache adds this
    // one in its quality colour.
    if (!points.isEmpty() && visible(m, points.last().first))
        drawPoint(painter, points.last().first + shift, points.last().second, true);
}

void TrackView::drawAxisLines(QPainter* painter, const QVector<QLineF>& lines)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setPen(QPen(Qt::black, 1.5));
    for (const QLineF& line : lines)
        painter->drawLine(line);
    // Smoothing is switched off again because SpriteCache copies line strips only on a painter
    // without it.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void TrackView::drawYAxis(QPainter* painter)
{
    const double a = arrowSize;
    const double x0 = xToPixel(painter, 0);
    const double yT = yToPixel(painter, visibleTopLeft().y());
    const double yB = yToPixel(painter, visibleBottomRight().y());
    // The arrowhead is two strokes back from the tip: with arrowSize 6 they end 30 pixels below it
    // and 3 pixels to either side.
    drawAxisLines(painter, {QLineF(x0, yT, x0, yB), QLineF(x0, yT, x0 + a / 2, yT + 5 * a),
                            QLineF(x0, yT, x0 - a / 2, yT + 5 * a)});
}

void TrackView::drawXAxis(QPainter* painter)
{
    const double a = arrowSize;
    const double y0 = yToPixel(painter, 0);
    const double xR = xToPixel(painter, visibleBottomRight().x());
    const double xL = xToPixel(painter, visibleTopLeft().x());
    drawAxisLines(painter, {QLineF(xR, y0, xL, y0), QLineF(xR, y0, xR - 5 * a, y0 + a / 2),
                            QLineF(xR, y0, xR - 5 * a, y0 - a / 2)});
}

QString TrackView::gridLabelText(double value)
{
    // Zero, negative and NaN values get no text, and the label methods then draw nothing.
    if (!(value > 0))
        return QString();
    // Smaller values get more decimals: 0.05 gives "0.050", 0.5 gives "0.50", 5 gives "5.0" and
    // 240 gives "240".
    const int decimals = value < 0.1 ? 3 : value < 1 ? 2 : value < 10 ? 1 : 0;
    return QString::number(value, 'f', decimals);
}

void TrackView::drawYLabel(QPainter* painter, double value, double pixel)
{
    const QString text = gridLabelText(value);
    if (text.isEmpty())
        return;
    QRect box = textBox(painter, text, 3);
    // Placed beside the vertical axis from the middle of the widget, and centred on the grid
    // line's pixel.
    box.translate(chartmath::toPixelInt(rect().center().x() + arrowSize),
                  chartmath::toPixelInt(pixel - QRectF(box).center().y()));
    // A label cut at the edge would read as another value ("240" as "24").
    if (!rect().contains(box))
        return;
    drawTextInBox(painter, box, Qt::AlignCenter, text, textPen.color());
}

void TrackView::drawXLabel(QPainter* painter, double value, double pixel)
{
    const QString text = gridLabelText(value);
    if (text.isEmpty())
        return;
    QRect box = textBox(painter, text, 3);
    box.translate(chartmath::toPixelInt(pixel - box.width() / 2.0),
                  chartmath::toPixelInt(rect().center().y() + box.height() + arrowSize / 2));
    // A label cut at the edge would read as another value ("240" as "24").
    if (!rect().contains(box))
        return;
    drawTextInBox(painter, box, Qt::AlignCenter, text, textPen.color());
}

void TrackView::drawTitle(QPainter* painter)
{
    const QString text = QStringLiteral("  ") + title;
    QRect box = textBox(painter, text, 0);
    const QRect r = rect();
    box.translate(r.left() + textAdvance(painter, QStringLiteral(" ")),
                  chartmath::toPixelInt(r.bottom() - 0.3 * box.height()));
    // Grey marks a title that setTitleCurrent has declared out of date.
    drawTextInBox(painter, box, Qt::AlignCenter, text, titleCurrent ? textPen.color() : QColor(Qt::gray));
    drawAxisTitles(painter);
}

void TrackView::drawAxisTitles(QPainter* painter)
{
    const QRect r = rect();
    const QPoint c = r.center();
    const double a = arrowSize;
    struct Placed
    {
        QString text;
        double dx;
        double dy;
    };
    const auto box = [&](const QString& text) { return textBox(painter, text, 3); };
    const QRectF w = box(tr("W"));
    const QRectF n = box(tr("N, m."));
    const QRectF e = box(tr("E, m."));
    const QRectF s = box(tr("S"));
    // dx and dy are shifts for each text's own box, not final positions, so the box is built again
    // below and then moved. Using the box sizes keeps the placing right when a translation is
    // longer or shorter.
    const Placed placed[] = {
        {tr("W"), r.left() + w.center().x(), c.y() + w.center().y() - a},
        {tr("N, m."), c.x() - n.width() - a, r.top() + n.height()},
        {tr("E, m."), r.right() - e.width(), c.y() + e.center().y() - a},
        {tr("S"), c.x() - s.width() - a, r.bottom() - s.center().x()},
    };
    for (const Placed& p : placed) {
        QRect b = box(p.text);
        b.translate(chartmath::toPixelInt(p.dx), chartmath::toPixelInt(p.dy));
        drawTextInBox(painter, b, Qt::AlignCenter, p.text, textPen.color());
    }
}
