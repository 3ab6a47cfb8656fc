/*
 * Feeds the Coordinates window with binary record frames, or with signals emitted on the rig's
 * handler, and reads the text and style sheet of its line edits. Black means a current value; grey
 * means a missing one that keeps its last text. Every test gets its own rig and window from
 * init(), and send() returns only after the frame has been taken in and the window has shown it,
 * so fields can be read straight after it. Two table-driven tests go through the record types; the
 * later tests cover redraw pace, clearing, style changes and replacing the controller.
 */
#include "displays/coordinateswidget.h"
#include "common/latestupdates.h"
#include "chartwindowrig.h"
#include "support/payloadbuilder.h"
#include "support/textviewprobes.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>

#include <limits>

namespace {

// NaN is unequal even to itself, so the tests judge its effect by a field's text and colour, not
// by comparing numbers.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Layout shared by the ECEF and spread records: a 32-bit number, three doubles and the status byte
// last, 4 + 3 * 8 + 1 = 29 bytes. No test looks at the leading number. LLA has the same layout but
// is built in the tables, and ENU velocity carries five doubles.
QByteArray vectorPayload(double x, double y, double z, quint8 status)
{
    return PayloadBuilder().u32(7).f64(x).f64(y).f64(z).u8(status);
}

using Fields = QStringList; // status field first, then the value fields

} // namespace

// The Coordinates window on the real Controller in the binary mode, fed with
// record frames by the fake receiver.
class TestCoordinatesWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void validThenInvalidValues_data();
    void validThenInvalidValues();
    void velocityStatusTexts_data();
    void velocityStatusTexts();
    void singleValues();
    void impossibleValuesShownAsMissing_data();
    void impossibleValuesShownAsMissing();
    void impossibleSingleValuesShownAsMissing();
    void fastStreamShowsTheNewestAtAPace();
    void clearDropsWaitingValues();
    void clearKeepsColours();
    void styleSetOnlyWhenTheColourChanges();
    void secondControllerReplacesTheFirst();

private:
    // Null when no line edit has that object name, so the table tests check the pointer before
    // they read a field and report the name that failed.
    QLineEdit* field(const QString& name) const { return window->findChild<QLineEdit*>(name); }
    bool send(quint8 id, const QByteArray& payload);

    // The window is given pointers to the rig's model and controller, so the rig has to outlive
    // it. Members are destroyed in reverse order, so this order of declaration keeps that rule
    // even without cleanup().
    std::unique_ptr<ChartWindowRig> rig;
    std::unique_ptr<CoordinatesWidget> window;
};

void TestCoordinatesWidget::init()
{
    rig = std::make_unique<ChartWindowRig>(INTERFACE_BINARY);
    // On failure QVERIFY leaves init() before a window exists, and Qt Test then skips the test
    // function, so no test body runs with a null window.
    QVERIFY(rig->connect());
    window = std::make_unique<CoordinatesWidget>();
    window->setModel(&rig->model);
    window->setController(rig->controller());
}

void TestCoordinatesWidget::cleanup()
{
    // The window goes first, while the model and controller it was given still exist.
    window.reset();
    rig.reset();
}

// False when the frame brought no new line or the window did not get to show its updates; callers
// wrap it in QVERIFY so that a lost frame is not taken for a wrong field.
bool TestCoordinatesWidget::send(quint8 id, const QByteArray& payload)
{
    // Taken before sending, because the wait below looks for growth over this count. Read
    // afterwards, it could already include the new frame and the wait would never end well.
    const int before = rig->lines.count();
    rig->receiver().sendNavigationFrame(id, payload);
    // The order matters: the new line tells that the frame has arrived, and only then is it worth
    // waiting for the window. Asked earlier, the window could have nothing waiting and the old
    // text would be read.
    return waitUntil([&] { return rig->lines.count() > before; }) && updatesShown(window.get());
}

