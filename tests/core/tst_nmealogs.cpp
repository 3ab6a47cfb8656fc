// Real receiver logs through the NMEA line reader: whatever the chunk size as
// many lines and the same records come out, nothing crashes or hangs, and the
// sentences decode to the values the lines carry.
#include "core/nmeaparser.h"
#include "support/nmearecordtext.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>

namespace {

// The macro has to be a string literal, because it is joined to the following literal at compile
// time.
QString logDirectory()
{
    return QStringLiteral(KAVEX_TESTDATA_DIR "/nmea-logs");
}

// The file is opened without text translation, so line endings and non-text bytes reach the parser
// unchanged. A file that cannot be opened gives an empty array.
QByteArray readLog(const QString& name)
{
    QFile file(logDirectory() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The chunk size must be positive or the loop would not advance. The last chunk may be shorter:
// 100 bytes at 64 are fed as 64 and 36. Lines cut by a boundary are left for the parser to join,
// so one parser has to receive the chunks in order.
void feedInChunks(NMEAParser& parser, const QByteArray& data, int chunkSize)
{
    for (int pos = 0; pos < data.size(); pos += chunkSize)
        parser.parse(data.mid(pos, chunkSize));
}

// Everything the parser emits for the log, fed in chunks of the given size.
QStringList parseInChunks(const QByteArray& data, int chunkSize, QList<QByteArray>* lines = nullptr)
{
    // A fresh parser for each run, so that no half line left from an earlier log can join the
    // first line of this one.
    NMEAParser parser;
    NmeaRecordLog log;
    // Receivers must be connected before feeding, because the parser emits its signals while it is
    // being fed.
    log.attach(&parser);
    if (lines) {
        QObject::connect(&parser, &NMEAParser::dataParsed,
            [lines](const QByteArray& line) { lines->append(line); });
    }
    feedInChunks(parser, data, chunkSize);
    return log.entries;
}

// Drops the entries for raw lines and keeps the decoded records in order. Raw text may depend on
// the chunk size where a line overflowed the buffer; records may not.
QStringList withoutLines(const QStringList& entries)
{
    QStringList records;
    for (const QString& entry : entries) {
        if (!entry.startsWith(QLatin1String("line")))
            records.append(entry);
    }
    return records;
}

// The space after the type makes the whole first word match, so asking for "GS" would not collect
// GSA or GSV.
QStringList recordsOfType(const QStringList& entries, const QString& type)
{
    QStringList records;
    for (const QString& entry : entries) {
        if (entry.startsWith(type + QLatin1Char(' ')))
            records.append(entry);
    }
    return records;
}

// A GGA read straight from the split fields with Qt's own conversions, as the
// field rules say, for comparison with the parser's faster reading.
GGA referenceGga(const NMEAParser& parser, const QString& line)
{
    const QStringList f = parser.splitFields(line);
    // Reading past the last field gives the text "notValid" instead of failing, so short sentences
    // need no separate length checks below.
    const auto at = [&](int i) { return i < f.size() ? f.at(i) : QStringLiteral("notValid"); };
    const auto present = [&](int i) { return parser.isValidField(at(i)); };
    const auto real = [&](int i) {
        return present(i) ? NavDataValue<double>(at(i).toDouble()) : NavDataValue<double>();
    };
    // An empty field or a character beyond Latin-1 gives 0. An absent field gives 'n', the first
    // letter of the "notValid" text.
    const auto letter = [&](int i) {
        const ushort c = at(i).isEmpty() ? 0 : at(i).at(0).unicode();
        return char(c < 256 ? c : 0);
    };
    // A coordinate a receiver sends: digits, minutes below 60, within the
    // range, one of the two hemisphere letters after it.
    const auto coordinate = [&](int i, double maxDegrees, const QString& letters) {
        static const QRegularExpression plain(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
        if (!present(i) || !plain.match(at(i)).hasMatch() || at(i + 1).size() != 1
            || !letters.contains(at(i + 1)))
            return NavDataValue<double>();
        const double value = at(i).toDouble();
        // The value is degrees times 100 plus minutes: 4134.49821229 splits into 41 degrees and
        // 34.49821229 minutes. For latitude 9000 is just accepted and 9000.1 refused, while 4160
        // fails on its minutes. The split serves the check alone; the record keeps the number as
        // sent.
        const double degrees = std::floor(value / 100.0);
        const double minutes = value - degrees * 100.0;
        if (minutes >= 60.0 || degrees + minutes / 60.0 > maxDegrees)
            return NavDataValue<double>();
        return NavDataValue<double>(value);
    };
    GGA r;
    const QByteArray talker = f.at(0).toLatin1().left(2);
    std::copy(talker.begin(), talker.end(), r.talkerId);
    r.utcTime = real(1);
    r.latitude = coordinate(2, 90.0, QStringLiteral("NS"));
    // The letters are copied even when the coordinate beside them is refused.
    r.latHemisphere = letter(3);
    r.longitude = coordinate(4, 180.0, QStringLiteral("EW"));
    r.lonHemisphere = letter(5);
    r.qualityIndicator = at(6).toShort();
    if (present(7))
        r.satellitesUsed = at(7).toShort();
    r.hdop = real(8);
    r.altitude = real(9);
    // Fields 10 and 12 are passed over: they hold the unit letters after the altitude and the
    // geoid separation.
    r.geoidSeparation = real(11);
    if (present(13)) {
        const double age = at(13).toDouble();
        // The fraction is cut off, so 7.6 becomes 7. The limit is 2 to the power of 31, since
        // converting a larger double to int is undefined; NaN fails the comparison as well and
        // gives 0.
        r.diffAge = std::fabs(age) < 2147483648.0 ? int(age) : 0;
    }
    if (present(14))
        r.diffStationId = at(14).toInt();
    return r;
}

} // namespace

class TestNmeaLogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameRecordsWhateverTheChunkSize_data();
    void sameRecordsWhateverTheChunkSize();
    void recordCounts_data();
    void recordCounts();
    void decodedValues_data();
    void decodedValues();
    void systemIdWithoutTagBlock();
    void ggaAsTheFieldRulesRead();

private:
    // Log file names sorted by name, filled once in initTestCase, which QTest runs ahead of the
    // other tests and their tables.
    QStringList logs;
};

void TestNmeaLogs::initTestCase()
{
    // QSignalSpy in systemIdWithoutTagBlock can store signal arguments only if their types are
    // known to Qt's meta-type system.
    registerNmeaRecordMetaTypes();
    logs = QDir(logDirectory()).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
    // A wrong directory would give an empty list and so a table without rows. Failing here stops
    // the run and prints the path that was searched.
    QVERIFY2(logs.size() >= 90, qPrintable(logDirectory()));
}

void TestNmeaLogs::sameRecordsWhateverTheChunkSize_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : qAsConst(logs))
        QTest::newRow(qPrintable(name)) << name;
}

