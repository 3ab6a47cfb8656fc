/*
 * Runs a calibration window around three tables: the receiver's current one, a newly measured one
 * and a combined one that can be edited, saved to a file or written back. Requests go to the
 * controller's BinaryConfigurator and answers return as signals, which fill the tables and then
 * the widgets. Start begins a measurement whose results are polled by a single-shot timer; Stop
 * picks the better row of each pair and rebuilds the combined table. Saving sends that table, and
 * on completion the window emits restart and reads everything again. The flags measuring, saving
 * and haveCurrentTable decide together when writing is allowed, so updateSaveRestart must follow
 * changes to them.
 */
#include "tools/calibration.h"

#include "common/numberinput.h"
#include "common/postedmessagebox.h"
#include "core/controller.h"
#include "tools/calibrationfiles.h"
#include "ui_calibration.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>

#include <cfloat>

namespace {

// Counted from an answer to the next request, as the timer is single-shot and restarted by the
// answer handlers.
constexpr int kPollIntervalMs = 1500;
// The pause between a completed save and the re-reading of the tables.
constexpr int kAfterSaveWaitMs = 1000;
constexpr int kBands = 2;

// Three decimals lose digits: 0.12345 is shown as "0.123". Code that needs the exact value must
// take it from the table, not from the field.
QString shown(float value)
{
    return QString::number(double(value), 'f', 3);
}

// Any flag other than exactly 1 makes the row invalid, and invalid rows are shown blank.
bool isValid(const CalibrationRow& row)
{
    return row.flag == 1;
}

// The width of the widest text that patterns stand for, each 9 being any digit.
int widestNumber(const QFontMetrics& metrics, const QStringList& patterns)
{
    // Digits can differ in width in a proportional font. If 8 is the widest, "-999.999" is
    // measured as "-888.888". The loop below works on copies of the patterns, so the caller's list
    // is unchanged.
    QChar digit = QLatin1Char('0');
    for (char c = '1'; c <= '9'; ++c)
        if (metrics.horizontalAdvance(QLatin1Char(c)) > metrics.horizontalAdvance(digit))
            digit = QLatin1Char(c);
    int widest = 0;
    for (QString pattern : patterns)
        widest = qMax(widest, metrics.horizontalAdvance(pattern.replace(QLatin1Char('9'), digit)));
    return widest;
}

// A line edit scrolls a text wider than its inside to keep the cursor in view,
// which hides the text's start and with it the sign: the field is made wide
// enough for every number that patterns stand for.
void fitNumberField(QLineEdit* edit, const QStringList& patterns)
{
    constexpr int kInnerMargin = 2; // QLineEdit's own, on each side of the text
    const QFontMetrics metrics = edit->fontMetrics();
    const QMargins margins = edit->textMargins();
    const int text = widestNumber(metrics, patterns) + 1; // and the cursor
    // The style adds its frame around the contents, so it has to be given the same frame width and
    // sunken state as the line edit has when drawn.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
        : 0;
    option.state |= QStyle::State_Sunken;
    // The height is just a plausible input for the style; the result is used for its width alone.
    const QSize inside(
        text + 2 * kInnerMargin + margins.left() + margins.right(), edit->sizeHint().height());
    edit->setMinimumWidth(
        edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, inside, edit).width());
}

} // namespace

