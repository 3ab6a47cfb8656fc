/*
 * Draws lines once straight with QPainter and once through a SpriteCache, and requires the two
 * images to agree in every pixel. Both images start out white and equal, so a mismatch can only
 * come from the line, and firstDifference() then puts the first differing pixel into the failure
 * message. The table test sends each line through one cache twice, to compare the filling of a
 * strip as well as its reuse. The remaining tests count the strips kept and mix directions within
 * one cache.
 */
#include "charts/spritecache.h"

#include <QPainter>
#include <QtTest>

// Grid lines copied from a drawn strip must give the pixels the painter would
// have drawn, wherever the line starts, however long it is, and whatever the
// pen; lines a strip cannot stand for are drawn as they are.
class TestSpriteCache : public QObject
{
    Q_OBJECT
private slots:
    void lineAsThePainterDrawsIt_data();
    void lineAsThePainterDrawsIt();
    void stripsKeptPerPenAndLength();
    void sameLengthBothWays_data();
    void sameLengthBothWays();
};

namespace {

// The lines in the tables are laid out for this size: columns 0 to 199 and rows 0 to 149 are
// visible.
const QSize kImage(200, 150);

// The fill is needed because a new QImage has undefined contents, and because the translucent pen
// needs a known background to blend with.
QImage blank()
{
    QImage image(kImage, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Searches row by row and gives the place and both pixel values in hexadecimal, or a null string
// when the images agree. The loops run over the size of a, so b has to be at least as large.
QString firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("%1,%2: %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    return QString();
}

} // namespace

void TestSpriteCache::lineAsThePainterDrawsIt_data()
{
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<QLine>("line");
    QTest::addColumn<bool>("antialiased");
    // Width 0 makes a cosmetic pen, which stays one pixel wide under any transformation of the
    // painter.
    const QPen dashed(QColor(Qt::lightGray), 0, Qt::DashLine);
    QTest::newRow("horizontal grid line") << dashed << QLine(10, 40, 190, 40) << false;
    QTest::newRow("vertical grid line") << dashed << QLine(33, 0, 33, 149) << false;
    // The dashes are counted from the line's start, not from the image's edge: column 0 shows the
    // pattern as it is 37 pixels in.
    QTest::newRow("starts left of the image") << dashed << QLine(-37, 12, 150, 12) << false;
    QTest::newRow("starts above the image") << dashed << QLine(70, -51, 70, 100) << false;
    QTest::newRow("runs past the image") << dashed << QLine(5, 149, 900, 149) << false;
    QTest::newRow("on the image's edge") << dashed << QLine(0, 0, 199, 0) << false;
    QTest::newRow("outside the image") << dashed << QLine(0, 400, 199, 400) << false;
    QTest::newRow("one pixel") << dashed << QLine(20, 20, 20, 20) << false;
    QTest::newRow("seven pixels") << dashed << QLine(20, 20, 26, 20) << false;
    QTest::newRow("dotted") << QPen(QColor(Qt::darkGray), 0, Qt::DotLine) << QLine(3, 77, 180, 77) << false;
    QTest::newRow("dash dot") << QPen(QColor(Qt::blue), 0, Qt::DashDotLine) << QLine(60, 2, 60, 140) << false;
    QTest::newRow("solid") << QPen(QColor(Qt::black), 0, Qt::SolidLine) << QLine(1, 100, 199, 100) << false;
    QTest::newRow("one pixel wide") << QPen(QColor(Qt::lightGray), 1, Qt::SolidLine) << QLine(0, 75, 199, 75) << false;
    QTest::newRow("one pixel wide, vertical") << QPen(QColor(Qt::darkGray), 1, Qt::SolidLine) << QLine(9, 3, 9, 149)
                                              << false;
    QTest::newRow("half a pixel wide") << QPen(QColor(Qt::black), 0.5, Qt::DashLine) << QLine(2, 45, 150, 45) << false;
    // Differs from the dashed pen in the cap alone, which QPen makes square by default, so the row
    // shows whether the cap is carried into the drawing.
    QPen flat = dashed;
    flat.setCapStyle(Qt::FlatCap);
    QTest::newRow("flat cap") << flat << QLine(10, 60, 101, 60) << false;
    // With alpha 100 on white, green and blue end up near 155. A strip that had been blended with
    // some background already, or was blended twice, would give other values.
    QPen translucent(QColor(255, 0, 0, 100), 0, Qt::DashLine);
    QTest::newRow("translucent colour") << translucent << QLine(10, 70, 190, 70) << false;
    // The pattern starts at the right end here, so a strip laid from left to right need not match
    // it.
    QTest::newRow("drawn right to left") << dashed << QLine(190, 80, 10, 80) << false;
    QTest::newRow("slanted") << dashed << QLine(10, 10, 190, 140) << false;
    QTest::newRow("wide pen") << QPen(QColor(Qt::black), 3, Qt::DashLine) << QLine(10, 90, 190, 90) << false;
    QTest::newRow("antialiased painter") << dashed << QLine(10, 110, 190, 110) << true;
    // Runs over 20191 pixels, of which the last 191 are visible.
    QTest::newRow("far longer than a strip") << dashed << QLine(-20000, 5, 190, 5) << false;
}

void TestSpriteCache::lineAsThePainterDrawsIt()
{
    QFETCH(QPen, pen);
    QFETCH(QLine, line);
    QFETCH(bool, antialiased);
    QImage expected = blank();
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        painter.setPen(pen);
        painter.drawLine(line);
    }
    // Lives through both passes, while the image is new in each, so that translucent lines do not
    // add up.
    SpriteCache sprites;
    for (int pass = 0; pass < 2; ++pass) { // drawn into the strip, then copied from it
        QImage drawn = blank();
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing, antialiased);
            sprites.drawLine(&painter, pen, line.x1(), line.y1(), line.x2(), line.y2());
            // Pins down a side effect: after drawLine() the painter holds the pen of the line, on
            // the first pass and on the second.
            QCOMPARE(painter.pen(), pen);
        }
        QVERIFY2(drawn == expected, qPrintable(firstDifference(drawn, expected)));
    }
}