void TestCoordinatesWidget::validThenInvalidValues_data()
{
    // A row value must have exactly the type of its column. The ids are therefore int, like the
    // literals in the rows, and are narrowed to quint8 when sent; plain string literals are stored
    // as QString.
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("valid");
    QTest::addColumn<QByteArray>("invalid");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("invalidStatus");

    // These three numbers are exact in binary, so the four decimals expected below involve no
    // rounding.
    const QByteArray v = vectorPayload(1.5, -2.25, 3.125, 4);
    // The nines differ from the valid values, so a field that wrongly took an invalid value would
    // show it in its text.
    const QByteArray nv = vectorPayload(9, 9, 9, 0);
    QTest::newRow("receiver ECEF") << 17 << v << nv
        << Fields{"editReceiverStsPOS", "editReceiverCoord_ECEF_x", "editReceiverCoord_ECEF_y", "editReceiverCoord_ECEF_z"}
        << QStringList{"FIX", "1.5000", "-2.2500", "3.1250"} << "NV";
    QTest::newRow("base station ECEF") << 22 << v << nv
        << Fields{"editBsStsPOS", "editCoordBS_ECEF_x", "editCoordBS_ECEF_y", "editCoordBS_ECEF_z"}
        << QStringList{"FIX", "1.5000", "-2.2500", "3.1250"} << "NV";
    QTest::newRow("std ECEF") << 30 << v << nv
        << Fields{"editReceiverStsPOS_std", "editReceiverCoord_ECEF_std_x", "editReceiverCoord_ECEF_std_y",
                  "editReceiverCoord_ECEF_std_z"}
        << QStringList{"FIX", "1.5000", "-2.2500", "3.1250"} << "NV";
    QTest::newRow("std ENU") << 27 << vectorPayload(0.5, 0.75, 1.25, 5) << nv
        << Fields{"lineEditReceiverCoordLLA_posSts_std", "lineEditReceiverCoordLLA_lat_std",
                  "lineEditReceiverCoordLLA_lon_std", "lineEditReceiverCoordLLA_alt_std"}
        << QStringList{"FLOAT", "0.5000", "0.7500", "1.2500"} << "NV";
    // Velocities have two decimals: 3.126 is shown as 3.13. The value is kept off 3.125, a tie
    // whose rounding would be less obvious.
    QTest::newRow("velocity ECEF") << 18 << vectorPayload(1.5, -2.25, 3.126, 1) << nv
        << Fields{"editReceiverSpeedECEF_stsVEL", "editReceiverSpeed_ECEF_vx", "editReceiverSpeed_ECEF_vy",
                  "editReceiverSpeed_ECEF_vz"}
        << QStringList{"V", "1.50", "-2.25", "3.13"} << "NV";
    // Velocity status 2 has no word, so the number itself is expected.
    QTest::newRow("std velocity ECEF") << 31 << vectorPayload(0.05, 0.5, 1, 2) << nv
        << Fields{"editReceiverSpeedECEF_stsVEL_std", "editReceiverSpeed_ECEF_vx_std",
                  "editReceiverSpeed_ECEF_vy_std", "editReceiverSpeed_ECEF_vz_std"}
        << QStringList{"2", "0.05", "0.50", "1.00"} << "NV";
    // The explicit QByteArray is needed because the row operator is a template and would otherwise
    // see a PayloadBuilder. The angles come out as degrees, minutes and seconds with a letter for
    // the sign: -12.5 gives 12° and 0.5 * 60 = 30', S.
    QTest::newRow("receiver LLA") << 19 << QByteArray(PayloadBuilder().u32(0).f64(-12.5).f64(5.5).f64(150.25).u8(4))
        << QByteArray(PayloadBuilder().u32(0).f64(1).f64(2).f64(3).u8(0))
        << Fields{"lineEditReceiverCoordLLA_posSts", "lineEditReceiverCoordLLA_lat", "lineEditReceiverCoordLLA_lon",
                  "lineEditReceiverCoordLLA_alt"}
        << QStringList{"FIX", QString::fromUtf8("12° 30' 0.000000\" S"), QString::fromUtf8("5° 30' 0.000000\" E"),
                       "150.2500 m."}
        << "NV";
    // One status byte feeds two fields, so the status text stands both first and last in the
    // lists. The course has three decimals, the speeds two.
    QTest::newRow("velocity ENU") << 20 << QByteArray(PayloadBuilder().u32(0).f64(1).f64(2).f64(3).f64(2.5).f64(45.25).u8(1))
        << QByteArray(PayloadBuilder().u32(0).f64(9).f64(9).f64(9).f64(9).f64(9).u8(0))
        << Fields{"editReceiverSpeed_ENU_velSts", "editReceiverSpeed_ENU_ve", "editReceiverSpeed_ENU_vn",
                  "editReceiverSpeed_ENU_vu", "editReceiverSpeed_ENU_ven", "editReceiverSpeed_ENU_cog",
                  "editReceiverSpeed_ENU_velSts_2"}
        << QStringList{"V", "1.00", "2.00", "3.00", "2.50", "45.250", "V"} << "NV";
}

