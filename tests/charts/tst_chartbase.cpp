// The chart base: geometry, the nice-number grid, zoom input, scale setters,
// coalesced repaints, and charts of no size at all.
#include "charts/coordinategridview.h"
#include "charts/plotview.h"
#include "charts/skyview.h"
#include "charts/snrview.h"
#include "charts/trackview.h"

#include "chartcheck.h"

#include <QGestureEvent>
#include <QPinchGesture>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Opens the base's hooks to the test and records what they are asked.
class ProbeView : public CoordinateGridView
{
public:
    using CoordinateGridView::niceStep;
    using CoordinateGridView::origin;

    // Factors in the order the base passed them on; input it rejects leaves no entry.
    QList<double> zooms;
    QList<double> yLabels;
    QList<double> xLabels;
    // While set, both axes use forcedStep exactly as given, even when it is zero, negative or NaN.
    bool forced = false;
    double forcedStep = 0.0;

protected:
    // Records without calling the base, so wheel and pinch leave the probe's scale unchanged.
    void zoom(double factor) override { zooms.append(factor); }
    // The label hooks double as a record of the grid: one value for each labelled line, with no
    // text painted.
    void drawYLabel(QPainter*, double value, double) override { yLabels.append(value); }
    void drawXLabel(QPainter*, double value, double) override { xLabels.append(value); }
    double yGridStep(QPainter* painter) const override
    {
        return forced ? forcedStep : CoordinateGridView::yGridStep(painter);
    }
    double xGridStep(QPainter* painter) const override
    {
        return forced ? forcedStep : CoordinateGridView::xGridStep(painter);
    }
};

// Delivers a wheel turn as an angle delta with no pixel delta; 120 is one notch. sendEvent returns
// after the view has handled it, so the result can be read at once.
void sendWheel(QWidget& w, int delta)
{
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
}

// The factor is set even when scaleChanged is false; only the change flag tells the view whether
// to use it. The gesture may live on the stack because sendEvent does not return before the event
// is handled.
void sendPinch(QWidget& w, double scaleFactor, bool scaleChanged)
{
    QPinchGesture pinch;
    pinch.setScaleFactor(scaleFactor);
    pinch.setChangeFlags(scaleChanged ? QPinchGesture::ScaleFactorChanged : QPinchGesture::RotationAngleChanged);
    QGestureEvent event(QList<QGesture*>{&pinch});
    QApplication::sendEvent(&w, &event);
}

// The narrowing casts keep 0xFFFF as it is, which read as a signed 16-bit number is -1, the value
// used for a missing second band.
SatelliteInfo satellite(int id, int elevation, int azimuth, int snr1, int snr2)
{
    SatelliteInfo s;
    s.id = quint16(id);
    s.elevation = quint16(elevation);
    s.azimuth = azimuth;
    s.snr1 = quint16(snr1);
    s.snr2 = quint16(snr2);
    return s;
}

} // namespace

// Each test builds its own view, so scales and recorded calls start fresh, and the functions
// ending in _data supply the rows.
class TestChartBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useFixedFont(); }
    void originAtCentre();
    void visibleWindowFollowsSize();
    void niceStep_data();
    void niceStep();
    void gridSkipsZeroAndEdges();
    void unusableStepDrawsNoLines_data();
    void unusableStepDrawsNoLines();
    void zoomInput_data();
    void zoomInput();
    void scaleSetters();
    void hostileScalesIgnored_data();
    void hostileScalesIgnored();
    void repaintsCoalesced_data();
    void repaintsCoalesced();
    void tinyChartsGrab_data();
    void tinyChartsGrab();
};

void TestChartBase::originAtCentre()
{
    ProbeView view;
    view.resize(400, 300);
    // The centre in whole pixels: columns 0 to 399 give 399 / 2 = 199 and rows 0 to 299 give 149.
    // No painter is needed for it.
    QCOMPARE(view.origin(nullptr), QPointF(199, 149));
}

