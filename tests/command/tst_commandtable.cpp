/*
 * Checks the byte form of the engine's commands in both directions, from tables of rows. A row
 * pairs an operation on the engine with the type, sub-id and payload it must send, or with a reply
 * and the signal that reply must produce. The test body runs the operation on a fresh engine whose
 * writer records frames, passes in the reply where there is one, and compares bytes or signal
 * text. Further tables cut replies one byte short and try the bit mask reader on its own. Values
 * streamed into a row must follow the order and types of the columns.
 */
#include "command/binaryconfigurator.h"
#include "core/ireader.h"
#include "support/commandharness.h"
#include "support/signalspies.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

using Operation = std::function<void(BinaryConfigurator&)>;

// fromHex skips characters that are not hex digits, so the spaces in the tables are there for
// reading: "00 c2 01 00" gives four bytes.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Copies the value's bytes as they lie in memory, so the result is little-endian on a
// little-endian host, which the tables assume. The argument's type sets the length: le(0.5f) gives
// the four bytes 00 00 00 3f, while le(37.62) is a double and gives eight.
template<typename T>
QByteArray le(T value)
{
    QByteArray bytes(sizeof(T), '\0');
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

// Joins three doubles without padding into 24 bytes, the form in which positions travel.
QByteArray doubles(double a, double b, double c)
{
    return le(a) + le(b) + le(c);
}

QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

// Element i of the result is true when the i-th value is not zero, so bits({0, 0, 1}) has three
// elements and only element 2 set.
QVector<bool> bits(std::initializer_list<int> values)
{
    QVector<bool> result;
    for (int v : values)
        result.append(v != 0);
    return result;
}

// A calibration table with recognisable rows.
QByteArray calibrationImage()
{
    // Starts zeroed, so byte 10 of a row, which the loop does not write, stays 0.
    QByteArray image(BinaryConfigurator::CalibrationData::kSize, '\0');
    for (int row = 0; row < BinaryConfigurator::CalibrationData::kRowCount; ++row) {
        // The f suffix matters: with 1.5 the product would be a double, le would return eight
        // bytes, and replacing four bytes by eight would lengthen the image and shift the rows
        // behind it.
        const QByteArray value = le(1.5f * row);
        const QByteArray deviation = le(0.25f + row);
        // A row takes 12 bytes: two floats, a flag at offset 8 and three further bytes. Row 2, for
        // instance, starts at byte 24 and holds 3.0, 2.25, flag 0, then 02 00 7f. Different values
        // per row make a swapped or shifted row visible in the comparison.
        image.replace(12 * row, 4, value);
        image.replace(12 * row + 4, 4, deviation);
        image[12 * row + 8] = static_cast<char>(row % 2);
        image[12 * row + 9] = static_cast<char>(row); // reserved bytes travel unchanged
        image[12 * row + 11] = '\x7F';
    }
    return image;
}

// Fills the record by a raw copy, so the image must hold at least sizeof(record) bytes, as the one
// from calibrationImage is meant to. Only setNewClbData needs the record form; replies use the
// image directly.
BinaryConfigurator::CalibrationData calibrationRecord(const QByteArray& image)
{
    BinaryConfigurator::CalibrationData record;
    std::memcpy(&record, image.constData(), sizeof(record));
    return record;
}

// Comparing this text instead of raw bytes makes a failed QCOMPARE print both frames as readable
// hex pairs.
QString spaced(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

} // namespace

// Lets an Operation be stored in a test data column, which keeps its values by meta type. The
// macro has to stand outside any namespace and before the first addColumn<Operation>.
Q_DECLARE_METATYPE(Operation)

class TestCommandTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each data row, so no queued command, recorded
    // frame or unanswered read carries over from one row to the next.
    void init();
    void cleanup();

    void setFrames_data();
    void setFrames();
    void replies_data();
    void replies();
    void replyOneByteShortIsAnError_data();
    void replyOneByteShortIsAnError();
    void bitMaskToVectorReadsBitsOfBytes_data();
    void bitMaskToVectorReadsBitsOfBytes();

private:
    // These pointers are valid between init and cleanup only. The fixture owns the three objects;
    // the engine is merely given the writer and the source.
    ReplySource* source = nullptr;
    FrameRecorder* writer = nullptr;
    BinaryConfigurator* engine = nullptr;
};

void TestCommandTable::init()
{
    source = new ReplySource;
    writer = new FrameRecorder;
    // The engine takes the writer and the source as constructor arguments, so both have to exist
    // first.
    engine = new BinaryConfigurator(writer, source);
}

// The engine goes first, while the writer and the source it was given still exist. Qt Test calls
// this after a failed row too, so a QCOMPARE that returns early leaks nothing.
void TestCommandTable::cleanup()
{
    delete engine;
    delete writer;
    delete source;
}

