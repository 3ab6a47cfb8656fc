// The message log window: lines, hex flow, byte counter and the copy of the
// received stream into a file, driven by the real Controller over a loopback
// link. Recording stops at the first failed write, the user is told without
// the data path stopping, and no view grows without bound.
#include "displays/baseinfowidget.h"
#include "displays/nmealogwidget.h"
#include "core/controller.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"
#include "core/sentencehandler.h"
#include "support/filewritefaults.h"
#include "support/modalboxanswerer.h"
#include "support/nmearecordtext.h"
#include "support/payloadbuilder.h"
#include "support/receiverloopback.h"
#include "support/textviewprobes.h"
#include "support/waituntil.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hands back the text "<unreadable>" when the file can't be opened, so a missing file cannot pass
// for an empty one. An existing file of no bytes gives an empty array, and
// startEmptiesFileAndRestartsCounter relies on that difference.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The folder macro has to expand to a plain string literal, because it is joined to "/nmea-logs/"
// at compile time. The name is relative to that folder.
QByteArray readLog(const QString& name)
{
    return readFile(QStringLiteral(KAVEX_TESTDATA_DIR "/nmea-logs/") + name);
}

// A parser's line as one block of a view: no line end, and any other line or
// block break (also the document's frame marks) a blank.
QString asBlock(QString text)
{
    // The same marks are used twice: cut off while they stand at the end, then turned into blanks
    // where they stand inside.
    const QString breaks = QStringLiteral("\r\n\u2028\u2029\ufdd0\ufdd1");
    // The end is trimmed before the inner marks are replaced. "a\rb\r\n" first becomes "a\rb" and
    // then "a b"; in the other order the line end would survive as two trailing blanks.
    while (!text.isEmpty() && breaks.contains(text.back()))
        text.chop(1);
    for (QChar& c : text) {
        if (breaks.contains(c))
            c = QLatin1Char(' ');
    }
    return text;
}

// Builds one satellite entry of a binary record, with the azimuth as the one 16-bit field. The
// order of the calls is the layout the parser reads, so it must not change. Entries simply follow
// one another, and binaryStream joins two of them into one payload.
QByteArray gsvFullEntry(quint8 system, quint8 id, quint16 azimuth, quint8 elevation, quint8 snr1,
                        quint8 snr2, quint8 used)
{
    return PayloadBuilder().u8(system).u8(id).u16(azimuth).u8(elevation).u8(snr1).u8(snr2).u8(used);
}

} // namespace

