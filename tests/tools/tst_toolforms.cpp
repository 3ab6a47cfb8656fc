/*
 * Builds the tool windows one at a time and checks them from outside, through child object names,
 * meta-object slots, displayed texts and simulated typing. Three of the tests are table driven: a
 * function ending in _data lists rows that name a tool, makeTool turns that name into a widget,
 * and the test body runs once per row. The remaining test checks how a fresh Calibration window
 * starts when no controller has been set. Windows that delete themselves on close have that
 * switched off where the test owns them and may show them.
 */
#include "tools/calibration.h"
#include "tools/commandbuilderwidget.h"
#include "tools/dbgbyte.h"
#include "tools/kx2031settingswidget.h"
#include "support/typedminus.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QTranslator>
#include <QtTest>

#include <memory>

// The forms of the four tools: the names the code relies on, the slots bound
// by name, and the Russian catalogue.
class TestToolForms : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two by name: it calls the _data slot first, then runs the test once for
    // each row added there.
    void formsHaveTheirObjects_data();
    void formsHaveTheirObjects();
    void russianTexts_data();
    void russianTexts();
    void calibrationStartState();
    void everyFieldKeepsATypedMinus_data();
    void everyFieldKeepsATypedMinus();
};

namespace {

// The last return is the fallback, so an unknown name yields a CommandBuilderWidget. The object
// name check in formsHaveTheirObjects exposes a misspelled tool name.
std::unique_ptr<QWidget> makeTool(const QString& name)
{
    if (name == QLatin1String("Calibration"))
        return std::make_unique<Calibration>();
    if (name == QLatin1String("DBGByte"))
        return std::make_unique<DBGByte>();
    if (name == QLatin1String("KX2031SettingsWidget"))
        return std::make_unique<KX2031SettingsWidget>();
    return std::make_unique<CommandBuilderWidget>();
}

} // namespace

void TestToolForms::formsHaveTheirObjects_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("buttons"); // each bound to on_<name>_clicked
    QTest::newRow("calibration")
        << "Calibration"
        << QStringList{"btnSet", "btnStart", "btnStop", "btnSaveRestart", "btnReadeFile",
                       "btnSaveFile", "btnSaveFileTemper"};
    QTest::newRow("debug bytes") << "DBGByte" << QStringList{"btnRefresh", "btnSave"};
    QTest::newRow("RF chip") << "KX2031SettingsWidget"
                             << QStringList{"btnReadRegister", "btnRead", "btnRfAgcOn",
                                            "btnRfAgcOff", "btnTrimAdc", "btnAkHostModeWrite",
                                            "btnWriteRegister", "btnWriteRfAgc", "btnRestart"};
    QTest::newRow("command builder") << "CommandBuilderWidget"
                                     << QStringList{"btnBrowse", "btnSend", "btnClearFields"};
}

void TestToolForms::formsHaveTheirObjects()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, buttons);
    const auto widget = makeTool(tool);
    QCOMPARE(widget->objectName(), tool);
    for (const QString& name : buttons) {
        QVERIFY2(widget->findChild<QAbstractButton*>(name), qPrintable(name));
        // Binding by name fails at run time, not at build time: renaming a button or its slot
        // still compiles, but clicks then do nothing. For "btnSet" the signature looked up is
        // "on_btnSet_clicked()", and indexOfSlot gives -1 if it is absent.
        const QByteArray slot = "on_" + name.toLatin1() + "_clicked()";
        QVERIFY2(widget->metaObject()->indexOfSlot(slot.constData()) >= 0, slot.constData());
    }
}

void TestToolForms::russianTexts_data()
{
    // The values streamed into a row below must follow the order of these columns.
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");
    QTest::newRow("calibration") << "Calibration" << QStringLiteral("Калибровка") << "btnSaveRestart"
                                 << QStringLiteral("Сохранить и перезапустить");
    QTest::newRow("debug bytes") << "DBGByte" << QStringLiteral("Отладочные байты") << "labelData_0"
                                 << QStringLiteral("Режим 0");
    QTest::newRow("RF chip") << "KX2031SettingsWidget" << QStringLiteral("Настройки KX2031")
                             << "btnTrimAdc" << QStringLiteral("Подстройка АЦП");
    QTest::newRow("command builder") << "CommandBuilderWidget"
                                     << QStringLiteral("Конструктор команд") << "btnSend"
                                     << QStringLiteral("Отправить");
}

void TestToolForms::russianTexts()
{
    QFETCH(QString, tool);
    QFETCH(QString, title);
    QFETCH(QString, object);
    QFETCH(QString, text);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/tr/kavex_browser_ru.qm")));
    // Installed before the tool is built, because the form's texts are looked up while it is being
    // set up.
    QCoreApplication::installTranslator(&translator);
    const auto widget = makeTool(tool);
    // Removed before the comparisons, since a failed one leaves the function at once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(widget->windowTitle(), title);
    QObject* child = widget->findChild<QObject*>(object);
    QVERIFY(child);
    // Reading the text as a property lets one row format serve labels and buttons alike.
    QCOMPARE(child->property("text").toString(), text);
}

void TestToolForms::calibrationStartState()
{
    Calibration window;
    // The constructor turns this attribute on, but this window lives on the stack and must not be
    // deleted by a close.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(!window.findChild<QAbstractButton*>(QStringLiteral("btnStop"))->isEnabled());
    QVERIFY(!window.findChild<QAbstractButton*>(QStringLiteral("btnSaveRestart"))->isEnabled());
    // Index 13 in L2 is the last of the 28 rows, so this also shows that the disabling loop
    // reaches the end of the second band.
    QVERIFY(!window.findChild<QCheckBox*>(QStringLiteral("chBoxNewL2Flag_13"))->isEnabled());
    QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("editCurrL1Std_0"))->isReadOnly());
    QVERIFY(!window.findChild<QLineEdit*>(QStringLiteral("editCombL1Std_0"))->isReadOnly());
    // Three columns of 2 bands, 14 rows and 2 fields make 168; latitude, longitude, altitude and
    // temperature bring it to 172.
    QCOMPARE(window.findChildren<QLineEdit*>().size(), 172);
    QCOMPARE(window.findChildren<QLabel*>().size(), 106);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("label_83"))->text(), QStringLiteral("SLD:"));
}

void TestToolForms::everyFieldKeepsATypedMinus_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("field"); // one of the number fields the user types into
    QTest::newRow("calibration") << "Calibration" << "editLat";
    QTest::newRow("debug bytes") << "DBGByte" << "editData0";
    QTest::newRow("RF chip") << "KX2031SettingsWidget" << "editAddress";
    QTest::newRow("command builder") << "CommandBuilderWidget" << "editByte0";
}

// "-1" typed into any field of a tool stays "-1": the tool sends it where the
// field takes negative numbers and refuses it, naming the field, where it does
// not. A dropped minus would write 1.
void TestToolForms::everyFieldKeepsATypedMinus()
{
    QFETCH(QString, tool);
    QFETCH(QString, field);
    const auto widget = makeTool(tool);
    // The unique_ptr owns the tool, so a close must not delete it as well.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    QStringList dropped;
    const QStringList typedInto = typeMinusIntoEveryField(widget.get(), dropped);
    QVERIFY2(dropped.isEmpty(), qPrintable(dropped.join(QStringLiteral(", "))));
    // If no field had been typed into, the dropped list would be empty too and the check above
    // would pass. Requiring a known field rules that out.
    QVERIFY2(typedInto.contains(field), qPrintable(typedInto.join(QStringLiteral(", "))));
}

// Supplies main() with an application object. The moc output is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestToolForms)
#include "tst_toolforms.moc"