void TestNmeaLogs::sameRecordsWhateverTheChunkSize()
{
    QFETCH(QString, name);
    const QByteArray data = readLog(name);
    QVERIFY(!data.isEmpty());

    QList<QByteArray> lines;
    // The run with chunks of 4096 bytes is the yardstick. It also collects the raw lines, which
    // are fed again one by one at the end.
    const QStringList reference = parseInChunks(data, 4096, &lines);
    QVERIFY(!reference.isEmpty());
    const QStringList referenceRecords = withoutLines(reference);
    // Single bytes put a boundary at every possible place; 7 and 64 let the boundaries drift
    // through the lines.
    for (const int chunkSize : {1, 7, 64}) {
        const QStringList entries = parseInChunks(data, chunkSize);
        // Every line is reported whatever the chunk size. The text of a line
        // that outgrew the buffer depends on where the chunks fell, as the
        // oldest bytes are dropped first; no sentence is that long.
        QCOMPARE(entries.size(), reference.size());
        const QStringList records = withoutLines(entries);
        QCOMPARE(records.size(), referenceRecords.size());
        for (int i = 0; i < records.size(); ++i) {
            // The sizes were found equal just before, so both indexes are in range. The first
            // difference ends the test, and the two texts are inserted by one arg call so that a
            // percent sign in a record is not taken for a placeholder.
            if (records.at(i) != referenceRecords.at(i))
                QFAIL(qPrintable(QStringLiteral("chunks of %1, record %2:\n%3\nagainst\n%4")
                                     .arg(chunkSize)
                                     .arg(i)
                                     .arg(records.at(i), referenceRecords.at(i))));
        }
    }

    // The same lines given one by one as text decode to the same records.
    NMEAParser parser;
    NmeaRecordLog log;
    log.attach(&parser);
    for (const QByteArray& line : qAsConst(lines))
        parser.parseLine(QString::fromUtf8(line));
    // This compares the full entries, so parseLine has to report the raw lines too, in the same
    // order as the chunked run.
    QCOMPARE(log.entries, reference);
}

