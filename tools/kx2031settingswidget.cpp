/*
 * Reads and writes registers of two chips through an engine whose answers come later as signals.
 * Each read gets an id and waits in pendingReads; a reply or failure takes the oldest entry with
 * its chip and address, and a value is then decoded into the form. A read-modify-write remembers
 * the ids of its own reads and writes when one of those values arrives, so the bits it does not
 * change keep what the chip held. Switching chips clears the fields and cancels these operations,
 * but the reads stay listed so that their replies still match.
 */
#include "tools/kx2031settingswidget.h"

#include "common/numberinput.h"
#include "common/postedmessagebox.h"
#include "command/binaryconfigurator.h"
#include "core/controller.h"
#include "ui_kx2031settingswidget.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// Bits 17, 20 and 21 of register 55. They lie in its upper half, which decodeRegister shows as
// control, while the lower half is status.
constexpr quint32 kRfAgcOnBit = 0x00020000;
constexpr quint32 kTrimAdcBit = 0x00100000;
constexpr quint32 kRestartBit = 0x00200000;
constexpr uchar kRegAgcControl = 55;
constexpr uchar kRegAkConfig = 29;
constexpr uchar kRegAgcValues = 56;

QString hexText(quint32 value)
{
    return QStringLiteral("0x") + QString::number(value, 16);
}

} // namespace

KX2031SettingsWidget::KX2031SettingsWidget(QWidget* parent, Qt::WindowFlags f)
    : QWidget(parent, f), ui(new Ui::KX2031SettingsWidget)
{
    // Also connects the on_..._clicked slots by object name, so renaming a button or its slot
    // breaks the link without a compile error.
    ui->setupUi(this);
    // A closed window must not stay connected to the engine.
    setAttribute(Qt::WA_DeleteOnClose);
    // Needs the widgets made by setupUi.
    initView();
    connect(ui->radBtnKX2031N0, &QRadioButton::toggled, this, &KX2031SettingsWidget::initView);
    connect(ui->radBtnKX2031N1, &QRadioButton::toggled, this, &KX2031SettingsWidget::initView);
    // A value read from the other chip must not be written back to this one.
    connect(ui->radBtnKX2031N0, &QRadioButton::toggled, this,
            &KX2031SettingsWidget::cancelOperations);
}

KX2031SettingsWidget::~KX2031SettingsWidget()
{
    delete ui;
}

void KX2031SettingsWidget::setController(Controller* in_controller)
{
    // The null signal and slot remove every connection from the old engine to this widget, so
    // replies are not handled twice after a change of controller.
    if (controller)
        disconnect(controller->getBinaryConfigurator(), nullptr, this, nullptr);
    controller = in_controller;
    // Null detaches the widget: reads then return 0 and writes do nothing.
    if (!controller)
        return;
    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    engine->dropQueuedCommands();
    connect(engine, &BinaryConfigurator::kx2031RegRead, this,
            &KX2031SettingsWidget::kx2031RegRead);
    connect(engine, &BinaryConfigurator::kx2031RegFailed, this,
            &KX2031SettingsWidget::kx2031RegFailed);
}

int KX2031SettingsWidget::selectedChip() const
{
    return ui->radBtnKX2031N1->isChecked() ? 1 : 0;
}

// Returns the id of the read, or 0 without a controller. Ids start at 1, so 0 can never match a
// group.
quint64 KX2031SettingsWidget::readRegister(uchar address, bool showRaw)
{
    if (!controller)
        return 0;
    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    ReadGroup group;
    group.chip = selectedChip();
    group.address = address;
    group.showRaw = showRaw;
    const quint64 id = nextGroupId++;
    // Both records are made before the request goes out, so that a reply finds them.
    readGroups.insert(id, group);
    pendingReads.append({group.chip, address, id});
    if (group.chip == 0)
        engine->requestKx2031N0Reg(address);
    else
        engine->requestKx2031N1Reg(address);
    return id;
}

// Writes to the chip selected at the moment of the call. On the way from a reply this is the chip
// that was read, because takeValue has already turned away values of the other one.
void KX2031SettingsWidget::writeRegister(uchar address, quint32 value)
{
    if (!controller)
        return;
    if (selectedChip() == 0)
        controller->getBinaryConfigurator()->setKx2031N0Reg(address, value);
    else
        controller->getBinaryConfigurator()->setKx2031N1Reg(address, value);
}

