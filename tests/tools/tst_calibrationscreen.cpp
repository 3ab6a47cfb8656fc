// The calibration window as the user sees it on the screen: every number whole,
// sign and all, and every field and button within reach, in English and in
// Russian. CTest runs it offscreen and under Xvfb on screens of 1366x768 and
// 1920x1080 (KAVEX_SCREEN names the screen it is meant for).
#include "toolrig.h"
#include "tools/calibration.h"

#include "support/modalboxanswerer.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using Table = BinaryConfigurator::CalibrationData;

// Negative, three and four digits before the point, one below 1: as the
// window shows them, with three decimals.
const QStringList kTableNumbers = {QStringLiteral("-999.999"), QStringLiteral("9999.999"),
    QStringLiteral("-12.345"), QStringLiteral("-0.500"), QStringLiteral("200.000")};
const double kLatitude = -89.12345678;
const double kLongitude = -179.12345678;
const double kAltitude = -1234.567;

QByteArray imageOf(const Table& table)
{
    return QByteArray(reinterpret_cast<const char*>(&table), sizeof(table));
}

// Every row valid, each value and std one of the numbers, shifted by offset so
// that every field of a column meets several of them.
Table tableOfNumbers(int offset)
{
    Table table;
    for (int row = 0; row < Table::kRowCount; ++row) {
        table.rows[row].value = kTableNumbers.at((row + offset) % kTableNumbers.size()).toFloat();
        table.rows[row].std = kTableNumbers.at((row + offset + 2) % kTableNumbers.size()).toFloat();
        table.rows[row].flag = 1;
    }
    return table;
}

QString fieldName(const char* column, int row, bool isStd)
{
    return QStringLiteral("edit%1L%2%3_%4")
        .arg(QLatin1String(column))
        .arg(row < 14 ? 1 : 2)
        .arg(isStd ? QStringLiteral("Std") : QStringLiteral("Value"))
        .arg(row % 14);
}

QScrollArea* enclosingScrollArea(QWidget* widget, QWidget* window)
{
    for (QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w))
            return area;
    return nullptr;
}

// Scrolls the whole widget into view, as a user does to reach it (a scroll
// area's ensureWidgetVisible brings only a line edit's cursor into view).
void scrollTo(QWidget* widget, QWidget* window)
{
    if (QScrollArea* area = enclosingScrollArea(widget, window)) {
        const QPoint centre = widget->mapTo(area->widget(), widget->rect().center());
        area->ensureVisible(
            centre.x(), centre.y(), widget->width() / 2 + 1, widget->height() / 2 + 1);
    }
}

// Empty when the field shows its whole text, else what is cut. A line edit
// whose text does not fit scrolls it to keep the cursor in view (at the end,
// where setText and typing leave it): the end then lies less than the text's
// width to the right of where the start lies with the cursor at the start.
QString cutText(QLineEdit* edit, QWidget* window)
{
    scrollTo(edit, window);
    const QString text = edit->text();
    edit->end(false);
    edit->repaint();
    const int endX = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->home(false);
    edit->repaint();
    const int startX = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->end(false);
    const int shown = endX - startX;
    const int whole = edit->fontMetrics().horizontalAdvance(text);
    if (text.isEmpty() || shown + 1 >= whole)
        return QString();
    return QStringLiteral("%1 \"%2\" (%3 of %4 px, field %5 px)")
        .arg(edit->objectName(), text)
        .arg(shown)
        .arg(whole)
        .arg(edit->width());
}

QString describe(const QString& name, const QRect& r)
{
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(name)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

} // namespace

class TestCalibrationScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void initTestCase_data();
    void init();
    void cleanup();

    void receivedNumbersShowWhole();
    void combinedNumbersShowWhole_data();
    void combinedNumbersShowWhole();
    void everythingWithinReach();

private:
    template<typename T> T* child(const QString& name)
    {
        T* widget = window->findChild<T*>(name);
        Q_ASSERT_X(widget, "child", qPrintable(name));
        return widget;
    }
    bool open();
    bool waitForCurrentTable();
    QStringList cutFields(const char* column);

    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<ToolRig> rig;
    std::unique_ptr<QWidget> monitor; // stands for the monitoring window
    QPointer<Calibration> window;
};

// Under Xvfb: the screen of the size the test is run for.
void TestCalibrationScreen::initTestCase()
{
    const QString screen = qEnvironmentVariable("KAVEX_SCREEN");
    if (!screen.isEmpty()) {
        const QSize size = QGuiApplication::primaryScreen()->size();
        QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), screen);
    }
}

