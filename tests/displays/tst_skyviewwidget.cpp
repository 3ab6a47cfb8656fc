/*
 * Checks what the sky chart and the C/No bar charts hold after satellite data arrives. For each
 * test, init binds both windows to one controller and one model, and cleanup takes them down
 * again. Data enters either as text through the rig's receiver or as signals emitted straight on
 * the sentence handler, and the tests then read the lists back from the charts. The rule tested
 * most is that the sky chart takes only satellites with a known position, while the C/No charts
 * take them all.
 */
#include "displays/skyviewwidget.h"
#include "displays/snrwidget.h"
#include "charts/skyview.h"
#include "charts/snrview.h"
#include "chartwindowrig.h"
#include "support/payloadbuilder.h"

#include <QtTest>

namespace {

// An elevation of 0xFFFF or an azimuth of -1 marks an unknown position, and a C/No of 0xFFFF a
// band without a value. By default only the first band has one.
SatelliteInfo satellite(quint16 id, quint16 elevation, int azimuth, quint16 snr1 = 40, quint16 snr2 = 0xFFFF)
{
    SatelliteInfo s;
    s.id = id;
    s.elevation = elevation;
    s.azimuth = azimuth;
    s.snr1 = snr1;
    s.snr2 = snr2;
    return s;
}

// Keeps order and duplicates, so comparing two results checks the sequence of satellites and not
// just which ones are there.
QList<quint16> ids(const QVector<SatelliteInfo>& satellites)
{
    QList<quint16> result;
    for (const SatelliteInfo& s : satellites)
        result.append(s.id);
    return result;
}

} // namespace

// The SkyView and C/No windows on the real Controller, fed by the fake receiver.
class TestSkyViewWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formsAndTitles();
    // QtTest pairs a test with its table by the _data suffix, so the two must be renamed together.
    void recordedLogs_data();
    void recordedLogs();
    void satelliteOverheadAtTheCentre();
    void markerSatellitesOnlyInCNo();
    void positionsThroughTheLinks_data();
    void positionsThroughTheLinks();
    void severalSystemKeysChangeNoCNoChart_data();
    void severalSystemKeysChangeNoCNoChart();
    void secondControllerResetsLegends();
    void clearEmptiesAllCharts();

private:
    SkyView* sky() const { return skyWindow->findChild<SkyView*>("skyView"); }
    // The name is the chart's object name in the form. findChild gives null for an unknown name,
    // and the callers use the result unchecked.
    SnrView* snr(const char* name) const { return snrWindow->findChild<SnrView*>(name); }
    QList<SnrView*> snrs() const { return snrWindow->findChildren<SnrView*>(); }

    std::unique_ptr<ChartWindowRig> rig;
    std::unique_ptr<SkyViewWidget> skyWindow;
    std::unique_ptr<SnrWidget> snrWindow;
};

void TestSkyViewWidget::init()
{
    rig = std::make_unique<ChartWindowRig>();
    // A failed QVERIFY leaves init at once with both windows still null. QtTest then skips the
    // test but still runs cleanup, where resetting a null pointer does nothing.
    QVERIFY(rig->connect());
    skyWindow = std::make_unique<SkyViewWidget>();
    snrWindow = std::make_unique<SnrWidget>();
    // The casts give both pointers one common type, without which the braced list would not
    // compile.
    for (IController* window : {static_cast<IController*>(skyWindow.get()), static_cast<IController*>(snrWindow.get())})
        window->setController(rig->controller());
    skyWindow->setModel(&rig->model);
    snrWindow->setModel(&rig->model);
}

void TestSkyViewWidget::cleanup()
{
    // The windows were given the address of the rig's model, so they must go before the rig does.
    skyWindow.reset();
    snrWindow.reset();
    rig.reset();
}

void TestSkyViewWidget::formsAndTitles()
{
    QCOMPARE(skyWindow->windowTitle(), QString("SkyView"));
    QCOMPARE(snrWindow->windowTitle(), QString("Signal/Noise Ratio"));
    const struct
    {
        const char* chart;
        const char* title;
        QVector<QString> legend;
    } rows[] = {{"snrViewGPS", "GPS", {"L1", "L2"}},         {"snrViewGLONASS", "GLONASS", {"F1", "F2"}},
                {"snrViewGalileo", "Galileo", {"E1", "E5"}}, {"snrViewBeiDou", "BeiDou", {"B1", "B2"}},
                {"snrViewIRNSS", "NavIC", {"L5", "S"}},      {"snrViewSBAS", "SBAS", {"L1", ""}}};
    for (const auto& row : rows) {
        QCOMPARE(snr(row.chart)->chartTitle(), QString(row.title));
        QCOMPARE(snr(row.chart)->legendNameList(), row.legend);
    }
}

