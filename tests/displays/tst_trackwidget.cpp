#include "displays/displaysettingswidget.h"
#include "displays/trackwidget.h"
#include "charts/trackview.h"
#include "chartwindowrig.h"
#include "support/textviewprobes.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

QString gga(const QString& latitude, const QString& time = QStringLiteral("120000"))
{
    return QStringLiteral("GPGGA,%1,%2,N,03737.200,E,4,12,0.9,150.0,M,0.0,M,,").arg(time, latitude);
}

// Quality, then the fields from the satellites to the separation's unit.
QString ggaWith(const QString& time, const QString& fields)
{
    return QStringLiteral("GPGGA,%1,5545.000,N,03737.200,E,%2,,").arg(time, fields);
}

} // namespace

// The Track window on the real Controller and Model, fed by the fake receiver.
class TestTrackWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formAndRows();
    void deviationTable_data();
    void deviationTable();
    void garbledFixChangesNothing();
    void impossibleAltitudeShownAsMissing();
    void qualityAndHeightThroughTheLink_data();
    void qualityAndHeightThroughTheLink();
    void recordedLogWithGivenReference_data();
    void recordedLogWithGivenReference();
    void firstReferenceOnlyShown();
    void referenceRowEmptyUntilTheFirstFix_data();
    void referenceRowEmptyUntilTheFirstFix();
    void rowsStayEmptyAfterClearingInEveryFormat_data();
    void rowsStayEmptyAfterClearingInEveryFormat();
    void fieldsFollowAtTheirPace();
    void resetEmptiesTrackAndReferenceRow();
    void propertiesDialogsDoNotPileUp();
    void dialogPointsShortenTheTrack();
    void withoutModelNothingHappens();

private:
    QString text(const char* name) const { return window->findChild<QLineEdit*>(name)->text(); }
    QString style(const char* name) const { return window->findChild<QLineEdit*>(name)->styleSheet(); }
    QStringList rowTexts(const char* row) const;
    // Picks each angle format in turn with the arrow keys, as a user does,
    // and returns the texts of the row in each.
    QList<QStringList> rowInEveryFormat(const char* row);
    TrackView* track() const { return window->findChild<TrackView*>("trackView"); }
    void useGivenReference(const GeoCoordinate& given);

    std::unique_ptr<ChartWindowRig> rig;
    std::unique_ptr<TrackWidget> window;
};

void TestTrackWidget::init()
{
    rig = std::make_unique<ChartWindowRig>();
    QVERIFY(rig->connect());
    window = std::make_unique<TrackWidget>();
    window->setModel(&rig->model);
    window->setController(rig->controller());
}

void TestTrackWidget::cleanup()
{
    window.reset();
    rig.reset();
}

void TestTrackWidget::useGivenReference(const GeoCoordinate& given)
{
    rig->model.setGivenReceiverRefCoordinates(given);
    rig->model.setReceiverRefCoordinates(given);
    rig->model.setReceiverRefCoordinatesMode(REF_COORDINATES_GIVEN);
}

void TestTrackWidget::formAndRows()
{
    QCOMPARE(window->windowTitle(), QString("Track"));
    auto* formats = window->findChild<QComboBox*>("cBoxTypeDergees");
    QCOMPARE(formats->count(), 3);
    QCOMPARE(formats->currentIndex(), 2);
    QCOMPARE(formats->itemText(0), QString("Degrees"));
    QCOMPARE(window->findChild<QLabel*>("labelReceiver")->text(), QString::fromUtf8("R\u0421V"));
    QCOMPARE(text("editDeviationX"), QString());
    QCOMPARE(track()->maxNumberPoints(), 3600);

    QVERIFY(rig->sendSentence(gga("5545.000")));
    // The fields follow the receiver at the window's pace.
    QTRY_COMPARE(text("editRcvLat"), QString::fromUtf8("55° 45' 0.000000\" N"));
    QCOMPARE(style("editRcvLat"), QString("color: black"));
    QCOMPARE(track()->chartTitle(), QString("FIX"));
    formats->setCurrentIndex(0);
    QCOMPARE(text("editRcvLat"), QString::fromUtf8("55.750000000° N"));
    QCOMPARE(text("editRcvAlt"), QString("150.0000 m."));
}

