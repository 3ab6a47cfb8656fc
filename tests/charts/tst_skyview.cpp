// The sky view: where satellites land, which are left out, colours by use and
// presence, and a picture that wheel and pinch leave alone.
#include "charts/skyview.h"

#include "chartcheck.h"

#include <QWheelEvent>
#include <QtTest>

namespace {

// Elevation is cut to 16 unsigned bits, so -5 would be stored as 0xFFFB, the form the placement
// rows use. Azimuth goes through unchanged, which lets -1 and 2000000000 reach the view as they
// are.
SatelliteInfo satellite(int id, int elevation, int azimuth, int snr2 = 0xFFFF)
{
    SatelliteInfo s;
    s.id = quint16(id);
    s.elevation = quint16(elevation);
    s.azimuth = azimuth;
    s.snr1 = 40;
    s.snr2 = quint16(snr2);
    return s;
}

} // namespace

class TestSkyView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useFixedFont(); }
    void placement_data();
    void placement();
    void emptyReportFades();
    void usedSatellitesInFullColour();
    void clearLeavesGridOnly();
    void wheelChangesNothing();
    void otherKeysStoredNotDrawn();
    void polarToXY();
    void followsFontChange();
};

// The expected place is the zenith distance, 90 minus the elevation, split by azimuth clockwise
// from north. Elevation 30 at azimuth 180 gives a distance of 60 due south: east 0, north -60.
// Rows with drawn false never use their last two columns.
void TestSkyView::placement_data()
{
    QTest::addColumn<int>("elevation");
    QTest::addColumn<int>("azimuth");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<double>("east");  // zenith distance east of the centre, degrees
    QTest::addColumn<double>("north"); // and north
    QTest::newRow("elevation 90: zenith") << 90 << 0 << true << 0.0 << 0.0;
    QTest::newRow("elevation 0, azimuth 90: east horizon") << 0 << 90 << true << 90.0 << 0.0;
    QTest::newRow("elevation 30, azimuth 180") << 30 << 180 << true << 0.0 << -60.0;
    QTest::newRow("elevation 0xFFFF") << 0xFFFF << 90 << false << 0.0 << 0.0;
    QTest::newRow("azimuth -1") << 45 << -1 << false << 0.0 << 0.0;
    QTest::newRow("elevation 91") << 91 << 10 << false << 0.0 << 0.0;
    QTest::newRow("elevation -5 (0xFFFB)") << 0xFFFB << 10 << false << 0.0 << 0.0;
    QTest::newRow("azimuth 361") << 45 << 361 << false << 0.0 << 0.0;
    QTest::newRow("azimuth huge") << 45 << 2000000000 << false << 0.0 << 0.0;
}

// The picture with the satellite against the picture without it.
void TestSkyView::placement()
{
    QFETCH(int, elevation);
    QFETCH(int, azimuth);
    QFETCH(bool, drawn);
    QFETCH(double, east);
    QFETCH(double, north);
    SkyView view;
    view.resize(400, 400);
    const QImage empty = picture(view);
    view.setSatellites(NAV_SYS_GPS, {satellite(7, elevation, azimuth)});
    QImage with;
    {
        // The guard lives only in this block, so it covers the drawing and not the checks after
        // it.
        HangGuard guard(10000, "sky view with a hostile satellite");
        with = picture(view);
    }
    const QRect changed = changedPixels(empty, with);
    // A satellite left out must not alter a single pixel, so the two pictures have to be equal.
    if (!drawn) {
        QVERIFY2(changed.isNull(), qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                                                   .arg(changed.x())
                                                   .arg(changed.y())
                                                   .arg(changed.width())
                                                   .arg(changed.height())));
        return;
    }
    QVERIFY(!changed.isNull());
    const QPointF zenith = view.zenithPixel();
    const double ppd = view.pixelsPerDegree();
    // Pixel rows grow downwards, so north is subtracted: the row with north -60 lands 60 degrees'
    // worth of pixels below the zenith.
    const QPointF expected(zenith.x() + east * ppd, zenith.y() - north * ppd);
    // The changed area is the box around all that was drawn for the satellite, so its middle
    // stands for the satellite's place. QRectF keeps the half pixel that the integer centre of a
    // QRect would lose; the check allows one pixel either way.
    const QPointF centre = QRectF(changed).center();
    QVERIFY2(std::abs(centre.x() - expected.x()) <= 1.0 && std::abs(centre.y() - expected.y()) <= 1.0,
             qPrintable(QStringLiteral("centre %1,%2 expected %3,%4")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(expected.x())
                            .arg(expected.y())));
}

// An empty report keeps the five satellites stored but marks the system as not present, which
// alone changes the picture. Sending the same five again must bring back the first picture
// exactly, with nothing left of the faded state.
void TestSkyView::emptyReportFades()
{
    SkyView view;
    view.resize(300, 300);
    const QVector<SatelliteInfo> five{satellite(1, 10, 10), satellite(2, 20, 80), satellite(3, 30, 150),
                                      satellite(4, 40, 220), satellite(5, 50, 300)};
    view.setSatellites(NAV_SYS_GLONASS, five);
    QVERIFY(view.isSystemPresent(NAV_SYS_GLONASS));
    const QImage full = picture(view);
    view.setSatellites(NAV_SYS_GLONASS, {});
    QVERIFY(!view.isSystemPresent(NAV_SYS_GLONASS));
    QCOMPARE(view.satelliteLists().value(NAV_SYS_GLONASS).size(), 5);
    const QImage faded = picture(view);
    QVERIFY(full != faded);
    view.setSatellites(NAV_SYS_GLONASS, five);
    QCOMPARE(picture(view), full);
}

