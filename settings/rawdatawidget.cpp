/*
 * Describes ten groups of raw data settings to the base class and moves values between them and
 * the engine. For each group the constructor gives the fields, a function that requests it and one
 * that sends it. Answers arrive as engine signals, connected in setController(), and each handler
 * packs its arguments into a value list for storeValues(). Two orders hold this together: groups
 * are added in the order of GroupId, and values are stored, and read back by index in the send
 * functions, in the order of the group's fields.
 */
#include "settings/rawdatawidget.h"

#include "ui_rawdatawidget.h"

#include "common/typednumbervalidator.h"

namespace {

constexpr int kI32Min = std::numeric_limits<qint32>::min();
constexpr int kI32Max = std::numeric_limits<qint32>::max();
// Heights a receiver can be given, from deep below the sea to orbit.
constexpr double kAltitudeLimit = 1.0e7;

// Item texts of the clock source, left untranslated on purpose of the code below: kReceiver fills
// the combo box and is also handed to comboBoolField(), and the two must stay the same text.
const char* const kReceiver = "Receiver";
const char* const kSystem = "System";

// The five systems are bits 0 to 4 of the mask byte.
constexpr int kSystemCount = 5;
// The low kSystemCount bits set: (1 << 5) - 1 = 31 = 0x1F. It has to change together with
// kSystemCount.
constexpr quint32 kSystemBits = 0x1F;

} // namespace

