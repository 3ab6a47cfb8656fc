#include "charts/plotview.h"
#include "charts/skyview.h"
#include "charts/snrview.h"
#include "charts/trackview.h"
#include "chartcheck.h"

#include <QFontMetrics>
#include <QtTest>

namespace {

// Pixels of drawn text: darker than the grid and the light chart lines.
int darkPixels(const QImage& image, const QRect& area)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(image.pixel(x, y)) < 110;
    return n;
}

SatelliteInfo satellite(int id, int snr1, int snr2, const QString& band1, const QString& band2)
{
    SatelliteInfo s;
    s.id = quint16(id);
    s.snr1 = quint16(snr1);
    s.snr2 = quint16(snr2);
    s.signal1Name = band1;
    s.signal2Name = band2;
    return s;
}

QString describe(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// Labels, titles and legends of the charts at the sizes the windows give
// them: none drawn over another, none cut at the edge.
class TestChartLabels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void snrTitleClearOfLegend_data();
    void snrTitleClearOfLegend();
    void skyLegendWhole_data();
    void skyLegendWhole();
    void plotTimeLabelsWhole();
    void trackLabelsWhole();
    void plotDotsPassUnderTimeLabels();
};

void TestChartLabels::initTestCase()
{
    useFixedFont();
}

void TestChartLabels::snrTitleClearOfLegend_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("title");
    QTest::newRow("narrow GLONASS") << 250 << "GLONASS";
    QTest::newRow("narrow GPS") << 250 << "GPS";
    QTest::newRow("wide GLONASS") << 500 << "GLONASS";
}

void TestChartLabels::snrTitleClearOfLegend()
{
    QFETCH(int, width);
    QFETCH(QString, title);
    SnrView view;
    view.resize(width, 120);
    const QVector<SatelliteInfo> named = {satellite(7, 45, 40, "L1OF", "L2OF")};
    const QVector<SatelliteInfo> unnamed = {satellite(7, 45, 40, "", "")};
    view.setNamesLegend({"", ""});

    // Where the legend's names stand, without a title.
    view.setTitle(QString());
    view.setData(unnamed);
    const QImage bare = picture(view);
    view.setData(named);
    const QRect legend = changedPixels(bare, picture(view));
    QVERIFY(!legend.isNull());

    // Where the title stands beside that legend.
    const QImage untitled = picture(view);
    view.setTitle(title);
    const QRect titled = changedPixels(untitled, picture(view));
    QVERIFY(!titled.isNull());
    QVERIFY2(!titled.intersects(legend), qPrintable(describe(titled) + " over " + describe(legend)));
    QVERIFY2(view.rect().contains(titled), qPrintable(describe(titled)));
}

void TestChartLabels::skyLegendWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("narrow") << QSize(320, 300);
    QTest::newRow("wide") << QSize(600, 300);
}

// The legend names every system in full: an entry that does not fit moves to
// a row of its own instead of running out of the chart.
void TestChartLabels::skyLegendWhole()
{
    QFETCH(QSize, size);
    SkyView view;
    view.resize(size);
    const QImage image = picture(view);
    // Without satellites a system's colour shows only in its legend mark.
    for (SatNavSysEnum system : {NAV_SYS_GPS, NAV_SYS_GLONASS, NAV_SYS_GALILEO, NAV_SYS_BEIDOU,
                                 NAV_SYS_IRNSS, NAV_SYS_SBAS})
        QVERIFY2(countPixels(image, image.rect(), view.systemColor(system)) > 0,
                 qPrintable(QString("system %1").arg(int(system))));
    const QRect rightEdge(size.width() - 3, 0, 3, size.height());
    QCOMPARE(darkPixels(image, rightEdge), 0);
}

// Time labels are whole or not drawn, never cut at the left edge or written
// over the value labels there, whatever the time the newest point has.
void TestChartLabels::plotTimeLabelsWhole()
{
    PlotView view;
    view.resize(700, 90);
    view.setTitle("E-W (m)");
    const QFontMetrics metrics(QApplication::font());
    const int labelHeight = metrics.height() + 2;
    const QRect bottomLeft(0, view.height() - labelHeight, metrics.horizontalAdvance("-9.9999"),
                           labelHeight);
    for (int second = 0; second < 30; ++second) {
        view.clear();
        const double t = 9 * 3600 + 28 * 60 + second;
        view.addPoint(t - 1, 0.5, 4);
        view.addPoint(t, -0.5, 4);
        const QImage image = picture(view);
        QVERIFY2(darkPixels(image, bottomLeft) == 0, qPrintable(QString("newest at second %1").arg(second)));
    }
}

// Grid values along the axes are whole or not drawn: "240" cut at the right
// edge would read "24".
void TestChartLabels::trackLabelsWhole()
{
    const QFontMetrics metrics(QApplication::font());
    for (int width = 300; width <= 700; width += 23) {
        TrackView view;
        view.resize(width, 300);
        view.addPoint(-230.0, 10.0, 4);
        view.addPoint(240.0, -10.0, 4);
        const QImage image = picture(view);
        const QPoint c = view.rect().center();
        // The band of the east values under the axis, at both edges.
        const QRect band(0, c.y() + 6, width, metrics.height());
        const QRect left(0, band.top(), 2, band.height());
        const QRect right(width - 2, band.top(), 2, band.height());
        QVERIFY2(darkPixels(image, left) == 0 && darkPixels(image, right) == 0,
                 qPrintable(QString("width %1").arg(width)));
    }
}

// Dots well below zero run along the bottom, where the time labels stand: the
// labels stay readable over them.
void TestChartLabels::plotDotsPassUnderTimeLabels()
{
    const auto render = [](double value) {
        PlotView view;
        view.resize(700, 90);
        const double t = 9 * 3600 + 28 * 60;
        for (int i = 0; i < 120; ++i)
            view.addPoint(t + 0.5 * i, value, 4);
        return picture(view);
    };
    const QImage clear = render(0.0);
    for (double value : {-0.6, -0.65, -0.7, -0.75, -0.8}) {
    const QImage low = render(value);
    const QFontMetrics metrics(QApplication::font());
    const QRect band(0, clear.height() - metrics.height() - 2, clear.width(), metrics.height() + 2);
    // The labels' columns: runs of columns holding text pixels.
    QVector<QRect> labels;
    for (int x = band.left(); x <= band.right(); ++x) {
        if (darkPixels(clear, QRect(x, band.top(), 1, band.height())) == 0)
            continue;
        if (!labels.isEmpty() && x - labels.last().right() <= 4)
            labels.last().setRight(x);
        else
            labels.append(QRect(x, band.top(), 1, band.height()));
    }
    QVERIFY(labels.size() >= 3);
    // Each label's own text, top to bottom.
    for (QRect& label : labels) {
        QRect text;
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x)
                if (qGray(clear.pixel(x, y)) < 110)
                    text |= QRect(x, y, 1, 1);
        label = text;
    }
    for (const QRect& label : labels)
        QVERIFY2(changedPixels(clear.copy(label), low.copy(label)).isNull(),
                 qPrintable(QString("dots at %1 m: ").arg(value) + describe(label)));
    }
}

QTEST_MAIN(TestChartLabels)
#include "tst_chartlabels.moc"
