/*
 * Feeds byte streams to KVXBinaryParser and compares everything it emits, in order, with an
 * expected list of text entries. FrameLog turns replies, raw data, text lines and record signals
 * into that list, so a lost, doubled or misplaced frame shows as a difference. The expected
 * entries are written by hand, taken from the decoders or from NMEAParser, or built along with a
 * random stream. The streams are cut at different places, since a result must not depend on how
 * the bytes arrive. The last tests call the parser from inside its own signals and search long
 * noise for frames.
 */
#include "core/binarydecoders.h"
#include "core/commandframe.h"
#include "core/kvxbinaryparser.h"
#include "core/nmeaparser.h"

#include "support/nmearecordtext.h"
#include "support/payloadbuilder.h"
#include "support/signalrecorder.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

QString hexOf(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// Short data is shown byte by byte, while longer data is reduced to its size and a checksum, so
// that a failed comparison of 2048 bytes stays readable.
QString rawEvent(const QByteArray& data)
{
    if (data.size() <= 16)
        return QStringLiteral("raw ") + hexOf(data);
    return QStringLiteral("raw %1 bytes, sum %2").arg(data.size()).arg(qChecksum(data.constData(), uint(data.size())));
}

QString lineEvent(const QByteArray& line)
{
    return lineEntry(line, INTERFACE_BINARY);
}

// Everything the parser emits, in order: replies, raw data, text lines and
// the signatures of the records.
class FrameLog
{
public:
    // The recorder writes the record signals into the same list as the lambdas below, which is
    // what makes the order between lines and records visible.
    explicit FrameLog(KVXBinaryParser* parser) : records(parser, "sentenceIsReceived", &events)
    {
        // The recorder is the context object of these connections, so they end when it is
        // destroyed and no lambda can run on a dead log.
        QObject::connect(parser, &KVXBinaryParser::bmtStatusReceived, &records,
                         [this](BmtStatus status, const QByteArray& data) {
                             events.append(QStringLiteral("reply %1 %2").arg(int(status)).arg(hexOf(data)));
                         });
        QObject::connect(parser, &KVXBinaryParser::rawNovDataIsReceived, &records,
                         [this](const QByteArray& data) { events.append(rawEvent(data)); });
        QObject::connect(parser, &iParser::dataParsed, &records,
                         [this](const QByteArray& line, INTERFACE_MODE mode) {
                             // A line reported in another mode gets a text that no test expects,
                             // so a wrong mode fails the comparison too.
                             events.append(mode == INTERFACE_BINARY ? lineEvent(line)
                                                                    : QStringLiteral("line in mode %1").arg(int(mode)));
                         });
    }

    // Must stay declared before the recorder, which holds a pointer to it: members are destroyed
    // in reverse order, so the list outlives its writer.
    QStringList events;

private:
    SignalRecorder records;
};

// The worked reply: type 0, status 2 (data), payload 05 00.
const QByteArray kReplyFrame = QByteArray::fromHex("214E000202000500091C");

// Raw data travels as frame type 2 with sub-id 0.
QByteArray rawFrame(const QByteArray& payload)
{
    return receivedFrame(2, 0, payload);
}

// Gives 4 + 3 * 8 + 1 = 29 bytes, the size that recordSize returns by default.
QByteArray vectorPayload(quint32 lead, double x, double y, double z, quint8 status)
{
    return PayloadBuilder().u32(lead).f64(x).f64(y).f64(z).u8(status);
}

// Payload size for each record with a fixed layout. Ids 23 and 26 carry a varying number of
// satellite entries, so callers leave them out.
int recordSize(int id)
{
    switch (id) {
    case 16: return 17;
    case 20: return 45;
    case 21: return 71;
    case 24: return 72;
    case 25: return 42;
    case 28: return 40;
    case 29: return 64;
    default: return 29;
    }
}

// The events a record frame must give: the decoder's lines, then its records.
QStringList recordEvents(int id, const QByteArray& payload)
{
    // The usual case of one text line followed by one record.
    const auto one = [](const QByteArray& line, const char* record) {
        return QStringList{lineEvent(line), QStringLiteral("sentenceIsReceived(%1)").arg(record)};
    };
    // The decoders under the parser supply the expectation here, so a comparison with it proves
    // the choice of decoder and the order of events, not the decoded values.
    switch (id) {
    case 16: return one(RTIME_RDATEDecoder(payload).textLine(), "RTIME_RDATE");
    case 17: return one(RPOS_ECEFDecoder(payload).textLine(), "RPOS_ECEF");
    case 18: return one(RVEL_ECEFDecoder(payload).textLine(), "RVEL_ECEF");
    case 19: return one(RPOS_LLADecoder(payload).textLine(), "RPOS_LLA");
    case 20: return one(RVEL_ENUDecoder(payload).textLine(), "RVEL_ENU");
    case 21: return one(RSOL_ATRDecoder(payload).textLine(), "RSOL_ATR");
    case 22: return one(BPOS_ECEFDecoder(payload).textLine(), "BPOS_ECEF");
    case 24: return one(RSOL_FULLDecoder(payload).textLine(), "RSOL_FULL");
    case 25: return one(RSOL_iFULLDecoder(payload).textLine(), "RSOL_iFULL");
    case 27: return one(POS_ACR_ENUDecoder(payload).textLine(), "POS_ACR_ENU");
    case 28: return one(YPR_DEGDecoder(payload).textLine(), "YPR_DEG");
    case 29: return one(HVECTDecoder(payload).textLine(), "HVECT");
    case 30: return one(POS_ACR_ECEFDecoder(payload).textLine(), "POS_ACR_ECEF");
    case 31: return one(VEL_ACR_ECEFDecoder(payload).textLine(), "VEL_ACR_ECEF");
    case 23:
    case 26: {
        QStringList lines;
        QStringList records;
        // A satellite set can need several text lines. There is one record for each, but all lines
        // come before the first record.
        const QVector<QByteArray> texts = id == 23 ? GSV_FULL_SET(payload).textLines() : GSV2_FULL_SET(payload).textLines();
        for (const QByteArray& text : texts) {
            lines.append(lineEvent(text));
            records.append(id == 23 ? "sentenceIsReceived(GSV_FULL)" : "sentenceIsReceived(GSV2_FULL)");
        }
        return lines + records;
    }
    default: return {};
    }
}

// Neighbouring bytes differ and each seed starts elsewhere, so a decoder reading at a wrong offset
// gets other values. Seed 17 starts with 3 + 187 = 190 (0xBE), then 227 (0xE3).
QByteArray patternPayload(int size, int seed)
{
    QByteArray payload(size, '\0');
    for (int i = 0; i < size; ++i)
        payload[i] = char((i * 37 + seed * 11 + 3) & 0xFF);
    return payload;
}

// Satellite entries of two or three systems, in mixed order.
QByteArray satellitePayload(int entrySize)
{
    QByteArray payload;
    // Five entries of system 0, two of system 1 and one of system 5, interleaved so that the
    // decoder has to group them itself.
    const int systems[] = {1, 0, 1, 0, 0, 5, 0, 0};
    for (int i = 0; i < 8; ++i) {
        QByteArray entry = patternPayload(entrySize, i);
        // The first byte of an entry names its system, so it replaces the pattern there.
        entry[0] = char(systems[i]);
        payload += entry;
    }
    return payload;
}

// Position and full size of one frame, with the sync pair and checksum counted in.
struct FoundFrame
{
    int offset;
    int size;
};

// The frames a reader that misses none finds in a finished stream: from left
// to right, each complete frame with a length of at most 2048 and a good
// checksum, taken whole.
QVector<FoundFrame> framesIn(const QByteArray& stream)
{
    QVector<FoundFrame> found;
    const auto* s = reinterpret_cast<const uchar*>(stream.constData());
    const int n = stream.size();
    // Eight bytes is the smallest frame: two sync bytes, type, sub-id, two length bytes and two
    // checksum bytes.
    for (int p = 0; p + 8 <= n;) {
        if (s[p] == 0x21 && s[p + 1] == 0x4E) {
            const int length = s[p + 4] | (s[p + 5] << 8);
            // The length is checked before the checksum is read, so the reads below stay inside
            // the stream.
            if (length <= 2048 && p + 8 + length <= n) {
                const quint16 checksum = quint16(s[p + 6 + length] | (s[p + 7 + length] << 8));
                // The checksum covers type, sub-id, length and payload, hence 4 + length bytes
                // from just after the sync pair.
                if (fletcher16(stream.mid(p + 2, 4 + length)) == checksum) {
                    found.append({p, 8 + length});
                    // A good frame is skipped whole, so a frame quoted in its payload is not
                    // counted.
                    p += 8 + length;
                    continue;
                }
            }
        }
        // After any failure the search moves on by a single byte, since a real frame may start
        // inside the rejected one.
        ++p;
    }
    return found;
}

void feedInChunks(KVXBinaryParser& parser, const QByteArray& stream, QRandomGenerator& random)
{
    for (int pos = 0; pos < stream.size();) {
        // About three chunks in ten have 1 to 8 bytes, which cuts through headers and checksums;
        // the rest have up to 4999. The upper bound is exclusive and the lower one is 1, so the
        // loop always advances.
        const int size = random.bounded(10) < 3 ? random.bounded(1, 9) : random.bounded(1, 5000);
        parser.parse(stream.mid(pos, size));
        pos += size;
    }
}

} // namespace

