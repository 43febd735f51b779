/*
 * Tests ExpandSampleText, which splits a stored description into a leading depth prefix and its
 * words, replaces each word by its dictionary longhand, and puts a tab between the prefix and the
 * words. It also tests ExpandWords, the word pass alone. The missing-word handler passed in is
 * asked about each word that is not in the dictionary. ListMissingWords collects such words, while
 * AskForMissingWords prompts for a longhand through a gateway and can add the word to a
 * ProgramDictionary, which is then saved to the file system.
 */
#include <gtest/gtest.h>

#include "editing/dictionary/ExpandWords.h"
#include "editing/dictionary/ProgramDictionary.h"
#include "platform/MemFileSystem.h"
#include "platform/testing/ScriptedGateway.h"

namespace zel {
namespace {

// A stored description: the text padded with blanks to the field's 512 characters.
std::string stored(std::string text) {
    // The padding matters: the case that passes "ss vf" unpadded shows that a last word with
    // nothing after it is dropped.
    text.resize(512, ' ');
    return text;
}

const Dictionary& words() {
    // Both "Gy" and "gy" are entries, and the case test shows that the lookup tells them apart.
    // The static dictionary is built once and shared by every test.
    static const Dictionary d({{"ss", "sandstone", "1"},
                               {"vf", "very fine", "1"},
                               {"gr", "grained", "1"},
                               {"Gy", "Grey", "1"},
                               {"gy", "grey", "1"},
                               {"sh", "shale", "1"},
                               {"lt", "light", "1"},
                               {"w", "with", "1"},
                               {"tr", "trace", "1"},
                               {"pyr", "pyrite", "1"},
                               {"calc", "calcareous", "1"}});
    return d;
}

TEST(ExpandSampleTextTest, BuildsOneReportLine) {
    struct Case {
        const char* what;
        std::string text;
        std::string line;
        std::vector<std::string> missing = {};
    };
    // In the form feed case "ss\fsh" stays one unknown word, so it is written as is with the form
    // feed turned into a blank. In the missing-words case "xyz" is listed once although it appears
    // twice, and "12" is a missing word, not a prefix, because it comes after words.
    const Case cases[] = {
        {"interval, commas and the closing point", stored("1234-1240 ss, vf gr."),
         "1234-1240 \tsandstone, very fine grained.  "},
        {"case decides the word", stored("Gy sh, gy ss."), "\tGrey shale, grey sandstone.  "},
        {"bracketed depth prefix", stored("[1250] sh"), "[1250] \tshale "},
        {"colon and semicolon get one blank", stored("ss:vf;gr"), "\tsandstone: very fine; grained "},
        {"runs of blanks become one", stored("ss    vf  gr"), "\tsandstone very fine grained "},
        {"slash and backslash are kept", stored("sh/ss\\lt"), "\tshale/sandstone\\light "},
        {"a dash ends a word", stored("lt-gy sh"), "\tlight-grey shale "},
        {"line breaks become blanks", stored("ss\r\nsh\rlt\ngy"), "\tsandstone shale light grey "},
        {"a form feed belongs to its word and becomes a blank in the line",
         stored("ss\fsh lt"),
         "\tss sh light ",
         {"ss\fsh"}},
        {"a last word without a separator is dropped", "ss vf", "\tsandstone "},
        {"missing words stand as written and are listed once",
         stored("ss w tr pyr, xyz xyz 12"),
         "\tsandstone with trace pyrite, xyz xyz 12 ",
         {"xyz", "12"}},
        {"the prefix ends at the cleaned length", stored("  1234 "), "  1234\t"},
        {"only a prefix", stored("1234.5-1236.0"), "1234.5-1236.0\t"},
        {"a point after a depth is part of the prefix", stored("1234. ss"), "1234. \tsandstone "},
        {"empty text", stored(""), "\t"},
    };
    for (const auto& c : cases) {
        ListMissingWords missing;
        auto line = ExpandSampleText(1234, 1240, c.text, words(), missing);
        ASSERT_TRUE(line) << c.what;
        EXPECT_EQ(*line, c.line) << c.what;
        EXPECT_EQ(missing.words(), c.missing) << c.what;
    }
}

TEST(ExpandWordsTest, CopiesEverySeparatorAfterItsWord) {
    ListMissingWords missing;
    // Each separator is copied after the word it follows, so "ss, " becomes "sandstone, " and the
    // closing point and its two blanks are kept.
    auto out = ExpandWords("ss, vf gr.  ", words(), missing);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, "sandstone, very fine grained.  ");
    // Every carriage return and line feed becomes one blank, giving two blanks on each side.
    out = ExpandWords("\r\nss\r\n", words(), missing);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, "  sandstone  ");
}

