/*
 * Turns the signals of a SentenceHandler into lines of text that a test can compare. The
 * constructor connects each signal to a lambda, which formats the arguments with the valueText()
 * overloads and passes them to add(); that appends one entry of the form name(arg; arg). Entries
 * keep the order in which the lambdas ran, and names() and of() read them back. The text formats
 * are therefore part of what tests expect: a change in one alters the entries of every signal that
 * uses it.
 */
#include "handlerlog.h"

#include <algorithm>

namespace {

QString unknown16(quint16 v)
{
    // 0xFFFF marks an unknown value and becomes a dash; 0 is a real value and prints as 0.
    return v == 0xFFFF ? QStringLiteral("-") : QString::number(v);
}

} // namespace

QString valueText(const GeoCoordinate& c)
{
    // An invalid position reads "none", unlike the dash that the other types here use.
    if (!c.valid)
        return QStringLiteral("none");
    return QStringLiteral("%1,%2,%3")
        .arg(c.latitudeDegrees(), 0, 'f', 6)
        .arg(c.longitudeDegrees(), 0, 'f', 6)
        .arg(c.altitude, 0, 'f', 3);
}

QString valueText(const Coordinates& c)
{
    if (!c.valid)
        return QStringLiteral("-");
    // Ten significant digits, not ten decimals: 2850123.4567 prints as 2850123.457, and trailing
    // zeros are dropped.
    return QStringLiteral("%1/%2/%3").arg(c.x, 0, 'g', 10).arg(c.y, 0, 'g', 10).arg(c.z, 0, 'g', 10);
}

QString valueText(const Time& t)
{
    if (!t.valid)
        return QStringLiteral("-");
    // Hours and minutes are not padded, so five past nine and 3 seconds reads 9:5:3.00.
    return QStringLiteral("%1:%2:%3").arg(t.hours).arg(t.minutes).arg(t.seconds, 0, 'f', 2);
}

QString valueText(const Date& d)
{
    if (!d.valid)
        return QStringLiteral("-");
    return QStringLiteral("%1.%2.%3").arg(d.day).arg(d.month).arg(d.year);
}

