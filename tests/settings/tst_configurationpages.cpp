/*
 * Opens the settings pages against a fake receiver, works their fields as a user would and checks
 * the frames that arrive. init() builds a connected SettingsRig for each test row, and openPage()
 * remembers the page for field(), clickSave() and cleanup(). Receiver values must be in place
 * before a page opens, because that is when it reads them. A group is read with a get id and
 * written with that id plus 128, so get 65 pairs with set 193. Tests call rig->barrier() before
 * they compare frame lists, so that queued traffic has arrived. Together they pin one rule: a
 * group goes out when it changed and is fully known, and parts left alone return exactly as
 * received.
 */
#include "settings/calendarsettingswidget.h"
#include "settings/datasetwidget.h"
#include "settings/ppswidget.h"
#include "settings/rawdatawidget.h"
#include "settings/settingscontainerwidget.h"
#include "settings/solutionparameterswidget.h"
#include "settingsrig.h"
#include "support/modalboxanswerer.h"
#include "support/typedseparators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>

namespace {

// Copies with memcpy because the offset need not be aligned for a double, as with 17 for the
// altitude. The caller must make sure that eight bytes remain from the offset on.
double doubleAt(const QByteArray& payload, int offset)
{
    double value = 0;
    std::memcpy(&value, payload.constData() + offset, sizeof(value));
    return value;
}

// More digits than the coordinate fields show (8 decimals, 3 for the altitude).
constexpr double kLatitude = 55.123456789012;
// Shown as 37.98765432, this value would come back changed if a page sent the text of its field;
// bestPositionKeepsReceivedValues relies on that.
constexpr double kLongitude = 37.987654321098;
constexpr double kAltitude = 12345.6789012;

} // namespace

class TestConfigurationPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void calendarShowsAndSendsChangedValues();
    void dataSetSendsMaskAndBlanksTurnedOffMessages();
    void ppsTakesSignedCalibration();
    void solutionPageShowsBytesAndSendsChoices();
    void unknownGroupIsNotSent_data();
    void unknownGroupIsNotSent();
    void choiceInUnknownGroupIsSent_data();
    void choiceInUnknownGroupIsSent();
    void typedNumberOutOfRangeIsRefused_data();
    void typedNumberOutOfRangeIsRefused();
    void bestPositionKeepsReceivedValues();
    void bestPositionSourceThePageCannotShow_data();
    void bestPositionSourceThePageCannotShow();
    void saveThenPageSwitchSendsEverySet_data();
    void saveThenPageSwitchSendsEverySet();
    void silentReceiver_data();
    void silentReceiver();
    void lateReplyNeverShowsAnotherGroupsValue_data();
    void lateReplyNeverShowsAnotherGroupsValue();

private:
    template<typename Page>
    Page* openPage();
    // Finds a child of the current page by object name, a line edit unless another type is given.
    // The result is null when name or type does not match, and page must be set first.
    template<typename T = QLineEdit>
    T* field(const char* name) const
    {
        return page->findChild<T*>(QString::fromLatin1(name));
    }
    void clickSave();
    void preloadAll();

    std::unique_ptr<SettingsRig> rig;
    // A QPointer because in saveThenPageSwitchSendsEverySet the page comes from the container
    // window and may be destroyed before cleanup(); the pointer then reads null and the delete
    // does nothing.
    QPointer<SettingsWidget> page;
};

void TestConfigurationPages::init()
{
    rig = std::make_unique<SettingsRig>();
    QVERIFY(rig->connect());
}

void TestConfigurationPages::cleanup()
{
    // The page goes first, while the rig it was opened on still exists.
    delete page;
    rig.reset();
}

template<typename Page>
Page* TestConfigurationPages::openPage()
{
    auto* created = new Page(nullptr);
    // Stored before the rig opens the page, so that field() works from then on and cleanup() can
    // delete the page even if opening it does not succeed.
    page = created;
    return rig->openPage(created);
}

void TestConfigurationPages::clickSave()
{
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
}

