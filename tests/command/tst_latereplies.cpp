#include "command/binaryconfigurator.h"
#include "command/firmwareinstaller.h"
#include "command/firmwarereader.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"
#include "core/socketreader.h"
#include "support/engineloopback.h"
#include "support/fakereceiver.h"
#include "support/firmwareflash.h"
#include "support/firmwareimage.h"
#include "support/receiverloopback.h"
#include "support/receiverthread.h"
#include "support/waituntil.h"

#include <QHash>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <QElapsedTimer>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace {

using C = BinaryConfigurator;
using Behaviour = FakeReceiver::Behaviour;
using Frame = FakeReceiver::Frame;
using Answer = FakeReceiver::Answer;

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A value that no other register holds: a reply credited to the wrong read
// shows at once. Register replies carry no address, so only the order of the
// replies tells which read they answer.
quint32 registerValue(int address)
{
    return 0xA5000000u | quint32(address) << 12 | quint32(address);
}

int addressOf(const Frame& frame)
{
    return frame.payload.isEmpty() ? -1 : quint8(frame.payload.at(0));
}

Answer data(const QByteArray& payload)
{
    Answer answer;
    answer.status = BMT_DATA;
    answer.payload = payload;
    return answer;
}

// Chip 0's registers as the receiver answers them, each with its own value.
void answerRegisters(FakeReceiver& receiver)
{
    receiver.setHandler(MSG_RF_REGISTERS, 0, [](const Frame& frame) {
        return data(le32(registerValue(addressOf(frame))));
    });
}

// What each register read of chip 0 ended in, by address.
class RegisterLog : public QObject
{
public:
    explicit RegisterLog(C* engine)
    {
        connect(engine, &C::kx2031RegRead, this, [this](int chip, uchar address, uint value) {
            if (chip == 0)
                values[address].append(value);
            ++outcomes;
        });
        connect(engine, &C::kx2031RegFailed, this, [this](int chip, uchar address) {
            if (chip == 0)
                ++failures[address];
            ++outcomes;
        });
    }

    int outcomesOf(int address) const
    {
        return values.value(address).size() + failures.value(address);
    }
    // Every value taken for an address that does not hold it, as text.
    QString foreign() const
    {
        QStringList wrong;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            for (const quint32 value : it.value())
                if (value != registerValue(it.key()))
                    wrong << QStringLiteral("%1=0x%2").arg(it.key()).arg(value, 0, 16);
        return wrong.join(QLatin1Char(' '));
    }

    QHash<int, QVector<quint32>> values;
    QHash<int, int> failures;
    int outcomes = 0;
};

QString addressesText(const QList<int>& addresses)
{
    QStringList texts;
    for (const int address : addresses)
        texts << QString::number(address);
    return texts.join(QLatin1Char(','));
}

// The real engine on a TCP link to a receiver that runs in a thread of its
// own; the engine goes first, the receiver last.
struct ThreadedLoopback
{
    ReceiverThread receiver;
    SocketReader link;
    ParserProxy parser;
    QScopedPointer<C> engine;

    bool connectLink()
    {
        const quint16 port = receiver.listen();
        if (!port)
            return false;
        parser.setInterfaceMode(INTERFACE_BINARY);
        QObject::connect(&link, &iReader::dataRead, &parser, &ParserProxy::parse);
        engine.reset(new C(&link, &parser));
        QSignalSpy connected(&link, &iReader::connected);
        link.setHost(QStringLiteral("127.0.0.1"));
        link.setPort(port);
        link.start();
        return connected.count() || connected.wait(3000);
    }
};

} // namespace

// Replies that come after their command's time-out, on the real engine and a
// real link: later reads that the receiver answers at once take their own
// values, and a reply that came is never a time-out.
class TestLateReplies : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void burstOfLateRepliesLeavesLaterReadsTheirOwnValues_data();
    void burstOfLateRepliesLeavesLaterReadsTheirOwnValues();
    void valueThatChangesByItselfIsDeliveredAfterATimeOut_data();
    void valueThatChangesByItselfIsDeliveredAfterATimeOut();
    void replyThatCameWhileTheProgramWasBusyIsTaken_data();
    void replyThatCameWhileTheProgramWasBusyIsTaken();
    void syncReadReplyThatCameWhileTheProgramWasBusyIsTaken();
    void frameWrittenToAClosedLinkIsOwedNothing();
    void commandsWrittenWhileConnectingReachNobody_data();
    void commandsWrittenWhileConnectingReachNobody();
    void noReadShowsAnotherReadsValue_data();
    void noReadShowsAnotherReadsValue();
    void twoHeldRepliesLeaveEveryReadItsOwnValue();
    void twoHeldRepliesLeaveNoSetCompletedWithoutItsAcknowledgement();
    void oneDroppedFrameCostsOneSyncExchange();
    void silentReceiverFailsEachQueuedSetInOneTimeOut();
    void randomScheduleGivesNoWrongOutcome_data();
    void randomScheduleGivesNoWrongOutcome();
    void lateSyncReadOrPageGivesNoWrongOutcome_data();
    void lateSyncReadOrPageGivesNoWrongOutcome();

private:
    bool openLoopback();

    QScopedPointer<EngineLoopback> rig;
};

void TestLateReplies::cleanup()
{
    rig.reset();
}

bool TestLateReplies::openLoopback()
{
    rig.reset(new EngineLoopback);
    return rig->connectLink();
}

void TestLateReplies::burstOfLateRepliesLeavesLaterReadsTheirOwnValues_data()
{
    QTest::addColumn<int>("lateMs");
    // The first read's reply comes 8.5, 10.5 or 12.5 s late, and every reply
    // behind it with it.
    QTest::newRow("8.5 s") << 8500;
    QTest::newRow("10.5 s") << 10500;
    QTest::newRow("12.5 s") << 12500;
}

