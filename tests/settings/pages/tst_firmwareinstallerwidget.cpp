/*
 * Drives the firmware page through its own widgets, from choosing a file to the finished write,
 * against a fake receiver whose flash is modelled by FirmwareFlash. init() opens the page and
 * waits for the versions it reads, so a test starts from an idle page with known values shown. An
 * install runs on after the click returns, and tests follow it through message boxes, received
 * frames and the flash content. Type 6 is MSG_FIRMWARE; of its commands, 129 erases a sector, 133
 * writes a page and 134 selects the image.
 */
#include "command/firmwareinstaller.h"
#include "pagerig.h"
#include "settings/pages/firmwareinstallerwidget.h"
#include "support/firmwareflash.h"
#include "support/modalboxanswerer.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Answer = FakeReceiver::Answer;
using Arrange = std::function<void(FirmwareFlash&, FakeReceiver&)>;

// Must match the offset that makeImage() stores at byte 72.
constexpr int kRecord = 0x60;
// Two sectors, the second holding one short page.
constexpr int kImageSize = 65536 + 100;

// Random bytes under a new-format header (6.70, build record at 0x60).
QByteArray makeImage(int size, quint32 seed = 1)
{
    // The random fill comes first, and the header fields are then laid over it. A fixed seed gives
    // the same image in each run. The size must be at least 124, the end of the build record (0x60
    // + 28).
    QByteArray image(size, '\0');
    QRandomGenerator random(seed);
    for (char& byte : image)
        byte = char(random.bounded(256));
    const QByteArray head("\x06\x46\xA1\xA2\xA3", 5);
    image.replace(40, 5, head);
    image.replace(72, 4, QByteArray("\x60\0\0\0", 4));
    image.replace(76, 4, QByteArray("\xEF\xBE\0\0", 4));
    // Shown as the last part of the device id, the 2 in 0000beef-XXXXXXXX-2.
    image[81] = 2;
    // The page shows these bytes as two-digit decimals, so 0x46 becomes 70 and the whole
    // 03-04-06-70-01.
    image.replace(kRecord + 12, 5, QByteArray("\x03\x04\x06\x46\x01", 5));
    // Ten characters and a closing zero, which cuts the text off from the random bytes behind it.
    image.replace(kRecord + 17, 11, QByteArray("01.02.2025\0", 11));
    return image;
}

} // namespace

// Lets a test table carry the function as a column. The macro has to stand outside any namespace
// and before the first use of the type with QTest.
Q_DECLARE_METATYPE(Arrange)

class TestFirmwareInstallerWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void installsFromThePage_data();
    void installsFromThePage();
    void failureGivesOneBoxAndUnlocks_data();
    void failureGivesOneBoxAndUnlocks();
    void cancelAfterErasingAsksAndStops();
    void busyPageLocksItsControls();
    void typedNameShowsItsOwnHeader();
    void browseReadsTheChosenHeader();
    void fileIsCheckedBeforeBusy_data();
    void fileIsCheckedBeforeBusy();
    void untrustedRecordOffsetReadsZero();
    void currentVersions_data();
    void currentVersions();
    void refusedVersionsShowMasks();
    void loadMarkIsSavedFromTheBaseButton();

private:
    template<typename T>
    T* child(const char* name) { return page->findChild<T*>(name); }
    // Writing to the same name replaces the earlier file, so a test that needs two images at once
    // must name them. An empty path means the file could not be opened.
    QString writeFile(const QByteArray& bytes, const QString& name = QStringLiteral("fw.bin"))
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(bytes);
        return path;
    }
    // Idle means that Write has taken the place of Cancel, the progress bar is gone and the inputs
    // work. isVisible() is true only while the page itself is shown, which init() takes care of.
    bool idle()
    {
        return child<QPushButton>("btnWrite")->isVisible()
               && !child<QPushButton>("btnCancelWrite")->isVisible()
               && !child<QProgressBar>("prBar")->isVisible() && child<QPushButton>("btnSave")->isEnabled()
               && child<QLineEdit>("editFilename")->isEnabled();
    }
    // Finds the first frame of a command whose payload begins with the given byte, or gives -1.
    // Frames without a payload are passed over before their first byte is looked at.
    int indexOfCommand(int type, int subId, char first) const
    {
        const auto frames = rig->receiver.receivedFrames();
        for (int i = 0; i < frames.size(); ++i) {
            if (frames[i].type == type && frames[i].subId == subId && !frames[i].payload.isEmpty()
                && frames[i].payload.at(0) == first)
                return i;
        }
        return -1;
    }

    std::unique_ptr<PageRig> rig;
    // Works on the receiver inside the rig, so it has to be destroyed before the rig.
    std::unique_ptr<FirmwareFlash> flash;
    std::unique_ptr<FirmwareInstallerWidget> page;
    QTemporaryDir dir;
    QByteArray image;
};

