/*
 * Turns receiver commands into frames and replies into typed signals, with one queued command on
 * the line at a time. A table of row types holds each command's payload, reply layout and
 * time-out; the request and set methods pack through it into four parallel queues. The head is
 * sent, bmtStatusReceived or timeoutCommandExecution settles its outcome, and finishHead removes
 * it and sends the next. LineSync judges whether a reply belongs to the command in flight; when
 * the line is in doubt, a sync read goes before the next command. Signal handlers may call back
 * in, which headEnding, answeredCount and flightSerial guard against.
 */
#include "command/binaryconfigurator.h"

#include "core/ireader.h"
#include "core/parserproxy.h"
#include "core/payloadreader.h"

#include <QHash>
#include <QTimer>

#include <cmath>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

// Used by the rows that name no time-out of their own, by hand-made commands, by sync reads and by
// the wait for a free sync length.
constexpr int kDefaultTimeoutMs = 1500;
// Marks a row that has no get or no set. It lies outside the sub-id range 0 to 255, addRow skips
// it, and Table::get and Table::set refuse it at compile time.
constexpr int kNoId = -1;
// Elements in the active, fix and navigation constellation vectors; the constructor copies it to a
// member for each of the three.
constexpr int kGnssBitCount = 5;
constexpr int kUserTagSize = 32;
// A time-out that fires this late found the program busy: its reply may be
// on its way in, so the frame gets another short while with the event loop
// running, up to a limit.
constexpr qint64 kBusyLateMs = 100;
// Each late time-out adds 250 ms until 3000 ms have been given, so one frame gets at most 12
// extensions. Setting graceGivenMs to the limit beforehand means that no extension is given at
// all.
constexpr int kGraceMs = 250;
constexpr qint64 kMaxGraceMs = 3000;

// The type goes in the high byte and the sub-id in the low one, so (3, 130) becomes 0x0382.
// readReplyLengths takes the key apart the same way, so the two must change together.
quint16 tableKey(MsgType type, unsigned char subId)
{
    return static_cast<quint16>((static_cast<quint16>(type) << 8) | subId);
}

// Reads a data reply field by field and remembers whether the reply held every
// field in full: a short reply is no value, never one padded with zeros.
class ReplyReader
{
public:
    // m_left starts at the full length and counts down beside m_reader, which is how a shortage is
    // noticed without asking the reader.
    explicit ReplyReader(const QByteArray& payload) : m_reader(payload), m_left(payload.size()) {}

    template<typename T>
    T read()
    {
        // The shortage is noted before the read, and the read goes ahead all the same. A value
        // returned here means something only if complete() is still true when the last field has
        // been read, so decoders check it before they emit.
        need(int(sizeof(T)));
        return m_reader.read<T>();
    }

    void readRaw(void* target, int size)
    {
        need(size);
        m_reader.readRaw(target, size);
    }

    // The rest of the reply, which must hold at least minimum bytes.
    QByteArray rest(int minimum = 0)
    {
        if (m_left < minimum)
            m_complete = false;
        // Nothing is left after this, so a later field of one byte or more makes the reply
        // incomplete. A field that takes the rest therefore belongs at the end of a layout.
        m_left = 0;
        return m_reader.rest();
    }

    int payloadSize() const { return m_reader.payloadSize(); }
    bool complete() const { return m_complete; }

private:
    // Once m_complete is false it stays false, even if a later and smaller field would fit. A
    // 3-byte reply read as a 4-byte field leaves m_left at 0 and the reply incomplete.
    void need(int size)
    {
        if (m_left < size)
            m_complete = false;
        m_left = qMax(0, m_left - size);
    }

    PayloadReader m_reader;
    int m_left;
    bool m_complete = true;
};

} // namespace

// The command table. Each row names a command's message type, its get (or
// action) sub-id, its set sub-id, the fields its set payload is made of, the
// fields of its data reply with the signal they feed, the get payload and the
// time-out. Field codecs read with ReplyReader and write with CommandPayload. A
// decoder returns false, and emits nothing, when the reply is shorter than its layout.
struct BinaryConfigurator::Table
{
    using C = BinaryConfigurator;
    using Decoder = bool (*)(C&, ReplyReader&);

    // The defaults are also what find gives for a key that is not in the table: the usual time-out
    // and no decoder.
    struct Entry
    {
        int timeoutMs = kDefaultTimeoutMs;
        // Null for commands whose reply carries no value. Three places rely on this: decodeReply
        // refuses data for such a command, shapeOf expects a bare acknowledgement, and
        // dropQueuedCommands keeps the command because it is not a read.
        Decoder decode = nullptr;
        // The lengths a data reply of the receiver's has.
        int replyMin = 0;
        int replyMax = 0;
    };

    // Each field codec gives the bytes it takes of a reply as the receiver
    // sends it: MinBytes to MaxBytes.
    static constexpr int kAnyLength = kMaxPayloadSize;

    // ---- Field codecs: read(engine, reader) -> Value, write(engine, payload, argument).

    template<typename Wire>
    struct Number
    {
        using Value = Wire;
        static constexpr int MinBytes = sizeof(Wire);
        static constexpr int MaxBytes = sizeof(Wire);
        static Value read(const C&, ReplyReader& r) { return r.template read<Wire>(); }
        // Enums and wider integers go out as their low bytes.
        template<typename A>
        static void write(const C&, CommandPayload& p, const A& value)
        {
            // Goes through int and keeps the low byte, so -1 is sent as 0xFF and the signed read
            // gives -1 again.
            if constexpr (std::is_same_v<Wire, qint8>)
                p.append(static_cast<quint8>(static_cast<int>(value)));
            else if constexpr (std::is_enum_v<A>)
                p.append(static_cast<Wire>(static_cast<int>(value)));
            else
                p.append(static_cast<Wire>(value));
        }
    };
    using U8 = Number<quint8>;
    using S8 = Number<qint8>; // read as a signed byte, so 0xFF is -1
    using U16 = Number<quint16>;
    using I32 = Number<qint32>;
    using U32 = Number<quint32>;
    using F64 = Number<double>;

    // A byte compared with 0; written as 0 or 1.
    struct Flag
    {
        using Value = bool;
        static constexpr int MinBytes = 1;
        static constexpr int MaxBytes = 1;
        static Value read(const C&, ReplyReader& r) { return r.read<quint8>() != 0; }
        static void write(const C&, CommandPayload& p, bool value)
        {
            p.append(static_cast<quint8>(value ? 1 : 0));
        }
    };

    // IEEE 754 single: its four bytes as they stand.
    struct F32
    {
        using Value = float;
        static constexpr int MinBytes = 4;
        static constexpr int MaxBytes = 4;
        static Value read(const C&, ReplyReader& r)
        {
            float value = 0.0f;
            r.readRaw(&value, sizeof(value));
            return value;
        }
        static void write(const C&, CommandPayload& p, float value) { p.append(value); }
    };

    // A fixed record copied as its byte image.
    template<typename Record>
    struct Raw
    {
        // The record's memory is filled straight from the reply and sent straight from memory,
        // which the language allows only for trivially copyable types.
        static_assert(std::is_trivially_copyable_v<Record>, "records are byte images");
        using Value = Record;
        static constexpr int MinBytes = sizeof(Record);
        static constexpr int MaxBytes = sizeof(Record);
        static Value read(const C&, ReplyReader& r)
        {
            // Holds no meaningful value after a short reply; Emit and decodeCalibrationTable both
            // test complete() before they pass it on.
            Record record;
            r.readRaw(&record, sizeof(Record));
            return record;
        }
        static void write(const C&, CommandPayload& p, const Record& record)
        {
            p.append(QByteArray(reinterpret_cast<const char*>(&record), sizeof(Record)));
        }
    };

    // The rest of the reply, or bytes appended unchanged.
    struct Bytes
    {
        using Value = QByteArray;
        static constexpr int MinBytes = 0;
        static constexpr int MaxBytes = kAnyLength;
        // Takes whatever the fields before it left, and an empty rest is accepted as an empty
        // array. Used for firmware pages, whose length the layout does not fix.
        static Value read(const C&, ReplyReader& r) { return r.rest(); }
        static void write(const C&, CommandPayload& p, const QByteArray& bytes) { p.append(bytes); }
    };

    // The length of the whole reply.
    struct ReplySize
    {
        using Value = int;
        // Consumes nothing, so it adds nothing to the shortest reply. Next to a fixed record it
        // tells the listener how long the reply was, and its upper bound lets the reply be longer
        // than the record.
        static constexpr int MinBytes = 0;
        static constexpr int MaxBytes = kAnyLength;
        static Value read(const C&, ReplyReader& r) { return r.payloadSize(); }
    };

    // UTF-8 both ways: the reply up to its first zero byte; the set payload is
    // the text cut at a character boundary and padded with zeros to 32 bytes.
    struct UserTag
    {
        using Value = QString;
        // The receiver keeps the tag as its 32-byte field.
        static constexpr int MinBytes = kUserTagSize;
        static constexpr int MaxBytes = kUserTagSize;
        static Value read(const C&, ReplyReader& r)
        {
            // Asks for no minimum, so a shorter reply still decodes to a tag; the 32 bytes in
            // MinBytes and MaxBytes serve to recognise the reply on the line.
            const QByteArray bytes = r.rest();
            // A tag that fills the whole field has no zero byte, and then the whole reply is the
            // text.
            const int end = bytes.indexOf('\0');
            return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
        }
        static void write(const C&, CommandPayload& p, const QString& tag)
        {
            QByteArray bytes = tag.toUtf8();
            if (bytes.size() > kUserTagSize) {
                // Starts at the first byte that does not fit and steps back while that byte is in
                // the middle of a character. With 31 letters and one two-byte character there are
                // 33 bytes: byte 32 continues the character, byte 31 begins it, so the cut is at
                // 31 and one zero pads the field.
                int cut = kUserTagSize;
                while (cut > 0 && (static_cast<quint8>(bytes.at(cut)) & 0xC0) == 0x80)
                    --cut; // bytes.at(cut) continues the character before it
                bytes.truncate(cut);
            }
            p.append(bytes);
            // Adds nothing when the text takes all 32 bytes. The payload has the same length for
            // every tag, so a short tag also overwrites the tail of a longer one set before.
            p.append(QByteArray(kUserTagSize - bytes.size(), '\0'));
        }
    };

    // Bit count given as a number or as a member of the engine.
    template<auto Count>
    static int countOf(const C& c)
    {
        // Decided at compile time: a pointer to member is read from the engine when the mask is
        // decoded, and a plain number, such as the 6 of SbasBits, is returned as it is.
        if constexpr (std::is_member_object_pointer_v<decltype(Count)>)
            return c.*Count;
        else
            return Count;
    }

    // Element i is bit i of the mask word.
    template<typename Word, auto Count>
    struct PlainBits
    {
        using Value = QVector<bool>;
        static constexpr int MinBytes = Word::MinBytes;
        static constexpr int MaxBytes = Word::MaxBytes;
        static Value read(const C& c, ReplyReader& r)
        {
            const quint32 mask = static_cast<quint32>(r.read<typename Word::Value>());
            // The length comes from the count and not from the word, so listeners get a vector of
            // fixed size. With a count of 5 a reply of 0x05 gives true, false, true, false, false,
            // and higher bits of the word are ignored.
            QVector<bool> bits(countOf<Count>(c));
            for (int i = 0; i < bits.size(); ++i)
                bits[i] = ((mask >> i) & 1) != 0;
            return bits;
        }
        // Bits that do not fit the word are lost.
        static void write(const C& c, CommandPayload& p, const QVector<bool>& bits)
        {
            // The bound keeps each shift inside the word, and a vector shorter than the word
            // leaves the remaining bits 0. Eight elements fit a one-byte word and 32 a four-byte
            // one.
            constexpr int width = 8 * sizeof(typename Word::Value);
            quint32 mask = 0;
            for (int i = 0; i < bits.size() && i < width; ++i)
                if (bits.at(i))
                    mask |= 1u << i;
            Word::write(c, p, mask);
        }
    };

    // Element i is bit list[i] of the mask word.
    template<typename Word, QList<int> C::*List>
    struct IndexedBits
    {
        using Value = QVector<bool>;
        static constexpr int MinBytes = Word::MinBytes;
        static constexpr int MaxBytes = Word::MaxBytes;
        static Value read(const C& c, ReplyReader& r)
        {
            return toBits(c.*List, static_cast<quint32>(r.read<typename Word::Value>()));
        }
        // The result is as long as the list, whatever the mask holds. With the data set list,
        // where element 0 is bit 1 and element 13 is bit 16, a mask of 0x00010002 sets elements 0
        // and 13.
        static QVector<bool> toBits(const QList<int>& list, quint32 mask)
        {
            QVector<bool> bits(list.size());
            for (int i = 0; i < list.size(); ++i)
                bits[i] = ((mask >> list.at(i)) & 1) != 0;
            return bits;
        }
        // Elements beyond the list have no bit and are dropped.
        static quint32 toMask(const QList<int>& list, const QVector<bool>& bits)
        {
            // The reverse of toBits. Bits of the word that the list does not name are written as
            // 0, as are those whose element is missing from a short vector; list entries must be
            // below 32 for the shift.
            quint32 mask = 0;
            for (int i = 0; i < bits.size() && i < list.size(); ++i)
                if (bits.at(i))
                    mask |= 1u << list.at(i);
            return mask;
        }
        static void write(const C& c, CommandPayload& p, const QVector<bool>& bits)
        {
            Word::write(c, p, toMask(c.*List, bits));
        }
    };