class AskingForWords : public ::testing::Test {
  protected:
    void SetUp() override {
        mem.createDirectories("/p");
        // The file /p/zel.dic is not written here; a later check finds no content until a word is
        // added.
        dictionary.words() = words();
    }
    MemFileSystem mem;
    // Declared after mem, so it is constructed after it and destroyed before it while file IO goes
    // to mem.
    UseFileSystem use{mem};
    ProgramDictionary dictionary{"/p/zel.dic"};
    testing::ScriptedGateway gw;
};

TEST_F(AskingForWords, AsksForTheLonghandAndAddsTheWordOnYes) {
    AskForMissingWords ask(gw, dictionary);
    // The typed longhand has trailing blanks, but the saved entry has none, and the line keeps a
    // single blank before the point.
    gw.inputs = {std::string("glauconite  ")};
    gw.answers = {Answer::Yes};
    auto line = ExpandSampleText(0, 0, stored("ss w glauc."), dictionary.words(), ask);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "\tsandstone with glauconite .  ");
    EXPECT_EQ(gw.texts(),
              (std::vector<std::string>{"Please enter a longhand description for glauc\nin 'ss w glauc.'",
                                        "Do you want to add this word to the dictionary?"}));
    auto i = dictionary.words().find("glauc");
    ASSERT_TRUE(i);
    // A word added here gets "0" as its third field, while the shipped entries carry "1".
    EXPECT_EQ(dictionary.words().at(*i), (DictionaryEntry{"glauc", "glauconite", "0"}));
    EXPECT_EQ(*i, dictionary.words().count() - 1) << "appended at the end, not sorted";
    const auto* saved = mem.content("/p/zel.dic");
    ASSERT_NE(saved, nullptr) << "the added word is saved at once";
    EXPECT_NE(std::string(saved->begin(), saved->end()).find("\"glauc\",\"glauconite\",\"0\""),
              std::string::npos);

    // The word is known now: the second description asks nothing.
    gw.shown.clear();
    // glauc is now in dictionary.words(), so this expansion finds it without asking and the
    // gateway shows nothing.
    line = ExpandSampleText(0, 0, stored("glauc."), dictionary.words(), ask);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "\tglauconite.  ");
    EXPECT_TRUE(gw.shown.empty());
}

TEST_F(AskingForWords, NoLeavesTheDictionaryAndCancelStops) {
    AskForMissingWords ask(gw, dictionary);
    const auto before = dictionary.words().entries();
    gw.inputs = {std::string("oolitic")};
    gw.answers = {Answer::No};
    // After No, the longhand typed is still used for this line, but the dictionary and its file
    // stay unchanged.
    auto line = ExpandSampleText(0, 0, stored("oolc ss"), dictionary.words(), ask);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "\toolitic sandstone ");
    EXPECT_EQ(dictionary.words().entries(), before);
    EXPECT_EQ(mem.content("/p/zel.dic"), nullptr);

    // Giving no input to the prompt cancels, and ExpandSampleText returns nothing.
    gw.inputs = {std::nullopt};
    EXPECT_FALSE(ExpandSampleText(0, 0, stored("oolc ss"), dictionary.words(), ask));
}

} // namespace
} // namespace zel
