/*
 * Simulated clicks and key strokes go into the dialog, and the results are read from the Model,
 * from signal spies and from the fields. A test usually picks Average or Fixed, types, clicks Save
 * and then compares. The refusal tests first store a reference and a point count, so that they can
 * show a rejected Save changes neither. Fields hold unsigned degrees with a hemisphere button
 * beside them, while the Model holds signed radians, so expected angles are converted before they
 * are compared.
 */
#include "displays/displaysettingswidget.h"
#include "core/model.h"
#include "support/modalboxanswerer.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// Turns the degrees of the form into the radians of GeoCoordinate: 55.75 degrees is about 0.9730.
constexpr double kDeg = M_PI / 180.0;

} // namespace

// The track display settings dialog on a real Model, driven as a user does.
class TestDisplaySettingsWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formDefaults();
    void openedInMeanMode();
    void fixedPositionSaved_data();
    void fixedPositionSaved();
    void untouchedFieldsSaveExactlyWhatIsShown();
    void emptiedFieldIsRefused_data();
    void emptiedFieldIsRefused();
    void meanWithoutHeightOffersNone();
    void groupSeparatorIsRefused_data();
    void groupSeparatorIsRefused();
    void pointsSaved_data();
    void pointsSaved();
    void withoutModelSaveDoesNothing();

private:
    // Gives null for an unknown name or a wrong type, and callers use the result unchecked, so the
    // names here must match the object names of the form.
    template<typename T> T* child(const char* name) const { return dialog->findChild<T*>(name); }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    // Calls click() on the button instead of sending mouse events, so the focus stays where it
    // was.
    void choose(const char* name) { child<QRadioButton>(name)->click(); }
    // Clears first because key strokes would otherwise be inserted into the number already there.
    void type(const char* name, const QString& text)
    {
        auto* field = child<QDoubleSpinBox>(name);
        field->clear();
        QTest::keyClicks(field, text);
    }

    // A given reference saved and 77 points in the Model: what a refusal must leave.
    GeoCoordinate saveGivenReference()
    {
        // The receiver position has to be known before Fixed is chosen, since Fixed fills the
        // fields from it and Save refuses empty ones.
        model->setReceiverCoordinates(GeoCoordinate(0.9, 0.6, 100.0));
        choose("radBtnGiven");
        click("btnSaveConfiguration");
        // Set after the Save, because Save also writes the dialog's own point count to the Model.
        model->setMaxNumberPoints(77);
        return model->givenReceiverRefCoordinates();
    }

    std::unique_ptr<Model> model;
    // The dialog may delete itself when closed; QPointer then turns null and the delete in cleanup
    // does nothing.
    QPointer<DisplaySettingsWidget> dialog;
};

void TestDisplaySettingsWidget::init()
{
    model = std::make_unique<Model>();
    dialog = new DisplaySettingsWidget(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint);
    dialog->setModel(model.get());
    dialog->show();
    // Active, so a click on Save takes the focus from the field as it does for a user.
    QApplication::setActiveWindow(dialog);
    // Without an active window the fields could not take the focus. If this check fails, Qt Test
    // does not run the test function.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
}

void TestDisplaySettingsWidget::cleanup()
{
    // The dialog was given a plain pointer to the Model, so it has to go first.
    delete dialog;
    model.reset();
}

