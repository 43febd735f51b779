// Small rules that hold for the whole well, whichever part of the program applies them.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// One depth step is a slot this many pixels wide in the log picture.
inline constexpr int kStepPixels = 15;

// A project directory holds the well and up to this many core logs (".hdrc1" .. ".hdrc15").
inline constexpr int kCoreLogCount = 15;

// A typed depth snapped to the nearest multiple of 5 x step, as wells are created, extended or
// cropped and scale intervals added: truncate(depth / (5 step) + 0.5) x 5 step.
double snapToFiveSteps(double depth, double step);

// Upper case of the ASCII letters only; other bytes (Windows-1252 or UTF-8) stay as they are.
std::string upperAscii(std::string_view s);
// Equal when the texts differ at most in the case of ASCII letters.
bool equalNoCaseAscii(std::string_view a, std::string_view b);

} // namespace zel
