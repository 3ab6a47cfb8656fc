/*
 * Fills one table and one counter for each of six navigation systems. The sentence handler sends a
 * system's used numbers first and its satellite list after; the list is queued in LatestUpdates
 * under the system's number, together with the used set of that moment, and drawn from there.
 * Drawing keeps the rows that are still reported, removes the others and appends new ones. An
 * empty list only greys what is there. Tables, models and counters are looked up by system in
 * three maps that the constructor fills with the same keys.
 */
#include "displays/satellitetableswidget.h"

#include "common/textwindowsupport.h"
#include "core/controller.h"
#include "common/latestupdates.h"
#include "core/sentencehandler.h"
#include "ui_satellitetableswidget.h"

#include <QHash>
#include <QHeaderView>
#include <QStandardItemModel>

namespace {

// Compared with the raw field before any signed cast, which would turn it into -1.
constexpr quint16 kUnknown16 = 0xFFFF;

using Plausible::Quantity;

// Counter colours: black once a list has been drawn, gray after an empty list or a clear.
const QString kCurrentStyle = QStringLiteral("color: black");
const QString kStaleStyle = QStringLiteral("color: gray");

} // namespace

SatelliteTablesWidget::SatelliteTablesWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::SatelliteTablesWidget), updates(new LatestUpdates(this))
{
    ui->setupUi(this);

    const struct
    {
        SatNavSysEnum system;
        QTableView* table;
        QLabel* counter;
    } systems[] = {
        {NAV_SYS_GPS, ui->tableGPS, ui->labelFixedGPS},
        {NAV_SYS_GLONASS, ui->tableGLONASS, ui->labelFixedGLONASS},
        {NAV_SYS_GALILEO, ui->tableGalileo, ui->labelFixedGalileo},
        {NAV_SYS_BEIDOU, ui->tableBeiDou, ui->labelFixedBeiDou},
        {NAV_SYS_IRNSS, ui->tableIRNSS, ui->labelFixedIRNSS},
        {NAV_SYS_SBAS, ui->tableSBAS, ui->labelFixedSBAS},
    };
    for (const auto& entry : systems) {
        tables.insert(entry.system, entry.table);
        counters.insert(entry.system, entry.counter);
        // The widget is the parent and so the owner: a view does not take ownership of the model
        // it is given.
        models.insert(entry.system, new QStandardItemModel(this));
    }
    for (SatNavSysEnum system :
         {NAV_SYS_GPS, NAV_SYS_GLONASS, NAV_SYS_BEIDOU, NAV_SYS_GALILEO, NAV_SYS_IRNSS, NAV_SYS_SBAS})
        setupTable(tables.value(system), models.value(system));
}

SatelliteTablesWidget::~SatelliteTablesWidget()
{
    delete ui;
}

void SatelliteTablesWidget::setController(Controller* in_controller)
{
    // Done before the null check, so that passing null also ends the links to the earlier handler.
    TextWindows::disconnectAll(connections);
    controller = in_controller;
    if (!controller)
        return;
    SentenceHandler* handler = controller->getSentenceHandler();
    // The tables redraw for each system's list; the newest list of each
    // system is enough. The used numbers are only kept and are cheap.
    connections << connect(handler, &SentenceHandler::setUsedSatellites, this,
                           &SatelliteTablesWidget::setUsedSatellites)
                << connect(handler, &SentenceHandler::setSatellites, updates,
                           [this](SatNavSysEnum navSys, QVector<SatelliteInfo> info) {
                               // The used set of this list's epoch came just before it; the
                               // next epoch's may come before the list is drawn.
                               const QSet<int> used = usedSatellites.value(navSys);
                               // One kind per system: nothing else goes through here.
                               updates->post(int(navSys), [this, navSys, info, used] {
                                   showSatellites(navSys, info, used);
                               });
                           });
}

void SatelliteTablesWidget::setModel(Model*) {}

void SatelliteTablesWidget::clear()
{
    deleteInfo();
}

QString SatelliteTablesWidget::numberText(quint16 value)
{
    // The cast reads the upper half of the range as negative: 0xFFFB gives "-5".
    return value == kUnknown16 ? QStringLiteral("-") : QString::number(static_cast<qint16>(value));
}

QString SatelliteTablesWidget::numberText(quint16 value, Plausible::Quantity quantity)
{
    // Even for a quantity that admits -1, 0xFFFF still ends as "-", because the inner call tests
    // the raw value.
    return Plausible::holds(quantity, static_cast<qint16>(value)) ? numberText(value) : QStringLiteral("-");
}

void SatelliteTablesWidget::setupTable(QTableView* table, QStandardItemModel* model)
{
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();
    // Clearing a QStandardItemModel drops its header labels too, so deleteInfo() calls this method
    // again to restore them.
    model->setHorizontalHeaderLabels({tr("FX"), tr("PRN"), tr("C/No"), tr("El, °"), tr("Az, °")});
    table->setModel(model);
    fitHeight(table);
}

// The tables have no scroll bars: each grows with its rows and the general
// information window scrolls the whole.
void SatelliteTablesWidget::fitHeight(QTableView* table)
{
    // The hidden vertical header still knows the sum of the row heights. With a header of 25
    // pixels and ten rows of 24, the minimum is 25 + 2 + 240 = 267.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + 2
                            + table->verticalHeader()->length());
}

