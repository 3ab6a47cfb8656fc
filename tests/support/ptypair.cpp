/*
 * Opens a pseudo-terminal in raw mode with a non-blocking master end, so that a test and the
 * program can share one thread. The transfer loops run the event loop between attempts, which lets
 * the program's side move on. A master of -1, after a failed open or closeMaster(), ends these
 * loops at once.
 */
#include "support/ptypair.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair()
{
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    // Without raw mode the terminal would echo bytes, translate line ends and hold input back
    // until a newline, which would damage binary data.
    termios raw {};
    tcgetattr(m_slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(m_slave, TCSANOW, &raw);
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_slaveName = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair()
{
    closeMaster();
    if (m_slave >= 0)
        ::close(m_slave);
}

// A full buffer or an interrupted call is tried again for up to 5 seconds; any other error fails
// at once. Bytes written before a failure stay written.
bool PtyPair::writeToSlave(const QByteArray& data)
{
    qsizetype done = 0;
    QDeadlineTimer deadline(5000);
    while (m_master >= 0 && done < data.size() && !deadline.hasExpired()) {
        const ssize_t n = ::write(m_master, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (n > 0)
            done += n;
        else
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return done == data.size();
}

QByteArray PtyPair::readFromSlave(int minBytes, int timeoutMs)
{
    QByteArray result;
    QDeadlineTimer deadline(timeoutMs);
    while (m_master >= 0 && result.size() < minBytes && !deadline.hasExpired()) {
        // Events run before the read, so that output the program still has pending can reach the
        // terminal. The result may be longer than minBytes, or shorter after a timeout.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        char buffer[4096];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0)
            result.append(buffer, int(n));
        else
            QThread::msleep(2);
    }
    return result;
}

QByteArray PtyPair::readAvailableFromSlave()
{
    QByteArray result;
    char buffer[4096];
    ssize_t n = 0;
    while (m_master >= 0 && (n = ::read(m_master, buffer, sizeof buffer)) > 0)
        result.append(buffer, int(n));
    return result;
}

int PtyPair::slaveBaudRate() const
{
    // Both ends share one set of terminal attributes, so the held descriptor shows the speed the
    // program set. The result is -1 when they cannot be read.
    termios attributes {};
    if (m_slave < 0 || tcgetattr(m_slave, &attributes) != 0)
        return -1;
    switch (cfgetospeed(&attributes)) {
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    case B460800: return 460800;
    default: return 0;
    }
}

void PtyPair::closeMaster()
{
    if (m_master >= 0) {
        ::close(m_master);
        m_master = -1;
    }
}
