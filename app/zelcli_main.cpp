// zelcli: batch work on wells without a window.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/CliInfo.h"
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

using Args = std::vector<std::string>;

int cmdInfo(const std::filesystem::path&, const Args& a) {
    if (a.size() != 1)
        return zel::fail("info", "usage: zelcli info WELLDIR");
    std::string json;
    zel::Status s = zel::wellInfoJson(a[0], json);
    if (!s)
        return zel::fail("info", s.message());
    std::cout << json;
    return 0;
}

int cmdDemo(const std::filesystem::path&, const Args& a) {
    if (a.empty())
        return zel::fail("demo", "usage: zelcli demo WELLDIR [--steps N] [--curves 4..8]");
    zel::DemoWellOptions opt;
    for (std::size_t i = 1; i + 1 < a.size(); i += 2) {
        if (a[i] == "--steps")
            opt.steps = std::atoi(a[i + 1].c_str());
        else if (a[i] == "--curves")
            opt.curves = std::atoi(a[i + 1].c_str());
        else
            return zel::fail("demo", "unknown option " + a[i]);
    }
    // Rewriting a well that a window holds open: the window would write its old records back.
    zel::WellLock lock;
    std::error_code ec;
    if (std::filesystem::is_directory(a[0], ec))
        if (zel::Status s = zel::WellLock::exclusive(a[0], lock); !s)
            return zel::fail("demo", s.message());
    zel::Status s = zel::writeDemoWell(a[0], opt);
    if (!s)
        return zel::fail("demo", s.message());
    return 0;
}

// Which of the two program folders a command is given: the user's (wells, settings, dictionary,
// printer choices, "send" and "recv") or the installation's read-only one (pictures, blank reports,
// the office helper).
enum class Folder { Home, Shipped };

struct Command {
    const char* name;
    int (*run)(const std::filesystem::path& programDir, const Args&);
    const char* usage;
    bool readsWell = true; // its first argument names an existing well, checked before it runs
    Folder folder = Folder::Home;
};

