/*
 * Keeps a settings page and the receiver in step through a table of groups, each with a received
 * and an edited copy of its values. A report goes through storeValues(), which fills both copies
 * and shows them. Saving goes the other way: readView() turns the widgets into the edited copies,
 * groupState() compares these with the received ones, and sendGroup() passes on the groups that
 * are changed and complete. An empty received copy marks a group as unknown, and an invalid
 * element marks a single value as unknown. Derived pages add their groups before they use the
 * indexes, and commands need a bound controller.
 */
#include "settings/abstractconfigurationwidget.h"

#include "common/numberinput.h"
#include "common/postedmessagebox.h"
#include "common/typednumbervalidator.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QRadioButton>

AbstractConfigurationWidget::AbstractConfigurationWidget(QWidget* parent)
    : SettingsWidget(parent)
{
}

// The table holds plain pointers, so the widgets must still exist here. Children of the page do,
// because the QWidget destructor deletes them later.
AbstractConfigurationWidget::~AbstractConfigurationWidget()
{
    // The fields outlive the table by the base destructors; an editable combo
    // box losing the focus then still reports an edit.
    for (const Group& g : std::as_const(groups))
        for (const Field& field : g.fields) {
            // Unshown fields have no widget.
            if (!field.widget)
                continue;
            disconnect(field.widget, nullptr, this, nullptr);
            if (auto* combo = qobject_cast<QComboBox*>(field.widget); combo && combo->lineEdit())
                disconnect(combo->lineEdit(), nullptr, this, nullptr);
            if (field.second)
                disconnect(field.second, nullptr, this, nullptr);
        }
}

void AbstractConfigurationWidget::setModel(Model* in_model)
{
    model = in_model;
}

