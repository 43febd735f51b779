// Cleaning of fixed-width texts and the well's location as one text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zel {

struct WellHeader;

// Removes every NUL, line feed and form feed, then trims blanks at both ends; carriage returns stay.
std::string CleanText(std::string_view text);

// The text without the blanks (spaces only) at either end.
std::string trimBlanks(std::string_view s);

// The number a whole text holds, blanks allowed around it: an optional sign and a finite decimal
// number ("1000.5", "-3", "1.5E+02"); nothing for anything else, "inf" and "nan" included.
// Read the same way whatever the user's locale.
std::optional<double> wholeNumber(std::string_view text);

// A number as printf's "%g" writes it in the C locale (six significant digits: 2500.5 gives
// "2500.5", 1e30 "1e+30"), whatever the user's locale: never "2500,5".
std::string shortNumberText(double value);

// The location from the first filled of: survey grid, map grid, latitude/longitude, free text.
// The result is ANSI like the header's fields (the degree sign is byte 0xB0).
std::string ComposeLocation(const WellHeader& h);

} // namespace zel
