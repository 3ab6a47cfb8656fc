/*
 * Turns parsed NMEA sentences and binary records into the signals the windows listen to.
 * setParserProxy connects the record types to their handleSentence overloads and the reset notices
 * to the showLastData methods, which send out invalid or empty values. The GGA and GNS handlers
 * share lastTime and lastFixTime, so that a sentence without a position does not wipe one from the
 * same second. Satellite messages come in numbered parts: they gather per system in
 * pendingSatellites and go out as one list with the last part, so the parts of a cycle must arrive
 * in order, starting with number 1.
 */
#include "core/sentencehandler.h"

#include "command/binaryconfigurator.h"
#include "core/controller.h"
#include "core/nmeaangles.h"
#include "core/parserproxy.h"
#include "core/wgs84.h"

#include <cmath>
#include <iterator>


namespace {

// Marks an empty slot in the id array of a binary satellite record, and an unknown elevation or
// C/No in a SatelliteInfo.
constexpr quint16 kUnknown16 = 0xFFFF;
constexpr qint32 kUnknownAzimuth = -1;
constexpr short kQualityNotSent = -1;

struct TalkerRow
{
    // Two letters and a closing zero, so the constructor can also use it as a C string for the
    // talkers map.
    char text[3];
    SatNavSysEnum system;
};

// Handlers that check the talker drop a sentence whose talker is not listed here. The same rows
// fill the talkers map, which decides what the per-talker resets clear.
const TalkerRow kTalkers[] = {
    {"GP", NAV_SYS_GPS},     {"GL", NAV_SYS_GLONASS}, {"GA", NAV_SYS_GALILEO}, {"GB", NAV_SYS_BEIDOU},
    {"GI", NAV_SYS_IRNSS},   {"GS", NAV_SYS_SBAS},    {"GN", NAV_SYS_MULTI},
};

// The talker check without building a string per record.
bool talkerSystem(const char* talker, SatNavSysEnum& system)
{
    for (const TalkerRow& row : kTalkers) {
        // The tests stop at the first mismatch, so a talker of one letter or none is not read past
        // its closing zero. The last test refuses longer texts such as "GPX".
        if (talker[0] == row.text[0] && talker[1] == row.text[1] && talker[2] == '\0') {
            system = row.system;
            return true;
        }
    }
    return false;
}

// The size is tested first because at(0) and at(1) need two characters to exist. On false, system
// keeps the value the caller gave it, which bandsForTalker and signalIdByTalker rely on.
bool talkerSystem(const QString& talker, SatNavSysEnum& system)
{
    if (talker.size() != 2)
        return false;
    for (const TalkerRow& row : kTalkers) {
        if (talker.at(0) == QLatin1Char(row.text[0]) && talker.at(1) == QLatin1Char(row.text[1])) {
            system = row.system;
            return true;
        }
    }
    return false;
}

// Serves QString and QLatin1String alike. A mode text can hold one letter for each system, so the
// table order matters: "AD" gives 2, because D is tried before A, while "NN" or a text without a
// known letter gives 0.
template<class Text>
int modeQuality(const Text& mode)
{
    // Tried in this order: the first letter the text holds decides.
    static const struct
    {
        char letter;
        int quality;
    } kOrder[] = {{'M', 7}, {'R', 4}, {'P', 3}, {'F', 5}, {'D', 2},
                  {'A', 1}, {'E', 6}, {'S', 8}, {'N', 0}};
    for (const auto& row : kOrder) {
        if (mode.contains(QLatin1Char(row.letter)))
            return row.quality;
    }
    return 0;
}

// Height above the ellipsoid; a missing separation is left out. Without an
// altitude there is no height: the separation alone is none.
NavDataValue<double> ellipsoidHeight(const NavDataValue<double>& altitude,
                                     const NavDataValue<double>& separation)
{
    if (!altitude.valid)
        return NavDataValue<double>();
    // An altitude of 120.0 with a separation of -30.5 gives 89.5; without a separation the 120.0
    // goes through unchanged.
    return separation.valid ? altitude.value + separation.value : altitude.value;
}

// A garbled number that passed the checksum ("nan", "1e20") is no position.
GeoCoordinate onEarth(const GeoCoordinate& position)
{
    // GeoCoordinate holds radians, so the limits of 90 and 180 degrees are pi/2 and pi.
    constexpr double kHalfPi = wgs84::kPi / 2.0;
    // Written as negated "within" tests because a comparison with NaN is false: "greater than the
    // limit" would let NaN pass.
    if (!(std::fabs(position.latitude) <= kHalfPi) || !(std::fabs(position.longitude) <= wgs84::kPi)
        || !std::isfinite(position.altitude))
        return GeoCoordinate(false);
    return position;
}

// A height the sentence or record does not hold travels as NaN, which every
// window shows as missing: such a place is not put at 0 m.
GeoCoordinate geoPosition(double latitudeDegrees, char latHemisphere, double longitudeDegrees,
                          char lonHemisphere, const NavDataValue<double>& height)
{
    GeoCoordinate place = onEarth(GeoCoordinate(latitudeDegrees, hemisphereCode(latHemisphere),
                                                longitudeDegrees, hemisphereCode(lonHemisphere),
                                                height.valid ? height.value : 0.0));
    // Set only after onEarth has run: its isfinite test would refuse a NaN height and throw away a
    // good latitude and longitude with it. That is why 0.0 is passed in above.
    if (place.valid && !height.valid)
        place.altitude = std::nan("");
    return place;
}

// A position needs both angles; an empty longitude must not become 0 degrees.
GeoCoordinate nmeaPosition(const NavDataValue<double>& latitude, char latHemisphere,
                           const NavDataValue<double>& longitude, char lonHemisphere,
                           const NavDataValue<double>& height)
{
    if (!latitude.valid || !longitude.valid)
        return GeoCoordinate(false);
    // NMEA packs degrees and minutes into one number, so 5230.0 means 52 degrees 30 minutes and
    // becomes 52.5.
    return geoPosition(nmeaToDegrees(latitude.value), latHemisphere, nmeaToDegrees(longitude.value),
                       lonHemisphere, height);
}

// For records that already hold plain degrees, hence no nmeaToDegrees step. The hemisphere letters
// come as numbers and are cast back to characters.
template<class Record>
GeoCoordinate binaryPosition(const Record& r, const NavDataValue<double>& height)
{
    if (!r.latitude.valid || !r.longitude.valid)
        return GeoCoordinate(false);
    return geoPosition(r.latitude.value, char(r.latHemisphere.value), r.longitude.value,
                       char(r.lonHemisphere.value), height);
}

// Binary attitude records hold their time of day as hhmmss.
Time attitudeTime(const NavDataValue<double>& timeOfDay)
{
    return timeOfDay.valid ? Time(timeOfDay.value, Time::HHMMSS) : Time();
}

// One system's names as plain literals, the input from which a SignalNameTable is built.
struct SignalNames
{
    int system;
    std::initializer_list<const char*> names; // by signal id or code, from `first`
    // The number that the first name in the list belongs to: 1 for NMEA signal ids, 0 for the
    // codes of binary records.
    int first;
};

// The names as shared strings, made once and indexed by system and id:
// handing one out copies no text.
class SignalNameTable
{
public:
    // N is deduced from the array, so a system can be added without a row count to keep up to
    // date.
    template<size_t N>
    explicit SignalNameTable(const SignalNames (&tables)[N]) : unknown(QStringLiteral("unknown"))
    {
        for (const SignalNames& t : tables) {
            // The system is used as an index without a check, so a row's system must lie between 0
            // and NAV_SYS_SBAS.
            QVector<QString>& names = bySystem[t.system];
            // Fills the places below `first` with null strings. Id 0 of an NMEA list is such a
            // hole, and name() reports it as unknown.
            names.resize(t.first);
            for (const char* name : t.names)
                names.append(QString::fromLatin1(name));
        }
    }

