#pragma once

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QModelIndex>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVector>

// A chooser that walks through directories in a list and picks an entry.
class CustomFileDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CustomFileDialog(QWidget* parent = nullptr);

    void fillList(QDir* directory);
    void changeDir(const QString& name);
    void goBack();
    void setLabelText(const QString& text);

    // What "Choose" picked: the listed directory, "/" and the current entry.
    QString selectedPath() const { return chosenPath; }
    QString listedPath() const { return currentPath; }

private slots:
    void CheckDoubleClick(QModelIndex index);
    void CheckButton();

private:
    void showCurrent();

    QString homePath;
    QString currentPath;
    QString previousPath;
    QVector<QString> history;
    QDir dir;
    QList<QFileInfo> entries;
    QFileInfo entryInfo;
    QStandardItemModel model;
    QString chosenPath;
    QGridLayout layout;
    QLabel pathLabel;
    QPushButton upButton;
    QPushButton backButton;
    QPushButton chooseButton;
    QPushButton closeButton;
    QListView listView;
};