    // The set of values first..last whose bit is set in the reply, bit v being
    // bit v % 8 of byte v / 8; written as the OR of 1 << v in one word.
    template<typename T, int First, int Last, typename Word>
    struct EnumMask
    {
        using Value = QVector<T>;
        // Every byte up to the one of Last, at most the set's word.
        static constexpr int MinBytes = Last / 8 + 1;
        // Gives 2 to 4 bytes for RTCM_MASK, whose last value is 9, exactly 4 for KVXB_MASK with
        // 25, and exactly 1 for MESSAGE_MASK with 2.
        static constexpr int MaxBytes = Word::MaxBytes;
        // The reply holds every byte up to the one of Last.
        static Value read(const C& c, ReplyReader& r)
        {
            return c.bitMaskToVector<T>(r.rest(Last / 8 + 1), First, Last);
        }
        static void write(const C& c, CommandPayload& p, const QVector<T>& values)
        {
            // Values outside the word are left out, and a value given twice sets the same bit
            // again. The set {0, 9} becomes 0x201, and an empty set is written as 0.
            constexpr int width = 8 * sizeof(typename Word::Value);
            quint32 mask = 0;
            for (T value : values) {
                const int v = static_cast<int>(value);
                if (v >= 0 && v < width)
                    mask |= 1u << v;
            }
            Word::write(c, p, mask);
        }
    };

    // Count elements read; as many written as the vector holds.
    template<typename Field, int Count, typename Element = typename Field::Value>
    struct Array
    {
        using Value = QVector<Element>;
        // The reply length follows from the element: 14 codes of two bytes make 28 bytes, and six
        // one-byte frequencies make 6.
        static constexpr int MinBytes = Count * Field::MinBytes;
        static constexpr int MaxBytes = Count * Field::MaxBytes;
        static Value read(const C& c, ReplyReader& r)
        {
            Value values;
            values.reserve(Count);
            // One field after another in wire order. The cast turns the wire value into the
            // element the signal carries, for example a byte into a Frequency. A short reply still
            // gives Count elements, which Emit then discards.
            for (int i = 0; i < Count; ++i)
                values.append(static_cast<Element>(Field::read(c, r)));
            return values;
        }
        static void write(const C& c, CommandPayload& p, const Value& values)
        {
            for (const Element& value : values)
                Field::write(c, p, value);
        }
    };

    // Exactly Count elements written: missing ones are 0, extra ones dropped.
    template<typename Field, int Count, typename Element = typename Field::Value>
    struct FixedArray : Array<Field, Count, Element>
    {
        // Hides the base class's write while the read and the lengths stay inherited. With eight
        // floats the payload is 32 bytes whatever the vector's size, so two given values are
        // followed by six zeros.
        static void write(const C& c, CommandPayload& p, const QVector<Element>& values)
        {
            for (int i = 0; i < Count; ++i)
                Field::write(c, p, i < values.size() ? values.at(i) : Element{});
        }
    };

    // Firmware image kind: 0 is Native, anything else User.
    struct ImageKind
    {
        using Value = FrmLoadFile;
        static constexpr int MinBytes = 1;
        static constexpr int MaxBytes = 1;
        // A codec for reading only; the row that uses it writes the kind as a signed byte instead.
        static Value read(const C&, ReplyReader& r) { return r.read<quint8>() == 0 ? NATIVE : USER; }
    };

    // ---- Payload layouts and reply decoders.

    template<typename... Fields>
    struct Layout
    {
        template<typename... Args>
        static QByteArray pack(const C& c, const Args&... args)
        {
            // Stops a wrong call with a clear message, before the expansion of two packs of
            // different lengths fails in a way that is hard to read.
            static_assert(sizeof...(Args) == sizeof...(Fields), "one argument per field");
            // The fold below appends the fields from left to right, so the order in the Layout is
            // the order on the wire and the arguments must come in the same order.
            CommandPayload payload;
            (Fields::write(c, payload, args), ...);
            // The local is a CommandPayload and the result a QByteArray, so the move is written
            // out.
            return std::move(payload);
        }
    };

    // A constant payload.
    template<char... Bytes>
    struct Constant
    {
        static QByteArray pack(const C&)
        {
            // A character array and not a string literal, so no zero is added at the end: the open
            // command's payload is exactly four bytes.
            static const char bytes[] = {Bytes...};
            return QByteArray(bytes, sizeof(bytes));
        }
    };

    // Deduces the signal's parameter types and casts each decoded value to them. This is how one
    // wire codec, such as a signed byte, can feed signals of different types. The number of fields
    // must match the number of parameters or the expansion does not compile.
    template<typename... P, typename... V>
    static void emitWith(C& c, void (C::*signal)(P...), V&... values)
    {
        (c.*signal)(static_cast<std::decay_t<P>>(values)...);
    }

    template<typename... Fields>
    struct ReplyLayout
    {
        // The sum starts from 0 so that an empty field list, as in NoReply, gives 0. The best
        // position reply comes to 1 + 8 + 8 + 8 = 25 bytes.
        static constexpr int MinBytes = (0 + ... + Fields::MinBytes);
        // Fields of open length would push the sum past what a frame can carry, so it is held at
        // the payload limit.
        static constexpr int MaxBytes = qMin(kAnyLength, (0 + ... + Fields::MaxBytes));
    };

    // Reads the fields in order and emits them, in the same order, by the signal.
    template<auto Signal, typename... Fields>
    struct Emit : ReplyLayout<Fields...>
    {
        // Everything is read before anything is emitted, so a short reply reaches no listener in
        // part. The caller turns the false into requestError.
        static bool decode(C& c, ReplyReader& r)
        {
            // Braced initialisation reads the fields left to right.
            std::tuple<typename Fields::Value...> values{Fields::read(c, r)...};
            if (!r.complete())
                return false;
            std::apply([&c](auto&... v) { emitWith(c, Signal, v...); }, values);
            return true;
        }
        static constexpr Decoder decoder = &decode;
    };

    // For sets and actions, which are answered with a status alone. The null decoder is what marks
    // the command as no read.
    struct NoReply : ReplyLayout<>
    {
        static constexpr Decoder decoder = nullptr;
    };

    // A decoder of its own for a reply of these fields.
    template<bool (*Decode)(C&, ReplyReader&), typename... Fields>
    struct Custom : ReplyLayout<Fields...>
    {
        // The fields are not read here; they only give the reply's length. They must add up to
        // what Decode consumes, as U8, U16 and U8 do for the four bytes of decodeIonoCorr.
        static constexpr Decoder decoder = Decode;
    };

    // A row is a type and is never instantiated; addRow copies its constants into the run-time
    // table. The parameters after the ids run set payload, reply, get payload and time-out, so a
    // row that needs a late one must spell out those before it, as Open does.
    template<MsgType Type, int GetId, int SetId, typename SetLayout = Layout<>,
             typename Reply = NoReply, typename GetLayout = Layout<>,
             int TimeoutMs = kDefaultTimeoutMs>
    struct Row
    {
        static constexpr MsgType type = Type;
        static constexpr int getId = GetId;
        static constexpr int setId = SetId;
        static constexpr int timeoutMs = TimeoutMs;
        using Set = SetLayout;
        using Get = GetLayout;
        static constexpr Decoder decoder = Reply::decoder;
        static constexpr int replyMin = Reply::MinBytes;
        static constexpr int replyMax = Reply::MaxBytes;
    };

    // ---- Rows whose reply or payload is not a plain sequence of fields.

    // The reference position travels longitude first.
    static bool decodeLla(C& c, ReplyReader& r)
    {
        // Three statements and not three reads inside the call below: the order in which arguments
        // are evaluated is not fixed, and the order of the reads decides which bytes each value
        // gets.
        const double lon = r.read<double>();
        const double lat = r.read<double>();
        const double alt = r.read<double>();
        if (!r.complete())
            return false;
        emit c.llaChange(lat, lon, alt);
        return true;
    }
    struct LlaLayout
    {
        // Takes the order of setLla, latitude first, and writes the order decodeLla reads.
        static QByteArray pack(const C&, double lat, double lon, double alt)
        {
            return CommandPayload().append(lon).append(lat).append(alt);
        }
    };

    // A table reply shorter than the table is no table: a zero-filled rest
    // would read as a table of empty rows and could be written back.
    template<void (C::*Signal)(CalibrationData)>
    static bool decodeCalibrationTable(C& c, ReplyReader& r)
    {
        // The two calibration rows share this decoder and differ in the signal given as template
        // argument.
        const CalibrationData table = Raw<CalibrationData>::read(c, r);
        if (!r.complete())
            return false;
        (c.*Signal)(table);
        return true;
    }

    // The address is the one byte of the read that the reply is credited to.
    template<int Chip, void (C::*Signal)(uint)>
    static bool decodeRegister(C& c, ReplyReader& r)
    {
        // Precondition: the read being answered is still the head of the queue and carries its
        // address. bmtStatusReceived meets it by decoding before finishHead removes the head.
        const uint value = r.read<quint32>();
        if (!r.complete())
            return false;
        // Taken before the first signal, since a handler may call back into the engine and the
        // queue.
        const auto address = static_cast<uchar>(c.payloadQueue.head().at(0));
        (c.*Signal)(value);
        // The first signal carries the value alone; this one adds chip and address, so a listener
        // with several reads queued can tell which one was answered.
        emit c.kx2031RegRead(Chip, address, value);
        return true;
    }

    using IonoExclude = IndexedBits<U16, &C::ionoExcludeBitIndexes>;

    // The wire order is mode, mask, threshold, while the signal takes the threshold before the
    // mask, so a plain Emit would not do.
    static bool decodeIonoCorr(C& c, ReplyReader& r)
    {
        const auto mode = static_cast<IONO_CORR_MODE>(r.read<quint8>());
        const QVector<bool> mask = IonoExclude::read(c, r);
        // One byte on the wire, so the float given to listeners is a whole number from 0 to 255.
        const float threshold = r.read<quint8>();
        if (!r.complete())
            return false;
        emit c.ionoCorrChanged(mode, threshold, mask);
        return true;
    }
    struct IonoCorrLayout
    {
        static QByteArray pack(const C& c, IONO_CORR_MODE mode, float threshold,
                               const QVector<bool>& mask)
        {
            CommandPayload p;
            // These writes follow the order decodeIonoCorr reads, not the order of the arguments.
            U8::write(c, p, mode);
            IonoExclude::write(c, p, mask);
            // The fraction is cut off and the low byte sent: 12.9 goes out as 12. The step through
            // an unsigned type makes the narrowing well defined for negative values too.
            p.append(static_cast<quint8>(static_cast<quint16>(truncatedToInt16(threshold))));
            return std::move(p);
        }
        // Toward zero; values beyond 16 bits and NaN must not reach an integer cast.
        static qint16 truncatedToInt16(float value)
        {
            // Catches NaN and both infinities, which become 0. Other values are cut toward zero
            // and then held in range, so -1.5 gives -1 and 40000 gives 32767.
            if (!std::isfinite(value))
                return 0;
            return static_cast<qint16>(qBound(-32768.0f, std::trunc(value), 32767.0f));
        }
    };

    struct IonoCorrMaskLayout
    {
        // The same four bytes as IonoCorrLayout, but the mask is sent as the word given, without
        // the list of bit indexes. Bits that the vector form cannot name, such as bit 0, can be
        // set this way.
        static QByteArray pack(const C& c, IONO_CORR_MODE mode, float threshold, quint16 mask)
        {
            CommandPayload p;
            U8::write(c, p, mode);
            U16::write(c, p, mask);
            p.append(static_cast<quint8>(
                static_cast<quint16>(IonoCorrLayout::truncatedToInt16(threshold))));
            return std::move(p);
        }
    };

    // ---- The table.

