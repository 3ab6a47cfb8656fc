/*
 * Connects the matching signals of an object, found through its meta-object, to the single slot
 * record(), which asks Qt which signal called it.
 */
#include "signalrecorder.h"

#include <QMetaMethod>

SignalRecorder::SignalRecorder(QObject* source, const QByteArray& prefix, QStringList* into)
    : target(into ? into : &signatures)
{
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("record()"));
    const QMetaObject* meta = source->metaObject();
    // Starting at 0 takes in signals of the base classes too.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name().startsWith(prefix))
            connect(source, method, this, slot);
    }
}

void SignalRecorder::record()
{
    target->append(QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).methodSignature()));
}
