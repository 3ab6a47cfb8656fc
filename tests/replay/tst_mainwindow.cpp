/*
 * Drives the replay tool's main window through its widgets and checks what a loopback client
 * receives. Each test gets a new window, moved from its default port to a free one in nearly every
 * case, and a client that is not yet connected. A typical test connects, writes a log file, loads
 * it, starts playback and then calls playerSlot() directly, so that ticks are counted instead of
 * timed. The numbered lines show in the received bytes which rows were sent and in what order.
 * Further tests cover loading, refused files, the port field and the text log.
 */
#include "replay/applog.h"
#include "replay/mainwindow.h"

#include "replayclient.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray numberedLine(int i)
{
    return QByteArray("$GPTXT,line ") + QByteArray::number(i) + "*00\r\n";
}

QByteArray numberedLog(int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += numberedLine(i);
    return all;
}

// Opening a FIFO to read waits for a writer. Should the window wait so, this
// comes as the writer after a while and leaves at once, so that the test fails
// instead of hanging.
class FifoWriterWatchdog
{
public:
    // The path is encoded and copied into the thread, so the caller's string need not live on.
    FifoWriterWatchdog(const QString& path, int afterMs)
        : thread([this, name = QFile::encodeName(path), afterMs] {
              // The lock is held except while waiting, so done and cameIn are always read and
              // written under it.
              std::unique_lock<std::mutex> lock(mutex);
              // The first wait is the time allowed to the window. It ends early, with true, once
              // the destructor sets done.
              if (wake.wait_for(lock, std::chrono::milliseconds(afterMs), [this] { return done; }))
                  return;
              // Without a reader this open fails at once: try until one is there.
              while (!wake.wait_for(lock, std::chrono::milliseconds(10), [this] { return done; })) {
                  // O_NONBLOCK keeps the watchdog itself from waiting for a reader: the open fails
                  // when there is none, and the loop tries again 10 ms later.
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      ::close(fd);
                      // The open succeeds only when something has the FIFO open for reading, so
                      // this records that a reader was there after the allowed time.
                      cameIn = true;
                      return;
                  }
              }
          })
    {
    }
    // Ends the thread before the members it uses are destroyed. A std::thread that is still
    // joinable when destroyed would end the program.
    ~FifoWriterWatchdog()
    {
        {
            // Setting done under the mutex closes the gap between the thread's check and its going
            // to sleep. The block must end before join(), because the thread needs the mutex to
            // wake up and leave.
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        wake.notify_all();
        thread.join();
    }
    bool hadToComeIn()
    {
        // cameIn is written by the other thread, hence the lock.
        std::lock_guard<std::mutex> lock(mutex);
        return cameIn;
    }

private:
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    bool cameIn = false;
    // Must stay the last member: members are initialised in the order they are declared, and the
    // thread uses the mutex, the condition and both flags as soon as it starts.
    std::thread thread;
};

} // namespace

// Holds one window and one client per test. The small helpers find widgets by object name, so
// renaming a widget in the form breaks them.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formDefaults();
    void logViewStaysLowWhenResized();
    void listensOn5001AndGreets();
    void paceTable_data();
    void paceTable();
    void playPacesBySpeed_data();
    void playPacesBySpeed();
    void speedChangeWhilePlayingOrStopped();
    void playsEachLineByteForByte_data();
    void playsEachLineByteForByte();
    void playbackLoopEndAndJumps_data();
    void playbackLoopEndAndJumps();
    void pauseKeepsRowStopReturnsToStart();
    void emptyListIgnoresPlayAndJumps();
    void editedRowStillSendsLoggedBytes();
    void loadReportsProgress();
    void secondLoadReplacesList();
    void unreadableFileIsReported_data();
    void unreadableFileIsReported();
    void cancelledChooserChangesNothing();
    void chooserTakesRegularFilesOnly_data();
    void chooserTakesRegularFilesOnly();
    void tickDuringLoadStaysWithinList();
    void portField_data();
    void portField();
    void portInUseIsReportedAndRetried();
    void logViewIsEmptiedPastItsLimit();
    void closingWithClientsIsClean();

