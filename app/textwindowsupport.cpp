/*
 * Helpers for windows that show text: they recognise debug lines, flatten text to a single line,
 * avoid needless restyling and drop stored signal connections.
 */
#include "app/textwindowsupport.h"

#include <QWidget>

#include <algorithm>

namespace TextWindows {

const QLatin1String debugPrefix("Debug:");

bool isDebugLine(const QString& text)
{
    return text.startsWith(debugPrefix, Qt::CaseInsensitive);
}

namespace {

// Characters a text document takes as the end of a block: line breaks and
// its own frame marks.
bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case '\n':
    case '\r':
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
    case 0xFDD0: // QTextBeginningOfFrame
    case 0xFDD1: // QTextEndOfFrame
        return true;
    default:
        return false;
    }
}

} // namespace

QString asSingleLine(QString text)
{
    // Trailing breaks are cut, while inner ones each become a space: "a\r\nb\n" loses its last \n
    // and ends as a, two spaces, b. Text made only of breaks ends empty.
    int end = text.size();
    while (end > 0 && isLineBreak(text.at(end - 1)))
        --end;
    text.truncate(end);
    // Checked through const iterators first, since the writing loop would detach a shared string
    // even with nothing to replace.
    if (std::any_of(text.cbegin(), text.cend(), isLineBreak)) {
        for (QChar& c : text) {
            if (isLineBreak(c))
                c = QLatin1Char(' ');
        }
    }
    return text;
}

void setStyleSheetIfChanged(QWidget* widget, const QString& styleSheet)
{
    // Setting a style sheet makes Qt restyle the widget, which is wasted work when the text is the
    // same.
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

void disconnectAll(QVector<QMetaObject::Connection>& connections)
{
    for (const QMetaObject::Connection& connection : qAsConst(connections))
        QObject::disconnect(connection);
    connections.clear();
}

} // namespace TextWindows
