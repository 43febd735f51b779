// The main window's state: size rules, scrolling, opening, GetDepths.
#include <gtest/gtest.h>

#include "platform/testing/ScriptedGateway.h"
#include "session/LogView.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// The width comes back as 15 * steps + 37, with steps the nearest whole count: 800 gives (800 -
// 37) / 15 ≈ 50.9, so 51 steps and width 802. 400 gives 24.2, so 24 steps and 397, and 45 still
// gets one step and 52. Heights above 700 come back as 700.
TEST(LogViewSize, WidthSnapsToWholeStepsAndHeightIsLimited) {
    testing::ScriptedGateway g;
    LogView view(g);
    struct Case {
        int w, h, expectW, expectH, steps;
    } cases[] = {
        {800, 785, 802, 700, 51},
        {800, 2000, 802, 700, 51},
        {400, 500, 397, 500, 24},
        {45, 300, 52, 300, 1},
    };
    for (const auto& c : cases) {
        auto s = view.resize(c.w, c.h);
        EXPECT_EQ(s.width, c.expectW);
        EXPECT_EQ(s.height, c.expectH);
        EXPECT_EQ(view.visibleSteps(), c.steps);
        // In every case the window's last index is the visible steps plus 11, so 51 steps give 62.
        EXPECT_EQ(view.window().lastIndex(), c.steps + 11);
    }
}

TEST(LogViewScroll, WithoutAWellTellsTheUser) {
    testing::ScriptedGateway g;
    LogView view(g);
    view.scrollTo(5);
    ASSERT_EQ(g.texts(), std::vector<std::string>{"Open or create a well file first"});
}

// Bottom minus top is 20, so the view narrows to 20 steps and a width of 15 * 20 + 37 = 337, with
// nothing left to scroll. The second resize reports the size after the open.
TEST(LogViewOpen, ShortWellNarrowsTheWindowAndHasNoScrollRange) {
    testing::TempDir dir;
    testing::writeSmallWell(dir.path() / "SHORT", {.top = 1000, .bottom = 1020});
    testing::ScriptedGateway g;
    LogView view(g);
    view.resize(800, 700);
    ASSERT_TRUE(view.openDirectory(dir.path() / "SHORT"));
    auto s = view.resize(800, 700);
    EXPECT_EQ(view.visibleSteps(), 20);
    EXPECT_EQ(s.width, 15 * 20 + 37);
    EXPECT_EQ(view.scrollMaximum(), 0);
}

TEST(LogViewOpen, ScrollsToTheDeepestDataAndFailedOpenKeepsThePreviousWell) {
    testing::TempDir dir;
    WellPaths p = testing::writeSmallWell(dir.path() / "W", {.top = 1000, .bottom = 2000});
    DepthRecord r;
    r.LithLower = 3;
    // Record 501 is depth 1000 + 500 at step 1 and is the only record given data.
    writeDepthRecords(p.data, 501, {r}); // depth 1500
    testing::ScriptedGateway g;
    LogView view(g);
    view.resize(800, 700); // 51 visible steps
    ASSERT_TRUE(view.openDirectory(dir.path() / "W"));
    // The range is 2000 - 1000 - 51 = 949.
    EXPECT_EQ(view.scrollMaximum(), 1000 - 51);
    // At scroll 490, window index i is record 490 - 11 + i + 1, so record 501 sits at index 21,
    // ten steps below the first visible index 11.
    EXPECT_EQ(view.scrollValue(), 490);
    EXPECT_EQ(view.window().at(11 + 10).LithLower, 3);

    // The header is 40 zero bytes and the data file is empty. The failed open must leave the
    // session on W.
    std::filesystem::create_directories(dir.path() / "BAD");
    fileio::writeWhole(dir.path() / "BAD" / "BAD.hdr", Bytes(40, 0));
    fileio::writeWhole(dir.path() / "BAD" / "BAD.well", Bytes{});
    EXPECT_FALSE(view.openDirectory(dir.path() / "BAD"));
    EXPECT_EQ(g.texts().back(), "Need to create a blank well file first");
    EXPECT_EQ(view.session().dataPath, p.data);
}

TEST(LogViewOpen, ShutdownWritesTheWindowBack) {
    testing::TempDir dir;
    WellPaths p = testing::writeSmallWell(dir.path() / "W");
    testing::ScriptedGateway g;
    LogView view(g);
    view.resize(800, 700);
    ASSERT_TRUE(view.openDirectory(dir.path() / "W"));
    view.window().at(2).SneiderIndex = 4;
    view.shutdown();
    std::vector<DepthRecord> got;
    readDepthRecords(p.data, 3, 1, got);
    EXPECT_EQ(got[0].SneiderIndex, 4);
}

TEST(GetDepths, TvdAtThePointerFromTheScaleInterval) {
    testing::TempDir dir;
    WellPaths p = testing::writeSmallWell(dir.path() / "W"); // 1000..1100 step 1, .TVD in slot 4
    ScaleTable t;
    t.at(ScaleTable::Start, 1, 4).set("1000");
    t.at(ScaleTable::Stop, 1, 4).set("1100");
    t.at(ScaleTable::Range, 1, 4).set("950-900");
    writeScaleTable(withSuffix(p.data, ".scales"), t);
    std::vector<float> tvd(10, 930.f);
    writeCurveSamples(withSuffix(p.data, ".TVD"), 10 * 3 + 1, tvd);
    testing::ScriptedGateway g;
    LogView view(g);
    view.resize(800, 700);
    ASSERT_TRUE(view.openDirectory(dir.path() / "W"));
    ASSERT_EQ(view.scrollValue(), 0);

    // x = 3 * 15 + 7 falls in step 3, which is depth 1003 at scroll 0. Pointer TVD runs from 900
    // at y 180 to 950 at y 480, so 300 pixels cover 50 units (scale 6) and y 330 reads 925. y 179
    // and y 481 lie outside the track and give -1.
    auto d = view.GetDepths(3 * 15 + 7, 480);
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->depth, 1003);
    EXPECT_DOUBLE_EQ(d->fileTvd, 930);
    EXPECT_DOUBLE_EQ(d->pointerTvd, 950) << "the bottom of the track is L";
    EXPECT_DOUBLE_EQ(d->scale, 6);
    EXPECT_DOUBLE_EQ(view.GetDepths(0, 180)->pointerTvd, 900);
    EXPECT_DOUBLE_EQ(view.GetDepths(0, 330)->pointerTvd, 925);
    EXPECT_DOUBLE_EQ(view.GetDepths(0, 179)->pointerTvd, -1);
    EXPECT_DOUBLE_EQ(view.GetDepths(0, 481)->pointerTvd, -1);

    std::filesystem::remove(withSuffix(p.data, ".TVD"));
    // Without the .TVD curve, GetDepths returns nothing.
    EXPECT_FALSE(view.GetDepths(0, 300));
}

} // namespace
} // namespace zel
