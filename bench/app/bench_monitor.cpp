// The monitoring window as a user runs it: a real X server, the window at
// 1920 × 1080 with every sub-window shown in its first-start place, fed over loopback TCP by
// the fake receiver, each epoch the full binary record set (ids 16 to 31, 60
// satellites in each satellite record, the attitude turning from epoch to
// epoch) and one second of NMEA text in frames.
//
// The benchmark starts its own Xvfb on a free display number (from 60 on) and
// falls back to the offscreen platform only when no X server can be started;
// the first line of its output names which one it measured. Each rate runs in
// a fresh process: a warm-up, then the CPU time of the process per second of
// wall time (from /proc/self/stat), its resident memory at the start and the
// end of the measurement (from /proc/self/statm), the X server's CPU time over
// the same span, and the frames the course view painted a second.
//
// Usage: bench_monitor [--seconds N] [--warmup N] [--rates 1,40]
//                      [--display :N] [--offscreen]
//   --seconds  measured seconds per rate (60)
//   --warmup   seconds before measuring (15)
//   --rates    epochs a second, one run each (1 and 40); 0: connected, the receiver quiet
//   --display  use this running X server instead of starting one
//   --offscreen  measure the offscreen platform (no X server)
//   --still    the attitude holds still: what all but the turning figures cost
// KAVEX_BENCH_PAINTS=1 in the environment lists the frames each widget paints
// and the timer events that wake the event loop, by owner.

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
#include <QFileInfo>
#include <QGraphicsView>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kSatellites = 60;
constexpr int kEpochs = 20; // sent in turn, again and again
const QSize kWindowSize(1920, 1080);
constexpr int kFirstDisplay = 60;
constexpr int kLastDisplay = 99;

struct Options
{
    int seconds = 60;
    int warmup = 15;
    QVector<int> rates{1, 40};
    QString display;
    bool offscreen = false;
    bool child = false;
    bool still = false;
    qint64 xServerPid = 0;
};

Options parse(const QStringList& arguments)
{
    Options o;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        const QString next = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (a == QLatin1String("--seconds")) {
            o.seconds = std::max(1, next.toInt());
            ++i;
        } else if (a == QLatin1String("--warmup")) {
            o.warmup = std::max(0, next.toInt());
            ++i;
        } else if (a == QLatin1String("--rates") || a == QLatin1String("--rate")) {
            o.rates.clear();
            for (const QString& r : next.split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (r.toInt() >= 0 && !r.trimmed().isEmpty())
                    o.rates.append(std::min(r.toInt(), 1000));
            ++i;
        } else if (a == QLatin1String("--display")) {
            o.display = next;
            ++i;
        } else if (a == QLatin1String("--offscreen")) {
            o.offscreen = true;
        } else if (a == QLatin1String("--still")) {
            o.still = true;
        } else if (a == QLatin1String("--child")) {
            o.child = true;
        } else if (a == QLatin1String("--xserver-pid")) {
            o.xServerPid = next.toLongLong();
            ++i;
        } else if (a.toInt() > 0) { // the old form: bench_monitor 60
            o.seconds = a.toInt();
        }
    }
    if (o.rates.isEmpty())
        o.rates = {1, 40};
    return o;
}

// utime + stime of a process in seconds, from /proc/<pid>/stat (fields 14 and 15).
double cpuSeconds(const QString& pid = QStringLiteral("self"))
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces; the fields after it are fixed.
    const int close = line.lastIndexOf(')');
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble(); // fields 14 and 15
    return ticks / double(sysconf(_SC_CLK_TCK));
}

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0) : 0;
}

// The receiver turns slowly and rocks a little: every epoch moves the three
// figures, as a vehicle under way does.
void setAttitude(QByteArray& payload, int epoch)
{
    const double phase = 2 * 3.141592653589793 * epoch / kEpochs;
    const double angles[] = {4 * std::sin(phase), 2 * std::cos(phase), 90 + 30 * std::sin(phase)};
    for (int i = 0; i < 3; ++i) {
        const quint64 bits = [&] {
            quint64 b;
            std::memcpy(&b, &angles[i], sizeof b);
            return b;
        }();
        qToLittleEndian(bits, payload.data() + 8 + 8 * i); // after lead word, statuses and aux bytes
    }
}

// The receiver stands where the bundled sample's NMEA puts it and wanders by
// centimetres: random coordinates would throw the map across the globe every
// epoch, fetching a new set of tiles each time, which no receiver does.
void setPosition(QByteArray& payload, int offset, int epoch)
{
    const double degrees[] = {48.117300 + 1e-7 * (epoch % 5), 11.516700 + 1e-7 * (epoch % 3)};
    for (int i = 0; i < 2; ++i) {
        quint64 bits;
        std::memcpy(&bits, &degrees[i], sizeof bits);
        qToLittleEndian(bits, payload.data() + offset + 8 * i);
    }
}

