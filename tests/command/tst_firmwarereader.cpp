/*
 * Runs a firmware read-back over a TCP link to a fake receiver and checks three things together:
 * the bytes in the file, the page requests the receiver saw, and the signals the reader emitted.
 * Each test gets a fresh engine, flash image and temporary directory. Faults and mid-run calls are
 * set on the flash before reading starts, because they are tied to a command and a page number.
 * The event loop then drives the exchange until a signal or a time-out.
 */
#include "command/firmwarereader.h"
#include "support/engineloopback.h"
#include "support/firmwareflash.h"
#include "support/signalspies.h"
#include "support/waituntil.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using C = BinaryConfigurator;
using Answer = FakeReceiver::Answer;

constexpr int kPage = 1024;
constexpr int kImageSize = 512 * kPage;

// The same seed gives the same bytes, so a failure repeats. Random content makes a swapped,
// repeated or missing page show up when the file is compared.
QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator random(seed);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// The marker text keeps a file that can't be opened distinct from an empty one, which the refusal
// of page 0 expects.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The page numbers of the page reads the receiver got, in order.
QVector<int> pagesAsked(const QVector<FakeReceiver::Frame>& frames)
{
    // The page number is two bytes, low byte first: 0x05 0x01 gives 5 | (1 << 8) = 261. The quint8
    // casts stop bytes from 0x80 up turning negative. Any other frame becomes -1, so a comparison
    // with upTo() also fails on a stray command.
    QVector<int> pages;
    for (const auto& frame : frames)
        pages << (frame.type == MSG_FIRMWARE && frame.subId == 2 && frame.payload.size() == 2
                      ? quint8(frame.payload.at(0)) | (quint8(frame.payload.at(1)) << 8)
                      : -1);
    return pages;
}

QVector<int> upTo(int count)
{
    QVector<int> numbers;
    for (int i = 0; i < count; ++i)
        numbers << i;
    return numbers;
}

Answer withStatus(int status, bool silent = false)
{
    Answer answer;
    answer.status = status;
    answer.silent = silent;
    return answer;
}

} // namespace

// Lets an Answer be stored in a QVariant, which the data-driven test needs for its column and
// QFETCH.
Q_DECLARE_METATYPE(Answer)

// The reader on the real engine and a TCP link to a fake receiver whose
// Native image is 512 random pages.
class TestFirmwareReader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsEveryPageIntoFile();
    void failedPageRequestGivesErrorRead_data();
    void failedPageRequestGivesErrorRead();
    void failuresOfOthersCommandsAreIgnored();
    void fileThatCannotBeCreatedSendsNothing();
    void fileThatCannotBeWrittenEndsReading();
    void pageAfterStopIsNotWritten();
    void restartAfterStopIgnoresOldPage();
    void secondStartWhileRunningIsRefused();
    void pageAttachingDuringReadingLeavesItRunning();

private:
    QString path(const QString& name) const { return dir->filePath(name); }
    bool writeFile(const QString& name, const QByteArray& content);

    QScopedPointer<EngineLoopback> rig;
    QScopedPointer<FirmwareFlash> flash;
    // Replaced by init() for each test and never deleted by this class.
    FirmwareReader* reader = nullptr;
    QScopedPointer<SignalSpies> spies;
    QScopedPointer<QTemporaryDir> dir;
    QByteArray image;
};

void TestFirmwareReader::init()
{
    rig.reset(new EngineLoopback);
    flash.reset(new FirmwareFlash(rig->receiver));
    image = randomBytes(kImageSize, 11);
    flash->setContent(FirmwareFlash::Native, image);
    reader = new FirmwareReader(rig->engine, rig->engine);
    // Attached before any reading starts, so total() counts from the first signal.
    spies.reset(new SignalSpies(reader));
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    QVERIFY(rig->connectLink());
}

void TestFirmwareReader::cleanup()
{
    // The spies watch the reader, so they go first. The rig goes before the flash, which was built
    // on the rig's receiver.
    spies.reset();
    rig.reset();
    flash.reset();
    dir.reset();
}

