/*
 * Shows two bit masks of the receiver as tick boxes and sends back the ones the user changed. Both
 * masks go through the same helpers: clearMask makes one unknown, storeMask turns a report into
 * ticks and a received list, and saving compares that list with the boxes. Box numbers, counted
 * from 1, fill the lists, while the position in the box table is the bit number. A save ends by
 * asking the receiver again, so the page returns to what it reports.
 */
#include "settings/pages/navigationsystemswidget.h"

#include "core/parserproxy.h"
#include "settings/pages/pagefields.h"
#include "ui_navigationsystemswidget.h"

namespace {
constexpr int kSbasSystem = 6;
}

NavigationSystemsWidget::NavigationSystemsWidget(QWidget* parent)
    : AbstractConfigurationWidget(parent)
    , ui(new Ui::NavigationSystemsWidget)
{
    ui->setupUi(placeholder());
    gnss.boxes = {{ui->chBoxGps, 1}, {ui->chBoxGlonass, 2}, {ui->chBoxBeiDou, 3},
                  {ui->chBoxGalileo, 4}, {ui->chBoxIrnss, 5}};
    sbas.boxes = {{ui->chBoxSbas_1, 1}, {ui->chBoxSbas_2, 2}, {ui->chBoxSbas_3, 3},
                  {ui->chBoxSbas_4, 4}, {ui->chBoxSbas_5, 5}, {ui->chBoxSbas_6, 6}};
    // Four bytes make 32 states to send, of which six have boxes; gnss keeps the default of one
    // byte, with eight states and five boxes.
    sbas.wordSize = 4;
    // Needs the box tables above, since it walks them to mark the boxes unknown.
    clearMask(gnss);
    clearMask(sbas);
    sbasNumberFields = {ui->lineEditSbasNumber_1, ui->lineEditSbasNumber_2,
                        ui->lineEditSbasNumber_3, ui->lineEditSbasNumber_4,
                        ui->lineEditSbasNumber_5, ui->lineEditSbasNumber_6};
}

NavigationSystemsWidget::~NavigationSystemsWidget()
{
    delete ui;
}

void NavigationSystemsWidget::setController(Controller* newController)
{
    BinaryConfigurator* engine = bindController(newController);
    if (!engine)
        return;
    connect(engine, &BinaryConfigurator::activeGnssChanged, this,
            &NavigationSystemsWidget::activeGnssChanged);
    connect(engine, &BinaryConfigurator::sbasMaskChanged, this,
            &NavigationSystemsWidget::sbasMaskChanged);
    connect(engine, &BinaryConfigurator::requestError, this,
            &NavigationSystemsWidget::requestError);
    connect(engine, &BinaryConfigurator::sbasSatellitesChanged, this,
            &NavigationSystemsWidget::sbasSatellitesChanged);
}

void NavigationSystemsWidget::refresh()
{
    if (!controller)
        return;
    // Cleared before the requests, so a save made before the replies finds unknown masks and sends
    // none.
    clearMask(gnss);
    clearMask(sbas);
    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    engine->requestActiveGnss();
    engine->requestSbasMask();
    engine->requestSbasSatellites();
}

void NavigationSystemsWidget::save()
{
    if (!controller)
        return;
    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    gnss.edited = checkedNumbers(gnss.boxes);
    sbas.edited = checkedNumbers(sbas.boxes);
    QStringList notSaved;

    // A mask that was never reported is unknown: its unticked boxes may stand
    // for systems that are on, so it is not sent.
    if (!gnss.known) {
        if (!gnss.edited.isEmpty())
            notSaved << tr("GNSS mask");
    } else if (!sameSet(gnss.received, gnss.edited)) {
        engine->setActiveGnss(maskToSend(gnss));
        // Received 1, 2, 3 and edited 1, 3 gives 2; systems newly switched on are not listed.
        QVector<int> switchedOff;
        for (const auto& entry : gnss.boxes) {
            if (gnss.received.contains(entry.second) && !gnss.edited.contains(entry.second))
                switchedOff << entry.second;
        }
        controller->getParserProxy()->showLastDataNavSystems(switchedOff);
        gnss.received = gnss.edited;
    }

    if (!sbas.known) {
        if (!sbas.edited.isEmpty())
            notSaved << tr("SBAS mask");
    } else if (!sameSet(sbas.received, sbas.edited)) {
        engine->setSbasMask(maskToSend(sbas));
        // SBAS counts as one system here, so the display is told only once no channel is left
        // ticked.
        if (sbas.edited.isEmpty())
            controller->getParserProxy()->showLastDataNavSystems({kSbasSystem});
        sbas.received = sbas.edited;
    }

    if (!notSaved.isEmpty())
        PageNotice::notSaved(this, notSaved);
    refresh();
}

