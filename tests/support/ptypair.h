#pragma once

#include <QByteArray>
#include <QString>

// A pseudo-terminal pair standing in for a serial device: the program opens
// slaveName() as its serial port, the test plays the device on the master side.
class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool isValid() const { return m_master >= 0; }
    QString slaveName() const { return m_slaveName; }

    bool writeToSlave(const QByteArray& data);
    // What the program wrote, waiting up to timeoutMs for at least minBytes
    // while the event loop keeps running.
    QByteArray readFromSlave(int minBytes, int timeoutMs = 3000);
    // What the program wrote and is there now, without waiting.
    QByteArray readAvailableFromSlave();
    // Line speed the program set on its end; 0 for a speed not listed here.
    int slaveBaudRate() const;
    // The device goes away: the program's end sees a hang-up.
    void closeMaster();

private:
    int m_master = -1;
    int m_slave = -1; // held so the terminal's settings outlive the program's open and close
    QString m_slaveName;
};
