// The course and attitude window on the real controller: binary YPR_DEG and
// HVECT frames from a fake receiver, garbled angles that must fade the figures
// without moving them, the animation arithmetic, and deletion mid-animation.
#include "charts/axeswidget.h"
#include "charts/baselinewidget.h"
#include "charts/skyview.h"
#include "charts/trackview.h"
#include "core/sentencehandler.h"

#include "chartcheck.h"
#include "common/latestupdates.h"
#include "controllerrig.h"
#include "support/nmearecordtext.h"
#include "support/payloadbuilder.h"
#include "support/textviewprobes.h"
#include "support/waituntil.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QTranslator>
#include <QPainter>
#include <QPointer>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// The angles go in as roll, pitch and yaw; yaw, the third, is what the window calls course. The
// default status 4 is the one the window shows as FIX.
QByteArray yprPayload(double roll, double pitch, double yaw, quint8 status = 4)
{
    return PayloadBuilder().u32(1).u8(status).u8(1).u8(0).u8(0).f64(roll).f64(pitch).f64(yaw).f64(3600.0);
}

// The slave antenna goes in before the master. Swapped arguments would leave the base line's
// length right and only the coordinate fields wrong.
QByteArray hvectPayload(const Coordinates& slave, const Coordinates& master, quint8 status = 4)
{
    return PayloadBuilder()
        .u32(1)
        .u8(status)
        .u8(1)
        .u8(0)
        .u8(20)
        .f64(slave.x)
        .f64(slave.y)
        .f64(slave.z)
        .f64(master.x)
        .f64(master.y)
        .f64(master.z)
        .f64(3600.0);
}

// Counts the frames a widget paints.
struct PaintCounter : QObject
{
    int count = 0;
    // The base class returns false, so the event goes on to the widget and counting does not stop
    // the painting.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// The controller sits in the base class and so is destroyed after the window that listens to it.
struct AxesRig : ControllerRig
{
    AxesWidget window;

    // The window is joined to the controller before the link connects, so no frame can arrive
    // unseen. It is not shown here: tests that need paint events call show() themselves.
    bool start()
    {
        window.resize(546, 454);
        window.setController(&controller);
        return connect(INTERFACE_BINARY);
    }
    QString text(const char* name) const { return window.findChild<QLineEdit*>(QLatin1String(name))->text(); }
    // The style is how a field tells its state: black for a value that came, gray for one that is
    // missing while the old text may stay.
    QString style(const char* name) const
    {
        return window.findChild<QLineEdit*>(QLatin1String(name))->styleSheet();
    }
    // Also true before the first turn has begun, so tests first wait for lastAngle() to take the
    // new value and only then for this.
    bool settled() const
    {
        return !window.isAnimating(AxesWidget::COURSE) && !window.isAnimating(AxesWidget::ROLL)
            && !window.isAnimating(AxesWidget::PITCH);
    }
};

} // namespace

class TestAxesWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useFixedFont(); }
    void unwrapAngle_data();
    void unwrapAngle();
    void animationDuration_data();
    void animationDuration();
    void isAngleChanged_data();
    void isAngleChanged();
    void formObjects();
    void anglesFromReceiver();
    void garbledAnglesFade();
    void invalidStatusFadesAll();
    void hdgStatusThroughTheLink_data();
    void hdgStatusThroughTheLink();
    void antennasAndBaseLine();
    void clearWindowKeepsFigures();
    void clearDropsWaitingValues();
    void controllerReplaced();
    void sceneRendersIntoImage();
    void deletedMidAnimation();
    void turnsPacedToFrames();
    void sameAngleAsksNoFrame();
    void slowTurnMovesInVisibleSteps();
    void visibleStep_data();
    void visibleStep();
    void russianCatalogue();
};

void TestAxesWidget::unwrapAngle_data()
{
    QTest::addColumn<double>("last");
    QTest::addColumn<double>("next");
    QTest::addColumn<double>("end");
    // The difference decides: 10 - 350 = -340 is more than half a turn, so 360 is added and the
    // arrow goes 20 degrees on, to 370, instead of 340 back.
    QTest::newRow("350 to 10 turns clockwise") << 350.0 << 10.0 << 370.0;
    // Half a turn exactly is turned round too: +180 becomes -180 here, and -180 becomes +180 in
    // the row from 190 to 10. Just under it, at 179.99, the angle is left as it is.
    QTest::newRow("10 to 190: half a turn back") << 10.0 << 190.0 << -170.0;
    QTest::newRow("10 to 189.99") << 10.0 << 189.99 << 189.99;
    QTest::newRow("190 to 10: exactly -180 adds a turn") << 190.0 << 10.0 << 370.0;
    QTest::newRow("5 to 6") << 5.0 << 6.0 << 6.0;
}

