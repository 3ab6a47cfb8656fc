// The raw-data forwarder: chunks of the receiver's raw-data frames, through the
// real controller in the binary mode, to loopback clients or to a file.
#include "displays/rawdatatoolwidget.h"
#include "displays/tcpserver.h"
#include "core/controller.h"
#include "core/model.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"

#include "support/fakereceiver.h"
#include "support/filewritefaults.h"
#include "support/modalboxanswerer.h"
#include "support/waituntil.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// Drives a RawDataToolWidget through simulated clicks and typing, then checks the bytes that
// arrive in sockets or on disk, the message boxes that open and the state of the buttons and
// panels. init() builds a fresh receiver, model, controller, window and temporary folder around
// each test run, and cleanup() takes them down again with the window first. Data mostly travel
// through sendChunks(), which hands frames to the fake receiver and returns once the parser has
// signalled them. A few tests emit that parser signal themselves or call the server directly,
// where timing or volume matters. Clients live in the same process as the forwarder, so a test has
// to wait on a condition before it compares what they received.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Heap the program holds right now (freed blocks a sanitizer keeps aside not counted).
qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // Both fields are needed: uordblks counts blocks taken from the allocator's arenas, while
    // hblkhd counts large blocks mapped on their own, and buffers of a megabyte can land in
    // either.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

// A loopback client that keeps everything it reads.
struct Client
{
    QTcpSocket socket;
    // Grows for the whole life of the client, so a test that checks a later batch skips the
    // earlier bytes or clears this first.
    QByteArray received;

    Client()
    {
        // The lambda holds this, so a Client must stay where it was built; connectClient()
        // therefore hands it out by pointer.
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { received += socket.readAll(); });
    }
    bool connectTo(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        // Success here means that the system completed the handshake, which can happen before the
        // forwarder has accepted the connection. connectClient() waits for the label as well for
        // that reason.
        return socket.waitForConnected(3000);
    }
    bool waitForBytes(int size)
    {
        // True for any amount from size upwards, so callers compare the contents afterwards to
        // catch surplus bytes.
        return waitUntil([&] { return received.size() >= size; }, 10000);
    }
    bool waitForClose()
    {
        // A socket that never connected is in this state too, so the answer means something only
        // after connectTo() has succeeded.
        return waitUntil(
            [&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 10000);
    }
};

// A port nobody listens on right now.
quint16 freePort()
{
    QTcpServer probe;
    // Port 0 lets the system pick an unused port. The probe closes on return, which leaves the
    // number for the widget to listen on.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Tries the port by really listening on it; the probe lets go of it on return, so asking does not
// keep it occupied.
bool canListen(quint16 port)
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, port);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // The marker text keeps a file that cannot be opened distinct from an empty one, so a
    // comparison with empty content still fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Makes bytes that depend on both index and position, so lost, swapped or shifted data show up in
