/*
 * Checks that unit texts from LAS files map to metres, feet or unknown, and that length conversion
 * and the unit of a well header give exact values.
 */
#include "import/LengthUnits.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Case and surrounding blanks are ignored. Any other text, including a rate or a unit with a
// leading number, gives Unknown.
TEST(LengthUnits, LasUnitsAreMetresFeetOrNone) {
    struct Case {
        const char* unit;
        LengthUnit is;
    };
    const Case cases[] = {
        {"M", LengthUnit::Metres},     {"m", LengthUnit::Metres},        {" METRES ", LengthUnit::Metres},
        {"Meter", LengthUnit::Metres}, {"\xD0\xBC", LengthUnit::Metres}, {"F", LengthUnit::Feet},
        {"ft", LengthUnit::Feet},      {"FEET", LengthUnit::Feet},       {"", LengthUnit::Unknown},
        {"S", LengthUnit::Unknown},    {"M/HR", LengthUnit::Unknown},    {".1IN", LengthUnit::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lengthUnitOf(c.unit), c.is) << c.unit;
}

// Exact equality: 1000 ft times 0.3048 is 304.8 m and back. An Unknown source unit or equal units
// leave the value unchanged.
TEST(LengthUnits, AFootIsExactly0_3048Metres) {
    EXPECT_EQ(convertLength(1000, LengthUnit::Feet, LengthUnit::Metres), 304.8);
    EXPECT_EQ(convertLength(304.8, LengthUnit::Metres, LengthUnit::Feet), 1000);
    EXPECT_EQ(convertLength(12.5, LengthUnit::Unknown, LengthUnit::Metres), 12.5);
    EXPECT_EQ(convertLength(12.5, LengthUnit::Feet, LengthUnit::Feet), 12.5);
    WellHeader h;
    h.Units.set("feet");
    EXPECT_EQ(wellLengthUnit(h), LengthUnit::Feet);
    h.Units.set("meter");
    EXPECT_EQ(wellLengthUnit(h), LengthUnit::Metres);
}

} // namespace
} // namespace zel