void TestAxesWidget::unwrapAngle()
{
    QFETCH(double, last);
    QFETCH(double, next);
    QFETCH(double, end);
    QCOMPARE(AxesWidget::unwrapAngle(last, next), end);
}

void TestAxesWidget::animationDuration_data()
{
    QTest::addColumn<qint64>("since");
    QTest::addColumn<int>("duration");
    // A turn takes four fifths of the time since the last sample, so with evenly spaced samples it
    // is over before the next one is due, and it takes 800 ms at most.
    QTest::newRow("1000 ms") << qint64(1000) << 800;
    QTest::newRow("500 ms") << qint64(500) << 400;
    // The rows fit whole steps of 5 ms, each worth 4: 7 ms holds one step, 4 ms none.
    QTest::newRow("7 ms") << qint64(7) << 4;
    QTest::newRow("4 ms") << qint64(4) << 0;
    QTest::newRow("0 ms") << qint64(0) << 0;
    QTest::newRow("negative") << qint64(-1000) << 0;
    QTest::newRow("a day") << qint64(86400000) << 800;
}

void TestAxesWidget::animationDuration()
{
    QFETCH(qint64, since);
    QFETCH(int, duration);
    QCOMPARE(AxesWidget::animationDuration(since), duration);
}

void TestAxesWidget::isAngleChanged_data()
{
    QTest::addColumn<double>("last");
    QTest::addColumn<double>("next");
    QTest::addColumn<bool>("changed");
    // Angles are compared by the hundredth they fall in: both are in 10.00, so there is nothing to
    // turn.
    QTest::newRow("10.001 to 10.004") << 10.001 << 10.004 << false;
    // The hundredth is found by rounding down, not toward zero: -0.001 falls in -0.01 and counts
    // as a change from 0, though it is only a thousandth away.
    QTest::newRow("0 to -0.001") << 0.0 << -0.001 << true;
    QTest::newRow("5 to 6") << 5.0 << 6.0 << true;
    // What is not finite, or far too large for an angle, counts as no change, so it cannot start a
    // turn.
    QTest::newRow("NaN") << 0.0 << std::nan("") << false;
    QTest::newRow("1e300") << 0.0 << 1e300 << false;
    QTest::newRow("-inf") << 0.0 << -std::numeric_limits<double>::infinity() << false;
}

void TestAxesWidget::isAngleChanged()
{
    QFETCH(double, last);
    QFETCH(double, next);
    QFETCH(bool, changed);
    QCOMPARE(AxesWidget::isAngleChanged(last, next), changed);
}

void TestAxesWidget::formObjects()
{
    AxesWidget window;
    for (const char* name : {"editSAx", "editSAy", "editSAz", "editMAx", "editMAy", "editStsPOS"})
        QVERIFY2(window.findChild<QLineEdit*>(QLatin1String(name))->isReadOnly(), name);
    QVERIFY(!window.findChild<QLineEdit*>(QStringLiteral("editMAz"))->isReadOnly());
    QVERIFY(!window.findChild<QLineEdit*>(QStringLiteral("editLenghtBL"))->isReadOnly());
    for (const char* name : {"graphicsCourse", "graphicsRoll", "graphicsPitch"}) {
        auto* view = window.findChild<QGraphicsView*>(QLatin1String(name));
        QVERIFY2(view && view->scene() && !view->isEnabled(), name);
        QCOMPARE(view->sceneRect(), QRectF(-500000, -500000, 1000000, 1000000));
    }
    QCOMPARE(window.captionItem(AxesWidget::COURSE)->captionText(), QStringLiteral("Course: "));
    // Figures start at full opacity: having had no value yet does not fade them.
    QCOMPARE(window.figureItem(AxesWidget::ROLL)->opacity(), 1.0);
}

