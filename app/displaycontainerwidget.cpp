/*
 * Runs the main window of a receiver connection: it hosts the display sub-windows, stores their
 * places and turns menu actions into receiver commands. setModel() and setController() hand their
 * objects on to the displays, and the commands do nothing until a controller is set. A switch to
 * binary and a baud-rate search finish later, through signals; switchPending, afterSwitch,
 * openAfterTag and searching hold what is under way until then. An accepted switch and a finished
 * search both lead to a user tag request, whose outcome sets the title and opens a window that was
 * waiting for it.
 */
#include "app/displaycontainerwidget.h"

#include "displays/baseinfowidget.h"
#include "displays/coordinateswidget.h"
#include "displays/debuglogwidget.h"
#include "app/firststartlayout.h"
#include "app/loaderwidget.h"
#include "displays/mapwidget.h"
#include "app/mymdisubwindow.h"
#include "displays/nmealogwidget.h"
#include "displays/plotwidget.h"
#include "common/postedmessagebox.h"
#include "displays/rawdatatoolwidget.h"
#include "displays/skyviewwidget.h"
#include "displays/snrwidget.h"
#include "displays/trackwidget.h"
#include "charts/axeswidget.h"
#include "charts/baselinewidget.h"
#include "command/baudrateservice.h"
#include "command/binaryconfigurator.h"
#include "core/controller.h"
#include "core/eventdispatcher.h"
#include "core/model.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"
#include "settings/settingscontainerwidget.h"
#include "tools/calibration.h"
#include "tools/dbgbyte.h"
#include "tools/kx2031settingswidget.h"
#include "ui_displaycontainerwidget.h"

#include <QDataStream>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTimer>

#include <vector>

namespace {

// A relative name, so the file is looked up in the working directory. The defaults below are a
// resource built into the program and are only read.
const QString kSettingsFile = QStringLiteral("settings.ini");
const QString kDefaultsFile = QStringLiteral(":/settings/settings.ini");
const QString kWindowGeometryKey = QStringLiteral("Window/geometry");
// %1 takes the index of the display row, as in "SubWindow/geometry_3" for Plot. The indexes are
// thus part of the stored format: renumbering the rows would give users' saved places to other
// windows.
const QString kSubGeometryKey = QStringLiteral("SubWindow/geometry_%1");
const QString kSubVisibilityKey = QStringLiteral("SubWindow/visibility_%1");

// Titles of the display sub-windows by the index under which they are stored.
const char* const kWindowTitles[] = {
    QT_TRANSLATE_NOOP("DisplayContainerWidget", "General Information"),
    QT_TRANSLATE_NOOP("DisplayContainerWidget", "SkyView"),
    QT_TRANSLATE_NOOP("DisplayContainerWidget", "Track"),
    QT_TRANSLATE_NOOP("DisplayContainerWidget", "Plot"),
    QT_TRANSLATE_NOOP("DisplayContainerWidget", "C/No"),
    QT_TRANSLATE_NOOP("DisplayContainerWidget", "Base line"),
    QT_TRANSLATE_NOOP("DisplayContainerWidget", "Message Log"),
    QT_TRANSLATE_NOOP("DisplayContainerWidget", "Map"),
    QT_TRANSLATE_NOOP("DisplayContainerWidget", "Course"),
    QT_TRANSLATE_NOOP("DisplayContainerWidget", "Debug log"),
    QT_TRANSLATE_NOOP("DisplayContainerWidget", "Coordinates"),
    QT_TRANSLATE_NOOP("DisplayContainerWidget", "Raw_Data_Grabber"),
};
// The sub-window listed under Tools; the others go under Windows.
constexpr int kToolsWindowIndex = 11;

// A sub-window's place in the area. QWidget::saveGeometry() describes a
// top-level frame: restored on a sub-window it comes back a title bar lower.
QByteArray subWindowGeometry(const QWidget* subWindow)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << subWindow->geometry();
    return bytes;
}

void restoreSubWindowGeometry(QWidget* subWindow, const QByteArray& bytes)
{
    // A missing value arrives as an empty array, which sets the stream's status to an error, and
    // an empty rectangle fails isValid(). In both cases the sub-window stays where it is.
    QDataStream stream(bytes);
    QRect geometry;
    stream >> geometry;
    if (stream.status() == QDataStream::Ok && geometry.isValid())
        subWindow->setGeometry(geometry);
}

// The smallest a sub-window shows its display window whole at: the window's
// own minimum and the frame around it.
QSize smallestSubWindowSize(const QMdiSubWindow* subWindow)
{
    const QWidget* content = subWindow->widget();
    const QMargins frame = subWindow->contentsMargins();
    // The hint of a widget without a layout is negative, so the larger of hint and set minimum is
    // taken per side. A hint of 200x100 with a minimum of 250x80 gives 250x100; a frame of 4 left,
    // right and below and 30 above makes that 258x134.
    const QSize inner = content->minimumSizeHint().expandedTo(content->minimumSize());
    return (inner + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()))
        .expandedTo(subWindow->minimumSizeHint());
}