// Gives the receiver values for the groups these pages read, so it must run before openPage().
// Tests of unknown groups leave it out, and their gets are refused.
void TestConfigurationPages::preloadAll()
{
    FakeReceiver& r = rig->receiver;
    r.setValue(MSG_CONFIGURATION, 65, bytes({2, 18, 7}));
    r.setValue(MSG_CONFIGURATION, 9, le<quint32>((1u << 2) | (1u << 24)));
    r.setValue(MSG_CONFIGURATION, 10, bytes({5}));
    // A signed 32-bit calibration followed by one adjustment byte, where 1 is shown as GPS. The
    // set for this group uses the same layout.
    r.setValue(MSG_CONFIGURATION, 64, le<qint32>(-20) + bytes({1}));
    r.setValue(MSG_CONFIGURATION, 37, bytes({6, 10, 30}));
    // Group 39 gets 4 so that choosing FLOAT, which is sent as 5, counts as a change.
    for (int sub : {35, 48, 34, 38, 39, 44})
        r.setValue(MSG_CONFIGURATION, sub, bytes({sub == 39 ? 4 : 1}));
    r.setValue(MSG_CONFIGURATION, 40, bytes({0x03}));
    r.setValue(MSG_CONFIGURATION, 41, bytes({200}));
    r.setValue(MSG_CONFIGURATION, 42, bytes({30}));
    r.setValue(MSG_CONFIGURATION, 43, le<qint32>(150));
    r.setValue(MSG_RAW_DATA, 0, bytes({1}));
    // One source byte, where 1 selects radBtnUserData, then latitude, longitude and altitude as
    // doubles.
    r.setValue(MSG_RAW_DATA, 1, bytes({1}) + le(kLatitude) + le(kLongitude) + le(kAltitude));
    r.setValue(MSG_RAW_DATA, 3, bytes({0x01, 30, 10, 1}));
    r.setValue(MSG_RAW_DATA, 4, bytes({1}));
    r.setValue(MSG_RAW_DATA, 5, le<qint32>(100));
    r.setValue(MSG_RAW_DATA, 6, le<qint32>(-5));
    r.setValue(MSG_RAW_DATA, 7, le<qint32>(7));
    r.setValue(MSG_RAW_DATA, 9, le<quint16>(1234));
    r.setValue(MSG_RAW_DATA, 10, bytes({0}));
    r.setValue(MSG_RAW_DATA, 11, bytes({1}));
}

void TestConfigurationPages::calendarShowsAndSendsChangedValues()
{
    preloadAll();
    openPage<CalendarSettingsWidget>();
    QCOMPARE(field("editGPSCycle")->text(), QStringLiteral("2"));
    QCOMPARE(field("editGlnN4")->text(), QStringLiteral("7"));

    // Unchanged: nothing goes out, the page reads again.
    clickSave();
    QVERIFY(rig->barrier());
    // The list holds the read that follows the save and no set 193. The closing {3, 1} also
    // appears when a page sends nothing at all, as in typedNumberOutOfRangeIsRefused, so it
    // belongs to the barrier and not to the page.
    QCOMPARE(rig->keysOfType(3), (QList<Key>{{3, 65}, {3, 1}}));

    rig->receiver.clearReceivedFrames();
    typeInto(field("editGpsUtcShift"), QStringLiteral("19"));
    field("editGlnN4")->clear(); // an emptied field keeps the reported value
    clickSave();
    QVERIFY(rig->barrier());
    QCOMPARE(rig->keysOfType(3), (QList<Key>{{3, 193}, {3, 65}, {3, 1}}));
    // The group is sent whole: the edited 19 stands between the unchanged cycle 2 and the 7 that
    // was kept for the emptied field.
    QCOMPARE(rig->payloadOf(3, 193), bytes({2, 19, 7}));
    QCOMPARE(field("editGpsUtcShift")->text(), QStringLiteral("19"));
}

void TestConfigurationPages::dataSetSendsMaskAndBlanksTurnedOffMessages()
{
    preloadAll();
    openPage<DataSetWidget>();
    const auto checked = [&] {
        QStringList names;
        for (QCheckBox* box : page->findChildren<QCheckBox*>())
            if (box->isChecked())
                names.append(box->objectName());
        return names;
    };
    // Bits 2 and 24 of the preloaded mask tick these two boxes. Comparing the full list of names
    // also catches a box that was ticked by mistake.
    QCOMPARE(checked(), (QStringList{"chBoxGGA", "chBoxRSOL_FULL"}));
    QCOMPARE(field("editGSVPeriod")->text(), QStringLiteral("5"));

    QSignalSpy blanked(rig->controller->getParserProxy(), &ParserProxy::showLastDataGGA);
    QTest::mouseClick(field<QCheckBox>("chBoxGGA"), Qt::LeftButton);
    QTest::mouseClick(field<QCheckBox>("chBoxZDA"), Qt::LeftButton);
    clickSave();
    // Checked before the barrier, so the blanking has to happen during the click on Save and must
    // not wait for the receiver to answer.
    QCOMPARE(blanked.count(), 1);
    QVERIFY(rig->barrier());
    // Set 138 is missing because the GSV period did not change, yet both groups are read again.
    QCOMPARE(rig->keysOfType(3), (QList<Key>{{3, 137}, {3, 9}, {3, 10}, {3, 1}}));
    // Turning GGA off clears bit 2 and turning ZDA on sets bit 5, while bit 24 stays as received.
    QCOMPARE(rig->payloadOf(3, 137), le<quint32>((1u << 5) | (1u << 24)));
}

