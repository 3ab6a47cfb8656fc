#include "command/binaryconfigurator.h"
#include "command/linesync.h"

#include <QRandomGenerator>
#include <QtTest>

#include <functional>
#include <map>
#include <queue>

namespace {

using Shape = LineSync::Shape;
using Reply = LineSync::Reply;
using Verdict = LineSync::Verdict;

Shape shapeOf(const QString& word)
{
    if (word == QLatin1String("c"))
        return Shape::change();
    if (word == QLatin1String("a"))
        return Shape::any();
    if (word == QLatin1String("v")) // a firmware page: any length up to a kilobyte
        return Shape::read(0, 1024);
    const int length = word.mid(1).toInt();
    return Shape::read(length, length);
}

QChar letter(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Own:
        return QLatin1Char('O');
    case Verdict::Failed:
        return QLatin1Char('F');
    case Verdict::Dropped:
        return QLatin1Char('D');
    case Verdict::Synced:
        return QLatin1Char('Y');
    }
    return QLatin1Char('?');
}

// Plays a script against a LineSync and returns what it answered.
//   W<shape>  a command's frame goes out: r<n> a read of n bytes, c a change,
//             v a read of any length, a a frame made by hand; Wo... one to a closed link
//   T         the command in flight times out
//   S         a sync read is asked for: answers S5, S25, or S0 when none may go
//   d<n> k x  a reply: data of n bytes, an acknowledgement, a refusal: answers
//             O (own), F (failed), D (dropped) or Y (synced)
//   @<ms>     the clock moves to ms
//   R         the link is reopened
//   A<shape>  a frame goes out beside the commands
QString play(LineSync& sync, const QString& script)
{
    qint64 now = 0;
    QStringList out;
    const QStringList words = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const QChar op = word.at(0);
        const QString rest = word.mid(1);
        if (op == QLatin1Char('W')) {
            const bool owed = !rest.startsWith(QLatin1Char('o'));
            sync.commandWritten(shapeOf(owed ? rest : rest.mid(1)), owed, now);
        } else if (op == QLatin1Char('T')) {
            sync.commandTimedOut();
        } else if (op == QLatin1Char('S')) {
            out << QStringLiteral("S%1").arg(sync.writeSyncRead(now));
        } else if (op == QLatin1Char('d')) {
            out << letter(sync.take(Reply::Data, rest.toInt(), now));
        } else if (op == QLatin1Char('k')) {
            out << letter(sync.take(Reply::Acknowledged, 0, now));
        } else if (op == QLatin1Char('x')) {
            out << letter(sync.take(Reply::Refused, 0, now));
        } else if (op == QLatin1Char('@')) {
            now = rest.toLongLong();
        } else if (op == QLatin1Char('R')) {
            sync.reset();
        } else if (op == QLatin1Char('A')) {
            sync.frameWrittenAside(shapeOf(rest), now);
        }
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestLineSync : public QObject
{
    Q_OBJECT

private slots:
    void syncReadsAreKnownByTheirLength_data();
    void syncReadsAreKnownByTheirLength();
    void sequences_data();
    void sequences();
    void randomSchedulesAgainstAnInOrderReceiver_data();
    void randomSchedulesAgainstAnInOrderReceiver();
};

void TestLineSync::syncReadsAreKnownByTheirLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("syncRead");
    // Reads whose reply length varies and may reach the sync read's: the
    // firmware pages (the last page of an image is short) and the firmware
    // versions (8 bytes, or longer from newer receivers). Their frames count
    // among those that may answer with that length.
    QTest::addColumn<QStringList>("variable");
    QTest::newRow("PPS control, 5 bytes") << 5 << QStringLiteral("3,64")
                                          << QStringList{QStringLiteral("6,2"), QStringLiteral("6,5")};
    QTest::newRow("best position, 25 bytes")
        << 25 << QStringLiteral("8,1")
        << QStringList{QStringLiteral("6,0"), QStringLiteral("6,2"), QStringLiteral("6,5")};
}

