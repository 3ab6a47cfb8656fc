#pragma once

#include "replay/server.h"

#include <QMainWindow>
#include <QTimer>

class Ui_MainWindow;

// Playback pace for a speed of 1 to 1000: the timer interval and the lines
// sent per tick.
struct Pace
{
    int interval;
    int linesPerTick;
};
Pace paceForSpeed(int speed);

// The replay window: loads a log, plays its lines to the clients of its
// server at a chosen pace, loops and jumps within it, and shows its log.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Loads the named log; what the file chooser of "OpenFile" leads to.
    void loadLog(const QString& fileName);

    int playbackInterval() const { return timer.interval(); }
    int playbackLinesPerTick() const { return linesPerTick; }
    bool isPlaying() const { return timer.isActive(); }
    // The port the server listens on; 0 when it does not listen.
    quint16 listeningPort() const { return server.listeningPort(); }

private slots:
    void on_pushButton_clicked();
    void on_btnPlay_clicked();
    void on_btnStop_clicked();
    void on_btnLeft_clicked();
    void on_btnRight_clicked();
    void on_port_editingFinished();
    void on_speed_editingFinished();
    void on_pushButton_2_clicked();

public slots:
    void playerSlot();

private:
    void startPlayback();
    void stopPlayback();
    void applyPace();
    void applyPortField();
    void makeCurrent(int row);
    void readLog(const QString& fileName);

    QTimer timer;
    Server server;
    int listenPort = 0;
    int interval = 1000;
    int linesPerTick = 1;
    Ui_MainWindow* ui;
};