void TestConfigurationPages::ppsTakesSignedCalibration()
{
    preloadAll();
    openPage<PPSWidget>();
    QCOMPARE(field("editCalibration")->text(), QStringLiteral("-20"));
    QCOMPARE(field<QComboBox>("comBoxAdjustment")->currentText(), QStringLiteral("GPS"));
    // The minus sign has to get through when typed, and the number has to go out as a signed
    // 32-bit value. The adjustment byte 1 travels with it unchanged.
    typeInto(field("editCalibration"), QStringLiteral("-50"));
    QCOMPARE(field("editCalibration")->text(), QStringLiteral("-50"));
    clickSave();
    QVERIFY(rig->barrier());
    QCOMPARE(rig->keysOfType(3), (QList<Key>{{3, 192}, {3, 64}, {3, 1}}));
    QCOMPARE(rig->payloadOf(3, 192), le<qint32>(-50) + bytes({1}));
}

void TestConfigurationPages::solutionPageShowsBytesAndSendsChoices()
{
    preloadAll();
    rig->receiver.setValue(MSG_CONFIGURATION, 38, bytes({2})); // no item for RTK mode 2
    openPage<SolutionParametersWidget>();
    QCOMPARE(field("editARF")->text(), QStringLiteral("200")); // a byte, not -56
    // A value without a matching item leaves the combo with no selection, not with a wrong one.
    // Such a group must then be left out of the save.
    QCOMPARE(field<QComboBox>("comBoxModeRTK")->currentIndex(), -1);
    QVERIFY(field<QCheckBox>("chBoxGps")->isChecked());
    QVERIFY(field<QCheckBox>("chBoxGlonass")->isChecked());

    auto* quality = field<QComboBox>("comBoxRtlQlt");
    quality->setCurrentIndex(quality->findText(QStringLiteral("FLOAT")));
    QTest::mouseClick(field<QCheckBox>("chBoxIrnss"), Qt::LeftButton);
    clickSave();
    QVERIFY(rig->barrier());
    const QList<Key> keys = rig->keysOfType(3);
    // Just the first two entries are compared, because reads may follow the sets. No set of an
    // unchanged group may come before or between them.
    QCOMPARE(keys.mid(0, 2), (QList<Key>{{3, 167}, {3, 168}}));
    QVERIFY(!keys.contains(Key(3, 166))); // RTK mode 2 is not sent back
    QCOMPARE(rig->payloadOf(3, 167), bytes({5}));
    // The mask held 0x03 for GPS and GLONASS; ticking IRNSS adds 0x10, which gives 0x13.
    QCOMPARE(rig->payloadOf(3, 168), bytes({0x13}));
}

// After a refused get the group is unknown; a user who fills only part of it
// sends nothing and is told which group was not saved.
void TestConfigurationPages::unknownGroupIsNotSent_data()
{
    QTest::addColumn<int>("pageKind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("setId");
    QTest::addColumn<QString>("groupName");
    QTest::newRow("calendar cycle only") << 0 << 3 << 193 << "Calendar Settings";
    QTest::newRow("PPS UTC, empty calibration") << 1 << 3 << 192 << "PPS";
    QTest::newRow("PDOP only") << 2 << 3 << 165 << "Solution mask";
    QTest::newRow("raw mask GPS only") << 3 << 8 << 131 << "Masks";
    QTest::newRow("User data, empty coordinates") << 4 << 8 << 129 << "BESTPOS/1006";
    // A mask never reported may have bits on that no box shows.
    QTest::newRow("data set TXT only") << 5 << 3 << 137 << "Data Set";
    // A box ticked and unticked again says nothing about the other bits, so there is still no full
    // mask to send. The extrapolation row of choiceInUnknownGroupIsSent differs: there the one box
    // is the whole value.
    QTest::newRow("fix GNSS mask GPS ticked, unticked") << 6 << 3 << 168 << "Fix GNSS mask";
}

void TestConfigurationPages::unknownGroupIsNotSent()
{
    QFETCH(int, pageKind);
    QFETCH(int, type);
    QFETCH(int, setId);
    QFETCH(QString, groupName);
    // Answers the message with Ok. It has to exist before Save is clicked, since a modal box waits
    // for an answer.
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    switch (pageKind) {
    case 0:
        openPage<CalendarSettingsWidget>();
        typeInto(field("editGPSCycle"), QStringLiteral("2"));
        break;
    case 1: {
        // Removed explicitly so that the get is refused whatever the rig already holds for this
        // group. Raw data group 1 gets the same treatment below.
        rig->receiver.removeValue(MSG_CONFIGURATION, 64);
        openPage<PPSWidget>();
        auto* combo = field<QComboBox>("comBoxAdjustment");
        // Looked up by item data, so the test does not depend on the order of the items.
        combo->setCurrentIndex(combo->findData(6));
        break;
    }
    case 2:
        openPage<SolutionParametersWidget>();
        typeInto(field("editPDOPLimit"), QStringLiteral("5"));
        break;
    case 3:
        openPage<RawDataWidget>();
        QTest::mouseClick(field<QCheckBox>("chBoxGps"), Qt::LeftButton);
        break;
    case 4:
        rig->receiver.removeValue(MSG_RAW_DATA, 1);
        openPage<RawDataWidget>();
        QTest::mouseClick(field<QRadioButton>("radBtnUserData"), Qt::LeftButton);
        break;
    case 5:
        openPage<DataSetWidget>();
        QTest::mouseClick(field<QCheckBox>("chBoxTXT"), Qt::LeftButton);
        break;
    case 6:
        openPage<SolutionParametersWidget>();
        QTest::mouseClick(field<QCheckBox>("chBoxGps"), Qt::LeftButton);
        QTest::mouseClick(field<QCheckBox>("chBoxGps"), Qt::LeftButton);
        break;
    }
    clickSave();
    QVERIFY(boxes.waitForBoxes(1));
    // The absence of a frame proves something only when nothing is left on the way, so the barrier
    // has to come before hasFrame().
    QVERIFY(rig->barrier());
    QVERIFY(!rig->hasFrame(type, setId));
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.texts().at(0).contains(groupName), qPrintable(boxes.texts().at(0)));
}