class TestKvxBinaryParser : public QObject
{
    Q_OBJECT

private slots:
    void workedReplyByteByByte();
    void frameSplitAnywhereDecodedOnce_data();
    void frameSplitAnywhereDecodedOnce();
    void syncRecovery_data();
    void syncRecovery();
    void everyRecordId_data();
    void everyRecordId();
    void recordCarriesDecodedValues();
    void framesWithoutMeaning_data();
    void framesWithoutMeaning();
    void nmeaTextInFrames_data();
    void nmeaTextInFrames();
    void nmeaTextReadAsTheNmeaParserReadsIt_data();
    void nmeaTextReadAsTheNmeaParserReadsIt();
    void nmeaTextModesAndRecords();
    void nmeaTextKeepsAtMostCapacity();
    void resetDropsPartialFrameAndText();
    void receiverResetsWhileFramesAreEmitted();
    void receiverFeedsParserAgain();
    void randomStreamYieldsExactlyTheFrames_data();
    void randomStreamYieldsExactlyTheFrames();
};

void TestKvxBinaryParser::workedReplyByteByByte()
{
    // Over 00 02 02 00 05 00 the low sum ends at 9 and the high sum at 0 + 2 + 6 + 10 + 19 + 28
    // reduced step by step from running totals 0, 2, 6, 10, 19, 28, thus 0x1C09.
    QCOMPARE(fletcher16(kReplyFrame.mid(2, 6)), quint16(0x1C09));
    KVXBinaryParser parser;
    QSignalSpy replies(&parser, &KVXBinaryParser::bmtStatusReceived);
    QSignalSpy lines(&parser, &iParser::dataParsed);
    for (char byte : kReplyFrame)
        parser.parse(QByteArray(1, byte));
    QCOMPARE(replies.count(), 1);
    QCOMPARE(replies.at(0).at(0).value<BmtStatus>(), BMT_DATA);
    QCOMPARE(replies.at(0).at(1).toByteArray(), QByteArray::fromHex("0500"));
    // A reply is binary only and must not show up as a text line as well.
    QCOMPARE(lines.count(), 0);
}

