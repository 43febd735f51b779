/*
 * Declares the command lines of zelcli and of the window program zel as data held in ArgDecl,
 * CommandDecl and ProgramDecl values. declare() builds every zelcli command; zelcliCommands keeps
 * the result in a static vector, which findZelcliCommand searches and zelcliProgram copies. The
 * global options --home and --quiet are kept apart from the commands, and withGlobalOptions
 * appends them to a copy of one command. Each CommandDecl is listed as name, one-line summary,
 * longer help text, positional arguments, options, then three groups of option names.
 */
#include "app/cli/ZelcliDeclarations.h"

#include "platform/Version.h"
#include "session/CurveDefaults.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

// Depths of any well: the well's own range is checked once the well is read.
constexpr double kDepthLow = -99999, kDepthHigh = 99999;

// Every command that works on an existing well takes it as the required positional WELLDIR; the
// help text can be replaced, though every caller here keeps the default.
ArgDecl well(const std::string& help = "the well's folder (holding NAME.hdr)") {
    return pathArg("WELLDIR", "", help).req();
}
// --from and --to share the same bounds and the depthInWell marking; print overrides only their
// help text, and the other commands that use them add req().
ArgDecl fromDepth(const std::string& help = "the top of the depth range") {
    return decimalArg("--from", "DEPTH", help, kDepthLow, kDepthHigh).depthInWell();
}
ArgDecl toDepth(const std::string& help = "the bottom of the depth range") {
    return decimalArg("--to", "DEPTH", help, kDepthLow, kDepthHigh).depthInWell();
}
// The help reads "replace " followed by the noun phrase, such as "replace a well that exists"; the
// flag takes no value.
ArgDecl replace(const std::string& what) {
    return flagArg("--replace", "replace " + what + " that exists");
}

// The extensions of kLogTypes in table order, used as the choices of create --types.
std::vector<std::string> curveTypes() {
    std::vector<std::string> out;
    for (const LogType& t : kLogTypes)
        out.push_back(t.extension);
    return out;
}

