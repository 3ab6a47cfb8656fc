/*
 * Checks how LatestUpdates delays and thins out work: closures posted under a kind wait for the
 * event loop, and just the newest of a kind is run. The tests post from straight-line code, so
 * nothing can run until waitUntil or qWait turns the loop; then they compare the logged order and
 * the elapsed time. The last two go through connectLatest, which hands a signal's newest arguments
 * to a receiver's method.
 */
#include "common/latestupdates.h"

#include "support/waituntil.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QtTest>

namespace {

class Source : public QObject
{
    Q_OBJECT
signals:
    void value(int number, const QString& text);
};

class Sink : public QObject
{
public:
    void show(int number, const QString& text) { shown << QStringLiteral("%1 %2").arg(number).arg(text); }
    QStringList shown;
};

// Milliseconds between batches. The time checks are cut from it: under 50 means the update did not
// wait out an interval, 80 or more means it did.
constexpr int kInterval = 100;

} // namespace

class TestLatestUpdates : public QObject
{
    Q_OBJECT
private slots:
    void firstUpdateAppliesOnTheNextPass();
    void recordsReadTogetherGoOutTogether();
    void burstKeepsTheNewestOfEachKindInStreamOrder();
    void fastStreamIsAppliedAtThePace();
    void discardDropsWhatWaits();
    void connectedSignalReachesTheSlotWithItsNewestArguments();
    void receiverGoneWithUpdatesWaiting();
};

