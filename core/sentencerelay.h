#pragma once

#include "core/binaryrecords.h"
#include "core/interfaces.h"
#include "core/nmearecords.h"

#include <QObject>

// Passes one sentenceIsReceived overload of `from` on as the same overload of
// `to`, directly, so the record reaches `to`'s receivers before `from` goes on.
template<class... Args, class From, class To>
void relaySentence(From* from, To* to)
{
    QObject::connect(from, qOverload<Args...>(&From::sentenceIsReceived), to,
                     qOverload<Args...>(&To::sentenceIsReceived));
}

// The nine NMEA records.
template<class From, class To>
void relayNmeaSentences(From* from, To* to)
{
    relaySentence<GGA>(from, to);
    relaySentence<GSA, NMEA_MODE>(from, to);
    relaySentence<GST>(from, to);
    relaySentence<GSV, NMEA_MODE>(from, to);
    relaySentence<RMC>(from, to);
    relaySentence<VTG>(from, to);
    relaySentence<ZDA>(from, to);
    relaySentence<HDG, NMEA_MODE>(from, to);
    relaySentence<GNS>(from, to);
}

// The sixteen binary records.
template<class From, class To>
void relayBinaryRecords(From* from, To* to)
{
    relaySentence<RTIME_RDATE>(from, to);
    relaySentence<RPOS_ECEF>(from, to);
    relaySentence<RVEL_ECEF>(from, to);
    relaySentence<RPOS_LLA>(from, to);
    relaySentence<RVEL_ENU>(from, to);
    relaySentence<RSOL_ATR>(from, to);
    relaySentence<BPOS_ECEF>(from, to);
    relaySentence<GSV_FULL>(from, to);
    relaySentence<RSOL_FULL>(from, to);
    relaySentence<RSOL_iFULL>(from, to);
    relaySentence<GSV2_FULL>(from, to);
    relaySentence<POS_ACR_ENU>(from, to);
    relaySentence<YPR_DEG>(from, to);
    relaySentence<HVECT>(from, to);
    relaySentence<POS_ACR_ECEF>(from, to);
    relaySentence<VEL_ACR_ECEF>(from, to);
}
