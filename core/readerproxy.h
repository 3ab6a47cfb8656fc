#pragma once

#include "core/ireader.h"

#include <QStringList>

// The kind of the current link.
enum ConnectionMode {
    CONNECTION_NONE = 0,
    CONNECTION_SERIAL_PORT = 1,
    CONNECTION_TCP_SOCKET = 2,
};

// Owns at most one real link and forwards everything to and from it, so the
// link kind can change at run time without anybody reconnecting signals.
class ReaderProxy : public iReader
{
    Q_OBJECT
public:
    explicit ReaderProxy(QObject* parent = nullptr);

    void createSerialPortReader(QString portName, int baudRate);
    void createSocketReader(QString host, int port);
    void closeReader();

    ConnectionMode getConnectionMode() const;
    bool getSerialPortSettings(QString& portName, int& baudRate) const;
    bool getSocketSettings(QString& host, int& port) const;
    static QStringList getSerialPortNames();

    bool isOpen() override;
    void clear() override;
    void readPending() override;

    void reportTestBaudRate(int baudRate);
    void reportBaudRateMaster(bool isFound);

signals:
    void bluetoothDeviceDiscovered(QString in_remoteName);
    void bluetoothDiscoveryFinished();
    void displayTestBaudRate(int baudRate);
    void displayBaudRateMaster(bool isFound);

public slots:
    void start() override;
    void stop() override;
    // true drops received chunks at the proxy until pause(false).
    void pause(bool in_value);
    void sendData(QByteArray in_data) override;
    // There is no Bluetooth link; the signals exist for the connection screen only.
    void startBluetoothDiscovery();

private:
    void adoptReader(iReader* reader);

    iReader* m_reader = nullptr;
};
