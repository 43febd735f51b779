/*
 * Tests of the LAS writer and its text helpers. Most cases write the fixture well into a temporary
 * folder with CreateLAS and then inspect the written text. The helpers lines and rowsAfter split
 * that text at CRLF and pick one line relative to a section marker. The remaining cases call the
 * geology-column and text-formatting functions directly, with no files involved.
 */
#include "export/LasWriter.h"

#include "export/LasText.h"

#include <gtest/gtest.h>

#include "export/tests/las/FixtureWell.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using testing::firstDifference;
using testing::readText;

// Splits only at CRLF pairs. Text after the last CRLF is not returned, and a lone LF stays inside
// its line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t e; (e = text.find("\r\n", start)) != std::string::npos; start = e + 2)
        out.push_back(text.substr(start, e - start));
    return out;
}

// Returns the line n places after the first line that starts with marker and still has n lines
// after it. rfind(marker, 0) == 0 is the prefix test. When no such line exists, it returns the
// "<no row>" sentinel, which tests compare against.
std::string rowsAfter(const std::string& text, const std::string& marker, std::size_t n) {
    auto l = lines(text);
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i].rfind(marker, 0) == 0 && i + n < l.size())
            return l[i + n];
    return "<no row>";
}

// Each version has its own step row: V2 uses row 0 and V3 uses row 1. The whole file must match
// byte for byte, and firstDifference shows where it does not.
TEST(LasWriter, FixtureWellMatchesTheHandWrittenFiles) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    struct Case {
        LasVersion version;
        int row;
        const char* expected;
    } cases[] = {{LasVersion::V2, 0, "FIXTURE_v2.las"}, {LasVersion::V3, 1, "FIXTURE_v3.las"}};
    for (const auto& c : cases) {
        LasExportOptions o;
        o.version = c.version;
        o.stepRow = c.row;
        o.curves = testing::fixtureTicks();
        o.file = tmp.path() / c.expected;
        ASSERT_TRUE(CreateLAS(s, o).ok());
        std::string expected = readText(testing::fixtureExpected(c.expected));
        std::string actual = readText(o.file);
        EXPECT_EQ(expected, actual) << c.expected << ": " << firstDifference(expected, actual);
    }
}

// Default options tick no curve. The V2 data header and the first row are then padded to 15
// characters. The line after DEPTH.M is already the ~A line, so the curve section holds only the
// depth.
TEST(LasWriter, NoCurveTickedWritesDepthAndGeologyOnly) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    LasExportOptions o;
    o.file = tmp.path() / "none.las";
    ASSERT_TRUE(CreateLAS(s, o).ok());
    std::string v2 = readText(o.file);
    EXPECT_EQ(rowsAfter(v2, "~A", 0), "~A DEPTH" + std::string(7, ' '));
    EXPECT_EQ(rowsAfter(v2, "~A", 1), "1000.00" + std::string(8, ' '));
    EXPECT_EQ(rowsAfter(v2, "DEPTH.M", 1), "~A DEPTH" + std::string(7, ' '));

    // V3 with step row 1 follows the depth with the LITHO definition. The second data row of the
    // first record, 1000.50, still carries the geology columns: 13 tabs in all.
    o.version = LasVersion::V3;
    o.stepRow = 1;
    ASSERT_TRUE(CreateLAS(s, o).ok());
    std::string v3 = readText(o.file);
    EXPECT_EQ(rowsAfter(v3, "DEPTH.M", 1),
              "LITHO." + std::string(36, ' ') + ": 2 LITHOLOGY                {S}");
    std::string row = rowsAfter(v3, "~ASCII", 2);
    EXPECT_EQ(row.rfind("1000.50  \t\"SS\"\t", 0), 0u) << row;
    EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 13); // the depth's and twelve columns'
}

