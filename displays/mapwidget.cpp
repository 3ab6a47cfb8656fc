/*
 * Feeds the receiver's position to a web page through JavaScript. Two coordinate signals of the
 * controller's SentenceHandler end in one slot, which drops implausible positions and keeps the
 * rest as a script call in pendingLocation. That call is sent once the page has loaded and the
 * throttle timer is idle, so a burst of positions collapses into its newest.
 */
#include "displays/mapwidget.h"
#include "ui_mapwidget.h"

#include "core/controller.h"
#include "core/plausiblevalue.h"
#include "core/sentencehandler.h"

#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include <cmath>

MapWidget::MapWidget(QWidget* parent)
    : MapWidget(QUrl(QStringLiteral("qrc:/map/index.html")), parent)
{
}

MapWidget::MapWidget(const QUrl& pageUrl, QWidget* parent) : QWidget(parent), ui(new Ui::MapWidget), throttle(new QTimer(this))
{
    ui->setupUi(this);
    throttle->setObjectName(QStringLiteral("locationThrottle"));
    throttle->setSingleShot(true);
    throttle->setInterval(throttleIntervalMs);
    connect(throttle, &QTimer::timeout, this, &MapWidget::sendPendingLocation);
    QWebSettings* settings = ui->webView->settings();
    settings->setAttribute(QWebSettings::JavascriptEnabled, true);
    // The page is local, its tiles are not.
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, true);
    // Connected before load(), so the end of loading cannot be missed; until then no script runs
    // in the page.
    connect(ui->webView, &QWebView::loadFinished, this, &MapWidget::pageLoaded);
    ui->webView->load(pageUrl);
}

MapWidget::~MapWidget()
{
    // The view still reports on its page while the widget base deletes it.
    ui->webView->disconnect(this);
    delete ui;
}

void MapWidget::setController(Controller* in_controller)
{
    // The QPointer is null once the Controller has been destroyed, and then there is no handler to
    // ask for. Disconnecting first keeps the old handler from moving the marker after a change of
    // controller.
    if (controller) {
        SentenceHandler* handler = controller->getSentenceHandler();
        disconnect(handler, qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate), this,
            &MapWidget::receiverCoordinatesChanged);
        disconnect(handler, &SentenceHandler::setCoordinateLatLon, this,
            &MapWidget::receiverCoordinatesChanged);
    }
    controller = in_controller;
    if (controller) {
        SentenceHandler* handler = controller->getSentenceHandler();
        connect(handler, qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate), this,
            &MapWidget::receiverCoordinatesChanged, Qt::UniqueConnection);
        connect(handler, &SentenceHandler::setCoordinateLatLon, this,
            &MapWidget::receiverCoordinatesChanged, Qt::UniqueConnection);
    }
}

void MapWidget::setModel(Model*) { }

void MapWidget::clearWindow() { }

void MapWidget::receiverCoordinatesChanged(GeoCoordinate coordinate)
{
    if (!Plausible::isCurrentLatitude(coordinate) || !Plausible::isCurrentLongitude(coordinate))
        return;
    const double latitude = coordinate.latitudeDegrees();
    const double longitude = coordinate.longitudeDegrees();
    // The map's own longitudes run from -180 to 180.
    if (std::abs(longitude) > 180.0)
        return;
    // Fixed notation in the C locale: 8 decimals are about a millimetre, and
    // a decimal comma would split each number into two arguments.
    const QString script
        = QStringLiteral("setLocation(%1,%2)")
              .arg(QString::number(latitude, 'f', 8), QString::number(longitude, 'f', 8));
    // Overwrites a position that still waits. While the timer runs, its timeout sends the text;
    // before the page has loaded, pageLoaded() does.
    pendingLocation = script;
    if (loaded && !throttle->isActive())
        sendPendingLocation();
}

void MapWidget::sendPendingLocation()
{
    // With nothing waiting, the timer is not started again. Positions at 0, 50 and 120 ms: the
    // first goes at once, the third at 200 ms, and the timeout at 400 ms ends here, so the next
    // position goes at once again.
    if (!loaded || pendingLocation.isEmpty())
        return;
    runScript(std::exchange(pendingLocation, QString()));
    throttle->start();
}

void MapWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (loaded)
        runScript(QStringLiteral("if (window.map) map.invalidateSize();"));
}

void MapWidget::pageLoaded()
{
    loaded = true;
    sendPendingLocation();
}

void MapWidget::runScript(const QString& script)
{
    ui->webView->page()->mainFrame()->evaluateJavaScript(script);
}
