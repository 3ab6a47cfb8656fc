/*
 * Pins down the byte layout that TextFrame writes and checks that TextFrameReader gets the texts
 * back from a stream cut at arbitrary points or mixed with foreign bytes. The encoding tests
 * compare blocks with bytes written out by hand, while the splitting tests feed chunks through
 * decodeAll and compare both the texts and the number of bytes skipped. A reader keeps unfinished
 * input between calls, so each append is followed by calls to next until it returns false.
 */
#include "replay/textframe.h"

#include "replayclient.h"

#include <QtTest>

// Splits and decodes a byte stream as the server does for one client.
static QStringList decodeAll(const QList<QByteArray>& chunks, qint64* discarded = nullptr)
{
    TextFrameReader reader;
    QStringList texts;
    qint64 skipped = 0;
    for (const QByteArray& chunk : chunks) {
        reader.append(chunk);
        TextFrame frame;
        // One chunk can complete several blocks or none, so the reader is drained before the next
        // chunk goes in.
        while (reader.next(&frame))
            texts << frame.text;
        // Summing works because each call gives only the bytes skipped since the previous one.
        // With a command of 8 bytes and a later one of 10, the sum is 18; running totals would
        // give 26.
        skipped += reader.takeDiscarded();
    }
    if (discarded)
        *discarded = skipped;
    return texts;
}

// Takes ints because a value such as 0xFF in a braced list of char would be a narrowing error
// where char is signed; the cast keeps the low eight bits.
static QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Qt Test runs the private slots as tests, except that a slot ending in _data supplies the rows
// for the slot it is named after.
class TestTextFrame : public QObject
{
    Q_OBJECT
private slots:
    void greetingLayout();
    void timeField_data();
    void timeField();
    void oversizedTextIsCutToFit_data();
    void oversizedTextIsCutToFit();
    void textAloneHasNoSizeOrTime();
    void splitting_data();
    void splitting();
    void readsTimeOfBlock();
    void pendingNeverExceedsOneBlock();
};

void TestTextFrame::greetingLayout()
{
    const QString text = "Server Response: Connected!";
    const QByteArray block = TextFrame::encode(text, QTime(1, 2, 3, 4));
    // The 27 characters take 54 bytes (0x36) in UTF-16. Four bytes of time and four of text length
    // make 62 (0x3E), which is the size field; its own two bytes are not counted, hence 64 in all.
    QCOMPARE(block.size(), 64);
    QCOMPARE(block.left(2), bytes({0x00, 0x3E}));
    QCOMPARE(qFromBigEndian<quint32>(block.constData() + 2), quint32(3723004));
    QCOMPARE(block.mid(6, 4), bytes({0x00, 0x00, 0x00, 0x36}));
    QByteArray utf16;
    // The expected text is built high byte first by hand, so the check does not depend on the
    // encoder's own byte order.
    for (QChar c : text)
        utf16 += char(c.unicode() >> 8), utf16 += char(c.unicode() & 0xFF);
    QCOMPARE(block.mid(10), utf16);
}

void TestTextFrame::timeField_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<quint32>("field");
    QTest::newRow("midnight") << QTime(0, 0) << quint32(0);
    QTest::newRow("last ms of the day") << QTime(23, 59, 59, 999) << quint32(86399999);
    // An invalid time needs a value outside the day's range of 0 to 86399999, since 0 already
    // means midnight.
    QTest::newRow("no time") << QTime() << quint32(0xFFFFFFFF);
}

void TestTextFrame::timeField()
{
    QFETCH(QTime, time);
    QFETCH(quint32, field);
    const QByteArray block = TextFrame::encode("x", time);
    QCOMPARE(qFromBigEndian<quint32>(block.constData() + 2), field);
}

void TestTextFrame::oversizedTextIsCutToFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expectedLength");
    const int max = TextFrame::maxTextLength;
    QTest::newRow("fits exactly") << QString(max, 'a') << max;
    QTest::newRow("one too long") << QString(max + 1, 'a') << max;
    QTest::newRow("far too long") << QString(70000, 'a') << max;
    // A cut never leaves half of a surrogate pair behind.
    QString pairs = QString(max - 1, 'a') + QString::fromUcs4(U"\U0001F600");
    // The emoji takes two UTF-16 units, so the text is max + 1 long. Cutting at max would keep
    // only its first half, so the whole pair has to go, leaving max - 1.
    QTest::newRow("pair across the limit") << pairs << max - 1;
}

