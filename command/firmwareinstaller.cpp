/*
 * Runs a firmware upload as a chain of callbacks: startInstallation() checks the file against the
 * caller's headers, clears the counters and queues the begin command, and from then on the
 * configurator's signals move it along. requestCompleted() steps through begin, erase, write,
 * select and end by the value of stage, while firmwarePageReceived() carries the read-back, whose
 * answer is data. Both ask transfer whether an outcome belongs to this run, an earlier one or
 * neither, so each installation command is noted there before it is sent. A failure after the
 * start goes through reset(), which drops the image but keeps stage and the counters.
 */
#include "command/firmwareinstaller.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kPagesPerSector = FirmwareInstaller::kSectorSize / FirmwareInstaller::kPageSize;

// Where an image carries its header.
constexpr int kVersionOffset = 40;        // major, minor, then the old commands' three bytes
constexpr int kBuildRecordOffset = 72;    // u32: offset R of the build record
constexpr int kBootLoaderOffset = 81;     // build record byte 9
constexpr int kBuildRecordSize = 17;      // R + 0 to R + 16
constexpr int kBuildRecordHardwareMajor = 12; // at R + 12 in the image and 12 in the new header
constexpr int kBuildRecordHardwareMinor = 13;
constexpr int kNewHeaderBootLoader = 9;

constexpr uchar kBegin = 1;
constexpr uchar kEnd = 0;

// The index must lie within the array; callers check sizes first. The unsigned result matters: a
// char above 127 may be negative, and its sign bits would spoil the shifts that build the record
// offset.
quint8 byteAt(const QByteArray& bytes, qint64 index)
{
    return static_cast<quint8>(bytes.at(static_cast<int>(index)));
}

// Input shorter than N leaves zeros at the end and longer input is cut. That matters for the new
// header, whose length is checked only when the new commands are used.
template<std::size_t N>
void copyHeader(std::array<quint8, N>& target, const QByteArray& bytes)
{
    target.fill(0);
    for (int i = 0; i < bytes.size() && i < int(N); ++i)
        target[std::size_t(i)] = static_cast<quint8>(bytes.at(i));
}

} // namespace