void TestLateReplies::burstOfLateRepliesLeavesLaterReadsTheirOwnValues()
{
    QFETCH(int, lateMs);
    QVERIFY(openLoopback());
    FakeReceiver& receiver = *rig->receiver;
    answerRegisters(receiver);
    receiver.setBehaviour(MSG_RF_REGISTERS, 0, Behaviour::Late, lateMs, 1);
    RegisterLog log(rig->engine);

    // The reads whose frames reached the receiver after the burst came back.
    bool burstCame = false;
    QList<int> sentAfter;
    QHash<int, int> framesOf;
    QObject context;
    connect(rig->parser, &ParserProxy::bmtStatusReceived, &context, [&] { burstCame = true; });
    connect(&receiver, &FakeReceiver::frameReceived, &context, [&](const Frame& frame) {
        if (frame.type != MSG_RF_REGISTERS)
            return;
        ++framesOf[addressOf(frame)];
        if (burstCame)
            sentAfter << addressOf(frame);
    });

    // Eleven reads queued at once, as a settings page queues them.
    const QList<int> addresses{12, 13, 14, 29, 36, 37, 38, 39, 55, 56, 57};
    for (const int address : addresses)
        rig->engine->requestKx2031N0Reg(uchar(address));
    QVERIFY(waitUntil([&] { return log.outcomes >= addresses.size(); }, lateMs + 20000));

    // No read took another's value; each ended once, sent once at most.
    QCOMPARE(log.foreign(), QString());
    QList<int> failedAfter;
    for (const int address : addresses) {
        QCOMPARE(log.outcomesOf(address), 1);
        QVERIFY(framesOf.value(address) <= 1);
        if (sentAfter.contains(address) && log.failures.value(address))
            failedAfter << address;
    }
    // Once the line is in step again, every read goes and takes its value;
    // meanwhile each time-out failed one read, unsent.
    QVERIFY2(failedAfter.isEmpty(), qPrintable("answered at once, yet failed: "
                                               + addressesText(failedAfter)));
    QVERIFY(!sentAfter.isEmpty());
    int failures = 0;
    for (const int count : std::as_const(log.failures))
        failures += count;
    QVERIFY2(failures <= 1 + lateMs / 1500, qPrintable(QString::number(failures)));
    QCOMPARE(failures + sentAfter.size(), addresses.size());
    QVERIFY(waitUntil([&] {
        return !rig->engine->isResyncing() && rig->engine->repliesOutstanding() == 0;
    }));
}

void TestLateReplies::valueThatChangesByItselfIsDeliveredAfterATimeOut_data()
{
    // The read before the polls: its reply never comes (0), or comes after
    // its time-out, and every reply behind it with it.
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("polled"); // a register address, or -1: the calibration table

    QTest::newRow("register 55 after a read never answered") << 0 << false << 55;
    QTest::newRow("register 56 after a read never answered") << 0 << false << 56;
    QTest::newRow("register 55 after a reply 2.5 s late") << 2500 << false << 55;
    QTest::newRow("register 56 after a refusal 2.5 s late") << 2500 << true << 56;
    QTest::newRow("calibration table after a read never answered") << 0 << false << -1;
    QTest::newRow("calibration table after a reply 2.5 s late") << 2500 << false << -1;
}

void TestLateReplies::valueThatChangesByItselfIsDeliveredAfterATimeOut()
{
    QFETCH(int, lateMs);
    QFETCH(bool, refused);
    QFETCH(int, polled);
    QVERIFY(openLoopback());
    FakeReceiver& receiver = *rig->receiver;
    receiver.setAnswersInOrder(true);

    // Every reply to the polled read is new: it counts the reads so far.
    QVector<QByteArray> sent;
    const auto next = [&sent, polled] {
        if (polled >= 0)
            sent << le32(registerValue(polled) + quint32(sent.size()) * 0x100u);
        else
            sent << QByteArray(C::CalibrationData::kSize, char(0x40 + sent.size()))
                        .replace(0, 4, le32(0x7AB1E000u + quint32(sent.size())));
        return data(sent.last());
    };
    QSignalSpy errors(rig->engine, &C::requestError);
    if (polled >= 0) {
        receiver.setHandler(MSG_RF_REGISTERS, 0, [&](const Frame& frame) {
            const int address = addressOf(frame);
            if (address == polled)
                return next();
            return refused ? Answer::refusal() : data(le32(registerValue(address)));
        });
        receiver.setBehaviour(MSG_RF_REGISTERS, 0, lateMs ? Behaviour::Late : Behaviour::Silent,
                              lateMs, 1);
        rig->engine->requestKx2031N0Reg(12);
    } else {
        receiver.setHandler(MSG_CALIBRATION, 4, [&](const Frame&) { return next(); });
        if (!refused)
            receiver.setValue(MSG_CALIBRATION, 0, QByteArray(24, '\x11'));
        receiver.setBehaviour(MSG_CALIBRATION, 0, lateMs ? Behaviour::Late : Behaviour::Silent,
                              lateMs, 1);
        rig->engine->requestLla();
    }
    QVERIFY(errors.wait(5000));
    errors.clear();

    // Polled as a window polls: the next read once the last one has its value.
    QVector<QByteArray> delivered;
    QList<int> addresses;
    QObject context;
    connect(rig->engine, &C::kx2031RegRead, &context, [&](int, uchar address, uint value) {
        addresses << address;
        delivered << le32(value);
    });
    connect(rig->engine, &C::newClbDataChange, &context, [&](C::CalibrationData table) {
        delivered << QByteArray(reinterpret_cast<const char*>(&table), sizeof(table));
    });
    for (int poll = 1; poll <= 5; ++poll) {
        if (polled >= 0)
            rig->engine->requestKx2031N0Reg(uchar(polled));
        else
            rig->engine->requestNewClbData();
        QVERIFY2(waitUntil([&] { return delivered.size() + errors.count() >= poll; }, 15000),
                 qPrintable(QStringLiteral("poll %1").arg(poll)));
        QCOMPARE(errors.count(), 0);
        QVERIFY2(sent.contains(delivered.last()),
                 qPrintable("never sent for this read: " + delivered.last().left(8).toHex()));
    }
    for (const int address : addresses)
        QCOMPARE(address, polled);
    // Each poll shows a value newer than the poll before.
    for (int i = 1; i < delivered.size(); ++i)
        QVERIFY(sent.indexOf(delivered.at(i)) > sent.indexOf(delivered.at(i - 1)));
}

void TestLateReplies::replyThatCameWhileTheProgramWasBusyIsTaken_data()
{
    QTest::addColumn<bool>("frameLeftFirst");
    // The program's thread is busy for 2 s right after it wrote the read:
    // the frame leaves when the thread is free again, or has left already and
    // the reply waits in the link.
    QTest::newRow("busy before the frame leaves") << false;
    QTest::newRow("busy once the receiver has the frame") << true;
}

