#pragma once

#include "core/interfaces.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class Controller;
class QFile;
class TcpServer;

namespace Ui {
class RawDataToolWidget;
}

// Passes the receiver's raw-data chunks, unchanged, to local TCP clients or
// appends them to a file.
class RawDataToolWidget : public QWidget, public IController, public IModel
{
    Q_OBJECT
public:
    enum Target {
        TargetFile = 1,
        TargetPort = 2,
    };

    explicit RawDataToolWidget(QWidget* parent = nullptr);
    ~RawDataToolWidget() override;

    void setController(Controller* controller) override;
    void setModel(Model* model) override;

public slots:
    // Nothing to clear: the window shows no received data.
    void clearWindow();

private slots:
    void on_btnStartWriting_clicked();
    void on_btnStopWriting_clicked();
    void on_radBtnPort_clicked();
    void on_radBtnFile_clicked();
    void rawNovDataIsReceived(QByteArray data);
    void updateConnectionsCounts(int connectionsCounts);
    void on_brnBrowse_clicked();

private:
    void startWriting();
    void stopWriting();
    void startServer();
    void stopServer();
    bool openFile();
    void closeFile();
    std::optional<int> checkPortNumber(const QString& text);
    void connectRawData(bool connected);
    void setWriting(bool writing);
    void updatePanels();
    void releaseServer();
    void writeToFile(const QByteArray& data);

    Ui::RawDataToolWidget* ui;
    QPointer<Controller> controller;
    TcpServer* server = nullptr;
    QFile* file = nullptr;
    Target target = TargetPort; // chosen by the radio buttons
    Target writingTarget = TargetPort; // fixed at Start, until Stop
    bool writing = false;
    int port = 0;
};
