/*
 * Hands each satellite list to the bar chart of its navigation system. The table returned by
 * charts() ties a system to its view, title and legend; titling, legends, dispatch and clearing
 * all walk that table, so a system is added or changed in one place.
 */
#include "displays/snrwidget.h"

#include "core/controller.h"
#include "core/sentencehandler.h"
#include "ui_snrwidget.h"

SnrWidget::SnrWidget(QWidget* parent) : QWidget(parent), ui(new Ui_SnrWidget)
{
    ui->setupUi(this);
    for (const Chart& chart : charts())
        chart.view->setTitle(tr(chart.title));
}

SnrWidget::~SnrWidget()
{
    delete ui;
}

// Built anew on each call from the form's pointers, so setupUi() must have run before. QT_TR_NOOP
// only marks a title for translation; the constructor does the translating with tr().
QVector<SnrWidget::Chart> SnrWidget::charts() const
{
    return {
        {NAV_SYS_GPS, ui->snrViewGPS, QT_TR_NOOP("GPS"), {"L1", "L2"}},
        {NAV_SYS_GLONASS, ui->snrViewGLONASS, QT_TR_NOOP("GLONASS"), {"F1", "F2"}},
        {NAV_SYS_GALILEO, ui->snrViewGalileo, QT_TR_NOOP("Galileo"), {"E1", "E5"}},
        {NAV_SYS_BEIDOU, ui->snrViewBeiDou, QT_TR_NOOP("BeiDou"), {"B1", "B2"}},
        {NAV_SYS_IRNSS, ui->snrViewIRNSS, QT_TR_NOOP("NavIC"), {"L5", "S"}},
        {NAV_SYS_SBAS, ui->snrViewSBAS, QT_TR_NOOP("SBAS"), {"L1", ""}},
    };
}

void SnrWidget::setModel(Model*) {}

void SnrWidget::setController(Controller* in_controller)
{
    if (controller)
        disconnect(controller->getSentenceHandler(), &SentenceHandler::setSatellites, this,
                   &SnrWidget::setSatellites);
    controller = in_controller;
    if (!controller)
        return;
    connect(controller->getSentenceHandler(), &SentenceHandler::setSatellites, this, &SnrWidget::setSatellites,
            Qt::UniqueConnection);
    // The legends are set here and not in the constructor, so this class gives the charts none
    // until a controller is attached.
    for (const Chart& chart : charts())
        chart.view->setNamesLegend({QString::fromLatin1(chart.legend[0]), QString::fromLatin1(chart.legend[1])});
}

void SnrWidget::setSatellites(SatNavSysEnum in_navSys, QVector<SatelliteInfo> in_satellites)
{
    // Keys of several systems at once (0, 17) have no chart.
    for (const Chart& chart : charts()) {
        if (chart.system == in_navSys) {
            // An empty list is passed on as well.
            chart.view->setData(in_satellites);
            return;
        }
    }
}

void SnrWidget::clearWindow()
{
    for (const Chart& chart : charts())
        chart.view->clear();
}
