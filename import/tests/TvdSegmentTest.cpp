#include "import/TvdSegment.h"

#include <gtest/gtest.h>

#include "wellstore/CurveFile.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// Applies the writes of one call to a blank 200-sample file and returns the samples.
std::vector<float> fill(double step, TvdPoint& prev, const TvdPoint& point) {
    testing::TempDir dir;
    auto file = dir.path() / "W.TVD";
    writeCurveSamples(file, 0, std::vector<float>(200, kNoSample));
    CurveWrites w;
    FillTVDSegment(w, step, prev, point);
    w.apply(file);
    std::vector<float> s;
    readCurveSamples(file, 0, 200, s);
    return s;
}

TEST(FillTVDSegment, StepsOneValuePerDepthStepUpToThePoint) {
    TvdPoint prev{1000, 0, 900};
    auto s = fill(1, prev, {1004, 40, 902}); // +0.5 per step
    const float want[] = {900, 900.5f, 901, 901.5f, 902};
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(s[10 * k], want[k]) << k;
    for (int i = 0; i < 200; ++i)
        if (i % 10 != 0 || i > 40) {
            EXPECT_EQ(s[i], kNoSample) << i;
        }
    EXPECT_EQ(prev.index, 40);
    EXPECT_EQ(prev.value, 902);
}

TEST(FillTVDSegment, NegativeIncrementRoundsHalfUpward) {
    // (899.875 - 900) * 1 / 1 = -0.125 per step: rounded half upward to -0.12.
    TvdPoint prev{1000, 0, 900};
    auto s = fill(1, prev, {1001, 10, 899.875});
    EXPECT_FLOAT_EQ(s[0], 900);
    EXPECT_FLOAT_EQ(s[10], 899.88f);
}

TEST(FillTVDSegment, WritesNothingForZeroOrEqualDepths) {
    struct Case {
        TvdPoint prev, point;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1002, 20, 901}},     // the first point only seeds
        {{1000, 0, 900}, {1000, 0, 905}}, // equal depths
        {{1000, 0, 0}, {1002, 20, 901}},  // previous value 0
        {{1000, 0, 900}, {1002, 20, 0}},  // value 0
        {{1000, 0, 900}, {0, 20, 901}},   // depth 0
    };
    for (const Case& c : cases) {
        TvdPoint prev = c.prev;
        auto s = fill(1, prev, c.point);
        for (float v : s)
            ASSERT_EQ(v, kNoSample);
        EXPECT_EQ(prev.depth, c.point.depth); // the point seeds the next segment all the same
    }
}

TEST(FillTVDSegment, DecreasingDepthsStepUpward) {
    TvdPoint prev{1004, 40, 902};
    auto s = fill(1, prev, {1000, 0, 900});
    const float want[] = {900, 900.5f, 901, 901.5f, 902};
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(s[10 * k], want[k]) << k;
}

TEST(FillTVDSegment, UnalignedPositionStopsAtTheLastStepBeforeThePoint) {
    TvdPoint prev{1000.5, 5, 900};
    auto s = fill(1, prev, {1002, 20, 903}); // +2 per step, samples 5 and 15 only
    EXPECT_FLOAT_EQ(s[5], 900);
    EXPECT_FLOAT_EQ(s[15], 902);
    EXPECT_EQ(s[20], kNoSample);
    EXPECT_EQ(s[25], kNoSample);
}

} // namespace
} // namespace zel
