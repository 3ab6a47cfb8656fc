/*
 * Checks how outgoing command frames are put together, from single numbers in a payload up to the
 * finished bytes. A value enters a payload through CommandPayload::append, buildFrameBody puts
 * type, sub-id and a 16-bit length before it, and buildFrame adds the "!N" start and a Fletcher
 * checksum of the body. Results are compared with fixed bytes or with the step below, so toFrame
 * has to equal the two build functions called by hand. The tests share no state.
 */
#include "core/commandframe.h"

#include <QtTest>

class TestCommandFrame : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs a slot once for each row set up by the slot of the same name ending in _data.
    void checksum_data();
    void checksum();
    void checksumAgreesWithModularFletcher();
    void frame_data();
    void frame();
    void appendWritesLittleEndian_data();
    void appendWritesLittleEndian();
    void appendsChain();
    void oversizePayloadIsRefused();
};

void TestCommandFrame::checksum_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("expected");
    // The low sum goes 97, 195, 294 - 255 = 39 (0x27) and the high sum 97, 292 - 255 = 37, 37 + 39
    // = 76 (0x4C); the high sum is the upper byte.
    QTest::newRow("abc") << QByteArray("abc") << 0x4C27;
    // Both sums start at 0xFF rather than zero, which shows when there is nothing to add.
    QTest::newRow("no bytes") << QByteArray() << 0xFFFF;
    QByteArray ramp21, ramp22;
    for (int i = 0; i < 21; ++i)
        ramp21.append(char(i));
    ramp22 = ramp21 + char(21);
    // One full block, and a full block followed by a block of one byte.
    QTest::newRow("21 bytes") << ramp21 << 0x0AD2;
    // The bytes 0 to 21 add up to 231 (0xE7); their running totals add up to 1771, which leaves
    // 241 (0xF1) modulo 255.
    QTest::newRow("22 bytes") << ramp22 << 0xF1E7;
    // Zero modulo 255 has two forms in a byte, 0x00 and 0xFF, and the folded sums stay at 0xFF.
    QTest::newRow("21 x FF") << QByteArray(21, char(0xFF)) << 0xFFFF;
    QTest::newRow("22 x FF") << QByteArray(22, char(0xFF)) << 0xFFFF;
}

void TestCommandFrame::checksum()
{
    QFETCH(QByteArray, data);
    QFETCH(int, expected);
    QCOMPARE(int(fletcher16(data)), expected);
    QCOMPARE(int(frameChecksum(data)), expected);
}

void TestCommandFrame::checksumAgreesWithModularFletcher()
{
    // The folds keep both sums congruent to the textbook mod-255 sums.
    QRandomGenerator rng(7);
    // Lengths 0 to 199 cross the 21-byte block border several times and leave tails of every size.
    for (int length = 0; length < 200; ++length) {
        QByteArray data(length, 0);
        for (char& c : data)
            c = char(rng.bounded(256));
        quint32 s1 = 0xFF % 255, s2 = 0xFF % 255;
        for (char c : data) {
            s1 = (s1 + uchar(c)) % 255;
            s2 = (s2 + s1) % 255;
        }
        const quint16 sum = fletcher16(data);
        // fletcher16 may hold 0xFF where the plain sum is 0, so its bytes are reduced once more
        // before the comparison.
        QCOMPARE((sum & 0xFF) % 255, s1);
        QCOMPARE((sum >> 8) % 255, s2);
    }
}

void TestCommandFrame::frame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subId");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("type 3 id 1 empty") << 3 << 1 << QByteArray()
                                       << QByteArray::fromHex("214E030100000" "40F");
    // The body 05 02 01 00 01 gives the sums 9 and 37 (0x25), sent low sum first as 09 25.
    QTest::newRow("type 5 id 2 payload 01")
        << 5 << 2 << QByteArray::fromHex("01") << QByteArray::fromHex("214E0502010001" "0925");
    // An empty expected value switches off the literal comparison in frame(), so this row rests on
    // the structural checks alone.
    QTest::newRow("set bit in sub-id") << 3 << 0x80 + 9 << QByteArray::fromHex("01020304")
                                       << QByteArray();
}