void TestCalibrationScreen::initTestCase_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_US";
    QTest::newRow("Russian") << "ru_RU";
}

// The catalogue loaded as the program loads it: Russian texts are longer.
void TestCalibrationScreen::init()
{
    QFETCH_GLOBAL(QString, locale);
    translator = std::make_unique<QTranslator>();
    const bool loaded = translator->load(
        QStringLiteral("kavex_browser_") + QLocale(locale).name(), QStringLiteral(":/tr"));
    QVERIFY(loaded || !locale.startsWith(QLatin1String("ru")));
    QCoreApplication::installTranslator(translator.get());

    rig = std::make_unique<ToolRig>();
    QVERIFY(rig->connectLink());
    rig->receiver.setValue(MSG_CALIBRATION, 0,
        littleEndian(kLongitude) + littleEndian(kLatitude) + littleEndian(kAltitude));
    rig->receiver.setValue(MSG_CALIBRATION, 3, imageOf(tableOfNumbers(0)));
    rig->receiver.setValue(MSG_CALIBRATION, 4, imageOf(tableOfNumbers(3)));
}

void TestCalibrationScreen::cleanup()
{
    delete window;
    monitor.reset();
    rig.reset();
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// As the monitoring window opens it: its child, a window-modal dialog with
// minimise, maximise and close buttons, given the controller.
bool TestCalibrationScreen::open()
{
    monitor = std::make_unique<QWidget>();
    monitor->resize(400, 300);
    monitor->show();
    if (!QTest::qWaitForWindowExposed(monitor.get()))
        return false;
    window = new Calibration(monitor.get(),
        Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowCloseButtonHint);
    window->setWindowModality(Qt::WindowModal);
    // Shown and painted before its reads go out: under load the first paint
    // would hold the fake receiver's answers past the engine's time-out.
    window->show();
    if (!QTest::qWaitForWindowExposed(window.data()))
        return false;
    QCoreApplication::processEvents();
    window->setController(&rig->controller);
    return true;
}

bool TestCalibrationScreen::waitForCurrentTable()
{
    return waitUntil([&] { return !child<QLineEdit>("editCurrL2Std_13")->text().isEmpty(); });
}

QStringList TestCalibrationScreen::cutFields(const char* column)
{
    QStringList cut;
    for (int row = 0; row < Table::kRowCount; ++row) {
        for (const bool isStd : {false, true}) {
            auto* edit = child<QLineEdit>(fieldName(column, row, isStd));
            if (edit->text().isEmpty())
                cut << edit->objectName() + QStringLiteral(" empty");
            const QString what = cutText(edit, window);
            if (!what.isEmpty())
                cut << what;
        }
    }
    return cut;
}

// What the receiver sends: the position, the current table (shown in Current
// and Combined) and the table a measurement polls (New).
void TestCalibrationScreen::receivedNumbersShowWhole()
{
    QVERIFY(open());
    QVERIFY(waitForCurrentTable());
    QVERIFY(waitUntil([&] { return !child<QLineEdit>("editAlt")->text().isEmpty(); }));
    QCOMPARE(child<QLineEdit>("editCurrL1Value_0")->text(), QStringLiteral("-999.999"));
    QCOMPARE(child<QLineEdit>("editCurrL1Value_1")->text(), QStringLiteral("9999.999"));
    QCOMPARE(child<QLineEdit>("editCurrL1Value_3")->text(), QStringLiteral("-0.500"));
    QCOMPARE(child<QLineEdit>("editLon")->text(), QStringLiteral("-179.12345678"));
    QStringList cut = cutFields("Curr") + cutFields("Comb");
    for (const char* name : {"editLat", "editLon", "editAlt"}) {
        const QString what = cutText(child<QLineEdit>(name), window);
        if (!what.isEmpty())
            cut << what;
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));

    QTest::mouseClick(child<QPushButton>("btnStart"), Qt::LeftButton);
    QVERIFY(
        waitUntil([&] { return !child<QLineEdit>("editNewL2Std_13")->text().isEmpty(); }, 10000));
    QCOMPARE(child<QLineEdit>("editNewL1Value_0")->text(), QStringLiteral("-0.500"));
    cut = cutFields("New");
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void TestCalibrationScreen::combinedNumbersShowWhole_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("table file") << true;
    QTest::newRow("typed") << false;
}

