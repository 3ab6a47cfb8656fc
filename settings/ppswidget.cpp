/*
 * Ties the PPS settings to the group mechanism of the base class. The constructor describes one
 * group: its two fields, how to ask the engine for it and how to send it. After setController()
 * the engine's answers come in through ppsCtrlChanged(), which stores them under the id the
 * constructor kept, and refresh() and save() work on that same id.
 */
#include "settings/ppswidget.h"

#include "ui_ppswidget.h"

#include "common/typednumbervalidator.h"

PPSWidget::PPSWidget(QWidget* parent)
    : AbstractConfigurationWidget(parent)
    , form(new Ui::PPSWidget)
{
    form->setupUi(placeholder());
    // The calibration is signed on the wire.
    form->editCalibration->setValidator(new TypedNumberValidator(QStringLiteral("-?[0-9]*"), this));

    // The number beside each text is kept as the item's data and cast to AdjustmentPPS when the
    // group is sent, so UTC goes out as 6. QT_TR_NOOP only marks a text for translation; tr()
    // looks it up in the loop.
    const std::pair<const char*, int> items[] = {{QT_TR_NOOP("AUTO"), 0}, {QT_TR_NOOP("GPS"), 1},
                                                 {QT_TR_NOOP("GLO"), 2},  {QT_TR_NOOP("BDO"), 3},
                                                 {QT_TR_NOOP("GAL"), 4},  {QT_TR_NOOP("IRN"), 5},
                                                 {QT_TR_NOOP("UTC"), 6},  {QT_TR_NOOP("NO"), 7}};
    form->comBoxAdjustment->clear();
    for (const auto& item : items)
        form->comBoxAdjustment->addItem(tr(item.first), item.second);
    // Adding the first item makes a combo box select it, so without this AUTO would look like a
    // value read from the receiver.
    form->comBoxAdjustment->setCurrentIndex(unknownIndex);

    ppsGroup = addGroup({tr("PPS"), MSG_CONFIGURATION, 64, 192,
                         {integerField(form->editCalibration, tr("Calibration value"),
                                       std::numeric_limits<qint32>::min(),
                                       std::numeric_limits<qint32>::max()),
                          comboField(form->comBoxAdjustment, tr("Adjust to"))},
                         [](BinaryConfigurator& e) { e.requestPpsCtrl(); },
                         [](BinaryConfigurator& e, const Values& v) {
                             e.setPpsCtrl(v[0].toInt(),
                                          static_cast<BinaryConfigurator::AdjustmentPPS>(v[1].toInt()));
                         }});
    clearView();
}

PPSWidget::~PPSWidget()
{
    delete form;
}

void PPSWidget::setController(Controller* in_controller)
{
    if (BinaryConfigurator* e = bindController(in_controller)) {
        connect(e, &BinaryConfigurator::ppsCtrlChanged, this, &PPSWidget::ppsCtrlChanged);
        connect(e, &BinaryConfigurator::requestError, this, &PPSWidget::requestError);
    }
}

void PPSWidget::refresh()
{
    requestGroups({ppsGroup});
}

void PPSWidget::save()
{
    if (!engine())
        return;
    if (saveGroups({ppsGroup}))
        refresh();
}

void PPSWidget::ppsCtrlChanged(int in_calibration, BinaryConfigurator::AdjustmentPPS in_adjustment)
{
    // Same order as the fields given to addGroup(): the calibration first, the adjustment second.
    storeValues(ppsGroup, {in_calibration, static_cast<int>(in_adjustment)});
}

void PPSWidget::requestError(QPair<MsgType, unsigned char> request)
{
    handleRequestError(request);
}
