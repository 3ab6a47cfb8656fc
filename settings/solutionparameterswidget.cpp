/*
 * Describes the solution settings to the base class as eleven groups, most of them a single combo
 * box or number, and passes values between them and the engine. The constructor sets up the form
 * and adds the groups; setController() connects the engine's signals to handlers that store each
 * answer under its group id. refresh() empties the page and requests the groups again, and save()
 * does the same after saveGroups() returns true. The values of a group keep the order of its
 * fields in both directions.
 */
#include "settings/solutionparameterswidget.h"

#include "ui_solutionparameterswidget.h"

namespace {

using Items = std::initializer_list<std::pair<const char*, int>>;

// A group of one enumeration chosen in a combo box.
template<typename Enum, void (BinaryConfigurator::*Set)(Enum)>
void sendEnum(BinaryConfigurator& e, const QVector<QVariant>& v)
{
    (e.*Set)(static_cast<Enum>(v[0].toInt()));
}

// The five systems are bits 0 to 4 of the mask byte.
constexpr int kSystemCount = 5;
// Five low bits, (1 << 5) - 1 = 31 = 0x1F; it goes with kSystemCount.
constexpr quint32 kSystemBits = 0x1F;

} // namespace

SolutionParametersWidget::SolutionParametersWidget(QWidget* parent)
    : AbstractConfigurationWidget(parent)
    , form(new Ui::SolutionParametersWidget)
{
    form->setupUi(placeholder());
    // The validators only concern what is typed; the limits of each number are given with its
    // field in the groups below.
    for (QLineEdit* edit : {form->editPDOPLimit, form->editMinSatElevation, form->editMinSatSNR,
                            form->editARF, form->editAGE, form->editRefBaseLineLength})
        edit->setValidator(digitsValidator());

    // Fills a combo box with translated texts and keeps the number of each as item data. The index
    // is set last, because adding the first item selects it and the page would show a choice
    // nobody has read or made.
    const auto fill = [this](QComboBox* combo, Items items) {
        combo->clear();
        for (const auto& item : items)
            combo->addItem(tr(item.first), item.second);
        combo->setCurrentIndex(unknownIndex);
    };
    fill(form->comBoxModeTracking, {{QT_TR_NOOP("Static & OCXO"), 0}, {QT_TR_NOOP("Static & TCXO"), 1},
                                    {QT_TR_NOOP("Mid. dinamic"), 2}, {QT_TR_NOOP("Max. dinamic"), 3}});
    fill(form->comBoxSolutionRate,
         {{QT_TR_NOOP("1 Hz"), 1}, {QT_TR_NOOP("2 Hz"), 2}, {QT_TR_NOOP("5 Hz"), 5}, {QT_TR_NOOP("10 Hz"), 10}});
    fill(form->comBoxSbasMode,
         {{QT_TR_NOOP("SBAS OFF"), 0}, {QT_TR_NOOP("SBAS ON"), 1}, {QT_TR_NOOP("SBAS+ ON"), 2}});
    // The data skips 2, so the third row, RTK MOVING BASE, carries 3. Row numbers cannot stand in
    // for the data here.
    fill(form->comBoxModeRTK, {{QT_TR_NOOP("RTK STATIC"), 0}, {QT_TR_NOOP("RTK KINEMATIC"), 1},
                               {QT_TR_NOOP("RTK MOVING BASE"), 3}});
    // Listed from the weakest to the strongest solution and not by number: FLOAT is 5 and comes
    // before FIX, which is 4.
    fill(form->comBoxRtlQlt, {{QT_TR_NOOP("DIFF"), 2}, {QT_TR_NOOP("FLOAT"), 5}, {QT_TR_NOOP("FIX"), 4}});
    fill(form->comBoxSolutionMode,
         {{QT_TR_NOOP("SINGLE"), 1}, {QT_TR_NOOP("RTK"), 2}, {QT_TR_NOOP("SINGLE + HEADING"), 3},
          {QT_TR_NOOP("RTK + HEADING"), 4}, {QT_TR_NOOP("PPP"), 5}, {QT_TR_NOOP("PPP + HEADING"), 6}});

    using C = BinaryConfigurator;
    // In the order of GroupId.
    addGroup({tr("Solution mask"), MSG_CONFIGURATION, 37, 165,
              {integerField(form->editPDOPLimit, tr("PDOP limit"), 0, 255),
               integerField(form->editMinSatElevation, tr("Min Sat Elevation"), 0, 255),
               integerField(form->editMinSatSNR, tr("Min Sat SNR"), 0, 255)},
              [](C& e) { e.requestSolutionMask(); },
              [](C& e, const Values& v) {
                  e.setSolutionMask(v[0].toUInt(), v[1].toUInt(), v[2].toUInt());
              }});
    // sendEnum takes the setter as a template argument, so each use is an ordinary function that
    // can serve as the group's send function. It reads v[0] alone and suits only groups with one
    // field.
    addGroup({tr("Rate"), MSG_CONFIGURATION, 35, 163, {comboField(form->comBoxSolutionRate, tr("Rate"))},
              [](C& e) { e.requestSolutionRate(); },
              sendEnum<C::SolitionRate, &C::setSolutionRate>});
    addGroup({tr("SBAS mode"), MSG_CONFIGURATION, 48, 176,
              {comboField(form->comBoxSbasMode, tr("SBAS mode"))}, [](C& e) { e.requestSbasMode(); },
              sendEnum<C::SBAS_MODE, &C::setSbasMode>});
    addGroup({tr("Tracking"), MSG_CONFIGURATION, 34, 162,
              {comboField(form->comBoxModeTracking, tr("Tracking"))},
              [](C& e) { e.requestDinamicMode(); },
              sendEnum<C::DinamicMode, &C::setDinamicMode>});
    addGroup({tr("RTK mode"), MSG_CONFIGURATION, 38, 166,
              {comboField(form->comBoxModeRTK, tr("RTK mode"))}, [](C& e) { e.requestRtkMode(); },
              sendEnum<C::RtkMode, &C::setRtkMode>});
    addGroup({tr("RTK quality"), MSG_CONFIGURATION, 39, 167,
              {comboField(form->comBoxRtlQlt, tr("RTK quality"))}, [](C& e) { e.requestRtkQlt(); },
              sendEnum<C::RtkQlt, &C::setRtkQlt>});
    addGroup({tr("Solution type"), MSG_CONFIGURATION, 44, 172,
              {comboField(form->comBoxSolutionMode, tr("Solution type"))},
              [](C& e) { e.requestSolutionMode(); },
              sendEnum<C::SolutionMode, &C::setSolutionMode>});
    // The five flags are followed by the mask bits that have no check box. The whole list goes to
    // maskBits() as it is, with kSystemCount telling how many leading values are flags; a further
    // field in this group would need the list cut first, as the raw data page does.
    addGroup({tr("Fix GNSS mask"), MSG_CONFIGURATION, 40, 168,
              {checkField(form->chBoxGps, tr("GPS")), checkField(form->chBoxGlonass, tr("GLONASS")),
               checkField(form->chBoxBeiDou, tr("BeiDou")), checkField(form->chBoxGalileo, tr("Galileo")),
               checkField(form->chBoxIrnss, tr("NavIC")), unshownBitsField(0, 1, kSystemBits)},
              [](C& e) { e.requestFixGnssMask(); },
              [](C& e, const Values& v) { e.setFixGnssMask(maskBits(v, kSystemCount)); }});
    addGroup({tr("ARF"), MSG_CONFIGURATION, 41, 169, {integerField(form->editARF, tr("ARF"), 0, 255)},
              [](C& e) { e.requestArf(); }, [](C& e, const Values& v) { e.setArf(v[0].toInt()); }});
    addGroup({tr("AGE, s"), MSG_CONFIGURATION, 42, 170, {integerField(form->editAGE, tr("AGE, s"), 0, 255)},
              [](C& e) { e.requestAge(); }, [](C& e, const Values& v) { e.setAge(v[0].toInt()); }});
    // The length is sent as an int, so the upper limit is the largest int and not the 255 of the
    // byte-sized settings above.
    addGroup({tr("Base line, cm"), MSG_CONFIGURATION, 43, 171,
              {integerField(form->editRefBaseLineLength, tr("Base line, cm"), 0,
                            std::numeric_limits<int>::max())},
              [](C& e) { e.requestRefBaseLineLength(); },
              [](C& e, const Values& v) { e.setRefBaseLineLength(v[0].toInt()); }});
    // Comes after the form and all the groups are in place, so the page starts without values.
    clearView();
}

