/*
 * Points the controller's link at the fake receiver's port, which is why listening comes before
 * startLink(). One path waits for both ends, the other returns while the link is still connecting.
 */
#include "support/receiverloopback.h"

#include "core/parserproxy.h"
#include "core/readerproxy.h"

#include <QSignalSpy>

ReceiverLoopback::ReceiverLoopback(INTERFACE_MODE mode)
{
    controller.getParserProxy()->setInterfaceMode(mode);
}

bool ReceiverLoopback::connectLink()
{
    if (!receiver.listen())
        return false;
    ReaderProxy* link = controller.getReaderProxy();
    // The spy must exist before the link starts: the signal may arrive during waitForClient(), and
    // a later wait() would miss it.
    QSignalSpy connected(link, &iReader::connected);
    startLink();
    if (!receiver.waitForClient())
        return false;
    return !connected.isEmpty() || connected.wait(3000);
}

bool ReceiverLoopback::startLinkHeld()
{
    if (!receiver.listenHeld())
        return false;
    startLink();
    return true;
}

void ReceiverLoopback::startLink()
{
    // As the connection screen does.
    ReaderProxy* link = controller.getReaderProxy();
    link->createSocketReader(QStringLiteral("127.0.0.1"), receiver.port());
    link->start();
}
