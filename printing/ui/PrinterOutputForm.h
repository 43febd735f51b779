// PrinterOutputForm: the print dialog. A modeless, fixed-size dialog over the main window,
// captioned with the printer's name and port. Its controls are bound to the dialog's state; the
// print session (the printer, the job state, the open document) outlives it.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "platform/Progress.h"
#include "printing/PrintDialog.h"
#include "session/ui/AppContext.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zel::print {

class QtPrintSystem;

class PrinterOutputForm : public QDialog {
  public:
    PrinterOutputForm(ui::AppContext& ctx, PrintSession& session, QtPrintSystem* system = nullptr);
    ~PrinterOutputForm() override;

    PrinterOutputFormState& state() { return *state_; }

    // The buttons, as a click runs them.
    void goClicked();
    void outputClicked();
    void cancelClicked();
    void setClicked();
    void setupClicked();

  protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void build();
    void toState();
    void fromState();

    ui::AppContext& ctx_;
    QtPrintSystem* system_;
    std::unique_ptr<PrinterOutputFormState> state_;
    bool returningFromModal_ = false;
    bool loading_ = false;

    QComboBox* combo4_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLabel* label12_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QCheckBox* check4_ = nullptr;
    QCheckBox* check5_ = nullptr;
    QCheckBox* check6_ = nullptr;
    QCheckBox* check7_ = nullptr;
    std::array<QRadioButton*, 7> scales_{};
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QComboBox* combo3_ = nullptr;
    QLabel* label14_ = nullptr; // the form's "Label14": the printer resolution after each quality choice
    QLineEdit* text3_ = nullptr;
    QLabel* label10_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    // The hourglass and the dialog's own bar while a job runs.
    std::unique_ptr<ProgressSink> progress_;
};

} // namespace zel::print
