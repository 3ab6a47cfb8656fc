#pragma once

#include "command/binaryconfigurator.h"
#include "settings/abstractconfigurationwidget.h"
#include "settings/pages/firmwarefileheader.h"

#include <QPair>
#include <QString>

#include <cstdint>
#include <functional>

namespace Ui {
class FirmwareInstallerWidget;
}

// Installs a firmware image file into the receiver and chooses the image the
// receiver starts. Shows the versions of the running firmware ("Current:")
// beside those in the chosen file's header ("New:"). While an installation
// runs, nothing on the page or in the window may disturb it: only Cancel works.
class FirmwareInstallerWidget : public AbstractConfigurationWidget
{
    Q_OBJECT
public:
    // Asks the user for a file; an empty name when cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;

    explicit FirmwareInstallerWidget(QWidget* parent = nullptr);
    ~FirmwareInstallerWidget() override;

    bool canLeave() const override;
    bool isBusy() const { return busy; }
    void setFileChooser(FileChooser chooser) { fileChooser = std::move(chooser); }

public slots:
    void setController(Controller* controller) override;
    void refresh() override;
    void save() override;
    void handleKeyPress(QKeyEvent*) override {}

private slots:
    void showFutureVersionsOld(uint8_t majorFwrVer, uint8_t minorFwrVer, QString buildDate);
    void showFutureVersionsNew(uint8_t majorHwrVer, uint8_t minorHwrVer, uint8_t majorFwrVer,
                               uint8_t minorFwrVer, uint8_t optionsFW, QString buildDate,
                               uint32_t primaryId, uint8_t majorBldrVer);
    void stepPassed(double in_value);
    void on_btnBrowseFilename_clicked(bool checked);
    void on_btnWrite_clicked(bool checked);
    void on_btnCancelWrite_clicked(bool checked);
    void frmLoadFileChanged(BinaryConfigurator::FrmLoadFile in_data);
    void errorWrite(int in_blockNumber);
    void errorErase(int in_blockNumber);
    void fileError();
    void errorValidateFirmware();
    void installationFailed();
    void installationFinished();
    void finish();
    void requestError(QPair<MsgType, unsigned char> request);
    void fwrVersionsChanged(BinaryConfigurator::FwrVersionsData versions, int sizeData);
    void fwrVersionsNewChanged(BinaryConfigurator::FwrVersionsNewData versions);

private:
    void setBusy(bool on);
    void clearLoadMark();
    void showCurrentMasks();
    void showNewMasks();
    // Reads the header of the file named in editFilename into the "New:" column;
    // with report, a file that is no image is named in a box. False when it is no image.
    bool readHeader(bool report);
    void outcome(bool success, const QString& title, const QString& text);

    Ui::FirmwareInstallerWidget* ui;
    FileChooser fileChooser;
    BinaryConfigurator::FwrVersionsData versions;
    BinaryConfigurator::FwrVersionsNewData versionsNew;
    bool receiverOld = true;
    bool longReply = false;
    FirmwareFileHeader header;
    BinaryConfigurator::FrmLoadFile receivedLoadMark = BinaryConfigurator::FrmLoadFile(-1);
    BinaryConfigurator::FrmLoadFile editedLoadMark = BinaryConfigurator::FrmLoadFile(-1);
    bool busy = false;
    int stepsSeen = 0; // progress reports of the running installation
};