void TestTextFrame::oversizedTextIsCutToFit()
{
    QFETCH(QString, text);
    QFETCH(int, expectedLength);
    const QByteArray block = TextFrame::encode(text, QTime(12, 0));
    const int size = qFromBigEndian<quint16>(block.constData());
    QCOMPARE(size, block.size() - 2); // the size field tells the truth
    const QStringList decoded = decodeAll({block});
    QCOMPARE(decoded.size(), 1);
    QCOMPARE(decoded.first(), text.left(expectedLength));
}

void TestTextFrame::textAloneHasNoSizeOrTime()
{
    QCOMPARE(TextFrame::encodeText("AB"), bytes({0, 0, 0, 4, 0, 'A', 0, 'B'}));
    // A null string is written as the length 0xFFFFFFFF with no body, the way QDataStream marks
    // it, and not as length 0.
    QCOMPARE(TextFrame::encodeText(QString()), bytes({0xFF, 0xFF, 0xFF, 0xFF}));
}

void TestTextFrame::splitting_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<qint64>("discarded");

    const QByteArray hello = textBlock("hello");
    const QByteArray world = textBlock("world");
    // A command frame of the receiver's binary protocol, as a monitor in
    // binary mode writes it: sync 21 4E, type, id, length, checksum.
    const QByteArray command = bytes({0x21, 0x4E, 0x03, 0x01, 0x00, 0x00, 0x04, 0x0A});
    const QByteArray commandWithPayload =
        bytes({0x21, 0x4E, 0x03, 0x81, 0x02, 0x00, 0x10, 0x27, 0x5D, 0x31});

    QTest::newRow("one block") << QList<QByteArray>{hello} << QStringList{"hello"} << qint64(0);
    // The cuts fall inside the size field and, after eight bytes, inside the text length field, so
    // neither may be read before it is complete.
    QTest::newRow("three pieces")
        << QList<QByteArray>{hello.left(1), hello.mid(1, 7), hello.mid(8)}
        << QStringList{"hello"} << qint64(0);
    QTest::newRow("size field alone waits")
        << QList<QByteArray>{hello.left(2), hello.mid(2)} << QStringList{"hello"} << qint64(0);
    QTest::newRow("one byte before the end")
        << QList<QByteArray>{hello.left(hello.size() - 1), hello.right(1)} << QStringList{"hello"}
        << qint64(0);
    QTest::newRow("two bytes before the end")
        << QList<QByteArray>{hello.left(hello.size() - 2), hello.right(2)} << QStringList{"hello"}
        << qint64(0);
    QTest::newRow("one byte before the end, with the next")
        << QList<QByteArray>{hello.left(hello.size() - 1), hello.right(1) + world}
        << QStringList{"hello", "world"} << qint64(0);
    QTest::newRow("two blocks in one chunk")
        << QList<QByteArray>{hello + world} << QStringList{"hello", "world"} << qint64(0);
    QTest::newRow("block across chunks with the next")
        << QList<QByteArray>{hello.left(5), hello.mid(5) + world.left(3), world.mid(3)}
        << QStringList{"hello", "world"} << qint64(0);
    QTest::newRow("empty text") << QList<QByteArray>{textBlock("")} << QStringList{""}
                                << qint64(0);
    // QString compares null and empty as equal, so this row shows that the marker is accepted, not
    // that nullness survives decoding.
    QTest::newRow("null text") << QList<QByteArray>{textBlock(QString())} << QStringList{""}
                               << qint64(0);
    QTest::newRow("non-ASCII text")
        << QList<QByteArray>{textBlock(QString::fromUtf8("Привет °"))}
        << QStringList{QString::fromUtf8("Привет °")} << qint64(0);
    QTest::newRow("size below the header is skipped")
        << QList<QByteArray>{bytes({0x00, 0x03, 0x01, 0x02, 0x03}) + hello}
        << QStringList{"hello"} << qint64(5);
    // The size of 10 leaves room for two bytes of text, but the length claims four. Skipping the
    // 12 bytes the size announces would leave 00 62, which read as a size of 98 would swallow the
    // good block, so the reader has to find its place again.
    QTest::newRow("text length larger than the size")
        << QList<QByteArray>{bytes({0x00, 0x0A, 0, 0, 0, 0, 0, 0, 0, 4, 0, 'a', 0, 'b'}) + hello}
        << QStringList{"hello"} << qint64(14);
    QTest::newRow("text length smaller than the size")
        << QList<QByteArray>{bytes({0x00, 0x0E, 0, 0, 0, 0, 0, 0, 0, 2, 0, 'a', 0, 'b', 0, 'c',
                                    0, 'd'})
                             + hello}
        << QStringList{"hello"} << qint64(18);
    // Size and length agree here (4 + 4 + 1 = 9), but one byte cannot be UTF-16 text, so the block
    // is still rejected.
    QTest::newRow("odd text length")
        << QList<QByteArray>{bytes({0x00, 0x09, 0, 0, 0, 0, 0, 0, 0, 1, 'a'}) + hello}
        << QStringList{"hello"} << qint64(11);
    QTest::newRow("null text with a body")
        << QList<QByteArray>{bytes({0x00, 0x0A, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 'a'})
                             + hello}
        << QStringList{"hello"} << qint64(12);
    QTest::newRow("binary command frames between blocks")
        << QList<QByteArray>{command, hello, commandWithPayload + world}
        << QStringList{"hello", "world"} << qint64(command.size() + commandWithPayload.size());
    // Eight bytes are fewer than the ten of a block's header, so they stay pending and are not yet
    // counted as discarded.
    QTest::newRow("command frame alone waits harmlessly")
        << QList<QByteArray>{command} << QStringList{} << qint64(0);
    QTest::newRow("stream of command frames, then a block")
        << QList<QByteArray>{command.repeated(50), commandWithPayload.repeated(50), hello}
        << QStringList{"hello"}
        << qint64(50 * command.size() + 50 * commandWithPayload.size());
    const QByteArray nmea("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    QTest::newRow("NMEA text sent by mistake")
        << QList<QByteArray>{nmea, hello} << QStringList{"hello"} << qint64(nmea.size());
}

