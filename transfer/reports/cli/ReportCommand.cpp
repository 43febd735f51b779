/*
 * Runs the report command. It parses the date, opens the well, then calls CreateAmPmReport with
 * SaveAndClose and a LibreOffice spreadsheet set up for batch use. It prints the report path when
 * the report is made.
 */
#include "transfer/reports/cli/ReportCommand.h"

#include <iostream>
#include <optional>

#include "platform/Console.h"
#include "platform/LibreOfficeSpreadsheet.h"
#include "transfer/reports/AmPmReport.h"
#include "wellstore/OpenWell.h"

namespace zel {

int runReportCommand(const std::filesystem::path& programDir, const ParsedArgs& args) {
    ReportRequest request;
    // A bad date is a usage error raised before the well is opened; the parsed boxes hold digits
    // only, each at least 1.
    if (!parseDateText(args.text("--date"), request.date))
        return usageError("report", "--date: '" + args.text("--date") + "' is not a date M-D-YYYY");
    const bool replace = args.has("--replace");
    const std::string pipe = args.text("--office-pipe");
    request.pm = args.has("--pm");
    request.hub = args.has("--hub");

    WellSession session;
    if (Status s = openWellFolder(args.positional(0), session); !s)
        return fail("report", s.message());

    ConsoleGateway gateway("report");
    // Because parsed boxes never read 0, Declined below can only mean that the report exists and
    // the overwrite question was not answered Yes.
    if (replace)
        gateway.answerQuestionsWith(Answer::Yes);
    // The pipe name is passed through as given, and it may be empty.
    LibreOfficeSpreadsheet sheet(batchOfficeOptions(programDir, pipe));
    ReportResult r =
        CreateAmPmReport(session, programDir, request, gateway, sheet, ReportHandOver::SaveAndClose);
    switch (r.kind) {
    case ReportResult::Made:
        std::cout << r.report.string() << "\n";
        return 0;
    case ReportResult::Declined:
        return fail("report", "the report exists; --replace replaces it: " + r.report.string());
    case ReportResult::Refused:
        break;
    }
    return fail("report", r.status.message());
}

} // namespace zel
