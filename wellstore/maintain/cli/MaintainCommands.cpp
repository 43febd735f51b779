/*
 * Runs four maintenance commands on an existing well: extend, crop, erase and save-as. The first
 * three share one path: parse splits the arguments into the well directory and an option map,
 * openForRewrite takes an exclusive WellLock and then opens the folder, and the matching wellstore
 * call does the change. extend and crop print the depths they actually used. save-as opens the
 * folder without a lock and answers its questions from --replace through a ConsoleGateway.
 */
#include "wellstore/maintain/cli/MaintainCommands.h"

#include <cstdio>
#include <map>
#include <optional>
#include <system_error>

#include "platform/Console.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellLock.h"
#include "wellstore/maintain/Crop.h"
#include "wellstore/maintain/Extend.h"
#include "wellstore/maintain/RangeErase.h"
#include "wellstore/maintain/SaveAs.h"

namespace zel {
namespace {

// WELLDIR and "--option value" pairs; false when the arguments do not have that shape.
bool parse(const std::vector<std::string>& args, std::string& wellDir,
           std::map<std::string, std::string>& options) {
    // Any argument starting with "--" takes the next one as its value, even if that one also
    // starts with "--". A repeated option keeps its last value, and a second positional argument
    // is refused.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].rfind("--", 0) == 0) {
            if (i + 1 >= args.size())
                return false;
            options[args[i]] = args[i + 1];
            ++i;
        } else if (wellDir.empty()) {
            wellDir = args[i];
        } else {
            return false;
        }
    }
    // Without a positional argument there is no well to work on.
    return !wellDir.empty();
}

// Locks the well against the window program and opens it.
Status openForRewrite(const std::string& wellDir, WellLock& lock, WellSession& session) {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::absolute(wellDir, ec);
    // The lock is taken before openWellFolder reads the files, and it stays held as long as the
    // caller keeps the lock object.
    if (Status s = WellLock::exclusive(dir, lock); !s)
        return s;
    return openWellFolder(dir, session);
}

} // namespace

int runExtendCommand(const std::filesystem::path&, const std::vector<std::string>& args) {
    constexpr const char* kUsage = "usage: zelcli extend WELLDIR --bottom B";
    std::string wellDir;
    std::map<std::string, std::string> o;
    // Exactly one option is allowed, and it must be a number given as --bottom.
    if (!parse(args, wellDir, o) || o.size() != 1 || !o.count("--bottom") || !numberArgument(o["--bottom"]))
        return fail("extend", kUsage);
    WellLock lock;
    WellSession session;
    if (Status s = openForRewrite(wellDir, lock, session); !s)
        return fail("extend", s.message());
    // The typed bottom is snapped down to a five-step multiple with the well's own step, and that
    // snapped value is what gets printed.
    double bottom = extendedBottom(*numberArgument(o["--bottom"]), session.step);
    if (Status s = extendWell(session, bottom); !s)
        return fail("extend", s.message());
    std::printf("%s\n", shortNumberText(bottom).c_str());
    return 0;
}

int runCropCommand(const std::filesystem::path&, const std::vector<std::string>& args) {
    constexpr const char* kUsage = "usage: zelcli crop WELLDIR --top T --bottom B";
    std::string wellDir;
    std::map<std::string, std::string> o;
    // The size check comes first; operator[] then adds an empty value for a missing key, and that
    // value must still read as a number.
    if (!parse(args, wellDir, o) || o.size() != 2 || !numberArgument(o["--top"]) ||
        !numberArgument(o["--bottom"]))
        return fail("crop", kUsage);
    WellLock lock;
    WellSession session;
    if (Status s = openForRewrite(wellDir, lock, session); !s)
        return fail("crop", s.message());
    // cropRangeFor works out the range to crop from the typed depths and the step, and the printed
    // depths are that range's.
    CropRange range = cropRangeFor(*numberArgument(o["--top"]), *numberArgument(o["--bottom"]), session.step);
    if (Status s = cropWell(session, range); !s)
        return fail("crop", s.message());
    std::printf("%s %s\n", shortNumberText(range.top).c_str(), shortNumberText(range.bottom).c_str());
    return 0;
}

