/*
 * Runs the baud rate search on a controller linked to a pseudo-terminal, with LineReceiver at the
 * far end answering only at its own rate. For each rate the service reopens the link, waits 200 ms
 * and sends the open probe; an accepted probe is followed by the link check, and a time-out by the
 * next rate. The tests compare three records of this: the rates shown, the result, and the frames
 * logged with the line rate they arrived at. Further tests put a TCP connection in the link's
 * place, or use the configurator once the search is over.
 */
#include "command/baudrateservice.h"
#include "command/binaryconfigurator.h"
#include "core/controller.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"
#include "support/fakereceiver.h"
#include "support/ptypair.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>
#include <QtTest>

namespace {

// The receiver's end of a serial line: reads the program's frames and answers
// the open probe (3,0) and the link check (3,1), and the reads it holds a
// value for, only while the line runs at the receiver's own rate. Every frame
// is logged as "type,subId@rate".
class LineReceiver : public QObject
{
    Q_OBJECT
public:
    // Polls every 2 ms from a timer, so it answers only while the test runs the event loop. The
    // pseudo-terminal is held by reference and has to outlive this object.
    LineReceiver(PtyPair& pty, int rate) : m_pty(pty), m_rate(rate)
    {
        connect(&m_poll, &QTimer::timeout, this, &LineReceiver::poll);
        m_poll.start(2);
    }

    // The status answered to (3, subId) at the receiver's rate; -1 for none.
    QHash<int, int> statusBySubId{{0, BMT_COMPLETED}, {1, BMT_COMPLETED}};
    // Used for a subId that has no status: a status, where there is one, wins over a value.
    QHash<int, QByteArray> valueBySubId; // reads answered with data
    QStringList log;

private:
    void poll()
    {
        // New bytes are appended to what earlier polls left, so a frame that arrives in two pieces
        // can still be put together.
        m_buffer += m_pty.readAvailableFromSlave();
        // The rate the program has set on its end. It is read once per poll and stands for all
        // frames taken in that poll.
        const int lineRate = m_pty.slaveBaudRate();
        for (const auto& frame : FakeReceiver::takeFrames(m_buffer)) {
            // Logged before the rate is checked, so that probes at a wrong rate appear in the log
            // although they get no answer.
            log << QStringLiteral("%1,%2@%3").arg(frame.type).arg(frame.subId).arg(lineRate);
            if (lineRate != m_rate || frame.type != MSG_CONFIGURATION)
                continue;
            // A subId with neither a status nor a value gets no reply, which lets the program's
            // request run into its time-out.
            const int status = statusBySubId.value(frame.subId, -1);
            if (status >= 0)
                m_pty.writeToSlave(FakeReceiver::frame(0, quint8(status), QByteArray()));
            else if (valueBySubId.contains(frame.subId))
                m_pty.writeToSlave(FakeReceiver::frame(0, BMT_DATA, valueBySubId.value(frame.subId)));
        }
    }

    PtyPair& m_pty;
    int m_rate;
    QTimer m_poll;
    QByteArray m_buffer;
};

// Turns the first argument of each emission into text, so that rates and the result can be
// compared as lists: true becomes "true" and 460800 becomes "460800".
QStringList texts(const QSignalSpy& spy)
{
    QStringList result;
    for (const auto& arguments : spy)
        result << arguments.at(0).toString();
    return result;
}

} // namespace

// The search on a real controller whose serial link is a pseudo-terminal.
class TestBaudRateService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findsReceiverOnSecondTry();
    void silentReceiverIsNotFound();
    void refusedLinkCheckEndsSearch();
    void startWhileSearchingMakesNoSecondSearch_data();
    void startWhileSearchingMakesNoSecondSearch();
    void stopDuringSettleStillSendsProbe();
    void settleTimeIsNeverShort();
    void searchRunsAgainAfterItEnded();
    void nothingWithoutController();
    void reopensLinkAtRate();
    void tcpLinkGetsOneTryOnItsConnection_data();
    void tcpLinkGetsOneTryOnItsConnection();
    void tcpLinkKeepsItsConnectionOnRateChange();
    void searchLeavesNoReplyOwed_data();
    void searchLeavesNoReplyOwed();

