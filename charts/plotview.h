#pragma once

#include "charts/coordinategridview.h"

#include <QPair>
#include <QQueue>

#include <utility>
#include <vector>

// One coordinate offset in metres against the time of day: a dot per position
// in the colour of its solution quality, the newest in red. The time window
// scrolls with each point, which stands a few pixels from the right edge; time
// lines are labelled in minutes and seconds and continue across midnight.
class PlotView : public CoordinateGridView
{
    Q_OBJECT
public:
    using Point = QPair<QPointF, short>;

    explicit PlotView(QWidget* parent = nullptr);

    void addPoint(double time, double value, short quality);
    void shiftPoints(double delta);
    void clear();
    void setHScale(double in_hScale) override;

    QPointF visibleTopLeft() const override;
    QPointF visibleBottomRight() const override;

    // The points where they are now, the reference's moves included.
    QQueue<Point> pointList() const;
    double rightPaddingSeconds() const { return rightPadding(); }
    double timeGridStep() const { return xGridStep(nullptr); }
    static double wrapDay(double t);
    double unwrapTime(double t) const;
    double roundTimeStep(double step) const { return roundXStep(step); }
    // The text of a time line's label.
    static QString timeLabel(double t);

    // Times of day run from 0 up to and with a leap second.
    static constexpr double kDayEnd = 86401.0;
    static constexpr double kSpan = 150.0;

protected:
    void zoom(double factor) override;
    void drawXGrid(QPainter* painter) override;
    void drawYAxis(QPainter* painter) override;
    void drawYLabel(QPainter* painter, double value, double pixel) override;
    void drawData(QPainter* painter) override;
    void drawTitle(QPainter* painter) override;
    double roundXStep(double step) const override;
    double xToPixel(QPainter* painter, double x) const override;
    double xGridStep(QPainter* painter) const override;

    void drawTimeLabel(QPainter* painter, double t, double pixel);
    // Right end of the value labels at the left edge; top of the time labels along the bottom.
    int valueLabelsRight(QPainter* painter) const;
    int timeLabelsTop(QPainter* painter) const;
    void drawPoint(QPainter* painter, const QPointF& centre, short quality, bool newest);
    static QColor qualityColor(short quality);
    double rightPadding() const;

    int maxPoints = 5000;
    double pointRadius = 2.5;
    // Values stored less the reference's moves before they came (`shift`):
    // a move of the reference, with every fix, changes one sum, not every point.
    QQueue<Point> points;
    double shift = 0.0;

private:
    // Kept between frames so that a frame allocates nothing.
    std::vector<bool> takenPixels;
    std::vector<std::pair<QPointF, int>> dotsToDraw;
};
