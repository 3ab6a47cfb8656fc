/*
 * Qt Test cases that drive ReaderProxy, SocketReader and SerialPortReader over real loopback TCP
 * connections and pseudo-terminals, checking the bytes delivered, the number of connected() and
 * error() signals, and whether the link counts as open. Every test gets its own listening server
 * and proxy, so no link state carries over. In many socket tests acceptPeer() brings the link up
 * and returns the far end; the test writes there and compares what ChunkSink gathered. Results
 * arrive through the event loop, so tests wait for the expected state and often let the loop run
 * on to catch a duplicate. Spies and sinks must be attached before the step they observe.
 */
#include "core/readerproxy.h"
#include "core/serialportreader.h"
#include "core/socketreader.h"
#include "support/heldport.h"
#include "support/ptypair.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Collects what a link delivers, in order.
struct ChunkSink
{
    // The lambda holds a pointer to this sink, so the sink must stay at its address while the
    // reader can emit; a copy would receive nothing.
    explicit ChunkSink(iReader* reader)
    {
        QObject::connect(reader, &iReader::dataRead, [this](const QByteArray& chunk) {
            // Empty chunks count as emissions too, though they add nothing to received: "ab"
            // followed by an empty chunk gives emissions 2, emptyEmissions 1 and received "ab".
            ++emissions;
            if (chunk.isEmpty())
                ++emptyEmissions;
            received.append(chunk);
        });
    }
    int emissions = 0;
    int emptyEmissions = 0;
    QByteArray received;
};

// A port on which nobody listens.
quint16 closedPort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port. It has to be read before close(), and a connection
    // to it is refused as long as no other process takes it meanwhile.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

// Qt Test runs the private slots as tests, apart from init() and cleanup(), which it calls around
// each test and each data row. A slot ending in _data only fills the rows for its namesake, and it
// runs before init(). Helpers such as acceptPeer() belong outside the slots section, or they would
// be run as tests.
class TestLinks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void socketDeliversChunksInOrder();
    void socketSendsData();
    void refusedConnectionReportsOneError();
    void peerCloseReportsOneError();
    void stopAskedForReportsNothing();
    void startTwiceDeliversEachChunkOnce();
    void pauseDropsAndResumeRestores();
    void resumeWithoutPauseDeliversOnce();
    void changingPortOfOpenSocketReconnects();
    void connectingSocketIsNotOpenAndSendsNothing();
    void changingPortWhileConnectingReconnects();
    void restartWithBytesQueuedConnectsAtOnce();
    void proxyStopStartWithBytesQueuedConnectsAtOnce();
    void portOutsideRangeIsRefused_data();
    void portOutsideRangeIsRefused();
    void errorComesAfterTheLinkStopped_data();
    void errorComesAfterTheLinkStopped();
    void connectionModeAndSettings();
    void operationsWithoutLinkDoNothing();

    void serialOpenReadWrite();
    void serialBaudRateChangeWhileOpenRestarts();
    void serialBaudRateChangeWhileClosedOnlyStores();
    void serialVanishedDeviceReportsOneError();
    void serialMissingPortReportsError_data();
    void serialMissingPortReportsError();
    void serialStartTwiceDeliversOnce();

private:
    QTcpSocket* acceptPeer();

    // Valid only between init() and cleanup(). Sockets taken from nextPendingConnection() are
    // children of the server, so tests don't delete them.
    QTcpServer* m_server = nullptr;
    ReaderProxy* m_proxy = nullptr;
};

void TestLinks::init()
{
    m_server = new QTcpServer(this);
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
    m_proxy = new ReaderProxy(this);
}

// The test object outlives all tests, so leaving deletion to the parent would pile up servers and
// proxies. The proxy goes first, while the server it may be connected to still exists.
void TestLinks::cleanup()
{
    delete m_proxy;
    delete m_server;
}

