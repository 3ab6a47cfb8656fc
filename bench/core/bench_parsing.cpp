// Throughput of the whole receive path: parser proxy, the parser of the mode
// and the sentence handler, every signal of the proxy and of the handler
// connected to a counting receiver. Two streams: NMEA of many receivers and
// constellations (the recorded logs), and binary frames of every record id
// with full satellite sets. Each stream is fed twice in link-sized chunks;
// the peak memory after each pass shows whether it grows with the stream.
// Each stream runs a second time without the sentence handler, to tell its
// share from the parser's. An argument "nmea" or "binary" runs one stream.

#include "core/commandframe.h"
#include "core/parserproxy.h"
#include "core/sentencehandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaMethod>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

namespace {

// A lower bound, not an exact size: streams are built from whole units and may run slightly past
// it.
constexpr int kStreamBytes = 64 * 1024 * 1024;
constexpr int kChunk = 4096;

class Sink : public QObject
{
    Q_OBJECT
public:
    qint64 signalCount = 0;

    // Every signal of `source`, whatever its arguments; only those of one name when given.
    void listenTo(QObject* source, const QByteArray& name = QByteArray())
    {
        // Looked up by its text signature, so renaming count() or changing its parameters must be
        // matched here. As the slot takes no arguments, it can be connected to a signal with any
        // argument list.
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("count()"));
        const QMetaObject* meta = source->metaObject();
        // Counting from 0 includes inherited methods, which is why QObject's own two signals are
        // skipped below.
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal || method.name() == "destroyed" ||
                method.name() == "objectNameChanged")
                continue;
            // name() carries no argument types, so one name selects all overloads of a signal, as
            // with sentenceIsReceived in run().
            if (name.isEmpty() || method.name() == name)
                connect(source, method, this, slot);
        }
    }

public slots:
    void count() { ++signalCount; }
};

// Appends values back to back in little-endian order without padding, so a field's offset is the
// sum of the sizes put before it. The type decides the width: put<quint8>(4) adds one byte, while
// a bare put(4) would add four and shift everything after it.
class Writer
{
public:
    template<typename T>
    Writer& put(T value)
    {
        char bytes[sizeof(T)];
        qToLittleEndian(value, bytes);
        data.append(bytes, int(sizeof(T)));
        return *this;
    }
    QByteArray data;
};

QByteArray frame(quint8 id, const QByteArray& payload)
{
    return buildFrame(buildFrameBody(1, id, payload));
}

// Reads the process's peak resident size, in kB, from the VmHWM line of the Linux status file; -1
// means the file or the line was not available.
qint64 peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Repeats whole units only, so no line or frame is cut at the end of the stream, and the result
// exceeds size by less than one unit.
QByteArray repeatTo(const QByteArray& unit, int size)
{
    QByteArray stream;
    // An empty unit would never let the loop below reach size.
    if (unit.isEmpty())
        return stream;
    stream.reserve(size + unit.size());
    while (stream.size() < size)
        stream += unit;
    return stream;
}

// Every '$' line of the recorded logs, in file order.
QByteArray nmeaLogs()
{
    QDir dir(QStringLiteral(KAVEX_TESTDATA_DIR "/nmea-logs"));
    QByteArray lines;
    const QStringList names = dir.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Splitting at the line feed leaves a carriage return on the line, and the line feed is
        // added back below, so CRLF endings survive.
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith('$'))
                lines += line + '\n';
        }
    }
    return lines;
}

// The layout shared by records 17, 18, 22, 27, 30 and 31: a 4-byte integer, three doubles and a
// closing status byte, 4 + 24 + 1 = 29 bytes.
QByteArray vectorRecord(quint8 id, double x, double y, double z)
{
    return frame(id, Writer().put<quint32>(1).put(x).put(y).put(z).put<quint8>(4).data);
}