void TestTrackWidget::deviationTable_data()
{
    QTest::addColumn<QList<double>>("norths"); // metres north of the reference, NaN for a garbled fix
    QTest::addColumn<int>("modeChange");      // -1 none, else the mode set after the fixes
    QTest::addColumn<QString>("shown");
    QTest::newRow("3") << QList<double>{3} << -1 << "3.0000 m.";
    QTest::newRow("3, 4") << QList<double>{3, 4} << -1 << "3.5355 m.";
    QTest::newRow("3, NaN") << QList<double>{3, qQNaN()} << -1 << "3.0000 m.";
    QTest::newRow("same mode") << QList<double>{3, 4} << 0 << "3.5355 m.";
    QTest::newRow("other mode") << QList<double>{3, 4} << 1 << "0.0000 m.";
}

void TestTrackWidget::deviationTable()
{
    QFETCH(QList<double>, norths);
    QFETCH(int, modeChange);
    QFETCH(QString, shown);

    const GeoCoordinate given(55.75 * M_PI / 180, 37.62 * M_PI / 180, 150.0);
    useGivenReference(given);
    SentenceHandler* handler = rig->handler();
    for (const double north : norths) {
        // The offset exactly, straight into the window's slot as the handler sends it.
        const Vector3 unit = GeoCoordinate(given.latitude + 1e-6, given.longitude, 150.0).enuFrom(given);
        const double step = 1e-6 / unit.y;
        const GeoCoordinate fix(std::isnan(north) ? qQNaN() : given.latitude + north * step, given.longitude, 150.0);
        emit handler->setCoordinate(120000.0, fix, short(4));
    }
    if (modeChange >= 0)
        rig->model.setReceiverRefCoordinatesMode(ReceiverRefCoordinatesMode(modeChange));
    QTRY_COMPARE(text("editDeviationY"), shown);
    QTRY_COMPARE(text("editDeviationX"), QString("0.0000 m."));
    if (modeChange == 1) {
        // After the restart the first offset counts alone.
        rig->model.setGivenReceiverRefCoordinates(given);
        rig->model.setReceiverRefCoordinatesMode(REF_COORDINATES_GIVEN);
        const Vector3 unit = GeoCoordinate(given.latitude + 1e-6, given.longitude, 150.0).enuFrom(given);
        emit handler->setCoordinate(120000.0, GeoCoordinate(given.latitude + 4 * 1e-6 / unit.y, given.longitude, 150.0),
                                    short(4));
        QTRY_COMPARE(text("editDeviationY"), QString("4.0000 m."));
    }
}

void TestTrackWidget::garbledFixChangesNothing()
{
    QVERIFY(rig->sendSentence(gga("5545.000")));
    const QString before = text("editDeviationY");
    const int points = track()->pointList().size();
    emit rig->handler()->setCoordinate(120001.0, GeoCoordinate(qQNaN(), 0.5, 10.0), short(4));
    emit rig->handler()->setCoordinate(120001.0, GeoCoordinate(0.5, qInf(), 10.0), short(4));
    QVERIFY(rig->sendSentence(gga("nan", "120002")));
    QCOMPARE(text("editDeviationY"), before);
    QCOMPARE(track()->pointList().size(), points);
    for (const auto& point : track()->pointList())
        QVERIFY(std::isfinite(point.first.x()) && std::isfinite(point.first.y()));
}

// An altitude no receiver sends is shown as missing, as no altitude is: the
// receiver's altitude keeps its text, grey; its place is drawn and shown.
void TestTrackWidget::impossibleAltitudeShownAsMissing()
{
    QVERIFY(rig->sendSentence(gga("5545.000")));
    QTRY_COMPARE(style("editRcvAlt"), QString("color: black"));
    const QString altitude = text("editRcvAlt");
    const int points = track()->pointList().size();
    QVERIFY(rig->sendSentence(QStringLiteral("GPGGA,120001,5545.010,N,03737.200,E,4,12,0.9,1e300,M,0.0,M,,")));
    QTRY_COMPARE(style("editRcvAlt"), QString("color: gray"));
    QCOMPARE(text("editRcvAlt"), altitude);
    QCOMPARE(style("editRcvLat"), QString("color: black"));
    QCOMPARE(text("editRcvLat"), QString::fromUtf8("55° 45' 0.600000\" N"));
    QCOMPARE(track()->pointList().size(), points + 1);
    for (const auto& point : track()->pointList())
        QVERIFY(std::isfinite(point.first.x()) && std::isfinite(point.first.y()));
    QCOMPARE(rig->model.receiverRefCoordinates().altitude, 150.0);
}

