#pragma once

#include "core/interfaces.h"
#include "core/model.h"
#include "core/navigationtypes.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class Controller;
class RealSpinBox;
class Ui_DisplaySettingsWidget;

// The reference of the track and plot windows (typed in, or the Model's
// running mean) and the number of track points. Deletes itself when closed.
class DisplaySettingsWidget : public QWidget, public IController, public IModel
{
    Q_OBJECT
public:
    explicit DisplaySettingsWidget(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~DisplaySettingsWidget() override;

    void setModel(Model* model) override;
    void setController(Controller* controller) override;
    void refreshView();

signals:
    void setMaxNumberPoints(int points);

private slots:
    void receiverRefCoordinatesModeChanged(ReceiverRefCoordinatesMode mode);
    void receiverRefCoordinatesChanged(GeoCoordinate receiverRef);
    void receiverRefCoordForTrackChanged(GeoCoordinate receiverRef);
    void on_btnSaveConfiguration_clicked();
    void on_radBtnGiven_toggled(bool checked);

private:
    void connectModel(bool connectIt);
    void showPosition(const GeoCoordinate& position);
    // The value of a field in its unit, or nothing after a refusal: the field's
    // text as shown when the user left it alone, else the text read as typed.
    std::optional<double> fieldValue(RealSpinBox* field, double shownValue, const QString& name);
    void refuse(const QString& name, double min, double max);

    Ui_DisplaySettingsWidget* ui;
    QPointer<Controller> controller;
    QPointer<Model> model;
    int maxNumberPoints = 3600;
    // The position last shown and the texts it was shown with: saved unchanged
    // as it came, never as its rounded text.
    GeoCoordinate shown;
    QString shownLatitudeText;
    QString shownLongitudeText;
    QString shownAltitudeText;
    GeoCoordinate lastMean;
};
