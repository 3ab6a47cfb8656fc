/*
 * Uploads firmware images through a real engine and a TCP link to a fake receiver with simulated
 * flash, then compares received frames, emitted signals and flash content with what the upload
 * should give. A test first scripts the receiver's answers and hooks, because once start() has
 * written the image to a temporary file and launched the installer, the exchange runs by itself.
 * Hooks on a chosen command let a test cancel, restart or queue foreign requests in mid-transfer.
 * waitForOutcome() returns at the first ending signal, and expectedCommands() gives the reference
 * list of frames.
 */
#include "command/firmwareinstaller.h"
#include "command/firmwarereader.h"
#include "support/engineloopback.h"
#include "support/firmwareflash.h"
#include "support/firmwareimage.h"
#include "support/signalspies.h"
#include "support/waituntil.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <initializer_list>

namespace {

using C = BinaryConfigurator;
using Answer = FakeReceiver::Answer;
using Arrange = std::function<void(FirmwareFlash&, FakeReceiver&)>;
using Operation = std::function<void(C&)>;

using namespace firmwareimage;

// Low byte first, the order in which page numbers travel: 513 gives 01 02. Bits above the
// sixteenth are dropped.
QByteArray u16(int value)
{
    // The left side has to be a QByteArray, since two plain chars would be added as integers
    // instead of being joined.
    return QByteArray(1, char(value & 0xFF)) + char((value >> 8) & 0xFF);
}

// Takes ints so that payloads can be written as plain numbers. Each value is cut to its low eight
// bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result.append(char(value));
    return result;
}

// One line per command, page contents shortened to their length and digest.
QString commandText(int type, int subId, const QByteArray& payload)
{
    QString text = QStringLiteral("%1,%2:").arg(type).arg(subId);
    // Up to eight bytes stay in full hex, so begin, erase, selection and end commands are readable
    // in a failure message. The one-byte last page of a 65537-byte image also falls in here, being
    // three bytes with its number.
    if (payload.size() <= 8)
        return text + QString::fromLatin1(payload.toHex(' '));
    // The first two bytes are the page number and stay readable. Page 2 of a 3000-byte user image
    // becomes "6,133:02 00 +952 bytes " followed by eight hex digits of the MD5, enough to notice
    // changed contents.
    return text + QString::fromLatin1(payload.left(2).toHex(' '))
           + QStringLiteral(" +%1 bytes %2")
                 .arg(payload.size() - 2)
                 .arg(QString::fromLatin1(
                     QCryptographicHash::hash(payload.mid(2), QCryptographicHash::Md5)
                         .toHex()
                         .left(8)));
}

// Frames are compared as text so that QCOMPARE can print the first differing command instead of
// raw bytes.
QStringList commandTexts(const QVector<FakeReceiver::Frame>& frames)
{
    QStringList texts;
    for (const auto& frame : frames)
        texts << commandText(frame.type, frame.subId, frame.payload);
    return texts;
}

// The whole upload of an image, command by command.
QStringList expectedCommands(const QByteArray& image, C::FrmLoadFile target, bool oldCommand)
{
    // Both divisions round up. 3000 bytes give 4023 / 1024 = 3 pages, and 65537 bytes give two
    // sectors, while an exact 65536 stays at 64 pages and one sector.
    const int pages = (image.size() + 1023) / 1024;
    const int sectors = (image.size() + 65535) / 65536;
    // The old command carries three bytes taken from the image at offset 42. For the new one the
    // values are fixed, so they have to agree with the record that makeImage() builds into a new
    // image.
    const QByteArray headerBytes = oldCommand ? image.mid(42, 3)
                                              : bytes({3, 4, 2}); // record 12, 13, boot loader
    const int modeCommand = oldCommand ? 131 : 136;
    const bool native = target == C::NATIVE;
    QStringList texts;
    // Begin and end are the same command with the same header bytes. The leading byte tells them
    // apart: 1 opens the update, 0 closes it.
    texts << commandText(6, modeCommand, bytes({1}) + headerBytes);
    if (native) {
        // The native area is erased sector by sector, the number being a single byte. The user
        // area takes one erase command without payload.
        for (int s = 0; s < sectors; ++s)
            texts << commandText(6, 129, bytes({s}));
    } else {
        texts << commandText(6, 132, QByteArray());
    }
    // mid() stops at the end of the image, so the last page goes out at its true length: page 4 of
    // a 5000-byte image has 904 bytes, with no padding.
    for (int p = 0; p < pages; ++p)
        texts << commandText(6, native ? 130 : 133, u16(p) + image.mid(p * 1024, 1024));
    // Reading back starts after the last write, and a read carries just the page number.
    for (int p = 0; p < pages; ++p)
        texts << commandText(6, native ? 2 : 5, u16(p));
    // The image is selected after the read-back, so one that fails the comparison does not get
    // chosen, and before the end command closes the update.
    texts << commandText(6, 134, bytes({int(target)}));
    texts << commandText(6, modeCommand, bytes({0}) + headerBytes);
    return texts;
}

// Signals that end a run. "finish" is left out because it accompanies installationFinished and
// would make a success count twice.
const QList<QByteArray> kOutcomes = {"installationFinished", "installationFailed", "errorWrite",
                                     "errorErase", "errorValidateFirmware", "fileError"};

// For answers that refusal() and silence() do not cover, such as an unknown status, or data where
// a plain acknowledgement is due.
Answer withStatus(int status, const QByteArray& payload = QByteArray())
{
    Answer answer;
    answer.status = status;
    answer.payload = payload;
    return answer;
}

} // namespace

// Lets these std::function types travel in a QVariant, which the data columns and QFETCH need. The
// macro has to stand at global scope, hence outside the anonymous namespace.
Q_DECLARE_METATYPE(Arrange)
Q_DECLARE_METATYPE(Operation)

