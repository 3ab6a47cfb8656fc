/*
 * Checks conversions between geodetic, ECEF and local east-north-up coordinates, and the angle
 * helpers around them. Conversions are compared with independent figures as well as run there and
 * back, since a round trip alone would miss an error that both directions share. Geodetic triples
 * hold latitude in x, longitude in y and height in z, in radians and metres; values in degrees
 * pass through lla() first. Functions that yield a vector or matrix write it to their first
 * argument, which in some tests is also an input.
 */
#include "core/wgs84.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// Multiplying by this turns degrees into radians; dividing by it turns radians back into degrees.
constexpr double kDeg = kPi / 180.0;

Vector3 lla(double latitudeDegrees, double longitudeDegrees, double height)
{
    return Vector3{latitudeDegrees * kDeg, longitudeDegrees * kDeg, height};
}

// Wraps the output-argument form so that a conversion can stand inside an expression, as in
// ecefToLla(back, toEcef(input)).
Vector3 toEcef(const Vector3& geodetic)
{
    Vector3 ecef;
    llaToEcef(ecef, geodetic);
    return ecef;
}

// Difference of two angles brought into (−π, π].
double angleDifference(double a, double b)
{
    // remainder() takes off the nearest whole number of turns, so angles on either side of the
    // date line compare as close: 179.9° and −179.9° are 359.8° apart as numbers but give −0.2°
    // here.
    return std::remainder(a - b, 2.0 * kPi);
}

} // namespace

class TestWgs84 : public QObject
{
    Q_OBJECT

private slots:
    void safeAtan2Values_data();
    void safeAtan2Values();
    void knownPoints_data();
    void knownPoints();
    void llaToEcefReference();
    void roundTrip_data();
    void roundTrip();
    void roundTripStrict();
    void roundTripAtSatelliteAltitude_data();
    void roundTripAtSatelliteAltitude();
    void resultMayOverwriteInput();

    void enuOfOffsetsAlongTheAxes();
    void enuRoundTrip();
    void enuRotationIsOrthonormal();
    void covarianceRotation();
    void elevationAndAzimuth_data();
    void elevationAndAzimuth();

    void wrapping_data();
    void wrapping();
};

void TestWgs84::safeAtan2Values_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    QTest::newRow("origin") << 0.0 << 0.0 << 0.0;
    // std::atan2 returns −π for this pair, so the plain library call would fail the row. QCOMPARE
    // compares doubles relative to their size, which makes an expected 0 an exact demand.
    QTest::newRow("negative zero origin") << -0.0 << -0.0 << 0.0;
    QTest::newRow("up") << 1.0 << 0.0 << kPi / 2;
    QTest::newRow("down") << -1.0 << 0.0 << -kPi / 2;
    QTest::newRow("left") << 0.0 << -1.0 << kPi;
    QTest::newRow("diagonal") << 1.0 << 1.0 << kPi / 4;
}

void TestWgs84::safeAtan2Values()
{
    QFETCH(double, y);
    QFETCH(double, x);
    QFETCH(double, expected);
    QCOMPARE(safeAtan2(y, x), expected);
}

void TestWgs84::knownPoints_data()
{
    QTest::addColumn<Vector3>("ecef");
    QTest::addColumn<Vector3>("geodetic");

    QTest::newRow("equator, prime meridian") << Vector3{6378137, 0, 0} << Vector3{0, 0, 0};
    QTest::newRow("equator, 90 E") << Vector3{0, 6378137, 0} << Vector3{0, kPi / 2, 0};
    QTest::newRow("equator, date line 1 km up")
        << Vector3{-6379137, 0, 0} << Vector3{0, kPi, 1000};
    // The z value is the polar semi-axis of the ellipsoid. Longitude has no meaning on the axis,
    // and the table requires 0 for it.
    QTest::newRow("north pole") << Vector3{0, 0, 6356752.31424518} << Vector3{kPi / 2, 0, 0};
    QTest::newRow("south pole 100 m down")
        << Vector3{0, 0, -6356652.31424518} << Vector3{-kPi / 2, 0, -100};
}