void TestCommandTable::setFrames_data()
{
    using C = BinaryConfigurator;
    // The payload column holds the data part alone; setFrames wraps it into a whole frame.
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subId");
    QTest::addColumn<QByteArray>("payload");

    // Taking an Operation parameter converts the lambda before it is streamed; a bare lambda has
    // its own type and would not match the column.
    auto row = [](const char* name, Operation op, int type, int subId, const QByteArray& payload) {
        QTest::newRow(name) << op << type << subId << payload;
    };

    // Configuration, type 3.
    row("requestOpen", [](C& c) { c.requestOpen(); }, 3, 0, hex("6f 70 65 6e"));
    // An empty payload still makes a frame, one that carries the type and sub-id with no data.
    row("requestLinkCheck", [](C& c) { c.requestLinkCheck(); }, 3, 1, QByteArray());
    // Baud rates travel as 32-bit little-endian words: 115200 is 0x0001C200, hence 00 c2 01 00.
    row("setUart1BaudRate", [](C& c) { c.setUart1BaudRate(115200); }, 3, 130, hex("00 c2 01 00"));
    row("setUart2BaudRate", [](C& c) { c.setUart2BaudRate(9600); }, 3, 131, hex("80 25 00 00"));
    row("setUart3BaudRate", [](C& c) { c.setUart3BaudRate(460800); }, 3, 132, hex("00 08 07 00"));
    row("setUart4BaudRate", [](C& c) { c.setUart4BaudRate(19200); }, 3, 133, hex("00 4b 00 00"));
    row("setMasterChannel", [](C& c) { c.setMasterChannel(C::UART2); }, 3, 134, hex("02"));
    row("setKvxbChannel", [](C& c) { c.setKvxbChannel(C::SPI); }, 3, 135, hex("05"));
    row("setInterfaceMode", [](C& c) { c.setInterfaceMode(INTERFACE_NMEA); }, 3, 136, hex("02"));
    // Elements 0 to 12 map to bits 1 to 13, one higher than their index. Elements 0 and 1
    // therefore give 2 + 4 = 6.
    row("setDataSet bits 1 and 2", [](C& c) {
        QVector<bool> v(29, false);
        v[0] = v[1] = true;
        c.setDataSet(v);
    }, 3, 137, hex("06 00 00 00"));
    // From element 13 on the distance grows to three, so element 13 is bit 16 and element 28 is
    // bit 31. Elements 12 and 13 give 0x2000 + 0x10000 = 0x12000, sent as 00 20 01 00.
    row("setDataSet elements 12 and 13 skip bits 14 and 15", [](C& c) {
        QVector<bool> v(29, false);
        v[12] = v[13] = true;
        c.setDataSet(v);
    }, 3, 137, hex("00 20 01 00"));
    // With all 29 elements set, bits 0, 14 and 15 stay clear, which makes the word 0xFFFF3FFE.
    row("setDataSet all", [](C& c) { c.setDataSet(QVector<bool>(29, true)); }, 3, 137,
        hex("fe 3f ff ff"));
    // Elements 29 to 39 have no bit to go to and must be dropped, so the word equals that of the
    // full 29.
    row("setDataSet longer than its bits", [](C& c) { c.setDataSet(QVector<bool>(40, true)); },
        3, 137, hex("fe 3f ff ff"));
    // Elements that are not given count as false: element 2 alone sets bit 3, which is 08.
    row("setDataSet short", [](C& c) { c.setDataSet(bits({0, 0, 1})); }, 3, 137,
        hex("08 00 00 00"));
    row("setGsvPeriod", [](C& c) { c.setGsvPeriod(10); }, 3, 138, hex("0a"));
    row("setBaseDateChannel", [](C& c) { c.setBaseDateChannel(C::UART3); }, 3, 139, hex("03"));
    row("setBaseStationDataType", [](C& c) { c.setBaseStationDataType(C::RTCM3); }, 3, 140,
        hex("02"));
    // The delay is a 16-bit word: 500 is 0x01F4, low byte first.
    row("setTransportDelay", [](C& c) { c.setTransportDelay(500); }, 3, 141, hex("f4 01"));
    row("setNavChannel", [](C& c) { c.setNavChannel(C::UART1); }, 3, 142, hex("01"));
    row("setRtcmChannel", [](C& c) { c.setRtcmChannel(C::UART4); }, 3, 143, hex("04"));
    row("setNovatelChannel", [](C& c) { c.setNovatelChannel(C::SPI); }, 3, 144, hex("05"));
    row("setNmeaDataFormat", [](C& c) { c.setNmeaDataFormat(C::NMEA_4_11); }, 3, 145, hex("01"));
    row("setNavData2MasterChannel true", [](C& c) { c.setNavData2MasterChannel(true); }, 3, 146,
        hex("01"));
    row("setNavData2MasterChannel false", [](C& c) { c.setNavData2MasterChannel(false); }, 3,
        146, hex("00"));
    row("setSsrChannel", [](C& c) { c.setSsrChannel(C::UART2); }, 3, 147, hex("02"));
    // Here element i is bit i with no offset: elements 0, 2 and 4 give 1 + 4 + 16 = 21, or 0x15.
    row("setActiveGnss", [](C& c) { c.setActiveGnss(bits({1, 0, 1, 0, 1})); }, 3, 160, hex("15"));
    row("setActiveGnss bits beyond the byte are lost",
        [](C& c) { c.setActiveGnss(QVector<bool>(40, true)); }, 3, 160, hex("ff"));
    // Elements 1 and 5 give 2 + 32 = 0x22. Six flags would fit in a byte, but the mask is sent as
    // a four-byte word.
    row("setSbasMask", [](C& c) { c.setSbasMask(bits({0, 1, 0, 0, 0, 1})); }, 3, 161,
        hex("22 00 00 00"));
    row("setDinamicMode", [](C& c) { c.setDinamicMode(C::MAX_DINAMIC); }, 3, 162, hex("03"));
    row("setSolutionRate", [](C& c) { c.setSolutionRate(C::RATE_10_HZ); }, 3, 163, hex("0a"));
    // Three separate bytes in argument order; 35 is 0x23.
    row("setSolutionMask", [](C& c) { c.setSolutionMask(6, 10, 35); }, 3, 165, hex("06 0a 23"));
    row("setRtkMode", [](C& c) { c.setRtkMode(C::RTK_MOVING_BASE); }, 3, 166, hex("03"));
    row("setRtkQlt", [](C& c) { c.setRtkQlt(C::RTK_QLT_FIX); }, 3, 167, hex("04"));
    row("setFixGnssMask", [](C& c) { c.setFixGnssMask(bits({0, 1, 1})); }, 3, 168, hex("06"));
    // The value is sent as one two's complement byte: 256 - 56 = 200, which is c8.
    row("setArf signed", [](C& c) { c.setArf(-56); }, 3, 169, hex("c8"));
    // 300 is 0x12C; the upper part is cut off and 2c is sent, with no clamping to the byte's
    // range.
    row("setArf low byte", [](C& c) { c.setArf(300); }, 3, 169, hex("2c"));
    row("setAge", [](C& c) { c.setAge(30); }, 3, 170, hex("1e"));
    // 123456 is 0x0001E240.
    row("setRefBaseLineLength", [](C& c) { c.setRefBaseLineLength(123456); }, 3, 171,
        hex("40 e2 01 00"));
    row("setSolutionMode", [](C& c) { c.setSolutionMode(C::SOLUTION_PPP_HEADING); }, 3, 172,
        hex("06"));
    // Eight floats make a payload of 32 bytes. The second, -2.5, is 0xC0200000 and so travels as
    // 00 00 20 c0.
    row("setIonoModel", [](C& c) {
        c.setIonoModel({1.0f, -2.5f, 0.5f, 2.0f, 3.0f, 0.0f, 1.0f, 2.0f});
    }, 3, 173,
        hex("0000803f 000020c0 0000003f 00000040 00004040 00000000 0000803f 00000040"));
    // Three floats fill 12 bytes and 20 zero bytes complete the 32, so the frame length does not
    // depend on how many values the caller gives.
    row("setIonoModel short is padded with zeros",
        [](C& c) { c.setIonoModel({1.0f, 2.0f, 3.0f}); }, 3, 173,
        hex("0000803f 00000040 00004040") + zeros(20));
    // The last four of the twelve values are dropped. Giving 0.5 for all of them means this row
    // checks the count, not which eight are kept.
    row("setIonoModel long keeps eight", [](C& c) {
        c.setIonoModel(QVector<float>(12, 0.5f));
    }, 3, 173, QByteArray().append(le(0.5f).repeated(8)));
    row("setIonoModel empty", [](C& c) { c.setIonoModel({}); }, 3, 173, zeros(32));
    row("setTropoCorrMode", [](C& c) { c.setTropoCorrMode(C::TROPO_SAAST); }, 3, 174, hex("02"));
    // The layout is a mode byte, a 16-bit mask and a threshold byte. Mask element i is bit i + 1,
    // so elements 0 and 9 give 0x0402, sent as 02 04. The threshold 12.9 loses its fraction and
    // becomes 12, or 0c.
    row("setIonoCorr", [](C& c) {
        QVector<bool> mask(10, false);
        mask[0] = mask[9] = true;
        c.setIonoCorr(C::IONO_USER, 12.9f, mask);
    }, 3, 175, hex("01 02 04 0c"));
    // Ten of the sixteen mask elements are used, bits 1 to 10, which is 0x07FE. The threshold
    // 300.7 becomes 300, or 0x12C, and its low byte 2c is sent.
    row("setIonoCorr long mask and large threshold",
        [](C& c) { c.setIonoCorr(C::IONO_AUTO, 300.7f, QVector<bool>(16, true)); }, 3, 175,
        hex("0b fe 07 2c"));
    // Toward zero, -1.5 becomes -1 and is sent as ff; rounding down would give -2 and fe. The
    // empty mask leaves both mask bytes 0.
    row("setIonoCorr negative threshold truncates toward zero",
        [](C& c) { c.setIonoCorr(C::IONO_OFF, -1.5f, {}); }, 3, 175, hex("00 00 00 ff"));
    // Converting a NaN to an integer is undefined in C++, so the engine has to settle this case
    // before converting; 0 is the value agreed here.
    row("setIonoCorr threshold not a number", [](C& c) {
        c.setIonoCorr(C::IONO_OFF, std::numeric_limits<float>::quiet_NaN(), {});
    }, 3, 175, hex("00 00 00 00"));
    // A plain low byte would not give this result: 1000000000 is 0x3B9ACA00 and ends in 00. The
    // expected ff fits a value limited first, since both 32767 and 65535 end in ff.
    row("setIonoCorr threshold beyond 16 bits",
        [](C& c) { c.setIonoCorr(C::IONO_GPS, 1e9f, {}); }, 3, 175, hex("04 00 00 ff"));
    row("setSbasMode", [](C& c) { c.setSbasMode(C::SBAS_PLUS_ON); }, 3, 176, hex("02"));
    // A signed 32-bit word followed by a mode byte, five bytes without padding: -100 is
    // 0xFFFFFF9C.
    row("setPpsCtrl", [](C& c) { c.setPpsCtrl(-100, C::PPS_UTC); }, 3, 192, hex("9c ff ff ff 06"));
    row("setDateConstrnts", [](C& c) { c.setDateConstrnts(2, 18, 7); }, 3, 193, hex("02 12 07"));
    // Where these tables have both a get and a set for a value, the set's sub-id is the get's plus
    // 128, as 130 for 2. Saving does not follow that pattern.
    row("saveStg uses sub-id 66", [](C& c) { c.saveStg(1); }, 3, 66, hex("01"));
    row("setStgm", [](C& c) { c.setStgm(C::STGM_SET_2); }, 3, 195, hex("02"));
    // The tag fills a field of 32 bytes: two for the text, then 30 zeros.
    row("setUserTag ASCII", [](C& c) { c.setUserTag(QStringLiteral("#A")); }, 3, 196,
        hex("23 41") + zeros(30));
    // Six letters of two bytes each take 12 bytes and leave 20 zeros. The limit on a tag therefore
    // counts UTF-8 bytes, not characters.
    row("setUserTag Cyrillic as UTF-8", [](C& c) { c.setUserTag(QStringLiteral("Привет")); },
        3, 196, QStringLiteral("Привет").toUtf8() + zeros(20));
    // A tag that fills the field has no zero behind it, so a reader must not depend on one.
    row("setUserTag too long is cut", [](C& c) { c.setUserTag(QString(40, QLatin1Char('x'))); },
        3, 196, QByteArray(32, 'x'));
    // The text needs 31 + 2 = 33 bytes. Keeping the first half of the last letter would leave
    // invalid UTF-8, so the whole letter goes and its place is filled with zero.
    row("setUserTag is not cut inside a character",
        [](C& c) { c.setUserTag(QString(31, QLatin1Char('a')) + QStringLiteral("é")); }, 3, 196,
        QByteArray(31, 'a') + zeros(1));
    // Sixteen two-byte letters end exactly at the field's edge, so the rule about whole characters
    // must not drop the last one.
    row("setUserTag of exactly 32 bytes", [](C& c) { c.setUserTag(QString(16, QChar(0x416))); },
        3, 196, QString(16, QChar(0x416)).toUtf8());
    // The last character takes four bytes and would end at byte 34. It has to go as a whole, which
    // leaves 30 letters and two zeros.
    row("setUserTag four-byte character at the cut", [](C& c) {
        c.setUserTag(QString(30, QLatin1Char('b')) + QString::fromUcs4(U"\U0001F600"));
    }, 3, 196, QByteArray(30, 'b') + zeros(2));

    // Calibration, type 5.
    row("setLla writes longitude first", [](C& c) { c.setLla(55.75, 37.62, 150.0); }, 5, 128,
        doubles(37.62, 55.75, 150.0));
    // The image passes through the record and must come back byte for byte, the reserved bytes and
    // the 7f marks included.
    row("setNewClbData", [](C& c) { c.setNewClbData(calibrationRecord(calibrationImage())); }, 5,
        132, calibrationImage());
    row("startCalibration", [](C& c) { c.startCalibration(); }, 5, 129, QByteArray());
    row("sendCalibrationCommand130", [](C& c) { c.sendCalibrationCommand130(); }, 5, 130,
        QByteArray());

    // Firmware, type 6.
    row("requestFwrVersions", [](C& c) { c.requestFwrVersions(); }, 6, 0, QByteArray());
    row("requestFwrVersionsNew", [](C& c) { c.requestFwrVersionsNew(); }, 6, 7, QByteArray());
    row("requestFirmwareType", [](C& c) { c.requestFirmwareType(); }, 6, 6, QByteArray());
    row("setFirmwareType", [](C& c) { c.setFirmwareType(C::USER); }, 6, 134, hex("01"));
    // The page number is a 16-bit little-endian word, so 0x0102 shows at once if the bytes are
    // swapped.
    row("requestNativeFirmwarePage", [](C& c) { c.requestNativeFirmwarePage(0x0102); }, 6, 2,
        hex("02 01"));
    // The page data follows the two-byte page number as given, with no length field and no padding
    // to a full page.
    row("writeNativeFirmwarePage", [](C& c) { c.writeNativeFirmwarePage(3, "abc"); }, 6, 130,
        hex("03 00 61 62 63"));
    row("requestUserFirmwarePage", [](C& c) { c.requestUserFirmwarePage(513); }, 6, 5,
        hex("01 02"));
    // The data begins with a zero byte on purpose: code that treated it as a C string would lose
    // what follows.
    row("writeUserFirmwarePage", [](C& c) { c.writeUserFirmwarePage(1, hex("00 ff")); }, 6, 133,
        hex("01 00 00 ff"));
    // Unlike a page number, a sector number takes a single byte.
    row("eraseNativeFirmwareSector", [](C& c) { c.eraseNativeFirmwareSector(2); }, 6, 129,
        hex("02"));
    row("eraseUserFirmware", [](C& c) { c.eraseUserFirmware(); }, 6, 132, QByteArray());
    // Four one-byte values in argument order; 60 is 3c.
    row("setFirmwareUpdateModeOld", [](C& c) { c.setFirmwareUpdateModeOld(1, 6, 60, 7); }, 6,
        131, hex("01 06 3c 07"));
    row("setFirmwareUpdateModeNew", [](C& c) { c.setFirmwareUpdateModeNew(0, 1, 2, 3); }, 6,
        136, hex("00 01 02 03"));

    // Restarts, type 7.
    row("forceRestart", [](C& c) { c.forceRestart(3); }, 7, 128, hex("03"));
    row("forceRestartHardware", [](C& c) { c.forceRestartHardware(); }, 7, 129, QByteArray());

    // Raw-data and correction outputs, type 8.
    row("setRawDataMode", [](C& c) { c.setRawDataMode(C::RAW_DATA_40_HZ); }, 8, 128, hex("28"));
    // A source byte and three doubles, 25 bytes. The coordinates keep the argument order here,
    // whereas setLla swaps the first two, so the two layouts cannot share one encoder as they
    // stand.
    row("setBestPos in argument order",
        [](C& c) { c.setBestPos(C::BEST_POS_USER, 55.75, 37.62, 150.0); }, 8, 129,
        hex("01") + doubles(55.75, 37.62, 150.0));
    // The flags at elements 0, 1 and 4 give 1 + 2 + 16 = 0x13; 30, 5 and the bool follow as a byte
    // each.
    row("setMask", [](C& c) { c.setMask(bits({1, 1, 0, 0, 1}), 30, 5, true); }, 8, 131,
        hex("13 1e 05 01"));
    row("setRawClockSrc", [](C& c) { c.setRawClockSrc(true); }, 8, 132, hex("01"));
    row("setRawClockTlr", [](C& c) { c.setRawClockTlr(-2); }, 8, 133, hex("fe ff ff ff"));
    row("setRawGloL1tau", [](C& c) { c.setRawGloL1tau(1000); }, 8, 134, hex("e8 03 00 00"));
    // Negative values use the full 32-bit two's complement form: -1000 is 0xFFFFFC18.
    row("setRawGloL2tau", [](C& c) { c.setRawGloL2tau(-1000); }, 8, 135, hex("18 fc ff ff"));
    // 70000 is 0x11170. Two bytes are sent, so the leading 1 is lost and 0x1170 remains, as 70 11.
    row("setReferenceStationId low 16 bits", [](C& c) { c.setReferenceStationId(70000); }, 8,
        137, hex("70 11"));
    row("setSmoothingMode", [](C& c) { c.setSmoothingMode(C::SMOOTHING_OFF); }, 8, 138, hex("01"));
    row("setExtrapolatePoc", [](C& c) { c.setExtrapolatePoc(false); }, 8, 139, hex("00"));
    row("setEnableRtcm", [](C& c) { c.setEnableRtcm(true); }, 8, 144, hex("01"));
    // Enum values serve as bit numbers: the three listed ones set bits 0, 5 and 9, giving 0x0221
    // in a four-byte word.
    row("setRtsmMaskData", [](C& c) {
        c.setRtsmMaskData({RTCM_1004_1012, RTCM_1006, RTCM_1041});
    }, 8, 145, hex("21 02 00 00"));
    row("setRtcm2Kvxb", [](C& c) { c.setRtcm2Kvxb(true); }, 8, 146, hex("01"));
    row("setEnableKvxb", [](C& c) { c.setEnableKvxb(false); }, 8, 160, hex("00"));
    // Bits 1 and 25 are set, so the last byte of the word is needed as well.
    row("setKvxbMaskData", [](C& c) { c.setKvxbMaskData({KVXB_RTK_OBS, KVXB_IONUTC}); }, 8, 161,
        hex("02 00 00 02"));
    // Shifting a 32-bit value by 40 or by -1 is undefined in C++, so such entries have to be
    // skipped before the shift. What is left is bit 3, or 08.
    row("setKvxbMaskData ignores values beyond the word", [](C& c) {
        c.setKvxbMaskData({static_cast<KVXB_MASK>(40), KVXB_EXT1, static_cast<KVXB_MASK>(-1)});
    }, 8, 161, hex("08 00 00 00"));
    row("setEnableNovatel", [](C& c) { c.setEnableNovatel(true); }, 8, 176, hex("01"));
    // Bits 0 and 10 give 0x0401. A set sends four bytes, although two are enough in the reply to
    // the matching get.
    row("setNovatelMaskData", [](C& c) {
        c.setNovatelMaskData({NOVATEL_IONUTC, NOVATEL_RANGE});
    }, 8, 177, hex("01 04 00 00"));
    row("setNovatel2Kvxb", [](C& c) { c.setNovatel2Kvxb(false); }, 8, 178, hex("00"));

    // RF front-end chip registers, type 11.
    row("requestKx2031N0Reg", [](C& c) { c.requestKx2031N0Reg(0x12); }, 11, 0, hex("12"));
    // One address byte, then the 32-bit register value with its low byte first. The read of the
    // same register sends the address alone.
    row("setKx2031N0Reg", [](C& c) { c.setKx2031N0Reg(0x12, 0xDEADBEEF); }, 11, 128,
        hex("12 ef be ad de"));
    row("requestKx2031N1Reg", [](C& c) { c.requestKx2031N1Reg(0x05); }, 11, 1, hex("05"));
    row("setKx2031N1Reg", [](C& c) { c.setKx2031N1Reg(0x05, 1); }, 11, 129,
        hex("05 01 00 00 00"));

    // Constellation and signals, type 12.
    row("setPrimFrq writes as many as given", [](C& c) {
        // Four values make four bytes: the list is not padded to the six that a reply holds. The
        // -1 shows that a value outside the enum is cut to its low byte, ff.
        c.setPrimFrq({C::FREQUENCY_1, C::FREQUENCY_2, C::FREQUENCY_OFF,
                      static_cast<C::Frequency>(-1)});
    }, 12, 128, hex("01 02 00 ff"));
    row("setSecondFrq", [](C& c) {
        c.setSecondFrq({C::FREQUENCY_1, C::FREQUENCY_1, C::FREQUENCY_2, C::FREQUENCY_OFF,
                        C::FREQUENCY_OFF, C::FREQUENCY_1});
    }, 12, 129, hex("01 01 02 00 00 01"));
    // Satellite numbers are sent as plain bytes, not as a mask: 120 is 78, 124 is 7c and 126 is
    // 7e.
    row("setSbasSatellites", [](C& c) { c.setSbasSatellites({120, 124, 126}); }, 12, 130,
        hex("78 7c 7e"));
    // Codes take 16 bits each, so 0x0203 becomes 03 02.
    row("setLCodes", [](C& c) { c.setLCodes({1, 0x0203}); }, 12, 131, hex("01 00 03 02"));
    row("setSCodes", [](C& c) { c.setSCodes({0xFFFF}); }, 12, 132, hex("ff ff"));
    // One byte per flag, unlike the packed masks elsewhere; packed, the same flags would be the
    // single byte 05.
    row("setSwapFrq", [](C& c) { c.setSwapFrq(bits({1, 0, 1})); }, 12, 133, hex("01 00 01"));

    // PPP controls, type 13.
    row("setEnableMode", [](C& c) { c.setEnableMode(C::PPP_ON); }, 13, 128, hex("01"));
    row("setFrqCombMode", [](C& c) { c.setFrqCombMode(C::PPP_IONO_FREE); }, 13, 129, hex("01"));
    row("setPppDinamicMode", [](C& c) { c.setPppDinamicMode(C::PPP_AUTO); }, 13, 130, hex("02"));
    // Masks for PPP are one-byte numbers, whereas the estimates and noise settings from sub-id 133
    // on are four-byte floats.
    row("setElevationMask", [](C& c) { c.setElevationMask(15); }, 13, 131, hex("0f"));
    row("setCnoMask", [](C& c) { c.setCnoMask(30); }, 13, 132, hex("1e"));
    // 1.0f is 0x3F800000, so its two zero bytes come first.
    row("setPosAcrEst", [](C& c) { c.setPosAcrEst(1.0f); }, 13, 133, hex("00 00 80 3f"));
    row("setMaxObjVel", [](C& c) { c.setMaxObjVel(-2.5f); }, 13, 134, hex("00 00 20 c0"));
    row("setTau", [](C& c) { c.setTau(0.5f); }, 13, 135, hex("00 00 00 3f"));
    row("setTauNoise", [](C& c) { c.setTauNoise(2.0f); }, 13, 136, hex("00 00 00 40"));
    row("setTropoAmb", [](C& c) { c.setTropoAmb(3.0f); }, 13, 137, hex("00 00 40 40"));
    row("setTropoAmbNoise", [](C& c) { c.setTropoAmbNoise(1.0f); }, 13, 138, hex("00 00 80 3f"));
    row("setIonoAmb", [](C& c) { c.setIonoAmb(-2.5f); }, 13, 139, hex("00 00 20 c0"));
    row("setIonoAmbNoise", [](C& c) { c.setIonoAmbNoise(0.5f); }, 13, 140, hex("00 00 00 3f"));
    row("setRngAcrEst", [](C& c) { c.setRngAcrEst(2.0f); }, 13, 141, hex("00 00 00 40"));
    row("setPhAcrEst", [](C& c) { c.setPhAcrEst(3.0f); }, 13, 142, hex("00 00 40 40"));
    row("resetPppControls", [](C& c) { c.resetPppControls(); }, 13, 143, QByteArray());

    // Debug settings, type 200.
    row("setDbgByte0", [](C& c) { c.setDbgByte0(255); }, 200, 128, hex("ff"));
    // 256 is 0x100, whose low byte is 0. Larger values wrap and are not limited to 255.
    row("setDbgByte1 low byte", [](C& c) { c.setDbgByte1(256); }, 200, 129, hex("00"));
    row("setDbgByte2", [](C& c) { c.setDbgByte2(7); }, 200, 130, hex("07"));
    row("setDbgByte3", [](C& c) { c.setDbgByte3(-1); }, 200, 131, hex("ff"));
    row("setDebugChannel", [](C& c) { c.setDebugChannel(C::UART3); }, 200, 132, hex("03"));
    // The three levels are bits 0, 1 and 2, and together they make 1 + 2 + 4 = 7.
    row("setMsgMaskData", [](C& c) {
        c.setMsgMaskData({MESSAGE_INFO, MESSAGE_WARN, MESSAGE_ERROR});
    }, 200, 133, hex("07"));
    row("setMsgMaskData errors only", [](C& c) { c.setMsgMaskData({MESSAGE_ERROR}); }, 200, 133,
        hex("04"));
    // An empty list still sends its byte: 00 turns the messages off, while an empty payload would
    // say nothing about them.
    row("setMsgMaskData empty", [](C& c) { c.setMsgMaskData({}); }, 200, 133, hex("00"));
}

