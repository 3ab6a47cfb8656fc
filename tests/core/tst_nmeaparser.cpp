/*
 * Feeds byte chunks to NMEAParser and checks the lines and decoded records it reports, mostly as
 * texts compared with a written expectation. The sentences are usually built with nmeaSentence,
 * which supplies the checksum, and go in through parse. What comes out is caught either by
 * NmeaRecordLog, which keeps lines and records in the order they were emitted, or by a QSignalSpy
 * on one record type. Table tests take their rows from the _data slot of the same name. Later
 * tests cover how input is cut into chunks, the 10000-byte limit on an unfinished line, and slots
 * that call back into the parser. The parser's small public helpers are tested last, without going
 * through parse.
 */
#include "core/nmeaparser.h"
#include "support/nmearecordtext.h"

#include <QtTest>

namespace {

// Its checksum is right: a line fails for what a row means it to, nothing else.
const QByteArray tagBlock("\\s:rcv1,c:1577836800*6B\\");

// Puts the tag block in front of a finished sentence. The two checksums are separate: the
// sentence's own sum covers its body and not the block, so the same body can be sent plain and
// tagged.
QByteArray tagged(const QString& body)
{
    return tagBlock + nmeaSentence(body);
}

// Log text of a line for the interface mode that parse reports in these tests, so that
// expectations need to give the bytes alone. The bytes include the line ending where one was
// received.
QString lineEntry(const QByteArray& bytes)
{
    return lineEntry(bytes, INTERFACE_NMEA);
}

// Runs the chunks through a new parser, so nothing left over from another row can leak in. The
// result mixes line entries and records in order of emission, which lets a test check that a line
// comes before its own record. A line that never gets its line feed leaves no entry.
QStringList feed(const QList<QByteArray>& chunks)
{
    NMEAParser parser;
    NmeaRecordLog log;
    // Attached before the first chunk, since signals emitted earlier would not be logged.
    log.attach(&parser);
    for (const QByteArray& chunk : chunks)
        parser.parse(chunk);
    return log.entries;
}

// The record of a line through the public field parser of its type, as the
// binary frame reader calls it: tag block removed, mode given.
QString throughFieldParser(const NMEAParser& parser, const QByteArray& bytes)
{
    QString line = QString::fromUtf8(bytes);
    const NMEA_MODE mode = parser.getNmeaMode(line);
    // The search starts at 1 to step over the opening backslash and find the closing one. The
    // block has to go before the type is read because it holds a comma of its own: cut at that
    // comma, the type would come out as "cv1".
    if (mode == NMEA_TAGGED)
        line = line.mid(line.indexOf(QLatin1Char('\\'), 1) + 1);
    // The type is the last three letters before the first comma, whatever the length of the
    // talker: "$PKVXHDG" gives "HDG" and "$GGA" gives "GGA".
    const QString type = line.left(line.indexOf(QLatin1Char(','))).right(3);
    // Added below for GSA, GSV and HDG alone, the types whose expected texts carry a mode. The
    // rows show plain as 1 and tagged as 2.
    const QString suffix = QStringLiteral(" mode=%1").arg(int(mode));
    if (type == QLatin1String("GGA"))
        return recordText(parser.parseGGA(line));
    if (type == QLatin1String("GSA"))
        return recordText(parser.parseGSA(line, mode)) + suffix;
    if (type == QLatin1String("GST"))
        return recordText(parser.parseGST(line));
    if (type == QLatin1String("GSV"))
        return recordText(parser.parseGSV(line, mode)) + suffix;
    if (type == QLatin1String("RMC"))
        return recordText(parser.parseRMC(line));
    if (type == QLatin1String("VTG"))
        return recordText(parser.parseVTG(line));
    if (type == QLatin1String("ZDA"))
        return recordText(parser.parseZDA(line));
    if (type == QLatin1String("HDG"))
        return recordText(parser.parseHDG(line, mode)) + suffix;
    if (type == QLatin1String("GNS"))
        return recordText(parser.parseGNS(line));
    // An unlisted type gives an empty text, which matches no expectation in records_data. A new
    // sentence type needs a branch here before its rows can pass.
    return QString();
}

// Makes an exact comparison possible. QCOMPARE on two doubles allows a small relative difference,
// while 17 significant digits tell neighbouring doubles apart. NaN also becomes a text that equals
// itself.
QByteArray bits(double v)
{
    return QByteArray::number(v, 'g', 17);
}

} // namespace

// Qt Test calls the private slots in the order they are declared, initTestCase before the others.
// A slot whose name ends in _data is not a test: it fills the table, and its partner then runs
// once per row.
class TestNmeaParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ggaExampleAcrossTwoChunks();
    void nulCutsTheLineBytes_data();
    void nulCutsTheLineBytes();
    void lines_data();
    void lines();
    void records_data();
    void records();
    void taggedAndPlainAgree_data();
    void taggedAndPlainAgree();
    void numbersReadAsQtReadsThem_data();
    void numbersReadAsQtReadsThem();
    void coordinatesNoReceiverSends_data();
    void coordinatesNoReceiverSends();
    void everySplitGivesTheSameRecords();
    void bigChunkReplacesBuffer();
    void capDropsOldestBytes();
    void largeReadKeepsEveryLine_data();
    void largeReadKeepsEveryLine();
    void capHoldsOverLongStreams_data();
    void capHoldsOverLongStreams();
    void emptyChunkEmitsNothing();
    void clearBufferDropsPartialLine();
    void slotsMayClearOrFeedTheParser();
    void checksum_data();
    void checksum();
    void nmeaMode_data();
    void nmeaMode();
    void splitFields_data();
    void splitFields();
    void isValidField();
};

void TestNmeaParser::initTestCase()
{
    // Signal spies keep arguments as QVariant and the tests read them back with value<GGA>() and
    // the like, so the record types have to be known to the meta-type system before the first spy
    // is created.
    registerNmeaRecordMetaTypes();
}

