#include "import/LasImport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "import/LasHeader.h"
#include "import/tests/ImportFixture.h"
#include "platform/testing/ScriptedGateway.h"
#include "session/numbers/NumberParsing.h"
#include "wellstore/CurveFile.h"

namespace zel {
namespace {

using testing::ImportWell;

// A LAS 2.0 file with the given curve lines (mnemonic.unit) and data rows.
std::string las(const std::vector<std::string>& curves, const std::string& rows,
                const std::string& null = "-999.25", const std::string& wrap = "NO") {
    std::string s = "~VERSION INFORMATION\n VERS. 2.0 : CWLS\n WRAP. " + wrap + " : x\n~WELL INFORMATION\n";
    if (!null.empty())
        s += "NULL. " + null + " : NULL VALUE\n";
    s += "~CURVE INFORMATION\n";
    for (const auto& c : curves)
        s += c + " : curve\n";
    return s + "~A\n" + rows;
}

Status import(const std::string& text, const std::vector<int>& slots, const WellSession& session,
              LasImportResult& result, ProgressSink* progress = nullptr) {
    MemorySource src(text);
    return ImportLASData(src, slots, session, progress, result);
}

// Slots: GAS is slot 1, ROP 2, GAMMA 3, TVD 4 in the small well.
TEST(ImportLASData, WritesRowsInRangeAtTheNearestSample) {
    ImportWell w;
    writeCurveSamples(w.session.file(".GAS"), 20, {5.0f}); // a value the null row overwrites
    std::string rows = "999.0   1.0   2.0\n"               // above the top: read, not written
                       "1000.0  12.345 3\n"
                       "1001.5  -0.125 4\n"
                       "1002.0  -999.2500 5\n" // the NULL value writes -999.25
                       "1100.0  7 8\n"         // exactly the end depth: first sample of the last record
                       "1100.1  9 9\n";        // below the bottom
    LasImportResult r;
    ASSERT_TRUE(import(las({"DEPT.M", "GAS.U", "ROP.U"}, rows), {kDepthSlot, 1, 2}, w.session, r));
    EXPECT_EQ(r.rowsRead, 6);
    EXPECT_EQ(r.rowsWritten, 4);
    EXPECT_EQ(r.rowsOutside, 2);
    auto gas = w.samples(".GAS");
    EXPECT_FLOAT_EQ(gas[0], 12.35f);
    EXPECT_FLOAT_EQ(gas[15], -0.13f);
    EXPECT_EQ(gas[20], kNoSample);
    EXPECT_FLOAT_EQ(gas[1000], 7);
    EXPECT_EQ(w.changed(".GAS"), (std::vector<std::int64_t>{0, 15, 1000}));
    EXPECT_EQ(w.changed(".ROP"), (std::vector<std::int64_t>{0, 15, 20, 1000}));
    EXPECT_EQ(w.changed(".GAMMA"), std::vector<std::int64_t>{});
}

TEST(ImportLASData, HalfStepDepthsWriteEveryFifthSample) {
    ImportWell w;
    writeCurveSamples(w.session.file(".GAS"), 0, std::vector<float>(30, 1.0f));
    std::string rows;
    for (int i = 0; i < 5; ++i)
        rows += std::to_string(1000 + 0.5 * i) + " " + std::to_string(10 + i) + "\n";
    LasImportResult r;
    ASSERT_TRUE(import(las({"DEPT.M", "GAS.U"}, rows), {kDepthSlot, 1}, w.session, r));
    auto gas = w.samples(".GAS");
    for (int i = 0; i < 30; ++i) {
        float want = (i % 5 == 0 && i <= 20) ? static_cast<float>(10 + i / 5) : 1.0f;
        EXPECT_FLOAT_EQ(gas[i], want) << i;
    }
}

TEST(ImportLASData, ValuesOfOtherProgramsRead) {
    ImportWell w;
    struct Case {
        std::string file;
        float gas;
    };
    const Case cases[] = {
        {las({"DEPT.M", "GAS.U"}, "1.0005E+03 1.5E+02\n"), 150},                          // exponents
        {las({"DEPT.M", "GAS.U"}, "1000.5\t2.5\n"), 2.5},                                 // TAB
        {las({"DEPT.M", "GAS.U"}, "1000.5,2.5\n"), 2.5},                                  // comma
        {las({"DEPT.M", "GAS.U", "ROP.U"}, "1000.5\n 2.5\n 3\n", "-999.25", "YES"), 2.5}, // wrapped
        {las({"DEPT.M", "GAS.U"}, "1000.5 -99999.0\n", "-99999"), kNoSample}, // null written differently
        {las({"DEPT.M", "GAS.U"}, "1000.5 0\n", ""), 0},                      // no NULL: 0 is a value
        {las({"DEPT.M", "GAS.U"}, "# DEPT GAS\n#------\n1000.5 4\n\n\n"), 4}, // comments, trailing blanks
        {las({"DEPT.M", "GAS.U"}, "1000.5 4\n~Other\nsome 12 text 13\n"), 4}, // a section after the data
    };
    for (const Case& c : cases) {
        writeCurveSamples(w.session.file(".GAS"), 5, {kNoSample});
        std::vector<int> slots{kDepthSlot, 1};
        if (c.file.find("ROP.U") != std::string::npos)
            slots.push_back(kNoSlot);
        LasImportResult r;
        Status s = import(c.file, slots, w.session, r);
        ASSERT_TRUE(s) << s.message() << "\n" << c.file;
        EXPECT_FLOAT_EQ(w.sample(".GAS", 5), c.gas) << c.file;
        EXPECT_EQ(r.rowsWritten, 1) << c.file;
    }
}

// Shapes of file that other LAS readers take and this one reads the same way, each with the values
// it must give. GAS is slot 1 and ROP slot 2 of the small well (1000 to 1100 m, step 1).
TEST(ImportLASData, ReadsWhatOtherReadersRead) {
    const std::string head = "~Version\n VERS. 2.0 : x\n WRAP. NO : x\n~Well\n NULL. -999.25 : null\n";
    const std::string curves = "~Curve\n DEPT.M : depth\n GAS.U : gas\n ROP.U : rop\n";
    struct Case {
        const char* shape;
        std::string file;
        std::vector<std::pair<std::int64_t, float>> gas, rop; // sample index, value
    };
    const Case cases[] = {
        {"comma decimal marks",
         head + curves + "~A\n1000,5 12,34 7\n1001 3,5 -0,25\n",
         {{5, 12.34f}, {10, 3.5f}},
         {{5, 7}, {10, -0.25f}}},
        {"comma decimal marks, TAB-delimited",
         "~Version\n VERS. 3.0 : x\n DLM. TAB : x\n" + curves + "~A\n1000,5\t12,34\t7\n",
         {{5, 12.34f}},
         {{5, 7}}},
        {"a comma list is still a list",
         head + curves + "~A\n1000.5,2.5,3\n1001 4 5\n",
         {{5, 2.5f}, {10, 4}},
         {{5, 3}, {10, 5}}},
        {"run-on nulls split at the sign",
         head + curves + "~A\n1000.5 -999.25-999.25\n1001 12.5-3.25\n",
         {{5, kNoSample}, {10, 12.5f}},
         {{5, kNoSample}, {10, -3.25f}}},
        {"run-on with its digits lost: two values without a number",
         head + curves + "~A\n1000.5 7.020101130.188\n",
         {{5, kNoSample}},
         {{5, kNoSample}}},
        {"an exponent's sign is no run-on",
         head + curves + "~A\n1000.5 1.5E-01 2e+1\n",
         {{5, 0.15f}},
         {{5, 20}}},
        {"the data section before the curve section",
         head + "~A\n1000.5 1 2\n1001 -999.25 4\n" + curves,
         {{5, 1}, {10, kNoSample}},
         {{5, 2}, {10, 4}}},
        {"a bare data section: its title names the curves",
         "~A DEPT GAS ROP\n1000.5 1 2\n",
         {{5, 1}},
         {{5, 2}}},
        {"a bare data section without names",
         "~A\n# a comment\n1000.5 1 2\n1002 3 4\n",
         {{5, 1}, {20, 3}},
         {{5, 2}, {20, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        ImportWell w;
        // Samples start at 1, so that a written -999.25 shows, and any sample not listed keeps it.
        for (const char* ext : {".GAS", ".ROP"})
            writeCurveSamples(w.session.file(ext), 0, std::vector<float>(30, 1.0f));
        LasImportResult r;
        Status s = import(c.file, {kDepthSlot, 1, 2}, w.session, r);
        ASSERT_TRUE(s) << s.message();
        for (auto [ext, want] : {std::pair{".GAS", &c.gas}, std::pair{".ROP", &c.rop}}) {
            std::vector<float> expected(30, 1.0f);
            for (auto [index, value] : *want)
                expected[static_cast<std::size_t>(index)] = value;
            std::vector<float> got = w.samples(ext);
            got.resize(30);
            EXPECT_EQ(got, expected) << ext;
        }
    }
}

// A date column is taken whole: its dashes do not split it into run-on values.
TEST(ImportLASData, DatesAreNotRunOnValues) {
    ImportWell w;
    const std::string file = "~Curve\n DEPT.M : depth\n DATE. : day {YYYY-MM-DD}\n GAS.U : gas\n"
                             "~A\n1000.5 2004-12-05 3\n";
    LasImportResult r;
    Status s = import(file, {kDepthSlot, kNoSlot, 1}, w.session, r);
    ASSERT_TRUE(s) << s.message();
    EXPECT_FLOAT_EQ(w.sample(".GAS", 5), 3);
}

// Depths in feet into a well in metres: the depths and the TVD curve (a depth itself) are
// converted, other curves are not. 3300 ft is 1005.84 m, sample 58 of the small well.
TEST(ImportLASData, ConvertsDepthsInTheOtherUnit) {
    const std::string file = "~W\n STRT.FT 3300 : start\n~C\n DEPT. : depth\n GAS.U : gas\n TVD.FT : tvd\n"
                             " RTVD.M : tvd in metres\n~A\n3300 12 3000 900\n3310 13 3010 903.05\n";
    LasHeader h;
    {
        MemorySource src(file);
        LineReader in(src);
        ASSERT_TRUE(ReadLASHeader(in, h));
    }
    ImportWell w({1000, 1100, 240, "meter", {".GAS", ".ROP", ".GAMMA", ".TVD"}});
    const LasUnitConversion units = lasDepthConversion(h, 0, 0, w.session);
    ASSERT_TRUE(units.active()); // DEPT has no unit of its own: STRT's counts
    EXPECT_EQ(describeLasUnits(h, 0, 0, w.session),
              "the LAS depths are in feet (DEPT.FT) and the well is in metres");
    struct Case {
        std::vector<int> slots;
        const char* ext;
        std::int64_t index; // 3300 ft = 1005.84 m, 3310 ft = 1008.888 m
        float value;
    };
    const Case cases[] = {
        {{kDepthSlot, 1, kNoSlot, kNoSlot}, ".GAS", 58, 12},
        {{kDepthSlot, 1, kNoSlot, kNoSlot}, ".GAS", 89, 13},
        // TVD is stepped from the first reading, a step (ten samples) at a time: 914.4 m to
        // 917.45 m (3000 to 3010 ft) over 3.048 m rises 1 m a step.
        {{kDepthSlot, kNoSlot, 4, kNoSlot}, ".TVD", 68, 915.4f},
        {{kDepthSlot, kNoSlot, kNoSlot, 4}, ".TVD", 68, 901}, // in metres already: not converted
    };
    for (const Case& c : cases) {
        ImportWell fresh({1000, 1100, 240, "meter", {".GAS", ".ROP", ".GAMMA", ".TVD"}});
        MemorySource src(file);
        LasImportResult r;
        Status s = ImportLASData(src, c.slots, fresh.session, nullptr, r, kNoLasSet, units);
        ASSERT_TRUE(s) << s.message();
        EXPECT_FLOAT_EQ(fresh.sample(c.ext, c.index), c.value) << c.ext << " " << c.index;
        EXPECT_DOUBLE_EQ(*r.shallowest, static_cast<float>(1005.84));
    }
    // Without the conversion the depths lie below the well: nothing is written.
    MemorySource src(file);
    LasImportResult r;
    ASSERT_TRUE(ImportLASData(src, {kDepthSlot, 1, kNoSlot, kNoSlot}, w.session, nullptr, r));
    EXPECT_EQ(r.rowsWritten, 0);
    EXPECT_EQ(r.rowsOutside, 2);
    EXPECT_DOUBLE_EQ(*r.deepest, 3310);
    EXPECT_TRUE(w.changed(".GAS").empty());
}

TEST(ImportLASData, TheUserIsAskedBeforeDepthsAreConverted) {
    struct Case {
        const char* depthUnit;
        const char* wellUnits;
        std::vector<Answer> answers; // none: no question
        bool goOn;
        bool converts;
    };
    const Case cases[] = {
        {"FT", "meter", {Answer::Yes}, true, true},
        {"FT", "meter", {Answer::No}, false, false},
        {"M", "feet", {Answer::Yes}, true, true},
        {"M", "meter", {}, true, false},
        {"S", "meter", {}, true, false}, // no length unit: nothing to convert
    };
    for (const Case& c : cases) {
        LasHeader h;
        const std::string file = std::string("~C\n DEPT.") + c.depthUnit + " : d\n GAS.U : g\n~A\n1 2\n";
        MemorySource src(file);
        LineReader in(src);
        ASSERT_TRUE(ReadLASHeader(in, h));
        ImportWell w({1000, 1100, 240, c.wellUnits, {".GAS"}});
        testing::ScriptedGateway gw;
        gw.answers.assign(c.answers.begin(), c.answers.end());
        LasUnitConversion units;
        EXPECT_EQ(askLasDepthConversion(gw, h, 0, 0, w.session, units), c.goOn) << c.depthUnit << c.wellUnits;
        EXPECT_EQ(units.active(), c.converts) << c.depthUnit << c.wellUnits;
        EXPECT_EQ(gw.shown.size(), c.answers.size());
    }
    LasHeader h;
    MemorySource src("~C\n DEPT.FT : d\n~A\n1\n");
    LineReader in(src);
    ASSERT_TRUE(ReadLASHeader(in, h));
    ImportWell w;
    testing::ScriptedGateway gw;
    gw.answers = {Answer::No};
    LasUnitConversion units;
    askLasDepthConversion(gw, h, 0, 0, w.session, units);
    EXPECT_EQ(gw.texts().front(), "The LAS depths are in feet (DEPT.FT) and the well is in metres.\n"
                                  "Convert the depths to metres (1 ft = 0.3048 m)? No imports nothing.");
}

TEST(ImportLASData, TextValuesWriteNoSampleAndAreNoted) {
    ImportWell w;
    writeCurveSamples(w.session.file(".GAS"), 10, {3.0f});
    std::string rows = "1001 ERR\n\"x\" 5\n1002 6\n";
    LasImportResult r;
    ASSERT_TRUE(import(las({"DEPT.M", "GAS.U"}, rows), {kDepthSlot, 1}, w.session, r));
    EXPECT_EQ(w.sample(".GAS", 10), kNoSample);
    EXPECT_FLOAT_EQ(w.sample(".GAS", 20), 6);
    auto notes = r.diagnostics.format();
    EXPECT_NE(notes.find("line 10: the value \"ERR\" of GAS is not a number; -999.25 is written"),
              std::string::npos)
        << notes;
    EXPECT_NE(notes.find("line 11: the depth \"x\" is not a number; the row is skipped"), std::string::npos)
        << notes;
}

TEST(ImportLASData, RefusalsWriteNothing) {
    ImportWell w;
    struct Case {
        std::string file;
        std::vector<int> slots;
        const char* message;
    };
    const Case cases[] = {
        {las({"DEPT.M", "GAS.U"}, "1001 1\n"), {kNoSlot, 1}, "No Depth column specified"},
        {las({"DEPT.M", "GAS.U"}, "1001 1\n"),
         {kDepthSlot, 1, 2},
         "The LAS file lists 2 curves, not the 3 that were paired"},
        {"~C\nDEPT.M : d\nGAS.U : g\n", {kDepthSlot, 1}, "The LAS file has no ~A data section"},
        {las({"DEPT.M", "GAS.U"}, "1001 1 2\n"), {kDepthSlot, 1}, "Data Alignment problem"},
        {las({"DEPT.M", "GAS.U"}, "1001 1\n1002\n"), {kDepthSlot, 1}, "Data Alignment problem"}, // truncated
        {las({"DEPT.M", "GAS.U"}, "1001 1\n" + std::string(2'000'000, '7')),
         {kDepthSlot, 1},
         "Line 11 is longer than 1048576 characters"},
        {"garbage\n", {kDepthSlot}, "Not a LAS file: it has no ~Curve section"},
    };
    for (const Case& c : cases) {
        LasImportResult r;
        Status s = import(c.file, c.slots, w.session, r);
        EXPECT_EQ(s.message(), c.message);
        EXPECT_TRUE(w.changed(".GAS").empty()) << c.message;
    }
}

std::string rowsFrom(int first, int count, double depth0, double every) {
    std::string rows;
    char line[64];
    for (int i = first; i < first + count; ++i) {
        std::snprintf(line, sizeof line, "%.2f %d\n", depth0 + every * i, i + 1);
        rows += line;
    }
    return rows;
}

TEST(ImportLASData, AlignmentProblemKeepsOnlyFlushedBlocks) {
    ImportWell w;
    // 1500 rows one sample apart: the first 1000 are flushed, the 500 after them are lost.
    std::string rows = rowsFrom(0, 1500, 1000.0, 0.05) + "1099 1 2\n";
    LasImportResult r;
    Status s = import(las({"DEPT.M", "GAS.U"}, rows), {kDepthSlot, 1}, w.session, r);
    EXPECT_EQ(s.message(), "Data Alignment problem");
    auto changed = w.changed(".GAS");
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.back(), sampleIndexFor(static_cast<float>(1049.95), 1000, 1));
    ASSERT_FALSE(r.diagnostics.empty());
    EXPECT_EQ(r.diagnostics.items().back().line, 1510);
}

TEST(ImportLASData, RowsOutsideTheRangeDoNotCountTowardABlock) {
    ImportWell w;
    // 600 rows above the top, then 999 in range, then a bad row: no block was complete.
    std::string rows = rowsFrom(0, 600, 900.0, 0.1) + rowsFrom(0, 999, 1000.0, 0.05) + "1099 1 2\n";
    LasImportResult r;
    EXPECT_EQ(import(las({"DEPT.M", "GAS.U"}, rows), {kDepthSlot, 1}, w.session, r).message(),
              "Data Alignment problem");
    EXPECT_TRUE(w.changed(".GAS").empty());
}

TEST(ImportLASData, TvdIsSteppedAcrossBlocks) {
    ImportWell w;
    std::string rows = "1000 900\n1001 -999.25\n1002 901\n1004 903\n"; // a null reading is no point
    LasImportResult r;
    ASSERT_TRUE(import(las({"DEPT.M", "TVD.M"}, rows), {kDepthSlot, 4}, w.session, r));
    auto tvd = w.samples(".TVD");
    const float want[] = {900, 900.5f, 901, 902, 903};
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(tvd[10 * k], want[k]) << k;
    EXPECT_EQ(w.changed(".TVD").size(), 5u);

    // 1001 rows one sample apart: the segment that starts in the first block ends in the second.
    ImportWell w2;
    std::string many;
    for (int i = 0; i < 1001; ++i)
        many += std::to_string(1000 + 0.1 * i) + " " + std::to_string(500 + i) + "\n";
    ASSERT_TRUE(import(las({"DEPT.M", "TVD.M"}, many), {kDepthSlot, 4}, w2.session, r));
    EXPECT_FLOAT_EQ(w2.sample(".TVD", 999), 1499);
}

TEST(ImportLASData, MissingCurveFileIsSkipped) {
    ImportWell w;
    std::filesystem::remove(w.session.file(".ROP"));
    LasImportResult r;
    ASSERT_TRUE(import(las({"DEPT.M", "GAS.U", "ROP.U"}, "1001 1 2\n"), {kDepthSlot, 1, 2}, w.session, r));
    EXPECT_EQ(w.changed(".GAS"), std::vector<std::int64_t>{10});
    EXPECT_FALSE(std::filesystem::exists(w.session.file(".ROP")));
}

TEST(ImportLASData, ReportsReadingWritingDoneAndProgress) {
    ImportWell w;
    testing::RecordingProgress p;
    LasImportResult r;
    ASSERT_TRUE(
        import(las({"DEPT.M", "GAS.U"}, rowsFrom(0, 2500, 1000, 0.01)), {kDepthSlot, 1}, w.session, r, &p));
    EXPECT_EQ(p.statuses.front(), "Reading");
    EXPECT_EQ(p.statuses.back(), "Done");
    EXPECT_EQ(std::count(p.statuses.begin(), p.statuses.end(), "Writing"), 3);
    ASSERT_FALSE(p.steps.empty());
    EXPECT_EQ(p.steps.back(), (std::pair<long, long>{1000, 1000}));
    for (std::size_t i = 1; i < p.steps.size(); ++i)
        EXPECT_LE(p.steps[i - 1].first, p.steps[i].first);
    EXPECT_EQ(p.busyDepth, 0);
}

// A wrapped file several times the line reader's buffer, so that many rows straddle a refill:
// every row keeps its depth and every value.
TEST(ImportLASData, WrappedRowsSurviveBufferRefills) {
    const int rows = 30000; // one row per sample from 1000 m, about 1.3 MB
    ImportWell w({1000, 1000 + rows / 10 + 1, 240, "meter", {".GAS", ".ROP", ".GAMMA"}});
    // Value of curve c (1 to 3) in row i: c0000 + i hundredths, written with two decimals.
    auto value = [](int c, int i) {
        return std::to_string(c * 10000 + i / 100) + "." + std::to_string(100 + i % 100).substr(1);
    };
    std::string text;
    for (int i = 0; i < rows; ++i) {
        text += std::to_string(1000 + i / 10) + "." + std::to_string(i % 10) + "\n"; // depth alone
        text += "  " + value(1, i) + "  " + value(2, i) + "\n  " + value(3, i) + "\n";
    }
    const std::string file = las({"DEPT.M", "GAS.U", "ROP.U", "GAMMA.U"}, text, "-999.25", "YES");
    ASSERT_GT(file.size(), 4u * 256 * 1024);
    LasImportResult r;
    Status s = import(file, {kDepthSlot, 1, 2, 3}, w.session, r);
    ASSERT_TRUE(s) << s.message();
    EXPECT_EQ(r.rowsRead, rows);
    EXPECT_EQ(r.rowsWritten, rows);
    EXPECT_TRUE(r.diagnostics.empty()) << r.diagnostics.format(10);
    const char* ext[] = {".GAS", ".ROP", ".GAMMA"};
    for (int c = 1; c <= 3; ++c) {
        std::vector<float> samples = w.samples(ext[c - 1]);
        ASSERT_GE(samples.size(), static_cast<std::size_t>(rows));
        int wrong = 0;
        for (int i = 0; i < rows; ++i)
            if (samples[static_cast<std::size_t>(i)] != static_cast<float>(std::stod(value(c, i))) &&
                ++wrong <= 5)
                ADD_FAILURE() << ext[c - 1] << " row " << i << ": " << samples[static_cast<std::size_t>(i)]
                              << " instead of " << value(c, i);
        EXPECT_EQ(wrong, 0) << ext[c - 1];
    }
}

TEST(ImportLASData, ValuesAreRoundedFromTheTextAsRead) {
    struct Case {
        const char* text;
        float sample;
    };
    // Ties whose double lies just below the halfway point, and their negatives.
    const Case cases[] = {{"109.005", 109.01f}, {"-109.005", -109.01f}, {"1.005", 1.01f},
                          {"-2.675", -2.68f},   {"0.285", 0.29f},       {"12.3449", 12.34f}};
    ImportWell w;
    std::string rows;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        rows += std::to_string(1001 + i) + " " + cases[i].text + "\n";
    LasImportResult r;
    ASSERT_TRUE(import(las({"DEPT.M", "GAS.U"}, rows), {kDepthSlot, 1}, w.session, r));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(w.sample(".GAS", 10 * (1 + static_cast<std::int64_t>(i))), cases[i].sample)
            << cases[i].text;
}

// A LAS 3.0 file with log, drilling and core sets whose data come in another order than their
// definitions. drillingExtra adds a fourth drilling curve, so that the drilling data have more
// columns than the log curves.
std::string threeSets(bool drillingExtra) {
    const std::string extra = drillingExtra ? ",90" : "";
    return "~Version\n VERS. 3.0 : CWLS\n WRAP. NO : one line\n DLM . COMMA : delimiter\n"
           "~Well\n NULL. -999.25 : null\n"
           "~Log_Definition\n DEPT.M : depth {F}\n GR.GAPI : gamma {F}\n RT.OHMM : resistivity {F10.2}\n"
           "~Drilling_Definition\n DEPT.M : bit depth {F}\n ROP.M/H : rate {F}\n WOB.KLB : weight {F}\n" +
           std::string(drillingExtra ? " RPM.RPM : rotation {F}\n" : "") +
           "~Drilling_Data | Drilling_Definition\n1000,11,21" + extra + "\n1001,12,22" + extra +
           "\n"
           "~Core_Definition\n CTOP.M : top {F}\n CBOT.M : bottom {F}\n CDES. : description {S}\n"
           "~Core[1] | Core_Definition\n1000.5,1000.8,sandstone\n"
           "~Log_Data | Log_Definition\n1000,50,2.5\n1002,51,-999.25\n"
           "~Core[2] | Core_Definition\n1003.5,1003.9,shale\n";
}

// A LAS 3.0 file whose log set (depth and one curve) comes after a core set with data.
std::string threeSetsWithLogLast() {
    return "~Version\n VERS. 3.0 : CWLS\n WRAP. NO : one line\n DLM . COMMA : delimiter\n"
           "~Well\n NULL. -999.25 : null\n"
           "~Core_Definition\n CTOP.M : top {F}\n CVAL. : value {F}\n"
           "~Core_Data | Core_Definition\n1003.5,7\n"
           "~Log_Definition\n DEPT.M : depth {F}\n GAS.U : gas {F}\n"
           "~Log_Data | Log_Definition\n1000.5,4\n1001,5\n";
}

TEST(ImportLASData, EachDataSetIsReadWithItsOwnCurves) {
    for (bool drillingExtra : {false, true}) {
        const std::string file = threeSets(drillingExtra);
        SCOPED_TRACE(drillingExtra ? "four drilling curves" : "three drilling curves");
        LasHeader h;
        {
            MemorySource src(file);
            LineReader in(src);
            ASSERT_TRUE(ReadLASHeader(in, h));
        }
        ASSERT_EQ(h.offered(), (std::vector<std::size_t>{0, 1, 2}));
        EXPECT_EQ(h.defaultSet(), 0u);

        // The log set by default: its curves with its own data, none of the drilling rows.
        ImportWell w;
        LasImportResult r;
        Status s = import(file, {kDepthSlot, 3, 1}, w.session, r);
        ASSERT_TRUE(s) << s.message();
        EXPECT_EQ(r.rowsRead, 2);
        EXPECT_EQ(w.changed(".GAMMA"), (std::vector<std::int64_t>{0, 20}));
        EXPECT_FLOAT_EQ(w.sample(".GAMMA", 0), 50);
        EXPECT_FLOAT_EQ(w.sample(".GAMMA", 20), 51);
        EXPECT_FLOAT_EQ(w.sample(".GAS", 0), 2.5f);

        // The drilling set when chosen.
        std::vector<int> slots{kDepthSlot, 2, kNoSlot};
        if (drillingExtra)
            slots.push_back(kNoSlot);
        MemorySource src(file);
        LasImportResult rd;
        s = ImportLASData(src, slots, w.session, nullptr, rd, 1);
        ASSERT_TRUE(s) << s.message();
        EXPECT_EQ(w.changed(".ROP"), (std::vector<std::int64_t>{0, 10}));
        EXPECT_FLOAT_EQ(w.sample(".ROP", 10), 12);

        // The core set: both of its data sections.
        MemorySource core(file);
        LasImportResult rc;
        s = ImportLASData(core, {kDepthSlot, 1, kNoSlot}, w.session, nullptr, rc, 2);
        ASSERT_TRUE(s) << s.message();
        EXPECT_EQ(rc.rowsRead, 2);
        EXPECT_FLOAT_EQ(w.sample(".GAS", 5), 1000.8f);
        EXPECT_FLOAT_EQ(w.sample(".GAS", 35), 1003.9f);
    }
}

// Asked to stop, the import writes the rows read before the one it was reading, those it had
// gathered as well as those still buffered, and no more.
TEST(ImportLASData, StoppingKeepsTheRowsReadSoFar) {
    struct Stopper : testing::RecordingProgress {
        int asked = 0;
        bool keepResponsive() override { return ++asked == 15; } // at the 1500th row
    };
    ImportWell w;
    Stopper stop;
    LasImportResult r;
    // Row i (value i + 1) lies at 1000 + 0.04 i m, at sample floor(0.4 i + 0.5): the 1500th row
    // (i = 1499) falls on sample 600, the rows before it on 599 and below.
    Status s = import(las({"DEPT.M", "GAS.U"}, rowsFrom(0, 2500, 1000.0, 0.04)), {kDepthSlot, 1}, w.session,
                      r, &stop);
    EXPECT_EQ(s.message(), "The import was stopped");
    EXPECT_EQ(r.rowsRead, 1500);
    auto changed = w.changed(".GAS");
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.back(), 599);
    EXPECT_FLOAT_EQ(w.sample(".GAS", 599), 1499);
    EXPECT_FLOAT_EQ(w.sample(".GAS", 200), 502); // rows 499 to 501, in the first block
    EXPECT_EQ(stop.busyDepth, 0);
}

// A source that cannot start again, counting the bytes it gives.
class OnceSource : public ByteSource {
  public:
    explicit OnceSource(std::string_view bytes) : inner_(bytes) {}
    std::size_t read(char* into, std::size_t n) override {
        const std::size_t k = inner_.read(into, n);
        given += k;
        return k;
    }
    std::optional<std::uint64_t> length() const override { return inner_.length(); }
    std::size_t given = 0;

  private:
    MemorySource inner_;
};

// Where the header read so far shows which set is imported, header and data come from one
// reading; where only the end of the file can tell, the data are read again. Both give the
// same rows.
TEST(ImportLASData, TheFileIsReadOnceWhenItsSetIsKnownBeforeItsData) {
    const std::string head = "~Version\n VERS. 2.0 : x\n WRAP. NO : x\n~Well\n NULL. -999.25 : null\n";
    struct Case {
        const char* shape;
        std::string file;
        std::size_t set;
        bool once;
    };
    const Case cases[] = {
        {"LAS 2.0", head + "~Curve\n DEPT.M : d\n GAS.U : g\n~A\n1000.5 4\n1001 5\n", kNoLasSet, true},
        {"wrapped", las({"DEPT.M", "GAS.U"}, "1000.5\n 4\n1001\n 5\n", "-999.25", "YES"), kNoLasSet, true},
        {"log set after another set", threeSetsWithLogLast(), kNoLasSet, true},
        {"a set asked for by its number", threeSetsWithLogLast(), 1, true},
        {"data before the curve section", head + "~A\n1000.5 4\n1001 5\n~Curve\n DEPT.M : d\n GAS.U : g\n",
         kNoLasSet, false},
        {"no curve section", head + "~A DEPT GAS\n1000.5 4\n1001 5\n", kNoLasSet, false},
        {"a set not indexed by depth", head + "~Curve\n TIME.S : t\n GAS.U : g\n~A\n1000.5 4\n1001 5\n",
         kNoLasSet, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        ImportWell w;
        LasImportResult r;
        MemorySource again(c.file);
        ASSERT_TRUE(ImportLASData(again, {kDepthSlot, 1}, w.session, nullptr, r, c.set));
        EXPECT_EQ(r.rowsWritten, 2);
        EXPECT_FLOAT_EQ(w.sample(".GAS", 5), 4);
        EXPECT_FLOAT_EQ(w.sample(".GAS", 10), 5);

        ImportWell w1;
        LasImportResult r1;
        OnceSource once(c.file);
        Status s = ImportLASData(once, {kDepthSlot, 1}, w1.session, nullptr, r1, c.set);
        if (c.once) {
            ASSERT_TRUE(s) << s.message();
            EXPECT_EQ(once.given, c.file.size());
            EXPECT_EQ(w1.samples(".GAS"), w.samples(".GAS"));
        } else {
            EXPECT_EQ(s.message(), "The LAS file cannot be read a second time");
        }
    }
}

// Read in one pass, a failure past the first blocks keeps them, as any failure does; the rows
// read since are not written.
TEST(ImportLASData, AReadFailureAfterSomeBlocksKeepsThem) {
    ImportWell w;
    std::string rows = rowsFrom(0, 1500, 1000.0, 0.05) + std::string("1099 1\0\n", 8);
    LasImportResult r;
    Status s = import(las({"DEPT.M", "GAS.U"}, rows), {kDepthSlot, 1}, w.session, r);
    EXPECT_EQ(s.message(), "Line 1510 holds NUL bytes: the file is binary or UTF-16 text");
    auto changed = w.changed(".GAS");
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.back(), sampleIndexFor(static_cast<float>(1049.95), 1000, 1));
    EXPECT_EQ(r.rowsRead, 1500);
}

TEST(ImportLASData, ADataSetPairedForAnotherIsRefused) {
    ImportWell w;
    const std::string file = threeSets(true);
    struct Case {
        std::vector<int> slots;
        std::size_t set;
        const char* message;
    };
    const Case cases[] = {
        // Slots paired for the four drilling curves, imported as the log set's three.
        {{kDepthSlot, 1, kNoSlot, kNoSlot}, 0, "The LAS file lists 3 curves, not the 4 that were paired"},
        {{kDepthSlot, 1}, 7, "The LAS file has no such data set"},
    };
    for (const Case& c : cases) {
        MemorySource src(file);
        LasImportResult r;
        EXPECT_EQ(ImportLASData(src, c.slots, w.session, nullptr, r, c.set).message(), c.message);
    }
    EXPECT_TRUE(w.changed(".GAS").empty());
}

TEST(ImportLASData, TvdLoggedUpwardIsSteppedToo) {
    // Depths decreasing, as a log recorded from the bottom up: the path is stepped all the same.
    ImportWell w;
    LasImportResult r;
    ASSERT_TRUE(
        import(las({"DEPT.M", "TVD.M"}, "1004 902\n1002 901\n1000 900\n"), {kDepthSlot, 4}, w.session, r));
    const float want[] = {900, 900.5f, 901, 901.5f, 902};
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(w.sample(".TVD", 10 * k), want[k]) << k;
}

// Files as the program's own LAS export writes them, version 2.0 and 3.0.
TEST(ImportLASData, ReadsTheProgramsOwnExports) {
    const std::string las2 =
        "~VERSION INFORMATION\r\n"
        " VERS.                    2.0:      CWLS LOG ASCII STANDARD  - VERSION 2.0\r\n"
        " WRAP.                     NO:      ONE LINE PER DEPTH STEP \r\n"
        "~WELL INFORMATION BLACK\r\n"
        "STRT.M            1000 :                   START DEPTH\r\n"
        "STOP.M            1100 :                   STOP DEPTH  \r\n"
        "STEP.M           1.00:                     STEPVALUE\r\n"
        "NULL.           -999.25:                   NULL VALUE\r\n"
        "COMP.    ACME                                                             :COMPANY NAME\r\n"
        "~CURVE INFORMATION\r\n"
        "#MNEM.UNIT           APICODE             CURVE DESCRIPTION\r\n"
        "#---------         -----------           ------------------\r\n"
        "DEPTH.M                    : 1 DEPTH\r\n"
        "GAS.UNITS                  : 2 GAS\r\n"
        "ROP.MIN/M                  : 3 ROP\r\n"
        "~A DEPTH     GAS           ROP            \r\n"
        " 1000.00      12.5          -999.25        \r\n"
        " 1001.00      .5            3              \r\n";
    const std::string las3 =
        "~VERSION INFORMATION\r\n"
        " VERS.                    3.0 :      CWLS LOG ASCII STANDARD  - VERSION 3.0\r\n"
        " WRAP.                     NO :      ONE LINE PER DEPTH STEP \r\n"
        " DLM .                    TAB :      DELIMITING CHARACTER BETWEEN DATA COLUMNS\r\n"
        "# Acceptable delimiting characters: SPACE (default), TAB, OR COMMA\r\n"
        "~WELL INFORMATION BLOCK\r\n"
        "NULL .           -999.25                   :NULL VALUE\r\n"
        "~CURVE INFORMATION\r\n"
        "# Format of value in data section F=float, E=0.00E00, S=string\r\n"
        "DEPTH.M                                   : 1 DEPTH                     {F}\r\n"
        "GAS.UNITS                                 : 2 GAS                       {F}\r\n"
        "LITHO.                                    : 3 LITHOLOGY                {S}\r\n"
        "LTXT.                                     : 4 LITHOLOGY DESCRIPTION    {S}\r\n"
        " \r\n"
        "~ASCII\r\n"
        " 1000.00  \t 12.5  \t\"SS\"\t\"Sandstone, 12-15 % por\"\t \r\n"
        " 1000.50  \t 13  \t\" \"\t\" \" \r\n";
    struct Case {
        const std::string* file;
        std::vector<int> slots;
        std::vector<std::pair<int, float>> gas;
    };
    const Case cases[] = {
        {&las2, {kDepthSlot, 1, 2}, {{0, 12.5f}, {10, 0.5f}}},
        {&las3, {kDepthSlot, 1, kNoSlot, kNoSlot}, {{0, 12.5f}, {5, 13}}},
    };
    for (const Case& c : cases) {
        ImportWell w;
        LasImportResult r;
        Status s = import(*c.file, c.slots, w.session, r);
        ASSERT_TRUE(s) << s.message();
        EXPECT_TRUE(r.diagnostics.empty()) << r.diagnostics.format();
        for (auto [index, value] : c.gas)
            EXPECT_FLOAT_EQ(w.sample(".GAS", index), value) << index;
        EXPECT_EQ(w.changed(".GAS").size(), c.gas.size());
    }
}

// The rows written are tallied per step: rows every 1/16 step put sixteen rows on the ten samples
// of a step, six of them on a sample an earlier row had filled.
TEST(ImportLASData, TalliesHowRowsShareSteps) {
    ImportWell w;
    std::string rows;
    for (int i = 0; i < 32; ++i)
        rows += std::to_string(1000 + i / 16.0) + " " + std::to_string(i) + "\n";
    LasImportResult r;
    ASSERT_TRUE(import(las({"DEPT.M", "GAS.U"}, rows), {kDepthSlot, 1}, w.session, r));
    EXPECT_EQ(r.steps.rows(), 32);
    EXPECT_EQ(r.steps.steps(), 2);
    EXPECT_EQ(r.steps.fewestRowsPerStep(), 16);
    EXPECT_EQ(r.steps.mostRowsPerStep(), 16);
    EXPECT_EQ(r.steps.replaced(), 12);
    EXPECT_FLOAT_EQ(w.sample(".GAS", 1), 2); // rows 1 and 2 share sample 1: the later is kept
}

} // namespace
} // namespace zel
