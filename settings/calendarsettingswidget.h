#pragma once

#include "settings/abstractconfigurationwidget.h"

namespace Ui {
class CalendarSettingsWidget;
}

// "Calendar settings": the receiver's date constraints (GPS cycle, GPS to UTC
// shift, GLONASS N4), one group.
class CalendarSettingsWidget : public AbstractConfigurationWidget
{
    Q_OBJECT
public:
    explicit CalendarSettingsWidget(QWidget* parent = nullptr);
    ~CalendarSettingsWidget() override;

    void setController(Controller* controller) override;
    void refresh() override;
    void save() override;
    void handleKeyPress(QKeyEvent*) override {}

private slots:
    void dateConstrntsChanged(uchar in_gpsCycle, uchar in_gpsUTCshift, uchar in_glnN4);
    void requestError(QPair<MsgType, unsigned char> request);

private:
    Ui::CalendarSettingsWidget* form;
    int dateGroup;
};