// The group of the oldest read of this register still waiting, taken off the
// waiting list; 0 when none waits.
quint64 KX2031SettingsWidget::takePendingRead(int chip, uchar address)
{
    for (int i = 0; i < pendingReads.size(); ++i) {
        if (pendingReads.at(i).chip == chip && pendingReads.at(i).address == address) {
            const quint64 id = pendingReads.at(i).group;
            pendingReads.removeAt(i);
            return id;
        }
    }
    return 0;
}

void KX2031SettingsWidget::kx2031RegRead(int chip, uchar address, uint in_value)
{
    const quint64 id = takePendingRead(chip, address);
    // An answer that matches no waiting read gives id 0 and is ignored.
    if (!readGroups.contains(id))
        return;
    takeValue(id, in_value);
    // Only now, because takeValue looks the group up by its id.
    readGroups.remove(id);
}

void KX2031SettingsWidget::kx2031RegFailed(int chip, uchar address)
{
    // A failure uses up its waiting entry just as a value does; otherwise the next reply for this
    // register would be matched to the wrong read.
    const quint64 id = takePendingRead(chip, address);
    if (!readGroups.contains(id))
        return;
    giveUp(id);
    readGroups.remove(id);
}

void KX2031SettingsWidget::takeValue(quint64 id, uint value)
{
    const ReadGroup group = readGroups.value(id);
    // A value of the chip no longer chosen is neither shown nor decoded.
    if (group.chip != selectedChip())
        return giveUp(id);
    // Address in decimal and value in hex, the form in which on_btnWriteRegister_clicked reads the
    // value back.
    if (group.showRaw) {
        ui->editAddress->setText(QString::number(group.address));
        ui->editValue->setText(QString::number(value, 16));
    }
    decodeRegister(group.address, value, id);
    giveUp(id); // an operation that did not run on this value never will
}

// Takes one read away from whichever operation waits for it. The operation ends only when its last
// read is gone: with ids 5 and 6 waiting, a failure of 5 leaves 6 able to complete it.
void KX2031SettingsWidget::giveUp(quint64 id)
{
    for (Operation* operation : {&rfAgc, &trimAdc, &akHostMode}) {
        if (operation->groups.remove(id) && operation->groups.isEmpty())
            operation->pending = false;
    }
}

// Leaves pendingReads and readGroups alone: the replies still come and must be matched in order,
// but no longer cause a write.
void KX2031SettingsWidget::cancelOperations()
{
    for (Operation* operation : {&rfAgc, &trimAdc, &akHostMode})
        *operation = Operation();
}

void KX2031SettingsWidget::startOperation(Operation& operation, uchar address)
{
    operation.pending = true;
    // The id is known only after this call, so the reply must arrive later than the insert below.
    // Repeated clicks add more ids, and the first value to arrive serves them all.
    const quint64 id = readRegister(address, false);
    if (id)
        operation.groups.insert(id);
}