// Brings up the proxy's socket link to m_server and returns the server's end of it, or nullptr if
// either side takes more than 3 seconds, so callers verify the result first. The pending
// connection is taken off the queue: a later one can only come from another connect.
QTcpSocket* TestLinks::acceptPeer()
{
    // Attached before start(), so that a connected() emitted early is not missed.
    QSignalSpy connected(m_proxy, &iReader::connected);
    m_proxy->createSocketReader(QStringLiteral("127.0.0.1"), m_server->serverPort());
    m_proxy->start();
    // The queue is checked first because waiting is for a new arrival; one accepted already would
    // not end the wait.
    if (!m_server->hasPendingConnections() && !m_server->waitForNewConnection(3000))
        return nullptr;
    if (connected.isEmpty() && !connected.wait(3000))
        return nullptr;
    return m_server->nextPendingConnection();
}

void TestLinks::socketDeliversChunksInOrder()
{
    ChunkSink sink(m_proxy);
    QTcpSocket* peer = acceptPeer();
    QVERIFY(peer);
    QVERIFY(m_proxy->isOpen());

    QByteArray expected;
    for (int i = 0; i < 50; ++i) {
        // Text and length differ for each i, so a lost or swapped chunk shows up: 3 gives "3333"
        // and a newline, 12 gives "12" thirteen times and a newline.
        const QByteArray chunk = QByteArray::number(i).repeated(i + 1) + '\n';
        expected.append(chunk);
        peer->write(chunk);
        peer->flush();
        // Runs the event loop at i = 0, 10, 20, 30 and 40, so that reading is mixed with writing
        // instead of starting after the last chunk.
        if (i % 10 == 0)
            QTest::qWait(5);
    }
    // TCP keeps the order of bytes but not the borders between writes, so only the joined bytes
    // can be compared, not the number of chunks.
    QTRY_COMPARE(sink.received, expected);
    // Every notification ends with the empty take that stopped the loop.
    QVERIFY(sink.emptyEmissions >= 1);
    // At least one emission with data and one empty.
    QVERIFY(sink.emissions >= 2);
}

void TestLinks::socketSendsData()
{
    QTcpSocket* peer = acceptPeer();
    QVERIFY(peer);
    // The two literals join to 16 hex digits, eight bytes. Some are zero, so treating the frame as
    // a C string would cut it after four bytes.
    const QByteArray frame = QByteArray::fromHex("214E030100000" "40F");
    m_proxy->sendData(frame);
    QTRY_COMPARE(peer->bytesAvailable(), qint64(frame.size()));
    QCOMPARE(peer->readAll(), frame);
}

// A failed attempt ends in error() alone. The count is checked again after 100 ms because the
// first wait ends as soon as it reaches one, which would hide a second report.
void TestLinks::refusedConnectionReportsOneError()
{
    QSignalSpy connected(m_proxy, &iReader::connected);
    QSignalSpy errors(m_proxy, &iReader::error);
    m_proxy->createSocketReader(QStringLiteral("127.0.0.1"), closedPort());
    m_proxy->start();
    QTRY_COMPARE(errors.count(), 1);
    QTest::qWait(100);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(connected.count(), 0);
    QVERIFY(!m_proxy->isOpen());
}

void TestLinks::peerCloseReportsOneError()
{
    QSignalSpy errors(m_proxy, &iReader::error);
    ChunkSink sink(m_proxy);
    QTcpSocket* peer = acceptPeer();
    QVERIFY(peer);
    peer->write("last words\n");
    peer->flush();
    // The data is awaited before the close, so the rest of the test concerns the error alone and
    // not whether bytes outlast a closing connection.
    QTRY_COMPARE(sink.received, QByteArray("last words\n"));

    peer->close();
    QTRY_COMPARE(errors.count(), 1);
    QTest::qWait(100);
    QCOMPARE(errors.count(), 1);
    QVERIFY(!m_proxy->isOpen());
}

void TestLinks::stopAskedForReportsNothing()
{
    QSignalSpy errors(m_proxy, &iReader::error);
    QTcpSocket* peer = acceptPeer();
    QVERIFY(peer);
    m_proxy->stop();
    // Checked with no wait in between: the link must be closed by the time stop() returns. The
    // later wait is for an error() that the disconnect might still raise.
    QVERIFY(!m_proxy->isOpen());
    QTest::qWait(100);
    QCOMPARE(errors.count(), 0);
}

