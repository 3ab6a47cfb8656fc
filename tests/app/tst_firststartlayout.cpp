/*
 * Checks that the sub-windows of the monitoring window are placed usably when no settings exist,
 * in English and in Russian. One test opens the real window on the screen at hand; another calls
 * the fitting functions directly with given screen sizes, so it does not depend on that screen.
 * Both measure sub-windows against the smallest size their content asks for and require title bars
 * that can be reached. The stored default layout and the sub-window list are matched by index,
 * while menu entries are matched by their translated titles.
 */
#include "app/displaycontainerwidget.h"
#include "app/firststartlayout.h"
#include "charts/snrview.h"
#include "displays/snrwidget.h"
#include "monitorrig.h"

#include <QAction>
#include <QDataStream>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

QMdiArea* areaOf(DisplayContainerWidget& window)
{
    return window.findChild<QMdiArea*>("mdiArea");
}

// Looks through the Window and Tools menus for an entry whose text equals the title exactly. Both
// sides are translated texts, so a caller has to pass the title in the current language. Null
// means that no entry has it.
QAction* entryOf(DisplayContainerWidget& window, const QString& title)
{
    const QList<QAction*> entries = window.findChild<QMenu*>("menuWindow")->actions()
        + window.findChild<QMenu*>("menuTools")->actions();
    for (QAction* entry : entries)
        if (entry->text() == title)
            return entry;
    return nullptr;
}

// The default layout as the embedded defaults file holds it, by stored index.
struct DefaultLayout
{
    QVector<QRect> rects;
    QVector<bool> visible;
};

// Each rectangle is stored as a QRect written by QDataStream, so it is read back through a stream,
// not parsed as text. Index i refers to the same sub-window as place i of subWindowList(), which
// is in creation order by default. A missing visibility key reads as hidden.
DefaultLayout defaultLayout(int count)
{
    const QSettings defaults(":/settings/settings.ini", QSettings::IniFormat);
    DefaultLayout layout;
    for (int i = 0; i < count; ++i) {
        QRect rect;
        QDataStream stream(defaults.value(QString("SubWindow/geometry_%1").arg(i)).toByteArray());
        stream >> rect;
        layout.rects.append(rect);
        layout.visible.append(defaults.value(QString("SubWindow/visibility_%1").arg(i)).toBool());
    }
    return layout;
}

// Text for failure messages: the title "window" with the rectangle (10, 20, 350, 500) gives
// "window at 10,20 350x500".
QString describe(const QString& title, const QRect& r)
{
    return QString("%1 at %2,%3 %4x%5").arg(title).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// What a user sees on the first start: no settings.ini yet, the layout of the
// embedded defaults fitted to the screen.
class TestFirstStartLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void init();
    void cleanup();

    void windowFitsTheScreen();
    void layoutOnScreens_data();
    void layoutOnScreens();
    void toolWindowShownAtItsSize();

private:
    // Owned here and remade for each test. It has to stay alive for as long as it is installed.
    std::unique_ptr<QTranslator> translator;
};

// Global data: Qt Test runs each test function once per row, and the ones with rows of their own
// once per combination. The four screen rows therefore make eight runs.
void TestFirstStartLayout::initTestCase_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_US";
    QTest::newRow("Russian") << "ru_RU";
}

// The catalogue loaded as the program loads it: Russian texts are longer.
void TestFirstStartLayout::init()
{
    // Runs before each test, so the texts are in place when the window is built. For "ru_RU" the
    // search starts at kavex_browser_ru_RU and falls back to kavex_browser_ru. The result of load
    // is ignored because without a catalogue the source texts simply stay in use.
    QFETCH_GLOBAL(QString, locale);
    translator = std::make_unique<QTranslator>();
    (void)translator->load(QStringLiteral("kavex_browser_") + QLocale(locale).name(),
                           QStringLiteral(":/tr"));
    QCoreApplication::installTranslator(translator.get());
}