void TestNmeaLogs::recordCounts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("count");
    // Expected number of records per log and type. The Quectel log, for instance, has 150 GGA with
    // three GSA and seven GSV for each. A count of 0 demands that no record of that type comes
    // out.
    const struct
    {
        const char* name;
        QList<QPair<const char*, int>> counts;
    } rows[] = {
        {"quectel-l76k-nmea.log",
            {{"GGA", 150}, {"GSA", 450}, {"GSV", 1050}, {"RMC", 150}, {"VTG", 150}, {"ZDA", 150}}},
        {"skytraq-dgps.log",
            {{"GGA", 96}, {"GSA", 192}, {"GSV", 160}, {"RMC", 96}, {"VTG", 96}, {"ZDA", 96},
                {"GST", 96}}},
        {"ericsson-gru04-02-70sec.log",
            {{"GNS", 71}, {"ZDA", 71}, {"VTG", 71}, {"GGA", 2}, {"GSA", 4}, {"GSV", 9}}},
        {"gp-320fw-2019-04-07-coldboot.log",
            {{"GGA", 9}, {"GSA", 18}, {"GSV", 27}, {"RMC", 12}, {"VTG", 10}, {"ZDA", 7}}},
        {"beidou-bd.log", {{"GGA", 10}, {"GNS", 10}, {"GSA", 20}, {"GSV", 17}, {"RMC", 9}}},
        {"nmea-fuzzy-cases.log", {{"GGA", 14}, {"RMC", 14}, {"GSV", 0}}},
        {"sirf2.log", {{"GGA", 0}, {"RMC", 0}}},
    };
    for (const auto& row : rows) {
        // One row per log and type, so a wrong count is reported with both names and does not hide
        // the others.
        for (const auto& count : row.counts) {
            QTest::addRow("%s %s", row.name, count.first)
                << QString::fromLatin1(row.name) << QString::fromLatin1(count.first)
                << count.second;
        }
    }
}

void TestNmeaLogs::recordCounts()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(int, count);
    QCOMPARE(recordsOfType(parseInChunks(readLog(name), 4096), type).size(), count);
}

