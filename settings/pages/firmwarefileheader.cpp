/*
 * Reads the version fields of a firmware image on disk and returns them by value together with a
 * status. The size limits are settled before the file is opened; then one block from the start of
 * the file supplies the version and, for the new format, the position of a second block. Both
 * blocks come through readAt, which pads with zeros, so the fixed indexes used on them stay in
 * range.
 */
#include "settings/pages/firmwarefileheader.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 kVersionOffset = 40;
constexpr qint64 kRecordOffsetOffset = 72;
constexpr qint64 kPrimaryIdOffset = 76;
constexpr qint64 kRecordByte8Offset = 80;
constexpr qint64 kBootLoaderOffset = 81;
constexpr int kDateLength = 11;

// count bytes from offset; those beyond the end of the file are zero.
QByteArray readAt(QFile& file, quint64 offset, int count)
{
    QByteArray bytes(count, '\0');
    const quint64 size = quint64(file.size());
    if (offset >= size || !file.seek(qint64(offset)))
        return bytes;
    // The subtraction cannot wrap, since offsets at or past the end have already returned.
    const QByteArray read = file.read(qint64(qMin<quint64>(quint64(count), size - offset)));
    bytes.replace(0, read.size(), read);
    return bytes;
}

quint32 u32At(const QByteArray& bytes, int index)
{
    // Least significant byte first: 10 02 00 00 gives 0x210, or 528. Going through quint8 keeps a
    // byte above 0x7f from being sign-extended where char is signed.
    return quint32(quint8(bytes.at(index))) | quint32(quint8(bytes.at(index + 1))) << 8
           | quint32(quint8(bytes.at(index + 2))) << 16 | quint32(quint8(bytes.at(index + 3))) << 24;
}

} // namespace

FirmwareFileHeader FirmwareFileHeader::read(const QString& fileName, qint64 maxSize)
{
    FirmwareFileHeader header;
    header.versionBytes = QByteArray(5, '\0');
    header.buildRecord = QByteArray(kRecordSize, '\0');
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.isFile())
        return header;
    header.fileSize = info.size();
    if (header.fileSize > maxSize) {
        header.status = TooLarge;
        return header;
    }
    if (header.fileSize < kMinimumSize) {
        header.status = TooSmall;
        return header;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return header;

    const QByteArray head = readAt(file, 0, 82);
    header.versionBytes = head.mid(int(kVersionOffset), 5);
    header.majorFwr = quint8(head.at(int(kVersionOffset)));
    header.minorFwr = quint8(head.at(int(kVersionOffset) + 1));
    header.oldFormat = header.majorFwr < 6 || (header.majorFwr == 6 && header.minorFwr < 60);
    if (!header.oldFormat) {
        const quint64 record = u32At(head, int(kRecordOffsetOffset));
        // Twenty-eight bytes: 17 before the date and 11 of date text.
        const QByteArray bytes = readAt(file, record, 17 + kDateLength);
        header.primaryId = u32At(head, int(kPrimaryIdOffset));
        header.bootLoader = quint8(head.at(int(kBootLoaderOffset)));
        for (int i = 0; i < 5; ++i)
            header.recordVersion[i] = quint8(bytes.at(12 + i));
        const QByteArray date = bytes.mid(17, kDateLength);
        const int end = date.indexOf('\0');
        header.buildDate = QString::fromLatin1(end < 0 ? date : date.left(end));
        // Bytes 0 to 3, 8 and 9 come from the file header, 4 to 7 and 10 to 16 from the record at
        // R; 17 to 19 stay zero.
        header.buildRecord.replace(0, 4, head.mid(int(kPrimaryIdOffset), 4));
        header.buildRecord.replace(4, 4, bytes.mid(4, 4));
        header.buildRecord[8] = head.at(int(kRecordByte8Offset));
        header.buildRecord[9] = head.at(int(kBootLoaderOffset));
        header.buildRecord.replace(10, 7, bytes.mid(10, 7));
    }
    header.status = Ok;
    return header;
}
