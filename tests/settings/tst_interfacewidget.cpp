/*
 * Drives the interface settings page through its own widgets and checks which commands reach a
 * simulated receiver, in what order and with what payload. A group is read with sub-id n and
 * written with n + 128, both in messages of type 3, so group 15 is set with 143. Where the line
 * rate matters, the tests use LineReceiver on a pseudo-terminal; otherwise they talk to the rig's
 * receiver. The usual path is to open the page and let its gets finish, change widgets, click
 * Save, wait until canLeave() holds and then compare the sets that arrived.
 */
#include "settings/interfacewidget.h"
#include "settings/settingscontainerwidget.h"
#include "settingsrig.h"
#include "support/modalboxanswerer.h"
#include "support/ptypair.h"
#include "support/typedseparators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// What the receiver reports for the sixteen groups, by get sub-id.
QHash<int, QByteArray> reportedValues()
{
    // Payload widths differ: four bytes for the rates in groups 2 to 5, two for group 13, one for
    // the rest. Group 6 names UART1 as the master, so UART1's rate is the rate of the link. A test
    // has to choose a value that differs from the one here, or Save has nothing to send for that
    // group.
    return {{2, le<quint32>(115200)}, {3, le<quint32>(115200)}, {4, le<quint32>(115200)},
            {5, le<quint32>(115200)}, {6, bytes({1})},  {7, bytes({1})},  {8, bytes({2})},
            {11, bytes({1})}, {12, bytes({1})}, {13, le<quint16>(100)}, {14, bytes({3})},
            {15, bytes({1})}, {16, bytes({1})}, {17, bytes({0})}, {18, bytes({1})},
            {19, bytes({1})}};
}

// The receiver's end of a serial line: answers gets from its store and
// acknowledges sets, at whatever rate the line runs.
class LineReceiver : public QObject
{
public:
    explicit LineReceiver(PtyPair& pty) : m_pty(pty)
    {
        values = reportedValues();
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        // The timer fires only while the event loop runs, so commands are answered when a test
        // waits, for instance in waitUntil(), and not between two plain statements.
        m_poll.start(2);
    }
    QHash<int, QByteArray> values;
    QSet<int> refused; // sub-ids answered with the error status
    QStringList log;   // "subId@rate"

private:
    // Gives one reply to each frame taken from the buffer. The order of the branches matters: a
    // refused sub-id gets an error and leaves the store as it was, a set is stored and
    // acknowledged, and a get of a group without a value is acknowledged without data.
    void poll()
    {
        m_buffer += m_pty.readAvailableFromSlave();
        for (const auto& frame : FakeReceiver::takeFrames(m_buffer)) {
            // A pseudo-terminal passes bytes whatever rate is set, so a wrong rate would go
            // unnoticed; noting the rate beside the sub-id makes it visible. The entry is written
            // before the refusal check, so refused commands are logged too.
            log << QStringLiteral("%1@%2").arg(frame.subId).arg(m_pty.slaveBaudRate());
            if (refused.contains(frame.subId)) {
                m_pty.writeToSlave(FakeReceiver::frame(0, BMT_ERROR, QByteArray()));
            } else if (frame.subId >= 128) {
                // Clearing bit 7 turns the set into its get: 135 & 0x7F is 7, so the next get of
                // group 7 returns this payload.
                values.insert(frame.subId & 0x7F, frame.payload);
                m_pty.writeToSlave(FakeReceiver::frame(0, BMT_COMPLETED, QByteArray()));
            } else if (values.contains(frame.subId)) {
                m_pty.writeToSlave(FakeReceiver::frame(0, BMT_DATA, values.value(frame.subId)));
            } else {
                m_pty.writeToSlave(FakeReceiver::frame(0, BMT_COMPLETED, QByteArray()));
            }
        }
    }
    PtyPair& m_pty;
    QTimer m_poll;
    QByteArray m_buffer;
};

} // namespace

