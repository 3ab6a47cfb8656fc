// The debug log window: debug lines that are not JSON go to the running log,
// a "DebugTable" document becomes the text table of the lower view, built
// once and bounded; lines reach it from the real parsers over the link.
#include "displays/debuglogwidget.h"
#include "core/controller.h"
#include "core/parserproxy.h"
#include "support/receiverloopback.h"
#include "support/textviewprobes.h"
#include "support/waituntil.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

// Apart from cellTexts, which calls the column parser directly, and linesFromTheLink, which goes
// through a controller, the tests hand bytes straight to the widget with line() and read the two
// text views back.
class TestDebugLogWidget : public QObject
{
    Q_OBJECT
private:
    // The views are found by object name. A renamed view would give null here, and the callers
    // dereference the result without a check.
    QPlainTextEdit* log() const { return widget->findChild<QPlainTextEdit*>("editLog"); }
    QPlainTextEdit* table() const { return widget->findChild<QPlainTextEdit*>("editTable"); }
    // Bypasses the parsers and calls the slot directly, so a test can compare the views right
    // after the call without waiting.
    void line(const QByteArray& text, INTERFACE_MODE mode = INTERFACE_NMEA)
    {
        widget->dataRead(text, mode);
    }
    // The lines of the table view, the trailing blank of each made visible.
    QStringList tableLines() const { return table()->toPlainText().split(QLatin1Char('\n')); }

    // Has no parent, so the test owns it.
    DebugLogWidget* widget = nullptr;

private slots:
    // Qt Test runs this before every test function and before every data row, so no row sees log
    // lines or a table left by another.
    void init() { widget = new DebugLogWidget; }
    void cleanup() { delete widget; }

    void form();
    void exampleTable();
    void prefixInAnyCase_data();
    void prefixInAnyCase();
    void otherLinesIgnored();
    void plainTextGoesToLog();
    void jsonOfWrongShape_data();
    void jsonOfWrongShape();
    void elementsThatAreNotObjects();
    void firstMemberByName();
    void cellTexts_data();
    void cellTexts();
    void newTableReplaces();
    void equalTitlesTakeTheWidest();
    void manyCellsBounded();
    void columnsLineUp();
    void lineBreakInCellKeepsRow();
    void clearWindow();
    void linesFromTheLink();
};

void TestDebugLogWidget::form()
{
    QCOMPARE(widget->windowTitle(), QStringLiteral("Debug log"));
    QCOMPARE(widget->minimumSize(), QSize(150, 100));
    QVERIFY(log()->isReadOnly());
    QVERIFY(table()->isReadOnly());
    // With a maximum block count, QPlainTextEdit drops its oldest blocks when new ones are
    // appended, which keeps the log from growing without end.
    QCOMPARE(log()->maximumBlockCount(), 2000);
    // QFontInfo describes the font that was really matched on this platform, while the QFont
    // itself holds only what was asked for.
    QVERIFY(QFontInfo(log()->font()).fixedPitch());
    QVERIFY(QFontInfo(table()->font()).fixedPitch());
    QCOMPARE(widget->findChild<QLabel*>("labelDebug")->text(), QStringLiteral("Debug:"));
    QCOMPARE(widget->findChild<QLabel*>("labelTable")->text(), QStringLiteral("Table:"));
}

void TestDebugLogWidget::exampleTable()
{
    // The line end stands in an ordinary literal after the raw one, because a raw string would
    // keep the backslashes as characters.
    line(R"(Debug:{"DebugTable":[{"A":[1,22]},{"Name":["x","@","yy"]}]})" "\r\n");
    // Each column is as wide as its widest text plus three for the separator: 2 + 3 for A and 4 +
    // 3 for Name give the rule of 12 dashes. A cell "@" becomes dashes over its column's width,
    // and A, one cell short, is filled with blanks.
    QCOMPARE(tableLines(), (QStringList{" A | Name | ", "------------", " 1 |    x | ",
                                        "22 | ---- | ", "   |   yy | "}));
    QVERIFY(textBlocks(log()).isEmpty());
}

void TestDebugLogWidget::prefixInAnyCase_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::newRow("as written") << QByteArray("Debug:");
    QTest::newRow("lower case") << QByteArray("debug:");
    QTest::newRow("upper case") << QByteArray("DEBUG:");
    QTest::newRow("mixed") << QByteArray("dEbUg:");
}

