/*
 * Feeds the sky chart from the sentence handler. Used numbers go straight from the handler to the
 * chart, while satellite lists pass through this widget, which drops the entries without a
 * plausible position.
 */
#include "displays/skyviewwidget.h"

#include "core/controller.h"
#include "core/plausiblevalue.h"
#include "core/sentencehandler.h"
#include "ui_skyviewwidget.h"

SkyViewWidget::SkyViewWidget(QWidget* parent) : QWidget(parent), ui(new Ui_SkyViewWidget)
{
    ui->setupUi(this);
}

SkyViewWidget::~SkyViewWidget()
{
    delete ui;
}

void SkyViewWidget::setModel(Model*) {}

void SkyViewWidget::setController(Controller* in_controller)
{
    // Each link is cut by name, so other connections between these objects are left alone. This
    // has to happen before the pointer to the old controller is overwritten.
    if (controller) {
        SentenceHandler* old = controller->getSentenceHandler();
        disconnect(old, &SentenceHandler::setUsedSatellites, ui->skyView, &SkyView::setUsedSatellites);
        disconnect(old, &SentenceHandler::setSatellites, this, &SkyViewWidget::setSatellites);
    }
    controller = in_controller;
    if (!controller)
        return;
    SentenceHandler* handler = controller->getSentenceHandler();
    connect(handler, &SentenceHandler::setUsedSatellites, ui->skyView, &SkyView::setUsedSatellites,
            Qt::UniqueConnection);
    connect(handler, &SentenceHandler::setSatellites, this, &SkyViewWidget::setSatellites, Qt::UniqueConnection);
}

void SkyViewWidget::setSatellites(SatNavSysEnum navSys, QVector<SatelliteInfo> in_satellites)
{
    QVector<SatelliteInfo> placed;
    placed.reserve(in_satellites.size());
    // Only a position a satellite can have: a garbled elevation or azimuth
    // would put it off the sky or on the north horizon.
    using Plausible::Quantity;
    for (const SatelliteInfo& s : in_satellites) {
        // The unknown value is tested on the raw field, because the signed cast turns it into -1,
        // which could pass as an elevation.
        if (s.elevation != 0xFFFF && Plausible::holds(Quantity::Elevation, qint16(s.elevation))
            && Plausible::holds(Quantity::Azimuth, s.azimuth))
            placed.append(s);
    }
    // Called even when no entry is left, so the chart also learns of an empty list.
    ui->skyView->setSatellites(navSys, placed);
}

void SkyViewWidget::clearWindow()
{
    ui->skyView->clear();
}
