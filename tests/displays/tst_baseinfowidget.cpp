// The general information window: every value slot writes its text or greys
// the field, the clock carries a rounded 60 s into the minutes, the protocol
// field follows the link and the baud-rate search, and the window follows
// the real Controller's signals over a loopback link.
#include "displays/baseinfowidget.h"
#include "displays/debuglogwidget.h"
#include "displays/nmealogwidget.h"
#include "displays/satellitetableswidget.h"
#include "common/latestupdates.h"
#include "core/controller.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"
#include "core/sentencehandler.h"
#include "support/nmearecordtext.h"
#include "support/payloadbuilder.h"
#include "support/ptypair.h"
#include "support/receiverloopback.h"
#include "support/textviewprobes.h"
#include "support/waituntil.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QScrollArea>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The tests compare style sheets as whole strings, so these three must match what the widget sets
// character for character, including the spaces. A field that no setter has touched has an empty
// style sheet, which equals none of them. Red has a selector around it and the other two are bare
// declarations.
const QString kBlack = QStringLiteral("color: black");
const QString kGray = QStringLiteral("color: gray");
const QString kRed = QStringLiteral("QLineEdit { color: red;}");
// NaN compares unequal to everything, itself included, so it slips past a check written as "value
// < low || value > high". Infinity fails such a check only on one side. The tests feed both to the
// setters and the links for that reason.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A full solution (id 24): lead word, position, velocity and time statuses, aux byte,
// latitude, longitude, altitude, speed (m/s), course, climb, seconds of day, HDOP and date.
QByteArray fullSolution(double latitude, double altitude, double speed, double course, float hdop,
                        double seconds = 43503.0, quint8 posSts = 4)
{
    // Byte offsets that other tests depend on: 8 bytes of lead word and statuses, then seven
    // doubles, namely latitude at 8, longitude at 16, altitude at 24, speed at 32, course at 40,
    // climb at 48 and seconds at 56. HDOP follows at 64, the year at 68, month at 70 and day at
    // 71, 72 bytes in all. Longitude, climb and date are fixed here. Changing the order breaks the
    // rows that cut or patch this record.
    return PayloadBuilder()
        .u32(1).u8(posSts).u8(4).u8(3).u8(0)
        .f64(latitude).f64(37.5).f64(altitude).f64(speed).f64(course).f64(-0.5).f64(seconds)
        .f32(hdop).u16(2024).u8(3).u8(9);
}

// Time and date (id 16), both present (status 3).
QByteArray timeAndDate(double seconds, int day = 5, int month = 3, int year = 2024)
{
    // The date comes before the time on the wire, although the arguments take the seconds first.
    // The year is narrowed to 16 bits, so values up to 65535 survive and a row can send the year
    // 10000 as it is.
    return PayloadBuilder().u32(0).u16(quint16(year)).u8(quint8(month)).u8(quint8(day)).f64(seconds).u8(3);
}

