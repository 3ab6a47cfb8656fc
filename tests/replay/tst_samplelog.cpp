// The bundled sample log must be something the monitor accepts: whole NMEA
// sentences with correct checksums, every sentence type it shows, and a
// slowly moving antenna.

#include <QFile>
#include <QHash>
#include <QSet>
#include <QtMath>
#include <QtTest>

namespace {

// The path is joined to a macro by string literal concatenation, so the build must define
// KAVEX_SOURCE_DIR as a quoted string.
const char* const samplePath = KAVEX_SOURCE_DIR "/replay/samples/kvx-sample-nmea.log";

struct Position
{
    double lat;
    double lon;
};

// Splits a field of whole degrees followed by minutes: "4807.038" with two degree digits gives 48
// + 7.038 / 60 = 48.1173. Longitudes need three digits. The hemisphere letter is a separate field
// and is not applied, so the result carries no sign.
double nmeaDegrees(const QByteArray& field, int degreeDigits)
{
    return field.left(degreeDigits).toDouble() + field.mid(degreeDigits).toDouble() / 60.0;
}

// Reads hhmmss.ss, so "201530.00" becomes 72000 + 900 + 30 = 72930.0. The value starts again from
// zero at midnight.
double secondsOfDay(const QByteArray& field)
{
    return field.left(2).toInt() * 3600 + field.mid(2, 2).toInt() * 60 + field.mid(4).toDouble();
}

} // namespace

class TestSampleLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sizeIsSmall();
    void everyLineIsAWholeSentence();
    void sentenceLayout_data();
    void sentenceLayout();
    void epochsAreOneSecondApart();
    void antennaMovesSlowly();
    void satelliteCyclesAreComplete();

private:
    // Lines keep their trailing carriage return, because the split is on the line feed alone. The
    // checks that count back from the end of a line rely on it.
    QList<QByteArray> lines;
    // Fields of every sentence, without "$" and checksum, by talker and type.
    QHash<QByteArray, QList<QList<QByteArray>>> sentences;
};

// Qt Test runs this before the other tests and skips them if it fails, so they can count on both
// containers being filled.
void TestSampleLog::initTestCase()
{
    QFile file(samplePath);
    QVERIFY2(file.open(QIODevice::ReadOnly), samplePath);
    const QByteArray all = file.readAll();
    QVERIFY(all.endsWith("\r\n"));
    lines = all.split('\n');
    lines.removeLast(); // after the last line feed
    for (const QByteArray& line : std::as_const(lines)) {
        const int star = line.lastIndexOf('*');
        // A malformed line is left out of the hash but stays in lines, where
        // everyLineIsAWholeSentence reports it.
        if (line.startsWith('$') && star > 0) {
            const QList<QByteArray> fields = line.mid(1, star - 1).split(',');
            sentences[fields.first()].append(fields);
        }
    }
}

void TestSampleLog::sizeIsSmall()
{
    const qint64 size = QFileInfo(samplePath).size();
    // Both bounds are exclusive: more than 51200 and less than 409600 bytes.
    QVERIFY2(size > 50 * 1024 && size < 400 * 1024, qPrintable(QString::number(size)));
}

void TestSampleLog::everyLineIsAWholeSentence()
{
    QVERIFY(lines.size() > 1000);
    for (const QByteArray& line : std::as_const(lines)) {
        QVERIFY2(line.startsWith('$') && line.endsWith('\r'), line.constData());
        // A line ends in a star, two hex digits and a carriage return, which puts the star four
        // from the end. In "$A*41\r" that is index 2, and the checksum is the exclusive or of what
        // lies between "$" and the star, here 0x41.
        const int star = line.size() - 4;
        QCOMPARE(line.at(star), '*');
        quint8 sum = 0;
        for (int i = 1; i < star; ++i)
            sum ^= quint8(line.at(i));
        bool ok = false;
        QCOMPARE(line.mid(star + 1, 2).toUInt(&ok, 16), uint(sum));
        QVERIFY(ok);
        // The hex conversion accepts lower case too, so the case of the digits needs its own
        // check.
        QVERIFY2(line.mid(star + 1, 2) == line.mid(star + 1, 2).toUpper(), line.constData());
    }
}

