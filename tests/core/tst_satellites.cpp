// Satellites in view and used sets from GSA, GSV and the binary satellite
// records, fed through a controller's parser proxy, so that clear requests
// reach the handler as they do in the program.
#include "command/binaryconfigurator.h"
#include "core/controller.h"
#include "core/parserproxy.h"
#include "core/sentencehandler.h"

#include "support/handlerlog.h"
#include "support/nmearecordtext.h"
#include "support/payloadbuilder.h"

#include <QtTest>

namespace {

// A marker for the input lists, not bytes for the parser. Rig::feed compares each input with it
// and raises the clear flag instead of parsing, so a row can place a clear request at an exact
// point between two messages.
const QByteArray kClear("clear request");
// The leading backslash matters to Rig::feed, which takes it as the sign of text input. The
// expected rows show what the block changes: a tagged GSV is named by the signal id in its last
// field, while a plain one is named by the range its satellite number falls in.
const QByteArray kTagBlock("\\s:rcv1,c:1577836800*5B\\");

QByteArray nmea(const char* body)
{
    return nmeaSentence(QString::fromLatin1(body));
}

QByteArray tagged(const char* body)
{
    return kTagBlock + nmea(body);
}

// Entries of messages 23 and 26 as the receiver writes them.
struct Entry
{
    // Zero-based index in the binary messages, not the number the handler publishes. The rows
    // below map 0 to 1, 1 to 2, 2 to 4, 3 to 3, 4 to 5 and 5 to 6, so BeiDou is 2 here but 4 in
    // the expected text.
    quint8 system;
    quint8 id;
    // Azimuth comes before elevation here, as in the payload, while binarySat() and the expected
    // texts put elevation first. The entry {0, 5, 120, 45, ...} therefore reads back as 5|45|120.
    quint16 azimuth;
    // Zero is expected to come out as unknown: the entry for satellite 14 has azimuth 200 and
    // elevation 0 and is published as -|200. The two C/No fields follow the same rule.
    quint8 elevation;
    quint8 snr1;
    quint8 snr2;
    bool used;
    // Written by full2Frame() alone. The default lets rows for message 23 leave both codes out of
    // their braces.
    quint8 code1 = 0;
    quint8 code2 = 0;
};

// Packs each satellite into 8 bytes, in the order of the struct's fields, and adds no count of its
// own. Entries may come in any system order; one of the rows puts SBAS first to show that the
// output order doesn't depend on it.
QByteArray fullFrame(const QList<Entry>& entries)
{
    PayloadBuilder p;
    for (const Entry& e : entries)
        p.u8(e.system).u8(e.id).u16(e.azimuth).u8(e.elevation).u8(e.snr1).u8(e.snr2).u8(e.used);
    return navigationFrame(23, p);
}

// Packs 10 bytes per satellite. The two signal codes sit between the id and the azimuth rather
// than at the end, so this is not the message 23 layout with something appended.
QByteArray full2Frame(const QList<Entry>& entries)
{
    PayloadBuilder p;
    for (const Entry& e : entries) {
        p.u8(e.system).u8(e.id).u8(e.code1).u8(e.code2).u16(e.azimuth).u8(e.elevation);
        p.u8(e.snr1).u8(e.snr2).u8(e.used);
    }
    return navigationFrame(26, p);
}

// Only the five masks vary; the other fields hold fixed values. Bit n stands for satellite n, so
// 0x6 means satellites 1 and 2 and bit 0 names none. BeiDou comes before Galileo in the arguments
// and the payload alike, and swapping two masks would still compile.
QByteArray rsolAtrMasks(quint64 gps, quint64 glonass, quint64 beidou, quint64 galileo, quint64 irnss)
{
    return navigationFrame(21, PayloadBuilder()
                                   .u32(1)
                                   .f32(1.5f)
                                   .f32(0.75f)
                                   .f32(2.5f)
                                   .u64(gps)
                                   .u64(glonass)
                                   .u64(beidou)
                                   .u64(galileo)
                                   .u64(irnss)
                                   .u32(12)
                                   .f32(3.5f)
                                   .u32(2)
                                   .u8(0)
                                   .u8(4)
                                   .u8(0));
}

// One binary satellite message of up to four satellites; ids 0xFFFF leave a slot empty.
template<class Record>
Record group(const char* talker, int count, int number, const QList<int>& ids, const QList<int>& used = {})
{
    // Fields that differ between record types are left alone here: the signal codes of GSV2_FULL,
    // for one, have to be set by the caller.
    Record r;
    r.talker = QString::fromLatin1(talker);
    r.messageCount = quint16(count);
    r.messageNumber = quint16(number);
    // An upper bound from the message count, not the number of ids given: a first message of two
    // with one id still announces 8 satellites.
    r.satellitesInView = quint16(4 * count);
    for (int k = 0; k < 4; ++k) {
        const bool filled = k < ids.size();
        // An id of 0xFFFF inside the list is passed on as it is, while the other fields of that
        // slot still get ordinary values. This builds a slot that is empty by its id alone.
        r.satelliteIds[k] = filled ? quint16(ids.at(k)) : 0xFFFF;
        // The values carry the slot number, so an expected text shows which slot a satellite came
        // from: slot 0 gives 10, 100 and 40, slot 2 gives 12, 102 and 42.
        r.elevations[k] = filled ? quint16(10 + k) : 0xFFFF;
        // An unknown azimuth is -1, unlike the other fields, which use 0xFFFF.
        r.azimuths[k] = filled ? 100 + k : -1;
        r.snrs1[k] = filled ? quint16(40 + k) : 0xFFFF;
        r.snrs2[k] = 0xFFFF;
        // Three states: 1 for used, 0 for present but not used, 0xFFFF for a slot without a
        // satellite.
        r.usedFlags[k] = filled && used.contains(ids.at(k)) ? 1 : (filled ? 0 : 0xFFFF);
    }
    return r;
}

// A satellite text with the fields a binary slot sets; -1 for an unknown elevation or azimuth.
QString binarySat(int id, int elevation, int azimuth, const QString& snr1, const QString& snr2 = QStringLiteral("-"),
                  const QString& names = QStringLiteral("|"), const QString& codes = QStringLiteral("0|0"))
{
    const auto number = [](int v) { return v < 0 ? QStringLiteral("-") : QString::number(v); };
    // The names and codes arguments each hold two columns already joined by a bar, so seven
    // arguments fill nine of the eleven columns. The last two, band name and second-band mark, are
    // fixed as empty and 0, which is what the binary messages are expected to give.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7||0")
        .arg(QString::number(id), number(elevation), number(azimuth), snr1, snr2, names, codes);
}

// A controller with a log on its sentence handler. The log must be declared after the controller,
// because members are built in order and its initializer asks the controller for the handler.
struct Rig
{
    Controller controller;
    HandlerLog log{controller.getSentenceHandler()};

