#pragma once

#include "core/interfaces.h"
#include "core/model.h"
#include "core/navigationtypes.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class Controller;
class LatestUpdates;
class QLineEdit;
class Ui_TrackWidget;

// Plan view of the fixes' east and north offsets from the Model's reference,
// the reference and newest position as text, and the RMS of the offsets.
class TrackWidget : public QWidget, public IModel, public IController
{
    Q_OBJECT
public:
    explicit TrackWidget(QWidget* parent = nullptr);
    ~TrackWidget() override;

    void setModel(Model* model) override;
    void setController(Controller* controller) override;

public slots:
    void receiverRefCoordinatesModeChanged(ReceiverRefCoordinatesMode mode);
    void receiverRefCoordinatesChanged(GeoCoordinate in_receiverRef);
    void receiverCoordinatesChanged(double time, GeoCoordinate in_coordinate, short quality);
    // Restarts the Model's averaging, the statistics and the track, as "Reset",
    // and empties the receiver's row.
    void clearWindow();

private slots:
    void on_btnReset_clicked();
    void on_btnProperties_clicked();
    void on_cBoxTypeDergees_currentIndexChanged(int index);
    void setMaxNumberPoints(int in_points);

private:
    void restartStatistics();
    void showStatistics();
    void showRow(QLineEdit* const (&fields)[3], const GeoCoordinate& position);
    void setColour(QLineEdit* field, bool black);

    Ui_TrackWidget* ui;
    QPointer<Model> model;
    QPointer<Controller> controller;
    GeoCoordinate reference;
    ReceiverRefCoordinatesMode referenceMode = REF_COORDINATES_MEAN;
    quint64 sampleCounts[3] = {0, 0, 0}; // offsets taken in since the restart: east, north, up
    double rms[3] = {0.0, 0.0, 0.0};     // east, north, up
    GeoCoordinate shownReference;
    GeoCoordinate shownReceiver;
    QHash<QLineEdit*, bool> blackFields; // the colour each coloured field has now
    // The fields follow a fast receiver at a pace the eye can read; the track takes every point.
    LatestUpdates* updates;
    int receiverFields;
    int referenceFields;
};
