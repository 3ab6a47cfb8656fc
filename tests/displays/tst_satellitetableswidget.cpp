// The satellite tables: one table per navigation system, rows kept in the
// order satellites first came, counters used/visible, grey when a system
// stops reporting, and the form's object names the code relies on.
#include "displays/satellitetableswidget.h"
#include "common/latestupdates.h"
#include "core/controller.h"
#include "core/sentencehandler.h"
#include "chartwindowrig.h"
#include "support/textviewprobes.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {

// The defaults give a plain row: "40/-" for C/No, 45 and 120. 0xFFFF marks a value as unknown and
// is drawn as a dash. Elevation is unsigned here, so a negative one is passed as its 16-bit
// pattern, 0xFFA6 for -90.
SatelliteInfo satellite(quint16 id, quint16 snr1 = 40, quint16 snr2 = 0xFFFF,
                        quint16 elevation = 45, qint32 azimuth = 120)
{
    SatelliteInfo s;
    s.id = id;
    s.snr1 = snr1;
    s.snr2 = snr2;
    s.elevation = elevation;
    s.azimuth = azimuth;
    return s;
}

// A report whose satellites differ in their number alone, in the order given, which is also the
// order of rows the tests expect.
QVector<SatelliteInfo> satellites(std::initializer_list<quint16> ids)
{
    QVector<SatelliteInfo> list;
    for (quint16 id : ids)
        list << satellite(id);
    return list;
}

// Object names for findChild() and the expected caption. Renaming a widget in the form breaks the
// lookups built on these.
struct SystemWidgets
{
    const char* table;
    const char* counter;
    const char* caption;
    const char* captionText;
};

// The systems that have a table. The helpers of the test class look names up here, so they may be
// called for these keys alone. The blank at the end of "Galileo " belongs to the expected caption,
// which is compared exactly.
const QMap<SatNavSysEnum, SystemWidgets> kSystems{
    {NAV_SYS_GPS, {"tableGPS", "labelFixedGPS", "labelGPS", "GPS"}},
    {NAV_SYS_GLONASS, {"tableGLONASS", "labelFixedGLONASS", "labelGLONASS", "GLONASS"}},
    {NAV_SYS_GALILEO, {"tableGalileo", "labelFixedGalileo", "labelGalileo", "Galileo "}},
    {NAV_SYS_BEIDOU, {"tableBeiDou", "labelFixedBeiDou", "labelBeiDou", "BeiDou"}},
    {NAV_SYS_IRNSS, {"tableIRNSS", "labelFixedIRNSS", "labelIRNSS", "NavIC"}},
    {NAV_SYS_SBAS, {"tableSBAS", "labelFixedSBAS", "labelSBAS", "SBAS"}},
};

} // namespace

// The tests feed the widget in two ways. A direct call of setSatellites() draws at once, so the
// cells are read straight after it. Lists that come from a controller's signals may wait for their
// turn, so those tests go through updatesShown() before they look. The helpers read the table
// through its model, as text and roles, without showing the window.
class TestSatelliteTablesWidget : public QObject
{
    Q_OBJECT
private:
    QTableView* table(SatNavSysEnum system) const
    {
        return widget->findChild<QTableView*>(kSystems.value(system).table);
    }
    QLabel* counter(SatNavSysEnum system) const
    {
        return widget->findChild<QLabel*>(kSystems.value(system).counter);
    }
    QAbstractItemModel* model(SatNavSysEnum system) const { return table(system)->model(); }
    QString cell(SatNavSysEnum system, int row, int column) const
    {
        return model(system)->index(row, column).data().toString();
    }
    // A cell without a colour of its own gives a default QBrush, and that is black as well. To
    // tell a cell painted black from one left at the default, use hasForeground().
    QColor foreground(SatNavSysEnum system, int row, int column) const
    {
        return model(system)->index(row, column).data(Qt::ForegroundRole).value<QBrush>().color();
    }
    bool hasForeground(SatNavSysEnum system, int row, int column) const
    {
        return model(system)->index(row, column).data(Qt::ForegroundRole).isValid();
    }
    // Reads one column from top to bottom, so a comparison with a list checks the number of rows
    // and their order together.
    QStringList column(SatNavSysEnum system, int c) const
    {
        QStringList texts;
        for (int row = 0; row < model(system)->rowCount(); ++row)
            texts << cell(system, row, c);
        return texts;
    }

    // Made and deleted around each test function and each data row by init() and cleanup(), so no
    // rows or used sets pass from one test to the next.
    SatelliteTablesWidget* widget = nullptr;

private slots:
    void init() { widget = new SatelliteTablesWidget; }
    void cleanup() { delete widget; }

