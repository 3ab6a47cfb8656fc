#pragma once

#include <QWidget>

// An empty widget class of the replay tool; it carries nothing of its own.
class msgBBinder : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};
