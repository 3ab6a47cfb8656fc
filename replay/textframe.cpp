/*
 * Converts between a timed text and the length-prefixed binary block that carries it. Writing cuts
 * the text to what the size field can count and fills in the size last. For reading, append()
 * buffers the incoming bytes and next() is called until it returns false; examine() judges the
 * bytes at the read position, and next() waits, skips one byte or decodes accordingly. The read
 * position outlasts each call, so a block may arrive in pieces.
 */
#include "replay/textframe.h"

#include <QDataStream>
#include <QtEndian>

namespace {

constexpr quint32 nullTextLength = 0xFFFFFFFF;
constexpr int textLengthOffset = TextFrame::sizeFieldBytes + 4;

} // namespace

QString TextFrame::fitted(const QString& text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    // A negative limit counts as 0. With a surrogate pair at indexes 1 and 2, a limit of 2 would
    // keep half the pair, so the result is 1 unit long.
    int length = qMax(0, maxLength);
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QByteArray TextFrame::encode(const QString& text, const QTime& time)
{
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_2);
    out << quint16(0) << time << fitted(text, maxTextLength);
    // The size leaves out its own two bytes: "ab" makes a block of 14 bytes that stores 12.
    qToBigEndian<quint16>(quint16(block.size() - sizeFieldBytes), block.data());
    return block;
}

QByteArray TextFrame::encodeText(const QString& text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_2);
    out << text;
    return bytes;
}

void TextFrameReader::append(const QByteArray& bytes)
{
    // Drop what is consumed before growing, so the buffer never holds more
    // than one incomplete block and the new bytes.
    if (start > 0) {
        buffer.remove(0, start);
        start = 0;
    }
    buffer.append(bytes);
}

TextFrameReader::Candidate TextFrameReader::examine(int* blockSize) const
{
    const int available = buffer.size() - start;
    if (available < TextFrame::sizeFieldBytes)
        return Candidate::Incomplete;
    const char* head = buffer.constData() + start;
    const int size = qFromBigEndian<quint16>(head);
    if (size < TextFrame::headerBytes)
        return Candidate::NoBlock;
    // The text length occupies bytes 6 to 9, so ten bytes must be present before the two lengths
    // can be compared.
    if (available < textLengthOffset + 4)
        return Candidate::Incomplete;
    const quint32 textLength = qFromBigEndian<quint32>(head + textLengthOffset);
    const bool fits = textLength == nullTextLength
        ? size == TextFrame::headerBytes
        : textLength % 2 == 0 && textLength == quint32(size - TextFrame::headerBytes);
    if (!fits)
        return Candidate::NoBlock;
    *blockSize = size;
    return available < TextFrame::sizeFieldBytes + size ? Candidate::Incomplete : Candidate::Block;
}

bool TextFrameReader::next(TextFrame* frame)
{
    for (;;) {
        int size = 0;
        switch (examine(&size)) {
        case Candidate::Incomplete:
            return false;
        case Candidate::NoBlock:
            // Not a block here: try the next byte, which may start one.
            ++start;
            ++discarded;
            continue;
        case Candidate::Block: {
            // This array borrows the buffer's memory without copying, so the buffer must not
            // change until both fields are read.
            const QByteArray block =
                QByteArray::fromRawData(buffer.constData() + start + TextFrame::sizeFieldBytes, size);
            QDataStream in(block);
            in.setVersion(QDataStream::Qt_4_2);
            in >> frame->time >> frame->text;
            start += TextFrame::sizeFieldBytes + size;
            return true;
        }
        }
    }
}

qint64 TextFrameReader::takeDiscarded()
{
    const qint64 count = discarded;
    discarded = 0;
    return count;
}
