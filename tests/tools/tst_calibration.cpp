/*
 * Drives the calibration window through its named widgets against a fake receiver and checks both
 * what the window shows and the exact bytes it sends. Each test starts with a fresh link and
 * preset answers for the position (sub-id 0) and the current table (sub-id 3). The test may then
 * change those answers before open() shows the window and hands it the controller, which starts
 * its reads. Saving sends sub-id 132 and setting the position sends 128, so most checks end by
 * looking at the recorded frames of one of these.
 */
#include "tools/calibration.h"
#include "toolrig.h"

#include "support/modalboxanswerer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using Behaviour = FakeReceiver::Behaviour;
using Table = BinaryConfigurator::CalibrationData;

// The raw bytes take in the reserved ones, so comparing images also catches a change in data the
// window does not show.
QByteArray imageOf(const Table& table)
{
    return QByteArray(reinterpret_cast<const char*>(&table), sizeof(table));
}

// Row 0 holds digits the window shows only to 3 decimals; every row carries
// reserved bytes of its own.
Table currentTable()
{
    Table table;
    for (int row = 0; row < Table::kRowCount; ++row) {
        table.rows[row].value = 0.5f + row;
        table.rows[row].std = 0.01f * (row + 1);
        // Rows 2, 5, 8, 11, 14 and so on have flag 0. Row 14 matters most: the measurement test
        // needs a current row with no valid value there.
        table.rows[row].flag = row % 3 == 2 ? 0 : 1;
        table.rows[row].reserved[0] = quint8(0xA0 + row);
        table.rows[row].reserved[2] = 0x5C;
    }
    // These show as 0.123 and 0.000, so a window that sent back its own texts would be caught.
    table.rows[0].value = 0.1234567f;
    table.rows[0].std = 0.0004f;
    return table;
}

// Better (smaller std) than the current table in rows 1 and 14 only.
Table measuredTable()
{
    // Row 1 has std 0.001 against the current 0.02, and row 14 has 0.0001 against 0.15, so both
    // win. Row 4 has 100 against 0.05 and must lose although its flag is set.
    Table table;
    table.rows[1] = {7.25f, 0.001f, 1, {0, 0, 0}};
    table.rows[14] = {-3.5f, 0.0001f, 1, {0, 0, 0}};
    table.rows[4] = {9.0f, 100.0f, 1, {0, 0, 0}};
    return table;
}

} // namespace

class TestCalibration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void untouchedRowsGoBackBitIdentical();
    void doubleClickWritesOnce();
    void noWriteWithoutAWholeCurrentTable_data();
    void noWriteWithoutAWholeCurrentTable();
    void typedNumbersAreChecked_data();
    void typedNumbersAreChecked();
    void editedFieldIsTakenExactly();
    void failedPositionReadLeavesFieldsEmpty();
    void setSendsReceivedPositionExactly();
    void measurementIsCombinedAndKeptWhenTheWriteFails();
    void lateStartCompletionAfterStopDoesNotPoll();
    void badTemperatureIsRefused();
    void closedWindowIsDeleted();

private:
    // The widget must exist under this name and have type T. The lookup uses the window of the
    // moment, so open() has to come first.
    template<typename T>
    T* child(const char* name)
    {
        T* widget = window->findChild<T*>(QLatin1String(name));
        Q_ASSERT_X(widget, "child", name);
        return widget;
    }
    void open();
    bool waitForCurrentTable();

    QScopedPointer<ToolRig> rig;
    // Becomes null by itself when the window deletes itself on closing, which
    // closedWindowIsDeleted waits for.
    QPointer<Calibration> window;
};

void TestCalibration::init()
{
    rig.reset(new ToolRig);
    QVERIFY(rig->connectLink());
    // The position goes over the link as three doubles: longitude, latitude, altitude.
    rig->receiver.setValue(MSG_CALIBRATION, 0,
                           littleEndian(37.5) + littleEndian(55.75) + littleEndian(150.25));
    rig->receiver.setValue(MSG_CALIBRATION, 3, imageOf(currentTable()));
}

void TestCalibration::cleanup()
{
    // The window works with the rig's controller, so it has to go before the rig. Deleting is
    // harmless when the window has already deleted itself, since the pointer is null then.
    delete window;
    rig.reset();
}

void TestCalibration::open()
{
    window = new Calibration;
    // Shown and painted before its reads go out: under load the first paint
    // would hold the fake receiver's answers past the engine's time-out.
    window->show();
    if (!QTest::qWaitForWindowExposed(window.data()))
        qWarning("the window was not shown");
    QCoreApplication::processEvents();
    window->setController(&rig->controller);
}