// The installer and the reader, as the controller makes them, on the real
// engine and a TCP link to a fake receiver with firmware flash.
class TestFirmwareInstaller : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, so frames, signals and flash
    // content of one row do not reach the next.
    void init();
    void cleanup();

    void uploadsImage_data();
    void uploadsImage();
    void failureStopsWithItsSignal_data();
    void failureStopsWithItsSignal();
    void refusesImageBeforeAnyCommand_data();
    void refusesImageBeforeAnyCommand();
    void ignoresFailuresOfOthersCommands_data();
    void ignoresFailuresOfOthersCommands();
    void secondStartWhileRunningIsRefused();
    void restartAfterCancelIgnoresOldReplies();
    void cancelledCommandDroppedFromQueueLeavesNoPendingEntry_data();
    void cancelledCommandDroppedFromQueueLeavesNoPendingEntry();
    void readBackRunningRefusesInstallation();
    void installationRunningRefusesReadBack();
    void pageWithoutUploadIsIgnored();
    void pageAttachingDuringUploadLeavesItRunning_data();
    void pageAttachingDuringUploadLeavesItRunning();
    void lateSaveAcknowledgementIsNoBeginsOutcome_data();
    void lateSaveAcknowledgementIsNoBeginsOutcome();
    void beginAfterAHeldReplyTakesItsOwnOutcome_data();
    void beginAfterAHeldReplyTakesItsOwnOutcome();

private:
    QString writeFile(const QByteArray& content, const QString& name = QStringLiteral("image.bin"));
    void start(const QByteArray& image, C::FrmLoadFile target, bool receiverOld = false,
               bool longReply = false);
    // Runs fn when the receiver gets the write of this page.
    void onPageWrite(int page, std::function<void()> fn);
    // False means the time ran out. The count goes back to init(), so once a run has had an
    // outcome this returns at once; tests with a second run wait for a specific count instead.
    bool waitForOutcome(int timeoutMs = 10000);
    int outcomeCount() const;

    QScopedPointer<EngineLoopback> rig;
    QScopedPointer<FirmwareFlash> flash;
    // Both are owned by the engine and die with the rig, so these pointers are valid from init()
    // to cleanup() and must not be deleted here.
    FirmwareInstaller* installer = nullptr;
    FirmwareReader* reader = nullptr;
    QScopedPointer<SignalSpies> spies;
    QScopedPointer<QTemporaryDir> dir;
};

void TestFirmwareInstaller::init()
{
    rig.reset(new EngineLoopback);
    // The flash plugs into the rig's receiver, so the rig has to exist first.
    flash.reset(new FirmwareFlash(rig->receiver));
    installer = new FirmwareInstaller(rig->engine, rig->engine);
    reader = new FirmwareReader(rig->engine, rig->engine);
    // Attached before anything is started, so the counts cover the installer's signals from the
    // first one on.
    spies.reset(new SignalSpies(installer));
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    QVERIFY(rig->connectLink());
}

void TestFirmwareInstaller::cleanup()
{
    // The spies go first, while the installer they watch still exists.
    spies.reset();
    rig.reset(); // the installer and the reader go with the engine
    flash.reset();
    dir.reset();
}

QString TestFirmwareInstaller::writeFile(const QByteArray& content, const QString& name)
{
    // QFile closes the file on leaving this function, so the content is complete when the caller
    // uses the path. A file of the same name is truncated and replaced. A failed open or a short
    // write gives a null string, which callers test with isEmpty().
    const QString path = dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

// Takes the format flag and both headers from the image itself, so the installer's checks on them
// agree with the file. Tests that need a mismatch call startInstallation() directly. A failing
// QVERIFY in here leaves this helper, not the calling test.
void TestFirmwareInstaller::start(const QByteArray& image, C::FrmLoadFile target,
                                  bool receiverOld, bool longReply)
{
    const QString path = writeFile(image);
    QVERIFY(!path.isEmpty());
    installer->startInstallation(path, target, receiverOld, longReply,
                                 FirmwareInstaller::isOldFormatImage(image), oldHeaderOf(image),
                                 newHeaderOf(image));
}

void TestFirmwareInstaller::onPageWrite(int page, std::function<void()> fn)
{
    // Hooks both write commands, 130 for the native area and 133 for the user area, so a test need
    // not care about its target.
    flash->onCommand(130, page, fn);
    flash->onCommand(133, page, fn);
}

int TestFirmwareInstaller::outcomeCount() const
{
    // Sums up all ending signals. A result of 1 next to the expected signal's own count of 1
    // therefore also shows that no other ending signal came.
    int count = 0;
    for (const QByteArray& name : kOutcomes)
        count += (*spies)[name].count();
    return count;
}

bool TestFirmwareInstaller::waitForOutcome(int timeoutMs)
{
    return waitUntil([this] { return outcomeCount() > 0; }, timeoutMs);
}

void TestFirmwareInstaller::uploadsImage_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("oldFormat");
    QTest::addColumn<bool>("receiverOld");
    QTest::addColumn<bool>("longReply");
    QTest::addColumn<bool>("wholePages");
    QTest::addColumn<int>("totalSteps");

    // totalSteps is the number of commands: begin, erases, writes, reads, selection and end. Here
    // that is 1 + 1 + 64 + 64 + 1 + 1 = 132. One byte more adds a sector and a page that is both
    // written and read, which makes 135.
    QTest::newRow("native, one whole sector") << 0 << 65536 << false << false << false << true << 132;
    QTest::newRow("native, one byte into the second sector")
        << 0 << 65537 << true << false << false << true << 135;
    // 98 pages and two sectors: 1 + 2 + 98 + 98 + 1 + 1 = 201. The image is new, but the old
    // receiver still makes begin and end go out as 131.
    QTest::newRow("native, 100000 bytes, receiver before 6.60")
        << 0 << 100000 << false << true << false << true << 201;
    // 3000 bytes are two full pages and one of 952 bytes, so 1 + 1 + 3 + 3 + 1 + 1 = 10. This row
    // and the next differ in how much the receiver returns for that last page, and the comparison
    // has to accept both.
    QTest::newRow("user, short last page read back whole")
        << 1 << 3000 << false << false << false << true << 10;
    QTest::newRow("user, short last page read back short")
        << 1 << 3000 << false << false << false << false << 10;
    QTest::newRow("user, long version reply") << 1 << 2048 << false << false << true << true << 8;
}

