#include "command/binaryconfigurator.h"
#include "core/ireader.h"
#include "support/commandharness.h"
#include "support/signalspies.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

RequestKey keyOf(const QByteArray& frame)
{
    return RequestKey(static_cast<MsgType>(static_cast<quint8>(frame.at(2))),
                      static_cast<unsigned char>(frame.at(3)));
}

RequestKey key(int type, int subId)
{
    return RequestKey(static_cast<MsgType>(type), static_cast<unsigned char>(subId));
}

// Queues one command of the given key through its named operation.
void queueCommand(BinaryConfigurator& engine, int type, int subId)
{
    const auto k = key(type, subId);
    if (k == key(3, 0))
        engine.requestOpen();
    else if (k == key(3, 1))
        engine.requestLinkCheck();
    else if (k == key(3, 2))
        engine.requestUart1BaudRate();
    else if (k == key(3, 35))
        engine.requestSolutionRate();
    else if (k == key(3, 163))
        engine.setSolutionRate(BinaryConfigurator::RATE_5_HZ);
    else if (k == key(3, 66))
        engine.saveStg(1);
    else if (k == key(5, 129))
        engine.startCalibration();
    else if (k == key(6, 132))
        engine.eraseUserFirmware();
    else if (k == key(7, 128))
        engine.forceRestart(1);
    else if (k == key(200, 0))
        engine.requestDbgByte0();
    else
        QFAIL("no operation for this key in the test");
}

} // namespace


class TestBinaryConfigurator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void threeRequestsWriteOneFrameAtATime();
    void timeoutReportsHeadAndSendsNext_data();
    void timeoutReportsHeadAndSendsNext();
    void statusGivesExactlyOneOutcome_data();
    void statusGivesExactlyOneOutcome();
    void replyOnIdleEngineChangesNothing();
    void dropQueuedCommandsKeepsCommandInFlight();
    void dropQueuedCommandsOnIdleEngine();
    void dropQueuedCommandsKeepsRunningTransfer_data();
    void dropQueuedCommandsKeepsRunningTransfer();
    void dropQueuedCommandsKeepsCommandsThatChangeTheReceiver();
    void requestAgainFromErrorHandlerSendsOnce();
    void requestFromDataHandlerIsSentAfterTheHead();
    void lateReplyBeforeTheSyncReadsIsDropped();
    void noCommandGoesUntilTheSyncReadIsAnswered_data();
    void noCommandGoesUntilTheSyncReadIsAnswered();
    void replyOfAKindTheCommandCannotDrawResyncs_data();
    void replyOfAKindTheCommandCannotDrawResyncs();
    void onlyTheLastSyncReadEndsTheResync_data();
    void onlyTheLastSyncReadEndsTheResync();
    void syncReadTimeOutFailsTheHeadUnsent();
    void syncReadsAnsweredLateLeaveNothingCounted();
    void lateReplyThatFreesALengthSendsTheSyncReadAtOnce();
    void replyThatFreesNoLengthKeepsTheWaitingTimeOut();
    void syncLengthReplyOfEitherPageSettlesTheOlder();
    void reopenedLinkOwesNothing();
    void commandInFlightWhenTheLinkReopensTimesOutOwingNothing();
    void frameToClosedLinkIsOwedNothing();
    void nmeaModeFramesAreFollowedByASyncRead();
    void timeoutReadsWhatTheLinkHolds();
    void busyProgramGivesTheReplyItsTime();
    void unframeablePayloadFailsWithoutWriting();
    void nestedReplyInsideHandlerKeepsQueueSound();
    void sendCommandNowBypassesQueue();
    void clearFlagStartsFalse();

private:
    ReplySource* source = nullptr;
    FrameRecorder* writer = nullptr;
    BinaryConfigurator* engine = nullptr;
};

void TestBinaryConfigurator::init()
{
    qRegisterMetaType<RequestKey>();
    source = new ReplySource;
    writer = new FrameRecorder;
    engine = new BinaryConfigurator(writer, source);
}

void TestBinaryConfigurator::cleanup()
{
    delete engine;
    delete writer;
    delete source;
}

void TestBinaryConfigurator::threeRequestsWriteOneFrameAtATime()
{
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    engine->requestDbgByte0();
    engine->requestDbgByte1();
    engine->requestDbgByte2();
    QCOMPARE(writer->frames.size(), 1);
    QCOMPARE(keyOf(writer->frames.at(0)), key(200, 0));

    source->reply(BMT_DATA, QByteArray(1, '\x05'));
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(keyOf(writer->frames.at(1)), key(200, 1));

    // The second is not answered: its time-out sends a sync read, whose
    // reply sends the third.
    QVERIFY(errors.wait(3000));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(200, 1));
    QCOMPARE(writer->frames.size(), 3);
    QCOMPARE(keyOf(writer->frames.at(2)), key(3, 64));
    source->reply(BMT_DATA, QByteArray(5, '\0'));
    QCOMPARE(writer->frames.size(), 4);
    QCOMPARE(keyOf(writer->frames.at(3)), key(200, 2));
}

