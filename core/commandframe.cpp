#include "core/commandframe.h"

quint16 fletcher16(const QByteArray& data)
{
    // Blocks of 21 bytes keep both sums below 65536 between the folds.
    constexpr int kBlock = 21;
    quint32 sum1 = 0xFF;
    quint32 sum2 = 0xFF;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    int remaining = data.size();
    while (remaining > 0) {
        const int block = remaining < kBlock ? remaining : kBlock;
        for (int i = 0; i < block; ++i) {
            sum1 += *bytes++;
            sum2 += sum1;
        }
        remaining -= block;
        sum1 = (sum1 & 0xFF) + (sum1 >> 8);
        sum2 = (sum2 & 0xFF) + (sum2 >> 8);
    }
    sum1 = (sum1 & 0xFF) + (sum1 >> 8);
    sum2 = (sum2 & 0xFF) + (sum2 >> 8);
    return static_cast<quint16>(((sum2 << 8) | (sum1 & 0xFF)) & 0xFFFF);
}

quint16 frameChecksum(const QByteArray& body)
{
    return fletcher16(body);
}

QByteArray buildFrameBody(quint8 type, quint8 subId, const QByteArray& payload)
{
    if (payload.size() > kMaxPayloadSize)
        return QByteArray();
    QByteArray body;
    body.reserve(4 + payload.size());
    body.append(static_cast<char>(type));
    body.append(static_cast<char>(subId));
    body.append(static_cast<char>(payload.size() & 0xFF));
    body.append(static_cast<char>((payload.size() >> 8) & 0xFF));
    body.append(payload);
    return body;
}

QByteArray buildFrame(const QByteArray& body)
{
    if (body.isEmpty())
        return QByteArray(); // a body that buildFrameBody refused
    const quint16 checksum = frameChecksum(body);
    QByteArray frame;
    frame.reserve(body.size() + 4);
    frame.append(kFrameSync1);
    frame.append(kFrameSync2);
    frame.append(body);
    frame.append(static_cast<char>(checksum & 0xFF));
    frame.append(static_cast<char>(checksum >> 8));
    return frame;
}

QByteArray CommandPayload::toFrame(MsgType type, quint8 subId) const
{
    const QByteArray body = buildFrameBody(type, subId, *this);
    return buildFrame(body);
}