void TestDebugLogWidget::prefixInAnyCase()
{
    QFETCH(QByteArray, prefix);
    line(prefix + R"({"DebugTable":[{"T":["v"]}]})");
    QCOMPARE(tableLines(), (QStringList{"T | ", "----", "v | "}));
    // The same prefix must be recognised in the binary mode too. The log keeps it in the case it
    // was sent and loses only the line end.
    line(prefix + " free text\r\n", INTERFACE_BINARY);
    QCOMPARE(textBlocks(log()), QStringList{QString::fromLatin1(prefix + " free text")});
}

void TestDebugLogWidget::otherLinesIgnored()
{
    line("$GPGGA,1*00\r\n");
    // The prefix has to start at the first byte; a single blank before it is enough for the line
    // to be passed over.
    line(" Debug: leading blank\r\n");
    line("Debug without colon\r\n");
    QVERIFY(textBlocks(log()).isEmpty());
    QVERIFY(textBlocks(table()).isEmpty());
}

void TestDebugLogWidget::plainTextGoesToLog()
{
    line("Debug: channel 3 lost lock  \r\n");
    // An opening brace alone does not make a table: text that fails to parse as JSON is logged
    // whole. The bare prefix on the next line is logged as well.
    line("Debug:{not json\r\n");
    line("Debug:");
    QCOMPARE(textBlocks(log()), (QStringList{"Debug: channel 3 lost lock", "Debug:{not json", "Debug:"}));
    QVERIFY(textBlocks(table()).isEmpty());
}

void TestDebugLogWidget::jsonOfWrongShape_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("no DebugTable") << QByteArray(R"({"Other":[1]})");
    QTest::newRow("DebugTable not an array") << QByteArray(R"({"DebugTable":{"A":[1]}})");
    // The name counts only in a top-level object; one nested inside an array is not searched for.
    QTest::newRow("top-level array") << QByteArray(R"([{"DebugTable":[{"A":[1]}]}])");
    QTest::newRow("empty DebugTable") << QByteArray(R"({"DebugTable":[]})");
}

void TestDebugLogWidget::jsonOfWrongShape()
{
    QFETCH(QByteArray, json);
    // A real table is shown first, so the checks below prove that a document of the wrong shape
    // replaces it rather than leaving old rows on view.
    line(R"(Debug:{"DebugTable":[{"A":[1]}]})");
    line("Debug:" + json + "\r\n");
    // Two blocks are an empty header and an empty rule, which is a table without columns; a
    // cleared view would have one block.
    QCOMPARE(table()->document()->blockCount(), 2);
    QCOMPARE(table()->toPlainText(), QStringLiteral("\n"));
    QVERIFY(textBlocks(log()).isEmpty());
}

void TestDebugLogWidget::elementsThatAreNotObjects()
{
    // The numbers, texts, nulls and arrays in the list are skipped and make no column. The two
    // objects give a rule of (0 + 3) + (1 + 3) = 7 dashes.
    line(R"(Debug:{"DebugTable":[5,"text",{},{"B":[1]},null,[1,2]]})");
    // The empty object is a column of width 0: a bare separator and three dashes.
    QCOMPARE(tableLines(), (QStringList{" | B | ", "-------", " | 1 | "}));
}

void TestDebugLogWidget::firstMemberByName()
{
    // QJsonObject holds its members sorted by name, so "alpha" is the first one although "zeta" is
    // written before it. Only that member becomes a column; the other is ignored.
    line(R"(Debug:{"DebugTable":[{"zeta":[1],"alpha":[2,3]}]})");
    QCOMPARE(tableLines(), (QStringList{"alpha | ", "--------", "    2 | ", "    3 | "}));
    // A value that is not an array still gives a title, but no cells, so the table ends after the
    // rule.
    line(R"(Debug:{"DebugTable":[{"Title":5}]})");
    QCOMPARE(tableLines(), (QStringList{"Title | ", "--------"}));
}

