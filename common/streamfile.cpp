#include "common/streamfile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StreamFile {

// The path is checked first; what the open found is checked again, as the
// path may have changed in between, and the open itself never waits.
bool openRegular(QFile& file, const QString& path, Start start)
{
    file.close();
    file.setFileName(path);
    const QFileInfo info(path);
    if (path.isEmpty() || (info.exists() && !info.isFile()))
        return false;
    const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC
                      | (start == Start::Truncate ? O_TRUNC : O_APPEND);
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0666);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0
        || !file.open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                      QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// Unbuffered and checked at every step: a buffered write reports the whole
// chunk as written, and a full disk shows only when the file is closed.
bool writeChunk(QFile& file, const QByteArray& chunk)
{
    return file.write(chunk) == chunk.size() && file.error() == QFileDevice::NoError;
}

} // namespace StreamFile