void TestAxesWidget::anglesFromReceiver()
{
    AxesRig rig;
    QVERIFY(rig.start());
    rig.receiver.sendNavigationFrame(28, yprPayload(5.0, 5.0, 350.0));
    QVERIFY(waitUntil([&] { return rig.window.lastAngle(AxesWidget::COURSE) == 350.0; }));
    QCOMPARE(rig.window.captionItem(AxesWidget::ROLL)->valueText(), QStringLiteral("5.000"));
    QCOMPARE(rig.window.captionItem(AxesWidget::PITCH)->valueText(), QStringLiteral("5.000"));
    // The pitch caption shows the angle as sent, while the figure turns the opposite way, so the
    // stored angle has its sign changed.
    QCOMPARE(rig.window.lastAngle(AxesWidget::PITCH), -5.0);
    QCOMPARE(rig.text("editStsPOS"), QStringLiteral("FIX"));
    QVERIFY(waitUntil([&] { return rig.settled(); }));
    QCOMPARE(rig.window.figureItem(AxesWidget::PITCH)->rotation(), -5.0);
    // From the initial 0 the short way round.
    QCOMPARE(rig.window.figureItem(AxesWidget::COURSE)->rotation(), -10.0);
    // 350 then 10: the arrow turns on to 370, 10 is stored.
    rig.receiver.sendNavigationFrame(28, yprPayload(5.0, 5.0, 10.0));
    QVERIFY(waitUntil([&] { return rig.window.lastAngle(AxesWidget::COURSE) == 10.0; }));
    QVERIFY(waitUntil([&] { return rig.settled(); }));
    // The new end is counted from the stored 350, not from the -10 the figure stands at, which
    // would have given 10. The rotation can therefore pass 360 while the stored angle stays as
    // received.
    QCOMPARE(rig.window.figureItem(AxesWidget::COURSE)->rotation(), 370.0);
    QCOMPARE(rig.window.figureItem(AxesWidget::ROLL)->rotation(), 5.0);
}

// NaN and 1e300 are valid values in the record: the figures fade, keep their
// text, angle and rotation, and the next good sample turns them again.
void TestAxesWidget::garbledAnglesFade()
{
    AxesRig rig;
    QVERIFY(rig.start());
    rig.receiver.sendNavigationFrame(28, yprPayload(10.0, 2.0, 45.0));
    QVERIFY(waitUntil([&] { return rig.window.lastAngle(AxesWidget::COURSE) == 45.0; }));
    QVERIFY(waitUntil([&] { return rig.settled(); }));
    HangGuard guard(20000, "garbled attitude angles");
    // Roll and yaw are bad and pitch is good, so one record shows that each angle is judged by
    // itself.
    rig.receiver.sendNavigationFrame(28, yprPayload(1e300, 3.0, std::nan("")));
    // The stored angle does not change for a bad value, so the fading is what there is to wait
    // for.
    QVERIFY(waitUntil([&] { return rig.window.figureItem(AxesWidget::COURSE)->opacity() == 0.5; }));
    QCOMPARE(rig.window.figureItem(AxesWidget::ROLL)->opacity(), 0.5);
    QCOMPARE(rig.window.captionItem(AxesWidget::ROLL)->opacity(), 0.5);
    QCOMPARE(rig.window.captionItem(AxesWidget::COURSE)->opacity(), 0.5);
    QCOMPARE(rig.window.captionItem(AxesWidget::COURSE)->valueText(), QStringLiteral("45.000"));
    QCOMPARE(rig.window.captionItem(AxesWidget::ROLL)->valueText(), QStringLiteral("10.000"));
    QCOMPARE(rig.window.lastAngle(AxesWidget::COURSE), 45.0);
    QCOMPARE(rig.window.lastAngle(AxesWidget::ROLL), 10.0);
    QCOMPARE(rig.window.figureItem(AxesWidget::COURSE)->rotation(), 45.0);
    QCOMPARE(rig.window.figureItem(AxesWidget::ROLL)->rotation(), 10.0);
    // Pitch was good in the same record.
    QCOMPARE(rig.window.figureItem(AxesWidget::PITCH)->opacity(), 1.0);
    QCOMPARE(rig.window.lastAngle(AxesWidget::PITCH), -3.0);
    rig.window.grab();

    rig.receiver.sendNavigationFrame(28, yprPayload(-std::numeric_limits<double>::infinity(), 3.0, 60.0));
    QVERIFY(waitUntil([&] { return rig.window.lastAngle(AxesWidget::COURSE) == 60.0; }));
    QCOMPARE(rig.window.figureItem(AxesWidget::COURSE)->opacity(), 1.0);
    // The length of the turn follows from the time between samples, so it may be over already.
    // Either state is right, and the next check waits for the end.
    QVERIFY(rig.window.isAnimating(AxesWidget::COURSE)
            || rig.window.figureItem(AxesWidget::COURSE)->rotation() == 60.0);
    QVERIFY(waitUntil([&] { return rig.window.figureItem(AxesWidget::COURSE)->rotation() == 60.0; }));
    QCOMPARE(rig.window.figureItem(AxesWidget::ROLL)->opacity(), 0.5);
}