    ParserProxy* proxy() { return controller.getParserProxy(); }

    // Takes one row input and routes it by its first byte. The mode is set anew for each input, so
    // a row can mix sentences and binary frames, as the one with GSA and RSOL_ATR between two GSV
    // messages does.
    void feed(const QByteArray& input)
    {
        // Has to come before the test for text: the marker starts with neither $ nor a backslash
        // and would otherwise be parsed as a binary frame.
        if (input == kClear) {
            controller.getBinaryConfigurator()->clearSatellitesRequested = true;
            return;
        }
        const bool text = input.startsWith('$') || input.startsWith('\\');
        proxy()->setInterfaceMode(text ? INTERFACE_NMEA : INTERFACE_BINARY);
        proxy()->parse(input);
    }

    // Keeps the two satellite calls in the order they were logged and drops the rest, so the
    // expected lists need not mention other handler calls. The bracket in each prefix ties the
    // match to the whole call name.
    QStringList satelliteEntries() const
    {
        QStringList result;
        for (const QString& e : log.entries) {
            if (e.startsWith(QLatin1String("setSatellites(")) || e.startsWith(QLatin1String("setUsedSatellites(")))
                result.append(e);
        }
        return result;
    }
};

} // namespace

// Qt Test runs the private slots in the order declared here and pairs a slot with the one of the
// same name ending in _data. Such a test runs once per row and builds its rig afresh, so no
// pending satellites carry over between rows.
class TestSatellites : public QObject
{
    Q_OBJECT

private slots:
    void satellites_data();
    void satellites();
    void nothingBeforeTheLastMessage();
    void cycleWithoutItsFirstMessageStaysBounded_data();
    void cycleWithoutItsFirstMessageStaysBounded();
    void binaryGroups_data();
    void binaryGroups();
    void clearRequestIsTakenOnce();
    void resetsLeaveCyclesAlone();
    void bandLookups_data();
    void bandLookups();
    void remapping_data();
    void remapping();
    void signalNames_data();
    void signalNames();
};