void TestKvxBinaryParser::frameSplitAnywhereDecodedOnce_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("reply") << kReplyFrame << QStringList{"reply 2 05 00"};
    // A length of zero is valid: the reply comes through with no data after its status.
    QTest::newRow("empty reply") << receivedFrame(0, 1, {}) << QStringList{"reply 1 "};
    QTest::newRow("raw data") << rawFrame("abc") << QStringList{"raw 61 62 63"};
    // 1.504 is rounded to 1.50 in the text line, while the record keeps the full value.
    const QByteArray ecef = vectorPayload(1000, 1.504, -2.25, 3.0, 4);
    QTest::newRow("record")
        << navigationFrame(17, ecef)
        << QStringList{"line1 $RPOS_ECEF,1000,1.50,-2.25,3.00,4\\r\\n", "sentenceIsReceived(RPOS_ECEF)"};
    QTest::newRow("satellite set") << navigationFrame(23, satellitePayload(8)) << recordEvents(23, satellitePayload(8));
    QTest::newRow("nmea text")
        << navigationFrame(2, nmeaSentence("GPZDA,201530.00,04,07,2002,00,00"))
        << QStringList{lineEvent(nmeaSentence("GPZDA,201530.00,04,07,2002,00,00")), "sentenceIsReceived(ZDA)"};
}

void TestKvxBinaryParser::frameSplitAnywhereDecodedOnce()
{
    QFETCH(QByteArray, frame);
    QFETCH(QStringList, expected);

    // The first and last cuts hand the parser an empty chunk, which must change nothing.
    for (int cut = 0; cut <= frame.size(); ++cut) {
        // A fresh parser for each cut keeps leftovers of one split from hiding a fault in the
        // next.
        KVXBinaryParser parser;
        FrameLog log(&parser);
        parser.parse(frame.left(cut));
        parser.parse(frame.mid(cut));
        QVERIFY2(log.events == expected, qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(log.events.join(" | "))));
    }
    KVXBinaryParser parser;
    FrameLog log(&parser);
    for (char byte : frame)
        parser.parse(QByteArray(1, byte));
    QCOMPARE(log.events, expected);
    // Twice in one chunk, twice decoded.
    log.events.clear();
    // Two frames in one chunk show that the parser goes on after the first and does not wait for
    // more input.
    parser.parse(frame + frame);
    QCOMPARE(log.events, expected + expected);
}

