/*
 * Drives a firmware installation from a page and keeps the page in step with the receiver. Picking
 * or typing a file name parses its header; the write button parses it again, turns the page busy
 * and hands the header, with what the version replies said about the receiver, to the installer.
 * Signals then drive the page: step reports move the bar, and the result slots meet in outcome,
 * which ends the busy state. Newer receivers need a second version request. The load mark is kept
 * as received and as edited, so that saving sends only a change.
 */
#include "settings/pages/firmwareinstallerwidget.h"

#include "common/postedmessagebox.h"
#include "settings/pages/pagefields.h"
#include "command/firmwareinstaller.h"
#include "core/parserproxy.h"
#include "ui_firmwareinstallerwidget.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

constexpr unsigned char kGetVersions = 0;
constexpr unsigned char kGetLoadMark = 6;
constexpr unsigned char kGetVersionsNew = 7;
constexpr unsigned char kSetLoadMark = 134;
constexpr int kShortestVersionReply = 6; // up to the build day
constexpr int kLongVersionReply = 9;

const QString kMask = QStringLiteral("XX");
const QString kIdMask = QStringLiteral("XXXXXXXX");
const QString kDateMask = QStringLiteral("XX.XX.XXXX");
const QString kVersionMask = QStringLiteral("XX-XX-XX-XX-XX");

// Two is a minimum width: 7 gives 07, while 123 stays 123.
QString twoDigits(unsigned value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString identifier(quint32 value)
{
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
}

// Old means below 6.60: 5.99 and 6.59 are old, 6.60 and 7.0 are not. FirmwareFileHeader::read
// applies the same limit to the file, and the two results go to the installer side by side.
bool olderThan660(quint8 major, quint8 minor)
{
    return major < 6 || (major == 6 && minor < 60);
}

// Least significant byte first; the caller must have four readable bytes. Widening before the
// shift keeps a high top byte from overflowing int.
quint32 u32At(const quint8* bytes)
{
    return quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16
           | quint32(bytes[3]) << 24;
}

} // namespace

FirmwareInstallerWidget::FirmwareInstallerWidget(QWidget* parent)
    : AbstractConfigurationWidget(parent)
    , ui(new Ui::FirmwareInstallerWidget)
    , fileChooser([](QWidget* page) {
        return QFileDialog::getOpenFileName(page, FirmwareInstallerWidget::tr("Choose file"));
    })
{
    ui->setupUi(placeholder());
    ui->prBar->setMaximum(100);
    setBusy(false);
    ui->comBoxLoadMark->clear();
    // The enum value travels as item data, so frmLoadFileChanged finds an entry by value and not
    // by its position or text.
    ui->comBoxLoadMark->addItem(QStringLiteral("Native"), int(BinaryConfigurator::NATIVE));
    ui->comBoxLoadMark->addItem(QStringLiteral("User"), int(BinaryConfigurator::USER));
    clearLoadMark();
    connect(ui->btnBrowseFilename, &QToolButton::clicked, this,
            &FirmwareInstallerWidget::on_btnBrowseFilename_clicked);
    connect(ui->btnWrite, &QPushButton::clicked, this, &FirmwareInstallerWidget::on_btnWrite_clicked);
    connect(ui->btnCancelWrite, &QPushButton::clicked, this,
            &FirmwareInstallerWidget::on_btnCancelWrite_clicked);
    // A typed name is installed with its own header, never with the one shown before.
    connect(ui->editFilename, &QLineEdit::textChanged, this, [this] { readHeader(false); });
}

FirmwareInstallerWidget::~FirmwareInstallerWidget()
{
    delete ui;
}

bool FirmwareInstallerWidget::canLeave() const
{
    if (!busy)
        return true;
    postMessageBox(const_cast<FirmwareInstallerWidget*>(this), QMessageBox::Warning,
                   tr("Installation in progress"),
                   tr("Firmware is being installed. Press Cancel to stop the installation "
                      "before you leave this page."));
    return false;
}