private:
    QString writeFile(const QString& name, const QByteArray& bytes);
    // A missing or retyped widget ends the whole run with its name, instead of a null pointer
    // being followed somewhere later.
    template<typename T> T* child(const char* name)
    {
        T* widget = window->findChild<T*>(name);
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
    QString logText() { return child<QTextEdit>("textEdit")->toPlainText(); }
    int currentRow() { return child<QListView>("listView")->currentIndex().row(); }
    // Setting the text alone does not count as the user's entry, so a Return follows to make the
    // window act on it.
    void setPortField(const QString& text)
    {
        child<QLineEdit>("port")->setText(text);
        QTest::keyClick(child<QLineEdit>("port"), Qt::Key_Return);
    }
    // The Return makes the window take the new speed at once, whether it is playing or not.
    // Setting the value alone leaves that to the next Play.
    void setSpeed(int speed)
    {
        child<QSpinBox>("speed")->setValue(speed);
        QTest::keyClick(child<QSpinBox>("speed"), Qt::Key_Return);
    }
    void click(const char* name) { child<QPushButton>(name)->click(); }
    void openThroughChooser(const QString& path);
    bool moveToFreePort();

    // Shared by all tests and rows, so files, links and the FIFO made by one row are still there
    // for the next.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ReplayClient> client;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(dir.isValid());
}

// A failed check in here makes Qt Test skip the test function, so no test runs on a window that
// did not get its port.
void TestMainWindow::init()
{
    window = std::make_unique<MainWindow>();
    client = std::make_unique<ReplayClient>();
    // The window starts on 5001; every test but the two on the defaults
    // leaves it at once for a free port, so that a test run and a running
    // replay tool do not get in each other's way.
    const QByteArray test = QTest::currentTestFunction();
    if (test != "formDefaults" && test != "listensOn5001AndGreets") {
        // The probe has let go of the port again by now, so another program could take it first;
        // the comparison below would show that.
        const quint16 port = freePort();
        setPortField(QString::number(port));
        QCOMPARE(window->listeningPort(), port);
    }
}

// The client goes first, so that it is not still connected when the window is destroyed, except
// where a test destroys the window itself.
void TestMainWindow::cleanup()
{
    client.reset();
    window.reset();
}

// Replaces a file of the same name. The file is closed on return, so all bytes are on hand before
// the path reaches loadLog(). A failed write ends the run, since the tests would otherwise check
// the wrong content.
QString TestMainWindow::writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Tests other than the start-up one keep away from 5001, which a running
// replay tool may hold.
bool TestMainWindow::moveToFreePort()
{
    const quint16 port = freePort();
    setPortField(QString::number(port));
    return window->listeningPort() == port && client->connectAndGreet(port);
}

