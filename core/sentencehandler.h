#pragma once

#include "core/binaryrecords.h"
#include "core/interfaces.h"
#include "core/navigationtypes.h"
#include "core/nmearecords.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

class ParserProxy;

// One row of a signal-band table: plain NMEA gives the satellites of one
// system a different number range per signal band.
struct SignalBand
{
    int signalId = 0;
    short idLow = 0;
    short idHigh = 0;
    QString name;
    int idOffset = 0;  // added to a number of the band to get the satellite id
    int bandIndex = 0; // 0 first band, 1 second (and third) band
};

// The ids marked used in the messages of one satellite cycle. Publishing hands
// out the set of the last cycle again when nothing changed, so a steady
// receiver costs no allocation per message.
class UsedSatelliteIds
{
public:
    void insert(int id);
    // The collected ids as a set; the collection starts afresh.
    QSet<int> take();
    void clear() { ids.clear(); }
    bool isEmpty() const { return ids.isEmpty(); }

private:
    QVarLengthArray<int, 64> ids;
    QSet<int> published;
};

// NMEA hemisphere letter to the hemisphere code of GeoCoordinate: N 0, S 1, W 2, E 3, other 0.
int hemisphereCode(char letter);
// Quality indicator of a GNS mode text: the first of M R P F D A E S N that the text contains.
int gnsModeToQuality(const QString& mode);
int gnsModeToQuality(QLatin1String mode);
// Offset from a band's satellite number to the satellite id, by band signal id.
int signalIdOffset(int signalId);
// Name of an NMEA 4.11 signal id of a system; "unknown" when not listed.
QString signalName(int system, int signalId);

// Turns the records of both protocols into typed navigation values: whatever
// the protocol, one quantity always leaves through the same signal. It keeps no
// history of values, only the times of the last-fix rule and the satellites of
// the message cycles being collected.
class SentenceHandler : public QObject
{
    Q_OBJECT
public:
    using SatelliteMap = QMap<SatNavSysEnum, QVector<SatelliteInfo>>;
    using UsedMap = QMap<SatNavSysEnum, UsedSatelliteIds>;

    explicit SentenceHandler(QObject* parent = nullptr);

    // Replaces the proxy whose records and reset notices are handled; null for none.
    void setParserProxy(ParserProxy* proxy);

    // Band tables: the common row followed by the rows of the talker's or system's table.
    QList<SignalBand> bandsForTalker(const QString& talker) const;
    QList<SignalBand> bandsForSystem(int system) const;
    // First row whose number range holds the number; a default band when none does.
    SignalBand signalBandById(int system, int number) const;
    int signalIdByTalker(const QString& talker, int number) const;

    static SatNavSysEnum gsaSystem(short systemId);
    // A system or band signal id to its system; SBAS, several systems and unknown give 0.
    static SatNavSysEnum normalisedSystem(int value);
    // NMEA 4.11 numbering: numbers that belong to SBAS move there.
    static QPair<SatNavSysEnum, int> remapSatelliteId(SatNavSysEnum system, int number);
    static bool isSecondBand(int system, int signalId);
    static SignalBand bandForNmeaSignal(int system, int signalId);
    static QString binarySignalName(int system, int signalCode);

