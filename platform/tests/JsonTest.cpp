/*
 * Checks the JSON text helpers. quote must wrap a text in double quotes and escape the quote, the
 * backslash and control characters, while passing other bytes through unchanged. number must write
 * at most ten significant digits, switch to exponent form for very large values, and write null
 * for NaN and infinity.
 */
#include "platform/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zel {
namespace {

TEST(Json, StringsEscapeQuotesBackslashesAndControlCharacters) {
    const struct {
        std::string_view in;
        const char* out;
    } cases[] = {
        {"", "\"\""},
        {"plain text", "\"plain text\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\wells\\A", "\"C:\\\\wells\\\\A\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {std::string_view("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
        {"54\xC2\xB0 \x7f", "\"54\xC2\xB0 \x7f\""}, // UTF-8 and DEL pass as they are
    };
    for (const auto& c : cases)
        EXPECT_EQ(json::quote(c.in), c.out) << c.out;
}

TEST(Json, NumbersKeepTenDigitsAndNonFiniteValuesAreNull) {
    EXPECT_EQ(json::number(0), "0");
    EXPECT_EQ(json::number(-999.25), "-999.25");
    EXPECT_EQ(json::number(0.1), "0.1");
    // The input has 14 significant digits; ten are kept, giving 1234.567891.
    EXPECT_EQ(json::number(1234.5678912345), "1234.567891");
    EXPECT_EQ(json::number(1e21), "1e+21");
    EXPECT_EQ(json::number(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(json::number(-std::numeric_limits<double>::infinity()), "null");
}

} // namespace
} // namespace zel
