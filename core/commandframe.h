#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QMetaType>
#include <QtGlobal>

#include <type_traits>

// Frame: 21 4E | type | id | length (u16 LE) | payload | Fletcher-16 (u16 LE) of type..payload.
constexpr char kFrameSync1 = 0x21;
constexpr char kFrameSync2 = 0x4E;
constexpr int kFrameHeaderSize = 6;   // sync pair, type, id, length
constexpr int kFrameOverhead = 8;     // header and checksum
constexpr int kMaxPayloadSize = 0xFFFF;

// Command class: the type byte of a command frame.
enum MsgType : quint8 {
    MSG_CONFIGURATION = 3,
    MSG_CALIBRATION = 5,
    MSG_FIRMWARE = 6,
    MSG_RESTART = 7,
    MSG_RAW_DATA = 8,
    MSG_RF_REGISTERS = 11,
    MSG_CONSTELLATION = 12,
    MSG_PPP = 13,
    MSG_DEBUG = 200,
};

// Status of a reply frame: the id byte of a frame of type 0.
enum BmtStatus : quint8 {
    BMT_ERROR = 0,
    BMT_COMPLETED = 1,
    BMT_DATA = 2,
};

Q_DECLARE_METATYPE(MsgType)
Q_DECLARE_METATYPE(BmtStatus)

quint16 fletcher16(const QByteArray& data);
quint16 frameChecksum(const QByteArray& body);
// Type, sub-id, length and payload. Empty when the payload is too long for the
// 16-bit length field: such a command cannot be framed at all.
QByteArray buildFrameBody(quint8 type, quint8 subId, const QByteArray& payload);
// Sync pair, body and checksum. Empty for an empty body.
QByteArray buildFrame(const QByteArray& body);

// The little-endian payload of one outgoing command.
class CommandPayload : public QByteArray
{
public:
    CommandPayload() = default;
    CommandPayload(const QByteArray& bytes) : QByteArray(bytes) {}

    CommandPayload& append(const QByteArray& bytes)
    {
        QByteArray::append(bytes);
        return *this;
    }

    template<typename T>
    CommandPayload& append(T value)
    {
        static_assert(std::is_same_v<T, qint8> || std::is_same_v<T, quint8>
                          || std::is_same_v<T, quint16> || std::is_same_v<T, qint32>
                          || std::is_same_v<T, quint32> || std::is_same_v<T, double>
                          || std::is_same_v<T, float>,
                      "unsupported payload field type");
        QDataStream stream(this, QIODevice::WriteOnly | QIODevice::Append);
        stream.setByteOrder(QDataStream::LittleEndian);
        // The precision decides the width of every floating value, floats included.
        stream.setFloatingPointPrecision(std::is_same_v<T, float> ? QDataStream::SinglePrecision
                                                                  : QDataStream::DoublePrecision);
        stream << value;
        return *this;
    }

    // The complete frame of this command; empty when the payload cannot be framed.
    QByteArray toFrame(MsgType type, quint8 subId) const;
};
