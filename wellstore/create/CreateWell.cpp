/*
 * Creates the files of a new well or core log and fills a WellSession with the result. createWell
 * checks the range and the folder name, then works on a copy of the session. It writes, in order,
 * the header, the header extension, the custom colors, the log types, the curve definitions, a
 * blank data file, a blank file per curve and the scale table. The copy replaces the caller's
 * session only after every write succeeds; files written before a failure are left as they are.
 * The two size helpers measure the blank files from the snapped depth range.
 */
#include "wellstore/create/CreateWell.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "curves/CurveDefaults.h"
#include "wellstore/CurveFile.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/WellName.h"
#include "wellstore/WellRules.h"
#include "wellstore/create/ProjectDirectory.h"

namespace zel {
namespace {

// Each pass deletes whichever spelling findWithSuffix finds. The loop stops once none exists or a
// removal fails, and it runs at most four passes.
void removeIgnoringCase(const std::filesystem::path& base, std::string_view suffix) {
    // Files of older wells may spell the suffix in another case; remove every spelling.
    for (int i = 0; i < 4; ++i) {
        std::filesystem::path p = findWithSuffix(base, suffix);
        if (!fileio::exists(p) || !currentFileSystem().remove(p))
            break;
    }
}

// The buffer holds steps × kCurveStepBytes bytes, and steps × kSamplesPerStep four-byte floats in
// it are set to kNoSample.
Bytes blankCurveSteps(std::int64_t steps) {
    Bytes b(static_cast<std::size_t>(steps) * kCurveStepBytes);
    std::uint8_t* p = b.data();
    for (std::int64_t i = 0; i < steps * kSamplesPerStep; ++i, p += 4)
        putF32(p, kNoSample);
    return b;
}

} // namespace

std::int64_t createdCurveSteps(double top, double bottom, double step) {
    // The 0.05-step tolerance counts a bottom a hair short of a grid point. For example, top 100,
    // bottom 110 and step 0.2 give floor(50.05) + 1 = 51 steps.
    if (step <= 0 || bottom + 0.05 * step < top)
        return 0;
    return static_cast<std::int64_t>(std::floor((bottom - top) / step + 0.05 + 1e-9)) + 1;
}

std::int64_t createdRecordWindows(double top, double bottom, double step) {
    // The limit is the span plus one step. Top 0, bottom 118 and step 2 give limit 120 and stride
    // 120, so floor(119 / 120) + 1 = 1 window. A limit under 1 gives none.
    double limit = std::fabs(bottom - top + step);
    double stride = 60.0 * step;
    if (limit < 1 || stride <= 0)
        return 0;
    return static_cast<std::int64_t>(std::floor((limit - 1) / stride + 1e-9)) + 1;
}

bool copyDefaultReportDocument(const std::filesystem::path& programDir,
                               const std::filesystem::path& projectDir, LogKind kind, UserGateway& gateway) {
    // Core logs get no report document. The function also returns false when the blank is missing,
    // when the user declines, or when reading or writing fails.
    if (kind != LogKind::Well)
        return false;
    std::filesystem::path blanks = childIgnoringCase(programDir, "blanks");
    std::filesystem::path source = childIgnoringCase(blanks, kReportDocument);
    if (!fileio::exists(source))
        return false;
    // A project path with a trailing separator takes its base name from the parent.
    std::filesystem::path base =
        projectDir.filename().empty() ? projectDir.parent_path().filename() : projectDir.filename();
    std::filesystem::path target =
        childIgnoringCase(projectDir, "records") / (base.string() + "_" + kReportDocument);
    // Any answer but Yes keeps the existing document.
    if (fileio::exists(target) &&
        gateway.ask(std::string("Do you want to overwrite the") + kReportDocument + " document",
                    Buttons::YesNo) != Answer::Yes)
        return false;
    Bytes content;
    return fileio::readWhole(source, content) && fileio::writeWhole(target, content);
}

Status createWell(const CreateWellRequest& request, WellSession& session, UserGateway& gateway,
                  const SelectLogTypesFn& selectLogTypes, const std::filesystem::path& programDir) {
    if (!request.rangeValid())
        return Status::invalidArgument(kInvalidDepthRange);
    // The project directory names the well; backups and restores need a name they can carry.
    if (Status s = checkWellName(request.paths.data.parent_path().filename().string()); !s)
        return s;

    // Working on a copy leaves the caller's session untouched whenever a step below fails.
    WellSession next = session;
    next.headerPath = request.paths.header;
    next.dataPath = request.paths.data;
    next.kind = request.kind;
    next.kindWord = request.kind == LogKind::Well ? " well " : " core ";
    // Core logs carry no well name.
    next.wellName = request.kind == LogKind::Well ? wellNameFromDataPath(request.paths.data) : std::string();
    next.step = request.step();
    const double step = next.step;
    const std::filesystem::path projectDir = request.paths.data.parent_path();

    // The records folder and the report document are conveniences: their failure does not
    // stop the creation of the well itself.
    if (currentFileSystem().isDirectory(projectDir)) // the project directory itself is never made here
        currentFileSystem().createDirectories(childIgnoringCase(projectDir, "records"));
    copyDefaultReportDocument(programDir, projectDir, request.kind, gateway);

    // The old data file is removed first; a failure to remove it is ignored, and writeWhole below
    // replaces it anyway.
    currentFileSystem().remove(request.paths.data);

    next.header = WellHeader{};
    next.extension = HeaderExtension{};
    // Top 1234.6 with step 1 is stored as 1235.
    next.header.TopDepth = static_cast<float>(snapToFiveSteps(request.top, step));
    next.header.BottomDepth = static_cast<float>(snapToFiveSteps(request.bottom, step));
    next.header.DisplayScale = static_cast<std::int16_t>(request.displayScale);
    next.header.Units.set(request.units);
    // Top and bottom are read back from the stored floats, so every size below matches the header
    // exactly as it was written.
    const double top = next.header.TopDepth, bottom = next.header.BottomDepth;

    if (Status s = fileio::writeWhole(request.paths.header, next.header.encode()); !s)
        return s;
    if (Status s = fileio::writeWhole(extensionPath(request.paths.header), next.extension.encode()); !s)
        return s;

    next.curveDefinitions = CurveDefinitions{};
    removeIgnoringCase(next.dataPath, ".Curves");
    next.customColors = CustomColors{};
    removeIgnoringCase(next.dataPath, ".CustomColors");
    if (Status s = writeCustomColors(withSuffix(next.dataPath, ".CustomColors"), next.customColors); !s)
        return s;

    removeIgnoringCase(next.dataPath, ".LogTypes");
    // An empty selectLogTypes, or a cancelled choice, gives nullopt.
    std::optional<CurveExtensions> chosen = selectLogTypes ? selectLogTypes() : std::nullopt;
    // Without a choice the well gets the curves an existing well without a log-type file opens
    // with, so the files written now match what the next opening reads.
    next.curveExtensions = chosen ? *chosen : kOpenedCurveExtensions;
    if (Status s = writeLogTypes(withSuffix(next.dataPath, ".LogTypes"), next.curveExtensions); !s)
        return s;

    // A definition is made for each of the eight slots, including slots whose extension is empty.
    for (int slot = 1; slot <= 8; ++slot)
        next.curveDefinitions[static_cast<std::size_t>(slot - 1)] = defaultCurveDefinition(
            next.curveExtensions[static_cast<std::size_t>(slot - 1)], request.units, DefaultsFor::Creation);
    if (Status s = writeCurveDefinitions(withSuffix(next.dataPath, ".Curves"), next.curveDefinitions); !s)
        return s;

    std::int64_t windows = createdRecordWindows(top, bottom, step);
    // A recordWindowSize below 1 counts as 1.
    Bytes blank(static_cast<std::size_t>(windows) *
                static_cast<std::size_t>(std::max(request.recordWindowSize, 1)) * DepthRecord::kSize);
    if (Status s = fileio::writeWhole(next.dataPath, blank); !s)
        return s;

    // A single blank buffer is written to every curve file.
    Bytes curve = blankCurveSteps(createdCurveSteps(top, bottom, step));
    for (const std::string& e : next.curveExtensions) {
        // Empty extensions, such as slots 5 to 8 of kOpenedCurveExtensions, get no file.
        if (normalizedExtension(e).empty())
            continue;
        removeIgnoringCase(next.dataPath, e);
        if (Status s = fileio::writeWhole(withSuffix(next.dataPath, e), curve); !s)
            return s;
    }

    next.scales = defaultScaleTable(next.curveExtensions, top, bottom);
    removeIgnoringCase(next.dataPath, ".scales");
    if (Status s = writeScaleTable(withSuffix(next.dataPath, ".scales"), next.scales); !s)
        return s;

    // The session changes only here, after every file has been written.
    session = std::move(next);
    return Status::success();
}

} // namespace zel
