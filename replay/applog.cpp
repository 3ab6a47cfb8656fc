#include "replay/applog.h"

#include <QTextEdit>

namespace {

QTextEdit* logView = nullptr;
constexpr int logViewLimit = 24000;

} // namespace

void setAppLogView(QTextEdit* view)
{
    logView = view;
}

void appendLog(const QString& line)
{
    if (!logView)
        return;
    if (logView->toPlainText().size() > logViewLimit)
        logView->clear();
    // As plain text: a file name with "<" in it must not turn into markup.
    logView->append(Qt::convertFromPlainText(line));
}
