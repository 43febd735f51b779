/*
 * Runs the command-line create command: it reads a well directory and its options, checks each
 * value, and creates a new well without any window. The comma-separated --types list becomes a
 * SelectLogTypesState selection, which is accepted through a ConsoleGateway whose questions are
 * answered from --replace. Checks run in this order: the depth range against the step for the
 * units and scale, the folder name, creating the directory, an existing well, and taking an
 * exclusive WellLock. Only then does createWell run, with the extensions chosen above. Each
 * failure goes through fail under the name "create"; success returns 0.
 */
#include "wellstore/create/cli/CreateCommand.h"

#include <cstdio>
#include <system_error>

#include "curves/CurveDefaults.h"
#include "curves/SelectLogTypes.h"
#include "platform/Console.h"
#include "wellstore/FileIO.h"
#include "wellstore/WellLock.h"
#include "wellstore/WellName.h"
#include "wellstore/create/CreateWell.h"

namespace zel {
namespace {

constexpr const char* kUsage =
    "usage: zelcli create WELLDIR --top T --bottom B --scale 240|600|1200 --units meter|feet "
    "--types .GAS,.ROP,... [--replace] [--program-dir DIR]";

} // namespace

int runCreateCommand(const std::filesystem::path& programDirIn, const std::vector<std::string>& args) {
    // The first argument must be the well directory, so one that starts with "--" means the
    // directory was left out.
    if (args.empty() || args[0].rfind("--", 0) == 0)
        return fail("create", kUsage);
    std::filesystem::path dir = args[0];
    std::optional<double> top, bottom;
    int scale = 0;
    std::string units, types;
    bool replace = false;
    std::filesystem::path programDir = programDirIn;
    // Only --replace stands alone; every other option takes the next argument as its value, and a
    // repeated option keeps its last value.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--replace") {
            replace = true;
            continue;
        }
        // An option given as the very last argument has no value to take.
        if (i + 1 >= args.size())
            return fail("create", "missing value after " + a);
        const std::string& v = args[++i];
        if (a == "--top")
            top = numberArgument(v);
        else if (a == "--bottom")
            bottom = numberArgument(v);
        else if (a == "--scale")
            scale = numberArgument(v) ? static_cast<int>(*numberArgument(v)) : 0;
        else if (a == "--units")
            units = v;
        else if (a == "--types")
            types = v;
        else if (a == "--program-dir")
            programDir = v;
        else
            return fail("create", "unknown option " + a);
    }
    // numberArgument returns an empty optional for text it cannot read, so "--top ten" is refused
    // here and not earlier.
    if (!top || !bottom)
        return fail("create", "--top and --bottom need numbers\n" + std::string(kUsage));
    // A --scale that is not a number leaves 0 here, and a number is truncated toward zero before
    // this test.
    if (scale != 240 && scale != 600 && scale != 1200)
        return fail("create", "--scale must be 240, 600 or 1200");
    // The spelling must match exactly, so "metre" or "Meter" is refused.
    if (units != "meter" && units != "feet")
        return fail("create", "--units must be meter or feet");

    ConsoleGateway gateway("create");
    // Questions raised while the types are selected or the well is created are answered from the
    // flag, Yes with --replace and No without it.
    gateway.answerQuestionsWith(replace ? Answer::Yes : Answer::No);
    SelectLogTypesState selection;
    // The test b <= size lets the part after the last comma be read; when e reaches the end, b
    // becomes size + 1 and the loop stops.
    for (std::size_t b = 0; b <= types.size();) {
        std::size_t e = types.find(',', b);
        if (e == std::string::npos)
            e = types.size();
        std::string t = normalizedExtension(types.substr(b, e - b));
        b = e + 1;
        // Empty parts, from ",," or from an empty --types, are skipped without error.
        if (t.empty())
            continue;
        // A type typed without a dot, such as "GAS", gets one so that it can match the table.
        if (t.front() != '.')
            t.insert(t.begin(), '.');
        int index = -1;
        // The search does not stop at a match, so if the table held a duplicate, the last matching
        // index would win.
        for (std::size_t k = 0; k < kLogTypes.size(); ++k)
            if (t == kLogTypes[k].extension)
                index = static_cast<int>(k);
        // An unknown type stops the command before anything on disk is touched.
        if (index < 0)
            return fail("create", "unknown log type " + t);
        selection.toggle(index, true);
    }
    std::optional<CurveExtensions> extensions = selection.accept(gateway);
    // When accept gives no extensions, the command ends with 1 and adds no message of its own.
    if (!extensions)
        return 1;

    // This runs before any directory is made. For example, top 1996 and bottom 1998 both snap to
    // 2000 and are refused with the range message.
    if (Status s = checkNewWellRange(*top, *bottom, stepFor(LogKind::Well, units, scale)); !s)
        return fail("create", s.message());
    // The name checked is that of the folder holding the data file that wellPathsFor gives for the
    // directory as typed.
    if (Status s = checkWellName(wellPathsFor(dir).data.parent_path().filename().string()); !s)
        return fail("create", s.message());
    if (Status s = currentFileSystem().createDirectories(dir); !s)
        return fail("create", s.message());
    std::error_code ec;
    // The error code is ignored, so a failure here does not stop the command at this point.
    dir = std::filesystem::absolute(dir, ec);
    CreateWellRequest request;
    request.paths = wellPathsFor(dir, LogKind::Well);
    // A data file name that begins with a dot means the directory gave no name to build it from.
    if (request.paths.data.filename().string().rfind(".", 0) == 0)
        return fail("create", "WELLDIR needs a name: " + dir.string());
    // An existing header is refused without --replace, and with --replace creation goes ahead over
    // it.
    if (fileio::exists(request.paths.header) && !replace)
        return fail("create", "a well exists in " + dir.string() + " (use --replace to replace it)");
    // Replacing a well that a window holds open: the window would write its old records back.
    WellLock lock;
    // The lock object lives until the function returns, so it covers the whole creation.
    if (Status s = WellLock::exclusive(dir, lock); !s)
        return fail("create", s.message());
    request.top = *top;
    request.bottom = *bottom;
    request.displayScale = scale;
    request.units = units;

    WellSession session;
    // The lambda hands back the extensions accepted above, so createWell takes the log types
    // chosen on the command line.
    Status s = createWell(
        request, session, gateway, [&] { return extensions; }, programDir);
    if (!s)
        return fail("create", s.message());
    return 0;
}

} // namespace zel
