#pragma once

#include "core/commandframe.h"
#include "core/interfaces.h"

#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <QVector>

class BaudRateService;
class Controller;
class LoaderWidget;
class Model;
class MyMdiSubWindow;
class QMenu;
class QTimer;
class Ui_DisplayContainerWidget;

// The monitoring window: twelve display sub-windows in a document area, the
// menus of receiver commands and their shortcuts, the baud-rate search behind
// a busy box, and the title with the port and the receiver's user tag.
class DisplayContainerWidget : public QMainWindow, public IModel, public IController
{
    Q_OBJECT
public:
    explicit DisplayContainerWidget(QWidget* parent = nullptr,
                                    Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayContainerWidget() override;

    void setModel(Model* model) override;
    void setController(Controller* controller) override;
    void initConnection(bool isAutoDetect, INTERFACE_MODE protocol, QString portName);
    void removeWindows();

signals:
    void disconnectAction();
    void clearWindow();

public slots:
    void setAutoDetecting();
    void displayTestBaudRate(int in_baudRate);
    void finishFoundBaudRateMaster(bool isFound);
    void abortLoading();
    void userTagChanged(QString in_userTag);
    void requestError(QPair<MsgType, unsigned char> request);
    void resetModuleTimeOut();

private slots:
    void on_actionPause_triggered();
    void on_actionContinue_triggered();
    void on_actionSettings_triggered();
    void on_actionNMEA_triggered();
    void on_actionKVXBinary_triggered();
    void on_actionBaudRate4800_triggered();
    void on_actionBaudRate9600_triggered();
    void on_actionBaudRate19200_triggered();
    void on_actionBaudRate57600_triggered();
    void on_actionBaudRate115200_triggered();
    void on_actionBaudRate256000_triggered();
    void on_actionBaudRate460800_triggered();
    void on_actionForceRestartHot_triggered();
    void on_actionForceRestartWarm_triggered();
    void on_actionForceRestartCold_triggered();
    void on_actionForceRestartDefault_triggered();
    void on_actionForceRestartHardware_triggered();
    void on_actionClearWindows_triggered();
    void on_actionOff_triggered();
    void on_action1_Hz_triggered();
    void on_action5_Hz_triggered();
    void on_action10_Hz_triggered();
    void on_action20_Hz_triggered();
    void on_action40_Hz_triggered();
    void on_actionBy_default_triggered();
    void on_actionFlashSaveSet_1_triggered();
    void on_actionFlashSaveSet_2_triggered();
    void on_actionFlashAcrivateDefault_triggered();
    void on_actionFlashActivateSet_1_triggered();
    void on_actionFlashActivateSet_2_triggered();
    void interfaceModeAccepted(QPair<MsgType, unsigned char> request);
    void interfaceModeRefused(QPair<MsgType, unsigned char> request);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What waits for the receiver to confirm the switch to the binary protocol.
    enum class AfterSwitch { Nothing, SettingsWindow, Calibration };

    void createWindows();
    void addWindowActions(MyMdiSubWindow* subWindow, QMenu* menu);
    void restoreWindowSettings();
    void fitFirstStartToScreen();
    void saveWindowSettings();
    void passModelToWindows(Model* model);
    void passControllerToWindows(Controller* controller);

    void setDefinedProtocol(INTERFACE_MODE mode);
    void switchProtocol(INTERFACE_MODE mode, AfterSwitch then = AfterSwitch::Nothing);
    void listenToInterfaceModeAnswer(bool on);
    void finishSwitchToBinary(bool accepted);
    void forgetPendingSwitch();
    void openAfterSwitch(AfterSwitch what);
    void tagAnswered();
    void connectTagSignals(bool on);
    void showTag(const QString& tag);
    void showLoader();
    void closeLoader();
    void restoreSerialBaudRate();
    bool askSwitchToBinary();
    void showCheckConnectionMessage();
    void setMeasurementsRate(int rate);
    void flashSaveSet(int set);
    void flashActivateSet(int set);
    void setBaudRate(int baudRate);
    void setShortcuts();
    void setPaused(bool paused);
    void openInBinaryMode(AfterSwitch what);
    void openSettingsWindow();
    void openChipSettings();
    void openDebugBytes();
    void openCalibration();
    // A service tool: window-modal over this window, deleted when closed.
    template<typename Tool>
    void showTool(Tool* tool);

    Ui_DisplayContainerWidget* ui;
    QPointer<Model> model;
    QPointer<Controller> controller;
    BaudRateService* baudRateService;
    QPointer<LoaderWidget> loader;
    QString formTitle;
    QString portName;

    // The display sub-windows with the index under which they are stored.
    QVector<QPair<int, MyMdiSubWindow*>> subWindows;
    QPointer<QTimer> restartTimer;
    bool searching = false;
    bool paused = false;
    // The serial link's rate before a search, restored when none is found; -1 off serial.
    int baudRateBeforeSearch = -1;
    bool switchPending = false;
    // Where the display goes back to when the receiver refuses the binary protocol.
    INTERFACE_MODE modeBeforeSwitch = INTERFACE_NMEA;
    AfterSwitch afterSwitch = AfterSwitch::Nothing;
    AfterSwitch openAfterTag = AfterSwitch::Nothing; // opened when the tag request has its outcome
};