void TestBinaryConfigurator::timeoutReportsHeadAndSendsNext_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subId");
    QTest::addColumn<int>("timeoutMs");
    QTest::newRow("open probe (3,0)") << 3 << 0 << 500;
    QTest::newRow("link check (3,1)") << 3 << 1 << 300;
    QTest::newRow("user area erase (6,132)") << 6 << 132 << 10000;
    QTest::newRow("save into a set (3,66)") << 3 << 66 << 10000;
    QTest::newRow("get (3,2)") << 3 << 2 << 1500;
    QTest::newRow("set (3,163)") << 3 << 163 << 1500;
    QTest::newRow("calibration start (5,129)") << 5 << 129 << 1500;
    QTest::newRow("restart (7,128)") << 7 << 128 << 1500;
}

void TestBinaryConfigurator::timeoutReportsHeadAndSendsNext()
{
    QFETCH(int, type);
    QFETCH(int, subId);
    QFETCH(int, timeoutMs);

    // Late by less than the step to the next time-out in use (300, 500, 800
    // ms), so a time-out changed to another of them is caught. A late wake-up
    // on a busy machine gets another attempt; an early one never passes.
    constexpr qint64 kLateMs = 190;
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    qint64 elapsed = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        errors.clear();
        writer->frames.clear();
        QElapsedTimer clock;
        clock.start();
        queueCommand(*engine, type, subId);
        engine->requestDbgByte3(); // waits behind it
        QCOMPARE(writer->frames.size(), 1);

        QVERIFY(errors.wait(timeoutMs + 3000));
        elapsed = clock.elapsed();
        QVERIFY2(elapsed >= timeoutMs - 5, qPrintable(QString::number(elapsed)));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(type, subId));
        // The late reply comes while the sync read waits: it is dropped, and
        // the next command goes once the sync read has its reply.
        QCOMPARE(writer->frames.size(), 2);
        QCOMPARE(keyOf(writer->frames.at(1)), key(3, 64));
        if (type == 3 && subId == 2)
            source->reply(BMT_DATA, QByteArray("\x00\xC2\x01\x00", 4));
        else
            source->reply(BMT_COMPLETED);
        QCOMPARE(writer->frames.size(), 2);
        source->reply(BMT_DATA, QByteArray(5, '\0'));
        QCOMPARE(writer->frames.size(), 3);
        QCOMPARE(keyOf(writer->frames.at(2)), key(200, 3));
        source->reply(BMT_DATA, QByteArray(1, '\x05')); // empties the queue for the next attempt
        QVERIFY(!engine->isResyncing());
        if (elapsed < timeoutMs + kLateMs)
            break;
    }
    QVERIFY2(elapsed < timeoutMs + kLateMs, qPrintable(QString::number(elapsed)));
}

void TestBinaryConfigurator::statusGivesExactlyOneOutcome_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subId");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("completions");
    QTest::addColumn<int>("values");
    // A reply of a kind the command cannot draw: it fails, and the next
    // command goes once a sync read has been answered.
    QTest::addColumn<bool>("resync");

    QTest::newRow("get, error") << 3 << 35 << 0 << 1 << 0 << 0 << false;
    QTest::newRow("get, completed") << 3 << 35 << 1 << 1 << 0 << 0 << true;
    QTest::newRow("get, data") << 3 << 35 << 2 << 0 << 0 << 1 << false;
    QTest::newRow("get, status 3") << 3 << 35 << 3 << 1 << 0 << 0 << false;
    QTest::newRow("get, status 255") << 3 << 35 << 255 << 1 << 0 << 0 << false;
    QTest::newRow("set, error") << 3 << 163 << 0 << 1 << 0 << 0 << false;
    QTest::newRow("set, completed") << 3 << 163 << 1 << 0 << 1 << 0 << false;
    QTest::newRow("set, status 7") << 3 << 163 << 7 << 1 << 0 << 0 << false;
    QTest::newRow("set, data") << 3 << 163 << 2 << 1 << 0 << 0 << true;
    QTest::newRow("restart, data") << 7 << 128 << 2 << 1 << 0 << 0 << true;
    QTest::newRow("restart, completed") << 7 << 128 << 1 << 0 << 1 << 0 << false;
}

void TestBinaryConfigurator::statusGivesExactlyOneOutcome()
{
    QFETCH(int, type);
    QFETCH(int, subId);
    QFETCH(int, status);
    QFETCH(int, errors);
    QFETCH(int, completions);
    QFETCH(int, values);
    QFETCH(bool, resync);

    QSignalSpy errorSpy(engine, &BinaryConfigurator::requestError);
    QSignalSpy completedSpy(engine, &BinaryConfigurator::requestCompleted);
    QSignalSpy valueSpy(engine, &BinaryConfigurator::solutionRateChanged);
    queueCommand(*engine, type, subId);
    engine->requestDbgByte1();

    source->reply(static_cast<BmtStatus>(status), QByteArray(1, '\x0A'));

    QCOMPARE(errorSpy.count(), errors);
    QCOMPARE(completedSpy.count(), completions);
    QCOMPARE(valueSpy.count(), values);
    if (errors)
        QCOMPARE(errorSpy.at(0).at(0).value<RequestKey>(), key(type, subId));
    if (completions)
        QCOMPARE(completedSpy.at(0).at(0).value<RequestKey>(), key(type, subId));
    if (values)
        QCOMPARE(valueSpy.at(0).at(0).value<BinaryConfigurator::SolitionRate>(),
                 BinaryConfigurator::RATE_10_HZ);
    QCOMPARE(engine->isResyncing(), resync);
    if (resync) {
        QCOMPARE(writer->frames.size(), 2);
        QCOMPARE(keyOf(writer->frames.at(1)), key(3, 64));
        source->reply(BMT_DATA, QByteArray(5, '\0'));
        QCOMPARE(writer->frames.size(), 3);
    } else {
        QCOMPARE(writer->frames.size(), 2);
    }
    // The head is gone and the next command is out.
    QCOMPARE(keyOf(writer->frames.last()), key(200, 1));
    QCOMPARE(errorSpy.count() + completedSpy.count() + valueSpy.count(), 1);
}

