/*
 * Writes small hand-built firmware images into a temporary directory and checks what
 * FirmwareFileHeader::read() makes of them. Old images give just their version bytes, while new
 * ones also point to a build record whose offset comes from the file and may lie outside it. The
 * size limits are tested on both sides, and the format decision is compared with that of
 * FirmwareInstaller. No receiver or widget takes part.
 */
#include "command/firmwareinstaller.h"
#include "settings/pages/firmwarefileheader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stores the value with its lowest byte first, so 0xBEEF becomes EF BE 00 00. The array must
// already reach to at + 4.
void putU32(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

// A new-format image (6.60) whose build record is at `record`.
QByteArray newImage(int size, quint32 record)
{
    QByteArray image(size, '\0');
    image[40] = 6;
    image[41] = 60;
    image[42] = 7;
    image[43] = 8;
    image[44] = 9;
    // Bytes 72 to 75 hold the offset of the record, and 76 to 79 the primary id.
    putU32(image, 72, record);
    putU32(image, 76, 0xBEEF);
    image[80] = char(0x55);
    image[81] = 2;
    // The record takes 28 bytes and is filled in only if it fits. The sum is made in 64 bits: in
    // 32 bits, 0xFFFFFFF0 + 28 would wrap to 12 and pass the test.
    if (qint64(record) + 28 <= size) {
        // Each byte is 0x10 plus its offset in the record, so a wrong offset shows in the value.
        // The date follows at 17 and ends at 26, leaving a zero byte after it.
        for (int i = 0; i < 17; ++i)
            image[int(record) + i] = char(0x10 + i);
        image.replace(int(record) + 17, 10, "15.03.2024");
    }
    return image;
}

} // namespace

class TestFirmwareFileHeader : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(dir.isValid()); }

    void oldFormatKeepsTheVersionBytes();
    void newFormatFormsTheBuildRecord();
    void recordBeyondTheEndReadsZero_data();
    void recordBeyondTheEndReadsZero();
    void sizeIsCheckedBeforeReading_data();
    void sizeIsCheckedBeforeReading();
    void imageLargerThanTheFlashIsRefused();

private:
    // Returns an empty path if the write failed, which cannot then be read as a good image. The
    // file is closed when the function returns, so its data is complete before the header is read.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("image.bin"))
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    QTemporaryDir dir;
};

void TestFirmwareFileHeader::oldFormatKeepsTheVersionBytes()
{
    QByteArray image(100, '\0');
    image.replace(40, 5, QByteArray("\x05\x09\x01\x02\x03", 5));
    const auto header = FirmwareFileHeader::read(write(image), FirmwareInstaller::kMaxImageSize);
    QCOMPARE(header.status, FirmwareFileHeader::Ok);
    QVERIFY(header.oldFormat);
    QCOMPARE(header.majorFwr, quint8(5));
    QCOMPARE(header.minorFwr, quint8(9));
    QCOMPARE(header.versionBytes, QByteArray("\x05\x09\x01\x02\x03", 5));
    QCOMPARE(header.versionBytes, image.mid(40, 5));
    // The page and the installer decide the format separately and must agree on it.
    QCOMPARE(FirmwareInstaller::isOldFormatImage(image), header.oldFormat);
}

void TestFirmwareFileHeader::newFormatFormsTheBuildRecord()
{
    const QByteArray image = newImage(300, 200);
    const auto header = FirmwareFileHeader::read(write(image), FirmwareInstaller::kMaxImageSize);
    QCOMPARE(header.status, FirmwareFileHeader::Ok);
    QVERIFY(!header.oldFormat);
    QCOMPARE(FirmwareInstaller::isOldFormatImage(image), false);
    QCOMPARE(header.primaryId, quint32(0xBEEF));
    QCOMPARE(header.bootLoader, quint8(2));
    QCOMPARE(header.buildDate, QStringLiteral("15.03.2024"));
    // The version starts at offset 12 of the record, so the expected bytes are 0x1C to 0x20.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(header.recordVersion[i], quint8(0x10 + 12 + i));

    // The 20 bytes are put together from two places: 0 to 3 are the primary id and 8 and 9 the
    // header bytes 80 and 81, while 4 to 7 and 10 to 16 keep their place from the record. The last
    // three stay zero.
    QByteArray record(20, '\0');
    putU32(record, 0, 0xBEEF);
    for (int i = 4; i < 8; ++i)
        record[i] = char(0x10 + i);
    record[8] = char(0x55);
    record[9] = 2;
    for (int i = 10; i < 17; ++i)
        record[i] = char(0x10 + i);
    QCOMPARE(header.buildRecord, record);
}

