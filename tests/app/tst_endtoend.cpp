/*
 * Drives the whole program over local TCP and compares what its windows show with values worked
 * out beforehand. Each test starts a server of its own, enters the port on the connection screen,
 * clicks the connect button and sends data once the monitoring window is up and the server has a
 * client. One test plays recorded NMEA lines and also watches the sentence handler's signals and
 * the model. The other packs binary records with Payload, using ecefOf and offsetEnu to make the
 * distance and direction on screen predictable. Data arrives through the event loop, so results
 * are polled rather than read at once.
 */
#include "displays/coordinateswidget.h"
#include "app/displaycontainerwidget.h"
#include "app/mainwindow.h"
#include "displays/nmealogwidget.h"
#include "charts/attitudeitems.h"
#include "charts/axeswidget.h"
#include "charts/baselinewidget.h"
#include "core/controller.h"
#include "core/model.h"
#include "core/sentencehandler.h"
#include "monitorrig.h"
#include "support/textviewprobes.h"
#include "replay/server.h"

#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cmath>

namespace {

// Walks the top-level widgets of the application and skips hidden displays. Null comes back while
// none is visible, which lets a test poll this until the connection has opened the window. Each
// test deletes its display as the last step, so that the next one does not find a leftover.
DisplayContainerWidget* shownDisplay()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* display = qobject_cast<DisplayContainerWidget*>(widget))
            if (display->isVisible())
                return display;
    return nullptr;
}

// readLine leaves the line end in place, so the lines can go to the socket unchanged. A file that
// cannot be opened gives an empty list, which the caller's check for 3600 lines turns into a
// failure.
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

// Little-endian payloads as the receiver writes them.
class Payload
{
public:
    Payload() : stream(&bytes, QIODevice::WriteOnly)
    {
        // QDataStream writes big-endian unless told otherwise. With this setting u16(2026), which
        // is 0x07EA, goes out as EA 07.
        stream.setByteOrder(QDataStream::LittleEndian);
    }
    // The writers return the object itself, so a record can be written as one chain in field
    // order. u8 and u16 narrow by a cast that keeps the low bits: u8(300) would write 44 without
    // any complaint.
    Payload& u8(int v) { stream << quint8(v); return *this; }
    Payload& u16(int v) { stream << quint16(v); return *this; }
    Payload& u32(quint32 v) { stream << v; return *this; }
    Payload& i32(qint32 v) { stream << v; return *this; }
    Payload& u64(quint64 v) { stream << v; return *this; }
    // The precision is a lasting setting of the stream and decides the width of float and double
    // alike. f32 and f64 therefore both set it before each value; otherwise an f32 after an f64
    // would take 8 bytes instead of 4 and shift the fields behind it.
    Payload& f32(float v)
    {
        stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
        stream << v;
        return *this;
    }
    Payload& f64(double v)
    {
        stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
        stream << v;
        return *this;
    }
    // Returned by value, so the result outlives the temporary Payload that a chain of writers is
    // called on.
    QByteArray data() const { return bytes; }

private:
    // Must stay declared before stream: members are constructed in this order, and stream is given
    // the address of bytes.
    QByteArray bytes;
    QDataStream stream;
};

// The checksum is the XOR of the characters between "$" and "*", written as two upper-case hex
// digits. For the body "AB" it is 0x41 ^ 0x42 = 0x03, so the result is "$AB*03" and a line end;
// without the padding a sum below 16 would give one digit.
QByteArray nmeaSentence(const QByteArray& body)
{
    quint8 sum = 0;
    for (char c : body)
        sum ^= quint8(c);
    return "$" + body + "*" + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0') + "\r\n";
}

// WGS-84 geodetic position to ECEF, and an east/north/up offset at it.
struct Ecef
{
    double x, y, z;
};

// Takes degrees and metres. n is the radius of curvature across the meridian, which grows from the
// equator to the poles; the factor 1 - e2 in z accounts for the flattening. At latitude 0,
// longitude 0 and height 0 the sine terms vanish, n equals a, and the result is (6378137, 0, 0).
Ecef ecefOf(double latDeg, double lonDeg, double height)
{
    const double a = 6378137.0;
    const double f = 1 / 298.257223563;
    const double e2 = f * (2 - f);
    const double lat = latDeg * M_PI / 180;
    const double lon = lonDeg * M_PI / 180;
    const double n = a / std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat));
    return {(n + height) * std::cos(lat) * std::cos(lon), (n + height) * std::cos(lat) * std::sin(lon),
            (n * (1 - e2) + height) * std::sin(lat)};
}

