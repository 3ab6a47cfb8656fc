/*
 * Reads a plain-text view block by block, counts style changes through an event filter, and waits
 * for paced updates by polling them inside waitUntil.
 */
#include "support/textviewprobes.h"

#include "common/latestupdates.h"
#include "support/waituntil.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <algorithm>

QStringList textBlocks(const QPlainTextEdit* view)
{
    QStringList texts;
    const QTextDocument* document = view->document();
    // An empty document still has one block, which would come back as one empty text.
    if (document->isEmpty() && document->blockCount() == 1)
        return texts;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        texts << b.text();
    return texts;
}

StyleChangeCounter::StyleChangeCounter(QWidget* widget)
{
    widget->installEventFilter(this);
}

bool StyleChangeCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        ++count;
    return false;
}

bool updatesShown(const QObject* window, int timeoutMs)
{
    // The list is taken once, before the wait; a window with no such children gives true at once.
    const QList<LatestUpdates*> paced = window->findChildren<LatestUpdates*>();
    return waitUntil(
        [&paced] {
            return std::none_of(paced.cbegin(), paced.cend(),
                                [](const LatestUpdates* updates) { return updates->isPending(); });
        },
        timeoutMs);
}
