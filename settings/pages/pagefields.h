#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class QLineEdit;
class QWidget;

// What a page wrote into its line edits. A field counts as edited only when its
// text differs from what the page showed, so a value shown with fewer digits
// than it has goes back exactly as the receiver reported it.
class ShownTexts
{
public:
    void show(QLineEdit* edit, const QString& text);
    void clear(QLineEdit* edit);
    QString shown(const QLineEdit* edit) const { return texts.value(edit); }

    // The outcome of reading one field.
    enum State {
        Kept,    // not edited (or emptied: the shown text is back): the value stays
        Unknown, // empty, and nothing was shown: still unknown
        Typed,   // the user's text, to be checked
    };
    // An emptied field gets the shown text back.
    State read(QLineEdit* edit) const;

private:
    QHash<const QLineEdit*, QString> texts;
};

// Lists compared as sets: order and repetition do not matter.
template<typename T>
bool sameSet(const QVector<T>& a, const QVector<T>& b)
{
    return QSet<T>(a.begin(), a.end()) == QSet<T>(b.begin(), b.end());
}

// The notices of a Save, posted so that no box opens inside a handler.
namespace PageNotice {
// "name: "text" ..." for one refused field, with what it accepts.
QString refusedField(const QString& name, const QString& text, const QString& accepted);
// Nothing was sent: the named fields hold values that cannot be sent.
void refused(QWidget* page, const QStringList& fields);
// The named groups were left out: the receiver has not reported all of their values.
void notSaved(QWidget* page, const QStringList& groups);
} // namespace PageNotice

class QPushButton;
// The Refresh or Save button of the page base under the page's own form.
QPushButton* baseButton(QWidget* page, const char* name);