void TestAxesWidget::invalidStatusFadesAll()
{
    AxesRig rig;
    QVERIFY(rig.start());
    rig.receiver.sendNavigationFrame(28, yprPayload(1.0, 2.0, 3.0));
    QVERIFY(waitUntil([&] { return rig.window.lastAngle(AxesWidget::COURSE) == 3.0; }));
    // The angles are ordinary numbers; status 0 alone keeps them from being taken, so the course
    // stays at 3.
    rig.receiver.sendNavigationFrame(28, yprPayload(7.0, 8.0, 9.0, 0));
    QVERIFY(waitUntil([&] { return rig.window.figureItem(AxesWidget::PITCH)->opacity() == 0.5; }));
    QCOMPARE(rig.window.figureItem(AxesWidget::COURSE)->opacity(), 0.5);
    QCOMPARE(rig.window.lastAngle(AxesWidget::COURSE), 3.0);
    QCOMPARE(rig.style("editStsPOS"), QStringLiteral("color: black"));
}

void TestAxesWidget::hdgStatusThroughTheLink_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("shown"); // in black; empty: missing, "FIX" kept grey
    for (const char* status : {"nan", "1e300", "256", "-1", "s"})
        QTest::addRow("status %s", status) << status << QString();
    QTest::newRow("status 4") << "4" << "FIX";
    // A fraction is cut off, not rounded: 5.9 is read as 5, where rounding would give 6.
    QTest::newRow("status 5.9") << "5.9" << "FLOAT";
    QTest::newRow("status empty reads 0") << "" << "NV";
}

// The attitude sentence's status through the real NMEA link: a status that is
// no status byte was not sent and is never shown as NV (0).
void TestAxesWidget::hdgStatusThroughTheLink()
{
    QFETCH(QString, status);
    QFETCH(QString, shown);
    ControllerRig rig;
    AxesWidget window;
    window.setController(&rig.controller);
    QVERIFY(rig.connect(INTERFACE_NMEA));
    auto* field = window.findChild<QLineEdit*>("editStsPOS");
    // Puts FIX in black into the field first; without it, keeping the old text could not be told
    // from never having had one.
    rig.receiver.sendNmeaText(nmeaSentence("GPHDG,120503.00,45.5,1.5,-2.5,0,0.0,4"));
    QVERIFY(waitUntil([&] { return field->text() == QStringLiteral("FIX"); }));
    QVERIFY(waitUntil([&] { return field->styleSheet() == QStringLiteral("color: black"); }));
    QVERIFY(updatesShown(&window));

    rig.receiver.sendNmeaText(nmeaSentence(QStringLiteral("GPHDG,120504.00,46.5,1.5,-2.5,0,0.0,%1").arg(status)));
    // The course comes in the same sentence as the status and changes in every row, so it shows
    // that the sentence was handled even when the status field's text stays the same.
    QVERIFY(waitUntil([&] { return window.lastAngle(AxesWidget::COURSE) == 46.5; }));
    QVERIFY(updatesShown(&window));
    QCOMPARE(field->text(), shown.isEmpty() ? QStringLiteral("FIX") : shown);
    QCOMPARE(field->styleSheet(), shown.isEmpty() ? QStringLiteral("color: gray") : QStringLiteral("color: black"));
}

