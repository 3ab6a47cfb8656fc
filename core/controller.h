#pragma once

#include <QObject>

class BinaryConfigurator;
class EventDispatcher;
class FirmwareInstaller;
class FirmwareReader;
class ParserProxy;
class ReaderProxy;
class SentenceHandler;

// Root of the receiver machinery of one connection: creates the link, the
// parsers, the sentence handler, the command engine and its firmware clients, wires the received
// stream into the parsers and hands the objects to whoever asks.
class Controller : public QObject
{
    Q_OBJECT
public:
    explicit Controller(QObject* parent = nullptr);

    ReaderProxy* getReaderProxy() const { return readerProxy; }
    ParserProxy* getParserProxy() const { return parserProxy; }
    SentenceHandler* getSentenceHandler() const { return sentenceHandler; }
    BinaryConfigurator* getBinaryConfigurator() const { return binaryConfigurator; }
    ReaderProxy* getRelayReaderProxy() const { return relayReaderProxy; }
    FirmwareInstaller* getFirmwareInstaller() const { return firmwareInstaller; }
    FirmwareReader* getFirmwareReader() const { return firmwareReader; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher; }

private:
    ReaderProxy* readerProxy = nullptr;
    ParserProxy* parserProxy = nullptr;
    SentenceHandler* sentenceHandler = nullptr;
    BinaryConfigurator* binaryConfigurator = nullptr;
    ReaderProxy* relayReaderProxy = nullptr;
    FirmwareInstaller* firmwareInstaller = nullptr;
    FirmwareReader* firmwareReader = nullptr;
    EventDispatcher* eventDispatcher = nullptr;
};
