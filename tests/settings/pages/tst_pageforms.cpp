/*
 * Checks the forms of eight settings pages as built widgets, with no controller attached: object
 * names, classes, texts, placement and Russian translation. The data-driven tests name a page as a
 * string, factoryOf() turns the name into a function that builds it, and the test owns the new
 * widget for one row. textOf() then reads back the text of the object found by name. The last test
 * builds no widget; it parses the translation source file and looks for unfinished or empty
 * entries in the contexts of these pages and of PageNotice.
 */
#include "settings/pages/atmosphericcorrectionswidget.h"
#include "settings/pages/constellationcontrolwidget1.h"
#include "settings/pages/constellationcontrolwidget2.h"
#include "settings/pages/firmwareinstallerwidget.h"
#include "settings/pages/navigationsystemswidget.h"
#include "settings/pages/pppcontrolswidget.h"
#include "settings/pages/rawdatapersonalwidget.h"
#include "settings/pages/savesettingswidget.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTranslator>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Factory = std::function<QWidget*()>;

// The table is built on first use and kept for the run. Each call of a returned function makes a
// new page without a parent, so the caller owns it, and the tests put it in a unique_ptr. An
// unknown name gives an empty function, and calling that throws std::bad_function_call, so a page
// named in a data row must have an entry here.
Factory factoryOf(const QString& page)
{
    static const QHash<QString, Factory> factories = {
        {"NavigationSystemsWidget", [] { return new NavigationSystemsWidget; }},
        {"SaveSettingsWidget", [] { return new SaveSettingsWidget; }},
        {"FirmwareInstallerWidget", [] { return new FirmwareInstallerWidget; }},
        {"RawDataPersonalWidget", [] { return new RawDataPersonalWidget; }},
        {"AtmosphericCorrectionsWidget", [] { return new AtmosphericCorrectionsWidget; }},
        {"ConstellationControlWidget1", [] { return new ConstellationControlWidget1; }},
        {"ConstellationControlWidget2", [] { return new ConstellationControlWidget2; }},
        {"PPPControlsWidget", [] { return new PPPControlsWidget; }},
    };
    return factories.value(page);
}

// QAbstractButton covers push, tool, radio and check buttons alike; a group box is not one of
// them, even when checkable, and its text is its title. For other types, such as a combo box, a
// progress bar or a plain QWidget, the result is empty, so their rows check just the name and the
// class.
QString textOf(QObject* object)
{
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* box = qobject_cast<QGroupBox*>(object))
        return box->title();
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return edit->text();
    return QString();
}

} // namespace

// The pages' forms as the pages set them up: object names, classes and texts,
// and their Russian catalogue.
class TestPageForms : public QObject
{
    Q_OBJECT

private slots:
    void formObjects_data();
    void formObjects();
    void formsGoIntoThePlaceholder_data();
    void formsGoIntoThePlaceholder();
    void russianTexts_data();
    void russianTexts();
    void catalogueIsComplete();
};