private:
    // Waits for the end of the search; the time it took in elapsedMs.
    bool waitForResult(int timeoutMs, qint64* elapsedMs = nullptr);

    // Declared in order of dependence. Members are destroyed in reverse, so the spies would go
    // first and the pseudo-terminal last, the same order that cleanup() keeps.
    QScopedPointer<PtyPair> pty;
    QScopedPointer<Controller> controller;
    QScopedPointer<BaudRateService> service;
    QScopedPointer<LineReceiver> line;
    QScopedPointer<QSignalSpy> rates;
    QScopedPointer<QSignalSpy> results;
    QElapsedTimer clock;
};

// Runs before each test and leaves an open link at 9600 and a receiver at 460800, the second rate
// the search tries. The clock starts last, so elapsed times count from about the start of the test
// body.
void TestBaudRateService::init()
{
    pty.reset(new PtyPair);
    QVERIFY(pty->isValid());
    controller.reset(new Controller);
    controller->getParserProxy()->setInterfaceMode(INTERFACE_BINARY);
    ReaderProxy* link = controller->getReaderProxy();
    // Has to exist before start(): the count is checked right afterwards with no event loop in
    // between, so the serial link must open within the call.
    QSignalSpy connected(link, &iReader::connected);
    link->createSerialPortReader(pty->slaveName(), 9600);
    link->start();
    QCOMPARE(connected.count(), 1);
    service.reset(new BaudRateService);
    service->setController(controller.data());
    line.reset(new LineReceiver(*pty, 460800));
    rates.reset(new QSignalSpy(service.data(), &BaudRateService::displayTestBaudRate));
    results.reset(new QSignalSpy(service.data(), &BaudRateService::finishFoundBaudRateMaster));
    clock.start();
}

// Takes things down from the users to the used: the spies and the receiver before the service, the
// service before its controller, and the pseudo-terminal last.
void TestBaudRateService::cleanup()
{
    results.reset();
    rates.reset();
    line.reset();
    service.reset();
    controller.reset();
    // Objects given to deleteLater() normally go when the event loop runs again. Forcing it here
    // makes sure that they are gone before the terminal they had open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // replaced links
    pty.reset();
}

bool TestBaudRateService::waitForResult(int timeoutMs, qint64* elapsedMs)
{
    // The count is looked at first because wait() takes notice only of new emissions: a result
    // that had already arrived would otherwise cost the whole time-out and count as a failure. The
    // elapsed time is written in either case.
    const bool ended = results->count() > 0 || results->wait(timeoutMs);
    if (elapsedMs)
        *elapsedMs = clock.elapsed();
    return ended;
}

void TestBaudRateService::findsReceiverOnSecondTry()
{
    service->startSearch();
    qint64 elapsed = 0;
    QVERIFY(waitForResult(5000, &elapsed));
    // The list begins with -1, shown before the first rate is tried.
    QCOMPARE(texts(*rates), (QStringList{"-1", "115200", "460800"}));
    QCOMPARE(texts(*results), QStringList{"true"});
    QCOMPARE(line->log, (QStringList{"3,0@115200", "3,0@460800", "3,1@460800"}));
    // Two settle times and the open probe's time-out at 115200.
    QVERIFY2(elapsed >= 2 * 200 + 500, qPrintable(QString::number(elapsed)));
    QString port;
    int rate = 0;
    QVERIFY(controller->getReaderProxy()->getSerialPortSettings(port, rate));
    QCOMPARE(rate, 460800);
    QVERIFY(controller->getReaderProxy()->isOpen());
}

// With no status left to answer, every probe times out and all five rates are tried. The link
// check is missing from the log because it follows only an accepted probe. Five times 200 + 500 ms
// gives at least 3500 ms.
void TestBaudRateService::silentReceiverIsNotFound()
{
    line->statusBySubId.clear();
    service->startSearch();
    qint64 elapsed = 0;
    QVERIFY(waitForResult(10000, &elapsed));
    QCOMPARE(texts(*rates), (QStringList{"-1", "115200", "460800", "38400", "19200", "9600"}));
    QCOMPARE(texts(*results), QStringList{"false"});
    QCOMPARE(line->log, (QStringList{"3,0@115200", "3,0@460800", "3,0@38400", "3,0@19200",
                                     "3,0@9600"}));
    QVERIFY2(elapsed >= 5 * (200 + 500), qPrintable(QString::number(elapsed)));
    QString port;
    int rate = 0;
    QVERIFY(controller->getReaderProxy()->getSerialPortSettings(port, rate));
    QCOMPARE(rate, 9600); // left at the last rate tried
}