    // Configuration, type 3.
    using Open = Row<MSG_CONFIGURATION, 0, kNoId, Layout<>, NoReply, Constant<'o', 'p', 'e', 'n'>, 500>;
    using LinkCheck = Row<MSG_CONFIGURATION, 1, kNoId, Layout<>, NoReply, Layout<>, 300>;
    using Uart1BaudRate = Row<MSG_CONFIGURATION, 2, 130, Layout<U32>, Emit<&C::uart1BaudRateChanged, I32>>;
    using Uart2BaudRate = Row<MSG_CONFIGURATION, 3, 131, Layout<U32>, Emit<&C::uart2BaudRateChanged, I32>>;
    using Uart3BaudRate = Row<MSG_CONFIGURATION, 4, 132, Layout<U32>, Emit<&C::uart3BaudRateChanged, I32>>;
    using Uart4BaudRate = Row<MSG_CONFIGURATION, 5, 133, Layout<U32>, Emit<&C::uart4BaudRateChanged, I32>>;
    using MasterChannel = Row<MSG_CONFIGURATION, 6, 134, Layout<U8>, Emit<&C::masterChannelChanged, S8>>;
    using KvxbChannel = Row<MSG_CONFIGURATION, 7, 135, Layout<U8>, Emit<&C::kvxbChannelChanged, S8>>;
    using InterfaceMode = Row<MSG_CONFIGURATION, 8, 136, Layout<U8>, Emit<&C::interfaceModeChanged, S8>>;
    using DataSetWord = IndexedBits<I32, &C::dataSetBitIndexes>;
    using DataSet = Row<MSG_CONFIGURATION, 9, 137, Layout<DataSetWord>, Emit<&C::dataSetChanged, DataSetWord>>;
    using GsvPeriod = Row<MSG_CONFIGURATION, 10, 138, Layout<U8>, Emit<&C::gsvPeriodChanged, U8>>;
    using BaseDateChannel = Row<MSG_CONFIGURATION, 11, 139, Layout<U8>, Emit<&C::baseDateChannelChanged, S8>>;
    using BaseStationDataType = Row<MSG_CONFIGURATION, 12, 140, Layout<U8>, Emit<&C::baseStationDataTypeChanged, S8>>;
    using TransportDelay = Row<MSG_CONFIGURATION, 13, 141, Layout<U16>, Emit<&C::transportDelayChanged, U16>>;
    using NavChannel = Row<MSG_CONFIGURATION, 14, 142, Layout<U8>, Emit<&C::navChannelChanged, S8>>;
    using RtcmChannel = Row<MSG_CONFIGURATION, 15, 143, Layout<U8>, Emit<&C::rtcmChannelChanged, S8>>;
    using NovatelChannel = Row<MSG_CONFIGURATION, 16, 144, Layout<U8>, Emit<&C::novatelChannelChanged, S8>>;
    using NmeaDataFormat = Row<MSG_CONFIGURATION, 17, 145, Layout<U8>, Emit<&C::nmeaDataFormatChanged, S8>>;
    using NavData2MasterChannel = Row<MSG_CONFIGURATION, 18, 146, Layout<Flag>, Emit<&C::isNavData2MasterChannelChanged, Flag>>;
    using SsrChannel = Row<MSG_CONFIGURATION, 19, 147, Layout<U8>, Emit<&C::ssrChannelChanged, S8>>;
    using ActiveGnssBits = PlainBits<U8, &C::activeGnssBitCount>;
    using ActiveGnss = Row<MSG_CONFIGURATION, 32, 160, Layout<ActiveGnssBits>, Emit<&C::activeGnssChanged, ActiveGnssBits>>;
    using SbasBits = PlainBits<I32, 6>;
    using SbasMask = Row<MSG_CONFIGURATION, 33, 161, Layout<SbasBits>, Emit<&C::sbasMaskChanged, SbasBits>>;
    using DinamicMode = Row<MSG_CONFIGURATION, 34, 162, Layout<U8>, Emit<&C::dinamicModeChanged, S8>>;
    using SolutionRate = Row<MSG_CONFIGURATION, 35, 163, Layout<U8>, Emit<&C::solutionRateChanged, S8>>;
    using SolutionMask = Row<MSG_CONFIGURATION, 37, 165, Layout<U8, U8, U8>, Emit<&C::solutionMaskChanged, U8, U8, U8>>;
    using RtkMode = Row<MSG_CONFIGURATION, 38, 166, Layout<U8>, Emit<&C::rtkModeChanged, S8>>;
    using RtkQlt = Row<MSG_CONFIGURATION, 39, 167, Layout<U8>, Emit<&C::rtkQltChanged, S8>>;
    using FixGnssBits = PlainBits<U8, &C::fixGnssBitCount>;
    using FixGnssMask = Row<MSG_CONFIGURATION, 40, 168, Layout<FixGnssBits>, Emit<&C::fixGnssMaskChanged, FixGnssBits>>;
    using Arf = Row<MSG_CONFIGURATION, 41, 169, Layout<U8>, Emit<&C::arfChanged, S8>>;
    using Age = Row<MSG_CONFIGURATION, 42, 170, Layout<U8>, Emit<&C::ageChanged, S8>>;
    using RefBaseLineLength = Row<MSG_CONFIGURATION, 43, 171, Layout<U32>, Emit<&C::refBaseLineLengthChanged, I32>>;
    using SolutionMode = Row<MSG_CONFIGURATION, 44, 172, Layout<U8>, Emit<&C::solutionModeChanged, S8>>;
    using IonoModel = Row<MSG_CONFIGURATION, 45, 173, Layout<FixedArray<F32, 8>>, Emit<&C::ionoModelChanged, Array<F32, 8>>>;
    using TropoCorrMode = Row<MSG_CONFIGURATION, 46, 174, Layout<U8>, Emit<&C::tropoCorrModeChanged, S8>>;
    using IonoCorr = Row<MSG_CONFIGURATION, 47, 175, IonoCorrLayout, Custom<&decodeIonoCorr, U8, U16, U8>>;
    using SbasMode = Row<MSG_CONFIGURATION, 48, 176, Layout<U8>, Emit<&C::sbasModeChanged, S8>>;
    using PpsCtrl = Row<MSG_CONFIGURATION, 64, 192, Layout<I32, U8>, Emit<&C::ppsCtrlChanged, I32, U8>>;
    using DateConstrnts = Row<MSG_CONFIGURATION, 65, 193, Layout<U8, U8, U8>, Emit<&C::dateConstrntsChanged, U8, U8, U8>>;
    // Saving a set rewrites flash and can take seconds, like the user-area erase.
    using SaveStg = Row<MSG_CONFIGURATION, 66, kNoId, Layout<>, NoReply, Layout<U8>, 10000>;
    using Stgm = Row<MSG_CONFIGURATION, 67, 195, Layout<U8>, Emit<&C::stgmChanged, S8>>;
    using UserTagRow = Row<MSG_CONFIGURATION, 68, 196, Layout<UserTag>, Emit<&C::userTagChanged, UserTag>>;

    // Calibration, type 5.
    using Lla = Row<MSG_CALIBRATION, 0, 128, LlaLayout, Custom<&decodeLla, F64, F64, F64>>;
    using OldClbData = Row<MSG_CALIBRATION, 3, kNoId, Layout<>, Custom<&decodeCalibrationTable<&C::oldClbDataChange>, Raw<CalibrationData>>>;
    using NewClbData = Row<MSG_CALIBRATION, 4, 132, Layout<Raw<CalibrationData>>, Custom<&decodeCalibrationTable<&C::newClbDataChange>, Raw<CalibrationData>>>;
    using StartCalibration = Row<MSG_CALIBRATION, kNoId, 129>;
    using CalibrationCommand130 = Row<MSG_CALIBRATION, kNoId, 130>;

    // Firmware, type 6.
    using FwrVersions = Row<MSG_FIRMWARE, 0, kNoId, Layout<>, Emit<&C::fwrVersionsChanged, Raw<FwrVersionsData>, ReplySize>>;
    using FwrVersionsNew = Row<MSG_FIRMWARE, 7, kNoId, Layout<>, Emit<&C::fwrVersionsNewChanged, Raw<FwrVersionsNewData>>>;
    using FirmwareType = Row<MSG_FIRMWARE, 6, 134, Layout<S8>, Emit<&C::firmwareTypeReceived, ImageKind>>;
    using NativeFirmwarePage = Row<MSG_FIRMWARE, 2, 130, Layout<U16, Bytes>, Emit<&C::firmwarePageReceived, Bytes>, Layout<U16>>;
    using UserFirmwarePage = Row<MSG_FIRMWARE, 5, 133, Layout<U16, Bytes>, Emit<&C::firmwarePageReceived, Bytes>, Layout<U16>>;
    using EraseNativeSector = Row<MSG_FIRMWARE, kNoId, 129, Layout<U8>>;
    using EraseUserFirmware = Row<MSG_FIRMWARE, kNoId, 132, Layout<>, NoReply, Layout<>, 10000>;
    using UpdateModeOld = Row<MSG_FIRMWARE, kNoId, 131, Layout<U8, U8, U8, U8>>;
    using UpdateModeNew = Row<MSG_FIRMWARE, kNoId, 136, Layout<U8, U8, U8, U8>>;

    // Restarts, type 7.
    using ForceRestart = Row<MSG_RESTART, kNoId, 128, Layout<U8>>;
    using ForceRestartHardware = Row<MSG_RESTART, kNoId, 129>;

    // Raw-data and correction outputs, type 8.
    using RawDataMode = Row<MSG_RAW_DATA, 0, 128, Layout<U8>, Emit<&C::rawDataModeChanged, S8>>;
    using BestPos = Row<MSG_RAW_DATA, 1, 129, Layout<U8, F64, F64, F64>, Emit<&C::bestPosChanged, U8, F64, F64, F64>>;
    using NavigationBits = PlainBits<U8, &C::navigationMaskBitCount>;
    using Mask = Row<MSG_RAW_DATA, 3, 131, Layout<NavigationBits, U8, U8, Flag>, Emit<&C::maskChanged, NavigationBits, U8, U8, Flag>>;
    using RawClockSrc = Row<MSG_RAW_DATA, 4, 132, Layout<Flag>, Emit<&C::rawClockSrcChanged, Flag>>;
    using RawClockTlr = Row<MSG_RAW_DATA, 5, 133, Layout<I32>, Emit<&C::rawClockTlrChanged, I32>>;
    using RawGloL1tau = Row<MSG_RAW_DATA, 6, 134, Layout<I32>, Emit<&C::rawGloL1tauChanged, I32>>;
    using RawGloL2tau = Row<MSG_RAW_DATA, 7, 135, Layout<I32>, Emit<&C::rawGloL2tauChanged, I32>>;
    using ReferenceStationId = Row<MSG_RAW_DATA, 9, 137, Layout<U16>, Emit<&C::referenceStationIdChanged, U16>>;
    using SmoothingMode = Row<MSG_RAW_DATA, 10, 138, Layout<U8>, Emit<&C::smoothingModeChanged, S8>>;
    using ExtrapolatePoc = Row<MSG_RAW_DATA, 11, 139, Layout<Flag>, Emit<&C::isExtrapolatePocChanged, Flag>>;
    using EnableRtcm = Row<MSG_RAW_DATA, 16, 144, Layout<Flag>, Emit<&C::isEnableRtcmChanged, Flag>>;
    using RtcmMask = EnumMask<RTCM_MASK, 0, 9, U32>;
    using RtsmMaskData = Row<MSG_RAW_DATA, 17, 145, Layout<RtcmMask>, Emit<&C::rtsmMaskDataChanged, RtcmMask>>;
    using Rtcm2Kvxb = Row<MSG_RAW_DATA, 18, 146, Layout<Flag>, Emit<&C::isRtcm2KvxbChanged, Flag>>;
    using EnableKvxb = Row<MSG_RAW_DATA, 32, 160, Layout<Flag>, Emit<&C::isEnableKvxbChanged, Flag>>;
    using KvxbMask = EnumMask<KVXB_MASK, 1, 25, U32>;
    using KvxbMaskData = Row<MSG_RAW_DATA, 33, 161, Layout<KvxbMask>, Emit<&C::kvxbMaskDataChanged, KvxbMask>>;
    using EnableNovatel = Row<MSG_RAW_DATA, 48, 176, Layout<Flag>, Emit<&C::isEnableNovatelChanged, Flag>>;
    using NovatelMask = EnumMask<NOVATEL_MASK, 0, 10, U32>;
    using NovatelMaskData = Row<MSG_RAW_DATA, 49, 177, Layout<NovatelMask>, Emit<&C::novatelMaskDataChanged, NovatelMask>>;
    using Novatel2Kvxb = Row<MSG_RAW_DATA, 50, 178, Layout<Flag>, Emit<&C::isNovatel2KvxbChanged, Flag>>;

    // RF front-end chip registers, type 11: the get carries the address.
    using Kx2031N0Reg = Row<MSG_RF_REGISTERS, 0, 128, Layout<U8, U32>, Custom<&decodeRegister<0, &C::kx2031N0RegChanged>, U32>, Layout<U8>>;
    using Kx2031N1Reg = Row<MSG_RF_REGISTERS, 1, 129, Layout<U8, U32>, Custom<&decodeRegister<1, &C::kx2031N1RegChanged>, U32>, Layout<U8>>;

