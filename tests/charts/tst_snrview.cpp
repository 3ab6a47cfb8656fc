// The C/No bar chart: bar heights and halves, slot counts, faded reports, and
// the legend names that data without names must not blank.
#include "charts/snrview.h"

#include "chartcheck.h"

#include <QtTest>

namespace {

// Builds one report entry at a fixed place in the sky, since the tests here vary just the two C/No
// values and the names. Callers pass 0xFFFF for a band that has to stay without a bar; names left
// out are null strings, which is what the legend tests use as data without names.
SatelliteInfo satellite(int id, int snr1, int snr2, const QString& name1 = QString(),
                        const QString& name2 = QString())
{
    SatelliteInfo s;
    s.id = quint16(id);
    s.elevation = 45;
    s.azimuth = 100;
    s.snr1 = quint16(snr1);
    s.snr2 = quint16(snr2);
    s.signal1Name = name1;
    s.signal2Name = name2;
    return s;
}

} // namespace

// Each test builds its own SnrView, feeds it through setData() and then looks at getters or at the
// rendered picture. initTestCase() runs once before them all, because swatch and legend positions
// are worked out from the width of a character.
class TestSnrView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useFixedFont(); }
    void bars_data();
    void bars();
    void barAboveTheScaleStopsAtTheTop_data();
    void barAboveTheScaleStopsAtTheTop();
    void slotCount_data();
    void slotCount();
    void emptyReportFades();
    void clearKeepsWindow();
    void legendNames_data();
    void legendNames();
    void shortLegendList();
};

void TestSnrView::bars_data()
{
    QTest::addColumn<int>("snr1");
    QTest::addColumn<int>("snr2");
    QTest::addColumn<int>("leftHeight");  // dB-Hz, 0 for no bar
    QTest::addColumn<int>("rightHeight");
    QTest::newRow("45 and no second band") << 45 << 0xFFFF << 45 << 0;
    QTest::newRow("no first band, 30") << 0xFFFF << 30 << 0 << 30;
    QTest::newRow("both 0") << 0 << 0 << 0 << 0;
    QTest::newRow("both 0xFFFF") << 0xFFFF << 0xFFFF << 0 << 0;
    QTest::newRow("negative 0x8000") << 0x8000 << 0x8000 << 0 << 0;
    QTest::newRow("61 and 1") << 61 << 1 << 61 << 1;
    // Values from 62 to 99 still get a bar, cut to 61, whereas the next row's 100 and 255 get none
    // at all: the upper limit turns a high bar into no bar.
    QTest::newRow("99 and 62, above the scale") << 99 << 62 << 61 << 61;
    QTest::newRow("100 and 255, no receiver sends") << 100 << 255 << 0 << 0;
}

// The chart with the satellite's bars against the same satellite without any.
void TestSnrView::bars()
{
    QFETCH(int, snr1);
    QFETCH(int, snr2);
    QFETCH(int, leftHeight);
    QFETCH(int, rightHeight);
    SnrView view;
    view.resize(400, 300);
    // The reference holds the same satellite, with the same id, so whatever is drawn for the slot
    // itself is in both pictures and the bars alone can differ.
    view.setData({satellite(7, 0xFFFF, 0xFFFF)});
    const QImage none = picture(view);
    view.setData({satellite(7, snr1, snr2)});
    const QImage with = picture(view);
    const QPointF o = view.barOrigin();
    const double slot = view.pixelsPerSlot();
    const double db = view.pixelsPerDbHz();
    // The bars fill the slot from 0.1 to 0.9 and meet at 0.5. The strips stop short of that middle
    // so that neither catches a pixel of the other bar. With a slot 40 pixels wide, left covers
    // offsets 4 to 18 and right covers 21 to 35.
    const QRect left(int(o.x() + 0.1 * slot), 0, int(0.4 * slot) - 1, view.height());
    const QRect right(int(o.x() + 0.5 * slot) + 1, 0, int(0.4 * slot) - 1, view.height());
    // Both strips start at y 0 and have the view's full height, so the rows in the changed
    // rectangles are rows of the view and can be compared with barOrigin() directly.
    const QRect changedLeft = changedPixels(none.copy(left), with.copy(left));
    const QRect changedRight = changedPixels(none.copy(right), with.copy(right));
    // A height of 0 demands that nothing changed in the strip. Otherwise the topmost changed row
    // has to lie height times db above the origin, within one pixel: at 4 pixels per dB-Hz, a bar
    // of 45 starts 180 pixels up. The foot may end up to 3 pixels early.
    const auto check = [&](const QRect& changed, int height) {
        if (height == 0)
            return changed.isNull();
        // The axis is drawn over the bar's foot.
        return std::abs(changed.top() - (o.y() - height * db)) <= 1.0 && changed.bottom() >= o.y() - 3;
    };
    QVERIFY2(check(changedLeft, leftHeight), qPrintable(QStringLiteral("left from %1 to %2")
                                                            .arg(changedLeft.top())
                                                            .arg(changedLeft.bottom())));
    QVERIFY2(check(changedRight, rightHeight), qPrintable(QStringLiteral("right from %1 to %2")
                                                              .arg(changedRight.top())
                                                              .arg(changedRight.bottom())));
    // Nothing outside the slot changes.
    const QRect all = changedPixels(none, with);
    // Rows without bars leave a null rectangle, which has to pass before the edges are compared.
    // One pixel of slack on either side takes up the rounding of the slot's fractions.
    QVERIFY(all.isNull() || (all.left() >= int(o.x() + 0.1 * slot) - 1 && all.right() <= int(o.x() + 0.9 * slot) + 1));
}

