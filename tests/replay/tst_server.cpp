/*
 * Runs a real server against clients on loopback sockets and checks what arrives, byte for byte
 * where the layout matters. Data moves in two forms: text blocks with a header, which the server
 * answers with an echo, and raw bytes it sends to its clients as they are. Both ends are created
 * in the test's own thread, so the waits between a write and its check let the event loop carry
 * the data. A test greets its clients first, which takes the greeting out of their receive buffer,
 * and then expects that buffer to hold just the traffic it causes.
 */
#include "replay/server.h"

#include "replayclient.h"

#include <QLoggingCategory>
#include <QtTest>

#include <memory>

class TestServer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void greetsEachClient();
    void blockInPiecesGetsOneReply_data();
    void blockInPiecesGetsOneReply();
    void twoBlocksInOneWriteGetTwoRepliesInOrder();
    void interleavedPartialBlocksOfTwoClients();
    void foreignBytesDoNotStopRepliesOrLines_data();
    void foreignBytesDoNotStopRepliesOrLines();
    void longEchoStillFitsItsBlock();
    void rawBytesGoToAllClientsUnchanged();
    void writeRawToAllWithoutClients();
    void indexedWritesOutsideTheListDoNothing_data();
    void indexedWritesOutsideTheListDoNothing();
    void sendTextToAllWritesLengthAndText();
    void clientThatDoesNotReadIsDropped();
    void disconnectedClientLeavesTheList();
    void restartDropsClients();
    void portInUseLeavesServerNotListening();
    void destroyingWithClientsIsClean();

private:
    // Held by pointer so that a test can destroy the server while its clients are still connected.
    std::unique_ptr<Server> server;
    quint16 port = 0;
};

// Runs before each test and each data row, so no row inherits clients or half-read blocks. Port 0
// lets the system choose a free port, which avoids clashes with other programs; the real number is
// read back for the clients.
void TestServer::init()
{
    server = std::make_unique<Server>();
    server->InitFromPort(0);
    QVERIFY(server->isListening());
    port = server->listeningPort();
    QVERIFY(port != 0);
}

// The clients are locals of the test function and are gone by now, so the server normally outlives
// them. destroyingWithClientsIsClean reverses that order, and the reset here then finds an empty
// pointer.
void TestServer::cleanup()
{
    server.reset();
}

void TestServer::greetsEachClient()
{
    ReplayClient first;
    ReplayClient second;
    QVERIFY(first.connectTo(port));
    // Waits for the raw bytes instead of calling connectAndGreet, which would consume the greeting
    // before its header can be examined.
    QVERIFY(first.waitForBytes(64));
    QCOMPARE(first.received.size(), 64);
    // The greeting has 27 characters, 54 bytes in UTF-16. Adding four bytes of time and four of
    // text length gives 62, or 0x3e. The size field does not count its own two bytes, hence 64 in
    // total.
    QCOMPARE(first.received.left(2), QByteArray::fromHex("003e"));
    QCOMPARE(first.received.mid(6, 4), QByteArray::fromHex("00000036"));
    const quint32 stamp = qFromBigEndian<quint32>(first.received.constData() + 2);
    // A day has 24 * 60 * 60 * 1000 = 86400000 milliseconds, so a valid stamp stays below that.
    QVERIFY(stamp < 86400000u); // the sender's local time of day
    QCOMPARE(first.takeBlock(), QString("Server Response: Connected!"));

    QVERIFY(second.connectAndGreet(port));
    QVERIFY(waitUntil([&] { return server->clientCount() == 2; }));
}

void TestServer::blockInPiecesGetsOneReply_data()
{
    QTest::addColumn<QList<int>>("cuts");
    QTest::newRow("whole") << QList<int>{};
    // The pieces are 1, 8 and 7 bytes long. The first cut splits the size field and the second
    // falls inside the text length, which occupies bytes 6 to 9.
    QTest::newRow("three pieces") << QList<int>{1, 9};
    QTest::newRow("size field alone") << QList<int>{2};
    QTest::newRow("byte by byte")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // The block of "abc" is 16 bytes long.
    QTest::newRow("one byte before the end") << QList<int>{15};
    QTest::newRow("two bytes before the end") << QList<int>{14};
}

