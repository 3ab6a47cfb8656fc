/*
 * Drives a BinaryConfigurator with random commands and random replies, and checks that each
 * command ends in exactly one outcome of its own. The test keeps its own queue of command indexes
 * beside the engine's; a loop answers the oldest one, or lets it time out, and compares the caught
 * signals with what that command may emit. While the engine is resyncing, the loop answers the
 * sync read first and leaves its own queue alone. The choices come from one seeded generator, so
 * adding or moving a draw changes what a seed reproduces.
 */
#include "command/binaryconfigurator.h"
#include "support/commandharness.h"
#include "support/signalspies.h"

#include <QQueue>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>

namespace {

using C = BinaryConfigurator;

struct Request
{
    const char* dataSignal; // nullptr: the command carries no data
    int type;
    int subId;
    std::function<void(C&)> queue;
};

// A spread of commands over every kind of reply decoder and payload.
const QVector<Request>& requests()
{
    // Nothing changes this static vector, so an index or a reference to an entry stays valid for
    // the whole run, even while more commands are queued.
    static const QVector<Request> all = {
        {"uart1BaudRateChanged", 3, 2, [](C& c) { c.requestUart1BaudRate(); }},
        {"masterChannelChanged", 3, 6, [](C& c) { c.requestMasterChannel(); }},
        {"interfaceModeChanged", 3, 8, [](C& c) { c.requestInterfaceMode(); }},
        {"dataSetChanged", 3, 9, [](C& c) { c.requestDataSet(); }},
        {"transportDelayChanged", 3, 13, [](C& c) { c.requestTransportDelay(); }},
        {"isNavData2MasterChannelChanged", 3, 18, [](C& c) { c.requestNavData2MasterChannel(); }},
        {"activeGnssChanged", 3, 32, [](C& c) { c.requestActiveGnss(); }},
        {"sbasMaskChanged", 3, 33, [](C& c) { c.requestSbasMask(); }},
        {"solutionMaskChanged", 3, 37, [](C& c) { c.requestSolutionMask(); }},
        {"ionoModelChanged", 3, 45, [](C& c) { c.requestIonoModel(); }},
        {"ionoCorrChanged", 3, 47, [](C& c) { c.requestIonoCorr(); }},
        {"ppsCtrlChanged", 3, 64, [](C& c) { c.requestPpsCtrl(); }},
        {"userTagChanged", 3, 68, [](C& c) { c.requestUserTag(); }},
        {"llaChange", 5, 0, [](C& c) { c.requestLla(); }},
        {"oldClbDataChange", 5, 3, [](C& c) { c.requestOldClbData(); }},
        {"newClbDataChange", 5, 4, [](C& c) { c.requestNewClbData(); }},
        {"fwrVersionsChanged", 6, 0, [](C& c) { c.requestFwrVersions(); }},
        {"fwrVersionsNewChanged", 6, 7, [](C& c) { c.requestFwrVersionsNew(); }},
        {"firmwareTypeReceived", 6, 6, [](C& c) { c.requestFirmwareType(); }},
        {"firmwarePageReceived", 6, 2, [](C& c) { c.requestNativeFirmwarePage(3); }},
        {"bestPosChanged", 8, 1, [](C& c) { c.requestBestPos(); }},
        {"maskChanged", 8, 3, [](C& c) { c.requestMask(); }},
        {"rtsmMaskDataChanged", 8, 17, [](C& c) { c.requestRtsmMaskData(); }},
        {"kvxbMaskDataChanged", 8, 33, [](C& c) { c.requestKvxbMaskData(); }},
        {"kx2031N1RegChanged", 11, 1, [](C& c) { c.requestKx2031N1Reg(9); }},
        {"primFrqChanged", 12, 0, [](C& c) { c.requestPrimFrq(); }},
        {"lCodesChanged", 12, 3, [](C& c) { c.requestLCodes(); }},
        {"swapFrqChanged", 12, 5, [](C& c) { c.requestSwapFrq(); }},
        {"posAcrEstChanged", 13, 5, [](C& c) { c.requestPosAcrEst(); }},
        {"dbgByte2Changed", 200, 2, [](C& c) { c.requestDbgByte2(); }},
        {"debugChannelChanged", 200, 4, [](C& c) { c.requestDebugChannel(); }},
        {"msgMaskDataChanged", 200, 5, [](C& c) { c.requestMsgMaskData(); }},
        {nullptr, 3, 0, [](C& c) { c.requestOpen(); }},
        {nullptr, 3, 1, [](C& c) { c.requestLinkCheck(); }},
        {nullptr, 3, 66, [](C& c) { c.saveStg(2); }},
        {nullptr, 3, 196, [](C& c) { c.setUserTag(QStringLiteral("#tag")); }},
        {nullptr, 3, 175, [](C& c) { c.setIonoCorr(C::IONO_AUTO, 3.5f, {true}); }},
        {nullptr, 5, 132, [](C& c) { c.setNewClbData(C::CalibrationData()); }},
        {nullptr, 6, 130, [](C& c) { c.writeNativeFirmwarePage(1, QByteArray(1024, 'p')); }},
        {nullptr, 7, 128, [](C& c) { c.forceRestart(2); }},
        {nullptr, 8, 161, [](C& c) { c.setKvxbMaskData({KVXB_IONUTC}); }},
        {nullptr, 12, 128, [](C& c) { c.setPrimFrq({C::FREQUENCY_1}); }},
        {nullptr, 13, 143, [](C& c) { c.resetPppControls(); }},
        {nullptr, 200, 133, [](C& c) { c.setMsgMaskData({MESSAGE_WARN}); }},
    };
    return all;
}

RequestKey keyOf(const Request& request)
{
    return RequestKey(static_cast<MsgType>(request.type),
                      static_cast<unsigned char>(request.subId));
}

} // namespace

