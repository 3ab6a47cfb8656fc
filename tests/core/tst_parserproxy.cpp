/*
 * Feeds chunks of bytes into a ParserProxy and checks which signals come out, in what order and
 * with what data. The interface mode decides whether parse() hands a chunk to the NMEA parser, the
 * binary parser or neither, and the results return as signals of the proxy. Recorders and spies
 * have to be attached before the call under test, since they see only later signals. ProxyLog
 * merges several signals into one ordered list, while QSignalSpy serves where arguments or counts
 * matter. Further tests cover the showLastData notices, which are chosen by lists of numbers
 * rather than by chunks, and protocolDefined.
 */
#include "core/parserproxy.h"

#include "support/nmearecordtext.h"
#include "support/payloadbuilder.h"
#include "support/signalrecorder.h"

#include <QtTest>

namespace {

// A complete ten-byte reply frame that the binary parser reports as BMT_DATA with the payload 05
// 00. Tests cut it after four or six bytes to get halves that mean nothing alone. It holds no line
// end, so the NMEA parser never sees a finished line in it.
const QByteArray kReplyFrame = QByteArray::fromHex("214E000202000500091C");

// The sentence comes back from the proxy as one dataParsed line with the same bytes, so tests can
// compare against a second call of this function.
QByteArray ggaLine()
{
    return nmeaSentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
}

// Payload of record 17: 4 bytes for the u32, three times 8 for the doubles and 1 for the last
// byte, 29 in all. That is the size everyBinaryRecordPassedOnOnce uses for the same id. The three
// doubles are exact in binary, so their printed text is predictable.
QByteArray ecefFrame()
{
    return navigationFrame(17, PayloadBuilder().u32(1000).f64(1.5).f64(-2.25).f64(3.0).u8(4));
}

// Every signal of the proxy but the reset notices, in order.
class ProxyLog
{
public:
    // All six recorders append to the same list, which is what makes the order between different
    // signals visible. Six separate spies would give counts but not the order.
    explicit ProxyLog(ParserProxy* proxy)
        : records(proxy, "sentenceIsReceived", &events), replies(proxy, "bmtStatusReceived", &events),
          raw(proxy, "rawNovDataIsReceived", &events), lines(proxy, "dataParsed", &events),
          display(proxy, "displayData", &events), protocol(proxy, "protocolDefined", &events)
    {
    }

