/*
 * Tests the KX2031 register window through a fake receiver that plays two chips, each with its own
 * table of 32-bit registers. A read frame carries the chip number as sub-id and the register
 * address as payload; a write uses 128 plus the chip number, then the address and the value with
 * its low byte first. Tests fill the tables and set delays or silence, open the window, press its
 * buttons and compare the logged frames with the expected ones. Much of the work concerns changes
 * to single bits, where the window must read a register before it writes it back.
 */
#include "tools/kx2031settingswidget.h"
#include "toolrig.h"

#include "support/modalboxanswerer.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtEndian>
#include <QtTest>

#include <algorithm>

namespace {

using Behaviour = FakeReceiver::Behaviour;

} // namespace

class TestKx2031SettingsWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void decodesTheRegisters_data();
    void decodesTheRegisters();
    void rfAgcOnWritesThenReadsBack();
    void noWriteFromAnotherValue_data();
    void noWriteFromAnotherValue();
    void agcAndTrimPendingGiveOneWrite();
    void operationsOnTheWire_data();
    void operationsOnTheWire();
    void lateReplyNeverDrivesAWrite_data();
    void lateReplyNeverDrivesAWrite();
    void unansweredRegisterLeavesTheOthersShownOverTenRefreshes();
    void restartAsksFirst_data();
    void restartAsksFirst();
    void typedNumbersAreChecked_data();
    void typedNumbersAreChecked();
    void closedWindowIsDeleted();

private:
    // Finds by object name below the window, so open() must have run and the window must still
    // exist.
    template<typename T>
    T* child(const char* name)
    {
        T* widget = window->findChild<T*>(QLatin1String(name));
        Q_ASSERT_X(widget, "child", name);
        return widget;
    }
    void open();
    void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    // The writes in order of arrival, each as "sub-id payload" with the payload in hex. "128 37 00
    // 01 02 00" is chip 0, register 0x37 (55), value 0x00020100.
    QStringList writes() const;
    QStringList registerFrames() const;

    QScopedPointer<ToolRig> rig;
    QPointer<KX2031SettingsWidget> window;
    // Indexed by chip, then by register address. An address that was never set reads as 0, because
    // QHash::value() returns a default value for it.
    QHash<int, quint32> registers[2];
};

void TestKx2031SettingsWidget::init()
{
    rig.reset(new ToolRig);
    QVERIFY(rig->connectLink());
    // The same test object serves all rows, so values left by the previous one have to go.
    for (auto& chip : registers)
        chip.clear();
    for (int chip = 0; chip < 2; ++chip) {
        // Only reads are served from the tables here. A test that needs a write to change what is
        // read next installs a handler for 128 and up itself.
        rig->receiver.setHandler(MSG_RF_REGISTERS, quint8(chip),
                                 [this, chip](const FakeReceiver::Frame& frame) {
                                     // The table is looked up when the frame arrives, so tests may
                                     // change registers after init().
                                     FakeReceiver::Answer answer;
                                     answer.status = BMT_DATA;
                                     answer.payload = littleEndian(
                                         registers[chip].value(quint8(frame.payload.at(0))));
                                     return answer;
                                 });
    }
}

void TestKx2031SettingsWidget::cleanup()
{
    // Deleted before the rig, whose controller the window was given. The pointer is already null
    // if the window has closed and deleted itself.
    delete window;
    rig.reset();
}

// Opening sends no frame by itself, which is why tests can count frames from the first click on.
void TestKx2031SettingsWidget::open()
{
    window = new KX2031SettingsWidget;
    window->setController(&rig->controller);
    window->show();
}

QStringList TestKx2031SettingsWidget::writes() const
{
    QStringList list;
    // Looks at the sub-id alone and not at the message type, so a stray write of another kind
    // shows up too.
    for (const auto& frame : rig->receiver.receivedFrames())
        if (frame.subId >= 128)
            list << QStringLiteral("%1 %2").arg(frame.subId).arg(QString::fromLatin1(
                                                                     frame.payload.toHex(' ')));
    return list;
}

// Every chip register frame the receiver got: "sub-id payload".
QStringList TestKx2031SettingsWidget::registerFrames() const
{
    QStringList list;
    for (const auto& frame : rig->receiver.receivedFrames())
        if (frame.type == MSG_RF_REGISTERS)
            list << QStringLiteral("%1 %2").arg(frame.subId).arg(QString::fromLatin1(
                                                                   frame.payload.toHex(' ')));
    return list;
}