Calibration::Calibration(QWidget* parent, Qt::WindowFlags f)
    : QWidget(parent, f), ui(new Ui::Calibration), pollTimer(nullptr)
{
    // The form goes into a scroll area (below), on a widget of its own.
    auto* contents = new QWidget(this);
    // Named before setupUi, which leaves a name that is already set alone.
    contents->setObjectName(QStringLiteral("contents"));
    ui->setupUi(contents);
    // Taken now, because the scroll area resizes the contents later.
    const QSize formSize = contents->size();
    // The form applied its window properties to the inner widget; the real window needs them
    // itself.
    setObjectName(QStringLiteral("Calibration"));
    setWindowTitle(contents->windowTitle());
    setWindowIcon(contents->windowIcon());
    // The call made inside setupUi looks for slots on contents, which has none of them. This one
    // binds the on_..._clicked slots of this class, and finds the buttons because contents is
    // already a child of this window.
    QMetaObject::connectSlotsByName(this);
    // Rows per band. It must be set before the loops below and before rowWidgets is used.
    rowCount = 14;
    // Closing deletes the window, so it must be created on the heap unless the owner clears this
    // attribute.
    setAttribute(Qt::WA_DeleteOnClose);

    // Ties a column's widget list to the part of the object names that identifies it. The current
    // column has no check boxes.
    struct Column
    {
        CalibrationColumnWidgets* widgets;
        const char* prefix;
        bool hasFlag;
    };
    const Column columns[] = {{&currWidgets, "Curr", false},
                              {&newWidgets, "New", true},
                              {&combWidgets, "Comb", true}};
    for (const Column& column : columns) {
        for (int band = 0; band < kBands; ++band) {
            QVector<CalibrationRowWidgets>& rows = band == 0 ? column.widgets->l1
                                                             : column.widgets->l2;
            const QString b = band == 0 ? QStringLiteral("L1") : QStringLiteral("L2");
            for (int i = 0; i < rowCount; ++i) {
                CalibrationRowWidgets row;
                // Names are put together from column, band and index, for example
                // "editCurrL1Value_0" or "chBoxNewL2Flag_13". Rows are appended in index order,
                // which rowWidgets depends on.
                row.value = findChild<QLineEdit*>(
                    QStringLiteral("edit%1%2Value_%3").arg(column.prefix, b).arg(i));
                row.std = findChild<QLineEdit*>(
                    QStringLiteral("edit%1%2Std_%3").arg(column.prefix, b).arg(i));
                if (column.hasFlag)
                    row.flag = findChild<QCheckBox*>(
                        QStringLiteral("chBox%1%2Flag_%3").arg(column.prefix, b).arg(i));
                // Catches a renamed form object in debug builds; otherwise the null pointer would
                // be used further on.
                Q_ASSERT(row.value && row.std && (row.flag || !column.hasFlag));
                rows.append(row);
            }
        }
    }

    // The tables hold -999.999 to 9999.999 as shown with three decimals.
    const QStringList tableNumbers = {QStringLiteral("-999.999"), QStringLiteral("9999.999")};
    for (CalibrationColumnWidgets* column : {&currWidgets, &newWidgets, &combWidgets}) {
        for (int row = 0; row < 2 * rowCount; ++row) {
            fitNumberField(rowWidgets(*column, row).value, tableNumbers);
            fitNumberField(rowWidgets(*column, row).std, tableNumbers);
        }
    }
    // The patterns have as many decimals as llaChange displays: eight for latitude and longitude,
    // three for altitude.
    fitNumberField(ui->editLat, {QStringLiteral("-99.99999999")});
    fitNumberField(ui->editLon, {QStringLiteral("-999.99999999")});
    fitNumberField(ui->editAlt, {QStringLiteral("-9999.999")});
    // Rows closer together than a form's default: the whole table fits a
    // full-HD screen beside its title bar and task bar.
    for (QGridLayout* table : {ui->gridLayout, ui->gridLayout_3, ui->gridLayout_4})
        table->setVerticalSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing) / 2);
    fitToScreen(contents, formSize);

    ui->btnStop->setEnabled(false);
    for (int row = 0; row < 2 * rowCount; ++row)
        rowWidgets(newWidgets, row).flag->setEnabled(false);

    pollTimer = new QTimer(this);
    // A repeating timer would keep asking while an earlier request was still unanswered.
    pollTimer->setSingleShot(true);
    pollTimer->setInterval(kPollIntervalMs);
    connect(pollTimer, &QTimer::timeout, this, &Calibration::clbNewDataTimeout);

    for (int row = 0; row < 2 * rowCount; ++row) {
        // clicked is emitted for the user's clicks but not for setChecked, so the show functions
        // can set the boxes without coming back into these handlers.
        connect(rowWidgets(newWidgets, row).flag, &QCheckBox::clicked, this,
                &Calibration::changeNewChBox);
        connect(rowWidgets(combWidgets, row).flag, &QCheckBox::clicked, this,
                &Calibration::changeCombFlag);
    }
    // Nothing to write before the receiver's current table has come whole.
    updateSaveRestart();
}