void TestKvxBinaryParser::syncRecovery_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("expected");

    const QStringList reply{"reply 2 05 00"};
    // Longer than the largest frame of 2048 + 8 bytes, so a false frame started before it receives
    // all the bytes it claims and can be rejected.
    const QByteArray filler(2100, 'z');
    const QByteArray other = rawFrame("real");
    const QString otherEvent = "raw 72 65 61 6c";

    QTest::newRow("stray 0x21") << QByteArray("!") + kReplyFrame << reply;
    QTest::newRow("two stray 0x21") << QByteArray("!!") + kReplyFrame << reply;
    QTest::newRow("noise ending in 0x21") << QByteArray("xyz!") + kReplyFrame << reply;
    // Read from the false pair, the real frame's own bytes become the header: the length bytes are
    // 00 02, or 512. The parser has to wait for 520 bytes before the checksum proves it wrong.
    QTest::newRow("false sync pair, then a real frame")
        << QByteArray("!N") + kReplyFrame + filler << reply;
    // The first pair reads the length 21 4E, or 20001, and fails at once; the second reads 00 02
    // and has to wait for its 512 bytes.
    QTest::newRow("false sync pairs back to back")
        << QByteArray("!N!N") + kReplyFrame + filler << reply;
    // The length 00 08 is 2048, the largest accepted, and the closing zero bytes do not match the
    // checksum. Both frames in the claimed payload and the one behind it must still come out. The
    // explicit sizes are needed because the literals contain zero bytes.
    QTest::newRow("false frame of 2048 bytes swallowing real frames")
        << QByteArray("!N\x01\x11\x00\x08", 6) + kReplyFrame + other + filler.left(2048 - kReplyFrame.size() - other.size())
               + QByteArray("\x00\x00", 2) + other
        << QStringList{"reply 2 05 00", otherEvent, otherEvent};
    QTest::newRow("length 2048 accepted")
        << rawFrame(QByteArray(2048, 'x')) << QStringList{rawEvent(QByteArray(2048, 'x'))};
    // 01 08 is 2049, one over the limit, so the header is refused and the reply directly behind it
    // is found.
    QTest::newRow("length 2049 dropped, real frame inside still found")
        << QByteArray("!N\x02\x00\x01\x08", 6) + kReplyFrame + filler.left(2049 - kReplyFrame.size())
               + QByteArray("\x00\x00", 2)
        << reply;
    // The limit counts even when everything else about the frame is right.
    QTest::newRow("length 2049 dropped although its checksum is good")
        << rawFrame(kReplyFrame + filler.left(2049 - kReplyFrame.size())) << reply;
    QByteArray corrupted = rawFrame("bad");
    // Flipping one bit is enough to break the checksum while the length stays right, so the next
    // frame still begins where expected.
    corrupted[corrupted.size() - 1] = char(corrupted.at(corrupted.size() - 1) ^ 1);
    QTest::newRow("bad checksum, then a real frame") << corrupted + other << QStringList{otherEvent};
    QByteArray carrier = rawFrame("ab" + kReplyFrame + "cd");
    // Only the outer checksum is damaged, so the reply in the payload has to be found by searching
    // the rejected frame again.
    carrier[carrier.size() - 2] = char(carrier.at(carrier.size() - 2) ^ 0x40);
    QTest::newRow("real frame inside a frame with a bad checksum") << carrier << reply;
    QTest::newRow("frame inside a good frame is payload")
        << rawFrame(kReplyFrame) << QStringList{rawEvent(kReplyFrame)};
    // With length zero the false frame takes the real frame's 21 4E as its checksum. Those two
    // bytes have to be searched again after the mismatch.
    QTest::newRow("checksum bytes of a false frame begin a real one")
        << QByteArray("!N\x05\x05\x00\x00", 6) + kReplyFrame << reply;
    // The length 16 covers "0123" and the whole 12-byte frame, and two filler bytes serve as
    // checksum. After the mismatch the swallowed frame comes first, then the reply.
    QTest::newRow("false frame cut by a real frame's sync pair")
        << QByteArray("!N\x01\x11\x10\x00", 6) + QByteArray("0123") + other + filler.left(20) + kReplyFrame
        << QStringList{otherEvent, "reply 2 05 00"};
}

// After a false sync pair, a bad checksum or an oversize length the search
// resumes right after the false sync pair, so no real frame is lost.
void TestKvxBinaryParser::syncRecovery()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, expected);

    KVXBinaryParser whole;
    FrameLog wholeLog(&whole);
    whole.parse(stream);
    QCOMPARE(wholeLog.events, expected);

    // Fed one byte at a time, each decision to wait, reject or resume falls at a chunk border, and
    // the result must be the same.
    KVXBinaryParser bytewise;
    FrameLog bytewiseLog(&bytewise);
    for (char byte : stream)
        bytewise.parse(QByteArray(1, byte));
    QCOMPARE(bytewiseLog.events, expected);
}

void TestKvxBinaryParser::everyRecordId_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("payload");

    for (int id = 16; id <= 31; ++id) {
        // The satellite sets have no fixed size and get their own rows below.
        if (id == 23 || id == 26)
            continue;
        const int size = recordSize(id);
        QTest::addRow("id %d", id) << id << patternPayload(size, id);
        // Half a record and a record with 13 extra bytes show that the parser hands over whatever
        // payload came and leaves the size to the decoder.
        QTest::addRow("id %d short", id) << id << patternPayload(size / 2, id);
        QTest::addRow("id %d long", id) << id << patternPayload(size + 13, id);
    }
    QTest::newRow("id 23") << 23 << satellitePayload(8);
    QTest::newRow("id 23 empty") << 23 << QByteArray();
    QTest::newRow("id 26") << 26 << satellitePayload(10);
    // Nine bytes are one short of a single 10-byte entry.
    QTest::newRow("id 26 short") << 26 << satellitePayload(10).left(9);
}