void TestServer::blockInPiecesGetsOneReply()
{
    QFETCH(QList<int>, cuts);
    ReplayClient client;
    QVERIFY(client.connectAndGreet(port));
    const QByteArray block = textBlock("abc");
    // Two bytes of size, four of time, four of text length and six of text.
    QCOMPARE(block.size(), 16);
    int from = 0;
    for (int cut : cuts) {
        client.socket.write(block.mid(from, cut - from));
        // Without the flush and the wait, pieces could be joined on the way and the server would
        // not see a partial block.
        client.socket.flush();
        QTest::qWait(20);
        QCOMPARE(client.received.size(), 0); // no reply before the last byte
        from = cut;
    }
    client.socket.write(block.mid(from));
    QCOMPARE(client.nextBlock(), QString("Server Response: Received \"abc\""));
    // Leaves time for a second reply, which would show that the block had been handled twice.
    QTest::qWait(50);
    QCOMPARE(client.received.size(), 0);
}

void TestServer::twoBlocksInOneWriteGetTwoRepliesInOrder()
{
    ReplayClient client;
    QVERIFY(client.connectAndGreet(port));
    // Both blocks may reach the server in one read, so it has to go on parsing until its buffer
    // holds no complete block. Otherwise the second reply would not come.
    client.socket.write(textBlock("first") + textBlock("second"));
    QCOMPARE(client.nextBlock(), QString("Server Response: Received \"first\""));
    QCOMPARE(client.nextBlock(), QString("Server Response: Received \"second\""));
}

void TestServer::interleavedPartialBlocksOfTwoClients()
{
    ReplayClient a;
    ReplayClient b;
    QVERIFY(a.connectAndGreet(port));
    QVERIFY(b.connectAndGreet(port));
    const QByteArray blockA = textBlock("from a");
    const QByteArray blockB = textBlock("from b, a longer text");

    // Three bytes stop inside the time stamp of one block and seven inside the text length of the
    // other. With a buffer shared between connections the two would mix, so this shows that
    // partial input is kept per client.
    a.socket.write(blockA.left(3));
    a.socket.flush();
    QTest::qWait(30);
    b.socket.write(blockB.left(7));
    b.socket.flush();
    QTest::qWait(30);
    a.socket.write(blockA.mid(3));
    a.socket.flush();
    QTest::qWait(30);
    b.socket.write(blockB.mid(7));

    QCOMPARE(a.nextBlock(), QString("Server Response: Received \"from a\""));
    QCOMPARE(b.nextBlock(), QString("Server Response: Received \"from b, a longer text\""));
    QTest::qWait(50);
    QCOMPARE(a.received.size(), 0);
    QCOMPARE(b.received.size(), 0);
}

void TestServer::foreignBytesDoNotStopRepliesOrLines_data()
{
    QTest::addColumn<QByteArray>("foreign");
    // Command frames of the receiver's binary protocol.
    QTest::newRow("command frame") << QByteArray::fromHex("214e03010000040a");
    QTest::newRow("command frames with payloads")
        << QByteArray::fromHex("214e0381020010275d31").repeated(20);
    QTest::newRow("size that disagrees with its text")
        << QByteArray::fromHex("000a000000000000000400610062");
    // A size of 3 cannot even hold the eight bytes of time and text length.
    QTest::newRow("size below the header") << QByteArray::fromHex("0003010203");
    QTest::newRow("NMEA text") << QByteArray("$GPZDA,201530.00,04,07,2002,00,00*60\r\n");
}

void TestServer::foreignBytesDoNotStopRepliesOrLines()
{
    QFETCH(QByteArray, foreign);
    ReplayClient client;
    QVERIFY(client.connectAndGreet(port));
    client.socket.write(foreign);
    client.socket.flush();
    // Gives the foreign bytes time to arrive by themselves, so the server has to deal with them
    // before a valid block is there to help it.
    QTest::qWait(30);
    client.socket.write(textBlock("still here"));
    QCOMPARE(client.nextBlock(), QString("Server Response: Received \"still here\""));

    const QByteArray line("$GPGGA,1*00\r\n");
    // Raw output must still reach the client after the bad input, and the client must not have
    // been dropped for it.
    server->writeRawToAll(line.constData(), line.size(), nullptr, nullptr);
    QVERIFY(client.waitForBytes(line.size()));
    QCOMPARE(client.received, line);
    QCOMPARE(server->clientCount(), 1);
}

