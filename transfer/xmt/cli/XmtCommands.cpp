/*
 * Command-line forms of sending and receiving. The send command checks its arguments, opens the
 * well, gets the transmission password, clears the send folder, copies any requested reports,
 * writes the interval and archives the folder, in that order. The receive command locks the well,
 * extracts the archive into the receive folder with the installation's password and receives it,
 * naming curves that were not found. Each prints a one-line summary and returns 0, or returns
 * fail's result at the first error.
 */
#include "transfer/xmt/cli/XmtCommands.h"

#include <cstdlib>
#include <iostream>
#include <optional>

#include "platform/Console.h"
#include "platform/FileSystem.h"
#include "platform/qt/SettingsFile.h"
#include "transfer/archive/ZipArchiver.h"
#include "transfer/reports/AmPmReport.h"
#include "transfer/xmt/XmtFiles.h"
#include "transfer/xmt/XmtPassword.h"
#include "transfer/xmt/XmtReceive.h"
#include "transfer/xmt/XmtSend.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellLock.h"
#include "wellstore/WellPaths.h"

#include <memory>

namespace zel {
namespace {

// "M-D-YYYY.AM" or "M-D-YYYY.PM".
bool parseReport(const std::string& text, DateBoxes& date, bool& pm) {
    // The last dot splits the half-day from the date: "3-5-2004.PM" gives date "3-5-2004" and pm
    // true. Only all upper or all lower case is accepted, so "Pm" is refused.
    auto dot = text.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string half = text.substr(dot + 1);
    if (half != "AM" && half != "PM" && half != "am" && half != "pm")
        return false;
    pm = half == "PM" || half == "pm";
    return parseDateText(text.substr(0, dot), date);
}

} // namespace

int runXmtSendCommand(const std::filesystem::path& programDir, const ParsedArgs& args) {
    const std::optional<double> from = args.number("--from"), to = args.number("--to");
    const std::filesystem::path out = args.text("--out");
    std::vector<std::pair<DateBoxes, bool>> reports;
    // Every --report value is parsed before anything is opened, so a malformed one fails without
    // side effects.
    for (const std::string& v : args.all("--report")) {
        DateBoxes date;
        bool pm = false;
        if (!parseReport(v, date, pm))
            return usageError("xmt-send", "--report: '" + v + "' is not M-D-YYYY.AM or M-D-YYYY.PM");
        reports.emplace_back(date, pm);
    }
    std::error_code ec;
    // The error_code form does not throw; when existence cannot be determined, the path counts as
    // absent.
    if (std::filesystem::exists(out, ec) && !args.has("--replace"))
        return fail("xmt-send", out.string() + " exists (use --replace to replace it)");

    WellSession session;
    if (Status s = openWellFolder(args.positional(0), session); !s)
        return fail("xmt-send", s.message());
    ConsoleGateway gateway("xmt-send");
    gateway.readInputFromStdin(true);
    SettingsFile settings(programDir);
    ArchivePassword password;
    if (Status s = transmissionPassword(settings, gateway, true, password); !s)
        return fail("xmt-send", s.message());

    // As the dialog does when it opens: the files of an older transmission go.
    const std::filesystem::path send = programDir / xmt::kSendFolder;
    // Cleared before the reports are added, because StoreXMT archives every ".xmt" file in the
    // folder.
    if (Status s = removeXmtFiles(localFileSystem(), send); !s)
        return fail("xmt-send", s.message());
    for (const auto& [date, pm] : reports) {
        // No createReport is passed, so a missing report cannot be made here; any outcome but
        // Added ends the command.
        if (addReports(recordsFolder(session), send, date, pm, gateway, nullptr) != AddReportOutcome::Added)
            return fail("xmt-send", "no report of " + dateText(date) + (pm ? ".PM" : ".AM") + " in " +
                                        recordsFolder(session).string());
    }
    XmtSendResult result;
    if (Status s = writeTransmission(session, *from, *to, send, result); !s)
        return fail("xmt-send", s.message());
    ZipArchiver archiver;
    std::unique_ptr<ProgressSink> progress = consoleProgressFor("xmt-send", args.has("--quiet"));
    if (Status s = StoreXMT(send, out, archiver, password.text, settings.archiveEncryption(), progress.get());
        !s)
        return fail("xmt-send", s.message());
    std::cout << out.string() << ": " << result.steps << " steps, " << result.lithoTexts << " descriptions, "
              << result.engTexts << " engineering texts, " << reports.size() << " reports\n";
    return 0;
}

int runXmtReceiveCommand(const std::filesystem::path& programDir, const ParsedArgs& args) {
    // A window holding the well open would later write its stale records over the interval.
    WellLock lock;
    // The lock object lives to the end of the function, so the well stays locked through
    // extraction and receive.
    if (Status s = WellLock::exclusive(args.positional(0), lock); !s)
        return fail("xmt-receive", s.message());
    WellSession session;
    if (Status s = openWellFolder(args.positional(0), session); !s)
        return fail("xmt-receive", s.message());
    ConsoleGateway gateway("xmt-receive");
    gateway.readInputFromStdin(true);
    SettingsFile settings(programDir);
    const std::filesystem::path recv = programDir / xmt::kRecvFolder;
    ZipArchiver archiver;
    std::unique_ptr<ProgressSink> progress = consoleProgressFor("xmt-receive", args.has("--quiet"));
    if (Status s =
            LoadXMT(localFileSystem(), args.positional(1), recv, archiver, settings, gateway, progress.get());
        !s)
        return fail("xmt-receive", s.message());
    XmtReceivePlan plan;
    if (Status s = receiveTransmission(session, recv, plan); !s)
        return fail("xmt-receive", s.message());
    // Missing curves were skipped, not refused, so they are only reported and the command still
    // succeeds.
    for (const std::string& name : plan.missingCurves)
        gateway.message(name + xmt::kNoFileCap);
    std::cout << args.positional(0) << ": " << plan.interval.steps << " steps from " << plan.interval.from
              << " to " << plan.interval.to << ", " << plan.lithoPlaced.size() << " descriptions, "
              << plan.engPlaced.size() << " engineering texts\n";
    return 0;
}

} // namespace zel