// Each command is one push_back; a repeated name would leave the later declaration unreachable
// through findZelcliCommand, which returns the first match.
std::vector<CommandDecl> declare() {
    std::vector<CommandDecl> c;
    // Curve slots as text, "1" to "8", shared by the --curves options of export and export-db.
    const std::vector<std::string> slots = {"1", "2", "3", "4", "5", "6", "7", "8"};

    // info takes only the well folder and no options of its own, so only the global ones apply.
    c.push_back({"info",
                 "print the header fields, depth range, curves and counts as JSON",
                 "",
                 {well()},
                 {},
                 {},
                 {},
                 {}});

    // demo writes a new folder, so its WELLDIR is declared directly rather than through well();
    // --steps runs from 1 to 20000 (default 2000) and --curves from 4 to 8 (default 4).
    c.push_back({"demo",
                 "write the demo well",
                 "A well of made-up data with every kind of record, for trying the programs.",
                 {pathArg("WELLDIR", "", "the folder to write the well into").req()},
                 {wholeArg("--steps", "N", "depth steps of the well", 1, 20000).byDefault("2000"),
                  wholeArg("--curves", "N", "curve slots filled", 4, 8).byDefault("4"), replace("a well")},
                 {},
                 {},
                 {}});

    // create's depths start at 0 rather than at -99999, and every option except --replace is
    // required; --types chooses from curveTypes() and is marked open(). The last group pairs --top
    // with --bottom.
    c.push_back(
        {"create",
         "create a blank well as the well dialog does",
         "",
         {pathArg("WELLDIR", "", "the folder of the new well; its last part is the well's name").req()},
         {decimalArg("--top", "DEPTH", "the well's top depth", 0, kDepthHigh).req(),
          decimalArg("--bottom", "DEPTH", "the well's bottom depth", 0, kDepthHigh).req(),
          choiceArg("--scale", {"240", "600", "1200"}, "the display scale").req(),
          choiceArg("--units", {"meter", "feet"}, "the depth unit").req(),
          choiceListArg("--types", ".EXT,...", curveTypes(), "the curve types of the well").req().open(),
          replace("a well")},
         {},
         {},
         {{"--top", "--bottom"}}});

    // render defaults to the well's top (--scroll 0) and a 772-pixel-wide picture; --scroll may go
    // up to 10000000 steps and --width from 60 to 20000 pixels.
    c.push_back(
        {"render",
         "paint the log picture as the window does, as a PNG file",
         "--scroll is the picture's left edge in depth steps from the well's top (0, the default, "
         "shows the top); --width is the picture's width in pixels.",
         {well()},
         {pathArg("--out", "FILE.png", "the picture to write").req(),
          wholeArg("--scroll", "STEPS", "depth steps from the top to the picture's left edge", 0, 10000000)
              .byDefault("0"),
          wholeArg("--width", "PIXELS", "the picture's width", 60, 20000).byDefault("772"),
          replace("a file")},
         {},
         {},
         {}});

    // export's --out can also be given as --to; the help texts of --step and --file tie them to
    // --las, and --curves defaults to all.
    c.push_back({"export",
                 "write the export dialog's files",
                 "--step picks the LAS sampling: 0 every sample (ten a step), 1 one value a step, 2 every "
                 "second step, 3 every fifth step.",
                 {well()},
                 {pathArg("--out", "DIR", "the folder the files go into").req().alias("--to"),
                  flagArg("--synopsis", "the synopsis text"),
                  choiceArg("--las", {"2.0", "3.0"}, "a LAS file of this version"),
                  choiceArg("--step", {"0", "1", "2", "3"}, "the LAS sampling (with --las)"),
                  textArg("--file", "NAME", "the LAS file's name (with --las)"),
                  choiceListArg("--curves", "SLOTS", slots, "the curve slots to export").byDefault("all"),
                  flagArg("--ppdm", "PPDM files"), flagArg("--geolog-asc", "Geolog ASCII file"),
                  flagArg("--geolog-dat", "Geolog data file"), flagArg("--sql", "SQL script"),
                  flagArg("--xml", "XML file"), replace("files")},
                 {},
                 {},
                 {}});

    // export-db takes its output folder as a second positional rather than as an option; its help
    // says that without a format flag all three files are written.
    c.push_back({"export-db",
                 "write the SQL script, the XML file and the synopsis",
                 "Without --sql, --xml or --synopsis all three are written.",
                 {well(), pathArg("OUTDIR", "", "the folder the files go into").req()},
                 {flagArg("--sql", "the SQL script"), flagArg("--xml", "the XML file"),
                  flagArg("--synopsis", "the synopsis"),
                  choiceListArg("--curves", "SLOTS", slots, "the curve slots to export").byDefault("all")},
                 {},
                 {},
                 {}});

    // import-las requires --pair and accepts it more than once; each value is either a list of
    // MNEM=.EXT pairs or the word auto.
    c.push_back(
        {"import-las",
         "fill curve files from a LAS file",
         "--pair auto pairs the usual mnemonics with the well's curve types (GR with .GAMMA, ROP with "
         ".ROP, DT with .SONIC, SP with .SP, NPHI with .CNL, RHOB with .FDC, TGAS with .GAS, TVD with "
         ".TVD) and prints what it paired.",
         {well(), pathArg("FILE", "", "the LAS file").req()},
         {textArg("--pair", "MNEM=.EXT,...|auto", "which LAS curve feeds which curve of the well")
              .req()
              .many(),
          textArg("--set", "NAME", "the data set of a LAS 3.0 file (the log set otherwise)"),
          textArg("--depth", "MNEM", "the depth curve (the data set's index curve otherwise)"),
          flagArg("--convert-units", "convert depths in feet to metres, or metres to feet")},
         {},
         {},
         {}});

    // import-ascii counts columns from 1 (up to 1000), skips 0 header lines by default, and
    // accepts --col more than once.
    c.push_back(
        {"import-ascii",
         "fill curve files from a text file of columns",
         "",
         {well(), pathArg("FILE", "", "the text file").req()},
         {wholeArg("--header", "N", "lines to skip before the data", 0, 100000).byDefault("0"),
          wholeArg("--depth", "COL", "the column of the depths", 1, 1000).req(),
          textArg("--col", ".EXT=COL,...", "which column feeds which curve of the well").req().many()},
         {},
         {},
         {}});

    // import-qdump has a single flag: --dual selects the dual-detector dump, which also fills
    // .GAS2.
    c.push_back({"import-qdump",
                 "fill .ROP and .GAS (and .GAS2) from a gas detector's dump",
                 "",
                 {well(), pathArg("FILE", "", "the dump file").req()},
                 {flagArg("--dual", "a dual detector's dump, into .GAS and .GAS2")},
                 {},
                 {},
                 {}});

    // None of curve's options is required or has a default here; --colour also answers to --color,
    // and --linear is a flag whose absence means a logarithmic scale, per its help.
    c.push_back({"curve",
                 "set a curve's definition as the curve dialog does",
                 "--scale replaces the curve's scale intervals by one over the whole well; --colour is for "
                 "the placeholder curves .Custom1 to .Custom8.",
                 {well(), textArg("EXT", "", "the curve's extension, such as .GAMMA").req()},
                 {choiceArg("--plot", {"on", "off"}, "whether the curve is drawn"),
                  textArg("--scale", "LOW-HIGH", "one scale interval over the whole well, such as 0-150"),
                  textArg("--colour", "NAME|#RRGGBB", "the curve's colour").alias("--color"),
                  choiceArg("--track", {"1", "2"}, "1 the upper band, 2 the lithology track"),
                  textArg("--label", "TEXT", "the label, up to 8 characters"),
                  textArg("--units", "TEXT", "the units, up to 8 characters"),
                  choiceArg("--graph", {"point", "block"}, "the graph type"),
                  choiceArg("--line", {"solid", "dash", "dot", "dash-dot", "dash-dot-dot"}, "the line style"),
                  choiceArg("--points", {"1", "2", "5", "10", "auto"}, "points drawn per step"),
                  choiceArg("--aggregation", {"max", "average", "each"}, "how samples of a step combine"),
                  flagArg("--linear", "a linear scale (logarithmic otherwise)")},
                 {},
                 {},
                 {}});

    // header has one repeatable positional, FIELD=VALUE, meant for use with --set; --set is a flag
    // that is itself marked many().
    c.push_back({"header",
                 "print every header field as JSON; --set changes fields, all or none",
                 "",
                 {well(), textArg("FIELD=VALUE", "",
                                  "a field by the name it prints, such as Company=NAME or "
                                  "Cores[0].Formation=NAME (with --set)")
                              .many()},
                 {flagArg("--set", "change the fields given").many()},
                 {},
                 {},
                 {}});

    // report requires --date; {--am, --pm} and {--fax, --hub} are declared as two name groups in
    // the seventh field, the same field that holds wits-receive's transport group.
    c.push_back({"report",
                 "make a morning or evening report in LibreOffice Calc and save it",
                 "",
                 {well()},
                 {textArg("--date", "M-D-YYYY", "the report's date").req(),
                  flagArg("--am", "the morning report"), flagArg("--pm", "the evening report"),
                  flagArg("--fax", "the fax layout"), flagArg("--hub", "the hub layout"), replace("a report"),
                  textArg("--office-pipe", "NAME", "the pipe of a running LibreOffice to use")},
                 {},
                 {{"--am", "--pm"}, {"--fax", "--hub"}},
                 {}});

    // xmt-send requires both depths and the archive path; --report may be repeated to send several
    // reports with the archive.
    c.push_back(
        {"xmt-send",
         "write a transmission archive of an interval",
         "",
         {well()},
         {fromDepth().req(), toDepth().req(), pathArg("--out", "ARCHIVE", "the archive to write").req(),
          textArg("--report", "M-D-YYYY.AM|PM", "a report to send with it").many(), replace("an archive")},
         {},
         {},
         {{"--from", "--to"}}});

    // xmt-receive takes the well and the archive as positionals and has no options.
    c.push_back({"xmt-receive",
                 "write a transmission's interval into the well",
                 "",
                 {well(), pathArg("ARCHIVE", "", "the transmission archive").req()},
                 {},
                 {},
                 {},
                 {}});

    // expand requires both ends of the interval, paired in the last group.
    c.push_back({"expand",
                 "expand the sample descriptions of an interval into .SPL1 and .SPL2",
                 "Words missing from the dictionary are written as they stand and listed.",
                 {well()},
                 {fromDepth().req(), toDepth().req()},
                 {},
                 {},
                 {{"--from", "--to"}}});

    // backup copies into --out (alias --to); --viewer selects the viewer package instead of the
    // editor backup.
    c.push_back({"backup",
                 "make an editor backup (NAME.zip) or a viewer package (LOCATION.zip.zelpack)",
                 "",
                 {well()},
                 {pathArg("--out", "DIR", "the folder the archive is copied into").req().alias("--to"),
                  flagArg("--viewer", "a viewer package")},
                 {},
                 {},
                 {}});

    // restore is the only well command here without WELLDIR: the well goes into the program
    // directory, which the global --home can change.
    c.push_back({"restore",
                 "restore a backup or viewer package into the program directory",
                 "The well goes into the program directory (--home names another).",
                 {pathArg("ARCHIVE", "", "the backup or viewer package").req()},
                 {flagArg("--viewer", "a viewer package"), replace("a well")},
                 {},
                 {},
                 {}});

    // extend takes only a new bottom, bounded 0 to 99999 and not marked depthInWell.
    c.push_back({"extend",
                 "extend the well downward",
                 "",
                 {well()},
                 {decimalArg("--bottom", "DEPTH", "the new bottom depth", 0, kDepthHigh).req()},
                 {},
                 {},
                 {}});

    // crop requires both new ends, each from 0 to 99999, paired in the last group as create's are.
    c.push_back({"crop",
                 "cut the well to a shorter range",
                 "",
                 {well()},
                 {decimalArg("--top", "DEPTH", "the new top depth", 0, kDepthHigh).req(),
                  decimalArg("--bottom", "DEPTH", "the new bottom depth", 0, kDepthHigh).req()},
                 {},
                 {},
                 {{"--top", "--bottom"}}});

    // erase requires --from, --to and --fields; the fixed field names are the choices, open() is
    // set, and the help also admits the well's curve extensions.
    c.push_back(
        {"erase",
         "blank data over a depth range",
         "",
         {well()},
         {fromDepth().req(), toDepth().req(),
          choiceListArg("--fields", "FIELD,...",
                        {"engtext", "oilstain", "porosity", "percentporosity", "lithology", "grainsize",
                         "roundness", "sorting", "sneider", "lithtext", "depthcolumn", ".GAS"},
                        "what to blank: these fields and the well's curve extensions")
              .req()
              .open()},
         {},
         {},
         {{"--from", "--to"}}});

    // save-as takes the new name as a path positional; --replace is its only option of its own.
    c.push_back(
        {"save-as",
         "copy the well under a new name",
         "NAME is a path (a folder given with it, such as ./NAME or /data/NAME), or a bare name: then "
         "the copy goes into the program directory, which is the user's data folder unless --home "
         "names another.",
         {well(), pathArg("NAME", "", "the new well's name, or its folder").req()},
         {replace("a well")},
         {},
         {},
         {}});

    // The transport options shared by wits-receive and wits-send, each command storing its own
    // copy; --baud runs from 50 to 4000000 with a default of 9600.
    const std::vector<ArgDecl> link = {
        textArg("--tcp", "HOST:PORT", "connect to the unit"),
        textArg("--listen", "[HOST:]PORT", "wait for the unit (port 0: the system chooses)"),
        pathArg("--serial", "DEVICE", "read a serial port"),
        wholeArg("--baud", "N", "the serial port's speed (with --serial)", 50, 4000000).byDefault("9600"),
        choiceArg("--parity", {"none", "even", "odd"}, "the serial port's parity (with --serial)"),
        pathArg("--map", "FILE", "which WITS code feeds which curve")};
    {
        // Built as a named variable so that --for can be appended after the shared transport
        // options.
        CommandDecl d{"wits-receive",
                      "write a live WITS feed into the well's curve files",
                      "Ends after --for seconds or on Ctrl+C, then prints what it counted.",
                      {well()},
                      link,
                      {},
                      {{"--tcp", "--listen", "--serial"}},
                      {}};
        // The lower bound of 0.001 excludes zero and negative durations; no default is set.
        d.options.push_back(decimalArg("--for", "SECONDS", "stop after this time", 0.001, 1e9));
        c.push_back(d);
    }
    {
        // wits-send has no positional: its data come from --las or --demo, which the seventh field
        // groups next to the transport group.
        CommandDecl d{
            "wits-send",
            "play the mud-logging unit: WITS frames of a LAS file or the demo well",
            "",
            {},
            {pathArg("--las", "FILE", "the LAS file to replay"), flagArg("--demo", "the demo well's curves")},
            {},
            {{"--las", "--demo"}, {"--tcp", "--listen", "--serial"}},
            {}};
        // The shared transport options follow --las and --demo, and --rate comes last.
        d.options.insert(d.options.end(), link.begin(), link.end());
        // --rate defaults to one frame a second and ranges from 0.001 to 1000000.
        d.options.push_back(decimalArg("--rate", "FRAMES", "frames a second", 0.001, 1000000).byDefault("1"));
        c.push_back(d);
    }

    // print's depths are optional here; --cut-sheet and --continuous sit in the sixth field, which
    // no other command fills, and --core ranges from 1 to kCoreLogCount.
    c.push_back(
        {"print",
         "print the paper log as the print dialog does, as a PDF file",
         "With --printer the file is then sent to that queue of the CUPS print server.",
         {well()},
         {pathArg("--out", "FILE.pdf", "the PDF file to write").req(),
          textArg("--printer", "NAME", "a CUPS queue to send it to"), fromDepth("the top of the log"),
          toDepth("the bottom of the log"),
          choiceArg("--scale", {"48", "200", "240", "480", "500", "600", "1200"}, "the print scale"),
          flagArg("--no-header", "without the header pages"), flagArg("--no-log", "without the log body"),
          flagArg("--cut-sheet", "on cut sheets"), flagArg("--continuous", "on continuous paper"),
          flagArg("--mono", "in black and white"), flagArg("--low-porosity", "low-porosity classes"),
          flagArg("--print-filename", "print the file's name"), textArg("--logo", "NAME", "the logo"),
          pathArg("--client-logo", "FILE.bmp", "the client's logo"),
          wholeArg("--copies", "N", "copies to print", 1, 99).byDefault("1"),
          choiceArg("--paper", {"letter", "a4", "legal"}, "the paper size"),
          choiceArg("--quality", {"draft", "low", "medium", "high"}, "the print quality"),
          wholeArg("--core", "N", "print one core's log", 1, kCoreLogCount), replace("a file")},
         {{"--cut-sheet", "--continuous"}},
         {},
         {{"--from", "--to"}}});

    // server and tls are built once and copied into publish, pull, wells and server-init.
    const ArgDecl server =
        textArg("--server", "URL",
                "mariadb://USER@HOST[:PORT]/DATABASE or mariadb://USER@localhost/DATABASE?socket=PATH");
    const ArgDecl tls = flagArg("--tls", "refuse a link that is not encrypted");
    c.push_back(
        {"publish",
         "send what changed in a well to the office database",
         "",
         {well()},
         {server, flagArg("--take-over", "take over a well published from another installation"), tls},
         {},
         {},
         {}});
    c.push_back(
        {"pull",
         "write a well from the office database into DIR/<its folder>",
         "",
         {textArg("WELLID", "", "the well's UWI or location, as `zelcli wells` lists it").req()},
         {server, pathArg("--out", "DIR", "the folder the well goes into").req(), replace("a well"), tls},
         {},
         {},
         {}});
    c.push_back({"wells",
                 "list the wells of the office database",
                 "",
                 {},
                 {server, flagArg("--json", "as JSON"), tls},
                 {},
                 {},
                 {}});
    // server-init groups --server with --sql in the seventh field; --database is described as
    // going with --sql.
    c.push_back({"server-init",
                 "set up an office database, or print its SQL",
                 "",
                 {},
                 {server, flagArg("--sql", "print the SQL instead"),
                  textArg("--database", "NAME", "the database's name (with --sql)"), tls},
                 {},
                 {{"--server", "--sql"}},
                 {}});
    return c;
}

} // namespace

