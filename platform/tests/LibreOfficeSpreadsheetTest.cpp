/*
 * Drives LibreOfficeSpreadsheet against a Python script written into a temporary folder. The
 * script logs its command line and each command it reads as one JSON array per line. It answers
 * "ok" or a tab-separated error, depending on the pipe name and the file. The tests check four
 * things: commands and cell text reach it as JSON data, its errors come back as Status kinds,
 * writing to a script that has ended gives an error, and only a private profile folder is passed
 * on.
 */
#include "platform/LibreOfficeSpreadsheet.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// A stand-in for the office helper: logs every command it gets, parsed, one line each, and
// answers as the pipe name tells it: "missing" has no office, "dies" ends after connecting.
const char* const kStub = R"(import json, os, sys
pipe = sys.argv[sys.argv.index("--pipe") + 1]
log = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "log.txt"), "a", encoding="utf-8")
log.write(" ".join(sys.argv[1:]) + "\n")
for line in sys.stdin:
    cmd = json.loads(line)
    log.write(json.dumps(cmd, ensure_ascii=False) + "\n")
    log.flush()
    if cmd[0] == "connect" and pipe == "missing":
        print("error\tmissing\tLibreOffice Calc (soffice) is not installed", flush=True)
    elif cmd[0] == "open" and cmd[1].endswith("locked.xls"):
        print("error\tfailed\tlocked by another instance", flush=True)
    else:
        print("ok", flush=True)
    if cmd[0] == "quit" or (pipe == "dies" and cmd[0] == "connect"):
        break
)";

