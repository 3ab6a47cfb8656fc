/*
 * Edits the receiver's port rates and stream routing, and saves most of them as a sequence driven
 * by the receiver's answers. save() sends two groups at once, then sendNextSetting() sends one
 * changed group and returns. requestCompleted() or requestError() matches the answer against
 * awaitedSetId and moves on, pauses or stops; finishSequence() closes the run. On the way the
 * local serial port is switched when the port carrying the link is affected, and a change to NMEA
 * is put off until the end. step, awaitedSetId, heldBack and reportedMaster are the state these
 * methods share.
 */
#include "settings/interfacewidget.h"

#include "common/postedmessagebox.h"
#include "command/baudrateservice.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"

#include "ui_interfacewidget.h"
#include "ui_settingswidget.h"

#include <QTimer>

namespace {

// Time between switching the local serial port and sending the next setting over it.
constexpr int kPauseAfterBaudRateMs = 500;
// Must equal the number of entries in steps, because step counts from 1 and is used as steps[step
// - 1].
constexpr int kLastStep = 14;
// The highest set id used by the groups here, that of SSR; requestError() drops anything above it,
// such as the calendar page's 193.
constexpr int kMaxSubId = 147;
const char* const kBaudRates[] = {"4800", "9600", "19200", "57600", "115200", "256000", "460800"};

using C = BinaryConfigurator;

// The setter is a template argument, so each use is a plain function that fits a group's set
// callback. v[0] is the combo item's number and is cast without a range check, so the item lists
// must hold valid enum values.
template<typename Enum, void (C::*Set)(Enum)>
void sendEnum(C& e, const QVector<QVariant>& v)
{
    (e.*Set)(static_cast<Enum>(v[0].toInt()));
}

} // namespace