// Joins the three version numbers with dots as major.minor.revision, so 1, 0 and 0 give "1.0.0".
std::string versionText() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

// Options that every zelcli command accepts; --quiet can also be written -q. A fresh vector is
// built on each call.
std::vector<ArgDecl> zelcliGlobalOptions() {
    return {pathArg("--home", "DIR", "the program directory (the user's data folder otherwise)"),
            flagArg("--quiet", "no progress line").alias("-q")};
}

const std::vector<CommandDecl>& zelcliCommands() {
    // A function-local static built by declare() on the first call only; later calls return the
    // same vector, so pointers into it stay valid for the rest of the run.
    static const std::vector<CommandDecl> commands = declare();
    return commands;
}

// Linear search by exact, case-sensitive name that returns the first match, or nullptr when no
// command has the name, for example "Info".
const CommandDecl* findZelcliCommand(const std::string& name) {
    for (const CommandDecl& c : zelcliCommands())
        if (c.name == name)
            return &c;
    return nullptr;
}

// Works on a copy: the global options are appended after the command's own, and the shared table
// keeps its declarations without them.
CommandDecl withGlobalOptions(const CommandDecl& command) {
    CommandDecl d = command;
    for (const ArgDecl& g : zelcliGlobalOptions())
        d.options.push_back(g);
    return d;
}

