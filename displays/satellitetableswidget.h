#pragma once

#include "core/interfaces.h"
#include "core/navigationtypes.h"
#include "core/plausiblevalue.h"

#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVector>
#include <QWidget>

class LatestUpdates;
class QLabel;
class QStandardItemModel;
class QTableView;

namespace Ui {
class SatelliteTablesWidget;
}

// One table of satellites per navigation system with a used/visible counter
// above each, inside the general information window.
class SatelliteTablesWidget : public QWidget, public IController, public IModel
{
    Q_OBJECT
public:
    explicit SatelliteTablesWidget(QWidget* parent = nullptr);
    ~SatelliteTablesWidget() override;

    void setController(Controller* controller) override;
    void setModel(Model* model) override;

    void clear();

    // Cell text of a number field: a signed 16-bit value, or "-" for the unknown 0xFFFF.
    static QString numberText(quint16 value);
    // The same, "-" also for a number the quantity cannot have.
    static QString numberText(quint16 value, Plausible::Quantity quantity);

public slots:
    void setUsedSatellites(SatNavSysEnum navSys, QSet<int> usedSatelliteIds);
    void setSatellites(SatNavSysEnum navSys, QVector<SatelliteInfo> info);
    void deleteInfo();

private:
    enum Column { ColumnUsed, ColumnPrn, ColumnCNo, ColumnElevation, ColumnAzimuth, ColumnCount };

    // Draws a system's list with the used set of the same epoch.
    void showSatellites(SatNavSysEnum navSys, const QVector<SatelliteInfo>& info, QSet<int> used);
    void setupTable(QTableView* table, QStandardItemModel* model);
    static void fitHeight(QTableView* table);
    QStringList cellTexts(const SatelliteInfo& satellite, const QSet<int>& used) const;

    Ui::SatelliteTablesWidget* ui;
    QPointer<Controller> controller;
    const QString unknownText = QStringLiteral("-");
    QMap<SatNavSysEnum, QTableView*> tables;
    QMap<SatNavSysEnum, QStandardItemModel*> models;
    QMap<SatNavSysEnum, QLabel*> counters;
    QMap<SatNavSysEnum, QSet<int>> usedSatellites; // as last received
    QVector<QMetaObject::Connection> connections;
    LatestUpdates* updates;
};
