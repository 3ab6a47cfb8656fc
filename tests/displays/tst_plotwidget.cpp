/*
 * Sends GGA sentences from a fake receiver over a real link and checks what arrives in the plot
 * window: points on the east, north and up plots, the quality label and the common scale. A
 * sentence passes through the controller to the model and the window; a plotted point has the
 * second of the day as x and the offset from the reference in metres as y. Changes of the
 * reference go straight to the model and have to move the points already there. Rig and window are
 * built anew for each test, the window last and gone first, because it is connected to the rig's
 * model and controller.
 */
#include "displays/plotwidget.h"
#include "charts/plotview.h"
#include "chartwindowrig.h"

#include <QLabel>
#include <QSlider>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// 5545.000 is 55 degrees 45 minutes, or 55.75 degrees, and 03737.200 is 37.62 degrees: the
// reference points used further down. Quality is 4, the altitude 150.0 and the separation 0.0.
// Time and latitude are text, so that a test can put in something that is no number.
QString gga(const QString& time, const QString& latitude = QStringLiteral("5545.000"))
{
    return QStringLiteral("GPGGA,%1,%2,N,03737.200,E,4,12,0.9,150.0,M,0.0,M,,").arg(time, latitude);
}

// A point is a pair of position and quality; this takes the x of each, in the order of the plot's
// list.
QVector<double> times(const PlotView* plot)
{
    QVector<double> result;
    for (const auto& point : plot->pointList())
        result.append(point.first.x());
    return result;
}

} // namespace

// The Plot window on the real Controller and Model, fed by the fake receiver.
class TestPlotWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formAndTitles();
    void timeOfDay_data();
    void timeOfDay();
    void hostileFixes_data();
    void hostileFixes();
    void qualityTimeAndHeightThroughTheLink_data();
    void qualityTimeAndHeightThroughTheLink();
    void recordedLogs_data();
    void recordedLogs();
    void firstReferenceShiftsNothingLaterOnesShift();
    void givenReferenceInModeZero();
    void clearAndResetEmptyPlotsAndLabel();
    void sliderSetsOneScaleOnAllThree_data();
    void sliderSetsOneScaleOnAllThree();
    void withoutModelNothingHappens();

private:
    // Returns null for a name the form does not have, and the callers use the result unchecked.
    PlotView* plot(const char* name) const { return window->findChild<PlotView*>(name); }
    QList<PlotView*> plots() const { return {plot("plotEWWidget"), plot("plotNSWidget"), plot("plotUDWidget")}; }
    QString quality() const { return window->findChild<QLabel*>("labelQuality")->text(); }

    // Declared before the window, so the window is destroyed first even where cleanup() has not
    // run.
    std::unique_ptr<ChartWindowRig> rig;
    std::unique_ptr<PlotWidget> window;
};

void TestPlotWidget::init()
{
    rig = std::make_unique<ChartWindowRig>();
    QVERIFY(rig->connect());
    window = std::make_unique<PlotWidget>();
    window->resize(400, 500);
    window->setModel(&rig->model);
    window->setController(rig->controller());
}

void TestPlotWidget::cleanup()
{
    window.reset();
    rig.reset();
}

void TestPlotWidget::formAndTitles()
{
    QCOMPARE(window->objectName(), QString("PlotWidget"));
    QCOMPARE(window->windowTitle(), QString("Plot"));
    QCOMPARE(window->minimumSize(), QSize(200, 150));
    QCOMPARE(plot("plotEWWidget")->chartTitle(), QString("E-W (m)"));
    QCOMPARE(plot("plotNSWidget")->chartTitle(), QString("N-S (m)"));
    QCOMPARE(plot("plotUDWidget")->chartTitle(), QString("U-D (m)"));
    auto* slider = window->findChild<QSlider*>("sliderScale");
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 1000);
    // The position that stands for a scale of 1, see sliderSetsOneScaleOnAllThree_data.
    QCOMPARE(slider->value(), 800);
    QCOMPARE(quality(), QString());
}

void TestPlotWidget::timeOfDay_data()
{
    QTest::addColumn<double>("hhmmss");
    QTest::addColumn<double>("seconds");
    // The number is read as digits hhmmss: 123456.78 gives 12 * 3600 + 34 * 60 + 56.78 = 45296.78.
    // A leap second, 23:59:60.5, runs past the 86400 seconds of a day and is kept as 86400.5.
    QTest::newRow("last moment") << 235959.99 << 86399.99;
    QTest::newRow("midnight") << 0.0 << 0.0;
    QTest::newRow("12:34:56.78") << 123456.78 << 45296.78;
    QTest::newRow("leap second") << 235960.5 << 86400.5;
}