// A choice the user makes in a group nobody reported is a value, also when
// it equals what an unknown group shows.
void TestConfigurationPages::choiceInUnknownGroupIsSent_data()
{
    QTest::addColumn<int>("pageKind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("setId");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("clock source System") << 0 << 8 << 132 << bytes({0});
    QTest::newRow("extrapolation ticked, unticked") << 1 << 8 << 139 << bytes({0});
}

void TestConfigurationPages::choiceInUnknownGroupIsSent()
{
    QFETCH(int, pageKind);
    QFETCH(int, type);
    QFETCH(int, setId);
    QFETCH(QByteArray, payload);
    if (pageKind == 0) {
        openPage<RawDataWidget>();
        auto* combo = field<QComboBox>("comBoxClockSrc");
        combo->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the
        // user, so the test emits it to stand for a real pick.
        emit combo->activated(1);
    } else {
        openPage<RawDataWidget>();
        // A box without text: the user clicks its indicator.
        auto* box = field<QCheckBox>("chBoxExtrapolatePoc");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        // The second click leaves the box unticked, which looks the same as unknown. What tells
        // the two apart is that the user touched the box, so the 0 must be sent.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QVERIFY(!box->isChecked());
    }
    clickSave();
    QVERIFY(rig->barrier());
    QCOMPARE(rig->countOf(type, setId), 1);
    QCOMPARE(rig->payloadOf(type, setId), payload);
}

void TestConfigurationPages::typedNumberOutOfRangeIsRefused_data()
{
    QTest::addColumn<int>("pageKind");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    // The cycle, the GSV period and ARF are one byte each on the wire. Cut to eight bits, 300
    // would arrive as 44, so it has to be refused.
    QTest::newRow("GPS cycle 300") << 0 << "editGPSCycle" << "300" << "GPS cycle";
    QTest::newRow("GSV period 300") << 1 << "editGSVPeriod" << "300" << "GSV period";
    QTest::newRow("ARF 300") << 2 << "editARF" << "300" << "ARF";
    // The two spaces in the label matter, because the message is searched for exactly this text.
    QTest::newRow("reference id abc") << 3 << "lineEditReferenceStationId" << "abc"
                                      << "Reference  station ID";
    QTest::newRow("latitude .") << 3 << "editBestPosLat" << "." << "Latitude, °";
    QTest::newRow("latitude 91") << 3 << "editBestPosLat" << "91" << "Latitude, °";
    QTest::newRow("longitude 181") << 3 << "editBestPosLon" << "181" << "Longitude, °";
    // The calibration is a signed 32-bit number with a maximum of 2147483647.
    QTest::newRow("PPS calibration beyond 32 bits") << 4 << "editCalibration" << "3000000000"
                                                    << "Calibration value";
    // A separator the field cannot take reaches it and the check, as typed:
    // "1,5" in the PDOP limit is not sent as 15.
    const NamedField wholes[] = {{"editPDOPLimit", "PDOP limit"}, {"editMinSatElevation", "Min Sat Elevation"},
                                 {"editMinSatSNR", "Min Sat SNR"},  {"editARF", "ARF"},
                                 {"editAGE", "AGE, s"},             {"editRefBaseLineLength", "Base line, cm"}};
    // One row for each pair of field and text. The label serves twice, in the row name and as the
    // text the message must contain.
    for (const NamedField& whole : wholes)
        for (const char* text : kSeparatorTexts)
            QTest::addRow("%s %s", whole.named, text)
                << 2 << QString::fromLatin1(whole.field) << QString::fromLatin1(text) << QString::fromLatin1(whole.named);
    QTest::newRow("latitude 0,5") << 3 << "editBestPosLat" << "0,5" << "Latitude, °";
    QTest::newRow("altitude 1,000.5") << 3 << "editBestPosAlt" << "1,000.5" << "Altitude, m";
    QTest::newRow("GLO L1 slope -1,000") << 3 << "editGloL1Slope" << "-1,000" << "GLO L1 slope, ns";
    QTest::newRow("PPS calibration -1,5") << 4 << "editCalibration" << "-1,5" << "Calibration value";
}

void TestConfigurationPages::typedNumberOutOfRangeIsRefused()
{
    QFETCH(int, pageKind);
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(QString, named);
    preloadAll();
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    switch (pageKind) {
    case 0: openPage<CalendarSettingsWidget>(); break;
    case 1: openPage<DataSetWidget>(); break;
    case 2: openPage<SolutionParametersWidget>(); break;
    case 3: openPage<RawDataWidget>(); break;
    case 4: openPage<PPSWidget>(); break;
    }
    // Something else changed too: nothing at all may go out.
    if (pageKind == 3) {
        // The new rate would go out as set 128 if groups were checked and sent one after the
        // other. All fields must therefore be checked before the first frame is sent.
        auto* rate = field<QComboBox>("comBoxRawDataMode");
        rate->setCurrentIndex(rate->findData(5));
    }
    auto* edit = page->findChild<QLineEdit*>(fieldName);
    QVERIFY(edit);
    typeInto(edit, text);
    // The field must hold the text exactly as typed before Save is clicked; if it dropped the
    // comma from "1,5", the check would see a valid 15.
    QCOMPARE(edit->text(), text);
    clickSave();
    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY(boxes.texts().at(0).contains(named));
    QVERIFY(rig->barrier());
    // keys() covers both message types, so this rules out gets as well as sets from the page. A
    // read after the refusal could overwrite the entry.
    QCOMPARE(rig->keys(), (QList<Key>{{3, 1}}));
    QCOMPARE(edit->text(), text); // the entry stays for the user to mend
}

// The fields show fewer digits than the receiver reported: what the user did
// not edit goes back bit for bit, not as the text shown.
void TestConfigurationPages::bestPositionKeepsReceivedValues()
{
    preloadAll();
    openPage<RawDataWidget>();
    QVERIFY(field<QRadioButton>("radBtnUserData")->isChecked());
    QCOMPARE(field("editBestPosLat")->text(), QStringLiteral("55.12345679"));
    QCOMPARE(field("editBestPosLon")->text(), QStringLiteral("37.98765432"));
    QCOMPARE(field("editBestPosAlt")->text(), QStringLiteral("12345.679"));
    QVERIFY(field<QWidget>("widgetBestPosSource")->isEnabled());

    // Emptying a known field is no edit. Save shows the old value again at once, and the second
    // Save must not take the rewritten, rounded text for a change either.
    field("editBestPosLat")->clear();
    clickSave();
    QCOMPARE(field("editBestPosLat")->text(), QStringLiteral("55.12345679"));
    clickSave();
    QVERIFY(rig->barrier());
    // Not even a read of type 8 follows, unlike on the calendar page, which reads its group again
    // after an unchanged save.
    QCOMPARE(rig->keysOfType(8), QList<Key>());

    auto* rate = field<QComboBox>("comBoxRawDataMode");
    rate->setCurrentIndex(rate->findData(10));
    clickSave();
    QVERIFY(rig->barrier());
    QCOMPARE(rig->keysOfType(8), (QList<Key>{{8, 128}}));

    // Another field of the group edited: the untouched ones go back exactly.
    rig->receiver.clearReceivedFrames();
    typeInto(field("editBestPosAlt"), QStringLiteral("150.5"));
    clickSave();
    QVERIFY(rig->barrier());
    QCOMPARE(rig->keysOfType(8), (QList<Key>{{8, 129}}));
    QByteArray sent = rig->payloadOf(8, 129);
    // One source byte and three doubles make 1 + 3 * 8 = 25 bytes: latitude starts at 1, longitude
    // at 9 and altitude at 17.
    QCOMPARE(sent.size(), 25);
    QCOMPARE(sent.at(0), char(1));
    QCOMPARE(sent.mid(1, 16), le(kLatitude) + le(kLongitude)); // bit for bit
    QCOMPARE(doubleAt(sent, 17), 150.5);

    // Only the source changed: every coordinate goes back as it was.
    rig->receiver.clearReceivedFrames();
    QTest::mouseClick(field<QRadioButton>("radBtnSingleSol"), Qt::LeftButton);
    clickSave();
    QVERIFY(rig->barrier());
    QCOMPARE(rig->keysOfType(8), (QList<Key>{{8, 129}}));
    sent = rig->payloadOf(8, 129);
    // The altitude is 150.5 because the save before made that the known value; the other two still
    // have the digits first received.
    QCOMPARE(sent, bytes({0}) + le(kLatitude) + le(kLongitude) + le(150.5));
}

void TestConfigurationPages::bestPositionSourceThePageCannotShow_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("get refused") << true;
    QTest::newRow("source 7") << false;
}

