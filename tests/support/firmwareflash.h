#pragma once

#include "support/fakereceiver.h"

#include <QByteArray>
#include <QHash>

#include <functional>

// The receiver's two firmware images in flash, behind the firmware commands
// (type 6) of a fake receiver: begin and end of an update (6,131)/(6,136),
// sector erase (6,129), erase of the whole User area (6,132), page write
// (6,130)/(6,133) and read (6,2)/(6,5), image selection (6,134) and its read (6,6).
//
// Like real flash, erased bytes read 0xFF and a write can only clear bits, so
// a page written without its erase reads back wrong; erase and write are
// refused outside an update. A page read returns the whole 1 KiB page, or
// optionally only the bytes written.
class FirmwareFlash
{
public:
    enum Area { Native = 0, User = 1 };
    static constexpr int kPageSize = 1024;
    static constexpr int kSectorSize = 65536;
    static constexpr int kUserAreaSize = 1 << 20;

    explicit FirmwareFlash(FakeReceiver* receiver);

    QByteArray content(Area area) const { return m_areas[area]; }
    void setContent(Area area, const QByteArray& bytes);
    // The image chosen by (6,134) last; -1 before any.
    int selected() const { return m_selected; }
    bool inUpdate() const { return m_inUpdate; }
    // false: a page read returns only the bytes written into the page.
    void setWholePages(bool whole) { m_wholePages = whole; }
    // Replaces the answer to (6, subId) for one number: the page or sector,
    // the mode of a begin (1) or end (0), the image selected, 0 for (6,132).
    void setAnswer(quint8 subId, int number, const FakeReceiver::Answer& answer);
    // The page reads back with its first byte inverted.
    void corruptReadBack(int page) { m_corruptPage = page; }
    // Runs action once, when (6, subId) with this number comes in, before it
    // is answered: a test's way to act while that command is in flight.
    void onCommand(quint8 subId, int number, std::function<void()> action);

private:
    FakeReceiver::Answer answer(const FakeReceiver::Frame& command);
    FakeReceiver::Answer erase(Area area, int from, int size);
    FakeReceiver::Answer write(Area area, int page, const QByteArray& bytes);
    FakeReceiver::Answer read(Area area, int page) const;

    QByteArray m_areas[2];
    int m_written[2] = {0, 0}; // end of the bytes written so far
    int m_selected = -1;
    bool m_inUpdate = false;
    bool m_wholePages = true;
    int m_corruptPage = -1;
    QHash<quint32, FakeReceiver::Answer> m_answers;
    QHash<quint32, std::function<void()>> m_actions;
};