// Used satellites have the opaque system colour; others a paler fill.
void TestSkyView::usedSatellitesInFullColour()
{
    SkyView view;
    view.resize(300, 300);
    // Elevation 90 puts the satellite on the zenith whatever its azimuth, so the probe can be
    // worked out from zenithPixel().
    view.setSatellites(NAV_SYS_GPS, {satellite(12, 90, 0)});
    const QPointF zenith = view.zenithPixel();
    // Inside the circle above the number, clear of the spokes drawn over it.
    const QPoint probe(qRound(zenith.x()) + 2, qRound(zenith.y()) - 9);
    const QColor unused = picture(view).pixelColor(probe);
    view.setUsedSatellites(NAV_SYS_GPS, {12});
    QCOMPARE(view.usedSatelliteLists().value(NAV_SYS_GPS), QSet<int>{12});
    const QColor used = picture(view).pixelColor(probe);
    // Comparing rgb() leaves alpha out of the check; the pixel must have the system colour itself,
    // with no background mixed in.
    QCOMPARE(used.rgb(), view.systemColor(NAV_SYS_GPS).rgb());
    QVERIFY(unused.lightness() > used.lightness());
}

// Clearing drops both the satellite lists and the used sets, but presence stays as the last report
// left it. The final picture must match the one taken before any data came, so neither list may
// leave a trace.
void TestSkyView::clearLeavesGridOnly()
{
    SkyView view;
    view.resize(300, 300);
    const QImage empty = picture(view);
    view.setSatellites(NAV_SYS_GALILEO, {satellite(3, 45, 45)});
    view.setUsedSatellites(NAV_SYS_GALILEO, {3});
    QVERIFY(picture(view) != empty);
    view.clear();
    QVERIFY(view.satelliteLists().isEmpty());
    QVERIFY(view.usedSatelliteLists().isEmpty());
    QVERIFY(view.isSystemPresent(NAV_SYS_GALILEO));
    QCOMPARE(picture(view), empty);
}

void TestSkyView::wheelChangesNothing()
{
    SkyView view;
    view.resize(300, 300);
    view.setSatellites(NAV_SYS_GPS, {satellite(3, 45, 45)});
    const QImage before = picture(view);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent() delivers the event before it returns, so the checks below already see its
    // effect. Both the scales and the picture are compared, as either could change without the
    // other being noticed.
    QApplication::sendEvent(&view, &wheel);
    QCOMPARE(view.verticalScale(), 1.0);
    QCOMPARE(view.horizontalScale(), 1.0);
    QCOMPARE(picture(view), before);
}

// Storing and drawing are separate: a list under this key can be read back, yet the picture stays
// that of an empty view.
void TestSkyView::otherKeysStoredNotDrawn()
{
    SkyView view;
    view.resize(300, 300);
    const QImage empty = picture(view);
    view.setSatellites(NAV_SYS_MULTI, {satellite(3, 45, 45)});
    QCOMPARE(view.satelliteLists().value(NAV_SYS_MULTI).size(), 1);
    QCOMPARE(picture(view), empty);
}

void TestSkyView::polarToXY()
{
    double x = 0;
    double y = 0;
    // The first number is the distance and the second the angle in degrees from the y axis, so 90
    // at 90 degrees lies wholly on x. The cosine of a right angle comes out tiny rather than zero,
    // and qFuzzyCompare is of no use against zero, hence the absolute limit for y.
    SkyView::polarToXY(&x, &y, 90, 90);
    QVERIFY(qFuzzyCompare(x, 90.0));
    QVERIFY(std::abs(y) < 1e-9);
    // A null pointer means that coordinate is not wanted; the other must still be set.
    SkyView::polarToXY(nullptr, &y, 10, 0);
    QVERIFY(qFuzzyCompare(y, 10.0));
}

// Margins are measured in the font: a larger font moves the zenith up and shrinks the sky.
void TestSkyView::followsFontChange()
{
    SkyView view;
    view.resize(300, 300);
    const QImage before = picture(view);
    const QPointF zenith = view.zenithPixel();
    const double ppd = view.pixelsPerDegree();
    QFont big = view.font();
    // This must be larger than the font set by useFixedFont(), or the comparisons below do not
    // hold.
    big.setPixelSize(24);
    view.setFont(big);
    // Asked before the next picture is taken, so the geometry has to follow the font without
    // waiting for a repaint.
    QVERIFY(view.zenithPixel().y() < zenith.y());
    QVERIFY(view.pixelsPerDegree() < ppd);
    QVERIFY(picture(view) != before);
}

QTEST_MAIN(TestSkyView)
#include "tst_skyview.moc"
