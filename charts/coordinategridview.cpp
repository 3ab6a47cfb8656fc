/*
 * Base for charts that draw data over a coordinate window with grid, axes, title and legend.
 * Changes of scale or title call scheduleRepaint, which spaces frames at least kFrameMs apart, and
 * paintEvent then draws the data first and the overlay on top. The overlay can be kept as an
 * image, which is redrawn after invalidateOverlay or a change of pixel size. The mapping from
 * values to pixels is derived afresh from widget size, margins, scales and the visible window, so
 * drawing and grid spacing follow the same numbers. Several drawing steps are empty here.
 */
#include "charts/coordinategridview.h"

#include "charts/chartmath.h"

#include <QEvent>
#include <QGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

CoordinateGridView::CoordinateGridView(QWidget* parent)
    : QWidget(parent),
      gridPen(QColor(Qt::lightGray), 0, Qt::DashLine),
      textPen(QColor(Qt::black), 1, Qt::SolidLine),
      fillBrush(Qt::transparent, Qt::SolidPattern)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setAutoFillBackground(true);
    setPalette(pal);
    // Without this the widget gets no pinch events, and gestureEvent is never reached.
    grabGesture(Qt::PinchGesture);

    m_repaintTimer.setSingleShot(true);
    m_repaintTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_repaintTimer, &QTimer::timeout, this, &CoordinateGridView::requestFrame);
}

CoordinateGridView::~CoordinateGridView() = default;

double CoordinateGridView::clampScale(double scale)
{
    return std::clamp(scale, kMinScale, kMaxScale);
}

void CoordinateGridView::setVScale(double in_vScale)
{
    // 0 is ignored as before; negative, NaN and infinite scales as well, since
    // they would turn or blank the chart for good.
    if (!(in_vScale > 0.0) || !std::isfinite(in_vScale))
        return;
    vScale = clampScale(in_vScale);
    emit vScaleChanged(in_vScale);
    invalidateOverlay();
    scheduleRepaint();
}

void CoordinateGridView::setHScale(double in_hScale)
{
    if (!(in_hScale > 0.0) || !std::isfinite(in_hScale))
        return;
    hScale = clampScale(in_hScale);
    emit hScaleChanged(in_hScale);
    invalidateOverlay();
    scheduleRepaint();
}

// An unchanged title keeps the cached overlay but still asks for a frame.
void CoordinateGridView::setTitle(const QString& in_title)
{
    if (title != in_title) {
        title = in_title;
        invalidateOverlay();
    }
    scheduleRepaint();
}

// Merges many requests into one frame. If the last frame is at least kFrameMs old, or none has
// been painted, the frame is asked for at once; otherwise the timer waits for the remainder.
void CoordinateGridView::scheduleRepaint()
{
    // A frame already asked for will show this change too.
    if (m_repaintTimer.isActive() || m_updatePending)
        return;
    const qint64 since = m_sinceLastFrame.isValid() ? m_sinceLastFrame.elapsed() : kFrameMs;
    if (since >= kFrameMs)
        requestFrame();
    else
        m_repaintTimer.start(int(kFrameMs - since));
}

// Marks a frame as on its way, so that scheduleRepaint stays quiet until paintEvent or a resize
// clears the mark. Were it set on a hidden widget, it could block later requests.
void CoordinateGridView::requestFrame()
{
    // Hidden, no frame comes; showing the widget paints it anyway.
    m_updatePending = isVisible();
    update();
}

QFontMetrics CoordinateGridView::metricsOf(QPainter* painter) const
{
    return painter ? painter->fontMetrics() : fontMetrics();
}

// Measures a text once per font and remembers bounds and advance. The result is returned by value,
// so a later clearing of the cache cannot leave the caller with a dangling reference.
CoordinateGridView::Measure CoordinateGridView::measured(QPainter* painter, const QString& text) const
{
    const QFont font = painter ? painter->font() : this->font();
    const QString key = chartmath::fontKey(font) + QLatin1Char('\n') + text;
    auto it = m_measures.constFind(key);
    if (it == m_measures.constEnd()) {
        // The cache is emptied as a whole when it is full, which bounds its size under
        // ever-changing labels. This happens before the insert, so the new iterator stays valid.
        if (m_measures.size() >= 4096)
            m_measures.clear();
        m_zeroWidth = -1;
        const QFontMetrics metrics = metricsOf(painter);
        it = m_measures.insert(key, Measure{metrics.boundingRect(text), metrics.horizontalAdvance(text)});
    }
    return *it;
}