// A valid status with invalid values: the status turns black with its new
// text, the values turn grey and keep the old numbers.
void TestCoordinatesWidget::validThenInvalidValues()
{
    QFETCH(int, id);
    QFETCH(QByteArray, valid);
    QFETCH(QByteArray, invalid);
    QFETCH(Fields, fields);
    QFETCH(QStringList, texts);
    QFETCH(QString, invalidStatus);

    // A new window starts with empty fields, so the texts checked below can only come from the
    // record just sent.
    for (const QString& name : fields) {
        QVERIFY2(field(name), qPrintable(name));
        QCOMPARE(field(name)->text(), QString());
        QVERIFY(field(name)->isReadOnly());
    }
    // The valid record has to come first: it puts in the texts that the invalid one must leave
    // alone.
    QVERIFY(send(quint8(id), valid));
    for (int i = 0; i < fields.size(); ++i) {
        QCOMPARE(field(fields.at(i))->text(), texts.at(i));
        QCOMPARE(field(fields.at(i))->styleSheet(), QString("color: black"));
    }
    QVERIFY(send(quint8(id), invalid));
    for (int i = 0; i < fields.size(); ++i) {
        // Status fields are told from value fields by name. Case is ignored because both "Sts" and
        // "stsVEL" occur; a new row whose value field had "sts" in its name would be judged as a
        // status.
        const bool status = fields.at(i).contains("Sts", Qt::CaseInsensitive);
        QCOMPARE(field(fields.at(i))->text(), status ? invalidStatus : texts.at(i));
        QCOMPARE(field(fields.at(i))->styleSheet(), status ? QString("color: black") : QString("color: gray"));
    }
}

void TestCoordinatesWidget::velocityStatusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "NV";
    QTest::newRow("1") << 1 << "V";
    // A status without a word falls back to its number.
    QTest::newRow("7") << 7 << "7";
}

void TestCoordinatesWidget::velocityStatusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    // Position and velocity have separate status words: 1 is V in a velocity record, while 4 and 5
    // are FIX and FLOAT in the position records above.
    QVERIFY(send(18, vectorPayload(1, 2, 3, quint8(status))));
    QCOMPARE(field("editReceiverSpeedECEF_stsVEL")->text(), text);
    // A position status of 3 has no word.
    QVERIFY(send(17, vectorPayload(1, 2, 3, 3)));
    QCOMPARE(field("editReceiverStsPOS")->text(), QString("3"));
}

void TestCoordinatesWidget::singleValues()
{
    SentenceHandler* handler = rig->handler();
    // These signals are emitted directly, so no frame adds a line and send() cannot be used;
    // waiting for the window's updates is enough.
    emit handler->setTotalSA(NavDataValue<int>(-3));
    emit handler->setARF(NavDataValue<float>(3.5f));
    emit handler->setAge(NavDataValue<int>(-12));
    // Rounded to two decimals, -0.456 is shown as -0.46.
    emit handler->setClmb(NavDataValue<double>(-0.456));
    QVERIFY(updatesShown(window.get()));
    QCOMPARE(field("editTotalSA")->text(), QString("-3"));
    QCOMPARE(field("editARF")->text(), QString("3.50"));
    QCOMPARE(field("editAgeBS")->text(), QString("-12"));
    QCOMPARE(field("editReceiverSpeed_ENU_clmb")->text(), QString("-0.46"));
    // A default-constructed NavDataValue carries no valid value, so the four fields turn grey.
    emit handler->setTotalSA(NavDataValue<int>());
    emit handler->setARF(NavDataValue<float>());
    emit handler->setAge(NavDataValue<int>());
    emit handler->setClmb(NavDataValue<double>());
    QVERIFY(updatesShown(window.get()));
    for (const char* name : {"editTotalSA", "editARF", "editAgeBS", "editReceiverSpeed_ENU_clmb"})
        QCOMPARE(field(name)->styleSheet(), QString("color: gray"));
    QCOMPARE(field("editTotalSA")->text(), QString("-3"));
}

