/*
 * Shows three attitude angles as turning figures, two antenna positions, the distance between them
 * and a solution status. Records from the SentenceHandler reach the slots through LatestUpdates;
 * roll, pitch and yaw then meet in angleChanged, which checks the angle, writes the caption and
 * starts a turn. One timer and one clock drive the turns of the three figures, whose progress
 * lives in the figures array. Each antenna slot stores its position and then has the base line
 * length worked out again from both. Values that fail their check are shown faded or grey.
 */
#include "charts/axeswidget.h"

#include "core/controller.h"
#include "common/latestupdates.h"
#include "core/model.h"
#include "core/plausiblevalue.h"
#include "core/sentencehandler.h"
#include "ui_axeswidget.h"

#include <QGraphicsScene>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

AxesWidget::AxesWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::AxesWidget), updates(new LatestUpdates(this))
{
    ui->setupUi(this);
    courseCaption.setCaption(tr("Course:") + QLatin1Char(' '));
    rollCaption.setCaption(tr("Roll:") + QLatin1Char(' '));
    pitchCaption.setCaption(tr("Pitch:") + QLatin1Char(' '));

    // Each view gets a scene of its own. With equal Z values, items added later are painted on
    // top, so the order dial, figure, caption keeps the caption readable.
    const struct
    {
        QGraphicsView* view;
        QGraphicsItem* dial;
        QGraphicsItem* figure;
        QGraphicsItem* caption;
    } scenes[] = {{ui->graphicsCourse, &compassCard, &courseArrow, &courseCaption},
                  {ui->graphicsRoll, &rollDial, &rollFigure, &rollCaption},
                  {ui->graphicsPitch, &pitchDial, &pitchFigure, &pitchCaption}};
    for (const auto& s : scenes) {
        auto* scene = new QGraphicsScene(this);
        scene->addItem(s.dial);
        scene->addItem(s.figure);
        scene->addItem(s.caption);
        s.view->setScene(scene);
    }

    // Every entry has to be filled here: the destructor, stepTurns and clearWindow use item or
    // caption without a null check.
    figures[COURSE].item = &courseArrow;
    figures[COURSE].caption = &courseCaption;
    figures[ROLL].item = &rollFigure;
    figures[ROLL].caption = &rollCaption;
    figures[PITCH].item = &pitchFigure;
    figures[PITCH].caption = &pitchCaption;
    // elapsed() means nothing on a clock that was not started, so the first angle's duration is
    // counted from construction.
    for (FigureState& f : figures)
        f.sampleClock.start();

    // Turns step at the frame pace, all three in the same frames, which the
    // window paints together; the animation framework would ask for a frame
    // every 16 ms. Stopped while nothing turns.
    turnTimer.setTimerType(Qt::PreciseTimer);
    turnTimer.setInterval(kFrameMs);
    connect(&turnTimer, &QTimer::timeout, this, &AxesWidget::stepTurns);
    // Never restarted: the startMs of running turns are readings of this clock.
    turnClock.start();
}

AxesWidget::~AxesWidget()
{
    // The items are members of this object, while a scene deletes the items it still holds when it
    // goes. They are therefore released from their scenes first; the scenes themselves are
    // children of the widget and go later, with QWidget's destructor.
    turnTimer.stop();
    for (FigureState& f : figures)
        releaseSceneItems(f.item->scene());
    delete ui;
}

void AxesWidget::setModel(Model* in_model)
{
    model = in_model;
}

// Drops the connections to the former handler before making new ones, so a second call does not
// deliver records twice. A null controller leaves the widget disconnected with its last values on
// show.
void AxesWidget::setController(Controller* in_controller)
{
    for (const QMetaObject::Connection& c : qAsConst(connections))
        disconnect(c);
    connections.clear();
    controller = in_controller;
    if (!controller)
        return;
    SentenceHandler* handler = controller->getSentenceHandler();
    // The figures turn to the newest angles; turning them for every record is wasted.
    using S = SentenceHandler;
    connections = {
        updates->connectLatest(handler, &S::setRoll, this, &AxesWidget::rollChanged),
        updates->connectLatest(handler, &S::setPitch, this, &AxesWidget::pitchChanged),
        updates->connectLatest(handler, &S::setYaw, this, &AxesWidget::yawChanged),
        updates->connectLatest(handler, &S::setCoordSA, this, &AxesWidget::coordSAChanged),
        updates->connectLatest(handler, &S::setCoordMA, this, &AxesWidget::coordMAChanged),
        updates->connectLatest(handler, &S::posStsChangedInAxes, this, &AxesWidget::posStsChangedInAxes),
    };
}