void TestWgs84::knownPoints()
{
    QFETCH(Vector3, ecef);
    QFETCH(Vector3, geodetic);

    Vector3 result;
    ecefToLla(result, ecef);
    // An angle of 1e-12 rad is about 6 µm on the ground.
    QVERIFY(std::fabs(result.x - geodetic.x) < 1e-12);
    QVERIFY(std::fabs(angleDifference(result.y, geodetic.y)) < 1e-12);
    QVERIFY2(std::fabs(result.z - geodetic.z) < 1e-9, qPrintable(QString::number(result.z)));

    llaToEcef(result, geodetic);
    // An exact match cannot be asked for, since π/2 is not exact in a double: its cosine comes out
    // near 6e-17, which times the Earth's radius leaves about 4e-10 m where the table says 0.
    QVERIFY(std::fabs(result.x - ecef.x) < 1e-6);
    QVERIFY(std::fabs(result.y - ecef.y) < 1e-6);
    QVERIFY(std::fabs(result.z - ecef.z) < 1e-6);
}

void TestWgs84::llaToEcefReference()
{
    // Figures worked out independently of this code for 45° N, 10° E, 100 m.
    const Vector3 ecef = toEcef(lla(45, 10, 100));
    // The figures are given to the millimetre, hence a tolerance of that size.
    QVERIFY2(std::fabs(ecef.x - 4449028.159) < 1e-3, qPrintable(QString::number(ecef.x, 'f', 6)));
    QVERIFY2(std::fabs(ecef.y - 784483.702) < 1e-3, qPrintable(QString::number(ecef.y, 'f', 6)));
    QVERIFY2(std::fabs(ecef.z - 4487419.120) < 1e-3, qPrintable(QString::number(ecef.z, 'f', 6)));
    QVERIFY(std::fabs(toEcef(Vector3{0, 0, 0}).x - 6378137.0) < 1e-9);
}

void TestWgs84::roundTrip_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("height");

    QTest::newRow("north pole") << 90.0 << 0.0 << 0.0;
    QTest::newRow("south pole 10 km up") << -90.0 << 45.0 << 10000.0;
    QTest::newRow("near north pole") << 89.9999 << -120.0 << 250.0;
    QTest::newRow("equator") << 0.0 << 0.0 << 0.0;
    QTest::newRow("equator 90 W") << 0.0 << -90.0 << 35.0;
    QTest::newRow("date line east") << 12.5 << 180.0 << 12.0;
    QTest::newRow("date line west") << -33.0 << -179.9999999 << 3.0;
    QTest::newRow("below ellipsoid") << 31.5 << 35.5 << -430.0;
    QTest::newRow("deep below") << -60.0 << 100.0 << -5000.0;
    QTest::newRow("10 km altitude") << 55.75 << 37.62 << 10000.0;
    QTest::newRow("mid latitude") << 45.0 << 10.0 << 100.0;
    QTest::newRow("southern") << -41.29 << 174.78 << 18.0;
}

void TestWgs84::roundTrip()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, height);

    Vector3 back;
    ecefToLla(back, toEcef(lla(latitude, longitude, height)));
    // One part in 1e9 of a degree of latitude is roughly 0.1 mm on the ground.
    const double latitudeError = std::fabs(back.x / kDeg - latitude);
    QVERIFY2(latitudeError < 1e-9, qPrintable(QString::number(latitudeError)));
    // At a pole every longitude names the same point, so the one put in cannot be recovered and is
    // not compared.
    if (std::fabs(latitude) < 90.0) {
        const double longitudeError = std::fabs(angleDifference(back.y, longitude * kDeg)) / kDeg;
        QVERIFY2(longitudeError < 1e-9, qPrintable(QString::number(longitudeError)));
    }
    const double heightError = std::fabs(back.z - height);
    QVERIFY2(heightError < 1e-3, qPrintable(QString::number(heightError)));
}

void TestWgs84::roundTripStrict()
{
    const Vector3 input = lla(45, 10, 100);
    Vector3 back;
    ecefToLla(back, toEcef(input));
    // Limits are tighter here than in roundTrip(): about 17 times for the angles and 1000 times
    // for the height.
    QVERIFY(std::fabs(back.x - input.x) < 1e-12);
    QVERIFY(std::fabs(back.y - input.y) < 1e-12);
    QVERIFY(std::fabs(back.z - input.z) < 1e-6);
}

