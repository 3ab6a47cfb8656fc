/*
 * Paints satellites on a polar sky chart: the zenith is the centre, the horizon the circle 90
 * units out, and azimuth runs clockwise from the top. The setters only store what they are given
 * per navigation system and ask for a frame; the drawing hooks read that state later. Rings,
 * spokes, markers and labels all share one pixel ratio, so circles stay round. Margins, marker
 * radius and legend rows are multiples of one digit width, so they grow together with the widget's
 * font.
 */
#include "charts/skyview.h"

#include "charts/chartmath.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// A satellite is drawn only with a position on the sky: the receiver's markers
// (0xFFFF elevation, −1 azimuth) and garbled values are left out.
bool onTheSky(const SatelliteInfo& s)
{
    // Read as signed 16 bits, the marker 0xFFFF becomes -1 and fails the range test.
    const int elevation = qint16(s.elevation);
    return elevation >= 0 && elevation <= 90 && s.azimuth >= 0 && s.azimuth <= 360;
}

} // namespace

SkyView::SkyView(QWidget* parent) : CoordinateGridView(parent)
{
    // Units are degrees from the zenith, with y growing upwards.
    topLeft = QPointF(-90, 90);
    bottomRight = QPointF(90, -90);
    fixedWindowY = true;
    fixedWindowX = true;
    // Drawing and the legend loop over these keys, so a system without an entry here is stored by
    // the setters but never painted.
    systemNames = {{NAV_SYS_GPS, tr("GPS")},         {NAV_SYS_GLONASS, tr("GLONASS")},
                   {NAV_SYS_GALILEO, tr("Galileo")}, {NAV_SYS_BEIDOU, tr("BeiDou")},
                   {NAV_SYS_IRNSS, tr("NavIC")},     {NAV_SYS_SBAS, tr("SBAS")}};
    systemColors = {{NAV_SYS_GPS, gpsColor},         {NAV_SYS_GLONASS, glonassColor},
                    {NAV_SYS_GALILEO, galileoColor}, {NAV_SYS_BEIDOU, beidouColor},
                    {NAV_SYS_IRNSS, navicColor},     {NAV_SYS_SBAS, sbasColor}};
    for (auto it = systemNames.cbegin(); it != systemNames.cend(); ++it)
        systemPresent.insert(it.key(), false);
}

// An empty list does not erase the previous one: it only marks the system as not present, and
// drawSystem then paints the last known satellites faded.
void SkyView::setSatellites(SatNavSysEnum in_navSys, QVector<SatelliteInfo> in_satellites)
{
    if (!in_satellites.isEmpty()) {
        satellites[in_navSys] = std::move(in_satellites);
        systemPresent[in_navSys] = true;
    } else {
        systemPresent[in_navSys] = false;
    }
    scheduleRepaint();
}

void SkyView::setUsedSatellites(SatNavSysEnum in_navSys, QSet<int> in_usedSatelliteIds)
{
    usedSatellites[in_navSys] = std::move(in_usedSatelliteIds);
    scheduleRepaint();
}

// The presence flags may stay as they are: without a stored list drawSystem returns before it
// looks at them, and the next setSatellites sets its system's flag anew.
void SkyView::clear()
{
    satellites.clear();
    usedSatellites.clear();
    scheduleRepaint();
}

// Sine gives x and cosine y because the angle is an azimuth: 0 yields (0, radius), 90 yields
// (radius, 0). Either pointer may be null.
void SkyView::polarToXY(double* x, double* y, double radius, double angle)
{
    if (x)
        *x = radius * std::sin(angle * kPi / 180.0);
    if (y)
        *y = radius * std::cos(angle * kPi / 180.0);
}

// The painter is ignored on purpose: drawSatelliteNumber changes its font, and sizes must not
// follow that.
int SkyView::zeroWidth(QPainter* painter) const
{
    Q_UNUSED(painter)
    return CoordinateGridView::zeroWidth();
}

double SkyView::leftMargin(QPainter* painter) const
{
    return zeroWidth(painter);
}

double SkyView::rightMargin(QPainter* painter) const
{
    return zeroWidth(painter);
}

double SkyView::topMargin(QPainter* painter) const
{
    return zeroWidth(painter);
}

double SkyView::bottomMargin(QPainter* painter) const
{
    // One legend row is five digit widths high: with a width of 7, two rows reserve 70 pixels.
    return 5.0 * zeroWidth(painter) * legendRows(painter);
}

