/*
 * Runs the atmospheric corrections page against a fake receiver, checking what the page shows and
 * which frames a save sends. init() gives the receiver three payloads before the page exists; a
 * test then opens the page, edits widgets found by object name, clicks save and looks at the
 * frames once the link has settled. The checks use plain numbers: type 3 is MSG_CONFIGURATION, and
 * a write has the sub-id of its read plus 128, so 45, 46 and 47 are written as 173, 174 and 175. A
 * refused read has to be arranged before open().
 */
#include "pagerig.h"
#include "settings/pages/atmosphericcorrectionswidget.h"
#include "support/modalboxanswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Copies the bits of the values, so payload comparisons are exact and need no float tolerance. The
// bytes stand in the host's order, four to a value, which makes 32 for kModel.
QByteArray floats(const QVector<float>& values)
{
    QByteArray bytes;
    for (float value : values) {
        char raw[4];
        std::memcpy(raw, &value, 4);
        bytes.append(raw, 4);
    }
    return bytes;
}

// The order is a0 to a3, then b0 to b3. The first value is far below the six decimals the page
// shows and appears as 0.000000; a save that took it from the text would send zero and fail the
// comparison with kModel.
const QVector<float> kModel = {1.1176e-08f, 0.5f, -2.25f, 0.12345f, 1.0f, 2.0f, 3.0f, 4.0f};

} // namespace

// The rig, the page, open(), child() and the check helpers come from the private fixture base.
// QObject has to stay the first base, because moc requires it.
class TestAtmosphericCorrectionsWidget : public QObject, private PageFixture<AtmosphericCorrectionsWidget>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reportsAreShown();
    void unchangedPageSendsNothingAndReadsAgain();
    void untouchedCoefficientsGoBackExactly();
    void failedCorrectionReadAndModelEditSendsTheModelOnly();
    void correctionsWhoseReadFailedAreNotSent();
    void exclusionsAreSentAsTheirBits();
    void refusedInput_data();
    void refusedInput();
    void typedGroupSeparatorIsRefused_data();
    void typedGroupSeparatorIsRefused();
};

void TestAtmosphericCorrectionsWidget::init()
{
    rig = std::make_unique<PageRig>();
    QVERIFY(rig->connectLink());
    // One byte of value 2, since the count comes first; the page shows it as SAAST.
    rig->receiver.setValue(MSG_CONFIGURATION, 46, QByteArray(1, 2));
    rig->receiver.setValue(MSG_CONFIGURATION, 45, floats(kModel));
    // In order: the mode (4 is shown as GPS), two bytes of exclusion bits and the threshold, 0x0C
    // = 12. The first bit byte has 0x02 for User, the second 0x04 for DUAL_FRQ.
    rig->receiver.setValue(MSG_CONFIGURATION, 47, QByteArray("\x04\x02\x04\x0C", 4));
    page = std::make_unique<AtmosphericCorrectionsWidget>();
    page->show();
}

void TestAtmosphericCorrectionsWidget::cleanup()
{
    // The page goes before the rig it was opened against.
    page.reset();
    rig.reset();
}

void TestAtmosphericCorrectionsWidget::reportsAreShown()
{
    open();
    QCOMPARE(child<QComboBox>("comBox_TropoCorr")->currentText(), QStringLiteral("SAAST"));
    QCOMPARE(child<QComboBox>("comBoxIonoCorrMode")->currentText(), QStringLiteral("GPS"));
    QCOMPARE(child<QLineEdit>("lineEditIonoCorrTrashold")->text(), QStringLiteral("12"));
    QCOMPARE(child<QLineEdit>("lineEdit_A0")->text(), QStringLiteral("0.000000"));
    QCOMPARE(child<QLineEdit>("lineEdit_A1")->text(), QStringLiteral("0.500000"));
    QVERIFY(child<QCheckBox>("chBoxExludeMask_User")->isChecked());
    QVERIFY(child<QCheckBox>("chBoxExludeMask_DUAL_FRQ")->isChecked());
    QVERIFY(!child<QCheckBox>("chBoxExludeMask_GPS")->isChecked());
}

void TestAtmosphericCorrectionsWidget::unchangedPageSendsNothingAndReadsAgain()
{
    open();
    clickSave();
    QVERIFY(rig->settle());
    QVERIFY(rig->framesOf(3, 173).isEmpty());
    QVERIFY(rig->framesOf(3, 174).isEmpty());
    QVERIFY(rig->framesOf(3, 175).isEmpty());
    // The page reads again even when it had nothing to write.
    QCOMPARE(rig->framesOf(3, 47).size(), 1);
}

// The eight coefficients travel in one payload, so an edit of b0 (index 4) sends the other seven
// along. Those must be the reported bits, not the rounded text.
void TestAtmosphericCorrectionsWidget::untouchedCoefficientsGoBackExactly()
{
    open();
    child<QLineEdit>("lineEdit_B0")->setText(QStringLiteral("7.5"));
    child<QLineEdit>("lineEdit_A2")->clear(); // emptied: the reported value stays
    clickSave();
    QVERIFY(rig->settle());
    QVector<float> expected = kModel;
    expected[4] = 7.5f;
    QCOMPARE(rig->framesOf(3, 173).size(), 1);
    QCOMPARE(rig->framesOf(3, 173).first().payload, floats(expected));
    QVERIFY(rig->framesOf(3, 175).isEmpty());
}

