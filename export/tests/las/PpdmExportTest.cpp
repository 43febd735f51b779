/*
 * Tests of clsExportPPDM.ExportWell, which writes the seven text files of kFiles into the Drive
 * folder for the well at the given data path. The fixture well is compared with hand-written
 * files. Unit cases build small wells with chosen accessory codes, or add a core next to the well.
 * The last test checks the code-mapping functions for each half-step column against a table of
 * values.
 */
#include "export/PpdmExport.h"

#include <gtest/gtest.h>

#include "export/tests/las/FixtureWell.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using testing::firstDifference;
using testing::readText;

// The files compared one by one with the expected files kept under "ppdm/".
const char* const kFiles[] = {"interval.txt", "fossil.txt",   "rock_com.txt",        "grain_si.txt",
                              "major_ro.txt", "sub_inte.txt", "rock_com_convert.txt"};

TEST(PpdmExport, FixtureWellMatchesTheHandWrittenFiles) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    clsExportPPDM ppdm;
    ppdm.UWI = std::string(s.header.Uwi.rawView());
    ppdm.Drive = tmp.path();
    ASSERT_TRUE(ppdm.ExportWell(s.dataPath.string()).ok());
    for (const char* f : kFiles) {
        std::string expected = readText(testing::fixtureExpected(std::string("ppdm/") + f));
        std::string actual = readText(tmp.path() / f);
        EXPECT_EQ(expected, actual) << f << ": " << firstDifference(expected, actual);
    }
}

// Each case must still report success while leaving the output folder empty. The folder is removed
// and recreated before each case, so files from an earlier case cannot hide a write.
TEST(PpdmExport, WritesNothingWithoutUwiHeaderOrWellPath) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    struct Case {
        std::string uwi;
        std::string path;
    } cases[] = {
        {"     ", s.dataPath.string()},                                   // blank UWI
        {"100/07-12", (tmp.path() / "FIXTURE" / "FIXTURE.txt").string()}, // neither .WELL nor .CORE
        {"100/07-12", (tmp.path() / "NOWELL" / "NOWELL.well").string()},  // no header file
    };
    for (const auto& c : cases) {
        std::filesystem::path out = tmp.path() / "out";
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        clsExportPPDM ppdm;
        ppdm.UWI = c.uwi;
        ppdm.Drive = out;
        EXPECT_TRUE(ppdm.ExportWell(c.path).ok());
        EXPECT_TRUE(std::filesystem::is_empty(out)) << c.path;
    }
}

// Depth records of a meter well at scale 240 (step 1); every half carries the given accessories.
WellPaths wellWithSymbols(const std::filesystem::path& dir, double top,
                          const std::vector<std::array<int, 6>>& halves, int lith) {
    testing::SmallWell w;
    w.top = top;
    // Each entry of halves becomes one record at step 1. For example, four entries from top 0 give
    // bottom 3.
    w.bottom = top + static_cast<double>(halves.size()) - 1;
    w.curves = {};
    WellPaths p = testing::writeSmallWell(dir, w);
    // Only the UWI of the written header changes. The header is read back, edited and rewritten
    // whole.
    WellHeader h = testing::readHeader(p.header);
    h.Uwi.set("100 02/03 04");
    fileio::writeWhole(p.header, h.encode());
    std::vector<DepthRecord> recs(halves.size());
    for (std::size_t i = 0; i < halves.size(); ++i) {
        // Both halves of every record get the same lithology. The upper half takes symbols 0–2 of
        // the entry and the lower half takes symbols 3–5.
        recs[i].LithUpper = recs[i].LithLower = static_cast<std::uint8_t>(lith);
        for (int k = 0; k < 3; ++k) {
            recs[i].SymbolsUpper[k] = static_cast<std::uint8_t>(halves[i][k]);
            recs[i].SymbolsLower[k] = static_cast<std::uint8_t>(halves[i][3 + k]);
        }
    }
    writeDepthRecords(p.data, 1, recs);
    return p;
}

