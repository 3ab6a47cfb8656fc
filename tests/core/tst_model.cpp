/*
 * Checks how a Model turns a stream of receiver positions into a sliding mean used as reference,
 * and which signals it sends while doing so. Each test builds its own Model, feeds it positions
 * through setReceiverCoordinates and compares the stored mean, the number of points in the window
 * and the recorded signals. In mean mode a new mean goes out on receiverRefCoordinatesChanged, in
 * given mode on receiverRefCoordForTrackChanged, while the mean itself is kept up in both.
 * Recorders must be attached after the preparing calls, or their signals would be counted too.
 */
#include "core/model.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Latitude and longitude are fixed, so the mean place must stay at 0.5 and 0.25 however many
// points are averaged, and a test can follow the altitude alone.
GeoCoordinate atAltitude(double altitude)
{
    return GeoCoordinate(0.5, 0.25, altitude);
}

// The names of the Model's signals in the order they came.
class SignalLog : public QObject
{
public:
    // One list for six signals keeps their relative order, which separate QSignalSpy objects can't
    // show. Passing this as context ends the connections with the log, so no lambda writes to a
    // destroyed list.
    explicit SignalLog(Model* model)
    {
        connect(model, &Model::interfaceModeChanged, this, [this] { names << "interfaceMode"; });
        connect(model, &Model::receiverRefCoordinatesModeChanged, this,
                [this] { names << "refMode"; });
        connect(model, &Model::receiverRefCoordinatesChanged, this, [this] { names << "ref"; });
        connect(model, &Model::receiverCoordinatesChanged, this, [this] { names << "receiver"; });
        connect(model, &Model::receiverRefCoordForTrackChanged, this,
                [this] { names << "refForTrack"; });
        connect(model, &Model::resetReceiverRefCoordinatesSignal, this,
                [this] { names << "reset"; });
    }
    QStringList names;
};

// Counts from the end: with five altitudes fed and three points in the window, mid(2) gives the
// last three. This holds only if the model took every position in fed and wasn't reset in between.
QVector<double> windowAltitudes(Model& model, const QVector<double>& fed)
{
    // The window holds the newest windowPointCount() of the positions fed.
    return fed.mid(fed.size() - model.windowPointCount());
}

} // namespace

// Qt Test runs each private slot as a test of its own, except that a slot ending in _data fills
// the table for the slot of the same name, which then runs once per row.
class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void interfaceModeIsAlwaysAnnounced();
    void referenceModeIsStoredAndAnnounced();
    void givenReferenceIsAnnouncedNotStored();

    void firstPositionBecomesTheMean();
    void runningMean();
    void invalidPositionChangesNothing();
    void positionOffTheEarthChangesNothing_data();
    void positionOffTheEarthChangesNothing();
    void positionsAtTheEdgesAreTaken_data();
    void positionsAtTheEdgesAreTaken();
    void placeWithoutHeightTakenWithoutIt_data();
    void placeWithoutHeightTakenWithoutIt();
    void slidingWindow();
    void shrinkingTheWindow();
    void growingTheWindow();
    void slidingMeanFollowsTheLastPoints_data();
    void slidingMeanFollowsTheLastPoints();
    void windowOfZeroKeepsOnePoint();

    void givenModeFeedsTheTrackOnly();
    void resetInMeanMode();
    void resetInGivenMode();
};

// Fixes the starting point other tests build on: mean mode is the default, so they don't set it,
// and the window of 3600 is large enough that short runs never slide.
void TestModel::initialState()
{
    Model model;
    QCOMPARE(model.interfaceMode(), INTERFACE_NMEA);
    QCOMPARE(model.receiverRefCoordinatesMode(), REF_COORDINATES_MEAN);
    QCOMPARE(model.receiverRefCoordinates(), GeoCoordinate(true));
    QCOMPARE(model.receiverCoordinates(), GeoCoordinate(true));
    QCOMPARE(model.givenReceiverRefCoordinates(), GeoCoordinate(true));
    QCOMPARE(model.maxNumberPoints(), 3600);
    QCOMPARE(model.windowPointCount(), 0);
}

