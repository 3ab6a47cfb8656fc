/*
 * Checks how calibration tables are written to text files, read back and appended to a log, down
 * to exact columns and the line number reported for a bad row. Parsing is tested on memory buffers
 * and saving on files in one temporary directory, which all tests of the run share. Devices, a
 * pipe and a file-size limit provoke failures that must leave existing data as it was. The last
 * test goes through the real window and a fake receiver, from the file dialog to the table that is
 * sent.
 */
#include "tools/calibration.h"
#include "tools/calibrationfiles.h"
#include "toolrig.h"

#include "support/modalboxanswerer.h"

#include <QBuffer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace CalibrationFiles;

namespace {

// Row 1 becomes -1.5, 0.002, 1, which the column and log tests spell out. Row 0 is replaced at the
// end by round numbers, with reserved bytes that no text file carries.
Table sampleTable()
{
    Table table;
    for (int row = 0; row < Table::kRowCount; ++row) {
        table.rows[row].value = 1.5f * row - 3.0f;
        table.rows[row].std = 0.001f * (row + 1);
        table.rows[row].flag = row % 2;
        table.rows[row].reserved[1] = quint8(row + 1);
    }
    table.rows[0] = {0.5f, 0.01f, 1, {9, 9, 9}};
    return table;
}

QByteArray imageOf(const Table& table)
{
    return QByteArray(reinterpret_cast<const char*>(&table), sizeof(table));
}

// A file that cannot be opened gives the same empty result as an empty one, so compare with
// content that is not empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class TestCalibrationFiles : public QObject
{
    Q_OBJECT

private slots:
    void tableFileHasFixedColumns();
    void tableFileReadsBackRounded();
    void savedTableReadsBackWhole();
    void readCases_data();
    void readCases();
    void malformedLineChangesNothing_data();
    void malformedLineChangesNothing();
    void devicesAreNeitherReadNorReplaced();
    void failedWriteKeepsTheOldFile();
    void logAppendsOneLinePerSave();
    void windowReadsFileAndNamesBadLine();

private:
    QTemporaryDir dir;
};

void TestCalibrationFiles::tableFileHasFixedColumns()
{
    // The split leaves one empty piece after the last line end, hence 30 pieces.
    const QList<QByteArray> lines = tableFileText(sampleTable()).split('\n');
    QCOMPARE(lines.size(), 30); // 29 lines, each ended
    QCOMPARE(lines.at(0), QByteArray("value     std       flag      "));
    QCOMPARE(lines.at(1), QByteArray("0.5       0.01      1         "));
    QCOMPARE(lines.at(2), QByteArray("-1.5      0.002     1         "));
    QCOMPARE(lines.last(), QByteArray());
    Table wide;
    wide.rows[0] = {-1.23456e-07f, 1e+06f, 1, {0, 0, 0}};
    // Never cut, and a field of 10 characters or more still ends in a blank.
    QCOMPARE(tableFileText(wide).split('\n').at(1),
             QByteArray("-1.23456e-07 1e+06     1         "));
    // Both numbers have exactly 10 characters, so padding to 10 alone would run them together.
    wide.rows[0] = {-0.0123457f, 0.00123457f, 1, {0, 0, 0}};
    QCOMPARE(tableFileText(wide).split('\n').at(1),
             QByteArray("-0.0123457 0.00123457 1         "));
}

void TestCalibrationFiles::tableFileReadsBackRounded()
{
    Table table = sampleTable();
    table.rows[3].value = 1.0f / 3.0f;
    QBuffer buffer;
    buffer.setData(tableFileText(table));
    buffer.open(QIODevice::ReadOnly);
    Table read;
    QCOMPARE(parseTableFile(buffer, read, nullptr), Result::Ok);
    // The file holds six significant digits: 1/3 is written as 0.333333 and comes back as the
    // float nearest to that, not as the original.
    QCOMPARE(read.rows[3].value, 0.333333f);
    QCOMPARE(read.rows[0].value, 0.5f);
    QCOMPARE(read.rows[27].flag, quint8(1));
    QCOMPARE(read.rows[0].reserved[0], quint8(0)); // reserved bytes are not in the file
}

void TestCalibrationFiles::savedTableReadsBackWhole()
{
    // Six significant digits survive a float, so these read back exactly.
    const float values[] = {1e-7f,       -1e-7f,      1.23457e-07f, -9.99999e-07f, 1e-6f,
                            1.5e-5f,     -0.000123457f, 0.00123457f, -0.0123457f,  0.123457f,
                            -1.23457f,   12.3457f,    -123.457f,    1234.57f,     -12345.7f,
                            123457.0f,   -999999.0f,  1e6f,         1.23457e+06f, -1.23457e+06f,
                            9.99999e+06f, 1e7f,       -1e7f,        0.0f,         2.5f,
                            -3.40282e+38f, 1.4013e-45f, 0.5f};
    // These go into std of rows 0 to 3. The other rows take the values from the far end with their
    // sign turned, such as 1e7 in row 5 from -1e7 at index 22, so both columns see large and small
    // numbers.
    const float special[] = {std::numeric_limits<float>::quiet_NaN(),
                             -std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
    Table saved;
    for (int row = 0; row < Table::kRowCount; ++row) {
        saved.rows[row].value = values[row];
        saved.rows[row].std = row < 4 ? special[row] : -values[Table::kRowCount - 1 - row];
        saved.rows[row].flag = row % 3 == 0 ? 0 : 1;
    }
    const QString path = dir.filePath(QStringLiteral("round.txt"));
    QCOMPARE(writeTableFile(path, saved), Result::Ok);
    Table read;
    // Filled with numbers that differ from the saved ones, so a row the reader left out would
    // show.
    for (auto& row : read.rows)
        row = {7.0f, 7.0f, 1, {0, 0, 0}};
    int badLine = 0;
    QCOMPARE(readTableFile(path, read, &badLine), Result::Ok);
    QCOMPARE(badLine, 0);
    // A NaN is not equal even to itself, so two of them need a test of their own; the sign of a
    // NaN is not compared.
    auto same = [](float a, float b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
    for (int row = 0; row < Table::kRowCount; ++row) {
        const auto& want = saved.rows[row];
        const auto& got = read.rows[row];
        QVERIFY2(same(got.value, want.value) && same(got.std, want.std) && got.flag == want.flag,
                 qPrintable(QStringLiteral("row %1: %2 %3 %4, read %5 %6 %7")
                                .arg(row)
                                .arg(double(want.value))
                                .arg(double(want.std))
                                .arg(want.flag)
                                .arg(double(got.value))
                                .arg(double(got.std))
                                .arg(got.flag)));
    }
}

void TestCalibrationFiles::readCases_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected"); // value/std/flag of rows 0, 9, 10, 27
    // The first line is skipped whatever it holds, and rows the file does not reach keep the 5 1 1
    // that readCases puts in.
    QTest::newRow("header only changes nothing") << QByteArray("value std flag\n")
                                                 << "5 1 1|5 1 1|5 1 1|5 1 1";
    // This first line looks like a row but still counts as the header. The ten after it fill rows
    // 0 to 9, and row 10 keeps its old content.
    QByteArray tenLines = "1 2 1\n";
    for (int i = 0; i < 10; ++i)
        tenLines += QByteArray::number(i) + " 0.5 1\r\n";
    QTest::newRow("ten lines, CR LF") << tenLines << "0 0.5 1|9 0.5 1|5 1 1|5 1 1";
    QByteArray forty = "h\n";
    for (int i = 0; i < 40; ++i)
        forty += QByteArray::number(i) + " 1 1\n";
    // Stands after the 28 rows a table can take, so it is not parsed and must not fail the read.
    forty += "not a number at all\n";
    QTest::newRow("forty lines use 28") << forty << "0 1 1|9 1 1|10 1 1|27 1 1";
    // A missing flag reads as 0, and so do 2 and -1. An empty or blank line uses up its row: the
    // eight here stand for rows 1 to 8, so "3 4 2" lands in row 9 and "7 8 -1" in row 10.
    QTest::newRow("two numbers, flag 2, empty line, spaces")
        << QByteArray("h\n  1.5   2.5\n\n \n") + QByteArray("\n").repeated(6)
               + "3 4 2\n7 8 -1\n" << "1.5 2.5 0|3 4 0|7 8 0|5 1 1";
    QTest::newRow("last line without line end") << QByteArray("h\n4 5 1") << "4 5 1|5 1 1|5 1 1|5 1 1";
}

void TestCalibrationFiles::readCases()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    Table table;
    for (auto& row : table.rows)
        row = {5.0f, 1.0f, 1, {7, 7, 7}};
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QCOMPARE(parseTableFile(buffer, table, nullptr), Result::Ok);
    QStringList rows;
    for (int row : {0, 9, 10, 27})
        rows << QStringLiteral("%1 %2 %3")
                    .arg(double(table.rows[row].value))
                    .arg(double(table.rows[row].std))
                    .arg(table.rows[row].flag);
    QCOMPARE(rows.join('|'), expected);
    // The reader leaves the reserved bytes of the caller's table alone.
    QCOMPARE(table.rows[0].reserved[2], quint8(7));
}

void TestCalibrationFiles::malformedLineChangesNothing_data()
{
    QTest::addColumn<QByteArray>("line5");
    QTest::addColumn<int>("badLine");
    // Lines are counted from 1 with the header included, so the header and three good rows put
    // this one at 5.
    QTest::newRow("decimal comma") << QByteArray("0,5 0,01 1") << 5;
    QTest::newRow("letters") << QByteArray("abc 1 1") << 5;
    QTest::newRow("beyond a float") << QByteArray("1e39 1 1") << 5;
    QTest::newRow("beyond a double") << QByteArray("1e400 1 1") << 5;
    // Words such as nan are accepted because a saved table can hold them, but only when nothing
    // follows.
    QTest::newRow("not a word Save writes") << QByteArray("nanx 1 1") << 5;
    QTest::newRow("fractional flag") << QByteArray("1 1 1.0") << 5;
    QTest::newRow("number with a tail") << QByteArray("1 2x 1") << 5;
    // Without its length the line would be a valid row: 5 characters and 1000 blanks make 1005.
    QTest::newRow("over 1000 characters") << QByteArray("1 1 1") + QByteArray(1000, ' ') << 5;
}

void TestCalibrationFiles::malformedLineChangesNothing()
{
    QFETCH(QByteArray, line5);
    QFETCH(int, badLine);
    // The good rows before the bad one differ from the sample table, so a reader that stored rows
    // as it went would fail the image comparison.
    QByteArray content = "value std flag\n1 1 1\n2 2 1\n3 3 1\n" + line5 + "\n5 5 1\n";
    const Table before = sampleTable();
    Table table = before;
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    int reported = 0;
    QCOMPARE(parseTableFile(buffer, table, &reported), Result::BadLine);
    QCOMPARE(reported, badLine);
    QCOMPARE(imageOf(table), imageOf(before));
}

void TestCalibrationFiles::devicesAreNeitherReadNorReplaced()
{
    Table table = sampleTable();
    // Reading this device would never end, nor ever meet a line end.
    QCOMPARE(readTableFile(QStringLiteral("/dev/zero"), table, nullptr), Result::CannotOpen);
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here.
    QCOMPARE(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QCOMPARE(readTableFile(fifo, table, nullptr), Result::CannotOpen); // returns at once
    // This device can be opened, but writing to it fails as if the disk were full.
    QCOMPARE(writeTableFile(QStringLiteral("/dev/full"), table), Result::WriteFailed);
    QCOMPARE(appendLogLine(QStringLiteral("/dev/full"), 1.0, table), Result::WriteFailed);
    QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists());
    // Had saving put a new file in its place, the path would now be a regular file.
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    QVERIFY(!QFileInfo(fifo).isFile());
}

void TestCalibrationFiles::failedWriteKeepsTheOldFile()
{
    const QString path = dir.filePath(QStringLiteral("table.txt"));
    const QByteArray old = "value std flag\n" + QByteArray("1 1 1\n").repeated(28);
    QVERIFY(writeFile(path, old));
    // By default this signal ends the process when a write passes the size limit; ignored, it lets
    // the write fail with an error instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    // The old file has 15 + 28 * 6 = 183 bytes, so the log append starts beyond the limit, and a
    // whole new table does not fit either. Only the soft limit is lowered, so it can be raised
    // again without privileges.
    limit.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const Result table = writeTableFile(path, sampleTable());
    const Result log = appendLogLine(path, 20.0, sampleTable());
    // Limit and signal are restored before the results are compared, because a failing comparison
    // leaves the function at once and would keep the limit for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    QCOMPARE(int(table), int(Result::WriteFailed));
    QCOMPARE(log, Result::WriteFailed);
    QCOMPARE(readAll(path), old);
}

void TestCalibrationFiles::logAppendsOneLinePerSave()
{
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    // The directory is shared by the tests, and appending would add to a file left there.
    QFile::remove(path);
    QCOMPARE(appendLogLine(path, 23.5, sampleTable()), Result::Ok);
    QCOMPARE(appendLogLine(path, 0.0, sampleTable()), Result::Ok);
    const QList<QByteArray> lines = readAll(path).split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(2), QByteArray());
    for (int i = 0; i < 2; ++i) {
        // One temperature and 28 rows of three numbers make 85 fields, each followed by a comma,
        // the last one too.
        QCOMPARE(lines.at(i).count(','), 85);
        QVERIFY(lines.at(i).endsWith(','));
        QVERIFY(!lines.at(i).contains(' '));
    }
    QVERIFY(lines.at(0).startsWith("23.5,0.5,0.01,1,-1.5,0.002,1,"));
    QVERIFY(lines.at(1).startsWith("0,0.5,"));
}