// Each id reaches its decoder; its text lines come first, then its records.
void TestKvxBinaryParser::everyRecordId()
{
    QFETCH(int, id);
    QFETCH(QByteArray, payload);

    KVXBinaryParser parser;
    FrameLog log(&parser);
    parser.parse(navigationFrame(quint8(id), payload));
    const QStringList expected = recordEvents(id, payload);
    QCOMPARE(log.events, expected);
    // Guards against a test that passes because both sides are empty. Smaller payloads are exempt,
    // such as the 8-byte half of id 16.
    if (payload.size() >= 10)
        QVERIFY(!expected.isEmpty());
}

// Checks numbers given by hand, which everyRecordId cannot do because it takes its expectation
// from the decoders.
void TestKvxBinaryParser::recordCarriesDecodedValues()
{
    KVXBinaryParser parser;
    QSignalSpy positions(&parser, qOverload<RPOS_ECEF>(&KVXBinaryParser::sentenceIsReceived));
    QSignalSpy lines(&parser, &iParser::dataParsed);
    parser.parse(navigationFrame(17, vectorPayload(1000, 1.504, -2.25, 3.0, 4)));
    QCOMPARE(positions.count(), 1);
    const RPOS_ECEF r = positions.at(0).at(0).value<RPOS_ECEF>();
    QCOMPARE(r.leadWord, 1000u);
    QVERIFY(r.position.valid);
    QCOMPARE(r.position.x, 1.504);
    QCOMPARE(r.position.y, -2.25);
    QCOMPARE(r.status.value, 4);
    QCOMPARE(lines.count(), 1);
    QCOMPARE(lines.at(0).at(1).value<INTERFACE_MODE>(), INTERFACE_BINARY);

    QSignalSpy satellites(&parser, qOverload<GSV2_FULL>(&KVXBinaryParser::sentenceIsReceived));
    parser.parse(navigationFrame(26, satellitePayload(10)));
    // A message holds up to four satellites, so the five GPS entries need two messages and the
    // other systems one each.
    QCOMPARE(satellites.count(), 4); // five GPS, two GLONASS, one SBAS
    QCOMPARE(satellites.at(0).at(0).value<GSV2_FULL>().talker, QString("GP"));
    QCOMPARE(satellites.at(0).at(0).value<GSV2_FULL>().messageCount, quint16(2));
    // The first entry in the payload belongs to system 1, yet its message comes third: the output
    // is ordered by system, not by arrival.
    QCOMPARE(satellites.at(2).at(0).value<GSV2_FULL>().talker, QString("GL"));
    QCOMPARE(satellites.at(3).at(0).value<GSV2_FULL>().talker, QString("GS"));
}

void TestKvxBinaryParser::framesWithoutMeaning_data()
{
    QTest::addColumn<QByteArray>("frame");
    // 0 and 11 lie just outside the text ids 1 to 10, and 15 and 32 just outside the record ids 16
    // to 31.
    for (int id : {0, 11, 15, 32, 200, 255})
        QTest::addRow("navigation id %d", id) << navigationFrame(quint8(id), patternPayload(29, id));
    QTest::newRow("raw data id 1") << receivedFrame(2, 1, "abc");
    QTest::newRow("frame type 3") << receivedFrame(3, 0, "abc");
    QTest::newRow("frame type 255") << receivedFrame(255, 17, patternPayload(29, 1));
}

void TestKvxBinaryParser::framesWithoutMeaning()
{
    QFETCH(QByteArray, frame);
    KVXBinaryParser parser;
    FrameLog log(&parser);
    // The reply behind the ignored frame proves that the parser took the right number of bytes and
    // is still in step.
    parser.parse(frame + kReplyFrame);
    QCOMPARE(log.events, QStringList{"reply 2 05 00"});
}

