// Numbers as the exports and the printed log write them: the print form and text form, and
// two-decimal pictures such as "#####.00".
#pragma once

#include <string>
#include <string_view>

namespace zel {

// Shortest decimal text of a value of at most sigDigits significant digits, without sign:
// "12.38", ".5" (no digit before the point below 1), "7", "1.234568E+07" (exponent form from
// 10,000,000 on and below 0.0001).
std::string decimalDigits(double magnitude, int sigDigits);

// Print form: a blank (or the minus sign), the shortest text of 7 significant digits for a
// single-precision value, and one trailing blank: -999.25 gives "-999.25 ", 0.5 gives " .5 ".
std::string printForm(float value);
std::string printForm(long long value);

// Text form: the print form without its trailing blank (" 12", " .5", "-999.25").
std::string textForm(float value);
std::string textForm(long long value);

// A number through a picture such as "#####.00", "####0.00", "###0.00", "##0.00", "#0.00" or
// "###.00": rounded half away from zero to two decimals, every integer digit shown, and a value
// below 1 starts with the point unless the picture has a 0 before it. The value is rounded from
// its shortest decimal form in its own precision, so a single-precision 12.375 gives 12.38 and
// 1.005 (stored as 1.00499999523) gives 1.01.
std::string formatPicture(double value, std::string_view picture);
std::string formatPicture(float value, std::string_view picture);

// A stored sample rounded half away from zero to two decimals (roundHundredths), from the
// decimal it stands for, as the writers store curve values.
float roundToCents(float value);

} // namespace zel
