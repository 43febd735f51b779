// Numbers as the curve entry tools read them from text boxes and show them.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// A stored sample as a row shows it: the shortest decimal text that reads back as the same float.
std::string sampleText(float value);

// A depth with at most two decimals and no trailing zeros ("1000", "1000.5", "1000.25").
std::string depthText(double depth);

// The picture "#####.00" (formatPicture): rounded half away from zero, exactly two decimals, and
// no digit before the point when the value is below 1 (".50", "-.25").
std::string fixedTwoDecimals(double value);

// The depth step as the decimal it stands for (0.2 rather than the float's 0.2000000030), so
// that depth arithmetic in double lands on whole steps.
double stepValue(float step);

} // namespace zel
