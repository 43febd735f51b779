/*
 * Exercises runCreateCommand through runZelcliCommand with argument vectors built by argsFor. One
 * test creates a well from mixed-case types and checks the snapped header range, the slot order
 * and the curve file size. Another feeds rows of bad arguments, each matched by the prefix of its
 * stderr message, and proves none wrote a header; then it shows that a second create needs
 * --replace. The last replaces an existing well with bottoms that must be refused and requires
 * every top-level file to stay byte for byte as it was, with the well still opening.
 */
#include "wells/create/cli/CreateCommand.h"

#include <gtest/gtest.h>

#include "app/cli/ZelcliDispatch.h"

#include <map>

#include "wellstore/CurveSlotFiles.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using Args = std::vector<std::string>;

// Fixed layout: index 0 WELLDIR, 2 top, 4 bottom, 6 scale "600", 8 units "meter", 10 types; tests
// overwrite these indices directly. --home is the temporary folder's parent.
Args argsFor(const std::filesystem::path& dir, std::string types, std::string top = "1003",
             std::string bottom = "1998") {
    return {dir.string(),
            "--top",
            top,
            "--bottom",
            bottom,
            "--scale",
            "600",
            "--units",
            "meter",
            "--types",
            types,
            "--home",
            dir.parent_path().string()};
}

TEST(CreateCommand, CreatesTheWellWithTheGivenTypes) {
    testing::TempDir tmp;
    std::filesystem::path dir = tmp.path() / "CLIWELL";
    // ".tvd", "GAS" without a dot, and ".ROP" exercise the normalisation of --types entries.
    ASSERT_EQ(runZelcliCommand("create", runCreateCommand, ZEL_PROGRAM_DIR, argsFor(dir, ".tvd,GAS,.ROP")),
              0);
    WellPaths p = wellPathsFor(dir);
    WellHeader h = testing::readHeader(p.header);
    // With meter at 600 the depths snap to multiples of 10: 1003 becomes 1000 and 1998 becomes
    // 2000.
    EXPECT_EQ(h.TopDepth, 1000.0f);
    EXPECT_EQ(h.BottomDepth, 2000.0f);
    CurveExtensions ext;
    ASSERT_TRUE(readLogTypes(withSuffix(p.data, ".LogTypes"), ext));
    // Slots follow kLogTypes order, not argument order; the remaining slots take placeholders
    // named by their position, .Custom4 to .Custom8.
    EXPECT_EQ(ext, (CurveExtensions{".ROP", ".GAS", ".TVD", ".Custom4", ".Custom5", ".Custom6", ".Custom7",
                                    ".Custom8"}));
    // (2000 - 1000) / 2 + 1 = 501 steps, at 40 bytes each.
    EXPECT_EQ(fileio::size(withSuffix(p.data, ".TVD")), 501u * 40);
}

