/*
 * Turns receiver debug lines into a running log and a text table. dataRead takes the data from the
 * parser proxy, keeps the debug lines and tries the rest of each as JSON: a parse error sends the
 * line to the log, while a parsed document passes through parseDebugTable and formatTable and
 * replaces the table. Those two and parseColumn are static and work on their arguments alone, so
 * they need no window. The layout relies on the fixed-pitch font set in the constructor.
 */
#include "displays/debuglogwidget.h"

#include "common/textwindowsupport.h"
#include "core/controller.h"
#include "core/parserproxy.h"
#include "ui_debuglogwidget.h"

#include <QFontDatabase>
#include <QHash>
#include <QJsonArray>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>

// A cell holding exactly this text is drawn by formatTable as a run of dashes over the column's
// width.
const QString DebugLogWidget::separatorMark = QStringLiteral("@");

namespace {

const QString kSeparator = QStringLiteral(" | ");

// Numbers get up to 8 significant digits, so 0.5 stays "0.5" and 123456789 becomes
// "1.2345679e+08". Null, arrays and objects give an empty text, which still takes up a cell and
// keeps the rows below in place.
QString cellText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 8);
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

// A text longer than the width is written whole, not cut, and would shift the rest of the line;
// formatTable therefore measures the texts first.
void appendRightAligned(QString& line, const QString& text, int width)
{
    if (text.size() < width)
        line.append(QString(width - text.size(), QLatin1Char(' ')));
    line.append(text);
    line.append(kSeparator);
}

// The table lines up only when every character has one advance. The system's
// fixed font does not always: "monospace" may resolve to a family with glyphs
// of two widths (Noto Sans Mono), which the font reports as not fixed pitch.
QFont fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch())
        return font;
    const QFontDatabase database;
    QStringList candidates{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")};
    candidates += database.families();
    // The two named families are tried before the rest of the installed ones.
    for (const QString& family : std::as_const(candidates)) {
        if (!database.isFixedPitch(family))
            continue;
        QFont candidate = font;
        candidate.setFamily(family);
        // The check is repeated on the resolved font, because Qt may substitute another family for
        // the one asked for.
        if (QFontInfo(candidate).fixedPitch())
            return candidate;
    }
    // With no fixed-pitch family at hand the system font is used, and the columns may not line up.
    return font;
}

} // namespace

DebugLogWidget::DebugLogWidget(QWidget* parent) : QWidget(parent), ui(new Ui::DebugLogWidget)
{
    ui->setupUi(this);
    const QFont fixed = fixedPitchFont();
    ui->editLog->setFont(fixed);
    ui->editTable->setFont(fixed);
    // The header and the rule come on top of the body rows.
    ui->editTable->setMaximumBlockCount(maxTableRows + 2);
}

DebugLogWidget::~DebugLogWidget()
{
    delete ui;
}

void DebugLogWidget::setController(Controller* in_controller)
{
    // Without this a second call would deliver each line twice. On the first call the connection
    // is still empty and the disconnect does nothing.
    disconnect(connection);
    controller = in_controller;
    if (controller)
        connection = connect(controller->getParserProxy(), &iParser::dataParsed, this,
                             &DebugLogWidget::dataRead);
}

void DebugLogWidget::setModel(Model*) {}

void DebugLogWidget::dataRead(QByteArray data, INTERFACE_MODE)
{
    const QString text = QString::fromUtf8(data);
    if (!TextWindows::isDebugLine(text))
        return;
    QJsonParseError error;
    // The prefix is cut from the decoded string, since its size counts characters and not UTF-8
    // bytes; the remainder is then encoded again for the JSON parser.
    const QJsonDocument document =
        QJsonDocument::fromJson(text.mid(TextWindows::debugPrefix.size()).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        ui->editLog->appendPlainText(TextWindows::asSingleLine(text.trimmed()));
        return;
    }
    // Built as one text and set at once: row by row, a large table stalls the window.
    ui->editTable->setPlainText(formatTable(parseDebugTable(document)).join(QLatin1Char('\n')));
}

