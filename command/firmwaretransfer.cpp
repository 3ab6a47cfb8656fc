#include "command/firmwaretransfer.h"

FirmwareTransfer::FirmwareTransfer(QObject* client, BinaryConfigurator* engine)
    : m_client(client), m_engine(engine)
{
}

FirmwareTransfer::~FirmwareTransfer()
{
    endRun();
}

bool FirmwareTransfer::engineBusy() const
{
    return m_engine && m_engine->firmwareTransferOwner
           && m_engine->firmwareTransferOwner != m_client;
}

bool FirmwareTransfer::startRun()
{
    if (!m_engine || engineBusy())
        return false;
    m_engine->firmwareTransferOwner = m_client;
    ++m_run;
    return true;
}

void FirmwareTransfer::endRun()
{
    if (m_engine && m_engine->firmwareTransferOwner == m_client)
        m_engine->firmwareTransferOwner = nullptr;
}

void FirmwareTransfer::forgetDropped()
{
    if (!m_engine)
        return;
    // What is still queued is, in order, a subsequence of the engine's queue.
    // Matched from the newest end, an older command with the key of a newer
    // one is the one found missing: a cancelled run's command that a page
    // dropped must not take the answer meant for the next run's.
    const QList<RequestKey> queued = m_engine->queuedRequests();
    int q = queued.size();
    for (int i = m_sent.size() - 1; i >= 0; --i) {
        int found = q - 1;
        while (found >= 0 && queued.at(found) != m_sent.at(i).key)
            --found;
        if (found < 0)
            m_sent.removeAt(i);
        else
            q = found;
    }
}

void FirmwareTransfer::noteSent(MsgType type, unsigned char subId)
{
    forgetDropped();
    m_sent.append(Entry{RequestKey(type, subId), m_run});
}

template<typename Match>
FirmwareTransfer::Origin FirmwareTransfer::take(Match match)
{
    forgetDropped();
    for (int i = 0; i < m_sent.size(); ++i) {
        if (!match(m_sent.at(i).key))
            continue;
        const quint32 run = m_sent.at(i).run;
        // The engine answers in queue order: the commands noted before this one
        // were dropped from its queue and will never be answered.
        m_sent.erase(m_sent.begin(), m_sent.begin() + i + 1);
        return run == m_run ? ThisRun : EarlierRun;
    }
    return NotSent;
}

FirmwareTransfer::Origin FirmwareTransfer::takeOutcome(const RequestKey& key)
{
    return take([&key](const RequestKey& sent) { return sent == key; });
}

FirmwareTransfer::Origin FirmwareTransfer::takePage()
{
    return take([](const RequestKey& sent) {
        return sent.first == MSG_FIRMWARE && (sent.second == 2 || sent.second == 5);
    });
}