// Checks a record field by field instead of through its log text, so it does not depend on how
// recordText prints a value.
void TestNmeaParser::ggaExampleAcrossTwoChunks()
{
    const QByteArray line("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    NMEAParser parser;
    QSignalSpy lines(&parser, &NMEAParser::dataParsed);
    QSignalSpy ggas(&parser, qOverload<GGA>(&NMEAParser::sentenceIsReceived));

    // The first 30 bytes end at "01131", in the middle of the longitude. Nothing may be reported
    // until the line feed arrives, and the two halves must then join without loss.
    parser.parse(line.left(30));
    QCOMPARE(lines.count(), 0);
    QCOMPARE(ggas.count(), 0);
    parser.parse(line.mid(30));
    QCOMPARE(lines.count(), 1);
    // The reported line is the raw input with its CR and LF, not a trimmed text.
    QCOMPARE(lines.at(0).at(0).toByteArray(), line);
    QCOMPARE(lines.at(0).at(1).value<INTERFACE_MODE>(), INTERFACE_NMEA);
    QCOMPARE(ggas.count(), 1);

    const GGA gga = ggas.at(0).at(0).value<GGA>();
    QCOMPARE(QByteArray(gga.talkerId), QByteArray("GP"));
    QVERIFY(gga.utcTime.valid);
    // Time is kept as the number hhmmss, here 12:35:19. Coordinates likewise stay in the form they
    // were sent: 4807.038 is 48 degrees 7.038 minutes, not 4807.038 degrees and not converted to
    // decimal degrees.
    QCOMPARE(gga.utcTime.value, 123519.0);
    QVERIFY(gga.latitude.valid);
    QCOMPARE(gga.latitude.value, 4807.038);
    QCOMPARE(gga.latHemisphere, 'N');
    QVERIFY(gga.longitude.valid);
    QCOMPARE(gga.longitude.value, 1131.0);
    QCOMPARE(gga.lonHemisphere, 'E');
    QVERIFY(gga.qualityIndicator.valid);
    // QCOMPARE wants both sides of the same type, hence the short around the literal.
    QCOMPARE(gga.qualityIndicator.value, short(1));
    QVERIFY(gga.satellitesUsed.valid);
    QCOMPARE(gga.satellitesUsed.value, short(8));
    QCOMPARE(gga.hdop.value, 0.9);
    QCOMPARE(gga.altitude.value, 545.4);
    QCOMPARE(gga.geoidSeparation.value, 46.9);
    // The last two fields of the sentence are empty. They must read as not sent, which is
    // different from a value of 0.
    QVERIFY(!gga.diffAge.valid);
    QVERIFY(!gga.diffStationId.valid);
}

void TestNmeaParser::nulCutsTheLineBytes_data()
{
    // Position of the NUL in the sentence. A negative number counts from the end, so -2 is the CR
    // whatever the length of the line.
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("recordCount");
    QTest::newRow("first byte") << 0 << 0;
    QTest::newRow("inside") << 20 << 0;
    QTest::newRow("in place of CR") << -2 << 1; // what is left is a whole sentence
}

// Compared as bytes: a text made of the line would itself stop at the NUL.
void TestNmeaParser::nulCutsTheLineBytes()
{
    QFETCH(int, at);
    QFETCH(int, recordCount);
    QByteArray line = nmeaSentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    // For the 67-byte sentence, -2 becomes 65. The 65 bytes before it end in "*47", so the
    // checksum is still complete and a record is expected.
    if (at < 0)
        at += line.size();
    line[at] = '\0';
    NMEAParser parser;
    QSignalSpy lines(&parser, &NMEAParser::dataParsed);
    QSignalSpy records(&parser, qOverload<GGA>(&NMEAParser::sentenceIsReceived));
    parser.parse(line);
    QCOMPARE(lines.count(), 1);
    // The NUL and what follows it are cut from the report, but the line still counts as one. With
    // the NUL at 0 an empty line is reported.
    QCOMPARE(lines.at(0).at(0).toByteArray(), line.left(at));
    QCOMPARE(records.count(), recordCount);
}

void TestNmeaParser::lines_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QStringList>("expected");

    const QByteArray gga
        = nmeaSentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    const QString ggaRecord = QStringLiteral("GGA GP t=123519 lat=4807.038 N lon=1131 E q=1 sats=8 "
                                             "hdop=0.9 alt=545.4 sep=46.9 age=- station=-");
    // Expectation for a line that is reported but not decoded: one line entry and no record after
    // it. Bad input is still passed on to whoever listens for lines.
    const auto only = [](const QByteArray& line) { return QStringList {lineEntry(line)}; };

    QByteArray wrongSum = gga;
    // In the 67-byte sentence this is index 64, the second checksum digit, so "*47" becomes "*40".
    wrongSum[wrongSum.size() - 3] = '0';
    QTest::newRow("wrong checksum") << wrongSum << only(wrongSum);
    const QByteArray noSum("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,\r\n");
    QTest::newRow("no checksum") << noSum << only(noSum);
    // Keeps 64 bytes, up to "*4". A single digit is compared as a whole number, so 4 does not
    // match 0x47. A single digit that equals the sum does pass, as the checksum rows show.
    const QByteArray oneDigit = gga.left(gga.size() - 3) + "\r\n";
    QTest::newRow("one checksum digit") << oneDigit << only(oneDigit);
    const QByteArray noDollar = gga.mid(1);
    QTest::newRow("no $") << noDollar << only(noDollar);
    // The checksum leaves out the first character, so it is still right after the swap. The line
    // has to be refused for its start alone.
    const QByteArray bang
        = nmeaSentence("AIVDM,1,1,,B,15M67FC000G?ufbE`FepT@3n00Sa,0").replace('$', '!');
    QTest::newRow("! sentence") << bang << only(bang);
    const QByteArray unterminatedTag = "\\s:rcv1,c:1577836800*6B" + gga;
    QTest::newRow("unterminated tag block") << unterminatedTag << only(unterminatedTag);
    // Right checksum, only the first character wrong.
    for (const char first : {'X', '#', '!', ' '}) {
        QByteArray otherStart = gga;
        otherStart[0] = first;
        QTest::newRow(qPrintable(QStringLiteral("'%1' in place of $").arg(QLatin1Char(first))))
            << otherStart << only(otherStart);
    }
    const QByteArray lowerType
        = nmeaSentence("gpgga,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    QTest::newRow("lower-case type") << lowerType << only(lowerType);
    const QByteArray gll = nmeaSentence("GPGLL,4916.45,N,12311.12,W,225444,A,");
    QTest::newRow("unknown type") << gll << only(gll);
    // The three characters before the comma are "$GA" here, so a type search that counts back from
    // the comma must not take the "$" for a letter.
    const QByteArray shortType = nmeaSentence("GA,1,2");
    QTest::newRow("two letters before comma") << shortType << only(shortType);
    QByteArray nulInside = gga;
    nulInside[20] = '\0';
    QTest::newRow("NUL inside") << nulInside << only(gga.left(20));

    // A line over the cap loses its start and with it the "$".
    const QString ggaBody
        = QStringLiteral("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    // The 67-byte sentence is padded with 10000 - 67 = 9933 zeros, which brings it to exactly the
    // limit. The zeros fall into the last field, the station, so the record ends in "station=0"
    // where the unpadded one has "station=-".
    const QByteArray fullSize
        = nmeaSentence(ggaBody + QString(10000 - gga.size(), QLatin1Char('0')));
    const QByteArray tooLong
        = nmeaSentence(ggaBody + QString(10001 - gga.size(), QLatin1Char('0')));
    QCOMPARE(fullSize.size(), 10000);
    QTest::newRow("10000-byte sentence")
        << fullSize
        << QStringList {
               lineEntry(fullSize), ggaRecord.left(ggaRecord.size() - 1) + QStringLiteral("0")};
    // One zero more makes 10001 bytes. The oldest byte is dropped, so the report holds the last
    // 10000 and no record follows.
    QTest::newRow("10001-byte sentence") << tooLong << only(tooLong.right(10000));

    const QByteArray lowerHex = nmeaSentence("GPGGA,123519,,,,,0,,,,,,,,", true);
    // Makes sure the sum contains a letter. With a sum made of digits alone, upper and lower case
    // would look the same and the row would test nothing.
    QVERIFY(lowerHex.contains("*6b"));
    QTest::newRow("lower-case hex")
        << lowerHex
        << QStringList {lineEntry(lowerHex),
               QStringLiteral("GGA GP t=123519 lat=- n lon=- n q=0 sats=- hdop=- alt=- sep=- age=- "
                              "station=-")};
    const QByteArray lfOnly = gga.left(gga.size() - 2) + "\n";
    QTest::newRow("LF alone") << lfOnly << QStringList {lineEntry(lfOnly), ggaRecord};
    // The length is given because a QByteArray made from a plain C string would end at the leading
    // NUL. The cut falls right after the checksum, so the sentence before it is decoded as usual.
    const QByteArray nulAfter = gga.left(gga.size() - 2) + QByteArray("\0junk\r\n", 7);
    QTest::newRow("NUL after checksum")
        << nulAfter << QStringList {lineEntry(gga.left(gga.size() - 2)), ggaRecord};
    // A CR does not end a line. The bytes stay buffered and nothing is reported, not even the raw
    // line.
    const QByteArray crWaits = gga.left(gga.size() - 1);
    QTest::newRow("CR without LF waits") << crWaits << QStringList();
    QTest::newRow("two lines, one chunk")
        << gga + gll << QStringList {lineEntry(gga), ggaRecord, lineEntry(gll)};

    // Latin-1 characters count with their code, others as 0; the text is reported as UTF-8.
    // The station field holding the odd character is no number: not sent.
    const QByteArray latin = nmeaSentence(QStringLiteral("GPGGA,123519,,,,,0,,,,,,,,\u00e9"));
    QTest::newRow("Latin-1 text") << latin
                                  << QStringList {lineEntry(latin),
                                         QStringLiteral(
                                             "GGA GP t=123519 lat=- n lon=- n q=0 sats=- hdop=- "
                                             "alt=- sep=- age=- station=-")};
    const QByteArray euro = nmeaSentence(QStringLiteral("GPGGA,123519,,,,,0,,,,,,,,\u20ac"));
    QTest::newRow("non-Latin-1 text")
        << euro
        << QStringList {lineEntry(euro),
               QStringLiteral("GGA GP t=123519 lat=- n lon=- n q=0 sats=- hdop=- alt=- sep=- age=- "
                              "station=-")};
    QByteArray badUtf8 = nmeaSentence(QStringLiteral("GPGGA,123519,,,,,0,,,,,,,,"));
    // The byte goes in after the checksum was computed and a record is still expected, so an
    // invalid byte has to count as 0, like a character outside Latin-1. It stands in the station
    // field, which then holds no number and reads as not sent.
    badUtf8.insert(badUtf8.indexOf('*'), char(0xFF));
    QTest::newRow("invalid UTF-8")
        << badUtf8
        << QStringList {lineEntry(badUtf8),
               QStringLiteral("GGA GP t=123519 lat=- n lon=- n q=0 sats=- hdop=- alt=- sep=- age=- "
                              "station=-")};
}

void TestNmeaParser::lines()
{
    QFETCH(QByteArray, chunk);
    QFETCH(QStringList, expected);
    QCOMPARE(feed({chunk}), expected);
}

// In the expected texts "-" is a value that was not sent. Some single-character fields print "n"
// when empty, such as the hemispheres of GGA and GNS, the status and the mode, while RMC prints
// "-" for its hemispheres. Numbers lose leading and trailing zeros: 0133 is shown as 133 and
// 278.020 as 278.02.
void TestNmeaParser::records_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("expected");

    // GGA
    QTest::newRow("GGA full") << nmeaSentence(
        "GPGGA,132820.60,4134.49821229,N,09345.03351845,W,2,09,1.0,278.020,M,-31.442,M,,0133")
                              << "GGA GP t=132820.6 lat=4134.49821229 N lon=9345.03351845 W q=2 "
                                 "sats=9 hdop=1 alt=278.02 "
                                 "sep=-31.442 age=- station=133";
    QTest::newRow("GGA no position")
        << nmeaSentence("GPGGA,123519,,,,,0,,,,,,,,")
        << "GGA GP t=123519 lat=- n lon=- n q=0 sats=- hdop=- alt=- sep=- age=- station=-";
    // An empty quality reads as 0 and not as missing, unlike the satellite count beside it. A
    // quality that is present but unreadable is "-", as the rows with "q" and "nan" show.
    QTest::newRow("GGA empty quality and time")
        << nmeaSentence("GNGGA,,,,,,,,,,,,,,")
        << "GGA GN t=- lat=- n lon=- n q=0 sats=- hdop=- alt=- sep=- age=- station=-";
    // The GGA age is cut to whole seconds, not rounded: 1.5 gives 1, and 7.6 in the next row gives
    // 7. GNS keeps the fraction of its age.
    QTest::newRow("GGA age 1.5")
        << nmeaSentence("GLGGA,1,2,N,3,E,4,5,6,7,M,8,M,1.5,0001")
        << "GGA GL t=1 lat=2 N lon=3 E q=4 sats=5 hdop=6 alt=7 sep=8 age=1 station=1";
    QTest::newRow("GGA age 7.6")
        << nmeaSentence("GPGGA,1,2,N,3,E,4,5,6,7,M,8,M,7.6,")
        << "GGA GP t=1 lat=2 N lon=3 E q=4 sats=5 hdop=6 alt=7 sep=8 age=7 station=-";
    // 1e300 is a number but has no place in an integer, so the age counts as not sent instead of
    // being converted.
    QTest::newRow("GGA age garbled")
        << nmeaSentence("GPGGA,1,2,N,3,E,4,5,6,7,M,8,M,1e300,")
        << "GGA GP t=1 lat=2 N lon=3 E q=4 sats=5 hdop=6 alt=7 sep=8 age=- station=-";
    // Whole-number and coordinate fields that hold no number were not sent; the others read 0.
    QTest::newRow("GGA no numbers")
        << nmeaSentence("GPGGA,12x519,abc,N,def,E,q,s,h,a,M,g,M,d,i")
        << "GGA GP t=0 lat=- N lon=- E q=- sats=- hdop=0 alt=0 sep=0 age=- station=-";
    // Whole numbers no receiver sends in their field ("nan", beyond the field) were not sent.
    QTest::newRow("GGA quality, satellites, station nan")
        << nmeaSentence("GPGGA,1,2,N,3,E,nan,nan,6,7,M,8,M,nan,nan")
        << "GGA GP t=1 lat=2 N lon=3 E q=- sats=- hdop=6 alt=7 sep=8 age=- station=-";
    // 99999 and 40000 are above 32767, the largest short, and 99999999999 is above 2147483647, the
    // largest int. Out of range means not sent; the value is neither wrapped nor clamped.
    QTest::newRow("GGA quality, satellites, station beyond their fields")
        << nmeaSentence("GPGGA,1,2,N,3,E,99999,40000,6,7,M,8,M,1e20,99999999999")
        << "GGA GP t=1 lat=2 N lon=3 E q=- sats=- hdop=6 alt=7 sep=8 age=- station=-";
    QTest::newRow("GGA quality 4, 12 satellites, station 1023")
        << nmeaSentence("GPGGA,1,2,N,3,E,4,12,6,7,M,8,M,2.5,1023")
        << "GGA GP t=1 lat=2 N lon=3 E q=4 sats=12 hdop=6 alt=7 sep=8 age=2 station=1023";
    // The quality must be a whole number, so 1.5 is refused here, while an age of 1.5 is cut to 1.
    // A sign without digits is no number in either kind of field.
    QTest::newRow("GGA quality 1.5, sign alone")
        << nmeaSentence("GPGGA,1,2,N,3,E,1.5,-,6,7,M,8,M,+,-")
        << "GGA GP t=1 lat=2 N lon=3 E q=- sats=- hdop=6 alt=7 sep=8 age=- station=-";
    // Without its hemisphere letter the latitude is no place.
    QTest::newRow("GGA short")
        << nmeaSentence("GPGGA,123519,4807.038")
        << "GGA GP t=123519 lat=- n lon=- n q=0 sats=- hdop=- alt=- sep=- age=- station=-";
    // The record keeps two letters of the talker, so "PKVX" becomes "PK". The type must still be
    // found behind the longer talker.
    QTest::newRow("GGA long talker")
        << nmeaSentence("PKVXGGA,123519,,,,,0,,,,,,,,")
        << "GGA PK t=123519 lat=- n lon=- n q=0 sats=- hdop=- alt=- sep=- age=- station=-";
    // With no talker the text has two spaces after "GGA": the talker between them is empty.
    QTest::newRow("GGA no talker")
        << nmeaSentence("GGA,123519,,,,,0,,,,,,,,")
        << "GGA  t=123519 lat=- n lon=- n q=0 sats=- hdop=- alt=- sep=- age=- station=-";

    // GNS
    QTest::newRow("GNS")
        << nmeaSentence("GNGNS,213712.000,4111.59903,N,11156.54809,W,AANN,13,0.93,01482.5,-016.5,,")
        << "GNS GN t=213712 lat=4111.59903 N lon=11156.54809 W mode=AANN sats=13 hdop=0.93 "
           "alt=1482.5 sep=-16.5 age=- station=- status=n";
    QTest::newRow("GNS age with fraction")
        << nmeaSentence("GNGNS,1,2,S,3,E,DD,4,5,6,7,2.5,0133,S")
        << "GNS GN t=1 lat=2 S lon=3 E mode=DD sats=4 hdop=5 alt=6 sep=7 age=2.5 "
           "station=133 status=S";
    QTest::newRow("GNS satellites and station nan, beyond their fields")
        << nmeaSentence("GNGNS,1,2,S,3,E,DD,nan,5,6,7,2.5,99999999999,S")
        << "GNS GN t=1 lat=2 S lon=3 E mode=DD sats=- hdop=5 alt=6 sep=7 age=2.5 "
           "station=- status=S";
    // The record holds six mode letters. A longer field is cut to that, and the fields after it
    // must keep their places.
    QTest::newRow("GNS long mode")
        << nmeaSentence("GNGNS,1,2,S,3,E,AAAAAAAAAAAAAAAAAAAA,4,5,6,7,,,V")
        << "GNS GN t=1 lat=2 S lon=3 E mode=AAAAAA sats=4 hdop=5 alt=6 sep=7 age=- "
           "station=- status=V";
    QTest::newRow("GNS empty mode and time")
        << nmeaSentence("GPGNS,,,,,,,,,,,,,")
        << "GNS GP t=- lat=- n lon=- n mode= sats=- hdop=- alt=- sep=- age=- "
           "station=- status=n";
    // This form ends at the station and has no status field. The status falls back to "n", as it
    // does when the field is there but empty.
    QTest::newRow("GNS older, no status")
        << nmeaSentence("GNGNS,074150.799,,,,,NNNN,00,,,0.0,,0000")
        << "GNS GN t=74150.799 lat=- n lon=- n mode=NNNN sats=0 hdop=- alt=- sep=0 "
           "age=- station=0 status=n";

    // RMC
    QTest::newRow("RMC")
        << nmeaSentence("GPRMC,123519,A,4807.038,N,01131.000,E,010.0,084.4,230394,003.1,W,A")
        << "RMC GP t=123519 status=A lat=4807.038 N lon=1131 E kmh=18.52 course=84.4 date=230394 "
           "var=3.1 W mode=A";
    // Both coordinates have digits but no hemisphere letter, so neither is accepted. The date is a
    // plain number too, and 050324 becomes 50324: code that takes it apart has to allow for a
    // missing leading zero.
    QTest::newRow("RMC empty hemisphere and mode")
        << nmeaSentence("GPRMC,123519,A,4807.038,,01131.000,,,,050324,,,")
        << "RMC GP t=123519 status=A lat=- - lon=- - kmh=- "
           "course=- date=50324 var=- - mode=n";
    QTest::newRow("RMC older, no mode")
        << nmeaSentence("GPRMC,235949.00,V,0000.0000,N,00000.0000,E,,,161206,,")
        << "RMC GP t=235949 status=V lat=0 N lon=0 E kmh=- course=- date=161206 var=- "
           "- mode=n";
    QTest::newRow("RMC date nan")
        << nmeaSentence("GPRMC,123519,A,4807.038,N,01131.000,E,,,nan,,,A")
        << "RMC GP t=123519 status=A lat=4807.038 N lon=1131 E kmh=- course=- date=- var=- - mode=A";
    QTest::newRow("RMC empty")
        << nmeaSentence("GNRMC,,,,,,,,,,,,")
        << "RMC GN t=- status=n lat=- - lon=- - kmh=- course=- date=- var=- - mode=n";

    // VTG
    QTest::newRow("VTG") << nmeaSentence("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A")
                         << "VTG GP true=54.7 magnetic=34.4 knots=5.5 kmh=10.2 mode=A";
    // Without the mode field at the end the mode reads "n", the same as for an empty one, so the
    // two forms cannot be told apart in the record.
    QTest::newRow("VTG older, no mode") << nmeaSentence("GPVTG,054.7,T,,M,005.5,N,010.2,K")
                                        << "VTG GP true=54.7 magnetic=- knots=5.5 kmh=10.2 mode=n";
    QTest::newRow("VTG empty mode")
        << nmeaSentence("GNVTG,,T,,M,,N,,K,") << "VTG GN true=- magnetic=- knots=- kmh=- mode=n";

    // ZDA
    QTest::newRow("ZDA") << nmeaSentence("GPZDA,183531.00,23,12,2007,-03,30")
                         << "ZDA GP t=183531 date=23.12.2007 zone=-3:30";
    // Day and month were sent, but a date needs all three parts, so the whole date is reported as
    // missing.
    QTest::newRow("ZDA empty year")
        << nmeaSentence("GPZDA,143054.000,18,07,,,") << "ZDA GP t=143054 date=- zone=-:-";
    QTest::newRow("ZDA empty zone") << nmeaSentence("GPZDA,143054.000,18,07,2008,,")
                                    << "ZDA GP t=143054 date=18.7.2008 zone=-:-";
    QTest::newRow("ZDA short") << nmeaSentence("GNZDA,,18") << "ZDA GN t=- date=- zone=-:-";
    // A year is read as sent; which years are dates is the windows' rule.
    QTest::newRow("ZDA year -2024") << nmeaSentence("GPZDA,120503,14,05,-2024,,")
                                    << "ZDA GP t=120503 date=14.5.-2024 zone=-:-";
    QTest::newRow("ZDA year 99999") << nmeaSentence("GPZDA,120503,14,05,99999,,")
                                    << "ZDA GP t=120503 date=14.5.99999 zone=-:-";
    QTest::newRow("ZDA year 2026") << nmeaSentence("GPZDA,120503,14,05,2026,,")
                                   << "ZDA GP t=120503 date=14.5.2026 zone=-:-";
    QTest::newRow("ZDA year, day, zone no whole numbers")
        << nmeaSentence("GPZDA,120503,14,05,nan,nan,1.5") << "ZDA GP t=120503 date=- zone=-:-";
    // Date and zone are judged separately: the unreadable day removes the date and leaves the
    // zone.
    QTest::newRow("ZDA day nan") << nmeaSentence("GPZDA,120503,nan,05,2026,-03,30")
                                 << "ZDA GP t=120503 date=- zone=-3:30";
    QTest::newRow("ZDA year beyond int") << nmeaSentence("GPZDA,120503,14,05,99999999999,,")
                                         << "ZDA GP t=120503 date=- zone=-:-";

    // GST
    QTest::newRow("GST")
        << nmeaSentence("GPGST,213121.000,16.1,22.2,10.2,2.0,0.4,0.6,1.4")
        << "GST GP t=213121 rms=16.1 major=22.2 minor=10.2 orient=2 dlat=0.4 dlon=0.6 dalt=1.4";
    QTest::newRow("GST empty values")
        << nmeaSentence("GPGST,232712.000,,,,,,,")
        << "GST GP t=232712 rms=- major=- minor=- orient=- dlat=- dlon=- dalt=-";
    // The seven values all differ, so two fields read in the wrong order would show up.
    QTest::newRow("GST empty time") << nmeaSentence(
        "GPGST,,1,2,3,4,5,6,7") << "GST GP t=- rms=1 major=2 minor=3 orient=4 dlat=5 dlon=6 dalt=7";

    // GSA
    QTest::newRow("GSA five of twelve")
        << nmeaSentence("GPGSA,A,3,04,05,09,12,24,,,,,,,,2.5,1.3,2.1")
        << "GSA GP A/3 ids=[4,5,9,12,24,-,-,-,-,-,-,-] pdop=2.5 hdop=1.3 vdop=2.1 "
           "sys=0 mode=1";
    // A DOP of 0 counts as not sent, just like an empty one. The twelve id places are all kept,
    // though each is empty.
    QTest::newRow("GSA zero and empty DOPs")
        << nmeaSentence("GPGSA,M,2,,,,,,,,,,,,,0.0,,0")
        << "GSA GP M/2 ids=[-,-,-,-,-,-,-,-,-,-,-,-] pdop=- hdop=- vdop=- sys=0 "
           "mode=1";
    QTest::newRow("GSA 4.11 tagged")
        << tagged("GNGSA,A,3,02,07,14,15,17,20,22,30,,,,,1.5,0.9,1.2,1")
        << "GSA GN A/3 ids=[2,7,14,15,17,20,22,30,-,-,-,-] pdop=1.5 hdop=0.9 vdop=1.2 "
           "sys=1 mode=2";
    // The system id is read from a plain sentence as well. This differs from the GSV signal id,
    // which is taken from tagged lines alone.
    QTest::newRow("GSA 4.10 without tag block")
        << nmeaSentence("GNGSA,A,3,13,27,37,,,,,,,,,,1.5,0.9,1.2,4")
        << "GSA GN A/3 ids=[13,27,37,-,-,-,-,-,-,-,-,-] pdop=1.5 hdop=0.9 "
           "vdop=1.2 sys=4 mode=1";
    QTest::newRow("GSA tagged without system id")
        << tagged("GPGSA,A,3,04,05,,,,,,,,,,,2.5,1.3,2.1")
        << "GSA GP A/3 ids=[4,5,-,-,-,-,-,-,-,-,-,-] pdop=2.5 hdop=1.3 "
           "vdop=2.1 sys=0 mode=2";
    // Sends 32 ids and expects the first 30. The three DOPs, and the system id behind them in the
    // tagged row, must still be right, so they cannot be read from a fixed position after twelve
    // ids.
    QString many = QStringLiteral("GPGSA,A,3");
    QStringList ids;
    for (int i = 1; i <= 32; ++i) {
        many += QStringLiteral(",%1").arg(i);
        if (i <= 30)
            ids.append(QString::number(i));
    }
    QTest::newRow("GSA 32 satellites")
        << nmeaSentence(many + QStringLiteral(",1.1,2.2,3.3"))
        << QStringLiteral("GSA GP A/3 ids=[%1] pdop=1.1 hdop=2.2 vdop=3.3 sys=0 mode=1")
               .arg(ids.join(QLatin1Char(',')));
    QTest::newRow("GSA 32 satellites tagged")
        << tagged(many + QStringLiteral(",1.1,2.2,3.3,6"))
        << QStringLiteral("GSA GP A/3 ids=[%1] pdop=1.1 hdop=2.2 vdop=3.3 sys=6 mode=2")
               .arg(ids.join(QLatin1Char(',')));
    // Four empty fields follow the 1. The last three are the DOPs, which leaves one id place: 4 -
    // 3 = 1.
    QTest::newRow("GSA short") << nmeaSentence("GPGSA,A,1,,,,")
                               << "GSA GP A/1 ids=[-] pdop=- hdop=- vdop=- sys=0 mode=1";
    // There is no field for the second value and none for DOPs. The record is still sent, with 0
    // and an empty id list.
    QTest::newRow("GSA shorter than its layout")
        << tagged("GPGSA,A") << "GSA GP A/0 ids=[] pdop=- hdop=- vdop=- sys=0 mode=2";
    // An unusable id leaves an empty place instead of being removed, so the 7 stays second and the
    // list keeps its twelve entries.
    QTest::newRow("GSA ids no whole numbers")
        << nmeaSentence("GPGSA,A,3,nan,07,99999,-,1.5,,,,,,,,2.5,1.3,2.1")
        << "GSA GP A/3 ids=[-,7,-,-,-,-,-,-,-,-,-,-] pdop=2.5 hdop=1.3 vdop=2.1 sys=0 "
           "mode=1";
    QTest::newRow("GSA id no number")
        << nmeaSentence("GPGSA,A,3,x1,05,,,,,,,,,,,2.5,1.3,2.1")
        << "GSA GP A/3 ids=[-,5,-,-,-,-,-,-,-,-,-,-] pdop=2.5 hdop=1.3 vdop=2.1 sys=0 "
           "mode=1";

    // GSV
    QTest::newRow("GSV four blocks")
        << nmeaSentence("GPGSV,3,2,12,14,79,041,29,15,31,297,21,17,54,166,28,19,24,192,23")
        << "GSV GP 2/3 view=12 [14 79 41 29|15 31 297 21|17 54 166 28|19 24 192 23] "
           "signal=0 mode=1";
    QTest::newRow("GSV last with two")
        << nmeaSentence("GPGSV,3,3,10,20,47,263,20,22,78,280,15")
        << "GSV GP 3/3 view=10 [20 47 263 20|22 78 280 15|- - - -|- - - -] signal=0 "
           "mode=1";
    // After the three leading fields come nine more: two satellites of four fields each and one
    // left over, which is the signal id.
    QTest::newRow("GSV tagged signal id")
        << tagged("GPGSV,3,3,10,20,47,263,20,22,78,280,15,7")
        << "GSV GP 3/3 view=10 [20 47 263 20|22 78 280 15|- - - -|- - - -] signal=7 "
           "mode=2";
    QTest::newRow("GSV signal id, no tag")
        << nmeaSentence("GPGSV,3,3,12,20,47,263,20,22,78,280,15,24,07,305,,30,57,127,31,0")
        << "GSV GP 3/3 view=12 [20 47 263 20|22 78 280 15|24 7 305 -|30 57 127 31] "
           "signal=0 mode=1";
    // The last satellite has two of its four fields. It is left out as a whole, so a half-filled
    // entry never reaches the record.
    QTest::newRow("GSV partial last block")
        << nmeaSentence("GBGSV,1,1,03,13,19,043,17,27,38")
        << "GSV GB 1/1 view=3 [13 19 43 17|- - - -|- - - -|- - - -] signal=0 mode=1";
    QTest::newRow("GSV no elevation, azimuth")
        << nmeaSentence("GLGSV,1,1,01,13,,,17")
        << "GSV GL 1/1 view=1 [13 - - 17|- - - -|- - - -|- - - -] signal=0 mode=1";
    // The record has room for four satellites, so the values 17 to 20 of the fifth are dropped.
    QTest::newRow("GSV five blocks")
        << nmeaSentence("GPGSV,1,1,05,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20")
        << "GSV GP 1/1 view=5 [1 2 3 4|5 6 7 8|9 10 11 12|13 14 15 16] signal=0 mode=1";
    // A satellite field that is no whole number of its kind is a field not sent.
    QTest::newRow("GSV fields no number of their kind")
        << nmeaSentence("GPGSV,1,1,03,05,nan,inf,65581,07,1.5,+30, 38 ,nan,45,2147483648,-5")
        << "GSV GP 1/1 view=3 [5 - - -|7 - 30 38|- 45 - -5|- - - -] signal=0 mode=1";
    // A sign alone is no number: not sent, never 0.
    QTest::newRow("GSV sign alone")
        << nmeaSentence("GPGSV,1,1,02,05,-,+,40,-,45,120,+")
        << "GSV GP 1/1 view=2 [5 - - 40|- 45 120 -|- - - -|- - - -] signal=0 mode=1";
    // Too short to hold a signal id: the message count is not read as one.
    QTest::newRow("GSV short") << tagged(
        "GPGSV,1") << "GSV GP 0/1 view=0 [- - - -|- - - -|- - - -|- - - -] signal=0 mode=2";
    QTest::newRow("GSV tagged without signal id")
        << tagged("GPGSV,3,3,10,20,47,263,20,22,78,280,15")
        << "GSV GP 3/3 view=10 [20 47 263 20|22 78 280 15|- - - -|- - - -] signal=0 "
           "mode=2";
    QTest::newRow("GSV tagged, four blocks and signal id")
        << tagged("GAGSV,2,1,07,02,29,074,41,07,59,310,43,08,21,140,36,13,36,051,44,7")
        << "GSV GA 1/2 view=7 [2 29 74 41|7 59 310 43|8 21 140 36|13 36 51 44] signal=7 "
           "mode=2";
    // No satellites at all: the one field after the count of 0 is the signal id, not the start of
    // a satellite.
    QTest::newRow("GSV tagged, no satellites, signal id")
        << tagged("GPGSV,1,1,00,1") << "GSV GP 1/1 view=0 [- - - -|- - - -|- - - -|- - - -] "
                                        "signal=1 mode=2";

    // HDG, the receiver's attitude sentence
    QTest::newRow("HDG")
        << nmeaSentence("PKVXHDG,123519.50,45.5,1.5,-2.25,3,0.75,4")
        << "HDG PK t=123519.5 yaw=45.5 pitch=1.5 roll=-2.25 code=3 extra=0.75 sts=4 mode=1";
    QTest::newRow("HDG tagged, empty roll and status")
        << tagged("GPHDG,123519.50,45.5,1.5,,3,0.75,")
        << "HDG GP t=123519.5 yaw=45.5 pitch=1.5 roll=- code=3 "
           "extra=0.75 sts=0 mode=2";
    // A status with a fraction is cut to 2. An empty or absent status reads as 0, whereas the rows
    // with -1, nan and 1e300 read as not sent.
    QTest::newRow("HDG status 2.9") << nmeaSentence(
        "GPHDG,,,,,,,2.9") << "HDG GP t=- yaw=- pitch=- roll=- code=0 extra=- sts=2 mode=1";
    // The code keeps its low byte: 300 - 256 = 44. The status does not wrap, and -1 counts as not
    // sent.
    QTest::newRow("HDG status -1, code 300") << nmeaSentence(
        "GPHDG,,,,,300,,-1") << "HDG GP t=- yaw=- pitch=- roll=- code=44 extra=- sts=- mode=1";
    QTest::newRow("HDG status nan") << nmeaSentence(
        "GPHDG,,,,,,,nan") << "HDG GP t=- yaw=- pitch=- roll=- code=0 extra=- sts=- mode=1";
    QTest::newRow("HDG status 1e300") << nmeaSentence(
        "GPHDG,,,,,,,1e300") << "HDG GP t=- yaw=- pitch=- roll=- code=0 extra=- sts=- mode=1";
    QTest::newRow("HDG short") << nmeaSentence(
        "PKVXHDG,123519") << "HDG PK t=123519 yaw=- pitch=- roll=- code=0 extra=- sts=0 mode=1";
}

void TestNmeaParser::records()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, expected);
    // The whole list is compared, so a second record or a missing line entry fails the row as
    // surely as a wrong text.
    QCOMPARE(feed({line}), (QStringList {lineEntry(line), expected}));
    NMEAParser parser;
    // The same text must come from the field parsers that take a QString. This keeps the two ways
    // into the parser from drifting apart when one is changed.
    QCOMPARE(throughFieldParser(parser, line), expected);
}