int runEraseCommand(const std::filesystem::path&, const std::vector<std::string>& args) {
    constexpr const char* kUsage =
        "usage: zelcli erase WELLDIR --from F --to T --fields FIELD,...\n"
        "  fields: engtext, oilstain, porosity, percentporosity, lithology, grainsize, roundness, sorting,\n"
        "          sneider, lithtext, depthcolumn, and curve extensions such as .GAS";
    std::string wellDir;
    std::map<std::string, std::string> o;
    if (!parse(args, wellDir, o) || o.size() != 3 || !numberArgument(o["--from"]) ||
        !numberArgument(o["--to"]) || o["--fields"].empty())
        return fail("erase", kUsage);
    WellLock lock;
    WellSession session;
    if (Status s = openForRewrite(wellDir, lock, session); !s)
        return fail("erase", s.message());

    // Maps each field name to a member pointer to one of EraseSelection's bool flags, so one
    // lookup sets the matching flag.
    const std::map<std::string, bool EraseSelection::*> boxes = {
        {"engtext", &EraseSelection::engineeringText}, {"oilstain", &EraseSelection::oilStain},
        {"porosity", &EraseSelection::porosityType},   {"percentporosity", &EraseSelection::percentPorosity},
        {"lithology", &EraseSelection::lithology},     {"grainsize", &EraseSelection::grainSize},
        {"roundness", &EraseSelection::roundness},     {"sorting", &EraseSelection::sorting},
        {"sneider", &EraseSelection::sneiderIndex},    {"lithtext", &EraseSelection::lithologyText},
        {"depthcolumn", &EraseSelection::depthColumn},
    };
    EraseSelection selection;
    const std::string& fields = o["--fields"];
    // Splits on commas the same way as create: the part after the last comma is read, and empty
    // parts are skipped.
    for (std::size_t b = 0; b <= fields.size();) {
        std::size_t e = std::min(fields.find(',', b), fields.size());
        std::string field = fields.substr(b, e - b);
        b = e + 1;
        if (field.empty())
            continue;
        if (field.front() == '.') {
            // slotOf answers 0 when the well has no such curve; otherwise its slot number starts
            // at 1, hence slot - 1 below.
            int slot = session.slotOf(field);
            if (slot == 0)
                return fail("erase", "the well has no curve " + field);
            selection.curves[static_cast<std::size_t>(slot - 1)] = true;
        } else if (auto it = boxes.find(field); it != boxes.end()) {
            // The member pointer sets the flag the name maps to.
            selection.*(it->second) = true;
        } else {
            return fail("erase", "unknown field " + field + "\n" + kUsage);
        }
    }
    // The typed depths go to eraseRange unchanged.
    if (Status s = eraseRange(session, *numberArgument(o["--from"]), *numberArgument(o["--to"]), selection);
        !s)
        return fail("erase", s.message());
    return 0;
}

int runSaveAsCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args) {
    constexpr const char* kUsage = "usage: zelcli save-as WELLDIR NAME [--replace]";
    std::vector<std::string> words;
    bool replace = false;
    // Any option other than --replace is a usage error; everything else is collected as a
    // positional word.
    for (const std::string& a : args) {
        if (a == "--replace")
            replace = true;
        else if (a.rfind("--", 0) == 0)
            return fail("save-as", kUsage);
        else
            words.push_back(a);
    }
    // The words must be exactly the well directory and the new name.
    if (words.size() != 2)
        return fail("save-as", kUsage);
    WellSession session;
    std::error_code ec;
    if (Status s = openWellFolder(std::filesystem::absolute(words[0], ec), session); !s)
        return fail("save-as", s.message());
    ConsoleGateway gateway("save-as");
    // A target that already exists gets Yes only with --replace.
    gateway.answerQuestionsWith(replace ? Answer::Yes : Answer::No);
    SaveAsResult result;
    if (Status s = saveWellAs(currentFileSystem(), session, programDir, words[1], gateway, result); !s)
        return fail("save-as", s.message());
    // A declined question ends with a message, because nothing was written.
    if (result.declined)
        return fail("save-as", "nothing was written (use --replace to write into the existing folder)");
    // On success the target folder's path is printed.
    std::printf("%s\n", result.target.string().c_str());
    return 0;
}

} // namespace zel