void TestTrackWidget::qualityAndHeightThroughTheLink_data()
{
    QTest::addColumn<QStringList>("sent"); // GGA fields from the quality on, one sentence a second
    QTest::addColumn<QString>("title");    // the chart's title after the last
    QTest::addColumn<bool>("titleCurrent");
    QTest::addColumn<short>("quality");    // of the last point, -1 for none sent
    QTest::addColumn<QString>("rcvAltitude");
    QTest::addColumn<bool>("rcvAltitudeCurrent");
    QTest::addColumn<QString>("refAltitude");
    QTest::addColumn<bool>("refAltitudeCurrent");

    const QString fix = QStringLiteral("4,12,0.9,150.0,M,0.0,M");
    const QString noAltitude = QStringLiteral("4,12,0.9,,M,46.9,M");
    const QString metres150 = QStringLiteral("150.0000 m.");
    for (const char* quality : {"nan", "99999", "-1"}) {
        QTest::addRow("quality %s after quality 4", quality)
            << QStringList{fix, QStringLiteral("%1,12,0.9,150.0,M,0.0,M").arg(quality)} << "FIX" << false
            << short(-1) << metres150 << true << metres150 << true;
    }
    QTest::newRow("quality 4 after quality 4") << QStringList{fix, fix} << "FIX" << true << short(4) << metres150
                                               << true << metres150 << true;
    QTest::newRow("quality 5 after quality 4")
        << QStringList{fix, QStringLiteral("5,12,0.9,150.0,M,0.0,M")} << "FLOAT" << true << short(5) << metres150
        << true << metres150 << true;
    // The separation alone is no height; the mean's height is that of the fixes that have one.
    QTest::newRow("no altitude after altitude 150 m") << QStringList{fix, noAltitude} << "FIX" << true << short(4)
                                                      << metres150 << false << metres150 << true;
    QTest::newRow("no altitude from the start")
        << QStringList{noAltitude, noAltitude} << "FIX" << true << short(4) << QString() << false << QString()
        << false;
    QTest::newRow("altitude 150 m after none") << QStringList{noAltitude, fix} << "FIX" << true << short(4)
                                               << metres150 << true << metres150 << true;
}

// GGA sentences through the real link: a quality not sent never reads NOSOL
// (the last title stays, grey; the point is drawn as one of no quality), and a
// fix without altitude is drawn with its height shown as missing in both rows.
void TestTrackWidget::qualityAndHeightThroughTheLink()
{
    QFETCH(QStringList, sent);
    QFETCH(QString, title);
    QFETCH(bool, titleCurrent);
    QFETCH(short, quality);
    QFETCH(QString, rcvAltitude);
    QFETCH(bool, rcvAltitudeCurrent);
    QFETCH(QString, refAltitude);
    QFETCH(bool, refAltitudeCurrent);

    // Each sentence shown before the next, as a receiver at 1 Hz is.
    for (int i = 0; i < sent.size(); ++i) {
        QVERIFY(rig->sendSentence(ggaWith(QStringLiteral("12000%1").arg(i), sent.at(i))));
        QVERIFY(updatesShown(window.get()));
    }
    QCOMPARE(track()->pointList().size(), sent.size());
    QCOMPARE(track()->pointList().last().second, quality);
    QCOMPARE(track()->chartTitle(), title);
    QCOMPARE(track()->isTitleCurrent(), titleCurrent);

    const QString black = QStringLiteral("color: black");
    const QString gray = QStringLiteral("color: gray");
    QTRY_COMPARE(text("editRcvLat"), QString::fromUtf8("55° 45' 0.000000\" N"));
    QTRY_COMPARE(style("editRcvAlt"), rcvAltitudeCurrent ? black : gray);
    QTRY_COMPARE(style("editRefAlt"), refAltitudeCurrent ? black : gray);
    for (const char* name : {"editRcvLat", "editRcvLon", "editRefLat", "editRefLon"})
        QVERIFY2(style(name) == black, name);
    QCOMPARE(text("editRcvAlt"), rcvAltitude);
    QCOMPARE(text("editRefAlt"), refAltitude);
    // No up offset was measured when no fix had a height.
    QCOMPARE(style("editDeviationZ"), rcvAltitude.isEmpty() ? gray : black);
    QCOMPARE(style("editDeviationX"), black);
}

