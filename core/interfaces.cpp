#include "core/interfaces.h"

#include <QCoreApplication>

#include <iterator>

namespace {

QString statusText(const char* const texts[], int count, int code)
{
    if (code >= 0 && code < count && texts[code])
        return QCoreApplication::translate("QObject", texts[code]);
    return QString::number(code);
}

} // namespace

QString IController::qualityToString(short quality) const
{
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "NOSOL"),        QT_TRANSLATE_NOOP("QObject", "SINGLE"),
        QT_TRANSLATE_NOOP("QObject", "CDDIFF"),       QT_TRANSLATE_NOOP("QObject", "PPP"),
        QT_TRANSLATE_NOOP("QObject", "FIX"),          QT_TRANSLATE_NOOP("QObject", "FLOAT"),
        QT_TRANSLATE_NOOP("QObject", "EXTRAPOLATED"), QT_TRANSLATE_NOOP("QObject", "MANUAL"),
        QT_TRANSLATE_NOOP("QObject", "SIMULATOR")};
    return statusText(texts, int(std::size(texts)), quality);
}

QString IController::posStsToString(int status) const
{
    // 3 has no word of its own and shows as its number.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "NV"),  QT_TRANSLATE_NOOP("QObject", "SINGLE"),
        QT_TRANSLATE_NOOP("QObject", "CDDIFF"), nullptr,
        QT_TRANSLATE_NOOP("QObject", "FIX"), QT_TRANSLATE_NOOP("QObject", "FLOAT"),
        QT_TRANSLATE_NOOP("QObject", "EXT")};
    return statusText(texts, int(std::size(texts)), status);
}
