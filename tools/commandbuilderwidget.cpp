/*
 * Turns the text typed in a form into one binary frame, shown as hexadecimal with its checksum
 * bytes during editing and sent on request. Preview and Send share buildCommand: the preview calls
 * it silently and uses the file bytes already held, while Send has it read the file again and
 * report errors. The payload comes from whichever input panel is enabled, and the radio buttons
 * switch the panels. File bytes count only while fileState is Read, and editing the name drops
 * them. Required fields found blank on Send are kept in missingFields, and the red message shows
 * until that list is empty.
 */
#include "tools/commandbuilderwidget.h"

#include "command/binaryconfigurator.h"
#include "common/numberinput.h"
#include "common/typednumbervalidator.h"
#include "core/commandframe.h"
#include "core/controller.h"
#include "ui_commandbuilderwidget.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Hiding works by a fully transparent text colour, so the label keeps its place in the layout and
// nothing moves when the message appears.
const char kLabelHidden[] = "QLabel { color: rgba(0, 0, 0, 0); } ";
const char kLabelShown[] = "QLabel {color:  red; }";

// The text is not trimmed: a file name made of spaces counts as filled in and is left for readFile
// to judge.
bool isBlank(const QLineEdit* field)
{
    return field->text().isEmpty();
}

// Keeps the low eight bits and pads to two digits: 0x0A gives "0a", and 0x1A2B would give "2b".
QString hexByte(int value)
{
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0'));
}

// One or two hexadecimal digits; a separator or anything else is no byte.
std::optional<quint8> typedByte(const QLineEdit* field)
{
    const auto value = parseInteger(field->text(), 0, 0xFF, 16);
    return value ? std::optional<quint8>(quint8(*value)) : std::nullopt;
}

} // namespace

CommandBuilderWidget::CommandBuilderWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::CommandBuilderWidget)
{
    // setupUi also connects the on_... slots by object name, so a slot renamed here would lose its
    // signal without a compile error.
    ui->setupUi(this);
    for (QLineEdit* field : {ui->editByte0, ui->editByte1, ui->editByte2, ui->editByte3})
        connect(field, &QLineEdit::textChanged, this, &CommandBuilderWidget::fieldBytesChanged);
    // The file is read when its name is complete, never on every keystroke:
    // a pipe would block and a device could be endless.
    connect(ui->editFileName, &QLineEdit::editingFinished, this, [this] {
        readFile();
        fieldChanged();
    });
    ui->widgetFromFile->setEnabled(false);
    ui->widgetManually->setEnabled(true);
    ui->radBtnManually->setChecked(true);
    // The list order is the payload order: buildCommand appends from index 0 up, and fillByteGaps
    // counts on the same order. It must be filled before setValidators, or the byte fields would
    // get no validator.
    byteFields = {ui->editByte0, ui->editByte1, ui->editByte2, ui->editByte3};
    setValidators();
    ui->labelValidationMsg->setStyleSheet(QLatin1String(kLabelHidden));
    ui->editN->setText(QStringLiteral("0"));
}

CommandBuilderWidget::~CommandBuilderWidget()
{
    delete ui;
}

// The QPointer becomes null when the controller is destroyed, so on_btnSend_clicked tests it;
// editing and preview work without a controller.
void CommandBuilderWidget::setController(Controller* in_controller)
{
    controller = in_controller;
}

void CommandBuilderWidget::setValidators()
{
    auto* validator = new TypedNumberValidator(QStringLiteral("[0-9a-fA-F]{1,2}"), this);
    ui->editType->setValidator(validator);
    ui->editId->setValidator(validator);
    for (QLineEdit* field : std::as_const(byteFields))
        field->setValidator(validator);
}

// Leaves fileState at Unreadable, TooLarge or Read, never at NotRead, and shows the size in N or
// clears it. It does not refresh the preview; the callers outside buildCommand do that with
// fieldChanged afterwards.
void CommandBuilderWidget::readFile()
{
    fileContent.clear();
    const QString path = ui->editFileName->text();
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        fileState = FileState::Unreadable;
        ui->editN->clear();
        return;
    }
    // Asks for 65536 bytes: 65535 or fewer are the whole file, while a full 65536 proves it too
    // large without loading the rest.
    fileContent = file.read(kMaxFileSize + 1);
    // A read that fails part way may already have returned bytes; they are dropped so that a
    // cut-off payload cannot be sent.
    if (file.error() != QFileDevice::NoError) {
        fileContent.clear();
        fileState = FileState::Unreadable;
        ui->editN->clear();
        return;
    }
    const bool tooLarge = fileContent.size() > kMaxFileSize;
    fileState = tooLarge ? FileState::TooLarge : FileState::Read;
    // Only one byte beyond the largest payload is read; N still shows the
    // file's whole size.
    const qint64 size = tooLarge ? qMax(file.size(), qint64(fileContent.size()))
                                 : qint64(fileContent.size());
    // N is hexadecimal here: a file of 300 bytes shows 12c.
    ui->editN->setText(QString::number(size, 16));
}

