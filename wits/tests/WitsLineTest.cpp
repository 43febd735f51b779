/*
 * Tests reading one WITS line into a four-digit code and a value, and writing a code as four
 * digits. A line with a valid code is a Reading even when its value is not a number; then isNumber
 * is false and only the code counts. A line without a valid code is Garbled.
 */
#include "wits/WitsLine.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(WitsLine, CodeAndValue) {
    struct Case {
        const char* line;
        WitsLineKind kind;
        int code;
        bool isNumber;
        double value;
    };
    // The code is the first four characters after leading spaces: a record and an item of two
    // digits each, neither of them 00. The rest, trimmed, must be a single finite decimal number;
    // hex, inf, nan, double signs and an overflowing exponent are refused.
    const Case cases[] = {
        {"01082510.4", WitsLineKind::Reading, 108, true, 2510.4},
        {"0113 12.5", WitsLineKind::Reading, 113, true, 12.5},
        {"  0140\t-3.25  ", WitsLineKind::Reading, 140, true, -3.25},
        {"0140+7", WitsLineKind::Reading, 140, true, 7},
        {"01401.5E+02", WitsLineKind::Reading, 140, true, 150},
        {"0140.5", WitsLineKind::Reading, 140, true, 0.5},
        {"99991", WitsLineKind::Reading, 9999, true, 1},
        // Values that are not numbers: the line is read, the value is not taken.
        {"0101WELL A-1", WitsLineKind::Reading, 101, false, 0},
        {"0108", WitsLineKind::Reading, 108, false, 0},
        {"0108inf", WitsLineKind::Reading, 108, false, 0},
        {"0108nan", WitsLineKind::Reading, 108, false, 0},
        {"01081e999", WitsLineKind::Reading, 108, false, 0},
        {"01080x1A", WitsLineKind::Reading, 108, false, 0},
        {"0108+-5", WitsLineKind::Reading, 108, false, 0},
        {"0108--5", WitsLineKind::Reading, 108, false, 0},
        {"01082510.4x", WitsLineKind::Reading, 108, false, 0},
        {"0108 25 10", WitsLineKind::Reading, 108, false, 0},
        // No code: garbled.
        {"", WitsLineKind::Garbled, 0, false, 0},
        {"010", WitsLineKind::Garbled, 0, false, 0},
        {"01A812", WitsLineKind::Garbled, 0, false, 0},
        {"x0108 12", WitsLineKind::Garbled, 0, false, 0},
        {"000812", WitsLineKind::Garbled, 0, false, 0}, // record 00
        {"010012", WitsLineKind::Garbled, 0, false, 0}, // item 00
        {"&&", WitsLineKind::Garbled, 0, false, 0},
    };
    for (const Case& c : cases) {
        WitsReading r;
        ASSERT_EQ(parseWitsLine(c.line, r), c.kind) << c.line;
        // Nothing in r is checked for lines that are not readings.
        if (c.kind != WitsLineKind::Reading)
            continue;
        EXPECT_EQ(r.code, c.code) << c.line;
        EXPECT_EQ(r.isNumber, c.isNumber) << c.line;
        // value is compared only when it was taken as a number.
        if (c.isNumber) {
            EXPECT_DOUBLE_EQ(r.value, c.value) << c.line;
        }
    }
}

TEST(WitsLine, CodesAreWrittenAsFourDigits) {
    // The buffer holds the four characters of a code and is read back with that length.
    char c[4];
    // Codes are padded with zeros to four digits, so 108 becomes 0108.
    formatWitsCode(108, c);
    EXPECT_EQ(std::string(c, 4), "0108");
    formatWitsCode(1212, c);
    EXPECT_EQ(std::string(c, 4), "1212");
}

} // namespace
} // namespace zel