void TestTrackWidget::recordedLogWithGivenReference_data()
{
    QTest::addColumn<QString>("log");
    QTest::newRow("ublox") << "ublox-zed-f9p_hpg1.11.log";
    QTest::newRow("hemi") << "hemi.log";
    QTest::newRow("tn200") << "tn200-all.log";
}

// With a given reference the σ fields are the RMS of the fixes' offsets from it.
void TestTrackWidget::recordedLogWithGivenReference()
{
    QFETCH(QString, log);
    QByteArray text = ChartWindowRig::testLog(log);
    QVERIFY(!text.isEmpty());
    if (!text.endsWith('\n'))
        text.append("\r\n");
    // A std::vector: QVector's append, inlined here, draws a false
    // -Wstringop-overflow from GCC 12 in optimised builds.
    std::vector<GeoCoordinate> fixes;
    connect(rig->handler(), qOverload<double, GeoCoordinate, short>(&SentenceHandler::setCoordinate), this,
            [&](double, GeoCoordinate c, short) { fixes.push_back(c); });
    // The reference: the first fix of the log, given before the log is sent.
    bool haveReference = false;
    auto first = connect(rig->handler(), qOverload<double, GeoCoordinate, short>(&SentenceHandler::setCoordinate),
                         this, [&](double, GeoCoordinate c, short) {
                             if (!haveReference) {
                                 haveReference = true;
                                 useGivenReference(c);
                             }
                         });
    QVERIFY(rig->sendNmea(text));
    disconnect(first);
    QVERIFY(fixes.size() > 1);
    const GeoCoordinate given = rig->model.givenReceiverRefCoordinates();
    // The mode change restarts the statistics: the first fix comes before it.
    double sums[3] = {0, 0, 0};
    for (std::size_t i = 1; i < fixes.size(); ++i) {
        const Vector3 d = fixes.at(i).enuFrom(given);
        sums[0] += d.x * d.x;
        sums[1] += d.y * d.y;
        sums[2] += d.z * d.z;
    }
    const char* fields[3] = {"editDeviationX", "editDeviationY", "editDeviationZ"};
    for (int i = 0; i < 3; ++i) {
        const double rms = std::sqrt(sums[i] / double(fixes.size() - 1));
        QVERIFY(std::isfinite(rms));
        QTRY_COMPARE(this->text(fields[i]), QString("%1 m.").arg(rms, 0, 'f', 4));
    }
}

void TestTrackWidget::firstReferenceOnlyShown()
{
    TrackWidget fresh;
    Model model;
    fresh.setModel(&model); // the Model's mean of no fixes is no reference
    QVERIFY(updatesShown(&fresh));
    QCOMPARE(fresh.findChild<QLineEdit*>("editRefAlt")->text(), QString());
    model.setReceiverCoordinates(GeoCoordinate(0.9, 0.6, 100.0));
    QTRY_COMPARE(fresh.findChild<QLineEdit*>("editRefAlt")->text(), QString("100.0000 m."));
}

QStringList TestTrackWidget::rowTexts(const char* row) const
{
    QStringList texts;
    for (const char* column : {"Lat", "Lon", "Alt"})
        texts << text(qPrintable(QStringLiteral("edit%1%2").arg(QLatin1String(row), QLatin1String(column))));
    return texts;
}

QList<QStringList> TestTrackWidget::rowInEveryFormat(const char* row)
{
    auto* formats = window->findChild<QComboBox*>("cBoxTypeDergees");
    formats->setFocus();
    QList<QStringList> shown;
    // From "Degrees_min_sec" up to "Degrees" and back down.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}) {
        QTest::keyClick(formats, key);
        if (!updatesShown(window.get()))
            return {};
        shown << rowTexts(row);
    }
    return formats->currentIndex() == 2 ? shown : QList<QStringList>();
}