void TestAtmosphericCorrectionsWidget::failedCorrectionReadAndModelEditSendsTheModelOnly()
{
    rig->receiver.setBehaviour(MSG_CONFIGURATION, 47, FakeReceiver::Behaviour::Refuse);
    open();
    // A failed read leaves the field empty, and that must not count as an edit: the later save
    // sends the model and raises no claim on the corrections.
    QVERIFY(child<QLineEdit>("lineEditIonoCorrTrashold")->text().isEmpty());
    child<QLineEdit>("lineEdit_A1")->setText(QStringLiteral("0.75"));
    clickSave();
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(3, 173).size(), 1);
    QVERIFY(rig->framesOf(3, 175).isEmpty());
    QVERIFY(rig->framesOf(3, 174).isEmpty());
}

void TestAtmosphericCorrectionsWidget::correctionsWhoseReadFailedAreNotSent()
{
    rig->receiver.setBehaviour(MSG_CONFIGURATION, 47, FakeReceiver::Behaviour::Refuse);
    open();
    // Has to exist before the click, because a modal box holds up the code that opened it until it
    // is answered.
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    // Mode and one exclusion are now set, but the threshold has neither a reported nor a typed
    // value.
    child<QComboBox>("comBoxIonoCorrMode")->setCurrentIndex(2);
    QTest::mouseClick(child<QCheckBox>("chBoxExludeMask_GPS"), Qt::LeftButton);
    clickSave();
    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY(rig->settle());
    QVERIFY(rig->framesOf(3, 175).isEmpty());
    QVERIFY(boxes.texts().first().contains(QStringLiteral("IONO corrections")));
}

void TestAtmosphericCorrectionsWidget::exclusionsAreSentAsTheirBits()
{
    open();
    QTest::mouseClick(child<QCheckBox>("chBoxExludeMask_User"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>("chBoxExludeMask_SBAS_Grid"), Qt::LeftButton);
    child<QLineEdit>("lineEditIonoCorrTrashold")->setText(QStringLiteral("200"));
    clickSave();
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(3, 175).size(), 1);
    // From 04 02 04 0C: clearing User turns 0x02 into 0x00, SBAS_Grid adds 0x02 to 0x04 and gives
    // 0x06, and 200 is 0xC8. The untouched mode and DUAL_FRQ bit go back as they came.
    QCOMPARE(rig->framesOf(3, 175).first().payload, QByteArray("\x04\x00\x06\xC8", 4));
}

void TestAtmosphericCorrectionsWidget::refusedInput_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    // The threshold is a single byte, so 300 cannot fit and 12.9 must not be cut to 12. Qt's
    // number parsing accepts nan and inf, and 1e39 fits a double but exceeds the float maximum of
    // about 3.4e38, so these need checks after parsing.
    QTest::newRow("threshold 300") << "lineEditIonoCorrTrashold" << "300" << "Trashold, %";
    QTest::newRow("threshold 12.9") << "lineEditIonoCorrTrashold" << "12.9" << "Trashold, %";
    QTest::newRow("threshold abc") << "lineEditIonoCorrTrashold" << "abc" << "Trashold, %";
    QTest::newRow("threshold -1") << "lineEditIonoCorrTrashold" << "-1" << "Trashold, %";
    QTest::newRow("coefficient nan") << "lineEdit_A0" << "nan" << "a0";
    QTest::newRow("coefficient inf") << "lineEdit_B3" << "inf" << "b3";
    QTest::newRow("coefficient 1e39") << "lineEdit_A3" << "1e39" << "a3";
}

void TestAtmosphericCorrectionsWidget::refusedInput()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, named);
    open();
    child<QComboBox>("comBox_TropoCorr")->setCurrentIndex(0); // a change that would go out
    // The Latin-1 temporary lives until the end of the whole statement, so the pointer stays valid
    // during the lookup.
    child<QLineEdit>(field.toLatin1().constData())->setText(text);
    checkSaveRefused(text, named);
}

// A comma typed for a decimal point is no thousands separator: the field is
// refused by name and the receiver gets nothing, not 500 for "0,500".
void TestAtmosphericCorrectionsWidget::typedGroupSeparatorIsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    // With the comma dropped, the coefficients would read 500, 55750 and 1500, which are ordinary
    // finite numbers that a range check lets through.
    QTest::newRow("a0 0,500") << "lineEdit_A0" << "0,500" << "a0";
    QTest::newRow("b0 55,750") << "lineEdit_B0" << "55,750" << "b0";
    QTest::newRow("a1 1,500") << "lineEdit_A1" << "1,500" << "a1";
    QTest::newRow("threshold 0,500") << "lineEditIonoCorrTrashold" << "0,500" << "Trashold, %";
}

void TestAtmosphericCorrectionsWidget::typedGroupSeparatorIsRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, named);
    checkTypedTextRefused(field, text, named);
}

// QTEST_MAIN sets up the QApplication that widgets need. The moc file is included after it because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAtmosphericCorrectionsWidget)
#include "tst_atmosphericcorrectionswidget.moc"
