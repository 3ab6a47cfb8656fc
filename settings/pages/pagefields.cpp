/*
 * Tells text the user typed from text a page put into its fields, and builds the notices posted
 * when values are held back from a save. A page writes values through show or clear, and read
 * later compares each field with that record. Refusals are built one line at a time and joined
 * into a single box.
 */
#include "settings/pages/pagefields.h"

#include "common/postedmessagebox.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

void ShownTexts::show(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    texts.insert(edit, text);
}

void ShownTexts::clear(QLineEdit* edit)
{
    edit->clear();
    texts.remove(edit);
}

ShownTexts::State ShownTexts::read(QLineEdit* edit) const
{
    // A field with no record gives an empty string here, so an untouched empty field ends as
    // Unknown, not Kept.
    const QString shownText = texts.value(edit);
    if (edit->text() == shownText)
        return shownText.isEmpty() ? Unknown : Kept;
    if (edit->text().isEmpty()) {
        edit->setText(shownText);
        return Kept;
    }
    return Typed;
}

namespace PageNotice {

QString refusedField(const QString& name, const QString& text, const QString& accepted)
{
    // One arg call fills all three places together, so a "%1" typed by the user stays as typed.
    return QCoreApplication::translate("PageNotice", "%1: \"%2\" is not accepted (%3).")
        .arg(name, text, accepted);
}

void refused(QWidget* page, const QStringList& fields)
{
    postMessageBox(page, QMessageBox::Warning,
                   QCoreApplication::translate("PageNotice", "Invalid value"),
                   QCoreApplication::translate("PageNotice", "Nothing was saved.\n%1")
                       .arg(fields.join(QLatin1Char('\n'))));
}

void notSaved(QWidget* page, const QStringList& groups)
{
    postMessageBox(page, QMessageBox::Information,
                   QCoreApplication::translate("PageNotice", "Not saved"),
                   QCoreApplication::translate(
                       "PageNotice",
                       "The receiver has not reported every value of these settings, so they "
                       "were not saved. Press Refresh and try again.\n%1")
                       .arg(groups.join(QLatin1Char('\n'))));
}

} // namespace PageNotice

QPushButton* baseButton(QWidget* page, const char* name)
{
    return page->findChild<QPushButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}
