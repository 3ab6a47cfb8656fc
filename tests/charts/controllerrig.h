#pragma once

#include "core/controller.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"

#include "support/fakereceiver.h"

// The real controller, its link connected over loopback TCP to a fake receiver
// in the given interface mode. The receiver outlives the controller's link.
struct ControllerRig
{
    FakeReceiver receiver;
    Controller controller;

    bool connect(INTERFACE_MODE mode)
    {
        if (!receiver.listen())
            return false;
        controller.getParserProxy()->setInterfaceMode(mode);
        ReaderProxy* link = controller.getReaderProxy();
        link->createSocketReader(QStringLiteral("127.0.0.1"), receiver.port());
        link->start();
        return receiver.waitForClient(5000);
    }
};
