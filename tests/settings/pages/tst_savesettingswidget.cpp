/*
 * Tests the page that stores settings sets and names them with a tag, looking at the frames sent,
 * the message boxes shown and the settingTagChanged signal. init() gives the receiver active set 1
 * and the tag "#old"; open() binds the page and reads both. A tag is announced only once the
 * receiver has acknowledged it, and a value equal to the one already there is not sent again. The
 * reads made by open() stay in the receiver's list, so these tests count frames per sub-id and not
 * in total.
 */
#include "core/eventdispatcher.h"
#include "pagerig.h"
#include "settings/pages/savesettingswidget.h"
#include "support/modalboxanswerer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Expected tag payload: always 32 bytes, filled up with zeros, so "#lab" is followed by 28 of
// them. The tag passed in must include its "#" and be at most 32 bytes long.
QByteArray tagPayload(const QByteArray& tag)
{
    return tag + QByteArray(32 - tag.size(), '\0');
}
} // namespace

class TestSaveSettingsWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageHidesTheBaseSaveButton();
    void acknowledgedTagReachesTheTitleOnce();
    void refusedTagIsToldAndReadAgain();
    void tagOverThirtyOneBytesIsRefused_data();
    void tagOverThirtyOneBytesIsRefused();
    void foreignTagIsShownAsPlaceholderAndNeverSent();
    void slowFlashSaveIsNoFailure();
    void refusedFlashSaveIsTold();
    void activeSetIsSentOnceWhenChanged();

private:
    template<typename T>
    T* child(const char* name) { return page->findChild<T*>(name); }
    // Must be called by a test itself, after any change to the stored values that the first read
    // should return.
    void open()
    {
        page->setController(rig->controller);
        page->refresh();
        QVERIFY(rig->settle());
    }

    std::unique_ptr<PageRig> rig;
    // Declared after rig, so that it would also be destroyed first without cleanup().
    std::unique_ptr<SaveSettingsWidget> page;
};

void TestSaveSettingsWidget::init()
{
    rig = std::make_unique<PageRig>();
    QVERIFY(rig->connectLink());
    rig->receiver.setValue(MSG_CONFIGURATION, 67, QByteArray(1, 1));
    rig->receiver.setValue(MSG_CONFIGURATION, 68, QByteArray("#old").leftJustified(32, '\0'));
    page = std::make_unique<SaveSettingsWidget>();
    page->show();
}

void TestSaveSettingsWidget::cleanup()
{
    page.reset();
    rig.reset();
}

// Runs without open(): the hidden button and the entries of both boxes must be in place before any
// reply arrives.
void TestSaveSettingsWidget::pageHidesTheBaseSaveButton()
{
    QVERIFY(child<QPushButton>("btnSave")->isHidden());
    QVERIFY(!child<QPushButton>("btnRefresh")->isHidden());
    QCOMPARE(child<QComboBox>("comBoxSTG")->currentText(), QStringLiteral("SET 1"));
    QCOMPARE(child<QComboBox>("comBoxSTGM")->count(), 3);
}

void TestSaveSettingsWidget::acknowledgedTagReachesTheTitleOnce()
{
    open();
    // The leading "#" belongs to the stored form only: it is taken off for display and put back
    // when the tag is sent.
    QCOMPARE(child<QLineEdit>("editUserTag")->text(), QStringLiteral("old"));
    // Created after open(), so the count covers only what the save causes.
    QSignalSpy title(rig->controller->getEventDispatcher(), &EventDispatcher::settingTagChanged);
    child<QLineEdit>("editUserTag")->setText(QStringLiteral("lab"));
    QTest::mouseClick(child<QPushButton>("btnSaveUserTeg"), Qt::LeftButton);
    QCOMPARE(title.count(), 0); // not before the receiver has it
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(3, 196).size(), 1);
    QCOMPARE(rig->framesOf(3, 196).first().payload, tagPayload("#lab"));
    QCOMPARE(title.count(), 1);
    QCOMPARE(title.first().first().toString(), QStringLiteral("#lab"));

    // The same tag again: the receiver already has it, so there is neither a second frame nor a
    // second signal.
    QTest::mouseClick(child<QPushButton>("btnSaveUserTeg"), Qt::LeftButton);
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(3, 196).size(), 1);
    QCOMPARE(title.count(), 1);
}

// After a refusal the typed text must not stay, since it would look saved. The page reads the tag
// again and shows "old", and the title is never told of "lab".
void TestSaveSettingsWidget::refusedTagIsToldAndReadAgain()
{
    open();
    rig->refuseSet(MSG_CONFIGURATION, 196);
    QSignalSpy title(rig->controller->getEventDispatcher(), &EventDispatcher::settingTagChanged);
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    child<QLineEdit>("editUserTag")->setText(QStringLiteral("lab"));
    QTest::mouseClick(child<QPushButton>("btnSaveUserTeg"), Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY(rig->settle());
    QCOMPARE(title.count(), 0);
    QCOMPARE(rig->framesOf(3, 68).size(), 2); // the page's read, and one after the refusal
    QCOMPARE(child<QLineEdit>("editUserTag")->text(), QStringLiteral("old"));
}

// The limit counts UTF-8 bytes, not letters. U+0416 takes two bytes, so 16 of them make 32 and are
// refused, while 15 make 30 and pass. With the "#" in front, 31 Latin letters fill the 32-byte
// payload exactly.
void TestSaveSettingsWidget::tagOverThirtyOneBytesIsRefused_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("sent");
    QTest::newRow("16 Cyrillic letters, 32 bytes") << QString(16, QChar(0x0416)) << false;
    QTest::newRow("15 Cyrillic letters, 30 bytes") << QString(15, QChar(0x0416)) << true;
    QTest::newRow("31 Latin letters") << QString(31, QLatin1Char('a')) << true;
}

