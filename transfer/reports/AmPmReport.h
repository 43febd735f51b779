// Morning and evening reports: a blank spreadsheet of the installation copied into the well's
// "Records" folder under the report's date, with the well name, location and date filled in.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Spreadsheet.h"
#include "platform/Status.h"
#include "platform/UserGateway.h"
#include "transfer/reports/ReportDate.h"
#include "wellstore/WellSession.h"

namespace zel {

struct ReportRequest {
    DateBoxes date;
    bool pm = false;  // "AM" (default) or "PM"
    bool hub = false; // "Fax" (default) or "Hub"
};

// What happens to the filled workbook: shown to the user, open and unsaved (the dialog), or
// saved and closed unseen (batch work).
enum class ReportHandOver { ShowToUser, SaveAndClose };

namespace report {
inline constexpr const char* kNoWell = "Please open or create a well file";
inline constexpr const char* kNoBlanks = "Cannot find blanks directory";
inline constexpr const char* kNoBlank = "Cannot find blank report";
inline constexpr const char* kOverwrite = "Do you want to overwrite existing report";
inline constexpr const char* kNoSpreadsheet = "Cannot open LibreOffice Calc";
inline constexpr const char* kBlanksFolder = "Blanks";
inline constexpr const char* kRecordsFolder = "Records";
} // namespace report

// "report.blank.fax.xls" or "report.blank.hub.xls".
std::string blankReportName(bool hub);
// M-D-YYYY (the boxes as typed, trimmed), ".fax" or ".hub", ".AM.xls" or ".PM.xls".
std::string reportFileName(const ReportRequest& r);
// The well's "Records" folder beside the data file: an existing folder of that name in any case,
// else "Records".
std::filesystem::path recordsFolder(const WellSession& session);

struct ReportResult {
    enum Kind {
        Made,     // the report exists and was filled
        Declined, // stopped without a message: a date box without a number, or No to overwriting
        Refused,  // stopped with the message in status
    } kind = Refused;
    Status status;
    std::filesystem::path report; // the report's path once it has been named
};

// "Create": checks the well, the "Blanks" folder, the date (boxes reading 0 stop it silently,
// boxes that are not a date of the calendar are refused) and the blank report; asks before
// replacing a report; attaches the spreadsheet program before anything is copied; copies the
// blank report over atomically; opens the copy and fills row 7 (well name in column 2, location
// in column 5, date in column 8). Only the "Records" folder is created when the work is refused.
ReportResult CreateAmPmReport(const WellSession& session, const std::filesystem::path& programDir,
                              const ReportRequest& request, UserGateway& gateway, Spreadsheet& sheet,
                              ReportHandOver handOver);

} // namespace zel
