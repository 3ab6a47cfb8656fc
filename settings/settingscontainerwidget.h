#pragma once

#include "core/controller.h"
#include "core/interfaces.h"
#include "core/model.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QCloseEvent;
class QKeyEvent;
class QRadioButton;
class QScrollArea;
namespace Ui {
class SettingsContainerWidget;
}

// The receiver's settings window: a column of page buttons styled as tabs on
// the left, one page at a time on the right. Each click creates the page anew
// and reads it from the receiver.
class SettingsContainerWidget : public QWidget, public IModel, public IController
{
    Q_OBJECT
public:
    explicit SettingsContainerWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~SettingsContainerWidget() override;

    void setModel(Model* model) override;
    void setController(Controller* controller) override;

    QWidget* currentPage() const { return page; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_radBtnInterface_clicked();
    void on_radBtnDataSet_clicked();
    void on_radBtnSolutionParameters_clicked();
    void on_radBtnPPS_clicked();
    void on_radBtnCalendarSettings_clicked();
    void on_radBtnRawData_clicked();
    void on_radBtnNavigationSystems_clicked();
    void on_radBtnPPPControls_clicked();
    void on_radBtnAtmosphericCorr_clicked();
    void on_radBtnRawDataPersonal_clicked();
    void on_radBtnFirmwareContainer_clicked();
    void on_radBtnSaveSettings_clicked();
    void on_radBtnConstellationControl_1_clicked();
    void on_radBtnConstellationControl_2_clicked();
    void on_radBtnCommandBuilder_clicked();

private:
    using PageFactory = std::function<QWidget*(QWidget* parent)>;

    // A page that is still saving is replaced only when it is done.
    void switchTo(QRadioButton* button, const PageFactory& factory);
    void showPage(QRadioButton* button, QWidget* newPage);
    void setPage(QWidget* newPage);
    void removePage();
    void refreshPage(QWidget* page);
    void pageReadyToLeave();
    bool currentPageCanLeave() const;
    void readSettings();
    void writeSettings();

    Ui::SettingsContainerWidget* form;
    QScrollArea* pageArea;
    QPointer<Model> model;
    QPointer<Controller> controller;
    QPointer<QWidget> page;
    PageFactory pendingPage;
    QRadioButton* pendingButton = nullptr;
    // The list marks the page shown, never one that refused to be opened.
    QRadioButton* shownButton = nullptr;
    bool closePending = false;
};
