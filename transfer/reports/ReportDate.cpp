/*
 * Helpers behind the report date boxes. They read the number a box starts with, step a box with
 * its spinner, and turn the boxes into and from the M-D-YYYY text that names report files.
 * dateBoxesValid round-trips the boxes through dateText and parseDateText, so boxes pass only when
 * their trimmed text is a plain calendar date.
 */
#include "transfer/reports/ReportDate.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "session/numbers/NumberParsing.h"
#include "wellstore/TextHelpers.h"

namespace zel {
namespace {

bool leapYear(int y) {
    // Gregorian rule: 2004 and 2000 are leap years, 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must lie in 1..12; parseDateText checks the month before it calls this.
    return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

} // namespace

int boxNumber(std::string_view text) {
    double v = leadingNumber(text);
    // Non-finite values and values beyond 1e9 read as 0 so the cast to int cannot overflow; the
    // remaining values truncate toward zero, so a leading 3.9 gives 3.
    if (!std::isfinite(v) || std::fabs(v) > 1e9)
        return 0;
    return static_cast<int>(std::trunc(v));
}

std::string spinDateBox(DateBox box, std::string_view text, int delta, int latestYear) {
    int low = 1, high = 12;
    if (box == DateBox::Day)
        high = 31;
    else if (box == DateBox::Year)
        low = kEarliestYear, high = latestYear;
    int v = boxNumber(text) + delta;
    // For example, month "12" stepped up gives 13 and wraps to "1"; "MM" reads 0, so a step down
    // gives -1 and wraps to "12".
    if (v < low || v > high)
        v = delta > 0 ? low : high;
    return std::to_string(v);
}

bool dateBoxesFilled(const DateBoxes& d) {
    return boxNumber(d.month) != 0 && boxNumber(d.day) != 0 && boxNumber(d.year) != 0;
}

bool dateBoxesValid(const DateBoxes& d) {
    DateBoxes parsed;
    // Only success matters here, and the parsed copy is thrown away.
    return parseDateText(dateText(d), parsed);
}

std::string dateText(const DateBoxes& d) {
    return trimBlanks(d.month) + "-" + trimBlanks(d.day) + "-" + trimBlanks(d.year);
}

bool parseDateText(std::string_view text, DateBoxes& out) {
    int parts[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // The first two fields end at a '-' and the third takes the rest, so "3-5-2004-1" fails
        // because "2004-1" is not a whole number; an empty field fails too.
        std::size_t end = i < 2 ? text.find('-', start) : text.size();
        if (end == std::string_view::npos || end == start)
            return false;
        std::string_view field = text.substr(start, end - start);
        auto [p, ec] = std::from_chars(field.data(), field.data() + field.size(), parts[i]);
        // from_chars must use the whole field, which rejects " 3", "+3" and "3x"; out-of-range
        // values also come back as an error.
        if (ec != std::errc() || p != field.data() + field.size())
            return false;
        start = end + 1;
    }
    int m = parts[0], d = parts[1], y = parts[2];
    // The || checks run in order, so daysInMonth only sees a month in 1..12.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m))
        return false;
    // Leading zeros are dropped here, so "03-05-2004" gives the boxes "3", "5" and "2004".
    out.month = std::to_string(m);
    out.day = std::to_string(d);
    out.year = std::to_string(y);
    return true;
}

} // namespace zel