    SatelliteInfo satelliteFromGsv(const GSV& sentence, SatNavSysEnum system, int k) const;
    static SatelliteInfo satelliteFromTaggedGsv(const GSV& sentence, SatNavSysEnum system, int k,
                                                int satelliteId);
    static SatelliteInfo satelliteFromGsvFull(const GSV_FULL& sentence, int k);
    // Also marks the slot's satellite used in the current GSV2_FULL cycle.
    SatelliteInfo satelliteFromGsv2Full(const GSV2_FULL& sentence, SatNavSysEnum system, int k);
    // One entry per satellite id; the per-band entries of an id fill its second C/No.
    static QVector<SatelliteInfo> mergeSatellites(QVector<SatelliteInfo> satellites);

signals:
    void setCoordinate(GeoCoordinate coordinate);
    void setCoordinateLatLon(GeoCoordinate coordinate);
    void setCoordinate(double time, GeoCoordinate coordinate, short quality);
    void setUTC(Time time);
    void setDate(NavDataValue<int> date);
    void setDate(Date date);
    void setHDOP(NavDataValue<double> hdop);
    void setPDOP(NavDataValue<double> pdop);
    void setVDOP(NavDataValue<double> vdop);
    void setSpeed(NavDataValue<double> speed);
    void setCourse(NavDataValue<double> course);
    void setFixMode(signed char cMode, short dMode);
    void setPositioningSystemMode(NavDataValue<signed char> mode);
    void setQuality(NavDataValue<short> qualityIndicator);
    void setUsedSatellites(SatNavSysEnum navSys, QSet<int> usedSatelliteIds);
    void setSatellites(SatNavSysEnum navSys, QVector<SatelliteInfo> info);
    void setCoordReceiver(Coordinates coordReceiver, NavDataValue<int> sts);
    void setCoordBS(Coordinates coordBS, NavDataValue<int> sts);
    void setSpeedECEF(Coordinates speedECEF, NavDataValue<int> sts);
    void setSpeedENU(Coordinates speedENU, NavDataValue<double> ven, NavDataValue<double> cog,
                     NavDataValue<int> sts);
    void setTotalSA(NavDataValue<int> num);
    void setARF(NavDataValue<float> arf);
    void setAge(NavDataValue<int> age);
    void setClmb(NavDataValue<double> clmb);
    void setRoll(NavDataValue<double> roll);
    void setPitch(NavDataValue<double> pitch);
    void setYaw(NavDataValue<double> yaw);
    void posStsChangedInAxes(NavDataValue<int> sts);
    void setCoordSA(Coordinates coordSA);
    void setCoordMA(Coordinates coordMA);
    void setStdCoordECEF(Coordinates stdCoord, NavDataValue<int> sts);
    void setStdSpeedECEF(Coordinates stdSpeed, NavDataValue<int> sts);
    void setStdCoordENU(Coordinates stdCoordENU, NavDataValue<int> sts);
    void setReceiverCoordLLA(GeoCoordinate coordinate, NavDataValue<int> sts);

protected slots:
    void handleSentence(GGA sentence);
    void handleSentence(GSA sentence, NMEA_MODE nmeaMode);
    void handleSentence(GST sentence);
    void handleSentence(GSV sentence, NMEA_MODE nmeaMode);
    void handleSentence(RMC sentence);
    void handleSentence(VTG sentence);
    void handleSentence(ZDA sentence);
    void handleSentence(HDG sentence, NMEA_MODE nmeaMode);
    void handleSentence(GNS sentence);
    void handleSentence(RTIME_RDATE sentence);
    void handleSentence(RPOS_ECEF sentence);
    void handleSentence(RVEL_ECEF sentence);
    void handleSentence(RPOS_LLA sentence);
    void handleSentence(RVEL_ENU sentence);
    void handleSentence(RSOL_ATR sentence);
    void handleSentence(BPOS_ECEF sentence);
    void handleSentence(GSV_FULL sentence);
    void handleSentence(RSOL_FULL sentence);
    void handleSentence(RSOL_iFULL sentence);
    void handleSentence(GSV2_FULL sentence);
    void handleSentence(POS_ACR_ENU sentence);
    void handleSentence(YPR_DEG sentence);
    void handleSentence(HVECT sentence);
    void handleSentence(POS_ACR_ECEF sentence);
    void handleSentence(VEL_ACR_ECEF sentence);

    void showLastDataGGA();
    void showLastDataGSA();
    void showLastDataGSV();
    void showLastDataZDA();
    void showLastDataVTG();
    void showLastDataRMC();
    void showLastDataGST();
    void showLastDataHDG();
    void showLastDataGNS();
    void showLastDataRTIME_RDATE();
    void showLastDataRPOS_ECEF();
    void showLastDataRVEL_ECEF();
    void showLastDataRPOS_LLA();
    void showLastDataRVEL_ENU();
    void showLastDataRSOL_ATR();
    void showLastDataBPOS_ECEF();
    void showLastDataGSV_FULL();
    void showLastDataRSOL_FULL();
    void showLastDataRSOL_iFULL();
    void showLastDataGSV2_FULL();
    void showLastDataPOS_ACR_ENU();
    void showLastDataYPR_DEG();
    void showLastDataHVECT();
    void showLastDataPOS_ACR_ECEF();
    void showLastDataVEL_ACR_ECEF();

    void showLastDataNavSystemGps();
    void showLastDataNavSystemGlonass();
    void showLastDataNavSystemBeiDou();
    void showLastDataNavSystemGalileo();
    void showLastDataNavSystemIrnss();
    void showLastDataNavSystemSbas();

private:
    void initSignalBands();
    const QList<SignalBand>* systemBands(int system) const;
    const SignalBand* findBand(int system, int number) const;

    template<class... Args>
    void connectRecord(ParserProxy* proxy);
    // The slot of a GSV2_FULL record without its used mark.
    static SatelliteInfo gsv2FullSlot(const GSV2_FULL& sentence, SatNavSysEnum system, int k);
    template<class Record, class Build>
    void handleSatelliteGroup(const Record& sentence, int slotCount, UsedMap& used, Build build);

    void emitNoPosition();
    void usedFromMask(SatNavSysEnum system, quint64 mask, int first, int last);
    void clearIfRequested();
    void emitEmptySystem(SatNavSysEnum system);
    void emitEmptySatellitesPerTalker();
    void emitEmptyUsedPerTalker();

    ParserProxy* parserProxy = nullptr;
    SatelliteMap pendingSatellites;
    SatelliteMap completedSatellites;
    UsedMap usedSatellitesFull;
    UsedMap usedSatellitesFull2;
    QMap<QString, SatNavSysEnum> talkers;
    QList<SignalBand> commonBands;
    QList<SignalBand> gpsBands;
    QList<SignalBand> glonassBands;
    QList<SignalBand> galileoBands;
    QList<SignalBand> beidouBands;
    QList<SignalBand> irnssBands;
    QList<SignalBand> sbasBands;
    int satellitesPerGsv = 4;
    int satellitesPerGsv2Full = 4;
    Time lastTime;
    Time lastFixTime;

    QVector<QMetaObject::Connection> proxyConnections;

    struct MaskSet
    {
        quint64 mask = 0;
        int first = 0;
        int last = 0;
        bool known = false;
        QSet<int> ids;
    };
    MaskSet maskSets[NAV_SYS_SBAS + 1];
};
