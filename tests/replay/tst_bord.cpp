/*
 * Checks an on-screen keyboard widget from the outside, through its child buttons and its text
 * editor. Before each test, and again for each data row, init() builds a keyboard inside a larger
 * host widget, and cleanup() deletes the pair afterwards. Tests find a button by its present
 * label, click it, and read the outcome from the keyboard's own editor, from attached target
 * widgets or from the clipboard. The geometry rows all belong to one worked example, a 400 x 300
 * keyboard.
 */
#include "replay/bord.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

class TestBord : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formGivesNameSizeAndTitle();
    void keyGeometryOfWorkedExample_data();
    void keyGeometryOfWorkedExample();
    void letterRowsAreStaggered_data();
    void letterRowsAreStaggered();
    void editingKeysCopyIntoTarget_data();
    void editingKeysCopyIntoTarget();
    void capsTwiceBringsLowerCaseBack();
    void doneWithTextEditOnlyHidesWithoutSignal();
    void doneWithLineEditEmitsDoneSignal();
    void pasteTakesClipboard();
    void rebuildReplacesKeys();

private:
    QPushButton* key(const QString& label);
    QTextEdit* editor() { return bord->findChild<QTextEdit*>(); }

    QWidget* host = nullptr;
    Bord* bord = nullptr;
};

// Qt Test runs this before every test function and every data row, so typed text and the caps
// state do not carry over.
void TestBord::init()
{
    host = new QWidget;
    host->resize(600, 500);
    bord = new Bord(host);
    bord->move(0, 0);
    bord->buildKeyboard();
}

// The keyboard has host as its parent, so deleting host deletes it as well. Deleting bord
// separately afterwards would be a double delete.
void TestBord::cleanup()
{
    delete host;
    host = nullptr;
    bord = nullptr;
}

// The match is exact and case-sensitive, and the first hit wins. An empty label finds the space
// bar. Null means that no key bears the label at the moment, which the caps test uses to see that
// labels have changed.
QPushButton* TestBord::key(const QString& label)
{
    const QList<QPushButton*> keys = bord->findChildren<QPushButton*>();
    for (QPushButton* k : keys) {
        if (k->text() == label)
            return k;
    }
    return nullptr;
}

void TestBord::formGivesNameSizeAndTitle()
{
    Bord fresh;
    QCOMPARE(fresh.objectName(), QString("Bord"));
    QCOMPARE(fresh.size(), QSize(400, 300));
    QCOMPARE(fresh.windowTitle(), QString("Form"));
    QVERIFY(fresh.autoFillBackground());
    QVERIFY(fresh.findChildren<QPushButton*>().isEmpty()); // keys come with buildKeyboard
    Bord named;
    named.setObjectName("keyboard");
    named.buildKeyboard();
    QCOMPARE(named.findChildren<QPushButton*>().size(), Bord::keyCount);
}

void TestBord::keyGeometryOfWorkedExample_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRect>("geometry");
    // A 400 x 300 keyboard at (0, 0): key width 28, key height 43.
    QTest::newRow("digit 1") << "1" << QRect(3, 80, 28, 43);
    // Nine keys stand to the left: 3 + 9 * 28 = 255.
    QTest::newRow("digit 0") << "0" << QRect(3 + 9 * 28, 80, 28, 43);
    QTest::newRow("caps") << "caps" << QRect(3, 209, 42, 43);
    // Two key widths, starting where digit 0 ends: 255 + 28 = 283.
    QTest::newRow("backspc") << "backspc" << QRect(283, 80, 56, 43);
    // Starts where the middle letter row ends: 31 + 11 * 28 = 339.
    QTest::newRow("enter") << "enter" << QRect(339, 166, 56, 43);
    QTest::newRow("Done") << "Done" << QRect(325, 209, 56, 43);
    // Six key widths: 101 + 168 = 269, which is where copy begins.
    QTest::newRow("space bar") << "" << QRect(101, 252, 168, 43);
    QTest::newRow("copy") << "copy" << QRect(269, 252, 56, 43);
    QTest::newRow("paste") << "paste" << QRect(325, 252, 56, 43);
}

void TestBord::keyGeometryOfWorkedExample()
{
    QFETCH(QString, label);
    QFETCH(QRect, geometry);
    QCOMPARE(editor()->geometry(), QRect(3, 5, 394, 75));
    QPushButton* k = key(label);
    QVERIFY(k);
    QCOMPARE(k->geometry(), geometry);
    QCOMPARE(k->focusPolicy(), Qt::NoFocus);
}