bool TestFirmwareReader::writeFile(const QString& name, const QByteArray& content)
{
    QFile file(path(name));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

void TestFirmwareReader::readsEveryPageIntoFile()
{
    // Longer-lived content in the target would survive a start that didn't truncate the file.
    QVERIFY(writeFile("read.bin", "an older read-back, to be emptied first"));
    reader->startReading(path("read.bin"));
    QVERIFY((*spies)["readingFinished"].wait(30000));

    QCOMPARE(fileContent(path("read.bin")), image);
    QCOMPARE(pagesAsked(rig->receiver->receivedFrames()), upTo(512));
    const QSignalSpy& steps = (*spies)["stepPassed"];
    // The last page gives readingFinished instead of a step: 511 steps and one finish make the 512
    // signals checked below.
    QCOMPARE(steps.count(), 511);
    QCOMPARE(steps.first().at(0).toDouble(), 1.0 / 512);
    QCOMPARE(steps.last().at(0).toDouble(), 511.0 / 512);
    QCOMPARE(spies->total(), 512);
}

void TestFirmwareReader::failedPageRequestGivesErrorRead_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("timeoutMs");

    QTest::newRow("page 7 refused") << 7 << withStatus(BMT_ERROR) << 3000;
    QTest::newRow("page 0 refused") << 0 << withStatus(BMT_ERROR) << 3000;
    // The 511 pages before it must arrive first, hence the longer wait.
    QTest::newRow("page 511 refused") << 511 << withStatus(BMT_ERROR) << 30000;
    QTest::newRow("page 3 acknowledged without data") << 3 << withStatus(BMT_COMPLETED) << 3000;
    QTest::newRow("page 2 answered with an unknown status") << 2 << withStatus(7) << 3000;
    // The status is irrelevant here, as a silent answer is never sent. The wait has to outlast the
    // engine's own time-out.
    QTest::newRow("page 4 unanswered") << 4 << withStatus(BMT_DATA, true) << 5000;
}

void TestFirmwareReader::failedPageRequestGivesErrorRead()
{
    QFETCH(int, page);
    QFETCH(Answer, answer);
    QFETCH(int, timeoutMs);

    flash->setAnswer(2, page, answer);
    reader->startReading(path("read.bin"));
    QSignalSpy& errors = (*spies)["errorRead"];
    QVERIFY(errors.wait(timeoutMs));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toInt(), page);
    // Pages before the failed one stay in the file: a failure at page 7 leaves 7 * 1024 = 7168
    // bytes, one at page 0 an empty file.
    QCOMPARE(fileContent(path("read.bin")), image.left(page * kPage));

    // Gives a reader that retried or carried on time to send another frame. For page 7 the
    // receiver must have seen just pages 0 to 7.
    QTest::qWait(100);
    QCOMPARE(pagesAsked(rig->receiver->receivedFrames()), upTo(page + 1));
    QCOMPARE((*spies)["readingFinished"].count(), 0);
    QCOMPARE(spies->total(), page + 1); // the steps and the error
}

void TestFirmwareReader::failuresOfOthersCommandsAreIgnored()
{
    QSignalSpy errors(rig->engine, &C::requestError);
    flash->onCommand(2, 5, [this] {
        rig->engine->requestFwrVersions(); // the fake knows no versions: refused
        rig->engine->requestUart1BaudRate();
    });
    reader->startReading(path("read.bin"));
    QVERIFY((*spies)["readingFinished"].wait(30000));
    // Proves that both foreign requests really failed during the read; without that the test would
    // pass for nothing.
    QCOMPARE(errors.count(), 2);
    QCOMPARE((*spies)["errorRead"].count(), 0);
    QCOMPARE(fileContent(path("read.bin")), image);
}

void TestFirmwareReader::fileThatCannotBeCreatedSendsNothing()
{
    reader->startReading(path("no such folder/read.bin"));
    // Checked without running the event loop, so the error must be emitted inside startReading()
    // itself.
    QCOMPARE(spies->takeNew(), QList<QByteArray>{"fileOpenError"});
    QTest::qWait(50);
    QCOMPARE(rig->receiver->receivedFrames().size(), 0);
}