    void formHasTheNamedWidgets();
    void headers();
    void numberTexts_data();
    void numberTexts();
    void firstReport();
    void followingReportUpdatesInPlace();
    void emptyReportGreysAndKeeps();
    void usedSetAloneChangesNothing();
    void usedSetPruning_data();
    void usedSetPruning();
    void unknownValuesAsDash();
    void impossibleValuesAsDash_data();
    void impossibleValuesAsDash();
    void gsvFieldsThroughTheLink_data();
    void gsvFieldsThroughTheLink();
    void systemsWithoutTable_data();
    void systemsWithoutTable();
    void deleteInfoEmptiesAll();
    void tablesGrowWithRows();
    void controllerFeedsAndNullStops();
    void listDrawnWithItsOwnUsedSet();
    void nmeaStreamEndsOnTheLastEpoch();
    void clearDropsWaitingLists();
};

void TestSatelliteTablesWidget::formHasTheNamedWidgets()
{
    QCOMPARE(widget->objectName(), QStringLiteral("SatelliteTablesWidget"));
    for (const SystemWidgets& names : kSystems) {
        auto* view = widget->findChild<QTableView*>(names.table);
        // Checked before use: the lines below go through the pointer, and the message names the
        // missing widget.
        QVERIFY2(view, names.table);
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view->frameShape(), QFrame::NoFrame);
        QCOMPARE(view->styleSheet(), QStringLiteral("border-width: 1;\nborder-top-style: sunken;"));
        auto* count = widget->findChild<QLabel*>(names.counter);
        QVERIFY2(count, names.counter);
        QCOMPARE(count->text(), QStringLiteral("0/0"));
        // Before the first report the counter has no style at all. After deleteInfo() it is grey,
        // so the two empty states differ.
        QCOMPARE(count->styleSheet(), QString());
        auto* caption = widget->findChild<QLabel*>(names.caption);
        QVERIFY2(caption, names.caption);
        QCOMPARE(caption->text(), QString::fromLatin1(names.captionText));
    }
    QVERIFY(widget->findChild<QFrame*>("frameColumn_1"));
    QVERIFY(widget->findChild<QFrame*>("frameColumn_2"));
    // The NavIC block sits in the first column, Galileo in the second.
    QCOMPARE(table(NAV_SYS_IRNSS)->parentWidget()->objectName(), QStringLiteral("frameColumn_1"));
    QCOMPARE(table(NAV_SYS_GALILEO)->parentWidget()->objectName(), QStringLiteral("frameColumn_2"));
}

void TestSatelliteTablesWidget::headers()
{
    for (SatNavSysEnum system : kSystems.keys()) {
        QStringList texts;
        for (int c = 0; c < model(system)->columnCount(); ++c)
            texts << model(system)->headerData(c, Qt::Horizontal).toString();
        // The other tests use these positions as column numbers: 0 is the mark, 1 the satellite
        // number, 2 C/No, 3 elevation and 4 azimuth.
        QCOMPARE(texts, (QStringList{"FX", "PRN", "C/No", "El, °", "Az, °"}));
        QVERIFY(table(system)->verticalHeader()->isHidden());
        QCOMPARE(table(system)->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
}

void TestSatelliteTablesWidget::numberTexts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("ninety") << 90 << "90";
    QTest::newRow("largest positive") << 32767 << "32767";
    // The 16 bits are read as signed: 0xFFFE is 65534, and 65534 - 65536 = -2. By the same rule
    // 0xFFFF would be -1, but it is kept for "unknown", so -1 cannot be shown.
    QTest::newRow("negative as signed") << 0xFFFE << "-2";
    QTest::newRow("unknown") << 0xFFFF << "-";
}

void TestSatelliteTablesWidget::numberTexts()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    // The column holds int, so the value is narrowed to the unsigned 16 bits the function takes.
    QCOMPARE(SatelliteTablesWidget::numberText(quint16(value)), text);
}