// Expectations are written as Key pairs of message type and sub-id: {3, 131} is the set of UART2's
// baud rate, and {3, 1} is the link check that the rig's barrier() leaves in the log.
class TestInterfaceWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsReportedValues();
    void nothingChangedSendsNothing();
    void refusedStep_data();
    void refusedStep();
    void onlyUart2ChangedLeavesTheLinkAlone();
    void masterBaudRateOnSerialLinkFollowsTheReceiver();
    void masterBaudRateOnTcpKeepsTheClient();
    void masterChangeIsAnnounced();
    void failedMasterSet_data();
    void failedMasterSet();
    void unknownMasterHoldsBaudRatesBack();
    void nmeaViaFormatClosesTheWindow();
    void nmeaViaChannelAfterTheLastStep();
    void saveTwiceNeverSendsTwoSetsAtOnce();
    void typedNumbers_data();
    void typedNumbers();
    void navDataToMasterUntickedIsAValue();

private:
    InterfaceWidget* openPage(QWidget* parent = nullptr);
    QComboBox* combo(const char* name) const
    {
        return page->findChild<QComboBox*>(QString::fromLatin1(name));
    }
    // Picks by item data, not by row. findData() gives -1 for data that is not in the list, and
    // the combo box is then left with no choice.
    void choose(const char* name, int data) { combo(name)->setCurrentIndex(combo(name)->findData(data)); }
    bool waitForEveryValue();
    void typeBaud(const char* name, const QString& text);
    void changeEverything();
    void clickSave();
    QList<Key> sets() const;

    std::unique_ptr<SettingsRig> rig;
    // A window that owns the page can delete it first, as in nmeaViaFormatClosesTheWindow(); the
    // QPointer then turns null and the delete in cleanup() does nothing.
    QPointer<InterfaceWidget> page;
};

void TestInterfaceWidget::init()
{
    rig = std::make_unique<SettingsRig>();
    const auto values = reportedValues();
    for (auto it = values.begin(); it != values.end(); ++it)
        rig->receiver.setValue(MSG_CONFIGURATION, quint8(it.key()), it.value());
}

void TestInterfaceWidget::cleanup()
{
    // The page goes first because it is bound to the model and the controller that the rig owns.
    delete page;
    rig.reset();
}

InterfaceWidget* TestInterfaceWidget::openPage(QWidget* parent)
{
    page = new InterfaceWidget(parent);
    return rig->openPage(page.data());
}

// The page's last get has been answered (the receiver reports the box
// ticked): nothing is in flight while the test types, and no value that comes
// late overwrites what it chose.
bool TestInterfaceWidget::waitForEveryValue()
{
    // This works only while group 18 is reported as 1 and is the last get sent; a test that
    // reports 0 there has to synchronise another way.
    return waitUntil([&] {
        return page->findChild<QCheckBox*>(QStringLiteral("chBoxNavDate2MasterChannel"))->isChecked();
    });
}

