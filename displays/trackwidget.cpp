/*
 * Turns each fix into an offset from the reference, adds it to the track and to running RMS
 * values, and shows the receiver and reference positions as text. Fixes come from the controller's
 * sentence handler and the reference from the Model; without a Model both are ignored. The track
 * and the statistics are updated at once, while the text fields are redrawn through LatestUpdates
 * from the kept positions. A new reference shifts the drawn points, and a new reference mode or a
 * reset restarts the statistics.
 */
#include "displays/trackwidget.h"

#include "displays/displaysettingswidget.h"
#include "common/latestupdates.h"
#include "common/textwindowsupport.h"
#include "core/controller.h"
#include "core/plausiblevalue.h"
#include "core/sentencehandler.h"
#include "ui_trackwidget.h"

#include <cmath>

// Both field kinds are requested from updates, which the class declares before them and which is
// therefore constructed first.
TrackWidget::TrackWidget(QWidget* parent)
    : QWidget(parent),
      ui(new Ui_TrackWidget),
      updates(new LatestUpdates(this)),
      receiverFields(updates->newKind()),
      referenceFields(updates->newKind())
{
    ui->setupUi(this);
    // The order of the entries matters: showRow() passes the current index, not the item data, as
    // the format number.
    ui->cBoxTypeDergees->addItem(tr("Degrees"), 0);
    ui->cBoxTypeDergees->addItem(tr("Degrees_min"), 1);
    ui->cBoxTypeDergees->addItem(tr("Degrees_min_sec"), 2);
    ui->cBoxTypeDergees->setCurrentIndex(2);
}

TrackWidget::~TrackWidget()
{
    delete ui;
}

void TrackWidget::setModel(Model* in_model)
{
    if (model) {
        disconnect(model, &Model::receiverRefCoordinatesModeChanged, this,
                   &TrackWidget::receiverRefCoordinatesModeChanged);
        disconnect(model, &Model::receiverRefCoordinatesChanged, this, &TrackWidget::receiverRefCoordinatesChanged);
    }
    model = in_model;
    if (!model)
        return;
    connect(model, &Model::receiverRefCoordinatesModeChanged, this, &TrackWidget::receiverRefCoordinatesModeChanged,
            Qt::UniqueConnection);
    connect(model, &Model::receiverRefCoordinatesChanged, this, &TrackWidget::receiverRefCoordinatesChanged,
            Qt::UniqueConnection);
    // The signals tell only of later changes, so the present mode and reference are taken over by
    // calling the slots directly.
    receiverRefCoordinatesModeChanged(model->receiverRefCoordinatesMode());
    // The mean of no fixes is the Model's starting zero, no place: the row
    // stays empty until the first fix.
    receiverRefCoordinatesChanged(model->windowPointCount() > 0 ? model->receiverRefCoordinates()
                                                               : GeoCoordinate(false));
    ui->trackView->setMaxNumberPoints(model->maxNumberPoints());
}

void TrackWidget::setController(Controller* in_controller)
{
    // The signal is overloaded, and this picks the signature used for both the disconnect and the
    // connect.
    const auto signal = qOverload<double, GeoCoordinate, short>(&SentenceHandler::setCoordinate);
    if (controller)
        disconnect(controller->getSentenceHandler(), signal, this, &TrackWidget::receiverCoordinatesChanged);
    controller = in_controller;
    if (controller)
        connect(controller->getSentenceHandler(), signal, this, &TrackWidget::receiverCoordinatesChanged,
                Qt::UniqueConnection);
}

void TrackWidget::receiverCoordinatesChanged(double, GeoCoordinate in_coordinate, short quality)
{
    if (!model)
        return;
    // Asked of the Model for each fix; the reference member holds only what the last signal
    // brought.
    const GeoCoordinate ref = referenceMode == REF_COORDINATES_GIVEN ? model->givenReceiverRefCoordinates()
                                                                     : model->receiverRefCoordinates();
    const Vector3 enu = Plausible::offsetFrom(in_coordinate, ref);
    // A garbled fix would put NaN into the chart and the statistics for good;
    // its row is shown as missing. A fix without a height is drawn: its up
    // offset alone is missing.
    if (Plausible::isCurrentPlace(in_coordinate) && std::isfinite(enu.x) && std::isfinite(enu.y)) {
        ui->trackView->addPoint(enu.x, enu.y, quality);
        shownReceiver = in_coordinate;
        const double offsets[3] = {enu.x, enu.y, enu.z};
        for (int i = 0; i < 3; ++i) {
            if (!std::isfinite(offsets[i]))
                continue;
            // The old mean square, weighted by its sample count, is combined with the new square,
            // so no samples need storing. With an RMS of 3 after one sample, an offset of 4 gives
            // sqrt((9 * 1 + 16) / 2), about 3.54.
            const double k = double(sampleCounts[i]);
            rms[i] = std::sqrt((rms[i] * rms[i] * k + offsets[i] * offsets[i]) / (k + 1.0));
            ++sampleCounts[i];
        }
        // A quality not sent keeps the last title, grey; never "NOSOL".
        const bool qualityCurrent = Plausible::holds(Plausible::Quantity::SolutionQuality, quality);
        if (qualityCurrent)
            ui->trackView->setTitle(qualityToString(quality));
        ui->trackView->setTitleCurrent(qualityCurrent);
    } else {
        shownReceiver = GeoCoordinate(false);
    }
    // The closure reads the members when it runs, so a delayed redraw shows the newest position
    // and statistics.
    updates->post(receiverFields, [this] {
        showRow({ui->editRcvLat, ui->editRcvLon, ui->editRcvAlt}, shownReceiver);
        showStatistics();
    });
}

