/*
 * Fills four display windows with wide sample values and measures, in font pixels, whether the
 * texts fit the space the style leaves them. A test shows a window, feeds it through its slots,
 * confirms with updatesShown() that it may be read, then collects the cut texts at two window
 * sizes. Line edits, group titles and table cells have separate measuring functions, whose
 * findings are merged into one list of messages; an empty list is a pass. The translator is
 * installed before a test builds its window and removed after it, so the same tests run once per
 * locale.
 */
#include "charts/axeswidget.h"
#include "displays/baseinfowidget.h"
#include "displays/coordinateswidget.h"
#include "displays/satellitetableswidget.h"
#include "displays/trackwidget.h"
#include "support/textviewprobes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The longest values a real receiver gives: six decimals of seconds in the
// latitude, three-digit degrees of longitude, 12345.6789 m of altitude,
// seven-digit ECEF coordinates, two-digit C/No pairs.
GeoCoordinate longestPosition()
{
    // Degrees, minutes and seconds are summed into decimal degrees: 55 + 47/60 + 59.876543/3600 is
    // about 55.79997. The values stay positive, and the hemisphere arguments carry the direction.
    return GeoCoordinate(55.0 + 47.0 / 60 + 59.876543 / 3600, HEMISPHERE_NORTH,
                         137.0 + 37.0 / 60 + 58.123456 / 3600, HEMISPHERE_WEST, 12345.6789);
}

// The minus signs matter here and in kSpeed: they make the printed text one character longer.
const Coordinates kEcef(-2849999.1234, -2199999.1234, 5249999.1234);
const Coordinates kStd(123.4567, 123.4567, 123.4567);
const Coordinates kSpeed(-123.45, -123.45, -123.45);

// Calls a slot by its name, directly, so it has run when this returns. invokeMethod() finds the
// slot by the type names in Q_ARG, so these must match its signature, or it returns false and the
// slot's name is reported. QVERIFY2 returns from this helper alone: the test is marked failed, but
// its next lines still run.
template<typename... Args>
void call(QObject* window, const char* slot, Args... args)
{
    QVERIFY2(QMetaObject::invokeMethod(window, slot, Qt::DirectConnection, args...), slot);
}

// Width a line edit gives its text, as QLineEdit lays it out.
int textRoom(const QLineEdit* edit)
{
    // The option is filled by hand because the style works from it, not from the widget's private
    // layout. The contents rectangle is then narrowed by the text margins and by 2 px on either
    // side: 100 px of contents without text margins leave 96 for text.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // An edit without a frame gets a line width of 0, so no room is taken off for a border.
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    r = r.marginsRemoved(edit->textMargins());
    return r.width() - 2 * 2; // QLineEdit's own horizontal margin
}

// Each cut text is reported on its own line: a failure names them all.
QString report(const QStringList& cut)
{
    // The details go to the log and just the count is returned, as the short message of the
    // failing check. An empty list logs nothing.
    for (const QString& line : cut)
        qInfo().noquote() << "cut:" << line;
    return QString("%1 texts cut").arg(cut.size());
}

QStringList editsCut(const QWidget* window)
{
    QStringList cut;
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        // isVisibleTo() asks whether the edit would show once the window does, so edits on hidden
        // pages are left out. Empty edits are passed over too, which is why the tests check
        // separately that values have arrived.
        if (!edit->isVisibleTo(window) || edit->text().isEmpty())
            continue;
        const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
        // An exact fit counts as fitting: 96 px needed in 96 px of room is not reported.
        if (needed > textRoom(edit))
            cut << QString("%1 \"%2\" needs %3 px, has %4").arg(edit->objectName(), edit->text())
                       .arg(needed).arg(textRoom(edit));
    }
    return cut;
}

