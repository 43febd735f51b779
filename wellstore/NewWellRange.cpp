/*
 * Checks a typed range in two stages, raw and snapped, and passes checkWellRange the snapped
 * depths that creation uses.
 */
#include "wellstore/NewWellRange.h"

#include "wellstore/ValidateWell.h"
#include "wellstore/WellPaths.h"
#include "wellstore/WellRules.h"

namespace zel {

bool depthRangeValid(double top, double bottom) {
    // A NaN depth fails every comparison, so it is rejected too.
    return top > 0 && bottom > 0 && top < bottom;
}

bool newWellRangeValid(double top, double bottom, double step) {
    return depthRangeValid(top, bottom) && snapToFiveSteps(top, step) < snapToFiveSteps(bottom, step);
}

Status checkNewWellRange(double top, double bottom, double step) {
    if (!newWellRangeValid(top, bottom, step))
        return Status::invalidArgument(kInvalidDepthRange);
    return checkWellRange(snapToFiveSteps(top, step), snapToFiveSteps(bottom, step), step);
}

} // namespace zel