void TestKx2031SettingsWidget::decodesTheRegisters_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QStringList>("expected"); // object=text pairs
    // The upper half of the register is the control field, 0x0022, and the lower half the status,
    // 0x0100; both are shown in hex without padding.
    QTest::newRow("55 status alarm")
        << 55 << 0x00220100u
        << QStringList{"editControl=0x22", "editStatus=0x100", "status=red", "on=hidden"};
    QTest::newRow("55 plain") << 55 << 0x0300u
                              << QStringList{"editStatus=0x300", "status=black", "on=shown"};
    // Each digit of the value is one four-bit gain, lowest first: 1 in the lowest digit is the
    // first field, 8 in the highest the last.
    QTest::newRow("56 AGC values")
        << 56 << 0x87654321u
        << QStringList{"editAgc01=1", "editAgc02=2", "editAgc03=3", "editAgc04=4",
                       "editAgc11=5", "editAgc12=6", "editAgc13=7", "editAgc14=8"};
    // There is one gain per byte, of which the low five bits count: 0xFF in the top byte is shown
    // as 31.
    QTest::newRow("57 IFA gains") << 57 << 0xFF0A0503u
                                  << QStringList{"editIfa01=3", "editIfa02=5", "editIfa03=10",
                                                 "editIfa04=31"};
    QTest::newRow("58 IFA gains") << 58 << 0x01020304u
                                  << QStringList{"editIfa11=4", "editIfa14=1"};
    // The low byte comes first, so 0xA51F reads "0x1f 0xa5".
    QTest::newRow("60 trim") << 60 << 0x0000A51Fu << QStringList{"editTrimADC=0x1f 0xa5"};
    // These two bytes are padded to two digits, unlike the other hex fields.
    QTest::newRow("60 zero") << 60 << 0u << QStringList{"editTrimADC=0x00 0x00"};
    QTest::newRow("12 halves") << 12 << 0x12AB0034u
                               << QStringList{"editTbiRefBand1=0x34", "editTbiRefBand2=0x12ab"};
    // The set upper half must not leak into the field.
    QTest::newRow("14 low half") << 14 << 0xFFFF0010u << QStringList{"editTbiRefCx=0x10"};
    // The mode is in bits 31 and 30, so 0xC0000005 gives 3 and the low 5 is ignored.
    QTest::newRow("29 host mode") << 29 << 0xC0000005u << QStringList{"mode=3"};
    // The value is a signed fraction of 2^32, scaled by 53: 0x40000000 is a quarter, and 0.25 * 53
    // = 13.25.
    QTest::newRow("36 band") << 36 << 0x40000000u << QStringList{"editFrqBand1=13.250000"};
    // As a signed number 0xC0000000 is -2^30, hence the same amount below zero.
    QTest::newRow("39 band negative") << 39 << 0xC0000000u
                                      << QStringList{"editFrqBand4=-13.250000"};
}

void TestKx2031SettingsWidget::decodesTheRegisters()
{
    QFETCH(int, address);
    QFETCH(quint32, value);
    QFETCH(QStringList, expected);
    // Just one register is set; the others read as 0.
    registers[0][address] = value;
    open();
    click("btnRead");
    // One click on Read asks for 13 registers, and the reply to the last is still on its way when
    // its frame is logged, hence the pause that follows.
    QVERIFY(rig->waitForFrame(MSG_RF_REGISTERS, 0, 13));
    QTest::qWait(150);
    for (const QString& pair : expected) {
        const QString name = pair.section('=', 0, 0);
        // Takes everything after the first "=", so a text with a space in it, as for the trim
        // values, stays whole.
        const QString text = pair.section('=', 1);
        if (name == QLatin1String("status")) {
            const QColor colour =
                child<QLabel>("labelStatus")->palette().color(QPalette::WindowText);
            QCOMPARE(colour, text == QLatin1String("red") ? QColor(Qt::red) : QColor(Qt::black));
        } else if (name == QLatin1String("on")) {
            // The two buttons take turns: exactly one of them is visible.
            QCOMPARE(child<QPushButton>("btnRfAgcOn")->isVisible(), text == QLatin1String("shown"));
            QCOMPARE(child<QPushButton>("btnRfAgcOff")->isVisible(),
                     text != QLatin1String("shown"));
        } else if (name == QLatin1String("mode")) {
            QCOMPARE(child<QComboBox>("cBoxAkHostMode")->currentIndex(), text.toInt());
        } else {
            QCOMPARE(child<QLineEdit>(name.toLatin1().constData())->text(), text);
        }
    }
    // Reading alone must never change the chip.
    QCOMPARE(writes(), QStringList());
}

