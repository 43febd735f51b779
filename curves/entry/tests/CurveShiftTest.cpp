// Shift arithmetic and the moving of curve samples and lithology records.
#include <gtest/gtest.h>

#include "curves/entry/CurveShift.h"
#include "wellstore/CurveFile.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// The shift in units is divided by the step and rounded half away from zero: 3 / 2 = 1.5 gives 2,
// -0.5 gives -1, and 2.9 / 2 = 1.45 gives 1.
TEST(CurveShift, ShiftInStepsRoundsHalfAwayFromZero) {
    struct Case {
        double units, step;
        int steps;
    } cases[] = {
        {5.3, 1, 5}, {-0.4, 1, 0}, {-0.5, 1, -1}, {0.5, 1, 1}, {-5.3, 1, -5},
        {0, 1, 0},   {3, 2, 2},    {2.9, 2, 1},   {-2, 2, -1}, {0.1, 0.2, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepsForShift(c.units, c.step), c.steps) << c.units << " / " << c.step;
}

// Each case plans over a well from 1000 to 1100. Invalid cases leave steps, wantFrom and wantTo at
// their defaults, since an empty plan is not read.
TEST(CurveShift, PlanSnapsTheRangeAndKeepsTheMovedDataInsideTheWell) {
    const auto C = ShiftTarget::Curve, L = ShiftTarget::Lithology;
    struct Case {
        ShiftTarget target;
        double shift, from, to, step;
        bool valid;
        int steps = 0;
        double wantFrom = 0, wantTo = 0;
    } cases[] = {
        {C, 2, 1000, 1010, 1, true, 2, 1000, 1010},
        {C, 5.3, 1000, 1010, 1, true, 5, 1000, 1010},
        {C, -0.4, 1000, 1010, 1, false},             // 0 steps
        {C, 2, 1010, 1010, 1, false},                // empty range
        {C, 2, 1200, 1300, 1, false},                // below the bottom
        {C, 2, 800, 900, 1, false},                  // above the top
        {C, -3, 990, 1010, 1, true, -3, 1003, 1010}, // pulled in at the top
        {C, 3, 1090, 1200, 1, true, 3, 1090, 1097},  // pulled in at the bottom
        {C, 2, 1000.4, 1009.6, 2, true, 1, 1000, 1010},
        {C, -2, 1003, 1011, 2, true, -1, 1004, 1012},
        {L, -2, 1003, 1011, 2, true, -1, 1002, 1010}, // the lithology rounds with the shift's sign
        {L, 2, 1003, 1011, 2, true, 1, 1004, 1012},
    };
    // Ranges are pulled in so the moved data stays in the well. For -3 over 990..1010, the range
    // starts at 1003, which lands on 1000; for 3 over 1090..1200, it ends at 1097, which lands on
    // 1100. With step 2, 1000.4..1009.6 snaps to 1000..1010. 1003 and 1011 lie 1.5 and 5.5 steps
    // below the top: the curve takes 1004 and 1012, while the lithology with a negative shift
    // takes 1002 and 1010.
    for (const auto& c : cases) {
        auto r = planShift(c.target, c.shift, c.from, c.to, 1000, 1100, c.step);
        ASSERT_EQ(r.has_value(), c.valid) << c.shift << " over " << c.from << ".." << c.to;
        if (!r)
            continue;
        EXPECT_EQ(r->steps, c.steps);
        EXPECT_DOUBLE_EQ(r->from, c.wantFrom);
        EXPECT_DOUBLE_EQ(r->to, c.wantTo);
    }
}

// A curve whose sample i holds i, on a well 1000..1100 with step 1.
class CurveSamplesShift : public ::testing::Test {
  protected:
    // W.GAS holds 1010 samples, 101 steps of ten for the 1000..1100 well, and sample i holds i, so
    // a moved value shows where it came from.
    testing::TempDir dir;
    std::filesystem::path file = dir.path() / "W.GAS";
    void SetUp() override {
        std::vector<float> ramp(1010);
        for (std::size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = static_cast<float>(i);
        ASSERT_TRUE(writeCurveSamples(file, 0, ramp));
    }
    std::vector<float> all() {
        std::vector<float> v;
        EXPECT_TRUE(readCurveSamples(file, 0, 1010, v));
        return v;
    }
};

// With +2 steps, samples 0..100 move to 20..120, samples 1..19 are blanked, and sample 0 at the
// range start keeps its value. With -2, samples 100..200 move to 80..180, samples 181..199 are
// blanked, and sample 200 keeps its value.
TEST_F(CurveSamplesShift, MovesTheRangeAndBlanksWhatItLeaves) {
    struct Case {
        int steps;
        double from, to;
        std::vector<std::pair<int, float>> expect; // sample index, value afterwards
        std::pair<int, int> changed;               // no sample outside this index range changes
    } cases[] = {
        // +2 steps over 1000..1010: step 10's first sample lands on step 12; the range ends keep their
        // values.
        {2,
         1000,
         1010,
         {{120, 100},
          {119, 99},
          {100, 80},
          {101, 81},
          {20, 0},
          {21, 1},
          {0, 0},
          {1, kNoSample},
          {19, kNoSample},
          {121, 121}},
         {1, 120}},
        // -2 steps over 1010..1020.
        {-2,
         1010,
         1020,
         {{80, 100},
          {81, 101},
          {180, 200},
          {181, kNoSample},
          {199, kNoSample},
          {200, 200},
          {79, 79},
          {201, 201}},
         {80, 199}},
    };
    for (const auto& c : cases) {
        // SetUp rewrites the ramp, so each case starts from the unshifted file.
        SetUp();
        ASSERT_TRUE(shiftCurveSamples(file, 1000, 1, {c.steps, c.from, c.to}));
        auto v = all();
        for (auto [index, value] : c.expect)
            EXPECT_EQ(v[index], value) << "sample " << index << ", shift " << c.steps;
        for (int i = 0; i < static_cast<int>(v.size()); ++i)
            if (i < c.changed.first || i > c.changed.second) {
                EXPECT_EQ(v[i], static_cast<float>(i)) << i;
            }
    }
}

// Shifting a curve whose file is missing must fail.
TEST_F(CurveSamplesShift, AMissingFileIsAnError) {
    EXPECT_FALSE(shiftCurveSamples(dir.path() / "W.ROP", 1000, 1, {2, 1000, 1010}));
}

// Each record carries its number both as marker and as depth text, so a record is shown to move
// whole. With +2, records 1..10 move to 3..12, records 1 and 2 are zeroed, and record 11 holds old
// record 9. With -2, records 12..21 move to 10..19, and records 20 and 21 are zeroed.
TEST(LithologyShift, MovesWholeRecordsAndZeroesTheirOldPlaces) {
    struct Case {
        int steps;
        double from, to;
        std::vector<std::pair<int, int>> expect; // record number, marker afterwards (0: an all-zero record)
    } cases[] = {
        // Deeper: records 1..10 (from 1000 up to the one before 1010) move to 3..12.
        {2, 1000, 1010, {{1, 0}, {2, 0}, {3, 1}, {12, 10}, {13, 13}, {11, 9}}},
        // Shallower: records 12..21 (after 1010 up to 1020) move to 10..19.
        {-2, 1010, 1020, {{9, 9}, {10, 12}, {11, 13}, {19, 21}, {20, 0}, {21, 0}, {22, 22}}},
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        auto data = dir.path() / "W.well";
        std::vector<DepthRecord> records(101);
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i].LithUpper = static_cast<std::uint8_t>(i + 1);
            records[i].DepthText.set("r" + std::to_string(i + 1));
        }
        ASSERT_TRUE(writeDepthRecords(data, 1, records));
        ASSERT_TRUE(shiftLithologyRecords(data, 1000, 1, {c.steps, c.from, c.to}));
        std::vector<DepthRecord> after;
        ASSERT_TRUE(readDepthRecords(data, 1, 101, after));
        for (auto [record, marker] : c.expect) {
            const DepthRecord& r = after[static_cast<std::size_t>(record - 1)];
            if (marker == 0) {
                EXPECT_EQ(r, DepthRecord{}) << "record " << record;
            } else {
                EXPECT_EQ(r.LithUpper, marker) << "record " << record;
                EXPECT_EQ(r.DepthText.str(), "r" + std::to_string(marker)) << "record " << record;
            }
        }
        // The shift neither grows nor shortens the data file: it still holds 101 records.
        EXPECT_EQ(*fileio::size(data), 101 * DepthRecord::kSize);
    }
}

} // namespace
} // namespace zel
