// The export dialog "Export Custom Database": the synopsis, a LAS file and the database formats
// in one press of OK. The dialog is hidden, not destroyed, so its settings last for the run.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>

#include "export/ExportDatabase.h"
#include "session/ui/AppContext.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace zel::ui {

class SelectLogsToExport;

class ExportDatabaseDialog : public QDialog {
  public:
    explicit ExportDatabaseDialog(AppContext& ctx);

    // Binds the dialog to the open well before it is shown.
    void prepare();
    // The OK sequence: the curve choice, the destination folder, then every ticked output.
    void okClicked();

    ExportDatabaseState& state() { return state_; }
    SelectLogsToExport& curveChoice() { return *curveChoice_; }

    // The destination folder; by default the folder chooser "Copy to drive". Tests replace it.
    std::function<std::filesystem::path()> chooseDestination;

  private:
    void toState();
    void fromState();

    AppContext& ctx_;
    ExportDatabaseState state_;
    bool loaded_ = false;
    SelectLogsToExport* curveChoice_;
    QCheckBox* optionSynopsis_;
    QCheckBox* optionWellReport_;
    QCheckBox* optionLas_;
    QRadioButton* optionLas2_;
    QRadioButton* optionLas3_;
    QComboBox* combo1_;
    QLineEdit* filename_;
    QListWidget* list1_;
};

// The File menu's "&Export" (MnuFileExport): shows the dialog modally when a well is open;
// with no well open it does nothing.
void showExportDatabase(AppContext& ctx);

} // namespace zel::ui
