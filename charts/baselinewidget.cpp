/*
 * Shows distance and direction from a base station to the receiver. Positions arrive from the
 * SentenceHandler, are checked for plausibility and stored, and each change ends in
 * updateBaseLine, which recomputes the field, the caption and the arrow together. That needs a
 * valid base station and a current receiver position; without both, the last values stay on show,
 * faded. The model's reference position is stored too but takes no part in the calculation.
 */
#include "charts/baselinewidget.h"

#include "core/controller.h"
#include "common/latestupdates.h"
#include "core/model.h"
#include "core/plausiblevalue.h"
#include "core/sentencehandler.h"
#include "core/wgs84.h"
#include "ui_baselinewidget.h"

#include <QGraphicsScene>

#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.141592653589793;

} // namespace

BaseLineWidget::BaseLineWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::BaseLineWidget), updates(new LatestUpdates(this))
{
    ui->setupUi(this);
    azimuthCaption.setCaption(tr("Azimuth:") + QLatin1Char(' '));
    auto* scene = new QGraphicsScene(this);
    scene->addItem(&azimuthCaption);
    scene->addItem(&compassCard);
    scene->addItem(&arrow);
    ui->graphicsBaseLine->setScene(scene);
    // Goes through updateBaseLine, so the window starts out faded, before any record has come.
    setBaseStation(GeoCoordinate(false));
}

BaseLineWidget::~BaseLineWidget()
{
    // The arrow, caption and card share one scene and are members of this object, so they must
    // leave the scene before it can delete them.
    releaseSceneItems(arrow.scene());
    delete ui;
}

void BaseLineWidget::setModel(Model* in_model)
{
    disconnect(modelConnection);
    model = in_model;
    if (!model)
        return;
    // The mean moves with every record; the window follows it at its own pace.
    modelConnection = updates->connectLatest(model.data(), &Model::receiverRefCoordinatesChanged, this,
                                             &BaseLineWidget::receiverRefCoordinatesChanged);
    // The connection reports later changes only, so the value the model holds now is fetched once
    // by hand.
    receiverRefCoordinatesChanged(model->receiverRefCoordinates());
}

void BaseLineWidget::setController(Controller* in_controller)
{
    for (const QMetaObject::Connection& c : qAsConst(connections))
        disconnect(c);
    connections.clear();
    controller = in_controller;
    if (!controller)
        return;
    SentenceHandler* handler = controller->getSentenceHandler();
    // The line follows the newest positions; redrawing it for every record is wasted.
    connections = {
        updates->connectLatest(handler, qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate), this,
                               &BaseLineWidget::receiverCoordinatesChanged),
        updates->connectLatest(handler, &SentenceHandler::setCoordBS, this, &BaseLineWidget::setCoordBS),
    };
}

void BaseLineWidget::receiverRefCoordinatesChanged(GeoCoordinate in_receiverRef)
{
    reference = in_receiverRef;
    updateBaseLine();
}

void BaseLineWidget::receiverCoordinatesChanged(GeoCoordinate in_coordinate)
{
    // A record without a fix brings an invalid zero position: no base line can
    // be measured to it.
    receiverCurrent = Plausible::isCurrent(in_coordinate);
    receiver = receiverCurrent ? in_coordinate : GeoCoordinate(false);
    updateBaseLine();
}

void BaseLineWidget::setBaseStation(GeoCoordinate in_baseStation)
{
    baseStation = in_baseStation;
    updateBaseLine();
}

void BaseLineWidget::setCoordBS(Coordinates coordBS, NavDataValue<int>)
{
    // Vectors shorter than this, the zero vector among them, are refused before the conversion to
    // latitude, longitude and height.
    constexpr double kMinRadius = 1e6; // metres from the Earth's centre
    if (Plausible::isCurrent(coordBS, Plausible::Quantity::EcefPosition)
        && std::hypot(coordBS.x, coordBS.y, coordBS.z) >= kMinRadius) {
        Vector3 lla;
        Vector3 ecef;
        vec3Set(ecef, coordBS.x, coordBS.y, coordBS.z);
        ecefToLla(lla, ecef);
        const GeoCoordinate position(lla.x, lla.y, lla.z);
        // The converted position is checked again, since plausible ECEF components do not by
        // themselves make a plausible geographic position.
        if (Plausible::isCurrent(position)) {
            setBaseStation(position);
            return;
        }
    }
    // A base station that fails a check also drops the receiver position: the arrow becomes
    // current again only after both have arrived anew.
    clearWindow();
    setBaseStation(GeoCoordinate(false));
}

