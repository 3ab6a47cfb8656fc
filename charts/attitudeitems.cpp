/*
 * Draws the arrow, aircraft outlines, dials and corner caption for graphics views, and fits each
 * to the view at paint time rather than on resize events. A paint call measures the viewport,
 * announces and stores a changed size, and then draws; boundingRect() only reports what the last
 * paint stored. Figures and dials sit half a font height above the scene's origin, so both must
 * take the same font from the painter. Costly results are kept between frames: the aircraft its
 * path, the dial a pixmap, the caption its text layout, each renewed when something it depends on
 * changes.
 */
#include "charts/attitudeitems.h"

#include "charts/chartmath.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintDevice>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The area the picture is fitted into: the view's viewport, or, rendered
// without one, the device the painter draws on.
QSize viewSize(QPainter* painter, QWidget* widget)
{
    if (widget)
        return widget->rect().size();
    const QPaintDevice* device = painter->device();
    return device ? QSize(device->width(), device->height()) : QSize();
}

// The common extent of a picture: the view's height less the caption line, or its width.
int extent(QPainter* painter, QWidget* widget)
{
    const QSize size = viewSize(painter, widget);
    // A view of 400 by 300 with a font height of 16 gives min(284, 400) = 284. A view lower than
    // one text line gives a negative extent, which callers must expect.
    return std::min(size.height() - painter->fontMetrics().height(), size.width());
}

void outlineHints(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Half a font height above the scene's origin: the bottom text line stays free.
// Rotation turns the figure about that drawn centre.
void followOrigin(QGraphicsObject* item, QPointF& origin, QPainter* painter)
{
    // Scene y grows downwards, so a font height of 16 gives (0, -8). The caller's stored origin is
    // compared first, so the transform origin is set again only when the font height changes.
    const QPointF o(0.0, -painter->fontMetrics().height() / 2.0);
    if (o != origin) {
        origin = o;
        item->setTransformOriginPoint(o);
    }
}

// A polyline of points given as fractions of the figure's width and height.
void addPolyline(QPainterPath& path, std::initializer_list<QPointF> fractions, double w, double h,
                 const QPointF& origin, bool closed)
{
    bool first = true;
    for (const QPointF& f : fractions) {
        // Fractions count from the turning centre, with negative y upwards. For w = 200, h = 80
        // and origin (0, -8), the fraction (-0.5, 0.01) lands at (-100, -7.2).
        const QPointF p(f.x() * w + origin.x(), f.y() * h + origin.y());
        if (first)
            path.moveTo(p);
        else
            path.lineTo(p);
        first = false;
    }
    // Each call starts its own subpath with moveTo, so closing joins back to this polyline's first
    // point and not to an earlier one in the same path.
    if (closed)
        path.closeSubpath();
}

// Expects a as the top-left and b as the bottom-right corner; swapped corners would give a
// negative size.
QRectF fractionRect(QPointF a, QPointF b, double w, double h, const QPointF& origin)
{
    return QRectF(QPointF(a.x() * w, a.y() * h) + origin, QPointF(b.x() * w, b.y() * h) + origin);
}

QPen figurePen()
{
    return QPen(Qt::black, 2);
}

QPen dialPen()
{
    return QPen(QColor(Qt::gray), 2);
}

// The dial's rectangle: its bounding rectangle moved up by half a font height, in whole pixels.
QRectF dialRect(const QRectF& bounds, QPainter* painter)
{
    // The cast cuts towards zero: a font height of 17 gives -8, not -9.
    return bounds.translated(0, int(-painter->fontMetrics().height() / 2.0));
}

// Draws the circle, four ticks inwards from its left, top, right and bottom, then four diagonal
// ones. All are a twelfth of the diameter long, apart from the conversion to pixels.
void drawDial(QPainter* painter, const QRectF& r, double diameter)
{
    using chartmath::toPixelInt;
    const double t = diameter / 12;
    const double cx = r.center().x();
    const double cy = r.center().y();
    painter->drawEllipse(r);
    painter->drawLine(toPixelInt(r.left()), toPixelInt(cy), toPixelInt(r.left() + t), toPixelInt(cy));
    painter->drawLine(toPixelInt(cx), toPixelInt(r.top()), toPixelInt(cx), toPixelInt(r.top() + t));
    painter->drawLine(toPixelInt(r.right()), toPixelInt(cy), toPixelInt(r.right() - t), toPixelInt(cy));
    painter->drawLine(toPixelInt(cx), toPixelInt(r.bottom()), toPixelInt(cx), toPixelInt(r.bottom() - t));
    // On a diagonal the circle lies (2 - √2) / 4 of the diameter from the square's corner,
    // measured along each axis. The tick runs from there to t / √2 further in. For a diameter of
    // 240, t is 20, a about 35.1 and b about 49.3.
    const double a = diameter * 0.5857864376269049 / 4;
    const double b = t / 1.4142135623730951 + a;
    const int ia = toPixelInt(a);
    const int ib = toPixelInt(b);
    // The signs point from each corner towards the centre, so one pair of offsets serves all four
    // diagonals.
    const struct
    {
        QPointF corner;
        int sx;
        int sy;
    } corners[] = {{r.topLeft(), 1, 1}, {r.topRight(), -1, 1}, {r.bottomRight(), -1, -1}, {r.bottomLeft(), 1, -1}};
    for (const auto& c : corners) {
        painter->drawLine(toPixelInt(c.corner.x() + c.sx * ia), toPixelInt(c.corner.y() + c.sy * ia),
                          toPixelInt(c.corner.x() + c.sx * ib), toPixelInt(c.corner.y() + c.sy * ib));
    }
}

} // namespace