void TestLateReplies::replyThatCameWhileTheProgramWasBusyIsTaken()
{
    QFETCH(bool, frameLeftFirst);
    constexpr int kBusyMs = 2000;
    QObject programThread; // what the receiver posts the busy work to
    QSemaphore busy;
    ThreadedLoopback rig;
    rig.receiver.run([&](FakeReceiver& r) {
        r.setValue(MSG_CONFIGURATION, 42, QByteArray(1, char(30)));
        r.setHandler(MSG_CONFIGURATION, 41, [&](const Frame&) {
            if (frameLeftFirst) {
                // Answered at once, but only after the program's thread went busy.
                QMetaObject::invokeMethod(&programThread, [&busy] {
                    busy.release();
                    QThread::msleep(kBusyMs);
                }, Qt::QueuedConnection);
                busy.acquire();
            }
            return data(QByteArray(1, char(100)));
        });
    });
    QVERIFY(rig.connectLink());

    QSignalSpy errors(rig.engine.data(), &C::requestError);
    QSignalSpy arfs(rig.engine.data(), &C::arfChanged);
    QSignalSpy ages(rig.engine.data(), &C::ageChanged);
    rig.engine->requestArf();
    rig.engine->requestAge();
    if (!frameLeftFirst)
        QThread::msleep(kBusyMs);
    QVERIFY(waitUntil([&] { return arfs.count() + ages.count() + errors.count() >= 2; }, 8000));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(arfs.count(), 1);
    QCOMPARE(arfs.at(0).at(0).toInt(), 100);
    QCOMPARE(ages.count(), 1);
    QCOMPARE(ages.at(0).at(0).toInt(), 30);
}

// The read of 41 is never answered; the sync read after it is answered at
// once, but the program's thread is busy past the sync read's time-out: its
// reply is read before the sync read is given up, so the read of 42 goes.
void TestLateReplies::syncReadReplyThatCameWhileTheProgramWasBusyIsTaken()
{
    constexpr int kBusyMs = 2000;
    QObject programThread; // what the receiver posts the busy work to
    QSemaphore busy;
    ThreadedLoopback rig;
    rig.receiver.run([&](FakeReceiver& r) {
        r.setValue(MSG_CONFIGURATION, 42, QByteArray(1, char(30)));
        r.setHandler(MSG_CONFIGURATION, 41, [](const Frame&) { return Answer::silence(); });
        r.setHandler(MSG_CONFIGURATION, 64, [&](const Frame&) {
            QMetaObject::invokeMethod(&programThread, [&busy] {
                busy.release();
                QThread::msleep(kBusyMs);
            }, Qt::QueuedConnection);
            busy.acquire();
            return data(QByteArray(5, '\0'));
        });
    });
    QVERIFY(rig.connectLink());

    QSignalSpy errors(rig.engine.data(), &C::requestError);
    QSignalSpy ages(rig.engine.data(), &C::ageChanged);
    rig.engine->requestArf();
    rig.engine->requestAge();
    QVERIFY(waitUntil([&] { return ages.count() + errors.count() >= 2; }, 10000));
    QStringList outcomes;
    for (const auto& error : errors)
        outcomes << QStringLiteral("error %1").arg(error.first().value<RequestKey>().second);
    for (const auto& age : ages)
        outcomes << QStringLiteral("age %1").arg(age.first().toInt());
    QCOMPARE(outcomes.join(QStringLiteral(", ")), QStringLiteral("error 41, age 30"));
}

void TestLateReplies::frameWrittenToAClosedLinkIsOwedNothing()
{
    QVERIFY(openLoopback());
    QSignalSpy linkErrors(rig->link, &iReader::error);
    rig->receiver->disconnectClient();
    QVERIFY(linkErrors.wait(3000));
    QSignalSpy errors(rig->engine, &C::requestError);
    rig->engine->requestArf();
    rig->engine->setArf(20);
    rig->engine->requestAge();
    QVERIFY(waitUntil([&] { return errors.count() == 3; }, 15000));
    // No reply can come for them, so no sync read is waited for.
    QVERIFY(!rig->engine->isResyncing());
    QCOMPARE(rig->engine->repliesOutstanding(), 0);
}

namespace {

// The PPP controls' sets by sub-id: the floats, then the bytes.
const QVector<QPair<int, std::function<void(C&)>>>& pppSets()
{
    static const QVector<QPair<int, std::function<void(C&)>>> sets{
        {133, [](C& c) { c.setPosAcrEst(1.0f); }},
        {134, [](C& c) { c.setMaxObjVel(2.0f); }},
        {135, [](C& c) { c.setTau(3.0f); }},
        {136, [](C& c) { c.setTauNoise(4.0f); }},
        {137, [](C& c) { c.setTropoAmb(5.0f); }},
        {138, [](C& c) { c.setTropoAmbNoise(6.0f); }},
        {139, [](C& c) { c.setIonoAmb(7.0f); }},
        {140, [](C& c) { c.setIonoAmbNoise(8.0f); }},
        {141, [](C& c) { c.setRngAcrEst(9.0f); }},
        {142, [](C& c) { c.setPhAcrEst(10.0f); }},
        {128, [](C& c) { c.setEnableMode(C::PPP_CONTROLS_ENABLE(1)); }},
        {129, [](C& c) { c.setFrqCombMode(C::PPP_CONTROLS_FRQ_COMB(1)); }},
        {130, [](C& c) { c.setPppDinamicMode(C::PPP_CONTROLS_DINAMIC(2)); }},
        {131, [](C& c) { c.setElevationMask(10); }},
        {132, [](C& c) { c.setCnoMask(30); }}};
    return sets;
}

} // namespace

void TestLateReplies::commandsWrittenWhileConnectingReachNobody_data()
{
    QTest::addColumn<bool>("sets");
    QTest::newRow("reads") << false;
    QTest::newRow("sets") << true;
}