void TestKx2031SettingsWidget::rfAgcOnWritesThenReadsBack()
{
    registers[0][55] = 0x100;
    open();
    click("btnRfAgcOn");
    // Waits for the second read, the one that follows the write.
    QVERIFY(rig->waitForFrame(MSG_RF_REGISTERS, 0, 2));
    QTest::qWait(100);
    // 0x00000100 with bit 17 set is 0x00020100, sent as 00 01 02 00.
    QCOMPARE(writes(), QStringList{QStringLiteral("128 37 00 01 02 00")});
    const auto frames = rig->receiver.receivedFrames();
    // Read, write, read back, and nothing else of any message type.
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames.last().subId, quint8(0));
    QCOMPARE(frames.last().payload, QByteArray("\x37", 1));
}

void TestKx2031SettingsWidget::noWriteFromAnotherValue_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("55 silent, then Read") << "silent";
    QTest::newRow("12 late, then RF AGC On") << "late";
    QTest::newRow("chip switched") << "switch";
    QTest::newRow("window closed") << "close";
}

// A click on RF AGC On leaves a change waiting for the value of register 55. These scenarios check
// that the change is dropped, or applied to the right value, when that read fails, when another
// reply comes in between, or when the chip or the window goes away.
void TestKx2031SettingsWidget::noWriteFromAnotherValue()
{
    QFETCH(QString, scenario);
    registers[0][55] = 0x100;
    registers[0][12] = 0x12345678;
    // Chip 1 holds a different value, so a write built from the wrong chip could be told apart.
    registers[1][55] = 0x0F0F0000;
    open();
    if (scenario == QLatin1String("silent")) {
        // Only the first read, the one for the AGC change, goes unanswered.
        rig->receiver.setBehaviour(MSG_RF_REGISTERS, 0, Behaviour::Silent, 0, 1);
        click("btnRfAgcOn");
        QVERIFY(rig->waitForFrame(MSG_RF_REGISTERS, 0));
        QTest::qWait(1700); // the read times out
        click("btnRead");
        // 14 reads are the lost one plus the 13 of Read. These include register 55, whose value
        // must be shown but must not revive the abandoned AGC change.
        QVERIFY(rig->waitForFrame(MSG_RF_REGISTERS, 0, 14, 8000));
        QVERIFY(waitUntil([&] { return rig->engine()->queuedRequests().isEmpty(); }));
        QCOMPARE(writes(), QStringList());
        QCOMPARE(child<QLineEdit>("editStatus")->text(), QStringLiteral("0x100"));
        return;
    }
    if (scenario == QLatin1String("late")) {
        // The reply with 0x12345678 comes after 1700 ms, when the window has given up on register
        // 12.
        rig->receiver.setBehaviour(MSG_RF_REGISTERS, 0, Behaviour::Late, 1700, 1);
        auto* address = child<QLineEdit>("editAddress");
        address->selectAll();
        QTest::keyClicks(address, "12");
        click("btnReadRegister");
        QVERIFY(rig->waitForFrame(MSG_RF_REGISTERS, 0));
        QTest::qWait(1600); // timed out; the late reply comes later
        // The late reply is due about 100 ms after this click, while register 55 is being read.
        // Taken for that register, it would give 0x12365678 and the write "128 37 78 56 36 12".
        click("btnRfAgcOn");
        QVERIFY(waitUntil([&] { return !writes().isEmpty(); }, 4000));
        QTest::qWait(300);
        QCOMPARE(writes(), QStringList{QStringLiteral("128 37 00 01 02 00")});
        return;
    }
    // The reply is held back for 300 ms, so that the switch or the close happens while the change
    // is still waiting.
    rig->receiver.setBehaviour(MSG_RF_REGISTERS, 0, Behaviour::Late, 300, 1);
    click("btnRfAgcOn");
    QVERIFY(rig->waitForFrame(MSG_RF_REGISTERS, 0));
    if (scenario == QLatin1String("switch")) {
        QTest::mouseClick(child<QRadioButton>("radBtnKX2031N1"), Qt::LeftButton);
        QVERIFY(child<QRadioButton>("radBtnKX2031N1")->isChecked());
    } else {
        window->close();
        QVERIFY(waitUntil([&] { return window.isNull(); }));
    }
    // Well past the 300 ms, so the delayed reply has arrived and had its chance to cause a write.
    QTest::qWait(800);
    QCOMPARE(writes(), QStringList());
}