// Creates a display window and ties its clearWindow() to the container's.
template<typename Window>
QWidget* createDisplay(DisplayContainerWidget* container)
{
    // Window needs a constructor taking the parent and a clearWindow() member. Each instantiation
    // has the same signature, which lets displayTable() keep them as plain function pointers.
    auto* window = new Window(container);
    QObject::connect(container, &DisplayContainerWidget::clearWindow, window,
                     &Window::clearWindow);
    return window;
}

struct DisplayRow
{
    // Selects the title in kWindowTitles and the keys in the settings file, so it must be unique
    // and within the titles array. It is not the position in subWindows, which
    // fitFirstStartToScreen() uses.
    int index;
    QWidget* (*create)(DisplayContainerWidget* container);
};

const std::vector<DisplayRow>& displayTable()
{
    static const std::vector<DisplayRow> rows = {
        {0, &createDisplay<BaseInfoWidget>},
        {1, &createDisplay<SkyViewWidget>},
        {2, &createDisplay<TrackWidget>},
        {3, &createDisplay<PlotWidget>},
        {4, &createDisplay<SnrWidget>},
        {5, &createDisplay<BaseLineWidget>},
        {6, &createDisplay<NMEALogWidget>},
        {7, &createDisplay<MapWidget>},
        {8, &createDisplay<AxesWidget>},
        {9, &createDisplay<DebugLogWidget>},
        {10, &createDisplay<CoordinatesWidget>},
        {11, &createDisplay<RawDataToolWidget>},
    };
    return rows;
}

// These ids are compared, together with MSG_CONFIGURATION, with the request named in the engine's
// signals. That is how the tag request and the mode change are told from other requests reported
// through the same signals.
constexpr unsigned char kUserTagRequest = 68;
constexpr unsigned char kInterfaceModeSet = 136;

// Message ids of the binary protocol's NMEA text and of its records.
QVector<int> idRange(int first, int last)
{
    // Both ends belong to the range: (1, 13) gives 13 ids. A first above last gives an empty list.
    QVector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.append(id);
    return ids;
}

} // namespace

DisplayContainerWidget::DisplayContainerWidget(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), ui(new Ui_DisplayContainerWidget)
{
    ui->setupUi(this);
    // Comes after setupUi() because the sub-windows go into its mdiArea and their actions into its
    // menus.
    createWindows();
    setShortcuts();
    connect(ui->actionDisconnect, &QAction::triggered, this,
            &DisplayContainerWidget::disconnectAction);
    // Slots run in the order they were connected, so disconnectAction goes out while the window is
    // whole. The deletion waits for the event loop, and the destructor then saves the layout.
    connect(ui->actionDisconnect, &QAction::triggered, this, &QObject::deleteLater);
    connect(ui->actionAutoDetect, &QAction::triggered, this,
            &DisplayContainerWidget::setAutoDetecting);
    // Has no parent, so the destructor has to delete it.
    baudRateService = new BaudRateService(nullptr);
    connect(baudRateService, &BaudRateService::displayTestBaudRate, this,
            &DisplayContainerWidget::displayTestBaudRate);
    // Hides the menu's first entry by its position. If another entry were put in front of it in
    // the form, that one would disappear instead.
    ui->menuSettings->actions().first()->setVisible(false);
    // The bare title is kept because showTag() builds each new title from it; windowTitle() would
    // by then include the port and the tag.
    formTitle = windowTitle();
    portName = QString();
}

DisplayContainerWidget::~DisplayContainerWidget()
{
    // Must come before ui is deleted, since the visibility of the sub-windows is asked relative to
    // ui->mdiArea.
    saveWindowSettings();
    delete baudRateService;
    delete ui;
}

// ---- sub-windows and persistence

void DisplayContainerWidget::createWindows()
{
    for (const DisplayRow& row : displayTable()) {
        auto* subWindow = new MyMdiSubWindow(row.create(this));
        subWindow->setWindowTitle(tr(kWindowTitles[row.index]));
        ui->mdiArea->addSubWindow(subWindow);
        subWindows.append({row.index, subWindow});
    }
    // Restored before the actions are made, because addWindowActions() takes each check mark from
    // the visibility its sub-window has at that moment.
    restoreWindowSettings();
    for (const auto& entry : subWindows)
        addWindowActions(entry.second,
                         entry.first == kToolsWindowIndex ? ui->menuTools : ui->menuWindow);
}

void DisplayContainerWidget::addWindowActions(MyMdiSubWindow* subWindow, QMenu* menu)
{
    auto* action = new QAction(subWindow->windowTitle(), this);
    action->setCheckable(true);
    // Within the area: isVisible() is false for all of them while this window is hidden.
    action->setChecked(subWindow->isVisibleTo(ui->mdiArea));
    menu->addAction(action);
    // triggered comes from the user's choice and carries the new check state, which shows or hides
    // the sub-window. Connected first, so it also runs before setInZeroPosition().
    connect(action, &QAction::triggered, subWindow, &QWidget::setVisible);
    connect(action, &QAction::triggered, subWindow, &MyMdiSubWindow::setInZeroPosition);
    // The sub-window's own report brings the check mark into line. setChecked() does not emit
    // triggered, so this does not run back into setVisible().
    connect(subWindow, &MyMdiSubWindow::closeWindow, action, &QAction::setChecked);
}