void TestInterfaceWidget::typeBaud(const char* name, const QString& text)
{
    QLineEdit* edit = combo(name)->lineEdit();
    // Key events pass through the field like a user's typing, validator included, which setText()
    // would bypass. The old text is deleted first, or the new digits would be added to it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void TestInterfaceWidget::clickSave()
{
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
}

QList<Key> TestInterfaceWidget::sets() const
{
    QList<Key> out;
    // Sub-ids from 128 up are sets, so the gets and the barrier's link check drop out. The order
    // of arrival is kept, and the comparisons rely on it.
    for (const Key& key : rig->keys())
        if (key.second >= 128)
            out.append(key);
    return out;
}

void TestInterfaceWidget::changeEverything()
{
    // Each value chosen here differs from the one in reportedValues(), so Save has a set to send
    // for each of the sixteen groups. The delay, for example, goes from 100 to 200 and the
    // navigation data format from 2, which is NMEA, to 1.
    for (const char* name : {"comBoxUart1", "comBoxUart2", "comBoxUart3", "comBoxUart4"})
        typeBaud(name, QStringLiteral("230400"));
    choose("comBoxMasterChannel", 2);
    choose("comBoxKvxbChannel", 2);
    choose("comBoxNavDataFormat", 1);
    choose("comBoxBaseDateChannel", 2);
    choose("comBoxBaseStation", 2);
    typeInto(page->findChild<QLineEdit*>(QStringLiteral("editTransportDelay")), QStringLiteral("200"));
    choose("comBoxNavChannel", 1);
    choose("comBoxRtcmChannel", 2);
    choose("comBoxNovatelChannel", 2);
    choose("comBoxNmeaDataFormat", 1);
    page->findChild<QCheckBox*>(QStringLiteral("chBoxNavDate2MasterChannel"))->setChecked(false);
    choose("comBoxSsrChannel", 2);
}

void TestInterfaceWidget::showsReportedValues()
{
    rig->receiver.setValue(MSG_CONFIGURATION, 3, le<quint32>(38400));
    rig->receiver.setValue(MSG_CONFIGURATION, 7, bytes({4}));
    rig->receiver.setValue(MSG_CONFIGURATION, 15, bytes({0}));
    QVERIFY(rig->connect());
    openPage();
    QCOMPARE(combo("comBoxUart2")->currentText(), QStringLiteral("38400"));
    QCOMPARE(combo("comBoxKvxbChannel")->currentText(), QStringLiteral("UART4"));
    QCOMPARE(combo("comBoxRtcmChannel")->currentIndex(), -1);
    QCOMPARE(combo("comBoxNavDataFormat")->currentText(), QStringLiteral("NMEA"));
    QVERIFY(page->findChild<QCheckBox*>(QStringLiteral("chBoxNavDate2MasterChannel"))->isChecked());
    QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("editTransportDelay"))->text(), QStringLiteral("100"));
    // UART4 shows when reported but cannot be picked.
    QCOMPARE(combo("comBoxKvxbChannel")->itemData(3, Qt::UserRole - 1).toInt(), 0);
}

void TestInterfaceWidget::nothingChangedSendsNothing()
{
    QVERIFY(rig->connect());
    ModalBoxAnswerer boxes;
    openPage();
    clickSave();
    QVERIFY(page->canLeave());
    QVERIFY(rig->barrier());
    QCOMPARE(rig->keys(), (QList<Key>{{3, 1}}));
    QCOMPARE(boxes.count(), 0);
}

void TestInterfaceWidget::refusedStep_data()
{
    QTest::addColumn<int>("setId");
    QTest::addColumn<bool>("silent");
    for (int id : {130, 131, 132, 133, 139, 135, 142, 143, 144, 147, 145, 146, 134, 136, 140, 141})
        QTest::newRow(qPrintable(QString::number(id))) << id << false;
    QTest::newRow("143 silent") << 143 << true;
}

