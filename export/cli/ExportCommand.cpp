#include "export/cli/ExportCommand.h"

#include "platform/Console.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "export/ExportDatabase.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "wellstore/OpenWell.h"

namespace zel {
namespace {

const char* const kUsage =
    "usage: zelcli export WELLDIR --to OUTDIR [--synopsis] [--las 2.0|3.0 [--step 0..3] [--file NAME]] "
    "[--curves 1,2,...] [--ppdm] [--geolog-asc] [--geolog-dat] [--sql] [--xml]";

} // namespace

int runExportCommand(const std::filesystem::path&, const std::vector<std::string>& args) {
    if (args.empty() || args[0].rfind("--", 0) == 0)
        return fail("export", kUsage);
    ExportDatabaseState state;
    std::filesystem::path outDir;
    std::optional<int> step;
    std::optional<std::string> curves;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (a == "--to") {
            auto v = value();
            if (!v)
                return fail("export", "--to needs a folder");
            outDir = *v;
        } else if (a == "--synopsis") {
            state.synopsis = true;
        } else if (a == "--las") {
            auto v = value();
            if (!v || (*v != "2.0" && *v != "3.0"))
                return fail("export", "--las needs 2.0 or 3.0");
            state.las = true;
            state.version = *v == "3.0" ? LasVersion::V3 : LasVersion::V2;
        } else if (a == "--step") {
            auto v = value();
            if (!v || v->size() != 1 || (*v)[0] < '0' || (*v)[0] > '3')
                return fail("export", "--step needs 0, 1, 2 or 3");
            step = (*v)[0] - '0';
        } else if (a == "--file") {
            auto v = value();
            if (!v)
                return fail("export", "--file needs a name");
            state.filename = *v;
        } else if (a == "--curves") {
            curves = value();
            if (!curves)
                return fail("export", "--curves needs slot numbers such as 1,2");
        } else if (a == "--ppdm") {
            state.databases[kPpdm] = true;
        } else if (a == "--geolog-asc") {
            state.databases[kGeologAsc] = true;
        } else if (a == "--geolog-dat") {
            state.databases[kGeologDat] = true;
        } else if (a == "--sql") {
            state.databases[kSql] = true;
        } else if (a == "--xml") {
            state.databases[kXml] = true;
        } else {
            return fail("export", "unknown option " + a + "\n" + kUsage);
        }
    }
    if (outDir.empty())
        return fail("export", kUsage);
    if ((step || !state.filename.empty()) && !state.las)
        return fail("export", "--step and --file belong to --las");

    WellSession session;
    if (Status s = openWellFolder(args[0], session); !s)
        return fail("export", s.message());

    if (curves) {
        std::stringstream list(*curves);
        std::string item;
        while (std::getline(list, item, ',')) {
            char* end = nullptr;
            long k = std::strtol(item.c_str(), &end, 10);
            if (item.empty() || *end != '\0' || k < 1 || k > 8)
                return fail("export", "curve slots are 1 to 8: " + item);
            state.curves[static_cast<std::size_t>(k - 1)] = true;
        }
    } else {
        state.curves.fill(true);
    }
    state.load(session);
    state.combo1 = step ? *step : state.version == LasVersion::V3 ? 1 : 0;

    if (Status s = currentFileSystem().createDirectories(outDir); !s)
        return fail("export", s.message());
    SystemClock clock;
    ConsoleGateway gateway("export");
    // OUTDIR stands in for the open well's folder: the synopsis and a relative --file go there.
    ExportOutcome outcome = runExportSequence(state, session, outDir, outDir, clock, gateway);
    return outcome == ExportOutcome::Finished && gateway.shown() == 0 ? 0 : 1;
}

} // namespace zel
