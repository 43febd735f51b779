/*
 * Command-line entry points for extend, crop, erase and save-as. The first three take the well's
 * WellLock through openForRewrite and hold it for the whole command. Each then turns the typed
 * numbers into depths and calls the operation, printing the depths used on success. Failures go
 * out through fail, and unknown fields through usageError. save-as opens the source without a lock
 * and takes its answer to the overwrite question from --replace. It picks the target folder from
 * NAME, --home or the user's data folder.
 */
#include "wells/maintain/cli/MaintainCommands.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Console.h"
#include "platform/FileSystem.h"
#include "platform/ProgramDir.h"
#include "wells/maintain/Crop.h"
#include "wells/maintain/Extend.h"
#include "wells/maintain/RangeErase.h"
#include "wells/maintain/SaveAs.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellLock.h"

namespace zel {
namespace {

// Locks the well against the window program and opens it.
Status openForRewrite(const std::string& wellDir, WellLock& lock, WellSession& session) {
    std::error_code ec;
    // The lock and the session both get the absolute path.
    std::filesystem::path dir = std::filesystem::absolute(wellDir, ec);
    // The lock is taken before any file of the well is read; if it fails, nothing is opened.
    if (Status s = WellLock::exclusive(dir, lock); !s)
        return s;
    return openWellFolder(dir, session);
}

// The well's curve extensions, for the message of a field it does not have.
std::string wellCurves(const WellSession& session) {
    std::string names;
    for (const std::string& e : session.curveExtensions) {
        // Blank slots are skipped; a well with no extension at all is reported as "none".
        std::string t = CleanText(e);
        if (!t.empty())
            names += (names.empty() ? "" : ", ") + t;
    }
    return names.empty() ? "none" : names;
}

} // namespace

int runExtendCommand(const std::filesystem::path&, const ParsedArgs& args) {
    const std::string& wellDir = args.positional(0);
    // The lock is declared before the session, so it is released only after the session is
    // destroyed.
    WellLock lock;
    WellSession session;
    if (Status s = openForRewrite(wellDir, lock, session); !s)
        return fail("extend", s.message());
    // The printed depth is the snapped one: 2103 with a step of 1 prints 2100.
    double bottom = extendedBottom(*args.number("--bottom"), session.step);
    if (Status s = extendWell(session, bottom); !s)
        return fail("extend", s.message());
    std::printf("%s\n", shortNumberText(bottom).c_str());
    return 0;
}

int runCropCommand(const std::filesystem::path&, const ParsedArgs& args) {
    const std::string& wellDir = args.positional(0);
    WellLock lock;
    WellSession session;
    if (Status s = openForRewrite(wellDir, lock, session); !s)
        return fail("crop", s.message());
    // With a step of 1, a top of 1203 and a bottom of 1896 become 1200 and 1900, which are also
    // what gets printed.
    CropRange range = cropRangeFor(*args.number("--top"), *args.number("--bottom"), session.step);
    if (Status s = cropWell(session, range); !s)
        return fail("crop", s.message());
    std::printf("%s %s\n", shortNumberText(range.top).c_str(), shortNumberText(range.bottom).c_str());
    return 0;
}

int runEraseCommand(const std::filesystem::path&, const ParsedArgs& args) {
    const std::string& wellDir = args.positional(0);
    WellLock lock;
    WellSession session;
    if (Status s = openForRewrite(wellDir, lock, session); !s)
        return fail("erase", s.message());

    // The map is ordered by key, so the names listed in the error below come out in alphabetical
    // order.
    const std::map<std::string, bool EraseSelection::*> boxes = {
        {"engtext", &EraseSelection::engineeringText}, {"oilstain", &EraseSelection::oilStain},
        {"porosity", &EraseSelection::porosityType},   {"percentporosity", &EraseSelection::percentPorosity},
        {"lithology", &EraseSelection::lithology},     {"grainsize", &EraseSelection::grainSize},
        {"roundness", &EraseSelection::roundness},     {"sorting", &EraseSelection::sorting},
        {"sneider", &EraseSelection::sneiderIndex},    {"lithtext", &EraseSelection::lithologyText},
        {"depthcolumn", &EraseSelection::depthColumn},
    };
    EraseSelection selection;
    for (const std::string& field : args.all("--fields")) {
        if (field.front() == '.') {
            // A field starting with '.' is taken as a curve extension. slotOf gives 1 to 8, or 0
            // when the well has no such curve, and the box set is slot − 1.
            int slot = session.slotOf(field);
            if (slot == 0)
                return usageError("erase", "--fields: the well has no curve " + field + "; it has " +
                                               wellCurves(session));
            selection.curves[static_cast<std::size_t>(slot - 1)] = true;
        } else if (auto it = boxes.find(field); it != boxes.end()) {
            // The pointer to member picks which flag of the selection is set.
            selection.*(it->second) = true;
        } else {
            std::string names;
            for (const auto& [name, member] : boxes)
                names += (names.empty() ? "" : ", ") + name;
            return usageError("erase", "--fields: '" + field + "' is not one of " + names +
                                           " or a curve extension of the well (" + wellCurves(session) + ")");
        }
    }
    // The typed depths go in unsnapped, since eraseRange snaps them itself; success prints
    // nothing.
    if (Status s = eraseRange(session, *args.number("--from"), *args.number("--to"), selection); !s)
        return fail("erase", s.message());
    return 0;
}

int runSaveAsCommand(const std::filesystem::path& programDir, const ParsedArgs& args) {
    // The first positional is the well folder and the second is NAME.
    const std::vector<std::string> words = {args.positional(0), args.positional(1)};
    const bool replace = args.has("--replace");
    WellSession session;
    std::error_code ec;
    if (Status s = openWellFolder(std::filesystem::absolute(words[0], ec), session); !s)
        return fail("save-as", s.message());
    ConsoleGateway gateway("save-as");
    // Every question is answered without asking: yes with --replace, otherwise no, which ends as
    // declined.
    gateway.answerQuestionsWith(replace ? Answer::Yes : Answer::No);
    // A NAME with a folder says where the copy goes; a bare NAME goes into the program directory
    // named with --home, else into the user's data folder: never beside the program itself.
    std::filesystem::path folder = programDir;
    std::string name = words[1];
    // For example, "sub/NEW" writes the well NEW into the folder sub, made absolute.
    if (const std::filesystem::path given = name; given.has_parent_path()) {
        folder = std::filesystem::absolute(given.parent_path(), ec);
        name = given.filename().string();
    } else if (!args.has("--home")) {
        if (Status s = userDataDir(processEnvironment(), folder); !s)
            return fail("save-as", s.message() + "; give NAME with its folder, such as ./" + name);
        if (Status s = currentFileSystem().createDirectories(folder); !s)
            return fail("save-as", s.message());
    }
    SaveAsResult result;
    if (Status s = saveWellAs(currentFileSystem(), session, folder, name, gateway, result); !s)
        return fail("save-as", s.message());
    // A declined overwrite still ends with a failure exit and a hint about --replace.
    if (result.declined)
        return fail("save-as", "nothing was written (use --replace to write into the existing folder)");
    std::printf("%s\n", result.target.string().c_str());
    return 0;
}

} // namespace zel
