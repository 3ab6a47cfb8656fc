#include "core/kvxbinaryparser.h"

#include "core/binarydecoders.h"
#include "core/nmeaparser.h"
#include "core/sentencerelay.h"

#include <array>
#include <cstring>
#include <type_traits>

namespace {

// States of the byte machine.
enum : quint32 {
    WAIT_FIRST_SYNC = 0,
    WAIT_SECOND_SYNC = 1,
    READ_TYPE = 2,
    READ_ID = 3,
    READ_LENGTH_LOW = 4,
    READ_LENGTH_HIGH = 5,
    READ_PAYLOAD = 6,
    READ_CHECKSUM_LOW = 7,
    READ_CHECKSUM_HIGH = 8,
};

// Frame types sent by the receiver.
enum : quint32 {
    FRAME_REPLY = 0,
    FRAME_NAVIGATION = 1,
    FRAME_RAW_DATA = 2,
};

constexpr uchar kSync1 = 0x21;
constexpr uchar kSync2 = 0x4E;
constexpr int kBodyHead = 4; // type, id, length
constexpr int kMaxPayload = 2048;
// A body and the two checksum bytes: all that follows one sync pair.
constexpr int kMaxFrameTail = kBodyHead + kMaxPayload + 2;

template<class Decoder>
struct IsRecordSet : std::false_type
{
};

template<class Entry, class Record>
struct IsRecordSet<SatelliteRecordSet<Entry, Record>> : std::true_type
{
};

} // namespace

KVXBinaryParser::KVXBinaryParser(QObject* parent)
    : iParser(parent), nmeaParser(new NMEAParser(nullptr))
{
    registerBinaryRecordMetaTypes();
    registerNmeaRecordMetaTypes();
    qRegisterMetaType<BmtStatus>();
    frameBuffer.reserve(kMaxFrameTail);
    // No allocation while scanning: at most one frame's tail waits to be scanned again.
    rescan.reserve(2 * kMaxFrameTail);
    rescanNext.reserve(2 * kMaxFrameTail);
    // The NMEA parser lends its sentence decoding; its records leave as ours.
    relayNmeaSentences(nmeaParser, this);
}

KVXBinaryParser::~KVXBinaryParser()
{
    delete nmeaParser;
}

void KVXBinaryParser::reset()
{
    state = WAIT_FIRST_SYNC;
    frameBuffer.resize(0);
    payloadCount = 0;
    textBuffer.clear();
    rescan.resize(0);
    rescanPos = 0;
    ++resets;
}

void KVXBinaryParser::parse(QByteArray data)
{
    if (parsing) {
        // Called again from a receiver of one of our signals: keep stream order.
        deferred.append(data);
        return;
    }
    parsing = true;
    feed(data);
    while (!deferred.isEmpty()) {
        QByteArray next;
        next.swap(deferred);
        feed(next);
    }
    parsing = false;
}

void KVXBinaryParser::feed(const QByteArray& chunk)
{
    const auto* bytes = reinterpret_cast<const uchar*>(chunk.constData());
    int pos = 0;
    for (;;) {
        const bool fromRescan = rescanPos < rescan.size();
        if (!fromRescan && pos >= chunk.size())
            break;
        frameFailed = false;
        const quint32 resetsBefore = resets;
        if (fromRescan) {
            const int used = scan(reinterpret_cast<const uchar*>(rescan.constData()) + rescanPos,
                                  rescan.size() - rescanPos);
            if (resets != resetsBefore)
                continue; // the bytes waiting for a second look are gone
            rescanPos += used;
        } else {
            pos += scan(bytes + pos, chunk.size() - pos);
        }
        if (frameFailed) {
            // Everything after the false sync pair is looked at again, before
            // whatever was still waiting.
            rescanNext.resize(0);
            rescanNext.append(frameBuffer);
            rescanNext.append(rescan.constData() + rescanPos, rescan.size() - rescanPos);
            rescan.swap(rescanNext);
            rescanPos = 0;
        }
    }
}