void TestNmeaLogs::decodedValues_data()
{
    // The first record of a type in a log against the line it came from.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Shows the conversions: 7.6 becomes age 7, station 0133 becomes 133, and trailing zeros are
    // lost because the numbers are held as doubles.
    QTest::newRow("fuzzy GGA")
        // $GPGGA,132820.60,4134.49821229,N,09345.03351845,W,2,09,1.0,278.020,M,-31.442,M,7.6,0133*7E
        << "nmea-fuzzy-cases.log"
        << "GGA GP t=132820.6 lat=4134.49821229 N lon=9345.03351845 W q=2 sats=9 hdop=1 alt=278.02 "
           "sep=-31.442 age=7 station=133";
    // Speed comes in knots and is stored in km/h: 3.252 * 1.852 = 6.022704.
    QTest::newRow("fuzzy RMC")
        // $GPRMC,132820.60,A,4134.49821229,N,09345.03351845,W,3.252,92.308,180320,11.5985,E,D*1A
        << "nmea-fuzzy-cases.log"
        << "RMC GP t=132820.6 status=A lat=4134.49821229 N lon=9345.03351845 W kmh=6.022704 "
           "course=92.308 date=180320 var=11.5985 E mode=D";
    // The age and station fields are empty in this line, and a dash marks them as not received
    // rather than zero.
    QTest::newRow("quectel GGA")
        // $GNGGA,055234.200,4739.71890,N,12219.58362,W,1,14,0.9,76.5,M,-21.6,M,,*4A
        << "quectel-l76k-nmea.log"
        << "GGA GN t=55234.2 lat=4739.7189 N lon=12219.58362 W q=1 sats=14 hdop=0.9 alt=76.5 "
           "sep=-21.6 age=- station=-";
    // Twelve satellite slots are listed whether used or not; the four empty ones show as dashes.
    // The last field before the checksum is the system id.
    QTest::newRow("quectel GSA")
        // $GNGSA,A,3,02,07,14,15,17,20,22,30,,,,,1.5,0.9,1.2,1*3C
        << "quectel-l76k-nmea.log"
        << "GSA GN A/3 ids=[2,7,14,15,17,20,22,30,-,-,-,-] pdop=1.5 hdop=0.9 vdop=1.2 sys=1 mode=1";
    QTest::newRow("quectel GSV")
        // $GPGSV,3,2,12,14,79,041,29,15,31,297,21,17,54,166,28,19,24,192,23,0*62
        << "quectel-l76k-nmea.log"
        << "GSV GP 2/3 view=12 [14 79 41 29|15 31 297 21|17 54 166 28|19 24 192 23] signal=0 "
           "mode=1";
    // The time is a plain number, so 05:52:34 prints as 55234 without its leading zero.
    QTest::newRow("quectel ZDA")
        // $GNZDA,055234.000,05,08,2026,00,00*46
        << "quectel-l76k-nmea.log"
        << "ZDA GN t=55234 date=5.8.2026 zone=0:0";
    QTest::newRow("ericsson GNS")
        // $GNGNS,213712.000,4111.59903,N,11156.54809,W,AANN,13,0.93,01482.5,-016.5,,*52
        << "ericsson-gru04-02-70sec.log"
        << "GNS GN t=213712 lat=4111.59903 N lon=11156.54809 W mode=AANN sats=13 hdop=0.93 "
           "alt=1482.5 sep=-16.5 age=- station=- status=n";
    QTest::newRow("ericsson VTG")
        // $GNVTG,000.0,T,348.3,M,000.0,N,000.1,K,A*30
        << "ericsson-gru04-02-70sec.log"
        << "VTG GN true=0 magnetic=348.3 knots=0 kmh=0.1 mode=A";
    QTest::newRow("ericsson GSV")
        // $GPGSV,3,1,09,24,35,234,31,19,42,060,26,25,16,310,20,21,09,156,27*74
        << "ericsson-gru04-02-70sec.log"
        << "GSV GP 1/3 view=9 [24 35 234 31|19 42 60 26|25 16 310 20|21 9 156 27] signal=0 mode=1";
    // This sentence ends with the vertical dilution and carries no system id, which reads as 0.
    QTest::newRow("skytraq GSA")
        // $GPGSA,A,3,09,23,08,11,27,28,,,,,,,2.5,1.2,2.2*39
        << "skytraq-dgps.log"
        << "GSA GP A/3 ids=[9,23,8,11,27,28,-,-,-,-,-,-] pdop=2.5 hdop=1.2 vdop=2.2 sys=0 mode=1";
    QTest::newRow("skytraq GST")
        // $GPGST,213121.000,16.1,22.2,10.2,2.0,0.4,0.6,1.4*57
        << "skytraq-dgps.log"
        << "GST GP t=213121 rms=16.1 major=22.2 minor=10.2 orient=2 dlat=0.4 dlon=0.6 dalt=1.4";
    QTest::newRow("ac12 ZDA")
        // $GPZDA,183531.00,23,12,2007,00,00*6C
        << "ac12_binary.log"
        << "ZDA GP t=183531 date=23.12.2007 zone=0:0";
}

