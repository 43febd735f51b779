/*
 * Checks that PresentDates leaves the text alone for units exactly "meter". Any other units,
 * "Meter" included, swap the two-character day and month fields and keep at most 20 characters
 * from index 6. Blank and empty text come back unchanged.
 */
#include "session/PresentDates.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(PresentDates, FeetWellsSwapDayAndMonth) {
    struct Case {
        std::string date, units, shown;
    } cases[] = {
        {"25/12/2003", "meter", "25/12/2003"},
        {"25/12/2003", "feet", "12/25/2003"},
        {"05/11/2004", "feet", "11/05/2004"},
        {"02/03/2026  06:30 hrs    ", "feet", "03/02/2026  06:30 hrs    "}, // characters 7 onwards
        {"01/02/2000  12:34 hrs and a long tail", "feet", "02/01/2000  12:34 hrs and "},
        {"1/2", "feet", "/1//"},
        {"25/12/2003", "Meter", "12/25/2003"}, // only the exact word keeps the order
        {"                         ", "feet", "                         "},
        {"", "feet", ""},
    };
    // For example, "1/2" has empty characters 3-4 and "1/" as characters 0-1, which gives "/1//".
    for (const auto& c : cases)
        EXPECT_EQ(PresentDates(c.date, c.units), c.shown) << c.date << " " << c.units;
}

} // namespace
} // namespace zel
