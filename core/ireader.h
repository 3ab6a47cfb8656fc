#pragma once

#include <QByteArray>
#include <QObject>

// A byte pipe to the receiver. Received bytes leave as chunks through dataRead.
class iReader : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isOpen() = 0;
    // Discards what the device has buffered in both directions.
    virtual void clear() = 0;
    // Passes on at once, through dataRead, what the device has received and
    // the event loop has not read yet (the program may have been busy).
    virtual void readPending() {}

public slots:
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void sendData(QByteArray in_data) = 0;

signals:
    void dataRead(QByteArray in_data);
    void connected();
    void error();

protected:
    // Open, or on its way to it: a socket link is started while it still connects.
    virtual bool isStarted() { return isOpen(); }

    // A setting of a started link takes effect by stopping and starting it around the change.
    template<typename Apply>
    void changeSetting(Apply apply)
    {
        if (isStarted()) {
            stop();
            apply();
            start();
        } else {
            apply();
        }
    }
};