TEST(CreateCommand, RefusesBadArgumentsAndExistingWells) {
    testing::TempDir tmp;
    std::filesystem::path dir = tmp.path() / "CLIWELL";
    // Each row is refused for its own reason: the error stream begins with the message naming it.
    struct Case {
        Args args;
        std::string message;
    };
    Args badScale = argsFor(dir, ".GAS");
    // Index 6 is the --scale value and index 8 the --units value in argsFor's layout.
    badScale[6] = "500";
    Args badUnits = argsFor(dir, ".GAS");
    badUnits[8] = "metre";
    Args unknownOption = argsFor(dir, ".GAS");
    unknownOption.insert(unknownOption.end(), {"--colour", "red"});
    // Kept as one string because two rows share it, trailing newline included.
    const std::string range = "zelcli create: Please enter a valid depth range first\n";
    const Case cases[] = {
        {{}, "zelcli create: missing WELLDIR"},
        {argsFor(dir, ".GAS,.XYZ"),
         "zelcli create: --types: unknown curve type .XYZ; the curve types are .ROP, "},
        {argsFor(dir, ""), "zelcli create: --types: needs a comma-separated list"},
        {argsFor(dir, ","), "zelcli create: --types: needs a comma-separated list"},
        {argsFor(dir, ".ROP,.GAS,.GAS2,.GAMMA,.TVD,.SONIC,.SP,.OI,.CNL"),
         "zelcli create: Please select 8 or less logs to use\n"},
        {argsFor(dir, ".GAS", "0"), range},
        {argsFor(dir, ".GAS", "1996"), range}, // to 1998: both snap to 2000
        {argsFor(dir, ".GAS", "ten"), "zelcli create: --top: 'ten' is not a plain decimal number"},
        {badScale, "zelcli create: --scale: '500' is not one of 240, 600, 1200"},
        {badUnits, "zelcli create: --units: 'metre' is not one of meter, feet"},
        {unknownOption, "zelcli create: unknown option --colour "},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        // The message is streamed so a failing row names itself.
        EXPECT_NE(runZelcliCommand("create", runCreateCommand, ZEL_PROGRAM_DIR, c.args), 0) << c.message;
        const std::string err = ::testing::internal::GetCapturedStderr();
        // Only a prefix is compared, so the list of known types need not be spelled out in full.
        EXPECT_EQ(err.substr(0, c.message.size()), c.message);
    }
    // No refused row may have left a header behind.
    EXPECT_FALSE(std::filesystem::exists(wellPathsFor(dir).header));

    ASSERT_EQ(runZelcliCommand("create", runCreateCommand, ZEL_PROGRAM_DIR, argsFor(dir, ".GAS")), 0);
    // Without --replace an existing header refuses the second create.
    EXPECT_NE(runZelcliCommand("create", runCreateCommand, ZEL_PROGRAM_DIR, argsFor(dir, ".ROP")), 0);
    Args replace = argsFor(dir, ".ROP");
    replace.push_back("--replace");
    EXPECT_EQ(runZelcliCommand("create", runCreateCommand, ZEL_PROGRAM_DIR, replace), 0);
    CurveExtensions ext;
    ASSERT_TRUE(readLogTypes(withSuffix(wellPathsFor(dir).data, ".LogTypes"), ext));
    // The replacement's log types, not the first well's, are on disk.
    EXPECT_EQ(ext[0], ".ROP");
}

// "create --replace" with a bottom no well can have once destroyed the well it was to replace.
TEST(CreateCommand, ABadBottomLeavesTheWellItWouldReplaceAsItWas) {
    testing::TempDir tmp;
    std::filesystem::path dir = tmp.path() / "CLIWELL";
    ASSERT_EQ(runZelcliCommand("create", runCreateCommand, ZEL_PROGRAM_DIR, argsFor(dir, ".GAS,.ROP")), 0);
    // Snapshots the bytes of each regular file directly in the folder, keyed by file name.
    auto files = [&] {
        std::map<std::string, Bytes> all;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.is_regular_file())
                fileio::readWhole(e.path(), all[e.path().filename().string()]);
        return all;
    };
    const auto before = files();
    const struct {
        const char* bottom;
        std::string error;
    } cases[] = {
        {"2147483648", "--bottom: 2147483648 is outside 0\u201399999"},
        {"1e9", "--bottom: 1e9 is outside 0\u201399999"},
        {"9223372036854775808", "--bottom: 9223372036854775808 is outside"},
        {"16777217", "--bottom: 16777217 is outside"},
        {"1e30", "--bottom: 1e30 is outside"},
        {"inf", "--bottom: 'inf' is not a plain decimal number"},
        {"nan", "--bottom: 'nan' is not a plain decimal number"},
    };
    for (const auto& c : cases) {
        Args args = argsFor(dir, ".ROP", "1003", c.bottom);
        args.push_back("--replace");
        ::testing::internal::CaptureStderr();
        EXPECT_NE(runZelcliCommand("create", runCreateCommand, ZEL_PROGRAM_DIR, args), 0) << c.bottom;
        const std::string err = ::testing::internal::GetCapturedStderr();
        // rfind at position 0 is a prefix test on the captured stderr.
        EXPECT_EQ(err.rfind("zelcli create: " + c.error, 0), 0u) << err;
        // Each refused replacement must leave every file unchanged.
        EXPECT_EQ(files(), before) << c.bottom;
    }
    WellSession s;
    EXPECT_TRUE(openWellFolder(dir, s).ok());
}

} // namespace
} // namespace zel