void TrackWidget::receiverRefCoordinatesModeChanged(ReceiverRefCoordinatesMode mode)
{
    // Being told the same mode again must not wipe the statistics.
    if (mode == referenceMode)
        return;
    referenceMode = mode;
    restartStatistics();
}

void TrackWidget::receiverRefCoordinatesChanged(GeoCoordinate in_receiverRef)
{
    if (!model)
        return;
    // The points are stored as offsets, so they must move when their origin does. One position is
    // measured from both references: 5 m east of the old and 3 m east of the new gives a shift of
    // -2 m. Without a valid old reference there is nothing to compare with.
    if (reference.isValid()) {
        const GeoCoordinate r = model->receiverCoordinates();
        const Vector3 dNew = Plausible::offsetFrom(r, in_receiverRef);
        const Vector3 dOld = Plausible::offsetFrom(r, reference);
        const double dx = dNew.x - dOld.x;
        const double dy = dNew.y - dOld.y;
        if (std::isfinite(dx) && std::isfinite(dy))
            ui->trackView->shiftPoints(dx, dy);
    }
    // Replaced only now, since the shift above needs the old reference.
    reference = in_receiverRef;
    shownReference = in_receiverRef;
    updates->post(referenceFields,
                  [this] { showRow({ui->editRefLat, ui->editRefLon, ui->editRefAlt}, shownReference); });
}

void TrackWidget::restartStatistics()
{
    // Starts from nothing: the first offset c afterwards reads |c|.
    for (int i = 0; i < 3; ++i) {
        sampleCounts[i] = 0;
        rms[i] = 0.0;
    }
    showStatistics();
}

void TrackWidget::showStatistics()
{
    QLineEdit* const fields[3] = {ui->editDeviationX, ui->editDeviationY, ui->editDeviationZ};
    for (int i = 0; i < 3; ++i) {
        fields[i]->setText(tr("%1 m.").arg(rms[i], 0, 'f', 4));
        // Fixes (every one has an east offset), none of them with this offset
        // (no height): the 0 is no measure.
        setColour(fields[i], sampleCounts[0] == 0 || sampleCounts[i] > 0);
    }
}

void TrackWidget::setColour(QLineEdit* field, bool black)
{
    // Setting a style sheet makes Qt restyle the widget, so it is skipped when the colour would
    // not change. A field not yet in the hash is styled the first time.
    const auto known = blackFields.constFind(field);
    if (known != blackFields.constEnd() && *known == black)
        return;
    blackFields.insert(field, black);
    field->setStyleSheet(black ? QStringLiteral("color: black") : QStringLiteral("color: gray"));
}

// A missing place or height leaves the last text in its field and only turns it gray. The height
// counts as current only together with the place.
void TrackWidget::showRow(QLineEdit* const (&fields)[3], const GeoCoordinate& position)
{
    const bool place = Plausible::isCurrentPlace(position);
    const bool height = place && Plausible::isCurrentAltitude(position);
    const int format = ui->cBoxTypeDergees->currentIndex();
    if (place) {
        TextWindows::showFromStart(fields[0], position.formatLatitude(format));
        TextWindows::showFromStart(fields[1], position.formatLongitude(format));
    }
    if (height)
        TextWindows::showFromStart(fields[2], position.formatAltitude());
    setColour(fields[0], place);
    setColour(fields[1], place);
    setColour(fields[2], height);
}

void TrackWidget::on_btnReset_clicked()
{
    if (!model)
        return;
    // Goes before the discard, so that a redraw queued during the Model's reset is dropped as
    // well.
    model->resetReceiverRefCoordinates();
    updates->discard(); // nothing from before the reset is shown after it
    restartStatistics();
    ui->trackView->clear();
    if (referenceMode == REF_COORDINATES_MEAN) {
        // The restarted mean holds no fix: no reference, in any format, until the next.
        reference = shownReference = GeoCoordinate(false);
        // Emptied directly, because showRow() would only gray the old text for an invalid
        // position.
        ui->editRefLat->clear();
        ui->editRefLon->clear();
        ui->editRefAlt->clear();
    }
}

void TrackWidget::clearWindow()
{
    // Returns early without a Model; the receiver's row is emptied below all the same.
    on_btnReset_clicked();
    // "Clear windows" empties every window: the last fix is no longer shown.
    shownReceiver = GeoCoordinate(false);
    ui->editRcvLat->clear();
    ui->editRcvLon->clear();
    ui->editRcvAlt->clear();
}

void TrackWidget::on_btnProperties_clicked()
{
    // The dialog is a child of this widget and show() does not wait for it, so a new point limit
    // arrives later through the signal.
    auto* dialog = new DisplaySettingsWidget(this, Qt::Dialog | Qt::WindowCloseButtonHint);
    dialog->setModel(model);
    dialog->setController(controller);
    connect(dialog, &DisplaySettingsWidget::setMaxNumberPoints, this, &TrackWidget::setMaxNumberPoints);
    dialog->show();
}

void TrackWidget::on_cBoxTypeDergees_currentIndexChanged(int)
{
    // Redrawn from the kept positions, so a new format shows without waiting for the next fix.
    showRow({ui->editRcvLat, ui->editRcvLon, ui->editRcvAlt}, shownReceiver);
    showRow({ui->editRefLat, ui->editRefLon, ui->editRefAlt}, shownReference);
}

void TrackWidget::setMaxNumberPoints(int in_points)
{
    ui->trackView->setMaxNumberPoints(in_points);
}
