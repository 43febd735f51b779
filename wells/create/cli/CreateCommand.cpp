/*
 * Runs the command-line create. It reads WELLDIR and the options, turns each --types entry into an
 * index into kLogTypes, and lets a SelectLogTypesState settle the chosen extensions through a
 * console gateway. It then checks the depth range, the well name and the folder, and refuses an
 * existing well unless --replace is given. With the folder locked exclusively, it passes a filled
 * CreateWellRequest to createWell. Each refusal is reported through usageError or fail, and the
 * function returns nonzero; it returns 0 only when createWell succeeds.
 */
#include "wells/create/cli/CreateCommand.h"

#include <cstdio>
#include <system_error>

#include "curves/SelectLogTypes.h"
#include "platform/Console.h"
#include "session/CurveDefaults.h"
#include "wells/create/CreateWell.h"
#include "wellstore/FileIO.h"
#include "wellstore/WellLock.h"
#include "wellstore/WellName.h"

namespace zel {

int runCreateCommand(const std::filesystem::path& programDirIn, const ParsedArgs& args) {
    std::filesystem::path dir = args.positional(0);
    const std::optional<double> top = args.number("--top"), bottom = args.number("--bottom");
    // --scale arrives as text; the number feeds both stepFor and the request's display scale.
    const int scale = std::stoi(args.text("--scale"));
    const std::string units = args.text("--units");
    const bool replace = args.has("--replace");
    const std::filesystem::path& programDir = programDirIn;

    ConsoleGateway gateway("create");
    // Questions asked during creation through this gateway are answered Yes under --replace and No
    // otherwise, for example whether to overwrite an existing report document.
    gateway.answerQuestionsWith(replace ? Answer::Yes : Answer::No);
    SelectLogTypesState selection;
    for (const std::string& type : args.all("--types")) {
        // An entry given without its dot, such as "GAS", is compared as ".GAS".
        std::string t = normalizedExtension(type);
        if (t.front() != '.')
            t.insert(t.begin(), '.');
        int index = -1;
        // index stays -1 unless some kLogTypes entry has exactly this extension.
        for (std::size_t k = 0; k < kLogTypes.size(); ++k)
            if (t == kLogTypes[k].extension)
                index = static_cast<int>(k);
        if (index < 0) {
            // Lists every known extension joined by ", ", so the message starts ".ROP, ..." in the
            // table's order.
            std::string known;
            for (const LogType& k : kLogTypes)
                known += (known.empty() ? "" : ", ") + std::string(k.extension);
            return usageError("create",
                              "--types: unknown curve type " + t + "; the curve types are " + known);
        }
        selection.toggle(index, true);
    }
    // The selection itself may be refused, for example nine types against at most eight slots;
    // that message goes through the gateway and the command exits with 1.
    std::optional<CurveExtensions> extensions = selection.accept(gateway);
    if (!extensions)
        return 1;

    // The range is checked against the step for this unit and scale before anything is made on
    // disk; with meter at 600, 1996 to 1998 snaps to 2000 for both ends and is refused.
    if (Status s = checkNewWellRange(*top, *bottom, stepFor(LogKind::Well, units, scale)); !s)
        return fail("create", s.message());
    // The name checked is that of the folder holding the data file, i.e. the WELLDIR folder
    // itself.
    if (Status s = checkWellName(wellPathsFor(dir).data.parent_path().filename().string()); !s)
        return fail("create", s.message());
    if (Status s = currentFileSystem().createDirectories(dir); !s)
        return fail("create", s.message());
    std::error_code ec;
    // Makes the paths of the request, the lock and the messages absolute.
    dir = std::filesystem::absolute(dir, ec);
    CreateWellRequest request;
    request.paths = wellPathsFor(dir, LogKind::Well);
    // A data file whose name begins with '.' has no well name before its suffix.
    if (request.paths.data.filename().string().rfind(".", 0) == 0)
        return fail("create", "WELLDIR needs a name: " + dir.string());
    if (fileio::exists(request.paths.header) && !replace)
        return fail("create", "a well exists in " + dir.string() + " (use --replace to replace it)");
    // Replacing a well that a window holds open: the window would write its old records back.
    WellLock lock;
    // The lock lives until the function returns, so the whole of createWell runs under it.
    if (Status s = WellLock::exclusive(dir, lock); !s)
        return fail("create", s.message());
    request.top = *top;
    request.bottom = *bottom;
    request.displayScale = scale;
    request.units = units;

    WellSession session;
    Status s = createWell(
        request, session, gateway, [&] { return extensions; }, programDir);
    if (!s)
        return fail("create", s.message());
    return 0;
}

} // namespace zel