void TestFirmwareInstaller::uploadsImage()
{
    QFETCH(int, target);
    QFETCH(int, size);
    QFETCH(bool, oldFormat);
    QFETCH(bool, receiverOld);
    QFETCH(bool, longReply);
    QFETCH(bool, wholePages);
    QFETCH(int, totalSteps);

    flash->setWholePages(wholePages);
    const QByteArray image = makeImage(size, oldFormat);
    const auto area = static_cast<C::FrmLoadFile>(target);
    // Keeps the order of the two signals, which separate spies cannot show.
    QStringList ending;
    connect(installer, &FirmwareInstaller::installationFinished, this, [&] { ending << "finished"; });
    connect(installer, &FirmwareInstaller::finish, this, [&] { ending << "finish"; });
    start(image, area, receiverOld, longReply);
    QVERIFY(waitForOutcome());

    // Compared right after the wait, so "finish" has to follow installationFinished before control
    // gets back to the event loop.
    QCOMPARE(ending, (QStringList{"finished", "finish"}));
    QCOMPARE(outcomeCount(), 1);
    // Any one of the three flags is enough to switch begin and end to the old command.
    QCOMPARE(commandTexts(rig->receiver->receivedFrames()),
             expectedCommands(image, area, oldFormat || receiverOld || longReply));

    const QSignalSpy& steps = (*spies)["stepPassed"];
    QVERIFY(steps.count() > 2);
    // With ten steps the first report is 0.1. The last has to be exactly 1.0, and in between a
    // value may repeat but not fall.
    QCOMPARE(steps.first().at(0).toDouble(), 1.0 / totalSteps);
    QCOMPARE(steps.last().at(0).toDouble(), 1.0);
    for (int i = 1; i < steps.count(); ++i)
        QVERIFY2(steps.at(i).at(0).toDouble() >= steps.at(i - 1).at(0).toDouble(),
                 qPrintable(QStringLiteral("step %1 goes back").arg(i)));

    // Cut to the image's size, since what lies behind it in the flash area is not part of the
    // upload.
    QCOMPARE(flash->content(FirmwareFlash::Area(target)).left(size), image);
    QCOMPARE(flash->selected(), target);
    QVERIFY(!flash->inUpdate());
}

void TestFirmwareInstaller::failureStopsWithItsSignal_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("receiverOld");
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<Operation>("duringWrite"); // queued by somebody else at page 2
    QTest::addColumn<QByteArray>("signal");
    // -1 skips the check, for signals that name no sector or page.
    QTest::addColumn<int>("argument");
    // What the receiver has chosen at the end; -1 means no selection was carried out.
    QTest::addColumn<int>("selected");

    const Operation none;
    // 200000 bytes need four sectors, 0 to 3. Refusing number 2 shows that the signal names the
    // failing sector and not the first one or a total.
    QTest::newRow("sector erase refused")
        << 0 << 200000 << false
        << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(129, 2, Answer::refusal()); })
        << none << QByteArray("errorErase") << 2 << -1;
    // An erase counts as done on a plain acknowledgement; an answer with data is treated like a
    // refusal.
    QTest::newRow("sector erase answered with data")
        << 0 << 5000 << false
        << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(129, 0, withStatus(BMT_DATA, "x")); })
        << none << QByteArray("errorErase") << 0 << -1;
    QTest::newRow("user area erase refused")
        << 1 << 5000 << false
        << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(132, 0, Answer::refusal()); })
        << none << QByteArray("errorErase") << 0 << -1;
    QTest::newRow("native page write refused")
        << 0 << 5000 << false
        << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(130, 3, Answer::refusal()); })
        << none << QByteArray("errorWrite") << 3 << -1;
    // Page 4 is the last one of 5000 bytes, so a failure there must still stop the run before the
    // read-back.
    QTest::newRow("user page write refused")
        << 1 << 5000 << false
        << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(133, 4, Answer::refusal()); })
        << none << QByteArray("errorWrite") << 4 << -1;
    // Nothing comes back, so the error arrives with the request's time-out, which has to lie
    // within the ten seconds of waitForOutcome().
    QTest::newRow("page write unanswered")
        << 0 << 5000 << false
        << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(130, 1, Answer::silence()); })
        << none << QByteArray("errorWrite") << 1 << -1;
    QTest::newRow("read-back differs")
        << 0 << 5000 << false
        << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.corruptReadBack(2); })
        << none << QByteArray("errorValidateFirmware") << -1 << -1;
    // 100 bytes come back where 904 were written. A short last page passes when it covers the
    // image's bytes, and this one does not.
    QTest::newRow("read-back of the last page short")
        << 1 << 5000 << false
        << Arrange([](FirmwareFlash& f, FakeReceiver&) {
               f.setAnswer(5, 4, withStatus(BMT_DATA, QByteArray(100, '\xFF')));
           })
        << none << QByteArray("errorValidateFirmware") << -1 << -1;
    // A read that fails says nothing about the contents, so it ends in installationFailed and not
    // in errorValidateFirmware.
    QTest::newRow("page read refused")
        << 0 << 5000 << false
        << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(2, 1, Answer::refusal()); })
        << none << QByteArray("installationFailed") << -1 << -1;
    QTest::newRow("page read acknowledged without its page")
        << 1 << 5000 << false
        << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(5, 1, withStatus(BMT_COMPLETED)); })
        << none << QByteArray("installationFailed") << -1 << -1;
    // A foreign erase of sector 0 hits pages this run has already written, so its acknowledgement
    // has to stop the installation.
    QTest::newRow("sector erase of somebody else acknowledged while writing")
        << 0 << 5000 << false << Arrange()
        << Operation([](C& c) { c.eraseNativeFirmwareSector(0); })
        << QByteArray("installationFailed") << -1 << -1;
    // The receiver does carry out the foreign selection, which is why 0 is expected although the
    // installation's own target is 1.
    QTest::newRow("selection of somebody else acknowledged while writing")
        << 1 << 5000 << false << Arrange()
        << Operation([](C& c) { c.setFirmwareType(C::NATIVE); })
        << QByteArray("installationFailed") << -1 << 0;
    // For 136 and 131 the second argument matches the leading payload byte, so 1 affects the begin
    // and leaves the end, 0, as it is.
    QTest::newRow("new begin refused")
        << 0 << 5000 << false
        << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(136, 1, Answer::refusal()); })
        << none << QByteArray("installationFailed") << -1 << -1;
    QTest::newRow("old begin answered with an unknown status")
        << 0 << 5000 << true
        << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(131, 1, withStatus(3)); })
        << none << QByteArray("installationFailed") << -1 << -1;
    QTest::newRow("selection refused")
        << 1 << 5000 << false
        << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(134, 1, Answer::refusal()); })
        << none << QByteArray("installationFailed") << -1 << -1;
    // The end follows the selection, so the image has been chosen by then.
    QTest::newRow("end refused")
        << 1 << 5000 << false
        << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(136, 0, Answer::refusal()); })
        << none << QByteArray("installationFailed") << -1 << 1;
}

