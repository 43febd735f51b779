// "Create(Send) .XMT": the interval of the open well cut into ".xmt" files in the "send" folder,
// the reports added to them, and the archive made of them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Archive.h"
#include "platform/Progress.h"
#include "platform/Status.h"
#include "platform/UserGateway.h"
#include "transfer/reports/ReportDate.h"
#include "wellstore/WellSession.h"

namespace zel {

struct XmtSendResult {
    std::int64_t steps = 0;
    std::int64_t lithoTexts = 0, engTexts = 0; // text records carried
    std::vector<std::string> files;            // the files written into "send"
};

// Writes root + ".hdr.xmt", ".xmt", ".ltxt.xmt", ".etxt.xmt", a curve file root + extension +
// ".xmt" for every slot in use and, when the well has one, root + ".SPL1.xmt" into sendDir. The
// depths are rounded to hundredths first; an interval that is not inside the well, or whose
// to-depth is not below its from-depth, is refused with "Please select a valid depth range".
// Text links are renumbered 1, 2, ... in the order the interval uses them; the well's own files
// are only read.
Status writeTransmission(const WellSession& session, double from, double to,
                         const std::filesystem::path& sendDir, XmtSendResult& result);

// The reports of a date and half-day in the well's records folder: the spreadsheet reports
// M-D-YYYY.fax.AM.xls and M-D-YYYY.hub.AM.xls (or .PM), and a plain text report M-D-YYYY.AM as
// older installations kept, those that exist.
std::vector<std::filesystem::path> reportsOfDate(const std::filesystem::path& records, const DateBoxes& date,
                                                 bool pm);
// The name a report travels under in the transmission: the spreadsheet report's own name with
// ".xmt" added ("3-5-2004.fax.AM.xls.xmt"); a text report as M-D-YYYY.AM.XMT.
std::string transmittedReportName(const std::filesystem::path& report);

enum class AddReportOutcome { Added, Declined, Failed };

// "Add": copies the reports of the date into sendDir; boxes that are not a date of the calendar
// (dateBoxesValid) are refused with a message. While there is none, asks whether to make
// it and calls createReport (the report dialog with the date preset) on Yes. Asks before replacing
// a report already in sendDir. Failures are shown through the gateway.
AddReportOutcome addReports(const std::filesystem::path& records, const std::filesystem::path& sendDir,
                            const DateBoxes& date, bool pm, UserGateway& gateway,
                            const std::function<void()>& createReport);

// StoreXMT: every ".xmt" file of sendDir into the archive, encrypted with the installation's
// archive password. A failure shows as its description followed by the program's text.
Status StoreXMT(const std::filesystem::path& sendDir, const std::filesystem::path& archivePath,
                Archiver& archiver, const std::string& password, ArchiveEncryption encryption,
                ProgressSink* progress = nullptr);

} // namespace zel
