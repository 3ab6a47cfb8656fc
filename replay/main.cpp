/*
 * Runs the Qt event loop around one window, which is deleted before the QApplication its widgets
 * need.
 */
#include "replay/mainwindow.h"

#include <QApplication>
#include <QLoggingCategory>

int main(int argc, char* argv[])
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.network.ssl.warning=false"));
    QApplication app(argc, argv);
    auto* window = new MainWindow;
    window->show();
    const int code = app.exec();
    delete window;
    return code;
}
