// The interval dialog without widgets: a "From" and a "To" depth, read from the two boxes when
// "Ok" is pressed, and whether the dialog closed with a valid interval.
#pragma once

#include <string>
#include <string_view>

#include "platform/Status.h"

namespace zel {

struct EnterDSTState {
    static constexpr const char* kWindowCaption = "Enter DST";
    static constexpr const char* kFrameCaption = "Enter DST Range";
    static constexpr const char* kNotIncreasing = "'From' should be less than 'to' ";

    bool PressedOK = false;
    float FromDepth = 0; // rounded to two decimals
    float ToDepth = 0;

    // "Ok": each depth is the number its box starts with (0 when there is none), rounded to two
    // decimals. A "To" greater than "From" closes the dialog with PressedOK; otherwise PressedOK
    // is false and the returned status carries the message, and the dialog stays open.
    Status ok(std::string_view fromText, std::string_view toText);
    // "Cancel".
    void cancel() { PressedOK = false; }
};

// A depth as the boxes show it when the dialog is preset: the shortest decimal of the value.
std::string depthBoxText(float depth);

} // namespace zel