void TestNmeaParser::taggedAndPlainAgree_data()
{
    QTest::addColumn<QString>("body");
    QTest::newRow("GSA GPS") << "GNGSA,A,3,02,07,14,15,17,20,22,30,,,,,1.5,0.9,1.2,1";
    QTest::newRow("GSA BeiDou") << "GNGSA,A,3,13,27,37,,,,,,,,,,1.5,0.9,1.2,4";
    QTest::newRow("GSA no fix") << "GPGSA,A,1,,,,,,,,,,,,,99.99,99.99,99.99,1";
    QTest::newRow("GSV two") << "GPGSV,3,3,10,20,47,263,20,22,78,280,15,1";
    QTest::newRow("GSV four")
        << "GPGSV,3,2,12,14,79,041,29,15,31,297,21,17,54,166,28,19,24,192,23,8";
    QTest::newRow("GSV none") << "GAGSV,1,1,00,7";
}

// Sends one body twice, first plain and then behind a tag block. Apart from the mode and the GSV
// signal id the two records must be equal.
void TestNmeaParser::taggedAndPlainAgree()
{
    QFETCH(QString, body);
    NMEAParser parser;
    QSignalSpy gsa(&parser, qOverload<GSA, NMEA_MODE>(&NMEAParser::sentenceIsReceived));
    QSignalSpy gsv(&parser, qOverload<GSV, NMEA_MODE>(&NMEAParser::sentenceIsReceived));
    parser.parse(nmeaSentence(body));
    parser.parse(tagged(body));
    // Also protects the at(0) and at(1) below, which need two records in the spy. A row body is
    // either GSA or GSV, so both land in the same one.
    QCOMPARE(gsa.count() + gsv.count(), 2);
    QSignalSpy& spy = gsa.isEmpty() ? gsv : gsa;
    QCOMPARE(spy.at(0).at(1).value<NMEA_MODE>(), NMEA_PLAIN);
    QCOMPARE(spy.at(1).at(1).value<NMEA_MODE>(), NMEA_TAGGED);
    if (!gsa.isEmpty()) {
        const GSA plain = gsa.at(0).at(0).value<GSA>();
        const GSA tag = gsa.at(1).at(0).value<GSA>();
        QCOMPARE(plain.satelliteCount, short(12));
        QCOMPARE(recordText(plain), recordText(tag));
        QVERIFY(plain.pdop.valid && plain.hdop.valid && plain.vdop.valid);
    } else {
        // Only the tagged line's signal id is read; the satellites are the same.
        GSV plain = gsv.at(0).at(0).value<GSV>();
        const GSV tag = gsv.at(1).at(0).value<GSV>();
        // The expected id is the last field of the body itself: "...,280,15,1" gives 1.
        QCOMPARE(tag.signalId, short(body.section(QLatin1Char(','), -1).toShort()));
        // Levels out the one permitted difference, so that the text comparison covers everything
        // else in the record.
        plain.signalId = tag.signalId;
        QCOMPARE(recordText(plain), recordText(tag));
    }
}