void TestTrackWidget::referenceRowEmptyUntilTheFirstFix_data()
{
    QTest::addColumn<QStringList>("before"); // GGA sentences sent before the first fix
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("no position") << QStringList{QStringLiteral("GPGGA,115959,,,,,0,00,,,M,,M,,")};
    QTest::newRow("latitude abc, three seconds")
        << QStringList{gga("abc", "115957"), gga("abc", "115958"), gga("abc", "115959")};
    QTest::newRow("61 minutes") << QStringList{gga("5561.000", "115959")};
}

// Before the first fix there is no reference: the row is empty in every
// format, never the Model's starting zero (0° N, 0° E, 0 m) in black.
void TestTrackWidget::referenceRowEmptyUntilTheFirstFix()
{
    QFETCH(QStringList, before);
    for (const QString& sentence : before)
        QVERIFY(rig->sendSentence(sentence));
    QVERIFY(updatesShown(window.get()));
    const QStringList empty{QString(), QString(), QString()};
    QCOMPARE(rowTexts("Ref"), empty);
    const QList<QStringList> formats = rowInEveryFormat("Ref");
    QCOMPARE(formats.size(), 4);
    for (const QStringList& texts : formats)
        QCOMPARE(texts, empty);
    QCOMPARE(rowTexts("Rcv"), empty);
    QCOMPARE(track()->pointList().size(), 0);

    QVERIFY(rig->sendSentence(gga("5545.000")));
    QVERIFY(updatesShown(window.get()));
    QCOMPARE(rowTexts("Ref"),
             (QStringList{QString::fromUtf8("55° 45' 0.000000\" N"), QString::fromUtf8("37° 37' 12.000000\" E"),
                          QStringLiteral("150.0000 m.")}));
    for (const char* name : {"editRefLat", "editRefLon", "editRefAlt"})
        QVERIFY2(style(name) == QStringLiteral("color: black"), name);
}

void TestTrackWidget::rowsStayEmptyAfterClearingInEveryFormat_data()
{
    QTest::addColumn<bool>("reset");        // "Reset" instead of "Clear windows"
    QTest::addColumn<bool>("given");        // a given reference instead of the mean
    QTest::addColumn<bool>("referenceKept"); // the row keeps the reference
    QTest::addColumn<bool>("receiverKept");
    QTest::newRow("Clear windows, mean") << false << false << false << false;
    QTest::newRow("Reset, mean") << true << false << false << true;
    // A given reference stays the reference.
    QTest::newRow("Clear windows, given") << false << true << true << false;
}

// "Clear windows" empties both rows and "Reset" the mean's reference row; a
// change of format afterwards shows nothing that was cleared (no old fix, no
// zero mean) until the next fix, in any format.
void TestTrackWidget::rowsStayEmptyAfterClearingInEveryFormat()
{
    QFETCH(bool, reset);
    QFETCH(bool, given);
    QFETCH(bool, referenceKept);
    QFETCH(bool, receiverKept);

    if (given)
        useGivenReference(GeoCoordinate(55.75 * M_PI / 180, 37.62 * M_PI / 180, 150.0));
    QVERIFY(rig->sendSentence(gga("5545.000")));
    QVERIFY(rig->sendSentence(gga("5545.010", "120001")));
    QVERIFY(updatesShown(window.get()));
    const QList<QStringList> referenceBefore = rowInEveryFormat("Ref");
    const QList<QStringList> receiverBefore = rowInEveryFormat("Rcv");
    QCOMPARE(referenceBefore.size(), 4);
    QVERIFY(!referenceBefore.first().first().isEmpty());
    QVERIFY(!receiverBefore.first().first().isEmpty());

    if (reset)
        QTest::mouseClick(window->findChild<QPushButton*>("btnReset"), Qt::LeftButton);
    else
        window->clearWindow(); // as the monitoring window's "Clear windows" calls it
    QVERIFY(updatesShown(window.get()));
    QList<QStringList> emptyRows;
    for (int i = 0; i < 4; ++i)
        emptyRows << QStringList{QString(), QString(), QString()};
    QCOMPARE(rowInEveryFormat("Ref"), referenceKept ? referenceBefore : emptyRows);
    QCOMPARE(rowInEveryFormat("Rcv"), receiverKept ? receiverBefore : emptyRows);

    QVERIFY(rig->sendSentence(gga("5545.020", "120002")));
    QVERIFY(updatesShown(window.get()));
    const QString newFix = QString::fromUtf8("55° 45' 1.200000\" N");
    QCOMPARE(text("editRcvLat"), newFix);
    QCOMPARE(text("editRefLat"), given ? referenceBefore.last().first() : newFix);
    for (const char* name : {"editRefLat", "editRcvLat"})
        QVERIFY2(style(name) == QStringLiteral("color: black"), name);
}