void TestKx2031SettingsWidget::agcAndTrimPendingGiveOneWrite()
{
    registers[0][55] = 0x100;
    // The delay keeps the first read open until both buttons have been clicked.
    rig->receiver.setBehaviour(MSG_RF_REGISTERS, 0, Behaviour::Late, 200, 1);
    open();
    click("btnRfAgcOn");
    click("btnTrimAdc");
    QVERIFY(waitUntil([&] { return !writes().isEmpty(); }));
    QTest::qWait(400);
    // Both bits are in one value: 0x100 + 0x20000 (bit 17) + 0x100000 (bit 20) = 0x00120100. Two
    // separate writes could each undo the other's bit.
    QCOMPARE(writes(), QStringList{QStringLiteral("128 37 00 01 12 00")});
}

void TestKx2031SettingsWidget::operationsOnTheWire_data()
{
    QTest::addColumn<int>("chip");
    QTest::addColumn<QStringList>("steps"); // buttons, "mode N" picks a host mode, "drop"
    QTest::addColumn<int>("address");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QStringList>("frames"); // reads and writes, in order, of the chosen chip

    for (int chip = 0; chip < 2; ++chip) {
        // Prefixes of the expected frames: "0 " and "128 " for chip 0, "1 " and "129 " for chip 1.
        const QString r = QString::number(chip) + QLatin1Char(' ');
        const QString w = QString::number(128 + chip) + QLatin1Char(' ');
        auto row = [&](const char* name, const QStringList& steps, int address, quint32 value,
                       const QStringList& frames) {
            QTest::addRow("chip %d, %s", chip, name) << chip << steps << address << value << frames;
        };
        row("AGC on", {"btnRfAgcOn"}, 55, 0x00000100u,
            {r + "37", w + "37 00 01 02 00", r + "37"});
        // The bit is already set, yet the same value is written again and read back, unlike trim
        // further down.
        row("AGC on, already on", {"btnRfAgcOn"}, 55, 0x00020100u,
            {r + "37", w + "37 00 01 02 00", r + "37"});
        // 0xFFFFFFFF without bit 17 is 0xFFFDFFFF; starting with all bits set shows that no other
        // bit is touched.
        row("AGC off clears bit 17", {"btnRfAgcOff"}, 55, 0xFFFFFFFFu,
            {r + "37", w + "37 ff ff fd ff", r + "37"});
        // The bit is already clear here, so a toggle instead of a clear would be caught.
        row("AGC off never sets bit 17", {"btnRfAgcOff"}, 55, 0x00000100u,
            {r + "37", w + "37 00 01 00 00", r + "37"});
        // Both clicks ask for a read, but a single write follows, and the later click decides:
        // 0x00020100 becomes 0x00000100.
        row("AGC on then off", {"btnRfAgcOn", "btnRfAgcOff"}, 55, 0x00020100u,
            {r + "37", r + "37", w + "37 00 01 00 00", r + "37"});
        // Trim, unlike the AGC buttons, is not followed by a read back.
        row("trim sets bit 20", {"btnTrimAdc"}, 55, 0x00020100u,
            {r + "37", w + "37 00 01 12 00"});
        row("trim with bit 20 set writes nothing", {"btnTrimAdc"}, 55, 0x00120100u,
            {r + "37"});
        // Only the top two bits change: 0xC0000005 becomes 0x40000005, and the low 5 survives.
        row("host mode 1", {"mode 1", "btnAkHostModeWrite"}, 29, 0xC0000005u,
            {r + "1d", w + "1d 05 00 00 40"});
        row("host mode 2 at bits 31 and 30", {"mode 2", "btnAkHostModeWrite"}, 29, 0x00000005u,
            {r + "1d", w + "1d 05 00 00 80"});
        // No "mode" step, because the list starts at 0. Clearing bits 31 and 30 of 0xFFFFFFFF
        // leaves 0x3FFFFFFF.
        row("host mode 0", {"btnAkHostModeWrite"}, 29, 0xFFFFFFFFu,
            {r + "1d", w + "1d ff ff ff 3f"});
        QStringList all;
        // The 13 addresses of a full read in the order they are sent, in hex: 0c is 12, 37 is 55,
        // 3c is 60.
        for (const char* address : {"0c", "0d", "0e", "1d", "24", "25", "26", "27", "37", "38",
                                    "39", "3a", "3c"})
            all << r + QLatin1String(address);
        // Register 55 is already among the queued reads, but the AGC change still makes a read of
        // its own and writes only after that one.
        row("AGC on behind a read of all", {"btnRead", "btnRfAgcOn"}, 55, 0x00000100u,
            all + QStringList{r + "37", w + "37 00 01 02 00", r + "37"});
        // The read of 0c is already on the wire when the queue is dropped, so it still shows up;
        // the other twelve never leave.
        row("queued reads dropped, another read follows", {"btnRead", "drop", "btnRfAgcOn"}, 55,
            0x00000100u, {r + "0c", r + "37", w + "37 00 01 02 00", r + "37"});
    }
}

