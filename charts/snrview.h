#pragma once

#include "charts/coordinategridview.h"
#include "core/navigationtypes.h"

#include <QColor>
#include <QVector>

// C/No bars of one navigation system: a slot per satellite with a bar per
// signal band, numbers under the slots, a dB-Hz scale, title and band legend.
// An empty report keeps the last bars, faded.
class SnrView : public CoordinateGridView
{
    Q_OBJECT
public:
    explicit SnrView(QWidget* parent = nullptr);

    void clear();

    QVector<SatelliteInfo> satelliteList() const { return satellites; }
    QVector<QString> legendNameList() const { return legendNames; }
    bool isDataCurrent() const { return dataCurrent; }
    // Pixel of logical (0, 0), the bottom-left corner of the bar area, and the
    // pixels of one dB-Hz.
    QPointF barOrigin() const { return origin(nullptr); }
    double pixelsPerDbHz() const { return pixelsPerUnitY(nullptr); }
    double pixelsPerSlot() const { return pixelsPerUnitX(nullptr); }

public slots:
    void setData(QVector<SatelliteInfo> in_satelliteInfo);
    void setNamesLegend(QVector<QString> in_namesLegend);

protected:
    void drawXGrid(QPainter* painter) override;
    void drawYAxis(QPainter* painter) override;
    void drawXAxis(QPainter* painter) override;
    void drawYLabel(QPainter* painter, double value, double pixel) override;
    void drawXLabel(QPainter* painter, double value, double pixel) override;
    void drawData(QPainter* painter) override;
    void drawTitle(QPainter* painter) override;
    void drawLegend(QPainter* painter) override;
    QPointF origin(QPainter* painter) const override;
    double leftMargin(QPainter* painter) const override;
    double rightMargin(QPainter* painter) const override;
    double bottomMargin(QPainter* painter) const override;
    double topMargin(QPainter* painter) const override;

    QVector<SatelliteInfo> satellites;
    QColor firstBandColor{215, 105, 177};
    QColor secondBandColor{135, 206, 250};
    QVector<QString> legendNames{QStringLiteral("L1"), QStringLiteral("L2")};
    bool dataCurrent = false;

private:
    int zeroWidth(QPainter* painter) const;
    // Right end of the legend at the top left, where the title may start at the earliest.
    double legendRight(QPainter* painter) const;
    // Takes a band name the data carries; binary satellites carry none, and
    // an empty name must not blank the legend.
    void takeLegendName(int band, const QString& name);
};
