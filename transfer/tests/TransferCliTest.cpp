// zelcli backup and restore: passwords from the settings or standard input, never the command line.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/testing/ToolRun.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing::runTool;
using testing::shellQuoted;

// Runs the zelcli tool as a shell command against a temporary home directory and checks backup and
// restore from outside the window program. The helper builds the command prefix with the home path
// quoted and a trailing space, so a subcommand can be appended directly. The first test types the
// password twice on standard input through printf. The restore and the viewer backup that follow
// read standard input from /dev/null, so they can only succeed with the password stored by that
// first backup. The second test writes a file that starts with a ZIP signature but holds no
// archive, and checks failing runs.
std::string zelcli(const fs::path& home) {
    return std::string(ZELCLI_PATH) + " --home " + shellQuoted(home.string()) + " ";
}

TEST(TransferCli, BackupAsksForThePasswordOnStandardInputAndRestoreUsesTheStoredOne) {
    testing::TempDir tmp;
    const fs::path home = tmp.path() / "home", usb = tmp.path() / "usb", well = tmp.path() / "wells" / "DEMO";
    fs::create_directories(home);
    fs::create_directories(usb);
    testing::writeSmallWell(well);

    auto backup = runTool("printf 'cli-Secret9\\ncli-Secret9\\n' | " + zelcli(home) + "backup " +
                          shellQuoted(well.string()) + " --to " + shellQuoted(usb.string()));
    ASSERT_EQ(backup.status, 0) << backup.out;
    EXPECT_NE(backup.out.find((usb / "DEMO.zip").string()), std::string::npos) << backup.out;
    // The password typed on standard input must not be echoed into the tool's output.
    EXPECT_EQ(backup.out.find("cli-Secret9"), std::string::npos) << backup.out;
    const fs::perms mode = fs::status(home / "zel.ini").permissions();
    // After masking with all, only owner read and write remain: the settings file that now holds
    // the password is mode 0600.
    EXPECT_EQ(mode & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    auto restore =
        runTool(zelcli(home) + "restore " + shellQuoted((usb / "DEMO.zip").string()) + " < /dev/null");
    ASSERT_EQ(restore.status, 0) << restore.out;
    EXPECT_TRUE(fs::exists(home / "DEMO" / "DEMO.hdr"));

    auto viewer = runTool(zelcli(home) + "backup " + shellQuoted(well.string()) + " --viewer --to " +
                          shellQuoted(usb.string()) + " < /dev/null");
    ASSERT_EQ(viewer.status, 0) << viewer.out;
    // Without a location the package keeps the well's own names.
    EXPECT_TRUE(fs::exists(usb / "DEMO.zip.zelpack")) << viewer.out;
}

TEST(TransferCli, ADamagedArchiveFailsWithTheRestoreMessageAndLeavesNothing) {
    testing::TempDir tmp;
    const fs::path home = tmp.path() / "home";
    fs::create_directories(home);
    std::ofstream(tmp.path() / "abc.zip") << "PK\x03\x04 not really";
    auto r =
        runTool(zelcli(home) + "restore " + shellQuoted((tmp.path() / "abc.zip").string()) + " --viewer");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("error creating or reading from backup : "), std::string::npos) << r.out;
    // A failed restore must leave the home directory empty, with no half-restored well in it.
    EXPECT_TRUE(fs::is_empty(home));
    // A restore with no archive named must fail, and so must a backup of the temporary directory
    // itself.
    EXPECT_NE(runTool(zelcli(home) + "restore").status, 0);
    EXPECT_NE(runTool(zelcli(home) + "backup " + shellQuoted(tmp.path().string())).status, 0);
}

} // namespace
} // namespace zel
