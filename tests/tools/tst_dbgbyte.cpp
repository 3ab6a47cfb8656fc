/*
 * Drives the DBGByte window against a fake receiver and judges it by what its widgets show and
 * which frames the receiver logged. QtTest runs init() and cleanup() around every data row, so
 * each row starts with a new link and freshly loaded debug values. A test that needs a refusal or
 * another mask sets it on the receiver first, because open() shows the window and waits for its
 * reads; edits and Save come after that. Sub-ids from 128 up are writes, at 128 plus the sub-id of
 * the matching read.
 */
#include "tools/dbgbyte.h"
#include "toolrig.h"

#include "support/modalboxanswerer.h"
#include "support/typedseparators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using Behaviour = FakeReceiver::Behaviour;

QByteArray byte(int value)
{
    // The cast keeps the low eight bits, so 255 becomes the single byte 0xff.
    return QByteArray(1, char(value));
}

} // namespace

class TestDbgByte : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsWhatTheReceiverHolds();
    void saveWritesOnlyWhatChanged_data();
    void saveWritesOnlyWhatChanged();
    void byteOutOfRangeIsRefused_data();
    void byteOutOfRangeIsRefused();
    void typedSeparatorIsRefused_data();
    void typedSeparatorIsRefused();
    void failedMaskReadClearsTheBoxes();
    void failedWriteIsReadAgain();
    void closedWindowIsDeleted();

private:
    // Looks the widget up by object name, so renaming one in the window's form breaks these tests
    // at run time, not at compile time.
    template<typename T>
    T* child(const char* name)
    {
        T* widget = window->findChild<T*>(QLatin1String(name));
        Q_ASSERT_X(widget, "child", name);
        return widget;
    }
    void open();
    int setFrames() const;

    QScopedPointer<ToolRig> rig;
    // Turns null by itself when the window is deleted, so the delete in cleanup() does nothing
    // after closedWindowIsDeleted().
    QPointer<DBGByte> window;
};

void TestDbgByte::init()
{
    rig.reset(new ToolRig);
    QVERIFY(rig->connectLink());
    // The four bytes are 10, 11, 12 and 13, all different, so a value shown in the wrong field is
    // noticed.
    for (int i = 0; i < 4; ++i)
        rig->receiver.setValue(MSG_DEBUG, quint8(i), byte(10 + i));
    rig->receiver.setValue(MSG_DEBUG, 4, byte(3));
    rig->receiver.setValue(MSG_DEBUG, 5, byte(2));
}

void TestDbgByte::cleanup()
{
    // The window goes first: it was given a pointer to the controller that lives inside the rig.
    delete window;
    rig.reset();
}

void TestDbgByte::open()
{
    window = new DBGByte;
    window->setController(&rig->controller);
    window->show();
    QVERIFY(rig->waitForFrame(MSG_DEBUG, 5));
    // The checked box shows that the mask reply has arrived. Tests that set the mask to 0 or
    // refuse its read never see it checked, so six received frames end the wait as well.
    QVERIFY(waitUntil([&] { return child<QCheckBox>("chBoxMsgMaskWarn")->isChecked()
                                   || rig->receiver.receivedFrames().size() >= 6; }));
    // A logged frame only proves the request arrived; this leaves time for the last reply to reach
    // the widgets.
    QTest::qWait(100);
}

// Counts writes whatever their message type, so an unexpected one fails a test too.
int TestDbgByte::setFrames() const
{
    int count = 0;
    for (const auto& frame : rig->receiver.receivedFrames())
        if (frame.subId >= 128)
            ++count;
    return count;
}

