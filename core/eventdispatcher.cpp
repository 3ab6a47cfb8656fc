#include "core/eventdispatcher.h"

EventDispatcher::EventDispatcher(QObject* parent) : QObject(parent)
{
}

void EventDispatcher::setSettingTag(QString tag)
{
    emit settingTagChanged(tag);
}