// Every group changed; the receiver refuses one set.
void TestInterfaceWidget::refusedStep()
{
    QFETCH(int, setId);
    QFETCH(bool, silent);
    const QList<int> all = {140, 141, 130, 131, 132, 133, 139, 135, 142, 143, 144, 147, 145, 146, 134, 136};
    QVERIFY(rig->connect());
    ModalBoxAnswerer boxes;
    openPage();
    changeEverything();
    rig->receiver.setBehaviour(MSG_CONFIGURATION, quint8(setId),
                               silent ? FakeReceiver::Behaviour::Silent : FakeReceiver::Behaviour::Refuse);
    clickSave();
    QVERIFY(waitUntil([&] { return page->canLeave(); }, 8000));
    QVERIFY(rig->barrier());

    const QList<Key> keys = rig->keys();
    // The search for the read-back starts behind the refused set, so an earlier get of the same
    // group cannot satisfy it. With setId 143, the get looked for is 15.
    const int failedAt = keys.indexOf(Key(3, setId));
    QVERIFY(failedAt >= 0);
    const int getId = setId & 0x7F;
    // Its group is read again, straight after the failure.
    QVERIFY(keys.mid(failedAt + 1).contains(Key(3, getId)));

    QList<int> expected;
    // A refused baud rate (130 to 133), 140 or 141 does not stop the sequence; the other refusals
    // end it. With 131 all sixteen sets are expected; with 142 the list is 140, 141, 130 to 133,
    // 139, 135, 142 and nothing after.
    const bool stops = setId >= 134 && setId != 140 && setId != 141;
    for (int id : all) {
        expected.append(id);
        if (stops && id == setId)
            break;
    }
    QList<int> sent;
    for (const Key& key : sets())
        sent.append(key.second);
    QCOMPARE(sent, expected);
    if (stops) {
        // The notice names the refused group in quotes. After 136 the accepted
        // master set's "UART changed" is posted too, and either may open first.
        QString notice;
        QVERIFY(waitUntil([&] {
            for (const QString& text : boxes.texts()) {
                if (text.contains(QLatin1String("\""))) {
                    notice = text;
                    return true;
                }
            }
            return false;
        }));
        QVERIFY2(notice.contains(QLatin1String("\"")), qPrintable(notice));
        if (setId != 136) // names what did not go out after it
            QVERIFY2(notice.contains(QStringLiteral("Format")), qPrintable(notice));
    }
    // The later groups keep the user's entries.
    if (setId != 136)
        QCOMPARE(combo("comBoxNavDataFormat")->currentData().toInt(), 1);
}

void TestInterfaceWidget::onlyUart2ChangedLeavesTheLinkAlone()
{
    QVERIFY(rig->connect());
    QSignalSpy clients(&rig->receiver, &FakeReceiver::clientConnected);
    openPage();
    typeBaud("comBoxUart2", QStringLiteral("460800"));
    clickSave();
    QVERIFY(waitUntil([&] { return page->canLeave(); }));
    QVERIFY(rig->barrier());
    QCOMPARE(sets(), (QList<Key>{{3, 131}}));
    QCOMPARE(rig->payloadOf(3, 131), le<quint32>(460800));
    QCOMPARE(clients.count(), 0);
    QVERIFY(rig->receiver.hasClient());
}

void TestInterfaceWidget::masterBaudRateOnSerialLinkFollowsTheReceiver()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    LineReceiver line(pty);
    ReaderProxy* link = rig->controller->getReaderProxy();
    link->createSerialPortReader(pty.slaveName(), 115200);
    link->start();
    rig->model->setInterfaceMode(INTERFACE_BINARY);
    QSignalSpy found(link, &ReaderProxy::displayBaudRateMaster);
    page = new InterfaceWidget(nullptr);
    rig->bindPage(page.data());
    QVERIFY(waitUntil([&] { return line.log.contains(QStringLiteral("18@115200")); }));
    QVERIFY(waitForEveryValue());
    QCOMPARE(pty.slaveBaudRate(), 115200);
    line.log.clear();

    typeBaud("comBoxUart1", QStringLiteral("230400"));
    // The second change gives the save a step after the rate switch, which shows where the switch
    // falls: 130 still goes out at 115200, 135 already at 230400.
    choose("comBoxKvxbChannel", 3);
    clickSave();
    QVERIFY(waitUntil([&] { return line.log.contains(QStringLiteral("135@230400")); }, 5000));
    QVERIFY(waitUntil([&] { return page->canLeave(); }, 5000));
    QCOMPARE(pty.slaveBaudRate(), 230400);
    QCOMPARE(line.log.first(), QStringLiteral("130@115200"));
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.at(0).at(0).toBool(), true);
}