void TestFirmwareInstaller::failureStopsWithItsSignal()
{
    QFETCH(int, target);
    QFETCH(int, size);
    QFETCH(bool, receiverOld);
    QFETCH(Arrange, arrange);
    QFETCH(Operation, duringWrite);
    QFETCH(QByteArray, signal);
    QFETCH(int, argument);
    QFETCH(int, selected);

    // Rows without an arrangement hold an empty std::function; calling one would throw.
    if (arrange)
        arrange(*flash, *rig->receiver);
    if (duringWrite)
        onPageWrite(2, [this, duringWrite] { duringWrite(*rig->engine); });
    start(makeImage(size, false), static_cast<C::FrmLoadFile>(target), receiverOld);
    QVERIFY(waitForOutcome());
    // Taken as soon as the outcome is seen, as the base for the check that the run has really
    // stopped.
    const int framesAtOutcome = rig->receiver->receivedFrames().size();

    QCOMPARE(outcomeCount(), 1);
    QCOMPARE((*spies)[signal].count(), 1);
    if (argument >= 0)
        QCOMPARE((*spies)[signal].at(0).at(0).toInt(), argument);
    QCOMPARE((*spies)["finish"].count(), 0);
    QCOMPARE(flash->selected(), selected);

    // Nothing further of the installation goes out: at most the one command
    // that was queued when the failure came is still answered, and ignored.
    QTest::qWait(200);
    QVERIFY(rig->receiver->receivedFrames().size() <= framesAtOutcome + 1);
    QCOMPARE(outcomeCount(), 1);
    QCOMPARE(flash->selected(), selected);
}

void TestFirmwareInstaller::refusesImageBeforeAnyCommand_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("fileOld");
    QTest::addColumn<bool>("receiverOld");
    QTest::addColumn<QByteArray>("oldHeader");
    QTest::addColumn<QByteArray>("newHeader");
    QTest::addColumn<int>("target");
    QTest::addColumn<QByteArray>("signal");

    const QByteArray newImage = makeImage(5000, false);
    const QByteArray oldImage = makeImage(5000, true);
    const QByteArray otherOld = makeImage(5000, true, 2);
    // A header one byte off has the right length and form, so the installer can refuse it only by
    // comparing it with the file's own bytes. otherNewHeader does the same for the build record.
    QByteArray otherOldHeader = oldHeaderOf(oldImage);
    otherOldHeader[4] = char(0x5A);
    QByteArray otherNewHeader = newHeaderOf(newImage);
    otherNewHeader[12] = char(9);
    QByteArray recordOutside = newImage;
    // 80 13, low byte first, is 4992. That is inside the file but leaves 8 bytes for a record of
    // 17, so checking the start alone would not be enough.
    put(recordOutside, kRecordPointerOffset, {0x80, 0x13, 0, 0}); // 5000: 17 bytes do not fit

    QTest::newRow("empty") << QByteArray() << true << false << QByteArray(5, '\0')
                           << QByteArray(20, '\0') << 0 << QByteArray("installationFailed");
    // The old begin sends bytes 42 to 44, which takes a file of at least 45 bytes; this one has
    // 44. The header passed along comes from the full image.
    QTest::newRow("too short for its header")
        << oldImage.left(44) << true << false << oldHeaderOf(oldImage) << QByteArray(20, '\0') << 1
        << QByteArray("installationFailed");
    QTest::newRow("header of another image")
        << oldImage << true << false << otherOldHeader << newHeaderOf(otherOld) << 1
        << QByteArray("installationFailed");
    QTest::newRow("header not read: start values")
        << oldImage << true << false << QByteArray(5, '\0') << QByteArray(20, '\0') << 1
        << QByteArray("installationFailed");
    // The headers do match the file here; the format flag alone is wrong.
    QTest::newRow("new image called old")
        << newImage << true << false << oldHeaderOf(newImage) << newHeaderOf(newImage) << 1
        << QByteArray("installationFailed");
    QTest::newRow("old image called new")
        << oldImage << false << true << oldHeaderOf(oldImage) << QByteArray(20, '\0') << 1
        << QByteArray("installationFailed");
    QTest::newRow("build record of another image")
        << newImage << false << false << oldHeaderOf(newImage) << otherNewHeader << 1
        << QByteArray("installationFailed");
    QTest::newRow("build record beyond the end")
        << recordOutside << false << false << oldHeaderOf(recordOutside)
        << newHeaderOf(newImage) << 1 << QByteArray("installationFailed");
    QTest::newRow("short new header")
        << newImage << false << false << oldHeaderOf(newImage) << newHeaderOf(newImage).left(14)
        << 1 << QByteArray("installationFailed");
    QTest::newRow("unknown target")
        << newImage << false << false << oldHeaderOf(newImage) << newHeaderOf(newImage) << -1
        << QByteArray("installationFailed");
    // Grown from oldImage to one byte over the limit, with its header kept, so the size is the one
    // thing wrong. The limit matters because the erase command holds the sector number in a single
    // byte.
    QByteArray huge = oldImage;
    huge.append(QByteArray(int(FirmwareInstaller::kMaxImageSize) + 1 - huge.size(), '\x55'));
    QTest::newRow("more than 255 sectors") << huge << true << false << oldHeaderOf(oldImage)
                                           << QByteArray(20, '\0') << 0
                                           << QByteArray("installationFailed");
    // "no file" is a marker, not content: the test function turns it into a path that is not
    // written.
    QTest::newRow("missing file") << QByteArray("no file") << true << false
                                  << QByteArray(5, '\0') << QByteArray(20, '\0') << 0
                                  << QByteArray("fileError");
}

