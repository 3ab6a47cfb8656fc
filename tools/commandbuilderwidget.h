#pragma once

#include "core/interfaces.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class Controller;
class QLineEdit;
namespace Ui {
class CommandBuilderWidget;
}

// One binary command frame composed by hand: type, id and a payload typed as
// up to four hexadecimal bytes or taken whole from a file. Send queues it in
// the command engine, which retires it by whatever reply comes.
class CommandBuilderWidget : public QWidget, public IController
{
    Q_OBJECT
public:
    explicit CommandBuilderWidget(QWidget* parent = nullptr);
    ~CommandBuilderWidget() override;

    void setController(Controller* controller) override;

    // The largest command data file: the frame's length field holds 16 bits.
    static constexpr int kMaxFileSize = 0xFFFF;

private slots:
    void on_btnBrowse_clicked();
    void on_btnSend_clicked();
    void fieldChanged();
    void on_editFileName_textChanged(QString arg);
    void on_editType_textChanged();
    void on_editId_textChanged();
    void on_radBtnFile_toggled(bool checked);
    void on_radBtnManually_toggled(bool checked);
    void on_btnClearFields_clicked();
    void fieldBytesChanged();

private:
    enum class FileState { NotRead, Unreadable, TooLarge, Read };

    QByteArray buildCommand(bool* ok, bool showErrors);
    bool isComplete() const;
    void markMissingFields();
    void unmarkField(QLineEdit* field, bool remove);
    void updateValidationLabel();
    void fillByteGaps();
    int filledByteCount() const;
    void showFileError();
    void showValueError(const QString& text);
    void setValidators();
    // Reads the command data file now: regular files only, and never more
    // than one byte beyond the largest payload.
    void readFile();

    Ui::CommandBuilderWidget* ui;
    QPointer<Controller> controller;
    QList<QLineEdit*> byteFields;
    QList<QLineEdit*> missingFields;
    FileState fileState = FileState::NotRead;
    QByteArray fileContent;
};
