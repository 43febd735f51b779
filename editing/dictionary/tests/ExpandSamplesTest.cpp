/*
 * Tests expandSamples, which turns the descriptions linked from the depth records of an interval
 * into report lines, writes them to an .SPL1 file beside the data file and appends them to an
 * .SPL2 file. It also tests expandIntervalDepth, which snaps a typed depth onto the step, and
 * askExpandInterval, which prompts for the interval through a gateway. The fixture builds a small
 * well, writes description records into its .ltxt file and links each one by setting
 * LithoTextRecNo on the depth record of its step. The cases cover rewriting and appending, an
 * interval with no descriptions, a cancel and a failed write that both leave the files as they
 * were, and refused intervals.
 */
#include <gtest/gtest.h>

#include "editing/dictionary/ExpandSamples.h"
#include "platform/FaultyFileSystem.h"
#include "platform/testing/ScriptedGateway.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextRecords.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// A missing word cancels the expansion.
class CancelOnMissing : public MissingWords {
  public:
    // Giving no longhand stops the expansion, so the cancel test below gets a cancelled status.
    std::optional<std::string> longhandFor(const std::string&, std::string_view) override {
        return std::nullopt;
    }
};

// An absent file reads as "<missing>", so a test can tell it from a file that exists and is empty.
std::string readText(const std::filesystem::path& p) {
    Bytes b;
    if (!fileio::exists(p))
        return "<missing>";
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // returning void.
    EXPECT_TRUE(fileio::readWhole(p, b));
    return std::string(b.begin(), b.end());
}

void writeText(const std::filesystem::path& p, const std::string& s) {
    // ASSERT_TRUE only returns from this helper on failure; the calling test goes on.
    ASSERT_TRUE(fileio::writeWhole(p, reinterpret_cast<const std::uint8_t*>(s.data()), s.size()));
}

// A well from 1000 to 1100 m at 1:1200 (a step of 5 m, 21 records) with three descriptions.
class ExpandSamplesWell : public ::testing::Test {
  protected:
    void SetUp() override {
        WellPaths p = testing::writeSmallWell(dir.path() / "W", {1000, 1100, 1200, "meter", {".GAS"}});
        well.headerPath = p.header;
        well.dataPath = p.data;
        ASSERT_TRUE(loadWellFiles(well));
        // The record numbers that link computes assume this 5 m step.
        ASSERT_EQ(well.step, 5.0f);
        describe(1000, 1, "1000-1005 ss, vf gr.");
        describe(1010, 2, "1010 sh, gy.");
        // A record written with zero bytes after its text instead of blanks.
        LithoTextRecord r;
        r.InUse = -1;
        std::string t = "1050 ss vf";
        // The expected line for 1050 keeps "very fine", so the bytes after the text end the last
        // word just as blanks would.
        std::copy(t.begin(), t.end(), r.Text.raw.begin());
        ASSERT_TRUE(writeLithoText(well.file(".ltxt"), 3, r));
        link(1050, 3);
    }
    void describe(double depth, std::int16_t m, const std::string& text) {
        LithoTextRecord r;
        r.InUse = -1;
        r.IntervalTop = static_cast<float>(depth);
        r.Text.set(text);
        ASSERT_TRUE(writeLithoText(well.file(".ltxt"), m, r));
        link(depth, m);
    }
    void link(double depth, std::int16_t m) {
        std::vector<DepthRecord> recs;
        // The top of 1000 and the step of 5 repeat the well's shape and must change with it.
        auto n = recordForDepth(depth, 1000, 5);
        // The record is read first so that only its link changes and its other fields are written
        // back as they were.
        ASSERT_TRUE(readDepthRecords(well.dataPath, n, 1, recs));
        recs[0].LithoTextRecNo = m;
        ASSERT_TRUE(writeDepthRecords(well.dataPath, n, recs));
    }
    std::filesystem::path spl1() const { return withSuffix(well.dataPath, ".SPL1"); }
    std::filesystem::path spl2() const { return withSuffix(well.dataPath, ".SPL2"); }

    testing::TempDir dir;
    WellSession well;
    Dictionary words{{{"ss", "sandstone", "1"},
                      {"vf", "very fine", "1"},
                      {"gr", "grained", "1"},
                      {"sh", "shale", "1"},
                      {"gy", "grey", "1"}}};
};

TEST_F(ExpandSamplesWell, WritesTheLinesOfTheIntervalToSpl1AndAppendsThemToSpl2) {
    ListMissingWords missing;
    ExpandedSamples out;
    ASSERT_TRUE(expandSamples(well, 1000, 1040, words, missing, &out));
    const std::string first = "1000-1005 \tsandstone, very fine grained.  \r\n"
                              "1010 \tshale, grey.  \r\n";
    // 1000 to 1040 at 5 m is (1040 - 1000) / 5 + 1 = 9 steps.
    EXPECT_EQ(out.steps, 9);
    EXPECT_EQ(readText(spl1()), first);
    EXPECT_EQ(readText(spl2()), first);

    // The second run starts at 1005, so the link at 1000 falls outside it and only 1010 and 1050
    // are reported.
    ASSERT_TRUE(expandSamples(well, 1005, 1100, words, missing, &out));
    const std::string second = "1010 \tshale, grey.  \r\n"
                               "1050 \tsandstone very fine \r\n";
    EXPECT_EQ(readText(spl1()), second) << ".SPL1 holds the last run only";
    EXPECT_EQ(readText(spl2()), first + second) << ".SPL2 collects every run";
    EXPECT_TRUE(missing.words().empty());
}

