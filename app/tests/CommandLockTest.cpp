// Every zelcli command that writes into a well refuses while a window holds the well open, and
// leaves its files as they were; once the window lets go, the same command runs.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "platform/testing/ToolRun.h"
#include "wellstore/WellLock.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing::runTool;
using testing::shellQuoted;

// Maps each regular file's path to its full content, so two equal maps mean no file under dir was
// added, removed or changed; timestamps are not compared.
std::map<std::string, std::string> files(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file())
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

std::string q(const fs::path& p) {
    return shellQuoted(p.string());
}

// The folders of one run: a demo well, a program directory of its own with a stored password.
struct Folders {
    fs::path tmp, well, home, zelcli;
    // --home gives every run this case's own program directory, where the password and dictionary
    // are stored.
    std::string cli(const std::string& args) const {
        return zelcli.string() + " --home " + q(home) + " " + args;
    }
};

TEST(CommandLock, CommandsThatWriteIntoAWellRefuseWhileAWindowHoldsIt) {
    struct Case {
        const char* name;
        // Prepares what the command needs; returns the command and the folder the window holds.
        std::function<std::pair<std::string, fs::path>(const Folders&)> prepare;
    } cases[] = {
        {"header --set",
         [](const Folders& s) {
             return std::pair(s.cli("header " + q(s.well) + " --set WellName=X"), s.well);
         }},
        {"xmt-receive",
         [](const Folders& s) {
             const fs::path archive = s.tmp / "t.zip";
             // The transfer archive is made before the window holds the well, and it is written
             // outside it.
             EXPECT_EQ(runTool(s.cli("xmt-send " + q(s.well) + " --from 1010 --to 1020 --out " + q(archive)))
                           .status,
                       0);
             return std::pair(s.cli("xmt-receive " + q(s.well) + " " + q(archive)), s.well);
         }},
        {"import-las",
         [](const Folders& s) {
             // A minimal LAS file: a ~C curve section naming DEPT and GR, then a ~A data section
             // with one row.
             std::ofstream(s.tmp / "a.las") << "~C\nDEPT.M : d\nGR.API : g\n~A\n1010 1.5\n";
             return std::pair(
                 s.cli("import-las " + q(s.well) + " " + q(s.tmp / "a.las") + " --depth DEPT --pair GR=.GAS"),
                 s.well);
         }},
        {"import-ascii",
         [](const Folders& s) {
             std::ofstream(s.tmp / "a.txt") << "1010 5\n";
             return std::pair(s.cli("import-ascii " + q(s.well) + " " + q(s.tmp / "a.txt") +
                                    " --header 0 --depth 1 --col .GAS=2"),
                              s.well);
         }},
        {"import-qdump",
         [](const Folders& s) {
             std::ofstream(s.tmp / "q.txt") << "1010,5,6\n";
             return std::pair(s.cli("import-qdump " + q(s.well) + " " + q(s.tmp / "q.txt")), s.well);
         }},
        {"expand",
         [](const Folders& s) {
             // The installation's dictionary.
             fs::copy_file(fs::path(ZEL_PROGRAM_DIR) / "zel.dic", s.home / "zel.dic");
             return std::pair(s.cli("expand " + q(s.well) + " --from 1000 --to 1100"), s.well);
         }},
        {"create --replace",
         [](const Folders& s) {
             return std::pair(
                 s.cli("create " + q(s.well) +
                       " --top 1000 --bottom 1100 --scale 240 --units meter --types .GAS --replace"),
                 s.well);
         }},
        {"demo",
         [](const Folders& s) {
             return std::pair(s.cli("demo " + q(s.well) + " --steps 60 --replace"), s.well);
         }},
        {"save-as --replace",
         [](const Folders& s) {
             // The first save-as makes home/COPY, as the held path shows; the case then reruns it
             // with --replace while the window holds COPY.
             const std::string saveAs = s.cli("save-as " + q(s.well) + " COPY");
             EXPECT_EQ(runTool(saveAs).status, 0);
             return std::pair(saveAs + " --replace", s.home / "COPY");
         }},
        {"restore over a well",
         [](const Folders& s) {
             EXPECT_EQ(runTool(s.cli("backup " + q(s.well) + " --to " + q(s.tmp))).status, 0);
             // A copy of the well at home/DEMO gives restore --replace a well to overwrite.
             fs::copy(s.well, s.home / "DEMO", fs::copy_options::recursive);
             return std::pair(s.cli("restore " + q(s.tmp / "DEMO.zip") + " --replace"), s.home / "DEMO");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir tmp;
        Folders s{tmp.path(), tmp.path() / "wells" / "DEMO", tmp.path() / "home", ZELCLI_PATH};
        fs::create_directories(s.home);
        // Each case starts from a new demo well in its own temporary folder.
        ASSERT_EQ(runTool(s.cli("demo " + q(s.well) + " --steps 60")).status, 0);
        // The installation's archive password, typed twice once, then stored.
        ASSERT_EQ(
            runTool("printf 'pw-1\\npw-1\\n' | " + s.cli("backup " + q(s.well) + " --to " + q(s.tmp))).status,
            0);
        // This backup ran only to store the password, so its archive is removed before the cases
        // that make their own.
        fs::remove(s.tmp / "DEMO.zip");
        auto [command, held] = c.prepare(s);
        const auto before = files(held);
        {
            // The shared lock acts as the window holding the well; it is released at the closing
            // brace.
            WellLock window = WellLock::shared(held);
            ASSERT_TRUE(window.held());
            // Reading /dev/null makes any prompt get end of file instead of blocking the test.
            testing::ToolRun refused = runTool(command + " < /dev/null");
            EXPECT_NE(refused.status, 0);
            EXPECT_NE(refused.out.find("is open in the program. Close it there first"), std::string::npos)
                << refused.out;
            EXPECT_EQ(files(held), before);
        }
        // Once the lock is gone, the same command must succeed, so the refusal came from the lock
        // alone.
        testing::ToolRun done = runTool(command + " < /dev/null");
        EXPECT_EQ(done.status, 0) << done.out;
    }
}

} // namespace
} // namespace zel