void TestAxesWidget::antennasAndBaseLine()
{
    AxesRig rig;
    QVERIFY(rig.start());
    rig.receiver.sendNavigationFrame(29, hvectPayload(Coordinates(1, 2, 3), Coordinates(4, 6, 3)));
    QVERIFY(waitUntil([&] { return !rig.text("editLenghtBL").isEmpty(); }));
    // The antennas differ by 3, 4 and 0, which gives a length of 5, shown with four decimals where
    // the coordinates have three.
    QCOMPARE(rig.text("editLenghtBL"), QStringLiteral("5.0000"));
    QCOMPARE(rig.text("editSAx"), QStringLiteral("1.000"));
    QCOMPARE(rig.text("editMAy"), QStringLiteral("6.000"));
    QCOMPARE(rig.style("editSAz"), QStringLiteral("color: black"));
    // Master antenna lost: the length empties and greys, the slave stays black.
    emit rig.controller.getSentenceHandler()->setCoordMA(Coordinates());
    QVERIFY(updatesShown(&rig.window));
    QCOMPARE(rig.text("editLenghtBL"), QString());
    QCOMPARE(rig.style("editLenghtBL"), QStringLiteral("color: gray"));
    QCOMPARE(rig.style("editMAx"), QStringLiteral("color: gray"));
    QCOMPARE(rig.text("editMAx"), QStringLiteral("4.000"));
    QCOMPARE(rig.style("editSAx"), QStringLiteral("color: black"));
    // Garbled antenna positions count as missing.
    QSignalSpy slaves(rig.controller.getSentenceHandler(), &SentenceHandler::setCoordSA);
    // The slave is bad only in the first of these frames and the master in both, so afterwards the
    // slave's fields are black and the master's stay gray.
    rig.receiver.sendNavigationFrame(29, hvectPayload(Coordinates(std::nan(""), 2, 3), Coordinates(4, 6, 1e300)));
    rig.receiver.sendNavigationFrame(29, hvectPayload(Coordinates(1, 2, 3),
                                                      Coordinates(4, 6, std::numeric_limits<double>::infinity())));
    QVERIFY(waitUntil([&] { return slaves.count() == 2; }));
    QVERIFY(updatesShown(&rig.window));
    QCOMPARE(rig.style("editSAx"), QStringLiteral("color: black"));
    QCOMPARE(rig.style("editMAz"), QStringLiteral("color: gray"));
    QCOMPARE(rig.text("editSAx"), QStringLiteral("1.000"));
    QCOMPARE(rig.text("editLenghtBL"), QString());
    QVERIFY(!rig.text("editMAz").contains(QLatin1String("inf")));
    QVERIFY(!rig.text("editSAx").contains(QLatin1String("nan")));
    // A number far beyond any receiver's is missing too, not 300 digits in black.
    rig.receiver.sendNavigationFrame(29, hvectPayload(Coordinates(1, 2, 3), Coordinates(4, 6, 1e300)));
    QVERIFY(waitUntil([&] { return slaves.count() == 3; }));
    QVERIFY(updatesShown(&rig.window));
    QCOMPARE(rig.style("editMAz"), QStringLiteral("color: gray"));
    QVERIFY2(rig.text("editMAz").size() < 20, qPrintable(rig.text("editMAz")));
    QCOMPARE(rig.text("editLenghtBL"), QString());
}

void TestAxesWidget::clearWindowKeepsFigures()
{
    AxesRig rig;
    QVERIFY(rig.start());
    rig.receiver.sendNavigationFrame(28, yprPayload(1.0, 2.0, 3.0));
    rig.receiver.sendNavigationFrame(29, hvectPayload(Coordinates(1, 2, 3), Coordinates(4, 6, 3)));
    QVERIFY(waitUntil([&] { return !rig.text("editLenghtBL").isEmpty(); }));
    emit rig.controller.getSentenceHandler()->setRoll(NavDataValue<double>());
    QVERIFY(updatesShown(&rig.window));
    rig.window.clearWindow();
    for (AxesWidget::Figure f : {AxesWidget::COURSE, AxesWidget::ROLL, AxesWidget::PITCH})
        QCOMPARE(rig.window.captionItem(f)->valueText(), QString());
    const auto edits = rig.window.findChildren<QLineEdit*>();
    // Three fields for each antenna, the length and the status. A field added to the form has to
    // be counted here and emptied by clearWindow().
    QCOMPARE(edits.size(), 8);
    for (QLineEdit* e : edits)
        QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    // Clearing empties the texts only: the fading and the stored course remain, so the next turn
    // is counted from 3.
    QCOMPARE(rig.window.figureItem(AxesWidget::ROLL)->opacity(), 0.5);
    QCOMPARE(rig.window.lastAngle(AxesWidget::COURSE), 3.0);
}