void TestInterfaceWidget::masterBaudRateOnTcpKeepsTheClient()
{
    QVERIFY(rig->connect());
    QSignalSpy clients(&rig->receiver, &FakeReceiver::clientConnected);
    openPage();
    typeBaud("comBoxUart1", QStringLiteral("460800"));
    choose("comBoxKvxbChannel", 3);
    clickSave();
    QVERIFY(waitUntil([&] { return page->canLeave(); }));
    QVERIFY(rig->barrier());
    QCOMPARE(sets(), (QList<Key>{{3, 130}, {3, 135}}));
    QCOMPARE(clients.count(), 0);
    QVERIFY(rig->receiver.hasClient());
}

void TestInterfaceWidget::masterChangeIsAnnounced()
{
    QVERIFY(rig->connect());
    ModalBoxAnswerer boxes;
    openPage();
    choose("comBoxMasterChannel", 2);
    choose("comBoxRtcmChannel", 3);
    clickSave();
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("UART changed")});
    QVERIFY(rig->barrier());
    QCOMPARE(sets(), (QList<Key>{{3, 143}, {3, 134}}));
}

void TestInterfaceWidget::failedMasterSet_data()
{
    QTest::addColumn<int>("reportedAfter");
    QTest::addColumn<int>("lineRate");
    // The chosen master is UART2, reported at 19200. If the receiver still names UART1 after
    // refusing the set, the line stays at 115200. If it names UART2, the change took effect in
    // spite of the error, and the link has to move to 19200.
    QTest::newRow("old master reported: rate unchanged") << 1 << 115200;
    QTest::newRow("chosen master reported: its rate") << 2 << 19200;
}

// The receiver refuses the master change; what it reports next decides.
void TestInterfaceWidget::failedMasterSet()
{
    QFETCH(int, reportedAfter);
    QFETCH(int, lineRate);
    PtyPair pty;
    QVERIFY(pty.isValid());
    LineReceiver line(pty);
    ReaderProxy* link = rig->controller->getReaderProxy();
    link->createSerialPortReader(pty.slaveName(), 115200);
    link->start();
    rig->model->setInterfaceMode(INTERFACE_BINARY);
    ModalBoxAnswerer boxes;
    line.values.insert(3, le<quint32>(19200));
    page = new InterfaceWidget(nullptr);
    rig->bindPage(page.data());
    QVERIFY(waitForEveryValue());
    choose("comBoxMasterChannel", 2);
    choose("comBoxNavDataFormat", 1);
    // The refusal and the new report wait until the opening gets are done. Reported earlier,
    // master 2 would be the page's starting value and choosing it would be no change.
    line.refused.insert(134);
    line.values.insert(6, bytes({reportedAfter}));
    clickSave();
    QVERIFY(waitUntil([&] { return page->canLeave(); }, 5000));
    QVERIFY(waitUntil([&] { return line.log.contains(QStringLiteral("6@115200")); }, 5000));
    QVERIFY(waitUntil([&] { return pty.slaveBaudRate() == lineRate; }, 5000));
    QVERIFY(!line.log.join(QLatin1Char(' ')).contains(QLatin1String("136@"))); // stopped
    QVERIFY(boxes.waitForBoxes(1)); // the notice of the stop
}

void TestInterfaceWidget::unknownMasterHoldsBaudRatesBack()
{
    // A refused get leaves the master unknown, so UART1's rate may or may not be the rate of the
    // link. The page holds that rate back and names UART1 in a box, while the RTCM change, which
    // leaves the line rate alone, still goes out as 143.
    rig->receiver.setBehaviour(MSG_CONFIGURATION, 6, FakeReceiver::Behaviour::Refuse);
    QVERIFY(rig->connect());
    ModalBoxAnswerer boxes;
    openPage();
    QCOMPARE(combo("comBoxMasterChannel")->currentIndex(), -1);
    typeBaud("comBoxUart1", QStringLiteral("460800"));
    choose("comBoxRtcmChannel", 2);
    clickSave();
    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY(boxes.texts().at(0).contains(QLatin1String("UART1")));
    QVERIFY(waitUntil([&] { return page->canLeave(); }));
    QVERIFY(rig->barrier());
    QCOMPARE(sets(), (QList<Key>{{3, 143}}));
}

