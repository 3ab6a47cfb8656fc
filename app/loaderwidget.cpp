/*
 * Plays the animation from construction to destruction. Cancel only emits abort and does not
 * itself close the box, while closing emits abort and then lets the close go ahead.
 */
#include "app/loaderwidget.h"

#include "ui_loaderwidget.h"

#include <QCloseEvent>
#include <QMovie>

LoaderWidget::LoaderWidget(QWidget* parent, Qt::WindowFlags f)
    : QWidget(parent, f), ui(new Ui_LoaderWidget)
{
    ui->setupUi(this);
    movie = new QMovie(QStringLiteral(":/loader.gif"));
    ui->labelAnimation->setMovie(movie);
    movie->start();
}

LoaderWidget::~LoaderWidget()
{
    movie->stop();
    delete movie;
    delete ui;
}

void LoaderWidget::on_btnCancel_clicked()
{
    emit abort();
}

void LoaderWidget::closeEvent(QCloseEvent* event)
{
    emit abort();
    event->accept();
}