void TestLineSync::syncReadsAreKnownByTheirLength()
{
    QFETCH(int, length);
    QFETCH(QString, syncRead);
    QFETCH(QStringList, variable);
    const auto name = [](const QPair<MsgType, unsigned char>& key) {
        return QStringLiteral("%1,%2").arg(int(key.first)).arg(int(key.second));
    };
    QStringList fixed;
    QStringList varying;
    const auto reads = BinaryConfigurator::readReplyLengths();
    for (const auto& read : reads) {
        QVERIFY(read.minLength <= read.maxLength);
        if (length < read.minLength || length > read.maxLength)
            continue;
        (read.minLength == read.maxLength ? fixed : varying) << name(read.request);
    }
    QCOMPARE(fixed, QStringList{syncRead});
    QCOMPARE(varying, variable);
    QCOMPARE(name(BinaryConfigurator::syncRead(length)), syncRead);
    QVERIFY(LineSync::kSyncLengths[0] == 5 || LineSync::kSyncLengths[1] == 5);
    // The user tag and the ionosphere model share 32 bytes: neither could serve.
    int of32 = 0;
    for (const auto& read : reads)
        of32 += read.minLength == 32 && read.maxLength == 32;
    QCOMPARE(of32, 2);
}

void TestLineSync::sequences_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("answers");

    QTest::newRow("prompt receiver: every reply is the command's own")
        << "Wr4 d4 Wc k Wr5 d5 Wr25 d25 Wc x Wa d7" << "O O O O O O";
    QTest::newRow("in step a read takes data of any length as its own")
        << "Wv d5 Wv d25 Wv d1024 Wr1 d25 Wr4 d3" << "O O O O O";
    QTest::newRow("in step a refusal is the command's own")
        << "Wr4 T S d4 d5 Wc x Wr4 x Wr4 d4" << "S5 D Y O O O";
    QTest::newRow("an acknowledgement while a read waits: fails and resyncs")
        << "Wr4 k S d5" << "F S5 Y";
    QTest::newRow("data while a change waits: fails and resyncs")
        << "Wc d4 S d5" << "F S5 Y";
    QTest::newRow("a late sync reply while a change waits: fails and resyncs")
        << "Wr4 T S d4 d5 Wc d25 S k d25" << "S5 D Y F S25 D Y";
    QTest::newRow("a time-out, then the sync read's reply")
        << "Wr4 T S d4 d5" << "S5 D Y";
    QTest::newRow("every reply before the sync read's is dropped")
        << "Wc T S k d1 d4 d32 d5" << "S5 D D D D Y";
    QTest::newRow("a refusal only the sync read can have sent is its reply")
        << "Wr4 T S d4 x Wr4 d4" << "S5 D Y O";
    QTest::newRow("a refusal several frames may have sent settles nothing")
        << "Wr4 T S x d4 d5" << "S5 D D Y";
    QTest::newRow("a sync read that times out holds its length: the other goes")
        << "Wr4 T S S d4 d5 d25 Wr1 d1" << "S5 S25 D D Y O";
    QTest::newRow("neither length free: nothing goes until one is answered")
        << "Wr4 T S S S d4 d5 d25" << "S5 S25 S0 D D Y";
    QTest::newRow("an older sync read's reply frees its length but ends nothing")
        << "Wr4 T S S S d4 d5 S d25 d5" << "S5 S25 S0 D D S5 D Y";
    QTest::newRow("a sync read answered late, the next one with an acknowledgement")
        << "Wc T S S d5 k S d5 Wc x" << "S5 S25 D D S5 Y O";
    QTest::newRow("a sync read answered late, the next one with another length")
        << "Wc T S S d5 d24 S d5 Wr4 d4" << "S5 S25 D D S5 Y O";
    QTest::newRow("a sync read answered late, the next one refused")
        << "Wc T S S d5 x Wc k" << "S5 S25 D Y O";
    QTest::newRow("a stray reply of the other length does not end a newer resync")
        << "Wr4 T S S d4 d5 d25 Wc T S d25 k d5" << "S5 S25 D D Y S5 D D Y";
    QTest::newRow("two sync reads answered late leave nothing counted")
        << "Wc T S S d5 d25 Wr4 T S S" << "S5 S25 D Y S5 S25";
    QTest::newRow("a PPS read that timed out holds the PPS length")
        << "Wr5 T S d5 d25" << "S25 D Y";
    QTest::newRow("a best position read that timed out holds its length")
        << "Wr25 T S d25 d5" << "S5 D Y";
    QTest::newRow("a frame sent while out of step voids the sync read before it")
        << "Wr4 T S Wr4 T d5 S d25" << "S5 D S25 Y";
    QTest::newRow("a command sent while out of step takes a reply only it can draw")
        << "Wr4 T Wc k S d5" << "O S5 Y";
    QTest::newRow("a command sent while out of step: a reply another may have sent is dropped")
        << "Wr4 T Wr4 d4 T S d4 d5" << "D S5 D Y";
    QTest::newRow("a page read that timed out holds both lengths until its reply")
        << "Wv T S d1024 S d5 Wr4 d4" << "S0 D S5 Y O";
    QTest::newRow("a reply only a later frame can draw settles the page before it")
        << "Wv T Ac S k S d5" << "S0 D S5 Y";
    QTest::newRow("a page read never answered holds both lengths for a minute")
        << "Wv T S @60001 S" << "S0 S5";
    QTest::newRow("a frame outstanding a minute is taken as lost")
        << "Wr5 T @1000 S @61001 S" << "S25 S5";
    QTest::newRow("a frame made by hand that timed out holds both lengths")
        << "Wa T S" << "S0";
    QTest::newRow("a frame beside the commands puts the line out of step")
        << "Wr4 Ar4 d4 S d4 d5" << "D S5 D Y";
    QTest::newRow("a reopened link owes nothing")
        << "Wr5 T S R Wr4 d4" << "S25 O";
    QTest::newRow("the command in flight on a reopened link times out owing nothing")
        << "Wr5 R T Wr4 d4" << "O";
    QTest::newRow("a frame to a closed link times out owing nothing")
        << "Wor4 T Wr4 d4" << "O";
    QTest::newRow("sync lengths alternate")
        << "Wr4 T S d5 Wr4 T S d25 Wr4 T S d5" << "S5 Y S25 Y S5 Y";
    QTest::newRow("a stray reply on an idle line changes nothing")
        << "d4 k x Wr4 d4" << "D D D O";
}

