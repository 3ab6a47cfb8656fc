/*
 * Drives the command engine over a TCP link to a fake receiver and checks what goes out on the
 * wire and which signals come back. The tests prepare answers in the receiver, queue requests on
 * the engine and let the event loop run until a value, an error or a completion is signalled.
 * Requests and outcomes are compared as pairs of message type and sub ID. Behaviours and stored
 * values have to be set before the request they are meant for, and spies have to exist before the
 * signals they count.
 */
#include "command/binaryconfigurator.h"
#include "core/parserproxy.h"
#include "core/socketreader.h"
#include "support/engineloopback.h"
#include "support/fakereceiver.h"
#include "support/signalspies.h"
#include "support/waituntil.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>

namespace {

using C = BinaryConfigurator;
using Behaviour = FakeReceiver::Behaviour;
using Operation = std::function<void(C&)>;

// Takes plain ints so that expectations can be written as the numbers on the wire, such as key(3,
// 163). Both are narrowed by casts, so the sub ID has to lie in 0 to 255.
RequestKey key(int type, int subId)
{
    return RequestKey(static_cast<MsgType>(type), static_cast<unsigned char>(subId));
}

// Drops the payload: two frames of one command with different contents give equal keys.
RequestKey keyOf(const FakeReceiver::Frame& frame)
{
    return key(frame.type, frame.subId);
}

// Keeps the order of arrival and any repeats, so comparing the result checks the order and the
// number of frames as well as which commands came.
QVector<RequestKey> keysOf(const QVector<FakeReceiver::Frame>& frames)
{
    QVector<RequestKey> keys;
    for (const auto& frame : frames)
        keys.append(keyOf(frame));
    return keys;
}

} // namespace

// Needed for Operation to be a test data column and to be fetched by QFETCH. The macro specialises
// a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

// Hears the engine's outcomes through queued connections made by signature,
// as a window in another thread, or any string connect, would.
class OutcomeRelay : public QObject
{
    Q_OBJECT
public:
    // Both lists fill only when the event loop delivers the queued calls, so a test has to let it
    // run before reading them.
    QVector<RequestKey> errors;
    QVector<RequestKey> completions;

public slots:
    // The parameter type is written out because SLOT() compares signatures as text, and an alias
    // such as RequestKey would not match the signal.
    void takeError(QPair<MsgType, unsigned char> request) { errors.append(request); }
    void takeCompletion(QPair<MsgType, unsigned char> request) { completions.append(request); }
};


// The real engine on a real TCP link to the fake receiver; replies come back
// through the real parser proxy in the binary interface mode.
class TestEngineLoopback : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandsGoOutOneAtATime();
    void setThenGetRoundTrip_data();
    void setThenGetRoundTrip();
    void refusalAndUnknownStatusReportError_data();
    void refusalAndUnknownStatusReportError();
    void silentReceiverTimesOutAndNextIsSent();
    void outcomesCrossQueuedConnections();
    void shortPayloadIsAnError();
    void lateReplyIsNotTakenForTheNextCommand();
    void navigationDataBetweenRepliesChangesNothing();
    void nmeaModeLetsEveryCommandTimeOut();
    void receiverGoneLetsCommandsTimeOut();

private:
    // Owns the objects that the raw pointers below refer to; those are valid only from init() to
    // cleanup() and must not be deleted.
    QScopedPointer<EngineLoopback> rig;
    FakeReceiver* receiver = nullptr;
    SocketReader* link = nullptr;
    ParserProxy* parser = nullptr;
    C* engine = nullptr;
};

// Runs before each test function and each data row, so no stored value, behaviour or queued
// command carries over. If the link does not come up, Qt Test skips the test body.
void TestEngineLoopback::init()
{
    rig.reset(new EngineLoopback);
    receiver = rig->receiver;
    link = rig->link;
    parser = rig->parser;
    engine = rig->engine;
    QVERIFY(rig->connectLink());
}

void TestEngineLoopback::cleanup()
{
    rig.reset();
}

