/*
 * Pins the words that IController gives for solution quality and position status, and the numbers
 * behind the interface and NMEA mode constants. The two text functions are called on a minimal
 * subclass, with known values, gaps and the ends of the number range, where a value without a word
 * comes back as its digits. A translator that answers with its own arguments then shows which
 * lookups are made and in which context.
 */
#include "core/interfaces.h"

#include <QTranslator>
#include <QtTest>

#include <climits>

namespace {

// Gives the tests an object to call the inherited text functions on; the controller is ignored.
class Window : public IController
{
public:
    void setController(Controller*) override {}
};

// Shows which context the words are looked up in.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty, so this one has to claim content.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("%1:%2").arg(QLatin1String(context), QLatin1String(sourceText));
    }
};

} // namespace

class TestInterfaces : public QObject
{
    Q_OBJECT

private slots:
    void qualityTexts_data();
    void qualityTexts();
    void positionStatusTexts_data();
    void positionStatusTexts();
    void wordsGoThroughTheGeneralContext();
    void interfaceModeValues();
};

void TestInterfaces::qualityTexts_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("expected");

    // The position in this array is the quality number, so a word must not be moved or inserted in
    // the middle.
    const char* const words[] = {"NOSOL", "SINGLE", "CDDIFF", "PPP", "FIX",
                                 "FLOAT", "EXTRAPOLATED", "MANUAL", "SIMULATOR"};
    for (int i = 0; i < 9; ++i)
        QTest::addRow("%d", i) << i << QString::fromLatin1(words[i]);
    QTest::newRow("9") << 9 << "9";
    QTest::newRow("-1") << -1 << "-1";
    // qualityToString takes a short, so the rows end at the limits of short and the cast in the
    // test loses nothing.
    QTest::newRow("largest") << int(SHRT_MAX) << "32767";
    QTest::newRow("smallest") << int(SHRT_MIN) << "-32768";
}

void TestInterfaces::qualityTexts()
{
    QFETCH(int, quality);
    QFETCH(QString, expected);
    QCOMPARE(Window().qualityToString(static_cast<short>(quality)), expected);
}

void TestInterfaces::positionStatusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0") << 0 << "NV";
    QTest::newRow("1") << 1 << "SINGLE";
    QTest::newRow("2") << 2 << "CDDIFF";
    // The two tables differ: 3 is PPP as a quality but has no word here, and 6 is EXTRAPOLATED
    // there but EXT here.
    QTest::newRow("3 has no word") << 3 << "3";
    QTest::newRow("4") << 4 << "FIX";
    QTest::newRow("5") << 5 << "FLOAT";
    QTest::newRow("6") << 6 << "EXT";
    QTest::newRow("7") << 7 << "7";
    QTest::newRow("8") << 8 << "8";
    QTest::newRow("-2") << -2 << "-2";
    QTest::newRow("largest") << INT_MAX << "2147483647";
    QTest::newRow("smallest") << INT_MIN << "-2147483648";
}

void TestInterfaces::positionStatusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, expected);
    QCOMPARE(Window().posStsToString(status), expected);
}

void TestInterfaces::wordsGoThroughTheGeneralContext()
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString quality = Window().qualityToString(4);
    const QString status = Window().posStsToString(6);
    const QString number = Window().posStsToString(3);
    // The texts are fetched before this and compared after it, because a failing QCOMPARE leaves
    // the function at once and would skip the removal.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(quality, QStringLiteral("QObject:FIX"));
    QCOMPARE(status, QStringLiteral("QObject:EXT"));
    QCOMPARE(number, QStringLiteral("3")); // numbers are not looked up
}

void TestInterfaces::interfaceModeValues()
{
    // The numbers travel in settings and combo boxes; they must not move.
    QCOMPARE(int(INTERFACE_BINARY), 1);
    // The INTERFACE and NMEA constants reuse 1 and 2, so a stored number means something only
    // together with its setting.
    QCOMPARE(int(INTERFACE_NMEA), 2);
    QCOMPARE(int(INTERFACE_NONE), 3);
    QCOMPARE(int(NMEA_PLAIN), 1);
    QCOMPARE(int(NMEA_TAGGED), 2);
}

// The guiless main still creates a QCoreApplication, which installing a translator needs.
QTEST_GUILESS_MAIN(TestInterfaces)
#include "tst_interfaces.moc"
