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

// Qt puts the last accepted value back in the text on these events: the text
// the user typed returns, for the read to refuse.
template<typename Handle>
bool keepingTypedText(const QAbstractSpinBox& field, QLineEdit* edit, QEvent* event, Handle handle)
{
    const QString typed = edit->text();
    const bool keep = rewritesText(event) && keptAsTyped(field, typed);
    const bool handled = handle();
    if (keep && edit->text() != typed)
        edit->setText(typed);
    return handled;
}

} // namespace

IntegerSpinBox::IntegerSpinBox(QWidget* parent) : QSpinBox(parent)
{
    setLocale(QLocale::c());
}

QValidator::State IntegerSpinBox::validate(QString& text, int& pos) const
{
    if (keptAsTyped(*this, text))
        return QValidator::Intermediate;
    return QSpinBox::validate(text, pos);
}

void IntegerSpinBox::fixup(QString& text) const
{
    if (!keptAsTyped(*this, text))
        QSpinBox::fixup(text);
}

bool IntegerSpinBox::event(QEvent* event)
{
    return keepingTypedText(*this, lineEdit(), event, [&] { return QSpinBox::event(event); });
}

RealSpinBox::RealSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    setLocale(QLocale::c());
}

QValidator::State RealSpinBox::validate(QString& text, int& pos) const
{
    if (keptAsTyped(*this, text))
        return QValidator::Intermediate;
    return QDoubleSpinBox::validate(text, pos);
}

void RealSpinBox::fixup(QString& text) const
{
    if (!keptAsTyped(*this, text))
        QDoubleSpinBox::fixup(text);
}

bool RealSpinBox::event(QEvent* event)
{
    return keepingTypedText(*this, lineEdit(), event, [&] { return QDoubleSpinBox::event(event); });
}

std::optional<qint64> checkedValue(const IntegerSpinBox* field)
{
    return parseInteger(field->cleanText(), field->minimum(), field->maximum());
}

std::optional<double> checkedValue(const RealSpinBox* field)
{
    return parseReal(field->cleanText(), field->minimum(), field->maximum());
}
