#pragma once

#include <QMetaObject>
#include <QString>
#include <QVector>

class QLineEdit;
class QPlainTextEdit;
class QStringList;
class QWidget;

// Small pieces shared by the text windows of the monitoring display
// (general information, satellite tables, message log, debug log).
namespace TextWindows {

// Receiver debug lines start with this, in any case; they belong to the debug
// log and never to the message log.
extern const QLatin1String debugPrefix;

bool isDebugLine(const QString& text);

// A received line as one block of a text view: the line end is dropped and any
// other line break becomes a blank, so a view's block limit bounds what it holds.
QString asSingleLine(QString text);

// Restyling a widget costs ten times more than comparing the sheets, and the
// fields are written for every received sentence.
void setStyleSheetIfChanged(QWidget* widget, const QString& styleSheet);

// Appends the lines to the end of the view, one block each; `empty` tells
// whether the view holds no line yet (its first block is then filled). The
// oldest blocks beyond the view's block limit are removed here first: the
// view's own trimming lays out every block it drops, which costs more than
// showing the lines.
void appendLines(QPlainTextEdit* view, const QStringList& lines, bool& empty);

// Puts the text in a field when it differs, showing its start: a field too
// narrow for it shows degrees before seconds, not the end of the line.
void showFromStart(QLineEdit* field, const QString& text);

// Undoes the connections a window made to its previous Controller's objects.
void disconnectAll(QVector<QMetaObject::Connection>& connections);

} // namespace TextWindows