void TestWgs84::roundTripAtSatelliteAltitude_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("height");

    // High above the ellipsoid the first latitude guess is far off: a single
    // refinement step leaves errors far beyond the tolerance.
    for (const double latitude : {0.5, 15.0, 30.0, 45.0, 60.0, 75.0, 89.5, -35.0, -55.0})
        QTest::newRow(qPrintable(QStringLiteral("%1 deg, 20200 km").arg(latitude)))
            << latitude << 37.62 << 20200000.0;
    QTest::newRow("45 deg, 20000 km") << 45.0 << -120.0 << 20000000.0;
    QTest::newRow("geostationary, 60 deg") << 60.0 << 10.0 << 35786000.0;
}

void TestWgs84::roundTripAtSatelliteAltitude()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, height);

    const Vector3 input = lla(latitude, longitude, height);
    Vector3 back;
    ecefToLla(back, toEcef(input));
    QVERIFY2(std::fabs(back.x - input.x) < 1e-12, qPrintable(QString::number(back.x - input.x)));
    QVERIFY2(std::fabs(angleDifference(back.y, input.y)) < 1e-12,
             qPrintable(QString::number(back.y - input.y)));
    // At 20200 km up, about 26600 km from the Earth's centre, neighbouring doubles lie some 4e-9 m
    // apart, so 1 µm still leaves room for rounding.
    QVERIFY2(std::fabs(back.z - input.z) < 1e-6, qPrintable(QString::number(back.z - input.z)));
}

void TestWgs84::resultMayOverwriteInput()
{
    Vector3 v = lla(45, 10, 100);
    // Result and input are one object, so the inputs must be read before any result is stored:
    // were x written first, the remaining components would take 4449028 for the latitude.
    llaToEcef(v, v);
    QVERIFY(std::fabs(v.x - 4449028.159) < 1e-3);
    ecefToLla(v, v);
    QVERIFY(std::fabs(v.z - 100.0) < 1e-6);

    const Vector3 reference = toEcef(lla(45, 10, 100));
    Vector3 point = toEcef(lla(45, 10, 150));
    // Here the output replaces the point rather than the reference. The point is the same spot 50
    // m higher, so z must come out as 50.
    ecefToEnu(point, reference, point);
    QVERIFY(std::fabs(point.z - 50.0) < 1e-6);
}

void TestWgs84::enuOfOffsetsAlongTheAxes()
{
    // Independent figures: a height step is pure up; a longitude step dλ moves
    // along the parallel circle of radius ρ = (N + h) cos φ, which gives
    // east ρ sin dλ, up −ρ (1 − cos dλ) cos φ, north ρ (1 − cos dλ) sin φ.
    const double latitude = 45.0 * kDeg;
    const double height = 100.0;
    const Vector3 reference = toEcef(Vector3{latitude, 10.0 * kDeg, height});

    Vector3 enu;
    ecefToEnu(enu, reference, toEcef(Vector3{latitude, 10.0 * kDeg, height + 1.0}));
    QVERIFY(std::fabs(enu.x) < 1e-9 && std::fabs(enu.y) < 1e-9);
    QVERIFY(std::fabs(enu.z - 1.0) < 1e-9);

    const double e2 = 0.00669437999014116;
    // The radius N of the formulas above, worked out from the ellipsoid's constants so that the
    // expected figures do not lean on the functions being tested.
    const double n = 6378137.0 / std::sqrt(1.0 - e2 * std::sin(latitude) * std::sin(latitude));
    const double rho = (n + height) * std::cos(latitude);
    const double dLon = 0.01 * kDeg;
    // For 0.01° the figures are about 788 m east, 4.9 cm north and 4.9 cm down: the parallel bends
    // away from the straight east axis towards the pole, and the surface drops beneath it. The
    // plus sign in the last check stands for the negative expected up.
    ecefToEnu(enu, reference, toEcef(Vector3{latitude, 10.0 * kDeg + dLon, height}));
    QVERIFY(std::fabs(enu.x - rho * std::sin(dLon)) < 1e-6);
    QVERIFY(std::fabs(enu.y - rho * (1.0 - std::cos(dLon)) * std::sin(latitude)) < 1e-6);
    QVERIFY(std::fabs(enu.z + rho * (1.0 - std::cos(dLon)) * std::cos(latitude)) < 1e-6);
}

