/*
 * Tests the Geolog DAT track-file writer clsExportGeologDAT through exportDat, which sets the well
 * path, the output file and the curve entries before CreateDATFile. The fixture's output must
 * match a checked-in WELL.DAT. A missing header extension is taken as blank, while an unreadable
 * one stops the export before the file exists. Lithology intervals close only where the code
 * changes, a code outside its table fails with no file, and the fixed-width number and text
 * helpers are checked.
 */
#include "export/GeologDat.h"

#include <gtest/gtest.h>

#include "export/tests/las/FixtureWell.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using testing::firstDifference;
using testing::readText;

// Only curves ticked in ticks become entries; the tests that pass {} tick none, so their files
// carry no curve tracks.
Status exportDat(const WellSession& s, const std::filesystem::path& out, const CurveTicks& ticks) {
    clsExportGeologDAT dat;
    dat.Well = s.dataPath.string();
    dat.Outfile = out;
    dat.setCurveEntries(s, ticks);
    return dat.CreateDATFile();
}

TEST(GeologDat, FixtureWellMatchesTheHandWrittenTrackFile) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    Status st = exportDat(s, tmp.path() / "WELL.DAT", testing::fixtureTicks());
    ASSERT_TRUE(st.ok()) << st.message();
    std::string expected = readText(testing::fixtureExpected("WELL.DAT"));
    std::string actual = readText(tmp.path() / "WELL.DAT");
    EXPECT_EQ(expected, actual) << firstDifference(expected, actual);
    // That the tracks are joined in memory, with no track files written anywhere, is checked for
    // every writer in ExportJobTest.
}

// The header extension is read only when it is there: a missing one leaves the surface
// coordinates' continuation blank, one that cannot be read stops the export before WELL.DAT.
TEST(GeologDat, AMissingExtensionIsBlankAnUnreadableOneStopsTheExport) {
    enum class Extension { Missing, Folder };
    for (Extension e : {Extension::Missing, Extension::Folder}) {
        testing::TempDir tmp;
        WellSession s = testing::writeFixtureWell(tmp.path());
        const std::filesystem::path extension = extensionPath(s.headerPath);
        // The extension is always removed first, so the Folder case puts a folder in its place:
        // the path exists but cannot be read as a file.
        std::filesystem::remove(extension);
        if (e == Extension::Folder)
            std::filesystem::create_directories(extension);
        Status st = exportDat(s, tmp.path() / "WELL.DAT", testing::fixtureTicks());
        if (e == Extension::Missing) {
            ASSERT_TRUE(st.ok()) << st.message();
            EXPECT_NE(readText(tmp.path() / "WELL.DAT").find("Surface Coordinates   520 m S of N line\r\n"),
                      std::string::npos);
        } else {
            EXPECT_TRUE(st.isIOError()) << st.message();
            EXPECT_NE(st.message().find(extension.string()), std::string::npos) << st.message();
            // No WELL.DAT is written, so the extension is read before the output file is created.
            EXPECT_FALSE(fileio::exists(tmp.path() / "WELL.DAT"));
        }
    }
}

// Bottom is top plus one less than the record count, so n records start at 500. No curves are set,
// and the given records are then written from record 1.
WellSession smallWell(const std::filesystem::path& dir, std::vector<DepthRecord> recs) {
    testing::SmallWell w;
    w.top = 500;
    w.bottom = 500 + static_cast<double>(recs.size()) - 1;
    w.curves = {};
    WellPaths p = testing::writeSmallWell(dir, w);
    writeDepthRecords(p.data, 1, recs);
    WellSession s;
    s.dataPath = p.data;
    s.headerPath = p.header;
    loadWellFiles(s);
    return s;
}

// Splits on CRLF and keeps the lines of one track, joined with "\n" to keep expected strings
// short; text after the last CRLF is not checked.
std::string trackLines(const std::string& file, const std::string& track) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t e; (e = file.find("\r\n", start)) != std::string::npos; start = e + 2) {
        std::string line = file.substr(start, e - start);
        if (line.find("CHOICE_DATUM   " + track) != std::string::npos)
            out += line + "\n";
    }
    return out;
}

TEST(GeologDat, LithologyIntervalsCloseOnlyWhenTheCodeChanges) {
    testing::TempDir tmp;
    // All three records carry code 26 in both halves, so no change occurs and track 4408 gets no
    // interval line.
    std::vector<DepthRecord> same(3);
    for (auto& r : same)
        r.LithUpper = r.LithLower = 26;
    WellSession s = smallWell(tmp.path() / "SAME", same);
    ASSERT_TRUE(exportDat(s, tmp.path() / "same.dat", {}).ok());
    EXPECT_EQ(trackLines(readText(tmp.path() / "same.dat"), "4408"), "");

    // The first record changes from 5 to 3 within itself and the second stays at 3, so a single
    // interval from 500.00 to 500.50 is expected.
    std::vector<DepthRecord> change(2);
    change[0].LithUpper = 5;
    change[0].LithLower = 3;
    change[1].LithUpper = change[1].LithLower = 3;
    s = smallWell(tmp.path() / "CHANGE", change);
    ASSERT_TRUE(exportDat(s, tmp.path() / "change.dat", {}).ok());
    EXPECT_EQ(trackLines(readText(tmp.path() / "change.dat"), "4408"),
              "    500.00   CHOICE_DATUM   4408       500.00    500.50  1216\n");
}

// Each case gives one field of the second record a value the writer has no table entry for; the
// export must fail and leave no file.
TEST(GeologDat, CodeOutsideItsTableStopsTheExport) {
    struct Case {
        const char* what;
        void (*set)(DepthRecord&);
    } cases[] = {
        {"oil stain", [](DepthRecord& r) { r.OilStain = 5; }},
        {"porosity type", [](DepthRecord& r) { r.PorosityType = 10; }},
        {"roundness", [](DepthRecord& r) { r.Roundness = 5; }},
        {"sorting", [](DepthRecord& r) { r.Sorting = 4; }},
        {"lithology", [](DepthRecord& r) { r.LithLower = 39; }},
    };
    for (const auto& c : cases) {
        testing::TempDir tmp;
        std::vector<DepthRecord> recs(2);
        c.set(recs[1]);
        WellSession s = smallWell(tmp.path() / "BAD", recs);
        Status st = exportDat(s, tmp.path() / "bad.dat", {});
        EXPECT_FALSE(st.ok()) << c.what;
        EXPECT_FALSE(fileio::exists(tmp.path() / "bad.dat")) << c.what;
    }
}

TEST(GeologDat, NumberFieldsAndTexts) {
    // D10 right-aligns two decimals in ten characters and D14 in fourteen, so 12.375 rounds to
    // "12.38".
    EXPECT_EQ(D10(1000), "   1000.00");
    EXPECT_EQ(D10(0.5f), "      0.50");
    EXPECT_EQ(D10(-999.25f), "   -999.25");
    EXPECT_EQ(D10(-1234567.5f), "1234567.50"); // a longer text keeps its last ten characters
    EXPECT_EQ(D14(12.375f), "         12.38");
    // DatText drops the leading dot and letter, the CR and LF, the tab and the final high byte,
    // but keeps 0x7f.
    EXPECT_EQ(DatText(".LTrip\r\nnow caf\xE9"), "Tripnow caf");
    EXPECT_EQ(DatText("\tplain\x7f"), "plain\x7f");
}

} // namespace
} // namespace zel
