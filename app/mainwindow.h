#pragma once

#include "core/interfaces.h"

#include <QLocale>
#include <QMainWindow>

class Controller;
class Model;
class QTranslator;
class ReceiverConnectionWidget;
class Ui_MainWindow;

// The first window: holds the connection screen, owns the model and the
// controller, switches the language and hands over to the monitoring window.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

public slots:
    void switchTranslator(QLocale in_locale);
    void showDisplay(bool isAutoDetect, INTERFACE_MODE protocol, QString portName);
    void disconnectAction();

private:
    void createModelController();
    void deleteModelController();
    void restoreWindowGeometry();
    void saveWindowGeometry();

    Ui_MainWindow* ui;
    QTranslator* translator;
    Controller* controller;
    Model* model;
    ReceiverConnectionWidget* receiverConnectionWidget;
};
