/*
 * Checks the date-box helpers behind the report dialog with tables of cases, each failure tagged
 * with its input. spinDateBox steps a month, day or year box and wraps at the ends of its range.
 * boxNumber reads a box as a number. dateBoxesFilled, dateText, parseDateText and dateBoxesValid
 * turn the three boxes into M-D-YYYY text and back, or judge whether they name a real day.
 */
#include "transfer/reports/ReportDate.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Months run from 1 to 12, days from 1 to 31, and years from 1990 to the last argument. A box that
// is not a number counts as 0, so MM stepped up gives 1 and stepped down wraps to 12. Day 40
// stepped down lands on 31, not 39.
TEST(ReportDate, SpinnersStepAndWrapAtTheEndsOfTheirRanges) {
    struct Case {
        DateBox box;
        const char* text;
        int delta;
        const char* expected;
    } cases[] = {
        {DateBox::Month, "12", +1, "1"},     {DateBox::Month, "1", -1, "12"},
        {DateBox::Month, "5", +1, "6"},      {DateBox::Month, "MM", +1, "1"},
        {DateBox::Month, "MM", -1, "12"},    {DateBox::Day, "1", -1, "31"},
        {DateBox::Day, "31", +1, "1"},       {DateBox::Day, " 7 ", +1, "8"},
        {DateBox::Day, "40", -1, "31"},      {DateBox::Year, "2031", +1, "1990"},
        {DateBox::Year, "1990", -1, "2031"}, {DateBox::Year, "YYYY", +1, "1990"},
        {DateBox::Year, "2025", +1, "2026"}, {DateBox::Year, "2004", -1, "2003"},
    };
    // 2031 is passed as the latest year, which is why 2031 up wraps to 1990.
    for (const Case& c : cases)
        EXPECT_EQ(spinDateBox(c.box, c.text, c.delta, 2031), c.expected) << c.text << " " << c.delta;
}

// A box is read as a leading integer after leading blanks: "3x" gives 3, "2.7" gives 2, "-4" gives
// -4, and "x3" gives 0.
TEST(ReportDate, BoxesThatAreNotNumbersCountAsZero) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"MM", 0}, {"", 0}, {"  ", 0}, {"x3", 0}, {"3x", 3}, {" 12", 12}, {"2.7", 2}, {"-4", -4}};
    for (const Case& c : cases)
        EXPECT_EQ(boxNumber(c.text), c.value) << c.text;
    // Filled needs every box to be nonzero: DD counts as 0, and so does a year of "0".
    EXPECT_FALSE(dateBoxesFilled({"3", "DD", "2004"}));
    EXPECT_FALSE(dateBoxesFilled({"3", "5", "0"}));
    EXPECT_TRUE(dateBoxesFilled({"3", "5", "2004"}));
}

// Only the blanks are trimmed. Leading zeros stay, so 03-05-2004 is kept as typed.
TEST(ReportDate, DateTextIsTheBoxesAsTypedTrimmed) {
    EXPECT_EQ(dateText({" 3", "5 ", "2004"}), "3-5-2004");
    EXPECT_EQ(dateText({"03", "05", "2004"}), "03-05-2004");
}

// A date needs exactly three dash-separated numbers that make a real day. February 29 passes in
// 2024 but fails in 2023, and leading zeros drop out of the parsed boxes.
TEST(ReportDate, ParsedDatesMustBeDaysOfTheCalendar) {
    struct Case {
        const char* text;
        const char* boxes; // empty when refused
    } cases[] = {
        {"3-5-2004", "3-5-2004"},
        {"03-05-2004", "3-5-2004"},
        {"2-29-2024", "2-29-2024"},
        {"2-29-2023", ""},
        {"13-1-2004", ""},
        {"4-31-2004", ""},
        {"0-1-2004", ""},
        {"3-5", ""},
        {"3-5-2004-1", ""},
        {"a-b-c", ""},
        {"3-5-2004x", ""},
        {"", ""},
        {"3--2004", ""},
    };
    for (const Case& c : cases) {
        DateBoxes d;
        bool ok = parseDateText(c.text, d);
        // An empty expected string marks a case that must be refused.
        EXPECT_EQ(ok, *c.boxes != '\0') << c.text;
        if (ok) {
            EXPECT_EQ(dateText(d), c.boxes) << c.text;
        }
    }
}

// This is stricter than boxNumber: 3x and 3.5 both read as 3 there yet fail here. Blanks around a
// box and a leading zero still pass.
TEST(ReportDate, BoxesNameAReportOnlyWhenTheyAreADayOfTheCalendar) {
    struct Case {
        DateBoxes boxes;
        bool valid;
    } cases[] = {
        {{"3", "5", "2004"}, true},          {{" 3", "05 ", "2004"}, true},
        {{"3/../../x", "5", "2004"}, false}, {{"3", "5", "2004/../../y"}, false},
        {{"3", "5/x", "2004"}, false},       {{"3x", "5", "2004"}, false},
        {{"2", "30", "2004"}, false},        {{"13", "1", "2004"}, false},
        {{"3.5", "5", "2004"}, false},       {{"MM", "DD", "YYYY"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateBoxesValid(c.boxes), c.valid) << dateText(c.boxes);
}

} // namespace
} // namespace zel