// Runs bytes through the byte machine. Stops early after a false frame (the
// bytes that followed its sync pair are then in the frame buffer) or after a
// reset from a receiver; returns how many bytes it used.
int KVXBinaryParser::scan(const uchar* data, int size)
{
    int i = 0;
    while (i < size) {
        switch (state) {
        case WAIT_FIRST_SYNC: {
            const auto* sync = static_cast<const uchar*>(std::memchr(data + i, kSync1, size_t(size - i)));
            if (!sync)
                return size;
            i = int(sync - data) + 1;
            frameBuffer.resize(0);
            payloadCount = 0;
            state = WAIT_SECOND_SYNC;
            break;
        }
        case WAIT_SECOND_SYNC: {
            const uchar b = data[i++];
            // Another 0x21 may be the first sync byte of the real frame.
            if (b == kSync2)
                state = READ_TYPE;
            else if (b != kSync1)
                state = WAIT_FIRST_SYNC;
            break;
        }
        case READ_TYPE:
            frameType = data[i];
            frameBuffer.append(char(data[i++]));
            state = READ_ID;
            break;
        case READ_ID:
            messageId = data[i];
            frameBuffer.append(char(data[i++]));
            state = READ_LENGTH_LOW;
            break;
        case READ_LENGTH_LOW:
            payloadLength = data[i];
            frameBuffer.append(char(data[i++]));
            state = READ_LENGTH_HIGH;
            break;
        case READ_LENGTH_HIGH:
            payloadLength = quint16(payloadLength | (data[i] << 8));
            frameBuffer.append(char(data[i++]));
            if (payloadLength > kMaxPayload) {
                state = WAIT_FIRST_SYNC;
                frameFailed = true;
                return i;
            }
            state = payloadLength == 0 ? READ_CHECKSUM_LOW : READ_PAYLOAD;
            break;
        case READ_PAYLOAD: {
            const int count = qMin(size - i, int(payloadLength - payloadCount));
            frameBuffer.append(reinterpret_cast<const char*>(data + i), count);
            payloadCount = quint16(payloadCount + count);
            i += count;
            if (payloadCount == payloadLength)
                state = READ_CHECKSUM_LOW;
            break;
        }
        case READ_CHECKSUM_LOW:
            receivedChecksum = data[i++];
            state = READ_CHECKSUM_HIGH;
            break;
        case READ_CHECKSUM_HIGH: {
            receivedChecksum = quint16(receivedChecksum | (data[i++] << 8));
            state = WAIT_FIRST_SYNC;
            if (!verifyChecksum(frameBuffer)) {
                frameBuffer.append(char(receivedChecksum & 0xFF));
                frameBuffer.append(char(receivedChecksum >> 8));
                frameFailed = true;
                return i;
            }
            const quint32 resetsBefore = resets;
            processFrame(frameBuffer);
            if (resets != resetsBefore)
                return i;
            break;
        }
        default:
            state = WAIT_FIRST_SYNC;
            break;
        }
    }
    return size;
}

bool KVXBinaryParser::verifyChecksum(const QByteArray& body) const
{
    return fletcher16(body) == receivedChecksum;
}

void KVXBinaryParser::processFrame(const QByteArray& body)
{
    // Copied out first: a receiver may reset the parser while we emit.
    const quint8 id = messageId;
    const QByteArray payload = body.mid(kBodyHead, payloadLength);
    switch (frameType) {
    case FRAME_REPLY:
        emit bmtStatusReceived(static_cast<BmtStatus>(id), payload);
        break;
    case FRAME_NAVIGATION:
        handleNavigationFrame(id, payload);
        break;
    case FRAME_RAW_DATA:
        handleRawDataFrame(id, payload);
        break;
    default:
        break;
    }
}