void DisplayContainerWidget::restoreWindowSettings()
{
    const QSettings defaults(kDefaultsFile, QSettings::IniFormat);
    const QSettings settings(kSettingsFile, QSettings::IniFormat);
    // Falls back key by key: a settings file that lacks only "SubWindow/visibility_11" still
    // supplies the rest, and the built-in default fills that one gap.
    auto value = [&](const QString& key) { return settings.value(key, defaults.value(key)); };
    // Looks in the user's file only, since the defaults may hold the key too. saveWindowSettings()
    // writes it, so the next start from the same file counts as a later one.
    const bool firstStart = !settings.contains(kWindowGeometryKey);
    restoreGeometry(value(kWindowGeometryKey).toByteArray());
    for (const auto& entry : subWindows) {
        restoreSubWindowGeometry(entry.second,
                                 value(kSubGeometryKey.arg(entry.first)).toByteArray());
        entry.second->setVisible(value(kSubVisibilityKey.arg(entry.first)).toBool());
    }
    // Runs after the loop because the fitting takes the default places just restored as its
    // reference layout.
    if (firstStart)
        fitFirstStartToScreen();
}

// A saved geometry belongs to the screen it was saved on; a first start
// takes the screen at hand: the window fills its available area and the
// default layout stretches to the document area it leaves.
void DisplayContainerWidget::fitFirstStartToScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    setGeometry(available);
    setWindowState(windowState() | Qt::WindowMaximized);
    // A window manager's title bar takes its share of the maximised window.
    const int titleBar = qMax(style()->pixelMetric(QStyle::PM_TitleBarHeight), 30);
    // The area is calculated because the layout has not yet given mdiArea its new size. With
    // 1920x1040 available, a menu bar of 22 and a title bar of 30, it is 1920x988.
    const QSize area(available.width(),
                     available.height() - menuBar()->sizeHint().height() - titleBar);
    // The lists run in step: entry i of reference, minimum and fitted belongs to subWindows.at(i).
    // Skipping a sub-window in this loop would hand later ones the wrong place.
    QVector<QRect> reference;
    QVector<QSize> minimum;
    for (const auto& entry : subWindows) {
        reference.append(entry.second->geometry());
        minimum.append(smallestSubWindowSize(entry.second));
    }
    const QVector<QRect> fitted = fitFirstStartLayout(reference, minimum, area);
    for (int i = 0; i < subWindows.size(); ++i)
        subWindows.at(i).second->setGeometry(fitted.at(i));
    // Each raise() puts its sub-window above the ones before it, so the last index in the order
    // ends up on top.
    for (int i : firstStartStackingOrder(fitted))
        subWindows.at(i).second->raise();
}

void DisplayContainerWidget::saveWindowSettings()
{
    QSettings settings(kSettingsFile, QSettings::IniFormat);
    settings.setValue(kWindowGeometryKey, saveGeometry());
    for (const auto& entry : subWindows) {
        settings.setValue(kSubGeometryKey.arg(entry.first), subWindowGeometry(entry.second));
        // Asked relative to the area, because the main window may already be hidden when this runs
        // from the destructor. isVisible() would then store all the displays as closed.
        settings.setValue(kSubVisibilityKey.arg(entry.first),
                          entry.second->isVisibleTo(ui->mdiArea));
    }
}

void DisplayContainerWidget::removeWindows()
{
    for (const auto& entry : subWindows) {
        for (QObject* child : entry.second->children())
            child->deleteLater();
        // removeSubWindow() takes the sub-window out of the area and clears its parent without
        // deleting it, so it has to be deleted here.
        ui->mdiArea->removeSubWindow(entry.second);
        entry.second->deleteLater();
    }
    // Emptied at once, although the deletions are deferred: a later setModel() or
    // saveWindowSettings() must not reach sub-windows that are about to go.
    subWindows.clear();
    ui->menuWindow->clear();
}

void DisplayContainerWidget::setModel(Model* in_model)
{
    model = in_model;
    passModelToWindows(in_model);
}

void DisplayContainerWidget::setController(Controller* in_controller)
{
    controller = in_controller;
    // Done before the null test, so the displays also learn that the controller has gone.
    passControllerToWindows(in_controller);
    if (!controller)
        return;
    // UniqueConnection keeps a repeated setController() with the same objects from running the
    // handlers twice for one signal.
    connect(baudRateService, &BaudRateService::finishFoundBaudRateMaster, this,
            &DisplayContainerWidget::finishFoundBaudRateMaster, Qt::UniqueConnection);
    baudRateService->setController(controller);
    // A tag announced by the dispatcher takes the same path as an answer to a request: it updates
    // the title and opens a window that waits for the tag. connectTagSignals(false) leaves this
    // connection in place.
    connect(controller->getEventDispatcher(), &EventDispatcher::settingTagChanged, this,
            &DisplayContainerWidget::userTagChanged, Qt::UniqueConnection);
}

void DisplayContainerWidget::passModelToWindows(Model* in_model)
{
    // Searches the direct children of each sub-window; the cast passes over those that do not take
    // a model. A display nested deeper would not be found.
    for (const auto& entry : subWindows)
        for (QObject* child : entry.second->children())
            if (auto* window = dynamic_cast<IModel*>(child))
                window->setModel(in_model);
}

