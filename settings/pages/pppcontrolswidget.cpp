/*
 * Shows fifteen positioning parameters of the receiver in combo boxes and line edits, and sends
 * back those the user changed. One table, values, drives the page: a row ties a field to its
 * request, its setter and, for line edits, its range, and the row's index is also the low part of
 * the request number. Engine signals reach storeValue through one slot per row. Save checks all
 * rows before it sends any. A row moved without its slot index and request number would put values
 * into the wrong field.
 */
#include "settings/pages/pppcontrolswidget.h"

#include "common/numberinput.h"
#include "common/typednumbervalidator.h"
#include "ui_pppcontrolswidget.h"

#include <QKeyEvent>

#include <cmath>

namespace {
// 143 is 128 + 15, one past the last row index 14, so an error for this request belongs to no
// value.
constexpr unsigned char kResetId = 143;
}

// The order matters: the form must exist before the table takes its widgets, and the table before
// the loop that sets every field to unknown.
PPPControlsWidget::PPPControlsWidget(QWidget* parent)
    : AbstractConfigurationWidget(parent)
    , ui(new Ui::PPPControlsWidget)
{
    ui->setupUi(placeholder());
    ui->widgetSecretFields->hide();

    auto* digits = new TypedNumberValidator(QStringLiteral("[0-9]*"), this);
    auto* reals = new TypedNumberValidator(QStringLiteral("^[0-9]*[.]{1}[0-9]*$"), this);
    ui->lineEditElevationMask->setValidator(digits);
    ui->lineEditCNoMask->setValidator(digits);

    ui->comBoxEnable->clear();
    // The item data, not the position, is what save sends and storeValue looks up, so items can
    // move in the list but must keep their numbers.
    ui->comBoxEnable->addItem(tr("OFF"), 0);
    ui->comBoxEnable->addItem(tr("ON"), 1);
    ui->comBoxFrqComb->clear();
    ui->comBoxFrqComb->addItem(tr("Dual Frq"), 0);
    ui->comBoxFrqComb->addItem(tr("Iono Free"), 1);
    ui->comBoxDinamic->clear();
    ui->comBoxDinamic->addItem(tr("Static"), 0);
    ui->comBoxDinamic->addItem(tr("Kinetic"), 1);
    ui->comBoxDinamic->addItem(tr("Auto"), 2);

    using B = BinaryConfigurator;
    // These wrap setters of narrower types, so that every row can hold one function taking a
    // double. A double carries any uchar or float exactly, and save has checked the range before
    // the cast.
    auto byte = [](void (B::*set)(uchar)) {
        return [set](B& engine, double v) { (engine.*set)(uchar(v)); };
    };
    auto real = [](void (B::*set)(float)) {
        return [set](B& engine, double v) { (engine.*set)(float(v)); };
    };
    // The bounds are single-precision constants, compared with the single-precision value.
    values = {
        {Value::Combo, ui->comBoxEnable, tr("Enable"), 0, 0, 0, &B::requestEnableMode,
         [](B& e, double v) { e.setEnableMode(B::PPP_CONTROLS_ENABLE(int(v))); }},
        {Value::Combo, ui->comBoxFrqComb, tr("Frequency Combination"), 0, 0, 0,
         &B::requestFrqCombMode,
         [](B& e, double v) { e.setFrqCombMode(B::PPP_CONTROLS_FRQ_COMB(int(v))); }},
        {Value::Combo, ui->comBoxDinamic, tr("Dinamic"), 0, 0, 0, &B::requestPppDinamicMode,
         [](B& e, double v) { e.setPppDinamicMode(B::PPP_CONTROLS_DINAMIC(int(v))); }},
        {Value::Whole, ui->lineEditElevationMask, tr("Elevation Mask"), 0, 70, 0,
         &B::requestElevationMask, byte(&B::setElevationMask)},
        {Value::Whole, ui->lineEditCNoMask, tr("C/No Mask"), 10, 50, 0, &B::requestCnoMask,
         byte(&B::setCnoMask)},
        {Value::Real, ui->lineEditPostAcrEst, tr("PosAcrEst"), 0.0f, 1000.0f, 4,
         &B::requestPosAcrEst, real(&B::setPosAcrEst)},
        {Value::Real, ui->lineEditMaxObjVel, tr("MaxObjVel"), 0.0f, 1000.0f, 4,
         &B::requestMaxObjVel, real(&B::setMaxObjVel)},
        {Value::Real, ui->lineEditTau, tr("Tau"), 0.0f, 100.0f, 4, &B::requestTau,
         real(&B::setTau)},
        {Value::Real, ui->lineEditTauNoise, tr("TauNoise"), 0.0f, float(std::exp(-3.0)), 8,
         &B::requestTauNoise, real(&B::setTauNoise)},
        {Value::Real, ui->lineEditTropoAmb, tr("TropoAmb"), 0.0f, 2.0f, 4, &B::requestTropoAmb,
         real(&B::setTropoAmb)},
        {Value::Real, ui->lineEditTropoAmbNoise, tr("TropoAmbNoise"), 0.0f,
         float(std::exp(-2.0)), 8, &B::requestTropoAmbNoise, real(&B::setTropoAmbNoise)},
        {Value::Real, ui->lineEditIonoAmb, tr("IonoAmb"), 0.0f, 100.0f, 4, &B::requestIonoAmb,
         real(&B::setIonoAmb)},
        {Value::Real, ui->lineEditIonoAmbNoise, tr("IonoAmbNoise"), 0.0f, 1.0f, 8,
         &B::requestIonoAmbNoise, real(&B::setIonoAmbNoise)},
        {Value::Real, ui->lineEditRngAcrEst, tr("RngAcrEst"), 0.01f, 10.0f, 4,
         &B::requestRngAcrEst, real(&B::setRngAcrEst)},
        {Value::Real, ui->lineEditPhAcrEst, tr("PhAcrEst"), 0.001f, 0.05f, 4, &B::requestPhAcrEst,
         real(&B::setPhAcrEst)},
    };
    // The casts here and below rely on kind alone: a Combo row must hold a QComboBox and the other
    // two kinds a QLineEdit.
    for (int k = 0; k < values.size(); ++k) {
        if (values[k].kind == Value::Real)
            static_cast<QLineEdit*>(values[k].field)->setValidator(reals);
        clearValue(k);
    }
    connect(ui->btnReset, &QPushButton::clicked, this, &PPPControlsWidget::on_btnReset_clicked);
}

