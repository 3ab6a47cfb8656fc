#pragma once

// A loopback TCP client of the replay server, shared by the replay tests.

#include "tests/support/waituntil.h"

#include <QByteArray>
#include <QDataStream>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>

// A port that was free a moment ago.
inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// One framed text block as a client writes it.
inline QByteArray textBlock(const QString& text, quint32 time = 0)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_2);
    out << time << text;
    QByteArray block(2, '\0');
    qToBigEndian<quint16>(quint16(body.size()), block.data());
    return block + body;
}

class ReplayClient
{
public:
    ReplayClient()
    {
        QObject::connect(&socket, &QTcpSocket::readyRead,
                         [this] { received += socket.readAll(); });
    }

    bool connectTo(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return waitUntil([this] { return socket.state() == QAbstractSocket::ConnectedState; });
    }

    // Connects and takes the greeting block.
    bool connectAndGreet(quint16 port)
    {
        return connectTo(port) && waitForBytes(64) && takeBlock() == "Server Response: Connected!";
    }

    bool waitForBytes(int count, int timeoutMs = 5000)
    {
        return waitUntil([&] { return received.size() >= count; }, timeoutMs);
    }

    bool waitForDisconnect(int timeoutMs = 5000)
    {
        return waitUntil([this] { return socket.state() == QAbstractSocket::UnconnectedState; },
                       timeoutMs);
    }

    // The text of the framed block at the front of what was received, which
    // is taken away; a null string when no whole block is there.
    QString takeBlock(quint32* time = nullptr)
    {
        if (received.size() < 2)
            return QString();
        const int size = qFromBigEndian<quint16>(received.constData());
        if (received.size() < 2 + size)
            return QString();
        QDataStream in(received.mid(2, size));
        in.setVersion(QDataStream::Qt_4_2);
        quint32 stamp = 0;
        QString text;
        in >> stamp >> text;
        if (time)
            *time = stamp;
        received.remove(0, 2 + size);
        return text.isNull() ? QString("") : text;
    }

    // Waits for and takes the next framed block.
    QString nextBlock(int timeoutMs = 5000)
    {
        if (!waitForBytes(2, timeoutMs))
            return QString();
        const int size = qFromBigEndian<quint16>(received.constData());
        if (!waitForBytes(2 + size, timeoutMs))
            return QString();
        return takeBlock();
    }

    QTcpSocket socket;
    QByteArray received;
};
