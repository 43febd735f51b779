// "XMT Transmission": sends an interval of the open well with its reports as an archive, or
// writes a received archive's interval into the open well.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "platform/Archive.h"
#include "platform/Settings.h"
#include "session/ui/AppContext.h"
#include "transfer/reports/ReportDate.h"
#include "transfer/xmt/XmtPrinter.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace zel::ui {

class DateBoxesFrame;

class ImportExportXMT : public QDialog {
    Q_OBJECT
  public:
    ImportExportXMT(AppContext& ctx, QWidget* parent);
    ~ImportExportXMT() override;

    // What the dialog works with; the installation's own unless a test sets others.
    void setArchiver(std::unique_ptr<Archiver> a) { archiver_ = std::move(a); }
    void setSettings(std::unique_ptr<InstallationSettings> s) { settings_ = std::move(s); }
    void setPrinterFactory(std::function<std::unique_ptr<XmtPrinter>()> f) { printerFactory_ = std::move(f); }
    // What "Add" opens when the report does not exist yet; the report dialog unless a test sets another.
    void setReportMaker(std::function<void(const DateBoxes&, bool pm)> f) { makeReport_ = std::move(f); }

    DateBoxesFrame* dateFrame() const { return dates_; }
    // "Add" (button AddReport).
    void AddReport();
    // "OK": sends or receives by the option chosen. True when the work was done.
    bool Ok();

  protected:
    // Activation: the ".xmt" files of an older transmission leave "send".
    void showEvent(QShowEvent* e) override;

  private:
    bool send();
    bool receive();
    std::filesystem::path sendDir() const;
    std::filesystem::path recvDir() const;

    AppContext& ctx_;
    QRadioButton* create_;
    QRadioButton* receive_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLabel* fromUnit_;
    QLabel* toUnit_;
    DateBoxesFrame* dates_;
    QRadioButton* am_;
    QRadioButton* pm_;
    std::unique_ptr<Archiver> archiver_;
    std::unique_ptr<InstallationSettings> settings_;
    std::function<std::unique_ptr<XmtPrinter>()> printerFactory_;
    std::function<void(const DateBoxes&, bool)> makeReport_;
};

// MnuFileXMT: shows the dialog modally; without an open well says so instead.
void showImportExportXMT(AppContext& ctx);

} // namespace zel::ui