Calibration::~Calibration()
{
    // Frees just the struct of pointers; the widgets belong to their Qt parents.
    delete ui;
}

// The tables are taller than small screens: the form scrolls inside the
// window rather than reaching below the screen. The window opens at the form's
// size, or larger where the fields need it, within the free area of the screen
// less a window manager's frame. Called once the fields have their widths: the
// scroll area reads the form's size hints when it takes the form.
void Calibration::fitToScreen(QWidget* contents, const QSize& formSize)
{
    constexpr int kFrameBorder = 8;
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(contents);
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(area);

    QSize size = formSize.expandedTo(contents->minimumSizeHint());
    // This window has not been placed yet, so the parent's window tells which screen it is likely
    // to open on.
    const QWidget* anchor = parentWidget() ? parentWidget()->window() : this;
    if (const QScreen* screen = anchor->screen()) {
        const int titleBar = qMax(style()->pixelMetric(QStyle::PM_TitleBarHeight), 30);
        const QSize room
            = screen->availableGeometry().size() - QSize(2 * kFrameBorder, titleBar + kFrameBorder);
        const int barWidth = area->verticalScrollBar()->sizeHint().width();
        const int barHeight = area->horizontalScrollBar()->sizeHint().height();
        // Each bar takes room from the other direction, so the vertical one is tested twice. With
        // 15 pixel bars, a room of 1000x700 and a form of 1010x690, the width calls for a
        // horizontal bar, which raises the height to 705 and calls for a vertical one too. The
        // size becomes 1025x705 and is then cut to 1000x700.
        bool vertical = size.height() > room.height();
        const bool horizontal = size.width() + (vertical ? barWidth : 0) > room.width();
        vertical = vertical || size.height() + (horizontal ? barHeight : 0) > room.height();
        size += QSize(vertical ? barWidth : 0, horizontal ? barHeight : 0);
        size = size.boundedTo(room);
    }
    resize(size);
}

// Rows are numbered through both bands: 0 to 13 are L1 and 14 to 27 are L2, so row 20 is l2[6].
// The tables' rows arrays use the same numbering.
CalibrationRowWidgets& Calibration::rowWidgets(CalibrationColumnWidgets& column, int row)
{
    return row < rowCount ? column.l1[row] : column.l2[row - rowCount];
}

void Calibration::setController(Controller* in_controller)
{
    // Cuts the old engine off first, so its answers no longer arrive here and setting the same
    // controller twice does not double the connections. A null controller simply detaches the
    // window.
    if (controller)
        disconnect(controller->getBinaryConfigurator(), nullptr, this, nullptr);
    controller = in_controller;
    if (!controller)
        return;
    BinaryConfigurator* engine = controller->getBinaryConfigurator();
    connect(engine, &BinaryConfigurator::llaChange, this, &Calibration::llaChange);
    connect(engine, &BinaryConfigurator::oldClbDataChange, this, &Calibration::oldClbDataChange);
    connect(engine, &BinaryConfigurator::newClbDataChange, this, &Calibration::newClbDataChange);
    connect(engine, &BinaryConfigurator::requestError, this, &Calibration::requestError);
    connect(engine, &BinaryConfigurator::requestCompleted, this, &Calibration::requestCompleted);
    // Comes after the connections, so that an answer finds them in place.
    requestData();
}

void Calibration::requestData()
{
    if (!controller)
        return;
    controller->getBinaryConfigurator()->requestLla();
    controller->getBinaryConfigurator()->requestOldClbData();
}

void Calibration::llaChange(double in_lat, double in_lon, double in_alt)
{
    // The received values are kept at full precision, while the fields show rounded text. setText
    // also clears the modified mark, which tells on_btnSet_clicked to send these values instead of
    // the text.
    lat = in_lat;
    lon = in_lon;
    alt = in_alt;
    ui->editLat->setText(QString::number(in_lat, 'f', 8));
    ui->editLon->setText(QString::number(in_lon, 'f', 8));
    ui->editAlt->setText(QString::number(in_alt, 'f', 3));
}