// Commands queued while the link, started as the connection screen starts it,
// still connects: what is written before the connection comes reaches nobody
// and fails; every other command ends as the receiver answered it, never on
// another's reply.
void TestLateReplies::commandsWrittenWhileConnectingReachNobody()
{
    QFETCH(bool, sets);
    ReceiverLoopback rig(INTERFACE_BINARY);
    FakeReceiver& receiver = rig.receiver;
    C* engine = rig.controller.getBinaryConfigurator();
    ReaderProxy* link = rig.controller.getReaderProxy();
    answerRegisters(receiver);
    RegisterLog reads(engine);
    QSignalSpy completions(engine, &C::requestCompleted);
    QSignalSpy errors(engine, &C::requestError);
    QSignalSpy connected(link, &iReader::connected);

    // Each command by its key: a register's address, or a set's sub-id. The
    // float sets are queued while connecting, the byte sets once connected;
    // every other set is refused, so a set completed on another's
    // acknowledgement shows.
    QList<int> before;
    QList<int> after;
    QSet<int> refused;
    if (sets) {
        for (int i = 0; i < pppSets().size(); ++i) {
            const int subId = pppSets().at(i).first;
            (i < 10 ? before : after) << subId;
            if (subId % 2 == 0) {
                refused << subId;
                receiver.setBehaviour(MSG_PPP, quint8(subId), Behaviour::Refuse);
            }
        }
    } else {
        for (int address = 12; address < 24; ++address)
            before << address;
        for (int address = 40; address < 46; ++address)
            after << address;
    }
    const auto queue = [&](const QList<int>& keys) {
        for (const int key : keys) {
            if (!sets) {
                engine->requestKx2031N0Reg(uchar(key));
                continue;
            }
            for (const auto& set : pppSets())
                if (set.first == key)
                    set.second(*engine);
        }
    };
    const auto outcomes = [&] {
        return sets ? completions.count() + errors.count() : reads.outcomes;
    };

    QVERIFY(rig.startLinkHeld());
    queue(before);
    // The first command was written while the link connects, and fails.
    QVERIFY(waitUntil([&] { return outcomes() >= 1; }, 10000));
    QCOMPARE(connected.count(), 0);
    QVERIFY(!receiver.hasClient());
    // Checked last: what writes taken while connecting do to the outcomes shows first.
    const bool openWhileConnecting = link->isOpen();
    receiver.releaseConnection();
    QVERIFY(waitUntil([&] { return !connected.isEmpty(); }, 30000));
    QVERIFY(link->isOpen());
    queue(after);
    const int total = before.size() + after.size();
    QVERIFY(waitUntil([&] { return outcomes() >= total; }, 60000));
    QTest::qWait(200);
    QCOMPARE(outcomes(), total);

    QHash<int, int> framesOf;
    for (const Frame& frame : receiver.receivedFrames()) {
        if (!sets && frame.type == MSG_RF_REGISTERS && frame.subId == 0)
            ++framesOf[addressOf(frame)];
        else if (sets && frame.type == MSG_PPP && (frame.subId & 0x80))
            ++framesOf[frame.subId];
    }
    const auto outcomeOf = [&](int key) {
        QStringList texts;
        if (sets) {
            const RequestKey request(MSG_PPP, uchar(key));
            for (const auto& completion : completions)
                if (completion.at(0).value<RequestKey>() == request)
                    texts << QStringLiteral("completed");
            for (const auto& error : errors)
                if (error.at(0).value<RequestKey>() == request)
                    texts << QStringLiteral("failed");
        } else {
            for (const quint32 value : reads.values.value(key))
                texts << (value == registerValue(key) ? QStringLiteral("own value")
                                                      : QStringLiteral("0x%1").arg(value, 0, 16));
            for (int i = 0; i < reads.failures.value(key); ++i)
                texts << QStringLiteral("failed");
        }
        return texts.join(QLatin1Char('+'));
    };
    // As the receiver answered, and failed when it got nothing.
    QStringList actual;
    QStringList expected;
    QStringList foreign; // a value or completion that was another command's
    for (const int key : before + after) {
        QVERIFY(framesOf.value(key) <= 1);
        const QString outcome = outcomeOf(key);
        const QString own = framesOf.value(key) == 0 ? QStringLiteral("failed")
                            : !sets                  ? QStringLiteral("own value")
                            : refused.contains(key)  ? QStringLiteral("failed")
                                                     : QStringLiteral("completed");
        actual << QStringLiteral("%1: %2").arg(key).arg(outcome);
        expected << QStringLiteral("%1: %2").arg(key).arg(own);
        if (outcome != own && outcome != QStringLiteral("failed"))
            foreign << actual.last();
    }
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QStringLiteral(", "))));
    QCOMPARE(actual, expected);
    // The one written while connecting never came; all queued once connected did.
    QCOMPARE(framesOf.value(before.first()), 0);
    for (const int key : after)
        QCOMPARE(framesOf.value(key), 1);
    QVERIFY(!openWhileConnecting);
}

void TestLateReplies::noReadShowsAnotherReadsValue_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 3") << 3u;
    QTest::newRow("seed 36") << 36u;
}

void TestLateReplies::noReadShowsAnotherReadsValue()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QVERIFY(openLoopback());
    FakeReceiver& receiver = *rig->receiver;
    receiver.setAnswersInOrder(true);
    answerRegisters(receiver);

    // Now and then a frame is refused, answered late (up to 6 s) or never
    // answered; as the receiver answers in order, every frame that comes in
    // while a late reply is held back is answered after it. A read all of
    // whose frames came in with nothing held back, and were answered at
    // once, was answered promptly: it must take its value.
    QElapsedTimer clock;
    clock.start();
    qint64 heldUntil = -1;
    int disturbed = 0;
    QHash<int, bool> prompt; // by address
    QObject context;
    connect(&receiver, &FakeReceiver::frameReceived, &context, [&](const Frame& frame) {
        const int address = addressOf(frame);
        bool answeredAtOnce = clock.elapsed() > heldUntil + 50;
        if (disturbed < 6 && random.bounded(5) == 0) {
            ++disturbed;
            answeredAtOnce = false;
            switch (random.bounded(3)) {
            case 0:
                receiver.setBehaviour(MSG_RF_REGISTERS, 0, Behaviour::Refuse, 0, 1);
                break;
            case 1: {
                const int lateMs = 1600 + random.bounded(4400);
                receiver.setBehaviour(MSG_RF_REGISTERS, 0, Behaviour::Late, lateMs, 1);
                heldUntil = qMax(heldUntil, clock.elapsed() + lateMs);
                break;
            }
            default:
                receiver.setBehaviour(MSG_RF_REGISTERS, 0, Behaviour::Silent, 0, 1);
                break;
            }
        }
        prompt[address] = prompt.value(address, true) && answeredAtOnce;
    });
    RegisterLog log(rig->engine);

    // Pages of eight reads, each page queued once the one before has its
    // outcomes; every register is read once.
    QList<int> addresses;
    for (int address = 0; address < 64; ++address)
        addresses << address;
    std::shuffle(addresses.begin(), addresses.end(), random);
    addresses = addresses.mid(0, 48);
    for (int page = 0; page < 6; ++page) {
        for (const int address : addresses.mid(page * 8, 8))
            rig->engine->requestKx2031N0Reg(uchar(address));
        QVERIFY2(waitUntil([&] { return log.outcomes >= (page + 1) * 8; }, 40000),
                 qPrintable(QStringLiteral("page %1").arg(page)));
    }
    QCOMPARE(log.foreign(), QString());
    QList<int> promptButFailed;
    for (const int address : addresses) {
        QCOMPARE(log.outcomesOf(address), 1);
        if (prompt.value(address) && log.failures.value(address))
            promptButFailed << address;
    }
    QCOMPARE(log.outcomes, addresses.size());
    QVERIFY2(promptButFailed.isEmpty(), qPrintable("answered at once, yet failed: "
                                                   + addressesText(promptButFailed)));
    QVERIFY(disturbed >= 3);
}

