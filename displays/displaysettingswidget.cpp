/*
 * Lets the user choose between a fixed reference position and the mean, and set the greatest
 * number of track points. Signals of the Model arrive through connectModel and reach the fields by
 * showPosition, which records both the position and the texts it produced. Saving compares the
 * fields with those texts, to tell untouched values from typed ones, and writes to the Model once
 * every field is accepted. Positions are held in radians and shown as degrees without a sign, with
 * buttons for the hemisphere.
 */
#include "displays/displaysettingswidget.h"

#include "common/numberspinbox.h"
#include "common/postedmessagebox.h"
#include "core/controller.h"
#include "core/plausiblevalue.h"
#include "core/wgs84.h"
#include "ui_displaysettingswidget.h"

#include <cmath>

namespace {

double degrees(double radians)
{
    return radians * 180.0 / wgs84::kPi;
}

} // namespace

DisplaySettingsWidget::DisplaySettingsWidget(QWidget* parent, Qt::WindowFlags f)
    : QWidget(parent, f), ui(new Ui_DisplaySettingsWidget)
{
    ui->setupUi(this);
    // Each press of "Properties" opens one; a closed one must not linger on
    // the Model's signals for as long as the Track window lives.
    setAttribute(Qt::WA_DeleteOnClose);
}

DisplaySettingsWidget::~DisplaySettingsWidget()
{
    delete ui;
}

void DisplaySettingsWidget::setController(Controller* in_controller)
{
    controller = in_controller;
}

void DisplaySettingsWidget::connectModel(bool connectIt)
{
    using M = Model;
    using W = DisplaySettingsWidget;
    if (connectIt) {
        // With UniqueConnection a repeated call adds no second connection. A signal added here
        // needs its counterpart in the branch below, or a replaced Model would keep driving the
        // window.
        connect(model, &M::receiverRefCoordinatesModeChanged, this, &W::receiverRefCoordinatesModeChanged,
                Qt::UniqueConnection);
        connect(model, &M::receiverRefCoordinatesChanged, this, &W::receiverRefCoordinatesChanged,
                Qt::UniqueConnection);
        connect(model, &M::receiverRefCoordForTrackChanged, this, &W::receiverRefCoordForTrackChanged,
                Qt::UniqueConnection);
    } else {
        disconnect(model, &M::receiverRefCoordinatesModeChanged, this, &W::receiverRefCoordinatesModeChanged);
        disconnect(model, &M::receiverRefCoordinatesChanged, this, &W::receiverRefCoordinatesChanged);
        disconnect(model, &M::receiverRefCoordForTrackChanged, this, &W::receiverRefCoordForTrackChanged);
    }
}

void DisplaySettingsWidget::setModel(Model* in_model)
{
    // The former Model is disconnected while the pointer still refers to it.
    if (model)
        connectModel(false);
    model = in_model;
    if (!model)
        return;
    connectModel(true);
    receiverRefCoordinatesModeChanged(model->receiverRefCoordinatesMode());
    // The button may already be off, and then Qt emits no toggled signal; the direct call makes
    // sure that the fields are emptied and disabled.
    if (model->receiverRefCoordinatesMode() == REF_COORDINATES_MEAN)
        on_radBtnGiven_toggled(false);
    maxNumberPoints = model->maxNumberPoints();
    ui->spBoxMaxNumber->setValue(maxNumberPoints);
}

void DisplaySettingsWidget::refreshView()
{
    if (!model)
        return;
    receiverRefCoordinatesModeChanged(model->receiverRefCoordinatesMode());
    // This comes second and decides what stays visible: in the given mode the call above has just
    // shown the given position, and the current reference replaces it.
    showPosition(model->receiverRefCoordinates());
}