void TestInterfaceWidget::nmeaViaFormatClosesTheWindow()
{
    rig->receiver.setValue(MSG_CONFIGURATION, 8, bytes({1}));
    QVERIFY(rig->connect());
    ModalBoxAnswerer boxes;
    QPointer<SettingsContainerWidget> window = new SettingsContainerWidget(nullptr, Qt::Dialog);
    window->setModel(rig->model.get());
    window->setController(rig->controller.get());
    window->show();
    page = qobject_cast<InterfaceWidget*>(window->currentPage());
    QVERIFY(rig->barrier());
    rig->receiver.clearReceivedFrames();
    choose("comBoxNavDataFormat", 2);
    clickSave();
    QVERIFY(waitUntil([&] { return window.isNull(); }));
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.texts().at(0),
             QStringLiteral("Settings window will be closed (available only in Binary format)."));
    QCOMPARE(rig->model->interfaceMode(), INTERFACE_NMEA);
    QVERIFY(rig->waitForFrame(3, 136));
    // Two sets of the format are expected here, while nmeaViaChannelAfterTheLastStep(), which
    // leaves the format box alone, sees one.
    QVERIFY(waitUntil([&] { return rig->countOf(3, 136) == 2; }));
    QCOMPARE(rig->payloadOf(3, 136), bytes({2}));
}

void TestInterfaceWidget::nmeaViaChannelAfterTheLastStep()
{
    QVERIFY(rig->connect());
    ModalBoxAnswerer boxes;
    openPage();
    QSignalSpy nmea(page.data(), &InterfaceWidget::selectNmea);
    rig->receiver.setValue(MSG_CONFIGURATION, 18, bytes({0}));
    // The new value of group 18 reaches the page only through another read. The box ends up
    // unticked, so waitForEveryValue() cannot serve here and the barrier takes its place.
    page->refresh();
    QVERIFY(rig->barrier());
    rig->receiver.clearReceivedFrames();
    choose("comBoxNavChannel", 2);
    choose("comBoxMasterChannel", 2);
    choose("comBoxRtcmChannel", 3);
    clickSave();
    QVERIFY(nmea.wait(5000));
    QVERIFY(rig->waitForFrame(3, 136));
    QVERIFY(boxes.waitForBoxes(2)); // "UART changed", then the close message
    // 136 goes out although the format box was not touched, and it follows the master set 134: the
    // switch to NMEA comes after the last step, not as soon as the navigation channel is accepted.
    QCOMPARE(sets(), (QList<Key>{{3, 142}, {3, 143}, {3, 134}, {3, 136}}));
    QCOMPARE(rig->payloadOf(3, 136), bytes({2}));
    QCOMPARE(rig->model->interfaceMode(), INTERFACE_NMEA);
}

void TestInterfaceWidget::saveTwiceNeverSendsTwoSetsAtOnce()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    LineReceiver line(pty);
    ReaderProxy* link = rig->controller->getReaderProxy();
    link->createSerialPortReader(pty.slaveName(), 115200);
    link->start();
    rig->model->setInterfaceMode(INTERFACE_BINARY);
    ModalBoxAnswerer boxes;
    page = new InterfaceWidget(nullptr);
    rig->bindPage(page.data());
    QVERIFY(waitForEveryValue());
    line.log.clear();
    typeBaud("comBoxUart1", QStringLiteral("230400"));
    choose("comBoxRtcmChannel", 2);
    clickSave();
    auto* save = page->findChild<QPushButton*>(QStringLiteral("btnSave"));
    QVERIFY(!save->isEnabled());
    // In the pause after the baud-rate switch.
    QVERIFY(waitUntil([&] { return pty.slaveBaudRate() == 230400; }));
    // The button is disabled during a save, so the method is called directly; it has to leave the
    // running sequence alone and send nothing of its own.
    page->save();
    QVERIFY(waitUntil([&] { return page->canLeave(); }, 5000));
    QVERIFY(save->isEnabled());
    QStringList setsSent;
    for (const QString& entry : std::as_const(line.log))
        if (entry.section(QLatin1Char('@'), 0, 0).toInt() >= 128)
            setsSent.append(entry);
    QCOMPARE(setsSent, (QStringList{"130@115200", "143@230400"}));
    QCOMPARE(boxes.texts(), QStringList());
}

