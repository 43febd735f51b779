// The date boxes of the report and transmission dialogs: "MM", "DD" and "YYYY" with spinners,
// and the date text reports are named by.
#pragma once

#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace zel {

// The three boxes as typed.
struct DateBoxes {
    std::string month = "MM";
    std::string day = "DD";
    std::string year = "YYYY";
};

enum class DateBox { Month, Day, Year };

// The number a box holds: the whole part of the number it starts with; 0 when it does not start
// with a number ("MM", "", "x").
int boxNumber(std::string_view text);

// The text of a box after one step of its spinner (delta +1 or -1). A value that leaves its range
// wraps: a month to 1 going up and to 12 going down, a day to 1 or 31, a year to kEarliestYear or
// latestYear (platform/Clock.h, the later of 2025 and next year).
std::string spinDateBox(DateBox box, std::string_view text, int delta, int latestYear);

// True when every box holds a number other than 0.
bool dateBoxesFilled(const DateBoxes& d);

inline constexpr const char* kNotADate = "Not a date (M-D-YYYY): ";

// Whether the boxes name a day of the calendar as the command line's M-D-YYYY does: each box,
// blanks trimmed, only digits, together a real date. Only such boxes name a report file, so that
// a report always lands in the well's "Records" folder under a plain date.
bool dateBoxesValid(const DateBoxes& d);

// The boxes, trimmed, joined by "-": "3-5-2004" for the boxes "3", "5", "2004" as typed.
std::string dateText(const DateBoxes& d);

// Reads a date given as M-D-YYYY (leading zeros allowed) into boxes, checking that it names a
// day of the calendar; false when it does not.
bool parseDateText(std::string_view text, DateBoxes& out);

} // namespace zel
