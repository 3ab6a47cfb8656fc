/*
 * Tests the command builder page from the outside: keys and clicks go to its widgets, and the
 * results are read back from its fields, from the message boxes it raises and from the frames that
 * reach a fake receiver. A fresh rig and page surround each data row, while the temporary
 * directory is shared by the whole run. Where nothing may be sent, a test either waits a little
 * and counts no frames, or sends a link check afterwards and requires it to be the only frame. The
 * tests that choose a file go through one helper, and a watchdog thread guards those where reading
 * could block.
 */
#include "tools/commandbuilderwidget.h"
#include "toolrig.h"

#include "support/modalboxanswerer.h"
#include "support/typedseparators.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <sys/stat.h>

namespace {

using Behaviour = FakeReceiver::Behaviour;

// Ends the test program if a call blocks: a read of a pipe would never return.
class Watchdog
{
public:
    // The thread sleeps on the condition until the destructor sets the flag or the time runs out.
    // The predicate covers spurious wake-ups, and also a stop requested before the thread has
    // begun to wait: it then returns at once.
    explicit Watchdog(int seconds)
        : m_thread([this, seconds] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_stop; })) {
                  fprintf(stderr, "watchdog: the call blocked\n");
                  // The main thread is stuck at this point, so the process ends without running
                  // destructors or exit handlers; the non-zero status makes the run count as
                  // failed.
                  std::_Exit(3);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Set under the mutex, so the change cannot fall between the thread's check of the
            // flag and its going to sleep, which would lose the wake-up.
            m_stop = true;
        }
        m_done.notify_all();
        // The thread uses the members above, so it has to end before they are destroyed.
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_stop = false;
    // Must stay the last member: the thread starts in the initialiser list and at once uses the
    // mutex, the condition and the flag, which are constructed before it only because they are
    // declared before it.
    std::thread m_thread;
};

} // namespace

class TestCommandBuilderWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void liveDisplay_data();
    void liveDisplay();
    void sendWritesTheFrame();
    void fileIsSentByteExact();
    void fileTooLargeIsRefused();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void specialFilesReturnAtOnce_data();
    void specialFilesReturnAtOnce();
    void sendDuringAReadLeavesItsReply();
    void blankFieldsAreMarked();
    void typedSeparatorIsRefused_data();
    void typedSeparatorIsRefused();
    void clearEmptiesEverything();

private:
    template<typename T>
    T* child(const char* name)
    {
        T* widget = page->findChild<T*>(QLatin1String(name));
        Q_ASSERT_X(widget, "child", name);
        return widget;
    }
    // Sends key events instead of calling setText, so validators, length limits and textEdited
    // take part as they do for a user. Text goes in at the cursor and does not replace what the
    // field holds.
    void type(const char* field, const QString& text)
    {
        QTest::keyClicks(child<QLineEdit>(field), text);
    }
    void chooseFile(const QString& path);

    QScopedPointer<ToolRig> rig;
    QPointer<CommandBuilderWidget> page;
    // Lives as long as the test object, so files written by one data row are still there for the
    // next.
    QTemporaryDir dir;
};

void TestCommandBuilderWidget::init()
{
    rig.reset(new ToolRig);
    QVERIFY(rig->connectLink());
    page = new CommandBuilderWidget;
    page->setController(&rig->controller);
    page->show();
}

void TestCommandBuilderWidget::cleanup()
{
    // The page goes first, while the controller it was given, which belongs to the rig, still
    // exists.
    delete page;
    rig.reset();
}

void TestCommandBuilderWidget::chooseFile(const QString& path)
{
    auto* fromFile = child<QRadioButton>("radBtnFile");
    // Clicks near the left edge, on the indicator. The default is the centre of the widget, which
    // can lie beyond the label when the button is stretched, and a radio button ignores clicks
    // there.
    QTest::mouseClick(fromFile, Qt::LeftButton, {}, QPoint(8, fromFile->height() / 2));
    QVERIFY(child<QRadioButton>("radBtnFile")->isChecked());
    auto* edit = child<QLineEdit>("editFileName");
    edit->setFocus();
    QTest::keyClicks(edit, path);
    // Return makes the line edit emit returnPressed and editingFinished, which typing alone does
    // not.
    QTest::keyClick(edit, Qt::Key_Return);
}