void TestSatelliteTablesWidget::firstReport()
{
    // The used set goes first: it is stored without drawing, and the list that follows is drawn
    // with it. In the other order the marks would be missing until the next list.
    widget->setUsedSatellites(NAV_SYS_GPS, {5, 25});
    widget->setSatellites(NAV_SYS_GPS, satellites({5, 12, 25}));
    QCOMPARE(column(NAV_SYS_GPS, 1), (QStringList{"5", "12", "25"}));
    // 5 and 25 are in the used set and 12 is not, so rows 0 and 2 get the tick and the counter
    // reads 2 used of 3 visible.
    QCOMPARE(column(NAV_SYS_GPS, 0), (QStringList{"\u2713", "", "\u2713"}));
    QCOMPARE(counter(NAV_SYS_GPS)->text(), QStringLiteral("2/3"));
    QCOMPARE(counter(NAV_SYS_GPS)->styleSheet(), QStringLiteral("color: black"));
    QCOMPARE(cell(NAV_SYS_GPS, 0, 2), QStringLiteral("40/-"));
    QCOMPARE(cell(NAV_SYS_GPS, 0, 3), QStringLiteral("45"));
    QCOMPARE(cell(NAV_SYS_GPS, 0, 4), QStringLiteral("120"));
    QCOMPARE(model(NAV_SYS_GPS)->index(0, 1).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignCenter));
    // New rows take the default colour.
    QVERIFY(!hasForeground(NAV_SYS_GPS, 1, 1));
    // Other systems stay as they were.
    QCOMPARE(model(NAV_SYS_GLONASS)->rowCount(), 0);
    QCOMPARE(counter(NAV_SYS_GLONASS)->text(), QStringLiteral("0/0"));
}

void TestSatelliteTablesWidget::impossibleValuesAsDash_data()
{
    QTest::addColumn<int>("snr1");
    QTest::addColumn<int>("elevation");
    QTest::addColumn<int>("azimuth");
    QTest::addColumn<QStringList>("cells"); // C/No, elevation, azimuth
    // The limits themselves are valid: elevation 90 and azimuth 360 are shown as numbers, and so
    // is a C/No of 0.
    QTest::newRow("edges") << 0 << 90 << 360 << QStringList{"0/-", "90", "360"};
    // 0xFFA6 is 65446, and 65446 - 65536 = -90, the lowest elevation shown. One less, 0xFFA5 or
    // -91, turns into a dash in a row below. A C/No of 99 is still shown.
    QTest::newRow("negative elevation") << 99 << 0xFFA6 << 0 << QStringList{"99/-", "-90", "0"};
    QTest::newRow("elevation 200") << 40 << 200 << 120 << QStringList{"40/-", "-", "120"};
    QTest::newRow("elevation below the horizon's nadir") << 40 << 0xFFA5 << 120 << QStringList{"40/-", "-", "120"};
    QTest::newRow("azimuth 500") << 40 << 45 << 500 << QStringList{"40/-", "45", "-"};
    QTest::newRow("negative azimuth") << 40 << 45 << -5 << QStringList{"40/-", "45", "-"};
    // A bad first C/No replaces its own half of the cell. The second half is a dash here because
    // it was unknown from the start.
    QTest::newRow("C/No 150") << 150 << 45 << 120 << QStringList{"-/-", "45", "120"};
}

// Numbers no receiver sends are shown as the table shows any missing value.
void TestSatelliteTablesWidget::impossibleValuesAsDash()
{
    QFETCH(int, snr1);
    QFETCH(int, elevation);
    QFETCH(int, azimuth);
    QFETCH(QStringList, cells);
    // The second C/No stays unknown, so the expected text ends in "/-" in each row.
    widget->setSatellites(NAV_SYS_GPS, {satellite(5, quint16(snr1), 0xFFFF, quint16(elevation), azimuth)});
    QCOMPARE((QStringList{cell(NAV_SYS_GPS, 0, 2), cell(NAV_SYS_GPS, 0, 3), cell(NAV_SYS_GPS, 0, 4)}), cells);
}

void TestSatelliteTablesWidget::gsvFieldsThroughTheLink_data()
{
    QTest::addColumn<QString>("block"); // satellite 5: number, elevation, azimuth, C/No
    QTest::addColumn<QStringList>("cells"); // C/No, elevation, azimuth
    // Floating-point parsers accept "nan" and "inf" as numbers, though neither fits an integer
    // field. 65581 is 65536 + 45: cut to 16 bits it would pass for a believable 45, so the range
    // has to be checked before the value is narrowed.
    for (const char* garbled : {"nan", "inf", "65581"}) {
        QTest::addRow("C/No %s", garbled) << QStringLiteral("5,45,120,%1").arg(garbled)
                                          << QStringList{"-/-", "45", "120"};
        QTest::addRow("elevation %s", garbled) << QStringLiteral("5,%1,120,40").arg(garbled)
                                               << QStringList{"40/-", "-", "120"};
        QTest::addRow("azimuth %s", garbled) << QStringLiteral("5,45,%1,40").arg(garbled)
                                             << QStringList{"40/-", "45", "-"};
    }
    // A sign alone is no number, never 0.
    for (const char* sign : {"-", "+"}) {
        QTest::addRow("elevation and azimuth %s", sign) << QStringLiteral("5,%1,%1,40").arg(sign)
                                                        << QStringList{"40/-", "-", "-"};
        QTest::addRow("C/No %s", sign) << QStringLiteral("5,45,120,%1").arg(sign)
                                       << QStringList{"-/-", "45", "120"};
    }
    // Counterpart to the garbled rows: values at the ends of the range must come through as
    // numbers, and a field of zeros is a real 0, not a missing value.
    QTest::newRow("elevation 90, azimuth 359, C/No 99") << QStringLiteral("5,90,359,99")
                                                        << QStringList{"99/-", "90", "359"};
    QTest::newRow("elevation 0, azimuth 0, C/No 0") << QStringLiteral("5,00,000,00")
                                                    << QStringList{"0/-", "0", "0"};
}

