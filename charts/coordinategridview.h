#pragma once

#include "charts/spritecache.h"

#include <QBrush>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <QWidget>

class QGestureEvent;
class QPainter;

// Base of the painted charts: a logical window (degrees, dB-Hz, metres or
// seconds) mapped to pixels through margins and a ratio per axis, a nice-number
// grid, and a frame painted by a fixed sequence of hooks that the charts fill.
//
// Painting stays cheap at high data rates: changes ask for a frame at most every
// 200 ms, the pace of the windows' fields, and what does not change between
// frames (grid, axes, labels, title, legend) is drawn once into an overlay
// image that each frame copies.
class CoordinateGridView : public QWidget
{
    Q_OBJECT
public:
    explicit CoordinateGridView(QWidget* parent = nullptr);
    ~CoordinateGridView() override;

    virtual void setVScale(double in_vScale);
    virtual void setHScale(double in_hScale);
    virtual void setTitle(const QString& in_title);

    QPointF storedTopLeft() const { return topLeft; }
    QPointF storedBottomRight() const { return bottomRight; }
    double verticalScale() const { return vScale; }
    double horizontalScale() const { return hScale; }
    QString chartTitle() const { return title; }
    virtual QPointF visibleTopLeft() const;
    virtual QPointF visibleBottomRight() const;
    // Frames painted so far, for tests and benchmarks.
    int paintCount() const { return m_paintCount; }

    // The 1-2-5 step above x; 0 for a raw step that is not positive and finite.
    static double niceNumber(double x);
    // Scales outside this range would invert or flatten the chart.
    static constexpr double kMinScale = 1e-6;
    static constexpr double kMaxScale = 1e6;
    static double clampScale(double scale);
    // Most lines a grid draws in one direction, whatever the step.
    static constexpr int kMaxGridLines = 1000;
    // Whether a grid step can be walked: positive and finite.
    static bool usableStep(double step) { return step > 0.0 && step < 1e300; }

signals:
    void vScaleChanged(double in_vScale);
    void hScaleChanged(double in_hScale);

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    virtual bool gestureEvent(QGestureEvent* event);
    virtual void zoom(double factor);
    virtual void drawGrid(QPainter* painter);
    virtual void drawYGrid(QPainter* painter);
    virtual void drawXGrid(QPainter* painter);
    virtual void drawAxes(QPainter* painter);
    virtual void drawYAxis(QPainter* painter);
    virtual void drawXAxis(QPainter* painter);
    virtual void drawYLabel(QPainter* painter, double value, double pixel);
    virtual void drawXLabel(QPainter* painter, double value, double pixel);
    virtual void drawData(QPainter* painter);
    virtual void drawTitle(QPainter* painter);
    virtual void drawLegend(QPainter* painter);
    virtual double roundYStep(double step) const;
    virtual double roundXStep(double step) const;
    virtual double niceStep(double step) const;
    virtual double xToPixel(QPainter* painter, double x) const;
    virtual double yToPixel(QPainter* painter, double y) const;
    QPointF toPixel(QPainter* painter, const QPointF& point) const;
    virtual double yGridStep(QPainter* painter) const;
    virtual double xGridStep(QPainter* painter) const;
    virtual QPointF origin(QPainter* painter) const;
    virtual double leftMargin(QPainter* painter) const;
    virtual double rightMargin(QPainter* painter) const;
    virtual double bottomMargin(QPainter* painter) const;
    virtual double topMargin(QPainter* painter) const;
    virtual double pixelsPerUnitY(QPainter* painter) const;
    virtual double pixelsPerUnitX(QPainter* painter) const;

    // A change to show: asks for a frame, at most one per kFrameMs.
    void scheduleRepaint();
    // Grid, axes, labels, title or legend look different from now on.
    void invalidateOverlay() { m_overlayValid = false; }
    // Charts whose grid moves with every point draw it straight into each frame.
    void setOverlayCached(bool cached) { m_overlayCached = cached; }
    // An image the size of the widget, at its resolution, filled with fill.
    QImage widgetImage(const QColor& fill) const;
    // The font's bounding rectangle of the text (baseline at 0), widened by widen pixels.
    QRect textBox(QPainter* painter, const QString& text, int widen) const;
    // Draws the text into the box; a sprite copy when it is drawn every frame.
    void drawTextInBox(QPainter* painter, const QRect& box, int flags, const QString& text, const QColor& color,
                       bool sprite = false);
    // The painter's font metrics, or the widget's when geometry is asked outside a frame.
    QFontMetrics metricsOf(QPainter* painter) const;
    // Advance width of a text in the painter's font; kept, since margins and
    // labels ask for the same few texts many times a frame.
    int textAdvance(QPainter* painter, const QString& text) const;
    // Width of "0" in the widget's font (the painter's in every frame): the
    // unit of the sky view's and C/No chart's margins.
    int zeroWidth() const;

    static constexpr int kFrameMs = 200;

    QPointF topLeft{-5.0, 5.0};
    QPointF bottomRight{5.0, -5.0};
    double basePixelsPerUnitY = 500.0;
    double basePixelsPerUnitX = 500.0;
    bool fixedWindowY = false;
    bool fixedWindowX = false;
    double vScale = 1.0;
    double hScale = 1.0;
    QString title;
    QPen gridPen;
    QPen textPen;
    QBrush fillBrush;
    SpriteCache sprites;

private:
    void drawOverlay(QPainter* painter);
    void requestFrame();

    QTimer m_repaintTimer; // precise: a coarse timer may fire early
    QElapsedTimer m_sinceLastFrame;
    struct Measure
    {
        QRect bounds;
        int advance = 0;
    };
    // Measured texts by font and text; emptied when the font changes.
    Measure measured(QPainter* painter, const QString& text) const;
    mutable QHash<QString, Measure> m_measures;
    mutable int m_zeroWidth = -1;
    QImage m_overlay;
    bool m_updatePending = false;
    bool m_overlayValid = false;
    bool m_overlayCached = true;
    int m_paintCount = 0;
};
