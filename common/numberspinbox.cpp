#include "common/numberspinbox.h"

#include "common/numberinput.h"
#include "common/typednumbervalidator.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

// Text that Qt would rewrite before it is read: a group separator, and a
// minus in a field without negative numbers (dropped, or put back to the last
// value, it became a number the user did not type).
template<typename SpinBox>
bool keptAsTyped(const SpinBox& field, const QString& text)
{
    if (text.contains(field.locale().groupSeparator()))
        return true;
    return field.minimum() >= 0 && std::any_of(text.begin(), text.end(), isMinusSign);
}

bool rewritesText(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
    case QEvent::Hide:
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    default:
        return false;
    }
}

} // namespace

template<typename Base>
TypedTextSpinBox<Base>::TypedTextSpinBox(QWidget* parent) : Base(parent)
{
    this->setLocale(QLocale::c());
}

template<typename Base>
QValidator::State TypedTextSpinBox<Base>::validate(QString& text, int& pos) const
{
    if (keptAsTyped(*this, text))
        return QValidator::Intermediate;
    return Base::validate(text, pos);
}

template<typename Base>
void TypedTextSpinBox<Base>::fixup(QString& text) const
{
    if (!keptAsTyped(*this, text))
        Base::fixup(text);
}

// Qt puts the last accepted value back in the text on these events: the text
// the user typed returns, for the read to refuse.
template<typename Base>
bool TypedTextSpinBox<Base>::event(QEvent* event)
{
    QLineEdit* const edit = this->lineEdit();
    const QString typed = edit->text();
    const bool keep = rewritesText(event) && keptAsTyped(*this, typed);
    const bool handled = Base::event(event);
    if (keep && edit->text() != typed)
        edit->setText(typed);
    return handled;
}

template class TypedTextSpinBox<QSpinBox>;
template class TypedTextSpinBox<QDoubleSpinBox>;

std::optional<qint64> checkedValue(const IntegerSpinBox* field)
{
    return parseInteger(field->cleanText(), field->minimum(), field->maximum());
}

std::optional<double> checkedValue(const RealSpinBox* field)
{
    return parseReal(field->cleanText(), field->minimum(), field->maximum());
}