namespace {

// The PPP controls' floats: one read each, each value its own.
struct FloatRead
{
    int subId;
    void (C::*request)();
    void (C::*changed)(float);
};

const QVector<FloatRead>& floatReads()
{
    static const QVector<FloatRead> reads{
        {5, &C::requestPosAcrEst, &C::posAcrEstChanged},
        {6, &C::requestMaxObjVel, &C::maxObjVelChanged},
        {7, &C::requestTau, &C::tauChanged},
        {8, &C::requestTauNoise, &C::tauNoiseChanged},
        {9, &C::requestTropoAmb, &C::tropoAmbChanged},
        {10, &C::requestTropoAmbNoise, &C::tropoAmbNoiseChanged},
        {11, &C::requestIonoAmb, &C::ionoAmbChanged},
        {12, &C::requestIonoAmbNoise, &C::ionoAmbNoiseChanged},
        {13, &C::requestRngAcrEst, &C::rngAcrEstChanged},
        {14, &C::requestPhAcrEst, &C::phAcrEstChanged}};
    return reads;
}

float floatValue(int subId)
{
    return float(subId) * 10.0f + 0.5f;
}

QByteArray floatBytes(float value)
{
    QByteArray bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

// What each PPP float read ended in, by sub-id.
class FloatLog : public QObject
{
public:
    explicit FloatLog(C* engine)
    {
        for (const FloatRead& read : floatReads()) {
            const int subId = read.subId;
            connect(engine, read.changed, this, [this, subId](float value) {
                values[subId].append(value);
                ++outcomes;
            });
        }
        connect(engine, &C::requestError, this, [this](RequestKey key) {
            if (key.first == MSG_PPP && key.second < 128) {
                ++failures[key.second];
                ++outcomes;
            }
        });
    }

    QString foreign() const
    {
        QStringList wrong;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            for (const float value : it.value())
                if (value != floatValue(it.key()))
                    wrong << QStringLiteral("%1=%2").arg(it.key()).arg(double(value));
        return wrong.join(QLatin1Char(' '));
    }

    QHash<int, QVector<float>> values;
    QHash<int, int> failures;
    int outcomes = 0;
};

// Holds back the replies to the frames of one command type that arrive
// second and fifth (3 s and 10 s), the receiver answering in order.
void holdSecondAndFifth(FakeReceiver& receiver, QObject* context, quint8 type, bool sets,
                        const std::function<void(int, const FakeReceiver::Frame&)>& more = {})
{
    auto count = std::make_shared<int>(0);
    QObject::connect(&receiver, &FakeReceiver::frameReceived, context,
                     [&receiver, type, sets, count, more](const Frame& frame) {
                         if (frame.type != type || bool(frame.subId & 0x80) != sets)
                             return;
                         ++*count;
                         if (*count == 2)
                             receiver.setBehaviour(MSG_PPP, frame.subId, Behaviour::Late, 3000, 1);
                         else if (*count == 5)
                             receiver.setBehaviour(MSG_PPP, frame.subId, Behaviour::Late, 10000, 1);
                         if (more)
                             more(*count, frame);
                     });
}

} // namespace

// Two replies held back, 3 s and 10 s: no read shows another's value, and
// once the receiver has answered everything, every read shows its own.
void TestLateReplies::twoHeldRepliesLeaveEveryReadItsOwnValue()
{
    QVERIFY(openLoopback());
    FakeReceiver& receiver = *rig->receiver;
    for (const FloatRead& read : floatReads())
        receiver.setValue(MSG_PPP, quint8(read.subId), floatBytes(floatValue(read.subId)));
    QObject context;
    holdSecondAndFifth(receiver, &context, MSG_PPP, false);
    int replies = 0;
    connect(rig->parser, &ParserProxy::bmtStatusReceived, &context, [&] { ++replies; });
    FloatLog log(rig->engine);

    for (const FloatRead& read : floatReads())
        (rig->engine->*read.request)();
    QVERIFY(waitUntil([&] { return log.outcomes >= floatReads().size(); }, 30000));
    QCOMPARE(log.foreign(), QString());
    for (const FloatRead& read : floatReads())
        QCOMPARE(log.values.value(read.subId).size() + log.failures.value(read.subId), 1);
    QVERIFY(!log.failures.isEmpty());

    // Every frame answered: the page is read again, and shows every value.
    QVERIFY(waitUntil([&] { return replies == receiver.receivedFrames().size(); }, 15000));
    log.values.clear();
    log.failures.clear();
    log.outcomes = 0;
    for (const FloatRead& read : floatReads())
        (rig->engine->*read.request)();
    QVERIFY(waitUntil([&] { return log.outcomes >= floatReads().size(); }, 10000));
    QCOMPARE(log.foreign(), QString());
    QVERIFY(log.failures.isEmpty());
    QCOMPARE(log.values.size(), floatReads().size());
}

// The same two held replies with sets, one of them refused: no set completes
// without its own acknowledgement.
void TestLateReplies::twoHeldRepliesLeaveNoSetCompletedWithoutItsAcknowledgement()
{
    QVERIFY(openLoopback());
    FakeReceiver& receiver = *rig->receiver;
    QObject context;
    QSet<int> acknowledged; // set sub-ids the receiver acknowledged, at once or late
    QSet<int> refused;
    holdSecondAndFifth(receiver, &context, MSG_PPP, true, [&](int count, const Frame& frame) {
        if (count == 3 || count == 7) {
            receiver.setBehaviour(MSG_PPP, frame.subId, Behaviour::Refuse, 0, 1);
            refused << frame.subId;
        } else {
            acknowledged << frame.subId;
        }
    });
    QSignalSpy completions(rig->engine, &C::requestCompleted);
    QSignalSpy errors(rig->engine, &C::requestError);

    const auto setAll = [this] {
        C& c = *rig->engine;
        c.setPosAcrEst(1.0f);
        c.setMaxObjVel(2.0f);
        c.setTau(3.0f);
        c.setTauNoise(4.0f);
        c.setTropoAmb(5.0f);
        c.setTropoAmbNoise(6.0f);
        c.setIonoAmb(7.0f);
        c.setIonoAmbNoise(8.0f);
        c.setRngAcrEst(9.0f);
        c.setPhAcrEst(10.0f);
    };
    setAll();
    QVERIFY(waitUntil([&] { return completions.count() + errors.count() >= 10; }, 30000));
    QCOMPARE(completions.count() + errors.count(), 10);
    QSet<int> completed;
    for (const auto& completion : completions)
        completed << completion.at(0).value<RequestKey>().second;
    QCOMPARE(completed.size(), completions.count());
    for (const int subId : std::as_const(completed)) {
        QVERIFY2(acknowledged.contains(subId), qPrintable(QString::number(subId)));
        QVERIFY(!refused.contains(subId));
    }
    QVERIFY(!refused.isEmpty());
    QVERIFY(!completed.isEmpty());
}

// One frame never answered, then reads one after the other: each goes once,
// after one sync exchange.
void TestLateReplies::oneDroppedFrameCostsOneSyncExchange()
{
    QVERIFY(openLoopback());
    FakeReceiver& receiver = *rig->receiver;
    receiver.setValue(MSG_DEBUG, 1, QByteArray(1, '\x07'));
    receiver.setBehaviour(MSG_DEBUG, 0, Behaviour::Silent, 0, 1);
    QSignalSpy errors(rig->engine, &C::requestError);
    int reads = 0;
    QVector<int> values;
    QObject context;
    connect(rig->engine, &C::dbgByte1Changed, &context, [&](int value) {
        values << value;
        if (++reads < 200)
            rig->engine->requestDbgByte1();
    });
    rig->engine->requestDbgByte0();
    rig->engine->requestDbgByte1();
    QVERIFY(waitUntil([&] { return reads >= 200 || errors.count() > 1; }, 60000));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(values, QVector<int>(200, 7));
    QStringList keys;
    for (const auto& frame : receiver.receivedFrames())
        keys << QStringLiteral("%1,%2").arg(frame.type).arg(frame.subId);
    QCOMPARE(keys.size(), 202);
    QCOMPARE(keys.mid(0, 2), (QStringList{"200,0", "3,64"}));
    QCOMPARE(keys.count(QStringLiteral("200,1")), 200);
}

// A receiver that answers nothing: four queued sets fail within four
// time-outs, with one frame each at most, and nothing more goes.
void TestLateReplies::silentReceiverFailsEachQueuedSetInOneTimeOut()
{
    QVERIFY(openLoopback());
    FakeReceiver& receiver = *rig->receiver;
    receiver.setDefaultBehaviour(Behaviour::Silent);
    QSignalSpy errors(rig->engine, &C::requestError);
    QElapsedTimer clock;
    clock.start();
    rig->engine->setDbgByte0(1);
    rig->engine->setDbgByte1(1);
    rig->engine->setDbgByte2(1);
    rig->engine->setDbgByte3(1);
    QVERIFY(waitUntil([&] { return errors.count() >= 4; }, 20000));
    // Four time-outs are 6 s; the engine before took 98 s.
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    QHash<int, int> framesOf;
    for (const auto& frame : receiver.receivedFrames())
        ++framesOf[frame.type << 8 | frame.subId];
    for (const int count : std::as_const(framesOf))
        QCOMPARE(count, 1);
    QVERIFY(receiver.receivedFrames().size() <= 4);
    QCOMPARE(errors.count(), 4);
}

void TestLateReplies::randomScheduleGivesNoWrongOutcome_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<double>("drop");
    QTest::addColumn<double>("late");
    QTest::addColumn<double>("refuse");
    QTest::addColumn<double>("wrong"); // replies of a kind or length the frame cannot draw
    QTest::newRow("seed 11: 3 % dropped, 6 % held up to 12 s, 3 % refused")
        << 11u << 0.03 << 0.06 << 0.03 << 0.0;
    QTest::newRow("seed 13: the same, and 5 % of the wrong kind or length")
        << 13u << 0.03 << 0.06 << 0.03 << 0.05;
    QTest::newRow("prompt receiver") << 12u << 0.0 << 0.0 << 0.0 << 0.0;
}