// ---- Arrow ----

ArrowGrItem::ArrowGrItem(QGraphicsItem* parent) : QGraphicsObject(parent) {}

ArrowGrItem::~ArrowGrItem() = default;

QRectF ArrowGrItem::boundingRect() const
{
    return QRectF(-width / 2, -length / 2, width, length);
}

void ArrowGrItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    // With an extent of 284 the arrow becomes 241.4 long. The scene has to hear of the change
    // while boundingRect() still returns the old size, so prepareGeometryChange() must stay ahead
    // of the assignment.
    const double newLength = extent(painter, widget) * 0.85;
    if (newLength != length) {
        prepareGeometryChange();
        length = newLength;
    }
    followOrigin(this, origin, painter);
    outlineHints(painter);
    painter->setPen(figurePen());
    using chartmath::toPixelInt;
    const QRectF r = boundingRect().translated(origin);
    const int cx = toPixelInt(r.center().x());
    const int top = toPixelInt(r.top());
    // The head keeps its size whatever the length: with a width of 6 its strokes end 30 below the
    // tip and 3 to either side.
    const int head = toPixelInt(r.top() + 5 * width);
    painter->drawLine(cx, top, cx, toPixelInt(r.bottom()));
    painter->drawLine(cx, top, toPixelInt(r.left()), head);
    painter->drawLine(cx, top, toPixelInt(r.right()), head);
}

// ---- Aircraft ----

AircraftGrItem::AircraftGrItem(double in_aspectRatio, double in_height, QGraphicsItem* parent)
    : QGraphicsObject(parent), aspectRatio(in_aspectRatio), height(in_height)
{
}

QRectF AircraftGrItem::boundingRect() const
{
    return QRectF(-width / 2, -height / 2, width, height);
}

void AircraftGrItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    // The height follows the width only inside this branch. An extent of 284 gives a width of 213,
    // and so a height of about 86.3 for the front view and 49.8 for the side view.
    const double newWidth = extent(painter, widget) * 0.75;
    if (newWidth != width) {
        prepareGeometryChange();
        width = newWidth;
        height = width / aspectRatio;
    }
    followOrigin(this, origin, painter);
    // Rotation is in the painter's transform and not in the path, so only a new size or origin
    // calls for outline() again.
    if (pathSize != QSizeF(width, height) || pathOrigin != origin || path.isEmpty()) {
        path = outline(width, height, origin);
        pathSize = QSizeF(width, height);
        pathOrigin = origin;
    }
    outlineHints(painter);
    painter->setPen(figurePen());
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}