// NMEA is already the mode of a new model, so the first call changes nothing and must still send
// the signal. A guard that skips equal values would give a count of 1 here.
void TestModel::interfaceModeIsAlwaysAnnounced()
{
    Model model;
    QSignalSpy spy(&model, &Model::interfaceModeChanged);
    model.setInterfaceMode(INTERFACE_NMEA);
    model.setInterfaceMode(INTERFACE_BINARY);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<INTERFACE_MODE>(), INTERFACE_NMEA);
    QCOMPARE(spy.at(1).at(0).value<INTERFACE_MODE>(), INTERFACE_BINARY);
    QCOMPARE(model.interfaceMode(), INTERFACE_BINARY);
}

void TestModel::referenceModeIsStoredAndAnnounced()
{
    Model model;
    QSignalSpy spy(&model, &Model::receiverRefCoordinatesModeChanged);
    // A spy that failed to connect would also report a count of 0, so this tells a broken
    // connection from a signal that wasn't sent.
    QVERIFY(spy.isValid());
    model.setReceiverRefCoordinatesMode(REF_COORDINATES_GIVEN);
    QCOMPARE(model.receiverRefCoordinatesMode(), REF_COORDINATES_GIVEN);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<ReceiverRefCoordinatesMode>(), REF_COORDINATES_GIVEN);
}

// Two setters with similar names are told apart: setReceiverRefCoordinates only sends its argument
// on, leaving both the mean and the given reference as they were, while
// setGivenReceiverRefCoordinates stores its argument and sends no reference signal.
void TestModel::givenReferenceIsAnnouncedNotStored()
{
    Model model;
    model.setReceiverCoordinates(atAltitude(10));
    const GeoCoordinate given(0.1, 0.2, 300.0);
    QSignalSpy spy(&model, &Model::receiverRefCoordinatesChanged);
    model.setReceiverRefCoordinates(given);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<GeoCoordinate>(), given);
    QCOMPARE(model.receiverRefCoordinates(), atAltitude(10)); // the mean stays
    QCOMPARE(model.givenReceiverRefCoordinates(), GeoCoordinate(true));

    model.setGivenReceiverRefCoordinates(given);
    QCOMPARE(model.givenReceiverRefCoordinates(), given);
    QCOMPARE(spy.count(), 1); // storing it says nothing
}

// The spies hold the arguments and the log holds the order: the position is announced before the
// mean that includes it. With a single point, the mean is that point.
void TestModel::firstPositionBecomesTheMean()
{
    Model model;
    SignalLog log(&model);
    QSignalSpy ref(&model, &Model::receiverRefCoordinatesChanged);
    QSignalSpy receiver(&model, &Model::receiverCoordinatesChanged);
    const GeoCoordinate p(0.7, -1.1, 123.0);
    model.setReceiverCoordinates(p);

    QCOMPARE(model.receiverRefCoordinates(), p);
    QCOMPARE(model.receiverCoordinates(), p);
    QCOMPARE(model.windowPointCount(), 1);
    QCOMPARE(receiver.count(), 1);
    QCOMPARE(receiver.at(0).at(0).value<GeoCoordinate>(), p);
    QCOMPARE(ref.count(), 1);
    QCOMPARE(ref.at(0).at(0).value<GeoCoordinate>(), p);
    QCOMPARE(log.names, (QStringList{"receiver", "ref"}));
}

void TestModel::runningMean()
{
    Model model;
    QSignalSpy ref(&model, &Model::receiverRefCoordinatesChanged);
    for (double altitude : {10.0, 20.0, 30.0})
        model.setReceiverCoordinates(atAltitude(altitude));
    // One announcement per position, not one at the end. The last one must carry the mean of all
    // three, (10 + 20 + 30) / 3 = 20, and agree with the getter.
    QCOMPARE(ref.count(), 3);
    const GeoCoordinate mean = ref.last().at(0).value<GeoCoordinate>();
    QVERIFY(std::fabs(mean.altitude - 20.0) < 1e-12);
    QVERIFY(std::fabs(mean.latitude - 0.5) < 1e-15);
    QVERIFY(std::fabs(mean.longitude - 0.25) < 1e-15);
    QVERIFY(mean.isValid());
    QCOMPARE(model.receiverRefCoordinates(), mean);
    QCOMPARE(model.windowPointCount(), 3);
}

