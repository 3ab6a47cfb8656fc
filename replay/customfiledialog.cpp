/*
 * Lists a directory in a view and lets the user walk to others by double click, Up or Back.
 * changeDir and goBack alter the path state and the history; showCurrent has to run afterwards to
 * bring label and list up to date. Choose stores a path for selectedPath before closing, while
 * Close leaves it as it was.
 */
#include "replay/customfiledialog.h"

CustomFileDialog::CustomFileDialog(QWidget* parent) : QDialog(parent), dir(QDir::current())
{
    // Sizes are taken from the parent, so without one the dialog stays empty and unconnected.
    if (!parent)
        return;
    setAutoFillBackground(true);

    pathLabel.setText(QStringLiteral("label"));
    pathLabel.setMaximumHeight(25);
    pathLabel.setMaximumWidth(parent->width() - 20);
    pathLabel.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout.addWidget(&pathLabel, 0, 0, 1, 2);

    QFont font = listView.font();
    font.setPointSize(16);
    listView.setFont(font);
    listView.setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    layout.addWidget(&listView, 1, 0, 4, 1);
    // A double click enters a directory here, so it must not start editing the name.
    listView.setEditTriggers(QAbstractItemView::NoEditTriggers);

    QPushButton* const buttons[] = {&upButton, &backButton, &chooseButton, &closeButton};
    const char* const texts[] = {"Up", "Back", "Choose", "Close"};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->setText(QString::fromLatin1(texts[i]));
        buttons[i]->setMaximumWidth(60);
        buttons[i]->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        layout.addWidget(buttons[i], 1 + i, 1);
    }

    setLayout(&layout);
    setGeometry(parent->geometry());

    homePath = QDir::currentPath();
    currentPath = homePath;
    previousPath = homePath;
    pathLabel.setText(currentPath);
    fillList(&dir);

    connect(&listView, &QListView::doubleClicked, this, &CustomFileDialog::CheckDoubleClick);
    for (QPushButton* button : buttons)
        connect(button, &QPushButton::clicked, this, &CustomFileDialog::CheckButton);
}

void CustomFileDialog::fillList(QDir* directory)
{
    entries = directory->entryInfoList();
    // Clearing also drops the current index, so a fresh listing starts with nothing picked. The
    // model owns the items added below.
    model.clear();
    for (const QFileInfo& entry : std::as_const(entries)) {
        entryInfo = entry;
        model.appendRow(new QStandardItem(entryInfo.fileName()));
    }
    listView.setModel(&model);
}

void CustomFileDialog::changeDir(const QString& name)
{
    // From "/a", changeDir("b") gives currentPath "/a/b" and appends "/a" to history; goBack takes
    // that entry off again.
    dir.setPath(currentPath);
    dir.cd(name); // stays where it is when that fails
    previousPath = currentPath;
    currentPath = dir.path();
    history.append(previousPath);
}

void CustomFileDialog::goBack()
{
    if (history.isEmpty())
        return;
    dir.setPath(currentPath);
    currentPath = history.takeLast();
    dir.cd(currentPath);
    previousPath = history.isEmpty() ? homePath : history.last();
}

void CustomFileDialog::setLabelText(const QString& text)
{
    pathLabel.setText(text);
}

void CustomFileDialog::showCurrent()
{
    pathLabel.setText(currentPath);
    fillList(&dir);
}

void CustomFileDialog::CheckDoubleClick(QModelIndex index)
{
    changeDir(index.data(Qt::DisplayRole).toString());
    showCurrent();
}

void CustomFileDialog::CheckButton()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    // The button is recognised by the length of its label, so the lengths 2, 4, 6 and 5 have to
    // stay distinct when a label changes.
    switch (button->text().size()) {
    case 2: // Up
        changeDir(QStringLiteral(".."));
        showCurrent();
        break;
    case 4: // Back
        goBack();
        showCurrent();
        break;
    case 6: // Choose
        // With no current entry the name is empty and the path ends in "/", as in "/a/".
        chosenPath = currentPath + QLatin1Char('/')
            + listView.currentIndex().data(Qt::DisplayRole).toString();
        close();
        break;
    case 5: // Close
        close();
        break;
    default:
        break;
    }
}
