#include "command/binaryconfigurator.h"
#include "core/ireader.h"
#include "support/commandharness.h"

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
    void lateReplyInQuietTimeIsDropped();
    void lateReplyNeverBecomesAnotherReadsValue_data();
    void lateReplyNeverBecomesAnotherReadsValue();
    void replyOfAnotherKindIsTheLateOne_data();
    void replyOfAnotherKindIsTheLateOne();
    void changeAfterTimedOutChangeGoesAfterARead_data();
    void changeAfterTimedOutChangeGoesAfterARead();
    void owedReplyExpiresOnItsOwn();
    void reopenedLinkOwesNothing();
    void frameToClosedLinkIsOwedNothing();
    void nmeaModeFramesStayOwed();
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

    // The second is not answered: only its time-out sends the third, after a
    // quiet time in which a late reply would be dropped.
    QVERIFY(errors.wait(3000));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(200, 1));
    QCOMPARE(writer->frames.size(), 2);
    QTRY_COMPARE(writer->frames.size(), 3);
    QCOMPARE(keyOf(writer->frames.at(2)), key(200, 2));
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
        // The late reply comes while the next command waits: it is dropped,
        // and the next one goes at once.
        if (type == 3 && subId == 2)
            source->reply(BMT_DATA, QByteArray("\x00\xC2\x01\x00", 4));
        else
            source->reply(BMT_COMPLETED);
        QCOMPARE(writer->frames.size(), 2);
        QCOMPARE(keyOf(writer->frames.at(1)), key(200, 3));
        source->reply(BMT_DATA, QByteArray(1, '\x05')); // empties the queue for the next attempt
        QCOMPARE(engine->lateRepliesPending(), 0);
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

    QTest::newRow("get, error") << 3 << 35 << 0 << 1 << 0 << 0;
    QTest::newRow("get, completed") << 3 << 35 << 1 << 0 << 1 << 0;
    QTest::newRow("get, data") << 3 << 35 << 2 << 0 << 0 << 1;
    QTest::newRow("get, status 3") << 3 << 35 << 3 << 1 << 0 << 0;
    QTest::newRow("get, status 255") << 3 << 35 << 255 << 1 << 0 << 0;
    QTest::newRow("set, error") << 3 << 163 << 0 << 1 << 0 << 0;
    QTest::newRow("set, completed") << 3 << 163 << 1 << 0 << 1 << 0;
    QTest::newRow("set, status 7") << 3 << 163 << 7 << 1 << 0 << 0;
    // Data cannot be the outcome of a command that asks for none.
    QTest::newRow("set, data") << 3 << 163 << 2 << 1 << 0 << 0;
    QTest::newRow("restart, data") << 7 << 128 << 2 << 1 << 0 << 0;
    QTest::newRow("restart, completed") << 7 << 128 << 1 << 0 << 1 << 0;
}

void TestBinaryConfigurator::statusGivesExactlyOneOutcome()
{
    QFETCH(int, type);
    QFETCH(int, subId);
    QFETCH(int, status);
    QFETCH(int, errors);
    QFETCH(int, completions);
    QFETCH(int, values);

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
    // The head is gone and the next command is out.
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(keyOf(writer->frames.at(1)), key(200, 1));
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

    source->reply(BMT_DATA, QByteArray(1, '\x01'));
    source->reply(BMT_COMPLETED);
    source->reply(BMT_COMPLETED);
    source->reply(BMT_COMPLETED);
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
    QTRY_COMPARE(writer->frames.size(), 2);
    QCOMPARE(keyOf(writer->frames.at(1)), key(200, 0));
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

void TestBinaryConfigurator::lateReplyInQuietTimeIsDropped()
{
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy completions(engine, &BinaryConfigurator::requestCompleted);
    engine->requestDbgByte0();
    engine->setDbgByte1(3);
    QVERIFY(errors.wait(3000));
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(200, 0));
    QCOMPARE(engine->lateRepliesPending(), 1);
    // The set waits; the reply meant for the first comes meanwhile and is
    // dropped, after which the set goes at once.
    QCOMPARE(writer->frames.size(), 1);
    source->reply(BMT_DATA, QByteArray(1, '\x05'));
    QCOMPARE(completions.count(), 0);
    QCOMPARE(engine->lateRepliesPending(), 0);
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(keyOf(writer->frames.at(1)), key(200, 129));
    source->reply(BMT_COMPLETED);
    QCOMPARE(completions.count(), 1);
    QCOMPARE(completions.at(0).at(0).value<RequestKey>(), key(200, 129));
}

