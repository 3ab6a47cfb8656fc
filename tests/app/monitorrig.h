#pragma once

// What the monitoring window's tests share: a temporary working directory for
// settings.ini, a fake receiver on loopback TCP, and the model and controller
// wired as the main window wires them.

#include "app/displaycontainerwidget.h"
#include "command/binaryconfigurator.h"
#include "core/controller.h"
#include "core/model.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"
#include "core/sentencehandler.h"
#include "support/fakereceiver.h"
#include "support/waituntil.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

// settings.ini lies in the working directory: each test gets its own.
class TemporaryWorkingDirectory
{
public:
    TemporaryWorkingDirectory() : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
    }
    ~TemporaryWorkingDirectory() { QDir::setCurrent(previous); }
    QString path() const { return dir.path(); }
    bool isValid() const { return dir.isValid() && QDir::currentPath() == QDir(dir.path()).absolutePath(); }

private:
    QTemporaryDir dir;
    QString previous;
};

inline void wireModelController(Model* model, Controller* controller)
{
    QObject::connect(controller->getSentenceHandler(),
                     qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate), model,
                     &Model::setReceiverCoordinates);
    QObject::connect(model, &Model::interfaceModeChanged, controller->getParserProxy(),
                     &ParserProxy::setInterfaceMode);
    controller->getParserProxy()->setInterfaceMode(model->interfaceMode());
}

// A monitoring window connected over TCP to the fake receiver.
class MonitorRig
{
public:
    MonitorRig()
    {
        model = new Model;
        controller = new Controller;
        wireModelController(model, controller);
    }
    ~MonitorRig()
    {
        delete window.data();
        delete controller.data();
        delete model.data();
        delete receiver;
    }
    MonitorRig(const MonitorRig&) = delete;
    MonitorRig& operator=(const MonitorRig&) = delete;

    // Opens the link to the fake and builds the window on it.
    bool connectTcp()
    {
        if (!receiver->listen())
            return false;
        ReaderProxy* link = controller->getReaderProxy();
        bool connected = false;
        QObject::connect(link, &iReader::connected, [&connected] { connected = true; });
        link->createSocketReader(QStringLiteral("127.0.0.1"), receiver->port());
        link->start();
        return waitUntil([&] { return connected && receiver->hasClient(); });
    }

    void openWindow(bool isAutoDetect, INTERFACE_MODE protocol)
    {
        window = new DisplayContainerWidget;
        window->setModel(model);
        window->setController(controller);
        window->initConnection(isAutoDetect, protocol, QString::number(receiver->port()));
    }

    BinaryConfigurator* engine() const { return controller->getBinaryConfigurator(); }

    TemporaryWorkingDirectory workingDirectory;
    FakeReceiver* receiver = new FakeReceiver;
    QPointer<Model> model;
    QPointer<Controller> controller;
    QPointer<DisplayContainerWidget> window;
};
