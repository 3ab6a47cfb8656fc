/*
 * Plays a receiver on a local TCP port: client bytes collect in m_buffer, are cut into checksummed
 * frames, and each frame is recorded, announced and then answered. An answer starts from a handler
 * or from the stored values, is altered by the rule for that command, and leaves at once or
 * through a queue that keeps replies in order. Set commands write to the same store that gets read
 * from. Streams and navigation frames go straight to the socket and bypass the reply queue.
 */
#include "support/fakereceiver.h"
#include "support/waituntil.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

constexpr quint8 kSetBit = 0x80;

// These ids lack the set bit, yet they are answered with a bare completion; without this test they
// would be looked up as gets.
bool isAcknowledgedAction(quint8 type, quint8 subId)
{
    return type == MSG_CONFIGURATION && (subId == 0 || subId == 1 || subId == 66);
}

// Low byte first: C8 00 gives 200. The casts stop a byte above 7F from being sign-extended. The
// caller makes sure that offset + 1 is inside the array.
quint16 readU16(const QByteArray& bytes, int offset)
{
    return static_cast<quint16>(static_cast<quint8>(bytes.at(offset))
                                | (static_cast<quint8>(bytes.at(offset + 1)) << 8));
}

} // namespace

FakeReceiver::FakeReceiver(QObject* parent)
    : QObject(parent), m_server(new QTcpServer(this)), m_streamTimer(new QTimer(this)),
      m_replyTimer(new QTimer(this))
{
    m_clock.start();
    m_replyTimer->setSingleShot(true);
    m_replyTimer->setTimerType(Qt::PreciseTimer);
    connect(m_replyTimer, &QTimer::timeout, this, &FakeReceiver::sendDueReplies);
    qRegisterMetaType<FakeReceiver::Frame>();
    // A receiver always has its PPS control and best position: the reads the
    // program brings the line back in step with.
    setValue(MSG_CONFIGURATION, 64, QByteArray(5, '\0'));
    setValue(MSG_RAW_DATA, 1, QByteArray(25, '\0'));
    connect(m_server, &QTcpServer::newConnection, this, &FakeReceiver::onNewConnection);
    connect(m_streamTimer, &QTimer::timeout, this, [this] {
        // The end is noticed on the tick after the last chunk. A looping stream wraps and sends
        // its first chunk on that same tick, while an empty list stops even when looping, since
        // there is no chunk to index.
        if (m_streamIndex >= m_streamChunks.size()) {
            if (!m_streamLoop || m_streamChunks.isEmpty()) {
                m_streamTimer->stop();
                return;
            }
            m_streamIndex = 0;
        }
        sendBytes(m_streamChunks.at(m_streamIndex++));
    });
}

FakeReceiver::~FakeReceiver()
{
    if (m_client)
        m_client->abort();
}

bool FakeReceiver::listen()
{
    // Port 0 lets the system pick a free port, which port() then reports.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

bool FakeReceiver::listenHeld()
{
    return m_held.hold(m_server);
}

void FakeReceiver::releaseConnection()
{
    m_held.release();
}

quint16 FakeReceiver::port() const
{
    return m_server->serverPort();
}

bool FakeReceiver::hasClient() const
{
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

bool FakeReceiver::waitForClient(int timeoutMs)
{
    return waitUntil([this] { return hasClient(); }, timeoutMs);
}

void FakeReceiver::disconnectClient()
{
    if (m_client)
        m_client->disconnectFromHost();
}

void FakeReceiver::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        // One receiver, one program: a newer connection replaces the older.
        if (m_client)
            m_client->abort();
        m_client = socket;
        // Half a frame left by the old connection must not be joined to the first bytes of the new
        // one.
        m_buffer.clear();
        connect(socket, &QTcpSocket::readyRead, this, &FakeReceiver::onReadyRead);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        emit clientConnected();
    }
}

void FakeReceiver::onReadyRead()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    // A replaced socket may still signal; its bytes do not belong in the current client's buffer.
    if (!socket || socket != m_client)
        return;
    m_buffer.append(socket->readAll());
    splitFrames();
}