void NavigationSystemsWidget::activeGnssChanged(QVector<bool> in_activeGnss)
{
    storeMask(gnss, in_activeGnss);
}

void NavigationSystemsWidget::sbasMaskChanged(QVector<bool> in_sbasMask)
{
    storeMask(sbas, in_sbasMask);
}

void NavigationSystemsWidget::sbasSatellitesChanged(QVector<uint8_t> sbasSatellites)
{
    // A short list leaves the remaining fields with their old text, and entries beyond the six
    // fields are ignored.
    for (int i = 0; i < sbasNumberFields.size(); ++i) {
        if (i < sbasSatellites.size())
            sbasNumberFields[i]->setText(QString::number(sbasSatellites[i]));
    }
}

void NavigationSystemsWidget::requestError(QPair<MsgType, unsigned char> request)
{
    if (!controller || request.first != MSG_CONFIGURATION)
        return;
    switch (request.second) {
    // After 32 or 33 the mask is no longer known and is not sent; after 160 or 161 it is requested
    // again, so the boxes return to what the receiver holds.
    case 32:
        clearMask(gnss);
        break;
    case 33:
        clearMask(sbas);
        break;
    case 160:
        controller->getBinaryConfigurator()->requestActiveGnss();
        break;
    case 161:
        controller->getBinaryConfigurator()->requestSbasMask();
        break;
    default:
        break;
    }
}

void NavigationSystemsWidget::clearMask(Mask& mask)
{
    for (const auto& entry : mask.boxes)
        setUnknown(entry.first);
    mask.received.clear();
    mask.edited.clear();
    mask.known = false;
    mask.unshown = 0;
}

void NavigationSystemsWidget::storeMask(Mask& mask, const QVector<bool>& reported)
{
    // Bits without a box must go back as they are: a mask whose reply does not
    // hold them stays unknown, so it is not sent.
    const quint32 shownBits = (1u << mask.boxes.size()) - 1;
    // Five boxes give shownBits 31, six give 63. An empty result means the bits outside these are
    // not known.
    const auto unshown = unshownBits(0, mask.wordSize, shownBits);
    if (!unshown) {
        clearMask(mask);
        return;
    }
    QVector<int> numbers;
    // Bits missing from a short report count as off. For gnss the report on, off, on gives 1 and
    // 3.
    for (int i = 0; i < mask.boxes.size(); ++i) {
        if (i < reported.size() && reported[i])
            numbers << mask.boxes[i].second;
    }
    mask.received = numbers;
    mask.edited = numbers;
    mask.known = true;
    mask.unshown = *unshown;
    for (const auto& entry : mask.boxes)
        entry.first->setChecked(numbers.contains(entry.second));
}

QVector<int> NavigationSystemsWidget::checkedNumbers(const BoxTable& boxes)
{
    QVector<int> numbers;
    for (const auto& entry : boxes) {
        if (entry.first->isChecked())
            numbers << entry.second;
    }
    return numbers;
}

QVector<bool> NavigationSystemsWidget::maskToSend(const Mask& mask)
{
    // With one byte and five boxes, bits 0 to 4 come from the boxes and 5 to 7 from unshown: an
    // unshown of 0x40 sets state 6. At 32 states the largest shift is 31, still within quint32.
    QVector<bool> states(8 * mask.wordSize);
    for (int i = 0; i < states.size(); ++i)
        states[i] = i < mask.boxes.size() ? mask.boxes.at(i).first->isChecked()
                                          : ((mask.unshown >> i) & 1) != 0;
    return states;
}
