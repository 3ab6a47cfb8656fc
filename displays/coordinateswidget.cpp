/*
 * Writes navigation values into text fields, black when a value is current, grey with the former
 * text when it is not. setController ties the SentenceHandler's signals to the setters through
 * updates. The setters pass their values to showStatus, showTriple or showNumber, or directly to
 * showText and greyOut, and all of these end in setColour, where the style sheets are set.
 * blackFields carries each field's colour from one call to the next, so it must stay in step with
 * the style sheets.
 */
#include "displays/coordinateswidget.h"

#include "common/textwindowsupport.h"
#include "core/controller.h"
#include "common/latestupdates.h"
#include "core/sentencehandler.h"
#include "ui_coordinateswidget.h"

#include <QLineEdit>


namespace {

using Plausible::Quantity;

} // namespace

CoordinatesWidget::CoordinatesWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui_CoordinatesWidget), updates(new LatestUpdates(this))
{
    ui->setupUi(this);
}

CoordinatesWidget::~CoordinatesWidget()
{
    // This frees the form object with its pointers; the fields themselves are children of this
    // widget and Qt deletes them with it.
    delete ui;
}

void CoordinatesWidget::setModel(Model*) {}

void CoordinatesWidget::setController(Controller* in_controller)
{
    // The old connections go first, even when the new controller is null. Otherwise a second call
    // would feed each setter twice, and a widget without a controller would still follow the
    // former handler.
    TextWindows::disconnectAll(connections);
    controller = in_controller;
    if (!controller)
        return;
    SentenceHandler* handler = controller->getSentenceHandler();
    // The fields show the newest values; each record redrawing them is wasted.
    const auto latest = [this, handler](auto signal, auto slot) {
        // The list is what disconnectAll gets on the next call, so a signal connected without this
        // helper would not be undone when the controller changes.
        connections << updates->connectLatest(handler, signal, this, slot);
    };
    using S = SentenceHandler;
    using W = CoordinatesWidget;
    latest(&S::setCoordReceiver, &W::setCoordReceiver);
    latest(&S::setCoordBS, &W::setCoordBS);
    latest(&S::setSpeedECEF, &W::setSpeedECEF);
    latest(&S::setSpeedENU, &W::setSpeedENU);
    latest(&S::setTotalSA, &W::setTotalSA);
    latest(&S::setARF, &W::setARF);
    latest(&S::setAge, &W::setAge);
    latest(&S::setClmb, &W::setClmb);
    latest(&S::setStdCoordECEF, &W::setStdCoordECEF);
    latest(&S::setStdSpeedECEF, &W::setStdSpeedECEF);
    latest(&S::setStdCoordENU, &W::setStdCoordENU);
    latest(&S::setReceiverCoordLLA, &W::setReceiverCoordLLA);
}

void CoordinatesWidget::clearWindow()
{
    // Updates still held back are dropped before the fields are emptied, so that an old value does
    // not reappear in a cleared window.
    updates->discard();
    // The search covers the whole child tree, so a line edit added to the form is cleared without
    // a change here.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->clear();
}

void CoordinatesWidget::setColour(QLineEdit* field, bool black)
{
    // A field without an entry has no known colour yet, so its first call sets the style sheet
    // whichever colour is asked for. A style sheet changed elsewhere would make the early return
    // skip a needed change.
    const auto known = blackFields.constFind(field);
    if (known != blackFields.constEnd() && *known == black)
        return;
    blackFields.insert(field, black);
    field->setStyleSheet(black ? QStringLiteral("color: black") : QStringLiteral("color: gray"));
}

void CoordinatesWidget::showText(QLineEdit* field, const QString& text)
{
    TextWindows::showFromStart(field, text);
    setColour(field, true);
}

void CoordinatesWidget::greyOut(QLineEdit* field)
{
    setColour(field, false);
}

// An invalid status greys the field before its number is looked at. Position statuses get their
// text from posStsToString; velocity statuses have texts for 0 and 1 alone, and another number is
// shown as it is, so 7 prints as "7".
void CoordinatesWidget::showStatus(QLineEdit* field, Kind kind, const NavDataValue<int>& sts)
{
    if (!sts.valid) {
        greyOut(field);
        return;
    }
    if (kind == Kind::Position) {
        showText(field, posStsToString(sts.value));
        return;
    }
    switch (sts.value) {
    case 0:
        showText(field, tr("NV"));
        break;
    case 1:
        showText(field, tr("V"));
        break;
    default:
        showText(field, QString::number(sts.value));
        break;
    }
}

// The value is widened to double and printed with a fixed number of decimals: 3.14159 with 2
// decimals gives "3.14". The quantity goes into the check with the value, so the caller must name
// the one that fits the field.
template<typename T>
void CoordinatesWidget::showNumber(QLineEdit* field, const NavDataValue<T>& value, int decimals,
                                   Quantity quantity)
{
    if (Plausible::isCurrent(value, quantity))
        showText(field, tr("%1").arg(double(value.value), 0, 'f', decimals));
    else
        greyOut(field);
}

// A triple is one value: one impossible component makes all three missing.
void CoordinatesWidget::showTriple(QLineEdit* const (&fields)[3], const Coordinates& value, int decimals,
                                   Quantity quantity)
{
    const double components[3] = {value.x, value.y, value.z};
    // The check is made once for the whole triple, before the loop, so the three fields cannot end
    // up in different colours.
    const bool current = Plausible::isCurrent(value, quantity);
    for (int i = 0; i < 3; ++i) {
        if (current)
            showText(fields[i], tr("%1").arg(components[i], 0, 'f', decimals));
        else
            greyOut(fields[i]);
    }
}