FirmwareInstaller::FirmwareInstaller(BinaryConfigurator* configurator, QObject* parent)
    : QObject(parent), configurator(configurator), file(new QFile(this)),
      transfer(this, configurator)
{
    // The names the version signals use, for string-based and queued connections.
    qRegisterMetaType<uint8_t>("uint8_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    // Without a configurator the object still exists, but each start then ends in
    // installationFailed.
    if (!configurator)
        return;
    connect(configurator, &BinaryConfigurator::requestCompleted, this,
            &FirmwareInstaller::requestCompleted);
    connect(configurator, &BinaryConfigurator::requestError, this,
            &FirmwareInstaller::requestError);
    connect(configurator, &BinaryConfigurator::firmwarePageReceived, this,
            &FirmwareInstaller::firmwarePageReceived);
    connect(configurator, &BinaryConfigurator::firmwareTypeReceived, this,
            &FirmwareInstaller::frmLoadFileChanged);
    // Passes on request errors of any message type, whether or not an installation runs. With
    // direct connections it fires after requestError(), because slots run in the order they were
    // connected.
    connect(configurator, &BinaryConfigurator::requestError, this,
            &FirmwareInstaller::requestErrorToUpdate);
}

FirmwareInstaller::~FirmwareInstaller() = default;

// An image too short to hold a version byte reads as 0 there and so counts as old. 6.59 is old;
// 6.60 and 7.0 are not.
bool FirmwareInstaller::isOldFormatImage(const QByteArray& image)
{
    const quint8 major = image.size() > kVersionOffset ? byteAt(image, kVersionOffset) : 0;
    const quint8 minor = image.size() > kVersionOffset + 1 ? byteAt(image, kVersionOffset + 1) : 0;
    return major < 6 || (major == 6 && minor < 60);
}

bool FirmwareInstaller::imageIsRecognised(const QByteArray& data, bool oldFormat, bool newCommand,
                                          const QByteArray& oldHeaderBytes,
                                          const QByteArray& newHeaderBytes)
{
    if (oldHeaderBytes.size() != kOldHeaderSize || data.size() < kVersionOffset + kOldHeaderSize)
        return false;
    if (data.mid(kVersionOffset, kOldHeaderSize) != oldHeaderBytes)
        return false;
    if (isOldFormatImage(data) != oldFormat)
        return false;
    if (!newCommand)
        return true;
    // More than 81 bytes guarantees that the four offset bytes at 72 to 75 and the boot loader
    // byte at 81 can be read.
    if (newHeaderBytes.size() != kNewHeaderSize || data.size() <= kBootLoaderOffset)
        return false;
    // Little-endian: bytes 00 02 01 00 give 512 + 65536 = 66048, so the hardware bytes sit at
    // 66060 and 66061 and the image needs at least 66065 bytes. The 64-bit type keeps a top byte
    // above 127 from turning negative and the bound check below from overflowing.
    const qint64 record = qint64(byteAt(data, kBuildRecordOffset))
                          | qint64(byteAt(data, kBuildRecordOffset + 1)) << 8
                          | qint64(byteAt(data, kBuildRecordOffset + 2)) << 16
                          | qint64(byteAt(data, kBuildRecordOffset + 3)) << 24;
    if (record + kBuildRecordSize > data.size())
        return false;
    return byteAt(newHeaderBytes, kNewHeaderBootLoader) == byteAt(data, kBootLoaderOffset)
           && byteAt(newHeaderBytes, kBuildRecordHardwareMajor)
                  == byteAt(data, record + kBuildRecordHardwareMajor)
           && byteAt(newHeaderBytes, kBuildRecordHardwareMinor)
                  == byteAt(data, record + kBuildRecordHardwareMinor);
}

void FirmwareInstaller::startInstallation(QString fileName, BinaryConfigurator::FrmLoadFile target,
                                          bool receiverOld, bool longVersionReply, bool fileOld,
                                          QByteArray oldHeader, QByteArray newHeader)
{
    if (active)
        return; // the running installation reports its own outcome
    // The QPointer turns null once the configurator is destroyed. The send helpers do not test it
    // themselves, so the check has to come before the first command.
    if (!configurator || transfer.engineBusy()
        || (target != BinaryConfigurator::NATIVE && target != BinaryConfigurator::USER)) {
        emit installationFailed();
        return;
    }
    // Too big to be an image: refused without reading it into memory.
    const QFileInfo info(fileName);
    // A missing path is not refused here; it goes on to loadFile(), which reports it as fileError
    // instead of installationFailed.
    if (info.isFile() && info.size() > kMaxImageSize) {
        emit installationFailed();
        return;
    }
    QByteArray data;
    if (!loadFile(data, fileName))
        return;
    const bool newCommand = !receiverOld && !fileOld && !longVersionReply;
    // The size is tested again on the bytes really read, since the file may have changed or not be
    // a regular one. startRun() stands last so that no run is opened for an image that is refused.
    if (data.isEmpty() || data.size() > kMaxImageSize
        || !imageIsRecognised(data, fileOld, newCommand, oldHeader, newHeader)
        || !transfer.startRun()) {
        emit installationFailed();
        return;
    }

    image = data;
    active = true;
    // Both counts round up: 65537 bytes make 2 sectors and 65 pages. The size limit keeps the
    // sector count at 255 or less; 256 sectors would wrap to 0 in a quint8.
    sectorCount = static_cast<quint8>((image.size() + kSectorSize - 1) / kSectorSize);
    pageCount = static_cast<quint16>((image.size() + kPageSize - 1) / kPageSize);
    currentSector = 0;
    currentPage = 0;
    readPage = 0;
    this->target = target;
    readBack.clear();
    // The stage names the command now outstanding: 0 begin, 1 erase, 2 write, 3 read back, 4
    // select, 5 end. It is advanced before the next command is sent, so an error can be reported
    // for the right step.
    stage = 0;
    emit stepPassed(progress());

    copyHeader(this->oldHeader, oldHeader);
    this->receiverOld = receiverOld;
    this->fileOld = fileOld;
    this->longVersionReply = longVersionReply;
    // In the other cases usesOldCommand() is true and newHeader is not read, so what an earlier
    // run left there does no harm.
    if (!fileOld && !longVersionReply)
        copyHeader(this->newHeader, newHeader);
    sendBeginOrEnd(kBegin);
}

// Sends nothing to the receiver. stage and the counters stay as they were, which requestError()
// relies on.
void FirmwareInstaller::reset()
{
    active = false;
    image.clear();
    readBack.clear();
    transfer.endRun();
}

void FirmwareInstaller::fail()
{
    reset();
    emit installationFailed();
}

bool FirmwareInstaller::loadFile(QByteArray& data, QString fileName)
{
    file->setFileName(fileName);
    if (!file->open(QIODevice::ReadOnly)) {
        emit fileError();
        return false;
    }
    const QByteArray bytes = file->readAll();
    // readAll() has no failure result of its own, and close() can clear the error, so it is
    // fetched in between. An empty file still counts as loaded here.
    const bool readFailed = file->error() != QFileDevice::NoError;
    file->close();
    if (readFailed) {
        emit fileError();
        return false;
    }
    data = bytes;
    return true;
}

// Not noted in transfer, unlike selectImage(). A completion that transfer reports as NotSent
// during an installation makes that installation fail.
void FirmwareInstaller::setFirmwareType(BinaryConfigurator::FrmLoadFile type)
{
    if (configurator)
        configurator->setFirmwareType(type);
}

void FirmwareInstaller::requestFirmwareType()
{
    if (configurator)
        configurator->requestFirmwareType();
}

// For 2 sectors and 65 pages the total is 135: the first erase starts at 1, writing at 3, reading
// at 68, selecting gives 134 and ending 135. The constant 3 stands for begin, select and end, and
// also keeps the divisor above zero.
double FirmwareInstaller::progress() const
{
    const int sectors = sectorCount;
    const int pages = pageCount;
    const int total = 2 * pages + 3 + sectors;
    int done = 0;
    switch (stage) {
    case 0: done = 1; break;
    case 1: done = currentSector + 1; break;
    case 2: done = sectors + 1 + currentPage; break;
    case 3: done = sectors + 1 + pages + readPage; break;
    case 4: done = sectors + 2 * pages + 2; break;
    default: done = total; break;
    }
    return double(done) / double(total);
}

// An image of 2500 bytes has pages of 1024, 1024 and 452 bytes; a page past the end gives 0.
int FirmwareInstaller::pageLength(int page) const
{
    return qBound(0, image.size() - page * kPageSize, kPageSize);
}

// ---- Commands

void FirmwareInstaller::sendBeginOrEnd(uchar mode)
{
    if (usesOldCommand()) {
        // Noted before the command is queued, so the record exists by the time an outcome can
        // arrive. The other send helpers keep the same order.
        transfer.noteSent(MSG_FIRMWARE, 131);
        configurator->setFirmwareUpdateModeOld(mode, oldHeader[2], oldHeader[3], oldHeader[4]);
    } else {
        transfer.noteSent(MSG_FIRMWARE, 136);
        configurator->setFirmwareUpdateModeNew(mode, newHeader[kBuildRecordHardwareMajor],
                                               newHeader[kBuildRecordHardwareMinor],
                                               newHeader[kNewHeaderBootLoader]);
    }
}

void FirmwareInstaller::eraseNextSector()
{
    transfer.noteSent(MSG_FIRMWARE, 129);
    configurator->eraseNativeFirmwareSector(currentSector);
}

void FirmwareInstaller::eraseUserArea()
{
    transfer.noteSent(MSG_FIRMWARE, 132);
    configurator->eraseUserFirmware();
}

void FirmwareInstaller::writeNextPage()
{
    // mid() stops at the end of the image, so the last page goes out short and without padding.
    const QByteArray page = image.mid(currentPage * kPageSize, kPageSize);
    if (target == BinaryConfigurator::NATIVE) {
        transfer.noteSent(MSG_FIRMWARE, 130);
        configurator->writeNativeFirmwarePage(currentPage, page);
    } else {
        transfer.noteSent(MSG_FIRMWARE, 133);
        configurator->writeUserFirmwarePage(currentPage, page);
    }
}

void FirmwareInstaller::readNextPage()
{
    if (target == BinaryConfigurator::NATIVE) {
        transfer.noteSent(MSG_FIRMWARE, 2);
        configurator->requestNativeFirmwarePage(readPage);
    } else {
        transfer.noteSent(MSG_FIRMWARE, 5);
        configurator->requestUserFirmwarePage(readPage);
    }
}

void FirmwareInstaller::selectImage()
{
    transfer.noteSent(MSG_FIRMWARE, 134);
    configurator->setFirmwareType(target);
}

// ---- Outcomes

void FirmwareInstaller::requestCompleted(QPair<MsgType, unsigned char> in_request)
{
    if (in_request.first != MSG_FIRMWARE)
        return;
    // Taken before the active test, so that late outcomes of a run already reset are still
    // accounted for in transfer.
    const FirmwareTransfer::Origin origin = transfer.takeOutcome(in_request);
    if (!active || origin == FirmwareTransfer::EarlierRun)
        return;
    if (origin == FirmwareTransfer::NotSent) {
        // Somebody else erased, wrote, selected or began or ended an update
        // in the middle of this one: what is in flash is no longer known.
        const unsigned char subId = in_request.second;
        // Page reads (2 and 5) and 135 completed for others are let pass here, though a page that
        // arrives unasked still fails the run in firmwarePageReceived().
        if (subId >= 129 && subId <= 136 && subId != 135)
            fail();
        return;
    }

    // This installation has one command outstanding at a time: the one its
    // stage sent.
    switch (stage) {
    case 0:
        stage = 1;
        if (target == BinaryConfigurator::NATIVE)
            eraseNextSector();
        else
            eraseUserArea();
        break;
    // One command erases the whole user area, so its counter jumps straight to the end, while
    // native sectors go one by one. The counter can reach 255 without wrapping.
    case 1:
        if (target == BinaryConfigurator::NATIVE)
            ++currentSector;
        else
            currentSector = sectorCount;
        if (currentSector < sectorCount) {
            eraseNextSector();
        } else {
            stage = 2;
            writeNextPage();
        }
        break;
    case 2:
        ++currentPage;
        if (currentPage < pageCount) {
            writeNextPage();
        } else {
            stage = 3;
            readNextPage();
        }
        break;
    // The step signal below then already reports 1.0, although the end command is still
    // unanswered; only installationFinished tells that it completed.
    case 4:
        stage = 5;
        sendBeginOrEnd(kEnd);
        break;
    case 5:
        reset();
        emit installationFinished();
        emit finish();
        return;
    default:
        // A page read acknowledged without its page: the read-back failed.
        fail();
        return;
    }
    emit stepPassed(progress());
}

void FirmwareInstaller::requestError(QPair<MsgType, unsigned char> in_request)
{
    if (in_request.first != MSG_FIRMWARE)
        return;
    // Failures of commands this installation did not send leave it running.
    if (transfer.takeOutcome(in_request) != FirmwareTransfer::ThisRun || !active)
        return;
    // Comes before the signals so that a slot starting a new installation is not turned away by
    // the active flag.
    reset();
    switch (stage) {
    case 1:
        emit errorErase(currentSector);
        break;
    case 2:
        emit errorWrite(currentPage);
        break;
    default:
        emit installationFailed();
        break;
    }
}

void FirmwareInstaller::firmwarePageReceived(QByteArray in_data)
{
    const FirmwareTransfer::Origin origin = transfer.takePage();
    if (!active || origin == FirmwareTransfer::EarlierRun)
        return;
    if (origin == FirmwareTransfer::NotSent) {
        fail(); // a page nobody of this installation asked for
        return;
    }

    // A receiver may answer the short last page with a whole page: only the
    // image's own length is compared.
    readBack.append(in_data.left(pageLength(readPage)));
    // Advanced only after pageLength() has used it. A page that came back too short is caught by
    // the final comparison, as the lengths then differ.
    ++readPage;
    if (readPage < pageCount) {
        readNextPage();
    } else if (readBack != image) {
        reset();
        emit errorValidateFirmware();
        return;
    } else {
        // Reached only when the whole read-back equals the image, so an image that failed the
        // comparison is not selected.
        stage = 4;
        selectImage();
    }
    emit stepPassed(progress());
}