const Command kCommands[] = {
    {"info", cmdInfo, "info WELLDIR                 header, depth range, curves and counts as JSON"},
    {"demo", cmdDemo, "demo WELLDIR [--steps N]     write the demo well", false},
    {"export", zel::runExportCommand,
     "export WELLDIR --to OUTDIR [--synopsis] [--las 2.0|3.0 --step 0..3 --file NAME] [--curves 1,2,..] "
     "[--ppdm] [--geolog-asc] [--geolog-dat] [--sql] [--xml]  the export dialog's files"},
    {"export-db", zel::runExportDbCommand,
     "export-db WELLDIR OUTDIR [--sql] [--xml] [--synopsis] [--curves 1,2,..]  SQL script, XML, synopsis"},
    {"import-las", zel::runImportLasCommand,
     "import-las WELLDIR FILE [--set NAME] [--depth MNEM] --pair MNEM=.EXT,...|auto [--convert-units]  LAS "
     "curves (of one data set) into curve files"},
    {"import-ascii", zel::runImportAsciiCommand,
     "import-ascii WELLDIR FILE --header N --depth COL --col .EXT=COL,...  column text file"},
    {"import-qdump", zel::runImportQdumpCommand,
     "import-qdump WELLDIR FILE [--dual]  gas-detector dump into .ROP/.GAS(/.GAS2)"},
    {"create", zel::runCreateCommand,
     "create WELLDIR --top T --bottom B --scale 240|600|1200 --units meter|feet --types .GAS,.ROP,... "
     "[--replace]  new blank well",
     false, Folder::Shipped},
    {"curve", zel::runCurveCommand,
     "curve WELLDIR .EXT [--plot on|off] [--scale LOW-HIGH] [--colour NAME|#RRGGBB] [--track 1|2] [--label "
     "TEXT] "
     "[--units TEXT] [--graph point|block] [--line solid|dash|dot|dash-dot|dash-dot-dot] [--points "
     "1|2|5|10|auto] "
     "[--aggregation max|average|each] [--linear]  set a curve's definition as the curve dialog does"},
    {"render", zel::runRenderCommand,
     "render WELLDIR [--scroll V] --out FILE.png [--width W]  the log picture as a PNG", true,
     Folder::Shipped},
    {"header", zel::runHeaderCommand,
     "header WELLDIR [--set FIELD=VALUE ...]  every header field as JSON; --set changes fields, all or none"},
    {"report", zel::runReportCommand,
     "report WELLDIR --date M-D-YYYY --am|--pm --fax|--hub [--replace] [--office-pipe NAME]  AM/PM report "
     "made and saved in LibreOffice Calc",
     true, Folder::Shipped},
    {"xmt-send", zel::runXmtSendCommand,
     "xmt-send WELLDIR --from F --to T --out ARCHIVE [--report M-D-YYYY.AM|PM]  transmission archive of an "
     "interval"},
    {"xmt-receive", zel::runXmtReceiveCommand,
     "xmt-receive WELLDIR ARCHIVE  writes a transmission's interval into the well"},
    {"expand", zel::runExpandCommand,
     "expand WELLDIR --from F --to T  sample descriptions in longhand into .SPL1 and .SPL2; missing words "
     "listed"},
    {"backup", zel::runBackupCommand,
     "backup WELLDIR --to DIR [--viewer]  editor backup (.zip) or viewer package (.zip.zelpack) into DIR"},
    {"restore", zel::runRestoreCommand,
     "restore ARCHIVE [--viewer]  restore a backup into the program directory (see --home)", false},
    {"extend", zel::runExtendCommand, "extend WELLDIR --bottom B  extend the well downward"},
    {"crop", zel::runCropCommand, "crop WELLDIR --top T --bottom B  cut the well to a shorter range"},
    {"erase", zel::runEraseCommand,
     "erase WELLDIR --from F --to T --fields oilstain,porosity,...  blank data over a range"},
    {"save-as", zel::runSaveAsCommand,
     "save-as WELLDIR NAME [--replace]  copy the well into the program directory under NAME"},
    {"wits-receive", zel::runWitsReceiveCommand,
     "wits-receive WELLDIR (--tcp HOST:PORT | --listen [HOST:]PORT | --serial DEVICE [--baud N] "
     "[--parity none|even|odd]) [--map FILE] [--for SECONDS]  live WITS feed into the curve files"},
    {"wits-send", zel::runWitsSendCommand,
     "wits-send (--las FILE | --demo) (--tcp HOST:PORT | --listen [HOST:]PORT | --serial DEVICE [--baud N] "
     "[--parity none|even|odd]) [--rate FRAMES_PER_SECOND] [--map FILE]  WITS frames of a LAS file or the "
     "demo well",
     false},
    {"print", zel::runPrintCommand,
     "print WELLDIR --out FILE.pdf [--printer NAME] [--from F --to T] [--scale 240] [--no-header] [--no-log] "
     "[--cut-sheet|--continuous] [--mono] [--low-porosity] [--print-filename] [--logo NAME] "
     "[--client-logo FILE.bmp] [--copies N] [--paper letter|a4|legal] [--quality draft|low|medium|high] "
     "[--core N]  the paper log as the print dialog prints it"},
    {"publish", zel::runPublishCommand,
     "publish WELLDIR [--server URL] [--take-over] [--tls]  send what changed to the office database "
     "(URL: mariadb://USER@HOST[:PORT]/DATABASE or mariadb://USER@localhost/DATABASE?socket=PATH)"},
    {"pull", zel::runPullCommand,
     "pull WELLID [--server URL] --out DIR [--replace] [--tls]  the well's folder from the office database",
     false},
    {"wells", zel::runWellsCommand, "wells [--server URL] [--json] [--tls]  the wells of the office database",
     false},
    {"server-init", zel::runServerInitCommand,
     "server-init --server URL [--tls] | --sql [--database NAME]  set up an office database, or print its "
     "SQL",
     false},
};

} // namespace

int main(int argc, char** argv) {
    Args args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("zelcli %d.%d.%d\n", zel::kVersionMajor, zel::kVersionMinor, zel::kVersionRevision);
        return 0;
    }
    zel::ProgramDirs dirs;
    if (zel::Status s =
            zel::resolveProgramDirs(args, zel::runningExecutable(argv[0]), zel::processEnvironment(), dirs);
        !s)
        return zel::fail("", s.message());
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fprintf(args.empty() ? stderr : stdout, "usage: zelcli [--home DIR] COMMAND ...\n");
        std::fprintf(args.empty() ? stderr : stdout, "       zelcli --version\n");
        for (const auto& c : kCommands)
            std::fprintf(args.empty() ? stderr : stdout, "  %s\n", c.usage);
        return args.empty() ? 2 : 0;
    }
    // The commands that read the user's copies of the dictionary or the lists find them there from
    // the first start on; a folder that cannot be prepared is reported and the command still runs.
    if (zel::Status s = zel::seedUserDir(dirs); !s)
        std::fprintf(stderr, "zelcli: warning: %s\n", s.message().c_str());
    for (const auto& c : kCommands) {
        if (args[0] != c.name)
            continue;
        // One check of the well's files before the command reads any of them.
        if (c.readsWell && args.size() > 1 && args[1].rfind("--", 0) != 0) {
            zel::WellPaths paths = zel::wellPathsFor(args[1]);
            zel::WellHeader header;
            if (zel::Status s = zel::validateWell(paths.header, paths.data, header); !s)
                return zel::fail(c.name, s.message());
        }
        return c.run(c.folder == Folder::Shipped ? dirs.shipped : dirs.home,
                     Args(args.begin() + 1, args.end()));
    }
    return zel::fail("", "unknown command " + args[0]);
}
