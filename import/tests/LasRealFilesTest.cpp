// Every real LAS file of the shared test data either imports or is refused with a clear
// message; none crashes or hangs. Outcomes are pinned per file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "import/LasHeader.h"
#include "import/LasImport.h"
#include "import/tests/ImportFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    std::string message; // empty when the import succeeds
    long rowsWritten = 0;
};

// Depth from the first curve, the first numeric curve after it into .GAS.
Outcome importWithFirstCurves(const fs::path& file, const WellSession& session) {
    LasHeader h;
    if (Status s = ReadLASHeaderFile(file, h); !s)
        return {s.message()};
    std::vector<int> slots(h.curves.size(), kNoSlot);
    slots[0] = kDepthSlot;
    for (std::size_t i = 1; i < h.curves.size(); ++i)
        if (!h.curves[i].text) {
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
        {"lasio_comma_decimal_mark.las", "Data Alignment problem"},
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
        {"cwls30_spec_2000_example.las", 3},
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
        if (wr != written.end())
            EXPECT_EQ(o.rowsWritten, wr->second) << name;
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

} // namespace
} // namespace zel
