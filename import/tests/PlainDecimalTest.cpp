#include "import/PlainDecimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "session/numbers/NumberParsing.h"

namespace zel {
namespace {

std::uint64_t bitsOf(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}
std::uint32_t bitsOf(float v) {
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// What the general reading gives for the whole text: from_chars, as parseNumber uses it.
double fromChars(const std::string& text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

TEST(PlainDecimal, TakesPlainDecimalsAsFromCharsReadsThem) {
    struct Case {
        const char* text;
        int consumed; // -1: not taken
    };
    const Case cases[] = {
        {"1000.25", 7},
        {"-999.2500", 9},
        {"0", 1},
        {"-0", 2},
        {"5.", 2},
        {".5", 2},
        {"-.5", 3},
        {"0.1", 3},
        {"9007199254740992", 16},      // 2^53: still exact
        {"9007199254740993", -1},      // past 2^53
        {"0.000000000000000001", 20},  // nineteen digits
        {"0.0000000000000000001", -1}, // twenty
        {"12345678901234567890", -1},  // twenty digits
        {"1e5", 1},                    // stops at the exponent: the caller sees it is no plain field
        {"1.2.3", 3},
        {"7-3", 1},
        {"+5", -1},
        {"-", -1},
        {".", -1},
        {"-.", -1},
        {"", -1},
        {"abc", -1},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        double v = 12345;
        PlainDigits digits;
        const char* stop = plainDecimal(text.data(), text.data() + text.size(), v, digits);
        if (c.consumed < 0) {
            EXPECT_EQ(stop, nullptr) << text;
            EXPECT_EQ(v, 12345) << text;
            continue;
        }
        ASSERT_NE(stop, nullptr) << text;
        EXPECT_EQ(stop - text.data(), c.consumed) << text;
        EXPECT_EQ(bitsOf(v), bitsOf(fromChars(text.substr(0, static_cast<std::size_t>(c.consumed))))) << text;
    }
}

// Random decimals of every length the quick reading takes, with the sign, point and zeros
// where they fall: each must be the very double the general reading gives. Up to fifteen digits
// every one is taken; longer ones are taken while their digits stay below 2^53.
TEST(PlainDecimal, EveryTakenDecimalIsTheDoubleTheGeneralReadingGives) {
    std::mt19937_64 rng(20);
    long longTaken = 0;
    for (int i = 0; i < 300000; ++i) {
        const int digits = 1 + static_cast<int>(rng() % 19);
        std::string number;
        for (int k = 0; k < digits; ++k)
            number += static_cast<char>('0' + (k == 0 && digits > 15 ? rng() % 2 : rng() % 10));
        const int point = static_cast<int>(rng() % (digits + 2)) - 1; // -1: no point
        if (point >= 0)
            number.insert(static_cast<std::size_t>(point), ".");
        if (rng() % 2)
            number.insert(0, "-");
        double v = 0;
        PlainDigits d;
        const char* stop = plainDecimal(number.data(), number.data() + number.size(), v, d);
        if (digits <= 15) {
            ASSERT_EQ(stop, number.data() + number.size()) << number;
        }
        if (!stop)
            continue;
        longTaken += digits > 15;
        double general = 0;
        ASSERT_TRUE(parseNumber(number, general)) << number;
        ASSERT_EQ(bitsOf(v), bitsOf(general)) << number;
    }
    EXPECT_GT(longTaken, 1000);
}

// The sample from the digits is curveSample's wherever it is given, and it is given for the
// usual values; exact half cents, long fractions and large values are left to curveSample.
TEST(PlainDecimal, CurveSampleFromTheDigitsIsCurveSamples) {
    struct Case {
        const char* text;
        bool given;
    };
    const Case cases[] = {
        {"900.0137", true},     {"-999.25", true},     {"1.005", false},    {"1.0051", true},
        {"-0.001", true},       {"-0.004", true},      {"0.125", false},    {"2.675", false},
        {"109.005", false},     {"12345.67891", true}, {"0.123456", false}, {"9999999.99", true},
        {"10000000.01", false}, {"167772.15", true},   {"167772.16", true}, {"42", true},
        {"-7.5", true},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        double v = 0;
        PlainDigits d;
        ASSERT_NE(plainDecimal(text.data(), text.data() + text.size(), v, d), nullptr) << text;
        float sample = 123;
        EXPECT_EQ(plainCurveSample(d, v, sample), c.given) << text;
        if (c.given) {
            EXPECT_EQ(bitsOf(sample), bitsOf(curveSample(v))) << text; // also no -0 for "-0.001"
        }
    }

    std::mt19937_64 rng(2020);
    long given = 0;
    for (int i = 0; i < 400000; ++i) {
        const int fraction = static_cast<int>(rng() % 7);
        const std::uint64_t m = rng() % (std::uint64_t{1} << (1 + rng() % 40));
        std::string text = std::to_string(m);
        if (fraction > 0) {
            if (text.size() <= static_cast<std::size_t>(fraction))
                text.insert(0, static_cast<std::size_t>(fraction) - text.size() + 1, '0');
            text.insert(text.size() - static_cast<std::size_t>(fraction), ".");
        }
        if (rng() % 2)
            text.insert(0, "-");
        double v = 0;
        PlainDigits d;
        ASSERT_NE(plainDecimal(text.data(), text.data() + text.size(), v, d), nullptr) << text;
        float sample;
        if (plainCurveSample(d, v, sample)) {
            ++given;
            ASSERT_EQ(bitsOf(sample), bitsOf(curveSample(v))) << text;
        }
    }
    EXPECT_GT(given, 100000);
}

// Every whole number of cents that takes the path without a division, and a spread above it.
TEST(PlainDecimal, CentsAsSampleIsTheQuotientNarrowed) {
    for (std::uint64_t c = 0; c < (std::uint64_t{1} << 24); ++c)
        ASSERT_EQ(bitsOf(centsAsSample(c)), bitsOf(static_cast<float>(static_cast<double>(c) / 100.0))) << c;
    std::mt19937_64 rng(24);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t c = rng() % 1'000'000'000;
        ASSERT_EQ(bitsOf(centsAsSample(c)), bitsOf(static_cast<float>(static_cast<double>(c) / 100.0))) << c;
    }
}

} // namespace
} // namespace zel