void TestKvxBinaryParser::nmeaTextInFrames_data()
{
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<QStringList>("expected");

    const QByteArray gga = nmeaSentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    const QByteArray zda = nmeaSentence("GNZDA,201530.00,04,07,2002,00,00");
    const QStringList ggaEvents{lineEvent(gga), "sentenceIsReceived(GGA)"};
    const QStringList zdaEvents{lineEvent(zda), "sentenceIsReceived(ZDA)"};

    QTest::newRow("split across two frames of id 2")
        << QList<QByteArray>{navigationFrame(2, gga.left(20)), navigationFrame(2, gga.mid(20))} << ggaEvents;
    // Text ids are not kept apart: the half sentence from id 2 is completed by id 7.
    QTest::newRow("split across ids 2 and 7 shares one buffer")
        << QList<QByteArray>{navigationFrame(2, gga.left(30)), navigationFrame(7, gga.mid(30))} << ggaEvents;
    // The carriage return alone does not end a line, so the line feed in the second frame
    // completes it.
    QTest::newRow("split before the line feed")
        << QList<QByteArray>{navigationFrame(1, gga.chopped(1)), navigationFrame(1, "\n")} << ggaEvents;
    QTest::newRow("two sentences in one frame")
        << QList<QByteArray>{navigationFrame(3, gga + zda)} << ggaEvents + zdaEvents;
    QTest::newRow("second sentence completed later")
        << QList<QByteArray>{navigationFrame(10, gga + zda.left(9)), navigationFrame(10, zda.mid(9))}
        << ggaEvents + zdaEvents;
    QByteArray wrongSum = gga;
    // The last checksum digit stands before the carriage return and line feed, third from the end.
    // Choosing between 0 and 1 makes sure that it really changes.
    wrongSum[wrongSum.size() - 3] = wrongSum.at(wrongSum.size() - 3) == '0' ? '1' : '0';
    QTest::newRow("bad checksum gives the line only")
        << QList<QByteArray>{navigationFrame(2, wrongSum)} << QStringList{lineEvent(wrongSum)};
    QTest::newRow("unknown sentence gives the line only")
        << QList<QByteArray>{navigationFrame(2, nmeaSentence("GPGLL,4916.45,N,12311.12,W,225444,A"))}
        << QStringList{lineEvent(nmeaSentence("GPGLL,4916.45,N,12311.12,W,225444,A"))};
    // Everything from the zero byte to the line feed is dropped, so "junk" is not reported as a
    // line of its own. The sentence is still parsed without its line ending.
    QTest::newRow("line ends at a zero byte")
        << QList<QByteArray>{navigationFrame(2, gga.chopped(2) + QByteArray("\0junk\r\n", 7))}
        << QStringList{lineEvent(gga.chopped(2)), "sentenceIsReceived(GGA)"};
    QTest::newRow("text without line end waits")
        << QList<QByteArray>{navigationFrame(2, gga.chopped(1))} << QStringList{};
    // The reply comes first because the sentence around it is complete only with the last frame,
    // and the waiting text survives the frame in between.
    QTest::newRow("record frames between the parts")
        << QList<QByteArray>{navigationFrame(2, gga.left(10)), kReplyFrame, navigationFrame(2, gga.mid(10))}
        << QStringList{"reply 2 05 00"} + ggaEvents;
}

// NMEA text in frames of ids 1 to 10 forms lines across frames; each line is
// reported, then parsed once.
void TestKvxBinaryParser::nmeaTextInFrames()
{
    QFETCH(QList<QByteArray>, frames);
    QFETCH(QStringList, expected);

    KVXBinaryParser parser;
    FrameLog log(&parser);
    for (const QByteArray& frame : frames)
        parser.parse(frame);
    QCOMPARE(log.events, expected);

    KVXBinaryParser bytewise;
    FrameLog bytewiseLog(&bytewise);
    for (const QByteArray& frame : frames) {
        for (char byte : frame)
            bytewise.parse(QByteArray(1, byte));
    }
    QCOMPARE(bytewiseLog.events, expected);
}