void TestPageForms::formObjects_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    // Builds the row's tag from page and object, which keeps tags distinct as long as no object is
    // listed twice for a page. The text goes through fromUtf8 because some labels hold characters
    // outside ASCII, such as the degree sign.
    auto row = [](const char* page, const char* object, const char* className, const char* text) {
        QTest::addRow("%s %s", page, object) << page << object << className << QString::fromUtf8(text);
    };
    row("NavigationSystemsWidget", "grBoxGnssMask", "QGroupBox", "GNSS_mask");
    row("NavigationSystemsWidget", "chBoxIrnss", "QCheckBox", "NavIC");
    row("NavigationSystemsWidget", "chBoxSbas_4", "QCheckBox", "");
    row("NavigationSystemsWidget", "labelSbas_6", "QLabel", "SBAS #6");
    row("NavigationSystemsWidget", "lineEditSbasNumber_2", "QLineEdit", "");
    row("SaveSettingsWidget", "groupBox", "QGroupBox", "Save settings");
    row("SaveSettingsWidget", "btnSaveUserTeg", "QPushButton", "Save");
    row("SaveSettingsWidget", "btnSaveSTG", "QPushButton", "Save");
    row("SaveSettingsWidget", "btnSaveSTGM", "QPushButton", "Set");
    row("SaveSettingsWidget", "labelTGM", "QLabel", "Active settings:");
    row("SaveSettingsWidget", "comBoxSTGM", "QComboBox", "");
    row("FirmwareInstallerWidget", "btnBrowseFilename", "QToolButton", "...");
    row("FirmwareInstallerWidget", "rBtnUser", "QRadioButton", "User Firmware");
    row("FirmwareInstallerWidget", "rBtnNative", "QRadioButton", "Native Firmware");
    row("FirmwareInstallerWidget", "btnWrite", "QPushButton", "Write");
    row("FirmwareInstallerWidget", "btnCancelWrite", "QPushButton", "Cancel");
    row("FirmwareInstallerWidget", "prBar", "QProgressBar", "");
    row("FirmwareInstallerWidget", "labelDeviceID_1current", "QLabel", "Device ID 1");
    row("FirmwareInstallerWidget", "label_2", "QLabel", "New:");
    row("FirmwareInstallerWidget", "grBoxVersions", "QGroupBox", "Build attributes");
    row("RawDataPersonalWidget", "grBoxNovatel", "QGroupBox", "NOVATEL:");
    row("RawDataPersonalWidget", "chBoxRtcm1004_1012", "QCheckBox", "1004+1012");
    row("RawDataPersonalWidget", "chBoxKvxbMaskIonutc", "QCheckBox", "IONUTC");
    row("RawDataPersonalWidget", "chBoxNovatel2Kvxb", "QCheckBox", "");
    row("RawDataPersonalWidget", "labelKvxbEnable_2", "QLabel", "Enable");
    row("AtmosphericCorrectionsWidget", "chBox_IonoCorr_ExludeMask", "QGroupBox", "Exclude mask");
    // Texts are compared exactly, so spelling and trailing spaces belong to the expected value.
    // The source text is also part of the key by which Qt finds a translation, so changing one in
    // the form loses its translation.
    row("AtmosphericCorrectionsWidget", "chBoxExludeMask_DUAL_FRQ", "QCheckBox", "DUAL_FRQ ");
    row("AtmosphericCorrectionsWidget", "label_IonoCorr_Trashold", "QLabel", "Trashold, %");
    row("AtmosphericCorrectionsWidget", "label_4", "QLabel", "* 1e-8");
    row("AtmosphericCorrectionsWidget", "lineEdit_B3", "QLineEdit", "");
    row("ConstellationControlWidget1", "label_3", "QLabel", "Primary Frequency ");
    row("ConstellationControlWidget1", "labelNavicFrq", "QLabel", "NavIc");
    row("ConstellationControlWidget1", "chBoxSwapFrqNavIc", "QCheckBox", "");
    row("ConstellationControlWidget1", "label_6", "QLabel", "Save to flash and reset to make settings active!");
    row("ConstellationControlWidget2", "grBoxNavIcCodesS", "QGroupBox", "S band");
    row("ConstellationControlWidget2", "labelSat_14_L", "QLabel", "SAT #14");
    row("ConstellationControlWidget2", "label_36", "QLabel", "0x");
    row("ConstellationControlWidget2", "lineEditSat_7_S", "QLineEdit", "");
    row("PPPControlsWidget", "labelDinamic", "QLabel", "Dinamic");
    row("PPPControlsWidget", "label", "QLabel", "°, 0..70");
    row("PPPControlsWidget", "btnReset", "QPushButton", "Reset");
    row("PPPControlsWidget", "widgetSecretFields", "QWidget", "");
    row("PPPControlsWidget", "label_12", "QLabel", "m, 0.001.. 0.050");
}

void TestPageForms::formObjects()
{
    QFETCH(QString, page);
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QString, text);
    std::unique_ptr<QWidget> widget(factoryOf(page)());
    // Looked up as a plain QObject, so an object of the wrong type is still found and then
    // reported as a class mismatch.
    QObject* found = widget->findChild<QObject*>(object);
    QVERIFY2(found, qPrintable(object));
    QCOMPARE(QString::fromLatin1(found->metaObject()->className()), className);
    QCOMPARE(textOf(found), text);
}

void TestPageForms::formsGoIntoThePlaceholder_data()
{
    QTest::addColumn<QString>("page");
    for (const char* page : {"NavigationSystemsWidget", "SaveSettingsWidget", "FirmwareInstallerWidget",
                             "RawDataPersonalWidget", "AtmosphericCorrectionsWidget",
                             "ConstellationControlWidget1", "ConstellationControlWidget2",
                             "PPPControlsWidget"})
        QTest::newRow(page) << page;
}