void TestFirstStartLayout::cleanup()
{
    // Taken out of the application first, then destroyed.
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

void TestFirstStartLayout::windowFitsTheScreen()
{
    TemporaryWorkingDirectory directory;
    DisplayContainerWidget window;
    window.show();
    // Until the window is exposed, its frame and the layout inside it may not have their final
    // size.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(describe("window", window.frameGeometry())));

    QMdiArea* area = areaOf(window);
    const QRect inside = area->viewport()->rect();
    // Height of the strip by which a sub-window can be dragged; together with up to 60 pixels of
    // width it stands for the part that has to stay reachable.
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    int shown = 0;
    for (QMdiSubWindow* subWindow : area->subWindowList()) {
        // Asks for visibility relative to the area, which does not depend on whether the main
        // window itself is showing.
        const bool visible = subWindow->isVisibleTo(area);
        QAction* entry = entryOf(window, subWindow->windowTitle());
        QVERIFY(entry);
        // Holds for hidden sub-windows too, so it comes before they are skipped: the check mark
        // has to agree with what is on screen.
        QCOMPARE(entry->isChecked(), visible);
        if (!visible)
            continue;
        ++shown;
        // A sub-window narrower than 60 pixels is tested at its own width, so the strip never
        // reaches past it.
        const QRect titleRect(subWindow->geometry().topLeft(),
                              QSize(qMin(subWindow->width(), 60), titleBar));
        QVERIFY2(inside.contains(titleRect), qPrintable(describe(subWindow->windowTitle(),
                                                                 subWindow->geometry())));
        const QSize content = subWindow->widget()->size();
        const QSize minimum = subWindow->widget()->minimumSizeHint();
        QVERIFY2(content.width() >= minimum.width() && content.height() >= minimum.height(),
                 qPrintable(describe(subWindow->windowTitle(), subWindow->geometry())));
    }
    // Without a lower bound the loop would also pass if nothing were shown at all.
    QVERIFY(shown >= 8);
}

void TestFirstStartLayout::layoutOnScreens_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("reserved"); // panel and title bar of a desktop
    QTest::addColumn<bool>("tiled");
    // Below about 90 pixels the bars of a C/No chart are a few pixels high.
    QTest::addColumn<int>("chartHeight");

    // tiled demands whole windows without overlap and is set for full HD alone. A chartHeight of 0
    // switches the chart check off, as no height is below it.
    QTest::newRow("1920x1080 bare") << QSize(1920, 1080) << 0 << true << 90;
    QTest::newRow("1920x1080 desktop") << QSize(1920, 1080) << 70 << true << 90;
    QTest::newRow("1366x768 bare") << QSize(1366, 768) << 0 << false << 0;
    QTest::newRow("1366x768 desktop") << QSize(1366, 768) << 70 << false << 0;
}