void TestModel::invalidPositionChangesNothing()
{
    Model model;
    model.setReceiverCoordinates(atAltitude(10));
    SignalLog log(&model);
    GeoCoordinate invalid = atAltitude(1000);
    // Only the flag marks this position as unusable, its numbers are ordinary ones. Had it been
    // counted, the mean altitude would be (10 + 1000) / 2 = 505.
    invalid.valid = false;
    model.setReceiverCoordinates(invalid);
    model.setReceiverCoordinates(GeoCoordinate(false));
    QVERIFY(log.names.isEmpty());
    QCOMPARE(model.receiverRefCoordinates(), atAltitude(10));
    QCOMPARE(model.receiverCoordinates(), atAltitude(10));
    QCOMPARE(model.windowPointCount(), 1);
}

// The finite rows lie just outside the limits as well as far off: 1.5708 is slightly more than pi
// / 2 and -6.2832 slightly less than -2 pi. NaN needs rows of its own because every ordered
// comparison with it is false, so a check written as "greater than the limit" lets it pass.
void TestModel::positionOffTheEarthChangesNothing_data()
{
    QTest::addColumn<GeoCoordinate>("position");
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("NaN latitude") << GeoCoordinate(nan, 0.25, 10.0);
    QTest::newRow("NaN longitude") << GeoCoordinate(0.5, nan, 10.0);
    QTest::newRow("infinite latitude") << GeoCoordinate(inf, 0.25, 10.0);
    QTest::newRow("infinite longitude") << GeoCoordinate(0.5, -inf, 10.0);
    QTest::newRow("latitude beyond the pole") << GeoCoordinate(1.5708, 0.25, 10.0);
    QTest::newRow("latitude 1e12 rad") << GeoCoordinate(1e12, 0.25, 10.0);
    QTest::newRow("longitude beyond a turn") << GeoCoordinate(0.5, -6.2832, 10.0);
}

// Counterpart of the refused positions: the limits themselves belong to the accepted range, so a
// check with "less than" in place of "less than or equal" fails at the poles. The two altitudes
// show that great heights and heights below zero still count as heights.
void TestModel::positionsAtTheEdgesAreTaken_data()
{
    QTest::addColumn<GeoCoordinate>("position");
    const double pi = 3.141592653589793;
    QTest::newRow("north pole") << GeoCoordinate(pi / 2, 0.0, 0.0);
    QTest::newRow("south pole") << GeoCoordinate(-pi / 2, 0.0, 0.0);
    QTest::newRow("longitude -2 pi") << GeoCoordinate(0.5, -2 * pi, 0.0);
    QTest::newRow("geostationary height") << atAltitude(35786000.0);
    QTest::newRow("below the sea") << atAltitude(-430.0);
}

void TestModel::positionsAtTheEdgesAreTaken()
{
    QFETCH(GeoCoordinate, position);
    Model model;
    QSignalSpy ref(&model, &Model::receiverRefCoordinatesChanged);
    model.setReceiverCoordinates(position);
    QCOMPARE(ref.count(), 1);
    QCOMPARE(model.receiverRefCoordinates(), position);
    QCOMPARE(model.windowPointCount(), 1);
}

