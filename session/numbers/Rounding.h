// The number rules of printing: rounding to whole numbers with halves to the even neighbour, and
// numbers as text the way the dialog and the log write them.
#pragma once

#include <string>

namespace zel::print {

// The nearest whole number; a half goes to the even neighbour (2.5 gives 2, 3.5 gives 4).
double roundHalfEven(double value);
int roundToInt(double value);

// A number as text with a blank in front of a positive value ("1200" prints as " 1200", 0.5 as " .5").
std::string numberText(double value);
// The same without the leading blank.
std::string numberTextTrimmed(double value);

} // namespace zel::print
