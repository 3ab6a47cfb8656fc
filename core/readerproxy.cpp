/*
 * Keeps one fixed object in front of a link that can be replaced at run time. A create method
 * builds and configures a serial or socket reader, and adoptReader retires the old link and passes
 * the new one's signals on as the proxy's own. The create methods do not call start, so the caller
 * does that next. Requests such as sendData go to the current link and do nothing while there is
 * none. The kind of link is found by casting the live object, so no mode flag has to be kept in
 * step.
 */
#include "core/readerproxy.h"

#include "core/serialportreader.h"
#include "core/socketreader.h"

ReaderProxy::ReaderProxy(QObject* parent) : iReader(parent) {}

void ReaderProxy::createSerialPortReader(QString portName, int baudRate)
{
    auto* reader = new SerialPortReader(this);
    reader->setPortName(portName);
    reader->setBaudRate(baudRate);
    adoptReader(reader);
}

void ReaderProxy::createSocketReader(QString host, int port)
{
    auto* reader = new SocketReader(this);
    reader->setHost(host);
    reader->setPort(port);
    adoptReader(reader);
}

// The connections are made anew, so a pause set on the old link does not carry over to this one.
void ReaderProxy::adoptReader(iReader* reader)
{
    closeReader();
    m_reader = reader;
    connect(m_reader, &iReader::dataRead, this, &iReader::dataRead);
    connect(m_reader, &iReader::connected, this, &iReader::connected);
    connect(m_reader, &iReader::error, this, &iReader::error);
}

void ReaderProxy::closeReader()
{
    if (!m_reader)
        return;
    // Closed now, so a new link can open the same serial port at once; deleted
    // later, since the old link may be inside one of its own signals right now.
    disconnect(m_reader, nullptr, this, nullptr);
    // Stopped after the disconnect, so nothing the old link emits while closing reaches the
    // proxy's listeners.
    m_reader->stop();
    m_reader->deleteLater();
    m_reader = nullptr;
}

ConnectionMode ReaderProxy::getConnectionMode() const
{
    if (qobject_cast<SocketReader*>(m_reader))
        return CONNECTION_TCP_SOCKET;
    if (qobject_cast<SerialPortReader*>(m_reader))
        return CONNECTION_SERIAL_PORT;
    return CONNECTION_NONE;
}

// Returns false and leaves both arguments untouched when the link is of another kind or missing.
bool ReaderProxy::getSerialPortSettings(QString& portName, int& baudRate) const
{
    auto* serial = qobject_cast<SerialPortReader*>(m_reader);
    if (!serial)
        return false;
    portName = serial->getPortName();
    baudRate = serial->getBaudRate();
    return true;
}

bool ReaderProxy::getSocketSettings(QString& host, int& port) const
{
    auto* socket = qobject_cast<SocketReader*>(m_reader);
    if (!socket)
        return false;
    host = socket->getHost();
    port = socket->getPort();
    return true;
}

QStringList ReaderProxy::getSerialPortNames()
{
    return SerialPortReader::getAvailablePortNames();
}

bool ReaderProxy::isOpen()
{
    return m_reader && m_reader->isOpen();
}

void ReaderProxy::clear()
{
    if (m_reader)
        m_reader->clear();
}

void ReaderProxy::readPending()
{
    if (m_reader)
        m_reader->readPending();
}

void ReaderProxy::start()
{
    if (m_reader)
        m_reader->start();
}

void ReaderProxy::stop()
{
    if (m_reader)
        m_reader->stop();
}

// Cuts dataRead alone: the link keeps running, and its connected and error signals still get
// through.
void ReaderProxy::pause(bool in_value)
{
    if (!m_reader)
        return;
    if (in_value)
        disconnect(m_reader, &iReader::dataRead, this, &iReader::dataRead);
    else // unique: a resume without a pause must not deliver every chunk twice
        connect(m_reader, &iReader::dataRead, this, &iReader::dataRead, Qt::UniqueConnection);
}

void ReaderProxy::sendData(QByteArray in_data)
{
    if (m_reader)
        m_reader->sendData(in_data);
}

void ReaderProxy::reportTestBaudRate(int baudRate)
{
    emit displayTestBaudRate(baudRate);
}

void ReaderProxy::reportBaudRateMaster(bool isFound)
{
    emit displayBaudRateMaster(isFound);
}

void ReaderProxy::startBluetoothDiscovery() {}
