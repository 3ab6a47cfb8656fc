/*
 * Drives the monitoring window through its menu actions, shortcuts and close button, and checks
 * what it sends, shows and stores. Most tests follow one path: a MonitorRig links the window to a
 * fake receiver over TCP, the opening tag request (type 3, sub id 68) is waited for, the
 * receiver's record is cleared, an action is triggered and the recorded frames, title, mode and
 * message boxes are compared. The wait and the clearing must come in that order, or the opening
 * request turns up among the frames under test. The menu and layout tests need no receiver, only a
 * working directory of their own for settings.ini.
 */
#include "app/displaycontainerwidget.h"
#include "app/loaderwidget.h"
#include "displays/baseinfowidget.h"
#include "displays/rawdatatoolwidget.h"
#include "displays/trackwidget.h"
#include "charts/trackview.h"
#include "core/eventdispatcher.h"
#include "core/socketreader.h"
#include "settings/settingscontainerwidget.h"
#include "tools/calibration.h"
#include "tools/dbgbyte.h"
#include "tools/kx2031settingswidget.h"
#include "monitorrig.h"
#include "support/modalboxanswerer.h"
#include "support/ptypair.h"
#include "support/textviewprobes.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

using Behaviour = FakeReceiver::Behaviour;
using Frame = FakeReceiver::Frame;

namespace {

// Widens both ids to int so that a frame compares with a plain literal such as {3, 136}. The
// payload is dropped, so a test that cares about it compares it separately.
QPair<int, int> keyOf(const Frame& frame)
{
    return {frame.type, frame.subId};
}

// Keeps the order of arrival and any repeats, so comparing the whole list also proves that nothing
// was sent twice, extra or out of turn.
QVector<QPair<int, int>> keysOf(const QVector<Frame>& frames)
{
    QVector<QPair<int, int>> keys;
    for (const Frame& frame : frames)
        keys.append(keyOf(frame));
    return keys;
}

// Pads the tag with zero bytes to the 32 bytes of the tag field: "#7" gets 30 of them, an empty
// tag becomes 32 zeros. The tag must not be longer than 32 bytes.
QByteArray tagPayload(const QByteArray& tag)
{
    return tag + QByteArray(32 - tag.size(), '\0');
}

// Puts the lowest byte first. The "By default" row of the command table has bits 2 to 7, 10, 11
// and 13 set, which is 0x2CFC, and so becomes the bytes FC 2C 00 00.
QByteArray int32Le(quint32 value)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

// A fix at 55 degrees 45 minutes north, 37 degrees 37 minutes east, with an altitude of 150.0 m
// and a geoid separation of 14.0 m. Tests compare the texts made from these numbers, so a change
// here must be carried over to them.
QByteArray ggaSentence()
{
    const QByteArray body =
        "GPGGA,120000.00,5545.0000,N,03737.0000,E,4,12,0.8,150.0,M,14.0,M,1.0,0000";
    // The NMEA checksum is the XOR of the characters between "$" and "*", written as two
    // upper-case hex digits. The padding below matters for sums under 16, which would otherwise
    // give one digit.
    quint8 sum = 0;
    for (char c : body)
        sum ^= static_cast<quint8>(c);
    return "$" + body + "*" + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0')
        + "\r\n";
}

// A position as the receiver sends it in the given protocol. In NMEA mode an
// unparsed binary reply may lie in front without a line end: a line end first
// keeps the sentence a line of its own.
void sendGga(FakeReceiver* receiver, INTERFACE_MODE mode)
{
    if (mode == INTERFACE_BINARY)
        receiver->sendNmeaInFrame(ggaSentence());
    else
        receiver->sendNmeaText("\r\n" + ggaSentence());
}

// Finds an action by its object name, not by its menu text. An unknown name gives null, and the
// callers use the result unchecked, so the names must match those in the form.
QAction* action(DisplayContainerWidget* window, const QString& name)
{
    return window->findChild<QAction*>(name);
}

// A value field of the General Information window.
QLineEdit* generalInformationField(DisplayContainerWidget* window, const char* name)
{
    // Null stands for a missing window as well as for a missing field, so one check in the caller
    // covers both.
    auto* info = window->findChild<BaseInfoWidget*>();
    return info ? info->findChild<QLineEdit*>(name) : nullptr;
}

// Needs an exact title and gives the first match, or null if there is none. Hidden sub-windows are
// found too, since the area lists them all.
QMdiSubWindow* subWindowTitled(DisplayContainerWidget* window, const QString& title)
{
    for (QMdiSubWindow* subWindow : window->findChild<QMdiArea*>("mdiArea")->subWindowList())
        if (subWindow->windowTitle() == title)
            return subWindow;
    return nullptr;
}

// Keeps the menu's order. A separator would come out as an empty string, so comparing the full
// list also proves that there is none.
QStringList entryTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* entry : menu->actions())
        texts << entry->text();
    return texts;
}

// Searches by the visible text, for entries that the tests know only by the title of their
// sub-window; null if no entry has that text.
QAction* menuEntry(QMenu* menu, const QString& text)
{
    for (QAction* entry : menu->actions())
        if (entry->text() == text)
            return entry;
    return nullptr;
}

// Which of the parser's per-message notices (showLastDataGGA and the like,
// one per message id) are emitted, by the message name.
class MessageNotices
{
public:
    // Finds the signals through the meta-object instead of a written list, so a notice added to
    // the parser is picked up by itself and shows as a changed size().
    explicit MessageNotices(ParserProxy* proxy)
    {
        const QMetaObject* meta = proxy->metaObject();
        // Starting at methodOffset() leaves out what ParserProxy inherits, so only signals it
        // declares itself are looked at.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            const QByteArray name = method.name();
            // Drops everything that is not a notice for a single message: slots, signals with
            // another prefix, the NavSystem group and the notice for all messages together.
            if (method.methodType() != QMetaMethod::Signal || !name.startsWith(kPrefix)
                || name.startsWith(QByteArray(kPrefix) + "NavSystem") || name == "showLastDataAll")
                continue;
            // The name is stored without its 12-character prefix, so showLastDataGGA becomes
            // "GGA". The "2" is the mark the SIGNAL() macro puts before a signature, which the spy
            // expects. Each spy lives on the heap because a QObject can be neither copied nor
            // moved when the vector grows.
            spies.emplace_back(QString::fromLatin1(name.mid(int(qstrlen(kPrefix)))),
                               std::make_unique<QSignalSpy>(proxy, "2" + method.methodSignature()));
        }
    }
    int size() const { return int(spies.size()); }
    // Gives one name for each emission, so a notice sent twice is listed twice. Sorting makes the
    // result independent of the order in which the parser sends them.
    QStringList emitted() const
    {
        QStringList names;
        for (const auto& spy : spies)
            for (int n = 0; n < spy.second->count(); ++n)
                names << spy.first;
        names.sort();
        return names;
    }

private:
    static constexpr const char* kPrefix = "showLastData";
    // The spies record from construction on, so the object has to be built after any traffic that
    // should not count.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
};

// Sub ids of configuration messages, the 136 and 68 of the frame lists. They are unsigned char so
// that qMakePair gives the very type that requestError and requestCompleted carry; with int the
// comparison would not compile.
constexpr unsigned char kInterfaceModeSet = 136;
constexpr unsigned char kUserTagRequest = 68;

// Looks through all frames recorded since the last clearing, so a frame that came earlier ends the
// wait at once. Clear the record first when a new frame is meant.
bool waitForFrameKey(FakeReceiver* receiver, int type, int subId, int timeoutMs = 3000)
{
    return waitUntil([&] { return keysOf(receiver->receivedFrames()).contains({type, subId}); },
                     timeoutMs);
}

// Waits for the given time to pass while the event loop runs: for checks that
// something does not happen.
void runEventLoopFor(int ms)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The condition itself ends the wait. The time-out lies a second beyond it, so for 150 ms the
    // limit is 1150 ms and does not cut the wait short.
    waitUntil([&] { return elapsed.elapsed() >= ms; }, ms + 1000);
}

// The index under which each sub-window is stored, by its title.
int storedIndex(const QMdiSubWindow* subWindow)
{
    // The position in this list is the number in the settings keys: Plot is 3, so its visibility
    // is stored as SubWindow/visibility_3. The order must therefore stay as it is, and a new
    // window goes at the end. An unknown title gives -1.
    static const QStringList titles = {"General Information", "SkyView", "Track", "Plot",
                                       "C/No", "Base line", "Message Log", "Map", "Course",
                                       "Debug log", "Coordinates", "Raw_Data_Grabber"};
    return titles.indexOf(subWindow->windowTitle());
}