// Data enter the tests by three ways. widget->dataRead() hands over a finished line and feeds the
// message view, receive() hands over a raw chunk and feeds the hex view, the counter and the file,
// and loopback->receiver sends bytes over the whole link. The first two run without waiting for
// the link, the third needs a wait until the bytes have come.
class TestNMEALogWidget : public QObject
{
    Q_OBJECT
private:
    // The children are looked up by object name at each call, since every test has a new widget. A
    // name changed in the form makes findChild return null, and the tests use the result
    // unchecked.
    QPlainTextEdit* messages() const { return widget->findChild<QPlainTextEdit*>("editMessages"); }
    QPlainTextEdit* hexFlow() const { return widget->findChild<QPlainTextEdit*>("editHexFlow"); }
    QLineEdit* counter() const { return widget->findChild<QLineEdit*>("editByteCounter"); }
    QLineEdit* fileName() const { return widget->findChild<QLineEdit*>("editFileName"); }
    QPushButton* startButton() const { return widget->findChild<QPushButton*>("btnStartWriting"); }
    QPushButton* stopButton() const { return widget->findChild<QPushButton*>("btnStopWriting"); }
    // Flag and buttons must agree, so a window whose buttons lag behind its state is neither idle
    // nor recording. isHidden() is used because most tests never show the window: isVisible()
    // would be false for both buttons, whatever was set on them.
    bool idle() const
    {
        return !widget->isWriting() && !startButton()->isHidden() && stopButton()->isHidden();
    }
    bool recording() const
    {
        return widget->isWriting() && startButton()->isHidden() && !stopButton()->isHidden();
    }
    // Goes through the real button, so it takes the path of a user's click. It reports nothing
    // about the outcome; callers check recording() or idle() afterwards.
    void startWriting(const QString& path)
    {
        fileName()->setText(path);
        QTest::mouseClick(startButton(), Qt::LeftButton);
    }
    // A chunk as a link hands it over, through the parser proxy.
    void receive(const QByteArray& chunk)
    {
        // Emits the reader's signal itself, so no bytes cross the link and the chunk keeps its
        // exact bounds. Tests compare the file right after this call, which holds them to a write
        // that is done by the time the signal returns.
        emit loopback->controller.getReaderProxy()->dataRead(chunk);
    }
    // The views take in what came over a short while: waits for them to catch up.
    bool caughtUp() const
    {
        // An inactive timer means that no update is pending. Views and counter must be read after
        // this wait, or a test compares what they showed before; the file needs no such wait. A
        // timer missing under this name makes the result false instead of letting the check pass.
        const QTimer* update = widget->findChild<QTimer*>(QStringLiteral("viewUpdateTimer"));
        return update && waitUntil([update] { return !update->isActive(); });
    }
    // Runs what the last chunk posted (a message box opens on that turn).
    static void settle()
    {
        // Two passes, so that work queued during the first one gets its turn as well. Used mostly
        // before checks that no further message box has come up.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // All three are created in init() and deleted in cleanup(), so each test and each data row
    // starts with its own link, window and folder.
    ReceiverLoopback* loopback = nullptr;
    NMEALogWidget* widget = nullptr;
    QTemporaryDir* dir = nullptr;

private slots:
    void init();
    void cleanup();

    void form();
    void debugLinesLeftOut_data();
    void debugLinesLeftOut();
    void colourByMode();
    void styleSetOnlyWhenModeChanges();
    void oneBlockPerLine();
    void messageViewBounded();
    void viewsBoundedAcrossUpdates_data();
    void viewsBoundedAcrossUpdates();
    void hexLines_data();
    void hexLines();
    void largeChunkShowsItsTail();
    void hexViewBounded();
    void counterForms_data();
    void counterForms();
    void emptyChunkChangesNothing();
    void emptyNameRefused();
    void onlyRegularFilesAccepted_data();
    void onlyRegularFilesAccepted();
    void startEmptiesFileAndRestartsCounter();
    void stopEndsWriting();
    void writeFailureReportedOnceWithoutStoppingData();
    void pathChangedAfterStart_data();
    void pathChangedAfterStart();
    void clearWindowWhileWriting();
    void browse();
    void recordedLogs_data();
    void recordedLogs();
    void binaryStream();
    void nullControllerStops();
};

// Runs before every data row, not once per test function. The link is up before the widget gets
// the controller, so a test can send at once.
void TestNMEALogWidget::init()
{
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    loopback = new ReceiverLoopback(INTERFACE_NMEA);
    QVERIFY(loopback->connectLink());
    widget = new NMEALogWidget;
    widget->setController(&loopback->controller);
}

void TestNMEALogWidget::cleanup()
{
    // The order matters: the widget goes while the controller it is connected to still exists, and
    // the folder goes last because its destructor removes the files that a test may have left
    // recording.
    delete widget;
    delete loopback;
    delete dir;
}

void TestNMEALogWidget::form()
{
    QCOMPARE(widget->windowTitle(), QStringLiteral("Message Log"));
    QCOMPARE(widget->minimumSize(), QSize(500, 150));
    QVERIFY(messages()->isReadOnly());
    QVERIFY(hexFlow()->isReadOnly());
    // An undo history would keep text that the block limit has already removed from the view, so
    // memory would grow with the stream.
    QVERIFY(!hexFlow()->isUndoRedoEnabled());
    QCOMPARE(messages()->maximumBlockCount(), 2000);
    QCOMPARE(hexFlow()->maximumBlockCount(), 2000);
    QCOMPARE(hexFlow()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(startButton()->text(), QStringLiteral("Start writing"));
    QCOMPARE(stopButton()->text(), QStringLiteral("Stop writing"));
    QCOMPARE(widget->findChild<QToolButton*>("brnBrowse")->text(), QStringLiteral("..."));
    // The buddy is what moves the focus to the name field when the label's shortcut is used.
    QCOMPARE(widget->findChild<QLabel*>("labelFileName")->buddy(), fileName());
    QVERIFY(idle());
}

void TestNMEALogWidget::debugLinesLeftOut_data()
{
    // The rule the rows pin down: a line is left out when it begins with "debug:" in any case. The
    // colon is part of the mark, and the same text further inside a line does not count.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("shown");
    QTest::newRow("as written") << QByteArray("Debug: x\r\n") << false;
    QTest::newRow("lower case") << QByteArray("debug:{}\r\n") << false;
    QTest::newRow("upper case") << QByteArray("DEBUG:") << false;
    QTest::newRow("no colon") << QByteArray("Debug x\r\n") << true;
    QTest::newRow("later in the line") << QByteArray("$GPTXT,Debug:\r\n") << true;
}

void TestNMEALogWidget::debugLinesLeftOut()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, shown);
    // The line is sent once in each mode, so a shown line gives two blocks and a debug line none.
    // A filter working in one mode alone would give one block and fail in every row.
    widget->dataRead(line, INTERFACE_NMEA);
    widget->dataRead(line, INTERFACE_BINARY);
    QVERIFY(caughtUp());
    QCOMPARE(textBlocks(messages()).size(), shown ? 2 : 0);
}