void TestKx2031SettingsWidget::operationsOnTheWire()
{
    QFETCH(int, chip);
    QFETCH(QStringList, steps);
    QFETCH(int, address);
    QFETCH(quint32, value);
    QFETCH(QStringList, frames);
    // Every register of both chips holds a value of its own, so a value shown
    // or written against the wrong address or chip shows.
    for (int c = 0; c < 2; ++c) {
        // For address 12 of chip 1 this gives 0x0C0C0C0C + 0x00100000 + 0x11 = 0x0C1C0C1D.
        for (int a = 0; a < 64; ++a)
            registers[c][a] = 0x01010101u * quint32(a) + 0x00100000u * quint32(c) + 0x11u;
        // Stores what is written, so the read back returns the new value. The first payload byte
        // is the address, and the four after it are the value.
        rig->receiver.setHandler(MSG_RF_REGISTERS, quint8(128 + c),
                                 [this, c](const FakeReceiver::Frame& frame) {
                                     registers[c][quint8(frame.payload.at(0))] =
                                         qFromLittleEndian<quint32>(frame.payload.constData() + 1);
                                     return FakeReceiver::Answer{};
                                 });
    }
    // Has to follow the fill above, which would overwrite it.
    registers[chip][address] = value;
    open();
    if (chip == 1) {
        QTest::mouseClick(child<QRadioButton>("radBtnKX2031N1"), Qt::LeftButton);
        QVERIFY(child<QRadioButton>("radBtnKX2031N1")->isChecked());
    }
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("mode "))) {
            auto* mode = child<QComboBox>("cBoxAkHostMode");
            mode->setFocus();
            // Each Down key moves one entry on from index 0, so "mode 2" takes two presses; the
            // comparison below makes sure they arrived.
            for (int i = 0; i < step.mid(5).toInt(); ++i)
                QTest::keyClick(mode, Qt::Key_Down);
            QCOMPARE(mode->currentIndex(), step.mid(5).toInt());
        } else if (step == QLatin1String("drop")) {
            rig->engine()->dropQueuedCommands();
        } else {
            click(step.toLatin1().constData());
        }
    }
    // Done when every frame has been answered and nothing more is queued.
    QVERIFY(waitUntil([&] {
        // Waiting for "at least" as many frames lets a surplus one in, which the exact comparison
        // afterwards then reports.
        return registerFrames().size() >= frames.size()
               && rig->engine()->queuedRequests().isEmpty();
    }));
    QCOMPARE(registerFrames(), frames);
    // When the last frame is a read of register 55, the window must show what the chip holds now.
    // After AGC on from 0x100 that is status 0x100 and control 0x2.
    if (frames.last() == QString::number(chip) + QLatin1String(" 37")) {
        const quint32 now = registers[chip][55];
        QCOMPARE(child<QLineEdit>("editStatus")->text(),
                 QStringLiteral("0x") + QString::number(now & 0xFFFF, 16));
        QCOMPARE(child<QLineEdit>("editControl")->text(),
                 QStringLiteral("0x") + QString::number(now >> 16, 16));
    }
}

void TestKx2031SettingsWidget::lateReplyNeverDrivesAWrite_data()
{
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<bool>("clickAgain"); // after the first read of 55 timed out as well
    QTest::newRow("12 answered after 2100 ms") << 2100 << false;
    QTest::newRow("12 answered after 5 s") << 5000 << true;
}