void TestSkyViewWidget::recordedLogs_data()
{
    QTest::addColumn<QString>("log");
    QTest::newRow("ublox") << "ublox-zed-f9p_hpg1.11.log";
    QTest::newRow("hemi") << "hemi.log";
    QTest::newRow("tn200") << "tn200-all.log";
}

// The sky chart holds only satellites with a known elevation and azimuth.
void TestSkyViewWidget::recordedLogs()
{
    QFETCH(QString, log);
    QByteArray text = ChartWindowRig::testLog(log);
    // Without this check an unreadable log would leave both maps empty, and the comparisons below
    // would pass on nothing.
    QVERIFY(!text.isEmpty());
    // A recording may stop without a line feed; adding one ends its last sentence like the others.
    if (!text.endsWith('\n'))
        text.append("\r\n");
    // What the chart must hold: per system, the last list with a position, filtered.
    QMap<SatNavSysEnum, QVector<SatelliteInfo>> expected;
    // The lambda writes to the local map by reference, so no list may arrive once this function
    // has returned.
    connect(rig->handler(), &SentenceHandler::setSatellites, this,
            [&](SatNavSysEnum system, QVector<SatelliteInfo> satellites) {
                QVector<SatelliteInfo> placed;
                for (const SatelliteInfo& s : satellites)
                    if (s.elevation != 0xFFFF && s.azimuth != -1)
                        placed.append(s);
                // A list with no placed satellite does not replace an earlier one: after 3 and 9,
                // a list holding only an unplaced 5 leaves 3 and 9. If it is the system's first
                // list, it is entered as empty.
                if (!placed.isEmpty() || !expected.contains(system))
                    expected[system] = placed;
            });
    QVERIFY(rig->sendNmea(text));
    const auto all = sky()->satelliteLists();
    // This pass finds systems or satellites the chart should not have, and the one over the
    // expected map finds those it lacks. In both, value() gives an empty list for a missing key,
    // so an absent system equals an empty one.
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        for (const SatelliteInfo& s : it.value()) {
            QVERIFY(s.elevation != 0xFFFF);
            QVERIFY(s.azimuth != -1);
        }
        QCOMPARE(ids(it.value()), ids(expected.value(it.key())));
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(ids(all.value(it.key())), ids(it.value()));
}

void TestSkyViewWidget::satelliteOverheadAtTheCentre()
{
    QByteArray text = ChartWindowRig::testLog("tn200-all.log");
    if (!text.endsWith('\n'))
        text.append("\r\n");
    skyWindow->resize(354, 248);
    QVERIFY(rig->sendNmea(text));
    const QVector<SatelliteInfo> gps = sky()->satelliteLists().value(NAV_SYS_GPS);
    int index = -1;
    for (int i = 0; i < gps.size(); ++i)
        if (gps.at(i).id == 1)
            index = i;
    QVERIFY(index >= 0);
    QCOMPARE(int(gps.at(index).elevation), 90);

    // Drawn at the centre: without it, the pixels there change.
    const QImage with = sky()->grab().toImage();
    QVector<SatelliteInfo> without = gps;
    without.remove(index);
    // Set on the chart itself and not through the handler, so the C/No chart still holds satellite
    // 1 for the check of its bar.
    sky()->setSatellites(NAV_SYS_GPS, without);
    const QImage withoutImage = sky()->grab().toImage();
    const QPoint centre = sky()->zenithPixel().toPoint();
    bool changedAtCentre = false;
    // toPoint rounds the zenith to a whole pixel, so the eight neighbours are compared too; one
    // changed pixel of the nine is enough.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            changedAtCentre = changedAtCentre || with.pixel(centre + QPoint(dx, dy)) != withoutImage.pixel(centre + QPoint(dx, dy));
    QVERIFY(changedAtCentre);

    // Its C/No bar: 48 dB-Hz in the first band, nothing in the second.
    const QVector<SatelliteInfo> bars = snr("snrViewGPS")->satelliteList();
    bool found = false;
    for (const SatelliteInfo& s : bars) {
        if (s.id != 1)
            continue;
        found = true;
        // The value may sit in either band. With 48 and 0xFFFF this is true and the second band
        // must be empty; with 0 and 48 it is false and the second band is compared.
        const bool first = s.snr1 != 0xFFFF && s.snr1 > 0;
        QCOMPARE(first ? int(s.snr1) : int(s.snr2), 48);
        QVERIFY(first ? (s.snr2 == 0xFFFF || s.snr2 == 0) : true);
    }
    // Without this the loop would also pass if the chart had no satellite 1 at all.
    QVERIFY(found);
}

