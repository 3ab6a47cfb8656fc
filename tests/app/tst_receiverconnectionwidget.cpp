/*
 * Checks the connection screen against real endpoints: a pseudo-terminal for the serial port and a
 * QTcpServer on the loopback address for TCP. A typical test builds a fresh Screen, fills the form
 * through widgets found by object name, clicks Connect, then reads the link's mode, the
 * receiverConnected signal and the message boxes. Spies and box answerers are set up ahead of the
 * event they have to catch. Refusals are checked right after the click, while the outcome of a TCP
 * connection arrives later through the event loop and has to be waited for.
 */
#include "app/connectionwidget.h"
#include "app/receiverconnectionwidget.h"
#include "core/controller.h"
#include "core/readerproxy.h"
#include "support/modalboxanswerer.h"
#include "support/ptypair.h"
#include "support/typedminus.h"
#include "support/waituntil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QtTest>

// Has to stand at global scope, outside the unnamed namespace, because the macro specialises a Qt
// template for the type.
Q_DECLARE_METATYPE(ConnectionMode)

namespace {

// A TCP port on which nothing listens: taken from a server that is closed again.
quint16 closedPort()
{
    QTcpServer server;
    // No port is passed, so the system picks a free one.
    server.listen(QHostAddress::LocalHost);
    // Read before close(), since a server that is not listening reports port 0.
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace

class TestReceiverConnectionWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formDefaults();
    void tcpPortIsChecked_data();
    void tcpPortIsChecked();
    void baudRateIsChecked_data();
    void baudRateIsChecked();
    void typedMinusRefusedByName_data();
    void typedMinusRefusedByName();
    void everyFieldKeepsATypedMinus();
    void failedConnectionThenSuccess();
    void serialConnectionReportsAutoDetect();
    void autoDetectIsOffOverTcp();
    void linkFailureWhileMonitoringShowsOneBox();

private:
    // The widget under test with its controller, built anew in each test so that no link or form
    // state carries over.
    struct Screen
    {
        Screen()
        {
            screen.setController(&controller);
            form = screen.findChild<ConnectionWidget*>("connectionWidget");
        }
        // setText() does not go through a validator, so values such as "abc" or "-1" reach the
        // port field here even where typing them might be stopped.
        void chooseTcp(const QString& host, const QString& port)
        {
            screen.findChild<QRadioButton*>("rBtnSocket")->setChecked(true);
            screen.findChild<QLineEdit*>("editHostAddress")->setText(host);
            screen.findChild<QLineEdit*>("editPort")->setText(port);
        }
        void connectClick()
        {
            // Returns once the button's handlers have run. What they leave to the event loop has
            // not happened yet, so the caller must wait for it.
            QTest::mouseClick(screen.findChild<QPushButton*>("btnConnect"), Qt::LeftButton);
        }
        ReaderProxy* link() { return controller.getReaderProxy(); }

        // Declared before the screen, so it is built first and destroyed last: the screen is given
        // its address and must not outlive it.
        Controller controller;
        ReceiverConnectionWidget screen;
        ConnectionWidget* form = nullptr;
    };
};

void TestReceiverConnectionWidget::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariants looked up by type name. Without the
    // registration the protocol argument of receiverConnected could not be read back with
    // value<INTERFACE_MODE>().
    qRegisterMetaType<INTERFACE_MODE>("INTERFACE_MODE");
    qRegisterMetaType<ConnectionMode>("ConnectionMode");
}

void TestReceiverConnectionWidget::formDefaults()
{
    Screen s;
    QCOMPARE(s.screen.objectName(), QString("ReceiverConnectionWidget"));
    QCOMPARE(s.screen.windowTitle(), QString("Connection"));
    auto* baud = s.screen.findChild<QComboBox*>("comBoxBaudRate");
    QStringList rates;
    for (int i = 0; i < baud->count(); ++i)
        rates << baud->itemText(i);
    // The whole list is compared, so an added, missing or reordered rate fails as well.
    QCOMPARE(rates, (QStringList{"9600", "19200", "38400", "115200", "460800"}));
    QCOMPARE(baud->currentText(), QString("115200"));
    QCOMPARE(s.screen.findChild<QComboBox*>("comBoxProtocol")->currentText(),
             QString("KVX_Binary"));
    QCOMPARE(s.screen.findChild<QComboBox*>("comBoxProtocolTCPIP")->currentText(),
             QString("NMEA"));
    QVERIFY(s.screen.findChild<QRadioButton*>("rBtnSerialPort")->isChecked());
    QVERIFY(!s.screen.findChild<QWidget*>("widgetSocket")->isEnabled());
    QVERIFY(s.screen.findChild<QPushButton*>("btnConnect")->isEnabled());

    // With no mode chosen there is nothing to connect to, so the button goes off; choosing TCP
    // below must bring it back and swap which group of fields is enabled.
    s.form->setConnectionMode(CONNECTION_NONE);
    QVERIFY(!s.screen.findChild<QPushButton*>("btnConnect")->isEnabled());
    s.form->setConnectionMode(CONNECTION_TCP_SOCKET);
    QVERIFY(s.screen.findChild<QPushButton*>("btnConnect")->isEnabled());
    QVERIFY(s.screen.findChild<QWidget*>("widgetSocket")->isEnabled());
    QVERIFY(!s.screen.findChild<QWidget*>("widgetSerialPort")->isEnabled());
}

