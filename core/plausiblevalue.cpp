#include "core/plausiblevalue.h"

#include "core/wgs84.h"

#include <cmath>

namespace Plausible {

namespace {

// Far beyond what any receiver reports, yet short enough to read in a field:
// an ECEF position past 1e8 m is three times the geostationary orbit.
constexpr double kFarthest = 1e8;          // metres
constexpr double kEarthCentreDepth = 6.4e6; // metres below the ellipsoid
constexpr double kFastest = 1e5;            // m/s
constexpr double kKmhPerMs = 3.6;

// Month 1 to 12 of a Gregorian year.
int daysInMonth(int month, int year)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

Range rangeOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Dop:
        return {0.0, 1000.0};
    case Quantity::Latitude:
        return {-wgs84::kPi / 2, wgs84::kPi / 2};
    case Quantity::Longitude:
        return {-2 * wgs84::kPi, 2 * wgs84::kPi};
    case Quantity::Altitude:
        return {-kEarthCentreDepth, kFarthest};
    case Quantity::EcefPosition:
    case Quantity::PositionDeviation:
        return {-kFarthest, kFarthest};
    case Quantity::Velocity:
    case Quantity::VelocityDeviation:
        return {-kFastest, kFastest};
    case Quantity::Speed:
        return {0.0, kFastest * kKmhPerMs};
    case Quantity::Course:
        return {0.0, 360.0};
    case Quantity::AttitudeAngle:
        return {-360.0, 360.0};
    case Quantity::AmbiguityRatio:
        return {-1e9, 1e9};
    case Quantity::Elevation:
        return {-90.0, 90.0};
    case Quantity::Azimuth:
        return {0.0, 360.0};
    case Quantity::CarrierToNoise:
        return {0.0, 99.0};
    case Quantity::SolutionQuality:
        return {0.0, 32767.0}; // codes are never negative
    }
    return {0.0, -1.0}; // holds nothing
}

bool isCurrent(const Coordinates& value, Quantity quantity)
{
    const Range range = rangeOf(quantity);
    return value.valid && range.holds(value.x) && range.holds(value.y) && range.holds(value.z);
}

bool isCurrentLatitude(const GeoCoordinate& position)
{
    return position.valid && holds(Quantity::Latitude, position.latitude);
}

bool isCurrentLongitude(const GeoCoordinate& position)
{
    return position.valid && holds(Quantity::Longitude, position.longitude);
}

bool isCurrentAltitude(const GeoCoordinate& position)
{
    return position.valid && holds(Quantity::Altitude, position.altitude);
}

bool isCurrentPlace(const GeoCoordinate& position)
{
    return isCurrentLatitude(position) && isCurrentLongitude(position);
}

bool isCurrent(const GeoCoordinate& position)
{
    return isCurrentPlace(position) && isCurrentAltitude(position);
}

Vector3 offsetFrom(const GeoCoordinate& position, const GeoCoordinate& reference)
{
    const bool referenceHeight = holds(Quantity::Altitude, reference.altitude);
    if (referenceHeight && holds(Quantity::Altitude, position.altitude))
        return position.enuFrom(reference);
    GeoCoordinate level = position;
    GeoCoordinate levelReference = reference;
    level.altitude = levelReference.altitude = referenceHeight ? reference.altitude : 0.0;
    Vector3 offset = level.enuFrom(levelReference);
    offset.z = std::nan("");
    return offset;
}

bool isCurrent(const Time& time)
{
    // hhmmss.ss lies below 240000. Seconds of day past the day (or its leap
    // second) are split without a wrap, so their hours pass 23. Seconds run
    // to under 61: from 60 on they are the leap second.
    return time.valid && Range{0.0, 240000.0}.holds(time.value) && time.hours >= 0 && time.hours < 24
           && time.minutes >= 0 && time.minutes < 60 && time.seconds >= 0.0 && time.seconds < 61.0;
}

bool isCurrent(const Date& date)
{
    return date.valid && date.year >= 0 && date.year <= 9999 && date.month >= 1 && date.month <= 12
           && date.day >= 1 && date.day <= daysInMonth(date.month, date.year);
}

bool isCurrentDdmmyy(const NavDataValue<int>& date)
{
    // A two-digit year is one of 2000 to 2099: as 2000 is a leap year, so is 00.
    return date.valid && date.value >= 0
           && isCurrent(Date(date.value / 10000, (date.value % 10000) / 100, date.value % 100));
}

} // namespace Plausible
