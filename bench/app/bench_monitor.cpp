// The monitoring window under a busy receiver: offscreen, every sub-window
// visible, fed over loopback TCP at 40 epochs a second, each epoch the full
// binary record set (ids 16 to 31, 60 satellites in each satellite record)
// and NMEA text in frames. Prints the CPU time the process spends per second
// of wall time, and its resident memory at the start and at the end.
//
// Usage: bench_monitor [seconds], 60 by default.

#include "app/displaycontainerwidget.h"
#include "core/commandframe.h"
#include "core/controller.h"
#include "core/model.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"
#include "core/sentencehandler.h"
#include "support/fakereceiver.h"
#include "benchrecords.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr int kEpochsPerSecond = 40;
constexpr int kSatellites = 60;

QByteArray binaryRecords(QRandomGenerator& random)
{
    QByteArray out;
    for (const auto& record : epochRecords(random, kSatellites))
        out += FakeReceiver::frame(1, record.first, record.second);
    return out;
}

// One second of the bundled sample's NMEA output, each line in a frame.
QVector<QByteArray> nmeaLines()
{
    QFile file(QStringLiteral(KAVEX_SOURCE_DIR) + "/replay/samples/kvx-sample-nmea.log");
    QVector<QByteArray> lines;
    if (file.open(QIODevice::ReadOnly))
        while (!file.atEnd() && lines.size() < 20)
            lines.append(file.readLine());
    return lines;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0)
                             : 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 60;

    QTemporaryDir directory; // the window keeps its layout in the working directory
    QDir::setCurrent(directory.path());

    Model model;
    Controller controller;
    QObject::connect(controller.getSentenceHandler(),
                     qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate), &model,
                     &Model::setReceiverCoordinates);
    QObject::connect(&model, &Model::interfaceModeChanged, controller.getParserProxy(),
                     &ParserProxy::setInterfaceMode);

    FakeReceiver receiver;
    if (!receiver.listen()) {
        std::fprintf(stderr, "cannot listen on loopback\n");
        return 1;
    }
    controller.getReaderProxy()->createSocketReader(QStringLiteral("127.0.0.1"), receiver.port());
    controller.getReaderProxy()->start();
    if (!receiver.waitForClient()) {
        std::fprintf(stderr, "no connection\n");
        return 1;
    }

    DisplayContainerWidget window;
    window.setModel(&model);
    window.setController(&controller);
    window.initConnection(false, INTERFACE_BINARY, QString::number(receiver.port()));
    int subWindows = 0;
    for (QMdiSubWindow* subWindow : window.findChild<QMdiArea*>("mdiArea")->subWindowList()) {
        subWindow->show();
        ++subWindows;
    }
    window.show();

    // Different random records in each of a few epochs, sent in turn.
    QRandomGenerator random(7);
    const QVector<QByteArray> lines = nmeaLines();
    QVector<QByteArray> epochs;
    for (int e = 0; e < 20; ++e) {
        QByteArray epoch = binaryRecords(random);
        for (const QByteArray& line : lines)
            epoch += FakeReceiver::frame(1, 2, line);
        epochs.append(epoch);
    }

    // Settle, then measure.
    receiver.startStreaming(epochs, 1000 / kEpochsPerSecond);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    const double memoryStart = residentMegabytes();
    const double cpuStart = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const double wallSeconds = wall.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpuStart;
    const double memoryEnd = residentMegabytes();
    receiver.stopStreaming();

    std::printf("sub-windows visible:          %d\n", subWindows);
    std::printf("epochs a second:              %d (%d bytes each)\n", kEpochsPerSecond,
                int(epochs.first().size()));
    std::printf("wall time:                    %.1f s\n", wallSeconds);
    std::printf("CPU time per wall second:     %.1f %% of one core (target <= 20 %%)\n",
                100.0 * cpu / wallSeconds);
    std::printf("resident memory at start:     %.1f MB\n", memoryStart);
    std::printf("resident memory at end:       %.1f MB (growth %.1f MB, target < 10 MB)\n",
                memoryEnd, memoryEnd - memoryStart);
    return 0;
}