    // Constellation and signals, type 12.
    using Frequencies = Array<U8, 6, Frequency>;
    using PrimFrq = Row<MSG_CONSTELLATION, 0, 128, Layout<Frequencies>, Emit<&C::primFrqChanged, Frequencies>>;
    using SecondFrq = Row<MSG_CONSTELLATION, 1, 129, Layout<Frequencies>, Emit<&C::secondFrqChanged, Frequencies>>;
    using SbasNumbers = Array<U8, 6, uint8_t>;
    using SbasSatellites = Row<MSG_CONSTELLATION, 2, 130, Layout<SbasNumbers>, Emit<&C::sbasSatellitesChanged, SbasNumbers>>;
    using Codes = Array<U16, 14, uint16_t>;
    using LCodes = Row<MSG_CONSTELLATION, 3, 131, Layout<Codes>, Emit<&C::lCodesChanged, Codes>>;
    using SCodes = Row<MSG_CONSTELLATION, 4, 132, Layout<Codes>, Emit<&C::sCodesChanged, Codes>>;
    using Swaps = Array<Flag, 6>;
    using SwapFrq = Row<MSG_CONSTELLATION, 5, 133, Layout<Swaps>, Emit<&C::swapFrqChanged, Swaps>>;

    // PPP controls, type 13.
    using EnableMode = Row<MSG_PPP, 0, 128, Layout<U8>, Emit<&C::enableModeChanged, S8>>;
    using FrqCombMode = Row<MSG_PPP, 1, 129, Layout<U8>, Emit<&C::frqCombModeChanged, S8>>;
    using PppDinamicMode = Row<MSG_PPP, 2, 130, Layout<U8>, Emit<&C::pppDinamicModeChanged, S8>>;
    using ElevationMask = Row<MSG_PPP, 3, 131, Layout<U8>, Emit<&C::elevationMaskChanged, U8>>;
    using CnoMask = Row<MSG_PPP, 4, 132, Layout<U8>, Emit<&C::cnoMaskChanged, U8>>;
    using PosAcrEst = Row<MSG_PPP, 5, 133, Layout<F32>, Emit<&C::posAcrEstChanged, F32>>;
    using MaxObjVel = Row<MSG_PPP, 6, 134, Layout<F32>, Emit<&C::maxObjVelChanged, F32>>;
    using Tau = Row<MSG_PPP, 7, 135, Layout<F32>, Emit<&C::tauChanged, F32>>;
    using TauNoise = Row<MSG_PPP, 8, 136, Layout<F32>, Emit<&C::tauNoiseChanged, F32>>;
    using TropoAmb = Row<MSG_PPP, 9, 137, Layout<F32>, Emit<&C::tropoAmbChanged, F32>>;
    using TropoAmbNoise = Row<MSG_PPP, 10, 138, Layout<F32>, Emit<&C::tropoAmbNoiseChanged, F32>>;
    using IonoAmb = Row<MSG_PPP, 11, 139, Layout<F32>, Emit<&C::ionoAmbChanged, F32>>;
    using IonoAmbNoise = Row<MSG_PPP, 12, 140, Layout<F32>, Emit<&C::ionoAmbNoiseChanged, F32>>;
    using RngAcrEst = Row<MSG_PPP, 13, 141, Layout<F32>, Emit<&C::rngAcrEstChanged, F32>>;
    using PhAcrEst = Row<MSG_PPP, 14, 142, Layout<F32>, Emit<&C::phAcrEstChanged, F32>>;
    using ResetPppControls = Row<MSG_PPP, kNoId, 143>;

    // Debug settings, type 200.
    using DbgByte0 = Row<MSG_DEBUG, 0, 128, Layout<U8>, Emit<&C::dbgByte0Changed, U8>>;
    using DbgByte1 = Row<MSG_DEBUG, 1, 129, Layout<U8>, Emit<&C::dbgByte1Changed, U8>>;
    using DbgByte2 = Row<MSG_DEBUG, 2, 130, Layout<U8>, Emit<&C::dbgByte2Changed, U8>>;
    using DbgByte3 = Row<MSG_DEBUG, 3, 131, Layout<U8>, Emit<&C::dbgByte3Changed, U8>>;
    using DebugChannel = Row<MSG_DEBUG, 4, 132, Layout<U8>, Emit<&C::debugChannelChanged, S8>>;
    using MessageMask = EnumMask<MESSAGE_MASK, 0, 2, U8>;
    using MsgMaskData = Row<MSG_DEBUG, 5, 133, Layout<MessageMask>, Emit<&C::msgMaskDataChanged, MessageMask>>;

    // Enters a row under its get id, its set id or both. Only the get entry receives the decoder
    // and the reply lengths; a set is answered with a status.
    template<typename R>
    static void addRow(QHash<quint16, Entry>& entries)
    {
        if constexpr (R::getId != kNoId) {
            // Two rows with one id would otherwise replace each other silently in the hash. The
            // check runs in builds with assertions on.
            Q_ASSERT(!entries.contains(tableKey(R::type, R::getId)));
            entries.insert(tableKey(R::type, R::getId),
                           Entry{R::timeoutMs, R::decoder, R::replyMin, R::replyMax});
        }
        if constexpr (R::setId != kNoId) {
            Q_ASSERT(!entries.contains(tableKey(R::type, R::setId)));
            // The set shares the row's time-out, which is how the user firmware erase, a row with
            // no get, gets its ten seconds.
            entries.insert(tableKey(R::type, R::setId), Entry{R::timeoutMs, nullptr, 0, 0});
        }
    }

    template<typename... Rows>
    static QHash<quint16, Entry> build()
    {
        QHash<quint16, Entry> entries;
        (addRow<Rows>(entries), ...);
        return entries;
    }

    static const QHash<quint16, Entry>& entries()
    {
        // Built once, at the first use. A new row must be named in this list as well: the send
        // methods take ids and payload from the row type itself, so a row left out would still be
        // sent, but with the default time-out and no decoder, and its data reply would end in
        // requestError.
        static const QHash<quint16, Entry> all = build<
            Open, LinkCheck, Uart1BaudRate, Uart2BaudRate, Uart3BaudRate, Uart4BaudRate,
            MasterChannel, KvxbChannel, InterfaceMode, DataSet, GsvPeriod, BaseDateChannel,
            BaseStationDataType, TransportDelay, NavChannel, RtcmChannel, NovatelChannel,
            NmeaDataFormat, NavData2MasterChannel, SsrChannel, ActiveGnss, SbasMask, DinamicMode,
            SolutionRate, SolutionMask, RtkMode, RtkQlt, FixGnssMask, Arf, Age, RefBaseLineLength,
            SolutionMode, IonoModel, TropoCorrMode, IonoCorr, SbasMode, PpsCtrl, DateConstrnts,
            SaveStg, Stgm, UserTagRow,
            Lla, OldClbData, NewClbData, StartCalibration, CalibrationCommand130,
            FwrVersions, FwrVersionsNew, FirmwareType, NativeFirmwarePage, UserFirmwarePage,
            EraseNativeSector, EraseUserFirmware, UpdateModeOld, UpdateModeNew,
            ForceRestart, ForceRestartHardware,
            RawDataMode, BestPos, Mask, RawClockSrc, RawClockTlr, RawGloL1tau, RawGloL2tau,
            ReferenceStationId, SmoothingMode, ExtrapolatePoc, EnableRtcm, RtsmMaskData, Rtcm2Kvxb,
            EnableKvxb, KvxbMaskData, EnableNovatel, NovatelMaskData, Novatel2Kvxb,
            Kx2031N0Reg, Kx2031N1Reg,
            PrimFrq, SecondFrq, SbasSatellites, LCodes, SCodes, SwapFrq,
            EnableMode, FrqCombMode, PppDinamicMode, ElevationMask, CnoMask, PosAcrEst, MaxObjVel,
            Tau, TauNoise, TropoAmb, TropoAmbNoise, IonoAmb, IonoAmbNoise, RngAcrEst, PhAcrEst,
            ResetPppControls,
            DbgByte0, DbgByte1, DbgByte2, DbgByte3, DebugChannel, MsgMaskData>();
        return all;
    }

    static Entry find(MsgType type, unsigned char subId)
    {
        // An unknown key gives a default Entry and no error; shapeOf asks contains() where that
        // difference matters.
        return entries().value(tableKey(type, subId));
    }

    // The reads that bring the line back in step, by the lengths of their replies.
    static_assert(PpsCtrl::replyMin == LineSync::kSyncLengths[0]
                      && PpsCtrl::replyMax == LineSync::kSyncLengths[0],
                  "the PPS control reply has the first sync length");
    // PPS control is 4 + 1 = 5 bytes and best position 1 + 3 × 8 = 25. Changing either row's
    // fields breaks the build here and not the recovery of the line at run time.
    static_assert(BestPos::replyMin == LineSync::kSyncLengths[1]
                      && BestPos::replyMax == LineSync::kSyncLengths[1],
                  "the best position reply has the second sync length");
    // Any length other than the first is taken to be the second, so callers pass one of the two
    // sync lengths. startSyncRead deals with 0 before it calls this.
    static RequestKey syncRead(int replyLength)
    {
        if (replyLength == LineSync::kSyncLengths[0])
            return {PpsCtrl::type, static_cast<unsigned char>(PpsCtrl::getId)};
        return {BestPos::type, static_cast<unsigned char>(BestPos::getId)};
    }

    // The queue side of a row: a get (or action below 128) and a set.
    template<typename R, typename... Args>
    static void get(C& c, const Args&... args)
    {
        // A call for a row without a get does not compile. Otherwise the order matters: the
        // command is queued first, because startIfIdle recognises an idle engine by a queue of
        // exactly one.
        static_assert(R::getId != kNoId, "the row has no get command");
        c.enqueueCommand(R::Get::pack(c, args...), R::type, static_cast<unsigned char>(R::getId));
        c.startIfIdle();
    }

    // The row's set with a payload of another layout.
    template<typename R, typename SetLayout, typename... Args>
    static void setAs(C& c, const Args&... args)
    {
        // Keeps the row's id and time-out and replaces only the payload packing. setDataSetWord
        // and setIonoCorrMask use it to send a mask as a ready word.
        static_assert(R::setId != kNoId, "the row has no set command");
        c.enqueueCommand(SetLayout::pack(c, args...), R::type, static_cast<unsigned char>(R::setId));
        c.startIfIdle();
    }

    template<typename R, typename... Args>
    static void set(C& c, const Args&... args)
    {
        // The arguments are packed now, so later changes in the caller's data do not reach a
        // command that is still waiting in the queue.
        static_assert(R::setId != kNoId, "the row has no set command");
        c.enqueueCommand(R::Set::pack(c, args...), R::type, static_cast<unsigned char>(R::setId));
        c.startIfIdle();
    }
};