// a comparison. chunk(1, 4) gives 37, 48, 59, 70 and chunk(2, 1) gives 74. The result is the same
// for the same arguments, which lets a test call it again for the expected value.
QByteArray chunk(int index, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((index * 37 + i * 11) & 0xFF);
    return bytes;
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared, with init() and cleanup() around
// every data row. A slot ending in _data supplies the rows for the test of the same name. The
// helpers below are plain methods so that they are not taken for tests.
class TestRawDataToolWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsIdleOnThePort();
    void twoClientsGetEveryChunk();
    void stopClosesClientsAndFreesThePort();
    void destroyedWhileWriting_data();
    void destroyedWhileWriting();
    void portNumbers_data();
    void portNumbers();
    void portTakenReturnsToIdle();
    void files_data();
    void files();
    void onlyRegularFilesAccepted_data();
    void onlyRegularFilesAccepted();
    void pathChangedAfterStart_data();
    void pathChangedAfterStart();
    void writeFailureReportedOnce();
    void emptyFileNameRefusedAtStart();
    void targetSwitchedWhileWriting_data();
    void targetSwitchedWhileWriting();
    void clientThatDoesNotReadIsDropped();
    void whatClientsSendIsDropped();
    void newControllerWhileWriting();
    void browseChoosesTheFile();
    void russianTexts();

private:
    template<typename T> T* child(const char* name) const
    {
        // Looks the widget up by object name in the current window, so the window must exist. A
        // missing name or wrong type aborts the program, which lets callers use the result without
        // a null check.
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
    void choosePort(const QString& text);
    void chooseFile(const QString& name);
    // On the round indicator: the button is wider than its clickable part.
    void clickRadio(const char* name)
    {
        auto* button = child<QRadioButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    }
    void clickStart() { QTest::mouseClick(child<QPushButton>("btnStartWriting"), Qt::LeftButton); }
    void clickStop() { QTest::mouseClick(child<QPushButton>("btnStopWriting"), Qt::LeftButton); }
    bool isIdle() const
    {
        // isHidden() reports whether the button itself was hidden, whatever the state of its
        // parents. Both halves must hold: with both buttons showing, the widget does not count as
        // idle.
        return !child<QPushButton>("btnStartWriting")->isHidden()
            && child<QPushButton>("btnStopWriting")->isHidden();
    }
    // The number as the user sees it; tests use it as the sign that the forwarder has noticed a
    // client come or go.
    QString clients() const { return child<QLabel>("labelConnectionsValue")->text(); }
    void sendChunks(const QVector<QByteArray>& chunks);
    std::unique_ptr<Client> connectClient(quint16 port, int expected);

    std::unique_ptr<FakeReceiver> receiver;
    std::unique_ptr<Model> model;
    // Turns null by itself when the controller is deleted. destroyedWhileWriting() relies on this
    // to know whether it can still send, and cleanup() to avoid a second delete.
    QPointer<Controller> controller;
    std::unique_ptr<RawDataToolWidget> window;
    // New for every run, so a file written by one data row cannot be found by the next.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestRawDataToolWidget::init()
{
    receiver = std::make_unique<FakeReceiver>();
    QVERIFY(receiver->listen());
    model = std::make_unique<Model>();
    controller = new Controller;
    // As the main window wires them: raw data come only in the binary mode.
    connect(model.get(), &Model::interfaceModeChanged, controller->getParserProxy(),
        &ParserProxy::setInterfaceMode);
    // Set after the connection above, because a change signalled earlier would not reach the
    // parser.
    model->setInterfaceMode(INTERFACE_BINARY);
    ReaderProxy* link = controller->getReaderProxy();
    link->createSocketReader(QStringLiteral("127.0.0.1"), receiver->port());
    link->start();
    // The link has to be up before a test sends its first frame.
    QVERIFY(receiver->waitForClient());

    window = std::make_unique<RawDataToolWidget>();
    window->setModel(model.get());
    window->setController(controller);
    window->show();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestRawDataToolWidget::cleanup()
{
    // The window goes while the controller and model it was given still exist. After
    // destroyedWhileWriting() it is already empty and this does nothing.
    window.reset();
    // Deleting a null pointer has no effect, which covers the rows that destroyed the controller
    // themselves.
    delete controller;
    model.reset();
    receiver.reset();
    dir.reset();
    // A box left open by one test would otherwise disturb the next, so it is charged to the test
    // that caused it.
    QVERIFY(!ModalBoxAnswerer::openBox());
}

void TestRawDataToolWidget::choosePort(const QString& text)
{
    // The radio button comes first: the field is disabled while the other target is chosen and
    // would not take the keys.
    clickRadio("radBtnPort");
    auto* edit = child<QLineEdit>("lineEditPortNumber");
    edit->clear();
    // Key by key rather than setText(), so that the field's own input filter takes part. An empty
    // text leaves the cleared field empty.
    QTest::keyClicks(edit, text);
}

void TestRawDataToolWidget::chooseFile(const QString& name)
{
    // Same order as in choosePort(), since this field is enabled only with its own target chosen.
    clickRadio("radBtnFile");
    auto* edit = child<QLineEdit>("lineEditFileName");
    edit->clear();
    QTest::keyClicks(edit, name);
}

// The chunks go out one frame each; this returns once the parser has passed
// on all of them (a marker frame of navigation data follows the last).
void TestRawDataToolWidget::sendChunks(const QVector<QByteArray>& chunks)
{
    // Created before the frames go out, so that no signal is missed.
    QSignalSpy spy(controller->getParserProxy(), &ParserProxy::rawNovDataIsReceived);
    for (const QByteArray& bytes : chunks)
        receiver->sendRawDataFrame(bytes);
    // Counts on one signal for each frame. A failure here returns from this helper only: the test
    // is marked as failed, yet its next lines still run.
    QVERIFY(waitUntil([&] { return spy.count() == chunks.size(); }, 10000));
}

// Returns a client that the forwarder has already counted, so chunks sent afterwards are meant for
// it too. The expected number includes clients connected earlier. Null means that the connection
// failed or the label never showed that number, so callers must check the result.
std::unique_ptr<Client> TestRawDataToolWidget::connectClient(quint16 port, int expected)
{
    auto client = std::make_unique<Client>();
    if (!client->connectTo(port))
        return nullptr;
    if (!waitUntil([&] { return clients() == QString::number(expected); }))
        return nullptr;
    return client;
}

void TestRawDataToolWidget::startsIdleOnThePort()
{
    QVERIFY(child<QRadioButton>("radBtnPort")->isChecked());
    QVERIFY(!child<QRadioButton>("radBtnFile")->isChecked());
    QVERIFY(child<QWidget>("widgetToPort")->isEnabled());
    QVERIFY(!child<QWidget>("widgetToFile")->isEnabled());
    QVERIFY(isIdle());
    QCOMPARE(clients(), QString("0"));
    // Digits only; a minus stays for Start to refuse (see portNumbers).
    QTest::keyClicks(child<QLineEdit>("lineEditPortNumber"), "4a5b6");
    // The letters were typed as well; the field dropped them and kept the digits in order.
    QCOMPARE(child<QLineEdit>("lineEditPortNumber")->text(), QString("456"));
    clickRadio("radBtnFile");
    QVERIFY(!child<QWidget>("widgetToPort")->isEnabled());
    QVERIFY(child<QWidget>("widgetToFile")->isEnabled());
}

void TestRawDataToolWidget::twoClientsGetEveryChunk()
{
    const quint16 port = freePort();
    choosePort(QString::number(port));
    clickStart();
    QVERIFY(!isIdle());
    QVERIFY(!child<QWidget>("widgetToPort")->isEnabled());
    auto* listener = window->findChild<QTcpServer*>();
    QVERIFY(listener);
    QVERIFY(listener->isListening());
    // The listener is bound to the loopback address, not to every network interface.
    QCOMPARE(listener->serverAddress(), QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(listener->serverPort(), port);

    auto first = connectClient(port, 1);
    QVERIFY(first);
    auto second = connectClient(port, 2);
    QVERIFY(second);
    QCOMPARE(clients(), QString("2"));

    // Sizes 1, 2048, 500, 7 and 4, together 2560 bytes. The seven zero bytes would vanish if the
    // data were handled as a C string, and the last chunk must come out with both of its 0x10
    // bytes.
    const QVector<QByteArray> chunks {chunk(1, 1), chunk(2, 2048), chunk(3, 500),
        QByteArray(7, '\0'), QByteArray("\x10\x02\x10\x03", 4)};
    sendChunks(chunks);
    // TCP keeps no chunk boundaries, so the comparison is made on the joined stream.
    const QByteArray all = chunks.toList().join();
    QVERIFY(first->waitForBytes(all.size()));
    QVERIFY(second->waitForBytes(all.size()));
    QCOMPARE(first->received, all);
    QCOMPARE(second->received, all);

    first->socket.disconnectFromHost();
    // Waits until the forwarder has seen the first client leave, so that the next chunk is sent
    // with one client on its list.
    QVERIFY(waitUntil([&] { return clients() == "1"; }));
    sendChunks({chunk(9, 100)});
    // 2560 bytes from before plus 100 new ones; mid() below then skips the earlier part.
    QVERIFY(second->waitForBytes(all.size() + 100));
    QCOMPARE(second->received.mid(all.size()), chunk(9, 100));
    QVERIFY(!first->socket.bytesAvailable());
}

void TestRawDataToolWidget::stopClosesClientsAndFreesThePort()
{
    const quint16 port = freePort();
    choosePort(QString::number(port));
    clickStart();
    auto first = connectClient(port, 1);
    QVERIFY(first);
    auto second = connectClient(port, 2);
    QVERIFY(second);

    clickStop();
    QVERIFY(isIdle());
    // Read straight after the click without waiting, so Stop has to reset the count itself and
    // cannot leave that to later disconnect signals.
    QCOMPARE(clients(), QString("0"));
    QVERIFY(child<QWidget>("widgetToPort")->isEnabled());
    QVERIFY(first->waitForClose());
    QVERIFY(second->waitForClose());
    // The server object must be gone, not merely closed, or repeated Start and Stop would pile
    // servers up.
    QVERIFY(window->findChildren<QTcpServer*>().isEmpty());
    // Chunks after Stop go nowhere and harm nothing.
    sendChunks({chunk(1, 10)});
    QCOMPARE(clients(), QString("0"));

    // Start again on the same port.
    clickStart();
    // The port field was not touched, so this start listens on the number typed at the beginning,
    // which works only if Stop released it.
    QVERIFY(!isIdle());
    auto third = connectClient(port, 1);
    QVERIFY(third);
    sendChunks({chunk(2, 64)});
    QVERIFY(third->waitForBytes(64));
    QCOMPARE(third->received, chunk(2, 64));
}

void TestRawDataToolWidget::destroyedWhileWriting_data()
{
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<bool>("controllerFirst");
    QTest::newRow("port, window closed") << false << false;
    QTest::newRow("port, controller first (Disconnect)") << false << true;
    QTest::newRow("file, window closed") << true << false;
    QTest::newRow("file, controller first (Disconnect)") << true << true;
}

// Destroying the window mid-writing, also after its controller (as Disconnect
// does): clients see the close and the port can be listened on again.
void TestRawDataToolWidget::destroyedWhileWriting()
{
    // The two flags give four rows: either target, with the controller destroyed before the window
    // or left alive.
    QFETCH(bool, toFile);
    QFETCH(bool, controllerFirst);
    const quint16 port = freePort();
    std::unique_ptr<Client> client;
    const QString path = dir->filePath("raw.bin");
    if (toFile) {
        chooseFile(path);
        clickStart();
        sendChunks({chunk(1, 300)});
    } else {
        choosePort(QString::number(port));
        clickStart();
        client = connectClient(port, 1);
        QVERIFY(client);
        sendChunks({chunk(1, 300)});
        // The bytes must have arrived before the window goes, so that the later close is the only
        // thing left to wait for.
        QVERIFY(client->waitForBytes(300));
    }
    QVERIFY(!isIdle());

    if (controllerFirst)
        delete controller;
    // Destroys the window without Stop having been clicked, so its destruction alone has to end
    // the writing.
    window.reset();
    // Carries out pending deleteLater() calls now. Control has not returned to the event loop, so
    // such objects could otherwise still hold the port or the file.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (toFile) {
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), chunk(1, 300));
    } else {
        QVERIFY(client->waitForClose());
        QVERIFY(canListen(port));
    }
    // Null in the controller-first rows, where nothing is left to send through.
    if (controller)
        sendChunks({chunk(2, 10)}); // nobody listens for them any more
}

void TestRawDataToolWidget::portNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "Specify port number";
    const QString range = "The port number must be from 1 to 65535.";
    // 0 and 65536 lie just outside the two ends of the accepted range.
    QTest::newRow("0") << "0" << range;
    QTest::newRow("65536") << "65536" << range;
    QTest::newRow("70000 (4464 as 16 bits)") << "70000" << range;
    // Too large for a 32-bit integer, so a conversion that overflows has to end in the same
    // message as a plain range error.
    QTest::newRow("99999999999") << "99999999999" << range;
    // A typed minus is kept and refused, never dropped: "-6210" listened on 6210, "-1" on port 1.
    QTest::newRow("-6210") << "-6210" << range;
    QTest::newRow("-1") << "-1" << range;
    // Not a number at all, yet it gets the range message; the other message is for an empty field.
    QTest::newRow("- alone") << "-" << range;
}