// Solution attributes (id 21) with the three DOPs and status 4.
QByteArray solutionAttributes(float vdop, float hdop, float pdop)
{
    // Takes the DOPs in wire order, vertical, horizontal, then position, which differs from the
    // order in which the form lists its fields. A call with swapped arguments still compiles, so
    // check the order when adding a row.
    PayloadBuilder b;
    b.u32(1).f32(vdop).f32(hdop).f32(pdop);
    for (int i = 0; i < 5; ++i)
        b.u64(0);
    // The builder is a named object because the loop appends to it. The zeros and the fixed
    // numbers around the status only fill the record to its length, and no test here reads them
    // back.
    return b.u32(9).f32(2.0f).u32(1).u8(0).u8(4).u8(0);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot named with the suffix _data supplies the
// rows of the slot without it. Each test works on the fields by object name, through the three
// small accessors, so the tests need no access to the widget's members. Tests that go through a
// link wait for the widget to change, since the bytes arrive through the event loop.
class TestBaseInfoWidget : public QObject
{
    Q_OBJECT
private:
    // Returns null for a name the form does not have, and text() and style() dereference the
    // result unchecked. form() verifies the value fields' names one by one, so add a new field
    // there before using it in another test.
    QLineEdit* field(const char* name) const { return widget->findChild<QLineEdit*>(name); }
    QString text(const char* name) const { return field(name)->text(); }
    QString style(const char* name) const { return field(name)->styleSheet(); }
    // Waits until every named field has the style sheet.
    bool waitForStyle(const QStringList& names, const QString& sheet) const
    {
        // All the named fields must have the style at the same moment, not one after another. An
        // empty list is satisfied at once, so a caller with nothing to wait for gets true without
        // any event having been handled.
        return waitUntil([&] {
            return std::all_of(names.cbegin(), names.cend(),
                               [&](const QString& name) { return style(qPrintable(name)) == sheet; });
        });
    }

    // Owned by init() and cleanup(), which make and delete one widget around each test function
    // and each data row. No text or colour carries over from one row to the next.
    BaseInfoWidget* widget = nullptr;

private slots:
    void init() { widget = new BaseInfoWidget; }
    // Runs after the test function has returned, when its local Controller or loopback is already
    // destroyed. The widget therefore outlives the controller it was given in nearly all link
    // tests, not just in the test written for that order.
    void cleanup() { delete widget; }

    void form();
    void clock_data();
    void clock();
    void staleTimes_data();
    void staleTimes();
    void coordinateInvalidKeepsTextGrey();
    void latLonLeavesAltitude();
    void narrowFieldsShowTheStart();
    void dates_data();
    void dates();
    void numbers();
    void invalidNumbersGrey();
    void fixMode_data();
    void fixMode();
    void styleSetOnlyWhenStateChanges();
    void protocolWithoutLink_data();
    void protocolWithoutLink();
    void protocolOnTcpLink();
    void protocolOnSerialLink();
    void baudRateSearch();
    void controllerGoneFirst();
    void clearWindowKeepsProtocolAndStyles();
    void clearDropsWaitingValues();
    void nullControllerStopsUpdates();
    void ggaThroughTheLink();
    void impossibleNmeaNumbersShownAsMissing();
    void impossibleBinaryNumbersShownAsMissing_data();
    void impossibleBinaryNumbersShownAsMissing();
    void timesAndDatesThroughTheLinks_data();
    void timesAndDatesThroughTheLinks();
    void qualityAndHeightThroughTheLink_data();
    void qualityAndHeightThroughTheLink();
    void cutFullSolutionShowsOnlyWhatItHolds_data();
    void cutFullSolutionShowsOnlyWhatItHolds();
    void russianCatalogue();
};

void TestBaseInfoWidget::form()
{
    QCOMPARE(widget->objectName(), QStringLiteral("BaseInfoWidget"));
    QCOMPARE(widget->windowTitle(), QStringLiteral("General Information"));
    QCOMPARE(widget->minimumSize(), QSize(350, 300));
    const char* const names[] = {"editUTC",        "editDate",     "editLatitude", "editLongitude",
                                 "editAltitude",   "editSpeed",    "editCourse",   "editPDOP",
                                 "editHDOP",       "editVDOP",     "editFixMode",  "editQuality",
                                 "editPositioningSystemMode",     "editProtocol"};
    // An untouched field has neither text nor style. Later tests rely on this: an empty text means
    // that no valid value has arrived since the start or the last clear.
    for (const char* name : names) {
        QVERIFY2(field(name), name);
        QVERIFY(field(name)->isReadOnly());
        QCOMPARE(field(name)->text(), QString());
        QCOMPARE(field(name)->styleSheet(), QString());
    }
    QCOMPARE(widget->findChild<QLabel*>("labelProtocol")->text(), QStringLiteral("Format, bitrate"));
    QCOMPARE(widget->findChild<QLabel*>("labelPositioningSystemMode")->text(), QStringLiteral("Mode"));
    auto* tables = widget->findChild<SatelliteTablesWidget*>("satelliteTables");
    QVERIFY(tables);
    // The satellite tables must sit inside the scroll area, at whatever depth, because
    // isAncestorOf() also accepts indirect children.
    QVERIFY(widget->findChild<QScrollArea*>("scrollArea")->isAncestorOf(tables));
}

void TestBaseInfoWidget::clock_data()
{
    // The value is packed as hhmmss in one number for HHMMSS, so 120503 is 12 h 05 min 03 s. The
    // mode travels as an int to spare a metatype for the enumeration.
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::newRow("12:05:03") << 120503.0 << int(Time::HHMMSS) << "12:05:03";
    QTest::newRow("7 s padded") << 120507.0 << int(Time::HHMMSS) << "12:05:07";
    // Below ten seconds a fraction is shown with one decimal and no leading zero, while from ten
    // seconds on only whole seconds appear: 7.5 gives "7.5" but 42.3 gives "42".
    QTest::newRow("7.5 s") << 120507.5 << int(Time::HHMMSS) << "12:05:7.5";
    QTest::newRow("42.3 s") << 120542.3 << int(Time::HHMMSS) << "12:05:42";
    QTest::newRow("59.4 s") << 120559.4 << int(Time::HHMMSS) << "12:05:59";
    // 59.96 rounds to 60, which no clock shows, so the seconds become 00 and the minute 05 becomes
    // 06. In the next row minute 59 overflows as well, and 12:59 becomes 13:00.
    QTest::newRow("59.96 s carries") << 120559.96 << int(Time::HHMMSS) << "12:06:00";
    QTest::newRow("carry into the hour") << 125959.96 << int(Time::HHMMSS) << "13:00:00";
    // The next day's 00:00:00 would stand beside this day's date.
    QTest::newRow("no carry into the next day") << 235959.96 << int(Time::HHMMSS) << "23:59:59";
    // 9.96 is below ten but rounds to 10.0 at one decimal, so it has to come out in the two-digit
    // form and not as "10.0".
    QTest::newRow("9.96 s") << 120509.96 << int(Time::HHMMSS) << "12:05:10";
    QTest::newRow("midnight") << 0.0 << int(Time::HHMMSS) << "00:00:00";
    // 43503 = 12 * 3600 + 5 * 60 + 3, the same moment as the first row. Read as hhmmss the number
    // would mean 4 h 35 min 03 s, so the row fails if the mode is ignored.
    QTest::newRow("seconds of day") << 43503.0 << int(Time::SECONDS_OF_DAY) << "12:05:03";
}

void TestBaseInfoWidget::clock()
{
    QFETCH(double, value);
    QFETCH(int, mode);
    QFETCH(QString, text);
    // The local `text` from QFETCH hides the accessor of the same name, hence the this-> in the
    // comparison below. The other tests with a `text` column do the same.
    widget->setUTC(Time(value, mode));
    QCOMPARE(this->text("editUTC"), text);
    QCOMPARE(style("editUTC"), kBlack);
}

void TestBaseInfoWidget::staleTimes_data()
{
    QTest::addColumn<Time>("time");
    QTest::newRow("not valid") << Time();
    QTest::newRow("nan") << Time(std::numeric_limits<double>::quiet_NaN(), Time::HHMMSS);
    QTest::newRow("infinite") << Time(std::numeric_limits<double>::infinity(), Time::HHMMSS);
    // A finite number can be as harmful as NaN: the hours of 1e18 are about 1e14, far beyond an
    // int, and converting such a double to int is undefined in C++. The range has to be checked
    // before the number is split. The next row does the same below zero and in the other mode.
    QTest::newRow("1e18") << Time(1e18, Time::HHMMSS);
    QTest::newRow("-1e18 seconds of day") << Time(-1e18, Time::SECONDS_OF_DAY);
}

void TestBaseInfoWidget::staleTimes()
{
    QFETCH(Time, time);
    // A good time comes first, so that there is a text to keep. After the stale time a second good
    // one must bring back both the text and the black, which shows that grey is not a final state.
    widget->setUTC(Time(120503.0, Time::HHMMSS));
    widget->setUTC(time);
    QCOMPARE(text("editUTC"), QStringLiteral("12:05:03"));
    QCOMPARE(style("editUTC"), kGray);
    widget->setUTC(Time(120504.0, Time::HHMMSS));
    QCOMPARE(text("editUTC"), QStringLiteral("12:05:04"));
    QCOMPARE(style("editUTC"), kBlack);
}

void TestBaseInfoWidget::coordinateInvalidKeepsTextGrey()
{
    const GeoCoordinate position(53.5, HEMISPHERE_NORTH, 113.25, HEMISPHERE_WEST, 700.5);
    widget->setCoordinate(position);
    QCOMPARE(text("editLatitude"), position.latitudeToString());
    QCOMPARE(text("editLongitude"), position.longitudeToString());
    QCOMPARE(text("editAltitude"), position.altitudeToString());
    // A literal check beside the comparisons with the coordinate's own strings, which would still
    // agree if the formatting itself changed. 53.5 degrees is 53 degrees and 0.5 * 60 = 30
    // minutes.
    QCOMPARE(text("editLatitude"), QString::fromUtf8("53° 30' 0.000000\" N"));
    for (const char* name : {"editLatitude", "editLongitude", "editAltitude"})
        QCOMPARE(style(name), kBlack);

    widget->setCoordinate(GeoCoordinate());
    QCOMPARE(text("editLatitude"), position.latitudeToString());
    QCOMPARE(text("editAltitude"), position.altitudeToString());
    for (const char* name : {"editLatitude", "editLongitude", "editAltitude"})
        QCOMPARE(style(name), kGray);

    // The altitude of -3 is a valid height and must be shown in black. The southern and eastern
    // hemispheres differ from the first position, so a hemisphere left over from it would show in
    // the text.
    const GeoCoordinate next(53.0, HEMISPHERE_SOUTH, 1.0, HEMISPHERE_EAST, -3.0);
    widget->setCoordinate(next);
    QCOMPARE(text("editLongitude"), next.longitudeToString());
    for (const char* name : {"editLatitude", "editLongitude", "editAltitude"})
        QCOMPARE(style(name), kBlack);
}

void TestBaseInfoWidget::latLonLeavesAltitude()
{
    const GeoCoordinate position(10.0, HEMISPHERE_NORTH, 20.0, HEMISPHERE_EAST, 100.0);
    widget->setCoordinate(position);
    // The altitude 999 is there to be ignored. Had this slot written it, the altitude field would
    // no longer match the first position's 100.
    const GeoCoordinate other(11.0, HEMISPHERE_NORTH, 21.0, HEMISPHERE_EAST, 999.0);
    widget->setCoordinateLatLon(other);
    QCOMPARE(text("editLatitude"), other.latitudeToString());
    QCOMPARE(text("editAltitude"), position.altitudeToString());
    widget->setCoordinateLatLon(GeoCoordinate());
    QCOMPARE(style("editLatitude"), kGray);
    QCOMPARE(style("editLongitude"), kGray);
    // An invalid position through this slot greys only latitude and longitude. The altitude keeps
    // the state that setCoordinate() gave it.
    QCOMPARE(style("editAltitude"), kBlack);
    QCOMPARE(text("editLatitude"), other.latitudeToString());
}

// A field narrower than a latitude shows its degrees, not only its seconds.
// The form keeps the fields wide enough for a latitude; a larger font can
// still make them too narrow, which the fixed widths here stand for.
void TestBaseInfoWidget::narrowFieldsShowTheStart()
{
    widget->resize(200, 400);
    for (const char* name : {"editLatitude", "editLongitude"}) {
        QLineEdit* edit = field(name);
        edit->setMinimumWidth(0);
        // The width fits just the degrees and minutes: 48.1173 degrees is 48 degrees and 0.1173 *
        // 60 = 7.04 minutes. The seconds no longer fit, so the field has to choose which end of
        // the text to show.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("48\u00b0 7'")));
    }
    widget->show();
    // The text is set after the window is exposed, so that the fields already have their final,
    // narrow size when the line edit scrolls its content.
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    const GeoCoordinate position(48.1173, HEMISPHERE_NORTH, 11.5167, HEMISPHERE_EAST, 567.0);
    widget->setCoordinate(position);
    QLineEdit* latitude = field("editLatitude");
    QCOMPARE(latitude->text(), position.latitudeToString());
    // Confirms that the text really is wider than the field. Without it the cursor checks would
    // say nothing about what the user sees.
    QVERIFY(latitude->fontMetrics().horizontalAdvance(latitude->text()) > latitude->width());
    // QLineEdit::setText() leaves the cursor at the end and scrolls to it, which hides the
    // degrees. Position 0 means the widget moved the cursor back to the start.
    QCOMPARE(latitude->cursorPosition(), 0);
    QCOMPARE(field("editLongitude")->cursorPosition(), 0);
}

void TestBaseInfoWidget::dates_data()
{
    QTest::addColumn<int>("ddmmyy");
    QTest::addColumn<QString>("text");
    // The packed number loses its leading zero: 50324 is day 50324 / 10000 = 5, month 503 % 100 =
    // 3 and year 24. 10100 is the extreme case, where the two year digits are 00.
    QTest::newRow("5 March 2024") << 50324 << "05.03.24";
    QTest::newRow("31 December 1999") << 311299 << "31.12.99";
    QTest::newRow("1 January 2000") << 10100 << "01.01.00";
}

void TestBaseInfoWidget::dates()
{
    QFETCH(int, ddmmyy);
    QFETCH(QString, text);
    widget->setDate(NavDataValue<int>(ddmmyy));
    QCOMPARE(this->text("editDate"), text);
    widget->setDate(Date());
    QCOMPARE(this->text("editDate"), text);
    QCOMPARE(style("editDate"), kGray);
    // Splits the same number into day, month and a full year. 311299 gives 2000 + 99 = 2099, not
    // 1999, yet the expected text still holds because the field shows only the last two digits of
    // the year.
    widget->setDate(Date(ddmmyy / 10000, (ddmmyy / 100) % 100, 2000 + ddmmyy % 100));
    QCOMPARE(this->text("editDate"), text);
    QCOMPARE(style("editDate"), kBlack);
}

void TestBaseInfoWidget::numbers()
{
    // The values check rounding in both directions: 1.24 goes down to 1.2 and 10.06 goes up to
    // 10.1. 2.0 shows that the decimal is kept when it is zero.
    widget->setHDOP(NavDataValue<double>(1.24));
    widget->setPDOP(NavDataValue<double>(2.0));
    widget->setVDOP(NavDataValue<double>(10.06));
    widget->setSpeed(NavDataValue<double>(12.3454));
    widget->setCourse(NavDataValue<double>(123.456));
    widget->setQuality(NavDataValue<short>(4));
    widget->setPositioningSystemMode(NavDataValue<signed char>('A'));
    QCOMPARE(text("editHDOP"), QStringLiteral("1.2"));
    QCOMPARE(text("editPDOP"), QStringLiteral("2.0"));
    QCOMPARE(text("editVDOP"), QStringLiteral("10.1"));
    QCOMPARE(text("editSpeed"), QStringLiteral("12.345 km/h"));
    QCOMPARE(text("editCourse"), QString::fromUtf8("123.456°"));
    QCOMPARE(text("editQuality"), QStringLiteral("4"));
    QCOMPARE(text("editPositioningSystemMode"), QStringLiteral("A"));
}

void TestBaseInfoWidget::invalidNumbersGrey()
{
    widget->setHDOP(NavDataValue<double>(1.0));
    widget->setSpeed(NavDataValue<double>(5.0));
    widget->setQuality(NavDataValue<short>(1));
    widget->setHDOP(NavDataValue<double>());
    widget->setSpeed(NavDataValue<double>());
    widget->setQuality(NavDataValue<short>());
    // The course has had no valid value before, so there is no text to keep. It turns grey and
    // stays empty instead of showing a zero.
    widget->setCourse(NavDataValue<double>());
    QCOMPARE(text("editHDOP"), QStringLiteral("1.0"));
    QCOMPARE(text("editSpeed"), QStringLiteral("5.000 km/h"));
    QCOMPARE(text("editQuality"), QStringLiteral("1"));
    QCOMPARE(text("editCourse"), QString());
    for (const char* name : {"editHDOP", "editSpeed", "editQuality", "editCourse"})
        QCOMPARE(style(name), kGray);
}

void TestBaseInfoWidget::fixMode_data()
{
    QTest::addColumn<char>("mode");
    QTest::addColumn<int>("dimension");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("current");
    QTest::newRow("3D") << 'A' << 3 << "A 3D" << true;
    QTest::newRow("2D") << 'M' << 2 << "M 2D" << true;
    QTest::newRow("not available") << 'M' << 1 << "M not available" << true;
    // Only the dimensions 1, 2 and 3 have a text. The expected "Z 3D" is what the test sets first,
    // so neither the letter A nor a new dimension may reach the field when the dimension is
    // unknown.
    QTest::newRow("unknown 0 keeps the text") << 'A' << 0 << "Z 3D" << false;
    QTest::newRow("unknown 4 keeps the text") << 'A' << 4 << "Z 3D" << false;
}

void TestBaseInfoWidget::fixMode()
{
    QFETCH(char, mode);
    QFETCH(int, dimension);
    QFETCH(QString, text);
    QFETCH(bool, current);
    // Uses the letter Z, which no row sends, so that a kept text can be told from a newly written
    // one even when the dimension is the same.
    widget->setFixMode('Z', 3);
    widget->setFixMode(static_cast<signed char>(mode), short(dimension));
    QCOMPARE(this->text("editFixMode"), text);
    QCOMPARE(style("editFixMode"), current ? kBlack : kGray);
}

void TestBaseInfoWidget::styleSetOnlyWhenStateChanges()
{
    widget->show(); // only a polished widget restyles
    StyleChangeCounter restyles(field("editHDOP"));
    widget->setHDOP(NavDataValue<double>(1.0));
    // The number of style changes that one switch of state causes is measured, not assumed to be
    // 1. The later checks are multiples of it.
    const int once = restyles.count;
    QVERIFY(once > 0);
    // Ten valid values, 1.0 to 10.0, change the text ten times and the style not at all. Setting a
    // style sheet makes Qt restyle the widget, which would be repeated for every value at the
    // receiver's rate.
    for (int i = 0; i < 10; ++i)
        widget->setHDOP(NavDataValue<double>(1.0 + i));
    QCOMPARE(restyles.count, once);
    QCOMPARE(text("editHDOP"), QStringLiteral("10.0"));
    widget->setHDOP(NavDataValue<double>());
    widget->setHDOP(NavDataValue<double>());
    // Two invalid values in a row add one switch, black to grey, so the total is twice the first
    // count. The second invalid value finds the field already grey.
    QCOMPARE(restyles.count, 2 * once);
    QCOMPARE(style("editHDOP"), kGray);
}

void TestBaseInfoWidget::protocolWithoutLink_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    // The modes are plain numbers so that values outside the enumeration can be sent too. Only 1
    // and 2 have a name to show, and the rest read as unknown.
    QTest::newRow("binary") << 1 << "KVX_Binary, --";
    QTest::newRow("NMEA") << 2 << "NMEA, --";
    QTest::newRow("none") << 3 << "--, --";
    QTest::newRow("undefined") << -1 << "--, --";
    QTest::newRow("zero") << 0 << "--, --";
    QTest::newRow("unknown 7") << 7 << "--, --";
}

