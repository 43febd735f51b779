#include "import/CurveWrites.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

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

// Blocks applied one after another to a file kept open: a block that writes every sample of its
// range in order is gathered with the ones it follows and written without reading the file, any
// other is patched into what is there, after the gathered bytes.
TEST(CurveWrites, BlocksIntoAnOpenFileKeepWhatTheyDoNotWrite) {
    testing::TempDir dir;
    auto file = dir.path() / "W.GAS";
    ASSERT_TRUE(writeCurveSamples(file, 0, std::vector<float>(12, kNoSample)));
    std::unique_ptr<File> f;
    ASSERT_TRUE(fileio::open(file, OpenMode::Update, f));
    struct Block {
        const char* shape;
        std::vector<std::pair<std::int64_t, float>> writes;
    };
    const Block blocks[] = {
        {"every sample, in order", {{0, 1}, {1, 2}, {2, 3}}},
        {"a gap", {{4, 5}, {6, 7}}},
        {"every sample, backwards", {{9, 10}, {8, 9}}},
        {"the same sample twice, as many writes as samples", {{10, 11}, {10, 12}}},
        {"past the end, in order", {{12, 13}, {13, 14}}},
    };
    CurveWrites w;
    for (const Block& b : blocks) {
        for (const auto& [index, value] : b.writes)
            w.add(index, value);
        ASSERT_TRUE(w.apply(*f, file)) << b.shape;
        EXPECT_TRUE(w.empty()) << b.shape;
    }
    ASSERT_TRUE(w.finish(*f)); // the last block, gathered
    ASSERT_TRUE(f->close());
    std::vector<float> s;
    ASSERT_TRUE(readCurveSamples(file, 0, 14, s));
    const float n = kNoSample;
    EXPECT_EQ(s, (std::vector<float>{1, 2, 3, n, 5, n, 7, n, 9, 10, 12, n, 13, 14}));
}

} // namespace
} // namespace zel
