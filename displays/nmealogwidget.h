#pragma once

#include "core/interfaces.h"

#include <QByteArray>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QFile;
class QTimer;

namespace Ui {
class NMEALogWidget;
}

// The "Message Log" window: the text lines of the parsers, every received
// chunk in hexadecimal with a byte counter, and a copy of the received stream
// into a file.
class NMEALogWidget : public QWidget, public IController, public IModel
{
    Q_OBJECT
public:
    // A hex line shows this many bytes; a chunk shows at most its last
    // hexTailBytes, after a line that tells how many came before them.
    static constexpr int hexLineBytes = 32;
    static constexpr int hexTailBytes = 4096;
    // How long the views may lag behind the data.
    static constexpr int flushIntervalMs = 200;

    explicit NMEALogWidget(QWidget* parent = nullptr);
    ~NMEALogWidget() override;

    void setController(Controller* controller) override;
    void setModel(Model* model) override;

    bool isWriting() const { return writing; }
    // The hex view's lines for one chunk.
    static QStringList hexLines(const QByteArray& chunk);

public slots:
    void dataRead(QByteArray in_data, INTERFACE_MODE protocol);
    void on_brnBrowse_clicked();
    void on_btnStartWriting_clicked();
    void on_btnStopWriting_clicked();
    void displayData(QByteArray data);
    void clearWindow();

private:
    bool openLogFile(const QString& path);
    bool appendToLogFile(const QByteArray& chunk);
    void stopWriting();
    void showIdle();
    void showCounter();
    void scheduleFlush();
    void flushViews();

    Ui::NMEALogWidget* ui;
    QPointer<Controller> controller;
    QFile* logFile; // open while writing
    bool writing = false;
    qint64 byteCounter = 0;
    int shownMode = 0; // the interface mode whose colour the message view has
    bool messagesEmpty = true;
    bool hexEmpty = true;
    // A fast receiver sends more lines than a view can lay out one by one:
    // they wait here and reach the views together a moment later.
    QTimer* flushTimer;
    QStringList pendingMessages;
    QStringList pendingHex;
    bool counterPending = false;
    QVector<QMetaObject::Connection> connections;
};
