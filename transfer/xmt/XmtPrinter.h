// Printing what a transmission brought: the reports and the expanded sample descriptions.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Status.h"
#include "platform/UserGateway.h"

namespace zel {

class XmtPrinter {
  public:
    virtual ~XmtPrinter() = default;
    // Prints the lines (UTF-8) of one file in 12-point type, starting on a new page.
    virtual Status printLines(const std::string& title, const std::vector<std::string>& lines) = 0;
    // Prints a spreadsheet report through the spreadsheet program.
    virtual Status printSpreadsheet(const std::filesystem::path& workbook) = 0;
};

// Tells the user to ready the printer, then prints every received report and the first expanded
// sample file of recvDir in order. Stops at the first failure.
Status printReceivedReports(const std::filesystem::path& recvDir, XmtPrinter& printer, UserGateway& gateway);

} // namespace zel
