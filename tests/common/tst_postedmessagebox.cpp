#include "common/postedmessagebox.h"
#include "support/modalboxanswerer.h"
#include "support/waituntil.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

// A posted box opens only on the next turn of the event loop, so whoever
// posts it (a link's or the engine's signal handler) returns first.
class TestPostedMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTheNextTurn();
    void answersInOrder();
    void droppedWhenTheParentIsGone();
    void parentDeletedWhileTheBoxIsOpen();
};

void TestPostedMessageBox::opensOnTheNextTurn()
{
    QWidget parent;
    ModalBoxAnswerer boxes(QMessageBox::Ok);
    postMessageBox(&parent, QMessageBox::Warning, "Title", "Connection error.");
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!ModalBoxAnswerer::openBox());
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.texts(), QStringList{"Connection error."});
    QCOMPARE(boxes.titles(), QStringList{"Title"});
    QCOMPARE(boxes.boxes().first().icon, QMessageBox::Warning);
}

void TestPostedMessageBox::answersInOrder()
{
    ModalBoxAnswerer boxes;
    boxes.setButtons({QMessageBox::Yes, QMessageBox::No});
    QList<QMessageBox::StandardButton> answers;
    QTimer::singleShot(0, [&] {
        answers << QMessageBox::question(nullptr, "q", "first");
        answers << QMessageBox::question(nullptr, "q", "second");
        answers << QMessageBox::question(nullptr, "q", "third");
    });
    QVERIFY(boxes.waitForBoxes(3));
    QTRY_COMPARE(answers.size(), 3);
    QCOMPARE(answers, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No,
                                                          QMessageBox::No}));
}

void TestPostedMessageBox::droppedWhenTheParentIsGone()
{
    ModalBoxAnswerer boxes;
    auto* parent = new QWidget;
    postMessageBox(parent, QMessageBox::Warning, "Title", "never shown");
    delete parent;
    QVERIFY(!boxes.waitForBoxes(1, 200));
}

// A window released while its box is open (a page replaced, a window closed
// on a link error) takes the box with it, and nothing is freed twice.
void TestPostedMessageBox::parentDeletedWhileTheBoxIsOpen()
{
    ModalBoxAnswerer boxes;
    boxes.setPaused(true);
    QPointer<QWidget> parent = new QWidget;
    parent->show();
    postMessageBox(parent, QMessageBox::Warning, "Title", "its window goes");
    QTimer release;
    connect(&release, &QTimer::timeout, [&] {
        if (ModalBoxAnswerer::openBox() && parent) {
            parent->deleteLater(); // from inside the box's own event loop
            release.stop();
        }
    });
    release.start(10);
    QVERIFY(waitUntil([&] { return parent.isNull(); }));
    QVERIFY(waitUntil([] { return !ModalBoxAnswerer::openBox(); }));
}

QTEST_MAIN(TestPostedMessageBox)
#include "tst_postedmessagebox.moc"