void TestMainWindow::formDefaults()
{
    QCOMPARE(window->objectName(), QString("MainWindow"));
    QCOMPARE(window->windowTitle(), QString("MainWindow"));
    QCOMPARE(window->size(), QSize(708, 477));
    QCOMPARE(child<QLineEdit>("port")->text(), QString("5001"));
    QCOMPARE(child<QSpinBox>("speed")->value(), 1);
    QCOMPARE(child<QSpinBox>("speed")->minimum(), 1);
    QCOMPARE(child<QSpinBox>("speed")->maximum(), 1000);
    QVERIFY(!child<QCheckBox>("loop")->isChecked());
    QCOMPARE(child<QCheckBox>("loop")->text(), QString("Loop"));
    const struct
    {
        const char* name;
        const char* text;
    } buttons[] = {{"pushButton", "OpenFile"}, {"btnPlay", "Play"}, {"btnStop", "Stop"},
                   {"btnLeft", "<"},           {"pushButton_2", "|"}, {"btnRight", ">"}};
    for (const auto& button : buttons)
        QCOMPARE(child<QPushButton>(button.name)->text(), QString(button.text));
    QCOMPARE(child<QTextEdit>("textEdit")->maximumHeight(), 40);
    QVERIFY(child<QListView>("listView")->uniformItemSizes());
    QCOMPARE(child<QListView>("listView")->editTriggers(),
             QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    QVERIFY(!window->isPlaying());
}

void TestMainWindow::logViewStaysLowWhenResized()
{
    window->show();
    // The default size, a very tall one and a small one: the height gained has to go to the list
    // and not to the log.
    for (const QSize size : {QSize(708, 477), QSize(900, 1200), QSize(500, 300)}) {
        window->resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Lets pending resize and layout events take effect before the heights are read.
        QCoreApplication::processEvents();
        const QTextEdit* log = child<QTextEdit>("textEdit");
        QVERIFY2(log->height() <= 40, qPrintable(QString::number(log->height())));
        QVERIFY(child<QListView>("listView")->height() > log->height());
    }
}

void TestMainWindow::listensOn5001AndGreets()
{
    // The only test on the default port. A replay tool started by hand holds
    // it for as long as it runs: that is no fault of the window. A Return in
    // the port field tries again, as a user would, in case it was a moment.
    if (!waitUntil(
            [&] {
                // Every poll that finds the window elsewhere enters the port again, for at most
                // two seconds in all.
                if (window->listeningPort() != 5001)
                    setPortField("5001");
                return window->listeningPort() == 5001;
            },
            2000))
        QSKIP("port 5001 is taken by another program (a replay tool running?): the default port "
              "is not checked");
    // Connects without connectAndGreet(), which would take the greeting away before its raw bytes
    // could be checked.
    client->socket.connectToHost(QHostAddress::LocalHost, 5001);
    QVERIFY(client->waitForBytes(64));
    // The 27 characters take 54 bytes as UTF-16. With 4 bytes of time and 4 of string length the
    // body is 62 bytes, and the 2-byte size in front makes 64.
    QCOMPARE(client->received.size(), 64);
    // The size in front counts the body alone: 0x3e is 62.
    QCOMPARE(client->received.left(2), QByteArray::fromHex("003e"));
    // The string length stands after 2 bytes of size and 4 of time, and counts bytes: 0x36 is 54.
    QCOMPARE(client->received.mid(6, 4), QByteArray::fromHex("00000036"));
    QCOMPARE(client->takeBlock(), QString("Server Response: Connected!"));
    QVERIFY(logText().contains("InitFromPort: 5001"));
    QVERIFY(logText().contains("slotNewConnection"));
}

// The rows fit whole-number division: the interval is 1000 / speed, and the lines per tick are
// speed / 50 + 1. Speed 49 gives 20 ms and 1 line; speed 50 gives the same 20 ms but 2 lines, so
// that pair guards the step.
void TestMainWindow::paceTable_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("linesPerTick");
    const int rows[][3] = {{1, 1000, 1}, {2, 500, 1},  {33, 30, 1},  {49, 20, 1},   {50, 20, 2},
                           {100, 10, 3}, {250, 4, 6}, {500, 2, 11}, {1000, 1, 21}};
    for (const auto& row : rows)
        QTest::addRow("speed %d", row[0]) << row[0] << row[1] << row[2];
}

void TestMainWindow::paceTable()
{
    QFETCH(int, speed);
    QFETCH(int, interval);
    QFETCH(int, linesPerTick);
    const Pace pace = paceForSpeed(speed);
    QCOMPARE(pace.interval, interval);
    QCOMPARE(pace.linesPerTick, linesPerTick);
}

void TestMainWindow::playPacesBySpeed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("linesPerTick");
    QTest::newRow("1") << 1 << 1000 << 1;
    QTest::newRow("49") << 49 << 20 << 1;
    QTest::newRow("50") << 50 << 20 << 2;
    QTest::newRow("1000") << 1000 << 1 << 21;
}

void TestMainWindow::playPacesBySpeed()
{
    QFETCH(int, speed);
    QFETCH(int, interval);
    QFETCH(int, linesPerTick);
    QVERIFY(moveToFreePort());
    // More lines than the 21 of the fastest row, so no tick reaches the end of the list.
    window->loadLog(writeFile("pace.log", numberedLog(100)));
    child<QSpinBox>("speed")->setValue(speed); // Play reads the field as it stands
    click("btnPlay");
    QVERIFY(window->isPlaying());
    QCOMPARE(window->playbackInterval(), interval);
    QCOMPARE(window->playbackLinesPerTick(), linesPerTick);
    // Stands in for one timer tick. No events are processed between the two clicks, so the real
    // timer cannot add one.
    window->playerSlot();
    click("btnPlay"); // pause before the event loop can tick again
    QCOMPARE(child<QPushButton>("btnPlay")->text(), QString("Play"));

    QByteArray expected;
    for (int i = 0; i < linesPerTick; ++i)
        expected += numberedLine(i);
    // Waiting for the expected size shows that nothing is missing. The short wait after it gives
    // surplus bytes time to arrive, so that the comparison would catch them.
    QVERIFY(client->waitForBytes(expected.size()));
    QTest::qWait(30);
    QCOMPARE(client->received, expected);
    // Rows 0 to linesPerTick - 1 are sent, which leaves the next one current.
    QCOMPARE(currentRow(), linesPerTick);
}