// The initial height is not that of the ratio; the first paint sets it.
AircraftFrontViewGrItem::AircraftFrontViewGrItem(QGraphicsItem* parent) : AircraftGrItem(100 / 40.5, 43.5, parent) {}

AircraftFrontViewGrItem::~AircraftFrontViewGrItem() = default;

// The fractions run from -0.86 to 0.14 vertically, one full height in all, with the turning centre
// at 0, well below the middle.
QPainterPath AircraftFrontViewGrItem::outline(double w, double h, const QPointF& o) const
{
    QPainterPath path;
    addPolyline(path, {{-0.07, 0.01}, {-0.5, 0.01}, {-0.5, 0}, {-0.07, -0.054}}, w, h, o, false);
    addPolyline(path, {{-0.016, -0.295}, {-0.007, -0.39}, {-0.001, -0.86}, {0.001, -0.86}, {0.007, -0.39},
                       {0.016, -0.295}},
                w, h, o, false);
    addPolyline(path, {{0.07, 0.01}, {0.5, 0.01}, {0.5, 0}, {0.07, -0.054}}, w, h, o, false);
    const QRectF a = fractionRect({-0.07, -0.2}, {0.07, 0.14}, w, h, o);
    path.addEllipse(a);
    path.addEllipse(fractionRect({-0.04, -0.125}, {0.04, 0.07}, w, h, o));
    // Angles count anticlockwise from the right, so 135 is the upper left of the larger ellipse,
    // about (-0.049, -0.150) in fractions. arcTo() first draws a line from the current point to
    // its own start at (-0.05, -0.155), so this move keeps that line tiny. The negative sweep then
    // goes over the top to the right side.
    path.arcMoveTo(a, 135);
    path.arcTo(fractionRect({-0.05, -0.3}, {0.05, -0.01}, w, h, o), 180, -180);
    return path;
}

AircraftSideViewGrItem::AircraftSideViewGrItem(QGraphicsItem* parent) : AircraftGrItem(100 / 23.4, 23.4, parent) {}

AircraftSideViewGrItem::~AircraftSideViewGrItem() = default;

// The body and the wing are closed shapes. The last polyline stays open and begins at the body's
// final point, (0.365, -0.18), so the two join there.
QPainterPath AircraftSideViewGrItem::outline(double w, double h, const QPointF& o) const
{
    QPainterPath path;
    addPolyline(path, {{0.5, -0.09}, {0.5, 0.13}, {0.31, 0.17}, {-0.19, 0.17}, {-0.415, 0.05}, {-0.415, -0.37},
                       {-0.5, -0.83}, {-0.41, -0.83}, {-0.2, -0.41}, {-0.06, -0.29}, {0.175, -0.29}, {0.23, -0.32},
                       {0.304, -0.31}, {0.365, -0.18}},
                w, h, o, true);
    addPolyline(path, {{0.22, -0.02}, {-0.18, 0.07}, {-0.28, 0.07}, {0.02, -0.05}, {0.16, -0.05}}, w, h, o, true);
    addPolyline(path, {{0.365, -0.18}, {0.3, -0.15}, {0.18, -0.23}, {0.17, -0.28}}, w, h, o, false);
    return path;
}

// ---- Dials ----

CrossBackgroundGrItem::CrossBackgroundGrItem() = default;

CrossBackgroundGrItem::~CrossBackgroundGrItem() = default;

QRectF CrossBackgroundGrItem::boundingRect() const
{
    return QRectF(-diameter / 2, -diameter / 2, diameter, diameter);
}