// What waits to be shown belongs to the time before the clear.
void TestAxesWidget::clearDropsWaitingValues()
{
    AxesRig rig;
    // No receiver is needed: the signals are emitted straight from the handler, one after another
    // without returning to the event loop, so the values are still waiting when the window is
    // cleared.
    rig.window.setController(&rig.controller);
    SentenceHandler* handler = rig.controller.getSentenceHandler();
    emit handler->posStsChangedInAxes(NavDataValue<int>(4));
    emit handler->posStsChangedInAxes(NavDataValue<int>(5));
    emit handler->setYaw(NavDataValue<double>(30.0));
    emit handler->setCoordSA(Coordinates(1, 2, 3));
    const auto* paced = rig.window.findChild<LatestUpdates*>();
    // Makes sure that something is waiting; otherwise the clear would have nothing to drop and the
    // checks after it would prove nothing.
    QVERIFY(paced && paced->isPending());
    rig.window.clearWindow();
    QVERIFY(updatesShown(&rig.window));
    QCOMPARE(rig.text("editStsPOS"), QString());
    QCOMPARE(rig.text("editSAx"), QString());
    QCOMPARE(rig.window.captionItem(AxesWidget::COURSE)->valueText(), QString());
    QCOMPARE(rig.window.lastAngle(AxesWidget::COURSE), 0.0);
    // Values after the clear are shown.
    emit handler->setYaw(NavDataValue<double>(45.0));
    QVERIFY(updatesShown(&rig.window));
    QCOMPARE(rig.window.captionItem(AxesWidget::COURSE)->valueText(), QStringLiteral("45.000"));
}

void TestAxesWidget::controllerReplaced()
{
    AxesRig rig;
    QVERIFY(rig.start());
    rig.window.setController(nullptr);
    emit rig.controller.getSentenceHandler()->setYaw(NavDataValue<double>(77.0));
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a value
    // that did get through time to be shown.
    QTest::qWait(50);
    QCOMPARE(rig.window.lastAngle(AxesWidget::COURSE), 0.0);
    rig.window.setController(&rig.controller);
    rig.window.setController(&rig.controller);
    emit rig.controller.getSentenceHandler()->setYaw(NavDataValue<double>(77.0));
    QTRY_COMPARE(rig.window.lastAngle(AxesWidget::COURSE), 77.0);
    {
        // A controller deleted before the window leaves nothing behind.
        auto* other = new Controller;
        rig.window.setController(other);
        delete other;
        rig.window.setController(&rig.controller);
    }
}

// QGraphicsScene::render() passes the items no widget.
void TestAxesWidget::sceneRendersIntoImage()
{
    AxesWidget window;
    window.resize(546, 454);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char* name : {"graphicsCourse", "graphicsRoll", "graphicsPitch"}) {
        // The image and the scene area have the same size, with the scene's origin in the middle.
        // No pixels are compared: the items only have to get through a paint without a widget to
        // ask.
        QImage image(240, 180, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        window.findChild<QGraphicsView*>(QLatin1String(name))
            ->scene()
            ->render(&painter, QRectF(0, 0, 240, 180), QRectF(-120, -90, 240, 180));
    }
}

void TestAxesWidget::deletedMidAnimation()
{
    ControllerRig rig;
    auto* window = new AxesWidget;
    window->setController(&rig.controller);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // 300 ms since the build give a turn of at least 240 ms, time for the deletion to fall within
    // it.
    QTest::qWait(300); // the first sample animates for most of the time since the window was built
    emit rig.controller.getSentenceHandler()->setYaw(NavDataValue<double>(90.0));
    emit rig.controller.getSentenceHandler()->setRoll(NavDataValue<double>(20.0));
    QTRY_VERIFY(window->isAnimating(AxesWidget::COURSE));
    QPointer<AxesWidget> guard(window);
    delete window;
    // A timer or turn that outlived the window would come due during this wait and touch freed
    // memory.
    QTest::qWait(400);
    QVERIFY(!guard);
}

// The windows, items and charts read their texts from the embedded Russian catalogue.
void TestAxesWidget::russianCatalogue()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/tr/kavex_browser_ru.qm")));
    QCoreApplication::installTranslator(&translator);
    {
        AxesWidget axes;
        QCOMPARE(axes.findChild<QLabel*>(QStringLiteral("labelLengthBL"))->text(), QStringLiteral("Длина БЛ, м"));
        QCOMPARE(axes.captionItem(AxesWidget::COURSE)->captionText(), QStringLiteral("Курс: "));
        BaseLineWidget baseLine;
        QCOMPARE(baseLine.findChild<QLabel*>(QStringLiteral("labelDistance"))->text(),
                 QStringLiteral("Базовая линия, м"));
        QCOMPARE(baseLine.captionItem()->captionText(), QStringLiteral("Азимут: "));
        QCOMPARE(BaseLineBackgroundGrItem::tr("N"), QStringLiteral("С"));
        QCOMPARE(TrackView::tr("E, m."), QStringLiteral("В, м."));
        SkyView sky;
        QCOMPARE(sky.systemName(NAV_SYS_IRNSS), QStringLiteral("NavIC"));
    }
    QCoreApplication::removeTranslator(&translator);
}