void TestCommandBuilderWidget::liveDisplay_data()
{
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QString>("idText");
    QTest::addColumn<QString>("byte2");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("crcA");
    QTest::addColumn<QString>("crcB");
    QTest::addColumn<QString>("frame");
    // The frame reads 21 4e, type 03, ID 41, length 00 00, checksum 44 cf. The checksum is two
    // running sums over the four bytes from the type on: the first goes 03, 44, 44, 44 and the
    // second, adding up the first, goes 03, 47, 8b, cf.
    QTest::newRow("3,41") << "3" << "41" << "" << "0" << "44" << "cf" << "214e0341000044cf";
    QTest::newRow("0,1") << "0" << "1" << "" << "0" << "01" << "03" << "214e000100000103";
    // The empty columns are filled in by the test itself. N is 3 because a value in byte 2 brings
    // bytes 0 and 1 into the payload as zeros.
    QTest::newRow("byte 2 only") << "3" << "41" << "a" << "3" << "" << "" << "";
}

void TestCommandBuilderWidget::liveDisplay()
{
    QFETCH(QString, typeText);
    QFETCH(QString, idText);
    QFETCH(QString, byte2);
    QFETCH(QString, n);
    QFETCH(QString, crcA);
    QFETCH(QString, crcB);
    QFETCH(QString, frame);
    type("editType", typeText);
    type("editId", idText);
    if (!byte2.isEmpty()) {
        type("editByte2", byte2);
        QCOMPARE(child<QLineEdit>("editByte0")->text(), QStringLiteral("00"));
        QCOMPARE(child<QLineEdit>("editByte1")->text(), QStringLiteral("00"));
        QCOMPARE(child<QLineEdit>("editByte2")->text(), QStringLiteral("a"));
        const QByteArray body = buildFrameBody(3, 0x41, QByteArray::fromHex("00000a"));
        const quint16 checksum = frameChecksum(body);
        // The low byte of the checksum is shown first, as it is in the frame; both are padded to
        // two hex digits.
        crcA = QStringLiteral("%1").arg(checksum & 0xFF, 2, 16, QLatin1Char('0'));
        crcB = QStringLiteral("%1").arg(checksum >> 8, 2, 16, QLatin1Char('0'));
        frame = QString::fromLatin1(buildFrame(body).toHex());
        // A literal prefix, so the expected frame does not rest on buildFrame alone: the length 3
        // is 03 00, low byte first, followed by the payload 00 00 0a.
        QVERIFY(frame.startsWith(QLatin1String("214e0341030000000a")));
    }
    QCOMPARE(child<QLineEdit>("editN")->text(), n);
    QCOMPARE(child<QLineEdit>("editCRCa")->text(), crcA);
    QCOMPARE(child<QLineEdit>("editCRCb")->text(), crcB);
    QCOMPARE(child<QLineEdit>("lineEditFullMessage")->text(), frame);
}

void TestCommandBuilderWidget::sendWritesTheFrame()
{
    type("editType", "3");
    type("editId", "41");
    QTest::mouseClick(child<QPushButton>("btnSend"), Qt::LeftButton);
    QVERIFY(rig->receiver.waitForFrames(1));
    QCOMPARE(rig->receiver.receivedFrames().at(0).bytes.toHex(), QByteArray("214e0341000044cf"));
}

void TestCommandBuilderWidget::fileIsSentByteExact()
{
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Bytes that text handling would alter or stop at: a zero, a CR LF pair, 1a and one above 7f.
    file.write(QByteArray::fromHex("000d0a1aff"));
    file.close();
    type("editType", "c8");
    type("editId", "80");
    chooseFile(path);
    QCOMPARE(child<QLineEdit>("editN")->text(), QStringLiteral("5"));
    QVERIFY(child<QLineEdit>("lineEditFullMessage")->text().startsWith("214ec8800500000d0a1aff"));
    QTest::mouseClick(child<QPushButton>("btnSend"), Qt::LeftButton);
    QVERIFY(rig->receiver.waitForFrames(1));
    QCOMPARE(rig->receiver.receivedFrames().at(0).payload, QByteArray::fromHex("000d0a1aff"));
    QCOMPARE(rig->receiver.receivedFrames().at(0).type, quint8(0xC8));
}

