#pragma once

#include <QMdiSubWindow>

// Frame of one display window in the monitoring window. Its close button only
// hides it, so the window and what it has gathered stay.
class MyMdiSubWindow : public QMdiSubWindow
{
    Q_OBJECT
public:
    explicit MyMdiSubWindow(QWidget* widget);

    QWidget* displayWidget() const { return widget; }

signals:
    void closeWindow(bool);

public slots:
    // Shown from the menu: back to the top left corner of the area.
    void setInZeroPosition(bool check);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* widget;
};