// Needs just the class declaration, so the tests defined below it run as well; they are called in
// the order of the slots in the class.
QTEST_MAIN(TestAxesWidget)
// A receiver turning twice a second: each turn moves the arrow in several
// steps and ends on the new angle, but the figure moves at most once a frame
// of the window's pace, not at the animation framework's 60 a second.
void TestAxesWidget::turnsPacedToFrames()
{
    AxesRig rig;
    QVERIFY(rig.start());
    QElapsedTimer clock;
    clock.start();
    QVector<qint64> moves;
    QObject::connect(rig.window.figureItem(AxesWidget::COURSE), &QGraphicsObject::rotationChanged, &rig.window,
                     [&] { moves.append(clock.elapsed()); });
    QVector<double> samples;
    QObject::connect(rig.controller.getSentenceHandler(), &SentenceHandler::setYaw, &rig.window,
                     [&](NavDataValue<double> yaw) { samples.append(yaw.value); });
    const auto frame = [](double yaw) { return FakeReceiver::frame(1, 28, yprPayload(0.0, 0.0, yaw)); };
    // The two frames alternate, so each sample asks for a new turn; 500 ms between them leave
    // about 400 ms for each.
    rig.receiver.startStreaming({frame(40.0), frame(80.0)}, 500);
    QVERIFY(waitUntil([&] { return samples.size() >= 5; }, 10000));
    rig.receiver.stopStreaming();
    QVERIFY(waitUntil([&] { return rig.window.lastAngle(AxesWidget::COURSE) == samples.last() && rig.settled(); }));
    const double last = samples.last();
    QCOMPARE(rig.window.figureItem(AxesWidget::COURSE)->rotation(), last);

    const int turns = samples.size(); // each sample turns the arrow by 40 degrees
    // Five samples need 15 moves or more. The check also has to come before the pace is worked
    // out, which divides by the time between the first move and the last.
    QVERIFY2(moves.size() >= 3 * turns, qPrintable(QStringLiteral("%1 moves for %2 turns").arg(moves.size()).arg(turns)));
    const double seconds = (moves.last() - moves.first()) / 1000.0;
    // Between n moves there are n - 1 intervals. The 3 added to the limit gives uneven timing some
    // room: with a frame of 50 ms the limit would be 23 moves a second.
    const double perSecond = (moves.size() - 1) / seconds;
    QVERIFY2(perSecond <= 1000.0 / AxesWidget::kFrameMs + 3,
             qPrintable(QStringLiteral("%1 moves a second").arg(perSecond)));
}

// A sample that changes nothing the window shows asks for no frame: a quiet
// receiver costs nothing.
void TestAxesWidget::sameAngleAsksNoFrame()
{
    AxesRig rig;
    QVERIFY(rig.start());
    // A hidden window gets no paint events from the system, so without this the count would be 0
    // whatever happened.
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.receiver.sendNavigationFrame(28, yprPayload(1.0, 2.0, 45.0));
    QVERIFY(waitUntil([&] { return rig.window.lastAngle(AxesWidget::COURSE) == 45.0; }));
    QVERIFY(waitUntil([&] { return rig.settled(); }));
    // The scene is painted on the viewport, so its paint events go there and not to the view.
    QWidget* course = rig.window.findChild<QGraphicsView*>(QStringLiteral("graphicsCourse"))->viewport();
    for (int i = 0; i < 3; ++i) // the frame of the settled turn
        QCoreApplication::processEvents();
    PaintCounter frames;
    course->installEventFilter(&frames);
    // Within the same hundredth and the same three decimals: nothing to show.
    rig.receiver.sendNavigationFrame(28, yprPayload(1.0, 2.0, 45.0004));
    QVERIFY(waitUntil([&] { return rig.window.lastAngle(AxesWidget::COURSE) == 45.0004; }));
    // What was asked for is painted within these turns of the event loop.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(frames.count, 0);

    // A new angle does ask.
    rig.receiver.sendNavigationFrame(28, yprPayload(1.0, 2.0, 46.0));
    // Shows too that the counter works, so the 0 above was not for want of a filter.
    QVERIFY(waitUntil([&] { return frames.count > 0; }));
}

