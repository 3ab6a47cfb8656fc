#include "settings/datasetwidget.h"
#include "settings/pages/atmosphericcorrectionswidget.h"
#include "settings/pages/navigationsystemswidget.h"
#include "settings/pages/rawdatapersonalwidget.h"
#include "settings/rawdatawidget.h"
#include "settings/solutionparameterswidget.h"
#include "settingsrig.h"
#include "support/modalboxanswerer.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

#include <functional>

// Every page whose set carries a mask of which only some bits have a box: the
// user ticks or unticks one box, and the receiver gets back every other bit
// as it reported it, those without a box included.
class TestUnshownMaskBits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bitsWithoutABoxGoBack_data();
    void bitsWithoutABoxGoBack();
    void maskNeverReportedIsNotSent_data();
    void maskNeverReportedIsNotSent();

private:
    void addColumns();
    SettingsWidget* openPage(const QString& pageName);
    // Some boxes have no text: the user clicks the indicator.
    static void clickBox(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    std::unique_ptr<SettingsRig> rig;
    QPointer<SettingsWidget> page;
};

namespace {

const QHash<QString, std::function<SettingsWidget*()>>& pageMakers()
{
    static const QHash<QString, std::function<SettingsWidget*()>> makers = {
        {"DataSet", [] { return new DataSetWidget; }},
        {"Solution parameters", [] { return new SolutionParametersWidget; }},
        {"Raw data #1", [] { return new RawDataWidget; }},
        {"Navigation systems", [] { return new NavigationSystemsWidget; }},
        {"Atmospheric corrections", [] { return new AtmosphericCorrectionsWidget; }},
        {"Raw data #2", [] { return new RawDataPersonalWidget; }},
    };
    return makers;
}

} // namespace

void TestUnshownMaskBits::init()
{
    rig = std::make_unique<SettingsRig>();
    QVERIFY(rig->connect());
}

void TestUnshownMaskBits::cleanup()
{
    delete page;
    rig.reset();
}

SettingsWidget* TestUnshownMaskBits::openPage(const QString& pageName)
{
    page = pageMakers().value(pageName)();
    return rig->openPage(page.data());
}

void TestUnshownMaskBits::addColumns()
{
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("getId");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("setId");
    QTest::addColumn<QByteArray>("sent");
}

// The reply and the set payload as the bytes on the wire.
void TestUnshownMaskBits::bitsWithoutABoxGoBack_data()
{
    addColumns();
    // Bits 0, 14 and 15 have no box.
    QTest::newRow("DataSet 05c00000, GGA unticked")
        << "DataSet" << 3 << 9 << bytes({0x05, 0xC0, 0, 0}) << "chBoxGGA" << 137
        << bytes({0x01, 0xC0, 0, 0});
    QTest::newRow("DataSet 05c00000, TXT ticked")
        << "DataSet" << 3 << 9 << bytes({0x05, 0xC0, 0, 0}) << "chBoxTXT" << 137
        << bytes({0x07, 0xC0, 0, 0});
    // Bits 5 to 7 have no box.
    QTest::newRow("Fix GNSS e1, GLONASS ticked")
        << "Solution parameters" << 3 << 40 << bytes({0xE1}) << "chBoxGlonass" << 168
        << bytes({0xE3});
    QTest::newRow("Fix GNSS e1, GPS unticked")
        << "Solution parameters" << 3 << 40 << bytes({0xE1}) << "chBoxGps" << 168
        << bytes({0xE0});
    QTest::newRow("Active GNSS e1, GLONASS ticked")
        << "Navigation systems" << 3 << 32 << bytes({0xE1}) << "chBoxGlonass" << 160
        << bytes({0xE3});
    // SBAS channels are bits 0 to 5 of a 32-bit word.
    QTest::newRow("SBAS mask 41000080, channel 2 ticked")
        << "Navigation systems" << 3 << 33 << bytes({0x41, 0, 0, 0x80}) << "chBoxSbas_2" << 161
        << bytes({0x43, 0, 0, 0x80});
    QTest::newRow("raw-data navigation mask e1, GLONASS ticked")
        << "Raw data #1" << 8 << 3 << bytes({0xE1, 30, 10, 1}) << "chBoxGlonass" << 131
        << bytes({0xE3, 30, 10, 1});
    // Sources are bits 1 to 10 of the u16 after the mode; bits 0 and 11 have no box.
    QTest::newRow("iono exclusion 0805, USER ticked")
        << "Atmospheric corrections" << 3 << 47 << bytes({4, 0x05, 0x08, 12})
        << "chBoxExludeMask_User" << 175 << bytes({4, 0x07, 0x08, 12});
    QTest::newRow("iono exclusion 0805, BDO unticked")
        << "Atmospheric corrections" << 3 << 47 << bytes({4, 0x05, 0x08, 12})
        << "chBoxExludeMask_BDO" << 175 << bytes({4, 0x01, 0x08, 12});
    // Bit 12 is beyond the RTCM messages the engine names.
    QTest::newRow("RTCM 01100000, 1019 ticked")
        << "Raw data #2" << 8 << 17 << bytes({0x01, 0x10, 0, 0}) << "chBoxRtcm1019" << 145
        << bytes({0x05, 0x10, 0, 0});
    QTest::newRow("NovAtel 01080080, RANGECMP ticked")
        << "Raw data #2" << 8 << 49 << bytes({0x01, 0x08, 0, 0x80}) << "chBoxRANGECMP" << 177
        << bytes({0x03, 0x08, 0, 0x80});
    // KVXB bit 0 is below the range the engine names, bit 26 above it.
    QTest::newRow("KVXB 03000004, RINEX_OBS ticked")
        << "Raw data #2" << 8 << 33 << bytes({0x03, 0, 0, 0x04}) << "chBoxKvxbMaskRinex" << 161
        << bytes({0x07, 0, 0, 0x04});
}

