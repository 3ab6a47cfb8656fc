/*
 * Loads a PPPControlsWidget from a fake receiver, edits its fields and checks the frames that the
 * receiver then gets. init() stores one value for each of sub-ids 0 to 14 and shows the page, but
 * sends no reads, so a test can still change values or behaviours before open(). After that the
 * usual path is to edit a field, call clickSave(), let rig->settle() drain the traffic, and count
 * frames. settle() adds a marker frame of its own, so a total of 1 means that the page sent
 * nothing.
 */
#include "pagerig.h"
#include "settings/pages/pppcontrolswidget.h"
#include "support/modalboxanswerer.h"
#include "support/typedseparators.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {
// Copies the float's bytes in the host's own order. Payloads are compared byte for byte, so a
// field's text must parse to exactly the float written here: "0.04" has to give the same four
// bytes as 0.04f.
QByteArray f32(float value)
{
    char raw[4];
    std::memcpy(raw, &value, 4);
    return QByteArray(raw, 4);
}
} // namespace

// PageFixture supplies rig, page, open(), child() and clickSave(). QtTest runs the private slots,
// feeds each test from the slot of the same name ending in _data, and calls init() and cleanup()
// around every row, so no row sees the edits of another.
class TestPPPControlsWidget : public QObject, private PageFixture<PPPControlsWidget>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reportsAreShown();
    void untouchedValuesAreNotSent();
    void changedValueIsSentAlone_data();
    void changedValueIsSentAlone();
    void refusedInput_data();
    void refusedInput();
    void typedSeparatorIsRefused_data();
    void typedSeparatorIsRefused();
    void unknownValuesShowEmptyAndAreNotSent();
    void dynamicsFollowTheirOwnReply();
    void controlSTogglesTheAdvancedFields();
    void resetSendsItsCommand();
    void replyNineSecondsLateLeavesTheFieldsAnsweredAtOnceShown();

};

// If the link cannot be made, QVERIFY leaves init() before the page exists, and QtTest then skips
// the test function. Tests that need other stored values overwrite these before they call open().
void TestPPPControlsWidget::init()
{
    rig = std::make_unique<PageRig>();
    QVERIFY(rig->connectLink());
    FakeReceiver& r = rig->receiver;
    r.setValue(MSG_PPP, 0, QByteArray(1, 1));
    r.setValue(MSG_PPP, 1, QByteArray(1, 0));
    r.setValue(MSG_PPP, 2, QByteArray(1, 2));
    r.setValue(MSG_PPP, 3, QByteArray(1, 80)); // outside its range, as received
    r.setValue(MSG_PPP, 4, QByteArray(1, 30));
    // Has more decimals than the field shows: the page displays 0.1235. Sending the displayed text
    // back would change the receiver's value, which untouchedValuesAreNotSent() would notice as an
    // extra frame.
    r.setValue(MSG_PPP, 5, f32(0.12345f));
    r.setValue(MSG_PPP, 6, f32(100.0f));
    r.setValue(MSG_PPP, 7, f32(10.0f));
    // Another value that its text cannot carry: with eight decimals it is shown as 0.00000001,
    // which is a different float.
    r.setValue(MSG_PPP, 8, f32(1.1176e-08f));
    r.setValue(MSG_PPP, 9, f32(1.0f));
    r.setValue(MSG_PPP, 10, f32(0.01f));
    r.setValue(MSG_PPP, 11, f32(50.0f));
    r.setValue(MSG_PPP, 12, f32(0.5f));
    r.setValue(MSG_PPP, 13, f32(1.0f));
    r.setValue(MSG_PPP, 14, f32(0.003f));
    page = std::make_unique<PPPControlsWidget>();
    page->show();
}

void TestPPPControlsWidget::cleanup()
{
    // The page goes first, while the controller it was given still exists in the rig.
    page.reset();
    rig.reset();
}

void TestPPPControlsWidget::reportsAreShown()
{
    open();
    QCOMPARE(child<QComboBox>("comBoxEnable")->currentText(), QStringLiteral("ON"));
    QCOMPARE(child<QComboBox>("comBoxDinamic")->currentText(), QStringLiteral("Auto"));
    // The largest mask accepted from the user is 70, yet a reported 80 is shown as it came. The
    // range applies to what is typed, not to what is read.
    QCOMPARE(child<QLineEdit>("lineEditElevationMask")->text(), QStringLiteral("80"));
    QCOMPARE(child<QLineEdit>("lineEditPostAcrEst")->text(), QStringLiteral("0.1235"));
    QCOMPARE(child<QLineEdit>("lineEditTauNoise")->text(), QStringLiteral("0.00000001"));
    // isHidden() tells whether the widget itself was hidden, so the result does not depend on the
    // state of its parents.
    QVERIFY(child<QWidget>("widgetSecretFields")->isHidden());
}

