/*
 * Keeps a fake receiver in a thread of its own and reaches it through blocking queued calls, from
 * listening to deletion.
 */
#include "support/receiverthread.h"

ReceiverThread::ReceiverThread() : m_receiver(new FakeReceiver)
{
    m_receiver->moveToThread(&m_thread);
    m_thread.start();
}

ReceiverThread::~ReceiverThread()
{
    // Its sockets and timers go in the thread they belong to.
    QMetaObject::invokeMethod(m_receiver, [this] { delete m_receiver; },
                              Qt::BlockingQueuedConnection);
    // The loop may stop only now, because the deletion above needs it running.
    m_thread.quit();
    m_thread.wait();
}

quint16 ReceiverThread::listen()
{
    quint16 port = 0;
    run([&port](FakeReceiver& receiver) {
        if (receiver.listen())
            port = receiver.port();
    });
    return port;
}

// Calling this from the receiver's own thread would deadlock. Since the caller blocks, work and
// the locals it captures by reference outlive the call.
void ReceiverThread::run(const std::function<void(FakeReceiver&)>& work)
{
    QMetaObject::invokeMethod(m_receiver, [this, &work] { work(*m_receiver); },
                              Qt::BlockingQueuedConnection);
}

QVector<FakeReceiver::Frame> ReceiverThread::receivedFrames()
{
    QVector<FakeReceiver::Frame> frames;
    run([&frames](FakeReceiver& receiver) { frames = receiver.receivedFrames(); });
    return frames;
}