void TestFirmwareFileHeader::recordBeyondTheEndReadsZero_data()
{
    QTest::addColumn<quint32>("record");
    QTest::newRow("far beyond 32 bits") << quint32(0xFFFFFFF0);
    QTest::newRow("just past the end") << quint32(300);
    QTest::newRow("straddling the end") << quint32(290);
}

void TestFirmwareFileHeader::recordBeyondTheEndReadsZero()
{
    QFETCH(quint32, record);
    QByteArray image = newImage(300, record);
    // newImage() leaves out a record that does not fit, since 290 + 28 is more than 300. The last
    // ten bytes are therefore marked 0x40 to 0x49 to show what was read.
    if (record == 290) {
        for (int i = 290; i < 300; ++i)
            image[i] = char(0x40 + i - 290);
    }
    const auto header = FirmwareFileHeader::read(write(image), FirmwareInstaller::kMaxImageSize);
    QCOMPARE(header.status, FirmwareFileHeader::Ok);
    QVERIFY(header.buildDate.isEmpty());
    // The id is in the header, not in the record, so a bad offset does not affect it.
    QCOMPARE(header.primaryId, quint32(0xBEEF));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(header.recordVersion[i], quint8(0));
    if (record == 290) {
        QCOMPARE(header.buildRecord.at(4), char(0x44)); // R + 4 is in the file
        QCOMPARE(header.buildRecord.at(10), char(0)); // R + 10 is not
    }
    QCOMPARE(header.buildRecord.size(), 20);
}

void TestFirmwareFileHeader::sizeIsCheckedBeforeReading_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("status");
    // The version bytes end at 40 + 5, so 45 is the smallest usable size. The limit itself, 1000
    // in this test, is still accepted.
    QTest::newRow("empty") << 0 << int(FirmwareFileHeader::TooSmall);
    QTest::newRow("44 bytes") << 44 << int(FirmwareFileHeader::TooSmall);
    QTest::newRow("45 bytes") << 45 << int(FirmwareFileHeader::Ok);
    QTest::newRow("at the limit") << 1000 << int(FirmwareFileHeader::Ok);
    QTest::newRow("over the limit") << 1001 << int(FirmwareFileHeader::TooLarge);
    QTest::newRow("missing") << -1 << int(FirmwareFileHeader::CannotOpen);
}

void TestFirmwareFileHeader::sizeIsCheckedBeforeReading()
{
    QFETCH(int, size);
    QFETCH(int, status);
    const QString path = size < 0 ? dir.filePath("missing.bin") : write(QByteArray(size, '\x06'));
    const auto header = FirmwareFileHeader::read(path, 1000);
    QCOMPARE(int(header.status), status);
    // Both arrays keep their full length whatever the status, so callers can index them after a
    // failed read too.
    QCOMPARE(header.versionBytes.size(), 5);
    QCOMPARE(header.buildRecord.size(), 20);
}

void TestFirmwareFileHeader::imageLargerThanTheFlashIsRefused()
{
    const QString path = dir.filePath("huge.bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(FirmwareInstaller::kMaxImageSize + 1)); // sparse: nothing is written
    file.close();
    const auto header = FirmwareFileHeader::read(path, FirmwareInstaller::kMaxImageSize);
    QCOMPARE(header.status, FirmwareFileHeader::TooLarge);
    // The real size is reported even though the image was refused.
    QCOMPARE(header.fileSize, FirmwareInstaller::kMaxImageSize + 1);
}

// A QCoreApplication is enough, because nothing here opens a window.
QTEST_GUILESS_MAIN(TestFirmwareFileHeader)
#include "tst_firmwarefileheader.moc"
