#include "support/heldport.h"

#include <QTcpServer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// The listener's queue holds more than it takes, so requests are dropped.
bool queueFull(int listener)
{
    tcp_info info{};
    socklen_t size = sizeof(info);
    if (::getsockopt(listener, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
        return false;
    // For a listener: connections waiting, and the most it takes.
    return info.tcpi_unacked > info.tcpi_sacked;
}

} // namespace

HeldPort::~HeldPort()
{
    if (m_filler >= 0)
        ::close(m_filler);
}

bool HeldPort::hold(QTcpServer* server)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return false;
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof(address);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(listener, 0) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(listener);
        return false;
    }
    m_filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_filler < 0
        || ::connect(m_filler, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(listener);
        return false;
    }
    // The filler's connection completes in the kernel, not always by the time
    // connect() returns.
    for (int i = 0; i < 200 && !queueFull(listener); ++i)
        ::poll(nullptr, 0, 10);
    if (!queueFull(listener) || !server->setSocketDescriptor(listener)) {
        ::close(listener);
        return false;
    }
    server->pauseAccepting();
    m_server = server;
    return true;
}

void HeldPort::release()
{
    if (!m_server || m_filler < 0)
        return;
    // The filler is taken out of the queue here, so the server never sees it.
    const int accepted = ::accept(int(m_server->socketDescriptor()), nullptr, nullptr);
    if (accepted >= 0)
        ::close(accepted);
    ::close(m_filler);
    m_filler = -1;
    m_server->resumeAccepting();
}
