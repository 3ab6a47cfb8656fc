/*
 * Feeds the bytes of a serial port to an iReader's users: start() opens the port with the stored
 * name and rate, and arriving bytes go out through dataRead until stop() or a port failure ends
 * it.
 */
#pragma once

#include "core/ireader.h"

#include <QSerialPort>
#include <QStringList>

class SerialPortReader : public iReader
{
    Q_OBJECT
public:
    explicit SerialPortReader(QObject* parent = nullptr);
    ~SerialPortReader() override;

    bool isOpen() override;
    void clear() override;
    void readPending() override;

    QString getPortName() const { return m_portName; }
    void setPortName(const QString& portName);
    int getBaudRate() const { return m_baudRate; }
    void setBaudRate(int baudRate);

    // Ports the system lists, busy ones left out.
    static QStringList getAvailablePortNames();

public slots:
    void start() override;
    void stop() override;
    void sendData(QByteArray in_data) override;

protected slots:
    void read();

private slots:
    void onPortError(QSerialPort::SerialPortError portError);

private:
    QString m_portName;
    int m_baudRate = 0;
    QSerialPort* m_port;
    // True only after a successful open; onPortError() ignores errors while false.
    bool m_started = false;
};
