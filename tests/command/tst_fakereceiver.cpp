/*
 * Checks the fake receiver on its own, with a small TCP client in place of the program. A test
 * fills the receiver's store or sets a behaviour, sends command frames through the client and
 * compares the frames that come back. Both ends live in one thread, so bytes move only while the
 * event loop runs, which the client's read methods see to by waiting in short steps. Bytes read
 * but not yet used stay in the client's buffer between calls.
 */
#include "support/fakereceiver.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QtTest>

namespace {

using Behaviour = FakeReceiver::Behaviour;

// One frame from the receiver, without its framing bytes. In an answer to a command the type is 0
// and id holds the status; in data sent unasked they are the message type and sub ID.
struct Reply
{
    int type = -1;
    int id = -1;
    QByteArray payload;
};

// The program's side of the link, reading whole frames back.
class Client
{
public:
    // Blocking here works although the receiver is in the same thread: the system completes the
    // connection for a listening socket, and the receiver picks it up later in its event loop.
    explicit Client(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.waitForConnected(3000);
    }

    // The flush hands the bytes to the system at once instead of at the next turn of the event
    // loop, so separate calls are separate writes.
    void send(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.flush();
    }

    void sendCommand(int type, int subId, const QByteArray& payload = QByteArray())
    {
        send(FakeReceiver::frame(static_cast<quint8>(type), static_cast<quint8>(subId), payload));
    }

    // Waits for count more frames; fewer when they do not come in time.
    QVector<Reply> replies(int count, int timeoutMs = 2000)
    {
        // Takes every whole frame that has arrived, so the result can hold more than count. A test
        // that compares the size therefore also notices surplus replies.
        QElapsedTimer clock;
        clock.start();
        QVector<Reply> result;
        while (result.size() < count && clock.elapsed() < timeoutMs) {
            // Runs the event loop, which lets the receiver read, answer and fire its timers as
            // well as filling this socket.
            QTest::qWait(5);
            buffer.append(socket.readAll());
            // A frame is 8 bytes plus its payload: two at the start, type, id, a two-byte length
            // with the low byte first, the payload, then two at the end. Length bytes 05 00 make a
            // frame of 13 bytes. The buffer has to begin at a frame, as nothing here searches for
            // a start.
            while (buffer.size() >= 8) {
                const int length = static_cast<quint8>(buffer.at(4))
                                   | (static_cast<quint8>(buffer.at(5)) << 8);
                // The rest of the frame is still on its way; the part already read stays for the
                // next round or the next call.
                if (buffer.size() < 8 + length)
                    break;
                result.append(Reply{static_cast<quint8>(buffer.at(2)),
                                    static_cast<quint8>(buffer.at(3)), buffer.mid(6, length)});
                buffer.remove(0, 8 + length);
            }
        }
        return result;
    }

    // For bytes outside frames. It returns the whole buffer, which may be longer than count or
    // shorter after a timeout, and does not empty it. Tests clear the buffer themselves before
    // they expect something new.
    QByteArray rawBytes(int count, int timeoutMs = 2000)
    {
        QElapsedTimer clock;
        clock.start();
        while (buffer.size() < count && clock.elapsed() < timeoutMs) {
            QTest::qWait(5);
            buffer.append(socket.readAll());
        }
        return buffer;
    }

    QTcpSocket socket;
    QByteArray buffer;
};

} // namespace

// Each test and data row gets a new receiver and a new client, so stored values, behaviours,
// logged frames and buffered bytes never carry over.
class TestFakeReceiver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void getAnsweredFromStore();
    void getOfUnknownValueRefused();
    void setStoresWithoutBit7AndAcknowledges();
    void actionsBelow128AreAcknowledged_data();
    void actionsBelow128AreAcknowledged();
    void framesSplitAndJoinedAreLoggedInOrder();
    void badChecksumDroppedAndCounted();
    void behaviours_data();
    void behaviours();
    void behaviourForLimitedTimes();
    void handlerReplacesAnswer();
    void sendsNavigationRawAndText();
    void streamsChunksRepeatedly();

private:
    FakeReceiver* receiver = nullptr;
    Client* client = nullptr;
};