void TestBinaryConfigurator::replyOnIdleEngineChangesNothing()
{
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy completions(engine, &BinaryConfigurator::requestCompleted);
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte0Changed);
    source->reply(BMT_DATA, QByteArray(1, '\x01'));
    source->reply(BMT_COMPLETED);
    source->reply(BMT_ERROR);
    QCOMPARE(errors.count() + completions.count() + values.count(), 0);
    QVERIFY(writer->frames.isEmpty());

    // The engine is still idle: the next request goes out at once and its
    // reply is its own.
    engine->requestDbgByte0();
    QCOMPARE(writer->frames.size(), 1);
    source->reply(BMT_DATA, QByteArray(1, '\x07'));
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toInt(), 7);
}

void TestBinaryConfigurator::dropQueuedCommandsKeepsCommandInFlight()
{
    QSignalSpy values0(engine, &BinaryConfigurator::dbgByte0Changed);
    QSignalSpy values1(engine, &BinaryConfigurator::dbgByte1Changed);
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    engine->requestDbgByte0();
    engine->requestDbgByte1();
    engine->requestDbgByte2();
    engine->requestDbgByte3();
    engine->requestDebugChannel();
    engine->dropQueuedCommands();
    QCOMPARE(writer->frames.size(), 1);

    source->reply(BMT_DATA, QByteArray(1, '\x2A'));
    QCOMPARE(values0.count(), 1);
    QCOMPARE(values0.at(0).at(0).toInt(), 42);
    QCOMPARE(writer->frames.size(), 1); // nothing was left to send

    // The engine is idle again.
    engine->requestDbgByte1();
    QCOMPARE(writer->frames.size(), 2);
    source->reply(BMT_DATA, QByteArray(1, '\x01'));
    QCOMPARE(values1.count(), 1);
    QCOMPARE(errors.count(), 0);
    QTest::qWait(1700); // the dropped commands never time out
    QCOMPARE(errors.count(), 0);
}

void TestBinaryConfigurator::dropQueuedCommandsOnIdleEngine()
{
    engine->dropQueuedCommands();
    engine->requestDbgByte0();
    QCOMPARE(writer->frames.size(), 1);
}

void TestBinaryConfigurator::dropQueuedCommandsKeepsRunningTransfer_data()
{
    QTest::addColumn<bool>("transferRuns");
    QTest::addColumn<QVector<RequestKey>>("sent");
    // Firmware writes change the receiver and go out anyway; a firmware read
    // stays only while its transfer runs.
    QTest::newRow("no transfer")
        << false << QVector<RequestKey>{key(200, 0), key(6, 130), key(6, 129)};
    QTest::newRow("a transfer runs")
        << true << QVector<RequestKey>{key(200, 0), key(6, 130), key(6, 2), key(6, 129)};
}

void TestBinaryConfigurator::dropQueuedCommandsKeepsRunningTransfer()
{
    QFETCH(bool, transferRuns);
    QFETCH(QVector<RequestKey>, sent);
    QObject transfer;
    if (transferRuns)
        engine->firmwareTransferOwner = &transfer;
    engine->requestDbgByte0();
    engine->writeNativeFirmwarePage(3, QByteArray(1024, 'p'));
    engine->requestDbgByte1();
    engine->requestNativeFirmwarePage(3);
    engine->eraseNativeFirmwareSector(1);
    engine->requestDebugChannel();
    engine->dropQueuedCommands();

    // Each frame answered as the receiver answers it: data for a read.
    for (int i = 0; i < sent.size(); ++i) {
        const RequestKey last = keyOf(writer->frames.last());
        if (last == key(200, 0))
            source->reply(BMT_DATA, QByteArray(1, '\x01'));
        else if (last == key(6, 2))
            source->reply(BMT_DATA, QByteArray(1024, 'p'));
        else
            source->reply(BMT_COMPLETED);
    }
    QVector<RequestKey> keys;
    for (const QByteArray& frame : std::as_const(writer->frames))
        keys.append(keyOf(frame));
    QCOMPARE(keys, sent);
    engine->firmwareTransferOwner = nullptr;
}

