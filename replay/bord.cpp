/*
 * Lays out an on-screen keyboard as push buttons below a text editor and mirrors the edited text
 * into an attached text edit or line edit. buildKeyboard runs the create steps in a fixed order,
 * as later ones compute positions from sizes stored by earlier ones. A character key inserts its
 * button's current label, so switching case is a matter of relabelling buttons. After an edit by
 * key, takeText passes the whole text on to the targets.
 */
#include "replay/bord.h"

#include "ui_bord.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The sum, 12 + 11 + 10 = 33, must equal LetterCount and the length of both label strings, which
// list the rows one after another.
constexpr int letterRowLengths[] = {12, 11, 10};

} // namespace

Bord::Bord(QWidget* parent)
    : QDialog(parent),
      lowerKeys(QStringLiteral("qwertyuiop[]asdfghjkl;'zxcvbnm,./")),
      upperKeys(QStringLiteral("QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>?")),
      ui(new Ui_Bord)
{
    ui->setupUi(this);
    setAutoFillBackground(true);
}

Bord::~Bord()
{
    // Editor and keys are children of the dialog; deleting them here takes them off its child
    // list, so the base destructor does not delete them again.
    delete editor;
    for (QPushButton*& key : keys) {
        delete key;
        key = nullptr;
    }
    delete ui;
}

void Bord::buildKeyboard()
{
    createEditor();
    createDigitRow();
    createLetterRows();
    createFunctionKeys();
    createDoneButton();
}

QPushButton* Bord::makeKey(int slot, const QString& label, int x, int y, int width,
                           void (Bord::*handler)())
{
    // Freeing what the slot held lets the keyboard be built again without leaving old buttons
    // behind. keyHeight must be set by now.
    delete keys[slot];
    auto* key = new QPushButton(label, this);
    key->setGeometry(x, y, width, keyHeight);
    key->setFocusPolicy(Qt::NoFocus);
    connect(key, &QPushButton::clicked, this, handler);
    key->show();
    keys[slot] = key;
    return key;
}

void Bord::createEditor()
{
    delete editor;
    const QRect area = geometry();
    editorX = area.x() + 3;
    editorY = area.y() + 5;
    editorWidth = area.width() - 6;
    editorHeight = area.height() / 4;
    editor = new QTextEdit(this);
    editor->setGeometry(editorX, editorY, editorWidth, editorHeight);
    editor->show();
}

void Bord::createDigitRow()
{
    keyWidth = width() / 14;
    keyHeight = keyWidth + 15;
    digitX = editorX;
    digitY = editorY + editorHeight;
    for (int i = 0; i < 10; ++i)
        makeKey(FirstDigit + i, QString::number((i + 1) % 10), digitX + keyWidth * i, digitY,
                keyWidth, &Bord::my_click);
}

void Bord::createLetterRows()
{
    letterX = editorX + keyWidth / 2;
    letterY = digitY + keyHeight;
    letterKeyWidth = keyWidth;
    letterKeyHeight = keyHeight;
    int letter = 0;
    for (int row = 0; row < 3; ++row) {
        // letter runs on across the rows: row 1 starts at 12 with "a", row 2 at 23 with "z". With
        // keys 50 wide, a row begins 25 further right than the one above it.
        for (int k = 0; k < letterRowLengths[row]; ++k, ++letter) {
            makeKey(FirstLetter + letter, lowerKeys.mid(letter, 1),
                    letterX + keyWidth * k + (keyWidth / 2) * row, letterY + keyHeight * row,
                    keyWidth, &Bord::my_click);
        }
    }
}