void TestLineSync::sequences()
{
    QFETCH(QString, script);
    QFETCH(QString, answers);
    LineSync sync;
    QCOMPARE(play(sync, script), answers);
}

namespace {

// The command engine's flow over a LineSync, in virtual time, against a
// receiver that answers the frames it gets in order, one reply per frame,
// and drops, holds or refuses some, or answers with a reply of a kind or
// length the frame cannot draw. Every reply knows the frame it answers, so
// each outcome is checked against it.
class Simulation
{
public:
    struct Result
    {
        int commands = 0;
        int frames = 0;
        int wrong = 0;   // a read that took another frame's value
        int falseOk = 0; // a change completed on another frame's reply
        int falseSync = 0; // a reply taken for the last sync read's that was another frame's
        int ended = 0;
        int failed = 0;
    };

    Simulation(quint32 seed, double drop, double late, double refuse, double wrong, int lateMaxMs)
        : random(seed), pDrop(drop), pLate(late), pRefuse(refuse), pWrong(wrong), lateMax(lateMaxMs)
    {
    }

    Result run(int count)
    {
        // Reads of the lengths a settings page asks for, the two sync reads
        // among them, firmware pages of any length, changes and frames made by hand.
        const QVector<Shape> kinds{Shape::read(4, 4), Shape::read(1, 1), Shape::read(4, 4),
                                   Shape::read(5, 5), Shape::read(25, 25), Shape::read(32, 32),
                                   Shape::read(0, 1024), Shape::change(), Shape::change(),
                                   Shape::any()};
        qint64 t = 0;
        for (int i = 0; i < count; ++i) {
            Command c;
            c.shape = kinds.at(random.bounded(kinds.size()));
            commands.append(c);
            t += random.bounded(150);
            at(t, [this, i] {
                queue.push_back(i);
                sendNext();
            });
        }
        while (!events.empty()) {
            auto event = events.top();
            events.pop();
            now = event.time;
            event.action();
        }
        result.commands = count;
        for (const Command& c : commands)
            result.ended += c.ended;
        return result;
    }

private:
    struct Command
    {
        Shape shape;
        bool ended = false;
    };
    struct Event
    {
        qint64 time;
        quint64 order;
        std::function<void()> action;
        bool operator<(const Event& other) const
        {
            return time != other.time ? time > other.time : order > other.order;
        }
    };
    enum class Flight { None, Command, SyncRead, Waiting };