    // Returns a reference into the table. A system outside the array, a negative id, an id past
    // the end of the list and a hole give "unknown" rather than an error.
    const QString& name(int system, int id) const
    {
        if (system < 0 || system >= kSystems || id < 0)
            return unknown;
        const QVector<QString>& names = bySystem[system];
        return id < names.size() && !names.at(id).isNull() ? names.at(id) : unknown;
    }

private:
    // Makes NAV_SYS_SBAS the last valid index of the array below; a system numbered above it gets
    // "unknown".
    static constexpr int kSystems = NAV_SYS_SBAS + 1;
    QVector<QString> bySystem[kSystems];
    QString unknown;
};

// The place in a list is the signal id, counted from 1, so a name inserted in the middle would
// shift the ones after it. GPS id 1 is "L1 C/A" and id 8 is "L5-Q". SBAS has no row because
// signalName answers for it without asking the table.
const SignalNames kNmeaSignalNames[] = {
    {NAV_SYS_GPS, {"L1 C/A", "L1 P(Y)", "L1 M", "L2 P(Y)", "L2C-M", "L2C-L", "L5-I", "L5-Q"}, 1},
    {NAV_SYS_GLONASS, {"G1 C/A", "G1 P", "G2 C/A", "GLONASS (M) G2 P"}, 1},
    {NAV_SYS_GALILEO, {"E5a", "E5b", "E5 a+b", "E6-A", "E6-BC", "L1-A", "L1-BC"}, 1},
    {NAV_SYS_BEIDOU,
     {"B1I", "B1Q", "B1C", "B1A", "B2-a", "B2-b", "B2 a+b", "B3I", "B3Q", "B3A", "B2I", "B2Q"},
     1},
    {NAV_SYS_IRNSS, {"L5-SPS", "S-SPS", "L5-RS", "S-RS", "L1-SPS"}, 1},
};

// Indexed by the signal code of a binary record, from 0. The numbers are not those of the NMEA
// table: for GPS, 1 is "L1 P" here but "L1 C/A" there, so the two tables must not be exchanged.
const SignalNames kBinarySignalNames[] = {
    {NAV_SYS_GPS,
     {"L1 C/A", "L1 P", "L1 P(Y)", "L2 P", "L2 P(Y)", "L2C(M)", "L2C(L)", "L2C(M+L)", "L5(I)", "L5(Q)",
      "L5(I+Q)", "L1C(D)", "L1C(P)", "L1C-(D+P)"},
     0},
    {NAV_SYS_GLONASS,
     {"G1 SP", "G1 HP", "G2 SP", "G2 HP", "G1A", "G1B", "G1X", "G2A", "G2B", "G2X", "G3I", "G3Q", "G3X"},
     0},
    {NAV_SYS_GALILEO,
     {"E1 B", "E5A(I)", "E5A(Q)", "E5A(I+Q)", "E5B(I)", "E5B(Q)", "E5B(I+Q)", "E5(A+B) I", "E5(A+B) Q",
      "E5(A+B) I+Q", "E1 C", "E1 B+C"},
     0},
    {NAV_SYS_BEIDOU,
     {"B1(I)", "B1CD", "B1CP", "B1CX", "B2I", "B2bD", "B2bP", "B2bX", "B2aD", "B2aP", "B2aX", "B3(I)",
      "B3(Q)", "B3(I+Q)"},
     0},
    {NAV_SYS_IRNSS,
     {"SPS L5(I)", "SPS L5(Q)", "SPS L5(I+Q)", "SPS S-band(I)", "SPS S-band(Q)", "SPS S-band(I+Q)", "L1P",
      "L1D", "L1X"},
     0},
    {NAV_SYS_SBAS, {"L1 C/A", "L5(I)", "L5(Q)", "L5(I+Q)"}, 0},
};

// Must stay below the two arrays: objects in one source file are initialised in the order they are
// written.
const SignalNameTable kNmeaNames(kNmeaSignalNames);
const SignalNameTable kBinaryNames(kBinarySignalNames);

// Empties a list; its storage stays for the next cycle unless a receiver still holds it.
void emptyKeepingStorage(QVector<SatelliteInfo>& list)
{
    // A QVector shares its data between copies. Clearing one that a receiver still holds would
    // first have to detach from the shared data, so a fresh list takes its place and the receiver
    // keeps the old one.
    if (list.isDetached())
        list.clear();
    else
        list = QVector<SatelliteInfo>();
}

} // namespace

// Keeps the list free of duplicates, which the comparison in take depends on.
void UsedSatelliteIds::insert(int id)
{
    if (!ids.contains(id))
        ids.append(id);
}

// Hands out the ids collected since the last take or clear and starts a new collection. While they
// are the same as last time, in whatever order, the set already published is returned and no new
// one is built.
QSet<int> UsedSatelliteIds::take()
{
    // With equal sizes and no duplicates in ids, finding each id in published proves the two
    // equal: 7, 3 matches the set of 3 and 7.
    bool same = published.size() == ids.size();
    for (int i = 0; same && i < ids.size(); ++i)
        same = published.contains(ids.at(i));
    if (!same) {
        QSet<int> set;
        set.reserve(ids.size());
        for (int id : qAsConst(ids))
            set.insert(id);
        published = set;
    }
    // Only the collection is emptied; published stays for comparison with the next cycle.
    ids.clear();
    return published;
}

int hemisphereCode(char letter)
{
    switch (letter) {
    case 'S':
        return HEMISPHERE_SOUTH;
    case 'W':
        return HEMISPHERE_WEST;
    case 'E':
        return HEMISPHERE_EAST;
    // Covers 'N' and also a letter that is missing or unknown, so the function has a result for
    // any input.
    default:
        return HEMISPHERE_NORTH;
    }
}

int gnsModeToQuality(const QString& mode)
{
    return modeQuality(mode);
}

// Lets the GNS handler pass its character array without building a QString for each sentence.
int gnsModeToQuality(QLatin1String mode)
{
    return modeQuality(mode);
}

// Repeats the offsets of initSignalBands for a caller that holds only a signal id, so the two must
// be changed together. Signal id 9 covers the received GPS numbers 129 to 192 and gives -128,
// which turns 130 into satellite 2.
int signalIdOffset(int signalId)
{
    switch (signalId) {
    case 8:
    case 11:
    case 13:
    case 16:
    case 19:
        return -64;
    case 9:
    case 14:
        return -128;
    default:
        return 0;
    }
}

QString signalName(int system, int signalId)
{
    // Handled ahead of the table, which has no SBAS names; the signal id makes no difference here.
    if (system == NAV_SYS_SBAS)
        return QStringLiteral("L1");
    return kNmeaNames.name(system, signalId);
}

SentenceHandler::SentenceHandler(QObject* parent) : QObject(parent)
{
    // Qt needs the argument types of a queued connection registered, or the signal is not
    // delivered. A new type carried by a signal of this class belongs in this list too.
    registerNmeaRecordMetaTypes();
    registerBinaryRecordMetaTypes();
    qRegisterMetaType<GeoCoordinate>();
    qRegisterMetaType<Coordinates>();
    qRegisterMetaType<Date>();
    qRegisterMetaType<Time>();
    qRegisterMetaType<NavDataValue<signed char>>();
    qRegisterMetaType<NavDataValue<short>>();
    qRegisterMetaType<NavDataValue<int>>();
    qRegisterMetaType<NavDataValue<float>>();
    qRegisterMetaType<NavDataValue<double>>();
    qRegisterMetaType<SatNavSysEnum>();
    qRegisterMetaType<QSet<int>>();
    qRegisterMetaType<QVector<SatelliteInfo>>();

    // The resets walk this map to send an empty list or set for each system that a known talker
    // stands for.
    for (const TalkerRow& row : kTalkers)
        talkers.insert(QLatin1String(row.text), row.system);
    initSignalBands();
}