void TestChartBase::visibleWindowFollowsSize()
{
    ProbeView view;
    view.resize(400, 300);
    // At scale 1 a unit spans 500 pixels, so half of 400 is 0.4 and half of 300 is 0.3. Values
    // grow upwards, which makes the top positive.
    QCOMPARE(view.visibleTopLeft(), QPointF(-0.4, 0.3));
    QCOMPARE(view.visibleBottomRight(), QPointF(0.4, -0.3));
    view.setHScale(2.0);
    view.setVScale(2.0);
    // Doubling the scale halves the visible range on both axes.
    QCOMPARE(view.visibleTopLeft(), QPointF(-0.2, 0.15));
    QCOMPARE(view.visibleBottomRight(), QPointF(0.2, -0.15));
}

// The step is the next 1, 2 or 5 times a power of ten strictly above the raw value, so 1 gives 2,
// 2 gives 5 and 20 gives 50. The row just below 10 probes the decade boundary, where a logarithm
// can round up to a whole number. Zero, negative and non-finite values give 0, meaning no step.
void TestChartBase::niceStep_data()
{
    QTest::addColumn<double>("raw");
    QTest::addColumn<double>("step");
    const double inf = std::numeric_limits<double>::infinity();
    const QList<QPair<double, double>> rows{{0.7, 1},  {1, 2},      {1.5, 2},  {2, 5},        {3, 5},
                                            {5, 10},   {7, 10},     {20, 50},  {120, 200},    {0.03, 0.05},
                                            {9.999999999999999, 10}, {0, 0}, {-1, 0}, {inf, 0}, {-inf, 0},
                                            {std::nan(""), 0}};
    for (const auto& row : rows)
        QTest::newRow(qPrintable(QString::number(row.first, 'g', 17))) << row.first << row.second;
}

void TestChartBase::niceStep()
{
    QFETCH(double, raw);
    QFETCH(double, step);
    ProbeView view;
    QCOMPARE(view.niceStep(raw), step);
}

// A step of 0.1 on a window of ±0.25: lines at ±0.1 and ±0.2, none at 0 or on the edges.
void TestChartBase::gridSkipsZeroAndEdges()
{
    ProbeView view;
    view.resize(500, 250); // ±0.5 across, ±0.25 up and down
    view.forced = true;
    view.forcedStep = 0.1;
    view.grab();
    // Sorted so that the checks do not depend on the order in which the grid is walked.
    std::sort(view.yLabels.begin(), view.yLabels.end());
    // 0.25 / 0.1 = 2.5, so two lines fit on each side of zero.
    QCOMPARE(view.yLabels.size(), 4);
    QVERIFY(qFuzzyCompare(view.yLabels.at(0), -0.2));
    QVERIFY(qFuzzyCompare(view.yLabels.at(1), -0.1));
    QVERIFY(qFuzzyCompare(view.yLabels.at(2), 0.1));
    QVERIFY(qFuzzyCompare(view.yLabels.at(3), 0.2));
    QVERIFY(!view.xLabels.contains(0.0));
}

