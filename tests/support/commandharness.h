#pragma once

#include "core/commandframe.h"
#include "core/interfaces.h"
#include "core/ireader.h"

#include <QByteArray>
#include <QVector>

#include <functional>

// Stands in for the parser side of a command engine: the test hands it the
// replies the receiver would send.
class ReplySource : public iParser
{
    Q_OBJECT
public:
    using iParser::iParser;
    void parse(QByteArray) override {}

    void reply(BmtStatus status, const QByteArray& payload = QByteArray())
    {
        emit bmtStatusReceived(status, payload);
    }

signals:
    void bmtStatusReceived(BmtStatus status, QByteArray data);
};

// A link that keeps every frame written to it, one entry per write.
class FrameRecorder : public iReader
{
    Q_OBJECT
public:
    using iReader::iReader;
    bool isOpen() override { return true; }
    void clear() override {}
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
};