void TestSnrView::barAboveTheScaleStopsAtTheTop_data()
{
    QTest::addColumn<int>("snr");
    QTest::newRow("62") << 62;
    QTest::newRow("80") << 80;
    QTest::newRow("99") << 99;
}

// A C/No above the scale (61 dB-Hz) is drawn as one at its top: the bar does
// not run over the legend and the title.
void TestSnrView::barAboveTheScaleStopsAtTheTop()
{
    QFETCH(int, snr);
    SnrView view;
    view.resize(400, 300);
    view.setTitle(QStringLiteral("GPS"));
    // The reference comes from the same view with the same title, so the pictures can differ only
    // in how far up the bars reach.
    view.setData({satellite(7, 61, 61)});
    const QImage top = picture(view);
    view.setData({satellite(7, snr, snr)});
    QVERIFY(picture(view) == top);
}

void TestSnrView::slotCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("slotCount");
    // Three satellites still get 8 slots, so a few bars do not grow over the whole width; the
    // other rows expect one slot per satellite.
    QTest::newRow("3 satellites, 8 slots") << 3 << 8.0;
    QTest::newRow("12 satellites") << 12 << 12.0;
    QTest::newRow("60 satellites") << 60 << 60.0;
}

// The right edge of the stored window is counted in slots, which is why its x is compared with the
// slot count. A report with satellites in it also has to mark the data as current.
void TestSnrView::slotCount()
{
    QFETCH(int, count);
    QFETCH(double, slotCount);
    SnrView view;
    view.resize(400, 300);
    QVector<SatelliteInfo> list;
    for (int i = 0; i < count; ++i)
        list.append(satellite(i + 1, 40, 0xFFFF));
    view.setData(list);
    QCOMPARE(view.storedBottomRight().x(), slotCount);
    QCOMPARE(view.satelliteList().size(), count);
    QVERIFY(view.isDataCurrent());
}

// An empty report does not erase the last one: both satellites stay in the list and are drawn
// differently, and isDataCurrent() turns false to tell the two states apart.
void TestSnrView::emptyReportFades()
{
    SnrView view;
    view.resize(400, 300);
    view.setData({satellite(1, 40, 30), satellite(2, 35, 0xFFFF)});
    const QImage full = picture(view);
    view.setData({});
    QVERIFY(!view.isDataCurrent());
    QCOMPARE(view.satelliteList().size(), 2);
    const QImage faded = picture(view);
    QVERIFY(faded != full);
    // The legend swatches stay opaque.
    const int m = view.fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // A point inside the first band's swatch, measured in digit widths. With digits 7 pixels wide
    // it is (14, 10), as m / 2 is a whole-number division.
    const QPoint swatch(m + m, m + m / 2);
    // The exact band colour is expected, since a swatch blended with the background would give
    // another value. rgb() leaves the alpha out of the comparison.
    QCOMPARE(faded.pixelColor(swatch).rgb(), QColor(215, 105, 177).rgb());
}

