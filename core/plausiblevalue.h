#pragma once

#include "core/navigationtypes.h"

// What a receiver can report for each kind of number the windows show. A
// number outside its quantity's range (NaN, infinity, 1e300 from a garbled
// record or sentence) is no reading at all: every window shows it as missing,
// exactly as a value that arrived not valid.
namespace Plausible {

enum class Quantity {
    Dop,               // dilution of precision
    Latitude,          // radians
    Longitude,         // radians; some receivers count 0 to 360 degrees
    Altitude,          // metres
    EcefPosition,      // metres, each component
    PositionDeviation, // metres, each component
    Velocity,          // m/s, each component, also climb and horizontal speed
    VelocityDeviation, // m/s, each component
    Speed,             // km/h over ground
    Course,            // degrees from north
    AttitudeAngle,     // degrees: roll, pitch, yaw
    AmbiguityRatio,
    Elevation,         // degrees
    Azimuth,           // degrees
    CarrierToNoise,    // dB-Hz
    SolutionQuality,   // quality indicator code
};

struct Range
{
    double lowest;
    double highest;
    // NaN lies in no range.
    bool holds(double value) const { return value >= lowest && value <= highest; }
};

Range rangeOf(Quantity quantity);

inline bool holds(Quantity quantity, double value)
{
    return rangeOf(quantity).holds(value);
}

// Valid, and a number the quantity can have.
template<typename T>
bool isCurrent(const NavDataValue<T>& value, Quantity quantity)
{
    return value.valid && holds(quantity, double(value.value));
}

// A triple is one value: one impossible component makes it missing.
bool isCurrent(const Coordinates& value, Quantity quantity);

bool isCurrentLatitude(const GeoCoordinate& position);
bool isCurrentLongitude(const GeoCoordinate& position);
bool isCurrentAltitude(const GeoCoordinate& position);
// Latitude and longitude current: a place, whatever its height.
bool isCurrentPlace(const GeoCoordinate& position);
// Latitude, longitude and altitude all current.
bool isCurrent(const GeoCoordinate& position);

// East, north and up offset in metres of a position from a reference. A height
// missing on either side leaves up missing (NaN); east and north are then
// measured with both at the reference's height (0 when it has none), which
// moves them by a few parts in ten thousand at most.
Vector3 offsetFrom(const GeoCoordinate& position, const GeoCoordinate& reference);

// A time of day a clock can show, a leap second included.
bool isCurrent(const Time& time);
// A calendar date: a year of at most four digits, month 1 to 12, a day the
// month has (29 February in leap years).
bool isCurrent(const Date& date);
// A date received as the number ddmmyy.
bool isCurrentDdmmyy(const NavDataValue<int>& date);

} // namespace Plausible
