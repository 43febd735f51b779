// The record window: positions, write-back before every reload, and the code check.
#include <gtest/gtest.h>

#include "session/RecordWindow.h"
#include "wellstore/TextRecords.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// Builds a record that differs from a default one only in its LithLower code.
DepthRecord marked(std::uint8_t lith) {
    DepthRecord r;
    r.LithLower = lith;
    return r;
}

// The window read at a scroll value starts at the record its position names: every record of the
// file carries its own number, and the window's first one must be the expected record.
TEST(RecordWindow, PositionAndFirstVisibleIndexFollowTheScrollValue) {
    testing::TempDir dir;
    WellPaths p = testing::writeSmallWell(dir.path() / "W", {1000, 1199}); // 200 steps
    std::vector<DepthRecord> all(200);
    for (std::size_t k = 0; k < all.size(); ++k)
        all[k].DepthText.set(std::to_string(k + 1));
    ASSERT_TRUE(writeDepthRecords(p.data, 1, all));
    // Below scroll 11 the window starts at record 1 and the first visible index equals v. From 11
    // on that index is 11 and the first record is v - 10, so 100 gives 90. The position moves 56
    // per record: record 2 is 57 and record 90 is 89 * 56 + 1 = 4985.
    struct Case {
        std::int64_t v;
        std::int64_t position;
        int firstVisible;
        int firstRecord;
    } cases[] = {
        {0, 1, 0, 1}, {10, 1, 10, 1}, {11, 1, 11, 1}, {12, 57, 11, 2}, {100, 4985, 11, 90},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordWindow::positionFor(c.v), c.position) << c.v;
        EXPECT_EQ(RecordWindow::firstVisibleIndex(c.v), c.firstVisible) << c.v;
        RecordWindow w;
        w.resize(20);
        ASSERT_TRUE(w.read(p.data, c.v));
        EXPECT_EQ(w.newPosition(), c.position) << c.v;
        EXPECT_EQ(w.at(0).DepthText.str(), std::to_string(c.firstRecord)) << c.v;
        EXPECT_EQ(w.at(c.firstVisible).DepthText.str(), std::to_string(c.v + 1))
            << "first visible step, " << c.v;
    }
}

TEST(RecordWindow, ReadsTheStepsAroundTheScrollValue) {
    testing::TempDir dir;
    WellPaths p = testing::writeSmallWell(dir.path() / "W"); // 101 steps
    std::vector<DepthRecord> all(101);
    for (int k = 0; k < 101; ++k)
        all[static_cast<std::size_t>(k)] = marked(static_cast<std::uint8_t>(k % 30 + 1));
    writeDepthRecords(p.data, 1, all);

    RecordWindow w;
    w.resize(20);
    for (std::int64_t v : {0, 10, 11, 12, 50}) {
        ASSERT_TRUE(w.read(p.data, v));
        int a = RecordWindow::firstVisibleIndex(v);
        EXPECT_EQ(w.at(a).LithLower, v % 30 + 1) << "scroll " << v;
    }
}

TEST(RecordWindow, ScrollWritesEditsBackToTheFile) {
    testing::TempDir dir;
    WellPaths p = testing::writeSmallWell(dir.path() / "W");
    RecordWindow w;
    w.resize(20);
    ASSERT_TRUE(w.read(p.data, 30));
    // Scroll 30 starts the window at record 20, so index 15 is record 35 (step 34 counting from
    // 0).
    w.at(11 + 4).LithUpper = 7; // step 34
    w.at(11 + 4).TopMark.set("NF");
    // Reload writes the edited window back before reading at 60, which is why record 35 on disk
    // carries the edit.
    ASSERT_TRUE(w.reload(p.data, 60));
    std::vector<DepthRecord> got;
    readDepthRecords(p.data, 35, 1, got);
    EXPECT_EQ(got[0].LithUpper, 7);
    EXPECT_EQ(got[0].TopMark.str(), "NF");
}