void TestNMEALogWidget::colourByMode()
{
    // Binary comes first so that blue is really set, and the next line has to turn it back to
    // black.
    widget->dataRead("$GPRPOS_ECEF,1\r\n", INTERFACE_BINARY);
    QCOMPARE(messages()->styleSheet(), QStringLiteral("color: #0000CD;"));
    widget->dataRead("$GPGGA,1\r\n", INTERFACE_NMEA);
    QCOMPARE(messages()->styleSheet(), QStringLiteral("color: black;"));
    widget->dataRead("other\r\n", INTERFACE_NONE);
    // A value outside the enumeration must still be shown, in black like INTERFACE_NONE, and its
    // line is among the four counted below.
    widget->dataRead("undefined\r\n", INTERFACE_MODE(-1));
    QCOMPARE(messages()->styleSheet(), QStringLiteral("color: black;"));
    QVERIFY(caughtUp());
    QCOMPARE(textBlocks(messages()).size(), 4);
}

void TestNMEALogWidget::styleSetOnlyWhenModeChanges()
{
    widget->show(); // only a polished widget restyles
    StyleChangeCounter restyles(messages());
    for (int i = 0; i < 20; ++i)
        widget->dataRead("$GPGGA\r\n", INTERFACE_NMEA);
    // One change of style may raise several events, so the count after the first mode serves as
    // the unit instead of a fixed number. If each line restyled the view with k events, this would
    // be 20k and the final count 22k, not the 40k asked for below.
    const int once = restyles.count;
    QVERIFY(once > 0);
    widget->dataRead("$GPRPOS\r\n", INTERFACE_BINARY);
    widget->dataRead("$GPRPOS\r\n", INTERFACE_BINARY);
    QCOMPARE(restyles.count, 2 * once);
}

// Lines cut at a NUL come without a line end: each still stands alone.
void TestNMEALogWidget::oneBlockPerLine()
{
    // The first line has no line end, yet the second must not be appended to it. The empty line
    // gives an empty block of its own.
    widget->dataRead("$GPGGA,1", INTERFACE_NMEA);
    widget->dataRead("$GPGGA,2\r\n", INTERFACE_NMEA);
    widget->dataRead("", INTERFACE_NMEA);
    // The carriage return inside the line would break it in two, so it has to come out as a blank.
    widget->dataRead("a\rb\r\n", INTERFACE_NMEA);
    // Four bytes of UTF-8 that make two letters; read as Latin-1 they would show as four
    // characters. The line also ends in a bare line feed.
    widget->dataRead("\xd0\x9f\xd1\x80\n", INTERFACE_NMEA);
    QVERIFY(caughtUp());
    QCOMPARE(textBlocks(messages()),
             (QStringList{"$GPGGA,1", "$GPGGA,2", "", "a b", QString::fromUtf8("Пр")}));
}

void TestNMEALogWidget::messageViewBounded()
{
    for (int i = 0; i < 2100; ++i)
        widget->dataRead("$GPGGA," + QByteArray::number(i) + "\r\n", INTERFACE_NMEA);
    QVERIFY(caughtUp());
    const QStringList shown = textBlocks(messages());
    QCOMPARE(shown.size(), 2000);
    QCOMPARE(shown.first(), QStringLiteral("$GPGGA,100"));
    QCOMPARE(shown.last(), QStringLiteral("$GPGGA,2099"));
}

// Lines arriving in several updates: the oldest go, the order stays, the
// views hold the newest 2000 whatever the split.
void TestNMEALogWidget::viewsBoundedAcrossUpdates_data()
{
    QTest::addColumn<QVector<int>>("batches");
    // The splits sit around the limit. 1999 then 1 fills it exactly and drops nothing, 2000 then 1
    // drops a single line, and 10 then 2100 has one batch that is larger than the whole view. In
    // 1, 1999, 2000 the last batch replaces everything shown before.
    QTest::newRow("1500 then 700") << QVector<int>{1500, 700};
    QTest::newRow("10 then 2100") << QVector<int>{10, 2100};
    QTest::newRow("2000 then 1") << QVector<int>{2000, 1};
    QTest::newRow("1999 then 1") << QVector<int>{1999, 1};
    QTest::newRow("1 then 1999 then 2000") << QVector<int>{1, 1999, 2000};
    QTest::newRow("700 a time") << QVector<int>{700, 700, 700, 700};
}

void TestNMEALogWidget::viewsBoundedAcrossUpdates()
{
    QFETCH(QVector<int>, batches);
    QStringList sentLines;
    QStringList sentHex;
    // Counts on across the batches, so every line has its own number and a lost, doubled or
    // misplaced one shows up in the comparison.
    int n = 0;
    for (int size : batches) {
        for (int i = 0; i < size; ++i, ++n) {
            const QByteArray line = "$GPGGA," + QByteArray::number(n);
            widget->dataRead(line + "\r\n", INTERFACE_NMEA);
            receive(QByteArray::number(n)); // digits: no line for the message view
            sentLines << QString::fromLatin1(line);
            sentHex << QString::fromLatin1(QByteArray::number(n).toHex());
        }
        // Waiting here, once per batch, is what splits the lines into several updates. Without it
        // all batches would reach the views in one go.
        QVERIFY(caughtUp());
    }
    // For 1500 then 700, n is 2200 and 2000 are kept, so the expected lists start at index 200.
    // With 2000 lines or fewer the start is 0 and nothing is missing.
    const int kept = std::min(n, 2000);
    QCOMPARE(textBlocks(messages()), sentLines.mid(n - kept));
    QCOMPARE(textBlocks(hexFlow()), sentHex.mid(n - kept));
}