void TestChartBase::unusableStepDrawsNoLines_data()
{
    QTest::addColumn<double>("step");
    QTest::newRow("0") << 0.0;
    QTest::newRow("-1") << -1.0;
    QTest::newRow("inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("nan") << std::nan("");
    // Positive and finite, but 0.2 / 1e-320 overflows to infinity, so a line count worked out by
    // division would be useless.
    QTest::newRow("denormal") << 1e-320;
}

void TestChartBase::unusableStepDrawsNoLines()
{
    QFETCH(double, step);
    ProbeView view;
    view.resize(300, 200);
    view.forced = true;
    view.forcedStep = step;
    // An endless grid loop would never reach the checks below, so the guard has to be in place
    // before the grab.
    HangGuard guard(10000, "grid with an unusable step");
    view.grab();
    // A step too small to be walked ends at the line count bound.
    QVERIFY(view.yLabels.size() <= 2 * CoordinateGridView::kMaxGridLines);
    // Steps the chart itself calls unusable must leave both axes empty, not merely bounded.
    if (!CoordinateGridView::usableStep(step))
        QVERIFY(view.yLabels.isEmpty() && view.xLabels.isEmpty());
}

// A wheel delta becomes delta / 1800 + 1: 120 gives about 1.067, -1800 gives 0 and -2400 gives
// about -0.33. Factors that are not positive would collapse or flip the chart and must not reach
// zoom(), so their lists are empty. A pinch of 1.18 arrives weakened, as 1.1.
void TestChartBase::zoomInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<double>>("zooms");
    QTest::newRow("wheel notch forwards") << "wheel" << 120.0 << QList<double>{120.0 / 1800 + 1};
    QTest::newRow("wheel notch backwards") << "wheel" << -120.0 << QList<double>{-120.0 / 1800 + 1};
    QTest::newRow("wheel -1800: factor 0") << "wheel" << -1800.0 << QList<double>{};
    QTest::newRow("wheel -2400: negative factor") << "wheel" << -2400.0 << QList<double>{};
    QTest::newRow("pinch 1.18") << "pinch" << 1.18 << QList<double>{1.1};
    QTest::newRow("pinch without scale change") << "pinch-other" << 1.18 << QList<double>{};
    QTest::newRow("pinch NaN") << "pinch" << std::nan("") << QList<double>{};
}

void TestChartBase::zoomInput()
{
    QFETCH(QString, input);
    QFETCH(double, value);
    QFETCH(QList<double>, zooms);
    ProbeView view;
    if (input == QLatin1String("wheel"))
        sendWheel(view, int(value));
    else
        sendPinch(view, value, input == QLatin1String("pinch"));
    // Comes before the loop because a failed comparison leaves the test, so at(i) cannot run past
    // the recorded list.
    QCOMPARE(view.zooms.size(), zooms.size());
    for (int i = 0; i < zooms.size(); ++i)
        QVERIFY(qFuzzyCompare(view.zooms.at(i), zooms.at(i)));
}

void TestChartBase::scaleSetters()
{
    ProbeView view;
    QSignalSpy h(&view, &CoordinateGridView::hScaleChanged);
    QSignalSpy v(&view, &CoordinateGridView::vScaleChanged);
    // Zero is ignored: the scale stays at its initial 1 and no signal goes out.
    view.setHScale(0.0);
    QCOMPARE(view.horizontalScale(), 1.0);
    QCOMPARE(h.count(), 0);
    // Setting the value already in force still emits the signal.
    view.setHScale(1.0);
    QCOMPARE(h.count(), 1);
    QCOMPARE(h.at(0).at(0).toDouble(), 1.0);
    view.setVScale(2.5);
    QCOMPARE(view.verticalScale(), 2.5);
    QCOMPARE(v.count(), 1);
    view.setTitle(QStringLiteral("E-W (m)"));
    QCOMPARE(view.chartTitle(), QStringLiteral("E-W (m)"));
}

void TestChartBase::hostileScalesIgnored_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("negative") << -2.0;
    QTest::newRow("nan") << std::nan("");
    QTest::newRow("inf") << std::numeric_limits<double>::infinity();
}

// Two kinds of bad input are told apart: negative, NaN and infinite scales are ignored without a
// signal, while finite positive ones out of range are clamped.
void TestChartBase::hostileScalesIgnored()
{
    QFETCH(double, scale);
    ProbeView view;
    QSignalSpy h(&view, &CoordinateGridView::hScaleChanged);
    view.setHScale(scale);
    view.setVScale(scale);
    QCOMPARE(view.horizontalScale(), 1.0);
    QCOMPARE(view.verticalScale(), 1.0);
    QCOMPARE(h.count(), 0);
    // Far out of range is held at the limits.
    view.setHScale(1e300);
    QCOMPARE(view.horizontalScale(), CoordinateGridView::kMaxScale);
    view.setHScale(1e-300);
    QCOMPARE(view.horizontalScale(), CoordinateGridView::kMinScale);
}

