/*
 * Exercises the helpers of AbstractConfigurationWidget that show and read single fields, and
 * checks what a page does once its Controller is taken away. BarePage supplies the overrides the
 * base needs, so the helpers run without a receiver. The text-reading tests share one contract:
 * refused text returns false and leaves the target alone, while an empty field is accepted and
 * shows the known value again. The last test binds a calendar page to a SettingsRig and counts
 * frames to prove that an unbound page sends nothing.
 */
#include "settings/abstractconfigurationwidget.h"
#include "settings/calendarsettingswidget.h"
#include "settingsrig.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// The page base on its own: no groups, nothing to send.
class BarePage : public AbstractConfigurationWidget
{
public:
    using AbstractConfigurationWidget::AbstractConfigurationWidget;
    void setController(Controller* c) override { bindController(c); }
    void refresh() override {}
    void save() override {}
    void handleKeyPress(QKeyEvent* event) override { keys.append(event->key()); }
    QList<int> keys;
};

} // namespace

class TestAbstractConfigurationWidget : public QObject
{
    Q_OBJECT

private slots:
    void unknownRadioButtonIsUnchecked();
    void readLineEditInt_data();
    void readLineEditInt();
    void emptyFieldShowsKnownValueAgain();
    void readComboTextRefusesOutOfRange();
    void readComboDataByItemData();
    void keyPressGoesToThePage();
    void unboundPageNoLongerHearsTheEngine();
};

void TestAbstractConfigurationWidget::unknownRadioButtonIsUnchecked()
{
    BarePage page;
    auto* first = new QRadioButton(&page);
    auto* second = new QRadioButton(&page);
    first->setChecked(true);
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so setUnknown()
    // needs more than that call to leave both buttons off.
    page.setUnknown(first);
    page.setUnknown(second);
    QVERIFY(!first->isChecked());
    QVERIFY(!second->isChecked());
    QVERIFY(first->autoExclusive()); // still exclusive for the user
    second->setChecked(true);
    first->setChecked(true);
    QVERIFY(!second->isChecked());
}

void TestAbstractConfigurationWidget::readLineEditInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("value");
    QTest::newRow("255") << "255" << true << 255;
    QTest::newRow("0") << "0" << true << 0;
    // readLineEditInt() starts with 7, so a row that expects 7 proves the refused text did not
    // touch the target. 0 and 255 pass as the inclusive ends of the range.
    QTest::newRow("256") << "256" << false << 7;
    QTest::newRow("-1") << "-1" << false << 7;
    QTest::newRow("abc") << "abc" << false << 7;
    QTest::newRow(".") << "." << false << 7;
    QTest::newRow("12.7") << "12.7" << false << 7;
}

void TestAbstractConfigurationWidget::readLineEditInt()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(int, value);
    BarePage page;
    QLineEdit edit(&page);
    edit.setText(text);
    int read = 7;
    QCOMPARE(page.readLineEdit(read, &edit, -1, 0, 255), accepted);
    QCOMPARE(read, value);
    QCOMPARE(edit.text(), text);
}

void TestAbstractConfigurationWidget::emptyFieldShowsKnownValueAgain()
{
    BarePage page;
    QLineEdit edit(&page);
    double latitude = 55.7512345;
    // The marker for unknown, -200.0, lies outside -90 to 90 and so cannot be mistaken for a real
    // latitude.
    QVERIFY(page.readLineEdit(latitude, &edit, -200.0, -90.0, 90.0));
    QCOMPARE(latitude, 55.7512345);
    QCOMPARE(edit.text().toDouble(), 55.7512345); // written back without losing digits
    int unknown = -1;
    QLineEdit other(&page);
    // The value equals the marker -1, so there is nothing to write back and the field stays empty.
    QVERIFY(page.readLineEdit(unknown, &other, -1));
    QCOMPARE(unknown, -1);
    QVERIFY(other.text().isEmpty());
}

void TestAbstractConfigurationWidget::readComboTextRefusesOutOfRange()
{
    BarePage page;
    QComboBox combo(&page);
    combo.setEditable(true);
    int rate = 115200;
    // Zero is refused although it is not the marker, 99999999999 does not fit a 32-bit int, and
    // the last is no number.
    for (const char* text : {"0", "99999999999", "fast"}) {
        combo.setEditText(QString::fromLatin1(text));
        QVERIFY2(!page.readComboText(rate, &combo, -1), text);
        QCOMPARE(rate, 115200);
    }
    combo.setEditText(QStringLiteral("230400"));
    QVERIFY(page.readComboText(rate, &combo, -1));
    QCOMPARE(rate, 230400);
    combo.setEditText(QString());
    QVERIFY(page.readComboText(rate, &combo, -1));
    QCOMPARE(combo.currentText(), QStringLiteral("230400"));
}

void TestAbstractConfigurationWidget::readComboDataByItemData()
{
    BarePage page;
    QComboBox combo(&page);
    combo.addItem(QStringLiteral("DIFF"), 2);
    combo.addItem(QStringLiteral("FIX"), 4);
    int value = 0;
    combo.setCurrentIndex(1);
    page.readComboData(value, &combo, -1);
    QCOMPARE(value, 4);
    // Reading a combo in the unknown state yields the marker -1 and not the 4 read before.
    page.setUnknown(&combo);
    QVERIFY(page.isUnknown(combo.currentIndex()));
    page.readComboData(value, &combo, -1);
    QCOMPARE(value, -1);
}

void TestAbstractConfigurationWidget::keyPressGoesToThePage()
{
    BarePage page;
    QKeyEvent event(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    page.forwardKeyPress(&event);
    QCOMPARE(page.keys, QList<int>{Qt::Key_F5});
}

void TestAbstractConfigurationWidget::unboundPageNoLongerHearsTheEngine()
{
    SettingsRig rig;
    rig.receiver.setValue(MSG_CONFIGURATION, 65, bytes({2, 18, 7}));
    QVERIFY(rig.connect());
    CalendarSettingsWidget page;
    rig.bindPage(&page);
    auto* cycle = page.findChild<QLineEdit*>(QStringLiteral("editGPSCycle"));
    QVERIFY(waitUntil([&] { return cycle->text() == QLatin1String("2"); }));
    page.setController(nullptr);
    rig.receiver.setValue(MSG_CONFIGURATION, 65, bytes({3, 18, 7}));
    rig.engine()->requestDateConstrnts(); // another page's read
    QVERIFY(rig.barrier());
    QCOMPARE(cycle->text(), QStringLiteral("2"));
    page.refresh(); // nothing without a Controller
    page.save();
    QVERIFY(rig.barrier());
    // One read came from the bound page and one from the direct engine call; a third would mean
    // that refresh() had sent something.
    QCOMPARE(rig.countOf(3, 65), 2);
}

QTEST_MAIN(TestAbstractConfigurationWidget)
#include "tst_abstractconfigurationwidget.moc"
