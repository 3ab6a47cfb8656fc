// A minus typed into a number field of a settings page. Where the field's
// range on the wire has no negative numbers, the minus stays in the text as
// typed and Save refuses the text with a message naming the field: nothing is
// sent (a dropped minus sent "-1" as 1, and the baud-rate box completed "1" to
// 19200). Where the range is signed, the minus is taken and sent.
#include "settings/calendarsettingswidget.h"
#include "settings/interfacewidget.h"
#include "settings/pages/pppcontrolswidget.h"
#include "settings/ppswidget.h"
#include "settings/rawdatawidget.h"
#include "settings/settingscontainerwidget.h"
#include "settingsrig.h"
#include "support/modalboxanswerer.h"
#include "support/typedminus.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

enum PageKind { Calendar, Interface, Ppp, RawData, Pps };

// More digits than the coordinate fields show: untouched ones go back exactly.
constexpr double kLongitude = 37.987654321098;
constexpr double kAltitude = 12345.6789012;

} // namespace

class TestTypedMinus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedAndSaved_data();
    void typedAndSaved();
    void everyPageKeepsATypedMinus();

private:
    SettingsWidget* openPage(PageKind kind);
    void preload();

    std::unique_ptr<SettingsRig> rig;
    QPointer<SettingsWidget> page;
    QPointer<SettingsContainerWidget> window;
};

void TestTypedMinus::init()
{
    rig = std::make_unique<SettingsRig>();
    preload();
    QVERIFY(rig->connect());
}

void TestTypedMinus::cleanup()
{
    delete page;
    delete window;
    rig.reset();
}

void TestTypedMinus::preload()
{
    FakeReceiver& r = rig->receiver;
    // Calendar: GPS cycle, GPS to UTC shift, GLONASS N4.
    r.setValue(MSG_CONFIGURATION, 65, bytes({2, 18, 7}));
    // Interface: every group, UART1 the master at 115200 baud.
    const QHash<int, QByteArray> interface = {
        {2, le<quint32>(115200)}, {3, le<quint32>(115200)}, {4, le<quint32>(115200)},
        {5, le<quint32>(115200)}, {6, bytes({1})},          {7, bytes({1})},
        {8, bytes({1})},          {11, bytes({1})},         {12, bytes({1})},
        {13, le<quint16>(100)},   {14, bytes({3})},         {15, bytes({1})},
        {16, bytes({1})},         {17, bytes({0})},         {18, bytes({1})},
        {19, bytes({1})}};
    for (auto it = interface.begin(); it != interface.end(); ++it)
        r.setValue(MSG_CONFIGURATION, quint8(it.key()), it.value());
    // PPS: calibration -20 ns, adjusted to GPS.
    r.setValue(MSG_CONFIGURATION, 64, le<qint32>(-20) + bytes({1}));
    // PPP: elevation mask 10°, PosAcrEst 5 m.
    r.setValue(MSG_PPP, 3, bytes({10}));
    r.setValue(MSG_PPP, 5, le<float>(5.0f));
    // Raw data: the user's base position, and the GLONASS slopes.
    r.setValue(MSG_RAW_DATA, 1, bytes({1}) + le(55.5) + le(kLongitude) + le(kAltitude));
    r.setValue(MSG_RAW_DATA, 6, le<qint32>(-5));
    r.setValue(MSG_RAW_DATA, 7, le<qint32>(7));
}

SettingsWidget* TestTypedMinus::openPage(PageKind kind)
{
    switch (kind) {
    case Calendar: page = new CalendarSettingsWidget(nullptr); break;
    case Interface: page = new InterfaceWidget(nullptr); break;
    case Ppp: page = new PPPControlsWidget(nullptr); break;
    case RawData: page = new RawDataWidget(nullptr); break;
    case Pps: page = new PPSWidget(nullptr); break;
    }
    return rig->openPage(page.data());
}

