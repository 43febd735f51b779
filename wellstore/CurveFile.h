// A curve file: ten float32 samples per depth step, -999.25 for no sample, no header.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/Status.h"

namespace zel {

inline constexpr float kNoSample = -999.25f;
inline constexpr int kSamplesPerStep = 10;
inline constexpr std::size_t kCurveStepBytes = 40;

inline bool isMissing(float v) {
    return v == kNoSample;
}

// Samples starting at sample index first (step k, sample j is index 10k + j). Samples past the end
// of the file read as 0, like every read past the end.
Status readCurveSamples(const std::filesystem::path& file, std::int64_t first, std::size_t count,
                        std::vector<float>& out);
Status writeCurveSamples(const std::filesystem::path& file, std::int64_t first,
                         const std::vector<float>& samples);

} // namespace zel
