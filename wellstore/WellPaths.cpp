/*
 * Derives the file names of a well from its project directory or header path, and picks the depth
 * step for a kind of log, its units and its display scale. It also converts between depths,
 * 1-based record numbers and row counts on a grid that starts at top. The path functions only
 * build names and never touch the disk. stepCount and recordForDepth round to the nearest value,
 * while depthRows floors with a small tolerance and a cap.
 */
#include "wellstore/WellPaths.h"
#include "wellstore/WellRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace zel {

WellPaths wellPathsFor(const std::filesystem::path& projectDir, LogKind kind, int coreNumber) {
    std::filesystem::path dir = projectDir;
    // "wells/ABC/" has an empty filename, so its parent supplies the base "ABC".
    if (!dir.has_filename())
        dir = dir.parent_path(); // tolerate a trailing separator
    std::string base = dir.filename().string();
    WellPaths p;
    if (kind == LogKind::Well) {
        p.header = dir / (base + ".hdr");
        p.data = dir / (base + ".well");
    } else {
        // Core number 3 gives ".hdrc3" and ".core3".
        std::string n = std::to_string(coreNumber);
        p.header = dir / (base + ".hdrc" + n);
        p.data = dir / (base + ".core" + n);
    }
    return p;
}

std::filesystem::path dataPathForHeader(const std::filesystem::path& header) {
    const std::string name = header.filename().string();
    const std::string upper = upperAscii(name);
    // Upper-casing ASCII keeps the length, so dot also indexes the original name. "A.hdrc2" gives
    // base "A" and after "c2", which maps to "A.core2". A name without ".HDR", or with other text
    // after it such as "A.hdrx", gets ".well" appended to the whole name.
    const auto dot = upper.rfind(".HDR");
    if (dot == std::string::npos)
        return header.parent_path() / (name + ".well");
    const std::string base = name.substr(0, dot), after = name.substr(dot + 4);
    if (after.empty())
        return header.parent_path() / (base + ".well");
    if (after[0] == 'c' || after[0] == 'C')
        return header.parent_path() / (base + ".core" + after.substr(1));
    return header.parent_path() / (name + ".well");
}

std::filesystem::path withSuffix(const std::filesystem::path& base, std::string_view suffix) {
    std::filesystem::path p = base;
    p += std::string(suffix);
    return p;
}

std::string wellNameFromDataPath(const std::filesystem::path& data) {
    std::string name = data.filename().string();
    std::string upper = upperAscii(name);
    auto pos = upper.rfind(".WELL");
    if (pos == std::string::npos)
        return {};
    // The name is cut to at most 20 characters.
    return name.substr(0, std::min<std::size_t>(pos, 20));
}

float stepFor(LogKind kind, std::string_view units, int displayScale) {
    bool meter = units == "meter";
    bool feet = units == "feet";
    if (kind == LogKind::Core)
        return meter ? 0.2f : feet ? 1.0f : 1.0f;
    switch (displayScale) {
    case 240:
        return meter ? 1.0f : feet ? 2.0f : 1.0f;
    case 600:
        return meter ? 2.0f : feet ? 5.0f : 1.0f;
    case 1200:
        return meter ? 5.0f : feet ? 10.0f : 1.0f;
    default:
        return 1.0f;
    }
}

std::int64_t stepCount(double top, double bottom, double step) {
    // Top 0, bottom 10 and step 2 give 5 + 1 = 6.
    return std::llround((bottom - top) / step) + 1;
}

std::int64_t depthRows(double top, double bottom, double step) {
    if (!std::isfinite(top) || !std::isfinite(bottom) || !std::isfinite(step) || !(step > 0) ||
        !(bottom >= top))
        return 0;
    // With top 0, bottom 1 and step 0.2, the quotient can come out just under 5. The 1e-4 lifts it
    // so floor gives 5, which makes 6 rows.
    const double rows = std::floor((bottom - top) / step + 1e-4) + 1;
    return rows >= static_cast<double>(kMaxDepthRows) ? kMaxDepthRows : static_cast<std::int64_t>(rows);
}

std::int64_t recordForDepth(double depth, double top, double step) {
    // Record 1 is the top. With top 100 and step 0.5, depth 101 gives record 3, and
    // depthForRecord(3) gives 101 back.
    return std::llround((depth - top) / step) + 1;
}

double depthForRecord(std::int64_t record, double top, double step) {
    return top + static_cast<double>(record - 1) * step;
}

} // namespace zel
