#pragma once

#include "core/interfaces.h"
#include "core/navigationtypes.h"

#include <QObject>
#include <QQueue>

// Where the reference position of the track and plot windows comes from.
enum ReceiverRefCoordinatesMode {
    REF_COORDINATES_GIVEN = 0, // the position the user entered
    REF_COORDINATES_MEAN = 1,  // the running mean of the receiver's positions
};

Q_DECLARE_METATYPE(ReceiverRefCoordinatesMode)

// The state that several windows share: the protocol of the receiver's data and
// the reference position, either given or the mean of the last positions. A
// position without a height (NaN) counts in the mean of latitude and longitude.
class Model : public QObject
{
    Q_OBJECT
public:
    using ReceiverRefCoordinatesMode = ::ReceiverRefCoordinatesMode;

    explicit Model(QObject* parent = nullptr);

    INTERFACE_MODE interfaceMode() const { return m_interfaceMode; }
    ReceiverRefCoordinatesMode receiverRefCoordinatesMode() const { return m_refMode; }
    // The running mean, whatever the mode.
    GeoCoordinate receiverRefCoordinates() const { return m_receiverRef; }
    // The last accepted receiver position.
    GeoCoordinate receiverCoordinates() const { return m_receiver; }

    void setGivenReceiverRefCoordinates(GeoCoordinate in_givenRef) { m_givenRef = in_givenRef; }
    GeoCoordinate givenReceiverRefCoordinates() const { return m_givenRef; }

    // Size of the averaging window; below 1 it is taken as 1. Emits nothing.
    void setMaxNumberPoints(int in_maxNumberPoints);
    int maxNumberPoints() const { return m_maxNumberPoints; }
    int windowPointCount() const { return static_cast<int>(m_window.size()); }

signals:
    void interfaceModeChanged(INTERFACE_MODE in_mode);
    void receiverRefCoordinatesModeChanged(ReceiverRefCoordinatesMode in_mode);
    void receiverRefCoordinatesChanged(GeoCoordinate in_receiverRef);
    void receiverCoordinatesChanged(GeoCoordinate in_coordinate);
    // The running mean while the given reference is in force.
    void receiverRefCoordForTrackChanged(GeoCoordinate in_receiverRef);
    void resetReceiverRefCoordinatesSignal();

public slots:
    void setInterfaceMode(INTERFACE_MODE mode);
    void setReceiverRefCoordinatesMode(ReceiverRefCoordinatesMode in_mode);
    // Announces a reference; the value is not stored.
    void setReceiverRefCoordinates(GeoCoordinate in_receiverRef);
    void resetReceiverRefCoordinates();
    void setReceiverCoordinates(GeoCoordinate in_receiver);

private:
    void publishMean();
    static bool hasHeight(const GeoCoordinate& point);
    // The mean height over the points that have one; NaN while none has.
    void addHeight(double height);
    void removeHeight(double height);

    INTERFACE_MODE m_interfaceMode = INTERFACE_NMEA;
    ReceiverRefCoordinatesMode m_refMode = REF_COORDINATES_MEAN;
    GeoCoordinate m_receiverRef{true};
    GeoCoordinate m_receiver{true};
    quint64 m_averagedCount = 0; // always the number of points in m_window
    quint64 m_heightCount = 0;   // the points in m_window that have a height
    GeoCoordinate m_givenRef{true};
    QQueue<GeoCoordinate> m_window; // oldest first
    int m_maxNumberPoints = 3600;
};
