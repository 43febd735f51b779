// Colours named in text, for the custom colour of a placeholder curve set from the command line:
// "#RRGGBB" or one of a few plain names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

// The colour (24-bit RGB, red in the low byte, as ".CustomColors" holds it) of "#RRGGBB" (hex
// digits of either case) or of a name from colourNames() (any case); none otherwise.
std::optional<std::int32_t> colourByName(std::string_view text);

// The names colourByName() knows, separated by ", ".
std::string colourNames();

} // namespace zel