// The rows sit on both sides of each limit: 1 and 65535 pass, 0 and 65536 do not. Cut to 16 bits,
// 65536 would become 0, 70000 would become 4464 and -1 would become 65535, so the check has to
// come before such a conversion.
void TestReceiverConnectionWidget::tcpPortIsChecked_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("5000") << "5000" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("65535") << "65535" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("70000") << "70000" << false;
    QTest::newRow("65536") << "65536" << false;
    QTest::newRow("-1") << "-1" << false;
    QTest::newRow("abc") << "abc" << false;
}

void TestReceiverConnectionWidget::tcpPortIsChecked()
{
    QFETCH(QString, port);
    QFETCH(bool, accepted);
    Screen s;
    s.chooseTcp("127.0.0.1", port);
    // Made before the click: a refusal shows its box inside the click, which would not return
    // until somebody answered it.
    ModalBoxAnswerer boxes;
    s.connectClick();
    if (accepted) {
        // Read straight after the click, with no wait: the link takes its mode when the attempt
        // starts. Nothing has to listen on port 5000 or 65535 for the row to pass.
        QCOMPARE(s.link()->getConnectionMode(), CONNECTION_TCP_SOCKET);
        QString host;
        int linkPort = 0;
        QVERIFY(s.link()->getSocketSettings(host, linkPort));
        QCOMPARE(linkPort, port.toInt());
    } else {
        QCOMPARE(s.link()->getConnectionMode(), CONNECTION_NONE);
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.texts().first().startsWith("Port:"), qPrintable(boxes.texts().first()));
    }
}

// 57600 is not in the drop-down list, so it shows that a typed rate is accepted. The large numbers
// guard against narrowing: 99999999999 cut to 32 bits is 1215752191, which would pass for a
// positive rate, and 2147483648 is one more than an int can hold.
void TestReceiverConnectionWidget::baudRateIsChecked_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("57600") << "57600" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("99999999999") << "99999999999" << false;
    QTest::newRow("4294967297") << "4294967297" << false; // 1 when cut to 32 bits
    QTest::newRow("2147483648") << "2147483648" << false;
}

void TestReceiverConnectionWidget::baudRateIsChecked()
{
    QFETCH(QString, rate);
    QFETCH(bool, accepted);
    // A real terminal pair lets the test read the rate back from the device rather than trust what
    // the form says.
    PtyPair pty;
    QVERIFY(pty.isValid());
    Screen s;
    s.form->setSerialPortNames({pty.slaveName()});
    s.screen.findChild<QComboBox*>("comBoxBaudRate")->setEditText(rate);
    ModalBoxAnswerer boxes;
    QSignalSpy connected(&s.screen, &ReceiverConnectionWidget::receiverConnected);
    s.connectClick();
    if (accepted) {
        QCOMPARE(s.link()->getConnectionMode(), CONNECTION_SERIAL_PORT);
        // Polls for up to five seconds, so the signal may come during the click or after it.
        QTRY_COMPARE(connected.count(), 1);
        QCOMPARE(pty.slaveBaudRate(), rate.toInt());
    } else {
        QCOMPARE(s.link()->getConnectionMode(), CONNECTION_NONE);
        QCOMPARE(boxes.count(), 1);
        // Positive or not, the number is refused with the range it must lie in.
        QCOMPARE(boxes.texts().first(),
                 QStringLiteral("Baud rate: enter a number from 1 to 2147483647."));
        QCOMPARE(connected.count(), 0);
    }
}

