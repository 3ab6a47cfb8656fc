#pragma once

#include <QList>
#include <QtGlobal>

#include <array>
#include <climits>

// Tells which frame a reply answers. Replies carry no identity; the receiver
// answers the frames it gets in order, one reply per frame, and may never
// answer some.
//
// In step (the normal state) nothing is outstanding but the frame in flight,
// so the next reply is its own. A time-out, or a reply of a kind the frame
// cannot draw, puts the line out of step: then no command goes until a sync
// read has been answered, and every reply before that answer is dropped. A
// sync read is a read whose reply length no other read's has (the PPS
// control, 5 bytes; the best position, 25 bytes), written only while no other
// frame may still answer with that length. Only the sync read written last
// ends a resync: once its reply is seen, every frame written before it has
// been answered or never will be, and nothing is outstanding again.
//
// More generally, a reply that exactly one outstanding frame can draw (by its
// kind and length) is that frame's, and every frame written before it is
// settled. Nothing here depends on how late a reply comes, but for one limit:
// a frame unanswered for a minute is taken as lost.
class LineSync
{
public:
    static constexpr std::array<int, 2> kSyncLengths{5, 25};
    static constexpr qint64 kLostMs = 60000;

    enum class Reply {
        Data,
        Acknowledged,
        Refused, // status 0, and any status the protocol does not define
    };

    // The replies a frame can draw besides a refusal.
    struct Shape
    {
        enum class Kind {
            Change, // an acknowledgement
            Read,   // data of minLength to maxLength bytes
            Any,    // a frame made by hand: anything
        };
        Kind kind = Kind::Change;
        int minLength = 0;
        int maxLength = 0;

        static Shape change() { return {}; }
        static Shape read(int minLength, int maxLength) { return {Kind::Read, minLength, maxLength}; }
        static Shape any() { return {Kind::Any, 0, INT_MAX}; }
        // By kind alone.
        bool draws(Reply reply) const;
        // By kind and, for data, length.
        bool draws(Reply reply, int length) const;
        // A data reply of this length may be its own.
        bool mayAnswerWith(int length) const;
    };

    enum class Verdict {
        Own,     // the reply of the command in flight
        Failed,  // not one the command can draw: it fails and the line is out of step
        Dropped, // not the command's; it goes on waiting
        Synced,  // the sync read's own reply: the line is in step again
    };

    bool resyncing() const { return m_resyncing; }
    // Frames that may still answer, besides the command in flight.
    int outstanding() const;
    // Whether a sync read can be written now: a length is free.
    bool syncReadPossible(qint64 nowMs);

    // A command's frame went out; owed is false when it reached no receiver.
    void commandWritten(const Shape& shape, bool owed, qint64 nowMs);
    // The command in flight had no reply in time; its frame may still answer.
    void commandTimedOut();
    // A frame went out beside the commands (written by hand): its reply
    // cannot be told from another's.
    void frameWrittenAside(const Shape& shape, qint64 nowMs);
    Verdict take(Reply reply, int length, qint64 nowMs);
    // Records a sync read and returns its reply length, or 0 when another
    // frame may still answer with either length.
    int writeSyncRead(qint64 nowMs);
    // The link was reopened: nothing written before can be answered.
    void reset();

private:
    struct Frame
    {
        quint64 seq;
        qint64 writtenMs;
        Shape shape;
    };

    static int lengthIndex(int length);
    bool lengthHeld(int length) const;
    void append(const Shape& shape, qint64 nowMs);
    void dropLost(qint64 nowMs);

    // Every frame that may still answer, oldest first; the command in flight
    // among them from the moment it is written.
    QList<Frame> m_out;
    bool m_resyncing = false;
    // The sync read written last, while no frame went after it: the one
    // frame whose reply ends the resync (0: none).
    quint64 m_syncSeq = 0;
    int m_preferred = 0;
    quint64 m_seq = 0;
    bool m_commandInFlight = false;
    Shape m_command;
    quint64 m_commandSeq = 0; // 0 when the frame reached no receiver
};