// The order matters: the port is known only once the receiver listens, and waiting for the client
// makes sure the receiver can already send when a test starts.
void TestFakeReceiver::init()
{
    receiver = new FakeReceiver;
    QVERIFY(receiver->listen());
    client = new Client(receiver->port());
    QVERIFY(receiver->waitForClient());
}

void TestFakeReceiver::cleanup()
{
    delete client;
    delete receiver;
}

void TestFakeReceiver::getAnsweredFromStore()
{
    receiver->setValue(MSG_CONFIGURATION, 35, QByteArray("\x05", 1));
    client->sendCommand(3, 35);
    const auto replies = client->replies(1);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.at(0).type, 0);
    QCOMPARE(replies.at(0).id, int(BMT_DATA));
    QCOMPARE(replies.at(0).payload, QByteArray("\x05", 1));
}

// Nothing is stored under (8, 17), so the get ends in an error status with no payload instead of
// an empty value.
void TestFakeReceiver::getOfUnknownValueRefused()
{
    client->sendCommand(8, 17);
    const auto replies = client->replies(1);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.at(0).id, int(BMT_ERROR));
    QVERIFY(replies.at(0).payload.isEmpty());
}

// 163 is 128 + 35: bit 7 marks a set, and the value is kept under 35. value() finds it under
// either number, and the get that follows reads it back over the wire.
void TestFakeReceiver::setStoresWithoutBit7AndAcknowledges()
{
    client->sendCommand(3, 163, QByteArray("\x0A", 1));
    auto replies = client->replies(1);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.at(0).id, int(BMT_COMPLETED));
    QVERIFY(replies.at(0).payload.isEmpty());
    QCOMPARE(receiver->value(MSG_CONFIGURATION, 35), QByteArray("\x0A", 1));
    QCOMPARE(receiver->value(MSG_CONFIGURATION, 163), QByteArray("\x0A", 1));

    client->sendCommand(3, 35);
    replies = client->replies(1);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.at(0).id, int(BMT_DATA));
    QCOMPARE(replies.at(0).payload, QByteArray("\x0A", 1));
}

// These sub IDs lack bit 7 and have nothing stored, yet they are not refused as an unknown get is.
// The link check has no payload, so it is not the payload that marks an action.
void TestFakeReceiver::actionsBelow128AreAcknowledged_data()
{
    QTest::addColumn<int>("subId");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("open probe") << 0 << QByteArray("open");
    QTest::newRow("link check") << 1 << QByteArray();
    QTest::newRow("save settings") << 66 << QByteArray("\x01", 1);
}

void TestFakeReceiver::actionsBelow128AreAcknowledged()
{
    QFETCH(int, subId);
    QFETCH(QByteArray, payload);
    client->sendCommand(3, subId, payload);
    const auto replies = client->replies(1);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.at(0).id, int(BMT_COMPLETED));
}

void TestFakeReceiver::framesSplitAndJoinedAreLoggedInOrder()
{
    // All three sub IDs have bit 7 set, so each command is acknowledged without a stored value and
    // three replies are due at the end.
    const QByteArray first = FakeReceiver::frame(200, 128, QByteArray("\x07", 1));
    const QByteArray second = FakeReceiver::frame(12, 131, QByteArray("\x01\x00\x02\x00", 4));
    const QByteArray third = FakeReceiver::frame(7, 129, QByteArray());
    // Noise first, then the first frame byte by byte, then two in one write.
    client->send(QByteArray("\x00\x21\x21", 3));
    for (char byte : first) {
        client->send(QByteArray(1, byte));
        // Gives the receiver a turn after each byte, so it has to keep a partly read frame from
        // one read to the next.
        QTest::qWait(1);
    }
    client->send(second + third);
    QVERIFY(receiver->waitForFrames(3));
    const auto frames = receiver->receivedFrames();
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames.at(0).bytes, first);
    QCOMPARE(frames.at(0).type, quint8(200));
    QCOMPARE(frames.at(0).subId, quint8(128));
    QCOMPARE(frames.at(0).payload, QByteArray("\x07", 1));
    QCOMPARE(frames.at(1).bytes, second);
    QCOMPARE(frames.at(2).bytes, third);
    QCOMPARE(client->replies(3).size(), 3);
}

