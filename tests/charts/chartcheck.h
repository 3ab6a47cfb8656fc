#pragma once

#include "charts/plotview.h"
#include "charts/skyview.h"
#include "charts/snrview.h"
#include "charts/trackview.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

// Helpers of the chart tests: pictures compared pixel by pixel, a fixed font,
// and a watchdog for cases whose failure is a hang.

// Every chart test draws with one font, so sizes in pixels do not depend on the machine.
inline void useFixedFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

// One chart of each kind by name, for tables over all four: "sky", "snr", "track", else the plot.
inline std::unique_ptr<CoordinateGridView> makeChart(const QString& kind)
{
    if (kind == QLatin1String("sky"))
        return std::make_unique<SkyView>();
    if (kind == QLatin1String("snr"))
        return std::make_unique<SnrView>();
    if (kind == QLatin1String("track"))
        return std::make_unique<TrackView>();
    return std::make_unique<PlotView>();
}

inline QImage picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel that differs; null when none does.
inline QRect changedPixels(const QImage& a, const QImage& b)
{
    QRect changed;
    if (a.size() != b.size())
        return QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (la[x] != lb[x])
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

inline int countPixels(const QImage& image, const QRect& area, const QColor& color)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += QColor(image.pixel(x, y)).rgb() == color.rgb();
    return n;
}

// Aborts the test program when the guarded scope has not ended within the time:
// a hang shows as a failure with a name instead of a stuck run.
class HangGuard
{
public:
    HangGuard(int timeoutMs, const char* what)
        : m_thread([this, timeoutMs, what] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_finished; })) {
                  std::fprintf(stderr, "FAIL: hung in %s\n", what);
                  std::fflush(stderr);
                  std::abort();
              }
          })
    {
    }
    ~HangGuard()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};
