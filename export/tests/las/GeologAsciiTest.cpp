#include "export/GeologAscii.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "export/tests/las/FixtureWell.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using testing::firstDifference;
using testing::readText;

// Runs a block with the current directory set to dir, then restores it.
template <class F> void inDirectory(const std::filesystem::path& dir, F f) {
    auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    f();
    std::filesystem::current_path(old);
}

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

TEST(GeologAscii, LeavesTheCurrentDirectoryAloneAndCopiesNoStaleSets) {
    testing::TempDir tmp;
    testing::SmallWell w;
    w.top = 100;
    w.bottom = 101;
    w.curves = {".ROP"}; // no gas curve
    WellPaths p = testing::writeSmallWell(tmp.path() / "NOGAS", w);
    std::filesystem::path work = tmp.path() / "work";
    std::filesystem::create_directories(work);
    const std::string stale = "*CONSTANTS\r\nSET = MUD_LOG\r\nfrom another well\r\n";
    fileio::writeWhole(work / "GAS.tmp", reinterpret_cast<const std::uint8_t*>(stale.data()), stale.size());
    clsExportGeologASCII asc;
    asc.units = "feet";
    asc.UWI = "X";
    asc.Drive = tmp.path();
    inDirectory(work, [&] { ASSERT_TRUE(asc.ExportWell(p.data.string()).ok()); });
    std::string dump = readText(tmp.path() / "NOGAS.well.GASC");
    EXPECT_EQ(dump.find("MUD_LOG"), std::string::npos);
    EXPECT_NE(dump.find("SET = LITH_ROP\r\n"), std::string::npos);
    EXPECT_NE(dump.find("DEPTH                feet   Real\r\n"), std::string::npos);
    // Only the stale file is there: nothing was written to, or removed from, the current directory.
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(work))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"GAS.tmp"});
}

TEST(GeologAscii, CoreDumpCarriesTheWellsUwi) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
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
    for (const auto& c : cases) {
        EXPECT_EQ(GeologText(c.in), c.geolog) << c.in;
        EXPECT_EQ(StripLeadingMarks(c.in), c.stripped) << c.in;
    }
    EXPECT_EQ(StripLeadingMarks("- " + std::string(600, 'x')).size(), 512u);
}

} // namespace
} // namespace zel
