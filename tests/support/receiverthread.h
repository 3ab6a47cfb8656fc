#pragma once

#include "support/fakereceiver.h"

#include <QThread>

#include <functional>

// A fake receiver that runs in a thread of its own, so that it reads and
// answers commands while the program's thread is busy, as a real receiver
// does. Everything that touches the receiver runs in its thread through run().
class ReceiverThread
{
public:
    ReceiverThread();
    ~ReceiverThread();
    ReceiverThread(const ReceiverThread&) = delete;
    ReceiverThread& operator=(const ReceiverThread&) = delete;

    // Listens on a free loopback port; 0 when that fails.
    quint16 listen();
    // Runs work on the receiver in its thread and returns once it is done.
    void run(const std::function<void(FakeReceiver&)>& work);
    QVector<FakeReceiver::Frame> receivedFrames();

private:
    QThread m_thread;
    FakeReceiver* m_receiver;
};