// For each step row, the GAS column of record 1001 is read from offset 14. It skips perRecord rows
// of record 1000, which come first after the "~A" header line.
TEST(LasWriter, OutputStepRowsAggregateSamples) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    // Record 1001 holds GAS samples 12.375 3 4 5 6 | 1 2 .5 .25 .125.
    struct Case {
        int row;
        std::vector<std::string> gas; // the GAS column of the rows of record 1001
    } cases[] = {
        {0, {" 12.38 "}},
        {1, {" 12.38 ", " 2 "}},
        {2, {" 12.38 ", " 5 ", " 6 ", " 2 ", " .25 "}},
        {3, {" 12.38 ", " 3 ", " 4 ", " 5 ", " 6 ", " 1 ", " 2 ", " .5 ", " .25 ", " .13 "}},
        {9, {" 12.38 "}}, // any other row counts as row 0
    };
    for (const auto& c : cases) {
        LasExportOptions o;
        o.stepRow = c.row;
        o.curves = testing::fixtureTicks();
        o.file = tmp.path() / "rows.las";
        ASSERT_TRUE(CreateLAS(s, o).ok());
        std::size_t perRecord = c.gas.size();
        for (std::size_t i = 0; i < perRecord; ++i) {
            std::string row = rowsAfter(readText(o.file), "~A", 1 + perRecord + i);
            EXPECT_EQ(row.substr(14, c.gas[i].size()), c.gas[i])
                << "row " << c.row << " line " << i << ": " << row;
        }
    }
}

TEST(LasWriter, DepthBelowOneHasNoLeadingZero) {
    testing::TempDir tmp;
    testing::SmallWell w;
    w.top = 0;
    w.bottom = 2;
    w.curves = {};
    WellSession s;
    WellPaths p = testing::writeSmallWell(tmp.path() / "SHALLOW", w);
    s.dataPath = p.data;
    s.headerPath = p.header;
    ASSERT_TRUE(loadWellFiles(s).ok());
    LasExportOptions o;
    o.stepRow = 1;
    o.file = tmp.path() / "shallow.las";
    ASSERT_TRUE(CreateLAS(s, o).ok());
    std::string text = readText(o.file);
    // Builds a 15-character row: the depth padded to the 14-column zone plus one space.
    auto row = [](const std::string& depth) { return depth + std::string(14 - depth.size() + 1, ' '); };
    EXPECT_EQ(rowsAfter(text, "~A", 1), row(".00"));
    EXPECT_EQ(rowsAfter(text, "~A", 2), row(".50"));
    EXPECT_EQ(rowsAfter(text, "~A", 3), row("1.00"));
    EXPECT_EQ(rowsAfter(text, "~A", 5), row("2.00"));
    EXPECT_EQ(rowsAfter(text, "~A", 6), "<no row>");
    EXPECT_NE(text.find("STRT.M" + std::string(12, ' ') + "0 :"), std::string::npos);
    EXPECT_NE(text.find("STEP.M" + std::string(11, ' ') + "0.50:"), std::string::npos);
}

// The UWI is followed by the NTS location. V2 writes both joined whole, while V3 writes only the
// UWI.
TEST(LasWriter, LongUwiIsWholeInVersion2AndCutInVersion3) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    s.header.Uwi.set("100/07-12-047-25W4/0");
    s.header.NtsLocation[0].set("2ABCD");
    LasExportOptions o;
    o.file = tmp.path() / "uwi.las";
    ASSERT_TRUE(CreateLAS(s, o).ok());
    EXPECT_NE(readText(o.file).find("UWI.     100/07-12-047-25W4/02ABCD" + std::string(40, ' ') + ":UNIQUE"),
              std::string::npos);
    o.version = LasVersion::V3;
    ASSERT_TRUE(CreateLAS(s, o).ok());
    EXPECT_NE(readText(o.file).find("UWI  .   100/07-12-047-25W4/0" + std::string(45, ' ') + ":UNIQUE"),
              std::string::npos);
}

