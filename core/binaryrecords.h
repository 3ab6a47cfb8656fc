#pragma once

#include "core/navigationtypes.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Records of the receiver's binary navigation messages (frame type 1), passed
// by value from the binary parser to the sentence handler. A default record
// holds not-valid values and zero plain fields.

// Id 16: UTC date and time of day.
struct RTIME_RDATE
{
    quint32 leadWord = 0;
    Date date;
    Time time;
    NavDataValue<int> status;
};

// Id 17: receiver position, ECEF, metres.
struct RPOS_ECEF
{
    quint32 leadWord = 0;
    Coordinates position;
    NavDataValue<int> status;
};

// Id 18: receiver velocity, ECEF, m/s.
struct RVEL_ECEF
{
    quint32 leadWord = 0;
    Coordinates velocity;
    NavDataValue<int> status;
};

// Id 19: receiver latitude and longitude (absolute degrees with a hemisphere
// letter) and height.
struct RPOS_LLA
{
    quint32 leadWord = 0;
    NavDataValue<double> latitude;
    NavDataValue<double> longitude;
    NavDataValue<double> height;
    NavDataValue<int> status;
    NavDataValue<signed char> latHemisphere;
    NavDataValue<signed char> lonHemisphere;
};

// Id 20: receiver velocity east/north/up, horizontal speed, course over ground.
struct RVEL_ENU
{
    quint32 leadWord = 0;
    Coordinates velocity;
    NavDataValue<double> horizontalSpeed;
    NavDataValue<double> courseOverGround;
    NavDataValue<int> status;
};

// Id 21: solution attributes.
struct RSOL_ATR
{
    quint32 leadWord = 0;
    NavDataValue<double> vdop;
    NavDataValue<double> hdop;
    NavDataValue<double> pdop;
    NavDataValue<quint64> gpsMask;
    NavDataValue<quint64> glonassMask;
    NavDataValue<quint64> beidouMask;
    NavDataValue<quint64> galileoMask;
    NavDataValue<quint64> irnssMask;
    NavDataValue<int> totalSatellites;
    NavDataValue<float> arf;
    NavDataValue<int> age;
    NavDataValue<int> aux1;
    NavDataValue<int> status;
    NavDataValue<int> aux2;
};

// Id 22: base station position, ECEF, metres.
struct BPOS_ECEF
{
    quint32 leadWord = 0;
    Coordinates position;
    NavDataValue<int> status;
};

// One message of up to four satellites of one navigation system. An empty slot
// holds 0xFFFF in every 16-bit element and -1 in its azimuth.
struct GSV_FULL
{
    QString talker;
    quint16 messageCount = 0;
    quint16 messageNumber = 0;
    quint16 satellitesInView = 0;
    quint16 systems[4] = {};
    quint16 satelliteIds[4] = {};
    quint16 elevations[4] = {}; // degrees, 0xFFFF unknown
    qint32 azimuths[4] = {};    // degrees, -1 unknown
    quint16 snrs1[4] = {};      // dB-Hz, 0xFFFF none
    quint16 snrs2[4] = {};      // dB-Hz, 0xFFFF none
    quint16 usedFlags[4] = {};
};

// Id 24: full solution in geographic form.
struct RSOL_FULL
{
    quint32 leadWord = 0;
    NavDataValue<int> posSts;
    NavDataValue<int> velSts;
    NavDataValue<int> timeSts;
    quint8 aux1 = 0;
    NavDataValue<double> latitude;
    NavDataValue<double> longitude;
    NavDataValue<double> altitude;
    NavDataValue<double> speed; // km/h
    NavDataValue<double> course;
    NavDataValue<double> climb;
    Time time;
    NavDataValue<double> hdop;
    Date date;
    NavDataValue<signed char> latHemisphere;
    NavDataValue<signed char> lonHemisphere;
};

// Id 25: full solution in ECEF, from integers in fixed units.
struct RSOL_iFULL
{
    quint32 leadWord = 0;
    NavDataValue<int> posSts;
    NavDataValue<int> velSts;
    NavDataValue<int> timeSts;
    quint8 aux1 = 0;
    Coordinates position; // metres
    Coordinates velocity; // m/s
    Time time;
    NavDataValue<double> hdop;
    Date date;
};