// The layout the first start gives an area of the size a screen leaves: on a
// full HD screen every default window shows whole, none over another, and
// each C/No chart has the height its bars and value scale need; on a small
// one every title bar lies inside the area and is not covered.
void TestFirstStartLayout::layoutOnScreens()
{
    QFETCH(QSize, screen);
    QFETCH(int, reserved);
    QFETCH(bool, tiled);
    QFETCH(int, chartHeight);

    TemporaryWorkingDirectory directory;
    DisplayContainerWidget window;
    const QList<QMdiSubWindow*> subWindows = areaOf(window)->subWindowList();
    const DefaultLayout defaults = defaultLayout(subWindows.size());
    QVector<QSize> minimum;
    for (QMdiSubWindow* subWindow : subWindows) {
        const QMargins frame = subWindow->contentsMargins();
        // The larger of the size hint and the fixed minimum, taken per dimension, plus the frame
        // around the content. A hint of 200x100 and a minimum of 150x120 give 200x120; margins of
        // 4 left, right and below and 30 above make it 208x154.
        minimum.append(subWindow->widget()->minimumSizeHint()
                           .expandedTo(subWindow->widget()->minimumSize())
                           .grownBy(frame));
    }
    // What remains for sub-windows after the desktop's share and the menu bar. On 1920x1080 with
    // 70 reserved and a menu bar 24 pixels high, that is 1920x986.
    const QSize area(screen.width(),
                     screen.height() - reserved - window.menuBar()->sizeHint().height());
    const QVector<QRect> fitted = fitFirstStartLayout(defaults.rects, minimum, area);
    // Indices of sub-windows from bottom to top, as the overlap check below reads them: a later
    // place means lying above.
    const QVector<int> order = firstStartStackingOrder(fitted);
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);

    for (int i = 0; i < subWindows.size(); ++i) {
        const QString what = describe(subWindows.at(i)->windowTitle(), fitted.at(i));
        // The minimum size applies to hidden sub-windows as well, since they can be opened later;
        // the position checks after it concern the visible ones.
        QVERIFY2(fitted.at(i).width() >= minimum.at(i).width()
                     && fitted.at(i).height() >= minimum.at(i).height(),
                 qPrintable(what));
        if (!defaults.visible.at(i))
            continue;
        const QRect titleRect(fitted.at(i).topLeft(), QSize(60, titleBar));
        QVERIFY2(QRect(QPoint(0, 0), area).contains(titleRect), qPrintable(what));
        if (tiled)
            QVERIFY2(QRect(QPoint(0, 0), area).contains(fitted.at(i)), qPrintable(what));
        for (int j = 0; j < subWindows.size(); ++j) {
            if (j == i || !defaults.visible.at(j))
                continue;
            const QString pair = what + " / " + describe(subWindows.at(j)->windowTitle(), fitted.at(j));
            // Overlap is forbidden outright in the tiled case. Otherwise windows may overlap, but
            // one that lies higher must leave the title strip of the lower one free. The loops
            // reach each pair from both sides, so the order test picks the right one.
            if (tiled)
                QVERIFY2(!fitted.at(i).intersects(fitted.at(j)), qPrintable(pair));
            else if (order.indexOf(j) > order.indexOf(i))
                QVERIFY2(!fitted.at(j).intersects(titleRect), qPrintable(pair));
        }
    }

    // Only the window with the C/No charts gets its fitted geometry for real, since the height of
    // its charts comes out of the layout of actual widgets. It is found by its type, which works
    // in either language.
    QMdiSubWindow* snr = nullptr;
    for (int i = 0; i < subWindows.size(); ++i)
        if (qobject_cast<SnrWidget*>(subWindows.at(i)->widget())) {
            snr = subWindows.at(i);
            snr->setGeometry(fitted.at(i));
        }
    QVERIFY(snr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<SnrView*> charts = snr->widget()->findChildren<SnrView*>();
    // Has to come before the height check: with no charts, lowest() would return INT_MAX and pass.
    QCOMPARE(charts.size(), 6);
    const auto lowest = [&charts] {
        int height = INT_MAX;
        for (const SnrView* chart : charts)
            height = qMin(height, chart->height());
        return height;
    };
    // Retried for a while, because the chart heights settle as layout events are handled.
    QTRY_VERIFY2(lowest() >= chartHeight,
                 qPrintable(QString("C/No charts %1 px high in %2")
                                .arg(lowest())
                                .arg(describe(snr->windowTitle(), snr->geometry()))));
}

// Raw_Data_Grabber is hidden by default; shown from the Tools menu it comes at
// the size its rows need.
void TestFirstStartLayout::toolWindowShownAtItsSize()
{
    TemporaryWorkingDirectory directory;
    DisplayContainerWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Translated in the context of the display window, so the search works with the Russian menu
    // too.
    QAction* entry = entryOf(window, QCoreApplication::translate("DisplayContainerWidget", "Raw_Data_Grabber"));
    QVERIFY(entry);
    QVERIFY(!entry->isChecked());
    // Acts like a click on the menu entry; the check above made sure that this switches the window
    // on and not off.
    entry->trigger();
    QMdiSubWindow* tool = nullptr;
    for (QMdiSubWindow* subWindow : areaOf(window)->subWindowList())
        if (subWindow->windowTitle() == entry->text())
            tool = subWindow;
    QVERIFY(tool);
    QVERIFY(tool->isVisible());
    const QSize content = tool->widget()->size();
    const QSize minimum = tool->widget()->minimumSizeHint();
    // Compares the content, not the sub-window, so the frame and title bar do not count towards
    // the size.
    QVERIFY2(content.width() >= minimum.width() && content.height() >= minimum.height(),
             qPrintable(describe("Raw_Data_Grabber", tool->geometry())));
}

QTEST_MAIN(TestFirstStartLayout)
#include "tst_firststartlayout.moc"