// Stores the diameter, then either draws directly or copies a cached pixmap, which is redrawn
// through the virtual drawPicture() when the key changes. A subclass whose picture depends on
// anything more must report it in pictureKey(), or a stale pixmap stays on screen.
QRectF CrossBackgroundGrItem::paintDial(QPainter* painter, QWidget* widget)
{
    const double newDiameter = extent(painter, widget) * 0.95;
    if (newDiameter != diameter) {
        prepareGeometryChange();
        diameter = newDiameter;
    }
    const QRectF r = dialRect(boundingRect(), painter);
    const QTransform& transform = painter->worldTransform();
    // A diameter of zero or less, from a view lower than a text line, also goes this way, as it
    // leaves nothing sensible to cache.
    if (transform.type() > QTransform::TxTranslate || diameter <= 0) {
        drawPicture(painter, r); // scaled or turned: a pixmap would blur
        return r;
    }
    // Room for the pen and the letters' squares around the circle.
    const double margin = painter->fontMetrics().height() + 4;
    const QRectF area = r.adjusted(-margin, -margin, margin, margin);
    const QPointF place = transform.map(area.topLeft());
    // Splits the device position into whole pixels and a remainder from 0 up to 1. Floor keeps
    // this true for negatives: -3.5 becomes -4 and 0.5, where a plain cast would give -3 and -0.5.
    // The remainder is drawn into the pixmap, the whole part is applied when copying.
    const QPoint whole(int(std::floor(place.x())), int(std::floor(place.y())));
    const QPointF fraction = place - whole;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Lowest in the scene over a plain view, the picture carries the view's
    // colour and is copied rather than blended.
    QColor under(Qt::transparent);
    // The widget given to paint() is the view's viewport, so the view itself is its parent.
    const auto* view = widget ? qobject_cast<const QGraphicsView*>(widget->parentWidget()) : nullptr;
    if (view && view->backgroundBrush().style() == Qt::SolidPattern && view->backgroundBrush().isOpaque()
        && scene() && scene()->items(Qt::AscendingOrder).value(0) == this)
        under = view->backgroundBrush().color();
    // Seventeen digits tell any two different doubles apart. The whole-pixel position is left out
    // on purpose, so a shift by full pixels reuses the pixmap.
    const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 ")
                            .arg(r.x(), 0, 'g', 17)
                            .arg(r.y(), 0, 'g', 17)
                            .arg(r.width(), 0, 'g', 17)
                            .arg(fraction.x(), 0, 'g', 17)
                            .arg(fraction.y(), 0, 'g', 17)
                            .arg(ratio)
                            .arg(chartmath::fontKey(painter->font()))
                            .arg(under.rgba())
        + pictureKey();
    if (key != pictureFor) {
        // The extra pixel makes room for the remainder: a width of 309.8 drawn from 0.25 ends at
        // 310.05, and ceil(310.8) gives 311.
        const QSize size(int(std::ceil(area.width() + 1)), int(std::ceil(area.height() + 1)));
        picture = QPixmap(size * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(under);
        QPainter on(&picture);
        // A painter on a pixmap does not start with the item's font, and drawPicture() sizes the
        // letters by the font it finds.
        on.setFont(painter->font());
        // Maps the area's top-left corner to the remainder, so drawPicture() can use the same
        // scene coordinates as when drawing directly.
        on.translate(fraction - area.topLeft());
        drawPicture(&on, r);
        pictureFor = key;
    }
    painter->save();
    // Replaces the scene's translation instead of adding to it, because the whole-pixel position
    // is already in device coordinates.
    painter->setWorldTransform(QTransform::fromTranslate(whole.x(), whole.y()));
    painter->drawPixmap(QPointF(0, 0), picture);
    painter->restore();
    return r;
}

void CrossBackgroundGrItem::drawPicture(QPainter* painter, const QRectF& r)
{
    // Pen, brush and hints are set here and not in paintDial(), since the painter may be the fresh
    // one on the pixmap.
    outlineHints(painter);
    painter->setPen(dialPen());
    painter->setBrush(Qt::NoBrush);
    drawDial(painter, r, diameter);
}

void CrossBackgroundGrItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    paintDial(painter, widget);
}

BaseLineBackgroundGrItem::BaseLineBackgroundGrItem() = default;

BaseLineBackgroundGrItem::~BaseLineBackgroundGrItem() = default;

void BaseLineBackgroundGrItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    paintDial(painter, widget);
}

QString BaseLineBackgroundGrItem::pictureKey() const
{
    // The translated letters are part of the cache key, so after a change of language the next
    // paint redraws the dial.
    return tr("W") + tr("N") + tr("E") + tr("S");
}