void Calibration::oldClbDataChange(BinaryConfigurator::CalibrationData clb)
{
    // From here on the current table is known, which is one of the conditions for writing.
    haveCurrentTable = true;
    currClb = clb;
    showColumn(currWidgets, currClb);
    if (keepCombinedOnce) {
        // Re-read after a failed write: the table the user put together stays.
        keepCombinedOnce = false;
    } else {
        // Normally the combined table starts as a copy of the current one, replacing whatever was
        // in it.
        combClb = clb;
        showColumn(combWidgets, combClb);
    }
    updateSaveRestart();
}

void Calibration::newClbDataChange(BinaryConfigurator::CalibrationData clb)
{
    // A poll answered after Stop would change New behind the combined table.
    if (!measuring)
        return;
    newClb = clb;
    // Must come before showNewColumn, which ticks the boxes from the choice made here.
    chooseRows();
    showNewColumn();
    pollTimer->start();
}

// Sorts failures by the request's second number. Messages of another type are ignored.
void Calibration::requestError(QPair<MsgType, unsigned char> request)
{
    if (!controller || request.first != MSG_CALIBRATION)
        return;
    switch (request.second) {
    case 0:
        // With no received value left, on_btnSet_clicked reads a field's text even if the user has
        // not touched it.
        lat.reset();
        lon.reset();
        alt.reset();
        ui->editLat->clear();
        ui->editLon->clear();
        ui->editAlt->clear();
        break;
    case 3:
        // The re-read this flag was set for has failed, so the next table to arrive fills the
        // combined column again.
        keepCombinedOnce = false;
        showMessage(tr("The data did not come"));
        break;
    case 4:
        // Without this restart one failed poll would end the polling, because the timer fires once
        // per start.
        if (measuring)
            pollTimer->start();
        break;
    case 128:
        // The answer puts received values back into the fields in place of what was typed.
        controller->getBinaryConfigurator()->requestLla();
        break;
    case 132:
        // The receiver keeps its table; so does this window, measurement included.
        saving = false;
        // Set before the request, so that the table it brings does not replace the user's combined
        // one.
        keepCombinedOnce = true;
        requestData();
        updateSaveRestart();
        break;
    default:
        break;
    }
}

void Calibration::requestCompleted(QPair<MsgType, unsigned char> request)
{
    if (!controller || request.first != MSG_CALIBRATION)
        return;
    if (request.second == 129) {
        // Start itself does not run the timer: the first poll is due 1.5 seconds after this
        // completion.
        if (measuring)
            pollTimer->start();
    } else if (request.second == 132 && saving) {
        // Reached only for a save made from this window, as the condition also asks for saving.
        saving = false;
        clearNewColumn();
        for (int row = 0; row < 2 * rowCount; ++row)
            rowWidgets(newWidgets, row).flag->setEnabled(false);
        // The receiver holds another table now: wait for it before writing again.
        haveCurrentTable = false;
        updateSaveRestart();
        // Passing this as the context drops the call if the window has been deleted by then.
        QTimer::singleShot(kAfterSaveWaitMs, this, &Calibration::updateDataTimeout);
        // Emitted last, since directly connected slots run inside the emit and should find the
        // state settled.
        emit restart();
    }
}

