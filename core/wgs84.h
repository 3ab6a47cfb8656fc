#pragma once

#include "core/matrix.h"

// Conversions between ECEF (x, y, z in metres), WGS-84 geodetic (latitude and
// longitude in radians, height in metres) and local east-north-up coordinates.
// None allocates and none fails: the result is always written. Results may be
// written over an input.

namespace wgs84 {
constexpr double kPi = 3.141592653589793;
constexpr double kSemiMajorAxis = 6378137.0;
constexpr double kFlattening = 0.00335281066474748;
constexpr double kSemiMinorAxis = 6356752.31424518;
constexpr double kEccentricitySquared = 0.00669437999014116;
constexpr double kSecondEccentricitySquared = 0.006739496742276;
} // namespace wgs84

// 0 when both arguments are 0, else atan2(y, x).
double safeAtan2(double y, double x);

void ecefToLla(Vector3& lla, const Vector3& ecef);
void llaToEcef(Vector3& ecef, const Vector3& lla);

// The ECEF-to-ENU rotation at the reference, nine doubles row by row
// (rows: east, north and up axes in ECEF).
void enuRotationMatrix(double* rotation, const Vector3& referenceEcef);
void ecefDeltaToEnu(Vector3& enu, const Vector3& referenceEcef, const Vector3& deltaEcef);
void enuDeltaToEcef(Vector3& deltaEcef, const Vector3& referenceEcef, const Vector3& enu);
void ecefToEnu(Vector3& enu, const Vector3& referenceEcef, const Vector3& pointEcef);
void enuToEcef(Vector3& pointEcef, const Vector3& referenceEcef, const Vector3& enu);

// 3 × 3 covariances, nine doubles row by row.
void covarianceEcefToEnu(double* enuCovariance, const Vector3& referenceEcef,
                         const double* ecefCovariance);
void covarianceEnuToEcef(double* ecefCovariance, const Vector3& referenceEcef,
                         const double* enuCovariance);

// Radians, −π/2 to π/2.
double elevationAngle(const Vector3& referenceEcef, const Vector3& pointEcef);
// Radians clockwise from north, 0 to 2π.
double azimuthAngle(const Vector3& referenceEcef, const Vector3& pointEcef);

// One step towards [−period/2, period/2) or [0, period); returns −1, 0 or 1
// for a step up, none or a step down.
int wrapSymmetric(double& angle, double period);
int wrapPositive(double& angle, double period);
