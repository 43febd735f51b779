/*
 * Runs the LAS, ASCII and qdump import commands against a temporary well and checks the samples
 * they write and the text they print. Each call gets the program directory, then a list of
 * arguments: the well's folder, the input file and options. It returns 0 on success. Samples are
 * read back at index (depth − 1000 m) × 10, so 1001 m is index 10 and 1002 m is index 20. The
 * failure cases also check that a line on stderr names the cause and that no curve was written.
 */
#include "import/cli/ImportCommands.h"

#include <gtest/gtest.h>

#include "import/tests/ImportFixture.h"
#include "wellstore/CurveFile.h"

namespace zel {
namespace {

using testing::ImportWell;
using Args = std::vector<std::string>;

// A well with .GAS2 among its curves and no .GAMMA, so in the summary test --pair auto has no
// gamma slot to give GR.
ImportWell gasWell() {
    return ImportWell({1000, 1100, 240, "meter", {".GAS", ".ROP", ".GAS2", ".TVD"}});
}

// The commands take the folder that holds the well's data file as their first argument.
std::string wellDir(const ImportWell& w) {
    return w.session.dataPath.parent_path().string();
}

TEST(ImportCommands, LasPairsByMnemonicAndExtension) {
    ImportWell w = gasWell();
    auto las = w.write("a.las", "~C\nDEPT.M : d\nGR.API : g\nRP.M/H : r\n~A\n1001 1.5 2.5\n");
    // The depth name and the pair targets match in any case: dept finds DEPT and .gas finds .GAS.
    // The row at 1001 m lands at index 10.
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
    // With no --set the log set is read: its rows at 1000 and 1002 m give indices 0 and 20, and
    // the drilling row at 1001 m leaves index 10 unwritten.
    EXPECT_EQ(w.changed(".GAS"), (std::vector<std::int64_t>{0, 20}));
    EXPECT_FLOAT_EQ(w.sample(".GAS", 20), 51);
    // --set drilling finds the Drilling set even though the case differs; its rows at 1000 and
    // 1001 m give indices 0 and 10, with ROP 12 at 1001 m.
    ASSERT_EQ(runImportLasCommand(ZEL_PROGRAM_DIR,
                                  {dir, file, "--set", "drilling", "--depth", "DEPT", "--pair", "ROP=.ROP"}),
              0);
    EXPECT_EQ(w.changed(".ROP"), (std::vector<std::int64_t>{0, 10}));
    EXPECT_FLOAT_EQ(w.sample(".ROP", 10), 12);
    // A set the file lacks, and a curve of another set.
    EXPECT_NE(runImportLasCommand(ZEL_PROGRAM_DIR, {dir, file, "--set", "Core", "--depth", "DEPT"}), 0);
    // WOB exists only in the drilling set, so pairing it while the log set is read fails.
    EXPECT_NE(runImportLasCommand(ZEL_PROGRAM_DIR, {dir, file, "--depth", "DEPT", "--pair", "WOB=.GAS2"}), 0);
    EXPECT_TRUE(w.changed(".GAS2").empty());
}

TEST(ImportCommands, AsciiAndQdump) {
    ImportWell w = gasWell();
    auto txt = w.write("a.txt", "depth gas\n1002,3,4\n");
    // --header 1 skips the title line and column numbers count from 1, so the comma-separated row
    // puts its third value, 4, into .ROP at 1002 m, index 20.
    ASSERT_EQ(runImportAsciiCommand(ZEL_PROGRAM_DIR, {wellDir(w), txt.string(), "--header", "1", "--depth",
                                                      "1", "--col", ".ROP=3"}),
              0);
    EXPECT_FLOAT_EQ(w.sample(".ROP", 20), 4);
    // With --dual, the row's fourth value reaches .GAS2 at 1003 m, index 30.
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
    // This folder is never created, so it can serve the Cannot open the folder case.
    const std::string noWell = (w.dir.path() / "nowell").string();
    // feet.las would import if its depths were not in feet. deep.las and deep.txt each have their
    // only row outside the well's 1000 to 1100 m, so nothing would be written from them.
    auto feet = w.write("feet.las", "~C\nDEPT.FT : d\nGR.API : g\n~A\n3290 1.5\n").string();
    auto deep = w.write("deep.las", "~C\nDEPT.M : d\nGR.API : g\n~A\n3290 1.5\n").string();
    auto deepTxt = w.write("deep.txt", "900 1\n").string();
    // One function pointer type fits all three commands because they share one signature.
    struct Case {
        int (*run)(const std::filesystem::path&, const Args&);
        Args args;
        std::string message;
    };
    const Case cases[] = {
        {runImportLasCommand, {dir}, "zelcli import: usage: zelcli import-las"},
        {runImportLasCommand, {dir, las, "--pair", "GR=.GAS"}, "zelcli import: No Depth column specified\n"},
        {runImportLasCommand, {dir, las, "--depth", "DEPT"}, "--pair is needed"},
        {runImportLasCommand,
         {dir, feet, "--depth", "DEPT", "--pair", "GR=.GAS"},
         "the LAS depths are in feet (DEPT.FT) and the well is in metres"},
        {runImportLasCommand,
         {dir, deep, "--depth", "DEPT", "--pair", "GR=.GAS"},
         "nothing was written: none of the 1 rows read has a depth within"},
        {runImportLasCommand, {dir, las, "--pair", "auto"}, "--pair auto found no curve of DEPT, GR"},
        {runImportLasCommand, {dir, las, "--depth", "NOPE", "--pair", "GR=.GAS"}, "has no curve NOPE"},
        {runImportLasCommand,
         {dir, las, "--depth", "DEPT", "--pair", "GR=.SONIC"},
         "the well has no curve .SONIC"},
        {runImportLasCommand,
         {dir, las, "--depth", "DEPT", "--pair", "GR=.GAS,DEPT=.ROP"},
         "the curve DEPT is paired twice\n"},
        {runImportLasCommand,
         {dir, las, "--depth", "DEPT", "--pair", "GR=.GAS", "--bogus"},
         "unknown option --bogus\n"},
        {runImportLasCommand,
         {noWell, las, "--depth", "DEPT", "--pair", "GR=.GAS"},
         "Cannot open the folder"},
        {runImportAsciiCommand, {dir, txt, "--col", ".GAS=2"}, "--depth COL is needed\n"},
        {runImportAsciiCommand, {dir, txt, "--depth", "x"}, "--depth wants a whole number, not x\n"},
        {runImportAsciiCommand, {dir, txt, "--depth", "1"}, "--col .EXT=COL,... is needed"},
        {runImportAsciiCommand,
         {dir, txt, "--depth", "1", "--col", ".GAS=3"},
         "The file has no column 3 for .GAS"},
        {runImportAsciiCommand,
         {dir, txt, "--depth", "1", "--col", ".GAS=x"},
         "--col wants .EXT=COL with a column number from 1, not .GAS=x"},
        {runImportAsciiCommand,
         {dir, deepTxt, "--depth", "1", "--col", ".GAS=2"},
         "nothing was written: none of the 1 lines read has a depth within"},
        {runImportQdumpCommand, {dir, dump + ".missing"}, "q.txt.missing"},
        {runImportQdumpCommand, {dir, dump, "--single"}, "unknown option --single\n"},
    };
    // Stderr is captured separately for each case, so a message must come from that case's own
    // run; only a substring has to match.
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_NE(c.run(ZEL_PROGRAM_DIR, c.args), 0) << c.message;
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
    // After every refused run, the curves that the option rows named are still all -999.25.
    EXPECT_TRUE(w.changed(".GAS").empty());
    EXPECT_TRUE(w.changed(".ROP").empty());
}

// What the commands print on success: the pairs --pair auto found, the conversion of the depths
// and how the rows were combined into steps.
TEST(ImportCommands, SummariesSayWhatWasDone) {
    ImportWell w = gasWell();
    const std::string dir = wellDir(w);
    // DEPT carries no unit while STRT is given in feet. GR finds no .GAMMA in this well, so --pair
    // auto leaves it out. The first two rows fall on sample 28 and the third on 37, which the
    // summary reports as 1–2 rows per step over 2 steps.
    auto las =
        w.write("auto.las", "~W\nSTRT.FT 3290 : s\n~C\nDEPT. : d\nGR.API : g\nROPA.FT/H : r\nTGAS.U : t\n"
                            "~A\n3290 1 2 3\n3290.1 4 5 6\n3293 7 8 9\n");
    // All three rows lie in the step at 1001 m. 1001 is index 10, 1001.5 is index 15, and 1001.52
    // also falls on 15, so its reading 3 replaces the 2.
    auto txt = w.write("b.txt", "1001 1\n1001.5 2\n1001.52 3\n");
    struct Case {
        int (*run)(const std::filesystem::path&, const Args&);
        Args args;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {runImportLasCommand,
         {dir, las.string(), "--pair", "auto", "--convert-units"},
         {"paired: TGAS into .GAS, ROPA into .ROP", "3 rows read, 3 written, 0 outside the depth range",
          "depths converted from feet to metres",
          "rows per step: 1\u20132 over 2 steps; 1 row fell on a sample an earlier row had filled, the last "
          "reading is kept"}},
        {runImportAsciiCommand,
         {dir, txt.string(), "--header", "0", "--depth", "1", "--col", ".GAS=2"},
         {"3 lines read, 3 written", "rows per step: 3 over 1 step; 1 row fell on a sample an earlier row "
                                     "had filled, the last reading is "
                                     "kept"}},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStdout();
        const int status = c.run(ZEL_PROGRAM_DIR, c.args);
        const std::string out = ::testing::internal::GetCapturedStdout();
        ASSERT_EQ(status, 0) << out;
        // The printed lines must match exactly and in order, so an extra or missing line fails the
        // case.
        std::string want;
        for (const std::string& l : c.lines)
            want += l + "\n";
        EXPECT_EQ(out, want);
    }
    // 3290 ft = 1002.792 m and 3290.1 ft = 1002.82248 m share sample 28; 3293 ft = 1003.7064 m.
    EXPECT_FLOAT_EQ(w.sample(".GAS", 28), 6);
    // ROPA's third-row value 8 lands at 1003.7064 m, index 37.
    EXPECT_FLOAT_EQ(w.sample(".ROP", 37), 8);
    // The ASCII run kept its last reading, 3, on sample 15.
    EXPECT_FLOAT_EQ(w.sample(".GAS", 15), 3);
}

} // namespace
} // namespace zel