void TestNMEALogWidget::hexLines_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QStringList>("lines");
    // A line holds 32 bytes, which are 64 digits. 32 bytes fill one line exactly without an empty
    // one after it, 33 leave "01" on a second line, and zero bytes are shown like others instead
    // of ending the text.
    QTest::newRow("four bytes") << QByteArray("\x24\x47\x0D\x0A") << QStringList{"24470d0a"};
    QTest::newRow("one line") << QByteArray(32, '\xff') << QStringList{QString(64, 'f')};
    QTest::newRow("one byte more")
        << QByteArray(33, '\x01') << QStringList{QString("01").repeated(32), "01"};
    QTest::newRow("zero bytes") << QByteArray(3, '\0') << QStringList{"000000"};
}

void TestNMEALogWidget::hexLines()
{
    QFETCH(QByteArray, chunk);
    QFETCH(QStringList, lines);
    // A short chunk goes first to show that the next one starts on a new line: "6162" has room
    // left but must stay as it is.
    receive("ab");
    receive(chunk);
    QVERIFY(caughtUp());
    QCOMPARE(textBlocks(hexFlow()), QStringList{"6162"} + lines);
}

void TestNMEALogWidget::largeChunkShowsItsTail()
{
    // 65536 bytes in one chunk, of which the view shows just the last 4096.
    QByteArray chunk(64 * 1024, '\0');
    for (int i = 0; i < chunk.size(); ++i)
        chunk[i] = char(i * 7);
    receive("x");
    receive(chunk);
    QVERIFY(caughtUp());
    const QStringList shown = textBlocks(hexFlow());
    // One block for "x", one for the note about the bytes left out, and 4096 / 32 = 128 full
    // lines: 130 in all.
    QCOMPARE(shown.size(), 1 + 1 + 4096 / 32);
    // The note gives the number of bytes not shown: 65536 - 4096 = 61440.
    QCOMPARE(shown.at(1), QString::fromUtf8("… 61440 bytes"));
    for (int i = 2; i < shown.size(); ++i)
        QCOMPARE(shown.at(i).size(), 64);
    QCOMPARE(shown.mid(2).join(QString()), QString::fromLatin1(chunk.right(4096).toHex()));
    // The counter takes the whole chunk, including what the view leaves out, plus the single byte
    // before it.
    QCOMPARE(counter()->text(), QStringLiteral("65537"));
}

void TestNMEALogWidget::hexViewBounded()
{
    // Each chunk has at most four digits and so fills one block; 2100 chunks make the limit bite.
    for (int i = 0; i < 2100; ++i)
        receive(QByteArray::number(i));
    QVERIFY(caughtUp());
    const QStringList shown = textBlocks(hexFlow());
    QCOMPARE(shown.size(), 2000);
    QCOMPARE(shown.last(), QString::fromLatin1(QByteArray("2099").toHex()));
}

void TestNMEALogWidget::counterForms_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("secondText");
    // The sizes lie where a number printed as a double with six significant digits changes its
    // form: 1000000 would read 1e+06 and 1234567 would read 1.23457e+06. The counter must stay in
    // plain digits.
    QTest::newRow("999999 then 1000000") << 999999 << "999999" << 1 << "1000000";
    QTest::newRow("1234567") << 1234000 << "1234000" << 567 << "1234567";
    QTest::newRow("2000000") << 1999999 << "1999999" << 1 << "2000000";
    QTest::newRow("small") << 1 << "1" << 9 << "10";
}

void TestNMEALogWidget::counterForms()
{
    QFETCH(int, first);
    QFETCH(QString, firstText);
    QFETCH(int, second);
    QFETCH(QString, secondText);
    // Two chunks, each followed by a check, show that bytes are added up across updates and not
    // counted per chunk.
    receive(QByteArray(first, 'a'));
    QVERIFY(caughtUp());
    QCOMPARE(counter()->text(), firstText);
    receive(QByteArray(second, 'b'));
    QVERIFY(caughtUp());
    QCOMPARE(counter()->text(), secondText);
}

// Both links end every read with an empty chunk.
void TestNMEALogWidget::emptyChunkChangesNothing()
{
    const QString path = dir->filePath("log.bin");
    startWriting(path);
    QVERIFY(recording());
    receive("abc");
    QVERIFY(caughtUp());
    const QStringList hex = textBlocks(hexFlow());
    receive(QByteArray());
    QVERIFY(caughtUp());
    QCOMPARE(textBlocks(hexFlow()), hex);
    QCOMPARE(counter()->text(), QStringLiteral("3"));
    QCOMPARE(readFile(path), QByteArray("abc"));

    // Not even opened: with the file's folder gone an open would fail.
    ModalBoxAnswerer boxes;
    // File and folder both go, so neither opening the file nor creating it anew could succeed. A
    // window that opened the path for an empty chunk would bring up a box.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir(dir->path()).removeRecursively());
    receive(QByteArray());
    settle();
    QCOMPARE(boxes.count(), 0);
    QVERIFY(recording());
    QVERIFY(!QFile::exists(path));
}

