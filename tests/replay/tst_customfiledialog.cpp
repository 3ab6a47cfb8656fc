/*
 * Walks a directory chooser through a small temporary tree and compares the list, the path label
 * and the reported paths after every walk. initTestCase() makes the tree once; init() then makes
 * it the current directory before creating a dialog, because the dialog lists the current
 * directory when it is set up. Steps are button clicks or double clicks on entries, and the
 * results are read back through the dialog's child widgets. The process-wide current directory is
 * shared state, so cleanupTestCase() puts the old one back.
 */
#include "replay/customfiledialog.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestCustomFileDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test knows these four by name: the TestCase pair runs once around the whole class, the
    // other two around every test and data row.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void withoutParentStaysEmpty();
    void setUpListsCurrentDirectory();
    void walking_data();
    void walking();
    void chooseGivesPathOfCurrentEntry();
    void chooseWithoutCurrentEntry();
    void closeCloses();
    void upInRootStillGrowsHistory();

private:
    QStringList listed();
    QString label() { return dialog->findChild<QLabel*>()->text(); }
    QPushButton* button(const QString& text);
    bool doubleClick(const QString& name);

    // Holds logs/old and logs/day1.log for the whole run, and removes them when destroyed.
    QTemporaryDir dir;
    QString savedCurrent;
    QWidget host;
    // Owned here although host is its parent. It has to go before host, which would otherwise
    // delete it first; cleanup() sees to that, and so does being declared after host.
    std::unique_ptr<CustomFileDialog> dialog;
};