// Shows the value in the fields of its register and, if the read belongs to a waiting operation,
// writes the changed value back. Registers without a case are left undecoded.
void KX2031SettingsWidget::decodeRegister(uchar address, quint32 value, quint64 group)
{
    const quint32 low = value & 0xFFFF;
    const quint32 high = value >> 16;
    switch (address) {
    case 12:
        ui->editTbiRefBand1->setText(hexText(low));
        ui->editTbiRefBand2->setText(hexText(high));
        break;
    case 13:
        ui->editTbiRefBand3->setText(hexText(low));
        ui->editTbiRefBand4->setText(hexText(high));
        break;
    case 14:
        ui->editTbiRefCx->setText(hexText(low));
        break;
    case kRegAkConfig:
        // The mode is in the top two bits and the rest is kept: 0x40000005 with mode 2 becomes
        // 0x80000005. Any other read only shows the mode, 0 to 3, which is also the index in the
        // combo box.
        if (akHostMode.pending && akHostMode.groups.contains(group)) {
            akHostMode = Operation();
            writeRegister(kRegAkConfig, (value & 0x3FFFFFFF) | (quint32(hostMode) << 30));
        } else {
            ui->cBoxAkHostMode->setCurrentIndex(int(value >> 30));
        }
        break;
    case 36:
    case 37:
    case 38:
    case 39: {
        QLineEdit* const bands[] = {ui->editFrqBand1, ui->editFrqBand2, ui->editFrqBand3,
                                    ui->editFrqBand4};
        // Addresses 36 to 39 give indexes 0 to 3. The word is signed, so a set top bit means a
        // negative frequency.
        bands[address - 36]->setText(frequencyText(static_cast<qint32>(value)));
        break;
    }
    case kRegAgcControl: {
        ui->editControl->setText(hexText(high));
        QPalette palette = ui->labelStatus->palette();
        // Red needs an exact match of the whole lower half with one of these four values.
        const bool alarm = low == 0x0100 || low == 0x0200 || low == 0x0400 || low == 0x0800;
        palette.setColor(QPalette::WindowText, alarm ? Qt::red : Qt::black);
        ui->labelStatus->setPalette(palette);
        ui->editStatus->setText(hexText(low));
        const bool agcOn = (value & kRfAgcOnBit) != 0;
        // Only the button that would change the present state is visible.
        ui->btnRfAgcOn->setVisible(!agcOn);
        ui->btnRfAgcOff->setVisible(agcOn);
        // A plain read of register 55 refreshes the form but must not set off a write, even while
        // an operation waits for its own read.
        const bool own = (rfAgc.pending && rfAgc.groups.contains(group))
                         || (trimAdc.pending && trimAdc.groups.contains(group));
        if (!own)
            break;
        // Both operations pending: one write carries both changes.
        quint32 written = value;
        bool write = false;
        // Saved here because rfAgc is reset before it is needed.
        const bool readBack = rfAgc.pending;
        if (rfAgc.pending) {
            written = rfAgcOn ? (written | kRfAgcOnBit) : (written & ~kRfAgcOnBit);
            write = true;
        }
        // With the bit already set there is nothing to change, so trimming alone causes no write.
        // With both pending and AGC going on, 0x00000100 becomes 0x00120100.
        if (trimAdc.pending && !(value & kTrimAdcBit)) {
            written |= kTrimAdcBit;
            write = true;
        }
        // Both are finished by this one value. Reads still on their way for either of them will
        // only refresh the form.
        rfAgc = Operation();
        trimAdc = Operation();
        if (write)
            writeRegister(kRegAgcControl, written);
        // Belongs to no operation, so its value updates the buttons and cannot start another
        // write.
        if (readBack)
            readRegister(kRegAgcControl, false);
        break;
    }
    case kRegAgcValues: {
        QLineEdit* const agc[] = {ui->editAgc01, ui->editAgc02, ui->editAgc03, ui->editAgc04,
                                  ui->editAgc11, ui->editAgc12, ui->editAgc13, ui->editAgc14};
        // Eight fields of four bits, lowest first: 0x87654321 shows 1 in editAgc01 and 8 in
        // editAgc14.
        for (int k = 0; k < 8; ++k)
            agc[k]->setText(QString::number((value >> (4 * k)) & 0xF));
        break;
    }
    case 57:
    case 58: {
        QLineEdit* const first[] = {ui->editIfa01, ui->editIfa02, ui->editIfa03, ui->editIfa04};
        QLineEdit* const second[] = {ui->editIfa11, ui->editIfa12, ui->editIfa13, ui->editIfa14};
        QLineEdit* const* ifa = address == 57 ? first : second;
        // One field per byte, of which the low five bits count, so the range is 0 to 31.
        for (int k = 0; k < 4; ++k)
            ifa[k]->setText(QString::number((value >> (8 * k)) & 0x1F));
        break;
    }
    case 60:
        // Low byte first, padded to two digits: 0x0A05 shows as "0x05 0x0a".
        ui->editTrimADC->setText(QStringLiteral("0x%1 0x%2")
                                     .arg(value & 0xFF, 2, 16, QLatin1Char('0'))
                                     .arg((value >> 8) & 0xFF, 2, 16, QLatin1Char('0')));
        break;
    default:
        break;
    }
}

// Scales the word as a signed fraction of 2^32 times 53: 0x40000000 is a quarter and gives
// 13.250000. The results run from -26.5 to just below 26.5.
QString KX2031SettingsWidget::frequencyText(qint32 word)
{
    return QString::number(word / 4294967296.0 * 53.0, 'f', 6);
}

