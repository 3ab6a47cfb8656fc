#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QString>

class QPainter;
class QPaintDevice;

// Small pictures that the charts draw many times a frame (dots, satellite
// circles, numbers), rendered once and then copied. A painter draws a shape
// at an integer centre exactly as it draws it into the sprite, so copying the
// sprite there gives the same pixels for a fraction of the cost.
class SpriteCache
{
public:
    struct Circle
    {
        QColor pen;
        qreal penWidth = 1.0;
        QColor brush;
        qreal radius = 2.5;
        bool antialiased = false;
    };

    // The circle centred on the sprite's centre pixel corner; half() is the
    // offset from the sprite's top-left corner to that centre.
    const QImage& circle(const Circle& c, const QPaintDevice* device);
    static int half(qreal radius, qreal penWidth);

    // The text drawn with the flags into a transparent box of the given size.
    const QImage& text(const QString& text, const QFont& font, const QColor& color, const QSize& box,
                       int flags, const QPaintDevice* device);

    // Draws the horizontal or vertical line from (x1, y1) to (x2, y2) with the
    // pen as painter->drawLine would. Thin pens are costly to draw, dashed ones
    // pixel by pixel, so the line is drawn once into a strip and copied after;
    // lines the strip cannot stand for (slanted, very long, a transformed or
    // scaled painter) are drawn directly.
    void drawLine(QPainter* painter, const QPen& pen, int x1, int y1, int x2, int y2);

    // Copies the circle centred on the point (rounded to whole pixels).
    static void drawCentred(QPainter* painter, const QImage& sprite, int half, const QPointF& centre);

    void clear() { m_images.clear(); }
    int size() const { return m_images.size(); }

private:
    // Sprites follow the device's resolution, so that fonts keep their pixel size.
    static QImage blank(const QSize& size, const QPaintDevice* device);

    QHash<QString, QImage> m_images;
};
