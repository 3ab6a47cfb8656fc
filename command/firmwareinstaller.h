#pragma once

#include "command/binaryconfigurator.h"
#include "command/firmwaretransfer.h"

#include <QByteArray>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>

class QFile;

// Uploads a firmware image into one of the receiver's two flash images through
// the command engine: begin, erase, write every 1 KiB page, read every page
// back and compare, select the written image, end. One command at a time; each
// next one is queued from the outcome of the one before.
//
// An image is refused before the first command when it is empty, holds more
// than 255 sectors (sector numbers travel in one byte), or does not carry the
// header the caller read from it: the version bytes at offset 40 must equal
// the old header, their version must be in the format the file flag names, and
// when the new-format commands are used, the build record the image points to
// must hold the bytes the new header hands in.
class FirmwareInstaller : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kSectorSize = 65536;
    static constexpr int kMaxSectorCount = 255;
    static constexpr qint64 kMaxImageSize = qint64(kMaxSectorCount) * kSectorSize;
    static constexpr int kOldHeaderSize = 5;
    static constexpr int kNewHeaderSize = 20;

    FirmwareInstaller(BinaryConfigurator* configurator, QObject* parent = nullptr);
    ~FirmwareInstaller() override;

    // oldHeader: image bytes 40 to 44 (major and minor version, then the three
    // bytes of the old begin and end commands). newHeader: the 20-byte build
    // record of a new-format image (bytes 12, 13 and 9 travel in the new begin
    // and end commands). A start while an installation runs is refused and the
    // running one goes on; a start while a firmware read-back runs, or of an
    // image that is refused, ends in installationFailed without any command.
    void startInstallation(QString fileName, BinaryConfigurator::FrmLoadFile target,
                           bool receiverOld, bool longVersionReply, bool fileOld,
                           QByteArray oldHeader, QByteArray newHeader);
    // Ends any installation at once and without a signal; commands already
    // queued are answered and ignored.
    void reset();
    // The whole file into data; on failure fileError and data unchanged.
    bool loadFile(QByteArray& data, QString fileName);
    void setFirmwareType(BinaryConfigurator::FrmLoadFile type);
    void requestFirmwareType();
    // Steps done over 2 * pages + sectors + 3.
    double progress() const;

    // An image's header format by its version bytes: older than 6.60.
    static bool isOldFormatImage(const QByteArray& image);

signals:
    void stepPassed(double in_value);
    void installationFinished();
    void installationFailed();
    void errorWrite(int in_pageNumber);
    void errorErase(int in_sectorNumber);
    void errorValidateFirmware();
    void fileError();
    void finish();
    void frmLoadFileChanged(BinaryConfigurator::FrmLoadFile in_data);
    void requestErrorToUpdate(QPair<MsgType, unsigned char> request);
    // Declared for the firmware page, which connects to them; never emitted.
    void showFutureVersionsOld(uint8_t majorFwrVer, uint8_t minorFwrVer, QString buildDate);
    void showFutureVersionsNew(uint8_t majorHwrVer, uint8_t minorHwrVer, uint8_t majorFwrVer,
                               uint8_t minorFwrVer, uint8_t optionsFW, QString buildDate,
                               uint32_t primaryId, uint8_t majorBldrVer);

private slots:
    void requestCompleted(QPair<MsgType, unsigned char> in_request);
    void requestError(QPair<MsgType, unsigned char> in_request);
    void firmwarePageReceived(QByteArray in_data);

private:
    static bool imageIsRecognised(const QByteArray& data, bool oldFormat, bool newCommand,
                                  const QByteArray& oldHeaderBytes,
                                  const QByteArray& newHeaderBytes);
    bool usesOldCommand() const { return receiverOld || fileOld || longVersionReply; }
    int pageLength(int page) const;
    void fail();

    // The installation's commands, each noted as sent by this installer.
    void sendBeginOrEnd(uchar mode);
    void eraseNextSector();
    void eraseUserArea();
    void writeNextPage();
    void readNextPage();
    void selectImage();

    std::array<quint8, kOldHeaderSize> oldHeader{};
    std::array<quint8, kNewHeaderSize> newHeader{};
    bool receiverOld = false;
    bool fileOld = false;
    bool longVersionReply = false;
    QPointer<BinaryConfigurator> configurator;
    QFile* file;
    int stage = 0;
    bool active = false;
    BinaryConfigurator::FrmLoadFile target = BinaryConfigurator::NATIVE;
    quint8 sectorCount = 0;
    quint16 pageCount = 0;
    quint8 currentSector = 0;
    quint16 currentPage = 0;
    quint16 readPage = 0;
    QByteArray image;
    QByteArray readBack;
    FirmwareTransfer transfer;
};
