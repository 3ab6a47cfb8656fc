/*
 * Registers the record and mode types with Qt at run time, so call it before a queued connection
 * carries one.
 */
#include "core/nmearecords.h"

#include "core/interfaces.h"

void registerNmeaRecordMetaTypes()
{
    qRegisterMetaType<GGA>();
    qRegisterMetaType<GNS>();
    qRegisterMetaType<RMC>();
    qRegisterMetaType<VTG>();
    qRegisterMetaType<ZDA>();
    qRegisterMetaType<GST>();
    qRegisterMetaType<GSA>();
    qRegisterMetaType<GSV>();
    qRegisterMetaType<HDG>();
    qRegisterMetaType<NMEA_MODE>();
    qRegisterMetaType<INTERFACE_MODE>();
}
