/*
 * Drives a BinaryConfigurator from both ends, checking the frames it writes and the signals it
 * raises for each kind of reply. Some tests use an engine joined to a FakeReceiver, which answers
 * by itself while the test waits. Others put a local engine between a FrameRecorder and a
 * ReplySource, so the test hands in each reply and can count frames right after it. The engine
 * keeps one command in flight and queues the rest, so a later request that gets its answer shows
 * that the one before it is settled. Values and behaviours have to be set before the receiver gets
 * the frame they concern.
 */
#include "command/binaryconfigurator.h"
#include "core/parserproxy.h"
#include "support/commandharness.h"
#include "support/engineloopback.h"
#include "support/fakereceiver.h"
#include "support/waituntil.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cstring>

// The engine's services for the service tools: register reads that name their
// address, calibration tables that arrive whole or not at all, and hand-made
// commands that go through the queue.
namespace {

using C = BinaryConfigurator;
using Behaviour = FakeReceiver::Behaviour;

RequestKey key(int type, int subId)
{
    return RequestKey(static_cast<MsgType>(type), static_cast<unsigned char>(subId));
}

// The bytes are copied in the host's own order, with no conversion to a fixed one.
QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

// A register's value is 0x1000 + its address, and chip 1 adds 0x10000.
quint32 registerValue(int chip, int address)
{
    return 0x1000u + quint32(address) + (chip ? 0x10000u : 0u);
}

// Sub-id is the chip and the first payload byte the address, so the value alone tells which
// register was asked for. The cast to quint8 matters where char is signed: address 255 would
// otherwise count as -1 and give 0xfff instead of 0x10ff.
FakeReceiver::Answer registerAnswer(const FakeReceiver::Frame& frame)
{
    FakeReceiver::Answer answer;
    answer.status = BMT_DATA;
    answer.payload = u32(registerValue(frame.subId, static_cast<quint8>(frame.payload.at(0))));
    return answer;
}

// Chip and address come out in decimal, the value in hex: chip 1, address 12, value 0x1100c reads
// "1 12 1100c".
QString readText(const QList<QVariant>& arguments)
{
    return QStringLiteral("%1 %2 %3")
        .arg(arguments.at(0).toInt())
        .arg(arguments.at(1).value<uchar>())
        .arg(arguments.at(2).toUInt(), 0, 16);
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so no queue,
// time-out or scripted behaviour carries over from one to the next.
class TestServiceCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void registerReadsNameTheirChipAndAddress();
    void failedRegisterReadNamesItsAddress_data();
    void failedRegisterReadNamesItsAddress();
    void lateReplyNeverBecomesARegisterValue();
    void registerReadGoesAfterASyncReadOnlyAfterATimeout();

    void shortCalibrationTableIsAnError_data();
    void shortCalibrationTableIsAnError();
    void wholeCalibrationTableIsDelivered();

    void rawCommandGoesOutAsComposed();
    void rawCommandTooLongIsRefused();
    void rawCommandWaitsForTheReadInFlight();
    void rawCommandIsRetiredByTimeoutWithoutSignal();
    void rawCommandSurvivesDropQueuedCommands();
    void rawCommandReplyIsNeverDecoded();

private:
    QScopedPointer<EngineLoopback> rig;
    // This and engine are taken from rig in init(), and hold only until cleanup() resets it.
    FakeReceiver* receiver = nullptr;
    C* engine = nullptr;
};

void TestServiceCommands::init()
{
    rig.reset(new EngineLoopback);
    receiver = rig->receiver;
    engine = rig->engine;
    QVERIFY(rig->connectLink());
    receiver->setHandler(MSG_RF_REGISTERS, 0, registerAnswer);
    receiver->setHandler(MSG_RF_REGISTERS, 1, registerAnswer);
}

void TestServiceCommands::cleanup()
{
    rig.reset();
}

// The three requests are queued back to back, and the answers must keep that order and each its
// own address: 55 is 0x37, hence 1037, and 255 is 0xff, hence 10ff. The highest address checks
// that the byte is not taken as signed.
void TestServiceCommands::registerReadsNameTheirChipAndAddress()
{
    QSignalSpy reads(engine, &C::kx2031RegRead);
    QSignalSpy n0(engine, &C::kx2031N0RegChanged);
    engine->requestKx2031N0Reg(55);
    engine->requestKx2031N1Reg(12);
    engine->requestKx2031N0Reg(255);
    QVERIFY(waitUntil([&] { return reads.count() == 3; }));
    QCOMPARE(readText(reads.at(0)), QStringLiteral("0 55 1037"));
    QCOMPARE(readText(reads.at(1)), QStringLiteral("1 12 1100c"));
    QCOMPARE(readText(reads.at(2)), QStringLiteral("0 255 10ff"));
    QCOMPARE(n0.count(), 2); // the chip signals stay as they were
}

void TestServiceCommands::failedRegisterReadNamesItsAddress_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("parameter");
    QTest::newRow("refused") << int(Behaviour::Refuse) << 0;
    QTest::newRow("silent") << int(Behaviour::Silent) << 0;
    QTest::newRow("status outside the protocol") << int(Behaviour::UnknownStatus) << 7;
}

