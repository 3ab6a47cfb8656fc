#pragma once

#include "settings/abstractconfigurationwidget.h"

#include <QPair>
#include <QVector>

#include <functional>

class QCheckBox;

namespace Ui {
class RawDataPersonalWidget;
}

// The receiver's RTCM 3, NovAtel and KVXB outputs: each one's switch, its
// messages and, for RTCM and NovAtel, whether they go into the KVXB output.
class RawDataPersonalWidget : public AbstractConfigurationWidget
{
    Q_OBJECT
public:
    explicit RawDataPersonalWidget(QWidget* parent = nullptr);
    ~RawDataPersonalWidget() override;

public slots:
    void setController(Controller* controller) override;
    void refresh() override;
    void save() override;
    void handleKeyPress(QKeyEvent*) override {}

private slots:
    void requestError(QPair<MsgType, unsigned char> request);
    void isEnableRtcmChanged(bool isEnable);
    void isRtcm2KvxbChanged(bool isData2Kvxb);
    void rtsmMaskDataChanged(QVector<RTCM_MASK> maskData);
    void isEnableNovatelChanged(bool isEnable);
    void isNovatel2KvxbChanged(bool isData2Kvxb);
    void novatelMaskDataChanged(QVector<NOVATEL_MASK> maskData);
    void isEnableKvxbChanged(bool isEnable);
    void kvxbMaskDataChanged(QVector<KVXB_MASK> maskData);

private:
    // One row of the group table: a switch (one box) or a message set (many).
    struct Group
    {
        unsigned char getId;
        QString name;
        void (BinaryConfigurator::*request)();
        QVector<QPair<QCheckBox*, int>> boxes; // a switch has one box, value 1
        bool isMask;
        std::function<void(BinaryConfigurator&, const QVector<int>&)> send;
        QVector<int> received{}; // a switch: {1} on, {} off
        QVector<int> edited{};
        bool known = false;
    };

    void clearGroup(Group& group);
    void storeGroup(int getId, const QVector<int>& values);
    // A message set: every bit of the reply, also those the engine has no
    // name for, so that the bits without a box go back as they were.
    void storeMaskGroup(int getId);
    void readGroup(Group& group);

    Ui::RawDataPersonalWidget* ui;
    QVector<Group> groups;
};