KVXBinaryParser::NavigationHandler KVXBinaryParser::navigationHandler(quint8 id)
{
    static const std::array<NavigationHandler, 256> handlers = [] {
        std::array<NavigationHandler, 256> table{};
        for (int nmeaId = 1; nmeaId <= 10; ++nmeaId)
            table[nmeaId] = &KVXBinaryParser::parseNmeaText;
        table[16] = &KVXBinaryParser::emitDecoded<RTIME_RDATEDecoder>;
        table[17] = &KVXBinaryParser::emitDecoded<RPOS_ECEFDecoder>;
        table[18] = &KVXBinaryParser::emitDecoded<RVEL_ECEFDecoder>;
        table[19] = &KVXBinaryParser::emitDecoded<RPOS_LLADecoder>;
        table[20] = &KVXBinaryParser::emitDecoded<RVEL_ENUDecoder>;
        table[21] = &KVXBinaryParser::emitDecoded<RSOL_ATRDecoder>;
        table[22] = &KVXBinaryParser::emitDecoded<BPOS_ECEFDecoder>;
        table[23] = &KVXBinaryParser::emitDecoded<GSV_FULL_SET>;
        table[24] = &KVXBinaryParser::emitDecoded<RSOL_FULLDecoder>;
        table[25] = &KVXBinaryParser::emitDecoded<RSOL_iFULLDecoder>;
        table[26] = &KVXBinaryParser::emitDecoded<GSV2_FULL_SET>;
        table[27] = &KVXBinaryParser::emitDecoded<POS_ACR_ENUDecoder>;
        table[28] = &KVXBinaryParser::emitDecoded<YPR_DEGDecoder>;
        table[29] = &KVXBinaryParser::emitDecoded<HVECTDecoder>;
        table[30] = &KVXBinaryParser::emitDecoded<POS_ACR_ECEFDecoder>;
        table[31] = &KVXBinaryParser::emitDecoded<VEL_ACR_ECEFDecoder>;
        return table;
    }();
    return handlers[id];
}

void KVXBinaryParser::handleNavigationFrame(quint8 id, const QByteArray& payload)
{
    if (const NavigationHandler handler = navigationHandler(id))
        (this->*handler)(payload);
}

void KVXBinaryParser::handleRawDataFrame(quint8 id, const QByteArray& payload)
{
    if (id == 0)
        emit rawNovDataIsReceived(payload);
}

// The text line (or lines) first, then the record (or records).
template<class Decoder>
void KVXBinaryParser::emitDecoded(const QByteArray& payload)
{
    const Decoder decoder(payload);
    if constexpr (IsRecordSet<Decoder>::value) {
        const auto records = decoder.getRecord();
        for (const QByteArray& line : decoder.textLines())
            emit dataParsed(line, INTERFACE_BINARY);
        for (const auto& record : records)
            emit sentenceIsReceived(record);
    } else {
        emit dataParsed(decoder.textLine(), INTERFACE_BINARY);
        emit sentenceIsReceived(decoder.getRecord());
    }
}

void KVXBinaryParser::parseNmeaText(const QByteArray& text)
{
    // Ids 1 to 10 share one buffer of at most textCapacity bytes, oldest dropped first.
    const int keep = textCapacity - text.size();
    if (keep <= 0)
        textBuffer.resize(0);
    else if (textBuffer.size() > keep)
        textBuffer.remove(0, textBuffer.size() - keep);
    textBuffer.append(text.right(textCapacity));

    const int end = textBuffer.lastIndexOf('\n') + 1;
    if (end == 0)
        return;
    // Taken out before any line is handled: a receiver may reset the parser.
    const QByteArray lines = textBuffer.left(end);
    textBuffer.remove(0, end);
    for (int start = 0; start < end;) {
        const int next = lines.indexOf('\n', start) + 1;
        const char* line = lines.constData() + start;
        const auto* nul = static_cast<const char*>(std::memchr(line, 0, size_t(next - start)));
        parseNmeaLine(QByteArray(line, nul ? int(nul - line) : next - start));
        start = next;
    }
}

void KVXBinaryParser::parseNmeaLine(const QByteArray& line)
{
    emit dataParsed(NMEAParser::reportedText(line), INTERFACE_BINARY);
    // Checks, tag block and field parsing are the NMEA parser's; its record
    // comes out as ours.
    nmeaParser->decodeLineBytes(line);
}
