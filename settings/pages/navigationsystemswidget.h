#pragma once

#include "settings/abstractconfigurationwidget.h"

#include <QPair>
#include <QVector>

#include <cstdint>

class QCheckBox;

namespace Ui {
class NavigationSystemsWidget;
}

// The receiver's navigation systems and SBAS channels, each kept as the list of
// what is enabled; the satellites of systems switched off are dropped from the
// display as soon as the change is sent.
class NavigationSystemsWidget : public AbstractConfigurationWidget
{
    Q_OBJECT
public:
    explicit NavigationSystemsWidget(QWidget* parent = nullptr);
    ~NavigationSystemsWidget() override;

public slots:
    void setController(Controller* controller) override;
    void refresh() override;
    void save() override;
    void handleKeyPress(QKeyEvent*) override {}

protected slots:
    void activeGnssChanged(QVector<bool> in_activeGnss);
    void sbasMaskChanged(QVector<bool> in_sbasMask);
    void requestError(QPair<MsgType, unsigned char> request);
    void sbasSatellitesChanged(QVector<uint8_t> sbasSatellites);

private:
    using BoxTable = QVector<QPair<QCheckBox*, int>>;
    // One mask: its boxes, what the receiver reported and what the boxes say.
    struct Mask
    {
        BoxTable boxes;
        QVector<int> received;
        QVector<int> edited;
        bool known = false; // reported since the last clearing
        int wordSize = 1;   // bytes of the mask in the reply; box i shows bit i
        quint32 unshown = 0; // reported bits without a box, sent back as they were
    };

    void clearMask(Mask& mask);
    void storeMask(Mask& mask, const QVector<bool>& reported);
    static QVector<int> checkedNumbers(const BoxTable& boxes);
    // Bit i of the mask to send: box i where there is one, else the reported bit.
    static QVector<bool> maskToSend(const Mask& mask);

    Ui::NavigationSystemsWidget* ui;
    Mask gnss;
    Mask sbas;
    QVector<QLineEdit*> sbasNumberFields;
};
