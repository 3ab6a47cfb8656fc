/*
 * Shows the receiver's output messages as check boxes and sends the groups whose set of values
 * changed. A table of eight groups drives it, and a switch is handled as a set with at most one
 * value, so both kinds share the same path. A report enters through its slot and fills received
 * and the boxes; save rebuilds edited from the boxes and compares the two. Message sets are taken
 * from the raw reply bytes, so bits without a box survive a save.
 */
#include "settings/pages/rawdatapersonalwidget.h"

#include "settings/pages/pagefields.h"
#include "ui_rawdatapersonalwidget.h"

#include <algorithm>

namespace {

// Groups hold plain ints so that one type serves three enums; the values are cast back just before
// the engine is called.
template<typename T>
QVector<T> fromInts(const QVector<int>& values)
{
    QVector<T> typed;
    for (int value : values)
        typed << static_cast<T>(value);
    return typed;
}

// The 1 must equal the value given to the switch's box in the table, because storeGroup ticks a
// box when the list contains its value.
QVector<int> onOff(bool on)
{
    return on ? QVector<int>{1} : QVector<int>{};
}

} // namespace

RawDataPersonalWidget::RawDataPersonalWidget(QWidget* parent)
    : AbstractConfigurationWidget(parent)
    , ui(new Ui::RawDataPersonalWidget)
{
    ui->setupUi(placeholder());
    using B = BinaryConfigurator;
    auto flag = [](void (B::*set)(bool)) {
        return [set](B& engine, const QVector<int>& values) { (engine.*set)(!values.isEmpty()); };
    };
    // The first number ties a row to its slot below and to the ids in requestError. The value
    // beside a message box serves twice: as the bit number looked up in the reply and as the entry
    // passed to the setter.
    groups = {
        {16, tr("RTCM3 Enable"), &B::requestEnableRtcm, {{ui->chBoxRtcmEnable, 1}}, false,
         flag(&B::setEnableRtcm)},
        {18, tr("RTCM2KVXB"), &B::requestRtcm2Kvxb, {{ui->chBoxRtcm2Kvxb, 1}}, false,
         flag(&B::setRtcm2Kvxb)},
        {17, tr("RTCM3 messages"), &B::requestRtsmMaskData,
         {{ui->chBoxRtcm1004_1012, RTCM_1004_1012}, {ui->chBoxRtcm1019, RTCM_1019},
          {ui->chBoxRtcm1020, RTCM_1020}, {ui->chBoxRtcm1006, RTCM_1006},
          {ui->chBoxRtcmMSM7, RTCM_MSM7}, {ui->chBoxRtcm1042, RTCM_1042},
          {ui->chBoxRtcm1046, RTCM_1046}, {ui->chBoxRtcm1041, RTCM_1041}},
         true,
         [](B& engine, const QVector<int>& values) {
             // The setter gets the complete set, not the difference: ticked boxes plus the
             // reported values that have no box.
             engine.setRtsmMaskData(fromInts<RTCM_MASK>(values));
         }},
        {48, tr("NOVATEL Enable"), &B::requestEnableNovatel, {{ui->chBoxNovatelEnable, 1}}, false,
         flag(&B::setEnableNovatel)},
        {50, tr("NOVATEL2KVXB"), &B::requestNovatel2Kvxb, {{ui->chBoxNovatel2Kvxb, 1}}, false,
         flag(&B::setNovatel2Kvxb)},
        {49, tr("NOVATEL messages"), &B::requestNovatelMaskData,
         {{ui->chBoxRANGE, NOVATEL_RANGE}, {ui->chBoxRANGECMP, NOVATEL_RANGECMP},
          {ui->chBoxGPSEPH, NOVATEL_GPSEPH}, {ui->chBoxGLOEPH, NOVATEL_GLOEPH},
          {ui->chBoxGLOCLOCK, NOVATEL_GLOCLOCK}, {ui->chBoxBESTPOS, NOVATEL_BESTPOS},
          {ui->chBoxBDSEPHEMERIS, NOVATEL_BDSEPHEMERIS}, {ui->chBoxGALINAV_EPH, NOVATEL_GALINAV_EPH},
          {ui->chBoxIRNEPHEMERIS, NOVATEL_IRNEPHEMERIS}, {ui->chBoxIONUTC, NOVATEL_IONUTC}},
         true,
         [](B& engine, const QVector<int>& values) {
             engine.setNovatelMaskData(fromInts<NOVATEL_MASK>(values));
         }},
        {32, tr("KVXB Enable"), &B::requestEnableKvxb, {{ui->chBoxKvxbEnable, 1}}, false,
         flag(&B::setEnableKvxb)},
        {33, tr("KVXB messages"), &B::requestKvxbMaskData,
         {{ui->chBoxKvxbMaskRtk, KVXB_RTK_OBS}, {ui->chBoxKvxbMaskRinex, KVXB_RINEX_OBS},
          {ui->chBoxKvxbMaskExt1, KVXB_EXT1}, {ui->chBoxKvxbMaskExt2, KVXB_EXT2},
          {ui->chBoxKvxbMaskGlo, KVXB_GLO_EPH}, {ui->chBoxKvxbMaskGps, KVXB_GPS_EPH},
          {ui->chBoxKvxbMaskGal, KVXB_GAL_EPH}, {ui->chBoxKvxbMaskBdo, KVXB_BDO_EPH},
          {ui->chBoxKvxbMaskIrn, KVXB_IRN_EPH}, {ui->chBoxKvxbMaskIonutc, KVXB_IONUTC}},
         true,
         [](B& engine, const QVector<int>& values) {
             engine.setKvxbMaskData(fromInts<KVXB_MASK>(values));
         }},
    };
    for (Group& group : groups)
        clearGroup(group);
}

