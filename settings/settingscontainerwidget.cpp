/*
 * Shows one settings page at a time and replaces it when a button is clicked. A click passes a
 * page factory to switchTo(); if the current page can leave, showPage() and setPage() remove it,
 * give the new one the model and controller, and refresh it. If it cannot, the factory or the wish
 * to close is remembered, and pageReadyToLeave() carries it out when the page signals that it is
 * done. The owner should call setModel() before setController(), because the latter builds the
 * first page.
 */
#include "settings/settingscontainerwidget.h"

#include "settings/calendarsettingswidget.h"
#include "settings/datasetwidget.h"
#include "settings/interfacewidget.h"
#include "settings/ppswidget.h"
#include "settings/rawdatawidget.h"
#include "settings/solutionparameterswidget.h"
#include "settings/settingswidget.h"
#include "settings/pages/atmosphericcorrectionswidget.h"
#include "settings/pages/constellationcontrolwidget1.h"
#include "settings/pages/constellationcontrolwidget2.h"
#include "settings/pages/firmwareinstallerwidget.h"
#include "settings/pages/navigationsystemswidget.h"
#include "settings/pages/pppcontrolswidget.h"
#include "settings/pages/rawdatapersonalwidget.h"
#include "settings/pages/savesettingswidget.h"
#include "tools/commandbuilderwidget.h"

#include "ui_settingscontainerwidget.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QScrollArea>
#include <QSettings>

namespace {

// A relative path, so the file is looked up in the working directory of the process. The default
// comes from the program's resources and is only read.
const QString kSettingsFile = QStringLiteral("settings.ini");
const QString kDefaultSettings = QStringLiteral(":/settings/settings.ini");
const QString kGeometryKey = QStringLiteral("Settings/geometry");

// Gives every page class the same signature, so that it fits PageFactory and can be called later.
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
    // Pages are taller than the window's first size: they scroll instead of
    // being squeezed until their fields overlap.
    pageArea = new QScrollArea(form->widget);
    pageArea->setWidgetResizable(true);
    pageArea->setFrameShape(QFrame::NoFrame);
    form->settingsLayout->addWidget(pageArea);
    readSettings();

    const QList<QRadioButton*> buttons = form->scrollAreaWidgetContents->findChildren<QRadioButton*>();
    QFile styleFile(QStringLiteral(":/qss/pushButtonAsTab.qss"));
    if (styleFile.open(QIODevice::ReadOnly)) {
        const QString style = QString::fromLatin1(styleFile.readAll());
        for (QRadioButton* button : buttons)
            button->setStyleSheet(style);
    }

    // Marks the button without creating a page, since setChecked() emits no clicked(). The page
    // itself comes with setController(), when there is a controller to give it.
    shownButton = form->radBtnInterface;
    shownButton->setChecked(true);
}

SettingsContainerWidget::~SettingsContainerWidget()
{
    // The page is unbound while the window's own members still exist, and the geometry is saved
    // while the window is still a complete widget.
    removePage();
    writeSettings();
    delete form;
}

void SettingsContainerWidget::setModel(Model* in_model)
{
    // Only kept for pages created later; a page already shown does not get it.
    model = in_model;
}

void SettingsContainerWidget::setController(Controller* in_controller)
{
    controller = in_controller;
    // Replaces whatever page is shown without asking whether it can leave.
    showPage(form->radBtnInterface, new InterfaceWidget(this));
}

// This slot and the ones like it are connected by setupUi() through their names,
// on_<object>_<signal>. Renaming a button in the form or a slot here cuts the connection without a
// compile error.
void SettingsContainerWidget::on_radBtnInterface_clicked()
{
    switchTo(form->radBtnInterface, makePage<InterfaceWidget>);
}

void SettingsContainerWidget::on_radBtnDataSet_clicked()
{
    switchTo(form->radBtnDataSet, makePage<DataSetWidget>);
}

void SettingsContainerWidget::on_radBtnSolutionParameters_clicked()
{
    switchTo(form->radBtnSolutionParameters, makePage<SolutionParametersWidget>);
}

void SettingsContainerWidget::on_radBtnPPS_clicked()
{
    switchTo(form->radBtnPPS, makePage<PPSWidget>);
}

void SettingsContainerWidget::on_radBtnCalendarSettings_clicked()
{
    switchTo(form->radBtnCalendarSettings, makePage<CalendarSettingsWidget>);
}

void SettingsContainerWidget::on_radBtnRawData_clicked()
{
    switchTo(form->radBtnRawData, makePage<RawDataWidget>);
}

void SettingsContainerWidget::on_radBtnCommandBuilder_clicked()
{
    switchTo(form->radBtnCommandBuilder, makePage<CommandBuilderWidget>);
}

void SettingsContainerWidget::on_radBtnNavigationSystems_clicked()
{
    switchTo(form->radBtnNavigationSystems, makePage<NavigationSystemsWidget>);
}

