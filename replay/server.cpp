/*
 * Runs a TCP listener and keeps its connected sockets in clients, with a framing reader for each
 * in readers. Incoming bytes pass through the reader in slotReadClient, and complete blocks are
 * answered on the same socket; replayed data goes out unframed through writeRawToAll. Sending ends
 * in writeTo, which may abort a slow client; slotDisconnect then runs at once and changes both
 * containers. Code that goes on after a send therefore works on a copy of the list or checks the
 * socket again.
 */
#include "replay/server.h"

#include "replay/applog.h"

#include <QDataStream>
#include <QDebug>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

const QString greeting = QStringLiteral("Server Response: Connected!");
const QString replyHead = QStringLiteral("Server Response: Received \"");
const QString replyTail = QStringLiteral("\"");

QString replyTo(const QString& received)
{
    // Cut an echo that would not fit one block rather than send a size
    // field that wraps around and desynchronises the client.
    const int room = TextFrame::maxTextLength - replyHead.size() - replyTail.size();
    // The head has 27 characters and the tail 1, so the echo gets maxTextLength - 28.
    return replyHead + TextFrame::fitted(received, room) + replyTail;
}

} // namespace

Server::Server(QWidget* parent) : QWidget(parent) {}

Server::~Server()
{
    // The sockets die with the listener after this body; they must not call
    // back into a Server whose members are gone.
    for (QTcpSocket* socket : std::as_const(clients))
        socket->disconnect(this);
    clients.clear();
    readers.clear();
    delete tcpServer;
    tcpServer = nullptr;
}

void Server::InitFromPort(int port)
{
    CloseServer();
    appendLog(QStringLiteral("InitFromPort: %1").arg(port));
    if (!tcpServer)
        tcpServer = new QTcpServer(this);
    // The cast keeps the low 16 bits, so 65616 would become 80: callers have to check the range
    // first.
    if (tcpServer->listen(QHostAddress::Any, quint16(port))) {
        // New connections are reported from the event loop, so connecting after listen() misses
        // none.
        connect(tcpServer, &QTcpServer::newConnection, this, &Server::slotNewConnection);
        return;
    }
    // After a failure tcpServer stays set without listening; the next InitFromPort deletes it
    // through CloseServer.
    const QString reason = tcpServer->errorString();
    qDebug() << "Server Error, Unable to start the server:" << reason;
    tcpServer->close();
    appendLog(QStringLiteral("Server Error, Unable to start the server: ") + reason);
}

void Server::CloseServer()
{
    if (!tcpServer)
        return;
    appendLog(QStringLiteral("CloseServer"));
    // Each client passes through slotDisconnect while the Server is whole.
    const QList<QTcpSocket*> connected = clients;
    // abort() emits disconnected at once, and slotDisconnect takes the socket out of clients,
    // hence the loop over a copy.
    for (QTcpSocket* socket : connected)
        socket->abort();
    tcpServer->close();
    delete tcpServer;
    tcpServer = nullptr;
}

bool Server::isListening() const
{
    return tcpServer && tcpServer->isListening();
}

quint16 Server::listeningPort() const
{
    return isListening() ? tcpServer->serverPort() : 0;
}

qint64 Server::writeTo(QTcpSocket* socket, const char* data, qint64 length)
{
    // write() queues the bytes, so the result counts what was accepted, not what the client
    // received, and is -1 on failure.
    const qint64 written = socket->write(data, length);
    const qint64 unsent = socket->bytesToWrite();
    // Exactly 16777216 waiting bytes are still allowed; one more drops the client.
    if (unsent > maxUnsentBytes) {
        appendLog(QStringLiteral("Client dropped: %1 bytes not taken (it does not read)")
                      .arg(unsent));
        socket->abort(); // disconnected() takes it out of the list
    }
    return written;
}

void Server::writeRawToAll(const char* data, int length, qint64* clientCount, qint64* bytesWritten)
{
    qint64 count = 0;
    qint64 sum = 0;
    const QList<QTcpSocket*> targets = clients;
    for (QTcpSocket* socket : targets) {
        sum += writeTo(socket, data, length);
        ++count;
    }
    if (clientCount)
        *clientCount = count;
    if (bytesWritten)
        *bytesWritten = sum;
}

void Server::writeToAll(const QByteArray& bytes, qint64* clientCount, qint64* bytesWritten)
{
    writeRawToAll(bytes.constData(), bytes.size(), clientCount, bytesWritten);
}

void Server::sendTextToAll(const QString& text, qint64* clientCount, qint64* bytesWritten)
{
    writeToAll(TextFrame::encodeText(text), clientCount, bytesWritten);
}

void Server::sendToClient(QTcpSocket* socket, const QString& text)
{
    const QByteArray block = TextFrame::encode(text, QTime::currentTime());
    writeTo(socket, block.constData(), block.size());
}

void Server::sendToClientAt(int index, const QString& text)
{
    // Later clients move down when an earlier one leaves, so an index holds only until the next
    // disconnect.
    if (index < 0 || index >= clients.size())
        return;
    sendToClient(clients.at(index), text);
}

qint64 Server::writeToClientAt(int index, const char* data, int length)
{
    if (index < 0 || index >= clients.size())
        return -1;
    return writeTo(clients.at(index), data, length);
}

void Server::slotNewConnection()
{
    appendLog(QStringLiteral("slotNewConnection"));
    QTcpSocket* socket = tcpServer ? tcpServer->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    connect(socket, &QTcpSocket::disconnected, this, &Server::slotDisconnect);
    connect(socket, &QTcpSocket::readyRead, this, &Server::slotReadClient);
    // The reader and the connections above must exist before the greeting, as sending it can
    // already drop the socket.
    readers.insert(socket, TextFrameReader());
    sendToClient(socket, greeting);
    // A socket that has already disconnected must stay out: slotDisconnect would not run again to
    // remove its pointer.
    if (socket->state() == QAbstractSocket::ConnectedState)
        clients.append(socket);
}

void Server::slotDisconnect()
{
    appendLog(QStringLiteral("slotDisconnect"));
    auto* socket = static_cast<QTcpSocket*>(sender());
    if (!socket)
        return;
    clients.removeAll(socket);
    readers.remove(socket);
    // Deletion waits for the event loop, because this runs inside a signal of the socket and
    // writeTo or slotReadClient may still be using it.
    socket->deleteLater();
}

void Server::slotReadClient()
{
    appendLog(QStringLiteral("slotReadClient"));
    auto* socket = static_cast<QTcpSocket*>(sender());
    auto reader = readers.find(socket);
    if (!socket || reader == readers.end())
        return;
    // What arrives may hold part of a block or several; the loop below answers the complete ones
    // and the rest waits in the reader.
    reader->append(socket->readAll());

    TextFrame frame;
    while (reader->next(&frame)) {
        qDebug() << "Read From:" << socket->peerName()
                 << frame.time.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(" ")
                        + QStringLiteral("Client has sended - ") + frame.text;
        sendToClient(socket, replyTo(frame.text));
        // A reply can drop a client that does not read; its reader is gone then.
        reader = readers.find(socket);
        if (reader == readers.end())
            return;
    }
    const qint64 skipped = reader->takeDiscarded();
    if (skipped > 0)
        appendLog(QStringLiteral("slotReadClient: %1 bytes skipped, not a framed block")
                      .arg(skipped));
}