// Pages of register reads and sets against a receiver that answers in order
// and now and then drops, holds (0.1 to 12 s) or refuses a frame, or answers
// it with a reply of a kind or length it cannot draw, sync reads included.
// Every reply knows its frame: reads carry their address's value (a reply of
// the wrong length too, cut or padded), sets a value of their own.
void TestLateReplies::randomScheduleGivesNoWrongOutcome()
{
    QFETCH(quint32, seed);
    QFETCH(double, drop);
    QFETCH(double, late);
    QFETCH(double, refuse);
    QFETCH(double, wrong);
    QRandomGenerator random(seed);
    QVERIFY(openLoopback());
    FakeReceiver& receiver = *rig->receiver;
    answerRegisters(receiver);

    QSet<quint32> acknowledged; // set values the receiver acknowledged, at once or late
    int syncReads = 0;
    bool resyncSeen = false;
    QObject context;
    connect(&receiver, &FakeReceiver::frameReceived, &context, [&](const Frame& frame) {
        resyncSeen = resyncSeen || rig->engine->isResyncing();
        if (frame.type != MSG_RF_REGISTERS)
            ++syncReads;
        const double roll = random.generateDouble();
        bool acks = true;
        if (roll < drop) {
            receiver.setBehaviour(MsgType(frame.type), frame.subId, Behaviour::Silent, 0, 1);
            acks = false;
        } else if (roll < drop + refuse) {
            receiver.setBehaviour(MsgType(frame.type), frame.subId, Behaviour::Refuse, 0, 1);
            acks = false;
        } else if (roll < drop + refuse + wrong) {
            // An acknowledgement or data of another length to a read, data to a set.
            const MsgType type = MsgType(frame.type);
            if (frame.subId & 0x80)
                receiver.setBehaviour(type, frame.subId, Behaviour::Resized, 4, 1);
            else if (const int pick = random.bounded(3))
                receiver.setBehaviour(type, frame.subId, Behaviour::Resized, pick == 1 ? 3 : 24, 1);
            else
                receiver.setBehaviour(type, frame.subId, Behaviour::Acknowledge, 0, 1);
            acks = false;
        } else if (roll < drop + refuse + wrong + late) {
            receiver.setBehaviour(MsgType(frame.type), frame.subId, Behaviour::Late,
                                  100 + random.bounded(11900), 1);
        }
        if (acks && frame.type == MSG_RF_REGISTERS && frame.subId == 128 && frame.payload.size() == 5)
            acknowledged << qFromLittleEndian<quint32>(frame.payload.constData() + 1);
    });
    RegisterLog log(rig->engine);
    // The sets' outcomes come in the order they were queued.
    QVector<quint32> setValues;
    QVector<QString> setOutcomes;
    connect(rig->engine, &C::requestCompleted, &context, [&](RequestKey key) {
        if (key == RequestKey(MSG_RF_REGISTERS, 128))
            setOutcomes << QStringLiteral("completed");
    });
    connect(rig->engine, &C::requestError, &context, [&](RequestKey key) {
        if (key == RequestKey(MSG_RF_REGISTERS, 128))
            setOutcomes << QStringLiteral("failed");
    });

    // Fifteen pages of ten commands, each page once the one before has
    // ended; every register address is read once.
    QList<int> addresses;
    for (int address = 0; address < 120; ++address)
        addresses << address;
    std::shuffle(addresses.begin(), addresses.end(), random);
    int commands = 0;
    for (int page = 0; page < 15; ++page) {
        for (int i = 0; i < 10; ++i, ++commands) {
            if (random.bounded(4) == 0) {
                const quint32 value = 0x5E700000u + quint32(commands);
                setValues << value;
                rig->engine->setKx2031N0Reg(uchar(200 + random.bounded(50)), value);
            } else {
                rig->engine->requestKx2031N0Reg(uchar(addresses.takeFirst()));
            }
        }
        QVERIFY2(waitUntil([&] { return log.outcomes + setOutcomes.size() >= commands; }, 90000),
                 qPrintable(QStringLiteral("page %1").arg(page)));
    }
    QCOMPARE(log.outcomes + setOutcomes.size(), commands);
    QCOMPARE(log.foreign(), QString());
    for (auto it = log.values.cbegin(); it != log.values.cend(); ++it)
        QCOMPARE(log.outcomesOf(it.key()), 1);
    QStringList falseSuccesses;
    for (int i = 0; i < setValues.size(); ++i)
        if (setOutcomes.value(i) == QLatin1String("completed") && !acknowledged.contains(setValues.at(i)))
            falseSuccesses << QString::number(setValues.at(i), 16);
    QCOMPARE(falseSuccesses.join(QLatin1Char(' ')), QString());
    if (drop + late + refuse + wrong > 0) {
        QVERIFY(resyncSeen);
    } else {
        QVERIFY(!resyncSeen);
        QCOMPARE(syncReads, 0);
        QCOMPARE(receiver.receivedFrames().size(), commands);
        QCOMPARE(setOutcomes.count(QStringLiteral("completed")), setValues.size());
    }
}

