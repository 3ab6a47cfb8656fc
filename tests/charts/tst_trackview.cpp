// The track chart: the bounded store, the red newest dot, points that must not
// poison it, zoom, and a picture drawn from the kept dots that equals one drawn
// afresh.
#include "charts/chartmath.h"
#include "charts/trackview.h"

#include "chartcheck.h"

#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Sends one turn of the wheel as an angle with no pixel distance; 120 is one notch of a common
// mouse. sendEvent() returns after the view has handled the event, so callers can read the new
// scale at once.
void sendWheel(QWidget& w, int delta)
{
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
}

} // namespace

// Each test makes its own TrackView, so no points, moves or scales pass from one to the next; only
// the font is set for all of them. Pictures are compared either with an earlier one of the same
// view or with one of a second view given the stored points.
class TestTrackView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useFixedFont(); }
    void storeIsBounded();
    void zeroAndNegativeMaximum();
    void newestDotRed();
    void laterDotOnTheSamePixelShows_data();
    void laterDotOnTheSamePixelShows();
    void hostilePointsIgnored_data();
    void hostilePointsIgnored();
    void edgePointsNotDrawn();
    void qualityColours_data();
    void qualityColours();
    void windowAndZoom();
    void hostileWheelIgnored_data();
    void hostileWheelIgnored();
    void shiftPoints();
    void clearEmptiesTitle();
    void gridLabels_data();
    void gridLabels();
    void keptDotsEqualFreshPicture_data();
    void keptDotsEqualFreshPicture();
};

// Points carry their index as x, which shows which ones were dropped. The 3601st pushes out x = 0,
// so the list starts at 1; cutting the limit to 100 keeps 3501 to 3600.
void TestTrackView::storeIsBounded()
{
    TrackView view;
    view.setMaxNumberPoints(3600);
    for (int i = 0; i < 3601; ++i)
        view.addPoint(i, 0, 4);
    QCOMPARE(view.pointList().size(), 3600);
    QCOMPARE(view.pointList().first().first.x(), 1.0);
    view.setMaxNumberPoints(100);
    QCOMPARE(view.maxNumberPoints(), 100);
    QCOMPARE(view.pointList().size(), 100);
    QCOMPARE(view.pointList().first().first.x(), 3501.0);
    // Raising the limit brings no dropped points back: the 100 that were left and the new one make
    // 101.
    view.setMaxNumberPoints(200);
    view.addPoint(5000, 0, 4);
    QCOMPARE(view.pointList().size(), 101);
}

// A limit of 0 empties the store at once, yet addPoint() still keeps the newest point, so the size
// goes to 1 and stays there. A negative limit is stored as 0 and behaves the same.
void TestTrackView::zeroAndNegativeMaximum()
{
    TrackView view;
    view.addPoint(0, 0, 4);
    view.setMaxNumberPoints(0);
    QVERIFY(view.pointList().isEmpty());
    view.addPoint(1, 1, 4);
    view.addPoint(2, 2, 4);
    QCOMPARE(view.pointList().size(), 1);
    QCOMPARE(view.pointList().first().first, QPointF(2, 2));
    // Set up before the call, because a loop that drops points until the size is down to -5 would
    // never end.
    HangGuard guard(5000, "negative maximum");
    view.setMaxNumberPoints(-5);
    QCOMPARE(view.maxNumberPoints(), 0);
    QVERIFY(view.pointList().isEmpty());
    view.addPoint(3, 3, 4);
    QCOMPARE(view.pointList().size(), 1);
}

void TestTrackView::newestDotRed()
{
    TrackView view;
    view.resize(400, 300);
    // Points off the grid lines, which are drawn over the dots.
    view.addPoint(0.13, 0.17, 4);
    QImage image = picture(view);
    QPoint first = view.pointPixel(QPointF(0.13, 0.17)).toPoint();
    QCOMPARE(image.pixelColor(first), QColor(Qt::red));
    // The first point is no longer the newest and has to change from red to the colour of its
    // quality 4. Its pixel is reused below, as adding a point does not move the window.
    view.addPoint(-0.23, -0.07, 4);
    image = picture(view);
    QCOMPARE(image.pixelColor(first), QColor(Qt::green));
    QCOMPARE(image.pixelColor(view.pointPixel(QPointF(-0.23, -0.07)).toPoint()), QColor(Qt::red));
}

