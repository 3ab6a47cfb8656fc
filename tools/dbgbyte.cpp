/*
 * Shows four debug bytes, a debug channel and a message mask held by the device, and writes back
 * what the user changed. Each value is kept twice, as received and as edited; replies from the
 * engine set both, and save sends a value only where the two differ. A saved value is taken as
 * received at once, without waiting for an answer, and requestError reads it again if the write is
 * refused. Requests go out when a controller is set and on Refresh.
 */
#include "tools/dbgbyte.h"

#include "common/numberinput.h"
#include "common/postedmessagebox.h"
#include "common/typednumbervalidator.h"
#include "core/controller.h"
#include "ui_dbgbyte.h"

#include <optional>

namespace {

constexpr int kByteCount = 4;
// Lies outside 0 to 255, so an unknown byte differs from any typed value and the first entry is
// sent.
constexpr int kUnset = -1;

// The index must be 0 to 3; anything else would end up at byte 3.
void requestByte(BinaryConfigurator* engine, int index)
{
    switch (index) {
    case 0: engine->requestDbgByte0(); break;
    case 1: engine->requestDbgByte1(); break;
    case 2: engine->requestDbgByte2(); break;
    default: engine->requestDbgByte3(); break;
    }
}

void setByte(BinaryConfigurator* engine, int index, int value)
{
    switch (index) {
    case 0: engine->setDbgByte0(value); break;
    case 1: engine->setDbgByte1(value); break;
    case 2: engine->setDbgByte2(value); break;
    default: engine->setDbgByte3(value); break;
    }
}

} // namespace

DBGByte::DBGByte(QWidget* parent, Qt::WindowFlags f) : QWidget(parent, f), ui(new Ui::DBGByte)
{
    ui->setupUi(this);
    // A closed window must not stay connected to the engine.
    setAttribute(Qt::WA_DeleteOnClose);
    QLineEdit* const edits[kByteCount] = {ui->editData0, ui->editData1, ui->editData2,
                                          ui->editData3};
    // This admits digits only; the limit of 255 is checked in save, so 999 can be typed but not
    // sent.
    auto* digits = new TypedNumberValidator(QStringLiteral("[0-9]*"), this);
    for (int i = 0; i < kByteCount; ++i) {
        dbgBytes[i].edit = edits[i];
        edits[i]->setValidator(digits);
    }
    channelCombo = ui->comBoxDebugChannel;
    const char* const names[] = {QT_TR_NOOP("UART1"), QT_TR_NOOP("UART2"), QT_TR_NOOP("UART3"),
                                 QT_TR_NOOP("UART4")};
    // Each entry carries its channel number, 1 to 4, as item data. The code converts through that
    // data, not through the index, which is one lower.
    for (int i = 0; i < 4; ++i)
        channelCombo->addItem(tr(names[i]), i + 1);
    // Adding the first item selects it; the selection is removed so that no channel appears chosen
    // before one is received.
    channelCombo->setCurrentIndex(-1);
    maskBoxes = {{ui->chBoxMsgMaskInfo, MESSAGE_INFO},
                 {ui->chBoxMsgMaskWarn, MESSAGE_WARN},
                 {ui->chBoxMsgMaskError, MESSAGE_ERROR}};
}

DBGByte::~DBGByte()
{
    delete ui;
}

void DBGByte::setController(Controller* in_controller)
{
    // The old engine is disconnected first, or its signals would go on changing the fields beside
    // those of the new one.
    if (controller)
        disconnect(controller->getBinaryConfigurator(), nullptr, this, nullptr);
    controller = in_controller;
    if (!controller)
        return;
    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    // Comes before refresh, so that it cannot discard the requests made there. The signals are
    // connected before refresh too, so that no answer is missed.
    engine->dropQueuedCommands();
    connect(engine, &BinaryConfigurator::dbgByte0Changed, this, &DBGByte::dbgByte0Changed);
    connect(engine, &BinaryConfigurator::dbgByte1Changed, this, &DBGByte::dbgByte1Changed);
    connect(engine, &BinaryConfigurator::dbgByte2Changed, this, &DBGByte::dbgByte2Changed);
    connect(engine, &BinaryConfigurator::dbgByte3Changed, this, &DBGByte::dbgByte3Changed);
    connect(engine, &BinaryConfigurator::debugChannelChanged, this, &DBGByte::debugChannelChanged);
    connect(engine, &BinaryConfigurator::msgMaskDataChanged, this, &DBGByte::msgMaskDataChanged);
    connect(engine, &BinaryConfigurator::requestError, this, &DBGByte::requestError);
    refresh();
}

void DBGByte::on_btnSave_clicked()
{
    save();
}

void DBGByte::on_btnRefresh_clicked()
{
    refresh();
}

// Overwrites the field even if it holds text not yet saved. Setting both copies to the same value
// means the next save has nothing to send for this byte.
void DBGByte::byteChanged(int index, int value)
{
    dbgBytes[index].received = value;
    dbgBytes[index].edited = value;
    dbgBytes[index].edit->setText(QString::number(value));
}