void TestFirmwareInstallerWidget::init()
{
    QVERIFY(dir.isValid());
    rig = std::make_unique<PageRig>();
    flash = std::make_unique<FirmwareFlash>(&rig->receiver);
    QVERIFY(rig->connectLink());
    // Version 6.70 (0x46 = 70), then the year 0x07E9 = 2025 with its low byte first, the month 2
    // and the day 1.
    rig->receiver.setValue(MSG_FIRMWARE, 0, QByteArray("\x06\x46\xE9\x07\x02\x01\0\0", 8));
    QByteArray newVersions(24, '\0');
    // Version 01-02-06-70-00 followed by the date 05.03.25, where 0x19 is 25.
    newVersions.replace(0, 8, QByteArray("\x01\x02\x06\x46\x00\x05\x03\x19", 8));
    // Low byte first, shown as 0012abcd.
    newVersions.replace(8, 4, QByteArray("\xCD\xAB\x12\x00", 4));
    rig->receiver.setValue(MSG_FIRMWARE, 7, newVersions);
    image = makeImage(kImageSize);
    page = std::make_unique<FirmwareInstallerWidget>();
    page->show();
    page->setController(rig->controller);
    page->refresh();
    QVERIFY(rig->settle());
    QVERIFY(rig->settle()); // the new-format versions are asked for after the first reply
}

void TestFirmwareInstallerWidget::cleanup()
{
    // The page uses the controller and the flash uses the receiver, and both of these belong to
    // the rig, which therefore goes last.
    page.reset();
    flash.reset();
    rig.reset();
}

void TestFirmwareInstallerWidget::installsFromThePage_data()
{
    QTest::addColumn<bool>("native");
    QTest::newRow("User") << false;
    QTest::newRow("Native, confirmed") << true;
}

void TestFirmwareInstallerWidget::installsFromThePage()
{
    QFETCH(bool, native);
    child<QLineEdit>("editFilename")->setText(writeFile(image));
    if (native)
        child<QRadioButton>("rBtnNative")->setChecked(true);
    int highest = 0;
    // The highest value is followed by signal, because the bar is hidden again when the outcome is
    // checked.
    connect(child<QProgressBar>("prBar"), &QProgressBar::valueChanged,
            [&highest](int value) { highest = qMax(highest, value); });
    // showLastDataAll announces every message again, this one among them.
    QSignalSpy all(rig->controller->getParserProxy(), &ParserProxy::showLastDataRPOS_LLA);

    ModalBoxAnswerer boxes(native ? QMessageBox::Yes : QMessageBox::Ok);
    // The boxes are answered in order: Yes to the question about native firmware, then Ok to the
    // outcome.
    if (native)
        boxes.setButtons({QMessageBox::Yes, QMessageBox::Ok});
    QTest::mouseClick(child<QPushButton>("btnWrite"), Qt::LeftButton);
    if (native) {
        QVERIFY(boxes.waitForBoxes(1));
        QCOMPARE(boxes.titles().first(), QStringLiteral("Native Firmware"));
    }
    // The click has returned, but the transfer is still going on.
    QVERIFY(!idle());
    // The versions of the new firmware are read while the user still looks at the outcome.
    const int outcomeBoxes = native ? 2 : 1;
    // A native install shows its question before the outcome, so its outcome is the second box; a
    // user install shows the outcome alone.
    bool typeRead = false;
    bool versionsRead = false;
    QString currentAtReread;
    // Holds the outcome box open. If the page waited for the user before reading the versions, the
    // pause would not be lifted and waitForBoxes() below would run out of time.
    boxes.setPaused(true); // until both reads have come in
    connect(&rig->receiver, &FakeReceiver::frameReceived, this, [&](FakeReceiver::Frame frame) {
        // Counts reads only after command 136 with a first byte of 0 has been received, and only
        // while the outcome is still to be answered. Other frame types are of no interest.
        if (boxes.count() >= outcomeBoxes || indexOfCommand(6, 136, 0) < 0 || frame.type != 6)
            return;
        // Taken at the first such read, before the reply can have filled the field again.
        if (frame.subId == 6 && !typeRead)
            currentAtReread = child<QLineEdit>("lineEditBuildVersion_current")->text();
        typeRead = typeRead || frame.subId == 6;
        versionsRead = versionsRead || frame.subId == 0;
        if (typeRead && versionsRead)
            boxes.setPaused(false);
    });
    QVERIFY(boxes.waitForBoxes(outcomeBoxes, 60000));
    QVERIFY(rig->settle());

    // Checked after settling, so that a second outcome box arriving late would be noticed.
    QCOMPARE(boxes.count(), native ? 2 : 1);
    QCOMPARE(boxes.titles().last(), QStringLiteral("Writing completed"));
    QCOMPARE(boxes.texts().last(), QStringLiteral("Firmware writing is successfully completed."));
    QCOMPARE(highest, 100);
    const auto area = native ? FirmwareFlash::Native : FirmwareFlash::User;
    // The flash area is compared only over the length of the image.
    QCOMPARE(flash->content(area).left(image.size()), image);
    QCOMPARE(flash->selected(), int(area));
    // One announcement means that the page asked for the last data to be shown again exactly once.
    QCOMPARE(all.count(), 1);
    QVERIFY(typeRead);
    QVERIFY(versionsRead);
    // The old firmware's versions went with it; the new ones are shown once read.
    QCOMPARE(currentAtReread, QStringLiteral("XX-XX-XX-XX-XX"));
    QVERIFY(rig->settle()); // the new-format versions are asked for after the first answer
    QCOMPARE(child<QLineEdit>("lineEditBuildVersion_current")->text(), QStringLiteral("01-02-06-70-00"));
    QVERIFY(idle());
}

