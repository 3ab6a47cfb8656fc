#pragma once

#include <QByteArray>
#include <QMap>
#include <QWidget>

class QTcpServer;
class QTcpSocket;

// The raw-data forwarder's local TCP server: listens on the loopback address
// only and passes every chunk, unchanged and unframed, to all its clients.
// What clients send is read and dropped. Never shown.
class TcpServer : public QWidget
{
    Q_OBJECT
public:
    // A client that leaves more than this unsent is dropped: one that never
    // reads would otherwise make memory grow at the raw-data rate.
    static constexpr qint64 maxUnsentBytes = 16 * 1024 * 1024;
    // At most this much of what a client sends is held before it is dropped.
    static constexpr qint64 maxReadBufferBytes = 64 * 1024;

    // Starts listening; when that fails an error box is posted and
    // isListening() stays false.
    TcpServer(int port, QWidget* parent);
    ~TcpServer() override;

    bool isListening() const;
    quint16 serverPort() const;

    void sendToAll(const QByteArray& data);
    // Closes and forgets every client and stops listening.
    void closeAll();

signals:
    void updateConnectionsCounts(int connectionsCounts);

private slots:
    void slotNewConnection();
    void disconnectedSocket();

private:
    // Takes the clients out of the map before closing them: closing emits
    // disconnected() at once, which would otherwise edit the map under the walk.
    void closeClients();

    QTcpServer* m_server;
    QMap<int, QTcpSocket*> m_sockets; // by socket descriptor
};
