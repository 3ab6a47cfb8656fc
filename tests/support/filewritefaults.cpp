/*
 * Creates awkward conditions for file writing and undoes them again: each class takes hold of
 * something (a thread, a process limit, a descriptor) and its destructor lets go of it.
 * RecordingPaths needs make() to succeed before its paths exist; pathOf() may then open the reader
 * that fifoUntouched() looks at. FileSizeLimit acts on the whole process, not on one file.
 */
#include "support/filewritefaults.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FifoReleaser::FifoReleaser(const QString& path, int afterMs)
    : m_thread([this, name = QFile::encodeName(path), afterMs] {
          std::unique_lock<std::mutex> lock(m_mutex);
          if (m_done.wait_for(lock, std::chrono::milliseconds(afterMs), [this] { return m_finished; }))
              return;
          // A non-blocking open for reading succeeds without a writer, and its presence completes
          // a writer's blocked open. The descriptor stays open until the destructor sets
          // m_finished.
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
    // Only the soft limit is lowered; an unprivileged process could not raise a lowered hard limit
    // again.
    limit.rlim_cur = bytes;
    m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit goes back first, so no write meets the low limit with the signal's earlier action
    // in force.
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_previous);
}

RecordingPaths::~RecordingPaths()
{
    if (m_reader >= 0)
        ::close(m_reader);
}

QString RecordingPaths::fifo() const { return QDir(m_dir).filePath("fifo"); }

QString RecordingPaths::existing() const { return QDir(m_dir).filePath("existing"); }

bool RecordingPaths::make()
{
    const QDir dir(m_dir);
    if (mkfifo(QFile::encodeName(fifo()).constData(), 0600) != 0)
        return false;
    QFile file(existing());
    if (!file.open(QIODevice::WriteOnly) || file.write("old") != 3)
        return false;
    file.close();
    return QFile::link(existing(), dir.filePath("link to existing"))
           && QFile::link(fifo(), dir.filePath("link to fifo")) && dir.mkdir("directory");
}

QString RecordingPaths::pathOf(const QString& kind)
{
    if (kind.startsWith('/'))
        return kind;
    if (kind == QLatin1String("fifo with reader")) {
        if (m_reader < 0)
            m_reader = ::open(QFile::encodeName(fifo()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        return fifo();
    }
    return QDir(m_dir).filePath(kind);
}

bool RecordingPaths::fifoUntouched()
{
    // read() gives 0 only when the FIFO is empty and no writer has it open, so check after the
    // writer has closed.
    char byte = 0;
    return m_reader < 0 || ::read(m_reader, &byte, 1) == 0;
}
