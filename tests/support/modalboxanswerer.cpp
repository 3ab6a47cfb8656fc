/*
 * A 5 ms timer drives poll(), which looks for a visible modal widget, notes it in m_answered and
 * then answers it. A message box is first recorded in m_boxes and then clicked or closed, while
 * any other widget goes to the dialog handler, or is rejected or closed, and leaves no record. The
 * waiting and listing methods only read m_boxes, so answers arrive only while an event loop runs.
 */
#include "support/modalboxanswerer.h"

#include "support/waituntil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>

ModalBoxAnswerer::ModalBoxAnswerer(QMessageBox::StandardButton button, QObject* parent)
    : QObject(parent), m_button(button)
{
    // A short interval: a box opened by exec() runs its own loop, which fires this timer.
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalBoxAnswerer::poll);
    m_timer.start();
}

ModalBoxAnswerer::~ModalBoxAnswerer() = default;

void ModalBoxAnswerer::setButtons(const QList<QMessageBox::StandardButton>& buttons)
{
    // With Yes, No the first box gets Yes and the later ones No. An empty list drops the queue but
    // keeps the current button.
    m_queue = buttons;
    if (!m_queue.isEmpty())
        m_button = m_queue.first();
}

QStringList ModalBoxAnswerer::texts() const
{
    QStringList list;
    for (const Box& box : m_boxes)
        list << box.text;
    return list;
}

QStringList ModalBoxAnswerer::titles() const
{
    QStringList list;
    for (const Box& box : m_boxes)
        list << box.title;
    return list;
}

bool ModalBoxAnswerer::waitForBoxes(int n, int timeoutMs)
{
    return waitUntil([&] { return m_boxes.size() >= n; }, timeoutMs);
}

QMessageBox* ModalBoxAnswerer::openBox()
{
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        return box;
    // The active modal widget may be missing or of another kind, so the visible top-level widgets
    // are searched too.
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* w : widgets) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible() && box->isModal())
            return box;
    }
    return nullptr;
}

void ModalBoxAnswerer::poll()
{
    if (m_paused)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        modal = openBox();
    if (!modal)
        return;
    for (const QPointer<QWidget>& done : std::as_const(m_answered)) {
        if (done == modal)
            return;
    }
    // A destroyed widget turns its QPointer null, so a new box at the same address is not taken
    // for an answered one.
    m_answered.removeAll(nullptr);
    m_answered << modal;

    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        if (m_dialogHandler)
            m_dialogHandler(modal);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }

    Box seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.informativeText = box->informativeText();
    seen.icon = box->icon();
    QAbstractButton* button = box->button(m_button);
    seen.answer = button ? m_button : QMessageBox::NoButton;
    if (!button)
        button = box->escapeButton();
    if (!button)
        button = box->defaultButton();
    if (button && seen.answer == QMessageBox::NoButton)
        seen.answer = box->standardButton(button);
    // The record and the queue step come before the click, because a click can open the next box
    // from inside its handler.
    m_boxes << seen;
    if (m_queue.size() > 1) {
        m_queue.removeFirst();
        m_button = m_queue.first();
    }
    if (button)
        button->click();
    else
        box->close();
}
