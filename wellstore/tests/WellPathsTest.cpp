/*
 * Checks the path and depth arithmetic: the step table by log kind, units and scale; the file
 * names built from a project directory and back again; and the row counts for a depth range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "wellstore/WellPaths.h"

namespace zel {
namespace {

// Pairs not in the table fall back to step 1, as for a well at scale 48 or in yards.
TEST(StepTable, StepFollowsKindUnitsAndScale) {
    struct Case {
        LogKind kind;
        const char* units;
        int scale;
        float step;
    } cases[] = {
        {LogKind::Well, "meter", 240, 1},   {LogKind::Well, "meter", 600, 2},
        {LogKind::Well, "meter", 1200, 5},  {LogKind::Well, "feet", 240, 2},
        {LogKind::Well, "feet", 600, 5},    {LogKind::Well, "feet", 1200, 10},
        {LogKind::Core, "meter", 48, 0.2f}, {LogKind::Core, "feet", 600, 1},
        {LogKind::Well, "meter", 48, 1},    {LogKind::Well, "yards", 600, 1},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(stepFor(c.kind, c.units, c.scale), c.step) << c.units << c.scale;
}

// Header and data files take the directory's last name as their base, and a trailing slash changes
// nothing. Core 3 uses .hdrc3 and .core3. extensionPath appends V2, and withSuffix appends its
// text.
TEST(WellPaths, NamesFollowTheProjectDirectory) {
    WellPaths w = wellPathsFor("/data/HZ1");
    EXPECT_EQ(w.header, "/data/HZ1/HZ1.hdr");
    EXPECT_EQ(w.data, "/data/HZ1/HZ1.well");
    WellPaths c = wellPathsFor("/data/HZ1/", LogKind::Core, 3);
    EXPECT_EQ(c.header, "/data/HZ1/HZ1.hdrc3");
    EXPECT_EQ(c.data, "/data/HZ1/HZ1.core3");
    EXPECT_EQ(extensionPath(w.header), "/data/HZ1/HZ1.hdrV2");
    EXPECT_EQ(withSuffix(w.data, ".GAS"), "/data/HZ1/HZ1.well.GAS");
}

// dataPathForHeader inverts wellPathsFor, even with a dot in the directory name, and reads the
// header extension in any letter case.
TEST(WellPaths, TheDataPathBelongingToAHeader) {
    for (const WellPaths& w : {wellPathsFor("/data/HZ1"), wellPathsFor("/data/HZ1", LogKind::Core, 3),
                               wellPathsFor("/data/A.B", LogKind::Core, 12)})
        EXPECT_EQ(dataPathForHeader(w.header), w.data) << w.header;
    EXPECT_EQ(dataPathForHeader("/data/HZ1/HZ1.HDR"), "/data/HZ1/HZ1.well");
    EXPECT_EQ(dataPathForHeader("/data/HZ1/HZ1.HDRC2"), "/data/HZ1/HZ1.core2");
}

// Only a .well name, in any case, yields a well name.
TEST(WellPaths, WellNameIsTheDataFileBeforeDotWell) {
    EXPECT_EQ(wellNameFromDataPath("/x/Alpha.well"), "Alpha");
    EXPECT_EQ(wellNameFromDataPath("/x/Alpha.WELL"), "Alpha");
    EXPECT_EQ(wellNameFromDataPath("/x/Alpha.core2"), "");
}

// Both ends count: 1000 to 2000 by 2 is 1000 / 2 + 1 = 501 steps, and 1010 is record (1010 - 1000)
// / 2 + 1 = 6. 100 to 101 by 0.2 gives 6, though 0.2 has no exact binary form.
TEST(DepthArithmetic, RecordsAndDepths) {
    EXPECT_EQ(stepCount(1000, 2000, 2), 501);
    EXPECT_EQ(recordForDepth(1000, 1000, 2), 1);
    EXPECT_EQ(recordForDepth(1010, 1000, 2), 6);
    EXPECT_DOUBLE_EQ(depthForRecord(6, 1000, 2), 1010);
    EXPECT_EQ(stepCount(100, 101, 0.2), 6);
}

// Reversed ranges, NaN, infinite depths and non-positive steps give 0 rows, and equal ends give 1.
// -1e30 to 1e30 is capped at kMaxDepthRows.
TEST(DepthArithmetic, DepthRowsAreCountedOnceAndBounded) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double top, bottom, step;
        std::int64_t rows;
    } cases[] = {
        {1000, 1004, 1, 5},
        {1000, 1004, 0.5, 9},
        {1001, 1001.2f, 0.2f, 2}, // single-precision depths: the bottom row is kept
        {100, 101, 0.1, 11},
        {1000, 1000, 1, 1},
        {1000, 999, 1, 0},
        {1000, 1004, 0, 0},
        {1000, 1004, -1, 0},
        {std::nan(""), 1004, 1, 0},
        {1000, inf, 1, 0},
        {1e30, 1e30, 1, 1}, // a step that no longer moves such a depth is never summed
        {-1e30, 1e30, 1, kMaxDepthRows},
    };
    for (const auto& c : cases)
        EXPECT_EQ(depthRows(c.top, c.bottom, c.step), c.rows) << c.top << " " << c.bottom << " " << c.step;
}

} // namespace
} // namespace zel