// Adds the east and north unit vectors at the given position, scaled by the offsets in metres;
// there is no up component. At latitude 0 and longitude 0, 30 m east and 40 m north add (0, 30,
// 40). The latitude and longitude must be those of the point itself, or the directions are turned.
Ecef offsetEnu(const Ecef& at, double latDeg, double lonDeg, double east, double north)
{
    const double lat = latDeg * M_PI / 180;
    const double lon = lonDeg * M_PI / 180;
    return {at.x - std::sin(lon) * east - std::sin(lat) * std::cos(lon) * north,
            at.y + std::cos(lon) * east - std::sin(lat) * std::sin(lon) * north,
            at.z + std::cos(lat) * north};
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
    void binaryRecordsReachTheMonitor();
};

// QSignalSpy keeps signal arguments as QVariants and can do so just for registered types. Running
// once before the tests, this is in place when the first spy is made.
void TestEndToEnd::initTestCase()
{
    qRegisterMetaType<GeoCoordinate>("GeoCoordinate");
    qRegisterMetaType<Time>("Time");
    qRegisterMetaType<Date>("Date");
}

void TestEndToEnd::replayedSampleReachesTheMonitor()
{
    // Declared first and so destroyed last: the windows below are gone before the temporary
    // directory is.
    TemporaryWorkingDirectory directory;
    const QList<QByteArray> lines = sampleLines();
    QCOMPARE(lines.size(), 3600);
    Server server;
    // Port 0 asks the system for a free port, so runs side by side do not collide. The real number
    // is read back below and typed into the port field.
    server.InitFromPort(0);
    QVERIFY(server.isListening());

    MainWindow window;
    window.show();
    window.findChild<QRadioButton*>("rBtnSocket")->setChecked(true);
    window.findChild<QLineEdit*>("editHostAddress")->setText("127.0.0.1");
    window.findChild<QLineEdit*>("editPort")->setText(QString::number(server.listeningPort()));
    QTest::mouseClick(window.findChild<QPushButton*>("btnConnect"), Qt::LeftButton);
    QVERIFY(waitUntil([] { return shownDisplay() != nullptr; }));
    // The window can be up before the server has accepted the connection. Lines written without a
    // client would reach nobody.
    QVERIFY(waitUntil([&] { return server.clientCount() == 1; }));
    auto* controller = window.findChild<Controller*>();
    auto* model = window.findChild<Model*>();
    QCOMPARE(model->interfaceMode(), INTERFACE_NMEA);

    // The spies are attached before the first line is sent, as a spy records just what is emitted
    // after its construction.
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
        // The emptiness checks come first because last() needs a non-empty list. The condition
        // holds when the latest time has 1 s in its seconds, that is at 09:30:01, the second of
        // the two epochs sent; at 09:30:00 the wait goes on.
        return !positions.isEmpty() && !times.isEmpty()
            && qAbs(times.last().first().value<Time>().seconds - 1.0) < 1e-9;
    }));

    // 093001.00, 4807.0384283 N, 01131.0020051 E, 520.002 m above the geoid and
    // 47 m of geoid above the ellipsoid, 14 May 2024.
    const GeoCoordinate last = model->receiverCoordinates();
    QVERIFY(last.isValid());
    // NMEA packs degrees and minutes into one number: 4807.0384283 is 48 degrees and 7.0384283
    // minutes.
    QVERIFY(qAbs(last.latitudeDegrees() - (48 + 7.0384283 / 60)) < 1e-9);
    QVERIFY(qAbs(last.longitudeDegrees() - (11 + 31.0020051 / 60)) < 1e-9);
    // The model is expected to hold the height above the ellipsoid: 520.002 m + 47 m = 567.002 m.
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
    QVERIFY(updatesShown(shownDisplay()));
    QCOMPARE(text("editUTC"), QString("09:30:01"));
    QCOMPARE(text("editDate"), QString("14.05.24"));
    // The fraction of the minutes becomes seconds: 0.0384283 * 60 = 2.305698, and for the
    // longitude 0.0020051 * 60 = 0.120306.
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