void TestDisplaySettingsWidget::formDefaults()
{
    // A dialog with no Model, so the values checked are those of the form itself.
    DisplaySettingsWidget fresh;
    QCOMPARE(fresh.objectName(), QString("DisplaySettingsWidget"));
    QCOMPARE(fresh.windowTitle(), QString("Display mode"));
    QCOMPARE(fresh.size(), QSize(359, 245));
    QVERIFY(fresh.findChild<QRadioButton*>("radBtnMean")->isChecked());
    // N and E are checked at the same time, which needs the two pairs of radio buttons to be in
    // separate exclusive groups.
    QVERIFY(fresh.findChild<QRadioButton*>("radBtnReceiverRefN")->isChecked());
    QVERIFY(fresh.findChild<QRadioButton*>("radBtnReceiverRefE")->isChecked());
    // Checking S leaves E as it was.
    fresh.findChild<QRadioButton*>("radBtnReceiverRefS")->click();
    QVERIFY(!fresh.findChild<QRadioButton*>("radBtnReceiverRefN")->isChecked());
    QVERIFY(fresh.findChild<QRadioButton*>("radBtnReceiverRefE")->isChecked());
    auto* altitude = fresh.findChild<QDoubleSpinBox*>("spBoxReceiverRefAltitude");
    // The altitude carries its own sign, so its range has to reach below zero.
    QCOMPARE(altitude->minimum(), -1000.0);
    QCOMPARE(altitude->maximum(), 100000.0);
    QCOMPARE(fresh.findChild<QDoubleSpinBox*>("spBoxReceiverRefLatitude")->decimals(), 8);
    QCOMPARE(fresh.findChild<QSpinBox*>("spBoxMaxNumber")->maximum(), 36000);
    QVERIFY(fresh.testAttribute(Qt::WA_DeleteOnClose));
}

void TestDisplaySettingsWidget::openedInMeanMode()
{
    QVERIFY(child<QRadioButton>("radBtnMean")->isChecked());
    QVERIFY(!child<QWidget>("widgetReceiverRefCoordinates")->isEnabled());
    // The field is blank, not zero, as long as no receiver position is known.
    QCOMPARE(child<QDoubleSpinBox>("spBoxReceiverRefLatitude")->text(), QString());
    // In Average mode the fields follow the Model. The latitude -33.5 is shown as 33.5 with S
    // checked, whereas the altitude keeps its minus sign.
    model->setReceiverCoordinates(GeoCoordinate(-33.5 * kDeg, 151.25 * kDeg, -25.3));
    QCOMPARE(child<QDoubleSpinBox>("spBoxReceiverRefLatitude")->text(), QString("33.50000000"));
    QVERIFY(child<QRadioButton>("radBtnReceiverRefS")->isChecked());
    QCOMPARE(child<QDoubleSpinBox>("spBoxReceiverRefAltitude")->text(), QString("-25.3000"));
    QCOMPARE(child<QSpinBox>("spBoxMaxNumber")->value(), 3600);
}

void TestDisplaySettingsWidget::fixedPositionSaved_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<bool>("south");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<bool>("west");
    QTest::addColumn<QString>("altitude");
    QTest::addColumn<double>("expectedLatitude");
    QTest::addColumn<double>("expectedLongitude");
    QTest::addColumn<double>("expectedAltitude");
    // Columns hold what is typed and then what the Model should hold, still in degrees. The S and
    // W flags alone make the angles negative, as 55.75 with S is expected back as -55.75.
    QTest::newRow("N E") << "55.75" << false << "37.62" << false << "150" << 55.75 << 37.62 << 150.0;
    QTest::newRow("S W") << "55.75" << true << "37.62" << true << "150" << -55.75 << -37.62 << 150.0;
    QTest::newRow("below the ellipsoid") << "31.5" << false << "35.5" << false << "-25.3" << 31.5 << 35.5 << -25.3;
    // An altitude of -1 is an ordinary value and must be saved like any other.
    QTest::newRow("altitude -1") << "31.5" << false << "35.5" << false << "-1" << 31.5 << 35.5 << -1.0;
}

