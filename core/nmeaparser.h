#pragma once

#include "core/interfaces.h"
#include "core/nmearecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class NmeaFieldList;
struct NmeaSentence;

// Parser of the NMEA interface mode: cuts the stream into lines, reports each
// line as text, checks it as an NMEA 0183 sentence (optional NMEA 4 tag block,
// "$", checksum) and decodes the nine known sentence types into records.
// The sentence operations are public: the binary frame reader runs them on the
// NMEA text that arrives inside its frames.
class NMEAParser : public iParser
{
    Q_OBJECT
public:
    explicit NMEAParser(QObject* parent = nullptr);
    ~NMEAParser() override;

    // Forgets a partial line, so that it is not joined to later data.
    void clearBuffer();
    // One text line, line end included: reported by dataParsed, then decoded.
    void parseLine(const QString& line);

    NMEA_MODE getNmeaMode(const QString& line) const;
    bool verifyChecksum(const QString& line) const;
    // Talker text at index 0, then the data fields; an empty field reads "notValid".
    QStringList splitFields(const QString& line) const;
    bool isValidField(const QString& field) const;

    // Field parsers: the whole sentence line (tag block removed, checksum attached).
    GGA parseGGA(const QString& line) const;
    GSA parseGSA(const QString& line, NMEA_MODE nmeaMode) const;
    GST parseGST(const QString& line) const;
    GSV parseGSV(const QString& line, NMEA_MODE nmeaMode) const;
    RMC parseRMC(const QString& line) const;
    VTG parseVTG(const QString& line) const;
    ZDA parseZDA(const QString& line) const;
    HDG parseHDG(const QString& line, NMEA_MODE nmeaMode) const;
    GNS parseGNS(const QString& line) const;

public slots:
    void parse(QByteArray data) override;

signals:
    void sentenceIsReceived(GGA sentence);
    void sentenceIsReceived(GSA sentence, NMEA_MODE nmeaMode);
    void sentenceIsReceived(GST sentence);
    void sentenceIsReceived(GSV sentence, NMEA_MODE nmeaMode);
    void sentenceIsReceived(RMC sentence);
    void sentenceIsReceived(VTG sentence);
    void sentenceIsReceived(ZDA sentence);
    void sentenceIsReceived(HDG sentence, NMEA_MODE nmeaMode);
    void sentenceIsReceived(GNS sentence);

private:
    // The binary frame reader reports the lines it carries itself.
    friend class KVXBinaryParser;
    // The text of a line of bytes as dataParsed reports it: valid UTF-8.
    static QByteArray reportedText(const QByteArray& line);
    // Checks and decodes one line of bytes without reporting it.
    void decodeLineBytes(const QByteArray& line);

    void appendChunk(const QByteArray& data);
    void parseSlice(const QByteArray& data);
    void parseLineBytes(const QByteArray& line);
    void decodeAscii(const QByteArray& line);
    void processSentence(NmeaSentence sentence);
    void dispatch(const char* type, const NmeaFieldList& fields, NMEA_MODE mode);

    int maxBufferSize = 10000;
    QByteArray buffer;
    double invalidDop = 0.0;
    // The waiting bytes are buffer from readPos on; those before it are read
    // or dropped. Slots that feed or clear the parser from inside parse()
    // rely on these positions being kept in the members.
    int readPos = 0;
    // buffer holds no line feed before this position.
    int scannedPos = 0;
    bool parsing = false;
};