void DisplaySettingsWidget::showPosition(const GeoCoordinate& position)
{
    shown = position;
    // The sign goes to the buttons: a latitude of -0.5 rad shows as about 28.65 degrees with S
    // checked. Zero counts as north, and for the longitude as east.
    ui->spBoxReceiverRefLatitude->setValue(std::fabs(degrees(position.latitude)));
    (position.latitude < 0 ? ui->radBtnReceiverRefS : ui->radBtnReceiverRefN)->setChecked(true);
    ui->spBoxReceiverRefLongitude->setValue(std::fabs(degrees(position.longitude)));
    (position.longitude < 0 ? ui->radBtnReceiverRefW : ui->radBtnReceiverRefE)->setChecked(true);
    // A mean of fixes without a height has none: the field stays empty for one to be typed.
    if (Plausible::isCurrentAltitude(position))
        ui->spBoxReceiverRefAltitude->setValue(position.altitude);
    else
        ui->spBoxReceiverRefAltitude->clear();
    // The texts are read back after the values are set, because the spin boxes round to their own
    // decimals and fieldValue compares with what is really displayed.
    shownLatitudeText = ui->spBoxReceiverRefLatitude->text();
    shownLongitudeText = ui->spBoxReceiverRefLongitude->text();
    shownAltitudeText = ui->spBoxReceiverRefAltitude->text();
}

void DisplaySettingsWidget::receiverRefCoordinatesModeChanged(ReceiverRefCoordinatesMode mode)
{
    if (mode == REF_COORDINATES_GIVEN) {
        // Checking the button can run on_radBtnGiven_toggled, which may fill empty fields from
        // lastMean; the given position is therefore shown afterwards.
        ui->radBtnGiven->setChecked(true);
        if (model)
            showPosition(model->givenReceiverRefCoordinates());
    } else if (mode == REF_COORDINATES_MEAN) {
        // No position is written here; the fields get the mean with the next
        // receiverRefCoordinatesChanged.
        ui->radBtnMean->setChecked(true);
    }
}

void DisplaySettingsWidget::receiverRefCoordinatesChanged(GeoCoordinate receiverRef)
{
    // While the mean is not selected an incoming position is dropped, so that it does not
    // overwrite what the user is typing.
    if (!ui->radBtnMean->isChecked())
        return;
    lastMean = receiverRef;
    showPosition(receiverRef);
}

void DisplaySettingsWidget::receiverRefCoordForTrackChanged(GeoCoordinate receiverRef)
{
    receiverRefCoordinatesChanged(receiverRef);
}

// Qt connects this slot to radBtnGiven through its name, so the two must be renamed together.
void DisplaySettingsWidget::on_radBtnGiven_toggled(bool checked)
{
    ui->widgetReceiverRefCoordinates->setEnabled(checked);
    RealSpinBox* const fields[] = {ui->spBoxReceiverRefLatitude, ui->spBoxReceiverRefLongitude,
                                   ui->spBoxReceiverRefAltitude};
    if (!checked) {
        for (RealSpinBox* field : fields)
            field->clear();
        return;
    }
    // An emptied spin box keeps its old value out of sight: "Fixed" shows
    // what Save would store.
    bool anyEmpty = false;
    for (RealSpinBox* field : fields)
        anyEmpty = anyEmpty || field->cleanText().trimmed().isEmpty();
    if (!anyEmpty)
        return;
    // The last mean comes first, so a user who switches from the mean starts from the position
    // last shown. All three fields are rewritten even if one alone was empty.
    if (lastMean.isValid())
        showPosition(lastMean);
    else if (model)
        showPosition(model->givenReceiverRefCoordinates());
}

void DisplaySettingsWidget::refuse(const QString& name, double min, double max)
{
    // Ten digits keep larger limits readable: 1000000 is printed in full, where the default of six
    // digits would give 1e+06.
    postMessageBox(this, QMessageBox::Warning, windowTitle(),
                   tr("\"%1\": enter a number from %2 to %3. Nothing was saved.")
                       .arg(name)
                       .arg(min, 0, 'g', 10)
                       .arg(max, 0, 'g', 10));
}

