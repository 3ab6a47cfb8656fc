#include "core/socketreader.h"

#include <sys/ioctl.h>

SocketReader::SocketReader(QObject* parent) : iReader(parent), m_socket(new QTcpSocket(this))
{
    connect(m_socket, &QTcpSocket::connected, this, &iReader::connected);
    // A socket error and a close by the peer both end the link, and both are
    // reported: the user has to learn that the receiver is gone.
    connect(m_socket, &QTcpSocket::errorOccurred, this, &SocketReader::onSocketFailure);
    connect(m_socket, &QTcpSocket::disconnected, this, &SocketReader::onSocketFailure);
}

SocketReader::~SocketReader()
{
    stop();
}

bool SocketReader::isOpen()
{
    // Not while it still connects: the receiver is not reached yet.
    return m_started && m_socket->state() == QAbstractSocket::ConnectedState;
}

void SocketReader::clear() {}

void SocketReader::readPending()
{
    if (!m_started || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Only when bytes wait: waiting on an empty socket reports a time-out
    // error, and at the end of the stream it would close the link here.
    int waiting = 0;
    if (::ioctl(int(m_socket->socketDescriptor()), FIONREAD, &waiting) == 0 && waiting > 0)
        m_socket->waitForReadyRead(0);
}

void SocketReader::start()
{
    if (m_started)
        return; // connecting or connected already
    // Cut to 16 bits, 70000 would reach port 4464 of the host.
    if (m_port < 1 || m_port > 65535) {
        emit error();
        return;
    }
    m_started = true;
    connect(m_socket, &QTcpSocket::readyRead, this, &SocketReader::read, Qt::UniqueConnection);
    m_socket->connectToHost(m_host, static_cast<quint16>(m_port), QIODevice::ReadWrite,
                            QAbstractSocket::AnyIPProtocol);
}

void SocketReader::stop()
{
    // Cleared first: closing emits disconnected(), which is no failure when asked for.
    m_started = false;
    disconnect(m_socket, &QTcpSocket::readyRead, this, &SocketReader::read);
    // Aborted, not closed: a graceful close with bytes still queued leaves the
    // socket closing, and a start right after it would be ignored.
    m_socket->abort();
    if (m_socket->isOpen()) // a refused connection leaves nothing to abort
        m_socket->close();
}

void SocketReader::sendData(QByteArray in_data)
{
    // Before the connection comes bytes reach nobody, as on a closed port:
    // held by the socket and sent once connected, they would be answered when
    // their writer no longer waits for it.
    if (isOpen())
        m_socket->write(in_data);
}

void SocketReader::read()
{
    for (;;) {
        const QByteArray chunk = m_socket->readAll();
        emit dataRead(chunk);
        if (chunk.isEmpty())
            break;
    }
}

void SocketReader::onSocketFailure()
{
    // A peer close arrives as an error and then as disconnected(); report it once.
    if (!m_started)
        return;
    stop();
    emit error();
}

void SocketReader::setHost(const QString& host)
{
    changeSetting([&] { m_host = host; });
}

void SocketReader::setPort(int port)
{
    changeSetting([&] { m_port = port; });
}
