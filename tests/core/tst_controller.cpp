// The controller builds the receiver machinery of one connection and wires the
// received stream through the parsers into the sentence handler.
#include "command/binaryconfigurator.h"
#include "command/firmwareinstaller.h"
#include "command/firmwarereader.h"
#include "core/controller.h"
#include "core/eventdispatcher.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"
#include "core/sentencehandler.h"

#include "support/handlerlog.h"
#include "support/nmearecordtext.h"

#include <QDir>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Connects the controller's link to a loopback server and returns the server's end.
QTcpSocket* connectLink(Controller& controller, QTcpServer& server)
{
    ReaderProxy* link = controller.getReaderProxy();
    QSignalSpy connected(link, &iReader::connected);
    link->createSocketReader(QStringLiteral("127.0.0.1"), server.serverPort());
    link->start();
    if (!server.hasPendingConnections() && !server.waitForNewConnection(3000))
        return nullptr;
    if (connected.isEmpty() && !connected.wait(3000))
        return nullptr;
    return server.nextPendingConnection();
}

} // namespace

class TestController : public QObject
{
    Q_OBJECT

private slots:
    void childrenInOrder();
    void startsWithoutLink();
    void chunkReachesHandlerSynchronously();
    void loopbackChunkReachesHandler();
    void relayLinkWritesToReceiver();
    void eventDispatcherPassesTag();
    void firmwareClientsShareTheEngine();
    void deletingDeletesChildren();
    void recordedLogs_data();
    void recordedLogs();
    void cleanupTestCase();

private:
    int totalLists = 0;
    int logsFed = 0;
    int logCount = 0;
};

// The children exist in the order the rest of the program relies on, and the getters return them.
void TestController::childrenInOrder()
{
    Controller controller;
    const QObjectList children = controller.children();
    QStringList classes;
    for (QObject* child : children)
        classes.append(QString::fromLatin1(child->metaObject()->className()));
    QCOMPARE(classes, QStringList({"ReaderProxy", "ParserProxy", "SentenceHandler", "BinaryConfigurator",
                                   "ReaderProxy", "FirmwareInstaller", "FirmwareReader",
                                   "EventDispatcher"}));
    QCOMPARE(children.at(0), controller.getReaderProxy());
    QCOMPARE(children.at(1), controller.getParserProxy());
    QCOMPARE(children.at(2), controller.getSentenceHandler());
    QCOMPARE(children.at(3), controller.getBinaryConfigurator());
    QCOMPARE(children.at(4), controller.getRelayReaderProxy());
    QCOMPARE(children.at(5), controller.getFirmwareInstaller());
    QCOMPARE(children.at(6), controller.getFirmwareReader());
    QCOMPARE(children.at(7), controller.getEventDispatcher());
    QVERIFY(controller.getReaderProxy() != controller.getRelayReaderProxy());
    QVERIFY(!controller.getBinaryConfigurator()->clearSatellitesRequested);
}

void TestController::startsWithoutLink()
{
    Controller controller;
    QCOMPARE(controller.getReaderProxy()->getConnectionMode(), CONNECTION_NONE);
    QVERIFY(!controller.getReaderProxy()->isOpen());
    controller.getReaderProxy()->sendData("nothing to send it to");
}

// A chunk from the link has passed the parser proxy and the handler before the emission returns.
void TestController::chunkReachesHandlerSynchronously()
{
    Controller controller;
    controller.getParserProxy()->setInterfaceMode(INTERFACE_NMEA);
    HandlerLog log(controller.getSentenceHandler());
    QSignalSpy display(controller.getParserProxy(), &ParserProxy::displayData);

    const QByteArray chunk = nmeaSentence("GPZDA,201530.00,04,07,2002,00,00");
    emit controller.getReaderProxy()->dataRead(chunk);
    QCOMPARE(log.entries, QStringList({"setUTC(20:15:30.00)", "setDate(4.7.2002)"}));
    QCOMPARE(display.count(), 1);
    QCOMPARE(display.at(0).at(0).toByteArray(), chunk);
}

// Bytes written by a TCP peer reach the handler's signals within the link's own dataRead.
void TestController::loopbackChunkReachesHandler()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    Controller controller;
    controller.getParserProxy()->setInterfaceMode(INTERFACE_NMEA);
    HandlerLog log(controller.getSentenceHandler());
    QStringList seenInsideDataRead;
    QByteArray received;
    connect(controller.getReaderProxy(), &iReader::dataRead, this, [&](const QByteArray& chunk) {
        received += chunk;
        seenInsideDataRead = log.entries;
    });
    QTcpSocket* peer = connectLink(controller, server);
    QVERIFY(peer);

    const QByteArray gga = nmeaSentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    peer->write(gga);
    peer->flush();
    QTRY_COMPARE(received, gga);
    const QStringList expected{"setQuality(1)", "setHDOP(0.9)", "setUTC(12:35:19.00)",
                               "setCoordinate(48.117300,11.516667,592.300)",
                               "setCoordinate(123519.00; 48.117300,11.516667,592.300; 1)"};
    QCOMPARE(seenInsideDataRead, expected);
    QCOMPARE(log.entries, expected);
}

// Whatever the relay link receives is written to the receiver link.
void TestController::relayLinkWritesToReceiver()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    Controller controller;
    QTcpSocket* peer = connectLink(controller, server);
    QVERIFY(peer);

    emit controller.getRelayReaderProxy()->dataRead("relayed bytes");
    QByteArray arrived;
    QTRY_COMPARE((arrived += peer->readAll()), QByteArray("relayed bytes"));
}