// Expected entries are compared as text and in order, so a row fixes the sequence of calls as well
// as their content. In the lists, the number before the first semicolon is the published system.
void TestSatellites::satellites_data()
{
    QTest::addColumn<QList<QByteArray>>("inputs");
    QTest::addColumn<QStringList>("expected");

    // id|elevation|azimuth|snr1|snr2|signal1Name|signal2Name|signal1Code|signal2Code|bandName|secondBand
    QTest::newRow("GSV two messages, three bands merged")
        << QList<QByteArray>{nmea("GPGSV,2,1,05,05,45,120,42,12,30,200,38,69,45,120,35,140,30,200,33"),
                             nmea("GPGSV,2,2,05,21,10,300,25")}
        << QStringList{"setSatellites(1; [5|45|120|42|35|L1|L2|0|0|L1|0; 12|30|200|38|33|L1|L5|0|0|L1|0; "
                       "21|10|300|25|-|L1||0|0|L1|0])"};
    // 69 - 64 = 5, so both entries describe satellite 5 and become one. The first to arrive sets
    // the position (45|120) and the band columns (L2|1). The later one adds its C/No of 42 in the
    // first-band column and leaves the position alone.
    QTest::newRow("GSV second band first")
        << QList<QByteArray>{nmea("GPGSV,1,1,02,69,45,120,35,05,40,100,42")}
        << QStringList{"setSatellites(1; [5|45|120|42|35|L1|L2|0|0|L2|1])"};
    // An empty list is still published, which is how the display learns that no GPS satellite is
    // in view.
    QTest::newRow("GSV without satellites") << QList<QByteArray>{nmea("GPGSV,1,1,00")}
                                            << QStringList{"setSatellites(1; [])"};
    // 70 - 64 = 6. The number alone settles the band, so the signal name is filled in even when
    // C/No is missing.
    QTest::newRow("GSV without position or C/No")
        << QList<QByteArray>{nmea("GLGSV,1,1,02,70,,,,03,05,,")}
        << QStringList{"setSatellites(2; [6|-|-|-|-||F2|0|0|F2|1; 3|5|-|-|-|F1||0|0|F1|0])"};
    QTest::newRow("GSV systems one after the other")
        << QList<QByteArray>{nmea("GPGSV,2,1,05,01,10,10,30,02,20,20,31,03,30,30,32,04,40,40,33"),
                             nmea("GPGSV,2,2,05,06,50,50,34"), nmea("GLGSV,1,1,01,65,15,25,40")}
        << QStringList{"setSatellites(1; [1|10|10|30|-|L1||0|0|L1|0; 2|20|20|31|-|L1||0|0|L1|0; "
                       "3|30|30|32|-|L1||0|0|L1|0; 4|40|40|33|-|L1||0|0|L1|0; 6|50|50|34|-|L1||0|0|L1|0])",
                       "setSatellites(2; [1|15|25|-|40||F2|0|0|F2|1])"};
    // Each system has its own pending list. The BeiDou cycle finishes inside the Galileo one and
    // is published first without disturbing it. 140 - 128 = 12 gives the Galileo satellite on E5a.
    QTest::newRow("GSV cycles of two systems interleaved")
        << QList<QByteArray>{nmea("GAGSV,2,1,05,01,10,10,30,02,20,20,31,03,30,30,32,04,40,40,33"),
                             nmea("GBGSV,1,1,01,70,15,25,40"), nmea("GAGSV,2,2,05,140,50,50,34")}
        << QStringList{"setSatellites(4; [6|15|25|-|40||B2|0|0|B2|1])",
                       "setSatellites(3; [1|10|10|30|-|E1||0|0|E1|0; 2|20|20|31|-|E1||0|0|E1|0; "
                       "3|30|30|32|-|E1||0|0|E1|0; 4|40|40|33|-|E1||0|0|E1|0; 12|50|50|-|34||E5a|0|0|E5a|1])"};
    // A talker that covers several systems has no band table, so 69 is not reduced to 5 and both
    // satellites stay separate and unnamed.
    QTest::newRow("GSV of several systems under 17")
        << QList<QByteArray>{nmea("GNGSV,1,1,02,05,45,120,42,69,45,120,35")}
        << QStringList{"setSatellites(17; [5|45|120|42|-|||0|0||0; 69|45|120|35|-|||0|0||0])"};
    // A number outside the SBAS band, here 170, is still listed but gets no signal name.
    QTest::newRow("GSV of SBAS under 6")
        << QList<QByteArray>{nmea("GSGSV,1,1,02,123,30,150,40,170,20,100,30")}
        << QStringList{"setSatellites(6; [123|30|150|40|-|L1||0|0|L1|0; 170|20|100|30|-|||0|0||0])"};
    QTest::newRow("GSV of an unknown talker") << QList<QByteArray>{nmea("GQGSV,1,1,01,05,45,120,42")}
                                              << QStringList();
    // Message 1 discards what the unfinished cycle left, so satellites 12, 14 and 15 do not reach
    // the next list.
    QTest::newRow("GSV lost last message: the next cycle starts afresh")
        << QList<QByteArray>{nmea("GPGSV,2,1,05,05,45,120,42,12,30,200,38,14,10,10,10,15,11,11,11"),
                             nmea("GPGSV,2,1,05,05,46,121,43,07,31,201,39,08,40,40,40,09,41,41,41"),
                             nmea("GPGSV,2,2,05,21,10,300,25")}
        << QStringList{"setSatellites(1; [5|46|121|43|-|L1||0|0|L1|0; 7|31|201|39|-|L1||0|0|L1|0; "
                       "8|40|40|40|-|L1||0|0|L1|0; 9|41|41|41|-|L1||0|0|L1|0; 21|10|300|25|-|L1||0|0|L1|0])"};
    // The request is carried out before the satellites of the arriving message are added, which is
    // why 21 survives and the four of the first message do not.
    QTest::newRow("GSV clear request between messages")
        << QList<QByteArray>{nmea("GPGSV,2,1,05,05,45,120,42,12,30,200,38,14,10,10,10,15,11,11,11"), kClear,
                             nmea("GPGSV,2,2,05,21,10,300,25")}
        << QStringList{"setSatellites(1; [21|10|300|25|-|L1||0|0|L1|0])"};
    // The GQ sentence publishes nothing itself, yet it uses up the request, and the pending GPS
    // list is emptied by it.
    QTest::newRow("GSV clear request taken by an unknown talker")
        << QList<QByteArray>{nmea("GPGSV,2,1,05,05,45,120,42,12,30,200,38,14,10,10,10,15,11,11,11"), kClear,
                             nmea("GQGSV,1,1,01,05,45,120,42"), nmea("GPGSV,2,2,05,21,10,300,25")}
        << QStringList{"setSatellites(1; [21|10|300|25|-|L1||0|0|L1|0])"};
    // GSA and RSOL_ATR publish used sets but leave the request standing, so the second GPGSV still
    // finds it and drops the first message's satellites.
    QTest::newRow("GSV clear request waits for the next GSV, not GSA or RSOL_ATR")
        << QList<QByteArray>{nmea("GPGSV,2,1,05,05,45,120,42,12,30,200,38,14,10,10,10,15,11,11,11"), kClear,
                             nmea("GPGSA,A,3,05,,,,,,,,,,,,2.5,1.3,2.1"), rsolAtrMasks(0, 0, 0, 0, 0),
                             nmea("GPGSV,2,2,05,21,10,300,25")}
        << QStringList{"setUsedSatellites(1; {5})", "setUsedSatellites(1; {})", "setUsedSatellites(2; {})",
                       "setUsedSatellites(4; {})", "setUsedSatellites(3; {})", "setUsedSatellites(5; {})",
                       "setSatellites(1; [21|10|300|25|-|L1||0|0|L1|0])"};

    // GPS number 40 becomes SBAS 40 + 87 = 127 and moves to a list of its own, published after the
    // GPS one.
    QTest::newRow("GSV tagged: SBAS numbers move to SBAS")
        << QList<QByteArray>{tagged("GPGSV,1,1,02,03,50,100,45,40,30,200,40,1")}
        << QStringList{"setSatellites(1; [3|50|100|45|-|L1 C/A||0|0|L1 C/A|0])",
                       "setSatellites(6; [127|30|200|40|-|L1||0|0|L1|0])"};
    // The number becomes 70 - 64 = 6 as in a plain sentence, but the band comes from the signal
    // id. The C/No therefore lands in the first column under G1 C/A, not in the second under F2.
    QTest::newRow("GSV tagged GLONASS numbers above 64")
        << QList<QByteArray>{tagged("GLGSV,1,1,01,70,20,50,33,1")}
        << QStringList{"setSatellites(2; [6|20|50|33|-|G1 C/A||0|0|G1 C/A|0])"};
    // Two signals of one satellite are two cycles here and are not merged: the second list
    // replaces 45 with 44 in the other column.
    QTest::newRow("GSV tagged, one cycle per signal")
        << QList<QByteArray>{tagged("GPGSV,1,1,01,03,50,100,45,1"), tagged("GPGSV,1,1,01,03,50,100,44,8")}
        << QStringList{"setSatellites(1; [3|50|100|45|-|L1 C/A||0|0|L1 C/A|0])",
                       "setSatellites(1; [3|50|100|-|44||L5-Q|0|0|L5-Q|1])"};
    // BeiDou uses another offset: 66 + 55 = 121. The SBAS satellite arrives in message 1 but waits
    // for the last message, and it is put in the first column as L1 although the BeiDou signal is
    // a second-band one.
    QTest::newRow("GSV tagged, two messages, BeiDou SBAS numbers")
        << QList<QByteArray>{tagged("GBGSV,2,1,05,01,10,10,30,02,20,20,31,66,30,30,32,04,40,40,33,5"),
                             tagged("GBGSV,2,2,05,06,50,50,34,5")}
        << QStringList{"setSatellites(4; [1|10|10|-|30||B2-a|0|0|B2-a|1; 2|20|20|-|31||B2-a|0|0|B2-a|1; "
                       "4|40|40|-|33||B2-a|0|0|B2-a|1; 6|50|50|-|34||B2-a|0|0|B2-a|1])",
                       "setSatellites(6; [121|30|30|32|-|L1||0|0|L1|0])"};
    // 40 would have become SBAS 127. The new message 1 drops the pending SBAS list along with the
    // GPS one, so no entry for system 6 appears.
    QTest::newRow("GSV tagged lost last message drops its SBAS satellites too")
        << QList<QByteArray>{tagged("GPGSV,2,1,05,40,10,10,30,02,20,20,31,03,30,30,32,04,40,40,33,1"),
                             tagged("GPGSV,1,1,01,05,50,50,34,1")}
        << QStringList{"setSatellites(1; [5|50|50|34|-|L1 C/A||0|0|L1 C/A|0])"};
    QTest::newRow("GSV plain and tagged agree on GPS numbers")
        << QList<QByteArray>{nmea("GPGSV,1,1,01,05,45,120,42"), tagged("GPGSV,1,1,01,05,45,120,42,1")}
        << QStringList{"setSatellites(1; [5|45|120|42|-|L1||0|0|L1|0])",
                       "setSatellites(1; [5|45|120|42|-|L1 C/A||0|0|L1 C/A|0])"};

    // 70 - 64 = 6 and 140 - 128 = 12; the empty field between them is skipped rather than read as
    // satellite 0.
    QTest::newRow("GSA plain: band numbers to satellite ids")
        << QList<QByteArray>{nmea("GPGSA,A,3,05,70,,140,,,,,,,,,2.5,1.3,2.1")}
        << QStringList{"setUsedSatellites(1; {5,6,12})"};
    // The used set comes out sorted by the reduced ids, not in the order of the sentence: 65, 70,
    // 03 give 1, 6, 3 and are published as 1, 3, 6.
    QTest::newRow("GSA plain GLONASS second band")
        << QList<QByteArray>{nmea("GLGSA,A,3,65,70,03,,,,,,,,,,2.5,1.3,2.1")}
        << QStringList{"setUsedSatellites(2; {1,3,6})"};
    // Without a system id there is no telling whose satellite 70 is, so the number stays. GSA uses
    // system 0 for this talker, where the GSV row above has 17.
    QTest::newRow("GSA plain GN keeps numbers, under 0")
        << QList<QByteArray>{nmea("GNGSA,A,3,05,70,,,,,,,,,,,2.5,1.3,2.1")} << QStringList{"setUsedSatellites(0; {5,70})"};
    QTest::newRow("GSA plain GS under 0") << QList<QByteArray>{nmea("GSGSA,A,3,123,,,,,,,,,,,,2.5,1.3,2.1")}
                                          << QStringList{"setUsedSatellites(0; {123})"};
    QTest::newRow("GSA plain without satellites") << QList<QByteArray>{nmea("GAGSA,A,1,,,,,,,,,,,,,,,")}
                                                  << QStringList{"setUsedSatellites(3; {})"};
    QTest::newRow("GSA of an unknown talker") << QList<QByteArray>{nmea("GQGSA,A,3,05,,,,,,,,,,,,2.5,1.3,2.1")}
                                              << QStringList();
    // A tagged GSA publishes the SBAS set first and the system's own set second, the reverse of a
    // tagged GSV. The SBAS set goes out even when empty, as the next rows show.
    QTest::newRow("GSA tagged GN with GPS system id")
        << QList<QByteArray>{tagged("GNGSA,A,3,05,40,,,,,,,,,,,2.5,1.3,2.1,1")}
        << QStringList{"setUsedSatellites(6; {127})", "setUsedSatellites(1; {5})"};
    // The system id in the sentence is not the published number: 6 stands for IRNSS here and is
    // published as 5.
    QTest::newRow("GSA tagged IRNSS system id")
        << QList<QByteArray>{tagged("GNGSA,A,3,03,,,,,,,,,,,,2.5,1.3,2.1,6")}
        << QStringList{"setUsedSatellites(6; {})", "setUsedSatellites(5; {3})"};
    QTest::newRow("GSA tagged GLONASS numbers above 64")
        << QList<QByteArray>{tagged("GNGSA,A,3,70,40,,,,,,,,,,,2.5,1.3,2.1,2")}
        << QStringList{"setUsedSatellites(6; {127})", "setUsedSatellites(2; {6})"};
    QTest::newRow("GSA tagged unknown system id")
        << QList<QByteArray>{tagged("GNGSA,A,3,07,,,,,,,,,,,,2.5,1.3,2.1,5")}
        << QStringList{"setUsedSatellites(6; {})", "setUsedSatellites(0; {7})"};

    // The masks set bits on both sides of each limit. GPS bits 0 and 33 are ignored while 1 and 32
    // count; GLONASS stops at 24, BeiDou at 36 and IRNSS at 22. Galileo bit 33 must survive, so a
    // mask has to be handled as more than 32 bits.
    QTest::newRow("RSOL_ATR masks")
        << QList<QByteArray>{rsolAtrMasks((1ULL << 0) | (1ULL << 1) | (1ULL << 32) | (1ULL << 33),
                                          (1ULL << 24) | (1ULL << 25), (1ULL << 4) | (1ULL << 5) | (1ULL << 36) | (1ULL << 37),
                                          1ULL << 33, (1ULL << 22) | (1ULL << 23))}
        << QStringList{"setUsedSatellites(1; {1,32})", "setUsedSatellites(2; {24})", "setUsedSatellites(4; {5,36})",
                       "setUsedSatellites(3; {33})", "setUsedSatellites(5; {22})"};
    // Nothing is compared with the previous message: the repeated 0x6 publishes all five sets
    // again. 0x12 has bits 1 and 4 set, so satellite 2 leaves and 4 joins.
    QTest::newRow("RSOL_ATR masks change")
        << QList<QByteArray>{rsolAtrMasks(0x6, 0, 0, 0, 0), rsolAtrMasks(0x6, 0, 0, 0, 0), rsolAtrMasks(0x12, 0, 0, 0, 0)}
        << QStringList{"setUsedSatellites(1; {1,2})", "setUsedSatellites(2; {})", "setUsedSatellites(4; {})",
                       "setUsedSatellites(3; {})", "setUsedSatellites(5; {})", "setUsedSatellites(1; {1,2})",
                       "setUsedSatellites(2; {})", "setUsedSatellites(4; {})", "setUsedSatellites(3; {})",
                       "setUsedSatellites(5; {})", "setUsedSatellites(1; {1,4})", "setUsedSatellites(2; {})",
                       "setUsedSatellites(4; {})", "setUsedSatellites(3; {})", "setUsedSatellites(5; {})"};

    // Five GPS satellites do not fit one record of four slots, yet they must come out as a single
    // list. For each system the used set is published before the satellite list.
    QTest::newRow("GSV_FULL frame: systems in index order, SBAS under 6")
        << QList<QByteArray>{fullFrame({{5, 130, 150, 35, 40, 0, true},
                                        {0, 5, 120, 45, 42, 0, true},
                                        {0, 12, 0, 0, 0, 0, false},
                                        {0, 14, 200, 0, 30, 28, false},
                                        {0, 15, 210, 15, 31, 29, true},
                                        {0, 16, 220, 16, 32, 30, true}})}
        << QStringList{"setUsedSatellites(1; {5,15,16})",
                       "setSatellites(1; [" + binarySat(5, 45, 120, "42") + "; " + binarySat(12, -1, -1, "-") +
                           "; " + binarySat(14, -1, 200, "30", "28") + "; " + binarySat(15, 15, 210, "31", "29") +
                           "; " + binarySat(16, 16, 220, "32", "30") + "])",
                       "setUsedSatellites(6; {130})", "setSatellites(6; [" + binarySat(130, 35, 150, "40") + "])"};
    // A code has a meaning per system: 0 is L1 C/A for GPS but E1 B for Galileo. A code without a
    // name gives unknown, and the second name is shown even where the second C/No is missing.
    QTest::newRow("GSV2_FULL frame: signal names of the codes")
        << QList<QByteArray>{full2Frame({{0, 5, 120, 45, 42, 38, true, 0, 8},
                                         {1, 7, 90, 30, 40, 0, false, 2, 20},
                                         {3, 11, 45, 60, 44, 41, true, 0, 4}})}
        << QStringList{
               "setUsedSatellites(1; {5})",
               "setSatellites(1; [" + binarySat(5, 45, 120, "42", "38", "L1 C/A|L5(I)", "0|8") + "])",
               "setUsedSatellites(2; {})",
               "setSatellites(2; [" + binarySat(7, 30, 90, "40", "-", "G2 SP|unknown", "2|20") + "])",
               "setUsedSatellites(3; {11})",
               "setSatellites(3; [" + binarySat(11, 60, 45, "44", "41", "E1 B|E5B(I)", "0|4") + "])"};
    QTest::newRow("GSV2_FULL SBAS and IRNSS names")
        << QList<QByteArray>{full2Frame({{5, 131, 10, 20, 30, 0, true, 3, 0}, {4, 2, 15, 25, 35, 0, false, 4, 9}})}
        << QStringList{"setUsedSatellites(5; {})",
                       "setSatellites(5; [" + binarySat(2, 25, 15, "35", "-", "SPS S-band(Q)|unknown", "4|9") + "])",
                       "setUsedSatellites(6; {131})",
                       "setSatellites(6; [" + binarySat(131, 20, 10, "30", "-", "L5(I+Q)|L1 C/A", "3|0") + "])"};
    // The second frame has no used satellite, so an empty used set must go out to clear the 9 of
    // the first.
    QTest::newRow("GSV_FULL frames in turn replace the list")
        << QList<QByteArray>{fullFrame({{2, 9, 10, 10, 30, 0, true}}), fullFrame({{2, 8, 20, 20, 31, 0, false}})}
        << QStringList{"setUsedSatellites(4; {9})", "setSatellites(4; [" + binarySat(9, 10, 10, "30") + "])",
                       "setUsedSatellites(4; {})", "setSatellites(4; [" + binarySat(8, 20, 20, "31") + "])"};
}