void Bord::createFunctionKeys()
{
    // Fills the gap left of the third letter row: with keys 50 wide it is 75 wide, and that row
    // starts at editorX + 25 + 50.
    makeKey(CapsKey, QStringLiteral("caps"), editorX, digitY + 3 * keyHeight,
            int(keyWidth * 1.5), &Bord::shift_space);
    makeKey(BackspaceKey, QStringLiteral("backspc"), editorX + 10 * keyWidth, digitY,
            2 * keyWidth, &Bord::back_space);
    makeKey(EnterKey, QStringLiteral("enter"), letterX + int(keyWidth * 11.5),
            letterY + keyHeight, 2 * keyWidth, &Bord::enter);
    makeKey(SpaceKey, QString(), letterX + 3 * keyWidth, letterY + 3 * keyHeight, 6 * keyWidth,
            &Bord::space);
    makeKey(CopyKey, QStringLiteral("copy"), letterX + 9 * keyWidth, letterY + 3 * keyHeight,
            2 * keyWidth, &Bord::copy);
    makeKey(PasteKey, QStringLiteral("paste"), letterX + 11 * keyWidth, letterY + 3 * keyHeight,
            2 * keyWidth, &Bord::paste);
}

void Bord::createDoneButton()
{
    makeKey(DoneKey, QStringLiteral("Done"), letterX + 11 * keyWidth, letterY + 2 * keyHeight,
            2 * keyWidth, &Bord::done);
}

void Bord::setPopup()
{
    // Changing the flags hides a visible window, so show() has to follow.
    setWindowFlags(Qt::Popup);
}

void Bord::takeContent(const QString& content)
{
    if (editor) {
        editor->setPlainText(content);
        editor->moveCursor(QTextCursor::End);
    }
    text = content;
}

void Bord::attachTextEdit(const QString& content, QTextEdit* target)
{
    takeContent(content);
    targetTextEdit = target;
}

void Bord::attachLineEdit(const QString& content, QLineEdit* target)
{
    takeContent(content);
    targetLineEdit = target;
}

void Bord::pressDone()
{
    if (keys[DoneKey])
        keys[DoneKey]->click();
}

void Bord::takeText()
{
    // Callers check editor first. The target's content is replaced as a whole; if both kinds of
    // target were attached, both are filled.
    text = editor->toPlainText();
    if (targetTextEdit)
        targetTextEdit->setPlainText(text);
    if (targetLineEdit)
        targetLineEdit->setText(text);
}

void Bord::copyOut()
{
    editor->setFocus();
    takeText();
}

void Bord::my_click()
{
    auto* key = qobject_cast<QPushButton*>(sender());
    if (!key || !editor)
        return;
    editor->insertPlainText(key->text());
    copyOut();
}

void Bord::back_space()
{
    if (!editor)
        return;
    // textCursor() returns a copy, but it edits the same document; a selection is deleted as a
    // whole.
    editor->textCursor().deletePreviousChar();
    copyOut();
}

void Bord::enter()
{
    if (!editor)
        return;
    editor->insertPlainText(QStringLiteral("\n"));
    copyOut();
}

void Bord::space()
{
    if (!editor)
        return;
    editor->insertPlainText(QStringLiteral(" "));
    copyOut();
}

void Bord::paste()
{
    if (!editor)
        return;
    editor->paste();
    takeText();
}

void Bord::copy()
{
    if (editor)
        editor->copy();
}

void Bord::shift_space()
{
    // The loop covers the letter slots alone, so digits keep their labels. For i = 12, slot 22
    // turns from "a" to "A".
    const QString& labels = upperShown ? lowerKeys : upperKeys;
    for (int i = 0; i < LetterCount; ++i) {
        if (keys[FirstLetter + i])
            keys[FirstLetter + i]->setText(labels.mid(i, 1));
    }
    upperShown = !upperShown;
}

void Bord::done()
{
    if (editor)
        text = editor->toPlainText();
    if (auto* key = qobject_cast<QWidget*>(sender()))
        key->clearFocus();
    if (targetTextEdit)
        targetTextEdit->clearFocus();
    if (targetLineEdit)
        targetLineEdit->clearFocus();
    if (parentWidget())
        parentWidget()->setFocus();
    if (targetTextEdit)
        targetTextEdit->moveCursor(QTextCursor::End);
    // Hidden before the signal goes out, so a receiver finds the keyboard already gone.
    hide();
    if (targetLineEdit)
        emit DoneSignal();
}
