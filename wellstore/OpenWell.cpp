/*
 * Opens a well by finishing any interrupted rewrite, validating it and reading its side files into
 * a copy of the session, which replaces the session only when every step succeeded.
 * findDeepestData scans the named curve files and then the data file's records from the bottom up,
 * stopping once a depth can no longer beat the deepest found. initialScrollValue turns that depth
 * into a scroll position.
 */
#include "wellstore/OpenWell.h"

#include <algorithm>
#include <cmath>

#include "wellstore/CurveFile.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/FileSetRewrite.h"
#include "wellstore/ValidateWell.h"

namespace zel {
namespace {

// At most 65536 floats per curve read; 4096 records are 4096 x 56 = 229376 bytes per data read.
constexpr std::int64_t kBlockSamples = 65536;
constexpr std::int64_t kBlockRecords = 4096;

} // namespace

Status loadWellFiles(WellSession& s) {
    // A rewrite of the file set that was interrupted after it counted is completed first.
    if (Status st = finishInterruptedRewrite(s.dataPath); !st)
        return st;
    WellSession next = s;
    if (Status st = validateWell(s.headerPath, s.dataPath, next.header); !st)
        return st;
    auto& h = next.header;
    // next starts as a copy of s, so each part is reset before reading; otherwise a missing file
    // would keep the values of the well loaded before.
    next.extension = HeaderExtension{};
    auto ext = extensionPath(s.headerPath);
    if (fileio::exists(ext)) {
        Bytes b;
        // A short extension file reads as zero bytes past its end.
        if (Status st = fileio::readAt(ext, 0, HeaderExtension::kSize, b); !st)
            return st;
        next.extension = HeaderExtension::decode(b);
    }
    next.wellName = next.kind == LogKind::Well ? wellNameFromDataPath(s.dataPath) : std::string();

    std::string units = h.Units.str();
    // An unknown unit is written back into the header as meter, while a bad display scale only
    // falls back to 240 for the step and leaves the header unchanged.
    if (units != "meter" && units != "feet")
        h.Units.set(units = "meter");
    int scale = h.DisplayScale;
    if (scale != 48 && scale != 240 && scale != 600 && scale != 1200)
        scale = 240;
    next.step = stepFor(next.kind, units, scale);

    next.curveDefinitions = CurveDefinitions{};
    if (auto p = findWithSuffix(s.dataPath, ".Curves"); fileio::exists(p))
        if (Status st = readCurveDefinitions(p, next.curveDefinitions); !st)
            return st;
    next.scales = ScaleTable{};
    if (auto p = findWithSuffix(s.dataPath, ".scales"); fileio::exists(p))
        if (Status st = readScaleTable(p, next.scales); !st)
            return st;
    // These defaults apply only without a .LogTypes file; readLogTypes clears all eight slots
    // before filling them.
    next.curveExtensions = kOpenedCurveExtensions;
    if (auto p = findWithSuffix(s.dataPath, ".LogTypes"); fileio::exists(p))
        if (Status st = readLogTypes(p, next.curveExtensions); !st)
            return st;
    next.customColors = CustomColors{};
    if (auto p = findWithSuffix(s.dataPath, ".CustomColors"); fileio::exists(p))
        if (Status st = readCustomColors(p, next.customColors); !st)
            return st;

    s = std::move(next);
    return Status::success();
}

Status openWellFolder(const std::filesystem::path& wellDir, WellSession& session, LogKind kind,
                      int coreNumber) {
    const WellPaths paths = wellPathsFor(wellDir, kind, coreNumber);
    session.dataPath = paths.data;
    session.headerPath = paths.header;
    session.kind = kind;
    return loadWellFiles(session);
}

double findDeepestData(const WellSession& s) {
    const double top = s.header.TopDepth, bottom = s.header.BottomDepth, step = s.step;
    const std::int64_t steps = stepCount(top, bottom, step);
    double deepest = 0;
    if (steps <= 0)
        return deepest;

    for (const auto& ext : s.curveExtensions) {
        if (trimBlanksAndNuls(ext).empty())
            continue;
        auto path = s.file(ext);
        if (!fileio::exists(path))
            continue;
        // Sample i lies at bottom - (last - i) x step / 10, starting from the first sample of the last step.
        const std::int64_t last = 10 * (steps - 1);
        bool done = false;
        std::vector<float> block;
        // Data usually lies near the bottom: start with a small block and grow it.
        std::int64_t blockSamples = 4096;
        // end drops by the old block size before the size doubles, so blocks stay contiguous: from
        // end 100001 the reads are [95905, 100001) then [87713, 95905).
        for (std::int64_t end = last + 1; end > 0 && !done;
             end -= blockSamples, blockSamples = std::min(blockSamples * 2, kBlockSamples)) {
            std::int64_t begin = std::max<std::int64_t>(0, end - blockSamples);
            // A failed read ends this curve without an error; depths already found are kept.
            if (!readCurveSamples(path, begin, static_cast<std::size_t>(end - begin), block))
                break;
            for (std::int64_t i = end - 1; i >= begin; --i) {
                double depth = bottom - static_cast<double>(last - i) * step / 10.0;
                // Shallower than data already found in another file, so nothing further up can
                // win.
                if (depth < deepest) {
                    done = true;
                    break;
                }
                // Only a positive sample counts, so kNoSample and zero are passed over.
                if (block[static_cast<std::size_t>(i - begin)] > 0) {
                    deepest = std::max(deepest, depth);
                    done = true;
                    break;
                }
            }
        }
    }

    // Only the deep-side lithology byte of each record matters here.
    Bytes block;
    bool done = false;
    for (std::int64_t end = steps; end > 0 && !done; end -= kBlockRecords) {
        std::int64_t begin = std::max<std::int64_t>(0, end - kBlockRecords); // 0-based step
        // readAt zero-fills past the end, so records missing from a short data file read as no
        // lithology.
        if (!fileio::readAt(s.dataPath, static_cast<std::uint64_t>(begin) * DepthRecord::kSize,
                            static_cast<std::size_t>(end - begin) * DepthRecord::kSize, block))
            break;
        for (std::int64_t k = end - 1; k >= begin; --k) {
            double depth = bottom - static_cast<double>(steps - 1 - k) * step;
            if (depth < deepest) {
                done = true;
                break;
            }
            if (block[static_cast<std::size_t>(k - begin) * DepthRecord::kSize + 1] != 0) { // LithLower
                deepest = std::max(deepest, depth);
                done = true;
                break;
            }
        }
    }
    return deepest;
}

std::int64_t initialScrollValue(const WellSession& s, double deepest, std::int64_t scrollMaximum) {
    // Example: deepest 1234.7, top 1000 and step 0.5 give (1234 - 1000) / 0.5 - 10 = 458; a
    // deepest of 0 gives a negative value, which becomes 0.
    double v = (std::trunc(deepest) - s.header.TopDepth) / s.step - 10;
    // A negative scroll maximum is treated as 0, which keeps clamp's bounds in order.
    v = std::clamp(v, 0.0, static_cast<double>(std::max<std::int64_t>(0, scrollMaximum)));
    return std::llround(v);
}

} // namespace zel