// The rows hold no expected values. The test asks Qt for them at run time, so a text can be added
// here without working out its result.
void TestNmeaParser::numbersReadAsQtReadsThem_data()
{
    QTest::addColumn<QString>("text");
    const char* const texts[]
        = {"545.4", "-0.0", "+5", "007", "1.50", ".5", "5.", " 5 ", "1e3", "1E-2", "inf", "-inf",
            "NaN", "-nan", "1e400", "1e-400", "0x10", "--1", "+", "-", "1-", "12345678901234567890",
            "4134.49821229", "123456789012345.6", "0.1234567890123456789", "999999999",
            "2147483647", "2147483648", "-2147483649", "-32768", "32768", "40000", "notValid"};
    for (const char* t : texts)
        QTest::newRow(t) << QString::fromLatin1(t);
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662");
    QTest::newRow("minus sign") << QStringLiteral("\u22125");
    QTest::newRow("no-break space") << QStringLiteral("\u00a07");
}

void TestNmeaParser::numbersReadAsQtReadsThem()
{
    // The text sits in a double (altitude), a short (satellites) and an int (station) field;
    // the whole-number fields take only what Qt reads as a whole number of their type.
    QFETCH(QString, text);
    // All three places marked %1 receive the same text. A row text must not contain a comma or a
    // star, which would shift the fields or end the body.
    const QByteArray line
        = nmeaSentence(QStringLiteral("GPGGA,1,2,N,3,E,4,%1,6,%1,M,8,M,,%1").arg(text));
    // "notValid" is the word splitFields puts in place of an empty field, so a field that really
    // contains it cannot be told from an empty one and reads as not sent.
    const bool empty = text == QLatin1String("notValid");

    NMEAParser parser;
    QSignalSpy spy(&parser, qOverload<GGA>(&NMEAParser::sentenceIsReceived));
    parser.parse(line);
    QCOMPARE(spy.count(), 1);
    // One record comes from the byte stream and one from the text parser; the loop holds both to
    // the same answers.
    const GGA fromStream = spy.at(0).at(0).value<GGA>();
    const GGA fromText = parser.parseGGA(QString::fromUtf8(line));
    bool isShort = false;
    bool isInt = false;
    // The flag is false for text that is no whole number and for one outside the type. For 40000
    // it is false here and true for toInt, so the satellites are not sent and the station is
    // 40000.
    const short asShort = text.toShort(&isShort);
    const int asInt = text.toInt(&isInt);
    for (const GGA& gga : {fromStream, fromText}) {
        QCOMPARE(gga.altitude.valid, !empty);
        QCOMPARE(gga.satellitesUsed.valid, !empty && isShort);
        QCOMPARE(gga.diffStationId.valid, !empty && isInt);
        if (empty)
            continue;
        QCOMPARE(bits(gga.altitude.value), bits(text.toDouble()));
        if (isShort)
            QCOMPARE(gga.satellitesUsed.value, asShort);
        if (isInt)
            QCOMPARE(gga.diffStationId.value, asInt);
    }
}

