#include "displays/plotwidget.h"

#include "core/controller.h"
#include "core/plausiblevalue.h"
#include "core/sentencehandler.h"
#include "ui_plotwidget.h"

#include <cmath>

namespace {

// A leap second fits; anything else outside the day is a garbled time that
// would make the chart scroll for ever.
constexpr double kDayEnd = 86401.0;

bool finite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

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
    const double t = secondsOfDay(time);
    if (!(t >= 0.0 && t < kDayEnd) || !Plausible::isCurrent(coordinate))
        return;
    const GeoCoordinate ref = referenceMode == REF_COORDINATES_GIVEN ? model->givenReceiverRefCoordinates()
                                                                     : model->receiverRefCoordinates();
    const Vector3 enu = coordinate.enuFrom(ref);
    // A NaN or infinite offset would stay in the chart for good.
    if (!finite(enu))
        return;
    ui->plotEWWidget->addPoint(t, enu.x, quality);
    ui->plotNSWidget->addPoint(t, enu.y, quality);
    ui->plotUDWidget->addPoint(t, enu.z, quality);
    ui->labelQuality->setText(qualityToString(quality));
}

void PlotWidget::receiverRefCoordinatesModeChanged(ReceiverRefCoordinatesMode mode)
{
    referenceMode = mode;
}

void PlotWidget::receiverRefCoordinatesChanged(GeoCoordinate receiverRef)
{
    if (!model)
        return;
    if (reference.isValid()) {
        const GeoCoordinate r = model->receiverCoordinates();
        const Vector3 dNew = r.enuFrom(receiverRef);
        const Vector3 dOld = r.enuFrom(reference);
        const Vector3 d{dNew.x - dOld.x, dNew.y - dOld.y, dNew.z - dOld.z};
        if (finite(d)) {
            ui->plotEWWidget->shiftPoints(d.x);
            ui->plotNSWidget->shiftPoints(d.y);
            ui->plotUDWidget->shiftPoints(d.z);
        }
    }
    reference = receiverRef;
}

void PlotWidget::on_sliderScale_valueChanged(int value)
{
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
    reference = GeoCoordinate(false);
}
