// File names of a well's file set, the depth step and the depth/record arithmetic.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zel {

enum class LogKind { Well, Core };

struct WellPaths {
    std::filesystem::path header; // <dir>/<base>.hdr or <dir>/<base>.hdrc<n>
    std::filesystem::path data;   // <dir>/<base>.well or <dir>/<base>.core<n>
};

// The project directory's last component is the well's base name.
WellPaths wellPathsFor(const std::filesystem::path& projectDir, LogKind kind = LogKind::Well,
                       int coreNumber = 1);

// The data path of the log whose header path is given, in the same folder: <base>.hdr gives
// <base>.well and <base>.hdrc<n> gives <base>.core<n> (the suffix compared in any case).
std::filesystem::path dataPathForHeader(const std::filesystem::path& header);

// Every other file of the well: the data path with a suffix appended (".ltxt", ".GAS", ".Curves", ...).
std::filesystem::path withSuffix(const std::filesystem::path& base, std::string_view suffix);

// The header extension: the header path + "V2".
inline std::filesystem::path extensionPath(const std::filesystem::path& header) {
    return withSuffix(header, "V2");
}

// The well name: the file name of the data path before ".WELL" (any case); empty for a core log.
std::string wellNameFromDataPath(const std::filesystem::path& data);

// The depth step from the units, display scale and kind of log; any other combination gives 1.
float stepFor(LogKind kind, std::string_view units, int displayScale);

// Number of depth steps of a range: (bottom - top) / step + 1, rounded to the nearest integer.
std::int64_t stepCount(double top, double bottom, double step);
// The most rows a walk over a depth range takes: an export writes at most ten rows a step, and a
// well is created or extended to at most kMaxWellSteps (ValidateWell.h) steps.
inline constexpr std::int64_t kMaxDepthRows = 20'000'000;
// Rows of a walk from top to bottom inclusive by step (row i at top + i x step), counted once so that
// no loop sums a depth toward its end. A tolerance of a ten-thousandth of a step keeps the bottom
// row when a step such as 0.2 is not exact in binary. 0 for a range that is not finite or is
// inverted, or a step that is not positive; never more than kMaxDepthRows.
std::int64_t depthRows(double top, double bottom, double step);
// Record number (1-based) of a depth on the step grid, and back.
std::int64_t recordForDepth(double depth, double top, double step);
double depthForRecord(std::int64_t record, double top, double step);

} // namespace zel