void TestBinaryConfigurator::lateReplyNeverBecomesAnotherReadsValue_data()
{
    // Reads that time out first (their replies owed), then the replies the
    // next read gets, one by one; the value it shows, the frames written for
    // it, and the replies still owed after it.
    QTest::addColumn<int>("timedOut");
    QTest::addColumn<QList<int>>("replies");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("owedAfter");
    QTest::newRow("the late reply, then its own") << 1 << QList<int>{0x0A, 0x0B} << 0x0B << 2 << 1;
    // The late reply never comes: its own first reply is taken as the late
    // one, and it is asked again. A value that changes by itself is no obstacle.
    QTest::newRow("its own, taken as the late one") << 1 << QList<int>{0x0B, 0x0C} << 0x0C << 2
                                                    << 1;
    QTest::newRow("two late replies, then its own") << 2 << QList<int>{1, 2, 3} << 3 << 3 << 2;
}

void TestBinaryConfigurator::lateReplyNeverBecomesAnotherReadsValue()
{
    QFETCH(int, timedOut);
    QFETCH(QList<int>, replies);
    QFETCH(int, value);
    QFETCH(int, frames);
    QFETCH(int, owedAfter);
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte1Changed);
    for (int i = 0; i < timedOut; ++i)
        engine->requestDbgByte0();
    engine->requestDbgByte1();
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), timedOut, 5000);
    // Past the quiet time the late replies have not come: any reply may be one.
    QTRY_COMPARE(writer->frames.size(), timedOut + 1);
    QCOMPARE(keyOf(writer->frames.last()), key(200, 1));
    for (const int reply : replies) {
        QCOMPARE(values.count(), 0);
        source->reply(BMT_DATA, QByteArray(1, char(reply)));
    }
    QCOMPARE(writer->frames.size(), timedOut + frames);
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toInt(), value);
    QCOMPARE(errors.count(), timedOut);
    QVERIFY(engine->queuedRequests().isEmpty());
    QCOMPARE(engine->lateRepliesPending(), owedAfter);
}

void TestBinaryConfigurator::replyOfAnotherKindIsTheLateOne_data()
{
    // A command that times out, the next one, and the late reply of the
    // first, which the next could not draw.
    QTest::addColumn<bool>("firstIsSet");
    QTest::newRow("acknowledgement while a read waits") << true;
    QTest::newRow("data while a set waits") << false;
}

void TestBinaryConfigurator::replyOfAnotherKindIsTheLateOne()
{
    QFETCH(bool, firstIsSet);
    const bool setInFlight = !firstIsSet;
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy completions(engine, &BinaryConfigurator::requestCompleted);
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte1Changed);
    if (firstIsSet)
        engine->setDbgByte2(1);
    else
        engine->requestDbgByte2();
    if (setInFlight)
        engine->setDbgByte1(4);
    else
        engine->requestDbgByte1();
    QVERIFY(errors.wait(5000));
    QTRY_COMPARE(writer->frames.size(), 2);
    QCOMPARE(keyOf(writer->frames.at(1)), setInFlight ? key(200, 129) : key(200, 1));
    source->reply(setInFlight ? BMT_DATA : BMT_COMPLETED, QByteArray(setInFlight ? 1 : 0, '\x07'));
    QCOMPARE(completions.count(), 0);
    QCOMPARE(values.count(), 0);
    QCOMPARE(engine->lateRepliesPending(), 0);
    // It could not have been the reply of the command in flight, which is
    // not asked again, and takes its own reply as it comes.
    QCOMPARE(writer->frames.size(), 2);
    if (setInFlight)
        source->reply(BMT_COMPLETED);
    else
        source->reply(BMT_DATA, QByteArray(1, '\x05'));
    QCOMPARE(completions.count(), setInFlight ? 1 : 0);
    QCOMPARE(values.count(), setInFlight ? 0 : 1);
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(errors.count(), 1);
}

void TestBinaryConfigurator::changeAfterTimedOutChangeGoesAfterARead_data()
{
    // Replies while the read sent ahead of the second set waits; whether the
    // read is sent again.
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<int>("reads");
    QTest::newRow("the read's own reply") << QList<int>{BMT_DATA} << 1;
    QTest::newRow("the late acknowledgement, then the read's reply")
        << QList<int>{BMT_COMPLETED, BMT_DATA} << 1;
    // A refusal may be the first set's: the read is asked again, and the set
    // waits for the reply to that second frame too.
    QTest::newRow("a refusal, then the read's replies")
        << QList<int>{BMT_ERROR, BMT_DATA, BMT_DATA} << 2;
}