// After the refused position, 20, 30 and 40 push the 10 out of the window of three, giving a mean
// of 30. A mean kept by adding and subtracting can't recover from a NaN, since NaN minus NaN is
// still NaN; the later points make such damage visible.
void TestModel::positionOffTheEarthChangesNothing()
{
    // Such a point would spoil the running mean after it left the window.
    QFETCH(GeoCoordinate, position);
    Model model;
    model.setMaxNumberPoints(3);
    model.setReceiverCoordinates(atAltitude(10));
    SignalLog log(&model);
    model.setReceiverCoordinates(position);
    QVERIFY(log.names.isEmpty());
    QCOMPARE(model.receiverRefCoordinates(), atAltitude(10));
    QCOMPARE(model.receiverCoordinates(), atAltitude(10));
    QCOMPARE(model.windowPointCount(), 1);

    for (double altitude : {20.0, 30.0, 40.0})
        model.setReceiverCoordinates(atAltitude(altitude));
    QVERIFY(std::fabs(model.receiverRefCoordinates().altitude - 30.0) < 1e-12);
    QVERIFY(std::fabs(model.receiverRefCoordinates().latitude - 0.5) < 1e-15);
    QVERIFY(std::fabs(model.receiverRefCoordinates().longitude - 0.25) < 1e-15);
}

// In contrast to a bad latitude or longitude, a bad altitude doesn't get the position refused. For
// the huge row, 1e308 + 10 is again 1e308 in a double, and two such values add up to infinity.
void TestModel::placeWithoutHeightTakenWithoutIt_data()
{
    QTest::addColumn<double>("altitude");
    QTest::newRow("no height (NaN)") << std::nan("");
    QTest::newRow("infinite altitude") << std::numeric_limits<double>::infinity();
    // Finite, but the sums of the mean overflow or lose the other points.
    QTest::newRow("huge altitude") << 1e308;
    QTest::newRow("altitude -1e9 m") << -1e9;
}

// A place whose height is missing or none a receiver has: its latitude and
// longitude count in the mean, its height does not, and it holds none.
void TestModel::placeWithoutHeightTakenWithoutIt()
{
    QFETCH(double, altitude);
    Model model;
    model.setMaxNumberPoints(3);
    model.setReceiverCoordinates(atAltitude(10));
    SignalLog log(&model);
    model.setReceiverCoordinates(GeoCoordinate(0.7, 0.45, altitude));
    QCOMPARE(log.names, (QStringList{"receiver", "ref"}));
    QCOMPARE(model.windowPointCount(), 2);
    // Holds for the finite rows too: an altitude out of range is replaced by NaN in the stored
    // position, not passed on as it came.
    QVERIFY(std::isnan(model.receiverCoordinates().altitude));
    // Place and height are averaged over different numbers of points: latitude (0.5 + 0.7) / 2 =
    // 0.6 and longitude (0.25 + 0.45) / 2 = 0.35 use both, the altitude stays 10 because just one
    // point has a height.
    QVERIFY(std::fabs(model.receiverRefCoordinates().latitude - 0.6) < 1e-12);
    QVERIFY(std::fabs(model.receiverRefCoordinates().longitude - 0.35) < 1e-12);
    QCOMPARE(model.receiverRefCoordinates().altitude, 10.0);

    // The point with the height slides out: no height is left in the window.
    model.setReceiverCoordinates(GeoCoordinate(0.7, 0.45, std::nan("")));
    model.setReceiverCoordinates(GeoCoordinate(0.7, 0.45, std::nan("")));
    QVERIFY(std::isnan(model.receiverRefCoordinates().altitude));
    QVERIFY(std::fabs(model.receiverRefCoordinates().latitude - 0.7) < 1e-12);
    // Having had no height in the window must not leave the mean at NaN for good: the 40 is now
    // the only height among three points, so it is the whole mean altitude.
    model.setReceiverCoordinates(atAltitude(40));
    QCOMPARE(model.receiverRefCoordinates().altitude, 40.0);

    // A fresh start after a reset holds the zero mean.
    model.resetReceiverRefCoordinates();
    QCOMPARE(model.receiverRefCoordinates(), GeoCoordinate(true));
    model.setReceiverCoordinates(GeoCoordinate(0.7, 0.45, altitude));
    // The altitude of the zero mean must not survive as a height of 0 when the first position
    // after the reset has none.
    QVERIFY(std::isnan(model.receiverRefCoordinates().altitude));
    QCOMPARE(model.receiverRefCoordinates().latitude, 0.7);
}

