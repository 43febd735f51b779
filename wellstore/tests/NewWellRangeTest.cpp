// The depth range of a new well, as typed and as it will be snapped to five steps.
#include "wellstore/NewWellRange.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace zel
