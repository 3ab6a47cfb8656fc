#include "replay/mainwindow.h"

#include "replay/applog.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QStringListModel>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The loaded log: each entry is one line's bytes with its line feed, sent as
// they stand, so binary records and NULs reach the client unaltered.
QList<QByteArray>* lineList = nullptr;
QStringListModel* lineModel = nullptr;
int loading = 0;

constexpr int linesPerProgressStep = 1000;

QString notRegular(mode_t mode)
{
    const char* kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "something else";
    return QStringLiteral("%1, not a regular file").arg(QLatin1String(kind));
}

// Regular files only, also through a link: a FIFO holds the open until a
// writer comes and a device may never end, and either would freeze the
// window. The type is checked before the open, so no device is touched, and
// again on what was opened, without waiting, as the path may have changed.
bool openLog(QFile& file, const QString& path, QString* why)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        *why = notRegular(status.st_mode);
        return false;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *why = qt_error_string(errno);
        return false;
    }
    if (::fstat(fd, &status) != 0) {
        *why = qt_error_string(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        *why = notRegular(status.st_mode);
        ::close(fd);
        return false;
    }
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        *why = qt_error_string(errno);
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *why = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

Pace paceForSpeed(int speed)
{
    speed = qBound(1, speed, 1000);
    return {1000 / speed, speed / 50 + 1};
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui_MainWindow)
{
    ui->setupUi(this);
    lineList = new QList<QByteArray>;
    lineModel = new QStringListModel(this);
    ui->listView->setModel(lineModel);
    ui->listView->setUniformItemSizes(true);
    ui->listView->setEditTriggers(QAbstractItemView::DoubleClicked
                                  | QAbstractItemView::AnyKeyPressed);
    connect(&timer, &QTimer::timeout, this, &MainWindow::playerSlot);
    setAppLogView(ui->textEdit);
    applyPortField();
}

MainWindow::~MainWindow()
{
    timer.stop();
    delete lineModel;
    lineModel = nullptr;
    delete lineList;
    lineList = nullptr;
    // The server's last words must not reach a view that is going away.
    setAppLogView(nullptr);
    delete ui;
}

void MainWindow::applyPortField()
{
    const QString text = ui->port->text();
    bool ok = false;
    const int port = text.trimmed().toInt(&ok, 10);
    if (!ok || port < 1 || port > 65535) {
        appendLog(QStringLiteral("Port refused: \"%1\" is not a number from 1 to 65535").arg(text));
        if (listenPort > 0)
            ui->port->setText(QString::number(listenPort));
        return;
    }
    // Restarting drops every client: only for a new number, or to retry a
    // port that could not be listened on.
    if (port == listenPort && server.isListening())
        return;
    listenPort = port;
    server.InitFromPort(listenPort);
}

void MainWindow::on_port_editingFinished()
{
    applyPortField();
}

void MainWindow::applyPace()
{
    const Pace pace = paceForSpeed(ui->speed->value());
    interval = pace.interval;
    linesPerTick = pace.linesPerTick;
}

void MainWindow::on_speed_editingFinished()
{
    applyPace();
    timer.setInterval(interval);
}

void MainWindow::startPlayback()
{
    if (lineList->isEmpty())
        return;
    applyPace();
    timer.start(interval);
}

void MainWindow::makeCurrent(int row)
{
    ui->listView->setCurrentIndex(lineModel->index(row, 0));
}

void MainWindow::on_btnPlay_clicked()
{
    if (lineList->isEmpty())
        return;
    if (ui->btnPlay->text() == QLatin1String("Play")) {
        ui->btnPlay->setText(QStringLiteral("Pause"));
        startPlayback();
    } else {
        ui->btnPlay->setText(QStringLiteral("Play"));
        timer.stop();
    }
}

void MainWindow::on_btnStop_clicked()
{
    timer.stop();
    if (!lineList->isEmpty())
        makeCurrent(0);
    ui->btnPlay->setText(QStringLiteral("Play"));
}

void MainWindow::stopPlayback()
{
    ui->listView->show();
    on_btnStop_clicked();
}

void MainWindow::on_btnLeft_clicked()
{
    if (!lineList->isEmpty())
        makeCurrent(0);
}

void MainWindow::on_pushButton_2_clicked()
{
    if (!lineList->isEmpty())
        makeCurrent(lineList->size() / 2);
}

void MainWindow::on_btnRight_clicked()
{
    if (!lineList->isEmpty())
        makeCurrent(lineList->size() - 1);
}

void MainWindow::playerSlot()
{
    ui->listView->hide();
    for (int i = 0; i < linesPerTick; ++i) {
        QModelIndex current = ui->listView->currentIndex();
        if (!current.isValid()) {
            if (lineList->isEmpty() || !ui->loop->isChecked()) {
                stopPlayback();
                return;
            }
            makeCurrent(0);
            current = ui->listView->currentIndex();
            if (!current.isValid()) {
                stopPlayback();
                return;
            }
        }
        const int row = current.row();
        // While a load refills the list, the view still shows the previous
        // log and its row can lie beyond what has been read: wait for it.
        if (row >= lineList->size())
            break;
        const QByteArray& line = lineList->at(row);
        server.writeRawToAll(line.constData(), line.size(), nullptr, nullptr);
        makeCurrent(row + 1); // past the last row this leaves no current row
    }
    ui->listView->show();
}

void MainWindow::on_pushButton_clicked()
{
    if (loading)
        return;
    loadLog(QFileDialog::getOpenFileName());
}

void MainWindow::loadLog(const QString& fileName)
{
    if (loading)
        return;
    loading = 1;
    readLog(fileName);
    loading = 0;
}

void MainWindow::readLog(const QString& fileName)
{
    appendLog(QStringLiteral("OpenFile:") + fileName);
    if (fileName.isEmpty())
        return; // the chooser was cancelled
    QFile file;
    QString why;
    if (!openLog(file, fileName, &why)) {
        appendLog(QStringLiteral("Cannot open %1: %2").arg(fileName, why));
        return;
    }

    lineList->clear();
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.isEmpty())
            break; // a read error; reported below
        lineList->append(line);
        if (lineList->size() % linesPerProgressStep == 0) {
            appendLog(QStringLiteral("load %1 lines").arg(lineList->size()));
            QCoreApplication::processEvents();
        }
    }
    if (file.error() != QFileDevice::NoError)
        appendLog(QStringLiteral("Read error in %1 after %2 lines: %3")
                      .arg(fileName)
                      .arg(lineList->size())
                      .arg(file.errorString()));

    appendLog(QStringLiteral("all %1 lines").arg(lineList->size()));
    QCoreApplication::processEvents();
    appendLog(QStringLiteral("load data to QList view"));
    QCoreApplication::processEvents();

    QElapsedTimer elapsed;
    elapsed.start();
    QStringList shown;
    shown.reserve(lineList->size());
    for (const QByteArray& line : std::as_const(*lineList))
        shown.append(QString::fromUtf8(line.constData(), line.size()));
    lineModel->setStringList(shown);
    appendLog(QStringLiteral("elapsed time:%1").arg(elapsed.elapsed()));
    QCoreApplication::processEvents();

    if (!lineList->isEmpty())
        makeCurrent(0);
}