// One second of a busy receiver: every record id, statuses that make every
// value valid, and the satellites of six systems in both satellite messages.
QByteArray binaryEpoch(int second)
{
    const double t = 43200.0 + second;
    QByteArray out;
    out += frame(16, Writer().put<quint32>(1).put<quint16>(2024).put<quint8>(3).put<quint8>(9).put(t).put<quint8>(3).data);
    out += vectorRecord(17, 2850000.25, 2200000.5, 5250000.75);
    out += vectorRecord(18, 0.01, -0.02, 0.03);
    out += frame(19, Writer().put<quint32>(1).put(55.75).put(37.625).put(150.5).put<quint8>(4).data);
    out += frame(20, Writer().put<quint32>(1).put(0.1).put(0.2).put(0.0).put(0.22).put(26.5).put<quint8>(4).data);
    // 71 bytes: the five 64-bit values fill offsets 16 to 55, and the status is the middle one of
    // the last three bytes, at offset 69.
    out += frame(21, Writer()
                         .put<quint32>(1)
                         .put(1.2f)
                         .put(0.8f)
                         .put(1.4f)
                         .put<quint64>(0x1F0F0F0EULL)
                         .put<quint64>(0xFF0EULL)
                         .put<quint64>(0x3F0000FE0ULL)
                         .put<quint64>(0xFF00FEULL)
                         .put<quint64>(0x1EULL)
                         .put<quint32>(44)
                         .put(3.5f)
                         .put<quint32>(1)
                         .put<quint8>(0)
                         .put<quint8>(4)
                         .put<quint8>(0)
                         .data);
    out += vectorRecord(22, 2850010.0, 2200010.0, 5250010.0);

    // Satellites: system index and how many of it.
    const int perSystem[6] = {12, 10, 10, 8, 4, 3};
    Writer full;
    Writer full2;
    for (int system = 0; system < 6; ++system) {
        for (int n = 1; n <= perSystem[system]; ++n) {
            // The last system is numbered 121 to 123; the others use even numbers from 2, at most
            // 24. No number repeats within a system.
            const int sat = system == 5 ? 120 + n : n * 2;
            const quint16 azimuth = quint16((n * 37 + second) % 360);
            // Only the azimuth moves with the second, so successive epochs differ in their
            // satellite records: n = 12 at second 99 gives 543 % 360 = 183.
            const quint8 elevation = quint8(5 + (n * 11) % 80);
            full.put<quint8>(quint8(system)).put<quint8>(quint8(sat)).put(azimuth).put(elevation);
            full.put<quint8>(quint8(30 + n)).put<quint8>(quint8(25 + n)).put<quint8>(n % 3 != 0);
            // Same satellite as in record 23, but with two extra bytes after its number, so the
            // azimuth starts at offset 4 of the entry instead of 2.
            full2.put<quint8>(quint8(system)).put<quint8>(quint8(sat)).put<quint8>(0).put<quint8>(4);
            full2.put(azimuth).put(elevation).put<quint8>(quint8(30 + n)).put<quint8>(quint8(25 + n));
            full2.put<quint8>(n % 3 != 0);
        }
    }
    out += frame(23, full.data);
    // Four single bytes follow the leading integer, so the doubles start at offset 8; the whole
    // record is 72 bytes.
    out += frame(24, Writer()
                         .put<quint32>(1)
                         .put<quint8>(4)
                         .put<quint8>(4)
                         .put<quint8>(3)
                         .put<quint8>(0)
                         .put(55.75)
                         .put(37.625)
                         .put(150.5)
                         .put(0.22)
                         .put(26.5)
                         .put(0.01)
                         .put(t)
                         .put(0.8f)
                         .put<quint16>(2024)
                         .put<quint8>(3)
                         .put<quint8>(9)
                         .data);
    // The same position and velocity as records 17 and 18, as integers in hundredths: 2850000.25
    // becomes 285000025 and -0.02 becomes -2. The time is in milliseconds, 43200000 at second 0,
    // well within 32 bits.
    out += frame(25, Writer()
                         .put<quint32>(1)
                         .put<quint8>(4)
                         .put<quint8>(4)
                         .put<quint8>(3)
                         .put<quint8>(0)
                         .put<qint32>(285000025)
                         .put<qint32>(220000050)
                         .put<qint32>(525000075)
                         .put<qint32>(1)
                         .put<qint32>(-2)
                         .put<qint32>(3)
                         .put<qint32>(qint32(t * 1000))
                         .put<quint16>(8)
                         .put<quint16>(2024)
                         .put<quint8>(3)
                         .put<quint8>(9)
                         .data);
    out += frame(26, full2.data);
    out += vectorRecord(27, 0.5, 0.6, 1.1);
    out += frame(28, Writer().put<quint32>(1).put<quint8>(4).put<quint8>(3).put<quint8>(0).put<quint8>(0).put(1.5).put(-0.5).put(271.25).put(t).data);
    Writer hvect;
    hvect.put<quint32>(1).put<quint8>(4).put<quint8>(3).put<quint8>(0).put<quint8>(57);
    // The list is of doubles, so each value takes eight bytes; the time comes last, at offset 56.
    for (double v : {1.0, 0.5, 0.1, -1.0, -0.5, -0.1, t})
        hvect.put(v);
    out += frame(29, hvect.data);
    out += vectorRecord(30, 0.4, 0.4, 0.9);
    out += vectorRecord(31, 0.02, 0.02, 0.05);
    return out;
}