    // Must stay declared above the recorders: members are constructed in declaration order and
    // destroyed in reverse, so the list exists for as long as a recorder holds its address.
    QStringList events;

private:
    SignalRecorder records, replies, raw, lines, display, protocol;
};

// Cuts each signature at its first bracket, so "showLastDataGGA()" becomes "showLastDataGGA". This
// lets the expected lists leave out the argument part.
QStringList names(const QStringList& signatures)
{
    QStringList result;
    for (const QString& s : signatures)
        result.append(s.section('(', 0, 0));
    return result;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test body builds its own ParserProxy, so neither the mode nor
// half-read bytes carry over from one row to the next.
class TestParserProxy : public QObject
{
    Q_OBJECT

private slots:
    void noInterfaceModeOnlyDisplaysData_data();
    void noInterfaceModeOnlyDisplaysData();
    void chunkGoesToTheParserOfTheMode_data();
    void chunkGoesToTheParserOfTheMode();
    void choosingBinaryResetsTheBinaryParser();
    void choosingNmeaEmptiesTheLineBuffer();
    void inactiveParserIsNotFed();
    void everyBinaryRecordPassedOnOnce();
    void hdgInBinaryFrameGivesOneRecord();
    void repliesRawDataAndLinesPassedOn();
    void showLastData_data();
    void showLastData();
    void showLastDataAll();
    void showLastDataNavSystems_data();
    void showLastDataNavSystems();
    void defineProtocol_data();
    void defineProtocol();
};

void TestParserProxy::noInterfaceModeOnlyDisplaysData_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("chosenBefore");
    // Here setInterfaceMode() is not called at all, so the row checks the state a new proxy starts
    // in and the mode column goes unused.
    QTest::newRow("never chosen") << int(INTERFACE_NONE) << false;
    QTest::newRow("none") << int(INTERFACE_NONE) << true;
    // This and the next two rows cast plain integers to INTERFACE_MODE. They pin down that such a
    // value acts like INTERFACE_NONE and does not leave the earlier parser running.
    QTest::newRow("undefined -1") << -1 << true;
    QTest::newRow("zero") << 0 << true;
    QTest::newRow("four") << 4 << true;
}

// With no interface mode a chunk only gives displayData, whatever it holds.
void TestParserProxy::noInterfaceModeOnlyDisplaysData()
{
    QFETCH(int, mode);
    QFETCH(bool, chosenBefore);

    ParserProxy proxy;
    if (chosenBefore) {
        // Binary is chosen first so that the second call really has to switch a parser off.
        // Starting from a new proxy, a call that did nothing would pass as well.
        proxy.setInterfaceMode(INTERFACE_BINARY);
        proxy.setInterfaceMode(static_cast<INTERFACE_MODE>(mode));
    }
    ProxyLog log(&proxy);
    QSignalSpy display(&proxy, &ParserProxy::displayData);
    // One chunk for each parser's input, a record frame and an empty chunk. The empty one counts
    // too: it must still give its own displayData.
    const QList<QByteArray> chunks{kReplyFrame, ggaLine(), ecefFrame(), QByteArray()};
    for (const QByteArray& chunk : chunks)
        proxy.parse(chunk);
    QCOMPARE(log.events, QStringList() << "displayData(QByteArray)" << "displayData(QByteArray)"
                                       << "displayData(QByteArray)" << "displayData(QByteArray)");
    QCOMPARE(display.count(), 4);
    // The bytes must arrive unchanged and in the order of the calls, one signal for each chunk.
    for (int i = 0; i < chunks.size(); ++i)
        QCOMPARE(display.at(i).at(0).toByteArray(), chunks.at(i));
}

void TestParserProxy::chunkGoesToTheParserOfTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QStringList>("expected");

    // The order matters: first the raw line, then the record read from it, then the chunk for
    // display.
    QTest::newRow("NMEA line in NMEA mode")
        << int(INTERFACE_NMEA) << ggaLine()
        << QStringList{"dataParsed(QByteArray,INTERFACE_MODE)", "sentenceIsReceived(GGA)", "displayData(QByteArray)"};
    // Without a line end the bytes just wait in the line buffer, so neither dataParsed nor a
    // record follows.
    QTest::newRow("frame in NMEA mode is only text")
        << int(INTERFACE_NMEA) << kReplyFrame << QStringList{"displayData(QByteArray)"};
    // A reply is not a record, so no dataParsed comes with it, unlike the ECEF row below.
    QTest::newRow("frame in binary mode")
        << int(INTERFACE_BINARY) << kReplyFrame
        << QStringList{"bmtStatusReceived(BmtStatus,QByteArray)", "displayData(QByteArray)"};
    QTest::newRow("NMEA line in binary mode is not read")
        << int(INTERFACE_BINARY) << ggaLine() << QStringList{"displayData(QByteArray)"};
    // A binary record is announced like an NMEA one: dataParsed carries a text form of it, and
    // then the typed record follows.
    QTest::newRow("record frame in binary mode")
        << int(INTERFACE_BINARY) << ecefFrame()
        << QStringList{"dataParsed(QByteArray,INTERFACE_MODE)", "sentenceIsReceived(RPOS_ECEF)", "displayData(QByteArray)"};
}

// The active parser has run, and its receivers too, before displayData.
void TestParserProxy::chunkGoesToTheParserOfTheMode()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, chunk);
    QFETCH(QStringList, expected);

    ParserProxy proxy;
    proxy.setInterfaceMode(static_cast<INTERFACE_MODE>(mode));
    // Attached after the mode is set, so the list holds only what parse() causes.
    ProxyLog log(&proxy);
    proxy.parse(chunk);
    QCOMPARE(log.events, expected);
}

