/*
 * Edits the primary and secondary bands and the band swap of six navigation systems, together with
 * six SBAS satellite numbers. Replies to refresh() arrive through the engine's signals, fill the
 * controls and are kept as the received values. save() compares the controls with these, sends the
 * groups that changed and takes the sent values as received, without asking the receiver again.
 * Both band groups share clearBands(), storeBands() and saveBands(), which differ by the Bands
 * object passed in. A group is sent whole or not at all, because the set calls take a value for
 * each of the six rows.
 */
#include "settings/pages/constellationcontrolwidget1.h"

#include "common/numberinput.h"
#include "common/typednumbervalidator.h"
#include "ui_constellationcontrolwidget1.h"

namespace {

// Ids within MSG_CONSTELLATION. The matching set id has bit 0x80 added, so a failed swap set
// arrives as 5 | 0x80 = 133.
constexpr unsigned char kGetPrimary = 0;
constexpr unsigned char kGetSecondary = 1;
constexpr unsigned char kGetSbas = 2;
constexpr unsigned char kGetSwap = 5;

struct Item
{
    const char* text;
    int value;
};

void fill(QComboBox* combo, std::initializer_list<Item> items)
{
    combo->clear();
    for (const Item& item : items)
        combo->addItem(ConstellationControlWidget1::tr(item.text), item.value);
    // Undoes the selection Qt makes when the first item is added; otherwise an unreported row
    // would read as OFF and saveBands() would take it for a choice.
    combo->setCurrentIndex(-1);
}

} // namespace

ConstellationControlWidget1::ConstellationControlWidget1(QWidget* parent)
    : AbstractConfigurationWidget(parent)
    , ui(new Ui::ConstellationControlWidget1)
{
    ui->setupUi(placeholder());
    // One validator serves the six fields and limits them to digits. The range is left to save(),
    // since a half-typed number such as 12 has to be possible.
    auto* digits = new TypedNumberValidator(QStringLiteral("[0-9]*"), this);
    sbasFields = {ui->lineEditSbas_1, ui->lineEditSbas_2, ui->lineEditSbas_3,
                  ui->lineEditSbas_4, ui->lineEditSbas_5, ui->lineEditSbas_6};
    for (QLineEdit* field : qAsConst(sbasFields))
        field->setValidator(digits);

    const char* off = QT_TR_NOOP("OFF");
    fill(ui->comBoxGpsPrimFrq, {{off, 0}, {QT_TR_NOOP("L1"), 1}});
    fill(ui->comBoxGloPrimFrq, {{off, 0}, {QT_TR_NOOP("L1"), 1}});
    fill(ui->comBoxBdoPrimFrq, {{off, 0}, {QT_TR_NOOP("B1"), 1}});
    fill(ui->comBoxGalPrimFrq, {{off, 0}, {QT_TR_NOOP("E1"), 1}});
    fill(ui->comBoxNavicPrimFrq, {{off, 0}, {QT_TR_NOOP("L5"), 1}});
    fill(ui->comBoxSbasPrimFrq, {{off, 0}, {QT_TR_NOOP("L1"), 1}});
    fill(ui->comBoxGpsSecondFrq, {{off, 0}, {QT_TR_NOOP("L2"), 1}, {QT_TR_NOOP("L5"), 2}});
    fill(ui->comBoxGloSecondFrq, {{off, 0}, {QT_TR_NOOP("L2"), 1}});
    fill(ui->comBoxBdoSecondFrq, {{off, 0}, {QT_TR_NOOP("B2"), 1}});
    fill(ui->comBoxGalSecondFrq, {{off, 0}, {QT_TR_NOOP("E5b"), 1}, {QT_TR_NOOP("E5a"), 2}});
    fill(ui->comBoxNavicSecondFrq, {{off, 0}, {QT_TR_NOOP("S"), 1}});
    fill(ui->comBoxSbasSecondFrq, {{off, 0}, {QT_TR_NOOP("L5"), 1}});
    // Shown when the receiver reports it, never chosen by the user.
    ui->comBoxSbasSecondFrq->setItemData(1, 0, Qt::UserRole - 1);

    primary.combos = {ui->comBoxGpsPrimFrq, ui->comBoxGloPrimFrq, ui->comBoxBdoPrimFrq,
                      ui->comBoxGalPrimFrq, ui->comBoxNavicPrimFrq, ui->comBoxSbasPrimFrq};
    secondary.combos = {ui->comBoxGpsSecondFrq, ui->comBoxGloSecondFrq, ui->comBoxBdoSecondFrq,
                        ui->comBoxGalSecondFrq, ui->comBoxNavicSecondFrq, ui->comBoxSbasSecondFrq};
    swapBoxes = {{ui->chBoxSwapFrqGPS, 1}, {ui->chBoxSwapFrqGLO, 2}, {ui->chBoxSwapFrqBDO, 3},
                 {ui->chBoxSwapFrqGAL, 4}, {ui->chBoxSwapFrqNavIc, 5}, {ui->chBoxSwapFrqSBAS, 6}};
}