InterfaceWidget::InterfaceWidget(QWidget* parent)
    : AbstractConfigurationWidget(parent)
    , form(new Ui::InterfaceWidget)
    , baudRateService(new BaudRateService)
    , pauseTimer(new QTimer(this))
{
    form->setupUi(placeholder());
    pauseTimer->setSingleShot(true);
    pauseTimer->setInterval(kPauseAfterBaudRateMs);
    connect(pauseTimer, &QTimer::timeout, this, &InterfaceWidget::commandExecutionTimeout);

    QComboBox* const bauds[] = {form->comBoxUart1, form->comBoxUart2, form->comBoxUart3,
                                form->comBoxUart4};
    for (QComboBox* combo : bauds) {
        combo->clear();
        for (const char* rate : kBaudRates)
            combo->addItem(QString::fromLatin1(rate));
        combo->setValidator(digitsValidator());
    }
    form->editTransportDelay->setValidator(digitsValidator());

    using Items = std::initializer_list<std::pair<const char*, int>>;
    // The number stored with each item, not its index, is the setting's value: NMEA is item 0 but
    // holds 2. With lockUart4 the item at index 3 gets empty flags through the role Qt::UserRole -
    // 1, where the combo's standard item model keeps them, so UART4 has to stay fourth in both
    // lists.
    const auto fill = [this](QComboBox* combo, Items items, bool lockUart4) {
        combo->clear();
        for (const auto& item : items)
            combo->addItem(tr(item.first), item.second);
        // Shown when the receiver reports it, but not for the user to pick.
        if (lockUart4)
            combo->setItemData(3, 0, Qt::UserRole - 1);
    };
    const Items uarts = {{QT_TR_NOOP("UART1"), 1}, {QT_TR_NOOP("UART2"), 2}, {QT_TR_NOOP("UART3"), 3},
                         {QT_TR_NOOP("UART4"), 4}};
    const Items uartsAndSpi = {{QT_TR_NOOP("UART1"), 1}, {QT_TR_NOOP("UART2"), 2},
                               {QT_TR_NOOP("UART3"), 3}, {QT_TR_NOOP("UART4"), 4}, {QT_TR_NOOP("SPI"), 5}};
    fill(form->comBoxMasterChannel, uarts, true);
    for (QComboBox* combo : {form->comBoxKvxbChannel, form->comBoxNavChannel, form->comBoxRtcmChannel,
                             form->comBoxNovatelChannel})
        fill(combo, uartsAndSpi, true);
    fill(form->comBoxBaseDateChannel, uarts, false);
    fill(form->comBoxSsrChannel, uarts, false);
    fill(form->comBoxBaseStation, {{QT_TR_NOOP("NOVATEL"), 1}, {QT_TR_NOOP("RTCM3"), 2}}, false);
    fill(form->comBoxNavDataFormat, {{QT_TR_NOOP("NMEA"), 2}, {QT_TR_NOOP("KVXBin"), 1}}, false);
    fill(form->comBoxNmeaDataFormat, {{QT_TR_NOOP("2.3"), 0}, {QT_TR_NOOP("4.11"), 1}}, false);

    const int maxBaud = std::numeric_limits<int>::max();
    // In the order of GroupId.
    addGroup({tr("UART1"), MSG_CONFIGURATION, 2, 130,
              {comboTextField(form->comBoxUart1, tr("UART1"), 1, maxBaud)},
              [](C& e) { e.requestUart1BaudRate(); },
              [](C& e, const Values& v) { e.setUart1BaudRate(v[0].toInt()); }});
    // The results of addGroup() are dropped and the GroupId constants serve as indexes, so a moved
    // call would tie a constant to the wrong group; the tenth call, for example, must be Delay,
    // which is 9.
    addGroup({tr("UART2"), MSG_CONFIGURATION, 3, 131,
              {comboTextField(form->comBoxUart2, tr("UART2"), 1, maxBaud)},
              [](C& e) { e.requestUart2BaudRate(); },
              [](C& e, const Values& v) { e.setUart2BaudRate(v[0].toInt()); }});
    // The set ids of the four UART groups run from 130 to 133, and requestCompleted() subtracts
    // 129 to get the port number: 131 is UART2.
    addGroup({tr("UART3"), MSG_CONFIGURATION, 4, 132,
              {comboTextField(form->comBoxUart3, tr("UART3"), 1, maxBaud)},
              [](C& e) { e.requestUart3BaudRate(); },
              [](C& e, const Values& v) { e.setUart3BaudRate(v[0].toInt()); }});
    addGroup({tr("UART4"), MSG_CONFIGURATION, 5, 133,
              {comboTextField(form->comBoxUart4, tr("UART4"), 1, maxBaud)},
              [](C& e) { e.requestUart4BaudRate(); },
              [](C& e, const Values& v) { e.setUart4BaudRate(v[0].toInt()); }});
    addGroup({tr("MASTER"), MSG_CONFIGURATION, 6, 134, {comboField(form->comBoxMasterChannel, tr("MASTER"))},
              [](C& e) { e.requestMasterChannel(); }, sendEnum<C::CHANNELS, &C::setMasterChannel>});
    addGroup({tr("KVXB"), MSG_CONFIGURATION, 7, 135, {comboField(form->comBoxKvxbChannel, tr("KVXB"))},
              [](C& e) { e.requestKvxbChannel(); }, sendEnum<C::CHANNELS, &C::setKvxbChannel>});
    addGroup({tr("Format"), MSG_CONFIGURATION, 8, 136, {comboField(form->comBoxNavDataFormat, tr("Format"))},
              [](C& e) { e.requestInterfaceMode(); }, sendEnum<INTERFACE_MODE, &C::setInterfaceMode>});
    addGroup({tr("RTK"), MSG_CONFIGURATION, 11, 139, {comboField(form->comBoxBaseDateChannel, tr("RTK"))},
              [](C& e) { e.requestBaseDateChannel(); }, sendEnum<C::CHANNELS, &C::setBaseDateChannel>});
    addGroup({tr("Data format"), MSG_CONFIGURATION, 12, 140,
              {comboField(form->comBoxBaseStation, tr("Data format"))},
              [](C& e) { e.requestBaseStationDataType(); },
              sendEnum<C::BaseStationDataType, &C::setBaseStationDataType>});
    addGroup({tr("Transport delay, ms"), MSG_CONFIGURATION, 13, 141,
              {integerField(form->editTransportDelay, tr("Transport delay, ms"), 0, 65535)},
              [](C& e) { e.requestTransportDelay(); },
              [](C& e, const Values& v) { e.setTransportDelay(v[0].toInt()); }});
    addGroup({tr("NAV DATA"), MSG_CONFIGURATION, 14, 142, {comboField(form->comBoxNavChannel, tr("NAV DATA"))},
              [](C& e) { e.requestNavChannel(); }, sendEnum<C::CHANNELS, &C::setNavChannel>});
    addGroup({tr("RTCM"), MSG_CONFIGURATION, 15, 143, {comboField(form->comBoxRtcmChannel, tr("RTCM"))},
              [](C& e) { e.requestRtcmChannel(); }, sendEnum<C::CHANNELS, &C::setRtcmChannel>});
    addGroup({tr("NOVATEL"), MSG_CONFIGURATION, 16, 144,
              {comboField(form->comBoxNovatelChannel, tr("NOVATEL"))},
              [](C& e) { e.requestNovatelChannel(); }, sendEnum<C::CHANNELS, &C::setNovatelChannel>});
    addGroup({tr("NMEA version"), MSG_CONFIGURATION, 17, 145,
              {comboField(form->comBoxNmeaDataFormat, tr("NMEA version"))},
              [](C& e) { e.requestNmeaDataFormat(); },
              sendEnum<C::NMEA_DATA_FORMATS, &C::setNmeaDataFormat>});
    addGroup({tr("Always send to MASTER"), MSG_CONFIGURATION, 18, 146,
              {checkField(form->chBoxNavDate2MasterChannel, tr("Always send to MASTER"))},
              [](C& e) { e.requestNavData2MasterChannel(); },
              [](C& e, const Values& v) { e.setNavData2MasterChannel(v[0].toBool()); }});
    addGroup({tr("SSR"), MSG_CONFIGURATION, 19, 147, {comboField(form->comBoxSsrChannel, tr("SSR"))},
              [](C& e) { e.requestSsrChannel(); }, sendEnum<C::CHANNELS, &C::setSsrChannel>});
    clearView();

    // finishSequence() emits selectNmea, which through this connection closes the parent widget;
    // without a parent nothing is closed here.
    if (parent)
        connect(this, &InterfaceWidget::selectNmea, parent, &QWidget::close);
}

