// Received reports on the default printer: text files drawn line by line in 12-point type, one
// print job for all of them; spreadsheet reports printed by LibreOffice Calc.
#pragma once

#include <filesystem>
#include <memory>

#include "transfer/xmt/XmtPrinter.h"

class QPainter;
class QPrinter;

namespace zel::ui {

class QtXmtPrinter final : public XmtPrinter {
  public:
    explicit QtXmtPrinter(std::filesystem::path programDir);
    ~QtXmtPrinter() override; // ends the print job

    Status printLines(const std::string& title, const std::vector<std::string>& lines) override;
    Status printSpreadsheet(const std::filesystem::path& workbook) override;

  private:
    std::filesystem::path programDir_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    bool firstPage_ = true;
};

} // namespace zel::ui