void TestKx2031SettingsWidget::lateReplyNeverDrivesAWrite()
{
    QFETCH(int, lateMs);
    QFETCH(bool, clickAgain);
    registers[0][12] = 0x12345678;
    registers[0][55] = 0x00000100;
    // Register 12 is answered late, and the receiver answers in order: every
    // reply behind it waits for it.
    rig->receiver.setHandler(MSG_RF_REGISTERS, 0, [&](const FakeReceiver::Frame& frame) {
        FakeReceiver::Answer answer;
        answer.status = BMT_DATA;
        answer.payload = littleEndian(registers[0].value(quint8(frame.payload.at(0))));
        return answer;
    });
    rig->receiver.setBehaviour(MSG_RF_REGISTERS, 0, FakeReceiver::Behaviour::Late, lateMs, 1);
    // The write is stored, so the read back that follows returns the changed value.
    rig->receiver.setHandler(MSG_RF_REGISTERS, 128, [&](const FakeReceiver::Frame& frame) {
        registers[0][quint8(frame.payload.at(0))] =
            qFromLittleEndian<quint32>(frame.payload.constData() + 1);
        return FakeReceiver::Answer{};
    });
    int replies = 0;
    connect(rig->controller.getParserProxy(), &ParserProxy::bmtStatusReceived, this,
            [&replies] { ++replies; });
    open();
    QStringList shown;
    // Records every text these fields take on, since a wrong value shown for a moment would be
    // gone again by the end of the test.
    for (const char* name : {"editControl", "editStatus", "editValue"})
        connect(child<QLineEdit>(name), &QLineEdit::textChanged, this,
                [&shown](const QString& text) { shown << text; });
    QSignalSpy errors(rig->engine(), &BinaryConfigurator::requestError);
    auto* address = child<QLineEdit>("editAddress");
    address->selectAll();
    QTest::keyClicks(address, "12");
    click("btnReadRegister");
    QVERIFY(errors.wait(5000)); // the read of 12 timed out
    // The user turns the AGC on; when its read fails while the late reply is
    // awaited, once more.
    click("btnRfAgcOn");
    if (clickAgain) {
        // The first error was the read of 12, the second is the read of 55 stuck behind it.
        QVERIFY(waitUntil([&] { return errors.count() == 2; }, 5000));
        click("btnRfAgcOn");
        QVERIFY(waitUntil([&] { return errors.count() == 3 || !writes().isEmpty(); }, 5000));
        if (writes().isEmpty()) {
            // The second attempt failed as well, so the last click waits until two replies have
            // come in and the receiver is no longer held up.
            QVERIFY(waitUntil([&] { return replies >= 2; }, lateMs + 3000));
            click("btnRfAgcOn");
        }
    }
    QVERIFY(waitUntil([&] { return !writes().isEmpty(); }, lateMs + 8000));
    QCOMPARE(writes().first(), QStringLiteral("128 37 00 01 02 00"));
    // Every exchange is over once nothing is queued: a reply queues the next
    // read or write before the engine looks at its queue again.
    QVERIFY(waitUntil([&] { return rig->engine()->queuedRequests().isEmpty(); }));
    QVERIFY(replies >= 2);
    QCOMPARE(writes(), QStringList{QStringLiteral("128 37 00 01 02 00")});
    // These are the texts register 12 would give as control (0x1234), as status (0x5678) and as a
    // plain value.
    QVERIFY2(!shown.contains(QStringLiteral("0x1234")) && !shown.contains(QStringLiteral("0x5678"))
                 && !shown.contains(QStringLiteral("12345678")),
             qPrintable(shown.join(QLatin1Char(','))));
    QCOMPARE(child<QLineEdit>("editStatus")->text(), QStringLiteral("0x100"));
}

