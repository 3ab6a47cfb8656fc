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

// The paths a user may choose to record into, made in one folder: a regular
// file "existing" holding "old", links to it and to a FIFO "fifo", a
// "directory"; a kind starting with '/' is taken as it stands, and
// "fifo with reader" is the FIFO with a reader end held open, which lets
// a test check that nothing was written into it.
class RecordingPaths
{
public:
    explicit RecordingPaths(const QString& dir) : m_dir(dir) {}
    ~RecordingPaths();
    RecordingPaths(const RecordingPaths&) = delete;
    RecordingPaths& operator=(const RecordingPaths&) = delete;

    bool make();
    QString fifo() const;
    QString existing() const;
    QString pathOf(const QString& kind);
    // False when anything reached the FIFO's reader end.
    bool fifoUntouched();

private:
    QString m_dir;
    int m_reader = -1;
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
