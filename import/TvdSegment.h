// Linear stepping of the true-vertical-depth curve between two imported points: one value per
// depth step, so the curve is continuous although the imported points are sparse.
#pragma once

#include <cstdint>

#include "import/CurveWrites.h"

namespace zel {

struct TvdPoint {
    double depth = 0;
    std::int64_t index = 0; // 0-based sample index in the curve file
    double value = 0;
};

// Fills the ".TVD" curve from the previous point to this one, then makes this point the
// previous one. Nothing is written when the depths are equal or any of the two depths and two
// values is 0 (the first point of an import only seeds the stepping). Increment per step =
// floor((value - prev value) * step / (depth - prev depth) * 100 + 0.5) / 100, so -0.125 gives
// -0.12. Starting with the previous value at the previous sample, a value is written every ten
// samples (one per depth step) up to and including this point's sample, adding the increment
// each time. When depths decrease the same stepping runs from the previous sample upward.
void FillTVDSegment(CurveWrites& out, double step, TvdPoint& previous, const TvdPoint& point);

} // namespace zel
