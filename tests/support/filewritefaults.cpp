#include "support/filewritefaults.h"

#include <QFile>

#include <chrono>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

FifoReleaser::FifoReleaser(const QString& path, int afterMs)
    : m_thread([this, name = QFile::encodeName(path), afterMs] {
          std::unique_lock<std::mutex> lock(m_mutex);
          if (m_done.wait_for(lock, std::chrono::milliseconds(afterMs), [this] { return m_finished; }))
              return;
          const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
          m_done.wait(lock, [this] { return m_finished; });
          if (reader >= 0)
              ::close(reader);
      })
{
}

FifoReleaser::~FifoReleaser()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
    }
    m_done.notify_all();
    m_thread.join();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) : m_previous(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &m_saved);
    rlimit limit = m_saved;
    limit.rlim_cur = bytes;
    m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_previous);
}