// GSV fields that are not numbers, or beyond their field, through the real
// NMEA link: shown as a field not sent, never as a current 0.
void TestSatelliteTablesWidget::gsvFieldsThroughTheLink()
{
    QFETCH(QString, block);
    QFETCH(QStringList, cells);
    ChartWindowRig rig(INTERFACE_NMEA);
    QVERIFY(rig.connect());
    widget->setController(rig.controller());
    // One message of one, two satellites in view. The block under test is satellite 5; satellite 7
    // is well formed and shows that a bad field does not spoil its neighbour or drop a row.
    QVERIFY(rig.sendSentence(QStringLiteral("GPGSV,1,1,02,%1,07,30,200,38").arg(block)));
    // The list comes through the controller and may be held back before it is drawn, so the cells
    // are read after this wait.
    QVERIFY(updatesShown(widget));
    QCOMPARE(column(NAV_SYS_GPS, 1), (QStringList{"5", "7"}));
    QCOMPARE((QStringList{cell(NAV_SYS_GPS, 0, 2), cell(NAV_SYS_GPS, 0, 3), cell(NAV_SYS_GPS, 0, 4)}), cells);
    QCOMPARE((QStringList{cell(NAV_SYS_GPS, 1, 2), cell(NAV_SYS_GPS, 1, 3), cell(NAV_SYS_GPS, 1, 4)}),
             (QStringList{"38/-", "30", "200"}));
}

void TestSatelliteTablesWidget::followingReportUpdatesInPlace()
{
    widget->setUsedSatellites(NAV_SYS_GPS, {5, 25});
    widget->setSatellites(NAV_SYS_GPS, satellites({5, 12, 25}));
    // Compared with the first report, 5 is gone, 12 and 25 stay and 31 is new. The rows that stay
    // move up and 31 is added at the end.
    QVector<SatelliteInfo> next = satellites({12, 25, 31});
    // Satellite 12 returns with another elevation, so the test can tell a row that was updated
    // from one that was merely kept.
    next[0].elevation = 60;
    widget->setUsedSatellites(NAV_SYS_GPS, {12});
    widget->setSatellites(NAV_SYS_GPS, next);
    QCOMPARE(column(NAV_SYS_GPS, 1), (QStringList{"12", "25", "31"}));
    // The new used set replaces the old one and is not added to it: 25 was used before and loses
    // its tick.
    QCOMPARE(column(NAV_SYS_GPS, 0), (QStringList{"\u2713", "", ""}));
    QCOMPARE(cell(NAV_SYS_GPS, 0, 3), QStringLiteral("60"));
    // Rows that were there before are painted black when they are updated, while the row just
    // added keeps the default colour. The colours therefore show which rows were reused.
    for (int c = 0; c < 5; ++c) {
        QCOMPARE(foreground(NAV_SYS_GPS, 0, c), QColor(Qt::black));
        QCOMPARE(foreground(NAV_SYS_GPS, 1, c), QColor(Qt::black));
    }
    QVERIFY(!hasForeground(NAV_SYS_GPS, 2, 0));
    QCOMPARE(counter(NAV_SYS_GPS)->text(), QStringLiteral("1/3"));
}

