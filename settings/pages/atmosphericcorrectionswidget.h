#pragma once

#include "settings/abstractconfigurationwidget.h"
#include "settings/pages/pagefields.h"

#include <QPair>
#include <QVector>

class QCheckBox;

namespace Ui {
class AtmosphericCorrectionsWidget;
}

// How the receiver corrects for the troposphere and the ionosphere: the
// troposphere model, the user's ionosphere model (eight coefficients) and the
// ionosphere correction source with its threshold and excluded sources.
class AtmosphericCorrectionsWidget : public AbstractConfigurationWidget
{
    Q_OBJECT
public:
    static constexpr int kModelSize = 8;
    static constexpr int kSourceCount = 10;

    explicit AtmosphericCorrectionsWidget(QWidget* parent = nullptr);
    ~AtmosphericCorrectionsWidget() override;

public slots:
    void setController(Controller* controller) override;
    void refresh() override;
    void save() override;
    void handleKeyPress(QKeyEvent*) override {}

private slots:
    void requestError(QPair<MsgType, unsigned char> request);
    void tropoCorrModeChanged(BinaryConfigurator::TROPO_CORR_MODE mode);
    void ionoModelChanged(QVector<float> model);
    void ionoCorrChanged(BinaryConfigurator::IONO_CORR_MODE mode, float trashold,
                         QVector<bool> exludeMask);

private:
    void clearTropo();
    void clearModel();
    void clearIono();
    QVector<int> checkedSources() const;

    Ui::AtmosphericCorrectionsWidget* ui;
    ShownTexts shown;
    QVector<QLineEdit*> modelEdits;
    QVector<QPair<QCheckBox*, int>> exclusionBoxes;

    int tropoReceived = -1;
    QVector<float> modelReceived;
    bool modelKnown = false;
    int ionoModeReceived = -1;
    float thresholdReceived = -1.0f;
    QVector<int> excludedReceived;
    quint16 unshownExclusions = 0; // reported mask bits without a box
    bool ionoKnown = false;
};
