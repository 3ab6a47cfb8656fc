#include "command/replymatcher.h"

#include <QtTest>

using Kind = ReplyMatcher::Kind;
using Reply = ReplyMatcher::Reply;
using Verdict = ReplyMatcher::Verdict;

namespace {

// Plays a sequence of events on a matcher and returns the verdicts, one
// letter per reply: O own, S stale, X stray. Events, separated by blanks:
//   r c a     a frame of the command in flight is written: read, change, by hand
//   r*        a read written again in place of the stale frame last taken
//   end       the command in flight ends
//   D A E     a reply (data, acknowledgement, refusal) while a command waits
//   -D -A -E  the same with nothing in flight
//   +N        N ms pass (stale frames past their horizon go)
//   =N        N stale frames are owed now
//   reset     the link is reopened
QString play(ReplyMatcher& matcher, const QString& script)
{
    QString verdicts;
    qint64 now = 0;
    const auto replyOf = [](QChar c) {
        return c == 'D' ? Reply::Data : c == 'A' ? Reply::Acknowledged : Reply::Refused;
    };
    for (const QString& event : script.split(' ', Qt::SkipEmptyParts)) {
        if (event == "r" || event == "c" || event == "a") {
            matcher.written(event == "r" ? Kind::Read : event == "c" ? Kind::Change : Kind::Any);
        } else if (event == "r*") {
            matcher.written(Kind::Read, matcher.lastTakenExpiryMs());
        } else if (event == "end") {
            matcher.release(now);
        } else if (event == "reset") {
            matcher.reset();
        } else if (event.startsWith('+')) {
            now += event.mid(1).toLongLong();
            matcher.expire(now);
        } else if (event.startsWith('=')) {
            if (matcher.staleCount() != event.mid(1).toInt())
                return verdicts + QStringLiteral(" [%1 stale at %2]").arg(matcher.staleCount()).arg(event);
        } else {
            const bool inFlight = !event.startsWith('-');
            const Verdict v = matcher.take(replyOf(event.back()), inFlight, now);
            verdicts += v == Verdict::Own ? 'O' : v == Verdict::Stale ? 'S' : 'X';
        }
    }
    return verdicts;
}

} // namespace

class TestReplyMatcher : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void successCouldBeStale_data();
    void successCouldBeStale();
    void standInsAlone();
    void nextExpiry();
};

