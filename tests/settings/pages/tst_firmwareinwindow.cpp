#include "pagerig.h"
#include "settings/pages/firmwareinstallerwidget.h"
#include "settings/settingscontainerwidget.h"
#include "support/firmwareflash.h"
#include "support/modalboxanswerer.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The firmware page in the settings window: while it installs, neither a page
// button nor closing the window takes it away.
class TestFirmwareInWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void busyPageStaysUntilCancelled();
    void listMarksTheShownPage_data();
    void listMarksTheShownPage();

private:
    QRadioButton* button(const char* name) { return window->findChild<QRadioButton*>(name); }
    QString checkedButton() const;
    QString writeImage();

    QTemporaryDir dir;
    QString previousDir;
    std::unique_ptr<PageRig> rig;
    std::unique_ptr<FirmwareFlash> flash;
    // A QPointer, so that a window deleted by its own closing reads as null: the busy test checks
    // for that after close(), and cleanup() can delete what it holds either way.
    QPointer<SettingsContainerWidget> window;
};

void TestFirmwareInWindow::init()
{
    QVERIFY(dir.isValid());
    previousDir = QDir::currentPath();
    QDir::setCurrent(dir.path()); // settings.ini goes here
    rig = std::make_unique<PageRig>();
    flash = std::make_unique<FirmwareFlash>(&rig->receiver);
    QVERIFY(rig->connectLink());
    window = new SettingsContainerWidget(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint);
    window->setController(rig->controller);
    window->show();
}

// Takes things down in the reverse order of init(): the window uses the controller in the rig, and
// the flash was built on the rig's receiver, so the rig has to outlive both. The working directory
// is restored last.
void TestFirmwareInWindow::cleanup()
{
    delete window.data();
    flash.reset();
    rig.reset();
    QDir::setCurrent(previousDir);
}

QString TestFirmwareInWindow::checkedButton() const
{
    // The page list only: pages have radio buttons of their own.
    const auto* list = window->findChild<QWidget*>(QStringLiteral("scrollAreaWidgetContents"));
    // The names of all checked buttons are joined, so a comparison with one name also fails when
    // the list marks none or marks two at once.
    QStringList checked;
    for (const QRadioButton* pageButton : list->findChildren<QRadioButton*>())
        if (pageButton->isChecked())
            checked << pageButton->objectName();
    return checked.join(QLatin1Char(' '));
}

QString TestFirmwareInWindow::writeImage()
{
    QByteArray image(3000, '\x5A');
    // Five bytes replace five, so the image stays 3000 bytes long, with the new bytes at offsets
    // 40 to 44 and 0x5A elsewhere.
    image.replace(40, 5, QByteArray("\x05\x09\x01\x02\x03", 5));
    const QString path = dir.filePath("fw.bin");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        return QString();
    return path;
}

void TestFirmwareInWindow::busyPageStaysUntilCancelled()
{
    QTest::mouseClick(button("radBtnFirmwareContainer"), Qt::LeftButton);
    QPointer<QWidget> page = window->currentPage();
    QVERIFY(qobject_cast<FirmwareInstallerWidget*>(page));

    const QString path = writeImage();
    QVERIFY(!path.isEmpty());
    // Page 1 is written but never acknowledged while the test looks.
    flash->onCommand(133, 1, [this] {
        rig->receiver.setBehaviour(MSG_FIRMWARE, 133, FakeReceiver::Behaviour::Silent, 0, 1);
    });
    page->findChild<QLineEdit*>("editFilename")->setText(path);
    // Set up before the click on Write, because a modal box can hold up the code that raised it
    // until it is answered.
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    QTest::mouseClick(page->findChild<QPushButton*>("btnWrite"), Qt::LeftButton);
    QVERIFY(page->findChild<QPushButton*>("btnCancelWrite")->isVisible());

    QTest::mouseClick(button("radBtnPPS"), Qt::LeftButton);
    // Box counts add up over the test: the refused page click accounts for the first box, the
    // refused close for the second.
    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY(boxes.texts().last().contains(QStringLiteral("Cancel")));
    QCOMPARE(window->currentPage(), page.data());
    QVERIFY(!window->close()); // refused
    QVERIFY(boxes.waitForBoxes(2));
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->currentPage(), page.data());

    // From here boxes are answered with Yes instead of Ok, so that the cancel click below goes
    // through; the page click after it is then no longer refused.
    boxes.setButton(QMessageBox::Yes);
    QTest::mouseClick(page->findChild<QPushButton*>("btnCancelWrite"), Qt::LeftButton);
    QVERIFY(page->findChild<QPushButton*>("btnWrite")->isVisible());
    QTest::mouseClick(button("radBtnPPS"), Qt::LeftButton);
    QVERIFY(waitUntil([&] { return page.isNull(); }));
    QCOMPARE(QString::fromLatin1(window->currentPage()->metaObject()->className()),
             QStringLiteral("PPSWidget"));
    QVERIFY(window->isVisible());
}

