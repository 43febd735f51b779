/*
 * Checks the dictionary file format from end to end. It covers the parsing of quoted, unquoted and
 * broken lines into entries and numbered issues, and formatting that quotes every field and ends
 * lines with CR LF. It also covers loading that sorts and reports a missing file, and the save and
 * backup behaviour of ProgramDictionary under injected file-system faults. The last test checks
 * the shipped default dictionary in the source tree and its copy in the program directory.
 */
#include <gtest/gtest.h>

#include "editing/dictionary/DictionaryFile.h"
#include "editing/dictionary/ProgramDictionary.h"
#include "platform/FaultyFileSystem.h"
#include "platform/MemFileSystem.h"
#include "wellstore/FileIO.h"

namespace zel {
namespace {

// A missing file reads as "<missing>", so a comparison against expected text fails visibly.
std::string fileText(const MemFileSystem& fs, const std::filesystem::path& p) {
    const auto* c = fs.content(p);
    return c ? std::string(c->begin(), c->end()) : std::string("<missing>");
}

// Blanks outside quotes are trimmed, and a doubled quote inside quotes is one quote. A line with
// any broken field is left out whole and reported with its 1-based line number, while later lines
// still load. Two fields give flag 0.
TEST(DictionaryFileParse, ReadsQuotedAndUnquotedFieldsAndLeavesOutBrokenLines) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<DictionaryEntry> entries;
        std::vector<DictionaryIssue> issues;
    };
    // In the unclosed-quote case, the quote after "sandstone," closes the second field just before
    // 1, so the reported issue is text after a closing quote. A byte-order-marked UTF-8 file is
    // converted, so the two bytes C2 B0 become the single byte B0.
    const Case cases[] = {
        {"quoted fields with CR LF",
         "\"ss\",\"sandstone\",\"1\"\r\n\"Gy\",\"Grey\",\"0\"\r\n",
         {{"ss", "sandstone", "1"}, {"Gy", "Grey", "0"}},
         {}},
        {"unquoted and mixed, blanks around fields",
         "vf , very fine,1\n\"gr\", grained ,\"0\"\n",
         {{"vf", "very fine", "1"}, {"gr", "grained", "0"}},
         {}},
        {"a comma inside quotes", "\"w/\",\"with, and\",\"0\"\n", {{"w/", "with, and", "0"}}, {}},
        {"a doubled quote inside quotes", "\"in\",\"12\"\" hole\",\"0\"\n", {{"in", "12\" hole", "0"}}, {}},
        {"a quote inside an unquoted field stays", "in,12\" hole,0\n", {{"in", "12\" hole", "0"}}, {}},
        {"two fields make a word of the user", "ls,limestone\n", {{"ls", "limestone", "0"}}, {}},
        {"empty and blank lines are passed over",
         "\n   \r\nls,limestone,1\n\n",
         {{"ls", "limestone", "1"}},
         {}},
        {"last line without a line end", "ls,limestone,1", {{"ls", "limestone", "1"}}, {}},
        {"unclosed quote",
         "\"ss\",\"sandstone,\"1\"\n\"sh\",\"shale\",\"1\"\n",
         {{"sh", "shale", "1"}},
         {{1, "text follows a closing quote"}}},
        {"quote open to the end of the line",
         "\"ss\",\"sandstone\n\"sh\",\"shale\",\"1\"\n",
         {{"sh", "shale", "1"}},
         {{1, "a quote is not closed"}}},
        {"more than three fields",
         "ss,sandstone, fine,1\nsh,shale,1\n",
         {{"sh", "shale", "1"}},
         {{1, "more than three fields"}}},
        {"one field", "ss\nsh,shale\n", {{"sh", "shale", "0"}}, {{1, "no longhand"}}},
        {"blank shorthand", "\"  \",blank,1\n", {}, {{1, "the shorthand is blank"}}},
        {"Windows-1252 bytes are kept",
         "\"pr\xE9\",\"pr\xE9sent\",\"0\"\n",
         {{"pr\xE9", "pr\xE9sent", "0"}},
         {}},
        {"UTF-8 is converted to Windows-1252",
         "\xEF\xBB\xBF\"deg\",\"\xC2\xB0 C\",\"0\"\n",
         {{"deg", "\xB0 C", "0"}},
         {}},
    };
    for (const auto& c : cases) {
        std::vector<DictionaryIssue> issues;
        Dictionary d = parseDictionary(c.text, &issues);
        EXPECT_EQ(d.entries(), c.entries) << c.what;
        EXPECT_EQ(issues, c.issues) << c.what;
    }
}

