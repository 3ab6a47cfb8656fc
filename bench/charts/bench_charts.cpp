// Cost of one frame of each chart at 800 × 600, as the display windows see it
// at 40 Hz: new data, then a whole frame painted into an image (offscreen).
//   TrackView with 36000 points, one new point per frame (the oldest drops out)
//   PlotView with 5000 points in view, one new point per frame (the window scrolls)
//   SkyView with 60 satellites, one system's list replaced per frame
//   SnrView with 60 satellites, the list replaced per frame
// Each chart runs several passes; the best pass's milliseconds per frame are
// printed, processor time of the painting thread and wall time.
// An argument (track, plot, sky or snr) runs that chart alone.

#include "charts/plotview.h"
#include "charts/skyview.h"
#include "charts/snrview.h"
#include "charts/trackview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include <time.h>

namespace {

constexpr int kFrames = 400;
constexpr int kPasses = 5;
const QSize kSize(800, 600);

// Processor time of this thread in nanoseconds: a shared, busy machine
// stretches the wall time of a frame, not the work in it.
qint64 threadNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct Cost
{
    double cpuMs = 1e9;  // best pass, processor time per frame
    double wallMs = 1e9; // best pass, wall time per frame
};

// Best milliseconds per frame over the passes: change, then paint the whole widget.
Cost measure(QWidget& chart, const std::function<void(int)>& change)
{
    QImage target(kSize, QImage::Format_ARGB32_Premultiplied);
    chart.render(&target); // the first frame builds what later frames keep
    Cost best;
    int frame = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        QElapsedTimer clock;
        clock.start();
        const qint64 cpuStart = threadNanoseconds();
        for (int i = 0; i < kFrames; ++i) {
            change(frame++);
            chart.render(&target);
        }
        best.cpuMs = std::min(best.cpuMs, (threadNanoseconds() - cpuStart) / 1e6 / kFrames);
        best.wallMs = std::min(best.wallMs, clock.nsecsElapsed() / 1e6 / kFrames);
    }
    return best;
}

// A track that fills the view: a spiral, qualities in turn.
QPointF trackPoint(int i)
{
    const double a = i * 0.013;
    const double r = 0.02 + 0.5 * std::fmod(i * 0.0000271, 1.0);
    return QPointF(0.75 * r * std::cos(a), 0.55 * r * std::sin(a));
}

QVector<SatelliteInfo> satellites(int count, int seed)
{
    QVector<SatelliteInfo> list;
    for (int i = 0; i < count; ++i) {
        SatelliteInfo s;
        s.id = quint16(i + 1);
        s.elevation = quint16((i * 7 + seed) % 90);
        s.azimuth = (i * 37 + seed * 3) % 360;
        s.snr1 = quint16(20 + (i + seed) % 35);
        s.snr2 = (i % 3 == 0) ? 0xFFFF : quint16(15 + (i * 3 + seed) % 40);
        s.signal1Name = QStringLiteral("L1 C/A");
        s.signal2Name = QStringLiteral("L5(I)");
        list.append(s);
    }
    return list;
}

void report(const char* what, const Cost& cost)
{
    std::printf("%-40s %7.3f ms per frame (processor), %7.3f ms wall\n", what, cost.cpuMs, cost.wallMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto wanted = [&](const char* name) { return only.isEmpty() || only == QLatin1String(name); };

    if (wanted("track")) {
        TrackView track;
        track.resize(kSize);
        track.setTitle(QStringLiteral("FIX"));
        track.setMaxNumberPoints(36000);
        for (int i = 0; i < 36000; ++i) {
            const QPointF p = trackPoint(i);
            track.addPoint(p.x(), p.y(), short(i % 9));
        }
        report("TrackView, 36000 points", measure(track, [&](int frame) {
                   const QPointF p = trackPoint(36000 + frame);
                   track.addPoint(p.x(), p.y(), short(frame % 9));
               }));
    }
    if (wanted("plot")) {
        PlotView plot;
        plot.resize(kSize);
        plot.setTitle(QStringLiteral("E-W (m)"));
        // 5000 points 0.025 s apart fill 125 of the 150 seconds shown.
        const auto value = [](int i) { return std::sin(i * 0.01); };
        for (int i = 0; i < 5000; ++i)
            plot.addPoint(1000 + i * 0.025, value(i), short(i % 9));
        report("PlotView, 5000 points in view", measure(plot, [&](int frame) {
                   const int i = 5000 + frame;
                   plot.addPoint(1000 + i * 0.025, value(i), short(i % 9));
               }));
    }
    if (wanted("sky")) {
        SkyView sky;
        sky.resize(kSize);
        const SatNavSysEnum systems[] = {NAV_SYS_GPS,   NAV_SYS_GLONASS, NAV_SYS_GALILEO,
                                         NAV_SYS_BEIDOU, NAV_SYS_IRNSS,  NAV_SYS_SBAS};
        for (int k = 0; k < 6; ++k) {
            sky.setSatellites(systems[k], satellites(10, k * 11));
            sky.setUsedSatellites(systems[k], {1, 3, 5, 7});
        }
        report("SkyView, 60 satellites", measure(sky, [&](int frame) {
                   sky.setSatellites(systems[frame % 6], satellites(10, frame));
               }));
    }
    if (wanted("snr")) {
        SnrView snr;
        snr.resize(kSize);
        snr.setTitle(QStringLiteral("GPS"));
        snr.setData(satellites(60, 0));
        report("SnrView, 60 satellites", measure(snr, [&](int frame) { snr.setData(satellites(60, frame)); }));
    }
    return 0;
}