int CoordinateGridView::textAdvance(QPainter* painter, const QString& text) const
{
    return measured(painter, text).advance;
}

// A negative width means not measured yet; changeEvent sets it back when the font changes.
int CoordinateGridView::zeroWidth() const
{
    if (m_zeroWidth < 0)
        m_zeroWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    return m_zeroWidth;
}

// The box is relative to the start of the text's baseline, so its top is usually negative. widen
// adds room on the right only.
QRect CoordinateGridView::textBox(QPainter* painter, const QString& text, int widen) const
{
    QRect box = measured(painter, text).bounds;
    box.setWidth(box.width() + widen);
    return box;
}

// With sprite set, an image from sprites is drawn at the box's corner and the painter's pen is
// untouched; otherwise the text is drawn directly and the pen stays changed afterwards.
void CoordinateGridView::drawTextInBox(QPainter* painter, const QRect& box, int flags, const QString& text,
                                       const QColor& color, bool sprite)
{
    if (sprite) {
        painter->drawImage(box.topLeft(),
                           sprites.text(text, painter->font(), color, box.size(), flags, painter->device()));
        return;
    }
    painter->setPen(QPen(color));
    painter->drawText(box, flags, text);
}

QImage CoordinateGridView::widgetImage(const QColor& fill) const
{
    const qreal dpr = devicePixelRatioF();
    // Allocated in device pixels: a 200 by 100 widget at ratio 2 needs 400 by 200. An opaque fill
    // needs no alpha channel.
    QImage image(size() * dpr, fill.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    if (logicalDpiX() > 0 && logicalDpiY() > 0) {
        // Gives the image the widget's resolution, so fonts sized in points come out equally large
        // on both. 96 dots per inch become 3780 per metre.
        image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    }
    // A new QImage holds undefined pixels until it is filled.
    image.fill(fill);
    return image;
}

bool CoordinateGridView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture)
        return gestureEvent(static_cast<QGestureEvent*>(event));
    return QWidget::event(event);
}

void CoordinateGridView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // Takes the horizontal movement when there is no vertical one. A usual notch of 120 gives a
    // factor of 1.067, one of -120 gives 0.933.
    const int eighths = delta.y() != 0 ? delta.y() : delta.x();
    const double factor = eighths / 1800.0 + 1.0;
    // From −1800 down the factor is 0 or negative: it would flatten or mirror the chart.
    if (factor > 0.0)
        zoom(factor);
    event->accept();
}

bool CoordinateGridView::gestureEvent(QGestureEvent* event)
{
    auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    if (pinch && (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)) {
        // Softens the pinch: a scale factor of 1.9 zooms by 1 + 0.9 / 1.8 = 1.5.
        const double factor = 1.0 + (pinch->scaleFactor() - 1.0) / 1.8;
        if (factor > 0.0 && std::isfinite(factor))
            zoom(factor);
        event->accept();
    }
    return true;
}

void CoordinateGridView::resizeEvent(QResizeEvent* event)
{
    // A widget without area is never painted, so a frame asked for then never came.
    m_updatePending = false;
    invalidateOverlay();
    QWidget::resizeEvent(event);
}

// Font and palette are baked into the overlay, the sprites and the text measures, so these are
// dropped before the base class handles the event.
void CoordinateGridView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange
        || event->type() == QEvent::PaletteChange) {
        invalidateOverlay();
        sprites.clear();
        m_measures.clear();
        m_zeroWidth = -1;
    }
    QWidget::changeEvent(event);
}

