#include "core/controller.h"

#include "command/binaryconfigurator.h"
#include "command/firmwareinstaller.h"
#include "command/firmwarereader.h"
#include "core/eventdispatcher.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"
#include "core/sentencehandler.h"

Controller::Controller(QObject* parent) : QObject(parent)
{
    readerProxy = new ReaderProxy(this);
    parserProxy = new ParserProxy(this);
    sentenceHandler = new SentenceHandler(this);
    binaryConfigurator = new BinaryConfigurator(readerProxy, parserProxy, this);
    relayReaderProxy = new ReaderProxy(this);
    firmwareInstaller = new FirmwareInstaller(binaryConfigurator, this);
    firmwareReader = new FirmwareReader(binaryConfigurator, this);
    eventDispatcher = new EventDispatcher(this);

    sentenceHandler->setParserProxy(parserProxy);
    // Direct: a chunk has reached every receiver before the link reads the next one.
    connect(readerProxy, &iReader::dataRead, parserProxy, &ParserProxy::parse, Qt::DirectConnection);
    connect(relayReaderProxy, &iReader::dataRead, readerProxy, &ReaderProxy::sendData, Qt::DirectConnection);
}
