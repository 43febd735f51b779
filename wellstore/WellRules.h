// Small rules that hold for the whole well, whichever part of the program applies them.
#pragma once

namespace zel {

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