void TestFirmwareInstaller::refusesImageBeforeAnyCommand()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, fileOld);
    QFETCH(bool, receiverOld);
    QFETCH(QByteArray, oldHeader);
    QFETCH(QByteArray, newHeader);
    QFETCH(int, target);
    QFETCH(QByteArray, signal);

    const QString path = content == "no file" ? dir->filePath(QStringLiteral("missing.bin"))
                                              : writeFile(content);
    QVERIFY(!path.isEmpty());
    // Called directly, because start() would derive matching headers and a matching flag from the
    // file.
    installer->startInstallation(path, static_cast<C::FrmLoadFile>(target), receiverOld, false,
                                 fileOld, oldHeader, newHeader);
    // There is no wait before this line, so the refusal has to be signalled before
    // startInstallation() returns, and as a single signal.
    QCOMPARE(spies->takeNew(), QList<QByteArray>{signal});
    // Lets the event loop run, so that a command sent with a delay would reach the receiver and be
    // counted.
    QTest::qWait(50);
    QCOMPARE(rig->receiver->receivedFrames().size(), 0);

    // Refusing left nothing behind: a good image goes through after it.
    start(makeImage(3000, false), C::USER);
    // The refusal is already one outcome, so the good run shows up as the second; waitForOutcome()
    // would return at once.
    QVERIFY(waitUntil([this] { return outcomeCount() == 2; }, 5000));
    QCOMPARE((*spies)["installationFinished"].count(), 1);
}

void TestFirmwareInstaller::ignoresFailuresOfOthersCommands_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<Operation>("duringWrite");

    // Rows with an empty Arrange depend on the fake receiver failing the request unasked. The
    // test's errors.count() confirms that it did.
    QTest::newRow("version query refused")
        << Arrange() << Operation([](C& c) { c.requestFwrVersions(); });
    QTest::newRow("new version query refused")
        << Arrange() << Operation([](C& c) { c.requestFwrVersionsNew(); });
    QTest::newRow("image type read refused")
        << Arrange([](FirmwareFlash&, FakeReceiver& r) {
               r.setBehaviour(MSG_FIRMWARE, 6, FakeReceiver::Behaviour::Refuse);
           })
        << Operation([](C& c) { c.requestFirmwareType(); });
    // The native upload reads its pages with command 2 and has pages 0 to 4. User page 40, read
    // with command 5, differs in both, so its refusal must not be put down to the upload.
    QTest::newRow("page read refused")
        << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(5, 40, Answer::refusal()); })
        << Operation([](C& c) { c.requestUserFirmwarePage(40); });
    QTest::newRow("configuration command refused")
        << Arrange() << Operation([](C& c) { c.requestUart1BaudRate(); });
}

void TestFirmwareInstaller::ignoresFailuresOfOthersCommands()
{
    QFETCH(Arrange, arrange);
    QFETCH(Operation, duringWrite);

    if (arrange)
        arrange(*flash, *rig->receiver);
    QSignalSpy errors(rig->engine, &C::requestError);
    // Queued at page 2 of five, so the foreign failure arrives while the installation still has
    // writes and reads ahead.
    onPageWrite(2, [this, duringWrite] { duringWrite(*rig->engine); });
    const QByteArray image = makeImage(5000, false);
    start(image, C::NATIVE);
    QVERIFY(waitForOutcome());
    QCOMPARE((*spies)["installationFinished"].count(), 1);
    QCOMPARE(outcomeCount(), 1);
    QCOMPARE(errors.count(), 1); // the other command did fail
    QCOMPARE(flash->content(FirmwareFlash::Native).left(image.size()), image);
    QCOMPARE(flash->selected(), 0);
}