void TestSaveSettingsWidget::tagOverThirtyOneBytesIsRefused()
{
    QFETCH(QString, tag);
    QFETCH(bool, sent);
    open();
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    child<QLineEdit>("editUserTag")->setText(tag);
    QTest::mouseClick(child<QPushButton>("btnSaveUserTeg"), Qt::LeftButton);
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(3, 196).size(), sent ? 1 : 0);
    if (sent) {
        QCOMPARE(rig->framesOf(3, 196).first().payload, tagPayload("#" + tag.toUtf8()));
        QCOMPARE(boxes.count(), 0);
    } else {
        QVERIFY(boxes.waitForBoxes(1));
        QVERIFY(boxes.texts().first().contains(QStringLiteral("Tag for current settings")));
    }
}

// A stored tag without the leading "#" is not taken as a user tag: the field stays empty and only
// the placeholder tells of it. Clicking save on that empty field must not overwrite the stored
// tag.
void TestSaveSettingsWidget::foreignTagIsShownAsPlaceholderAndNeverSent()
{
    rig->receiver.setValue(MSG_CONFIGURATION, 68, QByteArray("abc").leftJustified(32, '\0'));
    open();
    QLineEdit* edit = child<QLineEdit>("editUserTag");
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(edit->placeholderText(), QStringLiteral("UNDEFINED"));
    QTest::mouseClick(child<QPushButton>("btnSaveUserTeg"), Qt::LeftButton);
    QVERIFY(rig->settle());
    QVERIFY(rig->framesOf(3, 196).isEmpty());
}

void TestSaveSettingsWidget::slowFlashSaveIsNoFailure()
{
    open();
    rig->receiver.setBehaviour(MSG_CONFIGURATION, 66, FakeReceiver::Behaviour::Late, 3000);
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    QTest::mouseClick(child<QPushButton>("btnSaveSTG"), Qt::LeftButton);
    // Changed after the save was started, so that the 2 awaited below can only come from the new
    // read and not from open().
    rig->receiver.setValue(MSG_CONFIGURATION, 67, QByteArray(1, 2));
    QTest::mouseClick(child<QPushButton>("btnRefresh"), Qt::LeftButton);
    QVERIFY(rig->waitForCommand(3, 67));
    // The limit is well above the 3 s delay of the save's reply, as the refresh may have to wait
    // behind it.
    QVERIFY(waitUntil([&] { return child<QComboBox>("comBoxSTGM")->currentData().toInt() == 2; }, 8000));
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(3, 66).first().payload, QByteArray(1, 1));
    // A late answer alone must not be reported as a failed save.
    QCOMPARE(boxes.count(), 0);
}

void TestSaveSettingsWidget::refusedFlashSaveIsTold()
{
    open();
    rig->receiver.setBehaviour(MSG_CONFIGURATION, 66, FakeReceiver::Behaviour::Refuse);
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    // This box starts at "SET 1", so index 1 is the second set and the payload below is 2.
    child<QComboBox>("comBoxSTG")->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>("btnSaveSTG"), Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.texts().first(), QStringLiteral("Settings failed to save."));
    QCOMPARE(rig->framesOf(3, 66).first().payload, QByteArray(1, 2));
}

void TestSaveSettingsWidget::activeSetIsSentOnceWhenChanged()
{
    open();
    QCOMPARE(child<QComboBox>("comBoxSTGM")->currentData().toInt(), 1);
    // Set 1 is already active, so this first click sends nothing.
    QTest::mouseClick(child<QPushButton>("btnSaveSTGM"), Qt::LeftButton);
    child<QComboBox>("comBoxSTGM")->setCurrentIndex(2);
    QTest::mouseClick(child<QPushButton>("btnSaveSTGM"), Qt::LeftButton);
    // No settle comes between the two clicks, so the page must drop the repeat without a pause for
    // the first one to finish. In this box index 2 stands for set 2, unlike comBoxSTG, where set 2
    // is at index 1.
    QTest::mouseClick(child<QPushButton>("btnSaveSTGM"), Qt::LeftButton);
    QVERIFY(rig->settle());
    QCOMPARE(rig->framesOf(3, 195).size(), 1);
    QCOMPARE(rig->framesOf(3, 195).first().payload, QByteArray(1, 2));
}

QTEST_MAIN(TestSaveSettingsWidget)
#include "tst_savesettingswidget.moc"
