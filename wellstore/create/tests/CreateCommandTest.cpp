/*
 * Runs the create command end to end in temporary folders. One test checks the header depths, the
 * log-type list and the size of a curve file of a new well. The other checks a list of bad
 * arguments, which must all fail without writing a header, and then a refused second creation and
 * a replacement.
 */
#include "wellstore/create/cli/CreateCommand.h"

#include <gtest/gtest.h>

#include "wellstore/CurveSlotFiles.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using Args = std::vector<std::string>;

// Builds a complete valid argument list: positions 6 and 8 hold the scale and units values, and
// the program directory is the well's parent folder.
Args argsFor(const std::filesystem::path& dir, std::string types, std::string top = "1003") {
    return {dir.string(),
            "--top",
            top,
            "--bottom",
            "1998",
            "--scale",
            "600",
            "--units",
            "meter",
            "--types",
            types,
            "--program-dir",
            dir.parent_path().string()};
}

TEST(CreateCommand, CreatesTheWellWithTheGivenTypes) {
    testing::TempDir tmp;
    std::filesystem::path dir = tmp.path() / "CLIWELL";
    // The types mix lower case and a missing dot, and both forms are accepted.
    ASSERT_EQ(runCreateCommand(ZEL_PROGRAM_DIR, argsFor(dir, ".tvd,GAS,.ROP")), 0);
    WellPaths p = wellPathsFor(dir);
    WellHeader h = testing::readHeader(p.header);
    // Typed 1003 to 1998 is stored snapped to whole five-step blocks.
    EXPECT_EQ(h.TopDepth, 1000.0f);
    EXPECT_EQ(h.BottomDepth, 2000.0f);
    CurveExtensions ext;
    ASSERT_TRUE(readLogTypes(withSuffix(p.data, ".LogTypes"), ext));
    // The file lists the chosen types in this order, not the typed order, and fills the other
    // slots with custom names.
    EXPECT_EQ(ext, (CurveExtensions{".ROP", ".GAS", ".TVD", ".Custom4", ".Custom5", ".Custom6", ".Custom7",
                                    ".Custom8"}));
    // 1000 to 2000 at step 2 is 500 steps plus one, each holding ten 4-byte samples: 501 × 40
    // bytes.
    EXPECT_EQ(fileio::size(withSuffix(p.data, ".TVD")), 501u * 40);
}

TEST(CreateCommand, RefusesBadArgumentsAndExistingWells) {
    testing::TempDir tmp;
    std::filesystem::path dir = tmp.path() / "CLIWELL";
    struct Case {
        Args args;
    };
    Args badScale = argsFor(dir, ".GAS");
    badScale[6] = "500";
    Args badUnits = argsFor(dir, ".GAS");
    badUnits[8] = "metre";
    // Every case must fail: no arguments, an unknown type, no types, a long type list, top 0, a
    // range that collapses, a top that is not a number, a bad scale, bad units and an unknown
    // option.
    const Case cases[] = {
        {{}},
        {argsFor(dir, ".GAS,.XYZ")},
        {argsFor(dir, "")},
        {argsFor(dir, ".ROP,.GAS,.GAS2,.GAMMA,.TVD,.SONIC,.SP,.OI,.CNL")},
        {argsFor(dir, ".GAS", "0")},
        {argsFor(dir, ".GAS", "1996")}, // to 1998: both snap to 2000
        {argsFor(dir, ".GAS", "ten")},
        {badScale},
        {badUnits},
        {{dir.string(), "--colour", "red"}},
    };
    for (const Case& c : cases)
        EXPECT_NE(runCreateCommand(ZEL_PROGRAM_DIR, c.args), 0);
    // None of the refused runs may leave a header behind.
    EXPECT_FALSE(std::filesystem::exists(wellPathsFor(dir).header));

    ::testing::internal::CaptureStderr();
    // fail prefixes the message with the program and command names.
    EXPECT_NE(runCreateCommand(ZEL_PROGRAM_DIR, argsFor(dir, ".GAS", "1996")), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "zelcli create: Please enter a valid depth range first\n");

    ASSERT_EQ(runCreateCommand(ZEL_PROGRAM_DIR, argsFor(dir, ".GAS")), 0);
    // Once a well exists, creating again without --replace is refused.
    EXPECT_NE(runCreateCommand(ZEL_PROGRAM_DIR, argsFor(dir, ".ROP")), 0);
    Args replace = argsFor(dir, ".ROP");
    replace.push_back("--replace");
    EXPECT_EQ(runCreateCommand(ZEL_PROGRAM_DIR, replace), 0);
    CurveExtensions ext;
    ASSERT_TRUE(readLogTypes(withSuffix(wellPathsFor(dir).data, ".LogTypes"), ext));
    // After the replacement, the first slot holds the newly chosen type.
    EXPECT_EQ(ext[0], ".ROP");
}

} // namespace
} // namespace zel