void TestCoordinatesWidget::impossibleValuesShownAsMissing_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("valid");
    QTest::addColumn<QByteArray>("impossible");
    QTest::addColumn<Fields>("fields"); // keep their texts; the status stays black
    QTest::addColumn<Fields>("missing"); // of them, those that turn grey

    const Fields receiver{"editReceiverStsPOS", "editReceiverCoord_ECEF_x", "editReceiverCoord_ECEF_y",
                          "editReceiverCoord_ECEF_z"};
    // Drops the status at index 0. One impossible component makes all three values missing, since
    // a position with a part gone is no position, while the valid status stays black.
    const Fields receiverValues = receiver.mid(1);
    const QByteArray v = vectorPayload(1.5, -2.25, 3.125, 4);
    QTest::newRow("receiver ECEF NaN") << 17 << v << vectorPayload(kNaN, -2.25, 3.125, 4) << receiver
                                       << receiverValues;
    QTest::newRow("receiver ECEF 1e300") << 17 << v << vectorPayload(1.5, 1e300, 3.125, 4) << receiver
                                         << receiverValues;
    QTest::newRow("receiver ECEF -infinity") << 17 << v << vectorPayload(1.5, -2.25, -kInf, 4) << receiver
                                             << receiverValues;
    const Fields base{"editBsStsPOS", "editCoordBS_ECEF_x", "editCoordBS_ECEF_y", "editCoordBS_ECEF_z"};
    // mid() can give a plain list of strings, so it is wrapped to match the type of the column
    // exactly.
    QTest::newRow("base station infinity") << 22 << v << vectorPayload(kInf, -2.25, 3.125, 4) << base
                                           << Fields(base.mid(1));
    const Fields stdEcef{"editReceiverStsPOS_std", "editReceiverCoord_ECEF_std_x",
                         "editReceiverCoord_ECEF_std_y", "editReceiverCoord_ECEF_std_z"};
    const QByteArray spread = vectorPayload(0.5, 0.75, 1.25, 4);
    // Finite numbers are turned down as well, not just NaN and infinity.
    QTest::newRow("std ECEF -1e9") << 30 << spread << vectorPayload(0.5, -1e9, 1.25, 4) << stdEcef
                                   << Fields(stdEcef.mid(1));
    const Fields stdEnu{"lineEditReceiverCoordLLA_posSts_std", "lineEditReceiverCoordLLA_lat_std",
                        "lineEditReceiverCoordLLA_lon_std", "lineEditReceiverCoordLLA_alt_std"};
    QTest::newRow("std ENU 1e300") << 27 << spread << vectorPayload(0.5, 0.75, 1e300, 4) << stdEnu
                                   << Fields(stdEnu.mid(1));
    const Fields velocity{"editReceiverSpeedECEF_stsVEL", "editReceiverSpeed_ECEF_vx",
                          "editReceiverSpeed_ECEF_vy", "editReceiverSpeed_ECEF_vz"};
    QTest::newRow("velocity ECEF NaN") << 18 << vectorPayload(1.5, -2.25, 3.5, 1)
                                       << vectorPayload(1.5, kNaN, 3.5, 1) << velocity
                                       << Fields(velocity.mid(1));
    const Fields stdVelocity{"editReceiverSpeedECEF_stsVEL_std", "editReceiverSpeed_ECEF_vx_std",
                             "editReceiverSpeed_ECEF_vy_std", "editReceiverSpeed_ECEF_vz_std"};
    QTest::newRow("std velocity 1e300") << 31 << vectorPayload(0.05, 0.5, 1, 1)
                                        << vectorPayload(0.05, 0.5, 1e300, 1) << stdVelocity
                                        << Fields(stdVelocity.mid(1));

    const Fields lla{"lineEditReceiverCoordLLA_posSts", "lineEditReceiverCoordLLA_lat",
                     "lineEditReceiverCoordLLA_lon", "lineEditReceiverCoordLLA_alt"};
    const auto llaPayload = [](double lat, double lon, double alt) {
        return QByteArray(PayloadBuilder().u32(0).f64(lat).f64(lon).f64(alt).u8(4));
    };
    const QByteArray place = llaPayload(-12.5, 5.5, 150.25);
    const Fields llaValues = lla.mid(1);
    QTest::newRow("LLA NaN latitude") << 19 << place << llaPayload(kNaN, 5.5, 150.25) << lla << llaValues;
    // 95 is an ordinary number but no latitude, which ends at 90. The longitude and altitude of
    // the same record go missing with it.
    QTest::newRow("LLA past the pole") << 19 << place << llaPayload(95.0, 5.5, 150.25) << lla << llaValues;
    QTest::newRow("LLA infinite longitude") << 19 << place << llaPayload(-12.5, kInf, 150.25) << lla
                                            << llaValues;
    QTest::newRow("LLA altitude 1e300") << 19 << place << llaPayload(-12.5, 5.5, 1e300) << lla << llaValues;

    const Fields enu{"editReceiverSpeed_ENU_velSts", "editReceiverSpeed_ENU_velSts_2",
                     "editReceiverSpeed_ENU_ve",     "editReceiverSpeed_ENU_vn",
                     "editReceiverSpeed_ENU_vu",     "editReceiverSpeed_ENU_ven",
                     "editReceiverSpeed_ENU_cog"};
    const auto enuPayload = [](double ve, double vn, double vu, double ven, double cog) {
        return QByteArray(PayloadBuilder().u32(0).f64(ve).f64(vn).f64(vu).f64(ven).f64(cog).u8(1));
    };
    const QByteArray moving = enuPayload(1, 2, 3, 2.5, 45.25);
    // The three components stand or fall together, but the speed and the course are judged on
    // their own: an infinite vu greys ve, vn and vu and leaves ven and cog black, and the next two
    // rows show the reverse.
    QTest::newRow("ENU infinite up") << 20 << moving << enuPayload(1, 2, kInf, 2.5, 45.25) << enu
                                     << Fields{"editReceiverSpeed_ENU_ve", "editReceiverSpeed_ENU_vn",
                                               "editReceiverSpeed_ENU_vu"};
    QTest::newRow("ENU NaN speed") << 20 << moving << enuPayload(1, 2, 3, kNaN, 45.25) << enu
                                   << Fields{"editReceiverSpeed_ENU_ven"};
    QTest::newRow("ENU course 1e300") << 20 << moving << enuPayload(1, 2, 3, 2.5, 1e300) << enu
                                      << Fields{"editReceiverSpeed_ENU_cog"};
}

