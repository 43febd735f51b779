/*
 * Runs the export from the command line. It reads the options into an ExportDatabaseState, opens
 * the well folder named by the first positional argument, and loads the state from that session.
 * It then checks and creates the output folder and passes everything to runExportSequence, with a
 * console gateway and a progress sink. Option combinations are checked before the well is opened,
 * so a usage error touches no files. Curve ticks are set between opening the well and state.load.
 * The exit code is 0 only when the sequence finishes and the gateway showed no message.
 */
#include "export/cli/ExportCommand.h"

#include "platform/Console.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>

#include "export/ExportDatabase.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "wellstore/OpenWell.h"

namespace zel {

int runExportCommand(const std::filesystem::path&, const ParsedArgs& args) {
    ExportDatabaseState state;
    const std::filesystem::path outDir = args.text("--out");
    std::optional<int> step;
    if (args.has("--step"))
        step = std::stoi(args.text("--step"));
    state.synopsis = args.has("--synopsis");
    if (args.has("--las")) {
        state.las = true;
        // Any --las value other than the exact text "3.0", such as "2.0" or "2", selects version
        // 2.
        state.version = args.text("--las") == "3.0" ? LasVersion::V3 : LasVersion::V2;
    }
    state.filename = args.text("--file");
    state.databases[kPpdm] = args.has("--ppdm");
    state.databases[kGeologAsc] = args.has("--geolog-asc");
    state.databases[kGeologDat] = args.has("--geolog-dat");
    state.databases[kSql] = args.has("--sql");
    state.databases[kXml] = args.has("--xml");
    // For example, "--step 2" or "--file x.las" without --las ends here, before any well is
    // opened.
    if ((step || !state.filename.empty()) && !state.las)
        return usageError("export", "--step and --file go with --las");

    WellSession session;
    if (Status s = openWellFolder(args.positional(0), session); !s)
        return fail("export", s.message());

    if (args.has("--curves"))
        for (const std::string& slot : args.all("--curves"))
            state.curves[static_cast<std::size_t>(std::stoi(slot) - 1)] = true;
    else
        state.curves.fill(true);
    state.load(session);
    // An explicit --step always wins. Without it, LAS 3.0 gives row 1 and any other version gives
    // row 0.
    state.combo1 = step ? *step : state.version == LasVersion::V3 ? 1 : 0;

    // The files written depend on the well and the choices; a folder that already holds files is
    // written into only with --replace, so an earlier export is never overwritten by mistake.
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable folder from throwing. A folder that
    // does not exist counts as empty, so the check passes.
    if (!args.has("--replace") && std::filesystem::is_directory(outDir, ec) &&
        std::filesystem::directory_iterator(outDir, ec) != std::filesystem::directory_iterator())
        return fail("export", outDir.string() + " already holds files (use --replace to write over them, or "
                                                "name an empty folder)");
    if (Status s = currentFileSystem().createDirectories(outDir); !s)
        return fail("export", s.message());
    SystemClock clock;
    ConsoleGateway gateway("export");
    // OUTDIR stands in for the open well's folder: the synopsis and a relative --file go there.
    std::unique_ptr<ProgressSink> progress = consoleProgressFor("export", args.has("--quiet"));
    ExportOutcome outcome =
        runExportSequence(state, session, outDir, outDir, clock, gateway, {}, progress.get());
    // A message shown through the gateway makes the exit code 1 even when the sequence reports
    // Finished.
    return outcome == ExportOutcome::Finished && gateway.shown() == 0 ? 0 : 1;
}

} // namespace zel
