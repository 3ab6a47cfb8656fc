#pragma once

#include <QList>
#include <QtGlobal>

// Tells which command a reply answers. Replies carry no identity, but the
// receiver answers the frames it gets in the order it got them, one reply per
// frame, and may never answer some. So every frame written is owed a reply
// until one is seen for it, and a reply belongs to the oldest owed frame that
// can draw a reply of its class: a read draws data, a change an
// acknowledgement, and either may be refused. Once the command in flight is
// known to be answered, nothing written before it can still be answered.
//
// Frames of the command in flight are its own; when that command ends without
// their replies, they become owed by nobody ("stale") and expire after a
// horizon. Nothing is owed across a link that was reopened.
//
// A read whose reply was taken as stale is asked again, since a stale frame
// that is never answered takes its own reply. That frame stands in for the
// stale one: if the read's next reply is its own, the frame may be owed or
// already answered. Its reply, if owed, follows at once, so it is owed only
// until the stale frame's first ten seconds are over (a frame never answered
// cannot start an endless chain of them); a frame that timed out is owed
// much longer, since a receiver that stalls answers everything late.
class ReplyMatcher
{
public:
    // The replies a frame can draw.
    enum class Kind {
        Read,   // data, or a refusal
        Change, // an acknowledgement, or a refusal
        Any,    // a frame made by hand: anything
    };
    enum class Reply {
        Data,
        Acknowledged,
        Refused, // status 0, and any status the protocol does not define
    };
    enum class Verdict {
        Own,   // answers the command in flight
        Stale, // answers a frame written before it
        Stray, // nothing in flight, and no owed frame could draw it
    };

    // How long after its time-out a frame's reply may still come.
    static constexpr qint64 kHorizonMs = 30000;
    // How long after that time-out frames standing in for it may be owed.
    static constexpr qint64 kStandInHorizonMs = 10000;

    static constexpr qint64 kStandInMinimumMs = 1500;

    // A frame of the command in flight was written; standsInForMs is the
    // expiry of the stale frame it stands in for (-1: none).
    void written(Kind kind, qint64 standsInForMs = -1);
    // A reply came; inFlight tells whether a command waits for its reply.
    Verdict take(Reply reply, bool inFlight, qint64 nowMs);
    // The command in flight ends (or stops waiting for the frames written so
    // far): those still unanswered become stale.
    void release(qint64 nowMs);
    // The link was reopened or changed speed: no reply owed can come any more.
    void reset();
    // Drops the stale frames whose horizon has passed; true when any went.
    bool expire(qint64 nowMs);

    // When the next stale frame expires; -1 when none is owed.
    qint64 nextExpiryMs() const;
    // When a stale frame was last released or answered; the replies still
    // owed come soon after, if they come at all.
    qint64 lastStaleEventMs() const { return m_lastStaleEventMs; }
    // Until when a frame standing in for the stale frame the last stale reply
    // was taken for may be owed.
    qint64 lastTakenExpiryMs() const { return m_lastTakenExpiryMs; }
    int staleCount() const { return int(m_stale.size()); }
    // Every stale frame stands in for another: a read asked again, whose
    // reply, if it is owed at all, follows the one just taken at once.
    bool onlyStandInsStale() const;
    int ownCount() const { return int(m_own.size()); }
    // A stale frame could draw a reply that a frame of this kind draws on
    // success, so such a frame's outcome could be taken from another's reply.
    bool successCouldBeStale(Kind kind) const;

    static bool draws(Kind kind, Reply reply);

private:
    struct Stale
    {
        Kind kind;
        qint64 expiresMs;
        qint64 standInsExpireMs;
        bool standIn;
    };

    struct Own
    {
        Kind kind;
        qint64 standsInForMs;
    };

    QList<Stale> m_stale; // oldest first
    QList<Own> m_own;     // oldest first
    qint64 m_lastStaleEventMs = 0;
    qint64 m_lastTakenExpiryMs = -1;
};
