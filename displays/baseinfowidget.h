#pragma once

#include "core/interfaces.h"
#include "core/navigationtypes.h"
#include "core/plausiblevalue.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class LatestUpdates;
class QLineEdit;

namespace Ui {
class BaseInfoWidget;
}

// The "General Information" window: the latest navigation values as text, the
// data protocol with the serial baud rate, and the satellite tables below.
// A value that arrives not valid keeps the field's last text and greys it.
class BaseInfoWidget : public QWidget, public IController, public IModel
{
    Q_OBJECT
public:
    explicit BaseInfoWidget(QWidget* parent = nullptr);
    ~BaseInfoWidget() override;

    void setController(Controller* controller) override;
    void setModel(Model* model) override;

    // "hh:mm:ss" with the seconds in two significant digits; rounding carries
    // into the minutes and hours, so 59.96 s never prints as 60, and a leap
    // second prints as 60 to its end, never as 61.
    static QString timeText(const Time& time);

public slots:
    void setCoordinate(GeoCoordinate coordinate);
    void setCoordinateLatLon(GeoCoordinate coordinate);
    void setUTC(Time time);
    void setDate(NavDataValue<int> date);
    void setDate(Date date);
    void setHDOP(NavDataValue<double> hdop);
    void setPDOP(NavDataValue<double> pdop);
    void setVDOP(NavDataValue<double> vdop);
    void setSpeed(NavDataValue<double> speed);
    void setCourse(NavDataValue<double> course);
    void setFixMode(signed char cMode, short dMode);
    void setQuality(NavDataValue<short> qualityIndicator);
    void setPositioningSystemMode(NavDataValue<signed char> mode);
    void protocolDefined(INTERFACE_MODE mode);
    void displayTestBaudRate(int baudRate);
    void displayBaudRateMaster(bool isFound);
    void clearWindow();

private:
    void setFieldValid(QLineEdit* field, bool valid);
    // Writes the text and marks the field current when valid; greys it otherwise.
    void showValue(QLineEdit* field, bool valid, const QString& text);
    // The number into the format's place when current; a missing one keeps the old text.
    void showNumber(QLineEdit* field, const NavDataValue<double>& value, Plausible::Quantity quantity,
                    const QString& format, int decimals);
    void showProtocol(const QString& text);
    QString baudRateText() const;

    Ui::BaseInfoWidget* ui;
    QPointer<Controller> controller;
    QVector<QMetaObject::Connection> connections;
    LatestUpdates* updates;
};
