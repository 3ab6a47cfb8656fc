/*
 * Renders circles, texts and thin straight lines once into images and hands out or copies the
 * stored image afterwards. One hash holds all three kinds; its string keys start with c, t or l so
 * that kinds cannot collide, and they list what affects the pixels. When the table reaches its
 * limit it is emptied as a whole, so a returned reference must be used or copied before the next
 * call that may add a sprite.
 */
#include "charts/spritecache.h"

#include "charts/chartmath.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace {

// Numbers of many satellites in a few colours stay well below this; a stream of
// odd numbers must not make the cache grow without end.
constexpr int kMaxSprites = 4096;

} // namespace

QImage SpriteCache::blank(const QSize& size, const QPaintDevice* device)
{
    const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
    // The image has device pixels while painting on it stays in logical units: 10 by 10 at a ratio
    // of 1.5 gives 15 by 15 pixels.
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    if (device && device->logicalDpiX() > 0 && device->logicalDpiY() > 0) {
        // Dots per inch become dots per metre, as 96 / 0.0254 gives 3780; a font sized in points
        // needs this to come out as on the device.
        image.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    }
    // A new QImage has undefined contents, so it must be cleared before anything is drawn.
    image.fill(Qt::transparent);
    return image;
}

int SpriteCache::half(qreal radius, qreal penWidth)
{
    // The outline reaches half a pen width beyond the radius, so this leaves spare room around it.
    // Radius 2.5 with pen width 1 gives ceil(3.5) + 1 = 5, and hence a sprite 10 pixels wide.
    return int(std::ceil(radius + penWidth)) + 1;
}

const QImage& SpriteCache::circle(const Circle& c, const QPaintDevice* device)
{
    const QString key = QStringLiteral("c%1|%2|%3|%4|%5|%6")
                            .arg(c.pen.rgba())
                            .arg(c.penWidth)
                            .arg(c.brush.rgba())
                            .arg(c.radius)
                            .arg(c.antialiased)
                            .arg(device ? device->devicePixelRatioF() : 1.0);
    auto it = m_images.constFind(key);
    if (it != m_images.constEnd())
        return *it;
    if (m_images.size() >= kMaxSprites)
        m_images.clear();
    const int h = half(c.radius, c.penWidth);
    QImage image = blank(QSize(2 * h, 2 * h), device);
    {
        // The inner scope ends the painter before the image is shared with the table.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, c.antialiased);
        p.setRenderHint(QPainter::SmoothPixmapTransform, c.antialiased);
        QPen pen(c.pen.alpha() == 0 ? QColor(Qt::transparent) : c.pen, c.penWidth, Qt::SolidLine);
        if (c.antialiased) {
            pen.setCapStyle(Qt::SquareCap);
            pen.setJoinStyle(Qt::BevelJoin);
        }
        // A fully transparent pen becomes no pen at all, so only the brush fills the disc.
        p.setPen(c.pen.alpha() == 0 ? QPen(Qt::NoPen) : pen);
        p.setBrush(QBrush(c.brush, Qt::SolidPattern));
        p.drawEllipse(QPointF(h, h), c.radius, c.radius);
    }
    return *m_images.insert(key, image);
}

const QImage& SpriteCache::text(const QString& text, const QFont& font, const QColor& color, const QSize& box,
                                int flags, const QPaintDevice* device)
{
    // The text is appended after the arg() calls, because a "%1" inside it would otherwise be
    // taken for a placeholder.
    const QString key = QStringLiteral("t%1|%2|%3|%4|%5|%6|")
                            .arg(color.rgba())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(flags)
                            .arg(device ? device->devicePixelRatioF() : 1.0)
                            .arg(chartmath::fontKey(font))
        + text;
    auto it = m_images.constFind(key);
    if (it != m_images.constEnd())
        return *it;
    if (m_images.size() >= kMaxSprites)
        m_images.clear();
    // An empty box still gets a one-pixel image, as a QImage of zero size is null and cannot be
    // painted on.
    QImage image = blank(box.expandedTo(QSize(1, 1)), device);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(color);
        p.drawText(QRect(QPoint(0, 0), box), flags, text);
    }
    return *m_images.insert(key, image);
}

void SpriteCache::drawLine(QPainter* painter, const QPen& pen, int x1, int y1, int x2, int y2)
{
    // Longer strips than this would cost more memory than they save time.
    constexpr int kMaxLength = 8192;
    // A single point counts as horizontal with length 0. Lines running right to left or upwards
    // match neither case and are drawn directly.
    const bool horizontal = y1 == y2 && x1 <= x2;
    const bool vertical = x1 == x2 && y1 <= y2;
    const int length = horizontal ? x2 - x1 : y2 - y1;
    const QPaintDevice* device = painter->device();
    painter->setPen(pen); // what is drawn next finds the painter as drawLine leaves it
    // The painter clips a line starting off the device and may then start its
    // dashes elsewhere: such lines are drawn directly.
    if (!(horizontal || vertical) || x1 < 0 || y1 < 0 || length > kMaxLength || pen.widthF() > 1
        || pen.style() == Qt::CustomDashLine || pen.brush().style() != Qt::SolidPattern
        || painter->worldTransform().type() != QTransform::TxNone || !device || device->devicePixelRatioF() != 1.0
        || painter->testRenderHint(QPainter::Antialiasing)) {
        painter->drawLine(x1, y1, x2, y2);
        return;
    }
    const QString key = QStringLiteral("l%1|%2|%3|%4|%5|%6|%7")
                            .arg(pen.color().rgba())
                            .arg(int(pen.style()))
                            .arg(int(pen.capStyle()))
                            .arg(pen.widthF())
                            .arg(pen.dashOffset())
                            .arg(length)
                            .arg(horizontal);
    auto it = m_images.constFind(key);
    // Clearing the table invalidates the iterator, but the insert below sets it again before it is
    // used.
    if (it == m_images.constEnd()) {
        if (m_images.size() >= kMaxSprites)
            m_images.clear();
        // One pixel of room on every side: the pen may touch the end pixels' neighbours.
        const QSize size = horizontal ? QSize(length + 3, 3) : QSize(3, length + 3);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // A horizontal line of length 10 runs from (1, 1) to (11, 1) in a strip 13 by 3.
            // Copying the strip to (x1 - 1, y1 - 1) puts its first pixel back on (x1, y1).
            QPainter p(&image);
            p.setPen(pen);
            if (horizontal)
                p.drawLine(1, 1, length + 1, 1);
            else
                p.drawLine(1, 1, 1, length + 1);
        }
        it = m_images.insert(key, image);
    }
    painter->drawImage(QPoint(x1 - 1, y1 - 1), *it);
}

void SpriteCache::drawCentred(QPainter* painter, const QImage& sprite, int half, const QPointF& centre)
{
    // Far-off centres are not drawn: they cannot be seen and do not fit an int.
    constexpr double kLimit = 1e7;
    // Written as a negated comparison so that a NaN coordinate is skipped as well.
    if (!(std::fabs(centre.x()) < kLimit && std::fabs(centre.y()) < kLimit))
        return;
    // With half = 5, a centre of (100.4, 50.6) puts the sprite's corner at (95, 46).
    painter->drawImage(QPoint(qRound(centre.x()) - half, qRound(centre.y()) - half), sprite);
}