// An untouched field returns the stored value and not its rounded display, so saving without an
// edit does not shift the position. The unit therefore varies: radians for an untouched angle,
// degrees for a typed one. An empty result means that the message has already been posted, and the
// caller just returns.
std::optional<double> DisplaySettingsWidget::fieldValue(RealSpinBox* field, double shownValue,
                                                        const QString& name)
{
    const QString text = field->text();
    if (shown.isValid() && !text.isEmpty()) {
        if ((field == ui->spBoxReceiverRefLatitude && text == shownLatitudeText)
            || (field == ui->spBoxReceiverRefLongitude && text == shownLongitudeText)
            || (field == ui->spBoxReceiverRefAltitude && text == shownAltitudeText))
            return shownValue;
    }
    const std::optional<double> typed = checkedValue(field);
    if (!typed)
        refuse(name, field->minimum(), field->maximum());
    return typed;
}

void DisplaySettingsWidget::on_btnSaveConfiguration_clicked()
{
    if (!model)
        return;
    // All the checks come before the first write to the Model, so a refused field leaves it
    // unchanged.
    const std::optional<qint64> points = checkedValue(ui->spBoxMaxNumber);
    if (!points) {
        refuse(ui->labelMaxPoints->text(), ui->spBoxMaxNumber->minimum(), ui->spBoxMaxNumber->maximum());
        return;
    }
    if (ui->radBtnGiven->isChecked()) {
        // Magnitudes in radians for the shown values, in degrees for typed ones.
        const std::optional<double> latitude =
            fieldValue(ui->spBoxReceiverRefLatitude, std::fabs(shown.latitude), ui->labelReceiverRefLatitude->text());
        if (!latitude)
            return;
        const std::optional<double> longitude = fieldValue(ui->spBoxReceiverRefLongitude, std::fabs(shown.longitude),
                                                           ui->labelReceiverRefLongitude->text());
        if (!longitude)
            return;
        const std::optional<double> altitude =
            fieldValue(ui->spBoxReceiverRefAltitude, shown.altitude, ui->labelReceiverRefAltitude->text());
        if (!altitude)
            return;
        // These tests must match the one in fieldValue, as they tell which unit it returned. A
        // shown 0.5 rad taken for degrees would be saved as about 0.0087 rad.
        const bool latitudeShown = ui->spBoxReceiverRefLatitude->text() == shownLatitudeText && shown.isValid();
        const bool longitudeShown = ui->spBoxReceiverRefLongitude->text() == shownLongitudeText && shown.isValid();
        // Typed values are converted as positive ones, north and east; the sign comes from the
        // buttons below. Adding it here as well would cancel it.
        const double latitudeRadians =
            latitudeShown ? *latitude : degreesToRadians(*latitude, HEMISPHERE_NORTH);
        const double longitudeRadians =
            longitudeShown ? *longitude : degreesToRadians(*longitude, HEMISPHERE_EAST);
        const GeoCoordinate given(ui->radBtnReceiverRefS->isChecked() ? -latitudeRadians : latitudeRadians,
                                  ui->radBtnReceiverRefW->isChecked() ? -longitudeRadians : longitudeRadians,
                                  *altitude);
        // The given position is stored before the mode changes, because
        // receiverRefCoordinatesModeChanged reads it back from the Model and would otherwise show
        // the former one.
        model->setGivenReceiverRefCoordinates(given);
        model->setReceiverRefCoordinates(given);
        model->setReceiverRefCoordinatesMode(REF_COORDINATES_GIVEN);
    } else if (ui->radBtnMean->isChecked()) {
        model->setReceiverRefCoordinatesMode(REF_COORDINATES_MEAN);
    }
    maxNumberPoints = int(*points);
    emit setMaxNumberPoints(maxNumberPoints);
    // The Model takes 0 as 1, which is what the track makes of 0 too: it keeps the newest point.
    model->setMaxNumberPoints(maxNumberPoints);
}
