#include "common/typednumbervalidator.h"

#include <QLocale>

namespace {

// What users type between digits: the separators of the common locales
// (blanks include the no-break spaces) and those of the user's own.
bool isSeparator(QChar c)
{
    static const QString common = QStringLiteral(",.'");
    const QLocale locale;
    return common.contains(c) || c.isSpace() || c == locale.groupSeparator() || c == locale.decimalPoint();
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
        if (!isSeparator(c))
            rest.append(c);
    if (rest.size() == text.size())
        return Invalid;
    int restPos = rest.size();
    return own.validate(rest, restPos) == Invalid ? Invalid : Intermediate;
}