PPPControlsWidget::~PPPControlsWidget()
{
    delete ui;
}

void PPPControlsWidget::setController(Controller* newController)
{
    using B = BinaryConfigurator;
    using P = PPPControlsWidget;
    B* engine = bindController(newController);
    if (!engine)
        return;
    // Every signal has a slot of its own because the slot supplies the row index, which the signal
    // does not carry.
    connect(engine, &B::requestError, this, &P::requestError);
    connect(engine, &B::enableModeChanged, this, &P::enableModeChanged);
    connect(engine, &B::frqCombModeChanged, this, &P::frqCombModeChanged);
    // The PPP dynamics, not the receiver's dynamic mode of the solution settings.
    connect(engine, &B::pppDinamicModeChanged, this, &P::dinamicModeChanged);
    connect(engine, &B::elevationMaskChanged, this, &P::elevationMaskChanged);
    connect(engine, &B::cnoMaskChanged, this, &P::cnoMaskChanged);
    connect(engine, &B::posAcrEstChanged, this, &P::posAcrEstChanged);
    connect(engine, &B::maxObjVelChanged, this, &P::maxObjVelChanged);
    connect(engine, &B::tauChanged, this, &P::tauChanged);
    connect(engine, &B::tauNoiseChanged, this, &P::tauNoiseChanged);
    connect(engine, &B::tropoAmbChanged, this, &P::tropoAmbChanged);
    connect(engine, &B::tropoAmbNoiseChanged, this, &P::tropoAmbNoiseChanged);
    connect(engine, &B::ionoAmbChanged, this, &P::ionoAmbChanged);
    connect(engine, &B::ionoAmbNoiseChanged, this, &P::ionoAmbNoiseChanged);
    connect(engine, &B::rngAcrEstChanged, this, &P::rngAcrEstChanged);
    connect(engine, &B::phAcrEstChanged, this, &P::phAcrEstChanged);
}

