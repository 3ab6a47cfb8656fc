#pragma once

#include "core/binaryrecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Decoder of one binary record: reads the record from a frame payload (little
// endian, field by field, missing bytes read as 0) and renders its text line.
// Every record has one; what differs between them is kept in one layout per
// record in the implementation.
template<class Record>
class BinaryRecordDecoder
{
public:
    explicit BinaryRecordDecoder(const QByteArray& payload);

    Record getRecord() const { return record; }
    QString toString() const;
    // The text line as it goes to the message log.
    QByteArray textLine() const;

private:
    Record record;
};

using RTIME_RDATEDecoder = BinaryRecordDecoder<RTIME_RDATE>;
using RPOS_ECEFDecoder = BinaryRecordDecoder<RPOS_ECEF>;
using RVEL_ECEFDecoder = BinaryRecordDecoder<RVEL_ECEF>;
using RPOS_LLADecoder = BinaryRecordDecoder<RPOS_LLA>;
using RVEL_ENUDecoder = BinaryRecordDecoder<RVEL_ENU>;
using RSOL_ATRDecoder = BinaryRecordDecoder<RSOL_ATR>;
using BPOS_ECEFDecoder = BinaryRecordDecoder<BPOS_ECEF>;
using RSOL_FULLDecoder = BinaryRecordDecoder<RSOL_FULL>;
using RSOL_iFULLDecoder = BinaryRecordDecoder<RSOL_iFULL>;
using POS_ACR_ENUDecoder = BinaryRecordDecoder<POS_ACR_ENU>;
using YPR_DEGDecoder = BinaryRecordDecoder<YPR_DEG>;
using HVECTDecoder = BinaryRecordDecoder<HVECT>;
using POS_ACR_ECEFDecoder = BinaryRecordDecoder<POS_ACR_ECEF>;
using VEL_ACR_ECEFDecoder = BinaryRecordDecoder<VEL_ACR_ECEF>;

extern template class BinaryRecordDecoder<RTIME_RDATE>;
extern template class BinaryRecordDecoder<RPOS_ECEF>;
extern template class BinaryRecordDecoder<RVEL_ECEF>;
extern template class BinaryRecordDecoder<RPOS_LLA>;
extern template class BinaryRecordDecoder<RVEL_ENU>;
extern template class BinaryRecordDecoder<RSOL_ATR>;
extern template class BinaryRecordDecoder<BPOS_ECEF>;
extern template class BinaryRecordDecoder<RSOL_FULL>;
extern template class BinaryRecordDecoder<RSOL_iFULL>;
extern template class BinaryRecordDecoder<POS_ACR_ENU>;
extern template class BinaryRecordDecoder<YPR_DEG>;
extern template class BinaryRecordDecoder<HVECT>;
extern template class BinaryRecordDecoder<POS_ACR_ECEF>;
extern template class BinaryRecordDecoder<VEL_ACR_ECEF>;

// Decoder of a satellite message (ids 23 and 26): one frame holds the entries
// of all systems; per system they are cut into messages of four satellites,
// one record each, systems in index order (GPS, GLONASS, BeiDou, Galileo,
// IRNSS, SBAS).
template<class Entry, class Record>
class SatelliteRecordSet
{
public:
    static constexpr int kSystemCount = 6;

    explicit SatelliteRecordSet(const QByteArray& payload);

    QVector<Record> getRecord() const { return records; }
    QStringList toString() const;
    // One text line per record, as they go to the message log.
    QVector<QByteArray> textLines() const;

    // The messages of one system's entries under its talker.
    static QVector<Record> makeGroups(const QVector<Entry>& systemEntries, const QString& talker);
    void appendGroups(const QVector<Record>& groups);

private:
    QVector<Record> records;
    QVector<Entry> entries[kSystemCount];
};

using GSV_FULL_SET = SatelliteRecordSet<GSV_FULL_ENTRY, GSV_FULL>;
using GSV2_FULL_SET = SatelliteRecordSet<GSV2_FULL_ENTRY, GSV2_FULL>;

extern template class SatelliteRecordSet<GSV_FULL_ENTRY, GSV_FULL>;
extern template class SatelliteRecordSet<GSV2_FULL_ENTRY, GSV2_FULL>;
