#pragma once

#include <QRegularExpressionValidator>

// A minus sign as users type it: the ASCII one and the one of the user's locale.
bool isMinusSign(QChar c);

// The validator of a line edit that takes a number. Characters the field's
// pattern allows pass as the pattern says; a group or decimal separator or a
// minus sign it cannot take ("1,5" or "1,000" in a whole-number field, "0,5"
// in a real one, "-1" in a field without a sign) stays in the text as typed,
// which is then Intermediate, so that the check that reads the field sees it
// and refuses the text, naming the field. A validator that dropped the
// keystroke would turn "1,5" into 15 and "-1" into 1.
class TypedNumberValidator : public QValidator
{
    Q_OBJECT
public:
    TypedNumberValidator(const QString& pattern, QObject* parent);

    State validate(QString& text, int& pos) const override;

private:
    QRegularExpressionValidator own;
};