void TestCommandBuilderWidget::fileTooLargeIsRefused()
{
    const QString path = dir.filePath(QStringLiteral("large.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte more than the frame's two-byte length can express.
    file.write(QByteArray(65536, 'x'));
    file.close();
    type("editType", "3");
    type("editId", "41");
    chooseFile(path);
    QCOMPARE(child<QLineEdit>("lineEditFullMessage")->text(), QString());
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    QTest::mouseClick(child<QPushButton>("btnSend"), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("The file is larger than 65535 bytes.")});
    // Gives a wrongly sent frame time to arrive before none are counted.
    QTest::qWait(200);
    QCOMPARE(rig->receiver.receivedFrames().size(), 0);
}

void TestCommandBuilderWidget::fileSizeLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("n");
    QTest::addColumn<bool>("sent");
    QTest::newRow("65535 bytes are sent") << 65535 << "ffff" << true;
    // N shows the real size in hex even when the file is refused. Cut to 16 bits, 70000 would read
    // 1170 instead of 11170.
    QTest::newRow("65536 bytes are refused") << 65536 << "10000" << false;
    QTest::newRow("70000 bytes are refused") << 70000 << "11170" << false;
    QTest::newRow("1000000 bytes are refused") << 1000000 << "f4240" << false;
}

void TestCommandBuilderWidget::fileSizeLimit()
{
    QFETCH(int, size);
    QFETCH(QString, n);
    QFETCH(bool, sent);
    QByteArray content(size, '\0');
    // The second term keeps the pattern from repeating every 256 bytes: byte 0 is 0, but byte 256
    // is 1792 + 1, whose low byte is 1. Blocks lost or swapped on the way therefore show in the
    // comparison.
    for (int i = 0; i < size; ++i)
        content[i] = char(i * 7 + i / 251);
    const QString path = dir.filePath(QStringLiteral("limit.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(size));
    file.close();
    type("editType", "c8");
    type("editId", "80");
    chooseFile(path);
    QCOMPARE(child<QLineEdit>("editN")->text(), n);
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    QTest::mouseClick(child<QPushButton>("btnSend"), Qt::LeftButton);
    if (sent) {
        QVERIFY(rig->receiver.waitForFrames(1, 10000));
        QCOMPARE(rig->receiver.receivedFrames().at(0).type, quint8(0xC8));
        QCOMPARE(rig->receiver.receivedFrames().at(0).payload.size(), size);
        QVERIFY(rig->receiver.receivedFrames().at(0).payload == content);
        QCOMPARE(boxes.count(), 0);
        return;
    }
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("The file is larger than 65535 bytes.")});
    QCOMPARE(child<QLineEdit>("lineEditFullMessage")->text(), QString());
    // A frame the builder had queued would reach the receiver before this one.
    rig->engine()->requestLinkCheck();
    QVERIFY(rig->receiver.waitForFrames(1));
    QCOMPARE(rig->receiver.receivedFrames().size(), 1);
    QCOMPARE(rig->receiver.receivedFrames().at(0).type, quint8(MSG_CONFIGURATION));
    QCOMPARE(rig->receiver.receivedFrames().at(0).subId, quint8(1));
}

void TestCommandBuilderWidget::specialFilesReturnAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    // A marker, not a path: the test creates the pipe. The device name below is used as it stands.
    QTest::newRow("pipe") << "fifo";
    QTest::newRow("endless device") << "/dev/zero";
    QTest::newRow("missing") << "missing";
}