void TestFirmwareInWindow::listMarksTheShownPage_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("cancel"); // else the installation runs to its end
    QTest::addColumn<QString>("pageClass");
    QTest::newRow("command builder, cancelled")
        << "radBtnCommandBuilder" << true << "CommandBuilderWidget";
    QTest::newRow("command builder, finished")
        << "radBtnCommandBuilder" << false << "CommandBuilderWidget";
    QTest::newRow("PPS, finished") << "radBtnPPS" << false << "PPSWidget";
}

// A click on another page's button while the firmware installs is refused,
// and the list goes back to marking the firmware page, the one shown; once
// the installation has ended the same click opens the page.
void TestFirmwareInWindow::listMarksTheShownPage()
{
    QFETCH(QString, clicked);
    QFETCH(bool, cancel);
    QFETCH(QString, pageClass);
    QTest::mouseClick(button("radBtnFirmwareContainer"), Qt::LeftButton);
    QPointer<QWidget> page = window->currentPage();
    QVERIFY(qobject_cast<FirmwareInstallerWidget*>(page));
    const QString path = writeImage();
    QVERIFY(!path.isEmpty());
    // Page 1 is answered late, or never when the test cancels.
    bool pageOneSent = false;
    flash->onCommand(133, 1, [&] {
        pageOneSent = true;
        rig->receiver.setBehaviour(MSG_FIRMWARE, 133,
                                   cancel ? FakeReceiver::Behaviour::Silent
                                          : FakeReceiver::Behaviour::Late,
                                   1000, 1);
    });
    page->findChild<QLineEdit*>("editFilename")->setText(path);
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    QTest::mouseClick(page->findChild<QPushButton*>("btnWrite"), Qt::LeftButton);
    // The click on the other page must fall inside the installation, so the test waits until the
    // hook has seen page 1 go out.
    QVERIFY(waitUntil([&] { return pageOneSent; }));
    auto* write = page->findChild<QPushButton*>("btnWrite");
    QVERIFY(!write->isVisible());

    QRadioButton* other = button(clicked.toLatin1().constData());
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(window->currentPage(), page.data());
    QCOMPARE(checkedButton(), QStringLiteral("radBtnFirmwareContainer"));

    if (cancel) {
        boxes.setButton(QMessageBox::Yes);
        QTest::mouseClick(page->findChild<QPushButton*>("btnCancelWrite"), Qt::LeftButton);
    }
    // Write becomes visible again in both cases, after a cancel as well as after a full run, so
    // its visibility marks the end of the installation.
    QVERIFY(waitUntil([&] { return write->isVisible(); }, 10000));
    if (!cancel) // the user reads the outcome first
        QVERIFY(waitUntil([&] { return boxes.titles().contains("Writing completed"); }));
    QCOMPARE(window->currentPage(), page.data());
    QCOMPARE(checkedButton(), QStringLiteral("radBtnFirmwareContainer"));

    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(QString::fromLatin1(window->currentPage()->metaObject()->className()), pageClass);
    QCOMPARE(checkedButton(), clicked);
    QVERIFY(waitUntil([&] { return page.isNull(); }));
}

QTEST_MAIN(TestFirmwareInWindow)
#include "tst_firmwareinwindow.moc"