void TestConfigurationPages::bestPositionSourceThePageCannotShow()
{
    QFETCH(bool, refused);
    preloadAll();
    if (refused)
        rig->receiver.setBehaviour(MSG_RAW_DATA, 1, FakeReceiver::Behaviour::Refuse);
    else
        rig->receiver.setValue(MSG_RAW_DATA, 1, bytes({7}) + le(1.0) + le(2.0) + le(3.0));
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    openPage<RawDataWidget>();
    // A refused get gives no source, and source 7 has no button. In both cases the page selects
    // nothing and keeps widgetBestPosSource disabled.
    QVERIFY(!field<QRadioButton>("radBtnSingleSol")->isChecked());
    QVERIFY(!field<QRadioButton>("radBtnUserData")->isChecked());
    QVERIFY(!field<QWidget>("widgetBestPosSource")->isEnabled());
    // Nothing chosen: a later Save never sends a source.
    typeInto(field("editClockTolerance"), QStringLiteral("5"));
    clickSave();
    QVERIFY(rig->barrier());
    // Set 133 carries the clock tolerance. There is no 129, so the coordinates received with
    // source 7 are not sent back under another source.
    QCOMPARE(rig->keysOfType(8), (QList<Key>{{8, 133}}));
}

void TestConfigurationPages::saveThenPageSwitchSendsEverySet_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QList<Key>>("sets");
    QTest::newRow("calendar") << "radBtnCalendarSettings" << QList<Key>{{3, 193}};
    // Where a row lists two sets, they must also arrive in this order.
    QTest::newRow("data set") << "radBtnDataSet" << QList<Key>{{3, 137}, {3, 138}};
    QTest::newRow("PPS") << "radBtnPPS" << QList<Key>{{3, 192}};
    QTest::newRow("solution") << "radBtnSolutionParameters" << QList<Key>{{3, 165}, {3, 172}};
    QTest::newRow("raw data") << "radBtnRawData" << QList<Key>{{8, 128}, {8, 129}};
}