// Return in the speed field sets the interval and lines per tick in both states, but must not
// start a stopped timer.
void TestMainWindow::speedChangeWhilePlayingOrStopped()
{
    window->loadLog(writeFile("speed.log", numberedLog(10)));
    setSpeed(100);
    QVERIFY(!window->isPlaying()); // a stopped timer stays stopped
    QCOMPARE(window->playbackInterval(), 10);
    QCOMPARE(window->playbackLinesPerTick(), 3);

    setSpeed(1);
    click("btnPlay");
    QCOMPARE(window->playbackInterval(), 1000);
    // Changed in the middle of playback: the timer goes from 1000 ms to 2 ms without a new Play.
    setSpeed(500);
    QVERIFY(window->isPlaying());
    QCOMPARE(window->playbackInterval(), 2);
    QCOMPARE(window->playbackLinesPerTick(), 11);
    click("btnStop");
}

// What matters is that bytes are passed on as they are: line ends of both kinds, a missing last
// line end, NUL and text that is not valid UTF-8.
void TestMainWindow::playsEachLineByteForByte_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("CR LF lines") << QByteArray("$GPGGA,1*00\r\n$GPRMC,2*00\r\n");
    QTest::newRow("LF lines") << QByteArray("first\nsecond\n");
    // The length is given because the array constructor would otherwise stop at the NUL.
    QTest::newRow("NUL inside a line") << QByteArray("ab\0cd\r\nnext\r\n", 13);
    QTest::newRow("non-ASCII text") << QByteArray("Привет, мир °\r\nçà\n");
    QTest::newRow("no final line end") << QByteArray("one\ntwo");
    QTest::newRow("invalid UTF-8 and binary") << QByteArray("\xB5\x62\x01\x07\xFF\xFE\n\x00\x80\n", 10);
    QTest::newRow("empty lines") << QByteArray("\n\r\n\nx\n");
    // The two log files add rows only where they can be opened. Without them the test still runs
    // on the rows above.
    QFile sample(KAVEX_SOURCE_DIR "/replay/samples/kvx-sample-nmea.log");
    if (sample.open(QIODevice::ReadOnly))
        QTest::newRow("bundled sample log") << sample.readAll();
    QFile recorded(KAVEX_TESTDATA_DIR "/nmea-logs/ac12_binary.log");
    if (recorded.open(QIODevice::ReadOnly))
        QTest::newRow("recorded log with binary records") << recorded.readAll();
}

void TestMainWindow::playsEachLineByteForByte()
{
    QFETCH(QByteArray, content);
    QVERIFY(moveToFreePort());
    window->loadLog(writeFile("bytes.log", content));
    // At 21 lines per tick, the limit of 1000 passes below is enough for about 21000 lines.
    setSpeed(1000);
    click("btnPlay");
    // Every line goes out and the pass after the last one stops playback.
    for (int i = 0; i < 1000 && window->isPlaying(); ++i)
        window->playerSlot();
    QVERIFY(!window->isPlaying());
    // Playback that ends by itself goes back to the first row, as Stop does.
    QCOMPARE(currentRow(), 0);
    QVERIFY(client->waitForBytes(content.size()));
    QTest::qWait(30);
    QCOMPARE(client->received, content);
}

// In jumps, "<" goes to the first row, "|" to the middle and ">" to the last, pressed in that
// order before Play. The sent column lists the line numbers expected at the client, while row and
// playing give the state after the last tick.
void TestMainWindow::playbackLoopEndAndJumps_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("jumps");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("playing");

    QTest::newRow("from the start") << 5 << false << 1 << "" << 2 << QList<int>{0, 1} << 2 << true;
    // The middle is the row count halved and rounded down: 5 / 2 = 2.
    QTest::newRow("middle of five") << 5 << false << 1 << "|" << 1 << QList<int>{2} << 3 << true;
    QTest::newRow("middle then first") << 5 << false << 1 << "|<" << 1 << QList<int>{0} << 1
                                       << true;
    // Sending the last row leaves no current row, shown as -1, but playback goes on: the end is
    // acted on only when the next line is wanted.
    QTest::newRow("last leaves no row") << 5 << false << 1 << ">" << 1 << QList<int>{4} << -1
                                        << true;
    QTest::newRow("last, then the end stops") << 5 << false << 1 << ">" << 2 << QList<int>{4}
                                              << 0 << false;
    // The tick that finds the end goes straight on with row 0, so three ticks send three lines.
    QTest::newRow("last with loop wraps") << 5 << true << 1 << ">" << 3 << QList<int>{4, 0, 1}
                                          << 2 << true;
    // A tick at this speed may send 21 lines. It runs out after five, stops and returns to row 0,
    // all within the one call.
    QTest::newRow("end inside a tick stops") << 5 << false << 1000 << "" << 1
                                             << QList<int>{0, 1, 2, 3, 4} << 0 << false;
    QTest::newRow("end inside a tick loops on")
        << 5 << true << 1000 << "" << 1
        << QList<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0} << 1 << true;
    // Speed 50 sends two lines per tick, so the only line goes out twice, and the end is again
    // pending afterwards.
    QTest::newRow("one line looped per tick") << 1 << true << 50 << "" << 1 << QList<int>{0, 0}
                                              << -1 << true;
    // 1 / 2 rounds down to 0, so the middle of a single line is that line.
    QTest::newRow("middle of one line") << 1 << false << 1 << "|" << 1 << QList<int>{0} << -1
                                        << true;
    QTest::newRow("one line, then the end stops") << 1 << false << 1 << "" << 2 << QList<int>{0}
                                                  << 0 << false;
}