void TestNMEALogWidget::emptyNameRefused()
{
    // Must exist before the click, because a modal box may open while the click is still being
    // handled, and something has to answer it.
    ModalBoxAnswerer boxes;
    startWriting(QString());
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.titles(), QStringList{"Error opening file"});
    QCOMPARE(boxes.texts(), QStringList{"Cannot open file."});
    QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
    QVERIFY(idle());
    // Nothing is being recorded after the refusal, so further data must not bring a second box.
    receive("abc");
    settle();
    QCOMPARE(boxes.count(), 1);
}

void TestNMEALogWidget::onlyRegularFilesAccepted_data()
{
    // The kind is a key that RecordingPaths turns into a path. Links are judged by what they point
    // to: one to a regular file is accepted, one to a FIFO is not.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("new regular file") << "new" << true;
    QTest::newRow("existing regular file") << "existing" << true;
    QTest::newRow("link to a regular file") << "link to existing" << true;
    QTest::newRow("FIFO without a reader") << "fifo" << false;
    QTest::newRow("FIFO with a reader") << "fifo with reader" << false;
    QTest::newRow("link to a FIFO") << "link to fifo" << false;
    QTest::newRow("character device") << "/dev/null" << false;
    QTest::newRow("directory") << "directory" << false;
}

// Only a regular file takes the stream: anything else is refused at once, and
// a FIFO is not even opened for writing.
void TestNMEALogWidget::onlyRegularFilesAccepted()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    RecordingPaths paths(dir->path());
    QVERIFY(paths.make());
    const QString fifo = paths.fifo();
    const QString path = paths.pathOf(kind);

    ModalBoxAnswerer boxes;
    {
        // On POSIX a blocking open of a FIFO for writing waits for a reader, so a window that
        // tried it would hang inside this click. The releaser lives just for these braces, around
        // the one step that could block.
        FifoReleaser release(fifo, FifoReleaser::defaultAfterMs);
        startWriting(path);
    }
    if (accepted) {
        QVERIFY(recording());
        QCOMPARE(boxes.count(), 0);
        receive("abc");
        QCOMPARE(readFile(path), QByteArray("abc"));
    } else {
        QVERIFY(boxes.waitForBoxes(1));
        QCOMPARE(boxes.titles(), QStringList{"Error opening file"});
        QCOMPARE(boxes.texts(), QStringList{"Cannot open file."});
        QVERIFY(idle());
        receive("abc");
        settle();
        QCOMPARE(boxes.count(), 1);
    }
    // Checked in every row, also where the path was an ordinary file.
    QVERIFY(paths.fifoUntouched());
}

