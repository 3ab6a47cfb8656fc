// The time plot: the scrolling window, times and values that must neither hang
// nor poison it, midnight, the time grid and its labels, and zoom.
#include "charts/chartmath.h"
#include "charts/plotview.h"

#include "chartcheck.h"

#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// The plot with every dot drawn, oldest first: what the plot must show
// whichever dots it leaves out as covered by later ones.
class EveryDotPlot : public PlotView
{
protected:
    void drawData(QPainter* painter) override
    {
        const double left = visibleTopLeft().x();
        for (int i = 0; i < points.size(); ++i) {
            const Point& p = points.at(i);
            if (p.first.x() > left)
                drawPoint(painter,
                          QPointF(xToPixel(painter, unwrapTime(p.first.x())), yToPixel(painter, p.first.y() + shift)),
                          p.second, i == points.size() - 1);
        }
    }
};

} // namespace

class TestPlotView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useFixedFont(); }
    void windowScrolls();
    void hostileTimes_data();
    void hostileTimes();
    void hostileValuesIgnored();
    void crossesMidnight();
    void wrapDay_data();
    void wrapDay();
    void roundXStep_data();
    void roundXStep();
    void timeLabels_data();
    void timeLabels();
    void timeGridStep();
    void narrowChartDrawsNoTimeLines();
    void zoomAndScale();
    void storeIsBounded();
    void newestDotRed();
    void laterDotOnTheSamePixelShows_data();
    void laterDotOnTheSamePixelShows();
    void referenceMovesShiftTheStoredPoints();
    void coveredDotsLeftOutEqualEveryDotDrawn_data();
    void coveredDotsLeftOutEqualEveryDotDrawn();
};

void TestPlotView::windowScrolls()
{
    PlotView view;
    view.resize(600, 200);
    QCOMPARE(view.rightPaddingSeconds(), 4.0);
    view.addPoint(1000, 0.5, 4);
    QCOMPARE(view.visibleTopLeft().x(), 854.0);
    QCOMPARE(view.visibleBottomRight().x(), 1004.0);
    QCOMPARE(view.storedTopLeft().x(), view.storedBottomRight().x() - 150);
}

void TestPlotView::hostileTimes_data()
{
    QTest::addColumn<double>("time");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << std::nan("");
    QTest::newRow("+inf") << inf;
    QTest::newRow("-inf") << -inf;
    QTest::newRow("-5") << -5.0;
    QTest::newRow("86401") << 86401.0;
    QTest::newRow("3.6e17") << 3.6e17;
    QTest::newRow("1e18") << 1e18;
    QTest::newRow("1e20") << 1e20;
}

// No point, the window as it was, a picture that still comes; then a good point scrolls as usual.
void TestPlotView::hostileTimes()
{
    QFETCH(double, time);
    PlotView view;
    view.resize(600, 200);
    const QPointF tl = view.visibleTopLeft();
    const QPointF br = view.visibleBottomRight();
    {
        HangGuard guard(10000, "time plot with a hostile time");
        view.addPoint(time, 0.5, 4);
        QVERIFY(view.pointList().isEmpty());
        QCOMPARE(view.visibleTopLeft(), tl);
        QCOMPARE(view.visibleBottomRight(), br);
        QCOMPARE(view.grab().size(), QSize(600, 200));
    }
    view.addPoint(1000, 0.5, 4);
    QCOMPARE(view.visibleTopLeft().x(), 854.0);
    QCOMPARE(view.visibleBottomRight().x(), 1004.0);
}

void TestPlotView::hostileValuesIgnored()
{
    PlotView view;
    view.resize(600, 200);
    view.addPoint(1000, 0.5, 4);
    const QImage before = picture(view);
    view.addPoint(1001, std::nan(""), 4);
    view.addPoint(1002, std::numeric_limits<double>::infinity(), 4);
    view.shiftPoints(std::nan(""));
    QCOMPARE(view.pointList().size(), 1);
    QCOMPARE(view.pointList().first().first.y(), 0.5);
    QCOMPARE(picture(view), before);
    HangGuard guard(10000, "time plot with far values");
    view.addPoint(1003, 1e300, 4);
    view.shiftPoints(1e308);
    view.grab();
}

void TestPlotView::crossesMidnight()
{
    PlotView view;
    view.resize(600, 200);
    view.addPoint(86395, 0.0, 4);
    view.addPoint(3, 0.0, 4);
    QCOMPARE(view.visibleBottomRight().x(), 3 + view.rightPaddingSeconds());
    QCOMPARE(view.unwrapTime(86395), -5.0);
    // The older dot stands 8 seconds left of the newer, red one.
    const QImage image = picture(view);
    const double ppu = 600 / 150.0;
    const int y = (200 - 1) / 2 - 1; // beside the zero line drawn over the dots
    const int xNew = int(ppu * (3 - view.visibleTopLeft().x())) + 1;
    QCOMPARE(image.pixelColor(xNew, y), QColor(Qt::red));
    QCOMPARE(image.pixelColor(int(xNew - 8 * ppu), y), QColor(Qt::green));
}