void TestSampleLog::sentenceLayout_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("fields"); // the key included
    QTest::newRow("GGA") << QByteArray("GNGGA") << 15;
    QTest::newRow("RMC") << QByteArray("GNRMC") << 13;
    QTest::newRow("VTG") << QByteArray("GNVTG") << 10;
    QTest::newRow("ZDA") << QByteArray("GNZDA") << 7;
    QTest::newRow("GST") << QByteArray("GNGST") << 9;
    QTest::newRow("HDG") << QByteArray("GNHDG") << 8;
    // Plain GSA: twelve satellite fields and three DOPs, no system id.
    for (const char* talker : {"GP", "GL", "GA", "GB"}) {
        QTest::addRow("%sGSA", talker) << QByteArray(talker) + "GSA" << 18;
        // A GSV sentence varies in length with the satellites it lists, so -1 selects the check
        // for whole blocks instead of a fixed count.
        QTest::addRow("%sGSV", talker) << QByteArray(talker) + "GSV" << -1;
    }
}

void TestSampleLog::sentenceLayout()
{
    QFETCH(QByteArray, key);
    QFETCH(int, fields);
    // A key that never occurred yields an empty list, so a missing sentence type fails on the
    // count below.
    const QList<QList<QByteArray>> found = sentences.value(key);
    QVERIFY2(found.size() >= 120, key.constData()); // two minutes at 1 Hz at least
    for (const QList<QByteArray>& sentence : found) {
        if (fields >= 0)
            QCOMPARE(sentence.size(), fields);
        else
            QCOMPARE((sentence.size() - 4) % 4, 0); // whole satellite blocks
    }
}

// A time difference across midnight would be negative, so the log has to stay within one day. VTG
// is left out, as it has no time field. A missing type passes here and is caught by
// sentenceLayout.
void TestSampleLog::epochsAreOneSecondApart()
{
    for (const char* key : {"GNGGA", "GNRMC", "GNZDA", "GNGST", "GNHDG"}) {
        const QList<QList<QByteArray>> found = sentences.value(key);
        for (int i = 1; i < found.size(); ++i)
            QCOMPARE(secondsOfDay(found[i][1]) - secondsOfDay(found[i - 1][1]), 1.0);
    }
}

void TestSampleLog::antennaMovesSlowly()
{
    const QList<QList<QByteArray>> gga = sentences.value("GNGGA");
    QVERIFY(!gga.isEmpty());
    const double metresPerDegree = 111320.0;
    auto position = [](const QList<QByteArray>& fields) {
        return Position{nmeaDegrees(fields[2], 2), nmeaDegrees(fields[4], 3)};
    };
    // Treats the ground as flat, which is close enough over such short distances. A degree of
    // longitude shrinks with the cosine of the latitude: at 60 degrees, 0.0001 degree east is
    // 11.132 * 0.5 = 5.566 metres.
    auto distance = [&](Position a, Position b) {
        const double north = (b.lat - a.lat) * metresPerDegree;
        const double east = (b.lon - a.lon) * metresPerDegree * qCos(qDegreesToRadians(a.lat));
        return qSqrt(north * north + east * east);
    };
    double farthest = 0;
    const Position start = position(gga.first());
    for (int i = 1; i < gga.size(); ++i) {
        const double step = distance(position(gga[i - 1]), position(gga[i]));
        QVERIFY2(step < 2.0, qPrintable(QString::number(step)));
        farthest = qMax(farthest, distance(start, position(gga[i])));
        const int quality = gga[i][6].toInt();
        QVERIFY(quality == 4 || quality == 5); // RTK fixed or float
    }
    // The steps alone would also pass for an antenna standing still, so the track must get more
    // than 20 metres from its start at some point.
    QVERIFY2(farthest > 20.0, qPrintable(QString::number(farthest)));
}

void TestSampleLog::satelliteCyclesAreComplete()
{
    // Each GSV cycle numbers its messages 1..count and lists the satellites it announces.
    QHash<QByteArray, int> expectedNumber;
    QHash<QByteArray, int> listed;
    for (const QByteArray& line : std::as_const(lines)) {
        // Drops the "$" in front and the star, checksum and carriage return behind, five
        // characters in all.
        const QList<QByteArray> fields = line.mid(1, line.size() - 5).split(',');
        if (!fields.first().endsWith("GSV"))
            continue;
        const QByteArray talker = fields.first().left(2);
        const int count = fields[1].toInt();
        const int number = fields[2].toInt();
        QCOMPARE(number, expectedNumber.value(talker, 1));
        // Four leading fields precede the satellite blocks. With ten satellites in three messages
        // of 20, 20 and 12 fields, the sum goes 4, 8, 10 and must then equal the announced ten.
        // Counting by talker keeps interleaved cycles apart.
        listed[talker] += (fields.size() - 4) / 4;
        if (number == count) {
            QCOMPARE(listed[talker], fields[3].toInt());
            expectedNumber[talker] = 1;
            listed[talker] = 0;
        } else {
            expectedNumber[talker] = number + 1;
        }
    }
}

QTEST_GUILESS_MAIN(TestSampleLog)
#include "tst_samplelog.moc"
