/*
 * The settings page for the receiver's solution parameters, driven from two sides. The base-class
 * overrides hand it the controller and ask it to refresh or save, while the private slots take
 * typed values and request failures in BinaryConfigurator's terms.
 */
#pragma once

#include "settings/abstractconfigurationwidget.h"

namespace Ui {
class SolutionParametersWidget;
}

// "Solution parameters": solution type, masks, rate, SBAS, dynamics and the
// RTK settings, eleven groups.
class SolutionParametersWidget : public AbstractConfigurationWidget
{
    Q_OBJECT
public:
    explicit SolutionParametersWidget(QWidget* parent = nullptr);
    ~SolutionParametersWidget() override;

    void setController(Controller* controller) override;
    void refresh() override;
    void save() override;
    // The empty body makes this page ignore key presses handed to it.
    void handleKeyPress(QKeyEvent*) override {}

private slots:
    void solutionMaskChanged(uchar PDOPLimit, uchar minSatElevation, uchar minSatSNR);
    void solutionRateChanged(BinaryConfigurator::SolitionRate solitionRate);
    void sbasModeChanged(BinaryConfigurator::SBAS_MODE sbasMode);
    void requestError(QPair<MsgType, unsigned char> request);
    void dinamicModeChanged(BinaryConfigurator::DinamicMode mode);
    void rtkModeChanged(BinaryConfigurator::RtkMode mode);
    void rtkQltChanged(BinaryConfigurator::RtkQlt qlt);
    void solutionModeChanged(BinaryConfigurator::SolutionMode mode);
    void fixGnssMaskChanged(QVector<bool> fixGnss);
    void arfChanged(int arf);
    void ageChanged(int age);
    void refBaseLineLengthChanged(int length);

private:
    // Counts from 0 (Mask) to 10 (BaseLine); every value slot above has one entry, requestError
    // has none.
    enum GroupId {
        Mask, Rate, Sbas, Dynamics, RtkModeGroup, RtkQuality, SolutionType, FixGnss, Arf, Age,
        BaseLine
    };

    Ui::SolutionParametersWidget* form;
};