// The busy box, the settings window and the tools are modal as well: left
// open for the monitoring window or the test to close.
void leaveOtherModalsAlone(ModalBoxAnswerer& boxes)
{
    boxes.setDialogHandler([](QWidget*) {});
}

// Counts only the boxes on show, as a closed one may remain a child of the window until it is
// deleted. Tests that need it gone altogether look at findChildren instead.
QVector<LoaderWidget*> openLoaders(QWidget* window)
{
    QVector<LoaderWidget*> loaders;
    for (LoaderWidget* loader : window->findChildren<LoaderWidget*>())
        if (loader->isVisible())
            loaders.append(loader);
    return loaders;
}

} // namespace

// Qt Test runs these slots in the order declared. A slot ending in _data fills the table for the
// test of the same name, which then runs once per row. Each test builds its own rig or working
// directory, so none depends on what another left behind.
class TestDisplayContainerWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formAndMenus();
    void commandTable_data();
    void commandTable();
    void switchToBinaryWaitsForTheAnswer();
    void switchToNmea();
    void kvxBinaryClearsTheNmeaMessages_data();
    void kvxBinaryClearsTheNmeaMessages();
    void clearWindowsEmitsAndFlagsSatellites();
    void clearWindowsEmptiesTheTrackRows_data();
    void clearWindowsEmptiesTheTrackRows();
    void hardwareRestartSearchesOnceLater();
    void title_data();
    void title();
    void savedTagUpdatesTheTitle();
    void showSettingsAsksInNmeaMode();
    void showSettingsInBinaryModeOpensAtOnce();
    void toolKeys();
    void refusedOrSilentSwitchKeepsTheModeBefore_data();
    void refusedOrSilentSwitchKeepsTheModeBefore();
    void nmeaChosenWhileBinaryIsUnansweredStands();
    void lateTagReplyIsNoOutcomeOfTheSwitch_data();
    void lateTagReplyIsNoOutcomeOfTheSwitch();
    void secondSettingsPressWhileSwitchingIsIgnored();
    void pauseStopsDataAndCommands();
    void ctrlPTogglesPause();
    void searchComingDueWhilePausedResumesFirst();
    void tcpSearchKeepsTheConnection();
    void tcpSearchWithoutAnswerKeepsTheDataFlowing();
    void serialSearchWithoutResultRestoresTheRate();
    void cancelledSearchReportsNothingFound();
    void secondSearchRequestReusesTheBusyBox();
    void firstStartUsesTheDefaultsFile();
    void rawDataGrabberIsUnderTools();
    void subWindowShownFromTheMenuGoesToTheCorner();
    void layoutIsKeptBetweenRuns();
};

void TestDisplayContainerWidget::initTestCase()
{
    // QSignalSpy can record an argument only if its type is known to the meta-type system. The
    // name is spelled without a space after the comma, as in a normalised signature, so that it
    // matches the signals.
    qRegisterMetaType<QPair<MsgType, unsigned char>>("QPair<MsgType,unsigned char>");
}

// Checks the window as built, before any model, controller or link is set.
void TestDisplayContainerWidget::formAndMenus()
{
    TemporaryWorkingDirectory directory;
    DisplayContainerWidget window;
    QCOMPARE(window.objectName(), QString("DisplayContainerWidget"));
    QCOMPARE(window.windowTitle(), QString("KVX Browser 6.2.2"));
    auto* settings = window.findChild<QMenu*>("menuSettings");
    QVERIFY(settings);
    QVERIFY(!settings->actions().first()->isVisible()); // "Set baud rate"
    QCOMPARE(settings->actions().first()->text(), QString("Set baud rate"));
    // Pause and Continue take turns: one is visible at a time, and a new window starts in the
    // running state.
    QVERIFY(!action(&window, "actionContinue")->isVisible());
    QVERIFY(action(&window, "actionPause")->isVisible());
    QCOMPARE(action(&window, "actionForceRestartHardware")->shortcut(),
             QKeySequence("Alt+Shift+H"));
    QCOMPARE(action(&window, "actionKVXBinary")->shortcut(), QKeySequence("Ctrl+F1"));
    QStringList rates;
    for (QAction* entry : window.findChild<QMenu*>("menuSetBaudRate")->actions())
        rates << entry->text();
    QCOMPARE(rates, (QStringList{"4800", "9600", "19200", "57600", "115200", "256000", "460800"}));
    QStringList bar;
    for (QAction* entry : window.menuBar()->actions())
        bar << entry->text();
    QCOMPARE(bar, (QStringList{"Connection", "Settings", "Windows", "Tools"}));
}

// Each row names an action and the one frame it must send: type, sub id and payload.
void TestDisplayContainerWidget::commandTable_data()
{
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subId");
    QTest::addColumn<QByteArray>("payload");
    const struct
    {
        const char* action;
        int type;
        int subId;
        // QByteArray(1, 5) means one byte of value 5, the count coming first, and not a text. The
        // hardware restart is the one row that expects an empty payload.
        QByteArray payload;
    } rows[] = {
        {"actionOff", 8, 128, QByteArray(1, 0)},
        {"action1_Hz", 8, 128, QByteArray(1, 1)},
        {"action5_Hz", 8, 128, QByteArray(1, 5)},
        {"action10_Hz", 8, 128, QByteArray(1, 10)},
        {"action20_Hz", 8, 128, QByteArray(1, 20)},
        {"action40_Hz", 8, 128, QByteArray(1, 40)},
        {"actionForceRestartHot", 7, 128, QByteArray(1, 1)},
        {"actionForceRestartWarm", 7, 128, QByteArray(1, 2)},
        {"actionForceRestartCold", 7, 128, QByteArray(1, 3)},
        {"actionForceRestartDefault", 7, 128, QByteArray(1, 4)},
        {"actionForceRestartHardware", 7, 129, QByteArray()},
        {"actionFlashSaveSet_1", 3, 66, QByteArray(1, 1)},
        {"actionFlashSaveSet_2", 3, 66, QByteArray(1, 2)},
        {"actionFlashAcrivateDefault", 3, 195, QByteArray(1, 0)},
        {"actionFlashActivateSet_1", 3, 195, QByteArray(1, 1)},
        {"actionFlashActivateSet_2", 3, 195, QByteArray(1, 2)},
        // Ids 2-7, 10, 11 and 13 on; 1, 8, 9, 12 and 16-31 off.
        {"actionBy_default", 3, 137,
         int32Le((1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7)
                 | (1u << 10) | (1u << 11) | (1u << 13))},
        {"actionKVXBinary", 3, 136, QByteArray(1, 1)},
        {"actionNMEA", 3, 136, QByteArray(1, 2)},
    };
    // The action's name also serves as the row name, so a failure report tells which command was
    // wrong.
    for (const auto& row : rows)
        QTest::newRow(row.action) << row.action << row.type << row.subId << row.payload;
}

// Runs in binary mode, with a fresh rig for each row, so no command sees the effects of the one
// before.
void TestDisplayContainerWidget::commandTable()
{
    QFETCH(QString, actionName);
    QFETCH(int, type);
    QFETCH(int, subId);
    QFETCH(QByteArray, payload);

    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_BINARY);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    // The title gets its ending only when the tag request has been answered or has failed. Waiting
    // for it means that the command is not queued behind that request.
    QTRY_VERIFY(rig.window->windowTitle().endsWith("UNDEFINED"));
    rig.receiver->clearReceivedFrames();

    action(rig.window, actionName)->trigger();
    QVERIFY(rig.receiver->waitForFrames(1));
    // Only the first frame is examined, since a protocol switch is followed by another tag request
    // that does not belong to the command.
    const Frame frame = rig.receiver->receivedFrames().first();
    QCOMPARE(int(frame.type), type);
    QCOMPARE(int(frame.subId), subId);
    QCOMPARE(frame.payload, payload);
}