void KX2031SettingsWidget::initView()
{
    ui->editRfAgcValue->setText(QStringLiteral("6"));
    ui->editAddress->setText(QStringLiteral("0"));
    QLineEdit* const cleared[] = {
        ui->editValue,       ui->editFrqBand1,    ui->editFrqBand2,    ui->editFrqBand3,
        ui->editFrqBand4,    ui->editTbiRefBand1, ui->editTbiRefBand2, ui->editTbiRefBand3,
        ui->editTbiRefBand4, ui->editTbiRefCx,    ui->editTrimADC,     ui->editAgc01,
        ui->editAgc02,       ui->editAgc03,       ui->editAgc04,       ui->editAgc11,
        ui->editAgc12,       ui->editAgc13,       ui->editAgc14,       ui->editIfa01,
        ui->editIfa02,       ui->editIfa03,       ui->editIfa04,       ui->editIfa11,
        ui->editIfa12,       ui->editIfa13,       ui->editIfa14,       ui->editControl,
        ui->editStatus};
    for (QLineEdit* edit : cleared)
        edit->clear();
    // Runs again on each chip change, so the old entries must go first. They are added in order
    // because the index is used as the mode value.
    ui->cBoxAkHostMode->clear();
    for (int mode = 0; mode < 4; ++mode)
        ui->cBoxAkHostMode->addItem(tr("AK_host_mode %1").arg(mode));
    ui->cBoxAkHostMode->setCurrentIndex(0);
    ui->btnRfAgcOn->hide();
    ui->btnRfAgcOff->show();
}

void KX2031SettingsWidget::showValueError(const QString& field, const QString& text)
{
    postMessageBox(this, QMessageBox::Critical, tr("Error incorrect value"),
                   tr("%1: \"%2\" is not a valid value.").arg(field, text));
}

void KX2031SettingsWidget::on_btnReadRegister_clicked()
{
    const auto address = parseInteger(ui->editAddress->text(), 0, 255);
    if (!address)
        return showValueError(tr("Address"), ui->editAddress->text());
    readRegister(uchar(*address), true);
}

// Each of these registers has a case in decodeRegister. The reads belong to no operation, so they
// only fill the form.
void KX2031SettingsWidget::on_btnRead_clicked()
{
    for (const uchar address : {12, 13, 14, 29, 36, 37, 38, 39, 55, 56, 57, 58, 60})
        readRegister(address, false);
}

void KX2031SettingsWidget::on_btnRfAgcOn_clicked()
{
    // Looked at when the value arrives, so the last click wins: On and then Off before the first
    // reply writes Off once.
    rfAgcOn = true;
    startOperation(rfAgc, kRegAgcControl);
}

void KX2031SettingsWidget::on_btnRfAgcOff_clicked()
{
    rfAgcOn = false;
    startOperation(rfAgc, kRegAgcControl);
}

void KX2031SettingsWidget::on_btnTrimAdc_clicked()
{
    startOperation(trimAdc, kRegAgcControl);
}

void KX2031SettingsWidget::on_btnAkHostModeWrite_clicked()
{
    // Kept from the moment of the click, so a later choice in the box does not alter this write.
    // An empty selection has index -1, which would otherwise shift into mode 3.
    hostMode = qMax(0, ui->cBoxAkHostMode->currentIndex());
    startOperation(akHostMode, kRegAkConfig);
}

void KX2031SettingsWidget::on_btnWriteRegister_clicked()
{
    const auto address = parseInteger(ui->editAddress->text(), 0, 255);
    if (!address)
        return showValueError(tr("Address"), ui->editAddress->text());
    // Hex without regard to the address format, over the full 32 bits: "1F" writes 31.
    const auto value = parseInteger(ui->editValue->text(), 0, 0xFFFFFFFFLL, 16);
    if (!value)
        return showValueError(tr("Value"), ui->editValue->text());
    writeRegister(uchar(*address), quint32(*value));
}

void KX2031SettingsWidget::on_btnWriteRfAgc_clicked()
{
    const auto value = parseInteger(ui->editRfAgcValue->text(), INT32_MIN, INT32_MAX);
    if (!value)
        return showValueError(tr("IFA AGC Gain"), ui->editRfAgcValue->text());
    // Replaces the whole register without reading it first. Negative input keeps its two's
    // complement bits: -1 writes 0xFFFFFFFF, which reads back as 15 in all eight fields.
    writeRegister(kRegAgcValues, static_cast<quint32>(static_cast<qint32>(*value)));
}

void KX2031SettingsWidget::on_btnRestart_clicked()
{
    // Sent without a read, so every other bit of register 55 goes out as zero.
    if (confirmRestart())
        writeRegister(kRegAgcControl, kRestartBit);
}

bool KX2031SettingsWidget::confirmRestart()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Restart confirmation"),
                    tr("Are you sure you want to restart?"),
                    QMessageBox::Yes | QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(tr("Yes"));
    box.button(QMessageBox::Cancel)->setText(tr("Cancel"));
    box.setDefaultButton(QMessageBox::Yes);
    // Blocks until answered, while engine signals are still delivered. Enter confirms; Escape or
    // closing the box counts as Cancel.
    return box.exec() == QMessageBox::Yes;
}