void TestPPPControlsWidget::untouchedValuesAreNotSent()
{
    open();
    clickSave();
    QVERIFY(rig->settle());
    QCOMPARE(rig->receiver.receivedFrames().size(), 1); // the marker alone
}

void TestPPPControlsWidget::changedValueIsSentAlone_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // The sub-id of a set is that of the matching read plus 128: the elevation mask is read as 3
    // and set as 131, PhAcrEst is read as 14 and set as 142.
    QTest::addColumn<int>("subId");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("elevation 0") << "lineEditElevationMask" << "0" << 131 << QByteArray(1, 0);
    QTest::newRow("elevation 70") << "lineEditElevationMask" << "70" << 131 << QByteArray(1, 70);
    QTest::newRow("C/No 10") << "lineEditCNoMask" << "10" << 132 << QByteArray(1, 10);
    QTest::newRow("C/No 50") << "lineEditCNoMask" << "50" << 132 << QByteArray(1, 50);
    QTest::newRow("TauNoise 0.04") << "lineEditTauNoise" << "0.04" << 136 << f32(0.04f);
    QTest::newRow("TropoAmbNoise 0.13") << "lineEditTropoAmbNoise" << "0.13" << 138 << f32(0.13f);
    QTest::newRow("RngAcrEst 0.01") << "lineEditRngAcrEst" << "0.01" << 141 << f32(0.01f);
    // A trailing dot with no digits after it still counts as a number, here 10.
    QTest::newRow("RngAcrEst 10") << "lineEditRngAcrEst" << "10." << 141 << f32(10.0f);
    QTest::newRow("PhAcrEst 0.001") << "lineEditPhAcrEst" << "0.001" << 142 << f32(0.001f);
    QTest::newRow("PhAcrEst 0.05") << "lineEditPhAcrEst" << "0.05" << 142 << f32(0.05f);
    QTest::newRow("PosAcrEst 0.12345") << "lineEditPostAcrEst" << "0.5" << 133 << f32(0.5f);
}

void TestPPPControlsWidget::changedValueIsSentAlone()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, subId);
    QFETCH(QByteArray, payload);
    open();
    child<QLineEdit>(field.toLatin1().constData())->setText(text);
    clickSave();
    QVERIFY(rig->settle());
    // One set and the marker. Counting all frames, not just those of this sub-id, is what proves
    // that no other field went out with it.
    QCOMPARE(rig->receiver.receivedFrames().size(), 2);
    QCOMPARE(rig->framesOf(13, subId).size(), 1);
    QCOMPARE(rig->framesOf(13, subId).first().payload, payload);

    clickSave(); // the value sent is now the receiver's
    QVERIFY(rig->settle());
    // Received frames pile up over both saves, so a set sent again would make this 2.
    QCOMPARE(rig->framesOf(13, subId).size(), 1);
}

// Mostly values just past a limit whose accepted side is in changedValueIsSentAlone_data(), such
// as 71 against 70 or 0.05 against 0.04. The others are parsing cases: 99999999999 does not fit a
// 32-bit integer, and a lone dot holds no digits. "nan" does parse as a double, but every ordered
// comparison with it is false, so a check for "below minimum or above maximum" alone would let it
// through.
void TestPPPControlsWidget::refusedInput_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("elevation 71") << "lineEditElevationMask" << "71" << "Elevation Mask";
    QTest::newRow("elevation 99999999999") << "lineEditElevationMask" << "99999999999" << "Elevation Mask";
    QTest::newRow("C/No 9") << "lineEditCNoMask" << "9" << "C/No Mask";
    QTest::newRow("C/No 51") << "lineEditCNoMask" << "51" << "C/No Mask";
    QTest::newRow("TauNoise 0.05") << "lineEditTauNoise" << "0.05" << "TauNoise";
    QTest::newRow("TropoAmbNoise 0.14") << "lineEditTropoAmbNoise" << "0.14" << "TropoAmbNoise";
    QTest::newRow("RngAcrEst 0.005") << "lineEditRngAcrEst" << "0.005" << "RngAcrEst";
    QTest::newRow("PhAcrEst 0.0009") << "lineEditPhAcrEst" << "0.0009" << "PhAcrEst";
    QTest::newRow("PhAcrEst 0.06") << "lineEditPhAcrEst" << "0.06" << "PhAcrEst";
    QTest::newRow("PosAcrEst nan") << "lineEditPostAcrEst" << "nan" << "PosAcrEst";
    QTest::newRow("Tau a dot") << "lineEditRngAcrEst" << "." << "RngAcrEst";
}

