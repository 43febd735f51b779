/*
 * Tests the reading and writing of WITS maps, which bind four-digit WITS codes to curve
 * extensions. parseWitsMap reads text into a WitsMap, formatWitsMap writes one back,
 * defaultWitsMap gives the map used when there is no file, and readWitsMapFile reads a map from
 * disk. The tests cover the accepted syntax, the values taken when lines are left out, the error
 * messages with their file name and line numbers, and that a refused parse leaves the target map
 * as it was. They also check that a written map reads back the same.
 */
#include "wits/WitsMap.h"

#include <gtest/gtest.h>

#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"
#include "wits/WitsCodes.h"

namespace zel {
namespace {

// The text mixes CR LF and LF line ends, a whole-line comment, a trailing "#" comment, a blank
// line and spaces around "=". "OverWrite=Yes" shows that the keyword and its value are read
// without regard to case, and 0113 shows that a curve with no combination word gets Last.
TEST(WitsMap, ReadsDepthCurvesCombinationsOverwriteAndComments) {
    const char* text = "# lagged gas from the returns\r\n"
                       "depth = 0139   # depth of the returns\r\n"
                       "\r\n"
                       "0113=.ROP\n"
                       "0140=.GAS max\n"
                       "1212 = .c1 MEAN\n"
                       "0141=.GAS2 last\n"
                       "OverWrite=Yes\n";
    WitsMap m;
    ASSERT_TRUE(parseWitsMap(text, "unit.map", m));
    // "0139" is read as the number 139; the leading zero is not kept.
    EXPECT_EQ(m.depthCode, 139);
    EXPECT_TRUE(m.overwrite);
    ASSERT_EQ(m.curves.size(), 4u);
    EXPECT_EQ(m.curves[0].code, 113);
    EXPECT_EQ(m.curves[0].extension, ".ROP");
    EXPECT_EQ(m.curves[0].combine, Combine::Last);
    EXPECT_EQ(m.curves[1].combine, Combine::Max);
    EXPECT_EQ(m.curves[2].extension, ".c1");
    EXPECT_EQ(m.curves[2].combine, Combine::Mean);
    EXPECT_EQ(m.curves[3].combine, Combine::Last);
    // The lookup of ".C1" finds the curve written ".c1", so extensions are matched without regard
    // to case.
    EXPECT_EQ(m.findExtension(".C1"), &m.curves[2]);
    EXPECT_EQ(m.find(141), &m.curves[3]);
    EXPECT_EQ(m.find(108), nullptr);
}

TEST(WitsMap, AMapWithoutDepthOrOverwriteKeepsBitDepthAndNoOverwriting) {
    WitsMap m;
    ASSERT_TRUE(parseWitsMap("0140=.GAS\n", "m", m));
    // With no depth line the depth code stays at kWitsBitDepth, the same 108 that the defaults
    // use.
    EXPECT_EQ(m.depthCode, kWitsBitDepth);
    EXPECT_FALSE(m.overwrite);
    EXPECT_EQ(m.curves.size(), 1u); // the map's curves, not the defaults
}

TEST(WitsMap, WrongLinesAreReportedWithTheirLineNumbers) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each case pairs a refused text with part of the message expected. The last case has no depth
    // line, so 0108 is the bit depth by default and cannot also feed a curve.
    const Case cases[] = {
        {"0140 .GAS", "line 1: \"0140 .GAS\" is not depth=CODE"},
        {"\n\ndepth=108", "line 3: the depth code \"108\" is not four digits"},
        {"depth=0108\ndepth=0110", "line 2: the depth code is named a second time (first on line 1)"},
        {"overwrite=maybe", "line 1: overwrite takes yes or no, not \"maybe\""},
        {"overwrite=no\noverwrite=yes", "line 2: overwrite is set a second time"},
        {"gas=.GAS", "line 1: \"GAS\" is neither depth, overwrite nor four digits"},
        {"0040=.GAS", "line 1: \"0040\" is neither depth"},
        {"0140=GAS", "line 1: code 0140 needs a curve extension such as .GAS"},
        {"0140=", "line 1: code 0140 needs a curve extension"},
        {"0140=.", "line 1: code 0140 needs a curve extension"},
        {"0140=.GAS average", "line 1: \"average\" is not last, max or mean"},
        {"0140=.GAS max now", "line 1: \"now\" follows the combination"},
        {"0140=.GAS\n0140=.GAS2", "line 2: code 0140 already feeds .GAS"},
        {"0140=.GAS\n0141=.gas", "line 2: .gas is already fed by code 0140"},
        {"0108=.TVD", "code 0108 is the depth and cannot also feed .TVD"},
    };
    for (const Case& c : cases) {
        WitsMap m;
        // Seeding the target with one curve lets the check below show that a failed parse leaves
        // the old map in place.
        m.curves.push_back({1, ".X", Combine::Last});
        Status s = parseWitsMap(c.text, "feed.map", m);
        ASSERT_FALSE(s) << c.text;
        EXPECT_TRUE(s.isInvalidArgument());
        // rfind at position 0 returns 0 only when the message begins with the file name passed in.
        EXPECT_EQ(s.message().rfind("feed.map:", 0), 0u) << s.message();
        EXPECT_NE(s.message().find(c.message), std::string::npos) << c.text << "\n" << s.message();
        EXPECT_EQ(m.curves.size(), 1u) << "a refused map leaves the old one: " << c.text;
    }
}

TEST(WitsMap, EveryWrongLineIsReportedAtOnce) {
    WitsMap m;
    Status s = parseWitsMap("depth=01\n0113=.ROP\n0140=GAS\nfoo\n", "m", m);
    ASSERT_FALSE(s);
    for (const char* line : {"line 1:", "line 3:", "line 4:"})
        EXPECT_NE(s.message().find(line), std::string::npos) << s.message();
    EXPECT_EQ(s.message().find("line 2:"), std::string::npos) << s.message();
}

TEST(WitsMap, DefaultsFeedRopGasAndTheChromatographFromBitDepth) {
    const WitsMap m = defaultWitsMap();
    EXPECT_EQ(m.depthCode, 108);
    EXPECT_FALSE(m.overwrite);
    const std::pair<int, const char*> want[] = {{113, ".ROP"}, {140, ".GAS"}, {1212, ".C1"}, {1213, ".C2"},
                                                {1214, ".C3"}, {1216, ".C4"}, {1218, ".C5"}};
    ASSERT_EQ(m.curves.size(), std::size(want));
    for (std::size_t i = 0; i < m.curves.size(); ++i) {
        EXPECT_EQ(m.curves[i].code, want[i].first);
        EXPECT_EQ(m.curves[i].extension, want[i].second);
        // Every code of the defaults is one the program knows by name.
        EXPECT_NE(findWitsCode(m.curves[i].code), nullptr) << m.curves[i].code;
    }
    // The default depth code 108 is the bit depth. kWitsHoleDepth is known by name, 1217 is a
    // known code outside the defaults, and 1300 is not known at all.
    EXPECT_EQ(findWitsCode(m.depthCode)->name, "Depth Bit (meas)");
    EXPECT_EQ(findWitsCode(kWitsHoleDepth)->name, "Depth Hole (meas)");
    EXPECT_EQ(findWitsCode(1217)->mnemonic, "IPEN");
    EXPECT_EQ(findWitsCode(1300), nullptr);
}

TEST(WitsMap, AWrittenMapReadsBackTheSame) {
    WitsMap m = defaultWitsMap();
    // A non-default depth and overwrite make sure that both header values are written and read
    // back.
    m.depthCode = 110;
    m.overwrite = true;
    WitsMap back;
    ASSERT_TRUE(parseWitsMap(formatWitsMap(m), "m", back));
    EXPECT_EQ(back.depthCode, 110);
    EXPECT_TRUE(back.overwrite);
    ASSERT_EQ(back.curves.size(), m.curves.size());
    for (std::size_t i = 0; i < m.curves.size(); ++i) {
        EXPECT_EQ(back.curves[i].code, m.curves[i].code);
        EXPECT_EQ(back.curves[i].extension, m.curves[i].extension);
        EXPECT_EQ(back.curves[i].combine, m.curves[i].combine);
    }
}

// A missing file gives NotFound naming the file. A file with a bad line gives the file name, then
// each line error indented on its own line.
TEST(WitsMap, AMissingFileIsNamed) {
    testing::TempDir dir;
    WitsMap m;
    Status s = readWitsMapFile(dir.path() / "none.map", m);
    EXPECT_TRUE(s.isNotFound());
    EXPECT_NE(s.message().find("none.map"), std::string::npos);
    ASSERT_TRUE(fileio::writeWhole(dir.path() / "bad.map", Bytes{'x', '\n'}));
    s = readWitsMapFile(dir.path() / "bad.map", m);
    EXPECT_NE(s.message().find("bad.map:\n  line 1:"), std::string::npos) << s.message();
}

} // namespace
} // namespace zel
