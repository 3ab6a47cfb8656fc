/*
 * Opens the service tools the way a user does, by Shift shortcuts in the monitoring window and by
 * a page button in the settings window, and checks them by the frames that reach a fake receiver.
 * Each test gets a new rig that is already connected over TCP; tests of the shortcuts then call
 * openMonitor(), which must succeed before keys are sent. Since frames travel through the event
 * loop, their arrival is polled with waitUntil() instead of being checked at once.
 */
#include "app/monitorrig.h"
#include "settings/settingscontainerwidget.h"
#include "tools/calibration.h"
#include "tools/commandbuilderwidget.h"
#include "tools/dbgbyte.h"
#include "tools/kx2031settingswidget.h"

#include "support/modalboxanswerer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// The service tools as the monitoring window and the settings window open them.
class TestToolWiring : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shortcutsOpenTheTools_data();
    void shortcutsOpenTheTools();
    void calibrationNeedsTheBinaryMode();
    void calibrationRestartIsAHotRestart();
    void commandBuilderIsASettingsPage();

private:
    bool openMonitor();
    // Tools opened by the monitoring window are its direct children, so the search does not go
    // deeper and only instances opened there are counted.
    template<typename Tool>
    QList<Tool*> tools() const
    {
        return rig->window->findChildren<Tool*>(QString(), Qt::FindDirectChildrenOnly);
    }

    QScopedPointer<MonitorRig> rig;
};

void TestToolWiring::init()
{
    rig.reset(new MonitorRig);
    QVERIFY(rig->connectTcp());
    // What the calibration window reads when it opens.
    rig->receiver->setValue(MSG_CALIBRATION, 0, QByteArray(24, '\0'));
    rig->receiver->setValue(MSG_CALIBRATION, 3, QByteArray(336, '\0'));
}

void TestToolWiring::cleanup()
{
    // Drops the window, the engine and the receiver together, so the next test starts without old
    // frames or open tools.
    rig.reset();
}

// Waits until the model has really reached the binary mode, then makes the window active so that
// it can take shortcuts. Returns false if either does not happen, which callers turn into a
// failure.
bool TestToolWiring::openMonitor()
{
    rig->openWindow(false, INTERFACE_BINARY);
    if (!waitUntil([&] { return rig->model->interfaceMode() == INTERFACE_BINARY; }))
        return false;
    rig->window->show();
    QApplication::setActiveWindow(rig->window);
    return QTest::qWaitForWindowActive(rig->window);
}

void TestToolWiring::shortcutsOpenTheTools_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("deletedOnClose");
    const int dialog = int(Qt::Dialog | Qt::WindowCloseButtonHint);
    QTest::newRow("Shift+D") << int(Qt::Key_D) << QByteArray("DBGByte") << dialog << true;
    QTest::newRow("Shift+S") << int(Qt::Key_S) << QByteArray("KX2031SettingsWidget") << dialog
                             << true;
    QTest::newRow("Shift+C") << int(Qt::Key_C) << QByteArray("Calibration")
                             << int(dialog | Qt::WindowMinimizeButtonHint
                                    | Qt::WindowMaximizeButtonHint)
                             << true;
}