ConstellationControlWidget1::~ConstellationControlWidget1()
{
    delete ui;
}

void ConstellationControlWidget1::setController(Controller* newController)
{
    using B = BinaryConfigurator;
    using P = ConstellationControlWidget1;
    B* engine = bindController(newController);
    if (!engine)
        return;
    connect(engine, &B::requestError, this, &P::requestError);
    connect(engine, &B::primFrqChanged, this, &P::primFrqChanged);
    connect(engine, &B::secondFrqChanged, this, &P::secondFrqChanged);
    connect(engine, &B::sbasSatellitesChanged, this, &P::sbasSatellitesChanged);
    connect(engine, &B::swapFrqChanged, this, &P::swapFrqChanged);
}

void ConstellationControlWidget1::refresh()
{
    if (!controller)
        return;
    // Nothing is cleared here: the old values stay until a reply replaces them or requestError()
    // clears the group.
    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    engine->requestPrimFrq();
    engine->requestSecondFrq();
    engine->requestSbasSatellites();
    engine->requestSwapFrq();
}

// An unreported row counts as -1, so picking a band there is a change. With no report at all, the
// group can still be sent once the six rows are picked; with five picked, one -1 remains and the
// group goes into notSaved. Returns true when the values were sent.
bool ConstellationControlWidget1::saveBands(
    Bands& bands, const QString& name, QStringList& notSaved,
    void (BinaryConfigurator::*set)(QVector<BinaryConfigurator::Frequency>))
{
    const bool known = bands.received.size() == kSystemCount;
    QVector<int> edited;
    bool changed = false;
    for (int i = 0; i < kSystemCount; ++i) {
        QComboBox* combo = bands.combos[i];
        const int kept = known ? bands.received[i] : -1;
        // No selection: unknown, or a reported value without an item, which stays.
        const int value = isUnknown(combo->currentIndex()) ? kept : combo->currentData().toInt();
        changed = changed || value != kept;
        edited << value;
    }
    if (!changed)
        return false;
    if (edited.contains(-1)) {
        notSaved << name;
        return false;
    }
    QVector<BinaryConfigurator::Frequency> values;
    // The cast takes numbers without an item too, so a reported band this page can't show goes
    // back unchanged.
    for (int value : qAsConst(edited))
        values << BinaryConfigurator::Frequency(value);
    (controller->getBinaryConfigurator()->*set)(values);
    // The next save() compares with what was just sent. If the receiver refuses it, requestError()
    // requests the group and storeBands() corrects this copy.
    bands.received = edited;
    return true;
}

void ConstellationControlWidget1::save()
{
    if (!controller)
        return;
    QStringList refused;
    QStringList notSaved;

    // An empty vector stands for unknown because uint8_t can't hold -1; the edited values are int
    // so that they can.
    const bool sbasKnown = sbasReceived.size() == kSystemCount;
    QVector<int> sbasEdited;
    bool sbasChanged = false;
    for (int i = 0; i < kSystemCount; ++i) {
        QLineEdit* field = sbasFields[i];
        const int kept = sbasKnown ? sbasReceived[i] : -1;
        int value = kept;
        if (shown.read(field) == ShownTexts::Typed) {
            const auto typed = parseInteger(field->text(), 0, kMaxSbasPrn);
            // The limits passed above let 1 to 119 through, so they are sorted out here: 0 and 120
            // are accepted, 119 is refused.
            if (typed && (*typed == 0 || *typed >= kMinSbasPrn)) {
                value = int(*typed);
            } else {
                refused << PageNotice::refusedField(
                    tr("SBAS #%1").arg(i + 1), field->text(),
                    tr("0 for none, or a PRN from %1 to %2").arg(kMinSbasPrn).arg(kMaxSbasPrn));
            }
        }
        sbasChanged = sbasChanged || value != kept;
        sbasEdited << value;
    }
    // Must stay ahead of the saveBands() calls, so that a mistyped satellite stops the save before
    // anything is sent.
    if (!refused.isEmpty()) {
        PageNotice::refused(this, refused);
        return;
    }

    saveBands(primary, tr("Primary Frequency"), notSaved, &BinaryConfigurator::setPrimFrq);
    saveBands(secondary, tr("Secondary Frequency"), notSaved, &BinaryConfigurator::setSecondFrq);

    if (sbasChanged) {
        // An unknown row would turn from -1 into 255 in the cast to uint8_t below, so the group is
        // held back.
        if (sbasEdited.contains(-1)) {
            notSaved << tr("SBAS CONSTL");
        } else {
            QVector<uint8_t> values;
            for (int i = 0; i < kSystemCount; ++i) {
                values << uint8_t(sbasEdited[i]);
                // Records the sent number as the shown text, in step with sbasReceived.
                shown.show(sbasFields[i], QString::number(sbasEdited[i]));
            }
            controller->getBinaryConfigurator()->setSbasSatellites(values);
            sbasReceived = values;
        }
    }

    const QVector<int> swapEdited = checkedSwaps();
    // An empty swapReceived is a valid report of no swaps, so a flag of its own tells it from no
    // report. Without a report, the checked boxes can't be compared and are named as not saved.
    if (!swapKnown) {
        if (!swapEdited.isEmpty())
            notSaved << tr("Swap");
    } else if (!sameSet(swapEdited, swapReceived)) {
        // The engine takes one flag per system in the order of swapBoxes, not the system numbers:
        // GPS and BDO checked are 1 and 3 in swapEdited, but true, false, true, false, false,
        // false here.
        QVector<bool> flags;
        for (const auto& entry : qAsConst(swapBoxes))
            flags << entry.first->isChecked();
        controller->getBinaryConfigurator()->setSwapFrq(flags);
        swapReceived = swapEdited;
    }
    if (!notSaved.isEmpty())
        PageNotice::notSaved(this, notSaved);
}

