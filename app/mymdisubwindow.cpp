/*
 * Wraps a display widget in a frame that takes its starting size from that widget. A close request
 * is refused and turned into hiding, which closeWindow(false) reports.
 */
#include "app/mymdisubwindow.h"

#include <QCloseEvent>

MyMdiSubWindow::MyMdiSubWindow(QWidget* widget) : QMdiSubWindow(nullptr), widget(widget)
{
    setWidget(widget);
    setSizeIncrement(widget->size());
    resize(widget->size());
}

void MyMdiSubWindow::setInZeroPosition(bool check)
{
    if (check)
        move(0, 0);
}

void MyMdiSubWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
    emit closeWindow(false);
}