bool AxesWidget::isAnimating(Figure f) const
{
    return figures[f].turning;
}

bool AxesWidget::usableAngle(double angle)
{
    // Garbage from the wire (1e300 and the like) would overflow the hundredths
    // compared and spin the figures.
    return Plausible::holds(Plausible::Quantity::AttitudeAngle, angle);
}

bool AxesWidget::isAngleChanged(double last, double next)
{
    if (!usableAngle(last) || !usableAngle(next))
        return false;
    return int(std::floor(last * 100)) != int(std::floor(next * 100));
}

// Shifts the target by one full turn so that the figure takes the short way round. From 350 to 10
// the difference is -340, so the target becomes 370 and the figure turns 20 degrees forward; from
// 10 to 350 it becomes -10. Exactly half a turn is shifted as well: 0 to 180 runs to -180.
double AxesWidget::unwrapAngle(double last, double next)
{
    constexpr double kFullTurn = 360.0;
    const double d = next - last;
    if (d <= -kFullTurn / 2)
        return next + kFullTurn;
    if (d >= kFullTurn / 2)
        return next - kFullTurn;
    return next;
}

int AxesWidget::animationDuration(qint64 sinceLastSampleMs)
{
    if (sinceLastSampleMs <= 0)
        return 0;
    // The division comes first and drops the remainder: 104 ms gives 4 * 20 = 80, and anything
    // under 5 ms gives 0, an immediate jump. The cap is applied in 64 bits, so a long pause cannot
    // overflow the int.
    const qint64 duration = 4 * (sinceLastSampleMs / 5);
    return int(std::min<qint64>(duration, 800));
}

double AxesWidget::visibleStepDegrees(double tipRadius)
{
    if (!(tipRadius > 0) || !std::isfinite(tipRadius))
        return kSmallestStepDegrees;
    // A tip at radius r moves one pixel when the figure turns 1/r radians. For r = 100 that is
    // about 0.57 degrees; for r = 300 it would be 0.19, so the lower bound of 0.25 applies.
    return std::max(kSmallestStepDegrees, 180.0 / M_PI / tipRadius);
}

template<class T>
void AxesWidget::setItemActive(T* item, bool active)
{
    item->setOpacity(active ? 1.0 : 0.5);
}

