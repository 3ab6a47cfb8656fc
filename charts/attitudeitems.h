#pragma once

#include <QCoreApplication>
#include <QGraphicsObject>
#include <QGraphicsTextItem>
#include <QPainterPath>
#include <QPixmap>
#include <QStaticText>

// Passive pictures of the course, attitude and base line windows. Each sizes
// itself on every paint from the view it is painted into, so the pictures
// follow their views; painted without a view (a scene rendered into an image)
// they take the size of the painter's device.

// Arrow pointing up at rotation 0, turned about its drawn centre.
class ArrowGrItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit ArrowGrItem(QGraphicsItem* parent = nullptr);
    ~ArrowGrItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    double arrowLength() const { return length; }

private:
    double width = 6.0;
    double length = 10.0;
    QPointF origin{0, 0};
};

// An aircraft outline sized to its view: a width and the height of its aspect ratio.
class AircraftGrItem : public QGraphicsObject
{
    Q_OBJECT
public:
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    AircraftGrItem(double aspectRatio, double height, QGraphicsItem* parent);
    // The figure at the given size, offset by the origin.
    virtual QPainterPath outline(double width, double height, const QPointF& origin) const = 0;

private:
    double aspectRatio;
    double width = 100.0;
    double height;
    QPointF origin{0, 0};
    // The outline of the size last painted: each animation frame turns the same path.
    QPainterPath path;
    QSizeF pathSize;
    QPointF pathOrigin;
};

// Outline of an aircraft seen from the front; turns with the roll.
class AircraftFrontViewGrItem : public AircraftGrItem
{
    Q_OBJECT
public:
    explicit AircraftFrontViewGrItem(QGraphicsItem* parent = nullptr);
    ~AircraftFrontViewGrItem() override;

protected:
    QPainterPath outline(double width, double height, const QPointF& origin) const override;
};

// Outline of an aircraft seen from the side, nose to +x; turns with the pitch.
class AircraftSideViewGrItem : public AircraftGrItem
{
    Q_OBJECT
public:
    explicit AircraftSideViewGrItem(QGraphicsItem* parent = nullptr);
    ~AircraftSideViewGrItem() override;

protected:
    QPainterPath outline(double width, double height, const QPointF& origin) const override;
};

// A circle with ticks at every 45 degrees.
class CrossBackgroundGrItem : public QGraphicsItem
{
public:
    CrossBackgroundGrItem();
    ~CrossBackgroundGrItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    double dialDiameter() const { return diameter; }

protected:
    // Sizes the dial to the view and draws it; returns the rectangle drawn in.
    QRectF paintDial(QPainter* painter, QWidget* widget);
    // The picture in the dial's rectangle r, with the painter's font.
    virtual void drawPicture(QPainter* painter, const QRectF& r);
    // What else the picture depends on (its texts).
    virtual QString pictureKey() const { return QString(); }

private:
    double diameter = 0.0;
    // The dial does not move while the figure over it turns: it is drawn once
    // into a pixmap for its size, font and sub-pixel place, and copied after.
    QPixmap picture;
    QString pictureFor;
    QPoint pictureOffset;
};

// The dial with the four compass letters.
class BaseLineBackgroundGrItem : public CrossBackgroundGrItem
{
    Q_DECLARE_TR_FUNCTIONS(BaseLineBackgroundGrItem)
public:
    BaseLineBackgroundGrItem();
    ~BaseLineBackgroundGrItem() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void drawPicture(QPainter* painter, const QRectF& r) override;
    QString pictureKey() const override;
};

// Takes a window's member items out of its scene before the scene would delete them.
void releaseSceneItems(QGraphicsScene* scene);

// Caption and value in the bottom-left corner of a view.
class CornerTextGrItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    explicit CornerTextGrItem(QGraphicsItem* parent = nullptr);
    ~CornerTextGrItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setCaption(const QString& in_caption);
    void setValue(const QString& in_value);
    QString captionText() const { return caption; }
    QString valueText() const { return value; }
    // Where the text was drawn last (null before the first paint).
    QRectF textRectangle() const { return textRect; }

private:
    QString value;
    QString caption;
    QRectF textRect;
    QStaticText staticText;
    QPointF textOffset;
    QString laidOutText;
    QString laidOutFont;
    QSize laidOutSize;
};