void TestConfigurationPages::saveThenPageSwitchSendsEverySet()
{
    QFETCH(QString, buttonName);
    QFETCH(QList<Key>, sets);
    preloadAll();
    SettingsContainerWidget window(nullptr, Qt::Dialog);
    window.setModel(rig->model.get());
    window.setController(rig->controller.get());
    window.show();
    QTest::mouseClick(window.findChild<QRadioButton*>(buttonName), Qt::LeftButton);
    // field() searches page, so it is pointed at the page the container has just opened. The
    // barrier then lets the reads of that page finish, or their replies could overwrite the edits
    // below.
    page = qobject_cast<SettingsWidget*>(window.currentPage());
    QVERIFY(rig->barrier());

    const auto setText = [&](const char* name, const char* text) { typeInto(field(name), text); };
    const auto choose = [&](const char* name, int data) {
        auto* combo = field<QComboBox>(name);
        combo->setCurrentIndex(combo->findData(data));
    };
    if (buttonName == "radBtnCalendarSettings") {
        setText("editGPSCycle", "3");
    } else if (buttonName == "radBtnDataSet") {
        QTest::mouseClick(field<QCheckBox>("chBoxTXT"), Qt::LeftButton);
        setText("editGSVPeriod", "9");
    } else if (buttonName == "radBtnPPS") {
        setText("editCalibration", "12");
    } else if (buttonName == "radBtnSolutionParameters") {
        setText("editMinSatSNR", "33");
        choose("comBoxSolutionMode", 5);
    } else {
        choose("comBoxRawDataMode", 20);
        setText("editBestPosLon", "38.5");
    }
    rig->receiver.clearReceivedFrames();
    // The receiver is slow: the sets still wait in the queue at the switch.
    rig->receiver.setDefaultBehaviour(FakeReceiver::Behaviour::Late, 50);
    clickSave();
    // The switch follows Save with no barrier between them, so sets that are still queued must
    // reach the receiver although their page is no longer the current one.
    QTest::mouseClick(window.findChild<QRadioButton*>(QStringLiteral("radBtnInterface")),
                      Qt::LeftButton);
    QVERIFY(rig->barrier());
    QList<Key> sent;
    // Ids from 128 up are sets. Gets are dropped here, because how many the pages send does not
    // matter to this test.
    for (const Key& key : rig->keys())
        if (key.second >= 128)
            sent.append(key);
    QCOMPARE(sent, sets);
}