void AxesWidget::setFieldActive(QWidget* w, bool active)
{
    // Setting a sheet restyles the widget even when it is the same one.
    const QString sheet = active ? QStringLiteral("color: black") : QStringLiteral("color: gray");
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

void AxesWidget::animateRotation(FigureState& f, double start, double end, int durationMs)
{
    // A new turn replaces the running one and starts from the given angle.
    f.from = start;
    f.to = end;
    f.durationMs = durationMs;
    f.startMs = turnClock.elapsed();
    // Too short to animate: the figure jumps to its end. This also keeps a zero duration out of
    // the division in stepTurns.
    if (durationMs <= 0) {
        f.turning = false;
        f.item->setRotation(end);
        return;
    }
    f.turning = true;
    f.item->setRotation(start);
    // Starting an active timer would restart its interval, so frequent samples for one figure
    // could hold back the frames of the others.
    if (!turnTimer.isActive())
        turnTimer.start();
}

// Works out each angle from the time passed, not from the number of ticks, so a late tick makes a
// larger step and the turn still ends on time.
void AxesWidget::stepTurns()
{
    const qint64 now = turnClock.elapsed();
    bool turning = false;
    for (FigureState& f : figures) {
        if (!f.turning)
            continue;
        const qint64 t = now - f.startMs;
        if (t >= f.durationMs) {
            f.turning = false;
            // The last step is set without the visibility test, so a turn ends exactly on its
            // target.
            f.item->setRotation(f.to);
        } else {
            // Halfway values are linear: from 350 to 370 over 800 ms, 200 ms gives 355.
            const double next = f.from + (f.to - f.from) * double(t) / f.durationMs;
            const QRectF r = f.item->boundingRect();
            // Compared with the angle actually drawn, so skipped small steps add up until they are
            // visible. Half the diagonal of the bounding box stands for the tip radius.
            if (std::fabs(next - f.item->rotation()) >= visibleStepDegrees(std::hypot(r.width(), r.height()) / 2))
                f.item->setRotation(next);
            turning = true;
        }
    }
    if (!turning)
        turnTimer.stop();
}

void AxesWidget::angleChanged(Figure which, const NavDataValue<double>& angle, bool negate)
{
    FigureState& f = figures[which];
    if (!angle.isValid() || !usableAngle(angle.value)) {
        // Only the look changes: the last angle, the clock and a running turn stay, so the next
        // usable angle continues from the old one.
        setItemActive(f.item, false);
        setItemActive(f.caption, false);
        return;
    }
    f.caption->setValue(QString::number(angle.value, 'f', 3));
    // The caption shows the angle as received; the negated one is what the figure turns to and
    // what f.last holds.
    const double a = negate ? -angle.value : angle.value;
    // Reads the previous angle and the time since the previous sample, so it has to come before
    // both are replaced below.
    if (isAngleChanged(f.last, a))
        animateRotation(f, f.last, unwrapAngle(f.last, a), animationDuration(f.sampleClock.elapsed()));
    f.last = a;
    f.sampleClock.restart();
    setItemActive(f.item, true);
    setItemActive(f.caption, true);
}

void AxesWidget::rollChanged(NavDataValue<double> roll)
{
    angleChanged(ROLL, roll, false);
}

void AxesWidget::pitchChanged(NavDataValue<double> pitch)
{
    // A positive pitch lifts the nose, which the side view draws at a negative angle.
    angleChanged(PITCH, pitch, true);
}

void AxesWidget::yawChanged(NavDataValue<double> yaw)
{
    angleChanged(COURSE, yaw, false);
}

// Invalid coordinates leave the old numbers in place and only turn them grey.
void AxesWidget::showCoordinates(const Coordinates& c, QLineEdit* x, QLineEdit* y, QLineEdit* z)
{
    if (c.isValid()) {
        x->setText(QString::number(c.x, 'f', 3));
        y->setText(QString::number(c.y, 'f', 3));
        z->setText(QString::number(c.z, 'f', 3));
    }
    for (QLineEdit* e : {x, y, z})
        setFieldActive(e, c.isValid());
}

namespace {

// An antenna position with an impossible component counts as missing.
Coordinates usableCoordinates(const Coordinates& c)
{
    return Plausible::isCurrent(c, Plausible::Quantity::EcefPosition) ? c : Coordinates();
}

} // namespace

void AxesWidget::coordSAChanged(Coordinates in_coordSA)
{
    coordSA = usableCoordinates(in_coordSA);
    showCoordinates(coordSA, ui->editSAx, ui->editSAy, ui->editSAz);
    updateBaseLineLength();
}

void AxesWidget::coordMAChanged(Coordinates in_coordMA)
{
    coordMA = usableCoordinates(in_coordMA);
    showCoordinates(coordMA, ui->editMAx, ui->editMAy, ui->editMAz);
    updateBaseLineLength();
}

// Straight-line distance between the antennas: differences of 3, 4 and 12 give 13.0000. Unlike the
// coordinate fields, this one is emptied when either position is missing.
void AxesWidget::updateBaseLineLength()
{
    if (coordSA.isValid() && coordMA.isValid()) {
        const double dx = coordSA.x - coordMA.x;
        const double dy = coordSA.y - coordMA.y;
        const double dz = coordSA.z - coordMA.z;
        ui->editLenghtBL->setText(QString::number(std::sqrt(dx * dx + dy * dy + dz * dz), 'f', 4));
        setFieldActive(ui->editLenghtBL, true);
    } else {
        ui->editLenghtBL->setText(QString());
        setFieldActive(ui->editLenghtBL, false);
    }
}

void AxesWidget::posStsChangedInAxes(NavDataValue<int> posSts)
{
    if (posSts.isValid())
        ui->editStsPOS->setText(posStsToString(posSts.value));
    setFieldActive(ui->editStsPOS, posSts.isValid());
}

// Empties the captions and the line edits found below this widget. The figures keep their angle,
// and the next sample turns them on from there.
void AxesWidget::clearWindow()
{
    updates->discard();
    for (FigureState& f : figures)
        f.caption->setValue(QString());
    const auto edits = findChildren<QLineEdit*>();
    for (QLineEdit* e : edits)
        e->clear();
}
