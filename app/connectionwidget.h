#pragma once

#include "core/readerproxy.h"

#include <QStringList>
#include <QWidget>

class Ui_ConnectionWidget;

// The link form of the connection screen: a serial port with its baud rate
// and protocol (or auto-detection), or a TCP host and port with a protocol.
class ConnectionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ConnectionWidget(QWidget* parent = nullptr);
    ~ConnectionWidget() override;

    ConnectionMode connectionMode() const;
    // False, and nothing filled, unless the serial port is chosen.
    bool serialPortSettings(QString& portName, int& baudRate) const;
    // False, and nothing filled, unless TCP is chosen.
    bool socketSettings(QString& host, int& port) const;
    bool isAutoDetect() const;
    QString protocol() const;
    QString portName() const;
    int baudRate() const;
    // Empty when the numbers of the chosen link are usable, else what is wrong,
    // naming the field.
    QString settingsError() const;

    void setConnectionMode(ConnectionMode mode);
    void setSerialPortSettings(const QString& portName, int baudRate);
    void setSocketSettings(const QString& host, int port);

signals:
    void connectionModeChanged(ConnectionMode in_type);
    void requestSerialPortNames();

public slots:
    void setSerialPortNames(QStringList in_portNames);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_rBtnSerialPort_toggled(bool in_checked);
    void on_rBtnSocket_toggled(bool in_checked);
    void on_chBoxAutoDetect_clicked(bool checked);

private:
    Ui_ConnectionWidget* ui;
};