void TestBinaryConfigurator::dropQueuedCommandsKeepsCommandsThatChangeTheReceiver()
{
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy completed(engine, &BinaryConfigurator::requestCompleted);
    engine->requestDbgByte0(); // in flight
    engine->requestSolutionRate();
    engine->setSolutionRate(BinaryConfigurator::RATE_5_HZ);
    engine->saveStg(1);
    engine->forceRestart(1);
    engine->requestUart1BaudRate();
    engine->writeNativeFirmwarePage(3, QByteArray(1024, 'p'));
    engine->dropQueuedCommands();

    source->reply(BMT_DATA, QByteArray(1, '\x01'));
    for (int i = 0; i < 4; ++i)
        source->reply(BMT_COMPLETED);
    QVector<RequestKey> keys;
    for (const QByteArray& frame : std::as_const(writer->frames))
        keys.append(keyOf(frame));
    QCOMPARE(keys, (QVector<RequestKey>{key(200, 0), key(3, 163), key(3, 66), key(7, 128),
                                        key(6, 130)}));
    QCOMPARE(completed.count(), 4);
    QCOMPARE(errors.count(), 0); // the dropped reads end without a signal
}

void TestBinaryConfigurator::requestAgainFromErrorHandlerSendsOnce()
{
    int asked = 0;
    connect(engine, &BinaryConfigurator::requestError, this, [&](RequestKey k) {
        if (k == key(200, 0) && asked++ == 0)
            engine->requestDbgByte0();
    });
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    engine->requestDbgByte0();
    QVERIFY(errors.wait(3000));
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(keyOf(writer->frames.at(1)), key(3, 64));
    source->reply(BMT_DATA, QByteArray(5, '\0'));
    QCOMPARE(writer->frames.size(), 3);
    QCOMPARE(keyOf(writer->frames.at(2)), key(200, 0));
    QCOMPARE(engine->queuedRequests().size(), 1);
}

void TestBinaryConfigurator::requestFromDataHandlerIsSentAfterTheHead()
{
    QVector<RequestKey> order;
    writer->onSend = [&](const QByteArray& frame) { order.append(keyOf(frame)); };
    connect(engine, &BinaryConfigurator::dbgByte0Changed, this,
            [&](int) { engine->requestDbgByte3(); });
    engine->requestDbgByte0();
    engine->requestDbgByte1();
    source->reply(BMT_DATA, QByteArray(1, '\x01'));
    QCOMPARE(order, (QVector<RequestKey>{key(200, 0), key(200, 1)}));
    source->reply(BMT_DATA, QByteArray(1, '\x01'));
    QCOMPARE(order, (QVector<RequestKey>{key(200, 0), key(200, 1), key(200, 3)}));
}

void TestBinaryConfigurator::lateReplyBeforeTheSyncReadsIsDropped()
{
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy completions(engine, &BinaryConfigurator::requestCompleted);
    engine->requestDbgByte0();
    engine->setDbgByte1(3);
    QVERIFY(errors.wait(3000));
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(200, 0));
    QVERIFY(engine->isResyncing());
    // The set waits behind a sync read; the reply meant for the first comes
    // meanwhile and is dropped, and the set goes once the sync read has its own.
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(keyOf(writer->frames.at(1)), key(3, 64));
    source->reply(BMT_DATA, QByteArray(1, '\x05'));
    QCOMPARE(writer->frames.size(), 2);
    source->reply(BMT_DATA, QByteArray(5, '\0'));
    QVERIFY(!engine->isResyncing());
    QCOMPARE(writer->frames.size(), 3);
    QCOMPARE(keyOf(writer->frames.at(2)), key(200, 129));
    QCOMPARE(completions.count(), 0);
    source->reply(BMT_COMPLETED);
    QCOMPARE(completions.count(), 1);
    QCOMPARE(completions.at(0).at(0).value<RequestKey>(), key(200, 129));
    QCOMPARE(engine->repliesOutstanding(), 0);
}

void TestBinaryConfigurator::noCommandGoesUntilTheSyncReadIsAnswered_data()
{
    // Replies that come after a read timed out and before the sync read's
    // own: each is dropped, whatever it is. The refusal comes while the read
    // may still answer, so it may be the read's.
    QTest::addColumn<QList<int>>("lengths"); // data of that length; -1 an acknowledgement, -2 a refusal
    QTest::newRow("the late reply") << QList<int>{1};
    QTest::newRow("late replies of every kind") << QList<int>{-2, 1, -1, 4, 32, 1024};
    QTest::newRow("the best position's length") << QList<int>{25};
    QTest::newRow("nothing before it") << QList<int>{};
}

void TestBinaryConfigurator::noCommandGoesUntilTheSyncReadIsAnswered()
{
    QFETCH(QList<int>, lengths);
    SignalSpies spies(engine);
    engine->requestDbgByte0();
    engine->requestDbgByte1();
    QVERIFY(spies["requestError"].wait(3000));
    QCOMPARE(spies.takeNew(), QList<QByteArray>{"requestError"});
    QCOMPARE(keyOf(writer->frames.last()), key(3, 64));
    for (const int length : lengths) {
        if (length == -1)
            source->reply(BMT_COMPLETED);
        else if (length == -2)
            source->reply(BMT_ERROR);
        else
            source->reply(BMT_DATA, QByteArray(length, '\x0B'));
        QCOMPARE(spies.takeNew(), QList<QByteArray>());
        QCOMPARE(writer->frames.size(), 2);
    }
    // The sync read's reply: shown to nobody.
    source->reply(BMT_DATA, QByteArray(5, '\x01'));
    QCOMPARE(spies.takeNew(), QList<QByteArray>());
    QCOMPARE(writer->frames.size(), 3);
    QCOMPARE(keyOf(writer->frames.at(2)), key(200, 1));
    source->reply(BMT_DATA, QByteArray(1, '\x0C'));
    QCOMPARE(spies.takeNew(), QList<QByteArray>{"dbgByte1Changed"});
    QCOMPARE(spies["dbgByte1Changed"].at(0).at(0).toInt(), 0x0C);
}