// Every field is quoted, inner quotes are doubled, commas inside fields are kept and the flag text
// "7" stays as it is, so parsing the output gives back the same entries with no issues.
TEST(DictionaryFileFormat, WritesEveryFieldQuotedAndReadsBackTheSame) {
    Dictionary d({{"ss", "sandstone", "1"}, {"in", "12\" hole, cased", "0"}, {"pr\xE9", "x", "7"}});
    std::string text = formatDictionary(d);
    EXPECT_EQ(
        text,
        "\"ss\",\"sandstone\",\"1\"\r\n\"in\",\"12\"\" hole, cased\",\"0\"\r\n\"pr\xE9\",\"x\",\"7\"\r\n");
    std::vector<DictionaryIssue> issues;
    EXPECT_EQ(parseDictionary(text, &issues).entries(), d.entries());
    EXPECT_TRUE(issues.empty());
}

// A missing file gives NotFound and an empty table. A loaded file is sorted, so Gy comes before
// gy.
TEST(DictionaryFileLoad, SortsTheTableAndReportsAMissingFile) {
    MemFileSystem mem;
    UseFileSystem use(mem);
    Dictionary d;
    EXPECT_TRUE(LoadDictionary("/p/zel.dic", d).isNotFound());
    EXPECT_TRUE(d.empty());

    mem.createDirectories("/p");
    std::string text = "gy,grey,1\nGy,Grey,1\n";
    mem.put("/p/zel.dic", MemFileSystem::Content(text.begin(), text.end()));
    ASSERT_TRUE(LoadDictionary("/p/zel.dic", d));
    ASSERT_EQ(d.count(), 2u);
    EXPECT_EQ(d.at(0).shorthand, "Gy");

    // An empty file loads successfully and clears the two entries loaded just before.
    mem.put("/p/zel.dic", {});
    ASSERT_TRUE(LoadDictionary("/p/zel.dic", d));
    EXPECT_TRUE(d.empty());
}

// FaultyFileSystem sits in front of mem, so injected faults hit the save while mem shows what
// actually reached the file.
TEST(ProgramDictionaryTest, SavesAfterEveryChangeOldOrNewNeverAMixture) {
    MemFileSystem mem;
    FaultyFileSystem faulty(mem);
    UseFileSystem use(faulty);
    mem.createDirectories("/p");
    std::string text = "\"ss\",\"sandstone\",\"1\"\r\n";
    mem.put("/p/zel.dic", MemFileSystem::Content(text.begin(), text.end()));

    ProgramDictionary pd("/p/zel.dic");
    ASSERT_TRUE(pd.load());
    pd.words().append({"qq", "quick", "0"});
    ASSERT_TRUE(pd.changed());
    const std::string saved = text + "\"qq\",\"quick\",\"0\"\r\n";
    EXPECT_EQ(fileText(mem, "/p/zel.dic"), saved);

    struct Fault {
        const char* what;
        void (*arm)(FaultyFileSystem&);
    };
    // Each fault, including a crash after 10 bytes, must give an IOError, set unsaved() and leave
    // the file byte for byte as it was before the failed save, never half-written.
    const Fault faults[] = {
        {"write", [](FaultyFileSystem& f) { f.failWrite(1); }},
        {"sync", [](FaultyFileSystem& f) { f.failSync(1); }},
        {"rename", [](FaultyFileSystem& f) { f.failRename(1); }},
        {"crash half-way", [](FaultyFileSystem& f) { f.crashAfterBytes(10); }},
    };
    for (const auto& f : faults) {
        faulty.reset();
        pd.words().append({"zz", "sleepy", "0"});
        f.arm(faulty);
        Status s = pd.changed();
        EXPECT_TRUE(s.isIOError()) << f.what;
        EXPECT_TRUE(pd.unsaved()) << f.what;
        EXPECT_EQ(fileText(mem, "/p/zel.dic"), saved) << f.what;
        // The appended word is dropped so that each fault starts from the same table.
        pd.words().remove(pd.words().count() - 1);
    }
    // With the faults cleared, saveIfUnsaved() writes again because the last failure left
    // unsaved() true.
    faulty.reset();
    pd.words().append({"zz", "sleepy", "0"});
    ASSERT_TRUE(pd.saveIfUnsaved());
    EXPECT_FALSE(pd.unsaved());
    EXPECT_EQ(fileText(mem, "/p/zel.dic"), saved + "\"zz\",\"sleepy\",\"0\"\r\n");
}