QVector<DebugTableColumn> DebugLogWidget::parseDebugTable(const QJsonDocument& document)
{
    QVector<DebugTableColumn> columns;
    // object() gives an empty object when the document holds something else, so this lookup can
    // come before the check.
    const QJsonValue table = document.object().value(QLatin1String("DebugTable"));
    if (!document.isObject() || !table.isArray())
        return columns;
    const QJsonArray elements = table.toArray();
    for (const QJsonValue& element : elements) {
        // Elements that are not objects are left out and take no column.
        if (element.isObject())
            columns.append(parseColumn(element.toObject()));
    }
    return columns;
}

// {"a":[1,true]} gives the title "a" with the cells "1" and "true". An empty object gives a column
// without title or cells, a value that is not an array a title without cells.
DebugTableColumn DebugLogWidget::parseColumn(const QJsonObject& object)
{
    DebugTableColumn column;
    if (object.isEmpty())
        return column;
    // The object keeps its members sorted by name: the first is the smallest.
    const auto first = object.constBegin();
    column.title = first.key();
    if (!first.value().isArray())
        return column;
    const QJsonArray cells = first.value().toArray();
    column.cells.reserve(cells.size());
    for (const QJsonValue& cell : cells)
        column.cells.append(cellText(cell));
    return column;
}

QStringList DebugLogWidget::formatTable(const QVector<DebugTableColumn>& columns)
{
    int rows = 0;
    for (const DebugTableColumn& column : columns)
        rows = std::max(rows, int(column.cells.size()));
    // The limit applies before the widths are measured, so a long cell below the last shown row
    // does not widen its column.
    rows = std::min(rows, maxTableRows);

    // A line break inside a title or cell would split a row into several.
    QVector<QString> titles;
    QVector<QStringList> cells;
    for (const DebugTableColumn& column : columns) {
        titles.append(TextWindows::asSingleLine(column.title));
        QStringList shown = column.cells.mid(0, rows);
        for (QString& cell : shown)
            cell = TextWindows::asSingleLine(cell);
        cells.append(shown);
    }

    // Columns with equal titles share the widest width among them.
    QHash<QString, int> widths;
    for (int c = 0; c < titles.size(); ++c) {
        int width = titles.at(c).size();
        for (const QString& cell : cells.at(c))
            width = std::max(width, int(cell.size()));
        // A title seen for the first time starts at width 0. Two columns titled "x" that need 3
        // and 5 characters are both drawn 5 wide.
        int& shared = widths[titles.at(c)];
        shared = std::max(shared, width);
    }

    QStringList lines;
    lines.reserve(rows + 2);
    QString header;
    QString rule;
    for (const QString& title : qAsConst(titles)) {
        const int width = widths.value(title);
        appendRightAligned(header, title, width);
        // The rule also runs under the separator: a title "SV" over the cells "7" and "123" has
        // width 3, the header " SV | " and 6 dashes.
        rule.append(QString(width + kSeparator.size(), QLatin1Char('-')));
    }
    lines << header << rule;
    for (int r = 0; r < rows; ++r) {
        QString line;
        for (int c = 0; c < titles.size(); ++c) {
            const int width = widths.value(titles.at(c));
            const QStringList& columnCells = cells.at(c);
            // A column shorter than the longest one is filled with blanks, so that the columns to
            // its right stay in place.
            if (r >= columnCells.size())
                appendRightAligned(line, QString(), width);
            else if (columnCells.at(r) == separatorMark)
                appendRightAligned(line, QString(width, QLatin1Char('-')), width);
            else
                appendRightAligned(line, columnCells.at(r), width);
        }
        lines << line;
    }
    return lines;
}

void DebugLogWidget::clearWindow()
{
    ui->editTable->clear();
    ui->editLog->clear();
}
