// The column text import window: preview, header count, depth and slot columns, import.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "session/ui/AppContext.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

namespace zel::ui {

class AsciiImport : public QDialog {
    Q_OBJECT
  public:
    AsciiImport(AppContext& ctx, QWidget* parent);

    // Chooses the file and shows its first 50 lines; a cancelled choice keeps the previous file.
    void OpenImportFile();
    // Command1: the import, then "End Of Import".
    void Import();
    const std::string& chosenPath() const { return path_; }

  private:
    AppContext& ctx_;
    std::string path_;
    QPlainTextEdit* text1_;
    QLineEdit* text2_;
    QLineEdit* text3_;
    std::array<QLineEdit*, 8> columns_{};
    QProgressBar* progress_;
};

// MnuImportASCII: shows the window modally; does nothing when no well is open.
void showAsciiImport(AppContext& ctx);

} // namespace zel::ui