void FirmwareInstallerWidget::setController(Controller* newController)
{
    // Must come before bindController: afterwards controller names the new object and the former
    // installer can no longer be reached from here.
    if (controller)
        disconnect(controller->getFirmwareInstaller(), nullptr, this, nullptr);
    BinaryConfigurator* engine = bindController(newController);
    if (!engine)
        return;
    FirmwareInstaller* installer = controller->getFirmwareInstaller();
    using F = FirmwareInstallerWidget;
    connect(installer, &FirmwareInstaller::stepPassed, this, &F::stepPassed);
    connect(installer, &FirmwareInstaller::errorErase, this, &F::errorErase);
    connect(installer, &FirmwareInstaller::errorWrite, this, &F::errorWrite);
    connect(installer, &FirmwareInstaller::fileError, this, &F::fileError);
    connect(installer, &FirmwareInstaller::errorValidateFirmware, this, &F::errorValidateFirmware);
    connect(installer, &FirmwareInstaller::installationFailed, this, &F::installationFailed);
    connect(installer, &FirmwareInstaller::installationFinished, this, &F::installationFinished);
    connect(installer, &FirmwareInstaller::finish, this, &F::finish);
    connect(installer, &FirmwareInstaller::frmLoadFileChanged, this, &F::frmLoadFileChanged);
    connect(installer, &FirmwareInstaller::showFutureVersionsOld, this, &F::showFutureVersionsOld);
    connect(installer, &FirmwareInstaller::showFutureVersionsNew, this, &F::showFutureVersionsNew);
    connect(engine, &BinaryConfigurator::requestError, this, &F::requestError);
    connect(engine, &BinaryConfigurator::fwrVersionsChanged, this, &F::fwrVersionsChanged);
    connect(engine, &BinaryConfigurator::fwrVersionsNewChanged, this, &F::fwrVersionsNewChanged);
}

void FirmwareInstallerWidget::refresh()
{
    if (!controller)
        return;
    controller->getFirmwareInstaller()->requestFirmwareType();
    controller->getBinaryConfigurator()->requestFwrVersions();
}

void FirmwareInstallerWidget::save()
{
    if (!controller || busy)
        return;
    readComboData(editedLoadMark, ui->comBoxLoadMark, BinaryConfigurator::FrmLoadFile(-1));
    // The value -1 stands for an unknown mark and is not sent. With -1 received and User chosen
    // the mark goes out; with both at -1, as clearLoadMark leaves them, nothing does.
    if (editedLoadMark != receivedLoadMark && editedLoadMark != -1) {
        controller->getFirmwareInstaller()->setFirmwareType(editedLoadMark);
        // Taken as accepted at once; requestError asks for the real value if the change fails.
        receivedLoadMark = editedLoadMark;
    }
    refresh();
}

// Switches the whole page between idle and installing. Both directions reset the step count, so
// each installation starts from zero. Calling it while idle only applies the idle state again, as
// happens when readHeader reports through fileError.
void FirmwareInstallerWidget::setBusy(bool on)
{
    busy = on;
    ui->btnWrite->setVisible(!on);
    ui->btnCancelWrite->setVisible(on);
    ui->prBar->setVisible(on);
    if (!on)
        ui->prBar->setValue(0);
    stepsSeen = 0;
    // Anything else the user could do now would disturb the transfer.
    for (QWidget* widget : {static_cast<QWidget*>(baseButton(this, "btnSave")),
                            static_cast<QWidget*>(baseButton(this, "btnRefresh")),
                            static_cast<QWidget*>(ui->btnBrowseFilename),
                            static_cast<QWidget*>(ui->editFilename),
                            static_cast<QWidget*>(ui->rBtnUser),
                            static_cast<QWidget*>(ui->rBtnNative),
                            static_cast<QWidget*>(ui->comBoxLoadMark)})
        widget->setEnabled(!on);
}

void FirmwareInstallerWidget::clearLoadMark()
{
    setUnknown(ui->comBoxLoadMark);
    receivedLoadMark = editedLoadMark = BinaryConfigurator::FrmLoadFile(-1);
}

void FirmwareInstallerWidget::showCurrentMasks()
{
    ui->lineEditBuildVersion_current->setText(kVersionMask);
    ui->lineEditBuildDate_current->setText(kDateMask);
    ui->lineEditDeviceID_0_current->setText(kIdMask);
    ui->lineEditDeviceID_1_current->setText(kIdMask);
    ui->lineEditDeviceID_2_current->setText(kIdMask);
}

