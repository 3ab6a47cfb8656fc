/*
 * Converts positions, difference vectors and covariances between earth-centred, geodetic and local
 * east-north-up axes. The local conversions rest on one rotation matrix, built from the latitude
 * and longitude that ecefToLla() finds for the reference point, and the way back uses the same
 * matrix transposed. Elevation and azimuth are read from the local vector between two points.
 * Nothing is kept between calls, so each call that takes a reference solves its latitude anew.
 */
#include "core/wgs84.h"

#include <cmath>

using namespace wgs84;

namespace {

// Bowring's iteration settles in two or three steps; the bound keeps it cheap.
constexpr int kMaxLatitudeSteps = 6;

void rotate(Vector3& out, const double* rotation, const Vector3& v, bool transposed)
{
    // The inverse of a rotation is its transpose, so the transposed branch reads the same nine
    // values column by column.
    const double* r = rotation;
    if (transposed)
        vec3Set(out, r[0] * v.x + r[3] * v.y + r[6] * v.z, r[1] * v.x + r[4] * v.y + r[7] * v.z,
                r[2] * v.x + r[5] * v.y + r[8] * v.z);
    else
        vec3Set(out, r[0] * v.x + r[1] * v.y + r[2] * v.z, r[3] * v.x + r[4] * v.y + r[5] * v.z,
                r[6] * v.x + r[7] * v.y + r[8] * v.z);
}

// out = R C Rᵀ, or Rᵀ C R when transposed; the input is copied first, so out may be it.
void rotateCovariance(double* out, const Vector3& referenceEcef, const double* covariance,
                      bool transposed)
{
    double rotationStorage[9];
    double transposedStorage[9];
    double covarianceStorage[9];
    enuRotationMatrix(rotationStorage, referenceEcef);
    Matrix rotation;
    Matrix rotationT;
    Matrix input;
    Matrix result;
    matrixInit(rotation, rotationStorage, 3, 3);
    matrixInit(rotationT, transposedStorage, 3, 3);
    matrixInit(input, covarianceStorage, 3, 3);
    matrixInit(result, out, 3, 3);
    matrixFromArray(input, covariance, 3, 3);
    matrixTranspose(rotationT, rotation);
    // The congruence is A C Aᵀ, so handing it the transposed matrix as A gives Rᵀ C R, the way
    // from ENU to ECEF.
    matrixCongruence(result, transposed ? rotationT : rotation, input);
}

} // namespace

double safeAtan2(double y, double x)
{
    // A negative zero equals 0.0 here, so (0.0, -0.0), for which atan2 returns π, gives 0 too.
    if (y == 0.0 && x == 0.0)
        return 0.0;
    return std::atan2(y, x);
}

void ecefToLla(Vector3& lla, const Vector3& ecef)
{
    const double x = ecef.x;
    const double y = ecef.y;
    const double z = ecef.z;
    const double longitude = safeAtan2(y, x);
    const double p = std::sqrt(x * x + y * y);
    // The reduced latitude, already exact for a point on the ellipsoid; the loop corrects it for
    // height.
    double beta = safeAtan2(z, (1.0 - kFlattening) * p);
    double latitude = 0.0;
    for (int step = 0; step < kMaxLatitudeSteps; ++step) {
        const double sinBeta = std::sin(beta);
        const double cosBeta = std::cos(beta);
        latitude = safeAtan2(
            z + kSecondEccentricitySquared * kSemiMinorAxis * sinBeta * sinBeta * sinBeta,
            p - kEccentricitySquared * kSemiMajorAxis * cosBeta * cosBeta * cosBeta);
        const double next =
            safeAtan2((1.0 - kFlattening) * std::sin(latitude), std::cos(latitude));
        // Compared exactly: once a step no longer changes beta, further steps would repeat the
        // same latitude.
        if (next == beta)
            break;
        beta = next;
    }
    const double sinLat = std::sin(latitude);
    const double n = kSemiMajorAxis / std::sqrt(1.0 - kEccentricitySquared * sinLat * sinLat);
    // No division by the cosine of the latitude, so the height holds at the poles: with p = 0 and
    // z = 6356852.314 it comes to z minus the semi-minor axis, 100 m.
    const double height =
        p * std::cos(latitude) + (z + kEccentricitySquared * n * sinLat) * sinLat - n;
    vec3Set(lla, latitude, longitude, height);
}

