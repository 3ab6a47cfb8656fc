/*
 * Loads, edits and writes back three groups of receiver settings: the troposphere mode, the
 * ionosphere model and the ionosphere correction. refresh() clears the groups and requests them
 * from the BinaryConfigurator, whose signals bring the replies to the slots that fill the controls
 * and keep a copy of the reported values. save() compares the controls with those copies, sends
 * the groups that differ and calls refresh() again. A group without a report is marked by -1 or a
 * false known flag, which keeps placeholder numbers from being sent. Without a controller,
 * refresh() and save() return at once.
 */
#include "settings/pages/atmosphericcorrectionswidget.h"

#include "common/numberinput.h"
#include "ui_atmosphericcorrectionswidget.h"

#include <cfloat>
#include <cmath>

namespace {
// Ids within MSG_CONFIGURATION, matched against failed requests in requestError(). A set id is its
// get id plus 128: 45 + 128 = 173 for the model.
constexpr unsigned char kGetModel = 45;
constexpr unsigned char kGetTropo = 46;
constexpr unsigned char kGetIono = 47;
constexpr unsigned char kSetModel = 173;
constexpr unsigned char kSetTropo = 174;
constexpr unsigned char kSetIono = 175;
constexpr int kMaxThreshold = 255; // one byte on the wire
// The exclusion mask: a u16 after the mode byte, source n being bit n.
constexpr int kExclusionOffset = 1;
constexpr int kExclusionSize = 2;
} // namespace

AtmosphericCorrectionsWidget::AtmosphericCorrectionsWidget(QWidget* parent)
    : AbstractConfigurationWidget(parent)
    , ui(new Ui::AtmosphericCorrectionsWidget)
{
    ui->setupUi(placeholder());
    ui->comBox_TropoCorr->clear();
    ui->comBox_TropoCorr->addItem(tr("OFF"), 0);
    ui->comBox_TropoCorr->addItem(tr("SBAS"), 1);
    ui->comBox_TropoCorr->addItem(tr("SAAST"), 2);
    // Qt selects the first item added to an empty combo box, so without this the page would start
    // with OFF chosen before the receiver has answered.
    setUnknown(ui->comBox_TropoCorr);
    ui->comBoxIonoCorrMode->clear();
    // The position here becomes the item's data and is sent as the mode, so the order matters: GAL
    // is item 5 and goes out as 5.
    const char* modes[] = {QT_TR_NOOP("OFF"),          QT_TR_NOOP("USER"),
                           QT_TR_NOOP("BDO"),          QT_TR_NOOP("IRN"),
                           QT_TR_NOOP("GPS"),          QT_TR_NOOP("GAL"),
                           QT_TR_NOOP("AUTO_GENERIC"), QT_TR_NOOP("AUTO_REGIONAL"),
                           QT_TR_NOOP("IRN_GRID"),     QT_TR_NOOP("SBAS_GRID"),
                           QT_TR_NOOP("DUAL_FRQ"),     QT_TR_NOOP("AUTO")};
    for (int i = 0; i < int(std::size(modes)); ++i)
        ui->comBoxIonoCorrMode->addItem(tr(modes[i]), i);
    setUnknown(ui->comBoxIonoCorrMode);
    modelEdits = {ui->lineEdit_A0, ui->lineEdit_A1, ui->lineEdit_A2, ui->lineEdit_A3,
                  ui->lineEdit_B0, ui->lineEdit_B1, ui->lineEdit_B2, ui->lineEdit_B3};
    // The number is both the source's mode in the combo box and its bit in the mask; OFF (0) and
    // AUTO (11) have no box. The order counts too, as ionoCorrChanged() matches entry p with
    // element p of the reported mask: GPS is element 3, but source 4.
    exclusionBoxes = {{ui->chBoxExludeMask_User, 1},         {ui->chBoxExludeMask_BDO, 2},
                      {ui->chBoxExludeMask_IRN, 3},          {ui->chBoxExludeMask_GPS, 4},
                      {ui->chBoxExludeMask_GAL, 5},          {ui->chBoxExludeMask_Auto_Generic, 6},
                      {ui->chBoxExludeMask_Auto_Regional, 7}, {ui->chBoxExludeMask_IRN_Grid, 8},
                      {ui->chBoxExludeMask_SBAS_Grid, 9},    {ui->chBoxExludeMask_DUAL_FRQ, 10}};
    modelReceived = QVector<float>(kModelSize, -1.0f);
}

AtmosphericCorrectionsWidget::~AtmosphericCorrectionsWidget()
{
    delete ui;
}

void AtmosphericCorrectionsWidget::setController(Controller* newController)
{
    using B = BinaryConfigurator;
    using A = AtmosphericCorrectionsWidget;
    B* engine = bindController(newController);
    if (!engine)
        return;
    connect(engine, &B::requestError, this, &A::requestError);
    connect(engine, &B::tropoCorrModeChanged, this, &A::tropoCorrModeChanged);
    connect(engine, &B::ionoModelChanged, this, &A::ionoModelChanged);
    connect(engine, &B::ionoCorrChanged, this, &A::ionoCorrChanged);
}