void TestWgs84::enuRoundTrip()
{
    const Vector3 reference = toEcef(lla(-33.9, 18.4, 40));
    // About 14 km from the reference, so both rotation and offset have a real effect.
    const Vector3 point{5026000.0, 1673000.0, -3551000.0};
    Vector3 enu;
    Vector3 back;
    ecefToEnu(enu, reference, point);
    enuToEcef(back, reference, enu);
    QVERIFY(std::fabs(back.x - point.x) < 1e-6);
    QVERIFY(std::fabs(back.y - point.y) < 1e-6);
    QVERIFY(std::fabs(back.z - point.z) < 1e-6);

    Vector3 delta;
    // The delta functions rotate a difference without shifting the origin. Point minus reference
    // must therefore give the same east value that ecefToEnu gave for the point, and rotating back
    // must return the delta, not the point.
    vec3Sub(delta, point, reference);
    Vector3 rotated;
    ecefDeltaToEnu(rotated, reference, delta);
    QVERIFY(std::fabs(rotated.x - enu.x) < 1e-9);
    enuDeltaToEcef(back, reference, rotated);
    QVERIFY(std::fabs(back.y - delta.y) < 1e-6);
}

void TestWgs84::enuRotationIsOrthonormal()
{
    double r[9];
    enuRotationMatrix(r, toEcef(lla(45, 10, 0)));
    // The matrix is stored row by row, with east, north and up as its rows. A row times itself
    // must give 1 and times another row 0, which is what makes the transpose the inverse.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double dot = r[3 * i] * r[3 * j] + r[3 * i + 1] * r[3 * j + 1]
                               + r[3 * i + 2] * r[3 * j + 2];
            QVERIFY(std::fabs(dot - (i == j ? 1.0 : 0.0)) < 1e-15);
        }
    // The east axis is horizontal and points towards increasing longitude.
    QCOMPARE(r[2], 0.0);
    // The east row is (−sin λ, cos λ, 0), so at 10° E its first entry is about −0.174.
    QVERIFY(std::fabs(r[0] + std::sin(10 * kDeg)) < 1e-15);
}

void TestWgs84::covarianceRotation()
{
    // At 0° N 0° E east is ECEF y, north is z and up is x.
    const Vector3 reference{6378137.0, 0.0, 0.0};
    // Variances 9, 1 and 4 along x, y and z must reappear as 1, 4 and 9 for east, north and up.
    // The 0.5 between x and z becomes the 0.5 between up and north, at indices 5 and 7.
    const double ecef[9] = {9, 0, 0.5, 0, 1, 0, 0.5, 0, 4};
    double enu[9];
    covarianceEcefToEnu(enu, reference, ecef);
    const double expected[9] = {1, 0, 0, 0, 4, 0.5, 0, 0.5, 9};
    for (int i = 0; i < 9; ++i)
        QVERIFY2(std::fabs(enu[i] - expected[i]) < 1e-12, qPrintable(QString::number(i)));

    double back[9];
    covarianceEnuToEcef(back, reference, enu);
    for (int i = 0; i < 9; ++i)
        QVERIFY(std::fabs(back[i] - ecef[i]) < 1e-12);

    // Elsewhere the rotation keeps the trace, and the result may overwrite the input.
    double c[9] = {4, 1, 0, 1, 9, 2, 0, 2, 16};
    covarianceEcefToEnu(c, toEcef(lla(-33, 151, 50)), c);
    // The diagonal was 4 + 9 + 16 = 29 beforehand. Overwriting entries that are still needed would
    // in general upset this sum or the symmetry checked next.
    QVERIFY(std::fabs(c[0] + c[4] + c[8] - 29.0) < 1e-12);
    QVERIFY(std::fabs(c[1] - c[3]) < 1e-12);
}