void TestBinaryConfigurator::replyOfAKindTheCommandCannotDrawResyncs_data()
{
    QTest::addColumn<bool>("setInFlight");
    QTest::newRow("acknowledgement while a read waits") << false;
    QTest::newRow("data while a set waits") << true;
}

void TestBinaryConfigurator::replyOfAKindTheCommandCannotDrawResyncs()
{
    QFETCH(bool, setInFlight);
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy completions(engine, &BinaryConfigurator::requestCompleted);
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte1Changed);
    if (setInFlight)
        engine->setDbgByte1(4);
    else
        engine->requestDbgByte1();
    engine->setDbgByte2(5);
    source->reply(setInFlight ? BMT_DATA : BMT_COMPLETED, QByteArray(setInFlight ? 1 : 0, '\x07'));
    // Another frame's reply: the command fails, and its own reply, still to
    // come, is no outcome of the next one.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(completions.count(), 0);
    QCOMPARE(values.count(), 0);
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(keyOf(writer->frames.at(1)), key(3, 64));
    if (setInFlight)
        source->reply(BMT_COMPLETED);
    else
        source->reply(BMT_DATA, QByteArray(1, '\x05'));
    QCOMPARE(completions.count(), 0);
    QCOMPARE(values.count(), 0);
    source->reply(BMT_DATA, QByteArray(5, '\0'));
    QCOMPARE(writer->frames.size(), 3);
    QCOMPARE(keyOf(writer->frames.at(2)), key(200, 130));
    source->reply(BMT_COMPLETED);
    QCOMPARE(completions.count(), 1);
    QCOMPARE(completions.at(0).at(0).value<RequestKey>(), key(200, 130));
}

void TestBinaryConfigurator::onlyTheLastSyncReadEndsTheResync_data()
{
    // The second sync read's reply, once the first one's has come late.
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("ends");
    QTest::newRow("its own") << int(BMT_DATA) << 25 << true;
    QTest::newRow("a refusal") << int(BMT_ERROR) << 0 << true;
    QTest::newRow("an acknowledgement") << int(BMT_COMPLETED) << 0 << false;
    QTest::newRow("data of another length") << int(BMT_DATA) << 24 << false;
}

void TestBinaryConfigurator::onlyTheLastSyncReadEndsTheResync()
{
    QFETCH(int, status);
    QFETCH(int, length);
    QFETCH(bool, ends);
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy completions(engine, &BinaryConfigurator::requestCompleted);
    // A read times out; so does the first sync read, which takes the queued
    // set with it; the second sync read goes.
    engine->requestDbgByte0();
    engine->setDbgByte1(1);
    engine->setDbgByte2(2);
    engine->setDbgByte3(3);
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, 6000);
    QCOMPARE(errors.at(1).at(0).value<RequestKey>(), key(200, 129));
    QCOMPARE(writer->frames.size(), 3);
    QCOMPARE(keyOf(writer->frames.at(1)), key(3, 64));
    QCOMPARE(keyOf(writer->frames.at(2)), key(8, 1));
    // The read's reply, then the first sync read's: still out of step, as the
    // second sync read may yet answer.
    source->reply(BMT_DATA, QByteArray(1, '\x01'));
    source->reply(BMT_DATA, QByteArray(5, '\0'));
    QVERIFY(engine->isResyncing());
    QCOMPARE(engine->repliesOutstanding(), 1);
    QCOMPARE(writer->frames.size(), 3);

    source->reply(static_cast<BmtStatus>(status), QByteArray(length, '\x03'));
    if (!ends) {
        // Not the second sync read's: the set behind fails at its time-out,
        // unsent, and the next sync read brings the line back.
        QVERIFY(engine->isResyncing());
        QVERIFY(errors.wait(3000));
        QCOMPARE(errors.at(2).at(0).value<RequestKey>(), key(200, 130));
        QCOMPARE(keyOf(writer->frames.last()), key(3, 64));
        source->reply(BMT_DATA, QByteArray(5, '\0'));
    }
    QVERIFY(!engine->isResyncing());
    QCOMPARE(engine->repliesOutstanding(), 0);
    const RequestKey next = key(200, ends ? 130 : 131);
    QCOMPARE(keyOf(writer->frames.last()), next);
    QCOMPARE(completions.count(), 0);
    source->reply(BMT_COMPLETED);
    QCOMPARE(completions.count(), 1);
    QCOMPARE(completions.at(0).at(0).value<RequestKey>(), next);
    QCOMPARE(errors.count(), ends ? 2 : 3);
}

