#include "transfer/reports/cli/ReportCommand.h"

#include <iostream>
#include <optional>

#include "platform/Console.h"
#include "platform/LibreOfficeSpreadsheet.h"
#include "transfer/reports/AmPmReport.h"
#include "wellstore/OpenWell.h"

namespace zel {
namespace {

const char* const kUsage = "usage: zelcli report WELLDIR --date M-D-YYYY --am|--pm --fax|--hub [--replace] "
                           "[--office-pipe NAME]";

} // namespace

int runReportCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args) {
    if (args.empty() || args[0].rfind("--", 0) == 0)
        return fail("report", kUsage);
    ReportRequest request;
    std::optional<bool> pm, hub;
    bool haveDate = false, replace = false;
    std::string pipe;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--date") {
            if (i + 1 >= args.size())
                return fail("report", "--date needs a date M-D-YYYY");
            if (!parseDateText(args[++i], request.date))
                return fail("report", "not a date (M-D-YYYY): " + args[i]);
            haveDate = true;
        } else if (a == "--am" || a == "--pm") {
            if (pm && *pm != (a == "--pm"))
                return fail("report", "give one of --am and --pm");
            pm = a == "--pm";
        } else if (a == "--fax" || a == "--hub") {
            if (hub && *hub != (a == "--hub"))
                return fail("report", "give one of --fax and --hub");
            hub = a == "--hub";
        } else if (a == "--replace") {
            replace = true;
        } else if (a == "--office-pipe") {
            if (i + 1 >= args.size())
                return fail("report", "--office-pipe needs a name");
            pipe = args[++i];
        } else {
            return fail("report", "unknown option " + a + "\n" + kUsage);
        }
    }
    if (!haveDate || !pm || !hub)
        return fail("report", kUsage);
    request.pm = *pm;
    request.hub = *hub;

    WellSession session;
    if (Status s = openWellFolder(args[0], session); !s)
        return fail("report", s.message());

    ConsoleGateway gateway("report");
    if (replace)
        gateway.answerQuestionsWith(Answer::Yes);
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
