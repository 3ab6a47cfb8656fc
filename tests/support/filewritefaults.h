#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/resource.h>

// Faults a window that writes a received stream into a file must survive.

// While it lives, a FIFO that the program holds in an open for writing is let
// go after a while: a reader end opens, so a test meets a wrong wait as a
// failure instead of a hang. The reader reads nothing.
class FifoReleaser
{
public:
    static constexpr int defaultAfterMs = 3000;

    explicit FifoReleaser(const QString& path, int afterMs = defaultAfterMs);
    ~FifoReleaser();
    FifoReleaser(const FifoReleaser&) = delete;
    FifoReleaser& operator=(const FifoReleaser&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

// Files grow no further than `bytes` while it lives; a write past the limit
// fails instead of raising a signal.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return m_set; }

private:
    void (*m_previous)(int);
    rlimit m_saved {};
    bool m_set = false;
};