void DisplayContainerWidget::passControllerToWindows(Controller* in_controller)
{
    for (const auto& entry : subWindows)
        for (QObject* child : entry.second->children())
            if (auto* window = dynamic_cast<IController*>(child))
                window->setController(in_controller);
}

void DisplayContainerWidget::resizeEvent(QResizeEvent* event)
{
    ui->mdiArea->setBackground(QBrush(QPixmap(QStringLiteral(":/background/logo_Kavex_bg.png"))));
    QMainWindow::resizeEvent(event);
}

// ---- start of a connection, protocol and user tag

void DisplayContainerWidget::initConnection(bool isAutoDetect, INTERFACE_MODE protocol,
                                            QString in_portName)
{
    // Stored first, since the tag's outcome puts it into the title. With auto-detection the
    // protocol argument is not used: the search sets binary mode itself.
    portName = in_portName;
    if (isAutoDetect)
        setAutoDetecting();
    else
        setDefinedProtocol(protocol);
}

void DisplayContainerWidget::setDefinedProtocol(INTERFACE_MODE mode)
{
    if (!controller || !model)
        return;
    // Sets only the program's side, the model and the parser. No mode command goes to the
    // receiver, which is the difference from switchProtocol(), so the mode must be one it already
    // speaks.
    model->setInterfaceMode(mode);
    controller->getParserProxy()->defineProtocol(mode);
    // Connected before the request goes out, so that an answer or an error that comes at once is
    // not missed.
    connectTagSignals(true);
    controller->getBinaryConfigurator()->requestUserTag();
}

void DisplayContainerWidget::switchProtocol(INTERFACE_MODE mode, AfterSwitch then)
{
    if (!controller || !model)
        return;
    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    if (mode == INTERFACE_BINARY) {
        // The receiver's answer decides: without it the display would read
        // binary while the receiver still talks NMEA.
        modeBeforeSwitch = model->interfaceMode() == INTERFACE_BINARY ? INTERFACE_BINARY
                                                                      : INTERFACE_NMEA;
        switchPending = true;
        afterSwitch = then;
        // Listening starts before engine->setInterfaceMode() below, so an outcome reported
        // straight away is still heard.
        listenToInterfaceModeAnswer(true);
    } else {
        // The user's later choice stands over the answer to an earlier switch.
        forgetPendingSwitch();
    }
    // The display changes over without waiting for the receiver. For binary this is provisional:
    // finishSwitchToBinary() puts modeBeforeSwitch back if the change is refused.
    model->setInterfaceMode(mode);
    engine->setInterfaceMode(mode);
    controller->getParserProxy()->defineProtocol(mode);
    // Only the other modes ask for the tag here. For binary, finishSwitchToBinary() asks once the
    // receiver has accepted.
    if (mode != INTERFACE_BINARY) {
        connectTagSignals(true);
        engine->requestUserTag();
    }
}

void DisplayContainerWidget::listenToInterfaceModeAnswer(bool on)
{
    BinaryConfigurator* engine = controller ? controller->getBinaryConfigurator() : nullptr;
    if (!engine)
        return;
    if (on) {
        connect(engine, &BinaryConfigurator::requestCompleted, this,
                &DisplayContainerWidget::interfaceModeAccepted, Qt::UniqueConnection);
        connect(engine, &BinaryConfigurator::requestError, this,
                &DisplayContainerWidget::interfaceModeRefused, Qt::UniqueConnection);
    } else {
        disconnect(engine, &BinaryConfigurator::requestCompleted, this,
                   &DisplayContainerWidget::interfaceModeAccepted);
        disconnect(engine, &BinaryConfigurator::requestError, this,
                   &DisplayContainerWidget::interfaceModeRefused);
    }
}

void DisplayContainerWidget::interfaceModeAccepted(QPair<MsgType, unsigned char> request)
{
    // requestCompleted reports other requests as well; without this test one of them could end the
    // switch before its own answer came.
    if (request == qMakePair(MSG_CONFIGURATION, kInterfaceModeSet))
        finishSwitchToBinary(true);
}

void DisplayContainerWidget::interfaceModeRefused(QPair<MsgType, unsigned char> request)
{
    if (request == qMakePair(MSG_CONFIGURATION, kInterfaceModeSet))
        finishSwitchToBinary(false);
}

void DisplayContainerWidget::finishSwitchToBinary(bool accepted)
{
    // The connections and the pending state are cleared before anything else, even when the
    // controller has gone. Otherwise a later answer could finish the same switch again, or
    // switchPending would block all further ones.
    listenToInterfaceModeAnswer(false);
    switchPending = false;
    const AfterSwitch then = afterSwitch;
    afterSwitch = AfterSwitch::Nothing;
    if (!controller || !model)
        return;
    if (!accepted) {
        // The receiver keeps the protocol it had, and so does the display.
        model->setInterfaceMode(modeBeforeSwitch);
        controller->getParserProxy()->defineProtocol(modeBeforeSwitch);
        postMessageBox(this, QMessageBox::Warning, tr("Switch protocol"),
                       modeBeforeSwitch == INTERFACE_BINARY
                           ? tr("The receiver did not confirm the switch to the binary "
                                "protocol. The display stays in binary mode.")
                           : tr("The receiver did not confirm the switch to the binary "
                                "protocol. The display stays in NMEA mode."));
        return;
    }
    // The window opens once the tag request has its outcome: binding a
    // settings page drops the queued reads, and the tag request is one.
    openAfterTag = then;
    // Stays true while a window waits for the tag, so openInBinaryMode() and the binary menu
    // action keep refusing new requests. With nothing to open, the switch ends here.
    switchPending = then != AfterSwitch::Nothing;
    connectTagSignals(true);
    controller->getBinaryConfigurator()->requestUserTag();
}