void TestPlotWidget::timeOfDay()
{
    QFETCH(double, hhmmss);
    QFETCH(double, seconds);
    QVERIFY(std::fabs(PlotWidget::secondsOfDay(hhmmss) - seconds) < 1e-6);
}

void TestPlotWidget::hostileFixes_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("plotted");
    QTest::addColumn<double>("time");
    // Texts that can be read as a number but name no time of day: not finite, far too large, or
    // negative.
    for (const char* time : {"nan", "inf", "1e18", "3.6e17", "-5"})
        QTest::newRow(qPrintable(QStringLiteral("time %1").arg(time))) << gga(time) << false << 0.0;
    QTest::newRow("latitude nan") << gga("120000", "nan") << false << 0.0;
    QTest::newRow("latitude 1e20") << gga("120000", "1e20") << false << 0.0;
    QTest::newRow("leap second") << gga("235960.5") << true << 86400.5;
}

// A garbled fix neither hangs the window nor leaves a trace; the next one plots normally.
void TestPlotWidget::hostileFixes()
{
    QFETCH(QString, sentence);
    QFETCH(bool, plotted);
    QFETCH(double, time);

    // A good fix goes first, so that there is a point and a picture that a garbled one could
    // spoil.
    QVERIFY(rig->sendSentence(gga("115959")));
    const QImage before = window->grab().toImage();
    QVERIFY(rig->sendSentence(sentence));
    const QImage after = window->grab().toImage(); // returns: nothing loops
    for (PlotView* view : plots()) {
        // A refused fix leaves the one point from before; an accepted one makes two, on each of
        // the three plots.
        QCOMPARE(view->pointList().size(), plotted ? 2 : 1);
        if (plotted)
            QCOMPARE(view->pointList().last().first.x(), time);
        for (const auto& point : view->pointList())
            QVERIFY(std::isfinite(point.first.y()));
    }
    if (!plotted)
        QCOMPARE(after, before);
    QVERIFY(rig->sendSentence(gga("120001")));
    // 12 * 3600 + 1 = 43201. The window must go on plotting after whatever came before.
    for (PlotView* view : plots())
        QCOMPARE(view->pointList().last().first.x(), 43201.0);
    QCOMPARE(quality(), QString("FIX"));
}

void TestPlotWidget::qualityTimeAndHeightThroughTheLink_data()
{
    QTest::addColumn<QString>("time");   // of the second GGA; the first is 120558 with quality 4
    QTest::addColumn<QString>("fields"); // quality, then the fields up to the separation's unit
    QTest::addColumn<int>("points");     // on the east and north plots
    QTest::addColumn<int>("upPoints");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("labelGrey");
    QTest::addColumn<short>("pointQuality"); // of the last point, -1 for none sent
    const QString fix = QStringLiteral("4,12,0.9,150.0,M,0.0,M");
    // With no usable quality the fix is still plotted, its point carrying -1, and the label keeps
    // the last known FIX in gray.
    for (const char* quality : {"nan", "99999", "-1"})
        QTest::addRow("quality %s", quality) << "120559" << QStringLiteral("%1,12,0.9,150.0,M,0.0,M").arg(quality)
                                             << 2 << 2 << "FIX" << true << short(-1);
    QTest::newRow("quality 4") << "120559" << fix << 2 << 2 << "FIX" << false << short(4);
    QTest::newRow("quality 2") << "120559" << QStringLiteral("2,12,0.9,150.0,M,0.0,M") << 2 << 2 << "CDDIFF"
                               << false << short(2);
    // A second of 61 is no time: plotted nowhere.
    QTest::newRow("second 61") << "120561.00" << fix << 1 << 1 << "FIX" << false << short(4);
    QTest::newRow("second 59") << "120559.00" << fix << 2 << 2 << "FIX" << false << short(4);
    QTest::newRow("leap second") << "235960.99" << fix << 2 << 2 << "FIX" << false << short(4);
    // Without a height only the up offset is missing.
    QTest::newRow("no altitude") << "120559" << QStringLiteral("4,12,0.9,,M,46.9,M") << 2 << 1 << "FIX" << false
                                 << short(4);
}