// The codes 12 and 33 give "B" and "Sid". The code 200 is outside the symbol table, so the call
// fails and the line ends after the columns written so far.
TEST(LasWriter, GeologyColumnsStopAtACodeOutsideItsTable) {
    const Las3CodeTables t = LoadLAS3CodeTables();
    DepthRecord r;
    r.LithUpper = 12;
    r.SymbolsUpper = {33, 200, 16};
    r.Roundness = 5;
    std::string line;
    EXPECT_FALSE(WriteLAS3GeologyColumns(line, t, "/nonexistent/X.well", r, 0).ok());
    EXPECT_EQ(line, "\"B\"\t\"Sid\"\t");

    // Here every column before roundness is zero and comes out as a quoted blank. Roundness 5
    // gives "" and sorting 3 gives "P". The out-of-table oil stain then stops the row.
    DepthRecord round;
    round.Roundness = 5; // above 4: an empty quoted text
    round.Sorting = 3;
    round.OilStain = 9; // outside the oil-stain table: the row's columns end here
    line.clear();
    EXPECT_FALSE(WriteLAS3GeologyColumns(line, t, "/nonexistent/X.well", round, 0).ok());
    EXPECT_EQ(line, "\" \"\t\" \"\t\" \"\t\" \"\t\" \"\t\"\"\t\"P\"\t");
}

// Record 1, whose rows are 1000.00 and 1000.50, gets the lithology code 77. CreateLAS still
// succeeds. The upper row ends right after its curve columns, and the lower row keeps its geology
// columns.
TEST(LasWriter, RowWithABadCodeEndsAfterTheCurves) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    std::vector<DepthRecord> recs;
    readDepthRecords(s.dataPath, 1, 1, recs);
    recs[0].LithUpper = 77;
    writeDepthRecords(s.dataPath, 1, recs);
    LasExportOptions o;
    o.version = LasVersion::V3;
    o.stepRow = 1;
    o.curves = testing::fixtureTicks();
    o.file = tmp.path() / "bad.las";
    ASSERT_TRUE(CreateLAS(s, o).ok());
    std::string text = readText(o.file);
    // -999.25 is the usual LAS null value.
    EXPECT_EQ(rowsAfter(text, "~ASCII", 1), "1000.00  \t-999.25   \t 2.5   \t ");
    std::string lower = rowsAfter(text, "~ASCII", 2);
    EXPECT_EQ(lower.rfind("1000.50  \t-999.25   \t 2.5   \t\"SS\"\t\"Glau\"\t", 0), 0u) << lower;
}

// With an empty dataPath, CreateLAS reports success but creates no file.
TEST(LasWriter, BlankDataPathWritesNothing) {
    testing::TempDir tmp;
    WellSession s;
    LasExportOptions o;
    o.file = tmp.path() / "x.las";
    EXPECT_TRUE(CreateLAS(s, o).ok());
    EXPECT_FALSE(fileio::exists(o.file));
}

// FormatLAS trims and pads to 65 characters and leaves a longer text whole. PadLAS3Description
// pads or cuts to 30 characters before "{F}". FlattenText trims, turns CR LF or a lone CR into a
// literal \n, and drops tabs and other control characters.
TEST(LasText, FormatsAndFlattensTexts) {
    EXPECT_EQ(FormatLAS("  Acme\n  "), "Acme" + std::string(61, ' '));
    EXPECT_EQ(FormatLAS(std::string(70, 'x')), std::string(70, 'x'));
    EXPECT_EQ(PadLAS3Description(": 2 GAS"), ": 2 GAS" + std::string(23, ' ') + "{F}");
    EXPECT_EQ(PadLAS3Description(std::string(35, 'y')), std::string(30, 'y') + "{F}");
    EXPECT_EQ(FlattenText(" a\r\nb\tc\x0c\x01 "), "a \\n bc");
    EXPECT_EQ(FlattenText("\r"), "\\n");
}

} // namespace
} // namespace zel
