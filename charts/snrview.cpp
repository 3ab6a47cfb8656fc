/*
 * Turns satellite reports into a bar chart with one slot per satellite and up to two bars in each,
 * on top of the scaling and repaint scheduling of CoordinateGridView. setData stores a report and
 * fits the logical window to its slot count, and drawData later maps slots and signal values to
 * whole-pixel rectangles inside the margins. Margins, legend and title offset are multiples of
 * zeroWidth, so they scale together. The overlay is invalidated only when the window width or a
 * band name changes, and drawData can itself change a band name while painting.
 */
#include "charts/snrview.h"

#include "charts/chartmath.h"
#include "core/plausiblevalue.h"

#include <QPainter>

#include <algorithm>

SnrView::SnrView(QWidget* parent) : CoordinateGridView(parent)
{
    // One unit in x is a slot and one in y is a dB-Hz, with y growing upwards: the scale runs from
    // 0 at the bottom to 61 at the top. The width of 1 holds until setData sets a slot count.
    topLeft = QPointF(0, 61);
    bottomRight = QPointF(1, 0);
    fixedWindowY = true;
    fixedWindowX = true;
}

void SnrView::setData(QVector<SatelliteInfo> in_satelliteInfo)
{
    if (!in_satelliteInfo.isEmpty()) {
        dataCurrent = true;
        // At least eight slots are laid out, so three satellites get bars an eighth of the width
        // rather than a third; twelve satellites give twelve slots.
        const double slotCount = std::max<int>(in_satelliteInfo.size(), 8);
        if (bottomRight.x() != slotCount) {
            bottomRight.setX(slotCount);
            invalidateOverlay();
        }
        satellites = std::move(in_satelliteInfo);
    } else {
        // The old satellites stay stored; drawData sees the flag and draws their bars translucent.
        dataCurrent = false;
    }
    scheduleRepaint();
}

void SnrView::setNamesLegend(QVector<QString> in_namesLegend)
{
    // The host passes two names; a shorter list sets what it has.
    for (int band = 0; band < 2 && band < in_namesLegend.size(); ++band) {
        if (legendNames[band] != in_namesLegend.at(band)) {
            legendNames[band] = in_namesLegend.at(band);
            invalidateOverlay();
        }
    }
}

void SnrView::clear()
{
    satellites.clear();
    scheduleRepaint();
}

void SnrView::takeLegendName(int band, const QString& name)
{
    // drawData calls this for each bar on every paint, so the comparison keeps an unchanged name
    // from invalidating the overlay each time. The band must be 0 or 1, an index into legendNames.
    if (name.isEmpty() || legendNames.at(band) == name)
        return;
    legendNames[band] = name;
    invalidateOverlay();
}

int SnrView::zeroWidth(QPainter* painter) const
{
    // The painter is not touched, which lets the margins and origin be computed with a null
    // painter, as barOrigin() does.
    Q_UNUSED(painter)
    return CoordinateGridView::zeroWidth();
}

double SnrView::leftMargin(QPainter* painter) const
{
    return 3.0 * zeroWidth(painter);
}

double SnrView::rightMargin(QPainter* painter) const
{
    return zeroWidth(painter);
}

double SnrView::bottomMargin(QPainter* painter) const
{
    return 3.0 * zeroWidth(painter);
}

double SnrView::topMargin(QPainter* painter) const
{
    return 4.5 * zeroWidth(painter);
}

QPointF SnrView::origin(QPainter* painter) const
{
    const QRect r = rect();
    return QPointF(r.left() + leftMargin(painter), r.bottom() - bottomMargin(painter));
}

// Slots have no vertical grid lines; drawData writes the satellite numbers itself.
void SnrView::drawXGrid(QPainter*) {}

namespace {

// The whole pixels a logical rectangle covers: filled without a pen, a
// rectangle on the pixel grid is a plain span copy, where a 1-px outline or
// fractional edges cost the raster engine ten times more.
QRect pixelRect(const QPointF& a, const QPointF& b)
{
    // Logical y grows upwards, so the corners arrive upside down and are normalized first. Each
    // edge is rounded by itself and the size taken from the difference: 10.4 to 20.6 becomes 10 to
    // 21, width 11. Two bars sharing a logical edge therefore meet without gap or overlap.
    const QRectF r = QRectF(a, b).normalized();
    const int left = qRound(r.left());
    const int top = qRound(r.top());
    return QRect(left, top, qRound(r.right()) - left, qRound(r.bottom()) - top);
}

// Receivers report up to 99 dB-Hz, above the scale: such a bar stops at
// the top of the scale. A value no receiver sends gets no bar.
bool hasBar(int snr)
{
    return snr > 0 && Plausible::holds(Plausible::Quantity::CarrierToNoise, snr);
}

} // namespace

