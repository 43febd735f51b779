// What an archive may hold before anything of it is extracted: entry names, special files,
// duplicates and sizes; and which files of a folder go into an archive.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Archive.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// Allowed are backslash paths, "." parts and names that only begin like a device (CONSOLE, COM10).
// Refused are empty names, absolute paths, drive letters, upward paths, names with a colon, and
// device names in any case, at any depth, with an extension or a trailing space.
TEST(ArchiveEntries, NamesThatWouldLeaveTheFolderOrOpenADeviceAreRefused) {
    struct Case {
        const char* name;
        bool safe;
    };
    const Case cases[] = {
        {"DEMO.well", true},
        {"records/Wellfile.doc", true},
        {"records\\Wellfile.doc", true},
        {"a/./b.txt", true},
        {"CONSOLE.txt", true}, // only the device names themselves
        {"COM10", true},
        {"", false},
        {"/etc/passwd", false},
        {"\\windows\\evil.dll", false},
        {"C:evil.txt", false},
        {"c:/evil.txt", false},
        {"../evil.txt", false},
        {"a/../../evil.txt", false},
        {"a\\..\\..\\evil.txt", false},
        {"..", false},
        {"a/b:stream", false},
        {"CON", false},
        {"sub/nul.txt", false},
        {"Lpt1", false},
        {"com9.log", false},
        {"aux .txt", false},
    };
    for (const Case& c : cases) {
        Status s = checkEntryName(c.name);
        EXPECT_EQ(s.ok(), c.safe) << "\"" << c.name << "\": " << s.message();
        // A refused name must appear in quotes in the message, for example "\"../evil.txt\"", so
        // the user can tell which entry it was.
        if (!c.safe && *c.name) {
            EXPECT_NE(s.message().find(std::string("\"") + c.name + "\""), std::string::npos) << s.message();
        }
    }
}

// Both separators split the name, and "." parts and the empty part after a trailing slash are
// dropped.
TEST(ArchiveEntries, ComponentsTakeBothSeparatorsAndDropDots) {
    EXPECT_EQ(entryComponents("a\\b/./c"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(entryComponents("dir/"), (std::vector<std::string>{"dir"}));
}

// An entry with only a name and a size; every other field keeps the ArchiveEntryInfo default.
ArchiveEntryInfo file(const char* name, std::uint64_t size) {
    ArchiveEntryInfo e;
    e.name = name;
    e.size = size;
    return e;
}

TEST(ArchiveEntries, AWholeArchiveIsRefusedForOneBadEntry) {
    // plenty is 2^40 bytes of free space, so only the entry checks decide. The archive size given
    // is 1000 bytes.
    const std::uint64_t plenty = std::uint64_t(1) << 40;
    std::vector<ArchiveEntryInfo> good = {file("W.hdr", 2859), file("W.well", 5600)};
    EXPECT_TRUE(checkEntriesForExtraction(good, 1000, plenty).ok());

    auto link = file("W.GAS", 10);
    // special marks a link or a device, which is refused whatever its name.
    link.special = true;
    auto withLink = good;
    withLink.push_back(link);
    Status s = checkEntriesForExtraction(withLink, 1000, plenty);
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.message().find("\"W.GAS\" is a link or a device"), std::string::npos) << s.message();

    auto twice = good;
    // Once dots are dropped, "./W.hdr" names the same file as "W.hdr", so it counts as a
    // duplicate.
    twice.push_back(file("./W.hdr", 1));
    EXPECT_NE(checkEntriesForExtraction(twice, 1000, plenty).message().find("appears twice"),
              std::string::npos);

    auto slip = good;
    // A single upward entry refuses the whole archive, even though the other entries are fine.
    slip.push_back(file("../W.hdr", 1));
    EXPECT_FALSE(checkEntriesForExtraction(slip, 1000, plenty).ok());
}

TEST(ArchiveEntries, SizesFarBeyondTheArchiveOrTheFreeSpaceAreABomb) {
    const std::uint64_t plenty = std::uint64_t(1) << 40;
    // One entry beyond the limit, many entries that together pass it, and a total beyond the disk.
    Status one = checkEntriesForExtraction({file("big", 1000 * kMaxExpansion + 1)}, 1000, plenty);
    // From a 1000-byte archive an entry may grow to 1000 * kMaxExpansion. One byte more is refused
    // as an invalid argument, while the exact limit passes.
    EXPECT_TRUE(one.isInvalidArgument());
    EXPECT_NE(one.message().find("ZIP bomb"), std::string::npos);
    EXPECT_TRUE(checkEntriesForExtraction({file("big", 1000 * kMaxExpansion)}, 1000, plenty).ok());

    std::vector<ArchiveEntryInfo> shared;
    for (int i = 0; i < 3; ++i)
        shared.push_back(file(("part" + std::to_string(i)).c_str(), 1000 * kMaxExpansion / 2));
    Status many = checkEntriesForExtraction(shared, 1000, plenty);
    EXPECT_FALSE(many.ok());
    EXPECT_NE(many.message().find("\"part2\""), std::string::npos) << many.message();

    // 600 + 600 = 1200 bytes against 1000 free is an I/O error, and the message names the total.
    Status disk = checkEntriesForExtraction({file("a", 600), file("b", 600)}, 1000, 1000);
    EXPECT_TRUE(disk.isIOError());
    EXPECT_NE(disk.message().find("1200 bytes"), std::string::npos) << disk.message();
}

TEST(ArchiveEntries, CollectFolderTakesFilesRecursivelyByRelativeNameWithoutLinks) {
    // Real files under a fresh temporary folder. The filter drops W.tmp, and neither link may be
    // followed or taken.
    testing::TempDir tmp;
    auto root = tmp.path() / "W";
    std::filesystem::create_directories(root / "records" / "deep");
    for (const char* f : {"W.hdr", "W.well", "W.tmp", "records/Wellfile.doc", "records/deep/x.pdf"})
        std::ofstream(root / f) << f;
    // Both links point outside the folder, at a file and at a folder. Neither may appear in items.
    std::filesystem::create_symlink("/etc/hostname", root / "link.txt");
    std::filesystem::create_directory_symlink("/etc", root / "etclink");

    std::vector<ArchiveItem> items;
    ASSERT_TRUE(collectFolder(
                    localFileSystem(), root,
                    [](const std::string& rel) { return rel.find(".tmp") == std::string::npos; }, items)
                    .ok());
    std::vector<std::string> names;
    for (const auto& i : items) {
        names.push_back(i.name);
        // Each source is the root joined with the relative name, so names use '/' at every depth.
        EXPECT_EQ(i.source, root / i.name);
    }
    // The test expects exactly these names in exactly this order.
    EXPECT_EQ(names,
              (std::vector<std::string>{"W.hdr", "W.well", "records/Wellfile.doc", "records/deep/x.pdf"}));

    // A missing root reports not found; here the filter passed is nullptr.
    EXPECT_TRUE(collectFolder(localFileSystem(), tmp.path() / "missing", nullptr, items).isNotFound());
}

} // namespace
} // namespace zel
