// zelcli extend, crop, erase and save-as, and their refusal while the window holds the well.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/testing/FileBytes.h"
#include "platform/testing/ToolRun.h"
#include "wellstore/WellLock.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing::runTool;
using testing::shellQuoted;

using testing::readFile;

std::string zelcli(const std::string& args) {
    // ZELCLI_PATH must be defined at build time as the path to the built tool.
    return std::string(ZELCLI_PATH) + " " + args;
}

TEST(MaintainCli, CropIsRefusedWhileTheWindowHoldsTheWellAndRunsAfter) {
    testing::TempDir tmp;
    const fs::path well = tmp.path() / "W";
    WellPaths p = testing::writeSmallWell(well, testing::SmallWell{1000, 2000});
    const std::string before = readFile(p.data);
    const std::string crop = zelcli("crop " + shellQuoted(well.string()) + " --top 1203 --bottom 1896");
    {
        // A shared lock held in the test process stands in for the program's window holding the
        // well.
        WellLock window = WellLock::shared(well);
        ASSERT_TRUE(window.held());
        auto refused = runTool(crop);
        EXPECT_NE(refused.status, 0);
        EXPECT_NE(refused.out.find("is open in the program"), std::string::npos) << refused.out;
        // The refused crop must not have touched the data file.
        EXPECT_EQ(readFile(p.data), before);
    }
    // The lock is released at the end of the block above, so the same command now runs.
    auto done = runTool(crop);
    ASSERT_EQ(done.status, 0) << done.out;
    // The tool prints the kept range after snapping, which is 1200 to 1900 here.
    EXPECT_EQ(done.out, "1200 1900\n");
    EXPECT_EQ(testing::readHeader(p.header).TopDepth, 1200.0f);
}

TEST(MaintainCli, ExtendEraseAndSaveAs) {
    testing::TempDir tmp;
    const fs::path well = tmp.path() / "W", home = tmp.path() / "home";
    fs::create_directories(home);
    WellPaths p = testing::writeSmallWell(well, testing::SmallWell{1000, 2000});
    const std::string w = shellQuoted(well.string());

    auto extend = runTool(zelcli("extend " + w + " --bottom 2103"));
    ASSERT_EQ(extend.status, 0) << extend.out;
    EXPECT_EQ(testing::readHeader(p.header).BottomDepth, 2100.0f);
    // After the first extend the bottom is 2100, so asking for 2100 again is not greater and is
    // refused.
    auto same = runTool(zelcli("extend " + w + " --bottom 2100"));
    EXPECT_NE(same.status, 0);
    EXPECT_NE(same.out.find("New enddepth must be greater than old enddepth"), std::string::npos) << same.out;

    // --fields accepts both a record field name and a curve file extension.
    EXPECT_EQ(runTool(zelcli("erase " + w + " --from 1500 --to 1510 --fields oilstain,.GAS")).status, 0);
    auto bad = runTool(zelcli("erase " + w + " --from 1500 --to 1510 --fields colour"));
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.out.find("--fields: 'colour' is not one of depthcolumn, engtext,"), std::string::npos)
        << bad.out;
    auto illegal = runTool(zelcli("erase " + w + " --from 1510 --to 1500 --fields oilstain"));
    // A reversed range is a usage error and exits with status 2.
    EXPECT_EQ(illegal.status, 2);
    EXPECT_NE(illegal.out.find("--to: 1500 lies above --from 1510"), std::string::npos) << illegal.out;

    // --home comes before the subcommand. The copy's name is stored in capitals, as folder
    // home/COPY holding COPY.well.
    const std::string saveAs = zelcli("--home " + shellQuoted(home.string()) + " save-as " + w + " copy");
    ASSERT_EQ(runTool(saveAs).status, 0);
    EXPECT_EQ(readFile(home / "COPY" / "COPY.well"), readFile(p.data));
    EXPECT_NE(runTool(saveAs).status, 0); // exists: only with --replace
    // With --replace, the existing copy does not stop the save.
    EXPECT_EQ(runTool(saveAs + " --replace").status, 0);
    // A name with a folder puts the copy there; the well-name rule still holds for its last part.
    const fs::path elsewhere = tmp.path() / "elsewhere";
    auto there = runTool(zelcli("save-as " + w + " " + shellQuoted((elsewhere / "copy2").string())));
    ASSERT_EQ(there.status, 0) << there.out;
    EXPECT_EQ(readFile(elsewhere / "COPY2" / "COPY2.well"), readFile(p.data));
    auto dotted = runTool(zelcli("save-as " + w + " " + shellQuoted((elsewhere / "w.2").string())));
    EXPECT_NE(dotted.status, 0) << dotted.out;
    // Neither the upper-case nor the lower-case name may have been created by the refused save.
    EXPECT_FALSE(fs::exists(elsewhere / "W.2"));
    EXPECT_FALSE(fs::exists(elsewhere / "w.2"));
}

