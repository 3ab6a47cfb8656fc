#pragma once

#include "core/interfaces.h"
#include "core/readerproxy.h"

#include <QLocale>
#include <QPointer>
#include <QWidget>

class Ui_ReceiverConnectionWidget;

// The connection screen: the link form, Connect and the language buttons.
// Opens the link through the controller's link proxy and reports a link that
// is open; reports link failures for as long as its controller lives.
class ReceiverConnectionWidget : public QWidget, public IController
{
    Q_OBJECT
public:
    explicit ReceiverConnectionWidget(QWidget* parent = nullptr);
    ~ReceiverConnectionWidget() override;

    void setController(Controller* controller) override;

signals:
    void receiverConnected(bool isAutoDetect, INTERFACE_MODE protocol, QString comPortName);
    void localeChanged(QLocale locale);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_btnConnect_clicked();
    void setSerialPortNames();
    void connectionModeChanged(ConnectionMode in_type);
    void receiverError();
    void on_btnLocaleEn_clicked();
    void on_btnLocaleRu_clicked();
    void readerConnected();

private:
    Ui_ReceiverConnectionWidget* ui;
    QPointer<Controller> controller;
    // A failing link may report again before the user has read the box: one at a time.
    bool errorBoxPending = false;
};
