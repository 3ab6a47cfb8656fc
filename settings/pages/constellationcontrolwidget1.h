#pragma once

#include "settings/abstractconfigurationwidget.h"
#include "settings/pages/pagefields.h"

#include <QPair>
#include <QVector>

#include <cstdint>

class QCheckBox;

namespace Ui {
class ConstellationControlWidget1;
}

// Per navigation system (GPS, GLONASS, BeiDou, Galileo, NavIC, SBAS, in that
// order everywhere) the primary and secondary band and whether they are
// swapped; and the receiver's six SBAS satellites by PRN.
class ConstellationControlWidget1 : public AbstractConfigurationWidget
{
    Q_OBJECT
public:
    static constexpr int kSystemCount = 6;
    static constexpr int kMinSbasPrn = 120;
    static constexpr int kMaxSbasPrn = 156;

    explicit ConstellationControlWidget1(QWidget* parent = nullptr);
    ~ConstellationControlWidget1() override;

public slots:
    void setController(Controller* controller) override;
    void refresh() override;
    void save() override;
    void handleKeyPress(QKeyEvent*) override {}

private slots:
    void requestError(QPair<MsgType, unsigned char> request);
    void primFrqChanged(QVector<BinaryConfigurator::Frequency> primFrq);
    void secondFrqChanged(QVector<BinaryConfigurator::Frequency> secondFrq);
    void sbasSatellitesChanged(QVector<uint8_t> sbasSatellites);
    void swapFrqChanged(QVector<bool> in_swapFrq);

private:
    // One band group: a combo per system.
    struct Bands
    {
        QVector<QComboBox*> combos;
        QVector<int> received; // empty: unknown
    };

    void clearBands(Bands& bands);
    void storeBands(Bands& bands, const QVector<BinaryConfigurator::Frequency>& values);
    // Sends the group when the user changed it and every row is known.
    bool saveBands(Bands& bands, const QString& name, QStringList& notSaved,
                   void (BinaryConfigurator::*set)(QVector<BinaryConfigurator::Frequency>));
    void clearSbas();
    void clearSwap();
    QVector<int> checkedSwaps() const;

    Ui::ConstellationControlWidget1* ui;
    ShownTexts shown;
    Bands primary;
    Bands secondary;
    QVector<QLineEdit*> sbasFields;
    QVector<uint8_t> sbasReceived; // empty: unknown
    QVector<QPair<QCheckBox*, int>> swapBoxes;
    QVector<int> swapReceived;
    bool swapKnown = false;
};