// Status and position are judged apart: a valid status can stand in black beside three grey
// coordinates, and the reverse. The other setters with a status work the same way.
void CoordinatesWidget::setCoordReceiver(Coordinates coordReceiver, NavDataValue<int> sts)
{
    showStatus(ui->editReceiverStsPOS, Kind::Position, sts);
    showTriple({ui->editReceiverCoord_ECEF_x, ui->editReceiverCoord_ECEF_y, ui->editReceiverCoord_ECEF_z},
               coordReceiver, 4, Quantity::EcefPosition);
}

void CoordinatesWidget::setStdCoordECEF(Coordinates stdCoordECEF, NavDataValue<int> sts)
{
    showStatus(ui->editReceiverStsPOS_std, Kind::Position, sts);
    showTriple({ui->editReceiverCoord_ECEF_std_x, ui->editReceiverCoord_ECEF_std_y,
                ui->editReceiverCoord_ECEF_std_z},
               stdCoordECEF, 4, Quantity::PositionDeviation);
}

void CoordinatesWidget::setReceiverCoordLLA(GeoCoordinate coordinate, NavDataValue<int> sts)
{
    showStatus(ui->lineEditReceiverCoordLLA_posSts, Kind::Position, sts);
    QLineEdit* const fields[3] = {ui->lineEditReceiverCoordLLA_lat, ui->lineEditReceiverCoordLLA_lon,
                                  ui->lineEditReceiverCoordLLA_alt};
    // One check decides for latitude, longitude and altitude together, so a coordinate that fails
    // it greys all three.
    if (!Plausible::isCurrent(coordinate)) {
        for (QLineEdit* field : fields)
            greyOut(field);
        return;
    }
    showText(fields[0], coordinate.latitudeToString());
    showText(fields[1], coordinate.longitudeToString());
    showText(fields[2], coordinate.altitudeToString());
}

void CoordinatesWidget::setStdCoordENU(Coordinates stdCoordENU, NavDataValue<int> sts)
{
    showStatus(ui->lineEditReceiverCoordLLA_posSts_std, Kind::Position, sts);
    showTriple({ui->lineEditReceiverCoordLLA_lat_std, ui->lineEditReceiverCoordLLA_lon_std,
                ui->lineEditReceiverCoordLLA_alt_std},
               stdCoordENU, 4, Quantity::PositionDeviation);
}

void CoordinatesWidget::setCoordBS(Coordinates coordBS, NavDataValue<int> sts)
{
    showStatus(ui->editBsStsPOS, Kind::Position, sts);
    showTriple({ui->editCoordBS_ECEF_x, ui->editCoordBS_ECEF_y, ui->editCoordBS_ECEF_z}, coordBS, 4,
               Quantity::EcefPosition);
}

void CoordinatesWidget::setSpeedECEF(Coordinates speedECEF, NavDataValue<int> sts)
{
    showStatus(ui->editReceiverSpeedECEF_stsVEL, Kind::Velocity, sts);
    showTriple({ui->editReceiverSpeed_ECEF_vx, ui->editReceiverSpeed_ECEF_vy, ui->editReceiverSpeed_ECEF_vz},
               speedECEF, 2, Quantity::Velocity);
}

void CoordinatesWidget::setStdSpeedECEF(Coordinates stdSpeed, NavDataValue<int> sts)
{
    showStatus(ui->editReceiverSpeedECEF_stsVEL_std, Kind::Velocity, sts);
    showTriple({ui->editReceiverSpeed_ECEF_vx_std, ui->editReceiverSpeed_ECEF_vy_std,
                ui->editReceiverSpeed_ECEF_vz_std},
               stdSpeed, 2, Quantity::VelocityDeviation);
}

void CoordinatesWidget::setSpeedENU(Coordinates speedENU, NavDataValue<double> ven, NavDataValue<double> cog,
                                    NavDataValue<int> sts)
{
    // The form shows this status in two places, and both must be written from the same argument to
    // agree.
    showStatus(ui->editReceiverSpeed_ENU_velSts, Kind::Velocity, sts);
    showStatus(ui->editReceiverSpeed_ENU_velSts_2, Kind::Velocity, sts);
    showTriple({ui->editReceiverSpeed_ENU_ve, ui->editReceiverSpeed_ENU_vn, ui->editReceiverSpeed_ENU_vu},
               speedENU, 2, Quantity::Velocity);
    // These two are checked each by itself, so the course can turn grey while the velocity
    // components stay black.
    showNumber(ui->editReceiverSpeed_ENU_ven, ven, 2, Quantity::Velocity);
    showNumber(ui->editReceiverSpeed_ENU_cog, cog, 3, Quantity::Course);
}

// This field has its own signal; setSpeedENU leaves it alone, so it can be newer or older than the
// velocities.
void CoordinatesWidget::setClmb(NavDataValue<double> clmb)
{
    showNumber(ui->editReceiverSpeed_ENU_clmb, clmb, 2, Quantity::Velocity);
}

void CoordinatesWidget::setTotalSA(NavDataValue<int> num)
{
    // A whole number is checked by its valid flag alone, without a plausibility test; setAge does
    // the same.
    if (num.valid)
        showText(ui->editTotalSA, QString::number(num.value));
    else
        greyOut(ui->editTotalSA);
}

void CoordinatesWidget::setARF(NavDataValue<float> arf)
{
    showNumber(ui->editARF, arf, 2, Quantity::AmbiguityRatio);
}

void CoordinatesWidget::setAge(NavDataValue<int> age)
{
    if (age.valid)
        showText(ui->editAgeBS, tr("%1").arg(age.value));
    else
        greyOut(ui->editAgeBS);
}