void CoordinateGridView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    ++m_paintCount;
    // Cleared before the check for an empty widget; otherwise an early return would leave
    // scheduleRepaint waiting for a frame that has already come.
    m_updatePending = false;
    m_sinceLastFrame.start();
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    drawData(&painter);
    // Without caching, the overlay is drawn straight onto the widget in each frame.
    if (!m_overlayCached) {
        drawOverlay(&painter);
        return;
    }
    const QSize pixels = size() * devicePixelRatioF();
    // Compared in device pixels, so moving to a screen with another pixel ratio also renews the
    // image.
    if (!m_overlayValid || m_overlay.size() != pixels) {
        m_overlay = widgetImage(Qt::transparent);
        QPainter overlayPainter(&m_overlay);
        // A painter on an image does not start with the widget's font and text colour, so both are
        // set to match direct drawing.
        overlayPainter.setFont(font());
        overlayPainter.setPen(palette().color(QPalette::WindowText));
        drawOverlay(&overlayPainter);
        m_overlayValid = true;
    }
    painter.drawImage(QPoint(0, 0), m_overlay);
}

// Later parts cover earlier ones: the grid lies lowest and the legend on top.
void CoordinateGridView::drawOverlay(QPainter* painter)
{
    drawGrid(painter);
    drawAxes(painter);
    drawTitle(painter);
    drawLegend(painter);
}

// Empty here: wheel and pinch factors change nothing in this class itself.
void CoordinateGridView::zoom(double) {}

void CoordinateGridView::drawGrid(QPainter* painter)
{
    drawYGrid(painter);
    drawXGrid(painter);
}

// Walks outward from zero, first up, then down; zero itself gets no line here. With step 5 and top
// 12, lines come at 5 and 10, and 15 ends the pass. Each value is k times the step, so rounding
// errors do not add up. The negated comparisons also stop on values that are not numbers, and
// kMaxGridLines bounds the loop.
void CoordinateGridView::drawYGrid(QPainter* painter)
{
    const double step = yGridStep(painter);
    if (!usableStep(step))
        return;
    const QPointF tl = visibleTopLeft();
    const QPointF br = visibleBottomRight();
    const int left = chartmath::toPixelInt(toPixel(painter, tl).x());
    const int right = chartmath::toPixelInt(toPixel(painter, br).x());
    for (int sign : {1, -1}) {
        for (int k = 1; k <= kMaxGridLines; ++k) {
            const double y = sign * k * step;
            if (sign > 0 ? !(y < tl.y()) : !(y > br.y()))
                break;
            const double py = yToPixel(painter, y);
            const int iy = chartmath::toPixelInt(py);
            sprites.drawLine(painter, gridPen, left, iy, right, iy);
            // The label gets the unrounded pixel position, the line the whole one.
            drawYLabel(painter, y, py);
        }
    }
}

// The same walk as drawYGrid, but the positive pass ends at the right edge and the negative one at
// the left.
void CoordinateGridView::drawXGrid(QPainter* painter)
{
    const double step = xGridStep(painter);
    if (!usableStep(step))
        return;
    const QPointF tl = visibleTopLeft();
    const QPointF br = visibleBottomRight();
    const int top = chartmath::toPixelInt(toPixel(painter, tl).y());
    const int bottom = chartmath::toPixelInt(toPixel(painter, br).y());
    for (int sign : {1, -1}) {
        for (int k = 1; k <= kMaxGridLines; ++k) {
            const double x = sign * k * step;
            if (sign > 0 ? !(x < br.x()) : !(x > tl.x()))
                break;
            const double px = xToPixel(painter, x);
            const int ix = chartmath::toPixelInt(px);
            sprites.drawLine(painter, gridPen, ix, top, ix, bottom);
            drawXLabel(painter, x, px);
        }
    }
}

void CoordinateGridView::drawAxes(QPainter* painter)
{
    drawYAxis(painter);
    drawXAxis(painter);
}

void CoordinateGridView::drawYAxis(QPainter*) {}
void CoordinateGridView::drawXAxis(QPainter*) {}
void CoordinateGridView::drawYLabel(QPainter*, double, double) {}
void CoordinateGridView::drawXLabel(QPainter*, double, double) {}
void CoordinateGridView::drawData(QPainter*) {}
void CoordinateGridView::drawTitle(QPainter*) {}
void CoordinateGridView::drawLegend(QPainter*) {}

double CoordinateGridView::roundYStep(double step) const
{
    return niceStep(step);
}

double CoordinateGridView::roundXStep(double step) const
{
    return niceStep(step);
}

double CoordinateGridView::niceStep(double step) const
{
    return niceNumber(step);
}