void TestCommandFrame::frame()
{
    QFETCH(int, type);
    QFETCH(int, subId);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, expected);

    const QByteArray body = buildFrameBody(quint8(type), quint8(subId), payload);
    QCOMPARE(body.size(), payload.size() + 4);
    QCOMPARE(uchar(body[0]), uchar(type));
    QCOMPARE(uchar(body[1]), uchar(subId));
    // The length counts the payload without the header, low byte first: four payload bytes give 04
    // 00.
    QCOMPARE(uchar(body[2]) | (uchar(body[3]) << 8), payload.size());
    QCOMPARE(body.mid(4), payload);

    const QByteArray frame = buildFrame(body);
    QCOMPARE(frame.size(), payload.size() + 8);
    QCOMPARE(frame.left(2), QByteArray("!N"));
    QCOMPARE(frame.mid(2, body.size()), body);
    // The checksum covers the body only; the two start bytes are left out.
    const quint16 sum = fletcher16(body);
    QCOMPARE(uchar(frame[frame.size() - 2]), uchar(sum & 0xFF));
    QCOMPARE(uchar(frame[frame.size() - 1]), uchar(sum >> 8));
    if (!expected.isEmpty())
        QCOMPARE(frame, expected);

    QCOMPARE(CommandPayload(payload).toFrame(MsgType(type), quint8(subId)), frame);
}

void TestCommandFrame::appendWritesLittleEndian_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("expected");
    // append returns a reference to the temporary payload, so its bytes are copied into a
    // QByteArray within the same expression.
    QTest::newRow("qint8 -1") << QByteArray(CommandPayload().append(qint8(-1)))
                              << QByteArray::fromHex("FF");
    QTest::newRow("quint8 200") << QByteArray(CommandPayload().append(quint8(200)))
                                << QByteArray::fromHex("C8");
    QTest::newRow("quint16") << QByteArray(CommandPayload().append(quint16(0x1234)))
                             << QByteArray::fromHex("3412");
    QTest::newRow("qint32 -1") << QByteArray(CommandPayload().append(qint32(-1)))
                               << QByteArray::fromHex("FFFFFFFF");
    QTest::newRow("qint32 -2") << QByteArray(CommandPayload().append(qint32(-2)))
                               << QByteArray::fromHex("FEFFFFFF");
    QTest::newRow("quint32") << QByteArray(CommandPayload().append(quint32(0x01020304)))
                             << QByteArray::fromHex("04030201");
    QTest::newRow("double 1.0") << QByteArray(CommandPayload().append(1.0))
                                << QByteArray::fromHex("000000000000F03F");
    // As an IEEE 754 double -2.5 is 0xC004000000000000, so the sign and exponent come last.
    QTest::newRow("double -2.5") << QByteArray(CommandPayload().append(-2.5))
                                 << QByteArray::fromHex("00000000000004C0");
    // The leading zero byte shows that bytes are appended by length and not as a C string.
    QTest::newRow("bytes unchanged")
        << QByteArray(CommandPayload().append(QByteArray::fromHex("00FF21")))
        << QByteArray::fromHex("00FF21");
}

void TestCommandFrame::appendWritesLittleEndian()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, expected);
    QCOMPARE(written.toHex(), expected.toHex());
}

void TestCommandFrame::appendsChain()
{
    CommandPayload payload;
    CommandPayload& result = payload.append(quint8(1)).append(quint16(2)).append(qint32(-3));
    // The addresses are compared because the chain has to fill the payload it started from, not a
    // copy.
    QCOMPARE(&result, &payload);
    QCOMPARE(QByteArray(payload).toHex(), QByteArray("010200fdffffff"));
}

void TestCommandFrame::oversizePayloadIsRefused()
{
    // The length field holds 16 bits: a longer payload would go out with a
    // truncated length and the receiver would read garbage as the next frame.
    const QByteArray largest(65535, 'x');
    const QByteArray body = buildFrameBody(3, 1, largest);
    QCOMPARE(body.size(), 65539);
    QCOMPARE(uchar(body[2]), uchar(0xFF));
    QCOMPARE(uchar(body[3]), uchar(0xFF));

    const QByteArray tooLong(65536, 'x');
    QVERIFY(buildFrameBody(3, 1, tooLong).isEmpty());
    // An empty body stands for a refusal, and buildFrame passes it on, so toFrame gives nothing at
    // all instead of a frame around an empty body.
    QVERIFY(buildFrame(QByteArray()).isEmpty());
    QVERIFY(CommandPayload(tooLong).toFrame(MSG_FIRMWARE, 0x81).isEmpty());
}

QTEST_GUILESS_MAIN(TestCommandFrame)
#include "tst_commandframe.moc"
