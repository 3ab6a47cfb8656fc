// The monitoring window in Russian, with the embedded catalogue installed
// before it is built: the setting sets, the protocols and the baud rates keep
// their names, the rest of the menus is Russian.
#include "app/displaycontainerwidget.h"
#include "monitorrig.h"

#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <QtTest>

// Installs the translator once for the whole run. It has to be in place before the window is
// built, because texts are looked up when they are set and a later installation would not by
// itself change them.
class TestRussianMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void monitoringWindowMenus();

private:
    QTranslator russian;
};

void TestRussianMenus::initTestCase()
{
    // Stops the run if the catalogue is not among the embedded resources; otherwise the menus
    // would just stay untranslated.
    QVERIFY(russian.load(QStringLiteral(":/tr/kavex_browser_ru.qm")));
    QVERIFY(QCoreApplication::installTranslator(&russian));
}

void TestRussianMenus::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&russian);
}

void TestRussianMenus::monitoringWindowMenus()
{
    // Declared outside the inner block, so the window is destroyed while the temporary directory
    // is still there.
    TemporaryWorkingDirectory directory; // settings.ini lies in the working directory
    QVERIFY(directory.isValid());
    {
        DisplayContainerWidget window;
        // Collects the entries of a menu found by object name, without separators. The raw text is
        // compared, so an ampersand marking a shortcut letter would count as a difference.
        auto texts = [&](const char* menu) {
            QStringList list;
            for (QAction* entry : window.findChild<QMenu*>(menu)->actions()) {
                if (!entry->isSeparator())
                    list << entry->text();
            }
            return list;
        };
        QCOMPARE(window.windowTitle(), QStringLiteral("KVX Browser 6.2.2"));
        QCOMPARE(texts("menuFlashSave"), (QStringList{"SET 1", "SET 2"}));
        QCOMPARE(texts("menuFlashActivate"), (QStringList{"DEFAULT", "SET 1", "SET 2"}));
        QCOMPARE(texts("menuSetBaudRate"),
                 (QStringList{"4800", "9600", "19200", "57600", "115200", "256000", "460800"}));
        QCOMPARE(texts("menuSwitchProtocol"), (QStringList{"KVX Binary", "NMEA"}));
        QCOMPARE(texts("menuFlash"), (QStringList{QString::fromUtf8("Сохранить"), QString::fromUtf8("Активировать")}));
        QStringList bar;
        // Only the top-level titles, in order.
        for (QAction* entry : window.menuBar()->actions())
            bar << entry->text();
        QCOMPARE(bar, (QStringList{QString::fromUtf8("Подключение"), QString::fromUtf8("Настройки"),
                                   QString::fromUtf8("Окна"), QString::fromUtf8("Инструменты")}));
    }
}

QTEST_MAIN(TestRussianMenus)
#include "tst_russianmenus.moc"
