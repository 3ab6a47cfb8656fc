/*
 * Checks how the navigation systems page turns reported masks into check boxes and changed boxes
 * back into set commands. init() loads a fake receiver with known values and shows the page;
 * open() then binds it and reads them. The tests click boxes, save, let the rig settle and compare
 * the frames the receiver got, while signal spies on the parser proxy show which systems' last
 * data are dropped. Spies are attached and frame lists cleared after open(), so the opening reads
 * don't count.
 */
#include "pagerig.h"
#include "settings/pages/navigationsystemswidget.h"
#include "support/modalboxanswerer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// QObject comes first among the bases, as moc requires with multiple inheritance.
class TestNavigationSystemsWidget : public QObject, private PageFixture<NavigationSystemsWidget>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reportedMasksTickTheirBoxes();
    void untickingBeiDouSendsTheMaskAndDropsOnlyBeiDou();
    void untickingTheLastSbasChannelDropsSbas();
    void unchangedSaveSendsNothingAndReadsAgain();
    void maskWhoseReadFailedIsNotSent();
    void refusedSetReadsTheMaskAgain();

private:
    // Its tests look at the reads too.
    void open() { bindAndRead(); }
};

void TestNavigationSystemsWidget::init()
{
    rig = std::make_unique<PageRig>();
    QVERIFY(rig->connectLink());
    // 0x1F sets bits 0 to 4, one for each of the five system boxes. In the next value 0x05 is bits
    // 0 and 2, which tick SBAS channels 1 and 3. Lengths are given with the literals because they
    // contain zero bytes, where a plain conversion would stop.
    rig->receiver.setValue(MSG_CONFIGURATION, 32, QByteArray(1, char(0x1F)));
    rig->receiver.setValue(MSG_CONFIGURATION, 33, QByteArray("\x05\0\0\0", 4));
    rig->receiver.setValue(MSG_CONSTELLATION, 2, QByteArray("\x78\x79\x7a\0\0\x9c", 6));
    page = std::make_unique<NavigationSystemsWidget>();
    page->show();
}

void TestNavigationSystemsWidget::cleanup()
{
    // The page goes before the rig that holds the controller it was bound to.
    page.reset();
    rig.reset();
}

void TestNavigationSystemsWidget::reportedMasksTickTheirBoxes()
{
    open();
    for (const char* name : {"chBoxGps", "chBoxGlonass", "chBoxBeiDou", "chBoxGalileo", "chBoxIrnss"})
        QVERIFY2(box(name)->isChecked(), name);
    QVERIFY(box("chBoxSbas_1")->isChecked());
    QVERIFY(!box("chBoxSbas_2")->isChecked());
    QVERIFY(box("chBoxSbas_3")->isChecked());
    QCOMPARE(page->findChild<QLineEdit*>("lineEditSbasNumber_1")->text(), QStringLiteral("120"));
    QCOMPARE(page->findChild<QLineEdit*>("lineEditSbasNumber_6")->text(), QStringLiteral("156"));
}

void TestNavigationSystemsWidget::untickingBeiDouSendsTheMaskAndDropsOnlyBeiDou()
{
    open();
    ParserProxy* proxy = rig->controller->getParserProxy();
    QSignalSpy beiDou(proxy, &ParserProxy::showLastDataNavSystemBeiDou);
    QSignalSpy gps(proxy, &ParserProxy::showLastDataNavSystemGps);
    QSignalSpy glonass(proxy, &ParserProxy::showLastDataNavSystemGlonass);
    QSignalSpy galileo(proxy, &ParserProxy::showLastDataNavSystemGalileo);
    QSignalSpy irnss(proxy, &ParserProxy::showLastDataNavSystemIrnss);
    QSignalSpy sbas(proxy, &ParserProxy::showLastDataNavSystemSbas);

    box("chBoxBeiDou")->click();
    clickSave();
    QVERIFY(rig->settle());
    const auto sets = rig->framesOf(3, 160);
    QCOMPARE(sets.size(), 1);
    // Unticking BeiDou clears bit 2: 0x1F without 0x04 is 0x1B. The SBAS mask did not change, so
    // it is not sent.
    QCOMPARE(sets.first().payload, QByteArray(1, char(0x1B)));
    QVERIFY(rig->framesOf(3, 161).isEmpty());
    QCOMPARE(beiDou.count(), 1);
    QCOMPARE(gps.count() + glonass.count() + galileo.count() + irnss.count() + sbas.count(), 0);
}

// SBAS data are dropped when the whole mask reaches zero: the first save takes 0x05 to 0x04 and
// emits nothing, the second takes 0x04 to 0 and emits once.
void TestNavigationSystemsWidget::untickingTheLastSbasChannelDropsSbas()
{
    open();
    QSignalSpy sbas(rig->controller->getParserProxy(), &ParserProxy::showLastDataNavSystemSbas);
    box("chBoxSbas_1")->click();
    clickSave();
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(3, 161).size(), 1);
    QCOMPARE(rig->framesOf(3, 161).first().payload, QByteArray("\x04\0\0\0", 4));
    QCOMPARE(sbas.count(), 0); // channel 3 is still on

    QVERIFY(!box("chBoxSbas_1")->isChecked());
    QVERIFY(box("chBoxSbas_3")->isChecked());
    box("chBoxSbas_3")->click();
    clickSave();
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(3, 161).size(), 2);
    QCOMPARE(rig->framesOf(3, 161).last().payload, QByteArray(4, '\0'));
    QCOMPARE(sbas.count(), 1);
}

void TestNavigationSystemsWidget::unchangedSaveSendsNothingAndReadsAgain()
{
    open();
    rig->receiver.clearReceivedFrames();
    clickSave();
    QVERIFY(rig->settle());
    QVERIFY(rig->framesOf(3, 160).isEmpty());
    QVERIFY(rig->framesOf(3, 161).isEmpty());
    QCOMPARE(rig->framesOf(3, 32).size(), 1);
    QCOMPARE(rig->framesOf(3, 33).size(), 1);
    QCOMPARE(rig->framesOf(12, 2).size(), 1);
}

void TestNavigationSystemsWidget::maskWhoseReadFailedIsNotSent()
{
    // The refusal is set before open(), so the page never learns this mask. Ticking GPS is then a
    // change without a known starting value, and saving shows a box instead of sending.
    rig->receiver.setBehaviour(MSG_CONFIGURATION, 32, FakeReceiver::Behaviour::Refuse);
    open();
    QVERIFY(!box("chBoxGps")->isChecked());
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    box("chBoxGps")->click();
    clickSave();
    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY(rig->settle());
    QVERIFY(rig->framesOf(3, 160).isEmpty());
    QVERIFY(boxes.texts().first().contains(QStringLiteral("GNSS mask")));
}

void TestNavigationSystemsWidget::refusedSetReadsTheMaskAgain()
{
    open();
    rig->refuseSet(MSG_CONFIGURATION, 160);
    rig->receiver.clearReceivedFrames();
    box("chBoxGps")->click();
    clickSave();
    QVERIFY(rig->settle());
    QVERIFY(rig->settle()); // the read queued on the refusal comes after the first marker
    // Save's own read, and one more after the refusal.
    QCOMPARE(rig->framesOf(3, 32).size(), 2);
    // The click unticked GPS, but the refused receiver value is still 0x1F, so reading it again
    // ticks the box.
    QVERIFY(box("chBoxGps")->isChecked());
}

QTEST_MAIN(TestNavigationSystemsWidget)
#include "tst_navigationsystemswidget.moc"
