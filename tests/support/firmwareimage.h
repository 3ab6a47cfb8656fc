#pragma once

#include <QByteArray>

#include <initializer_list>

// Firmware images as the installer takes them, and the headers the firmware
// page forms from them.
namespace firmwareimage {

constexpr int kVersionOffset = 40;
constexpr int kRecordPointerOffset = 72;
constexpr int kRecordOffset = 0x60;

// Writes values into bytes from at on, as far as bytes reach.
void put(QByteArray& bytes, int at, std::initializer_list<int> values);
// An image of size random bytes carrying a header of the old format (version
// 6.05) or of the new one (6.70, build record at 0x60).
QByteArray makeImage(int size, bool oldFormat, quint32 seed = 1);
QByteArray oldHeaderOf(const QByteArray& image);
// The build record as the firmware page forms it from a new-format image.
QByteArray newHeaderOf(const QByteArray& image);

} // namespace firmwareimage