namespace {

// Registers the signals' argument types by name, which Qt needs to carry them over queued
// connections. It runs for each engine made; registering a type again under the same name does no
// harm.
void registerMetaTypes()
{
    qRegisterMetaType<MsgType>("MsgType");
    qRegisterMetaType<BmtStatus>("BmtStatus");
    qRegisterMetaType<INTERFACE_MODE>("INTERFACE_MODE");
    // The type is registered under two spellings because Qt looks an argument type up by the text
    // of the signature, where both unsigned char and uchar can stand.
    qRegisterMetaType<RequestKey>("QPair<MsgType,unsigned char>");
    qRegisterMetaType<RequestKey>("QPair<MsgType,uchar>");
    qRegisterMetaType<QVector<bool>>("QVector<bool>");
    qRegisterMetaType<QVector<float>>("QVector<float>");
    qRegisterMetaType<QVector<uint8_t>>("QVector<uint8_t>");
    qRegisterMetaType<QVector<uint16_t>>("QVector<uint16_t>");
    qRegisterMetaType<QVector<RTCM_MASK>>("QVector<RTCM_MASK>");
    qRegisterMetaType<QVector<KVXB_MASK>>("QVector<KVXB_MASK>");
    qRegisterMetaType<QVector<NOVATEL_MASK>>("QVector<NOVATEL_MASK>");
    qRegisterMetaType<QVector<MESSAGE_MASK>>("QVector<MESSAGE_MASK>");
    qRegisterMetaType<QVector<BinaryConfigurator::Frequency>>(
        "QVector<BinaryConfigurator::Frequency>");
    qRegisterMetaType<BinaryConfigurator::CHANNELS>("BinaryConfigurator::CHANNELS");
    qRegisterMetaType<BinaryConfigurator::BaseStationDataType>(
        "BinaryConfigurator::BaseStationDataType");
    qRegisterMetaType<BinaryConfigurator::NMEA_DATA_FORMATS>(
        "BinaryConfigurator::NMEA_DATA_FORMATS");
    qRegisterMetaType<BinaryConfigurator::SolitionRate>("BinaryConfigurator::SolitionRate");
    qRegisterMetaType<BinaryConfigurator::SBAS_MODE>("BinaryConfigurator::SBAS_MODE");
    qRegisterMetaType<BinaryConfigurator::DinamicMode>("BinaryConfigurator::DinamicMode");
    qRegisterMetaType<BinaryConfigurator::RtkMode>("BinaryConfigurator::RtkMode");
    qRegisterMetaType<BinaryConfigurator::RtkQlt>("BinaryConfigurator::RtkQlt");
    qRegisterMetaType<BinaryConfigurator::SolutionMode>("BinaryConfigurator::SolutionMode");
    qRegisterMetaType<BinaryConfigurator::AdjustmentPPS>("BinaryConfigurator::AdjustmentPPS");
    qRegisterMetaType<BinaryConfigurator::TROPO_CORR_MODE>("BinaryConfigurator::TROPO_CORR_MODE");
    qRegisterMetaType<BinaryConfigurator::IONO_CORR_MODE>("BinaryConfigurator::IONO_CORR_MODE");
    qRegisterMetaType<BinaryConfigurator::STGM>("BinaryConfigurator::STGM");
    qRegisterMetaType<BinaryConfigurator::RawDataMode>("BinaryConfigurator::RawDataMode");
    qRegisterMetaType<BinaryConfigurator::SmoothingMode>("BinaryConfigurator::SmoothingMode");
    qRegisterMetaType<BinaryConfigurator::BestPosSource>("BinaryConfigurator::BestPosSource");
    qRegisterMetaType<BinaryConfigurator::Frequency>("BinaryConfigurator::Frequency");
    qRegisterMetaType<BinaryConfigurator::PPP_CONTROLS_ENABLE>(
        "BinaryConfigurator::PPP_CONTROLS_ENABLE");
    qRegisterMetaType<BinaryConfigurator::PPP_CONTROLS_FRQ_COMB>(
        "BinaryConfigurator::PPP_CONTROLS_FRQ_COMB");
    qRegisterMetaType<BinaryConfigurator::PPP_CONTROLS_DINAMIC>(
        "BinaryConfigurator::PPP_CONTROLS_DINAMIC");
    qRegisterMetaType<BinaryConfigurator::FrmLoadFile>("BinaryConfigurator::FrmLoadFile");
    qRegisterMetaType<BinaryConfigurator::CalibrationData>("BinaryConfigurator::CalibrationData");
    qRegisterMetaType<BinaryConfigurator::FwrVersionsData>("BinaryConfigurator::FwrVersionsData");
    qRegisterMetaType<BinaryConfigurator::FwrVersionsNewData>(
        "BinaryConfigurator::FwrVersionsNewData");
}

} // namespace

// Raw and F32 copy multi-byte values as they lie in memory, which matches the wire only on a
// little-endian machine.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "records are copied as their byte images");
// Padding or a changed member would shift the fields inside the image that is read and written
// back, so a wrong size stops the build.
static_assert(sizeof(BinaryConfigurator::CalibrationData) == BinaryConfigurator::CalibrationData::kSize,
              "the calibration table is a 336-byte image");

// Either pointer may be null. Without a writer nothing is sent and commands run into their
// time-outs; without a reply source no reply arrives here by signal. The timer has no parent, so
// the destructor deletes it.
BinaryConfigurator::BinaryConfigurator(iReader* writer, ParserProxy* replies, QObject* parent)
    : QObject(parent), writer(writer), replySource(replies), commandTimer(new QTimer)
{
    registerMetaTypes();
    // Deadlines and LineSync times are taken from now(), so the clock has to run before the first
    // command.
    lineClock.start();
    if (replies)
        connect(replies, &ParserProxy::bmtStatusReceived, this,
                &BinaryConfigurator::bmtStatusReceived);
    // A reopened link (a new connection, another speed) can carry no reply to
    // a frame written before.
    if (writer)
        connect(writer, &iReader::connected, this, &BinaryConfigurator::linkReopened);
    // One shot for each frame; timeoutCommandExecution decides whether the frame gets more time,
    // and restarts it if so.
    commandTimer->setSingleShot(true);
    commandTimer->setTimerType(Qt::PreciseTimer);
    connect(commandTimer, &QTimer::timeout, this, &BinaryConfigurator::timeoutCommandExecution);
    // Gives 29 entries, bits 1 to 13 and then 16 to 31, so a data set vector has 29 elements and
    // element 13 stands for bit 16.
    for (int bit = 1; bit <= 31; ++bit)
        if (bit != 14 && bit != 15)
            dataSetBitIndexes.append(bit);
    activeGnssBitCount = kGnssBitCount;
    fixGnssBitCount = kGnssBitCount;
    navigationMaskBitCount = kGnssBitCount;
    // Ten entries, so element 0 of the exclusion vector is bit 1 of the word and element 9 is bit
    // 10.
    for (int bit = 1; bit <= 10; ++bit)
        ionoExcludeBitIndexes.append(bit);
}

BinaryConfigurator::~BinaryConfigurator()
{
    delete commandTimer;
}

// ---- Queue

void BinaryConfigurator::enqueueCommand(QByteArray payload, MsgType type, unsigned char subId,
                                        bool raw)
{
    // The four queues are one list of commands split by field: index i means the same command in
    // each. Whatever adds, removes or reorders entries must do so in all four. A raw entry is a
    // hand-made command, which gets the default time-out and whose outcome is not signalled.
    payloadQueue.enqueue(payload);
    typeQueue.enqueue(type);
    subIdQueue.enqueue(subId);
    rawQueue.enqueue(raw);
}

bool BinaryConfigurator::headIsRegisterRead() const
{
    // Sub-ids 0 and 1 are the reads of the two chips; their sets are 128 and 129. The payload must
    // not be empty because callers take the address from its first byte.
    return !payloadQueue.isEmpty() && !rawQueue.head() && typeQueue.head() == MSG_RF_REGISTERS
           && subIdQueue.head() <= 1 && !payloadQueue.head().isEmpty();
}

LineSync::Shape BinaryConfigurator::shapeOf(MsgType type, unsigned char subId, bool raw)
{
    // A frame made by hand with ids of no command may draw anything.
    if (raw && !Table::entries().contains(tableKey(type, subId)))
        return LineSync::Shape::any();
    // A hand-made command with the ids of a known one is judged like that command. A decoder means
    // a data reply within the row's lengths; no decoder means a change answered by a status.
    const Table::Entry entry = Table::find(type, subId);
    return entry.decode ? LineSync::Shape::read(entry.replyMin, entry.replyMax)
                        : LineSync::Shape::change();
}

bool BinaryConfigurator::repliesPass() const
{
    // In the NMEA mode no reply reaches the engine: nothing can show that the
    // line is in step, so commands go as they come and time out.
    return !replySource || replySource->passesReplies();
}

bool BinaryConfigurator::linkOpen() const
{
    return writer && writer->isOpen();
}

// All changes of `flight` go through here so that the serial counts them. timeoutCommandExecution
// compares serials because the state alone can look unchanged: a reply may have ended one command
// and started the next, Command both before and after.
void BinaryConfigurator::setFlight(Flight next)
{
    flight = next;
    ++flightSerial;
}

void BinaryConfigurator::linkReopened()
{
    // Replies still owed by the old connection are forgotten first, so that the next send is not
    // held up by them.
    lineSync.reset();
    // A sync read or a wait has lost its purpose, so the head is sent straight away. A command in
    // flight is not repeated, since the receiver may already have carried it out; its timer goes
    // on running.
    if (flight == Flight::SyncRead || flight == Flight::Waiting) {
        commandTimer->stop();
        setFlight(Flight::None);
        sendNextCommand();
    }
}

void BinaryConfigurator::startIfIdle()
{
    // A size of 1 means that the command just queued is alone. With more, an earlier command is
    // still the head, and finishHead will get to this one. sendNextCommand still checks flight and
    // headEnding itself.
    if (payloadQueue.size() == 1)
        sendNextCommand();
}

void BinaryConfigurator::writeFrame(const QByteArray& frame, Flight what, int timeoutMs)
{
    // State, deadline and timer are set before the bytes go out, so a reply delivered from inside
    // sendData finds the frame already in flight.
    setFlight(what);
    // Kept beside the timer so that the time-out handler can measure how late it was called.
    inFlightDeadlineMs = now() + timeoutMs;
    graceGivenMs = 0;
    commandTimer->start(timeoutMs);
    if (writer)
        writer->sendData(frame);
}

void BinaryConfigurator::sendNextCommand()
{
    // Nothing goes while a frame is in flight or while the head's outcome is still being
    // signalled. A handler that queues a command therefore only adds to the queue, and finishHead
    // sends it in its turn.
    if (flight != Flight::None || headEnding || payloadQueue.isEmpty())
        return;
    // The head stays queued behind the sync read. It is sent once the read is answered, or fails
    // unsent if the read times out.
    if (lineSync.resyncing() && repliesPass()) {
        startSyncRead();
        return;
    }
    const bool rawHead = rawQueue.head();
    // A hand-made command gets the default even if its ids are those of a slow command such as the
    // ten-second save.
    const int timeoutMs = rawHead ? kDefaultTimeoutMs
                                  : Table::find(typeQueue.head(), subIdQueue.head()).timeoutMs;
    const QByteArray frame = CommandPayload(payloadQueue.head())
                                 .toFrame(typeQueue.head(), subIdQueue.head());
    if (frame.isEmpty()) {
        // Too long to frame: nothing goes out, and the command fails at the
        // next turn of the event loop as if it had timed out at once.
        setFlight(Flight::Command);
        // With the deadline at now and the grace used up, timeoutCommandExecution gives no
        // extension. The way through the timer also means that the caller's request method has
        // returned before requestError is emitted.
        inFlightDeadlineMs = now();
        graceGivenMs = kMaxGraceMs;
        commandTimer->start(0);
        return;
    }
    // A frame written to a closed link reaches nobody and is owed nothing.
    lineSync.commandWritten(shapeOf(typeQueue.head(), subIdQueue.head(), rawHead), linkOpen(),
                            now());
    writeFrame(frame, Flight::Command, timeoutMs);
}

void BinaryConfigurator::startSyncRead()
{
    // 0 stands for a closed link as well as for a line on which neither sync length can be used
    // yet. Otherwise the length tells which of the two reads to send.
    const int length = linkOpen() ? lineSync.writeSyncRead(now()) : 0;
    if (length == 0) {
        // No length is free: nothing goes, and the head fails at each time-out.
        setFlight(Flight::Waiting);
        // The wait uses the same timer as a frame. A dropped reply may end it early in
        // bmtStatusReceived, and a reopened link ends it in linkReopened; if neither happens, the
        // head fails after 1500 ms.
        inFlightDeadlineMs = now() + kDefaultTimeoutMs;
        graceGivenMs = kMaxGraceMs;
        commandTimer->start(kDefaultTimeoutMs);
        return;
    }
    // Both sync reads have an empty get payload. The reply's values are not decoded or signalled:
    // bmtStatusReceived returns as soon as LineSync reports the line as synced.
    const RequestKey read = Table::syncRead(length);
    writeFrame(CommandPayload().toFrame(read.first, read.second), Flight::SyncRead,
               kDefaultTimeoutMs);
}

void BinaryConfigurator::failHead()
{
    if (payloadQueue.isEmpty()) {
        sendNextCommand();
        return;
    }
    // Noted before any signal goes out, so that finishHead can tell whether a handler has already
    // brought this head to its end.
    const quint64 answeredBefore = answeredCount;
    headEnding = true;
    // A hand-made command is removed without a signal, on failure as on success.
    if (rawQueue.head()) {
        finishHead(answeredBefore);
        return;
    }
    // Key and address are copied before the first signal, because the head may no longer be the
    // same command once the handlers have run.
    const RequestKey key(typeQueue.head(), subIdQueue.head());
    const bool registerRead = headIsRegisterRead();
    const auto address = registerRead ? static_cast<uchar>(payloadQueue.head().at(0)) : uchar(0);
    // A failed register read is reported twice: by the general signal with the key, then by one
    // with chip and address, which tells reads of different registers apart.
    emit requestError(key);
    if (registerRead)
        emit kx2031RegFailed(key.second, address);
    finishHead(answeredBefore);
}

void BinaryConfigurator::finishHead(quint64 answeredBefore)
{
    // If the count has moved, a nested call has already removed this head, and dequeuing again
    // would throw away a command whose outcome nobody has heard.
    if (answeredCount != answeredBefore || payloadQueue.isEmpty())
        return;
    ++answeredCount;
    // Cleared before sendNextCommand, which would otherwise return at once and leave the queue
    // standing.
    headEnding = false;
    payloadQueue.dequeue();
    typeQueue.dequeue();
    subIdQueue.dequeue();
    rawQueue.dequeue();
    sendNextCommand();
}

