/*
 * Passes each received chunk to the parser of the chosen mode and re-emits what both parsers
 * report as its own signals. The constructor makes those connections once, so a mode change only
 * clears the chosen parser and moves activeParser. Until setInterfaceMode picks a parser, chunks
 * reach none and go out through displayData alone. The showLastData calls stay apart from this
 * path: they look ids up in two tables of signal pointers and emit the matches.
 */
#include "core/parserproxy.h"

#include "core/kvxbinaryparser.h"
#include "core/nmeaparser.h"
#include "core/sentencerelay.h"

namespace {

using Notice = void (ParserProxy::*)();

struct NoticeRoute
{
    // A message id in kMessageNotices, a system number in kSystemNotices.
    int key;
    Notice signal;
};

// Navigation message ids of the binary protocol and the display resets they name.
const NoticeRoute kMessageNotices[] = {
    {2, &ParserProxy::showLastDataGGA},           {3, &ParserProxy::showLastDataGSA},
    {4, &ParserProxy::showLastDataGSV},           {5, &ParserProxy::showLastDataZDA},
    {6, &ParserProxy::showLastDataVTG},           {7, &ParserProxy::showLastDataRMC},
    {8, &ParserProxy::showLastDataGST},           {9, &ParserProxy::showLastDataHDG},
    {10, &ParserProxy::showLastDataGNS},          {16, &ParserProxy::showLastDataRTIME_RDATE},
    {17, &ParserProxy::showLastDataRPOS_ECEF},    {18, &ParserProxy::showLastDataRVEL_ECEF},
    {19, &ParserProxy::showLastDataRPOS_LLA},     {20, &ParserProxy::showLastDataRVEL_ENU},
    {21, &ParserProxy::showLastDataRSOL_ATR},     {22, &ParserProxy::showLastDataBPOS_ECEF},
    {23, &ParserProxy::showLastDataGSV_FULL},     {24, &ParserProxy::showLastDataRSOL_FULL},
    {25, &ParserProxy::showLastDataRSOL_iFULL},   {26, &ParserProxy::showLastDataGSV2_FULL},
    {27, &ParserProxy::showLastDataPOS_ACR_ENU},  {28, &ParserProxy::showLastDataYPR_DEG},
    {29, &ParserProxy::showLastDataHVECT},        {30, &ParserProxy::showLastDataPOS_ACR_ECEF},
    {31, &ParserProxy::showLastDataVEL_ACR_ECEF},
};

// System numbers: the receiver's system index plus one.
const NoticeRoute kSystemNotices[] = {
    {1, &ParserProxy::showLastDataNavSystemGps},     {2, &ParserProxy::showLastDataNavSystemGlonass},
    {3, &ParserProxy::showLastDataNavSystemBeiDou},  {4, &ParserProxy::showLastDataNavSystemGalileo},
    {5, &ParserProxy::showLastDataNavSystemIrnss},   {6, &ParserProxy::showLastDataNavSystemSbas},
};

// Returns the first match; an unlisted key such as 11 gives nullptr, which callers must test
// before calling through the pointer.
template<size_t N>
Notice noticeFor(const NoticeRoute (&routes)[N], int key)
{
    for (const NoticeRoute& route : routes) {
        if (route.key == key)
            return route.signal;
    }
    return nullptr;
}

} // namespace

ParserProxy::ParserProxy(QObject* parent)
    : iParser(parent), nmeaParser(new NMEAParser(this)), binaryParser(new KVXBinaryParser(this))
{
    qRegisterMetaType<INTERFACE_MODE>();
    qRegisterMetaType<NMEA_MODE>();
    qRegisterMetaType<BmtStatus>();

    relayNmeaSentences(nmeaParser, this);
    connect(nmeaParser, &iParser::dataParsed, this, &iParser::dataParsed);

    connect(binaryParser, &KVXBinaryParser::bmtStatusReceived, this, &ParserProxy::bmtStatusReceived);
    relayNmeaSentences(binaryParser, this);
    relayBinaryRecords(binaryParser, this);
    connect(binaryParser, &iParser::dataParsed, this, &iParser::dataParsed);
    connect(binaryParser, &KVXBinaryParser::rawNovDataIsReceived, this,
            &ParserProxy::rawNovDataIsReceived);
}

ParserProxy::~ParserProxy()
{
    // Both parsers are also children of this object; deleting one removes it from the child list,
    // so QObject's destructor does not delete it again.
    delete nmeaParser;
    delete binaryParser;
}

bool ParserProxy::passesReplies() const
{
    return activeParser != nullptr && activeParser == binaryParser;
}

void ParserProxy::setInterfaceMode(INTERFACE_MODE in_interfaceMode)
{
    switch (in_interfaceMode) {
    case INTERFACE_NMEA:
        // Clearing first keeps half a line from an earlier spell in this mode from joining new
        // data; setting the same mode again clears too.
        nmeaParser->clearBuffer();
        activeParser = nmeaParser;
        break;
    case INTERFACE_BINARY:
        binaryParser->reset();
        activeParser = binaryParser;
        break;
    default:
        activeParser = nullptr;
        break;
    }
}

void ParserProxy::parse(QByteArray data)
{
    // The parser runs first, so whatever it emits during the call precedes displayData.
    if (activeParser)
        activeParser->parse(data);
    emit displayData(data);
}

void ParserProxy::defineProtocol(INTERFACE_MODE protocol)
{
    emit protocolDefined(protocol);
}

void ParserProxy::showLastData(const QVector<int>& messageIds)
{
    for (int id : messageIds) {
        if (const Notice signal = noticeFor(kMessageNotices, id))
            (this->*signal)();
    }
}

void ParserProxy::showLastDataAll()
{
    QVector<int> ids;
    // Id 1 has no table entry and is skipped, so these 26 ids emit 25 signals.
    for (int id = 1; id <= 10; ++id)
        ids.append(id);
    for (int id = 16; id <= 31; ++id)
        ids.append(id);
    showLastData(ids);
}

void ParserProxy::showLastDataNavSystems(const QVector<int>& systems)
{
    for (int system : systems) {
        // System index 0 arrives as 1 and clears GPS; a raw index 1 would clear GPS instead of
        // GLONASS.
        if (const Notice signal = noticeFor(kSystemNotices, system))
            (this->*signal)();
    }
}