// Runs the operation on an idle engine, which must write its frame at once and write just one. The
// expected frame is built by CommandPayload::toFrame, so a row fixes the type, sub-id and payload
// and leaves the framing to that function.
void TestCommandTable::setFrames()
{
    QFETCH(Operation, operation);
    QFETCH(int, type);
    QFETCH(int, subId);
    QFETCH(QByteArray, payload);

    operation(*engine);
    QCOMPARE(writer->frames.size(), 1);
    const QByteArray expected =
        CommandPayload(payload).toFrame(static_cast<MsgType>(type), static_cast<quint8>(subId));
    QCOMPARE(spaced(writer->frames.at(0)), spaced(expected));
}

void TestCommandTable::replies_data()
{
    using C = BinaryConfigurator;
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subId");
    // Payload of the get itself, such as a page number or a register address; it is empty for a
    // plain read.
    QTest::addColumn<QByteArray>("getPayload");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("signal");
    // Text of the signal's arguments, with " | " between arguments and commas inside a list. Lists
    // of bools appear as 0 and 1, single bools as true and false, and an error as "type,sub-id".
    QTest::addColumn<QString>("expected");

    // getPayload comes last here so that it can default to empty, but it is streamed before the
    // reply because the columns are declared in that order.
    auto row = [](const char* name, Operation op, int type, int subId, const QByteArray& reply,
                  const char* signal, const QString& expected,
                  const QByteArray& getPayload = QByteArray()) {
        QTest::newRow(name) << op << type << subId << getPayload << reply << QByteArray(signal)
                            << expected;
    };
    const QString falses29 = bitsText(29, {});

    // Configuration, type 3.
    row("uart1 baud rate", [](C& c) { c.requestUart1BaudRate(); }, 3, 2, hex("00 c2 01 00"),
        "uart1BaudRateChanged", "115200");
    // Four ff bytes must be read as a signed 32-bit -1, not as 4294967295.
    row("uart2 baud rate signed", [](C& c) { c.requestUart2BaudRate(); }, 3, 3,
        hex("ff ff ff ff"), "uart2BaudRateChanged", "-1");
    // Two bytes of a four-byte word must not be padded into a baud rate; the outcome is
    // requestError with the key of the read.
    row("uart3 baud rate short is an error", [](C& c) { c.requestUart3BaudRate(); }, 3, 4,
        hex("80 25"), "requestError", "3,4");
    row("uart4 baud rate empty is an error", [](C& c) { c.requestUart4BaudRate(); }, 3, 5,
        QByteArray(), "requestError", "3,5");
    row("master channel", [](C& c) { c.requestMasterChannel(); }, 3, 6, hex("02"),
        "masterChannelChanged", "2");
    // A one-byte channel is sign-extended, so ff is -1. The value is handed on even though no such
    // channel appears in these tables.
    row("master channel signed", [](C& c) { c.requestMasterChannel(); }, 3, 6, hex("ff"),
        "masterChannelChanged", "-1");
    row("kvxb channel", [](C& c) { c.requestKvxbChannel(); }, 3, 7, hex("05"),
        "kvxbChannelChanged", "5");
    row("interface mode", [](C& c) { c.requestInterfaceMode(); }, 3, 8, hex("01"),
        "interfaceModeChanged", "1");
    row("interface mode signed", [](C& c) { c.requestInterfaceMode(); }, 3, 8, hex("fe"),
        "interfaceModeChanged", "-2");
    // The inverse of the mapping in setDataSet: 6 has bits 1 and 2 set, which are elements 0 and
    // 1.
    row("data set word 6", [](C& c) { c.requestDataSet(); }, 3, 9, hex("06 00 00 00"),
        "dataSetChanged", bitsText(29, {0, 1}));
    // The word is 0x0000C001. Its bits 0, 14 and 15 belong to no element, so the 29 results are
    // all false.
    row("data set skips bits 0, 14 and 15", [](C& c) { c.requestDataSet(); }, 3, 9,
        hex("01 c0 00 00"), "dataSetChanged", falses29);
    // The word 0x80010000 has bits 16 and 31 set. Taking away the distance of three gives elements
    // 13 and 28, the last one.
    row("data set bit 16 is element 13", [](C& c) { c.requestDataSet(); }, 3, 9,
        hex("00 00 01 80"), "dataSetChanged", bitsText(29, {13, 28}));
    row("data set short is an error", [](C& c) { c.requestDataSet(); }, 3, 9, hex("06"),
        "requestError", "3,9");
    // c8 is 200 because the period is unsigned; the same byte in the arf reply below reads as -56.
    row("gsv period unsigned", [](C& c) { c.requestGsvPeriod(); }, 3, 10, hex("c8"),
        "gsvPeriodChanged", "200");
    row("base data channel", [](C& c) { c.requestBaseDateChannel(); }, 3, 11, hex("03"),
        "baseDateChannelChanged", "3");
    row("base station data type", [](C& c) { c.requestBaseStationDataType(); }, 3, 12, hex("02"),
        "baseStationDataTypeChanged", "2");
    row("transport delay", [](C& c) { c.requestTransportDelay(); }, 3, 13, hex("f4 01"),
        "transportDelayChanged", "500");
    row("transport delay unsigned", [](C& c) { c.requestTransportDelay(); }, 3, 13, hex("ff ff"),
        "transportDelayChanged", "65535");
    row("nav channel", [](C& c) { c.requestNavChannel(); }, 3, 14, hex("01"), "navChannelChanged",
        "1");
    row("rtcm channel", [](C& c) { c.requestRtcmChannel(); }, 3, 15, hex("04"),
        "rtcmChannelChanged", "4");
    row("novatel channel", [](C& c) { c.requestNovatelChannel(); }, 3, 16, hex("05"),
        "novatelChannelChanged", "5");
    row("nmea data format", [](C& c) { c.requestNmeaDataFormat(); }, 3, 17, hex("01"),
        "nmeaDataFormatChanged", "1");
    // 02 counts as true: the test is for a value other than zero, not for equality with 1.
    row("nav data to master", [](C& c) { c.requestNavData2MasterChannel(); }, 3, 18, hex("02"),
        "isNavData2MasterChannelChanged", "true");
    row("nav data to master off", [](C& c) { c.requestNavData2MasterChannel(); }, 3, 18,
        hex("00"), "isNavData2MasterChannelChanged", "false");
    row("nav data to master empty is an error", [](C& c) { c.requestNavData2MasterChannel(); },
        3, 18, QByteArray(), "requestError", "3,18");
    row("ssr channel", [](C& c) { c.requestSsrChannel(); }, 3, 19, hex("02"), "ssrChannelChanged",
        "2");
    // The byte holds eight bits but there are five systems, so the upper three are ignored.
    row("active gnss five bits", [](C& c) { c.requestActiveGnss(); }, 3, 32, hex("ff"),
        "activeGnssChanged", "1,1,1,1,1");
    row("active gnss", [](C& c) { c.requestActiveGnss(); }, 3, 32, hex("15"), "activeGnssChanged",
        "1,0,1,0,1");
    // 0x22 has bits 1 and 5 set, which are the second and the sixth element.
    row("sbas mask", [](C& c) { c.requestSbasMask(); }, 3, 33, hex("22 00 00 00"),
        "sbasMaskChanged", "0,1,0,0,0,1");
    // Bits 6 to 31 are set and bits 0 to 5 are clear, so none of the six elements may be true.
    row("sbas mask six bits", [](C& c) { c.requestSbasMask(); }, 3, 33, hex("c0 ff ff ff"),
        "sbasMaskChanged", "0,0,0,0,0,0");
    row("dinamic mode", [](C& c) { c.requestDinamicMode(); }, 3, 34, hex("03"),
        "dinamicModeChanged", "3");
    row("solution rate", [](C& c) { c.requestSolutionRate(); }, 3, 35, hex("0a"),
        "solutionRateChanged", "10");
    row("solution mask", [](C& c) { c.requestSolutionMask(); }, 3, 37, hex("06 0a 23"),
        "solutionMaskChanged", "6 | 10 | 35");
    // One byte of three: the first field could be read, but a partly filled result must not be
    // reported.
    row("solution mask short is an error", [](C& c) { c.requestSolutionMask(); }, 3, 37,
        hex("06"), "requestError", "3,37");
    row("rtk mode", [](C& c) { c.requestRtkMode(); }, 3, 38, hex("03"), "rtkModeChanged", "3");
    row("rtk quality", [](C& c) { c.requestRtkQlt(); }, 3, 39, hex("05"), "rtkQltChanged", "5");
    row("fix gnss mask", [](C& c) { c.requestFixGnssMask(); }, 3, 40, hex("06"),
        "fixGnssMaskChanged", "0,1,1,0,0");
    row("arf signed", [](C& c) { c.requestArf(); }, 3, 41, hex("c8"), "arfChanged", "-56");
    row("age", [](C& c) { c.requestAge(); }, 3, 42, hex("1e"), "ageChanged", "30");
    row("age signed", [](C& c) { c.requestAge(); }, 3, 42, hex("ff"), "ageChanged", "-1");
    row("ref base line length", [](C& c) { c.requestRefBaseLineLength(); }, 3, 43,
        hex("40 e2 01 00"), "refBaseLineLengthChanged", "123456");
    row("solution mode", [](C& c) { c.requestSolutionMode(); }, 3, 44, hex("06"),
        "solutionModeChanged", "6");
    // The same 32 bytes that setIonoModel sends for these values, so the two directions agree.
    row("iono model", [](C& c) { c.requestIonoModel(); }, 3, 45,
        hex("0000803f 000020c0 0000003f 00000040 00004040 00000000 0000803f 00000040"),
        "ionoModelChanged", "1,-2.5,0.5,2,3,0,1,2");
    row("iono model short is an error", [](C& c) { c.requestIonoModel(); }, 3, 45,
        hex("0000803f 0000"), "requestError", "3,45");
    row("tropo corr mode", [](C& c) { c.requestTropoCorrMode(); }, 3, 46, hex("02"),
        "tropoCorrModeChanged", "2");
    // The signal gives mode, threshold and mask, while the bytes come as mode, mask and threshold.
    // The mask 0x0402 has bits 1 and 10 set, hence elements 0 and 9.
    row("iono corr", [](C& c) { c.requestIonoCorr(); }, 3, 47, hex("01 02 04 0c"),
        "ionoCorrChanged", "1 | 12 | " + bitsText(10, {0, 9}));
    // The mask is 0xF801: bit 0 and bits 11 to 15, all outside the ten elements. The threshold ff
    // is read unsigned as 255.
    row("iono corr mask reads bits 1 to 10 only", [](C& c) { c.requestIonoCorr(); }, 3, 47,
        hex("0b 01 f8 ff"), "ionoCorrChanged", "11 | 255 | " + bitsText(10, {}));
    row("iono corr short is an error", [](C& c) { c.requestIonoCorr(); }, 3, 47, hex("05"),
        "requestError", "3,47");
    row("sbas mode", [](C& c) { c.requestSbasMode(); }, 3, 48, hex("02"), "sbasModeChanged", "2");
    // The first four bytes are the signed value, -100, and the fifth is the mode, 6.
    row("pps control", [](C& c) { c.requestPpsCtrl(); }, 3, 64, hex("9c ff ff ff 06"),
        "ppsCtrlChanged", "-100 | 6");
    row("date constraints", [](C& c) { c.requestDateConstrnts(); }, 3, 65, hex("02 12 07"),
        "dateConstrntsChanged", "2 | 18 | 7");
    row("stgm", [](C& c) { c.requestStgm(); }, 3, 67, hex("02"), "stgmChanged", "2");
    row("stgm signed", [](C& c) { c.requestStgm(); }, 3, 67, hex("ff"), "stgmChanged", "-1");
    row("user tag", [](C& c) { c.requestUserTag(); }, 3, 68, hex("23 41") + zeros(30),
        "userTagChanged", "#A");
    // Four bytes of text end at the first zero, and what a device leaves behind it must not reach
    // the tag.
    row("user tag UTF-8", [](C& c) { c.requestUserTag(); }, 3, 68,
        QStringLiteral("Пр").toUtf8() + zeros(1) + "garbage", "userTagChanged", "Пр");
    // Without a zero the text runs to the end of the reply, as it must for a tag that fills its
    // field.
    row("user tag without a zero", [](C& c) { c.requestUserTag(); }, 3, 68, "ABC",
        "userTagChanged", "ABC");
    // A tag has no fixed layout, so an empty reply is a valid empty tag and not an error as it is
    // for the numeric reads.
    row("user tag empty", [](C& c) { c.requestUserTag(); }, 3, 68, QByteArray(), "userTagChanged",
        "");

    // Calibration, type 5.
    row("lla travels longitude first", [](C& c) { c.requestLla(); }, 5, 0,
        doubles(37.62, 55.75, 150.0), "llaChange", "55.75 | 37.62 | 150");
    // Eight of 24 bytes: the longitude is complete, but the other two values are not there.
    row("lla short is an error", [](C& c) { c.requestLla(); }, 5, 0, le(37.62), "requestError",
        "5,0");
    row("old calibration table", [](C& c) { c.requestOldClbData(); }, 5, 3, calibrationImage(),
        "oldClbDataChange", spaced(calibrationImage()));
    // Twenty bytes hold one full row of 12 and part of the next. The table is taken whole or not
    // at all.
    row("old calibration table short is no table", [](C& c) { c.requestOldClbData(); }, 5, 3,
        calibrationImage().left(20), "requestError", "5,3");
    row("new calibration table", [](C& c) { c.requestNewClbData(); }, 5, 4, calibrationImage(),
        "newClbDataChange", spaced(calibrationImage()));
    row("new calibration table empty is no table", [](C& c) { c.requestNewClbData(); }, 5, 4,
        QByteArray(), "requestError", "5,4");
    // Bytes behind the table are ignored, so the expected text is that of the table alone.
    row("new calibration table long", [](C& c) { c.requestNewClbData(); }, 5, 4,
        calibrationImage() + "tail", "newClbDataChange", spaced(calibrationImage()));

    // Firmware, type 6.
    row("firmware versions", [](C& c) { c.requestFwrVersions(); }, 6, 0,
        hex("06 3c e8 07 05 11 01 02"), "fwrVersionsChanged", "06 3c e8 07 05 11 01 02 | 8");
    row("firmware versions short is an error", [](C& c) { c.requestFwrVersions(); }, 6, 0,
        hex("06 3c"), "requestError", "6,0");
    // Eight bytes are decoded and the ninth is left out, yet the second argument gives the
    // received length, 9 instead of the 8 above.
    row("firmware versions long", [](C& c) { c.requestFwrVersions(); }, 6, 0,
        hex("06 3c e8 07 05 11 01 02 09"), "fwrVersionsChanged", "06 3c e8 07 05 11 01 02 | 9");
    // The layout has 24 bytes, and numbering them 1 to 24 shows any field read from the wrong
    // offset.
    row("firmware versions new", [](C& c) { c.requestFwrVersionsNew(); }, 6, 7,
        QByteArray::fromHex("0102030405060708090a0b0c0d0e0f101112131415161718"),
        "fwrVersionsNewChanged",
        "01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 15 16 17 18");
    row("firmware versions new short is an error", [](C& c) { c.requestFwrVersionsNew(); }, 6,
        7, hex("01 02 03"), "requestError", "6,7");
    row("firmware type native", [](C& c) { c.requestFirmwareType(); }, 6, 6, hex("00"),
        "firmwareTypeReceived", "0");
    // The type is reduced to two values: 00 gives 0 and another byte, here 05, gives 1.
    row("firmware type user", [](C& c) { c.requestFirmwareType(); }, 6, 6, hex("05"),
        "firmwareTypeReceived", "1");
    row("firmware type empty is an error", [](C& c) { c.requestFirmwareType(); }, 6, 6,
        QByteArray(), "requestError", "6,6");
    // The page number 4 goes out as 04 00. The reply is handed on unchanged whatever its length,
    // so three bytes are a valid page.
    row("native firmware page", [](C& c) { c.requestNativeFirmwarePage(4); }, 6, 2,
        hex("01 02 03"), "firmwarePageReceived", "01 02 03", hex("04 00"));
    row("user firmware page", [](C& c) { c.requestUserFirmwarePage(1); }, 6, 5, hex("ff"),
        "firmwarePageReceived", "ff", hex("01 00"));

    // Raw-data and correction outputs, type 8.
    row("raw data mode", [](C& c) { c.requestRawDataMode(); }, 8, 0, hex("28"),
        "rawDataModeChanged", "40");
    row("raw data mode signed", [](C& c) { c.requestRawDataMode(); }, 8, 0, hex("ff"),
        "rawDataModeChanged", "-1");
    row("best position", [](C& c) { c.requestBestPos(); }, 8, 1,
        hex("01") + doubles(55.75, 37.62, 150.0), "bestPosChanged", "1 | 55.75 | 37.62 | 150");
    // The source byte ff is read as 255, although many other one-byte modes here are signed.
    row("best position source unsigned", [](C& c) { c.requestBestPos(); }, 8, 1,
        hex("ff") + doubles(0.0, -1.0, 2.0), "bestPosChanged", "255 | 0 | -1 | 2");
    row("best position short is an error", [](C& c) { c.requestBestPos(); }, 8, 1, hex("ff"),
        "requestError", "8,1");
    // f3 is 11110011 in binary. Its low five bits, read upward from bit 0, are 1, 1, 0, 0, 1; the
    // upper three are ignored.
    row("navigation mask", [](C& c) { c.requestMask(); }, 8, 3, hex("f3 1e 05 01"),
        "maskChanged", "1,1,0,0,1 | 30 | 5 | true");
    row("navigation mask short is an error", [](C& c) { c.requestMask(); }, 8, 3, hex("01 1e"),
        "requestError", "8,3");
    row("raw clock source", [](C& c) { c.requestRawClockSrc(); }, 8, 4, hex("01"),
        "rawClockSrcChanged", "true");
    row("raw clock tolerance", [](C& c) { c.requestRawClockTlr(); }, 8, 5, hex("fe ff ff ff"),
        "rawClockTlrChanged", "-2");
    row("glonass L1 tau", [](C& c) { c.requestRawGloL1tau(); }, 8, 6, hex("e8 03 00 00"),
        "rawGloL1tauChanged", "1000");
    row("glonass L2 tau", [](C& c) { c.requestRawGloL2tau(); }, 8, 7, hex("18 fc ff ff"),
        "rawGloL2tauChanged", "-1000");
    // The id is an unsigned 16-bit number, so ff ff is 65535 and not -1.
    row("reference station id", [](C& c) { c.requestReferenceStationId(); }, 8, 9, hex("ff ff"),
        "referenceStationIdChanged", "65535");
    row("smoothing mode only", [](C& c) { c.requestSmoothingMode(); }, 8, 10, hex("01"),
        "smoothingModeChanged", "1");
    row("extrapolate", [](C& c) { c.requestExtrapolatePoc(); }, 8, 11, hex("00"),
        "isExtrapolatePocChanged", "false");
    row("enable rtcm", [](C& c) { c.requestEnableRtcm(); }, 8, 16, hex("01"),
        "isEnableRtcmChanged", "true");
    // Two bytes are enough for the values 0 to 9, even though the set sends four. Bits 0, 5 and 9
    // come back as a list in rising order.
    row("rtcm mask", [](C& c) { c.requestRtsmMaskData(); }, 8, 17, hex("21 02"),
        "rtsmMaskDataChanged", "0,5,9");
    // With 32 bits set, the list still stops at 9, the highest value it may contain.
    row("rtcm mask range", [](C& c) { c.requestRtsmMaskData(); }, 8, 17, hex("ff ff ff ff"),
        "rtsmMaskDataChanged", "0,1,2,3,4,5,6,7,8,9");
    row("rtcm to kvxb", [](C& c) { c.requestRtcm2Kvxb(); }, 8, 18, hex("01"),
        "isRtcm2KvxbChanged", "true");
    row("enable kvxb", [](C& c) { c.requestEnableKvxb(); }, 8, 32, hex("00"),
        "isEnableKvxbChanged", "false");
    // The values start at 1, so bit 0 has no meaning here and the result is an empty list. It is
    // still reported by the data signal, not as an error.
    row("kvxb mask has no value 0", [](C& c) { c.requestKvxbMaskData(); }, 8, 33,
        hex("01 00 00 00"), "kvxbMaskDataChanged", "");
    row("kvxb mask", [](C& c) { c.requestKvxbMaskData(); }, 8, 33, hex("02 00 00 02"),
        "kvxbMaskDataChanged", "1,25");
    row("kvxb mask short is an error", [](C& c) { c.requestKvxbMaskData(); }, 8, 33, hex("18"),
        "requestError", "8,33");
    row("enable novatel", [](C& c) { c.requestEnableNovatel(); }, 8, 48, hex("01"),
        "isEnableNovatelChanged", "true");
    // The second byte, 04, is bit 2 of that byte and therefore bit 10 of the mask.
    row("novatel mask", [](C& c) { c.requestNovatelMaskData(); }, 8, 49, hex("01 04"),
        "novatelMaskDataChanged", "0,10");
    row("novatel to kvxb", [](C& c) { c.requestNovatel2Kvxb(); }, 8, 50, hex("01"),
        "isNovatel2KvxbChanged", "true");

    // RF front-end chip registers, type 11.
    row("chip N0 register", [](C& c) { c.requestKx2031N0Reg(0x12); }, 11, 0, hex("ef be ad de"),
        "kx2031N0RegChanged", "3735928559", hex("12"));
    // The address 5 is sent with the read, and the reply brings the value alone. The engine must
    // remember the address to name it in kx2031RegRead.
    row("chip N1 register", [](C& c) { c.requestKx2031N1Reg(5); }, 11, 1, hex("01 00 00 00"),
        "kx2031N1RegChanged", "1", hex("05"));

    // Constellation and signals, type 12.
    row("primary frequencies", [](C& c) { c.requestPrimFrq(); }, 12, 0, hex("01 02 00 01 02 ff"),
        "primFrqChanged", "1,2,0,1,2,255");
    row("primary frequencies short is an error", [](C& c) { c.requestPrimFrq(); }, 12, 0,
        hex("01"), "requestError", "12,0");
    // Seven bytes arrive and six are used; the trailing 07 must not become a seventh element.
    row("secondary frequencies", [](C& c) { c.requestSecondFrq(); }, 12, 1,
        hex("02 02 01 00 00 00 07"), "secondFrqChanged", "2,2,1,0,0,0");
    row("sbas satellites", [](C& c) { c.requestSbasSatellites(); }, 12, 2,
        hex("78 7c 7e 00 00 00"), "sbasSatellitesChanged", "120,124,126,0,0,0");
    // Fourteen codes of 16 bits take 28 bytes. The last one, ffff, shows that they are unsigned.
    row("L codes", [](C& c) { c.requestLCodes(); }, 12, 3,
        hex("0100 0200 0300 0400 0500 0600 0700 0800 0900 0a00 0b00 0c00 0d00 ffff"),
        "lCodesChanged", "1,2,3,4,5,6,7,8,9,10,11,12,13,65535");
    row("S codes short is an error", [](C& c) { c.requestSCodes(); }, 12, 4, hex("0102 03"),
        "requestError", "12,4");
    // A byte other than zero counts as set, so 02 and ff both give 1.
    row("frequency swap", [](C& c) { c.requestSwapFrq(); }, 12, 5, hex("01 00 02 00 00 ff"),
        "swapFrqChanged", "1,0,1,0,0,1");

    // PPP controls, type 13.
    row("ppp enable", [](C& c) { c.requestEnableMode(); }, 13, 0, hex("01"), "enableModeChanged",
        "1");
    row("ppp frequency combination", [](C& c) { c.requestFrqCombMode(); }, 13, 1, hex("01"),
        "frqCombModeChanged", "1");
    // ff is -1 here but 255 in the elevation mask below: the modes are signed and the masks are
    // unsigned.
    row("ppp dynamics signed", [](C& c) { c.requestPppDinamicMode(); }, 13, 2, hex("ff"),
        "pppDinamicModeChanged", "-1");
    row("elevation mask unsigned", [](C& c) { c.requestElevationMask(); }, 13, 3, hex("ff"),
        "elevationMaskChanged", "255");
    row("cno mask", [](C& c) { c.requestCnoMask(); }, 13, 4, hex("1e"), "cnoMaskChanged", "30");
    row("position accuracy", [](C& c) { c.requestPosAcrEst(); }, 13, 5, hex("00 00 80 3f"),
        "posAcrEstChanged", "1");
    // Three of four bytes do not make a float.
    row("position accuracy short is an error", [](C& c) { c.requestPosAcrEst(); }, 13, 5,
        hex("00 00 80"), "requestError", "13,5");
    row("max velocity", [](C& c) { c.requestMaxObjVel(); }, 13, 6, hex("00 00 20 c0"),
        "maxObjVelChanged", "-2.5");
    row("tau", [](C& c) { c.requestTau(); }, 13, 7, hex("00 00 00 3f"), "tauChanged", "0.5");
    row("tau noise", [](C& c) { c.requestTauNoise(); }, 13, 8, hex("00 00 00 40"),
        "tauNoiseChanged", "2");
    row("tropo ambiguity", [](C& c) { c.requestTropoAmb(); }, 13, 9, hex("00 00 40 40"),
        "tropoAmbChanged", "3");
    row("tropo ambiguity noise", [](C& c) { c.requestTropoAmbNoise(); }, 13, 10,
        hex("00 00 80 3f"), "tropoAmbNoiseChanged", "1");
    row("iono ambiguity", [](C& c) { c.requestIonoAmb(); }, 13, 11, hex("00 00 20 c0"),
        "ionoAmbChanged", "-2.5");
    row("iono ambiguity noise", [](C& c) { c.requestIonoAmbNoise(); }, 13, 12, hex("00 00 00 3f"),
        "ionoAmbNoiseChanged", "0.5");
    row("range accuracy", [](C& c) { c.requestRngAcrEst(); }, 13, 13, hex("00 00 00 40"),
        "rngAcrEstChanged", "2");
    row("phase accuracy", [](C& c) { c.requestPhAcrEst(); }, 13, 14, hex("00 00 c0 3f"),
        "phAcrEstChanged", "1.5");
    row("phase accuracy empty is an error", [](C& c) { c.requestPhAcrEst(); }, 13, 14,
        QByteArray(), "requestError", "13,14");

    // Debug settings, type 200.
    row("debug byte 0 unsigned", [](C& c) { c.requestDbgByte0(); }, 200, 0, hex("ff"),
        "dbgByte0Changed", "255");
    row("debug byte 1", [](C& c) { c.requestDbgByte1(); }, 200, 1, hex("01"), "dbgByte1Changed",
        "1");
    // 80 has its top bit set and must come out as 128, not as -128.
    row("debug byte 2", [](C& c) { c.requestDbgByte2(); }, 200, 2, hex("80"), "dbgByte2Changed",
        "128");
    row("debug byte 3", [](C& c) { c.requestDbgByte3(); }, 200, 3, hex("03"), "dbgByte3Changed",
        "3");
    row("debug channel signed", [](C& c) { c.requestDebugChannel(); }, 200, 4, hex("ff"),
        "debugChannelChanged", "-1");
    row("message mask", [](C& c) { c.requestMsgMaskData(); }, 200, 5, hex("07"),
        "msgMaskDataChanged", "0,1,2");
    // 05 has bits 0 and 2 set; bit 1 is clear, so 1 is left out of the list.
    row("message mask ascending", [](C& c) { c.requestMsgMaskData(); }, 200, 5, hex("05"),
        "msgMaskDataChanged", "0,2");
    // Bits 3 to 7 name no message level. The list stays empty, and the signal is still emitted.
    row("message mask three bits", [](C& c) { c.requestMsgMaskData(); }, 200, 5, hex("f8"),
        "msgMaskDataChanged", "");
}