void TestCustomFileDialog::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("logs/old"));
    QFile file(dir.filePath("logs/day1.log"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    savedCurrent = QDir::currentPath();
    host.resize(500, 400);
}

// The order matters: a dialog created before the change of directory would list wherever the
// previous test or the caller had been.
void TestCustomFileDialog::init()
{
    QVERIFY(QDir::setCurrent(dir.path()));
    dialog = std::make_unique<CustomFileDialog>(&host);
}

void TestCustomFileDialog::cleanup()
{
    dialog.reset();
}

void TestCustomFileDialog::cleanupTestCase()
{
    QDir::setCurrent(savedCurrent);
}

// Reads the names in the order shown, "." and ".." included. A view without a model gives an empty
// list, but the view itself must exist, so this does not suit a dialog made without a parent.
QStringList TestCustomFileDialog::listed()
{
    QStringList names;
    const QAbstractItemModel* model = dialog->findChild<QListView*>()->model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

QPushButton* TestCustomFileDialog::button(const QString& text)
{
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Emits the view's signal itself instead of sending mouse events, so the dialog need not be on
// screen. It does not make the entry current. False means that the name is not listed.
bool TestCustomFileDialog::doubleClick(const QString& name)
{
    QListView* view = dialog->findChild<QListView*>();
    const int row = listed().indexOf(name);
    if (row < 0)
        return false;
    emit view->doubleClicked(view->model()->index(row, 0));
    return true;
}

void TestCustomFileDialog::withoutParentStaysEmpty()
{
    CustomFileDialog bare(nullptr);
    // The cast makes sure that QWidget's own layout() is called, whatever the dialog class uses
    // that name for.
    QVERIFY(static_cast<QWidget&>(bare).layout() == nullptr);
    QVERIFY(bare.listedPath().isEmpty());
    QVERIFY(bare.selectedPath().isEmpty());
}

void TestCustomFileDialog::setUpListsCurrentDirectory()
{
    const QString here = QDir::currentPath();
    QCOMPARE(label(), here);
    QCOMPARE(dialog->listedPath(), here);
    QCOMPARE(listed(), QStringList({".", "..", "logs"}));
    QCOMPARE(dialog->geometry(), host.geometry());
    QListView* view = dialog->findChild<QListView*>();
    QCOMPARE(view->font().pointSize(), 16);
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (const char* text : {"Up", "Back", "Choose", "Close"}) {
        QVERIFY(button(text));
        QCOMPARE(button(text)->maximumWidth(), 60);
    }
}

void TestCustomFileDialog::walking_data()
{
    QTest::addColumn<QStringList>("steps"); // a name is a double click, else a button
    QTest::addColumn<QString>("path");      // relative to the temporary directory
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("into a directory") << QStringList{"logs"} << "logs"
                                      << QStringList{".", "..", "day1.log", "old"};
    QTest::newRow("two levels down") << QStringList{"logs", "old"} << "logs/old"
                                     << QStringList{".", ".."};
    QTest::newRow("down and up") << QStringList{"logs", "old", "Up"} << "logs"
                                 << QStringList{".", "..", "day1.log", "old"};
    QTest::newRow("down and back") << QStringList{"logs", "old", "Back"} << "logs"
                                   << QStringList{".", "..", "day1.log", "old"};
    // History is taken back one step at a time: logs/old, then logs, then the starting directory.
    QTest::newRow("back twice") << QStringList{"logs", "old", "Back", "Back"} << ""
                                << QStringList{".", "..", "logs"};
    // With nothing to go back to, the dialog stays where it started.
    QTest::newRow("back with no history") << QStringList{"Back"} << ""
                                          << QStringList{".", "..", "logs"};
    QTest::newRow("into a file stays") << QStringList{"logs", "day1.log"} << "logs"
                                       << QStringList{".", "..", "day1.log", "old"};
    QTest::newRow("dot stays") << QStringList{"logs", "."} << "logs"
                               << QStringList{".", "..", "day1.log", "old"};
}

void TestCustomFileDialog::walking()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, path);
    QFETCH(QStringList, entries);
    for (const QString& step : steps) {
        // Button texts are tried first, so an entry named like a button, such as "Up", could not
        // be double-clicked here.
        if (QPushButton* b = button(step))
            b->click();
        else
            QVERIFY2(doubleClick(step), qPrintable(step));
    }
    // An empty path gives the temporary directory with a trailing slash, which cleanPath() removes
    // before the comparison.
    const QString expected = QDir::cleanPath(dir.path() + "/" + path);
    QCOMPARE(QDir::cleanPath(dialog->listedPath()), expected);
    QCOMPARE(QDir::cleanPath(label()), expected);
    QCOMPARE(listed(), entries);
}

void TestCustomFileDialog::chooseGivesPathOfCurrentEntry()
{
    QVERIFY(doubleClick("logs"));
    QListView* view = dialog->findChild<QListView*>();
    // Choose goes by the current entry, which the emitted double click has not set. The row is
    // looked up after the walk because the list has changed by then.
    view->setCurrentIndex(view->model()->index(listed().indexOf("day1.log"), 0));
    dialog->show();
    button("Choose")->click();
    QCOMPARE(dialog->selectedPath(), dialog->listedPath() + "/day1.log");
    QVERIFY(!dialog->isVisible());
}

void TestCustomFileDialog::chooseWithoutCurrentEntry()
{
    button("Choose")->click();
    // With no current entry the name part is empty, so the listed path comes back with just a
    // slash after it.
    QCOMPARE(dialog->selectedPath(), dialog->listedPath() + "/");
}

void TestCustomFileDialog::closeCloses()
{
    dialog->show();
    button("Close")->click();
    QVERIFY(!dialog->isVisible());
    // Close leaves the selection empty, which is how it differs from Choose.
    QVERIFY(dialog->selectedPath().isEmpty());
}

void TestCustomFileDialog::upInRootStillGrowsHistory()
{
    QString lastBelowRoot;
    // The limit of 64 steps ends the loop if Up ever stops moving, so that the test fails instead
    // of hanging.
    for (int depth = 0; dialog->listedPath() != "/" && depth < 64; ++depth) {
        lastBelowRoot = dialog->listedPath();
        button("Up")->click();
    }
    QCOMPARE(dialog->listedPath(), QString("/"));
    // Makes sure that the walk began below the root; otherwise the last check would have nothing
    // to compare with.
    QVERIFY(!lastBelowRoot.isEmpty());
    button("Up")->click(); // stays at the root, and the root goes into the history
    QCOMPARE(dialog->listedPath(), QString("/"));
    QCOMPARE(label(), QString("/"));
    button("Back")->click(); // takes that root entry back
    QCOMPARE(dialog->listedPath(), QString("/"));
    button("Back")->click(); // then the directory the walk reached the root from
    QCOMPARE(dialog->listedPath(), lastBelowRoot);
}

QTEST_MAIN(TestCustomFileDialog)
#include "tst_customfiledialog.moc"
