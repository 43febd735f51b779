/*
 * Checks the rounding rules against values read from decimal text with strtod. It covers
 * roundHundredths on ties whose double lies below the half, signs, zero, non-finite values and a
 * wide sweep against digit-by-digit decimal rounding. It also checks decimalValue, and contrasts
 * roundHundredths with roundUpTwoDecimals and roundHalfAway.
 */
#include "session/numbers/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace zel {
namespace {

// strtod gives the double nearest the text, so each case starts from the number as read, not from
// the decimal written in it.
double read(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// "1e20" is past 2^53 and comes back unchanged; "1e-300" rounds to 0.
TEST(RoundHundredths, HalfAwayFromZeroFromTheNumberAsRead) {
    struct Case {
        const char* text;
        const char* rounded;
    };
    const Case cases[] = {
        // Ties whose double lies just below the halfway point.
        {"109.005", "109.01"},
        {"1.005", "1.01"},
        {"-1.005", "-1.01"},
        {"2.675", "2.68"},
        {"-2.675", "-2.68"},
        {"0.285", "0.29"},
        {"1.015", "1.02"},
        {"8.675", "8.68"},
        {"-109.005", "-109.01"},
        {"1234567.005", "1234567.01"},
        // Ties held exactly, and their negatives.
        {"-0.125", "-0.13"},
        {"0.125", "0.13"},
        {"12.345", "12.35"},
        {"101.125", "101.13"},
        {"-101.125", "-101.13"},
        // Just short of a tie, carries and values that are already hundredths.
        {"0.0049999", "0"},
        {"109.0049999", "109"},
        {"-109.0049999", "-109"},
        {"0.995", "1"},
        {"99.995", "100"},
        {"-99.995", "-100"},
        {"109.01", "109.01"},
        {"-999.25", "-999.25"},
        {"12.3456", "12.35"},
        {"1e-300", "0"},
        {"123456789012.345", "123456789012.35"},
        {"1e20", "1e20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundHundredths(read(c.text)), read(c.rounded)) << c.text;
}

// signbit is needed because -0.0 == 0.0 compares true; the sign of zero is only visible this way.
TEST(RoundHundredths, ZeroIsNeverNegativeAndOddValuesStay) {
    for (double v : {-0.004, -0.0, 0.0, 0.004}) {
        EXPECT_EQ(roundHundredths(v), 0.0) << v;
        EXPECT_FALSE(std::signbit(roundHundredths(v))) << v;
    }
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(roundHundredths(inf), inf);
    EXPECT_EQ(roundHundredths(-inf), -inf);
    EXPECT_TRUE(std::isnan(roundHundredths(std::nan(""))));
}

// Every decimal of three places, as text, against the rounding done on its digits.
TEST(RoundHundredths, AgreesWithDecimalRoundingOfThreePlaceTexts) {
    // A fixed seed makes the random sweep check the same values on every run.
    std::mt19937_64 random(20240611);
    // The expectation uses integer arithmetic on thousandths. For -2675, m = 2675, the text is
    // "-2.675" and cents = 267 + 1 = 268, giving "-2.68". Adding 1000 and dropping the first
    // character pads the fraction to three digits: m % 1000 = 5 gives "005".
    auto check = [](std::int64_t thousandths) {
        const bool negative = thousandths < 0;
        const std::int64_t m = negative ? -thousandths : thousandths;
        const std::string text = (negative ? "-" : "") + std::to_string(m / 1000) + "." +
                                 std::to_string(1000 + m % 1000).substr(1);
        const std::int64_t cents = m / 10 + (m % 10 >= 5 ? 1 : 0);
        const std::string want = (negative ? "-" : "") + std::to_string(cents / 100) + "." +
                                 std::to_string(100 + cents % 100).substr(1);
        ASSERT_EQ(roundHundredths(read(text)), read(want)) << text;
    };
    // Every thousandth from -200 to 200.
    for (std::int64_t t = -200000; t <= 200000; ++t)
        check(t);
    // Up to 15 significant digits, which a double holds exactly as text.
    for (int i = 0; i < 200000; ++i) {
        // Magnitudes below 10^15 thousandths are values below 10^12 with three decimals.
        const std::int64_t magnitude = static_cast<std::int64_t>(random() % 1'000'000'000'000'000ull);
        check(i % 2 ? magnitude : -magnitude);
    }
}

// 1.005f is stored just below 1.005, but its shortest reading-back decimal is 1.005, so rounding
// that decimal gives 1.01.
TEST(DecimalValue, AStoredSampleAsTheDecimalItStandsFor) {
    EXPECT_EQ(decimalValue(1.005f), 1.005);
    EXPECT_EQ(decimalValue(109.01f), 109.01);
    EXPECT_EQ(decimalValue(-999.25f), -999.25);
    EXPECT_EQ(roundHundredths(decimalValue(1.005f)), 1.01);
}

// The two rules part on negative ties. -0.125 is exact: away from zero gives -0.13, while
// floor(-12.5 + 0.5) = -12 gives -0.12.
TEST(Rounding, TwoDecimalRules) {
    struct Case {
        double v, away, up;
    };
    const Case cases[] = {
        {12.345, 12.35, 12.35}, {-12.345, -12.35, -12.34},   {-0.125, -0.13, -0.12},
        {1.004, 1.0, 1.0},      {-999.25, -999.25, -999.25}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(roundHundredths(c.v), c.away) << c.v;
        EXPECT_DOUBLE_EQ(roundUpTwoDecimals(c.v), c.up) << c.v;
    }
}

// -0.5 goes to -1, and 32767.5 goes to 32768, past the 16-bit signed range, which a long holds.
TEST(Rounding, WholeNumbersHalfAwayFromZero) {
    struct Case {
        double v;
        long away;
    };
    const Case cases[] = {
        {2.5, 3}, {-2.5, -3}, {0.4999, 0}, {-0.5, -1}, {1.5, 2}, {-1.49, -1}, {32767.5, 32768}, {0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundHalfAway(c.v), c.away) << c.v;
}

} // namespace
} // namespace zel