void TestFirmwareInstallerWidget::failureGivesOneBoxAndUnlocks_data()
{
    QTest::addColumn<bool>("native");
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Each row upsets a different stage of the install. Sectors count from 0, so sector 1 is the
    // second and last one that the image takes up.
    QTest::newRow("erase of sector 1 refused")
        << true << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(129, 1, Answer::refusal()); })
        << "Error erasing sector" << "An error occurred while erasing the sector #1.";
    // The number in this text is that of the page: refusing page 3 gives "sector #3".
    QTest::newRow("write of page 3 refused")
        << false << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(133, 3, Answer::refusal()); })
        << "Error writing sector" << "An error occurred while writing the sector #3.";
    // The writes are accepted here, and the damage shows only when the flash is read back and
    // compared.
    QTest::newRow("corrupted read-back")
        << false << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.corruptReadBack(2); })
        << "Error validating firmware" << "An error occurred while validating installed firmware.";
    // The 1 is the value sent to select the user image, which fits a row that is not native.
    QTest::newRow("image selection refused")
        << false << Arrange([](FirmwareFlash& f, FakeReceiver&) { f.setAnswer(134, 1, Answer::refusal()); })
        << "Installation fail" << "An error occurred while installing firmware.";
}

void TestFirmwareInstallerWidget::failureGivesOneBoxAndUnlocks()
{
    QFETCH(bool, native);
    QFETCH(Arrange, arrange);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // Has to come before the click, as the install may reach the arranged command at any time
    // after it.
    arrange(*flash, rig->receiver);
    child<QLineEdit>("editFilename")->setText(writeFile(image));
    child<QRadioButton>(native ? "rBtnNative" : "rBtnUser")->setChecked(true);
    ModalBoxAnswerer boxes(native ? QMessageBox::Yes : QMessageBox::Ok);
    QTest::mouseClick(child<QPushButton>("btnWrite"), Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(native ? 2 : 1, 60000));
    QVERIFY(rig->settle());
    // One failure gives one box, besides the question for native firmware. Settling first gives a
    // second message time to appear.
    QCOMPARE(boxes.count(), native ? 2 : 1);
    QCOMPARE(boxes.titles().last(), title);
    QCOMPARE(boxes.texts().last(), text);
    QVERIFY(idle());
}

