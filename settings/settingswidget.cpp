/*
 * Builds the frame shared by the settings pages and turns its Save and Refresh clicks, and keys
 * forwarded by the window, into calls to the page's overrides.
 */
#include "settings/settingswidget.h"

#include "ui_settingswidget.h"

SettingsWidget::SettingsWidget(QWidget* parent)
    : QWidget(parent)
    , form(new Ui::SettingsWidget)
{
    form->setupUi(this);
}

SettingsWidget::~SettingsWidget()
{
    delete form;
}

void SettingsWidget::forwardKeyPress(QKeyEvent* event)
{
    handleKeyPress(event);
}

QWidget* SettingsWidget::placeholder() const
{
    return form->placeholder;
}

void SettingsWidget::on_btnSave_clicked()
{
    save();
}

void SettingsWidget::on_btnRefresh_clicked()
{
    refresh();
}
