/*
 * Runs the command-line "export" command through runZelcliCommand and compares what it writes with
 * the expected fixture files the dialog tests use. A return of 0 means the export ran; any other
 * value means the arguments were refused. The second test feeds argument lists that must each be
 * refused and checks that no PPDM output was left behind.
 */
#include "export/cli/ExportCommand.h"

#include <gtest/gtest.h>

#include "app/cli/ZelcliDispatch.h"

#include "export/tests/las/FixtureWell.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using testing::readText;

TEST(ExportCommand, WritesWhatTheDialogWrites) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    std::string well = (tmp.path() / "FIXTURE").string(), out = (tmp.path() / "out").string();
    // One run writes four outputs into out: LAS 3.0 as v3.las with curves 1 and 2, then PPDM,
    // Geolog ASCII and Geolog DAT.
    ASSERT_EQ(runZelcliCommand("export", runExportCommand, ZEL_PROGRAM_DIR,
                               {well, "--to", out, "--las", "3.0", "--file", "v3.las", "--curves", "1,2",
                                "--ppdm", "--geolog-asc", "--geolog-dat"}),
              0);
    // 3.0 without --step takes row 1, as a click on "3.0" does.
    EXPECT_EQ(readText(tmp.path() / "out" / "v3.las"), readText(testing::fixtureExpected("FIXTURE_v3.las")));
    EXPECT_EQ(readText(tmp.path() / "out" / "rock_com.txt"),
              readText(testing::fixtureExpected("ppdm/rock_com.txt")));
    EXPECT_EQ(readText(tmp.path() / "out" / "FIXTURE.well.GASC"),
              readText(testing::fixtureExpected("FIXTURE.well.GASC")));
    EXPECT_EQ(readText(tmp.path() / "out" / "WELL.DAT"), readText(testing::fixtureExpected("WELL.DAT")));

    // Without --file, the LAS output takes the name Export.las in the --to folder, as the check
    // below shows.
    ASSERT_EQ(
        runZelcliCommand("export", runExportCommand, ZEL_PROGRAM_DIR,
                         {well, "--to", out, "--las", "2.0", "--step", "0", "--curves", "1,2", "--replace"}),
        0);
    EXPECT_EQ(readText(tmp.path() / "out" / "Export.las"),
              readText(testing::fixtureExpected("FIXTURE_v2.las")));
}

TEST(ExportCommand, RefusesBadArgumentsAndBlankUwi) {
    testing::TempDir tmp;
    testing::SmallWell w;
    WellPaths p = testing::writeSmallWell(tmp.path() / "NOUWI", w);
    std::string well = (tmp.path() / "NOUWI").string(), out = (tmp.path() / "out").string();
    // Every list here must be refused. The last one names a real well, but writeSmallWell leaves
    // its header without a UWI.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {well},
        {well, "--to"},
        {well, "--to", out, "--las", "4.0"},
        {well, "--to", out, "--step", "1"},
        {well, "--to", out, "--las", "2.0", "--step", "7"},
        {well, "--to", out, "--curves", "0,9"},
        {well, "--to", out, "--bogus"},
        {(tmp.path() / "MISSING").string(), "--to", out},
        {well, "--to", out, "--ppdm"}, // the header has no UWI
    };
    for (const auto& args : bad) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_NE(runZelcliCommand("export", runExportCommand, ZEL_PROGRAM_DIR, args), 0) << joined;
    }
    // None of the refused runs left PPDM's interval.txt behind, not even the one that got as far
    // as asking for PPDM.
    EXPECT_FALSE(fileio::exists(tmp.path() / "out" / "interval.txt"));
}

} // namespace
} // namespace zel
