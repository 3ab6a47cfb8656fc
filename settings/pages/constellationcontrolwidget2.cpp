/*
 * Edits two lists of fourteen 16-bit satellite codes, one for L5 and one for the S band, as
 * hexadecimal text. refresh() requests both lists, and storeCodes() shows a reply and keeps it as
 * received. save() reads both lists through readCodes(), stops if a field is refused, and
 * otherwise sends the lists that differ from what was received. The two lists run through the same
 * code, told apart by the Codes object and the setter that goes with it.
 */
#include "settings/pages/constellationcontrolwidget2.h"

#include "common/numberinput.h"
#include "ui_constellationcontrolwidget2.h"

namespace {

// The set ids are the get ids plus 128: 3 + 128 = 131.
constexpr unsigned char kGetL = 3;
constexpr unsigned char kGetS = 4;
constexpr unsigned char kSetL = 131;
constexpr unsigned char kSetS = 132;

// Pads to four digits in base 16, so 26 becomes 001a.
QString codeText(uint16_t code)
{
    return QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0'));
}

} // namespace

ConstellationControlWidget2::ConstellationControlWidget2(QWidget* parent)
    : AbstractConfigurationWidget(parent)
    , ui(new Ui::ConstellationControlWidget2)
{
    ui->setupUi(placeholder());
    // The name appears in the notices. The position of a field is the index of its code, and field
    // i is reported to the user as satellite i + 1.
    lCodes.name = tr("L5");
    lCodes.fields = {ui->lineEditSat_1_L,  ui->lineEditSat_2_L,  ui->lineEditSat_3_L,
                     ui->lineEditSat_4_L,  ui->lineEditSat_5_L,  ui->lineEditSat_6_L,
                     ui->lineEditSat_7_L,  ui->lineEditSat_8_L,  ui->lineEditSat_9_L,
                     ui->lineEditSat_10_L, ui->lineEditSat_11_L, ui->lineEditSat_12_L,
                     ui->lineEditSat_13_L, ui->lineEditSat_14_L};
    sCodes.name = tr("S band");
    sCodes.fields = {ui->lineEditSat_1_S,  ui->lineEditSat_2_S,  ui->lineEditSat_3_S,
                     ui->lineEditSat_4_S,  ui->lineEditSat_5_S,  ui->lineEditSat_6_S,
                     ui->lineEditSat_7_S,  ui->lineEditSat_8_S,  ui->lineEditSat_9_S,
                     ui->lineEditSat_10_S, ui->lineEditSat_11_S, ui->lineEditSat_12_S,
                     ui->lineEditSat_13_S, ui->lineEditSat_14_S};
}

ConstellationControlWidget2::~ConstellationControlWidget2()
{
    delete ui;
}

void ConstellationControlWidget2::setController(Controller* newController)
{
    using B = BinaryConfigurator;
    using P = ConstellationControlWidget2;
    B* engine = bindController(newController);
    if (!engine)
        return;
    connect(engine, &B::requestError, this, &P::requestError);
    connect(engine, &B::lCodesChanged, this, &P::lCodesChanged);
    connect(engine, &B::sCodesChanged, this, &P::sCodesChanged);
}

void ConstellationControlWidget2::refresh()
{
    if (!controller)
        return;
    controller->getBinaryConfigurator()->requestLCodes();
    controller->getBinaryConfigurator()->requestSCodes();
}

// Fills edited with fourteen entries, also when a field is refused. A field that was not typed in
// keeps its received code, or -1 when the list is unknown. The entries are int because the codes
// use the full 16 bits: 0xFFFF is the valid code 65535 and must differ from -1.
bool ConstellationControlWidget2::readCodes(Codes& codes, QVector<int>& edited,
                                            QStringList& refused)
{
    const bool known = codes.received.size() == kSatelliteCount;
    bool ok = true;
    edited.clear();
    for (int i = 0; i < kSatelliteCount; ++i) {
        QLineEdit* field = codes.fields[i];
        int value = known ? codes.received[i] : -1;
        if (shown.read(field) == ShownTexts::Typed) {
            if (const auto typed = parseInteger(field->text(), 0, 0xFFFF, 16)) {
                value = int(*typed);
            } else {
                refused << PageNotice::refusedField(tr("%1 SAT #%2").arg(codes.name).arg(i + 1),
                                                    field->text(),
                                                    tr("one to four hexadecimal digits"));
                ok = false;
            }
        }
        edited << value;
    }
    return ok;
}

