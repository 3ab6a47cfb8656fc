#include "common/textwindowsupport.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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
    int end = text.size();
    while (end > 0 && isLineBreak(text.at(end - 1)))
        --end;
    text.truncate(end);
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
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

void appendLines(QPlainTextEdit* view, const QStringList& lines, bool& empty)
{
    if (lines.isEmpty())
        return;
    const int limit = view->maximumBlockCount();
    const int first = limit > 0 && lines.size() > limit ? lines.size() - limit : 0;
    const int incoming = lines.size() - first;
    if (limit > 0 && incoming >= limit) {
        view->clear();
        empty = true;
    }

    QTextDocument* document = view->document();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    // Positions, not moves: a cursor move lays out the block it starts from.
    const int excess = empty || limit <= 0 ? 0 : document->blockCount() + incoming - limit;
    if (excess > 0) {
        cursor.setPosition(document->findBlockByNumber(excess).position(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.setPosition(document->characterCount() - 1);
    // One insert for all lines: the document splits it into blocks at the
    // line feeds at less cost than an insert per line.
    QString text;
    int size = lines.size() - first;
    for (int i = first; i < lines.size(); ++i)
        size += lines.at(i).size();
    text.reserve(size);
    for (int i = first; i < lines.size(); ++i) {
        if (!empty || i > first)
            text += QLatin1Char('\n');
        text += lines.at(i);
    }
    cursor.insertText(text);
    empty = false;
    cursor.endEditBlock();
}

void showFromStart(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        return;
    field->setText(text);
    field->setCursorPosition(0);
}

void disconnectAll(QVector<QMetaObject::Connection>& connections)
{
    for (const QMetaObject::Connection& connection : qAsConst(connections))
        QObject::disconnect(connection);
    connections.clear();
}

} // namespace TextWindows