void TestFirmwareInstallerWidget::cancelAfterErasingAsksAndStops()
{
    // Page 2 is written, but its acknowledgement never comes.
    flash->onCommand(133, 2, [this] {
        rig->receiver.setBehaviour(MSG_FIRMWARE, 133, FakeReceiver::Behaviour::Silent, 0, 1);
    });
    child<QLineEdit>("editFilename")->setText(writeFile(image));
    QTest::mouseClick(child<QPushButton>("btnWrite"), Qt::LeftButton);
    // The first page written is 0, so waiting for the command alone is not enough. The page number
    // leads the payload with its low byte first, and 02 00 is page 2.
    QVERIFY(rig->waitForCommand(6, 133, 15000) && waitUntil([&] {
        for (const auto& frame : rig->framesOf(6, 133)) {
            if (frame.payload.startsWith(QByteArray("\x02\x00", 2)))
                return true;
        }
        return false;
    }));
    // Marks the end of what was sent before the cancel; the loop below looks at the frames from
    // here on.
    const int inFlight = rig->receiver.receivedFrames().size();

    ModalBoxAnswerer boxes(QMessageBox::Yes);
    QTest::mouseClick(child<QPushButton>("btnCancelWrite"), Qt::LeftButton);
    // Needs no wait, because the question is asked and answered within the click.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.texts().first().contains(QStringLiteral("incomplete")));
    // The page is free at once and does not wait for the silent page to time out.
    QVERIFY(idle());
    QVERIFY(rig->settle()); // after the silent page's time-out
    // Nothing of the transfer went out after the page in flight: only the
    // sync read that follows its time-out and the settling read.
    const auto frames = rig->receiver.receivedFrames();
    QVERIFY(frames.size() > inFlight);
    for (int i = inFlight; i < frames.size(); ++i)
        QVERIFY2(frames.at(i).type == MSG_DEBUG
                     || (frames.at(i).type == MSG_CONFIGURATION && frames.at(i).subId == 64),
                 qPrintable(QStringLiteral("(%1,%2)").arg(frames.at(i).type).arg(frames.at(i).subId)));
    // A cancelled transfer reports no outcome, so the question remains the only box.
    QCOMPARE(boxes.count(), 1);

    // A new install must work after the cancel and leave a complete image. The count goes on from
    // the first box, so its outcome is number 2.
    boxes.setButton(QMessageBox::Ok);
    QTest::mouseClick(child<QPushButton>("btnWrite"), Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(2, 60000));
    QCOMPARE(boxes.titles().last(), QStringLiteral("Writing completed"));
    QCOMPARE(flash->content(FirmwareFlash::User).left(image.size()), image);
}

void TestFirmwareInstallerWidget::busyPageLocksItsControls()
{
    // Without an answer to page 1 the install stands still, which keeps the page busy while its
    // controls are looked at.
    flash->setAnswer(133, 1, Answer::silence());
    child<QLineEdit>("editFilename")->setText(writeFile(image));
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    QTest::mouseClick(child<QPushButton>("btnWrite"), Qt::LeftButton);
    for (const char* name : {"btnSave", "btnRefresh", "btnBrowseFilename", "editFilename", "rBtnUser",
                             "rBtnNative", "comBoxLoadMark"})
        QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
    QVERIFY(child<QPushButton>("btnCancelWrite")->isEnabled());
    // Besides returning false, canLeave() tells the user to cancel first, and that is the box
    // awaited next.
    QVERIFY(!page->canLeave());
    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY(boxes.texts().first().contains(QStringLiteral("Cancel")));

    // The receiver goes at page 1: the write times out.
    QVERIFY(waitUntil([&] {
        for (const auto& frame : rig->framesOf(6, 133)) {
            if (frame.payload.startsWith(QByteArray("\x01\x00", 2)))
                return true;
        }
        return false;
    }, 15000));
    // The failure must come within 2 seconds of the disconnect. The wait allows 5, so a late box
    // fails with its measured time instead of a bare time-out.
    QElapsedTimer clock;
    clock.start();
    rig->receiver.disconnectClient();
    QVERIFY(boxes.waitForBoxes(2, 5000));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(boxes.titles().last(), QStringLiteral("Error writing sector"));
    QCOMPARE(boxes.texts().last(), QStringLiteral("An error occurred while writing the sector #1."));
    QVERIFY(idle());
    // The lock ends with the failure; otherwise the user could not leave the page any more.
    QVERIFY(page->canLeave());
}

