// Latitude and longitude fields that hold no coordinate, sent by the fake
// receiver over the NMEA link: General Information, Track (its rows, its
// reference and σ) and Plot show them as missing and take nothing from them;
// the coordinates next to them are shown and averaged.
#include "displays/baseinfowidget.h"
#include "displays/plotwidget.h"
#include "displays/trackwidget.h"
#include "charts/plotview.h"
#include "charts/trackview.h"
#include "chartwindowrig.h"
#include "support/textviewprobes.h"

#include <QLineEdit>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QString kBlack = QStringLiteral("color: black");
const QString kGray = QStringLiteral("color: gray");

// A fix of quality 4 (FIX) at the place: "ddmm.mmmm,N,dddmm.mmmm,E".
QString sentence(const QString& kind, const QString& time, const QString& place)
{
    if (kind == QLatin1String("GNS"))
        return QStringLiteral("GNGNS,%1,%2,RR,12,0.9,150.0,0.0,,,V").arg(time, place);
    if (kind == QLatin1String("RMC"))
        return QStringLiteral("GPRMC,%1,A,%2,0.0,0.0,010124,,,A").arg(time, place);
    return QStringLiteral("GPGGA,%1,%2,4,12,0.9,150.0,M,0.0,M,,").arg(time, place);
}

} // namespace

class TestCoordinateFields : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldsThroughTheLink_data();
    void fieldsThroughTheLink();

private:
    QLineEdit* field(const QWidget* window, const char* name) const
    {
        return window->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    bool shown() const
    {
        return updatesShown(info.get()) && updatesShown(track.get()) && updatesShown(plot.get());
    }
    // Plot's three charts hold `points` points, each on the reference.
    void checkPlot(int points) const;
    // Track's reference is the place, with no spread around it.
    void checkReference(const QString& latitude, const QString& longitude) const;

    std::unique_ptr<ChartWindowRig> rig;
    std::unique_ptr<BaseInfoWidget> info;
    std::unique_ptr<TrackWidget> track;
    std::unique_ptr<PlotWidget> plot;
};

void TestCoordinateFields::init()
{
    rig = std::make_unique<ChartWindowRig>();
    QVERIFY(rig->connect());
    info = std::make_unique<BaseInfoWidget>();
    track = std::make_unique<TrackWidget>();
    plot = std::make_unique<PlotWidget>();
    plot->resize(400, 500);
    // As the monitoring window hands them down: the Model first.
    for (QWidget* window : {static_cast<QWidget*>(info.get()), static_cast<QWidget*>(track.get()),
                            static_cast<QWidget*>(plot.get())}) {
        dynamic_cast<IModel*>(window)->setModel(&rig->model);
        dynamic_cast<IController*>(window)->setController(rig->controller());
    }
}

void TestCoordinateFields::cleanup()
{
    plot.reset();
    track.reset();
    info.reset();
    rig.reset();
}

void TestCoordinateFields::checkPlot(int points) const
{
    for (const char* name : {"plotEWWidget", "plotNSWidget", "plotUDWidget"}) {
        const auto list = plot->findChild<PlotView*>(QString::fromLatin1(name))->pointList();
        QVERIFY2(list.size() == points, name);
        for (const auto& point : list)
            QVERIFY2(std::fabs(point.first.y()) < 1e-3,
                     qPrintable(QStringLiteral("%1: %2").arg(name).arg(point.first.y())));
    }
}

void TestCoordinateFields::checkReference(const QString& latitude, const QString& longitude) const
{
    QCOMPARE(field(track.get(), "editRefLat")->text(), latitude);
    QCOMPARE(field(track.get(), "editRefLon")->text(), longitude);
    QCOMPARE(field(track.get(), "editRefLat")->styleSheet(), kBlack);
    QCOMPARE(field(track.get(), "editRefAlt")->text(), QStringLiteral("150.0000 m."));
    for (const char* name : {"editDeviationX", "editDeviationY", "editDeviationZ"})
        QCOMPARE(field(track.get(), name)->text(), QStringLiteral("0.0000 m."));
}