// Blocks in a nested event loop until the user answers, so other events, and slots of this page,
// may run before it returns.
int AbstractConfigurationWidget::showRequestError(const QString& command)
{
    QMessageBox box(QMessageBox::Critical, tr("Error"),
                    QStringLiteral("Error while requesting a command '%1'").arg(command),
                    QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec();
}

// Both steps are needed for an editable box: when the index is already -1, setting it again
// changes nothing and typed text would stay.
void AbstractConfigurationWidget::setUnknown(QComboBox* field)
{
    field->setCurrentIndex(unknownIndex);
    if (field->isEditable())
        field->setEditText(unknownText);
}

void AbstractConfigurationWidget::setUnknown(QLineEdit* field)
{
    field->setText(unknownText);
}

// A check box has no look of its own for unknown, so an unchecked one may mean false or not
// reported. readField() tells the two apart by the state of the group.
void AbstractConfigurationWidget::setUnknown(QCheckBox* field)
{
    field->setChecked(false);
}

void AbstractConfigurationWidget::setUnknown(QRadioButton* field)
{
    // An auto-exclusive button refuses to be unchecked while it is the checked one.
    const bool exclusive = field->autoExclusive();
    field->setAutoExclusive(false);
    field->setChecked(false);
    field->setAutoExclusive(exclusive);
}

// Unknown text also returns true, so a caller sees a missing value by the value still being
// unknownValue, not by the result.
bool AbstractConfigurationWidget::readComboText(int& value, QComboBox* field, int unknownValue,
                                                int min, int max)
{
    const QString text = field->currentText();
    if (isUnknown(text)) {
        if (value != unknownValue)
            field->setEditText(QString::number(value));
        return true;
    }
    const auto parsed = parseInteger(text, min, max);
    if (!parsed)
        return false;
    value = static_cast<int>(*parsed);
    return true;
}

// ---- Field descriptions

AbstractConfigurationWidget::Field AbstractConfigurationWidget::integerField(QLineEdit* edit,
                                                                             const QString& name,
                                                                             qint64 min, qint64 max)
{
    // The limits are kept as double, shared with real fields, and cast back to qint64 in
    // readField(). Whole numbers survive this exactly up to 2^53.
    return Field{Field::Integer, edit, name, double(min), double(max)};
}

AbstractConfigurationWidget::Field AbstractConfigurationWidget::realField(QLineEdit* edit,
                                                                          const QString& name,
                                                                          double min, double max,
                                                                          int decimals)
{
    return Field{Field::Real, edit, name, min, max, decimals};
}

AbstractConfigurationWidget::Field AbstractConfigurationWidget::comboField(QComboBox* combo,
                                                                           const QString& name)
{
    return Field{Field::ComboData, combo, name};
}

AbstractConfigurationWidget::Field AbstractConfigurationWidget::comboTextField(QComboBox* combo,
                                                                               const QString& name,
                                                                               qint64 min,
                                                                               qint64 max)
{
    return Field{Field::ComboText, combo, name, double(min), double(max)};
}

AbstractConfigurationWidget::Field AbstractConfigurationWidget::checkField(QCheckBox* box,
                                                                           const QString& name)
{
    return Field{Field::Check, box, name};
}

// trueText is compared with the item texts as displayed, so it must match one of them letter for
// letter, including any translation.
AbstractConfigurationWidget::Field
AbstractConfigurationWidget::comboBoolField(QComboBox* combo, const QString& name,
                                            const QString& trueText)
{
    Field field{Field::ComboBool, combo, name};
    field.trueText = trueText;
    return field;
}

AbstractConfigurationWidget::Field AbstractConfigurationWidget::choiceField(QRadioButton* first,
                                                                            QRadioButton* second,
                                                                            const QString& name)
{
    Field field{Field::Choice, first, name};
    field.second = second;
    return field;
}

// The name stays empty because an unshown field is never read from typed text and so cannot be
// refused.
AbstractConfigurationWidget::Field AbstractConfigurationWidget::unshownBitsField(int wordOffset,
                                                                                int wordSize,
                                                                                quint32 shownBits)
{
    Field field{Field::Unshown, nullptr, QString()};
    field.wordOffset = wordOffset;
    field.wordSize = wordSize;
    field.shownBits = shownBits;
    return field;
}

// The value at position boxCount must be the one of the Unshown field, so that field comes right
// after the boxes in the group. With 3 boxes and the values true, false, true, 0x10, bits 0, 2 and
// 4 are set. Bits of the unshown word below boxCount are ignored, and a missing value reads as 0
// or false.
QVector<bool> AbstractConfigurationWidget::maskBits(const Values& values, int boxCount)
{
    const quint32 unshown = values.value(boxCount).toUInt();
    QVector<bool> bits(32);
    for (int i = 0; i < bits.size(); ++i)
        bits[i] = i < boxCount ? values.value(i).toBool() : ((unshown >> i) & 1) != 0;
    return bits;
}

// ---- The group table

int AbstractConfigurationWidget::addGroup(Group in_group)
{
    // Groups are appended and not removed, so the returned index stays valid for the life of the
    // page.
    groups.append(std::move(in_group));
    const int index = groups.size() - 1;
    watchUserEdits(index);
    return index;
}

// The handler captures the index and not a reference, because a later addGroup() may move the
// groups in memory. The touched flag it sets lets readField() accept check boxes of a group that
// was not reported.
void AbstractConfigurationWidget::watchUserEdits(int index)
{
    // Signals of user actions only: a value shown by the page is no edit.
    const auto touch = [this, index] { groups[index].touched = true; };
    for (const Field& field : std::as_const(groups[index].fields)) {
        if (auto* edit = qobject_cast<QLineEdit*>(field.widget))
            connect(edit, &QLineEdit::textEdited, this, touch);
        else if (auto* combo = qobject_cast<QComboBox*>(field.widget)) {
            connect(combo, QOverload<int>::of(&QComboBox::activated), this, touch);
            // The line edit exists only while the box is editable, so a box must be made editable
            // before its group is added for typing to be noticed.
            if (combo->lineEdit())
                connect(combo->lineEdit(), &QLineEdit::textEdited, this, touch);
        } else if (auto* button = qobject_cast<QAbstractButton*>(field.widget))
            connect(button, &QAbstractButton::clicked, this, touch);
        // The cast of a null pointer gives null, so fields without a second button pass through
        // here unharmed.
        if (auto* button = qobject_cast<QAbstractButton*>(field.second))
            connect(button, &QAbstractButton::clicked, this, touch);
    }
}

// Compares the id alone, without the message type, so the first group added with this id is
// returned, or -1 when there is none.
int AbstractConfigurationWidget::groupOfGet(int subId) const
{
    for (int i = 0; i < groups.size(); ++i)
        if (groups.at(i).getId == subId)
            return i;
    return -1;
}

int AbstractConfigurationWidget::groupOfSet(int subId) const
{
    for (int i = 0; i < groups.size(); ++i)
        if (groups.at(i).setId == subId)
            return i;
    return -1;
}

// Emptying the widgets from code does not emit the signals watched as user edits, so touched stays
// false afterwards. Unshown fields match none of the casts and need no clearing on screen.
void AbstractConfigurationWidget::clearGroup(int index)
{
    Group& g = groups[index];
    for (const Field& field : std::as_const(g.fields)) {
        if (auto* edit = qobject_cast<QLineEdit*>(field.widget))
            setUnknown(edit);
        else if (auto* combo = qobject_cast<QComboBox*>(field.widget))
            setUnknown(combo);
        else if (auto* box = qobject_cast<QCheckBox*>(field.widget))
            setUnknown(box);
        else if (auto* radio = qobject_cast<QRadioButton*>(field.widget)) {
            setUnknown(radio);
            setUnknown(qobject_cast<QRadioButton*>(field.second));
        }
    }
    // The empty copy is what makes readView(), groupState() and readField() treat the group as
    // unknown.
    g.received.clear();
    g.edited.clear();
    g.touched = false;
}

void AbstractConfigurationWidget::clearView()
{
    for (int i = 0; i < groups.size(); ++i)
        clearGroup(i);
}

// The stored copy has one element per field, which later lookups by field index rely on. For two
// boxes followed by an Unshown field, the values 1 and 0 are stored as 1, 0 and the unshown bits.
// Values that run short become invalid elements, and surplus ones are ignored.
void AbstractConfigurationWidget::storeValues(int index, const Values& values)
{
    Group& g = groups[index];
    Values stored;
    int next = 0;
    for (const Field& field : std::as_const(g.fields)) {
        if (field.kind == Field::Unshown) {
            // This reads the reply being decoded, so a group with Unshown fields must be stored
            // during that decoding. Later the bits would be invalid and the group could not be
            // saved.
            const auto bits = unshownBits(field.wordOffset, field.wordSize, field.shownBits);
            stored.append(bits ? QVariant(*bits) : QVariant());
        } else {
            stored.append(next < values.size() ? values.at(next) : QVariant());
            ++next;
        }
    }
    // Both copies start out equal, so a save without edits finds nothing to send.
    g.received = stored;
    g.edited = stored;
    g.touched = false;
    showValues(index, stored);
}

// For the bytes 05 81 and a word size of 2 the word is 0x8105; with shownBits 0x0007 the result is
// 0x8100. An empty result differs from 0, which means that none of the unshown bits is set.
std::optional<quint32> AbstractConfigurationWidget::unshownBits(int wordOffset, int wordSize,
                                                                quint32 shownBits) const
{
    BinaryConfigurator* e = engine();
    if (!e || wordOffset < 0 || wordSize < 1 || wordSize > 4)
        return std::nullopt;
    const QByteArray reply = e->replyBeingDecoded();
    if (reply.size() < wordOffset + wordSize)
        return std::nullopt;
    quint32 word = 0;
    // The cast to quint8 comes first because char may be signed: 0x81 would otherwise extend into
    // the higher bytes of the word.
    for (int i = 0; i < wordSize; ++i)
        word |= quint32(quint8(reply.at(wordOffset + i))) << (8 * i);
    return word & ~shownBits;
}

// Changes the widgets alone and leaves both copies as they are. Stops at the shorter of the two
// lists.
void AbstractConfigurationWidget::showValues(int index, const Values& values)
{
    const Group& g = groups.at(index);
    for (int i = 0; i < g.fields.size() && i < values.size(); ++i)
        showField(g.fields.at(i), values.at(i));
}

// Showing a value and recognising an unedited one both go through this function. If the two
// formatted differently, readField() would take every shown number for a new entry.
QString AbstractConfigurationWidget::textOf(const Field& field, const QVariant& value)
{
    if (field.kind == Field::Real)
        return QString::number(value.toDouble(), 'f', field.decimals);
    return QString::number(value.toLongLong());
}

void AbstractConfigurationWidget::showField(const Field& field, const QVariant& value)
{
    switch (field.kind) {
    case Field::Integer:
    case Field::Real:
        static_cast<QLineEdit*>(field.widget)->setText(textOf(field, value));
        break;
    case Field::ComboData: {
        auto* combo = static_cast<QComboBox*>(field.widget);
        // A value without an item gives -1, the same as unknownIndex. The box then looks empty,
        // but readField() still returns the received value, so saving does not lose it.
        combo->setCurrentIndex(combo->findData(value.toInt()));
        break;
    }
    case Field::ComboText:
        static_cast<QComboBox*>(field.widget)->setEditText(textOf(field, value));
        break;
    case Field::Check:
        static_cast<QCheckBox*>(field.widget)->setChecked(value.toBool());
        break;
    case Field::ComboBool: {
        auto* combo = static_cast<QComboBox*>(field.widget);
        // Picks the item whose match with trueText equals the value: with the items Off and On and
        // trueText On, false selects Off. If several items fit, the last one wins; if none does,
        // the box shows unknown.
        int found = unknownIndex;
        for (int i = 0; i < combo->count(); ++i)
            if ((combo->itemText(i) == field.trueText) == value.toBool())
                found = i;
        combo->setCurrentIndex(found);
        break;
    }
    case Field::Choice: {
        auto* first = static_cast<QRadioButton*>(field.widget);
        auto* second = static_cast<QRadioButton*>(field.second);
        const qint64 choice = value.toLongLong();
        if (choice == 0)
            first->setChecked(true);
        else if (choice == 1)
            second->setChecked(true);
        else {
            // Any other choice, such as 2, leaves both buttons unchecked. readField() then gives
            // an invalid value, which keeps the group from being sent until the user picks a
            // button.
            setUnknown(first);
            setUnknown(second);
        }
        break;
    }
    case Field::Unshown:
        break;
    }
}

// Compares by the kind of field and not as variants, because the received value may be stored as
// another type than the one read from the widget. Two invalid values are equal, and an invalid one
// differs from any valid one.
bool AbstractConfigurationWidget::sameValue(const Field& field, const QVariant& a,
                                            const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    switch (field.kind) {
    case Field::Real:
        // Exact comparison works here because readField() hands back the received number itself
        // while its shown text is unedited.
        return a.toDouble() == b.toDouble();
    case Field::Check:
    case Field::ComboBool:
        return a.toBool() == b.toBool();
    default:
        return a.toLongLong() == b.toLongLong();
    }
}

// Returns an invalid value for a field that is unknown or refused; only a refusal also adds the
// name to the list. Text is tried in a fixed order: unknown text, then text equal to the shown
// value, then a typed number.
QVariant AbstractConfigurationWidget::readField(const Field& field, const QVariant& received,
                                                bool known, bool touched,
                                                QStringList& refused) const
{
    // What an untouched field gives: the received value exactly, not the text
    // shown for it.
    const auto keep = [&]() { return known ? received : QVariant(); };
    switch (field.kind) {
    case Field::Integer:
    case Field::Real:
    case Field::ComboText: {
        auto* edit = qobject_cast<QLineEdit*>(field.widget);
        auto* combo = qobject_cast<QComboBox*>(field.widget);
        const QString text = edit ? edit->text() : combo->currentText();
        // A field the user emptied counts as not edited: the known value is put back on screen and
        // kept.
        if (isUnknown(text)) {
            if (known) {
                if (edit)
                    edit->setText(textOf(field, received));
                else
                    combo->setEditText(textOf(field, received));
            }
            return keep();
        }
        // Skips parsing for unedited text, which keeps the digits that are not shown: 0.12345 with
        // 2 decimals shows as 0.12 and still returns 0.12345. It also lets a reported value
        // outside the limits pass as long as nobody edits it.
        if (known && text == textOf(field, received))
            return received;
        if (field.kind == Field::Real) {
            const auto parsed = parseReal(text, field.min, field.max);
            if (!parsed) {
                refused.append(field.name);
                return QVariant();
            }
            return *parsed;
        }
        const auto parsed =
            parseInteger(text, static_cast<qint64>(field.min), static_cast<qint64>(field.max));
        if (!parsed) {
            refused.append(field.name);
            return QVariant();
        }
        return QVariant::fromValue<qint64>(*parsed);
    }
    case Field::ComboData: {
        auto* combo = static_cast<QComboBox*>(field.widget);
        // An empty selection stands both for a group not reported and for a reported value without
        // an item; keep() covers the two cases.
        return isUnknown(combo->currentIndex()) ? keep() : QVariant(combo->currentData().toInt());
    }
    case Field::Check:
        // An unchecked box of a group nobody reported means nothing until the
        // user sets one of the group's fields.
        return known || touched ? QVariant(static_cast<QCheckBox*>(field.widget)->isChecked())
                                : QVariant();
    case Field::ComboBool: {
        auto* combo = static_cast<QComboBox*>(field.widget);
        return isUnknown(combo->currentIndex()) ? keep()
                                                : QVariant(combo->currentText() == field.trueText);
    }
    case Field::Choice:
        // Only a checked button chooses; a source the page cannot show is not sent back.
        if (static_cast<QRadioButton*>(field.widget)->isChecked())
            return QVariant::fromValue<qint64>(0);
        if (static_cast<QRadioButton*>(field.second)->isChecked())
            return QVariant::fromValue<qint64>(1);
        return QVariant();
    case Field::Unshown:
        return keep();
    }
    return QVariant();
}

// Goes on after a refusal, so that one notice can name all the fields to correct. It may also
// write to the page, since readField() puts known values back into emptied fields.
void AbstractConfigurationWidget::readView(QStringList& refused)
{
    for (Group& g : groups) {
        const bool known = !g.received.isEmpty();
        g.edited.resize(g.fields.size());
        // The received copy is indexed by field, so a known group must hold one element per field,
        // as storeValues() provides.
        for (int i = 0; i < g.fields.size(); ++i)
            g.edited[i] = readField(g.fields.at(i), known ? g.received.at(i) : QVariant(), known,
                                    g.touched, refused);
    }
}

// Takes the edited copy as it is, so readView() must have run first. With 5 and 1 received, the
// edited values 5 and 1 are Unchanged, 7 and 1 are Changed, and 7 with an invalid second value is
// Incomplete.
AbstractConfigurationWidget::GroupState AbstractConfigurationWidget::groupState(int index) const
{
    const Group& g = groups.at(index);
    const bool known = !g.received.isEmpty();
    bool changed = false;
    bool complete = g.edited.size() == g.fields.size();
    for (int i = 0; i < g.edited.size(); ++i) {
        const QVariant& value = g.edited.at(i);
        // An invalid value is not a change in itself. A group that was neither reported nor filled
        // in therefore ends as Unchanged and causes no notice.
        if (!value.isValid()) {
            complete = false;
            continue;
        }
        // Without a received copy there is nothing to compare with, so a value the user entered
        // counts as a change.
        if (!known || !sameValue(g.fields.at(i), value, g.received.at(i)))
            changed = true;
    }
    if (!changed)
        return GroupState::Unchanged;
    return complete ? GroupState::Changed : GroupState::Incomplete;
}

// Does not check the state of the group; the caller must have found it Changed, or invalid values
// would reach the send function.
void AbstractConfigurationWidget::sendGroup(int index)
{
    BinaryConfigurator* e = engine();
    if (!e)
        return;
    Group& g = groups[index];
    g.send(*e, g.edited);
    // The values count as received before the receiver has answered, so a second save does not
    // send them again. If the set fails, handleRequestError() asks for the group and the report
    // replaces them.
    g.received = g.edited;
    g.touched = false;
}

bool AbstractConfigurationWidget::saveGroups(const QVector<int>& order)
{
    if (!engine())
        return false;
    QStringList refused;
    // All groups are read before the first one is sent, so a refused field in the last group still
    // stops the whole save.
    readView(refused);
    if (!refused.isEmpty()) {
        noticeRefused(refused);
        return false;
    }
    QStringList notSaved;
    // Incomplete groups do not hold back the others. A group that is not in the order is neither
    // sent nor named, though its fields were read and could refuse the save.
    for (int index : order) {
        const GroupState state = groupState(index);
        if (state == GroupState::Changed)
            sendGroup(index);
        else if (state == GroupState::Incomplete)
            notSaved.append(groups.at(index).name);
    }
    if (!notSaved.isEmpty())
        noticeNotSaved(notSaved);
    return notSaved.isEmpty();
}

void AbstractConfigurationWidget::requestGroups(const QVector<int>& order)
{
    BinaryConfigurator* e = engine();
    if (!e)
        return;
    for (int index : order)
        groups.at(index).request(*e);
}

// The type and the sub id must both match, and the first matching group takes the error.
bool AbstractConfigurationWidget::handleRequestError(RequestKey request)
{
    BinaryConfigurator* e = engine();
    if (!e)
        return false;
    for (int i = 0; i < groups.size(); ++i) {
        const Group& g = groups.at(i);
        if (g.type != request.first)
            continue;
        if (g.getId == request.second) {
            // Values from an earlier report are dropped too, so they cannot be sent later as if
            // they were current.
            clearGroup(i);
            return true;
        }
        if (g.setId == request.second) {
            // sendGroup() has already recorded the failed values as received, so the group is read
            // again. This does not go round in circles, because a get that fails clears the group.
            g.request(*e);
            return true;
        }
    }
    return false;
}

BinaryConfigurator* AbstractConfigurationWidget::bindController(Controller* in_controller)
{
    // Must come before the new controller is stored, because engine() finds the old engine through
    // the controller. It cuts every connection from that engine to this page, so the caller
    // connects the returned engine anew, even after binding the same controller again.
    if (BinaryConfigurator* old = engine())
        disconnect(old, nullptr, this, nullptr);
    controller = in_controller;
    BinaryConfigurator* e = engine();
    if (e)
        e->dropQueuedCommands();
    return e;
}

// Looked up on each call and not cached, so callers must test the result for null each time.
BinaryConfigurator* AbstractConfigurationWidget::engine() const
{
    return controller ? controller->getBinaryConfigurator() : nullptr;
}

// Puts each name on a line of its own; the names are those given when the fields were described.
void AbstractConfigurationWidget::noticeRefused(const QStringList& refused)
{
    postNotice(tr("Nothing was saved. These fields do not hold a number within their range:\n%1")
                   .arg(refused.join(QLatin1Char('\n'))));
}

void AbstractConfigurationWidget::noticeNotSaved(const QStringList& groupNames)
{
    postNotice(tr("These settings were not saved, because some of their values are unknown:\n%1")
                   .arg(groupNames.join(QLatin1Char('\n'))));
}

void AbstractConfigurationWidget::postNotice(const QString& text)
{
    // The window outlives a page switch that may follow the save at once.
    postMessageBox(window(), QMessageBox::Warning, tr("Settings"), text);
}

// Created on first use and then shared by all callers, so it must not be deleted or adjusted for a
// single field. The pattern admits digits without sign, separator or decimal point, and also
// matches an empty text. It sets no range; readField() checks that.
QValidator* AbstractConfigurationWidget::digitsValidator()
{
    if (!digits)
        digits = new TypedNumberValidator(QStringLiteral("[0-9]*"), this);
    return digits;
}
