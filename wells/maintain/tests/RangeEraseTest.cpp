// Blanking chosen kinds of data over a range.
#include "wells/maintain/RangeErase.h"

#include <limits>

#include "wells/maintain/tests/MaintainFixture.h"

namespace zel {
namespace {

// Every field that a box can clear, set.
DepthRecord fullRecord(int k) {
    DepthRecord r;
    r.LithUpper = 3;
    r.LithLower = 4;
    r.SymbolsUpper = {1, 2, 3};
    r.SymbolsLower = {4, 5, 6};
    r.LithoTextRecNo = static_cast<std::int16_t>(k + 1);
    r.EngTextRecNo = {static_cast<std::int16_t>(k + 1), 0, 0, 0};
    r.OilStain = 5;
    r.PercentPorosity = 6;
    r.PorosityType = 7;
    r.GrainSize = 8;
    r.Sorting = 9;
    r.Roundness = 10;
    r.SneiderIndex = 11;
    r.DepthText.set("1500");
    r.TopMark.set("FAULT");
    r.BottomMark.set("SL");
    return r;
}

// A well of 1490 to 1520 (step 1): every step full, its own texts, gas and rate curves.
class RangeEraseTest : public ::testing::Test {
  protected:
    MemFileSystem mem;
    WellSession session = testing::memWell(mem, testing::SmallWell{1490, 1520});
    static constexpr int kSteps = 31;

    void SetUp() override {
        UseFileSystem use(mem);
        std::vector<DepthRecord> records;
        for (int k = 0; k < kSteps; ++k)
            records.push_back(fullRecord(k));
        ASSERT_TRUE(writeDepthRecords(session.dataPath, 1, records).ok());
        for (int m = 1; m <= kSteps; ++m) {
            LithoTextRecord l;
            l.InUse = 1;
            l.Text.set("d");
            ASSERT_TRUE(writeLithoText(withSuffix(session.dataPath, ".ltxt"), m, l).ok());
            EngTextRecord e;
            e.InUse = 1;
            e.Text.set("e");
            ASSERT_TRUE(writeEngText(withSuffix(session.dataPath, ".etxt"), m, e).ok());
        }
        std::vector<float> samples(kSteps * 10, 1.5f);
        ASSERT_TRUE(writeCurveSamples(session.file(".GAS"), 0, samples).ok());
        ASSERT_TRUE(writeCurveSamples(session.file(".ROP"), 0, samples).ok());
    }