// Several rows would turn into valid input if the minus were lost: "-115200" would become a listed
// rate, and "-%1" the very port the server listens on. With port 40000 the last row types
// "-40000", and a dropped sign would then produce a real connection.
void TestReceiverConnectionWidget::typedMinusRefusedByName_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QString>("typed"); // "%1" stands for the listening port
    QTest::addColumn<QString>("named"); // how the message begins
    QTest::newRow("baud rate -1") << false << "-1" << "Baud rate:";
    QTest::newRow("baud rate -115200") << false << "-115200" << "Baud rate:";
    QTest::newRow("baud rate - alone") << false << "-" << "Baud rate:";
    QTest::newRow("TCP port -1") << true << "-1" << "Port:";
    QTest::newRow("TCP port minus the listening one") << true << "-%1" << "Port:";
}

// A minus typed key by key into the baud rate or the TCP port stays as typed
// (the baud box completes nothing from it), and Connect refuses it with a
// message that names the field: no link is made, nothing is opened.
void TestReceiverConnectionWidget::typedMinusRefusedByName()
{
    QFETCH(bool, tcp);
    QFETCH(QString, typed);
    QFETCH(QString, named);

    PtyPair pty;
    QVERIFY(pty.isValid());
    // Kept to show at the end that the refused attempt did not touch the terminal's settings.
    const int ptyRate = pty.slaveBaudRate();
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    typed.replace(QStringLiteral("%1"), QString::number(server.serverPort()));

    Screen s;
    s.form->setSerialPortNames({pty.slaveName()});
    s.screen.show();
    // Typed keys and focus need an active window, so the test stops here if the window never
    // becomes one.
    QVERIFY(QTest::qWaitForWindowActive(&s.screen));
    QLineEdit* edit = nullptr;
    if (tcp) {
        auto* socket = s.screen.findChild<QRadioButton*>("rBtnSocket");
        // By default the click goes to the middle of the widget, which can lie beyond the label of
        // a wide radio button. Six pixels from the left edge hits the indicator.
        QTest::mouseClick(socket, Qt::LeftButton, Qt::NoModifier, QPoint(6, socket->height() / 2));
        QVERIFY(socket->isChecked());
        QTest::keyClicks(s.screen.findChild<QLineEdit*>("editHostAddress"), "127.0.0.1");
        edit = s.screen.findChild<QLineEdit*>("editPort");
    } else {
        edit = s.screen.findChild<QComboBox*>("comBoxBaudRate")->lineEdit();
    }
    // The old content is deleted and the new text typed key by key, so validator and completer
    // take part as they do for a user; setText() would pass them by.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);

    ModalBoxAnswerer boxes;
    QSignalSpy connected(&s.screen, &ReceiverConnectionWidget::receiverConnected);
    s.connectClick();
    QVERIFY(boxes.waitForBoxes(1));
    // Compared a second time because the click moves on from the field, and neither that nor the
    // refusal may rewrite the text.
    QCOMPARE(edit->text(), typed);
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.texts().first().startsWith(named), qPrintable(boxes.texts().first()));
    QCOMPARE(s.link()->getConnectionMode(), CONNECTION_NONE);
    QCOMPARE(connected.count(), 0);
    QCOMPARE(pty.slaveBaudRate(), ptyRate);
    // A socket that reached the server would be waiting here, since the test never takes one off
    // the queue.
    QVERIFY(!server.hasPendingConnections());
}

// Every field of the screen the user can type into keeps a typed "-1", in
// both link modes, for Connect to refuse or to use as typed.
void TestReceiverConnectionWidget::everyFieldKeepsATypedMinus()
{
    Screen s;
    s.screen.show();
    QVERIFY(QTest::qWaitForWindowActive(&s.screen));
    QStringList dropped;
    const QStringList serial = typeMinusIntoEveryField(&s.screen, dropped);
    QVERIFY(serial.contains("comBoxBaudRate"));
    s.form->setConnectionMode(CONNECTION_TCP_SOCKET);
    const QStringList socket = typeMinusIntoEveryField(&s.screen, dropped);
    QVERIFY(socket.contains("editPort"));
    QVERIFY(socket.contains("editHostAddress"));
    QCOMPARE(dropped, QStringList());
}