// Combined shows what a table file holds and what the user types.
void TestCalibrationScreen::combinedNumbersShowWhole()
{
    QFETCH(bool, fromFile);
    rig->receiver.setValue(MSG_CALIBRATION, 3, imageOf(Table())); // nothing from the receiver
    QVERIFY(open());
    QVERIFY(waitUntil([&] { return child<QPushButton>("btnSaveRestart")->isEnabled(); }));
    if (fromFile) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("table.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("value std flag\n");
        const Table table = tableOfNumbers(1);
        for (const auto& row : table.rows)
            file.write(QByteArray::number(row.value, 'f', 3) + ' '
                + QByteArray::number(row.std, 'f', 3) + " 1\n");
        file.close();
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        boxes.setDialogHandler([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            files->selectFile(path);
            QMetaObject::invokeMethod(files, "accept");
        });
        QTest::mouseClick(child<QPushButton>("btnReadeFile"), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return !child<QLineEdit>("editCombL2Std_13")->text().isEmpty(); }));
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(child<QLineEdit>("editCombL1Value_0")->text(), QStringLiteral("9999.999"));
    } else {
        for (int row = 0; row < Table::kRowCount; ++row) {
            for (const bool isStd : {false, true}) {
                auto* edit = child<QLineEdit>(fieldName("Comb", row, isStd));
                scrollTo(edit, window);
                edit->setFocus();
                QTest::keyClicks(edit, kTableNumbers.at((row + isStd) % kTableNumbers.size()));
            }
        }
        QCOMPARE(child<QLineEdit>("editCombL2Value_13")->text(), QStringLiteral("-12.345"));
    }
    const QStringList cut = cutFields("Comb");
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// On the screen at hand the window lies inside the screen's free area; each
// widget has at least the room it asks for and lies inside its group; every
// field and button is inside the window or reached by scrolling. A screen of
// 1920x1080 takes the whole window without scrolling.
void TestCalibrationScreen::everythingWithinReach()
{
    QVERIFY(open());
    QVERIFY(waitForCurrentTable());
    QScreen* screen = window->screen();
    const QRect available = screen->availableGeometry();
    QVERIFY2(available.contains(window->frameGeometry()),
        qPrintable(describe(QStringLiteral("window"), window->frameGeometry())
            + describe(QStringLiteral(" on a screen"), available)));

    // The widget the form is set up on, and the groups on it.
    QWidget* form = child<QGroupBox>(QStringLiteral("groupBox"))->parentWidget();
    QStringList faults;
    int laidOut = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        QWidget* parent = widget->parentWidget();
        if (parent != form && !qobject_cast<QGroupBox*>(parent))
            continue; // inside a line edit or a button
        ++laidOut;
        const QSize needed = widget->minimumSizeHint().expandedTo(widget->minimumSize());
        if (widget->width() < needed.width() || widget->height() < needed.height())
            faults << describe(
                widget->objectName() + QStringLiteral(" squeezed"), widget->geometry());
        if (!parent->rect().contains(widget->geometry()))
            faults << describe(
                widget->objectName() + QStringLiteral(" outside ") + parent->objectName(),
                widget->geometry());
    }
    QCOMPARE(laidOut, 8 + 106 + 172 + 56 + 7);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    QList<QWidget*> controls;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        controls << edit;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        controls << button;
    QCOMPARE(controls.size(), 172 + 56 + 7);
    for (QWidget* control : controls) {
        QScrollArea* area = enclosingScrollArea(control, window);
        QWidget* view = area ? area->viewport() : window.data();
        scrollTo(control, window);
        const QRect inView(control->mapTo(view, QPoint(0, 0)), control->size());
        if (!view->rect().contains(inView))
            faults << describe(control->objectName() + QStringLiteral(" out of reach"), inView);
    }
    for (QScrollArea* area : window->findChildren<QScrollArea*>()) {
        const QRect inWindow(area->mapTo(window, QPoint(0, 0)), area->size());
        if (!window->rect().contains(inWindow))
            faults << describe(QStringLiteral("scroll area"), inWindow);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    if (available.width() >= 1920 && available.height() >= 1080) {
        for (QScrollBar* bar : window->findChildren<QScrollBar*>())
            QVERIFY2(!bar->isVisibleTo(window),
                qPrintable(describe(QStringLiteral("window"), window->geometry())));
    }
}

QTEST_MAIN(TestCalibrationScreen)
#include "tst_calibrationscreen.moc"