    void at(qint64 time, std::function<void()> action)
    {
        events.push({time, ++eventOrder, std::move(action)});
    }

    // The receiver: one reply per frame, in order, some never.
    void write(int command, const Shape& shape, int length)
    {
        const int frame = frameCount++;
        ++result.frames;
        frameCommand[frame] = command;
        if (random.generateDouble() < pDrop)
            return;
        Reply reply = shape.kind == Shape::Kind::Change ? Reply::Acknowledged : Reply::Data;
        if (shape.kind == Shape::Kind::Any)
            reply = random.bounded(2) ? Reply::Acknowledged : Reply::Data;
        if (random.generateDouble() < pRefuse)
            reply = Reply::Refused;
        else if (shape.kind != Shape::Kind::Any && random.generateDouble() < pWrong)
            wrongReply(shape, reply, length);
        qint64 delay = 5 + random.bounded(60);
        if (random.generateDouble() < pLate)
            delay = 100 + random.bounded(lateMax - 100);
        const qint64 due = qMax(now + delay, lastDue + 1);
        lastDue = due;
        at(due, [this, frame, reply, length] { replied(frame, reply, length); });
    }

    // A reply the frame cannot draw: an acknowledgement to a read, data to a
    // change, data of a length the read never has.
    void wrongReply(const Shape& shape, Reply& reply, int& length)
    {
        QVector<QPair<Reply, int>> wrong;
        if (shape.kind == Shape::Kind::Change)
            wrong.append({Reply::Data, 4});
        if (shape.kind == Shape::Kind::Read) {
            wrong.append({Reply::Acknowledged, 0});
            for (const int l : {3, 24})
                if (!shape.mayAnswerWith(l))
                    wrong.append({Reply::Data, l});
        }
        const auto pick = wrong.at(random.bounded(wrong.size()));
        reply = pick.first;
        length = pick.second;
    }

    int lengthFor(const Shape& shape)
    {
        if (shape.kind == Shape::Kind::Any)
            return random.bounded(40);
        return shape.minLength + int(random.bounded(shape.maxLength - shape.minLength + 1));
    }

    void arm()
    {
        const quint64 id = ++timer;
        at(now + 1500, [this, id] {
            if (id == timer)
                timedOut();
        });
    }

    void sendNext()
    {
        if (flight != Flight::None)
            return;
        if (sync.resyncing()) {
            const int length = sync.writeSyncRead(now);
            if (length == 0) {
                flight = Flight::Waiting;
            } else {
                flight = Flight::SyncRead;
                lastSyncFrame = frameCount;
                write(-1, Shape::read(length, length), length);
            }
            arm();
            return;
        }
        if (queue.empty())
            return;
        const int c = queue.front();
        flight = Flight::Command;
        inFlight = c;
        sync.commandWritten(commands.at(c).shape, true, now);
        write(c, commands.at(c).shape, lengthFor(commands.at(c).shape));
        arm();
    }

    void end(int c)
    {
        commands[c].ended = true;
        queue.pop_front();
    }

    void failHead()
    {
        if (!queue.empty()) {
            ++result.failed;
            end(queue.front());
        }
        sendNext();
    }

    void timedOut()
    {
        const Flight ended = flight;
        flight = Flight::None;
        if (ended == Flight::Command)
            sync.commandTimedOut();
        failHead();
    }