// Numbers that are not finite, or depths beyond the well's limits, are refused at once and leave
// the well as it was: "erase --from nan" once ran forever, "--to nan" reported success, and
// "extend --bottom 1e30" made a well that no command opened again, crop included. Each run is
// given a few seconds, so that a hang fails rather than stalls the suite.
TEST(MaintainCli, BadNumbersAreRefusedAtOnceAndTheWellStillOpens) {
    testing::TempDir tmp;
    const fs::path well = tmp.path() / "W";
    WellPaths p = testing::writeSmallWell(well, testing::SmallWell{1000, 2000});
    const std::string w = shellQuoted(well.string());
    const std::string data = readFile(p.data), header = readFile(p.header);
    const std::string notNumber = "' is not a plain decimal number";
    const std::string outside = " is outside this well's 1000\u20132000 m";
    const std::string limit = " is outside 0\u201399999";
    const struct {
        std::string args, message;
        int status;
    } cases[] = {
        {"erase " + w + " --from nan --to 1510 --fields oilstain,.GAS", "--from: 'nan" + notNumber, 2},
        {"erase " + w + " --from 1500 --to nan --fields oilstain,.GAS", "--to: 'nan" + notNumber, 2},
        {"erase " + w + " --from -inf --to 1510 --fields oilstain", "--from: '-inf" + notNumber, 2},
        {"erase " + w + " --from 1500 --to 1e30 --fields oilstain", "--to: 1e30 is outside", 2},
        {"erase " + w + " --from 1500 --to 2500 --fields oilstain", "--to: 2500" + outside, 2},
        {"erase " + w + " --from -9223372036854775808 --to 1510 --fields .GAS",
         "--from: -9223372036854775808 is outside", 2},
        {"extend " + w + " --bottom 1000020", "--bottom: 1000020" + limit, 2},
        {"extend " + w + " --bottom 1e30", "--bottom: 1e30" + limit, 2},
        {"extend " + w + " --bottom 2147483648", "--bottom: 2147483648" + limit, 2},
        {"extend " + w + " --bottom 9223372036854775808", "--bottom: 9223372036854775808" + limit, 2},
        {"extend " + w + " --bottom inf", "--bottom: 'inf" + notNumber, 2},
        {"crop " + w + " --top 1000 --bottom 1e30", "--bottom: 1e30" + limit, 2},
        {"crop " + w + " --top nan --bottom 1500", "--top: 'nan" + notNumber, 2},
        {"crop " + w + " --top 1500 --bottom 1200", "--bottom: 1200 lies above --top 1500", 2},
    };
    for (const auto& c : cases) {
        // timeout ends a run that hangs, so the check sees a nonzero status instead of the suite
        // stalling.
        auto run = runTool("timeout 20 " + zelcli(c.args));
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.args << "\n" << run.out;
        // Data and header must both be unchanged after every refusal.
        EXPECT_EQ(readFile(p.data), data) << c.args;
        EXPECT_EQ(readFile(p.header), header) << c.args;
    }
    // A crop over part of the well must still work afterwards, so the well still opens.
    auto crop = runTool("timeout 20 " + zelcli("crop " + w + " --top 1000 --bottom 1500"));
    EXPECT_EQ(crop.status, 0) << crop.out;
}

} // namespace
} // namespace zel
