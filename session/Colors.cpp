/*
 * Gives each curve its colour from its extension. The extension is normalised and then looked up
 * in a fixed table that has a printer column and a screen column. A placeholder extension that
 * carries a digit instead takes one of the well's custom colours, when that number is within the
 * custom list.
 */
#include "session/Colors.h"

#include <array>

#include "session/CurveDefaults.h"

namespace zel {
namespace {

// One table row: the extension as normalizedExtension writes it (upper-cased) and its two colours.
struct ColorRow {
    const char* extension;
    std::int32_t printer;
    std::int32_t screen;
};

// Gas is the one type drawn differently on screen (blue) and on paper (cyan).
constexpr std::array<ColorRow, 26> kColorTable = {{
    {".ROP", rgb(255, 0, 0), rgb(255, 0, 0)},
    {".GAS", rgb(0, 192, 192), rgb(0, 0, 255)},
    {".GAMMA", rgb(128, 0, 128), rgb(128, 0, 128)},
    {".TVD", rgb(0, 0, 0), rgb(0, 0, 0)},
    {".OI", rgb(0, 0, 0), rgb(0, 0, 0)},
    {".DILM", rgb(0, 0, 0), rgb(0, 0, 0)},
    {".SONIC", rgb(255, 0, 255), rgb(255, 0, 255)},
    {".CNL", rgb(255, 0, 255), rgb(255, 0, 255)},
    {".C3", rgb(255, 0, 255), rgb(255, 0, 255)},
    {".SP", rgb(128, 128, 255), rgb(128, 128, 255)},
    {".MICLOG", rgb(128, 128, 255), rgb(128, 128, 255)},
    {".DILD", rgb(128, 128, 255), rgb(128, 128, 255)},
    {".C5", rgb(128, 128, 255), rgb(128, 128, 255)},
    {".FDC", rgb(0, 255, 0), rgb(0, 255, 0)},
    {".C2", rgb(0, 255, 0), rgb(0, 255, 0)},
    {".GAS2", rgb(0, 255, 0), rgb(0, 255, 0)},
    {".TOZ", rgb(0, 255, 0), rgb(0, 255, 0)},
    {".DENSE", rgb(200, 200, 0), rgb(200, 200, 0)},
    {".C6", rgb(200, 200, 0), rgb(200, 200, 0)},
    {".DILS", rgb(255, 128, 64), rgb(255, 128, 64)},
    {".CAL", rgb(255, 128, 64), rgb(255, 128, 64)},
    {".BOF", rgb(255, 128, 64), rgb(255, 128, 64)},
    {".C1", rgb(255, 0, 0), rgb(255, 0, 0)},
    {".BOZ", rgb(255, 0, 0), rgb(255, 0, 0)},
    {".C4", rgb(255, 128, 192), rgb(255, 128, 192)},
    {".TOF", rgb(0, 0, 255), rgb(0, 0, 255)},
}};

} // namespace

// The first matching row wins. An extension not in the table, including the empty one, gives 0.
std::int32_t defaultCurveColor(std::string_view extension, ColorTarget target) {
    std::string key = normalizedExtension(extension);
    for (const ColorRow& row : kColorTable)
        if (key == row.extension)
            return target == ColorTarget::Printer ? row.printer : row.screen;
    return 0;
}

int customColorNumber(std::string_view extension) {
    std::string key = normalizedExtension(extension);
    // The empty check comes before key.back() is read.
    if (key.find("CUSTOM") == std::string::npos || key.empty())
        return 0;
    char last = key.back();
    // Only the last character counts. ".CUSTOM12" gives 2, and ".CUSTOMX" gives 0.
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

std::int32_t Colors(std::string_view extension, ColorTarget target, const CustomColors& custom) {
    int n = customColorNumber(extension);
    // Only numbers from 1 to the size of the custom list are used, at index n - 1. Any other
    // number falls back to the table, where placeholder extensions give 0.
    if (n >= 1 && n <= static_cast<int>(custom.size()))
        return custom[static_cast<std::size_t>(n - 1)];
    return defaultCurveColor(extension, target);
}

} // namespace zel