void BinaryConfigurator::dropQueuedCommands()
{
    if (payloadQueue.isEmpty())
        return;
    // Only reads (commands whose reply carries data) go: a set, an action or a
    // restart changes the receiver and whoever queued it counts on it being sent.
    // A running firmware transfer has its next command queued behind those of
    // pages: it waits for that command's outcome and would wait for ever.
    const bool keepFirmware = firmwareTransferOwner != nullptr;
    // The queues are rebuilt in order and swapped in at the end. A queue of read, set, read
    // becomes read, set: the first stays as the head, the set stays as a change, and the last read
    // goes.
    QQueue<QByteArray> payloads;
    QQueue<MsgType> types;
    QQueue<unsigned char> subIds;
    QQueue<bool> raws;
    for (int i = 0; i < payloadQueue.size(); ++i) {
        // A hand-made command is never decoded, so it is no read whatever its ids.
        const bool isRead = !rawQueue.at(i)
                            && Table::find(typeQueue.at(i), subIdQueue.at(i)).decode != nullptr;
        // The head stays whatever it is: it may be on the line with its reply due, and finishHead
        // will dequeue it.
        if (i == 0 || !isRead || (keepFirmware && typeQueue.at(i) == MSG_FIRMWARE)) {
            payloads.enqueue(payloadQueue.at(i));
            types.enqueue(typeQueue.at(i));
            subIds.enqueue(subIdQueue.at(i));
            raws.enqueue(rawQueue.at(i));
        }
    }
    // The register reads that go are failed reads to whoever waits for them.
    QList<QPair<int, uchar>> droppedRegisterReads;
    // Starts at 1 because the head was kept. Its test matches the reads dropped above, since the
    // exception for firmware does not cover register commands. Other dropped reads go without a
    // signal.
    for (int i = 1; i < payloadQueue.size(); ++i) {
        if (!rawQueue.at(i) && typeQueue.at(i) == MSG_RF_REGISTERS && subIdQueue.at(i) <= 1
            && !payloadQueue.at(i).isEmpty())
            droppedRegisterReads.append({subIdQueue.at(i), uchar(payloadQueue.at(i).at(0))});
    }
    // Swapped before the signals, so a handler that queues a new command adds it to the shortened
    // queue and does not lose it in the swap.
    payloadQueue.swap(payloads);
    typeQueue.swap(types);
    subIdQueue.swap(subIds);
    rawQueue.swap(raws);
    for (const auto& read : std::as_const(droppedRegisterReads))
        emit kx2031RegFailed(read.first, read.second);
}

QList<BinaryConfigurator::ReplyLengths> BinaryConfigurator::readReplyLengths()
{
    // Lists the commands that have a decoder, with the shortest and longest reply of each. Sets
    // and actions are left out.
    QList<ReplyLengths> reads;
    const auto& entries = Table::entries();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        if (it.value().decode)
            reads.append({RequestKey(static_cast<MsgType>(it.key() >> 8), uchar(it.key() & 0xFF)),
                          it.value().replyMin, it.value().replyMax});
    // A hash has no fixed order of iteration, so the list is sorted by type and then by sub-id to
    // come out the same each time.
    std::sort(reads.begin(), reads.end(), [](const ReplyLengths& a, const ReplyLengths& b) {
        return a.request < b.request;
    });
    return reads;
}

QPair<MsgType, unsigned char> BinaryConfigurator::syncRead(int replyLength)
{
    return Table::syncRead(replyLength);
}

QList<QPair<MsgType, unsigned char>> BinaryConfigurator::queuedRequests() const
{
    QList<RequestKey> keys;
    // Includes the head, even while it is in flight, and hand-made commands too; the order is that
    // of sending.
    for (int i = 0; i < typeQueue.size(); ++i)
        keys.append(RequestKey(typeQueue.at(i), subIdQueue.at(i)));
    return keys;
}

void BinaryConfigurator::sendCommandNow(QByteArray payload, MsgType type, unsigned char subId)
{
    // Goes past the queue, even while a command is in flight. The outcome is not signalled; the
    // one signal given here is the error for a payload that cannot be framed.
    const QByteArray frame = CommandPayload(payload).toFrame(type, subId);
    if (frame.isEmpty()) {
        emit requestError(RequestKey(type, subId));
        return;
    }
    if (!writer)
        return;
    writer->sendData(frame);
    // Its reply cannot be told from a command's: the line is brought back in step.
    if (linkOpen())
        lineSync.frameWrittenAside(shapeOf(type, subId, true), now());
    // Starts the sync read now if a command waits unsent. While a frame is in flight or the queue
    // is empty this does nothing, and the line is put right before the next command.
    sendNextCommand();
}

bool BinaryConfigurator::sendRawCommand(quint8 type, quint8 id, QByteArray payload)
{
    // Refused here, so the caller learns of it from the result. True means queued, not sent or
    // answered: no signal tells the outcome of a hand-made command.
    if (payload.size() > kMaxPayloadSize)
        return false;
    enqueueCommand(payload, static_cast<MsgType>(type), id, true);
    startIfIdle();
    return true;
}

void BinaryConfigurator::bmtStatusReceived(BmtStatus in_responseSstatus, QByteArray in_data)
{
    // Any status other than data or completed counts as a refusal, the same rule as in the switch
    // below.
    const auto reply = in_responseSstatus == BMT_DATA        ? LineSync::Reply::Data
                       : in_responseSstatus == BMT_COMPLETED ? LineSync::Reply::Acknowledged
                                                             : LineSync::Reply::Refused;
    // LineSync sees each reply first, with its length and time, and decides whose it is. Only the
    // verdict Own leads on to the head of the queue.
    switch (lineSync.take(reply, in_data.size(), now())) {
    case LineSync::Verdict::Dropped:
        // The reply may have freed a length for a sync read.
        if (flight == Flight::Waiting && lineSync.syncReadPossible(now())) {
            commandTimer->stop();
            setFlight(Flight::None);
            sendNextCommand();
        }
        return;
    case LineSync::Verdict::Synced:
        // The answer belonged to the sync read. The head has not been sent yet and goes out now.
        commandTimer->stop();
        setFlight(Flight::None);
        sendNextCommand();
        return;
    case LineSync::Verdict::Failed:
        // The head ends in failure here, through the same failHead as after a time-out.
        commandTimer->stop();
        setFlight(Flight::None);
        failHead();
        return;
    case LineSync::Verdict::Own:
        break;
    }
    // A reply when no command is in flight has no command to be credited to, and is ignored.
    if (flight != Flight::Command || payloadQueue.isEmpty())
        return;
    // The timer is stopped before the handlers run, since they may take long or open an event loop
    // of their own, and this command must not time out after it was answered.
    commandTimer->stop();
    setFlight(Flight::None);
    const RequestKey key(typeQueue.head(), subIdQueue.head());
    const quint64 answeredBefore = answeredCount;
    // Holds back sending until all signals for this head are out, so the queue's head stays the
    // command being reported.
    headEnding = true;
    if (rawQueue.head()) {
        finishHead(answeredBefore);
        return;
    }
    const bool registerRead = headIsRegisterRead();
    const auto address = registerRead ? static_cast<uchar>(payloadQueue.head().at(0)) : uchar(0);
    bool decoded = false;
    switch (in_responseSstatus) {
    case BMT_COMPLETED:
        // An acknowledged register read brought no value, so kx2031RegFailed follows below even
        // though the command counts as completed.
        emit requestCompleted(key);
        break;
    case BMT_DATA:
        // Fewer bytes than the layout cannot be the command's value.
        decoded = decodeReply(key.first, key.second, in_data);
        if (!decoded)
            emit requestError(key);
        break;
    default:
        // The error status, and any status the protocol does not define: a
        // caller waiting for the outcome must learn that the command failed.
        emit requestError(key);
        break;
    }
    if (registerRead && !decoded)
        emit kx2031RegFailed(key.second, address);
    finishHead(answeredBefore);
}

void BinaryConfigurator::timeoutCommandExecution()
{
    commandTimer->stop();
    // The frame was settled before this call, so there is nothing left to fail.
    if (flight == Flight::None)
        return;
    // A time-out means that no reply came in time, not that the program was
    // too busy to read it: what the link holds is read first.
    const quint64 serialBefore = flightSerial;
    // Reading what is pending can run reply handlers, and one of them may delete this engine;
    // members must not be touched after that.
    const QPointer<BinaryConfigurator> alive(this);
    if (writer)
        writer->readPending();
    // A changed serial means that the reply was among what was just read and the frame has been
    // dealt with. An active timer belongs to a frame sent meanwhile.
    if (!alive || flightSerial != serialBefore || commandTimer->isActive())
        return;
    const qint64 late = now() - inFlightDeadlineMs;
    // A timer due at 1500 ms that fires at 1700 ms is 200 ms late, so the program was busy and the
    // frame gets 250 ms more. If the next call comes on time, the lateness is near 0 and the frame
    // fails.
    if (late > kBusyLateMs && graceGivenMs < kMaxGraceMs) {
        graceGivenMs += kGraceMs;
        inFlightDeadlineMs = now() + kGraceMs;
        commandTimer->start(kGraceMs);
        return;
    }
    // Saved because setFlight clears it, and LineSync is told about the time-out only if a command
    // was in flight, not a sync read or a wait.
    const Flight ended = flight;
    setFlight(Flight::None);
    if (ended == Flight::Command)
        lineSync.commandTimedOut();
    // After a sync read's time-out the head fails unsent: a silent receiver
    // fails each queued command in one time-out.
    failHead();
}

bool BinaryConfigurator::decodeReply(MsgType type, unsigned char subId, const QByteArray& payload)
{
    const Table::Decoder decode = Table::find(type, subId).decode;
    // The false makes the caller emit requestError, so data in answer to a set or an action is
    // reported as a failure.
    if (!decode)
        return false;
    ReplyReader reader(payload);
    // Kept for the value signal's listeners only; a handler may decode a
    // nested reply, after which this one is still being decoded.
    const QByteArray outer = std::exchange(decodingPayload, payload);
    const bool decoded = decode(*this, reader);
    decodingPayload = outer;
    return decoded;
}

// ---- Configuration, type 3