void TestFirmwareInstaller::secondStartWhileRunningIsRefused()
{
    const QByteArray image = makeImage(5000, false);
    const QByteArray other = makeImage(3000, false, 7);
    // Under its own name, because start() writes image.bin and this file must not replace it.
    const QString otherPath = writeFile(other, QStringLiteral("other.bin"));
    onPageWrite(2, [&] {
        installer->startInstallation(otherPath, C::USER, false, false, false, oldHeaderOf(other),
                                     newHeaderOf(other));
    });
    start(image, C::NATIVE);
    QVERIFY(waitForOutcome());
    // Unlike a bad image, a start during a run is refused silently: a signal for it would raise
    // the outcome count, and the running upload goes on unchanged.
    QCOMPARE((*spies)["installationFinished"].count(), 1);
    QCOMPARE(outcomeCount(), 1);
    QCOMPARE(commandTexts(rig->receiver->receivedFrames()),
             expectedCommands(image, C::NATIVE, false));
    QCOMPARE(flash->content(FirmwareFlash::Native).left(image.size()), image);
}

void TestFirmwareInstaller::restartAfterCancelIgnoresOldReplies()
{
    const QByteArray first = makeImage(5000, false);
    // The old format makes the second run begin with 131 instead of 136, so frames of the two runs
    // are easy to tell apart.
    const QByteArray second = makeImage(4000, true, 3);
    onPageWrite(2, [&] {
        installer->reset(); // the write of page 2 is in flight
        // The second image has a page 2 as well. The expected list therefore holds only if the
        // hook fires once, otherwise the new run would be cancelled too.
        start(second, C::NATIVE);
    });
    start(first, C::NATIVE);
    QVERIFY(waitForOutcome());
    QCOMPARE((*spies)["installationFinished"].count(), 1);
    QCOMPARE(outcomeCount(), 1);
    const QStringList all = commandTexts(rig->receiver->receivedFrames());
    // One begin, one sector erase and three page writes: 1 + 1 + 3 = 5.
    const QStringList firstRun = expectedCommands(first, C::NATIVE, false).mid(0, 5);
    QCOMPARE(all.mid(0, 5), firstRun); // begin, erase, pages 0 to 2
    // The full second list has to follow directly. Were the late reply to page 2 taken for one of
    // the new run, a command would go out too early.
    QCOMPARE(all.mid(5), expectedCommands(second, C::NATIVE, true));
    QCOMPARE(flash->content(FirmwareFlash::Native).left(second.size()), second);
}

void TestFirmwareInstaller::cancelledCommandDroppedFromQueueLeavesNoPendingEntry_data()
{
    QTest::addColumn<bool>("readBack");
    QTest::newRow("installation") << false;
    QTest::newRow("read-back") << true;
}

void TestFirmwareInstaller::cancelledCommandDroppedFromQueueLeavesNoPendingEntry()
{
    QFETCH(bool, readBack);

    // A page opens while the transfer's next read waits in the queue: its
    // requests go ahead, the user cancels, and the next page drops the queue,
    // the cancelled transfer's read with it (reads are dropped, never sets).
    rig->receiver->setValue(MSG_CONFIGURATION, 2, QByteArray("\x00\xC2\x01\x00", 4));
    const QByteArray image = makeImage(3000, false);
    const QString readPath = dir->filePath(QStringLiteral("read.bin"));
    QSignalSpy readFinished(reader, &FirmwareReader::readingFinished);
    QSignalSpy readErrors(reader, &FirmwareReader::errorRead);
    bool dropped = false;
    // The first configuration request to reach the receiver marks the moment when the transfer's
    // read is still waiting behind the others. The flag keeps later ones from cancelling the
    // restarted transfer.
    connect(rig->receiver, &FakeReceiver::frameReceived, this, [&](const FakeReceiver::Frame& frame) {
        if (dropped || frame.type != MSG_CONFIGURATION)
            return;
        dropped = true;
        if (readBack)
            reader->stop();
        else
            installer->reset();
        // Comes after the cancel, so the dropped read belongs to a transfer that is already over
        // and nobody is left to take note of it.
        rig->engine->dropQueuedCommands();
    });
    const auto pageRequests = [&] {
        for (int i = 0; i < 3; ++i)
            rig->engine->requestUart1BaudRate();
    };
    if (readBack) {
        flash->setContent(FirmwareFlash::Native, makeImage(512 * 1024, false, 5));
        rig->engine->requestOpen(); // in flight, so the read-back's first read waits
        pageRequests();
        reader->startReading(readPath);
    } else {
        // Page 2 is the last of a 3000-byte image, so the installation's next command is a read,
        // the kind that can be dropped.
        onPageWrite(2, pageRequests); // the read-back of page 0 comes behind them
        start(image, C::USER);
    }
    QVERIFY(waitUntil([&] { return dropped; }));
    // What remains is the request the receiver has just got; the reads queued behind it are gone.
    QCOMPARE(rig->engine->queuedRequests().size(), 1);
    // Lets that request finish, so the restarted transfer begins with an empty queue.
    QVERIFY(waitUntil([&] { return rig->engine->queuedRequests().isEmpty(); }));

    if (readBack) {
        // The same object has to run again from the start; an entry left over from the cancelled
        // read would get in its way.
        reader->startReading(readPath);
        QVERIFY(waitUntil([&] { return readFinished.count() + readErrors.count() > 0; }, 30000));
        QCOMPARE(readFinished.count(), 1);
        QCOMPARE(readErrors.count(), 0);
    } else {
        spies->takeNew();
        start(image, C::USER);
        QVERIFY(waitForOutcome());
        QCOMPARE((*spies)["installationFinished"].count(), 1);
        // The spies keep their counts across takeNew(), so a total of 1 also shows that the cancel
        // itself gave no ending signal.
        QCOMPARE(outcomeCount(), 1);
        QCOMPARE(flash->content(FirmwareFlash::User).left(image.size()), image);
    }
    // The slot is free again for the other transfer.
    QVERIFY(!rig->engine->firmwareTransferOwner);
}

