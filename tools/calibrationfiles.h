#pragma once

#include "command/binaryconfigurator.h"

#include <QByteArray>
#include <QString>

// The two text formats of a combined calibration table: the fixed-width table
// file (a header line, then the 28 rows) and the temperature log (one
// comma-separated line per save). Numbers in the C locale, 6 significant digits.
namespace CalibrationFiles {

using Table = BinaryConfigurator::CalibrationData;

constexpr int kMaxLineLength = 1000;

enum class Result { Ok, CannotOpen, WriteFailed, BadLine };

QByteArray tableFileText(const Table& table);
QByteArray logLine(double temperature, const Table& table);

// The header line is skipped, the next 28 lines replace value, std and flag of
// rows 0 to 27 (reserved bytes stay); nothing after them is read. A missing
// field reads as 0 and a flag other than 1 as 0. A field that is not wholly a
// number a float holds (NaN and infinity included; an integer for the flag),
// or a line longer than kMaxLineLength, leaves table unchanged: BadLine, with
// the file's 1-based line number in badLine. Only regular files are read.
Result readTableFile(const QString& path, Table& table, int* badLine);
Result parseTableFile(QIODevice& device, Table& table, int* badLine);

// Written through a temporary file that replaces the target only when all of
// it was written, so a failed write leaves the old file whole. A target that
// exists but is not a regular file is refused.
Result writeTableFile(const QString& path, const Table& table);
// The old content of the log and the new line.
Result appendLogLine(const QString& path, double temperature, const Table& table);

} // namespace CalibrationFiles
