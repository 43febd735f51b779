/*
 * Checks buildWellList. Only subdirectories whose header is accepted are listed, in name order
 * here. Each line is a name cut or padded to 20 characters, a blank, then the UWI with the first
 * NTS part appended, or unknown.
 */
#include <gtest/gtest.h>

#include "wellstore/FileIO.h"
#include "wellstore/WellList.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

TEST(WellList, ListsWellsWithProperHeadersOnly) {
    testing::TempDir dir;
    WellPaths a = testing::writeSmallWell(dir.path() / "ALPHA");
    WellHeader h = testing::readHeader(a.header);
    h.Uwi.set("100/04-12-048-03W5");
    h.NtsLocation[0].set("/00");
    fileio::writeWhole(a.header, h.encode());
    testing::writeSmallWell(dir.path() / "BRAVO");
    WellPaths c = testing::writeSmallWell(dir.path() / "CHARLIE");
    // A file of zero bytes in CHARLIE's header place is not accepted, so CHARLIE is left out.
    fileio::writeWhole(c.header, Bytes(2860, 0)); // not a header of this program
    std::filesystem::create_directories(dir.path() / "EMPTY");
    fileio::writeWhole(dir.path() / "stray.hdr",
                       Bytes(2859, 0)); // files of the directory itself are not wells

    auto list = buildWellList(dir.path());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].line, "ALPHA                100/04-12-048-03W5/00");
    EXPECT_EQ(list[0].directory, dir.path() / "ALPHA");
    EXPECT_EQ(list[1].line, "BRAVO                unknown");
}

TEST(WellList, LongNamesAreCutAndHeadersWithoutBaseNameGetBlanks) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir.path() / "A");
    std::filesystem::create_directories(dir.path() / "B");
    // The listed name comes from the header file's base name, not its directory: A shows the cut
    // file name, and B's bare .hdr gives 20 blanks.
    fileio::writeWhole(dir.path() / "A" / "AVeryLongWellNameIndeed.hdr", WellHeader{}.encode());
    fileio::writeWhole(dir.path() / "B" / ".hdr", WellHeader{}.encode());
    auto list = buildWellList(dir.path());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].line, "AVeryLongWellNameInd unknown");
    EXPECT_EQ(list[1].line, std::string(19, ' ') + " unknown");
}

TEST(WellList, MissingDirectoryGivesAnEmptyList) {
    EXPECT_TRUE(buildWellList("/nonexistent/zel/dir").empty());
}

} // namespace
} // namespace zel