    std::vector<DepthRecord> records() {
        std::vector<DepthRecord> r;
        EXPECT_TRUE(readDepthRecords(session.dataPath, 1, kSteps, r).ok());
        return r;
    }
};

TEST_F(RangeEraseTest, OnlyOilStainClearsOilStainOnElevenStepsAndNothingElse) {
    UseFileSystem use(mem);
    const auto before = testing::snapshot(mem);
    EraseSelection only;
    only.oilStain = true;
    ASSERT_TRUE(eraseRange(session, 1500, 1510, only).ok());
    std::vector<DepthRecord> after = records();
    for (int k = 0; k < kSteps; ++k) {
        DepthRecord expected = fullRecord(k);
        if (k >= 10 && k <= 20)
            expected.OilStain = 0;
        EXPECT_EQ(after[static_cast<std::size_t>(k)], expected) << "depth " << 1490 + k;
    }
    auto now = testing::snapshot(mem);
    now.erase(session.dataPath.string());
    auto was = before;
    was.erase(session.dataPath.string());
    EXPECT_EQ(now, was); // curves and texts untouched
}

TEST_F(RangeEraseTest, EachBoxClearsItsOwnFields) {
    struct Case {
        const char* box;
        bool EraseSelection::*flag;
        std::function<void(DepthRecord&)> clear;
    };
    const Case cases[] = {
        {"Engineering text", &EraseSelection::engineeringText, [](DepthRecord& r) { r.EngTextRecNo = {}; }},
        {"Porosity type", &EraseSelection::porosityType, [](DepthRecord& r) { r.PorosityType = 0; }},
        {"Percent Porosity", &EraseSelection::percentPorosity, [](DepthRecord& r) { r.PercentPorosity = 0; }},
        {"Lithology + Acces", &EraseSelection::lithology,
         [](DepthRecord& r) {
             r.LithUpper = r.LithLower = 0;
             r.SymbolsUpper = r.SymbolsLower = {};
         }},
        {"Grain size", &EraseSelection::grainSize, [](DepthRecord& r) { r.GrainSize = 0; }},
        {"Roundness", &EraseSelection::roundness, [](DepthRecord& r) { r.Roundness = 0; }},
        {"Sorting", &EraseSelection::sorting, [](DepthRecord& r) { r.Sorting = 0; }},
        {"Sneider Index", &EraseSelection::sneiderIndex, [](DepthRecord& r) { r.SneiderIndex = 0; }},
        {"Depth Column", &EraseSelection::depthColumn,
         [](DepthRecord& r) {
             r.TopMark.set("");
             r.BottomMark.set("");
             r.DepthText.set("");
         }},
        {"Lithology Text", &EraseSelection::lithologyText, [](DepthRecord& r) { r.LithoTextRecNo = 0; }},
    };
    const auto original = testing::snapshot(mem);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        testing::restore(mem, original);
        UseFileSystem use(mem);
        EraseSelection sel;
        sel.*c.flag = true;
        ASSERT_TRUE(eraseRange(session, 1495, 1497, sel).ok());
        std::vector<DepthRecord> after = records();
        for (int k = 0; k < kSteps; ++k) {
            DepthRecord expected = fullRecord(k);
            if (k >= 5 && k <= 7)
                c.clear(expected);
            EXPECT_EQ(after[static_cast<std::size_t>(k)], expected) << "depth " << 1490 + k;
        }
    }
}

TEST_F(RangeEraseTest, TextsOfTheRangeAreFreedUnlessAStepOutsideShowsThem) {
    UseFileSystem use(mem);
    // The step after the range shows the description of the range's last step too.
    std::vector<DepthRecord> r = records();
    r[21].LithoTextRecNo = r[20].LithoTextRecNo;
    ASSERT_TRUE(writeDepthRecords(session.dataPath, 1, r).ok());
    EraseSelection sel;
    sel.lithologyText = sel.engineeringText = true;
    ASSERT_TRUE(eraseRange(session, 1500, 1510, sel).ok());
    for (int m = 1; m <= kSteps; ++m) {
        LithoTextRecord l;
        EngTextRecord e;
        ASSERT_TRUE(readLithoText(session.file(".ltxt"), m, l).ok());
        ASSERT_TRUE(readEngText(session.file(".etxt"), m, e).ok());
        const bool inRange = m >= 11 && m <= 21;
        EXPECT_EQ(l.InUse, inRange && m != 21 ? 0 : 1) << "description " << m;
        EXPECT_EQ(e.InUse, inRange ? 0 : 1) << "note " << m;
        EXPECT_EQ(l.Text.str(), "d");
    }
}

TEST_F(RangeEraseTest, CurveSamplesBetweenTheDepthsOfCheckedSlotsOnly) {
    UseFileSystem use(mem);
    EraseSelection sel;
    sel.curves[0] = true; // .GAS
    ASSERT_TRUE(eraseRange(session, 1500.4, 1509.6, sel).ok());
    std::vector<float> gas, rop;
    ASSERT_TRUE(readCurveSamples(session.file(".GAS"), 0, kSteps * 10, gas).ok());
    ASSERT_TRUE(readCurveSamples(session.file(".ROP"), 0, kSteps * 10, rop).ok());
    for (int i = 0; i < kSteps * 10; ++i) {
        const bool between = i > 100 && i < 200; // 1500 is sample 100, 1510 sample 200
        EXPECT_EQ(gas[static_cast<std::size_t>(i)], between ? kNoSample : 1.5f) << "sample " << i;
        EXPECT_EQ(rop[static_cast<std::size_t>(i)], 1.5f) << "sample " << i;
    }
}

TEST_F(RangeEraseTest, AnIllegalRangeChangesNothing) {
    UseFileSystem use(mem);
    const auto before = testing::snapshot(mem);
    EraseSelection all;
    all.oilStain = all.lithologyText = true;
    all.curves.fill(true);
    const std::pair<double, double> ranges[] = {
        {1489, 1500}, {1500, 1521}, {1505, 1505}, {1510, 1500}, {1505.2, 1504.6}};
    for (auto [from, to] : ranges)
        EXPECT_EQ(eraseRange(session, from, to, all).message(), kIllegalDepthRange) << from << "-" << to;
    EXPECT_EQ(testing::snapshot(mem), before);
}

// Depths that are not numbers, or beyond the well's depth limits, are refused before anything is
// read: a NaN once started the sample loop at the most negative index and never ended, and a NaN
// end reported success without erasing anything.
TEST_F(RangeEraseTest, DepthsThatAreNotNumbersOrBeyondTheLimitsAreRefused) {
    UseFileSystem use(mem);
    const auto before = testing::snapshot(mem);
    EraseSelection all;
    all.oilStain = all.lithologyText = true;
    all.curves.fill(true);
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const std::string limit = "A depth must lie between -1000000 and 1000000: ";
    const struct {
        double from, to;
        std::string message;
    } cases[] = {
        {kNaN, 1510, limit + "nan"},
        {1500, kNaN, limit + "nan"},
        {kNaN, kNaN, limit + "nan"},
        {-kInf, 1510, limit + "-inf"},
        {1500, kInf, limit + "inf"},
        {1500, 1e30, limit + "1e+30"},
        {-9223372036854775808.0, 1510, limit + "-9.22337e+18"},
    };
    for (const auto& c : cases) {
        Status s = eraseRange(session, c.from, c.to, all);
        EXPECT_TRUE(s.isInvalidArgument()) << c.from << "-" << c.to;
        EXPECT_EQ(s.message(), c.message) << c.from << "-" << c.to;
    }
    EXPECT_EQ(testing::snapshot(mem), before);
}

TEST_F(RangeEraseTest, OldWellOrNewWellWhateverFails) {
    const auto before = testing::snapshot(mem);
    EraseSelection sel;
    sel.curves[0] = true;
    sel.lithologyText = sel.engineeringText = sel.oilStain = true;
    testing::expectOldOrNewWhateverFails(
        before, [&] { return eraseRange(session, 1500, 1510, sel); }, 499);
}

} // namespace
} // namespace zel
