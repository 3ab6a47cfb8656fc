#pragma once

#include "core/matrix.h"

#include <QMetaType>
#include <QString>
#include <QVector>
#include <QtGlobal>

// Navigation system keys as the sentence handler and the satellite windows use them.
// 0 marks a list that belongs to no single system.
enum SatNavSysEnum {
    NAV_SYS_NONE = 0,
    NAV_SYS_GPS = 1,
    NAV_SYS_GLONASS = 2,
    NAV_SYS_GALILEO = 3,
    NAV_SYS_BEIDOU = 4,
    NAV_SYS_IRNSS = 5,
    NAV_SYS_SBAS = 6,
    NAV_SYS_MULTI = 17, // talker "GN"
};

// Hemisphere codes of the degree constructor of GeoCoordinate.
enum HemisphereCode {
    HEMISPHERE_NORTH = 0,
    HEMISPHERE_SOUTH = 1,
    HEMISPHERE_WEST = 2,
    HEMISPHERE_EAST = 3,
};

double degreesToRadians(double degrees, int hemisphere);
QString degreesToText(double angleRadians);
QString degreesMinutesToText(double angleRadians);
QString degreesMinutesSecondsToText(double angleRadians);

struct GeoCoordinate
{
    double latitude = 0.0;  // radians, north positive
    double longitude = 0.0; // radians, east positive
    double altitude = 0.0;  // metres
    bool valid = false;

    explicit GeoCoordinate(bool in_valid = false);
    GeoCoordinate(double latitudeDegrees, int latitudeHemisphere, double longitudeDegrees,
                  int longitudeHemisphere, double altitudeMetres);
    GeoCoordinate(double latitudeRadians, double longitudeRadians, double altitudeMetres);

    bool isValid() const { return valid; }
    double latitudeDegrees() const;
    double longitudeDegrees() const;
    double altitudeMetres() const { return altitude; }

    GeoCoordinate operator+(const GeoCoordinate& other) const;
    GeoCoordinate operator-(const GeoCoordinate& other) const;
    GeoCoordinate operator*(double factor) const;
    GeoCoordinate operator/(double divisor) const;
    bool operator==(const GeoCoordinate& other) const;
    bool operator!=(const GeoCoordinate& other) const { return !(*this == other); }

    // East, north and up offset in metres of this position from the reference.
    Vector3 enuFrom(const GeoCoordinate& reference) const;

    QString formatLatitude(int format) const;
    QString formatLongitude(int format) const;
    QString formatAltitude() const;
    QString latitudeToString() const { return formatLatitude(2); }
    QString longitudeToString() const { return formatLongitude(2); }
    QString altitudeToString() const { return formatAltitude(); }
    QString toString() const;
};

struct Coordinates
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    bool valid = false;

    Coordinates() = default;
    Coordinates(double in_x, double in_y, double in_z) : x(in_x), y(in_y), z(in_z), valid(true) {}
    bool isValid() const { return valid; }
};

struct Date
{
    int day = 0;
    int month = 0;
    int year = 0;
    bool valid = false;

    Date() = default;
    Date(int in_day, int in_month, int in_year)
        : day(in_day), month(in_month), year(in_year), valid(true)
    {
    }
    bool isValid() const { return valid; }
};

struct Time
{
    enum Mode {
        SECONDS_OF_DAY = 0, // binary records
        HHMMSS = 1,         // NMEA sentences
    };

    double value = 0.0; // the raw value the time was built from
    double seconds = 0.0;
    int minutes = 0;
    int hours = 0;
    bool valid = false;

    Time() = default;
    Time(double in_value, int mode);
    bool isValid() const { return valid; }
};

template<typename T>
struct NavDataValue
{
    T value = T(0);
    bool valid = false;

    NavDataValue() = default;
    NavDataValue(T in_value) : value(in_value), valid(true) {}
    bool isValid() const { return valid; }
};

struct SatelliteInfo
{
    quint16 id = 0;
    quint16 signal1Code = 0;
    quint16 signal2Code = 0;
    quint16 elevation = 0; // degrees, 0xFFFF unknown
    qint32 azimuth = 0;    // degrees, -1 unknown
    quint16 snr1 = 0;      // dB-Hz, 0xFFFF unknown
    quint16 snr2 = 0;      // dB-Hz, 0xFFFF unknown
    QString signal1Name;
    QString signal2Name;
    QString bandName;
    bool secondBand = false; // the single C/No of a plain NMEA entry sits in snr2
};

Q_DECLARE_METATYPE(SatNavSysEnum)
Q_DECLARE_METATYPE(GeoCoordinate)
Q_DECLARE_METATYPE(Coordinates)
Q_DECLARE_METATYPE(Date)
Q_DECLARE_METATYPE(Time)
Q_DECLARE_METATYPE(NavDataValue<signed char>)
Q_DECLARE_METATYPE(NavDataValue<unsigned char>)
Q_DECLARE_METATYPE(NavDataValue<short>)
Q_DECLARE_METATYPE(NavDataValue<int>)
Q_DECLARE_METATYPE(NavDataValue<float>)
Q_DECLARE_METATYPE(NavDataValue<double>)
Q_DECLARE_METATYPE(NavDataValue<quint64>)
Q_DECLARE_METATYPE(SatelliteInfo)
Q_DECLARE_METATYPE(QVector<SatelliteInfo>)