// Sends all three coordinates or none: the first field that is not a number ends the function
// before setLla.
void Calibration::on_btnSet_clicked()
{
    if (!controller)
        return;
    struct Field
    {
        QLineEdit* edit;
        const std::optional<double>& received;
        QString name;
    };
    const Field fields[] = {{ui->editLat, lat, tr("Latitude")},
                            {ui->editLon, lon, tr("Longitude")},
                            {ui->editAlt, alt, tr("Altitude")}};
    double values[3];
    for (int i = 0; i < 3; ++i) {
        const Field& field = fields[i];
        // An untouched field sends the exact received value. A latitude of 55.123456789 is
        // displayed as 55.12345679, and reading the text back would shift it.
        if (!field.edit->isModified() && field.received) {
            values[i] = *field.received;
            continue;
        }
        const auto parsed = parseReal(field.edit->text(), -DBL_MAX, DBL_MAX);
        if (!parsed) {
            showMessage(tr("%1: \"%2\" is not a number.").arg(field.name, field.edit->text()));
            return;
        }
        values[i] = *parsed;
    }
    controller->getBinaryConfigurator()->setLla(values[0], values[1], values[2]);
}

void Calibration::on_btnStart_clicked()
{
    // Set before the request goes out, because the handlers that start the poll timer ignore
    // answers unless measuring is true.
    setMeasuring(true);
    if (controller)
        controller->getBinaryConfigurator()->startCalibration();
}

void Calibration::on_btnStop_clicked()
{
    // The order matters here. Clearing measuring makes a late poll answer be dropped, and
    // setMeasuring enables all New boxes before showNewColumn disables those without valid data.
    // chooseRows has to precede both showNewColumn and combineRows, which read its choice.
    pollTimer->stop();
    setMeasuring(false);
    chooseRows();
    showNewColumn();
    combineRows();
    showColumn(combWidgets, combClb);
}

void Calibration::on_btnSaveRestart_clicked()
{
    if (!controller || !haveCurrentTable || measuring || saving)
        return;
    // Brings typed text into combClb first; on a bad number nothing is sent.
    if (!readCombinedColumn())
        return;
    // Set before sending, so that a second click is refused and requestCompleted recognises the
    // save as its own.
    saving = true;
    updateSaveRestart();
    controller->getBinaryConfigurator()->setNewClbData(combClb);
    // Ticking a New box rebuilds the combined table, which should not change while it is being
    // written.
    for (int row = 0; row < 2 * rowCount; ++row)
        rowWidgets(newWidgets, row).flag->setEnabled(false);
}

void Calibration::on_btnReadeFile_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Choose file"));
    if (path.isEmpty())
        return;
    int badLine = 0;
    switch (CalibrationFiles::readTableFile(path, combClb, &badLine)) {
    case CalibrationFiles::Result::Ok:
        break;
    case CalibrationFiles::Result::BadLine:
        showMessage(tr("Line %1 of the file does not hold a table row.").arg(badLine));
        break;
    default:
        showMessage(tr("Could not  file open."));
        break;
    }
    // Runs after a failed read too, so the fields match whatever combClb holds. Typed text that
    // had not been read in is replaced.
    showColumn(combWidgets, combClb);
}

void Calibration::on_btnSaveFile_clicked()
{
    // Comes before the dialog, so a bad number is reported without first asking for a file name.
    if (!readCombinedColumn())
        return;
    const QString path = QFileDialog::getSaveFileName(this, tr("Choose file"),
                                                      QStringLiteral("*.txt"),
                                                      tr("Text files (*.txt)"));
    if (path.isEmpty())
        return;
    const auto result = CalibrationFiles::writeTableFile(path, combClb);
    // Failing to open and failing later are told apart, as they get different messages.
    if (result == CalibrationFiles::Result::CannotOpen)
        showMessage(tr("Could not  file open."));
    else if (result != CalibrationFiles::Result::Ok)
        showMessage(tr("Could not write file."));
}

void Calibration::on_btnSaveFileTemper_clicked()
{
    const QString text = ui->editTemperature->text();
    double value = 0.0; // an empty field logs 0
    if (!text.trimmed().isEmpty()) {
        const auto parsed = parseReal(text, -DBL_MAX, DBL_MAX);
        if (!parsed) {
            showMessage(tr("%1: \"%2\" is not a number.").arg(tr("Temperature"), text));
            return;
        }
        value = *parsed;
    }
    if (!readCombinedColumn())
        return;
    // Stored before the dialog, so the value is kept even if the user cancels.
    temperature = value;
    const QString path = QFileDialog::getSaveFileName(this, tr("Save File"),
                                                      QStringLiteral("*.txt"),
                                                      tr("Text files (*.txt)"));
    if (path.isEmpty())
        return;
    // Adds to the chosen log, unlike on_btnSaveFile_clicked, which writes the table as a file of
    // its own.
    const auto result = CalibrationFiles::appendLogLine(path, temperature, combClb);
    if (result == CalibrationFiles::Result::CannotOpen)
        showMessage(tr("Could not  file open."));
    else if (result != CalibrationFiles::Result::Ok)
        showMessage(tr("Could not write file."));
}

