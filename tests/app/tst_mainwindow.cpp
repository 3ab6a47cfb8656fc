/*
 * Exercises the connection window from start to finish: stored geometry, language switching, and
 * the way it gives place to the monitoring window and comes back. The connecting tests start a
 * FakeReceiver, fill in the form through connectOverTcp and poll shownDisplay until the new window
 * is visible. Objects that may disappear by deferred deletion are held in QPointer, which turns
 * null when they go. Tests enter a temporary directory before building a window, as settings.ini
 * is opened by a relative path.
 */
#include "app/displaycontainerwidget.h"
#include "app/mainwindow.h"
#include "app/receiverconnectionwidget.h"
#include "core/controller.h"
#include "core/model.h"
#include "monitorrig.h"
#include "support/modalboxanswerer.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Returns null while no display is visible, so it serves as the condition of a wait. A display
// that is closed but not yet deleted is hidden and does not count.
DisplayContainerWidget* shownDisplay()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* display = qobject_cast<DisplayContainerWidget*>(widget))
            if (display->isVisible())
                return display;
    return nullptr;
}

// Returns right after the click without waiting for anything; callers have to wait for
// shownDisplay and for frames at the receiver themselves.
void connectOverTcp(MainWindow& window, quint16 port)
{
    window.findChild<QRadioButton*>("rBtnSocket")->setChecked(true);
    window.findChild<QLineEdit*>("editHostAddress")->setText("127.0.0.1");
    window.findChild<QLineEdit*>("editPort")->setText(QString::number(port));
    QTest::mouseClick(window.findChild<QPushButton*>("btnConnect"), Qt::LeftButton);
}

// Opening the monitoring window paints its sub-windows and the map first; on a
// loaded machine that alone takes seconds before the first request goes out.
constexpr int kOpenMs = 20000;

// Objects given to deleteLater are destroyed when their DeferredDelete event is delivered, and
// processEvents alone may leave such events pending. They are therefore sent explicitly, for all
// receivers, before the remaining events are handled.
void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void firstStartAndGeometry();
    void systemLocale_data();
    void systemLocale();
    void oneTranslatorAtATime();
    void connectDisconnectReconnect();
    void closingTheDisplayStoresBothGeometries();
};

void TestMainWindow::firstStartAndGeometry()
{
    TemporaryWorkingDirectory directory;
    {
        MainWindow window;
        // With no stored geometry the window opens at 350x500; the new size set below differs from
        // it, so the second window shows whether the stored value was used.
        QCOMPARE(window.size(), QSize(350, 500));
        QCOMPARE(window.windowTitle(), QString("KVX Browser 6.2.2"));
        QVERIFY(!window.windowIcon().isNull());
        window.resize(400, 520);
    }
    // Opened after the first window has gone out of scope, so what that window stored up to its
    // destruction can be read.
    QSettings settings("settings.ini", QSettings::IniFormat);
    QVERIFY(settings.contains("MainWindow/geometry"));
    MainWindow again;
    QCOMPARE(again.size(), QSize(400, 520));
}

// Covers Russian with and without a country, and languages that are expected to end up with the
// English texts.
void TestMainWindow::systemLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("connect");
    QTest::addColumn<QString>("port");
    QTest::newRow("ru_RU") << "ru_RU" << QString::fromUtf8("Подключить")
                           << QString::fromUtf8("Порт:");
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("Подключить")
                             << QString::fromUtf8("Порт:");
    QTest::newRow("en_US") << "en_US" << "Connect" << "Port:";
    QTest::newRow("de_DE") << "de_DE" << "Connect" << "Port:";
    QTest::newRow("C") << "C" << "Connect" << "Port:";
}

void TestMainWindow::systemLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, connect);
    QFETCH(QString, port);
    TemporaryWorkingDirectory directory;
    MainWindow window;
    // What the constructor does with the system locale.
    window.switchTranslator(QLocale(locale));
    // The language change reaches the widgets as a posted event.
    QTRY_COMPARE(window.findChild<QPushButton*>("btnConnect")->text(), connect);
    // Needs no wait of its own: the button text has changed by now, which shows that the language
    // event has been handled.
    QCOMPARE(window.findChild<QLabel*>("labelPort")->text(), port);
    window.switchTranslator(QLocale(QLocale::English));
}