// Rows the legend takes at the chart's width: an entry that would run out at
// the right edge starts a row above.
int SkyView::legendRows(QPainter* painter) const
{
    const int mi = int(leftMargin(painter));
    int rows = 1;
    int x = 0;
    for (auto it = systemNames.cbegin(); it != systemNames.cend(); ++it) {
        // Follows the layout in drawLegend, so change both together: five margins for the circle,
        // then the text, then a gap of one margin. With a margin of 7 and a text of 40, an entry
        // takes 75 and the next starts at 82.
        const int entry = 5 * mi + textBox(painter, QStringLiteral("- %1").arg(it.value()), 0).width();
        // The test for x > 0 keeps an entry wider than the whole chart on its row instead of
        // leaving an empty one before it.
        if (x > 0 && x + entry > rect().right()) {
            x = 0;
            ++rows;
        }
        x += entry + mi;
    }
    return rows;
}

// The smaller ratio serves both axes, so the full circle fits the tighter direction. The base
// versions are called by name because the overrides below lead back here.
double SkyView::pixelsPerUnit(QPainter* painter) const
{
    // fmin takes the other ratio when one is not a number.
    return std::fmin(CoordinateGridView::pixelsPerUnitY(painter), CoordinateGridView::pixelsPerUnitX(painter));
}

double SkyView::pixelsPerUnitY(QPainter* painter) const
{
    return pixelsPerUnit(painter);
}

double SkyView::pixelsPerUnitX(QPainter* painter) const
{
    return pixelsPerUnit(painter);
}

// Rings are spaced by distance from the zenith but labelled with elevation: a step of 30 gives
// rings at 30, 60 and 90, labelled 60, 30 and 0 below the centre.
void SkyView::drawYGrid(QPainter* painter)
{
    const double step = yGridStep(painter);
    if (!usableStep(step))
        return;
    const double ppu = pixelsPerUnitY(painter);
    const QPointF centre = toPixel(painter, QPointF(0, 0));
    const double top = visibleTopLeft().y();
    for (int k = 1; k <= kMaxGridLines; ++k) {
        // Multiplied rather than summed, so rounding errors do not pile up and cost the outermost
        // ring.
        const double r = k * step;
        if (!(r <= top))
            break;
        painter->setPen(gridPen);
        painter->setBrush(fillBrush);
        painter->drawEllipse(centre, ppu * r, ppu * r);
        drawYLabel(painter, 90 - r, yToPixel(painter, -r));
    }
}

void SkyView::drawYLabel(QPainter* painter, double value, double pixel)
{
    const QString text = QString::number(value, 'f', 0);
    QRect box = textBox(painter, text, 3);
    // The box is measured around a baseline at 0, so its own centre is subtracted: centre -4 and
    // pixel 100 give a shift of 104.
    box.translate(rect().center().x() + zeroWidth(painter), chartmath::toPixelInt(pixel - QRectF(box).center().y()));
    drawTextInBox(painter, box, Qt::AlignCenter, text, textPen.color());
}

void SkyView::drawXGrid(QPainter* painter)
{
    const double radius = (visibleBottomRight().x() - visibleTopLeft().x()) / 2.0;
    const QPointF centre = toPixel(painter, QPointF(0, 0));
    for (int a = 0; a <= 359; a += 30) {
        double x = 0;
        double y = 0;
        polarToXY(&x, &y, radius, a);
        painter->setPen(gridPen);
        painter->drawLine(centre, toPixel(painter, QPointF(x, y)));
        // Multiples of 90 coincide with the axis lines and get no number.
        if (a % 90 != 0)
            drawAzimuthLabel(painter, a);
    }
}

void SkyView::drawAzimuthLabel(QPainter* painter, double angle)
{
    const QString text = QString::number(angle, 'f', 0);
    QRect box = textBox(painter, text, 3);
    const double bw = box.width();
    const double bh = box.height();
    // Half the label's diagonal, converted to degrees, keeps the box outside the horizon at every
    // angle. A 24 by 18 box has a half diagonal of 15 pixels; at 3 pixels per degree the label
    // moves out by 5.
    const double d = std::sqrt((bw / 2) * (bw / 2) + (bh / 2) * (bh / 2)) / pixelsPerUnit(painter);
    const double radius = (visibleBottomRight().x() - visibleTopLeft().x()) / 2.0 + d;
    double x = 0;
    double y = 0;
    polarToXY(&x, &y, radius, angle);
    box.translate(chartmath::toPixelInt(xToPixel(painter, x) - bw / 2),
                  chartmath::toPixelInt(yToPixel(painter, y) + bh / 2));
    drawTextInBox(painter, box, Qt::AlignCenter, text, textPen.color());
}