void TestPlotView::wrapDay_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("wrapped");
    QTest::newRow("-10") << -10.0 << 86390.0;
    QTest::newRow("a day and an hour") << 90000.0 << 3600.0;
    QTest::newRow("0") << 0.0 << 0.0;
    QTest::newRow("86400") << 86400.0 << 0.0;
}

void TestPlotView::wrapDay()
{
    QFETCH(double, t);
    QFETCH(double, wrapped);
    QCOMPARE(PlotView::wrapDay(t), wrapped);
}

void TestPlotView::roundXStep_data()
{
    QTest::addColumn<double>("raw");
    QTest::addColumn<double>("step");
    const QList<QPair<double, double>> rows{{0.5, 1},  {1, 1},   {1.5, 2},  {3, 5},   {12, 15},
                                            {25, 30},  {45, 60}, {60, 60},  {61, 120}, {150, 180}};
    for (const auto& row : rows)
        QTest::newRow(qPrintable(QString::number(row.first))) << row.first << row.second;
    QTest::newRow("inf") << std::numeric_limits<double>::infinity() << 0.0;
    QTest::newRow("NaN") << std::nan("") << 0.0;
}

void TestPlotView::roundXStep()
{
    QFETCH(double, raw);
    QFETCH(double, step);
    PlotView view;
    QCOMPARE(view.roundTimeStep(raw), step);
}

void TestPlotView::timeLabels_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<QString>("text");
    QTest::newRow("3725.4") << 3725.4 << "02:05";
    QTest::newRow("59.9") << 59.9 << "00:59";
    QTest::newRow("86399") << 86399.0 << "59:59";
}

void TestPlotView::timeLabels()
{
    QFETCH(double, t);
    QFETCH(QString, text);
    QCOMPARE(PlotView::timeLabel(t), text);
}

void TestPlotView::timeGridStep()
{
    PlotView view;
    view.resize(600, 200);
    const int label = view.fontMetrics().horizontalAdvance(QStringLiteral("999:99999"));
    const int n = 600 / label;
    QCOMPARE(view.timeGridStep(), view.roundTimeStep(150.0 / n));
}

void TestPlotView::narrowChartDrawsNoTimeLines()
{
    PlotView view;
    view.resize(20, 100);
    view.addPoint(500, 0.1, 4);
    QCOMPARE(view.timeGridStep(), 0.0);
    HangGuard guard(10000, "narrow time plot");
    view.grab();
    view.resize(0, 0);
    view.addPoint(501, 0.1, 4);
    QVERIFY(std::isfinite(view.visibleBottomRight().x()));
    view.grab();
}

void TestPlotView::zoomAndScale()
{
    PlotView view;
    view.resize(600, 200);
    view.addPoint(1000, 0.5, 4);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    QVERIFY(qFuzzyCompare(view.verticalScale(), 1.0 + 120.0 / 1800));
    QCOMPARE(view.horizontalScale(), 1.0);
    const QPointF tl = view.visibleTopLeft();
    const QPointF br = view.visibleBottomRight();
    view.setHScale(0.0);
    QCOMPARE(view.visibleTopLeft(), tl);
    QCOMPARE(view.visibleBottomRight(), br);
    // Twice the scale: half the span, the newest point still a gap from the right edge.
    view.setHScale(2.0);
    QCOMPARE(view.visibleBottomRight().x() - view.visibleTopLeft().x(), 75.0);
    QCOMPARE(view.visibleBottomRight().x(), 1000 + view.rightPaddingSeconds());
    QCOMPARE(view.storedTopLeft().x(), view.storedBottomRight().x() - 150);
    HangGuard guard(10000, "time plot at the scale limits");
    view.setHScale(1e-300);
    view.grab();
    view.setHScale(1e300);
    view.grab();
}

void TestPlotView::storeIsBounded()
{
    PlotView view;
    for (int i = 0; i < 5001; ++i)
        view.addPoint(i, 0.0, 4);
    QCOMPARE(view.pointList().size(), 5000);
    QCOMPARE(view.pointList().first().first.x(), 1.0);
    view.clear();
    QVERIFY(view.pointList().isEmpty());
    QCOMPARE(view.visibleBottomRight().x(), 5000 + view.rightPaddingSeconds());
}