void TestSkyViewWidget::markerSatellitesOnlyInCNo()
{
    // Satellite 5 lacks an elevation and 7 an azimuth, and either gap alone keeps a satellite off
    // the sky. Satellite 9 at 0, 0 has a real position on the horizon and must stay.
    const QVector<SatelliteInfo> satellites{satellite(3, 45, 120), satellite(5, 0xFFFF, 200), satellite(7, 30, -1),
                                            satellite(9, 0, 0)};
    // The checks follow with no wait, so they need the lists to reach the charts before the emit
    // returns.
    emit rig->handler()->setSatellites(NAV_SYS_GALILEO, satellites);
    QCOMPARE(ids(sky()->satelliteLists().value(NAV_SYS_GALILEO)), (QList<quint16>{3, 9}));
    QCOMPARE(ids(snr("snrViewGalileo")->satelliteList()), (QList<quint16>{3, 5, 7, 9}));
    // All without a position: the sky chart keeps the last ones as absent.
    emit rig->handler()->setSatellites(NAV_SYS_GALILEO, {satellite(5, 0xFFFF, 200)});
    // Presence is kept apart from the list: the system turns absent while satellites 3 and 9
    // remain.
    QVERIFY(!sky()->isSystemPresent(NAV_SYS_GALILEO));
    QCOMPARE(ids(sky()->satelliteLists().value(NAV_SYS_GALILEO)), (QList<quint16>{3, 9}));
    // The used sets reach the chart straight from the handler.
    emit rig->handler()->setUsedSatellites(NAV_SYS_GALILEO, QSet<int>{3});
    QCOMPARE(sky()->usedSatelliteLists().value(NAV_SYS_GALILEO), QSet<int>{3});
}

void TestSkyViewWidget::positionsThroughTheLinks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("sent"); // GPS satellites 5 and 7, 7 at elevation 30 and azimuth 200
    QTest::addColumn<bool>("drawn");      // satellite 5
    // The block holds satellite 5's number, elevation, azimuth and C/No. Satellite 7 is sound in
    // every row, so its arrival shows that a bad field costs only its own satellite.
    const auto gsv = [](const QString& block) {
        return nmeaSentence(QStringLiteral("GPGSV,1,1,02,%1,07,30,200,38").arg(block));
    };
    // Qt's conversion to double accepts "nan" and "inf" as numbers. 65581 is 65536 + 45, so cut to
    // 16 bits it would pass as a believable 45.
    for (const char* garbled : {"nan", "inf", "65581"}) {
        QTest::addRow("NMEA elevation %s", garbled)
            << int(INTERFACE_NMEA) << gsv(QStringLiteral("5,%1,120,40").arg(garbled)) << false;
        QTest::addRow("NMEA azimuth %s", garbled)
            << int(INTERFACE_NMEA) << gsv(QStringLiteral("5,45,%1,40").arg(garbled)) << false;
    }
    // A sign alone is no number, never 0: not at elevation 0, azimuth 0.
    for (const char* sign : {"-", "+"}) {
        QTest::addRow("NMEA elevation %s", sign)
            << int(INTERFACE_NMEA) << gsv(QStringLiteral("5,%1,120,40").arg(sign)) << false;
        QTest::addRow("NMEA azimuth %s", sign)
            << int(INTERFACE_NMEA) << gsv(QStringLiteral("5,45,%1,40").arg(sign)) << false;
        // One arg() call replaces both %1 markers, giving for example "5,-,-,40".
        QTest::addRow("NMEA elevation and azimuth %s", sign)
            << int(INTERFACE_NMEA) << gsv(QStringLiteral("5,%1,%1,40").arg(sign)) << false;
    }
    // This row and the next hold the outermost positions that must still be drawn.
    QTest::newRow("NMEA elevation 90, azimuth 359") << int(INTERFACE_NMEA) << gsv("5,90,359,99") << true;
    QTest::newRow("NMEA elevation 0, azimuth 0") << int(INTERFACE_NMEA) << gsv("5,00,000,40") << true;
    // Binary entries: system, number, azimuth (16 bits), elevation, two C/No, used.
    const auto full = [](int azimuth, int elevation) {
        // Each entry takes 8 bytes, with the azimuth ahead of the elevation, the reverse of GSV.
        // The lambda's arguments follow the same order.
        return navigationFrame(23, PayloadBuilder()
                                       .u8(0).u8(5).u16(quint16(azimuth)).u8(quint8(elevation)).u8(40).u8(0).u8(1)
                                       .u8(0).u8(7).u16(200).u8(30).u8(38).u8(0).u8(1));
    };
    QTest::newRow("binary elevation 200") << int(INTERFACE_BINARY) << full(120, 200) << false;
    QTest::newRow("binary azimuth 400") << int(INTERFACE_BINARY) << full(400, 45) << false;
    // 65535 has the same bits as -1 in a signed 16-bit number, the mark of an unknown azimuth.
    QTest::newRow("binary azimuth 65535") << int(INTERFACE_BINARY) << full(65535, 45) << false;
    QTest::newRow("binary elevation 90, azimuth 359") << int(INTERFACE_BINARY) << full(359, 90) << true;
}