void TestFirmwareInstaller::readBackRunningRefusesInstallation()
{
    flash->setContent(FirmwareFlash::Native, makeImage(512 * 1024, false, 5));
    QSignalSpy finished(reader, &FirmwareReader::readingFinished);
    reader->startReading(dir->filePath(QStringLiteral("read.bin")));
    // The event loop does not run between the two starts, so the read-back is certainly still
    // going on here.
    start(makeImage(3000, false), C::USER);
    QCOMPARE(spies->takeNew(), QList<QByteArray>{"installationFailed"});
    QVERIFY(finished.wait(20000));
    // 2 is the native page read, so none of the refused installation's commands got out.
    for (const auto& frame : rig->receiver->receivedFrames())
        QCOMPARE(int(frame.subId), 2);

    // With the read-back over, the installation may start.
    start(makeImage(3000, false), C::USER);
    // Waits for this signal by name, since the refusal above already counts as an outcome.
    QVERIFY(waitUntil([this] { return (*spies)["installationFinished"].count() == 1; }, 5000));
}

void TestFirmwareInstaller::installationRunningRefusesReadBack()
{
    // The file holds something beforehand to show that a refused read-back does not truncate or
    // overwrite it.
    const QString readPath = writeFile("earlier read-back", QStringLiteral("read.bin"));
    QSignalSpy readErrors(reader, &FirmwareReader::errorRead);
    const QByteArray image = makeImage(5000, false);
    onPageWrite(1, [&] { reader->startReading(readPath); });
    start(image, C::NATIVE);
    QVERIFY(waitForOutcome());
    QCOMPARE((*spies)["installationFinished"].count(), 1);
    QCOMPARE(readErrors.count(), 1);
    QCOMPARE(readErrors.at(0).at(0).toInt(), 0);
    // The upload's command list must be untouched, without a single read from the refused reader
    // in between.
    QCOMPARE(commandTexts(rig->receiver->receivedFrames()),
             expectedCommands(image, C::NATIVE, false));
    QFile file(readPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("earlier read-back"));
}

void TestFirmwareInstaller::pageWithoutUploadIsIgnored()
{
    flash->setContent(FirmwareFlash::Native, QByteArray(2048, '\x11'));
    QSignalSpy pages(rig->engine, &C::firmwarePageReceived);
    // The installer hangs on the same engine as the page's requester, so it has to tell by its own
    // state that this page is not for it.
    rig->engine->requestNativeFirmwarePage(1);
    QVERIFY(pages.wait(3000));
    // The total covers progress as well as outcomes, so an idle installer must not report even a
    // step.
    QCOMPARE(spies->total(), 0);
}

void TestFirmwareInstaller::pageAttachingDuringUploadLeavesItRunning_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("atSubId"); // the command in flight when the other page queues
    QTest::addColumn<int>("atNumber");
    QTest::newRow("native, while writing") << 0 << 130 << 2;
    QTest::newRow("user, while erasing") << 1 << 132 << 0;
    // Here the installation's waiting command is itself a page read, just what the next page's
    // drop removes, and still the upload has to finish.
    QTest::newRow("user, while reading back") << 1 << 5 << 1;
}

void TestFirmwareInstaller::pageAttachingDuringUploadLeavesItRunning()
{
    QFETCH(int, target);
    QFETCH(int, atSubId);
    QFETCH(int, atNumber);

    // A settings page asks for its values while an installation command is
    // in flight, so the installation's next command is queued behind them;
    // then the user opens another page, which drops the queued requests.
    flash->onCommand(quint8(atSubId), atNumber, [this] { rig->queuePageRequestsDroppedByNextPage(); });
    const QByteArray image = makeImage(5000, false);
    start(image, static_cast<C::FrmLoadFile>(target));
    QVERIFY(waitForOutcome());
    QVERIFY(rig->pageRequestsDropped());
    QCOMPARE((*spies)["installationFinished"].count(), 1);
    QCOMPARE(outcomeCount(), 1);
    QCOMPARE(flash->content(FirmwareFlash::Area(target)).left(image.size()), image);
    QCOMPARE(flash->selected(), target);

    // The page's own requests were dropped as asked: one of the three went out.
    int asked = 0;
    // The comparison adds 1 for a configuration frame and 0 for any other.
    for (const auto& frame : rig->receiver->receivedFrames())
        asked += frame.type == MSG_CONFIGURATION;
    QCOMPARE(asked, 1);
}

void TestFirmwareInstaller::lateSaveAcknowledgementIsNoBeginsOutcome_data()
{
    QTest::addColumn<int>("startMs"); // after the Save failed
    QTest::addColumn<bool>("beginAnswered");
    QTest::addColumn<bool>("beginSent");
    // Started just before the acknowledgement comes, or at once: then the
    // sync read held behind the Save times out, and the begin fails unsent.
    QTest::newRow("begin never answered") << 4000 << false << true;
    QTest::newRow("begin answered") << 4000 << true << true;
    QTest::newRow("started at once, begin never answered") << 0 << false << false;
}

