/*
 * Lets the user read and change three small integers that travel to and from the receiver as one
 * group. refresh() asks for them, and the engine's dateConstrntsChanged signal brings them back
 * into the group's stored values. save() hands the group to saveGroups() and reads it again when
 * that returns true. Both do nothing while engine() is null.
 */
#include "settings/calendarsettingswidget.h"

#include "ui_calendarsettingswidget.h"

CalendarSettingsWidget::CalendarSettingsWidget(QWidget* parent)
    : AbstractConfigurationWidget(parent)
    , form(new Ui::CalendarSettingsWidget)
{
    form->setupUi(placeholder());
    for (QLineEdit* edit : {form->editGPSCycle, form->editGpsUtcShift, form->editGlnN4})
        edit->setValidator(digitsValidator());

    // Values are matched by position alone: the field list, v[0] to v[2] in the set callback and
    // the list in dateConstrntsChanged() must keep the same order.
    dateGroup = addGroup({tr("Calendar Settings"), MSG_CONFIGURATION, 65, 193,
                          {integerField(form->editGPSCycle, tr("GPS cycle"), 0, 255),
                           integerField(form->editGpsUtcShift, tr("GPS to UTC shift"), 0, 255),
                           integerField(form->editGlnN4, tr("GLO N4"), 0, 255)},
                          [](BinaryConfigurator& e) { e.requestDateConstrnts(); },
                          [](BinaryConfigurator& e, const Values& v) {
                              e.setDateConstrnts(v[0].toUInt(), v[1].toUInt(), v[2].toUInt());
                          }});
    clearView();
}

CalendarSettingsWidget::~CalendarSettingsWidget()
{
    // A Ui object has no Qt parent to delete it, unlike the widgets it points to.
    delete form;
}

void CalendarSettingsWidget::setController(Controller* in_controller)
{
    if (BinaryConfigurator* e = bindController(in_controller)) {
        connect(e, &BinaryConfigurator::dateConstrntsChanged, this,
                &CalendarSettingsWidget::dateConstrntsChanged);
        connect(e, &BinaryConfigurator::requestError, this, &CalendarSettingsWidget::requestError);
    }
}

void CalendarSettingsWidget::refresh()
{
    if (!engine())
        return;
    clearView();
    requestGroups({dateGroup});
}

void CalendarSettingsWidget::save()
{
    if (!engine())
        return;
    if (saveGroups({dateGroup}))
        refresh();
}

void CalendarSettingsWidget::dateConstrntsChanged(uchar in_gpsCycle, uchar in_gpsUTCshift,
                                                  uchar in_glnN4)
{
    storeValues(dateGroup, {in_gpsCycle, in_gpsUTCshift, in_glnN4});
}

void CalendarSettingsWidget::requestError(QPair<MsgType, unsigned char> request)
{
    handleRequestError(request);
}