void TestFakeReceiver::badChecksumDroppedAndCounted()
{
    QByteArray bad = FakeReceiver::frame(3, 35, QByteArray());
    // XOR with a value other than zero always changes the byte, whatever the checksum was.
    bad[bad.size() - 1] = static_cast<char>(bad.at(bad.size() - 1) ^ 0x55);
    receiver->setValue(MSG_CONFIGURATION, 2, QByteArray("\x80\x25\x00\x00", 4));
    // The good frame follows in the same write, so the receiver has to find its start right after
    // the one it drops.
    client->send(bad + FakeReceiver::frame(3, 2, QByteArray()));
    QVERIFY(receiver->waitForFrames(1));
    QCOMPARE(receiver->badFrameCount(), 1);
    QCOMPARE(receiver->receivedFrames().size(), 1);
    QCOMPARE(receiver->receivedFrames().at(0).subId, quint8(2));
    // Asks for two replies although one is expected, so the wait runs its full 500 ms and an
    // answer to the bad frame would be seen.
    const auto replies = client->replies(2, 500);
    QCOMPARE(replies.size(), 1); // the bad frame is not answered
    QCOMPARE(replies.at(0).payload, QByteArray("\x80\x25\x00\x00", 4));
}

// Columns after the parameter are what the client should see: number of replies, status, payload
// and shortest delay. A status of -1 is a filler for the silent row, where nothing arrives to
// compare.
void TestFakeReceiver::behaviours_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("replies");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("minDelayMs");

    const QByteArray value("\x11\x22\x33\x44", 4);
    QTest::newRow("normal") << int(Behaviour::Normal) << 0 << 1 << 2 << value << 0;
    QTest::newRow("refuse") << int(Behaviour::Refuse) << 0 << 1 << 0 << QByteArray() << 0;
    QTest::newRow("silent") << int(Behaviour::Silent) << 0 << 0 << -1 << QByteArray() << 0;
    // The limit is 20 ms below the delay set, so a timer that fires slightly early does not fail
    // the row.
    QTest::newRow("late") << int(Behaviour::Late) << 300 << 1 << 2 << value << 280;
    // The parameter's meaning depends on the behaviour. Here 0 selects the default status 3, while
    // for a short payload it is the number of bytes kept, so 0 there gives an empty payload.
    QTest::newRow("unknown status default") << int(Behaviour::UnknownStatus) << 0 << 1 << 3
                                            << value << 0;
    QTest::newRow("unknown status 200") << int(Behaviour::UnknownStatus) << 200 << 1 << 200
                                        << value << 0;
    QTest::newRow("short payload") << int(Behaviour::ShortPayload) << 1 << 1 << 2
                                   << QByteArray("\x11", 1) << 0;
    QTest::newRow("empty payload") << int(Behaviour::ShortPayload) << 0 << 1 << 2 << QByteArray()
                                   << 0;
}

void TestFakeReceiver::behaviours()
{
    QFETCH(int, behaviour);
    QFETCH(int, parameter);
    QFETCH(int, replies);
    QFETCH(int, status);
    QFETCH(QByteArray, payload);
    QFETCH(int, minDelayMs);

    receiver->setValue(MSG_RAW_DATA, 5, QByteArray("\x11\x22\x33\x44", 4));
    receiver->setBehaviour(MSG_RAW_DATA, 5, static_cast<Behaviour>(behaviour), parameter);
    QElapsedTimer clock;
    clock.start();
    client->sendCommand(8, 5);
    // In the silent row this waits the whole second before the empty result is accepted.
    const auto got = client->replies(1, 1000);
    QCOMPARE(got.size(), replies);
    if (replies) {
        QVERIFY(clock.elapsed() >= minDelayMs);
        QCOMPARE(got.at(0).id, status);
        QCOMPARE(got.at(0).payload, payload);
    }
    // Other commands keep the normal answer.
    receiver->setValue(MSG_RAW_DATA, 6, QByteArray("\x01\x00\x00\x00", 4));
    // Same message type but another sub ID: a behaviour belongs to one command and must not spread
    // to the rest of its type.
    client->sendCommand(8, 6);
    const auto other = client->replies(1, 1000);
    QCOMPARE(other.size(), 1);
    QCOMPARE(other.at(0).id, int(BMT_DATA));
}