void TestBinaryConfigurator::syncReadTimeOutFailsTheHeadUnsent()
{
    // A silent receiver: four queued sets fail in four time-outs, with at
    // most one frame each, and nothing goes once no sync read can.
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QElapsedTimer clock;
    clock.start();
    engine->setDbgByte0(1);
    engine->setDbgByte1(1);
    engine->setDbgByte2(1);
    engine->setDbgByte3(1);
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 4, 12000);
    QVector<RequestKey> failed;
    for (const auto& error : errors)
        failed.append(error.at(0).value<RequestKey>());
    QCOMPARE(failed, (QVector<RequestKey>{key(200, 128), key(200, 129), key(200, 130), key(200, 131)}));
    QVector<RequestKey> sent;
    for (const QByteArray& frame : std::as_const(writer->frames))
        sent.append(keyOf(frame));
    QCOMPARE(sent, (QVector<RequestKey>{key(200, 128), key(3, 64), key(8, 1)}));
    // The engine before took 98 s for this; four time-outs are 6 s.
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    // Neither sync read can go again while the other may still answer: a
    // command queued now fails at the next time-out, unsent.
    engine->requestDbgByte0();
    QVERIFY(errors.wait(3000));
    QCOMPARE(writer->frames.size(), 3);
    // The first sync read's late reply frees its length, and a command
    // queued now goes behind a new sync read; the second's, still out, ends
    // nothing.
    source->reply(BMT_DATA, QByteArray(5, '\0'));
    QVERIFY(engine->isResyncing());
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte1Changed);
    engine->requestDbgByte1();
    QCOMPARE(writer->frames.size(), 4);
    QCOMPARE(keyOf(writer->frames.at(3)), key(3, 64));
    source->reply(BMT_DATA, QByteArray(25, '\0'));
    QVERIFY(engine->isResyncing());
    source->reply(BMT_DATA, QByteArray(5, '\0'));
    QVERIFY(!engine->isResyncing());
    QCOMPARE(writer->frames.size(), 5);
    QCOMPARE(keyOf(writer->frames.at(4)), key(200, 1));
    QCOMPARE(values.count(), 0);
    source->reply(BMT_DATA, QByteArray(1, '\x03'));
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toInt(), 3);
}

void TestBinaryConfigurator::syncReadsAnsweredLateLeaveNothingCounted()
{
    // A read times out, then both sync reads, each taking a queued read with
    // it; the queue is empty when their replies come.
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy positions(engine, &BinaryConfigurator::bestPosChanged);
    QSignalSpy versions(engine, &BinaryConfigurator::fwrVersionsChanged);
    engine->requestDbgByte0();
    engine->requestDbgByte1();
    engine->requestDbgByte2();
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 3, 8000);
    QCOMPARE(writer->frames.size(), 3);
    QCOMPARE(keyOf(writer->frames.at(1)), key(3, 64));
    QCOMPARE(keyOf(writer->frames.at(2)), key(8, 1));
    QVERIFY(engine->queuedRequests().isEmpty());

    source->reply(BMT_DATA, QByteArray(1, '\x01'));
    source->reply(BMT_DATA, QByteArray(5, '\0'));
    QVERIFY(engine->isResyncing());
    source->reply(BMT_DATA, QByteArray(25, '\x01'));
    QVERIFY(!engine->isResyncing());
    QCOMPARE(engine->repliesOutstanding(), 0);
    QCOMPARE(positions.count(), 0);

    // In step: reads of the best position and of the firmware versions go at
    // once and take their own values.
    engine->requestBestPos();
    engine->requestFwrVersions();
    QCOMPARE(writer->frames.size(), 4);
    QCOMPARE(keyOf(writer->frames.at(3)), key(8, 1));
    source->reply(BMT_DATA, QByteArray(25, '\x02'));
    QCOMPARE(positions.count(), 1);
    QCOMPARE(keyOf(writer->frames.at(4)), key(6, 0));
    source->reply(BMT_DATA, QByteArray(8, '\x04'));
    QCOMPARE(versions.count(), 1);
    QCOMPARE(errors.count(), 3);

    // Neither length is still held: after the next time-out both sync reads
    // can go, one after the other.
    engine->requestDbgByte0();
    engine->requestDbgByte1();
    engine->requestDbgByte2();
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 5, 8000);
    QCOMPARE(writer->frames.size(), 8);
    QVector<RequestKey> syncReads{keyOf(writer->frames.at(6)), keyOf(writer->frames.at(7))};
    std::sort(syncReads.begin(), syncReads.end());
    QCOMPARE(syncReads, (QVector<RequestKey>{key(3, 64), key(8, 1)}));
}

void TestBinaryConfigurator::lateReplyThatFreesALengthSendsTheSyncReadAtOnce()
{
    // A firmware page read may answer with either sync length: once it has
    // timed out no sync read can go, and the read behind it waits.
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte1Changed);
    engine->requestNativeFirmwarePage(3);
    engine->requestDbgByte1();
    QVERIFY(errors.wait(3000));
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(6, 2));
    QCOMPARE(writer->frames.size(), 1);
    // The page comes before the read's time-out: a sync read goes at once,
    // and once it is answered the read goes and takes its value.
    source->reply(BMT_DATA, QByteArray(1024, 'p'));
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(keyOf(writer->frames.at(1)), key(3, 64));
    source->reply(BMT_DATA, QByteArray(5, '\0'));
    QCOMPARE(writer->frames.size(), 3);
    QCOMPARE(keyOf(writer->frames.at(2)), key(200, 1));
    source->reply(BMT_DATA, QByteArray(1, '\x06'));
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toInt(), 6);
    // Nothing fails at the time-out the read waited for.
    QTest::qWait(1700);
    QCOMPARE(errors.count(), 1);
}

