// The display windows in Russian, with the embedded catalogue installed
// before they are built and while the fake receiver feeds them: positions read
// with the Russian hemisphere letters and metres.
#include "displays/baseinfowidget.h"
#include "displays/coordinateswidget.h"
#include "displays/snrwidget.h"
#include "charts/snrview.h"
#include "displays/trackwidget.h"
#include "chartwindowrig.h"
#include "support/payloadbuilder.h"

#include <QLabel>
#include <QLineEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Latitude and longitude as GGA writes them, and the same in degrees.
struct Position
{
    // Degrees and minutes run together, and the hemisphere letter follows a comma, so one string
    // fills two GGA fields: "5545.000,N" is 55 degrees 45 minutes north.
    QString ggaLatitude;
    QString ggaLongitude;
    // Signed degrees for the binary frame, south and west negative: 12 degrees 30 minutes south is
    // -12.5.
    double latitude;
    double longitude;
};

} // namespace

// QTest keeps column values by metatype, so addColumn<Position>() and QFETCH need this. It has to
// stand outside the unnamed namespace, after the complete struct.
Q_DECLARE_METATYPE(Position)

class TestRussianTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // QTest runs the slot with the _data suffix before the test of the same name. The three window
    // tests share one table this way, so a new position there is tried in each of them.
    void generalInformation_data() { positions(); }
    void generalInformation();
    void track_data() { positions(); }
    void track();
    void coordinates_data() { positions(); }
    void coordinates();
    void satelliteSystemNames();

private:
    void positions();
    static QString gga(const Position& p)
    {
        // The sentence body without the leading $ and the checksum. The two-argument arg() fills
        // both places in one pass. The 150.0 here is the altitude the windows must show as
        // "150.0000 м.".
        return QStringLiteral("GPGGA,120000,%1,%2,4,12,0.9,150.0,M,0.0,M,,").arg(p.ggaLatitude, p.ggaLongitude);
    }

    // A member, because installTranslator() does not take ownership and the object has to live as
    // long as it is installed.
    QTranslator russian;
};

void TestRussianTexts::initTestCase()
{
    // A failure in initTestCase() makes QTest skip the test functions, so a missing catalogue is
    // reported here once and not as a string of wrong texts.
    QVERIFY(russian.load(QStringLiteral(":/tr/kavex_browser_ru.qm")));
    QVERIFY(QCoreApplication::installTranslator(&russian));
}

void TestRussianTexts::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&russian);
}

void TestRussianTexts::positions()
{
    // The column names must match the variable names in the QFETCH lines of the tests.
    QTest::addColumn<Position>("position");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    // 45 minutes are 0.75 of a degree and 30 minutes are 0.5, so the GGA text and the degrees name
    // the same point and both links must lead to the same window text.
    QTest::newRow("north-east") << Position{"5545.000,N", "03730.000,E", 55.75, 37.5}
                                << QString::fromUtf8("55° 45' 0.000000\" С")
                                << QString::fromUtf8("37° 30' 0.000000\" В");
    // The sign turns into a hemisphere letter, so no minus is expected. The leading zeros of
    // "00530.000" go too: the text starts with 5°.
    QTest::newRow("south-west") << Position{"1230.000,S", "00530.000,W", -12.5, -5.5}
                                << QString::fromUtf8("12° 30' 0.000000\" Ю")
                                << QString::fromUtf8("5° 30' 0.000000\" З");
}

void TestRussianTexts::generalInformation()
{
    QFETCH(Position, position);
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    ReceiverLoopback loopback(INTERFACE_NMEA);
    QVERIFY(loopback.connectLink());
    BaseInfoWidget window;
    QCOMPARE(window.windowTitle(), QString::fromUtf8("Общая информация"));
    // The controller is set before the sentence goes out, so that the window is already listening
    // when the position comes in.
    window.setController(&loopback.controller);
    auto text = [&](const char* name) { return window.findChild<QLineEdit*>(name)->text(); };

    loopback.receiver.sendNmeaText(nmeaSentence(gga(position)));
    // Reception runs through the event loop, so the fields are filled some time after the send.
    // Reading them at once would find them empty.
    QVERIFY(waitUntil([&] { return !text("editAltitude").isEmpty() && !text("editLongitude").isEmpty(); }));
    QCOMPARE(text("editLatitude"), latitude);
    QCOMPARE(text("editLongitude"), longitude);
    QCOMPARE(text("editAltitude"), QString::fromUtf8("150.0000 м."));
}

