// The base line window on the real controller: base stations in BPOS_ECEF
// frames and receiver positions in GGA sentences from a fake receiver. The base
// line is current only when both are real positions received since the last
// clear, and neither a reset reference nor a cleared position can bend it.
#include "charts/baselinewidget.h"
#include "core/model.h"
#include "core/sentencehandler.h"
#include "core/wgs84.h"

#include "chartcheck.h"
#include "controllerrig.h"
#include "support/nmearecordtext.h"
#include "support/payloadbuilder.h"
#include "support/waituntil.h"

#include <QGraphicsView>
#include <QLineEdit>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Drives a base line window through a fake receiver and checks what its arrow, caption and
// distance field then show. The free functions turn degrees into an ECEF base station, or into a
// receiver position a known distance east and north of it, so the expected length and azimuth are
// known in advance. BaseLineRig encodes both as frames and ties controller, model and window
// together; its start() has to come before anything is sent. Frames travel over a link, so the
// tests wait for a state before asserting on it. Bearing and distance are also checked as plain
// arithmetic without a rig.
constexpr double kRad = 3.141592653589793 / 180.0;

Vector3 vec(double x, double y, double z = 0)
{
    Vector3 v;
    vec3Set(v, x, y, z);
    return v;
}

// Takes degrees and metres; llaToEcef works in radians, hence the kRad factors.
Vector3 ecefOf(double latDeg, double lonDeg, double height)
{
    Vector3 ecef;
    llaToEcef(ecef, vec(latDeg * kRad, lonDeg * kRad, height));
    return ecef;
}

// The position east, north and up metres from a point, as latitude, longitude (degrees) and height.
Vector3 offsetFrom(double latDeg, double lonDeg, double height, double east, double north)
{
    Vector3 point;
    // The offset has no up part and lies in the plane tangent at the point, so the result's
    // ellipsoid height rises slightly with distance: about 0.08 m at 1000 m.
    enuToEcef(point, ecefOf(latDeg, lonDeg, height), vec(east, north));
    Vector3 lla;
    ecefToLla(lla, point);
    // ecefToLla answers in radians, while sendReceiver writes degrees.
    return vec(lla.x / kRad, lla.y / kRad, lla.z);
}

// The default status 4 is the one the tests use for a real base position; invalidBaseFades passes
// 1 instead.
QByteArray bposPayload(const Vector3& ecef, quint8 status = 4)
{
    return PayloadBuilder().u32(1).f64(ecef.x).f64(ecef.y).f64(ecef.z).u8(status);
}

// Whole degrees padded to width, followed by minutes as two digits and eight decimals: 70.5 with
// width 3 gives 07030.00000000. The sign is dropped here, so the caller has to express it as the
// hemisphere letter.
QString nmeaAngle(double degrees, int width)
{
    const double a = std::fabs(degrees);
    const int whole = int(a);
    return QStringLiteral("%1%2")
        .arg(whole, width, 10, QLatin1Char('0'))
        .arg((a - whole) * 60.0, 11, 'f', 8, QLatin1Char('0'));
}

// Window and model are members of the derived struct, so they are destroyed before the inherited
// controller they are attached to.
struct BaseLineRig : ControllerRig
{
    BaseLineWidget window;
    Model model;
    // Counts the sentences sent, so that successive GGAs carry different times; it wraps after 60.
    int second = 0;