void TestLinks::startTwiceDeliversEachChunkOnce()
{
    ChunkSink sink(m_proxy);
    QTcpSocket* peer = acceptPeer();
    QVERIFY(peer);
    QSignalSpy connected(m_proxy, &iReader::connected);
    // A start() on an open link must keep the connection and must not hook up reading a second
    // time, which would show as "once" arriving twice.
    m_proxy->start();
    peer->write("once\n");
    peer->flush();
    QTRY_COMPARE(sink.received, QByteArray("once\n"));
    QTest::qWait(50);
    QCOMPARE(sink.received, QByteArray("once\n"));
    QVERIFY(m_proxy->isOpen());
    // acceptPeer() already took the first connection, so one pending here would come from the
    // second start().
    QCOMPARE(m_server->hasPendingConnections(), false);
}

void TestLinks::pauseDropsAndResumeRestores()
{
    ChunkSink sink(m_proxy);
    QTcpSocket* peer = acceptPeer();
    QVERIFY(peer);

    m_proxy->pause(true);
    peer->write("dropped\n");
    peer->flush();
    // Nothing signals that data was dropped, so a fixed wait gives it time to arrive wrongly.
    QTest::qWait(100);
    QCOMPARE(sink.received, QByteArray());

    m_proxy->pause(false);
    peer->write("kept\n");
    peer->flush();
    // The exact comparison also proves that the paused bytes were discarded, not held back:
    // otherwise "dropped" would come ahead of "kept".
    QTRY_COMPARE(sink.received, QByteArray("kept\n"));
}

void TestLinks::resumeWithoutPauseDeliversOnce()
{
    ChunkSink sink(m_proxy);
    QTcpSocket* peer = acceptPeer();
    QVERIFY(peer);
    // Resuming a link that was never paused must not subscribe to its data again; each extra
    // subscription would deliver "single" once more.
    m_proxy->pause(false);
    m_proxy->pause(false);
    peer->write("single\n");
    peer->flush();
    QTRY_COMPARE(sink.received, QByteArray("single\n"));
    QTest::qWait(50);
    QCOMPARE(sink.received, QByteArray("single\n"));
}

void TestLinks::changingPortOfOpenSocketReconnects()
{
    QTcpServer second;
    QVERIFY(second.listen(QHostAddress::LocalHost, 0));
    SocketReader reader;
    QSignalSpy connected(&reader, &iReader::connected);
    QSignalSpy errors(&reader, &iReader::error);
    reader.setHost(QStringLiteral("127.0.0.1"));
    reader.setPort(m_server->serverPort());
    reader.start();
    QTRY_COMPARE(connected.count(), 1);

    // No start() follows: setPort() on an open link has to reconnect by itself. Since the caller
    // asked for it, dropping the old connection must not count as an error.
    reader.setPort(second.serverPort());
    QCOMPARE(reader.getPort(), int(second.serverPort()));
    QTRY_COMPARE(connected.count(), 2);
    QVERIFY(second.hasPendingConnections() || second.waitForNewConnection(3000));
    QCOMPARE(errors.count(), 0);

    reader.stop();
    reader.setPort(1234); // closed: only stored
    QCOMPARE(reader.getPort(), 1234);
    QTest::qWait(50);
    QCOMPARE(connected.count(), 2);
    QVERIFY(!reader.isOpen());
}