// The fake receiver in binary mode streams an epoch of every record id 16 to
// 31 and an NMEA sentence in a frame; the user connects through the
// connection screen with "KVX_Binary" and sees the values in the windows.
void TestEndToEnd::binaryRecordsReachTheMonitor()
{
    TemporaryWorkingDirectory directory;
    FakeReceiver receiver;
    QVERIFY(receiver.listen());

    // One consistent epoch: 17 Dec 2026, 12:34:56 UTC (45296 s), 55.755 N
    // 37.6175 E (55 45' 18", 37 37' 3"), 150.5 m; the base station 30 m east
    // and 40 m north of the receiver.
    const double lat = 55.755;
    const double lon = 37.6175;
    const double height = 150.5;
    // The base station is derived from the same latitude, longitude and height that the records
    // carry. The distance check depends on this: 30 m and 40 m at right angles make 50 m.
    const Ecef receiverEcef = ecefOf(lat, lon, height);
    const Ecef base = offsetEnu(receiverEcef, lat, lon, 30, 40);
    const double seconds = 45296.0;
    // Builds the layout shared by the three-component records: a 4-byte lead, three doubles and a
    // status byte, 29 bytes in all. The lead is 1000 plus the record id here and comes back as the
    // first number of the log line, which ties a line to its record.
    auto vector = [](quint32 lead, double x, double y, double z, int status) {
        return Payload().u32(lead).f64(x).f64(y).f64(z).u8(status).data();
    };
    // used is 1 or 0 and feeds the "used over in view" labels. system 0 is expected under GPS and
    // system 1 under GLONASS.
    struct GpsEntry
    {
        int system, id, azimuth, elevation, cn1, cn2, used;
    };
    const QVector<GpsEntry> satellites = {
        {0, 5, 120, 45, 42, 0, 1}, {1, 3, 60, 50, 40, 0, 1},
        {0, 12, 200, 30, 38, 35, 1}, {0, 17, 300, 10, 30, 0, 0}};
    // The same satellites in two layouts: 8 bytes per entry for record 23 and 10 for record 26,
    // which has two more bytes after the id. Neither starts with a lead number. The second entry
    // belongs to another system, so the program has to sort the entries by system rather than rely
    // on their order.
    Payload gsv;
    Payload gsv2;
    for (const GpsEntry& s : satellites) {
        gsv.u8(s.system).u8(s.id).u16(s.azimuth).u8(s.elevation).u8(s.cn1).u8(s.cn2).u8(s.used);
        gsv2.u8(s.system).u8(s.id).u8(1).u8(2).u16(s.azimuth).u8(s.elevation).u8(s.cn1).u8(s.cn2).u8(
            s.used);
    }
    // Record id and payload, with values that agree across records. Record 21 marks used
    // satellites by bit number: bits 5 and 12 give 32 + 4096 = 4128 and bit 3 gives 8, as the log
    // line shows. Record 25 holds scaled integers: 285000012 stands for 2850000.12, -250 for
    // -2.50, 45296000 for 45296 s and 15 for 1.5. In record 20, east 6 and north 8 fit the speed
    // of 10.
    const QVector<QPair<int, QByteArray>> records = {
        {16, Payload().u32(1016).u16(2026).u8(12).u8(17).f64(seconds).u8(3).data()},
        {17, vector(1017, 2850000.12, 2195000.34, 5252000.56, 4)},
        {18, vector(1018, 1.25, -2.5, 0.75, 4)},
        {19, Payload().u32(1019).f64(lat).f64(lon).f64(height).u8(4).data()},
        {20, Payload().u32(1020).f64(6.0).f64(8.0).f64(0.5).f64(10.0).f64(36.875).u8(4).data()},
        {21, Payload().u32(1021).f32(2.5f).f32(1.5f).f32(3.0f)
                 .u64((1ull << 5) | (1ull << 12)).u64(1ull << 3).u64(0).u64(0).u64(0)
                 .u32(4).f32(3.5f).u32(2).u8(0).u8(4).u8(0).data()},
        {22, vector(1022, base.x, base.y, base.z, 4)},
        {23, gsv.data()},
        {24, Payload().u32(1024).u8(4).u8(4).u8(3).u8(0).f64(lat).f64(lon).f64(height).f64(10.0)
                 .f64(36.875).f64(0.5).f64(seconds).f32(1.5f).u16(2026).u8(12).u8(17).data()},
        {25, Payload().u32(1025).u8(4).u8(4).u8(3).u8(0).i32(285000012).i32(219500034)
                 .i32(525200056).i32(125).i32(-250).i32(75).i32(45296000).u16(15).u16(2026).u8(12)
                 .u8(17).data()},
        {26, gsv2.data()},
        {27, vector(1027, 0.5, 0.75, 1.25, 4)},
        {28, Payload().u32(1028).u8(4).u8(3).u8(0).u8(0).f64(1.5).f64(-2.25).f64(123.25).f64(seconds)
                 .data()},
        {29, Payload().u32(1029).u8(4).u8(3).u8(0).u8(57).f64(1.5).f64(2.0).f64(0.25).f64(-0.5)
                 .f64(0.5).f64(0.25).f64(seconds).data()},
        {30, vector(1030, 0.25, 0.375, 0.625, 4)},
        {31, vector(1031, 0.5, 0.25, 0.75, 4)},
    };
    QByteArray epoch;
    for (const auto& record : records)
        epoch += FakeReceiver::frame(1, quint8(record.first), record.second);
    // Repeats the position of the binary records, so it does not matter which message updates a
    // field last: 55 degrees 45.3 minutes is 55.755, 37 degrees 37.05 minutes is 37.6175, and
    // 150.5 m plus a geoid height of 0 is 150.5 m.
    const QByteArray gga = nmeaSentence("GPGGA,123456.00,5545.3000,N,03737.0500,E,1,04,1.5,150.5,M,0.0,M,,");
    epoch += FakeReceiver::frame(1, 2, gga);

    MainWindow window;
    window.show();
    window.findChild<QRadioButton*>("rBtnSocket")->setChecked(true);
    window.findChild<QLineEdit*>("editHostAddress")->setText("127.0.0.1");
    window.findChild<QLineEdit*>("editPort")->setText(QString::number(receiver.port()));
    auto* protocol = window.findChild<QComboBox*>("comBoxProtocolTCPIP");
    // findText gives -1 if the entry is absent, which leaves the box without a selection; the
    // comparison below then fails before a connection is tried.
    protocol->setCurrentIndex(protocol->findText("KVX_Binary"));
    QCOMPARE(protocol->currentText(), QString("KVX_Binary"));
    QTest::mouseClick(window.findChild<QPushButton*>("btnConnect"), Qt::LeftButton);
    QVERIFY(waitUntil([] { return shownDisplay() != nullptr; }, 10000));
    QVERIFY(receiver.waitForClient(10000));
    QCOMPARE(window.findChild<Model*>()->interfaceMode(), INTERFACE_BINARY);
    DisplayContainerWidget* display = shownDisplay();
    // The fields read below are spread over several sub-windows, so all are shown, including those
    // a first start leaves hidden.
    for (QMdiSubWindow* subWindow : display->findChild<QMdiArea*>("mdiArea")->subWindowList())
        subWindow->show();

    receiver.startStreaming({epoch}, 100);

    auto field = [&](const char* name) {
        auto* edit = display->findChild<QLineEdit*>(name);
        return edit ? edit->text() : QString("<none>");
    };
    auto label = [&](const char* name) {
        auto* l = display->findChild<QLabel*>(name);
        return l ? l->text() : QString("<none>");
    };
    // Every expectation, by the field the user reads.
    const QString latitude = QString::fromUtf8("55° 45' 18.000000\" N");
    const QString longitude = QString::fromUtf8("37° 37' 3.000000\" E");
    // Fixed-point text with the given number of decimals: f(2.5, 4) is "2.5000".
    auto f = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
    // Object name of each field and the exact text expected in it, units and trailing zeros
    // included. Speed is converted from 10 m/s to 36 km/h in the general window but stays 10.00
    // among the coordinates. The base line length uses the first two components of record 29
    // alone: sqrt(2.0² + 1.5²) = 2.5, shown as "2.5000".
    const QVector<QPair<const char*, QString>> fields = {
        // General Information
        {"editUTC", "12:34:56"},
        {"editDate", "17.12.26"},
        {"editLatitude", latitude},
        {"editLongitude", longitude},
        {"editAltitude", "150.5000 m."},
        {"editHDOP", "1.5"},
        {"editVDOP", "2.5"},
        {"editPDOP", "3.0"},
        {"editSpeed", "36.000 km/h"}, // 10 m/s
        {"editCourse", QString::fromUtf8("36.875°")},
        // Coordinates
        {"editReceiverCoord_ECEF_x", "2850000.1200"},
        {"editReceiverCoord_ECEF_y", "2195000.3400"},
        {"editReceiverCoord_ECEF_z", "5252000.5600"},
        {"editReceiverStsPOS", "FIX"},
        {"editReceiverSpeed_ECEF_vx", "1.25"},
        {"editReceiverSpeed_ECEF_vy", "-2.50"},
        {"editReceiverSpeed_ECEF_vz", "0.75"},
        {"lineEditReceiverCoordLLA_lat", latitude},
        {"lineEditReceiverCoordLLA_lon", longitude},
        {"lineEditReceiverCoordLLA_alt", "150.5000 m."},
        {"lineEditReceiverCoordLLA_posSts", "FIX"},
        {"editReceiverSpeed_ENU_ve", "6.00"},
        {"editReceiverSpeed_ENU_vn", "8.00"},
        {"editReceiverSpeed_ENU_vu", "0.50"},
        {"editReceiverSpeed_ENU_cog", "36.875"},
        {"editReceiverSpeed_ENU_ven", "10.00"},
        {"editReceiverSpeed_ENU_clmb", "0.50"},
        {"editTotalSA", "4"},
        {"editCoordBS_ECEF_x", f(base.x, 4)},
        {"editCoordBS_ECEF_y", f(base.y, 4)},
        {"editCoordBS_ECEF_z", f(base.z, 4)},
        {"editBsStsPOS", "FIX"},
        {"lineEditReceiverCoordLLA_lat_std", "0.5000"},
        {"lineEditReceiverCoordLLA_lon_std", "0.7500"},
        {"lineEditReceiverCoordLLA_alt_std", "1.2500"},
        {"editReceiverCoord_ECEF_std_x", "0.2500"},
        {"editReceiverCoord_ECEF_std_y", "0.3750"},
        {"editReceiverCoord_ECEF_std_z", "0.6250"},
        {"editReceiverSpeed_ECEF_vx_std", "0.50"},
        {"editReceiverSpeed_ECEF_vy_std", "0.25"},
        {"editReceiverSpeed_ECEF_vz_std", "0.75"},
        {"editARF", "3.50"},
        {"editAgeBS", "2"},
        // Course
        {"editSAx", "1.500"},
        {"editSAy", "2.000"},
        {"editSAz", "0.250"},
        {"editMAx", "-0.500"},
        {"editMAy", "0.500"},
        {"editMAz", "0.250"},
        {"editLenghtBL", f(std::sqrt(2.0 * 2.0 + 1.5 * 1.5), 4)},
        {"editStsPOS", "FIX"},
    };
    // Collects each field that differs instead of stopping at the first, so a single run reports
    // them together. An empty list means that the fields all match.
    auto mismatches = [&] {
        QStringList wrong;
        for (const auto& expected : fields)
            if (field(expected.first) != expected.second)
                wrong << QString("%1: \"%2\" instead of \"%3\"")
                             .arg(expected.first, field(expected.first), expected.second);
        return wrong;
    };
    // The result of the wait is dropped on purpose: after a timeout the check below fails with the
    // list of fields that are still wrong.
    waitUntil([&] { return mismatches().isEmpty(); }, 15000);
    QVERIFY2(mismatches().isEmpty(), qPrintable(mismatches().join("; ")));

    // Satellite tables: used over in view, per system.
    QVERIFY(waitUntil([&] {
        // Satellites 5 and 12 are used and 17 is just in view, hence 2/3; satellite 3 is the lone
        // entry of the other system, hence 1/1.
        return label("labelFixedGPS") == "2/3" && label("labelFixedGLONASS") == "1/1";
    }, 15000));

    // Course: the attitude angles in the captions.
    auto* axes = display->findChild<AxesWidget*>();
    QVERIFY(axes);
    QVERIFY(waitUntil([&] {
        // Record 28 carries 1.5, -2.25 and 123.25 in this order: roll, pitch, course.
        return axes->captionItem(AxesWidget::ROLL)->valueText() == "1.500"
            && axes->captionItem(AxesWidget::PITCH)->valueText() == "-2.250"
            && axes->captionItem(AxesWidget::COURSE)->valueText() == "123.250";
    }, 15000));

    // Base line: the receiver 50 m from the base station, south-west of it.
    auto* baseLine = display->findChild<BaseLineWidget*>();
    QVERIFY(baseLine);
    auto* distance = baseLine->findChild<QLineEdit*>("editDistance");
    QVERIFY(waitUntil([&] { return std::abs(distance->text().toDouble() - 50.0) < 0.01; }, 15000));
    // Direction from the base station to the receiver, clockwise from north. The receiver lies 30
    // m west and 40 m south, so the angle is 180 + atan(30 / 40) = 180 + 36.87 = 216.87 degrees.
    const double azimuth = 180.0 + std::atan(30.0 / 40.0) * 180.0 / M_PI;
    QVERIFY2(std::abs(baseLine->captionItem()->valueText().toDouble() - azimuth) < 0.01,
             qPrintable(baseLine->captionItem()->valueText()));

    // Message log: the records' lines and the NMEA sentence.
    auto* log = display->findChild<NMEALogWidget*>()->findChild<QPlainTextEdit*>("editMessages");
    // Lines that must appear word for word. In the satellite lines a second signal strength of 0
    // is left blank, and unused places up to four per line are padded with six empty fields each:
    // one place after three satellites, three places or 18 commas after one. Times such as 123456
    // are the 45296 s written as hours, minutes and seconds.
    const QStringList lines = {
        "$RTIME_RDATE,1016,2026,12,17,45296.00,3",
        "$RPOS_ECEF,1017,2850000.12,2195000.34,5252000.56,4",
        "$RPOS_LLA,1019,55.7550,37.6175,150.50,4",
        "$RVEL_ENU,1020,6.00,8.00,0.50,10.00,36.875,4",
        "$RSOL_ATR,1021,2.50,1.50,3.00,4128,8,0,0,0,4,3.5,2,0,4,0",
        "$GPGSV_FULL,1,1,03,5,120,45,42,,1,12,200,30,38,35,1,17,300,10,30,,0,,,,,,",
        "$GLGSV_FULL,1,1,01,3,60,50,40,,1" + QString(18, ','),
        "$RSOL_iFULL,1025,4,4,3,0,2850000.120,2195000.340,5252000.560,1.250,-2.500,0.750,45296,1.500,2026,12,17",
        "$POS_ACR_ENU,1027,0.50,0.75,1.25,4,",
        "$YPR,1028,4,3,0,0,1.50,-2.25,123.25,123456",
        "$HVECT,1029,4,3,0,5,1.50,2.00,0.25,-0.50,0.50, 0.25,123456",
        "$VEL_ACR_ECEF,1031,0.50,0.25,0.75,4,",
        QString::fromLatin1(gga.trimmed()),
    };
    auto missing = [&] {
        // Lines are gathered in a set, so neither their order in the log nor repeats from later
        // epochs matter. The line of record 24 is matched by its start and end only; the 36.00 in
        // it is 10 m/s in km/h.
        QSet<QString> shown;
        bool fullSolution = false;
        for (const QString& line : log->toPlainText().split('\n')) {
            shown.insert(line.trimmed());
            // Latitude and longitude to two decimals depend on rounding.
            fullSolution = fullSolution
                || (line.startsWith("$RSOL_FULL,1024,4,4,3,0,")
                    && line.trimmed().endsWith(",150.50,36.00,36.875,0.50,45296,1.50,2026,12,17"));
        }
        QStringList absent;
        for (const QString& line : lines)
            if (!shown.contains(line))
                absent << line;
        if (!fullSolution)
            absent << "$RSOL_FULL";
        return absent;
    };
    // As with the fields, the wait may time out quietly, and the check after it names the lines
    // that are absent.
    waitUntil([&] { return missing().isEmpty(); }, 15000);
    QVERIFY2(missing().isEmpty(), qPrintable(missing().join(" | ")));

    // The stream ends before the window that shows its data is deleted.
    receiver.stopStreaming();
    delete shownDisplay();
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
