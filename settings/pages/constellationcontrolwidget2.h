#pragma once

#include "settings/abstractconfigurationwidget.h"
#include "settings/pages/pagefields.h"

#include <QPair>
#include <QVector>

#include <cstdint>

namespace Ui {
class ConstellationControlWidget2;
}

// The PRN codes of fourteen NavIC satellites, one per satellite in the L5 band
// and one in the S band, shown as four hexadecimal digits.
class ConstellationControlWidget2 : public AbstractConfigurationWidget
{
    Q_OBJECT
public:
    static constexpr int kSatelliteCount = 14;

    explicit ConstellationControlWidget2(QWidget* parent = nullptr);
    ~ConstellationControlWidget2() override;

public slots:
    void setController(Controller* controller) override;
    void refresh() override;
    void save() override;
    void handleKeyPress(QKeyEvent*) override {}

private slots:
    void requestError(QPair<MsgType, unsigned char> request);
    void lCodesChanged(QVector<uint16_t> lCodes);
    void sCodesChanged(QVector<uint16_t> sCodes);

private:
    struct Codes
    {
        QString name;
        QVector<QLineEdit*> fields;
        QVector<uint16_t> received; // empty: unknown
    };

    void clearCodes(Codes& codes);
    void storeCodes(Codes& codes, const QVector<uint16_t>& values);
    // Reads the fields; false when a field is refused (named in refused).
    bool readCodes(Codes& codes, QVector<int>& edited, QStringList& refused);

    Ui::ConstellationControlWidget2* ui;
    ShownTexts shown;
    Codes lCodes;
    Codes sCodes;
};
