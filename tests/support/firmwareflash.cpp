/*
 * Plays the flash behind a fake receiver by handling its firmware commands. Each command passes
 * through answer(), which runs a one-time action, then looks for a prepared answer, and only then
 * touches the flash state through erase(), write() or read(). Both areas share one update flag,
 * and a begin must come before an erase or write. The handlers hold a pointer to this object, so
 * it must outlive the receiver's use of them.
 */
#include "support/firmwareflash.h"

namespace {

constexpr char kErased = '\xFF';

FakeReceiver::Answer status(int status, const QByteArray& payload = QByteArray())
{
    FakeReceiver::Answer answer;
    answer.status = status;
    answer.payload = payload;
    return answer;
}

quint32 answerKey(quint8 subId, int number)
{
    // The sub-id sits above the 16-bit number: page 5 of (6,130) gives 0x820005.
    return (quint32(subId) << 16) | quint32(number & 0xFFFF);
}

// What tells one command of a kind from another: the page or sector number,
// the mode of a begin (1) or end (0), the image selected; 0 for the User
// area erase, -1 for none.
int numberOf(const FakeReceiver::Frame& command)
{
    const QByteArray& p = command.payload;
    switch (command.subId) {
    case 132:
        return 0;
    case 129:
    case 131:
    case 134:
    case 136:
        return p.size() >= 1 ? quint8(p.at(0)) : -1;
    case 2:
    case 5:
    case 130:
    case 133:
        // Page numbers come low byte first: 0x34 0x12 is page 0x1234. A payload too short for its
        // number yields -1, which the flash operations refuse.
        return p.size() >= 2 ? (quint8(p.at(0)) | (quint8(p.at(1)) << 8)) : -1;
    default:
        return -1;
    }
}

} // namespace

FirmwareFlash::FirmwareFlash(FakeReceiver* receiver)
{
    for (const quint8 subId : {2, 5, 6, 129, 130, 131, 132, 133, 134, 136})
        receiver->setHandler(MSG_FIRMWARE, subId,
                             [this](const FakeReceiver::Frame& command) { return answer(command); });
}

void FirmwareFlash::setContent(Area area, const QByteArray& bytes)
{
    m_areas[area] = bytes;
    // The content counts as written up to its end, which short page reads depend on.
    m_written[area] = bytes.size();
}

void FirmwareFlash::setAnswer(quint8 subId, int number, const FakeReceiver::Answer& answer)
{
    m_answers.insert(answerKey(subId, number), answer);
}

void FirmwareFlash::onCommand(quint8 subId, int number, std::function<void()> action)
{
    m_actions.insert(answerKey(subId, number), std::move(action));
}

FakeReceiver::Answer FirmwareFlash::answer(const FakeReceiver::Frame& command)
{
    const int number = numberOf(command);
    if (number >= 0) {
        // take() removes the action before it runs, so it may register another for the same
        // command. An answer it sets with setAnswer() already applies to this command, because the
        // lookup comes afterwards.
        const std::function<void()> action = m_actions.take(answerKey(command.subId, number));
        if (action)
            action();
    }
    const auto special = m_answers.constFind(answerKey(command.subId, number));
    // A prepared answer skips the switch, so the flash stays unchanged: a begin refused this way
    // does not open an update.
    if (number >= 0 && special != m_answers.constEnd())
        return special.value();

    const QByteArray& p = command.payload;
    switch (command.subId) {
    case 131:
    case 136:
        m_inUpdate = !p.isEmpty() && p.at(0) == 1;
        return status(BMT_COMPLETED);
    case 129:
        // A missing sector number of -1 makes the start negative, which erase() refuses.
        return erase(Native, number * kSectorSize, kSectorSize);
    case 132:
        return erase(User, 0, kUserAreaSize);
    case 130:
        return write(Native, number, p.mid(2));
    case 133:
        return write(User, number, p.mid(2));
    case 2:
        return read(Native, number);
    case 5:
        return read(User, number);
    case 134:
        m_selected = p.isEmpty() ? -1 : quint8(p.at(0));
        return status(BMT_COMPLETED);
    case 6:
        return status(BMT_DATA, QByteArray(1, char(qMax(m_selected, 0))));
    default:
        return status(BMT_ERROR);
    }
}

FakeReceiver::Answer FirmwareFlash::erase(Area area, int from, int size)
{
    if (!m_inUpdate || from < 0)
        return status(BMT_ERROR);
    QByteArray& bytes = m_areas[area];
    // The image grows on demand. Bytes skipped below the erased range become 0, not 0xFF, and so
    // behave as never erased.
    if (bytes.size() < from + size)
        bytes.append(QByteArray(from + size - bytes.size(), '\0'));
    bytes.replace(from, size, QByteArray(size, kErased));
    return status(BMT_COMPLETED);
}

FakeReceiver::Answer FirmwareFlash::write(Area area, int page, const QByteArray& data)
{
    if (!m_inUpdate || page < 0 || data.size() > kPageSize)
        return status(BMT_ERROR);
    QByteArray& bytes = m_areas[area];
    const int from = page * kPageSize;
    if (bytes.size() < from + data.size())
        bytes.append(QByteArray(from + data.size() - bytes.size(), '\0'));
    // Writing ANDs into what is there: 0x5A over 0xFF gives 0x5A, but 0xA5 over that 0x5A gives 0.
    // Bytes just added as 0 stay 0 whatever is written.
    for (int i = 0; i < data.size(); ++i)
        bytes[from + i] = char(bytes.at(from + i) & data.at(i));
    m_written[area] = qMax(m_written[area], from + data.size());
    return status(BMT_COMPLETED);
}

FakeReceiver::Answer FirmwareFlash::read(Area area, int page) const
{
    if (page < 0)
        return status(BMT_ERROR);
    const QByteArray& bytes = m_areas[area];
    const int from = page * kPageSize;
    QByteArray data = bytes.mid(from, kPageSize);
    if (m_wholePages)
        data.append(QByteArray(kPageSize - data.size(), kErased));
    else
        data.truncate(qBound(0, m_written[area] - from, kPageSize));
    // Only the answer is altered, not the stored image, and the page number counts for both areas.
    if (page == m_corruptPage && !data.isEmpty())
        data[0] = char(~data.at(0));
    return status(BMT_DATA, data);
}
