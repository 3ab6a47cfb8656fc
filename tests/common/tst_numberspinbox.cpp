/*
 * Types into IntegerSpinBox and RealSpinBox with simulated key and mouse events and checks what
 * checkedValue then reads: a number, or an empty optional with the typed text still in the field.
 * init() builds a window with both fields and a button before every test and data row, and
 * cleanup() deletes it, so no text or focus carries over. The last test types nothing but searches
 * the program's sources for plain Qt spin boxes.
 */
#include "common/numberspinbox.h"

#include <QDirIterator>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

// The spin boxes keep a typed group separator, and a minus in a field without
// negative numbers, through everything that made Qt's own ones rewrite them,
// so the read can refuse them.
class TestNumberSpinBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typedTextIsReadAsTyped_data();
    void typedTextIsReadAsTyped();
    void valuesSetByTheProgramStillShow();
    void everyFormUsesTheCheckedSpinBoxes();

private:
    // Owns the three widgets below as their parent, so their pointers are valid only from init()
    // to cleanup().
    std::unique_ptr<QWidget> window;
    IntegerSpinBox* integer = nullptr;
    RealSpinBox* real = nullptr;
    QPushButton* button = nullptr;
};

void TestNumberSpinBox::init()
{
    window = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(window.get());
    integer = new IntegerSpinBox(window.get());
    real = new RealSpinBox(window.get());
    button = new QPushButton("Save", window.get());
    layout->addWidget(integer);
    layout->addWidget(real);
    layout->addWidget(button);
    window->show();
    // Keyboard focus goes to a widget of the active window, so the tests must not type before the
    // window is active.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestNumberSpinBox::cleanup()
{
    window.reset();
}

// Sixteen cases times four ways of leaving give 64 rows; the way is part of the row name, as in
// "real 0,500, click", to keep the names unique.
void TestNumberSpinBox::typedTextIsReadAsTyped_data()
{
    QTest::addColumn<bool>("isInteger");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leave"); // how the user leaves the field before it is read
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    for (const char* leave : {"stay", "click", "return", "hide"}) {
        const auto row = [leave](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QString("%1, %2").arg(name, leave)));
        };
        // Without its comma this would be 500, which this range allows, so a range check alone
        // cannot refuse it; with the maximum of 90 in the next row it could.
        row("real 0,500") << false << 0.0 << 10000.0 << "0,500" << leave << false << 0.0;
        row("real below 1000 0,500") << false << 0.0 << 90.0 << "0,500" << leave << false << 0.0;
        row("real 1,000.5") << false << 0.0 << 10000.0 << "1,000.5" << leave << false << 0.0;
        row("integer 1,000") << true << 0.0 << 36000.0 << "1,000" << leave << false << 0.0;
        row("integer 0,500") << true << 0.0 << 36000.0 << "0,500" << leave << false << 0.0;
        row("integer below 1000 0,5") << true << 0.0 << 500.0 << "0,5" << leave << false << 0.0;
        row("real 1000.5") << false << 0.0 << 10000.0 << "1000.5" << leave << true << 1000.5;
        row("integer 1000") << true << 0.0 << 36000.0 << "1000" << leave << true << 1000.0;
        // A minus where the range has no negative numbers is not dropped (-1
        // read as 1) nor put back to the last value, but refused.
        row("real from 0 -1") << false << 0.0 << 90.0 << "-1" << leave << false << 0.0;
        row("real from 0 -0.5") << false << 0.0 << 90.0 << "-0.5" << leave << false << 0.0;
        row("integer from 0 -1") << true << 0.0 << 36000.0 << "-1" << leave << false << 0.0;
        row("integer from 1 -1") << true << 1.0 << 36000.0 << "-1" << leave << false << 0.0;
        row("real from -1000 -1") << false << -1000.0 << 100000.0 << "-1" << leave << true << -1.0;
        row("integer from -1000 -1") << true << -1000.0 << 36000.0 << "-1" << leave << true << -1.0;
        row("real from 0 1") << false << 0.0 << 90.0 << "1" << leave << true << 1.0;
        row("integer from 0 1") << true << 0.0 << 36000.0 << "1" << leave << true << 1.0;
    }
}