// GGA sentences through the real link: a quality not sent never reads NOSOL,
// a time no clock shows is plotted nowhere, a fix without height only lacks
// its up offset.
void TestPlotWidget::qualityTimeAndHeightThroughTheLink()
{
    QFETCH(QString, time);
    QFETCH(QString, fields);
    QFETCH(int, points);
    QFETCH(int, upPoints);
    QFETCH(QString, label);
    QFETCH(bool, labelGrey);
    QFETCH(short, pointQuality);

    // Position and sentence type stay fixed; time and the fields from the quality on are filled in
    // by the row.
    const auto sentence = [](const QString& t, const QString& f) {
        return QStringLiteral("GPGGA,%1,5545.000,N,03737.200,E,%2,,").arg(t, f);
    };
    QVERIFY(rig->sendSentence(sentence("120558", "4,12,0.9,150.0,M,0.0,M")));
    QVERIFY(rig->sendSentence(sentence(time, fields)));
    QCOMPARE(plot("plotEWWidget")->pointList().size(), points);
    QCOMPARE(plot("plotNSWidget")->pointList().size(), points);
    QCOMPARE(plot("plotUDWidget")->pointList().size(), upPoints);
    // With two points the last one belongs to the second sentence and has the row's quality. With
    // one, the second was refused and the last point is still the first sentence's, of quality 4.
    QCOMPARE(plot("plotEWWidget")->pointList().last().second, points == 2 ? pointQuality : short(4));
    if (points == 2)
        QCOMPARE(plot("plotEWWidget")->pointList().last().first.x(),
                 PlotWidget::secondsOfDay(time.toDouble()));
    for (PlotView* view : plots()) {
        for (const auto& point : view->pointList())
            QVERIFY(std::isfinite(point.first.y()));
    }
    QCOMPARE(quality(), label);
    QCOMPARE(window->findChild<QLabel*>("labelQuality")->styleSheet().contains("gray"), labelGrey);
}

void TestPlotWidget::recordedLogs_data()
{
    QTest::addColumn<QString>("log");
    QTest::newRow("ublox") << "ublox-zed-f9p_hpg1.11.log";
    QTest::newRow("hemi") << "hemi.log";
    QTest::newRow("tn200") << "tn200-all.log";
}

void TestPlotWidget::recordedLogs()
{
    QFETCH(QString, log);
    QByteArray text = ChartWindowRig::testLog(log);
    QVERIFY(!text.isEmpty());
    // A sentence counts as complete at its line end, so a log that stops without one gets it here,
    // and its last sentence is not left waiting.
    if (!text.endsWith('\n'))
        text.append("\r\n");
    // The version with time, position and quality is the one that matches a plotted point, so its
    // count tells how many points to expect.
    QSignalSpy fixes(rig->handler(), qOverload<double, GeoCoordinate, short>(&SentenceHandler::setCoordinate));
    QVERIFY(rig->sendNmea(text));
    QVERIFY(fixes.count() > 0);
    for (PlotView* view : plots()) {
        // Each plot keeps at most 5000 points; a longer log leaves that many, a shorter one a
        // point for each fix.
        QCOMPARE(view->pointList().size(), qMin(fixes.count(), 5000));
        // The upper limit is 86401 and not 86400, to leave room for a leap second.
        for (const double t : times(view))
            QVERIFY2(t >= 0.0 && t < 86401.0, qPrintable(QString::number(t)));
    }
}