    void replied(int frame, Reply reply, int length)
    {
        switch (sync.take(reply, length, now)) {
        case Verdict::Dropped:
            if (flight == Flight::Waiting && sync.syncReadPossible(now)) {
                ++timer;
                flight = Flight::None;
                sendNext();
            }
            return;
        case Verdict::Synced:
            if (frame != lastSyncFrame)
                ++result.falseSync;
            ++timer;
            flight = Flight::None;
            sendNext();
            return;
        case Verdict::Failed:
            ++timer;
            flight = Flight::None;
            failHead();
            return;
        case Verdict::Own:
            break;
        }
        ++timer;
        flight = Flight::None;
        const int c = inFlight;
        const Shape& shape = commands.at(c).shape;
        const int answered = frameCommand.value(frame);
        if (reply == Reply::Data && shape.kind == Shape::Kind::Read && answered != c)
            ++result.wrong;
        if (reply == Reply::Acknowledged && answered != c)
            ++result.falseOk;
        end(c);
        sendNext();
    }

    QRandomGenerator random;
    double pDrop;
    double pLate;
    double pRefuse;
    double pWrong;
    int lateMax;
    std::priority_queue<Event> events;
    quint64 eventOrder = 0;
    qint64 now = 0;
    qint64 lastDue = 0;
    quint64 timer = 0;
    LineSync sync;
    QVector<Command> commands;
    std::deque<int> queue;
    Flight flight = Flight::None;
    int inFlight = -1;
    int frameCount = 0;
    int lastSyncFrame = -1;
    QHash<int, int> frameCommand; // frame -> command, -1 for a sync read
    Result result;
};

} // namespace

void TestLineSync::randomSchedulesAgainstAnInOrderReceiver_data()
{
    QTest::addColumn<double>("drop");
    QTest::addColumn<double>("late");
    QTest::addColumn<double>("refuse");
    QTest::addColumn<double>("wrong"); // replies of a kind or length the frame cannot draw
    QTest::newRow("3 % dropped, 6 % held up to 12 s, 3 % refused") << 0.03 << 0.06 << 0.03 << 0.0;
    QTest::newRow("the same, and 5 % of the wrong kind or length")
        << 0.03 << 0.06 << 0.03 << 0.05;
    QTest::newRow("the same, and 10 % of the wrong kind or length")
        << 0.03 << 0.06 << 0.03 << 0.10;
    QTest::newRow("2 % held, nothing dropped or refused") << 0.0 << 0.02 << 0.0 << 0.0;
    QTest::newRow("a third refused") << 0.0 << 0.05 << 0.33 << 0.0;
    QTest::newRow("half dropped") << 0.5 << 0.0 << 0.0 << 0.0;
}

void TestLineSync::randomSchedulesAgainstAnInOrderReceiver()
{
    QFETCH(double, drop);
    QFETCH(double, late);
    QFETCH(double, refuse);
    QFETCH(double, wrong);
    Simulation::Result total;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        Simulation simulation(seed, drop, late, refuse, wrong, 12000);
        const Simulation::Result r = simulation.run(3000);
        QVERIFY2(r.wrong == 0 && r.falseOk == 0 && r.falseSync == 0 && r.ended == r.commands,
                 qPrintable(QStringLiteral("seed %1: %2 wrong, %3 false successes, %4 false syncs, "
                                           "%5 of %6 ended")
                                .arg(seed)
                                .arg(r.wrong)
                                .arg(r.falseOk)
                                .arg(r.falseSync)
                                .arg(r.ended)
                                .arg(r.commands)));
        total.commands += r.commands;
        total.failed += r.failed;
    }
    QVERIFY(total.failed < total.commands);
    // A receiver that answers at once costs one frame per command.
    Simulation prompt(99, 0, 0, 0, 0, 12000);
    const Simulation::Result r = prompt.run(3000);
    QCOMPARE(r.frames, r.commands);
    QCOMPARE(r.failed, 0);
}

QTEST_GUILESS_MAIN(TestLineSync)
#include "tst_linesync.moc"