void TestNmeaParser::coordinatesNoReceiverSends_data()
{
    QTest::addColumn<QString>("latitude"); // the field, its hemisphere field
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<bool>("latitudeSent");
    QTest::addColumn<bool>("longitudeSent");

    const QString lat = QStringLiteral("5545.0000,N");
    const QString lon = QStringLiteral("03737.2000,E");
    // Each row changes one coordinate, or both, and says for each whether it should be accepted.
    // The field text includes its hemisphere, so that it can be put into a sentence as it stands.
    const auto row = [&](const char* name, const QString& latitude, const QString& longitude, bool latSent,
                         bool lonSent) { QTest::newRow(name) << latitude << longitude << latSent << lonSent; };
    row("55 49 N", "5549.0000,N", lon, true, true);
    row("equator", "0000.0000,N", lon, true, true);
    row("89 59.9999 S", "8959.9999,S", lon, true, true);
    // The limit itself belongs to the range: 9000.0000 is accepted and 9000.0001 further down is
    // not. Longitude has the same rule at 18000.0000.
    row("pole", "9000.0000,N", lon, true, true);
    // The last two digits before the point are the minutes and the rest are degrees, so 549.0000
    // is 5 degrees 49 minutes. The degrees need not be padded with zeros.
    row("5 49 N, three digits", "549.0000,N", lon, true, true);
    row("59.9999 minutes", "5559.9999,N", lon, true, true);
    row("no fraction", "5549,N", lon, true, true);
    row("179 59.9999 W", lat, "17959.9999,W", true, true);
    row("180 E", lat, "18000.0000,E", true, true);
    row("abc", "abc,N", lon, false, true);
    row("minus", "-5549.0000,N", lon, false, true);
    row("plus", "+5549.0000,N", lon, false, true);
    row("blank", " 5549.0000,N", lon, false, true);
    row("exponent", "1e3,N", lon, false, true);
    row("nan", "nan,N", lon, false, true);
    row("inf", "inf,N", lon, false, true);
    row("point without fraction", "5549.,N", lon, false, true);
    row("fraction alone", ".5,N", lon, false, true);
    row("two points", "5549.00.1,N", lon, false, true);
    row("61 minutes", "5561.0000,N", lon, false, true);
    row("60 minutes", "5560.0000,N", lon, false, true);
    // 89 degrees and 60 minutes would add up to exactly 90, so a check of the total alone would
    // let it pass. The minutes have to be below 60 by themselves. The longitude of 0 beside it is
    // a proper value and stays.
    row("60 minutes at 89, no fix yet", "8960.000000,N", "00000.000000,E", false, true);
    row("beyond 90", "9000.0001,N", lon, false, true);
    row("91", "9100.0000,N", lon, false, true);
    row("26 digits", "99999999999999999999999999,N", lon, false, true);
    row("hemisphere X", "5549.0000,X", lon, false, true);
    row("hemisphere n", "5549.0000,n", lon, false, true);
    row("hemisphere E on a latitude", "5549.0000,E", lon, false, true);
    // The field must be a single letter. The record still shows "N", the first of the two, as the
    // letter check at the end of the test expects.
    row("hemisphere NS", "5549.0000,NS", lon, false, true);
    row("hemisphere empty", "5549.0000,", lon, false, true);
    row("75 minutes east", lat, "03775.0000,E", true, false);
    row("beyond 180", lat, "18000.0001,W", true, false);
    row("720 east, no fix yet", "36000.0000,N", "72000.0000,E", false, false);
    row("longitude abc", lat, "abc,E", true, false);
    row("hemisphere N on a longitude", lat, "03737.2000,N", true, false);
    row("hemisphere X on a longitude", lat, "03737.2000,X", true, false);
}