// After forgetPosition the reload does not write the edit back, so slot 3 (record 4 at scroll 0)
// reads the file's 0 again.
TEST(RecordWindow, ForgottenPositionIsNotWrittenBack) {
    testing::TempDir dir;
    WellPaths p = testing::writeSmallWell(dir.path() / "W");
    RecordWindow w;
    w.resize(20);
    w.read(p.data, 0);
    w.at(3).LithLower = 5;
    w.forgetPosition();
    w.reload(p.data, 0);
    EXPECT_EQ(w.at(3).LithLower, 0);
}

TEST(RecordWindow, CheckCorrectsCodesAndIsStoredAtTheNextWriteBack) {
    testing::TempDir dir;
    WellPaths p = testing::writeSmallWell(dir.path() / "W");
    LithoTextRecord used;
    // Text record 1 is written in use (InUse -1) and record 2 free (InUse 0), giving the two
    // LithoTextRecNo cases.
    used.InUse = -1;
    used.Text.set("described");
    writeLithoText(withSuffix(p.data, ".ltxt"), 1, used);
    LithoTextRecord freed = used;
    freed.InUse = 0;
    writeLithoText(withSuffix(p.data, ".ltxt"), 2, freed);

    DepthRecord r;
    r.LithUpper = 40;
    r.LithLower = 38;
    r.SymbolsUpper = {35, 60, 128};
    r.SymbolsLower = {34, 51, 101};
    // Record 1 mixes values the check keeps (LithLower, SymbolsLower) with ones it changes,
    // including a link to the free text record and engineering text links with no .etxt file.
    r.LithoTextRecNo = 2;
    r.EngTextRecNo = {1, -1, 0, 0};
    r.PercentPorosity = 32;
    r.GrainSize = 64;
    r.SneiderIndex = 11;
    r.OilStain = 5;
    r.PorosityType = 10;
    r.Roundness = 5;
    r.Sorting = 4;
    // The second record differs only in text record 1, porosity 31 and grain size 63, which
    // survive the check; the first record's 2, 32 and 64 are cleared.
    DepthRecord ok = r;
    ok.LithoTextRecNo = 1;
    ok.PercentPorosity = 31;
    ok.GrainSize = 63;
    writeDepthRecords(p.data, 1, {r, ok});

    RecordWindow w;
    w.resize(20);
    w.read(p.data, 0);
    const DepthRecord& c = w.at(0);
    EXPECT_EQ(c.LithUpper, 34);
    EXPECT_EQ(c.LithLower, 38);
    EXPECT_EQ(c.SymbolsUpper, (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(c.SymbolsLower, (std::array<std::uint8_t, 3>{34, 51, 101}));
    EXPECT_EQ(c.LithoTextRecNo, 0) << "points to a free record";
    EXPECT_EQ(c.EngTextRecNo, (std::array<std::int16_t, 4>{0, 0, 0, 0})) << "no .etxt file";
    EXPECT_EQ(c.PercentPorosity + c.GrainSize + c.SneiderIndex + c.OilStain + c.PorosityType + c.Roundness +
                  c.Sorting,
              0);
    EXPECT_EQ(w.at(1).LithoTextRecNo, 1);
    EXPECT_EQ(w.at(1).PercentPorosity, 31);
    EXPECT_EQ(w.at(1).GrainSize, 63);

    std::vector<DepthRecord> onDisk;
    readDepthRecords(p.data, 1, 1, onDisk);
    EXPECT_EQ(onDisk[0].LithUpper, 40) << "corrections stay in memory until the write-back";
    // Reload writes the corrected window back before rereading, and that is when 34 reaches the
    // file.
    w.reload(p.data, 0);
    readDepthRecords(p.data, 1, 1, onDisk);
    EXPECT_EQ(onDisk[0].LithUpper, 34);
}

} // namespace
} // namespace zel