void PPPControlsWidget::refresh()
{
    if (!controller)
        return;
    // Fields are not cleared first: a reply overwrites its field, edits included, and a failed
    // read empties it in requestError.
    for (const Value& value : qAsConst(values))
        (controller->getBinaryConfigurator()->*value.request)();
}

// Works in two passes: the first collects changes and refusals, the second sends. One refused
// field therefore stops the whole save, and the received values stay as they were for the next
// attempt.
void PPPControlsWidget::save()
{
    if (!controller)
        return;
    QStringList refused;
    QVector<QPair<int, double>> changes;
    for (int k = 0; k < values.size(); ++k) {
        const Value& value = values[k];
        if (value.kind == Value::Combo) {
            auto* combo = static_cast<QComboBox*>(value.field);
            if (isUnknown(combo->currentIndex()))
                continue; // unknown, or a reported value without an item: left as it is
            const double edited = combo->currentData().toInt();
            // An unknown value has received set to 0, which would equal the data of OFF or Static;
            // the test of known lets such a choice be sent all the same.
            if (!value.known || edited != value.received)
                changes << qMakePair(k, edited);
            continue;
        }
        auto* edit = static_cast<QLineEdit*>(value.field);
        // A reported 1.23456 is shown with four decimals as 1.2346. Left alone, it is skipped
        // here, so the rounded text never replaces the exact value.
        if (shown.read(edit) != ShownTexts::Typed)
            continue;
        std::optional<double> edited;
        QString accepted;
        if (value.kind == Value::Whole) {
            if (const auto typed = parseInteger(edit->text(), qint64(value.min), qint64(value.max)))
                edited = double(*typed);
            accepted = tr("a whole number from %1 to %2").arg(value.min).arg(value.max);
        } else {
            // These wide limits only keep the number within what a float can hold, so that the
            // casts below are defined. The row's own range is tested after the rounding.
            const auto typed = parseReal(edit->text(), -3.4e38, 3.4e38);
            // Rounding first lets the end points pass: 0.001f lies slightly above 0.001, so a
            // typed 0.001 would miss the PhAcrEst minimum as a double but meets it as a float.
            if (typed && float(*typed) >= value.min && float(*typed) <= value.max)
                edited = double(float(*typed));
            accepted = tr("a number from %1 to %2").arg(value.min).arg(value.max);
        }
        // Different text can still mean the same value: 2.0 typed over a shown 2.0000 counts as
        // typed, yet equals the received 2 and is not sent.
        if (!edited)
            refused << PageNotice::refusedField(value.name, edit->text(), accepted);
        else if (!value.known || *edited != value.received)
            changes << qMakePair(k, *edited);
    }
    if (!refused.isEmpty()) {
        PageNotice::refused(this, refused);
        return;
    }
    for (const auto& change : qAsConst(changes)) {
        Value& value = values[change.first];
        value.send(*controller->getBinaryConfigurator(), change.second);
        // The value is taken as received without waiting for an answer. If the receiver refuses
        // it, requestError reads the real one back.
        value.received = change.second;
        value.known = true;
        // The typed text becomes the shown text, so a second save finds the field unedited. Combo
        // boxes need no such step, as they are compared with received.
        if (value.kind != Value::Combo)
            shown.show(static_cast<QLineEdit*>(value.field),
                       static_cast<QLineEdit*>(value.field)->text());
    }
}

void PPPControlsWidget::handleKeyPress(QKeyEvent* event)
{
    // Only Ctrl and the key are tested, so Ctrl+Shift+S toggles the fields as well.
    if (!(event->modifiers() & Qt::ControlModifier) || event->key() != Qt::Key_S)
        return;
    advancedShown = !advancedShown;
    ui->widgetSecretFields->setVisible(advancedShown);
}

