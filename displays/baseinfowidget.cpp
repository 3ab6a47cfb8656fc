/*
 * Shows the newest position, time, date, precision, speed, course and fix values in line edits,
 * black while current and gray once not. Sentence signals reach the slots through LatestUpdates,
 * while protocol and baud rate signals are connected straight to the widget. Most slots judge
 * their value with Plausible and hand it to showValue(), which keeps the previous text when the
 * new value is not current. The protocol field goes its own way, through showProtocol(), and turns
 * red while baud rates are being tried. setController() must run before anything is shown.
 */
#include "displays/baseinfowidget.h"

#include "common/textwindowsupport.h"
#include "core/controller.h"
#include "common/latestupdates.h"
#include "core/parserproxy.h"
#include "core/readerproxy.h"
#include "core/sentencehandler.h"
#include "ui_baseinfowidget.h"

#include <QLineEdit>


namespace {

const QString kCurrentStyle = QStringLiteral("color: black");
const QString kStaleStyle = QStringLiteral("color: gray");
const QString kSearchStyle = QStringLiteral("QLineEdit { color: red;}");

const QString kBinaryText = QStringLiteral("KVX_Binary");
const QString kNmeaText = QStringLiteral("NMEA");
const QString kNone = QStringLiteral("--");
const QString kNoProtocol = QStringLiteral("--, --");

// The width is a minimum: 7 gives 07, but 123 stays 123.
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Two significant digits, not two decimals: 5.0 gives 05, 5.43 gives 5.4 and 12.7 gives 13.
QString secondsText(double seconds)
{
    return QStringLiteral("%1").arg(seconds, 2, 'g', 2, QLatin1Char('0'));
}

} // namespace

BaseInfoWidget::BaseInfoWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::BaseInfoWidget), updates(new LatestUpdates(this))
{
    ui->setupUi(this);
}

BaseInfoWidget::~BaseInfoWidget()
{
    // The generated form is no QObject, so no parent deletes it.
    delete ui;
}

void BaseInfoWidget::setController(Controller* in_controller)
{
    // The old connections go first, or the fields would be fed by both controllers. A null
    // controller leaves them unconnected.
    TextWindows::disconnectAll(connections);
    controller = in_controller;
    if (controller) {
        SentenceHandler* handler = controller->getSentenceHandler();
        ParserProxy* parser = controller->getParserProxy();
        ReaderProxy* link = controller->getReaderProxy();
        using Self = BaseInfoWidget;
        using S = SentenceHandler;
        // The fields show the newest values; each sentence redrawing them is wasted.
        const auto latest = [this, handler](auto signal, auto slot) {
            connections << updates->connectLatest(handler, signal, this, slot);
        };
        latest(qOverload<GeoCoordinate>(&S::setCoordinate), &Self::setCoordinate);
        latest(&S::setCoordinateLatLon, &Self::setCoordinateLatLon);
        latest(&S::setUTC, &Self::setUTC);
        // Two forms of the date, one packed in an int and one in parts, write the same field. Both
        // functions share a name, so the overload has to be spelled out.
        latest(qOverload<NavDataValue<int>>(&S::setDate), qOverload<NavDataValue<int>>(&Self::setDate));
        latest(qOverload<Date>(&S::setDate), qOverload<Date>(&Self::setDate));
        latest(&S::setHDOP, &Self::setHDOP);
        latest(&S::setPDOP, &Self::setPDOP);
        latest(&S::setVDOP, &Self::setVDOP);
        latest(&S::setSpeed, &Self::setSpeed);
        latest(&S::setCourse, &Self::setCourse);
        latest(&S::setFixMode, &Self::setFixMode);
        latest(&S::setPositioningSystemMode, &Self::setPositioningSystemMode);
        latest(&S::setQuality, &Self::setQuality);
        // These bypass updates, so the discard in clearWindow() does not touch them.
        connections << connect(parser, &ParserProxy::protocolDefined, this, &Self::protocolDefined)
                    << connect(link, &ReaderProxy::displayTestBaudRate, this, &Self::displayTestBaudRate)
                    << connect(link, &ReaderProxy::displayBaudRateMaster, this,
                               &Self::displayBaudRateMaster);
    }
    // Outside the test, so the tables learn of a null controller too.
    ui->satelliteTables->setController(in_controller);
}

void BaseInfoWidget::setModel(Model*) {}

