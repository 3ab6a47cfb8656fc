/*
 * Wires a command engine to a fake receiver over a local TCP link, with the link's bytes fed to
 * the parser by signal. The constructor only builds and wires; connectLink has to succeed before
 * requests can reach the receiver.
 */
#include "support/engineloopback.h"

#include <QSignalSpy>

EngineLoopback::EngineLoopback()
    : receiver(new FakeReceiver), link(new SocketReader), parser(new ParserProxy)
{
    parser->setInterfaceMode(INTERFACE_BINARY);
    QObject::connect(link, &iReader::dataRead, parser, &ParserProxy::parse);
    engine = new BinaryConfigurator(link, parser);
}

EngineLoopback::~EngineLoopback()
{
    delete engine;
    delete parser;
    delete link;
    delete receiver;
}

bool EngineLoopback::connectLink()
{
    if (!receiver->listen())
        return false;
    QSignalSpy connected(link, &iReader::connected);
    link->setHost(QStringLiteral("127.0.0.1"));
    link->setPort(receiver->port());
    link->start();
    // The signal may already have fired inside start(), and wait() would then time out waiting for
    // a second one.
    if (!connected.count() && !connected.wait(3000))
        return false;
    return receiver->waitForClient();
}

void EngineLoopback::queuePageRequestsDroppedByNextPage()
{
    receiver->setValue(MSG_CONFIGURATION, 2, QByteArray("\x00\xC2\x01\x00", 4));
    // Repeated calls must not connect the slot twice; m_dropped then limits the drop to the first
    // configuration frame.
    if (!m_dropping) {
        m_dropping = true;
        QObject::connect(receiver, &FakeReceiver::frameReceived, engine,
                         [this](const FakeReceiver::Frame& frame) {
                             if (!m_dropped && frame.type == MSG_CONFIGURATION) {
                                 m_dropped = true;
                                 engine->dropQueuedCommands();
                             }
                         });
    }
    for (int i = 0; i < 3; ++i)
        engine->requestUart1BaudRate();
}