// Runs one get from frame to signal: the operation writes its frame, the source delivers a data
// reply, and the spies must then hold the signals named by the row and no others.
void TestCommandTable::replies()
{
    QFETCH(Operation, operation);
    QFETCH(int, type);
    QFETCH(int, subId);
    QFETCH(QByteArray, getPayload);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, signal);
    QFETCH(QString, expected);

    // Every signal of the engine is watched: the reply must yield exactly one.
    SignalSpies spies(engine);
    // Catches a misspelt signal name in the table here, with the name in the message, before the
    // spies are indexed by it.
    QVERIFY2(spies.contains(signal), signal.constData());

    operation(*engine);
    // The frame has to be out before the reply is given, since a reply can only belong to a
    // command that was sent.
    QCOMPARE(writer->frames.size(), 1);
    QCOMPARE(spaced(writer->frames.at(0)),
             spaced(CommandPayload(getPayload)
                        .toFrame(static_cast<MsgType>(type), static_cast<quint8>(subId))));

    source->reply(BMT_DATA, reply);

    // A register read also reports its chip and address.
    const bool registerRead = type == MSG_RF_REGISTERS;
    const QList<QByteArray> expectedSignals = registerRead
                                                  ? QList<QByteArray>{signal, "kx2031RegRead"}
                                                  : QList<QByteArray>{signal};
    // Lists are compared with their order, so for a register read the data signal must come before
    // kx2031RegRead.
    QCOMPARE(spies.takeNew(), expectedSignals);
    QCOMPARE(argumentsText(spies[signal].at(0)), expected);
    // The report holds the chip, which equals the sub-id, then the address and the value. For the
    // N0 row that is "0 | 18 | 3735928559", because 0x12 is 18.
    if (registerRead)
        QCOMPARE(argumentsText(spies["kx2031RegRead"].at(0)),
                 QStringLiteral("%1 | %2 | %3")
                     .arg(subId)
                     .arg(quint8(getPayload.at(0)))
                     .arg(expected));
}