void TestLinks::connectingSocketIsNotOpenAndSendsNothing()
{
    QTcpServer server;
    HeldPort held;
    // The test depends on the attempt staying undecided until release(): neither connected() nor
    // error() may come in the first 300 ms.
    QVERIFY(held.hold(&server));
    QSignalSpy connected(m_proxy, &iReader::connected);
    QSignalSpy errors(m_proxy, &iReader::error);
    m_proxy->createSocketReader(QStringLiteral("127.0.0.1"), server.serverPort());
    m_proxy->start();
    QTest::qWait(300);
    QCOMPARE(connected.count(), 0);
    QCOMPARE(errors.count(), 0);
    QVERIFY(!m_proxy->isOpen());
    // A Qt socket can buffer what is written while it is connecting. The comparison at the end
    // proves that these bytes were not kept for later.
    m_proxy->sendData("written while connecting\n");

    held.release();
    // The limit is long because TCP repeats an unanswered attempt at growing intervals, so the
    // connection may complete well after the release.
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 20000);
    QVERIFY(m_proxy->isOpen());
    QVERIFY(server.hasPendingConnections() || server.waitForNewConnection(3000));
    QTcpSocket* peer = server.nextPendingConnection();
    QVERIFY(peer);
    const QByteArray after("written once connected\n");
    m_proxy->sendData(after);
    // At least, not exactly: with earlier bytes in front the count would be larger, and the
    // comparison of the contents then shows what came.
    QTRY_VERIFY(peer->bytesAvailable() >= after.size());
    QTest::qWait(100); // anything held from before would come with it
    QCOMPARE(peer->readAll(), after);
    QCOMPARE(errors.count(), 0);
}

void TestLinks::changingPortWhileConnectingReconnects()
{
    QTcpServer silent;
    HeldPort held;
    QVERIFY(held.hold(&silent));
    SocketReader reader;
    QSignalSpy connected(&reader, &iReader::connected);
    QSignalSpy errors(&reader, &iReader::error);
    reader.setHost(QStringLiteral("127.0.0.1"));
    reader.setPort(silent.serverPort());
    reader.start();
    // Lets the first attempt get under way, so that setPort() meets a link which is neither open
    // nor idle.
    QTest::qWait(300);
    QCOMPARE(connected.count(), 0);

    // Not kept for the connection under way: the new port is reached.
    reader.setPort(m_server->serverPort());
    QCOMPARE(reader.getPort(), int(m_server->serverPort()));
    QTRY_COMPARE(connected.count(), 1);
    QVERIFY(m_server->hasPendingConnections() || m_server->waitForNewConnection(3000));
    QVERIFY(reader.isOpen());
    // Giving up the pending attempt is part of the port change, not an error.
    QCOMPARE(errors.count(), 0);
}

// A Qt socket told to disconnect stays in its closing state until queued bytes are written, and
// takes no new connect meanwhile. The restart must get through despite that.
void TestLinks::restartWithBytesQueuedConnectsAtOnce()
{
    QTcpServer second;
    QVERIFY(second.listen(QHostAddress::LocalHost, 0));
    SocketReader reader;
    QSignalSpy connected(&reader, &iReader::connected);
    QSignalSpy errors(&reader, &iReader::error);
    reader.setHost(QStringLiteral("127.0.0.1"));
    reader.setPort(m_server->serverPort());
    reader.start();
    QTRY_COMPARE(connected.count(), 1);

    // Still in the write buffer when the port changes.
    reader.sendData(QByteArray(64, 'x'));
    // Nothing may run the event loop between the write and this call, or the bytes would leave the
    // buffer and the case would not be tested.
    reader.setPort(second.serverPort());
    QTRY_COMPARE(connected.count(), 2);
    QVERIFY(second.hasPendingConnections() || second.waitForNewConnection(3000));
    QVERIFY(reader.isOpen());
    // Time for a late disconnect of the old connection, which must neither raise an error nor
    // close the new one.
    QTest::qWait(200);
    QCOMPARE(errors.count(), 0);
    QVERIFY(reader.isOpen());
}

void TestLinks::proxyStopStartWithBytesQueuedConnectsAtOnce()
{
    QSignalSpy errors(m_proxy, &iReader::error);
    QTcpSocket* peer = acceptPeer();
    QVERIFY(peer);
    // Created after acceptPeer(), so it counts only the connection made by the restart.
    QSignalSpy connected(m_proxy, &iReader::connected);
    m_proxy->sendData(QByteArray(64, 'x'));
    m_proxy->stop();
    m_proxy->start();
    QTRY_COMPARE(connected.count(), 1);
    QVERIFY(m_server->hasPendingConnections() || m_server->waitForNewConnection(3000));
    QTest::qWait(200);
    QCOMPARE(errors.count(), 0);
    QVERIFY(m_proxy->isOpen());
}

