/*
 * Lets the user choose a serial or a TCP link and hands out what was entered as strings and
 * numbers. The two radio buttons alone hold the chosen mode, and the getters read the form at each
 * call. A number that cannot be read comes out as 0, so settingsError() is the call that tells bad
 * input from good. Port names travel by signals: requestSerialPortNames() goes out and
 * setSerialPortNames() takes the list.
 */
#include "app/connectionwidget.h"

#include "common/numberinput.h"
#include "common/typednumbervalidator.h"
#include "ui_connectionwidget.h"

#include <limits>

namespace {

const int kBaudRates[] = {9600, 19200, 38400, 115200, 460800};
// Must be one of kBaudRates: otherwise findData() returns -1 and the box starts with no rate
// selected.
constexpr int kDefaultBaudRate = 115200;

// Base 10 is fixed, so "0x10" gives 0, as do an empty text and a number too large for int. "-1"
// and "70000" come back as they are; the range is checked in settingsError().
int decimalOrZero(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

ConnectionWidget::ConnectionWidget(QWidget* parent) : QWidget(parent), ui(new Ui_ConnectionWidget)
{
    // setupUi() also connects the on_... slots by object and signal name, so a renamed widget or
    // slot loses its connection without a compile error.
    ui->setupUi(this);
    for (int rate : kBaudRates)
        ui->comBoxBaudRate->addItem(QString::number(rate), rate);
    ui->comBoxBaudRate->setCurrentIndex(
        ui->comBoxBaudRate->findData(kDefaultBaudRate, Qt::UserRole, Qt::MatchExactly));
    ui->comBoxProtocol->addItems({QStringLiteral("KVX_Binary"), QStringLiteral("NMEA")});
    ui->comBoxProtocol->setCurrentIndex(0);
    ui->comBoxProtocolTCPIP->addItems({QStringLiteral("NMEA"), QStringLiteral("KVX_Binary")});
    ui->comBoxProtocolTCPIP->setCurrentIndex(0);
    // A typed minus stays for Connect to refuse: dropped, "-1" would complete to 19200.
    ui->comBoxBaudRate->setValidator(new TypedNumberValidator(QStringLiteral("[0-9]*"), ui->comBoxBaudRate));
    ui->chBoxAutoDetect->setChecked(false);
    connect(ui->btnRefresh, &QToolButton::clicked, this, &ConnectionWidget::requestSerialPortNames);
}

ConnectionWidget::~ConnectionWidget()
{
    delete ui;
}

ConnectionMode ConnectionWidget::connectionMode() const
{
    if (ui->rBtnSocket->isChecked())
        return CONNECTION_TCP_SOCKET;
    if (ui->rBtnSerialPort->isChecked())
        return CONNECTION_SERIAL_PORT;
    return CONNECTION_NONE;
}

bool ConnectionWidget::serialPortSettings(QString& portName, int& baudRate) const
{
    if (!ui->rBtnSerialPort->isChecked())
        return false;
    portName = ui->comBoxSerialPort->currentText();
    baudRate = decimalOrZero(ui->comBoxBaudRate->currentText());
    return true;
}

bool ConnectionWidget::socketSettings(QString& host, int& port) const
{
    if (!ui->rBtnSocket->isChecked())
        return false;
    host = ui->editHostAddress->text();
    port = decimalOrZero(ui->editPort->text());
    return true;
}

bool ConnectionWidget::isAutoDetect() const
{
    // A ticked box counts only outside TCP: it keeps its tick when the user moves to the socket,
    // and is then ignored.
    return !ui->rBtnSocket->isChecked() && ui->chBoxAutoDetect->isChecked();
}

QString ConnectionWidget::protocol() const
{
    return ui->rBtnSocket->isChecked() ? ui->comBoxProtocolTCPIP->currentText()
                                       : ui->comBoxProtocol->currentText();
}

QString ConnectionWidget::portName() const
{
    return ui->rBtnSocket->isChecked() ? ui->editPort->text()
                                       : ui->comBoxSerialPort->currentText();
}

int ConnectionWidget::baudRate() const
{
    return decimalOrZero(ui->comBoxBaudRate->currentText());
}

QString ConnectionWidget::settingsError() const
{
    // Only the chosen link is checked, so a bad TCP port does not block a serial connection. With
    // no link chosen the result is empty.
    switch (connectionMode()) {
    case CONNECTION_TCP_SOCKET:
        // A port beyond 16 bits would be cut down to another, existing port.
        if (!parseInteger(ui->editPort->text(), 1, 65535))
            return tr("Port: enter a number from 1 to 65535.");
        break;
    case CONNECTION_SERIAL_PORT:
        if (!parseInteger(ui->comBoxBaudRate->currentText(), 1, std::numeric_limits<int>::max()))
            return tr("Baud rate: enter a number from 1 to %1.")
                .arg(std::numeric_limits<int>::max());
        break;
    case CONNECTION_NONE:
        break;
    }
    return QString();
}

void ConnectionWidget::setConnectionMode(ConnectionMode mode)
{
    if (mode == CONNECTION_NONE) {
        // Both off at once needs the group's exclusivity lifted for a moment.
        ui->rBtnSerialPort->setAutoExclusive(false);
        ui->rBtnSocket->setAutoExclusive(false);
        ui->rBtnSerialPort->setChecked(false);
        ui->rBtnSocket->setChecked(false);
        ui->rBtnSerialPort->setAutoExclusive(true);
        ui->rBtnSocket->setAutoExclusive(true);
    } else if (mode == CONNECTION_SERIAL_PORT) {
        ui->rBtnSerialPort->setChecked(true);
    } else {
        ui->rBtnSocket->setChecked(true);
    }
    // Needed for CONNECTION_NONE, since the toggled handlers ignore a button going off. In the
    // other modes a real change was already announced by the handler, so receivers must cope with
    // a repeat.
    emit connectionModeChanged(mode);
}

void ConnectionWidget::setSerialPortSettings(const QString& portName, int baudRate)
{
    ui->comBoxSerialPort->addItem(portName);
    // A rate outside the list, such as 57600, gives -1 and leaves the box as it was.
    const int index = ui->comBoxBaudRate->findData(baudRate, Qt::UserRole, Qt::MatchExactly);
    if (index >= 0)
        ui->comBoxBaudRate->setCurrentIndex(index);
}

void ConnectionWidget::setSocketSettings(const QString& host, int port)
{
    ui->editHostAddress->setText(host);
    ui->editPort->setText(QString::number(port));
}

void ConnectionWidget::setSerialPortNames(QStringList in_portNames)
{
    ui->comBoxSerialPort->clear();
    ui->comBoxSerialPort->addItems(in_portNames);
}

void ConnectionWidget::on_rBtnSerialPort_toggled(bool in_checked)
{
    // toggled also fires for the button going off. Only the one going on acts, so a click from TCP
    // to serial announces one mode.
    if (!in_checked)
        return;
    emit requestSerialPortNames();
    ui->widgetSerialPort->setEnabled(true);
    ui->widgetSocket->setEnabled(false);
    emit connectionModeChanged(CONNECTION_SERIAL_PORT);
}

void ConnectionWidget::on_rBtnSocket_toggled(bool in_checked)
{
    if (!in_checked)
        return;
    ui->widgetSerialPort->setEnabled(false);
    ui->widgetSocket->setEnabled(true);
    emit connectionModeChanged(CONNECTION_TCP_SOCKET);
}

void ConnectionWidget::on_chBoxAutoDetect_clicked(bool checked)
{
    // Follows clicked, which setChecked() does not emit: ticking the box from code leaves these
    // two fields as they are.
    ui->comBoxBaudRate->setEnabled(!checked);
    ui->comBoxProtocol->setEnabled(!checked);
}

void ConnectionWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
