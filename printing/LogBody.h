// The strip log printed sideways on landscape paper: depth along the paper, the tracks across
// it. On continuous paper the strip runs on without a seam from page to page; on cut sheets each
// page ends short of the printer's margins and the next page goes on where the last stopped.
#pragma once

#include "printing/PrintContext.h"

namespace zel::print {

inline constexpr const char* kNarrowLogError = "error in narrow log plot";
inline constexpr const char* kMarginsTooWide =
    "The printer's margins leave no room for the log on this paper";

// Prints the log body for the dialog's depth range onto the current document and leaves its last
// page open. Holds one depth step at a time: memory does not grow with the range.
PartResult PrintNarrowLog(PrintContext& ctx);

} // namespace zel::print
