#pragma once

#include "charts/coordinategridview.h"

#include <QPair>
#include <QQueue>
#include <QVector>

#include <vector>

// Plan view of the track: east and north offsets from the reference in metres,
// a dot per position in the colour of its solution quality, the newest in red;
// arrowed axes through the reference, labelled grid, direction letters and the
// latest quality as title. Wheel and pinch zoom both axes together.
//
// The dots already drawn stay in an image between frames: a new position adds
// one dot, and a dot that drops out of the store only has its few pixels
// drawn again.
class TrackView : public CoordinateGridView
{
    Q_OBJECT
public:
    using Point = QPair<QPointF, short>;

    explicit TrackView(QWidget* parent = nullptr);

    void addPoint(double east, double north, short quality);
    void shiftPoints(double dx, double dy);
    void clear();
    void setMaxNumberPoints(int n);
    int maxNumberPoints() const { return maxPoints; }
    // A title that is no longer current (the quality was not sent) is drawn grey.
    void setTitleCurrent(bool current);
    bool isTitleCurrent() const { return titleCurrent; }

    // The points where they are now, the reference's moves included.
    QQueue<Point> pointList() const;
    // Pixel of a point in the current geometry.
    QPointF pointPixel(const QPointF& point) const { return toPixel(nullptr, point); }
    double pointRadiusPixels() const { return pointRadius; }
    // A grid label: more decimals for smaller steps; none at 0 or below.
    static QString gridLabelText(double value);

protected:
    void zoom(double factor) override;
    void drawYAxis(QPainter* painter) override;
    void drawXAxis(QPainter* painter) override;
    void drawYLabel(QPainter* painter, double value, double pixel) override;
    void drawXLabel(QPainter* painter, double value, double pixel) override;
    void drawData(QPainter* painter) override;
    void drawTitle(QPainter* painter) override;
    double yGridStep(QPainter* painter) const override;

    void drawAxisLines(QPainter* painter, const QVector<QLineF>& lines);
    void drawPoint(QPainter* painter, const QPointF& point, short quality, bool newest);
    void drawAxisTitles(QPainter* painter);
    static QColor qualityColor(short quality);

    int maxPoints = 5000;
    bool titleCurrent = true;
    double arrowSize = 6.0;
    double pointRadius = 2.5;
    // Stored less the reference's moves before they came (`shift`): a move of
    // the reference, with every fix, changes one sum, not every point.
    QQueue<Point> points;
    QPointF shift;

private:
    // What decides where a dot lands; the cached dots hold for one mapping only.
    struct Mapping
    {
        double ox = 0, oy = 0, sx = 0, sy = 0;
        double left = 0, right = 0, bottom = 0, top = 0;
        QSize size;
        qreal dpr = 1;
        QPointF shift; // added to a stored point
        bool operator==(const Mapping& o) const;
    };
    Mapping mapping(QPainter* painter) const;
    bool visible(const Mapping& m, const QPointF& p) const;
    QRect dotRect(const Mapping& m, const QPointF& p) const;
    void dropCached();
    void updateCache(QPainter* painter, const Mapping& m);
    void drawDot(QPainter* painter, const Mapping& m, const QPointF& p, const QImage& sprite);
    QImage dotSprite(const QColor& color, const QPaintDevice* device);

    static constexpr int kMaxDamage = 16;
    QImage m_cache;
    Mapping m_cacheMapping;
    bool m_cacheValid = false;
    int m_cachedCount = 0;  // the oldest points of the queue already in the image
    QVector<QRect> m_damage; // where dropped dots were, to be drawn again
    // Kept between frames so that a frame allocates nothing.
    std::vector<bool> m_takenPixels;
    std::vector<int> m_dotsToDraw;
};