QByteArray binaryRecords(QRandomGenerator& random, int epoch)
{
    QByteArray out;
    for (auto record : epochRecords(random, kSatellites)) {
        if (record.first == 28) // yaw, pitch and roll in degrees
            setAttitude(record.second, epoch);
        else if (record.first == 19) // latitude and longitude after the lead word
            setPosition(record.second, 4, epoch);
        else if (record.first == 24) // after the lead word and four statuses
            setPosition(record.second, 8, epoch);
        out += FakeReceiver::frame(1, record.first, record.second);
    }
    return out;
}

// One second of the bundled sample's NMEA output, each line in a frame; not
// its attitude sentence, whose fixed angles would hold the figures still
// against the binary attitude.
QVector<QByteArray> nmeaLines()
{
    QFile file(QStringLiteral(KAVEX_SOURCE_DIR) + "/replay/samples/kvx-sample-nmea.log");
    QVector<QByteArray> lines;
    if (file.open(QIODevice::ReadOnly))
        for (int n = 0; !file.atEnd() && n < 20; ++n) {
            const QByteArray line = file.readLine();
            if (!line.mid(3).startsWith("HDG"))
                lines.append(line);
        }
    return lines;
}

// Counts the frames a widget paints; on the application, the frames of every
// widget by its sub-window and class.
class PaintCounter : public QObject
{
public:
    using QObject::QObject;
    int frames = 0;
    QHash<QString, int> byWidget;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer || event->type() == QEvent::ZeroTimerEvent) {
            // Who wakes the event loop: a timer's owner, a widget's sub-window.
            QObject* owner = watched;
            if (qobject_cast<QTimer*>(watched) && watched->parent())
                owner = watched->parent();
            QString where = QLatin1String(owner->metaObject()->className());
            if (auto* widget = qobject_cast<QWidget*>(owner)) {
                while (widget && !qobject_cast<QMdiSubWindow*>(widget))
                    widget = widget->parentWidget();
                if (widget)
                    where = widget->windowTitle() + QStringLiteral(" / ") + where;
            }
            ++byWidget[QStringLiteral("timer ") + QLatin1String(watched->metaObject()->className())
                       + QStringLiteral(" of ") + where];
        }
        if (event->type() == QEvent::Paint) {
            ++frames;
            if (auto* widget = qobject_cast<QWidget*>(watched)) {
                QWidget* sub = widget;
                while (sub && !qobject_cast<QMdiSubWindow*>(sub))
                    sub = sub->parentWidget();
                ++byWidget[(sub ? sub->windowTitle() : QStringLiteral("-")) + QStringLiteral(" / ")
                           + QLatin1String(widget->metaObject()->className()) + QLatin1Char(' ')
                           + widget->objectName()];
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void runFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// One rate in this process: the window on the platform the parent chose.
int runChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    const Options options = parse(app.arguments());
    const int rate = options.rates.first();

    QTemporaryDir directory; // the window keeps its layout in the working directory
    QDir::setCurrent(directory.path());

    Model model;
    Controller controller;
    QObject::connect(controller.getSentenceHandler(), qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate),
                     &model, &Model::setReceiverCoordinates);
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
    auto* area = window.findChild<QMdiArea*>(QStringLiteral("mdiArea"));
    int subWindows = 0;
    for (QMdiSubWindow* subWindow : area->subWindowList()) {
        subWindow->show();
        ++subWindows;
    }
    // The sub-windows in their first-start places; the screen is the user's.
    window.show();
    window.setGeometry(QRect(QPoint(0, 0), kWindowSize));
    runFor(200);

    PaintCounter courseFrames;
    if (auto* course = window.findChild<QGraphicsView*>(QStringLiteral("graphicsCourse")))
        course->viewport()->installEventFilter(&courseFrames);

    QRandomGenerator random(7);
    const QVector<QByteArray> lines = nmeaLines();
    QVector<QByteArray> epochs;
    for (int e = 0; e < kEpochs; ++e) {
        QByteArray epoch = binaryRecords(random, options.still ? 0 : e);
        for (const QByteArray& line : lines)
            epoch += FakeReceiver::frame(1, 2, line);
        epochs.append(epoch);
    }

    if (rate > 0)
        receiver.startStreaming(epochs, std::max(1, 1000 / rate));
    runFor(options.warmup * 1000);

    const QString xServer = QString::number(options.xServerPid);
    const double xStart = options.xServerPid ? cpuSeconds(xServer) : 0;
    const double memoryStart = residentMegabytes();
    const double cpuStart = cpuSeconds();
    const int framesStart = courseFrames.frames;
    PaintCounter allFrames;
    const bool listFrames = qEnvironmentVariableIsSet("KAVEX_BENCH_PAINTS");
    if (listFrames)
        app.installEventFilter(&allFrames);
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(options.seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const double wallSeconds = wall.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpuStart;
    const double xCpu = options.xServerPid ? cpuSeconds(xServer) - xStart : 0;
    const double memoryEnd = residentMegabytes();
    const int frames = courseFrames.frames - framesStart;
    receiver.stopStreaming();

    const double target = rate <= 1 ? 3 : 20;
    std::printf("%d epochs a second (%d bytes each), %d sub-windows, window %dx%d, %.1f s after %d s warm-up\n",
                rate, int(epochs.first().size()), subWindows, window.width(), window.height(), wallSeconds,
                options.warmup);
    std::printf("  CPU time per wall second:   %5.1f %% of one core%s\n", 100.0 * cpu / wallSeconds,
                rate == 1 || rate == 40 ? qPrintable(QStringLiteral(" (target <= %1 %)").arg(target)) : "");
    if (options.xServerPid)
        std::printf("  X server CPU per second:    %5.1f %% of one core\n", 100.0 * xCpu / wallSeconds);
    std::printf("  course view frames:         %5.1f a second\n", frames / wallSeconds);
    std::printf("  resident memory:            %.1f MB at start, %.1f MB at end (growth %.1f MB, target < 10 MB)\n",
                memoryStart, memoryEnd, memoryEnd - memoryStart);
    if (listFrames) {
        QVector<QPair<int, QString>> list;
        for (auto it = allFrames.byWidget.cbegin(); it != allFrames.byWidget.cend(); ++it)
            list.append({it.value(), it.key()});
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int i = 0; i < list.size() && i < 400; ++i)
            std::printf("    %6.1f frames a second  %s\n", list.at(i).first / wallSeconds, qPrintable(list.at(i).second));
    }
    std::fflush(stdout);
    return 0;
}

