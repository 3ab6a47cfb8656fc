// Charts fed by the real controller from a fake receiver over loopback TCP: a
// recorded NMEA log, and binary satellite frames that carry no signal names.
#include "charts/skyview.h"
#include "charts/snrview.h"
#include "core/sentencehandler.h"

#include "chartcheck.h"
#include "controllerrig.h"
#include "support/payloadbuilder.h"
#include "support/waituntil.h"

#include <QFile>
#include <QtTest>

namespace {

// The controller's link on the fake receiver, the handler's satellites wired to
// a sky view and to the GPS C/No chart as the display windows wire them.
struct Rig : ControllerRig
{
    SkyView sky;
    SnrView snr;

    bool connect(INTERFACE_MODE mode)
    {
        SentenceHandler* handler = controller.getSentenceHandler();
        QObject::connect(handler, &SentenceHandler::setSatellites, &sky, &SkyView::setSatellites);
        QObject::connect(handler, &SentenceHandler::setUsedSatellites, &sky, &SkyView::setUsedSatellites);
        QObject::connect(handler, &SentenceHandler::setSatellites, &snr,
                         [this](SatNavSysEnum system, const QVector<SatelliteInfo>& list) {
                             if (system == NAV_SYS_GPS)
                                 snr.setData(list);
                         });
        sky.resize(400, 400);
        snr.resize(400, 300);
        return ControllerRig::connect(mode);
    }
};

const SatelliteInfo* findSatellite(const QVector<SatelliteInfo>& list, int id)
{
    for (const SatelliteInfo& s : list) {
        if (s.id == id)
            return &s;
    }
    return nullptr;
}

} // namespace

class TestChartData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useFixedFont(); }
    void recordedLogThroughController();
    void namelessBinarySatellitesKeepLegend();
};

// GPS 1 of the log's last cycle (elevation 90, C/No 48, no second band): at the
// sky's centre and one 48 dB-Hz bar in the first slot.
void TestChartData::recordedLogThroughController()
{
    Rig rig;
    QVERIFY(rig.connect(INTERFACE_NMEA));
    QFile log(QStringLiteral(KAVEX_TESTDATA_DIR "/nmea-logs/tn200-all.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QImage emptySky = picture(rig.sky);
    rig.receiver.sendNmeaText(log.readAll());
    QVERIFY(waitUntil([&] {
        const SatelliteInfo* s = findSatellite(rig.sky.satelliteLists().value(NAV_SYS_GPS), 1);
        return s && s->snr1 == 48 && findSatellite(rig.sky.satelliteLists().value(NAV_SYS_GPS), 11)
            && findSatellite(rig.sky.satelliteLists().value(NAV_SYS_GPS), 11)->snr1 == 31;
    }));
    const SatelliteInfo* gps1 = findSatellite(rig.snr.satelliteList(), 1);
    QVERIFY(gps1);
    QCOMPARE(int(gps1->elevation), 90);
    QCOMPARE(qint16(gps1->snr2), qint16(-1));
    QCOMPARE(rig.snr.satelliteList().first().id, quint16(1));

    // Sky: the picture changes around the zenith.
    const QImage sky = picture(rig.sky);
    const QPointF zenith = rig.sky.zenithPixel();
    const QRect around(qRound(zenith.x()) - 4, qRound(zenith.y()) - 12, 9, 7);
    QVERIFY(!changedPixels(emptySky.copy(around), sky.copy(around)).isNull());
    const QColor atZenith = sky.pixelColor(qRound(zenith.x()) + 2, qRound(zenith.y()) - 9);
    QVERIFY2(atZenith.blue() > atZenith.red() + 60, qPrintable(atZenith.name()));

    // C/No: slot 0's first-band bar reaches 48 dB-Hz; its second half stays bare.
    const QImage bars = picture(rig.snr);
    const QPointF o = rig.snr.barOrigin();
    const double slot = rig.snr.pixelsPerSlot();
    const int x = int(o.x() + 0.3 * slot);
    int top = -1;
    for (int y = int(o.y()) - 3; y >= 0; --y) {
        if (bars.pixelColor(x, y) == QColor(215, 105, 177))
            top = y;
    }
    QVERIFY(top >= 0);
    QVERIFY2(std::abs(top - (o.y() - 48 * rig.snr.pixelsPerDbHz())) <= 1.5, qPrintable(QString::number(top)));
    QCOMPARE(countPixels(bars, QRect(int(o.x() + 0.5 * slot) + 1, 0, int(0.4 * slot) - 1, int(o.y()) - 2),
                         QColor(135, 206, 250)),
             0);
}

// Binary satellites carry no signal names: the legend keeps "L1" and "L2".
void TestChartData::namelessBinarySatellitesKeepLegend()
{
    Rig rig;
    QVERIFY(rig.connect(INTERFACE_BINARY));
    PayloadBuilder p;
    // system 0 (GPS), id, azimuth, elevation, C/No 1, C/No 2, used
    p.u8(0).u8(5).u16(120).u8(45).u8(42).u8(38).u8(1);
    p.u8(0).u8(9).u16(200).u8(30).u8(35).u8(0).u8(0);
    p.u8(0).u8(12).u16(0).u8(0).u8(0).u8(0).u8(0); // no position, no C/No
    rig.receiver.sendNavigationFrame(23, p);
    QVERIFY(waitUntil([&] { return rig.snr.satelliteList().size() == 3; }));
    rig.snr.grab();
    QCOMPARE(rig.snr.legendNameList(), (QVector<QString>{"L1", "L2"}));
    // The satellite without a position is not drawn on the sky, the others are.
    QCOMPARE(rig.sky.satelliteLists().value(NAV_SYS_GPS).size(), 3);
    SkyView alone;
    alone.resize(400, 400);
    alone.setSatellites(NAV_SYS_GPS, {rig.sky.satelliteLists().value(NAV_SYS_GPS).mid(0, 2)});
    alone.setUsedSatellites(NAV_SYS_GPS, rig.sky.usedSatelliteLists().value(NAV_SYS_GPS));
    QCOMPARE(changedPixels(picture(alone), picture(rig.sky)), QRect());
}

QTEST_MAIN(TestChartData)
#include "tst_chartdata.moc"