// Each row ties a range of received satellite numbers to a band and tells how to get back to the
// satellite's own number. GPS 70 lies in 65 to 128, so it is the L2 signal of satellite 70 - 64 =
// 6. Ranges of one system must not overlap, because findBand takes the first match.
void SentenceHandler::initSignalBands()
{
    // The index is 0 for the first band and 1 for a further one. GPS L2 and L5 both have 1, so
    // gsvSlot puts the C/No of either into snr2.
    const auto band = [](int signalId, short low, short high, const char* name, int offset, int index) {
        SignalBand b;
        b.signalId = signalId;
        b.idLow = low;
        b.idHigh = high;
        b.name = QLatin1String(name);
        b.idOffset = offset;
        b.bandIndex = index;
        return b;
    };
    // Number 0 is matched by this row whatever the system, since findBand looks here first.
    commonBands = {band(0, 0, 0, "-", 0, 0)};
    gpsBands = {band(7, 1, 64, "L1", 0, 0), band(8, 65, 128, "L2", -64, 1),
                band(9, 129, 192, "L5", -128, 1)};
    glonassBands = {band(10, 1, 64, "F1", 0, 0), band(11, 65, 128, "F2", -64, 1)};
    galileoBands = {band(12, 1, 64, "E1", 0, 0), band(13, 65, 128, "E5b", -64, 1),
                    band(14, 129, 192, "E5a", -128, 1)};
    beidouBands = {band(15, 1, 64, "B1", 0, 0), band(16, 65, 128, "B2", -64, 1)};
    irnssBands = {band(18, 1, 64, "L5", 0, 0), band(19, 65, 128, "S", -64, 1)};
    sbasBands = {band(20, 120, 160, "L1", 0, 0)};
}

// May be called again to change the proxy, or with null to leave the handler unconnected. The old
// connections go first, otherwise the former proxy would keep delivering records.
void SentenceHandler::setParserProxy(ParserProxy* proxy)
{
    // Cut one by one through their handles, so connections made elsewhere between the same objects
    // are left alone.
    for (const QMetaObject::Connection& c : qAsConst(proxyConnections))
        disconnect(c);
    proxyConnections.clear();
    parserProxy = proxy;
    if (!proxy)
        return;

    // Each line gives the exact argument list that a sentenceIsReceived signal and a
    // handleSentence overload have in common. A new record without a line here would compile, yet
    // not reach its handler.
    connectRecord<GGA>(proxy);
    connectRecord<GSA, NMEA_MODE>(proxy);
    connectRecord<GST>(proxy);
    connectRecord<GSV, NMEA_MODE>(proxy);
    connectRecord<RMC>(proxy);
    connectRecord<VTG>(proxy);
    connectRecord<ZDA>(proxy);
    connectRecord<HDG, NMEA_MODE>(proxy);
    connectRecord<GNS>(proxy);
    connectRecord<RTIME_RDATE>(proxy);
    connectRecord<RPOS_ECEF>(proxy);
    connectRecord<RVEL_ECEF>(proxy);
    connectRecord<RPOS_LLA>(proxy);
    connectRecord<RVEL_ENU>(proxy);
    connectRecord<RSOL_ATR>(proxy);
    connectRecord<BPOS_ECEF>(proxy);
    connectRecord<GSV_FULL>(proxy);
    connectRecord<RSOL_FULL>(proxy);
    connectRecord<RSOL_iFULL>(proxy);
    connectRecord<GSV2_FULL>(proxy);
    connectRecord<POS_ACR_ENU>(proxy);
    connectRecord<YPR_DEG>(proxy);
    connectRecord<HVECT>(proxy);
    connectRecord<POS_ACR_ECEF>(proxy);
    connectRecord<VEL_ACR_ECEF>(proxy);

    using Notice = void (ParserProxy::*)();
    using Reset = void (SentenceHandler::*)();
    // Pairs of notice and reset held as data, so a single loop connects them and stores the
    // handles. A new reset needs its row here.
    static const struct
    {
        Notice notice;
        Reset reset;
    } kResets[] = {
        {&ParserProxy::showLastDataGGA, &SentenceHandler::showLastDataGGA},
        {&ParserProxy::showLastDataGSA, &SentenceHandler::showLastDataGSA},
        {&ParserProxy::showLastDataGSV, &SentenceHandler::showLastDataGSV},
        {&ParserProxy::showLastDataZDA, &SentenceHandler::showLastDataZDA},
        {&ParserProxy::showLastDataVTG, &SentenceHandler::showLastDataVTG},
        {&ParserProxy::showLastDataRMC, &SentenceHandler::showLastDataRMC},
        {&ParserProxy::showLastDataGST, &SentenceHandler::showLastDataGST},
        {&ParserProxy::showLastDataHDG, &SentenceHandler::showLastDataHDG},
        {&ParserProxy::showLastDataGNS, &SentenceHandler::showLastDataGNS},
        {&ParserProxy::showLastDataRTIME_RDATE, &SentenceHandler::showLastDataRTIME_RDATE},
        {&ParserProxy::showLastDataRPOS_ECEF, &SentenceHandler::showLastDataRPOS_ECEF},
        {&ParserProxy::showLastDataRVEL_ECEF, &SentenceHandler::showLastDataRVEL_ECEF},
        {&ParserProxy::showLastDataRPOS_LLA, &SentenceHandler::showLastDataRPOS_LLA},
        {&ParserProxy::showLastDataRVEL_ENU, &SentenceHandler::showLastDataRVEL_ENU},
        {&ParserProxy::showLastDataRSOL_ATR, &SentenceHandler::showLastDataRSOL_ATR},
        {&ParserProxy::showLastDataBPOS_ECEF, &SentenceHandler::showLastDataBPOS_ECEF},
        {&ParserProxy::showLastDataGSV_FULL, &SentenceHandler::showLastDataGSV_FULL},
        {&ParserProxy::showLastDataRSOL_FULL, &SentenceHandler::showLastDataRSOL_FULL},
        {&ParserProxy::showLastDataRSOL_iFULL, &SentenceHandler::showLastDataRSOL_iFULL},
        {&ParserProxy::showLastDataGSV2_FULL, &SentenceHandler::showLastDataGSV2_FULL},
        {&ParserProxy::showLastDataPOS_ACR_ENU, &SentenceHandler::showLastDataPOS_ACR_ENU},
        {&ParserProxy::showLastDataYPR_DEG, &SentenceHandler::showLastDataYPR_DEG},
        {&ParserProxy::showLastDataHVECT, &SentenceHandler::showLastDataHVECT},
        {&ParserProxy::showLastDataPOS_ACR_ECEF, &SentenceHandler::showLastDataPOS_ACR_ECEF},
        {&ParserProxy::showLastDataVEL_ACR_ECEF, &SentenceHandler::showLastDataVEL_ACR_ECEF},
        {&ParserProxy::showLastDataNavSystemGps, &SentenceHandler::showLastDataNavSystemGps},
        {&ParserProxy::showLastDataNavSystemGlonass, &SentenceHandler::showLastDataNavSystemGlonass},
        {&ParserProxy::showLastDataNavSystemBeiDou, &SentenceHandler::showLastDataNavSystemBeiDou},
        {&ParserProxy::showLastDataNavSystemGalileo, &SentenceHandler::showLastDataNavSystemGalileo},
        {&ParserProxy::showLastDataNavSystemIrnss, &SentenceHandler::showLastDataNavSystemIrnss},
        {&ParserProxy::showLastDataNavSystemSbas, &SentenceHandler::showLastDataNavSystemSbas},
    };
    for (const auto& route : kResets)
        proxyConnections.append(connect(proxy, route.notice, this, route.reset));
}

// qOverload picks signal and handler by the same argument list, so a missing overload on either
// side fails to compile instead of going unnoticed. The handle is kept for the next
// setParserProxy.
template<class... Args>
void SentenceHandler::connectRecord(ParserProxy* proxy)
{
    proxyConnections.append(connect(proxy, qOverload<Args...>(&ParserProxy::sentenceIsReceived), this,
                                    qOverload<Args...>(&SentenceHandler::handleSentence)));
}

// ---- Band tables and conversions ----