// NaN, infinity and numbers no receiver reports are missing values: the
// field keeps its last text and turns grey, as for a value that is not valid.
void TestCoordinatesWidget::impossibleValuesShownAsMissing()
{
    QFETCH(int, id);
    QFETCH(QByteArray, valid);
    QFETCH(QByteArray, impossible);
    QFETCH(Fields, fields);
    QFETCH(Fields, missing);

    QVERIFY(send(quint8(id), valid));
    QStringList texts;
    for (const QString& name : fields) {
        QVERIFY2(field(name), qPrintable(name));
        // Without this check a field that was never filled would pass the comparison of old and
        // new text below.
        QVERIFY(!field(name)->text().isEmpty());
        QCOMPARE(field(name)->styleSheet(), QString("color: black"));
        // The expected texts are taken from the window itself, so the table needs no formatted
        // numbers.
        texts << field(name)->text();
    }
    QVERIFY(send(quint8(id), impossible));
    for (int i = 0; i < fields.size(); ++i) {
        QCOMPARE(field(fields.at(i))->text(), texts.at(i));
        QCOMPARE(field(fields.at(i))->styleSheet(),
                 missing.contains(fields.at(i)) ? QString("color: gray") : QString("color: black"));
    }
}

void TestCoordinatesWidget::impossibleSingleValuesShownAsMissing()
{
    SentenceHandler* handler = rig->handler();
    emit handler->setARF(NavDataValue<float>(3.5f));
    emit handler->setClmb(NavDataValue<double>(-0.5));
    QVERIFY(updatesShown(window.get()));
    emit handler->setARF(NavDataValue<float>(std::numeric_limits<float>::infinity()));
    emit handler->setClmb(NavDataValue<double>(kNaN));
    QVERIFY(updatesShown(window.get()));
    QCOMPARE(field("editARF")->text(), QString("3.50"));
    QCOMPARE(field("editReceiverSpeed_ENU_clmb")->text(), QString("-0.50"));
    QCOMPARE(field("editARF")->styleSheet(), QString("color: gray"));
    QCOMPARE(field("editReceiverSpeed_ENU_clmb")->styleSheet(), QString("color: gray"));
    // The kinds of bad value are swapped for a second round: a huge finite number for one field
    // and NaN for the other. Both are grey already, so this round mainly proves that the texts
    // still hold.
    emit handler->setClmb(NavDataValue<double>(-1e300));
    emit handler->setARF(NavDataValue<float>(std::numeric_limits<float>::quiet_NaN()));
    QVERIFY(updatesShown(window.get()));
    QCOMPARE(field("editReceiverSpeed_ENU_clmb")->text(), QString("-0.50"));
    QCOMPARE(field("editARF")->text(), QString("3.50"));
    QCOMPARE(field("editARF")->styleSheet(), QString("color: gray"));
    QCOMPARE(field("editReceiverSpeed_ENU_clmb")->styleSheet(), QString("color: gray"));
}