// Register 57 is never answered; 55 and 56 change by themselves, so every
// read of them is answered with a value of its own. Read is clicked ten times,
// each time once the last click's reads are done.
void TestKx2031SettingsWidget::unansweredRegisterLeavesTheOthersShownOverTenRefreshes()
{
    const QList<int> all{12, 13, 14, 29, 36, 37, 38, 39, 55, 56, 57, 58, 60};
    // Address 12 gets 0x0C000000 + 0x000D0D0D = 0x0C0D0D0D, so each register starts with a
    // different value.
    for (const int address : all)
        registers[0][address] = 0x01000000u * quint32(address) + 0x00010101u * quint32(address + 1);
    registers[0][29] = 0x80000000u; // host mode 2
    // Holds a list per address, so a register read more than once in a refresh is accepted with
    // each value it was given.
    QHash<int, QVector<quint32>> sent; // in this refresh
    QHash<int, int> reads;             // in all
    rig->receiver.setHandler(MSG_RF_REGISTERS, 0, [&](const FakeReceiver::Frame& frame) {
        const int address = quint8(frame.payload.at(0));
        FakeReceiver::Answer answer;
        if (address == 57) {
            answer.silent = true;
            return answer;
        }
        quint32 value = registers[0].value(address);
        // Each read adds 1 to both halves of register 55 and to every digit of register 56, so all
        // their fields change and one left over from an earlier read is noticed.
        if (address == 55 || address == 56)
            value += quint32(reads[address]) * (address == 55 ? 0x00010001u : 0x11111111u);
        ++reads[address];
        sent[address] << value;
        answer.status = BMT_DATA;
        answer.payload = littleEndian(value);
        return answer;
    });
    // What a field shows for a value of its register.
    const auto hex = [](quint32 value) { return QStringLiteral("0x") + QString::number(value, 16); };
    using Shown = std::function<QString(quint32)>;
    // The same scaling as in the rows of decodesTheRegisters_data(), worked out here independently
    // of the window.
    const Shown frequency = [](quint32 v) {
        return QString::number(qint32(v) / 4294967296.0 * 53.0, 'f', 6);
    };
    const QList<std::tuple<const char*, int, Shown>> fields{
        {"editTbiRefBand1", 12, [&](quint32 v) { return hex(v & 0xFFFF); }},
        {"editTbiRefBand2", 12, [&](quint32 v) { return hex(v >> 16); }},
        {"editTbiRefBand3", 13, [&](quint32 v) { return hex(v & 0xFFFF); }},
        {"editTbiRefBand4", 13, [&](quint32 v) { return hex(v >> 16); }},
        {"editTbiRefCx", 14, [&](quint32 v) { return hex(v & 0xFFFF); }},
        {"editFrqBand1", 36, frequency},
        {"editFrqBand2", 37, frequency},
        {"editFrqBand3", 38, frequency},
        {"editFrqBand4", 39, frequency},
        {"editControl", 55, [&](quint32 v) { return hex(v >> 16); }},
        {"editStatus", 55, [&](quint32 v) { return hex(v & 0xFFFF); }},
        {"editAgc01", 56, [](quint32 v) { return QString::number(v & 0xF); }},
        {"editAgc14", 56, [](quint32 v) { return QString::number(v >> 28); }},
        {"editIfa01", 57, [](quint32 v) { return QString::number(v & 0x1F); }},
        {"editIfa11", 58, [](quint32 v) { return QString::number(v & 0x1F); }},
        {"editIfa14", 58, [](quint32 v) { return QString::number((v >> 24) & 0x1F); }},
        {"editTrimADC", 60, [](quint32 v) {
             return QStringLiteral("0x%1 0x%2").arg(v & 0xFF, 2, 16, QLatin1Char('0'))
                 .arg((v >> 8) & 0xFF, 2, 16, QLatin1Char('0'));
         }}};
    QSet<int> failed;
    const auto failedText = [&failed] {
        QList<int> sorted = failed.values();
        // A QSet has no fixed order, so the addresses are sorted to get a text that can be
        // compared.
        std::sort(sorted.begin(), sorted.end());
        QStringList texts;
        for (const int address : sorted)
            texts << QString::number(address);
        return texts.join(QLatin1Char(','));
    };
    int outcomes = 0;
    // Successes and failures both count as outcomes; otherwise register 57 would keep a refresh
    // from ever being complete.
    connect(rig->engine(), &BinaryConfigurator::kx2031RegRead, this, [&] { ++outcomes; });
    connect(rig->engine(), &BinaryConfigurator::kx2031RegFailed, this,
            [&](int, uchar address) {
                ++outcomes;
                failed << address;
            });
    open();
    for (int refresh = 1; refresh <= 10; ++refresh) {
        // Values of the previous refresh must not count as correct for this one.
        sent.clear();
        click("btnRead");
        // The count is never reset: 13 outcomes after the first refresh, 26 after the second, 130
        // after the tenth.
        QVERIFY2(waitUntil([&] { return outcomes >= refresh * all.size(); }, 15000),
                 qPrintable(QStringLiteral("refresh %1").arg(refresh)));
        // Failures add up over all refreshes, so another register failing even once shows here.
        QCOMPARE(failedText(), QStringLiteral("57"));
        // Every field shows its own register's value of this refresh.
        for (const auto& [name, address, shown] : fields) {
            const QString text = child<QLineEdit>(name)->text();
            QStringList own;
            for (const quint32 value : sent.value(address))
                own << shown(value);
            // Register 57 has never been answered, so its field must stay empty and not borrow a
            // neighbour's value.
            if (address == 57)
                QVERIFY2(text.isEmpty(), qPrintable(QStringLiteral("%1 shows %2").arg(name, text)));
            else
                QVERIFY2(own.contains(text),
                         qPrintable(QStringLiteral("refresh %1: %2 shows %3, not one of %4")
                                        .arg(refresh).arg(name, text, own.join(QLatin1Char(' ')))));
        }
        QCOMPARE(child<QComboBox>("cBoxAkHostMode")->currentIndex(), 2);
    }
    QCOMPARE(writes(), QStringList());
}