// A failure is reported twice: requestError carries only the type and chip, here 11,1, while
// kx2031RegFailed adds the address. The misbehaviour covers one frame, so the read of 29 fails and
// the read of 30 must still get its value.
void TestServiceCommands::failedRegisterReadNamesItsAddress()
{
    QFETCH(int, behaviour);
    QFETCH(int, parameter);
    receiver->setBehaviour(MSG_RF_REGISTERS, 1, Behaviour(behaviour), parameter, 1);
    QSignalSpy failures(engine, &C::kx2031RegFailed);
    QSignalSpy reads(engine, &C::kx2031RegRead);
    QSignalSpy errors(engine, &C::requestError);
    engine->requestKx2031N1Reg(29);
    engine->requestKx2031N1Reg(30);
    // The wait has to outlast the silent row, where the read of 29 must time out before the read
    // of 30 can go.
    QVERIFY(waitUntil([&] { return reads.count() == 1; }, 4000));
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.at(0).at(0).toInt(), 1);
    QCOMPARE(failures.at(0).at(1).value<uchar>(), uchar(29));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(11, 1));
    QCOMPARE(readText(reads.at(0)), QStringLiteral("1 30 1101e"));
}

void TestServiceCommands::lateReplyNeverBecomesARegisterValue()
{
    // Register 12 answers after its read has timed out; the read of 55 that
    // follows must not take that answer for its own.
    receiver->setBehaviour(MSG_RF_REGISTERS, 0, Behaviour::Late, 1700, 1);
    QSignalSpy reads(engine, &C::kx2031RegRead);
    QSignalSpy failures(engine, &C::kx2031RegFailed);
    engine->requestKx2031N0Reg(12);
    QVERIFY(waitUntil([&] { return failures.count() == 1; }, 3000));
    QCOMPARE(failures.at(0).at(1).value<uchar>(), uchar(12));
    engine->requestKx2031N0Reg(55);
    QVERIFY(waitUntil([&] { return reads.count() == 1; }, 3000));
    // Had the late answer been taken, this would read "0 55 100c", the value of register 12 under
    // the address of 55.
    QCOMPARE(readText(reads.at(0)), QStringLiteral("0 55 1037"));
    // Nothing else arrives as a value.
    QVERIFY(!waitUntil([&] { return reads.count() > 1; }, 700));
    QCOMPARE(failures.count(), 1);
}

void TestServiceCommands::registerReadGoesAfterASyncReadOnlyAfterATimeout()
{
    QSignalSpy reads(engine, &C::kx2031RegRead);
    engine->requestKx2031N0Reg(1);
    QVERIFY(waitUntil([&] { return reads.count() == 1; }));
    QCOMPARE(receiver->receivedFrames().size(), 1); // no time-out so far: nothing else

    // One unanswered debug read is enough to leave the engine unsure whose reply comes next.
    receiver->setBehaviour(MSG_DEBUG, 0, Behaviour::Silent, 0, 1);
    QSignalSpy errors(engine, &C::requestError);
    engine->requestDbgByte0();
    engine->requestKx2031N0Reg(2);
    QVERIFY(waitUntil([&] { return errors.count() == 1; }, 3000));
    QVERIFY(waitUntil([&] { return reads.count() == 2; }, 3000));
    QCOMPARE(readText(reads.at(1)), QStringLiteral("0 2 1002"));
    QStringList keys;
    for (const auto& frame : receiver->receivedFrames())
        keys << QStringLiteral("%1,%2").arg(frame.type).arg(frame.subId);
    // The 3,64 is the sync read. It stands between the timed-out 200,0 and the second register
    // read, which goes only once the sync read has been answered.
    QCOMPARE(keys, (QStringList{"11,0", "200,0", "3,64", "11,0"}));
}

void TestServiceCommands::shortCalibrationTableIsAnError_data()
{
    QTest::addColumn<int>("subId");
    QTest::addColumn<int>("size");
    QTest::newRow("current table, one row") << 3 << 12;
    QTest::newRow("current table, one byte short") << 3 << 335;
    QTest::newRow("new table, empty") << 4 << 0;
    QTest::newRow("new table, one byte short") << 4 << 335;
}