void BinaryConfigurator::requestOpen() { Table::get<Table::Open>(*this); }
// Has no payload and expects a bare acknowledgement, which arrives as requestCompleted with the
// key (3, 1). Its 300 ms time-out is the shortest in the table.
void BinaryConfigurator::requestLinkCheck() { Table::get<Table::LinkCheck>(*this); }
void BinaryConfigurator::requestUart1BaudRate() { Table::get<Table::Uart1BaudRate>(*this); }
// Sent as an unsigned 32-bit word and read back as a signed one; the other three ports work alike
// under their own sub-ids.
void BinaryConfigurator::setUart1BaudRate(int baudRate) { Table::set<Table::Uart1BaudRate>(*this, baudRate); }
void BinaryConfigurator::requestUart2BaudRate() { Table::get<Table::Uart2BaudRate>(*this); }
void BinaryConfigurator::setUart2BaudRate(int baudRate) { Table::set<Table::Uart2BaudRate>(*this, baudRate); }
void BinaryConfigurator::requestUart3BaudRate() { Table::get<Table::Uart3BaudRate>(*this); }
void BinaryConfigurator::setUart3BaudRate(int baudRate) { Table::set<Table::Uart3BaudRate>(*this, baudRate); }
void BinaryConfigurator::requestUart4BaudRate() { Table::get<Table::Uart4BaudRate>(*this); }
void BinaryConfigurator::setUart4BaudRate(int baudRate) { Table::set<Table::Uart4BaudRate>(*this, baudRate); }
void BinaryConfigurator::requestMasterChannel() { Table::get<Table::MasterChannel>(*this); }
// One byte on the wire, read back as signed: a channel of value -1 travels as 0xFF. The other
// channel settings follow the same pattern.
void BinaryConfigurator::setMasterChannel(CHANNELS channel) { Table::set<Table::MasterChannel>(*this, channel); }
void BinaryConfigurator::requestKvxbChannel() { Table::get<Table::KvxbChannel>(*this); }
void BinaryConfigurator::setKvxbChannel(CHANNELS channel) { Table::set<Table::KvxbChannel>(*this, channel); }
void BinaryConfigurator::requestInterfaceMode() { Table::get<Table::InterfaceMode>(*this); }
void BinaryConfigurator::setInterfaceMode(INTERFACE_MODE interfaceMode) { Table::set<Table::InterfaceMode>(*this, interfaceMode); }
void BinaryConfigurator::requestDataSet() { Table::get<Table::DataSet>(*this); }
// Elements map to bits 1 to 13 and 16 to 31 of the word; the bits in between and bit 0 go out as
// 0.
void BinaryConfigurator::setDataSet(QVector<bool> dataSet) { Table::set<Table::DataSet>(*this, dataSet); }
// Sends the word as it is, so bits 0, 14 and 15, which the vector form leaves at 0, can be set
// too.
void BinaryConfigurator::setDataSetWord(quint32 word) { Table::setAs<Table::DataSet, Table::Layout<Table::U32>>(*this, word); }
void BinaryConfigurator::requestGsvPeriod() { Table::get<Table::GsvPeriod>(*this); }
void BinaryConfigurator::setGsvPeriod(uchar GSVPeriod) { Table::set<Table::GsvPeriod>(*this, GSVPeriod); }
void BinaryConfigurator::requestBaseDateChannel() { Table::get<Table::BaseDateChannel>(*this); }
void BinaryConfigurator::setBaseDateChannel(CHANNELS uart) { Table::set<Table::BaseDateChannel>(*this, uart); }
void BinaryConfigurator::requestBaseStationDataType() { Table::get<Table::BaseStationDataType>(*this); }
void BinaryConfigurator::setBaseStationDataType(BaseStationDataType type) { Table::set<Table::BaseStationDataType>(*this, type); }
void BinaryConfigurator::requestTransportDelay() { Table::get<Table::TransportDelay>(*this); }
// Two bytes on the wire, so the delay has to lie in 0 to 65535 to arrive unchanged.
void BinaryConfigurator::setTransportDelay(int delay) { Table::set<Table::TransportDelay>(*this, delay); }
void BinaryConfigurator::requestNavChannel() { Table::get<Table::NavChannel>(*this); }
void BinaryConfigurator::setNavChannel(CHANNELS channel) { Table::set<Table::NavChannel>(*this, channel); }
void BinaryConfigurator::requestRtcmChannel() { Table::get<Table::RtcmChannel>(*this); }
void BinaryConfigurator::setRtcmChannel(CHANNELS channel) { Table::set<Table::RtcmChannel>(*this, channel); }
void BinaryConfigurator::requestNovatelChannel() { Table::get<Table::NovatelChannel>(*this); }
void BinaryConfigurator::setNovatelChannel(CHANNELS channel) { Table::set<Table::NovatelChannel>(*this, channel); }
void BinaryConfigurator::requestNmeaDataFormat() { Table::get<Table::NmeaDataFormat>(*this); }
void BinaryConfigurator::setNmeaDataFormat(NMEA_DATA_FORMATS format) { Table::set<Table::NmeaDataFormat>(*this, format); }
void BinaryConfigurator::requestNavData2MasterChannel() { Table::get<Table::NavData2MasterChannel>(*this); }
void BinaryConfigurator::setNavData2MasterChannel(bool isNavData2MasterChannel) { Table::set<Table::NavData2MasterChannel>(*this, isNavData2MasterChannel); }
void BinaryConfigurator::requestSsrChannel() { Table::get<Table::SsrChannel>(*this); }
void BinaryConfigurator::setSsrChannel(CHANNELS channel) { Table::set<Table::SsrChannel>(*this, channel); }
void BinaryConfigurator::requestActiveGnss() { Table::get<Table::ActiveGnss>(*this); }
// Element i is bit i of one byte. The reply gives five elements; a shorter vector here leaves the
// remaining bits 0.
void BinaryConfigurator::setActiveGnss(QVector<bool> activeGnss) { Table::set<Table::ActiveGnss>(*this, activeGnss); }
void BinaryConfigurator::requestSbasMask() { Table::get<Table::SbasMask>(*this); }
// Like the constellation mask, but in a four-byte word, with six elements in the reply.
void BinaryConfigurator::setSbasMask(QVector<bool> sbasMAsk) { Table::set<Table::SbasMask>(*this, sbasMAsk); }
void BinaryConfigurator::requestDinamicMode() { Table::get<Table::DinamicMode>(*this); }
void BinaryConfigurator::setDinamicMode(DinamicMode mode) { Table::set<Table::DinamicMode>(*this, mode); }
void BinaryConfigurator::requestSolutionRate() { Table::get<Table::SolutionRate>(*this); }
void BinaryConfigurator::setSolutionRate(SolitionRate solitionRate) { Table::set<Table::SolutionRate>(*this, solitionRate); }
void BinaryConfigurator::requestSolutionMask() { Table::get<Table::SolutionMask>(*this); }
// Three bytes in the order of the arguments, which is also the order of the values in
// solutionMaskChanged.
void BinaryConfigurator::setSolutionMask(uchar PDOPLimit, uchar minSatElevation, uchar minSatSNR) { Table::set<Table::SolutionMask>(*this, PDOPLimit, minSatElevation, minSatSNR); }
void BinaryConfigurator::requestRtkMode() { Table::get<Table::RtkMode>(*this); }
void BinaryConfigurator::setRtkMode(RtkMode mode) { Table::set<Table::RtkMode>(*this, mode); }
void BinaryConfigurator::requestRtkQlt() { Table::get<Table::RtkQlt>(*this); }
void BinaryConfigurator::setRtkQlt(RtkQlt qlt) { Table::set<Table::RtkQlt>(*this, qlt); }
void BinaryConfigurator::requestFixGnssMask() { Table::get<Table::FixGnssMask>(*this); }
void BinaryConfigurator::setFixGnssMask(QVector<bool> fixGnss) { Table::set<Table::FixGnssMask>(*this, fixGnss); }
void BinaryConfigurator::requestArf() { Table::get<Table::Arf>(*this); }
void BinaryConfigurator::setArf(int afr) { Table::set<Table::Arf>(*this, afr); }
void BinaryConfigurator::requestAge() { Table::get<Table::Age>(*this); }
void BinaryConfigurator::setAge(int age) { Table::set<Table::Age>(*this, age); }
void BinaryConfigurator::requestRefBaseLineLength() { Table::get<Table::RefBaseLineLength>(*this); }
void BinaryConfigurator::setRefBaseLineLength(int lenght) { Table::set<Table::RefBaseLineLength>(*this, lenght); }
void BinaryConfigurator::requestSolutionMode() { Table::get<Table::SolutionMode>(*this); }
void BinaryConfigurator::setSolutionMode(SolutionMode mode) { Table::set<Table::SolutionMode>(*this, mode); }
void BinaryConfigurator::requestIonoModel() { Table::get<Table::IonoModel>(*this); }
// Goes out as exactly eight floats: missing ones are 0 and those after the eighth are dropped.
void BinaryConfigurator::setIonoModel(QVector<float> model) { Table::set<Table::IonoModel>(*this, model); }
void BinaryConfigurator::requestTropoCorrMode() { Table::get<Table::TropoCorrMode>(*this); }
void BinaryConfigurator::setTropoCorrMode(TROPO_CORR_MODE mode) { Table::set<Table::TropoCorrMode>(*this, mode); }
void BinaryConfigurator::requestIonoCorr() { Table::get<Table::IonoCorr>(*this); }
// Element 0 of the mask is bit 1 of the word. The threshold loses its fraction and is sent as one
// byte.
void BinaryConfigurator::setIonoCorr(IONO_CORR_MODE mode, float trashold, QVector<bool> exludeMask) { Table::set<Table::IonoCorr>(*this, mode, trashold, exludeMask); }
void BinaryConfigurator::setIonoCorrMask(IONO_CORR_MODE mode, float trashold, quint16 exludeMask) { Table::setAs<Table::IonoCorr, Table::IonoCorrMaskLayout>(*this, mode, trashold, exludeMask); }
void BinaryConfigurator::requestSbasMode() { Table::get<Table::SbasMode>(*this); }
void BinaryConfigurator::setSbasMode(SBAS_MODE sbasMode) { Table::set<Table::SbasMode>(*this, sbasMode); }
void BinaryConfigurator::requestPpsCtrl() { Table::get<Table::PpsCtrl>(*this); }
// Four bytes of calibration and one of adjustment. The matching read doubles as a sync read, so
// its reply length is tied to LineSync.
void BinaryConfigurator::setPpsCtrl(int calibration, AdjustmentPPS adjustment) { Table::set<Table::PpsCtrl>(*this, calibration, adjustment); }
void BinaryConfigurator::requestDateConstrnts() { Table::get<Table::DateConstrnts>(*this); }
void BinaryConfigurator::setDateConstrnts(uchar gpsCycle, uchar gpsUTCshift, uchar glnN4) { Table::set<Table::DateConstrnts>(*this, gpsCycle, gpsUTCshift, glnN4); }
// An action that uses the get side of its row, because its sub-id 66 is below 128. It has no
// decoder, so dropQueuedCommands does not take it for a read and it stays queued.
void BinaryConfigurator::saveStg(uchar numberSet) { Table::get<Table::SaveStg>(*this, numberSet); }
void BinaryConfigurator::requestStgm() { Table::get<Table::Stgm>(*this); }
void BinaryConfigurator::setStgm(STGM numberSet) { Table::set<Table::Stgm>(*this, numberSet); }
void BinaryConfigurator::requestUserTag() { Table::get<Table::UserTagRow>(*this); }
void BinaryConfigurator::setUserTag(QString userTag) { Table::set<Table::UserTagRow>(*this, userTag); }

// ---- Calibration, type 5

void BinaryConfigurator::requestLla() { Table::get<Table::Lla>(*this); }
void BinaryConfigurator::setLla(double lat, double lon, double alt) { Table::set<Table::Lla>(*this, lat, lon, alt); }
// The old table can be read but not written: its row has no set id.
void BinaryConfigurator::requestOldClbData() { Table::get<Table::OldClbData>(*this); }
void BinaryConfigurator::requestNewClbData() { Table::get<Table::NewClbData>(*this); }
// Sends the whole 336-byte table in one command; there is no way here to change a single entry.
void BinaryConfigurator::setNewClbData(CalibrationData clb) { Table::set<Table::NewClbData>(*this, clb); }
// Has no get, so the row's set side sends it, with an empty payload. The acknowledgement arrives
// as requestCompleted with the key (5, 129).
void BinaryConfigurator::startCalibration() { Table::set<Table::StartCalibration>(*this); }
void BinaryConfigurator::sendCalibrationCommand130() { Table::set<Table::CalibrationCommand130>(*this); }

// ---- Firmware, type 6

void BinaryConfigurator::requestFwrVersions() { Table::get<Table::FwrVersions>(*this); }
// Unlike the older versions request, the signal carries the record without the length of the
// reply.
void BinaryConfigurator::requestFwrVersionsNew() { Table::get<Table::FwrVersionsNew>(*this); }
void BinaryConfigurator::requestFirmwareType() { Table::get<Table::FirmwareType>(*this); }
// Sent as a signed byte; reading it back gives NATIVE for 0 and USER for any other value.
void BinaryConfigurator::setFirmwareType(FrmLoadFile data) { Table::set<Table::FirmwareType>(*this, data); }
// Native and user pages are reported by the same signal, which carries the bytes but not the page
// number. Whoever reads pages has to remember which one was asked for.
void BinaryConfigurator::requestNativeFirmwarePage(quint16 page) { Table::get<Table::NativeFirmwarePage>(*this, page); }
// The page number takes the first two bytes of the payload and the data follows unchanged, so the
// data must be two bytes shorter than the payload limit.
void BinaryConfigurator::writeNativeFirmwarePage(quint16 page, QByteArray bytes) { Table::set<Table::NativeFirmwarePage>(*this, page, bytes); }
void BinaryConfigurator::requestUserFirmwarePage(quint16 page) { Table::get<Table::UserFirmwarePage>(*this, page); }
void BinaryConfigurator::writeUserFirmwarePage(quint16 page, QByteArray bytes) { Table::set<Table::UserFirmwarePage>(*this, page, bytes); }
void BinaryConfigurator::eraseNativeFirmwareSector(uchar sector) { Table::set<Table::EraseNativeSector>(*this, sector); }
// Erasing takes long, so the row allows ten seconds where the native sector erase keeps the
// default.
void BinaryConfigurator::eraseUserFirmware() { Table::set<Table::EraseUserFirmware>(*this); }
void BinaryConfigurator::setFirmwareUpdateModeOld(uchar mode, uchar header1, uchar header2, uchar header3) { Table::set<Table::UpdateModeOld>(*this, mode, header1, header2, header3); }
// The same four bytes as the old form; the two commands differ only in their sub-id, 136 here and
// 131 there.
void BinaryConfigurator::setFirmwareUpdateModeNew(uchar mode, uchar header1, uchar header2, uchar header3) { Table::set<Table::UpdateModeNew>(*this, mode, header1, header2, header3); }

// ---- Restarts, type 7

void BinaryConfigurator::forceRestart(uchar kind) { Table::set<Table::ForceRestart>(*this, kind); }
void BinaryConfigurator::forceRestartHardware() { Table::set<Table::ForceRestartHardware>(*this); }

// ---- Raw-data and correction outputs, type 8

