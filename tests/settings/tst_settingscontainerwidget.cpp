/*
 * Tests the settings window as a container: which page a button brings, what traffic that causes,
 * and what happens when the window is switched or closed while a page is still saving. init()
 * connects a fresh rig, openWindow() gives the window its model and controller and shows it, and
 * the tests then click the radio buttons and read the receiver's frame log. barrier() lets the
 * traffic settle before the log is compared and leaves its own link check, {3, 1}, in it.
 * startSaveSequence() prepares the slow save that the two interruption tests share.
 */
#include "settings/calendarsettingswidget.h"
#include "settings/datasetwidget.h"
#include "settings/interfacewidget.h"
#include "settings/ppswidget.h"
#include "settings/rawdatawidget.h"
#include "settings/settingscontainerwidget.h"
#include "settings/solutionparameterswidget.h"
#include "settingsrig.h"
#include "support/modalboxanswerer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTranslator>

class TestSettingsContainerWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAtFormSizeAndRestoresGeometry();
    void interfacePageComesWithTheController();
    void eachBuiltButtonCreatesItsPage_data();
    void eachBuiltButtonCreatesItsPage();
    void everyPageButtonIsEnabled();
    void sameButtonRecreatesThePage();
    void pageSwitchDropsQueuedReadsOnly();
    void promptReceiverCostsNothing_data();
    void promptReceiverCostsNothing();
    void closeDuringSaveSequenceWaitsForTheLastStep();
    void switchDuringSaveSequenceMarksTheShownPage();
    void withoutControllerNothingIsSent();
    void russianTexts();

private:
    SettingsContainerWidget* openWindow();
    InterfaceWidget* startSaveSequence();
    QRadioButton* button(const char* name);

    std::unique_ptr<SettingsRig> rig;
    QPointer<SettingsContainerWidget> window;
};

void TestSettingsContainerWidget::init()
{
    rig = std::make_unique<SettingsRig>();
    QVERIFY(rig->connect());
}

void TestSettingsContainerWidget::cleanup()
{
    // The window goes before the rig because it uses the rig's model and controller. A window that
    // was closed has already deleted itself; the QPointer is then null and this line does nothing.
    delete window;
    rig.reset();
}

SettingsContainerWidget* TestSettingsContainerWidget::openWindow()
{
    window = new SettingsContainerWidget(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint);
    window->setModel(rig->model.get());
    window->setController(rig->controller.get());
    window->show();
    return window;
}

QRadioButton* TestSettingsContainerWidget::button(const char* name)
{
    return window->findChild<QRadioButton*>(QString::fromLatin1(name));
}

void TestSettingsContainerWidget::opensAtFormSizeAndRestoresGeometry()
{
    // The path is relative to the working directory. A file left there by an earlier run would
    // restore its own geometry and hide the form's size.
    QVERIFY(!QFile::exists(QStringLiteral("settings.ini")));
    openWindow();
    QCOMPARE(window->size(), QSize(700, 500));
    QCOMPARE(window->minimumSize(), QSize(550, 450));
    // 620 by 470 lies above the minimum of 550 by 450, so it is not clamped, and it differs from
    // the form's 700 by 500, so the size after reopening can only come from the saved geometry.
    window->resize(620, 470);
    window->close();
    QVERIFY(waitUntil([&] { return window.isNull(); }));

    const QSettings ini(QStringLiteral("settings.ini"), QSettings::IniFormat);
    QVERIFY(!ini.value(QStringLiteral("Settings/geometry")).toByteArray().isEmpty());
    openWindow();
    QCOMPARE(window->size(), QSize(620, 470));
}

void TestSettingsContainerWidget::interfacePageComesWithTheController()
{
    openWindow();
    QVERIFY(button("radBtnInterface")->isChecked());
    QVERIFY(qobject_cast<InterfaceWidget*>(window->currentPage()));
    QVERIFY(rig->waitForFrame(3, 18)); // the last of the sixteen gets
}