void TestFirmwareInstallerWidget::typedNameShowsItsOwnHeader()
{
    // Another seed and another record version, so the two files cannot be mistaken for each other.
    QByteArray other = makeImage(2000, 7);
    other.replace(kRecord + 12, 5, QByteArray("\x09\x08\x07\x06\x05", 5));
    const QString first = writeFile(image, "first.bin");
    const QString second = writeFile(other, "second.bin");
    // The header is read within setText(), with no event loop in between. The page must follow any
    // change of the text, not just typing, because setText() does not emit textEdited.
    child<QLineEdit>("editFilename")->setText(first);
    QCOMPARE(child<QLineEdit>("lineEditBuildVersion_future")->text(), QStringLiteral("03-04-06-70-01"));
    QCOMPARE(child<QLineEdit>("lineEditBuildDate_future")->text(), QStringLiteral("01.02.2025"));
    // The primary id, a masked middle part that the file does not supply, and the boot loader
    // number.
    QCOMPARE(child<QLineEdit>("lineEditDeviceID_future")->text(), QStringLiteral("0000beef-XXXXXXXX-2"));
    child<QLineEdit>("editFilename")->setText(second);
    QCOMPARE(child<QLineEdit>("lineEditBuildVersion_future")->text(), QStringLiteral("09-08-07-06-05"));
    child<QLineEdit>("editFilename")->setText(dir.filePath("none.bin"));
    // A file that is not there brings the masks back, so the header of the previous file does not
    // stay on view.
    QCOMPARE(child<QLineEdit>("lineEditBuildVersion_future")->text(), QStringLiteral("XX-XX-XX-XX-XX"));
}

void TestFirmwareInstallerWidget::browseReadsTheChosenHeader()
{
    QByteArray old(100, '\0');
    old.replace(40, 5, QByteArray("\x05\x09\x01\x02\x03", 5));
    const QString path = writeFile(old, "old.bin");
    QString chosen = path;
    // Takes the place of the file dialog. The path is captured by reference, so changing it
    // decides what the next click on Browse returns.
    page->setFileChooser([&chosen](QWidget*) { return chosen; });
    QTest::mouseClick(child<QToolButton>("btnBrowseFilename"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("editFilename")->text(), path);
    // An old image has only its main version, 5.9; the parts that need a build record stay masked.
    QCOMPARE(child<QLineEdit>("lineEditBuildVersion_future")->text(), QStringLiteral("XX-XX-05-09-XX"));
    QCOMPARE(child<QLineEdit>("lineEditBuildDate_future")->text(), QStringLiteral("XX.XX.XXXX"));
    QCOMPARE(child<QLineEdit>("lineEditDeviceID_future")->text(), QStringLiteral("XXXXXXXX"));

    chosen.clear(); // the dialog is cancelled
    QTest::mouseClick(child<QToolButton>("btnBrowseFilename"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("editFilename")->text(), path);
}

void TestFirmwareInstallerWidget::fileIsCheckedBeforeBusy_data()
{
    QTest::addColumn<int>("size"); // -1: missing, -2: no name
    QTest::addColumn<QString>("title");
    QTest::newRow("no name") << -2 << "Error";
    QTest::newRow("missing file") << -1 << "File operation error";
    // One byte short of the 45 that a header needs.
    QTest::newRow("44 bytes") << 44 << "Not a firmware image";
    QTest::newRow("larger than the flash") << int(FirmwareInstaller::kMaxImageSize + 1)
                                           << "Not a firmware image";
}

void TestFirmwareInstallerWidget::fileIsCheckedBeforeBusy()
{
    QFETCH(int, size);
    QFETCH(QString, title);
    QString path;
    if (size == -1) {
        path = dir.filePath("missing.bin");
    } else if (size >= 0) {
        path = dir.filePath("file.bin");
        // The file object ends with this block and so is closed before the page opens the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));
    }
    child<QLineEdit>("editFilename")->setText(path);
    // Starts the record afresh after the name is set, so that it covers the click alone.
    rig->receiver.clearReceivedFrames();
    QSignalSpy steps(rig->controller->getFirmwareInstaller(), &FirmwareInstaller::stepPassed);
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    QTest::mouseClick(child<QPushButton>("btnWrite"), Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.titles().first(), title);
    if (size == -2)
        QCOMPARE(boxes.texts().first(), QStringLiteral("File is not selected"));
    if (size >= 0)
        QVERIFY(boxes.texts().first().contains(path));
    QVERIFY(rig->settle());
    QCOMPARE(rig->receiver.receivedFrames().size(), 1); // the marker alone
    // No install step may be reported, as the file is refused before the installer begins.
    QCOMPARE(steps.count(), 0);
    QVERIFY(idle());
    QCOMPARE(boxes.count(), 1);
}

void TestFirmwareInstallerWidget::untrustedRecordOffsetReadsZero()
{
    QByteArray bad = makeImage(200);
    // Low byte first this is 0xFFFFFFF0, far beyond the 200 bytes of the image.
    bad.replace(72, 4, QByteArray("\xF0\xFF\xFF\xFF", 4));
    child<QLineEdit>("editFilename")->setText(writeFile(bad));
    // Zeros, not masks: the header itself could be read, and just the record behind it is out of
    // reach.
    QCOMPARE(child<QLineEdit>("lineEditBuildVersion_future")->text(), QStringLiteral("00-00-00-00-00"));
    QCOMPARE(child<QLineEdit>("lineEditBuildDate_future")->text(), QString());
}

void TestFirmwareInstallerWidget::currentVersions_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("id0");
    // 0x3B is 59, and 6.59 still counts as old: the version and date come from this reply, and
    // what it lacks stays masked.
    QTest::newRow("old receiver")
        << QByteArray("\x06\x3B\xE1\x07\x03\x05\0\0", 8) << "XX-XX-06-59-XX" << "05.03.2017" << "XXXXXXXX";
    // 0x3C is 60, and from 6.60 on the page takes its values from the second reply that init() set
    // up. That is why 6.70 and the short date 05.03.25 are shown, not 6.60 and 2017.
    QTest::newRow("new receiver")
        << QByteArray("\x06\x3C\xE1\x07\x03\x05\0\0", 8) << "01-02-06-70-00" << "05.03.25" << "0012abcd";
    // The reply has to be exactly 8 bytes long. With 9 or 5 the page shows nothing of it, not even
    // the version bytes at its start.
    QTest::newRow("long reply") << QByteArray(9, '\x06') << "XX-XX-XX-XX-XX" << "XX.XX.XXXX" << "XXXXXXXX";
    QTest::newRow("short reply") << QByteArray("\x06\x3B\xE1\x07\x03", 5) << "XX-XX-XX-XX-XX"
                                 << "XX.XX.XXXX" << "XXXXXXXX";
}

void TestFirmwareInstallerWidget::currentVersions()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, version);
    QFETCH(QString, date);
    QFETCH(QString, id0);
    // init() has already read the earlier value, so the new one reaches the page only through
    // Refresh.
    rig->receiver.setValue(MSG_FIRMWARE, 0, reply);
    QTest::mouseClick(child<QPushButton>("btnRefresh"), Qt::LeftButton);
    QVERIFY(rig->settle());
    QCOMPARE(child<QLineEdit>("lineEditBuildVersion_current")->text(), version);
    QCOMPARE(child<QLineEdit>("lineEditBuildDate_current")->text(), date);
    QCOMPARE(child<QLineEdit>("lineEditDeviceID_0_current")->text(), id0);
}

