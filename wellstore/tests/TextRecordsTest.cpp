// The free-record rule of the two text files.
#include <gtest/gtest.h>

#include "wellstore/FileIO.h"
#include "wellstore/TextRecords.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// Builds a lithology text record; the tests use -1 in InUse for a taken record and 0 for a freed
// one.
LithoTextRecord litho(std::int16_t inUse, const std::string& text) {
    LithoTextRecord r;
    r.InUse = inUse;
    r.Text.set(text);
    return r;
}

TEST(FreeRecordRule, NextAvailableRecord) {
    testing::TempDir dir;
    auto f = dir.path() / "w.well.ltxt";

    // Records are numbered from 1, so a missing or empty file offers record 1.
    EXPECT_EQ(GetNextAvailableRecord(f, TextFile::Litho), 1) << "missing file";
    fileio::writeWhole(f, Bytes{});
    EXPECT_EQ(GetNextAvailableRecord(f, TextFile::Litho), 1) << "empty file";

    writeLithoText(f, 1, litho(-1, "used"));
    writeLithoText(f, 2, litho(-1, "   ")); // in use but blank: free
    writeLithoText(f, 3, litho(-1, "used"));
    EXPECT_EQ(GetNextAvailableRecord(f, TextFile::Litho), 2);

    // Once records 1 to 3 all hold text, the next record is one past the last: 3 + 1 = 4.
    writeLithoText(f, 2, litho(-1, "now used"));
    EXPECT_EQ(GetNextAvailableRecord(f, TextFile::Litho), 4) << "all used: append";

    // Freeing clears InUse, so record 3 is offered again ahead of the append position 4.
    ASSERT_TRUE(FreeCurrentRecord(f, TextFile::Litho, 3));
    EXPECT_EQ(GetNextAvailableRecord(f, TextFile::Litho), 3);
    LithoTextRecord r;
    readLithoText(f, 3, r);
    EXPECT_EQ(r.InUse, 0);
    EXPECT_EQ(r.Text.str(), "used") << "the old text stays in the file";
}

// Record numbers of zero or below do nothing but still report success, leaving every byte of the
// file as it was.
TEST(FreeRecordRule, FreeingRecordZeroLeavesTheFileUntouched) {
    testing::TempDir dir;
    auto f = dir.path() / "w.well.etxt";
    EngTextRecord e;
    e.InUse = -1;
    e.Text.set(".Lnote");
    writeEngText(f, 1, e);
    Bytes before, after;
    fileio::readWhole(f, before);
    EXPECT_TRUE(FreeCurrentRecord(f, TextFile::Eng, 0));
    EXPECT_TRUE(FreeCurrentRecord(f, TextFile::Eng, -3));
    fileio::readWhole(f, after);
    EXPECT_EQ(before, after);
}

// The cases take an Eng record as 92 bytes: 137 bytes is about 1.49 records and rounds to 1, while
// 139 is about 1.51 and rounds to 2.
TEST(FreeRecordRule, RecordCountRoundsToTheNearestRecord) {
    testing::TempDir dir;
    auto f = dir.path() / "w.well.etxt";
    struct Case {
        std::size_t bytes;
        std::int64_t count;
    } cases[] = {{0, 0}, {92, 1}, {92 + 45, 1}, {92 + 47, 2}};
    for (const auto& c : cases) {
        fileio::writeWhole(f, Bytes(c.bytes, 0));
        EXPECT_EQ(textRecordCount(f, TextFile::Eng), c.count) << c.bytes;
    }
}

} // namespace
} // namespace zel