// A table is 336 bytes, and even 335 must give an error and no table signal.
void TestServiceCommands::shortCalibrationTableIsAnError()
{
    QFETCH(int, subId);
    QFETCH(int, size);
    receiver->setValue(MSG_CALIBRATION, quint8(subId), QByteArray(336, '\x01'));
    receiver->setBehaviour(MSG_CALIBRATION, quint8(subId), Behaviour::ShortPayload, size);
    QSignalSpy oldTables(engine, &C::oldClbDataChange);
    QSignalSpy newTables(engine, &C::newClbDataChange);
    QSignalSpy errors(engine, &C::requestError);
    QSignalSpy rates(engine, &C::uart1BaudRateChanged);
    receiver->setValue(MSG_CONFIGURATION, 2, u32(115200));
    subId == 3 ? engine->requestOldClbData() : engine->requestNewClbData();
    // The baud rate is asked for behind the table, so once it arrives the table request is over
    // and the counts below are final. It also shows that a short table does not hold up the queue.
    engine->requestUart1BaudRate();
    QVERIFY(rates.wait(3000));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(5, subId));
    QCOMPARE(oldTables.count() + newTables.count(), 0);
}

// The pattern i * 7, cut to a byte, differs between neighbouring bytes, so a shifted or reordered
// copy would show. The four bytes of "tail" beyond the 336 must be ignored. Comparing
// sizeof(table) bytes with the image also pins the struct to exactly 336 bytes.
void TestServiceCommands::wholeCalibrationTableIsDelivered()
{
    QByteArray image(336, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7);
    receiver->setValue(MSG_CALIBRATION, 3, image + "tail");
    QSignalSpy tables(engine, &C::oldClbDataChange);
    engine->requestOldClbData();
    QVERIFY(tables.wait(3000));
    const auto table = tables.at(0).at(0).value<C::CalibrationData>();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&table), sizeof(table)), image);
}

void TestServiceCommands::rawCommandGoesOutAsComposed()
{
    // Zero, CR, LF, 0x1a and 0xff must all arrive unaltered.
    const QByteArray payload = QByteArray::fromHex("000d0a1aff");
    QVERIFY(engine->sendRawCommand(0x03, 0x41, QByteArray()));
    QVERIFY(engine->sendRawCommand(0xEE, 0x01, payload));
    QVERIFY(receiver->waitForFrames(2));
    const auto frames = receiver->receivedFrames();
    // An empty command is 8 bytes: 21 4e, type 03, sub-id 41, a zero two-byte length, then two
    // check bytes. The first is the sum 03 + 41 = 44, the second the sum of the running sums, 03 +
    // 44 + 44 + 44 = cf.
    QCOMPARE(frames.at(0).bytes.toHex(), QByteArray("214e0341000044cf"));
    QCOMPARE(frames.at(1).type, quint8(0xEE));
    QCOMPARE(frames.at(1).payload, payload);
}

// 65535 is the most a two-byte length can hold. A longer payload returns false and writes nothing,
// and the next command still goes out at once, so the refused one has left nothing in the queue.
// The 8 added bytes are the frame around the payload.
void TestServiceCommands::rawCommandTooLongIsRefused()
{
    FrameRecorder writer;
    ReplySource source;
    C local(&writer, &source);
    QVERIFY(!local.sendRawCommand(3, 1, QByteArray(65536, 'x')));
    QCOMPARE(writer.frames.size(), 0);
    QVERIFY(local.sendRawCommand(3, 1, QByteArray(65535, 'x')));
    QCOMPARE(writer.frames.size(), 1);
    QCOMPARE(writer.frames.at(0).size(), 65535 + 8);
}

// The raw command repeats the very request in flight, so its reply looks just like a value of
// debug byte 0. The 300 ms delay stays below the time-out, so three frames are expected and no
// sync read among them.
void TestServiceCommands::rawCommandWaitsForTheReadInFlight()
{
    receiver->setValue(MSG_DEBUG, 0, QByteArray("\x2A", 1));
    receiver->setBehaviour(MSG_DEBUG, 0, Behaviour::Late, 300, 1);
    QSignalSpy values(engine, &C::dbgByte0Changed);
    QSignalSpy errors(engine, &C::requestError);
    engine->requestDbgByte0();
    QVERIFY(receiver->waitForFrames(1));
    QVERIFY(engine->sendRawCommand(MSG_DEBUG, 0, QByteArray()));
    engine->requestDbgByte1();
    // Byte 1 is still queued behind the held read and the raw command, so its value can be set
    // after the request.
    receiver->setValue(MSG_DEBUG, 1, QByteArray("\x07", 1));
    QSignalSpy ones(engine, &C::dbgByte1Changed);
    QVERIFY(ones.wait(3000));
    QCOMPARE(values.count(), 1); // the raw command's reply is nobody's value
    QCOMPARE(values.at(0).at(0).toInt(), 0x2A);
    QCOMPARE(ones.at(0).at(0).toInt(), 7);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(receiver->receivedFrames().size(), 3);
}