void TestBaseInfoWidget::protocolWithoutLink()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    Controller controller;
    widget->setController(&controller);
    // Puts a trial rate into the field first. The expected "--" and the black style then show that
    // a defined protocol replaces both the rate and the red of the search, and does not merely
    // fill an empty field.
    widget->displayTestBaudRate(9600);
    emit controller.getParserProxy()->protocolDefined(INTERFACE_MODE(mode));
    QCOMPARE(this->text("editProtocol"), text);
    QCOMPARE(style("editProtocol"), kBlack);
}

void TestBaseInfoWidget::protocolOnTcpLink()
{
    ReceiverLoopback loopback;
    QVERIFY(loopback.connectLink());
    // The link is already up when the widget gets the controller, so the texts below come from the
    // protocol being defined afterwards. A TCP link has no bit rate, and the second part stays
    // "--".
    widget->setController(&loopback.controller);
    loopback.controller.getParserProxy()->defineProtocol(INTERFACE_BINARY);
    QCOMPARE(text("editProtocol"), QStringLiteral("KVX_Binary, --"));
    loopback.controller.getParserProxy()->defineProtocol(INTERFACE_NMEA);
    QCOMPARE(text("editProtocol"), QStringLiteral("NMEA, --"));
}

void TestBaseInfoWidget::protocolOnSerialLink()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    Controller controller;
    ReaderProxy* link = controller.getReaderProxy();
    // The spy is made before the reader starts, or a quick connection would be missed. The check
    // on isEmpty() covers a signal that came during start(), because wait() only returns true for
    // a new one.
    QSignalSpy connected(link, &iReader::connected);
    link->createSerialPortReader(pty.slaveName(), 115200);
    link->start();
    QVERIFY(!connected.isEmpty() || connected.wait(3000));
    // Polls the speed of the other end of the pseudo-terminal until the requested rate is in
    // force, so the text checked below has a real rate behind it.
    QTRY_COMPARE(pty.slaveBaudRate(), 115200);
    widget->setController(&controller);
    controller.getParserProxy()->defineProtocol(INTERFACE_BINARY);
    QCOMPARE(text("editProtocol"), QStringLiteral("KVX_Binary, 115200"));
    QCOMPARE(style("editProtocol"), kBlack);
    // The end of a successful search on a link that already runs at a known rate must leave the
    // text as it was.
    link->reportBaudRateMaster(true);
    QCOMPARE(text("editProtocol"), QStringLiteral("KVX_Binary, 115200"));
    link->stop();
}

