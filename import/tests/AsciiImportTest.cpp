/*
 * Feeds text from memory to AsciiImportData against the ImportWell fixture and checks which
 * samples of which curves change. Depth maps to samples at ten per metre from 1000 m, so 1001.5 m
 * is sample 15. settings() builds the eight column slots, where 0 leaves a slot out and columns
 * count from 1. Further cases cover rounding, header lines, .TVD stepping, refused columns,
 * tallies, the preview and the column boxes.
 */
#include "import/AsciiImport.h"

#include <gtest/gtest.h>

#include "import/tests/ImportFixture.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"

namespace zel {
namespace {

using testing::ImportWell;
using Idx = std::vector<std::int64_t>;

// The session is the fixture's, so runs on one well add up: changed() reports every sample written
// so far.
Status run(const ImportWell& w, const std::string& text, const AsciiImportSettings& s, AsciiImportResult& r) {
    MemorySource src(text);
    return AsciiImportData(src, w.session, s, nullptr, r);
}

AsciiImportSettings settings(int header, int depth, std::array<int, 8> cols) {
    AsciiImportSettings s;
    s.headerLines = header;
    s.depthColumn = depth;
    s.columns = cols;
    return s;
}

TEST(AsciiImport, WritesColumnsAtTheNearestSample) {
    ImportWell w;                               // .GAS .ROP .GAMMA .TVD, 1000 to 1100 m, step 1
    const char* text = "1000.0,12.345,45\n"     // header count 0: the first line is data
                       "1001.504 -0.125 7\n"    // depth rounds to 1001.5
                       "date 1002 12-05-2004\n" // "12-05-2004" is one value, read as 12
                       "1003 5\n"               // no third column: .ROP keeps its sample
                       "999.99 1 1\n"           // above the top
                       "1099.9 8 9\n"           // the last row that is written
                       "1100 8 9\n";            // the last step is never written
    AsciiImportResult r;
    ASSERT_TRUE(run(w, text, settings(0, 1, {2, 3, 0, 0, 0, 0, 0, 0}), r));
    EXPECT_EQ(r.linesRead, 7);
    EXPECT_EQ(r.linesWritten, 5);
    auto gas = w.samples(".GAS");
    EXPECT_FLOAT_EQ(gas[0], 12.35f);
    EXPECT_FLOAT_EQ(gas[15], -0.13f);
    EXPECT_FLOAT_EQ(gas[20], 12);
    EXPECT_EQ(w.changed(".GAS"), (Idx{0, 15, 20, 30, 999}));
    EXPECT_EQ(w.changed(".ROP"), (Idx{0, 15, 999}));
    EXPECT_TRUE(w.changed(".GAMMA").empty());
}

// Each value is rounded from its text, so "1.005" gives 1.01 although its double is just below
// 1.005. Row i sits at depth 1001 + i, sample 10 * (1 + i).
TEST(AsciiImport, ValuesAreRoundedFromTheTextAsRead) {
    struct Case {
        const char* text;
        float sample;
    };
    // Ties whose double lies just below the halfway point, and their negatives.
    const Case cases[] = {{"109.005", 109.01f}, {"-109.005", -109.01f}, {"1.005", 1.01f},
                          {"-2.675", -2.68f},   {"0.285", 0.29f},       {"12.3449", 12.34f}};
    ImportWell w;
    std::string text;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        text += std::to_string(1001 + i) + " " + cases[i].text + "\n";
    AsciiImportResult r;
    ASSERT_TRUE(run(w, text, settings(0, 1, {2}), r));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(w.sample(".GAS", 10 * (1 + static_cast<std::int64_t>(i))), cases[i].sample)
            << cases[i].text;
}

TEST(AsciiImport, HeaderLinesAreSkippedAndDepthColumnZeroReadsNothing) {
    ImportWell w;
    AsciiImportResult r;
    // Two header lines skip 1001 and 1002, leaving only 1003 at sample 30; depth column 0 then
    // writes nothing.
    ASSERT_TRUE(run(w, "1001 1\n1002 2\n1003 3\n", settings(2, 1, {2}), r));
    EXPECT_EQ(w.changed(".GAS"), (Idx{30}));
    ASSERT_TRUE(run(w, "1004 4\n", settings(0, 0, {2}), r));
    EXPECT_EQ(w.changed(".GAS"), (Idx{30}));
}

TEST(AsciiImport, TvdInSlotsOneToFiveIsSteppedElsewherePointByPoint) {
    const char* text = "1000 900\n"
                       "1002 0\n" // value 0: no segment, but the row becomes the previous one
                       "1004 902\n"
                       "1006 903\n";
    {
        // In slot 4, (1004, 902) to (1006, 903) is stepped with increment 1 * 1 / 2 = 0.5, writing
        // 902, 902.5 and 903 at samples 40, 50 and 60. The zero at 1002 blocks the segments on
        // either side of it.
        ImportWell w; // .TVD in slot 4
        AsciiImportResult r;
        ASSERT_TRUE(run(w, text, settings(0, 1, {0, 0, 0, 2}), r));
        EXPECT_EQ(w.changed(".TVD"), (Idx{40, 50, 60}));
        EXPECT_FLOAT_EQ(w.sample(".TVD", 50), 902.5f);
    }
    {
        // In slot 6 each row is written as read, the 0 at sample 20 included.
        ImportWell w({1000, 1100, 240, "meter", {".GAS", ".ROP", ".GAMMA", ".SP", ".CNL", ".TVD"}});
        AsciiImportResult r;
        ASSERT_TRUE(run(w, text, settings(0, 1, {0, 0, 0, 0, 0, 2}), r));
        EXPECT_EQ(w.changed(".TVD"), (Idx{0, 20, 40, 60}));
        EXPECT_EQ(w.sample(".TVD", 20), 0);
    }
}

TEST(AsciiImport, MissingCurveFilesAreCreatedEmpty) {
    ImportWell w;
    std::filesystem::remove(w.session.file(".GAMMA"));
    AsciiImportResult r;
    // The missing .GAMMA file is created empty even though no column feeds it.
    ASSERT_TRUE(run(w, "1001 1\n", settings(0, 1, {2}), r));
    EXPECT_EQ(fileio::size(w.session.file(".GAMMA")), 0u);
    EXPECT_EQ(w.changed(".GAS"), (Idx{10}));
}

// A column that no line has is refused before anything is written, also the curve files that
// are missing; a line shorter than a column another line has is no refusal.
TEST(AsciiImport, AColumnNoLineHasIsRefused) {
    const std::string values =
        " (a value is a run of digits, signs and points; any other character separates values)";
    struct Case {
        const char* text;
        AsciiImportSettings settings;
        std::string message; // empty: imported
    };
    const Case cases[] = {
        {"1001 1 2\n", settings(0, 1, {5}),
         "The file has no column 5 for .GAS: its lines hold at most 3 values" + values},
        {"1001 1\n", settings(0, 3, {2}),
         "The file has no column 3 for the depth: its lines hold at most 2 values" + values},
        {"1001/1/2\n1002/3/4\n", settings(0, 1, {2}), ""}, // slashes separate values
        {"1001-1-2\n1002-3-4\n", settings(0, 1, {2}),
         "The file has no column 2 for .GAS: its lines hold at most 1 value" + values}, // dashes do not
        {"depth gas\n", settings(1, 1, {2}), "The file has no lines after its 1 header lines"},
        {"1001 1\n1002 2 3\n", settings(0, 1, {2, 3}), ""},
    };
    // Each case uses a fresh well without .GAMMA: a refusal must leave that file uncreated and
    // .GAS unchanged, and an accepted import creates it.
    for (const Case& c : cases) {
        ImportWell w;
        std::filesystem::remove(w.session.file(".GAMMA"));
        AsciiImportResult r;
        EXPECT_EQ(run(w, c.text, c.settings, r).message(), c.message) << c.text;
        EXPECT_EQ(fileio::exists(w.session.file(".GAMMA")), c.message.empty()) << c.text;
        if (!c.message.empty()) {
            EXPECT_TRUE(w.changed(".GAS").empty()) << c.text;
        }
    }
}

TEST(AsciiImport, TalliesRowsPerStepAndTheDepthsRead) {
    ImportWell w;
    AsciiImportResult r;
    // 900 is above the well, so 4 rows count toward the steps. 1001, 1001.5 and 1001.52 share one
    // depth step, and the last two round to sample 15, so one is replaced. The shallowest depth
    // still counts 900.
    ASSERT_TRUE(run(w, "900 1\n1001 1\n1001.5 2\n1001.52 3\n1003 4\n", settings(0, 1, {2}), r));
    EXPECT_EQ(r.steps.rows(), 4);
    EXPECT_EQ(r.steps.mostRowsPerStep(), 3);
    EXPECT_EQ(r.steps.replaced(), 1); // 1001.5 and 1001.52 share a sample: 3 is kept
    EXPECT_FLOAT_EQ(w.sample(".GAS", 15), 3);
    EXPECT_EQ(r.shallowest, 900);
    EXPECT_EQ(r.deepest, 1003);
}

TEST(AsciiImport, PreviewShowsTheFirstFiftyLinesNumbered) {
    std::string text;
    for (int i = 1; i <= 60; ++i)
        text += "row " + std::to_string(i) + "\r\n";
    // The preview numbers the first 50 lines as "Line N  " and keeps their CRLF endings.
    MemorySource src(text);
    std::string preview;
    ASSERT_TRUE(AsciiPreviewData(src, preview));
    EXPECT_EQ(preview.substr(0, 20), "Line 1  row 1\r\nLine ");
    EXPECT_NE(preview.find("Line 50  row 50\r\n"), std::string::npos);
    EXPECT_EQ(preview.find("Line 51"), std::string::npos);
}

TEST(AsciiImport, ColumnBoxes) {
    struct Case {
        const char* text;
        int n;
    };
    // columnNumber trims spaces; empty text, letters, trailing characters and negatives all give
    // 0.
    const Case cases[] = {{"3", 3}, {" 12 ", 12}, {"", 0}, {"abc", 0}, {"2x", 0}, {"-1", 0}, {"0", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(columnNumber(c.text), c.n) << c.text;
}

} // namespace
} // namespace zel
