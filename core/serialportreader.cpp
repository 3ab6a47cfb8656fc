#include "core/serialportreader.h"

#include <QSerialPortInfo>

#include <sys/ioctl.h>

SerialPortReader::SerialPortReader(QObject* parent) : iReader(parent), m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::errorOccurred, this, &SerialPortReader::onPortError);
}

SerialPortReader::~SerialPortReader()
{
    stop();
}

bool SerialPortReader::isOpen()
{
    return m_port->isOpen();
}

void SerialPortReader::clear()
{
    m_port->clear(QSerialPort::AllDirections);
}

void SerialPortReader::readPending()
{
    if (!m_started || !m_port->isOpen())
        return;
    // Only when bytes wait: waiting on an idle port reports a time-out error.
    int waiting = 0;
    if (::ioctl(int(m_port->handle()), FIONREAD, &waiting) == 0 && waiting > 0)
        m_port->waitForReadyRead(0);
}

void SerialPortReader::start()
{
    if (m_started)
        return; // already running: a second readyRead connection would deliver every chunk twice
    m_port->setPortName(m_portName);
    m_port->setBaudRate(m_baudRate, QSerialPort::AllDirections);
    if (m_port->open(QIODevice::ReadWrite)) {
        m_started = true;
        emit connected();
    } else {
        emit error();
    }
    connect(m_port, &QSerialPort::readyRead, this, &SerialPortReader::read, Qt::UniqueConnection);
}

void SerialPortReader::stop()
{
    m_started = false;
    disconnect(m_port, &QSerialPort::readyRead, this, &SerialPortReader::read);
    m_port->close();
}

void SerialPortReader::sendData(QByteArray in_data)
{
    m_port->write(in_data);
}

void SerialPortReader::read()
{
    for (;;) {
        const QByteArray chunk = m_port->readAll();
        emit dataRead(chunk);
        if (chunk.isEmpty())
            break;
    }
}

void SerialPortReader::onPortError(QSerialPort::SerialPortError portError)
{
    // Failures of the open itself are reported by start(); here only an open
    // port that breaks (a device pulled out) is stopped and reported.
    if (!m_started)
        return;
    switch (portError) {
    case QSerialPort::NoError:
    case QSerialPort::TimeoutError:
    case QSerialPort::UnsupportedOperationError:
    case QSerialPort::NotOpenError:
        return;
    default:
        stop();
        emit error();
    }
}

void SerialPortReader::setPortName(const QString& portName)
{
    changeSetting([&] { m_portName = portName; });
}

void SerialPortReader::setBaudRate(int baudRate)
{
    changeSetting([&] { m_baudRate = baudRate; });
}

QStringList SerialPortReader::getAvailablePortNames()
{
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : ports) {
        // The busy test is deprecated but is the only way the library tells it.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const bool busy = info.isBusy();
        QT_WARNING_POP
        if (!busy)
            names << info.portName();
    }
    return names;
}