// Checks type, id and payload in that order and stops at the first bad one. Each early return
// leaves ok false and the result empty, so callers must test ok before indexing into the body. The
// preview passes showErrors as false, because half-typed input is normal there and a message box
// would interrupt the typing.
QByteArray CommandBuilderWidget::buildCommand(bool* ok, bool showErrors)
{
    *ok = false;
    const std::optional<quint8> type = typedByte(ui->editType);
    if (!type) {
        if (showErrors)
            showValueError(ui->editType->text());
        return QByteArray();
    }
    const std::optional<quint8> id = typedByte(ui->editId);
    if (!id) {
        if (showErrors)
            showValueError(ui->editId->text());
        return QByteArray();
    }
    QByteArray payload;
    if (ui->widgetFromFile->isEnabled()) {
        if (showErrors)
            readFile(); // what is sent is what the file holds now
        if (fileState == FileState::TooLarge) {
            if (showErrors)
                QMessageBox::critical(this, tr("Error opening file"),
                                      tr("The file is larger than 65535 bytes."));
            return QByteArray();
        }
        // Also catches NotRead, the state during preview while the file name is still being typed.
        if (fileState != FileState::Read) {
            if (showErrors)
                showFileError();
            return QByteArray();
        }
        payload = fileContent;
    } else if (ui->widgetManually->isEnabled()) {
        for (int i = 0; i < byteFields.size(); ++i) {
            // Because fillByteGaps closes the gaps, blanks remain only after the last typed byte.
            // Skipping them shortens the payload and shifts nothing: 01, 02, blank, blank gives
            // two bytes.
            if (isBlank(byteFields.at(i)))
                continue;
            const std::optional<quint8> byte = typedByte(byteFields.at(i));
            if (!byte) {
                if (showErrors)
                    showValueError(byteFields.at(i)->text());
                return QByteArray();
            }
            payload.append(char(*byte));
        }
    } else {
        return QByteArray();
    }
    const QByteArray body = buildFrameBody(*type, *id, payload);
    *ok = !body.isEmpty();
    return body;
}

// Tests presence only; buildCommand judges the values. In manual mode type and id are enough,
// since a command may have no payload bytes.
bool CommandBuilderWidget::isComplete() const
{
    if (isBlank(ui->editType) || isBlank(ui->editId))
        return false;
    if (ui->radBtnFile->isChecked())
        return !isBlank(ui->editFileName);
    return ui->radBtnManually->isChecked();
}

void CommandBuilderWidget::markMissingFields()
{
    auto mark = [this](QLineEdit* field) {
        // A field is listed once at most, so pressing Send repeatedly does not pile up entries.
        if (!missingFields.contains(field))
            missingFields.append(field);
    };
    if (isBlank(ui->editType))
        mark(ui->editType);
    if (isBlank(ui->editId))
        mark(ui->editId);
    if (ui->radBtnFile->isChecked() && isBlank(ui->editFileName))
        mark(ui->editFileName);
    // The byte fields are marked as a group, and fieldBytesChanged unmarks all of them at the
    // first edit of any one.
    if (ui->radBtnManually->isChecked() && filledByteCount() == 0)
        for (QLineEdit* field : std::as_const(byteFields))
            mark(field);
}

void CommandBuilderWidget::unmarkField(QLineEdit* field, bool remove)
{
    if (!remove) {
        updateValidationLabel();
        return;
    }
    // The label is restyled only if the field really was listed, which spares a style sheet update
    // on ordinary keystrokes.
    if (missingFields.removeAll(field) > 0)
        updateValidationLabel();
}

void CommandBuilderWidget::updateValidationLabel()
{
    ui->labelValidationMsg->setStyleSheet(
        QLatin1String(missingFields.isEmpty() ? kLabelHidden : kLabelShown));
}

void CommandBuilderWidget::fieldChanged()
{
    bool ok = false;
    const QByteArray body = buildCommand(&ok, false);
    if (ok) {
        // The checksum covers the body, and its low byte is shown first: 0x1A2B puts 2b in
        // editCRCa and 1a in editCRCb.
        const quint16 checksum = frameChecksum(body);
        ui->lineEditFullMessage->setText(QString::fromLatin1(buildFrame(body).toHex()));
        ui->editCRCa->setText(hexByte(checksum & 0xFF));
        ui->editCRCb->setText(hexByte(checksum >> 8));
    } else {
        ui->editCRCa->clear();
        ui->editCRCb->clear();
        ui->lineEditFullMessage->clear();
    }
}

