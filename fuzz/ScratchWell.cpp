/*
 * Builds the WellSession of a scratch well from a directory, a depth range and curve extensions.
 * scratchSession only fills the fields. makeScratchWell also creates the directory and one blank
 * curve file for each non-empty extension.
 */
#include "fuzz/ScratchWell.h"

#include <vector>

#include "wellstore/CurveFile.h"

namespace zel {

WellSession scratchSession(const std::filesystem::path& dir, float top, float bottom,
                           const CurveExtensions& ext) {
    WellSession s;
    s.dataPath = dir / "SCRATCH.well";
    s.header.TopDepth = top;
    s.header.BottomDepth = bottom;
    s.step = 1;
    s.curveExtensions = ext;
    return s;
}

WellSession makeScratchWell(const std::filesystem::path& dir, float top, float bottom,
                            const CurveExtensions& ext) {
    std::filesystem::create_directories(dir);
    WellSession s = scratchSession(dir, top, bottom, ext);
    // (bottom - top + 1) times 10 samples, with the float sum cut toward zero: a well from 0 to
    // 3000 gets 30010.
    auto samples = static_cast<std::size_t>((bottom - top) + 1) * 10;
    // Empty extensions mark unused slots and get no file.
    for (const std::string& e : ext)
        if (!e.empty())
            writeCurveSamples(withSuffix(s.dataPath, e), 0, std::vector<float>(samples, kNoSample));
    return s;
}

} // namespace zel