// A latitude or longitude field that holds no coordinate reads as not sent,
// in every sentence that carries a position; the hemisphere letters are kept
// as they came.
void TestNmeaParser::coordinatesNoReceiverSends()
{
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(bool, latitudeSent);
    QFETCH(bool, longitudeSent);

    const QString place = latitude + QLatin1Char(',') + longitude;
    const QString latText = latitude.section(QLatin1Char(','), 0, 0);
    const QString lonText = longitude.section(QLatin1Char(','), 0, 0);
    NMEAParser parser;
    QSignalSpy gga(&parser, qOverload<GGA>(&NMEAParser::sentenceIsReceived));
    QSignalSpy gns(&parser, qOverload<GNS>(&NMEAParser::sentenceIsReceived));
    QSignalSpy rmc(&parser, qOverload<RMC>(&NMEAParser::sentenceIsReceived));
    // The place fills four fields: latitude, its letter, longitude, its letter. The three
    // sentences carry the same place, so a rule applied in one of the parsers and forgotten in
    // another is noticed.
    parser.parse(nmeaSentence(QStringLiteral("GPGGA,120000,%1,4,12,0.9,150.0,M,0.0,M,,").arg(place)));
    parser.parse(nmeaSentence(QStringLiteral("GNGNS,120000,%1,AA,12,0.9,150.0,0.0,,,V").arg(place)));
    parser.parse(nmeaSentence(QStringLiteral("GPRMC,120000,A,%1,0.0,0.0,010124,,,A").arg(place)));
    // A refused coordinate does not hold back the record, so three are expected for every row. The
    // count also guards the at(0) calls below.
    QCOMPARE(gga.count() + gns.count() + rmc.count(), 3);

    // QVERIFY2 and QCOMPARE return from the lambda and not from the test. A failure is recorded
    // and the later sentences are still checked; the type in the message says which one failed.
    const auto check = [&](const char* type, const NavDataValue<double>& lat, const NavDataValue<double>& lon) {
        QVERIFY2(lat.valid == latitudeSent, type);
        QVERIFY2(lon.valid == longitudeSent, type);
        if (lat.valid)
            QCOMPARE(lat.value, latText.toDouble());
        if (lon.valid)
            QCOMPARE(lon.value, lonText.toDouble());
    };
    const GGA g = gga.at(0).at(0).value<GGA>();
    check("GGA", g.latitude, g.longitude);
    const GNS n = gns.at(0).at(0).value<GNS>();
    check("GNS", n.latitude, n.longitude);
    const RMC r = rmc.at(0).at(0).value<RMC>();
    check("RMC", r.latitude, r.longitude);
    // The letters themselves are read as before.
    const QString latLetter = latitude.section(QLatin1Char(','), 1);
    // GGA stores the hemisphere as a plain char with "n" for an empty field, while RMC marks it as
    // not sent. Code that uses the letter has to treat the two records differently.
    QCOMPARE(g.latHemisphere, latLetter.isEmpty() ? 'n' : latLetter.at(0).toLatin1());
    QCOMPARE(r.latHemisphere.valid, !latLetter.isEmpty());
}