// clear() differs from an empty report: the satellites go and the data counts as current again,
// yet the window keeps the width of the 10 slots it had.
void TestSnrView::clearKeepsWindow()
{
    SnrView view;
    view.resize(400, 300);
    QVector<SatelliteInfo> list;
    for (int i = 0; i < 10; ++i)
        list.append(satellite(i + 1, 40, 0xFFFF));
    view.setData(list);
    // Shows that bars were there to begin with; without this the comparison after clear() could
    // pass on a chart that never drew any.
    QVERIFY(countPixels(picture(view), view.rect(), QColor(215, 105, 177)) > 100);
    view.clear();
    QVERIFY(view.satelliteList().isEmpty());
    QCOMPARE(view.storedBottomRight().x(), 10.0);
    QVERIFY(view.isDataCurrent());
    // Only the legend swatch keeps the band colour.
    const int m = view.fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // The top three digit widths hold the legend. If the whole view has as many pixels of the band
    // colour as this strip, none are left below it.
    const QRect legend(0, 0, view.width(), 3 * m);
    const QImage cleared = picture(view);
    QCOMPARE(countPixels(cleared, view.rect(), QColor(215, 105, 177)),
             countPixels(cleared, legend, QColor(215, 105, 177)));
}

void TestSnrView::legendNames_data()
{
    QTest::addColumn<QVector<SatelliteInfo>>("satellites");
    QTest::addColumn<QVector<QString>>("set");
    QTest::addColumn<QVector<QString>>("shown");
    QTest::newRow("nameless data keeps L1, L2")
        << QVector<SatelliteInfo>{satellite(1, 40, 30), satellite(2, 41, 31)} << QVector<QString>{}
        << QVector<QString>{"L1", "L2"};
    QTest::newRow("names of the data")
        << QVector<SatelliteInfo>{satellite(1, 40, 30, "L1 C/A", "L5(I)")} << QVector<QString>{}
        << QVector<QString>{"L1 C/A", "L5(I)"};
    // The bands are named separately. The second satellite has a bar in the first band only, so B1
    // replaces A1, while its B2 is passed over and A2 stays.
    QTest::newRow("last satellite with a bar names the band")
        << QVector<SatelliteInfo>{satellite(1, 40, 30, "A1", "A2"), satellite(2, 40, 0xFFFF, "B1", "B2")}
        << QVector<QString>{} << QVector<QString>{"B1", "A2"};
    // X1 and X2 come with a satellite that has no bars, so they must not push out the names set by
    // the caller.
    QTest::newRow("set names without bars")
        << QVector<SatelliteInfo>{satellite(1, 0xFFFF, 0xFFFF, "X1", "X2")} << QVector<QString>{"B1", "B2"}
        << QVector<QString>{"B1", "B2"};
    QTest::newRow("set names, nameless bars keep them")
        << QVector<SatelliteInfo>{satellite(1, 40, 30)} << QVector<QString>{"B1", "B2"}
        << QVector<QString>{"B1", "B2"};
}

void TestSnrView::legendNames()
{
    QFETCH(QVector<SatelliteInfo>, satellites);
    QFETCH(QVector<QString>, set);
    QFETCH(QVector<QString>, shown);
    SnrView view;
    view.resize(400, 300);
    // An empty set means that setNamesLegend() is not called at all; calling it with an empty list
    // is the business of shortLegendList().
    if (!set.isEmpty())
        view.setNamesLegend(set);
    view.setData(satellites);
    // Forces a paint before the names are read, so that the check holds for the legend as it
    // stands once the bars have been drawn.
    view.grab();
    QCOMPARE(view.legendNameList(), shown);
}

// Names are taken by position and the list always has two entries. An empty list leaves L1 and L2,
// one name changes the first band only, and a third name is dropped.
void TestSnrView::shortLegendList()
{
    SnrView view;
    view.setNamesLegend({});
    QCOMPARE(view.legendNameList(), (QVector<QString>{"L1", "L2"}));
    view.setNamesLegend({QStringLiteral("E1")});
    QCOMPARE(view.legendNameList(), (QVector<QString>{"E1", "L2"}));
    view.setNamesLegend({QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")});
    QCOMPARE(view.legendNameList(), (QVector<QString>{"B1", "B2"}));
}

QTEST_MAIN(TestSnrView)
#include "tst_snrview.moc"