void TestTextFrame::splitting()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, texts);
    QFETCH(qint64, discarded);
    // Starts at a value no row expects, so a count that is not filled in fails the comparison.
    qint64 skipped = -1;
    QCOMPARE(decodeAll(chunks, &skipped), texts);
    QCOMPARE(skipped, discarded);
}

void TestTextFrame::readsTimeOfBlock()
{
    TextFrameReader reader;
    reader.append(textBlock("t", 3723004) + textBlock("u", 0xFFFFFFFF));
    TextFrame frame;
    QVERIFY(reader.next(&frame));
    QCOMPARE(frame.time, QTime(1, 2, 3, 4));
    QVERIFY(reader.next(&frame));
    // The same frame is reused, so this also shows that a block without a time clears the one left
    // by the block before.
    QVERIFY(!frame.time.isValid());
    QCOMPARE(frame.text, QString("u"));
    QVERIFY(!reader.next(&frame));
    QCOMPARE(reader.pendingBytes(), 0);
}

void TestTextFrame::pendingNeverExceedsOneBlock()
{
    // A long flood of foreign bytes must not pile up in the reader.
    TextFrameReader reader;
    QByteArray noise;
    // As 37 is odd, each run of 256 steps yields every byte value once, so the noise also contains
    // bytes that look like plausible sizes.
    for (int i = 0; i < 4096; ++i)
        noise.append(char((i * 37 + 11) & 0xFF));
    TextFrame frame;
    for (int i = 0; i < 64; ++i) {
        reader.append(noise);
        while (reader.next(&frame)) {
        }
        // The bound is the largest block a 16-bit size can announce plus the size field, 65537
        // bytes. The 64 rounds feed 262144 bytes, about four times that, so a reader that only
        // hoards would fail.
        QVERIFY2(reader.pendingBytes() <= 2 + 0xFFFF,
                 qPrintable(QString::number(reader.pendingBytes())));
    }
    reader.append(textBlock("after the noise"));
    bool found = false;
    // Noise may happen to decode as frames, so the text is searched for among the results and not
    // expected first.
    while (reader.next(&frame))
        found = found || frame.text == "after the noise";
    QVERIFY(found);
}

QTEST_GUILESS_MAIN(TestTextFrame)
#include "tst_textframe.moc"