struct StubFixture {
    testing::TempDir tmp;
    // The script is rewritten into the fixture's folder on every call, and the profile path is set
    // inside the same folder. The log file is appended to, so it accumulates across sheets in one
    // fixture.
    LibreOfficeOptions options(const std::string& pipe) {
        std::ofstream(tmp.path() / "zel-office.py") << kStub;
        LibreOfficeOptions o = batchOfficeOptions(tmp.path(), pipe);
        o.profile = tmp.path() / "profile";
        return o;
    }
    std::string log() {
        std::ifstream in(tmp.path() / "log.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// The scope ends the sheet before the log is read, so the quit it sends on destruction appears in
// the log.
TEST(LibreOfficeSpreadsheet, CommandsAndValuesReachTheHelperAsData) {
    StubFixture f;
    {
        LibreOfficeSpreadsheet sheet(f.options("zel-test"));
        ASSERT_TRUE(sheet.attach());
        ASSERT_TRUE(sheet.open(f.tmp.path() / "r.xls"));
        // The cell text mixes quotes, a backslash, a newline, text that looks like a shell
        // command, a tab and UTF-8. It must arrive as one escaped JSON string, with the row and
        // column as numbers.
        ASSERT_TRUE(sheet.setCell(7, 2, "WELL \"A\" 1\\2\n$(rm -rf x)\t54\xC2\xB0"));
        ASSERT_TRUE(sheet.goTo(8, 3));
        ASSERT_TRUE(sheet.save());
        ASSERT_TRUE(sheet.close());
    }
    // The first line of the log is the script's own arguments; after it come the commands in the
    // order they were sent, ending with quit.
    const std::string expected = "--pipe zel-test --timeout 90 --headless --profile " +
                                 (f.tmp.path() / "profile").string() + " --terminate-started\n" +
                                 "[\"connect\"]\n"
                                 "[\"open\", \"" +
                                 (f.tmp.path() / "r.xls").string() +
                                 "\"]\n"
                                 "[\"set\", 7, 2, \"WELL \\\"A\\\" 1\\\\2\\n$(rm -rf x)\\t54\xC2\xB0\"]\n"
                                 "[\"goto\", 8, 3]\n[\"save\"]\n[\"close\"]\n[\"quit\"]\n";
    EXPECT_EQ(f.log(), expected);
}

TEST(LibreOfficeSpreadsheet, FailuresComeBackByKind) {
    StubFixture f;
    LibreOfficeSpreadsheet missing(f.options("missing"));
    Status s = missing.attach();
    // An error of kind "missing" from connect becomes NotFound with the script's message.
    EXPECT_TRUE(s.isNotFound()) << s.message();
    EXPECT_NE(s.message().find("LibreOffice Calc"), std::string::npos);

    LibreOfficeSpreadsheet sheet(f.options("zel-test"));
    ASSERT_TRUE(sheet.attach());
    s = sheet.open(f.tmp.path() / "locked.xls");
    // An error of kind "failed" becomes IOError, carrying the message unchanged.
    EXPECT_TRUE(s.isIOError());
    EXPECT_EQ(s.message(), "locked by another instance");

    LibreOfficeOptions none = f.options("zel-test");
    none.script = f.tmp.path() / "no-such-helper.py";
    // A script path that does not exist also makes attach report NotFound.
    EXPECT_TRUE(LibreOfficeSpreadsheet(none).attach().isNotFound());
}

TEST(LibreOfficeSpreadsheet, AHelperThatEndedIsAnErrorNotASignal) {
    StubFixture f;
    LibreOfficeSpreadsheet sheet(f.options("dies"));
    ASSERT_TRUE(sheet.attach());
    // Writing to a helper that is gone must not raise SIGPIPE in the program.
    for (int i = 0; i < 3; ++i) {
        // On the "dies" pipe the script exits after connect. Each 65536-byte write then has to
        // come back as an IOError, three times over, instead of ending the test process with
        // SIGPIPE.
        Status s = sheet.setCell(7, 2, std::string(1 << 16, 'x'));
        EXPECT_TRUE(s.isIOError()) << s.message();
    }
}

// The profile given on the helper's command line, from the stub's log.
std::filesystem::path loggedProfile(const std::string& log) {
    const std::string flag = "--profile ";
    const std::size_t at = log.find(flag);
    if (at == std::string::npos)
        return {};
    const std::size_t end = log.find(' ', at + flag.size());
    return log.substr(at + flag.size(), end - at - flag.size());
}

// Each case plants something at the profile path before attach, and used says whether that path is
// the one handed to the script. In every case, the folder actually given must be a directory,
// checked with lstat so a link does not count, with mode 0700 and owned by the effective user.
TEST(LibreOfficeSpreadsheet, AProfileThatIsNotPrivateIsNeverUsed) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant; // nothing planted: made private by attach
        bool used;
    } cases[] = {
        {"missing: made private", [](const fs::path&) {}, true},
        {"private already",
         [](const fs::path& p) {
             fs::create_directory(p);
             fs::permissions(p, fs::perms::owner_all);
         },
         true},
        {"open to others",
         [](const fs::path& p) {
             fs::create_directory(p);
             fs::permissions(p, fs::perms::all);
         },
         false},
        {"another user's",
         [](const fs::path& p) {
             fs::create_directory(p);
             fs::permissions(p, fs::perms::owner_all);
             // chown needs root, as the assert message says.
             ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0) << "the test runs as root to hand a folder over";
         },
         false},
        {"a link to a private folder",
         [](const fs::path& p) {
             fs::create_directory(p.string() + "-target");
             fs::permissions(p.string() + "-target", fs::perms::owner_all);
             fs::create_directory_symlink(p.string() + "-target", p);
         },
         false},
        {"a file", [](const fs::path& p) { std::ofstream(p) << "x"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StubFixture f;
        LibreOfficeOptions o = f.options("zel-test");
        c.plant(o.profile);
        fs::path given;
        {
            LibreOfficeSpreadsheet sheet(o);
            ASSERT_TRUE(sheet.attach());
            ASSERT_TRUE(sheet.close());
            given = loggedProfile(f.log());
            ASSERT_FALSE(given.empty()) << f.log();
            EXPECT_EQ(given == o.profile, c.used) << given;
            struct stat st {};
            ASSERT_EQ(::lstat(given.c_str(), &st), 0);
            EXPECT_TRUE(S_ISDIR(st.st_mode));
            EXPECT_EQ(st.st_mode & 0777, 0700u);
            EXPECT_EQ(st.st_uid, ::geteuid());
        }
        // A profile made for the run goes with it; the planted one is left as it was.
        EXPECT_EQ(fs::exists(given), c.used);
        if (!c.used) {
            // symlink_status counts the planted link or file itself, so the check does not depend
            // on the link's target.
            EXPECT_TRUE(fs::exists(fs::symlink_status(o.profile)));
        }
    }
}

} // namespace
} // namespace zel
