/*
 * Checks the date helpers behind the header's date fields. spinDatePart steps one part up or down
 * with wraparound, and latestYear derives the highest accepted year from a clock. The split
 * functions cut stored text into parts by position, the compose functions build the stored form,
 * and the check functions say why typed parts make no date. Service dates are stored as
 * day/month/year, and timed dates add hours and minutes followed by " hrs".
 */
#include <gtest/gtest.h>

#include "header/HeaderDates.h"
#include "platform/testing/ScriptedGateway.h"

namespace zel {
namespace {

TEST(DateSpinners, WrapWithinEachPartsRange) {
    struct Case {
        DatePart part;
        const char* text;
        bool up;
        int latestYear;
        const char* result;
    };
    using P = DatePart;
    // Text that is out of range or unreadable goes to the start of the range when spinning up and
    // to its end when spinning down: day 45 up gives 01, "abc" down gives 31. Days always run 1 to
    // 31 whatever the month, and years run 1990 to latestYear.
    const Case cases[] = {
        {P::Day, "30", true, 2025, "31"},
        {P::Day, "31", true, 2025, "01"},
        {P::Day, "45", true, 2025, "01"},
        {P::Day, "", true, 2025, "01"},
        {P::Day, "-7", true, 2025, "01"},
        {P::Day, "2", false, 2025, "01"},
        {P::Day, "1", false, 2025, "31"},
        {P::Day, "32", false, 2025, "31"},
        {P::Day, "33", false, 2025, "31"},
        {P::Day, "abc", false, 2025, "31"},
        {P::Month, "11", true, 2025, "12"},
        {P::Month, "12", true, 2025, "01"},
        {P::Month, "13", false, 2025, "12"},
        {P::Month, "14", false, 2025, "12"},
        {P::Month, "1", false, 2025, "12"},
        {P::Hour, "22", true, 2025, "23"},
        {P::Hour, "23", true, 2025, "00"},
        {P::Hour, "0", false, 2025, "23"},
        {P::Hour, "24", false, 2025, "23"},
        {P::Hour, "25", false, 2025, "23"},
        {P::Minute, "59", true, 2025, "00"},
        {P::Minute, "0", false, 2025, "59"},
        {P::Minute, "60", false, 2025, "59"},
        {P::Minute, "61", false, 2025, "59"},
        // Years: 2024, 2025, 1990 upward and 1990, 2025 downward while the clock reads 2024.
        {P::Year, "2024", true, 2025, "2025"},
        {P::Year, "2025", true, 2025, "1990"},
        {P::Year, "1990", false, 2025, "2025"},
        {P::Year, "1988", true, 2025, "1990"},
        {P::Year, "1989", true, 2025, "1990"},
        {P::Year, "2026", false, 2025, "2025"},
        {P::Year, "2027", false, 2025, "2025"},
        {P::Year, "1991", false, 2025, "1990"},
        // In 2030 the bound is 2031.
        {P::Year, "2025", true, 2031, "2026"},
        {P::Year, "2031", true, 2031, "1990"},
        {P::Year, "1990", false, 2031, "2031"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spinDatePart(c.part, c.text, c.up, c.latestYear), c.result)
            << static_cast<int>(c.part) << " '" << c.text << "' " << (c.up ? "up" : "down") << " "
            << c.latestYear;
}

// The result is the later of 2025 and the clock's year plus one, so a clock at 2024 gives 2025 and
// one at 2030 gives 2031.
TEST(LatestYear, IsTheLaterOf2025AndNextYear) {
    const std::pair<int, int> cases[] = {{2020, 2025}, {2024, 2025}, {2025, 2026}, {2030, 2031}};
    for (auto [year, latest] : cases)
        EXPECT_EQ(latestYear(testing::FixedClock({year, 6, 1})), latest) << year;
}

TEST(HeaderDateForms, SplitByPositionAndComposeAsStored) {
    // Pieces are cut at fixed positions and trimmed, so " 5/ 3/2024" gives 5, 3 and 2024, and
    // trailing blanks are ignored.
    EXPECT_EQ(splitServiceDate(" 5/ 3/2024"), (std::array<std::string, 3>{"5", "3", "2024"}));
    EXPECT_EQ(splitServiceDate("12/11/1999     "), (std::array<std::string, 3>{"12", "11", "1999"}));
    EXPECT_EQ(splitServiceDate(""), (std::array<std::string, 3>{}));
    EXPECT_EQ(splitTimedDate("01/02/2024  03:04 hrs"),
              (std::array<std::string, 5>{"01", "02", "2024", "03", "04"}));
    // Trailing NULs where the time would be leave hour and minute empty.
    EXPECT_EQ(splitTimedDate(std::string("07/08/2023\0\0", 12)),
              (std::array<std::string, 5>{"07", "08", "2023"}));

    struct Service {
        std::array<std::string, 3> parts;
        const char* stored;
    };
    // Day and month are right-aligned in two places and the year in four, and leading zeros are
    // kept as typed. A longer part keeps its last characters, so day 123 becomes 23. A day of 0,
    // empty or not a number gives an empty stored date.
    const Service service[] = {
        {{"5", "3", "2024"}, " 5/ 3/2024"},
        {{"05", "03", "2024"}, "05/03/2024"},
        {{"123", "3", "24"}, "23/ 3/  24"},
        {{"0", "3", "2024"}, ""},
        {{"", "3", "2024"}, ""},
        {{"x", "3", "2024"}, ""},
    };
    for (const auto& c : service)
        EXPECT_EQ(composeServiceDate(c.parts), c.stored) << c.parts[0];

    struct Timed {
        std::array<std::string, 5> parts;
        const char* stored;
    };
    // Timed parts are zero-padded to two digits, and a missing hour or minute becomes 00; a blank
    // day gives an empty date.
    const Timed timed[] = {
        {{"1", "2", "2024", "3", "4"}, "01/02/2024  03:04 hrs"},
        {{"1", "2", "2024", "", ""}, "01/02/2024  00:00 hrs"},
        {{"", "", "", "", ""}, ""},
        {{" ", "", "", "", ""}, ""},
    };
    for (const auto& c : timed)
        EXPECT_EQ(composeTimedDate(c.parts), c.stored) << c.stored;
}

TEST(HeaderDateForms, TypedPartsMustMakeADate) {
    struct Case {
        std::array<std::string, 5> parts;
        bool timed;
        const char* why; // nothing when the parts make a date
    };
    // The day limit follows month and year: 29 in a leap February, 28 in others, 30 in April. A
    // missing day means no date and is no error, however bad the other parts are; in a timed date,
    // though, a typed hour makes the empty month an error.
    const Case cases[] = {
        {{"29", "2", "2024"}, false, nullptr},
        {{"29", "2", "2023"}, false, "the day must be 1 to 28"},
        {{"31", "4", "2024"}, false, "the day must be 1 to 30"},
        {{"5", "13", "2024"}, false, "the month must be 1 to 12"},
        {{"5", "", "2024"}, false, "the month must be 1 to 12"},
        {{"5", "3", "24"}, false, "the year must have four digits, from 1900 to 2026"},
        {{"5", "3", "2027"}, false, "the year must have four digits, from 1900 to 2026"},
        {{"5", "3", "20a4"}, false, "the year must have four digits, from 1900 to 2026"},
        {{"0", "13", "x"}, false, nullptr}, // no day: the date stays empty
        {{"", "", "", "", ""}, true, nullptr},
        {{"1", "2", "2026", "23", "59"}, true, nullptr},
        {{"1", "2", "2026", "", ""}, true, nullptr},
        {{"1", "2", "2026", "24", "00"}, true, "the hour must be 0 to 23"},
        {{"1", "2", "2026", "12", "60"}, true, "the minute must be 0 to 59"},
        {{"1", "2", "2026", "1h", "00"}, true, "the hour must be 0 to 23"},
        {{"", "", "", "12", ""}, true, "the month must be 1 to 12"},
    };
    for (const auto& c : cases) {
        // Both checks take 2026 as the latest year, which the year message quotes as its upper
        // bound.
        auto why = c.timed ? checkTimedDate(c.parts, 2026)
                           : checkServiceDate({c.parts[0], c.parts[1], c.parts[2]}, 2026);
        if (c.why)
            EXPECT_EQ(why.value_or("a date"), c.why) << c.parts[0] << "/" << c.parts[1] << "/" << c.parts[2];
        else
            EXPECT_FALSE(why) << *why;
    }
}

} // namespace
} // namespace zel