void TestLateReplies::lateSyncReadOrPageGivesNoWrongOutcome_data()
{
    // What comes late. "sync read": a register set is never answered; the
    // PPS sync read after it is answered 2.5 s late, after its time-out, when
    // the best-position sync read has gone out; that one is answered with the
    // status and length given. "page": a firmware read-back page is answered
    // 3 s late.
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("length");
    // Then, queued at once behind the unanswered set: a set the receiver
    // acknowledges (a), a set it refuses (x), a register read (r), or a
    // firmware installation whose begin it refuses (begin). After the page:
    // 80 register reads (reads).
    QTest::addColumn<QString>("then");
    const QString sync = QStringLiteral("sync read");
    QTest::newRow("acknowledgement, then sets and reads")
        << sync << int(BMT_COMPLETED) << 0 << QStringLiteral("a x r x r a r");
    QTest::newRow("24 bytes, then reads and sets")
        << sync << int(BMT_DATA) << 24 << QStringLiteral("a r r x a r");
    QTest::newRow("refusal, then sets and reads")
        << sync << int(BMT_ERROR) << 0 << QStringLiteral("a x r r a");
    QTest::newRow("acknowledgement, then a refused firmware begin")
        << sync << int(BMT_COMPLETED) << 0 << QStringLiteral("a begin");
    QTest::newRow("24 bytes, then a refused firmware begin")
        << sync << int(BMT_DATA) << 24 << QStringLiteral("a begin");
    QTest::newRow("refusal, then a refused firmware begin")
        << sync << int(BMT_ERROR) << 0 << QStringLiteral("a begin");
    QTest::newRow("firmware page 3 s late, then 80 reads")
        << QStringLiteral("page") << 0 << 0 << QStringLiteral("reads");
}