    bool start()
    {
        // Wired before the link opens, so that the first position already reaches the model, and
        // through it the window.
        QObject::connect(controller.getSentenceHandler(), qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate),
                         &model, &Model::setReceiverCoordinates);
        window.setModel(&model);
        window.setController(&controller);
        return connect(INTERFACE_BINARY);
    }
    QLineEdit* distanceField() const { return window.findChild<QLineEdit*>(QStringLiteral("editDistance")); }
    // An empty field reads as 0 here, so a test for "nothing shown" has to compare the text
    // itself.
    double distance() const { return distanceField()->text().toDouble(); }

    // A GGA with a fix at the position (degrees, ellipsoid height), or without one.
    void sendReceiver(const Vector3& lla, bool fix = true)
    {
        const QString time = QStringLiteral("1200%1.00").arg(second++ % 60, 2, 10, QLatin1Char('0'));
        QString body;
        if (fix) {
            // The geoid separation is written as 0.000, which makes the altitude field equal to
            // the ellipsoid height in lla.z.
            body = QStringLiteral("GPGGA,%1,%2,%3,%4,%5,4,12,0.8,%6,M,0.000,M,,")
                       .arg(time, nmeaAngle(lla.x, 2), lla.x < 0 ? QStringLiteral("S") : QStringLiteral("N"),
                            nmeaAngle(lla.y, 3), lla.y < 0 ? QStringLiteral("W") : QStringLiteral("E"))
                       .arg(lla.z, 0, 'f', 4);
        } else {
            // Quality 0 with empty position fields; lla is not used in this case.
            body = QStringLiteral("GPGGA,%1,,,,,0,00,99.9,,M,,M,,").arg(time);
        }
        receiver.sendNmeaInFrame(nmeaSentence(body), 2);
    }
    void sendBase(const Vector3& ecef, quint8 status = 4) { receiver.sendNavigationFrame(22, bposPayload(ecef, status)); }
    // Polls until the window reaches the wanted state; false means it did not get there in time.
    bool waitCurrent(bool current)
    {
        return waitUntil([&] { return window.isCurrent() == current; });
    }
};

} // namespace

class TestBaseLineWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useFixedFont(); }
    void bearingAndDistance_data();
    void bearingAndDistance();
    void formObjects();
    void startsFaded();
    void currentWithRealPositions();
    void invalidBaseFades();
    void clearedPositionsNotMeasured();
    void fixlessReceiverNotMeasured();
    void referenceResetDoesNotBend();
    void southWestHemispheres();
    void garbledBaseStations_data();
    void garbledBaseStations();
    void referencePaced();
};

// The rows close to an axis are off it by atan(1/100) = 0.5729387°, giving 90 + 0.573, 180 -
// 0.573, 270 + 0.573 and 360 - 0.573. Swapped axes or a lost sign would land on a different angle.
// Azimuths run clockwise from north, from 0 up to 360.
void TestBaseLineWidget::bearingAndDistance_data()
{
    QTest::addColumn<double>("east");
    QTest::addColumn<double>("north");
    QTest::addColumn<double>("up");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("distance");
    QTest::newRow("north-east") << 100.0 << 100.0 << 0.0 << 45.0 << 141.4213562373095;
    QTest::newRow("east, 1 m south") << 100.0 << -1.0 << 0.0 << 90.5729387 << std::hypot(100.0, 1.0);
    QTest::newRow("1 m east, south") << 1.0 << -100.0 << 0.0 << 179.4270613 << std::hypot(100.0, 1.0);
    QTest::newRow("west, 1 m north") << -100.0 << 1.0 << 0.0 << 270.5729387 << std::hypot(100.0, 1.0);
    QTest::newRow("1 m west, north") << -1.0 << 100.0 << 0.0 << 359.4270613 << std::hypot(100.0, 1.0);
    QTest::newRow("due east") << 50.0 << 0.0 << 0.0 << 90.0 << 50.0;
    QTest::newRow("due south") << 0.0 << -50.0 << 0.0 << 180.0 << 50.0;
    QTest::newRow("due west") << -50.0 << 0.0 << 0.0 << 270.0 << 50.0;
    QTest::newRow("due north") << 0.0 << 50.0 << 0.0 << 0.0 << 50.0;
    // With no horizontal offset there is no direction, and the expected azimuth is 0. The next row
    // shows that height alone adds nothing to the distance.
    QTest::newRow("same place") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("height only") << 0.0 << 0.0 << 30.0 << 0.0 << 0.0;
}

