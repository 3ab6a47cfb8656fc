#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>

class Model;
class Controller;

// The receiver data protocol of the link. Every other value means none; int-based
// so that the undefined -1 and any byte a receiver reports stay valid values.
enum INTERFACE_MODE : int {
    INTERFACE_BINARY = 1,
    INTERFACE_NMEA = 2,
    INTERFACE_NONE = 3,
};

// 2: the line carried an NMEA 4 tag block, which also selects the NMEA 4.1x
// layouts of GSA (system id after VDOP) and GSV (signal id after the last block).
enum NMEA_MODE {
    NMEA_PLAIN = 1,
    NMEA_TAGGED = 2,
};

Q_DECLARE_METATYPE(INTERFACE_MODE)
Q_DECLARE_METATYPE(NMEA_MODE)

// Marks a window that is handed the application model from outside.
class IModel
{
public:
    virtual void setModel(Model* model) = 0;
};

// Marks a window that is handed the controller from outside; also carries
// the texts of quality indicators and position statuses.
class IController
{
public:
    virtual void setController(Controller* controller) = 0;

    QString qualityToString(short quality) const;
    QString posStsToString(int status) const;
};

class iParser : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    virtual void parse(QByteArray in_data) = 0;

signals:
    // One produced text line, UTF-8 encoded, and the protocol it came from.
    void dataParsed(QByteArray in_data, INTERFACE_MODE protocol);
};