// A figure rocking by half a degree moves only in steps that show, not in
// every frame of its turn, and still ends on each new angle.
void TestAxesWidget::slowTurnMovesInVisibleSteps()
{
    AxesRig rig;
    QVERIFY(rig.start());
    const double start = rig.window.figureItem(AxesWidget::ROLL)->rotation();
    int moves = 0;
    QObject::connect(rig.window.figureItem(AxesWidget::ROLL), &QGraphicsObject::rotationChanged, &rig.window,
                     [&] { ++moves; });
    QVector<double> samples;
    QObject::connect(rig.controller.getSentenceHandler(), &SentenceHandler::setRoll, &rig.window,
                     [&](NavDataValue<double> roll) { samples.append(roll.value); });
    const auto frame = [](double roll) { return FakeReceiver::frame(1, 28, yprPayload(roll, 0.0, 90.0)); };
    rig.receiver.startStreaming({frame(1.0), frame(1.5)}, 500);
    QVERIFY(waitUntil([&] { return samples.size() >= 5; }, 10000));
    rig.receiver.stopStreaming();
    QVERIFY(waitUntil([&] { return rig.window.lastAngle(AxesWidget::ROLL) == samples.last() && rig.settled(); }));
    QCOMPARE(rig.window.figureItem(AxesWidget::ROLL)->rotation(), samples.last());
    // Each turn: a step for each smallest step it travels, and its last.
    double travelled = 0;
    // For samples 1, 1.5, 1, 1.5, 1 and a start at 0 this adds up to 1 + 4 × 0.5 = 3 degrees.
    for (int i = 0; i < samples.size(); ++i)
        travelled += std::fabs(samples.at(i) - (i ? samples.at(i - 1) : start));
    // The extra move for each sample is the last one of its turn, which lands on the exact angle
    // however short the remaining way.
    QVERIFY2(moves <= travelled / AxesWidget::kSmallestStepDegrees + samples.size(),
             qPrintable(QStringLiteral("%1 moves for %2 turns").arg(moves).arg(samples.size())));
    // And a step for each pixel the figure's tip travels, at most.
    const QRectF r = rig.window.figureItem(AxesWidget::ROLL)->boundingRect();
    // The tip is taken as a corner of the bounding rectangle, half a diagonal from its middle. For
    // 120 by 50 the radius is 65 and a pixel there is 0.88 degrees; 3 degrees in five turns then
    // allow 3.4 + 5, so 8 moves.
    const double step = AxesWidget::visibleStepDegrees(std::hypot(r.width(), r.height()) / 2);
    // If the step were at the floor, the check after this one would only repeat the one before.
    QVERIFY2(step > AxesWidget::kSmallestStepDegrees, qPrintable(QString::number(step)));
    QVERIFY2(moves <= travelled / step + samples.size(),
             qPrintable(QStringLiteral("%1 moves for %2 turns, %3 degrees a pixel").arg(moves).arg(samples.size()).arg(step)));
}

void TestAxesWidget::visibleStep_data()
{
    QTest::addColumn<double>("tipRadius");
    QTest::addColumn<double>("degrees");
    // A pixel at 400 px is 1/400 of a radian, 0.14 degrees, which is under the smallest step, so
    // the smallest step is used.
    QTest::newRow("large figure: the floor") << 400.0 << AxesWidget::kSmallestStepDegrees;
    // One pixel of arc over a radius of 100 is 0.01 radian; times 180/π that is 0.573 degrees.
    QTest::newRow("a pixel at 100 px") << 100.0 << 0.5729577951308232;
    QTest::newRow("a pixel at 20 px") << 20.0 << 2.864788975654116;
    // Dividing by a radius of 0 would give an endless step and a figure that hardly moves; the
    // floor is used instead, as it is for NaN.
    QTest::newRow("not drawn yet") << 0.0 << AxesWidget::kSmallestStepDegrees;
    QTest::newRow("not a number") << std::nan("") << AxesWidget::kSmallestStepDegrees;
}

void TestAxesWidget::visibleStep()
{
    QFETCH(double, tipRadius);
    QFETCH(double, degrees);
    QCOMPARE(AxesWidget::visibleStepDegrees(tipRadius), degrees);
}

#include "tst_axeswidget.moc"
