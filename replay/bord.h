/*
 * Holds the keyboard's state: one flat array of buttons indexed by Key, the texts and targets, and
 * the geometry that earlier create steps leave for later ones.
 */
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTextEdit;
class Ui_Bord;

// On-screen keyboard: edits a text in its own editor and copies it into a
// text edit or line edit of another widget.
class Bord : public QDialog
{
    Q_OBJECT
public:
    static constexpr int keyCount = 50;

    explicit Bord(QWidget* parent = nullptr);
    ~Bord() override;

    void buildKeyboard();
    void createEditor();
    void createDigitRow();
    void createLetterRows();
    void createFunctionKeys();
    void createDoneButton();
    void setPopup();
    void attachTextEdit(const QString& content, QTextEdit* target);
    void attachLineEdit(const QString& content, QLineEdit* target);
    void pressDone();

signals:
    // Emitted by done after hiding, and only when a line edit is attached.
    void DoneSignal();

private slots:
    void my_click();
    void back_space();
    void enter();
    void space();
    void done();
    void shift_space();
    void copy();
    void paste();

private:
    // Slots of `keys`.
    enum Key {
        // Slots 0 to 9 are digits, 10 to 42 the 33 letters and 43 to 49 the function keys, which
        // fills keyCount exactly. LetterCount is a number of slots, not a slot.
        FirstDigit = 0,
        FirstLetter = 10,
        LetterCount = 33,
        CopyKey = 43,
        PasteKey = 44,
        CapsKey = 45,
        BackspaceKey = 46,
        EnterKey = 47,
        SpaceKey = 48,
        DoneKey = 49,
    };

    QPushButton* makeKey(int slot, const QString& label, int x, int y, int width,
                         void (Bord::*handler)());
    void takeContent(const QString& content);
    void takeText();
    void copyOut();

    QPushButton* keys[keyCount] = {};
    QTextEdit* editor = nullptr;
    // The destructor leaves the targets alone; they must stay alive while keys can be pressed.
    QTextEdit* targetTextEdit = nullptr;
    QLineEdit* targetLineEdit = nullptr;
    // Character i of both strings belongs to the same key, slot FirstLetter + i.
    QString lowerKeys;
    QString upperKeys;
    int editorX = 0, editorY = 0, editorWidth = 0, editorHeight = 0;
    int digitX = 0, digitY = 0, keyWidth = 0, keyHeight = 0;
    int letterX = 0, letterY = 0, letterKeyWidth = 0, letterKeyHeight = 0;
    bool upperShown = false;
    QString text;
    Ui_Bord* ui;
};