// Takes every complete frame out of the buffer and leaves an unfinished one at its start, so the
// next call can go on once more bytes are appended. Junk before a sync pair is discarded.
// badFrames may be null; otherwise it is increased for each checksum mismatch.
QVector<FakeReceiver::Frame> FakeReceiver::takeFrames(QByteArray& buffer, int* badFrames)
{
    QVector<Frame> frames;
    int pos = 0;
    for (;;) {
        const int sync = buffer.indexOf(QByteArray::fromRawData("\x21\x4E", 2), pos);
        if (sync < 0) {
            // Keep a trailing first sync byte: its partner may still come.
            pos = buffer.endsWith('\x21') ? buffer.size() - 1 : buffer.size();
            break;
        }
        if (buffer.size() - sync < kFrameHeaderSize) {
            pos = sync;
            break;
        }
        const int length = readU16(buffer, sync + 4);
        if (buffer.size() - sync < kFrameOverhead + length) {
            pos = sync;
            break;
        }
        // The checksum covers type, id, length and payload, but not the two sync bytes; a 4-byte
        // payload makes an 8-byte body.
        const QByteArray body = buffer.mid(sync + 2, 4 + length);
        const quint16 checksum = readU16(buffer, sync + kFrameHeaderSize + length);
        if (fletcher16(body) != checksum) {
            if (badFrames)
                ++*badFrames;
            pos = sync + 1; // look for the next sync pair inside
            continue;
        }
        Frame command;
        command.type = static_cast<quint8>(body.at(0));
        command.subId = static_cast<quint8>(body.at(1));
        command.payload = body.mid(4);
        command.bytes = buffer.mid(sync, kFrameOverhead + length);
        pos = sync + kFrameOverhead + length;
        frames.append(command);
    }
    buffer.remove(0, pos);
    return frames;
}

void FakeReceiver::splitFrames()
{
    const QVector<Frame> frames = takeFrames(m_buffer, &m_badFrames);
    for (const Frame& command : frames) {
        // The frame is recorded before the signal, so a slot finds it in m_frames, and answered
        // after it, so a value or rule changed in a directly connected slot already affects this
        // answer.
        m_frames.append(command);
        emit frameReceived(command);
        answer(command);
    }
}

quint16 FakeReceiver::key(quint8 type, quint8 subId)
{
    // Type in the high byte, id in the low one: type 3 with id 64 gives 0x0340.
    return static_cast<quint16>((type << 8) | subId);
}

FakeReceiver::Answer FakeReceiver::normalAnswer(const Frame& command) const
{
    Answer result;
    if (isAcknowledgedAction(command.type, command.subId)) {
        result.status = BMT_COMPLETED;
    } else if (command.subId & kSetBit) {
        result.status = BMT_COMPLETED;
    } else if (m_values.contains(key(command.type, command.subId))) {
        result.status = BMT_DATA;
        result.payload = m_values.value(key(command.type, command.subId));
    } else {
        result.status = BMT_ERROR; // nothing known about it
    }
    return result;
}

// Uses up one application of the command's rule. A positive count drops by one and the rule is
// erased at zero, while a negative count stays for good. The rule is copied first because erasing
// invalidates the iterator. Commands without their own rule get the default one.
FakeReceiver::Rule FakeReceiver::takeRule(quint16 commandKey)
{
    auto it = m_rules.find(commandKey);
    if (it == m_rules.end())
        return m_defaultRule;
    const Rule rule = it.value();
    if (it->remaining > 0 && --it->remaining == 0)
        m_rules.erase(it);
    return rule;
}

void FakeReceiver::answer(const Frame& command)
{
    const quint16 commandKey = key(command.type, command.subId);
    const Handler handler = m_handlers.value(commandKey);
    const Answer base = handler ? handler(command) : normalAnswer(command);
    // A set changes the stored value whether or not the answer is changed.
    if (!handler && (command.subId & kSetBit))
        m_values.insert(key(command.type, command.subId & ~kSetBit), command.payload);

    // Taken before the silent check, so a command that a handler leaves unanswered still counts
    // against a limited rule.
    const Rule rule = takeRule(commandKey);
    if (base.silent)
        return;
    switch (rule.behaviour) {
    case Behaviour::Normal:
        queueReply(base.status, base.payload, 0);
        break;
    case Behaviour::Refuse:
        queueReply(BMT_ERROR, QByteArray(), 0);
        break;
    case Behaviour::Silent:
        break;
    case Behaviour::Late:
        queueReply(base.status, base.payload, rule.parameter);
        break;
    case Behaviour::UnknownStatus:
        // A parameter of 0 stands for status 3 here.
        queueReply(rule.parameter ? rule.parameter : 3, base.payload, 0);
        break;
    case Behaviour::ShortPayload:
        queueReply(BMT_DATA, base.payload.left(rule.parameter), 0);
        break;
    case Behaviour::Acknowledge:
        queueReply(BMT_COMPLETED, QByteArray(), 0);
        break;
    case Behaviour::Resized: {
        // Cuts or pads to exactly the requested length: with 5 stored bytes, 8 gives those 5 plus
        // three EE bytes, and 3 gives the first three with no padding.
        QByteArray payload = base.payload.left(rule.parameter);
        payload.append(QByteArray(qMax(0, rule.parameter - payload.size()), '\xEE'));
        queueReply(BMT_DATA, payload, 0);
        break;
    }
    }
}

void FakeReceiver::setAnswersInOrder(bool inOrder)
{
    m_inOrder = inOrder;
}