void TestTrackView::laterDotOnTheSamePixelShows_data()
{
    // Neighbouring entries differ, so a wrong drawing order shows up as a wrong colour at the
    // shared pixel.
    QTest::addColumn<QVector<short>>("qualities"); // of dots at one place, oldest first
    QTest::addColumn<bool>("referenceMoved"); // all dots drawn again in one frame
    QTest::newRow("two") << QVector<short>{1, 2} << false;
    QTest::newRow("two the other way") << QVector<short>{2, 1} << false;
    QTest::newRow("many") << QVector<short>{4, 1, 2, 4, 5, 1, 3} << false;
    QTest::newRow("many, reference moved") << QVector<short>{4, 1, 2, 4, 5, 1, 3} << true;
}

// Dots on one pixel are drawn oldest first: the newest of them is the one
// seen, and an older dot a few pixels beside them still shows its edge.
void TestTrackView::laterDotOnTheSamePixelShows()
{
    QFETCH(QVector<short>, qualities);
    QFETCH(bool, referenceMoved);
    TrackView view;
    view.resize(400, 300);
    const QPointF place(0.13, 0.17); // off the grid lines, which are drawn over the dots
    // The window is 0.8 metres wide on 400 pixels, which makes 500 pixels per metre: this dot sits
    // 4 pixels to the left of the shared place.
    const QPointF beside(0.13 - 4 / 500.0, 0.17);
    view.addPoint(beside.x(), beside.y(), 3);
    // Draws a first frame, so that the dots added next have to go on top of a picture that already
    // holds one.
    picture(view);
    // The offset of 1e-6 metres is 0.0005 pixels, so these dots share the pixel of place without
    // sharing its coordinates.
    for (short q : qualities)
        view.addPoint(place.x() + 1e-6, place.y(), q);
    // The newest dot is red whatever its quality. Placing it elsewhere lets the last of the
    // stacked dots show its own colour.
    view.addPoint(-0.23, -0.07, 4); // the newest, red, elsewhere
    if (referenceMoved) {
        // The two moves cancel out, so the dots stay on their pixels while the view still has to
        // deal with a moved reference.
        view.shiftPoints(1e-9, 0);
        view.shiftPoints(-1e-9, 0);
    }
    const QImage image = picture(view);
    QCOMPARE(image.pixelColor(view.pointPixel(place).toPoint()), chartmath::qualityColor(qualities.last()));
    // Looks 2 pixels further left, 6 pixels from the shared centre, where only the older dot
    // beside it reaches.
    QCOMPARE(image.pixelColor(view.pointPixel(beside).toPoint() - QPoint(2, 0)), chartmath::qualityColor(3));
}

void TestTrackView::hostilePointsIgnored_data()
{
    QTest::addColumn<double>("east");
    QTest::addColumn<double>("north");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("NaN east") << std::nan("") << 0.0;
    QTest::newRow("NaN north") << 0.0 << std::nan("");
    QTest::newRow("inf") << inf << 0.0;
    QTest::newRow("-inf") << 0.0 << -inf;
}

// A coordinate that is not finite must be refused both as a point and as a move. One that got into
// the store or into the sum of the moves would spoil later coordinates, so the list and the
// picture are compared with those from before.
void TestTrackView::hostilePointsIgnored()
{
    QFETCH(double, east);
    QFETCH(double, north);
    TrackView view;
    view.resize(300, 300);
    view.addPoint(0.05, 0.05, 1);
    const QImage before = picture(view);
    HangGuard guard(10000, "track with a hostile point");
    view.addPoint(east, north, 4);
    view.shiftPoints(east, north);
    QCOMPARE(view.pointList().size(), 1);
    QCOMPARE(view.pointList().first().first, QPointF(0.05, 0.05));
    QCOMPARE(picture(view), before);
    // Finite but far off: stored, not drawn, nothing hangs.
    view.addPoint(1e300, -1e300, 4);
    // The sum of 1e300 and 1e308 is still finite, as a double reaches about 1.8e308. The guard is
    // still alive here and covers the grab as well.
    view.shiftPoints(1e308, 1e308);
    view.grab();
}

// Points exactly on the border of the window count as outside, just like the one at 5 metres: the
// picture has to equal that of an empty chart, without even the red newest dot.
void TestTrackView::edgePointsNotDrawn()
{
    TrackView view;
    view.resize(400, 300); // ±0.4 by ±0.3 metres
    const QImage empty = picture(view);
    view.addPoint(0.4, 0.0, 4);
    view.addPoint(0.0, -0.3, 4);
    view.addPoint(5.0, 5.0, 4);
    QCOMPARE(picture(view), empty);
}