void TestLinks::portOutsideRangeIsRefused_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("refused");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("-1") << -1 << true;
    QTest::newRow("65536") << 65536 << true;
    QTest::newRow("70000") << 70000 << true;
    // -2 is a marker. The rows are built before init() creates the server, so its port is not
    // known yet; the test puts it in.
    QTest::newRow("the server's") << -2 << false;
    QTest::newRow("5001") << 5001 << false;
}

void TestLinks::portOutsideRangeIsRefused()
{
    QFETCH(int, port);
    QFETCH(bool, refused);

    QTcpServer listener;
    if (port == -2) {
        port = m_server->serverPort();
    } else if (!refused) {
        if (!listener.listen(QHostAddress::LocalHost, quint16(port)))
            QSKIP("port 5001 is taken on this machine (the replay tool may be running)");
    } else if (port > 0 && (port & 0xFFFF) != 0) {
        // The port a 16-bit cut would reach: nobody may connect there.
        listener.listen(QHostAddress::LocalHost, quint16(port & 0xFFFF));
    }
    QTcpServer* server = port == int(m_server->serverPort()) ? m_server : &listener;

    QSignalSpy connected(m_proxy, &iReader::connected);
    QSignalSpy errors(m_proxy, &iReader::error);
    m_proxy->createSocketReader(QStringLiteral("127.0.0.1"), port);
    m_proxy->start();
    if (refused) {
        QTRY_COMPARE(errors.count(), 1);
        QTest::qWait(100);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(connected.count(), 0);
        QVERIFY(!m_proxy->isOpen());
        // For 70000 this tells a refused port from one silently cut to 16 bits, which would have
        // connected here.
        QVERIFY(!listener.hasPendingConnections());
    } else {
        QTRY_COMPARE(connected.count(), 1);
        QVERIFY(server->hasPendingConnections() || server->waitForNewConnection(3000));
        QCOMPARE(errors.count(), 0);
    }
}

// The two rows fail at different stages: before a connection exists and after it was up.
void TestLinks::errorComesAfterTheLinkStopped_data()
{
    QTest::addColumn<bool>("peerCloses");
    QTest::newRow("refused connection") << false;
    QTest::newRow("peer closes") << true;
}

void TestLinks::errorComesAfterTheLinkStopped()
{
    QFETCH(bool, peerCloses);

    // Who hears error() may start the link again at once: it must be stopped by then.
    QList<bool> openAtError;
    // The lambda runs inside the emission and so records the state at that moment. Asking isOpen()
    // after the wait would also pass if the link stopped only after error().
    connect(m_proxy, &iReader::error, this, [&] { openAtError.append(m_proxy->isOpen()); });
    if (peerCloses) {
        QTcpSocket* peer = acceptPeer();
        QVERIFY(peer);
        peer->close();
    } else {
        m_proxy->createSocketReader(QStringLiteral("127.0.0.1"), closedPort());
        m_proxy->start();
    }
    QTRY_COMPARE(openAtError.size(), 1);
    QCOMPARE(openAtError.at(0), false);
}

