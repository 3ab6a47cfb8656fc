#include "common/latestupdates.h"

#include <algorithm>

LatestUpdates::LatestUpdates(QObject* parent, int intervalMs) : QObject(parent), interval(intervalMs)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &LatestUpdates::applyPending);
}

void LatestUpdates::post(int kind, std::function<void()> update)
{
    const auto same = std::find_if(pending.begin(), pending.end(),
                                   [kind](const auto& entry) { return entry.first == kind; });
    if (same != pending.end())
        pending.erase(same);
    pending.emplace_back(kind, std::move(update));
    // After a quiet interval the batch goes out once the records read with
    // this one have been posted too: one frame for all of them, not one for
    // the first and another for the rest.
    if (!timer.isActive())
        timer.start(sinceApplied.isValid() ? std::max<qint64>(0, interval - sinceApplied.elapsed()) : 0);
}

void LatestUpdates::discard()
{
    pending.clear();
    timer.stop();
}

void LatestUpdates::applyPending()
{
    sinceApplied.start();
    // An update may post again or clear the window: work on what was taken.
    const auto batch = std::exchange(pending, {});
    for (const auto& entry : batch)
        entry.second();
}
