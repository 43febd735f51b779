// The strip log printed sideways on landscape paper: depth along the paper, the tracks across
// it. On continuous paper the strip runs on without a seam from page to page; on cut sheets each
// page ends short of the printer's margins and the next page goes on where the last stopped.
#pragma once

#include <optional>
#include <string>

#include "printing/PrintContext.h"

namespace zel::print {

inline constexpr const char* kNarrowLogError = "error in narrow log plot";
inline constexpr const char* kMarginsTooWide =
    "The printer's margins leave no room for the log on this paper";

inline constexpr const char* kTracksTooWide = "The printable area of this paper is too narrow for the log";

// The message when the printer's margins leave less room across the page than the tracks need
// (paper narrower than 8.5 inches has its own message); nothing when they fit.
std::optional<std::string> tracksDoNotFit(const PageGeometry& page, Orientation orientation);

// Prints the log body for the dialog's depth range onto the current document and leaves its last
// page open. Holds one depth step at a time: memory does not grow with the range.
PartResult PrintNarrowLog(PrintContext& ctx);

} // namespace zel::print