const QList<SignalBand>* SentenceHandler::systemBands(int system) const
{
    switch (system) {
    case NAV_SYS_GPS:
        return &gpsBands;
    case NAV_SYS_GLONASS:
        return &glonassBands;
    case NAV_SYS_GALILEO:
        return &galileoBands;
    case NAV_SYS_BEIDOU:
        return &beidouBands;
    case NAV_SYS_IRNSS:
        return &irnssBands;
    case NAV_SYS_SBAS:
        return &sbasBands;
    // There is no case for NAV_SYS_MULTI or NAV_SYS_NONE; callers take null as "only the common
    // row applies".
    default:
        return nullptr;
    }
}

QList<SignalBand> SentenceHandler::bandsForSystem(int system) const
{
    QList<SignalBand> bands = commonBands;
    if (const QList<SignalBand>* own = systemBands(system))
        bands += *own;
    return bands;
}

QList<SignalBand> SentenceHandler::bandsForTalker(const QString& talker) const
{
    // Stays NAV_SYS_NONE for an unknown talker, whose list then holds just the common row.
    SatNavSysEnum system = NAV_SYS_NONE;
    talkerSystem(talker, system);
    return bandsForSystem(system);
}

// Searches the common row and then the system's rows, as bandsForSystem lists
// them, without building the list.
const SignalBand* SentenceHandler::findBand(int system, int number) const
{
    for (const QList<SignalBand>* table : {&commonBands, systemBands(system)}) {
        if (!table)
            continue;
        for (const SignalBand& band : *table) {
            // Both ends belong to the range: for Galileo, 64 is E1, 65 is E5b, and 200 matches
            // nothing. The pointer leads into the member tables, which must not change while a
            // caller uses it.
            if (band.idLow <= number && number <= band.idHigh)
                return &band;
        }
    }
    return nullptr;
}

SignalBand SentenceHandler::signalBandById(int system, int number) const
{
    const SignalBand* band = findBand(system, number);
    return band ? *band : SignalBand();
}

// A result of 0 can mean the common row as well as no match, because the common row has signal id
// 0 itself.
int SentenceHandler::signalIdByTalker(const QString& talker, int number) const
{
    SatNavSysEnum system = NAV_SYS_NONE;
    talkerSystem(talker, system);
    const SignalBand* band = findBand(system, number);
    return band ? band->signalId : 0;
}

// Reads the system id of a tagged GSA. It counts differently from normalisedSystem: IRNSS is 6
// here and 5 there, so the two must not be swapped. Number 5 has no case and gives NAV_SYS_NONE.
SatNavSysEnum SentenceHandler::gsaSystem(short systemId)
{
    switch (systemId) {
    case 1:
        return NAV_SYS_GPS;
    case 2:
        return NAV_SYS_GLONASS;
    case 3:
        return NAV_SYS_GALILEO;
    case 4:
        return NAV_SYS_BEIDOU;
    case 6:
        return NAV_SYS_IRNSS;
    default:
        return NAV_SYS_NONE;
    }
}

// Accepts either a system number, 1 to 5, or a signal id from the band tables: 13, the E5b band,
// gives NAV_SYS_GALILEO. Signal id 20, the SBAS one, has no case, and handleSatelliteGroup sets
// SBAS apart before it calls this.
SatNavSysEnum SentenceHandler::normalisedSystem(int value)
{
    switch (value) {
    case 1:
    case 7:
    case 8:
    case 9:
        return NAV_SYS_GPS;
    case 2:
    case 10:
    case 11:
        return NAV_SYS_GLONASS;
    case 3:
    case 12:
    case 13:
    case 14:
        return NAV_SYS_GALILEO;
    case 4:
    case 15:
    case 16:
        return NAV_SYS_BEIDOU;
    case 5:
    case 18:
    case 19:
        return NAV_SYS_IRNSS;
    default:
        return NAV_SYS_NONE;
    }
}

// Finds SBAS satellites among the numbers sent for another system and gives them their own numbers
// from 120 up: GPS 46 becomes SBAS 46 + 87 = 133. Tagged GSA and GSV both use this mapping, so a
// satellite has the same number among the used ones and the visible ones.
QPair<SatNavSysEnum, int> SentenceHandler::remapSatelliteId(SatNavSysEnum system, int number)
{
    const auto sbas = [](int n) { return qMakePair(NAV_SYS_SBAS, n); };
    switch (system) {
    case NAV_SYS_GPS:
        // Number 64 is left out of the range and stays a GPS satellite; 65 to 70 become SBAS 152
        // to 157.
        if (number >= 33 && number <= 70 && number != 64)
            return sbas(number + 87);
        break;
    case NAV_SYS_GLONASS:
        if (number >= 33 && number <= 64)
            return sbas(number + 87);
        // GLONASS numbers sent as 65 to 99 become 1 to 35.
        if (number >= 65 && number <= 99)
            return qMakePair(NAV_SYS_GLONASS, number - 64);
        break;
    case NAV_SYS_GALILEO:
        // Starts at 37 because Galileo's own satellites take up the numbers to 36.
        if (number >= 37 && number <= 64)
            return sbas(number + 87);
        break;
    case NAV_SYS_BEIDOU:
        // Adds 55 rather than 87, as the SBAS numbers start at 65 here: 65 + 55 is 120 again.
        if (number >= 65)
            return sbas(number + 55);
        break;
    case NAV_SYS_IRNSS:
        if (number >= 33 && number <= 64)
            return sbas(number + 87);
        break;
    default:
        break;
    }
    return qMakePair(system, number);
}

// Takes NMEA signal ids, numbered as in kNmeaSignalNames, and must follow a change there. For GPS,
// 4 to 8 run from L2 P(Y) to L5-Q, so L2 and L5 both count as second. Galileo is the other way
// round: 1 to 5 are E5 and E6, while its L1 signals come last, at 6 and 7.
bool SentenceHandler::isSecondBand(int system, int signalId)
{
    switch (system) {
    case NAV_SYS_GPS:
        return signalId >= 4 && signalId <= 8;
    case NAV_SYS_GLONASS:
        return signalId == 3 || signalId == 4;
    case NAV_SYS_GALILEO:
        return signalId >= 1 && signalId <= 5;
    case NAV_SYS_BEIDOU:
        return signalId >= 5 && signalId <= 12;
    case NAV_SYS_IRNSS:
        return signalId == 2 || signalId == 4;
    default:
        return false;
    }
}

// For tagged sentences, where the signal id names the band. The satellite number plays no part in
// it, so no idOffset is set.
SignalBand SentenceHandler::bandForNmeaSignal(int system, int signalId)
{
    SignalBand band;
    // Holds the system here, not a signal id of the band tables. gsvSlot reads just the name and
    // the index of the band.
    band.signalId = system;
    band.name = signalName(system, signalId);
    band.bandIndex = isSecondBand(system, signalId) ? 1 : 0;
    return band;
}

QString SentenceHandler::binarySignalName(int system, int signalCode)
{
    return kBinaryNames.name(system, signalCode);
}

// ---- Satellite builders ----

namespace {

// A slot of a binary satellite record: 0 marks an unknown position or C/No.
template<class Record>
SatelliteInfo binarySlot(const Record& sentence, int k)
{
    SatelliteInfo info;
    info.id = sentence.satelliteIds[k];
    info.elevation = sentence.elevations[k] == 0 ? kUnknown16 : sentence.elevations[k];
    info.azimuth = sentence.azimuths[k] == 0 ? kUnknownAzimuth : sentence.azimuths[k];
    // One binary slot holds the C/No of both signals, so these lists go out without
    // mergeSatellites.
    info.snr1 = sentence.snrs1[k] == 0 ? kUnknown16 : sentence.snrs1[k];
    info.snr2 = sentence.snrs2[k] == 0 ? kUnknown16 : sentence.snrs2[k];
    return info;
}

// A GSV entry has one C/No, that of its band. The field of the other band stays unknown until
// mergeSatellites meets the same satellite there.
SatelliteInfo gsvSlot(const GSV& sentence, int k, const SignalBand& band, int satelliteId)
{
    SatelliteInfo info;
    info.id = quint16(satelliteId);
    info.elevation = sentence.elevations[k].valid ? quint16(sentence.elevations[k].value) : kUnknown16;
    info.azimuth = sentence.azimuths[k].valid ? sentence.azimuths[k].value : kUnknownAzimuth;
    info.snr1 = kUnknown16;
    info.snr2 = kUnknown16;
    if (sentence.snrs[k].valid) {
        if (band.bandIndex != 0)
            info.snr2 = quint16(sentence.snrs[k].value);
        else
            info.snr1 = quint16(sentence.snrs[k].value);
    }
    info.bandName = band.name;
    info.secondBand = band.bandIndex != 0;
    return info;
}

} // namespace

