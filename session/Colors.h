// Default colour of a curve by its file extension, with a screen and a printer column, and the
// well's custom colours for placeholder curves. Colours are 24-bit RGB values with red in the
// low byte, the same form as the ".CustomColors" file.
#pragma once

#include <cstdint>
#include <string_view>

#include "wellstore/CurveSlotFiles.h"

namespace zel {

// Where a colour is used: the printer column differs from the screen column for gas.
enum class ColorTarget { Printer = -1, Screen = 0 };

constexpr std::int32_t rgb(int red, int green, int blue) {
    return static_cast<std::int32_t>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(std::int32_t color) {
    return color & 0xFF;
}
constexpr int greenOf(std::int32_t color) {
    return (color >> 8) & 0xFF;
}
constexpr int blueOf(std::int32_t color) {
    return (color >> 16) & 0xFF;
}

// The table colour of an extension (compared upper-cased); 0 (black) for an extension the
// table does not know.
std::int32_t defaultCurveColor(std::string_view extension, ColorTarget target);

// The colour of a curve: an extension that contains "CUSTOM" (any case) and ends in a digit n
// from 1 to 8 takes custom colour n unchanged; otherwise the table colour of the extension.
// ".CUSTOM" alone, or with a last character that is not a digit, gives black.
std::int32_t Colors(std::string_view extension, ColorTarget target, const CustomColors& custom);

// The custom colour number of a placeholder extension (the value of its last character when it
// is a digit), 0 when the extension does not contain "CUSTOM" or ends in no digit.
int customColorNumber(std::string_view extension);

} // namespace zel