void llaToEcef(Vector3& ecef, const Vector3& lla)
{
    const double sinLat = std::sin(lla.x);
    const double cosLat = std::cos(lla.x);
    const double height = lla.z;
    // Distance along the ellipsoid normal from the surface to the polar axis.
    const double n = kSemiMajorAxis / std::sqrt(1.0 - kEccentricitySquared * sinLat * sinLat);
    vec3Set(ecef, (n + height) * cosLat * std::cos(lla.y), (n + height) * cosLat * std::sin(lla.y),
            (n * (1.0 - kEccentricitySquared) + height) * sinLat);
}

void enuRotationMatrix(double* rotation, const Vector3& referenceEcef)
{
    Vector3 lla;
    // Only the direction of the axes is needed, so the reference's height goes unused.
    ecefToLla(lla, referenceEcef);
    const double sinLat = std::sin(lla.x);
    const double cosLat = std::cos(lla.x);
    const double sinLon = std::sin(lla.y);
    const double cosLon = std::cos(lla.y);
    // At latitude 0 and longitude 0 the rows are (0, 1, 0), (0, 0, 1) and (1, 0, 0): up is the
    // ECEF x axis.
    const double rows[9] = {
        -sinLon,          cosLon,           0.0,    // east
        -sinLat * cosLon, -sinLat * sinLon, cosLat, // north
        cosLat * cosLon,  cosLat * sinLon,  sinLat, // up
    };
    for (int i = 0; i < 9; ++i)
        rotation[i] = rows[i];
}

void ecefDeltaToEnu(Vector3& enu, const Vector3& referenceEcef, const Vector3& deltaEcef)
{
    double rotation[9];
    enuRotationMatrix(rotation, referenceEcef);
    rotate(enu, rotation, deltaEcef, false);
}

void enuDeltaToEcef(Vector3& deltaEcef, const Vector3& referenceEcef, const Vector3& enu)
{
    double rotation[9];
    enuRotationMatrix(rotation, referenceEcef);
    rotate(deltaEcef, rotation, enu, true);
}

void ecefToEnu(Vector3& enu, const Vector3& referenceEcef, const Vector3& pointEcef)
{
    Vector3 delta;
    vec3Sub(delta, pointEcef, referenceEcef);
    ecefDeltaToEnu(enu, referenceEcef, delta);
}

void enuToEcef(Vector3& pointEcef, const Vector3& referenceEcef, const Vector3& enu)
{
    const Vector3 reference = referenceEcef;
    Vector3 delta;
    enuDeltaToEcef(delta, reference, enu);
    vec3Add(pointEcef, reference, delta);
}

void covarianceEcefToEnu(double* enuCovariance, const Vector3& referenceEcef,
                         const double* ecefCovariance)
{
    rotateCovariance(enuCovariance, referenceEcef, ecefCovariance, false);
}

void covarianceEnuToEcef(double* ecefCovariance, const Vector3& referenceEcef,
                         const double* enuCovariance)
{
    rotateCovariance(ecefCovariance, referenceEcef, enuCovariance, true);
}

double elevationAngle(const Vector3& referenceEcef, const Vector3& pointEcef)
{
    Vector3 enu;
    ecefToEnu(enu, referenceEcef, pointEcef);
    // Straight overhead the horizontal distance is 0 and the result π/2; a point equal to the
    // reference gives 0.
    return safeAtan2(enu.z, std::sqrt(enu.x * enu.x + enu.y * enu.y));
}

double azimuthAngle(const Vector3& referenceEcef, const Vector3& pointEcef)
{
    Vector3 enu;
    ecefToEnu(enu, referenceEcef, pointEcef);
    // East goes first, so the angle runs clockwise from north: due west gives −π/2, which becomes
    // 3π/2 below.
    const double azimuth = safeAtan2(enu.x, enu.y);
    return azimuth < 0.0 ? azimuth + 2.0 * kPi : azimuth;
}

// With a period of 360, 180 becomes −180 and returns 1, while −180 stays. One call moves by one
// period at most: 600 becomes 240, so a far angle needs calls until 0 comes back. The old angle is
// the new one plus the result times the period.
int wrapSymmetric(double& angle, double period)
{
    const double half = period * 0.5;
    if (angle < -half) {
        angle += period;
        return -1;
    }
    if (angle >= half) {
        angle -= period;
        return 1;
    }
    return 0;
}

// With a period of 360, −10 becomes 350 and returns −1, and 360 becomes 0 and returns 1.
int wrapPositive(double& angle, double period)
{
    if (angle < 0.0) {
        angle += period;
        return -1;
    }
    if (angle >= period) {
        angle -= period;
        return 1;
    }
    return 0;
}
