// The printers of the command line: the queues of the print server and the PDF file printer.
// Every document is drawn into the PDF file named on the command line; on a queue, the finished
// file is then handed to the print server, on the paper the document asked for.
#pragma once

#include <filesystem>

#include "printing/PrintSystem.h"

namespace zel::print {

class ConsolePrintSystem : public PrintSystem {
  public:
    // out: the PDF file every document is written to.
    explicit ConsolePrintSystem(std::filesystem::path out) : out_(std::move(out)) {}

    std::vector<InstalledPrinter> printers() override;
    std::string systemDefault() override;
    std::optional<PrinterProbe> probe(const std::string& printer, const std::string& settings) override;
    std::optional<std::pair<int, int>> resolution(const std::string& printer, const std::string& settings,
                                                  int quality) override;
    SetupResult editSettings(const std::string& printer, std::string& settings) override;
    Status openDocument(const DocumentRequest& request, std::unique_ptr<PrintDocument>& out) override;

    // The number of the job the print server took, 0 before.
    int submittedJob() const { return job_; }

  private:
    std::filesystem::path out_;
    int job_ = 0;
};

} // namespace zel::print
