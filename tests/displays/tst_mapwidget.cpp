// The map window: positions of the sentence handler reach the page's
// setLocation(); the embedded page draws them with the embedded library, and
// reaches no address but its tiles.
#include "displays/mapwidget.h"
#include "core/controller.h"
#include "core/sentencehandler.h"

#include "support/waituntil.h"

#include <QFile>
#include <QFrame>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double kDegree = M_PI / 180.0;

GeoCoordinate position(double latitudeDegrees, double longitudeDegrees)
{
    return GeoCoordinate(latitudeDegrees * kDegree, longitudeDegrees * kDegree, 150.0);
}

// Records every call of setLocation with all its arguments, and counts them.
// The names a NaN or an infinity is printed as are defined, so a call
// carrying one is counted as well instead of failing in the page.
const char kStandInPage[] = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><script>
var calls = [];
var count = 0;
var nan = NaN, inf = Infinity;
function setLocation() { ++count; calls.push(Array.prototype.slice.call(arguments)); }
</script></head><body></body></html>
)";

// A loopback address where nothing listens: tile requests are refused at once.
quint16 refusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class TestMapWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Against the stand-in page.
    void formAndPage();
    void positions_data();
    void positions();
    void bothSignalsDrive();
    void newControllerReplacesTheOld();
    void russianLocaleKeepsThePoint();
    void positionBeforeThePageLoaded();
    void destroyedWithTheControllerGone();

    // The real page, offline.
    void realPageShowsAndFollowsThePosition();
    void realPageWithoutTheLibrary();

private:
    // Builds the window on url; the page's errors are collected in pageErrors.
    void createWindow(const QUrl& url);
    bool waitLoaded();
    QVariant js(const QString& script) const;
    QVariantList calls() const { return js("calls").toList(); }
    // Positions that come fast reach the page a moment later: waits until all have.
    bool caughtUp() const
    {
        const QTimer* throttle = window->findChild<QTimer*>(QStringLiteral("locationThrottle"));
        return throttle && waitUntil([throttle] { return !throttle->isActive(); });
    }
    QStringList pageErrors() const { return js("pageErrors").toStringList(); }
    void pointTilesAtLoopback();
    void emitPosition(const GeoCoordinate& coordinate)
    {
        emit controller->getSentenceHandler()->setCoordinate(coordinate);
    }
    bool waitCentredOn(double latitude, double longitude);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Controller> controller;
    std::unique_ptr<MapWidget> window;
    QWebView* view = nullptr;
    std::unique_ptr<QSignalSpy> loadSpy;
    QStringList requested;
    QString standInUrl;
    QString tileBase;
};

