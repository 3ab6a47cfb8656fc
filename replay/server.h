#pragma once

#include "replay/textframe.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QTcpServer;
class QTcpSocket;

// The replay tool's TCP side: greets every client with one framed block,
// answers each framed block a client sends, and writes the replayed lines
// to all clients as plain bytes. Never shown; a widget for historical reasons.
class Server : public QWidget
{
    Q_OBJECT
public:
    // A client whose unsent bytes pass this bound is not reading and is dropped.
    static constexpr qint64 maxUnsentBytes = 16 * 1024 * 1024;

    explicit Server(QWidget* parent = nullptr);
    ~Server() override;

    void InitFromPort(int port);
    void CloseServer();
    void writeRawToAll(const char* data, int length, qint64* clientCount, qint64* bytesWritten);
    void sendToClient(QTcpSocket* socket, const QString& text);
    void sendToClientAt(int index, const QString& text);
    qint64 writeToClientAt(int index, const char* data, int length);
    void writeToAll(const QByteArray& bytes, qint64* clientCount, qint64* bytesWritten);
    void sendTextToAll(const QString& text, qint64* clientCount, qint64* bytesWritten);

    bool isListening() const;
    // The port listened on; 0 when not listening.
    quint16 listeningPort() const;
    int clientCount() const { return clients.size(); }

private slots:
    void slotNewConnection();
    void slotReadClient();
    void slotDisconnect();

private:
    qint64 writeTo(QTcpSocket* socket, const char* data, qint64 length);

    QTcpServer* tcpServer = nullptr;
    // Framing state per client: one client's incomplete block must not
    // swallow another client's bytes.
    QHash<QTcpSocket*, TextFrameReader> readers;
    QList<QTcpSocket*> clients;
};