void TestMainWindow::playbackLoopEndAndJumps()
{
    QFETCH(int, lines);
    QFETCH(bool, loop);
    QFETCH(int, speed);
    QFETCH(QString, jumps);
    QFETCH(int, ticks);
    QFETCH(QList<int>, sent);
    QFETCH(int, row);
    QFETCH(bool, playing);

    QVERIFY(moveToFreePort());
    window->loadLog(writeFile("table.log", numberedLog(lines)));
    // A fresh load makes the first row current, which is where playback starts without a jump.
    QCOMPARE(currentRow(), 0);
    child<QCheckBox>("loop")->setChecked(loop);
    setSpeed(speed);
    for (QChar jump : jumps)
        click(jump == '<' ? "btnLeft" : jump == '|' ? "pushButton_2" : "btnRight");
    click("btnPlay");
    QVERIFY(window->isPlaying());
    for (int i = 0; i < ticks; ++i)
        window->playerSlot();
    // State is checked before the pause below, which would change the button text and the playing
    // state.
    QCOMPARE(currentRow(), row);
    QCOMPARE(window->isPlaying(), playing);
    QCOMPARE(child<QPushButton>("btnPlay")->text(), QString(playing ? "Pause" : "Play"));
    if (playing)
        click("btnPlay"); // pause, so no real tick adds lines while the bytes arrive

    QByteArray expected;
    for (int i : sent)
        expected += numberedLine(i);
    QVERIFY(client->waitForBytes(expected.size()));
    QTest::qWait(30);
    QCOMPARE(client->received, expected);
}

// Three ways to interrupt playback: pause keeps the row, a jump moves it while playing, and Stop
// goes back to row 0.
void TestMainWindow::pauseKeepsRowStopReturnsToStart()
{
    QVERIFY(moveToFreePort());
    window->loadLog(writeFile("pause.log", numberedLog(10)));
    click("btnPlay");
    window->playerSlot();
    window->playerSlot();
    click("btnPlay");
    QVERIFY(!window->isPlaying());
    QCOMPARE(currentRow(), 2);
    click("btnPlay"); // goes on from the row it stopped at
    QVERIFY(window->isPlaying());
    QCOMPARE(child<QPushButton>("btnPlay")->text(), QString("Pause"));
    click("btnRight"); // a jump does not stop playback: it goes on from there
    QVERIFY(window->isPlaying());
    QCOMPARE(currentRow(), 9);
    window->playerSlot();
    click("btnStop");
    const QByteArray expected = numberedLine(0) + numberedLine(1) + numberedLine(9);
    QVERIFY(client->waitForBytes(expected.size()));
    QTest::qWait(30);
    QCOMPARE(client->received, expected);
    QVERIFY(!window->isPlaying());
    QCOMPARE(currentRow(), 0);
    QCOMPARE(child<QPushButton>("btnPlay")->text(), QString("Play"));
}

// The checks hold for a window that has loaded nothing, where no row is current and row() gives
// -1.
void TestMainWindow::emptyListIgnoresPlayAndJumps()
{
    click("btnPlay");
    QVERIFY(!window->isPlaying());
    QCOMPARE(child<QPushButton>("btnPlay")->text(), QString("Play"));
    for (const char* name : {"btnLeft", "pushButton_2", "btnRight", "btnStop"})
        click(name);
    QCOMPARE(currentRow(), -1);
    window->playerSlot(); // a stray tick with nothing loaded only stops
    QVERIFY(!window->isPlaying());
    QVERIFY(child<QListView>("listView")->isVisibleTo(window.get()));
}

