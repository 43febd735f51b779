// The header's dates as the editor shows and stores them: service dates "dd/mm/yyyy" with day and
// month right-aligned in blanks, spud and total-depth dates "dd/mm/yyyy  hh:mm hrs" with zeros;
// the spinners beside the boxes; and the check that typed parts make a date.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "header/HeaderBoxes.h"

namespace zel {

// The box's number one up or down, wrapping within the part's range (days 1 to 31, months 1 to 12,
// years kEarliestYear to latestYear, hours 0 to 23, minutes 0 to 59); a value outside the range
// becomes the wrap value. Text that is not a number counts as 0.
std::string spinDatePart(DatePart part, std::string_view text, bool up, int latestYear);

// The parts of a stored date, split by position and trimmed: day, month, year (and hour, minute).
std::array<std::string, 3> splitServiceDate(std::string_view stored);
std::array<std::string, 5> splitTimedDate(std::string_view stored);

// The stored form of typed parts. A service date is written only when the day is a number above
// 0, else it is empty. A timed date with every box empty stays empty.
std::string composeServiceDate(const std::array<std::string, 3>& parts);
std::string composeTimedDate(const std::array<std::string, 5>& parts);

// Why the typed parts are not a date (a day of the month, a month, a year of four digits from 1900
// to latestYear, an hour and a minute); nothing when they are one, or when the date stays empty.
std::optional<std::string> checkServiceDate(const std::array<std::string, 3>& parts, int latestYear);
std::optional<std::string> checkTimedDate(const std::array<std::string, 5>& parts, int latestYear);

} // namespace zel