// No command ends on another frame's reply: no read shows another frame's
// value, no set and no firmware begin completes on another's acknowledgement;
// and the line comes back once a sync read of its own is answered.
void TestLateReplies::lateSyncReadOrPageGivesNoWrongOutcome()
{
    QFETCH(QString, held);
    QFETCH(int, status);
    QFETCH(int, length);
    QFETCH(QString, then);
    QVERIFY(openLoopback());
    FakeReceiver& receiver = *rig->receiver;
    C& engine = *rig->engine;
    FirmwareFlash flash(&receiver);
    const QByteArray flashed = firmwareimage::makeImage(8192, false, 7);
    flash.setContent(FirmwareFlash::Native, flashed);
    flash.setAnswer(136, 1, Answer::refusal());
    answerRegisters(receiver);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // Register sets: their value says how the receiver answers them.
    constexpr quint32 kUnanswered = 0x5E7000FEu;
    QSet<quint32> acknowledged;
    receiver.setHandler(MSG_RF_REGISTERS, 128, [&acknowledged](const Frame& frame) {
        const quint32 value = frame.payload.size() == 5
                                  ? qFromLittleEndian<quint32>(frame.payload.constData() + 1)
                                  : 0;
        Answer answer;
        if (value == kUnanswered)
            answer.silent = true;
        else if (value & 1)
            answer.status = BMT_ERROR;
        else
            acknowledged << value;
        return answer;
    });
    RegisterLog log(&engine);
    QObject context;
    QVector<quint32> setValues; // in the order queued, which is the order of their outcomes
    QStringList setOutcomes;
    connect(&engine, &C::requestCompleted, &context, [&](RequestKey key) {
        if (key == RequestKey(MSG_RF_REGISTERS, 128))
            setOutcomes << QStringLiteral("completed");
    });
    connect(&engine, &C::requestError, &context, [&](RequestKey key) {
        if (key == RequestKey(MSG_RF_REGISTERS, 128))
            setOutcomes << QStringLiteral("failed");
    });
    const auto queueSet = [&](quint32 value) {
        setValues << value;
        engine.setKx2031N0Reg(uchar(199 + setValues.size()), value);
    };

    auto* installer = new FirmwareInstaller(&engine, &engine);
    auto* reader = new FirmwareReader(&engine, &engine);
    QSignalSpy installFailed(installer, &FirmwareInstaller::installationFailed);
    QSignalSpy installFinished(installer, &FirmwareInstaller::installationFinished);
    QSignalSpy eraseErrors(installer, &FirmwareInstaller::errorErase);
    QSignalSpy writeErrors(installer, &FirmwareInstaller::errorWrite);
    QSignalSpy readErrors(reader, &FirmwareReader::errorRead);
    // What runs in the receiver's handlers goes before anything they refer to.
    const auto closeFirst = qScopeGuard([this] { rig.reset(); });

    int framesBefore = 0;
    if (held == QLatin1String("sync read")) {
        receiver.setBehaviour(MSG_CONFIGURATION, 64, Behaviour::Late, 2500, 1);
        const QByteArray bestPosition = receiver.value(MSG_RAW_DATA, 1);
        auto answered = std::make_shared<bool>(false);
        receiver.setHandler(MSG_RAW_DATA, 1, [=](const Frame&) {
            Answer answer;
            answer.status = BMT_DATA;
            answer.payload = bestPosition;
            if (!std::exchange(*answered, true)) {
                answer.status = status;
                answer.payload = QByteArray(length, '\xEE');
            }
            return answer;
        });
        queueSet(kUnanswered);
    } else {
        flash.onCommand(2, 2, [&receiver] {
            receiver.setBehaviour(MSG_FIRMWARE, 2, Behaviour::Late, 3000, 1);
        });
        reader->startReading(dir.filePath(QStringLiteral("readback.bin")));
        QVERIFY(readErrors.wait(5000));
        QCOMPARE(readErrors.at(0).at(0).toInt(), 2);
        framesBefore = receiver.receivedFrames().size();
    }

    int reads = 0;
    bool begin = false;
    const QStringList steps = then.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        if (step == QLatin1String("a")) {
            queueSet(0x5E700000u + 2 * quint32(setValues.size()));
        } else if (step == QLatin1String("x")) {
            queueSet(0x5E700001u + 2 * quint32(setValues.size()));
        } else if (step == QLatin1String("r")) {
            engine.requestKx2031N0Reg(uchar(10 + reads++));
        } else if (step == QLatin1String("reads")) {
            for (int i = 0; i < 80; ++i)
                engine.requestKx2031N0Reg(uchar(10 + reads++));
        } else if (step == QLatin1String("begin")) {
            begin = true;
            const QByteArray image = firmwareimage::makeImage(5000, false);
            QFile file(dir.filePath(QStringLiteral("image.bin")));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(image) == image.size());
            file.close();
            installer->startInstallation(file.fileName(), C::NATIVE, false, false,
                                         FirmwareInstaller::isOldFormatImage(image),
                                         firmwareimage::oldHeaderOf(image),
                                         firmwareimage::newHeaderOf(image));
        }
    }
    const auto installerOutcomes = [&] {
        return installFailed.count() + installFinished.count() + eraseErrors.count()
               + writeErrors.count();
    };
    QVERIFY(waitUntil(
        [&] {
            return log.outcomes >= reads && setOutcomes.size() >= setValues.size()
                   && (!begin || installerOutcomes() > 0);
        },
        30000));

    // Each command ended once, none on another frame's reply.
    QCOMPARE(log.outcomes, reads);
    QCOMPARE(log.foreign(), QString());
    QCOMPARE(setOutcomes.size(), setValues.size());
    QStringList falseSuccesses;
    for (int i = 0; i < setValues.size(); ++i)
        if (setOutcomes.at(i) == QLatin1String("completed") && !acknowledged.contains(setValues.at(i)))
            falseSuccesses << QString::number(setValues.at(i), 16);
    QCOMPARE(falseSuccesses.join(QLatin1Char(' ')), QString());
    if (begin) {
        // The receiver never took the begin: nothing is erased or written.
        QCOMPARE(installerOutcomes(), 1);
        QCOMPARE(installFailed.count(), 1);
        QStringList erasesAndWrites;
        for (const Frame& frame : receiver.receivedFrames())
            if (frame.type == MSG_FIRMWARE
                && (frame.subId == 129 || frame.subId == 130 || frame.subId == 132
                    || frame.subId == 133))
                erasesAndWrites << QStringLiteral("6,%1").arg(frame.subId);
        QCOMPARE(erasesAndWrites.join(QLatin1Char(' ')), QString());
        QCOMPARE(flash.content(FirmwareFlash::Native), flashed);
    } else if (held == QLatin1String("page")) {
        // After the read-back: one sync read once the page has come, then
        // every read that had not failed yet, each answered with its value.
        const QVector<Frame> after = receiver.receivedFrames().mid(framesBefore);
        QVERIFY(!after.isEmpty());
        const RequestKey first(MsgType(after.first().type), after.first().subId);
        QVERIFY(first == C::syncRead(5) || first == C::syncRead(25));
        QList<int> failed;
        for (auto it = log.failures.cbegin(); it != log.failures.cend(); ++it)
            failed << it.key();
        for (const Frame& frame : after.mid(1)) {
            QCOMPARE(int(frame.type), int(MSG_RF_REGISTERS));
            QVERIFY2(!failed.contains(addressOf(frame)),
                     qPrintable(QStringLiteral("sent and failed: %1").arg(addressOf(frame))));
        }
        QCOMPARE(after.size() - 1 + failed.size(), reads);
        QVERIFY2(failed.size() <= 2, qPrintable("failed: " + addressesText(failed)));
    }

    // The line comes back: a read now takes its own value.
    engine.requestKx2031N0Reg(uchar(99));
    QVERIFY(waitUntil([&] { return log.outcomesOf(99) > 0; }, 10000));
    QCOMPARE(log.values.value(99), QVector<quint32>{registerValue(99)});
    QVERIFY(!engine.isResyncing());
    QCOMPARE(engine.repliesOutstanding(), 0);
}

QTEST_GUILESS_MAIN(TestLateReplies)
#include "tst_latereplies.moc"