void TestDbgByte::showsWhatTheReceiverHolds()
{
    open();
    QCOMPARE(child<QLineEdit>("editData0")->text(), QStringLiteral("10"));
    QCOMPARE(child<QLineEdit>("editData3")->text(), QStringLiteral("13"));
    QCOMPARE(child<QComboBox>("comBoxDebugChannel")->currentText(), QStringLiteral("UART3"));
    QVERIFY(child<QCheckBox>("chBoxMsgMaskWarn")->isChecked());
    QVERIFY(!child<QCheckBox>("chBoxMsgMaskInfo")->isChecked());
    QCOMPARE(window->windowTitle(), QStringLiteral("DBGByte widget"));
}

void TestDbgByte::saveWritesOnlyWhatChanged_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("subId");
    QTest::addColumn<QByteArray>("payload");
    // A sub-id of -1 means that Save must send no write.
    QTest::newRow("nothing edited") << "" << -1 << QByteArray();
    QTest::newRow("emptied field") << "empty 1" << -1 << QByteArray();
    QTest::newRow("byte 2 unset, 7 typed") << "unset 2" << 130 << byte(7);
    QTest::newRow("byte 3 to 255") << "type 3 255" << 131 << byte(255);
    // Index 1 of the list goes out as 2, so the value sent is one more than the index.
    QTest::newRow("channel UART2") << "channel 1" << 132 << byte(2);
    // 5 is 1 + 4, one bit for each of the two boxes clicked.
    QTest::newRow("info and error") << "mask" << 133 << byte(5);
}

void TestDbgByte::saveWritesOnlyWhatChanged()
{
    QFETCH(QString, action);
    QFETCH(int, subId);
    QFETCH(QByteArray, payload);
    // With its read refused, field 2 stays empty, which is the unset state this row starts from.
    if (action == QLatin1String("unset 2"))
        rig->receiver.setBehaviour(MSG_DEBUG, 2, Behaviour::Refuse);
    // The mask starts at 0 here instead of 2, otherwise the bit of the Warn box would be part of
    // the written value.
    rig->receiver.setValue(MSG_DEBUG, 5, QByteArray(1, '\0'));
    open();
    const QStringList words = action.split(' ');
    if (words.at(0) == QLatin1String("empty")) {
        child<QLineEdit>("editData1")->clear();
    } else if (words.at(0) == QLatin1String("unset")) {
        QCOMPARE(child<QLineEdit>("editData2")->text(), QString());
        QTest::keyClicks(child<QLineEdit>("editData2"), "7");
    } else if (words.at(0) == QLatin1String("type")) {
        auto* edit = child<QLineEdit>("editData3");
        edit->selectAll();
        QTest::keyClicks(edit, words.at(2));
    } else if (words.at(0) == QLatin1String("channel")) {
        child<QComboBox>("comBoxDebugChannel")->setCurrentIndex(words.at(1).toInt());
    } else if (words.at(0) == QLatin1String("mask")) {
        for (const char* name : {"chBoxMsgMaskError", "chBoxMsgMaskInfo"}) {
            auto* box = child<QCheckBox>(name);
            // Clicks near the left edge, on the indicator, because the centre of a wide check box
            // can lie beyond its text, where a click does not toggle it.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        }
    }
    QTest::mouseClick(child<QPushButton>("btnSave"), Qt::LeftButton);
    if (subId < 0) {
        QTest::qWait(200);
        QCOMPARE(setFrames(), 0);
        // In the emptied row this shows that Save put the known value back into the field instead
        // of writing anything.
        QCOMPARE(child<QLineEdit>("editData1")->text(), QStringLiteral("11"));
        return;
    }
    QVERIFY(rig->waitForFrame(MSG_DEBUG, subId));
    QTest::qWait(100);
    QCOMPARE(setFrames(), 1);
    QCOMPARE(rig->frames(MSG_DEBUG, subId).at(0).payload, payload);
    // Saved once: a second Save has nothing to write.
    QTest::mouseClick(child<QPushButton>("btnSave"), Qt::LeftButton);
    QTest::qWait(100);
    QCOMPARE(setFrames(), 1);
}

void TestDbgByte::byteOutOfRangeIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("300") << "300";
    // 256 is the first value that no longer fits a byte.
    QTest::newRow("256") << "256";
}