SolutionParametersWidget::~SolutionParametersWidget()
{
    // Only the structure of pointers is freed here; the widgets go with their Qt parents.
    delete form;
}

void SolutionParametersWidget::setController(Controller* in_controller)
{
    using C = BinaryConfigurator;
    using W = SolutionParametersWidget;
    // Null when there is no engine, for example when the window unbinds a page it is removing;
    // then there is nothing to connect.
    if (C* e = bindController(in_controller)) {
        connect(e, &C::solutionMaskChanged, this, &W::solutionMaskChanged);
        connect(e, &C::solutionRateChanged, this, &W::solutionRateChanged);
        connect(e, &C::sbasModeChanged, this, &W::sbasModeChanged);
        connect(e, &C::dinamicModeChanged, this, &W::dinamicModeChanged);
        connect(e, &C::requestError, this, &W::requestError);
        connect(e, &C::rtkModeChanged, this, &W::rtkModeChanged);
        connect(e, &C::rtkQltChanged, this, &W::rtkQltChanged);
        connect(e, &C::solutionModeChanged, this, &W::solutionModeChanged);
        connect(e, &C::fixGnssMaskChanged, this, &W::fixGnssMaskChanged);
        connect(e, &C::arfChanged, this, &W::arfChanged);
        connect(e, &C::ageChanged, this, &W::ageChanged);
        connect(e, &C::refBaseLineLengthChanged, this, &W::refBaseLineLengthChanged);
    }
}

