/*
 * Tests two constellation pages that share one fake receiver: the first with bands, swaps and SBAS
 * satellites, the second with two tables of 16-bit codes. open() connects a page to the rig, lets
 * its reads finish and then clears the frame record, so later counts begin at the save. Each
 * settle() adds one marker frame of its own, which is why a save that sends nothing still leaves a
 * count of 1. Type 12 is MSG_CONSTELLATION, and the writes checked here have the read's sub-id
 * plus 128.
 */
#include "pagerig.h"
#include "settings/pages/constellationcontrolwidget1.h"
#include "settings/pages/constellationcontrolwidget2.h"
#include "support/modalboxanswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {
// Builds a table of 14 codes, 28 bytes, from the first few. The rest are filled with their own
// index, so codes({0x1234}) gives 34 12 01 00 02 00 and so on, and a code that lands in the wrong
// place shows up in a comparison.
QByteArray codes(std::initializer_list<int> first)
{
    QByteArray bytes;
    int i = 0;
    for (int code : first) {
        // Low byte first: 0x00A1 becomes A1 00.
        bytes.append(char(code & 0xFF)).append(char(code >> 8));
        ++i;
    }
    // Goes on from where the given codes ended, so the filler value equals the position.
    for (; i < 14; ++i)
        bytes.append(char(i)).append('\0');
    return bytes;
}
} // namespace

// Both constellation pages: bands, swaps and SBAS satellites; NavIC codes.
class TestConstellationControlWidgets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bandsAndSatellitesAreShown();
    void bandWithoutItemIsKeptAndSwapSentAlone();
    void failedSatelliteReadAndSwapSendsNoSatellites();
    void bandsWhoseReadFailedAreSentOnlyWhenComplete();
    void satelliteInput_data();
    void satelliteInput();
    void sbasSecondBandCannotBeChosen();
    void codesAreShownInHexadecimal();
    void codeInput_data();
    void codeInput();
    void failedCodeReadAndOneCodeSendsNothing();

private:
    // The page is a parameter because two pages are alive at once. findChild gives null for an
    // unknown name or a wrong type, and the tests use the result directly, so names here must
    // follow the form.
    template<typename T>
    T* child(QWidget* page, const char* name) { return page->findChild<T*>(name); }
    void clickSave(QWidget* page)
    {
        QTest::mouseClick(child<QPushButton>(page, "btnSave"), Qt::LeftButton);
    }
    // The controller has to be set before refresh(), which needs it to reach the receiver.
    template<typename Page>
    void open(Page* page)
    {
        page->show();
        page->setController(rig->controller);
        page->refresh();
        QVERIFY(rig->settle());
        // Cleared only after the reads have settled; earlier, late reads would be counted as part
        // of the save.
        rig->receiver.clearReceivedFrames();
    }

    // The pages are given the rig's controller, so cleanup() destroys them before the rig.
    std::unique_ptr<PageRig> rig;
    std::unique_ptr<ConstellationControlWidget1> one;
    std::unique_ptr<ConstellationControlWidget2> two;
};

void TestConstellationControlWidgets::init()
{
    rig = std::make_unique<PageRig>();
    QVERIFY(rig->connectLink());
    FakeReceiver& r = rig->receiver;
    // The six bytes run GPS, GLONASS, BeiDou, Galileo, NavIC, SBAS. The explicit length matters
    // here and below, since a plain C string would end at its first zero byte.
    r.setValue(MSG_CONSTELLATION, 0, QByteArray("\x01\x01\x02\x01\x00\x01", 6)); // BeiDou 2: no item
    r.setValue(MSG_CONSTELLATION, 1, QByteArray("\x02\x01\x01\x02\x01\x01", 6));
    // Satellites 120, 124, three empty places and 156.
    r.setValue(MSG_CONSTELLATION, 2, QByteArray("\x78\x7C\x00\x00\x00\x9C", 6));
    // Swap flags in the same order as the bands; GPS alone is swapped.
    r.setValue(MSG_CONSTELLATION, 5, QByteArray("\x01\x00\x00\x00\x00\x00", 6));
    r.setValue(MSG_CONSTELLATION, 3, codes({0x0000, 0x00A1, 0xFFFF}));
    r.setValue(MSG_CONSTELLATION, 4, codes({0x1234}));
    one = std::make_unique<ConstellationControlWidget1>();
    two = std::make_unique<ConstellationControlWidget2>();
}

void TestConstellationControlWidgets::cleanup()
{
    one.reset();
    two.reset();
    rig.reset();
}