void TestToolWiring::shortcutsOpenTheTools()
{
    QFETCH(int, key);
    QFETCH(QByteArray, className);
    QFETCH(int, flags);
    QFETCH(bool, deletedOnClose);
    // A read that times out on a busy machine posts a box: answer it instead of
    // waiting on it for ever; the tools themselves are left open.
    ModalBoxAnswerer boxes;
    boxes.setDialogHandler([](QWidget*) {});
    QVERIFY(openMonitor());
    QTest::keyClick(rig->window, Qt::Key(key), Qt::ShiftModifier);
    QTest::keyClick(rig->window, Qt::Key(key), Qt::ShiftModifier);
    QList<QWidget*> opened;
    // Compared by class name because the data table can carry a name but not a type. The match is
    // exact: a subclass would not be counted.
    for (QWidget* widget : rig->window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (className == widget->metaObject()->className())
            opened << widget;
    QCOMPARE(opened.size(), 2); // each press makes another
    QWidget* tool = opened.first();
    QVERIFY(tool->isVisible());
    QCOMPARE(tool->windowModality(), Qt::WindowModal);
    // Masks with the expected bits first, so every one of them must be set while further flags of
    // the window are allowed.
    QCOMPARE(int(tool->windowFlags() & flags), flags);
    QVERIFY(tool->windowFlags() & Qt::Dialog);
    // Each tool has its controller: it asks the receiver at once (the RF page waits for a click).
    if (className != "KX2031SettingsWidget")
        QVERIFY(waitUntil([&] {
            // DBGByte is recognised by a frame of type 200, Calibration by one of type 5.
            for (const auto& frame : rig->receiver->receivedFrames())
                if (frame.type == (className == "DBGByte" ? 200 : 5))
                    return true;
            return false;
        }));
    QPointer<QWidget> guard(tool);
    tool->close();
    // The pointer clears itself when the tool is deleted. Deletion may come after close() has
    // returned, so the state is polled.
    QVERIFY(waitUntil([&] { return guard.isNull() == deletedOnClose; }));
}

void TestToolWiring::calibrationNeedsTheBinaryMode()
{
    QVERIFY(openMonitor());
    // Changed on the model alone, after the window was opened in binary mode, so the shortcut has
    // to look at the current mode when it is pressed.
    rig->model->setInterfaceMode(INTERFACE_NMEA);
    {
        ModalBoxAnswerer boxes(QMessageBox::Cancel);
        QTest::keyClick(rig->window, Qt::Key_C, Qt::ShiftModifier);
        QVERIFY(boxes.waitForBoxes(1));
        // Gives a window that opens late in spite of the Cancel time to show up before the count.
        QTest::qWait(100);
    }
    QCOMPARE(tools<Calibration>().size(), 0);
    QTest::keyClick(rig->window, Qt::Key_D, Qt::ShiftModifier);
    QCOMPARE(tools<DBGByte>().size(), 1); // the other two open in any mode
}

void TestToolWiring::calibrationRestartIsAHotRestart()
{
    ModalBoxAnswerer boxes;
    boxes.setDialogHandler([](QWidget*) {});
    QVERIFY(openMonitor());
    QTest::keyClick(rig->window, Qt::Key_C, Qt::ShiftModifier);
    QCOMPARE(tools<Calibration>().size(), 1);
    // Called by name through the meta-object, as if the window's own control had asked for the
    // restart.
    QMetaObject::invokeMethod(tools<Calibration>().first(), "restart");
    QVERIFY(waitUntil([&] {
        // The first restart frame decides: its payload must be the single byte 1.
        for (const auto& frame : rig->receiver->receivedFrames())
            if (frame.type == MSG_RESTART && frame.subId == 128)
                return frame.payload == QByteArray("\x01", 1);
        return false;
    }));
}

void TestToolWiring::commandBuilderIsASettingsPage()
{
    // Set before the settings window exists, so its page buttons see the binary mode from the
    // start. No monitoring window is opened here.
    rig->model->setInterfaceMode(INTERFACE_BINARY);
    SettingsContainerWidget settings;
    settings.setModel(rig->model);
    settings.setController(rig->controller);
    settings.show();
    auto* button = settings.findChild<QRadioButton*>(QStringLiteral("radBtnCommandBuilder"));
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    QVERIFY(waitUntil([&] { return qobject_cast<CommandBuilderWidget*>(settings.currentPage()); }));
    auto* page = qobject_cast<CommandBuilderWidget*>(settings.currentPage());
    // The type field is read as hexadecimal: "c8" is 12 * 16 + 8 = 200, the 0xC8 looked for below.
    QTest::keyClicks(page->findChild<QLineEdit*>(QStringLiteral("editType")), "c8");
    QTest::keyClicks(page->findChild<QLineEdit*>(QStringLiteral("editId")), "7");
    // Cleared after typing, so a matching frame can only have arrived after this point.
    rig->receiver->clearReceivedFrames();
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSend")), Qt::LeftButton);
    QVERIFY(waitUntil([&] {
        for (const auto& frame : rig->receiver->receivedFrames())
            if (frame.type == 0xC8 && frame.subId == 7)
                return true;
        return false;
    }));
}

QTEST_MAIN(TestToolWiring)
#include "tst_toolwiring.moc"
