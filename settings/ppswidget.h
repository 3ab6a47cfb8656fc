#pragma once

#include "settings/abstractconfigurationwidget.h"

namespace Ui {
class PPSWidget;
}

// "PPS": the PPS calibration value and the time base it is adjusted to, one group.
class PPSWidget : public AbstractConfigurationWidget
{
    Q_OBJECT
public:
    explicit PPSWidget(QWidget* parent = nullptr);
    ~PPSWidget() override;

    void setController(Controller* controller) override;
    // Asks again without clearing: the values stay until the answer replaces them.
    void refresh() override;
    void save() override;
    void handleKeyPress(QKeyEvent*) override {}

private slots:
    void ppsCtrlChanged(int in_calibration, BinaryConfigurator::AdjustmentPPS in_adjustment);
    void requestError(QPair<MsgType, unsigned char> request);

private:
    Ui::PPSWidget* form;
    int ppsGroup;
};
