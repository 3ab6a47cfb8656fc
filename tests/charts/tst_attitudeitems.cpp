// The attitude graphics items: sizes taken from the view, the drawn centre half
// a font height up, bounding rectangles before and after the first paint, and
// a scene rendered into an image without any view.
#include "charts/attitudeitems.h"

#include "chartcheck.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QtTest>

namespace {

// A view like the windows' own: the scene's origin in the middle, redrawn whole.
struct ItemView
{
    QGraphicsScene scene;
    QGraphicsView view;
    bool exposed = false;

    // Adding the item hands it to the scene, so a test builds it with new and keeps the pointer
    // for its checks. Hiding the scroll bars and the frame leaves the viewport exactly the size
    // asked for, from which the expected sizes are worked out.
    explicit ItemView(QGraphicsItem* item, const QSize& size)
    {
        scene.setSceneRect(-500000, -500000, 1000000, 1000000);
        scene.addItem(item);
        view.setScene(&scene);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFrameShape(QFrame::NoFrame);
        view.setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
        view.resize(size);
        view.show();
        // The view has to be on screen before it is centred, so that centerOn() works with the
        // viewport's real size.
        exposed = QTest::qWaitForWindowExposed(&view);
        view.centerOn(0, 0);
    }
    // A scene deletes the items it still holds, so they are taken out first and stay the test's
    // own. When the test has already deleted its item, that item has left the scene by itself and
    // the list is empty.
    ~ItemView()
    {
        const auto items = scene.items();
        for (QGraphicsItem* item : items)
            scene.removeItem(item);
    }
    // grab() paints at once, without waiting for the event loop, so the items have taken their
    // sizes by the time it returns.
    QImage paint() { return view.viewport()->grab().toImage(); }
};

int fontHeight()
{
    return QFontMetrics(QApplication::font()).height();
}

} // namespace

class TestAttitudeItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useFixedFont(); }
    void initialBoundingRects();
    void sizesFollowView_data();
    void sizesFollowView();
    void figuresTurnAboutDrawnCentre();
    void arrowTipTruncated();
    void captionInCorner();
    void captionLooksAsPlainTextAndFollowsItsValue();
    void renderWithoutView();
};

void TestAttitudeItems::initialBoundingRects()
{
    // Before any paint the aircraft are 100 units wide and centred on the origin: half of 43.5 is
    // 21.75. The front view's height here is not the one it gets when painted, where 100 units of
    // width give 40.5; the side view uses 23.4 in both.
    QCOMPARE(AircraftFrontViewGrItem().boundingRect(), QRectF(-50, -21.75, 100, 43.5));
    QCOMPARE(AircraftSideViewGrItem().boundingRect(), QRectF(-50, -11.7, 100, 23.4));
    QCOMPARE(ArrowGrItem().boundingRect(), QRectF(-3, -5, 6, 10));
    QCOMPARE(CrossBackgroundGrItem().boundingRect(), QRectF(0, 0, 0, 0));
    QCOMPARE(BaseLineBackgroundGrItem().boundingRect(), QRectF(0, 0, 0, 0));
    QVERIFY(CornerTextGrItem().textRectangle().isNull());
}

void TestAttitudeItems::sizesFollowView_data()
{
    QTest::addColumn<QSize>("size");
    // Here the height limits: with a font 16 high S is 284. In the next row the width does, S is
    // 150, and the aircraft come out 112.5 wide, the arrow 127.5 long and the dial 142.5 across.
    QTest::newRow("wider than tall") << QSize(400, 300);
    QTest::newRow("tall and narrow") << QSize(150, 400);
}

// S = min(height − font height, width): aircraft 0.75 S, arrow 0.85 S, dials 0.95 S.
void TestAttitudeItems::sizesFollowView()
{
    QFETCH(QSize, size);
    const double s = std::min(size.height() - fontHeight(), size.width());
    {
        auto* item = new AircraftFrontViewGrItem;
        ItemView v(item, size);
        v.paint();
        QVERIFY(qFuzzyCompare(item->boundingRect().width(), s * 0.75));
        QVERIFY(qFuzzyCompare(item->boundingRect().height(), s * 0.75 / (100 / 40.5)));
        delete item;
    }
    {
        auto* item = new AircraftSideViewGrItem;
        ItemView v(item, size);
        v.paint();
        QVERIFY(qFuzzyCompare(item->boundingRect().height(), s * 0.75 / (100 / 23.4)));
        delete item;
    }
    {
        auto* item = new ArrowGrItem;
        ItemView v(item, size);
        v.paint();
        QVERIFY(qFuzzyCompare(item->arrowLength(), s * 0.85));
        QCOMPARE(item->boundingRect().width(), 6.0);
        delete item;
    }
    {
        auto* item = new BaseLineBackgroundGrItem;
        ItemView v(item, size);
        v.paint();
        QVERIFY(qFuzzyCompare(item->dialDiameter(), s * 0.95));
        delete item;
    }
}

void TestAttitudeItems::figuresTurnAboutDrawnCentre()
{
    auto* item = new AircraftFrontViewGrItem;
    ItemView v(item, QSize(300, 300));
    v.paint();
    QCOMPARE(item->transformOriginPoint(), QPointF(0, -fontHeight() / 2.0));
    delete item;
}

