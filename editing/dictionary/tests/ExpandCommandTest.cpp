/*
 * Runs the expand command through the zelcli dispatcher on a small well built in a temporary
 * directory, and captures stdout and stderr. The fixture stores one litho text at depth 1010 that
 * uses two dictionary words and one unknown word twice. It also writes a two-entry dictionary into
 * a separate program directory. Bad arguments and a missing dictionary must fail with a message
 * and leave no .SPL1 file.
 */
#include <gtest/gtest.h>

#include "app/cli/ZelcliDispatch.h"

#include "editing/dictionary/cli/ExpandCommand.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextRecords.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

std::string readText(const std::filesystem::path& p) {
    Bytes b;
    if (!fileio::readWhole(p, b))
        return "<missing>";
    return std::string(b.begin(), b.end());
}

class ExpandCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        paths = testing::writeSmallWell(dir.path() / "W", {1000, 1100, 1200, "meter", {".GAS"}});
        LithoTextRecord r;
        r.InUse = -1;
        r.Text.set("1010 ss, qzx gy, qzx.");
        ASSERT_TRUE(writeLithoText(withSuffix(paths.data, ".ltxt"), 1, r));
        std::vector<DepthRecord> recs(1);
        recs[0].LithoTextRecNo = 1;
        // Links the depth record for 1010 to litho text record 1, so that the expansion finds the
        // text.
        ASSERT_TRUE(writeDepthRecords(paths.data, recordForDepth(1010, 1000, 5), recs));
        std::filesystem::create_directories(program.path());
        std::string dic = "\"ss\",\"sandstone\",\"1\"\r\n\"gy\",\"grey\",\"1\"\r\n";
        ASSERT_TRUE(fileio::writeWhole(program.path() / "zel.dic",
                                       reinterpret_cast<const std::uint8_t*>(dic.data()), dic.size()));
    }
    // Both streams are captured around a single dispatch, so output from earlier runs in a loop
    // does not mix in.
    int run(std::vector<std::string> args, std::string& out, std::string& err) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        int rc = runZelcliCommand("expand", runExpandCommand, program.path(), args);
        out = ::testing::internal::GetCapturedStdout();
        err = ::testing::internal::GetCapturedStderr();
        return rc;
    }
    testing::TempDir dir, program;
    WellPaths paths;
};

TEST_F(ExpandCommand, ExpandsTheIntervalAndListsMissingWords) {
    std::string out, err;
    // --from 1003.6 is accepted, and the summary below reports the interval as starting at 1000.
    ASSERT_EQ(run({(dir.path() / "W").string(), "--from", "1003.6", "--to", "1100"}, out, err), 0) << err;
    // The line is "1010", a blank, a tab, the longhand with qzx left as it stands both times, two
    // blanks after the final point, and CR LF.
    EXPECT_EQ(readText(withSuffix(paths.data, ".SPL1")), "1010 \tsandstone, qzx grey, qzx.  \r\n");
    EXPECT_NE(out.find("expanded 1 descriptions of 1000 to 1100"), std::string::npos) << out;
    EXPECT_NE(out.find("words missing from the dictionary, written as they stand:\n  qzx\n"),
              std::string::npos)
        << out;
    // A second search, starting past the first qzx, finds none, so the word is listed once.
    EXPECT_EQ(out.find("qzx", out.find("qzx") + 1), std::string::npos) << "listed once";
}

TEST_F(ExpandCommand, RefusesBadArgumentsWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::string well = (dir.path() / "W").string();
    // Every case must fail before any writing. The last one, a missing well folder, is checked
    // only for the command prefix.
    const Case cases[] = {
        {{}, "zelcli expand: missing WELLDIR"},
        {{well, "--from", "1000"}, "zelcli expand: missing --to DEPTH"},
        {{well, "--from", "abc", "--to", "1100"},
         "zelcli expand: --from: 'abc' is not a plain decimal number"},
        {{well, "--from", "1000", "--to"}, "zelcli expand: --to: needs"},
        {{well, "--frm", "1000", "--to", "1100"}, "zelcli expand: unknown option --frm"},
        {{well, "--from", "1050", "--to", "1000"}, "zelcli expand: --to: 1000 lies above --from 1050"},
        {{well, "--from", "900", "--to", "1000"},
         "zelcli expand: --from: 900 is outside this well's 1000\u20131100 m"},
        {{(dir.path() / "none").string(), "--from", "1000", "--to", "1100"}, "zelcli expand: "},
    };
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_NE(run(c.args, out, err), 0) << c.message;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_FALSE(fileio::exists(withSuffix(paths.data, ".SPL1"))) << c.message;
    }
    // Without the dictionary file the command must fail and name the file, rather than expand with
    // an empty table.
    std::filesystem::remove(program.path() / "zel.dic");
    std::string out, err;
    EXPECT_NE(run({well, "--from", "1000", "--to", "1100"}, out, err), 0);
    EXPECT_NE(err.find("zel.dic cannot be read"), std::string::npos) << err;
}

} // namespace
} // namespace zel
