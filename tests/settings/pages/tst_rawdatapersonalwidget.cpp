/*
 * Checks how RawDataPersonalWidget turns the receiver's switches and 32-bit message masks into
 * check boxes and back into set frames. init() stores the switches and three masks, open() reads
 * them, and the tests click boxes, save and inspect the payloads. Each mask travels as a whole, so
 * one click sends every bit of its group, and the page has to know the bits last read before it
 * may send any.
 */
#include "pagerig.h"
#include "settings/pages/rawdatapersonalwidget.h"
#include "support/modalboxanswerer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {
// Builds the bytes by shifting, lowest first, so the result does not depend on the host's byte
// order: 0x401 becomes 01 04 00 00.
QByteArray u32(quint32 value)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char(value >> (8 * i)));
    return bytes;
}
} // namespace

class TestRawDataPersonalWidget : public QObject, private PageFixture<RawDataPersonalWidget>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reportsTickTheirBoxes();
    void unchangedPageSendsNothing();
    void messagesWithoutABoxAreKept();
    void untickingEveryMessageSendsZero();
    void switchIsSentWhenTicked();
    void messagesWhoseReadFailedAreNotSent();
    void refusedSetReadsOnlyItsGroup();

};

void TestRawDataPersonalWidget::init()
{
    rig = std::make_unique<PageRig>();
    QVERIFY(rig->connectLink());
    FakeReceiver& r = rig->receiver;
    r.setValue(MSG_RAW_DATA, 16, QByteArray(1, 1));
    r.setValue(MSG_RAW_DATA, 18, QByteArray(1, 0));
    r.setValue(MSG_RAW_DATA, 17, u32(0x06)); // MSM 7 and 1019: not in the boxes' order
    r.setValue(MSG_RAW_DATA, 48, QByteArray(1, 0));
    r.setValue(MSG_RAW_DATA, 50, QByteArray(1, 0));
    r.setValue(MSG_RAW_DATA, 49, u32(0x401)); // RANGE and IONUTC
    r.setValue(MSG_RAW_DATA, 32, QByteArray(1, 1));
    r.setValue(MSG_RAW_DATA, 33, u32(0x42)); // RTK_OBS, and bit 6, which has no box
    page = std::make_unique<RawDataPersonalWidget>();
    page->show();
}

void TestRawDataPersonalWidget::cleanup()
{
    page.reset();
    rig.reset();
}

void TestRawDataPersonalWidget::reportsTickTheirBoxes()
{
    open();
    QVERIFY(box("chBoxRtcmEnable")->isChecked());
    QVERIFY(!box("chBoxRtcm2Kvxb")->isChecked());
    QVERIFY(box("chBoxRtcmMSM7")->isChecked());
    QVERIFY(box("chBoxRtcm1019")->isChecked());
    QVERIFY(!box("chBoxRtcm1004_1012")->isChecked());
    QVERIFY(box("chBoxRANGE")->isChecked());
    QVERIFY(box("chBoxIONUTC")->isChecked());
    QVERIFY(box("chBoxKvxbMaskRtk")->isChecked());
    QVERIFY(!box("chBoxKvxbMaskIonutc")->isChecked());
}

void TestRawDataPersonalWidget::unchangedPageSendsNothing()
{
    open();
    clickSave();
    QVERIFY(rig->settle());
    QCOMPARE(rig->receiver.receivedFrames().size(), 1); // the marker alone
}

// One new tick must leave the rest of the mask as read. The stored 0x42 has bits 1 and 6; ticking
// GPS adds bit 17, giving 0x20042. Building the mask from the boxes alone would drop bit 6.
void TestRawDataPersonalWidget::messagesWithoutABoxAreKept()
{
    open();
    box("chBoxKvxbMaskGps")->click();
    clickSave();
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(8, 161).size(), 1);
    QCOMPARE(rig->framesOf(8, 161).first().payload, u32(1u << 1 | 1u << 6 | 1u << 17));
    QCOMPARE(rig->receiver.receivedFrames().size(), 2);
}

// Clearing both bits of 0x401 leaves 0, which is a real value and must be sent, not taken for
// "nothing to send".
void TestRawDataPersonalWidget::untickingEveryMessageSendsZero()
{
    open();
    box("chBoxRANGE")->click();
    box("chBoxIONUTC")->click();
    clickSave();
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(8, 177).size(), 1);
    QCOMPARE(rig->framesOf(8, 177).first().payload, u32(0));
}

void TestRawDataPersonalWidget::switchIsSentWhenTicked()
{
    open();
    box("chBoxNovatel2Kvxb")->click();
    box("chBoxRtcmEnable")->click();
    clickSave();
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(8, 144).size(), 1);
    QCOMPARE(rig->framesOf(8, 144).first().payload, QByteArray(1, 0));
    QCOMPARE(rig->framesOf(8, 178).size(), 1);
    QCOMPARE(rig->framesOf(8, 178).first().payload, QByteArray(1, 1));
    // The clicks were made in the opposite order, so the sequence of the frames comes from the
    // page and not from the user.
    QCOMPARE(rig->keys().indexOf(PageRig::key(8, 144)) < rig->keys().indexOf(PageRig::key(8, 178)), true);
}

// With mask 33 unread, a tick on GPS could only yield a mask of bit 17, which would switch off
// messages that the page knows nothing about. The page therefore sends nothing and names the group
// in a box.
void TestRawDataPersonalWidget::messagesWhoseReadFailedAreNotSent()
{
    rig->receiver.setBehaviour(MSG_RAW_DATA, 33, FakeReceiver::Behaviour::Refuse);
    open();
    QVERIFY(!box("chBoxKvxbMaskRtk")->isChecked());
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    box("chBoxKvxbMaskGps")->click();
    clickSave();
    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY(rig->settle());
    QVERIFY(rig->framesOf(8, 161).isEmpty());
    QVERIFY(boxes.texts().first().contains(QStringLiteral("KVXB messages")));
}

void TestRawDataPersonalWidget::refusedSetReadsOnlyItsGroup()
{
    open();
    // Refuses only the RTCM mask, 145; the KVXB mask, 161, is changed in the same save and goes
    // through.
    rig->refuseSet(MSG_RAW_DATA, 145);
    box("chBoxRtcm1041")->click();
    box("chBoxKvxbMaskGal")->click();
    clickSave();
    QVERIFY(rig->settle());
    // The refusal leads to a further read, 8/17. This second settle lets its answer in before the
    // boxes are compared.
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(8, 17).size(), 1);
    QVERIFY(rig->framesOf(8, 33).isEmpty());
    // The new read brought back the receiver's mask, which undoes the refused tick. The accepted
    // tick in the other group stays, and that group is not read again.
    QVERIFY(!box("chBoxRtcm1041")->isChecked());
    QVERIFY(box("chBoxKvxbMaskGal")->isChecked());
}

QTEST_MAIN(TestRawDataPersonalWidget)
#include "tst_rawdatapersonalwidget.moc"
