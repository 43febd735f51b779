/*
 * Tallies where an import's rows landed. reset sizes a per-step counter, one for every ten
 * samples, and a per-sample filled flag; add updates both, and the queries and the summary read
 * them back.
 */
#include "import/StepTally.h"

#include <algorithm>
#include <limits>

namespace zel {

void StepTally::reset(std::int64_t samples) {
    // A valid well has at most a million steps; the bound keeps a damaged range from asking for more.
    samples = std::clamp<std::int64_t>(samples, 0, 20'000'000);
    // Rounded up so a partial last step still has a counter: 25 samples give 3 steps.
    perStep_.assign(static_cast<std::size_t>((samples + 9) / 10), 0);
    filled_.assign(static_cast<std::size_t>(samples), false);
    rows_ = replaced_ = 0;
}

long StepTally::steps() const {
    return static_cast<long>(std::count_if(perStep_.begin(), perStep_.end(), [](auto n) { return n > 0; }));
}

int StepTally::fewestRowsPerStep() const {
    int fewest = 0;
    // Empty steps are skipped, so the result is the smallest nonzero count, or 0 when no step got
    // a row.
    for (std::uint16_t n : perStep_)
        if (n > 0 && (fewest == 0 || n < fewest))
            fewest = n;
    return fewest;
}

int StepTally::mostRowsPerStep() const {
    return perStep_.empty() ? 0 : *std::max_element(perStep_.begin(), perStep_.end());
}

std::string StepTally::summary() const {
    if (rows_ == 0)
        return "no row was written";
    const int fewest = fewestRowsPerStep(), most = mostRowsPerStep();
    const long steps = this->steps();
    std::string s = "rows per step: " + std::to_string(fewest) +
                    (most != fewest ? "\u2013" + std::to_string(most) : std::string()) + " over " +
                    std::to_string(steps) + (steps == 1 ? " step" : " steps");
    if (replaced_ > 0)
        s += "; " + std::to_string(replaced_) + (replaced_ == 1 ? " row" : " rows") +
             " fell on a sample an earlier row had filled, the last reading is kept";
    else
        s += "; every row has a sample of its own";
    return s;
}

} // namespace zel