void TestServiceCommands::rawCommandIsRetiredByTimeoutWithoutSignal()
{
    FrameRecorder writer;
    ReplySource source;
    C local(&writer, &source);
    QSignalSpy errors(&local, &C::requestError);
    QSignalSpy completions(&local, &C::requestCompleted);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(local.sendRawCommand(MSG_CONFIGURATION, 0, QByteArray("open")));
    local.requestLinkCheck();
    QVERIFY(waitUntil([&] { return writer.frames.size() == 2; }, 4000));
    // The default time-out, not the 500 ms of the open probe it resembles.
    QVERIFY(clock.elapsed() >= 1450);
    QCOMPARE(errors.count(), 0);
    // Its reply may still come: the link check goes once a sync read's own
    // reply has shown that it cannot, and the late reply before it is dropped.
    QCOMPARE(writer.frames.at(1), CommandPayload().toFrame(MSG_CONFIGURATION, 64));
    // An acknowledgement cannot answer the sync read, which draws data, so it counts as the raw
    // command's late reply and sends nothing further.
    source.reply(BMT_COMPLETED);
    QCOMPARE(writer.frames.size(), 2);
    // Five bytes is the sync read's reply length, so the line is in step again and the link check
    // goes out.
    source.reply(BMT_DATA, QByteArray(5, 'T'));
    QCOMPARE(writer.frames.size(), 3);
    QCOMPARE(writer.frames.at(2), CommandPayload().toFrame(MSG_CONFIGURATION, 1));
    source.reply(BMT_COMPLETED);
    QCOMPARE(completions.count(), 1);
    QCOMPARE(completions.at(0).at(0).value<RequestKey>(), key(3, 1));
    QCOMPARE(errors.count(), 0);
}

void TestServiceCommands::rawCommandSurvivesDropQueuedCommands()
{
    FrameRecorder writer;
    ReplySource source;
    C local(&writer, &source);
    local.requestDbgByte0();
    local.requestDbgByte1();
    QVERIFY(local.sendRawCommand(0x20, 0x21, QByteArray("x")));
    local.requestDbgByte2();
    // Byte 0 is already in flight and still waits for its reply. Of the three commands queued
    // behind it, only the raw one stays, and that reply releases it.
    local.dropQueuedCommands();
    source.reply(BMT_DATA, QByteArray("\x01", 1));
    QCOMPARE(writer.frames.size(), 2);
    QCOMPARE(writer.frames.at(1), buildFrame(buildFrameBody(0x20, 0x21, "x")));
    source.reply(BMT_COMPLETED);
    QCOMPARE(writer.frames.size(), 2); // the others were dropped
}

// Each reply would raise a signal if the request were the engine's own: a full table, a failed
// register read, a completed command. Three frames written show that each reply still retired its
// command and let the next one go.
void TestServiceCommands::rawCommandReplyIsNeverDecoded()
{
    FrameRecorder writer;
    ReplySource source;
    C local(&writer, &source);
    QSignalSpy tables(&local, &C::oldClbDataChange);
    QSignalSpy errors(&local, &C::requestError);
    QSignalSpy completions(&local, &C::requestCompleted);
    QSignalSpy registers(&local, &C::kx2031RegFailed);
    QVERIFY(local.sendRawCommand(MSG_CALIBRATION, 3, QByteArray()));
    QVERIFY(local.sendRawCommand(MSG_RF_REGISTERS, 0, QByteArray("\x37", 1)));
    QVERIFY(local.sendRawCommand(MSG_CALIBRATION, 0, QByteArray()));
    source.reply(BMT_DATA, QByteArray(336, '\x01'));
    source.reply(BMT_ERROR);
    source.reply(BMT_COMPLETED);
    QCOMPARE(writer.frames.size(), 3);
    QCOMPARE(tables.count() + errors.count() + completions.count() + registers.count(), 0);
}

QTEST_MAIN(TestServiceCommands)
#include "tst_servicecommands.moc"