// A group's title is drawn within the group's width.
QStringList titlesCut(const QWidget* window)
{
    QStringList cut;
    for (const QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (!group->isVisibleTo(window) || group->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = group->alignment();
        // The label's rectangle is requested from the style because its left edge depends on the
        // style and on the title's alignment.
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // Some styles draw the title bold: measured bold, it fits either way.
        QFont bold = group->font();
        bold.setBold(true);
        const int needed = QFontMetrics(bold).horizontalAdvance(group->title());
        // Room runs from the label's left edge to the group's right edge, not to the end of the
        // label's own rectangle, which the style may already have shortened. A group 200 px wide
        // with its label at 8 has 199 - 8 = 191 px, since right() is the last pixel inside.
        const int room = group->rect().right() - label.left();
        if (needed > room)
            cut << QString("%1 title \"%2\" needs %3 px, has %4").arg(group->objectName(), group->title())
                       .arg(needed).arg(room);
    }
    return cut;
}

QStringList cellsCut(const QWidget* window)
{
    QStringList cut;
    for (const QTableView* table : window->findChildren<QTableView*>()) {
        const QAbstractItemModel* model = table->model();
        if (!model || !table->isVisibleTo(window))
            continue;
        // Item views keep this margin on both sides of a cell's text. With a style metric of 2 it
        // is 3 px, so a column of 50 px has 44 px for text.
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        for (int column = 0; column < model->columnCount(); ++column) {
            const int room = table->columnWidth(column) - 2 * margin;
            const QString header = model->headerData(column, Qt::Horizontal).toString();
            // The header's size hint already includes its own margins, so it is compared with the
            // full column width. This check needs no rows and also runs on an empty table.
            if (table->horizontalHeader()->sectionSizeHint(column)
                > table->columnWidth(column))
                cut << QString("%1 header \"%2\"").arg(table->objectName(), header);
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString text = model->index(row, column).data().toString();
                // Measured in the table's own font; a font supplied by the model for a single cell
                // is not considered.
                const int needed = table->fontMetrics().horizontalAdvance(text);
                if (needed > room)
                    cut << QString("%1 %2 \"%3\" needs %4 px, has %5").arg(table->objectName(), header, text)
                               .arg(needed).arg(room);
            }
        }
    }
    return cut;
}

// At the form's default size, then at the smallest the window can be made
// (a sub-window does not shrink below its content's minimum).
QStringList cutAtDefaultAndSmallest(QWidget* window)
{
    QStringList cut;
    // The default pass comes first because it measures the window as it stands, while the other
    // pass resizes it.
    for (const QString& size : {QStringLiteral("default"), QStringLiteral("smallest")}) {
        if (size == QLatin1String("smallest")) {
            // Takes the larger value in each direction: a hint of 300x200 and a set minimum of
            // 320x150 give 320x200.
            window->resize(window->minimumSizeHint().expandedTo(window->minimumSize()));
            // Pending layout requests are delivered and the layout is activated before measuring;
            // otherwise the widgets could still have their earlier geometry. The window must have
            // a layout of its own.
            QCoreApplication::sendPostedEvents();
            window->layout()->activate();
        }
        // The message goes in last, because a displayed text containing something like %1 would
        // otherwise be taken for a placeholder by a later arg().
        for (const QString& line : editsCut(window) + titlesCut(window) + cellsCut(window))
            cut << QString("%1 %2x%3: %4").arg(size).arg(window->width()).arg(window->height()).arg(line);
    }
    return cut;
}

// Rows differ in the id alone; the angles and signal values are fixed at two or three digits to
// fill their columns.
SatelliteInfo satellite(int id)
{
    SatelliteInfo s;
    s.id = quint16(id);
    s.elevation = 88;
    s.azimuth = 359;
    s.snr1 = 48;
    s.snr2 = 46;
    return s;
}

} // namespace

// Every display window at its default size, fed the longest values a receiver
// gives, in English and in Russian: no value is cut.
class TestFieldFit : public QObject
{
    Q_OBJECT

private slots:
    // Global data: the test functions run once per row, so two locales and four tests make eight
    // runs.
    void initTestCase_data();
    void init();
    void cleanup();

