// Cleaning of fixed-width texts and the well's location as one text.
#pragma once

#include <string>
#include <string_view>

namespace zel {

struct WellHeader;

// Removes every NUL, line feed and form feed, then trims blanks at both ends; carriage returns stay.
std::string CleanText(std::string_view text);

// The location from the first filled of: survey grid, map grid, latitude/longitude, free text.
// The result is ANSI like the header's fields (the degree sign is byte 0xB0).
std::string ComposeLocation(const WellHeader& h);

}  // namespace zel
