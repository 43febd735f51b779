/*
 * Checks the print and text forms of numbers, picture formatting and cent rounding, each against a
 * table of expected strings.
 */
#include "session/numbers/NumberForms.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// A print form puts a blank before a positive value and a blank after every value. The text form
// is the print form without the trailing blank, which the loop gets by popping the last character.
// Past seven digits the form switches to an exponent, so 12345678 gives " 1.234568E+07".
TEST(NumberForms, NumbersInPrintAndTextForm) {
    struct Case {
        float value;
        const char* print;
    } cases[] = {
        {-999.25f, "-999.25 "},
        {0.5f, " .5 "},
        {12.0f, " 12 "},
        {0.0f, " 0 "},
        {12.38f, " 12.38 "},
        {-0.13f, "-.13 "},
        {1000.0f, " 1000 "},
        {0.05f, " .05 "},
        {1234567.0f, " 1234567 "},
        {12345678.0f, " 1.234568E+07 "},
        {10000000.0f, " 1E+07 "},
        {0.1f, " .1 "},
        {3.14159274f, " 3.141593 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printForm(c.value), c.print) << c.value;
        std::string text = c.print;
        text.pop_back();
        EXPECT_EQ(textForm(c.value), text) << c.value;
    }
    EXPECT_EQ(printForm(600LL), " 600 ");
    EXPECT_EQ(textForm(-3LL), "-3");
}

// A "0" just before the point keeps a leading zero ("####0.00" gives "0.50", "#####.00" gives
// ".50"). A number wider than the picture is still written whole, so 123456.789 with "##0.00"
// gives "123456.79". A carry can add a digit: 9.995 gives "10.00".
TEST(NumberForms, PicturesRoundHalfAwayFromZero) {
    struct Case {
        double value;
        const char* picture;
        const char* text;
    } cases[] = {
        {0.5, "#####.00", ".50"},
        {0.5, "####0.00", "0.50"},
        {1000, "#####.00", "1000.00"},
        {12.375, "#0.00", "12.38"},
        {-0.125, "#####.00", "-.13"},
        {-0.125, "####0.00", "-0.13"},
        {123456.789, "##0.00", "123456.79"},
        {9.995, "###0.00", "10.00"},
        {0, "#####.00", ".00"},
        {0, "###0.00", "0.00"},
        {-0.001, "###0.00", "0.00"},
        {99.999, "###.00", "100.00"},
        {1500.05, "####0.00", "1500.05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPicture(c.value, c.picture), c.text) << c.value << " " << c.picture;
    // A single-precision value rounds as stored: 1.005f is 1.00499999523 but shows as 1.005.
    EXPECT_EQ(formatPicture(1.005f, "#0.00"), "1.01");
    EXPECT_EQ(formatPicture(12.375f, "#0.00"), "12.38");
}

// Cent rounding goes away from zero, so -0.125 gives -.13, and 0.004 falls to zero, which prints
// as " 0 ".
TEST(NumberForms, CurveValuesRoundToCents) {
    EXPECT_EQ(printForm(roundToCents(12.375f)), " 12.38 ");
    EXPECT_EQ(printForm(roundToCents(-0.125f)), "-.13 ");
    EXPECT_EQ(printForm(roundToCents(-999.25f)), "-999.25 ");
    EXPECT_EQ(printForm(roundToCents(0.004f)), " 0 ");
    EXPECT_EQ(printForm(roundToCents(57.123456f)), " 57.12 ");
}

} // namespace
} // namespace zel