// The probe is accepted at 115200 and the check after it refused. That ends the search with false
// instead of moving on to 460800, since the receiver's rate was already right.
void TestBaudRateService::refusedLinkCheckEndsSearch()
{
    line.reset(new LineReceiver(*pty, 115200));
    line->statusBySubId[1] = BMT_ERROR;
    service->startSearch();
    QVERIFY(waitForResult(5000));
    // Longer than a settle time of 200 ms, so a search that went on would add a rate and a probe
    // to the records.
    QTest::qWait(300);
    QCOMPARE(texts(*rates), (QStringList{"-1", "115200"}));
    QCOMPARE(texts(*results), QStringList{"false"});
    QCOMPARE(line->log, (QStringList{"3,0@115200", "3,1@115200"}));
}

void TestBaudRateService::startWhileSearchingMakesNoSecondSearch_data()
{
    QTest::addColumn<QList<int>>("laterStartsMs");

    // The delays follow from the course of a search: settling lasts until 200 ms, the first probe
    // waits until about 700 ms, and the second settle time runs until about 900 ms.
    QTest::newRow("at once") << QList<int>{0};
    QTest::newRow("during the first settle time") << QList<int>{150};
    QTest::newRow("while the first probe waits") << QList<int>{450};
    // As two hardware restarts a little apart would start it.
    QTest::newRow("during the second settle time, twice") << QList<int>{750, 800};
}

void TestBaudRateService::startWhileSearchingMakesNoSecondSearch()
{
    QFETCH(QList<int>, laterStartsMs);
    service->startSearch();
    // The service is the context of each shot, so one still pending is dropped if the service is
    // destroyed first.
    for (const int ms : laterStartsMs)
        QTimer::singleShot(ms, service.data(), &BaudRateService::startSearch);
    QVERIFY(waitForResult(5000));
    QTest::qWait(800); // a second search would go on probing
    QCOMPARE(texts(*rates), (QStringList{"-1", "115200", "460800"}));
    QCOMPARE(texts(*results), QStringList{"true"});
    QCOMPARE(line->log, (QStringList{"3,0@115200", "3,0@460800", "3,1@460800"}));
    // A repeated start must not have left a second timer behind, which could fire probes of its
    // own.
    QCOMPARE(service->findChildren<QTimer*>().size(), 1);
}

// The stop comes halfway through the 200 ms. It silences the search but does not call back the
// probe, which still goes out; no result is reported, so the test waits for the configurator's
// error instead.
void TestBaudRateService::stopDuringSettleStillSendsProbe()
{
    QSignalSpy probeErrors(controller->getBinaryConfigurator(), &BinaryConfigurator::requestError);
    service->startSearch();
    QTimer::singleShot(100, service.data(), &BaudRateService::stopSearch);
    // The probe goes out and runs into its time-out; a search that still
    // listened would then reopen the link, settle and probe again.
    QVERIFY(probeErrors.wait(5000));
    QTest::qWait(500);
    QCOMPARE(texts(*rates), (QStringList{"-1", "115200"}));
    QCOMPARE(results->count(), 0);
    QCOMPARE(line->log, QStringList{"3,0@115200"});
}

// Reads the settings of the one timer instead of measuring, so the outcome does not depend on the
// load of the machine. The 5 % would be 10 ms of the 200.
void TestBaudRateService::settleTimeIsNeverShort()
{
    // Each try waits the whole 200 ms between reopening the link and the
    // probe, however busy the machine: a coarse timer may cut it short by 5 %.
    const QList<QTimer*> timers = service->findChildren<QTimer*>();
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers.first()->interval(), 200);
    QCOMPARE(timers.first()->timerType(), Qt::PreciseTimer);
}

void TestBaudRateService::searchRunsAgainAfterItEnded()
{
    service->startSearch();
    QVERIFY(waitForResult(5000));
    // Needed for the second wait as well: waitForResult() returns at once if a result is already
    // there. The link now runs at 460800, yet the new search has to begin at 115200 again.
    results->clear();
    rates->clear();
    line->log.clear();
    service->startSearch();
    QVERIFY(waitForResult(5000));
    QCOMPARE(texts(*rates), (QStringList{"-1", "115200", "460800"}));
    QCOMPARE(texts(*results), QStringList{"true"});
    QCOMPARE(line->log, (QStringList{"3,0@115200", "3,0@460800", "3,1@460800"}));
}