void TestMapWidget::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QFile page(dir->filePath("standin.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(kStandInPage);
    page.close();
    standInUrl = QUrl::fromLocalFile(page.fileName()).toString();
    controller = std::make_unique<Controller>();
    requested.clear();
    tileBase = QStringLiteral("http://127.0.0.1:%1/").arg(refusedPort());
}

void TestMapWidget::cleanup()
{
    QLocale::setDefault(QLocale::c());
    loadSpy.reset();
    window.reset();
    controller.reset();
    dir.reset();
}

void TestMapWidget::createWindow(const QUrl& url)
{
    window = url.isEmpty() ? std::make_unique<MapWidget>() : std::make_unique<MapWidget>(url);
    view = window->findChild<QWebView*>("webView");
    QVERIFY(view);
    loadSpy = std::make_unique<QSignalSpy>(view, &QWebView::loadFinished);
    QWebFrame* frame = view->page()->mainFrame();
    // Before the page's own scripts run.
    connect(frame, &QWebFrame::javaScriptWindowObjectCleared, frame, [frame] {
        frame->evaluateJavaScript(
            "window.pageErrors = [];"
            "window.onerror = function (message) { pageErrors.push(String(message)); };");
    });
    connect(view->page()->networkAccessManager(), &QNetworkAccessManager::finished, this,
        [this](QNetworkReply* reply) { requested << reply->url().toString(); });
    window->setController(controller.get());
    window->resize(400, 300);
    window->show();
}

bool TestMapWidget::waitLoaded()
{
    return waitUntil([&] { return !loadSpy->isEmpty(); }, 20000);
}

QVariant TestMapWidget::js(const QString& script) const
{
    return view->page()->mainFrame()->evaluateJavaScript(script);
}

void TestMapWidget::pointTilesAtLoopback()
{
    js(QStringLiteral("tileUrlTemplate = '%1{z}/{x}/{y}.png'").arg(tileBase));
}

// The marker stands at the position, in the middle of the map (panning
// works in whole pixels).
bool TestMapWidget::waitCentredOn(double latitude, double longitude)
{
    const QString script
        = QStringLiteral("(function () { var p = map.latLngToContainerPoint(marker.getLatLng());"
                         " var s = map.getSize(); var m = marker.getLatLng();"
                         " return [m.lat, m.lng, p.x - s.x / 2, p.y - s.y / 2]; })()");
    return waitUntil(
        [&] {
            const QVariantList state = js(script).toList();
            return state.size() == 4 && state[0].toDouble() == latitude
                && state[1].toDouble() == longitude && std::abs(state[2].toDouble()) <= 1.0
                && std::abs(state[3].toDouble()) <= 1.0;
        },
        10000);
}

void TestMapWidget::formAndPage()
{
    createWindow(QUrl(standInUrl));
    QCOMPARE(window->windowTitle(), QString("Map"));
    QVERIFY(window->findChild<QFrame*>("frame"));
    QVERIFY(waitLoaded());
    QCOMPARE(view->url(), QUrl(standInUrl));
    QVERIFY(view->settings()->testAttribute(QWebSettings::JavascriptEnabled));

    QTranslator translator;
    QVERIFY(translator.load(":/tr/kavex_browser_ru.qm"));
    QCoreApplication::installTranslator(&translator);
    const MapWidget russian {QUrl(standInUrl)};
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(russian.windowTitle(), QString::fromUtf8("Карта"));

    // The page, its library and the library's licence are embedded.
    for (const char* name : {":/map/index.html", ":/map/leaflet.js", ":/map/leaflet.css",
             ":/map/images/marker-icon.png", ":/map/images/marker-icon-2x.png",
             ":/map/images/marker-shadow.png", ":/map/LEAFLET-LICENCE"})
        QVERIFY2(QFile::exists(name), name);
}

void TestMapWidget::positions_data()
{
    QTest::addColumn<GeoCoordinate>("coordinate");
    QTest::addColumn<QVariantList>("expected"); // empty: no call

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("Moscow") << position(55.7522, 37.6156) << QVariantList {55.7522, 37.6156};
    QTest::newRow("south west") << position(-33.8688, -151.2093)
                                << QVariantList {-33.8688, -151.2093};
    // 6 significant digits would put this 55 m off.
    QTest::newRow("8 decimals past 100 degrees")
        << position(64.12345678, 137.12345678) << QVariantList {64.12345678, 137.12345678};
    QTest::newRow("zero") << position(0, 0) << QVariantList {0.0, 0.0};
    QTest::newRow("not valid") << GeoCoordinate(false) << QVariantList {};
    QTest::newRow("valid flag with NaN latitude")
        << GeoCoordinate(nan, 37.6156 * kDegree, 0.0) << QVariantList {};
    QTest::newRow("valid flag with NaN longitude")
        << GeoCoordinate(55.7 * kDegree, nan, 0.0) << QVariantList {};
    QTest::newRow("valid flag with infinite longitude")
        << GeoCoordinate(55.7 * kDegree, inf, 0.0) << QVariantList {};
    QTest::newRow("latitude past the pole") << position(95.0, 10.0) << QVariantList {};
}

void TestMapWidget::positions()
{
    QFETCH(GeoCoordinate, coordinate);
    QFETCH(QVariantList, expected);
    createWindow(QUrl(standInUrl));
    QVERIFY(waitLoaded());
    emitPosition(coordinate);
    const QVariantList got = calls();
    if (expected.isEmpty()) {
        QCOMPARE(js("count").toInt(), 0);
        QCOMPARE(got.size(), 0);
        // Not sent at all: the next position goes out at once, and alone.
        emitPosition(position(10, 20));
        QVERIFY(caughtUp());
        QCOMPARE(js("count").toInt(), 1);
        QCOMPARE(calls(), (QVariantList {QVariantList {10.0, 20.0}}));
        return;
    }
    QCOMPARE(got.size(), 1);
    const QVariantList arguments = got.first().toList();
    QCOMPARE(arguments.size(), 2);
    QVERIFY2(std::abs(arguments[0].toDouble() - expected[0].toDouble()) < 1e-8,
        qPrintable(arguments[0].toString()));
    QVERIFY2(std::abs(arguments[1].toDouble() - expected[1].toDouble()) < 1e-8,
        qPrintable(arguments[1].toString()));
}

void TestMapWidget::bothSignalsDrive()
{
    createWindow(QUrl(standInUrl));
    QVERIFY(waitLoaded());
    SentenceHandler* handler = controller->getSentenceHandler();
    emit handler->setCoordinate(position(10, 20));
    emit handler->setCoordinateLatLon(position(30, 40));
    // The overload with time and quality is not a position source of the map.
    emit handler->setCoordinate(1.0, position(50, 60), 4);
    // The second comes after the throttle interval.
    QVERIFY(waitUntil([&] { return calls().size() >= 2; }));
    const QVariantList got = calls();
    QCOMPARE(got.size(), 2);
    QCOMPARE(got[0].toList(), (QVariantList {10.0, 20.0}));
    QCOMPARE(got[1].toList(), (QVariantList {30.0, 40.0}));
}

void TestMapWidget::newControllerReplacesTheOld()
{
    createWindow(QUrl(standInUrl));
    QVERIFY(waitLoaded());
    Controller other;
    window->setController(&other);
    emitPosition(position(1, 2));
    emit controller->getSentenceHandler()->setCoordinateLatLon(position(3, 4));
    QCOMPARE(calls().size(), 0);
    emit other.getSentenceHandler()->setCoordinate(position(5, 6));
    QCOMPARE(calls().size(), 1);
    // Handing the same controller twice connects it once.
    window->setController(&other);
    emit other.getSentenceHandler()->setCoordinateLatLon(position(7, 8));
    QVERIFY(waitUntil([&] { return calls().size() >= 2; }));
    QCOMPARE(calls().size(), 2);
    window->setController(nullptr);
    emit other.getSentenceHandler()->setCoordinate(position(9, 10));
    QCOMPARE(calls().size(), 2);
}

void TestMapWidget::russianLocaleKeepsThePoint()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCOMPARE(QStringLiteral("%L1").arg(55.7522), QString("55,7522")); // the trap
    createWindow(QUrl(standInUrl));
    QVERIFY(waitLoaded());
    emitPosition(position(55.7522, 37.6156));
    const QVariantList got = calls();
    QCOMPARE(got.size(), 1);
    const QVariantList arguments = got.first().toList();
    QCOMPARE(arguments.size(), 2);
    QVERIFY(std::abs(arguments[0].toDouble() - 55.7522) < 1e-8);
    QVERIFY(std::abs(arguments[1].toDouble() - 37.6156) < 1e-8);
}