void TestCommandTable::replyOneByteShortIsAnError_data()
{
    using C = BinaryConfigurator;
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subId");
    // The full length in bytes. The test sends one byte less, and the row's name shows the
    // shortened length.
    QTest::addColumn<int>("layoutSize");

    auto row = [](Operation op, int type, int subId, int layoutSize) {
        QTest::addRow("(%d,%d) %d bytes", type, subId, layoutSize - 1)
            << op << type << subId << layoutSize;
    };
    // Every get whose reply has a layout of fixed length (the user tag and
    // the firmware pages have none).
    row([](C& c) { c.requestUart1BaudRate(); }, 3, 2, 4);
    row([](C& c) { c.requestUart2BaudRate(); }, 3, 3, 4);
    row([](C& c) { c.requestUart3BaudRate(); }, 3, 4, 4);
    row([](C& c) { c.requestUart4BaudRate(); }, 3, 5, 4);
    // A layout of one byte leaves an empty reply, so these rows also check that an empty payload
    // is not read as 0.
    row([](C& c) { c.requestMasterChannel(); }, 3, 6, 1);
    row([](C& c) { c.requestKvxbChannel(); }, 3, 7, 1);
    row([](C& c) { c.requestInterfaceMode(); }, 3, 8, 1);
    row([](C& c) { c.requestDataSet(); }, 3, 9, 4);
    row([](C& c) { c.requestGsvPeriod(); }, 3, 10, 1);
    row([](C& c) { c.requestBaseDateChannel(); }, 3, 11, 1);
    row([](C& c) { c.requestBaseStationDataType(); }, 3, 12, 1);
    row([](C& c) { c.requestTransportDelay(); }, 3, 13, 2);
    row([](C& c) { c.requestNavChannel(); }, 3, 14, 1);
    row([](C& c) { c.requestRtcmChannel(); }, 3, 15, 1);
    row([](C& c) { c.requestNovatelChannel(); }, 3, 16, 1);
    row([](C& c) { c.requestNmeaDataFormat(); }, 3, 17, 1);
    row([](C& c) { c.requestNavData2MasterChannel(); }, 3, 18, 1);
    row([](C& c) { c.requestSsrChannel(); }, 3, 19, 1);
    row([](C& c) { c.requestActiveGnss(); }, 3, 32, 1);
    row([](C& c) { c.requestSbasMask(); }, 3, 33, 4);
    row([](C& c) { c.requestDinamicMode(); }, 3, 34, 1);
    row([](C& c) { c.requestSolutionRate(); }, 3, 35, 1);
    row([](C& c) { c.requestSolutionMask(); }, 3, 37, 3);
    row([](C& c) { c.requestRtkMode(); }, 3, 38, 1);
    row([](C& c) { c.requestRtkQlt(); }, 3, 39, 1);
    row([](C& c) { c.requestFixGnssMask(); }, 3, 40, 1);
    row([](C& c) { c.requestArf(); }, 3, 41, 1);
    row([](C& c) { c.requestAge(); }, 3, 42, 1);
    row([](C& c) { c.requestRefBaseLineLength(); }, 3, 43, 4);
    row([](C& c) { c.requestSolutionMode(); }, 3, 44, 1);
    // Eight floats of four bytes.
    row([](C& c) { c.requestIonoModel(); }, 3, 45, 32);
    row([](C& c) { c.requestTropoCorrMode(); }, 3, 46, 1);
    row([](C& c) { c.requestIonoCorr(); }, 3, 47, 4);
    row([](C& c) { c.requestSbasMode(); }, 3, 48, 1);
    // A 32-bit word and a mode byte lie next to each other, which gives 5 and not the 8 that an
    // aligned struct would take.
    row([](C& c) { c.requestPpsCtrl(); }, 3, 64, 5);
    row([](C& c) { c.requestDateConstrnts(); }, 3, 65, 3);
    row([](C& c) { c.requestStgm(); }, 3, 67, 1);
    row([](C& c) { c.requestLla(); }, 5, 0, 24);
    // 336 bytes are 28 rows of 12.
    row([](C& c) { c.requestOldClbData(); }, 5, 3, 336);
    row([](C& c) { c.requestNewClbData(); }, 5, 4, 336);
    row([](C& c) { c.requestFwrVersions(); }, 6, 0, 8);
    row([](C& c) { c.requestFirmwareType(); }, 6, 6, 1);
    row([](C& c) { c.requestFwrVersionsNew(); }, 6, 7, 24);
    row([](C& c) { c.requestRawDataMode(); }, 8, 0, 1);
    // One source byte and three doubles; like the five bytes of the PPS reply, this counts packed
    // fields.
    row([](C& c) { c.requestBestPos(); }, 8, 1, 25);
    row([](C& c) { c.requestMask(); }, 8, 3, 4);
    row([](C& c) { c.requestRawClockSrc(); }, 8, 4, 1);
    row([](C& c) { c.requestRawClockTlr(); }, 8, 5, 4);
    row([](C& c) { c.requestRawGloL1tau(); }, 8, 6, 4);
    row([](C& c) { c.requestRawGloL2tau(); }, 8, 7, 4);
    row([](C& c) { c.requestReferenceStationId(); }, 8, 9, 2);
    row([](C& c) { c.requestSmoothingMode(); }, 8, 10, 1);
    row([](C& c) { c.requestExtrapolatePoc(); }, 8, 11, 1);
    row([](C& c) { c.requestEnableRtcm(); }, 8, 16, 1);
    // The highest value sets the length: bit 9 lies in the second byte, bit 25 of the KVXB mask in
    // the fourth and bit 10 of the Novatel mask in the second.
    row([](C& c) { c.requestRtsmMaskData(); }, 8, 17, 2); // values 0 to 9
    row([](C& c) { c.requestRtcm2Kvxb(); }, 8, 18, 1);
    row([](C& c) { c.requestEnableKvxb(); }, 8, 32, 1);
    row([](C& c) { c.requestKvxbMaskData(); }, 8, 33, 4); // values 1 to 25
    row([](C& c) { c.requestEnableNovatel(); }, 8, 48, 1);
    row([](C& c) { c.requestNovatelMaskData(); }, 8, 49, 2); // values 0 to 10
    row([](C& c) { c.requestNovatel2Kvxb(); }, 8, 50, 1);
    row([](C& c) { c.requestKx2031N0Reg(55); }, 11, 0, 4);
    row([](C& c) { c.requestKx2031N1Reg(29); }, 11, 1, 4);
    // One byte less leaves five, a length that the engine's sync read can have as well. Such a
    // reply must still count as the answer to this read.
    row([](C& c) { c.requestPrimFrq(); }, 12, 0, 6);
    row([](C& c) { c.requestSecondFrq(); }, 12, 1, 6);
    row([](C& c) { c.requestSbasSatellites(); }, 12, 2, 6);
    // Fourteen 16-bit codes, so the 27 bytes sent end in the middle of the last one.
    row([](C& c) { c.requestLCodes(); }, 12, 3, 28);
    row([](C& c) { c.requestSCodes(); }, 12, 4, 28);
    row([](C& c) { c.requestSwapFrq(); }, 12, 5, 6);
    row([](C& c) { c.requestEnableMode(); }, 13, 0, 1);
    row([](C& c) { c.requestFrqCombMode(); }, 13, 1, 1);
    row([](C& c) { c.requestPppDinamicMode(); }, 13, 2, 1);
    row([](C& c) { c.requestElevationMask(); }, 13, 3, 1);
    row([](C& c) { c.requestCnoMask(); }, 13, 4, 1);
    for (int subId = 5; subId <= 14; ++subId) {
        // The position in this list stands for the sub-id: entry 0 is (13,5) and entry 9 is
        // (13,14). Reordering the entries without the device's sub-ids would pair a read with the
        // wrong key.
        static const Operation floats[] = {
            [](C& c) { c.requestPosAcrEst(); },    [](C& c) { c.requestMaxObjVel(); },
            [](C& c) { c.requestTau(); },          [](C& c) { c.requestTauNoise(); },
            [](C& c) { c.requestTropoAmb(); },     [](C& c) { c.requestTropoAmbNoise(); },
            [](C& c) { c.requestIonoAmb(); },      [](C& c) { c.requestIonoAmbNoise(); },
            [](C& c) { c.requestRngAcrEst(); },    [](C& c) { c.requestPhAcrEst(); }};
        row(floats[subId - 5], 13, subId, 4);
    }
    row([](C& c) { c.requestDbgByte0(); }, 200, 0, 1);
    row([](C& c) { c.requestDbgByte1(); }, 200, 1, 1);
    row([](C& c) { c.requestDbgByte2(); }, 200, 2, 1);
    row([](C& c) { c.requestDbgByte3(); }, 200, 3, 1);
    row([](C& c) { c.requestDebugChannel(); }, 200, 4, 1);
    row([](C& c) { c.requestMsgMaskData(); }, 200, 5, 1);
}