void TestRawDataToolWidget::portNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    // In place before Start is clicked, because a modal box waits for an answer.
    ModalBoxAnswerer boxes;
    choosePort(text); // typed key by key
    // Shows that the field accepted each key, so the refusal below comes from Start and not from a
    // filtered text.
    QCOMPARE(child<QLineEdit>("lineEditPortNumber")->text(), text);
    clickStart();
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(child<QLineEdit>("lineEditPortNumber")->text(), text);
    QCOMPARE(boxes.titles(), QStringList {"Error"});
    QCOMPARE(boxes.texts(), QStringList {message});
    QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
    QVERIFY(isIdle());
    QVERIFY(child<QWidget>("widgetToPort")->isEnabled());
    QVERIFY(window->findChildren<QTcpServer*>().isEmpty());
    // Watches a little longer for a second box; one refusal must give one message.
    QVERIFY(!boxes.waitForBoxes(2, 100));
}

void TestRawDataToolWidget::portTakenReturnsToIdle()
{
    QTcpServer other;
    // Holds a port for the first half of the test, so that the widget's attempt to listen must
    // fail.
    QVERIFY(other.listen(QHostAddress::LocalHost, 0));
    ModalBoxAnswerer boxes;
    choosePort(QString::number(other.serverPort()));
    clickStart();
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.titles(), QStringList {"Server Error"});
    QVERIFY2(boxes.texts().first().startsWith("Unable to start the server:"),
        qPrintable(boxes.texts().first()));
    // The message has to go on after the fixed words, so some reason is given.
    QVERIFY(boxes.texts().first().size() > QString("Unable to start the server:").size());
    QVERIFY(isIdle());
    QVERIFY(child<QWidget>("widgetToPort")->isEnabled());
    QVERIFY(window->findChildren<QTcpServer*>().isEmpty());
    QVERIFY(window->findChildren<TcpServer*>().isEmpty());

    // Once the port is free, Start works.
    const quint16 port = other.serverPort();
    // The number was read just before, since serverPort() returns 0 once the server has stopped
    // listening.
    other.close();
    clickStart();
    QVERIFY(!isIdle());
    QVERIFY(connectClient(port, 1));
}