// 40 records a second for a second: the field is redrawn a few times, not for
// each record, and ends on the newest value.
void TestCoordinatesWidget::fastStreamShowsTheNewestAtAPace()
{
    // textChanged fires only when the text differs. Each record carries a new x, so every redraw
    // that shows a newer record is counted.
    QSignalSpy redraws(field("editReceiverCoord_ECEF_x"), &QLineEdit::textChanged);
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= 40; ++i) {
        // Sent without send(), which would wait for the window after each record and so hide
        // whether redraws are held back.
        rig->receiver().sendNavigationFrame(17, vectorPayload(i, 2, 3, 4));
        // Runs the event loop while waiting, so the window can redraw during the stream. 40 waits
        // of 25 ms make the stream last about a second.
        QTest::qWait(25);
    }
    // Read before the waits below, so the allowance covers the stream alone.
    const qint64 streamed = clock.elapsed();
    QVERIFY(waitUntil([&] { return rig->lines.count() >= 40; }));
    QVERIFY(updatesShown(window.get()));
    QCOMPARE(field("editReceiverCoord_ECEF_x")->text(), QString("40.0000"));
    // One redraw for each full interval and two more, as the stream need not start on an interval
    // and the last redraw can come after the clock was read. With an interval of 100 ms, for
    // example, 1000 ms would allow 12 redraws for 40 records.
    const int most = int(streamed / LatestUpdates::defaultIntervalMs) + 2;
    QVERIFY2(redraws.count() <= most,
             qPrintable(QString("%1 redraws in %2 ms").arg(redraws.count()).arg(streamed)));
}