// Switching to binary resets the binary parser: a frame split across the
// switch is dropped, and the next chunk goes to the binary parser.
void TestParserProxy::choosingBinaryResetsTheBinaryParser()
{
    ParserProxy proxy;
    QSignalSpy replies(&proxy, &ParserProxy::bmtStatusReceived);
    QSignalSpy ggas(&proxy, qOverload<GGA>(&ParserProxy::sentenceIsReceived));

    proxy.setInterfaceMode(INTERFACE_BINARY);
    proxy.parse(kReplyFrame.left(6));
    // Choosing the mode that is already active must reset as well. If the call returned early for
    // an unchanged mode, the six bytes would survive and the next chunk would complete the frame.
    proxy.setInterfaceMode(INTERFACE_BINARY);
    proxy.parse(kReplyFrame.mid(6));
    QCOMPARE(replies.count(), 0);

    // The second round goes by way of NMEA mode. The GGA count proves that the other parser really
    // was active between the two halves.
    proxy.parse(kReplyFrame.left(6));
    proxy.setInterfaceMode(INTERFACE_NMEA);
    proxy.parse(ggaLine());
    QCOMPARE(ggas.count(), 1);
    proxy.setInterfaceMode(INTERFACE_BINARY);
    proxy.parse(kReplyFrame.mid(6));
    QCOMPARE(replies.count(), 0);
    // A whole frame is read even though the four orphaned bytes came just before it, so a stray
    // tail does not block the binary parser.
    proxy.parse(kReplyFrame);
    QCOMPARE(replies.count(), 1);
    QCOMPARE(ggas.count(), 1);
}

// Switching from NMEA to binary and back loses a line split across the switch.
void TestParserProxy::choosingNmeaEmptiesTheLineBuffer()
{
    ParserProxy proxy;
    QSignalSpy lines(&proxy, &iParser::dataParsed);
    QSignalSpy ggas(&proxy, qOverload<GGA>(&ParserProxy::sentenceIsReceived));
    const QByteArray gga = ggaLine();

    proxy.setInterfaceMode(INTERFACE_NMEA);
    // The cut after 20 bytes falls inside the latitude field, so neither part is a valid sentence
    // by itself.
    proxy.parse(gga.left(20));
    proxy.setInterfaceMode(INTERFACE_BINARY);
    // No chunk is parsed in binary mode. The two mode changes alone must be enough to lose the
    // first part of the line.
    proxy.setInterfaceMode(INTERFACE_NMEA);
    proxy.parse(gga.mid(20));
    QCOMPARE(ggas.count(), 0);
    // The tail still ends in a line end, so it is reported once through dataParsed, but it gives
    // no GGA. Had the buffer been kept, the reported line would be the full sentence and not just
    // gga.mid(20).
    QCOMPARE(lines.count(), 1);
    QCOMPARE(lines.at(0).at(0).toByteArray(), gga.mid(20));

    proxy.parse(gga);
    QCOMPARE(ggas.count(), 1);
}

// A partial line of the parser that is not chosen waits, unread, until it is chosen.
void TestParserProxy::inactiveParserIsNotFed()
{
    ParserProxy proxy;
    QSignalSpy ggas(&proxy, qOverload<GGA>(&ParserProxy::sentenceIsReceived));
    QSignalSpy replies(&proxy, &ParserProxy::bmtStatusReceived);
    proxy.setInterfaceMode(INTERFACE_NMEA);
    proxy.parse(kReplyFrame.left(4));
    // From here on neither parser may read. The rest of the frame gives no reply, and even a
    // complete GGA line gives no record, although the NMEA parser was active just before.
    proxy.setInterfaceMode(INTERFACE_NONE);
    proxy.parse(kReplyFrame.mid(4));
    proxy.parse(ggaLine());
    QCOMPARE(ggas.count(), 0);
    QCOMPARE(replies.count(), 0);
}

