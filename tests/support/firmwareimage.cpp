/*
 * Builds repeatable test images and derives the expected headers from them. makeImage() fills the
 * image with seeded random bytes and then puts the header fields over them, so the order matters;
 * the header functions read those same offsets back.
 */
#include "support/firmwareimage.h"

#include "command/firmwareinstaller.h"

#include <QRandomGenerator>

namespace firmwareimage {

void put(QByteArray& bytes, int at, std::initializer_list<int> values)
{
    for (const int value : values) {
        // Values past the end are dropped, so a small image keeps its size and simply lacks those
        // fields.
        if (at < bytes.size())
            bytes[at] = char(value);
        ++at;
    }
}

QByteArray makeImage(int size, bool oldFormat, quint32 seed)
{
    QByteArray image(size, '\0');
    QRandomGenerator random(seed);
    for (char& byte : image)
        byte = char(random.bounded(256));
    put(image, kVersionOffset, {6, oldFormat ? 5 : 70, 0xA1, 0xA2, 0xA3});
    if (!oldFormat) {
        put(image, kRecordPointerOffset, {kRecordOffset, 0, 0, 0});
        put(image, 81, {2});                     // boot-loader version
        put(image, kRecordOffset + 12, {3, 4}); // hardware version
    }
    return image;
}

QByteArray oldHeaderOf(const QByteArray& image)
{
    return image.mid(kVersionOffset, FirmwareInstaller::kOldHeaderSize);
}

QByteArray newHeaderOf(const QByteArray& image)
{
    // Only the pointer's low byte is read, enough for 0x60. The image must reach byte 112 for the
    // full 17 record bytes; with 3 zeros they make 20. Bytes 0 to 3, 8 and 9 are then taken from
    // image offsets 76 to 81.
    const int record = quint8(image.at(kRecordPointerOffset));
    QByteArray header = image.mid(record, 17) + QByteArray(3, '\0');
    header.replace(0, 4, image.mid(76, 4));
    header[8] = image.at(80);
    header[9] = image.at(81);
    return header;
}

} // namespace firmwareimage