void TestFakeReceiver::behaviourForLimitedTimes()
{
    receiver->setValue(MSG_DEBUG, 0, QByteArray("\x09", 1));
    // The last argument limits the refusal to two commands; the third falls back to the stored
    // value.
    receiver->setBehaviour(MSG_DEBUG, 0, Behaviour::Refuse, 0, 2);
    for (int i = 0; i < 3; ++i)
        client->sendCommand(200, 0);
    const auto got = client->replies(3);
    QCOMPARE(got.size(), 3);
    QCOMPARE(got.at(0).id, int(BMT_ERROR));
    QCOMPARE(got.at(1).id, int(BMT_ERROR));
    QCOMPARE(got.at(2).id, int(BMT_DATA));
}

// Two handlers share a list to act as a small page memory: one appends each page written, the
// other returns the page asked for. They hold the list by reference, so they may run only while
// this function does.
void TestFakeReceiver::handlerReplacesAnswer()
{
    QVector<QByteArray> pages;
    receiver->setHandler(MSG_FIRMWARE, 130, [&](const FakeReceiver::Frame& command) {
        // The first two bytes are the page number, so 00 00 followed by page0 is kept as page0.
        // The number itself is not used here: pages have to be written in order from 0.
        pages.append(command.payload.mid(2));
        return FakeReceiver::Answer{false, BMT_COMPLETED, QByteArray()};
    });
    receiver->setHandler(MSG_FIRMWARE, 2, [&](const FakeReceiver::Frame& command) {
        const int page = static_cast<quint8>(command.payload.at(0));
        // value() gives an empty array for a page that was never written, where at() would be out
        // of range.
        return FakeReceiver::Answer{false, BMT_DATA, pages.value(page)};
    });
    client->sendCommand(6, 130, QByteArray("\x00\x00page0", 7));
    client->sendCommand(6, 130, QByteArray("\x01\x00page1", 7));
    client->sendCommand(6, 2, QByteArray("\x01\x00", 2));
    const auto got = client->replies(3);
    QCOMPARE(got.size(), 3);
    QCOMPARE(got.at(2).id, int(BMT_DATA));
    QCOMPARE(got.at(2).payload, QByteArray("page1"));
    QVERIFY(!receiver->hasValue(MSG_FIRMWARE, 2)); // handled commands leave the store alone
}

// Nothing is asked for here: the receiver sends on its own, and the frames have to arrive in the
// order of the calls.
void TestFakeReceiver::sendsNavigationRawAndText()
{
    receiver->sendNavigationFrame(17, QByteArray("\x01\x02", 2));
    receiver->sendRawDataFrame(QByteArray("raw"));
    receiver->sendNmeaInFrame("$GPGGA,1*00\r\n", 2);
    const auto got = client->replies(3);
    QCOMPARE(got.size(), 3);
    QCOMPARE(got.at(0).type, 1);
    QCOMPARE(got.at(0).id, 17);
    QCOMPARE(got.at(1).type, 2);
    QCOMPARE(got.at(1).id, 0);
    QCOMPARE(got.at(1).payload, QByteArray("raw"));
    QCOMPARE(got.at(2).type, 1);
    QCOMPARE(got.at(2).id, 2);
    QCOMPARE(got.at(2).payload, QByteArray("$GPGGA,1*00\r\n"));

    // The text that follows has no frame around it, so replies() would take its characters for a
    // length. It is read as raw bytes from an empty buffer instead.
    client->buffer.clear();
    receiver->sendNmeaText("$GPZDA*00\r\n");
    QCOMPARE(client->rawBytes(11), QByteArray("$GPZDA*00\r\n"));
}

// The repeating stream is checked by its first three rounds only, as more bytes may already have
// come. For the single pass the last read asks for one byte more than was sent, so it waits out
// its 100 ms and returns the same two bytes if nothing followed.
void TestFakeReceiver::streamsChunksRepeatedly()
{
    receiver->startStreaming({"a", "b"}, 10, true);
    const QByteArray got = client->rawBytes(6);
    receiver->stopStreaming();
    QVERIFY(got.startsWith("ababab"));

    client->buffer.clear();
    receiver->startStreaming({"x", "y"}, 5, false);
    QVERIFY(client->rawBytes(2, 3000).startsWith("xy"));
    // Twenty more intervals: a stream that looped would have sent again.
    QCOMPARE(client->rawBytes(3, 100), QByteArray("xy"));
}

QTEST_GUILESS_MAIN(TestFakeReceiver)
#include "tst_fakereceiver.moc"
