/*
 * Enters the record structs in Qt's run-time type registry; call it before a queued signal carries
 * one, because Qt copies queued arguments by registered type and cannot queue an unregistered one.
 */
#include "core/binaryrecords.h"

void registerBinaryRecordMetaTypes()
{
    qRegisterMetaType<RTIME_RDATE>();
    qRegisterMetaType<RPOS_ECEF>();
    qRegisterMetaType<RVEL_ECEF>();
    qRegisterMetaType<RPOS_LLA>();
    qRegisterMetaType<RVEL_ENU>();
    qRegisterMetaType<RSOL_ATR>();
    qRegisterMetaType<BPOS_ECEF>();
    qRegisterMetaType<GSV_FULL>();
    qRegisterMetaType<RSOL_FULL>();
    qRegisterMetaType<RSOL_iFULL>();
    qRegisterMetaType<GSV2_FULL>();
    qRegisterMetaType<POS_ACR_ENU>();
    qRegisterMetaType<YPR_DEG>();
    qRegisterMetaType<HVECT>();
    qRegisterMetaType<POS_ACR_ECEF>();
    qRegisterMetaType<VEL_ACR_ECEF>();
}