// A service that was never given a controller must do nothing: it shows no rate, not even the -1
// of a starting search, reports -1 as its own rate and leaves the line at 9600. The wait is longer
// than a settle time, so a late probe would be noticed.
void TestBaudRateService::nothingWithoutController()
{
    BaudRateService alone;
    QSignalSpy aloneRates(&alone, &BaudRateService::displayTestBaudRate);
    alone.startSearch();
    alone.setPortBaudRate(19200);
    QCOMPARE(alone.currentPortBaudRate(), -1);
    QTest::qWait(300);
    QCOMPARE(aloneRates.count(), 0);
    QCOMPARE(pty->slaveBaudRate(), 9600);
}

void TestBaudRateService::reopensLinkAtRate()
{
    service->setPortBaudRate(19200);
    QCOMPARE(pty->slaveBaudRate(), 19200);
    QVERIFY(controller->getReaderProxy()->isOpen());
    // Asking for the rate must not close or disturb the link, hence the second look at isOpen().
    QCOMPARE(service->currentPortBaudRate(), 19200);
    QVERIFY(controller->getReaderProxy()->isOpen());
}

// A TCP connection has no rate to vary, so a refused or silent probe ends the search at once, and
// the link check is sent only after an accepted one. The behaviour is stored as int and cast back
// in the test.
void TestBaudRateService::tcpLinkGetsOneTryOnItsConnection_data()
{
    QTest::addColumn<int>("openBehaviour");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QList<int>>("subIds");
    QTest::newRow("answered") << int(FakeReceiver::Behaviour::Normal) << true << QList<int>{0, 1};
    QTest::newRow("refused") << int(FakeReceiver::Behaviour::Refuse) << false << QList<int>{0};
    QTest::newRow("silent") << int(FakeReceiver::Behaviour::Silent) << false << QList<int>{0};
}

void TestBaudRateService::tcpLinkGetsOneTryOnItsConnection()
{
    QFETCH(int, openBehaviour);
    QFETCH(bool, found);
    QFETCH(QList<int>, subIds);

    FakeReceiver receiver;
    QVERIFY(receiver.listen());
    receiver.setBehaviour(MSG_CONFIGURATION, 0, FakeReceiver::Behaviour(openBehaviour));
    QSignalSpy clients(&receiver, &FakeReceiver::clientConnected);
    ReaderProxy* link = controller->getReaderProxy();
    // Both spies are made after the serial link has connected, so the one connection they may
    // count is the TCP one.
    QSignalSpy connected(link, &iReader::connected);
    QSignalSpy errors(link, &iReader::error);
    // Replaces the serial link within the same proxy. The receiver has to be listening by now,
    // since the port is asked from it.
    link->createSocketReader(QStringLiteral("127.0.0.1"), receiver.port());
    link->start();
    QVERIFY(receiver.waitForClient());
    QTRY_COMPARE(connected.count(), 1);

    service->startSearch();
    QVERIFY(waitForResult(5000));
    QCOMPARE(texts(*rates), (QStringList{"-1", "115200"}));
    QCOMPARE(texts(*results), QStringList{found ? "true" : "false"});
    QTest::qWait(300); // a search that went on would reconnect or probe again
    QList<int> sent;
    for (const auto& frame : receiver.receivedFrames()) {
        QCOMPARE(int(frame.type), int(MSG_CONFIGURATION));
        sent << frame.subId;
    }
    QCOMPARE(sent, subIds);
    // The same client, one connection and no error: the search used the link as it found it,
    // without reopening it for the rate.
    QCOMPARE(clients.count(), 1);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(errors.count(), 0);
    QVERIFY(link->isOpen());
}

void TestBaudRateService::tcpLinkKeepsItsConnectionOnRateChange()
{
    FakeReceiver receiver;
    QVERIFY(receiver.listen());
    QSignalSpy clients(&receiver, &FakeReceiver::clientConnected);
    ReaderProxy* link = controller->getReaderProxy();
    QSignalSpy connected(link, &iReader::connected);
    link->createSocketReader(QStringLiteral("127.0.0.1"), receiver.port());
    link->start();
    QTRY_COMPARE(connected.count(), 1);

    // Must leave the connection alone, as there is no serial port to set; the rate read back is
    // -1. The wait gives an unwanted reconnect time to show up in the counts.
    service->setPortBaudRate(19200);
    QCOMPARE(service->currentPortBaudRate(), -1);
    QTest::qWait(200);
    QCOMPARE(clients.count(), 1);
    QCOMPARE(connected.count(), 1);
    QVERIFY(link->isOpen());
    QCOMPARE(link->getConnectionMode(), CONNECTION_TCP_SOCKET);
}

