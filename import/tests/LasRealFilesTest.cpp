// Every real LAS file of the shared test data either imports or is refused with a clear
// message; none crashes or hangs. Outcomes are pinned per file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "import/LasHeader.h"
#include "import/LasImport.h"
#include "import/tests/ImportFixture.h"
#include "wellstore/CurveFile.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    std::string message; // empty when the import succeeds
    long rowsWritten = 0;
};

// In the data set shown first: depth from the first curve, the first numeric curve after it
// into .GAS.
Outcome importWithFirstCurves(const fs::path& file, const WellSession& session) {
    LasHeader h;
    if (Status s = ReadLASHeaderFile(file, h); !s)
        return {s.message()};
    const std::vector<LasCurve>& curves = h.sets[h.defaultSet()].curves;
    std::vector<int> slots(curves.size(), kNoSlot);
    slots[0] = kDepthSlot;
    for (std::size_t i = 1; i < curves.size(); ++i)
        if (!curves[i].text) {
            slots[i] = 1;
            break;
        }
    LasImportResult r;
    Status s = ImportLASFile(file, slots, session, nullptr, r);
    return {s.message(), r.rowsWritten};
}

TEST(LasRealFiles, EachImportsOrIsRefusedClearly) {
    // Files that are refused, with the start of their message; every other file imports.
    const std::map<std::string, std::string> refused = {
        {"alaska_testcase6_empty.LAS", "Not a LAS file: the file is empty"},
        {"lasio_not_a_las_file.las", "Not a LAS file: it has no ~Curve section"},
        {"lasio_encodings_utf16be_nobom.las", "Not a LAS file: Line 1 holds NUL bytes"},
        {"lasio_header_only.las", "The LAS file has no ~A data section"},
        {"glasio_more_20_warnings.las", "Data Alignment problem"},
        {"lasjs_E1_v30_curve_count_mismatch.las", "Data Alignment problem"},
    };
    // Files whose rows lie in the well and must be written.
    const std::map<std::string, long> written = {
        {"cwls20_ex1_unwrapped.las", 3},
        {"cwls20_ex3_wrapped.las", 5},
        {"lascheck_sample3.las", 5},
        {"cwls12_ex3_wrapped.las", 5},
        {"welly_1_wrap_yes_but_unwrapped.las", 4},
        {"lasio_6038187_v1.2.las", 2732},
        {"welly_out_lasio_writer_P-129.las", 12718},
        {"cwlsrb_shamar-1_iso-8859-15.las", 161}, // the first of the two copies in the file
        {"lasio_issue79_v30_unnamed_data_section.las", 2},
        {"lasio_reshape_error_2_SS.las", 93}, // TAB-delimited, a date with a blank in the last column
        {"lasio_data_characters.las", 0},     // the first column is a time of day: no depth
        {"cwls30_standard_2000_example.las", 3},
        {"lasio_comma_decimal_mark.las", 3},
        {"lasio_null_policy_runon.las", 5},
        {"lasio_barebones2.las", 3},
    };
    testing::ImportWell w({0, 20000, 240, "meter", {".GAS"}});
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(ZEL_TESTDATA_DIR "/las"))
        if (e.is_regular_file() && e.path().extension() != ".md")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 40u);
    for (const fs::path& f : files) {
        std::string name = f.filename().string();
        Outcome o = importWithFirstCurves(f, w.session);
        auto it = refused.find(name);
        if (it != refused.end() && !it->second.empty()) {
            EXPECT_EQ(o.message.rfind(it->second, 0), 0u) << name << ": " << o.message;
        } else if (it == refused.end()) {
            EXPECT_EQ(o.message, "") << name;
        }
        auto wr = written.find(name);
        if (wr != written.end()) {
            EXPECT_EQ(o.rowsWritten, wr->second) << name;
        }
    }
}

TEST(LasRealFiles, ValuesLandOnTheirSamples) {
    struct Case {
        const char* file;
        std::vector<int> slots;
        std::int64_t index;
        float gas;
    };
    const Case cases[] = {
        {"v20/cwls20_ex1_unwrapped.las",
         {kDepthSlot, 1, kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot},
         16699,
         123.45f},
        {"odd/lasio_data_characters.las", {kNoSlot, kNoSlot, kDepthSlot, 1}, 15002, 126.56f},
        {"v20/lasio_6038187_v1.2.las",
         {kDepthSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot, 1},
         1,
         -117.0f}, // 0.05 and 0.10 share a sample: the later wins
    };
    testing::ImportWell w({0, 20000, 240, "meter", {".GAS"}});
    for (const Case& c : cases) {
        LasImportResult r;
        Status s = ImportLASFile(fs::path(ZEL_TESTDATA_DIR "/las") / c.file, c.slots, w.session, nullptr, r);
        ASSERT_TRUE(s) << c.file << ": " << s.message();
        EXPECT_FLOAT_EQ(w.sample(".GAS", c.index), c.gas) << c.file;
    }
}