void BaseLineBackgroundGrItem::drawPicture(QPainter* painter, const QRectF& r)
{
    CrossBackgroundGrItem::drawPicture(painter, r);
    using chartmath::toPixelInt;
    const int side = painter->fontMetrics().height();
    const double cx = r.center().x();
    const double cy = r.center().y();
    // Ends and letters share an index, so both lists must keep the order left, top, right, bottom.
    const QPointF ends[] = {{r.left(), cy}, {cx, r.top()}, {r.right(), cy}, {cx, r.bottom()}};
    const QString letters[] = {tr("W"), tr("N"), tr("E"), tr("S")};
    QRect squares[4];
    // All squares are filled before a letter is drawn; on a very small dial, where they overlap, a
    // later square would otherwise wipe out an earlier letter.
    for (int i = 0; i < 4; ++i) {
        squares[i] = QRect(toPixelInt(ends[i].x() - side / 2.0), toPixelInt(ends[i].y() - side / 2.0), side, side);
        painter->fillRect(squares[i], Qt::white);
    }
    for (int i = 0; i < 4; ++i)
        painter->drawText(squares[i], Qt::AlignCenter, letters[i]);
}

void releaseSceneItems(QGraphicsScene* scene)
{
    if (!scene)
        return;
    // The list is a copy, so removing items does not disturb the loop. removeItem() hands
    // ownership back to the caller, who must then see to the items' deletion. A null scene is
    // ignored.
    const auto items = scene->items();
    for (QGraphicsItem* item : items)
        scene->removeItem(item);
}

// ---- Caption ----

CornerTextGrItem::CornerTextGrItem(QGraphicsItem* parent) : QGraphicsTextItem(parent) {}

CornerTextGrItem::~CornerTextGrItem() = default;

QRectF CornerTextGrItem::boundingRect() const
{
    // The text's corner moves with the view's size; reaching to the scene's
    // origin, which every view shows, the item is still painted (and moved)
    // after its view shrank past the old corner.
    return textRect.united(QRectF(-0.5, -0.5, 1, 1));
}

// A new text is shown at once, not only when something else repaints the view.
// The same text again asks for no frame.
void CornerTextGrItem::setCaption(const QString& in_caption)
{
    if (caption == in_caption)
        return;
    caption = in_caption;
    update();
}

void CornerTextGrItem::setValue(const QString& in_value)
{
    // An unchanged value schedules no repaint; a new one is only stored here and laid out by the
    // next paint().
    if (value == in_value)
        return;
    value = in_value;
    update();
}

void CornerTextGrItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    // A turning figure repaints the caption in most of its frames: the text is
    // measured and laid out only when it, the font or the view changes.
    const QString text = QLatin1Char(' ') + caption + value;
    const QSize size = viewSize(painter, widget);
    const QString fontKey = chartmath::fontKey(painter->font());
    if (text != laidOutText || fontKey != laidOutFont || size != laidOutSize) {
        const QFontMetrics metrics = painter->fontMetrics();
        const QRectF b = metrics.boundingRect(text);
        // Scene coordinates with the origin at the view's centre: in a view of 400 by 300, a space
        // 4 wide and text 16 high give x = -196 and y = 150 - 20.8 = 129.2. That leaves 0.3 of the
        // text height free below.
        const double x = metrics.horizontalAdvance(QLatin1Char(' ')) + (-size.width()) / 2.0;
        const double y = size.height() / 2.0 - b.height() * 1.3;
        const QRectF r(x, y, b.width(), b.height());
        if (r != textRect) {
            // boundingRect() is built from textRect, so the scene must be told before it changes.
            prepareGeometryChange();
            textRect = r;
        }
        staticText.setText(text);
        // Must precede size(), which then reports the layout made with the painter's font.
        staticText.prepare(QTransform(), painter->font());
        // Centred in its rectangle, as drawText with Qt::AlignCenter places it.
        const QSizeF s = staticText.size();
        textOffset = QPointF((r.width() - s.width()) / 2, (r.height() - s.height()) / 2);
        // Recorded last, these three describe the layout now held; a new input to the layout needs
        // its own entry here and in the test above.
        laidOutText = text;
        laidOutFont = fontKey;
        laidOutSize = size;
    }
    painter->setPen(QPen(Qt::black));
    painter->drawStaticText(textRect.topLeft() + textOffset, staticText);
}