void TestNmeaLogs::decodedValues()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The first word of the expected text is the record type, so the table needs no column for it.
    const QStringList records = recordsOfType(
        parseInChunks(readLog(name), 4096), expected.section(QLatin1Char(' '), 0, 0));
    QVERIFY(!records.isEmpty());
    QCOMPARE(records.first(), expected);
}

void TestNmeaLogs::systemIdWithoutTagBlock()
{
    // This receiver writes every GSA with a system id and no tag block.
    NMEAParser parser;
    // The signal has several overloads, and qOverload picks the one carrying a GSA with its mode.
    // The spy has to exist before the log is fed.
    QSignalSpy spy(&parser, qOverload<GSA, NMEA_MODE>(&NMEAParser::sentenceIsReceived));
    const QByteArray data = readLog(QStringLiteral("quectel-l76k-nmea.log"));
    feedInChunks(parser, data, 4096);
    QCOMPARE(spy.count(), 450);
    for (const QList<QVariant>& args : qAsConst(spy)) {
        const GSA gsa = args.at(0).value<GSA>();
        QCOMPARE(args.at(1).value<NMEA_MODE>(), NMEA_PLAIN);
        // The count is that of the slots in the sentence, not of the satellites used: the first
        // GSA of this log fills only eight.
        QCOMPARE(gsa.satelliteCount, short(12));
        QVERIFY(gsa.pdop.valid && gsa.hdop.valid && gsa.vdop.valid);
        // PDOP squared is HDOP squared plus VDOP squared, so it cannot be the smaller one. The
        // first line has 1.5, 0.9 and 1.2, and 0.81 + 1.44 = 2.25. Swapped fields would break
        // this.
        QVERIFY2(gsa.pdop.value >= gsa.hdop.value, qPrintable(recordText(gsa)));
        QVERIFY2(gsa.systemId >= 1 && gsa.systemId <= 6, qPrintable(recordText(gsa)));
    }
}

void TestNmeaLogs::ggaAsTheFieldRulesRead()
{
    int compared = 0;
    for (const QString& name : qAsConst(logs)) {
        NMEAParser parser;
        QByteArray lastLine;
        QList<QPair<QByteArray, GGA>> decoded;
        // Remembers the raw line so that the GGA handler can pair it with its record. This relies
        // on dataParsed being emitted before sentenceIsReceived for the same line.
        connect(&parser, &NMEAParser::dataParsed, this,
            [&lastLine](const QByteArray& line) { lastLine = line; });
        connect(
            &parser, qOverload<GGA>(&NMEAParser::sentenceIsReceived), this, [&](const GGA& gga) {
                decoded.append({lastLine, gga});
            });
        feedInChunks(parser, readLog(name), 4096);
        // Compared after feeding rather than in the handler, where a failing QCOMPARE would return
        // from the lambda alone and let the test go on.
        for (const auto& pair : qAsConst(decoded)) {
            QString line = QString::fromUtf8(pair.first);
            // A tag block stands between two backslashes ahead of the sentence. The search starts
            // at index 1 to skip the opening one, and the text after the closing one is kept for
            // the reference reading.
            if (parser.getNmeaMode(line) == NMEA_TAGGED)
                line = line.mid(line.indexOf(QLatin1Char('\\'), 1) + 1);
            QCOMPARE(recordText(pair.second), recordText(referenceGga(parser, line)));
            ++compared;
        }
    }
    // Guards against passing with nothing compared, as would happen if the GGA signal were not
    // emitted.
    QVERIFY(compared > 1500);
}

QTEST_GUILESS_MAIN(TestNmeaLogs)
#include "tst_nmealogs.moc"
