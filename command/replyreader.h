#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstring>
#include <type_traits>

// Reads a received payload field by field, little-endian. A field that the
// payload does not hold whole reads as 0, and so does every field after it;
// nothing is ever read past the end.
class ReplyReader
{
public:
    explicit ReplyReader(const QByteArray& payload) : m_payload(payload) {}

    template<typename T>
    T read()
    {
        static_assert(std::is_arithmetic_v<T>, "fields are numbers");
        T value{};
        if (remaining() < static_cast<int>(sizeof(T))) {
            m_pos = m_payload.size();
            return value;
        }
        quint64 bits = 0;
        const auto* bytes = reinterpret_cast<const uchar*>(m_payload.constData()) + m_pos;
        for (int i = static_cast<int>(sizeof(T)) - 1; i >= 0; --i)
            bits = (bits << 8) | bytes[i];
        if constexpr (sizeof(T) == 1) {
            value = static_cast<T>(static_cast<quint8>(bits));
        } else {
            std::memcpy(&value, &bits, sizeof(T)); // little-endian host: the low bytes
        }
        m_pos += static_cast<int>(sizeof(T));
        return value;
    }

    // Copies size bytes as they stand; what the payload does not hold is 0.
    void readRaw(void* target, int size)
    {
        const int available = qBound(0, remaining(), size);
        std::memset(target, 0, static_cast<size_t>(size));
        if (available > 0)
            std::memcpy(target, m_payload.constData() + m_pos, static_cast<size_t>(available));
        m_pos += available;
    }

    // Everything from the current position on.
    QByteArray rest()
    {
        const QByteArray bytes = m_payload.mid(m_pos);
        m_pos = m_payload.size();
        return bytes;
    }

    int payloadSize() const { return m_payload.size(); }

private:
    int remaining() const { return m_payload.size() - m_pos; }

    const QByteArray& m_payload;
    int m_pos = 0;
};

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "raw records are copied as they stand");
