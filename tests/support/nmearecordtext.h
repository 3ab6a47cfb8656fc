#pragma once

#include "core/interfaces.h"
#include "core/nmearecords.h"

#include <QObject>
#include <QStringList>

// "$", the body, "*", its checksum over the Latin-1 codes (0 outside Latin-1), CR LF.
QByteArray nmeaSentence(const QString& body, bool lowerHex = false);

// The log entry of one text line: "line<protocol> <text>", CR and LF shown as \r and \n.
QString lineEntry(const QByteArray& line, INTERFACE_MODE protocol);

// One-line texts of the NMEA records holding every field, so that tests can
// compare whole records and show what differs. A value that is not valid reads "-".
QString recordText(const GGA& r);
QString recordText(const GNS& r);
QString recordText(const RMC& r);
QString recordText(const VTG& r);
QString recordText(const ZDA& r);
QString recordText(const GST& r);
QString recordText(const GSA& r);
QString recordText(const GSV& r);
QString recordText(const HDG& r);

// Writes down, in order, every text line and record a parser emits:
// "line <text>" (CR and LF shown as \r and \n) and the record texts above,
// the three mode-carrying records followed by " mode=<n>".
class NmeaRecordLog : public QObject
{
    Q_OBJECT
public:
    QStringList entries;
    int records = 0;

    template<typename Source> void attach(Source* source)
    {
        connect(source, &Source::dataParsed, this, &NmeaRecordLog::onLine);
        connect(source, qOverload<GGA>(&Source::sentenceIsReceived), this,
            &NmeaRecordLog::onRecord<GGA>);
        connect(source, qOverload<GSA, NMEA_MODE>(&Source::sentenceIsReceived), this,
            &NmeaRecordLog::onModeRecord<GSA>);
        connect(source, qOverload<GST>(&Source::sentenceIsReceived), this,
            &NmeaRecordLog::onRecord<GST>);
        connect(source, qOverload<GSV, NMEA_MODE>(&Source::sentenceIsReceived), this,
            &NmeaRecordLog::onModeRecord<GSV>);
        connect(source, qOverload<RMC>(&Source::sentenceIsReceived), this,
            &NmeaRecordLog::onRecord<RMC>);
        connect(source, qOverload<VTG>(&Source::sentenceIsReceived), this,
            &NmeaRecordLog::onRecord<VTG>);
        connect(source, qOverload<ZDA>(&Source::sentenceIsReceived), this,
            &NmeaRecordLog::onRecord<ZDA>);
        connect(source, qOverload<HDG, NMEA_MODE>(&Source::sentenceIsReceived), this,
            &NmeaRecordLog::onModeRecord<HDG>);
        connect(source, qOverload<GNS>(&Source::sentenceIsReceived), this,
            &NmeaRecordLog::onRecord<GNS>);
    }

private:
    void onLine(const QByteArray& line, INTERFACE_MODE protocol);

    template<typename Record> void onRecord(const Record& r)
    {
        ++records;
        entries.append(recordText(r));
    }

    template<typename Record> void onModeRecord(const Record& r, NMEA_MODE mode)
    {
        ++records;
        entries.append(recordText(r) + QStringLiteral(" mode=%1").arg(int(mode)));
    }
};