void TestBaseInfoWidget::baudRateSearch()
{
    Controller controller;
    widget->setController(&controller);
    ReaderProxy* link = controller.getReaderProxy();
    // -1 stands for a search with no rate on trial: both halves read as unknown and the field is
    // red. A positive number then shows as the rate being tried, still in red.
    link->reportTestBaudRate(-1);
    QCOMPARE(text("editProtocol"), QStringLiteral("--, --"));
    QCOMPARE(style("editProtocol"), kRed);
    link->reportTestBaudRate(38400);
    QCOMPARE(text("editProtocol"), QStringLiteral("--, 38400"));
    QCOMPARE(style("editProtocol"), kRed);
    // A search that ends without success clears the trial rate. 38400 must not stay in the field
    // as if it had been found.
    link->reportBaudRateMaster(false);
    QCOMPARE(text("editProtocol"), QStringLiteral("--, --"));
    QCOMPARE(style("editProtocol"), kBlack);
    // The rate shown after a success is the link's own, not the last one tried. With no serial
    // link 460800 disappears, while the protocol becomes KVX_Binary without a separate protocol
    // report.
    link->reportTestBaudRate(460800);
    link->reportBaudRateMaster(true); // no serial link here: no rate to show
    QCOMPARE(text("editProtocol"), QStringLiteral("KVX_Binary, --"));
    QCOMPARE(style("editProtocol"), kBlack);
}

// On Disconnect the Controller goes before the monitoring window.
void TestBaseInfoWidget::controllerGoneFirst()
{
    auto* controller = new Controller;
    widget->setController(controller);
    delete controller;
    // Called directly, since no controller is left to send the signal. The widget has to notice
    // that its controller is gone before it asks for the link's rate, and a plain pointer would
    // dangle here.
    widget->protocolDefined(INTERFACE_BINARY);
    QCOMPARE(text("editProtocol"), QStringLiteral("KVX_Binary, --"));
    // Detaching afterwards must work too, although there is nothing left to disconnect from.
    widget->setController(nullptr);
}

void TestBaseInfoWidget::clearWindowKeepsProtocolAndStyles()
{
    widget->setUTC(Time(120503.0, Time::HHMMSS));
    widget->setHDOP(NavDataValue<double>(1.0));
    // HDOP is made grey and UTC left black, so that the clear can be checked against both states.
    // It empties the texts and changes neither colour.
    widget->setHDOP(NavDataValue<double>());
    widget->protocolDefined(INTERFACE_NMEA);
    auto* tables = widget->findChild<SatelliteTablesWidget*>("satelliteTables");
    // One satellite with default values is enough to fill a row, so the row count of 0 after the
    // clear is a real change.
    tables->setSatellites(NAV_SYS_GPS, {SatelliteInfo()});
    widget->clearWindow();
    QCOMPARE(text("editUTC"), QString());
    QCOMPARE(text("editHDOP"), QString());
    QCOMPARE(style("editUTC"), kBlack);
    QCOMPARE(style("editHDOP"), kGray);
    QCOMPARE(text("editProtocol"), QStringLiteral("NMEA, --"));
    QCOMPARE(tables->findChild<QTableView*>("tableGPS")->model()->rowCount(), 0);
    QCOMPARE(tables->findChild<QLabel*>("labelFixedGPS")->text(), QStringLiteral("0/0"));
}