void TestBaseLineWidget::bearingAndDistance()
{
    QFETCH(double, east);
    QFETCH(double, north);
    QFETCH(double, up);
    QFETCH(double, azimuth);
    QFETCH(double, distance);
    // Offsets are compared with each other, so a common offset changes nothing.
    for (const Vector3& b : {vec(0, 0, 0), vec(-20, 35, 4)}) {
        // For the north-east row and the second base this gives a receiver at (80, 135, 4), still
        // 100 m east and 100 m north of the base.
        const Vector3 r = vec(b.x + east, b.y + north, b.z + up);
        // The receiver comes first and the base second: the bearing points from base to receiver,
        // and swapping them would turn it by 180°.
        QVERIFY(std::abs(BaseLineWidget::bearing(r, b) - azimuth) < 1e-6);
        QVERIFY(std::abs(BaseLineWidget::horizontalDistance(r, b) - distance) < 1e-9);
    }
}

void TestBaseLineWidget::formObjects()
{
    BaseLineWidget window;
    auto* view = window.findChild<QGraphicsView*>(QStringLiteral("graphicsBaseLine"));
    QVERIFY(view && view->scene());
    QCOMPARE(view->scene()->items().size(), 3);
    QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("editDistance"))->isReadOnly());
    QCOMPARE(window.captionItem()->captionText(), QStringLiteral("Azimuth: "));
}

void TestBaseLineWidget::startsFaded()
{
    BaseLineRig rig;
    QVERIFY(rig.start());
    QVERIFY(!rig.window.isCurrent());
    QCOMPARE(rig.window.arrowItem()->opacity(), 0.5);
    // A base station alone, before any receiver position, is not measured against the zero position.
    rig.sendBase(ecefOf(55, 37, 150));
    // Waiting for the base to arrive gives the next checks their meaning; before that the window
    // would be faded anyway.
    QVERIFY(waitUntil([&] { return rig.window.baseStationPosition().isValid(); }));
    QVERIFY(!rig.window.isCurrent());
    QCOMPARE(rig.distanceField()->text(), QString());
}

void TestBaseLineWidget::currentWithRealPositions()
{
    BaseLineRig rig;
    QVERIFY(rig.start());
    rig.sendBase(ecefOf(55, 37, 150));
    rig.sendReceiver(offsetFrom(55, 37, 150, 1000, 0));
    QVERIFY(rig.waitCurrent(true));
    QCOMPARE(rig.window.arrowItem()->opacity(), 1.0);
    QCOMPARE(rig.window.captionItem()->opacity(), 1.0);
    // The receiver is 1000 m due east, so the field reads about 1000 and the arrow turns to 90°.
    QVERIFY2(std::abs(rig.distance() - 1000) < 1, qPrintable(rig.distanceField()->text()));
    QVERIFY(std::abs(rig.window.arrowItem()->rotation() - 90) < 0.01);
    QCOMPARE(rig.distanceField()->styleSheet(), QStringLiteral("color: black"));
}

void TestBaseLineWidget::invalidBaseFades()
{
    BaseLineRig rig;
    QVERIFY(rig.start());
    rig.sendBase(ecefOf(55, 37, 150));
    rig.sendReceiver(offsetFrom(55, 37, 150, 0, 500));
    QVERIFY(rig.waitCurrent(true));
    // Kept as text, so that the later comparisons prove the field was left untouched and not
    // recomputed to a similar value.
    const QString shown = rig.distanceField()->text();
    rig.sendBase(ecefOf(55, 37, 150), 1); // a status without a base position
    QVERIFY(rig.waitCurrent(false));
    QCOMPARE(rig.window.arrowItem()->opacity(), 0.5);
    QCOMPARE(rig.window.captionItem()->opacity(), 0.5);
    QCOMPARE(rig.distanceField()->text(), shown);
    QCOMPARE(rig.distanceField()->styleSheet(), QStringLiteral("color: gray"));
    // The invalid base also drops the receiver and reference positions, which is why a new base on
    // its own cannot restore the base line below.
    QVERIFY(!rig.window.receiverPosition().isValid());
    QVERIFY(!rig.window.referencePosition().isValid());
    // The next valid base station alone does not make it current.
    rig.sendBase(ecefOf(55, 37, 150));
    QVERIFY(waitUntil([&] { return rig.window.baseStationPosition().isValid(); }));
    QVERIFY(!rig.window.isCurrent());
    QCOMPARE(rig.distanceField()->text(), shown);
}

