/*
 * Tests replay sources that turn a LAS file or the demo well into rows of depth and WITS readings,
 * and the frame text written from those rows. A source is opened with a map of codes to curves,
 * then next() is called until it returns false. The demo test writes each row with
 * appendReplayFrame and reads the text back with WitsReader, to show that nothing changes on the
 * way.
 */
#include "wits/Replay.h"

#include <gtest/gtest.h>

#include "demo/DemoWell.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellRules.h"
#include "wellstore/tests/WellFixture.h"
#include "wits/WitsReader.h"

namespace zel {
namespace {

// Writes the text into the temp dir and returns its path; a failed write is only recorded as a
// failure, and the test goes on with the path.
std::filesystem::path writeText(const testing::TempDir& dir, const char* name, const std::string& text) {
    const auto p = dir.path() / name;
    EXPECT_TRUE(fileio::writeWhole(p, Bytes(text.begin(), text.end())));
    return p;
}

// Row two has a NULL gas value, row three a NULL depth and row four a ROP value that is not a
// number.
const char* kLas = "~Version\n"
                   "VERS. 2.0 :\n"
                   "WRAP. NO :\n"
                   "~Well\n"
                   "NULL. -999.25 :\n"
                   "~Curve\n"
                   "DEPT.M :\n"
                   "gas . : total gas\n"
                   "ROP .M/HR :\n"
                   "GR  .API :\n"
                   "~A\n"
                   "1000.0  12.5     3.1   80\n"
                   "1000.5  -999.25  3.2   81\n"
                   "-999.25 40       4     82\n"
                   "1001.0  13       junk  83\n";

TEST(Replay, ALasFileSendsTheCurvesTheMapNamesRowByRow) {
    testing::TempDir dir;
    std::unique_ptr<ReplaySource> src;
    ASSERT_TRUE(openLasReplay(writeText(dir, "run.las", kLas), defaultWitsMap(), src));
    // GR is not in the description: only curves the map sends are replayed, named as in the file
    // and given four-digit codes.
    EXPECT_EQ(src->description(), "gas as 0140, ROP as 0113");
    struct Row {
        double depth;
        WitsValues values;
    };
    const Row want[] = {
        {1000, {{140, 12.5}, {113, 3.1}}},
        {1000.5, {{113, 3.2}}}, // the NULL left out
        {1001, {{140, 13}}},    // the row without a depth not sent; a value no number left out
    };
    ReplayRow row;
    for (const Row& w : want) {
        ASSERT_TRUE(src->next(row));
        EXPECT_EQ(row.depth, w.depth);
        EXPECT_EQ(row.values, w.values) << w.depth;
    }
    // After the last row next() returns false and status() stays good, so the skipped rows and
    // values are not errors.
    EXPECT_FALSE(src->next(row));
    EXPECT_TRUE(src->status());
}

TEST(Replay, RefusalsNameTheFileAndWhatIsMissing) {
    testing::TempDir dir;
    std::unique_ptr<ReplaySource> src;
    WitsMap onlyC1;
    // .C1 is in neither the LAS file nor the demo well, so this map leaves nothing to send.
    onlyC1.curves = {{1212, ".C1", Combine::Max}};
    Status s = openLasReplay(writeText(dir, "run.las", kLas), onlyC1, src);
    EXPECT_FALSE(s);
    EXPECT_NE(s.message().find("run.las: no curve of the LAS file (gas, ROP, GR) is one the map sends (.C1)"),
              std::string::npos)
        << s.message();
    s = openLasReplay(writeText(dir, "notes.txt", "just text\n"), defaultWitsMap(), src);
    EXPECT_FALSE(s);
    EXPECT_NE(s.message().find("notes.txt"), std::string::npos) << s.message();
    s = openDemoReplay(onlyC1, src);
    EXPECT_NE(s.message().find("no curve of the demo well"), std::string::npos) << s.message();
}

TEST(Replay, TheDemoWellIsSentSampleBySampleAndReadsBackAsItsSamples) {
    std::unique_ptr<ReplaySource> src;
    WitsMap map = defaultWitsMap();
    ASSERT_TRUE(openDemoReplay(map, src));
    EXPECT_EQ(src->description(), "GAS as 0140, ROP as 0113");

    testing::TempDir dir;
    ASSERT_TRUE(writeDemoWell(dir.path() / "DEMO"));
    WellSession demo;
    ASSERT_TRUE(openWellFolder(dir.path() / "DEMO", demo));
    std::vector<float> gas, rop;
    // All samples of the demo well: stepSpan()+1 steps of kSamplesPerStep samples each, one replay
    // row per sample.
    const std::size_t n = static_cast<std::size_t>(demo.stepSpan() + 1) * kSamplesPerStep;
    ASSERT_TRUE(readCurveSamples(demo.file(".GAS"), 0, n, gas));
    ASSERT_TRUE(readCurveSamples(demo.file(".ROP"), 0, n, rop));

    // Every row written as a frame and read back gives the demo's depth and samples exactly.
    std::string text;
    ReplayRow row;
    std::size_t rows = 0;
    while (src->next(row)) {
        // Rows are 0.2 apart from 1000, so row 5 lies at 1001.
        ASSERT_DOUBLE_EQ(row.depth, 1000 + static_cast<double>(rows) * 0.2) << rows;
        appendReplayFrame(text, map, row);
        ++rows;
    }
    ASSERT_EQ(rows, n);
    WitsReader reader;
    std::size_t i = 0;
    reader.feed(text, [&](const WitsFrame& f) {
        // Each frame holds the depth (code 108), then gas, then ROP, in the order of the map.
        ASSERT_EQ(f.readings.size(), 3u);
        EXPECT_EQ(f.readings[0].code, 108);
        // Comparing as float shows that the frame text keeps enough digits to give back each
        // stored sample exactly.
        EXPECT_EQ(static_cast<float>(f.readings[1].value), gas[i]) << i;
        EXPECT_EQ(static_cast<float>(f.readings[2].value), rop[i]) << i;
        ++i;
    });
    EXPECT_EQ(i, n);
}

TEST(FrameText, LinesOfCodeAndShortestValueEndedByCrLf) {
    std::string s;
    // The value 1.0/3 checks for the shortest text that reads back as the same double, here
    // sixteen threes; each line is the four-digit code and then the value.
    appendWitsFrame(s, {{108, 1000.5}, {140, 12}, {1212, -0.25}, {113, 1.0 / 3}});
    EXPECT_EQ(s, "&&\r\n01081000.5\r\n014012\r\n1212-0.25\r\n01130.3333333333333333\r\n!!\r\n");
}

} // namespace
} // namespace zel
