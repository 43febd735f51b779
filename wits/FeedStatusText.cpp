/*
 * Joins the link, the last depth, frames per minute and lines skipped into one status line, with
 * the depth trimmed of trailing zeros.
 */
#include "wits/FeedStatusText.h"

#include <charconv>

namespace zel {

std::string feedStatusText(const FeedStatus& s) {
    std::string depth = "-";
    if (s.lastDepth) {
        // At most two decimals, the point whatever the user's locale.
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, *s.lastDepth, std::chars_format::fixed, 2);
        depth.assign(buf, r.ptr);
        // Trailing zeros go first, then a bare point, so 1234.50 gives 1234.5 and 1200.00 gives
        // 1200.
        if (depth.find('.') != std::string::npos) {
            while (depth.back() == '0')
                depth.pop_back();
            if (depth.back() == '.')
                depth.pop_back();
        }
    }
    return "Live feed: " + s.link + " | depth " + depth + " | " + std::to_string(s.framesPerMinute) +
           " frames/min | " + std::to_string(s.linesSkipped()) + " lines skipped";
}

} // namespace zel