void SolutionParametersWidget::refresh()
{
    // Without an engine the values on screen stay, since no answer would come to replace them.
    if (!engine())
        return;
    clearView();
    // Groups are named by id, so this list need not follow the order of the addGroup() calls. A
    // new group has to be added here and in save(), or it is neither read nor written by the
    // buttons.
    requestGroups({Mask, Rate, Sbas, Dynamics, RtkModeGroup, SolutionType, FixGnss, Arf, Age,
                   RtkQuality, BaseLine});
}

void SolutionParametersWidget::save()
{
    if (!engine())
        return;
    // The page is read back only when saveGroups() returns true; otherwise the refresh, which
    // would clear the entries, is left out.
    if (saveGroups({Mask, Rate, Sbas, Dynamics, RtkModeGroup, RtkQuality, SolutionType, FixGnss,
                    Arf, Age, BaseLine}))
        refresh();
}

void SolutionParametersWidget::solutionMaskChanged(uchar PDOPLimit, uchar minSatElevation,
                                                   uchar minSatSNR)
{
    // The bytes are promoted to int on their way into the value list, which suits the integer
    // fields.
    storeValues(Mask, {PDOPLimit, minSatElevation, minSatSNR});
}

void SolutionParametersWidget::solutionRateChanged(BinaryConfigurator::SolitionRate solitionRate)
{
    storeValues(Rate, {static_cast<int>(solitionRate)});
}

void SolutionParametersWidget::sbasModeChanged(BinaryConfigurator::SBAS_MODE sbasMode)
{
    storeValues(Sbas, {static_cast<int>(sbasMode)});
}

void SolutionParametersWidget::dinamicModeChanged(BinaryConfigurator::DinamicMode mode)
{
    storeValues(Dynamics, {static_cast<int>(mode)});
}

void SolutionParametersWidget::rtkModeChanged(BinaryConfigurator::RtkMode mode)
{
    storeValues(RtkModeGroup, {static_cast<int>(mode)});
}

void SolutionParametersWidget::rtkQltChanged(BinaryConfigurator::RtkQlt qlt)
{
    storeValues(RtkQuality, {static_cast<int>(qlt)});
}

void SolutionParametersWidget::solutionModeChanged(BinaryConfigurator::SolutionMode mode)
{
    storeValues(SolutionType, {static_cast<int>(mode)});
}

void SolutionParametersWidget::fixGnssMaskChanged(QVector<bool> fixGnss)
{
    Values values;
    // Gives one value for each check box even if the vector is shorter: with two entries true,
    // true the list is true, true, false, false, false. The unshown bits are not part of the
    // signal and are not stored here.
    for (int i = 0; i < kSystemCount; ++i)
        values.append(i < fixGnss.size() && fixGnss.at(i));
    storeValues(FixGnss, values);
}

// The engine reads ARF and age as signed bytes.
void SolutionParametersWidget::arfChanged(int arf)
{
    // Keeps the low eight bits, which turns a negative reading back into the byte that was sent:
    // -56 & 0xFF = 200, and 5 stays 5. Without it a value above 127 would fall outside the field's
    // range of 0 to 255.
    storeValues(Arf, {arf & 0xFF});
}

void SolutionParametersWidget::ageChanged(int age)
{
    // Same conversion as for ARF: an age of 255 s arrives as -1 and is stored as 255.
    storeValues(Age, {age & 0xFF});
}

void SolutionParametersWidget::refBaseLineLengthChanged(int length)
{
    storeValues(BaseLine, {length});
}

void SolutionParametersWidget::requestError(QPair<MsgType, unsigned char> request)
{
    // The codes are only compared within MSG_CONFIGURATION, because the same number may belong to
    // something else in another message type.
    if (!engine() || request.first != MSG_CONFIGURATION)
        return;
    // 172 is the second number given to addGroup() for Solution type; the two must be changed
    // together. This error is dealt with here and does not reach handleRequestError().
    if (request.second == 172) {
        // The choice stays on screen; nothing is known of what the receiver holds.
        group(SolutionType).received.clear();
        // The edited values are dropped along with the received ones, so that neither is left from
        // before the error.
        group(SolutionType).edited.clear();
        return;
    }
    handleRequestError(request);
}