void TestParserProxy::everyBinaryRecordPassedOnOnce()
{
    ParserProxy proxy;
    proxy.setInterfaceMode(INTERFACE_BINARY);
    SignalRecorder records(&proxy, "sentenceIsReceived");
    // Payload sizes indexed by id - 16, so id 16 takes 17 bytes, id 17 takes 29 and id 31 the last
    // 29. A new record needs its size here, its name in the expected list at the same position,
    // and a wider id range.
    const int sizes[] = {17, 29, 29, 29, 45, 71, 29, 16, 72, 42, 20, 29, 40, 64, 29, 29};
    QStringList expected;
    for (int id = 16; id <= 31; ++id) {
        QByteArray payload(sizes[id - 16], '\x04'); // status bytes 4 everywhere
        // Ids 23 and 26 give GSV_FULL and GSV2_FULL, with payloads of 16 and 20 bytes. They hold
        // lists of entries, so the filler byte 4 is replaced by zeros.
        if (id == 23 || id == 26)
            payload.fill('\0'); // two GPS entries
        proxy.parse(navigationFrame(quint8(id), payload));
    }
    expected << "sentenceIsReceived(RTIME_RDATE)" << "sentenceIsReceived(RPOS_ECEF)"
             << "sentenceIsReceived(RVEL_ECEF)" << "sentenceIsReceived(RPOS_LLA)"
             << "sentenceIsReceived(RVEL_ENU)" << "sentenceIsReceived(RSOL_ATR)"
             << "sentenceIsReceived(BPOS_ECEF)" << "sentenceIsReceived(GSV_FULL)"
             << "sentenceIsReceived(RSOL_FULL)" << "sentenceIsReceived(RSOL_iFULL)"
             << "sentenceIsReceived(GSV2_FULL)" << "sentenceIsReceived(POS_ACR_ENU)"
             << "sentenceIsReceived(YPR_DEG)" << "sentenceIsReceived(HVECT)"
             << "sentenceIsReceived(POS_ACR_ECEF)" << "sentenceIsReceived(VEL_ACR_ECEF)";
    // Comparing the whole list catches a record passed on twice, one that is lost, and an id wired
    // to the signal of another record.
    QCOMPARE(records.signatures, expected);
}

void TestParserProxy::hdgInBinaryFrameGivesOneRecord()
{
    ParserProxy proxy;
    proxy.setInterfaceMode(INTERFACE_BINARY);
    SignalRecorder records(&proxy, "sentenceIsReceived");
    // sentenceIsReceived is overloaded, and HDG has a second argument, so both types are needed to
    // select it. The recorder above goes by name alone and would also show an unwanted extra
    // overload.
    QSignalSpy hdgs(&proxy, qOverload<HDG, NMEA_MODE>(&ParserProxy::sentenceIsReceived));
    QSignalSpy lines(&proxy, &iParser::dataParsed);
    // The payload of frame 9 is itself an NMEA sentence, so the binary parser has to read text
    // inside a frame. The fields after the time are yaw 10.5, pitch 1.5 and roll -2.0.
    proxy.parse(navigationFrame(9, nmeaSentence("GPHDG,123519.00,10.5,1.5,-2.0,0,0.0,4")));
    QCOMPARE(records.signatures, QStringList{"sentenceIsReceived(HDG,NMEA_MODE)"});
    QCOMPARE(hdgs.count(), 1);
    const HDG hdg = hdgs.at(0).at(0).value<HDG>();
    QCOMPARE(hdg.yaw.value, 10.5);
    QCOMPARE(hdg.pitch.value, 1.5);
    QCOMPARE(hdg.roll.value, -2.0);
    QCOMPARE(hdgs.at(0).at(1).value<NMEA_MODE>(), NMEA_PLAIN);
    QCOMPARE(lines.count(), 1);
    // The second argument names the interface the line came through, not its format: NMEA text
    // from a binary frame is still marked INTERFACE_BINARY.
    QCOMPARE(lines.at(0).at(1).value<INTERFACE_MODE>(), INTERFACE_BINARY);
}

