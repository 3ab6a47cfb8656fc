/*
 * Takes the link settings from the form, opens the link through the controller's reader proxy and
 * reports success with receiverConnected. Connect checks the form, subscribes to the proxy's
 * connected signal, creates the reader for the chosen mode and starts it; readerConnected then
 * ends that subscription. Errors are listened to from setController on, not just during an
 * attempt, so a link that fails later is reported as well.
 */
#include "app/receiverconnectionwidget.h"

#include "core/controller.h"
#include "ui_receiverconnectionwidget.h"

#include <QMessageBox>
#include <QPainter>
#include <QPixmap>

ReceiverConnectionWidget::ReceiverConnectionWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui_ReceiverConnectionWidget)
{
    ui->setupUi(this);
    // Called by hand because the form's mode signal is connected only further down; serial mode
    // enables Connect.
    connectionModeChanged(CONNECTION_SERIAL_PORT);
    setSerialPortNames();
    connect(ui->connectionWidget, &ConnectionWidget::connectionModeChanged, this,
            &ReceiverConnectionWidget::connectionModeChanged);
    connect(ui->connectionWidget, &ConnectionWidget::requestSerialPortNames, this,
            qOverload<>(&ReceiverConnectionWidget::setSerialPortNames));
}

ReceiverConnectionWidget::~ReceiverConnectionWidget()
{
    delete ui;
}

void ReceiverConnectionWidget::setController(Controller* in_controller)
{
    // The old proxy is let go first, so a replaced controller still awaiting deletion can no
    // longer raise the error box. The QPointer is null if that controller is already gone.
    if (controller)
        disconnect(controller->getReaderProxy(), &iReader::error, this,
                   &ReceiverConnectionWidget::receiverError);
    controller = in_controller;
    if (controller)
        connect(controller->getReaderProxy(), &iReader::error, this,
                &ReceiverConnectionWidget::receiverError, Qt::UniqueConnection);
}

void ReceiverConnectionWidget::on_btnConnect_clicked()
{
    if (!controller)
        return;
    const QString invalid = ui->connectionWidget->settingsError();
    if (!invalid.isEmpty()) {
        QMessageBox::warning(this, tr("Connection"), invalid);
        return;
    }
    ReaderProxy* link = controller->getReaderProxy();
    // Unique: a failed attempt leaves its connection, and the next must not add a second.
    connect(link, &iReader::connected, this, &ReceiverConnectionWidget::readerConnected,
            Qt::UniqueConnection);
    const ConnectionMode mode = ui->connectionWidget->connectionMode();
    if (mode == CONNECTION_TCP_SOCKET) {
        QString host;
        int port = 0;
        if (ui->connectionWidget->socketSettings(host, port))
            link->createSocketReader(host, port);
    } else if (mode == CONNECTION_SERIAL_PORT) {
        QString portName;
        int baudRate = 0;
        if (ui->connectionWidget->serialPortSettings(portName, baudRate))
            link->createSerialPortReader(portName, baudRate);
    }
    if (mode != CONNECTION_NONE)
        link->start();
}

void ReceiverConnectionWidget::readerConnected()
{
    // One report per attempt: a later connected signal from the same proxy must not open a second
    // monitoring window.
    if (controller)
        disconnect(controller->getReaderProxy(), &iReader::connected, this,
                   &ReceiverConnectionWidget::readerConnected);
    const bool isAutoDetect = ui->connectionWidget->isAutoDetect();
    // Any protocol text other than exactly "NMEA" selects binary.
    const INTERFACE_MODE protocol = ui->connectionWidget->protocol() == QLatin1String("NMEA")
        ? INTERFACE_NMEA
        : INTERFACE_BINARY;
    emit receiverConnected(isAutoDetect, protocol, ui->connectionWidget->portName());
}

void ReceiverConnectionWidget::receiverError()
{
    // Posted: the link is inside its own signal, and a box run here would stop
    // the data path until it is closed.
    if (errorBoxPending)
        return;
    errorBoxPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            QMessageBox box(QMessageBox::Critical, tr("Connection error."),
                            tr("Connection to receiver error has occurred."), QMessageBox::Ok,
                            this);
            box.exec();
            // Cleared only once the user has closed the box; errors arriving while exec runs its
            // own event loop are dropped.
            errorBoxPending = false;
        },
        Qt::QueuedConnection);
}

void ReceiverConnectionWidget::setSerialPortNames()
{
    ui->connectionWidget->setSerialPortNames(ReaderProxy::getSerialPortNames());
}

void ReceiverConnectionWidget::connectionModeChanged(ConnectionMode in_type)
{
    ui->btnConnect->setEnabled(in_type != CONNECTION_NONE);
}

void ReceiverConnectionWidget::on_btnLocaleEn_clicked()
{
    emit localeChanged(QLocale(QLocale::English));
}

void ReceiverConnectionWidget::on_btnLocaleRu_clicked()
{
    emit localeChanged(QLocale(QLocale::Russian));
}

void ReceiverConnectionWidget::changeEvent(QEvent* event)
{
    // Sent when a translator is swapped; texts set up from the form do not change language by
    // themselves.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void ReceiverConnectionWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QPixmap picture(QStringLiteral(":/background/Pic_for_browser_1.png"));
    // Fills the widget without distortion and lets the excess overhang: a 1000 x 500 picture on an
    // 800 x 600 widget becomes 1200 x 600, and its right 400 columns fall outside.
    painter.drawPixmap(0, 0,
                       picture.scaled(size(), Qt::KeepAspectRatioByExpanding,
                                      Qt::FastTransformation));
    QWidget::paintEvent(event);
}