void Calibration::clbNewDataTimeout()
{
    if (controller && measuring)
        controller->getBinaryConfigurator()->requestNewClbData();
}

void Calibration::updateDataTimeout()
{
    requestData();
}

void Calibration::changeNewChBox()
{
    // Takes over all the boxes rather than finding out which was clicked. Row 20 goes to
    // takeNew[1][6]. The rebuild that follows also replaces values typed into the combined column.
    for (int row = 0; row < 2 * rowCount; ++row)
        takeNew[row / rowCount][row % rowCount] = rowWidgets(newWidgets, row).flag->isChecked();
    combineRows();
    showColumn(combWidgets, combClb);
}

void Calibration::changeCombFlag()
{
    // Typed text is read before the redraw, which would discard it. If it cannot be read, the
    // boxes go back to the stored flags and the text stays for correction.
    if (!readCombinedColumn()) {
        for (int row = 0; row < 2 * rowCount; ++row)
            rowWidgets(combWidgets, row).flag->setChecked(isValid(combClb.rows[row]));
        return;
    }
    // Unticking a row blanks its fields, but combClb keeps the numbers, so ticking it again brings
    // them back.
    showColumn(combWidgets, combClb);
}

void Calibration::closeEvent(QCloseEvent* event)
{
    // With delete-on-close switched off the window outlives its closing, and it should not go on
    // polling then.
    pollTimer->stop();
    event->accept();
}

QString Calibration::fieldName(int row, bool isStd) const
{
    const QString band = row < rowCount ? QStringLiteral("L1") : QStringLiteral("L2");
    // Channels run from -7 to 6: row 0 is L1 channel -7, row 13 is L1 channel 6 and row 20 is L2
    // channel -1.
    const int channel = row % rowCount - 7;
    return isStd ? tr("Combined %1 channel %2 STD").arg(band).arg(channel)
                 : tr("Combined %1 channel %2 value").arg(band).arg(channel);
}

bool Calibration::readCombinedColumn()
{
    // Works on a copy, so a bad number in a late row leaves combClb as it was.
    CalibrationData table = combClb;
    for (int row = 0; row < 2 * rowCount; ++row) {
        const CalibrationRowWidgets& widgets = rowWidgets(combWidgets, row);
        CalibrationRow& target = table.rows[row];
        // Only typed text is read: a shown number has lost digits.
        for (const bool isStd : {false, true}) {
            QLineEdit* edit = isStd ? widgets.std : widgets.value;
            // The user's typing sets the modified mark and setText clears it. An emptied field
            // keeps its stored number; to drop a row the user unticks it.
            if (!edit->isModified() || edit->text().isEmpty())
                continue;
            // The limits are those of float, so the narrowing cast below cannot overflow.
            const auto parsed = parseReal(edit->text(), -FLT_MAX, FLT_MAX);
            if (!parsed) {
                showMessage(tr("%1: \"%2\" is not a number.")
                                .arg(fieldName(row, isStd), edit->text()));
                return false;
            }
            (isStd ? target.std : target.value) = static_cast<float>(*parsed);
        }
        target.flag = widgets.flag->isChecked() ? 1 : 0;
    }
    combClb = table;
    return true;
}

