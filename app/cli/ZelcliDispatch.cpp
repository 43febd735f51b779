/*
 * Runs one zelcli command through three gates. runZelcliCommand looks the name up,
 * parseZelcliWords parses the words against that declaration with the global options added, and
 * checkWellArguments inspects the well named first; only then is the command's function called.
 * Each gate returns an exit status to stop or nullopt to go on, so a failure at one gate means the
 * later gates never run. The command receives --home as its program directory when given,
 * otherwise the directory the caller passed.
 */
#include "app/cli/ZelcliDispatch.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/cli/ZelcliDeclarations.h"
#include "import/LengthUnits.h"
#include "platform/Console.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/ValidateWell.h"
#include "wellstore/WellPaths.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

// demo and create name a well they are about to write; the others read the well they name.
bool readsWell(const CommandDecl& c) {
    // A command with no positionals, or whose first positional has any other name, is never
    // checked here, so the name must match the declaration's spelling exactly.
    return !c.positionals.empty() && c.positionals[0].name == "WELLDIR" && c.name != "demo" &&
           c.name != "create";
}

} // namespace

std::optional<int> parseZelcliWords(const CommandDecl& command, const std::vector<std::string>& words,
                                    ParsedArgs& args) {
    // Parsing and help both use the full declaration, so global options are accepted and listed,
    // while messages still carry only the command's own name.
    const CommandDecl full = withGlobalOptions(command);
    ParseOutcome outcome = parseCommandLine(full, words);
    switch (outcome.kind) {
    // Help goes to standard output with exit 0, so `zelcli NAME --help` never counts as a failure.
    case ParseOutcome::Kind::Help:
        std::fputs(helpText("zelcli", full).c_str(), stdout);
        return 0;
    case ParseOutcome::Kind::UsageError:
        return usageError(command.name, outcome.error + " (see `zelcli " + command.name + " --help`)");
    case ParseOutcome::Kind::Run:
        break;
    }
    // args is filled only on the Run outcome; after help or a usage error the caller's args are
    // left as they were.
    args = std::move(outcome.args);
    return std::nullopt;
}

std::optional<int> checkWellArguments(const CommandDecl& command, const ParsedArgs& args) {
    // Without a positional there is nothing to inspect; a missing required WELLDIR has already
    // been refused by the parser.
    if (!readsWell(command) || args.positionalCount() == 0)
        return std::nullopt;
    const std::string& dir = args.positional(0);
    const WellPaths paths = wellPathsFor(dir);
    std::error_code ec;
    // The error_code overload does not throw: an unreadable path gives false and is reported as no
    // well.
    if (!std::filesystem::exists(paths.header, ec))
        return fail(command.name, "no well at " + dir + " (expects " + paths.header.string() +
                                      "); make one with `zelcli create` or `zelcli demo`");
    // The window's words for a half-made well ("Create a blank new file first") tell a command-line
    // user nothing: name the file that is missing or short, and what brings the well back.
    const std::uintmax_t headerBytes = std::filesystem::file_size(paths.header, ec);
    // When file_size fails, ec is set and the size test is skipped. A header of 50 bytes or fewer
    // is named with its size; the test truncates one to 10 bytes and expects "holds only 10
    // bytes".
    if (!ec && headerBytes <= 50)
        return fail(command.name, "the header " + paths.header.string() + " holds only " +
                                      std::to_string(headerBytes) +
                                      " bytes; restore the well from a backup with `zelcli restore`");
    // The header is checked before the data file, so a well missing both files is reported as
    // having no header.
    if (!std::filesystem::exists(paths.data, ec))
        return fail(command.name, "the well at " + dir + " has a header but no data file (expects " +
                                      paths.data.string() +
                                      "); restore it from a backup with `zelcli restore`");
    WellHeader header;
    // validateWell fills header only for the range check below; its own message is passed on
    // unchanged with exit 1.
    if (Status s = validateWell(paths.header, paths.data, header); !s)
        return fail(command.name, s.message());
    const double top = header.TopDepth, bottom = header.BottomDepth;
    const char* unit = wellLengthUnit(header) == LengthUnit::Feet ? " ft" : " m";
    // Only options marked inWell that were given are checked, and *args.number assumes the parser
    // already stored a number for them. The bounds are inclusive. For example, with a demo well of
    // 1000–1098 m, --from 100 gives "--from: 100 is outside this well's 1000–1098 m" with exit 2.
    for (const ArgDecl& o : command.options) {
        if (!o.inWell || !args.has(o.name))
            continue;
        const double v = *args.number(o.name);
        if (v < top || v > bottom)
            return usageError(command.name, o.name + ": " + args.text(o.name) + " is outside this well's " +
                                                shortNumberText(top) + "\u2013" + shortNumberText(bottom) +
                                                unit);
    }
    return std::nullopt;
}

int runZelcliCommand(const std::string& name, CommandFn run, const std::filesystem::path& programDir,
                     const std::vector<std::string>& words) {
    const CommandDecl* command = findZelcliCommand(name);
    // The empty command name keeps the message from being prefixed with a command.
    if (!command)
        return usageError("", "unknown command " + name);
    ParsedArgs args;
    if (auto status = parseZelcliWords(*command, words, args))
        return *status;
    if (auto status = checkWellArguments(*command, args))
        return *status;
    return run(args.has("--home") ? std::filesystem::path(args.text("--home")) : programDir, args);
}

} // namespace zel