void SnrView::drawData(QPainter* painter)
{
    if (satellites.isEmpty())
        return;
    const double top = visibleTopLeft().y();
    const QPointF o = origin(painter);
    const double ppx = pixelsPerUnitX(painter);
    const double ppy = pixelsPerUnitY(painter);
    // Captures origin and scale once, so that the loop does not work them out again for each
    // corner.
    const auto pixel = [&](double x, double y) { return QPointF(o.x() + ppx * x, o.y() - ppy * y); };
    const QColor slotLine(210, 210, 210);
    const QColor slotFill(245, 245, 245);
    QColor first = firstBandColor;
    QColor second = secondBandColor;
    if (!dataCurrent) {
        first.setAlpha(90);
        second.setAlpha(90);
    }
    for (int i = 0; i < satellites.size(); ++i) {
        const SatelliteInfo& s = satellites.at(i);
        // The slot: a one-pixel frame around its background.
        const QRect slot = pixelRect(pixel(i + 0.1, 0), pixel(i + 0.9, top));
        painter->fillRect(slot, slotLine);
        if (slot.width() > 2 && slot.height() > 2)
            painter->fillRect(slot.adjusted(1, 1, -1, -1), slotFill);
        // Read as a signed 16-bit number, so a negative value fails hasBar and leaves the slot
        // empty.
        const int snr1 = qint16(s.snr1);
        if (hasBar(snr1)) {
            takeLegendName(0, s.signal1Name);
            painter->fillRect(pixelRect(pixel(i + 0.1, 0), pixel(i + 0.5, std::min<double>(snr1, top))), first);
        }
        const int snr2 = qint16(s.snr2);
        if (hasBar(snr2)) {
            takeLegendName(1, s.signal2Name);
            painter->fillRect(pixelRect(pixel(i + 0.5, 0), pixel(i + 0.9, std::min<double>(snr2, top))), second);
        }
        drawXLabel(painter, qint16(s.id), i);
    }
}

void SnrView::drawYAxis(QPainter* painter)
{
    painter->setPen(QPen(Qt::black, 1.5));
    painter->drawLine(toPixel(painter, QPointF(0, 0)), toPixel(painter, visibleTopLeft()));
}

void SnrView::drawXAxis(QPainter* painter)
{
    painter->setPen(QPen(Qt::black, 1.5));
    painter->drawLine(toPixel(painter, QPointF(0, 0)), toPixel(painter, visibleBottomRight()));
}

void SnrView::drawYLabel(QPainter* painter, double value, double pixel)
{
    const QString text = QString::number(value, 'g', 6);
    QRect box = textBox(painter, text, zeroWidth(painter));
    box.translate(chartmath::toPixelInt(xToPixel(painter, visibleTopLeft().x()) - box.width()),
                  chartmath::toPixelInt(pixel - QRectF(box).center().y()));
    drawTextInBox(painter, box, Qt::AlignCenter, text, textPen.color());
}

void SnrView::drawXLabel(QPainter* painter, double value, double slot)
{
    const QString text = QString::number(value, 'g', 6);
    QRect box = textBox(painter, text, 3);
    // The third argument is a slot index here, not a pixel, and adding 0.5 finds the middle of the
    // slot. QRectF keeps the half pixel that QRect::center() drops: a 5-pixel box from 0 has its
    // centre at 2.5, not 2.
    box.translate(chartmath::toPixelInt(xToPixel(painter, slot + 0.5) - QRectF(box).center().x()),
                  chartmath::toPixelInt(box.height() + yToPixel(painter, 0)));
    drawTextInBox(painter, box, Qt::AlignCenter, text, textPen.color(), true);
}

void SnrView::drawTitle(QPainter* painter)
{
    QRect box = textBox(painter, title, 3);
    const QRect r = rect();
    box.translate(chartmath::toPixelInt(r.center().x() - QRectF(box).center().x()),
                  r.top() + box.height());
    // The legend holds the top left; a narrow chart moves the title right of it
    // rather than writing one over the other.
    const int legendEnd = chartmath::toPixelInt(legendRight(painter));
    if (box.left() < legendEnd)
        box.moveLeft(legendEnd);
    drawTextInBox(painter, box, Qt::AlignCenter, title, textPen.color());
}

// Repeats the horizontal steps of drawLegend without drawing, so a change to the spacing or text
// padding there must be made here too. With m = 8 and texts 40 wide, each band takes 20 + 8 + 40 +
// 16 = 84, and the end is 8 + 2 * 84 = 176.
double SnrView::legendRight(QPainter* painter) const
{
    const int m = zeroWidth(painter);
    double x = m;
    for (int band = 0; band < 2; ++band)
        x += 2.5 * m + m + textBox(painter, QStringLiteral("- ") + legendNames.at(band), 5).width() + 2 * m;
    return x;
}

void SnrView::drawLegend(QPainter* painter)
{
    const int m = zeroWidth(painter);
    const QRect r = rect();
    double x = m;
    const QColor colors[2] = {firstBandColor, secondBandColor};
    for (int band = 0; band < 2; ++band) {
        // The swatch ends 2.7 m below the top edge, within the 4.5 m that topMargin reserves.
        const QRectF swatch(x, r.top() + m, 2.5 * m, 1.7 * m);
        x += 2.5 * m;
        painter->setPen(Qt::NoPen);
        painter->setBrush(colors[band]);
        painter->drawRect(swatch);
        const QString text = QStringLiteral("- ") + legendNames.at(band);
        QRect box = textBox(painter, text, 5);
        box.translate(chartmath::toPixelInt(m + x), chartmath::toPixelInt(swatch.center().y() - QRectF(box).center().y()));
        x += m + box.width();
        drawTextInBox(painter, box, Qt::AlignLeft | Qt::AlignVCenter, text, textPen.color());
        x += 2 * m;
    }
}
