#pragma once

#include "core/commandframe.h"
#include "support/heldport.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class QTcpServer;
class QTcpSocket;
class QTimer;

// A receiver on a loopback TCP port, speaking the binary frame protocol.
//
// Commands: every frame the program sends is split out of the stream, its
// checksum checked and logged. A get (sub-id below 128) is answered with
// status 2 and the value stored under (type, sub-id), or refused with status 0
// when nothing is stored; a set (sub-id 128 and up) stores its payload under
// (type, sub-id without bit 7) and is answered with status 1. The open probe
// (3,0), the link check (3,1) and the save command (3,66) are acknowledged.
// The PPS control (3,64) and the best position (8,1) are stored from the start.
// Answers leave in the order their commands came, as from the receiver.
// Per command, the answer can be changed (refuse, stay silent, answer late,
// answer with a status outside the protocol, with a short payload or with a
// reply of a kind or length the command cannot draw) or replaced by a handler
// of the test's own.
//
// Output: navigation frames, raw-data frames, NMEA text inside frames or as
// plain text, and any bytes at all, at once or streamed at a fixed interval.
class FakeReceiver : public QObject
{
    Q_OBJECT
public:
    enum class Behaviour {
        Normal,
        Refuse,        // status 0
        Silent,        // no answer at all
        Late,          // the normal answer, parameter milliseconds later
        UnknownStatus, // the normal payload with status parameter (3 when 0)
        ShortPayload,  // status 2 with only the first parameter bytes of the value
        // Replies a command cannot draw, from the receiver that got it:
        Acknowledge,   // status 1 and no payload, whatever the command
        Resized,       // status 2 with the normal payload cut or padded with 0xEE to parameter bytes
    };

    struct Frame
    {
        quint8 type = 0;
        quint8 subId = 0;
        QByteArray payload;
        QByteArray bytes; // the whole frame as received
    };

    // What a handler answers: a status and payload, or nothing when silent.
    struct Answer
    {
        bool silent = false;
        int status = BMT_COMPLETED;
        QByteArray payload;

        static Answer refusal() { return {false, BMT_ERROR, {}}; }
        static Answer silence() { return {true, BMT_COMPLETED, {}}; }
    };
    using Handler = std::function<Answer(const Frame& command)>;

    explicit FakeReceiver(QObject* parent = nullptr);
    ~FakeReceiver() override;

    // Listens on 127.0.0.1 at a free port; false when that fails.
    bool listen();
    // As listen(), but the program's connection completes only after
    // releaseConnection(): until then its socket stays connecting.
    bool listenHeld();
    void releaseConnection();
    quint16 port() const;
    bool hasClient() const;
    bool waitForClient(int timeoutMs = 3000);
    // The receiver goes away: the program's link sees the peer close.
    void disconnectClient();

    // The value store, keyed by (type, sub-id without bit 7).
    void setValue(MsgType type, quint8 subId, const QByteArray& value);
    QByteArray value(MsgType type, quint8 subId) const;
    bool hasValue(MsgType type, quint8 subId) const;
    // Nothing known of it: a get is refused.
    void removeValue(MsgType type, quint8 subId);
    void clearValues();

    // How commands of one exact (type, sub-id) are answered from now on; times
    // limits it to that many commands (-1: until changed).
    void setBehaviour(MsgType type, quint8 subId, Behaviour behaviour, int parameter = 0,
                      int times = -1);
    // How every command without a behaviour of its own is answered.
    void setDefaultBehaviour(Behaviour behaviour, int parameter = 0);
    // Replaces the answer to one exact (type, sub-id); behaviours still apply
    // to the handler's answer. An empty handler removes it.
    void setHandler(MsgType type, quint8 subId, Handler handler);
    void clearBehaviours();
    // Answers leave in the order their commands came (the default), as from a
    // receiver that answers one command at a time: an answer held back (Late)
    // holds back every answer behind it, which then follow at once. Off, a
    // late answer lets the answers behind it pass.
    void setAnswersInOrder(bool inOrder);

    // Every command frame received with a good checksum, in order.
    QVector<Frame> receivedFrames() const { return m_frames; }
    void clearReceivedFrames() { m_frames.clear(); }
    // Frames dropped for a bad checksum.
    int badFrameCount() const { return m_badFrames; }
    // Waits until count frames in all have been received.
    bool waitForFrames(int count, int timeoutMs = 3000);

    // Output to the program.
    void sendBytes(const QByteArray& bytes);
    void sendReply(int status, const QByteArray& payload = QByteArray());
    void sendNavigationFrame(quint8 messageId, const QByteArray& payload);
    void sendRawDataFrame(const QByteArray& payload);
    // NMEA text inside navigation frames (message ids 1 to 10).
    void sendNmeaInFrame(const QByteArray& text, quint8 messageId = 2);
    // Plain NMEA text, as in the NMEA interface mode.
    void sendNmeaText(const QByteArray& text);
    // Sends the chunks one per interval, from the start again when loop is set.
    void startStreaming(const QVector<QByteArray>& chunks, int intervalMs, bool loop = true);
    void stopStreaming();

    static QByteArray frame(quint8 type, quint8 id, const QByteArray& payload);
    // Removes every complete frame from the front of buffer and returns those
    // with a good checksum; counts the others in badFrames when given.
    static QVector<Frame> takeFrames(QByteArray& buffer, int* badFrames = nullptr);

signals:
    void clientConnected();
    void frameReceived(FakeReceiver::Frame frame);

private:
    struct Rule
    {
        Behaviour behaviour = Behaviour::Normal;
        int parameter = 0;
        int remaining = -1;
    };

    void onNewConnection();
    void onReadyRead();
    void splitFrames();
    void answer(const Frame& command);
    Answer normalAnswer(const Frame& command) const;
    Rule takeRule(quint16 key);
    static quint16 key(quint8 type, quint8 subId);
    void queueReply(int status, const QByteArray& payload, int delayMs);
    void sendDueReplies();

    struct QueuedReply
    {
        qint64 dueMs;
        int status;
        QByteArray payload;
    };

    QTcpServer* m_server;
    HeldPort m_held;
    QPointer<QTcpSocket> m_client;
    QByteArray m_buffer;
    QVector<Frame> m_frames;
    int m_badFrames = 0;
    QHash<quint16, QByteArray> m_values;
    QHash<quint16, Rule> m_rules;
    QHash<quint16, Handler> m_handlers;
    Rule m_defaultRule;
    QTimer* m_streamTimer;
    bool m_inOrder = true;
    QElapsedTimer m_clock;
    QVector<QueuedReply> m_replies; // in order, oldest first
    QTimer* m_replyTimer;
    QVector<QByteArray> m_streamChunks;
    int m_streamIndex = 0;
    bool m_streamLoop = true;
};

Q_DECLARE_METATYPE(FakeReceiver::Frame)