// Writing the texts clears their modified marks, so typed values must be read with
// readCombinedColumn before this call or they are lost. Invalid rows look blank although the table
// still holds their numbers.
void Calibration::showColumn(CalibrationColumnWidgets& column, const CalibrationData& table)
{
    for (int row = 0; row < 2 * rowCount; ++row) {
        const CalibrationRowWidgets& widgets = rowWidgets(column, row);
        const CalibrationRow& data = table.rows[row];
        const bool valid = isValid(data);
        if (widgets.flag)
            widgets.flag->setChecked(valid);
        widgets.value->setText(valid ? shown(data.value) : QString());
        widgets.std->setText(valid ? shown(data.std) : QString());
    }
}

void Calibration::showNewColumn()
{
    for (int row = 0; row < 2 * rowCount; ++row) {
        const CalibrationRowWidgets& widgets = rowWidgets(newWidgets, row);
        const CalibrationRow& data = newClb.rows[row];
        if (isValid(data)) {
            widgets.value->setText(shown(data.value));
            widgets.std->setText(shown(data.std));
        } else {
            widgets.value->clear();
            widgets.std->clear();
            // This function disables boxes but does not enable them; that is left to setMeasuring,
            // which must therefore run first.
            widgets.flag->setEnabled(false);
        }
        widgets.flag->setChecked(takeNew[row / rowCount][row % rowCount]);
    }
}

// Decides for each row whether the measured value replaces the current one. A valid row beats an
// invalid one; of two valid rows the smaller std wins, and a tie goes to the measurement. Current
// 0.015 against measured 0.020 stays, while 0.020 against 0.020 is replaced.
void Calibration::chooseRows()
{
    for (int row = 0; row < 2 * rowCount; ++row) {
        const CalibrationRow& current = currClb.rows[row];
        const CalibrationRow& measured = newClb.rows[row];
        bool better;
        if (!isValid(current))
            better = isValid(measured);
        else if (!isValid(measured))
            better = false;
        else
            better = current.std >= measured.std; // false when either is NaN
        takeNew[row / rowCount][row % rowCount] = better;
    }
}

// Rebuilds the whole combined table from the other two, so edits made in it are lost. chooseRows
// or changeNewChBox must have filled takeNew.
void Calibration::combineRows()
{
    for (int row = 0; row < 2 * rowCount; ++row) {
        CalibrationRow& target = combClb.rows[row];
        const CalibrationRow& source =
            takeNew[row / rowCount][row % rowCount] ? newClb.rows[row] : currClb.rows[row];
        target.value = source.value;
        target.std = source.std;
        // A row taken from the measurement counts as valid; otherwise the current row's flag is
        // carried over, valid or not.
        target.flag = takeNew[row / rowCount][row % rowCount] ? 1 : source.flag;
    }
}

// Touches the widgets alone. Unticking the boxes here does not emit clicked, so the combined table
// is not rebuilt.
void Calibration::clearNewColumn()
{
    for (int row = 0; row < 2 * rowCount; ++row) {
        const CalibrationRowWidgets& widgets = rowWidgets(newWidgets, row);
        widgets.value->clear();
        widgets.std->clear();
        widgets.flag->setChecked(false);
    }
}

void Calibration::setMeasuring(bool in_measuring)
{
    // Assigned first, because the enabling below and updateSaveRestart both read it. During a
    // measurement the combined fields are read-only, since Stop will overwrite them.
    measuring = in_measuring;
    ui->btnStart->setEnabled(!measuring);
    ui->btnStop->setEnabled(measuring);
    ui->btnSet->setEnabled(!measuring);
    for (int row = 0; row < 2 * rowCount; ++row) {
        rowWidgets(newWidgets, row).flag->setEnabled(!measuring);
        const CalibrationRowWidgets& combined = rowWidgets(combWidgets, row);
        combined.value->setReadOnly(measuring);
        combined.std->setReadOnly(measuring);
        combined.flag->setEnabled(!measuring);
    }
    updateSaveRestart();
}

void Calibration::updateSaveRestart()
{
    // These are the conditions on_btnSaveRestart_clicked checks again, apart from the controller;
    // keep the two in step.
    ui->btnSaveRestart->setEnabled(haveCurrentTable && !measuring && !saving);
}

void Calibration::showMessage(const QString& text)
{
    postMessageBox(this, QMessageBox::Critical, QString(), text);
}