void TestDisplayContainerWidget::switchToBinaryWaitsForTheAnswer()
{
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_BINARY);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    rig.receiver->clearReceivedFrames();
    // The confirmation is held back for 300 ms. That leaves room to look after about 150 ms, when
    // the switch must still be the only frame sent, and then to see the tag request follow the
    // answer.
    rig.receiver->setBehaviour(MSG_CONFIGURATION, 136, Behaviour::Late, 300);

    action(rig.window, "actionKVXBinary")->trigger();
    QVERIFY(rig.receiver->waitForFrames(1));
    // The tag is asked for only once the receiver has confirmed the switch.
    runEventLoopFor(150);
    QCOMPARE(keysOf(rig.receiver->receivedFrames()), (QVector<QPair<int, int>>{{3, 136}}));
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    // The exact list also proves that the switch was not repeated while its answer was late.
    QCOMPARE(keysOf(rig.receiver->receivedFrames()),
             (QVector<QPair<int, int>>{{3, 136}, {3, 68}}));
    QCOMPARE(rig.model->interfaceMode(), INTERFACE_BINARY);
}

// Unlike the switch to binary, this one takes effect at once: the display turns to NMEA without
// waiting for a confirmation it could not read in that mode.
void TestDisplayContainerWidget::switchToNmea()
{
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_BINARY);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    // Answered before the switch, or its reply goes unparsed and it times out first.
    QTRY_VERIFY(rig.window->windowTitle().endsWith("UNDEFINED"));
    rig.receiver->clearReceivedFrames();
    // Nothing should open a box here; the answerer is present so that an unwanted one is counted
    // instead of blocking the test.
    ModalBoxAnswerer boxes;
    action(rig.window, "actionNMEA")->trigger();
    QVERIFY(rig.receiver->waitForFrames(2));
    QCOMPARE(keysOf(rig.receiver->receivedFrames()),
             (QVector<QPair<int, int>>{{3, 136}, {3, 68}}));
    QCOMPARE(rig.model->interfaceMode(), INTERFACE_NMEA);
    // The unparsed answer is no refusal of a switch to NMEA.
    QTRY_VERIFY(rig.window->windowTitle().endsWith("UNDEFINED"));
    // Leaves more time for a late failure notice before the number of boxes is checked.
    runEventLoopFor(600);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(rig.model->interfaceMode(), INTERFACE_NMEA);
}

// The action must clear the values whether or not the display is already in binary mode.
void TestDisplayContainerWidget::kvxBinaryClearsTheNmeaMessages_data()
{
    QTest::addColumn<int>("modeBefore");
    QTest::newRow("from NMEA") << int(INTERFACE_NMEA);
    QTest::newRow("from binary") << int(INTERFACE_BINARY);
}

// The values of messages 1 to 13 stay on show in grey; those of the binary
// records (16 to 31) are left alone.
void TestDisplayContainerWidget::kvxBinaryClearsTheNmeaMessages()
{
    QFETCH(int, modeBefore);
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_MODE(modeBefore));
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    QTRY_VERIFY(rig.window->windowTitle().endsWith("UNDEFINED"));
    QLineEdit* latitude = generalInformationField(rig.window, "editLatitude");
    QVERIFY(latitude);
    sendGga(rig.receiver, INTERFACE_MODE(modeBefore));
    // Black marks a value that is current and gray one that is out of date. The value must be
    // black first, or the later change to gray would prove nothing.
    QVERIFY(waitUntil([&] { return latitude->styleSheet() == "color: black"; }));
    const QString shown = latitude->text();
    QCOMPARE(shown, QString::fromUtf8("55° 45' 0.000000\" N"));
    // Built only after the position has been shown, so the notice for that sentence is not counted
    // with those of the switch.
    MessageNotices notices(rig.controller->getParserProxy());
    // Nine ids from 2 to 10 and sixteen from 16 to 31 make 25. The check guards the filter in
    // MessageNotices, as a notice it missed could not be reported below.
    QCOMPARE(notices.size(), 25); // ids 2-10 and 16-31
    rig.receiver->clearReceivedFrames();

    action(rig.window, "actionKVXBinary")->trigger();
    // Compared straight after the trigger, without running the event loop: the notices are sent by
    // the action itself, before the receiver has answered.
    QCOMPARE(notices.emitted(), (QStringList{"GGA", "GNS", "GSA", "GST", "GSV", "HDG", "RMC",
                                             "VTG", "ZDA"}));
    QVERIFY(waitUntil([&] { return latitude->styleSheet() == "color: gray"; }));
    // Only the colour changes; the old text stays readable.
    QCOMPARE(latitude->text(), shown);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68)); // the switch was confirmed
    QCOMPARE(rig.model->interfaceMode(), INTERFACE_BINARY);
    // Still nine after the confirmation, so the answer causes no second round and no notice for
    // the binary records.
    QCOMPARE(notices.emitted().size(), 9);
}

void TestDisplayContainerWidget::clearWindowsEmitsAndFlagsSatellites()
{
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_BINARY);
    // Both effects are checked right after the trigger: the signal for the windows, and the flag
    // on the engine that asks for its satellites to be cleared.
    QSignalSpy cleared(rig.window.data(), &DisplayContainerWidget::clearWindow);
    action(rig.window, "actionClearWindows")->trigger();
    QCOMPARE(cleared.count(), 1);
    QVERIFY(rig.engine()->clearSatellitesRequested);
}

// The sentence reaches the parser as bare text in one mode and inside a frame in the other, and
// both ways must end in empty rows.
void TestDisplayContainerWidget::clearWindowsEmptiesTheTrackRows_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("NMEA") << int(INTERFACE_NMEA);
    QTest::newRow("binary, NMEA in frames") << int(INTERFACE_BINARY);
}

// "Clear windows" empties every window: the Track window keeps no old fix on
// show, black or grey, until the receiver sends the next one.
void TestDisplayContainerWidget::clearWindowsEmptiesTheTrackRows()
{
    QFETCH(int, mode);
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_MODE(mode));
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    auto* track = rig.window->findChild<TrackWidget*>();
    QVERIFY(track);
    const auto field = [track](const char* name) { return track->findChild<QLineEdit*>(name); };
    // The first three fields belong to the receiver and the last three to the reference. The
    // sentence sent here fills the receiver's, but all six must be empty after the clearing.
    const char* const rows[] = {"editRcvLat", "editRcvLon", "editRcvAlt", "editRefLat", "editRefLon", "editRefAlt"};
    const QString latitude = QString::fromUtf8("55° 45' 0.000000\" N");
    sendGga(rig.receiver, INTERFACE_MODE(mode));
    // Text and colour are awaited together, so a value that is present but still gray does not end
    // the wait.
    QVERIFY(waitUntil([&] {
        return field("editRcvLat")->text() == latitude && field("editRcvLat")->styleSheet() == "color: black";
    }));
    // The altitude shown is the sentence's altitude plus its geoid separation: 150.0 + 14.0 =
    // 164.0.
    QCOMPARE(field("editRcvAlt")->text(), QStringLiteral("164.0000 m."));
    QVERIFY(!track->findChild<TrackView*>()->pointList().isEmpty());

    action(rig.window, "actionClearWindows")->trigger();
    // Checked without running the event loop, so the fields must be emptied during the trigger
    // itself. The loop names the field that failed.
    for (const char* name : rows)
        QVERIFY2(field(name)->text().isEmpty(), name);
    QVERIFY(track->findChild<TrackView*>()->pointList().isEmpty());
    QVERIFY(generalInformationField(rig.window, "editLatitude")->text().isEmpty());
    QVERIFY(updatesShown(rig.window.data())); // nothing from before the clear comes back
    for (const char* name : rows)
        QVERIFY2(field(name)->text().isEmpty(), name);

    sendGga(rig.receiver, INTERFACE_MODE(mode));
    QVERIFY(waitUntil([&] {
        return field("editRcvLat")->text() == latitude && field("editRcvLat")->styleSheet() == "color: black";
    }));
    // One point and not two: the track begins again with the new fix, and the point from before
    // the clearing has not come back.
    QCOMPARE(track->findChild<TrackView*>()->pointList().size(), 1);
}

