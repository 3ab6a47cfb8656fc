/*
 * Declares the widget that sorts satellite lists by navigation system into bar charts, using one
 * table of Chart entries for setup, dispatch and clearing.
 */
#pragma once

#include "core/interfaces.h"
#include "core/navigationtypes.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class Controller;
class SnrView;
class Ui_SnrWidget;

// Six C/No bar charts, one per navigation system.
class SnrWidget : public QWidget, public IController, public IModel
{
    Q_OBJECT
public:
    explicit SnrWidget(QWidget* parent = nullptr);
    ~SnrWidget() override;

    void setController(Controller* controller) override;
    void setModel(Model* model) override;

public slots:
    void clearWindow();

private slots:
    void setSatellites(SatNavSysEnum in_navSys, QVector<SatelliteInfo> in_satellites);

private:
    struct Chart
    {
        SatNavSysEnum system;
        // Belongs to the form; a Chart only points to it, so entries can be copied freely.
        SnrView* view;
        // Untranslated text, to be passed through tr() where it is shown.
        const char* title;
        const char* legend[2];
    };
    QVector<Chart> charts() const;

    Ui_SnrWidget* ui;
    QPointer<Controller> controller;
};