// The table of inputs against the satellite lists and used sets they give.
void TestSatellites::satellites()
{
    QFETCH(QList<QByteArray>, inputs);
    QFETCH(QStringList, expected);

    Rig rig;
    for (const QByteArray& input : inputs)
        rig.feed(input);
    QCOMPARE(rig.satelliteEntries(), expected);
    // Rows with a clear request must have used it up by their last input, and the others must not
    // have raised it.
    QVERIFY(!rig.controller.getBinaryConfigurator()->clearSatellitesRequested);
}

// A cycle is published whole with its last message, not before.
void TestSatellites::nothingBeforeTheLastMessage()
{
    Rig rig;
    rig.feed(nmea("GPGSV,3,1,09,01,10,10,30,02,20,20,31,03,30,30,32,04,40,40,33"));
    rig.feed(nmea("GPGSV,3,2,09,05,10,10,30,06,20,20,31,07,30,30,32,08,40,40,33"));
    QCOMPARE(rig.satelliteEntries(), QStringList());
    rig.feed(nmea("GPGSV,3,3,09,09,10,10,30"));
    QCOMPARE(rig.satelliteEntries().size(), 1);
    // The text has one semicolon after the system number and eight between the nine satellites.
    QCOMPARE(rig.satelliteEntries().at(0).count(QLatin1Char(';')), 1 + 8);

    // The pending list of GPS is empty again: a lone last message publishes itself only.
    rig.log.clear();
    rig.feed(nmea("GPGSV,3,3,09,09,10,10,30"));
    QCOMPARE(rig.satelliteEntries(), QStringList{"setSatellites(1; [9|10|10|30|-|L1||0|0|L1|0])"});
}

