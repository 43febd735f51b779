/*
 * Tests the in-memory Dictionary: the sort order by character code, how the sort moves whole
 * entries and places equal shorthands, first-match lookup with trimming, and growth to thousands
 * of entries. The helpers build a table from shorthands alone, with numbered longhands, and read
 * the shorthands back in table order.
 */
#include <gtest/gtest.h>

#include "editing/dictionary/Dictionary.h"

namespace zel {
namespace {

std::vector<std::string> shorthands(const Dictionary& d) {
    std::vector<std::string> s;
    for (const auto& e : d.entries())
        s.push_back(e.shorthand);
    return s;
}

Dictionary fromShorthands(const std::vector<std::string>& s) {
    std::vector<DictionaryEntry> e;
    for (std::size_t i = 0; i < s.size(); ++i)
        e.push_back({s[i], "long" + std::to_string(i), "0"});
    return Dictionary(e);
}

TEST(DictionarySort, OrdersByCharacterCodeUpperCaseFirst) {
    struct Case {
        const char* what;
        std::vector<std::string> in, out;
    };
    // Bytes compare as unsigned codes, so upper case (lower codes) comes before lower case, and
    // 0xE9 sorts after every ASCII letter.
    const Case cases[] = {
        {"upper case before lower case", {"gy", "Gy"}, {"Gy", "gy"}},
        {"prefix before longer word", {"sst", "ss", "s"}, {"s", "ss", "sst"}},
        {"digits and points before letters", {"a", "1", "."}, {".", "1", "a"}},
        {"count not a power of two",
         {"vf", "ss", "Ss", "sh", "gr", "ls", "Ls", "dol", "anhy"},
         {"Ls", "Ss", "anhy", "dol", "gr", "ls", "sh", "ss", "vf"}},
        {"Windows-1252 letters after ASCII", {"\xE9tat", "zz", "ab"}, {"ab", "zz", "\xE9tat"}},
        {"one entry", {"x"}, {"x"}},
        {"no entry", {}, {}},
    };
    for (const auto& c : cases) {
        Dictionary d = fromShorthands(c.in);
        d.sortEntries();
        EXPECT_EQ(shorthands(d), c.out) << c.what;
    }
}

TEST(DictionarySort, MovesWholeEntriesAndSwapsEqualShorthands) {
    // Equal shorthands are swapped whenever the sort compares them, so their order after a sort is
    // fixed by the gaps, and with it the entry a lookup finds: here "ss" first meets "ab" at gap 2,
    // then the two "ss" entries change places at gap 1.
    Dictionary d({{"ss", "sandstone", "1"}, {"ss", "sand", "0"}, {"ab", "above", "0"}});
    d.sortEntries();
    ASSERT_EQ(d.count(), 3u);
    EXPECT_EQ(d.at(0), (DictionaryEntry{"ab", "above", "0"}));
    EXPECT_EQ(d.at(1), (DictionaryEntry{"ss", "sandstone", "1"}));
    EXPECT_EQ(d.at(2), (DictionaryEntry{"ss", "sand", "0"}));
    EXPECT_EQ(d.find("ss"), 1u);

    // The two equal shorthands are compared once and swapped, so "second" ends up first.
    Dictionary two({{"ss", "first", "0"}, {"ss", "second", "0"}});
    two.sortEntries();
    EXPECT_EQ(two.at(0).longhand, "second");
}

// Both the key and the stored shorthands are trimmed and then compared exactly. " Gy" finds " Gy "
// at index 1, while GY and the prefix g find nothing.
TEST(DictionaryLookup, FindsTheFirstTrimmedExactMatch) {
    Dictionary d({{"gy", "grey", "1"}, {" Gy ", "Grey", "1"}, {"gy", "gray", "0"}});
    EXPECT_EQ(d.find("gy"), 0u);
    EXPECT_EQ(d.find(" Gy"), 1u);
    EXPECT_EQ(d.find("GY"), std::nullopt);
    EXPECT_EQ(d.find("g"), std::nullopt);

    d.append({"vf", "very fine", "0"});
    EXPECT_EQ(d.find("vf"), 3u);
    d.append({"gy", "later", "0"});
    EXPECT_EQ(d.find("gy"), 0u) << "an appended duplicate does not hide the first entry";

    // Removing index 0 shifts every later entry down by one, which moves gy to 1 and vf to 2.
    d.remove(0);
    EXPECT_EQ(d.find("gy"), 1u);
    EXPECT_EQ(d.find("vf"), 2u);
    // replace changes the shorthand and the longhand but keeps the entry's flag.
    d.replace(2, "vfg", "very fine grained");
    EXPECT_EQ(d.find("vf"), std::nullopt);
    EXPECT_EQ(d.find("vfg"), 2u);
    EXPECT_EQ(d.at(2).flag, "0");
}

// 3000 entries are appended in reverse order. After sorting, every neighbouring pair must be
// strictly ascending under shorthandLess, which also rules out duplicates.
TEST(DictionaryTable, GrowsPastTheOldLimitOf1024Entries) {
    Dictionary d;
    for (int i = 0; i < 3000; ++i)
        d.append({"w" + std::to_string(2999 - i), "word", "0"});
    d.sortEntries();
    ASSERT_EQ(d.count(), 3000u);
    for (std::size_t i = 1; i < d.count(); ++i)
        ASSERT_TRUE(shorthandLess(d.at(i - 1).shorthand, d.at(i).shorthand)) << i;
    EXPECT_EQ(d.at(*d.find("w2999")).shorthand, "w2999");
}

} // namespace
} // namespace zel