void TestCalibrationFiles::windowReadsFileAndNamesBadLine()
{
    ToolRig rig;
    QVERIFY(rig.connectLink());
    const Table current = sampleTable();
    rig.receiver.setValue(MSG_CALIBRATION, 3, imageOf(current));
    const QString good = dir.filePath(QStringLiteral("good.txt"));
    QVERIFY(writeFile(good, "value\n4.25 0.5 1\n"));
    const QString bad = dir.filePath(QStringLiteral("bad.txt"));
    QVERIFY(writeFile(bad, "value\n1 1 1\n2 2 1\n3 3 1\nabc 1 1\n"));

    // The dialog handler holds this by reference, so each click on the read button below gets the
    // path assigned just before it.
    QString chosen;
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    boxes.setDialogHandler([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        files->selectFile(chosen);
        // accept() is protected in QFileDialog, so it is called by name as a slot.
        QMetaObject::invokeMethod(files, "accept");
    });
    Calibration window;
    // The window lives on the stack and must not delete itself on closing. Being declared after
    // the rig, it is also destroyed before the controller it uses.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Shown and painted before its reads go out: under load the first paint
    // would hold the fake receiver's answers past the engine's time-out.
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("the window was not shown");
    QCoreApplication::processEvents();
    window.setController(&rig.controller);
    auto* value0 = window.findChild<QLineEdit*>(QStringLiteral("editCombL1Value_0"));
    // The table from the receiver must have arrived first, as the rows a file does not hold come
    // from it.
    QVERIFY(waitUntil([&] { return !value0->text().isEmpty(); }));
    auto* read = window.findChild<QPushButton*>(QStringLiteral("btnReadeFile"));

    chosen = bad;
    QTest::mouseClick(read, Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.texts().at(0), QStringLiteral("Line 5 of the file does not hold a table row."));
    // Still the receiver's 0.5: the good rows ahead of the bad line would have made it 1.
    QCOMPARE(value0->text(), QStringLiteral("0.500"));

    chosen = good;
    QTest::mouseClick(read, Qt::LeftButton);
    QVERIFY(waitUntil([&] { return value0->text() == QStringLiteral("4.250"); }));
    QSignalSpy restarts(&window, &Calibration::restart);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnSaveRestart")),
                      Qt::LeftButton);
    QVERIFY(rig.waitForFrame(MSG_CALIBRATION, 132));
    // The file has a single row, so the other 27 rows and all the reserved bytes must go back as
    // the receiver sent them.
    Table expected = current;
    expected.rows[0].value = 4.25f;
    expected.rows[0].std = 0.5f;
    QCOMPARE(rig.frames(MSG_CALIBRATION, 132).at(0).payload.toHex(), imageOf(expected).toHex());
}

QTEST_MAIN(TestCalibrationFiles)
#include "tst_calibrationfiles.moc"