void TestPPPControlsWidget::refusedInput()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, named);
    open();
    // Has to exist before the save, because a modal box runs its own event loop and would hold the
    // test until something answers it.
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    // A valid edit beside the invalid one shows that a single bad field holds back the whole save.
    // In the two C/No rows the next line overwrites this 20, so those rows test the bad value
    // only.
    child<QLineEdit>("lineEditCNoMask")->setText(QStringLiteral("20")); // would go out
    child<QLineEdit>(field.toLatin1().constData())->setText(text);
    clickSave();
    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY(rig->settle());
    // Just the marker: the valid C/No mask of 20 was held back too.
    QCOMPARE(rig->receiver.receivedFrames().size(), 1);
    QVERIFY2(boxes.texts().first().contains(named), qPrintable(boxes.texts().first()));
}

// A separator typed into a field that cannot take it reaches the field and
// the check: "1,5" in the C/No mask is not sent as 15, nor "0,5" as 5.
void TestPPPControlsWidget::typedSeparatorIsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    // The helper adds rows to the table declared above, so the three columns must come first and
    // keep this order and type.
    addSeparatorRows({{"lineEditElevationMask", "Elevation Mask"}, {"lineEditCNoMask", "C/No Mask"}});
    QTest::newRow("PosAcrEst 0,5") << "lineEditPostAcrEst" << "0,5" << "PosAcrEst";
    // With a comma as group separator this would be read as 1000, and with a decimal comma as 1.
    // The field accepts neither reading.
    QTest::newRow("MaxObjVel 1,000") << "lineEditMaxObjVel" << "1,000" << "MaxObjVel";
}

void TestPPPControlsWidget::typedSeparatorIsRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, named);
    checkTypedTextRefused(field, text, named);
}

void TestPPPControlsWidget::unknownValuesShowEmptyAndAreNotSent()
{
    // Behaviours must be set before open(), which is what sends the reads they apply to.
    rig->receiver.setBehaviour(MSG_PPP, 3, FakeReceiver::Behaviour::Refuse);
    rig->receiver.setBehaviour(MSG_PPP, 0, FakeReceiver::Behaviour::Refuse);
    rig->receiver.setBehaviour(MSG_PPP, 7, FakeReceiver::Behaviour::Refuse);
    open();
    QVERIFY(child<QLineEdit>("lineEditElevationMask")->text().isEmpty());
    QVERIFY(child<QLineEdit>("lineEditTau")->text().isEmpty());
    // Index -1 is Qt's "no selection". Leaving the first entry selected would pass off a guess as
    // the receiver's state.
    QCOMPARE(child<QComboBox>("comBoxEnable")->currentIndex(), -1);
    // An empty field whose value was never read is not treated as refused input: nothing is sent
    // for it, and the field stays empty afterwards.
    clickSave();
    QVERIFY(rig->settle());
    QCOMPARE(rig->receiver.receivedFrames().size(), 1);
    QVERIFY(child<QLineEdit>("lineEditElevationMask")->text().isEmpty());
}

// Two replies carry a dynamic mode: 13/2 belongs to this page and 3/34 to the solution settings.
// They are given different values, 1 and 0, so if the page took the second reply as its own the
// box would change from 1 to 0.
void TestPPPControlsWidget::dynamicsFollowTheirOwnReply()
{
    rig->receiver.setValue(MSG_PPP, 2, QByteArray(1, 1));
    rig->receiver.setValue(MSG_CONFIGURATION, 34, QByteArray(1, 0));
    open();
    QCOMPARE(child<QComboBox>("comBoxDinamic")->currentData().toInt(), 1);
    rig->engine()->requestDinamicMode(); // the solution settings' dynamic mode, 3/34
    QVERIFY(rig->settle());
    QCOMPARE(child<QComboBox>("comBoxDinamic")->currentData().toInt(), 1);
}

// Needs no open(), since the toggle does not depend on the receiver. The events go straight to
// forwardKeyPress(), so keyboard focus plays no part.
void TestPPPControlsWidget::controlSTogglesTheAdvancedFields()
{
    QWidget* advanced = child<QWidget>("widgetSecretFields");
    QKeyEvent plainS(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier);
    page->forwardKeyPress(&plainS);
    QVERIFY(advanced->isHidden());
    QKeyEvent controlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
    page->forwardKeyPress(&controlS);
    QVERIFY(!advanced->isHidden());
    // Shift held as well does not stop the toggle: this second accepted press hides the fields
    // again.
    QKeyEvent controlShiftS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    page->forwardKeyPress(&controlShiftS);
    QVERIFY(advanced->isHidden());
}

void TestPPPControlsWidget::resetSendsItsCommand()
{
    open();
    QKeyEvent controlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
    page->forwardKeyPress(&controlS);
    QTest::mouseClick(child<QPushButton>("btnReset"), Qt::LeftButton);
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(13, 143).size(), 1);
    // The reset command and the marker. The page does not read its values again after a reset, so
    // the fields keep their old text, as the next check shows.
    QCOMPARE(rig->receiver.receivedFrames().size(), 2);
    QCOMPARE(child<QLineEdit>("lineEditTau")->text(), QStringLiteral("10.0000"));
}

