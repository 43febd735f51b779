/*
 * Tests RichTextDocument: case-blind find from a start position, bold runs and escaping in toRtf,
 * and the result of saveRtf for a folder that does not exist.
 */
#include "export/RichText.h"

#include <gtest/gtest.h>

#include "export/tests/db/DbFixtureWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

TEST(RichText, FindIgnoresCaseAndStartsAtTheGivenPosition) {
    RichTextDocument doc;
    doc.loadPlainText("Field FIELD field");
    struct Case {
        std::string what;
        std::size_t start, found;
    } cases[] = {
        {"FIELD", 0, 0},
        {"field", 1, 6},
        {"Field", 7, 12},
        {"field", 13, RichTextDocument::npos},
        {"", 0, RichTextDocument::npos},
        {"x", 99, RichTextDocument::npos},
        {"field FIELD field!", 0, RichTextDocument::npos},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.find(c.what, c.start), c.found) << c.what << " from " << c.start;
}

TEST(RichText, RtfMarksBoldRunsAndEscapesText) {
    RichTextDocument doc;
    doc.loadPlainText("AB {x}\\ \xB0\tC\r\nD\nE");
    doc.setBold(0, 2);
    doc.setBold(15, 50); // runs past the end: only "E" is left to make bold
    EXPECT_TRUE(doc.isBold(1));
    EXPECT_FALSE(doc.isBold(2));
    std::string rtf = doc.toRtf();
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    // In the output, braces and backslash are escaped, byte 0xB0 becomes \'b0 and a tab becomes
    // \tab. Both CR LF and a lone LF become \par followed by CR LF.
    EXPECT_NE(rtf.find("\\b AB\\b0  \\{x\\}\\\\ \\'b0\\tab C\\par\r\nD\\par\r\n\\b E\\b0 }\r\n"),
              std::string::npos)
        << rtf;
}

TEST(RichText, SaveReportsAnUnwritableFile) {
    testing::TempDir dir;
    RichTextDocument doc;
    doc.loadPlainText("x");
    EXPECT_FALSE(doc.saveRtf(dir.path() / "no" / "such.rtf").ok());
    ASSERT_TRUE(doc.saveRtf(dir.path() / "ok.rtf").ok());
    // The file that was saved holds exactly the bytes of toRtf.
    EXPECT_EQ(testing::readFileBytes(dir.path() / "ok.rtf"), doc.toRtf());
}

} // namespace
} // namespace zel