void TestSatelliteTablesWidget::emptyReportGreysAndKeeps()
{
    widget->setSatellites(NAV_SYS_GLONASS, satellites({1, 2, 3}));
    // An empty list means the system has stopped reporting. The rows stay as the last known state,
    // all five cells of each go dark grey and the counter drops to 0 used of the 3 rows kept.
    widget->setSatellites(NAV_SYS_GLONASS, {});
    QCOMPARE(column(NAV_SYS_GLONASS, 1), (QStringList{"1", "2", "3"}));
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 5; ++c)
            QCOMPARE(foreground(NAV_SYS_GLONASS, row, c), QColor(Qt::darkGray));
    }
    QCOMPARE(counter(NAV_SYS_GLONASS)->text(), QStringLiteral("0/3"));
    QCOMPARE(counter(NAV_SYS_GLONASS)->styleSheet(), QStringLiteral("color: gray"));

    // Reports start again without satellite 1. Its grey row goes, and the two that came back turn
    // black again, as does the counter.
    widget->setSatellites(NAV_SYS_GLONASS, satellites({2, 3}));
    QCOMPARE(column(NAV_SYS_GLONASS, 1), (QStringList{"2", "3"}));
    QCOMPARE(foreground(NAV_SYS_GLONASS, 0, 1), QColor(Qt::black));
    QCOMPARE(foreground(NAV_SYS_GLONASS, 1, 4), QColor(Qt::black));
    QCOMPARE(counter(NAV_SYS_GLONASS)->styleSheet(), QStringLiteral("color: black"));
}

void TestSatelliteTablesWidget::usedSetAloneChangesNothing()
{
    widget->setSatellites(NAV_SYS_GPS, satellites({5, 12}));
    // The used set arrives after its list, so the drawn table must not change: no ticks, and 0/2.
    // The set is kept for the next list, which then shows 2/2.
    widget->setUsedSatellites(NAV_SYS_GPS, {5, 12});
    QCOMPARE(column(NAV_SYS_GPS, 0), (QStringList{"", ""}));
    QCOMPARE(counter(NAV_SYS_GPS)->text(), QStringLiteral("0/2"));
    widget->setSatellites(NAV_SYS_GPS, satellites({5, 12}));
    QCOMPARE(column(NAV_SYS_GPS, 0), (QStringList{"\u2713", "\u2713"}));
    QCOMPARE(counter(NAV_SYS_GPS)->text(), QStringLiteral("2/2"));
}

void TestSatelliteTablesWidget::usedSetPruning_data()
{
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("countAfterNextReport");
    // Three rows 5, 12, 25; the next report holds 5 and 12 alone.
    QTest::newRow("more than rows, pruned") << QList<int>{5, 12, 7, 8} << "2/3" << "2/2";
    // Not more than the rows: counted as it is, 99 included.
    QTest::newRow("fewer than rows, kept as is") << QList<int>{5, 99} << "2/3" << "2/2";
    // Three against three rows is not more, so nothing is cut and the counter reads 3/3. With the
    // next report three numbers face two rows, 25 is dropped and the counter reads 2/2.
    QTest::newRow("as many as rows") << QList<int>{5, 12, 25} << "3/3" << "2/2";
}

void TestSatelliteTablesWidget::usedSetPruning()
{
    QFETCH(QList<int>, used);
    QFETCH(QString, count);
    QFETCH(QString, countAfterNextReport);
    widget->setUsedSatellites(NAV_SYS_GALILEO, QSet<int>(used.begin(), used.end()));
    widget->setSatellites(NAV_SYS_GALILEO, satellites({5, 12, 25}));
    QCOMPARE(counter(NAV_SYS_GALILEO)->text(), count);
    // No new used set is sent before this report, so the count comes from the set kept from the
    // first one, as it was left after any pruning.
    widget->setSatellites(NAV_SYS_GALILEO, satellites({5, 12}));
    QCOMPARE(counter(NAV_SYS_GALILEO)->text(), countAfterNextReport);
}

void TestSatelliteTablesWidget::unknownValuesAsDash()
{
    // Satellite 7 has its second C/No, elevation and azimuth unknown; azimuth uses -1 for that, as
    // it is a signed 32-bit value. Satellite 8 lacks the first C/No, and its zero angles are real
    // values that must be shown as 0.
    widget->setSatellites(NAV_SYS_BEIDOU, {satellite(7, 42, 0xFFFF, 0xFFFF, -1),
                                           satellite(8, 0xFFFF, 38, 0, 0)});
    QCOMPARE(cell(NAV_SYS_BEIDOU, 0, 2), QStringLiteral("42/-"));
    QCOMPARE(cell(NAV_SYS_BEIDOU, 0, 3), QStringLiteral("-"));
    QCOMPARE(cell(NAV_SYS_BEIDOU, 0, 4), QStringLiteral("-"));
    QCOMPARE(cell(NAV_SYS_BEIDOU, 1, 2), QStringLiteral("-/38"));
    QCOMPARE(cell(NAV_SYS_BEIDOU, 1, 3), QStringLiteral("0"));
    QCOMPARE(cell(NAV_SYS_BEIDOU, 1, 4), QStringLiteral("0"));
}

