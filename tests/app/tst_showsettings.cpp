#include "app/monitorrig.h"
#include "settings/interfacewidget.h"
#include "settings/settingscontainerwidget.h"
#include "support/modalboxanswerer.h"

#include <QAction>
#include <QtTest>

namespace {

using Keys = QList<QPair<int, int>>;

// While a reply may still come for a command that timed out, the engine asks
// a read again when its reply could have been that one: a read sent again in
// a row counts once here.
Keys keysOf(const FakeReceiver& receiver)
{
    Keys keys;
    for (const auto& frame : receiver.receivedFrames())
        if (keys.isEmpty() || keys.last() != qMakePair(int(frame.type), int(frame.subId)))
            keys.append({frame.type, frame.subId});
    return keys;
}

const Keys kInterfaceGets = {{3, 2},  {3, 3},  {3, 4},  {3, 5},  {3, 11}, {3, 7},
                             {3, 6},  {3, 14}, {3, 15}, {3, 16}, {3, 19}, {3, 12},
                             {3, 13}, {3, 17}, {3, 8},  {3, 18}};

} // namespace

// "Show settings" of the monitoring window, end to end.
class TestShowSettings : public QObject
{
    Q_OBJECT

private slots:
    void cancelSendsNothing();
    void yesSwitchesReadsTagThenOpensWindow_data();
    void yesSwitchesReadsTagThenOpensWindow();
    void binaryModeOpensAtOnce();

private:
    static SettingsContainerWidget* settingsWindow(QWidget* monitor)
    {
        return monitor->findChild<SettingsContainerWidget*>();
    }
};

void TestShowSettings::cancelSendsNothing()
{
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_NMEA);
    QVERIFY(waitUntil([&] { return rig.window->windowTitle().endsWith(QLatin1String("UNDEFINED")); }));
    rig.receiver->clearReceivedFrames();
    ModalBoxAnswerer boxes(QMessageBox::Cancel);
    rig.window->findChild<QAction*>(QStringLiteral("actionSettings"))->trigger();
    QCOMPARE(boxes.count(), 1);
    rig.engine()->requestLinkCheck(); // everything queued before has gone out once it arrives
    QVERIFY(rig.receiver->waitForFrames(1));
    QCOMPARE(keysOf(*rig.receiver), (Keys{{3, 1}}));
    QVERIFY(!settingsWindow(rig.window));
}

void TestShowSettings::yesSwitchesReadsTagThenOpensWindow_data()
{
    QTest::addColumn<bool>("tagSilent");
    QTest::addColumn<QString>("titleEnd");
    QTest::newRow("tag answered") << false << "#7";
    QTest::newRow("tag silent") << true << "UNDEFINED";
}

void TestShowSettings::yesSwitchesReadsTagThenOpensWindow()
{
    QFETCH(bool, tagSilent);
    QFETCH(QString, titleEnd);
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_NMEA);
    QVERIFY(waitUntil([&] { return rig.window->windowTitle().endsWith(QLatin1String("UNDEFINED")); }));
    const QByteArray tag = QByteArray("#7") + QByteArray(30, '\0');
    rig.receiver->setValue(MSG_CONFIGURATION, 68, tag);
    if (tagSilent)
        rig.receiver->setBehaviour(MSG_CONFIGURATION, 68, FakeReceiver::Behaviour::Silent);
    rig.receiver->clearReceivedFrames();

    // A command nobody answers is in flight when the user says Yes.
    rig.receiver->setBehaviour(MSG_CONFIGURATION, 1, FakeReceiver::Behaviour::Silent, 0, 1);
    rig.engine()->requestLinkCheck();
    ModalBoxAnswerer boxes(QMessageBox::Yes);
    boxes.setDialogHandler([](QWidget*) {}); // the settings window stays open
    rig.window->findChild<QAction*>(QStringLiteral("actionSettings"))->trigger();
    QCOMPARE(boxes.count(), 1);
    rig.window->findChild<QAction*>(QStringLiteral("actionSettings"))->trigger(); // ignored meanwhile
    QCOMPARE(boxes.count(), 1);

    QVERIFY(waitUntil([&] { return settingsWindow(rig.window) != nullptr; }, 8000));
    QVERIFY(waitUntil([&] { return keysOf(*rig.receiver).contains({3, 18}); }, 8000));
    const Keys keys = keysOf(*rig.receiver);
    // The link check's acknowledgement may still come and would pass for the
    // switch's: the switch goes once a sync read's own reply shows that it no
    // longer can.
    QCOMPARE(keys.mid(0, 4), (Keys{{3, 1}, {3, 64}, {3, 136}, {3, 68}}));
    // A tag request that timed out is followed by a sync read.
    const int syncs = tagSilent ? 1 : 0;
    if (tagSilent)
        QCOMPARE(keys.at(4), (QPair<int, int>{8, 1}));
    QCOMPARE(keys.mid(4 + syncs, 16), kInterfaceGets);
    const auto frames = rig.receiver->receivedFrames();
    const auto switchFrame = std::find_if(frames.cbegin(), frames.cend(), [](const auto& f) {
        return f.type == MSG_CONFIGURATION && f.subId == 136;
    });
    QCOMPARE(switchFrame->payload, QByteArray(1, 1));
    QVERIFY(rig.window->windowTitle().endsWith(titleEnd));

    QPointer<SettingsContainerWidget> settings = settingsWindow(rig.window);
    QCOMPARE(settings->windowModality(), Qt::WindowModal);
    QVERIFY(settings->isWindow());
    QVERIFY(settings->isVisible());
    QVERIFY(qobject_cast<InterfaceWidget*>(settings->currentPage()));
    QCOMPARE(settingsWindow(rig.window), settings.data()); // one window only
    settings->close();
    QVERIFY(waitUntil([&] { return settings.isNull(); }));
}

void TestShowSettings::binaryModeOpensAtOnce()
{
    MonitorRig rig;
    QVERIFY(rig.connectTcp());
    rig.openWindow(false, INTERFACE_BINARY);
    QVERIFY(waitUntil([&] { return keysOf(*rig.receiver).contains({3, 68}); }));
    rig.receiver->clearReceivedFrames();
    ModalBoxAnswerer boxes(QMessageBox::Yes);
    boxes.setDialogHandler([](QWidget*) {});
    rig.window->findChild<QAction*>(QStringLiteral("actionSettings"))->trigger();
    QCOMPARE(boxes.count(), 0);
    QVERIFY(settingsWindow(rig.window));
    QVERIFY(waitUntil([&] { return keysOf(*rig.receiver).contains({3, 18}); }));
    QCOMPARE(keysOf(*rig.receiver), kInterfaceGets);
}

QTEST_MAIN(TestShowSettings)
#include "tst_showsettings.moc"