// What waits to be shown, here and in the satellite tables, belongs to the
// time before the clear.
void TestBaseInfoWidget::clearDropsWaitingValues()
{
    Controller controller;
    widget->setController(&controller);
    SentenceHandler* handler = controller.getSentenceHandler();
    SatelliteInfo first;
    first.id = 1;
    SatelliteInfo second;
    second.id = 2;
    // Several values in quick succession, so that some are still waiting when the window is
    // cleared. The handler's signals are emitted directly, and no link or parser is involved.
    emit handler->setHDOP(NavDataValue<double>(1.5));
    emit handler->setHDOP(NavDataValue<double>(2.5));
    emit handler->setPDOP(NavDataValue<double>(3.5));
    emit handler->setSatellites(NAV_SYS_GPS, {first});
    emit handler->setSatellites(NAV_SYS_GPS, {first, second});
    emit handler->setSatellites(NAV_SYS_GLONASS, {second});
    const QList<LatestUpdates*> paced = widget->findChildren<LatestUpdates*>();
    // One pacing object serves the value fields and one the satellite tables. Both must be pending
    // here, or the clear would have nothing to drop and the test would pass for the wrong reason.
    QCOMPARE(paced.size(), 2);
    for (const LatestUpdates* updates : paced)
        QVERIFY(updates->isPending());
    widget->clearWindow();
    // Lets the paced updates run their course after the clear. A value that had survived it would
    // be written now and fail the checks below.
    QVERIFY(updatesShown(widget));
    QCOMPARE(text("editHDOP"), QString());
    QCOMPARE(text("editPDOP"), QString());
    auto* tables = widget->findChild<SatelliteTablesWidget*>("satelliteTables");
    QCOMPARE(tables->findChild<QTableView*>("tableGPS")->model()->rowCount(), 0);
    QCOMPARE(tables->findChild<QTableView*>("tableGLONASS")->model()->rowCount(), 0);
    QCOMPARE(tables->findChild<QLabel*>("labelFixedGPS")->text(), QStringLiteral("0/0"));
    // Values after the clear are shown.
    emit handler->setPDOP(NavDataValue<double>(4.5));
    // The clear must drop only what was waiting, not stop the pacing. One satellite in the list
    // makes the caption read "0/1".
    emit handler->setSatellites(NAV_SYS_GLONASS, {first});
    QVERIFY(updatesShown(widget));
    QCOMPARE(text("editPDOP"), QStringLiteral("4.5"));
    QCOMPARE(tables->findChild<QLabel*>("labelFixedGLONASS")->text(), QStringLiteral("0/1"));
}

void TestBaseInfoWidget::nullControllerStopsUpdates()
{
    Controller controller;
    widget->setController(&controller);
    SentenceHandler* handler = controller.getSentenceHandler();
    emit handler->setHDOP(NavDataValue<double>(1.5));
    emit handler->setDate(Date(1, 2, 2003));
    // The handler reports dates in two forms and both reach the same field. The later one wins:
    // 40506 is day 4, month 5, year 06.
    emit handler->setDate(NavDataValue<int>(40506));
    emit handler->setCoordinate(GeoCoordinate(1.0, HEMISPHERE_NORTH, 2.0, HEMISPHERE_EAST, 3.0));
    emit handler->setSatellites(NAV_SYS_GPS, {SatelliteInfo()});
    QVERIFY(updatesShown(widget));
    QCOMPARE(text("editHDOP"), QStringLiteral("1.5"));
    QCOMPARE(text("editDate"), QStringLiteral("04.05.06"));
    // The expected text is built from a coordinate with the same altitude but another position, as
    // the altitude text depends on the height alone.
    QCOMPARE(text("editAltitude"), GeoCoordinate(0, 0, 3.0).altitudeToString());
    auto* gps = widget->findChild<QLabel*>("labelFixedGPS");
    QCOMPARE(gps->text(), QStringLiteral("0/1"));

    // The controller is still alive here, unlike in the test where it is deleted first, so its
    // signals really are emitted and only the removed connections keep them out.
    widget->setController(nullptr);
    emit handler->setHDOP(NavDataValue<double>(2.5));
    emit handler->setSatellites(NAV_SYS_GPS, {});
    emit controller.getParserProxy()->protocolDefined(INTERFACE_NMEA);
    controller.getReaderProxy()->reportTestBaudRate(-1);
    QVERIFY(updatesShown(widget)); // anything still connected would show now
    QCOMPARE(text("editHDOP"), QStringLiteral("1.5"));
    // The field has been empty throughout: neither attaching nor detaching a controller writes a
    // protocol, only a report does.
    QCOMPARE(text("editProtocol"), QString());
    QCOMPARE(gps->styleSheet(), kBlack);
}

// GGA sentences over the loopback link; a garbled time keeps the last one, grey.
void TestBaseInfoWidget::ggaThroughTheLink()
{
    ReceiverLoopback loopback(INTERFACE_NMEA);
    QVERIFY(loopback.connectLink());
    widget->setController(&loopback.controller);
    // Everything after the time field, so that a sentence can be built around any time. 5321.5000
    // is 53 degrees and 21.5 minutes, shown as 21' 30".
    const QString rest = QStringLiteral(",5321.5000,N,11330.0000,W,1,08,0.9,700.0,M,0.0,M,,");
    loopback.receiver.sendNmeaText(nmeaSentence("GPGGA,120559.96" + rest));
    QVERIFY(waitUntil([&] { return !text("editUTC").isEmpty(); }));
    QCOMPARE(text("editUTC"), QStringLiteral("12:06:00"));
    QCOMPARE(text("editQuality"), QStringLiteral("1"));
    QCOMPARE(text("editLatitude"), QString::fromUtf8("53° 21' 30.000000\" N"));
    for (const char* garbled : {"nan", "1e18"}) {
        loopback.receiver.sendNmeaText(nmeaSentence(QStringLiteral("GPGGA,%1").arg(garbled) + rest));
        QVERIFY2(waitUntil([&] { return style("editUTC") == kGray; }), garbled);
        QCOMPARE(text("editUTC"), QStringLiteral("12:06:00"));
        // Turns the field black again between the two garbled times. Otherwise the second wait for
        // grey would be satisfied at once by the state the first had left.
        loopback.receiver.sendNmeaText(nmeaSentence("GPGGA,120559.96" + rest));
        QVERIFY(waitUntil([&] { return style("editUTC") == kBlack; }));
    }
}

// Numbers no receiver sends, through the real NMEA link: "nan", "inf" and
// 1e300 pass the checksum and the number parser, and are shown as missing.
void TestBaseInfoWidget::impossibleNmeaNumbersShownAsMissing()
{
    ReceiverLoopback loopback(INTERFACE_NMEA);
    QVERIFY(loopback.connectLink());
    widget->setController(&loopback.controller);
    // The order here fixes the order of the expected texts below. The three DOPs come from the
    // last three numbers of the GSA sentence, which are PDOP, HDOP and VDOP.
    const QStringList garbled{"editPDOP", "editHDOP", "editVDOP", "editAltitude", "editCourse", "editSpeed"};
    loopback.receiver.sendNmeaText(
        nmeaSentence("GPGGA,120503,5321.5000,N,11330.0000,W,1,08,0.9,700.0,M,0.0,M,,")
        + nmeaSentence("GPVTG,084.4,T,,M,022.4,N,041.5,K,A")
        + nmeaSentence("GPGSA,A,3,01,02,03,04,,,,,,,,,1.8,0.9,1.5"));
    QVERIFY(waitForStyle(garbled, kBlack));
    QStringList before;
    for (const QString& name : garbled)
        before << text(qPrintable(name));
    QCOMPARE(before, (QStringList{"1.8", "0.9", "1.5", "700.0000 m.", QString::fromUtf8("84.400°"), "41.500 km/h"}));
    const QString latitude = text("editLatitude");

    // GSA goes last because GGA carries an HDOP too, a valid 0.9. In this order the last HDOP sent
    // is the "nan". In VTG the speed in knots is a valid 0.0, but it does not stand in for the
    // km/h that is missing.
    loopback.receiver.sendNmeaText(
        nmeaSentence("GPGGA,120504,5321.5000,N,11330.0000,W,1,08,0.9,1e300,M,0.0,M,,")
        + nmeaSentence("GPVTG,1e300,T,,M,0.0,N,nan,K,A")
        + nmeaSentence("GPGSA,A,3,01,02,03,04,,,,,,,,,1e300,nan,inf"));
    QVERIFY(waitForStyle(garbled, kGray));
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(text(qPrintable(garbled.at(i))), before.at(i));
    // What the sentences held stays current.
    QCOMPARE(text("editLatitude"), latitude);
    QCOMPARE(style("editLatitude"), kBlack);
    QCOMPARE(text("editUTC"), QStringLiteral("12:05:04"));
    QCOMPARE(style("editFixMode"), kBlack);
}