// The global options and the commands are stored separately; the commands are copied from the
// static table without the globals.
ProgramDecl zelcliProgram() {
    ProgramDecl p;
    p.name = "zelcli";
    p.summary = "batch work on geological sample logs of wells, without a window";
    p.description =
        "zelcli runs the work of the window program zel on wells from the command line: it makes, "
        "imports, exports, prints, renders, backs up and restores wells, and talks to the office "
        "database and to a mud-logging unit.\n\nA well is a folder WELLDIR holding NAME.hdr and the "
        "well's other files. Errors go to standard error and start with \"zelcli COMMAND:\". Long work "
        "reports its progress on standard error when that is a terminal.";
    p.globalOptions = zelcliGlobalOptions();
    p.commands = zelcliCommands();
    p.exitStatus = "0 the work was done; 1 the work failed; 2 the command line was wrong (the message "
                   "names the argument and what it expects).";
    p.version = versionText();
    return p;
}

// zel has no subcommands: its own arguments sit in p.own, and --home is declared here directly, so
// zel has no --quiet.
ProgramDecl zelProgram() {
    ProgramDecl p;
    p.name = "zel";
    p.summary = "the geological sample log of a well, shown and edited as a strip log";
    p.description = "zel shows a well's sample log along the true-vertical-depth path. It starts in its "
                    "viewer configuration; --editor lifts it to the full configuration. An ARCHIVE (a "
                    "viewer package) is restored and opened at start-up.";
    p.own = {"zel",
             "the window program",
             "",
             {pathArg("ARCHIVE", "", "a viewer package to restore and open")},
             {pathArg("--home", "DIR", "the program directory (the user's data folder otherwise)"),
              flagArg("--editor", "the full configuration, with editing"),
              pathArg("--open", "WELLDIR", "open this well at start-up")},
             {},
             {},
             {}};
    p.exitStatus = "0 the program ended normally; 1 it could not start; 2 the command line was wrong.";
    p.version = versionText();
    return p;
}

} // namespace zel
