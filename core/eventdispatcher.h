#pragma once

#include <QObject>
#include <QString>

// Passes a new settings tag from the window that set it to whoever shows it,
// so neither needs to know the other.
class EventDispatcher : public QObject
{
    Q_OBJECT
public:
    explicit EventDispatcher(QObject* parent = nullptr);

    void setSettingTag(QString tag);

signals:
    void settingTagChanged(QString settingTag);
};
