#pragma once

// Record payloads the benchmarks feed: a busy receiver's epoch.

#include <QByteArray>
#include <QPair>
#include <QRandomGenerator>
#include <QVector>

#include <cstring>

inline QByteArray randomBytes(QRandomGenerator& random, int size)
{
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

namespace benchrecords {

template <typename T>
inline void put(QByteArray& payload, int offset, T value)
{
    if (offset + int(sizeof value) <= payload.size())
        std::memcpy(payload.data() + offset, &value, sizeof value); // little-endian host
}

inline double between(QRandomGenerator& random, double low, double high)
{
    return low + (high - low) * random.generateDouble();
}

// Where each record keeps its numbers, and what a receiver under way puts
// there: random bit patterns would make half of them NaN or 1e300, which no
// receiver sends, and would grey and blacken the fields every epoch.
struct Field
{
    int id;
    int offset;
    enum Kind { F64, F32, U32, I32, U16, U8 } kind;
    double low;
    double high;
};

constexpr double kEarth = 6.4e6; // m
const Field kFields[] = {
    {16, 4, Field::U16, 2026, 2026}, {16, 6, Field::U8, 1, 12}, {16, 7, Field::U8, 1, 28},
    {16, 8, Field::F64, 0, 86400},
    {17, 4, Field::F64, -kEarth, kEarth}, {17, 12, Field::F64, -kEarth, kEarth}, {17, 20, Field::F64, -kEarth, kEarth},
    {18, 4, Field::F64, -10, 10}, {18, 12, Field::F64, -10, 10}, {18, 20, Field::F64, -1, 1},
    {19, 4, Field::F64, -80, 80}, {19, 12, Field::F64, -180, 180}, {19, 20, Field::F64, 0, 500},
    {20, 4, Field::F64, -10, 10}, {20, 12, Field::F64, -10, 10}, {20, 20, Field::F64, -1, 1},
    {20, 28, Field::F64, 0, 15}, {20, 36, Field::F64, 0, 360},
    {21, 4, Field::F32, 0.5, 3}, {21, 8, Field::F32, 0.5, 3}, {21, 12, Field::F32, 0.5, 3},
    {21, 56, Field::U32, 0, 60}, {21, 60, Field::F32, 1, 100}, {21, 64, Field::U32, 0, 30},
    {21, 69, Field::U8, 4, 4}, // the status, before the last aux byte
    {22, 4, Field::F64, -kEarth, kEarth}, {22, 12, Field::F64, -kEarth, kEarth}, {22, 20, Field::F64, -kEarth, kEarth},
    {24, 8, Field::F64, -80, 80}, {24, 16, Field::F64, -180, 180}, {24, 24, Field::F64, 0, 500},
    {24, 32, Field::F64, 0, 50}, {24, 40, Field::F64, 0, 360}, {24, 48, Field::F64, -2, 2},
    {24, 56, Field::F64, 0, 86400}, {24, 64, Field::F32, 0.5, 3}, {24, 68, Field::U16, 2026, 2026},
    {24, 70, Field::U8, 1, 12}, {24, 71, Field::U8, 1, 28},
    {25, 8, Field::I32, -1e6, 1e6}, {25, 12, Field::I32, -1e6, 1e6}, {25, 16, Field::I32, -1e6, 1e6},
    {25, 20, Field::I32, -1000, 1000}, {25, 24, Field::I32, -1000, 1000}, {25, 28, Field::I32, -1000, 1000},
    {25, 32, Field::I32, 0, 86400000}, {25, 36, Field::U16, 5, 30}, {25, 38, Field::U16, 2026, 2026},
    {25, 40, Field::U8, 1, 12}, {25, 41, Field::U8, 1, 28},
    {27, 4, Field::F64, 0, 5}, {27, 12, Field::F64, 0, 5}, {27, 20, Field::F64, 0, 5},
    {28, 8, Field::F64, -10, 10}, {28, 16, Field::F64, -10, 10}, {28, 24, Field::F64, 0, 360},
    {28, 32, Field::F64, 0, 86400},
    {29, 8, Field::F64, -2, 2}, {29, 16, Field::F64, -2, 2}, {29, 24, Field::F64, -2, 2},
    {29, 32, Field::F64, -2, 2}, {29, 40, Field::F64, -2, 2}, {29, 48, Field::F64, -2, 2},
    {29, 56, Field::F64, 0, 86400},
    {30, 4, Field::F64, 0, 5}, {30, 12, Field::F64, 0, 5}, {30, 20, Field::F64, 0, 5},
    {31, 4, Field::F64, 0, 1}, {31, 12, Field::F64, 0, 1}, {31, 20, Field::F64, 0, 1},
};

inline void setPlausible(QRandomGenerator& random, int id, QByteArray& payload)
{
    for (const Field& f : kFields) {
        if (f.id != id)
            continue;
        const double v = between(random, f.low, f.high);
        switch (f.kind) {
        case Field::F64: put(payload, f.offset, v); break;
        case Field::F32: put(payload, f.offset, float(v)); break;
        case Field::U32: put(payload, f.offset, quint32(v)); break;
        case Field::I32: put(payload, f.offset, qint32(v)); break;
        case Field::U16: put(payload, f.offset, quint16(v)); break;
        case Field::U8: put(payload, f.offset, quint8(v)); break;
        }
    }
}

} // namespace benchrecords

// Every record id 16 to 31 once, each status byte set so that the values
// count as valid and each number one a receiver could report; the two
// satellite records hold `satellites` entries, spread over six systems with
// distinct numbers.
inline QVector<QPair<quint8, QByteArray>> epochRecords(QRandomGenerator& random, int satellites)
{
    static const int sizes[] = {17, 29, 29, 29, 45, 71, 29, 0, 72, 42, 0, 29, 40, 64, 29, 29};
    QVector<QPair<quint8, QByteArray>> records;
    for (int id = 16; id <= 31; ++id) {
        QByteArray payload;
        if (id == 23 || id == 26) {
            const int entrySize = id == 23 ? 8 : 10;
            for (int i = 0; i < satellites; ++i) {
                QByteArray entry = randomBytes(random, entrySize);
                entry[0] = char(i % 6);
                entry[1] = char(1 + i / 6);
                // azimuth, elevation, two C/No and the used flag where a receiver has them
                const int at = id == 23 ? 2 : 4;
                benchrecords::put(entry, at, quint16(random.bounded(360)));
                entry[at + 2] = char(5 + random.bounded(86));
                entry[at + 3] = char(20 + random.bounded(31));
                entry[at + 4] = char(20 + random.bounded(31));
                entry[at + 5] = char(random.bounded(2));
                payload += entry;
            }
        } else {
            payload = randomBytes(random, sizes[id - 16]);
            for (int i = 4; i < 8 && i < payload.size(); ++i)
                payload[i] = 4; // statuses of the records that start with them
            payload[payload.size() - 1] = 4;
            benchrecords::setPlausible(random, id, payload);
        }
        records.append({quint8(id), payload});
    }
    return records;
}