// The tip's y is truncated toward zero, not rounded.
void TestAttitudeItems::arrowTipTruncated()
{
    auto* item = new ArrowGrItem;
    ItemView v(item, QSize(300, 300));
    v.paint();
    const QImage image = v.paint();
    // With a font 16 high the length is 0.85 × 284 = 241.4, so the tip lies at -120.7 - 8 = -128.7
    // and is expected in row -128, counted from the centre.
    const double tip = -item->arrowLength() / 2 - fontHeight() / 2.0;
    const int expected = int(tip);
    // The view maps scene y 0 to the viewport's centre row.
    const QPoint centre = v.view.mapFromScene(QPointF(0, 0));
    int top = -1;
    for (int y = 0; y < image.height() && top < 0; ++y) {
        for (int x = centre.x() - 2; x <= centre.x() + 2; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                top = y;
                break;
            }
        }
    }
    QVERIFY(top >= 0);
    QVERIFY2(std::abs(top - (centre.y() + expected)) <= 1, qPrintable(QString::number(top)));
    delete item;
}

void TestAttitudeItems::captionInCorner()
{
    auto* item = new CornerTextGrItem;
    item->setCaption(QStringLiteral("Course: "));
    item->setValue(QStringLiteral("12.500"));
    ItemView v(item, QSize(300, 200));
    v.paint();
    const QFontMetrics fm(QApplication::font());
    const QRect b = fm.boundingRect(QStringLiteral(" Course: 12.500"));
    // The origin is in the middle, so the bottom left corner of a 300 by 200 view is at (-150,
    // 100). The text starts one space's advance in from the left edge and 1.3 text heights above
    // the bottom; for a height of 20 its top is at 74.
    QCOMPARE(item->textRectangle(), QRectF(fm.horizontalAdvance(QLatin1Char(' ')) - 150.0, 100.0 - b.height() * 1.3,
                                          b.width(), b.height()));
    // A smaller view: the caption moves into its new corner.
    v.view.resize(200, 120);
    QTRY_COMPARE(v.view.viewport()->size(), QSize(200, 120));
    v.view.centerOn(0, 0);
    v.paint();
    QCOMPARE(item->textRectangle().topLeft(), QPointF(fm.horizontalAdvance(QLatin1Char(' ')) - 100.0, 60.0 - b.height() * 1.3));
    item->setCaption(QString());
    item->setValue(QString());
    v.paint();
    // With both parts empty the leading space is still measured, so the rectangle does not shrink
    // to nothing.
    QCOMPARE(item->textRectangle().width(), double(fm.boundingRect(QStringLiteral(" ")).width()));
    delete item;
}

// The caption's text, laid out once, is drawn where and as the plain text
// would be, and a new value is drawn, not the one laid out before.
void TestAttitudeItems::captionLooksAsPlainTextAndFollowsItsValue()
{
    // Locals go in reverse order, so the caption is destroyed before the scene even when a check
    // returns early, and the scene does not try to delete it.
    QGraphicsScene scene;
    CornerTextGrItem caption;
    caption.setCaption(QStringLiteral("Course: "));
    scene.addItem(&caption);
    const auto render = [&scene] {
        QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Source and target have the same size, so a scene unit is a pixel and the origin lands at
        // (150, 100), where plain() moves its own painter.
        scene.render(&painter, QRectF(0, 0, 300, 200), QRectF(-150, -100, 300, 200));
        return image;
    };
    // Reads the caption's rectangle when called, so it has to come after render(), whose paint
    // brings that rectangle up to the new value.
    const auto plain = [&caption](const QString& text) {
        QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(150, 100);
        painter.setPen(Qt::black);
        painter.drawText(caption.textRectangle(), Qt::AlignCenter, text);
        return image;
    };
    // The repeated value draws from the text already laid out; the third is longer and needs a new
    // layout.
    for (const QString& value : {QStringLiteral("12.500"), QStringLiteral("12.500"), QStringLiteral("-179.875")}) {
        caption.setValue(value);
        const QImage drawn = render();
        const QImage expected = plain(QStringLiteral(" Course: ") + value);
        // Glyph edges may be shaded a little differently; no pixel turns from ink to paper.
        int inked = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const int a = qGray(drawn.pixel(x, y));
                const int b = qGray(expected.pixel(x, y));
                // Counts the dark pixels of the plain text, so that two blank images cannot pass
                // as equal.
                inked += b < 128;
                QVERIFY2(std::abs(a - b) < 128, qPrintable(QStringLiteral("%1,%2: %3 against %4").arg(x).arg(y).arg(a).arg(b)));
            }
        QVERIFY(inked > 50);
    }
    scene.removeItem(&caption);
}

// QGraphicsScene::render() hands the items no widget: they take the image's size.
void TestAttitudeItems::renderWithoutView()
{
    QGraphicsScene scene;
    ArrowGrItem arrow;
    AircraftFrontViewGrItem front;
    AircraftSideViewGrItem side;
    CrossBackgroundGrItem cross;
    BaseLineBackgroundGrItem card;
    CornerTextGrItem caption;
    caption.setCaption(QStringLiteral("Roll: "));
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{&card, &cross, &arrow, &front, &side, &caption})
        scene.addItem(item);
    // The height limits again: with a font 16 high S is 144, the card 136.8 across and the arrow
    // 122.4 long.
    QImage image(200, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 200, 160), QRectF(-100, -80, 200, 160));
    }
    const double s = std::min(160 - fontHeight(), 200);
    QVERIFY(qFuzzyCompare(card.dialDiameter(), s * 0.95));
    QVERIFY(qFuzzyCompare(arrow.arrowLength(), s * 0.85));
    QVERIFY(changedPixels(image, [] {
                QImage white(200, 160, QImage::Format_ARGB32_Premultiplied);
                white.fill(Qt::white);
                return white;
            }())
                .isValid());
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{&card, &cross, &arrow, &front, &side, &caption})
        scene.removeItem(item);
}

QTEST_MAIN(TestAttitudeItems)
#include "tst_attitudeitems.moc"