void TestNmeaParser::everySplitGivesTheSameRecords()
{
    // The mix is chosen for its awkward places: a tag block, a line that is no sentence, a
    // character that takes two bytes in UTF-8, and a last line ending in LF alone.
    const QByteArray stream
        = nmeaSentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
        + tagged("GPGSV,3,3,10,20,47,263,20,22,78,280,15,7") + QByteArray("garbage\n")
        + nmeaSentence(QStringLiteral(
            "GPRMC,123519,A,4807.038,N,01131.000,E,010.0,084.4,230394,003.1,W,A\u00e9"))
        + nmeaSentence("GPGSA,A,3,04,05,09,12,24,,,,,,,,2.5,1.3,2.1").replace("\r\n", "\n");
    const QStringList whole = feed({stream});
    // Four sentences give a line and a record each and the garbage gives a line alone: 4 * 2 + 1 =
    // 9.
    QCOMPARE(whole.size(), 9);
    // Both ends are included, so an empty chunk before and after the whole stream is tried as
    // well. One of the splits falls between the two bytes of the accented letter.
    for (int split = 0; split <= stream.size(); ++split)
        QCOMPARE(feed({stream.left(split), stream.mid(split)}), whole);
    QList<QByteArray> bytes;
    for (const char c : stream)
        bytes.append(QByteArray(1, c));
    QCOMPARE(feed(bytes), whole);
}

void TestNmeaParser::bigChunkReplacesBuffer()
{
    const QByteArray gga
        = nmeaSentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    // 10433 letters and the 67-byte sentence make one line of 10500 bytes. Keeping its last 10000
    // pushes out the buffered start of a sentence and 500 letters. The sentence at its end is not
    // decoded, because the line does not start with "$".
    const QByteArray big = QByteArray(10500 - gga.size(), 'z') + gga;
    const QStringList entries = feed({"$GPGGA,123519,partial", big, gga});
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0), lineEntry(big.right(10000)));
    QCOMPARE(entries.at(1), lineEntry(gga));
    QVERIFY(entries.at(2).startsWith(QLatin1String("GGA GP t=123519")));
}

void TestNmeaParser::capDropsOldestBytes()
{
    const QStringList entries = feed({QByteArray(9990, 'q'), "0123456789ABCDEFGHIJ\n"});
    // 9990 + 21 = 10011 bytes, so the 11 oldest go and 9979 letters stay in front of the new text.
    // The limit counts buffered and new bytes together, with the line feed included.
    QCOMPARE(entries, QStringList {lineEntry(QByteArray(9979, 'q') + "0123456789ABCDEFGHIJ\n")});
}

void TestNmeaParser::largeReadKeepsEveryLine_data()
{
    QTest::addColumn<int>("chunkSize");
    // Sizes just below, at and just above the 10000-byte limit, and two far beyond it.
    for (const int size : {9999, 10000, 10001, 65536, 1 << 20})
        QTest::addRow("%d", size) << size;
}

void TestNmeaParser::largeReadKeepsEveryLine()
{
    // A link that was not read for a while hands over one large chunk; every
    // complete sentence in it must still be decoded.
    QFETCH(int, chunkSize);
    QByteArray stream;
    int sentences = 0;
    // Gives at least three full chunks and a remainder, so lines are cut at several chunk borders
    // and not just at one.
    while (stream.size() < 3 * chunkSize + 100) {
        // A running number takes the place of the time, so the last record shows that the end of
        // the stream was reached. It soon stops being a clock time, which does not matter: the
        // parser reads it as a number.
        stream += nmeaSentence(QStringLiteral("GPZDA,%1,01,01,2020,,").arg(100000 + sentences));
        ++sentences;
    }
    NMEAParser parser;
    QSignalSpy records(&parser, qOverload<ZDA>(&NMEAParser::sentenceIsReceived));
    for (int pos = 0; pos < stream.size(); pos += chunkSize)
        parser.parse(stream.mid(pos, chunkSize));
    // The limit is for a line that has not ended. Complete lines must not be dropped because their
    // chunk is longer than 10000 bytes.
    QCOMPARE(records.count(), sentences);
    QCOMPARE(records.last().at(0).value<ZDA>().utc.value, double(100000 + sentences - 1));
}

void TestNmeaParser::capHoldsOverLongStreams_data()
{
    QTest::addColumn<int>("chunkSize");
    // All below the limit, so no single chunk exceeds it and the buffer has to be trimmed from one
    // call to the next.
    for (const int size : {1, 7, 4096, 9999})
        QTest::addRow("%d", size) << size;
}

void TestNmeaParser::capHoldsOverLongStreams()
{
    // A long run without line feeds keeps its last 10000 bytes, however it arrives.
    QFETCH(int, chunkSize);
    QByteArray junk(35001, 0);
    // The running alphabet makes the position visible: a buffer trimmed one byte too far or too
    // little would not compare equal, as it could with one repeated letter.
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char('a' + i % 26);
    junk.append('\n');
    const QByteArray zda = nmeaSentence("GPZDA,010000,01,01,2020,,");
    QList<QByteArray> chunks;
    for (int pos = 0; pos < junk.size(); pos += chunkSize)
        chunks.append(junk.mid(pos, chunkSize));
    chunks.append(zda);
    const QStringList entries = feed(chunks);
    QCOMPARE(entries.size(), 3);
    // Of 35002 bytes the last 10000 remain, counting the line feed. The line after the junk must
    // come through whole, with its record as the third entry.
    QCOMPARE(entries.at(0), lineEntry(junk.right(10000)));
    QCOMPARE(entries.at(1), lineEntry(zda));
}

