#pragma once

#include "core/interfaces.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

class Controller;
namespace Ui {
class KX2031SettingsWidget;
}

// The registers of the receiver's two RF front-end chips KX2031: any register
// by address, the decoded fields of a fixed set, and three read-modify-write
// operations on registers 55 and 29.
class KX2031SettingsWidget : public QWidget, public IController
{
    Q_OBJECT
public:
    explicit KX2031SettingsWidget(QWidget* parent = nullptr,
                                  Qt::WindowFlags f = Qt::WindowFlags());
    ~KX2031SettingsWidget() override;

    void setController(Controller* controller) override;

private slots:
    void kx2031RegRead(int chip, uchar address, uint in_value);
    void kx2031RegFailed(int chip, uchar address);
    void initView();
    void on_btnReadRegister_clicked();
    void on_btnRead_clicked();
    void on_btnRfAgcOn_clicked();
    void on_btnRfAgcOff_clicked();
    void on_btnTrimAdc_clicked();
    void on_btnAkHostModeWrite_clicked();
    void on_btnWriteRegister_clicked();
    void on_btnWriteRfAgc_clicked();
    void on_btnRestart_clicked();

private:
    // One read as the engine has it queued, matched to its reply by chip and
    // address in the order sent.
    struct PendingRead
    {
        int chip;
        uchar address;
        quint64 group;
    };
    // One read asked for a value of a register. The engine hands on a value
    // only when it cannot be a late reply meant for another read.
    struct ReadGroup
    {
        int chip = 0;
        uchar address = 0;
        bool showRaw = false;
    };
    // A read-modify-write waits for the value of one of its own reads.
    struct Operation
    {
        bool pending = false;
        QSet<quint64> groups;
    };

    int selectedChip() const;
    quint64 readRegister(uchar address, bool showRaw);
    void takeValue(quint64 group, uint value);
    void giveUp(quint64 group);
    quint64 takePendingRead(int chip, uchar address);
    void writeRegister(uchar address, quint32 value);
    void decodeRegister(uchar address, quint32 value, quint64 group);
    void startOperation(Operation& operation, uchar address);
    void cancelOperations();
    static QString frequencyText(qint32 word);
    bool confirmRestart();
    void showValueError(const QString& field, const QString& text);

    Ui::KX2031SettingsWidget* ui;
    QPointer<Controller> controller;
    Operation rfAgc;
    bool rfAgcOn = false;
    Operation trimAdc;
    Operation akHostMode;
    int hostMode = 0;
    QList<PendingRead> pendingReads; // sent and not yet answered, oldest first
    QHash<quint64, ReadGroup> readGroups;
    quint64 nextGroupId = 1;
};
