#pragma once

#include "command/binaryconfigurator.h"

#include <QList>
#include <QObject>
#include <QPointer>

// Bookkeeping shared by the firmware installer and the firmware reader.
//
// The engine's outcomes (requestCompleted, requestError, firmwarePageReceived)
// carry no sender, and anybody may queue firmware commands. A transfer tells
// its own commands from the others' by the order in which the engine answers:
// strictly the order of the queue. It also holds the engine's single firmware
// transfer slot while it runs.
class FirmwareTransfer
{
public:
    // Whose command an outcome answers.
    enum Origin {
        ThisRun,  // the run started last (whether or not it still runs)
        EarlierRun, // a run that has ended; its outcome came late
        NotSent,  // a command of somebody else
    };

    FirmwareTransfer(QObject* client, BinaryConfigurator* engine);
    ~FirmwareTransfer();
    FirmwareTransfer(const FirmwareTransfer&) = delete;
    FirmwareTransfer& operator=(const FirmwareTransfer&) = delete;

    // Another client's transfer runs on the engine.
    bool engineBusy() const;

    // Takes the engine's transfer slot and starts a new run; false (and no
    // change) when there is no engine or the slot is taken.
    bool startRun();
    // Gives the slot back. Commands of the run still queued are answered later
    // as ThisRun until the next start, then as EarlierRun.
    void endRun();

    // Notes a command of this run; call it before the command is queued, since
    // a reply may in principle be handled before the queuing call returns.
    void noteSent(MsgType type, unsigned char subId);
    // The origin of the outcome of a command with this key.
    Origin takeOutcome(const RequestKey& key);
    // The origin of a page reply, which carries no key: it answers the oldest
    // page read still unanswered.
    Origin takePage();

private:
    struct Entry
    {
        RequestKey key;
        quint32 run;
    };

    template<typename Match>
    Origin take(Match match);
    // Forgets the commands that left the engine's queue without an answer.
    void forgetDropped();

    QObject* m_client;
    QPointer<BinaryConfigurator> m_engine;
    QList<Entry> m_sent; // in queue order
    quint32 m_run = 0;
};
