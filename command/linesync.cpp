#include "command/linesync.h"

#include <algorithm>

bool LineSync::Shape::draws(Reply reply) const
{
    switch (kind) {
    case Kind::Change:
        return reply != Reply::Data;
    case Kind::Read:
        return reply != Reply::Acknowledged;
    case Kind::Any:
        return true;
    }
    return true;
}

bool LineSync::Shape::draws(Reply reply, int length) const
{
    return draws(reply) && (reply != Reply::Data || mayAnswerWith(length));
}

bool LineSync::Shape::mayAnswerWith(int length) const
{
    return kind != Kind::Change && length >= minLength && length <= maxLength;
}

int LineSync::lengthIndex(int length)
{
    for (int i = 0; i < int(kSyncLengths.size()); ++i)
        if (kSyncLengths[i] == length)
            return i;
    return -1;
}

bool LineSync::lengthHeld(int length) const
{
    return std::any_of(m_out.cbegin(), m_out.cend(),
                       [length](const Frame& f) { return f.shape.mayAnswerWith(length); });
}

int LineSync::outstanding() const
{
    const bool inFlightOwed = m_commandInFlight && m_commandSeq != 0;
    return int(std::count_if(m_out.cbegin(), m_out.cend(), [&](const Frame& f) {
        return !(inFlightOwed && f.seq == m_commandSeq);
    }));
}

void LineSync::append(const Shape& shape, qint64 nowMs)
{
    m_out.append({++m_seq, nowMs, shape});
    // A sync read written before this frame cannot show that its reply has come.
    m_syncSeq = 0;
}

void LineSync::dropLost(qint64 nowMs)
{
    m_out.erase(std::remove_if(m_out.begin(), m_out.end(),
                               [nowMs](const Frame& f) { return nowMs - f.writtenMs > kLostMs; }),
                m_out.end());
}

bool LineSync::syncReadPossible(qint64 nowMs)
{
    dropLost(nowMs);
    return std::any_of(kSyncLengths.cbegin(), kSyncLengths.cend(),
                       [this](int length) { return !lengthHeld(length); });
}

void LineSync::commandWritten(const Shape& shape, bool owed, qint64 nowMs)
{
    m_command = shape;
    m_commandInFlight = true;
    m_commandSeq = 0;
    if (owed) {
        append(shape, nowMs);
        m_commandSeq = m_seq;
    }
}

void LineSync::commandTimedOut()
{
    if (!m_commandInFlight)
        return;
    m_commandInFlight = false;
    // Its frame stays among those that may still answer.
    if (m_commandSeq != 0)
        m_resyncing = true;
}

void LineSync::frameWrittenAside(const Shape& shape, qint64 nowMs)
{
    append(shape, nowMs);
    m_resyncing = true;
}

LineSync::Verdict LineSync::take(Reply reply, int length, qint64 nowMs)
{
    dropLost(nowMs);

    if (!m_resyncing) {
        // Nothing is outstanding but the command in flight: the reply is its
        // own, unless it cannot be.
        if (!m_commandInFlight)
            return Verdict::Dropped;
        m_commandInFlight = false;
        if (!m_command.draws(reply)) {
            // Its own reply may still come.
            m_resyncing = true;
            return Verdict::Failed;
        }
        const quint64 seq = m_commandSeq;
        m_out.erase(std::remove_if(m_out.begin(), m_out.end(),
                                   [seq](const Frame& f) { return f.seq == seq; }),
                    m_out.end());
        return Verdict::Own;
    }

    int first = -1;
    int count = 0;
    for (int i = 0; i < m_out.size(); ++i) {
        if (!m_out.at(i).shape.draws(reply, length))
            continue;
        if (first < 0)
            first = i;
        ++count;
    }
    if (count == 1) {
        // The one frame that can have sent it: it and every frame written
        // before it have been answered or never will be.
        const quint64 seq = m_out.at(first).seq;
        m_out.erase(m_out.begin(), m_out.begin() + first + 1);
        if (seq == m_syncSeq) {
            m_resyncing = false;
            m_syncSeq = 0;
            return Verdict::Synced;
        }
        if (m_commandInFlight && seq == m_commandSeq) {
            m_commandInFlight = false;
            return Verdict::Own;
        }
        return Verdict::Dropped;
    }
    // Several may have sent it. Whichever did, the oldest of them has been
    // answered or never will be; only a sync length is counted so.
    if (count > 1 && reply == Reply::Data && lengthIndex(length) >= 0)
        m_out.removeAt(first);
    return Verdict::Dropped;
}

int LineSync::writeSyncRead(qint64 nowMs)
{
    dropLost(nowMs);
    for (int k = 0; k < int(kSyncLengths.size()); ++k) {
        const int i = (m_preferred + k) % int(kSyncLengths.size());
        const int length = kSyncLengths[i];
        if (lengthHeld(length))
            continue;
        append(Shape::read(length, length), nowMs);
        m_syncSeq = m_seq;
        m_preferred = (i + 1) % int(kSyncLengths.size());
        return length;
    }
    return 0;
}

void LineSync::reset()
{
    m_out.clear();
    m_resyncing = false;
    m_syncSeq = 0;
    // The frame in flight went to the closed link: its time-out owes nothing.
    m_commandSeq = 0;
}