void TestCommandBuilderWidget::specialFilesReturnAtOnce()
{
    QFETCH(QString, kind);
    QString path = kind;
    if (kind == QLatin1String("fifo")) {
        path = dir.filePath(QStringLiteral("pipe"));
        // mkfifo fails if the path already exists.
        QFile::remove(path);
        QCOMPARE(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    } else if (kind == QLatin1String("missing")) {
        path = dir.filePath(QStringLiteral("nothing-here"));
    }
    // Started before the file is chosen, since that step may already open it. Opening a pipe that
    // has no writer blocks, and the time check below would then never be reached.
    Watchdog watchdog(20);
    QElapsedTimer clock;
    clock.start();
    type("editType", "3");
    type("editId", "41");
    chooseFile(path);
    // With no readable size N stays empty, unlike for a file that is too large.
    QCOMPARE(child<QLineEdit>("editN")->text(), QString());
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    QTest::mouseClick(child<QPushButton>("btnSend"), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Cannot open file.")});
    QVERIFY(clock.elapsed() < 5000);
    QTest::qWait(100);
    QCOMPARE(rig->receiver.receivedFrames().size(), 0);
}

void TestCommandBuilderWidget::sendDuringAReadLeavesItsReply()
{
    rig->receiver.setValue(MSG_DEBUG, 0, QByteArray("\x2A", 1));
    rig->receiver.setBehaviour(MSG_DEBUG, 0, Behaviour::Late, 300, 1);
    rig->receiver.setValue(MSG_CONFIGURATION, 0x41, QByteArray("\x01", 1));
    QSignalSpy values(rig->engine(), &BinaryConfigurator::dbgByte0Changed);
    QSignalSpy errors(rig->engine(), &BinaryConfigurator::requestError);
    rig->engine()->requestDbgByte0();
    // The read must be on the wire before Send is clicked, or the two would not overlap.
    QVERIFY(rig->receiver.waitForFrames(1));
    type("editType", "3");
    type("editId", "41");
    QTest::mouseClick(child<QPushButton>("btnSend"), Qt::LeftButton);
    QVERIFY(values.wait(3000));
    QCOMPARE(values.at(0).at(0).toInt(), 0x2A);
    QVERIFY(rig->receiver.waitForFrames(2));
    // Leaves time for a second value or a late error, which the counts below would catch.
    QTest::qWait(200);
    QCOMPARE(values.count(), 1);
    QCOMPARE(errors.count(), 0);
}

void TestCommandBuilderWidget::blankFieldsAreMarked()
{
    auto* label = child<QLabel>("labelValidationMsg");
    // Zero alpha makes the text invisible: this is the unmarked state.
    QVERIFY(label->styleSheet().contains(QLatin1String("rgba(0, 0, 0, 0)")));
    type("editId", "1");
    QTest::mouseClick(child<QPushButton>("btnSend"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("btnSend"), Qt::LeftButton);
    QCOMPARE(label->styleSheet(), QStringLiteral("QLabel {color:  red; }"));
    type("editType", "5");
    // The byte fields were listed too (none held text).
    QCOMPARE(label->styleSheet(), QStringLiteral("QLabel {color:  red; }"));
    // One byte is enough: the mark goes although bytes 1 to 3 are still blank.
    type("editByte0", "7");
    QVERIFY(label->styleSheet().contains(QLatin1String("rgba(0, 0, 0, 0)")));
    QTest::qWait(100);
    QCOMPARE(rig->receiver.receivedFrames().size(), 0);
}

void TestCommandBuilderWidget::typedSeparatorIsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    const std::initializer_list<NamedField> fields = {{"editType", "Type"},   {"editId", "ID"},
                                                      {"editByte0", "byte 0"}, {"editByte1", "byte 1"},
                                                      {"editByte2", "byte 2"}, {"editByte3", "byte 3"}};
    addSeparatorRows(fields);
    // The first name finds the widget, the second only labels the row and the failure message.
    for (const NamedField& f : fields)
        QTest::addRow("%s -1", f.named) << QString::fromLatin1(f.field) << "-1" << QString::fromLatin1(f.named);
    // The box shows the text it refuses, which the user typed into one field.
}

// A separator or a minus typed into a byte field reaches it and the check,
// which shows the refused text: "1,5" is not sent as the byte 0x15, nor "-1"
// as 0x01.
void TestCommandBuilderWidget::typedSeparatorIsRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, named);
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    for (const char* other : {"editType", "editId", "editByte0"})
        if (field != QLatin1String(other))
            type(other, "3");
    auto* edit = child<QLineEdit>(qPrintable(field));
    edit->setFocus();
    QTest::keyClicks(edit, text);
    // The sign stays; a field of two digits takes no third one: "1,000" is "1,0".
    QCOMPARE(edit->text(), text.left(3));
    QCOMPARE(child<QLineEdit>("lineEditFullMessage")->text(), QString());
    QTest::mouseClick(child<QPushButton>("btnSend"), Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY2(boxes.texts().at(0) == QStringLiteral("Value \"%1\" is incorrect.").arg(edit->text()),
             qPrintable(named + QLatin1String(": ") + boxes.texts().at(0)));
    // Whatever Send queued has gone out before this read.
    rig->engine()->requestLinkCheck();
    QVERIFY(rig->waitForFrame(MSG_CONFIGURATION, 1));
    // The single frame is the link check, so Send put nothing on the wire.
    QCOMPARE(rig->receiver.receivedFrames().size(), 1);
}

void TestCommandBuilderWidget::clearEmptiesEverything()
{
    for (const char* field : {"editType", "editId", "editByte0", "editByte1", "editByte2",
                              "editByte3"})
        type(field, "1");
    QCOMPARE(child<QLineEdit>("editN")->text(), QStringLiteral("4"));
    QTest::mouseClick(child<QPushButton>("btnClearFields"), Qt::LeftButton);
    for (const char* field : {"editType", "editId", "editByte0", "editByte3", "editCRCa",
                              "lineEditFullMessage"})
        QCOMPARE(child<QLineEdit>(field)->text(), QString());
    // N goes back to 0 and not to blank: an empty payload has a length.
    QCOMPARE(child<QLineEdit>("editN")->text(), QStringLiteral("0"));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCommandBuilderWidget)
#include "tst_commandbuilderwidget.moc"
