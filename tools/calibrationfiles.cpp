#include "tools/calibrationfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

#include <cfloat>
#include <cmath>
#include <optional>

namespace CalibrationFiles {

namespace {

constexpr int kFieldWidth = 10;
constexpr int kUsedLines = 1 + Table::kRowCount; // header and rows

// Like QTextStream's default: %g with 6 significant digits.
QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 6);
}

// A field as wide as the column or wider still ends in a blank, or it would
// run into the next one.
QByteArray field(const QByteArray& text)
{
    if (text.size() >= kFieldWidth)
        return text + ' ';
    return text.leftJustified(kFieldWidth, ' ', false);
}

QLocale cLocale()
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    return c;
}

// Save writes a NaN or an infinity as "nan", "inf" or "-inf": those read
// back as they were written; a finite number beyond a float does not.
std::optional<float> parseFloat(const QString& text)
{
    bool ok = false;
    const double value = cLocale().toDouble(text, &ok);
    if (!ok || (std::isfinite(value) && std::fabs(value) > double(FLT_MAX)))
        return std::nullopt;
    return static_cast<float>(value);
}

std::optional<int> parseFlag(const QString& text)
{
    bool ok = false;
    const int value = cLocale().toInt(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool parseRow(const QByteArray& line, Table::Row& row)
{
    const QStringList fields =
        QString::fromLatin1(line).split(QRegularExpression(QStringLiteral("\\s+")),
                                        Qt::SkipEmptyParts);
    float value = 0.0f;
    float std = 0.0f;
    int flag = 0;
    if (fields.size() > 0) {
        const auto parsed = parseFloat(fields.at(0));
        if (!parsed)
            return false;
        value = *parsed;
    }
    if (fields.size() > 1) {
        const auto parsed = parseFloat(fields.at(1));
        if (!parsed)
            return false;
        std = *parsed;
    }
    if (fields.size() > 2) {
        const auto parsed = parseFlag(fields.at(2));
        if (!parsed)
            return false;
        flag = *parsed;
    }
    row.value = value;
    row.std = std;
    row.flag = flag == 1 ? 1 : 0;
    return true;
}

Result save(const QString& path, const QByteArray& content)
{
    const QFileInfo info(path);
    // QSaveFile would replace a device node or pipe by a regular file.
    if (info.exists() && !info.isFile())
        return Result::WriteFailed;
    QSaveFile file(path);
    // Unbuffered: a short write (disk full, file size limit) shows in the
    // count written, which a buffered flush would not report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Result::CannotOpen;
    if (file.write(content) != content.size() || file.size() != content.size()) {
        file.cancelWriting();
        return Result::WriteFailed;
    }
    return file.commit() ? Result::Ok : Result::WriteFailed;
}

} // namespace

QByteArray tableFileText(const Table& table)
{
    QByteArray text = field("value") + field("std") + field("flag") + '\n';
    for (const Table::Row& row : table.rows)
        text += field(number(double(row.value))) + field(number(double(row.std)))
                + field(QByteArray::number(row.flag)) + '\n';
    return text;
}

QByteArray logLine(double temperature, const Table& table)
{
    QByteArray line = number(temperature) + ',';
    for (const Table::Row& row : table.rows)
        line += number(double(row.value)) + ',' + number(double(row.std)) + ','
                + QByteArray::number(row.flag) + ',';
    return line + '\n';
}

Result parseTableFile(QIODevice& device, Table& table, int* badLine)
{
    Table parsed = table;
    for (int lineNumber = 1; lineNumber <= kUsedLines && !device.atEnd(); ++lineNumber) {
        // Room for the longest line allowed, its line end and one byte more.
        QByteArray line = device.readLine(kMaxLineLength + 3);
        const bool complete = line.endsWith('\n') || device.atEnd();
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (!complete || line.size() > kMaxLineLength
            || (lineNumber > 1 && !parseRow(line, parsed.rows[lineNumber - 2]))) {
            if (badLine)
                *badLine = lineNumber;
            return Result::BadLine;
        }
    }
    table = parsed;
    return Result::Ok;
}

Result readTableFile(const QString& path, Table& table, int* badLine)
{
    // A pipe or device chosen by mistake could block or never end.
    if (!QFileInfo(path).isFile())
        return Result::CannotOpen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result::CannotOpen;
    return parseTableFile(file, table, badLine);
}

Result writeTableFile(const QString& path, const Table& table)
{
    return save(path, tableFileText(table));
}

Result appendLogLine(const QString& path, double temperature, const Table& table)
{
    QByteArray content;
    const QFileInfo info(path);
    if (info.exists()) {
        if (!info.isFile())
            return Result::WriteFailed;
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            return Result::CannotOpen;
        content = old.readAll();
        if (old.error() != QFileDevice::NoError)
            return Result::CannotOpen;
    }
    return save(path, content + logLine(temperature, table));
}

} // namespace CalibrationFiles
