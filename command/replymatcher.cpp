#include "command/replymatcher.h"

#include <algorithm>
#include <utility>

bool ReplyMatcher::draws(Kind kind, Reply reply)
{
    switch (kind) {
    case Kind::Read:
        return reply != Reply::Acknowledged;
    case Kind::Change:
        return reply != Reply::Data;
    case Kind::Any:
        return true;
    }
    return true;
}

void ReplyMatcher::written(Kind kind, qint64 standsInForMs)
{
    m_own.append({kind, standsInForMs});
}

ReplyMatcher::Verdict ReplyMatcher::take(Reply reply, bool inFlight, qint64 nowMs)
{
    for (int i = 0; i < m_stale.size(); ++i) {
        if (!draws(m_stale.at(i).kind, reply))
            continue;
        // It answers this frame or a later one, so none before it is still
        // answered; this one either was, or never will be.
        m_lastTakenExpiryMs = m_stale.at(i).standInsExpireMs;
        m_stale.erase(m_stale.begin(), m_stale.begin() + i + 1);
        m_lastStaleEventMs = nowMs;
        return Verdict::Stale;
    }
    if (!inFlight)
        return Verdict::Stray;
    // The command in flight is answered: whatever was written before it and
    // is still unanswered never will be.
    m_stale.clear();
    if (!m_own.isEmpty())
        m_own.removeFirst();
    return Verdict::Own;
}

void ReplyMatcher::release(qint64 nowMs)
{
    if (m_own.isEmpty())
        return;
    for (const Own& own : std::as_const(m_own)) {
        if (own.standsInForMs < 0) {
            m_stale.append({own.kind, nowMs + kHorizonMs, nowMs + kStandInHorizonMs, false});
        } else {
            // A stand-in's reply, if it is owed at all, comes as soon as any.
            const qint64 expires = qMax(own.standsInForMs, nowMs + kStandInMinimumMs);
            m_stale.append({own.kind, expires, expires, true});
        }
    }
    m_own.clear();
    m_lastStaleEventMs = nowMs;
}

void ReplyMatcher::reset()
{
    m_stale.clear();
    m_own.clear();
}

bool ReplyMatcher::expire(qint64 nowMs)
{
    const int before = m_stale.size();
    m_stale.erase(std::remove_if(m_stale.begin(), m_stale.end(),
                                 [nowMs](const Stale& s) { return s.expiresMs <= nowMs; }),
                  m_stale.end());
    return m_stale.size() != before;
}

qint64 ReplyMatcher::nextExpiryMs() const
{
    qint64 next = -1;
    for (const Stale& s : m_stale)
        if (next < 0 || s.expiresMs < next)
            next = s.expiresMs;
    return next;
}

bool ReplyMatcher::successCouldBeStale(Kind kind) const
{
    for (const Stale& s : m_stale) {
        const bool data = draws(s.kind, Reply::Data);
        const bool acknowledgement = draws(s.kind, Reply::Acknowledged);
        if ((kind == Kind::Read && data) || (kind == Kind::Change && acknowledgement)
            || (kind == Kind::Any && (data || acknowledgement)))
            return true;
    }
    return false;
}

bool ReplyMatcher::onlyStandInsStale() const
{
    return std::all_of(m_stale.cbegin(), m_stale.cend(), [](const Stale& s) { return s.standIn; });
}
