// The curve-plot buffer: per visible step, what the curve plotting learnt about the well path,
// read afterwards by the lithology drawing and by the editing of the lithology track.
#pragma once

#include <cstddef>
#include <vector>

namespace zel::render {

struct CurvePlotBuffer {
    // Column c is visible step c; columns 0 to W + 8, so the step right of the last visible one
    // can always be read.
    std::vector<float> tvd;   // row 0: the largest TVD value plotted in the step
    std::vector<float> pathY; // row 1: y of the TVD path in the step, in pixels; 0 when none
    std::vector<float> low;   // row 2: low value L of the TVD scale interval at the step
    std::vector<float> high;  // row 3: high value H of that interval

    void reset(int columns) {
        const auto n = static_cast<std::size_t>(columns < 0 ? 0 : columns);
        tvd.assign(n, 0.0f);
        pathY.assign(n, 0.0f);
        low.assign(n, 0.0f);
        high.assign(n, 0.0f);
    }
    int columns() const { return static_cast<int>(pathY.size()); }
    // Row values of a column; 0 outside the buffer.
    float pathAt(int c) const { return c >= 0 && c < columns() ? pathY[static_cast<std::size_t>(c)] : 0.0f; }
    float lowAt(int c) const { return c >= 0 && c < columns() ? low[static_cast<std::size_t>(c)] : 0.0f; }
    float highAt(int c) const { return c >= 0 && c < columns() ? high[static_cast<std::size_t>(c)] : 0.0f; }
    float tvdAt(int c) const { return c >= 0 && c < columns() ? tvd[static_cast<std::size_t>(c)] : 0.0f; }
};

} // namespace zel::render