void TestPlotView::newestDotRed()
{
    PlotView view;
    view.resize(600, 200);
    view.addPoint(1005, 0.0, 1);
    view.addPoint(1013, 0.0, 1);
    const QImage image = picture(view);
    const double ppu = 600 / 150.0;
    const int y = (200 - 1) / 2 - 1;
    QCOMPARE(image.pixelColor(int(ppu * (1013 - view.visibleTopLeft().x())) + 1, y), QColor(Qt::red));
    QCOMPARE(image.pixelColor(int(ppu * (1005 - view.visibleTopLeft().x())) + 1, y), QColor(Qt::cyan));
}

void TestPlotView::laterDotOnTheSamePixelShows_data()
{
    QTest::addColumn<QVector<short>>("qualities"); // of dots at one place, oldest first
    QTest::newRow("two") << QVector<short>{1, 2};
    QTest::newRow("two the other way") << QVector<short>{2, 1};
    QTest::newRow("many") << QVector<short>{4, 1, 2, 4, 5, 1, 3};
}

// Dots on one pixel are drawn oldest first: the newest of them is the one seen,
// and a dot a pixel beside them still shows its edge.
void TestPlotView::laterDotOnTheSamePixelShows()
{
    QFETCH(QVector<short>, qualities);
    PlotView view;
    view.resize(600, 200);
    view.addPoint(999.75, 0.0, 3); // two pixels left of the others, older
    for (int i = 0; i < qualities.size(); ++i)
        view.addPoint(1000.25 + i * 0.001, 0.0, qualities.at(i));
    view.addPoint(1013, 0.0, 1); // the newest, red, elsewhere
    const QImage image = picture(view);
    const double ppu = 600 / 150.0;
    const int y = (200 - 1) / 2 - 1;
    const int x = int(ppu * (1000.25 - view.visibleTopLeft().x())) + 1;
    QCOMPARE(image.pixelColor(x, y), chartmath::qualityColor(qualities.last()));
    QCOMPARE(image.pixelColor(x - 6, y), chartmath::qualityColor(3));
}

// A point added after a move of the reference takes only the moves after it,
// and the picture is that of the points put where they now are.
void TestPlotView::referenceMovesShiftTheStoredPoints()
{
    PlotView view;
    view.resize(600, 200);
    view.addPoint(1000, 0.1, 4);
    view.addPoint(1001, -0.2, 3);
    view.shiftPoints(0.25);
    view.addPoint(1002, 0.0, 4);
    view.shiftPoints(-0.5);
    const QQueue<PlotView::Point> now = view.pointList();
    QCOMPARE(now.size(), 3);
    QCOMPARE(now.at(0).first, QPointF(1000, -0.15));
    QVERIFY(qFuzzyCompare(now.at(1).first.y(), -0.45));
    QCOMPARE(now.at(2).first, QPointF(1002, -0.5));
    PlotView fresh;
    fresh.resize(600, 200);
    for (const PlotView::Point& p : now)
        fresh.addPoint(p.first.x(), p.first.y(), p.second);
    QCOMPARE(picture(view), picture(fresh));
    view.clear();
    view.addPoint(1003, 0.3, 4);
    QCOMPARE(view.pointList().first().first.y(), 0.3);
    // A value that no double holds once the moves are taken off is refused.
    view.shiftPoints(1e308);
    view.addPoint(1004, -1e308, 4);
    QCOMPARE(view.pointList().size(), 1);
    view.grab();
}

void TestPlotView::coveredDotsLeftOutEqualEveryDotDrawn_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("shift"); // a move of the reference after the dots
    QTest::newRow("few") << 60 << 0.0;
    QTest::newRow("many") << 900 << 0.0;
    QTest::newRow("many, reference moved") << 900 << 0.3;
}

// Dots sharing a pixel column at many heights, and some sharing a pixel: the
// picture is that of every dot drawn.
void TestPlotView::coveredDotsLeftOutEqualEveryDotDrawn()
{
    QFETCH(int, count);
    QFETCH(double, shift);
    PlotView view;
    EveryDotPlot every;
    for (PlotView* plot : {&view, static_cast<PlotView*>(&every)}) {
        plot->resize(600, 200);
        for (int i = 0; i < count; ++i) {
            // 37 columns two pixels apart; within one, a hundredth of a second is no pixel.
            const double time = 1000.0 + (i % 37) * 0.5 + 0.01 * (i % 3);
            const double value = ((i * 7919) % 200) / 100.0 - 1.0;
            plot->addPoint(time, value, short(i % 9));
        }
        plot->addPoint(1020.13, 0.37, 4);
        plot->shiftPoints(shift);
    }
    QCOMPARE(changedPixels(picture(view), picture(every)), QRect());
}

QTEST_MAIN(TestPlotView)
#include "tst_plotview.moc"