void SkyView::drawAxes(QPainter* painter)
{
    painter->setPen(QPen(Qt::black, 1.5));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPointF tl = toPixel(painter, visibleTopLeft());
    const QPointF br = toPixel(painter, visibleBottomRight());
    const QPointF c = toPixel(painter, QPointF(0, 0));
    using chartmath::toPixelInt;
    painter->drawLine(toPixelInt(c.x()), toPixelInt(tl.y()), toPixelInt(c.x()), toPixelInt(br.y()));
    painter->drawLine(toPixelInt(br.x()), toPixelInt(c.y()), toPixelInt(tl.x()), toPixelInt(c.y()));
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void SkyView::drawData(QPainter* painter)
{
    for (auto it = systemNames.cbegin(); it != systemNames.cend(); ++it)
        drawSystem(painter, it.key());
}

void SkyView::drawSystem(QPainter* painter, SatNavSysEnum system)
{
    const auto list = satellites.constFind(system);
    if (list == satellites.constEnd())
        return;
    const QSet<int> used = usedSatellites.value(system);
    const QColor color = systemColors.value(system);
    const bool present = systemPresent.value(system, false);
    // One mapping for the whole list: the geometry does not change within a frame.
    const QPointF zenith = origin(painter);
    const double ppu = pixelsPerUnit(painter);
    for (const SatelliteInfo& s : *list) {
        if (!onTheSky(s))
            continue;
        double x = 0;
        double y = 0;
        // The radius is the distance from the zenith: elevation 30 at azimuth 90 lands 60 units
        // right of the centre.
        polarToXY(&x, &y, 90 - qint16(s.elevation), s.azimuth);
        const QPointF position(zenith.x() + ppu * x, zenith.y() - ppu * y);
        QColor outline = qint16(s.snr2) == -1 ? color : QColor(Qt::black);
        QColor fill = color;
        const int number = qint16(s.id);
        if (!used.contains(number)) {
            fill.setAlpha(145);
            fill = fill.lighter(110);
        }
        QColor numberColor(Qt::white);
        // This comes after the fading of unused satellites and overrides its alpha; for a system
        // not present, used and unused ones then differ only by the lighter shade.
        if (!present) {
            numberColor = QColor(Qt::gray);
            outline.setAlpha(90);
            fill.setAlpha(90);
        }
        drawSatelliteCircle(painter, position, outline, fill);
        drawSatelliteNumber(painter, position, QString::number(number), numberColor);
    }
}

void SkyView::drawSatelliteCircle(QPainter* painter, const QPointF& centre, const QColor& penColor,
                                  const QColor& brushColor)
{
    SpriteCache::Circle c;
    c.pen = penColor;
    c.penWidth = 1.5;
    c.brush = brushColor;
    c.radius = 1.5 * zeroWidth(painter);
    c.antialiased = true;
    // The offset must come from the same radius and pen width as the sprite, or the disc lands off
    // centre.
    SpriteCache::drawCentred(painter, sprites.circle(c, painter->device()), SpriteCache::half(c.radius, c.penWidth),
                             centre);
}

void SkyView::drawSatelliteNumber(QPainter* painter, const QPointF& centre, const QString& text,
                                  const QColor& color)
{
    const QFont saved = painter->font();
    QFont font = saved;
    font.setWeight(63);
    // Set before measuring, so that the box fits the heavier digits; the old font is put back for
    // whatever is painted next.
    painter->setFont(font);
    QRect box = textBox(painter, text, 3);
    const QPointF boxCentre = QRectF(box).center();
    box.translate(chartmath::toPixelInt(centre.x() - boxCentre.x()),
                  chartmath::toPixelInt(centre.y() - boxCentre.y()));
    drawTextInBox(painter, box, Qt::AlignCenter, text, color, true);
    painter->setFont(saved);
}

void SkyView::drawLegend(QPainter* painter)
{
    const int mi = int(leftMargin(painter));
    int x = 0;
    // Starts at the uppermost row and works down: with two rows and a margin of 7, the first row
    // ends 35 pixels above the bottom edge.
    int bottom = rect().bottom() - 5 * mi * (legendRows(painter) - 1);
    for (auto it = systemNames.cbegin(); it != systemNames.cend(); ++it) {
        const QString text = QStringLiteral("- %1").arg(it.value());
        QRect box = textBox(painter, text, 0);
        // An entry that would be cut at the right edge starts a row below;
        // the bottom margin has room for every row.
        if (x > 0 && x + 5 * mi + box.width() > rect().right()) {
            x = 0;
            bottom += 5 * mi;
        }
        x = int(x + 2.5 * mi);
        const QPointF centre(x, bottom - 2.5 * mi);
        x = int(x + 2.5 * mi);
        drawSatelliteCircle(painter, centre, Qt::transparent, systemColors.value(it.key()));
        box.translate(x, chartmath::toPixelInt(centre.y() - QRectF(box).center().y()));
        x += mi + box.width();
        drawTextInBox(painter, box, Qt::AlignLeft | Qt::AlignVCenter, text, textPen.color());
    }
}
