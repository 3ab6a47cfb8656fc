/*
 * Declares a settings page whose slots receive the engine's answers, one signal for each group,
 * and file them under the ids of GroupId. The window drives it through setController(), refresh()
 * and save().
 */
#pragma once

#include "settings/abstractconfigurationwidget.h"

namespace Ui {
class RawDataWidget;
}

// "Raw data #1": rate, BESTPOS/1006 source and position, measurement masks,
// smoothing, reference time, extrapolation and reference station, ten groups.
class RawDataWidget : public AbstractConfigurationWidget
{
    Q_OBJECT
public:
    explicit RawDataWidget(QWidget* parent = nullptr);
    ~RawDataWidget() override;

    void setController(Controller* controller) override;
    void refresh() override;
    // Keeps the entries on screen: no refresh follows.
    void save() override;
    void handleKeyPress(QKeyEvent*) override {}

private slots:
    void rawDataModeChanged(BinaryConfigurator::RawDataMode mode);
    void bestPosChanged(BinaryConfigurator::BestPosSource source, double degreeLatitude,
                        double degreeLongitude, double mAltitude);
    void maskChanged(QVector<bool> navMask, int minSignalNoise, int minElevAngle, bool useRaim);
    void requestError(QPair<MsgType, unsigned char> request);
    // Enables the position fields only for a position entered by the user.
    void setEnabledWidgetBestPosSource();
    void smoothingModeChanged(BinaryConfigurator::SmoothingMode smoothingmode);
    void rawClockSrcChanged(bool value);
    void rawClockTlrChanged(int value);
    void rawGloL1tauChanged(int value);
    void rawGloL2tauChanged(int value);
    void isExtrapolatePocChanged(bool isExtrapolatePoc);
    void referenceStationIdChanged(int referenceStationId);

private:
    // Used as group ids, counted from 0 in the order in which the constructor calls addGroup(). A
    // new group must take the same place in both, or answers are stored in the wrong fields.
    enum GroupId {
        Rate, BestPos, Mask, Smoothing, ClockSource, Tolerance, L1Slope, L2Slope, Extrapolation,
        ReferenceStation
    };

    Ui::RawDataWidget* form;
};