// Raises a step to 1, 2, 5 or 10 times a power of ten. For 0.037, p is 0.01 and the leading digit
// 3, which gives 0.05. A digit of 1 already gives 2, and 2 gives 5, so the result has at least the
// room asked for. Zero, negative or non-finite input gives 0.
double CoordinateGridView::niceNumber(double x)
{
    if (!(x > 0.0) || !std::isfinite(x))
        return 0.0;
    static const double kSeries[10] = {1, 2, 5, 5, 5, 10, 10, 10, 10, 10};
    const double p = std::pow(10.0, std::floor(std::log10(x)));
    // Rounding in log10 and pow can put x / p just outside 1 to 10; the clamp keeps the index
    // inside the table.
    const int i = std::clamp(int(x / p), 0, 9);
    return kSeries[i] * p;
}

double CoordinateGridView::xToPixel(QPainter* painter, double x) const
{
    return origin(painter).x() + pixelsPerUnitX(painter) * x;
}

double CoordinateGridView::yToPixel(QPainter* painter, double y) const
{
    // Subtracted because pixel rows grow downwards while values grow upwards.
    return origin(painter).y() - pixelsPerUnitY(painter) * y;
}

QPointF CoordinateGridView::toPixel(QPainter* painter, const QPointF& point) const
{
    return QPointF(xToPixel(painter, point.x()), yToPixel(painter, point.y()));
}

double CoordinateGridView::yGridStep(QPainter* painter) const
{
    return roundYStep(metricsOf(painter).height() * 1.8 / pixelsPerUnitY(painter));
}

double CoordinateGridView::xGridStep(QPainter* painter) const
{
    // The width of a sample label sets the least spacing, so neighbouring labels of that width do
    // not overlap.
    return roundXStep(textAdvance(painter, QStringLiteral("999.99")) / pixelsPerUnitX(painter));
}

// The pixel where both values are zero: the widget's centre, moved by half the difference of
// opposite margins. A left margin of 40 and a right one of 10 move it 15 pixels to the right.
QPointF CoordinateGridView::origin(QPainter* painter) const
{
    const QPoint centre = rect().center();
    return QPointF(centre.x() + (leftMargin(painter) - rightMargin(painter)) / 2.0,
                   centre.y() + (topMargin(painter) - bottomMargin(painter)) / 2.0);
}

double CoordinateGridView::leftMargin(QPainter*) const
{
    return 0.0;
}

double CoordinateGridView::rightMargin(QPainter*) const
{
    return 0.0;
}

double CoordinateGridView::bottomMargin(QPainter*) const
{
    return 0.0;
}

double CoordinateGridView::topMargin(QPainter*) const
{
    return 0.0;
}

// Margins are taken off before dividing: height 220 with margins of 10 and 10 over 20 visible
// units gives 10 pixels per unit. The top value is the larger one, so the result is positive.
double CoordinateGridView::pixelsPerUnitY(QPainter* painter) const
{
    return (height() - topMargin(painter) - bottomMargin(painter))
        / (visibleTopLeft().y() - visibleBottomRight().y());
}

double CoordinateGridView::pixelsPerUnitX(QPainter* painter) const
{
    return (width() - rightMargin(painter) - leftMargin(painter))
        / (visibleBottomRight().x() - visibleTopLeft().x());
}

// A fixed window comes from topLeft; otherwise the widget's size decides how much is visible.
// Width 400 at 10 base pixels per unit gives a left edge of -20, and hScale 2 halves it to -10.
// Dividing both edges by the scale zooms about zero; the setters refuse a scale of zero.
QPointF CoordinateGridView::visibleTopLeft() const
{
    const double left = fixedWindowX ? topLeft.x() : -width() / (2.0 * basePixelsPerUnitX);
    const double top = fixedWindowY ? topLeft.y() : height() / (2.0 * basePixelsPerUnitY);
    return QPointF(left / hScale, top / vScale);
}

QPointF CoordinateGridView::visibleBottomRight() const
{
    const double right = fixedWindowX ? bottomRight.x() : width() / (2.0 * basePixelsPerUnitX);
    const double bottom = fixedWindowY ? bottomRight.y() : -height() / (2.0 * basePixelsPerUnitY);
    return QPointF(right / hScale, bottom / vScale);
}
