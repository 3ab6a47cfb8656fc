#pragma once

#include "core/navigationtypes.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>
#include <type_traits>

// Reads the little-endian fields of a received payload one after the other.
// There is no length check: a field that the payload does not hold in full
// reads as 0, and so does every field after it; field() tells such a field
// apart by its validity. The payload must outlive the reader.
class PayloadReader
{
public:
    explicit PayloadReader(const QByteArray& payload)
        : m_data(reinterpret_cast<const uchar*>(payload.constData())), m_size(payload.size())
    {
    }

    template<typename T>
    T read()
    {
        static_assert(std::is_arithmetic_v<T>, "payload fields are numbers");
        constexpr int size = int(sizeof(T));
        if (m_size - m_pos < size) {
            m_pos = m_size;
            return T(0);
        }
        quint64 bits = 0;
        for (int i = 0; i < size; ++i)
            bits |= quint64(m_data[m_pos + i]) << (8 * i);
        m_pos += size;
        if constexpr (std::is_floating_point_v<T>) {
            using Bits = std::conditional_t<size == 4, quint32, quint64>;
            const Bits raw = static_cast<Bits>(bits);
            T value;
            std::memcpy(&value, &raw, sizeof value);
            return value;
        } else {
            return static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
        }
    }

    // The next field, valid only when the payload holds it in full: a record
    // cut short must not pass zeros off as received values.
    template<typename T, typename Stored = T>
    NavDataValue<Stored> field()
    {
        const bool held = m_size - m_pos >= int(sizeof(T));
        const T value = read<T>();
        if (!held)
            return NavDataValue<Stored>();
        return NavDataValue<Stored>(static_cast<Stored>(value));
    }

    void skip(int bytes) { m_pos = (m_size - m_pos < bytes) ? m_size : m_pos + bytes; }

    // Copies size bytes as they stand; what the payload does not hold is 0.
    void readRaw(void* target, int size)
    {
        const int available = qBound(0, m_size - m_pos, size);
        std::memset(target, 0, size_t(qMax(size, 0)));
        if (available > 0)
            std::memcpy(target, m_data + m_pos, size_t(available));
        m_pos += available;
    }

    // Everything from the current field on.
    QByteArray rest()
    {
        const QByteArray bytes(reinterpret_cast<const char*>(m_data + m_pos), m_size - m_pos);
        m_pos = m_size;
        return bytes;
    }

    int payloadSize() const { return m_size; }

private:
    const uchar* m_data;
    int m_size;
    int m_pos = 0;
};
