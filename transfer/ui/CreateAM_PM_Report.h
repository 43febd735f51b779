// "Create AM/PM Report": the date of the report, morning or evening, fax or hub layout, and
// "Create", which makes the report and hands it to the user in LibreOffice Calc.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "platform/Spreadsheet.h"
#include "session/ui/AppContext.h"
#include "transfer/reports/AmPmReport.h"

class QRadioButton;

namespace zel::ui {

class DateBoxesFrame;

class CreateAM_PM_Report : public QDialog {
    Q_OBJECT
  public:
    using SpreadsheetFactory = std::function<std::unique_ptr<Spreadsheet>()>;

    CreateAM_PM_Report(AppContext& ctx, QWidget* parent);
    ~CreateAM_PM_Report() override;

    // The spreadsheet program "Create" works with; LibreOffice Calc unless a test sets another.
    void setSpreadsheetFactory(SpreadsheetFactory f) { factory_ = std::move(f); }
    DateBoxesFrame* dateFrame() const { return dates_; }
    ReportRequest request() const;
    // "Create" (button CreateReport). True when a report was made.
    bool CreateReport();

  private:
    AppContext& ctx_;
    DateBoxesFrame* dates_;
    QRadioButton* am_;
    QRadioButton* pm_;
    QRadioButton* fax_;
    QRadioButton* hub_;
    SpreadsheetFactory factory_;
    // The spreadsheet of the last "Create", let go of at the start of the next.
    std::unique_ptr<Spreadsheet> sheet_;
};

// The dialog of the program, created once under the main window and hidden between uses.
CreateAM_PM_Report& amPmReportDialog(AppContext& ctx);

// MnuFileAmPmReport: shows the dialog modally when a well is open; otherwise nothing.
void showCreateAmPmReport(AppContext& ctx);

} // namespace zel::ui