void PPPControlsWidget::on_btnReset_clicked()
{
    if (controller)
        controller->getBinaryConfigurator()->resetPppControls();
}

void PPPControlsWidget::clearValue(int k)
{
    Value& value = values[k];
    if (value.kind == Value::Combo)
        setUnknown(static_cast<QComboBox*>(value.field));
    else
        shown.clear(static_cast<QLineEdit*>(value.field));
    // The 0 is only a filler; known is what tells a reported 0 from no report.
    value.received = 0;
    value.known = false;
}

void PPPControlsWidget::storeValue(int k, double received)
{
    Value& value = values[k];
    value.received = received;
    value.known = true;
    switch (value.kind) {
    case Value::Combo: {
        auto* combo = static_cast<QComboBox*>(value.field);
        // A number without an item gives index -1, which leaves nothing selected.
        combo->setCurrentIndex(combo->findData(int(received)));
        break;
    }
    case Value::Whole:
        shown.show(static_cast<QLineEdit*>(value.field), QString::number(int(received)));
        break;
    case Value::Real:
        // The 'f' format keeps a fixed count of decimals and no exponent: 0.00001 reads 0.00001000
        // with eight decimals, but would read 0.0000 with four.
        shown.show(static_cast<QLineEdit*>(value.field),
                   QString::number(received, 'f', value.decimals));
        break;
    }
}

void PPPControlsWidget::requestError(QPair<MsgType, unsigned char> request)
{
    if (!controller || request.first != MSG_PPP || request.second == kResetId)
        return;
    // The low seven bits give the row and the high bit marks a write. Request 3 is a failed read
    // of the elevation mask, so its field becomes unknown; 131 is 128 + 3, a refused write, so the
    // value is read again to replace the one save had assumed.
    const int k = request.second & 0x7F;
    if (k >= values.size())
        return;
    if (request.second & 0x80)
        (controller->getBinaryConfigurator()->*values[k].request)();
    else
        clearValue(k);
}

// The numbers in these slots are indices into values; a row inserted in the middle shifts every
// index after it. The float arguments widen to double exactly, which the comparison in save
// depends on.
void PPPControlsWidget::enableModeChanged(BinaryConfigurator::PPP_CONTROLS_ENABLE enableMode) { storeValue(0, enableMode); }
void PPPControlsWidget::frqCombModeChanged(BinaryConfigurator::PPP_CONTROLS_FRQ_COMB frqCombMode) { storeValue(1, frqCombMode); }
void PPPControlsWidget::dinamicModeChanged(BinaryConfigurator::PPP_CONTROLS_DINAMIC dinamicMode) { storeValue(2, dinamicMode); }
void PPPControlsWidget::elevationMaskChanged(uchar elevationMask) { storeValue(3, elevationMask); }
void PPPControlsWidget::cnoMaskChanged(uchar cnoMask) { storeValue(4, cnoMask); }
void PPPControlsWidget::posAcrEstChanged(float posAcrEst) { storeValue(5, posAcrEst); }
void PPPControlsWidget::maxObjVelChanged(float maxObjVel) { storeValue(6, maxObjVel); }
void PPPControlsWidget::tauChanged(float tau) { storeValue(7, tau); }
void PPPControlsWidget::tauNoiseChanged(float tauNoise) { storeValue(8, tauNoise); }
void PPPControlsWidget::tropoAmbChanged(float tropoAmb) { storeValue(9, tropoAmb); }
void PPPControlsWidget::tropoAmbNoiseChanged(float tropoAmbNoise) { storeValue(10, tropoAmbNoise); }
void PPPControlsWidget::ionoAmbChanged(float ionoAmb) { storeValue(11, ionoAmb); }
void PPPControlsWidget::ionoAmbNoiseChanged(float ionoAmbNoise) { storeValue(12, ionoAmbNoise); }
void PPPControlsWidget::rngAcrEstChanged(float rngAcrEst) { storeValue(13, rngAcrEst); }
void PPPControlsWidget::phAcrEstChanged(float phAcrEst) { storeValue(14, phAcrEst); }
