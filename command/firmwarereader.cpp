/*
 * Reads the firmware image with one page request in flight at a time: the arrival of a page writes
 * it out and asks for the next. The transfer object sorts this run's replies from others, and both
 * an error and a completion without a page end the run through the same path.
 */
#include "command/firmwarereader.h"

#include <QFile>

FirmwareReader::FirmwareReader(BinaryConfigurator* configurator, QObject* parent)
    : QObject(parent), configurator(configurator), file(new QFile(this)),
      transfer(this, configurator)
{
    if (!configurator)
        return;
    connect(configurator, &BinaryConfigurator::requestError, this,
            &FirmwareReader::requestError);
    // A page read acknowledged without its page has failed too.
    connect(configurator, &BinaryConfigurator::requestCompleted, this,
            &FirmwareReader::requestCompleted);
    connect(configurator, &BinaryConfigurator::firmwarePageReceived, this,
            &FirmwareReader::firmwarePageReceived);
}

FirmwareReader::~FirmwareReader() = default;

void FirmwareReader::startReading(QString fileName)
{
    if (active)
        return; // the running read-back reports its own outcome
    // Checked before the file is opened, because Truncate would already have destroyed its
    // contents.
    if (!configurator || transfer.engineBusy()) {
        emit errorRead(0);
        return;
    }
    file->setFileName(fileName);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        emit fileOpenError();
        return;
    }
    file->close();
    if (!transfer.startRun()) {
        emit errorRead(0);
        return;
    }
    currentPage = 0;
    active = true;
    requestCurrentPage();
}

void FirmwareReader::stop()
{
    active = false;
    transfer.endRun();
}

bool FirmwareReader::writePage(QByteArray page)
{
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append)) {
        emit fileOpenError();
        return false;
    }
    // A full disk may only show when the buffer is flushed.
    const bool written = file->write(page) == page.size() && file->flush();
    file->close();
    if (!written) {
        emit fileWriteError();
        return false;
    }
    return true;
}

double FirmwareReader::progress() const
{
    // Counts pages already written, so 128 of 512 gives 0.25; the value stays after a stop until
    // the next start.
    return double(currentPage) / double(pageCount);
}

void FirmwareReader::requestCurrentPage()
{
    transfer.noteSent(MSG_FIRMWARE, 2);
    configurator->requestNativeFirmwarePage(currentPage);
}

void FirmwareReader::failRead(const RequestKey& key)
{
    // Only the outcome of this read-back's own page request ends it.
    if (key.first != MSG_FIRMWARE || transfer.takeOutcome(key) != FirmwareTransfer::ThisRun
        || !active)
        return;
    // Stopping first frees the transfer slot, so a directly connected slot may start a new
    // read-back.
    stop();
    emit errorRead(currentPage);
}

void FirmwareReader::requestError(QPair<MsgType, unsigned char> in_request)
{
    failRead(in_request);
}

void FirmwareReader::requestCompleted(QPair<MsgType, unsigned char> in_request)
{
    failRead(in_request);
}

void FirmwareReader::firmwarePageReceived(QByteArray in_data)
{
    // takePage() runs even when inactive, so a late page still uses up its noted request.
    if (transfer.takePage() != FirmwareTransfer::ThisRun || !active)
        return;
    if (!writePage(in_data)) {
        stop();
        return;
    }
    ++currentPage;
    // After page 511 is written the count is 512 and the run ends, without a stepPassed for that
    // page.
    if (currentPage >= pageCount) {
        stop();
        emit readingFinished();
        return;
    }
    requestCurrentPage();
    emit stepPassed(progress());
}