void TestFirmwareInstaller::lateSaveAcknowledgementIsNoBeginsOutcome()
{
    QFETCH(int, startMs);
    QFETCH(bool, beginAnswered);
    QFETCH(bool, beginSent);
    constexpr int kSaveTimeoutMs = 10000;
    FakeReceiver& receiver = *rig->receiver;
    // The settings Save is acknowledged 5 s after its time-out, and the
    // receiver answers in order: what comes after the Save waits for that.
    receiver.setAnswersInOrder(true);
    // Counted from the Save, the time-out comes at 10 s and the acknowledgement at 15 s. A startMs
    // of 4000 starts the installation at about 14 s, one second before the acknowledgement; 0
    // starts it five seconds before.
    receiver.setBehaviour(MSG_CONFIGURATION, 66, FakeReceiver::Behaviour::Late,
                          kSaveTimeoutMs + 5000, 1);
    if (!beginAnswered)
        flash->setAnswer(136, 1, Answer::silence());
    // Eight pages of a fixed pattern, more than the five the image would fill, so a stray erase or
    // write shows up as a difference.
    const QByteArray before(8192, '\x5A');
    flash->setContent(FirmwareFlash::Native, before);
    QSignalSpy errors(rig->engine, &C::requestError);
    rig->engine->saveStg(1);
    QVERIFY(errors.wait(kSaveTimeoutMs + 3000));
    // Makes sure it was the Save that timed out, as the timing of the rest depends on it.
    QCOMPARE(errors.first().first().value<RequestKey>(), RequestKey(MSG_CONFIGURATION, 66));

    const QByteArray image = makeImage(5000, false);
    // The lambda holds image by reference, so image has to outlive the timer; the wait below keeps
    // this function running until then.
    QTimer::singleShot(startMs, this, [&] { start(image, C::NATIVE); });
    QVERIFY(waitUntil([&] { return outcomeCount() > 0; }, 15000));

    QStringList erasesAndWrites;
    int begins = 0;
    for (const auto& frame : rig->receiver->receivedFrames()) {
        if (frame.type != MSG_FIRMWARE)
            continue;
        // Takes in both areas' commands, so a write to the wrong area would be noticed as well.
        if (frame.subId == 129 || frame.subId == 130 || frame.subId == 132 || frame.subId == 133)
            erasesAndWrites << commandText(frame.type, frame.subId, frame.payload);
        // The end command has the same number but a leading 0, so a finished run still counts one
        // begin.
        begins += frame.subId == 136 && frame.payload.startsWith('\x01');
    }
    QCOMPARE(begins, beginSent ? 1 : 0);
    QCOMPARE(outcomeCount(), 1);
    if (!beginAnswered) {
        // The receiver never took the begin: nothing may be erased or written.
        QCOMPARE(erasesAndWrites.join(QStringLiteral(", ")), QString());
        QCOMPARE((*spies)["installationFailed"].count(), 1);
        QCOMPARE(flash->content(FirmwareFlash::Native), before);
        QCOMPARE(flash->selected(), -1);
    } else {
        QCOMPARE((*spies)["installationFinished"].count(), 1);
        QCOMPARE(flash->content(FirmwareFlash::Native).left(image.size()), image);
        QCOMPARE(flash->selected(), 0);
    }
}

void TestFirmwareInstaller::beginAfterAHeldReplyTakesItsOwnOutcome_data()
{
    QTest::addColumn<int>("beginAnswer"); // -1 never answered, else the status
    QTest::newRow("begin refused") << int(BMT_ERROR);
    QTest::newRow("begin never answered") << -1;
    QTest::newRow("begin acknowledged") << int(BMT_COMPLETED);
}

void TestFirmwareInstaller::beginAfterAHeldReplyTakesItsOwnOutcome()
{
    QFETCH(int, beginAnswer);
    // A settings change is acknowledged 2.5 s late: after its time-out, and
    // after the installation was started. The receiver answers in order.
    rig->receiver->setBehaviour(MSG_CONFIGURATION, 163, FakeReceiver::Behaviour::Late, 2500, 1);
    // The acknowledged row sets nothing, leaving the begin to the flash's normal answer.
    if (beginAnswer == BMT_ERROR)
        flash->setAnswer(136, 1, Answer::refusal());
    else if (beginAnswer < 0)
        flash->setAnswer(136, 1, Answer::silence());
    const QByteArray before(8192, '\x5A');
    flash->setContent(FirmwareFlash::Native, before);
    QSignalSpy errors(rig->engine, &C::requestError);
    rig->engine->setSolutionRate(C::RATE_5_HZ);
    // The change has to fail before its acknowledgement at 2.5 s, so that the late reply is still
    // on its way when the installation starts.
    QVERIFY(errors.wait(3000));
    const QByteArray image = makeImage(5000, false);
    start(image, C::NATIVE);
    QVERIFY(waitForOutcome(15000));
    QCOMPARE(outcomeCount(), 1);

    // The begin went once a sync read had its own reply, behind the late
    // acknowledgement; the erase only after the begin's own acknowledgement.
    const QStringList sent = commandTexts(rig->receiver->receivedFrames());
    // The first is the settings change with its value 5, the second the sync read with an empty
    // payload. Their order shows that the begin did not go out right behind the unanswered change.
    QCOMPARE(sent.mid(0, 2), (QStringList{"3,163:05", "3,64:"}));
    // Compares just the start, as the header bytes follow the leading 1.
    QVERIFY2(sent.value(2).startsWith(QStringLiteral("6,136:01")), qPrintable(sent.join(", ")));
    if (beginAnswer == BMT_COMPLETED) {
        QCOMPARE((*spies)["installationFinished"].count(), 1);
        QCOMPARE(flash->content(FirmwareFlash::Native).left(image.size()), image);
        QCOMPARE(sent.value(3), commandText(6, 129, bytes({0})));
    } else {
        // The receiver never took the begin: nothing may be erased or written.
        QCOMPARE((*spies)["installationFailed"].count(), 1);
        // Settings change, sync read and begin make three. After a begin that failed, not even an
        // end command may follow.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(flash->content(FirmwareFlash::Native), before);
        QCOMPARE(flash->selected(), -1);
    }
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFirmwareInstaller)
#include "tst_firmwareinstaller.moc"
