/*
 * Checks that colour text turns into the file's integer form with red in the low byte, for #RRGGBB
 * hex or a colour name in any case. Short hex, non-hex digits, a sign, an unknown name and empty
 * text all give nothing.
 */
#include "curves/ColourNames.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(ColourNames, HexAndNamesGiveTheFileForm) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> colour; // red in the low byte
    };
    const Case cases[] = {
        {"#FF0000", 0x0000FF},     {"#00ff80", 0x80FF00},     {"Red", 0x0000FF},
        {"purple", 0x800080},      {"GREY", 0x808080},        {"#FF00", std::nullopt},
        {"#GG0000", std::nullopt}, {"#-10000", std::nullopt}, {"mauve", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colourByName(c.text), c.colour) << c.text;
    // The names offered to the user include orange.
    EXPECT_NE(colourNames().find("orange"), std::string::npos);
}

} // namespace
} // namespace zel
