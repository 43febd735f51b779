// Reading typed numbers and showing samples, depths and interpolated values.
#include <gtest/gtest.h>

#include "session/numbers/DepthText.h"
#include "session/numbers/NumberParsing.h"
#include "session/numbers/Rounding.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

// Empty, blank and non-numeric texts, "inf" and "nan" included, are expected to read as 0. "12abc"
// stops at the first letter, and "1e2" keeps its exponent, giving 100.
TEST(DepthText, TypedTextGivesItsLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},       {"   ", 0}, {"12.5", 12.5}, {"  -3", -3}, {"+4.", 4},   {".5", 0.5},
        {"12abc", 12}, {"abc", 0}, {"inf", 0},     {"nan", 0},   {"1e2", 100}, {"-", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

// 101.125 is held exactly as a double, so it is a true tie and must go away from zero: 101.13, and
// -101.13 for its negative.
TEST(DepthText, RoundsHalfAwayFromZeroToHundredths) {
    struct Case {
        double in, out;
    } cases[] = {
        {1.234, 1.23}, {1.236, 1.24},     {-1.234, -1.23},     {-1.236, -1.24},
        {0, 0},        {101.125, 101.13}, {-101.125, -101.13},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundHundredths(c.in), c.out) << c.in;
}

TEST(DepthText, FormatsSamplesDepthsAndTheTwoDecimalPicture) {
    EXPECT_EQ(sampleText(-999.25f), "-999.25");
    EXPECT_EQ(sampleText(12.34f), "12.34");
    EXPECT_EQ(sampleText(0.0f), "0");
    EXPECT_EQ(sampleText(1000000.0f), "1000000");

    // Whole depths show no point, and fractional depths show only the digits they need.
    EXPECT_EQ(depthText(1000), "1000");
    EXPECT_EQ(depthText(1000.1), "1000.1");
    EXPECT_EQ(depthText(1000.25), "1000.25");
    EXPECT_EQ(depthText(1234.3f), "1234.3"); // a float top depth is shown as typed

    // With no digit before the point a leading zero is dropped (0.5 gives ".50"). A value that
    // rounds to zero loses its sign, so -0.001 gives ".00".
    struct Case {
        double in;
        const char* out;
    } pictures[] = {
        {100, "100.00"}, {101.125, "101.13"},     {0.5, ".50"}, {-0.25, "-.25"}, {0, ".00"},
        {-0.001, ".00"}, {12345.678, "12345.68"},
    };
    for (const auto& c : pictures)
        EXPECT_EQ(fixedTwoDecimals(c.in), c.out) << c.in;
}

} // namespace
} // namespace zel