void TestSatellites::cycleWithoutItsFirstMessageStaysBounded_data()
{
    // The sentence body without satellites; the test appends four to each copy it sends.
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("tagged");
    // The message number never reads 1: garbled, or empty (read as 0).
    QTest::newRow("always message 2 of 3") << "GPGSV,3,2,12" << "GPGSV,3,3,12" << false;
    QTest::newRow("empty message number") << "GPGSV,3,,12" << "GPGSV,3,3,12" << false;
    QTest::newRow("tagged, SBAS numbers") << "GPGSV,3,2,12" << "GPGSV,3,3,12" << true;
}

// Satellites of messages that never reach a first message are not kept without end.
void TestSatellites::cycleWithoutItsFirstMessageStaysBounded()
{
    QFETCH(QString, head);
    QFETCH(QString, last);
    QFETCH(bool, tagged);

    Rig rig;
    // The fetched flag hides the helper function of the same name, so the tag block is put in
    // front by hand.
    const auto feed = [&](const QString& body) {
        const QByteArray sentence = nmeaSentence(body);
        rig.feed(tagged ? kTagBlock + sentence : sentence);
    };
    // Runs on across all 500 messages, so plain sentences carry the numbers 1 to 2000 without
    // repeats. Repeated numbers could be merged and would hide a list that keeps growing.
    int number = 1;
    for (int message = 0; message < 500; ++message) {
        QString body = head;
        for (int k = 0; k < 4; ++k, ++number) {
            // Tagged: GPS numbers 33 to 63 move to SBAS, the others stay GPS.
            const int id = tagged ? 33 + number % 31 : number;
            body += QStringLiteral(",%1,10,100,40").arg(tagged ? id + 1000 * (number % 2) : id);
        }
        feed(body);
    }
    // None of the 500 messages is the last of its cycle, so nothing may have been published yet.
    QCOMPARE(rig.satelliteEntries(), QStringList());
    feed(last + QStringLiteral(",40,10,100,40"));
    const QStringList published = rig.satelliteEntries();
    // Without this check an empty result would pass, as the loop below would have nothing to test.
    QVERIFY(!published.isEmpty());
    for (const QString& entry : published)
        QVERIFY2(entry.count(QLatin1Char(';')) <= 12, qPrintable(entry.left(200)));
}