QStringList SatelliteTablesWidget::cellTexts(const SatelliteInfo& satellite,
                                             const QSet<int>& used) const
{
    // The order must match the Column enum, because showSatellites() picks the texts by column
    // index. A plausible snr1 of 45 with an unknown snr2 reads "45/-". The azimuth does not go
    // through numberText() and is printed without the signed cast.
    return {used.contains(satellite.id) ? QStringLiteral("\u2713") : QString(),
            QString::number(satellite.id),
            QStringLiteral("%1/%2").arg(numberText(satellite.snr1, Quantity::CarrierToNoise),
                                        numberText(satellite.snr2, Quantity::CarrierToNoise)),
            numberText(satellite.elevation, Quantity::Elevation),
            Plausible::holds(Quantity::Azimuth, satellite.azimuth) ? QString::number(satellite.azimuth)
                                                                    : unknownText};
}

void SatelliteTablesWidget::setUsedSatellites(SatNavSysEnum navSys, QSet<int> usedSatelliteIds)
{
    // Nothing is redrawn here: the check marks and the counter change with the system's next list.
    usedSatellites.insert(navSys, usedSatelliteIds);
}

// Draws at once, without the queue, using the used set received last.
void SatelliteTablesWidget::setSatellites(SatNavSysEnum navSys, QVector<SatelliteInfo> info)
{
    showSatellites(navSys, info, usedSatellites.value(navSys));
}

void SatelliteTablesWidget::showSatellites(SatNavSysEnum navSys, const QVector<SatelliteInfo>& info,
                                           QSet<int> used)
{
    QStandardItemModel* model = models.value(navSys);
    // A system without a table has no model either. One test is enough, as the three maps share
    // their keys.
    if (!model)
        return;
    QTableView* table = tables.value(navSys);
    QLabel* counter = counters.value(navSys);

    // The last rows and the counter's text stay readable but grey, until a list with satellites
    // arrives or the tables are cleared.
    if (info.isEmpty()) {
        const QBrush stale(Qt::darkGray, Qt::SolidPattern);
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                if (QStandardItem* item = model->item(row, column))
                    item->setForeground(stale);
            }
        }
        TextWindows::setStyleSheetIfChanged(counter, kStaleStyle);
        return;
    }

    QSet<int> reported;
    for (const SatelliteInfo& satellite : qAsConst(info))
        reported.insert(satellite.id);
    // The index moves on only when a row stays, since a removal shifts the next row into its
    // place. With rows 5, 7, 9 and only 7 reported, row 0 goes, 7 is kept as the new row 0, and 9
    // goes from row 1. Removing before the lookup is built keeps its row numbers right.
    for (int row = 0; row < model->rowCount();) {
        const QStandardItem* prn = model->item(row, ColumnPrn);
        if (!prn || !reported.contains(prn->text().toInt()))
            model->removeRow(row);
        else
            ++row;
    }

    // Row of each number: the first one holding it, as rows are never sorted.
    QHash<int, int> rowOf;
    // Walks upwards because insert() replaces an earlier value: for a number in rows 2 and 4, the
    // 4 is stored first and the 2 then takes its place.
    for (int row = model->rowCount() - 1; row >= 0; --row)
        rowOf.insert(model->item(row, ColumnPrn)->text().toInt(), row);

    const QBrush current(Qt::black, Qt::SolidPattern);
    for (const SatelliteInfo& satellite : qAsConst(info)) {
        const QStringList texts = cellTexts(satellite, used);
        const auto found = rowOf.constFind(satellite.id);
        if (found == rowOf.constEnd()) {
            QList<QStandardItem*> items;
            for (const QString& text : texts) {
                auto* item = new QStandardItem(text);
                item->setTextAlignment(Qt::AlignCenter);
                items.append(item);
            }
            // Must come before the append, while rowCount() is still the index of the new row. A
            // number that appears twice in one list then updates this row instead of adding
            // another.
            rowOf.insert(satellite.id, model->rowCount());
            // The model takes ownership of the items.
            model->appendRow(items);
        } else {
            const int row = found.value();
            for (int column = 0; column < ColumnCount; ++column) {
                QStandardItem* item = model->item(row, column);
                // The row was found by this number, so its text is already right. The colour is
                // still set, as an empty list may have greyed the whole row.
                if (column != ColumnPrn)
                    item->setText(texts.at(column));
                item->setForeground(current);
            }
        }
    }
    fitHeight(table);

    // Pruned for counting only: the set as received stays for the next list.
    if (used.size() > model->rowCount()) {
        // Used numbers 3, 7 and 12 with rows for 3 and 7 alone would read "3/2"; the intersection
        // makes it "2/2".
        QSet<int> shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown.insert(model->item(row, ColumnPrn)->text().toInt());
        used.intersect(shown);
    }
    counter->setText(QStringLiteral("%1/%2").arg(used.size()).arg(model->rowCount()));
    TextWindows::setStyleSheetIfChanged(counter, kCurrentStyle);
}

void SatelliteTablesWidget::deleteInfo()
{
    // Comes first, so that a list queued before the clear cannot refill the tables after it.
    updates->discard();
    for (auto it = models.constBegin(); it != models.constEnd(); ++it) {
        it.value()->clear();
        QLabel* counter = counters.value(it.key());
        counter->setText(QStringLiteral("0/0"));
        setupTable(tables.value(it.key()), it.value());
        TextWindows::setStyleSheetIfChanged(counter, kStaleStyle);
        // Otherwise the next list could be marked with used numbers from before the clear.
        usedSatellites[it.key()].clear();
    }
}
