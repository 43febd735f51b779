#include "wells/create/CreateWell.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "session/CurveDefaults.h"
#include "wells/create/ProjectDirectory.h"
#include "wellstore/CurveFile.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/FileSetRewrite.h"
#include "wellstore/WellName.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

// Removes every other spelling of base + suffix once the new file is in place: files of older
// wells may spell the suffix in another case, and the new file, at the exact name, must be the
// only one. Only when the folder lists the exact name beside the others: on a file system that
// ignores case the new file may keep an old spelling, and is then the only entry.
void removeOtherSpellings(const std::filesystem::path& base, std::string_view suffix) {
    const std::string exact = base.filename().string() + std::string(suffix);
    const std::filesystem::path dir = base.parent_path().empty() ? "." : base.parent_path();
    std::vector<std::string> names;
    if (!currentFileSystem().children(dir, names) ||
        std::find(names.begin(), names.end(), exact) == names.end())
        return;
    for (const std::string& name : names)
        if (name != exact && equalNoCaseAscii(name, exact))
            currentFileSystem().remove(dir / name);
}

struct ReportCopy {
    std::filesystem::path source, target;
};

// Where the blank report document goes, once the user has agreed to replace an existing copy;
// nothing when it is not to be copied.
std::optional<ReportCopy> planReportDocument(const std::filesystem::path& programDir,
                                             const std::filesystem::path& projectDir, LogKind kind,
                                             UserGateway& gateway) {
    if (kind != LogKind::Well)
        return std::nullopt;
    std::filesystem::path blanks = childIgnoringCase(programDir, "blanks");
    std::filesystem::path source = childIgnoringCase(blanks, kReportDocument);
    if (!fileio::exists(source))
        return std::nullopt;
    std::filesystem::path base =
        projectDir.filename().empty() ? projectDir.parent_path().filename() : projectDir.filename();
    std::filesystem::path target =
        childIgnoringCase(projectDir, "records") / (base.string() + "_" + kReportDocument);
    if (fileio::exists(target) &&
        gateway.ask(std::string("Do you want to overwrite the") + kReportDocument + " document",
                    Buttons::YesNo) != Answer::Yes)
        return std::nullopt;
    return ReportCopy{source, target};
}

bool copyReportDocument(const ReportCopy& copy) {
    Bytes content;
    return fileio::readWhole(copy.source, content) && fileio::writeWhole(copy.target, content);
}

} // namespace

std::int64_t createdCurveSteps(double top, double bottom, double step) {
    if (step <= 0 || bottom + 0.05 * step < top)
        return 0;
    return static_cast<std::int64_t>(std::floor((bottom - top) / step + 0.05 + 1e-9)) + 1;
}

std::int64_t createdRecordWindows(double top, double bottom, double step) {
    double limit = std::fabs(bottom - top + step);
    double stride = 60.0 * step;
    if (limit < 1 || stride <= 0)
        return 0;
    return static_cast<std::int64_t>(std::floor((limit - 1) / stride + 1e-9)) + 1;
}

bool copyDefaultReportDocument(const std::filesystem::path& programDir,
                               const std::filesystem::path& projectDir, LogKind kind, UserGateway& gateway) {
    std::optional<ReportCopy> copy = planReportDocument(programDir, projectDir, kind, gateway);
    return copy && copyReportDocument(*copy);
}