void DisplayContainerWidget::forgetPendingSwitch()
{
    // Both stages are dropped: the wait for the mode answer and the wait for the tag. If
    // openAfterTag stayed, the tag answer after a change to NMEA would open a window meant for
    // binary mode.
    listenToInterfaceModeAnswer(false);
    switchPending = false;
    afterSwitch = AfterSwitch::Nothing;
    openAfterTag = AfterSwitch::Nothing;
}

void DisplayContainerWidget::tagAnswered()
{
    // Taken and cleared before use, so a second tag signal opens nothing. The outcome itself does
    // not matter: an error leads here too, and the window opens either way.
    const AfterSwitch then = openAfterTag;
    openAfterTag = AfterSwitch::Nothing;
    // A tag that arrives while the mode answer is still awaited ends here and leaves switchPending
    // set for that switch.
    if (then == AfterSwitch::Nothing)
        return;
    switchPending = false;
    openAfterSwitch(then);
}

void DisplayContainerWidget::openAfterSwitch(AfterSwitch what)
{
    switch (what) {
    case AfterSwitch::SettingsWindow:
        openSettingsWindow();
        break;
    case AfterSwitch::Calibration:
        openCalibration();
        break;
    case AfterSwitch::Nothing:
        break;
    }
}

void DisplayContainerWidget::connectTagSignals(bool on)
{
    BinaryConfigurator* engine = controller ? controller->getBinaryConfigurator() : nullptr;
    if (!engine)
        return;
    if (on) {
        // Held for the length of one tag request: both handlers disconnect again once it has its
        // outcome. UniqueConnection covers a new request made while the last is still open.
        connect(engine, &BinaryConfigurator::userTagChanged, this,
                &DisplayContainerWidget::userTagChanged, Qt::UniqueConnection);
        connect(engine, &BinaryConfigurator::requestError, this,
                &DisplayContainerWidget::requestError, Qt::UniqueConnection);
    } else {
        disconnect(engine, &BinaryConfigurator::userTagChanged, this,
                   &DisplayContainerWidget::userTagChanged);
        disconnect(engine, &BinaryConfigurator::requestError, this,
                   &DisplayContainerWidget::requestError);
    }
}

void DisplayContainerWidget::userTagChanged(QString in_userTag)
{
    connectTagSignals(false);
    // A tag counts only with a leading '#': "#12" is shown as it is, while "12" or an empty text
    // gives UNDEFINED.
    showTag(in_userTag.startsWith(QLatin1Char('#')) ? in_userTag : tr("UNDEFINED"));
    tagAnswered();
}

void DisplayContainerWidget::requestError(QPair<MsgType, unsigned char> request)
{
    // Errors of other requests come through the same signal. They are passed over, and the
    // connection stays so that the tag's own outcome is still heard.
    if (!controller || request != qMakePair(MSG_CONFIGURATION, kUserTagRequest))
        return;
    connectTagSignals(false);
    showTag(tr("UNDEFINED"));
    tagAnswered();
}

void DisplayContainerWidget::showTag(const QString& tag)
{
    // The three-argument arg() fills the places in one pass, so a "%3" inside a port name would
    // not be replaced by the tag.
    setWindowTitle(QStringLiteral("%1 - %2 - %3").arg(formTitle, portName, tag));
}

// ---- baud-rate search

void DisplayContainerWidget::setAutoDetecting()
{
    // One search at a time, and none while paused: it would open a new link
    // that is not paused.
    if (!controller || !model || searching || paused)
        return;
    searching = true;
    QString serialPort;
    int rate = -1;
    // -1 records that no serial rate was to be had, as when the settings call returns false;
    // restoreSerialBaudRate() then leaves the link alone.
    baudRateBeforeSearch = controller->getReaderProxy()->getSerialPortSettings(serialPort, rate)
        ? rate
        : -1;
    showLoader();
    model->setInterfaceMode(INTERFACE_BINARY);
    // Started last: the result handlers rely on the searching flag, the saved rate and the open
    // box.
    baudRateService->startSearch();
}

void DisplayContainerWidget::displayTestBaudRate(int in_baudRate)
{
    if (controller)
        controller->getReaderProxy()->reportTestBaudRate(in_baudRate);
}

void DisplayContainerWidget::finishFoundBaudRateMaster(bool isFound)
{
    // The flag and the box are reset before the controller test; a flag left set would block every
    // later search.
    searching = false;
    closeLoader();
    if (!controller)
        return;
    if (!isFound)
        restoreSerialBaudRate(); // before the tag request, which goes out at once
    controller->getReaderProxy()->reportBaudRateMaster(isFound);
    ui->menubar->setEnabled(true);
    connectTagSignals(true);
    controller->getBinaryConfigurator()->requestUserTag();
    if (!isFound)
        showCheckConnectionMessage();
}