void TestCoordinateFields::fieldsThroughTheLink_data()
{
    QTest::addColumn<QString>("kind");      // the sentence that carries the case
    QTest::addColumn<QString>("place");     // its latitude and longitude fields with their letters
    QTest::addColumn<bool>("coordinate");   // whether they hold a coordinate
    QTest::addColumn<QString>("latitude");  // shown for a coordinate
    QTest::addColumn<QString>("longitude");

    const QString lon = QStringLiteral("03737.2000,E");
    const QString lat = QStringLiteral("5545.0000,N");
    const QString lonText = QString::fromUtf8("37° 37' 12.000000\" E");
    const QString latText = QString::fromUtf8("55° 45' 0.000000\" N");
    struct Case
    {
        const char* name;
        QString place;
        bool coordinate;
        QString latitude;
        QString longitude;
    };
    const Case cases[] = {
        {"latitude abc", "abc,N," + lon, false, {}, {}},
        {"latitude -5549.0000", "-5549.0000,N," + lon, false, {}, {}},
        {"latitude 61 minutes", "5561.0000,N," + lon, false, {}, {}},
        {"latitude 60 minutes", "5560.0000,N," + lon, false, {}, {}},
        {"longitude 75 minutes", lat + ",03775.0000,E", false, {}, {}},
        {"hemisphere X", "5549.0000,X," + lon, false, {}, {}},
        {"hemisphere empty", "5549.0000,," + lon, false, {}, {}},
        {"longitude hemisphere N", lat + ",03737.2000,N", false, {}, {}},
        {"latitude 1e3", "1e3,N," + lon, false, {}, {}},
        {"latitude beyond 90", "9000.0001,N," + lon, false, {}, {}},
        {"longitude beyond 180", lat + ",18000.0001,W", false, {}, {}},
        {"55 49 N", "5549.0000,N," + lon, true, QString::fromUtf8("55° 49' 0.000000\" N"), lonText},
        {"equator", "0000.0000,N," + lon, true, QString::fromUtf8("0° 0' 0.000000\" N"), lonText},
        {"89 59.9999 S", "8959.9999,S," + lon, true, QString::fromUtf8("89° 59' 59.994000\" S"), lonText},
        {"179 59.9999 W", lat + ",17959.9999,W", true, latText, QString::fromUtf8("179° 59' 59.994000\" W")},
    };
    for (const char* kind : {"GGA", "GNS", "RMC"}) {
        for (const Case& c : cases) {
            QTest::addRow("%s %s", kind, c.name)
                << QString::fromLatin1(kind) << c.place << c.coordinate << (c.coordinate ? c.latitude : latText)
                << (c.coordinate ? c.longitude : lonText);
        }
    }
}

// A GGA fix, three seconds of the case, then the fix again, as a receiver at
// 1 Hz sends them. A case that holds a coordinate is the fix's own place, so
// the reference stays on that place with no spread either way: a case taken
// for a place when it is none moves the reference and spreads the track.
void TestCoordinateFields::fieldsThroughTheLink()
{
    QFETCH(QString, kind);
    QFETCH(QString, place);
    QFETCH(bool, coordinate);
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);

    const QString fixPlace = coordinate ? place : QStringLiteral("5545.0000,N,03737.2000,E");
    QVERIFY(rig->sendSentence(sentence(QStringLiteral("GGA"), QStringLiteral("120000"), fixPlace)));
    QVERIFY(shown());
    QCOMPARE(field(info.get(), "editLatitude")->text(), latitude);
    checkReference(latitude, longitude);

    for (const char* time : {"120001", "120002", "120003"})
        QVERIFY(rig->sendSentence(sentence(kind, QString::fromLatin1(time), place)));
    QVERIFY(shown());
    // Shown current, or missing: the last text, grey.
    const QString style = coordinate ? kBlack : kGray;
    for (const char* name : {"editLatitude", "editLongitude"})
        QCOMPARE(field(info.get(), name)->styleSheet(), style);
    QCOMPARE(field(info.get(), "editLatitude")->text(), latitude);
    QCOMPARE(field(info.get(), "editLongitude")->text(), longitude);
    // Track and Plot take the fixes of GGA and GNS only.
    const bool drawn = coordinate && kind != QLatin1String("RMC");
    const int casePoints = drawn ? 3 : 0;
    QCOMPARE(track->findChild<TrackView*>("trackView")->pointList().size(), 1 + casePoints);
    // Its receiver row shows the last fix it drew.
    QCOMPARE(field(track.get(), "editRcvLat")->text(), latitude);
    QCOMPARE(field(track.get(), "editRcvLon")->text(), longitude);
    QCOMPARE(field(track.get(), "editRcvLat")->styleSheet(), kBlack);
    checkReference(latitude, longitude);
    checkPlot(1 + casePoints);
    QCOMPARE(rig->model.windowPointCount(), 1 + casePoints);

    QVERIFY(rig->sendSentence(sentence(QStringLiteral("GGA"), QStringLiteral("120004"), fixPlace)));
    QVERIFY(shown());
    for (const char* name : {"editLatitude", "editLongitude"})
        QCOMPARE(field(info.get(), name)->styleSheet(), kBlack);
    QCOMPARE(field(track.get(), "editRcvLat")->styleSheet(), kBlack);
    QCOMPARE(track->findChild<TrackView*>("trackView")->pointList().size(), 2 + casePoints);
    checkReference(latitude, longitude);
    checkPlot(2 + casePoints);
}

QTEST_MAIN(TestCoordinateFields)
#include "tst_coordinatefields.moc"
