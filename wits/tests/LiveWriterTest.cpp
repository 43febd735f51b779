/*
 * Each test drives LiveWriter, which puts the mapped readings of each WITS frame into the well's
 * curve files at the sample of the frame's depth. take holds the readings, and flush writes them.
 * flush syncs the files once the oldest unsynced write is a second old, while finish syncs at
 * once. A failed write is retried by the next flush. Unless the map asks to overwrite, readings
 * are kept out of samples already filled or edited and out of depth the log has passed. Bad
 * readings are counted, not written. While the writer is suspended, frames are held until resume
 * gives the well's new layout.
 */
#include "wits/LiveWriter.h"

#include <gtest/gtest.h>

#include "platform/FaultyFileSystem.h"
#include "wellstore/FileIO.h"
#include "wits/tests/LiveFixture.h"

namespace zel {
namespace {

using testing::frameOf;
using testing::LiveWell;

// Code 140 goes to .GAS with the combining rule under test and 113 to .ROP. The tests send depth
// as code 108 and leave the map's depth code as constructed.
WitsMap gasMap(Combine how = Combine::Last, bool overwrite = false) {
    WitsMap m;
    m.curves = {{140, ".GAS", how}, {113, ".ROP", Combine::Last}};
    m.overwrite = overwrite;
    return m;
}

// clock is declared before writer, so it exists before writer's constructor takes it. notes is
// filled in the constructor body, which runs after every member is built.
struct Writer {
    Writer(const LiveWell& well, WitsMap map)
        : writer(well.session, std::move(map), localFileSystem(), clock) {
        EXPECT_TRUE(writer.open(&notes));
    }
    // Each frame is flushed at once, so its readings are in the files before the next frame comes.
    void feed(std::initializer_list<std::pair<int, double>> readings) {
        writer.take(frameOf(readings));
        ASSERT_TRUE(writer.flush());
    }
    ManualClock clock;
    LiveWriter writer;
    std::vector<std::string> notes;
};

// The test well has ten samples per one-metre step from a top of 1000, and the index is the offset
// times ten, rounded: 1012.34 gives 123.4, so 123, and 1050.96 gives 509.6, so 510. Values keep
// two decimals, with halves rounded away from zero: 12.345 becomes 12.35.
TEST(LiveWriter, ReadingsLandAtTheSampleOfTheirDepthRoundedAsImportsRound) {
    struct Case {
        double depth;
        double value;
        std::int64_t index;
        float stored;
    };
    const Case cases[] = {
        {1000, 1.5, 0, 1.5f},           // the top
        {1000.06, 2, 1, 2.0f},          // nearest tenth of a step
        {1012.34, 12.345, 123, 12.35f}, // half away from zero, from the decimal read
        {1050.96, -1.005, 510, -1.01f}, {1099.94, 109.005, 999, 109.01f},
        {1100, 7, 1000, 7.0f}, // the bottom: the first sample of the last step
    };
    LiveWell well;
    Writer w(well, gasMap());
    for (const Case& c : cases)
        w.feed({{108, c.depth}, {140, c.value}});
    std::vector<float> gas = well.all(".GAS");
    std::vector<float> want(gas.size(), kNoSample);
    for (const Case& c : cases)
        want[static_cast<std::size_t>(c.index)] = c.stored;
    EXPECT_EQ(gas, want);
    // No frame carries code 113, so .ROP stays empty.
    EXPECT_EQ(well.all(".ROP"), std::vector<float>(gas.size(), kNoSample));
    EXPECT_EQ(w.writer.counts().written, std::size(cases));
}

TEST(LiveWriter, TheStepOfTheWellPlacesTheSamples) {
    testing::SmallWell small;
    // With a step of 2 m a sample spans 0.2 m: 1001 is 1 / 0.2 = index 5, and 1010.2 is 10.2 / 0.2
    // = index 51.
    small.scale = 600; // step 2 m
    small.bottom = 1200;
    LiveWell well(small);
    Writer w(well, gasMap());
    w.feed({{108, 1001}, {140, 3}});
    w.feed({{108, 1010.2}, {140, 4}});
    EXPECT_EQ(well.sample(".GAS", 5), 3.0f);
    EXPECT_EQ(well.sample(".GAS", 51), 4.0f);
}

// The readings come at 1020, 1020.01 and 1020.02, which all round to index 200, so they combine
// into one sample. The mean of 1, 2 and 2 is 1.666..., stored as 1.67.
TEST(LiveWriter, ReadingsWithinOneSampleCombineAsTheMapSays) {
    struct Case {
        Combine how;
        std::vector<double> readings;
        float stored;
    };
    const Case cases[] = {
        {Combine::Last, {3, 9, 6}, 6.0f},  {Combine::Max, {3, 9, 6}, 9.0f}, {Combine::Mean, {3, 9, 6}, 6.0f},
        {Combine::Mean, {1, 2, 2}, 1.67f}, // the mean rounded, not the rounded readings
        {Combine::Max, {-4, -2.5}, -2.5f},
    };
    for (const Case& c : cases) {
        LiveWell well;
        Writer w(well, gasMap(c.how));
        double depth = 1020;
        for (double v : c.readings) {
            w.feed({{108, depth}, {140, v}});
            depth += 0.01; // still the same sample
        }
        EXPECT_EQ(well.sample(".GAS", 200), c.stored) << combineName(c.how);
        EXPECT_EQ(well.sample(".GAS", 201), kNoSample);
    }
}

// Without overwrite, 1010.5 and the second 1010 lie above 1011, the sample being filled, so both
// count as kept. The return to 1011 combines with 6 by max and leaves 6. With overwrite, 1011 ends
// as 4, the later reading, and nothing is kept.
TEST(LiveWriter, DepthGoingBackUpNeverOverwritesUnlessTheMapAsks) {
    // Drilled to 1011, pulled back to 1010, and down again to 1012.
    const std::vector<std::pair<double, double>> pass = {{1010, 5},  {1011, 6}, {1010.5, 99},
                                                         {1010, 98}, {1011, 4}, {1012, 8}};
    struct Case {
        bool overwrite;
        float at1010, at1010_5, at1011, at1012;
        std::uint64_t kept;
    };
    const Case cases[] = {
        // The log as drilled: the trip's readings are kept out, and the reading back at the
        // sample still being filled combines with it (max).
        {false, 5, kNoSample, 6, 8, 2},
        // overwrite=yes: every pass writes what it reads.
        {true, 98, 99, 4, 8, 0},
    };
    for (const Case& c : cases) {
        LiveWell well;
        Writer w(well, gasMap(Combine::Max, c.overwrite));
        for (const auto& [depth, gas] : pass)
            w.feed({{108, depth}, {140, gas}});
        EXPECT_EQ(well.sample(".GAS", 100), c.at1010) << c.overwrite;
        EXPECT_EQ(well.sample(".GAS", 105), c.at1010_5) << c.overwrite;
        EXPECT_EQ(well.sample(".GAS", 110), c.at1011) << c.overwrite;
        EXPECT_EQ(well.sample(".GAS", 120), c.at1012) << c.overwrite;
        EXPECT_EQ(w.writer.counts().kept, c.kept) << c.overwrite;
    }
}

TEST(LiveWriter, SamplesAlreadyInTheWellAreKept) {
    LiveWell well;
    // An import filled the first five steps and one sample at 1050.
    ASSERT_TRUE(writeCurveSamples(well.session.file(".GAS"), 0, std::vector<float>(50, 1.0f)));
    ASSERT_TRUE(writeCurveSamples(well.session.file(".ROP"), 0, std::vector<float>(50, 2.0f)));
    ASSERT_TRUE(writeCurveSamples(well.session.file(".ROP"), 500, {3.0f}));
    Writer w(well, gasMap());
    w.feed({{108, 1003}, {140, 9}, {113, 9}});
    w.feed({{108, 1004.9}, {140, 9}, {113, 9}});
    w.feed({{108, 1005}, {140, 9}, {113, 9}});
    w.feed({{108, 1050}, {140, 9}, {113, 9}});
    w.feed({{108, 1051}, {140, 9}, {113, 9}});
    EXPECT_EQ(well.samples(".GAS", 0, 50), std::vector<float>(50, 1.0f));
    EXPECT_EQ(well.sample(".GAS", 50), 9.0f);
    EXPECT_EQ(well.samples(".ROP", 0, 50), std::vector<float>(50, 2.0f));
    // Index 50 (1005) is empty, but .ROP already holds a deeper value at 500, so the reading is
    // kept out. .GAS has nothing deeper and takes 9 there.
    EXPECT_EQ(well.sample(".ROP", 50), kNoSample); // above 1050, which holds a value
    EXPECT_EQ(well.sample(".ROP", 500), 3.0f);
    EXPECT_EQ(well.sample(".ROP", 510), 9.0f);
    // Six kept: .GAS at 1003 and 1004.9, and .ROP at 1003, 1004.9, 1005 and 1050.
    EXPECT_EQ(w.writer.counts().kept, 6u);
}

TEST(LiveWriter, BadReadingsAreCountedAndChangeNothing) {
    LiveWell well;
    const auto before = well.all(".GAS");
    WitsMap map = gasMap();
    // Code 1212 maps to a curve the well lacks, so open leaves one note, and any 1212 reading
    // later counts as noCurve.
    map.curves.push_back({1212, ".C1", Combine::Max}); // the well has no .C1
    Writer w(well, map);
    ASSERT_EQ(w.notes.size(), 1u);
    EXPECT_NE(w.notes[0].find("the well has no curve .C1; code 1212"), std::string::npos);

    // The first reading sets the depth to 1020, and each of the four added after it counts as
    // notNumber.
    WitsFrame notNumbers = frameOf({{108, 1020}});
    notNumbers.readings.push_back({140, false, 0});      // "0140abc"
    notNumbers.readings.push_back({113, true, -999.25}); // the no-sample value
    notNumbers.readings.push_back({140, true, 1e300});   // beyond a single
    notNumbers.readings.push_back({108, false, 0});      // a second depth that is no number
    struct Case {
        const char* what;
        WitsFrame frame;
        ReadingCounts want;
    };
    auto counts = [](std::uint64_t outside, std::uint64_t noDepth, std::uint64_t notNumber,
                     std::uint64_t unmapped, std::uint64_t noCurve) {
        ReadingCounts c;
        c.outside = outside;
        c.noDepth = noDepth;
        c.notNumber = notNumber;
        c.unmapped = unmapped;
        c.noCurve = noCurve;
        return c;
    };
    // The depth reading itself is never counted. Above the top, only the 140 reading counts as
    // outside, and below the bottom both 140 and 113 do. In the first case no frame has yet given
    // a depth.
    const Case cases[] = {
        {"no depth yet", frameOf({{140, 5}, {113, 6}}), counts(0, 2, 0, 0, 0)},
        {"above the top", frameOf({{108, 999.9}, {140, 5}}), counts(1, 0, 0, 0, 0)},
        {"below the bottom", frameOf({{108, 1100.01}, {140, 5}, {113, 1}}), counts(2, 0, 0, 0, 0)},
        {"not in the map", frameOf({{108, 1020}, {199, 5}, {121, 3}}), counts(0, 0, 0, 2, 0)},
        {"not numbers", notNumbers, counts(0, 0, 4, 0, 0)},
        {"no curve in the well", frameOf({{108, 1020}, {1212, 40}}), counts(0, 0, 0, 0, 1)},
    };
    ReadingCounts total;
    for (const Case& c : cases) {
        FrameOutcome out = w.writer.take(c.frame);
        ASSERT_TRUE(w.writer.flush());
        EXPECT_EQ(out.counts.outside, c.want.outside) << c.what;
        EXPECT_EQ(out.counts.noDepth, c.want.noDepth) << c.what;
        EXPECT_EQ(out.counts.notNumber, c.want.notNumber) << c.what;
        EXPECT_EQ(out.counts.unmapped, c.want.unmapped) << c.what;
        EXPECT_EQ(out.counts.noCurve, c.want.noCurve) << c.what;
        EXPECT_EQ(out.counts.written, 0u) << c.what;
        total += c.want;
    }
    EXPECT_EQ(well.all(".GAS"), before);
    EXPECT_EQ(w.writer.counts().skipped(), total.skipped());
    EXPECT_EQ(w.writer.counts().unmapped, total.unmapped);
    // The last depth is the 1020 of the final frames; the unreadable second depth did not replace
    // it.
    EXPECT_EQ(w.writer.lastDepth(), 1020);
}

TEST(LiveWriter, AFrameWithoutDepthIsPlacedAtTheLastDepth) {
    LiveWell well;
    Writer w(well, gasMap());
    w.feed({{108, 1030}, {113, 4}});
    // The depth comes from the last frame that had one, 1030, which is index 300.
    FrameOutcome out = w.writer.take(frameOf({{140, 55}})); // a chromatograph's own frame
    ASSERT_TRUE(w.writer.flush());
    EXPECT_FALSE(out.depthFromFrame);
    EXPECT_EQ(out.depth, 1030);
    EXPECT_EQ(well.sample(".GAS", 300), 55.0f);
}

// The write at 5000 makes a sync due at 6000, and the write at 5600 leaves it there. Nothing syncs
// at 5999, and at 6000 both written files sync. The last frame writes only .GAS, so finish adds
// one sync.
TEST(LiveWriter, FilesAreSyncedOnceTheOldestWriteIsASecondOld) {
    LiveWell well;
    FaultyFileSystem fs(localFileSystem());
    ManualClock clock;
    LiveWriter w(well.session, gasMap(), fs, clock);
    ASSERT_TRUE(w.open());
    EXPECT_FALSE(w.syncDueMs());
    clock.set(5000);
    w.take(frameOf({{108, 1001}, {140, 1}, {113, 2}}));
    ASSERT_TRUE(w.flush());
    EXPECT_EQ(well.sample(".GAS", 10), 1.0f); // written at once, not yet synced
    EXPECT_EQ(fs.syncs(), 0);
    EXPECT_EQ(w.syncDueMs(), 6000);
    clock.set(5600);
    w.take(frameOf({{108, 1002}, {140, 3}}));
    ASSERT_TRUE(w.flush());
    EXPECT_EQ(fs.syncs(), 0);
    EXPECT_EQ(w.syncDueMs(), 6000); // the oldest unsynced write decides
    clock.set(5999);
    ASSERT_TRUE(w.flush());
    EXPECT_EQ(fs.syncs(), 0);
    clock.set(6000);
    ASSERT_TRUE(w.flush());
    EXPECT_EQ(fs.syncs(), 2); // both curve files
    EXPECT_FALSE(w.syncDueMs());
    clock.set(9000);
    ASSERT_TRUE(w.flush()); // nothing new: nothing to sync
    EXPECT_EQ(fs.syncs(), 2);
    w.take(frameOf({{108, 1003}, {140, 4}}));
    ASSERT_TRUE(w.finish()); // the end of the feed syncs at once
    EXPECT_EQ(fs.syncs(), 3);
}

TEST(LiveWriter, SamplesThatCouldNotBeWrittenAreWrittenByTheNextFlush) {
    LiveWell well;
    FaultyFileSystem fs(localFileSystem());
    ManualClock clock;
    LiveWriter w(well.session, gasMap(), fs, clock);
    ASSERT_TRUE(w.open());
    w.take(frameOf({{108, 1001}, {140, 1}}));
    // The next write fails, so the flush reports an I/O error and index 10 stays empty. The sample
    // stays pending, and the following flush writes it together with the new one.
    fs.failWrite(1);
    Status s = w.flush();
    EXPECT_TRUE(s.isIOError()) << s.message();
    EXPECT_EQ(well.sample(".GAS", 10), kNoSample);
    w.take(frameOf({{108, 1002}, {140, 2}}));
    ASSERT_TRUE(w.flush());
    EXPECT_EQ(well.sample(".GAS", 10), 1.0f);
    EXPECT_EQ(well.sample(".GAS", 20), 2.0f);
}

TEST(LiveWriter, TheFeedLeavesSamplesTheUserEdited) {
    LiveWell well;
    Writer w(well, gasMap(Combine::Mean));
    std::vector<std::tuple<int, std::int64_t, std::int64_t>> heard;
    // The listener hears each written range as a slot and its first and last index: first the edit
    // of 120 to 121, last the feed's write of 122.
    w.writer.setWrittenListener(
        [&](int slot, std::int64_t a, std::int64_t b) { heard.emplace_back(slot, a, b); });
    w.writer.take(frameOf({{108, 1012}, {140, 10}}));
    // The user types over the sample the feed is filling, and one deeper, before the flush.
    ASSERT_TRUE(w.writer.writeEdited(".gas", 120, {3.5f, kNoSample}));
    ASSERT_TRUE(w.writer.flush());
    w.feed({{108, 1012}, {140, 20}});
    w.feed({{108, 1012.1}, {140, 30}});
    w.feed({{108, 1012.2}, {140, 40}});
    EXPECT_EQ(well.samples(".GAS", 120, 3), (std::vector<float>{3.5f, kNoSample, 40.0f}));
    EXPECT_EQ(w.writer.counts().edited, 2u);
    EXPECT_EQ(heard.front(), std::make_tuple(1, std::int64_t{120}, std::int64_t{121}));
    EXPECT_EQ(heard.back(), std::make_tuple(1, std::int64_t{122}, std::int64_t{122}));
    // An edit reaches a curve the well has, whether mapped or not; a curve the well lacks gives an
    // invalid argument.
    EXPECT_TRUE(w.writer.writeEdited(".TVD", 0, {1500.0f})); // a curve the feed does not write
    EXPECT_EQ(well.sample(".TVD", 0), 1500.0f);
    EXPECT_TRUE(w.writer.writeEdited(".SONIC", 0, {1.0f}).isInvalidArgument());
}

TEST(LiveWriter, WhileSuspendedFramesAreHeldAndWrittenOnTheWellAsItIsAfterwards) {
    LiveWell well;
    Writer w(well, gasMap());
    w.feed({{108, 1010}, {140, 1}});
    ASSERT_TRUE(w.writer.writeEdited(".GAS", 115, {7.0f}));
    ASSERT_TRUE(w.writer.suspend());
    EXPECT_TRUE(w.writer.suspended());
    w.writer.take(frameOf({{108, 1011.5}, {140, 2}}));
    w.writer.take(frameOf({{108, 1012}, {140, 3}}));
    // The frames taken while suspended are held, so this flush leaves index 120 empty.
    ASSERT_TRUE(w.writer.flush());
    EXPECT_EQ(well.sample(".GAS", 120), kNoSample);

    // Meanwhile the well is cropped to start at 1005: every curve file loses its first 50 samples.
    for (const char* ext : {".GAS", ".ROP", ".GAMMA", ".TVD"}) {
        // The well has 101 steps of ten samples, 1010 in all; dropping 50 leaves 960.
        std::vector<float> rest = well.samples(ext, 50, 960);
        // Each file is emptied first, so the remaining samples are rewritten from index 0.
        ASSERT_TRUE(fileio::writeWhole(well.session.file(ext), Bytes{}));
        ASSERT_TRUE(writeCurveSamples(well.session.file(ext), 0, rest));
    }
    WellSession cropped = well.session;
    cropped.header.TopDepth = 1005;
    // resume places samples from the new top: 1010 now sits at index 50, 1011.5 at 65 and 1012 at
    // 70. The held 1011.5 reading meets the user's 7 and is left out.
    ASSERT_TRUE(w.writer.resume(cropped));
    EXPECT_FALSE(w.writer.suspended());
    EXPECT_EQ(well.sample(".GAS", 50), 1.0f); // 1010
    EXPECT_EQ(well.sample(".GAS", 65), 7.0f); // the user's 1011.5 stays the user's
    EXPECT_EQ(well.sample(".GAS", 70), 3.0f); // 1012, held and written after the crop
    EXPECT_EQ(w.writer.counts().edited, 1u);
}

} // namespace
} // namespace zel