void TestUnshownMaskBits::bitsWithoutABoxGoBack()
{
    QFETCH(QString, pageName);
    QFETCH(int, type);
    QFETCH(int, getId);
    QFETCH(QByteArray, reply);
    QFETCH(QString, box);
    QFETCH(int, setId);
    QFETCH(QByteArray, sent);
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    rig->receiver.setValue(static_cast<MsgType>(type), getId, reply);
    openPage(pageName);
    auto* checkBox = page->findChild<QCheckBox*>(box);
    QVERIFY(checkBox);
    const bool wasChecked = checkBox->isChecked();
    clickBox(checkBox);
    QCOMPARE(checkBox->isChecked(), !wasChecked);
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
    QVERIFY(rig->barrier());
    QCOMPARE(rig->countOf(type, setId), 1);
    QCOMPARE(rig->payloadOf(type, setId).toHex(' '), sent.toHex(' '));
    QCOMPARE(boxes.count(), 0);
}

// A mask whose get failed may have bits on that no box shows: ticking boxes
// does not send it, and the user is told so.
void TestUnshownMaskBits::maskNeverReportedIsNotSent_data()
{
    addColumns();
    QTest::newRow("DataSet") << "DataSet" << 3 << 9 << QByteArray() << "chBoxTXT" << 137
                             << QByteArray("Data Set");
    QTest::newRow("Fix GNSS") << "Solution parameters" << 3 << 40 << QByteArray() << "chBoxGps"
                              << 168 << QByteArray("Fix GNSS mask");
    QTest::newRow("Active GNSS") << "Navigation systems" << 3 << 32 << QByteArray()
                                 << "chBoxGps" << 160 << QByteArray("GNSS mask");
    QTest::newRow("SBAS mask") << "Navigation systems" << 3 << 33 << QByteArray()
                               << "chBoxSbas_1" << 161 << QByteArray("SBAS mask");
    QTest::newRow("RTCM") << "Raw data #2" << 8 << 17 << QByteArray() << "chBoxRtcm1019" << 145
                          << QByteArray("RTCM3 messages");
}

void TestUnshownMaskBits::maskNeverReportedIsNotSent()
{
    QFETCH(QString, pageName);
    QFETCH(int, type);
    QFETCH(QString, box);
    QFETCH(int, setId);
    QFETCH(QByteArray, sent); // here: the group the notice names
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    openPage(pageName); // the receiver holds no value: every get is refused
    auto* checkBox = page->findChild<QCheckBox*>(box);
    QVERIFY(checkBox);
    clickBox(checkBox);
    QVERIFY(checkBox->isChecked());
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY(rig->barrier());
    QCOMPARE(rig->countOf(type, setId), 0);
    QVERIFY2(boxes.texts().at(0).contains(QString::fromLatin1(sent)), qPrintable(boxes.texts().at(0)));
}

QTEST_MAIN(TestUnshownMaskBits)
#include "tst_unshownmaskbits.moc"