// Puts 00 in each blank field before the last filled one: with only the third byte typed as 5, the
// payload becomes 00 00 05. Each setText emits textChanged and so re-enters fieldBytesChanged;
// this ends because every such call leaves one blank field fewer.
void CommandBuilderWidget::fillByteGaps()
{
    int last = byteFields.size() - 1;
    while (last >= 0 && isBlank(byteFields.at(last)))
        --last;
    for (int i = last - 1; i >= 0; --i)
        if (isBlank(byteFields.at(i)))
            byteFields.at(i)->setText(QStringLiteral("00"));
}

int CommandBuilderWidget::filledByteCount() const
{
    int count = 0;
    for (const QLineEdit* field : byteFields)
        if (!isBlank(field))
            ++count;
    return count;
}

void CommandBuilderWidget::fieldBytesChanged()
{
    // The gaps are filled before counting, so N includes the added zeros: 3, not 1, when only the
    // third byte was typed.
    fillByteGaps();
    for (QLineEdit* field : std::as_const(byteFields))
        unmarkField(field, true);
    ui->editN->setText(QString::number(filledByteCount()));
    fieldChanged();
}

void CommandBuilderWidget::on_editType_textChanged()
{
    unmarkField(ui->editType, true);
    fieldChanged();
}

void CommandBuilderWidget::on_editId_textChanged()
{
    unmarkField(ui->editId, true);
    fieldChanged();
}

void CommandBuilderWidget::on_editFileName_textChanged(QString arg)
{
    Q_UNUSED(arg)
    unmarkField(ui->editFileName, true);
    // Until the name is complete nothing is known of the file.
    fileState = FileState::NotRead;
    fileContent.clear();
    ui->editN->clear();
    fieldChanged();
}

void CommandBuilderWidget::on_btnBrowse_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Choose file"));
    if (path.isEmpty())
        return;
    // setText resets the file state through textChanged but does not emit editingFinished, so the
    // file has to be read explicitly, and only after the name is set.
    ui->editFileName->setText(path);
    readFile();
    fieldChanged();
}

void CommandBuilderWidget::on_radBtnFile_toggled(bool checked)
{
    // Switching also toggles the other button off; its slot returns here, so the two slots do not
    // undo each other.
    if (!checked)
        return;
    // Marks on the panel being left are dropped, or the message would go on asking for fields that
    // no longer matter.
    for (QLineEdit* field : std::as_const(byteFields))
        unmarkField(field, true);
    ui->widgetFromFile->setEnabled(true);
    ui->widgetManually->setEnabled(false);
}

void CommandBuilderWidget::on_radBtnManually_toggled(bool checked)
{
    if (!checked)
        return;
    unmarkField(ui->editFileName, true);
    ui->widgetFromFile->setEnabled(false);
    ui->widgetManually->setEnabled(true);
}

void CommandBuilderWidget::on_btnSend_clicked()
{
    if (!isComplete()) {
        markMissingFields();
        updateValidationLabel();
        return;
    }
    bool ok = false;
    const QByteArray body = buildCommand(&ok, true);
    if (!controller || !ok)
        return;
    // Through the queue: a reply to this frame is never taken for a command
    // in flight, nor another's reply for this one.
    const quint8 type = quint8(body.at(0));
    const quint8 id = quint8(body.at(1));
    // The body starts with type, id and two length bytes. Only what follows is passed on as
    // payload: a body of 7 bytes yields the last 3.
    controller->getBinaryConfigurator()->sendRawCommand(type, id, body.mid(4));
}

void CommandBuilderWidget::on_btnClearFields_clicked()
{
    unmarkField(ui->editType, true);
    unmarkField(ui->editId, true);
    if (ui->radBtnFile->isChecked())
        unmarkField(ui->editFileName, true);
    if (ui->radBtnManually->isChecked())
        for (QLineEdit* field : std::as_const(byteFields))
            unmarkField(field, true);
    // Cleared from last to first: clearing an earlier byte while a later one still holds text
    // would make fillByteGaps put 00 back into it.
    for (int i = byteFields.size() - 1; i >= 0; --i)
        byteFields.at(i)->clear();
    ui->editType->clear();
    ui->editId->clear();
    ui->editN->clear();
    ui->editN->setText(QStringLiteral("0"));
    ui->editCRCa->clear();
    ui->editCRCb->clear();
    ui->lineEditFullMessage->clear();
    ui->editFileName->clear();
}

void CommandBuilderWidget::showFileError()
{
    QMessageBox::critical(this, tr("Error opening file"), tr("Cannot open file."));
}

void CommandBuilderWidget::showValueError(const QString& text)
{
    QMessageBox::critical(this, tr("Error incorrect value"), tr("Value \"%1\" is incorrect.").arg(text));
}