void TestDisplaySettingsWidget::fixedPositionSaved()
{
    QFETCH(QString, latitude);
    QFETCH(bool, south);
    QFETCH(QString, longitude);
    QFETCH(bool, west);
    QFETCH(QString, altitude);
    QFETCH(double, expectedLatitude);
    QFETCH(double, expectedLongitude);
    QFETCH(double, expectedAltitude);

    // Both spies start before Fixed is chosen, so the counts of 1 below cover the whole sequence:
    // choosing, typing and saving together give one signal of each kind.
    QSignalSpy modes(model.get(), &Model::receiverRefCoordinatesModeChanged);
    QSignalSpy references(model.get(), &Model::receiverRefCoordinatesChanged);
    choose("radBtnGiven");
    QVERIFY(child<QWidget>("widgetReceiverRefCoordinates")->isEnabled());
    type("spBoxReceiverRefLatitude", latitude);
    // The hemisphere is chosen after the number is typed, so this also shows that switching it
    // does not lose the typed text.
    choose(south ? "radBtnReceiverRefS" : "radBtnReceiverRefN");
    type("spBoxReceiverRefLongitude", longitude);
    choose(west ? "radBtnReceiverRefW" : "radBtnReceiverRefE");
    type("spBoxReceiverRefAltitude", altitude);
    click("btnSaveConfiguration");

    QCOMPARE(model->receiverRefCoordinatesMode(), REF_COORDINATES_GIVEN);
    const GeoCoordinate given = model->givenReceiverRefCoordinates();
    // Converting degrees to radians may differ in the last bits. 1e-15 radian is some 6 nanometres
    // on the ground; the altitude is not converted and is compared directly.
    QVERIFY(std::fabs(given.latitude - expectedLatitude * kDeg) < 1e-15);
    QVERIFY(std::fabs(given.longitude - expectedLongitude * kDeg) < 1e-15);
    QCOMPARE(given.altitude, expectedAltitude);
    QCOMPARE(modes.count(), 1);
    QCOMPARE(references.count(), 1);
    QVERIFY(references.at(0).at(0).value<GeoCoordinate>() == given);
    // What the dialog shows afterwards is what was saved.
    QCOMPARE(child<QDoubleSpinBox>("spBoxReceiverRefAltitude")->text(),
             QString::number(expectedAltitude, 'f', 4));
}

// Average, then Fixed, then Save without typing: the reference the user saw, exactly.
void TestDisplaySettingsWidget::untouchedFieldsSaveExactlyWhatIsShown()
{
    // These values have more digits than the fields show. Reading the latitude back from 8
    // decimals of a degree could be off by nearly 1e-10 radian, beyond the relative 1e-12 that
    // QCOMPARE allows, so an untouched field must save the full value behind it.
    const GeoCoordinate mean(0.973123456789123, -0.656543210987654, -25.123456789);
    model->setReceiverCoordinates(mean);
    choose("radBtnGiven");
    click("btnSaveConfiguration");
    const GeoCoordinate given = model->givenReceiverRefCoordinates();
    QCOMPARE(given.latitude, mean.latitude);
    QCOMPARE(given.longitude, mean.longitude);
    QCOMPARE(given.altitude, mean.altitude);

    // Emptied by Average and filled again by Fixed from what is known, never a hidden value.
    choose("radBtnMean");
    QCOMPARE(child<QDoubleSpinBox>("spBoxReceiverRefLatitude")->text(), QString());
    // A different given reference is put in the Model while Average is selected. The latitude
    // saved below is still the mean's, so Fixed offers the receiver's position and not the
    // reference stored earlier.
    model->setGivenReceiverRefCoordinates(GeoCoordinate(0.1, 0.2, 3.0));
    choose("radBtnGiven");
    QVERIFY(!child<QDoubleSpinBox>("spBoxReceiverRefLatitude")->text().isEmpty());
    click("btnSaveConfiguration");
    QCOMPARE(model->givenReceiverRefCoordinates().latitude, mean.latitude);
}

void TestDisplaySettingsWidget::emptiedFieldIsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::newRow("latitude empty") << "spBoxReceiverRefLatitude" << QString::fromUtf8("Latitude, °") << "";
    QTest::newRow("longitude empty") << "spBoxReceiverRefLongitude" << QString::fromUtf8("Longitude, °") << "";
    QTest::newRow("altitude empty") << "spBoxReceiverRefAltitude" << "Altitude, m" << "";
    // A lone minus is what a spin box accepts halfway through typing; it is no number yet and is
    // refused like an empty field.
    QTest::newRow("altitude a sign alone") << "spBoxReceiverRefAltitude" << "Altitude, m" << "-";
}

