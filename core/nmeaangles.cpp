/*
 * Two stateless conversions between packed and decimal angles, inverse up to rounding.
 */
#include "core/nmeaangles.h"

#include <cmath>

namespace {

constexpr double kUnknownAngle = -1.0;

} // namespace

double nmeaToDegrees(double value)
{
    if (value == kUnknownAngle)
        return value;
    // The remainder keeps the sign: -4830 splits into -30 and -48, giving -48.5.
    const double minutes = std::fmod(value, 100.0);
    const double degrees = (value - minutes) / 100.0;
    return degrees + minutes / 60.0;
}

double degreesToNmea(double degrees)
{
    if (degrees == kUnknownAngle)
        return degrees;
    double whole = 0.0;
    // Both parts carry the sign, so -48.5 becomes -4830.
    const double fraction = std::modf(degrees, &whole);
    return whole * 100.0 + fraction * 60.0;
}
