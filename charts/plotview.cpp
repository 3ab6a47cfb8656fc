#include "charts/plotview.h"

#include "charts/chartmath.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDay = 86400.0;
constexpr int kQualityColours = 10;

} // namespace

PlotView::PlotView(QWidget* parent) : CoordinateGridView(parent)
{
    topLeft = QPointF(0, 1.2);
    bottomRight = QPointF(kSpan, -1.2);
    fixedWindowY = true;
    fixedWindowX = true;
    // The time lines move with every point: nothing to keep between frames.
    setOverlayCached(false);
}

QColor PlotView::qualityColor(short quality)
{
    return chartmath::qualityColor(quality);
}

QPointF PlotView::visibleTopLeft() const
{
    return QPointF(bottomRight.x() - (bottomRight.x() - topLeft.x()) / hScale, topLeft.y() / vScale);
}

QPointF PlotView::visibleBottomRight() const
{
    return QPointF(bottomRight.x(), bottomRight.y() / vScale);
}

double PlotView::xToPixel(QPainter* painter, double x) const
{
    return pixelsPerUnitX(painter) * (x - visibleTopLeft().x());
}

double PlotView::wrapDay(double t)
{
    double r = std::fmod(t, kDay);
    if (r < 0)
        r += kDay;
    return r;
}

double PlotView::unwrapTime(double t) const
{
    const double r = visibleBottomRight().x();
    return r - wrapDay(r - t);
}

double PlotView::rightPadding() const
{
    // A widget without width counts as one pixel wide, so the gap stays finite.
    const int w = std::max(1, width());
    const int gapPixels = int(pointRadius * 7.0);
    return std::floor((visibleBottomRight().x() - visibleTopLeft().x()) * gapPixels / w + 0.5);
}

void PlotView::addPoint(double time, double value, short quality)
{
    // A time off the day or a value that is not a number would move the window
    // where no later point brings it back (or where its grid never ends).
    if (!std::isfinite(value) || !std::isfinite(value - shift) || !(time >= 0.0 && time < kDayEnd))
        return;
    const double right = rightPadding() + time;
    bottomRight.setX(right);
    topLeft.setX(right - kSpan);
    if (points.size() >= maxPoints && !points.isEmpty())
        points.dequeue();
    points.enqueue(Point(QPointF(time, value - shift), quality));
    scheduleRepaint();
}

QQueue<PlotView::Point> PlotView::pointList() const
{
    QQueue<Point> list = points;
    for (Point& p : list)
        p.first.ry() += shift;
    return list;
}

void PlotView::shiftPoints(double delta)
{
    if (!std::isfinite(shift + delta))
        return;
    shift += delta;
    scheduleRepaint();
}

void PlotView::clear()
{
    points.clear();
    shift = 0.0;
    scheduleRepaint();
}

void PlotView::setHScale(double in_hScale)
{
    if (!(in_hScale > 0.0) || !std::isfinite(in_hScale))
        return;
    const double before = rightPadding();
    bottomRight.rx() -= before;
    topLeft.setX(bottomRight.x() - kSpan);
    CoordinateGridView::setHScale(in_hScale);
    bottomRight.rx() += rightPadding();
    topLeft.setX(bottomRight.x() - kSpan);
    scheduleRepaint();
}

void PlotView::zoom(double factor)
{
    if (!(factor > 0.0) || !std::isfinite(factor))
        return;
    const double v = vScale * factor;
    if (v != 0.0)
        vScale = clampScale(v);
    scheduleRepaint();
}

double PlotView::roundXStep(double step) const
{
    static const double kSeries[] = {1, 2, 5, 10, 15, 20, 30, 60};
    if (step < 60) {
        for (double s : kSeries) {
            if (s >= step)
                return s;
        }
    }
    if (!std::isfinite(step))
        return 0.0;
    return 60.0 * std::ceil(step / 60.0);
}

double PlotView::xGridStep(QPainter* painter) const
{
    const int labelWidth = textAdvance(painter, QStringLiteral("999:99999"));
    const int n = labelWidth > 0 ? width() / labelWidth : 0;
    // Narrower than one label: no time line fits.
    if (n <= 0)
        return 0.0;
    return roundXStep((visibleBottomRight().x() - visibleTopLeft().x()) / n);
}

void PlotView::drawXGrid(QPainter* painter)
{
    const double step = xGridStep(painter);
    if (!usableStep(step))
        return;
    const double left = wrapDay(visibleTopLeft().x());
    const double right = visibleBottomRight().x();
    const QRect r = rect();
    double t = unwrapTime(left + step - std::fmod(left, step));
    for (int k = 0; k < kMaxGridLines && t < right; ++k, t += step) {
        const double px = xToPixel(painter, t);
        const int ix = chartmath::toPixelInt(px);
        sprites.drawLine(painter, gridPen, ix, r.top(), ix, r.bottom());
        drawTimeLabel(painter, wrapDay(t), px);
    }
}

QString PlotView::timeLabel(double t)
{
    const int s = int(t);
    const int minutes = s / 60 - 60 * (s / 3600);
    const int seconds = int(std::fmod(t, 60.0));
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
}

