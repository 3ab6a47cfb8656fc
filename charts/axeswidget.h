#pragma once

#include "charts/attitudeitems.h"
#include "core/interfaces.h"
#include "core/navigationtypes.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <QWidget>

class Controller;
class LatestUpdates;
class Model;
class QLineEdit;

namespace Ui {
class AxesWidget;
}

// Course, roll and pitch as figures that turn smoothly to each new angle, the
// two antennas' ECEF positions, the base line between them and the status of
// the attitude solution.
class AxesWidget : public QWidget, public IModel, public IController
{
    Q_OBJECT
public:
    enum Figure { COURSE = 0, ROLL = 1, PITCH = 2 };
    // A turning figure moves once in this many milliseconds (25 frames a second).
    static constexpr int kFrameMs = 40;
    // A turn's frame moving a figure's tip less than a pixel asks for no
    // frame; nor does one turning it less than this, however large it is.
    static constexpr double kSmallestStepDegrees = 0.25;
    // The smallest turn worth a frame for a figure whose tip is this many
    // pixels from its centre.
    static double visibleStepDegrees(double tipRadius);

    explicit AxesWidget(QWidget* parent = nullptr);
    ~AxesWidget() override;

    void setModel(Model* model) override;
    void setController(Controller* controller) override;

    // What the window shows, for tests.
    const QGraphicsObject* figureItem(Figure f) const { return figures[f].item; }
    const CornerTextGrItem* captionItem(Figure f) const { return figures[f].caption; }
    double lastAngle(Figure f) const { return figures[f].last; }
    bool isAnimating(Figure f) const;

    static bool isAngleChanged(double last, double next);
    static double unwrapAngle(double last, double next);
    // Four fifths of the time since the figure's last sample, at most 800 ms, never negative.
    static int animationDuration(qint64 sinceLastSampleMs);
    // An angle the window can turn a figure to: finite and not absurdly large.
    static bool usableAngle(double angle);

public slots:
    void clearWindow();

private slots:
    void rollChanged(NavDataValue<double> roll);
    void pitchChanged(NavDataValue<double> pitch);
    void yawChanged(NavDataValue<double> yaw);
    void coordSAChanged(Coordinates in_coordSA);
    void coordMAChanged(Coordinates in_coordMA);
    void posStsChangedInAxes(NavDataValue<int> posSts);

private:
    struct FigureState
    {
        QGraphicsObject* item = nullptr;
        CornerTextGrItem* caption = nullptr;
        double last = 0.0;
        QElapsedTimer sampleClock; // monotonic: a clock set back cannot make a duration negative
        // The running turn: linear from `from` to `to` over durationMs from startMs.
        bool turning = false;
        double from = 0.0;
        double to = 0.0;
        qint64 startMs = 0;
        int durationMs = 0;
    };

    void angleChanged(Figure f, const NavDataValue<double>& angle, bool negate);
    void updateBaseLineLength();
    void showCoordinates(const Coordinates& c, QLineEdit* x, QLineEdit* y, QLineEdit* z);
    static void setFieldActive(QWidget* w, bool active);
    // One turn per figure: a running one gives way to the next.
    void animateRotation(FigureState& f, double start, double end, int durationMs);
    void stepTurns();
    template<class T>
    static void setItemActive(T* item, bool active);

    Ui::AxesWidget* ui;
    QPointer<Model> model;
    QPointer<Controller> controller;
    ArrowGrItem courseArrow;
    AircraftSideViewGrItem pitchFigure;
    AircraftFrontViewGrItem rollFigure;
    BaseLineBackgroundGrItem compassCard;
    CrossBackgroundGrItem pitchDial;
    CrossBackgroundGrItem rollDial;
    CornerTextGrItem courseCaption;
    CornerTextGrItem rollCaption;
    CornerTextGrItem pitchCaption;
    FigureState figures[3];
    double fullTurn = 360.0;
    Coordinates coordSA;
    Coordinates coordMA;
    QVector<QMetaObject::Connection> connections;
    LatestUpdates* updates;
    QTimer turnTimer;
    QElapsedTimer turnClock;
};