void ConstellationControlWidget2::save()
{
    if (!controller)
        return;
    QStringList refused;
    QVector<int> lEdited;
    QVector<int> sEdited;
    // Both lists are read before refused is tested, so one notice names the bad fields of both and
    // nothing is sent while one remains.
    readCodes(lCodes, lEdited, refused);
    readCodes(sCodes, sEdited, refused);
    if (!refused.isEmpty()) {
        PageNotice::refused(this, refused);
        return;
    }
    QStringList notSaved;
    // Ties each list to its edited values and its setter, so the loop below handles both alike.
    const struct
    {
        Codes* codes;
        const QVector<int>* edited;
        void (BinaryConfigurator::*set)(QVector<uint16_t>);
    } groups[] = {{&lCodes, &lEdited, &BinaryConfigurator::setLCodes},
                  {&sCodes, &sEdited, &BinaryConfigurator::setSCodes}};
    for (const auto& group : groups) {
        Codes& codes = *group.codes;
        const bool known = codes.received.size() == kSatelliteCount;
        bool changed = false;
        // Numbers are compared, not text: typing 1A over 001a gives 26 both times and is no
        // change.
        for (int i = 0; i < kSatelliteCount; ++i)
            changed = changed || group.edited->at(i) != (known ? codes.received[i] : -1);
        if (!changed)
            continue;
        // The setter takes the whole list. If nothing was reported and one code is typed, the
        // other thirteen are -1, so the list is named as not saved and the loop goes on to the
        // other one.
        if (group.edited->contains(-1)) {
            notSaved << codes.name;
            continue;
        }
        QVector<uint16_t> values;
        for (int i = 0; i < kSatelliteCount; ++i) {
            values << uint16_t(group.edited->at(i));
            shown.show(codes.fields[i], codeText(values.last()));
        }
        (controller->getBinaryConfigurator()->*group.set)(values);
        // Later saves compare with the sent codes. If the set fails, requestError() requests the
        // list again and the reply replaces them.
        codes.received = values;
    }
    if (!notSaved.isEmpty())
        PageNotice::notSaved(this, notSaved);
}

void ConstellationControlWidget2::clearCodes(Codes& codes)
{
    for (QLineEdit* field : qAsConst(codes.fields))
        shown.clear(field);
    // Empty means unknown: the size no longer equals kSatelliteCount, which is what readCodes()
    // and save() test.
    codes.received.clear();
}

void ConstellationControlWidget2::storeCodes(Codes& codes, const QVector<uint16_t>& values)
{
    codes.received = values;
    // A full length marks the list as known and keeps the loop in bounds. Codes missing from a
    // short reply become 0 and show as 0000.
    codes.received.resize(kSatelliteCount);
    for (int i = 0; i < kSatelliteCount; ++i)
        shown.show(codes.fields[i], codeText(codes.received[i]));
}

// The parameter's prefix keeps it from hiding the member lCodes, which is the list to fill.
void ConstellationControlWidget2::lCodesChanged(QVector<uint16_t> in_lCodes)
{
    storeCodes(lCodes, in_lCodes);
}

void ConstellationControlWidget2::sCodesChanged(QVector<uint16_t> in_sCodes)
{
    storeCodes(sCodes, in_sCodes);
}

// A failed get makes the list unknown, and a failed set loads it again, since the page already
// holds the sent codes as received.
void ConstellationControlWidget2::requestError(QPair<MsgType, unsigned char> request)
{
    if (!controller || request.first != MSG_CONSTELLATION)
        return;
    switch (request.second) {
    case kGetL:
        clearCodes(lCodes);
        break;
    case kGetS:
        clearCodes(sCodes);
        break;
    case kSetL:
        controller->getBinaryConfigurator()->requestLCodes();
        break;
    case kSetS:
        controller->getBinaryConfigurator()->requestSCodes();
        break;
    default:
        break;
    }
}