// Checks that a reply which is too short ends its read with requestError and leaves the engine
// ready for the next command, without a resync.
void TestCommandTable::replyOneByteShortIsAnError()
{
    QFETCH(Operation, operation);
    QFETCH(int, type);
    QFETCH(int, subId);
    QFETCH(int, layoutSize);

    SignalSpies spies(engine);
    operation(*engine);
    QCOMPARE(writer->frames.size(), 1);
    // Only the start of the frame matters here: two fixed bytes, the type and the sub-id. The cast
    // to char keeps the low byte, so type 200 is compared as c8.
    QVERIFY(writer->frames.at(0).startsWith(
        QByteArray("\x21\x4E", 2) + char(type) + char(subId)));
    // Bytes that would decode as a plain value, one fewer than the layout holds.
    const int shortLength = layoutSize - 1;
    source->reply(BMT_DATA, QByteArray(shortLength, '\x11'));

    // A failed register read has a report of its own next to the error, just as a successful one
    // has.
    const QList<QByteArray> expected = type == MSG_RF_REGISTERS
                                           ? QList<QByteArray>{"requestError", "kx2031RegFailed"}
                                           : QList<QByteArray>{"requestError"};
    // In step nothing else may answer, so the reply is the read's own, even
    // of a sync read's length.
    QCOMPARE(spies.takeNew(), expected);
    QCOMPARE(argumentsText(spies["requestError"].at(0)),
             QStringLiteral("%1,%2").arg(type).arg(subId));
    QVERIFY(!engine->isResyncing());
    // The engine goes on with the next command.
    QVERIFY(engine->queuedRequests().isEmpty());
    // An engine still waiting for the rest of the reply would keep this command in its queue, and
    // the frame count would stay at 1.
    engine->requestLinkCheck();
    QCOMPARE(writer->frames.size(), 2);
    QCOMPARE(writer->frames.at(1), CommandPayload().toFrame(MSG_CONFIGURATION, 1));
}