LasHeader headerOf(const char* file) {
    LasHeader h;
    Status s = ReadLASHeaderFile(fs::path(ZEL_TESTDATA_DIR "/las") / file, h);
    EXPECT_TRUE(s) << file << ": " << s.message();
    return h;
}

std::vector<std::string> offeredLabels(const LasHeader& h) {
    std::vector<std::string> labels;
    for (std::size_t i : h.offered())
        labels.push_back(h.label(i));
    return labels;
}

TEST(LasRealFiles, DataSetsOfLas3Files) {
    using Labels = std::vector<std::string>;
    struct Case {
        const char* file;
        Labels offered;
        const char* shownFirst;
    };
    const Case cases[] = {
        // Log, drilling, core (two data sections), inclinometry, tops and perforations are indexed
        // by depth; the test set (DST number) is not. The log data come last in the file.
        {"v30/cwls30_standard_2000_example.las",
         {"CURVE", "Drilling", "Core", "Inclinometry", "TOPS", "Perforations"},
         "CURVE"},
        // Neither phase is indexed by depth: both are offered, the user pairs the depth.
        {"v30/lasio_curve-param_error_1_MS.las", {"Phase_A", "Phase_B"}, "Phase_A"},
        // Six ~Curve/~Ascii groups; the last is indexed by a reference number.
        {"v30/lasio_0-d_array_1_MS.las",
         {"Curve", "Curve (2)", "Curve (3)", "Curve (4)", "Curve (5)"},
         "Curve"},
        {"v30/lasio_curve-param_error_8_SS.las", {"LOG"}, "LOG"},
        {"odd/cwlsrb_shamar-1_iso-8859-15.las", {"Curve", "Curve (2)"}, "Curve"}, // the file twice
    };
    for (const Case& c : cases) {
        LasHeader h = headerOf(c.file);
        EXPECT_EQ(offeredLabels(h), c.offered) << c.file;
        ASSERT_NE(h.defaultSet(), kNoLasSet) << c.file;
        EXPECT_EQ(h.label(h.defaultSet()), c.shownFirst) << c.file;
    }
}

TEST(LasRealFiles, ArrayAndNumberFormatsArePairedStringsAndDatesAreNot) {
    struct Case {
        const char* file;
        const char* mnemonic;
        bool text;
    };
    const Case cases[] = {
        {"v30/cwls30_standard_2000_example.las", "NMR[1]", false}, // {A:0 }
        {"v30/cwls30_standard_2000_example.las", "NMR[5]", false},
        {"v30/cwls30_standard_2000_example.las", "YME", false},    // {E}
        {"v30/cwls30_standard_2000_example.las", "CDES", true},    // {S}
        {"v30/lasio_curve-param_error_10_SS.las", "DEPTH", false}, // {AF}
        {"v30/lasio_curve-param_error_10_SS.las", "FSAP", false},
        {"v30/lasio_curve-param_error_10_SS.las", "TIME", true}, // {AS}
    };
    for (const Case& c : cases) {
        LasHeader h = headerOf(c.file);
        const std::vector<LasCurve>& curves = h.sets.at(h.defaultSet()).curves;
        auto it = std::find_if(curves.begin(), curves.end(),
                               [&](const LasCurve& k) { return k.mnemonic == c.mnemonic; });
        ASSERT_NE(it, curves.end()) << c.file << " " << c.mnemonic;
        EXPECT_EQ(it->text, c.text) << c.file << " " << c.mnemonic;
    }
}

TEST(LasRealFiles, EachSetOfTheLas3ExampleImportsItsOwnData) {
    const fs::path file = fs::path(ZEL_TESTDATA_DIR "/las") / "v30/cwls30_standard_2000_example.las";
    LasHeader h = headerOf("v30/cwls30_standard_2000_example.las");
    auto setNamed = [&](const std::string& label) {
        for (std::size_t i : h.offered())
            if (h.label(i) == label)
                return i;
        return kNoLasSet;
    };
    struct Case {
        const char* set;
        std::size_t pairedCurve; // into .GAS; the first curve is the depth
        long rows;
        std::int64_t index;
        float gas;
    };
    const Case cases[] = {
        {"CURVE", 12, 3, 16700, 14},           // NMR[3] at 1670 m
        {"Drilling", 3, 2, 3220, 24},          // ROP at 322.02
        {"Core", 1, 6, 6555, 660.6f},          // core bottom of Core[2]'s first core, at 655.5
        {"Inclinometry", 1, 7, 2000, 198.34f}, // TVD at 200 m
    };
    for (const Case& c : cases) {
        testing::ImportWell w({0, 20000, 240, "meter", {".GAS"}});
        std::size_t set = setNamed(c.set);
        ASSERT_NE(set, kNoLasSet) << c.set;
        std::vector<int> slots(h.sets[set].curves.size(), kNoSlot);
        slots[0] = kDepthSlot;
        slots[c.pairedCurve] = 1;
        LasImportResult r;
        Status s = ImportLASFile(file, slots, w.session, nullptr, r, set);
        ASSERT_TRUE(s) << c.set << ": " << s.message();
        EXPECT_EQ(r.rowsRead, c.rows) << c.set;
        EXPECT_FLOAT_EQ(w.sample(".GAS", c.index), c.gas) << c.set;
    }
}

