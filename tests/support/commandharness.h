#pragma once

#include "core/commandframe.h"
#include "core/interfaces.h"
#include "core/parserproxy.h"
#include "core/ireader.h"

#include <QByteArray>
#include <QVector>

#include <functional>

// The parser side of a command engine, fed by the test with the reply frames
// the receiver would send; they pass through the real binary frame reader.
class ReplySource : public ParserProxy
{
    Q_OBJECT
public:
    explicit ReplySource(QObject* parent = nullptr) : ParserProxy(parent)
    {
        setInterfaceMode(INTERFACE_BINARY);
    }

    void reply(BmtStatus status, const QByteArray& payload = QByteArray())
    {
        parse(buildFrame(buildFrameBody(0, status, payload)));
    }
};

// A link that keeps every frame written to it, one entry per write.
class FrameRecorder : public iReader
{
    Q_OBJECT
public:
    using iReader::iReader;
    bool isOpen() override { return open; }
    void clear() override {}
    void readPending() override
    {
        if (onReadPending)
            onReadPending();
    }
    void start() override {}
    void stop() override {}
    void sendData(QByteArray in_data) override
    {
        frames.append(in_data);
        if (onSend)
            onSend(in_data);
    }

    QVector<QByteArray> frames;
    std::function<void(const QByteArray&)> onSend;
    // What the link has received but not yet passed on.
    std::function<void()> onReadPending;
    bool open = true;
};