void TestMainWindow::oneTranslatorAtATime()
{
    TemporaryWorkingDirectory directory;
    MainWindow window;
    auto* ru = window.findChild<QToolButton*>("btnLocaleRu");
    auto* en = window.findChild<QToolButton*>("btnLocaleEn");
    QTest::mouseClick(ru, Qt::LeftButton);
    QTRY_COMPARE(window.findChild<QPushButton*>("btnConnect")->text(),
                 QString::fromUtf8("Подключить"));
    QCOMPARE(window.findChild<QGroupBox*>("groupBox")->title(),
             QString::fromUtf8("Подключение"));
    // The language buttons keep their own names in either language.
    QCOMPARE(ru->text(), QString("Ru"));
    QTest::mouseClick(en, Qt::LeftButton);
    QTest::mouseClick(ru, Qt::LeftButton);
    QTest::mouseClick(en, Qt::LeftButton);
    // A replaced translator may still be waiting for its deferred deletion. Counting before that
    // would find leftovers; after four switches exactly one translator may remain as a child of
    // the window.
    processDeferredDeletes();
    QCOMPARE(window.findChildren<QTranslator*>().size(), 1);
    QTRY_COMPARE(window.findChild<QPushButton*>("btnConnect")->text(), QString("Connect"));
    QCOMPARE(en->text(), QString("En"));
}

void TestMainWindow::connectDisconnectReconnect()
{
    TemporaryWorkingDirectory directory;
    FakeReceiver receiver;
    QVERIFY(receiver.listen());
    MainWindow window;
    window.show();
    // Kept to prove that a disconnect destroys the old controller and model instead of using them
    // again.
    QPointer<Controller> firstController = window.findChild<Controller*>();
    QPointer<Model> firstModel = window.findChild<Model*>();
    QVERIFY(firstController && firstModel);

    connectOverTcp(window, receiver.port());
    QVERIFY(waitUntil([] { return shownDisplay() != nullptr; }, kOpenMs));
    QPointer<DisplayContainerWidget> display = shownDisplay();
    QVERIFY(!window.isVisible());
    QCOMPARE(firstModel->interfaceMode(), INTERFACE_NMEA);
    QVERIFY(receiver.waitForFrames(1, kOpenMs)); // the tag request
    QTRY_VERIFY(display->windowTitle().endsWith(
        QString(" - %1 - UNDEFINED").arg(receiver.port())));

    display->findChild<QAction*>("actionDisconnect")->trigger();
    // The connection window has to be back as soon as the action returns, whereas the old objects
    // go away later and are waited for.
    QVERIFY(window.isVisible());
    QVERIFY(waitUntil([&] { return firstController.isNull() && display.isNull(); }));
    QVERIFY(firstModel.isNull());
    // Looked up after the first controller is known to be gone, so what is found here is a new
    // one.
    QPointer<Controller> secondController = window.findChild<Controller*>();
    QVERIFY(secondController);

    // Frames of the first connection would satisfy the wait below at once; after clearing, a frame
    // has to come from the second one.
    receiver.clearReceivedFrames();
    connectOverTcp(window, receiver.port());
    QVERIFY(waitUntil([] { return shownDisplay() != nullptr; }, kOpenMs));
    QVERIFY(receiver.waitForFrames(1, kOpenMs));
    QVERIFY(!window.isVisible());
    delete shownDisplay();
}

void TestMainWindow::closingTheDisplayStoresBothGeometries()
{
    TemporaryWorkingDirectory directory;
    FakeReceiver receiver;
    QVERIFY(receiver.listen());
    {
        MainWindow window;
        window.show();
        connectOverTcp(window, receiver.port());
        QVERIFY(waitUntil([] { return shownDisplay() != nullptr; }));
        QPointer<DisplayContainerWidget> display = shownDisplay();
        // Closing differs from disconnecting: the display goes away as well, but the connection
        // window stays hidden.
        display->close();
        QVERIFY(waitUntil([&] { return display.isNull(); }));
        QVERIFY(!window.isVisible());
    }
    // The main window has left its scope by now, so both windows have had their chance to write
    // before the file is read.
    QSettings settings("settings.ini", QSettings::IniFormat);
    QVERIFY(settings.contains("MainWindow/geometry"));
    QVERIFY(settings.contains("Window/geometry"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