void TestEngineLoopback::commandsGoOutOneAtATime()
{
    receiver->setValue(MSG_DEBUG, 0, QByteArray("\x10", 1));
    receiver->setValue(MSG_DEBUG, 1, QByteArray("\x11", 1));
    receiver->setValue(MSG_DEBUG, 2, QByteArray("\x12", 1));
    // Only the first reply is delayed. An engine that did not wait for it would have 300 ms in
    // which to send the other two.
    receiver->setBehaviour(MSG_DEBUG, 0, Behaviour::Late, 300);
    QSignalSpy values0(engine, &C::dbgByte0Changed);
    QSignalSpy values2(engine, &C::dbgByte2Changed);
    // Counted when the late reply is handled, before the next command goes
    // out: the receiver has had 300 ms to take any frame sent too early.
    int framesAtFirstReply = -1;
    connect(engine, &C::dbgByte0Changed, this,
            [&] { framesAtFirstReply = receiver->receivedFrames().size(); });
    engine->requestDbgByte0();
    engine->requestDbgByte1();
    engine->requestDbgByte2();

    // The third value is the last outcome expected, so all three commands have been sent and
    // answered when it arrives.
    QVERIFY(values2.wait(3000));
    QCOMPARE(framesAtFirstReply, 1); // the others waited for the late reply
    QCOMPARE(values0.count(), 1);
    QCOMPARE(values0.at(0).at(0).toInt(), 0x10);
    QCOMPARE(values2.at(0).at(0).toInt(), 0x12);
    QCOMPARE(keysOf(receiver->receivedFrames()),
             (QVector<RequestKey>{key(200, 0), key(200, 1), key(200, 2)}));
    // Compares the whole frame, not only its key, with one built for an empty payload.
    QCOMPARE(receiver->receivedFrames().at(0).bytes, CommandPayload().toFrame(MSG_DEBUG, 0));
    QCOMPARE(receiver->badFrameCount(), 0);
}

// Each row pairs a set with its get, the name of the signal that carries the value, and the text
// of that signal's arguments. The set's payload becomes the get's answer in the receiver's store,
// so a row passes only if encoding and decoding agree.
void TestEngineLoopback::setThenGetRoundTrip_data()
{
    QTest::addColumn<Operation>("set");
    QTest::addColumn<Operation>("get");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QString>("expected");

    // The tag has 6 characters but 11 bytes in UTF-8: three letters of 2 bytes, a 3-byte sign and
    // two single bytes. A length counted in characters would cut it.
    QTest::newRow("user tag in UTF-8") << Operation([](C& c) { c.setUserTag(QStringLiteral("Тег №1")); })
                                       << Operation([](C& c) { c.requestUserTag(); })
                                       << QByteArray("userTagChanged") << QStringLiteral("Тег №1");
    // Sets the first, a middle and the last of the 29 flags, so a shift or a lost end bit shows.
    QTest::newRow("data set") << Operation([](C& c) {
        QVector<bool> v(29, false);
        v[0] = v[13] = v[28] = true;
        c.setDataSet(v);
    }) << Operation([](C& c) { c.requestDataSet(); }) << QByteArray("dataSetChanged")
                              << bitsText(29, {0, 13, 28});
    QTest::newRow("rtcm mask") << Operation([](C& c) {
        c.setRtsmMaskData({RTCM_1041, RTCM_1004_1012, RTCM_1006});
    }) << Operation([](C& c) { c.requestRtsmMaskData(); }) << QByteArray("rtsmMaskDataChanged")
                               << QStringLiteral("0,5,9");
    // The fraction does not survive the trip: 42.9 is set and 42 is expected back.
    QTest::newRow("iono correction") << Operation([](C& c) {
        QVector<bool> mask(10, false);
        mask[2] = true;
        c.setIonoCorr(C::IONO_SBAS_GRID, 42.9f, mask);
    }) << Operation([](C& c) { c.requestIonoCorr(); }) << QByteArray("ionoCorrChanged")
                                     << "9 | 42 | " + bitsText(10, {2});
    QTest::newRow("reference position") << Operation([](C& c) { c.setLla(55.75, 37.62, 150.0); })
                                        << Operation([](C& c) { c.requestLla(); })
                                        << QByteArray("llaChange")
                                        << QStringLiteral("55.75 | 37.62 | 150");
    // A negative delay shows whether the sign is kept in both directions.
    QTest::newRow("pps control") << Operation([](C& c) { c.setPpsCtrl(-250, C::PPS_GAL); })
                                 << Operation([](C& c) { c.requestPpsCtrl(); })
                                 << QByteArray("ppsCtrlChanged") << QStringLiteral("-250 | 4");
    // 0.125 is a power of two and exact in a float, so the text comparison meets no rounding.
    QTest::newRow("ppp float") << Operation([](C& c) { c.setTau(0.125f); })
                               << Operation([](C& c) { c.requestTau(); })
                               << QByteArray("tauChanged") << QStringLiteral("0.125");
    // 300 does not fit in one byte and 65535 is the largest unsigned 16-bit value, so a field read
    // too narrow or as signed changes the text.
    QTest::newRow("codes") << Operation([](C& c) {
        c.setLCodes({7, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 65535});
    }) << Operation([](C& c) { c.requestLCodes(); })
                           << QByteArray("lCodesChanged")
                           << QStringLiteral("7,300,0,0,0,0,0,0,0,0,0,0,1,65535");
    QTest::newRow("channel") << Operation([](C& c) { c.setDebugChannel(C::UART3); })
                             << Operation([](C& c) { c.requestDebugChannel(); })
                             << QByteArray("debugChannelChanged") << QStringLiteral("3");
}