void TestChartBase::repaintsCoalesced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("sky") << "sky";
    QTest::newRow("snr") << "snr";
    QTest::newRow("track") << "track";
    QTest::newRow("plot") << "plot";
}

// Fed once per event-loop turn for a second, a chart paints no more than a frame per 200 ms.
void TestChartBase::repaintsCoalesced()
{
    QFETCH(QString, kind);
    // The chart is held by its base type, and the casts in the loop find out which feed it needs.
    std::unique_ptr<CoordinateGridView> chart = makeChart(kind);
    chart->resize(300, 200);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    // Taken after the window is exposed, so the first paint is not counted.
    const int before = chart->paintCount();
    QElapsedTimer clock;
    clock.start();
    int n = 0;
    // The fed values change from turn to turn, so a chart cannot stay under the limit merely
    // because its data is the same.
    while (clock.elapsed() < 1000) {
        ++n;
        if (auto* sky = qobject_cast<SkyView*>(chart.get()))
            sky->setSatellites(NAV_SYS_GPS, {satellite(n % 32 + 1, n % 90, n % 360, 40, 0xFFFF)});
        else if (auto* snr = qobject_cast<SnrView*>(chart.get()))
            snr->setData({satellite(1, 45, 10, n % 60 + 1, 0xFFFF)});
        else if (auto* track = qobject_cast<TrackView*>(chart.get()))
            track->addPoint((n % 100) / 500.0, 0.1, 4);
        else if (auto* plot = qobject_cast<PlotView*>(chart.get()))
            plot->addPoint(1000 + n / 1000.0, 0.5, 4);
        // Gives timers and pending paints their turn; without it the chart could not repaint
        // inside the loop.
        QCoreApplication::processEvents();
    }
    const int painted = chart->paintCount() - before;
    // Guards the test itself: with only a handful of turns, a low frame count would say nothing
    // about coalescing.
    QVERIFY2(n > 100, qPrintable(QString::number(n)));
    // 1000 ms / 200 ms = 5 frames; the limit of 7 leaves room for a frame at either end. At least
    // one is required, so a chart that stops painting fails too.
    QVERIFY2(painted >= 1 && painted <= 7, qPrintable(QStringLiteral("%1 frames").arg(painted)));
}

void TestChartBase::tinyChartsGrab_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    for (const char* kind : {"sky", "snr", "track", "plot"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 0x0").arg(kind))) << kind << QSize(0, 0);
        QTest::newRow(qPrintable(QStringLiteral("%1 1x1").arg(kind))) << kind << QSize(1, 1);
        QTest::newRow(qPrintable(QStringLiteral("%1 3x2").arg(kind))) << kind << QSize(3, 2);
    }
}

// Charts with no room left after their margins still grab, with data in them.
void TestChartBase::tinyChartsGrab()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    std::unique_ptr<CoordinateGridView> chart = makeChart(kind);
    // Lifts any minimum size, which would otherwise keep resize() from reaching sizes such as 1x1.
    chart->setMinimumSize(0, 0);
    chart->resize(size);
    if (auto* sky = qobject_cast<SkyView*>(chart.get()))
        sky->setSatellites(NAV_SYS_GPS, {satellite(1, 45, 90, 40, 30)});
    else if (auto* snr = qobject_cast<SnrView*>(chart.get()))
        snr->setData({satellite(1, 45, 10, 40, 30)});
    else if (auto* track = qobject_cast<TrackView*>(chart.get()))
        track->addPoint(0, 0, 4);
    else if (auto* plot = qobject_cast<PlotView*>(chart.get()))
        plot->addPoint(1000, 0.1, 4);
    HangGuard guard(10000, "grab of a tiny chart");
    const QPixmap pixmap = chart->grab();
    // For 0x0 the grab yields a null pixmap, whose size is also 0x0, so the same comparison holds
    // for that row.
    QCOMPARE(pixmap.size(), size);
}

QTEST_MAIN(TestChartBase)
#include "tst_chartbase.moc"