void TestMapWidget::positionBeforeThePageLoaded()
{
    createWindow(QUrl(standInUrl));
    QVERIFY(loadSpy->isEmpty());
    emitPosition(position(11, 12));
    emitPosition(position(21, 22)); // the newer one wins
    QVERIFY(waitLoaded());
    QVERIFY(waitUntil([&] { return calls().size() == 1; }));
    QCOMPARE(calls().first().toList(), (QVariantList {21.0, 22.0}));
    emitPosition(position(31, 32));
    QVERIFY(waitUntil([&] { return calls().size() >= 2; }));
    QCOMPARE(calls().size(), 2);
    QCOMPARE(calls().last().toList(), (QVariantList {31.0, 32.0}));
}

// On Disconnect the controller goes before the window.
void TestMapWidget::destroyedWithTheControllerGone()
{
    createWindow(QUrl(standInUrl));
    QVERIFY(waitLoaded());
    controller.reset();
    // The window does not reach into the controller that is gone.
    Controller other;
    window->setController(&other);
    emit other.getSentenceHandler()->setCoordinate(position(1, 2));
    QCOMPARE(calls().size(), 1);
    window.reset();
}

void TestMapWidget::realPageShowsAndFollowsThePosition()
{
    createWindow(QUrl());
    QVERIFY(waitLoaded());
    QVERIFY(loadSpy->first().first().toBool());
    QCOMPARE(view->url(), QUrl("qrc:/map/index.html"));
    QCOMPARE(js("typeof L").toString(), QString("object"));
    pointTilesAtLoopback();

    // A resize before any position: no map yet, and no error.
    window->resize(420, 320);
    QVERIFY(js("map === null").toBool());

    emitPosition(position(55.7522, 37.6156));
    QVERIFY(js("map !== null").toBool());
    QCOMPARE(js("map.getZoom()").toInt(), 13);
    QVERIFY(waitCentredOn(55.7522, 37.6156));
    QCOMPARE(js("[marker.getLatLng().lat, marker.getLatLng().lng]").toList(),
        (QVariantList {55.7522, 37.6156}));
    // Offline the marker still shows, drawn from the embedded image.
    QVERIFY(js("map.hasLayer(marker)").toBool());
    QVERIFY(waitUntil([&] {
        return js("marker._icon && marker._icon.complete && marker._icon.naturalWidth > 0")
            .toBool();
    }));
    QCOMPARE(js("marker._icon.src").toString(), QString("qrc:/map/images/marker-icon.png"));

    // The user zooms in with the map's + button.
    const QVariantList box
        = js("(function () { var r = document.querySelector('.leaflet-control-zoom-in')"
             ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()")
              .toList();
    QCOMPARE(box.size(), 2);
    const QPoint plus(box[0].toInt(), box[1].toInt());
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, plus);
    QVERIFY(waitUntil([&] { return js("map.getZoom()").toInt() == 14; }));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, plus);
    QVERIFY(waitUntil([&] { return js("map.getZoom()").toInt() == 15; }));

    // A new position keeps the zoom, moves the marker and pans there.
    emitPosition(position(55.7601, 37.6201));
    QVERIFY(waitUntil([&] {
        return js("[marker.getLatLng().lat, marker.getLatLng().lng]").toList()
            == (QVariantList {55.7601, 37.6201});
    }));
    QVERIFY(waitCentredOn(55.7601, 37.6201));
    QCOMPARE(js("map.getZoom()").toInt(), 15);

    // The user drags the map away; a resize puts the marker back in the centre.
    js("map.panBy([150, 80], {animate: false})");
    QVERIFY(js("Math.abs(map.getCenter().lat - 55.7601) > 1e-4").toBool());
    window->resize(600, 500);
    QVERIFY(waitCentredOn(55.7601, 37.6201));
    QVERIFY(waitUntil([&] { return js("map.getSize().x").toInt() > 420; }));
    QCOMPARE(js("map.getZoom()").toInt(), 15);

    // Tiles were asked for, at the loopback address only.
    QVERIFY(waitUntil([&] {
        return std::any_of(requested.cbegin(), requested.cend(),
            [&](const QString& url) { return url.startsWith(tileBase); });
    }));
    for (const QString& url : qAsConst(requested))
        QVERIFY2(url.startsWith("qrc:/map/") || url.startsWith(tileBase), qPrintable(url));
    QVERIFY(requested.contains("qrc:/map/leaflet.js"));
    QVERIFY2(pageErrors().isEmpty(), qPrintable(pageErrors().join('\n')));
}

