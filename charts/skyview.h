#pragma once

#include "charts/coordinategridview.h"
#include "core/navigationtypes.h"

#include <QColor>
#include <QMap>
#include <QSet>
#include <QVector>

// Polar sky plot: zenith in the centre, north up, east right; one circle per
// satellite in its system's colour, paler when not used in the solution, faded
// when the system's last report was empty. Elevation rings, azimuth spokes and
// a legend of the six systems.
class SkyView : public CoordinateGridView
{
    Q_OBJECT
public:
    explicit SkyView(QWidget* parent = nullptr);

    void clear();

    QMap<SatNavSysEnum, QVector<SatelliteInfo>> satelliteLists() const { return satellites; }
    QMap<SatNavSysEnum, QSet<int>> usedSatelliteLists() const { return usedSatellites; }
    bool isSystemPresent(SatNavSysEnum system) const { return systemPresent.value(system, false); }
    QString systemName(SatNavSysEnum system) const { return systemNames.value(system); }
    QColor systemColor(SatNavSysEnum system) const { return systemColors.value(system); }
    // Where the zenith is drawn and how many pixels one degree of zenith distance spans.
    QPointF zenithPixel() const { return origin(nullptr); }
    double pixelsPerDegree() const { return pixelsPerUnit(nullptr); }

    static void polarToXY(double* x, double* y, double radius, double angle);

public slots:
    void setSatellites(SatNavSysEnum in_navSys, QVector<SatelliteInfo> in_satellites);
    void setUsedSatellites(SatNavSysEnum in_navSys, QSet<int> in_usedSatelliteIds);

protected:
    void drawYGrid(QPainter* painter) override;
    void drawXGrid(QPainter* painter) override;
    void drawAxes(QPainter* painter) override;
    void drawYLabel(QPainter* painter, double value, double pixel) override;
    void drawData(QPainter* painter) override;
    void drawLegend(QPainter* painter) override;
    double leftMargin(QPainter* painter) const override;
    double rightMargin(QPainter* painter) const override;
    double bottomMargin(QPainter* painter) const override;
    int legendRows(QPainter* painter) const;
    double topMargin(QPainter* painter) const override;
    double pixelsPerUnitY(QPainter* painter) const override;
    double pixelsPerUnitX(QPainter* painter) const override;

    void drawSystem(QPainter* painter, SatNavSysEnum system);
    void drawSatelliteCircle(QPainter* painter, const QPointF& centre, const QColor& penColor,
                             const QColor& brushColor);
    void drawSatelliteNumber(QPainter* painter, const QPointF& centre, const QString& text, const QColor& color);
    void drawAzimuthLabel(QPainter* painter, double angle);
    double pixelsPerUnit(QPainter* painter) const;

    QMap<SatNavSysEnum, QVector<SatelliteInfo>> satellites;
    QMap<SatNavSysEnum, QSet<int>> usedSatellites;
    QMap<SatNavSysEnum, QString> systemNames;
    QMap<SatNavSysEnum, QColor> systemColors;
    QMap<SatNavSysEnum, bool> systemPresent;
    QColor gpsColor{35, 68, 235};
    QColor glonassColor{53, 145, 31};
    QColor galileoColor{191, 23, 43};
    QColor beidouColor{189, 118, 26};
    QColor navicColor{162, 35, 168};
    QColor sbasColor{83, 215, 230};

private:
    int zeroWidth(QPainter* painter) const;
};