void TestSatellites::binaryGroups_data()
{
    QTest::addColumn<QList<GSV_FULL>>("groups");
    QTest::addColumn<QList<QByteArray>>("between"); // fed after the group of the same index
    QTest::addColumn<QStringList>("expected");

    // The numbers follow from the slot, not the satellite: s5 and s7 sit in slot 0 and s9 in slot
    // 1.
    const QString s5 = binarySat(5, 10, 100, "40");
    const QString s7 = binarySat(7, 10, 100, "40");
    const QString s9 = binarySat(9, 11, 101, "41");
    QTest::newRow("lost last message: ids and used marks start afresh")
        << QList<GSV_FULL>{group<GSV_FULL>("GP", 2, 1, {5, 6, 8, 10}, {5}), group<GSV_FULL>("GP", 1, 1, {7}, {7})}
        << QList<QByteArray>{{}, {}} << QStringList{"setUsedSatellites(1; {7})", "setSatellites(1; [" + s7 + "])"};
    // Satellite 5 was marked as used before the request. It must vanish from the used set as well
    // as from the list, leaving the 9 of the second message.
    QTest::newRow("clear request between messages empties the used marks")
        << QList<GSV_FULL>{group<GSV_FULL>("GP", 2, 1, {5}, {5}), group<GSV_FULL>("GP", 2, 2, {6, 9}, {9})}
        << QList<QByteArray>{kClear, {}}
        << QStringList{"setUsedSatellites(1; {9})",
                       "setSatellites(1; [" + binarySat(6, 10, 100, "40") + "; " + s9 + "])"};
    QTest::newRow("SBAS group under 6") << QList<GSV_FULL>{group<GSV_FULL>("GS", 1, 1, {125}, {125})}
                                        << QList<QByteArray>{{}}
                                        << QStringList{"setUsedSatellites(6; {125})",
                                                       "setSatellites(6; [" + binarySat(125, 10, 100, "40") + "])"};
    // An empty group publishes the list alone, with no used set before it.
    QTest::newRow("empty SBAS group clears 6") << QList<GSV_FULL>{group<GSV_FULL>("GS", 1, 1, {})}
                                               << QList<QByteArray>{{}} << QStringList{"setSatellites(6; [])"};
    // Binary GN groups go under 0, while a GSV sentence of the same talker goes under 17.
    QTest::newRow("several-systems talker under 0")
        << QList<GSV_FULL>{group<GSV_FULL>("GN", 1, 1, {5}, {5})} << QList<QByteArray>{{}}
        << QStringList{"setUsedSatellites(0; {5})", "setSatellites(0; [" + s5 + "])"};
    QTest::newRow("unknown talker") << QList<GSV_FULL>{group<GSV_FULL>("GQ", 1, 1, {5}, {5})} << QList<QByteArray>{{}}
                                    << QStringList();
    // The first two slots have no id but do have an elevation and C/No, so the id has to decide
    // what is skipped. Satellite 5 is in slot 2, hence 12, 102 and 42.
    QTest::newRow("last message with empty slots in front")
        << QList<GSV_FULL>{[] {
               GSV_FULL r = group<GSV_FULL>("GA", 1, 1, {0xFFFF, 0xFFFF, 5}, {5});
               return r;
           }()}
        << QList<QByteArray>{{}}
        << QStringList{"setUsedSatellites(3; {5})", "setSatellites(3; [" + binarySat(5, 12, 102, "42") + "])"};
}

