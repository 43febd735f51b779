/*
 * Runs the print command. It refuses an existing output file unless --replace is given, then opens
 * the well, using the core log when --core is given. It creates a GUI application without a
 * display and routes the session through a ConsolePrintSystem writing to --out. It then runs the
 * job and outputs the document. The exit status is 0 only when the job completed and the output
 * succeeded.
 */
#include "printing/cli/PrintCommand.h"

#include <memory>

#include "platform/Console.h"
#include "platform/qt/HeadlessGui.h"
#include "printing/RunPrintJob.h"
#include "printing/cli/ConsolePrintSystem.h"
#include "printing/cli/PrintArguments.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellPaths.h"

namespace zel {

int runPrintCommand(const std::filesystem::path& programDir, const ParsedArgs& args) {
    const print::PrintArguments a = print::printArgumentsFrom(args);
    std::error_code ec;
    // With the error_code form, a path whose state cannot be read counts as absent instead of
    // throwing.
    if (std::filesystem::exists(a.out, ec) && !args.has("--replace"))
        return fail("print", a.out.string() + " exists (use --replace to replace it)");

    WellSession well;
    // Without --core the well log is opened, and the number passed is 1.
    if (Status s = openWellFolder(a.well, well, a.core ? LogKind::Core : LogKind::Well, a.core.value_or(1));
        !s)
        return fail("print", s.message());

    // Text and fonts need a GUI application; no display is needed.
    std::unique_ptr<QGuiApplication> app = guiApplicationWithoutDisplay();

    ConsoleGateway gateway("print");
    print::ConsolePrintSystem system(a.out);
    print::PrintSession session(system, programDir);
    print::choosePrinter(session, a);

    // A person at a terminal sees how far a long log has come; a log file gets no progress lines.
    std::unique_ptr<ProgressSink> progress = consoleProgressFor("print", args.has("--quiet"));
    const print::PrintRequest request = print::printRequestFor(a, session, well, progress.get());
    const print::PrintJobOutcome outcome =
        print::runPrintJob(session, well, request, gateway, progress.get());
    print::PrintDocument* doc = session.document();
    // A document still on its first page with nothing drawn counts as empty; it is discarded so no
    // file is kept.
    if (!doc || (doc->pageNumber() == 1 && !doc->pageHasDrawing())) {
        session.discard();
        return fail("print", "nothing was printed");
    }
    if (!print::outputDocument(session, gateway))
        return 1;
    // A job that stopped early still outputs what was drawn but exits with 1.
    return outcome.result == print::GoResult::Completed ? 0 : 1;
}

} // namespace zel
