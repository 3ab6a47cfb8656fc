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
    if (!connected.count() && !connected.wait(3000))
        return false;
    return receiver->waitForClient();
}
