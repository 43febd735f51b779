/*
 * Converts header dates between fixed stored strings and per-part box texts, and checks typed
 * parts. The split functions cut a stored string at fixed offsets: day at 0, month at 3, year at
 * 6, hour at 12 and minute at 15. The compose functions rebuild that layout by right-aligning each
 * part. The check functions apply the same emptiness test as compose first, so a date that would
 * be stored empty is never refused. checkDay holds the shared day, month and year test, and
 * spinDatePart steps a part's number within its range.
 */
#include "header/HeaderDates.h"

#include <cmath>

#include "platform/Clock.h"
#include "session/numbers/NumberParsing.h"
#include "wellstore/TextHelpers.h"

namespace zel {
namespace {

constexpr int kOldestTypedYear = 1900;

struct Range {
    int first, last, digits;
};

// These ranges serve spinning only: years start at kEarliestYear rather than kOldestTypedYear, and
// days run to 31 whatever the month.
Range rangeOf(DatePart part, int latestYear) {
    switch (part) {
    case DatePart::Day:
        return {1, 31, 2};
    case DatePart::Month:
        return {1, 12, 2};
    case DatePart::Year:
        return {kEarliestYear, latestYear, 4};
    case DatePart::Hour:
        return {0, 23, 2};
    case DatePart::Minute:
        return {0, 59, 2};
    }
    return {0, 0, 2};
}

// Left-pads with zeros up to the width but never cuts: padded(5, 2) is "05", and padded(2024, 2)
// stays "2024".
std::string padded(int value, int digits) {
    std::string s = std::to_string(value);
    return s.size() < static_cast<std::size_t>(digits) ? std::string(digits - s.size(), '0') + s : s;
}

std::string trimmed(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return {};
    std::size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// Characters from..from+n of a stored text, trimmed of blanks and NULs; shorter texts give less.
std::string piece(std::string_view stored, std::size_t from, std::size_t n) {
    if (from >= stored.size())
        return {};
    return CleanText(stored.substr(from, n));
}

// The last n characters of the typed value after `fill` characters of padding.
std::string lastOf(std::string_view value, std::size_t n, char fill) {
    // Padding first and then taking the tail both right-aligns short values and keeps only the
    // rightmost n characters of long ones: lastOf("7", 2, '0') gives "07", and lastOf("12345", 4,
    // ' ') gives "2345".
    std::string s = std::string(n, fill) + trimmed(value);
    return s.substr(s.size() - n);
}

// Accepts at most four plain digits after trimming; signs, inner blanks or longer text give
// nothing, so a result never exceeds 9999.
std::optional<int> number(std::string_view text) {
    std::string t = trimmed(text);
    if (t.empty() || t.size() > 4)
        return std::nullopt;
    int v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysIn(int month, int year) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

std::optional<std::string> checkDay(std::string_view d, std::string_view m, std::string_view y,
                                    int latestYear) {
    // The month and year are checked before the day because the day's upper bound comes from
    // daysIn(month, year), which indexes by month. Example: 29/02/1900 passes the month and year
    // checks, but 1900 is not leap, so the reply is "the day must be 1 to 28".
    auto day = number(d), month = number(m), year = number(y);
    if (!month || *month < 1 || *month > 12)
        return "the month must be 1 to 12";
    if (!year || trimmed(y).size() != 4 || *year < kOldestTypedYear || *year > latestYear)
        return "the year must have four digits, from " + std::to_string(kOldestTypedYear) + " to " +
               std::to_string(latestYear);
    if (!day || *day < 1 || *day > daysIn(*month, *year))
        return "the day must be 1 to " + std::to_string(daysIn(*month, *year));
    return std::nullopt;
}

} // namespace

std::string spinDatePart(DatePart part, std::string_view text, bool up, int latestYear) {
    const Range r = rangeOf(part, latestYear);
    // Text that is not a number gives 0. Stepping from a value just outside the range moves into
    // it by one, and anything farther out jumps to the wrap end. For months: 12 up gives 1, 0 up
    // gives 1, 13 down gives 12, 1 down gives 12, and 40 gives 1 going up and 12 going down.
    const auto v = static_cast<long>(std::trunc(leadingNumber(text)));
    long next;
    if (up)
        next = (v < r.first - 1 || v >= r.last) ? r.first : v + 1;
    else
        next = (v <= r.first || v > r.last + 1) ? r.last : v - 1;
    return padded(static_cast<int>(next), r.digits);
}

std::array<std::string, 3> splitServiceDate(std::string_view s) {
    // The offsets follow "dd/mm/yyyy"; a stored string shorter than an offset gives an empty part.
    return {piece(s, 0, 2), piece(s, 3, 2), piece(s, 6, 4)};
}

std::array<std::string, 5> splitTimedDate(std::string_view s) {
    // The hour at 12 and the minute at 15 sit after the two blanks that follow the year in
    // "dd/mm/yyyy  hh:mm hrs".
    return {piece(s, 0, 2), piece(s, 3, 2), piece(s, 6, 4), piece(s, 12, 2), piece(s, 15, 2)};
}

std::string composeServiceDate(const std::array<std::string, 3>& p) {
    // A day of 0, a blank day or a day that is not a number empties the whole date, whatever the
    // month and year hold. Otherwise parts are blank-padded: {"5","3","2001"} gives " 5/ 3/2001".
    if (!(leadingNumber(p[0]) > 0))
        return {};
    return lastOf(p[0], 2, ' ') + "/" + lastOf(p[1], 2, ' ') + "/" + lastOf(p[2], 4, ' ');
}

std::string composeTimedDate(const std::array<std::string, 5>& p) {
    // One non-blank part is enough to write the full date, with blank parts zero-filled:
    // {"5","3","2001","7",""} gives "05/03/2001  07:00 hrs".
    bool empty = true;
    for (const auto& part : p)
        empty = empty && trimmed(part).empty();
    if (empty)
        return {};
    return lastOf(p[0], 2, '0') + "/" + lastOf(p[1], 2, '0') + "/" + lastOf(p[2], 4, '0') + "  " +
           lastOf(p[3], 2, '0') + ":" + lastOf(p[4], 2, '0') + " hrs";
}

std::optional<std::string> checkServiceDate(const std::array<std::string, 3>& p, int latestYear) {
    if (!(leadingNumber(p[0]) > 0))
        return std::nullopt;
    return checkDay(p[0], p[1], p[2], latestYear);
}

std::optional<std::string> checkTimedDate(const std::array<std::string, 5>& p, int latestYear) {
    if (composeTimedDate(p).empty())
        return std::nullopt;
    if (auto why = checkDay(p[0], p[1], p[2], latestYear))
        return why;
    // A blank hour or minute counts as 0, matching the zeros composeTimedDate writes for it.
    auto hour = trimmed(p[3]).empty() ? std::optional<int>(0) : number(p[3]);
    if (!hour || *hour > 23)
        return std::string("the hour must be 0 to 23");
    auto minute = trimmed(p[4]).empty() ? std::optional<int>(0) : number(p[4]);
    if (!minute || *minute > 59)
        return std::string("the minute must be 0 to 59");
    return std::nullopt;
}

} // namespace zel