void BinaryConfigurator::requestRawDataMode() { Table::get<Table::RawDataMode>(*this); }
void BinaryConfigurator::setRawDataMode(RawDataMode mode) { Table::set<Table::RawDataMode>(*this, mode); }
void BinaryConfigurator::requestBestPos() { Table::get<Table::BestPos>(*this); }
// Source byte first, then latitude before longitude; the reference position of setLla travels the
// other way round.
void BinaryConfigurator::setBestPos(BestPosSource source, double degreeLatitude, double in_degreeLongitude, double mAltitude) { Table::set<Table::BestPos>(*this, source, degreeLatitude, in_degreeLongitude, mAltitude); }
void BinaryConfigurator::requestMask() { Table::get<Table::Mask>(*this); }
// The mask, both limits and the RAIM flag take one byte each, so the limits have to lie in 0 to
// 255.
void BinaryConfigurator::setMask(QVector<bool> navigationMask, int minSignalNoise, int minElevAngle, bool isRaim) { Table::set<Table::Mask>(*this, navigationMask, minSignalNoise, minElevAngle, isRaim); }
void BinaryConfigurator::requestRawClockSrc() { Table::get<Table::RawClockSrc>(*this); }
void BinaryConfigurator::setRawClockSrc(bool value) { Table::set<Table::RawClockSrc>(*this, value); }
void BinaryConfigurator::requestRawClockTlr() { Table::get<Table::RawClockTlr>(*this); }
void BinaryConfigurator::setRawClockTlr(int value) { Table::set<Table::RawClockTlr>(*this, value); }
void BinaryConfigurator::requestRawGloL1tau() { Table::get<Table::RawGloL1tau>(*this); }
void BinaryConfigurator::setRawGloL1tau(int value) { Table::set<Table::RawGloL1tau>(*this, value); }
void BinaryConfigurator::requestRawGloL2tau() { Table::get<Table::RawGloL2tau>(*this); }
void BinaryConfigurator::setRawGloL2tau(int value) { Table::set<Table::RawGloL2tau>(*this, value); }
void BinaryConfigurator::requestReferenceStationId() { Table::get<Table::ReferenceStationId>(*this); }
// Two bytes on the wire; the low 16 bits of the argument are what is sent.
void BinaryConfigurator::setReferenceStationId(int referenceStationId) { Table::set<Table::ReferenceStationId>(*this, referenceStationId); }
void BinaryConfigurator::requestSmoothingMode() { Table::get<Table::SmoothingMode>(*this); }
void BinaryConfigurator::setSmoothingMode(SmoothingMode smoothingMode) { Table::set<Table::SmoothingMode>(*this, smoothingMode); }
void BinaryConfigurator::requestExtrapolatePoc() { Table::get<Table::ExtrapolatePoc>(*this); }
void BinaryConfigurator::setExtrapolatePoc(bool isExtrapolatePoc) { Table::set<Table::ExtrapolatePoc>(*this, isExtrapolatePoc); }
void BinaryConfigurator::requestEnableRtcm() { Table::get<Table::EnableRtcm>(*this); }
void BinaryConfigurator::setEnableRtcm(bool isEnable) { Table::set<Table::EnableRtcm>(*this, isEnable); }
void BinaryConfigurator::requestRtsmMaskData() { Table::get<Table::RtsmMaskData>(*this); }
// Replaces the whole set: values that are not in the vector are switched off, and an empty vector
// writes 0.
void BinaryConfigurator::setRtsmMaskData(QVector<RTCM_MASK> maskData) { Table::set<Table::RtsmMaskData>(*this, maskData); }
void BinaryConfigurator::requestRtcm2Kvxb() { Table::get<Table::Rtcm2Kvxb>(*this); }
void BinaryConfigurator::setRtcm2Kvxb(bool isData2Kvxb) { Table::set<Table::Rtcm2Kvxb>(*this, isData2Kvxb); }
void BinaryConfigurator::requestEnableKvxb() { Table::get<Table::EnableKvxb>(*this); }
void BinaryConfigurator::setEnableKvxb(bool isEnable) { Table::set<Table::EnableKvxb>(*this, isEnable); }
void BinaryConfigurator::requestKvxbMaskData() { Table::get<Table::KvxbMaskData>(*this); }
// Decoding covers the values 1 to 25, so bit 0 of a reply is not reported to listeners.
void BinaryConfigurator::setKvxbMaskData(QVector<KVXB_MASK> maskData) { Table::set<Table::KvxbMaskData>(*this, maskData); }
void BinaryConfigurator::requestEnableNovatel() { Table::get<Table::EnableNovatel>(*this); }
void BinaryConfigurator::setEnableNovatel(bool isEnable) { Table::set<Table::EnableNovatel>(*this, isEnable); }
void BinaryConfigurator::requestNovatelMaskData() { Table::get<Table::NovatelMaskData>(*this); }
void BinaryConfigurator::setNovatelMaskData(QVector<NOVATEL_MASK> maskData) { Table::set<Table::NovatelMaskData>(*this, maskData); }
void BinaryConfigurator::requestNovatel2Kvxb() { Table::get<Table::Novatel2Kvxb>(*this); }
void BinaryConfigurator::setNovatel2Kvxb(bool isData2Kvxb) { Table::set<Table::Novatel2Kvxb>(*this, isData2Kvxb); }

// ---- RF front-end chip registers, type 11

void BinaryConfigurator::requestKx2031N0Reg(uchar address) { Table::get<Table::Kx2031N0Reg>(*this, address); }
// One address byte and four value bytes. A failed write is reported by requestError alone;
// kx2031RegFailed is for reads.
void BinaryConfigurator::setKx2031N0Reg(uchar address, uint value) { Table::set<Table::Kx2031N0Reg>(*this, address, value); }
// The address goes out as the payload and is taken from there again when the reply comes, because
// the reply holds the value only.
void BinaryConfigurator::requestKx2031N1Reg(uchar address) { Table::get<Table::Kx2031N1Reg>(*this, address); }
void BinaryConfigurator::setKx2031N1Reg(uchar address, uint value) { Table::set<Table::Kx2031N1Reg>(*this, address, value); }

// ---- Constellation and signals, type 12

void BinaryConfigurator::requestPrimFrq() { Table::get<Table::PrimFrq>(*this); }
// Sends one byte for each element, without padding or cutting, while the reply has six; the caller
// supplies the full list.
void BinaryConfigurator::setPrimFrq(QVector<Frequency> primFrq) { Table::set<Table::PrimFrq>(*this, primFrq); }
void BinaryConfigurator::requestSecondFrq() { Table::get<Table::SecondFrq>(*this); }
void BinaryConfigurator::setSecondFrq(QVector<Frequency> secondFrq) { Table::set<Table::SecondFrq>(*this, secondFrq); }
void BinaryConfigurator::requestSbasSatellites() { Table::get<Table::SbasSatellites>(*this); }
void BinaryConfigurator::setSbasSatellites(QVector<uint8_t> sbasSatellites) { Table::set<Table::SbasSatellites>(*this, sbasSatellites); }
void BinaryConfigurator::requestLCodes() { Table::get<Table::LCodes>(*this); }
// Two bytes for each code, and again as many as the vector holds; the reply carries 14.
void BinaryConfigurator::setLCodes(QVector<uint16_t> codes) { Table::set<Table::LCodes>(*this, codes); }
void BinaryConfigurator::requestSCodes() { Table::get<Table::SCodes>(*this); }
void BinaryConfigurator::setSCodes(QVector<uint16_t> codes) { Table::set<Table::SCodes>(*this, codes); }
void BinaryConfigurator::requestSwapFrq() { Table::get<Table::SwapFrq>(*this); }
// Each element takes a byte of its own, 0 or 1, and not a bit of a mask.
void BinaryConfigurator::setSwapFrq(QVector<bool> swapFrq) { Table::set<Table::SwapFrq>(*this, swapFrq); }

// ---- PPP controls, type 13

void BinaryConfigurator::requestEnableMode() { Table::get<Table::EnableMode>(*this); }
void BinaryConfigurator::setEnableMode(PPP_CONTROLS_ENABLE mode) { Table::set<Table::EnableMode>(*this, mode); }
void BinaryConfigurator::requestFrqCombMode() { Table::get<Table::FrqCombMode>(*this); }
void BinaryConfigurator::setFrqCombMode(PPP_CONTROLS_FRQ_COMB mode) { Table::set<Table::FrqCombMode>(*this, mode); }
void BinaryConfigurator::requestPppDinamicMode() { Table::get<Table::PppDinamicMode>(*this); }
void BinaryConfigurator::setPppDinamicMode(PPP_CONTROLS_DINAMIC mode) { Table::set<Table::PppDinamicMode>(*this, mode); }
void BinaryConfigurator::requestElevationMask() { Table::get<Table::ElevationMask>(*this); }
void BinaryConfigurator::setElevationMask(uchar elevationMask) { Table::set<Table::ElevationMask>(*this, elevationMask); }
void BinaryConfigurator::requestCnoMask() { Table::get<Table::CnoMask>(*this); }
void BinaryConfigurator::setCnoMask(uchar cnoMask) { Table::set<Table::CnoMask>(*this, cnoMask); }
void BinaryConfigurator::requestPosAcrEst() { Table::get<Table::PosAcrEst>(*this); }
// Sent as the four bytes of the float with no rounding or range check, as are the PPP settings
// from here to the phase estimate.
void BinaryConfigurator::setPosAcrEst(float posAcrEst) { Table::set<Table::PosAcrEst>(*this, posAcrEst); }
void BinaryConfigurator::requestMaxObjVel() { Table::get<Table::MaxObjVel>(*this); }
void BinaryConfigurator::setMaxObjVel(float maxObjVel) { Table::set<Table::MaxObjVel>(*this, maxObjVel); }
void BinaryConfigurator::requestTau() { Table::get<Table::Tau>(*this); }
void BinaryConfigurator::setTau(float tau) { Table::set<Table::Tau>(*this, tau); }
void BinaryConfigurator::requestTauNoise() { Table::get<Table::TauNoise>(*this); }
void BinaryConfigurator::setTauNoise(float tauNoise) { Table::set<Table::TauNoise>(*this, tauNoise); }
void BinaryConfigurator::requestTropoAmb() { Table::get<Table::TropoAmb>(*this); }
void BinaryConfigurator::setTropoAmb(float tropoAmb) { Table::set<Table::TropoAmb>(*this, tropoAmb); }
void BinaryConfigurator::requestTropoAmbNoise() { Table::get<Table::TropoAmbNoise>(*this); }
void BinaryConfigurator::setTropoAmbNoise(float tropoAmbNoise) { Table::set<Table::TropoAmbNoise>(*this, tropoAmbNoise); }
void BinaryConfigurator::requestIonoAmb() { Table::get<Table::IonoAmb>(*this); }
void BinaryConfigurator::setIonoAmb(float ionoAmb) { Table::set<Table::IonoAmb>(*this, ionoAmb); }
void BinaryConfigurator::requestIonoAmbNoise() { Table::get<Table::IonoAmbNoise>(*this); }
void BinaryConfigurator::setIonoAmbNoise(float ionoAmbNoise) { Table::set<Table::IonoAmbNoise>(*this, ionoAmbNoise); }
void BinaryConfigurator::requestRngAcrEst() { Table::get<Table::RngAcrEst>(*this); }
void BinaryConfigurator::setRngAcrEst(float rngAcrEst) { Table::set<Table::RngAcrEst>(*this, rngAcrEst); }
void BinaryConfigurator::requestPhAcrEst() { Table::get<Table::PhAcrEst>(*this); }
void BinaryConfigurator::setPhAcrEst(float phAcrEst) { Table::set<Table::PhAcrEst>(*this, phAcrEst); }
// Carries no payload and has no matching read; new values have to be requested one by one
// afterwards.
void BinaryConfigurator::resetPppControls() { Table::set<Table::ResetPppControls>(*this); }

// ---- Debug settings, type 200

void BinaryConfigurator::requestDbgByte0() { Table::get<Table::DbgByte0>(*this); }
// The low eight bits are sent and read back as unsigned, so 0 to 255 survive the round trip. The
// other three debug bytes work alike.
void BinaryConfigurator::setDbgByte0(int dbgByte) { Table::set<Table::DbgByte0>(*this, dbgByte); }
void BinaryConfigurator::requestDbgByte1() { Table::get<Table::DbgByte1>(*this); }
void BinaryConfigurator::setDbgByte1(int dbgByte) { Table::set<Table::DbgByte1>(*this, dbgByte); }
void BinaryConfigurator::requestDbgByte2() { Table::get<Table::DbgByte2>(*this); }
void BinaryConfigurator::setDbgByte2(int dbgByte) { Table::set<Table::DbgByte2>(*this, dbgByte); }
void BinaryConfigurator::requestDbgByte3() { Table::get<Table::DbgByte3>(*this); }
void BinaryConfigurator::setDbgByte3(int dbgByte) { Table::set<Table::DbgByte3>(*this, dbgByte); }
void BinaryConfigurator::requestDebugChannel() { Table::get<Table::DebugChannel>(*this); }
void BinaryConfigurator::setDebugChannel(CHANNELS channel) { Table::set<Table::DebugChannel>(*this, channel); }
void BinaryConfigurator::requestMsgMaskData() { Table::get<Table::MsgMaskData>(*this); }
// The word is a single byte, so values from 0 to 7 could be sent, while a reply is decoded for 0
// to 2.
void BinaryConfigurator::setMsgMaskData(QVector<MESSAGE_MASK> maskData) { Table::set<Table::MsgMaskData>(*this, maskData); }
