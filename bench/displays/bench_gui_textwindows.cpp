// Cost of the text windows under a heavy stream, shown offscreen: a hex chunk
// of 4 KiB and of 64 KiB once the hex view is full, a message line, debug
// tables of 5000 cells and of one long cell beside many rows, and a value
// written into a general information field. Also the characters the hex view
// holds after a run of large chunks, which must not grow with the chunk size.

#include "displays/baseinfowidget.h"
#include "displays/debuglogwidget.h"
#include "displays/nmealogwidget.h"
#include "core/interfaces.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Best time of a few passes, in microseconds per call.
double microseconds(int calls, const std::function<void(int)>& call)
{
    double best = 1e300;
    for (int pass = 0; pass < 3; ++pass) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i)
            call(i);
        QCoreApplication::processEvents();
        best = std::min(best, timer.nsecsElapsed() / 1000.0 / calls);
    }
    return best;
}

QByteArray chunkOf(int size)
{
    QByteArray chunk(size, '\0');
    for (int i = 0; i < size; ++i)
        chunk[i] = char(i * 13);
    return chunk;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    NMEALogWidget log;
    log.show();
    const QByteArray small = chunkOf(4096);
    const QByteArray large = chunkOf(64 * 1024);
    for (int i = 0; i < 2000; ++i)
        log.displayData(small.left(64));
    std::printf("hex view, 4 KiB chunk:   %10.1f us\n",
                microseconds(200, [&](int) { log.displayData(small); }));
    std::printf("hex view, 64 KiB chunk:  %10.1f us\n",
                microseconds(50, [&](int) { log.displayData(large); }));
    for (int i = 0; i < 2000; ++i)
        log.displayData(large);
    const auto* hex = log.findChild<QPlainTextEdit*>("editHexFlow");
    std::printf("hex view after 2000 chunks of 64 KiB: %d blocks, %d characters\n",
                hex->document()->blockCount(), hex->document()->characterCount());

    const QByteArray line("$GPGGA,120503.00,5321.5000,N,11330.0000,W,1,08,0.9,700.0,M,0.0,M,,*4B\r\n");
    std::printf("message line:            %10.1f us\n",
                microseconds(5000, [&](int) { log.dataRead(line, INTERFACE_NMEA); }));
    std::printf("message line, mode alternating every 100 lines: %10.1f us\n",
                microseconds(5000, [&](int i) {
                    log.dataRead(line, (i / 100) % 2 ? INTERFACE_BINARY : INTERFACE_NMEA);
                }));

    DebugLogWidget debug;
    debug.show();
    QByteArray cells;
    for (int i = 0; i < 5000; ++i)
        cells += (i ? "," : "") + QByteArray::number(i % 10);
    const QByteArray table = R"(Debug:{"DebugTable":[{"Z":[)" + cells + R"(]}]})";
    std::printf("debug table, 5000 cells: %10.1f us\n",
                microseconds(5, [&](int) { debug.dataRead(table, INTERFACE_NMEA); }));

    // One long cell widens its column in every row.
    QByteArray shortCells;
    for (int i = 0; i < 1200; ++i)
        shortCells += (i ? "," : "") + QByteArray::number(i % 10);
    const QByteArray wide = R"(Debug:{"DebugTable":[{"A":[")" + QByteArray(5000, 'w') + R"("]},{"B":[)"
                            + shortCells + R"(]}]})";
    std::printf("debug table, a 5000-character cell beside 1200 rows: %10.1f us\n",
                microseconds(3, [&](int) { debug.dataRead(wide, INTERFACE_NMEA); }));

    BaseInfoWidget info;
    info.show();
    std::printf("general information field: %8.2f us\n",
                microseconds(20000, [&](int i) { info.setHDOP(NavDataValue<double>(i % 50 / 10.0)); }));
    return 0;
}