void TestSettingsContainerWidget::eachBuiltButtonCreatesItsPage_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("pageClass");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("firstGet");
    QTest::newRow("Interface") << "radBtnInterface" << "InterfaceWidget" << 3 << 2;
    QTest::newRow("DataSet") << "radBtnDataSet" << "DataSetWidget" << 3 << 9;
    QTest::newRow("Solution") << "radBtnSolutionParameters" << "SolutionParametersWidget" << 3 << 37;
    QTest::newRow("PPS") << "radBtnPPS" << "PPSWidget" << 3 << 64;
    QTest::newRow("Calendar") << "radBtnCalendarSettings" << "CalendarSettingsWidget" << 3 << 65;
    QTest::newRow("Raw data") << "radBtnRawData" << "RawDataWidget" << 8 << 0;
    QTest::newRow("Navigation systems") << "radBtnNavigationSystems" << "NavigationSystemsWidget" << 3 << 32;
    QTest::newRow("PPP") << "radBtnPPPControls" << "PPPControlsWidget" << 13 << 0;
    QTest::newRow("Atmosphere") << "radBtnAtmosphericCorr" << "AtmosphericCorrectionsWidget" << 3 << 46;
    QTest::newRow("Raw data #2") << "radBtnRawDataPersonal" << "RawDataPersonalWidget" << 8 << 16;
    QTest::newRow("Firmware") << "radBtnFirmwareContainer" << "FirmwareInstallerWidget" << 6 << 6;
    QTest::newRow("Save settings") << "radBtnSaveSettings" << "SaveSettingsWidget" << 3 << 67;
    QTest::newRow("Constellations #1") << "radBtnConstellationControl_1" << "ConstellationControlWidget1" << 12 << 0;
    QTest::newRow("Constellations #2") << "radBtnConstellationControl_2" << "ConstellationControlWidget2" << 12 << 3;
}

void TestSettingsContainerWidget::eachBuiltButtonCreatesItsPage()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, pageClass);
    QFETCH(int, type);
    QFETCH(int, firstGet);
    openWindow();
    // The wait before the log is cleared matters for the Interface row, whose first get is {3, 2}
    // as well: without it, the get of the page that came with the window could be taken for that
    // of the new page.
    QVERIFY(rig->waitForFrame(3, 2));
    QPointer<QWidget> first = window->currentPage();
    rig->receiver.clearReceivedFrames();
    QRadioButton* pageButton = button(buttonName.toLatin1().constData());
    QVERIFY(pageButton->isEnabled());
    QTest::mouseClick(pageButton, Qt::LeftButton);
    QVERIFY(pageButton->isChecked());
    QCOMPARE(QString::fromLatin1(window->currentPage()->metaObject()->className()), pageClass);
    QVERIFY(window->currentPage()->isVisibleTo(window));
    QVERIFY(rig->waitForFrame(type, firstGet));
    QVERIFY(waitUntil([&] { return first.isNull(); })); // the old page is released
}

void TestSettingsContainerWidget::everyPageButtonIsEnabled()
{
    openWindow();
    // Every page is built now.
    for (QRadioButton* pageButton : window->findChildren<QRadioButton*>())
        QVERIFY2(pageButton->isEnabled(), qPrintable(pageButton->objectName()));
    // findChildren() searches the whole tree, so a radio button inside the page on show would
    // count towards the 15 too.
    QCOMPARE(window->findChildren<QRadioButton*>().size(), 15);
    QVERIFY(button("radBtnPPS")->styleSheet().contains(QLatin1String("QRadioButton::indicator")));
}

void TestSettingsContainerWidget::sameButtonRecreatesThePage()
{
    openWindow();
    QTest::mouseClick(button("radBtnPPS"), Qt::LeftButton);
    QVERIFY(rig->waitForFrame(3, 64));
    QWidget* first = window->currentPage();
    rig->receiver.clearReceivedFrames();
    // The button is already checked, so this click emits clicked() but no toggled(). A page switch
    // tied to a change of the button's state would miss it.
    QTest::mouseClick(button("radBtnPPS"), Qt::LeftButton);
    QVERIFY(window->currentPage() != first);
    QVERIFY(qobject_cast<PPSWidget*>(window->currentPage()));
    QVERIFY(rig->waitForFrame(3, 64));
}

void TestSettingsContainerWidget::pageSwitchDropsQueuedReadsOnly()
{
    // Set before the window opens, because the first page sends its gets right away. The late
    // answer to {3, 2} holds up the queue, so the other fifteen gets are still unsent when the
    // click comes.
    rig->receiver.setBehaviour(MSG_CONFIGURATION, 2, FakeReceiver::Behaviour::Late, 300, 1);
    openWindow();
    // Calendar: the first get of the interface page is in flight, the rest queued.
    QVERIFY(rig->waitForFrame(3, 2));
    QTest::mouseClick(button("radBtnCalendarSettings"), Qt::LeftButton);
    QVERIFY(rig->waitForFrame(3, 65));
    QVERIFY(rig->barrier());
    // The get in flight cannot be withdrawn and stays in the log. The fifteen queued ones are
    // gone, {3, 65} is the calendar's own get and {3, 1} comes from the barrier.
    QCOMPARE(rig->keysOfType(3), (QList<Key>{{3, 2}, {3, 65}, {3, 1}}));
}

