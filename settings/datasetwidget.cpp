/*
 * Edits a 32-bit word of on/off flags through check boxes, plus one period value, as two groups.
 * boxList pairs each box with its bit, and the group's fields, the word sent and the comparison in
 * turnedOffBits() all go by its order. refresh() requests both groups, the engine's signals store
 * the answers, and save() sends through the callbacks built in the constructor.
 */
#include "settings/datasetwidget.h"

#include "core/parserproxy.h"

#include "ui_datasetwidget.h"

DataSetWidget::DataSetWidget(QWidget* parent)
    : AbstractConfigurationWidget(parent)
    , form(new Ui::DataSetWidget)
{
    form->setupUi(placeholder());
    form->editGSVPeriod->setValidator(digitsValidator());
    buildBoxList();

    QVector<Field> boxes;
    quint32 shownBits = 0;
    for (const auto& entry : std::as_const(boxList)) {
        boxes.append(checkField(entry.first, entry.first->text()));
        // Bits 1-13 and 16-31 have boxes, so this ends as 0xFFFF3FFE; the unsigned 1 keeps the
        // shift to bit 31 well defined.
        shownBits |= 1u << entry.second;
    }
    // Must stay last: the set callback takes v.last() as the part of the word that has no box,
    // here bits 0, 14 and 15.
    boxes.append(unshownBitsField(0, 4, shownBits));
    dataSetGroup = addGroup(
        {tr("Data Set"), MSG_CONFIGURATION, 9, 137, boxes,
         [](BinaryConfigurator& e) { e.requestDataSet(); },
         [this](BinaryConfigurator& e, const Values& v) {
             // With 0x4000 in the last value and only the GGA box (bit 2) checked, the word
             // becomes 0x4000 | 0x4 = 0x4004.
             quint32 word = v.last().toUInt();
             for (int i = 0; i < boxList.size(); ++i)
                 if (v.at(i).toBool())
                     word |= 1u << boxList.at(i).second;
             // Copied before the word is sent, so the comparison below uses the state from before
             // this save even if sending changes the group. dataSetGroup is read when the callback
             // runs, by which time addGroup() has returned its value.
             const Values received = group(dataSetGroup).received;
             e.setDataSetWord(word);
             // The displays stop showing what the messages turned off delivered.
             if (controller)
                 controller->getParserProxy()->showLastData(turnedOffBits(received, v));
         }});
    gsvPeriodGroup = addGroup({tr("GSV period"), MSG_CONFIGURATION, 10, 138,
                               {integerField(form->editGSVPeriod, tr("GSV period"), 0, 255)},
                               [](BinaryConfigurator& e) { e.requestGsvPeriod(); },
                               [](BinaryConfigurator& e, const Values& v) {
                                   e.setGsvPeriod(static_cast<uchar>(v[0].toUInt()));
                               }});
    clearView();
}

DataSetWidget::~DataSetWidget()
{
    delete form;
}

void DataSetWidget::buildBoxList()
{
    const QList<QPair<QCheckBox*, int>> boxes = {
        {form->chBoxTXT, 1},          {form->chBoxGGA, 2},          {form->chBoxGSA, 3},
        {form->chBoxGSV, 4},          {form->chBoxZDA, 5},          {form->chBoxVTG, 6},
        {form->chBoxRMC, 7},          {form->chBoxGST, 8},          {form->chBoxHDG_DATA, 9},
        {form->chBoxGNS, 10},         {form->chBoxGMS, 11},         {form->chBoxMT18, 12},
        {form->chBoxNMS, 13},         {form->chBoxRTIME_RDATE, 16}, {form->chBoxRPOS_ECEF, 17},
        {form->chBoxRVEL_ECEF, 18},   {form->chBoxRPOS_LLA, 19},    {form->chBoxRVEL_ENU, 20},
        {form->chBoxRSOL_ATR, 21},    {form->chBoxBPOS_ECEF, 22},   {form->chBoxGSV_FULL, 23},
        {form->chBoxRSOL_FULL, 24},   {form->chBoxRSOL_iFULL, 25},  {form->chBoxGSV2_FULL, 26},
        {form->chBoxPOS_ACR_ENU, 27}, {form->chBoxYPR_DEG, 28},     {form->chBoxHVECT_DATA, 29},
        {form->chBoxPOS_ACR_ECEF, 30}, {form->chBoxVEL_ACR_ECEF, 31}};
    boxList = boxes;
}

QVector<int> DataSetWidget::turnedOffBits(const Values& received, const Values& edited) const
{
    QVector<int> bits;
    // Stops at the shortest list, so nothing counts as turned off when no values were received. A
    // GGA box received as true and edited to false yields bit 2.
    for (int i = 0; i < boxList.size() && i < received.size() && i < edited.size(); ++i)
        if (received.at(i).toBool() && !edited.at(i).toBool())
            bits.append(boxList.at(i).second);
    return bits;
}

void DataSetWidget::setController(Controller* in_controller)
{
    if (BinaryConfigurator* e = bindController(in_controller)) {
        connect(e, &BinaryConfigurator::dataSetChanged, this, &DataSetWidget::dataSetChanged);
        connect(e, &BinaryConfigurator::gsvPeriodChanged, this, &DataSetWidget::gsvPeriodChanged);
        connect(e, &BinaryConfigurator::requestError, this, &DataSetWidget::requestError);
    }
}

void DataSetWidget::refresh()
{
    if (!engine())
        return;
    clearView();
    requestGroups({dataSetGroup, gsvPeriodGroup});
}

void DataSetWidget::save()
{
    if (!engine())
        return;
    if (saveGroups({dataSetGroup, gsvPeriodGroup}))
        refresh();
}

void DataSetWidget::dataSetChanged(QVector<bool> in_dataSet)
{
    Values values;
    // in_dataSet is read by box position, and boxes beyond its end become false.
    for (int i = 0; i < boxList.size(); ++i)
        values.append(i < in_dataSet.size() && in_dataSet.at(i));
    storeValues(dataSetGroup, values);
}

void DataSetWidget::gsvPeriodChanged(uchar in_gsvPeriod)
{
    storeValues(gsvPeriodGroup, {in_gsvPeriod});
}

void DataSetWidget::requestError(QPair<MsgType, unsigned char> request)
{
    handleRequestError(request);
}
