#pragma once

// Record payloads the benchmarks feed: a busy receiver's epoch.

#include <QByteArray>
#include <QPair>
#include <QRandomGenerator>
#include <QVector>

inline QByteArray randomBytes(QRandomGenerator& random, int size)
{
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// Every record id 16 to 31 once, random but with each status byte set so that
// the values count as valid; the two satellite records hold `satellites`
// entries, spread over six systems with distinct numbers.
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
                payload += entry;
            }
        } else {
            payload = randomBytes(random, sizes[id - 16]);
            for (int i = 4; i < 8 && i < payload.size(); ++i)
                payload[i] = 4; // statuses of the records that start with them
            payload[payload.size() - 1] = 4;
        }
        records.append({quint8(id), payload});
    }
    return records;
}
