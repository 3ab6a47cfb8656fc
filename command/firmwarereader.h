#pragma once

#include "command/binaryconfigurator.h"
#include "command/firmwaretransfer.h"

#include <QByteArray>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QFile;

// Copies the receiver's Native firmware image, 512 pages of 1 KiB, into a file,
// appending each page as it arrives.
class FirmwareReader : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kPageCount = 512;

    FirmwareReader(BinaryConfigurator* configurator, QObject* parent = nullptr);
    ~FirmwareReader() override;

    // Empties the file and reads every page into it. A start while a read-back
    // runs is refused and the running one goes on; a start while a firmware
    // installation runs gives errorRead(0), and the file is left untouched.
    void startReading(QString fileName);
    // Ends the read-back at once and without a signal; a page request already
    // queued is answered and ignored.
    void stop();
    // Appends one page to the file; false after fileOpenError or fileWriteError.
    bool writePage(QByteArray page);
    double progress() const;

signals:
    void stepPassed(double in_value);
    void readingFinished();
    void errorRead(int in_pageNumber);
    void fileOpenError();
    void fileWriteError();

private slots:
    void requestError(QPair<MsgType, unsigned char> in_request);
    void requestCompleted(QPair<MsgType, unsigned char> in_request);
    void firmwarePageReceived(QByteArray in_data);

private:
    void requestCurrentPage();
    void failRead(const RequestKey& key);

    QPointer<BinaryConfigurator> configurator;
    QFile* file;
    bool active = false;
    quint16 pageCount = kPageCount;
    quint16 currentPage = 0;
    FirmwareTransfer transfer;
};
