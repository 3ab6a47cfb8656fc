#include "core/model.h"

#include "core/plausiblevalue.h"

#include <algorithm>

Model::Model(QObject* parent) : QObject(parent)
{
    // Listeners in other threads and signal spies need the argument types by name.
    qRegisterMetaType<INTERFACE_MODE>("INTERFACE_MODE");
    qRegisterMetaType<ReceiverRefCoordinatesMode>("ReceiverRefCoordinatesMode");
    qRegisterMetaType<GeoCoordinate>("GeoCoordinate");
}

void Model::setInterfaceMode(INTERFACE_MODE mode)
{
    m_interfaceMode = mode;
    emit interfaceModeChanged(mode);
}

void Model::setReceiverRefCoordinatesMode(ReceiverRefCoordinatesMode in_mode)
{
    m_refMode = in_mode;
    emit receiverRefCoordinatesModeChanged(in_mode);
}

void Model::setReceiverRefCoordinates(GeoCoordinate in_receiverRef)
{
    emit receiverRefCoordinatesChanged(in_receiverRef);
}

void Model::resetReceiverRefCoordinates()
{
    m_averagedCount = 0;
    m_window.clear();
    m_receiverRef = GeoCoordinate(true);
    publishMean();
    emit resetReceiverRefCoordinatesSignal();
}

void Model::setReceiverCoordinates(GeoCoordinate in_receiver)
{
    // The sliding mean is updated by differences, so a point it took in stays in
    // it for good: a NaN, an infinity or a number far off the Earth from the
    // wire would spoil the reference for the rest of the session.
    if (!Plausible::isCurrent(in_receiver))
        return;
    if (m_maxNumberPoints > m_window.size()) {
        // Still filling: a cumulative mean, the first point replacing the initial zero.
        const double n = static_cast<double>(m_averagedCount);
        m_receiverRef = (m_receiverRef * n + in_receiver) / (n + 1.0);
        ++m_averagedCount;
    } else if (!m_window.isEmpty()) {
        // Full: slide in constant time, the newest point in and the oldest out.
        m_receiverRef = m_receiverRef + (in_receiver - m_window.head()) / m_maxNumberPoints;
        m_window.dequeue();
    }
    m_window.enqueue(in_receiver);
    m_receiver = in_receiver;
    emit receiverCoordinatesChanged(in_receiver);
    publishMean();
}

void Model::setMaxNumberPoints(int in_maxNumberPoints)
{
    // An empty window would divide the mean by zero.
    const int maxNumberPoints = std::max(1, in_maxNumberPoints);
    while (m_window.size() > maxNumberPoints) {
        const double n = static_cast<double>(m_averagedCount);
        m_receiverRef = (m_receiverRef * n - m_window.dequeue()) / (n - 1.0);
        --m_averagedCount;
    }
    m_maxNumberPoints = maxNumberPoints;
}

void Model::publishMean()
{
    if (m_refMode == REF_COORDINATES_MEAN)
        emit receiverRefCoordinatesChanged(m_receiverRef);
    else if (m_refMode == REF_COORDINATES_GIVEN)
        emit receiverRefCoordForTrackChanged(m_receiverRef);
}
