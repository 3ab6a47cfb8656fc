#pragma once

#include <QString>

class QTextEdit;

// The replay tool's log: appends one line to the log view; does nothing while
// no view is set. Apart from the window, so the server links without it.
void appendLog(const QString& line);
// The view the log goes to; null when the window goes away.
void setAppLogView(QTextEdit* view);