void TestBinaryConfigurator::changeAfterTimedOutChangeGoesAfterARead()
{
    QFETCH(QList<int>, statuses);
    QFETCH(int, reads);
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy completions(engine, &BinaryConfigurator::requestCompleted);
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte1Changed);
    engine->setDbgByte2(1);
    engine->setDbgByte1(4);
    QVERIFY(errors.wait(3000));
    // The first set's acknowledgement may still come and would pass for the
    // second's: a read goes first, whose own reply shows that it no longer
    // can. It is the second set's own get.
    QTRY_COMPARE(writer->frames.size(), 2);
    QCOMPARE(keyOf(writer->frames.at(1)), key(200, 1));
    for (const int status : statuses)
        source->reply(static_cast<BmtStatus>(status), QByteArray(status == BMT_DATA ? 1 : 0, 'T'));
    QCOMPARE(writer->frames.size(), 1 + reads + 1);
    QCOMPARE(keyOf(writer->frames.last()), key(200, 129));
    QCOMPARE(completions.count(), 0);
    QCOMPARE(values.count(), 0); // the engine's own read, shown to nobody
    source->reply(BMT_COMPLETED);
    QCOMPARE(completions.count(), 1);
    QCOMPARE(completions.at(0).at(0).value<RequestKey>(), key(200, 129));
    QCOMPARE(errors.count(), 1);
}

void TestBinaryConfigurator::owedReplyExpiresOnItsOwn()
{
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte1Changed);
    engine->requestDbgByte0();
    QVERIFY(errors.wait(3000));
    QCOMPARE(engine->lateRepliesPending(), 1);
    // Nothing is sent meanwhile, and the reply that never came is owed no
    // longer once its horizon has passed.
    QTRY_COMPARE_WITH_TIMEOUT(engine->lateRepliesPending(), 0, 12000);
    QCOMPARE(writer->frames.size(), 1);
    // The next read goes at once, once, and its reply is its own.
    engine->requestDbgByte1();
    QCOMPARE(writer->frames.size(), 2);
    source->reply(BMT_DATA, QByteArray(1, '\x06'));
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toInt(), 6);
    QCOMPARE(writer->frames.size(), 2);
}

void TestBinaryConfigurator::reopenedLinkOwesNothing()
{
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte1Changed);
    engine->setDbgByte2(1);
    QVERIFY(errors.wait(3000));
    QCOMPARE(engine->lateRepliesPending(), 1);
    emit writer->connected(); // reopened, at another speed or to another peer
    QCOMPARE(engine->lateRepliesPending(), 0);
    // Nothing to wait for, nothing to read ahead of a change.
    engine->setDbgByte1(3);
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(keyOf(writer->frames.at(1)), key(200, 129));
}

void TestBinaryConfigurator::frameToClosedLinkIsOwedNothing()
{
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    writer->open = false;
    engine->requestDbgByte0();
    engine->requestDbgByte1();
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, 5000);
    QCOMPARE(engine->lateRepliesPending(), 0);
    // One after the other, with no quiet time between them.
    QCOMPARE(writer->frames.size(), 2);
}

void TestBinaryConfigurator::nmeaModeFramesStayOwed()
{
    // Replies pass no further in the NMEA mode, but a late one may come after
    // the switch to binary and must not pass for another's.
    source->setInterfaceMode(INTERFACE_NMEA);
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy values(engine, &BinaryConfigurator::dbgByte1Changed);
    engine->setDbgByte2(1);
    engine->setDbgByte3(1);
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, 5000);
    QCOMPARE(writer->frames.size(), 2); // no quiet time and no read ahead in the NMEA mode
    QCOMPARE(engine->lateRepliesPending(), 2);

    source->setInterfaceMode(INTERFACE_BINARY);
    engine->requestDbgByte1();
    // One acknowledgement is one change's: one is still owed.
    source->reply(BMT_COMPLETED);
    QCOMPARE(engine->lateRepliesPending(), 1);
    QTRY_COMPARE(writer->frames.size(), 3);
    source->reply(BMT_COMPLETED);
    QCOMPARE(engine->lateRepliesPending(), 0);
    QCOMPARE(values.count(), 0);
    source->reply(BMT_DATA, QByteArray(1, '\x02'));
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toInt(), 2);
    QCOMPARE(writer->frames.size(), 3);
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
    QCOMPARE(engine->lateRepliesPending(), 0);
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
    QCOMPARE(engine->lateRepliesPending(), 0);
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
    source->reply(BMT_COMPLETED);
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
    QSignalSpy completions(engine, &BinaryConfigurator::requestCompleted);
    engine->requestDbgByte0();
    engine->sendCommandNow(QByteArray("\x01", 1), MSG_RESTART, 128);
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(writer->frames.at(1),
             CommandPayload(QByteArray("\x01", 1)).toFrame(MSG_RESTART, 128));
    // Its reply is not tracked: it belongs to the head.
    source->reply(BMT_COMPLETED);
    QCOMPARE(completions.count(), 1);
    QCOMPARE(completions.at(0).at(0).value<RequestKey>(), key(200, 0));
}

void TestBinaryConfigurator::clearFlagStartsFalse()
{
    QVERIFY(!engine->clearSatellitesRequested);
}

QTEST_GUILESS_MAIN(TestBinaryConfigurator)
#include "tst_binaryconfigurator.moc"