void TestKx2031SettingsWidget::restartAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("expected");
    // Register 55 reads as 0 in this test, so the value written is bit 21 alone, 0x00200000.
    QTest::newRow("yes") << int(QMessageBox::Yes) << QStringList{"128 37 00 00 20 00"};
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << QStringList();
}

void TestKx2031SettingsWidget::restartAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(QStringList, expected);
    open();
    // Must exist before the click, which does not return until the box has been answered; that is
    // why the count can be checked straight after it.
    ModalBoxAnswerer boxes{static_cast<QMessageBox::StandardButton>(answer)};
    click("btnRestart");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.titles().at(0), QStringLiteral("Restart confirmation"));
    QCOMPARE(boxes.texts().at(0), QStringLiteral("Are you sure you want to restart?"));
    if (!expected.isEmpty())
        QVERIFY(rig->waitForFrame(MSG_RF_REGISTERS, 128));
    // For Cancel nothing can be waited for, so this gives an unwanted write time to appear.
    QTest::qWait(100);
    QCOMPARE(writes(), expected);
}

void TestKx2031SettingsWidget::typedNumbersAreChecked_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected"); // a box text, or the write
    QTest::newRow("address letters") << "editAddress" << "abc" << "btnWriteRegister"
                                     << "Address: \"abc\" is not a valid value.";
    QTest::newRow("address 300") << "editAddress" << "300" << "btnReadRegister"
                                 << "Address: \"300\" is not a valid value.";
    QTest::newRow("address -1") << "editAddress" << "-1" << "btnWriteRegister"
                                << "Address: \"-1\" is not a valid value.";
    QTest::newRow("value -1") << "editValue" << "-1" << "btnWriteRegister"
                              << "Value: \"-1\" is not a valid value.";
    QTest::newRow("value empty") << "editValue" << "" << "btnWriteRegister"
                                 << "Value: \"\" is not a valid value.";
    // The field is read as hex, so 100000000 is 2^32, one more than the largest value that fits.
    QTest::newRow("value beyond 32 bits") << "editValue" << "100000000" << "btnWriteRegister"
                                          << "Value: \"100000000\" is not a valid value.";
    // The address is left as it was, and the frame shows it to be 0.
    QTest::newRow("value hex") << "editValue" << "ffffffff" << "btnWriteRegister"
                               << "128 00 ff ff ff ff";
    QTest::newRow("AGC empty") << "editRfAgcValue" << "" << "btnWriteRfAgc"
                               << "IFA AGC Gain: \"\" is not a valid value.";
    // An empty field name leaves the window untouched, so its initial gain of 6 goes to register
    // 0x38 (56).
    QTest::newRow("AGC initial 6") << "" << "" << "btnWriteRfAgc" << "128 38 06 00 00 00";
    // A negative gain is accepted here, unlike in the Value field: -2 is 0xFFFFFFFE, sent as fe ff
    // ff ff.
    QTest::newRow("AGC negative") << "editRfAgcValue" << "-2" << "btnWriteRfAgc"
                                  << "128 38 fe ff ff ff";
}

void TestKx2031SettingsWidget::typedNumbersAreChecked()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    open();
    if (!field.isEmpty()) {
        auto* edit = child<QLineEdit>(field.toLatin1().constData());
        // For the rows with an empty text, clearing is the whole edit.
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    click(button.toLatin1().constData());
    // Expected writes start with the sub-id 128, and none of the box texts do.
    if (expected.startsWith(QLatin1String("128"))) {
        QVERIFY(rig->waitForFrame(MSG_RF_REGISTERS, 128));
        QCOMPARE(writes(), QStringList{expected});
        return;
    }
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.texts().at(0), expected);
    QTest::qWait(100);
    // A refused number must not cause a read either, so no frame of any kind is allowed.
    QCOMPARE(rig->receiver.receivedFrames().size(), 0);
}

void TestKx2031SettingsWidget::closedWindowIsDeleted()
{
    open();
    window->close();
    // The pointer turns null only once the window is really deleted; a window that was merely
    // hidden would fail here.
    QVERIFY(waitUntil([&] { return window.isNull(); }));
}

QTEST_MAIN(TestKx2031SettingsWidget)
#include "tst_kx2031settingswidget.moc"