// For untagged sentences, where the satellite number itself tells the band: GLONASS 68 is the F2
// signal of satellite 4, so its C/No goes into snr2.
SatelliteInfo SentenceHandler::satelliteFromGsv(const GSV& sentence, SatNavSysEnum system, int k) const
{
    const int number = sentence.satelliteIds[k].value;
    // A satellite whose number fits no range is kept under this default band rather than dropped.
    static const SignalBand kNoBand;
    const SignalBand* band = findBand(system, number);
    if (!band)
        band = &kNoBand;
    return gsvSlot(sentence, k, *band, number + band->idOffset);
}

// satelliteId must already have been through remapSatelliteId, as must system, because both come
// from the mapped pair.
SatelliteInfo SentenceHandler::satelliteFromTaggedGsv(const GSV& sentence, SatNavSysEnum system, int k,
                                                      int satelliteId)
{
    return gsvSlot(sentence, k, bandForNmeaSignal(system, sentence.signalId), satelliteId);
}

SatelliteInfo SentenceHandler::satelliteFromGsvFull(const GSV_FULL& sentence, int k)
{
    return binarySlot(sentence, k);
}

SatelliteInfo SentenceHandler::satelliteFromGsv2Full(const GSV2_FULL& sentence, SatNavSysEnum system, int k)
{
    // This marking is the one difference from gsv2FullSlot. handleSatelliteGroup marks used
    // satellites itself and therefore builds its slots with gsv2FullSlot.
    if (sentence.usedFlags[k] != 0)
        usedSatellitesFull2[system].insert(qint16(sentence.satelliteIds[k]));
    return gsv2FullSlot(sentence, system, k);
}

// Changes nothing in the handler. The system is needed to name the two codes, since the same code
// names different signals in different systems.
SatelliteInfo SentenceHandler::gsv2FullSlot(const GSV2_FULL& sentence, SatNavSysEnum system, int k)
{
    SatelliteInfo info = binarySlot(sentence, k);
    info.signal1Code = sentence.signal1Codes[k];
    info.signal2Code = sentence.signal2Codes[k];
    info.signal1Name = binarySignalName(system, info.signal1Code);
    info.signal2Name = binarySignalName(system, info.signal2Code);
    return info;
}

// Joins the entries a satellite has in several bands into one, in the order satellites first
// appear. GPS 6 and 70 both arrive with id 6 and leave as one entry with snr1 and snr2 filled. The
// list is taken by value, so its entries can be changed and moved out.
QVector<SatelliteInfo> SentenceHandler::mergeSatellites(QVector<SatelliteInfo> satellites)
{
    QVector<SatelliteInfo> merged;
    merged.reserve(satellites.size());
    for (SatelliteInfo& s : satellites) {
        SatelliteInfo* first = nullptr;
        for (SatelliteInfo& r : merged) {
            if (r.id == s.id) {
                first = &r;
                break;
            }
        }
        if (!first) {
            // A first entry names just its own band; the name of the other one is filled in when
            // an entry for it turns up.
            if (s.secondBand)
                s.signal2Name = s.bandName;
            else
                s.signal1Name = s.bandName;
            merged.append(std::move(s));
        } else if (!first->secondBand && s.secondBand) {
            // secondBand still describes the first entry after this, so a later entry of the other
            // band takes the place of an earlier one: after L1 and L2, an L5 entry replaces the L2
            // values.
            first->snr2 = s.snr2;
            first->signal2Name = s.bandName;
        } else if (first->secondBand && !s.secondBand) {
            first->snr1 = s.snr1;
            first->signal1Name = s.bandName;
        }
    }
    return merged;
}

// ---- Position, time and solution records ----

void SentenceHandler::emitNoPosition()
{
    // A sentence without position in the second of one that had a position
    // (a second talker, or GNS after GGA) must not wipe the position just shown.
    if (lastTime.hours == lastFixTime.hours && lastTime.minutes == lastFixTime.minutes &&
        lastTime.seconds == lastFixTime.seconds)
        return;
    // After a position at 12:00:01, an empty sentence of 12:00:01 returns above, while one of
    // 12:00:02 gets here and clears the display.
    emit setCoordinate(GeoCoordinate(false));
}

// Quality, HDOP and time go out whether or not there is a position. The setCoordinate with three
// arguments needs both a position and a valid time.
void SentenceHandler::handleSentence(GGA sentence)
{
    SatNavSysEnum system;
    // An unknown talker means the whole sentence is ignored; the system found is not used any
    // further here.
    if (!talkerSystem(sentence.talkerId, system))
        return;
    emit setQuality(sentence.qualityIndicator);
    emit setHDOP(sentence.hdop);
    const Time t = sentence.utcTime.valid ? Time(sentence.utcTime.value, Time::HHMMSS) : Time();
    emit setUTC(t);
    // A GGA without a time leaves the last known one in place, and emitNoPosition then compares
    // that.
    if (t.valid)
        lastTime = t;
    const GeoCoordinate position =
        nmeaPosition(sentence.latitude, sentence.latHemisphere, sentence.longitude, sentence.lonHemisphere,
                     ellipsoidHeight(sentence.altitude, sentence.geoidSeparation));
    if (!position.valid) {
        emitNoPosition();
        return;
    }
    emit setCoordinate(position);
    // Records that this second has a position, which emitNoPosition checks for later sentences.
    lastFixTime = lastTime;
    // A quality not sent goes on as a code no receiver has, never as 0 (no solution).
    const NavDataValue<short>& quality = sentence.qualityIndicator;
    if (t.valid)
        emit setCoordinate(sentence.utcTime.value, position, quality.valid ? quality.value : kQualityNotSent);
}

void SentenceHandler::handleSentence(GNS sentence)
{
    SatNavSysEnum system;
    if (!talkerSystem(sentence.talkerId, system))
        return;
    lastTime = sentence.utc;
    emit setUTC(sentence.utc);
    emit setHDOP(sentence.hdop);
    const char* mode = sentence.modeIndicator;
    // GNS gives mode letters in place of a quality number, so the number is derived from them. The
    // array may be full with no closing zero, so qstrnlen stops at its size.
    const short quality = short(gnsModeToQuality(QLatin1String(mode, int(qstrnlen(mode, sizeof sentence.modeIndicator)))));
    emit setQuality(NavDataValue<short>(quality));
    const GeoCoordinate position =
        nmeaPosition(sentence.latitude, sentence.latHemisphere, sentence.longitude, sentence.lonHemisphere,
                     ellipsoidHeight(sentence.altitude, sentence.geoidSeparation));
    if (!position.valid) {
        emitNoPosition();
        return;
    }
    emit setCoordinate(position);
    lastFixTime = lastTime;
    // Without a time the point would be plotted at midnight.
    if (sentence.utc.valid)
        emit setCoordinate(sentence.utc.value, position, quality);
}

void SentenceHandler::handleSentence(RMC sentence)
{
    emit setPositioningSystemMode(sentence.modeIndicator);
    emit setDate(sentence.date);
    emit setSpeed(sentence.speed);
    emit setUTC(sentence.utc);
    // RMC holds no altitude, so 0.0 is passed. The position leaves through a signal of its own,
    // apart from the positions that come with a height.
    emit setCoordinateLatLon(nmeaPosition(sentence.latitude, char(sentence.latHemisphere.value),
                                          sentence.longitude, char(sentence.lonHemisphere.value), 0.0));
}

void SentenceHandler::handleSentence(VTG sentence)
{
    emit setPositioningSystemMode(sentence.modeIndicator);
    emit setSpeed(sentence.speedKmh);
    emit setCourse(sentence.courseTrue);
}

