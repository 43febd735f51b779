#include "platform/LibreOfficeSpreadsheet.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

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

TEST(LibreOfficeSpreadsheet, CommandsAndValuesReachTheHelperAsData) {
    StubFixture f;
    {
        LibreOfficeSpreadsheet sheet(f.options("zel-test"));
        ASSERT_TRUE(sheet.attach());
        ASSERT_TRUE(sheet.open(f.tmp.path() / "r.xls"));
        ASSERT_TRUE(sheet.setCell(7, 2, "WELL \"A\" 1\\2\n$(rm -rf x)\t54\xC2\xB0"));
        ASSERT_TRUE(sheet.goTo(8, 3));
        ASSERT_TRUE(sheet.save());
        ASSERT_TRUE(sheet.close());
    }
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
    EXPECT_TRUE(s.isNotFound()) << s.message();
    EXPECT_NE(s.message().find("LibreOffice Calc"), std::string::npos);

    LibreOfficeSpreadsheet sheet(f.options("zel-test"));
    ASSERT_TRUE(sheet.attach());
    s = sheet.open(f.tmp.path() / "locked.xls");
    EXPECT_TRUE(s.isIOError());
    EXPECT_EQ(s.message(), "locked by another instance");

    LibreOfficeOptions none = f.options("zel-test");
    none.script = f.tmp.path() / "no-such-helper.py";
    EXPECT_TRUE(LibreOfficeSpreadsheet(none).attach().isNotFound());
}

TEST(LibreOfficeSpreadsheet, AHelperThatEndedIsAnErrorNotASignal) {
    StubFixture f;
    LibreOfficeSpreadsheet sheet(f.options("dies"));
    ASSERT_TRUE(sheet.attach());
    // Writing to a helper that is gone must not raise SIGPIPE in the program.
    for (int i = 0; i < 3; ++i) {
        Status s = sheet.setCell(7, 2, std::string(1 << 16, 'x'));
        EXPECT_TRUE(s.isIOError()) << s.message();
    }
}

} // namespace
} // namespace zel