RawDataPersonalWidget::~RawDataPersonalWidget()
{
    delete ui;
}

void RawDataPersonalWidget::setController(Controller* newController)
{
    using B = BinaryConfigurator;
    using P = RawDataPersonalWidget;
    B* engine = bindController(newController);
    if (!engine)
        return;
    connect(engine, &B::requestError, this, &P::requestError);
    connect(engine, &B::isEnableRtcmChanged, this, &P::isEnableRtcmChanged);
    connect(engine, &B::isRtcm2KvxbChanged, this, &P::isRtcm2KvxbChanged);
    // The three mask slots read the reply while it is being decoded, so they must run inside the
    // signal's emission; a queued connection would come too late for that.
    connect(engine, &B::rtsmMaskDataChanged, this, &P::rtsmMaskDataChanged);
    connect(engine, &B::isEnableNovatelChanged, this, &P::isEnableNovatelChanged);
    connect(engine, &B::isNovatel2KvxbChanged, this, &P::isNovatel2KvxbChanged);
    connect(engine, &B::novatelMaskDataChanged, this, &P::novatelMaskDataChanged);
    connect(engine, &B::isEnableKvxbChanged, this, &P::isEnableKvxbChanged);
    connect(engine, &B::kvxbMaskDataChanged, this, &P::kvxbMaskDataChanged);
}

void RawDataPersonalWidget::refresh()
{
    if (!controller)
        return;
    // Clearing comes before the requests so that it cannot wipe an answer. Unsaved edits are
    // dropped, and a group that gets no reply stays unknown instead of showing an old state.
    for (Group& group : groups)
        clearGroup(group);
    for (const Group& group : groups)
        (controller->getBinaryConfigurator()->*group.request)();
}

void RawDataPersonalWidget::save()
{
    if (!controller)
        return;
    QStringList notSaved;
    for (Group& group : groups) {
        readGroup(group);
        // A message set never reported may hold messages the boxes do not show.
        if (group.isMask && !group.known) {
            // With no box ticked there is no choice to report as lost, so the group is passed over
            // silently. Either way the other groups are still saved.
            if (!group.edited.isEmpty())
                notSaved << group.name;
            continue;
        }
        // The lists can differ in order while meaning the same: a reply gives {2, 9} in bit order,
        // and the boxes may give {9, 2} in table order.
        if (sameSet(group.received, group.edited))
            continue;
        group.send(*controller->getBinaryConfigurator(), group.edited);
        // Assumes the receiver accepts the set; a refusal makes requestError read it back.
        group.received = group.edited;
    }
    if (!notSaved.isEmpty())
        PageNotice::notSaved(this, notSaved);
}