void DisplayContainerWidget::abortLoading()
{
    // The search is stopped before the old rate is restored, so that it does not go on changing
    // the rate afterwards. Unlike a failed search, an abort asks for no tag and shows no message.
    baudRateService->stopSearch();
    searching = false;
    closeLoader();
    if (!controller)
        return;
    restoreSerialBaudRate();
    controller->getReaderProxy()->reportBaudRateMaster(false);
}

void DisplayContainerWidget::restoreSerialBaudRate()
{
    if (baudRateBeforeSearch <= 0 || !controller)
        return;
    QString serialPort;
    int rate = 0;
    // Acts only on a link that is still serial and has moved off its rate. Starting from 115200, a
    // search that ends at 9600 is set back to 115200, while one that ends at 115200 needs nothing.
    if (controller->getReaderProxy()->getSerialPortSettings(serialPort, rate)
        && rate != baudRateBeforeSearch)
        baudRateService->setPortBaudRate(baudRateBeforeSearch);
}

void DisplayContainerWidget::showLoader()
{
    if (!loader) {
        loader = new LoaderWidget(this, Qt::Dialog | Qt::WindowCloseButtonHint);
        loader->setWindowModality(Qt::WindowModal);
        connect(loader, &LoaderWidget::abort, this, &DisplayContainerWidget::abortLoading);
    }
    loader->show();
}

void DisplayContainerWidget::closeLoader()
{
    if (!loader)
        return;
    // Deferred: this may run inside the box's own Cancel or close handling.
    disconnect(loader, &LoaderWidget::abort, this, &DisplayContainerWidget::abortLoading);
    // The signal is disconnected by now, so an abort sent while the box closes does not reach
    // abortLoading() a second time.
    loader->hide();
    loader->deleteLater();
    // Cleared at once so that the next showLoader() builds a new box and does not show the one
    // awaiting deletion.
    loader = nullptr;
}

void DisplayContainerWidget::showCheckConnectionMessage()
{
    // Posted: this runs inside the command engine's signal.
    postMessageBox(nullptr, QMessageBox::Information, tr("Information"),
                   tr("Check connection settings."));
}

void DisplayContainerWidget::resetModuleTimeOut()
{
    // Deferred, because this runs inside the timer's own timeout signal. The pointer is cleared
    // below, and the next hardware restart creates a new timer.
    if (restartTimer)
        restartTimer->deleteLater();
    restartTimer = nullptr;
    if (paused)
        on_actionContinue_triggered(); // the search needs the data: resume where the user sees it
    // Comes after the resume because setAutoDetecting() returns at once while paused. It also does
    // nothing if a search is already running.
    setAutoDetecting();
}

// ---- pause

void DisplayContainerWidget::setPaused(bool in_paused)
{
    if (!controller)
        return;
    paused = in_paused;
    ui->menuSettings->setEnabled(!paused);
    // A disabled menu leaves the shortcuts of its actions live.
    const QList<QMenu*> menus = ui->menuSettings->findChildren<QMenu*>();
    for (QAction* action : ui->menuSettings->actions())
        action->setEnabled(!paused);
    for (QMenu* menu : menus)
        for (QAction* action : menu->actions())
            action->setEnabled(!paused);
    ui->actionAutoDetect->setEnabled(!paused);
    controller->getReaderProxy()->pause(paused);
    // Exactly one of the two entries is visible; keyPressEvent() reads this to decide what Ctrl+P
    // does.
    ui->actionContinue->setVisible(paused);
    ui->actionPause->setVisible(!paused);
}

void DisplayContainerWidget::on_actionPause_triggered()
{
    setPaused(true);
}

void DisplayContainerWidget::on_actionContinue_triggered()
{
    setPaused(false);
}

// ---- receiver commands

void DisplayContainerWidget::on_actionNMEA_triggered()
{
    if (!controller)
        return;
    // Not held back by switchPending: a change to NMEA cancels a binary switch that is still
    // waiting for its answer.
    switchProtocol(INTERFACE_NMEA);
    controller->getParserProxy()->showLastData(idRange(16, 31));
}

void DisplayContainerWidget::on_actionKVXBinary_triggered()
{
    // A second switch would overwrite the afterSwitch of the first and lose the window that was to
    // open after it.
    if (!controller || switchPending)
        return;
    switchProtocol(INTERFACE_BINARY);
    controller->getParserProxy()->showLastData(idRange(1, 13));
}

void DisplayContainerWidget::setMeasurementsRate(int rate)
{
    // rate is a value of the enum, not a frequency: callers pass RAW_DATA_5_HZ, not 5.
    if (controller)
        controller->getBinaryConfigurator()->setRawDataMode(
            static_cast<BinaryConfigurator::RawDataMode>(rate));
}

void DisplayContainerWidget::on_actionOff_triggered()
{
    setMeasurementsRate(BinaryConfigurator::RAW_DATA_OFF);
}

void DisplayContainerWidget::on_action1_Hz_triggered()
{
    setMeasurementsRate(BinaryConfigurator::RAW_DATA_1_HZ);
}

