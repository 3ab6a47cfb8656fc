#pragma once

#include "charts/attitudeitems.h"
#include "core/interfaces.h"
#include "core/matrix.h"
#include "core/navigationtypes.h"

#include <QMetaObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

class Controller;
class LatestUpdates;
class Model;

namespace Ui {
class BaseLineWidget;
}

// Where the receiver lies as seen from the base station: an arrow on a compass
// card along the azimuth, the azimuth in the view's corner and the horizontal
// distance below it. Shown as current only while both positions are real ones
// received since the last clear; otherwise the last values stay, faded.
class BaseLineWidget : public QWidget, public IModel, public IController
{
    Q_OBJECT
public:
    explicit BaseLineWidget(QWidget* parent = nullptr);
    ~BaseLineWidget() override;

    void setModel(Model* model) override;
    void setController(Controller* controller) override;

    // What the window shows, for tests.
    const ArrowGrItem* arrowItem() const { return &arrow; }
    const CornerTextGrItem* captionItem() const { return &azimuthCaption; }
    bool isCurrent() const { return current; }
    GeoCoordinate referencePosition() const { return reference; }
    GeoCoordinate baseStationPosition() const { return baseStation; }
    GeoCoordinate receiverPosition() const { return receiver; }

    // East-north-up offsets in metres; up is ignored.
    static double horizontalDistance(const Vector3& r, const Vector3& b);
    // Azimuth of r seen from b, degrees clockwise from north, 0 up to 360.
    static double bearing(const Vector3& r, const Vector3& b);

public slots:
    void clearWindow();

private slots:
    void receiverRefCoordinatesChanged(GeoCoordinate in_receiverRef);
    void receiverCoordinatesChanged(GeoCoordinate in_coordinate);
    void setCoordBS(Coordinates coordBS, NavDataValue<int> sts);

private:
    void setBaseStation(GeoCoordinate in_baseStation);
    void updateBaseLine();
    template<class T>
    static void setItemActive(T* item, bool active);

    Ui::BaseLineWidget* ui;
    QPointer<Model> model;
    QPointer<Controller> controller;
    GeoCoordinate reference{true};
    GeoCoordinate baseStation{false};
    GeoCoordinate receiver{true};
    ArrowGrItem arrow;
    CornerTextGrItem azimuthCaption;
    BaseLineBackgroundGrItem compassCard;
    // A receiver position received since the last clear (none at start).
    bool receiverCurrent = false;
    bool current = false;
    QMetaObject::Connection modelConnection;
    QVector<QMetaObject::Connection> connections;
    LatestUpdates* updates;
};