void RawDataPersonalWidget::clearGroup(Group& group)
{
    for (const auto& entry : group.boxes)
        setUnknown(entry.first);
    // For a switch an empty list also means off, so after a clear only a ticked box makes save
    // send it.
    group.received.clear();
    group.edited.clear();
    group.known = false;
}

// Boxes whose value is absent from the list are unticked. Values that have no box stay in
// received, where readGroup finds them later.
void RawDataPersonalWidget::storeGroup(int getId, const QVector<int>& values)
{
    for (Group& group : groups) {
        if (group.getId != getId)
            continue;
        group.received = values;
        group.edited = values;
        group.known = true;
        for (const auto& entry : group.boxes)
            entry.first->setChecked(values.contains(entry.second));
    }
}

void RawDataPersonalWidget::storeMaskGroup(int getId)
{
    const QByteArray reply = engine() ? engine()->replyBeingDecoded() : QByteArray();
    if (reply.isEmpty()) {
        // Nothing to tell which bits are on: the group stays unknown.
        for (Group& group : groups)
            if (group.getId == getId)
                clearGroup(group);
        return;
    }
    // Bit v is bit v % 8 of byte v / 8; the set carries 32 bits.
    QVector<int> values;
    // Reply bytes 0x05 0x02 give 0, 2 and 9, as 9 is bit 1 of byte 1. A reply shorter than four
    // bytes ends the loop early and its missing bits count as off. The cast to quint8 keeps a byte
    // such as 0x80 from turning negative before the shift.
    for (int v = 0; v < 32 && v / 8 < reply.size(); ++v)
        if ((quint8(reply.at(v / 8)) >> (v % 8)) & 1)
            values << v;
    storeGroup(getId, values);
}

// The values of the checked boxes, and those reported that have no box: the
// page cannot show them, so it keeps them.
void RawDataPersonalWidget::readGroup(Group& group)
{
    // With received {2, 9, 20}, boxes for 2 and 9 only, and 9 unticked, the first loop keeps 20
    // and the second adds 2. The result {20, 2} turns off 9 alone.
    QVector<int> values;
    for (int value : qAsConst(group.received)) {
        const bool hasBox = std::any_of(group.boxes.begin(), group.boxes.end(),
                                        [value](const auto& entry) { return entry.second == value; });
        if (!hasBox)
            values << value;
    }
    for (const auto& entry : group.boxes) {
        if (entry.first->isChecked())
            values << entry.second;
    }
    group.edited = values;
}

void RawDataPersonalWidget::requestError(QPair<MsgType, unsigned char> request)
{
    if (!controller || request.first != MSG_RAW_DATA)
        return;
    // Id 17 is a failed read, so the group becomes unknown. Id 145 is 17 with the high bit set, a
    // refused write, so the group is requested again.
    for (Group& group : groups) {
        if (request.second == group.getId)
            clearGroup(group);
        else if (request.second == (group.getId | 0x80))
            (controller->getBinaryConfigurator()->*group.request)();
    }
}

// The ids in these slots must match getId in the table; for an id without a row, storeGroup
// changes nothing.
void RawDataPersonalWidget::isEnableRtcmChanged(bool isEnable) { storeGroup(16, onOff(isEnable)); }
void RawDataPersonalWidget::isRtcm2KvxbChanged(bool isData2Kvxb) { storeGroup(18, onOff(isData2Kvxb)); }
void RawDataPersonalWidget::rtsmMaskDataChanged(QVector<RTCM_MASK>) { storeMaskGroup(17); }
void RawDataPersonalWidget::isEnableNovatelChanged(bool isEnable) { storeGroup(48, onOff(isEnable)); }
void RawDataPersonalWidget::isNovatel2KvxbChanged(bool isData2Kvxb) { storeGroup(50, onOff(isData2Kvxb)); }
void RawDataPersonalWidget::novatelMaskDataChanged(QVector<NOVATEL_MASK>) { storeMaskGroup(49); }
void RawDataPersonalWidget::isEnableKvxbChanged(bool isEnable) { storeGroup(32, onOff(isEnable)); }
void RawDataPersonalWidget::kvxbMaskDataChanged(QVector<KVXB_MASK>) { storeMaskGroup(33); }