void TestDisplaySettingsWidget::emptiedFieldIsRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(QString, typed);

    const GeoCoordinate before = saveGivenReference();
    // Created after saveGivenReference, whose own Save would otherwise be counted.
    QSignalSpy points(dialog.data(), &DisplaySettingsWidget::setMaxNumberPoints);

    // In place before the click, so it is there when the message box opens.
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    type(qPrintable(field), typed);
    click("btnSaveConfiguration");
    QVERIFY(boxes.waitForBoxes(1));
    // The message must name the field at fault by its label.
    QVERIFY2(boxes.texts().last().contains(label), qPrintable(boxes.texts().last()));
    QVERIFY(model->givenReceiverRefCoordinates() == before);
    // A refusal covers the whole form: one bad coordinate also keeps the point count from being
    // saved.
    QCOMPARE(model->maxNumberPoints(), 77);
    QCOMPARE(points.count(), 0);
}

// Fixes without a height make a mean without one: "Fixed" offers its latitude
// and longitude and leaves the altitude to be typed, never the field's limit.
void TestDisplaySettingsWidget::meanWithoutHeightOffersNone()
{
    // A NaN altitude stands for a missing height.
    model->setReceiverCoordinates(GeoCoordinate(-33.5 * kDeg, 151.25 * kDeg, std::nan("")));
    choose("radBtnGiven");
    QCOMPARE(child<QDoubleSpinBox>("spBoxReceiverRefLatitude")->text(), QString("33.50000000"));
    QCOMPARE(child<QDoubleSpinBox>("spBoxReceiverRefAltitude")->text(), QString());
    const GeoCoordinate before = model->givenReceiverRefCoordinates();
    {
        // The block ends the answerer before the second Save, which is expected to succeed without
        // a message.
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        click("btnSaveConfiguration");
        QVERIFY(boxes.waitForBoxes(1));
        QVERIFY2(boxes.texts().last().contains("Altitude, m"), qPrintable(boxes.texts().last()));
        QVERIFY(model->givenReceiverRefCoordinates() == before);
    }
    // Only the missing altitude is typed; the latitude and longitude are saved from the fields as
    // Fixed filled them.
    type("spBoxReceiverRefAltitude", "120");
    click("btnSaveConfiguration");
    const GeoCoordinate given = model->givenReceiverRefCoordinates();
    QCOMPARE(given.latitude, -33.5 * kDeg);
    QCOMPARE(given.longitude, 151.25 * kDeg);
    QCOMPARE(given.altitude, 120.0);
    QCOMPARE(model->receiverRefCoordinatesMode(), REF_COORDINATES_GIVEN);
}

// Every spin box of the dialog, typed into as a user types: a comma is no
// thousands separator, and a minus in a field without negative numbers (the
// hemisphere buttons give the sign) is not dropped to leave 1; the text is
// refused whether the user clicks Save straight away or presses Return first,
// and it stays in the field.
void TestDisplaySettingsWidget::groupSeparatorIsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("returnFirst");
    const QList<QPair<QString, QString>> fields = {
        {"spBoxReceiverRefLatitude", QString::fromUtf8("Latitude, °")},
        {"spBoxReceiverRefLongitude", QString::fromUtf8("Longitude, °")},
        {"spBoxReceiverRefAltitude", "Altitude, m"},
        {"spBoxMaxNumber", "Points"}};
    for (const auto& field : fields) {
        QStringList texts = {"0,500", "1,000.5", "1,000"};
        // The altitude is left out because -1 is valid there. That makes 3 fields with 4 texts and
        // 1 with 3, each with and without Return: 30 rows.
        if (field.first != QLatin1String("spBoxReceiverRefAltitude"))
            texts << "-1";
        for (const QString& typed : qAsConst(texts)) {
            for (const bool returnFirst : {false, true}) {
                const QString row =
                    QString("%1 %2%3").arg(field.second, typed, returnFirst ? ", Return" : "");
                QTest::newRow(qPrintable(row))
                    << field.first << field.second << typed << returnFirst;
            }
        }
    }
}