void SentenceHandler::handleSentence(ZDA sentence)
{
    emit setUTC(sentence.utc);
    emit setDate(sentence.date);
}

// Only the time of a GST is passed on.
void SentenceHandler::handleSentence(GST sentence)
{
    emit setUTC(sentence.utc);
}

void SentenceHandler::handleSentence(HDG sentence, NMEA_MODE)
{
    emit setUTC(sentence.utc);
    // The status is rebuilt as the int type the signal carries, with a missing status kept
    // missing.
    emit posStsChangedInAxes(sentence.posSts.valid ? NavDataValue<int>(sentence.posSts.value)
                                                   : NavDataValue<int>());
    emit setRoll(sentence.roll);
    emit setPitch(sentence.pitch);
    emit setYaw(sentence.yaw);
}

void SentenceHandler::handleSentence(RTIME_RDATE sentence)
{
    emit setUTC(sentence.time);
    emit setDate(sentence.date);
}

void SentenceHandler::handleSentence(RPOS_ECEF sentence)
{
    emit setCoordReceiver(sentence.position, sentence.status);
}

void SentenceHandler::handleSentence(RVEL_ECEF sentence)
{
    emit setSpeedECEF(sentence.velocity, sentence.status);
}

void SentenceHandler::handleSentence(RPOS_LLA sentence)
{
    const GeoCoordinate position = binaryPosition(sentence, sentence.height);
    // Sent even when invalid, without the emitNoPosition check: an RPOS_LLA without a position
    // clears the one shown.
    emit setCoordinate(position);
    emit setReceiverCoordLLA(position, sentence.status);
}

void SentenceHandler::handleSentence(RVEL_ENU sentence)
{
    emit setCourse(sentence.courseOverGround);
    emit setSpeedENU(sentence.velocity, sentence.horizontalSpeed, sentence.courseOverGround, sentence.status);
}

void SentenceHandler::handleSentence(RSOL_ATR sentence)
{
    emit setHDOP(sentence.hdop);
    emit setPDOP(sentence.pdop);
    emit setVDOP(sentence.vdop);
    // Each row names a mask and the range of satellites to read from it. Bit n stands for
    // satellite n, so bit 0 is not looked at in these ranges.
    static const struct
    {
        NavDataValue<quint64> RSOL_ATR::*mask;
        SatNavSysEnum system;
        int first;
        int last;
    } kMasks[] = {
        {&RSOL_ATR::gpsMask, NAV_SYS_GPS, 1, 32},        {&RSOL_ATR::glonassMask, NAV_SYS_GLONASS, 1, 24},
        {&RSOL_ATR::beidouMask, NAV_SYS_BEIDOU, 5, 36},  {&RSOL_ATR::galileoMask, NAV_SYS_GALILEO, 1, 36},
        {&RSOL_ATR::irnssMask, NAV_SYS_IRNSS, 1, 22},
    };
    for (const auto& row : kMasks) {
        const NavDataValue<quint64>& mask = sentence.*row.mask;
        // A mask that is not valid sends nothing, and the used satellites last reported for that
        // system stand.
        if (mask.valid)
            usedFromMask(row.system, mask.value, row.first, row.last);
    }
    emit setTotalSA(sentence.totalSatellites);
    emit setARF(sentence.arf);
    emit setAge(sentence.age);
}

void SentenceHandler::handleSentence(BPOS_ECEF sentence)
{
    emit setCoordBS(sentence.position, sentence.status);
}

void SentenceHandler::handleSentence(RSOL_FULL sentence)
{
    // As with RPOS_LLA, an invalid position is passed on and clears the display.
    emit setCoordinate(binaryPosition(sentence, sentence.altitude));
    emit setHDOP(sentence.hdop);
    emit setSpeed(sentence.speed);
    emit setUTC(sentence.time);
    emit setDate(sentence.date);
    emit setClmb(sentence.climb);
    emit setCourse(sentence.course);
}

void SentenceHandler::handleSentence(RSOL_iFULL sentence)
{
    emit setUTC(sentence.time);
    emit setDate(sentence.date);
    emit setHDOP(sentence.hdop);
    emit setCoordReceiver(sentence.position, sentence.posSts);
    emit setSpeedECEF(sentence.velocity, sentence.velSts);
}

void SentenceHandler::handleSentence(POS_ACR_ENU sentence)
{
    emit setStdCoordENU(sentence.deviations, sentence.status);
}

void SentenceHandler::handleSentence(YPR_DEG sentence)
{
    emit setUTC(attitudeTime(sentence.timeOfDay));
    emit posStsChangedInAxes(sentence.posSts);
    emit setRoll(sentence.roll);
    emit setPitch(sentence.pitch);
    emit setYaw(sentence.yaw);
}

void SentenceHandler::handleSentence(HVECT sentence)
{
    emit setUTC(attitudeTime(sentence.timeOfDay));
    emit posStsChangedInAxes(sentence.posSts);
    emit setCoordSA(sentence.slaveAntenna);
    emit setCoordMA(sentence.masterAntenna);
}

void SentenceHandler::handleSentence(POS_ACR_ECEF sentence)
{
    emit setStdCoordECEF(sentence.deviations, sentence.status);
}

void SentenceHandler::handleSentence(VEL_ACR_ECEF sentence)
{
    emit setStdSpeedECEF(sentence.deviations, sentence.status);
}

// ---- Satellite records ----

void SentenceHandler::usedFromMask(SatNavSysEnum system, quint64 mask, int first, int last)
{
    // Masks seldom change from one solution to the next: the set of the last
    // mask is handed out again rather than built anew for every record.
    MaskSet& cached = maskSets[qBound(0, int(system), int(std::size(maskSets)) - 1)];
    // The range is compared as well as the mask, since the same bits read over another range give
    // another set.
    if (!cached.known || cached.mask != mask || cached.first != first || cached.last != last) {
        QSet<int> used;
        // The limit of 64 holds whatever range is passed: shifting a 64-bit value by 64 or more is
        // undefined.
        for (int n = first; n <= last && n < 64; ++n) {
            // Mask 0x0A has bits 1 and 3 set, so a range of 1 to 32 gives satellites 1 and 3.
            if (mask & (quint64(1) << n))
                used.insert(n);
        }
        cached = {mask, first, last, true, used};
    }
    // Sent for each call, changed or not; the cache saves only the building of the set.
    emit setUsedSatellites(system, cached.ids);
}

// The request is a flag on the BinaryConfigurator, reached through the parent. If the parent is
// not a Controller, or it has no configurator, nothing is cleared. The flag is looked at when a
// satellite message arrives, so the lists are dropped then and not at the moment of the request.
void SentenceHandler::clearIfRequested()
{
    const auto* controller = qobject_cast<const Controller*>(parent());
    BinaryConfigurator* engine = controller ? controller->getBinaryConfigurator() : nullptr;
    if (!engine || !engine->clearSatellitesRequested)
        return;
    // Taken back here, so one request clears once and the next message is collected normally.
    engine->clearSatellitesRequested = false;
    completedSatellites.clear();
    pendingSatellites.clear();
    // Used marks of the dropped cycle would otherwise tick satellites of the next one.
    for (UsedSatelliteIds& ids : usedSatellitesFull)
        ids.clear();
    for (UsedSatelliteIds& ids : usedSatellitesFull2)
        ids.clear();
}

