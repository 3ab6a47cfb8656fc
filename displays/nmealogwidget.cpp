#include "displays/nmealogwidget.h"

#include "common/postedmessagebox.h"
#include "common/streamfile.h"
#include "common/textwindowsupport.h"
#include "core/controller.h"
#include "core/parserproxy.h"
#include "ui_nmealogwidget.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace {

// Lines beyond a view's block limit would be dropped as soon as they arrive.
void keepLast(QStringList& lines, int limit)
{
    if (limit > 0 && lines.size() > limit)
        lines.erase(lines.begin(), lines.end() - limit);
}

} // namespace

NMEALogWidget::NMEALogWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::NMEALogWidget), logFile(new QFile(this)), flushTimer(new QTimer(this))
{
    ui->setupUi(this);
    ui->btnStopWriting->hide();
    flushTimer->setObjectName(QStringLiteral("viewUpdateTimer"));
    flushTimer->setSingleShot(true);
    flushTimer->setInterval(flushIntervalMs);
    connect(flushTimer, &QTimer::timeout, this, &NMEALogWidget::flushViews);
}

NMEALogWidget::~NMEALogWidget()
{
    delete ui;
}

void NMEALogWidget::setController(Controller* in_controller)
{
    TextWindows::disconnectAll(connections);
    controller = in_controller;
    if (!controller)
        return;
    ParserProxy* parser = controller->getParserProxy();
    connections << connect(parser, &iParser::dataParsed, this, &NMEALogWidget::dataRead)
                << connect(parser, &ParserProxy::displayData, this, &NMEALogWidget::displayData);
}

void NMEALogWidget::setModel(Model*) {}

void NMEALogWidget::dataRead(QByteArray in_data, INTERFACE_MODE protocol)
{
    const QString text = QString::fromUtf8(in_data);
    if (TextWindows::isDebugLine(text))
        return;

    // The sheet colours the whole view; restyling it costs more than the line.
    if ((protocol == INTERFACE_NMEA || protocol == INTERFACE_BINARY) && protocol != shownMode) {
        shownMode = protocol;
        ui->editMessages->setStyleSheet(protocol == INTERFACE_NMEA ? QStringLiteral("color: black;")
                                                                   : QStringLiteral("color: #0000CD;"));
    }

    pendingMessages.append(TextWindows::asSingleLine(text));
    keepLast(pendingMessages, ui->editMessages->maximumBlockCount());
    scheduleFlush();
}

QStringList NMEALogWidget::hexLines(const QByteArray& chunk)
{
    QStringList lines;
    int start = 0;
    if (chunk.size() > hexTailBytes) {
        start = chunk.size() - hexTailBytes;
        lines.append(tr("… %1 bytes").arg(start));
    }
    const QByteArray hex = chunk.mid(start).toHex();
    const int lineChars = 2 * hexLineBytes;
    lines.reserve(lines.size() + hex.size() / lineChars + 1);
    for (int pos = 0; pos < hex.size(); pos += lineChars)
        lines.append(QLatin1String(hex.constData() + pos, std::min(lineChars, hex.size() - pos)));
    return lines;
}

void NMEALogWidget::displayData(QByteArray data)
{
    // The links end every read with an empty chunk: it is no data.
    if (data.isEmpty())
        return;
    pendingHex.append(hexLines(data));
    keepLast(pendingHex, ui->editHexFlow->maximumBlockCount());
    byteCounter += data.size();
    counterPending = true;
    scheduleFlush();

    if (!writing || appendToLogFile(data))
        return;
    // Writing stops before anyone is told; the box waits for the next turn of
    // the event loop, so the data path never stops behind it.
    stopWriting();
    postMessageBox(this, QMessageBox::Critical, tr("Error writing file"),
                   tr("An error occurred while writing the file."));
}

// The file stays open from the start of writing, so each chunk is on disk
// when this returns and no chunk waits for an open.
bool NMEALogWidget::appendToLogFile(const QByteArray& chunk)
{
    return StreamFile::writeChunk(*logFile, chunk);
}

bool NMEALogWidget::openLogFile(const QString& path)
{
    return StreamFile::openRegular(*logFile, path, StreamFile::Start::Truncate);
}

void NMEALogWidget::stopWriting()
{
    writing = false;
    logFile->close();
    showIdle();
}

void NMEALogWidget::on_brnBrowse_clicked()
{
    const QString name = QFileDialog::getSaveFileName(this, tr("Save as"));
    if (!name.isEmpty())
        ui->editFileName->setText(name);
}

void NMEALogWidget::on_btnStartWriting_clicked()
{
    if (!openLogFile(ui->editFileName->text())) {
        showIdle();
        QMessageBox::critical(this, tr("Error opening file"), tr("Cannot open file."));
        return;
    }
    ui->btnStartWriting->hide();
    ui->btnStopWriting->show();
    byteCounter = 0;
    showCounter();
    writing = true;
}

void NMEALogWidget::on_btnStopWriting_clicked()
{
    stopWriting();
}

void NMEALogWidget::showIdle()
{
    ui->btnStartWriting->show();
    ui->btnStopWriting->hide();
}

void NMEALogWidget::showCounter()
{
    ui->editByteCounter->setText(QString::number(byteCounter));
}

void NMEALogWidget::clearWindow()
{
    const QList<QLineEdit*> fields = findChildren<QLineEdit*>();
    for (QLineEdit* field : fields)
        field->clear();
    ui->editMessages->clear();
    messagesEmpty = true;
    ui->editHexFlow->clear();
    hexEmpty = true;
    pendingMessages.clear();
    pendingHex.clear();
    counterPending = false;
    byteCounter = 0;
}

void NMEALogWidget::scheduleFlush()
{
    if (!flushTimer->isActive())
        flushTimer->start();
}

void NMEALogWidget::flushViews()
{
    if (!pendingMessages.isEmpty()) {
        TextWindows::appendLines(ui->editMessages, pendingMessages, messagesEmpty);
        pendingMessages.clear();
        ui->editMessages->moveCursor(QTextCursor::End);
    }
    if (!pendingHex.isEmpty()) {
        // Follows the newest bytes only while the view shows the end, so the
        // user can scroll back and read.
        QScrollBar* bar = ui->editHexFlow->verticalScrollBar();
        const bool atEnd = bar->value() >= bar->maximum();
        TextWindows::appendLines(ui->editHexFlow, pendingHex, hexEmpty);
        pendingHex.clear();
        if (atEnd)
            bar->setValue(bar->maximum());
    }
    if (counterPending) {
        counterPending = false;
        showCounter();
    }
}