void TestBaseInfoWidget::impossibleBinaryNumbersShownAsMissing_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("valid");
    QTest::addColumn<QByteArray>("impossible");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("current");

    const QByteArray full = fullSolution(55.75, 150.0, 10.0, 270.125, 0.8f);
    // An impossible altitude greys only its own field, and latitude and longitude stay current.
    // The next row shows the reverse does not hold: an infinite latitude takes the longitude and a
    // valid altitude of 150 with it.
    QTest::newRow("full solution, altitude 1e300, NaN speed, infinite course")
        << 24 << full << fullSolution(55.75, 1e300, kNaN, kInf, 0.8f)
        << QStringList{"editAltitude", "editSpeed", "editCourse"}
        << QStringList{"editLatitude", "editLongitude", "editHDOP", "editUTC", "editDate"};
    QTest::newRow("full solution, latitude and HDOP infinite, course 1e300, time NaN")
        << 24 << full << fullSolution(kInf, 150.0, 10.0, 1e300, float(kInf), kNaN)
        << QStringList{"editLatitude", "editLongitude", "editAltitude", "editCourse", "editHDOP", "editUTC"}
        << QStringList{"editSpeed", "editDate"};
    // Finite, small numbers that are still impossible. A course of -5 is treated as missing and is
    // not turned into 355.
    QTest::newRow("full solution, negative course and speed")
        << 24 << full << fullSolution(55.75, 150.0, -10.0, -5.0, -1.0f)
        << QStringList{"editSpeed", "editCourse", "editHDOP"} << QStringList{"editAltitude"};
    // 1e30 is finite and fits a float, so a test for NaN and infinity alone would let it through.
    // No `current` fields are listed, since this record fills just the three DOPs.
    QTest::newRow("solution attributes, NaN, infinite and 1e30 DOPs")
        << 21 << solutionAttributes(1.5f, 0.75f, 2.0f)
        << solutionAttributes(float(kNaN), float(kInf), 1e30f)
        << QStringList{"editVDOP", "editHDOP", "editPDOP"} << QStringList();
}

// Binary records holding NaN, infinity and numbers beyond their quantity's
// range: those fields keep their text, grey; the others stay current.
void TestBaseInfoWidget::impossibleBinaryNumbersShownAsMissing()
{
    QFETCH(int, id);
    QFETCH(QByteArray, valid);
    QFETCH(QByteArray, impossible);
    QFETCH(QStringList, missing);
    QFETCH(QStringList, current);

    ReceiverLoopback loopback(INTERFACE_BINARY);
    QVERIFY(loopback.connectLink());
    widget->setController(&loopback.controller);
    loopback.receiver.sendNavigationFrame(quint8(id), valid);
    // The valid record must have arrived before the second one is sent, otherwise there would be
    // no text to keep. This needs at least one name in `missing`, as an empty list would end the
    // wait at once.
    QVERIFY(waitForStyle(missing, kBlack));
    QStringList before;
    for (const QString& name : missing)
        before << text(qPrintable(name));

    loopback.receiver.sendNavigationFrame(quint8(id), impossible);
    QVERIFY(waitForStyle(missing, kGray));
    for (int i = 0; i < missing.size(); ++i)
        QCOMPARE(text(qPrintable(missing.at(i))), before.at(i));
    // Checked without waiting: these values came in the same record as the impossible ones, whose
    // grey has just been seen.
    for (const QString& name : current)
        QVERIFY2(style(qPrintable(name)) == kBlack, qPrintable(name));
}

