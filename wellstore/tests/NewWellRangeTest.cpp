// The depth range of a new well, as typed and as it will be snapped to five steps.
#include "wellstore/NewWellRange.h"

#include <gtest/gtest.h>

#include <limits>

namespace zel {
namespace {

TEST(NewWellRange, RefusedWhenTypedBadlyOrWhenSnappingCollapsesIt) {
    struct Case {
        double top, bottom;
        float step;
        bool valid;
    } cases[] = {
        {1003, 1998, 2, true},         // 1000 to 2000
        {1002, 1003, 1, true},         // 1000 to 1005: close typed depths that snap apart
        {1, 10, 1, true},              // 0 to 10
        {1, 2, 1, false},              // 0 to 0
        {1003, 1004, 1, false},        // 1005 to 1005
        {1010, 1020, 10, false},       // feet at 1:1200: 1000 to 1000
        {1000.1, 1000.4, 0.2f, false}, // a metre core log: 1000 to 1000
        {1000.1, 1000.6, 0.2f, true},  // 1000 to 1001
        {0, 2000, 1, false},
        {-10, 100, 1, false},
        {2000, 1000, 1, false},
        {1500, 1500, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(newWellRangeValid(c.top, c.bottom, c.step), c.valid)
            << c.top << " " << c.bottom << " " << c.step;
}

TEST(NewWellRange, TheCheckOfCreationNamesTheDepthLimitForHugeDepths) {
    const struct {
        double top, bottom;
        const char* message;
    } cases[] = {
        {1003, 1998, ""},
        {1, 999999, ""},
        {1, 1000002, ""}, // snaps to 1000000
        {1, 1000010, "A depth must lie between -1000000 and 1000000: 1.00001e+06"},
        {1, 16777217, "A depth must lie between -1000000 and 1000000: 1.67772e+07"},
        {1, 2147483648.0, "A depth must lie between -1000000 and 1000000: 2.14748e+09"},
        {1, 9223372036854775808.0, "A depth must lie between -1000000 and 1000000: 9.22337e+18"},
        {1, 1e30, "A depth must lie between -1000000 and 1000000: 1e+30"},
        {1, std::numeric_limits<double>::infinity(), "A depth must lie between -1000000 and 1000000: inf"},
        {1, std::numeric_limits<double>::quiet_NaN(), kInvalidDepthRange},
        {1e30, 1e31, "A depth must lie between -1000000 and 1000000: 1e+30"},
        {0, 2000, kInvalidDepthRange},
    };
    for (const auto& c : cases) {
        Status s = checkNewWellRange(c.top, c.bottom, 1);
        EXPECT_EQ(s.message(), c.message) << c.top << " " << c.bottom;
        EXPECT_EQ(s.ok(), *c.message == 0) << c.top << " " << c.bottom;
    }
}

} // namespace
} // namespace zel
