/*
 * Handles the receiver's numbered settings sets and its user tag. Each of the three buttons sends
 * its own command, so the base page's Save button is hidden while this page exists. Reports fill
 * the view, while requestCompleted and requestError settle what was sent. Tags awaiting an answer
 * stand in pendingTags in the order sent, and an answer to a tag write, good or bad, takes the
 * first one off. A set number of -1 means unknown.
 */
#include "settings/pages/savesettingswidget.h"

#include "common/postedmessagebox.h"
#include "core/eventdispatcher.h"
#include "settings/pages/pagefields.h"
#include "ui_savesettingswidget.h"

// The prefix marks the tags this page may show and edit. kNoTag lacks it, so "none" leaves the
// field empty.
const QString SaveSettingsWidget::kTagPrefix = QStringLiteral("#");
const QString SaveSettingsWidget::kNoTag = QStringLiteral("none");

namespace {
// 195 is 67 with the high bit set: reading and writing the set fail under different ids and are
// handled differently.
constexpr unsigned char kSaveStg = 66;
constexpr unsigned char kGetStgm = 67;
constexpr unsigned char kSetStgm = 195;
constexpr unsigned char kSetUserTag = 196;
} // namespace

SaveSettingsWidget::SaveSettingsWidget(QWidget* parent)
    : AbstractConfigurationWidget(parent)
    , ui(new Ui::SaveSettingsWidget)
{
    ui->setupUi(placeholder());
    baseButton(this, "btnSave")->hide();
    ui->comBoxSTG->addItem(tr("SET 1"), 1);
    ui->comBoxSTG->addItem(tr("SET 2"), 2);
    ui->comBoxSTGM->addItem(tr("SET DEFAULT"), 0);
    ui->comBoxSTGM->addItem(tr("SET 1"), 1);
    ui->comBoxSTGM->addItem(tr("SET 2"), 2);
    // Shown when the receiver holds no tag of this program's making.
    ui->editUserTag->setPlaceholderText(tr("UNDEFINED"));
    clearView();
    connect(ui->btnSaveSTG, &QPushButton::clicked, this, &SaveSettingsWidget::on_btnSaveSTG_clicked);
    connect(ui->btnSaveSTGM, &QPushButton::clicked, this,
            &SaveSettingsWidget::on_btnSaveSTGM_clicked);
    sentTag = kNoTag;
    currentTag = kNoTag;
    // This limit counts characters, not bytes, so the button's handler still has to measure the
    // UTF-8 size.
    ui->editUserTag->setMaxLength(kMaxTagBytes);
    connect(ui->btnSaveUserTeg, &QPushButton::clicked, this,
            &SaveSettingsWidget::on_btnSaveUserTeg_clicked);
}

SaveSettingsWidget::~SaveSettingsWidget()
{
    // The button still exists here, since the base destructor runs after this body.
    baseButton(this, "btnSave")->show();
    delete ui;
}

void SaveSettingsWidget::setController(Controller* newController)
{
    // Tags sent through the previous controller must go, or an answer from the new one would be
    // paired with a tag it never got.
    pendingTags.clear();
    BinaryConfigurator* engine = bindController(newController);
    if (!engine)
        return;
    connect(engine, &BinaryConfigurator::stgmChanged, this, &SaveSettingsWidget::stgmChanged);
    connect(engine, &BinaryConfigurator::requestError, this, &SaveSettingsWidget::requestError);
    connect(engine, &BinaryConfigurator::userTagChanged, this,
            &SaveSettingsWidget::userTagChanged);
    connect(engine, &BinaryConfigurator::requestCompleted, this,
            &SaveSettingsWidget::requestCompleted);
}

void SaveSettingsWidget::refresh()
{
    if (!controller)
        return;
    // This also resets sentTag, so a tag sent before can be sent again after a refresh.
    clearView();
    controller->getBinaryConfigurator()->requestStgm();
    controller->getBinaryConfigurator()->requestUserTag();
}

void SaveSettingsWidget::clearView()
{
    setUnknown(ui->comBoxSTGM);
    receivedSet = editedSet = BinaryConfigurator::STGM(-1);
    setUnknown(ui->editUserTag);
    sentTag = kNoTag;
    currentTag = kNoTag;
}