void TestBinaryConfigurator::replyThatFreesNoLengthKeepsTheWaitingTimeOut()
{
    // The page read times out and holds both sync lengths: the read behind it
    // waits, and fails unsent at its own time-out.
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    engine->requestNativeFirmwarePage(3);
    engine->requestDbgByte1();
    QVERIFY(errors.wait(3000));
    QElapsedTimer waiting;
    waiting.start();
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(6, 2));
    // A stray acknowledgement a second in: no frame out can have sent it, and
    // it frees no length.
    bool strayCame = false;
    QTimer::singleShot(1000, this, [&] {
        source->reply(BMT_COMPLETED);
        strayCame = true;
    });
    QVERIFY(errors.wait(4000));
    const qint64 waited = waiting.elapsed();
    QVERIFY(strayCame);
    QCOMPARE(errors.at(1).at(0).value<RequestKey>(), key(200, 1));
    QCOMPARE(writer->frames.size(), 1);
    // 1.5 s; restarted by the stray reply it would be 2.5 s.
    QVERIFY2(waited > 1300 && waited < 2100, qPrintable(QString::number(waited)));
}

void TestBinaryConfigurator::syncLengthReplyOfEitherPageSettlesTheOlder()
{
    // Two page reads go in the NMEA mode, where no reply is read; each may
    // answer with either sync length.
    source->setInterfaceMode(INTERFACE_NMEA);
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte1Changed);
    engine->requestNativeFirmwarePage(3);
    engine->requestNativeFirmwarePage(4);
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, 6000);
    QCOMPARE(writer->frames.size(), 2);
    source->setInterfaceMode(INTERFACE_BINARY);
    // Both answer with 5 bytes (short last pages). The first reply may be
    // either page's, but whichever sent it, the older page is done; the
    // second then can only be the newer's, and both lengths are free.
    source->reply(BMT_DATA, QByteArray(5, 'p'));
    source->reply(BMT_DATA, QByteArray(5, 'q'));
    engine->requestDbgByte1();
    QCOMPARE(writer->frames.size(), 3);
    QCOMPARE(keyOf(writer->frames.at(2)), key(3, 64));
    source->reply(BMT_DATA, QByteArray(5, '\0'));
    QCOMPARE(writer->frames.size(), 4);
    QCOMPARE(keyOf(writer->frames.at(3)), key(200, 1));
    source->reply(BMT_DATA, QByteArray(1, '\x09'));
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toInt(), 9);
    QCOMPARE(errors.count(), 2);
}

void TestBinaryConfigurator::reopenedLinkOwesNothing()
{
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    engine->requestBestPos();
    QVERIFY(errors.wait(3000));
    QVERIFY(engine->isResyncing());
    QCOMPARE(engine->repliesOutstanding(), 1);
    // Nothing else queued: no sync read goes yet.
    QCOMPARE(writer->frames.size(), 1);
    emit writer->connected(); // reopened, at another speed or to another peer
    QVERIFY(!engine->isResyncing());
    QCOMPARE(engine->repliesOutstanding(), 0);
    // Nothing to wait for: the next set goes at once.
    engine->setDbgByte1(3);
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(keyOf(writer->frames.at(1)), key(200, 129));
}

void TestBinaryConfigurator::commandInFlightWhenTheLinkReopensTimesOutOwingNothing()
{
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte1Changed);
    engine->requestDbgByte0();
    emit writer->connected(); // reopened before the read's time-out
    QVERIFY(errors.wait(3000));
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(200, 0));
    // Its frame went out before the reopening and can never be answered: the
    // line is in step, and the next read goes at once with no sync read.
    engine->requestDbgByte1();
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(keyOf(writer->frames.at(1)), key(200, 1));
    source->reply(BMT_DATA, QByteArray(1, '\x08'));
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toInt(), 8);
    QCOMPARE(errors.count(), 1);
}

void TestBinaryConfigurator::frameToClosedLinkIsOwedNothing()
{
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    writer->open = false;
    engine->requestDbgByte0();
    engine->requestDbgByte1();
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, 5000);
    QVERIFY(!engine->isResyncing());
    QCOMPARE(engine->repliesOutstanding(), 0);
    // One after the other, with no sync read between them.
    QCOMPARE(writer->frames.size(), 2);
}

void TestBinaryConfigurator::nmeaModeFramesAreFollowedByASyncRead()
{
    // Replies pass no further in the NMEA mode, but a late one may come after
    // the switch to binary and must not pass for another's.
    source->setInterfaceMode(INTERFACE_NMEA);
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte1Changed);
    engine->setDbgByte2(1);
    engine->setDbgByte3(1);
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, 5000);
    QCOMPARE(writer->frames.size(), 2); // no sync read while no reply can show the line in step

    source->setInterfaceMode(INTERFACE_BINARY);
    engine->requestDbgByte1();
    QCOMPARE(writer->frames.size(), 3);
    QCOMPARE(keyOf(writer->frames.at(2)), key(3, 64));
    source->reply(BMT_COMPLETED);
    source->reply(BMT_COMPLETED);
    source->reply(BMT_DATA, QByteArray(5, '\0'));
    QCOMPARE(writer->frames.size(), 4);
    QCOMPARE(values.count(), 0);
    source->reply(BMT_DATA, QByteArray(1, '\x02'));
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toInt(), 2);
}