InterfaceWidget::~InterfaceWidget()
{
    // Neither object was given a Qt parent, so both are deleted by hand; pauseTimer is a child of
    // this widget and goes with it.
    delete baudRateService;
    delete form;
}

void InterfaceWidget::setController(Controller* in_controller)
{
    using W = InterfaceWidget;
    if (C* e = bindController(in_controller)) {
        connect(e, &C::uart1BaudRateChanged, this, &W::uart1BaudRateChanged);
        connect(e, &C::uart2BaudRateChanged, this, &W::uart2BaudRateChanged);
        connect(e, &C::uart3BaudRateChanged, this, &W::uart3BaudRateChanged);
        connect(e, &C::uart4BaudRateChanged, this, &W::uart4BaudRateChanged);
        connect(e, &C::requestError, this, &W::requestError);
        connect(e, &C::baseDateChannelChanged, this, &W::baseDateChannelChanged);
        connect(e, &C::transportDelayChanged, this, &W::transportDelayChanged);
        connect(e, &C::baseStationDataTypeChanged, this, &W::baseStationDataTypeChanged);
        connect(e, &C::requestCompleted, this, &W::requestCompleted);
        connect(e, &C::kvxbChannelChanged, this, &W::kvxbChannelChanged);
        connect(e, &C::masterChannelChanged, this, &W::masterChannelChanged);
        connect(e, &C::navChannelChanged, this, &W::navChannelChanged);
        connect(e, &C::rtcmChannelChanged, this, &W::rtcmChannelChanged);
        connect(e, &C::novatelChannelChanged, this, &W::novatelChannelChanged);
        connect(e, &C::ssrChannelChanged, this, &W::ssrChannelChanged);
        connect(e, &C::nmeaDataFormatChanged, this, &W::nmeaDataFormatChanged);
        connect(e, &C::interfaceModeChanged, this, &W::navDataFormatChanged);
        connect(e, &C::isNavData2MasterChannelChanged, this, &W::isNavData2MasterChannelChanged);
    }
    baudRateService->setController(in_controller);
}

