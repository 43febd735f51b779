// The status bar's text of a live feed: the link, the last depth, frames per minute and the
// lines skipped.
#pragma once

#include <string>

#include "wits/WitsFeed.h"

namespace zel {

// "Live feed: connected to 127.0.0.1:5000 | depth 1234.5 | 58 frames/min | 0 lines skipped";
// "depth -" before the first depth.
std::string feedStatusText(const FeedStatus& status);

} // namespace zel