void TestRawDataToolWidget::files_data()
{
    QTest::addColumn<QByteArray>("before");
    // An empty value means that the file is not created beforehand, so Start has to create it.
    QTest::newRow("new file") << QByteArray();
    QTest::newRow("existing file: appended") << QByteArray("old content\n");
}

// Each chunk is appended as it comes; a second Start appends after the first.
void TestRawDataToolWidget::files()
{
    QFETCH(QByteArray, before);
    const QString path = dir->filePath("raw.bin");
    if (!before.isEmpty()) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The file object goes out of scope right after this, which flushes and closes it before
        // the widget opens the same path.
        old.write(before);
    }
    ModalBoxAnswerer boxes;
    chooseFile(path);
    clickStart();
    QVERIFY(!isIdle());
    QVERIFY(!child<QWidget>("widgetToFile")->isEnabled());
    const QVector<QByteArray> chunks {chunk(1, 2048), chunk(2, 1), chunk(3, 777)};
    sendChunks(chunks);
    // Each chunk is on disk as soon as it has been handled.
    QCOMPARE(readFile(path), before + chunks.toList().join());
    clickStop();
    QVERIFY(isIdle());
    // The file object is destroyed at Stop, not kept for the next start.
    QVERIFY(window->findChildren<QFile*>().isEmpty());

    clickStart();
    sendChunks({chunk(4, 300)});
    // With old content of 12 bytes the file now holds 12 + 2826 + 300 = 3138 bytes. Opening with
    // truncation at the second Start would leave just the last 300.
    QCOMPARE(readFile(path), before + chunks.toList().join() + chunk(4, 300));
    clickStop();
    QVERIFY(isIdle());
    QVERIFY(!boxes.waitForBoxes(1, 100));
    QVERIFY(window->findChildren<QFile*>().isEmpty());
}

