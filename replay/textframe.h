#pragma once

#include <QByteArray>
#include <QString>
#include <QTime>

// One framed text block of the replay protocol, as a Qt_4_2 data stream
// writes it: block size (u16), time of day in ms (u32), text length in bytes
// (u32, 0xFFFFFFFF for a null text) and the text in UTF-16, all big-endian.
struct TextFrame
{
    QTime time;
    QString text;

    static constexpr int sizeFieldBytes = 2;
    static constexpr int headerBytes = 8; // time and text length, counted in the block size
    static constexpr int maxBlockSize = 0xFFFF;
    // Longest text whose block size still fits the 16-bit size field.
    static constexpr int maxTextLength = (maxBlockSize - headerBytes) / 2;

    // A whole block. A longer text than fits is cut, so that the size field
    // never lies about what follows it.
    static QByteArray encode(const QString& text, const QTime& time);
    // The text length and text fields alone.
    static QByteArray encodeText(const QString& text);
    // The text cut to at most maxLength code units, never inside a surrogate pair.
    static QString fitted(const QString& text, int maxLength);
};

// Cuts one client's byte stream into blocks. It keeps what has arrived of
// an incomplete block, and skips bytes that cannot start a block (a size
// that disagrees with the text length after it), so that foreign input
// never shifts the framing of what follows it.
class TextFrameReader
{
public:
    void append(const QByteArray& bytes);
    // Takes the next whole block; false when none is complete yet.
    bool next(TextFrame* frame);
    // The number of bytes skipped since the last call.
    qint64 takeDiscarded();
    // Bytes received and not yet taken or skipped.
    int pendingBytes() const { return buffer.size() - start; }

private:
    enum class Candidate { Block, Incomplete, NoBlock };
    Candidate examine(int* blockSize) const;

    QByteArray buffer;
    int start = 0; // first byte not yet taken or skipped
    qint64 discarded = 0;
};