// 10:59:59.6 rounds to 60 seconds and prints 11:00:00, while 23:59:59.6 is held at 23:59:59.
QString BaseInfoWidget::timeText(const Time& time)
{
    int hours = time.hours;
    int minutes = time.minutes;
    // Rounded once to the printed precision; a carry goes on into the minutes
    // and hours, but never into the next day, whose date is not shown yet.
    // A leap second reads 60 to its end, never 61.
    double seconds = time.seconds >= 60.0 ? 60.0 : secondsText(time.seconds).toDouble();
    // The second test keeps a leap second from carrying: 60.4 prints as 60 in its own minute.
    if (seconds >= 60.0 && time.seconds < 60.0) {
        seconds -= 60.0;
        if (++minutes == 60) {
            minutes = 0;
            if (++hours == 24) {
                hours = 23;
                minutes = 59;
                seconds = 59.0;
            }
        }
    }
    return QStringLiteral("%1:%2:%3")
        .arg(twoDigits(hours), twoDigits(minutes), secondsText(seconds));
}

void BaseInfoWidget::setFieldValid(QLineEdit* field, bool valid)
{
    TextWindows::setStyleSheetIfChanged(field, valid ? kCurrentStyle : kStaleStyle);
}

// An invalid value only turns the field gray and leaves the last good text readable. Callers may
// therefore pass an empty or meaningless text along with valid = false.
void BaseInfoWidget::showValue(QLineEdit* field, bool valid, const QString& text)
{
    if (valid)
        TextWindows::showFromStart(field, text);
    setFieldValid(field, valid);
}

void BaseInfoWidget::setCoordinate(GeoCoordinate coordinate)
{
    // Each part is judged by itself, so a coordinate without a current altitude still updates
    // latitude and longitude. Called alone, setCoordinateLatLon() leaves the altitude field
    // untouched.
    setCoordinateLatLon(coordinate);
    const bool altitude = Plausible::isCurrentAltitude(coordinate);
    showValue(ui->editAltitude, altitude, altitude ? coordinate.altitudeToString() : QString());
}

void BaseInfoWidget::setCoordinateLatLon(GeoCoordinate coordinate)
{
    const bool latitude = Plausible::isCurrentLatitude(coordinate);
    const bool longitude = Plausible::isCurrentLongitude(coordinate);
    showValue(ui->editLatitude, latitude, latitude ? coordinate.latitudeToString() : QString());
    showValue(ui->editLongitude, longitude, longitude ? coordinate.longitudeToString() : QString());
}

void BaseInfoWidget::setUTC(Time time)
{
    const bool valid = Plausible::isCurrent(time);
    showValue(ui->editUTC, valid, valid ? timeText(time) : QString());
}

void BaseInfoWidget::setDate(NavDataValue<int> date)
{
    // The int holds ddmmyy without its leading zero: 70326 splits into 7, 3 and 26 and shows as
    // 07.03.26.
    const int value = date.value;
    showValue(ui->editDate, Plausible::isCurrentDdmmyy(date),
              QStringLiteral("%1.%2.%3")
                  .arg(twoDigits(value / 10000), twoDigits((value % 10000) / 100),
                       twoDigits(value % 100)));
}

void BaseInfoWidget::setDate(Date date)
{
    // The year is cut to two digits, 2026 to 26, so both overloads write the same form.
    showValue(ui->editDate, Plausible::isCurrent(date),
              QStringLiteral("%1.%2.%3")
                  .arg(twoDigits(date.day), twoDigits(date.month), twoDigits(date.year % 100)));
}

// The format must hold %1 for the number: 12.3456 with "%1 km/h" and 3 decimals shows 12.346 km/h.
void BaseInfoWidget::showNumber(QLineEdit* field, const NavDataValue<double>& value,
                                Plausible::Quantity quantity, const QString& format, int decimals)
{
    const bool current = Plausible::isCurrent(value, quantity);
    showValue(field, current, current ? format.arg(QString::number(value.value, 'f', decimals)) : QString());
}

void BaseInfoWidget::setHDOP(NavDataValue<double> hdop)
{
    showNumber(ui->editHDOP, hdop, Plausible::Quantity::Dop, QStringLiteral("%1"), 1);
}

void BaseInfoWidget::setPDOP(NavDataValue<double> pdop)
{
    showNumber(ui->editPDOP, pdop, Plausible::Quantity::Dop, QStringLiteral("%1"), 1);
}