void TestReplyMatcher::sequences_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("verdicts");
    QTest::addColumn<int>("staleAfter");

    QTest::newRow("prompt read") << "r D" << "O" << 0;
    QTest::newRow("prompt change") << "c A" << "O" << 0;
    QTest::newRow("refusal of the command in flight") << "c E" << "O" << 0;
    QTest::newRow("late reply before the next read's") << "r end r D D" << "SO" << 0;
    QTest::newRow("late reply with nothing in flight") << "r end -D" << "S" << 0;
    // A frame never answered takes the next read's first reply; the read is
    // written again and its second reply is its own. The frame written again
    // may still be owed.
    QTest::newRow("never answered, read asked again") << "r end r D r* D end" << "SO" << 1;
    QTest::newRow("burst of four late replies, then the read's own")
        << "r end r end r end r end r D r* D r* D r* D r* D end =4 -D -D -D -D" << "SSSSOSSSS" << 0;
    // An acknowledgement is no read's: it is the first owed change's, and
    // counts down once.
    QTest::newRow("acknowledgement while a read waits, two changes owed")
        << "c end c end r A =1 D" << "SO" << 0;
    QTest::newRow("data while a change waits") << "r end c D A" << "SO" << 0;
    // A reply answers its frame or a later one: owed frames before that one
    // are never answered.
    QTest::newRow("data passes over an owed change") << "c end r end r D =0 D" << "SO" << 0;
    QTest::newRow("acknowledgement passes over owed reads") << "r end r end c end c A =0 A"
                                                            << "SO" << 0;
    QTest::newRow("acknowledgement with only reads owed is the change's own")
        << "r end r end c A" << "O" << 0;
    QTest::newRow("refusal may be anybody's") << "c end r E E" << "SO" << 0;
    QTest::newRow("a frame made by hand draws anything") << "a end c A A" << "SO" << 0;
    QTest::newRow("nothing owed, nothing in flight") << "-D -A -E" << "XXX" << 0;
    QTest::newRow("acknowledgement no owed read can draw") << "r end -A" << "X" << 1;
    // The command in flight answered: whatever is still owed before it never comes.
    QTest::newRow("own reply settles the owed before it") << "c end c end r D" << "O" << 0;
    QTest::newRow("each owed frame expires on its own")
        << "r end +2000 r end +7999 =2 +1 =1 +1999 =1 +1 =0" << "" << 0;
    QTest::newRow("expired: the reply is the next read's") << "r end +10000 r D" << "O" << 0;
    QTest::newRow("not yet expired: the reply is the late one") << "r end +9999 r D" << "S" << 0;
    // A frame asked again in place of a stale one is owed no longer than it,
    // so one never answered starts no endless chain.
    QTest::newRow("stand-in expires with the frame it stands for")
        << "r end +5000 r D r* D end +4999 =1 +1 =0" << "SO" << 0;
    QTest::newRow("stand-in owed at least a time-out")
        << "r end +9900 r D r* D end +1499 =1 +1 =0" << "SO" << 0;
    QTest::newRow("chain of stand-ins ends with the first")
        << "r end +3000 r D r* D end +100 r D r* D end +100 r D r* D end =1 +6799 =1 +1 =0"
        << "SOSOSO" << 0;
    QTest::newRow("reopened link owes nothing") << "r end c reset A" << "O" << 0;
    QTest::newRow("reopened link, own frames too") << "r reset end =0 -D" << "X" << 0;
}

void TestReplyMatcher::sequences()
{
    QFETCH(QString, script);
    QFETCH(QString, verdicts);
    QFETCH(int, staleAfter);
    ReplyMatcher matcher;
    QCOMPARE(play(matcher, script), verdicts);
    QCOMPARE(matcher.staleCount(), staleAfter);
}

void TestReplyMatcher::successCouldBeStale_data()
{
    QTest::addColumn<QString>("owed");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("byHand");
    QTest::newRow("nothing") << "" << false << false << false;
    QTest::newRow("a read") << "r end" << true << false << true;
    QTest::newRow("a change") << "c end" << false << true << true;
    QTest::newRow("a frame made by hand") << "a end" << true << true << true;
}

void TestReplyMatcher::successCouldBeStale()
{
    QFETCH(QString, owed);
    QFETCH(bool, read);
    QFETCH(bool, change);
    QFETCH(bool, byHand);
    ReplyMatcher matcher;
    play(matcher, owed);
    QCOMPARE(matcher.successCouldBeStale(Kind::Read), read);
    QCOMPARE(matcher.successCouldBeStale(Kind::Change), change);
    QCOMPARE(matcher.successCouldBeStale(Kind::Any), byHand);
}

void TestReplyMatcher::standInsAlone()
{
    ReplyMatcher matcher;
    play(matcher, "r end r D r* D end");
    QVERIFY(matcher.onlyStandInsStale());
    play(matcher, "c end");
    QVERIFY(!matcher.onlyStandInsStale());
}

void TestReplyMatcher::nextExpiry()
{
    ReplyMatcher matcher;
    QCOMPARE(matcher.nextExpiryMs(), qint64(-1));
    matcher.written(Kind::Read);
    QCOMPARE(matcher.nextExpiryMs(), qint64(-1)); // in flight: owed to its command
    matcher.release(250);
    QCOMPARE(matcher.nextExpiryMs(), 250 + ReplyMatcher::kHorizonMs);
    QCOMPARE(matcher.lastStaleEventMs(), qint64(250));
}

QTEST_GUILESS_MAIN(TestReplyMatcher)
#include "tst_replymatcher.moc"
