#pragma once

#include "core/nmearecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <type_traits>

// Converters from compact binary forms of the standard NMEA sentences to the
// NMEA records, so that such data can travel the path of parsed NMEA text.
// Each reads its payload (little endian, missing bytes as 0) when built and
// then only answers.
template<class Result>
class BinaryToNmeaConverter
{
public:
    // Only GGA and GST have a text line; the others give empty text.
    using Text = std::conditional_t<std::is_same_v<Result, QVector<GSA>> || std::is_same_v<Result, QVector<GSV>>,
                                    QStringList, QString>;

    explicit BinaryToNmeaConverter(const QByteArray& payload);

    Result getRecord() const { return result; }
    Text toString() const;

private:
    Result result;
};

using GGAConverter = BinaryToNmeaConverter<GGA>;
using GSAConverter = BinaryToNmeaConverter<QVector<GSA>>;
using GSTConverter = BinaryToNmeaConverter<GST>;
using GSVConverter = BinaryToNmeaConverter<QVector<GSV>>;
using RMCConverter = BinaryToNmeaConverter<RMC>;
using VTGConverter = BinaryToNmeaConverter<VTG>;
using ZDAConverter = BinaryToNmeaConverter<ZDA>;

extern template class BinaryToNmeaConverter<GGA>;
extern template class BinaryToNmeaConverter<QVector<GSA>>;
extern template class BinaryToNmeaConverter<GST>;
extern template class BinaryToNmeaConverter<QVector<GSV>>;
extern template class BinaryToNmeaConverter<RMC>;
extern template class BinaryToNmeaConverter<VTG>;
extern template class BinaryToNmeaConverter<ZDA>;
