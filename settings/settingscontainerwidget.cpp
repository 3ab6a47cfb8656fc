#include "settings/settingscontainerwidget.h"

#include "settings/calendarsettingswidget.h"
#include "settings/datasetwidget.h"
#include "settings/interfacewidget.h"
#include "settings/ppswidget.h"
#include "settings/rawdatawidget.h"
#include "settings/solutionparameterswidget.h"
#include "settings/settingswidget.h"
#include "tools/commandbuilderwidget.h"

#include "ui_settingscontainerwidget.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QSettings>

namespace {

const QString kSettingsFile = QStringLiteral("settings.ini");
const QString kDefaultSettings = QStringLiteral(":/settings/settings.ini");
const QString kGeometryKey = QStringLiteral("Settings/geometry");

template<typename Page>
QWidget* makePage(QWidget* parent)
{
    return new Page(parent);
}

} // namespace

SettingsContainerWidget::SettingsContainerWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , form(new Ui::SettingsContainerWidget)
{
    form->setupUi(this);
    readSettings();

    const QList<QRadioButton*> buttons = form->scrollAreaWidgetContents->findChildren<QRadioButton*>();
    QFile styleFile(QStringLiteral(":/qss/pushButtonAsTab.qss"));
    if (styleFile.open(QIODevice::ReadOnly)) {
        const QString style = QString::fromLatin1(styleFile.readAll());
        for (QRadioButton* button : buttons)
            button->setStyleSheet(style);
    }
    // Pages that this window cannot create yet.
    for (QRadioButton* button :
         {form->radBtnNavigationSystems, form->radBtnPPPControls, form->radBtnAtmosphericCorr,
          form->radBtnRawDataPersonal, form->radBtnFirmwareContainer,
          form->radBtnConstellationControl_1, form->radBtnConstellationControl_2,
          form->radBtnSaveSettings})
        button->setEnabled(false);

    form->radBtnInterface->setChecked(true);
}

SettingsContainerWidget::~SettingsContainerWidget()
{
    removePage();
    writeSettings();
    delete form;
}

void SettingsContainerWidget::setModel(Model* in_model)
{
    model = in_model;
}

void SettingsContainerWidget::setController(Controller* in_controller)
{
    controller = in_controller;
    setPage(new InterfaceWidget(this));
}

void SettingsContainerWidget::on_radBtnInterface_clicked()
{
    switchTo(makePage<InterfaceWidget>);
}

void SettingsContainerWidget::on_radBtnDataSet_clicked()
{
    switchTo(makePage<DataSetWidget>);
}

void SettingsContainerWidget::on_radBtnSolutionParameters_clicked()
{
    switchTo(makePage<SolutionParametersWidget>);
}

void SettingsContainerWidget::on_radBtnPPS_clicked()
{
    switchTo(makePage<PPSWidget>);
}

void SettingsContainerWidget::on_radBtnCalendarSettings_clicked()
{
    switchTo(makePage<CalendarSettingsWidget>);
}

void SettingsContainerWidget::on_radBtnRawData_clicked()
{
    switchTo(makePage<RawDataWidget>);
}

void SettingsContainerWidget::on_radBtnCommandBuilder_clicked()
{
    switchTo(makePage<CommandBuilderWidget>);
}

void SettingsContainerWidget::switchTo(const PageFactory& factory)
{
    if (!currentPageCanLeave()) {
        pendingPage = factory;
        return;
    }
    setPage(factory(this));
}

bool SettingsContainerWidget::currentPageCanLeave() const
{
    auto* settingsPage = qobject_cast<SettingsWidget*>(page.data());
    return !settingsPage || settingsPage->canLeave();
}

void SettingsContainerWidget::pageReadyToLeave()
{
    if (!currentPageCanLeave())
        return;
    if (closePending) {
        closePending = false;
        pendingPage = nullptr;
        close();
        return;
    }
    if (pendingPage) {
        const PageFactory factory = std::move(pendingPage);
        pendingPage = nullptr;
        setPage(factory(this));
    }
}

void SettingsContainerWidget::setPage(QWidget* newPage)
{
    removePage();
    page = newPage;
    if (auto* takesModel = dynamic_cast<IModel*>(newPage))
        takesModel->setModel(model);
    if (auto* takesController = dynamic_cast<IController*>(newPage))
        takesController->setController(controller);
    if (auto* settingsPage = qobject_cast<SettingsWidget*>(newPage))
        connect(settingsPage, &SettingsWidget::readyToLeave, this,
                &SettingsContainerWidget::pageReadyToLeave, Qt::QueuedConnection);
    form->settingsLayout->addWidget(newPage);
    newPage->show();
    refreshPage(newPage);
}

void SettingsContainerWidget::removePage()
{
    if (!page)
        return;
    // The old page lives until the event loop deletes it; unbound, it no longer
    // hears the engine or sends anything.
    if (auto* takesController = dynamic_cast<IController*>(page.data()))
        takesController->setController(nullptr);
    page->hide();
    page->deleteLater();
    page = nullptr;
}

void SettingsContainerWidget::refreshPage(QWidget* newPage)
{
    if (auto* settingsPage = qobject_cast<SettingsWidget*>(newPage))
        settingsPage->refresh();
}

void SettingsContainerWidget::keyPressEvent(QKeyEvent* event)
{
    if (auto* settingsPage = qobject_cast<SettingsWidget*>(page.data()))
        settingsPage->forwardKeyPress(event);
}

void SettingsContainerWidget::closeEvent(QCloseEvent* event)
{
    if (!currentPageCanLeave()) {
        // Closed once the page has finished what it is sending.
        closePending = true;
        event->ignore();
        return;
    }
    event->accept();
    deleteLater();
}

void SettingsContainerWidget::readSettings()
{
    const QSettings settings(kSettingsFile, QSettings::IniFormat);
    const QSettings defaults(kDefaultSettings, QSettings::IniFormat);
    restoreGeometry(settings.value(kGeometryKey, defaults.value(kGeometryKey)).toByteArray());
}

void SettingsContainerWidget::writeSettings()
{
    QSettings settings(kSettingsFile, QSettings::IniFormat);
    settings.setValue(kGeometryKey, saveGeometry());
}