void TestEngineLoopback::setThenGetRoundTrip()
{
    QFETCH(Operation, set);
    QFETCH(Operation, get);
    QFETCH(QByteArray, signal);
    QFETCH(QString, expected);

    SignalSpies spies(engine);
    // Checked before the lookup, so a misspelt signal name in a row fails here. The reference
    // taken next belongs to spies and lives only as long as it does.
    QVERIFY(spies.contains(signal));
    QSignalSpy& values = spies[signal];
    QSignalSpy completions(engine, &C::requestCompleted);
    set(*engine);
    get(*engine);
    // Both operations are queued at once; the value can only come after the set has been dealt
    // with. At that point one completion is counted, the set's own, because the get reports
    // through its value signal.
    QVERIFY(values.wait(3000));
    QCOMPARE(completions.count(), 1);
    QCOMPARE(argumentsText(values.at(0)), expected);
}

// The rows cover status 0, which is a refusal, and two reply statuses with no meaning to the
// engine, 3 and 255, the top of the byte. The behaviour travels as an int, so the enum needs no
// metatype of its own.
void TestEngineLoopback::refusalAndUnknownStatusReportError_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("parameter");
    QTest::newRow("refused") << int(Behaviour::Refuse) << 0;
    QTest::newRow("status 3") << int(Behaviour::UnknownStatus) << 3;
    QTest::newRow("status 255") << int(Behaviour::UnknownStatus) << 255;
}

// The set has sub ID 163, which is 128 + 35, and the get has 35. Only the set is made to fail, so
// the value arriving for the get shows that the engine went on after the error.
void TestEngineLoopback::refusalAndUnknownStatusReportError()
{
    QFETCH(int, behaviour);
    QFETCH(int, parameter);
    receiver->setBehaviour(MSG_CONFIGURATION, 163, static_cast<Behaviour>(behaviour), parameter);
    receiver->setValue(MSG_CONFIGURATION, 35, QByteArray("\x02", 1));
    QSignalSpy errors(engine, &C::requestError);
    QSignalSpy completions(engine, &C::requestCompleted);
    QSignalSpy rates(engine, &C::solutionRateChanged);
    engine->setSolutionRate(C::RATE_5_HZ); // a settings page's save waits for this outcome
    engine->requestSolutionRate();
    QVERIFY(rates.wait(3000));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(3, 163));
    QCOMPARE(completions.count(), 0);
}

void TestEngineLoopback::outcomesCrossQueuedConnections()
{
    receiver->setBehaviour(MSG_CONFIGURATION, 1, Behaviour::Refuse);
    OutcomeRelay relay;
    // A queued connection copies its arguments into an event, so connect() fails here if the
    // argument type is not registered with Qt. Checking the result catches that at once instead of
    // as a missing call later.
    QVERIFY(connect(engine, SIGNAL(requestError(QPair<MsgType, unsigned char>)), &relay,
                    SLOT(takeError(QPair<MsgType, unsigned char>)), Qt::QueuedConnection));
    QVERIFY(connect(engine, SIGNAL(requestCompleted(QPair<MsgType, unsigned char>)), &relay,
                    SLOT(takeCompletion(QPair<MsgType, unsigned char>)), Qt::QueuedConnection));
    QSignalSpy errors(engine, SIGNAL(requestError(QPair<MsgType, unsigned char>)));
    // A spy made from a signature string is invalid when no signal has exactly that text.
    QVERIFY(errors.isValid());
    engine->requestLinkCheck();
    engine->requestOpen();
    // The refused link check goes first and the open probe second. Queued calls to one object
    // arrive in the order they were posted, so once the completion is there the error has been
    // delivered too.
    QTRY_COMPARE(relay.completions.size(), 1);
    QCOMPARE(relay.errors, QVector<RequestKey>{key(3, 1)});
    QCOMPARE(relay.completions, QVector<RequestKey>{key(3, 0)});
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(3, 1));
}

