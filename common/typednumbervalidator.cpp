#include "common/typednumbervalidator.h"

#include <QLocale>

bool isMinusSign(QChar c)
{
    return c == QLatin1Char('-') || c == QLocale().negativeSign();
}

namespace {

// What users type in a number that the field's pattern may not take: the
// separators of the common locales (blanks include the no-break spaces) and
// those of the user's own, and a minus sign.
bool isKeptAsTyped(QChar c)
{
    static const QString common = QStringLiteral(",.'");
    const QLocale locale;
    return common.contains(c) || c.isSpace() || c == locale.groupSeparator()
           || c == locale.decimalPoint() || isMinusSign(c);
}

} // namespace

TypedNumberValidator::TypedNumberValidator(const QString& pattern, QObject* parent)
    : QValidator(parent), own(QRegularExpression(pattern))
{
}

QValidator::State TypedNumberValidator::validate(QString& text, int& pos) const
{
    const State state = own.validate(text, pos);
    if (state != Invalid)
        return state;
    QString rest;
    for (const QChar c : qAsConst(text))
        if (!isKeptAsTyped(c))
            rest.append(c);
    if (rest.size() == text.size())
        return Invalid;
    int restPos = rest.size();
    return own.validate(rest, restPos) == Invalid ? Invalid : Intermediate;
}
