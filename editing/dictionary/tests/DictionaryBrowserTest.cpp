/*
 * Drives DictionaryBrowser against an in-memory file system and a scripted gateway. The tests
 * cover scrolling, row picking, and adding, editing, deleting and finding words, and they check
 * both the table and the exact bytes saved to /p/zel.dic. The fixture's ProgramDictionary is the
 * one the browser works on, so fill() or an assignment to words() sets what the browser shows.
 * Gateway inputs are queued before each action, and a nullopt input answers a prompt with a
 * cancel.
 */
#include <gtest/gtest.h>

#include "editing/dictionary/DictionaryBrowser.h"
#include "platform/MemFileSystem.h"
#include "platform/testing/ScriptedGateway.h"

namespace zel {
namespace {

// Returns the file text, or "<missing>" so that a test can tell nothing was saved from an empty
// save.
std::string saved(const MemFileSystem& mem) {
    const auto* c = mem.content("/p/zel.dic");
    return c ? std::string(c->begin(), c->end()) : std::string("<missing>");
}

class Browsing : public ::testing::Test {
  protected:
    // n words w00, w01, ... with every third a word of the user.
    void fill(int n) {
        std::vector<DictionaryEntry> e;
        for (int i = 0; i < n; ++i) {
            // Zero-padding below ten keeps the shorthands in index order once sorted: w09 comes
            // before w10.
            std::string k = (i < 10 ? "w0" : "w") + std::to_string(i);
            e.push_back({k, "long " + k, i % 3 == 0 ? "0" : "1"});
        }
        dictionary.words() = Dictionary(e);
    }
    void SetUp() override { mem.createDirectories("/p"); }