void TestInterfaceWidget::typedNumbers_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // 70000 is above 65535, the most that the two bytes of group 13 can hold, and 99999999999 is
    // above the four-byte limit of 4294967295. A rate of 0 would fit but is still rejected.
    QTest::newRow("delay 70000") << "editTransportDelay" << "70000" << false;
    QTest::newRow("UART2 0") << "comBoxUart2" << "0" << false;
    QTest::newRow("UART2 99999999999") << "comBoxUart2" << "99999999999" << false;
    QTest::newRow("UART2 230400") << "comBoxUart2" << "230400" << true;
    // Separators reach the field and the check: "1,000" is not sent as 1000.
    for (const char* text : kSeparatorTexts) {
        QTest::addRow("delay %s", text) << "editTransportDelay" << text << false;
        QTest::addRow("UART2 %s", text) << "comBoxUart2" << text << false;
    }
}

void TestInterfaceWidget::typedNumbers()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QVERIFY(rig->connect());
    ModalBoxAnswerer boxes;
    openPage();
    if (field.startsWith(QLatin1String("comBox")))
        typeBaud(field.toLatin1().constData(), text);
    else
        typeInto(page->findChild<QLineEdit*>(field), text);
    // A valid change beside the typed number shows that a bad number holds back the whole save,
    // not just its own group.
    choose("comBoxRtcmChannel", 2);
    clickSave();
    QVERIFY(waitUntil([&] { return page->canLeave(); }));
    QVERIFY(rig->barrier());
    if (accepted) {
        QCOMPARE(sets(), (QList<Key>{{3, 131}, {3, 143}}));
        QCOMPARE(rig->payloadOf(3, 131), le<quint32>(230400));
        QCOMPARE(boxes.count(), 0);
    } else {
        QCOMPARE(sets(), QList<Key>());
        QVERIFY(boxes.waitForBoxes(1));
        QVERIFY(boxes.texts().at(0).contains(field == "editTransportDelay"
                                                 ? QStringLiteral("Transport delay, ms")
                                                 : QStringLiteral("UART2")));
    }
}

void TestInterfaceWidget::navDataToMasterUntickedIsAValue()
{
    // With group 18 refused, the page has no reported value to compare the box with. Two clicks
    // bring it back to unticked, which still has to count as the user's choice, so 146 goes out
    // with a 0 byte.
    rig->receiver.setBehaviour(MSG_CONFIGURATION, 18, FakeReceiver::Behaviour::Refuse);
    QVERIFY(rig->connect());
    openPage();
    auto* box = page->findChild<QCheckBox*>(QStringLiteral("chBoxNavDate2MasterChannel"));
    // Aims near the left edge, at the indicator: a check box reacts only on its indicator and
    // text, so a click in the middle of a wide one could miss.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(!box->isChecked());
    clickSave();
    QVERIFY(waitUntil([&] { return page->canLeave(); }));
    QVERIFY(rig->barrier());
    QCOMPARE(sets(), (QList<Key>{{3, 146}}));
    QCOMPARE(rig->payloadOf(3, 146), bytes({0}));
}

QTEST_MAIN(TestInterfaceWidget)
#include "tst_interfacewidget.moc"
