// The printers of the window program: the queues Qt's printing support finds on CUPS, each with
// its location in place of a port, and the PDF file printer. Printer Setup shows Qt's page set-up
// dialog for a queue and a small paper dialog for the PDF file; the settings file of a printer
// holds our own text of its page and driver settings (there is no driver block to keep here).
#pragma once

#include <QPrinter>
#include <QPrinterInfo>
#include <memory>
#include <string>

#include "printing/PrintSystem.h"
#include "printing/qt/PaintedDocument.h"
#include "session/ui/AppContext.h"

class QWidget;

namespace zel::print {

// The settings text of a printer: page size, colour mode and duplex, one "key=value" a line.
std::string printerSettingsText(const QPrinter& printer);
void applyPrinterSettings(QPrinter& printer, const std::string& settings);

namespace detail {
struct PrinterHolder {
    PrinterHolder(const QPrinterInfo& info, const std::string& settings, int dpi, const std::string& title);
    std::unique_ptr<QPrinter> printer;
};
} // namespace detail

// A document on a printer: the pages go to the print server when it ends; thrown away, the job
// is aborted before it is handed over.
class PrinterDocument : private detail::PrinterHolder, public PaintedDocument {
  public:
    PrinterDocument(const QPrinterInfo& info, const std::string& settings, int dpi, const std::string& title);
    ~PrinterDocument() override;

    void setCopies(int copies) override;

  protected:
    bool finish(std::string& problem) override;
    void discardOutput() override;

  private:
    bool done_ = false;
};

class QtPrintSystem : public PrintSystem {
  public:
    explicit QtPrintSystem(ui::AppContext& ctx) : ctx_(ctx) {}

    std::vector<InstalledPrinter> printers() override;
    std::string systemDefault() override;
    std::optional<PrinterProbe> probe(const std::string& printer, const std::string& settings) override;
    std::optional<std::pair<int, int>> resolution(const std::string& printer, const std::string& settings,
                                                  int quality) override;
    SetupResult editSettings(const std::string& printer, std::string& settings) override;
    Status openDocument(const DocumentRequest& request, std::unique_ptr<PrintDocument>& out) override;

    // The parent of the settings dialogs (the print dialog while it is shown).
    QWidget* dialogParent = nullptr;

  private:
    ui::AppContext& ctx_;
};

} // namespace zel::print