// The view's text can be edited, but sending takes the bytes read from the file, so an edit
// changes the display alone.
void TestMainWindow::editedRowStillSendsLoggedBytes()
{
    QVERIFY(moveToFreePort());
    window->loadLog(writeFile("edit.log", numberedLog(3)));
    QAbstractItemModel* model = child<QListView>("listView")->model();
    QVERIFY(model->setData(model->index(0, 0), "edited in the view"));
    QCOMPARE(model->index(0, 0).data().toString(), QString("edited in the view"));
    // Called without Play: a tick sends the current row even though the timer is not running.
    window->playerSlot();
    QVERIFY(client->waitForBytes(numberedLine(0).size()));
    QCOMPARE(client->received, numberedLine(0));
}

// Progress appears for every full thousand lines: 2500 lines give reports at 1000 and 2000, then
// the total, and none at 3000.
void TestMainWindow::loadReportsProgress()
{
    const QString path = writeFile("progress.log", numberedLog(2500));
    window->loadLog(path);
    const QString log = logText();
    const QStringList expected = {"OpenFile:" + path, "load 1000 lines", "load 2000 lines",
                                  "all 2500 lines", "load data to QList view", "elapsed time:"};
    int from = 0;
    for (const QString& line : expected) {
        // The search goes on from the end of the last hit, so the messages must be present and in
        // this order.
        const int at = log.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(line));
        from = at + line.size();
    }
    QVERIFY(!log.contains("load 3000 lines"));
    QCOMPARE(child<QListView>("listView")->model()->rowCount(), 2500);
    QCOMPARE(currentRow(), 0);
}

void TestMainWindow::secondLoadReplacesList()
{
    window->loadLog(writeFile("first.log", numberedLog(8)));
    // Leaves row 7 current, which the next list of three lines does not have.
    click("btnRight");
    window->loadLog(writeFile("second.log", "only\nthree\nlines\n"));
    const QAbstractItemModel* model = child<QListView>("listView")->model();
    QCOMPARE(model->rowCount(), 3);
    // The line end is kept as part of the row's text.
    QCOMPARE(model->index(1, 0).data().toString(), QString("three\n"));
    QCOMPARE(currentRow(), 0);
}

void TestMainWindow::unreadableFileIsReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << dir.filePath("no-such.log") << "No such file or directory";
    QTest::newRow("a directory") << dir.path() << "a folder, not a regular file";
    // The data function runs before the test function, so this path is only named here; the link
    // is made at the start of the test.
    QTest::newRow("link to a directory") << dir.filePath("link-to-dir") << "a folder, not a regular file";
}

void TestMainWindow::unreadableFileIsReported()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    // From the second row on the link already exists and this call fails, which does no harm.
    QFile::link(dir.path(), dir.filePath("link-to-dir"));
    window->loadLog(writeFile("kept.log", numberedLog(4)));
    // Row 4 / 2 = 2 is neither the first nor the last, so a list that was reloaded or reset would
    // show.
    click("pushButton_2");
    window->loadLog(path);
    const QString log = logText();
    QVERIFY(log.contains("OpenFile:" + path));
    QVERIFY2(log.contains("Cannot open " + path + ": " + reason), qPrintable(log));
    QCOMPARE(child<QListView>("listView")->model()->rowCount(), 4);
    QCOMPARE(currentRow(), 2);
}

// A cancelled file chooser gives a null path. The attempt is still logged, but there is no error,
// and the list and the current row stay.
void TestMainWindow::cancelledChooserChangesNothing()
{
    window->loadLog(writeFile("kept.log", numberedLog(4)));
    click("btnRight");
    child<QTextEdit>("textEdit")->clear();
    window->loadLog(QString());
    QCOMPARE(logText(), QString("OpenFile:"));
    QCOMPARE(child<QListView>("listView")->model()->rowCount(), 4);
    QCOMPARE(currentRow(), 3);
}