// Two presses in a row send two restarts and clear the windows twice, but they must lead to a
// single search, counted from the later press.
void TestDisplayContainerWidget::hardwareRestartSearchesOnceLater()
{
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_BINARY);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    QTRY_VERIFY(rig.window->windowTitle().endsWith("UNDEFINED"));
    rig.receiver->clearReceivedFrames();
    QSignalSpy cleared(rig.window.data(), &DisplayContainerWidget::clearWindow);
    // Reports each step of a search, which lets the end of the test tell one search from two.
    QSignalSpy searchStarts(rig.controller->getReaderProxy(), &ReaderProxy::displayTestBaudRate);

    QElapsedTimer sinceLastPress;
    action(rig.window, "actionForceRestartHardware")->trigger();
    QCOMPARE(cleared.count(), 1); // at once
    action(rig.window, "actionForceRestartHardware")->trigger();
    // Started after the second trigger has returned, so the measured time is never longer than the
    // real delay and the lower limit below stays strict.
    sinceLastPress.start();
    QCOMPARE(cleared.count(), 2);
    QVERIFY(rig.receiver->waitForFrames(2));
    QCOMPARE(keysOf(rig.receiver->receivedFrames()),
             (QVector<QPair<int, int>>{{7, 129}, {7, 129}}));
    // The restart frames are out, yet no busy box is open: the search is put off, to leave the
    // receiver time to start again.
    QVERIFY(openLoaders(rig.window).isEmpty());

    QVERIFY(waitUntil([&] { return !openLoaders(rig.window).isEmpty(); }, 4000));
    // The wait above bounds the delay from above at 4 s, this line from below at 1.9 s.
    QVERIFY(sinceLastPress.elapsed() >= 1900);
    QCOMPARE(openLoaders(rig.window).size(), 1);
    // The search ends: found on the first try, the box goes, the tag is asked for.
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68, 5000));
    QVERIFY(waitUntil([&] { return openLoaders(rig.window).isEmpty(); }));
    runEventLoopFor(2500); // no second search comes due
    // A second search would add its own steps to this count, even if its busy box had come and
    // gone unseen.
    QCOMPARE(searchStarts.count(), 2); // -1, then the first rate
    QCOMPARE(searchStarts.first().first().toInt(), -1);
}

// Only a tag that begins with "#" is shown. "a#7" contains the sign but not in first place, so it
// counts as undefined, just like an empty tag or a request that fails.
void TestDisplayContainerWidget::title_data()
{
    QTest::addColumn<int>("behaviour"); // -1 the stored tag, else a Behaviour
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QString>("shown");
    QTest::newRow("#7") << -1 << QByteArray("#7") << "#7";
    QTest::newRow("abc") << -1 << QByteArray("abc") << "UNDEFINED";
    QTest::newRow("a#7") << -1 << QByteArray("a#7") << "UNDEFINED";
    QTest::newRow("empty") << -1 << QByteArray() << "UNDEFINED";
    QTest::newRow("refused") << int(Behaviour::Refuse) << QByteArray() << "UNDEFINED";
    QTest::newRow("silent") << int(Behaviour::Silent) << QByteArray() << "UNDEFINED";
}

void TestDisplayContainerWidget::title()
{
    QFETCH(int, behaviour);
    QFETCH(QByteArray, tag);
    QFETCH(QString, shown);
    MonitorRig rig;
    // The receiver must be prepared before the window opens, because opening it sends the tag
    // request.
    if (behaviour < 0)
        rig.receiver->setValue(MSG_CONFIGURATION, 68, tagPayload(tag));
    else
        rig.receiver->setBehaviour(MSG_CONFIGURATION, 68, Behaviour(behaviour));
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_BINARY);
    const QString port = QString::number(rig.receiver->port());
    // No event loop has run since the window opened, so the reply cannot have been handled and the
    // title is still the plain one.
    QCOMPARE(rig.window->windowTitle(), QString("KVX Browser 6.2.2"));
    // The port appears because the rig passes it to initConnection as the name of the link. The
    // "silent" row settles only when the request times out, which has to happen within the macro's
    // default wait of 5 s.
    QTRY_COMPARE(rig.window->windowTitle(), QString("KVX Browser 6.2.2 - %1 - %2").arg(port, shown));
}

void TestDisplayContainerWidget::savedTagUpdatesTheTitle()
{
    MonitorRig rig;
    rig.receiver->setValue(MSG_CONFIGURATION, 68, tagPayload("#7"));
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_BINARY);
    QTRY_VERIFY(rig.window->windowTitle().endsWith(" - #7"));
    // A tag saved through the event dispatcher changes the title during the call, with no request
    // to the receiver in between.
    rig.controller->getEventDispatcher()->setSettingTag("#9");
    QCOMPARE(rig.window->windowTitle(),
             QString("KVX Browser 6.2.2 - %1 - #9").arg(rig.receiver->port()));
    // Later answers of the engine no longer touch the title.
    rig.receiver->setValue(MSG_CONFIGURATION, 68, tagPayload("#3"));
    rig.engine()->requestUserTag();
    // The record was not cleared, so two frames means the opening request and the one just sent.
    // The pause after it gives the "#3" reply time to arrive and, if it were still heeded, to
    // change the title.
    QVERIFY(rig.receiver->waitForFrames(2));
    runEventLoopFor(100);
    QVERIFY(rig.window->windowTitle().endsWith(" - #9"));
}

// Goes through both answers to the question in one window: Cancel must leave everything as it was,
// Yes must switch first and open the settings afterwards.
void TestDisplayContainerWidget::showSettingsAsksInNmeaMode()
{
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_NMEA);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    QTRY_VERIFY(rig.window->windowTitle().endsWith("UNDEFINED"));
    rig.receiver->clearReceivedFrames();

    ModalBoxAnswerer boxes(QMessageBox::Cancel);
    action(rig.window, "actionSettings")->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.titles().first(), QString("Wrong mode"));
    QCOMPARE(boxes.texts().first(), QString("This option is available in binary mode only. Do "
                                            "you want to switch to binary mode?"));
    runEventLoopFor(100);
    // Cancelling sends nothing at all, not even the sync read that comes before a switch.
    QVERIFY(rig.receiver->receivedFrames().isEmpty());
    QCOMPARE(rig.model->interfaceMode(), INTERFACE_NMEA);

    boxes.setButton(QMessageBox::Yes);
    leaveOtherModalsAlone(boxes);
    // Holding the confirmation back for 200 ms gives a stretch of time in which the settings
    // window must not be there yet.
    rig.receiver->setBehaviour(MSG_CONFIGURATION, 136, Behaviour::Late, 200);
    action(rig.window, "actionSettings")->trigger();
    // One question for each press. A notice about a failed switch would have raised the number to
    // three.
    QCOMPARE(boxes.count(), 2);
    // The tag request timed out in NMEA mode, unread: a sync read goes first.
    QVERIFY(rig.receiver->waitForFrames(2));
    QCOMPARE(keyOf(rig.receiver->receivedFrames().first()), qMakePair(3, 64));
    QCOMPARE(keyOf(rig.receiver->receivedFrames().at(1)), qMakePair(3, 136));
    // Payload 1 asks for the binary protocol and payload 2 for NMEA, as in the last two rows of
    // the command table.
    QCOMPARE(rig.receiver->receivedFrames().at(1).payload, QByteArray(1, 1));
    // The window opens once the receiver has confirmed, and the tag request survives it.
    QVERIFY(!rig.window->findChild<SettingsContainerWidget*>());
    QVERIFY(waitUntil([&] { return rig.window->findChild<SettingsContainerWidget*>(); }));
    QVERIFY(rig.window->findChild<SettingsContainerWidget*>()->isVisible());
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    QCOMPARE(rig.model->interfaceMode(), INTERFACE_BINARY);
}

// The counterpart to the NMEA case: with the display already in binary mode there is no question,
// no switch and no wait for an answer.
void TestDisplayContainerWidget::showSettingsInBinaryModeOpensAtOnce()
{
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_BINARY);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    rig.receiver->clearReceivedFrames();
    ModalBoxAnswerer boxes;
    leaveOtherModalsAlone(boxes);
    action(rig.window, "actionSettings")->trigger();
    // Looked up without running the event loop, so the settings window must be created during the
    // trigger.
    auto* settings = rig.window->findChild<SettingsContainerWidget*>();
    QVERIFY(settings && settings->isVisible());
    QCOMPARE(settings->windowModality(), Qt::WindowModal);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!keysOf(rig.receiver->receivedFrames()).contains({3, 136}));
    // The guard turns null when the object is deleted. Closing must destroy the settings window
    // and not merely hide it, or a new one would pile up with each opening.
    QPointer<SettingsContainerWidget> guard(settings);
    settings->close();
    QVERIFY(waitUntil([&] { return guard.isNull(); }));
}

