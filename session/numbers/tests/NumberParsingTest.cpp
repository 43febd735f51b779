/*
 * Checks the number readers used by imports: leadingNumber's prefix rule, parseNumber's
 * whole-field rule, the splitting of column-file lines into numeric runs, and the rounding and
 * index rules for curve samples. Each test runs a table of inputs through one function and
 * compares the results with expected values.
 */
#include "session/numbers/NumberParsing.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>

namespace zel {
namespace {

// "1e999" overflows a double and reads as 0, not infinity. A doubled sign ("--3", "+-3") does not
// start a number, so the result is 0.
TEST(LeadingNumber, ReadsTheNumberATextStartsWith) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12.5 m", 12.5}, {"  -3", -3},       {"+7", 7},  {"1.5E+02", 150}, {".25", 0.25},
        {"-.5", -0.5},    {"12-05-2004", 12}, {"abc", 0}, {"", 0},          {"--3", 0},
        {"+-3", 0},       {"inf", 0},         {"nan", 0}, {"1e999", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

TEST(ParseNumber, AcceptsWholeDecimalFieldsOnly) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // "12 " fails on its trailing blank and "528.07202215.58" on its second point. "12-05-2004",
    // which numericRuns keeps as one run, is not one number here.
    const Case cases[] = {
        {"12.5", true, 12.5},
        {"-999.25", true, -999.25},
        {"+3", true, 3},
        {".5", true, 0.5},
        {"-.5", true, -0.5},
        {"5.", true, 5},
        {"1.5E+02", true, 150},
        {"2.2e11", true, 2.2e11},
        {"-1.e10", true, -1e10},
        {"", false, 0},
        {"-", false, 0},
        {"--177", false, 0},
        {"+-1", false, 0},
        {"ERR", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"6.2.24", false, 0},
        {"12-05-2004", false, 0},
        {"1e999", false, 0},
        {"12 ", false, 0},
        {"528.07202215.58", false, 0},
    };
    for (const Case& c : cases) {
        // v is only compared when the parse succeeds, so what a failed parse leaves in it is not
        // tested.
        double v = -1;
        EXPECT_EQ(parseNumber(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

// Reading stops where the number ends. "1.2.3" stops at the second point and gives 1.2; "3e" has
// no exponent digits, so the "e" is left and 3 is read.
TEST(LeadingNumber, ReadsThePrefixOrZero) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"12-05-2004", 12}, {"1.2.3", 1.2},   {"  7.5", 7.5}, {"--3", 0},
                          {"-", 0},           {"1.5E+02", 150}, {"3e", 3},      {"", 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

TEST(NumericRuns, SplitsOnEveryOtherCharacterAndKeepsExponents) {
    struct Case {
        const char* line;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"1500.0,12.3,45", {"1500.0", "12.3", "45"}},
        {"date 12-05-2004 x", {"12-05-2004"}},
        {"1500 1.5E+02 30", {"1500", "1.5E+02", "30"}},
        {"1500\t2.5e-1", {"1500", "2.5e-1"}},
        {"depth gas rop", {}},
        {"12e x", {"12"}},           // no exponent digits: the letter separates
        {"E5 .e3", {"5", ".", "3"}}, // a run needs a digit before its exponent
        {"", {}},
    };
    // One vector serves every case, so the test expects each call to replace whatever the previous
    // line left in it.
    std::vector<std::string_view> out;
    for (const Case& c : cases) {
        numericRuns(c.line, out);
        EXPECT_EQ(std::vector<std::string>(out.begin(), out.end()), c.runs) << c.line;
    }
}

// 1e39 and -1e300 lie beyond the largest single (about 3.4e38) and become the no-sample value.
// 3.0e38 still fits and is kept.
TEST(CurveSample, RoundsBeforeNarrowingAndRefusesOverflow) {
    EXPECT_FLOAT_EQ(curveSample(12.345), 12.35f);
    EXPECT_FLOAT_EQ(curveSample(-0.125), -0.13f);
    EXPECT_EQ(curveSample(109.005), 109.01f); // as a single 109.005 would round down
    EXPECT_EQ(curveSample(-1.005), -1.01f);
    EXPECT_EQ(curveSample(1e39), -999.25f);
    EXPECT_EQ(curveSample(-1e300), -999.25f);
    EXPECT_FLOAT_EQ(curveSample(3.0e38), 3.0e38f);
}

// Ten samples per step. For 1000.5 the index is floor(0.5 * 10 / 1 + 0.5) = floor(5.5) = 5. For
// 1000.04 it is floor(0.9) = 0, for 1000.06 it is floor(1.1) = 1. With step 2, 1004 gives 4 * 10 /
// 2 = 20.
TEST(SampleIndex, NearestOfTenSamplesPerStep) {
    EXPECT_EQ(sampleIndexFor(1000, 1000, 1), 0);
    EXPECT_EQ(sampleIndexFor(1000.5, 1000, 1), 5);
    EXPECT_EQ(sampleIndexFor(1000.04, 1000, 1), 0);
    EXPECT_EQ(sampleIndexFor(1000.06, 1000, 1), 1);
    EXPECT_EQ(sampleIndexFor(1100, 1000, 1), 1000);
    EXPECT_EQ(sampleIndexFor(1004, 1000, 2), 20);
}

TEST(SampleIndex, RoundsHalvesUpOnBothSidesOfTheTop) {
    // Depths above the top give negative indexes, which must still round half up as floor does.
    struct Case {
        // Example: 998.875 gives (-1.125) * 10 + 0.5 = -10.75, and floor gives -11; truncation
        // toward zero would give -10.
        double depth;
        std::int64_t index;
    } cases[] = {
        // Depths a binary fraction can hold exactly, so that the half lands where it is written.
        {999.5, -5},   {999.25, -7},   {999.75, -2}, {999.0, -10}, {998.875, -11},
        {0.0, -10000}, {-5.0, -10050}, {1000.25, 3}, {1000.5, 5},  {1000000.0, 9990000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sampleIndexFor(c.depth, 1000, 1), c.index) << c.depth;
        EXPECT_EQ(sampleIndexFor(c.depth, 1000, 1),
                  static_cast<std::int64_t>(std::floor((c.depth - 1000) * 10.0 / 1 + 0.5)))
            << c.depth;
    }
    // Step 0.3 has no exact binary form. About 400,000 depths are swept, and each must match the
    // header's formula evaluated in the same order.
    for (double d = -2000; d < 3000; d += 0.0123)
        ASSERT_EQ(sampleIndexFor(d, 1000, 0.3),
                  static_cast<std::int64_t>(std::floor((d - 1000) * 10.0 / 0.3 + 0.5)))
            << d;
}

} // namespace
} // namespace zel
