#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Shows a modal message box on the next turn of the event loop instead of
// now. A box opened inside a signal of the command engine, a link or a parser
// would run a nested event loop there: the data path would stop while it is
// open and the engine could be re-entered. Nothing happens when the parent is
// gone by then. The box is owned by the parent (or by nobody when null).
void postMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text);