void TestDebugLogWidget::cellTexts_data()
{
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole number") << QByteArray("1") << "1";
    QTest::newRow("half") << QByteArray("0.5") << "0.5";
    QTest::newRow("pi to 8 digits") << QByteArray("3.14159265358979") << "3.1415927";
    // Eight significant digits cannot hold this nine-digit number, so it turns to exponent form
    // and its last digit is rounded.
    QTest::newRow("large") << QByteArray("123456789") << "1.2345679e+08";
    QTest::newRow("negative") << QByteArray("-42") << "-42";
    QTest::newRow("string") << QByteArray(R"("ok")") << "ok";
    QTest::newRow("true") << QByteArray("true") << "true";
    QTest::newRow("false") << QByteArray("false") << "false";
    // Null, an array and an object each give an empty cell instead of being left out, so the cells
    // after them would stay in their rows.
    QTest::newRow("null") << QByteArray("null") << "";
    QTest::newRow("array") << QByteArray("[1]") << "";
    QTest::newRow("object") << QByteArray(R"({"a":1})") << "";
}

void TestDebugLogWidget::cellTexts()
{
    QFETCH(QByteArray, cell);
    QFETCH(QString, text);
    // The cell bytes are put into the document unquoted, which is why the string row brings its
    // own quotes.
    const QJsonObject object =
        QJsonDocument::fromJson(R"({"C":[)" + cell + "]}").object();
    const DebugTableColumn column = DebugLogWidget::parseColumn(object);
    QCOMPARE(column.title, QStringLiteral("C"));
    QCOMPARE(column.cells, QStringList{text});
}

void TestDebugLogWidget::newTableReplaces()
{
    // The first table is the longer one, so rows left over from it would show up in the
    // comparison.
    line(R"(Debug:{"DebugTable":[{"A":[1,2,3,4]}]})");
    line(R"(Debug:{"DebugTable":[{"B":[9]}]})");
    QCOMPARE(tableLines(), (QStringList{"B | ", "----", "9 | "}));
}

void TestDebugLogWidget::equalTitlesTakeTheWidest()
{
    // Columns with the same title share one width: the second N holds a single digit but is padded
    // to the 9 characters of "wide cell". M has its own title and stays at 1.
    line(R"(Debug:{"DebugTable":[{"N":["wide cell"]},{"N":[1]},{"M":[2]}]})");
    QCOMPARE(tableLines(), (QStringList{"        N |         N | M | ",
                                        QString(12 + 12 + 4, QLatin1Char('-')),
                                        "wide cell |         1 | 2 | "}));
}

// Thousands of cells in one line: the table keeps its header and the first
// rows up to the bound, and is built in one piece.
void TestDebugLogWidget::manyCellsBounded()
{
    QByteArray cells;
    for (int i = 0; i < 5000; ++i)
        cells += (i ? "," : "") + QByteArray::number(i % 10);
    line(R"(Debug:{"DebugTable":[{"Z":[)" + cells + R"(]},{"Y":[7]}]})");
    const QStringList lines = tableLines();
    // The bound counts data rows; the header and the rule come on top of it.
    QCOMPARE(lines.size(), DebugLogWidget::maxTableRows + 2);
    QCOMPARE(lines.at(0), QStringLiteral("Z | Y | "));
    QCOMPARE(lines.at(2), QStringLiteral("0 | 7 | "));
    // The last row kept has index 1999, and 1999 % 10 is 9. Y ran out after its first cell, so it
    // is blank here.
    QCOMPARE(lines.last(), QStringLiteral("9 |   | "));
    // The rows must be cut before they reach the view: a block limit on the view would drop blocks
    // from the top, the header first.
    QCOMPARE(table()->document()->blockCount(), 2002);
}

