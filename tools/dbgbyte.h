/*
 * Declares a form that keeps the value last received beside the value edited for four mode bytes,
 * the channel and the message mask, so that the two can be compared. The bytes and the channel
 * start at -1 on both sides, which no byte from 0 to 255 can equal.
 */
#pragma once

#include "command/binaryconfigurator.h"
#include "core/interfaces.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QVector>
#include <QWidget>

class Controller;
class QCheckBox;
class QComboBox;
class QLineEdit;
namespace Ui {
class DBGByte;
}

struct DbgByteField
{
    int received = -1; // -1: no value held
    int edited = -1;
    QLineEdit* edit = nullptr;
};

// The receiver's debug settings: four mode bytes, the debug channel and the
// debug message mask. Save writes only what differs from the last report.
class DBGByte : public QWidget, public IController
{
    Q_OBJECT
public:
    explicit DBGByte(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~DBGByte() override;

    void setController(Controller* controller) override;

protected slots:
    void on_btnSave_clicked();
    void on_btnRefresh_clicked();
    void dbgByte0Changed(int dbgByte);
    void dbgByte1Changed(int dbgByte);
    void dbgByte2Changed(int dbgByte);
    void dbgByte3Changed(int dbgByte);
    void debugChannelChanged(BinaryConfigurator::CHANNELS channel);
    void msgMaskDataChanged(QVector<MESSAGE_MASK> maskData);
    void requestError(QPair<MsgType, unsigned char> request);

private:
    void refresh();
    void save();
    void byteChanged(int index, int value);

    Ui::DBGByte* ui;
    // Turns null by itself when the controller is destroyed, so test it before each use.
    QPointer<Controller> controller;
    DbgByteField dbgBytes[4];
    int channelReceived = -1;
    int channelEdited = -1;
    QComboBox* channelCombo;
    // Pairs each check box with its mask value, so no separate lookup table is needed.
    QList<QPair<QCheckBox*, MESSAGE_MASK>> maskBoxes;
    QVector<MESSAGE_MASK> maskReceived;
    QVector<MESSAGE_MASK> maskEdited;
};
