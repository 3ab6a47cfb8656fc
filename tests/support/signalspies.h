#pragma once

#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QString>
#include <QVariant>
#include <QVector>

#include <initializer_list>

// A QSignalSpy on every signal that an object's class declares itself (those
// of its base classes are left out), so a test can tell that one event gave
// exactly one signal, and which.
class SignalSpies
{
public:
    explicit SignalSpies(QObject* object);

    bool contains(const QByteArray& name) const;
    // The spy of the signal with this name; names are unique in the classes used.
    QSignalSpy& operator[](const QByteArray& name) const;
    int total() const;
    // Names of the signals emitted since the last call, one entry per emission.
    QList<QByteArray> takeNew();

private:
    QVector<QSharedPointer<QSignalSpy>> m_spies;
    QVector<QByteArray> m_names;
    QVector<int> m_seen;
};

// One canonical text per signal argument, so that expected values fit in a
// table: enums as their numbers, vectors as comma-separated elements (bool as
// 0 and 1), floating values in their shortest exact form, byte arrays and
// records as spaced hexadecimal bytes.
QString argumentText(const QVariant& value);
// The texts of all arguments of one emission, joined by " | ".
QString argumentsText(const QList<QVariant>& arguments);
// The text of a bool vector of count elements, those at setIndexes true.
QString bitsText(int count, std::initializer_list<int> setIndexes);