void TestRawDataToolWidget::onlyRegularFilesAccepted_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("new regular file") << "new" << true;
    QTest::newRow("existing regular file") << "existing" << true;
    QTest::newRow("link to a regular file") << "link to existing" << true;
    QTest::newRow("FIFO without a reader") << "fifo" << false;
    QTest::newRow("FIFO with a reader") << "fifo with reader" << false;
    QTest::newRow("link to a FIFO") << "link to fifo" << false;
    QTest::newRow("character device") << "/dev/null" << false;
    // Not every system has this device, so the row is added only where it exists.
    if (QFile::exists("/dev/full"))
        QTest::newRow("full device") << "/dev/full" << false;
    QTest::newRow("directory") << "directory" << false;
    QTest::newRow("missing directory") << "missing/raw.bin" << false;
}

// Start takes a regular file only: anything else is refused at once, before a
// chunk comes, and a FIFO is not even opened for writing.
void TestRawDataToolWidget::onlyRegularFilesAccepted()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    RecordingPaths paths(dir->path());
    QVERIFY(paths.make());
    const QString fifo = paths.fifo();
    const QString path = paths.pathOf(kind);
    // isFile() follows links, so a link to a regular file is read here too. FIFOs and devices are
    // left out, since reading a FIFO could block the test.
    const QByteArray before = QFileInfo(path).isFile() ? readFile(path) : QByteArray();

    ModalBoxAnswerer boxes;
    {
        FifoReleaser release(fifo);
        chooseFile(path);
        clickStart();
        if (accepted) {
            QVERIFY(!isIdle());
        } else {
            QVERIFY(boxes.waitForBoxes(1));
            QCOMPARE(boxes.titles(), QStringList {"Error opening file"});
            QCOMPARE(boxes.texts(), QStringList {"Cannot open file."});
            QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
            QVERIFY(isIdle());
            QVERIFY(child<QWidget>("widgetToFile")->isEnabled());
            QVERIFY(window->findChildren<QFile*>().isEmpty());
        }
        // Sent in the refused rows as well: after a refusal, incoming chunks must neither open
        // another box nor start the writing.
        sendChunks({chunk(1, 100)});
    }
    if (accepted) {
        QCOMPARE(readFile(path), before + chunk(1, 100));
        QVERIFY(!isIdle());
        // An accepted path must give no message, whether the file is new or already there.
        QCOMPARE(boxes.count(), 0);
    } else {
        QVERIFY(!boxes.waitForBoxes(2, 100));
        QVERIFY(isIdle());
    }
    QVERIFY(paths.fifoUntouched());
}

void TestRawDataToolWidget::pathChangedAfterStart_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("folder removed") << false;
    QTest::newRow("file replaced by a FIFO") << true;
}