void TestPlotWidget::firstReferenceShiftsNothingLaterOnesShift()
{
    // In mode 0 the running mean is not announced as the reference with each fix.
    rig->model.setReceiverRefCoordinatesMode(REF_COORDINATES_GIVEN);
    QVERIFY(rig->sendSentence(gga("120000")));
    // A thousandth of a minute further north, about 1.85 m, so that the two points differ in
    // height on the north plot.
    QVERIFY(rig->sendSentence(gga("120001", "5545.001")));
    const QQueue<PlotView::Point> before = plot("plotNSWidget")->pointList();
    // The first reference after the start is only stored.
    const GeoCoordinate first(55.75 * M_PI / 180, 37.62 * M_PI / 180, 150.0);
    rig->model.setReceiverRefCoordinates(first);
    QCOMPARE(plot("plotNSWidget")->pointList(), before);
    // The same one again shifts by nothing; one 10 m further north by about -10 m.
    rig->model.setReceiverRefCoordinates(first);
    QCOMPARE(plot("plotNSWidget")->pointList().size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QVERIFY(std::fabs(plot("plotNSWidget")->pointList().at(i).first.y() - before.at(i).first.y()) < 1e-9);
    // 10 m divided by a radius of 6373000 m is the angle in radians that moves the latitude north
    // by about 10 m.
    const GeoCoordinate north(first.latitude + 10.0 / 6373000.0, first.longitude, 150.0);
    rig->model.setReceiverRefCoordinates(north);
    const GeoCoordinate r = rig->model.receiverCoordinates();
    // The shift is the receiver's north offset seen from the new reference less that from the old
    // one. It is near -10 because the reference moved away to the north. The radius above is
    // approximate, hence the wide tolerance of 0.1 here, while the points themselves must match
    // this value to 1e-6.
    const double expected = r.enuFrom(north).y - r.enuFrom(first).y;
    QVERIFY(std::fabs(expected + 10.0) < 0.1);
    for (int i = 0; i < before.size(); ++i)
        QVERIFY(std::fabs(plot("plotNSWidget")->pointList().at(i).first.y() - before.at(i).first.y() - expected)
                < 1e-6);
}

void TestPlotWidget::givenReferenceInModeZero()
{
    const GeoCoordinate given(55.75 * M_PI / 180, 37.62 * M_PI / 180, 100.0);
    // The reference is in place before the first fix, so that the very first point is already
    // measured from it.
    rig->model.setGivenReceiverRefCoordinates(given);
    rig->model.setReceiverRefCoordinatesMode(REF_COORDINATES_GIVEN);
    QVERIFY(rig->sendSentence(gga("120000")));
    const GeoCoordinate fix = rig->model.receiverCoordinates();
    const Vector3 enu = fix.enuFrom(given);
    QVERIFY(std::fabs(plot("plotEWWidget")->pointList().last().first.y() - enu.x) < 1e-9);
    QVERIFY(std::fabs(plot("plotNSWidget")->pointList().last().first.y() - enu.y) < 1e-9);
    QVERIFY(std::fabs(plot("plotUDWidget")->pointList().last().first.y() - enu.z) < 1e-9);
    // A check by plain arithmetic next to the computed one: altitude 150.0 less the reference
    // height of 100.0.
    QVERIFY(std::fabs(enu.z - 50.0) < 0.1);
}

void TestPlotWidget::clearAndResetEmptyPlotsAndLabel()
{
    // Two ways to the same empty state: the window's own clearWindow, called by name through the
    // meta-object system, and a reset of the model's reference. Each round sends a fix first, so
    // that there is something to empty.
    for (const bool viaModel : {false, true}) {
        QVERIFY(rig->sendSentence(gga("120000")));
        QCOMPARE(quality(), QString("FIX"));
        if (viaModel)
            rig->model.resetReceiverRefCoordinates();
        else
            QMetaObject::invokeMethod(window.get(), "clearWindow");
        QCOMPARE(quality(), QString());
        for (PlotView* view : plots())
            QVERIFY(view->pointList().isEmpty());
    }
}

void TestPlotWidget::sliderSetsOneScaleOnAllThree_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("scale");
    QTest::newRow("800") << 800 << 1.0;
    // The scale is 1.004393 raised to the slider position less 800. That gives 1 at 800, about
    // 0.03 at 0 and about 2.4 at 1000.
    QTest::newRow("0") << 0 << std::pow(1.004393, -800);
    QTest::newRow("1000") << 1000 << std::pow(1.004393, 200);
}

void TestPlotWidget::sliderSetsOneScaleOnAllThree()
{
    QFETCH(int, position);
    QFETCH(double, scale);
    auto* slider = window->findChild<QSlider*>("sliderScale");
    // A slider signals a change of value only, and it starts at 800. Without this step to 801 the
    // row for 800 would set nothing and test nothing.
    slider->setValue(position == 800 ? 801 : 800);
    slider->setValue(position);
    for (PlotView* view : plots())
        QCOMPARE(view->horizontalScale(), scale);
}

void TestPlotWidget::withoutModelNothingHappens()
{
    // Has the controller but no model. The fix and the new reference below both reach the rig's
    // model, and neither may leave a point or a label in this window.
    PlotWidget alone;
    alone.setController(rig->controller());
    QVERIFY(rig->sendSentence(gga("120000")));
    rig->model.setReceiverRefCoordinates(GeoCoordinate(0.1, 0.2, 3.0));
    for (const char* name : {"plotEWWidget", "plotNSWidget", "plotUDWidget"})
        QVERIFY(alone.findChild<PlotView*>(name)->pointList().isEmpty());
    QCOMPARE(alone.findChild<QLabel*>("labelQuality")->text(), QString());
}

QTEST_MAIN(TestPlotWidget)
#include "tst_plotwidget.moc"