// What waits to be shown belongs to the time before the clear.
void TestCoordinatesWidget::clearDropsWaitingValues()
{
    SentenceHandler* handler = rig->handler();
    emit handler->setTotalSA(NavDataValue<int>(5));
    // Follows with no event loop in between, so a value is still waiting when the window is
    // cleared.
    emit handler->setTotalSA(NavDataValue<int>(6));
    QMetaObject::invokeMethod(window.get(), "clearWindow");
    // Twice the interval gives a value that survived the clear time to appear; a check made at
    // once would miss it.
    QTest::qWait(2 * LatestUpdates::defaultIntervalMs);
    QCOMPARE(field("editTotalSA")->text(), QString());
    // The clear drops only what was waiting: the next value is shown as usual.
    emit handler->setTotalSA(NavDataValue<int>(7));
    QVERIFY(updatesShown(window.get()));
    QCOMPARE(field("editTotalSA")->text(), QString("7"));
}

void TestCoordinatesWidget::clearKeepsColours()
{
    QVERIFY(send(17, vectorPayload(1, 2, 3, 4)));
    // Leaves the values grey and the status black, so both colours are there to be kept by the
    // clear.
    QVERIFY(send(17, vectorPayload(1, 2, 3, 0)));
    QMetaObject::invokeMethod(window.get(), "clearWindow");
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        QCOMPARE(edit->text(), QString());
    QCOMPARE(field("editReceiverCoord_ECEF_x")->styleSheet(), QString("color: gray"));
    QCOMPARE(field("editReceiverStsPOS")->styleSheet(), QString("color: black"));
    // The kept grey does not stick: the next valid record brings back both text and black.
    QVERIFY(send(17, vectorPayload(4, 5, 6, 4)));
    QCOMPARE(field("editReceiverCoord_ECEF_x")->text(), QString("4.0000"));
    QCOMPARE(field("editReceiverCoord_ECEF_x")->styleSheet(), QString("color: black"));
}

namespace {

// Counts the style changes a widget goes through.
class StyleChanges : public QObject
{
public:
    // Qt sends StyleChange when a style sheet is set on a widget, so the count shows whether one
    // was set, even if to the same colour.
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        // False lets the event go on to the widget, so watching does not alter what it does.
        return false;
    }
};

} // namespace

// At 40 Hz a style sheet per field and epoch costs ten times the rest.
void TestCoordinatesWidget::styleSetOnlyWhenTheColourChanges()
{
    StyleChanges changes;
    // The filter is a local object; Qt removes it from the field when it is destroyed at the end
    // of the test.
    field("editReceiverCoord_ECEF_x")->installEventFilter(&changes);
    QVERIFY(send(17, vectorPayload(0, 2, 3, 4)));
    // How many events one style sheet causes is not assumed; the later checks only compare with
    // this count.
    const int black = changes.count;
    QVERIFY(black >= 1);
    // x runs from 1 to 4, so the text moves on to 4.0000 while the colour, and with it the count,
    // must stay the same.
    for (int i = 1; i < 5; ++i)
        QVERIFY(send(17, vectorPayload(i, 2, 3, 4)));
    QCOMPARE(field("editReceiverCoord_ECEF_x")->text(), QString("4.0000"));
    QCOMPARE(changes.count, black);
    QVERIFY(send(17, vectorPayload(9, 2, 3, 0)));
    const int grey = changes.count;
    QVERIFY(grey > black);
    // A second invalid record finds the field grey already, so it must add nothing.
    QVERIFY(send(17, vectorPayload(9, 2, 3, 0)));
    QCOMPARE(changes.count, grey);
}

void TestCoordinatesWidget::secondControllerReplacesTheFirst()
{
    Controller other;
    window->setController(&other);
    // send() still succeeds, as the rig goes on receiving and adding lines; the field stays empty
    // because the window no longer listens to the rig's controller.
    QVERIFY(send(17, vectorPayload(1, 2, 3, 4)));
    QCOMPARE(field("editReceiverCoord_ECEF_x")->text(), QString());
    emit other.getSentenceHandler()->setTotalSA(NavDataValue<int>(5));
    // Polls until the text appears or the time runs out, as the value may be shown a little after
    // the signal.
    QTRY_COMPARE(field("editTotalSA")->text(), QString("5"));
}

// Makes the application object that widgets need and runs the private slots. The moc file is
// included because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestCoordinatesWidget)
#include "tst_coordinateswidget.moc"