// The file opened at Start takes every chunk: what becomes of its path
// afterwards neither stops the data nor holds them up.
void TestRawDataToolWidget::pathChangedAfterStart()
{
    QFETCH(bool, fifo);
    const QString folder = dir->filePath("gone");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/raw.bin";
    const QString kept = dir->filePath("kept.bin"); // the same file under another name
    chooseFile(path);
    clickStart();
    QVERIFY(!isIdle());
    sendChunks({chunk(1, 100)});
    // A hard link gives the same file a second name, so its contents stay readable after the first
    // name is removed. Without it the later chunks could not be checked.
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()), 0);
    QVERIFY(QFile::remove(path));
    // Each row would trip a forwarder that opened the path again for every chunk: a FIFO could
    // block it, and a missing folder would make the open fail.
    if (fifo)
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir(folder).removeRecursively());

    ModalBoxAnswerer boxes;
    {
        FifoReleaser release(path);
        sendChunks({chunk(2, 200), chunk(3, 300)});
    }
    QVERIFY(!boxes.waitForBoxes(1, 100));
    QVERIFY(!isIdle());
    // All 600 bytes are in the file opened at Start, including the 500 that came after its name
    // was gone.
    QCOMPARE(readFile(kept), chunk(1, 100) + chunk(2, 200) + chunk(3, 300));
    // In the folder row the path must still be missing, so nothing recreated the file there.
    QCOMPARE(QFileInfo(path).exists(), fifo);
    clickStop();
    QVERIFY(isIdle());
    QCOMPARE(readFile(kept), chunk(1, 100) + chunk(2, 200) + chunk(3, 300));
}

// A write that fails (the file may grow no further): writing stops before the
// user is told, the box opens after the parser's signal has returned, and the
// chunks that follow open no second box.
void TestRawDataToolWidget::writeFailureReportedOnce()
{
    const QString path = dir->filePath("full.bin");
    chooseFile(path);
    clickStart();
    // Puts 4 bytes in the file while writing still works; they must survive the failure that
    // follows.
    sendChunks({chunk(1, 4)});
    ModalBoxAnswerer boxes;
    {
        // The file has 4 bytes and may have 6, so at most 2 of the next 10 fit and the write
        // cannot complete.
        FileSizeLimit limit(6);
        QVERIFY(limit.isSet());
        // Emitted directly, without the receiver, so the lines below see the state at the moment
        // the signal returns, before the event loop runs again.
        emit controller->getParserProxy()->rawNovDataIsReceived(chunk(2, 10));
    }
    QVERIFY(!ModalBoxAnswerer::openBox());
    QCOMPARE(boxes.count(), 0);
    QVERIFY(isIdle()); // writing stopped before the box
    QVERIFY(child<QWidget>("widgetToFile")->isEnabled());
    QVERIFY(window->findChildren<QFile*>().isEmpty());
    // A chunk that comes after the failure but before the box has opened; it must not queue a
    // second one.
    emit controller->getParserProxy()->rawNovDataIsReceived(chunk(3, 10));
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.titles(), QStringList {"Error writing file"});
    QCOMPARE(boxes.texts(), QStringList {"An error occurred while writing the file."});
    QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
    sendChunks({chunk(4, 10)});
    QVERIFY(!boxes.waitForBoxes(2, 100));
    QVERIFY(readFile(path).startsWith(chunk(1, 4)));
    // How much of the failed chunk was stored is left open: the file may hold from 4 to 6 bytes.
    QVERIFY(readFile(path).size() <= 6);
}

void TestRawDataToolWidget::emptyFileNameRefusedAtStart()
{
    ModalBoxAnswerer boxes;
    // Blanks alone count as no name, so no file called by two spaces is created.
    chooseFile("  ");
    clickStart();
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.titles(), QStringList {"Error"});
    QCOMPARE(boxes.texts(), QStringList {"Specify file name"});
    QVERIFY(isIdle());
    QVERIFY(child<QWidget>("widgetToFile")->isEnabled());
    sendChunks({chunk(1, 10)});
    QVERIFY(!boxes.waitForBoxes(2, 100));
}

void TestRawDataToolWidget::targetSwitchedWhileWriting_data()
{
    QTest::addColumn<bool>("startOnPort");
    QTest::newRow("port, then file chosen") << true;
    QTest::newRow("file, then port chosen") << false;
}