void TestBaudRateService::searchLeavesNoReplyOwed_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("silentProbes");
    // The search goes through 115200, 460800, 38400, 19200 and 9600, so four probes stay
    // unanswered before 9600 and three before 19200.
    QTest::newRow("receiver at 9600") << 9600 << 4;
    QTest::newRow("receiver at 19200") << 19200 << 3;
}

void TestBaudRateService::searchLeavesNoReplyOwed()
{
    QFETCH(int, rate);
    QFETCH(int, silentProbes);
    line.reset(new LineReceiver(*pty, rate));
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end. These reads are the ones requested after the search, and the tag is padded with
    // zeros to 32 bytes.
    line->valueBySubId = {{2, QByteArray("\x00\xC2\x01\x00", 4)},
                          {35, QByteArray(1, 5)},
                          {41, QByteArray(1, 77)},
                          {68, QByteArray("#found") + QByteArray(26, '\0')}};
    // Lets the set command sent at the end complete; without a status or a value it would go
    // unanswered.
    line->statusBySubId[163] = BMT_COMPLETED;
    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    service->startSearch();
    QVERIFY(waitForResult(15000));
    QCOMPARE(texts(*results), QStringList{"true"});
    QCOMPARE(pty->slaveBaudRate(), rate);
    QCOMPARE(line->log.count(QStringLiteral("3,0@%1").arg(rate)), 1);
    // The unanswered probes, the one that was accepted and the link check: 4 + 2 = 6 frames for a
    // receiver at 9600.
    QCOMPARE(line->log.size(), silentProbes + 2);
    // Each probe at a wrong rate went to a link that was then reopened: its
    // reply can never come, and no sync read is needed.
    QVERIFY(!engine->isResyncing());
    QCOMPARE(engine->repliesOutstanding(), 0);

    line->log.clear();
    // The spies start here, after the search, so they count only what the five requests below
    // bring about.
    QSignalSpy errors(engine, &BinaryConfigurator::requestError);
    QSignalSpy completions(engine, &BinaryConfigurator::requestCompleted);
    QSignalSpy tags(engine, &BinaryConfigurator::userTagChanged);
    QSignalSpy uartRates(engine, &BinaryConfigurator::uart1BaudRateChanged);
    QSignalSpy solutionRates(engine, &BinaryConfigurator::solutionRateChanged);
    QSignalSpy arfs(engine, &BinaryConfigurator::arfChanged);
    // All five requests are made in a row without waiting. A reply still owed from the search
    // would shift the answers, and a value would turn up under the wrong signal.
    engine->requestUserTag();
    engine->requestUart1BaudRate();
    engine->requestSolutionRate();
    engine->requestArf();
    engine->setSolutionRate(BinaryConfigurator::RATE_10_HZ);
    // Only the set command completes with a status, as the reads are answered with data. It comes
    // last, so its completion also tells that the reads before it are done.
    QVERIFY(completions.wait(5000));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(tags.count(), 1);
    QCOMPARE(tags.at(0).at(0).toString(), QStringLiteral("#found"));
    QCOMPARE(uartRates.count(), 1);
    QCOMPARE(uartRates.at(0).at(0).toInt(), 115200);
    QCOMPARE(solutionRates.count(), 1);
    QCOMPARE(solutionRates.at(0).at(0).toInt(), 5);
    QCOMPARE(arfs.count(), 1);
    QCOMPARE(arfs.at(0).at(0).toInt(), 77);
    QCOMPARE(completions.count(), 1);
    QCOMPARE(completions.at(0).at(0).value<RequestKey>(), RequestKey(MSG_CONFIGURATION, 163));
    // Nothing was owed, so nothing was asked twice and no sync read went.
    const QString at = QStringLiteral("@%1").arg(rate);
    // The frames went out in the order of the calls, each one once and at the rate that was found.
    QCOMPARE(line->log, (QStringList{"3,68" + at, "3,2" + at, "3,35" + at, "3,41" + at,
                                     "3,163" + at}));
}

QTEST_MAIN(TestBaudRateService)
#include "tst_baudrateservice.moc"