void TestCommandTable::bitMaskToVectorReadsBitsOfBytes_data()
{
    QTest::addColumn<QByteArray>("mask");
    // Both ends of the range belong to it: with 0 and 9, bit 9 is still read.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("expected");
    // 21 is bits 0 and 5, and 02 in the second byte is bit 8 + 1 = 9.
    QTest::newRow("bits 0, 5 and 9") << hex("21 02") << 0 << 9 << "0,5,9";
    // 03 has bits 0 and 1 set, but bit 0 lies before the range.
    QTest::newRow("range starts at 1") << hex("03") << 1 << 7 << "1";
    // 80 is bit 7. Bits 8 to 40 lie behind the single byte and must read as clear without touching
    // memory past its end.
    QTest::newRow("beyond the bytes is 0") << hex("80") << 0 << 40 << "7";
    QTest::newRow("empty mask") << QByteArray() << 0 << 31 << "";
    // With the first bit above the last there is nothing to visit, even though the byte is full.
    QTest::newRow("empty range") << hex("ff") << 5 << 4 << "";
    // Positions -3 to -1 do not exist and must not be used as an index or a shift; bits 0 and 1
    // remain.
    QTest::newRow("negative first is skipped") << hex("ff") << -3 << 1 << "0,1";
}

// Calls the decoder directly, so no command is sent and no reply is needed. The enum type only
// labels the results: argumentText turns the list into the numbers that the rows expect.
void TestCommandTable::bitMaskToVectorReadsBitsOfBytes()
{
    QFETCH(QByteArray, mask);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, expected);
    QCOMPARE(argumentText(QVariant::fromValue(engine->bitMaskToVector<RTCM_MASK>(mask, first, last))),
             expected);
}

// The engine needs an event loop but no window, so the main function sets up a core application
// without Qt GUI.
QTEST_GUILESS_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