// Shift+D and Shift+S open their tools even in NMEA mode. Shift+C needs binary mode, so it goes
// through the same question and switch as the settings.
void TestDisplayContainerWidget::toolKeys()
{
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_NMEA);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    QTRY_VERIFY(rig.window->windowTitle().endsWith("UNDEFINED"));
    rig.window->show();
    QApplication::setActiveWindow(rig.window);
    // Key presses reach the shortcuts only in an active window, so this has to succeed before the
    // first key click.
    QVERIFY(QTest::qWaitForWindowActive(rig.window));
    rig.receiver->clearReceivedFrames();

    QTest::keyClick(rig.window, Qt::Key_D, Qt::ShiftModifier);
    QVERIFY(rig.window->findChild<DBGByte*>());
    QVERIFY(rig.window->findChild<DBGByte*>()->isVisible());
    rig.window->findChild<DBGByte*>()->close();
    // Waits until the closed tool is no longer a child of the window, which shows that it has been
    // deleted.
    QVERIFY(waitUntil([&] { return !rig.window->findChild<DBGByte*>(); }));

    QTest::keyClick(rig.window, Qt::Key_S, Qt::ShiftModifier);
    QVERIFY(rig.window->findChild<KX2031SettingsWidget*>());
    QVERIFY(rig.window->findChild<KX2031SettingsWidget*>()->isVisible());
    rig.window->findChild<KX2031SettingsWidget*>()->close();
    QVERIFY(waitUntil([&] { return !rig.window->findChild<KX2031SettingsWidget*>(); }));
    rig.receiver->clearReceivedFrames();

    ModalBoxAnswerer boxes(QMessageBox::Yes);
    leaveOtherModalsAlone(boxes);
    QTest::keyClick(rig.window, Qt::Key_C, Qt::ShiftModifier);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.titles().first(), QString("Wrong mode"));
    // This tool is waited for, while the two before are looked up at once: it opens only after the
    // receiver has confirmed the switch.
    QVERIFY(waitUntil([&] { return rig.window->findChild<Calibration*>(); }));
    QVERIFY(keysOf(rig.receiver->receivedFrames()).contains({3, 136}));
    QVERIFY(rig.window->findChild<Calibration*>()->isVisible());
    QCOMPARE(rig.model->interfaceMode(), INTERFACE_BINARY);
}

// Crosses the two ways a switch can fail with the two ways to start it. The failure text names the
// mode that stays, NMEA or binary.
void TestDisplayContainerWidget::refusedOrSilentSwitchKeepsTheModeBefore_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<bool>("bySettings");
    QTest::addColumn<int>("modeBefore");
    QTest::addColumn<QString>("text");
    const QString stays = "The receiver did not confirm the switch to the binary protocol. "
                          "The display stays in %1 mode.";
    // The table's column is declared as int and Qt Test checks the type of each value, so the
    // enumerators are converted first.
    const int nmea = INTERFACE_NMEA;
    const int binary = INTERFACE_BINARY;
    QTest::newRow("refused, Show settings") << int(Behaviour::Refuse) << true << nmea
                                            << stays.arg("NMEA");
    QTest::newRow("silent, Show settings") << int(Behaviour::Silent) << true << nmea
                                           << stays.arg("NMEA");
    QTest::newRow("refused, KVX Binary") << int(Behaviour::Refuse) << false << nmea
                                         << stays.arg("NMEA");
    QTest::newRow("silent, KVX Binary") << int(Behaviour::Silent) << false << nmea
                                        << stays.arg("NMEA");
    // Show settings in binary mode opens at once, without a switch.
    QTest::newRow("refused, KVX Binary, in binary mode")
        << int(Behaviour::Refuse) << false << binary << stays.arg("binary");
    QTest::newRow("silent, KVX Binary, in binary mode")
        << int(Behaviour::Silent) << false << binary << stays.arg("binary");
}

// A switch that fails must leave the mode, the display and the conversation with the receiver as
// they were before it.
void TestDisplayContainerWidget::refusedOrSilentSwitchKeepsTheModeBefore()
{
    QFETCH(int, behaviour);
    QFETCH(bool, bySettings);
    QFETCH(int, modeBefore);
    QFETCH(QString, text);
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_MODE(modeBefore));
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    QTRY_VERIFY(rig.window->windowTitle().endsWith("UNDEFINED"));
    rig.receiver->clearReceivedFrames();
    rig.receiver->setBehaviour(MSG_CONFIGURATION, 136, Behaviour(behaviour));

    ModalBoxAnswerer boxes(QMessageBox::Yes);
    action(rig.window, bySettings ? "actionSettings" : "actionKVXBinary")->trigger();
    // From Show settings there are two boxes, the question and then the failure notice; from KVX
    // Binary only the notice. The exact count on the next line catches a notice shown twice.
    QVERIFY(boxes.waitForBoxes(bySettings ? 2 : 1));
    QCOMPARE(boxes.count(), bySettings ? 2 : 1);
    QCOMPARE(boxes.titles().last(), QString("Switch protocol"));
    QCOMPARE(boxes.texts().last(), text);
    QCOMPARE(int(rig.model->interfaceMode()), modeBefore);
    QVERIFY(!rig.window->findChild<SettingsContainerWidget*>());
    // In NMEA mode the tag request timed out, unread: a sync read went first.
    const QVector<QPair<int, int>> sent = modeBefore == INTERFACE_NMEA
                                              ? QVector<QPair<int, int>>{{3, 64}, {3, 136}}
                                              : QVector<QPair<int, int>>{{3, 136}};
    // The list ends with the switch: after a failure the tag is not asked for again, as it would
    // be after a confirmation.
    QCOMPARE(keysOf(rig.receiver->receivedFrames()), sent);

    // The receiver still talks as before, and the display follows it.
    QLineEdit* latitude = generalInformationField(rig.window, "editLatitude");
    QVERIFY(latitude);
    // The position is sent in the form of the mode before, so it turns black only if the parser
    // still reads that form.
    sendGga(rig.receiver, INTERFACE_MODE(modeBefore));
    QVERIFY(waitUntil([&] { return latitude->styleSheet() == "color: black"; }));
    QCOMPARE(latitude->text(), QString::fromUtf8("55° 45' 0.000000\" N"));
}

// A switch to NMEA chosen while the receiver has not answered a switch to
// binary stands, whatever that answer turns out to be.
void TestDisplayContainerWidget::nmeaChosenWhileBinaryIsUnansweredStands()
{
    // Orders the two switches so that the first is still open when the second is chosen. The
    // failure of the first must then neither open a box nor undo the user's later choice.
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_BINARY);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    QTRY_VERIFY(rig.window->windowTitle().endsWith("UNDEFINED"));
    rig.receiver->clearReceivedFrames();
    rig.receiver->setBehaviour(MSG_CONFIGURATION, 136, Behaviour::Silent, 0, 1);
    QSignalSpy failures(rig.engine(), &BinaryConfigurator::requestError);

    ModalBoxAnswerer boxes;
    action(rig.window, "actionKVXBinary")->trigger();
    QVERIFY(rig.receiver->waitForFrames(1));
    action(rig.window, "actionNMEA")->trigger();
    // The mode has changed during the trigger, although the earlier switch is still waiting for
    // its answer.
    QCOMPARE(rig.model->interfaceMode(), INTERFACE_NMEA);
    // The first switch times out; in NMEA mode the replies to the second and
    // to the tag request go unparsed, so they time out after it, in order.
    const auto tagFailed = [&] {
        // Looks for the tag request among all failures, because it is the last of the three
        // requests and its time-out ends the whole exchange.
        for (const QList<QVariant>& failure : failures)
            if (failure.first().value<QPair<MsgType, unsigned char>>()
                == qMakePair(MSG_CONFIGURATION, kUserTagRequest))
                return true;
        return false;
    };
    // Three requests time out one after the other, so this wait is longer than the usual one.
    QVERIFY(waitUntil(tagFailed, 10000));
    const auto firstFailure = failures.first().first().value<QPair<MsgType, unsigned char>>();
    QCOMPARE(firstFailure, qMakePair(MSG_CONFIGURATION, kInterfaceModeSet));
    // The tag is asked for once, after the second switch; the abandoned first switch brings no
    // request of its own. The payload checked next shows that the second 136 asked for NMEA.
    QCOMPARE(keysOf(rig.receiver->receivedFrames()),
             (QVector<QPair<int, int>>{{3, 136}, {3, 136}, {3, 68}}));
    QCOMPARE(rig.receiver->receivedFrames().at(1).payload, QByteArray(1, 2));
    QCoreApplication::sendPostedEvents(); // a box would be posted by now
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(rig.model->interfaceMode(), INTERFACE_NMEA);
    QLineEdit* latitude = generalInformationField(rig.window, "editLatitude");
    sendGga(rig.receiver, INTERFACE_NMEA);
    QVERIFY(waitUntil([&] { return latitude->styleSheet() == "color: black"; }));
}