void TestKvxBinaryParser::nmeaTextReadAsTheNmeaParserReadsIt_data()
{
    QTest::addColumn<QByteArray>("line");
    const QString gga = QStringLiteral("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    QTest::newRow("plain ASCII") << nmeaSentence(gga);
    QTest::newRow("Latin-1 letter") << nmeaSentence(gga + QStringLiteral("\u00e9"));
    QTest::newRow("letter outside Latin-1") << nmeaSentence(gga + QStringLiteral("\u20ac"));
    QByteArray badUtf8 = nmeaSentence(QStringLiteral("GPZDA,201530.00,04,07,2002,00,00"));
    // The byte lands right after "$GPZDA"; FF never occurs in valid UTF-8.
    badUtf8.insert(6, '\xff');
    QTest::newRow("invalid UTF-8") << badUtf8;
    QTest::newRow("tagged GSV") << "\\s:rcv1,c:1577836800*5B\\"
            + nmeaSentence(QStringLiteral("GPGSV,1,1,01,05,45,120,42,7"));
    // Coordinates no receiver sends read as not sent inside frames too.
    QTest::newRow("GGA latitude abc")
        << nmeaSentence(QStringLiteral("GPGGA,123519,abc,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"));
    // 3761.425671 reads as 37 degrees and 61.4 minutes, beyond the 60 that a degree has.
    QTest::newRow("GNS 61 minutes")
        << nmeaSentence(QStringLiteral("GNGNS,122310.2,3761.425671,N,12258.856215,W,AA,14,0.9,1005.543,6.5,,,V"));
    QTest::newRow("RMC hemisphere X")
        << nmeaSentence(QStringLiteral("GPRMC,123519,A,4807.038,X,01131.000,E,010.0,084.4,230394,003.1,W,A"));
}

// The same line gives the same text and record inside frames as on the NMEA
// link; only the protocol of the text differs.
void TestKvxBinaryParser::nmeaTextReadAsTheNmeaParserReadsIt()
{
    QFETCH(QByteArray, line);
    NMEAParser nmeaParser;
    NmeaRecordLog nmeaLog;
    nmeaLog.attach(&nmeaParser);
    nmeaParser.parse(line);
    // Without this check an NMEA parser that reported nothing would leave no first entry to adjust
    // below.
    QVERIFY(!nmeaLog.entries.isEmpty());
    QStringList expected = nmeaLog.entries;
    // The text entry comes first and begins with the mode number, 2 on the NMEA link and 1 inside
    // frames; the record entries must match unchanged.
    expected.first().replace(0, 5, QStringLiteral("line1"));

    KVXBinaryParser parser;
    NmeaRecordLog log;
    log.attach(&parser);
    parser.parse(navigationFrame(2, line));
    QCOMPARE(log.entries, expected);
}

void TestKvxBinaryParser::nmeaTextModesAndRecords()
{
    KVXBinaryParser parser;
    NmeaRecordLog log;
    log.attach(&parser);
    const QByteArray tagged = "\\s:rcv1,c:1577836800*5B\\" + nmeaSentence("GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00");
    const QByteArray hdg = nmeaSentence("GPHDG,123519.00,10.5,1.5,-2.0,0,0.0,4");
    const QByteArray gga = nmeaSentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    // Three text ids in one chunk, to show that the id has no influence on how the sentence is
    // read.
    parser.parse(navigationFrame(4, tagged) + navigationFrame(9, hdg) + navigationFrame(2, gga));

    // The same text parsed as NMEA gives the same records.
    NMEAParser reference;
    NmeaRecordLog expected;
    expected.attach(&reference);
    reference.parse(tagged + hdg + gga);
    QCOMPARE(log.records, 3);
    // A line and a record for each of the three sentences, so even positions hold lines and odd
    // ones records.
    QCOMPARE(log.entries.size(), 6);
    for (int i = 0; i < 6; ++i) {
        QString line = expected.entries.at(i);
        if (line.startsWith("line2 "))
            line.replace(0, 5, "line1");
        QCOMPARE(log.entries.at(i), line);
    }
    QVERIFY(log.entries.at(1).endsWith(" mode=2"));
    // The tag belongs to the first sentence only; the mode must fall back to plain for the next.
    QVERIFY(log.entries.at(3).endsWith(" mode=1"));
}

void TestKvxBinaryParser::nmeaTextKeepsAtMostCapacity()
{
    KVXBinaryParser parser;
    QSignalSpy lines(&parser, &iParser::dataParsed);
    // Six frames bring 12000 bytes and the line feed one more, while the buffer keeps 10000, so
    // 2001 bytes have to go.
    for (int i = 0; i < 6; ++i)
        parser.parse(navigationFrame(2, QByteArray(2000, char('a' + i))));
    QCOMPARE(lines.count(), 0);
    parser.parse(navigationFrame(2, "\n"));
    QCOMPARE(lines.count(), 1);
    const QByteArray line = lines.at(0).at(0).toByteArray();
    // The line feed counts towards the capacity.
    QCOMPARE(line.size(), 10000);
    // The oldest text went first: all of the 'a' frame and one byte of the 'b' frame.
    QCOMPARE(line.left(1), QByteArray("b"));
    QCOMPARE(line.count('b'), 1999);
    QCOMPARE(line.right(2), QByteArray("f\n"));
}

void TestKvxBinaryParser::resetDropsPartialFrameAndText()
{
    KVXBinaryParser parser;
    FrameLog log(&parser);
    parser.parse(kReplyFrame.left(5));
    parser.reset();
    // The rest of the frame holds no sync byte, so without the dropped start it means nothing.
    parser.parse(kReplyFrame.mid(5));
    QCOMPARE(log.events, QStringList{});

    parser.parse(navigationFrame(2, "$GPGGA,12"));
    parser.reset();
    parser.parse(navigationFrame(2, "3*00\r\n"));
    // Only the text after the reset forms the line; with the old part kept it would begin with
    // "$GPGGA,123".
    QCOMPARE(log.events, QStringList{"line1 3*00\\r\\n"});

    // A partial false frame goes too, so the frame after the reset is found.
    log.events.clear();
    // Without the reset the false pair would read a length of 512 and hold the next frame back.
    parser.parse(QByteArray("!N") + kReplyFrame.left(6));
    parser.reset();
    parser.parse(kReplyFrame);
    QCOMPARE(log.events, QStringList{"reply 2 05 00"});
}

void TestKvxBinaryParser::receiverResetsWhileFramesAreEmitted()
{
    KVXBinaryParser parser;
    FrameLog log(&parser);
    QObject context;
    // Connected after the log, so each reply is recorded before the parser is reset.
    connect(&parser, &KVXBinaryParser::bmtStatusReceived, &context, [&parser] { parser.reset(); });
    const QByteArray second = receivedFrame(0, 1, "x");
    // The reset hits while a second frame and three bytes of a third are still unread in the same
    // chunk. Neither may be lost, so the third reply appears once the remaining bytes arrive.
    parser.parse(kReplyFrame + second + second.left(3));
    parser.parse(second.mid(3));
    QCOMPARE(log.events, (QStringList{"reply 2 05 00", "reply 1 78", "reply 1 78"}));
}

void TestKvxBinaryParser::receiverFeedsParserAgain()
{
    KVXBinaryParser parser;
    FrameLog log(&parser);
    QObject context;
    bool fed = false;
    connect(&parser, &KVXBinaryParser::bmtStatusReceived, &context, [&] {
        // Limits the nested call to the first reply.
        if (!fed) {
            fed = true;
            parser.parse(rawFrame("later"));
        }
    });
    parser.parse(kReplyFrame + rawFrame("same chunk"));
    // The frame fed from inside the signal comes last: bytes of the running call are finished
    // first, which keeps stream order.
    QCOMPARE(log.events, (QStringList{"reply 2 05 00", rawEvent("same chunk"), rawEvent("later")}));
}

void TestKvxBinaryParser::randomStreamYieldsExactlyTheFrames_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("streamSize");
    QTest::addColumn<bool>("syncRich");
    QTest::newRow("random noise") << 7u << 3000000 << false;
    QTest::newRow("noise full of sync bytes and short lengths") << 11u << 1000000 << true;
}