void TestTrackView::qualityColours_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<QColor>("color");
    QTest::newRow("0") << 0 << QColor(0, 0, 128);
    QTest::newRow("1") << 1 << QColor(0, 255, 255);
    QTest::newRow("4") << 4 << QColor(0, 255, 0);
    QTest::newRow("5") << 5 << QColor(255, 255, 0);
    QTest::newRow("8") << 8 << QColor(128, 128, 0);
    // Qualities on either side of the table, 9 and -1, fall back to black instead of picking a
    // colour from outside it.
    QTest::newRow("9") << 9 << QColor(Qt::black);
    QTest::newRow("-1") << -1 << QColor(Qt::black);
}

void TestTrackView::qualityColours()
{
    QFETCH(int, quality);
    QFETCH(QColor, color);
    TrackView view;
    view.resize(400, 300);
    view.addPoint(0.13, 0.17, short(quality));
    // A second point takes over the red of the newest dot, so that the first one shows the colour
    // of its quality.
    view.addPoint(-0.23, -0.07, 4);
    QCOMPARE(picture(view).pixelColor(view.pointPixel(QPointF(0.13, 0.17)).toPoint()), color);
}

void TestTrackView::windowAndZoom()
{
    TrackView view;
    view.resize(400, 300);
    QCOMPARE(view.visibleTopLeft(), QPointF(-0.4, 0.3));
    QCOMPARE(view.visibleBottomRight(), QPointF(0.4, -0.3));
    sendWheel(view, 120);
    // One notch multiplies both scales by 1 + 120/1800, about 1.067.
    QVERIFY(qFuzzyCompare(view.verticalScale(), 1.0 + 120.0 / 1800));
    QVERIFY(qFuzzyCompare(view.horizontalScale(), 1.0 + 120.0 / 1800));
    // Zooming far in or out stops at the limits.
    for (int i = 0; i < 1000; ++i)
        sendWheel(view, 1200);
    QCOMPARE(view.verticalScale(), CoordinateGridView::kMaxScale);
    // Starts from the upper limit, so it has the whole range to cross before it can stop at the
    // lower one.
    for (int i = 0; i < 2000; ++i)
        sendWheel(view, -1200);
    QCOMPARE(view.horizontalScale(), CoordinateGridView::kMinScale);
    HangGuard guard(10000, "track at the scale limits");
    view.grab();
}

// By the factor 1 + delta/1800 these turns would give 0, about -0.33 and about -17.2. A scale of
// zero or below would collapse or mirror the chart, so such an event has to leave both scales at
// 1.
void TestTrackView::hostileWheelIgnored_data()
{
    QTest::addColumn<int>("delta");
    QTest::newRow("-1800") << -1800;
    QTest::newRow("-2400") << -2400;
    QTest::newRow("-32768") << -32768;
}

void TestTrackView::hostileWheelIgnored()
{
    QFETCH(int, delta);
    TrackView view;
    view.resize(400, 300);
    sendWheel(view, delta);
    QCOMPARE(view.verticalScale(), 1.0);
    QCOMPARE(view.horizontalScale(), 1.0);
}

// The moves add up and apply to what was stored before them: (0, 0) goes to (1, -2) and (-1, 1) to
// (0, -1), with the quality left alone.
void TestTrackView::shiftPoints()
{
    TrackView view;
    view.resize(400, 300);
    view.addPoint(0, 0, 4);
    view.addPoint(-1, 1, 2);
    view.shiftPoints(1, -2);
    QCOMPARE(view.pointList().at(0).first, QPointF(1, -2));
    QCOMPARE(view.pointList().at(1).first, QPointF(0, -1));
    QCOMPARE(view.pointList().at(1).second, short(2));
    // A point added after a move takes only the moves after it, and the
    // picture is that of the points put where they now are.
    view.addPoint(0.1, 0.1, 3);
    // The older points have now taken both moves, the new one just this one: (0.1, 0.1) becomes
    // (-0.95, 2.15), while the first ends at (1 - 1.05, -2 + 2.05), which is (-0.05, 0.05).
    view.shiftPoints(-1.05, 2.05);
    const QQueue<TrackView::Point> now = view.pointList();
    QCOMPARE(now.size(), 3);
    QVERIFY(qFuzzyCompare(now.at(0).first.x() + 1, -0.05 + 1) && qFuzzyCompare(now.at(0).first.y(), 0.05));
    QVERIFY(qFuzzyCompare(now.at(1).first.x() + 1, -1.05 + 1) && qFuzzyCompare(now.at(1).first.y(), 1.05));
    QVERIFY(qFuzzyCompare(now.at(2).first.x() + 1, -0.95 + 1) && qFuzzyCompare(now.at(2).first.y(), 2.15));
    TrackView fresh;
    fresh.resize(400, 300);
    for (const TrackView::Point& p : now)
        fresh.addPoint(p.first.x(), p.first.y(), p.second);
    // Both views get one more point, so the same dot is red in each, and the moved view has to
    // place a point added after two moves where the fresh one does.
    view.addPoint(0.02, -0.03, 4);
    fresh.addPoint(0.02, -0.03, 4);
    QCOMPARE(picture(view), picture(fresh));
    // clear() has to forget the moves too; otherwise the next point would come back displaced.
    view.clear();
    view.addPoint(0.1, 0.2, 4);
    QCOMPARE(view.pointList().first().first, QPointF(0.1, 0.2));
    // A point that no double holds once the moves are taken off is refused.
    view.shiftPoints(1e308, 0);
    // Taking off the move of 1e308 would give -2e308, below the lowest double of about -1.8e308,
    // so the point is not stored and the size stays 1.
    view.addPoint(-1e308, 0, 4);
    QCOMPARE(view.pointList().size(), 1);
    view.grab();
}