void DisplayContainerWidget::on_action5_Hz_triggered()
{
    setMeasurementsRate(BinaryConfigurator::RAW_DATA_5_HZ);
}

void DisplayContainerWidget::on_action10_Hz_triggered()
{
    setMeasurementsRate(BinaryConfigurator::RAW_DATA_10_HZ);
}

void DisplayContainerWidget::on_action20_Hz_triggered()
{
    setMeasurementsRate(BinaryConfigurator::RAW_DATA_20_HZ);
}

void DisplayContainerWidget::on_action40_Hz_triggered()
{
    setMeasurementsRate(BinaryConfigurator::RAW_DATA_40_HZ);
}

void DisplayContainerWidget::on_actionBy_default_triggered()
{
    if (!controller)
        return;
    static const QVector<int> enabledIds = {2, 3, 4, 5, 6, 7, 10, 11, 13};
    // setDataSet() gets one flag per id in this order, 13 + 16 = 29 in all. Ids 14 and 15 have no
    // flag, so id 16 sits at position 13. Nine ids are on, which leaves 20 in offIds.
    const QVector<int> ids = idRange(1, 13) + idRange(16, 31);
    QVector<bool> flags;
    QVector<int> offIds;
    for (int id : ids) {
        const bool on = enabledIds.contains(id);
        flags.append(on);
        if (!on)
            offIds.append(id);
    }
    controller->getBinaryConfigurator()->setDataSet(flags);
    controller->getParserProxy()->showLastData(offIds);
}

void DisplayContainerWidget::on_actionForceRestartHot_triggered()
{
    // The kind of restart is a plain number: 1 hot, 2 warm, 3 cold, 4 default. This slot also
    // serves the restart signal of the calibration window.
    if (controller)
        controller->getBinaryConfigurator()->forceRestart(1);
}

void DisplayContainerWidget::on_actionForceRestartWarm_triggered()
{
    if (controller)
        controller->getBinaryConfigurator()->forceRestart(2);
}

void DisplayContainerWidget::on_actionForceRestartCold_triggered()
{
    if (controller)
        controller->getBinaryConfigurator()->forceRestart(3);
}

void DisplayContainerWidget::on_actionForceRestartDefault_triggered()
{
    // The default and hardware restarts empty the displays first, while hot, warm and cold leave
    // them as they are.
    on_actionClearWindows_triggered();
    if (controller)
        controller->getBinaryConfigurator()->forceRestart(4);
}

void DisplayContainerWidget::on_actionForceRestartHardware_triggered()
{
    on_actionClearWindows_triggered();
    if (!controller)
        return;
    controller->getBinaryConfigurator()->forceRestartHardware();
    // One search after the last restart, however often it was asked for.
    if (!restartTimer) {
        restartTimer = new QTimer(this);
        restartTimer->setSingleShot(true);
        connect(restartTimer, &QTimer::timeout, this, &DisplayContainerWidget::resetModuleTimeOut);
    }
    // start() on a running timer begins the wait anew: restarts at 0 and 1.5 seconds give one
    // search at 3.5 seconds.
    restartTimer->start(2000);
}

void DisplayContainerWidget::on_actionClearWindows_triggered()
{
    // Reaches the displays through the connections made in createDisplay(), with or without a
    // controller. The line below only sets a flag; no command is sent from here.
    emit clearWindow();
    if (controller)
        controller->getBinaryConfigurator()->clearSatellitesRequested = true;
}

void DisplayContainerWidget::flashSaveSet(int set)
{
    if (controller)
        controller->getBinaryConfigurator()->saveStg(static_cast<uchar>(set));
}

void DisplayContainerWidget::flashActivateSet(int set)
{
    // set is an STGM value here, whereas flashSaveSet() passes its set on as a plain number in one
    // byte, so the two arguments should not be exchanged.
    if (controller)
        controller->getBinaryConfigurator()->setStgm(static_cast<BinaryConfigurator::STGM>(set));
}

void DisplayContainerWidget::on_actionFlashSaveSet_1_triggered()
{
    flashSaveSet(1);
}

void DisplayContainerWidget::on_actionFlashSaveSet_2_triggered()
{
    flashSaveSet(2);
}

void DisplayContainerWidget::on_actionFlashAcrivateDefault_triggered()
{
    flashActivateSet(BinaryConfigurator::STGM_DEFAULT);
}

void DisplayContainerWidget::on_actionFlashActivateSet_1_triggered()
{
    flashActivateSet(BinaryConfigurator::STGM_SET_1);
}

void DisplayContainerWidget::on_actionFlashActivateSet_2_triggered()
{
    flashActivateSet(BinaryConfigurator::STGM_SET_2);
}

// The "Set baud rate" menu is hidden and its entries do nothing.
void DisplayContainerWidget::setBaudRate(int) {}

void DisplayContainerWidget::on_actionBaudRate4800_triggered()
{
    setBaudRate(4800);
}

void DisplayContainerWidget::on_actionBaudRate9600_triggered()
{
    setBaudRate(9600);
}

void DisplayContainerWidget::on_actionBaudRate19200_triggered()
{
    setBaudRate(19200);
}

void DisplayContainerWidget::on_actionBaudRate57600_triggered()
{
    setBaudRate(57600);
}