void TestFirmwareInstallerWidget::refusedVersionsShowMasks()
{
    // Makes sure that real values were shown before; otherwise masks at the end would prove
    // nothing.
    QCOMPARE(child<QLineEdit>("lineEditBuildVersion_current")->text(), QStringLiteral("01-02-06-70-00"));
    rig->receiver.setBehaviour(MSG_FIRMWARE, 0, FakeReceiver::Behaviour::Refuse);
    QTest::mouseClick(child<QPushButton>("btnRefresh"), Qt::LeftButton);
    QVERIFY(rig->settle());
    QCOMPARE(child<QLineEdit>("lineEditBuildVersion_current")->text(), QStringLiteral("XX-XX-XX-XX-XX"));
    QCOMPARE(child<QLineEdit>("lineEditDeviceID_2_current")->text(), QStringLiteral("XXXXXXXX"));
}

void TestFirmwareInstallerWidget::loadMarkIsSavedFromTheBaseButton()
{
    QComboBox* mark = child<QComboBox>("comBoxLoadMark");
    QCOMPARE(mark->count(), 2);
    // The item is looked up by its data, so the test does not depend on the order or wording of
    // the list.
    mark->setCurrentIndex(mark->findData(int(BinaryConfigurator::USER)));
    rig->receiver.clearReceivedFrames();
    QTest::mouseClick(child<QPushButton>("btnSave"), Qt::LeftButton);
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(6, 134).size(), 1);
    // One byte of value 1, which is what selects the user image.
    QCOMPARE(rig->framesOf(6, 134).first().payload, QByteArray(1, 1));
    QCOMPARE(rig->framesOf(6, 6).size(), 1); // and read again
}

// Needs the QApplication from QTEST_MAIN, since the page and its message boxes are real widgets.
QTEST_MAIN(TestFirmwareInstallerWidget)
#include "tst_firmwareinstallerwidget.moc"