TEST_F(ExpandSamplesWell, AnIntervalWithoutDescriptionsEmptiesSpl1AndLeavesSpl2) {
    writeText(spl1(), "old\r\n");
    writeText(spl2(), "kept\r\n");
    ListMissingWords missing;
    // The descriptions are linked at 1000, 1010 and 1050, so 1060 to 1100 yields no line: .SPL1 is
    // emptied and .SPL2 is not touched.
    ASSERT_TRUE(expandSamples(well, 1060, 1100, words, missing));
    EXPECT_EQ(readText(spl1()), "");
    EXPECT_EQ(readText(spl2()), "kept\r\n");
}

TEST_F(ExpandSamplesWell, ACancelOrAFailedWriteLeavesBothFilesAsTheyWere) {
    writeText(spl1(), "old\r\n");
    writeText(spl2(), "kept\r\n");
    // "zzz" is not in the dictionary, so CancelOnMissing is asked for it and stops the run.
    describe(1020, 4, "1020 zzz");
    CancelOnMissing cancel;
    Status s = expandSamples(well, 1000, 1100, words, cancel);
    EXPECT_TRUE(s.isCancelled()) << s.message();
    EXPECT_EQ(readText(spl1()), "old\r\n");
    EXPECT_EQ(readText(spl2()), "kept\r\n");

    FaultyFileSystem faulty(localFileSystem());
    UseFileSystem use(faulty);
    ListMissingWords missing;
    // The write fails partway, after 20 bytes; the test requires both files to be unchanged
    // afterwards.
    faulty.crashAfterBytes(20);
    s = expandSamples(well, 1000, 1100, words, missing);
    EXPECT_TRUE(s.isIOError()) << s.message();
    // Reset first, so that reading the files back does not fail as well while the faulty file
    // system is still in use.
    faulty.reset();
    EXPECT_EQ(readText(spl1()), "old\r\n");
    EXPECT_EQ(readText(spl2()), "kept\r\n");
}

TEST_F(ExpandSamplesWell, RefusesAnIntervalOutsideTheWellOrNotAscending) {
    // 995 starts above the top, 1105 ends below the bottom of 1100, and the last two are an empty
    // and a descending interval.
    const std::pair<double, double> bad[] = {{995, 1050}, {1000, 1105}, {1050, 1050}, {1060, 1050}};
    for (auto [from, to] : bad) {
        ListMissingWords missing;
        Status s = expandSamples(well, from, to, words, missing);
        EXPECT_TRUE(s.isInvalidArgument()) << from << " " << to;
        // The fixture never writes .SPL1, so a refused interval must not create it.
        EXPECT_FALSE(fileio::exists(spl1()));
    }
}

TEST(ExpandIntervalDepth, RoundsToAWholeNumberThenDownToTheStep) {
    struct Case {
        double typed, step, depth;
    };
    // A depth is rounded to a whole number and then down to a multiple of the step: 1233.6 gives
    // 1234 and then 1230; 1239.5 gives 1240; 1233.4 at step 2 gives 1233 and then 1232; -0.2 gives
    // 0.
    const Case cases[] = {
        {1233.6, 5, 1230}, {1234.4, 5, 1230}, {1235, 5, 1235},    {1239.5, 5, 1240},
        {1233.5, 1, 1234}, {1233.4, 2, 1232}, {1001, 0.2f, 1001}, {-0.2, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(expandIntervalDepth(c.typed, c.step), c.depth) << c.typed << " step " << c.step;
}

TEST_F(ExpandSamplesWell, AsksForTheIntervalUntilItLiesInsideTheWell) {
    testing::ScriptedGateway gw;
    // The inputs come in start and end pairs. 1050 and 1052 both snap to 1050, giving an empty
    // interval, and 1233.6 snaps to 1230, below the well. In the last pair 1003.6 snaps to 1000
    // and "1100abc" is accepted as 1100.
    gw.inputs = {std::string("900"),    std::string("1050"), // start above the well
                 std::string("1050"),   std::string("1052"), // both snap to 1050
                 std::string("1233.6"), std::string("1100"), // start below the well
                 std::string("1003.6"), std::string("1100abc")};
    auto interval = askExpandInterval(gw, well);
    ASSERT_TRUE(interval);
    EXPECT_DOUBLE_EQ(interval->from, 1000);
    EXPECT_DOUBLE_EQ(interval->to, 1100);
    // Every scripted answer has been used, so each refused pair was asked again in full.
    EXPECT_TRUE(gw.inputs.empty());
    EXPECT_EQ(gw.texts().front(), "Enter start of interval to report");
    EXPECT_EQ(gw.texts()[1], "Enter end of interval to report");

    // Giving no input to the second prompt cancels, and askExpandInterval returns nothing.
    gw.inputs = {std::string("1000"), std::nullopt};
    EXPECT_FALSE(askExpandInterval(gw, well));
}

} // namespace
} // namespace zel