void PlotView::drawTimeLabel(QPainter* painter, double t, double pixel)
{
    const QString text = timeLabel(t);
    QRect box = textBox(painter, text, 3);
    box.translate(chartmath::toPixelInt(pixel - box.width() / 2.0), rect().bottom() - box.height());
    // A label cut by the edge or by the value labels would read as another time.
    if (box.left() < valueLabelsRight(painter) || box.right() > rect().right())
        return;
    // On its own background: dots far from zero pass under the label, not through it.
    painter->fillRect(box, palette().color(backgroundRole()));
    drawTextInBox(painter, box, Qt::AlignCenter, text, textPen.color(), true);
}

int PlotView::valueLabelsRight(QPainter* painter) const
{
    return rect().left() + textAdvance(painter, QStringLiteral("-9.9999"));
}

int PlotView::timeLabelsTop(QPainter* painter) const
{
    const QRect box = textBox(painter, QStringLiteral("00:00"), 3);
    return rect().bottom() - box.height() + box.top();
}

void PlotView::drawYAxis(QPainter* painter)
{
    const double py = yToPixel(painter, 0);
    const int iy = chartmath::toPixelInt(py);
    sprites.drawLine(painter, QPen(QColor(Qt::lightGray), 1, Qt::SolidLine), rect().left(), iy, rect().right(), iy);
    drawYLabel(painter, 0, py);
}

void PlotView::drawYLabel(QPainter* painter, double value, double pixel)
{
    const QString text = QString::number(value, 'g', 6);
    // Positive labels are measured with a minus sign, so all boxes are equally wide.
    QRect box = textBox(painter, value >= 0 ? text + QLatin1Char('-') : text, 3);
    box.translate(rect().left(), chartmath::toPixelInt(pixel - QRectF(box).center().y()));
    // Not over the time labels along the bottom, and not cut at the top.
    if (box.bottom() >= timeLabelsTop(painter) || box.top() < rect().top())
        return;
    drawTextInBox(painter, box, Qt::AlignRight | Qt::AlignVCenter, text, textPen.color(), true);
}

void PlotView::drawTitle(QPainter* painter)
{
    QRect box = textBox(painter, title, 3);
    const QRect r = rect();
    box.translate(r.left() + textAdvance(painter, QStringLiteral("-9.9999")), r.top() + box.height());
    drawTextInBox(painter, box, Qt::AlignCenter, title, textPen.color(), true);
}

void PlotView::drawPoint(QPainter* painter, const QPointF& centre, short quality, bool newest)
{
    SpriteCache::Circle c;
    c.pen = newest ? QColor(Qt::red) : qualityColor(quality);
    c.brush = c.pen;
    c.penWidth = 1.0;
    c.radius = pointRadius;
    SpriteCache::drawCentred(painter, sprites.circle(c, painter->device()), SpriteCache::half(pointRadius, 1.0),
                             centre);
}

void PlotView::drawData(QPainter* painter)
{
    if (points.isEmpty())
        return;
    // The mapping and the sprites once per frame, not once per dot.
    const double left = visibleTopLeft().x();
    const double right = visibleBottomRight().x();
    const double sx = pixelsPerUnitX(painter);
    const double sy = pixelsPerUnitY(painter);
    const double oy = origin(painter).y();
    const int half = SpriteCache::half(pointRadius, 1.0);
    QImage colours[kQualityColours];
    for (int q = 0; q < kQualityColours; ++q) {
        SpriteCache::Circle c;
        c.pen = c.brush = qualityColor(short(q));
        c.radius = pointRadius;
        colours[q] = sprites.circle(c, painter->device());
    }
    // Every dot is the same opaque disc, so a later dot on the same whole
    // pixel covers an earlier one exactly: newest first, each pixel's last
    // dot is kept, and they are drawn oldest first as before. A receiver
    // standing still puts most of its dots on a few pixels.
    const int last = points.size() - 1;
    const int w = width();
    const int h = height();
    std::vector<bool>& taken = takenPixels;
    taken.assign(size_t(std::max(0, w)) * size_t(std::max(0, h)), false);
    auto& dots = dotsToDraw;
    dots.clear();
    for (int i = last - 1; i >= 0; --i) {
        const Point& p = points.at(i);
        if (!(p.first.x() > left))
            continue;
        const double t = right - wrapDay(right - p.first.x());
        const QPointF centre(sx * (t - left), oy - sy * (p.first.y() + shift));
        const double x = std::round(centre.x());
        const double y = std::round(centre.y());
        if (x >= 0 && y >= 0 && x < w && y < h) {
            const size_t at = size_t(y) * size_t(w) + size_t(x);
            if (taken[at])
                continue;
            taken[at] = true;
        }
        const short q = p.second;
        dots.push_back({centre, q >= 0 && q < kQualityColours - 1 ? q : kQualityColours - 1});
    }
    for (auto dot = dots.crbegin(); dot != dots.crend(); ++dot)
        SpriteCache::drawCentred(painter, colours[dot->second], half, dot->first);
    const Point& newest = points.last();
    if (newest.first.x() > left)
        drawPoint(painter,
                  QPointF(xToPixel(painter, unwrapTime(newest.first.x())), yToPixel(painter, newest.first.y() + shift)),
                  newest.second, true);
}