void TestBaseInfoWidget::timesAndDatesThroughTheLinks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("sent"); // after a report of 12:05:03 on 05.03.24
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown"); // in black; empty: missing, the last text grey
    // The column holds an int, so the enumeration values are converted once here instead of in
    // each row.
    const int binary = INTERFACE_BINARY;
    const int nmea = INTERFACE_NMEA;
    const QString missing;
    const auto rmc = [](const char* time, const char* date) {
        return nmeaSentence(QStringLiteral("GPRMC,%1,A,5321.5000,N,11330.0000,W,0.0,0.0,%2,,,A").arg(time, date));
    };
    const auto gga = [](const char* time) {
        return nmeaSentence(QStringLiteral("GPGGA,%1,5321.5000,N,11330.0000,W,1,08,0.9,700.0,M,0.0,M,,").arg(time));
    };
    const auto zda = [](const char* time, const char* year) {
        return nmeaSentence(QStringLiteral("GPZDA,%1,14,05,%2,,").arg(time, year));
    };
    const QByteArray full = fullSolution(55.75, 150.0, 10.0, 270.125, 0.8f);
    // Keeps the first 68 bytes, up to and including HDOP, and appends another year, month and day.
    // The layout of fullSolution() has to stay as it is for this to hit the date.
    const auto fullWithDate = [&full](int year, int month, int day) {
        return full.left(68) + PayloadBuilder().u16(quint16(year)).u8(quint8(month)).u8(quint8(day)).data();
    };

    // Seconds of day lie in [0, 86401): past the day is no time of the next.
    QTest::newRow("time and date, 90000 s") << binary << navigationFrame(16, timeAndDate(90000.0)) << "editUTC" << missing;
    QTest::newRow("time and date, 239999 s") << binary << navigationFrame(16, timeAndDate(239999.0)) << "editUTC"
                                             << missing;
    QTest::newRow("full solution, 100000 s")
        << binary << navigationFrame(24, fullSolution(55.75, 150.0, 10.0, 270.125, 0.8f, 100000.0)) << "editUTC"
        << missing;
    // The day has 24 * 3600 = 86400 seconds, and the one after them is the leap second. 86400.5 is
    // therefore 23:59:60, neither midnight nor an error.
    QTest::newRow("time and date, leap second 86400.5 s")
        << binary << navigationFrame(16, timeAndDate(86400.5)) << "editUTC" << "23:59:60";
    QTest::newRow("full solution, leap second 86400 s")
        << binary << navigationFrame(24, fullSolution(55.75, 150.0, 10.0, 270.125, 0.8f, 86400.0)) << "editUTC"
        << "23:59:60";
    QTest::newRow("time and date, 86399.4 s") << binary << navigationFrame(16, timeAndDate(86399.4)) << "editUTC"
                                              << "23:59:59";
    // Rounding never carries into the next day beside this day's date.
    QTest::newRow("time and date, 86399.9 s") << binary << navigationFrame(16, timeAndDate(86399.9)) << "editUTC"
                                              << "23:59:59";
    QTest::newRow("GGA 235959.95") << nmea << gga("235959.95") << "editUTC" << "23:59:59";
    // A day the month does not have.
    QTest::newRow("time and date, 31 February 2026")
        << binary << navigationFrame(16, timeAndDate(43504.0, 31, 2, 2026)) << "editDate" << missing;
    QTest::newRow("time and date, 29 February 2025")
        << binary << navigationFrame(16, timeAndDate(43504.0, 29, 2, 2025)) << "editDate" << missing;
    QTest::newRow("time and date, 29 February 2024")
        << binary << navigationFrame(16, timeAndDate(43504.0, 29, 2, 2024)) << "editDate" << "29.02.24";
    QTest::newRow("full solution, 31 April 2024")
        << binary << navigationFrame(24, fullWithDate(2024, 4, 31)) << "editDate" << missing;
    QTest::newRow("RMC 310226") << nmea << rmc("120504", "310226") << "editDate" << missing;
    // Day 32 and month 13 are both out of range, while the row before has a valid month and only a
    // day too many for it.
    QTest::newRow("RMC 321326") << nmea << rmc("120504", "321326") << "editDate" << missing;
    QTest::newRow("RMC 290224") << nmea << rmc("120504", "290224") << "editDate" << "29.02.24";
    // hhmmss: minute 60 is no minute; second 60 is the leap second.
    QTest::newRow("GGA 126000") << nmea << gga("126000") << "editUTC" << missing;
    QTest::newRow("GGA 235960") << nmea << gga("235960") << "editUTC" << "23:59:60";
    // Seconds run to under 61: a leap second reads :60 to its end, never :61.
    QTest::newRow("GGA 120561.00") << nmea << gga("120561.00") << "editUTC" << missing;
    QTest::newRow("GGA 120559.00") << nmea << gga("120559.00") << "editUTC" << "12:05:59";
    // 60.99 is cut to 60, not rounded to 61. The minute here is not the last of the day, so second
    // 60 is accepted in any minute.
    QTest::newRow("RMC 120560.99") << nmea << rmc("120560.99", "050324") << "editUTC" << "12:05:60";
    QTest::newRow("ZDA 235960.99") << nmea << zda("235960.99", "2026") << "editUTC" << "23:59:60";
    QTest::newRow("ZDA 235961.00") << nmea << zda("235961.00", "2026") << "editUTC" << missing;
    // A year of more than four digits, or below 0, is no year a receiver sends.
    QTest::newRow("ZDA year -2024") << nmea << zda("120504", "-2024") << "editDate" << missing;
    QTest::newRow("ZDA year 99999") << nmea << zda("120504", "99999") << "editDate" << missing;
    QTest::newRow("ZDA year nan") << nmea << zda("120504", "nan") << "editDate" << missing;
    QTest::newRow("ZDA year 2026") << nmea << zda("120504", "2026") << "editDate" << "14.05.26";
    // The year is sent as a 16-bit number, so it cannot be negative as in ZDA, but it can exceed
    // four digits.
    QTest::newRow("time and date, year 10000")
        << binary << navigationFrame(16, timeAndDate(43504.0, 14, 5, 10000)) << "editDate" << missing;
    QTest::newRow("time and date, year 2026")
        << binary << navigationFrame(16, timeAndDate(43504.0, 14, 5, 2026)) << "editDate" << "14.05.26";
}

// Times and dates no clock or calendar has, through the real links: the
// field keeps its last text, grey; their valid neighbours are shown.
void TestBaseInfoWidget::timesAndDatesThroughTheLinks()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, sent);
    QFETCH(QString, field);
    QFETCH(QString, shown);

    ReceiverLoopback loopback(static_cast<INTERFACE_MODE>(mode));
    QVERIFY(loopback.connectLink());
    widget->setController(&loopback.controller);
    // Both branches report the same moment, 12:05:03 on 5 March 2024, so a row can expect the same
    // starting texts on either link. 43503 is that time in seconds of the day.
    if (mode == INTERFACE_BINARY)
        loopback.receiver.sendNavigationFrame(16, timeAndDate(43503.0));
    else
        loopback.receiver.sendNmeaText(
            nmeaSentence("GPRMC,120503,A,5321.5000,N,11330.0000,W,0.0,0.0,050324,,,A"));
    QVERIFY(waitUntil([&] {
        return text("editUTC") == QStringLiteral("12:05:03") && text("editDate") == QStringLiteral("05.03.24");
    }));
    QVERIFY(waitForStyle({"editUTC", "editDate"}, kBlack));
    const QByteArray name = field.toLatin1();
    const QString before = text(name);

    // The rows hold complete frames or sentences, built in the data function, so the bytes go out
    // unchanged whatever the protocol.
    loopback.receiver.sendBytes(sent);
    if (shown.isEmpty()) {
        QVERIFY(waitForStyle({field}, kGray));
        QCOMPARE(text(name), before);
    } else {
        // A new row needs a text other than 12:05:03 or 05.03.24. With the starting text this wait
        // would end before the second message had arrived.
        QVERIFY2(waitUntil([&] { return text(name) == shown; }), qPrintable(text(name)));
        QCOMPARE(style(name), kBlack);
    }
}

void TestBaseInfoWidget::qualityAndHeightThroughTheLink_data()
{
    QTest::addColumn<QString>("fields"); // quality, then altitude to separation: "4,12,0.9,150.0,M,0.0"
    QTest::addColumn<QString>("quality"); // in black; empty: missing, the last text grey
    QTest::addColumn<QString>("altitude");
    const QString missing;
    // Each of these is a number, or parses as one, but is no quality: 99999 does not fit a short,
    // whose largest value is 32767, and 1.5 is not whole. The altitude in the same sentence must
    // still be shown.
    for (const char* quality : {"nan", "99999", "-1", "1.5"})
        QTest::addRow("quality %s", quality)
            << QStringLiteral("%1,08,0.9,150.0,M,,").arg(quality) << missing << "150.0000 m.";
    QTest::newRow("quality 4, altitude 150 m") << "4,08,0.9,150.0,M,," << "4" << "150.0000 m.";
    QTest::newRow("quality empty reads 0") << ",08,0.9,150.0,M,," << "0" << "150.0000 m.";
    // The separation alone is no height.
    QTest::newRow("no altitude, separation 46.9") << "4,08,0.9,,M,46.9,M" << "4" << missing;
    QTest::newRow("no altitude or separation") << "4,08,0.9,,M,,M" << "4" << missing;
    // The height shown is the sum of both fields, 150.0 + 46.9 = 196.9. With an empty separation
    // the altitude is shown alone.
    QTest::newRow("altitude 150 m, separation 46.9") << "4,08,0.9,150.0,M,46.9,M" << "4" << "196.9000 m.";
}

