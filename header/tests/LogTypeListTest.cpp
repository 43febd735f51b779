/*
 * Tests the log-type lists. logTypeFileFor picks a company's file, parseLogTypes and readLogTypes
 * read abbreviation and description pairs, tickFromLogSuite and logSuiteOf convert between ticks
 * and a dash-joined suite, and appendLogType adds a line. Appends run on a FaultyFileSystem over
 * memory to check that a crash leaves the file readable.
 */
#include <gtest/gtest.h>

#include "header/LogTypeList.h"
#include "platform/FaultyFileSystem.h"
#include "platform/MemFileSystem.h"
#include "wellstore/FileIO.h"

namespace zel {
namespace {

TEST(LogTypeLists, TheCompanyNameChoosesTheFile) {
    // Case and blanks are ignored, so "bakeratlas" and " BAKER  ATLAS " both match, but "Tucker"
    // alone has no file.
    const std::pair<const char*, const char*> cases[] = {
        {"Baker Atlas", "baker.txt"},
        {"bakeratlas", "baker.txt"},
        {" BAKER  ATLAS ", "baker.txt"},
        {"Computalog", "computalog.txt"},
        {"Reeves Wireline", "reeves.txt"},
        {"Schlumberger", "schlumberger.txt"},
        {"Tucker Wireline", "tucker.txt"},
        {"Tucker", ""},
        {"Other", ""},
        {"", ""},
    };
    for (auto [company, file] : cases)
        EXPECT_EQ(logTypeFileFor(company), file) << company;
}

TEST(LogTypeLists, ReadsQuotedPairsLineByLine) {
    // Traced: CRLF and LF both end lines, and blank lines are skipped. Quotes are optional. The
    // first comma outside quotes splits the pair, so "A,B" stays whole and the SP description
    // keeps its later comma. A blank after the comma is dropped, and a lone word has an empty
    // description.
    auto types = parseLogTypes(
        "\"GR\",\"GAMMA RAY\"\r\n\r\n\"DEN\", \"COMPENSATED DENSITY\"\nSP,SPONTANEOUS, POTENTIAL\n"
        "\"A,B\",\"COMMA\"\nLONE\n");
    EXPECT_EQ(types, (std::vector<LogType>{{"GR", "GAMMA RAY"},
                                           {"DEN", "COMPENSATED DENSITY"},
                                           {"SP", "SPONTANEOUS, POTENTIAL"},
                                           {"A,B", "COMMA"},
                                           {"LONE", ""}}));
    // A row is the abbreviation, two blanks, then the description.
    EXPECT_EQ(logTypeRow(types[0]), "GR  GAMMA RAY");
}

TEST(LogTypeLists, TheLogSuiteTicksEveryAbbreviationFoundInItAndTicksMakeTheSuite) {
    std::vector<LogType> types = {{"GR", ""}, {"CAL", ""}, {"NEU", ""}, {"DEN", ""}, {"EN", ""}, {"SP", ""}};
    // Ticking matches substrings of the suite, not its dash-separated parts.
    tickFromLogSuite(types, "GR-NEU-DEN");
    std::vector<bool> ticked;
    for (const auto& t : types)
        ticked.push_back(t.ticked);
    // "EN" is only part of NEU and DEN, and is ticked all the same.
    EXPECT_EQ(ticked, (std::vector<bool>{true, false, true, true, true, false}));
    // logSuiteOf joins the ticked types with dashes in list order, and gives an empty string when
    // none is ticked.
    EXPECT_EQ(logSuiteOf(types), "GR-NEU-DEN-EN");
    types[0].ticked = false;
    types[4].ticked = false;
    types[5].ticked = true;
    EXPECT_EQ(logSuiteOf(types), "NEU-DEN-SP");
    for (auto& t : types)
        t.ticked = false;
    EXPECT_EQ(logSuiteOf(types), "");
}

TEST(LogTypeLists, ACustomLogIsAppendedOldOrNewNeverAMixture) {
    MemFileSystem mem;
    FaultyFileSystem faulty(mem);
    UseFileSystem use(faulty);
    mem.createDirectories("/p");
    const std::string text = "\"GR\",\"GAMMA RAY\""; // no line end after the last line
    mem.put("/p/tucker.txt", MemFileSystem::Content(text.begin(), text.end()));

    // A crash after 8 bytes of the append leaves the single GR line readable, and no partial line
    // is read.
    faulty.crashAfterBytes(8);
    EXPECT_FALSE(appendLogType("/p/tucker.txt", {"XX", "EXTRA"}));
    faulty.reset();
    std::vector<LogType> types;
    ASSERT_TRUE(readLogTypes("/p/tucker.txt", types));
    EXPECT_EQ(types.size(), 1u);

    ASSERT_TRUE(appendLogType("/p/tucker.txt", {"XX", "EXTRA"}));
    const auto* c = mem.content("/p/tucker.txt");
    ASSERT_NE(c, nullptr);
    // The old last line had no line end, so the append adds CRLF before the new line and ends that
    // line with CRLF too.
    EXPECT_EQ(std::string(c->begin(), c->end()), text + "\r\n\"XX\",\"EXTRA\"\r\n");
    // A missing list is reported as not found.
    EXPECT_TRUE(readLogTypes("/p/none.txt", types).isNotFound());
}

TEST(LogTypeLists, TheInstalledListsReadWhole) {
    for (const char* file : {"baker.txt", "computalog.txt", "reeves.txt", "schlumberger.txt", "tucker.txt"}) {
        std::vector<LogType> types;
        // Each installed list has at least 10 entries, none without an abbreviation or a
        // description.
        ASSERT_TRUE(readLogTypes(std::filesystem::path(ZEL_PROGRAM_DIR) / file, types)) << file;
        EXPECT_GE(types.size(), 10u) << file;
        for (const auto& t : types) {
            EXPECT_FALSE(t.abbreviation.empty()) << file;
            EXPECT_FALSE(t.description.empty()) << file << " " << t.abbreviation;
        }
    }
}

} // namespace
} // namespace zel
