#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstring>
#include <type_traits>

// Builds a received payload field by field, little-endian, as the receiver
// writes it (f32 and f64 as IEEE 754).
class PayloadBuilder
{
public:
    template<typename T>
    PayloadBuilder& add(T value)
    {
        static_assert(std::is_arithmetic_v<T>, "payload fields are numbers");
        using Bits = std::conditional_t<
            sizeof(T) == 1, quint8,
            std::conditional_t<sizeof(T) == 2, quint16,
                               std::conditional_t<sizeof(T) == 4, quint32, quint64>>>;
        Bits bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (unsigned i = 0; i < sizeof bits; ++i)
            m_bytes.append(static_cast<char>((quint64(bits) >> (8 * i)) & 0xFF));
        return *this;
    }

    PayloadBuilder& u8(quint8 v) { return add(v); }
    PayloadBuilder& u16(quint16 v) { return add(v); }
    PayloadBuilder& u32(quint32 v) { return add(v); }
    PayloadBuilder& i32(qint32 v) { return add(v); }
    PayloadBuilder& u64(quint64 v) { return add(v); }
    PayloadBuilder& f32(float v) { return add(v); }
    PayloadBuilder& f64(double v) { return add(v); }
    PayloadBuilder& bytes(const QByteArray& b)
    {
        m_bytes.append(b);
        return *this;
    }

    QByteArray data() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A complete received frame: sync pair, type, id, length, payload, checksum.
QByteArray receivedFrame(quint8 type, quint8 id, const QByteArray& payload);
// A navigation data frame (type 1).
QByteArray navigationFrame(quint8 id, const QByteArray& payload);