// A GGA whose quality was not sent, or which has no altitude, through the real
// link: that field keeps its last text, grey; the position it carries is shown.
void TestBaseInfoWidget::qualityAndHeightThroughTheLink()
{
    QFETCH(QString, fields);
    QFETCH(QString, quality);
    QFETCH(QString, altitude);

    ReceiverLoopback loopback(INTERFACE_NMEA);
    QVERIFY(loopback.connectLink());
    widget->setController(&loopback.controller);
    loopback.receiver.sendNmeaText(nmeaSentence("GPGGA,120503,5321.5000,N,11330.0000,W,1,08,0.9,700.0,M,0.0,M,,"));
    QVERIFY(waitUntil([&] { return text("editAltitude") == QStringLiteral("700.0000 m."); }));
    QVERIFY(waitForStyle({"editQuality", "editAltitude", "editLatitude"}, kBlack));
    QCOMPARE(text("editQuality"), QStringLiteral("1"));

    loopback.receiver.sendNmeaText(
        nmeaSentence(QStringLiteral("GPGGA,120504,5322.0000,N,11330.0000,W,%1,,").arg(fields)));
    // The second sentence has another latitude, 53° 22' instead of 53° 21' 30", so this text
    // proves that it has been taken. The colour alone would not, as the field was black before.
    QVERIFY(waitUntil([&] { return text("editLatitude") == QString::fromUtf8("53° 22' 0.000000\" N"); }));
    QVERIFY(waitForStyle({"editLatitude", "editLongitude", "editUTC"}, kBlack));
    // Picks colour and text together: an empty expectation means grey with the old text, anything
    // else means black with the new one.
    const auto check = [&](const char* name, const QString& shown, const QString& before) {
        QVERIFY2(waitForStyle({name}, shown.isEmpty() ? kGray : kBlack), name);
        QCOMPARE(text(name), shown.isEmpty() ? before : shown);
    };
    check("editQuality", quality, QStringLiteral("1"));
    check("editAltitude", altitude, QStringLiteral("700.0000 m."));
    // The first altitude had a separation of 0. If the separation were taken for a height when the
    // altitude is empty, this text would appear.
    QVERIFY(text("editAltitude") != QStringLiteral("46.9000 m."));
}

void TestBaseInfoWidget::cutFullSolutionShowsOnlyWhatItHolds_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QStringList>("held"); // shown anew, black; every other value field greys
    // The cuts fall at the ends of fields: 8 + 8 = 16 after the latitude, 24 after the longitude,
    // and so on. There is no row for 56, because the climb that ends there has no field in this
    // window.
    QTest::newRow("8 bytes: statuses only") << 8 << QStringList();
    // A latitude without its longitude is no position.
    QTest::newRow("16 bytes: latitude") << 16 << QStringList();
    QTest::newRow("24 bytes: latitude and longitude") << 24 << QStringList{"editLatitude", "editLongitude"};
    QTest::newRow("32 bytes: and altitude") << 32 << QStringList{"editLatitude", "editLongitude", "editAltitude"};
    QTest::newRow("48 bytes: and speed and course")
        << 48 << QStringList{"editLatitude", "editLongitude", "editAltitude", "editSpeed", "editCourse"};
    QTest::newRow("64 bytes: and time")
        << 64 << QStringList{"editLatitude", "editLongitude", "editAltitude", "editSpeed", "editCourse", "editUTC"};
    // 71 bytes hold HDOP, the year and the month, but lack the last byte, the day. A date without
    // its day counts as not held at all.
    QTest::newRow("71 bytes: all but the date")
        << 71 << QStringList{"editLatitude", "editLongitude", "editAltitude", "editSpeed", "editCourse", "editUTC",
                             "editHDOP"};
}

// A full solution cut short, its position status 4 (FIX): the fields the
// payload holds are shown, the others keep their text, grey. 0° N 0° E and 0 m
// are never shown.
void TestBaseInfoWidget::cutFullSolutionShowsOnlyWhatItHolds()
{
    QFETCH(int, bytes);
    QFETCH(QStringList, held);

    ReceiverLoopback loopback(INTERFACE_BINARY);
    QVERIFY(loopback.connectLink());
    widget->setController(&loopback.controller);
    // Leaves out the fields that this record does not fill. The date is included although no row
    // holds it, since it has to turn grey in each of them.
    const QStringList fields{"editLatitude", "editLongitude", "editAltitude", "editSpeed",
                             "editCourse",   "editUTC",       "editHDOP",     "editDate"};
    loopback.receiver.sendNavigationFrame(24, fullSolution(55.75, 150.0, 10.0, 270.125, 0.8f));
    QVERIFY(waitUntil([&] { return text("editDate") == QStringLiteral("09.03.24") && style("editDate") == kBlack; }));
    QMap<QString, QString> before;
    for (const QString& name : fields)
        before.insert(name, text(qPrintable(name)));

    // The values differ from the first solution so that a field written anew shows a new text.
    // Only the date is the same, which does not matter because it is cut in every row.
    QByteArray next = fullSolution(-12.5, 75.0, 20.0, 90.0, 1.5f, 43504.0);
    // fullSolution() has a fixed longitude of 37.5, so the eight bytes at offset 16 are
    // overwritten. Without this the longitude would read as before and the check for a changed
    // text would fail.
    next.replace(16, 8, PayloadBuilder().f64(-70.25)); // another longitude
    const QByteArray cut = next.left(bytes);
    loopback.receiver.sendNavigationFrame(24, cut);
    // The grey date is the sign that the cut record has arrived. The latitude is black from the
    // first record already, so in the rows that hold it that half of the condition says nothing.
    QVERIFY(waitUntil([&] { return style("editLatitude") == (held.contains("editLatitude") ? kBlack : kGray)
                                   && style("editDate") == kGray; }));
    for (const QString& name : fields) {
        const QByteArray n = name.toLatin1();
        if (held.contains(name)) {
            QVERIFY2(text(n) != before.value(name), n);
            QVERIFY2(style(n) == kBlack, n);
        } else {
            QVERIFY2(text(n) == before.value(name), n);
            QVERIFY2(style(n) == kGray, n);
        }
    }
    // Bytes that are not there must not be read as zeros. With a status that claims a fix, 0° and
    // 0 m would look like a real position.
    QVERIFY(!text("editLatitude").startsWith(QStringLiteral("0°")));
    QVERIFY(!text("editAltitude").startsWith(QStringLiteral("0.0000")));
}

// The embedded Russian catalogue holds the texts of the four text windows;
// the satellite captions read the same in both languages.
void TestBaseInfoWidget::russianCatalogue()
{
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral(":/tr/kavex_browser_ru.qm")));
    QCoreApplication::installTranslator(&russian);
    // New windows are needed, because `widget` was built in init() before the translator was
    // installed and has the English texts.
    BaseInfoWidget info;
    NMEALogWidget log;
    DebugLogWidget debug;
    // The texts are taken while a window is being built, so they stay Russian after the translator
    // is removed. The comparisons follow the removal, because a failing one returns from the
    // function at once.
    QCoreApplication::removeTranslator(&russian);
    QCOMPARE(info.windowTitle(), QString::fromUtf8("Общая информация"));
    QCOMPARE(info.findChild<QLabel*>("labelLatitude")->text(), QString::fromUtf8("Широта"));
    QCOMPARE(info.findChild<QLabel*>("labelGalileo")->text(), QStringLiteral("Galileo "));
    QCOMPARE(info.findChild<QTableView*>("tableGPS")->model()->headerData(3, Qt::Horizontal).toString(),
             QString::fromUtf8("УМ, °"));
    QCOMPARE(log.windowTitle(), QString::fromUtf8("Журнал сообщений"));
    QCOMPARE(log.findChild<QPushButton*>("btnStartWriting")->text(), QString::fromUtf8("Начать запись"));
    QCOMPARE(debug.windowTitle(), QString::fromUtf8("Отладочный журнал"));
}

// Provides main() with a QApplication, which widgets need. The class is declared in a source file,
// so the moc output has to be included below it.
QTEST_MAIN(TestBaseInfoWidget)
#include "tst_baseinfowidget.moc"