void TestBinaryConfigurator::timeoutReadsWhatTheLinkHolds()
{
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte0Changed);
    // The reply has come but the event loop has not read it yet.
    writer->onReadPending = [&] {
        writer->onReadPending = nullptr;
        source->reply(BMT_DATA, QByteArray(1, '\x09'));
    };
    engine->requestDbgByte0();
    QVERIFY(values.wait(3000));
    QCOMPARE(values.at(0).at(0).toInt(), 9);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(engine->repliesOutstanding(), 0);
}

void TestBinaryConfigurator::busyProgramGivesTheReplyItsTime()
{
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte0Changed);
    engine->requestDbgByte0();
    // The reply is due after the time-out would have been, but the program
    // is busy past both: once it is back, the reply is read before the read
    // is given up.
    QTimer::singleShot(1600, this, [&] { source->reply(BMT_DATA, QByteArray(1, '\x04')); });
    QThread::msleep(2000);
    QVERIFY(values.wait(3000));
    QCOMPARE(values.at(0).at(0).toInt(), 4);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(engine->repliesOutstanding(), 0);
}

void TestBinaryConfigurator::unframeablePayloadFailsWithoutWriting()
{
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    engine->writeUserFirmwarePage(7, QByteArray(70000, 'x'));
    engine->requestDbgByte0();
    // Reported from the event loop, not from inside the call.
    QCOMPARE(errors.count(), 0);
    QVERIFY(writer->frames.isEmpty());
    QVERIFY(errors.wait(1000));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(6, 133));
    QCOMPARE(writer->frames.size(), 1);
    QCOMPARE(keyOf(writer->frames.at(0)), key(200, 0));

    // The longest payload that fits still goes out.
    source->reply(BMT_DATA, QByteArray(1, '\x01'));
    engine->writeUserFirmwarePage(7, QByteArray(65535 - 2, 'x'));
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(writer->frames.at(1).size(), 65535 + 8);
}

void TestBinaryConfigurator::nestedReplyInsideHandlerKeepsQueueSound()
{
    // A handler that runs a nested event loop may have the next reply
    // delivered before it returns (the frame reader itself holds such replies
    // back, but the engine does not count on it): the outer call must not
    // remove a second command.
    QSignalSpy values1(engine, &BinaryConfigurator::dbgByte1Changed);
    QSignalSpy values2(engine, &BinaryConfigurator::dbgByte2Changed);
    bool nested = false;
    connect(engine, &BinaryConfigurator::dbgByte0Changed, this, [&](int) {
        if (!nested) {
            nested = true;
            QMetaObject::invokeMethod(engine, "bmtStatusReceived", Qt::DirectConnection,
                                      Q_ARG(BmtStatus, BMT_DATA),
                                      Q_ARG(QByteArray, QByteArray(1, '\x09')));
        }
    });
    engine->requestDbgByte0();
    engine->requestDbgByte1();
    engine->requestDbgByte2();
    source->reply(BMT_DATA, QByteArray(1, '\x01'));
    // The inner reply came with nothing in flight and was dropped; the
    // second command is in flight and still waits for its own reply.
    QVERIFY(nested);
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(keyOf(writer->frames.at(1)), key(200, 1));
    source->reply(BMT_DATA, QByteArray(1, '\x02'));
    QCOMPARE(values1.count(), 1);
    source->reply(BMT_DATA, QByteArray(1, '\x03'));
    QCOMPARE(values2.count(), 1);
    QCOMPARE(writer->frames.size(), 3);
}

void TestBinaryConfigurator::sendCommandNowBypassesQueue()
{
    SignalSpies spies(engine);
    engine->requestDbgByte0();
    engine->sendCommandNow(QByteArray("\x01", 1), MSG_RESTART, 128);
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(writer->frames.at(1),
             CommandPayload(QByteArray("\x01", 1)).toFrame(MSG_RESTART, 128));
    // Its reply cannot be told from the head's: neither reply is taken, the
    // head ends at its time-out, and a sync read brings the line back in step.
    source->reply(BMT_COMPLETED);
    source->reply(BMT_DATA, QByteArray(1, '\x01'));
    QCOMPARE(spies.takeNew(), QList<QByteArray>());
    QVERIFY(spies["requestError"].wait(3000));
    QCOMPARE(spies.takeNew(), QList<QByteArray>{"requestError"});
    QVERIFY(engine->isResyncing());
    engine->requestDbgByte1();
    QCOMPARE(writer->frames.size(), 3);
    QCOMPARE(keyOf(writer->frames.at(2)), key(3, 64));
}

void TestBinaryConfigurator::clearFlagStartsFalse()
{
    QVERIFY(!engine->clearSatellitesRequested);
}

QTEST_GUILESS_MAIN(TestBinaryConfigurator)
#include "tst_binaryconfigurator.moc"
