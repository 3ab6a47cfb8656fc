#pragma once

// What the settings tests share: the real Model and Controller wired as the
// main window wires them, a fake receiver on loopback TCP in the binary mode,
// and a temporary working directory for settings.ini.

#include "core/controller.h"
#include "core/model.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"
#include "command/binaryconfigurator.h"
#include "settings/settingswidget.h"
#include "support/fakereceiver.h"
#include "support/waituntil.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Key = QPair<int, int>;

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

template<typename T>
QByteArray le(T value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof(T));
}

class SettingsRig
{
public:
    SettingsRig()
        : previousDir(QDir::currentPath())
    {
        QDir::setCurrent(workDir.path());
        model = std::make_unique<Model>();
        controller = std::make_unique<Controller>();
        QObject::connect(model.get(), &Model::interfaceModeChanged,
                         controller->getParserProxy(), &ParserProxy::setInterfaceMode);
        controller->getParserProxy()->setInterfaceMode(model->interfaceMode());
    }
    ~SettingsRig()
    {
        controller.reset();
        model.reset();
        QDir::setCurrent(previousDir);
    }

    // Listens, connects the link, switches to the binary mode.
    bool connect()
    {
        if (!receiver.listen())
            return false;
        ReaderProxy* link = controller->getReaderProxy();
        link->createSocketReader(QStringLiteral("127.0.0.1"), receiver.port());
        link->start();
        if (!receiver.waitForClient())
            return false;
        model->setInterfaceMode(INTERFACE_BINARY);
        return true;
    }

    BinaryConfigurator* engine() const { return controller->getBinaryConfigurator(); }

    // A page as the settings window binds it.
    template<typename Page>
    Page* bindPage(Page* page)
    {
        page->setModel(model.get());
        page->setController(controller.get());
        page->refresh();
        return page;
    }

    // A page as the user finds it in the settings window: shown and painted
    // before its gets go out (the first paint is slow, and under load it
    // would hold the first get past its time-out), bound, its values read,
    // and the frames of its reads forgotten.
    template<typename Page>
    Page* openPage(Page* page)
    {
        page->show();
        if (!QTest::qWaitForWindowExposed(page))
            qWarning("the page was not shown");
        QCoreApplication::processEvents();
        bindPage(page);
        if (!barrier())
            qWarning("the page's gets did not go out");
        receiver.clearReceivedFrames();
        return page;
    }

    QList<Key> keys() const
    {
        QList<Key> out;
        for (const FakeReceiver::Frame& frame : receiver.receivedFrames())
            out.append(Key(frame.type, frame.subId));
        return out;
    }
    QList<Key> keysOfType(int type) const
    {
        QList<Key> out;
        for (const Key& key : keys())
            if (key.first == type)
                out.append(key);
        return out;
    }
    bool hasFrame(int type, int subId) const { return keys().contains(Key(type, subId)); }
    QByteArray payloadOf(int type, int subId) const
    {
        QByteArray payload;
        for (const FakeReceiver::Frame& frame : receiver.receivedFrames())
            if (frame.type == type && frame.subId == subId)
                payload = frame.payload;
        return payload;
    }
    int countOf(int type, int subId) const { return keys().count(Key(type, subId)); }
    bool waitForFrame(int type, int subId, int timeoutMs = 5000)
    {
        return waitUntil([&] { return hasFrame(type, subId); }, timeoutMs);
    }
    // Everything queued so far has been sent and answered, and nothing is in
    // flight, once a link check queued last has been acknowledged. A reply
    // still on its way when the test goes on typing would have to beat its
    // time-out (300 ms for the link check) while the test holds the event
    // loop; under load it does not, and the engine then credits it to the
    // next command. The page repaints before the link check goes out, since
    // a repaint under load can outlast that time-out too.
    bool barrier(int timeoutMs = 10000)
    {
        if (!waitUntil([&] { return engine()->queuedRequests().isEmpty(); }, timeoutMs))
            return false;
        QCoreApplication::processEvents();
        bool acknowledged = false;
        const auto connection = QObject::connect(
            engine(), &BinaryConfigurator::requestCompleted,
            [&acknowledged](QPair<MsgType, unsigned char> request) {
                if (request.first == MSG_CONFIGURATION && request.second == 1)
                    acknowledged = true;
            });
        const int before = countOf(3, 1);
        engine()->requestLinkCheck();
        const bool done = waitUntil([&] { return acknowledged && countOf(3, 1) > before; }, timeoutMs);
        QObject::disconnect(connection);
        return done;
    }

    QTemporaryDir workDir;
    QString previousDir;
    FakeReceiver receiver;
    std::unique_ptr<Model> model;
    std::unique_ptr<Controller> controller;
};

// Types text into a line edit as a user does.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}
