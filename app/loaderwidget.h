#pragma once

#include <QWidget>

class QMovie;
class Ui_LoaderWidget;

// The busy box shown while the receiver's baud rate is searched: an animation
// and a Cancel button. Cancel and closing the box both ask to abort.
class LoaderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LoaderWidget(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~LoaderWidget() override;

signals:
    void abort();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_btnCancel_clicked();

private:
    Ui_LoaderWidget* ui;
    QMovie* movie;
};