void TestTrackView::clearEmptiesTitle()
{
    TrackView view;
    view.resize(400, 300);
    const QImage empty = picture(view);
    view.setTitle(QStringLiteral("FIX"));
    view.addPoint(0.1, 0.1, 4);
    view.clear();
    QVERIFY(view.pointList().isEmpty());
    QCOMPARE(view.chartTitle(), QString());
    QCOMPARE(picture(view), empty);
    // The scales stay.
    view.addPoint(0.1, 0.1, 4);
    // Zooms in by 1 + 240/1800, about 1.13, and expects clear() to leave that as it is, although
    // points and title go.
    sendWheel(view, 240);
    view.clear();
    QVERIFY(view.verticalScale() > 1.0);
}

// Positive values get as many decimals as two significant digits need: three for 0.05, none for
// 50. Zero and negative values give an empty text.
void TestTrackView::gridLabels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.05") << 0.05 << "0.050";
    QTest::newRow("0.5") << 0.5 << "0.50";
    QTest::newRow("5") << 5.0 << "5.0";
    QTest::newRow("50") << 50.0 << "50";
    QTest::newRow("-0.05") << -0.05 << "";
    QTest::newRow("0") << 0.0 << "";
}

void TestTrackView::gridLabels()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(TrackView::gridLabelText(value), text);
}

void TestTrackView::keptDotsEqualFreshPicture_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("grabEvery");
    QTest::newRow("store not full") << 500 << 300 << 7;
    QTest::newRow("dropping, frame per point") << 40 << 200 << 1;
    QTest::newRow("dropping, frame per 5 points") << 60 << 400 << 5;
    // Between two frames 97 points arrive and 30 are kept, so 67 of them are dropped without ever
    // having been drawn.
    QTest::newRow("dropping many between frames") << 30 << 400 << 97;
}

// However the dots got into the kept image (one by one, with dropped ones drawn
// again), the frame equals that of a chart given only the points now stored.
void TestTrackView::keptDotsEqualFreshPicture()
{
    QFETCH(int, maximum);
    QFETCH(int, count);
    QFETCH(int, grabEvery);
    TrackView view;
    view.resize(320, 240);
    view.setMaxNumberPoints(maximum);
    for (int i = 0; i < count; ++i) {
        // A spiral that crosses itself, so dropped dots lie under kept ones.
        const double a = i * 0.37;
        // The radius grows from 0.05 to 0.30 metres over about 77 points and then starts again,
        // which is what makes the turns cross.
        const double r = 0.05 + 0.25 * std::fmod(i * 0.013, 1.0);
        // Runs through the qualities -1 to 9, so the black of values outside the table is drawn as
        // well.
        view.addPoint(r * std::cos(a), r * std::sin(a), short(i % 11 - 1));
        // Paints now and then, so that the kept image is built up in steps of grabEvery points
        // rather than in one go at the end.
        if (i % grabEvery == 0)
            view.grab();
    }
    TrackView fresh;
    fresh.resize(320, 240);
    fresh.setMaxNumberPoints(maximum);
    const auto kept = view.pointList();
    for (const auto& p : kept)
        fresh.addPoint(p.first.x(), p.first.y(), p.second);
    QCOMPARE(changedPixels(picture(view), picture(fresh)), QRect());
    // Zooms both by 1 + 360/1800 = 1.2. Dots kept for the old scale no longer fit, and the two
    // pictures have to agree again.
    sendWheel(view, 360);
    sendWheel(fresh, 360);
    QCOMPARE(changedPixels(picture(view), picture(fresh)), QRect());
}

QTEST_MAIN(TestTrackView)
#include "tst_trackview.moc"
