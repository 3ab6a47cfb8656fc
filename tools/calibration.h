#pragma once

#include "command/binaryconfigurator.h"
#include "core/interfaces.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

#include <optional>

class Controller;
class QCheckBox;
class QCloseEvent;
class QLineEdit;
class QTimer;
namespace Ui {
class Calibration;
}

using CalibrationRow = BinaryConfigurator::CalibrationData::Row;

struct CalibrationRowWidgets
{
    QLineEdit* value = nullptr;
    QLineEdit* std = nullptr;
    QCheckBox* flag = nullptr; // none in the Current column
};

struct CalibrationColumnWidgets
{
    QVector<CalibrationRowWidgets> l1;
    QVector<CalibrationRowWidgets> l2;
};

// The receiver's GLONASS inter-channel calibration tables: the current one,
// the one a running calibration measures, and the combined one that Save &&
// Restart writes; with the reference position and the table files.
class Calibration : public QWidget, public IController
{
    Q_OBJECT
public:
    explicit Calibration(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~Calibration() override;

    void setController(Controller* controller) override;

signals:
    void restart();

private slots:
    void llaChange(double lat, double lon, double alt);
    void oldClbDataChange(BinaryConfigurator::CalibrationData clb);
    void newClbDataChange(BinaryConfigurator::CalibrationData clb);
    void requestError(QPair<MsgType, unsigned char> request);
    void requestCompleted(QPair<MsgType, unsigned char> request);
    void on_btnSet_clicked();
    void on_btnStart_clicked();
    void on_btnStop_clicked();
    void on_btnSaveRestart_clicked();
    void on_btnReadeFile_clicked();
    void on_btnSaveFile_clicked();
    void clbNewDataTimeout();
    void updateDataTimeout();
    void changeNewChBox();
    void changeCombFlag();
    void on_btnSaveFileTemper_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using CalibrationData = BinaryConfigurator::CalibrationData;

    CalibrationRowWidgets& rowWidgets(CalibrationColumnWidgets& column, int row);
    void fitToScreen(QWidget* contents, const QSize& formSize);
    void requestData();
    // Takes the edited Combined fields into combClb; a field that does not
    // hold a number is named in a message and nothing is taken.
    bool readCombinedColumn();
    void showColumn(CalibrationColumnWidgets& column, const CalibrationData& table);
    void showNewColumn();
    void chooseRows();
    void combineRows();
    void clearNewColumn();
    void setMeasuring(bool measuring);
    void updateSaveRestart();
    void showMessage(const QString& text);
    QString fieldName(int row, bool isStd) const;

    Ui::Calibration* ui;
    QPointer<Controller> controller;
    CalibrationData currClb;
    CalibrationData newClb;
    CalibrationData combClb;
    CalibrationColumnWidgets currWidgets;
    CalibrationColumnWidgets newWidgets;
    CalibrationColumnWidgets combWidgets;
    bool takeNew[2][14] = {};
    QTimer* pollTimer;
    int rowCount = 14;
    double temperature = 0.0;

    // The reference position as received: Set sends back what was not edited.
    std::optional<double> lat;
    std::optional<double> lon;
    std::optional<double> alt;
    bool measuring = false;
    bool haveCurrentTable = false; // a whole current table came: Save && Restart may write
    bool saving = false; // a table write waits for its outcome
    bool keepCombinedOnce = false; // the next current table leaves Combined as it is
};
