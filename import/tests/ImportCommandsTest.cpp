#include "import/cli/ImportCommands.h"

#include <gtest/gtest.h>

#include "import/tests/ImportFixture.h"
#include "wellstore/CurveFile.h"

namespace zel {
namespace {

using testing::ImportWell;
using Args = std::vector<std::string>;

ImportWell gasWell() {
    return ImportWell({1000, 1100, 240, "meter", {".GAS", ".ROP", ".GAS2", ".TVD"}});
}

std::string wellDir(const ImportWell& w) {
    return w.session.dataPath.parent_path().string();
}

TEST(ImportCommands, LasPairsByMnemonicAndExtension) {
    ImportWell w = gasWell();
    auto las = w.write("a.las", "~C\nDEPT.M : d\nGR.API : g\nRP.M/H : r\n~A\n1001 1.5 2.5\n");
    ASSERT_EQ(runImportLasCommand(ZEL_PROGRAM_DIR,
                                  {wellDir(w), las.string(), "--depth", "dept", "--pair", "GR=.gas,RP=.ROP"}),
              0);
    EXPECT_FLOAT_EQ(w.sample(".GAS", 10), 1.5f);
    EXPECT_FLOAT_EQ(w.sample(".ROP", 10), 2.5f);
}

TEST(ImportCommands, LasDataSetsAreChosenByName) {
    ImportWell w = gasWell();
    auto las =
        w.write("sets.las", "~Version\n VERS. 3.0 : x\n DLM . COMMA : x\n"
                            "~Log_Definition\n DEPT.M : d {F}\n GR.GAPI : g {F}\n"
                            "~Drilling_Definition\n DEPT.M : d {F}\n ROP.M/H : r {F}\n WOB.KLB : w {F}\n"
                            "~Drilling_Data | Drilling_Definition\n1000,11,21\n1001,12,22\n"
                            "~Log_Data | Log_Definition\n1000,50\n1002,51\n");
    const std::string dir = wellDir(w), file = las.string();
    // The log set unless another is named.
    ASSERT_EQ(runImportLasCommand(ZEL_PROGRAM_DIR, {dir, file, "--depth", "DEPT", "--pair", "GR=.GAS"}), 0);
    EXPECT_EQ(w.changed(".GAS"), (std::vector<std::int64_t>{0, 20}));
    EXPECT_FLOAT_EQ(w.sample(".GAS", 20), 51);
    ASSERT_EQ(runImportLasCommand(ZEL_PROGRAM_DIR,
                                  {dir, file, "--set", "drilling", "--depth", "DEPT", "--pair", "ROP=.ROP"}),
              0);
    EXPECT_EQ(w.changed(".ROP"), (std::vector<std::int64_t>{0, 10}));
    EXPECT_FLOAT_EQ(w.sample(".ROP", 10), 12);
    // A set the file lacks, and a curve of another set.
    EXPECT_NE(runImportLasCommand(ZEL_PROGRAM_DIR, {dir, file, "--set", "Core", "--depth", "DEPT"}), 0);
    EXPECT_NE(runImportLasCommand(ZEL_PROGRAM_DIR, {dir, file, "--depth", "DEPT", "--pair", "WOB=.GAS2"}), 0);
    EXPECT_TRUE(w.changed(".GAS2").empty());
}

TEST(ImportCommands, AsciiAndQdump) {
    ImportWell w = gasWell();
    auto txt = w.write("a.txt", "depth gas\n1002,3,4\n");
    ASSERT_EQ(runImportAsciiCommand(ZEL_PROGRAM_DIR, {wellDir(w), txt.string(), "--header", "1", "--depth",
                                                      "1", "--col", ".ROP=3"}),
              0);
    EXPECT_FLOAT_EQ(w.sample(".ROP", 20), 4);
    auto dump = w.write("q.txt", "1003,5,6,7\n");
    ASSERT_EQ(runImportQdumpCommand(ZEL_PROGRAM_DIR, {wellDir(w), dump.string(), "--dual"}), 0);
    EXPECT_FLOAT_EQ(w.sample(".GAS2", 30), 7);
}

// Each row is refused for its own reason, an error line names it, and nothing is written. The
// option rows use files that would otherwise import.
TEST(ImportCommands, BadArgumentsFailWithoutWriting) {
    ImportWell w = gasWell();
    std::string dir = wellDir(w);
    auto las = w.write("a.las", "~C\nDEPT.M : d\nGR.API : g\n~A\n1001 1.5\n").string();
    auto txt = w.write("a.txt", "1001 1\n").string();
    auto dump = w.write("q.txt", "1003,5,6\n").string(); // one single-filament group
    const std::string noWell = (w.dir.path() / "nowell").string();
    struct Case {
        int (*run)(const std::filesystem::path&, const Args&);
        Args args;
        std::string message;
    };
    const Case cases[] = {
        {runImportLasCommand, {dir}, "zelcli import: usage: zelcli import-las"},
        {runImportLasCommand, {dir, las, "--pair", "GR=.GAS"}, "zelcli import: No Depth column specified\n"},
        {runImportLasCommand, {dir, las, "--depth", "NOPE"}, "has no curve NOPE\n"},
        {runImportLasCommand,
         {dir, las, "--depth", "DEPT", "--pair", "GR=.SONIC"},
         "the well has no curve .SONIC\n"},
        {runImportLasCommand,
         {dir, las, "--depth", "DEPT", "--pair", "GR=.GAS,DEPT=.ROP"},
         "the curve DEPT is paired twice\n"},
        {runImportLasCommand, {dir, las, "--depth", "DEPT", "--bogus"}, "unknown option --bogus\n"},
        {runImportLasCommand,
         {noWell, las, "--depth", "DEPT"},
         "zelcli import: Create a blank new file first\n"},
        {runImportAsciiCommand, {dir, txt, "--col", ".GAS=2"}, "--depth COL is needed\n"},
        {runImportAsciiCommand, {dir, txt, "--depth", "x"}, "--depth wants a whole number, not x\n"},
        {runImportQdumpCommand, {dir, dump + ".missing"}, "q.txt.missing"},
        {runImportQdumpCommand, {dir, dump, "--single"}, "unknown option --single\n"},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_NE(c.run(ZEL_PROGRAM_DIR, c.args), 0) << c.message;
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
    EXPECT_TRUE(w.changed(".GAS").empty());
    EXPECT_TRUE(w.changed(".ROP").empty());
}

} // namespace
} // namespace zel
