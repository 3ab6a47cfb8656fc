#pragma once

#include "settings/abstractconfigurationwidget.h"

#include <QPair>
#include <QQueue>
#include <QString>

namespace Ui {
class SaveSettingsWidget;
}

// The receiver's stored setting sets: save the current settings into a set,
// choose the set loaded at start, and tag the current settings.
class SaveSettingsWidget : public AbstractConfigurationWidget
{
    Q_OBJECT
public:
    // The receiver keeps 32 bytes of tag, the prefix included.
    static constexpr int kMaxTagBytes = 31;

    explicit SaveSettingsWidget(QWidget* parent = nullptr);
    ~SaveSettingsWidget() override;

public slots:
    void setController(Controller* controller) override;
    void refresh() override;
    void save() override {}
    void handleKeyPress(QKeyEvent*) override {}

private slots:
    void on_btnSaveUserTeg_clicked(bool checked);
    void on_btnSaveSTG_clicked(bool click);
    void on_btnSaveSTGM_clicked(bool click);
    void stgmChanged(BinaryConfigurator::STGM numberSet);
    void requestError(QPair<MsgType, unsigned char> request);
    void userTagChanged(QString in_userTag);
    void requestCompleted(QPair<MsgType, unsigned char> request);

private:
    static const QString kTagPrefix;
    static const QString kNoTag;

    void clearView();
    void showTag();

    Ui::SaveSettingsWidget* ui;
    int saveAsSet = 1;
    BinaryConfigurator::STGM receivedSet = BinaryConfigurator::STGM(-1);
    BinaryConfigurator::STGM editedSet = BinaryConfigurator::STGM(-1);
    QString sentTag;
    QString currentTag;
    // Tags sent and not yet acknowledged, oldest first.
    QQueue<QString> pendingTags;
};