void TestDisplaySettingsWidget::groupSeparatorIsRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(bool, returnFirst);

    const GeoCoordinate before = saveGivenReference();
    QSignalSpy points(dialog.data(), &DisplaySettingsWidget::setMaxNumberPoints);
    // Like the spy above, started after the reference was saved, so zero means that the refused
    // Save signalled nothing.
    QSignalSpy references(model.get(), &Model::receiverRefCoordinatesChanged);

    ModalBoxAnswerer boxes(QMessageBox::Ok);
    // The common base class is needed because the point count is a QSpinBox and the coordinates
    // are QDoubleSpinBox.
    auto* box = child<QAbstractSpinBox>(qPrintable(field));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    // Typing over a selection replaces the old number the way a user does, without calling clear()
    // on the field.
    box->selectAll();
    QTest::keyClicks(box, typed);
    // Return makes a spin box interpret its text at once, before Save looks at it, so a correction
    // made at that moment would hide the bad input.
    if (returnFirst)
        QTest::keyClick(box, Qt::Key_Return);
    click("btnSaveConfiguration");
    // Losing the focus is another moment when a spin box interprets its text. This confirms that
    // it happened, and the last check shows the typed text survived it.
    QVERIFY(!box->hasFocus());

    QVERIFY(boxes.waitForBoxes(1));
    QVERIFY2(boxes.texts().last().contains(label), qPrintable(boxes.texts().last()));
    QVERIFY(boxes.texts().last().contains("Nothing was saved"));
    QVERIFY(model->givenReceiverRefCoordinates() == before);
    QCOMPARE(references.count(), 0);
    QCOMPARE(model->maxNumberPoints(), 77);
    QCOMPARE(points.count(), 0);
    QCOMPARE(box->text(), typed);
}

void TestDisplaySettingsWidget::pointsSaved_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("signalled");
    QTest::addColumn<int>("modelPoints");
    QTest::newRow("36000") << 36000 << 36000 << 36000;
    // The signal carries the 0 that was typed, while the Model reports 1 afterwards, so the two
    // values are expected separately.
    QTest::newRow("0: the track keeps one point") << 0 << 0 << 1;
    QTest::newRow("10") << 10 << 10 << 10;
}

void TestDisplaySettingsWidget::pointsSaved()
{
    QFETCH(int, typed);
    QFETCH(int, signalled);
    QFETCH(int, modelPoints);
    QSignalSpy points(dialog.data(), &DisplaySettingsWidget::setMaxNumberPoints);
    auto* field = child<QSpinBox>("spBoxMaxNumber");
    // Selected first so the digits replace the number already in the field.
    field->selectAll();
    QTest::keyClicks(field, QString::number(typed));
    click("btnSaveConfiguration");
    QCOMPARE(points.count(), 1);
    QCOMPARE(points.at(0).at(0).toInt(), signalled);
    QCOMPARE(model->maxNumberPoints(), modelPoints);
    // No position was ever set, so the coordinate fields are empty here; in Average mode that does
    // not stop the points from being saved, and the mode stays as it was.
    QCOMPARE(model->receiverRefCoordinatesMode(), REF_COORDINATES_MEAN);
}

void TestDisplaySettingsWidget::withoutModelSaveDoesNothing()
{
    // setModel is never called on this dialog, so Save has to cope with having no Model and must
    // not announce a point count either.
    DisplaySettingsWidget alone;
    QSignalSpy points(&alone, &DisplaySettingsWidget::setMaxNumberPoints);
    QTest::mouseClick(alone.findChild<QPushButton*>("btnSaveConfiguration"), Qt::LeftButton);
    QCOMPARE(points.count(), 0);
}

// Creates the QApplication before the test object runs, as widgets cannot be built without one.
QTEST_MAIN(TestDisplaySettingsWidget)
#include "tst_displaysettingswidget.moc"