// The fourth point pushes out the 10, leaving (20 + 30 + 40) / 3 = 30. A mean over all four would
// be 25.
void TestModel::slidingWindow()
{
    Model model;
    model.setMaxNumberPoints(3);
    for (double altitude : {10.0, 20.0, 30.0, 40.0})
        model.setReceiverCoordinates(atAltitude(altitude));
    QVERIFY(std::fabs(model.receiverRefCoordinates().altitude - 30.0) < 1e-12);
    QCOMPARE(model.windowPointCount(), 3);
    QCOMPARE(model.receiverCoordinates(), atAltitude(40));
}

// Shrinking takes effect on the stored mean at once: of 20, 30 and 40 the oldest is dropped, so
// (30 + 40) / 2 = 35. The signal waits for the next position, which gives (40 + 60) / 2 = 50.
void TestModel::shrinkingTheWindow()
{
    Model model;
    model.setMaxNumberPoints(3);
    for (double altitude : {10.0, 20.0, 30.0, 40.0})
        model.setReceiverCoordinates(atAltitude(altitude));
    QSignalSpy ref(&model, &Model::receiverRefCoordinatesChanged);
    model.setMaxNumberPoints(2);
    QCOMPARE(ref.count(), 0); // published with the next position
    QCOMPARE(model.maxNumberPoints(), 2);
    QCOMPARE(model.windowPointCount(), 2);
    QVERIFY(std::fabs(model.receiverRefCoordinates().altitude - 35.0) < 1e-12);

    // The window now holds 30 and 40: the next point pushes 30 out.
    model.setReceiverCoordinates(atAltitude(60));
    QCOMPARE(ref.count(), 1);
    QVERIFY(std::fabs(model.receiverRefCoordinates().altitude - 50.0) < 1e-12);
}

// A larger window doesn't bring back the 10 that already left, so count and mean stay as they are
// until new positions arrive.
void TestModel::growingTheWindow()
{
    Model model;
    model.setMaxNumberPoints(2);
    for (double altitude : {10.0, 20.0, 30.0})
        model.setReceiverCoordinates(atAltitude(altitude));
    QVERIFY(std::fabs(model.receiverRefCoordinates().altitude - 25.0) < 1e-12);
    model.setMaxNumberPoints(4);
    QCOMPARE(model.windowPointCount(), 2);
    QVERIFY(std::fabs(model.receiverRefCoordinates().altitude - 25.0) < 1e-12);
    // Fills further as a cumulative mean: 20, 30, 40, 50, then slides.
    model.setReceiverCoordinates(atAltitude(40));
    model.setReceiverCoordinates(atAltitude(50));
    QCOMPARE(model.windowPointCount(), 4);
    QVERIFY(std::fabs(model.receiverRefCoordinates().altitude - 35.0) < 1e-12);
    // The window is full again at four points, so the 20 leaves and the mean is (30 + 40 + 50 +
    // 100) / 4 = 55.
    model.setReceiverCoordinates(atAltitude(100));
    QCOMPARE(model.windowPointCount(), 4);
    QVERIFY(std::fabs(model.receiverRefCoordinates().altitude - 55.0) < 1e-12);
}