void TestLatestUpdates::firstUpdateAppliesOnTheNextPass()
{
    QObject owner;
    LatestUpdates updates(&owner, kInterval);
    QStringList log;
    updates.post(1, [&] { log << "a1"; });
    QVERIFY(log.isEmpty()); // the records read with it may still come
    QElapsedTimer clock;
    clock.start();
    QVERIFY(waitUntil([&] { return !log.isEmpty(); }));
    QVERIFY2(clock.elapsed() < kInterval / 2, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(log, QStringList{"a1"});
    QVERIFY(!updates.isPending());
}

// What one read of the link brings (several records posted before the event
// loop runs again) is applied in one batch, however long the window was quiet.
void TestLatestUpdates::recordsReadTogetherGoOutTogether()
{
    QObject owner;
    LatestUpdates updates(&owner, kInterval);
    QStringList log;
    const int a = updates.newKind();
    const int b = updates.newKind();
    QElapsedTimer clock;
    clock.start();
    updates.post(a, [&] { log << "a1"; });
    // Reads the log while it runs: 1 in the text means a1 had been applied before it and nothing
    // else had.
    updates.post(b, [&] { log << QStringLiteral("b1 with a1: %1").arg(int(log == QStringList{"a1"})); });
    QVERIFY(waitUntil([&] { return !updates.isPending(); }));
    QVERIFY2(clock.elapsed() < kInterval / 2, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(log, (QStringList{"a1", "b1 with a1: 1"}));
    // The next read within the interval waits for the interval's end.
    clock.start();
    updates.post(a, [&] { log << "a2"; });
    QVERIFY(waitUntil([&] { return !updates.isPending(); }));
    // The clock starts a little after the first batch ran, so the wait can measure somewhat under
    // 100 ms; 20 ms are allowed for that.
    QVERIFY2(clock.elapsed() >= kInterval - 20, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(log.last(), QStringLiteral("a2"));
}

// Five posts of two kinds leave two: a1, a1 and a2 give way to a3, and a3 is placed by its own
// time of posting, after b1, not where a1 stood.
void TestLatestUpdates::burstKeepsTheNewestOfEachKindInStreamOrder()
{
    QObject owner;
    LatestUpdates updates(&owner, kInterval);
    QStringList log;
    const int a = updates.newKind();
    const int b = updates.newKind();
    QVERIFY(a != b);
    updates.post(a, [&] { log << "a1"; });
    updates.post(a, [&] { log << "a1"; });
    updates.post(a, [&] { log << "a2"; });
    updates.post(b, [&] { log << "b1"; });
    updates.post(a, [&] { log << "a3"; });
    QVERIFY(log.isEmpty());
    QVERIFY(updates.isPending());
    // a3 came after b1: when both write one field, the field ends as the stream left it.
    QVERIFY(waitUntil([&] { return !updates.isPending(); }));
    QCOMPARE(log, (QStringList{"b1", "a3"}));
}

void TestLatestUpdates::fastStreamIsAppliedAtThePace()
{
    QObject owner;
    LatestUpdates updates(&owner, kInterval);
    int applied = 0;
    int newestShown = -1;
    QTimer source;
    int sent = 0;
    QObject::connect(&source, &QTimer::timeout, [&] {
        // Copied into the closure, since that runs after this handler has returned and sent has
        // moved on.
        const int value = sent++;
        updates.post(0, [&, value] {
            ++applied;
            newestShown = value;
        });
    });
    QElapsedTimer clock;
    clock.start();
    source.start(2);
    QTest::qWait(1000);
    source.stop();
    const qint64 streamed = clock.elapsed();
    QVERIFY(waitUntil([&] { return !updates.isPending(); }));
    QCOMPARE(newestShown, sent - 1);
    // One batch per interval, one at the very start and one left over after the stop: 1000 ms give
    // 10 + 2 = 12, against about 500 posts from a 2 ms timer.
    const int most = int(streamed / kInterval) + 2;
    QVERIFY2(sent > 3 * most, qPrintable(QString::number(sent)));
    QVERIFY2(applied <= most, qPrintable(QStringLiteral("%1 applied, at most %2").arg(applied).arg(most)));
    // The lower limit catches a queue that keeps putting off its batch while new posts arrive; it
    // is half of the ten intervals, to leave room for a slow machine.
    QVERIFY2(applied >= 5, qPrintable(QString::number(applied)));
}

void TestLatestUpdates::discardDropsWhatWaits()
{
    QObject owner;
    LatestUpdates updates(&owner, kInterval);
    QStringList log;
    updates.post(0, [&] { log << "shown"; });
    QVERIFY(waitUntil([&] { return !updates.isPending(); }));
    updates.post(0, [&] { log << "stale"; });
    updates.discard();
    QVERIFY(!updates.isPending());
    // Two intervals are enough for a batch timer still running to fire and show the stale text.
    QTest::qWait(2 * kInterval);
    QCOMPARE(log, QStringList{"shown"});
    // The pace is kept: a quiet interval later the next update shows on the next pass.
    updates.post(0, [&] { log << "next"; });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(waitUntil([&] { return log.size() == 2; }));
    QVERIFY2(clock.elapsed() < kInterval / 2, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(log, (QStringList{"shown", "next"}));
}

void TestLatestUpdates::connectedSignalReachesTheSlotWithItsNewestArguments()
{
    Source source;
    Sink sink;
    // Made with new and not deleted here: it goes with its owner, sink, as
    // receiverGoneWithUpdatesWaiting checks.
    auto* updates = new LatestUpdates(&sink, kInterval);
    updates->connectLatest(&source, &Source::value, &sink, &Sink::show);
    emit source.value(1, QStringLiteral("one"));
    QVERIFY(waitUntil([&] { return !sink.shown.isEmpty(); }));
    QCOMPARE(sink.shown, QStringList{"1 one"});
    {
        // The arguments are copied: the sender's objects may be gone when the slot runs.
        QString text = QStringLiteral("two");
        emit source.value(2, text);
        text = QStringLiteral("changed");
        emit source.value(3, QStringLiteral("three"));
        emit source.value(4, QStringLiteral("four"));
    }
    QCOMPARE(sink.shown.size(), 1);
    QVERIFY(waitUntil([&] { return sink.shown.size() == 2; }));
    QCOMPARE(sink.shown.last(), QStringLiteral("4 four"));
    // Gives 2 and 3 the time to turn up late, in case they were only delayed and not replaced.
    QTest::qWait(2 * kInterval);
    QCOMPARE(sink.shown, (QStringList{"1 one", "4 four"}));
}

void TestLatestUpdates::receiverGoneWithUpdatesWaiting()
{
    Source source;
    auto* sink = new Sink;
    auto* updates = new LatestUpdates(sink, kInterval);
    updates->connectLatest(&source, &Source::value, sink, &Sink::show);
    emit source.value(1, QStringLiteral("one"));
    emit source.value(2, QStringLiteral("two"));
    // Set before the delete; a QPointer turns null when its object is destroyed, which shows that
    // sink took updates with it.
    QPointer<LatestUpdates> guard(updates);
    delete sink;
    QVERIFY(guard.isNull());
    emit source.value(3, QStringLiteral("three")); // nobody left to call: no crash
    QTest::qWait(2 * kInterval);
}

QTEST_GUILESS_MAIN(TestLatestUpdates)
#include "tst_latestupdates.moc"