void TestConstellationControlWidgets::bandsAndSatellitesAreShown()
{
    open(one.get());
    QCOMPARE(child<QComboBox>(one.get(), "comBoxGpsPrimFrq")->currentText(), QStringLiteral("L1"));
    // The reported 2 matches no entry, so nothing is selected instead of a wrong band being shown.
    QCOMPARE(child<QComboBox>(one.get(), "comBoxBdoPrimFrq")->currentIndex(), -1);
    QCOMPARE(child<QComboBox>(one.get(), "comBoxGpsSecondFrq")->currentText(), QStringLiteral("L5"));
    QCOMPARE(child<QComboBox>(one.get(), "comBoxSbasSecondFrq")->currentText(), QStringLiteral("L5"));
    QCOMPARE(child<QLineEdit>(one.get(), "lineEditSbas_2")->text(), QStringLiteral("124"));
    QVERIFY(child<QCheckBox>(one.get(), "chBoxSwapFrqGPS")->isChecked());
    QVERIFY(!child<QCheckBox>(one.get(), "chBoxSwapFrqGLO")->isChecked());
}

void TestConstellationControlWidgets::bandWithoutItemIsKeptAndSwapSentAlone()
{
    open(one.get());
    child<QCheckBox>(one.get(), "chBoxSwapFrqGAL")->click();
    clickSave(one.get());
    QVERIFY(rig->settle());
    // The two frames are the swap write and the marker. The primary bands must not go out just
    // because BeiDou has no selection.
    QCOMPARE(rig->receiver.receivedFrames().size(), 2);
    QCOMPARE(rig->framesOf(12, 133).size(), 1);
    // The reported GPS flag stays and the Galileo flag, fourth in the order, is added.
    QCOMPARE(rig->framesOf(12, 133).first().payload, QByteArray("\x01\x00\x00\x01\x00\x00", 6));
}

// The empty satellite fields come from the refused read, not from the user, so they must neither
// block the save nor be sent as zeros.
void TestConstellationControlWidgets::failedSatelliteReadAndSwapSendsNoSatellites()
{
    rig->receiver.setBehaviour(MSG_CONSTELLATION, 2, FakeReceiver::Behaviour::Refuse);
    open(one.get());
    QVERIFY(child<QLineEdit>(one.get(), "lineEditSbas_1")->text().isEmpty());
    child<QCheckBox>(one.get(), "chBoxSwapFrqGLO")->click();
    clickSave(one.get());
    QVERIFY(rig->settle());
    QVERIFY(rig->framesOf(12, 130).isEmpty());
    QCOMPARE(rig->framesOf(12, 133).size(), 1);
}

void TestConstellationControlWidgets::bandsWhoseReadFailedAreSentOnlyWhenComplete()
{
    rig->receiver.setBehaviour(MSG_CONSTELLATION, 0, FakeReceiver::Behaviour::Refuse);
    open(one.get());
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    // One band is chosen while the other five are unknown. The six travel together, so the save is
    // refused until the rest are filled in.
    child<QComboBox>(one.get(), "comBoxGpsPrimFrq")->setCurrentIndex(1);
    clickSave(one.get());
    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY(rig->settle());
    QVERIFY(rig->framesOf(12, 128).isEmpty());
    QVERIFY(boxes.texts().first().contains(QStringLiteral("Primary Frequency")));

    // Supplies the five missing bands, after which the same save goes through without any
    // successful read.
    for (const char* name : {"comBoxGloPrimFrq", "comBoxBdoPrimFrq", "comBoxGalPrimFrq",
                             "comBoxNavicPrimFrq", "comBoxSbasPrimFrq"})
        child<QComboBox>(one.get(), name)->setCurrentIndex(0);
    clickSave(one.get());
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(12, 128).size(), 1);
    // Index 1 for GPS and index 0 for the others are sent as the values 1 and 0.
    QCOMPARE(rig->framesOf(12, 128).first().payload, QByteArray("\x01\0\0\0\0\0", 6));
}

void TestConstellationControlWidgets::satelliteInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sent"); // -1: refused
    // Zero stands for an empty place, and 120 and 156 are the ends of the accepted range, with 119
    // and 157 just outside. The last row does not fit in 32 bits, so a conversion that wrapped
    // could not pass unnoticed.
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("120") << "120" << 120;
    QTest::newRow("156") << "156" << 156;
    QTest::newRow("119") << "119" << -1;
    QTest::newRow("157") << "157" << -1;
    QTest::newRow("99999999999") << "99999999999" << -1;
}