void SaveSettingsWidget::showTag()
{
    // "#rover" is shown as "rover", while a plain "rover" leaves the field empty. The mid(1)
    // relies on the prefix being one character long.
    ui->editUserTag->setText(currentTag.startsWith(kTagPrefix) ? currentTag.mid(1) : QString());
}

void SaveSettingsWidget::on_btnSaveUserTeg_clicked(bool)
{
    if (!controller)
        return;
    const QString text = ui->editUserTag->text();
    if (text.isEmpty()) {
        // Nothing typed: a tag of another program, or none, is not sent back.
        showTag();
        if (!currentTag.startsWith(kTagPrefix))
            return;
    } else {
        // A letter such as "é" counts once for the field's length limit but takes two bytes here.
        if (text.toUtf8().size() > kMaxTagBytes) {
            PageNotice::refused(
                this, {PageNotice::refusedField(
                          tr("Tag for current settings"), text,
                          tr("at most %1 bytes in UTF-8; letters beyond Latin take two or more")
                              .arg(kMaxTagBytes))});
            return;
        }
        currentTag = QStringLiteral("%1%2").arg(kTagPrefix, text);
    }
    // The comparison is with the last tag sent, not the last reported, so a repeated press sends
    // nothing new.
    if (currentTag == sentTag)
        return;
    controller->getBinaryConfigurator()->setUserTag(currentTag);
    sentTag = currentTag;
    pendingTags.enqueue(currentTag);
}

void SaveSettingsWidget::on_btnSaveSTG_clicked(bool)
{
    if (!controller)
        return;
    saveAsSet = ui->comBoxSTG->currentData().toInt();
    controller->getBinaryConfigurator()->saveStg(uchar(saveAsSet));
}

void SaveSettingsWidget::on_btnSaveSTGM_clicked(bool)
{
    if (!controller)
        return;
    readComboData(editedSet, ui->comBoxSTGM, BinaryConfigurator::STGM(-1));
    // The unknown set must not go out as a number. Taking the new set as received at once makes a
    // second press do nothing; a refusal reads the real one back.
    if (editedSet != receivedSet && editedSet != -1) {
        controller->getBinaryConfigurator()->setStgm(editedSet);
        receivedSet = editedSet;
    }
}

void SaveSettingsWidget::stgmChanged(BinaryConfigurator::STGM numberSet)
{
    receivedSet = editedSet = numberSet;
    ui->comBoxSTGM->setCurrentIndex(ui->comBoxSTGM->findData(int(numberSet)));
}

void SaveSettingsWidget::userTagChanged(QString in_userTag)
{
    // sentTag stays as it is, because it records what this page sent and not what the receiver
    // reports.
    currentTag = in_userTag;
    showTag();
}

void SaveSettingsWidget::requestCompleted(QPair<MsgType, unsigned char> request)
{
    // Other requests complete through the same signal; only a finished tag write may take a tag
    // off the queue.
    if (!controller || request != qMakePair(MSG_CONFIGURATION, kSetUserTag) || pendingTags.isEmpty())
        return;
    // The title shows a tag only once the receiver holds it.
    controller->getEventDispatcher()->setSettingTag(pendingTags.dequeue());
}

void SaveSettingsWidget::requestError(QPair<MsgType, unsigned char> request)
{
    if (!controller || request.first != MSG_CONFIGURATION)
        return;
    switch (request.second) {
    case kGetStgm:
        setUnknown(ui->comBoxSTGM);
        receivedSet = editedSet = BinaryConfigurator::STGM(-1);
        break;
    case kSetStgm:
        controller->getBinaryConfigurator()->requestStgm();
        break;
    case kSaveStg:
        postMessageBox(nullptr, QMessageBox::Information, tr("Information"),
                       tr("Settings failed to save."));
        break;
    case kSetUserTag:
        // The first tag in the queue is the oldest unanswered one, so this pairing needs answers
        // to come in the order of sending.
        if (!pendingTags.isEmpty())
            pendingTags.dequeue();
        // Lets the same text be tried again. The request below then brings the field back to the
        // tag the receiver holds.
        sentTag = kNoTag;
        postMessageBox(this, QMessageBox::Warning, tr("Tag not saved"),
                       tr("The receiver did not accept the tag."));
        controller->getBinaryConfigurator()->requestUserTag();
        break;
    default:
        break;
    }
}