TEST(ProgramDictionaryTest, KeepsTheFileAsItWasWhenLinesAreLeftOut) {
    MemFileSystem mem;
    UseFileSystem use(mem);
    mem.createDirectories("/p");
    std::string text = "ss,sandstone,1\n\"broken,x,1\n";
    mem.put("/p/zel.dic", MemFileSystem::Content(text.begin(), text.end()));
    ProgramDictionary pd("/p/zel.dic");
    std::vector<DictionaryIssue> issues;
    ASSERT_TRUE(pd.load(&issues));
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(fileText(mem, "/p/zel.dic.bak"), text);
    std::string message = describeDictionaryIssues(pd.file(), pd.backupCopy(), issues);
    EXPECT_NE(message.find("zel.dic.bak"), std::string::npos) << message;
    EXPECT_NE(message.find("line 2: a quote is not closed"), std::string::npos) << message;

    // A clean reload replaces the issues with an empty list and must not write a new backup.
    mem.remove("/p/zel.dic.bak");
    std::string clean = "ss,sandstone,1\n";
    mem.put("/p/zel.dic", MemFileSystem::Content(clean.begin(), clean.end()));
    ASSERT_TRUE(pd.load(&issues));
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(mem.content("/p/zel.dic.bak"), nullptr);
}

// The shipped file must parse without issues, hold at least 300 entries, already be in table
// order, and have every entry protected and found at its own index. Being found at its own index
// means no earlier entry has the same shorthand.
TEST(DefaultDictionary, ShipsSeveralHundredProtectedWordsInTableOrder) {
    const std::filesystem::path file =
        std::filesystem::path(ZEL_SOURCE_DIR) / "editing/dictionary/data/zel.dic";
    Bytes b;
    ASSERT_TRUE(fileio::readWhole(file, b));
    std::vector<DictionaryIssue> issues;
    Dictionary asWritten = parseDictionary(std::string(b.begin(), b.end()), &issues);
    EXPECT_TRUE(issues.empty());
    EXPECT_GE(asWritten.count(), 300u);
    Dictionary sorted = asWritten;
    sorted.sortEntries();
    EXPECT_EQ(sorted.entries(), asWritten.entries()) << "the file is kept in table order";
    for (std::size_t i = 0; i < asWritten.count(); ++i) {
        const auto& e = asWritten.at(i);
        EXPECT_TRUE(e.isProtected()) << e.shorthand;
        EXPECT_EQ(asWritten.find(e.shorthand), i) << "shorthand held twice: " << e.shorthand;
        // ExpandWords splits text at these characters, so a shorthand that contains one never
        // reaches a lookup whole.
        for (char c : e.shorthand)
            EXPECT_FALSE(c == ' ' || c == ',' || c == '.' || c == '-' || c == '/' || c == ';' || c == ':')
                << "a shorthand with a separator can never be looked up: " << e.shorthand;
    }
    for (const char* word : {"ss", "sh", "ls", "dol", "vf", "gr", "gy", "Gy", "sbrnd", "wsrt", "calc", "pyr",
                             "por", "fluor", "stn"})
        EXPECT_TRUE(asWritten.find(word)) << word;

    // The installed copy must match the source file byte for byte.
    Bytes installed;
    ASSERT_TRUE(fileio::readWhole(std::filesystem::path(ZEL_PROGRAM_DIR) / "zel.dic", installed));
    EXPECT_EQ(installed, b) << "the build copies the dictionary into the program directory";
}

} // namespace
} // namespace zel