QString valueText(const QSet<int>& ids)
{
    // A QSet has no fixed order, so the ids are sorted to give equal sets equal text: 12, 3 and 7
    // read {3,7,12}.
    QList<int> sorted = ids.values();
    std::sort(sorted.begin(), sorted.end());
    QStringList parts;
    for (int id : sorted)
        parts.append(QString::number(id));
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

QString valueText(const SatelliteInfo& s)
{
    // The fields have fixed places between the bars, and an unknown one still fills its place with
    // a dash. The azimuth uses -1 for unknown, where elevation and both snr values use 0xFFFF.
    return QStringList{QString::number(s.id),
                       unknown16(s.elevation),
                       s.azimuth == -1 ? QStringLiteral("-") : QString::number(s.azimuth),
                       unknown16(s.snr1),
                       unknown16(s.snr2),
                       s.signal1Name,
                       s.signal2Name,
                       QString::number(s.signal1Code),
                       QString::number(s.signal2Code),
                       s.bandName,
                       QString::number(int(s.secondBand))}
        .join(QLatin1Char('|'));
}

QString valueText(const QVector<SatelliteInfo>& satellites)
{
    QStringList parts;
    for (const SatelliteInfo& s : satellites)
        parts.append(valueText(s));
    // Satellites stay in the order received, unlike the ids of a set. They are parted by the same
    // "; " that add() puts between arguments, so splitting a setSatellites entry on it does not
    // give the arguments back.
    return QLatin1Char('[') + parts.join(QStringLiteral("; ")) + QLatin1Char(']');
}

// Connects with this log as context, so the connections end when either object is destroyed.
// Signals emitted before the log exists are not recorded.
HandlerLog::HandlerLog(SentenceHandler* h)
{
    using H = SentenceHandler;
    using D = NavDataValue<double>;
    using I = NavDataValue<int>;
    // The overload must be named because setCoordinate exists in two forms. Both are logged under
    // the same name and differ only in their arguments: one position here, or time, position and a
    // number below.
    connect(h, qOverload<GeoCoordinate>(&H::setCoordinate), this,
            [this](GeoCoordinate c) { add("setCoordinate", {valueText(c)}); });
    connect(h, &H::setCoordinateLatLon, this, [this](GeoCoordinate c) { add("setCoordinateLatLon", {valueText(c)}); });
    connect(h, qOverload<double, GeoCoordinate, short>(&H::setCoordinate), this,
            [this](double t, GeoCoordinate c, short q) {
                add("setCoordinate", {QString::number(t, 'f', 2), valueText(c), QString::number(q)});
            });
    connect(h, &H::setUTC, this, [this](Time t) { add("setUTC", {valueText(t)}); });
    connect(h, qOverload<NavDataValue<int>>(&H::setDate), this, [this](I d) { add("setDate", {valueText(d)}); });
    // This form prints a whole date as day.month.year, while the one above logs a single integer
    // value under the same name.
    connect(h, qOverload<Date>(&H::setDate), this, [this](Date d) { add("setDate", {valueText(d)}); });
    connect(h, &H::setHDOP, this, [this](D v) { add("setHDOP", {valueText(v)}); });
    connect(h, &H::setPDOP, this, [this](D v) { add("setPDOP", {valueText(v)}); });
    connect(h, &H::setVDOP, this, [this](D v) { add("setVDOP", {valueText(v)}); });
    connect(h, &H::setSpeed, this, [this](D v) { add("setSpeed", {valueText(v)}); });
    connect(h, &H::setCourse, this, [this](D v) { add("setCourse", {valueText(v)}); });
    connect(h, &H::setFixMode, this, [this](signed char c, short d) {
        // The mode may arrive as a letter or as a small number: anything above a space prints as
        // its character, so 'A' gives A, and the value 1 gives 1. The character '1' gives the same
        // text as the number 1.
        add("setFixMode", {c > ' ' ? QString(QLatin1Char(char(c))) : QString::number(c), QString::number(d)});
    });
    connect(h, &H::setPositioningSystemMode, this, [this](NavDataValue<signed char> m) {
        add("setPositioningSystemMode", {m.valid ? QString(QLatin1Char(char(m.value))) : QStringLiteral("-")});
    });
    connect(h, &H::setQuality, this, [this](NavDataValue<short> q) { add("setQuality", {valueText(q)}); });
    connect(h, &H::setUsedSatellites, this, [this](SatNavSysEnum s, QSet<int> ids) {
        // The system is logged as its enum number, so renumbering the enum changes the expected
        // text.
        add("setUsedSatellites", {QString::number(s), valueText(ids)});
    });
    connect(h, &H::setSatellites, this, [this](SatNavSysEnum s, QVector<SatelliteInfo> v) {
        add("setSatellites", {QString::number(s), valueText(v)});
    });
    connect(h, &H::setCoordReceiver, this, [this](Coordinates c, I s) { add("setCoordReceiver", {valueText(c), valueText(s)}); });
    connect(h, &H::setCoordBS, this, [this](Coordinates c, I s) { add("setCoordBS", {valueText(c), valueText(s)}); });
    connect(h, &H::setSpeedECEF, this, [this](Coordinates c, I s) { add("setSpeedECEF", {valueText(c), valueText(s)}); });
    connect(h, &H::setSpeedENU, this, [this](Coordinates c, D ven, D cog, I s) {
        add("setSpeedENU", {valueText(c), valueText(ven), valueText(cog), valueText(s)});
    });
    connect(h, &H::setTotalSA, this, [this](I v) { add("setTotalSA", {valueText(v)}); });
    connect(h, &H::setARF, this, [this](NavDataValue<float> v) { add("setARF", {valueText(v)}); });
    connect(h, &H::setAge, this, [this](I v) { add("setAge", {valueText(v)}); });
    connect(h, &H::setClmb, this, [this](D v) { add("setClmb", {valueText(v)}); });
    connect(h, &H::setRoll, this, [this](D v) { add("setRoll", {valueText(v)}); });
    connect(h, &H::setPitch, this, [this](D v) { add("setPitch", {valueText(v)}); });
    connect(h, &H::setYaw, this, [this](D v) { add("setYaw", {valueText(v)}); });
    connect(h, &H::posStsChangedInAxes, this, [this](I v) { add("posStsChangedInAxes", {valueText(v)}); });
    connect(h, &H::setCoordSA, this, [this](Coordinates c) { add("setCoordSA", {valueText(c)}); });
    connect(h, &H::setCoordMA, this, [this](Coordinates c) { add("setCoordMA", {valueText(c)}); });
    connect(h, &H::setStdCoordECEF, this, [this](Coordinates c, I s) { add("setStdCoordECEF", {valueText(c), valueText(s)}); });
    connect(h, &H::setStdSpeedECEF, this, [this](Coordinates c, I s) { add("setStdSpeedECEF", {valueText(c), valueText(s)}); });
    connect(h, &H::setStdCoordENU, this, [this](Coordinates c, I s) { add("setStdCoordENU", {valueText(c), valueText(s)}); });
    connect(h, &H::setReceiverCoordLLA, this, [this](GeoCoordinate c, I s) {
        add("setReceiverCoordLLA", {valueText(c), valueText(s)});
    });
}

QStringList HandlerLog::names() const
{
    QStringList result;
    // The name ends at the first parenthesis, so later ones in the arguments do no harm. Repeated
    // signals appear once for each entry, in order.
    for (const QString& e : entries)
        result.append(e.section(QLatin1Char('('), 0, 0));
    return result;
}

QStringList HandlerLog::of(const QString& name) const
{
    QStringList result;
    for (const QString& e : entries) {
        // The parenthesis makes the match exact: setCoordinate does not pick up
        // setCoordinateLatLon entries, though it does return both forms of setCoordinate.
        if (e.startsWith(name + QLatin1Char('(')))
            result.append(e);
    }
    return result;
}

void HandlerLog::add(const char* name, const QStringList& args)
{
    // A signal with several arguments gives, for example, setFixMode(A; 3). The arguments are not
    // escaped, so a separator inside one stays as it is.
    entries.append(QLatin1String(name) + QLatin1Char('(') + args.join(QStringLiteral("; ")) + QLatin1Char(')'));
}