void AtmosphericCorrectionsWidget::refresh()
{
    if (!controller)
        return;
    // Clearing comes first, so a group whose reply fails to come stays unknown instead of showing
    // old values.
    clearTropo();
    clearModel();
    clearIono();
    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    engine->requestTropoCorrMode();
    engine->requestIonoModel();
    engine->requestIonoCorr();
}

void AtmosphericCorrectionsWidget::clearTropo()
{
    setUnknown(ui->comBox_TropoCorr);
    tropoReceived = -1;
}

void AtmosphericCorrectionsWidget::clearModel()
{
    for (QLineEdit* edit : qAsConst(modelEdits))
        shown.clear(edit);
    // Kept at eight elements even when unknown, because save() indexes it without checking the
    // size.
    modelReceived = QVector<float>(kModelSize, -1.0f);
    modelKnown = false;
}

void AtmosphericCorrectionsWidget::clearIono()
{
    setUnknown(ui->comBoxIonoCorrMode);
    shown.clear(ui->lineEditIonoCorrTrashold);
    for (const auto& entry : qAsConst(exclusionBoxes))
        setUnknown(entry.first);
    // These lie outside the item values 0 to 11 and the accepted thresholds 0 to 255, so an entry
    // made while the group is unknown counts as a change.
    ionoModeReceived = -1;
    thresholdReceived = -1.0f;
    excludedReceived.clear();
    unshownExclusions = 0;
    ionoKnown = false;
}

QVector<int> AtmosphericCorrectionsWidget::checkedSources() const
{
    QVector<int> sources;
    for (const auto& entry : exclusionBoxes) {
        if (entry.first->isChecked())
            sources << entry.second;
    }
    return sources;
}

// Reads and checks the fields first and sends afterwards. A refused field ends the save before the
// first set call, so nothing is sent and refresh() does not wipe what was typed. A group that
// can't be sent whole is named in notSaved and does not hold back the others.
void AtmosphericCorrectionsWidget::save()
{
    if (!controller)
        return;
    QStringList refused;
    QStringList notSaved;

    // A value without an item shows no selection; left alone, it stays.
    const int tropoEdited = isUnknown(ui->comBox_TropoCorr->currentIndex())
                                ? tropoReceived
                                : ui->comBox_TropoCorr->currentData().toInt();

    // Starts from the reported floats because the fields show six decimals. A coefficient of
    // 0.000000012 shows as 0.000000, yet its full value goes back if the field is left alone.
    QVector<float> modelEdited = modelReceived;
    bool modelChanged = false;
    bool modelUnknown = false;
    const QString coefficientNames[kModelSize] = {"a0", "a1", "a2", "a3", "b0", "b1", "b2", "b3"};
    for (int i = 0; i < kModelSize; ++i) {
        QLineEdit* edit = modelEdits[i];
        switch (shown.read(edit)) {
        case ShownTexts::Kept:
            break;
        case ShownTexts::Unknown:
            modelUnknown = true;
            break;
        case ShownTexts::Typed:
            if (const auto value = parseReal(edit->text(), -FLT_MAX, FLT_MAX)) {
                modelEdited[i] = float(*value);
                // A typed -1 equals the placeholder of an unknown model and would look unchanged
                // without the modelKnown test.
                modelChanged = modelChanged || modelEdited[i] != modelReceived[i] || !modelKnown;
            } else {
                refused << PageNotice::refusedField(tr("User IONO Model %1").arg(coefficientNames[i]),
                                                    edit->text(), tr("a number"));
            }
            break;
        }
    }

    const int modeEdited = isUnknown(ui->comBoxIonoCorrMode->currentIndex())
                               ? ionoModeReceived
                               : ui->comBoxIonoCorrMode->currentData().toInt();
    float thresholdEdited = thresholdReceived;
    bool thresholdUnknown = false;
    QLineEdit* thresholdEdit = ui->lineEditIonoCorrTrashold;
    switch (shown.read(thresholdEdit)) {
    case ShownTexts::Kept:
        break;
    case ShownTexts::Unknown:
        thresholdUnknown = true;
        break;
    case ShownTexts::Typed: {
        const auto value = parseReal(thresholdEdit->text(), 0, kMaxThreshold);
        // 12.5 is refused because trunc() makes it 12. This covers typed text alone: a reported
        // fraction that is left as it is stays valid.
        if (value && *value == std::trunc(*value))
            thresholdEdited = float(*value);
        else
            refused << PageNotice::refusedField(tr("Trashold, %"), thresholdEdit->text(),
                                                tr("a whole number from 0 to %1").arg(kMaxThreshold));
        break;
    }
    }
    const QVector<int> excludedEdited = checkedSources();

    if (!refused.isEmpty()) {
        PageNotice::refused(this, refused);
        return;
    }

    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    // Unlike the other two groups, this single value can be sent without a report: tropoReceived
    // is then -1, so a picked SBAS (1) differs and goes out.
    if (tropoEdited != tropoReceived && tropoEdited != -1) {
        engine->setTropoCorrMode(BinaryConfigurator::TROPO_CORR_MODE(tropoEdited));
        tropoReceived = tropoEdited;
    }
    if (modelChanged) {
        if (modelUnknown) {
            notSaved << tr("User IONO Model");
        } else {
            engine->setIonoModel(modelEdited);
            modelReceived = modelEdited;
        }
    }
    const bool ionoChanged = modeEdited != ionoModeReceived || thresholdEdited != thresholdReceived
                             || !sameSet(excludedEdited, excludedReceived);
    if (ionoChanged) {
        // Without the reported mask, the bits that have no box would be sent as zero, so the edit
        // is held back.
        if (!ionoKnown || modeEdited == -1 || thresholdUnknown) {
            notSaved << tr("IONO corrections");
        } else {
            // With BDO (2) and GPS (4) checked, 4 + 16 = 20 is added to the reported bits without
            // a box; if bit 0 was among them, the mask is 21.
            quint16 mask = unshownExclusions;
            for (int source : excludedEdited)
                mask |= quint16(1u << source);
            engine->setIonoCorrMask(BinaryConfigurator::IONO_CORR_MODE(modeEdited), thresholdEdited,
                                    mask);
            ionoModeReceived = modeEdited;
            thresholdReceived = thresholdEdited;
            excludedReceived = excludedEdited;
        }
    }
    if (!notSaved.isEmpty())
        PageNotice::notSaved(this, notSaved);
    refresh();
}

