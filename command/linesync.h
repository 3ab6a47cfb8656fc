#pragma once

#include <QList>
#include <QtGlobal>

#include <array>
#include <climits>

// Tells which frame a reply answers. Replies carry no identity; the receiver
// answers the frames it gets in order, one reply per frame, and may never
// answer some.
//
// In step (the normal state) one frame is out at a time and the next reply is
// its own. A time-out, a reply of a kind the frame cannot draw, or a refusal
// that may be another frame's puts the line out of step: then no command goes
// until a sync read has been answered, and every reply before that answer is
// dropped. A sync read is a read whose reply length no other read's has (the
// PPS control, 5 bytes; the best position, 25 bytes), written only while no
// other frame may still answer with that length; so its reply is known by its
// length, and once it is seen every frame written before it has been answered
// or never will be. Nothing here depends on how late a reply comes, but for
// one limit: a frame unanswered for a minute is taken as lost.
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
        bool draws(Reply reply) const;
        // A data reply of this length may be its own.
        bool mayAnswerWith(int length) const;
        // Every data reply it draws has this one length.
        bool onlyLength(int length) const;
    };

    enum class Verdict {
        Own,     // the reply of the command in flight
        Failed,  // may be another frame's: the command fails and the line is out of step
        Dropped, // not the command's; it goes on waiting
        Synced,  // the sync read's own reply: the line is in step again
    };

    bool resyncing() const { return m_resyncing; }
    // Frames that may still answer with a sync read's length.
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
    };

    static int lengthIndex(int length);
    void outOfStep();
    void joinOutstanding(const Shape& shape, const Frame& frame);
    Verdict own();
    Verdict fail();
    void dropLost(qint64 nowMs);

    std::array<QList<Frame>, 2> m_out; // by sync length, oldest first
    bool m_resyncing = false;
    // The sync read of each length written since the line went out of step
    // and no command went after it.
    std::array<bool, 2> m_syncWritten{false, false};
    std::array<quint64, 2> m_syncSeq{0, 0};
    int m_preferred = 0;
    quint64 m_seq = 0;
    bool m_commandInFlight = false;
    bool m_commandOwed = false;
    Shape m_command;
    Frame m_commandFrame{0, 0};
};