// Chunks go to the target that was started, and Stop closes that one.
void TestRawDataToolWidget::targetSwitchedWhileWriting()
{
    QFETCH(bool, startOnPort);
    const quint16 port = freePort();
    const QString path = dir->filePath("raw.bin");
    // setText() works on both fields, whereas typed keys would not reach the one whose target is
    // not chosen.
    child<QLineEdit>("lineEditFileName")->setText(path);
    child<QLineEdit>("lineEditPortNumber")->setText(QString::number(port));
    clickRadio(startOnPort ? "radBtnPort" : "radBtnFile");
    clickStart();
    std::unique_ptr<Client> client;
    if (startOnPort) {
        client = connectClient(port, 1);
        QVERIFY(client);
    }
    // Changes the choice while writing goes on; what was started must not follow it.
    clickRadio(startOnPort ? "radBtnFile" : "radBtnPort");
    sendChunks({chunk(1, 100), chunk(2, 200)});
    const QByteArray all = chunk(1, 100) + chunk(2, 200);
    if (startOnPort) {
        QVERIFY(client->waitForBytes(all.size()));
        QCOMPARE(client->received, all);
        // Choosing the file target must not even create the file.
        QVERIFY(!QFile::exists(path));
    } else {
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), all);
        QVERIFY(canListen(port)); // nothing was started there
    }

    clickStop();
    QVERIFY(isIdle());
    if (startOnPort) {
        QVERIFY(client->waitForClose());
        QVERIFY(canListen(port));
        QCOMPARE(clients(), QString("0"));
    }
    QVERIFY(window->findChildren<QTcpServer*>().isEmpty());
    QVERIFY(window->findChildren<QFile*>().isEmpty());
    // The chosen target is the one shown as usable now.
    QCOMPARE(child<QWidget>("widgetToFile")->isEnabled(), startOnPort);
    // While writing, the panels had been locked; after Stop they follow the radio button, which
    // now points at the other target.
    QCOMPARE(child<QWidget>("widgetToPort")->isEnabled(), !startOnPort);
    sendChunks({chunk(3, 10)});
    // After a port start the file must not exist. After a file start it must keep its 300 bytes,
    // without the 10 sent after Stop.
    QVERIFY(!QFile::exists(path) || QFileInfo(path).size() == all.size());
}

// A client that never reads is dropped once its unsent bytes pass the bound;
// the other keeps receiving.
void TestRawDataToolWidget::clientThatDoesNotReadIsDropped()
{
    const quint16 port = freePort();
    choosePort(QString::number(port));
    clickStart();
    auto reader = connectClient(port, 1);
    QVERIFY(reader);
    QTcpSocket idle;
    // With room for one byte in Qt's buffer, the socket stops taking data from the system. The
    // system's buffers fill up, and what follows piles up unsent on the forwarder's side.
    idle.setReadBufferSize(1);
    idle.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(waitUntil([&] { return clients() == "2"; }));

    auto* server = window->findChild<TcpServer*>();
    QVERIFY(server);
    const QByteArray bytes(1024 * 1024, 'r');
    // Ends the loop if the client is never dropped; the check of the label then fails instead of
    // the test running forever.
    const qint64 cap = 8 * TcpServer::maxUnsentBytes;
    qint64 sent = 0;
    while (clients() == "2" && sent < cap) {
        // Goes straight to the server, as megabytes of frames through the receiver and parser
        // would only slow the test.
        server->sendToAll(bytes);
        sent += bytes.size();
        // Keeps the reading client level with the sender, so its own backlog never nears the
        // bound, and gives the forwarder a chance to notice the idle one.
        QVERIFY(reader->waitForBytes(static_cast<int>(sent)));
    }
    QCOMPARE(clients(), QString("1"));
    // The idle client must not go too early: more than the bound has been sent by then, since part
    // of it waits in the system's buffers and not in the server.
    QVERIFY(sent > TcpServer::maxUnsentBytes);

    // Data still reach the reading client through the receiver.
    reader->received.clear();
    sendChunks({chunk(5, 50)});
    QVERIFY(reader->waitForBytes(50));
    QCOMPARE(reader->received, chunk(5, 50));
}

// A local client sends 256 MiB: the forwarder reads and drops it without
// growing, and the other client gets every chunk meanwhile.
void TestRawDataToolWidget::whatClientsSendIsDropped()
{
    const quint16 port = freePort();
    choosePort(QString::number(port));
    clickStart();
    auto reader = connectClient(port, 1);
    QVERIFY(reader);
    QTcpSocket sender;
    sender.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(waitUntil([&] { return clients() == "2"; }));

    constexpr qint64 total = 256LL * 1024 * 1024;
    // One raw chunk for every 32 MiB gives 8 chunks of 1000 bytes, spread over the 256 MiB.
    constexpr qint64 chunkEvery = 32LL * 1024 * 1024;
    const QByteArray block(1024 * 1024, 's');
    qint64 queued = 0;
    QByteArray forwarded;
    // The sender keeps at most two blocks waiting, so what could grow is the forwarder.
    const auto feed = [&] {
        // Stops once two blocks' worth is waiting, and is called again as bytes leave the socket.
        // Writing everything at once would put the whole 256 MiB on this program's heap and hide
        // what the forwarder does.
        while (queued < total && sender.bytesToWrite() < 2 * block.size()) {
            sender.write(block);
            queued += block.size();
            // queued grows in whole megabytes, so it meets each multiple exactly: chunk 1 goes out
            // at 32 MiB and chunk 8 at 256 MiB.
            if (queued % chunkEvery == 0) {
                const QByteArray raw = chunk(int(queued / chunkEvery), 1000);
                receiver->sendRawDataFrame(raw);
                forwarded += raw;
            }
        }
    };
    // Connected before the first call below, so that each portion sent triggers the next.
    connect(&sender, &QTcpSocket::bytesWritten, this, feed);
    // Taken after both clients are connected and the block is allocated, so the setup does not
    // count as growth.
    const qint64 before = heapInUse();
    qint64 peak = before;
    feed();
    QVERIFY2(waitUntil(
                 [&] {
                     // The condition also samples the heap each time it is evaluated, which
                     // catches a peak that has gone down again by the end.
                     peak = std::max(peak, heapInUse());
                     return queued == total && sender.bytesToWrite() == 0;
                 },
                 300000),
             qPrintable(QStringLiteral("%1 MiB sent").arg(queued >> 20)));
    // The last raw chunk may still be on its way when the sender's buffer is empty.
    QVERIFY(reader->waitForBytes(forwarded.size()));
    peak = std::max(peak, heapInUse());
    // The limit covers the sender's own waiting blocks, as they share this heap, yet is far below
    // the 256 MiB that a forwarder keeping its input would show.
    QVERIFY2(peak - before < 20LL * 1024 * 1024,
             qPrintable(QStringLiteral("grew by %1 MiB").arg((peak - before) >> 20)));
    QCOMPARE(reader->received, forwarded);
    QCOMPARE(clients(), QString("2"));
    // Dropping the data must not mean dropping the client.
    QCOMPARE(sender.state(), QAbstractSocket::ConnectedState);
}