void TestLinks::connectionModeAndSettings()
{
    // Recognisable values, to show that a getter which returns false leaves both arguments as they
    // were.
    QString name = QStringLiteral("untouched");
    int number = -7;
    QCOMPARE(m_proxy->getConnectionMode(), CONNECTION_NONE);
    QVERIFY(!m_proxy->getSerialPortSettings(name, number));
    QVERIFY(!m_proxy->getSocketSettings(name, number));
    QCOMPARE(name, QStringLiteral("untouched"));
    QCOMPARE(number, -7);

    m_proxy->createSerialPortReader(QStringLiteral("/dev/ttyNothing"), 115200);
    QCOMPARE(m_proxy->getConnectionMode(), CONNECTION_SERIAL_PORT); // before any start
    QVERIFY(m_proxy->getSerialPortSettings(name, number));
    QCOMPARE(name, QStringLiteral("/dev/ttyNothing"));
    QCOMPARE(number, 115200);
    QVERIFY(!m_proxy->getSocketSettings(name, number));

    // Creating a socket link replaces the serial one, so the serial getter must go back to
    // returning false.
    m_proxy->createSocketReader(QStringLiteral("10.1.2.3"), 5001);
    QCOMPARE(m_proxy->getConnectionMode(), CONNECTION_TCP_SOCKET);
    QVERIFY(m_proxy->getSocketSettings(name, number));
    QCOMPARE(name, QStringLiteral("10.1.2.3"));
    QCOMPARE(number, 5001);
    QVERIFY(!m_proxy->getSerialPortSettings(name, number));

    m_proxy->closeReader();
    QCOMPARE(m_proxy->getConnectionMode(), CONNECTION_NONE);
    QVERIFY(!m_proxy->isOpen());
}

void TestLinks::operationsWithoutLinkDoNothing()
{
    QSignalSpy errors(m_proxy, &iReader::error);
    QSignalSpy connected(m_proxy, &iReader::connected);
    // No reader has been created, so each of these calls has to return quietly, without reporting
    // an error.
    m_proxy->start();
    m_proxy->sendData("x");
    m_proxy->clear();
    m_proxy->pause(true);
    m_proxy->pause(false);
    m_proxy->stop();
    m_proxy->closeReader();
    QVERIFY(!m_proxy->isOpen());
    QCOMPARE(errors.count(), 0);
    QCOMPARE(connected.count(), 0);

    QSignalSpy tested(m_proxy, &ReaderProxy::displayTestBaudRate);
    QSignalSpy found(m_proxy, &ReaderProxy::displayBaudRateMaster);
    // These two reports don't depend on a link: each reaches its signal once with the value
    // unchanged, even a negative one.
    m_proxy->reportTestBaudRate(-1);
    m_proxy->reportBaudRateMaster(true);
    QCOMPARE(tested.count(), 1);
    QCOMPARE(tested.at(0).at(0).toInt(), -1);
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.at(0).at(0).toBool(), true);
}

void TestLinks::serialOpenReadWrite()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    QSignalSpy connected(m_proxy, &iReader::connected);
    QSignalSpy errors(m_proxy, &iReader::error);
    ChunkSink sink(m_proxy);
    m_proxy->createSerialPortReader(pty.slaveName(), 115200);
    m_proxy->start();
    // Compared without waiting: unlike the socket link, a serial link is open, and has said so,
    // when start() returns.
    QCOMPARE(connected.count(), 1);
    QCOMPARE(errors.count(), 0);
    QVERIFY(m_proxy->isOpen());
    QCOMPARE(pty.slaveBaudRate(), 115200);

    QByteArray expected;
    for (int i = 0; i < 20; ++i) {
        const QByteArray chunk = "$GPGGA," + QByteArray::number(i) + "\r\n";
        expected += chunk;
        QVERIFY(pty.writeToSlave(chunk));
    }
    QTRY_COMPARE(sink.received, expected);
    QVERIFY(sink.emptyEmissions >= 1);

    const QByteArray command = QByteArray::fromHex("214E0502010001" "0925");
    // Nine bytes with a zero among them, so the write must go by size and not stop at the zero.
    m_proxy->sendData(command);
    QCOMPARE(pty.readFromSlave(command.size()), command);
}