// A few megabytes of noise with valid frames mixed in, fed in random chunks,
// give exactly the valid frames in order.
void TestKvxBinaryParser::randomStreamYieldsExactlyTheFrames()
{
    QFETCH(quint32, seed);
    QFETCH(int, streamSize);
    QFETCH(bool, syncRich);

    QRandomGenerator random(seed);
    const auto noiseByte = [&]() -> char {
        if (syncRich) {
            const int pick = random.bounded(100);
            // Three bytes in ten are sync bytes, and two in ten lie between 0 and 8, which makes
            // believable lengths: 08 07 is 1800 and accepted, 01 08 is 2049 and refused.
            if (pick < 30)
                return pick % 2 ? 0x21 : 0x4E;
            if (pick < 50)
                return char(random.bounded(9));
        }
        return char(random.bounded(256));
    };

    QByteArray stream;
    QVector<int> inserted;
    QStringList expected;
    // The fixed seed drives noise, payloads and chunk sizes alike, so a failure can be repeated.
    for (int n = 0; stream.size() < streamSize; ++n) {
        const int noise = random.bounded(3000);
        for (int i = 0; i < noise; ++i)
            stream.append(noiseByte());
        // The start of each real frame is noted before it is appended, for the comparison with
        // framesIn below.
        inserted.append(stream.size());
        // The running number makes payloads distinct, so a missing or swapped frame cannot pass
        // for its neighbour.
        QByteArray payload = PayloadBuilder().u32(quint32(n)).data();
        // About one payload in twenty reaches the limit: 4 + 2044 = 2048 bytes.
        const int extra = random.bounded(20) == 0 ? 2044 : random.bounded(300);
        for (int i = 0; i < extra; ++i)
            payload.append(noiseByte());
        switch (n % 3) {
        case 0:
            stream += receivedFrame(0, quint8(n % 3), payload);
            expected.append(QStringLiteral("reply 0 ") + hexOf(payload));
            break;
        case 1:
            stream += rawFrame(payload);
            expected.append(rawEvent(payload));
            break;
        default:
            // A record needs a fixed layout, so the noise payload is replaced and the running
            // number moves to the lead word.
            payload = vectorPayload(quint32(n), n * 0.5, -n * 0.25, 1.0, quint8(n % 7));
            stream += navigationFrame(17, payload);
            expected += recordEvents(17, payload);
            break;
        }
    }

    // A frame inside a false frame's would-be payload is found once that false
    // frame is disproved, so the stream goes on a little past the last frame.
    stream.append(QByteArray(2100, 'z'));

    // Noise may hold a valid frame by chance; spoil its sync byte until only
    // the inserted frames are there to be found.
    for (int round = 0;; ++round) {
        // Spoiling one false frame can uncover another that it had covered, so the scan is
        // repeated, but not without end.
        QVERIFY2(round < 100, "noise keeps forming frames");
        const QVector<FoundFrame> found = framesIn(stream);
        QVector<int> offsets;
        for (const FoundFrame& f : found) {
            // A chance frame may also swallow an inserted one, which then reappears in the next
            // round.
            if (!inserted.contains(f.offset))
                stream[f.offset] = 0;
            offsets.append(f.offset);
        }
        // Both lists run from left to right, so equality means the same frames in the same order
        // and nothing else.
        if (offsets == inserted)
            break;
    }

    KVXBinaryParser parser;
    FrameLog log(&parser);
    feedInChunks(parser, stream, random);
    // Comparing the counts first tells lost or extra frames apart from wrong contents.
    QCOMPARE(log.events.size(), expected.size());
    QCOMPARE(log.events, expected);
}

QTEST_MAIN(TestKvxBinaryParser)
#include "tst_kvxbinaryparser.moc"
