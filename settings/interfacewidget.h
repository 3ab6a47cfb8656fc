#pragma once

#include "settings/abstractconfigurationwidget.h"

#include <QSet>

#include <optional>

class BaudRateService;
class QTimer;
namespace Ui {
class InterfaceWidget;
}

// "Interface": the receiver's port baud rates and the routing of its data
// streams, sixteen groups. Save sends the base-station groups at once and the
// other fourteen one after another, each after the receiver answered the one
// before; it follows the monitor's own link when the master port changes.
class InterfaceWidget : public AbstractConfigurationWidget
{
    Q_OBJECT
public:
    explicit InterfaceWidget(QWidget* parent = nullptr);
    ~InterfaceWidget() override;

    void setController(Controller* controller) override;
    void refresh() override;
    void save() override;
    void handleKeyPress(QKeyEvent*) override {}
    // Not while a save sequence runs: its remaining steps would be lost.
    bool canLeave() const override { return !sequenceRunning; }

signals:
    void selectNmea();

private slots:
    void uart1BaudRateChanged(int baudRate);
    void uart2BaudRateChanged(int baudRate);
    void uart3BaudRateChanged(int baudRate);
    void uart4BaudRateChanged(int baudRate);
    void baseDateChannelChanged(BinaryConfigurator::CHANNELS channel);
    void kvxbChannelChanged(BinaryConfigurator::CHANNELS uart);
    void masterChannelChanged(BinaryConfigurator::CHANNELS channel);
    void navChannelChanged(BinaryConfigurator::CHANNELS channel);
    void rtcmChannelChanged(BinaryConfigurator::CHANNELS channel);
    void novatelChannelChanged(BinaryConfigurator::CHANNELS channel);
    void ssrChannelChanged(BinaryConfigurator::CHANNELS channel);
    void baseStationDataTypeChanged(BinaryConfigurator::BaseStationDataType type);
    void transportDelayChanged(int delay);
    void navDataFormatChanged(INTERFACE_MODE format);
    void nmeaDataFormatChanged(BinaryConfigurator::NMEA_DATA_FORMATS format);
    void isNavData2MasterChannelChanged(bool isNavData2MasterChannel);
    void requestError(QPair<MsgType, unsigned char> request);
    void requestCompleted(QPair<MsgType, unsigned char> request);
    void commandExecutionTimeout();

private:
    enum GroupId {
        Uart1, Uart2, Uart3, Uart4, Master, Kvxb, NavFormat, BaseData, BaseStation, Delay,
        NavChannel, Rtcm, Novatel, NmeaFormat, NavToMaster, Ssr
    };
    // The groups sent one at a time, in this order; base-station data type and
    // transport delay go at once.
    static constexpr GroupId steps[] = {Uart1,  Uart2, Uart3,   Uart4, BaseData,
                                        Kvxb,   NavChannel, Rtcm, Novatel, Ssr,
                                        NmeaFormat, NavToMaster, Master, NavFormat};

    void sendNextSetting();
    void stopSequence(int failedGroup);
    void finishSequence();
    void setSequenceRunning(bool running);
    // The baud rate the receiver holds for UART 1-4 as far as the page knows.
    std::optional<int> baudRateOfChannel(int channel) const;
    bool onSerialLink() const;
    void switchLocalBaudRate(int baudRate);
    void reportBaudRateFound();
    void setInterfaceMode(INTERFACE_MODE mode);
    void showInformation(const QString& text);
    int editedInt(int groupIndex, int field = 0) const;

    Ui::InterfaceWidget* form;
    BaudRateService* baudRateService;
    QTimer* pauseTimer;

    // The save sequence.
    int step = 0;
    int reportedMaster = -1; // -1 until the receiver reports it
    int chosenMaster = -1;
    bool masterSetFailed = false;
    bool sequenceRunning = false;
    bool nmeaSwitchPending = false;
    int awaitedSetId = -1;
    QSet<int> heldBack; // groups this save does not send
};