void TestConstellationControlWidgets::satelliteInput()
{
    QFETCH(QString, text);
    QFETCH(int, sent);
    open(one.get());
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    child<QLineEdit>(one.get(), "lineEditSbas_3")->setText(text);
    clickSave(one.get());
    QVERIFY(rig->settle());
    if (sent < 0) {
        QVERIFY(boxes.waitForBoxes(1));
        QVERIFY(boxes.texts().first().contains(QStringLiteral("SBAS #3")));
        // The one frame is the marker: a refused field stops the whole save.
        QCOMPARE(rig->receiver.receivedFrames().size(), 1);
    } else if (sent == 0) {
        QVERIFY(rig->framesOf(12, 130).isEmpty()); // 0 is what it held
    } else {
        QCOMPARE(rig->framesOf(12, 130).size(), 1);
        // The third byte alone changes; for 156 it is 0x9C.
        QCOMPARE(rig->framesOf(12, 130).first().payload,
                 QByteArray("\x78\x7C", 2) + char(sent) + QByteArray("\x00\x00\x9C", 3));
    }
}

// No open() is needed, as this is a property of the combo box itself. Disabling an item stops the
// user from picking it, while code can still make it current to show a reported value.
void TestConstellationControlWidgets::sbasSecondBandCannotBeChosen()
{
    auto* model = qobject_cast<QStandardItemModel*>(child<QComboBox>(one.get(), "comBoxSbasSecondFrq")->model());
    QVERIFY(model);
    QVERIFY(!model->item(1)->isEnabled());
    QVERIFY(model->item(0)->isEnabled());
}

// Codes are shown as four lower-case digits with leading zeros. Saving them untouched must send
// nothing, so the text has to convert back to the code it came from.
void TestConstellationControlWidgets::codesAreShownInHexadecimal()
{
    open(two.get());
    QCOMPARE(child<QLineEdit>(two.get(), "lineEditSat_1_L")->text(), QStringLiteral("0000"));
    QCOMPARE(child<QLineEdit>(two.get(), "lineEditSat_2_L")->text(), QStringLiteral("00a1"));
    QCOMPARE(child<QLineEdit>(two.get(), "lineEditSat_3_L")->text(), QStringLiteral("ffff"));
    QCOMPARE(child<QLineEdit>(two.get(), "lineEditSat_1_S")->text(), QStringLiteral("1234"));
    clickSave(two.get());
    QVERIFY(rig->settle());
    QCOMPARE(rig->receiver.receivedFrames().size(), 1);
}

void TestConstellationControlWidgets::codeInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // -1: refused
    // Both letter cases give the same code. Five digits would need more than 16 bits, G is no
    // hexadecimal digit, and a sign is refused.
    QTest::newRow("1a2b") << "1a2b" << 0x1A2B;
    QTest::newRow("1A2B") << "1A2B" << 0x1A2B;
    QTest::newRow("12345") << "12345" << -1;
    QTest::newRow("12G4") << "12G4" << -1;
    QTest::newRow("-1") << "-1" << -1;
}

void TestConstellationControlWidgets::codeInput()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    open(two.get());
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    child<QLineEdit>(two.get(), "lineEditSat_5_S")->setText(text);
    clickSave(two.get());
    QVERIFY(rig->settle());
    if (code < 0) {
        QVERIFY(boxes.waitForBoxes(1));
        QVERIFY(boxes.texts().first().contains(QStringLiteral("S band SAT #5")));
        QCOMPARE(rig->receiver.receivedFrames().size(), 1);
    } else {
        QCOMPARE(rig->framesOf(12, 132).size(), 1);
        QByteArray expected = codes({0x1234});
        // Satellite 5 is the fifth code, at bytes 8 and 9. For 0x1A2B the filler 04 00 becomes 2B
        // 1A.
        expected[8] = char(code & 0xFF);
        expected[9] = char(code >> 8);
        QCOMPARE(rig->framesOf(12, 132).first().payload, expected);
        // The L table was not edited, so it stays unsent although it is on the same page.
        QVERIFY(rig->framesOf(12, 131).isEmpty());
    }
}

// One typed code leaves 13 of the 14 in its table unknown, so the table cannot be sent. The S
// table was read and not changed, hence nothing but the marker goes out.
void TestConstellationControlWidgets::failedCodeReadAndOneCodeSendsNothing()
{
    rig->receiver.setBehaviour(MSG_CONSTELLATION, 3, FakeReceiver::Behaviour::Refuse);
    open(two.get());
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    child<QLineEdit>(two.get(), "lineEditSat_1_L")->setText(QStringLiteral("00ff"));
    clickSave(two.get());
    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY(rig->settle());
    QCOMPARE(rig->receiver.receivedFrames().size(), 1);
    QVERIFY(boxes.texts().first().contains(QStringLiteral("L5")));
}

QTEST_MAIN(TestConstellationControlWidgets)
#include "tst_constellationcontrolwidgets.moc"