void TestDisplayContainerWidget::lateTagReplyIsNoOutcomeOfTheSwitch_data()
{
    QTest::addColumn<bool>("tagHeld");
    QTest::newRow("tag answered") << true;
    QTest::newRow("tag refused") << false;
}

// In NMEA mode the tag request times out, as its reply goes unparsed; the
// user switches to binary just after, and the reply, 2.5 s late, comes while
// the sync read before the switch waits for its own.
void TestDisplayContainerWidget::lateTagReplyIsNoOutcomeOfTheSwitch()
{
    // Guards against taking a reply to an older request for the answer to the switch. The late
    // reply may be an answer or a refusal, and neither may end the switch.
    QFETCH(bool, tagHeld);
    MonitorRig rig;
    if (tagHeld)
        rig.receiver->setValue(MSG_CONFIGURATION, kUserTagRequest, tagPayload("#late"));
    rig.receiver->setAnswersInOrder(true);
    rig.receiver->setBehaviour(MSG_CONFIGURATION, kUserTagRequest, Behaviour::Late, 2500, 1);
    QVERIFY(rig.connectTcp());
    // Both spies are set before the window opens, so they catch the outcome of the tag request
    // sent on opening.
    QSignalSpy failures(rig.engine(), &BinaryConfigurator::requestError);
    QSignalSpy completions(rig.engine(), &BinaryConfigurator::requestCompleted);
    ModalBoxAnswerer boxes;
    rig.openWindow(false, INTERFACE_NMEA);
    QVERIFY(failures.wait(5000));
    const auto tagRequest = qMakePair(MSG_CONFIGURATION, kUserTagRequest);
    // The delay of 2500 ms must be longer than the engine's time-out, so that the first outcome is
    // this failure and the reply is still on its way.
    QCOMPARE(failures.first().first().value<RequestKey>(), tagRequest);

    // Triggered from the event loop 100 ms after the time-out, which leaves the late reply still
    // to come while the sync read is waiting.
    QTimer::singleShot(100, rig.window, [&] { action(rig.window, "actionKVXBinary")->trigger(); });
    // Counts outcomes by sub id, so those of the switch stay apart from those of the tag request.
    const auto count = [](const QSignalSpy& spy, unsigned char subId) {
        int n = 0;
        for (const QList<QVariant>& outcome : spy)
            n += outcome.first().value<QPair<MsgType, unsigned char>>()
                 == qMakePair(MSG_CONFIGURATION, subId);
        return n;
    };
    // Once the switch is confirmed the tag is asked again; its answer ends it.
    const auto switchEnded = [&] {
        // Either outcome ends the wait, so a wrong failure is reported by the next line instead of
        // by an 8 s time-out.
        return count(failures, kInterfaceModeSet) + count(completions, kInterfaceModeSet) > 0;
    };
    QVERIFY(waitUntil(switchEnded, 8000));
    QCOMPARE(count(failures, kInterfaceModeSet), 0);
    QCOMPARE(count(completions, kInterfaceModeSet), 1);
    QCOMPARE(rig.model->interfaceMode(), INTERFACE_BINARY);
    if (tagHeld)
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->windowTitle().endsWith("#late"), 5000);
    else
        QVERIFY(waitUntil([&] { return count(failures, kUserTagRequest) == 2; }, 5000));
    // The whole conversation: tag request, sync read, switch, tag request. A retry or a second
    // switch caused by the stray reply would lengthen this list.
    const QVector<QPair<int, int>> sent{{3, 68}, {3, 64}, {3, 136}, {3, 68}};
    QCOMPARE(keysOf(rig.receiver->receivedFrames()), sent);
    QCoreApplication::sendPostedEvents(); // a box would be posted by now
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(rig.model->interfaceMode(), INTERFACE_BINARY);
    QCOMPARE(rig.controller->getParserProxy()->passesReplies(), true);
}

// With the confirmation held back, a second press falls in the middle of the switch. It must ask
// no question, send no second switch and open no second window.
void TestDisplayContainerWidget::secondSettingsPressWhileSwitchingIsIgnored()
{
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_NMEA);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    QTRY_VERIFY(rig.window->windowTitle().endsWith("UNDEFINED"));
    rig.receiver->clearReceivedFrames();
    rig.receiver->setBehaviour(MSG_CONFIGURATION, 136, Behaviour::Late, 300);

    ModalBoxAnswerer boxes(QMessageBox::Yes);
    leaveOtherModalsAlone(boxes);
    action(rig.window, "actionSettings")->trigger();
    QCOMPARE(boxes.count(), 1);
    action(rig.window, "actionSettings")->trigger(); // before the receiver answered
    QCOMPARE(boxes.count(), 1);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    // Runs on a little after the confirmation, so that a second settings window would have had
    // time to appear.
    runEventLoopFor(100);
    QCOMPARE(keysOf(rig.receiver->receivedFrames()).count({3, 136}), 1);
    QCOMPARE(rig.window->findChildren<SettingsContainerWidget*>().size(), 1);
}

// While paused the window neither handles data nor sends commands, though the link stays open and
// bytes keep coming in.
void TestDisplayContainerWidget::pauseStopsDataAndCommands()
{
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_BINARY);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    QTRY_VERIFY(rig.window->windowTitle().endsWith("UNDEFINED"));
    rig.window->show();
    QApplication::setActiveWindow(rig.window);
    QVERIFY(QTest::qWaitForWindowActive(rig.window));

    QSignalSpy positions(rig.controller->getSentenceHandler(),
                         qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate));
    rig.receiver->startStreaming({FakeReceiver::frame(1, 2, ggaSentence())}, 10);
    // Shows that positions do flow before the pause; without this the zero further down could have
    // other causes.
    QVERIFY(waitUntil([&] { return positions.count() >= 3; }));

    QTest::keyClick(rig.window, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(action(rig.window, "actionContinue")->isVisible());
    QVERIFY(!action(rig.window, "actionPause")->isVisible());
    positions.clear();
    rig.receiver->clearReceivedFrames();

    // Still in binary mode, the frames reach the link and go no further.
    auto* link = rig.controller->getReaderProxy()->findChild<SocketReader*>();
    // Watches the reader below the proxy, since that is where bytes can still be seen during a
    // pause.
    QVERIFY(link);
    QSignalSpy chunks(link, &iReader::dataRead);
    // Adds up bytes and not chunks, because TCP may join or split frames at will. Five frames'
    // worth shows that data kept arriving while no position was reported.
    const auto arrived = [&] {
        qint64 bytes = 0;
        for (const QList<QVariant>& chunk : chunks)
            bytes += chunk.first().toByteArray().size();
        return bytes;
    };
    const qint64 fiveFrames = 5 * FakeReceiver::frame(1, 2, ggaSentence()).size();
    QVERIFY(waitUntil([&] { return arrived() >= fiveFrames; }));
    QCOMPARE(rig.model->interfaceMode(), INTERFACE_BINARY);
    QCOMPARE(positions.count(), 0);

    ModalBoxAnswerer boxes(QMessageBox::Yes);
    // Tries the commands both by key and by menu action, as each way in must be blocked. The
    // answerer counts any question that one of them might raise.
    QTest::keyClick(rig.window, Qt::Key_H, Qt::AltModifier);
    QTest::keyClick(rig.window, Qt::Key_F1, Qt::ControlModifier);
    QTest::keyClick(rig.window, Qt::Key_H, Qt::AltModifier | Qt::ShiftModifier);
    action(rig.window, "actionAutoDetect")->trigger();
    rig.model->setInterfaceMode(INTERFACE_NMEA); // Shift+C would ask to switch
    QTest::keyClick(rig.window, Qt::Key_C, Qt::ShiftModifier);
    QTest::keyClick(rig.window, Qt::Key_D, Qt::ShiftModifier);
    QTest::keyClick(rig.window, Qt::Key_S, Qt::ShiftModifier);
    runEventLoopFor(2500); // past the time a hardware restart would start a search
    QCOMPARE(positions.count(), 0);
    QVERIFY(rig.receiver->receivedFrames().isEmpty());
    QCOMPARE(boxes.count(), 0);
    QVERIFY(openLoaders(rig.window).isEmpty());
    QVERIFY(action(rig.window, "actionContinue")->isVisible());
    // The Settings menu is disabled as a whole during a pause, not entry by entry.
    QVERIFY(!rig.window->findChild<QMenu*>("menuSettings")->isEnabled());

    // The stream consists of frames, so the mode is put back to binary before the window resumes.
    rig.model->setInterfaceMode(INTERFACE_BINARY);
    QTest::keyClick(rig.window, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(action(rig.window, "actionPause")->isVisible());
    QVERIFY(!action(rig.window, "actionContinue")->isVisible());
    QVERIFY(waitUntil([&] { return positions.count() >= 3; }));
}

// Ctrl+P toggles with or without Shift, and Shift+P alone does nothing. The visible action tells
// the state: Pause while running, Continue while paused.
void TestDisplayContainerWidget::ctrlPTogglesPause()
{
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_BINARY);
    rig.window->show();
    QApplication::setActiveWindow(rig.window);
    QVERIFY(QTest::qWaitForWindowActive(rig.window));
    QAction* pause = action(rig.window, "actionPause");
    QAction* resume = action(rig.window, "actionContinue");

    QTest::keyClick(rig.window, Qt::Key_P, Qt::ShiftModifier);
    QVERIFY(pause->isVisible() && !resume->isVisible());
    QTest::keyClick(rig.window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!pause->isVisible() && resume->isVisible());
    QTest::keyClick(rig.window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(pause->isVisible() && !resume->isVisible());
    QTest::keyClick(rig.window, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!pause->isVisible() && resume->isVisible());
    QTest::keyClick(rig.window, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(pause->isVisible() && !resume->isVisible());
}

// Pauses in the gap between a hardware restart and the search it has put off. When the search
// comes due it must lift the pause by itself, as it could not talk to the receiver otherwise.
void TestDisplayContainerWidget::searchComingDueWhilePausedResumesFirst()
{
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_BINARY);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    QSignalSpy positions(rig.controller->getSentenceHandler(),
                         qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate));
    action(rig.window, "actionForceRestartHardware")->trigger();
    action(rig.window, "actionPause")->trigger();
    QVERIFY(action(rig.window, "actionContinue")->isVisible());
    QVERIFY(waitUntil([&] { return !openLoaders(rig.window).isEmpty(); }, 4000));
    QVERIFY(action(rig.window, "actionPause")->isVisible());
    QVERIFY(!action(rig.window, "actionContinue")->isVisible());
    QVERIFY(rig.window->findChild<QMenu*>("menuSettings")->isEnabled());
    QVERIFY(waitForFrameKey(rig.receiver, 3, 1, 5000)); // the search's link check
    QVERIFY(waitUntil([&] { return openLoaders(rig.window).isEmpty(); }));
    // A position after the search shows that data is handled again, and not just that the menu
    // looks right.
    rig.receiver->sendNmeaInFrame(ggaSentence());
    QVERIFY(waitUntil([&] { return !positions.isEmpty(); }));
}

