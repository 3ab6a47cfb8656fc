/*
 * Joins a controller to a fake receiver over loopback, so a test can act on the tool side and then
 * look at the frames the receiver recorded. connectLink has to succeed first; after that
 * waitForFrame runs the event loop until enough recorded frames match.
 */
#pragma once

#include "command/binaryconfigurator.h"
#include "core/controller.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"
#include "support/fakereceiver.h"
#include "support/waituntil.h"

#include <QByteArray>
#include <QVector>

#include <cstring>

// The real Controller on a loopback TCP link to the fake receiver, in the
// binary interface mode: what a service tool talks to.
struct ToolRig
{
    // Declared before the controller, so it is destroyed after it.
    FakeReceiver receiver;
    Controller controller;

    bool connectLink()
    {
        if (!receiver.listen())
            return false;
        controller.getParserProxy()->setInterfaceMode(INTERFACE_BINARY);
        // The receiver must already listen here, as its port is passed on.
        controller.getReaderProxy()->createSocketReader(QStringLiteral("127.0.0.1"),
                                                        receiver.port());
        controller.getReaderProxy()->start();
        return receiver.waitForClient();
    }

    BinaryConfigurator* engine() const { return controller.getBinaryConfigurator(); }

    QVector<FakeReceiver::Frame> frames(int type, int subId) const
    {
        QVector<FakeReceiver::Frame> found;
        for (const auto& frame : receiver.receivedFrames())
            if (frame.type == type && frame.subId == subId)
                found.append(frame);
        return found;
    }

    // count is a total over the recorded frames: to wait for one more, pass the size seen before
    // plus 1.
    bool waitForFrame(int type, int subId, int count = 1, int timeoutMs = 5000)
    {
        return waitUntil([&] { return frames(type, subId).size() >= count; }, timeoutMs);
    }
};

template<typename T>
QByteArray littleEndian(T value)
{
    QByteArray bytes(sizeof(T), '\0');
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}
