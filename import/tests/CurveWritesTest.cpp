#include "import/CurveWrites.h"

#include <gtest/gtest.h>

#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

TEST(CurveWrites, PatchesOnlyTheWrittenSamplesAndLaterWins) {
    testing::TempDir dir;
    auto file = dir.path() / "W.GAS";
    ASSERT_TRUE(writeCurveSamples(file, 0, std::vector<float>(30, kNoSample)));
    CurveWrites w;
    w.add(12, 1.5f);
    w.add(3, 2.5f);
    w.add(12, 7.0f); // same sample again: the later value stays
    ASSERT_TRUE(w.apply(file));
    EXPECT_TRUE(w.empty());
    std::vector<float> s;
    readCurveSamples(file, 0, 30, s);
    for (int i = 0; i < 30; ++i) {
        float want = i == 3 ? 2.5f : i == 12 ? 7.0f : kNoSample;
        EXPECT_EQ(s[i], want) << i;
    }
    EXPECT_EQ(fileio::size(file).value(), 120u);
}

TEST(CurveWrites, WritingPastTheEndExtendsWithZeros) {
    testing::TempDir dir;
    auto file = dir.path() / "W.GAS";
    ASSERT_TRUE(writeCurveSamples(file, 0, std::vector<float>(2, kNoSample)));
    CurveWrites w;
    w.add(5, 9.0f);
    ASSERT_TRUE(w.apply(file));
    std::vector<float> s;
    readCurveSamples(file, 0, 6, s);
    EXPECT_EQ(s, (std::vector<float>{kNoSample, kNoSample, 0, 0, 0, 9.0f}));
}

TEST(CurveWrites, FarApartSamplesAreWrittenOneByOne) {
    testing::TempDir dir;
    auto file = dir.path() / "W.GAS";
    ASSERT_TRUE(writeCurveSamples(file, 0, std::vector<float>(4, kNoSample)));
    CurveWrites w;
    w.add(1, 1.0f);
    w.add(8'000'000, 2.0f); // 32 MB away: no patch block of that size
    ASSERT_TRUE(w.apply(file));
    std::vector<float> s;
    readCurveSamples(file, 0, 2, s);
    EXPECT_EQ(s[1], 1.0f);
    readCurveSamples(file, 8'000'000, 1, s);
    EXPECT_EQ(s[0], 2.0f);
}

TEST(CurveWrites, MissingFileFailsUnlessCreated) {
    testing::TempDir dir;
    auto file = dir.path() / "NONE.GAS";
    CurveWrites w;
    w.add(0, 1.0f);
    EXPECT_FALSE(w.apply(file));
    EXPECT_FALSE(fileio::exists(file));
    w.add(0, 1.0f);
    EXPECT_TRUE(w.apply(file, true));
    EXPECT_EQ(fileio::size(file).value(), 4u);
}

} // namespace
} // namespace zel