void FirmwareInstallerWidget::showNewMasks()
{
    ui->lineEditBuildVersion_future->setText(kVersionMask);
    ui->lineEditBuildDate_future->setText(kDateMask);
    ui->lineEditDeviceID_future->setText(kIdMask);
}

// Leaves the result in the header member, which on_btnWrite_clicked passes on, so it must run for
// the name that will be installed. The text field calls it without report, since a half-typed name
// would otherwise raise a box at each keystroke.
bool FirmwareInstallerWidget::readHeader(bool report)
{
    const QString fileName = ui->editFilename->text();
    header = FirmwareFileHeader::read(fileName, FirmwareInstaller::kMaxImageSize);
    switch (header.status) {
    case FirmwareFileHeader::Ok:
        if (header.oldFormat) {
            // The date mask is passed because read fills buildDate for the new format only.
            showFutureVersionsOld(header.majorFwr, header.minorFwr, kDateMask);
        } else {
            const quint8* v = header.recordVersion;
            showFutureVersionsNew(v[0], v[1], v[2], v[3], v[4], header.buildDate, header.primaryId,
                                  header.bootLoader);
        }
        return true;
    case FirmwareFileHeader::CannotOpen:
        showNewMasks();
        if (report)
            fileError();
        return false;
    case FirmwareFileHeader::TooSmall:
        showNewMasks();
        if (report)
            postMessageBox(this, QMessageBox::Critical, tr("Not a firmware image"),
                           tr("The file %1 holds %2 bytes, too few for a firmware image "
                              "(at least %3).")
                               .arg(fileName)
                               .arg(header.fileSize)
                               .arg(FirmwareFileHeader::kMinimumSize));
        return false;
    case FirmwareFileHeader::TooLarge:
        showNewMasks();
        if (report)
            postMessageBox(this, QMessageBox::Critical, tr("Not a firmware image"),
                           tr("The file %1 holds %2 bytes, more than the receiver's flash "
                              "takes (at most %3).")
                               .arg(fileName)
                               .arg(header.fileSize)
                               .arg(FirmwareInstaller::kMaxImageSize));
        return false;
    }
    return false;
}

void FirmwareInstallerWidget::on_btnBrowseFilename_clicked(bool)
{
    if (busy)
        return;
    const QString fileName = fileChooser(this);
    if (fileName.isEmpty())
        return;
    {
        // Without the blocker textChanged would read the header once without a report, and the
        // call below would read it again.
        const QSignalBlocker blocker(ui->editFilename);
        ui->editFilename->setText(fileName);
    }
    readHeader(true);
}

void FirmwareInstallerWidget::on_btnWrite_clicked(bool)
{
    if (!controller || busy)
        return;
    if (ui->editFilename->text().isEmpty()) {
        postMessageBox(this, QMessageBox::Critical, tr("Error"), tr("File is not selected"));
        return;
    }
    // The file may have changed since its header was shown.
    if (!readHeader(true))
        return;
    const bool native = ui->rBtnNative->isChecked();
    if (native) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Native Firmware"),
                        tr("This option is available only for developers. Are you sure that you "
                           "want to do this?"),
                        QMessageBox::Yes | QMessageBox::Cancel);
        box.setButtonText(QMessageBox::Yes, tr("Yes"));
        box.setButtonText(QMessageBox::Cancel, tr("Cancel"));
        box.setDefaultButton(QMessageBox::Yes);
        // The box runs its own event loop, so the controller may have gone or an installation
        // begun by the time it closes; both are tested again.
        if (box.exec() != QMessageBox::Yes || !controller || busy)
            return;
    }
    // Before the start, not after: stepPassed drops reports while the page is idle, and a failure
    // signalled during the call would have its setBusy(false) undone.
    setBusy(true);
    // receiverOld and longReply come from the receiver's version replies, while the three header
    // values were read from the file by the readHeader call above.
    controller->getFirmwareInstaller()->startInstallation(
        ui->editFilename->text(), native ? BinaryConfigurator::NATIVE : BinaryConfigurator::USER,
        receiverOld, longReply, header.oldFormat, header.versionBytes, header.buildRecord);
}

