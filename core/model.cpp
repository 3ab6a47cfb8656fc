#include "core/model.h"

#include "core/plausiblevalue.h"

#include <algorithm>
#include <cmath>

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
    m_heightCount = 0;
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
    if (!Plausible::isCurrentPlace(in_receiver))
        return;
    // A fix without a height still places the receiver; the mean height is
    // that of the points that have one.
    if (!Plausible::isCurrentAltitude(in_receiver))
        in_receiver.altitude = std::nan("");
    if (m_maxNumberPoints > m_window.size()) {
        // Still filling: a cumulative mean, the first point replacing the initial zero.
        const double n = static_cast<double>(m_averagedCount);
        m_receiverRef.latitude = (m_receiverRef.latitude * n + in_receiver.latitude) / (n + 1.0);
        m_receiverRef.longitude = (m_receiverRef.longitude * n + in_receiver.longitude) / (n + 1.0);
        addHeight(in_receiver.altitude);
        ++m_averagedCount;
    } else if (!m_window.isEmpty()) {
        // Full: slide in constant time, the newest point in and the oldest out.
        const GeoCoordinate oldest = m_window.dequeue();
        m_receiverRef.latitude += (in_receiver.latitude - oldest.latitude) / m_maxNumberPoints;
        m_receiverRef.longitude += (in_receiver.longitude - oldest.longitude) / m_maxNumberPoints;
        if (hasHeight(oldest) && hasHeight(in_receiver)) {
            m_receiverRef.altitude += (in_receiver.altitude - oldest.altitude) / double(m_heightCount);
        } else {
            removeHeight(oldest.altitude);
            addHeight(in_receiver.altitude);
        }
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
        const GeoCoordinate oldest = m_window.dequeue();
        m_receiverRef.latitude = (m_receiverRef.latitude * n - oldest.latitude) / (n - 1.0);
        m_receiverRef.longitude = (m_receiverRef.longitude * n - oldest.longitude) / (n - 1.0);
        removeHeight(oldest.altitude);
        --m_averagedCount;
    }
    m_maxNumberPoints = maxNumberPoints;
}

bool Model::hasHeight(const GeoCoordinate& point)
{
    return !std::isnan(point.altitude);
}

void Model::addHeight(double height)
{
    if (std::isnan(height)) {
        if (m_heightCount == 0)
            m_receiverRef.altitude = height; // points, none with a height
        return;
    }
    const double k = static_cast<double>(m_heightCount);
    m_receiverRef.altitude = m_heightCount == 0 ? height : (m_receiverRef.altitude * k + height) / (k + 1.0);
    ++m_heightCount;
}

void Model::removeHeight(double height)
{
    if (std::isnan(height))
        return;
    --m_heightCount;
    const double k = static_cast<double>(m_heightCount);
    m_receiverRef.altitude =
        m_heightCount == 0 ? std::nan("") : (m_receiverRef.altitude * (k + 1.0) - height) / k;
}

void Model::publishMean()
{
    if (m_refMode == REF_COORDINATES_MEAN)
        emit receiverRefCoordinatesChanged(m_receiverRef);
    else if (m_refMode == REF_COORDINATES_GIVEN)
        emit receiverRefCoordForTrackChanged(m_receiverRef);
}