// The view's font gives narrow and wide characters one advance, so every
// separator of every row sits at the same place and every line is as wide as
// the rule.
void TestDebugLogWidget::columnsLineUp()
{
    // The columns have four, three and three cells, so the last row also checks that blank padding
    // keeps the separators in place.
    line(R"(Debug:{"DebugTable":[{"Name":["iiii","WWWW","l.1","@"]},)"
         R"({"Value":[1.1111111,-88888888,"mmm"]},{"Flag":[true,"@","Wi"]}]})");
    const QStringList lines = tableLines();
    QCOMPARE(lines.size(), 6);
    const QFontMetricsF metrics(table()->font());
    // Positions are measured in pixels, since character counts would agree even in a proportional
    // font.
    const qreal width = metrics.horizontalAdvance(lines.at(1));
    QList<qreal> separators;
    for (int i = 0; i < lines.at(0).size(); ++i)
        if (lines.at(0).at(i) == QLatin1Char('|'))
            separators << metrics.horizontalAdvance(lines.at(0).left(i));
    QCOMPARE(separators.size(), 3);
    for (int row = 0; row < lines.size(); ++row) {
        const QString& text = lines.at(row);
        // Half a pixel allows for fractional advances, yet is far less than one character being
        // off.
        QVERIFY2(qAbs(metrics.horizontalAdvance(text) - width) < 0.5, qPrintable(text));
        if (row == 1) // the rule
            continue;
        QList<qreal> at;
        // No cell in this table contains a bar, so each one found is a separator.
        for (int i = 0; i < text.size(); ++i)
            if (text.at(i) == QLatin1Char('|'))
                at << metrics.horizontalAdvance(text.left(i));
        QCOMPARE(at.size(), separators.size());
        for (int c = 0; c < at.size(); ++c)
            QVERIFY2(qAbs(at.at(c) - separators.at(c)) < 0.5,
                     qPrintable(QStringLiteral("%1 (column %2 of %3)").arg(text).arg(c).arg(
                         QFontInfo(table()->font()).family())));
    }
}

void TestDebugLogWidget::lineBreakInCellKeepsRow()
{
    // Inside the raw literal these are JSON escapes, so the debug line itself is unbroken and the
    // breaks appear only once the cell is decoded. The inner one becomes a blank, giving a width
    // of 9, and the trailing one vanishes.
    line(R"(Debug:{"DebugTable":[{"A":["two\nlines","x\r"]}]})");
    QCOMPARE(tableLines(), (QStringList{"        A | ", "------------", "two lines | ", "        x | "}));
}

void TestDebugLogWidget::clearWindow()
{
    line("Debug: a");
    line(R"(Debug:{"DebugTable":[{"A":[1]}]})");
    widget->clearWindow();
    QVERIFY(log()->toPlainText().isEmpty());
    QVERIFY(table()->toPlainText().isEmpty());
}

// Debug lines as the receiver sends them: plain text in the NMEA mode, NMEA
// text inside frames in the binary mode; a null controller stops the window.
void TestDebugLogWidget::linesFromTheLink()
{
    ReceiverLoopback nmea(INTERFACE_NMEA);
    QVERIFY(nmea.connectLink());
    widget->setController(&nmea.controller);
    nmea.receiver.sendNmeaText("$GPGGA,,,,,,0,,,,,,,,*66\r\nDebug: restart\r\n"
                               "debug:{\"DebugTable\":[{\"Ch\":[1,2]}]}\r\n");
    // An empty view has one block, so four (header, rule, two rows) can only mean the table
    // arrived. It was sent last, so the log line before it has been handled by then.
    QVERIFY(waitUntil([&] { return table()->document()->blockCount() == 4; }));
    QCOMPARE(textBlocks(log()), QStringList{"Debug: restart"});
    QCOMPARE(tableLines(), (QStringList{"Ch | ", "-----", " 1 | ", " 2 | "}));

    ReceiverLoopback binary(INTERFACE_BINARY);
    QVERIFY(binary.connectLink());
    // Setting another controller has to detach the window from the first, whose link is still open
    // and sends a line next.
    widget->setController(&binary.controller);
    nmea.receiver.sendNmeaText("Debug: from the old link\r\n");
    binary.receiver.sendNmeaInFrame("Debug: in a frame\r\n", 1);
    QVERIFY(waitUntil([&] { return textBlocks(log()).size() == 2; }));
    QCOMPARE(textBlocks(log()).last(), QStringLiteral("Debug: in a frame"));

    widget->setController(nullptr);
    binary.receiver.sendNmeaInFrame("Debug: after\r\nDebug: last\r\n", 1);
    // Something else listening sees the lines arrive; the window does not.
    QSignalSpy lines(binary.controller.getParserProxy(), &iParser::dataParsed);
    QVERIFY(waitUntil([&] { return lines.size() == 2; }));
    // Waiting for both parsed lines first gives this check its meaning; otherwise the count could
    // be unchanged merely because nothing had arrived yet.
    QCOMPARE(textBlocks(log()).size(), 2);
}

QTEST_MAIN(TestDebugLogWidget)
#include "tst_debuglogwidget.moc"