void TestServer::longEchoStillFitsItsBlock()
{
    // The longest text a client can send; its echo is cut rather than given
    // a size field that wraps around.
    const QString text(TextFrame::maxTextLength, QChar('x'));
    ReplayClient client;
    QVERIFY(client.connectAndGreet(port));
    QLoggingCategory::setFilterRules("default.debug=false"); // the server prints the text
    client.socket.write(textBlock(text));
    const QString reply = client.nextBlock();
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(reply.startsWith("Server Response: Received \"xxx"));
    QVERIFY(reply.endsWith("xxx\""));
    // The words around the echo take 28 characters, so 28 of the client's text are cut. The
    // closing quote survives, which shows that the text is shortened and not the finished reply.
    QCOMPARE(reply.size(), TextFrame::maxTextLength);
    QTest::qWait(50);
    QCOMPARE(client.received.size(), 0); // nothing left over that would shift the framing
}

void TestServer::rawBytesGoToAllClientsUnchanged()
{
    ReplayClient a;
    ReplayClient b;
    QVERIFY(a.connectAndGreet(port));
    QVERIFY(b.connectAndGreet(port));
    QVERIFY(waitUntil([&] { return server->clientCount() == 2; }));
    // The explicit length keeps the zero byte in the middle, where a plain conversion would stop
    // after two bytes. Twelve covers the eleven characters and the literal's own closing zero.
    const QByteArray data = QByteArray("\xB5\x62\x00\xFF line\r\n", 12);
    qint64 clients = -1;
    qint64 written = -1;
    server->writeRawToAll(data.constData(), data.size(), &clients, &written);
    QCOMPARE(clients, qint64(2));
    // The count of bytes is summed over the clients: two times 12 is 24.
    QCOMPARE(written, qint64(2 * data.size()));
    QVERIFY(a.waitForBytes(data.size()));
    QVERIFY(b.waitForBytes(data.size()));
    QCOMPARE(a.received, data);
    QCOMPARE(b.received, data);

    server->writeToAll(data, nullptr, nullptr); // both pointers may be null
    QVERIFY(a.waitForBytes(2 * data.size()));
    QCOMPARE(a.received, data + data);
}

void TestServer::writeRawToAllWithoutClients()
{
    // Starting from -1 shows that the zeros below are really stored by the call and not left over.
    qint64 clients = -1;
    qint64 written = -1;
    server->writeRawToAll("abc", 3, &clients, &written);
    QCOMPARE(clients, qint64(0));
    QCOMPARE(written, qint64(0));
}

void TestServer::indexedWritesOutsideTheListDoNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("inside");
    // With one client connected, 0 is the single valid index. The count itself is the nearest
    // value outside.
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("first") << 0 << true;
    QTest::newRow("count") << 1 << false;
    QTest::newRow("far beyond") << 1000 << false;
}

void TestServer::indexedWritesOutsideTheListDoNothing()
{
    QFETCH(int, index);
    QFETCH(bool, inside);
    ReplayClient client;
    QVERIFY(client.connectAndGreet(port));
    QVERIFY(waitUntil([&] { return server->clientCount() == 1; }));
    // The return value tells the cases apart: the bytes written for a valid index, -1 for one
    // outside the list.
    QCOMPARE(server->writeToClientAt(index, "raw", 3), inside ? qint64(3) : qint64(-1));
    server->sendToClientAt(index, "note");
    if (inside) {
        QVERIFY(client.waitForBytes(3));
        QCOMPARE(client.received.left(3), QByteArray("raw"));
        // The raw bytes have to go before the block is read, or "ra" would be taken for its size
        // field.
        client.received.remove(0, 3);
        QCOMPARE(client.nextBlock(), QString("note"));
    } else {
        QTest::qWait(50);
        QCOMPARE(client.received.size(), 0);
    }
}

void TestServer::sendTextToAllWritesLengthAndText()
{
    ReplayClient client;
    QVERIFY(client.connectAndGreet(port));
    QVERIFY(waitUntil([&] { return server->clientCount() == 1; }));
    qint64 clients = 0;
    qint64 written = 0;
    server->sendTextToAll("Hi", &clients, &written);
    QCOMPARE(clients, qint64(1));
    // This form has no size and no time stamp: four bytes of text length and four of UTF-16 text.
    // The same text as a block would take 14.
    QCOMPARE(written, qint64(8));
    QVERIFY(client.waitForBytes(8));
    QCOMPARE(client.received, QByteArray::fromHex("0000000400480069"));
}