void DisplayContainerWidget::on_actionBaudRate115200_triggered()
{
    setBaudRate(115200);
}

void DisplayContainerWidget::on_actionBaudRate256000_triggered()
{
    setBaudRate(256000);
}

void DisplayContainerWidget::on_actionBaudRate460800_triggered()
{
    setBaudRate(460800);
}

// ---- settings window, tools and keys

void DisplayContainerWidget::setShortcuts()
{
    ui->actionKVXBinary->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    ui->actionNMEA->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2));
    ui->actionForceRestartHot->setShortcut(QKeySequence(Qt::ALT | Qt::Key_H));
    ui->actionForceRestartWarm->setShortcut(QKeySequence(Qt::ALT | Qt::Key_W));
    ui->actionForceRestartCold->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
    ui->actionForceRestartDefault->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
    ui->actionForceRestartHardware->setShortcut(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_H));
    ui->actionClearWindows->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
    ui->actionPause->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Shares Ctrl+P with Pause. The keys are not ambiguous, since setPaused() keeps one of the two
    // hidden and a hidden action's shortcut does not fire.
    ui->actionContinue->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
}

void DisplayContainerWidget::on_actionSettings_triggered()
{
    openInBinaryMode(AfterSwitch::SettingsWindow);
}

// In binary mode the window opens at once. Otherwise the user is asked, and after a yes it opens
// only when the receiver has accepted the switch and the tag request has its outcome; a refused
// switch opens nothing.
void DisplayContainerWidget::openInBinaryMode(AfterSwitch what)
{
    // A second request while the receiver has not answered the first is dropped.
    if (paused || switchPending)
        return;
    if (model && model->interfaceMode() == INTERFACE_BINARY) {
        openAfterSwitch(what);
        return;
    }
    // The controller is tested after the answer, because the question box runs its own event loop
    // and the controller may be taken away meanwhile.
    if (askSwitchToBinary() && controller) {
        switchProtocol(INTERFACE_BINARY, what);
        controller->getParserProxy()->showLastData(idRange(1, 13));
    }
}

bool DisplayContainerWidget::askSwitchToBinary()
{
    QMessageBox box(QMessageBox::Question, tr("Wrong mode"),
                    tr("This option is available in binary mode only. Do you want to switch to "
                       "binary mode?"),
                    QMessageBox::Yes | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    // The button texts are set by hand so that they come from this program's translations.
    box.setButtonText(QMessageBox::Yes, tr("Yes"));
    box.setButtonText(QMessageBox::Cancel, tr("Cancel"));
    // Closing the box or pressing Escape counts as Cancel, so only an explicit Yes starts the
    // switch.
    return box.exec() == QMessageBox::Yes;
}

void DisplayContainerWidget::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Key presses with Ctrl end here and are not passed on, whether or not they are Ctrl+P.
    // Ctrl+Shift+D therefore does not open the debug window.
    if (modifiers & Qt::ControlModifier) {
        if (event->key() == Qt::Key_P) {
            if (ui->actionContinue->isVisible())
                on_actionContinue_triggered();
            else
                on_actionPause_triggered();
        }
        return;
    }
    // While paused, the Shift keys below are left to the base class, so none of these tools opens.
    if (!(modifiers & Qt::ShiftModifier) || paused) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_D:
        openDebugBytes();
        break;
    case Qt::Key_S:
        openChipSettings();
        break;
    case Qt::Key_C:
        openInBinaryMode(AfterSwitch::Calibration);
        break;
    default:
        QMainWindow::keyPressEvent(event);
        break;
    }
}

void DisplayContainerWidget::openSettingsWindow()
{
    if (!controller)
        return;
    auto* settings = new SettingsContainerWidget(this, Qt::Dialog | Qt::WindowCloseButtonHint);
    // A new one for every request: the closed one must not stay behind.
    settings->setAttribute(Qt::WA_DeleteOnClose);
    settings->setModel(model);
    settings->setController(controller);
    settings->setWindowModality(Qt::WindowModal);
    settings->show();
}

// Works for a widget that has setController(), which is called before show() so that the tool has
// its controller when it appears. The definition stands in this source file, so other source files
// cannot instantiate it.
template<typename Tool>
void DisplayContainerWidget::showTool(Tool* tool)
{
    tool->setController(controller);
    tool->setWindowModality(Qt::WindowModal);
    tool->show();
}

void DisplayContainerWidget::openChipSettings()
{
    showTool(new KX2031SettingsWidget(this, Qt::Dialog | Qt::WindowCloseButtonHint));
}

void DisplayContainerWidget::openDebugBytes()
{
    showTool(new DBGByte(this, Qt::Dialog | Qt::WindowCloseButtonHint));
}

void DisplayContainerWidget::openCalibration()
{
    // Reached through openAfterSwitch(), so binary mode is already set in the model. The chip
    // settings and debug windows above are opened without that check.
    auto* calibration = new Calibration(this, Qt::Dialog | Qt::WindowMinimizeButtonHint
                                                  | Qt::WindowMaximizeButtonHint
                                                  | Qt::WindowCloseButtonHint);
    connect(calibration, &Calibration::restart, this,
            &DisplayContainerWidget::on_actionForceRestartHot_triggered);
    showTool(calibration);
}