void TestNMEALogWidget::startEmptiesFileAndRestartsCounter()
{
    const QString path = dir->filePath("existing.log");
    {
        // The braces close the file, and with that flush it, before the window opens the same
        // path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }
    receive("before");
    QVERIFY(caughtUp());
    QCOMPARE(counter()->text(), QStringLiteral("6"));
    startWriting(path);
    QVERIFY(recording());
    // The zero is there without a wait for the update timer: starting resets the field at once.
    QCOMPARE(counter()->text(), QStringLiteral("0"));
    QCOMPARE(readFile(path), QByteArray());
    receive("first\r\n");
    // The length is given because the text starts with a NUL; without it the array would be empty.
    // In the comparison below the 14 is 7 + 3 + 4 bytes.
    receive(QByteArray("\0\x01\x02", 3));
    receive("last");
    QCOMPARE(readFile(path), QByteArray("first\r\n\0\x01\x02last", 14));
    QVERIFY(caughtUp());
    QCOMPARE(counter()->text(), QStringLiteral("14"));
}

void TestNMEALogWidget::stopEndsWriting()
{
    const QString path = dir->filePath("stopped.log");
    startWriting(path);
    receive("kept");
    QTest::mouseClick(stopButton(), Qt::LeftButton);
    QVERIFY(idle());
    receive("not kept");
    QCOMPARE(readFile(path), QByteArray("kept"));
    QVERIFY(caughtUp());
    // 4 bytes before the stop and 8 after it: stopping ends the file but neither resets nor halts
    // the counter.
    QCOMPARE(counter()->text(), QStringLiteral("12"));
}

// A full disk: the chunk that fails is still shown and counted, writing has
// stopped before the user is told, and data keeps flowing while the box is open.
void TestNMEALogWidget::writeFailureReportedOnceWithoutStoppingData()
{
    const QString path = dir->filePath("full.log");
    startWriting(path);
    QVERIFY(recording());
    // Set after the start, so that opening succeeds and the failure falls on the first write: 9
    // bytes do not fit into 4. The limit holds until the end of the test, so later writes would
    // fail too.
    FileSizeLimit limit(4);
    QVERIFY(limit.isSet());

    ModalBoxAnswerer boxes;
    // While paused, the answerer leaves the box open, which gives the watcher time to look at the
    // window behind it.
    boxes.setPaused(true);
    bool stoppedUnderBox = false;
    bool sentUnderBox = false;
    bool flowedUnderBox = false;
    // Declared after the flags its handler captures, and therefore destroyed before them.
    QTimer watcher;
    // Runs on the event loop of the open box, in two steps. The first tick that finds a box notes
    // whether recording has already ended and sends 17 more bytes. Later ticks wait until these
    // are counted and shown, then let the box be answered. If data stalled behind the box, it
    // would stay open and waitForBoxes would run into its time limit.
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (!ModalBoxAnswerer::openBox())
            return;
        if (!sentUnderBox) {
            stoppedUnderBox = idle();
            loopback->receiver.sendBytes("after the failure");
            sentUnderBox = true;
        } else if (counter()->text() == QString::number(9 + 17)
                   && textBlocks(hexFlow()).last() == QString::fromLatin1(QByteArray("after the failure").toHex())) {
            flowedUnderBox = true;
            boxes.setPaused(false);
        }
    });
    watcher.start(5);

    // Sent over the link and not by receive(), so that failure and box happen in the normal turn
    // of the event loop.
    loopback->receiver.sendBytes("first one");
    QVERIFY(boxes.waitForBoxes(1, 10000));
    QVERIFY(stoppedUnderBox);
    QVERIFY(flowedUnderBox);
    QCOMPARE(boxes.titles(), QStringList{"Error writing file"});
    QCOMPARE(boxes.texts(), QStringList{"An error occurred while writing the file."});
    QCOMPARE(textBlocks(hexFlow()).first(), QString::fromLatin1(QByteArray("first one").toHex()));

    loopback->receiver.sendBytes("more");
    // 9 + 17 + 4 = 30: the failed chunk, the one sent under the box and this one are all counted.
    // The number of boxes stays at one because nothing is written any more.
    QVERIFY(waitUntil([&] { return counter()->text() == QString::number(9 + 17 + 4); }));
    settle();
    QCOMPARE(boxes.count(), 1);
    QVERIFY(idle());
}

void TestNMEALogWidget::pathChangedAfterStart_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("folder removed") << false;
    QTest::newRow("file replaced by a FIFO") << true;
}

// The file opened at the start takes every chunk: what becomes of its path
// afterwards neither stops the data nor holds them up.
void TestNMEALogWidget::pathChangedAfterStart()
{
    QFETCH(bool, fifo);
    const QString folder = dir->filePath("gone");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/log.bin";
    // A hard link keeps the data reachable once the first name is gone. It has to lie outside the
    // folder that gets removed, yet on the same file system, which the temporary folder provides.
    const QString kept = dir->filePath("kept.bin"); // the same file under another name
    startWriting(path);
    QVERIFY(recording());
    receive("first ");
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()), 0);
    QVERIFY(QFile::remove(path));
    if (fifo)
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir(folder).removeRecursively());

    ModalBoxAnswerer boxes;
    {
        // A window that opened the path again for each chunk would block here on the FIFO, or fail
        // in the other row because the folder no longer exists.
        FifoReleaser release(path, FifoReleaser::defaultAfterMs);
        loopback->receiver.sendBytes("then more");
        // 6 bytes of "first " and 9 of "then more".
        QVERIFY(waitUntil([&] { return counter()->text() == QStringLiteral("15"); }));
    }
    settle();
    QCOMPARE(boxes.count(), 0);
    QVERIFY(recording());
    QCOMPARE(readFile(kept), QByteArray("first then more"));
    // In the row without a FIFO this shows that nothing was created anew at the old path.
    QCOMPARE(QFileInfo(path).exists(), fifo);
    QCOMPARE(fileName()->text(), path);
}

void TestNMEALogWidget::clearWindowWhileWriting()
{
    const QString path = dir->filePath("cleared.log");
    startWriting(path);
    widget->dataRead("$GPGGA\r\n", INTERFACE_NMEA);
    // No wait follows, so line and chunk may still be pending when the window is cleared. They
    // must be dropped as well: the last check allows "$GPRMC" alone in the view.
    receive("one");
    widget->clearWindow();
    QCOMPARE(fileName()->text(), QString());
    // Cleared means an empty field, not "0"; the count starts over with the next chunk and reads 3
    // after "two".
    QCOMPARE(counter()->text(), QString());
    QVERIFY(textBlocks(messages()).isEmpty());
    QVERIFY(textBlocks(hexFlow()).isEmpty());
    QVERIFY(recording());
    receive("two");
    // Clearing touches the display and leaves the recording alone. The file goes on without a gap,
    // although its name is no longer in the field.
    QCOMPARE(readFile(path), QByteArray("onetwo"));
    QVERIFY(caughtUp());
    QCOMPARE(counter()->text(), QStringLiteral("3"));
    widget->dataRead("$GPRMC\r\n", INTERFACE_NMEA);
    QVERIFY(caughtUp());
    QCOMPARE(textBlocks(messages()), QStringList{"$GPRMC"});
}