void TestSatelliteTablesWidget::systemsWithoutTable_data()
{
    QTest::addColumn<int>("system");
    QTest::newRow("no single system") << int(NAV_SYS_NONE);
    QTest::newRow("several systems") << int(NAV_SYS_MULTI);
}

void TestSatelliteTablesWidget::systemsWithoutTable()
{
    QFETCH(int, system);
    // Neither value has a table of its own, so a used set, a list and an empty list must pass
    // without touching a table or a counter. An untouched counter also has no style, which rules
    // out a greying by the empty list.
    widget->setUsedSatellites(SatNavSysEnum(system), {1});
    widget->setSatellites(SatNavSysEnum(system), satellites({1, 2}));
    widget->setSatellites(SatNavSysEnum(system), {});
    for (SatNavSysEnum s : kSystems.keys()) {
        QCOMPARE(model(s)->rowCount(), 0);
        QCOMPARE(counter(s)->text(), QStringLiteral("0/0"));
        QCOMPARE(counter(s)->styleSheet(), QString());
    }
}

void TestSatelliteTablesWidget::deleteInfoEmptiesAll()
{
    for (SatNavSysEnum s : kSystems.keys()) {
        // Each system gets a used set and rows first, so that the clearing below has something to
        // remove in each table.
        widget->setUsedSatellites(s, {1});
        widget->setSatellites(s, satellites({1, 2}));
        QCOMPARE(counter(s)->text(), QStringLiteral("1/2"));
    }
    widget->deleteInfo();
    for (SatNavSysEnum s : kSystems.keys()) {
        QCOMPARE(model(s)->rowCount(), 0);
        // The rows go but the header must stay. Clearing a QStandardItemModel as a whole would
        // take the columns and their titles along.
        QCOMPARE(model(s)->columnCount(), 5);
        QCOMPARE(model(s)->headerData(1, Qt::Horizontal).toString(), QStringLiteral("PRN"));
        QCOMPARE(counter(s)->text(), QStringLiteral("0/0"));
        QCOMPARE(counter(s)->styleSheet(), QStringLiteral("color: gray"));
        // The used sets went too: the next report marks nothing.
        widget->setSatellites(s, satellites({1, 2}));
        QCOMPARE(counter(s)->text(), QStringLiteral("0/2"));
        QCOMPARE(column(s, 0), (QStringList{"", ""}));
    }
    // clear() is the same operation.
    widget->clear();
    // The loop above left two rows in this table, so a clear() that did nothing would be noticed.
    QCOMPARE(model(NAV_SYS_SBAS)->rowCount(), 0);
}