void BaseLineWidget::clearWindow()
{
    updates->discard();
    baseStation = GeoCoordinate(false);
    receiverCurrent = false;
    // Runs once the base station is invalid and receiverCurrent is false, so updateBaseLine takes
    // its early return and fades the old values without measuring.
    updateBaseLine();
    reference = GeoCoordinate(false);
    receiver = GeoCoordinate(false);
}

template<class T>
void BaseLineWidget::setItemActive(T* item, bool active)
{
    item->setOpacity(active ? 1.0 : 0.5);
}

void BaseLineWidget::updateBaseLine()
{
    current = baseStation.isValid() && receiverCurrent;
    // Setting a sheet restyles the field even when it is the same one.
    const QString sheet = current ? QStringLiteral("color: black") : QStringLiteral("color: gray");
    if (ui->editDistance->styleSheet() != sheet)
        ui->editDistance->setStyleSheet(sheet);
    // The distance, caption text and arrow angle are left as they were; only their look says they
    // are out of date.
    if (!current) {
        setItemActive(&arrow, false);
        setItemActive(&azimuthCaption, false);
        return;
    }
    // Measured in the base station's own east-north-up frame: the reference
    // position (reset, averaged or far away) cannot bend the base line.
    const Vector3 r = receiver.enuFrom(baseStation);
    // Stands for the base station, which is the origin of its own frame.
    const Vector3 b;
    const double distance = horizontalDistance(r, b);
    const double azimuth = bearing(r, b);
    const QString distanceText = QString::number(distance, 'f', 6);
    // Setting a line edit's text drops the user's selection, so an unchanged distance is not
    // written again.
    if (ui->editDistance->text() != distanceText)
        ui->editDistance->setText(distanceText);
    // Six significant digits, not six decimals: 123.456789 is shown as 123.457.
    azimuthCaption.setValue(QString::number(azimuth, 'g', 6));
    arrow.setRotation(azimuth);
    setItemActive(&arrow, true);
    setItemActive(&azimuthCaption, true);
}

double BaseLineWidget::horizontalDistance(const Vector3& r, const Vector3& b)
{
    const double de = r.x - b.x;
    const double dn = r.y - b.y;
    return std::sqrt(de * de + dn * dn);
}

// Picks the quadrant first, then adds the angle within it to the quadrant's starting azimuth. num
// is the offset that grows clockwise from that start and den the one along it. East 1, north -1
// gives 90 + 45 = 135; east -3, north 4 gives 270 + 53.13 = 323.13. In each branch den is nonzero.
double BaseLineWidget::bearing(const Vector3& r, const Vector3& b)
{
    const double dE = r.x - b.x;
    const double dN = r.y - b.y;
    double base = 0.0;
    double num = 0.0;
    double den = 0.0;
    if (r.x >= b.x && r.y > b.y) {
        base = 0;
        num = dE;
        den = dN;
    } else if (r.x > b.x && r.y <= b.y) {
        base = 90;
        num = dN;
        den = dE;
    } else if (r.x <= b.x && r.y < b.y) {
        base = 180;
        num = dE;
        den = dN;
    } else if (r.x < b.x && r.y >= b.y) {
        base = 270;
        num = dN;
        den = dE;
    } else {
        // Reached when both points coincide, or when an offset is not a number and the comparisons
        // fail.
        return 0.0;
    }
    // Exactly on an axis the quadrant's start is already the answer: due east falls in the second
    // branch and gives 90.
    if (dE == 0.0 || dN == 0.0)
        return base;
    return base + std::atan(std::fabs(num) / std::fabs(den)) * kDegreesPerRadian;
}
