// Extending a well downward: blank records and missing curve samples are appended, the header
// gets the new bottom, and scale intervals that ended at the old bottom end at the new one.
// The files change together or not at all.
#pragma once

#include "platform/Status.h"
#include "wellstore/WellSession.h"

namespace zel {

inline constexpr const char* kOpenOldWellFirst = "Please open up an old well file";
inline constexpr const char* kAskNewEndDepth = "Enter new ending depth";
inline constexpr const char* kEndDepthNotGreater = "New enddepth must be greater than old enddepth";

// A typed ending depth as the well takes it: its whole number, truncated down to a multiple of
// five steps (2103 with a step of 1 gives 2100).
double extendedBottom(double typed, double step);

// Whether the well can be extended to newBottom: kOpenOldWellFirst or kEndDepthNotGreater when not.
Status checkExtension(const WellSession& session, double newBottom);

// Extends the well's files to newBottom (already snapped). On success the session's header and
// scale table follow; on failure the files and the session are as they were.
Status extendWell(WellSession& session, double newBottom);

} // namespace zel
