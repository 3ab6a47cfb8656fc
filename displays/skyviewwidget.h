/*
 * Declares the widget that sits between the sentence handler and the sky chart and hands on only
 * the satellites that can be placed.
 */
#pragma once

#include "core/interfaces.h"
#include "core/navigationtypes.h"

#include <QPointer>
#include <QSet>
#include <QVector>
#include <QWidget>

class Controller;
class Ui_SkyViewWidget;

// The sky chart of the satellites whose elevation and azimuth are known.
class SkyViewWidget : public QWidget, public IController, public IModel
{
    Q_OBJECT
public:
    explicit SkyViewWidget(QWidget* parent = nullptr);
    ~SkyViewWidget() override;

    void setController(Controller* controller) override;
    void setModel(Model* model) override;

public slots:
    void clearWindow();

private slots:
    void setSatellites(SatNavSysEnum navSys, QVector<SatelliteInfo> in_satellites);

private:
    Ui_SkyViewWidget* ui;
    // Becomes null when the controller is destroyed, so setController() does not reach into a
    // deleted one.
    QPointer<Controller> controller;
};
