#pragma once

#include "settings/abstractconfigurationwidget.h"
#include "settings/pages/pagefields.h"

#include <QPair>
#include <QVector>

#include <functional>

namespace Ui {
class PPPControlsWidget;
}

// The receiver's precise point positioning: switch, frequency combination,
// dynamics, masks and ten noise and accuracy parameters, each its own group,
// sent when changed and within its range. Ctrl+S shows the advanced fields.
class PPPControlsWidget : public AbstractConfigurationWidget
{
    Q_OBJECT
public:
    explicit PPPControlsWidget(QWidget* parent = nullptr);
    ~PPPControlsWidget() override;

public slots:
    void setController(Controller* controller) override;
    void refresh() override;
    void save() override;
    void handleKeyPress(QKeyEvent* event) override;

private slots:
    void requestError(QPair<MsgType, unsigned char> request);
    void enableModeChanged(BinaryConfigurator::PPP_CONTROLS_ENABLE enableMode);
    void frqCombModeChanged(BinaryConfigurator::PPP_CONTROLS_FRQ_COMB frqCombMode);
    void dinamicModeChanged(BinaryConfigurator::PPP_CONTROLS_DINAMIC dinamicMode);
    void elevationMaskChanged(uchar elevationMask);
    void cnoMaskChanged(uchar cnoMask);
    void posAcrEstChanged(float posAcrEst);
    void maxObjVelChanged(float maxObjVel);
    void tauChanged(float tau);
    void tauNoiseChanged(float tauNoise);
    void tropoAmbChanged(float tropoAmb);
    void tropoAmbNoiseChanged(float tropoAmbNoise);
    void ionoAmbChanged(float ionoAmb);
    void ionoAmbNoiseChanged(float ionoAmbNoise);
    void rngAcrEstChanged(float rngAcrEst);
    void phAcrEstChanged(float phAcrEst);
    void on_btnReset_clicked();

private:
    // One value: its field, range and requests. Value k is read by 13/k and
    // written by 13/(128 + k).
    struct Value
    {
        enum Kind { Combo, Whole, Real } kind;
        QWidget* field;
        QString name;
        float min;
        float max;
        int decimals;
        void (BinaryConfigurator::*request)();
        std::function<void(BinaryConfigurator&, double)> send;
        double received = 0;
        bool known = false;
    };

    void clearValue(int k);
    void storeValue(int k, double value);

    Ui::PPPControlsWidget* ui;
    ShownTexts shown;
    QVector<Value> values;
    bool advancedShown = false;
};