// The open probe is queued behind a link check that gets no answer, so its completion shows that a
// timeout frees the queue.
void TestEngineLoopback::silentReceiverTimesOutAndNextIsSent()
{
    receiver->setBehaviour(MSG_CONFIGURATION, 1, Behaviour::Silent);
    QSignalSpy errors(engine, &C::requestError);
    QSignalSpy completions(engine, &C::requestCompleted);
    QElapsedTimer clock;
    clock.start();
    engine->requestLinkCheck();
    engine->requestOpen();
    QVERIFY(completions.wait(3000));
    // The clock starts before the first request, so this is a lower limit for the time the engine
    // waited before giving up.
    QVERIFY(clock.elapsed() >= 295);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(3, 1));
    QCOMPARE(completions.at(0).at(0).value<RequestKey>(), key(3, 0));
    // The link check's acknowledgement may still come: the open probe goes
    // once a sync read's own reply has shown that it cannot.
    const auto frames = receiver->receivedFrames();
    // The sync read (3, 64) goes out between the two commands, yet it shows up neither as an error
    // nor as a completion above: callers hear only of their own requests.
    QCOMPARE(keysOf(frames), (QVector<RequestKey>{key(3, 1), key(3, 64), key(3, 0)}));
    QCOMPARE(frames.last().payload, QByteArray("open"));
}

// Two reads get replies with a good status but too few bytes: 2 of 4 for the mask and 12 of 336
// for the table. Each has to end in requestError, in the order asked, and without its value
// signal.
void TestEngineLoopback::shortPayloadIsAnError()
{
    receiver->setValue(MSG_RAW_DATA, 3, QByteArray("\x1F\x1E\x05\x01", 4));
    receiver->setBehaviour(MSG_RAW_DATA, 3, Behaviour::ShortPayload, 2);
    receiver->setValue(MSG_CALIBRATION, 3, QByteArray(336, '\x01'));
    receiver->setBehaviour(MSG_CALIBRATION, 3, Behaviour::ShortPayload, 12);
    QSignalSpy masks(engine, &C::maskChanged);
    QSignalSpy tables(engine, &C::oldClbDataChange);
    QSignalSpy errors(engine, &C::requestError);
    engine->requestMask();
    engine->requestOldClbData();
    QVERIFY(waitUntil([&] { return errors.count() == 2; }, 3000));
    // Missing fields are no zeros: a mask read as 0 would be written back.
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(8, 3));
    QCOMPARE(masks.count(), 0);
    // A calibration table is written back whole: a short one is no table.
    QCOMPARE(errors.at(1).at(0).value<RequestKey>(), key(5, 3));
    QCOMPARE(tables.count(), 0);
}

void TestEngineLoopback::lateReplyIsNotTakenForTheNextCommand()
{
    receiver->setValue(MSG_DEBUG, 0, QByteArray("\x01", 1));
    // The delay has to be longer than the engine's reply timeout, or the value would arrive
    // normally and no error would come.
    receiver->setBehaviour(MSG_DEBUG, 0, Behaviour::Late, 1700);
    QSignalSpy errors(engine, &C::requestError);
    QSignalSpy values(engine, &C::dbgByte0Changed);
    QSignalSpy completions(engine, &C::requestCompleted);
    engine->requestDbgByte0();
    engine->setDbgByte1(4);
    QVERIFY(errors.wait(3000));
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(200, 0));
    // The data reply meant for (200,0) comes while the set waits: it is
    // dropped, and the set's outcome is its own acknowledgement.
    QTRY_COMPARE_WITH_TIMEOUT(completions.count(), 1, 5000);
    // 129 is 128 + 1, the set of debug byte 1. Had the late data been taken as its answer, this
    // completion would not stand for an acknowledgement.
    QCOMPARE(completions.at(0).at(0).value<RequestKey>(), key(200, 129));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(values.count(), 0);
    // After the late reply the engine has to be idle again, with no reply still expected;
    // otherwise later commands would be held back or matched wrongly.
    QVERIFY(!engine->isResyncing());
    QCOMPARE(engine->repliesOutstanding(), 0);
}