// Each letter row starts half a key, 14 pixels, further right than the one above, and one key
// height, 43 pixels, lower.
void TestBord::letterRowsAreStaggered_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("count");
    QTest::newRow("top row") << "q" << "]" << 17 << 123 << 12;
    QTest::newRow("middle row") << "a" << "'" << 31 << 166 << 11;
    QTest::newRow("bottom row") << "z" << "/" << 45 << 209 << 10;
}

void TestBord::letterRowsAreStaggered()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, count);
    QCOMPARE(key(first)->geometry(), QRect(x, y, 28, 43));
    // With equal widths and no gaps, the last key's place follows from the first: for the top row
    // 17 + 28 * 11 = 325.
    QCOMPARE(key(last)->geometry(), QRect(x + 28 * (count - 1), y, 28, 43));
}

void TestBord::editingKeysCopyIntoTarget_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("text");
    QTest::newRow("letters and digits") << QStringList{"k", "v", "x", "7"} << "kvx7";
    QTest::newRow("space") << QStringList{"a", "", "b"} << "a b";
    QTest::newRow("enter") << QStringList{"a", "enter", "b"} << "a\nb";
    QTest::newRow("backspace") << QStringList{"a", "b", "backspc"} << "a";
    QTest::newRow("backspace on empty") << QStringList{"backspc"} << "";
    QTest::newRow("upper case") << QStringList{"caps", "Q", "{", "\""} << "Q{\"";
    QTest::newRow("punctuation") << QStringList{";", "'", ",", ".", "/"} << ";',./";
}

void TestBord::editingKeysCopyIntoTarget()
{
    QFETCH(QStringList, presses);
    QFETCH(QString, text);
    QTextEdit target;
    QLineEdit line;
    // Both kinds of target are attached at once, so one sequence of presses checks both copies.
    bord->attachTextEdit(QString(), &target);
    bord->attachLineEdit(QString(), &line);
    for (const QString& label : presses) {
        // Looked up anew for every press, because caps relabels the keys: "Q" can be found only
        // once caps has been clicked.
        QPushButton* k = key(label);
        QVERIFY2(k, qPrintable(label));
        k->click();
    }
    QCOMPARE(editor()->toPlainText(), text);
    QCOMPARE(target.toPlainText(), text);
    QCOMPARE(line.text(), text);
}

void TestBord::capsTwiceBringsLowerCaseBack()
{
    QTextEdit target;
    bord->attachTextEdit("x", &target);
    QCOMPARE(editor()->toPlainText(), QString("x"));
    key("caps")->click();
    QVERIFY(key("Q") && !key("q"));
    // Caps shifts punctuation too: ";" has become ":" and "/" has become "?".
    QVERIFY(key(":") && key("?"));
    key("caps")->click();
    QVERIFY(key("q") && !key("Q"));
    key("m")->click();
    QCOMPARE(target.toPlainText(), QString("xm"));
}

void TestBord::doneWithTextEditOnlyHidesWithoutSignal()
{
    QTextEdit target;
    bord->attachTextEdit("abc", &target);
    // A child widget counts as visible only while its parent is shown. Without this the check that
    // Done hides the keyboard would hold from the start.
    host->show();
    bord->show();
    QSignalSpy spy(bord, &Bord::DoneSignal);
    key("d")->click();
    bord->pressDone();
    QVERIFY(!bord->isVisible());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(target.toPlainText(), QString("abcd"));
    QCOMPARE(target.textCursor().position(), 4);
}

void TestBord::doneWithLineEditEmitsDoneSignal()
{
    QLineEdit target;
    bord->attachLineEdit("12", &target);
    bord->show();
    QSignalSpy spy(bord, &Bord::DoneSignal);
    key("3")->click();
    bord->pressDone();
    QVERIFY(!bord->isVisible());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(target.text(), QString("123"));
}

void TestBord::pasteTakesClipboard()
{
    QGuiApplication::clipboard()->setText("pasted");
    QLineEdit target;
    bord->attachLineEdit("a", &target);
    key("paste")->click();
    QCOMPARE(target.text(), QString("apasted"));
    // Copy takes the editor's selection. The clipboard still holds "pasted" here, so finding
    // "apasted" later proves that the key wrote it.
    editor()->selectAll();
    key("copy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("apasted"));
}

void TestBord::rebuildReplacesKeys()
{
    // init() has already built the keys once, so a build that added instead of replacing would
    // give twice keyCount and a second editor.
    bord->buildKeyboard();
    QCOMPARE(bord->findChildren<QPushButton*>().size(), Bord::keyCount);
    QCOMPARE(bord->findChildren<QTextEdit*>().size(), 1);
    Bord popup;
    popup.setPopup();
    QVERIFY(popup.windowFlags().testFlag(Qt::Popup));
    popup.pressDone(); // no keys yet: nothing to click
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestBord)
#include "tst_bord.moc"