// Without the library the page raises nothing; once the library is there, the
// next position builds the map.
void TestMapWidget::realPageWithoutTheLibrary()
{
    QFile original(":/map/index.html");
    QVERIFY(original.open(QIODevice::ReadOnly));
    QByteArray html = original.readAll();
    const QByteArray tag = "<script src=\"leaflet.js\"></script>";
    QVERIFY(html.contains(tag));
    html.replace(tag, "");
    QFile variant(dir->filePath("nolibrary.html"));
    QVERIFY(variant.open(QIODevice::WriteOnly));
    variant.write(html);
    variant.close();

    createWindow(QUrl::fromLocalFile(variant.fileName()));
    QVERIFY(waitLoaded());
    QCOMPARE(js("typeof L").toString(), QString("undefined"));
    pointTilesAtLoopback();
    window->resize(430, 330);
    emitPosition(position(48.8566, 2.3522));
    emitPosition(position(48.8570, 2.3530));
    window->resize(440, 340);
    QVERIFY(caughtUp());
    QVERIFY(js("map === null").toBool());
    QVERIFY2(pageErrors().isEmpty(), qPrintable(pageErrors().join('\n')));

    // The collector does catch what the page raises.
    js("setTimeout(function () { undefinedFunction(); }, 0)");
    QVERIFY(waitUntil([&] { return pageErrors().size() == 1; }));
    js("pageErrors = []");

    QFile library(":/map/leaflet.js");
    QVERIFY(library.open(QIODevice::ReadOnly));
    js(QString::fromUtf8(library.readAll()));
    QCOMPARE(js("typeof L").toString(), QString("object"));
    emitPosition(position(48.8580, 2.2945));
    QVERIFY(caughtUp());
    QVERIFY(js("map !== null").toBool());
    QCOMPARE(js("map.getZoom()").toInt(), 13);
    QVERIFY(waitCentredOn(48.8580, 2.2945));
    window->resize(450, 350);
    QVERIFY(waitCentredOn(48.8580, 2.2945));
    QVERIFY2(pageErrors().isEmpty(), qPrintable(pageErrors().join('\n')));
}

QTEST_MAIN(TestMapWidget)
#include "tst_mapwidget.moc"
