// Cost of the text windows under a heavy stream, shown offscreen, each figure
// the processor time until the window shows the data: a hex chunk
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
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Processor time of this process in nanoseconds: waiting for a window's
// coalescing timer costs none, the work it then does is counted.
qint64 cpuNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Runs the event loop until no window holds back a coalesced update and what
// they asked for is painted.
void settle()
{
    const auto pendingTimer = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            for (const QTimer* timer : window->findChildren<QTimer*>(QStringLiteral("viewUpdateTimer")))
                if (timer->isActive())
                    return true;
        return false;
    };
    QElapsedTimer limit;
    limit.start();
    while (pendingTimer() && limit.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Best of a few passes, in microseconds of processor time per call, the
// windows' coalesced updates and paints included: the windows show what they
// were given after every `perUpdate` calls.
double microseconds(int calls, const std::function<void(int)>& call, int perUpdate = 1)
{
    double best = 1e300;
    for (int pass = 0; pass < 3; ++pass) {
        settle();
        const qint64 start = cpuNanoseconds();
        for (int i = 0; i < calls; ++i) {
            call(i);
            if ((i + 1) % perUpdate == 0)
                settle();
        }
        settle();
        best = std::min(best, (cpuNanoseconds() - start) / 1000.0 / calls);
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
    std::printf("hex view, 4 KiB chunk, each shown:   %10.1f us\n",
                microseconds(20, [&](int) { log.displayData(small); }));
    std::printf("hex view, 64 KiB chunk, each shown:  %10.1f us\n",
                microseconds(10, [&](int) { log.displayData(large); }));
    for (int i = 0; i < 2000; ++i)
        log.displayData(large);
    settle(); // the view takes in what the coalescing held back
    const auto* hex = log.findChild<QPlainTextEdit*>("editHexFlow");
    std::printf("hex view after 2000 chunks of 64 KiB: %d blocks, %d characters\n",
                hex->document()->blockCount(), hex->document()->characterCount());

    const QByteArray line("$GPGGA,120503.00,5321.5000,N,11330.0000,W,1,08,0.9,700.0,M,0.0,M,,*4B\r\n");
    // A busy receiver's epoch: some 50 lines reach the view in one update.
    std::printf("message line, shown 50 at a time:    %10.1f us\n",
                microseconds(5000, [&](int) { log.dataRead(line, INTERFACE_NMEA); }, 50));
    std::printf("message line, shown 50 at a time, mode alternating every 100 lines: %10.1f us\n",
                microseconds(5000, [&](int i) {
                    log.dataRead(line, (i / 100) % 2 ? INTERFACE_BINARY : INTERFACE_NMEA);
                }, 50));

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