QByteArray binaryStream()
{
    // A hundred epochs differ in time and azimuths before the block repeats.
    QByteArray epochs;
    for (int second = 0; second < 100; ++second)
        epochs += binaryEpoch(second);
    return repeatTo(epochs, kStreamBytes);
}

// Starts a new peak, so that each stream reports its own.
void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // On Linux, writing 5 lowers the recorded peak to the current resident size. The write is
    // buffered and goes out when refs closes on return, before run() reads its starting value. If
    // the file can't be opened, peaks carry over from earlier runs.
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void run(const char* name, INTERFACE_MODE mode, const QByteArray& stream, bool withHandler)
{
    ParserProxy proxy;
    SentenceHandler handler;
    // The handler exists and is listened to in both variants; only this call attaches it to the
    // proxy, so the difference between the two runs is its share.
    if (withHandler)
        handler.setParserProxy(&proxy);
    proxy.setInterfaceMode(mode);
    Sink sink;
    sink.listenTo(&proxy);
    sink.listenTo(&handler);
    // Record signals reach both sinks, so the signal total includes them.
    Sink records;
    records.listenTo(&proxy, "sentenceIsReceived");

    resetPeakMemory();
    const qint64 before = peakMemoryKb();
    // The peak is reset once, before both passes, so the second figure can't be below the first; a
    // clear rise means memory grew with the data fed.
    qint64 peaks[2] = {0, 0};
    double seconds = 0.0;
    // The best pass is the figure to compare: on a shared machine the others
    // carry whatever the neighbours took.
    double bestPass = 0.0;
    for (int pass = 0; pass < 2; ++pass) {
        QElapsedTimer timer;
        timer.start();
        for (int pos = 0; pos < stream.size(); pos += kChunk)
            proxy.parse(stream.mid(pos, kChunk));
        const double passSeconds = timer.nsecsElapsed() / 1e9;
        seconds += passSeconds;
        // The first pass seeds the minimum, since the initial 0.0 would otherwise win.
        bestPass = pass == 0 ? passSeconds : std::min(bestPass, passSeconds);
        peaks[pass] = peakMemoryKb();
    }
    // Covers both passes, hence the halving for the best pass: a 64 MiB stream gives 134.2 MB in
    // total and 67.1 MB per pass.
    const double megabytes = 2.0 * stream.size() / 1e6;
    std::printf("%s%s: %.1f MB in %.3f s: %.1f MB/s (best pass %.1f MB/s), %.0f records/s, %.0f signals/s "
                "(%lld records, %lld signals); "
                "peak memory %.1f MB with the stream loaded, %.1f MB after pass 1, %.1f MB after pass 2\n",
                name, withHandler ? "" : " [parser alone, no sentence handler]", megabytes, seconds,
                megabytes / seconds, megabytes / 2.0 / bestPass, records.signalCount / seconds,
                sink.signalCount / seconds, records.signalCount, sink.signalCount, before / 1024.0,
                peaks[0] / 1024.0, peaks[1] / 1024.0);
}

// Each run builds its own proxy, handler and sinks, so no parser state or count passes from one to
// the other.
void runBoth(const char* name, INTERFACE_MODE mode, const QByteArray& stream)
{
    run(name, mode, stream, true);
    run(name, mode, stream, false);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // value(1) yields an empty string when no argument is given, which selects both streams.
    const QString only = app.arguments().value(1);
    if (only.isEmpty() || only == QLatin1String("nmea")) {
        const QByteArray logs = nmeaLogs();
        // Without logs the program ends here with status 1, before the binary stream gets its
        // turn.
        if (logs.isEmpty()) {
            std::fprintf(stderr, "no NMEA logs under %s\n", KAVEX_TESTDATA_DIR);
            return 1;
        }
        runBoth("NMEA (recorded logs)", INTERFACE_NMEA, repeatTo(logs, kStreamBytes));
    }
    if (only.isEmpty() || only == QLatin1String("binary"))
        runBoth("binary frames", INTERFACE_BINARY, binaryStream());
    return 0;
}

#include "bench_parsing.moc"
