#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

// Brings a fast receiver stream to a window at a pace the eye can follow.
// Of each kind of update only the newest is kept; what is kept is applied
// together, as soon as the event loop is back when the last batch is older
// than the interval, else when the interval ends. Updates that must all be seen (points of a track, lines
// of a log) do not belong here.
class LatestUpdates : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultIntervalMs = 200;

    explicit LatestUpdates(QObject* parent, int intervalMs = defaultIntervalMs);

    // A kind no other update of this object has.
    int newKind() { return nextKind++; }

    // Keeps `update` as the newest of its kind.
    void post(int kind, std::function<void()> update);

    // Drops what waits: a cleared window shows nothing older afterwards.
    void discard();

    bool isPending() const { return !pending.empty(); }

    // `slot` gets the newest arguments of `signal`, at this object's pace.
    template <typename Sender, typename SignalClass, typename... SignalArgs, typename Receiver,
              typename SlotClass, typename... SlotArgs>
    QMetaObject::Connection connectLatest(const Sender* sender, void (SignalClass::*signal)(SignalArgs...),
                                          Receiver* receiver, void (SlotClass::*slot)(SlotArgs...))
    {
        const int kind = newKind();
        return QObject::connect(sender, signal, this, [this, kind, receiver, slot](SignalArgs... args) {
            post(kind, [receiver, slot, args...] { (receiver->*slot)(args...); });
        });
    }

private:
    void applyPending();

    const int interval;
    int nextKind = 0;
    QTimer timer;
    QElapsedTimer sinceApplied;
    // In the order of their newest posts, so that kinds writing the same field
    // leave it as the stream did.
    std::vector<std::pair<int, std::function<void()>>> pending;
};
