#pragma once

#include "core/interfaces.h"
#include "core/navigationtypes.h"
#include "core/plausiblevalue.h"

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

class Controller;
class LatestUpdates;
class QLineEdit;
class Ui_CoordinatesWidget;

// Read-only panel of the binary records' positions, velocities and their
// statuses. A value that arrives valid is written in black; one that arrives
// invalid keeps the old text and turns grey.
class CoordinatesWidget : public QWidget, public IController, public IModel
{
    Q_OBJECT
public:
    explicit CoordinatesWidget(QWidget* parent = nullptr);
    ~CoordinatesWidget() override;

    void setController(Controller* controller) override;
    void setModel(Model* model) override;

public slots:
    // Empties every field; the colours stay.
    void clearWindow();

private slots:
    void setCoordReceiver(Coordinates coordReceiver, NavDataValue<int> sts);
    void setCoordBS(Coordinates coordBS, NavDataValue<int> sts);
    void setSpeedECEF(Coordinates speedECEF, NavDataValue<int> sts);
    void setSpeedENU(Coordinates speedECEF, NavDataValue<double> ven, NavDataValue<double> cog,
                     NavDataValue<int> sts);
    void setTotalSA(NavDataValue<int> num);
    void setARF(NavDataValue<float> arf);
    void setAge(NavDataValue<int> age);
    void setClmb(NavDataValue<double> clmb);
    void setStdCoordECEF(Coordinates stdCoordECEF, NavDataValue<int> sts);
    void setStdSpeedECEF(Coordinates stdSpeed, NavDataValue<int> sts);
    void setStdCoordENU(Coordinates stdCoordENU, NavDataValue<int> sts);
    void setReceiverCoordLLA(GeoCoordinate coordinate, NavDataValue<int> sts);

private:
    enum class Kind { Position, Velocity };
    void showStatus(QLineEdit* field, Kind kind, const NavDataValue<int>& sts);
    void showTriple(QLineEdit* const (&fields)[3], const Coordinates& value, int decimals,
                    Plausible::Quantity quantity);
    template<typename T>
    void showNumber(QLineEdit* field, const NavDataValue<T>& value, int decimals, Plausible::Quantity quantity);
    void showText(QLineEdit* field, const QString& text);
    void greyOut(QLineEdit* field);
    // A style sheet is set only when the colour changes: at 40 Hz it is the costly part.
    void setColour(QLineEdit* field, bool black);

    Ui_CoordinatesWidget* ui;
    QPointer<Controller> controller;
    QHash<QLineEdit*, bool> blackFields; // the colour each coloured field has now
    QVector<QMetaObject::Connection> connections;
    LatestUpdates* updates;
};
