// Slide intervals in the top-mark column: the code each step of an interval gets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel::editing {

// The code of one step: "S", the tenth of the step where the slide starts in it and the number
// of tenths it covers there, each one character of "0123456789A" ("A" is 10).
struct SlideCode {
    std::int64_t step = 0; // 0-based step number
    std::string code;
};

// The codes of the steps an interval covers, in depth order. The interval is counted in tenths
// of the step from the well's top: a step gets a code only when the interval covers at least one
// of its tenths, so an interval that ends on a step boundary leaves the next step alone.
std::vector<SlideCode> slideCodes(double from, double to, double top, double step);

// A step whose top mark begins with one of "SCWP012" (letters in either case) is occupied.
bool occupiedBySlide(const std::string& topMark);

// A number as the message of an occupied step shows it: a blank before a positive number.
std::string vbNumber(double value);

} // namespace zel::editing
