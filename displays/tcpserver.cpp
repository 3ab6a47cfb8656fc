#include "displays/tcpserver.h"

#include "common/postedmessagebox.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <utility>

TcpServer::TcpServer(int port, QWidget* parent) : QWidget(parent), m_server(new QTcpServer(this))
{
    const bool inRange = port > 0 && port <= 65535;
    if (!inRange || !m_server->listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
        const QString reason
            = inRange ? m_server->errorString() : QStringLiteral("bad port number");
        postMessageBox(nullptr, QMessageBox::Critical, QStringLiteral("Server Error"),
            QStringLiteral("Unable to start the server:") + reason);
        m_server->close();
        return;
    }
    connect(m_server, &QTcpServer::newConnection, this, &TcpServer::slotNewConnection);
}

TcpServer::~TcpServer()
{
    // The sockets die with m_server, after this object has become a plain
    // QWidget: they must not call back into it.
    closeClients();
}

bool TcpServer::isListening() const
{
    return m_server->isListening();
}

quint16 TcpServer::serverPort() const
{
    return m_server->serverPort();
}

void TcpServer::slotNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        m_sockets.insert(static_cast<int>(socket->socketDescriptor()), socket);
        connect(socket, &QTcpSocket::disconnected, this, &TcpServer::disconnectedSocket);
        // What a client sends means nothing here, but left unread it would
        // pile up in the socket without end: it is read in small pieces and dropped.
        socket->setReadBufferSize(maxReadBufferBytes);
        connect(socket, &QTcpSocket::readyRead, this, [socket] {
            char sink[4096];
            while (socket->read(sink, sizeof sink) > 0) {
            }
        });
    }
    emit updateConnectionsCounts(m_sockets.size());
}

void TcpServer::disconnectedSocket()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket)
        return;
    for (auto it = m_sockets.begin(); it != m_sockets.end();) {
        if (it.value() == socket)
            it = m_sockets.erase(it);
        else
            ++it;
    }
    socket->disconnect(this);
    socket->deleteLater();
    emit updateConnectionsCounts(m_sockets.size());
}

void TcpServer::sendToAll(const QByteArray& data)
{
    // Dropping a client edits the map, so walk a copy.
    const QList<QPointer<QTcpSocket>> clients(m_sockets.cbegin(), m_sockets.cend());
    for (const QPointer<QTcpSocket>& socket : clients) {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            continue;
        socket->write(data);
        if (socket->bytesToWrite() > maxUnsentBytes)
            socket->abort(); // disconnected() takes it out of the map
    }
}

void TcpServer::closeAll()
{
    closeClients();
    m_server->close();
    emit updateConnectionsCounts(0);
}

void TcpServer::closeClients()
{
    const QMap<int, QTcpSocket*> sockets = std::exchange(m_sockets, {});
    for (QTcpSocket* socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}
