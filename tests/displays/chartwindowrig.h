#pragma once

// The chart windows' tests: the real Controller connected over loopback TCP to
// the fake receiver, and the Model wired to it as the monitoring window wires
// them; helpers to send NMEA text and wait until the handler has taken it.

#include "core/model.h"
#include "core/parserproxy.h"
#include "core/sentencehandler.h"
#include "support/nmearecordtext.h"
#include "support/receiverloopback.h"
#include "support/waituntil.h"

#include <QFile>
#include <QSignalSpy>

class ChartWindowRig
{
public:
    explicit ChartWindowRig(INTERFACE_MODE mode = INTERFACE_NMEA)
        : link(mode), lines(link.controller.getParserProxy(), &iParser::dataParsed)
    {
        QObject::connect(handler(), qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate), &model,
                         &Model::setReceiverCoordinates);
    }

    bool connect() { return link.connectLink(); }
    Controller* controller() { return &link.controller; }
    SentenceHandler* handler() { return link.controller.getSentenceHandler(); }
    FakeReceiver& receiver() { return link.receiver; }

    // Sends the text and waits until the parser has reported all its lines.
    bool sendNmea(const QByteArray& text, int timeoutMs = 60000)
    {
        const int expected = lines.count() + text.count('\n');
        link.receiver.sendNmeaText(text);
        return waitUntil([&] { return lines.count() >= expected; }, timeoutMs);
    }
    bool sendSentence(const QString& body) { return sendNmea(nmeaSentence(body)); }

    // Sends a navigation frame and waits until the handler has emitted `signal` once more.
    template<typename Signal>
    bool sendFrame(quint8 id, const QByteArray& payload, Signal signal)
    {
        QSignalSpy spy(handler(), signal);
        link.receiver.sendNavigationFrame(id, payload);
        return spy.wait(5000) || spy.count() > 0;
    }

    static QByteArray testLog(const QString& name)
    {
        QFile file(QStringLiteral(KAVEX_TESTDATA_DIR "/nmea-logs/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ReceiverLoopback link;
    Model model;
    QSignalSpy lines;
};
