#pragma once

class QByteArray;
class QFile;
class QString;

// A file that takes a received stream chunk by chunk. Nothing here may wait on
// the path: the chunks come on the data path, and a FIFO without a reader
// would hold the program in the open until one appears.
namespace StreamFile {

enum class Start {
    Truncate, // the file starts empty
    Append, // what the file holds is kept, chunks go after it
};

// Opens `path` into `file` for unbuffered writing, created when missing.
// Regular files only (also through a link): a FIFO, a device (which may take
// the data slowly or never), a folder or an empty path is refused at once and
// leaves `file` closed.
bool openRegular(QFile& file, const QString& path, Start start);

// Writes the whole chunk; false when any of it did not reach the file.
bool writeChunk(QFile& file, const QByteArray& chunk);

} // namespace StreamFile
