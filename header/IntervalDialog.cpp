/*
 * Turns the two typed depths into a checked interval and turns a stored depth back into box text
 * for presetting the dialog.
 */
#include "header/IntervalDialog.h"

#include <cstdio>

#include "session/numbers/NumberParsing.h"
#include "session/numbers/Rounding.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellRules.h"

namespace zel {

Status EnterDSTState::ok(std::string_view fromText, std::string_view toText) {
    const double from = roundHundredths(leadingNumber(fromText));
    const double to = roundHundredths(leadingNumber(toText));
    // Both depths are stored before the check, so a refused "Ok" still leaves the typed, rounded
    // values in the members.
    FromDepth = static_cast<float>(from);
    ToDepth = static_cast<float>(to);
    // Equal depths do not count as increasing, so a zero-length interval is refused like a
    // reversed one.
    PressedOK = to > from;
    if (!PressedOK)
        return Status::invalidArgument(kNotIncreasing);
    return Status::success();
}

std::string depthBoxText(float depth) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", decimalValue(depth));
    return buf;
}

} // namespace zel