void TestLinks::serialBaudRateChangeWhileOpenRestarts()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    SerialPortReader reader;
    QSignalSpy connected(&reader, &iReader::connected);
    QSignalSpy errors(&reader, &iReader::error);
    ChunkSink sink(&reader);
    reader.setPortName(pty.slaveName());
    reader.setBaudRate(9600);
    reader.start();
    QCOMPARE(connected.count(), 1);
    QCOMPARE(pty.slaveBaudRate(), 9600);

    // The restart happens within the call: the second connected() and the new speed are checked
    // with no event loop turn in between.
    reader.setBaudRate(460800);
    QCOMPARE(reader.getBaudRate(), 460800);
    QCOMPARE(connected.count(), 2);
    QCOMPARE(errors.count(), 0);
    QVERIFY(reader.isOpen());
    // Asked of the terminal, not the reader, so it shows that the speed reached the device and was
    // not merely stored.
    QCOMPARE(pty.slaveBaudRate(), 460800);

    // Still reading, and only once per byte after the restart.
    QVERIFY(pty.writeToSlave("after\n"));
    QTRY_COMPARE(sink.received, QByteArray("after\n"));
    QTest::qWait(50);
    QCOMPARE(sink.received, QByteArray("after\n"));
}

void TestLinks::serialBaudRateChangeWhileClosedOnlyStores()
{
    SerialPortReader reader;
    QSignalSpy connected(&reader, &iReader::connected);
    QSignalSpy errors(&reader, &iReader::error);
    // No such device is expected to exist, so an attempt to open it would show up as an error.
    reader.setPortName(QStringLiteral("/dev/ttyNothing"));
    reader.setBaudRate(38400);
    QCOMPARE(reader.getPortName(), QStringLiteral("/dev/ttyNothing"));
    QCOMPARE(reader.getBaudRate(), 38400);
    QCOMPARE(connected.count(), 0);
    QCOMPARE(errors.count(), 0);
    QVERIFY(!reader.isOpen());
}

void TestLinks::serialVanishedDeviceReportsOneError()
{
    // On the heap, so that the test can destroy it while the link is open.
    auto* pty = new PtyPair;
    QVERIFY(pty->isValid());
    QSignalSpy errors(m_proxy, &iReader::error);
    m_proxy->createSerialPortReader(pty->slaveName(), 115200);
    m_proxy->start();
    QVERIFY(m_proxy->isOpen());

    delete pty; // the device is pulled out
    QTRY_COMPARE(errors.count(), 1);
    QTest::qWait(100);
    // A terminal whose other end is gone can go on signalling, so the link has to stop at the
    // first failure to report only one.
    QCOMPARE(errors.count(), 1);
    QVERIFY(!m_proxy->isOpen());
}

void TestLinks::serialMissingPortReportsError_data()
{
    QTest::addColumn<QString>("portName");
    QTest::newRow("absent device") << QStringLiteral("/dev/ttyKavexDoesNotExist");
    QTest::newRow("empty name") << QString();
    // On Linux this file exists and can be read, so checking that the path is there is not enough
    // to refuse it.
    QTest::newRow("not a terminal") << QStringLiteral("/proc/version");
}

void TestLinks::serialMissingPortReportsError()
{
    QFETCH(QString, portName);
    QSignalSpy connected(m_proxy, &iReader::connected);
    QSignalSpy errors(m_proxy, &iReader::error);
    m_proxy->createSerialPortReader(portName, 115200);
    m_proxy->start();
    // The failure must be reported before start() returns; the wait below only looks for a second
    // report.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(connected.count(), 0);
    QVERIFY(!m_proxy->isOpen());
    QTest::qWait(50);
    QCOMPARE(errors.count(), 1);
}

void TestLinks::serialStartTwiceDeliversOnce()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    ChunkSink sink(m_proxy);
    QSignalSpy errors(m_proxy, &iReader::error);
    m_proxy->createSerialPortReader(pty.slaveName(), 115200);
    m_proxy->start();
    // Opening a port that is already open would be an error in itself, so the second call must
    // leave the open link alone.
    m_proxy->start();
    QCOMPARE(errors.count(), 0);
    QVERIFY(pty.writeToSlave("twice?\n"));
    QTRY_COMPARE(sink.received, QByteArray("twice?\n"));
    QTest::qWait(50);
    QCOMPARE(sink.received, QByteArray("twice?\n"));
}

// Runs the tests under QCoreApplication, so no display is needed. The moc output has to be
// included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestLinks)
#include "tst_links.moc"