void TestDisplayContainerWidget::tcpSearchKeepsTheConnection()
{
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    // Created after the link is up, so it counts only new connections; zero at the end means that
    // the search did not reconnect.
    QSignalSpy clients(rig.receiver, &FakeReceiver::clientConnected);
    QSignalSpy found(rig.controller->getReaderProxy(), &ReaderProxy::displayBaudRateMaster);
    rig.openWindow(false, INTERFACE_BINARY);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    rig.receiver->clearReceivedFrames();
    action(rig.window, "actionAutoDetect")->trigger();
    QVERIFY(found.wait(5000));
    QCOMPARE(found.first().first().toBool(), true);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68));
    // A successful search sends the probe (3, 0), then the link check (3, 1), and only then the
    // window asks for the tag.
    QCOMPARE(keysOf(rig.receiver->receivedFrames()),
             (QVector<QPair<int, int>>{{3, 0}, {3, 1}, {3, 68}}));
    QCOMPARE(clients.count(), 0); // one client connection throughout
    QVERIFY(rig.receiver->hasClient());
}

// Here the search starts with the window itself and its probe gets no answer, while positions keep
// streaming.
void TestDisplayContainerWidget::tcpSearchWithoutAnswerKeepsTheDataFlowing()
{
    MonitorRig rig;
    rig.receiver->setBehaviour(MSG_CONFIGURATION, 0, Behaviour::Silent);
    QVERIFY(rig.connectTcp());
    QSignalSpy clients(rig.receiver, &FakeReceiver::clientConnected);
    QSignalSpy positions(rig.controller->getSentenceHandler(),
                         qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate));
    ModalBoxAnswerer boxes;
    leaveOtherModalsAlone(boxes);
    rig.openWindow(true, INTERFACE_NMEA);
    rig.receiver->startStreaming({FakeReceiver::frame(1, 2, ggaSentence())}, 20);
    QVERIFY(boxes.waitForBoxes(1, 8000));
    QCOMPARE(boxes.texts(), QStringList{"Check connection settings."});
    // The probe goes out once: over TCP there are no further baud rates to try.
    QCOMPARE(keysOf(rig.receiver->receivedFrames()).count({3, 0}), 1);
    QCOMPARE(clients.count(), 0);
    // Cleared after the failure notice, so the three positions awaited next must have come after
    // the search gave up.
    positions.clear();
    QVERIFY(waitUntil([&] { return positions.count() >= 3; }));
}

// Uses a pseudo-terminal, whose other end nobody answers, because a baud rate can be observed only
// on a serial link.
void TestDisplayContainerWidget::serialSearchWithoutResultRestoresTheRate()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    TemporaryWorkingDirectory directory;
    // Model and controller are declared before the window, so the window is destroyed first. The
    // rig's destructor keeps the same order with its pointers.
    Model model;
    Controller controller;
    wireModelController(&model, &controller);
    ReaderProxy* link = controller.getReaderProxy();
    link->createSerialPortReader(pty.slaveName(), 57600);
    link->start();
    QVERIFY(link->isOpen());
    QCOMPARE(pty.slaveBaudRate(), 57600);

    QSignalSpy found(link, &ReaderProxy::displayBaudRateMaster);
    ModalBoxAnswerer boxes;
    leaveOtherModalsAlone(boxes);
    DisplayContainerWidget window;
    window.setModel(&model);
    window.setController(&controller);
    window.initConnection(true, INTERFACE_NMEA, pty.slaveName());
    QVERIFY(found.wait(8000));
    QCOMPARE(found.first().first().toBool(), false);
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.texts(), QStringList{"Check connection settings."});
    // The search has tried other rates on the port; after a failure it must put back the 57600 it
    // started from and leave the link open.
    QCOMPARE(pty.slaveBaudRate(), 57600);
    QVERIFY(link->isOpen());
}

// Cancelling must end the search at once with a single "not found", and without the box that a
// search failing by itself shows.
void TestDisplayContainerWidget::cancelledSearchReportsNothingFound()
{
    MonitorRig rig;
    rig.receiver->setBehaviour(MSG_CONFIGURATION, 0, Behaviour::Silent);
    QVERIFY(rig.connectTcp());
    QSignalSpy found(rig.controller->getReaderProxy(), &ReaderProxy::displayBaudRateMaster);
    ModalBoxAnswerer boxes;
    leaveOtherModalsAlone(boxes);
    rig.openWindow(true, INTERFACE_NMEA);
    QVERIFY(waitUntil([&] { return !openLoaders(rig.window).isEmpty(); }));
    LoaderWidget* loader = openLoaders(rig.window).first();
    QTest::mouseClick(loader->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.first().first().toBool(), false);
    QVERIFY(waitUntil([&] { return rig.window->findChildren<LoaderWidget*>().isEmpty(); }));
    // Well past the probe's 500 ms time-out, so an unanswered probe that still had an effect would
    // show as a second result, a tag request or a box.
    runEventLoopFor(1500);
    QVERIFY(!keysOf(rig.receiver->receivedFrames()).contains({3, 68}));
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(found.count(), 1);
}

