#pragma once

class QTcpServer;

// A loopback port on which a connection attempt stays unanswered until
// release(): its listen queue holds one connection, and one made here fills
// it, so the system drops every connection request and the connecting side
// keeps asking. A socket connecting to it stays connecting meanwhile.
class HeldPort
{
public:
    HeldPort() = default;
    ~HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    // Listens on 127.0.0.1 at a free port and hands the listener to server,
    // which does not accept until release(); false when that fails.
    bool hold(QTcpServer* server);
    // Frees the queue: the next request of a connecting socket is answered.
    void release();

private:
    QTcpServer* m_server = nullptr;
    int m_filler = -1;
};
