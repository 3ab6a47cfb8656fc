#include "displays/rawdatatoolwidget.h"
#include "ui_rawdatatoolwidget.h"

#include "common/numberinput.h"
#include "common/postedmessagebox.h"
#include "common/streamfile.h"
#include "common/typednumbervalidator.h"
#include "displays/tcpserver.h"
#include "core/controller.h"
#include "core/parserproxy.h"

#include <QFile>
#include <QFileDialog>

RawDataToolWidget::RawDataToolWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::RawDataToolWidget)
{
    ui->setupUi(this);
    ui->btnStopWriting->hide();
    ui->radBtnPort->setChecked(true);
    on_radBtnPort_clicked();
    // A typed minus stays for Start to refuse: dropped, "-6210" would listen on 6210.
    ui->lineEditPortNumber->setValidator(new TypedNumberValidator(QStringLiteral("[0-9]*"), this));
}

RawDataToolWidget::~RawDataToolWidget()
{
    // On Disconnect the controller goes first; otherwise no chunk may arrive
    // once the server and the form are gone.
    connectRawData(false);
    releaseServer();
    delete ui;
}

void RawDataToolWidget::setController(Controller* in_controller)
{
    if (writing)
        connectRawData(false);
    controller = in_controller;
    if (writing)
        connectRawData(true);
}

void RawDataToolWidget::setModel(Model*) { }

void RawDataToolWidget::clearWindow() { }

void RawDataToolWidget::on_btnStartWriting_clicked()
{
    startWriting();
}

void RawDataToolWidget::on_btnStopWriting_clicked()
{
    stopWriting();
}

void RawDataToolWidget::on_radBtnPort_clicked()
{
    target = TargetPort;
    updatePanels();
}

void RawDataToolWidget::on_radBtnFile_clicked()
{
    target = TargetFile;
    updatePanels();
}

void RawDataToolWidget::on_brnBrowse_clicked()
{
    // Chunks are appended, so choosing an existing file replaces nothing.
    const QString name = QFileDialog::getSaveFileName(
        this, QString(), QString(), QString(), nullptr, QFileDialog::DontConfirmOverwrite);
    if (!name.isEmpty())
        ui->lineEditFileName->setText(name);
}

void RawDataToolWidget::startWriting()
{
    if (writing)
        return;
    if (target == TargetPort) {
        const std::optional<int> number = checkPortNumber(ui->lineEditPortNumber->text());
        if (!number)
            return;
        port = *number;
        startServer();
        if (!server->isListening()) {
            // The server has posted its error; nothing listens, so stay idle.
            releaseServer();
            return;
        }
    } else {
        if (ui->lineEditFileName->text().trimmed().isEmpty()) {
            postMessageBox(this, QMessageBox::Critical, tr("Error"), tr("Specify file name"));
            return;
        }
        if (!openFile()) {
            postMessageBox(
                this, QMessageBox::Critical, tr("Error opening file"), tr("Cannot open file."));
            return;
        }
    }
    writingTarget = target;
    setWriting(true);
    connectRawData(true);
}

void RawDataToolWidget::stopWriting()
{
    if (!writing)
        return;
    connectRawData(false);
    if (writingTarget == TargetPort)
        stopServer();
    else
        closeFile();
    setWriting(false);
}

void RawDataToolWidget::startServer()
{
    releaseServer();
    ui->labelConnectionsValue->setText(QStringLiteral("0"));
    server = new TcpServer(port, this);
    connect(server, &TcpServer::updateConnectionsCounts, this,
        &RawDataToolWidget::updateConnectionsCounts);
}

void RawDataToolWidget::stopServer()
{
    releaseServer();
    ui->labelConnectionsValue->setText(QStringLiteral("0"));
}

void RawDataToolWidget::releaseServer()
{
    if (!server)
        return;
    server->disconnect(this);
    server->closeAll();
    delete server;
    server = nullptr;
}

// The file is opened here, once, and stays open until Stop: opening it for
// every chunk would put the open on the data path, where a path turned into a
// FIFO since the start would freeze the program.
bool RawDataToolWidget::openFile()
{
    closeFile();
    file = new QFile(this);
    if (StreamFile::openRegular(*file, ui->lineEditFileName->text(), StreamFile::Start::Append))
        return true;
    closeFile();
    return false;
}

void RawDataToolWidget::closeFile()
{
    delete file;
    file = nullptr;
}

std::optional<int> RawDataToolWidget::checkPortNumber(const QString& text)
{
    if (text.isEmpty()) {
        postMessageBox(this, QMessageBox::Critical, tr("Error"), tr("Specify port number"));
        return std::nullopt;
    }
    const std::optional<qint64> number = parseInteger(text, 1, 65535);
    if (!number) {
        postMessageBox(this, QMessageBox::Critical, tr("Error"),
            tr("The port number must be from 1 to 65535."));
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

void RawDataToolWidget::connectRawData(bool connected)
{
    if (!controller)
        return;
    ParserProxy* parser = controller->getParserProxy();
    if (connected)
        connect(parser, &ParserProxy::rawNovDataIsReceived, this,
            &RawDataToolWidget::rawNovDataIsReceived, Qt::UniqueConnection);
    else
        disconnect(parser, &ParserProxy::rawNovDataIsReceived, this,
            &RawDataToolWidget::rawNovDataIsReceived);
}

void RawDataToolWidget::rawNovDataIsReceived(QByteArray data)
{
    if (!writing)
        return;
    if (writingTarget == TargetPort) {
        if (server)
            server->sendToAll(data);
    } else {
        writeToFile(data);
    }
}

// Each chunk is on disk when this returns. The box is posted: this runs inside
// the parser's signal, and writing stops first, so no second box follows.
void RawDataToolWidget::writeToFile(const QByteArray& data)
{
    if (!file || StreamFile::writeChunk(*file, data))
        return;
    stopWriting();
    postMessageBox(this, QMessageBox::Critical, tr("Error writing file"),
        tr("An error occurred while writing the file."));
}

void RawDataToolWidget::updateConnectionsCounts(int connectionsCounts)
{
    ui->labelConnectionsValue->setText(QString::number(connectionsCounts));
}

void RawDataToolWidget::setWriting(bool on)
{
    writing = on;
    ui->btnStopWriting->setVisible(on);
    ui->btnStartWriting->setVisible(!on);
    updatePanels();
}

// Only the chosen target's panel is usable, and none while writing.
void RawDataToolWidget::updatePanels()
{
    ui->widgetToFile->setEnabled(target == TargetFile && !writing);
    ui->widgetToPort->setEnabled(target == TargetPort && !writing);
}
