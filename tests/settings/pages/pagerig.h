#pragma once

#include "command/binaryconfigurator.h"
#include "core/controller.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"
#include "support/fakereceiver.h"
#include "support/modalboxanswerer.h"
#include "support/waituntil.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVector>
#include <QtTest>

#include <memory>

// The real Controller on a loopback TCP link to a fake receiver, in the binary
// interface mode: what a settings page talks to in the program.
class PageRig
{
public:
    PageRig()
        : controller(new Controller)
    {
    }
    ~PageRig() { delete controller; }
    PageRig(const PageRig&) = delete;
    PageRig& operator=(const PageRig&) = delete;

    bool connectLink()
    {
        if (!receiver.listen())
            return false;
        controller->getReaderProxy()->createSocketReader(QStringLiteral("127.0.0.1"), receiver.port());
        controller->getReaderProxy()->start();
        controller->getParserProxy()->setInterfaceMode(INTERFACE_BINARY);
        return receiver.waitForClient();
    }

    // A set refused without changing the stored value, as a receiver that
    // rejects it keeps what it had.
    void refuseSet(MsgType type, quint8 subId)
    {
        receiver.setHandler(type, subId,
                            [](const FakeReceiver::Frame&) { return FakeReceiver::Answer::refusal(); });
    }

    BinaryConfigurator* engine() const { return controller->getBinaryConfigurator(); }

    static quint16 key(int type, int subId) { return quint16(type << 8 | subId); }

    // The commands the receiver got, as type << 8 | sub-id.
    QVector<quint16> keys() const
    {
        QVector<quint16> result;
        for (const auto& frame : receiver.receivedFrames())
            result << key(frame.type, frame.subId);
        return result;
    }
    QVector<FakeReceiver::Frame> framesOf(int type, int subId) const
    {
        QVector<FakeReceiver::Frame> result;
        for (const auto& frame : receiver.receivedFrames()) {
            if (frame.type == type && frame.subId == subId)
                result << frame;
        }
        return result;
    }
    bool waitForCommand(int type, int subId, int timeoutMs = 5000)
    {
        return waitUntil([&] { return !framesOf(type, subId).isEmpty(); }, timeoutMs);
    }
    // Queues a marker read and waits until it has been answered: everything
    // queued before it has been sent and answered by then.
    bool settle(int timeoutMs = 8000)
    {
        bool done = false;
        auto conn = QObject::connect(engine(), &BinaryConfigurator::requestError,
                                     [&done](QPair<MsgType, unsigned char> request) {
                                         if (request.first == MSG_DEBUG && request.second == 3)
                                             done = true;
                                     });
        engine()->requestDbgByte3();
        const bool ok = waitUntil([&] { return done; }, timeoutMs);
        QObject::disconnect(conn);
        return ok;
    }

    FakeReceiver receiver;
    Controller* controller;
};

// What a page test holds: the rig, the page under test, and what the user does
// with the page.
template<typename Page>
class PageFixture
{
protected:
    template<typename T>
    T* child(const char* name) const { return page->template findChild<T*>(QString::fromLatin1(name)); }
    QCheckBox* box(const char* name) const { return child<QCheckBox>(name); }
    void clickSave() { QTest::mouseClick(child<QPushButton>("btnSave"), Qt::LeftButton); }
    // Binds the page and waits until its reads are answered.
    void bindAndRead()
    {
        page->setController(rig->controller);
        page->refresh();
        QVERIFY(rig->settle());
    }
    // The page as the user finds it, with the frames of its reads forgotten.
    void open()
    {
        bindAndRead();
        rig->receiver.clearReceivedFrames();
    }
    // Presses Save on a page holding a text it must refuse: the receiver gets
    // nothing, and one box names the field and the text.
    void checkSaveRefused(const QString& text, const QString& named)
    {
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        clickSave();
        QVERIFY(boxes.waitForBoxes(1));
        QVERIFY(rig->settle());
        QCOMPARE(rig->receiver.receivedFrames().size(), 1); // the marker alone
        QVERIFY2(boxes.texts().first().contains(named), qPrintable(boxes.texts().first()));
        QVERIFY(boxes.texts().first().contains(text));
    }
    // Types the text into the field key by key: it stays as typed, and Save refuses it.
    void checkTypedTextRefused(const QString& field, const QString& text, const QString& named)
    {
        open();
        auto* edit = child<QLineEdit>(field.toLatin1().constData());
        QVERIFY2(edit, qPrintable(field));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
        checkSaveRefused(text, named);
        QCOMPARE(edit->text(), text);
    }

    std::unique_ptr<PageRig> rig;
    std::unique_ptr<Page> page;
};