void TestController::eventDispatcherPassesTag()
{
    Controller controller;
    QSignalSpy tag(controller.getEventDispatcher(), &EventDispatcher::settingTagChanged);
    controller.getEventDispatcher()->setSettingTag(QStringLiteral("field set 3"));
    QCOMPARE(tag.count(), 1);
    QCOMPARE(tag.at(0).at(0).toString(), QStringLiteral("field set 3"));
}

// The installer and the reader work through the controller's own engine: the
// installer relays its image type, and a running read-back keeps the installer out.
void TestController::firmwareClientsShareTheEngine()
{
    Controller controller;
    FirmwareInstaller* installer = controller.getFirmwareInstaller();
    QSignalSpy types(installer, &FirmwareInstaller::frmLoadFileChanged);
    emit controller.getBinaryConfigurator()->firmwareTypeReceived(BinaryConfigurator::USER);
    QCOMPARE(types.count(), 1);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QSignalSpy failed(installer, &FirmwareInstaller::installationFailed);
    QSignalSpy fileErrors(installer, &FirmwareInstaller::fileError);
    controller.getFirmwareReader()->startReading(dir.filePath(QStringLiteral("read.bin")));
    installer->startInstallation(dir.filePath(QStringLiteral("image.bin")), BinaryConfigurator::USER,
                                 false, false, false, QByteArray(5, '\0'), QByteArray(20, '\0'));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(fileErrors.count(), 0); // refused before the file was even opened
}

void TestController::deletingDeletesChildren()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    auto* controller = new Controller;
    QTcpSocket* peer = connectLink(*controller, server);
    QVERIFY(peer);
    const QList<QPointer<QObject>> owned{controller->getReaderProxy(),     controller->getParserProxy(),
                                         controller->getSentenceHandler(), controller->getBinaryConfigurator(),
                                         controller->getRelayReaderProxy(), controller->getFirmwareInstaller(),
                                         controller->getFirmwareReader(),  controller->getEventDispatcher()};
    delete controller;
    for (const QPointer<QObject>& p : owned)
        QVERIFY(p.isNull());
    // The link's socket went with it: the peer sees the connection close.
    QTRY_COMPARE(peer->state(), QAbstractSocket::UnconnectedState);
}

void TestController::recordedLogs_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("chunkSize");
    const QDir dir(QStringLiteral(KAVEX_TESTDATA_DIR "/nmea-logs"));
    const QStringList names = dir.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    logCount = names.size();
    for (const QString& name : names) {
        // Chunk sizes that cut lines anywhere, and one as a fast link delivers.
        const int chunkSize = (name.size() % 2) ? 61 : 4096;
        QTest::newRow(qPrintable(name)) << dir.filePath(name) << chunkSize;
    }
}

// Every recorded log through the whole path: every known-talker GGA and GNS gives
// its quality, every RMC its position, and no satellite list holds an id twice.
void TestController::recordedLogs()
{
    QFETCH(QString, path);
    QFETCH(int, chunkSize);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();

    Controller controller;
    ParserProxy* proxy = controller.getParserProxy();
    SentenceHandler* handler = controller.getSentenceHandler();
    proxy->setInterfaceMode(INTERFACE_NMEA);
    const QSet<QByteArray> talkers{"GP", "GL", "GA", "GB", "GI", "GS", "GN"};
    int fixRecords = 0;
    int rmcRecords = 0;
    int qualities = 0;
    int latLons = 0;
    int lists = 0;
    QStringList repeated;
    connect(proxy, qOverload<GGA>(&ParserProxy::sentenceIsReceived), this,
            [&](const GGA& r) { fixRecords += talkers.contains(QByteArray(r.talkerId)); });
    connect(proxy, qOverload<GNS>(&ParserProxy::sentenceIsReceived), this,
            [&](const GNS& r) { fixRecords += talkers.contains(QByteArray(r.talkerId)); });
    connect(proxy, qOverload<RMC>(&ParserProxy::sentenceIsReceived), this, [&] { ++rmcRecords; });
    connect(handler, &SentenceHandler::setQuality, this, [&] { ++qualities; });
    connect(handler, &SentenceHandler::setCoordinateLatLon, this, [&] { ++latLons; });
    connect(handler, &SentenceHandler::setSatellites, this, [&](SatNavSysEnum system, const QVector<SatelliteInfo>& v) {
        ++lists;
        QSet<int> ids;
        for (const SatelliteInfo& s : v) {
            if (ids.contains(s.id))
                repeated.append(QStringLiteral("system %1 id %2").arg(system).arg(s.id));
            ids.insert(s.id);
        }
    });

    for (int pos = 0; pos < data.size(); pos += chunkSize)
        emit controller.getReaderProxy()->dataRead(data.mid(pos, chunkSize));
    QCOMPARE(qualities, fixRecords);
    QCOMPARE(latLons, rmcRecords);
    QCOMPARE(repeated, QStringList());
    totalLists += lists;
    ++logsFed;
}

// The logs hold satellites of many receivers: once all were fed, the check above had lists to look at.
void TestController::cleanupTestCase()
{
    if (logCount > 0 && logsFed == logCount)
        QVERIFY2(totalLists > 1000, qPrintable(QString::number(totalLists)));
}

QTEST_MAIN(TestController)
#include "tst_controller.moc"