// One get and one set of the page get no answer at all.
void TestConfigurationPages::silentReceiver_data()
{
    QTest::addColumn<int>("pageKind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("silentGet");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("filled");
    QTest::newRow("calendar") << 0 << 3 << 65 << "editGPSCycle" << "";
    // Get 10 stays silent while the mask in group 9 is answered, so the GSV field is empty and the
    // GGA box is ticked. One lost answer must not cost the page its other groups.
    QTest::newRow("data set") << 1 << 3 << 10 << "editGSVPeriod" << "chBoxGGA";
    QTest::newRow("PPS") << 2 << 3 << 64 << "editCalibration" << "";
    QTest::newRow("solution") << 3 << 3 << 41 << "editARF" << "editAGE";
    QTest::newRow("raw data") << 4 << 8 << 5 << "editClockTolerance" << "editGloL1Slope";
}

void TestConfigurationPages::silentReceiver()
{
    QFETCH(int, pageKind);
    QFETCH(int, type);
    QFETCH(int, silentGet);
    QFETCH(QString, emptied);
    QFETCH(QString, filled);
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    preloadAll();
    // The last argument limits the silence to one frame, so a later read of the same group is
    // answered.
    rig->receiver.setBehaviour(static_cast<MsgType>(type), silentGet, FakeReceiver::Behaviour::Silent, 0, 1);
    switch (pageKind) {
    case 0: openPage<CalendarSettingsWidget>(); break;
    case 1: openPage<DataSetWidget>(); break;
    case 2: openPage<PPSWidget>(); break;
    case 3: openPage<SolutionParametersWidget>(); break;
    case 4: openPage<RawDataWidget>(); break;
    }
    auto* edit = page->findChild<QLineEdit*>(emptied);
    QVERIFY(edit->text().isEmpty());
    if (auto* other = page->findChild<QLineEdit*>(filled))
        QVERIFY(!other->text().isEmpty());
    if (auto* box = page->findChild<QCheckBox*>(filled))
        QVERIFY(box->isChecked());

    // A silent set: its group is read again and shows what the receiver holds.
    const int setId = silentGet | 0x80;
    // The set id is the get id with bit 7 on: 65 gives 193 and 5 gives 133. Again one frame goes
    // unanswered.
    rig->receiver.setBehaviour(static_cast<MsgType>(type), setId, FakeReceiver::Behaviour::Silent, 0, 1);
    typeInto(edit, QStringLiteral("9"));
    // A group is sent when all its parts are known. The calendar and PPS groups have further
    // fields that the lost get left unknown; without values for them Save would send nothing, as
    // in unknownGroupIsNotSent.
    if (pageKind == 0) { // the rest of the group is unknown too
        typeInto(field("editGpsUtcShift"), QStringLiteral("18"));
        typeInto(field("editGlnN4"), QStringLiteral("7"));
    } else if (pageKind == 2) {
        auto* combo = field<QComboBox>("comBoxAdjustment");
        combo->setCurrentIndex(combo->findData(6));
    }
    clickSave();
    QVERIFY(rig->waitForFrame(type, setId));
    // The limit of 8000 ms leaves room for the engine to give up on the silent set before the
    // group is read again.
    QVERIFY(waitUntil([&] { return rig->countOf(type, silentGet) >= 1 && rig->barrier(); }, 8000));
    QVERIFY(waitUntil([&] { return edit->text() == QLatin1String("9"); }, 8000));
    // The page works on.
    rig->receiver.clearReceivedFrames();
    // A fresh read has to go out, which shows that the two lost answers did not block the queue.
    page->refresh();
    QVERIFY(rig->waitForFrame(type, silentGet));
}

// The generated main() needs just the class declaration, so test functions may still be defined
// below it.
QTEST_MAIN(TestConfigurationPages)
// A receiver that answers in order, once late: every field shows its own
// value or nothing, and a save never carries another group's value.
void TestConfigurationPages::lateReplyNeverShowsAnotherGroupsValue_data()
{
    // The group whose answer is held back: 41 is ARF, 35 the solution rate and 44 the solution
    // mode.
    QTest::addColumn<int>("lateGet");
    QTest::addColumn<int>("lateMs");
    QTest::newRow("ARF after 1700 ms") << 41 << 1700;
    QTest::newRow("rate after 5000 ms") << 35 << 5000;
    QTest::newRow("solution type after 1700 ms") << 44 << 1700;
}

void TestConfigurationPages::lateReplyNeverShowsAnotherGroupsValue()
{
    QFETCH(int, lateGet);
    QFETCH(int, lateMs);
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    FakeReceiver& r = rig->receiver;
    // Every group holds a value that no other group holds.
    r.setValue(MSG_CONFIGURATION, 37, bytes({6, 10, 31}));
    r.setValue(MSG_CONFIGURATION, 35, bytes({1}));
    r.setValue(MSG_CONFIGURATION, 48, bytes({2}));
    r.setValue(MSG_CONFIGURATION, 34, bytes({3}));
    r.setValue(MSG_CONFIGURATION, 38, bytes({0}));
    r.setValue(MSG_CONFIGURATION, 44, bytes({6}));
    r.setValue(MSG_CONFIGURATION, 40, bytes({0xE3}));
    r.setValue(MSG_CONFIGURATION, 41, bytes({200}));
    r.setValue(MSG_CONFIGURATION, 42, bytes({30}));
    r.setValue(MSG_CONFIGURATION, 39, bytes({5}));
    r.setValue(MSG_CONFIGURATION, 43, le<qint32>(150));
    // With answers in order, a late one also holds back those behind it. A page that took the next
    // answer to arrive for the one it waits for would shift the values by a group, and the ARF
    // value 200 would show up as AGE.
    r.setAnswersInOrder(true);
    r.setBehaviour(MSG_CONFIGURATION, lateGet, FakeReceiver::Behaviour::Late, lateMs, 1);
    openPage<SolutionParametersWidget>();

    // An empty field is accepted because a late answer may leave its group unknown; a foreign
    // value is not. QFAIL returns from the lambda alone, so the fields after it are still checked.
    const auto ownOrNothing = [&](const char* name, const QStringList& own) {
        const QString text = field(name)->text();
        if (!text.isEmpty() && !own.contains(text))
            QFAIL(qPrintable(QStringLiteral("%1 shows %2").arg(QLatin1String(name), text)));
    };
    ownOrNothing("editPDOPLimit", {QStringLiteral("6")});
    ownOrNothing("editMinSatElevation", {QStringLiteral("10")});
    ownOrNothing("editMinSatSNR", {QStringLiteral("31")});
    ownOrNothing("editARF", {QStringLiteral("200")});
    ownOrNothing("editAGE", {QStringLiteral("30")});
    ownOrNothing("editRefBaseLineLength", {QStringLiteral("150")});
    const QList<QPair<const char*, int>> combos{
        {"comBoxSolutionRate", 1}, {"comBoxSbasMode", 2}, {"comBoxModeTracking", 3},
        {"comBoxModeRTK", 0},      {"comBoxSolutionMode", 6}, {"comBoxRtlQlt", 5}};
    // Index -1 is the unknown state. Otherwise the item data must be the value stored above for
    // that very group.
    for (const auto& combo : combos) {
        auto* box = field<QComboBox>(combo.first);
        if (box->currentIndex() != -1 && box->currentData().toInt() != combo.second)
            QFAIL(qPrintable(QStringLiteral("%1 shows %2")
                                 .arg(QLatin1String(combo.first), box->currentText())));
    }
    // 0xE3: GPS and GLONASS, and three bits without a box.
    QCOMPARE(field<QCheckBox>("chBoxGps")->isChecked(), field<QCheckBox>("chBoxGlonass")->isChecked());
    // GPS and GLONASS come from one mask, so they are both ticked or, if it did not arrive, both
    // clear. These three stay clear either way, since 0xE3 has none of their bits.
    QVERIFY(!field<QCheckBox>("chBoxBeiDou")->isChecked());
    QVERIFY(!field<QCheckBox>("chBoxGalileo")->isChecked());
    QVERIFY(!field<QCheckBox>("chBoxIrnss")->isChecked());

    QTest::mouseClick(field<QCheckBox>("chBoxIrnss"), Qt::LeftButton);
    clickSave();
    QVERIFY(rig->barrier());
    // With the mask unknown, no 168 is sent and there is nothing to compare. With it known, IRNSS
    // adds 0x10 to 0xE3, and the resulting 0xF3 keeps the three bits that have no box.
    if (rig->hasFrame(3, 168))
        QCOMPARE(rig->payloadOf(3, 168), bytes({0xF3}));
    // Nothing was set that the receiver did not hold or the user did not choose.
    QCOMPARE(r.value(MSG_CONFIGURATION, 41), bytes({200}));
    // These checks look at what the receiver holds after the save, so a set that carried a
    // neighbour's value would show here, such as an ARF of 30.
    QCOMPARE(r.value(MSG_CONFIGURATION, 42), bytes({30}));
    QCOMPARE(r.value(MSG_CONFIGURATION, 35), bytes({1}));
    QCOMPARE(r.value(MSG_CONFIGURATION, 44), bytes({6}));
}

#include "tst_configurationpages.moc"