void TestServer::clientThatDoesNotReadIsDropped()
{
    ReplayClient reader;
    QVERIFY(reader.connectAndGreet(port));
    QTcpSocket idle; // connects and never reads
    // With room for one byte, the idle socket stops draining the connection. Once the system's
    // buffers are full, the data piles up on the server's side.
    idle.setReadBufferSize(1);
    idle.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(waitUntil([&] { return server->clientCount() == 2; }));

    const QByteArray chunk(1024 * 1024, 'z');
    // Ends the loop if the idle client is never dropped, so the test fails on the client count
    // instead of running on.
    const qint64 cap = 8 * Server::maxUnsentBytes;
    qint64 sent = 0;
    qint64 taken = 0;
    while (server->clientCount() == 2 && sent < cap) {
        server->writeRawToAll(chunk.constData(), chunk.size(), nullptr, nullptr);
        sent += chunk.size();
        // The reading client takes everything before the next chunk.
        QVERIFY(waitUntil(
            [&] {
                // Counting and clearing keeps the reader's buffer small. Waiting until it has
                // caught up keeps its own backlog from reaching the bound, so the idle client is
                // the one dropped.
                taken += reader.received.size();
                reader.received.clear();
                return taken == sent;
            },
            20000));
    }
    QCOMPARE(server->clientCount(), 1);
    QVERIFY(sent > Server::maxUnsentBytes); // dropped only past the bound
    // Once it reads again it finds the connection closed.
    idle.setReadBufferSize(0);
    QObject::connect(&idle, &QTcpSocket::readyRead, [&] { idle.readAll(); });
    // With the limit lifted, the socket can take in what is still queued and then notice the end
    // of the connection. This call removes what is already buffered, and the handler above takes
    // the rest.
    idle.readAll();
    QVERIFY(waitUntil([&] { return idle.state() == QAbstractSocket::UnconnectedState; }, 20000));

    // The client that reads goes on receiving.
    reader.received.clear();
    server->writeRawToAll("after", 5, nullptr, nullptr);
    QVERIFY(waitUntil([&] { return reader.received.endsWith("after"); }));
}

void TestServer::disconnectedClientLeavesTheList()
{
    auto client = std::make_unique<ReplayClient>();
    QVERIFY(client->connectAndGreet(port));
    QVERIFY(waitUntil([&] { return server->clientCount() == 1; }));
    // Destroying the client closes its socket, and the server learns of it through the event loop,
    // hence the wait.
    client.reset();
    QVERIFY(waitUntil([&] { return server->clientCount() == 0; }));
    qint64 clients = -1;
    server->writeRawToAll("x", 1, &clients, nullptr);
    QCOMPARE(clients, qint64(0));
}

void TestServer::restartDropsClients()
{
    ReplayClient client;
    QVERIFY(client.connectAndGreet(port));
    QVERIFY(waitUntil([&] { return server->clientCount() == 1; }));
    server->InitFromPort(0);
    // Checked without a wait: the list must be empty as soon as the restart returns, while the
    // client notices the closing later.
    QCOMPARE(server->clientCount(), 0);
    QVERIFY(client.waitForDisconnect());
    QVERIFY(server->isListening());

    server->CloseServer();
    QVERIFY(!server->isListening());
    QCOMPARE(server->listeningPort(), quint16(0));
    server->CloseServer(); // nothing left to close
}

void TestServer::portInUseLeavesServerNotListening()
{
    Server second;
    // The fixture's server still holds this port, so listening must fail. The object has to report
    // that through isListening and port 0 and remain usable.
    second.InitFromPort(port);
    QVERIFY(!second.isListening());
    QCOMPARE(second.listeningPort(), quint16(0));
    // The next start tries again.
    second.InitFromPort(0);
    QVERIFY(second.isListening());
}

void TestServer::destroyingWithClientsIsClean()
{
    ReplayClient a;
    ReplayClient b;
    QVERIFY(a.connectAndGreet(port));
    QVERIFY(b.connectAndGreet(port));
    QVERIFY(waitUntil([&] { return server->clientCount() == 2; }));
    // The block is 18 bytes long, so the server is destroyed while it still waits for the other
    // 13.
    a.socket.write(textBlock("half").left(5)); // one block still incomplete
    a.socket.flush();
    QTest::qWait(30);
    server.reset();
    QVERIFY(a.waitForDisconnect());
    QVERIFY(b.waitForDisconnect());
    QTest::qWait(20); // deferred deletions run without touching the dead server
}

QTEST_MAIN(TestServer)
#include "tst_server.moc"
