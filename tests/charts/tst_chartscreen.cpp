// What a chart shows on the screen: after every change of data the window's
// surface comes to hold the same picture as the chart drawn afresh, frame after
// frame, not only the first.
#include "charts/coordinategridview.h"
#include "charts/plotview.h"
#include "charts/skyview.h"
#include "charts/snrview.h"
#include "charts/trackview.h"

#include "chartcheck.h"
#include "support/waituntil.h"

#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

SatelliteInfo satellite(int id, int elevation, int azimuth, int snr1)
{
    SatelliteInfo s;
    s.id = quint16(id);
    s.elevation = quint16(elevation);
    s.azimuth = azimuth;
    s.snr1 = quint16(snr1);
    s.snr2 = 0xFFFF;
    return s;
}

// The step-th change of data, each one visible.
void feed(CoordinateGridView* chart, int step)
{
    // The cast picks the call. A chart of none of the four kinds is left as it is, and the test's
    // check for a changed picture then fails. At step 3 the SNR strengths are 51 and 20, and the
    // plot gets -0.4 at time 1003.
    if (auto* sky = qobject_cast<SkyView*>(chart))
        sky->setSatellites(NAV_SYS_GPS, {satellite(step + 1, 20 + 15 * step, 40 + 70 * step, 45)});
    else if (auto* snr = qobject_cast<SnrView*>(chart))
        snr->setData({satellite(1, 45, 10, 15 + 12 * step), satellite(2, 30, 90, 50 - 10 * step)});
    else if (auto* track = qobject_cast<TrackView*>(chart))
        track->addPoint(0.05 * (step + 1), -0.04 * step, 4);
    else if (auto* plot = qobject_cast<PlotView*>(chart))
        plot->addPoint(1000 + step, 0.1 * (step + 1) * (step % 2 ? -1 : 1), 4);
}

// The picture the window's surface holds now.
QImage onScreen(QWidget& widget)
{
    // A widget has no window handle before its native window exists, so the chart must be shown
    // first. QImage counts images of different formats as unequal, hence the fixed format before
    // the comparison with picture().
    return widget.windowHandle()->screen()->grabWindow(widget.winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

} // namespace

class TestChartScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useFixedFont(); }
    void screenFollowsEveryChange_data();
    void screenFollowsEveryChange();
};

void TestChartScreen::screenFollowsEveryChange_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("sky") << "sky";
    QTest::newRow("snr") << "snr";
    QTest::newRow("track") << "track";
    QTest::newRow("plot") << "plot";
}

void TestChartScreen::screenFollowsEveryChange()
{
    QFETCH(QString, kind);
    std::unique_ptr<CoordinateGridView> chart = makeChart(kind);
    chart->resize(300, 200);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    QImage previous = picture(*chart);
    // Painting reaches the screen some time after show(), so the grab is repeated until it
    // matches. This settles the first frame before any data changes.
    QVERIFY(waitUntil([&] { return onScreen(*chart) == previous; }));
    for (int step = 0; step < 4; ++step) {
        feed(chart.get(), step);
        const QImage fresh = picture(*chart);
        // Without a visible change the old frame on the screen would already equal the fresh
        // picture, and the wait below would prove nothing.
        QVERIFY2(!changedPixels(fresh, previous).isNull(), qPrintable(QStringLiteral("step %1").arg(step)));
        const bool shown = waitUntil([&] { return onScreen(*chart) == fresh; });
        // Grabbed again after the wait, so the message names the area that differs at that moment.
        const QRect stale = changedPixels(onScreen(*chart), fresh);
        QVERIFY2(shown, qPrintable(QStringLiteral("after step %1 the screen differs in %2,%3 %4x%5")
                                       .arg(step).arg(stale.x()).arg(stale.y())
                                       .arg(stale.width()).arg(stale.height())));
        previous = fresh;
    }
}

QTEST_MAIN(TestChartScreen)
#include "tst_chartscreen.moc"
