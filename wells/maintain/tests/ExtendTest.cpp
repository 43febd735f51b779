// Extending a well downward.
#include "wells/maintain/Extend.h"

#include <limits>

#include "wells/maintain/tests/MaintainFixture.h"

namespace zel {
namespace {

TEST(Extend, TypedDepthsTruncateDownToFiveSteps) {
    struct Case {
        double typed, step, bottom;
    };
    const Case cases[] = {
        {2103, 1, 2100}, {2104.99, 1, 2100}, {2105, 1, 2105}, {2103.7, 0.5, 2102.5}, {2119, 2, 2110}};
    for (const Case& c : cases)
        EXPECT_EQ(extendedBottom(c.typed, c.step), c.bottom) << c.typed << " step " << c.step;
}

class ExtendTest : public ::testing::Test {
  protected:
    MemFileSystem mem;
    WellSession session = testing::memWell(mem, testing::SmallWell{1000, 2000});

    void SetUp() override {
        UseFileSystem use(mem);
        // Interval 1 ends at the bottom, interval 2 inside the well.
        ScaleTable& t = session.scales;
        // Only interval 1 stops at the old bottom, so an extend can be seen moving that stop and
        // leaving interval 2's stop at 1500.
        t.at(ScaleTable::Start, 1, 1).set("1000");
        t.at(ScaleTable::Stop, 1, 1).set("2000");
        t.at(ScaleTable::Range, 1, 1).set("0-100");
        t.at(ScaleTable::Start, 1, 2).set("1000");
        t.at(ScaleTable::Stop, 1, 2).set("1500");
        ASSERT_TRUE(writeScaleTable(session.file(".scales"), t).ok());
        // Loading again makes session.scales match the table just written.
        ASSERT_TRUE(loadWellFiles(session).ok());
    }
};

TEST_F(ExtendTest, From2000To2103ExtendsTo2100) {
    UseFileSystem use(mem);
    const auto dataBefore = *mem.content(session.dataPath);
    const auto gasBefore = *mem.content(session.file(".GAS"));
    double bottom = extendedBottom(2103, session.step);
    ASSERT_TRUE(extendWell(session, bottom).ok());

    EXPECT_EQ(testing::readHeader(session.headerPath).BottomDepth, 2100.0f);
    EXPECT_EQ(session.header.BottomDepth, 2100.0f);
    // One blank record for every depth from 2000 to 2100, appended.
    const auto& data = *mem.content(session.dataPath);
    ASSERT_EQ(data.size(), dataBefore.size() + 101 * DepthRecord::kSize);
    // The old records must stay untouched at the front, with zero bytes after them.
    EXPECT_TRUE(std::equal(dataBefore.begin(), dataBefore.end(), data.begin()));
    EXPECT_TRUE(std::all_of(data.begin() + static_cast<std::ptrdiff_t>(dataBefore.size()), data.end(),
                            [](std::uint8_t b) { return b == 0; }));
    // Ten missing samples a step likewise, for every curve file.
    for (const char* ext : {".GAS", ".ROP", ".GAMMA", ".TVD"}) {
        const auto& curve = *mem.content(session.file(ext));
        // Every curve is compared with the old size of .GAS, so all four curve files must start at
        // the same length.
        ASSERT_EQ(curve.size(), gasBefore.size() + 1001 * 4) << ext;
        std::vector<float> tail;
        ASSERT_TRUE(
            readCurveSamples(session.file(ext), static_cast<std::int64_t>(gasBefore.size() / 4), 1001, tail));
        EXPECT_TRUE(std::all_of(tail.begin(), tail.end(), [](float v) { return v == kNoSample; })) << ext;
    }
    ScaleTable t;
    ASSERT_TRUE(readScaleTable(session.file(".scales"), t).ok());
    EXPECT_EQ(t.at(ScaleTable::Stop, 1, 1).str(), "2100");
    EXPECT_EQ(t.at(ScaleTable::Stop, 1, 2).str(), "1500");
    EXPECT_EQ(session.scales.at(ScaleTable::Stop, 1, 1).str(), "2100");
    EXPECT_TRUE(loadWellFiles(session).ok());
}

TEST_F(ExtendTest, RefusalsChangeNothing) {
    UseFileSystem use(mem);
    const auto before = testing::snapshot(mem);
    // A bottom equal to the current one is refused as not greater.
    Status same = extendWell(session, 2000);
    EXPECT_EQ(same.message(), kEndDepthNotGreater);
    WellSession closed = session;
    // A bottom depth of 0 marks a session with no well loaded, and extendWell answers it with
    // kOpenOldWellFirst.
    closed.header.BottomDepth = 0;
    EXPECT_EQ(extendWell(closed, 2100).message(), kOpenOldWellFirst);
    EXPECT_EQ(testing::snapshot(mem), before);
}

// Bottoms that would make a well nothing opens, or exhaust memory, or overflow the counts, are
// refused with the limit named before anything is read, allocated or written.
TEST_F(ExtendTest, BottomsBeyondTheDepthLimitsAreRefusedAndTheWellStillOpens) {
    UseFileSystem use(mem);
    const auto before = testing::snapshot(mem);
    const struct {
        double typed;
        const char* shown;
    } cases[] = {
        {1000020, "1.00002e+06"},
        {16777217, "1.67772e+07"},
        {2147483648.0, "2.14748e+09"},
        {1e9, "1e+09"},
        {9223372036854775808.0, "9.22337e+18"},
        {1e30, "1e+30"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) {
        WellSession s = session;
        // The typed value goes through extendedBottom first, as a user's would; inf and nan reach
        // extendWell as they are.
        Status st = extendWell(s, extendedBottom(c.typed, s.step));
        EXPECT_EQ(st.message(), std::string("A depth must lie between -1000000 and 1000000: ") + c.shown);
        // A refusal leaves even the copied session's header at the old bottom.
        EXPECT_EQ(s.header.BottomDepth, 2000.0f);
    }
    // A core log of 0.2 m steps reaches the limit of steps before the limit of depths.
    WellSession core = session;
    core.step = 0.2f;
    // At 0.2 m steps, 1000 to 1000000 is about 4995000 steps, beyond the 2000000 allowed, although
    // the depth itself is within limits.
    Status st = extendWell(core, 1000000);
    EXPECT_EQ(st.message().rfind("A well may hold at most 2000000 depth steps", 0), 0u) << st.message();
    EXPECT_EQ(testing::snapshot(mem), before);
    WellSession reopened = session;
    // A fresh copy of the session must still load, which shows the refusals left the well
    // openable.
    EXPECT_TRUE(loadWellFiles(reopened).ok());
}

TEST_F(ExtendTest, OldWellOrNewWellWhateverFails) {
    const auto before = testing::snapshot(mem);
    testing::expectOldOrNewWhateverFails(
        before,
        [&] {
            WellSession s = session;
            return extendWell(s, 2100);
        },
        997);
}

} // namespace
} // namespace zel
