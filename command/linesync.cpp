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

bool LineSync::Shape::mayAnswerWith(int length) const
{
    return kind != Kind::Change && length >= minLength && length <= maxLength;
}

bool LineSync::Shape::onlyLength(int length) const
{
    return kind == Kind::Read && minLength == length && maxLength == length;
}

int LineSync::lengthIndex(int length)
{
    for (int i = 0; i < int(kSyncLengths.size()); ++i)
        if (kSyncLengths[i] == length)
            return i;
    return -1;
}

int LineSync::outstanding() const
{
    int count = 0;
    for (const auto& frames : m_out)
        count += frames.size();
    return count;
}

void LineSync::dropLost(qint64 nowMs)
{
    for (auto& frames : m_out)
        frames.erase(std::remove_if(frames.begin(), frames.end(),
                                    [nowMs](const Frame& f) { return nowMs - f.writtenMs > kLostMs; }),
                     frames.end());
}

bool LineSync::syncReadPossible(qint64 nowMs)
{
    dropLost(nowMs);
    return std::any_of(m_out.cbegin(), m_out.cend(), [](const QList<Frame>& f) { return f.isEmpty(); });
}

void LineSync::outOfStep()
{
    m_resyncing = true;
    m_syncWritten.fill(false);
}

void LineSync::joinOutstanding(const Shape& shape, const Frame& frame)
{
    for (int i = 0; i < int(kSyncLengths.size()); ++i)
        if (shape.mayAnswerWith(kSyncLengths[i]))
            m_out[i].append(frame);
}

void LineSync::commandWritten(const Shape& shape, bool owed, qint64 nowMs)
{
    m_command = shape;
    m_commandOwed = owed;
    m_commandInFlight = true;
    m_commandFrame = {++m_seq, nowMs};
    // A sync read written before this frame cannot show that its reply has come.
    if (m_resyncing)
        m_syncWritten.fill(false);
}

void LineSync::commandTimedOut()
{
    if (!m_commandInFlight)
        return;
    m_commandInFlight = false;
    if (!m_commandOwed)
        return;
    joinOutstanding(m_command, m_commandFrame);
    outOfStep();
}

void LineSync::frameWrittenAside(const Shape& shape, qint64 nowMs)
{
    joinOutstanding(shape, {++m_seq, nowMs});
    outOfStep();
}

LineSync::Verdict LineSync::own()
{
    m_commandInFlight = false;
    return Verdict::Own;
}

LineSync::Verdict LineSync::fail()
{
    m_commandInFlight = false;
    joinOutstanding(m_command, m_commandFrame);
    outOfStep();
    return Verdict::Failed;
}

LineSync::Verdict LineSync::take(Reply reply, int length, qint64 nowMs)
{
    dropLost(nowMs);
    const int index = reply == Reply::Data ? lengthIndex(length) : -1;
    QList<Frame>* const sameLength = index >= 0 ? &m_out[index] : nullptr;

    if (m_resyncing) {
        if (!sameLength)
            return Verdict::Dropped;
        // Of the frames that may answer with this length, one has.
        const bool own = m_syncWritten[index] && sameLength->size() == 1;
        if (!sameLength->isEmpty())
            sameLength->removeFirst();
        if (!own)
            return Verdict::Dropped;
        // Every frame written before the sync read has been answered or never will be.
        const quint64 syncSeq = m_syncSeq[index];
        for (auto& frames : m_out)
            frames.erase(std::remove_if(frames.begin(), frames.end(),
                                        [syncSeq](const Frame& f) { return f.seq < syncSeq; }),
                         frames.end());
        m_resyncing = false;
        m_syncWritten.fill(false);
        return Verdict::Synced;
    }

    if (!m_commandInFlight) {
        if (sameLength && !sameLength->isEmpty())
            sameLength->removeFirst();
        return Verdict::Dropped;
    }

    if (sameLength) {
        // A read of the same record takes the reply as its value either way.
        if (m_command.onlyLength(length))
            return own();
        if (!m_command.mayAnswerWith(length)) {
            if (!sameLength->isEmpty())
                sameLength->removeFirst();
            return Verdict::Dropped;
        }
        if (sameLength->isEmpty())
            return own();
        // Its own or an older frame's: one of the two is still out.
        sameLength->removeFirst();
        return fail();
    }
    if (reply == Reply::Refused && outstanding() > 0)
        return fail();
    if (!m_command.draws(reply))
        return fail();
    return own();
}

int LineSync::writeSyncRead(qint64 nowMs)
{
    dropLost(nowMs);
    for (int k = 0; k < int(kSyncLengths.size()); ++k) {
        const int i = (m_preferred + k) % int(kSyncLengths.size());
        if (!m_out[i].isEmpty())
            continue;
        const Frame frame{++m_seq, nowMs};
        m_out[i].append(frame);
        m_syncWritten[i] = true;
        m_syncSeq[i] = frame.seq;
        m_preferred = (i + 1) % int(kSyncLengths.size());
        return kSyncLengths[i];
    }
    return 0;
}

void LineSync::reset()
{
    for (auto& frames : m_out)
        frames.clear();
    m_resyncing = false;
    m_syncWritten.fill(false);
    // The frame in flight went to the closed link: its time-out owes nothing.
    m_commandOwed = false;
}
