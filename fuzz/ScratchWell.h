// A well session over blank curve files in a scratch directory, for the fuzz targets and the
// benchmark: only the curve files exist, as the imports touch nothing else.
#pragma once

#include <filesystem>
#include <string>

#include "wellstore/WellSession.h"

namespace zel {

// The session of a scratch well in `dir` (top and bottom depth, step 1, the given curves),
// without touching the disk: for a well makeScratchWell made earlier.
WellSession scratchSession(const std::filesystem::path& dir, float top, float bottom,
                           const CurveExtensions& ext);

// Top and bottom depth, step 1; curve files for the given slots, filled with -999.25.
WellSession makeScratchWell(const std::filesystem::path& dir, float top, float bottom,
                            const CurveExtensions& ext);

} // namespace zel