// One screen goes through a refused connection and then a good one, which shows that a failure
// leaves the form and the link usable for another try.
void TestReceiverConnectionWidget::failedConnectionThenSuccess()
{
    Screen s;
    QSignalSpy connected(&s.screen, &ReceiverConnectionWidget::receiverConnected);
    ModalBoxAnswerer boxes;
    s.chooseTcp("127.0.0.1", QString::number(closedPort()));
    s.connectClick();
    // The failure is reported from the event loop, not inside the click, hence the wait.
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.titles(), QStringList{"Connection error."});
    QCOMPARE(boxes.texts(), QStringList{"Connection to receiver error has occurred."});
    QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
    QCOMPARE(connected.count(), 0);

    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString port = QString::number(server.serverPort());
    s.chooseTcp("127.0.0.1", port);
    s.connectClick();
    // wait() only sees signals emitted after it is called, so this relies on the connection
    // completing after the click has returned. The same holds for the other TCP tests.
    QVERIFY(connected.wait(3000));
    QCOMPARE(connected.count(), 1);
    // The arguments are, in order, the auto-detect flag, the protocol and the port. NMEA is
    // expected because the TCP protocol box was left at its default.
    QCOMPARE(connected.first().at(0).toBool(), false);
    QCOMPARE(connected.first().at(1).value<INTERFACE_MODE>(), INTERFACE_NMEA);
    QCOMPARE(connected.first().at(2).toString(), port);
    // Leaves time for a second signal, which the count below would catch. The one box counted is
    // still that of the first attempt.
    QTest::qWait(50);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(boxes.count(), 1);
}

void TestReceiverConnectionWidget::serialConnectionReportsAutoDetect()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    Screen s;
    s.form->setSerialPortNames({pty.slaveName()});
    auto* autoDetect = s.screen.findChild<QCheckBox*>("chBoxAutoDetect");
    QTest::mouseClick(autoDetect, Qt::LeftButton);
    QVERIFY(autoDetect->isChecked());
    QVERIFY(!s.screen.findChild<QComboBox*>("comBoxBaudRate")->isEnabled());
    QSignalSpy connected(&s.screen, &ReceiverConnectionWidget::receiverConnected);
    s.connectClick();
    // No wait here: over the serial port the signal is emitted before the click returns.
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.first().at(0).toBool(), true);
    QCOMPARE(connected.first().at(1).value<INTERFACE_MODE>(), INTERFACE_BINARY);
    // For a serial link the third argument is the port's name, where a TCP link gives the port
    // number as text.
    QCOMPARE(connected.first().at(2).toString(), pty.slaveName());
    // The rate box is disabled by auto-detect, yet the port is still opened at the rate it shows.
    QCOMPARE(pty.slaveBaudRate(), 115200);
}

void TestReceiverConnectionWidget::autoDetectIsOffOverTcp()
{
    Screen s;
    // Ticked while the serial mode is still chosen, so the tick is left over when the form changes
    // to TCP; the signal must report false all the same.
    QTest::mouseClick(s.screen.findChild<QCheckBox*>("chBoxAutoDetect"), Qt::LeftButton);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    s.chooseTcp("127.0.0.1", QString::number(server.serverPort()));
    // Chosen because it differs from the default NMEA: the protocol reported below can then only
    // come from this box.
    s.screen.findChild<QComboBox*>("comBoxProtocolTCPIP")->setCurrentText("KVX_Binary");
    QSignalSpy connected(&s.screen, &ReceiverConnectionWidget::receiverConnected);
    s.connectClick();
    QVERIFY(connected.wait(3000));
    QCOMPARE(connected.first().at(0).toBool(), false);
    QCOMPARE(connected.first().at(1).value<INTERFACE_MODE>(), INTERFACE_BINARY);
}

void TestReceiverConnectionWidget::linkFailureWhileMonitoringShowsOneBox()
{
    Screen s;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    s.chooseTcp("127.0.0.1", QString::number(server.serverPort()));
    QSignalSpy connected(&s.screen, &ReceiverConnectionWidget::receiverConnected);
    s.connectClick();
    QVERIFY(connected.wait(3000));
    // Made only once the link is up, so its count covers nothing but the failures emitted below.
    ModalBoxAnswerer boxes;
    // The link reports twice before the first box is up.
    emit s.link()->error();
    emit s.link()->error();
    QCOMPARE(boxes.count(), 0); // posted, not run inside the link's signal
    QVERIFY(boxes.waitForBoxes(1));
    // Gives a box for the second report time to appear; both reports must end in the one box
    // already answered.
    QTest::qWait(100);
    QCOMPARE(boxes.count(), 1);
    emit s.link()->error(); // a later failure is told again
    QVERIFY(boxes.waitForBoxes(2));
}

QTEST_MAIN(TestReceiverConnectionWidget)
#include "tst_receiverconnectionwidget.moc"
