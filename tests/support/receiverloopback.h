#pragma once

#include "core/controller.h"
#include "core/interfaces.h"
#include "support/fakereceiver.h"

// The real Controller with its TCP link connected to a fake receiver on a
// loopback port, its parser set to one interface mode: what the monitoring
// window hands its sub-windows after a connection. The controller goes first.
class ReceiverLoopback
{
public:
    explicit ReceiverLoopback(INTERFACE_MODE mode = INTERFACE_NMEA);
    ReceiverLoopback(const ReceiverLoopback&) = delete;
    ReceiverLoopback& operator=(const ReceiverLoopback&) = delete;

    // Listens, opens the link and waits until both ends see the connection.
    bool connectLink();
    // Listens with the connection held (FakeReceiver::listenHeld) and starts
    // the link, which stays connecting until the receiver releases it.
    bool startLinkHeld();

    FakeReceiver receiver;
    Controller controller;

private:
    void startLink();
};