RawDataWidget::RawDataWidget(QWidget* parent)
    : AbstractConfigurationWidget(parent)
    , form(new Ui::RawDataWidget)
{
    // The form goes into the frame of the base class, so the Save and Refresh buttons there stay
    // outside it.
    form->setupUi(placeholder());
    for (QLineEdit* edit : {form->editMinSignalNoise, form->editMinElevAngle, form->editClockTolerance})
        edit->setValidator(digitsValidator());
    // The pattern asks for exactly one point with optional digits on both sides: "-55.75" matches,
    // "55" does not. It sets no limits on the number; the ranges are given with the fields of the
    // group below.
    auto* realValidator = new TypedNumberValidator(QStringLiteral("^[-]{0,1}[0-9]*[.]{1}[0-9]*$"), this);
    for (QLineEdit* edit : {form->editBestPosLat, form->editBestPosLon, form->editBestPosAlt})
        edit->setValidator(realValidator);
    auto* signedValidator = new TypedNumberValidator(QStringLiteral("^[-]{0,1}[0-9]*"), this);
    for (QLineEdit* edit : {form->editGloL1Slope, form->editGloL2Slope})
        edit->setValidator(signedValidator);

    // The item data is the rate itself and not the row: "5 Hz" is row 2 but carries 5, and that 5
    // is what is cast to RawDataMode on saving.
    form->comBoxRawDataMode->clear();
    for (const auto& item : {std::pair<const char*, int>{QT_TR_NOOP("Off"), 0}, {QT_TR_NOOP("1 Hz"), 1},
                             {QT_TR_NOOP("5 Hz"), 5}, {QT_TR_NOOP("10 Hz"), 10}, {QT_TR_NOOP("20 Hz"), 20}})
        form->comBoxRawDataMode->addItem(tr(item.first), item.second);
    form->comBoxSmoothingMode->clear();
    // The numbers run against intuition: On is 0 and Off is 1.
    form->comBoxSmoothingMode->addItem(tr("On"), 0);
    form->comBoxSmoothingMode->addItem(tr("Off"), 1);
    form->comBoxClockSrc->clear();
    form->comBoxClockSrc->addItem(QString::fromLatin1(kReceiver));
    form->comBoxClockSrc->addItem(QString::fromLatin1(kSystem));
    // A filled combo box has its first item selected, so this must follow the filling; otherwise
    // "Off" or "On" would pass for a value that was read.
    for (QComboBox* combo : {form->comBoxRawDataMode, form->comBoxSmoothingMode, form->comBoxClockSrc})
        combo->setCurrentIndex(unknownIndex);

    setEnabledWidgetBestPosSource();
    // The form was set up on placeholder(), so Qt's connection by name looks for slots on that
    // widget and not on this page. These slots therefore have to be connected by hand.
    connect(form->radBtnUserData, &QRadioButton::clicked, this,
            &RawDataWidget::setEnabledWidgetBestPosSource);
    connect(form->radBtnSingleSol, &QRadioButton::clicked, this,
            &RawDataWidget::setEnabledWidgetBestPosSource);

    using C = BinaryConfigurator;
    // In the order of GroupId.
    addGroup({tr("Rate"), MSG_RAW_DATA, 0, 128, {comboField(form->comBoxRawDataMode, tr("Rate"))},
              [](C& e) { e.requestRawDataMode(); },
              [](C& e, const Values& v) { e.setRawDataMode(static_cast<C::RawDataMode>(v[0].toInt())); }});
    // In the value list v[0] is the source and v[1] to v[3] are latitude, longitude and altitude,
    // as the fields are listed here.
    addGroup({tr("BESTPOS/1006"), MSG_RAW_DATA, 1, 129,
              {choiceField(form->radBtnSingleSol, form->radBtnUserData, tr("BESTPOS/1006")),
               realField(form->editBestPosLat, tr("Latitude, °"), -90.0, 90.0, 8),
               realField(form->editBestPosLon, tr("Longitude, °"), -180.0, 180.0, 8),
               realField(form->editBestPosAlt, tr("Altitude, m"), -kAltitudeLimit, kAltitudeLimit, 3)},
              [](C& e) { e.requestBestPos(); },
              [](C& e, const Values& v) {
                  e.setBestPos(static_cast<C::BestPosSource>(v[0].toInt()), v[1].toDouble(),
                               v[2].toDouble(), v[3].toDouble());
              }});
    // Nine fields: 0 to 4 are the system check boxes, 5 the signal to noise limit, 6 the elevation
    // limit, 7 RAIM and 8 the mask bits that have no check box. The send function picks them by
    // these numbers, so a field added in the middle shifts what it sends.
    addGroup({tr("Masks"), MSG_RAW_DATA, 3, 131,
              {checkField(form->chBoxGps, tr("GPS")), checkField(form->chBoxGlonass, tr("GLONASS")),
               checkField(form->chBoxBeiDou, tr("BeiDou")), checkField(form->chBoxGalileo, tr("Galileo")),
               checkField(form->chBoxIrnss, tr("NavIC")),
               integerField(form->editMinSignalNoise, tr("Min. C/N ratio,  dB/Hz"), 0, 255),
               integerField(form->editMinElevAngle, tr("Min. elevation angle, °"), 0, 255),
               checkField(form->chBoxRaim, tr("Use RAIM")), unshownBitsField(0, 1, kSystemBits)},
              [](C& e) { e.requestMask(); },
              [](C& e, const Values& v) {
                  // maskBits() is given the five system flags followed by the unshown bits, the
                  // same shape as in a group that holds nothing else. Here the limits and RAIM lie
                  // between them, so the list is put together from v[0] to v[4] and v[8].
                  Values systems = v.mid(0, kSystemCount);
                  systems.append(v[8]);
                  e.setMask(maskBits(systems, kSystemCount), v[5].toInt(), v[6].toInt(), v[7].toBool());
              }});
    addGroup({tr("Smoothing mode"), MSG_RAW_DATA, 10, 138,
              {comboField(form->comBoxSmoothingMode, tr("Smoothing mode"))},
              [](C& e) { e.requestSmoothingMode(); },
              [](C& e, const Values& v) {
                  e.setSmoothingMode(static_cast<C::SmoothingMode>(v[0].toInt()));
              }});
    addGroup({tr("Source"), MSG_RAW_DATA, 4, 132,
              {comboBoolField(form->comBoxClockSrc, tr("Source"), QString::fromLatin1(kReceiver))},
              [](C& e) { e.requestRawClockSrc(); },
              [](C& e, const Values& v) { e.setRawClockSrc(v[0].toBool()); }});
    addGroup({tr("Tolerance, mks"), MSG_RAW_DATA, 5, 133,
              {integerField(form->editClockTolerance, tr("Tolerance, mks"), 0, kI32Max)},
              [](C& e) { e.requestRawClockTlr(); },
              [](C& e, const Values& v) { e.setRawClockTlr(v[0].toInt()); }});
    addGroup({tr("GLO L1 slope, ns"), MSG_RAW_DATA, 6, 134,
              {integerField(form->editGloL1Slope, tr("GLO L1 slope, ns"), kI32Min, kI32Max)},
              [](C& e) { e.requestRawGloL1tau(); },
              [](C& e, const Values& v) { e.setRawGloL1tau(v[0].toInt()); }});
    addGroup({tr("GLO L2 slope, ns"), MSG_RAW_DATA, 7, 135,
              {integerField(form->editGloL2Slope, tr("GLO L2 slope, ns"), kI32Min, kI32Max)},
              [](C& e) { e.requestRawGloL2tau(); },
              [](C& e, const Values& v) { e.setRawGloL2tau(v[0].toInt()); }});
    addGroup({tr("Extrapolate position"), MSG_RAW_DATA, 11, 139,
              {checkField(form->chBoxExtrapolatePoc, tr("Extrapolate position"))},
              [](C& e) { e.requestExtrapolatePoc(); },
              [](C& e, const Values& v) { e.setExtrapolatePoc(v[0].toBool()); }});
    // The range is that of an unsigned 16-bit number.
    addGroup({tr("Reference  station ID"), MSG_RAW_DATA, 9, 137,
              {integerField(form->lineEditReferenceStationId, tr("Reference  station ID"), 0, 65535)},
              [](C& e) { e.requestReferenceStationId(); },
              [](C& e, const Values& v) { e.setReferenceStationId(v[0].toInt()); }});
    clearView();
}

