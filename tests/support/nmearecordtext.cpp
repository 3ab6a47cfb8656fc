/*
 * Turns parsed NMEA records and raw lines into one-line texts, and builds sentences with a
 * checksum for the parser to read. The recordText() overloads share the small helpers at the top,
 * which settle how numbers, letters, times and talker ids read. NmeaRecordLog collects the results
 * in one list, so a test sees lines and records in the order they were emitted.
 */
#include "nmearecordtext.h"

#include <QLocale>

namespace {

// Uses the fewest digits that still read back as the same double, so 0.1 gives "0.1" and two
// different values never share a text.
QString number(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

template<typename T> QString value(const NavDataValue<T>& v)
{
    if (!v.valid)
        return QStringLiteral("-");
    // Integers are widened to qint64 first, so that a char-sized value prints as a number and not
    // as a character.
    if constexpr (std::is_floating_point_v<T>)
        return number(v.value);
    else
        return QString::number(qint64(v.value));
}

// Printable ASCII stays as it is and everything else becomes a hex escape: 65 gives A, a zero byte
// \x00 and a space \x20. The cast to uchar keeps a negative char within two hex digits, so -1
// gives \xff.
QString letter(int c)
{
    const uchar u = uchar(c);
    if (u > 0x20 && u < 0x7F)
        return QString(QChar(u));
    return QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
}

QString letter(const NavDataValue<signed char>& v)
{
    return v.valid ? letter(v.value) : QStringLiteral("-");
}

// Unlike the signed char overload, this one prints the number: 65 gives "65" and not "A". The
// field's type alone picks the overload.
QString letter(const NavDataValue<unsigned char>& v)
{
    return v.valid ? QString::number(v.value) : QStringLiteral("-");
}

QString time(const Time& t)
{
    return t.valid ? number(t.value) : QStringLiteral("-");
}

// The last of the three bytes must be zero before the array is read as a string, or the read could
// run past its end.
QString talker(const char (&id)[3])
{
    return id[2] == 0 ? QString::fromLatin1(id) : QStringLiteral("<unterminated>");
}

} // namespace

QString recordText(const GGA& r)
{
    // The first arg() call fills %1 to %9 and the second the lowest markers left, %10 to %13. The
    // arguments therefore have to stay in marker order across both calls; the GNS and RMC texts
    // work the same way.
    return QStringLiteral(
        "GGA %1 t=%2 lat=%3 %4 lon=%5 %6 q=%7 sats=%8 hdop=%9 alt=%10 sep=%11 age=%12 "
        "station=%13")
        .arg(talker(r.talkerId), value(r.utcTime), value(r.latitude), letter(r.latHemisphere),
            value(r.longitude), letter(r.lonHemisphere), value(r.qualityIndicator),
            value(r.satellitesUsed), value(r.hdop))
        .arg(value(r.altitude), value(r.geoidSeparation), value(r.diffAge), value(r.diffStationId));
}

QString recordText(const GNS& r)
{
    // The letters are read as a C string only if the slot after the longest allowed text holds
    // zero.
    const bool terminated = r.modeIndicator[GNS::maxModeLetters] == 0;
    return QStringLiteral("GNS %1 t=%2 lat=%3 %4 lon=%5 %6 mode=%7 sats=%8 hdop=%9 alt=%10 sep=%11 "
                          "age=%12 station=%13 status=%14")
        .arg(talker(r.talkerId), time(r.utc), value(r.latitude), letter(r.latHemisphere),
            value(r.longitude), letter(r.lonHemisphere),
            terminated ? QString::fromLatin1(r.modeIndicator) : QStringLiteral("<unterminated>"),
            value(r.satellitesUsed), value(r.hdop))
        .arg(value(r.altitude), value(r.geoidSeparation), value(r.diffAge), value(r.diffStationId),
            letter(r.navStatus));
}

QString recordText(const RMC& r)
{
    // The date is printed as the plain number the record holds, not split into day, month and year
    // as for ZDA.
    return QStringLiteral(
        "RMC %1 t=%2 status=%3 lat=%4 %5 lon=%6 %7 kmh=%8 course=%9 date=%10 var=%11 %12 "
        "mode=%13")
        .arg(talker(r.talkerId), time(r.utc), letter(r.status), value(r.latitude),
            letter(r.latHemisphere), value(r.longitude), letter(r.lonHemisphere), value(r.speed),
            value(r.course))
        .arg(value(r.date), value(r.magneticVariation), letter(r.variationDirection),
            letter(r.modeIndicator));
}

QString recordText(const VTG& r)
{
    return QStringLiteral("VTG %1 true=%2 magnetic=%3 knots=%4 kmh=%5 mode=%6")
        .arg(talker(r.talkerId), value(r.courseTrue), value(r.courseMagnetic), value(r.speedKnots),
            value(r.speedKmh), letter(r.modeIndicator));
}

QString recordText(const ZDA& r)
{
    // Day and month are not padded, so the fifth of March 2024 reads 5.3.2024.
    const QString date = r.date.valid
        ? QStringLiteral("%1.%2.%3").arg(r.date.day).arg(r.date.month).arg(r.date.year)
        : QStringLiteral("-");
    return QStringLiteral("ZDA %1 t=%2 date=%3 zone=%4:%5")
        .arg(talker(r.talkerId), time(r.utc), date, value(r.zoneHours), value(r.zoneMinutes));
}

QString recordText(const GST& r)
{
    return QStringLiteral("GST %1 t=%2 rms=%3 major=%4 minor=%5 orient=%6 dlat=%7 dlon=%8 dalt=%9")
        .arg(talker(r.talkerId), time(r.utc), value(r.rangeRms), value(r.semiMajorDeviation),
            value(r.semiMinorDeviation), value(r.semiMajorOrientation), value(r.latitudeDeviation),
            value(r.longitudeDeviation), value(r.altitudeDeviation));
}

QString recordText(const GSA& r)
{
    QStringList ids;
    // The count comes from the record, so it is also held to the array size. A negative count
    // lists nothing here and makes the next loop start at slot 0.
    for (int k = 0; k < r.satelliteCount && k < GSA::maxSatellites; ++k)
        ids.append(value(r.satelliteIds[k]));
    // Slots past the count must stay empty; show any that do not.
    for (int k = qMax(0, int(r.satelliteCount)); k < GSA::maxSatellites; ++k) {
        // With a count of 2 and a valid 17 in slot 5, the list gains "!5:17", which makes a
        // comparison with the expected text fail visibly.
        if (r.satelliteIds[k].valid)
            ids.append(QStringLiteral("!%1:%2").arg(k).arg(r.satelliteIds[k].value));
    }
    return QStringLiteral("GSA %1 %2/%3 ids=[%4] pdop=%5 hdop=%6 vdop=%7 sys=%8")
        .arg(talker(r.talkerId), letter(r.cMode), QString::number(r.dMode),
            ids.join(QLatin1Char(',')), value(r.pdop), value(r.hdop), value(r.vdop),
            QString::number(r.systemId));
}

QString recordText(const GSV& r)
{
    QStringList blocks;
    // All slots are printed, used or not, so a value left in an unused slot shows up; an empty
    // slot reads "- - - -".
    for (int k = 0; k < GSV::satellitesPerMessage; ++k) {
        blocks.append(QStringLiteral("%1 %2 %3 %4")
                          .arg(value(r.satelliteIds[k]), value(r.elevations[k]),
                              value(r.azimuths[k]), value(r.snrs[k])));
    }
    return QStringLiteral("GSV %1 %2/%3 view=%4 [%5] signal=%6")
        .arg(talker(r.talkerId), QString::number(r.messageNumber), QString::number(r.messageCount),
            QString::number(r.satellitesInView), blocks.join(QLatin1Char('|')),
            QString::number(r.signalId));
}

QString recordText(const HDG& r)
{
    // The code goes through uchar, so it prints as 0 to 255 even where char is signed.
    return QStringLiteral("HDG %1 t=%2 yaw=%3 pitch=%4 roll=%5 code=%6 extra=%7 sts=%8")
        .arg(talker(r.talkerId), time(r.utc), value(r.yaw), value(r.pitch), value(r.roll),
            QString::number(int(uchar(r.extraCode))), value(r.extraValue), letter(r.posSts));
}

QString lineEntry(const QByteArray& line, INTERFACE_MODE protocol)
{
    QString text = QString::fromUtf8(line);
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    // The text is put in last, so a percent sign followed by a digit in it is not taken for a
    // marker.
    return QStringLiteral("line%1 %2").arg(int(protocol)).arg(text);
}

void NmeaRecordLog::onLine(const QByteArray& line, INTERFACE_MODE protocol)
{
    // Lines join the same list as the records but do not raise the records counter.
    entries.append(lineEntry(line, protocol));
}

QByteArray nmeaSentence(const QString& body, bool lowerHex)
{
    // The checksum is the XOR of the codes between "$" and "*". For the body "AB" it is 0x41 ^
    // 0x42 = 0x03, which gives "$AB*03" and the line end.
    int sum = 0;
    for (const QChar c : body)
        sum ^= c.unicode() < 256 ? c.unicode() : 0;
    // Padded to two digits, since a sum below 16 would otherwise give only one.
    QString hex = QStringLiteral("%1").arg(sum, 2, 16, QLatin1Char('0'));
    hex = lowerHex ? hex.toLower() : hex.toUpper();
    return (QLatin1Char('$') + body + QLatin1Char('*') + hex + QStringLiteral("\r\n")).toUtf8();
}
