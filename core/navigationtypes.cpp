#include "core/navigationtypes.h"

#include "core/wgs84.h"

#include <QCoreApplication>

#include <cmath>

namespace {

using wgs84::kPi;

// Beyond this the split into whole degrees, minutes and seconds no longer fits
// the integers it is counted in; such an angle is shown in plain degrees.
constexpr double kLargestSplitDegrees = 1e9;

double absoluteDegrees(double angleRadians)
{
    return std::fabs(angleRadians) * 180.0 / kPi;
}

bool splittable(double degrees)
{
    return degrees <= kLargestSplitDegrees; // false for a value that is not a number
}

QString hemisphereText(const char* letter)
{
    return QCoreApplication::translate("GeoCoordinate", letter);
}

QString angleText(double angleRadians, int format)
{
    switch (format) {
    case 0:
        return degreesToText(angleRadians);
    case 1:
        return degreesMinutesToText(angleRadians);
    case 2:
        return degreesMinutesSecondsToText(angleRadians);
    default:
        return QString();
    }
}

} // namespace

double degreesToRadians(double degrees, int hemisphere)
{
    const double radians = degrees * kPi / 180.0;
    return (hemisphere == HEMISPHERE_SOUTH || hemisphere == HEMISPHERE_WEST) ? -radians : radians;
}

QString degreesToText(double angleRadians)
{
    return QStringLiteral("%1°").arg(absoluteDegrees(angleRadians), 0, 'f', 9);
}

QString degreesMinutesToText(double angleRadians)
{
    const double d = absoluteDegrees(angleRadians);
    if (!splittable(d))
        return degreesToText(angleRadians);
    qint64 degrees = static_cast<qint64>(std::floor(d));
    // Round the minutes to the printed precision before splitting, so that
    // 59.9999999999' prints as the next degree and never as 60'.
    double minutes = std::round((d - degrees) * 60.0 * 1e9) / 1e9;
    if (minutes >= 60.0) {
        minutes -= 60.0;
        ++degrees;
    }
    return QStringLiteral("%1° %2'").arg(degrees).arg(minutes, 0, 'f', 9);
}

QString degreesMinutesSecondsToText(double angleRadians)
{
    const double d = absoluteDegrees(angleRadians);
    if (!splittable(d))
        return degreesToText(angleRadians);
    // Work in whole micro-seconds of arc: rounding once and carrying upward
    // keeps 59.9999999" from printing as 60".
    const qint64 microArcSeconds = std::llround(d * 3600.0 * 1e6);
    const qint64 totalSeconds = microArcSeconds / 1000000;
    const qint64 fraction = microArcSeconds % 1000000;
    const qint64 degrees = totalSeconds / 3600;
    const qint64 minutes = (totalSeconds / 60) % 60;
    const double seconds = static_cast<double>(totalSeconds % 60) + fraction / 1e6;
    return QStringLiteral("%1° %2' %3\"").arg(degrees).arg(minutes).arg(seconds, 0, 'f', 6);
}

GeoCoordinate::GeoCoordinate(bool in_valid) : valid(in_valid) {}

GeoCoordinate::GeoCoordinate(double latitudeDegrees, int latitudeHemisphere,
                             double longitudeDegrees, int longitudeHemisphere,
                             double altitudeMetres)
    : latitude(degreesToRadians(latitudeDegrees, latitudeHemisphere)),
      longitude(degreesToRadians(longitudeDegrees, longitudeHemisphere)),
      altitude(altitudeMetres),
      valid(true)
{
}

GeoCoordinate::GeoCoordinate(double latitudeRadians, double longitudeRadians,
                             double altitudeMetres)
    : latitude(latitudeRadians), longitude(longitudeRadians), altitude(altitudeMetres), valid(true)
{
}

double GeoCoordinate::latitudeDegrees() const
{
    return latitude * 180.0 / kPi;
}

double GeoCoordinate::longitudeDegrees() const
{
    return longitude * 180.0 / kPi;
}