// The mean reference moves with every record; its fields take the newest at
// the window's pace instead of being rewritten and repainted for each.
void TestTrackWidget::fieldsFollowAtTheirPace()
{
    TrackWidget fresh;
    Model model;
    fresh.setModel(&model);
    const auto altitude = [&] { return fresh.findChild<QLineEdit*>("editRefAlt")->text(); };
    for (int i = 1; i <= 100; ++i)
        model.setReceiverRefCoordinates(GeoCoordinate(0.9, 0.6, i));
    QVERIFY(altitude() != QString("100.0000 m."));
    QTRY_COMPARE(altitude(), QString("100.0000 m."));
}

void TestTrackWidget::resetEmptiesTrackAndReferenceRow()
{
    QVERIFY(rig->sendSentence(gga("5545.000")));
    QVERIFY(!track()->pointList().isEmpty());
    QVERIFY(updatesShown(window.get()));
    QVERIFY(!text("editRefLat").isEmpty());
    QTest::mouseClick(window->findChild<QPushButton*>("btnReset"), Qt::LeftButton);
    QVERIFY(track()->pointList().isEmpty());
    QCOMPARE(text("editRefLat"), QString());
    QCOMPARE(style("editRefLat"), QString("color: black"));
    QCOMPARE(text("editDeviationX"), QString("0.0000 m."));
    QCOMPARE(rig->model.windowPointCount(), 0);
}

void TestTrackWidget::propertiesDialogsDoNotPileUp()
{
    auto* properties = window->findChild<QPushButton*>("btnProperties");
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(properties, Qt::LeftButton);
        const auto dialogs = window->findChildren<DisplaySettingsWidget*>();
        QCOMPARE(dialogs.size(), 1);
        QVERIFY(dialogs.first()->isVisible());
        dialogs.first()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window->findChildren<DisplaySettingsWidget*>().isEmpty());
    }
    // Each press opens one more while the others stay open.
    QTest::mouseClick(properties, Qt::LeftButton);
    QTest::mouseClick(properties, Qt::LeftButton);
    QCOMPARE(window->findChildren<DisplaySettingsWidget*>().size(), 2);
}

void TestTrackWidget::dialogPointsShortenTheTrack()
{
    for (int i = 0; i < 5; ++i)
        QVERIFY(rig->sendSentence(gga(QStringLiteral("5545.00%1").arg(i), QStringLiteral("12000%1").arg(i))));
    QCOMPARE(track()->pointList().size(), 5);
    QTest::mouseClick(window->findChild<QPushButton*>("btnProperties"), Qt::LeftButton);
    auto* dialog = window->findChild<DisplaySettingsWidget*>();
    auto* points = dialog->findChild<QSpinBox*>("spBoxMaxNumber");
    points->setValue(2);
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnSaveConfiguration"), Qt::LeftButton);
    QCOMPARE(track()->pointList().size(), 2);
    QCOMPARE(track()->maxNumberPoints(), 2);
}

void TestTrackWidget::withoutModelNothingHappens()
{
    TrackWidget alone;
    alone.setController(rig->controller());
    QVERIFY(rig->sendSentence(gga("5545.000")));
    QTest::mouseClick(alone.findChild<QPushButton*>("btnReset"), Qt::LeftButton);
    QVERIFY(alone.findChild<TrackView*>("trackView")->pointList().isEmpty());
    QCOMPARE(alone.findChild<QLineEdit*>("editDeviationX")->text(), QString());
    QCOMPARE(alone.findChild<QLineEdit*>("editRcvLat")->text(), QString());
}

QTEST_MAIN(TestTrackWidget)
#include "tst_trackwidget.moc"