void TestNmeaParser::emptyChunkEmitsNothing()
{
    NMEAParser parser;
    QSignalSpy lines(&parser, &NMEAParser::dataParsed);
    const QByteArray line = nmeaSentence("GPGGA,123519,,,,,0,,,,,,,,");
    parser.parse(QByteArray());
    parser.parse(line.left(8));
    // An empty chunk between the two halves must neither end the line nor lose what is buffered.
    parser.parse(QByteArray());
    QCOMPARE(lines.count(), 0);
    parser.parse(line.mid(8));
    QCOMPARE(lines.count(), 1);
    QCOMPARE(lines.at(0).at(0).toByteArray(), line);
}

void TestNmeaParser::clearBufferDropsPartialLine()
{
    const QByteArray gga
        = nmeaSentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    NMEAParser parser;
    QSignalSpy lines(&parser, &NMEAParser::dataParsed);
    QSignalSpy records(&parser, qOverload<GGA>(&NMEAParser::sentenceIsReceived));
    parser.parse(gga.left(25));
    parser.clearBuffer();
    // The first 25 bytes, up to and including "N,", are gone. The rest ends in a line feed and is
    // reported as a line of its own, but it has no "$" and gives no record.
    parser.parse(gga.mid(25));
    QCOMPARE(lines.count(), 1);
    QCOMPARE(lines.at(0).at(0).toByteArray(), gga.mid(25));
    QCOMPARE(records.count(), 0);
    // Clearing drops bytes and nothing more: the next full sentence is decoded as usual.
    parser.parse(gga);
    QCOMPARE(records.count(), 1);
}

void TestNmeaParser::slotsMayClearOrFeedTheParser()
{
    const QByteArray a = nmeaSentence("GPZDA,010000,01,01,2020,,");
    const QByteArray b = nmeaSentence("GPZDA,020000,01,01,2020,,");
    const QByteArray c = nmeaSentence("GPZDA,030000,01,01,2020,,");
    {
        // Clearing from a slot drops the rest of the chunk; later data parses normally.
        NMEAParser parser;
        NmeaRecordLog log;
        log.attach(&parser);
        // Connected after the log, and slots run in the order of connection, so each record is
        // logged before the buffer is cleared.
        connect(&parser, qOverload<ZDA>(&NMEAParser::sentenceIsReceived), &parser,
            [&parser](const ZDA&) { parser.clearBuffer(); });
        // The record of a triggers the clearing, so neither b nor the first ten bytes of c may
        // show up later. If those ten stayed, the next call would join them to c and spoil its
        // line.
        parser.parse(a + b + c.left(10));
        parser.parse(c);
        QCOMPARE(log.entries.size(), 4);
        QCOMPARE(log.entries.at(0), lineEntry(a));
        QCOMPARE(log.entries.at(2), lineEntry(c));
    }
    {
        // Data fed from a slot is read after the lines already waiting.
        NMEAParser parser;
        NmeaRecordLog log;
        log.attach(&parser);
        bool fed = false;
        connect(&parser, qOverload<ZDA>(&NMEAParser::sentenceIsReceived), &parser, [&](const ZDA&) {
            // The record of c calls this slot again. The flag is set before parse is called, so c
            // is fed once and not without end.
            if (!fed) {
                fed = true;
                parser.parse(c.left(7));
                parser.parse(c.mid(7));
            }
        });
        // Expected order is a, b, c, two entries each. Although c is fed while a is still being
        // reported, b was already waiting and goes first.
        parser.parse(a + b);
        QCOMPARE(log.entries.size(), 6);
        QCOMPARE(log.entries.at(0), lineEntry(a));
        QCOMPARE(log.entries.at(2), lineEntry(b));
        QCOMPARE(log.entries.at(4), lineEntry(c));
    }
}

// Called directly, verifyChecksum wants the "$" as the first character of the text. The sum is the
// exclusive or of the characters between "$" and the first star.
void TestNmeaParser::checksum_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("ok");
    QTest::newRow("upper-case")
        << "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"
        << true;
    QTest::newRow("digits only") << "$GPGSV,1,1,00*79" << true;
    QTest::newRow("lower-case hex") << "$GPGGA,123519,,,,,0,,,,,,,,*6b" << true;
    QTest::newRow("upper-case hex") << "$GPGGA,123519,,,,,0,,,,,,,,*6B\r\n" << true;
    QTest::newRow("wrong") << "$GPGGA,123519,,,,,0,,,,,,,,*6C" << false;
    QTest::newRow("no star") << "$GPGSA,A,3" << false;
    QTest::newRow("no $") << "GPGSA,A,3*30" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("nothing after star") << "$ab*" << false;
    // 0x61 ^ 0x62 = 0x03, so the single digit 3 is right. How many digits there are is not
    // checked, but at least one is needed, as the row before shows.
    QTest::newRow("one digit at the end") << "$ab*3" << true;
    QTest::newRow("not hex") << "$ab*0G" << false;
    // With nothing between "$" and the star the sum is 0.
    QTest::newRow("empty body") << "$*00" << true;
    // Two digits are read after the first star; the second star and its digits are ignored.
    QTest::newRow("first star counts") << "$ab*03*FF" << true;
    QTest::newRow("Latin-1 code") << QStringLiteral("$\u00e9*E9") << true;
    QTest::newRow("outside Latin-1 is 0") << QStringLiteral("$a\u20ac*61") << true;
    // The sentence behind the block has the right sum and is still refused. The caller has to
    // remove the tag block before it asks.
    QTest::newRow("tag block left on") << QString::fromLatin1(tagBlock) + "$GPGSA,A,3*30" << false;
}

void TestNmeaParser::checksum()
{
    QFETCH(QString, line);
    QFETCH(bool, ok);
    NMEAParser parser;
    QCOMPARE(parser.verifyChecksum(line), ok);
}

// The first character alone decides: a single backslash is enough for tagged, even without a
// closing one, and a blank in front makes the line plain.
void TestNmeaParser::nmeaMode_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<NMEA_MODE>("mode");
    QTest::newRow("tag block") << QString::fromLatin1(tagged("GPGSV,1,1,00")) << NMEA_TAGGED;
    QTest::newRow("lone backslash") << "\\" << NMEA_TAGGED;
    QTest::newRow("plain") << "$GPGSV,1,1,00*79" << NMEA_PLAIN;
    QTest::newRow("empty") << "" << NMEA_PLAIN;
    QTest::newRow("backslash later") << " \\x\\$" << NMEA_PLAIN;
}

void TestNmeaParser::nmeaMode()
{
    QFETCH(QString, line);
    QFETCH(NMEA_MODE, mode);
    NMEAParser parser;
    QCOMPARE(parser.getNmeaMode(line), mode);
}

// The first field is the talker, with "$" and the three type letters removed. The star and
// everything after it do not appear, and an empty field becomes "notValid", so the fields keep
// their positions.
void TestNmeaParser::splitFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("empty latitude")
        << "$GPGGA,123519,,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"
        << QStringList {"GP", "123519", "notValid", "N", "01131.000", "E", "1", "08", "0.9",
               "545.4", "M", "46.9", "M", "notValid", "notValid"};
    QTest::newRow("two commas before star")
        << "$GPVTG,1,T,,*00" << QStringList {"GP", "1", "T", "notValid", "notValid"};
    QTest::newRow("long talker") << "$PKVXHDG,1*00\r\n" << QStringList {"PKVX", "1"};
    QTest::newRow("no talker") << "$GGA,1*00" << QStringList {"", "1"};
    // Without a comma the type letters stay on, and the one field is the whole text between "$"
    // and the star.
    QTest::newRow("no comma") << "$GPGGA*00\r\n" << QStringList {"GPGGA"};
    QTest::newRow("non-Latin-1 kept") << QStringLiteral("$GPTXT,\u20ac5,x*00")
                                      << QStringList {"GP", QStringLiteral("\u20ac5"), "x"};
    QTest::newRow("empty") << "" << QStringList {""};
}

void TestNmeaParser::splitFields()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    NMEAParser parser;
    QCOMPARE(parser.splitFields(line), fields);
}

// The check is for the exact marker word and not for content: an empty text and "notValid2" both
// count as valid. It makes sense for fields that came from splitFields, where the marker stands
// for an empty one.
void TestNmeaParser::isValidField()
{
    NMEAParser parser;
    QVERIFY(!parser.isValidField(QStringLiteral("notValid")));
    QVERIFY(parser.isValidField(QStringLiteral("")));
    QVERIFY(parser.isValidField(QStringLiteral("n")));
    QVERIFY(parser.isValidField(QStringLiteral("notValid2")));
}

// Supplies a main with a QCoreApplication, so the test runs without a display. The moc include has
// to stay because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestNmeaParser)
#include "tst_nmeaparser.moc"