GeoCoordinate GeoCoordinate::operator+(const GeoCoordinate& other) const
{
    return GeoCoordinate(latitude + other.latitude, longitude + other.longitude,
                         altitude + other.altitude);
}

GeoCoordinate GeoCoordinate::operator-(const GeoCoordinate& other) const
{
    return GeoCoordinate(latitude - other.latitude, longitude - other.longitude,
                         altitude - other.altitude);
}

GeoCoordinate GeoCoordinate::operator*(double factor) const
{
    return GeoCoordinate(latitude * factor, longitude * factor, altitude * factor);
}

GeoCoordinate GeoCoordinate::operator/(double divisor) const
{
    return GeoCoordinate(latitude / divisor, longitude / divisor, altitude / divisor);
}

Vector3 GeoCoordinate::enuFrom(const GeoCoordinate& reference) const
{
    Vector3 lla;
    Vector3 point;
    Vector3 origin;
    vec3Set(lla, latitude, longitude, altitude);
    llaToEcef(point, lla);
    vec3Set(lla, reference.latitude, reference.longitude, reference.altitude);
    llaToEcef(origin, lla);
    Vector3 enu;
    ecefToEnu(enu, origin, point);
    return enu;
}

bool GeoCoordinate::operator==(const GeoCoordinate& other) const
{
    return latitude == other.latitude && longitude == other.longitude
           && altitude == other.altitude && valid == other.valid;
}

QString GeoCoordinate::formatLatitude(int format) const
{
    return QStringLiteral("%1 %2")
        .arg(angleText(latitude, format), hemisphereText(latitude >= 0 ? QT_TRANSLATE_NOOP("GeoCoordinate", "N")
                                                  : QT_TRANSLATE_NOOP("GeoCoordinate", "S")));
}

QString GeoCoordinate::formatLongitude(int format) const
{
    return QStringLiteral("%1 %2")
        .arg(angleText(longitude, format), hemisphereText(longitude >= 0 ? QT_TRANSLATE_NOOP("GeoCoordinate", "E")
                                                   : QT_TRANSLATE_NOOP("GeoCoordinate", "W")));
}

QString GeoCoordinate::formatAltitude() const
{
    return QCoreApplication::translate("GeoCoordinate", "%1 m.").arg(altitude, 0, 'f', 4);
}

QString GeoCoordinate::toString() const
{
    return QStringLiteral("%1, %2, %3")
        .arg(latitudeToString(), longitudeToString(), altitudeToString());
}

Time::Time(double in_value, int mode) : value(in_value)
{
    // A garbled value from the wire must not reach an integer conversion it
    // overflows, nor pass for a time: hhmmss.ss lies in [0, 240000).
    if (!std::isfinite(in_value) || (mode == HHMMSS && (in_value < 0.0 || in_value >= 240000.0)))
        return;
    valid = true;
    if (mode == SECONDS_OF_DAY) {
        const double whole = std::floor(in_value + 0.5);
        if (in_value >= 86400.0 && in_value < 86401.0) {
            // A leap second: the clock reads 23:59:60, as hhmmss writes it.
            hours = 23;
            minutes = 59;
            seconds = 60.0;
        } else if (whole == 86400.0) {
            // Rounding would reach the next midnight, beside this day's date:
            // the day's last second is shown instead.
            hours = 23;
            minutes = 59;
            seconds = 59.0;
        } else if (std::fabs(whole) < 1e12) {
            // Not wrapped: a value past the day keeps hours past 23, which no
            // clock shows, so it is not taken for a time of the next day.
            const qint64 t = static_cast<qint64>(whole);
            hours = static_cast<int>(t / 3600);
            minutes = static_cast<int>((t - hours * qint64(3600)) / 60);
            seconds = static_cast<double>(t - hours * qint64(3600) - minutes * 60);
        }
    } else if (std::fabs(in_value) <= 1e12) {
        hours = static_cast<int>(std::floor(in_value / 10000.0));
        minutes = static_cast<int>(std::floor((in_value - hours * 10000.0) / 100.0));
        seconds = in_value - hours * 10000.0 - minutes * 100.0;
    }
}
