#pragma once

#include "core/sentencehandler.h"

#include <QObject>
#include <QStringList>

// Texts of the values the sentence handler emits, so that tests can compare
// whole emissions: a value that is not valid reads "-", a position that is
// not valid "none", unknown satellite numbers "-".
QString valueText(const GeoCoordinate& c);
QString valueText(const Coordinates& c);
QString valueText(const Time& t);
QString valueText(const Date& d);
QString valueText(const QSet<int>& ids);
// id|elevation|azimuth|snr1|snr2|signal1Name|signal2Name|signal1Code|signal2Code|bandName|secondBand
QString valueText(const SatelliteInfo& s);
QString valueText(const QVector<SatelliteInfo>& satellites);

template<typename T>
QString valueText(const NavDataValue<T>& v)
{
    if (!v.valid)
        return QStringLiteral("-");
    if constexpr (std::is_floating_point_v<T>)
        return QString::number(double(v.value), 'g', 10);
    else
        return QString::number(qint64(v.value));
}

// Writes down every signal of a sentence handler, in order, as
// "name(arg; arg; ...)" with the texts above.
class HandlerLog : public QObject
{
    Q_OBJECT
public:
    explicit HandlerLog(SentenceHandler* handler);

    QStringList entries;
    // The signal names alone, in order.
    QStringList names() const;
    // Entries of one signal name.
    QStringList of(const QString& name) const;
    void clear() { entries.clear(); }

private:
    void add(const char* name, const QStringList& args);
};