class TestCommandFuzz : public QObject
{
    Q_OBJECT

private slots:
    void everyRequestEndsInExactlyOneOutcome_data();
    void everyRequestEndsInExactlyOneOutcome();
};

void TestCommandFuzz::everyRequestEndsInExactlyOneOutcome_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 7") << 7u;
    QTest::newRow("seed 20240601") << 20240601u;
}

void TestCommandFuzz::everyRequestEndsInExactlyOneOutcome()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    ReplySource source;
    FrameRecorder writer;
    BinaryConfigurator engine(&writer, &source);

    SignalSpies spies(&engine);

    QQueue<int> pending; // indexes into requests(), in queue order
    // The index is enqueued before the engine is called, so the model already knows the command
    // should the call itself emit a signal.
    auto queueRandom = [&] {
        const int index = random.bounded(requests().size());
        pending.enqueue(index);
        requests().at(index).queue(engine);
    };
    // Handlers queue more requests while a reply is being handled.
    connect(&engine, &BinaryConfigurator::requestCompleted, this, [&] {
        // One completion or error in four queues another command and data signals queue none, so
        // the 150 initial commands grow to about 200 at most on average and the loop runs dry.
        if (random.bounded(4) == 0)
            queueRandom();
    });
    connect(&engine, &BinaryConfigurator::requestError, this, [&] {
        if (random.bounded(4) == 0)
            queueRandom();
    });

    // The one signal since the last check must be the head's outcome.
    auto checkOutcome = [&](const Request& head, QList<QByteArray> outcome) {
        // A register read reports its address besides its outcome.
        const int registerReports = outcome.removeAll("kx2031RegRead")
                                    + outcome.removeAll("kx2031RegFailed");
        // One report is due for a register read with sub-id 0 or 1, none otherwise. The list is a
        // by-value copy, so removing the reports leaves just the outcome to check.
        QCOMPARE(registerReports, head.type == MSG_RF_REGISTERS && head.subId < 2 ? 1 : 0);
        QCOMPARE(outcome.size(), 1);
        if (outcome.at(0) == "requestError" || outcome.at(0) == "requestCompleted") {
            QCOMPARE(spies[outcome.at(0)].last().at(0).value<RequestKey>(), keyOf(head));
        } else {
            // What remains is a data signal, which a command with a null dataSignal must not
            // produce.
            QVERIFY(head.dataSignal);
            QCOMPARE(outcome.at(0), QByteArray(head.dataSignal));
        }
    };

    for (int i = 0; i < 150; ++i)
        queueRandom();
    int timeouts = 0;
    int answered = 0;
    int resyncs = 0;
    while (!pending.isEmpty()) {
        if (engine.isResyncing()) {
            // Out of step: the one frame out is a sync read, and every reply
            // but its own is dropped.
            ++resyncs;
            const QByteArray frame = writer.frames.last();
            // Bytes 2 and 3 of a frame are the type and the sub-id; quint8 keeps values above 127
            // from turning negative.
            const RequestKey sync(static_cast<MsgType>(quint8(frame.at(2))), quint8(frame.at(3)));
            QVERIFY(sync == C::syncRead(5) || sync == C::syncRead(25));
            const int framesBefore = writer.frames.size();
            // Half the time an acknowledgement comes first. If it ended the resync, the next
            // command would go out and take the data reply below as its own, which would show up
            // as a signal.
            if (random.bounded(2))
                source.reply(BMT_COMPLETED);
            source.reply(BMT_DATA, QByteArray(sync == C::syncRead(5) ? 5 : 25, '\0'));
            QCOMPARE(spies.takeNew(), QList<QByteArray>());
            QVERIFY(!engine.isResyncing());
            // The command at the head of pending was held back and goes out now. It is still
            // unanswered, so nothing is dequeued.
            QCOMPARE(writer.frames.size(), framesBefore + 1);
            continue;
        }
        const Request& head = requests().at(pending.head());
        const int framesBefore = writer.frames.size();
        // Only the link check is left unanswered, so that time-outs stay short.
        int status = -1;
        // At most six time-outs per seed, with up to 2000 ms for each, keep the waiting within
        // about 12 seconds.
        if (head.subId == 1 && head.type == 3 && timeouts < 6 && random.bounded(2) == 0) {
            ++timeouts;
            QVERIFY(spies["requestError"].wait(2000));
        } else {
            // Of six draws, one gives an error, one an acknowledgement, two give data and two a
            // random byte that need not be a named status.
            switch (random.bounded(6)) {
            case 0: status = BMT_ERROR; break;
            case 1: status = BMT_COMPLETED; break;
            case 2: case 3: status = BMT_DATA; break;
            default: status = random.bounded(256); break;
            }
            // A firmware read answered by an acknowledgement may still answer
            // with any length, a sync read's too: none could go for a minute.
            if (head.type == MSG_FIRMWARE && head.dataSignal && status == BMT_COMPLETED)
                status = BMT_DATA;
            // Half the payloads have 0 to 7 bytes, close to the small layouts; the others have 0
            // to 399, enough to fill a calibration table of 336 bytes.
            QByteArray payload(random.bounded(random.bounded(2) ? 8 : 400), '\0');
            for (char& byte : payload)
                byte = static_cast<char>(random.bounded(256));
            source.reply(static_cast<BmtStatus>(status), payload);
        }
        // In step nothing else may answer: every reply is the head's outcome.
        const QList<QByteArray> fresh = spies.takeNew();
        ++answered;
        checkOutcome(head, fresh);
        // A failed QCOMPARE inside the lambda returns from the lambda alone, so the loop has to
        // ask for the failure and stop itself.
        if (QTest::currentTestFailed()) {
            qWarning("seed %u, request %d (%d,%d)", seed, answered, head.type, head.subId);
            return;
        }
        // Handlers may have appended commands during the reply, so the head stays in place until
        // its outcome has been checked.
        pending.dequeue();
        // The next frame went out, and only one: the next command, or a sync read.
        QTRY_COMPARE_WITH_TIMEOUT(writer.frames.size(), framesBefore + (pending.isEmpty() ? 0 : 1),
                                  2000);
    }
    // These make sure that the run reached the resync branch and that the initial 150 commands
    // were really answered.
    QVERIFY(resyncs > 0);
    QVERIFY(answered >= 150);

    // Idle again: stray replies change nothing.
    for (int i = 0; i < 20; ++i)
        source.reply(static_cast<BmtStatus>(random.bounded(256)), QByteArray(5, 'z'));
    QCOMPARE(spies.takeNew(), QList<QByteArray>());
}

QTEST_GUILESS_MAIN(TestCommandFuzz)
#include "tst_commandfuzz.moc"