Status createWell(const CreateWellRequest& request, WellSession& session, UserGateway& gateway,
                  const SelectLogTypesFn& selectLogTypes, const std::filesystem::path& programDir) {
    // Refused before anything is asked, allocated or written: a range the opening check would
    // refuse would make a well that nothing opens.
    if (Status s = checkNewWellRange(request.top, request.bottom, request.step()); !s)
        return s;
    // The project directory names the well; backups and restores need a name they can carry.
    if (Status s = checkWellName(request.paths.data.parent_path().filename().string()); !s)
        return s;

    WellSession next = session;
    next.headerPath = request.paths.header;
    next.dataPath = request.paths.data;
    next.kind = request.kind;
    next.kindWord = request.kind == LogKind::Well ? " well " : " core ";
    next.wellName = request.kind == LogKind::Well ? wellNameFromDataPath(request.paths.data) : std::string();
    next.step = request.step();
    const double step = next.step;
    const std::filesystem::path projectDir = request.paths.data.parent_path();

    // The records folder and the report document are conveniences: their failure does not
    // stop the creation of the well itself. The question about the document comes first, as
    // the user knows it; the copy is made once the well stands, so that a creation that fails
    // leaves an existing document as it was.
    if (currentFileSystem().isDirectory(projectDir)) // the project directory itself is never made here
        currentFileSystem().createDirectories(childIgnoringCase(projectDir, "records"));
    std::optional<ReportCopy> report = planReportDocument(programDir, projectDir, request.kind, gateway);

    next.header = WellHeader{};
    next.extension = HeaderExtension{};
    next.header.TopDepth = static_cast<float>(snapToFiveSteps(request.top, step));
    next.header.BottomDepth = static_cast<float>(snapToFiveSteps(request.bottom, step));
    next.header.DisplayScale = static_cast<std::int16_t>(request.displayScale);
    next.header.Units.set(request.units);
    const double top = next.header.TopDepth, bottom = next.header.BottomDepth;

    std::optional<CurveExtensions> chosen = selectLogTypes ? selectLogTypes() : std::nullopt;
    // Without a choice the well gets the curves an existing well without a log-type file opens
    // with, so the files written now match what the next opening reads.
    next.curveExtensions = chosen ? *chosen : kOpenedCurveExtensions;
    next.customColors = CustomColors{};
    next.curveDefinitions = CurveDefinitions{};
    for (int slot = 1; slot <= 8; ++slot)
        next.curveDefinitions[static_cast<std::size_t>(slot - 1)] = defaultCurveDefinition(
            next.curveExtensions[static_cast<std::size_t>(slot - 1)], request.units, DefaultsFor::Creation);
    next.scales = defaultScaleTable(next.curveExtensions, top, bottom);

    // The new file set is written beside the files of a well it replaces and takes their place
    // in one step (the header last): whatever fails, the old well stays whole until the new one
    // is complete. Long files are written a block at a time.
    FileSetRewrite rewrite(next.dataPath);
    rewrite.replace(extensionPath(next.headerPath), next.extension.encode());
    rewrite.replace(withSuffix(next.dataPath, ".CustomColors"), encodeCustomColors(next.customColors));
    rewrite.replace(withSuffix(next.dataPath, ".LogTypes"), encodeLogTypes(next.curveExtensions));
    rewrite.replace(withSuffix(next.dataPath, ".Curves"), encodeCurveDefinitions(next.curveDefinitions));
    const std::int64_t blankRecords =
        createdRecordWindows(top, bottom, step) * std::max(request.recordWindowSize, 1);
    rewrite.replace(next.dataPath, [blankRecords](File& f) {
        return appendRepeated(f, Bytes(DepthRecord::kSize, 0), blankRecords);
    });
    Bytes blankStep(kCurveStepBytes);
    for (std::size_t i = 0; i < blankStep.size(); i += 4)
        putF32(blankStep.data() + i, kNoSample);
    const std::int64_t curveSteps = createdCurveSteps(top, bottom, step);
    std::vector<std::string> curveSuffixes;
    for (const std::string& e : next.curveExtensions) {
        if (normalizedExtension(e).empty() ||
            std::find(curveSuffixes.begin(), curveSuffixes.end(), e) != curveSuffixes.end())
            continue;
        curveSuffixes.push_back(e);
        rewrite.replace(withSuffix(next.dataPath, e), [blankStep, curveSteps](File& f) {
            return appendRepeated(f, blankStep, curveSteps);
        });
    }
    rewrite.replace(withSuffix(next.dataPath, ".scales"), next.scales.encode());
    rewrite.replace(next.headerPath, next.header.encode());
    if (Status s = rewrite.commit(); !s)
        return s;

    for (const char* suffix : {".Curves", ".CustomColors", ".LogTypes", ".scales"})
        removeOtherSpellings(next.dataPath, suffix);
    for (const std::string& e : curveSuffixes)
        removeOtherSpellings(next.dataPath, e);
    if (report)
        copyReportDocument(*report);

    session = std::move(next);
    return Status::success();
}

} // namespace zel