// Out of order, each reply has its own delay, so a prompt one can overtake a late one. In order, a
// reply is never due before the one queued ahead of it: with one due at 200 ms, a prompt reply
// queued at 50 ms also becomes due at 200 and follows it.
void FakeReceiver::queueReply(int status, const QByteArray& payload, int delayMs)
{
    if (!m_inOrder) {
        if (delayMs <= 0)
            sendReply(status, payload);
        else
            QTimer::singleShot(delayMs, this, [this, status, payload] { sendReply(status, payload); });
        return;
    }
    qint64 due = m_clock.elapsed() + qMax(0, delayMs);
    if (!m_replies.isEmpty())
        due = qMax(due, m_replies.last().dueMs);
    m_replies.append({due, status, payload});
    sendDueReplies();
}

void FakeReceiver::sendDueReplies()
{
    while (!m_replies.isEmpty() && m_replies.first().dueMs <= m_clock.elapsed()) {
        const QueuedReply reply = m_replies.takeFirst();
        sendReply(reply.status, reply.payload);
    }
    // The single-shot timer is armed again for the new head of the queue. The clock may have
    // passed that time since the loop ended, hence the floor of zero.
    if (!m_replies.isEmpty())
        m_replyTimer->start(int(qMax<qint64>(0, m_replies.first().dueMs - m_clock.elapsed())));
}

// The set bit is masked off, so ids 65 and 193 name the same stored value.
void FakeReceiver::setValue(MsgType type, quint8 subId, const QByteArray& value)
{
    m_values.insert(key(type, subId & ~kSetBit), value);
}

QByteArray FakeReceiver::value(MsgType type, quint8 subId) const
{
    return m_values.value(key(type, subId & ~kSetBit));
}

bool FakeReceiver::hasValue(MsgType type, quint8 subId) const
{
    return m_values.contains(key(type, subId & ~kSetBit));
}

void FakeReceiver::removeValue(MsgType type, quint8 subId)
{
    m_values.remove(key(type, subId & ~kSetBit));
}

// This also removes the two values stored by the constructor, so their gets are refused until they
// are set again.
void FakeReceiver::clearValues()
{
    m_values.clear();
}

// The key keeps the set bit, unlike the value store: a rule for id 2 does not touch sets with id
// 130. A new rule replaces the command's earlier one, a negative count never runs out, and a count
// of 0 leaves things as they were.
void FakeReceiver::setBehaviour(MsgType type, quint8 subId, Behaviour behaviour, int parameter,
                                int times)
{
    if (times == 0)
        return;
    m_rules.insert(key(type, subId), Rule{behaviour, parameter, times});
}

void FakeReceiver::setDefaultBehaviour(Behaviour behaviour, int parameter)
{
    m_defaultRule = Rule{behaviour, parameter, -1};
}

// An empty handler removes the current one, which brings back the answer from stored values.
void FakeReceiver::setHandler(MsgType type, quint8 subId, Handler handler)
{
    if (handler)
        m_handlers.insert(key(type, subId), std::move(handler));
    else
        m_handlers.remove(key(type, subId));
}

// Stored values and the reply order setting are kept.
void FakeReceiver::clearBehaviours()
{
    m_rules.clear();
    m_handlers.clear();
    m_defaultRule = Rule{};
}

// Counts everything held in m_frames, including frames that arrived before the call.
bool FakeReceiver::waitForFrames(int count, int timeoutMs)
{
    return waitUntil([this, count] { return m_frames.size() >= count; }, timeoutMs);
}

QByteArray FakeReceiver::frame(quint8 type, quint8 id, const QByteArray& payload)
{
    return buildFrame(buildFrameBody(type, id, payload));
}

void FakeReceiver::sendBytes(const QByteArray& bytes)
{
    // Without a connected client the bytes are dropped, not kept for a later connection.
    if (m_client && m_client->state() == QAbstractSocket::ConnectedState)
        m_client->write(bytes);
}

// A reply is a type 0 frame with the status in the id byte.
void FakeReceiver::sendReply(int status, const QByteArray& payload)
{
    sendBytes(frame(0, static_cast<quint8>(status), payload));
}

void FakeReceiver::sendNavigationFrame(quint8 messageId, const QByteArray& payload)
{
    sendBytes(frame(1, messageId, payload));
}

void FakeReceiver::sendRawDataFrame(const QByteArray& payload)
{
    sendBytes(frame(2, 0, payload));
}

void FakeReceiver::sendNmeaInFrame(const QByteArray& text, quint8 messageId)
{
    sendNavigationFrame(messageId, text);
}

void FakeReceiver::sendNmeaText(const QByteArray& text)
{
    sendBytes(text);
}

// Replaces a running stream and begins at its first chunk, which goes out after one interval and
// not at once.
void FakeReceiver::startStreaming(const QVector<QByteArray>& chunks, int intervalMs, bool loop)
{
    m_streamChunks = chunks;
    m_streamIndex = 0;
    m_streamLoop = loop;
    m_streamTimer->start(intervalMs);
}

void FakeReceiver::stopStreaming()
{
    m_streamTimer->stop();
}
