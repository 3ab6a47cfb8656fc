#pragma once

#include <QString>

// The replay tool's log: appends one line to the window's log view; does
// nothing while no window has set that view up.
void appendLog(const QString& line);
