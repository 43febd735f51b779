#include "printing/LastDepth.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "session/CurveDefaults.h"
#include "wellstore/Coding.h"
#include "wellstore/FileIO.h"

namespace zel::print {
namespace {

// Reads n bytes at a 1-based position; bytes past the end read as zero.
bool readAt1(File& f, std::int64_t position, std::size_t n, std::uint8_t* out) {
    std::fill(out, out + n, std::uint8_t{0});
    std::size_t got = 0;
    return static_cast<bool>(f.readAt(static_cast<std::uint64_t>(position - 1), n, out, got));
}

std::unique_ptr<File> openExisting(const std::filesystem::path& p) {
    std::unique_ptr<File> f;
    if (!fileio::exists(p) || !fileio::open(p, OpenMode::Read, f))
        return nullptr;
    return f;
}

} // namespace

double lastDepthWithData(const WellSession& well) {
    const double top = well.top(), bottom = well.bottom(), step = well.step;
    if (!(step > 0))
        return top;
    const auto lastStep = static_cast<std::int64_t>(std::trunc((bottom - top) / step));
    double last = 0;
    for (const std::string& extension : well.curveExtensions) {
        if (normalizedExtension(extension).empty())
            continue;
        auto f = openExisting(well.file(extension));
        if (!f)
            continue;
        std::uint8_t b[4];
        // Depths are counted from the bottom in tenths of a step, so that a sample on a step
        // lies exactly on its depth.
        for (std::int64_t k = 0;; ++k) {
            const std::int64_t P = lastStep * 40 + 1 - 4 * k;
            const double d = bottom - k * (step / 10);
            if (P <= 0 || !readAt1(*f, P, 4, b))
                break;
            if (getF32(b) > 0 && last < d) {
                last = d;
                break;
            }
            if (d < last)
                break;
        }
    }
    // A missing data file reads as blank records.
    auto f = openExisting(well.dataPath);
    double d = bottom;
    std::uint8_t b[56] = {};
    for (std::int64_t k = 0;; ++k) {
        const std::int64_t P = lastStep * 56 + 1 - 56 * k;
        d = bottom - k * step;
        if (P <= 0)
            break; // ran off the start of the file: d is a step above the top
        if (f && !readAt1(*f, P, 56, b))
            break;
        const bool data = f && b[1] != 0; // LithLower
        if (data && d > last)
            break;
        if (d < last)
            break;
    }
    return std::clamp(d, top, bottom);
}

} // namespace zel::print