// Fix mode and DOP values go out for any talker, while the used satellites need a known one. An
// untagged sentence takes its system from the talker, a tagged one from its system id, as the
// talker GN does not name a single system.
void SentenceHandler::handleSentence(GSA sentence, NMEA_MODE nmeaMode)
{
    emit setFixMode(static_cast<signed char>(sentence.cMode), sentence.dMode);
    emit setHDOP(sentence.hdop);
    emit setPDOP(sentence.pdop);
    emit setVDOP(sentence.vdop);
    SatNavSysEnum talkerSys;
    if (!talkerSystem(sentence.talkerId, talkerSys))
        return;

    // The count comes with the sentence, so it is held to the size of the id array before it
    // steers the loops.
    const int count = qBound(0, int(sentence.satelliteCount), int(GSA::maxSatellites));
    if (nmeaMode != NMEA_TAGGED) {
        QSet<int> used;
        for (int k = 0; k < count; ++k) {
            const NavDataValue<short>& id = sentence.satelliteIds[k];
            if (!id.valid)
                continue;
            const SignalBand* band = findBand(talkerSys, id.value);
            // Numbers of a further band fold onto the satellite's own number, and the set drops
            // the double: GPS 5 and 69 both give 5. This matches the ids that satelliteFromGsv
            // produces.
            used.insert(id.value + signalIdOffset(band ? band->signalId : 0));
        }
        emit setUsedSatellites(normalisedSystem(talkerSys), used);
        return;
    }

    const SatNavSysEnum system = gsaSystem(sentence.systemId);
    // A tagged GSA can list SBAS satellites among those of its system, so they are split off and
    // reported separately.
    QSet<int> own;
    QSet<int> sbas;
    for (int k = 0; k < count; ++k) {
        const NavDataValue<short>& id = sentence.satelliteIds[k];
        if (!id.valid)
            continue;
        const QPair<SatNavSysEnum, int> mapped = remapSatelliteId(system, id.value);
        (mapped.first == NAV_SYS_SBAS ? sbas : own).insert(mapped.second);
    }
    emit setUsedSatellites(NAV_SYS_SBAS, sbas);
    emit setUsedSatellites(system, own);
}

// The two modes differ in how a slot is read. Tagged sentences use the signal id for the band and
// remapSatelliteId for the number; untagged ones get both from the number ranges of the band
// tables.
void SentenceHandler::handleSentence(GSV sentence, NMEA_MODE nmeaMode)
{
    // Done before anything is collected, so the satellites of this very message survive the
    // clearing.
    clearIfRequested();
    SatNavSysEnum system;
    if (!talkerSystem(sentence.talkerId, system))
        return;
    const bool tagged = nmeaMode == NMEA_TAGGED;
    // A cycle whose last message was lost must not merge into this one.
    if (sentence.messageNumber == 1) {
        // A tagged cycle may gather under two keys, its own system and SBAS, so leftovers of both
        // are dropped.
        pendingSatellites.remove(system);
        if (tagged)
            pendingSatellites.remove(NAV_SYS_SBAS);
    }

    // The slot after which the list is sent. It stays -1 until the final message of the cycle, and
    // no slot number equals that.
    int last = -1;
    if (sentence.messageNumber == sentence.messageCount) {
        // Searched from the end because the final message is often not full: with slots 0 and 1
        // filled, the list goes out after slot 1.
        for (int k = satellitesPerGsv - 1; k >= 0; --k) {
            if (sentence.satelliteIds[k].valid) {
                last = k;
                break;
            }
        }
    }
    // A cycle holds at most four satellites a message. More means that its
    // first message never came (a garbled number field): the collection then
    // starts afresh instead of growing without end.
    const int cycleCapacity = satellitesPerGsv * qMax(1, int(sentence.messageCount));
    // With 3 messages the limit is 12: a 13th satellite for the same system clears the 12 and
    // starts the list again with itself.
    const auto collect = [&](SatNavSysEnum target, const SatelliteInfo& info) {
        QVector<SatelliteInfo>& pending = pendingSatellites[target];
        if (pending.size() >= cycleCapacity)
            pending.clear();
        pending.append(info);
    };
    int empty = 0;
    for (int k = 0; k < satellitesPerGsv; ++k) {
        if (!sentence.satelliteIds[k].valid) {
            ++empty;
            continue;
        }
        if (tagged) {
            const QPair<SatNavSysEnum, int> mapped = remapSatelliteId(system, sentence.satelliteIds[k].value);
            // Filed under the mapped system, so number 40 in a GPS sentence joins the SBAS list as
            // 127, with the band name L1.
            collect(mapped.first, satelliteFromTaggedGsv(sentence, mapped.first, k, mapped.second));
        } else {
            collect(system, satelliteFromGsv(sentence, system, k));
        }
        if (k == last) {
            // take removes the list from the map as it hands it over, so the next cycle starts
            // with nothing.
            emit setSatellites(system, mergeSatellites(pendingSatellites.take(system)));
            // An empty SBAS list is not sent, because the cycle of a system without SBAS
            // satellites would otherwise wipe those reported with another system.
            if (tagged && !pendingSatellites.value(NAV_SYS_SBAS).isEmpty())
                emit setSatellites(NAV_SYS_SBAS, mergeSatellites(pendingSatellites.take(NAV_SYS_SBAS)));
            break;
        }
    }
    // With no satellite in the message the loop above has no last slot to send from, so the empty
    // list goes out here.
    if (empty == satellitesPerGsv)
        emit setSatellites(system, QVector<SatelliteInfo>());
}

// The common path of both binary satellite records. build makes a SatelliteInfo from one slot, and
// used is the map belonging to the record type, so the two types do not mix their used marks.
// pendingSatellites, however, is shared by both of them and by GSV.
template<class Record, class Build>
void SentenceHandler::handleSatelliteGroup(const Record& sentence, int slotCount, UsedMap& used, Build build)
{
    // Whatever count a caller passes, the loops stay within the id array of the record.
    slotCount = qBound(0, slotCount, int(std::size(sentence.satelliteIds)));
    clearIfRequested();
    SatNavSysEnum system;
    if (!talkerSystem(sentence.talker, system))
        return;
    // Looked up after clearIfRequested, which may empty the map and would leave an earlier
    // reference pointing at nothing.
    QVector<SatelliteInfo>& pending = pendingSatellites[system];
    UsedSatelliteIds& usedIds = used[system];
    // A cycle whose last message was lost must not merge into this one.
    if (sentence.messageNumber == 1) {
        emptyKeepingStorage(pending);
        // Only sizes the storage; the satellites reported depend on the slots that arrive.
        pending.reserve(sentence.satellitesInView);
        usedIds.clear();
    }

    int last = -1;
    if (sentence.messageNumber == sentence.messageCount) {
        for (int k = slotCount - 1; k >= 0; --k) {
            // Binary slots have no valid flag: an id with all bits set marks an empty one.
            if (sentence.satelliteIds[k] != kUnknown16) {
                last = k;
                break;
            }
        }
    }
    int empty = 0;
    for (int k = 0; k < slotCount; ++k) {
        if (sentence.satelliteIds[k] == kUnknown16) {
            ++empty;
            continue;
        }
        // Used marks gather over the messages of a cycle, like the satellites, and leave together
        // with the finished list.
        if (sentence.usedFlags[k] != 0)
            usedIds.insert(qint16(sentence.satelliteIds[k]));
        pending.append(build(k, system));
        if (k == last) {
            // The previous cycle's list, no longer needed, keeps its storage for the next one.
            QVector<SatelliteInfo>& completed = completedSatellites[system];
            completed.swap(pending);
            emptyKeepingStorage(pending);
            // SBAS satellites belong to the SBAS table, as those of NMEA do.
            const SatNavSysEnum reported = system == NAV_SYS_SBAS ? NAV_SYS_SBAS : normalisedSystem(system);
            // take also empties the used marks, as the swap above did for the satellites, so both
            // begin the next cycle clean.
            emit setUsedSatellites(reported, usedIds.take());
            emit setSatellites(reported, completed);
            break;
        }
    }
    if (empty == satellitesPerGsv)
        emit setSatellites(system, QVector<SatelliteInfo>());
}

void SentenceHandler::handleSentence(GSV_FULL sentence)
{
    // GSV_FULL slots hold no signal codes, so there is nothing to name and the system is left
    // unused.
    handleSatelliteGroup(sentence, satellitesPerGsv, usedSatellitesFull,
                         [&](int k, SatNavSysEnum) { return satelliteFromGsvFull(sentence, k); });
}

void SentenceHandler::handleSentence(GSV2_FULL sentence)
{
    handleSatelliteGroup(sentence, satellitesPerGsv2Full, usedSatellitesFull2,
                         [&](int k, SatNavSysEnum system) { return gsv2FullSlot(sentence, system, k); });
}