void TestDbgByte::byteOutOfRangeIsRefused()
{
    QFETCH(QString, text);
    // Exists before the click, so it is ready when the message box opens.
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    open();
    auto* edit = child<QLineEdit>("editData0");
    edit->setText(text); // the validator lets such text stand as unfinished input
    QTest::mouseClick(child<QPushButton>("btnSave"), Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.texts().at(0),
             QStringLiteral("Mode 0: \"%1\" is not a number from 0 to 255.").arg(text));
    QTest::qWait(100);
    QCOMPARE(setFrames(), 0);
}

void TestDbgByte::typedSeparatorIsRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    for (int mode = 0; mode < 4; ++mode) {
        for (const char* text : kSeparatorTexts)
            QTest::addRow("mode %d %s", mode, text) << mode << QString::fromLatin1(text);
        QTest::addRow("mode %d -1", mode) << mode << QStringLiteral("-1");
    }
}

// The separator or minus reaches the field as typed and the check refuses it,
// naming the field: "1,5" is not written as 15, nor "-1" as 1.
void TestDbgByte::typedSeparatorIsRefused()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    open();
    auto* edit = child<QLineEdit>(qPrintable(QStringLiteral("editData%1").arg(mode)));
    edit->setFocus();
    edit->selectAll();
    // Clears by key and not by setText(), so the whole edit takes the same path as a user's
    // typing.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
    QTest::mouseClick(child<QPushButton>("btnSave"), Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.texts().at(0),
             QStringLiteral("Mode %1: \"%2\" is not a number from 0 to 255.").arg(mode).arg(text));
    // Whatever Save queued has gone out before this read.
    rig->engine()->requestLinkCheck();
    QVERIFY(rig->waitForFrame(MSG_CONFIGURATION, 1));
    QCOMPARE(setFrames(), 0);
}

void TestDbgByte::failedMaskReadClearsTheBoxes()
{
    rig->receiver.setBehaviour(MSG_DEBUG, 5, Behaviour::Refuse);
    open();
    QTest::qWait(100);
    QVERIFY(!child<QCheckBox>("chBoxMsgMaskWarn")->isChecked());
    // Save after the failed read must not take the cleared boxes for an edit and write a mask of 0
    // over the 2 the receiver holds.
    QTest::mouseClick(child<QPushButton>("btnSave"), Qt::LeftButton);
    QTest::qWait(100);
    QCOMPARE(setFrames(), 0);
}

void TestDbgByte::failedWriteIsReadAgain()
{
    // Refused and not stored.
    rig->receiver.setHandler(MSG_DEBUG, 129,
                             [](const FakeReceiver::Frame&) { return FakeReceiver::Answer::refusal(); });
    open();
    auto* edit = child<QLineEdit>("editData1");
    edit->selectAll();
    QTest::keyClicks(edit, "99");
    QTest::mouseClick(child<QPushButton>("btnSave"), Qt::LeftButton);
    // The first read of byte 1 came from open(); the second one is the window asking again after
    // the refusal.
    QVERIFY(rig->waitForFrame(MSG_DEBUG, 1, 2));
    // The typed 99 has to give way to 11, the value the receiver still holds.
    QVERIFY(waitUntil([&] { return edit->text() == QStringLiteral("11"); }));
}

void TestDbgByte::closedWindowIsDeleted()
{
    open();
    window->close();
    // The wait runs the event loop, which a deletion deferred by close() needs.
    QVERIFY(waitUntil([&] { return window.isNull(); }));
    rig->engine()->requestDbgByte0(); // nobody listens any more
    // The second read of byte 0 shows that the engine still works once the window is gone.
    QVERIFY(rig->waitForFrame(MSG_DEBUG, 0, 2));
}

// The class is declared in this .cpp, so its moc output has to be included below it.
QTEST_MAIN(TestDbgByte)
#include "tst_dbgbyte.moc"