void TestNMEALogWidget::browse()
{
    fileName()->setText(QStringLiteral("kept.log"));
    ModalBoxAnswerer boxes;
    QString caption;
    // Set before the click, because the modal dialog runs inside it and mouseClick() returns only
    // after the dialog has been closed.
    boxes.setDialogHandler([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        static_cast<QDialog*>(dialog)->reject();
    });
    QTest::mouseClick(widget->findChild<QToolButton*>("brnBrowse"), Qt::LeftButton);
    // The caption is still empty if no dialog came up, so this also proves that the handler ran.
    // Cancelling leaves the old name in place.
    QCOMPARE(caption, QStringLiteral("Save as"));
    QCOMPARE(fileName()->text(), QStringLiteral("kept.log"));

    const QString chosen = dir->filePath("chosen.log");
    boxes.setDialogHandler([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        files->selectFile(chosen);
        // The cast is needed because accept() is protected in QFileDialog but public in QDialog.
        // The call is virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(files)->accept();
    });
    QTest::mouseClick(widget->findChild<QToolButton*>("brnBrowse"), Qt::LeftButton);
    QCOMPARE(fileName()->text(), chosen);
}

void TestNMEALogWidget::recordedLogs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("utc");
    // The second value is the exact text the information window shows once the log is through,
    // including seconds without a leading zero as in 0.98.
    QTest::newRow("tn200-all.log") << "tn200-all.log" << "00:05:0.98";
    QTest::newRow("ublox-zed-f9p_hpg1.11.log") << "ublox-zed-f9p_hpg1.11.log" << "01:29:57";
    QTest::newRow("hemi.log") << "hemi.log" << "19:41:00";
}

// A whole recorded log over the link with writing on: the file is the stream
// byte for byte, the views hold what the parser gave, bounded, and the
// general information window shows the last values.
void TestNMEALogWidget::recordedLogs()
{
    QFETCH(QString, name);
    QFETCH(QString, utc);
    const QByteArray data = readLog(name);
    QVERIFY(!data.isEmpty());

    BaseInfoWidget info;
    info.setController(&loopback->controller);
    QStringList lines;
    // Collects what the parser gives, with the window's own rules applied: debug lines out, one
    // block per line. It is connected before the first byte is sent, so the list is complete and
    // can be compared with the view as a whole.
    connect(loopback->controller.getParserProxy(), &iParser::dataParsed, this,
            [&](const QByteArray& line) {
                const QString text = QString::fromUtf8(line);
                if (!text.startsWith(QLatin1String("debug:"), Qt::CaseInsensitive))
                    lines << asBlock(text);
            });
    // Latitude and longitude come with both position signals, altitude with one.
    GeoCoordinate lastPosition;
    // An invalid fix leaves the last good position in place and just marks it as no longer
    // current. The information window is expected to do the same and show the old values in gray.
    bool positionCurrent = false;
    const auto trackPosition = [&](const GeoCoordinate& c) {
        positionCurrent = c.isValid();
        if (c.isValid())
            lastPosition = c;
    };
    SentenceHandler* handler = loopback->controller.getSentenceHandler();
    // setCoordinate is overloaded, so the version with the position alone has to be picked by its
    // argument.
    connect(handler, qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate), this, trackPosition);
    connect(handler, &SentenceHandler::setCoordinateLatLon, this, trackPosition);

    const QString path = dir->filePath("recorded.log");
    startWriting(path);
    QVERIFY(recording());
    loopback->receiver.sendBytes(data);
    // Waits for the size of the file and not for a fixed time; if it never gets there, the message
    // shows how far it came.
    QVERIFY2(waitUntil([&] { return QFileInfo(path).size() == data.size(); }, 120000),
             qPrintable(QString::number(QFileInfo(path).size())));

    QVERIFY(readFile(path) == data);
    QVERIFY(caughtUp());
    QCOMPARE(counter()->text(), QString::number(data.size()));
    const QStringList shown = textBlocks(messages());
    // With 2500 lines the comparison starts at index 500, with fewer than 2000 at 0. The
    // conversion to int gives both arguments of std::max the same type where size() is wider.
    QCOMPARE(shown, lines.mid(std::max(0, int(lines.size()) - 2000)));
    // How the link cuts the stream into chunks is not fixed, so the text of the hex lines can't be
    // foretold, only their greatest width of 64 digits.
    for (const QString& block : textBlocks(hexFlow()))
        QVERIFY2(block.size() <= 64, qPrintable(block));
    QVERIFY(recording());

    QVERIFY(updatesShown(&info));
    const auto field = [&](const char* object) { return info.findChild<QLineEdit*>(object); };
    QCOMPARE(field("editUTC")->text(), utc);
    // A log without a single valid fix has nothing to compare here.
    if (lastPosition.isValid()) {
        QCOMPARE(field("editLatitude")->text(), lastPosition.latitudeToString());
        QCOMPARE(field("editLongitude")->text(), lastPosition.longitudeToString());
        QCOMPARE(field("editLatitude")->styleSheet(),
                 positionCurrent ? QStringLiteral("color: black") : QStringLiteral("color: gray"));
    }
    if (name == QLatin1String("tn200-all.log")) {
        auto* gps = info.findChild<QTableView*>("tableGPS")->model();
        QCOMPARE(gps->rowCount(), 12);
        QCOMPARE(gps->index(0, 1).data().toString(), QStringLiteral("1"));
        QCOMPARE(gps->index(0, 2).data().toString(), QStringLiteral("48/-"));
        QCOMPARE(gps->index(0, 3).data().toString(), QStringLiteral("90"));
        QCOMPARE(info.findChild<QLabel*>("labelFixedGPS")->text(), QStringLiteral("0/12"));
    }
}