void TestParserProxy::repliesRawDataAndLinesPassedOn()
{
    ParserProxy proxy;
    proxy.setInterfaceMode(INTERFACE_BINARY);
    QSignalSpy replies(&proxy, &ParserProxy::bmtStatusReceived);
    QSignalSpy raw(&proxy, &ParserProxy::rawNovDataIsReceived);
    QSignalSpy lines(&proxy, &iParser::dataParsed);
    // Three frames joined in one chunk. One parse() call must go through all of them and send each
    // to its own signal, without stopping after the first.
    proxy.parse(kReplyFrame + receivedFrame(2, 0, "raw bytes") + ecefFrame());
    QCOMPARE(replies.count(), 1);
    QCOMPARE(replies.at(0).at(0).value<BmtStatus>(), BMT_DATA);
    QCOMPARE(replies.at(0).at(1).toByteArray(), QByteArray::fromHex("0500"));
    QCOMPARE(raw.count(), 1);
    QCOMPARE(raw.at(0).at(0).toByteArray(), QByteArray("raw bytes"));
    QCOMPARE(lines.count(), 1);
    // The text form prints the doubles with two decimals, so 1.5 becomes 1.50, while the integers
    // 1000 and 4 stay as they are.
    QCOMPARE(lines.at(0).at(0).toByteArray(), QByteArray("$RPOS_ECEF,1000,1.50,-2.25,3.00,4\r\n"));

    proxy.setInterfaceMode(INTERFACE_NMEA);
    proxy.parse(ggaLine());
    // The spy was attached in binary mode and goes on counting, so both parsers report through the
    // same dataParsed signal and only the mode argument tells them apart.
    QCOMPARE(lines.count(), 2);
    QCOMPARE(lines.at(1).at(0).toByteArray(), ggaLine());
    QCOMPARE(lines.at(1).at(1).value<INTERFACE_MODE>(), INTERFACE_NMEA);
}

void TestParserProxy::showLastData_data()
{
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<QStringList>("expected");

    // Nine names for ids 2 to 10, in this order. Ids 1, 11, 12 and 13 have no signal, which is why
    // thirteen ids give only nine notices.
    const QStringList nmea{"GGA", "GSA", "GSV", "ZDA", "VTG", "RMC", "GST", "HDG", "GNS"};
    // Sixteen names for ids 16 to 31 without gaps: position 0 is id 16, and position 7, GSV_FULL,
    // is id 23.
    const QStringList binary{"RTIME_RDATE", "RPOS_ECEF", "RVEL_ECEF", "RPOS_LLA", "RVEL_ENU", "RSOL_ATR",
                             "BPOS_ECEF", "GSV_FULL", "RSOL_FULL", "RSOL_iFULL", "GSV2_FULL", "POS_ACR_ENU",
                             "YPR_DEG", "HVECT", "POS_ACR_ECEF", "VEL_ACR_ECEF"};
    const auto signalsOf = [](const QStringList& records) {
        QStringList result;
        for (const QString& r : records)
            result.append("showLastData" + r);
        return result;
    };
    QVector<int> oneToThirteen;
    for (int id = 1; id <= 13; ++id)
        oneToThirteen.append(id);
    QVector<int> sixteenToThirtyOne;
    for (int id = 16; id <= 31; ++id)
        sixteenToThirtyOne.append(id);

    QTest::newRow("ids 1 to 13") << oneToThirteen << signalsOf(nmea);
    QTest::newRow("ids 16 to 31") << sixteenToThirtyOne << signalsOf(binary);
    // The ids are handled one by one as listed, neither sorted nor merged: 31 comes first, and 2
    // gives two GGA notices.
    QTest::newRow("order and repeats kept")
        << QVector<int>{31, 2, 2, 23} << signalsOf({"VEL_ACR_ECEF", "GGA", "GGA", "GSV_FULL"});
    // Covers the gaps inside the ranges, both sides of them and a negative id. Unknown ids are
    // passed over silently.
    QTest::newRow("ids without a signal")
        << QVector<int>{0, 1, 11, 12, 13, 14, 15, 32, -1, 255} << QStringList{};
    QTest::newRow("empty") << QVector<int>{} << QStringList{};
}

void TestParserProxy::showLastData()
{
    QFETCH(QVector<int>, ids);
    QFETCH(QStringList, expected);

    ParserProxy proxy;
    // The recorder picks up signals whose names begin with this text, so one recorder covers the
    // notices of records and of navigation systems alike.
    SignalRecorder resets(&proxy, "showLastData");
    ProxyLog others(&proxy);
    proxy.showLastData(ids);
    QCOMPARE(names(resets.signatures), expected);
    // Asking for a reset must not look like new data, so none of the signals in ProxyLog may
    // appear.
    QCOMPARE(others.events, QStringList{});
}

