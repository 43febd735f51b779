#include "import/TvdSegment.h"

#include <cmath>

#include "session/numbers/Rounding.h"

namespace zel {

void FillTVDSegment(CurveWrites& out, double step, TvdPoint& previous, const TvdPoint& point) {
    const TvdPoint prev = previous;
    previous = point;
    if (point.depth == prev.depth)
        return;
    if (point.depth == 0 || prev.depth == 0 || point.value == 0 || prev.value == 0)
        return;
    float v = static_cast<float>(prev.value);
    // Points less than a step apart (rows at every sample) write only the previous value: the
    // increment is worked out only where a second value is written.
    if (point.index - prev.index < 10 && prev.index - point.index < 10) {
        out.add(prev.index, v);
        return;
    }
    double increment = roundUpTwoDecimals((point.value - prev.value) * step / (point.depth - prev.depth));
    if (point.index >= prev.index) {
        for (std::int64_t i = prev.index; i <= point.index; i += 10) {
            out.add(i, v);
            v = static_cast<float>(v + increment);
        }
    } else {
        // Decreasing depths: step upward from the previous (deeper) sample, taking the increment off.
        for (std::int64_t i = prev.index; i >= point.index; i -= 10) {
            out.add(i, v);
            v = static_cast<float>(v - increment);
        }
    }
}

} // namespace zel