// Tells that the table read has been shown, but says nothing of the position read; tests that need
// the position wait for editAlt as well.
bool TestCalibration::waitForCurrentTable()
{
    return waitUntil([&] { return !child<QLineEdit>("editCurrL1Value_0")->text().isEmpty(); });
}

void TestCalibration::untouchedRowsGoBackBitIdentical()
{
    open();
    QVERIFY(waitForCurrentTable());
    QCOMPARE(child<QLineEdit>("editCombL1Value_0")->text(), QStringLiteral("0.123"));
    QCOMPARE(child<QLineEdit>("editCombL1Std_0")->text(), QStringLiteral("0.000"));
    QSignalSpy restarts(window.data(), &Calibration::restart);
    QTest::mouseClick(child<QPushButton>("btnSaveRestart"), Qt::LeftButton);
    QVERIFY(rig->waitForFrame(MSG_CALIBRATION, 132));
    QCOMPARE(rig->frames(MSG_CALIBRATION, 132).at(0).payload.toHex(),
             imageOf(currentTable()).toHex());
    // The spy's wait counts only emissions that come after it is called. This one does, because
    // the frame has just been recorded and the signal follows the receiver's answer.
    QVERIFY(restarts.wait(3000));
    // The New column is cleared once the receiver has taken the table.
    QVERIFY(!child<QCheckBox>("chBoxNewL1Flag_0")->isEnabled());
    // After the wait the receiver's table is read again.
    QVERIFY(rig->waitForFrame(MSG_CALIBRATION, 3, 2));
    QCOMPARE(restarts.count(), 1);
}

void TestCalibration::doubleClickWritesOnce()
{
    // The delayed answer keeps the first write open while the further clicks arrive.
    rig->receiver.setBehaviour(MSG_CALIBRATION, 132, Behaviour::Late, 300);
    open();
    QVERIFY(waitForCurrentTable());
    QSignalSpy restarts(window.data(), &Calibration::restart);
    auto* button = child<QPushButton>("btnSaveRestart");
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseDClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(restarts.wait(3000));
    // Gives a second write or a second restart time to show up before they are counted.
    QTest::qWait(200);
    QCOMPARE(rig->frames(MSG_CALIBRATION, 132).size(), 1);
    QCOMPARE(restarts.count(), 1);
}

void TestCalibration::noWriteWithoutAWholeCurrentTable_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("parameter");
    QTest::newRow("refused") << int(Behaviour::Refuse) << 0;
    // A table is 336 bytes, 28 rows of 12, so 335 is one byte too few: even a nearly whole table
    // must not be accepted.
    QTest::newRow("short") << int(Behaviour::ShortPayload) << 335;
    QTest::newRow("unanswered") << int(Behaviour::Silent) << 0;
}

void TestCalibration::noWriteWithoutAWholeCurrentTable()
{
    QFETCH(int, behaviour);
    QFETCH(int, parameter);
    rig->receiver.setBehaviour(MSG_CALIBRATION, 3, Behaviour(behaviour), parameter);
    // Created before the window opens, because the failing read brings up a modal box that needs
    // an answer.
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    open();
    auto* button = child<QPushButton>("btnSaveRestart");
    QVERIFY(!button->isEnabled());
    // The limit has to outlast the engine's own time-out, since in the unanswered case the box
    // comes only after it.
    QVERIFY(boxes.waitForBoxes(1, 4000));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("The data did not come")});
    QCOMPARE(boxes.boxes().at(0).icon, QMessageBox::Critical);
    // A click on the disabled button must do nothing; the wait then gives a wrongly sent frame
    // time to arrive.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(100);
    QVERIFY(!button->isEnabled());
    QCOMPARE(rig->frames(MSG_CALIBRATION, 132).size(), 0);
    QCOMPARE(child<QLineEdit>("editCombL1Value_0")->text(), QString());
}

void TestCalibration::typedNumbersAreChecked_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("subId");
    // The channel in the message is the field's index minus 7: index 0 is channel -7 and index 13
    // is channel 6. The last column is the sub-id that must not be sent, and it also picks the
    // button to click.
    QTest::newRow("comma") << "editCombL1Value_0" << "0,5"
                           << "Combined L1 channel -7 value: \"0,5\" is not a number." << 132;
    QTest::newRow("letters") << "editCombL2Std_13" << "abc"
                             << "Combined L2 channel 6 STD: \"abc\" is not a number." << 132;
    // 1e39 is a valid double, but the largest float is about 3.4e38.
    QTest::newRow("beyond a float") << "editCombL1Value_3" << "1e39"
                                    << "Combined L1 channel -4 value: \"1e39\" is not a number."
                                    << 132;
    QTest::newRow("latitude") << "editLat" << "55,5" << "Latitude: \"55,5\" is not a number."
                              << 128;
    // An infinite result needs a text beyond the range of a double, about 1.8e308.
    QTest::newRow("altitude infinite") << "editAlt" << "1e999"
                                       << "Altitude: \"1e999\" is not a number." << 128;
}