void DBGByte::dbgByte0Changed(int dbgByte) { byteChanged(0, dbgByte); }
void DBGByte::dbgByte1Changed(int dbgByte) { byteChanged(1, dbgByte); }
void DBGByte::dbgByte2Changed(int dbgByte) { byteChanged(2, dbgByte); }
void DBGByte::dbgByte3Changed(int dbgByte) { byteChanged(3, dbgByte); }

void DBGByte::debugChannelChanged(BinaryConfigurator::CHANNELS channel)
{
    channelReceived = channel;
    channelEdited = channel;
    // A channel that is not in the list gives index -1, which leaves the box without a selection.
    channelCombo->setCurrentIndex(channelCombo->findData(int(channel)));
}

void DBGByte::msgMaskDataChanged(QVector<MESSAGE_MASK> maskData)
{
    maskReceived = maskData;
    maskEdited = maskData;
    for (const auto& box : std::as_const(maskBoxes))
        box.first->setChecked(maskEdited.contains(box.second));
}

// Sub-ids 0 to 5 stand for the reads and 128 to 133 for the matching writes. A failed read makes
// the value unknown; a failed write asks for the value again, since save has already counted it as
// received. For example, 130 requests byte 2.
void DBGByte::requestError(QPair<MsgType, unsigned char> request)
{
    if (!controller || request.first != MSG_DEBUG)
        return;
    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    const int subId = request.second;
    if (subId < kByteCount) {
        dbgBytes[subId].received = kUnset;
        dbgBytes[subId].edited = kUnset;
        dbgBytes[subId].edit->clear();
    } else if (subId == 4) {
        channelCombo->setCurrentIndex(-1);
        channelReceived = kUnset;
        channelEdited = kUnset;
    } else if (subId == 5) {
        // An empty mask unchecks every box and becomes the received state, so a later save sends
        // the mask only if some box is checked.
        msgMaskDataChanged({});
    } else if (subId >= 128 && subId < 128 + kByteCount) {
        requestByte(engine, subId - 128);
    } else if (subId == 132) {
        engine->requestDebugChannel();
    } else if (subId == 133) {
        engine->requestMsgMaskData();
    }
}

// The answers replace whatever is in the fields, including edits not yet saved.
void DBGByte::refresh()
{
    if (!controller)
        return;
    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    for (int i = 0; i < kByteCount; ++i)
        requestByte(engine, i);
    engine->requestDebugChannel();
    engine->requestMsgMaskData();
}

// Works in three passes: parse all byte fields, take over the form's state, then send the
// differences. One bad byte stops it in the first pass, so no part of the form is sent.
void DBGByte::save()
{
    if (!controller)
        return;
    // Every typed byte is checked before anything is taken or sent.
    std::optional<int> typed[kByteCount];
    for (int i = 0; i < kByteCount; ++i) {
        const QString text = dbgBytes[i].edit->text();
        if (text.isEmpty())
            continue;
        const auto value = parseInteger(text, 0, 255);
        if (!value) {
            postMessageBox(this, QMessageBox::Critical, tr("Error incorrect value"),
                           tr("Mode %1: \"%2\" is not a number from 0 to 255.").arg(i).arg(text));
            return;
        }
        typed[i] = int(*value);
    }
    // A blank field means no change: the last known value is put back in it. If none is known,
    // both copies stay unset and nothing is sent.
    for (int i = 0; i < kByteCount; ++i) {
        DbgByteField& field = dbgBytes[i];
        if (typed[i])
            field.edited = *typed[i];
        else if (field.edited != kUnset)
            field.edit->setText(QString::number(field.edited));
    }
    channelEdited = channelCombo->currentIndex() < 0 ? kUnset
                                                     : channelCombo->currentData().toInt();
    // Rebuilt in the order of maskBoxes, which matters because the vectors are compared element by
    // element below.
    maskEdited.clear();
    for (const auto& box : std::as_const(maskBoxes))
        if (box.first->isChecked())
            maskEdited.append(box.second);

    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    for (int i = 0; i < kByteCount; ++i) {
        DbgByteField& field = dbgBytes[i];
        // With 10 received and 12 typed, 12 is sent and becomes the received value, so saving
        // again sends nothing.
        if (field.received != field.edited) {
            setByte(engine, i, field.edited);
            field.received = field.edited;
        }
    }
    // Having no selection is not a channel, so it is never sent, even if a channel had been
    // received before.
    if (channelReceived != channelEdited && channelEdited != kUnset) {
        engine->setDebugChannel(static_cast<BinaryConfigurator::CHANNELS>(channelEdited));
        channelReceived = channelEdited;
    }
    if (maskReceived != maskEdited) {
        engine->setMsgMaskData(maskEdited);
        maskReceived = maskEdited;
    }
}