// "OpenFile", then the path typed into the chooser and its Open button.
void TestMainWindow::openThroughChooser(const QString& path)
{
    // Keeps later timeouts from answering a second time.
    bool answered = false;
    QTimer answer;
    // The click further down does not return while the chooser is open, so the answer has to come
    // from a timer that runs in the chooser's own event loop. It repeats every 10 ms until a
    // chooser is the active modal widget.
    connect(&answer, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!chooser || answered)
            return;
        answered = true;
        // These object names belong to Qt's own file dialog. A native dialog of the platform has
        // no such child widgets.
        chooser->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        chooser->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open)->click();
    });
    answer.start(10);
    click("pushButton");
    QVERIFY(answered);
}

// A link counts as what it points to, so a link to a regular file loads and a link to a FIFO is
// refused.
void TestMainWindow::chooserTakesRegularFilesOnly_data()
{
    QTest::addColumn<QString>("name"); // in the test's folder, else an absolute path
    QTest::addColumn<QString>("refusal"); // empty where the file loads
    QTest::newRow("regular file") << "chosen.log" << "";
    QTest::newRow("link to a regular file") << "link-to-file" << "";
    QTest::newRow("FIFO") << "fifo" << "a FIFO, not a regular file";
    QTest::newRow("link to a FIFO") << "link-to-fifo" << "a FIFO, not a regular file";
    QTest::newRow("device") << "/dev/null" << "a character device, not a regular file";
}

// A FIFO without a writer would hold the window in the open, and a device
// may never end: both are refused at once, and the list stays as it was.
void TestMainWindow::chooserTakesRegularFilesOnly()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    writeFile("chosen.log", "one\ntwo\nthree\n");
    const QString fifo = dir.filePath("fifo");
    // The folder lasts for all rows, and mkfifo() fails on a name that exists, so the FIFO is made
    // just once.
    if (!QFileInfo::exists(fifo))
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile::link(dir.filePath("chosen.log"), dir.filePath("link-to-file"));
    QFile::link(fifo, dir.filePath("link-to-fifo"));
    const QString path = QFileInfo(name).isAbsolute() ? name : dir.filePath(name);

    window->loadLog(writeFile("kept.log", numberedLog(4)));
    click("pushButton_2");
    child<QTextEdit>("textEdit")->clear();
    // Has to be running before the chooser opens, because a window stuck in the open would keep
    // this thread from doing anything more. It watches the FIFO in every row, but finds a reader
    // only if something opens it.
    FifoWriterWatchdog watchdog(fifo, 5000);
    openThroughChooser(path);
    QVERIFY2(!watchdog.hadToComeIn(), "the window waited for a writer to the FIFO");

    const QString log = logText();
    QVERIFY2(log.startsWith("OpenFile:" + path), qPrintable(log));
    const QAbstractItemModel* model = child<QListView>("listView")->model();
    if (refusal.isEmpty()) {
        QVERIFY2(log.contains("all 3 lines"), qPrintable(log));
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->index(2, 0).data().toString(), QString("three\n"));
        QCOMPARE(currentRow(), 0);
    } else {
        // The whole log is compared: the attempt and one line of refusal, with no progress
        // messages between them.
        QCOMPARE(log, "OpenFile:" + path + "\nCannot open " + path + ": " + refusal);
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(currentRow(), 2);
    }
}

// A load processes events, so a tick can arrive in the middle of it. The current row then still
// belongs to the old list and may lie beyond the lines read so far.
void TestMainWindow::tickDuringLoadStaysWithinList()
{
    QVERIFY(moveToFreePort());
    window->loadLog(writeFile("long.log", numberedLog(3000)));
    click("btnRight"); // row 2999 of the log still shown during the next load
    bool ticked = false;
    int rowsShownDuringTick = 0;
    // Queued now, but it runs only when loadLog() processes events. It uses locals by reference,
    // so it must have fired before the test returns; the check on ticked shows that it did.
    QTimer::singleShot(0, window.get(), [&] {
        rowsShownDuringTick = child<QListView>("listView")->model()->rowCount();
        window->playerSlot();
        ticked = true;
    });
    window->loadLog(writeFile("short.log", numberedLog(1500)));
    QVERIFY(ticked);
    // The old list stays in view until the new one is complete.
    QCOMPARE(rowsShownDuringTick, 3000);
    QCOMPARE(child<QListView>("listView")->model()->rowCount(), 1500);
    QCOMPARE(currentRow(), 0);
    // An empty result cannot be waited for by size, so this leaves time for wrongly sent bytes to
    // arrive.
    QTest::qWait(50);
    QCOMPARE(client->received, QByteArray()); // nothing from beyond the lines read
}