void TestBaseLineWidget::clearedPositionsNotMeasured()
{
    BaseLineRig rig;
    QVERIFY(rig.start());
    rig.sendBase(ecefOf(55, 37, 150));
    rig.sendReceiver(offsetFrom(55, 37, 150, 300, 400));
    QVERIFY(rig.waitCurrent(true));
    // 300 m east and 400 m north make a 3-4-5 triangle, hence 500 m.
    QVERIFY(std::abs(rig.distance() - 500) < 0.01);
    rig.window.clearWindow();
    QVERIFY(!rig.window.isCurrent());
    rig.sendBase(ecefOf(55, 37, 150));
    QVERIFY(waitUntil([&] { return rig.window.baseStationPosition().isValid(); }));
    QVERIFY(!rig.window.isCurrent());
    QCOMPARE(rig.window.arrowItem()->opacity(), 0.5);
    // A base at 55° N 37° E measured from a zeroed position in a frame at 0° N 0° E would lie
    // about 2207 km east and 5201 km north, which gives those 5650 km.
    QVERIFY(std::abs(rig.distance() - 500) < 0.01); // the last value stays, not ≈ 5650 km
    // A different distance and direction from before, so 200 m and 180° can only come from a new
    // computation.
    rig.sendReceiver(offsetFrom(55, 37, 150, 0, -200));
    QVERIFY(rig.waitCurrent(true));
    QVERIFY(std::abs(rig.distance() - 200) < 0.01);
    QVERIFY(std::abs(rig.window.arrowItem()->rotation() - 180) < 0.01);
}

void TestBaseLineWidget::fixlessReceiverNotMeasured()
{
    BaseLineRig rig;
    QVERIFY(rig.start());
    rig.sendBase(ecefOf(55, 37, 150));
    rig.sendReceiver(offsetFrom(55, 37, 150, 10, 0));
    QVERIFY(rig.waitCurrent(true));
    rig.sendReceiver(Vector3(), false);
    QVERIFY(rig.waitCurrent(false));
    // Created after the fade, so it counts just the two base frames sent below. The sentence
    // without a fix goes between them, so a base is seen both before and after it.
    QSignalSpy bases(rig.controller.getSentenceHandler(), &SentenceHandler::setCoordBS);
    rig.sendBase(ecefOf(55, 37, 150));
    rig.sendReceiver(Vector3(), false);
    rig.sendBase(ecefOf(55, 37, 150));
    QVERIFY(waitUntil([&] { return bases.count() == 2; }));
    QVERIFY(rig.window.baseStationPosition().isValid());
    QVERIFY(!rig.window.isCurrent());
    QVERIFY(std::abs(rig.distance() - 10) < 0.01);
}

// The model's reset hands a valid zero reference in the mean mode; the base line
// keeps its length (1 km, not 0.8 km measured in a frame at 0° N 0° E).
void TestBaseLineWidget::referenceResetDoesNotBend()
{
    BaseLineRig rig;
    QVERIFY(rig.start());
    // The test depends on this mode: here a reset leaves a reference that is valid but zero.
    QCOMPARE(rig.model.receiverRefCoordinatesMode(), REF_COORDINATES_MEAN);
    rig.sendBase(ecefOf(55, 37, 150));
    rig.sendReceiver(offsetFrom(55, 37, 150, 1000, 0));
    QVERIFY(rig.waitCurrent(true));
    // In a frame at 0° N 0° E, a line of 1000 m east at longitude 37° keeps only cos 37° of its
    // length, about 799 m. That is the error the later distance checks would expose.
    rig.model.resetReceiverRefCoordinates();
    // The window takes the reference at its own pace.
    QVERIFY(waitUntil([&] {
        // Validity alone would not show that the reset arrived, since the earlier mean near 55° is
        // valid too; a latitude of exactly 0 does.
        return rig.window.referencePosition().isValid() && rig.window.referencePosition().latitude == 0.0;
    }));
    rig.sendBase(ecefOf(55, 37, 150));
    rig.sendReceiver(offsetFrom(55, 37, 150, -1000, 0));
    // The receiver moves to the west side, so an arrow at 270° proves the line was recomputed
    // after the reset and is not left over from the 90° before it.
    QVERIFY(waitUntil([&] { return std::abs(rig.window.arrowItem()->rotation() - 270) < 0.01; }));
    QVERIFY(rig.window.isCurrent());
    QVERIFY2(std::abs(rig.distance() - 1000) < 1, qPrintable(rig.distanceField()->text()));
    // A reference far away does not bend it either.
    rig.model.setReceiverRefCoordinates(GeoCoordinate(10 * kRad, 100 * kRad, 0));
    QVERIFY2(std::abs(rig.distance() - 1000) < 1, qPrintable(rig.distanceField()->text()));
}

