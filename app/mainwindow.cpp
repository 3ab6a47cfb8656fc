/*
 * Starts with the connection screen and, once that reports an open link, hides itself and passes
 * its model and controller to a new monitoring window. When that window signals a disconnect, this
 * one returns and replaces both objects, so the next session starts on new ones. The connection
 * screen must be handed each new controller, because it opens links through it. The interface
 * language and the stored window geometry are handled here too.
 */
#include "app/mainwindow.h"

#include "app/displaycontainerwidget.h"
#include "app/receiverconnectionwidget.h"
#include "core/controller.h"
#include "core/model.h"
#include "core/parserproxy.h"
#include "core/sentencehandler.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QSettings>
#include <QTranslator>

namespace {

const QString kSettingsFile = QStringLiteral("settings.ini");
const QString kDefaultsFile = QStringLiteral(":/settings/settings.ini");
const QString kGeometryKey = QStringLiteral("MainWindow/geometry");

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui(new Ui_MainWindow), translator(new QTranslator(this)),
      controller(nullptr), model(nullptr)
{
    receiverConnectionWidget = new ReceiverConnectionWidget(this);
    ui->setupUi(this);
    // Replaces the empty translator made in the initializer list, so the system language applies
    // before the window is first shown.
    switchTranslator(QLocale::system());
    createModelController();
    ui->mainContainer->addWidget(receiverConnectionWidget);
    connect(receiverConnectionWidget, &ReceiverConnectionWidget::receiverConnected, this,
            &MainWindow::showDisplay);
    connect(receiverConnectionWidget, &ReceiverConnectionWidget::localeChanged, this,
            &MainWindow::switchTranslator);
    receiverConnectionWidget->setController(controller);
    restoreWindowGeometry();
}

MainWindow::~MainWindow()
{
    saveWindowGeometry();
    delete ui;
}

void MainWindow::switchTranslator(QLocale in_locale)
{
    auto* next = new QTranslator(this);
    // Without a catalogue of its own a locale gets none: the English source texts.
    (void)next->load(QStringLiteral("kavex_browser_") + in_locale.name(), QStringLiteral(":/tr"));
    // The old translator is taken out before the new one goes in, so two catalogues are never
    // installed together. The swap makes Qt send LanguageChange, on which widgets can retranslate
    // themselves.
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        translator->deleteLater();
    }
    translator = next;
    QCoreApplication::installTranslator(translator);
}

void MainWindow::createModelController()
{
    model = new Model(this);
    controller = new Controller(this);
    connect(controller->getSentenceHandler(),
            qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate), model,
            &Model::setReceiverCoordinates);
    connect(model, &Model::interfaceModeChanged, controller->getParserProxy(),
            &ParserProxy::setInterfaceMode);
    // The connection above carries only later changes, so the parser is given the model's current
    // mode once by hand.
    controller->getParserProxy()->setInterfaceMode(model->interfaceMode());
}

void MainWindow::deleteModelController()
{
    // Deletion waits for the event loop, as this runs inside a signal from the monitoring window,
    // which was given both objects. The pointers are cleared at once, ready for new ones.
    if (controller) {
        controller->deleteLater();
        controller = nullptr;
    }
    if (model) {
        model->deleteLater();
        model = nullptr;
    }
}

void MainWindow::showDisplay(bool isAutoDetect, INTERFACE_MODE protocol, QString portName)
{
    // Without a parent it is a top-level window of its own, and it deletes itself on close.
    auto* display = new DisplayContainerWidget(nullptr);
    display->setAttribute(Qt::WA_DeleteOnClose);
    display->setModel(model);
    display->setController(controller);
    display->initConnection(isAutoDetect, protocol, portName);
    connect(display, &DisplayContainerWidget::disconnectAction, this,
            &MainWindow::disconnectAction);
    display->show();
    hide();
}

void MainWindow::disconnectAction()
{
    show();
    deleteModelController();
    createModelController();
    receiverConnectionWidget->setController(controller);
}

void MainWindow::restoreWindowGeometry()
{
    const QSettings defaults(kDefaultsFile, QSettings::IniFormat);
    const QSettings settings(kSettingsFile, QSettings::IniFormat);
    // Used when no geometry has been stored yet, as on a first run.
    const QByteArray fallback = defaults.value(kGeometryKey).toByteArray();
    restoreGeometry(settings.value(kGeometryKey, fallback).toByteArray());
}

void MainWindow::saveWindowGeometry()
{
    QSettings settings(kSettingsFile, QSettings::IniFormat);
    settings.setValue(kGeometryKey, saveGeometry());
}
