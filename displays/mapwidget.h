#pragma once

#include "core/interfaces.h"
#include "core/navigationtypes.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class Controller;
class QTimer;

namespace Ui {
class MapWidget;
}

// Shows the receiver's position as a marker on a web map. The page keeps the
// map; the window feeds it every valid position through setLocation().
class MapWidget : public QWidget, public IController, public IModel
{
    Q_OBJECT
public:
    explicit MapWidget(QWidget* parent = nullptr);
    // Any page with the same script interface.
    explicit MapWidget(const QUrl& pageUrl, QWidget* parent = nullptr);
    ~MapWidget() override;

    void setController(Controller* controller) override;
    void setModel(Model* model) override;

public slots:
    // The map keeps its last position.
    void clearWindow();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void receiverCoordinatesChanged(GeoCoordinate coordinate);

private:
    void pageLoaded();
    void runScript(const QString& script);
    void sendPendingLocation();

    Ui::MapWidget* ui;
    QPointer<Controller> controller;
    bool loaded = false;
    QString pendingLocation; // the newest position the page has not got yet
    // A fast receiver moves the marker more often than anyone can see: the
    // page gets a position at once, then at most one per interval, the newest.
    QTimer* throttle;
    static constexpr int throttleIntervalMs = 200;
};