bool displayInUse(int n)
{
    return QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
        || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n));
}

// Starts Xvfb on the first free display from kFirstDisplay on; null when none starts.
QProcess* startXvfb(QString& display)
{
    for (int n = kFirstDisplay; n <= kLastDisplay; ++n) {
        if (displayInUse(n))
            continue;
        auto* server = new QProcess;
        server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server->setStandardOutputFile(QProcess::nullDevice());
        server->start(QStringLiteral("Xvfb"),
                      {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                       QStringLiteral("%1x%2x24").arg(kWindowSize.width()).arg(kWindowSize.height()),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server->waitForStarted(5000)) {
            delete server;
            return nullptr; // no Xvfb on this machine
        }
        // Ready once its socket is there; another server taking the number makes it exit.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000 && server->state() == QProcess::Running
               && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            server->waitForFinished(50);
        if (server->state() == QProcess::Running) {
            display = QStringLiteral(":%1").arg(n);
            return server;
        }
        delete server;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--child") == 0)
            return runChild(argc, argv);

    QCoreApplication app(argc, argv);
    Options options = parse(app.arguments());

    QProcess* server = nullptr;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString platform;
    if (!options.offscreen && options.display.isEmpty())
        server = startXvfb(options.display);
    if (!options.offscreen && !options.display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), options.display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        platform = server ? QStringLiteral("Xvfb %1 (a real X server, started by the benchmark)").arg(options.display)
                          : QStringLiteral("X server %1").arg(options.display);
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        platform = options.offscreen ? QStringLiteral("offscreen (asked for)")
                                     : QStringLiteral("offscreen (FALLBACK: no X server could be started; "
                                                      "a real display costs more)");
    }
    std::printf("display: %s\n", qPrintable(platform));
    std::fflush(stdout);

    int status = 0;
    for (int rate : qAsConst(options.rates)) {
        QStringList arguments{QStringLiteral("--child"),   QStringLiteral("--rates"),
                              QString::number(rate),       QStringLiteral("--seconds"),
                              QString::number(options.seconds), QStringLiteral("--warmup"),
                              QString::number(options.warmup)};
        if (options.still)
            arguments << QStringLiteral("--still");
        if (server)
            arguments << QStringLiteral("--xserver-pid") << QString::number(server->processId());
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            std::fprintf(stderr, "the run at %d epochs a second failed\n", rate);
            status = 1;
        }
    }
    if (server) {
        server->terminate();
        if (!server->waitForFinished(5000))
            server->kill();
        server->waitForFinished(5000);
        delete server;
    }
    return status;
}
