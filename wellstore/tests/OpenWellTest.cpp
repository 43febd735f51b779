// Loading a well's files and the search for the deepest data.
#include <gtest/gtest.h>

#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// Sets only the two paths; loadWellFiles fills in the rest of the session.
WellSession sessionFor(const WellPaths& p) {
    WellSession s;
    s.headerPath = p.header;
    s.dataPath = p.data;
    return s;
}

// The header is cut or zero-padded to each length. Below 51 bytes it reads as no well, and every
// other length but the full 2859 reads as damaged. A good header with its data file gone gives its
// own message.
TEST(LoadWellFiles, RefusesBadHeadersAndMissingFiles) {
    struct Case {
        std::size_t headerBytes;
        bool removeData;
        std::string message;
    } cases[] = {
        {0, false, "Need to create a blank well file first"},
        {50, false, "Need to create a blank well file first"},
        {51, false, "The header file is damaged"},
        {2858, false, "The header file is damaged"},
        {2860, false, "The header file is damaged"},
        {2859, true, "Create a blank new file first"},
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        WellPaths p = testing::writeSmallWell(dir.path() / "W");
        Bytes h;
        fileio::readWhole(p.header, h);
        h.resize(c.headerBytes, 0);
        fileio::writeWhole(p.header, h);
        if (c.removeData)
            std::filesystem::remove(p.data);
        WellSession s = sessionFor(p);
        // A sentinel step, used to show that a failed load leaves the session as it was.
        s.step = 7;
        Status st = loadWellFiles(s);
        ASSERT_FALSE(st) << c.headerBytes;
        // Messages are compared as prefixes, so text after them does not matter.
        EXPECT_EQ(st.message().rfind(c.message, 0), 0u) << st.message();
        EXPECT_EQ(s.step, 7) << "a failed load changes nothing";
    }
}

TEST(LoadWellFiles, RefusesAnImpossibleDepthRange) {
    testing::TempDir dir;
    WellPaths p = testing::writeSmallWell(dir.path() / "W");
    WellHeader h = testing::readHeader(p.header);
    // A bottom above the top must be refused even with every file present.
    h.BottomDepth = h.TopDepth - 10;
    fileio::writeWhole(p.header, h.encode());
    WellSession s = sessionFor(p);
    EXPECT_FALSE(loadWellFiles(s));
}

TEST(LoadWellFiles, DefaultsForMissingOptionalFilesAndUnknownUnits) {
    testing::TempDir dir;
    // With the log-types file removed and "yards" as the units, loading falls back to meter,
    // derives step 2 from meter at 1:600, takes the well name from the folder "Alpha", and uses
    // the four default curve extensions.
    WellPaths p = testing::writeSmallWell(dir.path() / "Alpha", {.top = 1000, .bottom = 2000, .scale = 600});
    std::filesystem::remove(withSuffix(p.data, ".LogTypes"));
    WellHeader h = testing::readHeader(p.header);
    h.Units.set("yards");
    fileio::writeWhole(p.header, h.encode());

    WellSession s = sessionFor(p);
    ASSERT_TRUE(loadWellFiles(s));
    EXPECT_EQ(s.header.Units.str(), "meter");
    EXPECT_FLOAT_EQ(s.step, 2);
    EXPECT_EQ(s.wellName, "Alpha");
    EXPECT_EQ(s.curveExtensions, (CurveExtensions{".GAS", ".ROP", ".GAMMA", ".TVD", "", "", "", ""}));
    EXPECT_EQ(s.scales, ScaleTable{});
}

TEST(LoadWellFiles, FindsOptionalFilesWhateverTheCaseOfTheirSuffix) {
    testing::TempDir dir;
    WellPaths p = testing::writeSmallWell(dir.path() / "W");
    CurveDefinitions defs{};
    defs[0].Label.set("GAS");
    // The lower-case ".curves" suffix is still found.
    writeCurveDefinitions(withSuffix(p.data, ".curves"), defs);
    WellSession s = sessionFor(p);
    ASSERT_TRUE(loadWellFiles(s));
    EXPECT_EQ(s.curveDefinitions[0].Label.str(), "GAS");
}

struct DeepestCase {
    const char* name;
    // The step at whose depth a record with lower-side lithology is written.
    int lowerAtStep; // -1 none
    int upperAtStep; // -1 none
    // Each step holds ten samples, so index 705 is half a step past step 70.
    int gasAtSample; // sample index with a positive value, -1 none
    double expected;
};

// On a well from 1000 to 1100 at step 1, lithology on the deep side counts at its step's depth,
// and a positive sample counts at its own depth, so sample 705 gives 1070.5. Lithology on the
// shallow side and samples past the first sample of the last step are not counted, and the deeper
// of two findings wins.
TEST(FindDeepestData, CountsDeepSideLithologyAndPositiveSamples) {
    const DeepestCase cases[] = {
        {"empty well", -1, -1, -1, 0},
        {"shallow-side lithology does not count", -1, 50, -1, 0},
        {"deep-side lithology", 40, -1, -1, 1040},
        {"curve sample", -1, -1, 10 * 70 + 5, 1070.5},
        {"the deeper of the two", 80, -1, 10 * 70, 1080},
        {"data at the bottom", 100, -1, -1, 1100},
        {"samples after the last step's first are not searched", -1, -1, 10 * 100 + 3, 0},
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        WellPaths p = testing::writeSmallWell(dir.path() / "W"); // 1000..1100, step 1, 101 steps
        if (c.lowerAtStep >= 0 || c.upperAtStep >= 0) {
            DepthRecord r;
            if (c.lowerAtStep >= 0)
                r.LithLower = 3;
            else
                r.LithUpper = 3;
            // Record numbers start at 1, so step 40 is record 41.
            writeDepthRecords(p.data, (c.lowerAtStep >= 0 ? c.lowerAtStep : c.upperAtStep) + 1, {r});
        }
        if (c.gasAtSample >= 0)
            writeCurveSamples(withSuffix(p.data, ".GAS"), c.gasAtSample, {12.5f});
        WellSession s = sessionFor(p);
        ASSERT_TRUE(loadWellFiles(s));
        EXPECT_DOUBLE_EQ(findDeepestData(s), c.expected) << c.name;
    }
}

// The scroll is the deepest depth's step count from the top, minus ten, clamped to 0 and to max.
// For example, 1100 at step 2 is 50 steps, giving 40; 1102.9 gives 41; 1010 gives 0; 2000 gives
// 490, clamped to 450.
TEST(InitialScroll, TenStepsBeforeTheDeepestDataWithinLimits) {
    WellSession s;
    s.header.TopDepth = 1000;
    s.header.BottomDepth = 2000;
    s.step = 2;
    struct Case {
        double deepest;
        std::int64_t max, expected;
    } cases[] = {
        {0, 450, 0}, {1010, 450, 0}, {1100, 450, 40}, {1102.9, 450, 41}, {2000, 450, 450},
    };
    for (const auto& c : cases)
        EXPECT_EQ(initialScrollValue(s, c.deepest, c.max), c.expected) << c.deepest;
}

} // namespace
} // namespace zel