void TestSettingsContainerWidget::promptReceiverCostsNothing_data()
{
    // Whether Save sends anything when the user changed nothing and every
    // value read is zero (some pages send only what changed, or hold zero as
    // no choice).
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<bool>("saves");
    QTest::newRow("Interface") << "radBtnInterface" << false;
    QTest::newRow("DataSet") << "radBtnDataSet" << true;
    QTest::newRow("Solution") << "radBtnSolutionParameters" << true;
    QTest::newRow("PPS") << "radBtnPPS" << true;
    QTest::newRow("Calendar") << "radBtnCalendarSettings" << true;
    QTest::newRow("Raw data") << "radBtnRawData" << false;
    QTest::newRow("Navigation systems") << "radBtnNavigationSystems" << true;
    QTest::newRow("PPP") << "radBtnPPPControls" << false;
    QTest::newRow("Atmosphere") << "radBtnAtmosphericCorr" << true;
    QTest::newRow("Raw data #2") << "radBtnRawDataPersonal" << false;
    QTest::newRow("Constellations #1") << "radBtnConstellationControl_1" << false;
    QTest::newRow("Constellations #2") << "radBtnConstellationControl_2" << false;
}

// A receiver that answers every command at once: the page's reads and its
// Save go out once each, and the line never goes out of step, so no sync
// read is ever sent.
void TestSettingsContainerWidget::promptReceiverCostsNothing()
{
    QFETCH(QString, buttonName);
    QFETCH(bool, saves);
    // Every get answered with data long enough for any layout (zeros), every
    // set acknowledged.
    for (const MsgType type : {MSG_CONFIGURATION, MSG_RAW_DATA, MSG_CONSTELLATION, MSG_PPP})
        for (int sub = 2; sub < 128; ++sub)
            if (!(type == MSG_CONFIGURATION && sub == 66))
                rig->receiver.setValue(type, quint8(sub), QByteArray(64, '\0'));
    int owedAtSomeFrame = 0;
    // Sampled at each frame that arrives, from the opening of the window on. The sum is nonzero
    // when the engine is resyncing or has replies outstanding, so a disturbance that has healed by
    // the end of the test still shows.
    connect(&rig->receiver, &FakeReceiver::frameReceived, this,
            [&] { owedAtSomeFrame += (rig->engine()->isResyncing() + rig->engine()->repliesOutstanding()); });
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    openWindow();
    QVERIFY(rig->waitForFrame(3, 2));
    QVERIFY(rig->barrier());
    rig->receiver.clearReceivedFrames();
    // Within the page's reads and within its Save, no frame goes twice in a
    // row (the barriers' link checks left out).
    const auto noneTwiceInARow = [this]() -> QString {
        // The result is empty when all is well and otherwise a message for QVERIFY2. With the link
        // checks left out, the frames on either side of a barrier become neighbours and are
        // compared too.
        QVector<FakeReceiver::Frame> frames;
        for (const auto& frame : rig->receiver.receivedFrames())
            if (!(frame.type == MSG_CONFIGURATION && frame.subId == 1))
                frames.append(frame);
        // Whole frames are compared, so two commands with the same sub-id but different payloads
        // pass.
        for (int i = 1; i < frames.size(); ++i)
            if (frames.at(i).bytes == frames.at(i - 1).bytes)
                return QStringLiteral("(%1,%2) sent twice in a row").arg(frames.at(i).type).arg(frames.at(i).subId);
        return frames.isEmpty() ? QStringLiteral("nothing sent") : QString();
    };
    QTest::mouseClick(button(buttonName.toLatin1().constData()), Qt::LeftButton);
    QVERIFY(rig->barrier());
    QString fault = noneTwiceInARow();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    rig->receiver.clearReceivedFrames();
    auto* save = window->currentPage()->findChild<QPushButton*>(QStringLiteral("btnSave"));
    QVERIFY(save);
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(rig->barrier());
    // Skipped for pages that have nothing to save, because noneTwiceInARow() reports an empty log
    // as a fault.
    if (saves) {
        fault = noneTwiceInARow();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    QCOMPARE(owedAtSomeFrame, 0);
    QCOMPARE((rig->engine()->isResyncing() + rig->engine()->repliesOutstanding()), 0);
}

// The interface page with its channels moved to UART2, Save clicked: a save
// sequence of three steps, each answered 100 ms late.
InterfaceWidget* TestSettingsContainerWidget::startSaveSequence()
{
    // The three channels start at 1, so that moving them to UART2 is a change Save has to send.
    // The values must be in the store before the window opens and its page reads them.
    rig->receiver.setValue(MSG_CONFIGURATION, 6, bytes({1}));
    for (int sub : {7, 14, 15})
        rig->receiver.setValue(MSG_CONFIGURATION, sub, bytes({1}));
    openWindow();
    auto* page = qobject_cast<InterfaceWidget*>(window->currentPage());
    // Seeing the last get arrive does not mean its answer is back; the barrier adds that, so no
    // late value overwrites the choices made next. A null result tells the caller that the page
    // was not ready.
    if (!page || !rig->waitForFrame(3, 18) || !rig->barrier())
        return nullptr;
    for (const char* name : {"comBoxKvxbChannel", "comBoxNavChannel", "comBoxRtcmChannel"})
        page->findChild<QComboBox*>(QLatin1String(name))->setCurrentIndex(1); // UART2
    // Slowed only after the reads, so opening the page stays quick. Three answers of 100 ms each
    // keep the save running for about 300 ms, time enough for the caller to click or close in the
    // middle of it.
    for (int sub : {135, 142, 143})
        rig->receiver.setBehaviour(MSG_CONFIGURATION, sub, FakeReceiver::Behaviour::Late, 100);
    rig->receiver.clearReceivedFrames();
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
    return page;
}

void TestSettingsContainerWidget::closeDuringSaveSequenceWaitsForTheLastStep()
{
    QVERIFY(startSaveSequence());
    QTest::mouseClick(button("radBtnPPS"), Qt::LeftButton);
    window->close();
    // The close is held back but not lost: the window is still there right after close() and goes
    // by itself once the sequence is through.
    QVERIFY(window->isVisible());
    QVERIFY(waitUntil([&] { return window.isNull(); }));
    QCOMPARE(rig->keysOfType(3).mid(0, 3), (QList<Key>{{3, 135}, {3, 142}, {3, 143}}));
    QCOMPARE(rig->countOf(3, 64), 0); // the PPS page never came: the window closed
}

// A page that is saving holds a switch back: meanwhile the list marks the
// page shown, and the clicked page's button once that page comes.
void TestSettingsContainerWidget::switchDuringSaveSequenceMarksTheShownPage()
{
    InterfaceWidget* page = startSaveSequence();
    QVERIFY(page);
    QTest::mouseClick(button("radBtnPPS"), Qt::LeftButton);
    QCOMPARE(window->currentPage(), page);
    // A click on a radio button checks it by itself, so the window has to move the mark back to
    // the page still on show.
    QVERIFY(button("radBtnInterface")->isChecked());
    QVERIFY(!button("radBtnPPS")->isChecked());

    // The cast gives null while the interface page is still shown, so the wait ends with the
    // switch. After that, page must not be used any more, as the old page is released.
    QVERIFY(waitUntil([&] { return qobject_cast<PPSWidget*>(window->currentPage()); }));
    QVERIFY(button("radBtnPPS")->isChecked());
    QVERIFY(!button("radBtnInterface")->isChecked());
    QVERIFY(rig->waitForFrame(3, 64));
}

void TestSettingsContainerWidget::withoutControllerNothingIsSent()
{
    window = new SettingsContainerWidget(nullptr, Qt::Dialog);
    window->setModel(rig->model.get());
    window->setController(nullptr);
    window->show();
    QTest::mouseClick(button("radBtnCalendarSettings"), Qt::LeftButton);
    auto* page = qobject_cast<SettingsWidget*>(window->currentPage());
    QVERIFY(page);
    // Both are called directly, so the two paths that would send are sure to run; without a
    // controller they have to do nothing instead of following a null pointer.
    page->save();
    page->refresh();
    // Painted before the barrier's link check goes out: under load the first
    // paint would hold its answer past the link check's time-out.
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    QCoreApplication::processEvents();
    QVERIFY(rig->barrier());
    // The rig itself is connected by init(), so a command from the page would have reached the
    // log; only the barrier's link check may be there.
    QCOMPARE(rig->keys(), (QList<Key>{{3, 1}}));
}

void TestSettingsContainerWidget::russianTexts()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/tr/kavex_browser_ru.qm")));
    // Installed before the window is built, because the texts are looked up while its widgets are
    // created.
    QCoreApplication::installTranslator(&translator);
    openWindow();
    QCOMPARE(window->windowTitle(), QString::fromUtf8("Настройки"));
    QCOMPARE(button("radBtnInterface")->text(), QString::fromUtf8("Интерфейс"));
    QCOMPARE(button("radBtnCalendarSettings")->text(), QString::fromUtf8("Календарь"));
    auto* save = window->currentPage()->findChild<QPushButton*>(QStringLiteral("btnSave"));
    QCOMPARE(save->text(), QString::fromUtf8("Сохранить"));
    auto* group = window->currentPage()->findChild<QGroupBox*>(QStringLiteral("grBoxBaudRate"));
    QCOMPARE(group->title(), QString::fromUtf8("Скорость обмена"));
    // When a check above fails, the function returns before this line; the destructor of
    // QTranslator then removes it from the application, so later tests do not run with Russian
    // texts.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestSettingsContainerWidget)
#include "tst_settingscontainerwidget.moc"