    MemFileSystem mem;
    // Declared after mem and before the dictionary and the browser, so file access from those
    // objects goes to mem.
    UseFileSystem use{mem};
    ProgramDictionary dictionary{"/p/zel.dic"};
    testing::ScriptedGateway gw;
    DictionaryBrowser browser{dictionary, gw};
};

TEST_F(Browsing, RowsFollowTheScrollValueAndStopAtTheLastEntries) {
    struct Case {
        int count, scroll;
        std::size_t first;
        int filledRows;
    };
    // Eleven rows are shown, so the first shown entry stops at count minus 11. With 30 entries the
    // cap is 19, and scroll 20 or 30 still shows entries 19 to 29. With 11 entries or fewer the
    // first shown entry is always 0, 5 entries fill only 5 rows, and an empty table fills none.
    const Case cases[] = {
        {30, 0, 0, 11}, {30, 5, 5, 11}, {30, 19, 19, 11}, {30, 20, 19, 11}, {30, 30, 19, 11},
        {11, 0, 0, 11}, {11, 1, 0, 11}, {5, 0, 0, 5},     {5, 5, 0, 5},     {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        fill(c.count);
        browser.setScrollValue(c.scroll);
        EXPECT_EQ(browser.firstShown(), c.first) << c.count << "/" << c.scroll;
        int filled = 0;
        for (int row = 0; row < DictionaryBrowser::kRows; ++row)
            filled += browser.entryAt(row) ? 1 : 0;
        EXPECT_EQ(filled, c.filledRows) << c.count << "/" << c.scroll;
    }
}

TEST_F(Browsing, KeysScrollWithinTheBarAndClicksPickARow) {
    fill(25);
    struct Step {
        DictionaryBrowser::Key key;
        int scroll;
    };
    using K = DictionaryBrowser::Key;
    // Single steps reach both ends. A page step of 10 that would leave the range 0 to 25 does not
    // move at all, so 21 stays 21 and 2 stays 2, rather than being clamped.
    const Step steps[] = {{K::Up, 0},        {K::Down, 1},  {K::PageDown, 11}, {K::PageDown, 21},
                          {K::PageDown, 21}, {K::Down, 22}, {K::PageUp, 12},   {K::PageUp, 2},
                          {K::PageUp, 2},    {K::Up, 1}};
    for (const auto& s : steps) {
        browser.key(s.key);
        EXPECT_EQ(browser.scrollValue(), s.scroll);
    }
    for (int i = 0; i < 30; ++i)
        browser.key(K::Down);
    EXPECT_EQ(browser.scrollValue(), 25) << "the maximum is the entry count";

    // Rows are 11 pixels high and the row is clamped. y 11 is row 1, y 120 gives row 10 (the last
    // of 11 rows), y 500 also gives row 10, and a negative y gives row 0.
    const std::pair<int, int> clicks[] = {{0, 0}, {10, 0}, {11, 1}, {120, 10}, {500, 10}, {-4, 0}};
    for (auto [y, row] : clicks) {
        browser.clickAt(y);
        EXPECT_EQ(browser.selectedRow(), row) << y;
    }
}

TEST_F(Browsing, AddWordSortsAndSavesOrSaysItIsKnown) {
    dictionary.words() = Dictionary({{"ss", "sandstone", "1"}, {"gy", "grey", "1"}});
    // Both answers are trimmed, and a new word gets flag 0. Since "G" has a lower code than "g",
    // Gy sorts to index 0 ahead of gy.
    gw.inputs = {std::string(" Gy "), std::string(" Grey ")};
    browser.addWord();
    ASSERT_EQ(dictionary.words().count(), 3u);
    EXPECT_EQ(dictionary.words().at(0), (DictionaryEntry{"Gy", "Grey", "0"}));
    EXPECT_EQ(saved(mem), "\"Gy\",\"Grey\",\"0\"\r\n\"gy\",\"grey\",\"1\"\r\n\"ss\",\"sandstone\",\"1\"\r\n")
        << "sorted, then saved in table order";
    // The scroll maximum follows the new entry count of 3.
    EXPECT_EQ(browser.scrollMaximum(), 3);

    struct Case {
        const char* what;
        std::optional<std::string> shorthand, longhand;
        std::vector<std::string> shown;
    };
    // Only a known shorthand gets a message; a blank shorthand, a blank longhand and a cancel are
    // all refused silently, and none of them saves.
    const Case refused[] = {
        {"known shorthand", std::string("ss"), std::string("sand"), {"Already know ss"}},
        {"blank shorthand", std::string("  "), std::string("x"), {}},
        {"blank longhand", std::string("zz"), std::string(""), {}},
        {"cancelled", std::nullopt, std::nullopt, {}},
    };
    for (const auto& c : refused) {
        gw.shown.clear();
        // After a cancel at the shorthand prompt no longhand is queued, since the browser never
        // asks for one.
        gw.inputs = {c.shorthand};
        if (c.shorthand)
            gw.inputs.push_back(c.longhand);
        browser.addWord();
        EXPECT_EQ(dictionary.words().count(), 3u) << c.what;
        std::vector<std::string> messages;
        // Questions are the prompts themselves; only plain messages are compared.
        for (const auto& s : gw.shown)
            if (!s.question)
                messages.push_back(s.text);
        EXPECT_EQ(messages, c.shown) << c.what;
    }
}

// Row 0 holds "ab" with flag 1, a default word, so edit and delete are both refused with a message
// and nothing is written to the file.
TEST_F(Browsing, DefaultWordsCannotBeEditedOrDeleted) {
    dictionary.words() = Dictionary({{"ab", "above", "1"}, {"qq", "quick", "0"}, {"zz", "sleepy", "0"}});
    browser.clickAt(0);
    browser.editWord();
    browser.deleteWord();
    EXPECT_EQ(gw.texts(), (std::vector<std::string>{"System default word, cannot edit this word",
                                                    "System default, cannot delete this word"}));
    EXPECT_EQ(dictionary.words().count(), 3u);
    EXPECT_EQ(saved(mem), "<missing>");
}

TEST_F(Browsing, EditAndDeleteChangeUserWordsAndSave) {
    dictionary.words() = Dictionary({{"ab", "above", "1"}, {"qq", "quick", "0"}, {"zz", "sleepy", "0"}});
    browser.clickAt(11); // row 1: qq
    gw.inputs = {std::string("aa "), std::string(" as above")};
    // The edit trims both answers, keeps the entry's flag 0 and re-sorts the table, so aa moves
    // from row 1 to row 0 and the save follows table order.
    browser.editWord();
    EXPECT_EQ(
        dictionary.words().entries(),
        (std::vector<DictionaryEntry>{{"aa", "as above", "0"}, {"ab", "above", "1"}, {"zz", "sleepy", "0"}}));
    EXPECT_EQ(saved(mem),
              "\"aa\",\"as above\",\"0\"\r\n\"ab\",\"above\",\"1\"\r\n\"zz\",\"sleepy\",\"0\"\r\n");

    gw.inputs = {std::string("zz"), std::string("x")}; // row 1 is "ab" now: refused before asking
    browser.editWord();
    browser.clickAt(22); // row 2: zz
    gw.shown.clear();
    gw.inputs = {std::string("ab"), std::string("x")};
    browser.editWord();
    EXPECT_EQ(gw.texts().back(), "Already know ab") << "an edit may not take another entry's shorthand";

    // Row 2 still shows zz, so it is deleted and the two-entry table is saved.
    browser.deleteWord();
    EXPECT_EQ(dictionary.words().count(), 2u);
    EXPECT_FALSE(dictionary.words().find("zz"));
    EXPECT_EQ(saved(mem), "\"aa\",\"as above\",\"0\"\r\n\"ab\",\"above\",\"1\"\r\n");
    browser.deleteWord(); // row 2 shows nothing now
    EXPECT_EQ(dictionary.words().count(), 2u);
}

// Find uses only the first five characters of the answer, so STONEWARE becomes STONE. It matches
// them anywhere in a longhand, ignoring case, and each row is the longhand padded to 35 columns
// followed by the shorthand.
TEST_F(Browsing, FindListsLonghandsContainingTheFirstFiveCharactersIgnoringCase) {
    dictionary.words() = Dictionary({{"ss", "sandstone", "1"},
                                     {"Ss", "Sandstone", "1"},
                                     {"sltst", "siltstone", "1"},
                                     {"xx", "a longhand of thirty-five characters", "0"}});
    gw.inputs = {std::string("STONEWARE")};
    auto rows = browser.find();
    ASSERT_TRUE(rows);
    // "sandstone" has 9 characters, so 26 blanks pad it to 35.
    const std::string pad(35 - 9, ' ');
    EXPECT_EQ(*rows, (std::vector<std::string>{"sandstone" + pad + "ss", "Sandstone" + pad + "Ss",
                                               "siltstone" + pad + "sltst"}));
    // THIRTY cut to THIRT matches only the 35-character longhand, which gets no padding at all.
    gw.inputs = {std::string("THIRTY")};
    rows = browser.find();
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, std::vector<std::string>{"a longhand of thirty-five charactersxx"});
    // A cancelled prompt gives no list at all, which is different from an empty one.
    gw.inputs = {std::nullopt};
    EXPECT_FALSE(browser.find());
}

} // namespace
} // namespace zel