// Positions no satellite has, through the real links, are not drawn: not
// off the sky, nor on the north horizon as a 0.
void TestSkyViewWidget::positionsThroughTheLinks()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, sent);
    QFETCH(bool, drawn);
    // The link's mode is chosen per row, so the test builds its own rig beside the one from init.
    // Being declared first, it outlives the window bound to it.
    ChartWindowRig link(static_cast<INTERFACE_MODE>(mode));
    QVERIFY(link.connect());
    SkyViewWidget window;
    window.setController(link.controller());
    QSignalSpy lists(link.handler(), &SentenceHandler::setSatellites);
    link.receiver().sendBytes(sent);
    // wait() answers only to a signal that comes while it waits; the count covers a list that came
    // during sendBytes.
    QVERIFY(lists.wait(5000) || lists.count() > 0);
    const SkyView* chart = window.findChild<SkyView*>("skyView");
    QCOMPARE(ids(chart->satelliteLists().value(NAV_SYS_GPS)), drawn ? (QList<quint16>{5, 7}) : QList<quint16>{7});
}

void TestSkyViewWidget::severalSystemKeysChangeNoCNoChart_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("0") << 0;
    QTest::newRow("17") << 17;
}

void TestSkyViewWidget::severalSystemKeysChangeNoCNoChart()
{
    QFETCH(int, key);
    // The cast lets the table send any number as a system key, here ones that no C/No chart takes.
    emit rig->handler()->setSatellites(SatNavSysEnum(key), {satellite(12, 10, 10)});
    for (SnrView* view : snrs())
        QVERIFY(view->satelliteList().isEmpty());
    // The sky window passes any key on.
    QCOMPARE(ids(sky()->satelliteLists().value(SatNavSysEnum(key))), QList<quint16>{12});
}

void TestSkyViewWidget::secondControllerResetsLegends()
{
    snr("snrViewGPS")->setNamesLegend({"L1 C/A", "L5-Q"});
    // Binding again, even to the same controller, puts the default names back over those set
    // above.
    snrWindow->setController(rig->controller());
    QCOMPARE(snr("snrViewGPS")->legendNameList(), (QVector<QString>{"L1", "L2"}));
    // Rebinding does not double the connection.
    QSignalSpy lists(rig->handler(), &SentenceHandler::setSatellites);
    emit rig->handler()->setSatellites(NAV_SYS_GPS, {satellite(1, 10, 10)});
    QCOMPARE(snr("snrViewGPS")->satelliteList().size(), 1);
}

void TestSkyViewWidget::clearEmptiesAllCharts()
{
    emit rig->handler()->setSatellites(NAV_SYS_GPS, {satellite(1, 10, 10)});
    emit rig->handler()->setSatellites(NAV_SYS_BEIDOU, {satellite(21, 50, 10)});
    // Called by name, so clearWindow must stay a slot or an invokable method. If the call failed,
    // the lists would stay filled and the checks below would report it.
    QMetaObject::invokeMethod(skyWindow.get(), "clearWindow");
    QMetaObject::invokeMethod(snrWindow.get(), "clearWindow");
    // A cleared chart may keep its systems as keys, as long as their lists are empty.
    for (const QVector<SatelliteInfo>& list : sky()->satelliteLists())
        QVERIFY(list.isEmpty());
    for (SnrView* view : snrs())
        QVERIFY(view->satelliteList().isEmpty());
}

// Supplies the main function with the QApplication that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSkyViewWidget)
#include "tst_skyviewwidget.moc"
