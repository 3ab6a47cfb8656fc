#pragma once

#include <QObject>
#include <QStringList>

class QPlainTextEdit;
class QWidget;

// The blocks of a text view, one text each; none for a view that holds nothing.
QStringList textBlocks(const QPlainTextEdit* view);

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