void TestWgs84::elevationAndAzimuth_data()
{
    QTest::addColumn<Vector3>("point");
    QTest::addColumn<double>("elevation");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("tolerance");

    // 1 km away on the ellipsoid the horizon drops by about d / (2 R): 8e−5 rad.
    QTest::newRow("north") << lla(50.009, 8, 200) << 0.0 << 0.0 << 1e-4;
    // A point on the same parallel is not seen exactly due east: the bearing is off by half the
    // longitude step times sin 50°, or 9.4e−5 rad for 0.014°. That fits just inside 1e−4, so a
    // point farther out would need a wider limit. The west row mirrors this.
    QTest::newRow("east") << lla(50, 8.014, 200) << 0.0 << kPi / 2 << 1e-4;
    QTest::newRow("south") << lla(49.991, 8, 200) << 0.0 << kPi << 1e-4;
    QTest::newRow("west") << lla(50, 7.986, 200) << 0.0 << 3 * kPi / 2 << 1e-4;
    // The −1 marks a row without an expected azimuth, since straight up has no direction along the
    // ground. No curvature enters either, so the elevation limit can be tight.
    QTest::newRow("straight up") << lla(50, 8, 5200) << kPi / 2 << -1.0 << 1e-12;
}

void TestWgs84::elevationAndAzimuth()
{
    QFETCH(Vector3, point);
    QFETCH(double, elevation);
    QFETCH(double, azimuth);
    QFETCH(double, tolerance);

    const Vector3 reference = toEcef(lla(50, 8, 200));
    const Vector3 target = toEcef(point);
    const double el = elevationAngle(reference, target);
    const double az = azimuthAngle(reference, target);
    QVERIFY2(std::fabs(el - elevation) < tolerance, qPrintable(QString::number(el)));
    // The range must hold for the straight-up target too, although its azimuth is not compared.
    QVERIFY(az >= 0.0 && az < 2 * kPi);
    // A target due north may come out just under 2π instead of at 0, so the difference is taken
    // around the circle.
    if (azimuth >= 0.0)
        QVERIFY2(std::fabs(angleDifference(az, azimuth)) < tolerance,
                 qPrintable(QString::number(az)));
    QVERIFY(el < 0.0 || elevation == kPi / 2); // horizontal targets sit below the horizon
}

void TestWgs84::wrapping_data()
{
    QTest::addColumn<bool>("symmetric");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("step");

    const double period = 2 * kPi;
    // Both ranges are half-open: symmetric is [−π, π), so π becomes −π, and positive is [0, 2π),
    // so 2π becomes 0. The step is the number of periods taken off, so the old angle equals the
    // new one plus step times period: 3π/2 gives −π/2 with step 1, and −3π/2 gives π/2 with step
    // −1.
    QTest::newRow("symmetric above") << true << 3 * kPi / 2 << -kPi / 2 << 1;
    QTest::newRow("symmetric upper bound") << true << kPi << -kPi << 1;
    QTest::newRow("symmetric lower bound") << true << -kPi << -kPi << 0;
    QTest::newRow("symmetric below") << true << -3 * kPi / 2 << kPi / 2 << -1;
    QTest::newRow("symmetric inside") << true << 1.0 << 1.0 << 0;
    QTest::newRow("positive below") << false << -0.5 << period - 0.5 << -1;
    QTest::newRow("positive upper bound") << false << period << 0.0 << 1;
    QTest::newRow("positive zero") << false << 0.0 << 0.0 << 0;
    QTest::newRow("positive inside") << false << 6.0 << 6.0 << 0;
}

void TestWgs84::wrapping()
{
    QFETCH(bool, symmetric);
    QFETCH(double, angle);
    QFETCH(double, expected);
    QFETCH(int, step);

    // The call changes angle in place and returns the step, so it has to come before angle is
    // compared with the expected value.
    const int result = symmetric ? wrapSymmetric(angle, 2 * kPi) : wrapPositive(angle, 2 * kPi);
    QCOMPARE(result, step);
    QVERIFY(std::fabs(angle - expected) < 1e-15);
}

QTEST_APPLESS_MAIN(TestWgs84)
#include "tst_wgs84.moc"