TEST(PpdmExport, ComponentRunsOpenAcrossEmptyHalvesAndCloseOnOthers) {
    testing::TempDir tmp;
    // The expected UWI field: the 12-character UWI padded to 30.
    const std::string U = "100 02/03 04" + std::string(18, ' ');
    // A run starting at depth 0 is still a run; runs still open at the end are not written.
    WellPaths p = wellWithSymbols(
        tmp.path() / "RUNS", 0,
        {{16, 0, 0, 16, 0, 0}, {0, 0, 0, 0, 0, 0}, {4, 4, 0, 104, 0, 0}, {17, 0, 0, 0, 0, 0}}, 19);
    clsExportPPDM ppdm;
    ppdm.UWI = "100 02/03 04";
    ppdm.Drive = tmp.path();
    ASSERT_TRUE(ppdm.ExportWell(p.data.string()).ok());
    // Only two rock components are written, at .00 and 2.00, each with its own percentage.
    EXPECT_EQ(readText(tmp.path() / "rock_com.txt"), "UWI------------------       -----TOP RT CO PCT\r\n" +
                                                         U + ".00 D  GL 12.50\r\n" + U +
                                                         "2.00 D  BY 50.00\r\n");
    EXPECT_EQ(readText(tmp.path() / "fossil.txt"),
              "UWI------------------        -----TOP RT FO PCT\r\n" + U + "2.50 D  B  12.50\r\n");
    // The condensed intervals: a single rock letter gives one interval from the first to the last top.
    EXPECT_EQ(readText(tmp.path() / "rock_com_convert.txt"), ".00 2.00  D\r\n");
}

// A core file (kind Core, number 1) sits in the well's folder with its own UWI. The exported
// interval uses the UWI given to ppdm.UWI, and the core's top 1001 and base 1001.40 replace the
// well's depths.
TEST(PpdmExport, CoresCarryTheWellUwiAndReplaceTheWellsFiles) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    WellPaths core = wellPathsFor(tmp.path() / "FIXTURE", LogKind::Core, 1);
    WellHeader h;
    h.Uwi.set("CORE OWN UWI");
    h.TopDepth = 1001;
    h.BottomDepth = 1001.4f;
    h.DisplayScale = 240;
    h.Units.set("meter");
    fileio::writeWhole(core.header, h.encode());
    writeDepthRecords(core.data, 1, std::vector<DepthRecord>(3));
    clsExportPPDM ppdm;
    ppdm.UWI = std::string(s.header.Uwi.rawView());
    ppdm.Drive = tmp.path();
    ASSERT_TRUE(ppdm.ExportWell(s.dataPath.string()).ok());
    // The fixture well's UWI as written, padded to 30 characters.
    const std::string U = "100/07-12 047-25W4/" + std::string(11, ' ');
    EXPECT_EQ(readText(tmp.path() / "interval.txt"),
              "UWI-----------------          -----TOP ----BASE\r\n" + U + "1001.00 1001.40\r\n");
    // Core step 0.2: halves of 0.1 up to the core's bottom.
    std::string sub = readText(tmp.path() / "sub_inte.txt");
    // The last sub-interval ends at the core's bottom, 1001.40, and none starts there.
    EXPECT_NE(sub.find(U + "1001.30   1001.40\r\n"), std::string::npos) << sub;
    EXPECT_EQ(sub.find("1001.40   1001.50"), std::string::npos) << sub;
}

// Each value runs through all four mappings. An empty string means the value has no code in that
// column. For example, 4 has a roundness but no sorting code, and 64 has no code in any column.
TEST(PpdmExport, CodesOfTheHalfStepColumns) {
    struct Case {
        int value;
        const char* roundness;
        const char* sorting;
        const char* porosity;
        const char* grain;
    } cases[] = {{0, "", "", "", ""},    {1, "1", "W", "1", "2"}, {3, "3", "P", "2", "4"},
                 {4, "4", "", "4", "6"}, {15, "", "", "7", "8"},  {16, "", "", "8", "9"},
                 {31, "", "", "8", "9"}, {32, "", "", "", "C"},   {63, "", "", "", "C"},
                 {64, "", "", "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ppdmRoundness(c.value), c.roundness) << c.value;
        EXPECT_EQ(ppdmSorting(c.value), c.sorting) << c.value;
        EXPECT_EQ(ppdmPorosity(c.value), c.porosity) << c.value;
        EXPECT_EQ(ppdmGrainSize(c.value), c.grain) << c.value;
    }
    // The expected weights: "BY2" gives 25, "21" gives 12.5, and an empty code gives 0.
    EXPECT_EQ(componentWeight("BY2"), 25.0);
    EXPECT_EQ(componentWeight("21"), 12.5);
    EXPECT_EQ(componentWeight(""), 0.0);
}

} // namespace
} // namespace zel