// A row with both flags false means that the entry is accepted and changes nothing: the number is
// the one in use, blanks around it or not.
void TestMainWindow::portField_data()
{
    QTest::addColumn<QString>("text"); // %1 stands for the port in use, %2 for a free one
    QTest::addColumn<bool>("restarts");
    QTest::addColumn<bool>("refused");
    QTest::newRow("same number") << "%1" << false << false;
    QTest::newRow("same number with blanks") << " %1 " << false << false;
    QTest::newRow("new number") << "%2" << true << false;
    QTest::newRow("not a number") << "abc" << false << true;
    QTest::newRow("empty") << "" << false << true;
    QTest::newRow("above 65535") << "70000" << false << true;
    QTest::newRow("zero") << "0" << false << true;
    QTest::newRow("negative") << "-5" << false << true;
    QTest::newRow("number with letters") << "%1x" << false << true;
}

void TestMainWindow::portField()
{
    QFETCH(QString, text);
    QFETCH(bool, restarts);
    QFETCH(bool, refused);
    QVERIFY(moveToFreePort());
    const quint16 before = window->listeningPort();
    // The window still holds its own port at this moment, so the free one is a different number.
    const quint16 other = freePort();
    text = text.replace("%1", QString::number(before)).replace("%2", QString::number(other));
    child<QTextEdit>("textEdit")->clear();

    setPortField(text);
    const QString log = logText();
    if (restarts) {
        QCOMPARE(window->listeningPort(), other);
        const QStringList lines = log.split('\n');
        // The full log of a restart: the old server closes, the one connected client is dropped,
        // then the new port opens.
        QCOMPARE(lines, QStringList({"CloseServer", "slotDisconnect",
                                     "InitFromPort: " + QString::number(other)}));
        QVERIFY(client->waitForDisconnect());
    } else {
        QCOMPARE(window->listeningPort(), before);
        QVERIFY(!log.contains("CloseServer"));
        QTest::qWait(30);
        // The client is still connected, which shows that the server was not restarted quietly on
        // the same port.
        QCOMPARE(client->socket.state(), QAbstractSocket::ConnectedState);
    }
    QCOMPARE(log.contains("Port refused"), refused);
    if (refused) // the field shows the port in use again
        QCOMPARE(child<QLineEdit>("port")->text(), QString::number(before));
}

void TestMainWindow::portInUseIsReportedAndRetried()
{
    QTcpServer holder;
    // Port 0 lets the system choose one, which holder then keeps occupied.
    QVERIFY(holder.listen(QHostAddress::Any, 0));
    const quint16 port = holder.serverPort();
    setPortField(QString::number(port));
    // Zero stands for a window that is not listening.
    QCOMPARE(window->listeningPort(), quint16(0));
    QVERIFY(logText().contains("Server Error, Unable to start the server: "));

    holder.close();
    // While the window listens, entering the same number does nothing. After a failed start it
    // must try again, or the user could not recover without changing ports.
    setPortField(QString::number(port)); // the same number tries again
    QCOMPARE(window->listeningPort(), port);
    QVERIFY(client->connectAndGreet(port));
}

void TestMainWindow::logViewIsEmptiedPastItsLimit()
{
    QTextEdit* view = child<QTextEdit>("textEdit");
    view->clear();
    const QString line(99, 'x');
    while (view->toPlainText().size() <= 24000)
        appendLog(line);
    // The view is past the limit, so it is emptied first and this line stands alone.
    appendLog("next");
    QCOMPARE(view->toPlainText(), QString("next"));
    // A path may look like markup. It has to appear character by character and not be taken as
    // HTML.
    appendLog("OpenFile:/tmp/<b>odd</b> & name.log");
    QCOMPARE(view->toPlainText(), QString("next\nOpenFile:/tmp/<b>odd</b> & name.log"));
}

// Destroys the window in the middle of playback with two clients connected; both must see the
// connection end.
void TestMainWindow::closingWithClientsIsClean()
{
    QVERIFY(moveToFreePort());
    ReplayClient second;
    QVERIFY(second.connectAndGreet(window->listeningPort()));
    window->loadLog(writeFile("close.log", numberedLog(5)));
    click("btnPlay");
    window.reset();
    QVERIFY(client->waitForDisconnect());
    QVERIFY(second.waitForDisconnect());
    appendLog("after the window"); // no view any more: nothing happens
    // Processes events for a moment, so that anything still queued for the destroyed window would
    // show up within this test.
    QTest::qWait(20);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