void TestSatelliteTablesWidget::tablesGrowWithRows()
{
    // The height of a table with no rows, taken as the base for the comparisons below.
    const int empty = table(NAV_SYS_GPS)->minimumHeight();
    QVERIFY(empty > 0);
    widget->setSatellites(NAV_SYS_GPS, satellites({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const int full = table(NAV_SYS_GPS)->minimumHeight();
    // The scroll bars are switched off, so the minimum height has to hold the rows in full. The
    // length of the vertical header is the sum of the row heights, even though the header is
    // hidden.
    QCOMPARE(full, empty + table(NAV_SYS_GPS)->verticalHeader()->length());
    QVERIFY(full >= empty + 10 * table(NAV_SYS_GPS)->rowHeight(0));
    widget->setSatellites(NAV_SYS_GPS, satellites({1}));
    // The height follows the rows down as well: from ten rows to one it is the base plus a single
    // row.
    QCOMPARE(table(NAV_SYS_GPS)->minimumHeight(), empty + table(NAV_SYS_GPS)->rowHeight(0));
}

void TestSatelliteTablesWidget::controllerFeedsAndNullStops()
{
    Controller controller;
    SentenceHandler* handler = controller.getSentenceHandler();
    widget->setController(&controller);
    // The handler's signals are emitted directly, in the order used set and then list, so the test
    // needs no receiver.
    emit handler->setUsedSatellites(NAV_SYS_IRNSS, {3});
    emit handler->setSatellites(NAV_SYS_IRNSS, satellites({3, 4}));
    QVERIFY(updatesShown(widget));
    QCOMPARE(counter(NAV_SYS_IRNSS)->text(), QStringLiteral("1/2"));

    // A second controller takes over; the first one no longer reaches the tables.
    Controller second;
    widget->setController(&second);
    emit handler->setUsedSatellites(NAV_SYS_IRNSS, {3, 4});
    // Satellite 9 is in no list of the second controller. If the first one were still connected,
    // the table would end up with that single row in place of 3 and 4.
    emit handler->setSatellites(NAV_SYS_IRNSS, satellites({9}));
    QVERIFY(updatesShown(widget));
    QCOMPARE(column(NAV_SYS_IRNSS, 1), (QStringList{"3", "4"}));
    // Sent without a used set of its own. The 1/3 below therefore rests on the set {3} from the
    // start, which outlives the change of controller. Had the first controller's later {3, 4} got
    // through, it would read 2/3.
    emit second.getSentenceHandler()->setSatellites(NAV_SYS_IRNSS, satellites({3, 4, 6}));
    QVERIFY(updatesShown(widget));
    QCOMPARE(column(NAV_SYS_IRNSS, 1), (QStringList{"3", "4", "6"}));
    QCOMPARE(foreground(NAV_SYS_IRNSS, 1, 1), QColor(Qt::black));
    QCOMPARE(counter(NAV_SYS_IRNSS)->text(), QStringLiteral("1/3"));

    widget->setController(nullptr);
    emit second.getSentenceHandler()->setSatellites(NAV_SYS_IRNSS, satellites({5}));
    // With no controller, nothing new is drawn, and what was already shown stays: a null
    // controller stops the feed but does not clear the tables.
    QVERIFY(updatesShown(widget));
    QCOMPARE(column(NAV_SYS_IRNSS, 1), (QStringList{"3", "4", "6"}));
}

// A list waiting to be drawn while the next epoch's used set arrives is drawn
// with its own; the newer set, larger than that list, is not cut down to it.
void TestSatelliteTablesWidget::listDrawnWithItsOwnUsedSet()
{
    Controller controller;
    SentenceHandler* handler = controller.getSentenceHandler();
    widget->setController(&controller);
    // A first epoch to start the pace, so that the list of the second one has to wait.
    emit handler->setUsedSatellites(NAV_SYS_GPS, {1, 2, 3});
    emit handler->setSatellites(NAV_SYS_GPS, satellites({1, 2, 3}));
    emit handler->setUsedSatellites(NAV_SYS_GPS, {1, 2});
    emit handler->setSatellites(NAV_SYS_GPS, satellites({1, 2, 3}));
    // Without a waiting list the test would show nothing about the order, so this is checked
    // before the newer set arrives.
    QVERIFY(widget->findChild<LatestUpdates*>()->isPending());
    // The waiting list belongs to {1, 2} and must read 2/3. Drawn with this newer set of four, it
    // would read 3/3, and cutting the set to the three rows would lose satellite 4.
    emit handler->setUsedSatellites(NAV_SYS_GPS, {1, 2, 3, 4});
    QVERIFY(updatesShown(widget));
    QCOMPARE(counter(NAV_SYS_GPS)->text(), QStringLiteral("2/3"));
    QCOMPARE(column(NAV_SYS_GPS, 0), (QStringList{"\u2713", "\u2713", ""}));

    // No further used set is sent: the 4/4 below requires that the set of four was stored whole
    // while the older list was drawn.
    emit handler->setSatellites(NAV_SYS_GPS, satellites({1, 2, 3, 4}));
    QVERIFY(updatesShown(widget));
    QCOMPARE(counter(NAV_SYS_GPS)->text(), QStringLiteral("4/4"));
    QCOMPARE(column(NAV_SYS_GPS, 0), (QStringList{"\u2713", "\u2713", "\u2713", "\u2713"}));
}

// A 10 Hz receiver through the real NMEA link, GSA 40 ms before GSV, three
// satellites used until the last epoch uses all four: whenever the tables'
// pace falls between a GSA and its GSV, the tables end on the last epoch.
void TestSatelliteTablesWidget::nmeaStreamEndsOnTheLastEpoch()
{
    ChartWindowRig rig(INTERFACE_NMEA);
    QVERIFY(rig.connect());
    // An empty chunk fills a step of the stream in which nothing is sent.
    const QByteArray quiet;
    // GSA carries the used satellites and GSV the visible ones, so this pair stands for
    // setUsedSatellites() followed by setSatellites().
    const QByteArray gsa3 = nmeaSentence("GPGSA,A,3,01,02,03,,,,,,,,,,1.8,1.0,1.5");
    const QByteArray gsv3 = nmeaSentence("GPGSV,1,1,03,01,45,120,40,02,30,200,38,03,60,050,42");
    const QByteArray gsa4 = nmeaSentence("GPGSA,A,3,01,02,03,04,,,,,,,,,1.6,0.9,1.3");
    const QByteArray gsv4
        = nmeaSentence("GPGSV,1,1,04,01,45,120,40,02,30,200,38,03,60,050,42,04,15,300,35");
    constexpr int runs = 20;
    QStringList ends;
    int right = 0;
    for (int run = 0; run < runs; ++run) {
        // Epochs of 100 ms in 20 ms steps; the runs differ in how many epochs
        // come before the last, so the pace meets the stream at other points.
        QVector<QByteArray> chunks;
        // Two to five epochs, in turn: run 0 gives 2, run 3 gives 5 and run 4 gives 2 again.
        const int epochs = 2 + run % 4;
        for (int epoch = 1; epoch <= epochs; ++epoch) {
            const bool last = epoch == epochs;
            // Five steps of 20 ms make an epoch of 100 ms. GSA is in step 0 and GSV in step 2,
            // hence the 40 ms between them.
            chunks << (last ? gsa4 : gsa3) << quiet << (last ? gsv4 : gsv3) << quiet << quiet;
        }
        // New tables for each run, so neither rows nor a pending list remain from the run before.
        // The link itself is shared by the runs.
        SatelliteTablesWidget tables;
        tables.setController(rig.controller());
        // Set up before the stream starts, so that it counts the lists of this run from zero. One
        // GSV per epoch means one list per epoch.
        QSignalSpy lists(rig.handler(), &SentenceHandler::setSatellites);
        rig.receiver().startStreaming(chunks, 20, false);
        // The longest stream takes about 500 ms, so the limit of 10 s leaves plenty of room on a
        // busy machine. The final draw is waited for after that.
        QVERIFY(waitUntil([&] { return lists.count() == epochs; }, 10000));
        QVERIFY(updatesShown(&tables));
        auto* count = tables.findChild<QLabel*>("labelFixedGPS");
        QAbstractItemModel* gps = tables.findChild<QTableView*>("tableGPS")->model();
        QStringList marks;
        for (int row = 0; row < gps->rowCount(); ++row)
            marks << gps->index(row, 0).data().toString();
        // Counter and marks in one text, so that one comparison covers both. The right end is
        // "4/4" followed by four ticks; a last list drawn with the older used set would read
        // "3/4".
        const QString end = QStringLiteral("%1 %2").arg(count->text(), marks.join(QLatin1Char('|')));
        ends << end;
        // Adds 1 for a right end and 0 otherwise. The check comes after the loop, so a failure
        // reports how each run ended and not just the first wrong one.
        right += end == QStringLiteral("4/4 \u2713|\u2713|\u2713|\u2713");
    }
    QVERIFY2(right == runs, qPrintable(QStringLiteral("%1 of %2 right: %3")
                                            .arg(right).arg(runs).arg(ends.join(QStringLiteral(", ")))));
}

// What waits to be shown belongs to the time before the clear.
void TestSatelliteTablesWidget::clearDropsWaitingLists()
{
    Controller controller;
    SentenceHandler* handler = controller.getSentenceHandler();
    widget->setController(&controller);
    emit handler->setUsedSatellites(NAV_SYS_GPS, {1});
    emit handler->setSatellites(NAV_SYS_GPS, satellites({1, 2}));
    // A second GPS list close behind the first, and one for another system, so that something is
    // waiting when clear() is called.
    emit handler->setSatellites(NAV_SYS_GPS, satellites({1, 2, 3}));
    emit handler->setSatellites(NAV_SYS_GLONASS, satellites({7}));
    // Makes sure that a list really is waiting. Otherwise clear() would have nothing to drop and
    // the test would pass without proving it.
    QVERIFY(widget->findChild<LatestUpdates*>()->isPending());
    widget->clear();
    // Gives a list that survived the clear the time to appear before the tables are checked for
    // being empty.
    QVERIFY(updatesShown(widget));
    for (SatNavSysEnum s : kSystems.keys()) {
        QCOMPARE(model(s)->rowCount(), 0);
        QCOMPARE(counter(s)->text(), QStringLiteral("0/0"));
    }
    // Lists after the clear are shown.
    emit handler->setSatellites(NAV_SYS_GLONASS, satellites({8, 9}));
    QVERIFY(updatesShown(widget));
    // Satellite 7 was waiting for this same table before the clear and must not come back with the
    // new list. No used set was sent for GLONASS, so the counter reads 0/2.
    QCOMPARE(column(NAV_SYS_GLONASS, 1), (QStringList{"8", "9"}));
    QCOMPARE(counter(NAV_SYS_GLONASS)->text(), QStringLiteral("0/2"));
}

// The tests build widgets, and QTEST_MAIN provides the application object these need. The moc file
// is included below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestSatelliteTablesWidget)
#include "tst_satellitetableswidget.moc"