// Curve lines without a period are columns all the same: dropping them would shift every curve
// after them onto another column of the data.
TEST(LasRealFiles, CurveLinesWithoutAPeriodAreColumns) {
    using Names = std::vector<std::string>;
    const Names e1 = {"TRACK", "Survey", "DEPT", "INCL", "AZM", "TVD"};
    LasHeader h = headerOf("odd/lasjs_E1_v30_curve_count_mismatch.las");
    Names got;
    for (const LasCurve& c : h.sets.at(h.defaultSet()).curves)
        got.push_back(c.mnemonic);
    EXPECT_EQ(got, e1);

    h = headerOf("odd/glasio_more_20_warnings.las");
    const std::vector<LasCurve>& curves = h.sets.at(h.defaultSet()).curves;
    ASSERT_EQ(curves.size(), 6u); // as many as the values of its first data rows
    EXPECT_EQ(curves[1].mnemonic, "GK");
    // Its first row holds "6.2.24", two values run into each other, and so one value more than
    // the six columns: the import ends there.
    testing::ImportWell w({0, 20000, 240, "meter", {".GAS"}});
    LasImportResult r;
    Status s = ImportLASFile(fs::path(ZEL_TESTDATA_DIR "/las") / "odd/glasio_more_20_warnings.las",
                             {kDepthSlot, kNoSlot, kNoSlot, kNoSlot, 1, kNoSlot}, w.session, nullptr, r);
    EXPECT_EQ(s.message(), "Data Alignment problem");
    EXPECT_EQ(r.rowsRead, 0);
    EXPECT_TRUE(w.changed(".GAS").empty());
}

// Files that other LAS readers read, with the values they give there (a run-on value whose
// digits are lost gives no sample), within the two-decimal rounding of the import.
TEST(LasRealFiles, ShapesOtherReadersAcceptGiveTheirValues) {
    struct Case {
        const char* file;
        const char* mnemonic; // imported into .GAS, with the first curve as the depth
        std::vector<std::pair<std::int64_t, float>> samples;
    };
    const Case cases[] = {
        // "123,420" at 1669.875 m; the rows around it use points.
        {"odd/lasio_comma_decimal_mark.las", "SFLU", {{16700, 123.45f}, {16699, 123.42f}, {16698, 123.45f}}},
        // "7.020101130.188" at 7685.5 m and "7.345116238.453" at 7684.5 m: no sample for either of
        // the two values; "7.330-19508.961" at 7685 m is split at the sign.
        {"odd/lasio_null_policy_runon.las", "C04", {{76860, 9.21f}, {76855, kNoSample}, {76850, 7.33f}}},
        {"odd/lasio_null_policy_runon.las",
         "C05",
         {{76855, kNoSample}, {76850, -19508.96f}, {76845, kNoSample}, {76840, 4182.68f}}},
        // Nothing but a data section, its curves named on its title line.
        {"odd/lasio_barebones2.las", "RHOB", {{16700, 2550}, {16699, 2550}, {16698, 2550}}},
        {"odd/lasio_barebones2.las", "ILD", {{16700, 105.6f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.mnemonic);
        const fs::path file = fs::path(ZEL_TESTDATA_DIR "/las") / c.file;
        LasHeader h = headerOf(c.file);
        const std::vector<LasCurve>& curves = h.sets.at(h.defaultSet()).curves;
        std::vector<int> slots(curves.size(), kNoSlot);
        slots[0] = kDepthSlot;
        auto it = std::find_if(curves.begin(), curves.end(),
                               [&](const LasCurve& k) { return k.mnemonic == c.mnemonic; });
        ASSERT_NE(it, curves.end());
        slots[static_cast<std::size_t>(it - curves.begin())] = 1;
        testing::ImportWell w({0, 20000, 240, "meter", {".GAS"}});
        LasImportResult r;
        Status s = ImportLASFile(file, slots, w.session, nullptr, r);
        ASSERT_TRUE(s) << s.message();
        for (auto [index, value] : c.samples)
            EXPECT_EQ(w.sample(".GAS", index), value) << index;
    }
}

} // namespace
} // namespace zel
