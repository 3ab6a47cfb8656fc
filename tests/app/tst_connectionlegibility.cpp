#include "app/receiverconnectionwidget.h"

#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <QtTest>

#include <cmath>

namespace {

double luminance(QRgb rgb)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// Contrast of the drawn text against what lies behind it, read from the screen
// as drawn: the lightest pixel of the label's box is taken for the background,
// the pixel furthest from it for the text.
double contrast(const QImage& image, const QRect& box)
{
    double background = 0.0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            background = std::max(background, luminance(image.pixel(x, y)));
    double text = background;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            text = std::min(text, luminance(image.pixel(x, y)));
    return (background + 0.05) / (text + 0.05);
}

} // namespace

// The labels of the link choice that is not taken are drawn disabled over the
// screen's blue picture; they must still read (4.5:1, the usual bar for text).
class TestConnectionLegibility : public QObject
{
    Q_OBJECT

private slots:
    void disabledLabelsRead_data();
    void disabledLabelsRead();
};

void TestConnectionLegibility::disabledLabelsRead_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QString>("label");
    QTest::newRow("serial chosen: Address") << false << "labelHostAddress";
    QTest::newRow("serial chosen: Port") << false << "labelPort";
    QTest::newRow("serial chosen: Protocol") << false << "labelProtocolTCPIP";
    QTest::newRow("TCP chosen: Port") << true << "labelSerialPort";
    QTest::newRow("TCP chosen: Baud rate") << true << "labelBaudRate";
}

void TestConnectionLegibility::disabledLabelsRead()
{
    QFETCH(bool, tcp);
    QFETCH(QString, label);
    ReceiverConnectionWidget screen(nullptr);
    screen.resize(800, 600);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    if (tcp)
        screen.findChild<QRadioButton*>("rBtnSocket")->click();
    auto* text = screen.findChild<QLabel*>(label);
    QVERIFY(text);
    QVERIFY(!text->isEnabled());
    const QImage image = screen.grab().toImage();
    const QRect box(text->mapTo(&screen, QPoint(0, 0)), text->size());
    const double ratio = contrast(image, box);
    QVERIFY2(ratio >= 4.5, qPrintable(QString("contrast %1:1").arg(ratio, 0, 'f', 2)));
}

QTEST_MAIN(TestConnectionLegibility)
#include "tst_connectionlegibility.moc"