void TestTypedMinus::typedAndSaved_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named"); // the name the refusal gives; empty where it is sent
    QTest::addColumn<int>("type"); // of the set that goes out
    QTest::addColumn<int>("setId");
    QTest::addColumn<QByteArray>("payload");
    const QByteArray none;

    QTest::newRow("Calendar GPS cycle -1")
        << int(Calendar) << "editGPSCycle" << "-1" << "GPS cycle" << 0 << 0 << none;
    QTest::newRow("Calendar GPS cycle 3")
        << int(Calendar) << "editGPSCycle" << "3" << "" << 3 << 193 << bytes({3, 18, 7});
    QTest::newRow("Interface transport delay -1")
        << int(Interface) << "editTransportDelay" << "-1" << "Transport delay, ms" << 0 << 0
        << none;
    QTest::newRow("Interface transport delay 70")
        << int(Interface) << "editTransportDelay" << "70" << "" << 3 << 141 << le<quint16>(70);
    QTest::newRow("Interface UART1 -1")
        << int(Interface) << "comBoxUart1" << "-1" << "UART1" << 0 << 0 << none;
    QTest::newRow("Interface UART1 38400, not in the list")
        << int(Interface) << "comBoxUart1" << "38400" << "" << 3 << 130 << le<quint32>(38400);
    QTest::newRow("PPP elevation mask -1")
        << int(Ppp) << "lineEditElevationMask" << "-1" << "Elevation Mask" << 0 << 0 << none;
    QTest::newRow("PPP elevation mask 5")
        << int(Ppp) << "lineEditElevationMask" << "5" << "" << 13 << 131 << bytes({5});
    QTest::newRow("PPP PosAcrEst -1")
        << int(Ppp) << "lineEditPostAcrEst" << "-1" << "PosAcrEst" << 0 << 0 << none;
    QTest::newRow("PPP PosAcrEst 1.5")
        << int(Ppp) << "lineEditPostAcrEst" << "1.5" << "" << 13 << 133 << le<float>(1.5f);
    // Signed on the wire: the minus is the user's and goes out.
    QTest::newRow("Raw data latitude -1")
        << int(RawData) << "editBestPosLat" << "-1" << "" << 8 << 129
        << bytes({1}) + le(-1.0) + le(kLongitude) + le(kAltitude);
    QTest::newRow("Raw data GLO L1 slope -1")
        << int(RawData) << "editGloL1Slope" << "-1" << "" << 8 << 134 << le<qint32>(-1);
    QTest::newRow("PPS calibration -1")
        << int(Pps) << "editCalibration" << "-1" << "" << 3 << 192 << le<qint32>(-1) + bytes({1});
}

void TestTypedMinus::typedAndSaved()
{
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, named);
    QFETCH(int, type);
    QFETCH(int, setId);
    QFETCH(QByteArray, payload);

    ModalBoxAnswerer boxes(QMessageBox::Ok);
    openPage(PageKind(kind));
    QLineEdit* edit = page->findChild<QLineEdit*>(field);
    auto* combo = page->findChild<QComboBox*>(field);
    if (combo)
        edit = combo->lineEdit();
    QVERIFY2(edit, qPrintable(field));
    typeInto(edit, text);
    QCOMPARE(edit->text(), text);

    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
    QVERIFY(waitUntil([&] { return page->canLeave(); }));
    if (named.isEmpty()) {
        QVERIFY(rig->waitForFrame(type, setId));
        QVERIFY(rig->barrier());
        QCOMPARE(rig->countOf(type, setId), 1);
        QCOMPARE(rig->payloadOf(type, setId), payload);
        for (const Key& key : rig->keys())
            QVERIFY2(key.second < 128 || key == Key(type, setId),
                     qPrintable(QStringLiteral("also sent %1/%2").arg(key.first).arg(key.second)));
        QCOMPARE(boxes.count(), 0);
        return;
    }
    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY2(boxes.texts().at(0).contains(named), qPrintable(boxes.texts().at(0)));
    QVERIFY(rig->barrier());
    QCOMPARE(rig->keys(), (QList<Key>{{3, 1}})); // the barrier's own read alone
    // The entry stays as typed for the user to mend; the box never completed it.
    QCOMPARE(edit->text(), text);
    if (combo)
        QCOMPARE(combo->currentText(), text);
    QCOMPARE(boxes.count(), 1);
}

// Every field of every page of the settings window, as the user reaches it by
// the page's button: "-1" typed stays "-1", to be sent where the field takes
// negative numbers and refused by name where it does not.
void TestTypedMinus::everyPageKeepsATypedMinus()
{
    window = new SettingsContainerWidget(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint);
    window->setModel(rig->model.get());
    window->setController(rig->controller.get());
    window->show();
    QStringList typedInto;
    QStringList dropped;
    const QList<QRadioButton*> buttons = window->findChildren<QRadioButton*>();
    QCOMPARE(buttons.size(), 15);
    for (QRadioButton* pageButton : buttons) {
        QTest::mouseClick(pageButton, Qt::LeftButton);
        QVERIFY2(pageButton->isChecked(), qPrintable(pageButton->objectName()));
        QVERIFY(rig->barrier()); // the page's values are in before the user types
        typedInto << typeMinusIntoEveryField(window->currentPage(), dropped);
    }
    QVERIFY2(dropped.isEmpty(), qPrintable(dropped.join(QStringLiteral(", "))));
    // Fields of the named cases and of every kind of number field were reached.
    for (const char* name :
         {"editGPSCycle", "editTransportDelay", "comBoxUart1", "lineEditElevationMask",
          "lineEditPostAcrEst", "editBestPosLat", "editGloL1Slope", "editCalibration",
          "lineEditIonoCorrTrashold", "lineEditSbas_1", "lineEditSat_1_L", "editByte0"})
        QVERIFY2(typedInto.contains(QLatin1String(name)), name);
}

QTEST_MAIN(TestTypedMinus)
#include "tst_typedminus.moc"