// A controller handed over while writing takes over the data; the old one's no longer arrive.
void TestRawDataToolWidget::newControllerWhileWriting()
{
    const quint16 port = freePort();
    choosePort(QString::number(port));
    clickStart();
    auto client = connectClient(port, 1);
    QVERIFY(client);
    // Needs no reader or receiver, as its parser's signal is emitted by hand below.
    Controller other;
    window->setController(&other);
    emit controller->getParserProxy()->rawNovDataIsReceived("old");
    emit other.getParserProxy()->rawNovDataIsReceived("new");
    QVERIFY(client->waitForBytes(3));
    // Allows late bytes to turn up. Had the old controller still been connected, the client would
    // hold "oldnew", 6 bytes, and not 3.
    QVERIFY(!waitUntil([&] { return client->received.size() > 3; }, 100));
    QCOMPARE(client->received, QByteArray("new"));
    // other is destroyed at the end of this function, so the window is given back the controller
    // that outlives it.
    window->setController(controller);
}

// The chosen file goes into the name field; as chunks are appended, choosing
// an existing file asks nothing about replacing it.
void TestRawDataToolWidget::browseChoosesTheFile()
{
    const QString path = dir->filePath("existing.bin");
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    ModalBoxAnswerer boxes;
    int dialogs = 0;
    // The handler has to be set before the click, because the dialog is answered while the click
    // is still being processed.
    boxes.setDialogHandler([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        // A failure here leaves the lambda only, so the dialog would not be counted and the check
        // of dialogs below would fail too.
        QVERIFY(dialog);
        ++dialogs;
        dialog->selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
        // virtual, so the file dialog's own version still runs, with any question about replacing
        // a file.
        static_cast<QDialog*>(dialog)->accept(); // as the Save button does
    });
    clickRadio("radBtnFile");
    QTest::mouseClick(child<QPushButton>("brnBrowse"), Qt::LeftButton);
    QCOMPARE(dialogs, 1);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(child<QLineEdit>("lineEditFileName")->text(), path);
}

// The form's texts come from the Russian catalogue; "Form", "..." and "0" stay.
void TestRawDataToolWidget::russianTexts()
{
    QTranslator translator;
    QVERIFY(translator.load(":/tr/kavex_browser_ru.qm"));
    // Installed before the widget is built, because the form's texts are translated when it is set
    // up.
    QCoreApplication::installTranslator(&translator);
    RawDataToolWidget russian;
    // Removed at once so that other tests keep the untranslated texts they compare with; the
    // widget below is checked with the texts it already has.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(russian.windowTitle(), QString("Form"));
    QCOMPARE(russian.findChild<QGroupBox*>("groupBox")->title(),
        QString::fromUtf8("Отправлять сырые данные в:"));
    QCOMPARE(russian.findChild<QPushButton*>("btnStartWriting")->text(),
        QString::fromUtf8("Начать запись"));
    QCOMPARE(russian.findChild<QPushButton*>("brnBrowse")->text(), QString("..."));
    QCOMPARE(russian.findChild<QLabel*>("labelConnectionsValue")->text(), QString("0"));
}

// Supplies main() with the application object that widgets need. The generated include after it is
// required because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestRawDataToolWidget)
#include "tst_rawdatatoolwidget.moc"