void TestFirmwareReader::fileThatCannotBeWrittenEndsReading()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    // This device opens normally but fails writes as if the disk were full, so the error comes
    // only once page 0 is to be stored.
    reader->startReading(QStringLiteral("/dev/full"));
    QSignalSpy& writeErrors = (*spies)["fileWriteError"];
    QVERIFY(writeErrors.wait(3000));
    QTest::qWait(100);
    QCOMPARE(spies->takeNew(), QList<QByteArray>{"fileWriteError"});
    // Only page 0 was asked for: the failed write must be noticed before the next request goes
    // out.
    QCOMPARE(pagesAsked(rig->receiver->receivedFrames()), upTo(1));
}

void TestFirmwareReader::pageAfterStopIsNotWritten()
{
    flash->onCommand(2, 3, [this] { reader->stop(); });
    QSignalSpy pages(rig->engine, &C::firmwarePageReceived);
    reader->startReading(path("read.bin"));
    // Until the reply to page 3 has been handled, then a while for anything
    // that a reader which did not stop would send.
    QVERIFY(waitUntil([&] { return pages.count() == 4; }, 5000));
    QTest::qWait(100);
    QCOMPARE(pagesAsked(rig->receiver->receivedFrames()), upTo(4));
    // Pages 0 to 2 were stored, one step each; page 3 arrived after the stop and must add neither
    // bytes nor a signal.
    QCOMPARE(fileContent(path("read.bin")), image.left(3 * kPage));
    QCOMPARE(spies->takeNew(), (QList<QByteArray>{"stepPassed", "stepPassed", "stepPassed"}));
}

void TestFirmwareReader::restartAfterStopIgnoresOldPage()
{
    flash->onCommand(2, 3, [this] {
        reader->stop(); // the read of page 3 is in flight
        reader->startReading(path("again.bin"));
    });
    reader->startReading(path("read.bin"));
    QVERIFY((*spies)["readingFinished"].wait(30000));
    QCOMPARE(fileContent(path("again.bin")), image);
    QCOMPARE(fileContent(path("read.bin")), image.left(3 * kPage));
    // The first run asks for pages 0 to 3, the second starts again at 0, giving 4 + 512 requests.
    // The late page 3 must not be stored as the first page of again.bin.
    QCOMPARE(pagesAsked(rig->receiver->receivedFrames()), upTo(4) + upTo(512));
}

void TestFirmwareReader::secondStartWhileRunningIsRefused()
{
    QVERIFY(writeFile("other.bin", "keep"));
    flash->onCommand(2, 3, [this] { reader->startReading(path("other.bin")); });
    reader->startReading(path("read.bin"));
    QVERIFY((*spies)["readingFinished"].wait(30000));
    QCOMPARE(fileContent(path("read.bin")), image);
    // The refused start must not even open its target for writing, since that would empty it.
    QCOMPARE(fileContent(path("other.bin")), QByteArray("keep"));
    QCOMPARE(pagesAsked(rig->receiver->receivedFrames()), upTo(512));
    // 511 steps and one finish: the refused start emits nothing of its own.
    QCOMPARE(spies->total(), 512);
}

void TestFirmwareReader::pageAttachingDuringReadingLeavesItRunning()
{
    // A page queues its requests while page 5 is read, so the read of page 6
    // waits behind them; then another page attaches and drops what is queued.
    flash->onCommand(2, 5, [this] { rig->queuePageRequestsDroppedByNextPage(); });
    reader->startReading(path("read.bin"));
    QVERIFY((*spies)["readingFinished"].wait(30000));
    QVERIFY(rig->pageRequestsDropped());
    // A complete image shows that the waiting read of page 6 wasn't lost with the dropped
    // requests.
    QCOMPARE(fileContent(path("read.bin")), image);
    QCOMPARE(spies->total(), 512);
}

QTEST_GUILESS_MAIN(TestFirmwareReader)
#include "tst_firmwarereader.moc"
