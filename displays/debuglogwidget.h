#pragma once

#include "core/interfaces.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace Ui {
class DebugLogWidget;
}

// One column of a receiver debug table.
struct DebugTableColumn
{
    QString title;
    QStringList cells;
};

// The "Debug log" window: receiver debug lines. A line whose remainder is a
// JSON document with a "DebugTable" array becomes the text table of the lower
// view (the latest only); any other debug line goes to the running log above.
class DebugLogWidget : public QWidget, public IController, public IModel
{
    Q_OBJECT
public:
    // A table shows at most this many body rows: the receiver can put thousands
    // of cells into one line.
    static constexpr int maxTableRows = 2000;
    static const QString separatorMark;

    explicit DebugLogWidget(QWidget* parent = nullptr);
    ~DebugLogWidget() override;

    void setController(Controller* controller) override;
    void setModel(Model* model) override;

    static QVector<DebugTableColumn> parseDebugTable(const QJsonDocument& document);
    static DebugTableColumn parseColumn(const QJsonObject& object);
    static QStringList formatTable(const QVector<DebugTableColumn>& columns);

public slots:
    void dataRead(QByteArray data, INTERFACE_MODE protocol);
    void clearWindow();

private:
    Ui::DebugLogWidget* ui;
    QPointer<Controller> controller;
    QMetaObject::Connection connection;
};
