/*
 * Searches for the receiver's rate as a small state machine driven by the engine's signals.
 * startSearch connects to them, and tryRate reopens the port and starts the settle timer; when
 * that fires, the open command goes out. requestCompleted then asks for the link check or ends the
 * search with success, and requestError moves on to the next rate or gives up. `state` gates the
 * steps and rateIndex picks the entry of baudRates being tried.
 */
#include "command/baudrateservice.h"

#include "command/binaryconfigurator.h"
#include "core/controller.h"
#include "core/readerproxy.h"

#include <QTimer>

namespace {

constexpr int kSettleMs = 200;
constexpr int kIdle = 0;
constexpr int kSearching = 1;
constexpr unsigned char kOpen = 0;
constexpr unsigned char kLinkCheck = 1;

} // namespace

BaudRateService::BaudRateService(QWidget* parent)
    : QWidget(parent), baudRates{115200, 460800, 38400, 19200, 9600}, settleTimer(new QTimer(this))
{
    settleTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early: the link gets its whole 200 ms.
    settleTimer->setTimerType(Qt::PreciseTimer);
    settleTimer->setInterval(kSettleMs);
    connect(settleTimer, &QTimer::timeout, this, &BaudRateService::timeoutSetSerrialPort);
}

void BaudRateService::setController(Controller* controller)
{
    // Must come before the pointer changes, because stopSearch disconnects from the engine that
    // `controller` leads to.
    if (state == kSearching)
        stopSearch(); // the search belongs to the old link
    this->controller = controller;
}

void BaudRateService::listenToEngine(bool listen)
{
    BinaryConfigurator* engine = controller ? controller->getBinaryConfigurator() : nullptr;
    if (!engine)
        return;
    if (listen) {
        // Connected for the length of a search; the unique connection keeps a repeated call from
        // handling one outcome twice.
        connect(engine, &BinaryConfigurator::requestCompleted, this,
                &BaudRateService::requestCompleted, Qt::UniqueConnection);
        connect(engine, &BinaryConfigurator::requestError, this, &BaudRateService::requestError,
                Qt::UniqueConnection);
    } else {
        disconnect(engine, &BinaryConfigurator::requestCompleted, this,
                   &BaudRateService::requestCompleted);
        disconnect(engine, &BinaryConfigurator::requestError, this, &BaudRateService::requestError);
    }
}

void BaudRateService::startSearch()
{
    if (!controller || state == kSearching)
        return;
    listenToEngine(true);
    rateIndex = 0;
    state = kSearching;
    emit displayTestBaudRate(-1);
    tryRate();
}

void BaudRateService::stopSearch()
{
    state = kIdle;
    listenToEngine(false);
}

bool BaudRateService::linkIsSerial() const
{
    return controller && controller->getReaderProxy()->getConnectionMode() == CONNECTION_SERIAL_PORT;
}

void BaudRateService::tryRate()
{
    if (state != kSearching)
        return;
    const int rate = baudRates.at(rateIndex);
    emit displayTestBaudRate(rate);
    setPortBaudRate(rate);
    settleTimer->start();
}

void BaudRateService::finishSearch(bool found)
{
    // Idle before the signal, so that its handler may start a new search.
    stopSearch();
    emit finishFoundBaudRateMaster(found);
}

void BaudRateService::timeoutSetSerrialPort()
{
    if (controller)
        controller->getBinaryConfigurator()->requestOpen();
}

void BaudRateService::requestCompleted(QPair<MsgType, unsigned char> request)
{
    if (!controller || request.first != MSG_CONFIGURATION || state != kSearching)
        return;
    if (request.second == kOpen)
        controller->getBinaryConfigurator()->requestLinkCheck();
    else if (request.second == kLinkCheck)
        finishSearch(true);
}

void BaudRateService::requestError(QPair<MsgType, unsigned char> request)
{
    if (!controller || request.first != MSG_CONFIGURATION || state != kSearching)
        return;
    if (request.second == kOpen) {
        // Any other link has no rate to change: its one open connection is probed once.
        if (rateIndex + 1 < baudRates.size() && linkIsSerial()) {
            // With five rates, an error at index 3 moves on to 4 and tries 9600; an error at index
            // 4 ends the search, so rateIndex stays in range.
            ++rateIndex;
            tryRate();
        } else {
            finishSearch(false);
        }
    } else if (request.second == kLinkCheck) {
        // The open command was acknowledged at this rate, so a failed link check ends the search
        // without trying the rates that are left.
        finishSearch(false);
    }
}

void BaudRateService::setPortBaudRate(int baudRate)
{
    // Reopening a TCP link would only reconnect, and a server that replays
    // its stream would start it again from the beginning.
    if (!linkIsSerial())
        return;
    ReaderProxy* link = controller->getReaderProxy();
    link->stop();
    QString portName;
    int currentRate = 0;
    // If the link gives no port settings, no new reader is made and the link is simply started
    // again.
    if (link->getSerialPortSettings(portName, currentRate))
        link->createSerialPortReader(portName, baudRate);
    link->start();
}

int BaudRateService::currentPortBaudRate()
{
    if (!linkIsSerial())
        return -1;
    ReaderProxy* link = controller->getReaderProxy();
    link->stop();
    QString portName;
    int rate = -1;
    // A failed call gives -1 whatever it left in rate, the same answer as for a link that is not
    // serial.
    if (!link->getSerialPortSettings(portName, rate))
        rate = -1;
    link->start();
    return rate;
}