void SettingsContainerWidget::on_radBtnPPPControls_clicked()
{
    switchTo(form->radBtnPPPControls, makePage<PPPControlsWidget>);
}

void SettingsContainerWidget::on_radBtnAtmosphericCorr_clicked()
{
    switchTo(form->radBtnAtmosphericCorr, makePage<AtmosphericCorrectionsWidget>);
}

void SettingsContainerWidget::on_radBtnRawDataPersonal_clicked()
{
    switchTo(form->radBtnRawDataPersonal, makePage<RawDataPersonalWidget>);
}

void SettingsContainerWidget::on_radBtnFirmwareContainer_clicked()
{
    switchTo(form->radBtnFirmwareContainer, makePage<FirmwareInstallerWidget>);
}

void SettingsContainerWidget::on_radBtnSaveSettings_clicked()
{
    switchTo(form->radBtnSaveSettings, makePage<SaveSettingsWidget>);
}

void SettingsContainerWidget::on_radBtnConstellationControl_1_clicked()
{
    switchTo(form->radBtnConstellationControl_1, makePage<ConstellationControlWidget1>);
}

void SettingsContainerWidget::on_radBtnConstellationControl_2_clicked()
{
    switchTo(form->radBtnConstellationControl_2, makePage<ConstellationControlWidget2>);
}

void SettingsContainerWidget::switchTo(QRadioButton* button, const PageFactory& factory)
{
    if (!currentPageCanLeave()) {
        // Keeps the factory and not a page, so nothing is built until the switch happens. A
        // further click overwrites it: the last page asked for wins.
        pendingPage = factory;
        pendingButton = button;
        // The click checked the button of a page that is not shown.
        shownButton->setChecked(true);
        return;
    }
    showPage(button, factory(this));
}

void SettingsContainerWidget::showPage(QRadioButton* button, QWidget* newPage)
{
    shownButton = button;
    shownButton->setChecked(true);
    setPage(newPage);
}

bool SettingsContainerWidget::currentPageCanLeave() const
{
    // The cast gives null both with no page and with a page that is not a SettingsWidget; neither
    // holds back a switch.
    auto* settingsPage = qobject_cast<SettingsWidget*>(page.data());
    return !settingsPage || settingsPage->canLeave();
}

void SettingsContainerWidget::pageReadyToLeave()
{
    // The signal arrives queued, so by now another page may be shown or a new save may have begun;
    // the state is asked again.
    if (!currentPageCanLeave())
        return;
    // Closing goes before a waiting switch. The flags are reset first, and close() then leads to
    // closeEvent(), which asks the page once more.
    if (closePending) {
        closePending = false;
        pendingPage = nullptr;
        close();
        return;
    }
    if (pendingPage) {
        // Moved to a local because setPage() clears pendingPage; the member is reset by hand, as a
        // moved-from function has no specified content.
        const PageFactory factory = std::move(pendingPage);
        pendingPage = nullptr;
        showPage(pendingButton, factory(this));
    }
}

void SettingsContainerWidget::setPage(QWidget* newPage)
{
    // A switch or close the old page held back is void once another page is shown.
    pendingPage = nullptr;
    closePending = false;
    // Must come before setWidget(), which deletes the widget the scroll area still holds, while
    // removePage() only schedules that.
    removePage();
    page = newPage;
    if (auto* takesModel = dynamic_cast<IModel*>(newPage))
        takesModel->setModel(model);
    if (auto* takesController = dynamic_cast<IController*>(newPage))
        takesController->setController(controller);
    // Queued, so that the page's code that emits the signal has returned before the page is taken
    // away.
    if (auto* settingsPage = qobject_cast<SettingsWidget*>(newPage))
        connect(settingsPage, &SettingsWidget::readyToLeave, this,
                &SettingsContainerWidget::pageReadyToLeave, Qt::QueuedConnection);
    pageArea->setWidget(newPage);
    // A widget put into a scroll area that is already visible is not shown by itself.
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
    // Still owned by the window, so it goes with it if no event loop runs again.
    if (pageArea->widget() == page)
        pageArea->takeWidget()->setParent(this);
    page->hide();
    page->deleteLater();
    // Forgotten at once, though the object lives on for a while, so that no key press or question
    // about leaving reaches it.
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
    // A closed window destroys itself, and the destructor writes the geometry. It must therefore
    // be created with new, and a plain pointer to it goes stale after closing.
    deleteLater();
}

void SettingsContainerWidget::readSettings()
{
    const QSettings settings(kSettingsFile, QSettings::IniFormat);
    const QSettings defaults(kDefaultSettings, QSettings::IniFormat);
    // With the key in neither file the array is empty, and restoreGeometry() then leaves the
    // window as it is.
    restoreGeometry(settings.value(kGeometryKey, defaults.value(kGeometryKey)).toByteArray());
}

void SettingsContainerWidget::writeSettings()
{
    QSettings settings(kSettingsFile, QSettings::IniFormat);
    settings.setValue(kGeometryKey, saveGeometry());
}