void TestPageForms::formsGoIntoThePlaceholder()
{
    QFETCH(QString, page);
    std::unique_ptr<QWidget> widget(factoryOf(page)());
    QWidget* placeholder = widget->findChild<QWidget*>("placeholder");
    QVERIFY(placeholder);
    // An empty placeholder would mean that no form was put in. findChildren leaves out the widget
    // it is called on, so the next check concerns the page's descendants: none may bear the page's
    // class name.
    QVERIFY(!placeholder->findChildren<QWidget*>().isEmpty());
    QVERIFY(widget->findChildren<QWidget*>(page).isEmpty()); // the placeholder keeps its name
    QVERIFY(widget->findChild<QWidget*>("btnRefresh"));
}

// Each of the eight pages has at least one row, so a page whose texts are missing from the
// compiled catalogue shows up here.
void TestPageForms::russianTexts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");
    QTest::newRow("firmware write") << "FirmwareInstallerWidget" << "btnWrite" << QString::fromUtf8("Записать");
    QTest::newRow("save settings") << "SaveSettingsWidget" << "groupBox" << QString::fromUtf8("Сохранение настроек");
    QTest::newRow("navigation") << "NavigationSystemsWidget" << "grBoxGnssMask" << QString::fromUtf8("Маска ГНСС");
    // Satellite systems keep their names in every window.
    QTest::newRow("navigation system") << "NavigationSystemsWidget" << "chBoxGlonass" << QStringLiteral("GLONASS");
    QTest::newRow("raw data") << "RawDataPersonalWidget" << "groupBox" << QString::fromUtf8("Сырые данные");
    QTest::newRow("atmosphere") << "AtmosphericCorrectionsWidget" << "label_TropoCorr"
                                << QString::fromUtf8("Тропосферные поправки");
    QTest::newRow("constellations 1") << "ConstellationControlWidget1" << "label_8" << QString::fromUtf8("Обмен");
    QTest::newRow("constellations 2") << "ConstellationControlWidget2" << "labelSat_3_S"
                                      << QString::fromUtf8("НКА №3");
    QTest::newRow("PPP") << "PPPControlsWidget" << "btnReset" << QString::fromUtf8("Сброс");
}

void TestPageForms::russianTexts()
{
    QFETCH(QString, page);
    QFETCH(QString, object);
    QFETCH(QString, text);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/tr/kavex_browser_ru.qm")));
    // Installed before the page is built, because the page takes its texts during construction,
    // and removed right after, so that the other tests see the source texts.
    QCoreApplication::installTranslator(&translator);
    std::unique_ptr<QWidget> widget(factoryOf(page)());
    QCoreApplication::removeTranslator(&translator);
    QObject* found = widget->findChild<QObject*>(object);
    QVERIFY(found);
    QCOMPARE(textOf(found), text);
}

void TestPageForms::catalogueIsComplete()
{
    QFile file(QStringLiteral(KAVEX_SOURCE_DIR "/resources/translations/kavex_browser_ru.ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // The catalogue is the whole program's; these are the further pages' contexts.
    const QSet<QString> pageContexts = {
        "NavigationSystemsWidget",     "SaveSettingsWidget",  "FirmwareInstallerWidget",
        "AtmosphericCorrectionsWidget", "ConstellationControlWidget1",
        "ConstellationControlWidget2", "PPPControlsWidget",   "RawDataPersonalWidget",
        "PageNotice"};
    int messages = 0;
    QString source;
    QString context;
    // True between the start and the end of a message element. A name element is taken as the
    // context's name only outside a message.
    bool inMessage = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message"))
            inMessage = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            inMessage = true;
        } else if (xml.name() == QLatin1String("name") && !inMessage) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && pageContexts.contains(context)) {
            ++messages;
            // The attribute has to be read first, since readElementText moves the reader past the
            // start tag. Qt's translation files mark an unfinished or outdated translation with a
            // type attribute; a finished one has none. A nested element, such as a plural form,
            // makes readElementText raise an error, which ends the loop and fails the test at the
            // hasError check at the latest.
            QVERIFY2(!xml.attributes().hasAttribute(QStringLiteral("type")), qPrintable(source));
            QVERIFY2(!xml.readElementText().isEmpty(), qPrintable(source));
        }
    }
    QVERIFY(!xml.hasError());
    // Catches a run that examined little or nothing, for instance after the context names changed
    // and no longer match the set above.
    QVERIFY(messages > 200);
}

QTEST_MAIN(TestPageForms)
#include "tst_pageforms.moc"
