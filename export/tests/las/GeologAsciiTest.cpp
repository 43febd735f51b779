/*
 * Tests the Geolog ASCII writer clsExportGeologASCII and its text helpers. Each run sets units,
 * UWI and Drive before ExportWell, which writes .GASC dumps into Drive. The fixture well's dump
 * must match a checked-in file byte for byte, and a run over an in-memory layer must add only the
 * dump. A core's dump must carry the UWI given in asc.UWI, and GeologText and StripLeadingMarks
 * are checked on sample texts.
 */
#include "export/GeologAscii.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "export/tests/las/FixtureWell.h"
#include "platform/MemFileSystem.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using testing::firstDifference;
using testing::readText;

TEST(GeologAscii, FixtureWellMatchesTheHandWrittenDump) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    clsExportGeologASCII asc;
    asc.units = "meters";
    asc.UWI = std::string(s.header.Uwi.rawView());
    asc.Drive = tmp.path();
    ASSERT_TRUE(asc.ExportWell(s.dataPath.string()).ok());
    std::string expected = readText(testing::fixtureExpected("FIXTURE.well.GASC"));
    std::string actual = readText(tmp.path() / "FIXTURE.well.GASC");
    EXPECT_EQ(expected, actual) << firstDifference(expected, actual);
}

// The sets are built in memory: a stale set file of an earlier run, lying where a name without a
// folder would go, is neither copied into the dump nor touched, and the dump is all that is written.
TEST(GeologAscii, CopiesNoStaleSetsAndWritesOnlyTheDump) {
    MemFileSystem mem;
    UseFileSystem use(mem);
    WellSession s = testing::writeFixtureWell("/w");
    // With no gas curve, the dump's sets begin at LITH_ROP, which the checks below rely on.
    ASSERT_TRUE(mem.remove(withSuffix(s.dataPath, ".GAS"))); // no gas curve
    const std::string stale = "*CONSTANTS\r\nSET = MUD_LOG\r\nfrom another well\r\n";
    // The stale file has no folder, where a set written by bare name would land; its MUD_LOG set
    // must not appear in the dump.
    mem.put("GAS.tmp", MemFileSystem::Content(stale.begin(), stale.end()));
    ASSERT_TRUE(mem.createDirectories("/out"));
    // The layer's files after the run must be the files before it plus the one dump, so any
    // scratch file would show.
    std::vector<std::string> expected = mem.files();
    expected.push_back("/out/FIXTURE.well.GASC");
    std::sort(expected.begin(), expected.end());
    clsExportGeologASCII asc;
    asc.units = "feet";
    asc.UWI = "X";
    asc.Drive = "/out";
    ASSERT_TRUE(asc.ExportWell(s.dataPath.string()).ok());
    std::string dump = readText("/out/FIXTURE.well.GASC");
    EXPECT_EQ(dump.find("MUD_LOG"), std::string::npos);
    EXPECT_NE(dump.find("SET = LITH_ROP\r\n"), std::string::npos);
    EXPECT_NE(dump.find("DEPTH                feet   Real\r\n"), std::string::npos);
    EXPECT_EQ(mem.files(), expected);
    EXPECT_EQ(readText("GAS.tmp"), stale);
}

TEST(GeologAscii, CoreDumpCarriesTheWellsUwi) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    // Core 2 gets a header with its own UWI and a 0.2 span holding two default records; the dump
    // must still show the well's UWI.
    WellPaths core = wellPathsFor(tmp.path() / "FIXTURE", LogKind::Core, 2);
    WellHeader h;
    h.Uwi.set("CORE OWN UWI");
    h.TopDepth = 1001;
    h.BottomDepth = 1001.2f;
    h.Units.set("meter");
    fileio::writeWhole(core.header, h.encode());
    writeDepthRecords(core.data, 1, std::vector<DepthRecord>(2));
    clsExportGeologASCII asc;
    asc.units = "meters";
    asc.UWI = std::string(s.header.Uwi.rawView());
    asc.Drive = tmp.path();
    ASSERT_TRUE(asc.ExportWell(s.dataPath.string()).ok());
    std::string dump = readText(tmp.path() / "FIXTURE.core2.GASC");
    EXPECT_NE(dump.find("UWI =100/07-12 047-25W4/\r\n"), std::string::npos) << dump;
    // Core step 0.2: two records, halves of 0.1.
    EXPECT_NE(dump.find("1001.20  1001.30  ''  -  "), std::string::npos) << dump;
}

TEST(GeologAscii, TextRules) {
    struct Case {
        std::string in;
        std::string geolog;
        std::string stripped;
    } cases[] = {
        {"[1000-1001] Sand", "[1000-1001] Sand", "Sand"},
        {"1000.5 - 1001 Shale\r\nhard", "1000.5 - 1001 Shale \\n hard", "Shale \\n hard"},
        {"  say \"no\"  ", "say '' no''", "say \"no\""},
        {"\x01\x0c"
         "a\tb",
         "ab", "ab"},
        {"123 456", "123 456", ""},
    };
    // Each input is checked under both rules; the last case shows that a text of only numbers
    // strips to empty.
    for (const auto& c : cases) {
        EXPECT_EQ(GeologText(c.in), c.geolog) << c.in;
        EXPECT_EQ(StripLeadingMarks(c.in), c.stripped) << c.in;
    }
    // Stripping "- " from 601 characters still leaves more than 512, so the result is capped at
    // 512.
    EXPECT_EQ(StripLeadingMarks("- " + std::string(600, 'x')).size(), 512u);
}

} // namespace
} // namespace zel