void FirmwareInstallerWidget::on_btnCancelWrite_clicked(bool)
{
    if (!busy)
        return;
    if (stepsSeen > 1) {
        // Past the begin command the receiver's image is being erased or written.
        QMessageBox box(QMessageBox::Question, tr("Cancel installation"),
                        tr("The receiver's firmware image has already been erased in part. If "
                           "you stop now, the image is left incomplete until firmware is "
                           "written again. Stop the installation?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes || !busy)
            return;
    }
    // Idle first, so that stepPassed ignores any report still arriving while the installer resets.
    setBusy(false);
    if (controller)
        controller->getFirmwareInstaller()->reset();
}

void FirmwareInstallerWidget::stepPassed(double in_value)
{
    if (!busy)
        return;
    ++stepsSeen;
    // The fraction becomes a whole percentage, cut and not rounded: 0.427 shows 42, and values
    // outside 0 to 1 are held at the ends.
    ui->prBar->setValue(qBound(0, int(100 * in_value), 100));
}

// The error slots and installationFinished end here. The page turns idle before the box is posted,
// so the controls do not depend on the box being closed.
void FirmwareInstallerWidget::outcome(bool success, const QString& title, const QString& text)
{
    setBusy(false);
    postMessageBox(this, success ? QMessageBox::Information : QMessageBox::Critical, title, text);
}

void FirmwareInstallerWidget::errorWrite(int in_blockNumber)
{
    outcome(false, tr("Error writing sector"),
            tr("An error occurred while writing the sector #%1.").arg(in_blockNumber));
}

void FirmwareInstallerWidget::errorErase(int in_blockNumber)
{
    outcome(false, tr("Error erasing sector"),
            tr("An error occurred while erasing the sector #%1.").arg(in_blockNumber));
}

void FirmwareInstallerWidget::errorValidateFirmware()
{
    outcome(false, tr("Error validating firmware"),
            tr("An error occurred while validating installed firmware."));
}

void FirmwareInstallerWidget::installationFailed()
{
    outcome(false, tr("Installation fail"), tr("An error occurred while installing firmware."));
}

void FirmwareInstallerWidget::fileError()
{
    outcome(false, tr("File operation error"),
            tr("An error occurred when performing a file operation."));
}

void FirmwareInstallerWidget::installationFinished()
{
    outcome(true, tr("Writing completed"), tr("Firmware writing is successfully completed."));
}

// Refreshes what the page shows but does not leave the busy state; that is up to the slots that
// call outcome.
void FirmwareInstallerWidget::finish()
{
    // The old versions are gone with the old firmware.
    showCurrentMasks();
    refresh();
    if (controller)
        controller->getParserProxy()->showLastDataAll();
}

void FirmwareInstallerWidget::frmLoadFileChanged(BinaryConfigurator::FrmLoadFile in_data)
{
    receivedLoadMark = editedLoadMark = in_data;
    // findData gives -1 for a value without an entry, which leaves the box with no selection.
    ui->comBoxLoadMark->setCurrentIndex(ui->comBoxLoadMark->findData(int(in_data)));
}

// Only failures of firmware requests matter here. A failed read makes the shown values unknown; a
// failed change of the load mark asks for the mark again, because save has already recorded the
// new value as received.
void FirmwareInstallerWidget::requestError(QPair<MsgType, unsigned char> request)
{
    if (!controller || request.first != MSG_FIRMWARE)
        return;
    switch (request.second) {
    case kGetLoadMark:
        clearLoadMark();
        break;
    case kSetLoadMark:
        // During an installation the selection is the installer's own.
        if (!busy)
            controller->getFirmwareInstaller()->requestFirmwareType();
        break;
    case kGetVersions:
    case kGetVersionsNew:
        showCurrentMasks();
        break;
    default:
        break;
    }
}

// The reply length decides before the contents do: nine bytes or more take the long form, fewer
// than six show masks and leave receiverOld as it was, and only six to eight are read as a
// version. Testing the length first keeps b[0] to b[5] from being used when the reply did not fill
// them.
void FirmwareInstallerWidget::fwrVersionsChanged(BinaryConfigurator::FwrVersionsData in_versions,
                                                 int sizeData)
{
    versions = in_versions;
    const auto& b = versions.bytes;
    if (sizeData >= kLongVersionReply) {
        longReply = true;
        receiverOld = false;
        showCurrentMasks();
    } else if (sizeData < kShortestVersionReply) {
        showCurrentMasks();
    } else if (olderThan660(b[0], b[1])) {
        receiverOld = true;
        ui->lineEditBuildVersion_current->setText(QStringLiteral("%1-%2-%3-%4-%5")
                                                      .arg(kMask, kMask, twoDigits(b[0]),
                                                           twoDigits(b[1]), kMask));
        // Bytes 2 and 3 hold the year, low byte first: DF 07 is 223 + 1792 = 2015. Byte 5 is put
        // before byte 4, so the day leads.
        ui->lineEditBuildDate_current->setText(
            QStringLiteral("%1.%2.%3")
                .arg(twoDigits(b[5]), twoDigits(b[4]))
                .arg(unsigned(b[2]) | unsigned(b[3]) << 8));
        ui->lineEditDeviceID_0_current->setText(kIdMask);
        ui->lineEditDeviceID_1_current->setText(kIdMask);
        ui->lineEditDeviceID_2_current->setText(kIdMask);
    } else {
        // For newer firmware this reply only settles the age; the fields are filled when
        // fwrVersionsNewChanged receives the second reply.
        receiverOld = false;
        if (controller)
            controller->getBinaryConfigurator()->requestFwrVersionsNew();
    }
}

// Answers the second request made by fwrVersionsChanged. Bytes 0 to 4 are the version parts, 5 to
// 7 the date, and 8 to 19 three four-byte identifiers.
void FirmwareInstallerWidget::fwrVersionsNewChanged(BinaryConfigurator::FwrVersionsNewData in_versions)
{
    versionsNew = in_versions;
    const auto& b = versionsNew.bytes;
    ui->lineEditBuildVersion_current->setText(
        QStringLiteral("%1-%2-%3-%4-%5")
            .arg(twoDigits(b[0]), twoDigits(b[1]), twoDigits(b[2]), twoDigits(b[3]), twoDigits(b[4])));
    ui->lineEditBuildDate_current->setText(
        QStringLiteral("%1.%2.%3").arg(twoDigits(b[5]), twoDigits(b[6]), twoDigits(b[7])));
    ui->lineEditDeviceID_0_current->setText(identifier(u32At(&b[8])));
    ui->lineEditDeviceID_1_current->setText(identifier(u32At(&b[12])));
    ui->lineEditDeviceID_2_current->setText(identifier(u32At(&b[16])));
}

// An old header gives only the firmware number, which fills the third and fourth places: 5 and 3
// show as XX-XX-05-03-XX.
void FirmwareInstallerWidget::showFutureVersionsOld(uint8_t majorFwrVer, uint8_t minorFwrVer,
                                                    QString buildDate)
{
    ui->lineEditBuildVersion_future->setText(
        QStringLiteral("%1-%2-%3-%4-%5")
            .arg(kMask, kMask, twoDigits(majorFwrVer), twoDigits(minorFwrVer), kMask));
    ui->lineEditBuildDate_future->setText(buildDate);
    ui->lineEditDeviceID_future->setText(kIdMask);
}

void FirmwareInstallerWidget::showFutureVersionsNew(uint8_t majorHwrVer, uint8_t minorHwrVer,
                                                    uint8_t majorFwrVer, uint8_t minorFwrVer,
                                                    uint8_t optionsFW, QString buildDate,
                                                    uint32_t primaryId, uint8_t majorBldrVer)
{
    ui->lineEditBuildVersion_future->setText(
        QStringLiteral("%1-%2-%3-%4-%5")
            .arg(twoDigits(majorHwrVer), twoDigits(minorHwrVer), twoDigits(majorFwrVer),
                 twoDigits(minorFwrVer), twoDigits(optionsFW)));
    ui->lineEditBuildDate_future->setText(buildDate);
    // The second part stays masked, as the header supplies just the primary identifier and the
    // boot-loader number: 0x1A2B and 3 show as 00001a2b-XXXXXXXX-3.
    ui->lineEditDeviceID_future->setText(
        QStringLiteral("%1-%2-%3").arg(identifier(primaryId), kIdMask).arg(majorBldrVer));
}
