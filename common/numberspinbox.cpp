#include "common/numberspinbox.h"

#include "common/numberinput.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Text that Qt would rewrite before it is read.
bool keptAsTyped(const QAbstractSpinBox& field, const QString& text)
{
    return text.contains(field.locale().groupSeparator());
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
