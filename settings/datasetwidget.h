#pragma once

#include "settings/abstractconfigurationwidget.h"

#include <QList>
#include <QPair>

namespace Ui {
class DataSetWidget;
}

// "DataSet": which output messages the receiver sends (bits 1-13 and 16-31 of
// its data set) and the GSV period.
class DataSetWidget : public AbstractConfigurationWidget
{
    Q_OBJECT
public:
    explicit DataSetWidget(QWidget* parent = nullptr);
    ~DataSetWidget() override;

    void setController(Controller* controller) override;
    void refresh() override;
    void save() override;
    void handleKeyPress(QKeyEvent*) override {}

private slots:
    void dataSetChanged(QVector<bool> in_dataSet);
    void gsvPeriodChanged(uchar in_gsvPeriod);
    void requestError(QPair<MsgType, unsigned char> request);

private:
    void buildBoxList();
    // Bits the receiver reported on and the user has now turned off.
    QVector<int> turnedOffBits(const Values& received, const Values& edited) const;

    Ui::DataSetWidget* form;
    QList<QPair<QCheckBox*, int>> boxList;
    int dataSetGroup;
    int gsvPeriodGroup;
};
