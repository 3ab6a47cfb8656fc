#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

// Records, in order, which signals of an object fire: each as its signature
// (for example "sentenceIsReceived(GGA)"). QSignalSpy keeps one signal each;
// this shows the order across signals.
class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    // Listens to every signal of `source` whose name starts with `prefix`;
    // writes into `into` when given, so that other listeners can share the list.
    SignalRecorder(QObject* source, const QByteArray& prefix, QStringList* into = nullptr);

    QStringList signatures;
    QStringList* target;

private slots:
    void record();
};
