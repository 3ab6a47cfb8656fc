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

    FakeReceiver* receiver;
    SocketReader* link;
    ParserProxy* parser;
    BinaryConfigurator* engine;
};