void TestParserProxy::showLastDataAll()
{
    ParserProxy proxy;
    SignalRecorder resets(&proxy, "showLastData");
    proxy.showLastDataAll();
    // The 9 NMEA notices come first and the 16 binary ones after them, 25 in all. The recorder
    // would also catch the showLastDataNavSystem notices, so the exact comparison shows that this
    // call leaves them out.
    QCOMPARE(names(resets.signatures),
             (QStringList{"showLastDataGGA",         "showLastDataGSA",          "showLastDataGSV",
                          "showLastDataZDA",         "showLastDataVTG",          "showLastDataRMC",
                          "showLastDataGST",         "showLastDataHDG",          "showLastDataGNS",
                          "showLastDataRTIME_RDATE", "showLastDataRPOS_ECEF",    "showLastDataRVEL_ECEF",
                          "showLastDataRPOS_LLA",    "showLastDataRVEL_ENU",     "showLastDataRSOL_ATR",
                          "showLastDataBPOS_ECEF",   "showLastDataGSV_FULL",     "showLastDataRSOL_FULL",
                          "showLastDataRSOL_iFULL",  "showLastDataGSV2_FULL",    "showLastDataPOS_ACR_ENU",
                          "showLastDataYPR_DEG",     "showLastDataHVECT",        "showLastDataPOS_ACR_ECEF",
                          "showLastDataVEL_ACR_ECEF"}));
}

void TestParserProxy::showLastDataNavSystems_data()
{
    QTest::addColumn<QVector<int>>("systems");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("BeiDou") << QVector<int>{3} << QStringList{"showLastDataNavSystemBeiDou"};
    QTest::newRow("seven is none") << QVector<int>{7} << QStringList{};
    // The numbers 1 to 6 map to the systems in the order listed here, so BeiDou is 3, as in the
    // first row.
    QTest::newRow("all six")
        << QVector<int>{1, 2, 3, 4, 5, 6}
        << QStringList{"showLastDataNavSystemGps",     "showLastDataNavSystemGlonass",
                       "showLastDataNavSystemBeiDou",  "showLastDataNavSystemGalileo",
                       "showLastDataNavSystemIrnss",   "showLastDataNavSystemSbas"};
    // Of the six numbers only 6, 1 and 6 name a system. The repeated 6 gives a second notice, and
    // 0, -1 and 17 give none.
    QTest::newRow("order kept, others ignored")
        << QVector<int>{6, 0, 1, -1, 17, 6}
        << QStringList{"showLastDataNavSystemSbas", "showLastDataNavSystemGps", "showLastDataNavSystemSbas"};
}

void TestParserProxy::showLastDataNavSystems()
{
    QFETCH(QVector<int>, systems);
    QFETCH(QStringList, expected);

    ParserProxy proxy;
    SignalRecorder resets(&proxy, "showLastData");
    proxy.showLastDataNavSystems(systems);
    QCOMPARE(names(resets.signatures), expected);
}

void TestParserProxy::defineProtocol_data()
{
    QTest::addColumn<int>("protocol");
    QTest::newRow("binary") << int(INTERFACE_BINARY);
    QTest::newRow("NMEA") << int(INTERFACE_NMEA);
    QTest::newRow("none") << int(INTERFACE_NONE);
    // A value outside the named modes is passed on as it is, not replaced by INTERFACE_NONE.
    QTest::newRow("undefined") << -1;
}

// Only a notice: the interface mode of the parsers does not change.
void TestParserProxy::defineProtocol()
{
    QFETCH(int, protocol);
    ParserProxy proxy;
    QSignalSpy defined(&proxy, &ParserProxy::protocolDefined);
    QSignalSpy replies(&proxy, &ParserProxy::bmtStatusReceived);
    proxy.defineProtocol(static_cast<INTERFACE_MODE>(protocol));
    QCOMPARE(defined.count(), 1);
    QCOMPARE(int(defined.at(0).at(0).value<INTERFACE_MODE>()), protocol);
    // The binary row is the telling one: if defineProtocol() also set the mode, this frame would
    // give a reply. In the other rows no reply is expected either way.
    proxy.parse(kReplyFrame);
    QCOMPARE(replies.count(), 0);
}

// Supplies main() with an application object. The include below is needed because the Q_OBJECT
// class is declared in a source file, so its generated code has to be compiled here.
QTEST_MAIN(TestParserProxy)
#include "tst_parserproxy.moc"