// Binary satellite messages built by hand, for cycles a whole frame never shows.
void TestSatellites::binaryGroups()
{
    QFETCH(QList<GSV_FULL>, groups);
    QFETCH(QList<QByteArray>, between);
    QFETCH(QStringList, expected);

    Rig rig;
    for (int i = 0; i < groups.size(); ++i) {
        // Emits the proxy's own signal, so the handler gets the record as if it had been parsed,
        // with message counts and numbers the test chooses.
        emit rig.proxy()->sentenceIsReceived(groups.at(i));
        // value() gives an empty array past the end of the list, so an index without an input is
        // simply passed over.
        if (!between.value(i).isEmpty())
            rig.feed(between.at(i));
    }
    QCOMPARE(rig.satelliteEntries(), expected);

    // GSV2_FULL collects its cycles the same way.
    Rig rig2;
    for (int i = 0; i < groups.size(); ++i) {
        const GSV_FULL& g = groups.at(i);
        // Copied field by field so that the same rows and expected texts serve both record types.
        GSV2_FULL r;
        r.talker = g.talker;
        r.messageCount = g.messageCount;
        r.messageNumber = g.messageNumber;
        r.satellitesInView = g.satellitesInView;
        for (int k = 0; k < 4; ++k) {
            r.satelliteIds[k] = g.satelliteIds[k];
            r.elevations[k] = g.elevations[k];
            r.azimuths[k] = g.azimuths[k];
            r.snrs1[k] = g.snrs1[k];
            r.snrs2[k] = g.snrs2[k];
            r.usedFlags[k] = g.usedFlags[k];
            r.signal1Codes[k] = r.signal2Codes[k] = 0xFFFF;
        }
        emit rig2.proxy()->sentenceIsReceived(r);
        if (!between.value(i).isEmpty())
            rig2.feed(between.at(i));
    }
    QStringList actual2 = rig2.satelliteEntries();
    // The missing codes come out as unknown names and 65535 here, whereas GSV_FULL has empty names
    // and 0. Rewriting those columns makes the texts comparable:
    // 5|10|100|40|-|unknown|unknown|65535|65535||0 becomes 5|10|100|40|-|||0|0||0.
    actual2.replaceInStrings(QStringLiteral("|unknown|unknown|65535|65535|"), QStringLiteral("|||0|0|"));
    QCOMPARE(actual2, expected);
}

// A clear request is taken by the next satellite message and then reset.
void TestSatellites::clearRequestIsTakenOnce()
{
    Rig rig;
    BinaryConfigurator* engine = rig.controller.getBinaryConfigurator();
    engine->clearSatellitesRequested = true;
    rig.feed(nmea("GPGSA,A,3,05,,,,,,,,,,,,2.5,1.3,2.1"));
    rig.feed(rsolAtrMasks(0x2, 0, 0, 0, 0));
    // Neither the used satellites of GSA nor those of RSOL_ATR count as the satellite message that
    // takes the request.
    QVERIFY(engine->clearSatellitesRequested);
    rig.feed(fullFrame({{0, 5, 120, 45, 42, 0, true}}));
    QVERIFY(!engine->clearSatellitesRequested);

    // A handler without a controller has nobody to ask.
    SentenceHandler alone;
    ParserProxy proxy;
    alone.setParserProxy(&proxy);
    // The mode is set by hand because this part does not go through Rig::feed.
    proxy.setInterfaceMode(INTERFACE_NMEA);
    HandlerLog log(&alone);
    proxy.parse(nmea("GPGSV,1,1,01,05,45,120,42"));
    QCOMPARE(log.entries, QStringList{"setSatellites(1; [5|45|120|42|-|L1||0|0|L1|0])"});
}

// The reset notices clear the windows but leave the cycle being collected alone.
void TestSatellites::resetsLeaveCyclesAlone()
{
    Rig rig;
    rig.feed(nmea("GPGSV,2,1,05,05,45,120,42,12,30,200,38,14,10,10,10,15,11,11,11"));
    // Both notices arrive between the two messages of one GPS cycle, while four satellites are
    // pending.
    rig.proxy()->showLastData({4, 23, 26});
    rig.proxy()->showLastDataNavSystems({1});
    // Drops whatever the notices logged, so the comparison sees just what the closing message
    // publishes.
    rig.log.clear();
    rig.feed(nmea("GPGSV,2,2,05,21,10,300,25"));
    QCOMPARE(rig.satelliteEntries(),
             QStringList{"setSatellites(1; [5|45|120|42|-|L1||0|0|L1|0; 12|30|200|38|-|L1||0|0|L1|0; "
                         "14|10|10|10|-|L1||0|0|L1|0; 15|11|11|11|-|L1||0|0|L1|0; 21|10|300|25|-|L1||0|0|L1|0])"});
}

// The offset is added to the sentence number to get the satellite id: 65 with -64 is 1, and 192
// with -128 is 64. A number that fits no band gives signal id 0, an empty name and offset 0, which
// leaves it unchanged.
void TestSatellites::bandLookups_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("signalId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("bandIndex");

    QTest::newRow("common row") << 1 << 0 << 0 << "-" << 0 << 0;
    QTest::newRow("GPS L1") << 1 << 64 << 7 << "L1" << 0 << 0;
    QTest::newRow("GPS L2") << 1 << 65 << 8 << "L2" << -64 << 1;
    QTest::newRow("GPS L5") << 1 << 192 << 9 << "L5" << -128 << 1;
    QTest::newRow("GPS beyond the bands") << 1 << 193 << 0 << "" << 0 << 0;
    QTest::newRow("GLONASS F2") << 2 << 100 << 11 << "F2" << -64 << 1;
    QTest::newRow("Galileo E5b") << 3 << 70 << 13 << "E5b" << -64 << 1;
    QTest::newRow("Galileo E5a") << 3 << 130 << 14 << "E5a" << -128 << 1;
    QTest::newRow("BeiDou B2") << 4 << 66 << 16 << "B2" << -64 << 1;
    QTest::newRow("IRNSS S") << 5 << 80 << 19 << "S" << -64 << 1;
    QTest::newRow("SBAS") << 6 << 160 << 20 << "L1" << 0 << 0;
    QTest::newRow("SBAS below its band") << 6 << 5 << 0 << "" << 0 << 0;
    QTest::newRow("several systems") << 17 << 5 << 0 << "" << 0 << 0;
}

void TestSatellites::bandLookups()
{
    QFETCH(int, system);
    QFETCH(int, number);
    QFETCH(int, signalId);
    QFETCH(QString, name);
    QFETCH(int, offset);
    QFETCH(int, bandIndex);

    SentenceHandler handler;
    const SignalBand band = handler.signalBandById(system, number);
    QCOMPARE(band.signalId, signalId);
    QCOMPARE(band.name, name);
    QCOMPARE(band.idOffset, offset);
    QCOMPARE(band.bandIndex, bandIndex);
    // The offset must be the same whether it is looked up by number or by signal id.
    QCOMPARE(signalIdOffset(signalId), offset);
    const QList<SignalBand> bands = handler.bandsForSystem(system);
    QCOMPARE(bands.first().name, QStringLiteral("-"));
    // Counts include the common row named "-", which comes first in each list. Systems not in the
    // map, such as 17, have that row alone, hence the default of 1.
    const QMap<int, int> rowsPerSystem{{1, 4}, {2, 3}, {3, 4}, {4, 3}, {5, 3}, {6, 2}};
    QCOMPARE(bands.size(), rowsPerSystem.value(system, 1));
    // The talker lookups are checked against the system lookups, so both ways into the band table
    // must agree.
    const QString talker = QMap<int, QString>{{1, "GP"}, {2, "GL"}, {3, "GA"}, {4, "GB"}, {5, "GI"}, {6, "GS"},
                                              {17, "GN"}}.value(system);
    QCOMPARE(handler.signalIdByTalker(talker, number), signalId);
    QCOMPARE(handler.bandsForTalker(talker).size(), bands.size());
}