void TestRussianTexts::track()
{
    QFETCH(Position, position);
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    ChartWindowRig rig;
    QVERIFY(rig.connect());
    TrackWidget window;
    QCOMPARE(window.windowTitle(), QString::fromUtf8("Трек"));
    // Unlike the general information window, this one takes a model as well as the controller.
    // Both come from the same rig, so they see the same received position.
    window.setModel(&rig.model);
    window.setController(rig.controller());
    auto text = [&](const char* name) { return window.findChild<QLineEdit*>(name)->text(); };

    QVERIFY(rig.sendSentence(gga(position)));
    // The reference is the mean of the positions so far: the one received.
    waitUntil([&] { return text("editRcvLat") == latitude && text("editRefLat") == latitude; });
    // The result of the wait above is not checked: if it times out, these comparisons fail and
    // print the text that was really there. The names are put together from the row, so "Rcv"
    // gives editRcvLat, editRcvLon and editRcvAlt.
    for (const char* row : {"Rcv", "Ref"}) {
        QCOMPARE(text(qPrintable(QStringLiteral("edit%1Lat").arg(row))), latitude);
        QCOMPARE(text(qPrintable(QStringLiteral("edit%1Lon").arg(row))), longitude);
        QCOMPARE(text(qPrintable(QStringLiteral("edit%1Alt").arg(row))), QString::fromUtf8("150.0000 м."));
    }
    // For the deviations just the translated unit is checked, not the number before it.
    for (const char* deviation : {"editDeviationX", "editDeviationY", "editDeviationZ"})
        QVERIFY2(text(deviation).endsWith(QString::fromUtf8(" м.")), qPrintable(text(deviation)));
}

void TestRussianTexts::coordinates()
{
    QFETCH(Position, position);
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    // The binary link carries the position as signed numbers, so here the window text comes from
    // -12.5 and not from a ready "1230.000,S".
    ChartWindowRig rig(INTERFACE_BINARY);
    QVERIFY(rig.connect());
    CoordinatesWidget window;
    window.setModel(&rig.model);
    window.setController(rig.controller());
    auto text = [&](const char* name) { return window.findChild<QLineEdit*>(name)->text(); };

    // RPOS_LLA: time, latitude and longitude in degrees, altitude, position status FIX.
    rig.receiver().sendNavigationFrame(
        19, PayloadBuilder().u32(0).f64(position.latitude).f64(position.longitude).f64(-3.5).u8(4));
    // The altitude tells that the frame has arrived, since its field is empty until then.
    QVERIFY(waitUntil([&] { return !text("lineEditReceiverCoordLLA_alt").isEmpty(); }));
    QCOMPARE(text("lineEditReceiverCoordLLA_lat"), latitude);
    QCOMPARE(text("lineEditReceiverCoordLLA_lon"), longitude);
    QCOMPARE(text("lineEditReceiverCoordLLA_alt"), QString::fromUtf8("-3.5000 м."));
    // The status byte 4 is shown as FIX, which stays in Latin letters with the Russian catalogue
    // too.
    QCOMPARE(text("lineEditReceiverCoordLLA_posSts"), QStringLiteral("FIX"));
}

// A system has one name in every window, the same as in English.
void TestRussianTexts::satelliteSystemNames()
{
    // No controller and no data are needed: the titles are there once the window is built, with
    // the translator already installed.
    SnrWidget snr;
    QCOMPARE(snr.findChild<SnrView*>("snrViewGLONASS")->chartTitle(), QStringLiteral("GLONASS"));
    QCOMPARE(snr.findChild<SnrView*>("snrViewBeiDou")->chartTitle(), QStringLiteral("BeiDou"));
    BaseInfoWidget info;
    QCOMPARE(info.findChild<QLabel*>("labelGLONASS")->text(), QStringLiteral("GLONASS"));
    // The object name says IRNSS while the text shown is NavIC. The lookup goes by the first, the
    // user sees the second.
    QCOMPARE(info.findChild<QLabel*>("labelIRNSS")->text(), QStringLiteral("NavIC"));
}

QTEST_MAIN(TestRussianTexts)
#include "tst_russiantexts.moc"