// ---- Resets ----

void SentenceHandler::emitEmptySystem(SatNavSysEnum system)
{
    // Clears what is shown, not what is being collected: pendingSatellites is left as it is, so a
    // cycle under way can still finish and fill the table again.
    emit setSatellites(system, QVector<SatelliteInfo>());
    emit setUsedSatellites(system, QSet<int>());
}

// Reaches the systems of kTalkers, NAV_SYS_MULTI included, because satellites of a GN sentence are
// reported under that one.
void SentenceHandler::emitEmptySatellitesPerTalker()
{
    for (auto it = talkers.cbegin(); it != talkers.cend(); ++it)
        emit setSatellites(it.value(), QVector<SatelliteInfo>());
}

void SentenceHandler::emitEmptyUsedPerTalker()
{
    for (auto it = talkers.cbegin(); it != talkers.cend(); ++it)
        emit setUsedSatellites(it.value(), QSet<int>());
}

// A reset uses the same signals as the handler of its record, with values marked not valid.
// lastTime and lastFixTime are left alone, so the check in emitNoPosition goes on working from the
// last sentences.
void SentenceHandler::showLastDataGGA()
{
    emit setQuality(NavDataValue<short>());
    emit setCoordinate(GeoCoordinate(false));
    emit setHDOP(NavDataValue<double>());
    emit setUTC(Time());
}

void SentenceHandler::showLastDataGSA()
{
    // The value -1 stands for no mode, where the other signals of this reset carry values marked
    // not valid.
    emit setFixMode(-1, -1);
    emit setHDOP(NavDataValue<double>());
    emit setPDOP(NavDataValue<double>());
    emit setVDOP(NavDataValue<double>());
    emitEmptyUsedPerTalker();
}

// Clears the visible satellites only; the used ones come from GSA and go with its reset.
void SentenceHandler::showLastDataGSV()
{
    emitEmptySatellitesPerTalker();
}

void SentenceHandler::showLastDataZDA()
{
    emit setUTC(Time());
    emit setDate(Date());
}

void SentenceHandler::showLastDataVTG()
{
    emit setPositioningSystemMode(NavDataValue<signed char>());
    emit setCourse(NavDataValue<double>());
    emit setSpeed(NavDataValue<double>());
}

void SentenceHandler::showLastDataRMC()
{
    emit setPositioningSystemMode(NavDataValue<signed char>());
    emit setSpeed(NavDataValue<double>());
    // This is the overload for a date held as a number, not the one with a Date that the ZDA reset
    // uses.
    emit setDate(NavDataValue<int>());
    emit setUTC(Time());
    emit setCoordinateLatLon(GeoCoordinate(false));
}

void SentenceHandler::showLastDataGST()
{
    emit setUTC(Time());
}

void SentenceHandler::showLastDataHDG()
{
    emit setUTC(Time());
    emit posStsChangedInAxes(NavDataValue<int>());
    emit setRoll(NavDataValue<double>());
    emit setPitch(NavDataValue<double>());
    emit setYaw(NavDataValue<double>());
}

void SentenceHandler::showLastDataGNS()
{
    emit setUTC(Time());
    emit setHDOP(NavDataValue<double>());
    emit setCoordinate(GeoCoordinate(false));
}

void SentenceHandler::showLastDataRTIME_RDATE()
{
    // Both records fill the same two signals, time and date, so a change to the ZDA reset applies
    // here as well.
    showLastDataZDA();
}

void SentenceHandler::showLastDataRPOS_ECEF()
{
    emit setCoordReceiver(Coordinates(), NavDataValue<int>());
}

void SentenceHandler::showLastDataRVEL_ECEF()
{
    emit setSpeedECEF(Coordinates(), NavDataValue<int>());
}

void SentenceHandler::showLastDataRPOS_LLA()
{
    emit setCoordinate(GeoCoordinate(false));
    emit setReceiverCoordLLA(GeoCoordinate(false), NavDataValue<int>());
}

void SentenceHandler::showLastDataRVEL_ENU()
{
    emit setCourse(NavDataValue<double>());
    emit setSpeedENU(Coordinates(), NavDataValue<double>(), NavDataValue<double>(), NavDataValue<int>());
}

void SentenceHandler::showLastDataRSOL_ATR()
{
    emit setHDOP(NavDataValue<double>());
    emit setPDOP(NavDataValue<double>());
    emit setVDOP(NavDataValue<double>());
    emit setTotalSA(NavDataValue<int>());
    emit setARF(NavDataValue<float>());
    emit setAge(NavDataValue<int>());
    // The masks of this record fill the used sets, so these are emptied. The lists of visible
    // satellites come from other records and stay.
    emitEmptyUsedPerTalker();
}

void SentenceHandler::showLastDataBPOS_ECEF()
{
    emit setCoordBS(Coordinates(), NavDataValue<int>());
}

void SentenceHandler::showLastDataGSV_FULL()
{
    // A binary satellite record brings the visible satellites and their used flags together, so
    // both are cleared.
    emitEmptySatellitesPerTalker();
    emitEmptyUsedPerTalker();
}

void SentenceHandler::showLastDataRSOL_FULL()
{
    emit setCoordinate(GeoCoordinate(false));
    emit setSpeed(NavDataValue<double>());
    emit setCourse(NavDataValue<double>());
    emit setUTC(Time());
    emit setHDOP(NavDataValue<double>());
    emit setDate(Date());
    emit setClmb(NavDataValue<double>());
}

void SentenceHandler::showLastDataRSOL_iFULL()
{
    emit setCoordReceiver(Coordinates(), NavDataValue<int>());
    emit setSpeedECEF(Coordinates(), NavDataValue<int>());
    emit setUTC(Time());
    emit setHDOP(NavDataValue<double>());
    emit setDate(Date());
}

void SentenceHandler::showLastDataGSV2_FULL()
{
    // The sibling of GSV_FULL fills the same windows, so it clears them the same way.
    showLastDataGSV_FULL();
}

void SentenceHandler::showLastDataPOS_ACR_ENU()
{
    emit setStdCoordENU(Coordinates(), NavDataValue<int>());
}

void SentenceHandler::showLastDataYPR_DEG()
{
    // YPR_DEG feeds the same signals as HDG: time, status, roll, pitch and yaw.
    showLastDataHDG();
}

void SentenceHandler::showLastDataHVECT()
{
    // Time and status are shared with HDG and YPR_DEG, so this clears them there too; the two
    // antenna positions come from HVECT alone.
    emit setUTC(Time());
    emit posStsChangedInAxes(NavDataValue<int>());
    emit setCoordSA(Coordinates());
    emit setCoordMA(Coordinates());
}

void SentenceHandler::showLastDataPOS_ACR_ECEF()
{
    emit setStdCoordECEF(Coordinates(), NavDataValue<int>());
}

void SentenceHandler::showLastDataVEL_ACR_ECEF()
{
    emit setStdSpeedECEF(Coordinates(), NavDataValue<int>());
}

// The single-system resets empty both the visible and the used satellites of one system and leave
// the others as they are.
void SentenceHandler::showLastDataNavSystemGps()
{
    emitEmptySystem(NAV_SYS_GPS);
}

void SentenceHandler::showLastDataNavSystemGlonass()
{
    emitEmptySystem(NAV_SYS_GLONASS);
}

void SentenceHandler::showLastDataNavSystemBeiDou()
{
    emitEmptySystem(NAV_SYS_BEIDOU);
}

void SentenceHandler::showLastDataNavSystemGalileo()
{
    emitEmptySystem(NAV_SYS_GALILEO);
}

void SentenceHandler::showLastDataNavSystemIrnss()
{
    emitEmptySystem(NAV_SYS_IRNSS);
}

// SBAS needs its own reset even where its satellites came in with sentences of another system:
// clearing GPS, for example, does not remove them.
void SentenceHandler::showLastDataNavSystemSbas()
{
    emitEmptySystem(NAV_SYS_SBAS);
}