// Rows sit on both sides of the limits. To SBAS, GPS, GLONASS, Galileo and IRNSS numbers gain 87
// (33 to 120, 37 to 124) and BeiDou numbers gain 55 (65 to 120). GLONASS 65 to 99 lose 64 instead,
// and 100 is left as it is.
void TestSatellites::remapping_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("toSystem");
    QTest::addColumn<int>("toNumber");

    QTest::newRow("GPS 32 stays") << 1 << 32 << 1 << 32;
    QTest::newRow("GPS 33 SBAS") << 1 << 33 << 6 << 120;
    QTest::newRow("GPS 64 stays") << 1 << 64 << 1 << 64;
    QTest::newRow("GPS 70 SBAS") << 1 << 70 << 6 << 157;
    QTest::newRow("GPS 71 stays") << 1 << 71 << 1 << 71;
    QTest::newRow("GLONASS 64 SBAS") << 2 << 64 << 6 << 151;
    QTest::newRow("GLONASS 65 to 1") << 2 << 65 << 2 << 1;
    QTest::newRow("GLONASS 99 to 35") << 2 << 99 << 2 << 35;
    QTest::newRow("GLONASS 100 stays") << 2 << 100 << 2 << 100;
    QTest::newRow("Galileo 36 stays") << 3 << 36 << 3 << 36;
    QTest::newRow("Galileo 37 SBAS") << 3 << 37 << 6 << 124;
    QTest::newRow("BeiDou 64 stays") << 4 << 64 << 4 << 64;
    QTest::newRow("BeiDou 65 SBAS") << 4 << 65 << 6 << 120;
    QTest::newRow("IRNSS 33 SBAS") << 5 << 33 << 6 << 120;
    QTest::newRow("SBAS unchanged") << 6 << 40 << 6 << 40;
    QTest::newRow("several systems unchanged") << 17 << 40 << 17 << 40;
}

void TestSatellites::remapping()
{
    QFETCH(int, system);
    QFETCH(int, number);
    QFETCH(int, toSystem);
    QFETCH(int, toNumber);
    const QPair<SatNavSysEnum, int> r = SentenceHandler::remapSatelliteId(SatNavSysEnum(system), number);
    QCOMPARE(int(r.first), toSystem);
    QCOMPARE(r.second, toNumber);
}

// One id is looked up in two numberings that must not be mixed: for GPS, 1 is L1 C/A in NMEA but
// L1 P in the binary messages, and 0 is unknown in the first but L1 C/A in the second. The
// second-band mark belongs to the NMEA meaning.
void TestSatellites::signalNames_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("nmeaName");
    QTest::addColumn<bool>("secondBand");
    QTest::addColumn<QString>("binaryName");

    QTest::newRow("GPS 1 / 1") << 1 << 1 << "L1 C/A" << false << "L1 P";
    QTest::newRow("GPS 4 / 4") << 1 << 4 << "L2 P(Y)" << true << "L2 P(Y)";
    QTest::newRow("GPS 8 / 8") << 1 << 8 << "L5-Q" << true << "L5(I)";
    QTest::newRow("GPS 0 / 0") << 1 << 0 << "unknown" << false << "L1 C/A";
    QTest::newRow("GPS 13 / 13") << 1 << 13 << "unknown" << false << "L1C-(D+P)";
    QTest::newRow("GPS 14 / 14") << 1 << 14 << "unknown" << false << "unknown";
    QTest::newRow("GLONASS 4 / 4") << 2 << 4 << "GLONASS (M) G2 P" << true << "G1A";
    QTest::newRow("Galileo 5 / 5") << 3 << 5 << "E6-BC" << true << "E5B(Q)";
    QTest::newRow("Galileo 6 / 6") << 3 << 6 << "L1-A" << false << "E5B(I+Q)";
    QTest::newRow("BeiDou 12 / 12") << 4 << 12 << "B2Q" << true << "B3(Q)";
    QTest::newRow("BeiDou 4 / 4") << 4 << 4 << "B1A" << false << "B2I";
    QTest::newRow("IRNSS 2 / 2") << 5 << 2 << "S-SPS" << true << "SPS L5(I+Q)";
    QTest::newRow("IRNSS 5 / 5") << 5 << 5 << "L1-SPS" << false << "SPS S-band(I+Q)";
    QTest::newRow("SBAS 9 / 3") << 6 << 9 << "L1" << false << "unknown";
    QTest::newRow("no system") << 0 << 1 << "unknown" << false << "unknown";
    QTest::newRow("negative id") << 1 << -1 << "unknown" << false << "unknown";
}

void TestSatellites::signalNames()
{
    QFETCH(int, system);
    QFETCH(int, id);
    QFETCH(QString, nmeaName);
    QFETCH(bool, secondBand);
    QFETCH(QString, binaryName);
    QCOMPARE(signalName(system, id), nmeaName);
    QCOMPARE(SentenceHandler::isSecondBand(system, id), secondBand);
    QCOMPARE(SentenceHandler::binarySignalName(system, id), binaryName);
    const SignalBand band = SentenceHandler::bandForNmeaSignal(system, id);
    // In a band made from an NMEA signal this field holds the system number, unlike the bands of
    // bandLookups(), where it is the signal's own id.
    QCOMPARE(band.signalId, system);
    QCOMPARE(band.name, nmeaName);
    QCOMPARE(band.bandIndex, secondBand ? 1 : 0);
}

// Supplies main() with an application object and runs the slots. The .moc include below is needed
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestSatellites)
#include "tst_satellites.moc"
