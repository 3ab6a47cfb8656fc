#pragma once

#include "core/navigationtypes.h"

#include <QMetaType>

// Records of the nine NMEA sentences the monitor decodes. They keep the numbers
// as the sentence writes them (ddmm.mmmm, hemisphere letters, hhmmss.ss); turning
// them into degrees and signed positions is the sentence handler's work.
// A not-valid NavDataValue means the field was empty.

struct GGA
{
    char talkerId[3] = {0, 0, 0};
    NavDataValue<double> utcTime; // hhmmss.ss as one number
    NavDataValue<double> latitude; // ddmm.mmmm
    char latHemisphere = 0;
    NavDataValue<double> longitude; // dddmm.mmmm
    char lonHemisphere = 0;
    NavDataValue<short> qualityIndicator;
    NavDataValue<short> satellitesUsed;
    NavDataValue<double> hdop;
    NavDataValue<double> altitude; // metres above mean sea level
    NavDataValue<double> geoidSeparation;
    NavDataValue<int> diffAge; // seconds, fraction dropped
    NavDataValue<int> diffStationId;
};

struct GNS
{
    static constexpr int maxModeLetters = 6;

    char talkerId[3] = {0, 0, 0};
    Time utc;
    NavDataValue<double> latitude;
    char latHemisphere = 0;
    NavDataValue<double> longitude;
    char lonHemisphere = 0;
    char modeIndicator[maxModeLetters + 1] = {0, 0, 0, 0, 0, 0, 0}; // one letter per system
    NavDataValue<short> satellitesUsed;
    NavDataValue<double> hdop;
    NavDataValue<double> altitude;
    NavDataValue<double> geoidSeparation;
    NavDataValue<double> diffAge;
    NavDataValue<double> diffStationId;
    NavDataValue<signed char> navStatus;
};

struct RMC
{
    char talkerId[3] = {0, 0, 0};
    Time utc;
    char status = 0; // A valid, V warning
    NavDataValue<double> latitude;
    NavDataValue<signed char> latHemisphere;
    NavDataValue<double> longitude;
    NavDataValue<signed char> lonHemisphere;
    NavDataValue<double> speed; // km/h
    NavDataValue<double> course;
    NavDataValue<int> date; // ddmmyy as one decimal number
    NavDataValue<double> magneticVariation;
    NavDataValue<signed char> variationDirection;
    NavDataValue<signed char> modeIndicator;
};

struct VTG
{
    char talkerId[3] = {0, 0, 0};
    NavDataValue<double> courseTrue;
    NavDataValue<double> courseMagnetic;
    NavDataValue<double> speedKnots;
    NavDataValue<double> speedKmh;
    NavDataValue<signed char> modeIndicator;
};

struct ZDA
{
    char talkerId[3] = {0, 0, 0};
    Time utc;
    Date date;
    NavDataValue<short> zoneHours;
    NavDataValue<short> zoneMinutes;
};

struct GST
{
    char talkerId[3] = {0, 0, 0};
    Time utc;
    NavDataValue<double> rangeRms;
    NavDataValue<double> semiMajorDeviation;
    NavDataValue<double> semiMinorDeviation;
    NavDataValue<double> semiMajorOrientation; // degrees from true north
    NavDataValue<double> latitudeDeviation;
    NavDataValue<double> longitudeDeviation;
    NavDataValue<double> altitudeDeviation;
};

struct GSA
{
    static constexpr int maxSatellites = 30;

    char talkerId[3] = {0, 0, 0};
    char cMode = 0; // M manual, A automatic
    short dMode = 0; // 1 no fix, 2 2D, 3 3D
    NavDataValue<short> satelliteIds[maxSatellites];
    NavDataValue<double> pdop;
    NavDataValue<double> hdop;
    NavDataValue<double> vdop;
    short systemId = 0; // NMEA 4.1x system identifier, when the sentence has one
    short satelliteCount = 0; // satellite-id fields read, empty ones included
};

struct GSV
{
    static constexpr int satellitesPerMessage = 4;

    char talkerId[3] = {0, 0, 0};
    short messageCount = 0;
    short messageNumber = 0;
    short satellitesInView = 0;
    NavDataValue<short> satelliteIds[satellitesPerMessage];
    NavDataValue<short> elevations[satellitesPerMessage];
    NavDataValue<int> azimuths[satellitesPerMessage];
    NavDataValue<short> snrs[satellitesPerMessage]; // dB-Hz
    short signalId = 0; // NMEA 4.1x signal identifier of a tagged line
};

// The receiver's own attitude sentence: time, yaw, pitch, roll, two further
// values and an attitude status.
struct HDG
{
    char talkerId[3] = {0, 0, 0};
    Time utc;
    NavDataValue<double> yaw;
    NavDataValue<double> roll;
    NavDataValue<double> pitch;
    char extraCode = 0;
    NavDataValue<double> extraValue;
    NavDataValue<unsigned char> posSts;
};

Q_DECLARE_METATYPE(GGA)
Q_DECLARE_METATYPE(GNS)
Q_DECLARE_METATYPE(RMC)
Q_DECLARE_METATYPE(VTG)
Q_DECLARE_METATYPE(ZDA)
Q_DECLARE_METATYPE(GST)
Q_DECLARE_METATYPE(GSA)
Q_DECLARE_METATYPE(GSV)
Q_DECLARE_METATYPE(HDG)

// Makes the records (and NMEA_MODE, INTERFACE_MODE) known to queued
// connections and signal spies. Safe to call more than once.
void registerNmeaRecordMetaTypes();
