#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the modal boxes that a test meets, the way a user would: while it
// lives it watches for an open modal widget and clicks the chosen button of a
// QMessageBox (a dialog that is not a message box is handed to the dialog
// handler, or rejected). It keeps what every answered box said, so a test can
// assert the texts the user saw and how many boxes there were.
//
// Typical use:
//     ModalBoxAnswerer boxes(QMessageBox::Yes);
//     QTest::mouseClick(button, Qt::LeftButton);
//     QVERIFY(boxes.waitForBoxes(1));
//     QCOMPARE(boxes.texts().last(), QString("Connection error."));
class ModalBoxAnswerer : public QObject
{
    Q_OBJECT
public:
    struct Box
    {
        QString title;
        QString text;
        QString informativeText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
    };
    using DialogHandler = std::function<void(QWidget* dialog)>;

    explicit ModalBoxAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok,
                              QObject* parent = nullptr);
    ~ModalBoxAnswerer() override;

    // The button clicked in the boxes from now on. When a box lacks it, its
    // escape button is used, else its default button, else it is closed.
    void setButton(QMessageBox::StandardButton button) { m_button = button; }
    // Answers from a queue: each box takes the next button, the last one stays.
    void setButtons(const QList<QMessageBox::StandardButton>& buttons);
    // Called for a modal widget that is not a QMessageBox (file dialogs, own dialogs).
    void setDialogHandler(DialogHandler handler) { m_dialogHandler = std::move(handler); }
    // While paused, boxes stay open (a test can look at the state under a box).
    void setPaused(bool paused) { m_paused = paused; }

    int count() const { return m_boxes.size(); }
    const QList<Box>& boxes() const { return m_boxes; }
    QStringList texts() const;
    QStringList titles() const;
    void clear() { m_boxes.clear(); }

    // Runs the event loop until at least n boxes have been answered in all.
    bool waitForBoxes(int n, int timeoutMs = 5000);
    // The modal message box open right now, if any (whether or not paused).
    static QMessageBox* openBox();

private:
    void poll();

    QTimer m_timer;
    QMessageBox::StandardButton m_button;
    QList<QMessageBox::StandardButton> m_queue;
    DialogHandler m_dialogHandler;
    QList<Box> m_boxes;
    QList<QPointer<QWidget>> m_answered; // closing boxes, not to be answered twice
    bool m_paused = false;
};