void TestCalibration::typedNumbersAreChecked()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, subId);
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    open();
    QVERIFY(waitForCurrentTable());
    // The position must be there too: with an empty latitude the message would name that field
    // instead of the altitude.
    QVERIFY(waitUntil([&] { return !child<QLineEdit>("editAlt")->text().isEmpty(); }));
    auto* edit = child<QLineEdit>(field.toLatin1().constData());
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::mouseClick(child<QPushButton>(subId == 132 ? "btnSaveRestart" : "btnSet"),
                      Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.texts(), QStringList{message});
    QTest::qWait(100);
    QCOMPARE(rig->frames(MSG_CALIBRATION, subId).size(), 0);
    // A refused text must leave the button usable, so the user can correct the field and try
    // again.
    QVERIFY(child<QPushButton>("btnSaveRestart")->isEnabled());
}

void TestCalibration::editedFieldIsTakenExactly()
{
    open();
    QVERIFY(waitForCurrentTable());
    auto* edit = child<QLineEdit>("editCombL2Value_0");
    edit->selectAll();
    QTest::keyClicks(edit, "-1.0000001");
    QTest::mouseClick(child<QPushButton>("btnSaveRestart"), Qt::LeftButton);
    QVERIFY(rig->waitForFrame(MSG_CALIBRATION, 132));
    Table expected = currentTable();
    // L2 fields follow the 14 L1 rows, so index 0 is row 14. The typed text is nearest to the
    // float one step beyond -1, which three decimals would lose. The row's flag stays 0, as typing
    // a value does not set it.
    expected.rows[14].value = -1.0000001f;
    QCOMPARE(rig->frames(MSG_CALIBRATION, 132).at(0).payload.toHex(),
             imageOf(expected).toHex());
}

void TestCalibration::failedPositionReadLeavesFieldsEmpty()
{
    rig->receiver.setBehaviour(MSG_CALIBRATION, 0, Behaviour::Refuse);
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    open();
    // The table read works on its own, so it still succeeds when the position is refused.
    QVERIFY(waitForCurrentTable());
    QCOMPARE(child<QLineEdit>("editLat")->text(), QString());
    QCOMPARE(child<QLineEdit>("editAlt")->text(), QString());
    QTest::mouseClick(child<QPushButton>("btnSet"), Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(1));
    // As this is the first box, the refused position read itself has opened none.
    QCOMPARE(boxes.texts().at(0), QStringLiteral("Latitude: \"\" is not a number."));
    QTest::qWait(100);
    QCOMPARE(rig->frames(MSG_CALIBRATION, 128).size(), 0);
}

void TestCalibration::setSendsReceivedPositionExactly()
{
    // More digits than the window shows: the latitude appears with 8 decimals and the altitude
    // with 3. Untouched fields must still send the doubles that were received, not the rounded
    // texts.
    const double lon = 37.123456789012345;
    const double lat = 55.987654321098765;
    const double alt = 150.123456789;
    rig->receiver.setValue(MSG_CALIBRATION, 0,
                           littleEndian(lon) + littleEndian(lat) + littleEndian(alt));
    open();
    QVERIFY(waitUntil([&] { return !child<QLineEdit>("editAlt")->text().isEmpty(); }));
    QCOMPARE(child<QLineEdit>("editLat")->text(), QStringLiteral("55.98765432"));
    QCOMPARE(child<QLineEdit>("editAlt")->text(), QStringLiteral("150.123"));
    QTest::mouseClick(child<QPushButton>("btnSet"), Qt::LeftButton);
    QVERIFY(rig->waitForFrame(MSG_CALIBRATION, 128));
    QCOMPARE(rig->frames(MSG_CALIBRATION, 128).at(0).payload.toHex(),
             (littleEndian(lon) + littleEndian(lat) + littleEndian(alt)).toHex());
}