    void generalInformation();
    void coordinates();
    void course();
    void track();

private:
    // Returns null if the window is not exposed in time, so callers must check the result before
    // using it. The caller owns the window, which goes at the end of the test, before cleanup()
    // removes the translator.
    template<typename Window>
    std::unique_ptr<Window> shown()
    {
        auto window = std::make_unique<Window>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }

    // installTranslator() does not take ownership, so the object has to live here for as long as
    // it is installed.
    std::unique_ptr<QTranslator> translator;
};

void TestFieldFit::initTestCase_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_US";
    QTest::newRow("Russian") << "ru_RU";
}

// The catalogue loaded as the program loads it.
void TestFieldFit::init()
{
    // The result of load() is dropped on purpose: a locale without a catalogue keeps the source
    // texts. For ru_RU the name ends in ru_RU, and QTranslator shortens it part by part, so a
    // catalogue ending in just ru is found as well.
    QFETCH_GLOBAL(QString, locale);
    translator = std::make_unique<QTranslator>();
    (void)translator->load(QStringLiteral("kavex_browser_") + QLocale(locale).name(),
                           QStringLiteral(":/tr"));
    QCoreApplication::installTranslator(translator.get());
}

void TestFieldFit::cleanup()
{
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

void TestFieldFit::generalInformation()
{
    auto window = shown<BaseInfoWidget>();
    QVERIFY(window);
    const GeoCoordinate position = longestPosition();
    window->setCoordinate(position);
    // The time is packed as hours, minutes and seconds: 235959.75 is 23:59:59.75.
    window->setUTC(Time(235959.75, Time::HHMMSS));
    window->setDate(Date(28, 12, 2024));
    window->setPDOP(NavDataValue<double>(99.9));
    window->setHDOP(NavDataValue<double>(99.9));
    window->setVDOP(NavDataValue<double>(99.9));
    window->setSpeed(NavDataValue<double>(1234.567));
    window->setCourse(NavDataValue<double>(359.999));
    window->setFixMode('A', 1);
    window->setQuality(NavDataValue<short>(5));
    window->setPositioningSystemMode(NavDataValue<signed char>('D'));
    window->displayTestBaudRate(460800);
    auto* tables = window->findChild<SatelliteTablesWidget*>();
    QVERIFY(tables);
    QVector<SatelliteInfo> gps, glonass;
    // The ids mix one and two digits for GPS and are all of two digits for GLONASS.
    for (int id : {2, 12, 32})
        gps.append(satellite(id));
    for (int id : {65, 77, 96})
        glonass.append(satellite(id));
    tables->setUsedSatellites(NAV_SYS_GPS, {2, 12, 32});
    tables->setSatellites(NAV_SYS_GPS, gps);
    tables->setSatellites(NAV_SYS_GLONASS, glonass);
    QVERIFY(updatesShown(window.get()));
    // Confirms that the values reached the form. Without this an edit left empty would be skipped
    // by editsCut() and the test would pass without measuring it.
    QCOMPARE(window->findChild<QLineEdit*>("editLatitude")->text(), position.latitudeToString());
    QCOMPARE(window->findChild<QLineEdit*>("editAltitude")->text(), position.altitudeToString());

    const QStringList cut = cutAtDefaultAndSmallest(window.get());
    QVERIFY2(cut.isEmpty(), qPrintable(report(cut)));
}

void TestFieldFit::coordinates()
{
    auto window = shown<CoordinatesWidget>();
    QVERIFY(window);
    const NavDataValue<int> sts(2); // "CDDIFF", the longest status word
    QObject* w = window.get();
    call(w, "setCoordReceiver", Q_ARG(Coordinates, kEcef), Q_ARG(NavDataValue<int>, sts));
    call(w, "setStdCoordECEF", Q_ARG(Coordinates, kStd), Q_ARG(NavDataValue<int>, sts));
    call(w, "setReceiverCoordLLA", Q_ARG(GeoCoordinate, longestPosition()), Q_ARG(NavDataValue<int>, sts));
    call(w, "setStdCoordENU", Q_ARG(Coordinates, kStd), Q_ARG(NavDataValue<int>, sts));
    call(w, "setCoordBS", Q_ARG(Coordinates, kEcef), Q_ARG(NavDataValue<int>, sts));
    call(w, "setSpeedECEF", Q_ARG(Coordinates, kSpeed), Q_ARG(NavDataValue<int>, NavDataValue<int>(1)));
    call(w, "setStdSpeedECEF", Q_ARG(Coordinates, kStd), Q_ARG(NavDataValue<int>, NavDataValue<int>(1)));
    // 213.82 agrees with the three components: the length of a vector with 123.45 on each axis is
    // 123.45 times the square root of 3.
    call(w, "setSpeedENU", Q_ARG(Coordinates, kSpeed), Q_ARG(NavDataValue<double>, NavDataValue<double>(213.82)),
         Q_ARG(NavDataValue<double>, NavDataValue<double>(359.999)), Q_ARG(NavDataValue<int>, NavDataValue<int>(1)));
    call(w, "setClmb", Q_ARG(NavDataValue<double>, NavDataValue<double>(-123.45)));
    call(w, "setTotalSA", Q_ARG(NavDataValue<int>, NavDataValue<int>(48)));
    call(w, "setARF", Q_ARG(NavDataValue<float>, NavDataValue<float>(999.99f)));
    call(w, "setAge", Q_ARG(NavDataValue<int>, NavDataValue<int>(99999)));
    QVERIFY(updatesShown(w));
    QCOMPARE(window->findChild<QLineEdit*>("lineEditReceiverCoordLLA_lat")->text(),
             longestPosition().latitudeToString());
    // The expected text is the course given to setSpeedENU, with all three decimals kept.
    QCOMPARE(window->findChild<QLineEdit*>("editReceiverSpeed_ENU_cog")->text(), QString("359.999"));

    const QStringList cut = cutAtDefaultAndSmallest(window.get());
    QVERIFY2(cut.isEmpty(), qPrintable(report(cut)));
}

void TestFieldFit::course()
{
    auto window = shown<AxesWidget>();
    QVERIFY(window);
    QObject* w = window.get();
    call(w, "posStsChangedInAxes", Q_ARG(NavDataValue<int>, NavDataValue<int>(2)));
    call(w, "coordMAChanged", Q_ARG(Coordinates, kEcef));
    // This is kEcef with its signs turned, so the two points lie opposite each other through the
    // origin, about 12,730 km apart, which gives a long distance to display.
    call(w, "coordSAChanged", Q_ARG(Coordinates, Coordinates(2849999.1234, 2199999.1234, -5249999.1234)));
    QVERIFY(updatesShown(w));
    // The baseline length must have been filled in, or its width would go unmeasured.
    QVERIFY(!window->findChild<QLineEdit*>("editLenghtBL")->text().isEmpty());

    const QStringList cut = cutAtDefaultAndSmallest(window.get());
    QVERIFY2(cut.isEmpty(), qPrintable(report(cut)));
}

void TestFieldFit::track()
{
    auto window = shown<TrackWidget>();
    QVERIFY(window);
    auto* format = window->findChild<QComboBox*>("cBoxTypeDergees");
    QVERIFY(format);
    const GeoCoordinate position = longestPosition();
    window->receiverRefCoordinatesChanged(position);
    // The same position is sent three times, one second apart from 43200 to 43202, and equals the
    // reference set just before.
    for (int i = 0; i < 3; ++i)
        window->receiverCoordinatesChanged(43200.0 + i, position, 4);
    // Every form of the angles the window offers.
    for (int index = 0; index < format->count(); ++index) {
        // Switching the format changes the texts, so the updates are awaited and the widths
        // measured again for the new one. The failure message starts with the format's name to
        // tell the passes apart.
        format->setCurrentIndex(index);
        QVERIFY(updatesShown(window.get()));
        const QStringList cut = cutAtDefaultAndSmallest(window.get());
        QVERIFY2(cut.isEmpty(), qPrintable(format->currentText() + ": " + report(cut)));
    }
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFieldFit)
#include "tst_fieldfit.moc"