void TestEngineLoopback::navigationDataBetweenRepliesChangesNothing()
{
    QSignalSpy lines(parser, &ParserProxy::dataParsed);
    QSignalSpy rawData(parser, &ParserProxy::rawNovDataIsReceived);
    // Little-endian: 00 C2 01 00 is 0x0001C200, which is the 115200 expected below.
    receiver->setValue(MSG_CONFIGURATION, 2, QByteArray("\x00\xC2\x01\x00", 4));
    receiver->setBehaviour(MSG_CONFIGURATION, 2, Behaviour::Late, 20);
    // Mixes a framed NMEA line, loose bytes that form no whole frame and a raw data frame, so the
    // parser has to find each reply among all of them.
    receiver->startStreaming({FakeReceiver::frame(1, 2, "$GPGGA,,,,,,0,,,,,,,,*66\r\n"),
                              QByteArray("\x21\x4E\x01", 3), QByteArray("noise"),
                              FakeReceiver::frame(2, 0, "raw")},
                             2);
    // Makes sure the stream is already being parsed before the first request goes out.
    QVERIFY(lines.wait(3000));
    const int linesBefore = lines.count();
    QSignalSpy rates(engine, &C::uart1BaudRateChanged);
    QSignalSpy errors(engine, &C::requestError);
    // Sent one at a time with 20 ms before each reply, the ten requests take at least 200 ms, or a
    // hundred stream intervals. The limits of five below are therefore loose.
    for (int i = 0; i < 10; ++i)
        engine->requestUart1BaudRate();
    QTRY_COMPARE_WITH_TIMEOUT(rates.count(), 10, 10000);
    receiver->stopStreaming();
    QCOMPARE(errors.count(), 0);
    for (const auto& arguments : rates)
        QCOMPARE(arguments.at(0).toInt(), 115200);
    // The stream went on between the replies.
    QVERIFY(lines.count() > linesBefore + 5);
    QVERIFY(rawData.count() > 5);
}

void TestEngineLoopback::nmeaModeLetsEveryCommandTimeOut()
{
    // Has to come before the requests: from here on the parser does not hand binary replies to the
    // engine, so both requests end as errors.
    parser->setInterfaceMode(INTERFACE_NMEA);
    receiver->setValue(MSG_DEBUG, 0, QByteArray("\x01", 1));
    QSignalSpy errors(engine, &C::requestError);
    QSignalSpy values(engine, &C::dbgByte0Changed);
    engine->requestLinkCheck();
    engine->requestLinkCheck();
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, 3000);
    QCOMPARE(values.count(), 0);
    // The frames did reach the receiver, so the timeouts come from the reply side and not from a
    // dead link.
    QCOMPARE(receiver->receivedFrames().size(), 2);
}

void TestEngineLoopback::receiverGoneLetsCommandsTimeOut()
{
    QSignalSpy linkErrors(link, &iReader::error);
    receiver->disconnectClient();
    // Waits until the link itself has noticed the loss, so the requests below are made on a
    // connection known to be gone. Each still has to end in its own error, in order, and not stay
    // queued.
    QVERIFY(linkErrors.wait(3000));
    QSignalSpy errors(engine, &C::requestError);
    engine->requestLinkCheck();
    engine->requestOpen();
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, 3000);
    QCOMPARE(errors.at(0).at(0).value<RequestKey>(), key(3, 1));
    QCOMPARE(errors.at(1).at(0).value<RequestKey>(), key(3, 0));
}

// Starts a QCoreApplication, whose event loop the sockets and timers need, without a display. The
// moc file is included because classes with Q_OBJECT are defined in this source file.
QTEST_GUILESS_MAIN(TestEngineLoopback)
#include "tst_engineloopback.moc"
