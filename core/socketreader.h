/*
 * Feeds the bytes of a TCP connection to an iReader's users: start() only begins connecting,
 * connected() follows once the host answers, and a failure or peer close emits error().
 */
#pragma once

#include "core/ireader.h"

#include <QTcpSocket>

class SocketReader : public iReader
{
    Q_OBJECT
public:
    explicit SocketReader(QObject* parent = nullptr);
    ~SocketReader() override;

    bool isOpen() override;
    void clear() override;
    void readPending() override;

    QString getHost() const { return m_host; }
    void setHost(const QString& host);
    int getPort() const { return m_port; }
    void setPort(int port);

public slots:
    void start() override;
    void stop() override;
    void sendData(QByteArray in_data) override;

protected:
    bool isStarted() override { return m_started; }

protected slots:
    void read();

private slots:
    void onSocketFailure();

private:
    QString m_host;
    int m_port = 0;
    QTcpSocket* m_socket;
    /* True while still connecting too, when isOpen() is false. */
    bool m_started = false;
};
