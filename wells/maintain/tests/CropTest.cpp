// Cropping a well to a shorter range.
#include "wells/maintain/Crop.h"

#include "wells/maintain/tests/MaintainFixture.h"

namespace zel {
namespace {

// As these cases show, the top moves down to a multiple of five steps and the bottom, once cut to
// a whole step, moves up to one. So 1895.9 becomes 1895, already a multiple of five, while 1896
// becomes 1900. With a 0.5 step the multiple is 2.5, so 1203 gives 1202.5 and 1896 gives 1897.5.
TEST(Crop, TypedDepthsSnapToFiveSteps) {
    struct Case {
        double start, stop, step;
        CropRange range;
    };
    const Case cases[] = {
        {1203, 1896, 1, {1200, 1900}},
        {1000, 2000, 1, {1000, 2000}},
        {1204.9, 1895.9, 1, {1200, 1895}},
        {1203, 1896, 0.5, {1202.5, 1897.5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cropRangeFor(c.start, c.stop, c.step), c.range)
            << c.start << "-" << c.stop << " step " << c.step;
}

// A well of 1000 to 2000 (step 1) whose steps carry their own oil-stain code, whose gas samples
// are their own index, and whose texts are linked at both ends of the kept range and beyond.
class CropTest : public ::testing::Test {
  protected:
    MemFileSystem mem;
    WellSession session = testing::memWell(mem, testing::SmallWell{1000, 2000});
    // step (0-based) -> litho text record
    const std::vector<std::pair<int, int>> lithoLinks = {{0, 1},   {199, 2},  {200, 3}, {900, 4},
                                                         {901, 5}, {1000, 6}, {100, 7}, {500, 7}};
    const std::vector<std::pair<int, int>> engLinks = {{50, 1}, {600, 2}, {950, 3}};

    void SetUp() override {
        UseFileSystem use(mem);
        // The well of 1000 to 2000 at step 1 holds 1001 steps, so record k stands for depth 1000 +
        // k.
        std::vector<DepthRecord> records(1001);
        // The code k % 250 + 1 runs from 1 to 250 and is never 0, so a blank record cannot pass
        // for a kept one, and each kept record shows which old step it came from.
        for (int k = 0; k <= 1000; ++k)
            records[static_cast<std::size_t>(k)].OilStain = static_cast<std::uint8_t>(k % 250 + 1);
        // The links reach both ends of the kept 1200 to 1900 range (steps 200 and 900), the steps
        // just outside it (199 and 901), and the well's own ends. Text 7 is shared by step 100,
        // which is cut, and step 500, which is kept.
        for (auto [k, m] : lithoLinks)
            records[static_cast<std::size_t>(k)].LithoTextRecNo = static_cast<std::int16_t>(m);
        for (auto [k, m] : engLinks)
            records[static_cast<std::size_t>(k)].EngTextRecNo[1] = static_cast<std::int16_t>(m);
        ASSERT_TRUE(writeDepthRecords(session.dataPath, 1, records).ok());
        for (int m = 1; m <= 7; ++m) {
            LithoTextRecord t;
            t.InUse = 1;
            t.Text.set("description " + std::to_string(m));
            ASSERT_TRUE(writeLithoText(session.file(".ltxt"), m, t).ok());
        }
        for (int m = 1; m <= 3; ++m) {
            EngTextRecord t;
            t.InUse = 1;
            t.Text.set("note " + std::to_string(m));
            ASSERT_TRUE(writeEngText(withSuffix(session.dataPath, ".etxt"), m, t).ok());
        }
        // Ten samples for each of the 1001 steps, each equal to its own index, so the samples left
        // after a crop show exactly which indexes were kept.
        std::vector<float> gas(10010);
        for (std::size_t i = 0; i < gas.size(); ++i)
            gas[i] = static_cast<float>(i);
        ASSERT_TRUE(writeCurveSamples(session.file(".GAS"), 0, gas).ok());
    }

    std::int16_t lithoInUse(int m) {
        LithoTextRecord t;
        EXPECT_TRUE(readLithoText(session.file(".ltxt"), m, t).ok());
        // The text is checked on every read, so a freed record must still hold its text and only
        // InUse may change.
        EXPECT_EQ(t.Text.str(), "description " + std::to_string(m)); // freeing keeps the text
        return t.InUse;
    }
    std::int16_t engInUse(int m) {
        EngTextRecord t;
        EXPECT_TRUE(readEngText(session.file(".etxt"), m, t).ok());
        return t.InUse;
    }
};

TEST_F(CropTest, Cropping1203To1896Keeps1200To1900AndFreesTheTextsCutAway) {
    UseFileSystem use(mem);
    CropRange range = cropRangeFor(1203, 1896, session.step);
    ASSERT_TRUE(cropWell(session, range).ok());

    WellHeader h = testing::readHeader(session.headerPath);
    EXPECT_EQ(h.TopDepth, 1200.0f);
    EXPECT_EQ(h.BottomDepth, 1900.0f);
    EXPECT_EQ(session.header.TopDepth, 1200.0f);
    // The kept records (and the one after them) from the start of the file.
    EXPECT_EQ(mem.content(session.dataPath)->size(), 702u * DepthRecord::kSize);
    std::vector<DepthRecord> kept;
    ASSERT_TRUE(readDepthRecords(session.dataPath, 1, 702, kept).ok());
    for (int i = 0; i < 702; ++i)
        ASSERT_EQ(kept[static_cast<std::size_t>(i)].OilStain, (200 + i) % 250 + 1) << "record " << i + 1;
    EXPECT_EQ(kept[0].LithoTextRecNo, 3);
    // Record 700 is depth 1900, old step 900, which was linked to text 4.
    EXPECT_EQ(kept[700].LithoTextRecNo, 4);
    // Ten samples of each kept step.
    EXPECT_EQ(mem.content(session.file(".GAS"))->size(), 701u * 40);
    std::vector<float> gas;
    ASSERT_TRUE(readCurveSamples(session.file(".GAS"), 0, 7010, gas).ok());
    // The first kept step, old step 200, starts at sample 2000. The last, old step 900, ends at
    // sample 900 * 10 + 9 = 9009.
    EXPECT_EQ(gas.front(), 2000.0f);
    EXPECT_EQ(gas.back(), 9009.0f);

    // Texts of 1000 to 1199 and 1901 to 2000 are free; those of 1200 and 1900 stay, and so does
    // one that a kept step shows too.
    const std::pair<int, std::int16_t> litho[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 0}, {6, 0}, {7, 1}};
    for (auto [m, inUse] : litho)
        EXPECT_EQ(lithoInUse(m), inUse) << "description " << m;
    EXPECT_EQ(engInUse(1), 0);
    EXPECT_EQ(engInUse(2), 1);
    EXPECT_EQ(engInUse(3), 0);
    // Opening the well again shows that header, data and curves still agree after the crop.
    EXPECT_TRUE(loadWellFiles(session).ok());
}

TEST_F(CropTest, AnInvalidRangeChangesNothing) {
    UseFileSystem use(mem);
    const auto before = testing::snapshot(mem);
    // A top above the well's top, a bottom below its bottom, and a reversed range.
    const CropRange ranges[] = {{995, 1500}, {1500, 2005}, {1600, 1500}};
    for (const CropRange& r : ranges) {
        EXPECT_EQ(cropWell(session, r).message(), kInvalidCropRange) << r.top << "-" << r.bottom;
        EXPECT_FALSE(cropRangeValid(session, r));
    }
    // Beyond the depth limits the message names them.
    const CropRange huge[] = {{1000, 1e30}, {-1e30, 2000}, {cropRangeFor(1e300, 1e300, 1)}};
    for (const CropRange& r : huge)
        EXPECT_EQ(cropWell(session, r).message().rfind("A depth must lie between -1000000 and 1000000: ", 0),
                  0u)
            << r.top << "-" << r.bottom;
    // The snapshot is compared only after every call, so none of the refused calls may have
    // written anything.
    EXPECT_EQ(testing::snapshot(mem), before);
    // A range whose top equals its bottom is still valid.
    EXPECT_TRUE(cropRangeValid(session, {1000, 1000}));
}

TEST_F(CropTest, OldWellOrNewWellWhateverFailsAndTheMessagePointsToTheBackup) {
    const auto before = testing::snapshot(mem);
    testing::expectOldOrNewWhateverFails(
        before,
        [&] {
            // Each run crops a copy, so every injected failure starts from the same session.
            WellSession s = session;
            Status st = cropWell(s, {1200, 1900});
            if (!st) {
                EXPECT_EQ(st.message().rfind(std::string(kCropFailed) + "\n error=", 0), 0u) << st.message();
            }
            return st;
        },
        1999);
}

} // namespace
} // namespace zel