// The binary mode: record lines, NMEA text in frames and raw data; lines are
// blue, every byte of the stream is counted and recorded, satellites reach
// the tables.
void TestNMEALogWidget::binaryStream()
{
    ReceiverLoopback binary(INTERFACE_BINARY);
    QVERIFY(binary.connectLink());
    // Moves the window from the link made in init() to this one. The information window gets the
    // same controller, so both see one stream.
    widget->setController(&binary.controller);
    BaseInfoWidget info;
    info.setController(&binary.controller);
    const QString path = dir->filePath("binary.log");
    startWriting(path);

    QByteArray stream;
    // Satellite 5 is used and has no second signal level. Satellite 12 is not used and has
    // elevation 0. The line and table checks below rest on these differences.
    stream += FakeReceiver::frame(1, 23, gsvFullEntry(0, 5, 120, 45, 42, 0, 1)
                                             + gsvFullEntry(0, 12, 200, 0, 30, 28, 0));
    const QByteArray gga =
        nmeaSentence("GPGGA,120503.00,5321.5000,N,11330.0000,W,1,08,0.9,700.0,M,0.0,M,,");
    stream += FakeReceiver::frame(1, 2, gga);
    stream += FakeReceiver::frame(1, 1, "Debug: in a frame\r\n");
    // Raw data that must still be counted and written to the file like any other bytes.
    stream += FakeReceiver::frame(2, 0, QByteArray(100, '\x55'));
    binary.receiver.sendBytes(stream);
    QVERIFY(waitUntil([&] { return QFileInfo(path).size() == stream.size(); }));

    QCOMPARE(readFile(path), stream);
    QVERIFY(caughtUp());
    QCOMPARE(counter()->text(), QString::number(stream.size()));
    const QStringList shown = textBlocks(messages());
    QVERIFY2(shown.size() >= 2, qPrintable(shown.join('|')));
    // 02 is the number of satellites. Then follow, for the first one, number, azimuth, elevation,
    // the first level, an empty field for the second level of 0, and the used mark.
    QVERIFY(shown.first().startsWith(QLatin1String("$GPGSV_FULL,1,1,02,5,120,45,42,,1,12,")));
    QVERIFY(shown.contains(QString::fromLatin1(gga.trimmed())));
    for (const QString& line : shown)
        QVERIFY(!line.startsWith(QLatin1String("Debug"), Qt::CaseInsensitive));
    QCOMPARE(messages()->styleSheet(), QStringLiteral("color: #0000CD;"));

    QVERIFY(updatesShown(&info));
    auto* gps = info.findChild<QTableView*>("tableGPS")->model();
    QCOMPARE(gps->rowCount(), 2);
    QCOMPARE(gps->index(0, 0).data().toString(), QStringLiteral("\u2713"));
    QCOMPARE(gps->index(0, 2).data().toString(), QStringLiteral("42/-"));
    QCOMPARE(gps->index(1, 3).data().toString(), QStringLiteral("-")); // elevation 0 arrives unknown
    // One satellite used out of two sent.
    QCOMPARE(info.findChild<QLabel*>("labelFixedGPS")->text(), QStringLiteral("1/2"));
    QCOMPARE(info.findChild<QLineEdit*>("editUTC")->text(), QStringLiteral("12:05:03"));
}

void TestNMEALogWidget::nullControllerStops()
{
    widget->setController(nullptr);
    // The spy shows that the chunk did get as far as the parser proxy. Without it, empty views
    // could just mean that nothing had arrived yet.
    QSignalSpy chunks(loopback->controller.getParserProxy(), &ParserProxy::displayData);
    loopback->receiver.sendNmeaText("$GPGGA,1\r\n");
    QVERIFY(waitUntil([&] { return !chunks.isEmpty(); }));
    QVERIFY(caughtUp());
    QVERIFY(textBlocks(messages()).isEmpty());
    QVERIFY(textBlocks(hexFlow()).isEmpty());
    QCOMPARE(counter()->text(), QString());
}

// The class is declared in a source file, so its generated meta-object code has to be included
// below, or the program does not link.
QTEST_MAIN(TestNMEALogWidget)
#include "tst_nmealogwidget.moc"
