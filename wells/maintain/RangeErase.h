// Blanking chosen kinds of data over a depth range of the well: curve samples, marks of the
// depth column, symbol and texture codes, and the description and engineering texts (their
// records are freed). The files change together or not at all.
#pragma once

#include <array>

#include "platform/Status.h"
#include "wellstore/WellSession.h"

namespace zel {

inline constexpr const char* kIllegalDepthRange = "Please enter legal Depth range";

// The boxes of the window, by what they clear.
struct EraseSelection {
    std::array<bool, 8> curves{}; // curve slots 1 to 8
    bool depthColumn = false;     // top and bottom marks, depth text
    bool engineeringText = false;
    bool oilStain = false;
    bool porosityType = false;
    bool percentPorosity = false;
    bool lithology = false; // both lithologies and both symbol sets
    bool grainSize = false;
    bool roundness = false;
    bool sorting = false;
    bool sneiderIndex = false;
    bool lithologyText = false;
};

// A typed depth snapped to the nearest step.
double snapToStep(double depth, double step);

// Blanks the selection between the typed depths (snapped to the step). The records of both
// ends are cleared; curve samples strictly between the two depths are set to "no sample", the
// samples at the two depths themselves are kept. A depth beyond the well's depth limits, or not
// a number, is refused with the message naming the limit (checkWellDepth); a range outside the
// well, or not increasing, gives kIllegalDepthRange. Either way nothing changes.
Status eraseRange(const WellSession& session, double from, double to, const EraseSelection& selection);

} // namespace zel
