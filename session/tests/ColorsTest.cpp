/*
 * Checks the colour picked for a curve by its file extension and target, and how rgb packs red,
 * green and blue into one integer.
 */
#include "session/Colors.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Extensions match regardless of case, and one type can differ by target: ".GAS" is (0,0,255) on
// screen and (0,192,192) in print. ".CUSTOMn" takes the nth of the eight custom colours, counting
// from 1. Unknown extensions, ".TVD" and the empty extension give 0.
TEST(Colors, TableColoursByTargetAndCase) {
    const CustomColors custom = {rgb(1, 1, 1), rgb(2, 2, 2), rgb(3, 3, 3), rgb(4, 4, 4),
                                 rgb(5, 5, 5), rgb(6, 6, 6), rgb(7, 7, 7), rgb(8, 8, 8)};
    struct Case {
        const char* extension;
        ColorTarget target;
        std::int32_t expected;
    };
    const Case cases[] = {
        {".GAS", ColorTarget::Screen, rgb(0, 0, 255)},
        {".GAS", ColorTarget::Printer, rgb(0, 192, 192)},
        {".gas", ColorTarget::Printer, rgb(0, 192, 192)},
        {".GAS2", ColorTarget::Screen, rgb(0, 255, 0)},
        {".ROP", ColorTarget::Printer, rgb(255, 0, 0)},
        {".GAMMA", ColorTarget::Screen, rgb(128, 0, 128)},
        {".Sonic", ColorTarget::Screen, rgb(255, 0, 255)},
        {".MICLOG", ColorTarget::Printer, rgb(128, 128, 255)},
        {".DENSE", ColorTarget::Screen, rgb(200, 200, 0)},
        {".BOF", ColorTarget::Printer, rgb(255, 128, 64)},
        {".BOZ", ColorTarget::Screen, rgb(255, 0, 0)},
        {".C4", ColorTarget::Screen, rgb(255, 128, 192)},
        {".TOF", ColorTarget::Printer, rgb(0, 0, 255)},
        {".TVD", ColorTarget::Screen, 0},
        {".XYZ", ColorTarget::Screen, 0},
        {"", ColorTarget::Printer, 0},
        {".CUSTOM3", ColorTarget::Screen, rgb(3, 3, 3)},
        {".Custom8", ColorTarget::Printer, rgb(8, 8, 8)},
        {".CUSTOM", ColorTarget::Screen, 0},  // no number
        {".CUSTOM0", ColorTarget::Screen, 0}, // 0 does not select a colour
        {".CUSTOM9", ColorTarget::Screen, 0}, // there are eight custom colours
        {".CUSTOMX", ColorTarget::Screen, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Colors(c.extension, c.target, custom), c.expected) << c.extension;
}

// Red is the lowest byte and blue the third, so (0x12, 0x34, 0x56) packs to 0x563412 and each of
// redOf, greenOf and blueOf takes its byte back out.
TEST(Colors, RedIsTheLowByte) {
    std::int32_t c = rgb(0x12, 0x34, 0x56);
    EXPECT_EQ(c, 0x563412);
    EXPECT_EQ(redOf(c), 0x12);
    EXPECT_EQ(greenOf(c), 0x34);
    EXPECT_EQ(blueOf(c), 0x56);
}

} // namespace
} // namespace zel
