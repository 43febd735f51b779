// The depth range typed for a new well, checked once for the well dialog, the creation steps
// and the command line.
#pragma once

#include "platform/Status.h"

namespace zel {

inline constexpr const char* kInvalidDepthRange = "Please enter a valid depth range first";

// Both typed depths greater than 0 and the top above the bottom.
bool depthRangeValid(double top, double bottom);

// The typed range is valid and the top still lies above the bottom once both are snapped to the
// nearest multiple of five steps, as the well is created. A range narrower than the snapping
// (1 to 2 m at one metre a step) would otherwise make a well from 0 to 0.
bool newWellRangeValid(double top, double bottom, double step);

// The typed range of a new well as creation takes it: kInvalidDepthRange when
// newWellRangeValid() says no, then the snapped depths checked against the well's depth limits
// and step count (checkWellRange), so that no file is made for a well that nothing would open.
Status checkNewWellRange(double top, double bottom, double step);

} // namespace zel