// The mean reference moves with every record; the window takes the newest at
// its own pace instead of recomputing the base line for each.
void TestBaseLineWidget::referencePaced()
{
    BaseLineRig rig;
    QVERIFY(rig.start());
    // Latitudes run from 50.000° to 50.099°. The same call gives the same double each time, so
    // exact comparison is sound.
    const auto reference = [](int i) { return GeoCoordinate((50 + i * 0.001) * kRad, 30 * kRad, 100); };
    for (int i = 0; i < 100; ++i)
        rig.model.setReceiverRefCoordinates(reference(i));
    // The first of a burst is shown at once or soon; the rest wait for the pace.
    QVERIFY(rig.window.referencePosition().latitude != reference(99).latitude);
    // Pacing may skip references in between, but the newest one has to arrive.
    QVERIFY(waitUntil([&] { return rig.window.referencePosition().latitude == reference(99).latitude; }));
}

void TestBaseLineWidget::southWestHemispheres()
{
    BaseLineRig rig;
    QVERIFY(rig.start());
    // Both angles are negative, so this covers the S and W letters and the signs of the ECEF
    // conversion.
    rig.sendBase(ecefOf(-33, -70.5, 500));
    rig.sendReceiver(offsetFrom(-33, -70.5, 500, 0, 1000));
    QVERIFY(rig.waitCurrent(true));
    QVERIFY(rig.window.baseStationPosition().latitude < 0);
    QVERIFY(rig.window.baseStationPosition().longitude < 0);
    const double azimuth = rig.window.arrowItem()->rotation();
    // Due north sits on the wrap, where a tiny westward error reads as 359.999 and not as -0.001,
    // so both ends are accepted.
    QVERIFY2(azimuth < 0.01 || azimuth > 359.99, qPrintable(QString::number(azimuth)));
    QVERIFY(std::abs(rig.distance() - 1000) < 1);
}

// Each row defeats the conversion to latitude and longitude in its own way: NaN spreads through
// it, the square of 1e300 overflows to infinity, and the Earth's centre has no direction at all.
void TestBaseLineWidget::garbledBaseStations_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << std::nan("") << 1.0 << 1.0;
    QTest::newRow("1e300") << 1e300 << 1e300 << 1e300;
    QTest::newRow("-inf") << -inf << 0.0 << 0.0;
    QTest::newRow("Earth's centre") << 0.0 << 0.0 << 0.0;
}

void TestBaseLineWidget::garbledBaseStations()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    BaseLineRig rig;
    QVERIFY(rig.start());
    rig.sendBase(ecefOf(55, 37, 150));
    rig.sendReceiver(offsetFrom(55, 37, 150, 3, 4));
    QVERIFY(rig.waitCurrent(true));
    // Armed only once the good base line stands, so it covers the bad frame and the painting after
    // it.
    HangGuard guard(20000, "garbled base station");
    rig.sendBase(vec(x, y, z));
    QVERIFY(rig.waitCurrent(false));
    QVERIFY(!rig.window.baseStationPosition().isValid());
    // The 3 m by 4 m line from before stays on display at 5 m.
    QVERIFY(std::abs(rig.distance() - 5) < 0.01);
    // Paints the window in its faded state; the test asks only that this finishes.
    rig.window.grab();
}

QTEST_MAIN(TestBaseLineWidget)
#include "tst_baselinewidget.moc"
