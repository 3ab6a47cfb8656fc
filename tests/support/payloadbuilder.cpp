/*
 * Wraps test payloads into whole frames with the program's own body and frame builders.
 */
#include "payloadbuilder.h"

#include "core/commandframe.h"

QByteArray receivedFrame(quint8 type, quint8 id, const QByteArray& payload)
{
    return buildFrame(buildFrameBody(type, id, payload));
}

QByteArray navigationFrame(quint8 id, const QByteArray& payload)
{
    return receivedFrame(1, id, payload);
}
