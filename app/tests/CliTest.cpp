// zelcli end to end: demo then info.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/testing/ToolRun.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace {

// out holds standard output and the error stream together, because run redirects 2>&1.
struct CliRun {
    int status;
    std::string out;
};

// Every run is given 60 s: a command that steps a depth without end fails instead of hanging.
CliRun run(const std::string& args) {
    // args is pasted into the shell line as it stands, so the shell splits it into words and
    // callers pass paths without spaces.
    const zel::testing::ToolRun r =
        zel::testing::runTool("timeout 60 " + std::string(ZELCLI_PATH) + " " + args + " 2>&1");
    return {r.status, r.out};
}

// The expected fields are what demo writes into a new well and what info prints for it as
// JSON-like text.
TEST(Cli, DemoWellThenInfo) {
    zel::testing::TempDir dir;
    auto well = (dir.path() / "DEMO").string();
    ASSERT_EQ(run("demo " + well).status, 0);
    CliRun info = run("info " + well);
    ASSERT_EQ(info.status, 0) << info.out;
    EXPECT_NE(info.out.find("\"Company\": \"Prairie Ridge Energy Ltd.\""), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("\"topDepth\": 1000"), std::string::npos);
    EXPECT_NE(info.out.find("\"bottomDepth\": 4998"), std::string::npos);
    EXPECT_NE(info.out.find("\"steps\": 2000"), std::string::npos);
    EXPECT_NE(info.out.find("\"records\": 2000"), std::string::npos);
    EXPECT_NE(info.out.find("\"extension\": \".TVD\""), std::string::npos);
    EXPECT_NE(info.out.find("\"range\": \"1990-1890\""), std::string::npos);
}

TEST(Cli, ErrorsGoToStandardErrorWithNonZeroStatus) {
    // A missing well names the header path it looked for, WELLDIR followed by its last component
    // plus ".hdr", and exits 1 through fail.
    CliRun missing = run("info /nonexistent/zel/WELL");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out,
              "zelcli info: no well at /nonexistent/zel/WELL (expects /nonexistent/zel/WELL/WELL.hdr); "
              "make one with `zelcli create` or `zelcli demo`\n");
    // An unknown command and an empty line are both usage errors, exit 2.
    EXPECT_EQ(run("frobnicate").status, 2);
    EXPECT_EQ(run("").status, 2);
}

TEST(Cli, EveryCommandOnAWellRefusesADamagedHeaderBeforeReadingIt) {
    zel::testing::TempDir dir;
    const auto well = (dir.path() / "DEMO").string(), out = (dir.path() / "out").string();
    ASSERT_EQ(run("demo " + well + " --steps 40").status, 0);
    const auto header = dir.path() / "DEMO" / "DEMO.hdr";
    zel::WellHeader h = zel::testing::readHeader(header);
    // Depths of 1e30 leave the header its normal encoded size, so the short-header check passes
    // and validateWell is the one that refuses.
    h.TopDepth = 1e30f;
    h.BottomDepth = 1e30f;
    ASSERT_TRUE(zel::fileio::writeWhole(header, h.encode()));
    // The list mixes commands that only read the well with ones that write to out, so the refusal
    // must come before any writing.
    const std::string commands[] = {
        "info " + well,
        "export " + well + " --to " + out + " --las 2.0 --step 3",
        "export " + well + " --to " + out + " --las 3.0",
        "export " + well + " --to " + out + " --ppdm --geolog-asc --geolog-dat",
        "export " + well + " --to " + out + " --synopsis --sql --xml",
        "export-db " + well + " " + out,
        "import-las " + well + " /nonexistent.las --depth DEPT --pair GR=.GAMMA",
        "import-ascii " + well + " /nonexistent.txt --header 0 --depth 1 --col .GAS=2",
        "import-qdump " + well + " /nonexistent.dmp",
        "render " + well + " --out " + out + "/log.png",
    };
    for (const auto& c : commands) {
        CliRun r = run(c);
        EXPECT_EQ(r.status, 1) << c << "\n" << r.out;
        EXPECT_NE(r.out.find("The header holds no valid depth range: " + header.string()), std::string::npos)
            << c << "\n"
            << r.out;
    }
    // out is the target of every writing command here, so if it exists, some command wrote before
    // the check.
    EXPECT_FALSE(std::filesystem::exists(out)) << "nothing was written";
}

// A half-made well is named by the file that is missing or short, never with the window's words.
TEST(Cli, AHalfMadeWellIsNamedByItsMissingOrShortFile) {
    // Each case damages a freshly made demo well in its own way and names the text the refusal
    // must contain.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& wellDir)> damage;
        std::string said;
    } cases[] = {
        {"no data file", [](const std::filesystem::path& w) { std::filesystem::remove(w / "DEMO.well"); },
         "has a header but no data file"},
        {"a short header",
         [](const std::filesystem::path& w) { std::filesystem::resize_file(w / "DEMO.hdr", 10); },
         "holds only 10 bytes"},
    };
    for (const Case& c : cases) {
        zel::testing::TempDir dir;
        const auto well = (dir.path() / "DEMO").string();
        ASSERT_EQ(run("demo " + well + " --steps 40").status, 0);
        c.damage(dir.path() / "DEMO");
        // render also passes the shared checks, and its --out points inside the damaged well, so
        // it must be refused before it writes there.
        for (const std::string& command : {"info " + well, "render " + well + " --out " + well + "/x.png"}) {
            CliRun r = run(command);
            EXPECT_EQ(r.status, 1) << c.what << ": " << command;
            EXPECT_NE(r.out.find(c.said), std::string::npos) << c.what << ": " << r.out;
            EXPECT_NE(r.out.find("zelcli restore"), std::string::npos) << c.what << ": " << r.out;
            // This phrase must never appear in the command-line message.
            EXPECT_EQ(r.out.find("Create a blank new file first"), std::string::npos)
                << c.what << ": " << r.out;
        }
    }
}

