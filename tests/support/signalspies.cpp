/*
 * Puts a QSignalSpy on the signals an object's own class declares, and turns recorded arguments
 * into texts that tests can compare. Names, spies and seen counts are three parallel lists, where
 * one index means one signal. takeNew() moves the seen counts forward, while the other lookups
 * leave them alone.
 */
#include "support/signalspies.h"

#include "command/binaryconfigurator.h"

#include <QMetaMethod>
#include <QStringList>

#include <type_traits>

SignalSpies::SignalSpies(QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    // Starting at methodOffset() leaves out inherited signals, such as destroyed() of QObject.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        m_names.append(method.name());
        // The leading "2" is what the SIGNAL() macro puts before a signature, and QSignalSpy
        // expects it.
        m_spies.append(QSharedPointer<QSignalSpy>::create(
            object, QByteArray("2" + method.methodSignature()).constData()));
        m_seen.append(0);
    }
}

bool SignalSpies::contains(const QByteArray& name) const
{
    return m_names.contains(name);
}

// The name must be one that contains() accepts. Overloaded signals share a name, and the first one
// declared is returned.
QSignalSpy& SignalSpies::operator[](const QByteArray& name) const
{
    const int index = m_names.indexOf(name);
    Q_ASSERT_X(index >= 0, "SignalSpies", name.constData());
    return *m_spies.at(index);
}

int SignalSpies::total() const
{
    int count = 0;
    for (const auto& spy : m_spies)
        count += spy->count();
    return count;
}

// Gives one name per emission since the last call: a count that went from 1 to 3 adds the name
// twice. The names follow the order of declaration, not the order of emission.
QList<QByteArray> SignalSpies::takeNew()
{
    QList<QByteArray> names;
    for (int i = 0; i < m_spies.size(); ++i) {
        const int now = m_spies.at(i)->count();
        for (int n = m_seen.at(i); n < now; ++n)
            names.append(m_names.at(i));
        m_seen[i] = now;
    }
    return names;
}

namespace {

QString numberText(double value, int precision)
{
    return QString::number(value, 'g', precision);
}

template<typename T>
QString joined(const QVector<T>& values)
{
    QStringList parts;
    for (const T& v : values) {
        // Nine digits are enough to tell any two floats apart. Other values go through qint64, so
        // a bool reads 1 or 0 and a byte reads as a number.
        if constexpr (std::is_floating_point_v<T>)
            parts.append(numberText(static_cast<double>(v), 9));
        else
            parts.append(QString::number(static_cast<qint64>(v)));
    }
    return parts.join(',');
}

template<typename Record>
QString recordHex(const QVariant& v)
{
    // The text shows the record's bytes in memory order, so it depends on the struct's layout and
    // the machine's byte order.
    const Record record = v.value<Record>();
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(&record), sizeof(Record)).toHex(' '));
}

template<typename T>
bool isType(int type)
{
    return type == qMetaTypeId<T>();
}

} // namespace

QString argumentText(const QVariant& v)
{
    using C = BinaryConfigurator;
    const int type = v.userType();
    // Enums get their type ids at registration, so they have no case below and are picked out by
    // their flag first.
    if (QMetaType::typeFlags(type) & QMetaType::IsEnumeration)
        return QString::number(*static_cast<const int*>(v.constData())); // int-based enums
    switch (type) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
        return QString::number(v.toLongLong()); // a char would otherwise read as a letter
    case QMetaType::Float:
        // The float 0.1 reads "0.100000001" here, while a double 0.1 reads "0.1" with its 15
        // digits.
        return numberText(static_cast<double>(v.value<float>()), 9);
    case QMetaType::Double:
        return numberText(v.toDouble(), 15);
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray().toHex(' '));
    default:
        break;
    }
    // These ids are known only at run time, so they cannot be case labels and are compared one by
    // one.
    if (isType<QVector<bool>>(type))
        return joined(v.value<QVector<bool>>());
    if (isType<QVector<float>>(type))
        return joined(v.value<QVector<float>>());
    if (isType<QVector<uint8_t>>(type))
        return joined(v.value<QVector<uint8_t>>());
    if (isType<QVector<uint16_t>>(type))
        return joined(v.value<QVector<uint16_t>>());
    if (isType<QVector<RTCM_MASK>>(type))
        return joined(v.value<QVector<RTCM_MASK>>());
    if (isType<QVector<KVXB_MASK>>(type))
        return joined(v.value<QVector<KVXB_MASK>>());
    if (isType<QVector<NOVATEL_MASK>>(type))
        return joined(v.value<QVector<NOVATEL_MASK>>());
    if (isType<QVector<MESSAGE_MASK>>(type))
        return joined(v.value<QVector<MESSAGE_MASK>>());
    if (isType<QVector<C::Frequency>>(type))
        return joined(v.value<QVector<C::Frequency>>());
    if (isType<RequestKey>(type)) {
        const auto request = v.value<RequestKey>();
        return QStringLiteral("%1,%2").arg(int(request.first)).arg(int(request.second));
    }
    if (isType<C::CalibrationData>(type))
        return recordHex<C::CalibrationData>(v);
    if (isType<C::FwrVersionsData>(type))
        return recordHex<C::FwrVersionsData>(v);
    if (isType<C::FwrVersionsNewData>(type))
        return recordHex<C::FwrVersionsNewData>(v);
    // A type that QVariant cannot convert gives an empty text, so a new signal argument type needs
    // its own branch above.
    return v.toString();
}

QString argumentsText(const QList<QVariant>& arguments)
{
    QStringList texts;
    for (const QVariant& argument : arguments)
        texts.append(argumentText(argument));
    return texts.join(QStringLiteral(" | "));
}

// Builds the text argumentText() gives for a QVector<bool>: a count of 4 with indexes 0 and 2
// gives "1,0,1,0". Indexes outside the range are ignored.
QString bitsText(int count, std::initializer_list<int> setIndexes)
{
    QVector<bool> bits(count, false);
    for (int index : setIndexes)
        if (index >= 0 && index < count)
            bits[index] = true;
    return joined(bits);
}
