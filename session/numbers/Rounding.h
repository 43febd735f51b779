// The rounding rules of the program: to whole numbers (halves away from zero, or to the even
// neighbour as the printed log places its marks), to cents (halves upward), and the printed log's
// numbers as text the way the dialog and the log write them.
#pragma once

#include <string>

namespace zel {

// The nearest whole number, a half away from zero (2.5 gives 3, -2.5 gives -3), as a pixel or
// twip position is stored; the value must fit a long.
long roundHalfAway(double value);

// Rounded half upward to two decimals: floor(v * 100 + 0.5) / 100 on the double as it is, so
// -1.005 gives -1.0 and a depth's binary excess or shortfall decides a half. Depths of the log
// body and the LAS rows, depth-column values of column files and the TVD increment use it.
double roundUpTwoDecimals(double v);

// A value rounded half away from zero to two decimals, from the decimal number it was read as.
// Imported and typed values are rounded this way before they are stored as single-precision
// samples, and the writers round stored samples the same way. The decimal text decides ties:
// 109.005 is held as the double 109.00499999999999545 and still gives 109.01, -1.005 gives
// -1.01. Zero is never negative; infinities, NaN and magnitudes without hundredths stay as
// they are.
double roundHundredths(double value);

// A single-precision sample as the decimal it stands for: the shortest decimal that reads back
// as the same float (1.005f, held as 1.00499999523, gives 1.005).
double decimalValue(float sample);

} // namespace zel

namespace zel::print {

// The nearest whole number; a half goes to the even neighbour (2.5 gives 2, 3.5 gives 4).
double roundHalfEven(double value);
int roundToInt(double value);

// A number as text with a blank in front of a positive value ("1200" prints as " 1200", 0.5 as " .5").
std::string numberText(double value);
// The same without the leading blank.
std::string numberTextTrimmed(double value);

} // namespace zel::print