// A new well's gamma and SP are not plotted and SP has no scale; "curve" switches them on, "info"
// shows the definitions, and the log picture then holds them.
TEST(Cli, CurvesMadeByCreateAreSwitchedOnFromTheCommandLine) {
    zel::testing::TempDir dir;
    const std::string well = (dir.path() / "W").string();
    // The new well has .GAMMA and .SP curves that are not plotted, and SP has no scale, until
    // curve is run.
    ASSERT_EQ(run("create " + well + " --top 1000 --bottom 1100 --scale 240 --units meter --types .GAMMA,.SP")
                  .status,
              0);
    std::string rows;
    // Depths step by 0.1 from 1000.0 to 1099.9. Gamma cycles through 50–89. -i % 70 parses as (-i)
    // % 70 and truncates toward zero, so SP runs 0 to -69; for example, i = 75 gives -5.
    for (int i = 0; i < 1000; ++i)
        rows += std::to_string(1000 + i / 10.0) + " " + std::to_string(50 + i % 40) + " " +
                std::to_string(-i % 70) + "\n";
    ASSERT_TRUE(zel::fileio::writeWhole(dir.path() / "gs.txt", zel::Bytes(rows.begin(), rows.end())));
    CliRun imported = run("import-ascii " + well + " " + (dir.path() / "gs.txt").string() +
                          " --header 0 --depth 1 --col .GAMMA=2,.SP=3");
    ASSERT_EQ(imported.status, 0) << imported.out;
    const std::string before = (dir.path() / "before.png").string(),
                      after = (dir.path() / "after.png").string();
    // The picture from before is kept so it can be compared after the curves are switched on.
    ASSERT_EQ(run("render " + well + " --scroll 0 --out " + before).status, 0);

    // The scale is given as one word, "-100-0", which info later shows back as the range of the
    // well's single scale.
    CliRun sp = run("curve " + well + " .SP --plot on --scale -100-0");
    ASSERT_EQ(sp.status, 0) << sp.out;
    CliRun gamma = run("curve " + well + " .GAMMA --plot on");
    ASSERT_EQ(gamma.status, 0) << gamma.out;
    CliRun info = run("info " + well);
    // Matching the whole definition string also pins down field order and spelling in info's
    // output.
    EXPECT_NE(info.out.find(
                  "\"extension\": \".SP\", \"fileSteps\": 101, \"definition\": {\"Track\": 1, \"Label\": "
                  "\"SP\", \"Linear\": -1, \"CurveUnits\": \"mV\", \"GraphType\": -1, \"LineStyle\": 0, "
                  "\"PointsPerStep\": 0, \"PlotCurve\": -1, \"Aggregation\": 1, \"Color\": 0}, \"scales\": "
                  "[{\"start\": \"1000\", \"stop\": \"1100\", \"range\": \"-100-0\"}]}"),
              std::string::npos)
        << info.out;
    EXPECT_NE(
        info.out.find("\"Label\": \"GAMMA\", \"Linear\": -1, \"CurveUnits\": \"API\", \"GraphType\": -1, "
                      "\"LineStyle\": 0, \"PointsPerStep\": 0, \"PlotCurve\": -1"),
        std::string::npos)
        << info.out;
    ASSERT_EQ(run("render " + well + " --scroll 0 --out " + after).status, 0);
    zel::Bytes a, b;
    ASSERT_TRUE(zel::fileio::readWhole(before, a));
    ASSERT_TRUE(zel::fileio::readWhole(after, b));
    // Only a difference is tested, not what the picture shows.
    EXPECT_NE(a, b) << "the curves switched on are drawn";
}

} // namespace

#ifdef ZEL_PATH
// The window program answers --help, --version and a wrong option before it needs a display.
TEST(Cli, WindowProgramReadsItsCommandLineWithoutADisplay) {
    const struct {
        std::string args;
        int status;
        std::string start;
    } cases[] = {
        {"--help", 0, "usage: zel "},
        {"--version", 0, "zel "},
        {"--bogus", 2, "zel: unknown option --bogus"},
        {"--open", 2, "zel: --open: needs WELLDIR"},
    };
    for (const auto& c : cases) {
        // Unsetting the display variables makes a run that tried to open a window fail, so these
        // answers must come from command-line handling alone.
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 " +
                                std::string(ZEL_PATH) + " " + c.args + " 2>&1";
        const zel::testing::ToolRun r = zel::testing::runTool(cmd);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        // rfind(start, 0) == 0 is a prefix test: the output must begin with the expected text.
        EXPECT_EQ(r.out.rfind(c.start, 0), 0u) << c.args << "\n" << r.out;
    }
}
#endif
