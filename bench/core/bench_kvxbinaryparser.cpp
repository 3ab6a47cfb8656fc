// Throughput of the binary frame reader: a stream of frames of every record id
// (full satellite sets included), replies, raw data and NMEA text in frames,
// fed in link-sized chunks, every signal connected to a counting receiver.

#include "core/commandframe.h"
#include "core/kvxbinaryparser.h"
#include "benchrecords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// Type and id go into the body along with the payload; buildFrame then wraps that body, so callers
// hand over bare payload bytes.
QByteArray frame(quint8 type, quint8 id, const QByteArray& payload)
{
    return buildFrame(buildFrameBody(type, id, payload));
}

// One second of a busy receiver: every record once and a satellite set of 40
// satellites.
QByteArray epoch(QRandomGenerator& random)
{
    QByteArray out;
    // Forty satellites over six systems give systems 0 to 3 seven entries and systems 4 and 5 six,
    // in both satellite records.
    for (const auto& record : epochRecords(random, 40))
        out += frame(1, record.first, record.second);
    // Apart from the records, three more frames per epoch exercise the other paths: NMEA text, a
    // type 0 reply and a type 2 block of 600 raw bytes.
    out += frame(1, 2, "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    out += frame(0, 2, randomBytes(random, 12));
    out += frame(2, 0, randomBytes(random, 600));
    return out;
}

class Sink : public QObject
{
public:
    qint64 lines = 0;
    qint64 records = 0;
    qint64 other = 0;
};

// The argument list picks one overload of sentenceIsReceived, so each record type needs its own
// call in main; a list that matches no overload fails to compile.
template<class... Args>
void count(KVXBinaryParser* parser, Sink* sink)
{
    QObject::connect(parser, qOverload<Args...>(&KVXBinaryParser::sentenceIsReceived), sink,
                     [sink](Args...) { ++sink->records; });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The fixed seed makes every run parse the same bytes, which keeps the figures comparable.
    QRandomGenerator random(1);
    // A hundred different epochs, repeated to a long stream.
    QByteArray epochs;
    for (int i = 0; i < 100; ++i)
        epochs += epoch(random);
    QByteArray stream;
    // The loop below stops at the first size of 64 MiB or more, so it overshoots by less than one
    // block of epochs; reserving that much extra avoids reallocation.
    stream.reserve(64 * 1024 * 1024 + epochs.size());
    while (stream.size() < 64 * 1024 * 1024)
        stream += epochs;

    KVXBinaryParser parser;
    Sink sink;
    QObject::connect(&parser, &iParser::dataParsed, &sink, [&sink](const QByteArray&, INTERFACE_MODE) { ++sink.lines; });
    QObject::connect(&parser, &KVXBinaryParser::bmtStatusReceived, &sink, [&sink] { ++sink.other; });
    QObject::connect(&parser, &KVXBinaryParser::rawNovDataIsReceived, &sink, [&sink] { ++sink.other; });
    count<GGA>(&parser, &sink);
    count<GSA, NMEA_MODE>(&parser, &sink);
    count<GSV, NMEA_MODE>(&parser, &sink);
    count<HDG, NMEA_MODE>(&parser, &sink);
    count<RTIME_RDATE>(&parser, &sink);
    count<RPOS_ECEF>(&parser, &sink);
    count<RVEL_ECEF>(&parser, &sink);
    count<RPOS_LLA>(&parser, &sink);
    count<RVEL_ENU>(&parser, &sink);
    count<RSOL_ATR>(&parser, &sink);
    count<BPOS_ECEF>(&parser, &sink);
    count<GSV_FULL>(&parser, &sink);
    count<RSOL_FULL>(&parser, &sink);
    count<RSOL_iFULL>(&parser, &sink);
    count<GSV2_FULL>(&parser, &sink);
    count<POS_ACR_ENU>(&parser, &sink);
    count<YPR_DEG>(&parser, &sink);
    count<HVECT>(&parser, &sink);
    count<POS_ACR_ECEF>(&parser, &sink);
    count<VEL_ACR_ECEF>(&parser, &sink);

    constexpr int kChunk = 4096;
    QElapsedTimer timer;
    timer.start();
    // Chunks ignore frame borders, so the parser has to carry a partial frame from one call to the
    // next. The last mid() simply returns what is left.
    for (int pos = 0; pos < stream.size(); pos += kChunk)
        parser.parse(stream.mid(pos, kChunk));
    const double seconds = timer.nsecsElapsed() / 1e9;

    // Decimal megabytes: 64 MiB counts as 67.1 MB.
    const double megabytes = stream.size() / 1e6;
    std::printf("binary frames: %.1f MB in %.3f s: %.1f MB/s, %.0f records/s, %.0f lines/s "
                "(%lld records, %lld lines, %lld replies and raw frames)\n",
                megabytes, seconds, megabytes / seconds, sink.records / seconds, sink.lines / seconds,
                sink.records, sink.lines, sink.other);
    return 0;
}
