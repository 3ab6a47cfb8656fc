/*
 * Plots each plausible fix as east, north and up offsets in metres against the second of the day.
 * The SentenceHandler delivers the fixes, while the Model supplies the reference they are measured
 * from, either the given one or its own. When the Model reports a new reference, the points
 * already plotted are shifted to match it instead of being computed again. A reset of the
 * reference empties the plots.
 */
#include "displays/plotwidget.h"

#include "common/textwindowsupport.h"
#include "core/controller.h"
#include "core/plausiblevalue.h"
#include "core/sentencehandler.h"
#include "ui_plotwidget.h"

#include <cmath>


PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent), ui(new Ui_PlotWidget)
{
    ui->setupUi(this);
    ui->plotEWWidget->setTitle(tr("E-W (m)"));
    ui->plotNSWidget->setTitle(tr("N-S (m)"));
    ui->plotUDWidget->setTitle(tr("U-D (m)"));
}

PlotWidget::~PlotWidget()
{
    delete ui;
}

// Takes the digit pairs apart from the right. For 123456.5, s is 56.5, m is (3456.5 - 56.5) / 100
// = 34 and h is (123456.5 - 3400 - 56.5) / 10000 = 12, which gives 45296.5 seconds.
double PlotWidget::secondsOfDay(double t)
{
    const double s = std::fmod(t, 100.0);
    const double m = (std::fmod(t, 10000.0) - s) / 100.0;
    const double h = (t - 100.0 * m - s) / 10000.0;
    return 3600.0 * h + 60.0 * m + s;
}

void PlotWidget::setModel(Model* in_model)
{
    if (model)
        disconnect(model, nullptr, this, nullptr);
    model = in_model;
    if (!model)
        return;
    connect(model, &Model::receiverRefCoordinatesChanged, this, &PlotWidget::receiverRefCoordinatesChanged);
    connect(model, &Model::receiverRefCoordinatesModeChanged, this,
            &PlotWidget::receiverRefCoordinatesModeChanged);
    connect(model, &Model::resetReceiverRefCoordinatesSignal, this, &PlotWidget::resetReceiverRefCoordinatesSlot);
    // The signal tells only of later changes, so the mode already set in the Model has to be read
    // here.
    referenceMode = model->receiverRefCoordinatesMode();
}

void PlotWidget::setController(Controller* in_controller)
{
    const auto signal = qOverload<double, GeoCoordinate, short>(&SentenceHandler::setCoordinate);
    if (controller)
        disconnect(controller->getSentenceHandler(), signal, this, &PlotWidget::receiverCoordinatesChanged);
    controller = in_controller;
    if (controller)
        connect(controller->getSentenceHandler(), signal, this, &PlotWidget::receiverCoordinatesChanged,
                Qt::UniqueConnection);
}

void PlotWidget::receiverCoordinatesChanged(double time, GeoCoordinate coordinate, short quality)
{
    if (!model)
        return;
    // A time no clock shows (a garbled one would make the chart scroll for
    // ever) or a place off the Earth is plotted nowhere.
    if (!Plausible::isCurrent(Time(time, Time::HHMMSS)) || !Plausible::isCurrentPlace(coordinate))
        return;
    const double t = secondsOfDay(time);
    // Asked from the Model for every fix; the member reference serves only the shifting of old
    // points.
    const GeoCoordinate ref = referenceMode == REF_COORDINATES_GIVEN ? model->givenReceiverRefCoordinates()
                                                                     : model->receiverRefCoordinates();
    const Vector3 enu = Plausible::offsetFrom(coordinate, ref);
    // A NaN or infinite offset would stay in the chart for good; without a
    // height only the up offset is missing.
    if (!std::isfinite(enu.x) || !std::isfinite(enu.y))
        return;
    ui->plotEWWidget->addPoint(t, enu.x, quality);
    ui->plotNSWidget->addPoint(t, enu.y, quality);
    if (std::isfinite(enu.z))
        ui->plotUDWidget->addPoint(t, enu.z, quality);
    // A quality not sent keeps the last text, grey; never "NOSOL".
    const bool qualityCurrent = Plausible::holds(Plausible::Quantity::SolutionQuality, quality);
    if (qualityCurrent)
        ui->labelQuality->setText(qualityToString(quality));
    TextWindows::setStyleSheetIfChanged(ui->labelQuality,
                                        qualityCurrent ? QString() : QStringLiteral("color: gray"));
}

void PlotWidget::receiverRefCoordinatesModeChanged(ReceiverRefCoordinatesMode mode)
{
    referenceMode = mode;
}

void PlotWidget::receiverRefCoordinatesChanged(GeoCoordinate receiverRef)
{
    if (!model)
        return;
    // Without an earlier reference there is nothing to shift from. Otherwise the shift is the
    // receiver's offset from the new reference minus that from the old one: a receiver 5 m east of
    // the old and 3 m east of the new gives d.x = -2. The same shift goes to all points of a plot.
    if (reference.isValid()) {
        const GeoCoordinate r = model->receiverCoordinates();
        const Vector3 dNew = Plausible::offsetFrom(r, receiverRef);
        const Vector3 dOld = Plausible::offsetFrom(r, reference);
        const Vector3 d{dNew.x - dOld.x, dNew.y - dOld.y, dNew.z - dOld.z};
        if (std::isfinite(d.x) && std::isfinite(d.y)) {
            ui->plotEWWidget->shiftPoints(d.x);
            ui->plotNSWidget->shiftPoints(d.y);
        }
        if (std::isfinite(d.z))
            ui->plotUDWidget->shiftPoints(d.z);
    }
    reference = receiverRef;
}

void PlotWidget::on_sliderScale_valueChanged(int value)
{
    // Exponential, so equal slider steps change the scale by equal factors: 800 gives 1, and about
    // 158 steps more double it.
    const double hScale = std::pow(1.004393, value - 800);
    ui->plotEWWidget->setHScale(hScale);
    ui->plotNSWidget->setHScale(hScale);
    ui->plotUDWidget->setHScale(hScale);
}

void PlotWidget::resetReceiverRefCoordinatesSlot()
{
    clearWindow();
}

void PlotWidget::clearWindow()
{
    ui->plotEWWidget->clear();
    ui->plotNSWidget->clear();
    ui->plotUDWidget->clear();
    ui->labelQuality->clear();
    TextWindows::setStyleSheetIfChanged(ui->labelQuality, QString());
    // The plots are empty now, so the next reference must start afresh and not shift points
    // against the old one.
    reference = GeoCoordinate(false);
}