void AtmosphericCorrectionsWidget::tropoCorrModeChanged(BinaryConfigurator::TROPO_CORR_MODE mode)
{
    tropoReceived = mode;
    // A reported mode 3 has no item, so findData() gives -1 and nothing is selected, while
    // tropoReceived holds 3 for save() to compare with.
    ui->comBox_TropoCorr->setCurrentIndex(ui->comBox_TropoCorr->findData(int(mode)));
}

void AtmosphericCorrectionsWidget::ionoModelChanged(QVector<float> model)
{
    modelReceived = model;
    modelReceived.resize(kModelSize);
    modelKnown = true;
    for (int i = 0; i < kModelSize; ++i)
        shown.show(modelEdits[i], QString::number(modelReceived[i], 'f', 6));
}

void AtmosphericCorrectionsWidget::ionoCorrChanged(BinaryConfigurator::IONO_CORR_MODE mode,
                                                   float trashold, QVector<bool> exludeMask)
{
    ionoModeReceived = mode;
    ui->comBoxIonoCorrMode->setCurrentIndex(ui->comBoxIonoCorrMode->findData(int(mode)));
    thresholdReceived = trashold;
    shown.show(ui->lineEditIonoCorrTrashold, QString::number(trashold, 'g', 6));
    excludedReceived.clear();
    // If elements 0 and 3 are true, User and GPS are checked and sources 1 and 4 stored. Boxes
    // past the end of a short mask count as not excluded.
    for (int p = 0; p < exclusionBoxes.size(); ++p) {
        const bool excluded = p < exludeMask.size() && exludeMask[p];
        if (excluded)
            excludedReceived << exclusionBoxes[p].second;
        exclusionBoxes[p].first->setChecked(excluded);
    }
    // The bits without a box go back as they are; a reply without them leaves
    // the group unknown, so it is not sent.
    quint32 shownBits = 0;
    // Sources 1 to 10 give 0x7FE, which leaves 0xF801 of the two bytes without a box.
    for (const auto& entry : qAsConst(exclusionBoxes))
        shownBits |= 1u << entry.second;
    const auto unshown = unshownBits(kExclusionOffset, kExclusionSize, shownBits);
    unshownExclusions = quint16(unshown.value_or(0));
    ionoKnown = unshown.has_value();
}

// A failed get makes its group unknown. A failed set asks for the group again, since the page may
// show values the receiver did not take. Because a failed get sends no new request, repeated
// failures do not loop.
void AtmosphericCorrectionsWidget::requestError(QPair<MsgType, unsigned char> request)
{
    if (!controller || request.first != MSG_CONFIGURATION)
        return;
    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    switch (request.second) {
    case kGetTropo:
        clearTropo();
        break;
    case kGetModel:
        clearModel();
        break;
    case kGetIono:
        clearIono();
        break;
    case kSetTropo:
        engine->requestTropoCorrMode();
        break;
    case kSetModel:
        engine->requestIonoModel();
        break;
    case kSetIono:
        engine->requestIonoCorr();
        break;
    default:
        break;
    }
}
