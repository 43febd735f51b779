/*
 * Sets the view's scroll from the bit's step, and from user scrolls whether it follows.
 */
#include "wits/LiveFollow.h"

#include <algorithm>

namespace zel {
namespace {

bool onScreen(std::int64_t step, std::int64_t scroll, int visible) {
    return step >= scroll && step < scroll + visible;
}

} // namespace

std::optional<std::int64_t> LiveFollow::bitAt(std::int64_t bitStep, std::int64_t scroll, int visibleSteps,
                                              std::int64_t scrollMaximum) {
    // Stored even when not following, so a later user scroll can tell whether the bit is on screen
    // again.
    bit_ = bitStep;
    if (!following_ || visibleSteps <= 0)
        return std::nullopt;
    // The bit may come within an eighth of the screen of the right edge (at least one step).
    const int margin = std::clamp(visibleSteps / 8, 1, std::max(1, visibleSteps - 1));
    if (bitStep >= scroll && bitStep < scroll + visibleSteps - margin)
        return std::nullopt;
    const std::int64_t target = std::clamp<std::int64_t>(bitStep - (3 * visibleSteps) / 4, 0,
                                                         std::max<std::int64_t>(0, scrollMaximum));
    if (target == scroll)
        return std::nullopt;
    return target;
}

void LiveFollow::userScrolled(std::int64_t scroll, int visibleSteps) {
    if (bit_)
        following_ = onScreen(*bit_, scroll, visibleSteps);
}

} // namespace zel