void TestCalibration::measurementIsCombinedAndKeptWhenTheWriteFails()
{
    rig->receiver.setValue(MSG_CALIBRATION, 4, imageOf(measuredTable()));
    // The first save is to fail; the behaviour is set back to normal further down for the second.
    rig->receiver.setBehaviour(MSG_CALIBRATION, 132, Behaviour::Refuse);
    open();
    QVERIFY(waitForCurrentTable());
    QTest::mouseClick(child<QPushButton>("btnStart"), Qt::LeftButton);
    // Saving is blocked while a measurement runs.
    QVERIFY(!child<QPushButton>("btnSaveRestart")->isEnabled());
    QVERIFY(waitUntil([&] { return !child<QLineEdit>("editNewL1Value_1")->text().isEmpty(); },
                      5000));
    QTest::mouseClick(child<QPushButton>("btnStop"), Qt::LeftButton);
    // The combined column takes the measured rows 1 and 14, while row 4 keeps its current 0.5 + 4
    // = 4.5.
    QCOMPARE(child<QLineEdit>("editCombL1Value_1")->text(), QStringLiteral("7.250"));
    QCOMPARE(child<QLineEdit>("editCombL2Value_0")->text(), QStringLiteral("-3.500"));
    QCOMPARE(child<QLineEdit>("editCombL1Value_4")->text(), QStringLiteral("4.500"));
    QVERIFY(child<QCheckBox>("chBoxNewL1Flag_1")->isChecked());

    // The count is taken before the click, so the wait below sees the read that follows the failed
    // write and not an earlier one.
    const int currentReads = rig->frames(MSG_CALIBRATION, 3).size();
    QTest::mouseClick(child<QPushButton>("btnSaveRestart"), Qt::LeftButton);
    QVERIFY(rig->waitForFrame(MSG_CALIBRATION, 3, currentReads + 1));
    QTest::qWait(200);
    // The receiver refused the table; the measurement is still there.
    QCOMPARE(child<QLineEdit>("editCombL1Value_1")->text(), QStringLiteral("7.250"));
    QCOMPARE(child<QLineEdit>("editNewL1Value_1")->text(), QStringLiteral("7.250"));
    QCOMPARE(child<QLineEdit>("editCurrL1Value_1")->text(), QStringLiteral("1.500"));
    QVERIFY(child<QPushButton>("btnSaveRestart")->isEnabled());
    // Taken rows get value, std and flag from the measurement but keep the reserved bytes of the
    // current table; the measured ones are 0.
    Table expected = currentTable();
    expected.rows[1].value = 7.25f;
    expected.rows[1].std = 0.001f;
    expected.rows[14].value = -3.5f;
    expected.rows[14].std = 0.0001f;
    expected.rows[14].flag = 1; // the current row held nothing
    rig->receiver.setBehaviour(MSG_CALIBRATION, 132, Behaviour::Normal);
    QSignalSpy restarts(window.data(), &Calibration::restart);
    QTest::mouseClick(child<QPushButton>("btnSaveRestart"), Qt::LeftButton);
    QVERIFY(restarts.wait(3000));
    // The last frame is compared, because the refused attempt was recorded as well.
    QCOMPARE(rig->frames(MSG_CALIBRATION, 132).last().payload.toHex(), imageOf(expected).toHex());
    QCOMPARE(child<QLineEdit>("editNewL1Value_1")->text(), QString());
}

void TestCalibration::lateStartCompletionAfterStopDoesNotPoll()
{
    rig->receiver.setBehaviour(MSG_CALIBRATION, 129, Behaviour::Late, 300);
    open();
    QVERIFY(waitForCurrentTable());
    QTest::mouseClick(child<QPushButton>("btnStart"), Qt::LeftButton);
    // Stop must come after the start request has reached the receiver but before its answer, which
    // is held back by 300 ms.
    QVERIFY(rig->waitForFrame(MSG_CALIBRATION, 129));
    QTest::mouseClick(child<QPushButton>("btnStop"), Qt::LeftButton);
    // Runs far past the late answer, so polling started by it would show as frames with sub-id 4.
    QTest::qWait(3000);
    QCOMPARE(rig->frames(MSG_CALIBRATION, 4).size(), 0);
}

void TestCalibration::badTemperatureIsRefused()
{
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    open();
    QTest::keyClicks(child<QLineEdit>("editTemperature"), "23,5");
    QTest::mouseClick(child<QPushButton>("btnSaveFileTemper"), Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.texts().at(0), QStringLiteral("Temperature: \"23,5\" is not a number."));
    QCOMPARE(boxes.count(), 1); // no file dialog followed
}

void TestCalibration::closedWindowIsDeleted()
{
    open();
    QVERIFY(waitForCurrentTable());
    // Closing during a measurement is the harder case, as requests may still be under way.
    QTest::mouseClick(child<QPushButton>("btnStart"), Qt::LeftButton);
    window->close();
    // waitUntil also delivers deferred deletions, so the pointer can become null inside this wait.
    // Nothing may use the window afterwards.
    QVERIFY(waitUntil([&] { return window.isNull(); }));
}

QTEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
