#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

// Runs the event loop until condition() holds or timeoutMs have passed, and
// returns the condition. It sleeps only until the next event comes (a short
// heartbeat wakes it for conditions that no event announces), so a wait on a
// loopback link lasts no longer than the link takes. QTest::qWaitFor sleeps
// 10 ms at a time without events, which makes every exchange that long.
template<typename Condition>
bool waitUntil(Condition condition, int timeoutMs = 5000)
{
    if (condition())
        return true;
    const QDeadlineTimer deadline(timeoutMs);
    QTimer heartbeat;
    heartbeat.start(5);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