void TestSpriteCache::stripsKeptPerPenAndLength()
{
    SpriteCache sprites;
    QImage image = blank();
    QPainter painter(&image);
    const QPen dashed(QColor(Qt::lightGray), 0, Qt::DashLine);
    for (int y = 0; y < 100; y += 10)
        sprites.drawLine(&painter, dashed, 0, y, 199, y);
    // Ten lines that differ only in their row share one strip. The four below each change
    // something: direction and length, colour, style, and length alone, which makes five.
    QCOMPARE(sprites.size(), 1);
    sprites.drawLine(&painter, dashed, 5, 0, 5, 149);
    sprites.drawLine(&painter, QPen(QColor(Qt::gray), 0, Qt::DashLine), 0, 3, 199, 3);
    sprites.drawLine(&painter, QPen(QColor(Qt::lightGray), 0, Qt::DotLine), 0, 3, 199, 3);
    sprites.drawLine(&painter, dashed, 0, 3, 150, 3);
    QCOMPARE(sprites.size(), 5);
}

void TestSpriteCache::sameLengthBothWays_data()
{
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<bool>("verticalFirst");
    const QPen dashed(QColor(Qt::lightGray), 0, Qt::DashLine);
    QTest::newRow("dashed, horizontal first") << dashed << false;
    QTest::newRow("dashed, vertical first") << dashed << true;
    QTest::newRow("solid, horizontal first") << QPen(QColor(Qt::darkGray), 1, Qt::SolidLine) << false;
    QTest::newRow("solid, vertical first") << QPen(QColor(Qt::darkGray), 1, Qt::SolidLine) << true;
}

// A horizontal and a vertical line of one pen and one length through one
// cache: each is drawn from its own strip, not from the other's.
void TestSpriteCache::sameLengthBothWays()
{
    QFETCH(QPen, pen);
    QFETCH(bool, verticalFirst);
    // Both lines cover 101 pixels, so pen and length are the same and only the direction can keep
    // their strips apart.
    QLine lines[] = {QLine(10, 20, 110, 20), QLine(150, 10, 150, 110)};
    if (verticalFirst)
        std::swap(lines[0], lines[1]);
    QImage expected = blank();
    {
        QPainter painter(&expected);
        painter.setPen(pen);
        for (const QLine& line : lines)
            painter.drawLine(line);
    }
    SpriteCache sprites;
    QImage drawn = blank();
    {
        // This painter is never given the pen; it reaches the cache as an argument.
        QPainter painter(&drawn);
        for (const QLine& line : lines)
            sprites.drawLine(&painter, pen, line.x1(), line.y1(), line.x2(), line.y2());
    }
    QVERIFY2(drawn == expected, qPrintable(firstDifference(drawn, expected)));
}

QTEST_MAIN(TestSpriteCache)
#include "tst_spritecache.moc"