void InterfaceWidget::refresh()
{
    if (!engine())
        return;
    clearView();
    // The UART rates are requested ahead of Master, because masterChannelChanged() may look up the
    // rate of the chosen port and can only use one already received.
    requestGroups({Uart1, Uart2, Uart3, Uart4, BaseData, Kvxb, Master, NavChannel, Rtcm, Novatel,
                   Ssr, BaseStation, Delay, NmeaFormat, NavFormat, NavToMaster});
}

// ---- Values

void InterfaceWidget::uart1BaudRateChanged(int baudRate) { storeValues(Uart1, {baudRate}); }
void InterfaceWidget::uart2BaudRateChanged(int baudRate) { storeValues(Uart2, {baudRate}); }
void InterfaceWidget::uart3BaudRateChanged(int baudRate) { storeValues(Uart3, {baudRate}); }
void InterfaceWidget::uart4BaudRateChanged(int baudRate) { storeValues(Uart4, {baudRate}); }

void InterfaceWidget::baseDateChannelChanged(BinaryConfigurator::CHANNELS channel)
{
    storeValues(BaseData, {static_cast<int>(channel)});
}

void InterfaceWidget::kvxbChannelChanged(BinaryConfigurator::CHANNELS uart)
{
    storeValues(Kvxb, {static_cast<int>(uart)});
}

void InterfaceWidget::masterChannelChanged(BinaryConfigurator::CHANNELS channel)
{
    storeValues(Master, {static_cast<int>(channel)});
    reportedMaster = channel;
    if (!masterSetFailed)
        return;
    // Cleared before the check, so one failed change is settled by the first report after it and
    // later reports leave the link alone.
    masterSetFailed = false;
    // The master change was not acknowledged; follow it only if the receiver
    // did switch to the port chosen.
    if (channel == chosenMaster && onSerialLink()) {
        if (const auto rate = baudRateOfChannel(chosenMaster)) {
            switchLocalBaudRate(*rate);
            reportBaudRateFound();
        }
    }
}

void InterfaceWidget::navChannelChanged(BinaryConfigurator::CHANNELS channel)
{
    storeValues(NavChannel, {static_cast<int>(channel)});
}

void InterfaceWidget::rtcmChannelChanged(BinaryConfigurator::CHANNELS channel)
{
    storeValues(Rtcm, {static_cast<int>(channel)});
}

void InterfaceWidget::novatelChannelChanged(BinaryConfigurator::CHANNELS channel)
{
    storeValues(Novatel, {static_cast<int>(channel)});
}

void InterfaceWidget::ssrChannelChanged(BinaryConfigurator::CHANNELS channel)
{
    storeValues(Ssr, {static_cast<int>(channel)});
}

void InterfaceWidget::baseStationDataTypeChanged(BinaryConfigurator::BaseStationDataType type)
{
    storeValues(BaseStation, {static_cast<int>(type)});
}

void InterfaceWidget::transportDelayChanged(int delay)
{
    storeValues(Delay, {delay});
}

void InterfaceWidget::navDataFormatChanged(INTERFACE_MODE format)
{
    storeValues(NavFormat, {static_cast<int>(format)});
}

void InterfaceWidget::nmeaDataFormatChanged(BinaryConfigurator::NMEA_DATA_FORMATS format)
{
    storeValues(NmeaFormat, {static_cast<int>(format)});
}

void InterfaceWidget::isNavData2MasterChannelChanged(bool isNavData2MasterChannel)
{
    storeValues(NavToMaster, {isNavData2MasterChannel});
}

// ---- The save sequence

