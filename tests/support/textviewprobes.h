#pragma once

#include <QObject>
#include <QStringList>

class QPlainTextEdit;
class QWidget;

// The blocks of a text view, one text each; none for a view that holds nothing.
QStringList textBlocks(const QPlainTextEdit* view);

// Runs the event loop until every update the window (and any window inside it)
// paces has been shown, at most timeoutMs; returns whether they were.
bool updatesShown(const QObject* window, int timeoutMs = 5000);

// Counts the restyles of a shown widget: each style sheet set on it restyles it
// (a widget never shown is not polished and gets no restyle).
class StyleChangeCounter : public QObject
{
public:
    explicit StyleChangeCounter(QWidget* widget);
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
