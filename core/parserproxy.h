#pragma once

#include "core/binaryrecords.h"
#include "core/commandframe.h"
#include "core/interfaces.h"
#include "core/nmearecords.h"

#include <QByteArray>
#include <QVector>

class KVXBinaryParser;
class NMEAParser;

// The one parser the rest of the program sees: feeds each received chunk to
// the parser of the current interface mode and passes on everything both
// parsers report. It also carries the protocol notice and the signals that
// clear the displays of messages that stopped.
class ParserProxy : public iParser
{
    Q_OBJECT
public:
    explicit ParserProxy(QObject* parent = nullptr);
    ~ParserProxy() override;

    void defineProtocol(INTERFACE_MODE protocol);
    // Whether binary reply frames are passed on (the binary mode).
    bool passesReplies() const;
    // For each message id (2-10, 16-31) the matching showLastData signal; other ids are ignored.
    void showLastData(const QVector<int>& messageIds);
    void showLastDataAll();
    // For each system number (receiver's system index + 1: 1 GPS ... 6 SBAS) its signal.
    void showLastDataNavSystems(const QVector<int>& systems);

public slots:
    void setInterfaceMode(INTERFACE_MODE in_interfaceMode);
    void parse(QByteArray data) override;

signals:
    void bmtStatusReceived(BmtStatus status, QByteArray data);

    void sentenceIsReceived(GGA sentence);
    void sentenceIsReceived(GSA sentence, NMEA_MODE nmeaMode);
    void sentenceIsReceived(GST sentence);
    void sentenceIsReceived(GSV sentence, NMEA_MODE nmeaMode);
    void sentenceIsReceived(RMC sentence);
    void sentenceIsReceived(VTG sentence);
    void sentenceIsReceived(ZDA sentence);
    void sentenceIsReceived(HDG sentence, NMEA_MODE nmeaMode);
    void sentenceIsReceived(GNS sentence);
    void sentenceIsReceived(RTIME_RDATE sentence);
    void sentenceIsReceived(RPOS_ECEF sentence);
    void sentenceIsReceived(RVEL_ECEF sentence);
    void sentenceIsReceived(RPOS_LLA sentence);
    void sentenceIsReceived(RVEL_ENU sentence);
    void sentenceIsReceived(RSOL_ATR sentence);
    void sentenceIsReceived(BPOS_ECEF sentence);
    void sentenceIsReceived(GSV_FULL sentence);
    void sentenceIsReceived(RSOL_FULL sentence);
    void sentenceIsReceived(RSOL_iFULL sentence);
    void sentenceIsReceived(GSV2_FULL sentence);
    void sentenceIsReceived(POS_ACR_ENU sentence);
    void sentenceIsReceived(YPR_DEG sentence);
    void sentenceIsReceived(HVECT sentence);
    void sentenceIsReceived(POS_ACR_ECEF sentence);
    void sentenceIsReceived(VEL_ACR_ECEF sentence);

    void rawNovDataIsReceived(QByteArray data);
    void protocolDefined(INTERFACE_MODE protocol);
    void displayData(QByteArray data);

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
    iParser* activeParser = nullptr;
    NMEAParser* nmeaParser;
    KVXBinaryParser* binaryParser;
};