void InterfaceWidget::save()
{
    if (!engine() || sequenceRunning)
        return;
    QStringList refused;
    readView(refused);
    if (!refused.isEmpty()) {
        noticeRefused(refused);
        return;
    }
    chosenMaster = editedInt(Master);
    // sendNextSetting() increments first, so 0 makes it begin with steps[0].
    step = 0;
    nmeaSwitchPending = false;
    heldBack.clear();

    QStringList notSaved;
    // Without the master port known, a new baud rate could cut the monitor's own link.
    if (reportedMaster < 0) {
        for (int g : {Uart1, Uart2, Uart3, Uart4}) {
            if (groupState(g) != GroupState::Unchanged) {
                heldBack.insert(g);
                notSaved.append(group(g).name);
            }
        }
    }
    // The answers to these two are not waited for: awaitedSetId is left untouched, so an error on
    // either does not stop the sequence.
    for (int g : {BaseStation, Delay}) {
        const GroupState state = groupState(g);
        if (state == GroupState::Changed)
            sendGroup(g);
        else if (state == GroupState::Incomplete)
            notSaved.append(group(g).name);
    }
    for (int g : steps)
        if (!heldBack.contains(g) && groupState(g) == GroupState::Incomplete) {
            heldBack.insert(g);
            notSaved.append(group(g).name);
        }
    if (!notSaved.isEmpty())
        noticeNotSaved(notSaved);

    // Has to come first: sendNextSetting() may find nothing to send and finish at once, and
    // setting the flag afterwards would leave Save disabled and canLeave() false with no answer
    // due. requestCompleted() also ignores answers until it is set.
    setSequenceRunning(true);
    sendNextSetting();
}

void InterfaceWidget::sendNextSetting()
{
    // If only UART2 and MASTER changed, the first call stops at step 2, the next at step 13, and
    // the one after that runs past 14 and finishes.
    while (++step <= kLastStep) {
        const int g = steps[step - 1];
        if (heldBack.contains(g) || groupState(g) != GroupState::Changed)
            continue;
        // Recorded before sending, so an answer that arrives during the call is still recognised.
        awaitedSetId = group(g).setId;
        sendGroup(g);
        return;
    }
    finishSequence();
}

void InterfaceWidget::requestCompleted(QPair<MsgType, unsigned char> request)
{
    // Completions that belong to other requests, such as reads or the two groups sent at once,
    // must not advance the sequence.
    if (!engine() || request.first != MSG_CONFIGURATION || !sequenceRunning
        || request.second != awaitedSetId)
        return;
    awaitedSetId = -1;
    const int subId = request.second;
    if (subId >= 130 && subId <= 133) {
        const int uart = subId - 129;
        const auto rate = baudRateOfChannel(uart);
        // When the changed port is the one that carries the monitor's link, the local port must be
        // switched before anything more is sent. The return leaves the next step to pauseTimer;
        // falling through would send it without the pause.
        if (uart == reportedMaster && onSerialLink() && rate) {
            switchLocalBaudRate(*rate);
            reportBaudRateFound();
            pauseTimer->start();
            return;
        }
    } else if (subId == 134) {
        masterSetFailed = false;
        if (chosenMaster != reportedMaster)
            showInformation(tr("UART changed"));
    } else if (subId == 136 || subId == 142) {
        // NMEA reaches the master port either by the always-send box or because the NAV DATA port
        // is the master port. The switch is only noted here: carrying it out now would change the
        // protocol while settings may still be waiting to be sent.
        const bool nmeaToMaster = editedInt(NavToMaster) == 1
                                  || editedInt(NavChannel) == editedInt(Master);
        if (editedInt(NavFormat) == INTERFACE_NMEA && nmeaToMaster)
            nmeaSwitchPending = true;
    }
    sendNextSetting();
}

void InterfaceWidget::commandExecutionTimeout()
{
    if (sequenceRunning)
        sendNextSetting();
}

void InterfaceWidget::requestError(QPair<MsgType, unsigned char> request)
{
    if (!engine() || request.first != MSG_CONFIGURATION || request.second > kMaxSubId)
        return;
    const int subId = request.second;
    handleRequestError(request);
    // Remembered even outside a sequence; the next master report then decides whether the receiver
    // switched after all.
    if (subId == 134)
        masterSetFailed = true;
    if (!sequenceRunning || subId != awaitedSetId)
        return;
    awaitedSetId = -1;
    // A failed baud rate only skips that port, while any other failure ends the sequence and names
    // what was left unsent.
    if (subId >= 130 && subId <= 133)
        sendNextSetting();
    else
        stopSequence(groupOfSet(subId));
}