RawDataWidget::~RawDataWidget()
{
    // Frees only the structure of pointers; the widgets it points to belong to their Qt parents.
    delete form;
}

void RawDataWidget::setController(Controller* in_controller)
{
    using C = BinaryConfigurator;
    using W = RawDataWidget;
    // With no engine to bind, as when the window passes null to a page it removes, nothing is
    // connected.
    if (C* e = bindController(in_controller)) {
        connect(e, &C::rawDataModeChanged, this, &W::rawDataModeChanged);
        connect(e, &C::bestPosChanged, this, &W::bestPosChanged);
        connect(e, &C::maskChanged, this, &W::maskChanged);
        connect(e, &C::requestError, this, &W::requestError);
        connect(e, &C::smoothingModeChanged, this, &W::smoothingModeChanged);
        connect(e, &C::rawClockSrcChanged, this, &W::rawClockSrcChanged);
        connect(e, &C::rawClockTlrChanged, this, &W::rawClockTlrChanged);
        connect(e, &C::rawGloL1tauChanged, this, &W::rawGloL1tauChanged);
        connect(e, &C::rawGloL2tauChanged, this, &W::rawGloL2tauChanged);
        connect(e, &C::isExtrapolatePocChanged, this, &W::isExtrapolatePocChanged);
        connect(e, &C::referenceStationIdChanged, this, &W::referenceStationIdChanged);
    }
}

void RawDataWidget::refresh()
{
    // Leaves before clearView(): with no engine there would be no answers to fill the emptied
    // fields again.
    if (!engine())
        return;
    clearView();
    requestGroups({Rate, BestPos, Mask, Smoothing, ClockSource, Tolerance, L1Slope, L2Slope,
                   Extrapolation, ReferenceStation});
}

void RawDataWidget::save()
{
    saveGroups({Rate, BestPos, Mask, Smoothing, ClockSource, Tolerance, L1Slope, L2Slope,
                Extrapolation, ReferenceStation});
}

void RawDataWidget::setEnabledWidgetBestPosSource()
{
    // With neither button checked the position fields keep the state they have.
    if (form->radBtnSingleSol->isChecked())
        form->widgetBestPosSource->setEnabled(false);
    else if (form->radBtnUserData->isChecked())
        form->widgetBestPosSource->setEnabled(true);
}

void RawDataWidget::rawDataModeChanged(BinaryConfigurator::RawDataMode mode)
{
    storeValues(Rate, {static_cast<int>(mode)});
}

void RawDataWidget::bestPosChanged(BinaryConfigurator::BestPosSource source, double degreeLatitude,
                                   double degreeLongitude, double mAltitude)
{
    storeValues(BestPos, {static_cast<int>(source), degreeLatitude, degreeLongitude, mAltitude});
    // A button checked from code emits no clicked(), so the slot connected in the constructor does
    // not run for a received value. The state is set here, after storeValues(), from the button
    // that is then checked.
    form->widgetBestPosSource->setEnabled(form->radBtnUserData->isChecked());
}

void RawDataWidget::maskChanged(QVector<bool> navMask, int minSignalNoise, int minElevAngle,
                                bool useRaim)
{
    Values values;
    // Gives five flags whatever the length of navMask, since the limits must land at places 5 and
    // 6. With three entries true, false, true the list starts true, false, true, false, false. The
    // eight values built here leave out field 8, the unshown bits, which the signal does not
    // carry.
    for (int i = 0; i < kSystemCount; ++i)
        values.append(i < navMask.size() && navMask.at(i));
    values << minSignalNoise << minElevAngle << useRaim;
    storeValues(Mask, values);
}

void RawDataWidget::smoothingModeChanged(BinaryConfigurator::SmoothingMode smoothingmode)
{
    storeValues(Smoothing, {static_cast<int>(smoothingmode)});
}

void RawDataWidget::rawClockSrcChanged(bool value)
{
    storeValues(ClockSource, {value});
}

void RawDataWidget::rawClockTlrChanged(int value)
{
    storeValues(Tolerance, {value});
}

void RawDataWidget::rawGloL1tauChanged(int value)
{
    storeValues(L1Slope, {value});
}

void RawDataWidget::rawGloL2tauChanged(int value)
{
    storeValues(L2Slope, {value});
}

void RawDataWidget::isExtrapolatePocChanged(bool isExtrapolatePoc)
{
    storeValues(Extrapolation, {isExtrapolatePoc});
}

void RawDataWidget::referenceStationIdChanged(int referenceStationId)
{
    storeValues(ReferenceStation, {referenceStationId});
}

void RawDataWidget::requestError(QPair<MsgType, unsigned char> request)
{
    handleRequestError(request);
}