void TestNumberSpinBox::typedTextIsReadAsTyped()
{
    QFETCH(bool, isInteger);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QString, typed);
    QFETCH(QString, leave);
    QFETCH(bool, ok);
    QFETCH(double, value);

    // Ranges go first because setValue() clamps to them. 7 lies in every range used and is no
    // expected value, so a field that falls back to its last value is noticed.
    integer->setRange(int(min), int(max));
    integer->setValue(7);
    real->setRange(min, max);
    real->setDecimals(4);
    real->setValue(7);
    QAbstractSpinBox* field = isInteger ? static_cast<QAbstractSpinBox*>(integer) : real;
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // The first key then replaces the 7 instead of adding to it.
    field->selectAll();
    QTest::keyClicks(field, typed);
    QCOMPARE(field->findChild<QLineEdit*>()->text(), typed);

    // "stay" has no branch: the value is read with the focus still in the field.
    if (leave == "click") {
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(button->hasFocus());
    } else if (leave == "return") {
        QTest::keyClick(field, Qt::Key_Return);
    } else if (leave == "hide") {
        window->hide();
    }

    std::optional<double> read;
    if (isInteger) {
        if (const auto number = checkedValue(integer))
            read = double(*number);
    } else {
        read = checkedValue(real);
    }
    QCOMPARE(read.has_value(), ok);
    if (ok) {
        // Only the number is compared, as an accepted text may be rewritten with four decimals,
        // 1000.5 as 1000.5000.
        QCOMPARE(*read, value);
    } else {
        // A refused text must remain as typed, not become 7 or lose its separator.
        QCOMPARE(field->findChild<QLineEdit*>()->text(), typed);
    }
}

void TestNumberSpinBox::valuesSetByTheProgramStillShow()
{
    real->setRange(0, 10000);
    real->setDecimals(4);
    real->setValue(1234.5);
    // Four decimals are filled up, but no group separator is put in: it would make the program's
    // own text one that the rows above refuse.
    QCOMPARE(real->text(), QString("1234.5000"));
    QCOMPARE(checkedValue(real).value_or(0), 1234.5);
    integer->setRange(0, 36000);
    integer->setValue(3600);
    QCOMPARE(integer->text(), QString("3600"));
    QCOMPARE(checkedValue(integer).value_or(0), 3600);
}

// A plain QSpinBox or QDoubleSpinBox anywhere in the monitor would take a
// group separator out again: every form promotes its spin boxes, and no code
// makes plain ones.
void TestNumberSpinBox::everyFormUsesTheCheckedSpinBoxes()
{
    // A promoted box has its own class name in the widget tag; the plain name in its extends entry
    // does not match this pattern.
    const QRegularExpression inForm(R"(<widget class="Q(Double)?SpinBox")");
    const QRegularExpression inCode(R"(new\s+Q(Double)?SpinBox\b)");
    QStringList plain;
    int forms = 0;
    const char* const folders[] = {"app",      "charts",   "common", "core",
                                   "command",  "displays", "settings", "tools"};
    for (const char* folder : folders) {
        QDirIterator it(QString(KAVEX_SOURCE_DIR) + '/' + folder, {"*.ui", "*.cpp", "*.h"},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            const bool isForm = file.fileName().endsWith(".ui");
            forms += isForm ? 1 : 0;
            if (text.contains(isForm ? inForm : inCode))
                plain << file.fileName();
        }
    }
    // Guards against an empty search: with a wrong source path no file is found, and the list of
    // plain boxes would be empty too.
    QVERIFY(forms > 20);
    QVERIFY2(plain.isEmpty(), qPrintable(plain.join(", ")));
}

QTEST_MAIN(TestNumberSpinBox)
#include "tst_numberspinbox.moc"
