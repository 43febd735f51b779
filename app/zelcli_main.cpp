// zelcli: batch work on wells without a window.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/CliInfo.h"
#include "app/cli/ZelcliDeclarations.h"
#include "app/cli/ZelcliDispatch.h"
#include "curves/cli/CurveCommand.h"
#include "demo/DemoWell.h"
#include "editing/dictionary/cli/ExpandCommand.h"
#include "export/SqlXmlCommand.h"
#include "export/cli/ExportCommand.h"
#include "header/cli/HeaderCommand.h"
#include "import/cli/ImportCommands.h"
#include "office/cli/OfficeCommands.h"
#include "platform/Console.h"
#include "platform/ProgramDir.h"
#include "platform/Version.h"
#include "printing/cli/PrintCommand.h"
#include "transfer/cli/TransferCommands.h"
#include "transfer/reports/cli/ReportCommand.h"
#include "transfer/xmt/cli/XmtCommands.h"
#include "view/render/cli/RenderCommand.h"
#include "wells/create/cli/CreateCommand.h"
#include "wells/maintain/cli/MaintainCommands.h"
#include "wellstore/ValidateWell.h"
#include "wellstore/WellLock.h"
#include "wellstore/WellPaths.h"
#include "wits/cli/WitsCommands.h"

namespace {

// Gets the well's description as JSON from the first positional argument and prints it to standard
// output; on failure nothing is printed and the message goes through fail under the name "info".
int cmdInfo(const std::filesystem::path&, const zel::ParsedArgs& a) {
    std::string json;
    zel::Status s = zel::wellInfoJson(a.positional(0), json);
    if (!s)
        return zel::fail("info", s.message());
    std::cout << json;
    return 0;
}

// Writes a demo well into the folder named by the first positional argument; --steps and --curves,
// when given, replace the defaults in DemoWellOptions and are cast to int.
int cmdDemo(const std::filesystem::path&, const zel::ParsedArgs& a) {
    const std::string& dir = a.positional(0);
    zel::DemoWellOptions opt;
    opt.steps = static_cast<int>(a.number("--steps").value_or(opt.steps));
    opt.curves = static_cast<int>(a.number("--curves").value_or(opt.curves));
    const zel::WellPaths paths = zel::wellPathsFor(dir);
    std::error_code ec;
    // A header file already in place means a well is there, and it is kept unless --replace is
    // given. With the error_code overload, a failing check counts as no header instead of
    // throwing.
    if (std::filesystem::exists(paths.header, ec) && !a.has("--replace"))
        return zel::fail("demo", "a well exists in " + dir + " (use --replace to replace it)");
    // Rewriting a well that a window holds open: the window would write its old records back.
    zel::WellLock lock;
    // Only a folder that already exists is locked; a folder not yet made is written without a
    // lock. The lock lives until the function returns, so it covers the whole of writeDemoWell.
    if (std::filesystem::is_directory(dir, ec))
        if (zel::Status s = zel::WellLock::exclusive(dir, lock); !s)
            return zel::fail("demo", s.message());
    zel::Status s = zel::writeDemoWell(dir, opt);
    if (!s)
        return zel::fail("demo", s.message());
    return 0;
}

// Which of the two program folders a command is given: the user's (wells, settings, dictionary,
// printer choices, "send" and "recv") or the installation's read-only one (pictures, blank reports,
// the office helper).
enum class Folder { Home, Shipped };

// Ties a command's name to its handler and to the folder that handler receives; entries that leave
// the folder out get Home.
struct Command {
    const char* name;
    zel::CommandFn run;
    Folder folder = Folder::Home;
};

// What runs each declared command.
const Command kCommands[] = {
    {"info", cmdInfo},
    {"demo", cmdDemo},
    {"export", zel::runExportCommand},
    {"export-db", zel::runExportDbCommand},
    {"import-las", zel::runImportLasCommand},
    {"import-ascii", zel::runImportAsciiCommand},
    {"import-qdump", zel::runImportQdumpCommand},
    {"create", zel::runCreateCommand, Folder::Shipped},
    {"curve", zel::runCurveCommand},
    {"render", zel::runRenderCommand, Folder::Shipped},
    {"header", zel::runHeaderCommand},
    {"report", zel::runReportCommand, Folder::Shipped},
    {"xmt-send", zel::runXmtSendCommand},
    {"xmt-receive", zel::runXmtReceiveCommand},
    {"expand", zel::runExpandCommand},
    {"backup", zel::runBackupCommand},
    {"restore", zel::runRestoreCommand},
    {"extend", zel::runExtendCommand},
    {"crop", zel::runCropCommand},
    {"erase", zel::runEraseCommand},
    {"save-as", zel::runSaveAsCommand},
    {"wits-receive", zel::runWitsReceiveCommand},
    {"wits-send", zel::runWitsSendCommand},
    {"print", zel::runPrintCommand},
    {"publish", zel::runPublishCommand},
    {"pull", zel::runPullCommand},
    {"wells", zel::runWellsCommand},
    {"server-init", zel::runServerInitCommand},
};

std::string programHelp() {
    std::string s = "usage: zelcli [--home DIR] [-q] COMMAND [ARGUMENTS]\n"
                    "       zelcli --help | --version | help COMMAND\n\ncommands:\n";
    for (const zel::CommandDecl& c : zel::zelcliCommands()) {
        std::string name = c.name;
        // Pads each name to the larger of its length plus two and 14, so summaries line up in one
        // column. "info" (4) pads to 14 and "server-init" (11) to 14, while a 13-letter name pads
        // to 15 and still keeps two spaces.
        name.resize(std::max<std::size_t>(name.size() + 2, 14), ' ');
        s += "  " + name + c.summary + "\n";
    }
    s += "\n`zelcli COMMAND --help` shows a command's arguments and options.\n"
         "Exit status: 0 done, 1 the work failed, 2 the command line was wrong.\n";
    return s;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // The global options come before the command's name; the command's own parse takes them too.
    zel::CommandDecl globals{"zelcli", "", "", {}, zel::zelcliGlobalOptions(), {}, {}, {}};
    globals.options.push_back(zel::flagArg("--version", "print the version"));
    std::size_t first = 0;
    std::vector<std::string> leading;
    // Words that start with '-' and are longer than one character are global options; a lone "-"
    // ends the scan and is taken as the command name. --home takes the next word as its value:
    // "zelcli --home /x info W" gives leading {"--home", "/x"} and first = 2.
    while (first < words.size() && words[first].size() > 1 && words[first][0] == '-') {
        leading.push_back(words[first]);
        if (words[first] == "--home" && first + 1 < words.size())
            leading.push_back(words[++first]);
        ++first;
    }
    zel::ParseOutcome global = zel::parseCommandLine(globals, leading);
    if (global.kind == zel::ParseOutcome::Kind::Help) {
        std::fputs(programHelp().c_str(), stdout);
        return 0;
    }
    if (global.kind == zel::ParseOutcome::Kind::UsageError)
        return zel::usageError("", global.error + " (see `zelcli --help`)");
    if (global.args.has("--version")) {
        std::printf("zelcli %s\n", zel::versionText().c_str());
        return 0;
    }
    // Options with no command after them print the help to standard error and exit with 2, the
    // status for a wrong command line.
    if (first >= words.size()) {
        std::fputs(programHelp().c_str(), stderr);
        return 2;
    }
    std::string name = words[first];
    // "help" alone prints the program help. "help NAME" prints that command's help with the global
    // options added, and an unknown NAME is a usage error.
    if (name == "help") {
        if (first + 1 >= words.size()) {
            std::fputs(programHelp().c_str(), stdout);
            return 0;
        }
        const zel::CommandDecl* c = zel::findZelcliCommand(words[first + 1]);
        if (!c)
            return zel::usageError("", "unknown command " + words[first + 1] + " (see `zelcli --help`)");
        std::fputs(zel::helpText("zelcli", zel::withGlobalOptions(*c)).c_str(), stdout);
        return 0;
    }
    const zel::CommandDecl* decl = zel::findZelcliCommand(name);
    const Command* command = nullptr;
    for (const auto& c : kCommands)
        if (name == c.name)
            command = &c;
    // A command runs only if it is both declared and listed in kCommands; missing either one makes
    // it unknown.
    if (!decl || !command)
        return zel::usageError("", "unknown command " + name + " (see `zelcli --help`)");

    std::vector<std::string> rest(words.begin() + static_cast<std::ptrdiff_t>(first) + 1, words.end());
    // The global options are appended after the command's own words, so the command's parse sees
    // them too: "zelcli -q info W" gives rest {"W", "-q"}.
    rest.insert(rest.end(), leading.begin(), leading.end());
    zel::ParsedArgs args;
    // When parsing yields a status (help shown or a wrong line), that status is the exit code and
    // nothing else runs.
    if (auto status = zel::parseZelcliWords(*decl, rest, args))
        return *status;

    zel::ProgramDirs dirs;
    std::vector<std::string> home;
    // --home is read from the command's parse, which already holds the leading options, so the
    // folders are resolved from the same value however it was placed.
    if (args.has("--home"))
        home = {"--home", args.text("--home")};
    if (zel::Status s =
            zel::resolveProgramDirs(home, zel::runningExecutable(argv[0]), zel::processEnvironment(), dirs);
        !s)
        return zel::fail(name, s.message());
    // The commands that read the user's copies of the dictionary or the lists find them there from
    // the first start on; a folder that cannot be prepared is reported and the command still runs.
    if (zel::Status s = zel::seedUserDir(dirs); !s)
        std::fprintf(stderr, "zelcli: warning: %s\n", s.message().c_str());
    if (auto status = zel::checkWellArguments(*decl, args))
        return *status;
    // Create, render and report get the installation's folder; every other command gets the
    // user's.
    return command->run(command->folder == Folder::Shipped ? dirs.shipped : dirs.home, args);
}
