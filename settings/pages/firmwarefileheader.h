#pragma once

#include <QByteArray>
#include <QString>

// The version information in the header of a firmware image file, read
// without loading the image. Offsets are those of the image format: the
// version at 40, the old-format command bytes at 42 to 44, and for new-format
// images the offset R of a build record at 72, the primary device identifier
// at 76 and the boot-loader version at 81, the record's versions at R + 12 to
// R + 16 and its date text at R + 17. R comes from the file and is not
// trusted: bytes beyond the end of the file read as zero.
struct FirmwareFileHeader
{
    enum Status { Ok, CannotOpen, TooSmall, TooLarge };
    static constexpr int kMinimumSize = 45; // up to and including byte 44
    static constexpr int kRecordSize = 20;

    Status status = CannotOpen;
    qint64 fileSize = 0;
    QByteArray versionBytes; // file bytes 40 to 44
    QByteArray buildRecord;  // the 20-byte record the installer takes for new-format images
    bool oldFormat = true;   // version before 6.60
    quint8 majorFwr = 0;
    quint8 minorFwr = 0;
    // New format only.
    quint8 recordVersion[5] = {0, 0, 0, 0, 0}; // hardware major, minor, firmware major, minor, options
    QString buildDate;
    quint32 primaryId = 0;
    quint8 bootLoader = 0;

    // The size is checked before anything is read: a file over maxSize is
    // refused without reading it.
    static FirmwareFileHeader read(const QString& fileName, qint64 maxSize);
};
