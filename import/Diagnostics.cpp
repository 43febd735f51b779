/*
 * Collects import remarks up to kLimit and only counts the ones beyond it, so format can still
 * tell how many were left out.
 */
#include "import/Diagnostics.h"

namespace zel {

void Diagnostics::add(Diagnostic::Level level, long line, std::string text) {
    if (items_.size() >= kLimit) {
        ++dropped_;
        return;
    }
    items_.push_back({level, line, std::move(text)});
}

void Diagnostics::append(const Diagnostics& other) {
    // Goes through add so the limit holds for the combined list; the other list's overflow is
    // added to the count of dropped remarks.
    for (const Diagnostic& d : other.items_)
        add(d.level, d.line, d.text);
    dropped_ += other.dropped_;
}

std::string Diagnostics::format(std::size_t maxLines) const {
    std::string out;
    std::size_t shown = 0;
    for (const Diagnostic& d : items_) {
        if (shown == maxLines)
            break;
        if (d.line > 0)
            out += "line " + std::to_string(d.line) + ": ";
        out += d.text + "\n";
        ++shown;
    }
    // Remarks past maxLines plus those dropped at add: 200 held, maxLines 10 and 5 dropped give
    // "... and 195 more".
    std::size_t more = items_.size() - shown + dropped_;
    if (more > 0)
        out += "... and " + std::to_string(more) + " more\n";
    return out;
}

} // namespace zel
