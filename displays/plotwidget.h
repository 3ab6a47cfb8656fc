#pragma once

#include "core/interfaces.h"
#include "core/model.h"
#include "core/navigationtypes.h"

#include <QPointer>
#include <QWidget>

class Controller;
class Ui_PlotWidget;

// Three time plots of the east, north and up offsets of each fix from the
// Model's reference, with the quality of the newest fix and a common time scale.
class PlotWidget : public QWidget, public IModel, public IController
{
    Q_OBJECT
public:
    explicit PlotWidget(QWidget* parent = nullptr);
    ~PlotWidget() override;

    void setModel(Model* model) override;
    void setController(Controller* controller) override;

    // hhmmss.ss as seconds of the day.
    static double secondsOfDay(double hhmmss);

public slots:
    void clearWindow();

private slots:
    void receiverCoordinatesChanged(double time, GeoCoordinate coordinate, short quality);
    void receiverRefCoordinatesModeChanged(ReceiverRefCoordinatesMode mode);
    void receiverRefCoordinatesChanged(GeoCoordinate receiverRef);
    void on_sliderScale_valueChanged(int value);
    void resetReceiverRefCoordinatesSlot();

private:
    Ui_PlotWidget* ui;
    QPointer<Model> model;
    QPointer<Controller> controller;
    GeoCoordinate reference;
    ReceiverRefCoordinatesMode referenceMode = REF_COORDINATES_MEAN;
};
