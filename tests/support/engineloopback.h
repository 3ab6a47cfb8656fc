#pragma once

#include "command/binaryconfigurator.h"
#include "core/parserproxy.h"
#include "core/socketreader.h"
#include "support/fakereceiver.h"

// The real command engine on a real TCP link to a fake receiver; replies come
// back through the real parser proxy in the binary interface mode. Members are
// destroyed engine first, receiver last.
class EngineLoopback
{
public:
    EngineLoopback();
    ~EngineLoopback();
    EngineLoopback(const EngineLoopback&) = delete;
    EngineLoopback& operator=(const EngineLoopback&) = delete;

    // Listens, opens the link and waits until the receiver has its client.
    bool connectLink();

    // What settings pages do to the engine while something else runs: one
    // page queues three requests (call it while a command is in flight, so
    // that they wait in the queue); once the first reaches the receiver, the
    // user opens another page, which drops what is still queued.
    void queuePageRequestsDroppedByNextPage();
    bool pageRequestsDropped() const { return m_dropped; }

    FakeReceiver* receiver;
    SocketReader* link;
    ParserProxy* parser;
    BinaryConfigurator* engine;

private:
    bool m_dropping = false;
    bool m_dropped = false;
};
