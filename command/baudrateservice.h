#pragma once

#include "core/commandframe.h"
#include "core/interfaces.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>

class QTimer;

// Finds the baud rate at which the receiver talks on the serial link: reopens
// the link at each rate in turn, lets it settle for 200 ms and probes with the
// open command (3,0) and then the link check (3,1). The first rate at which
// both are acknowledged is the receiver's, and the link stays open at it.
// A link that is not a serial port keeps its connection: it gets one try.
// A widget for its signals and slots only; never shown.
//
// One search at a time: a start while a search runs is ignored, and the one
// settle timer is restarted rather than doubled.
class BaudRateService : public QWidget, public IController
{
    Q_OBJECT
public:
    explicit BaudRateService(QWidget* parent = nullptr);

    void setController(Controller* controller) override;
    void startSearch();
    // Ends the search without a result; a probe whose settle time has begun
    // still goes out, but its outcome is not heard.
    void stopSearch();
    // Reopens a serial receiver link at baudRate, on the same port; any other
    // link is left as it is.
    void setPortBaudRate(int baudRate);
    // The rate of the serial link, which is reopened; -1 for another link.
    int currentPortBaudRate();

signals:
    // -1 when a search starts, then each rate as its try begins.
    void displayTestBaudRate(int baudRate);
    void finishFoundBaudRateMaster(bool isFound);

protected slots:
    void requestCompleted(QPair<MsgType, unsigned char> request);
    void requestError(QPair<MsgType, unsigned char> request);
    void timeoutSetSerrialPort();

private:
    void tryRate();
    void finishSearch(bool found);
    void listenToEngine(bool listen);
    bool linkIsSerial() const;

    QPointer<Controller> controller;
    QList<int> baudRates;
    int rateIndex = -1;
    int state = 0; // 0 idle, 1 searching
    QTimer* settleTimer;
};