void ConstellationControlWidget1::clearBands(Bands& bands)
{
    for (QComboBox* combo : qAsConst(bands.combos))
        setUnknown(combo);
    bands.received.clear();
}

// Stores six entries even for a short reply, as saveBands() takes that size to mean the group is
// known. With four values, rows 5 and 6 become -1, findData() finds no item and they show no
// selection.
void ConstellationControlWidget1::storeBands(Bands& bands,
                                             const QVector<BinaryConfigurator::Frequency>& values)
{
    bands.received.clear();
    for (int i = 0; i < kSystemCount; ++i) {
        const int value = i < values.size() ? int(values[i]) : -1;
        bands.received << value;
        bands.combos[i]->setCurrentIndex(bands.combos[i]->findData(value));
    }
}

void ConstellationControlWidget1::clearSbas()
{
    for (QLineEdit* field : qAsConst(sbasFields))
        shown.clear(field);
    sbasReceived.clear();
}

void ConstellationControlWidget1::clearSwap()
{
    for (const auto& entry : qAsConst(swapBoxes))
        setUnknown(entry.first);
    swapReceived.clear();
    swapKnown = false;
}

QVector<int> ConstellationControlWidget1::checkedSwaps() const
{
    QVector<int> systems;
    for (const auto& entry : swapBoxes) {
        if (entry.first->isChecked())
            systems << entry.second;
    }
    return systems;
}

void ConstellationControlWidget1::primFrqChanged(QVector<BinaryConfigurator::Frequency> primFrq)
{
    storeBands(primary, primFrq);
}

void ConstellationControlWidget1::secondFrqChanged(QVector<BinaryConfigurator::Frequency> secondFrq)
{
    storeBands(secondary, secondFrq);
}

void ConstellationControlWidget1::sbasSatellitesChanged(QVector<uint8_t> sbasSatellites)
{
    sbasReceived = sbasSatellites;
    // The length has to be six for the loop below, and for save() to treat the satellites as
    // known.
    sbasReceived.resize(kSystemCount);
    for (int i = 0; i < kSystemCount; ++i)
        shown.show(sbasFields[i], QString::number(sbasReceived[i]));
}

// Systems past the end of a short reply count as not swapped. Element i belongs to swapBoxes[i],
// whose stored number is i + 1.
void ConstellationControlWidget1::swapFrqChanged(QVector<bool> in_swapFrq)
{
    swapReceived.clear();
    for (int i = 0; i < swapBoxes.size(); ++i) {
        const bool swapped = i < in_swapFrq.size() && in_swapFrq[i];
        if (swapped)
            swapReceived << swapBoxes[i].second;
        swapBoxes[i].first->setChecked(swapped);
    }
    swapKnown = true;
}

// A failed get clears its group, which save() then treats as unknown. A failed set fetches the
// group again, because save() has already stored the sent values as received.
void ConstellationControlWidget1::requestError(QPair<MsgType, unsigned char> request)
{
    if (!controller || request.first != MSG_CONSTELLATION)
        return;
    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    switch (request.second) {
    case kGetPrimary:
        clearBands(primary);
        break;
    case kGetSecondary:
        clearBands(secondary);
        break;
    case kGetSbas:
        clearSbas();
        break;
    case kGetSwap:
        clearSwap();
        break;
    case kGetPrimary | 0x80:
        engine->requestPrimFrq();
        break;
    case kGetSecondary | 0x80:
        engine->requestSecondFrq();
        break;
    case kGetSbas | 0x80:
        engine->requestSbasSatellites();
        break;
    case kGetSwap | 0x80:
        engine->requestSwapFrq();
        break;
    default:
        break;
    }
}
