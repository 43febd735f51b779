/*
 * Table test of StepTally. Each case resets it for 30 samples and feeds the samples where rows
 * were written, in file order. It then checks the number of steps with rows, the fewest and most
 * rows in a step, how many rows landed on an already filled sample, and the summary sentence.
 */
#include "import/StepTally.h"

#include <gtest/gtest.h>

#include <vector>

namespace zel {
namespace {

TEST(StepTally, CountsRowsPerStepAndReplacedReadings) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> samples; // where the rows were written, in file order
        long steps;
        int fewest, most;
        long replaced;
        const char* summary;
    };
    // Steps here are ten samples wide. In "uneven steps", samples 0, 2, 4 and 6 share the first
    // step and 10 opens the second, giving 4 and 1 rows. In "more rows than samples", the second
    // 0, 1 and 2 are the three replaced readings.
    const Case cases[] = {
        {"nothing", {}, 0, 0, 0, 0, "no row was written"},
        {"one row a step",
         {0, 10, 20},
         3,
         1,
         1,
         0,
         "rows per step: 1 over 3 steps; every row has a sample of its own"},
        {"uneven steps",
         {0, 2, 4, 6, 10},
         2,
         1,
         4,
         0,
         "rows per step: 1\u20134 over 2 steps; every row has a sample of its own"},
        {"two rows on one sample",
         {5, 5, 6},
         1,
         3,
         3,
         1,
         "rows per step: 3 over 1 step; 1 row fell on a sample an earlier row had filled, the last reading "
         "is kept"},
        {"more rows than samples",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2},
         1,
         13,
         13,
         3,
         "rows per step: 13 over 1 step; 3 rows fell on a sample an earlier row had filled, the last reading "
         "is "
         "kept"},
        {"rows beyond the well are not counted",
         {-1, 30, 0},
         1,
         1,
         1,
         0,
         "rows per step: 1 over 1 step; every row has a sample of its own"},
    };
    for (const Case& c : cases) {
        StepTally t;
        t.reset(30); // three steps
        // Samples below 0, or at 30 and beyond, are not counted, so {-1, 30, 0} leaves one row in
        // one step.
        for (std::int64_t s : c.samples)
            t.add(s);
        EXPECT_EQ(t.steps(), c.steps) << c.what;
        EXPECT_EQ(t.fewestRowsPerStep(), c.fewest) << c.what;
        EXPECT_EQ(t.mostRowsPerStep(), c.most) << c.what;
        EXPECT_EQ(t.replaced(), c.replaced) << c.what;
        EXPECT_EQ(t.summary(), c.summary) << c.what;
    }
}

} // namespace
} // namespace zel
