#pragma once

#include "core/controller.h"
#include "core/interfaces.h"
#include "core/model.h"

#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QWidget;
namespace Ui {
class SettingsWidget;
}

// A page of the settings window: the page's own form goes into placeholder(),
// Refresh and Save sit under it.
class SettingsWidget : public QWidget, public IModel, public IController
{
    Q_OBJECT
public:
    explicit SettingsWidget(QWidget* parent = nullptr);
    ~SettingsWidget() override;

    void forwardKeyPress(QKeyEvent* event);
    // Whether the window may replace or close the page now. A page that is in
    // the middle of a save says no and emits readyToLeave() once it is done.
    virtual bool canLeave() const { return true; }

public slots:
    void setModel(Model* model) override = 0;
    void setController(Controller* controller) override = 0;
    virtual void refresh() = 0;
    virtual void save() = 0;
    virtual void handleKeyPress(QKeyEvent* event) = 0;

signals:
    void readyToLeave();

protected:
    QWidget* placeholder() const;
    Ui::SettingsWidget* baseForm() const { return form; }

    // Both may go before the page does (a disconnect rebuilds them).
    QPointer<Model> model;
    QPointer<Controller> controller;

private slots:
    void on_btnSave_clicked();
    void on_btnRefresh_clicked();

private:
    Ui::SettingsWidget* form;
};