// A resizeAt of -1 never matches a point index, so resizeTo is unused in those rows. With a
// heightlessEvery of 1 no point has a height. With -3 just the points 0, 3, 6 and so on have one,
// so a window of three holds exactly one height at any time.
void TestModel::slidingMeanFollowsTheLastPoints_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("resizeAt");
    QTest::addColumn<int>("resizeTo");
    QTest::addColumn<int>("heightlessEvery"); // every n-th point has no height; 0 none

    QTest::newRow("window 1") << 1 << -1 << 0 << 0;
    QTest::newRow("window 5") << 5 << -1 << 0 << 0;
    QTest::newRow("window larger than the run") << 100 << -1 << 0 << 0;
    QTest::newRow("shrink while full") << 8 << 20 << 3 << 0;
    QTest::newRow("shrink while filling") << 30 << 5 << 2 << 0;
    QTest::newRow("grow while full") << 3 << 10 << 7 << 0;
    QTest::newRow("window 1, every second without height") << 1 << -1 << 0 << 2;
    QTest::newRow("window 5, every third without height") << 5 << -1 << 0 << 3;
    QTest::newRow("window 3, two of three without height") << 3 << -1 << 0 << -3;
    QTest::newRow("shrink while full, every second without height") << 8 << 20 << 3 << 2;
    QTest::newRow("grow while full, every third without height") << 3 << 10 << 7 << 3;
    QTest::newRow("none with a height") << 5 << 20 << 2 << 1;
}

// Compares the model's mean after every point with one summed afresh from the newest altitudes, so
// an error that builds up or a wrong point dropped shows at the point where it happens.
void TestModel::slidingMeanFollowsTheLastPoints()
{
    QFETCH(int, window);
    QFETCH(int, resizeAt);
    QFETCH(int, resizeTo);
    QFETCH(int, heightlessEvery);

    Model model;
    model.setMaxNumberPoints(window);
    QVector<double> fed;
    for (int i = 0; i < 40; ++i) {
        // Resizes before point i is fed. In the row from 8 to 3 at 20, the window keeps points 17
        // to 19, and feeding point 20 then pushes out 17.
        if (i == resizeAt)
            model.setMaxNumberPoints(resizeTo);
        // A negative n: only every n-th point has a height.
        const bool heightless = heightlessEvery > 0 ? i % heightlessEvery == 0
                                                    : heightlessEvery < 0 && i % -heightlessEvery != 0;
        // The sine makes the heights rise and fall unevenly, so dropping the wrong point changes
        // the mean. In a plain series with equal steps some mistakes could cancel out.
        const double altitude = heightless ? std::nan("") : 100.0 + 37.0 * std::sin(i * 0.7) + i;
        fed << altitude;
        model.setReceiverCoordinates(atAltitude(altitude));

        // The window size comes from the model, which ties its count to its mean: a count that
        // doesn't match the points averaged gives a different expected value.
        const QVector<double> held = windowAltitudes(model, fed);
        double sum = 0.0;
        int heights = 0;
        for (double a : held) {
            if (!std::isnan(a)) {
                sum += a;
                ++heights;
            }
        }
        const QString point = QStringLiteral("point %1").arg(i);
        if (heights == 0) {
            QVERIFY2(std::isnan(model.receiverRefCoordinates().altitude), qPrintable(point));
        } else {
            const double expected = sum / heights;
            QVERIFY2(std::fabs(model.receiverRefCoordinates().altitude - expected) < 1e-9, qPrintable(point));
        }
        // Checked for points without a height as well, since their latitude still counts.
        QVERIFY2(std::fabs(model.receiverRefCoordinates().latitude - 0.5) < 1e-12, qPrintable(point));
        QVERIFY(model.windowPointCount() <= model.maxNumberPoints());
    }
}

// Sizes below one are raised to one, which keeps the mean from being divided by zero points.
// Shrinking from three points to one keeps the newest, 30.
void TestModel::windowOfZeroKeepsOnePoint()
{
    Model model;
    for (double altitude : {10.0, 20.0, 30.0})
        model.setReceiverCoordinates(atAltitude(altitude));
    model.setMaxNumberPoints(0);
    QCOMPARE(model.maxNumberPoints(), 1);
    QCOMPARE(model.windowPointCount(), 1);
    QVERIFY(std::fabs(model.receiverRefCoordinates().altitude - 30.0) < 1e-12);

    QSignalSpy ref(&model, &Model::receiverRefCoordinatesChanged);
    model.setReceiverCoordinates(atAltitude(70));
    const GeoCoordinate mean = ref.last().at(0).value<GeoCoordinate>();
    // A division by an empty window would show up here as NaN or infinity in the published mean.
    QVERIFY(std::isfinite(mean.latitude) && std::isfinite(mean.altitude));
    QVERIFY(std::fabs(mean.altitude - 70.0) < 1e-12);

    model.setMaxNumberPoints(-5);
    QCOMPARE(model.maxNumberPoints(), 1);
    model.resetReceiverRefCoordinates();
    model.setReceiverCoordinates(atAltitude(5));
    QVERIFY(std::fabs(model.receiverRefCoordinates().altitude - 5.0) < 1e-12);
}