// Id 26: as GSV_FULL, with the receiver's signal codes.
struct GSV2_FULL
{
    QString talker;
    quint16 messageCount = 0;
    quint16 messageNumber = 0;
    quint16 satellitesInView = 0;
    quint16 systems[4] = {};
    quint16 satelliteIds[4] = {};
    quint16 signal1Codes[4] = {};
    quint16 signal2Codes[4] = {};
    quint16 elevations[4] = {};
    qint32 azimuths[4] = {};
    quint16 snrs1[4] = {};
    quint16 snrs2[4] = {};
    quint16 usedFlags[4] = {};
};

// Id 27: standard deviations of the receiver position, east/north/up.
struct POS_ACR_ENU
{
    quint32 leadWord = 0;
    Coordinates deviations;
    NavDataValue<int> status;
};

// Id 28: attitude angles in degrees.
struct YPR_DEG
{
    quint32 leadWord = 0;
    NavDataValue<int> posSts;
    NavDataValue<int> timeSts;
    quint8 aux1 = 0;
    quint8 aux2 = 0;
    NavDataValue<double> roll;
    NavDataValue<double> pitch;
    NavDataValue<double> yaw;
    NavDataValue<double> timeOfDay; // hhmmss
};

// Id 29: antenna vectors of a two-antenna heading solution.
struct HVECT
{
    quint32 leadWord = 0;
    NavDataValue<int> posSts;
    NavDataValue<int> timeSts;
    quint8 aux1 = 0;
    NavDataValue<double> aux2;
    Coordinates slaveAntenna;
    Coordinates masterAntenna;
    NavDataValue<double> timeOfDay; // hhmmss
};

// Id 30: standard deviations of the receiver position, ECEF.
struct POS_ACR_ECEF
{
    quint32 leadWord = 0;
    Coordinates deviations;
    NavDataValue<int> status;
};

// Id 31: standard deviations of the receiver velocity, ECEF.
struct VEL_ACR_ECEF
{
    quint32 leadWord = 0;
    Coordinates deviations;
    NavDataValue<int> status;
};

// One satellite entry of message 23, as it stands on the wire.
struct GSV_FULL_ENTRY
{
    quint8 system = 0; // index 0-5: GPS, GLONASS, BeiDou, Galileo, IRNSS, SBAS
    quint8 satelliteId = 0;
    quint16 azimuth = 0;
    quint8 elevation = 0;
    quint8 snr1 = 0; // 0 = none
    quint8 snr2 = 0; // 0 = none
    quint8 used = 0;
};

// One satellite entry of message 26.
struct GSV2_FULL_ENTRY
{
    quint8 system = 0;
    quint8 satelliteId = 0;
    quint8 signal1Code = 0;
    quint8 signal2Code = 0;
    quint16 azimuth = 0;
    quint8 elevation = 0;
    quint8 snr1 = 0;
    quint8 snr2 = 0;
    quint8 used = 0;
};

Q_DECLARE_METATYPE(RTIME_RDATE)
Q_DECLARE_METATYPE(RPOS_ECEF)
Q_DECLARE_METATYPE(RVEL_ECEF)
Q_DECLARE_METATYPE(RPOS_LLA)
Q_DECLARE_METATYPE(RVEL_ENU)
Q_DECLARE_METATYPE(RSOL_ATR)
Q_DECLARE_METATYPE(BPOS_ECEF)
Q_DECLARE_METATYPE(GSV_FULL)
Q_DECLARE_METATYPE(RSOL_FULL)
Q_DECLARE_METATYPE(RSOL_iFULL)
Q_DECLARE_METATYPE(GSV2_FULL)
Q_DECLARE_METATYPE(POS_ACR_ENU)
Q_DECLARE_METATYPE(YPR_DEG)
Q_DECLARE_METATYPE(HVECT)
Q_DECLARE_METATYPE(POS_ACR_ECEF)
Q_DECLARE_METATYPE(VEL_ACR_ECEF)

// Registers the sixteen records for queued connections and signal spies.
void registerBinaryRecordMetaTypes();
