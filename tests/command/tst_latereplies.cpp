#include "command/binaryconfigurator.h"
#include "core/parserproxy.h"
#include "core/socketreader.h"
#include "support/engineloopback.h"
#include "support/fakereceiver.h"
#include "support/receiverthread.h"
#include "support/waituntil.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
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
    void readAskedAgainAfterABusySpellGetsAWholeTimeOut();
    void frameWrittenToAClosedLinkIsOwedNothing();
    void noReadShowsAnotherReadsValue_data();
    void noReadShowsAnotherReadsValue();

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
    // The first read's reply, and the replies of the reads sent while it is
    // awaited, come in one burst: four of them after 8.5 s, five after 10.5 s,
    // six after 12.5 s (11 s after the first read's time-out).
    QTest::newRow("burst of four") << 8500;
    QTest::newRow("burst of five") << 10500;
    QTest::newRow("burst of six") << 12500;
}

void TestLateReplies::burstOfLateRepliesLeavesLaterReadsTheirOwnValues()
{
    QFETCH(int, lateMs);
    QVERIFY(openLoopback());
    FakeReceiver& receiver = *rig->receiver;
    receiver.setAnswersInOrder(true);
    answerRegisters(receiver);
    receiver.setBehaviour(MSG_RF_REGISTERS, 0, Behaviour::Late, lateMs, 1);
    RegisterLog log(rig->engine);

    // A read whose frame reached the receiver before the first reply came
    // back was answered behind the late one; every other was answered at once.
    bool burstCame = false;
    QList<int> heldBack;
    QObject context;
    connect(rig->parser, &ParserProxy::bmtStatusReceived, &context, [&] { burstCame = true; });
    connect(&receiver, &FakeReceiver::frameReceived, &context, [&](const Frame& frame) {
        if (!burstCame && !heldBack.contains(addressOf(frame)))
            heldBack << addressOf(frame);
    });

    // Eleven reads queued at once, as a settings page queues them.
    const QList<int> addresses{12, 13, 14, 29, 36, 37, 38, 39, 55, 56, 57};
    for (const int address : addresses)
        rig->engine->requestKx2031N0Reg(uchar(address));
    QVERIFY(waitUntil([&] { return log.outcomes >= addresses.size(); }, lateMs + 20000));

    QVERIFY2(heldBack.size() >= 4, qPrintable(addressesText(heldBack)));
    QVERIFY(heldBack.size() < addresses.size());
    QCOMPARE(log.foreign(), QString());
    QList<int> failedAtOnce;
    for (const int address : addresses) {
        QCOMPARE(log.outcomesOf(address), 1);
        if (!heldBack.contains(address) && log.failures.value(address))
            failedAtOnce << address;
    }
    QVERIFY2(failedAtOnce.isEmpty(), qPrintable("answered at once, yet failed: "
                                                + addressesText(failedAtOnce)));
    // The late replies have all come: none is owed any more.
    QVERIFY(waitUntil([&] { return rig->engine->lateRepliesPending() == 0; }));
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
    const auto refusal = [] {
        Answer answer;
        answer.status = BMT_ERROR;
        return answer;
    };
    QSignalSpy errors(rig->engine, &C::requestError);
    if (polled >= 0) {
        receiver.setHandler(MSG_RF_REGISTERS, 0, [&](const Frame& frame) {
            const int address = addressOf(frame);
            if (address == polled)
                return next();
            return refused ? refusal() : data(le32(registerValue(address)));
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

// The read of 42 is sent while the reply to 41 is still owed. The program's
// thread is busy past that read's time-out, so the read is given a little
// more time; the late reply to 41 comes in that time, and the read is asked
// again. The receiver answers 42 a second after that: within any read's
// time-out, so the read takes it.
void TestLateReplies::readAskedAgainAfterABusySpellGetsAWholeTimeOut()
{
    ThreadedLoopback rig;
    QObject programThread;
    QTimer secondSpell;
    secondSpell.setSingleShot(true);
    secondSpell.setTimerType(Qt::PreciseTimer);
    FakeReceiver* fake = nullptr;
    bool busyOnce = false;
    rig.receiver.run([&](FakeReceiver& r) {
        fake = &r;
        Answer silence;
        silence.silent = true;
        r.setHandler(MSG_CONFIGURATION, 41, [silence](const Frame&) { return silence; });
        r.setHandler(MSG_CONFIGURATION, 42, [&, silence](const Frame&) {
            if (!std::exchange(busyOnce, true))
                QMetaObject::invokeMethod(&programThread, [&secondSpell] {
                    QThread::msleep(2000); // past the read's time-out
                    secondSpell.start(1);  // runs once the time-out has been handled
                }, Qt::QueuedConnection);
            return silence;
        });
    });
    QVERIFY(rig.connectLink());
    connect(&secondSpell, &QTimer::timeout, this, [&] {
        QMetaObject::invokeMethod(fake, [&fake] {
            fake->sendReply(BMT_DATA, QByteArray(1, char(100)));
            QTimer::singleShot(1400, fake, [&fake] {
                fake->sendReply(BMT_DATA, QByteArray(1, char(30)));
            });
        }, Qt::QueuedConnection);
        QThread::msleep(400); // the late reply comes while the thread is busy
    });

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
    // No reply can come for them, so none is waited for.
    QCOMPARE(rig->engine->lateRepliesPending(), 0);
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

QTEST_GUILESS_MAIN(TestLateReplies)
#include "tst_latereplies.moc"
