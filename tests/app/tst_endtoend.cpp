#include "app/displaycontainerwidget.h"
#include "app/mainwindow.h"
#include "core/controller.h"
#include "core/model.h"
#include "core/sentencehandler.h"
#include "monitorrig.h"
#include "replay/server.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

DisplayContainerWidget* shownDisplay()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* display = qobject_cast<DisplayContainerWidget*>(widget))
            if (display->isVisible())
                return display;
    return nullptr;
}

QList<QByteArray> sampleLines()
{
    QFile file(QStringLiteral(KAVEX_SOURCE_DIR) + "/replay/samples/kvx-sample-nmea.log");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines;
    while (!file.atEnd())
        lines.append(file.readLine());
    return lines;
}

} // namespace

// The replay tool's server plays the bundled sample to the monitor, which is
// connected the way a user connects it: the connection screen, TCP, NMEA.
class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void replayedSampleReachesTheMonitor();
};

void TestEndToEnd::initTestCase()
{
    qRegisterMetaType<GeoCoordinate>("GeoCoordinate");
    qRegisterMetaType<Time>("Time");
    qRegisterMetaType<Date>("Date");
}

void TestEndToEnd::replayedSampleReachesTheMonitor()
{
    TemporaryWorkingDirectory directory;
    const QList<QByteArray> lines = sampleLines();
    QCOMPARE(lines.size(), 3600);
    Server server;
    server.InitFromPort(0);
    QVERIFY(server.isListening());

    MainWindow window;
    window.show();
    window.findChild<QRadioButton*>("rBtnSocket")->setChecked(true);
    window.findChild<QLineEdit*>("editHostAddress")->setText("127.0.0.1");
    window.findChild<QLineEdit*>("editPort")->setText(QString::number(server.listeningPort()));
    QTest::mouseClick(window.findChild<QPushButton*>("btnConnect"), Qt::LeftButton);
    QVERIFY(waitUntil([] { return shownDisplay() != nullptr; }));
    QVERIFY(waitUntil([&] { return server.clientCount() == 1; }));
    auto* controller = window.findChild<Controller*>();
    auto* model = window.findChild<Model*>();
    QCOMPARE(model->interfaceMode(), INTERFACE_NMEA);

    SentenceHandler* handler = controller->getSentenceHandler();
    QSignalSpy positions(handler, qOverload<GeoCoordinate>(&SentenceHandler::setCoordinate));
    QSignalSpy times(handler, &SentenceHandler::setUTC);
    QSignalSpy dates(handler, qOverload<Date>(&SentenceHandler::setDate));
    QSignalSpy satellites(handler, &SentenceHandler::setSatellites);

    // The first two seconds of the recording: 20 lines each.
    qint64 clients = 0;
    qint64 written = 0;
    for (int i = 0; i < 40; ++i)
        server.writeToAll(lines.at(i), &clients, &written);
    QCOMPARE(clients, qint64(1));
    // The greeting has no line end of its own: the first line after it is lost.
    QVERIFY(waitUntil([&] {
        return !positions.isEmpty() && !times.isEmpty()
            && qAbs(times.last().first().value<Time>().seconds - 1.0) < 1e-9;
    }));

    // 093001.00, 4807.0384283 N, 01131.0020051 E, 520.002 m above the geoid and
    // 47 m of geoid above the ellipsoid, 14 May 2024.
    const GeoCoordinate last = model->receiverCoordinates();
    QVERIFY(last.isValid());
    QVERIFY(qAbs(last.latitudeDegrees() - (48 + 7.0384283 / 60)) < 1e-9);
    QVERIFY(qAbs(last.longitudeDegrees() - (11 + 31.0020051 / 60)) < 1e-9);
    QVERIFY(qAbs(last.altitudeMetres() - 567.002) < 1e-6);
    const Time utc = times.last().first().value<Time>();
    QVERIFY(utc.valid);
    QCOMPARE(utc.hours, 9);
    QCOMPARE(utc.minutes, 30);
    QVERIFY(qAbs(utc.seconds - 1.0) < 1e-9);
    QVERIFY(!dates.isEmpty());
    const Date date = dates.last().first().value<Date>();
    QVERIFY(date.isValid());
    QCOMPARE(date.day, 14);
    QCOMPARE(date.month, 5);
    QCOMPARE(date.year, 2024);
    QVERIFY(!satellites.isEmpty());

    auto text = [&](const char* name) {
        auto* edit = shownDisplay()->findChild<QLineEdit*>(name);
        return edit ? edit->text() : QString("<none>");
    };
    auto label = [&](const char* name) {
        auto* l = shownDisplay()->findChild<QLabel*>(name);
        return l ? l->text() : QString("<none>");
    };
    // What the general information window shows of that epoch; the tables count
    // the used satellites of GSA over the distinct satellites of GSV.
    QCOMPARE(text("editUTC"), QString("09:30:01"));
    QCOMPARE(text("editDate"), QString("14.05.24"));
    QCOMPARE(text("editLatitude"), QString::fromUtf8("48° 7' 2.305698\" N"));
    QCOMPARE(text("editLongitude"), QString::fromUtf8("11° 31' 0.120306\" E"));
    QCOMPARE(text("editAltitude"), QString("567.0020 m."));
    QVERIFY(text("editProtocol").startsWith("NMEA"));
    QCOMPARE(label("labelFixedGPS"), QString("8/9"));
    QCOMPARE(label("labelFixedGLONASS"), QString("7/7"));
    QCOMPARE(label("labelFixedGalileo"), QString("6/7"));
    QCOMPARE(label("labelFixedBeiDou"), QString("8/8"));

    delete shownDisplay();
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
