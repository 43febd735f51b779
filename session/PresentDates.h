// A header date as it is printed: wells in metres keep the stored day/month order, other wells
// show month/day.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// date is a header date text as stored ("dd/mm/yyyy  hh:mm hrs"); units the well's unit word.
// For units other than "meter" the result is characters 4-5, "/", characters 1-2, "/" and
// characters 7 onwards (at most 20). A blank date stays as it is.
std::string PresentDates(std::string_view date, std::string_view units);

} // namespace zel
