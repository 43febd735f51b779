// The current local date and time, behind an interface so reports and file names are testable.
#pragma once

#include <ctime>

namespace zel {

struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

class SystemClock : public Clock {
  public:
    DateTime now() const override {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    }
};

// The years the date spinners run through, from kEarliestYear to latestYear; typed dates are held
// to the same upper bound. It moves with the clock: the later of 2025 and the current year plus
// one, so that a date of the coming year can always be entered. Every dialog that bounds a year
// (header editor, reports, transmissions) reads it here.
inline constexpr int kEarliestYear = 1990;
inline int latestYear(const Clock& clock) {
    const int next = clock.now().year + 1;
    return next > 2025 ? next : 2025;
}

} // namespace zel