void InterfaceWidget::stopSequence(int failedGroup)
{
    // The receiver did not take the format, so a switch noted after the NAV DATA step must not be
    // carried out. For any other group the flag is left as it is.
    if (failedGroup == NavFormat)
        nmeaSwitchPending = false;
    QStringList names{group(failedGroup).name};
    // step counts from 1, so steps[step] is already the group after the failed one: a failure of
    // KVXB at step 6 starts at steps[6], NavChannel. Groups held back were already named by
    // save().
    for (int s = step; s < kLastStep; ++s) {
        const int g = steps[s];
        if (!heldBack.contains(g) && groupState(g) == GroupState::Changed)
            names.append(group(g).name);
    }
    postNotice(tr("The receiver did not accept \"%1\"; these settings were not saved:\n%2")
                   .arg(group(failedGroup).name, names.join(QLatin1Char('\n'))));
    finishSequence();
}

void InterfaceWidget::finishSequence()
{
    step = kLastStep + 1;
    // Done before the signals below, so that whoever asks canLeave() on receiving them gets true.
    setSequenceRunning(false);
    if (nmeaSwitchPending) {
        nmeaSwitchPending = false;
        setInterfaceMode(INTERFACE_NMEA);
        // Shown over the monitoring window once this one is gone.
        QWidget* settingsWindow = window();
        postMessageBox(settingsWindow != this ? settingsWindow->parentWidget() : nullptr,
                       QMessageBox::Information, tr("Information"),
                       tr("Settings window will be closed (available only in Binary format)."));
        emit selectNmea();
    }
    emit readyToLeave();
}

void InterfaceWidget::setSequenceRunning(bool running)
{
    sequenceRunning = running;
    baseForm()->btnSave->setEnabled(!running);
}

int InterfaceWidget::editedInt(int groupIndex, int field) const
{
    const Values& edited = group(groupIndex).edited;
    // -1 stands for no value. A check box reads as 0 or 1, which requestCompleted() relies on for
    // NavToMaster.
    if (field >= edited.size() || !edited.at(field).isValid())
        return -1;
    return edited.at(field).toInt();
}

std::optional<int> InterfaceWidget::baudRateOfChannel(int channel) const
{
    // SPI (5) and the unknown port -1 have no baud rate here. The index sum below needs Uart1 to
    // Uart4 to stay consecutive in GroupId: channel 3 gives 0 + 3 - 1 = 2, Uart3.
    if (channel < 1 || channel > 4)
        return std::nullopt;
    const Values& received = group(Uart1 + channel - 1).received;
    if (received.isEmpty() || !received.at(0).isValid())
        return std::nullopt;
    return received.at(0).toInt();
}

bool InterfaceWidget::onSerialLink() const
{
    return controller && controller->getReaderProxy()->getConnectionMode() == CONNECTION_SERIAL_PORT;
}

void InterfaceWidget::switchLocalBaudRate(int baudRate)
{
    baudRateService->setController(controller);
    baudRateService->setPortBaudRate(baudRate);
}

void InterfaceWidget::reportBaudRateFound()
{
    if (controller)
        controller->getReaderProxy()->reportBaudRateMaster(true);
}

void InterfaceWidget::setInterfaceMode(INTERFACE_MODE mode)
{
    // The mode goes to three places, the model, the receiver engine and the parser, and each is
    // skipped on its own when the pointer it is reached through is null. The engine call is the
    // setter the NavFormat group also uses.
    if (model)
        model->setInterfaceMode(mode);
    if (BinaryConfigurator* e = engine())
        e->setInterfaceMode(mode);
    if (controller)
        controller->getParserProxy()->defineProtocol(mode);
}

void InterfaceWidget::showInformation(const QString& text)
{
    postMessageBox(window(), QMessageBox::Information, tr("Information"), text);
}