// The first read's reply comes 9 s late, and the receiver answers in order.
// Until the line is in step again the reads fail one per time-out, unsent; a
// field whose read the receiver got after that shows its own value, and no
// field shows another's.
void TestPPPControlsWidget::replyNineSecondsLateLeavesTheFieldsAnsweredAtOnceShown()
{
    FakeReceiver& r = rig->receiver;
    // Values for sub-ids 5 to 14 in order, all different from one another and from 33 and 44
    // below, so a reply credited to the wrong field shows up in the text.
    const QList<float> reals{5.5f, 66.0f, 7.25f, 0.008f, 0.9f, 0.0101f, 11.5f, 0.125f, 1.25f,
                             0.0141f};
    for (int k = 0; k < reals.size(); ++k)
        r.setValue(MSG_PPP, quint8(5 + k), f32(reals.at(k)));
    r.setValue(MSG_PPP, 3, QByteArray(1, 33));
    r.setValue(MSG_PPP, 4, QByteArray(1, 44));
    r.setAnswersInOrder(true);
    r.setBehaviour(MSG_PPP, 0, FakeReceiver::Behaviour::Late, 9000, 1);
    // Fields by sub-id, with the text of their own value.
    const QList<QPair<const char*, QString>> fields{
        {"lineEditElevationMask", "33"},
        {"lineEditCNoMask", "44"},
        {"lineEditPostAcrEst", "5.5000"},
        {"lineEditMaxObjVel", "66.0000"},
        {"lineEditTau", "7.2500"},
        {"lineEditTauNoise", QString::number(double(0.008f), 'f', 8)},
        {"lineEditTropoAmb", "0.9000"},
        {"lineEditTropoAmbNoise", QString::number(double(0.0101f), 'f', 8)},
        {"lineEditIonoAmb", "11.5000"},
        {"lineEditIonoAmbNoise", "0.12500000"},
        {"lineEditRngAcrEst", "1.2500"},
        {"lineEditPhAcrEst", "0.0141"}};

    bool burstCame = false;
    QSet<int> sentAfter; // sub-ids the receiver got after the late reply left
    // Receiver object for both connections. It is declared after the variables that the lambdas
    // capture and so is destroyed before them, which cuts the connections before those references
    // dangle; the rig lives on until cleanup().
    QObject context;
    connect(rig->controller->getParserProxy(), &ParserProxy::bmtStatusReceived, &context,
            [&] { burstCame = true; });
    connect(&r, &FakeReceiver::frameReceived, &context, [&](const FakeReceiver::Frame& frame) {
        if (burstCame && frame.type == MSG_PPP)
            sentAfter << frame.subId;
    });
    // The slots above must be connected before this point, because refresh() starts the reads
    // whose replies and frames they record.
    page->setController(rig->controller);
    page->refresh();
    // Both conditions are needed: an empty queue alone would not show that the late reply had
    // arrived. The limit leaves room for the 9 s delay and for the reads that time out.
    QVERIFY(waitUntil([&] { return burstCame && rig->engine()->queuedRequests().isEmpty(); },
                      30000));

    // Keeps the loop below from passing on an empty page, since it accepts empty fields whose
    // reads did not reach the receiver after the late reply.
    QVERIFY2(sentAfter.size() >= 4, qPrintable(QString::number(sentAfter.size())));
    QStringList wrong;
    for (int k = 0; k < fields.size(); ++k) {
        // The list starts at sub-id 3, so index 0 is the elevation mask and index 11 is PhAcrEst,
        // sub-id 14.
        const int subId = k + 3;
        const QString text = child<QLineEdit>(fields.at(k).first)->text();
        // For lineEditTau, index 4 and sub-id 7, "7.2500" passes and "66.0000" fails, being its
        // neighbour's value. An empty text passes only if 7 is not in sentAfter. Mismatches are
        // collected, so one failure message names all the fields concerned.
        if (text == fields.at(k).second || (text.isEmpty() && !sentAfter.contains(subId)))
            continue;
        wrong << QStringLiteral("%1 shows \"%2\"").arg(QLatin1String(fields.at(k).first), text);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    const QList<QPair<const char*, int>> combos{
        {"comBoxEnable", 1}, {"comBoxFrqComb", 0}, {"comBoxDinamic", 2}};
    for (const auto& combo : combos) {
        auto* box = child<QComboBox>(combo.first);
        // A box without a selection is accepted here, as its read may have failed; a selected
        // entry must match the value stored by init().
        if (box->currentIndex() != -1)
            QCOMPARE(box->currentData().toInt(), combo.second);
    }
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included at the
// end, after the definition.
QTEST_MAIN(TestPPPControlsWidget)
#include "tst_pppcontrolswidget.moc"