void TestDisplayContainerWidget::secondSearchRequestReusesTheBusyBox()
{
    MonitorRig rig;
    // Late, but well inside the probe's 500 ms time-out even under load: the
    // second request comes while the search runs however fast it answers.
    rig.receiver->setBehaviour(MSG_CONFIGURATION, 0, Behaviour::Late, 150);
    QVERIFY(rig.connectTcp());
    rig.openWindow(true, INTERFACE_NMEA);
    QVERIFY(waitUntil([&] { return !openLoaders(rig.window).isEmpty(); }));
    // Asks for a search by the direct call and by the menu, both while one is running. Neither may
    // add a busy box, and the next check counts hidden ones too.
    rig.window->setAutoDetecting();
    action(rig.window, "actionAutoDetect")->trigger();
    QCOMPARE(rig.window->findChildren<LoaderWidget*>().size(), 1);
    QVERIFY(waitForFrameKey(rig.receiver, 3, 68, 5000));
    QVERIFY(waitUntil([&] { return rig.window->findChildren<LoaderWidget*>().isEmpty(); }));
}

// The new directory holds no settings.ini, so the window has to fall back on the file built into
// the program.
void TestDisplayContainerWidget::firstStartUsesTheDefaultsFile()
{
    TemporaryWorkingDirectory directory;
    const QSettings defaults(":/settings/settings.ini", QSettings::IniFormat);
    DisplayContainerWidget window;
    QVERIFY(window.screen()->availableGeometry().contains(window.geometry()));
    const QList<QMdiSubWindow*> subWindows =
        window.findChild<QMdiArea*>("mdiArea")->subWindowList();
    // Both menus are needed, because the entry for Raw_Data_Grabber is under Tools while the
    // others are under Windows.
    QList<QAction*> entries = window.findChild<QMenu*>("menuWindow")->actions()
        + window.findChild<QMenu*>("menuTools")->actions();
    for (QMdiSubWindow* subWindow : subWindows) {
        QAction* entry = nullptr;
        for (QAction* candidate : entries)
            if (candidate->text() == subWindow->windowTitle())
                entry = candidate;
        QVERIFY(entry);
        const int index = storedIndex(subWindow);
        const bool expected =
            defaults.value(QString("SubWindow/visibility_%1").arg(index)).toBool();
        // The main window is not shown in this test, so isVisible() would be false for every
        // sub-window. isVisibleTo() tells whether one would show if the area did.
        QCOMPARE(subWindow->isVisibleTo(window.findChild<QMdiArea*>("mdiArea")), expected);
        QCOMPARE(entry->isChecked(), expected);
    }
}

// Keeps the grabber out of the Windows menu and checks that its entry under Tools works as a
// switch. Two triggers must return to the state found at the start, whichever that was.
void TestDisplayContainerWidget::rawDataGrabberIsUnderTools()
{
    TemporaryWorkingDirectory directory;
    DisplayContainerWidget window;
    QCOMPARE(entryTexts(window.findChild<QMenu*>("menuWindow")),
             (QStringList{"General Information", "SkyView", "Track", "Plot", "C/No", "Base line",
                          "Message Log", "Map", "Course", "Debug log", "Coordinates"}));
    auto* tools = window.findChild<QMenu*>("menuTools");
    QCOMPARE(entryTexts(tools), QStringList{"Raw_Data_Grabber"});

    // The Tools entry shows and hides the forwarder's window.
    QMdiSubWindow* grabber = subWindowTitled(&window, "Raw_Data_Grabber");
    QVERIFY(grabber);
    QVERIFY(qobject_cast<RawDataToolWidget*>(grabber->widget()));
    auto* area = window.findChild<QMdiArea*>("mdiArea");
    QAction* entry = tools->actions().first();
    const bool before = grabber->isVisibleTo(area);
    QCOMPARE(entry->isChecked(), before);
    entry->trigger();
    QCOMPARE(grabber->isVisibleTo(area), !before);
    QCOMPARE(entry->isChecked(), !before);
    entry->trigger();
    QCOMPARE(grabber->isVisibleTo(area), before);
    QCOMPARE(entry->isChecked(), before);
}

void TestDisplayContainerWidget::subWindowShownFromTheMenuGoesToTheCorner()
{
    TemporaryWorkingDirectory directory;
    DisplayContainerWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMdiSubWindow* plot = subWindowTitled(&window, "Plot");
    QAction* entry = menuEntry(window.findChild<QMenu*>("menuWindow"), "Plot");
    QVERIFY(plot && entry);
    // The stored defaults decide whether Plot starts open, so it is opened only if needed; a blind
    // trigger could hide it.
    if (!entry->isChecked())
        entry->trigger();
    QVERIFY(plot->isVisible());
    QVERIFY(entry->isChecked());

    // Moved and sized by the user, closed by its close button, shown again from the menu.
    const QRect placed(120, 90, 310, 220);
    plot->setGeometry(placed);
    QCOMPARE(plot->geometry(), placed);
    // close() returns false because the sub-window refuses the close event and hides instead. The
    // object lives on, and the pointer stays valid for the rest of the test.
    QVERIFY(!plot->close());
    QVERIFY(!plot->isVisible());
    QVERIFY(!entry->isChecked());
    entry->trigger();
    QVERIFY(plot->isVisible());
    QVERIFY(entry->isChecked());
    // The place goes back to (0, 0) but the size the user chose is kept, here 310 by 220.
    QCOMPARE(plot->geometry(), QRect(QPoint(0, 0), placed.size()));

    // Unchecked from the menu it hides; checked again it comes back to the corner.
    plot->move(200, 150);
    entry->trigger();
    QVERIFY(!plot->isVisible());
    QVERIFY(!entry->isChecked());
    entry->trigger();
    QVERIFY(plot->isVisible());
    QCOMPARE(plot->geometry(), QRect(QPoint(0, 0), placed.size()));
}

// Closes one window and builds another in the same directory, so that settings.ini is all that
// carries the layout over.
void TestDisplayContainerWidget::layoutIsKeptBetweenRuns()
{
    TemporaryWorkingDirectory directory;
    // Keyed by title, as the first window's sub-windows are gone by the time the values are
    // compared.
    QMap<QString, QRect> geometries;
    QMap<QString, bool> visible;
    {
        auto* window = new DisplayContainerWidget;
        // Makes closing delete the window, so the guard below can tell when it is gone and the
        // file can be read.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* area = window->findChild<QMdiArea*>("mdiArea");
        const QList<QMdiSubWindow*> subWindows = area->subWindowList();
        int n = 0;
        for (QMdiSubWindow* subWindow : subWindows) {
            // Gives each sub-window its own place and size, so that swapped entries would be
            // noticed: the third one (n = 2) lies at (40, 30) and measures 302 by 202.
            subWindow->setGeometry(20 * n, 15 * n, 300 + n, 200 + n);
            ++n;
        }
        // Closes Plot, number 3, so that the layout holds at least one hidden sub-window.
        for (QMdiSubWindow* subWindow : subWindows)
            if (storedIndex(subWindow) == 3)
                subWindow->close();
        // Reads the geometry back instead of reusing the numbers set, as the sub-window may have
        // adjusted them.
        for (QMdiSubWindow* subWindow : subWindows) {
            geometries[subWindow->windowTitle()] = subWindow->geometry();
            visible[subWindow->windowTitle()] = subWindow->isVisibleTo(area);
        }
        QPointer<DisplayContainerWidget> guard(window);
        window->close();
        QVERIFY(waitUntil([&] { return guard.isNull(); }));
    }
    QSettings saved("settings.ini", QSettings::IniFormat);
    QVERIFY(saved.contains("Window/geometry"));
    const int stored = geometries.size();
    // One key for the main window, and a geometry and a visibility for each sub-window: twelve of
    // them make 25 keys. The loop after it rejects keys outside these groups.
    QCOMPARE(saved.allKeys().size(), 1 + 2 * stored);
    for (const QString& key : saved.allKeys())
        QVERIFY2(key == "Window/geometry" || key.startsWith("SubWindow/"), qPrintable(key));

    DisplayContainerWidget rebuilt;
    auto* area = rebuilt.findChild<QMdiArea*>("mdiArea");
    const QList<QAction*> entries = rebuilt.findChild<QMenu*>("menuWindow")->actions()
        + rebuilt.findChild<QMenu*>("menuTools")->actions();
    for (QMdiSubWindow* subWindow : area->subWindowList()) {
        const QString title = subWindow->windowTitle();
        // The rebuilt window is not shown, so visibility is again asked relative to the area.
        QCOMPARE(subWindow->isVisibleTo(area), visible.value(title));
        QCOMPARE(subWindow->geometry(), geometries.value(title));
        for (QAction* entry : entries)
            if (entry->text() == title)
                QCOMPARE(entry->isChecked(), visible.value(title));
    }
}

// The test class is declared in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestDisplayContainerWidget)
#include "tst_displaycontainerwidget.moc"