// Given mode only changes where the mean is announced. It is still computed from each position, so
// the second track signal carries (10 + 30) / 2 = 20, and the plain reference signal stays silent
// until a given reference is set.
void TestModel::givenModeFeedsTheTrackOnly()
{
    Model model;
    model.setReceiverRefCoordinatesMode(REF_COORDINATES_GIVEN);
    SignalLog log(&model);
    QSignalSpy track(&model, &Model::receiverRefCoordForTrackChanged);
    QSignalSpy receiver(&model, &Model::receiverCoordinatesChanged);
    model.setReceiverCoordinates(atAltitude(10));
    model.setReceiverCoordinates(atAltitude(30));
    QCOMPARE(log.names, (QStringList{"receiver", "refForTrack", "receiver", "refForTrack"}));
    QCOMPARE(receiver.count(), 2);
    QCOMPARE(receiver.at(1).at(0).value<GeoCoordinate>(), atAltitude(30));
    QVERIFY(std::fabs(track.at(1).at(0).value<GeoCoordinate>().altitude - 20.0) < 1e-12);

    // The given reference is announced on the reference signal, the mean untouched.
    const GeoCoordinate given(0.2, 0.3, 4.0);
    QSignalSpy ref(&model, &Model::receiverRefCoordinatesChanged);
    model.setReceiverRefCoordinates(given);
    QCOMPARE(ref.count(), 1);
    QCOMPARE(ref.at(0).at(0).value<GeoCoordinate>(), given);
    QVERIFY(std::fabs(model.receiverRefCoordinates().altitude - 20.0) < 1e-12);
}

// The zero mean is announced before the reset signal, so a receiver of the latter finds the
// reference already cleared. If the old points were still counted, the 90 at the end would give
// (10 + 20 + 90) / 3 = 40.
void TestModel::resetInMeanMode()
{
    Model model;
    for (double altitude : {10.0, 20.0})
        model.setReceiverCoordinates(atAltitude(altitude));
    SignalLog log(&model);
    QSignalSpy ref(&model, &Model::receiverRefCoordinatesChanged);
    QSignalSpy reset(&model, &Model::resetReceiverRefCoordinatesSignal);
    model.resetReceiverRefCoordinates();

    QCOMPARE(log.names, (QStringList{"ref", "reset"}));
    QCOMPARE(ref.at(0).at(0).value<GeoCoordinate>(), GeoCoordinate(true));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.windowPointCount(), 0);
    QCOMPARE(model.receiverCoordinates(), atAltitude(20)); // the last position stays

    // The mean starts over: the next position is the whole mean.
    model.setReceiverCoordinates(atAltitude(90));
    QCOMPARE(model.receiverRefCoordinates(), atAltitude(90));
}

// As with new positions, the mode decides which signal carries the zero mean. The mode is set
// before the log is attached, so its own signal isn't in the list.
void TestModel::resetInGivenMode()
{
    Model model;
    model.setReceiverCoordinates(atAltitude(10));
    model.setReceiverRefCoordinatesMode(REF_COORDINATES_GIVEN);
    SignalLog log(&model);
    QSignalSpy track(&model, &Model::receiverRefCoordForTrackChanged);
    model.resetReceiverRefCoordinates();
    QCOMPARE(log.names, (QStringList{"refForTrack", "reset"}));
    QCOMPARE(track.at(0).at(0).value<GeoCoordinate>(), GeoCoordinate(true));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
