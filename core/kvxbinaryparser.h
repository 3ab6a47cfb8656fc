#pragma once

#include "core/binaryrecords.h"
#include "core/commandframe.h"
#include "core/interfaces.h"
#include "core/nmearecords.h"

#include <QByteArray>
#include <QString>

class NMEAParser;

// Parser of the binary interface mode: finds the frames in the received byte
// stream, checks their checksums and hands them on by type: command replies,
// navigation records (and NMEA text carried in frames), raw data.
class KVXBinaryParser : public iParser
{
    Q_OBJECT
public:
    explicit KVXBinaryParser(QObject* parent = nullptr);
    ~KVXBinaryParser() override;

    // Drops a partial frame and partial NMEA text.
    void reset();

public slots:
    void parse(QByteArray data) override;

signals:
    void bmtStatusReceived(BmtStatus in_status, QByteArray in_data);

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

private:
    using NavigationHandler = void (KVXBinaryParser::*)(const QByteArray& payload);
    // What a navigation frame of this message id goes to; null for none.
    static NavigationHandler navigationHandler(quint8 id);

    void feed(const QByteArray& chunk);
    int scan(const uchar* data, int size);
    void processFrame(const QByteArray& body);
    bool verifyChecksum(const QByteArray& body) const;
    void handleNavigationFrame(quint8 id, const QByteArray& payload);
    void handleRawDataFrame(quint8 id, const QByteArray& payload);
    void parseNmeaText(const QByteArray& text);
    void parseNmeaLine(const QByteArray& line);
    template<class Decoder>
    void emitDecoded(const QByteArray& payload);

    // Byte machine.
    quint32 state = 0;
    QByteArray frameBuffer; // type, id, length and payload of the frame being read
    quint32 frameType = 0;
    quint8 messageId = 0;
    quint16 payloadLength = 0;
    quint16 payloadCount = 0;
    quint16 receivedChecksum = 0;

    // NMEA text carried in frames that has not yet formed a whole line.
    int textCapacity = 10000;
    QByteArray textBuffer;
    NMEAParser* nmeaParser;

    // After a false frame, the bytes that followed its sync pair are scanned
    // again, so that a real frame among them is still found.
    QByteArray rescan;
    QByteArray rescanNext;
    int rescanPos = 0;
    bool frameFailed = false;
    quint32 resets = 0;

    // A slot that feeds the parser again from inside parse() queues its data here.
    bool parsing = false;
    QByteArray deferred;
};