void BaseInfoWidget::setVDOP(NavDataValue<double> vdop)
{
    showNumber(ui->editVDOP, vdop, Plausible::Quantity::Dop, QStringLiteral("%1"), 1);
}

void BaseInfoWidget::setSpeed(NavDataValue<double> speed)
{
    // The number is shown unconverted, so the signal has to carry km/h.
    showNumber(ui->editSpeed, speed, Plausible::Quantity::Speed, tr("%1 km/h"), 3);
}

void BaseInfoWidget::setCourse(NavDataValue<double> course)
{
    showNumber(ui->editCourse, course, Plausible::Quantity::Course, QStringLiteral("%1") + QChar(0x00B0), 3);
}

void BaseInfoWidget::setFixMode(signed char cMode, short dMode)
{
    // Stays empty for a dMode outside 1 to 3, which marks the fix as invalid below. Mode 1 counts
    // as valid: "not available" is shown in black as current news.
    QString dimension;
    switch (dMode) {
    case 1:
        dimension = tr("not available");
        break;
    case 2:
        dimension = tr("2D");
        break;
    case 3:
        dimension = tr("3D");
        break;
    default:
        break;
    }
    showValue(ui->editFixMode, !dimension.isEmpty(),
              QStringLiteral("%1 %2").arg(QString(QLatin1Char(char(cMode))), dimension));
}

void BaseInfoWidget::setQuality(NavDataValue<short> qualityIndicator)
{
    showValue(ui->editQuality, Plausible::isCurrent(qualityIndicator, Plausible::Quantity::SolutionQuality),
              QString::number(qualityIndicator.value));
}

void BaseInfoWidget::setPositioningSystemMode(NavDataValue<signed char> mode)
{
    // Only validity is tested here; the character is shown as it came.
    showValue(ui->editPositioningSystemMode, mode.isValid(),
              QString(QLatin1Char(char(mode.value))));
}

void BaseInfoWidget::showProtocol(const QString& text)
{
    // Also takes away the red that displayTestBaudRate() left on the field.
    setFieldValid(ui->editProtocol, true);
    ui->editProtocol->setText(text);
}

void BaseInfoWidget::protocolDefined(INTERFACE_MODE mode)
{
    switch (mode) {
    case INTERFACE_BINARY:
        showProtocol(QStringLiteral("%1, %2").arg(kBinaryText, baudRateText()));
        break;
    case INTERFACE_NMEA:
        showProtocol(QStringLiteral("%1, %2").arg(kNmeaText, baudRateText()));
        break;
    default: // none, not yet defined, or a mode nobody knows
        showProtocol(kNoProtocol);
        break;
    }
}

QString BaseInfoWidget::baudRateText() const
{
    QString portName;
    int baudRate = 0;
    // Without a controller, or when no serial settings are returned, the rate reads "--", as in
    // "NMEA, --". The port name is fetched only because the call fills both.
    if (controller && controller->getReaderProxy()->getSerialPortSettings(portName, baudRate))
        return QString::number(baudRate);
    return kNone;
}

void BaseInfoWidget::displayTestBaudRate(int baudRate)
{
    TextWindows::setStyleSheetIfChanged(ui->editProtocol, kSearchStyle);
    // A trial of 115200 shows "--, 115200", as the protocol is not known yet; −1 stands for no
    // rate. Both stay red until showProtocol() runs.
    ui->editProtocol->setText(baudRate == -1 ? kNoProtocol
                                             : QStringLiteral("%1, %2").arg(kNone).arg(baudRate));
}

void BaseInfoWidget::displayBaudRateMaster(bool isFound)
{
    // The signal carries no rate, so the one now set on the link is read back.
    showProtocol(isFound ? QStringLiteral("%1, %2").arg(kBinaryText, baudRateText()) : kNoProtocol);
}

void BaseInfoWidget::clearWindow()
{
    // Waiting updates are dropped first, or they would fill the fields again after the clear.
    updates->discard();
    // The search is recursive, so line edits nested in child widgets are emptied too.
    const QList<QLineEdit*> fields = findChildren<QLineEdit*>();
    for (QLineEdit* field : fields) {
        // Protocol and rate describe the link, not received values, so they outlive the clear.
        if (field != ui->editProtocol)
            field->clear();
    }
    ui->satelliteTables->clear();
}
