#include "printing/PdfInfo.h"

#include <gtest/gtest.h>

namespace zel::print {
namespace {

Bytes bytesOf(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

TEST(PdfInfo, AnIncrementalUpdateAfterTheLastTrailer) {
    const std::string original =
        "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\nxref\n0 2\n"
        "0000000000 65535 f \n0000000009 00000 n \ntrailer\n<< /Size 2 /Root 1 0 R >>\n"
        "startxref\n47\n%%EOF\n";
    Bytes pdf = bytesOf(original);
    ASSERT_TRUE(appendPdfInfo(pdf, {"Well A", "Log 1000 to 1100 m", "ZEL"}));
    const std::string all(pdf.begin(), pdf.end());
    const std::string update = all.substr(original.size());
    // The new information object is object 2 and the new table points back to the old one.
    EXPECT_NE(update.find("2 0 obj\n<< /Title " + pdfTextString("Well A")), std::string::npos) << update;
    EXPECT_NE(update.find("/Root 1 0 R /Info 2 0 R /Prev 47"), std::string::npos) << update;
    // The new startxref gives the offset of the new "xref".
    const std::size_t at = all.rfind("startxref\n") + 10;
    const std::size_t xref = std::stoul(all.substr(at));
    EXPECT_EQ(all.compare(xref, 4, "xref"), 0);
    // Its entry gives the offset of the object.
    const std::size_t entry = all.find("2 1\n", xref) + 4;
    EXPECT_EQ(all.compare(std::stoul(all.substr(entry, 10)), 7, "2 0 obj"), 0);
}

TEST(PdfInfo, TextStringsAndDamagedFiles) {
    EXPECT_EQ(pdfTextString("A\xC3\x84"), "<FEFF004100C4>");
    EXPECT_EQ(pdfTextString("\xF0\x9F\x98\x80"), "<FEFFD83DDE00>"); // beyond 16 bits: a surrogate pair
    Bytes truncated = bytesOf("%PDF-1.4\n1 0 obj\n<< >>\nendobj\n");
    EXPECT_TRUE(appendPdfInfo(truncated, {}).isCorruption());
    Bytes noRoot = bytesOf("%PDF-1.4\ntrailer\n<< /Size 2 >>\nstartxref\n9\n%%EOF\n");
    EXPECT_TRUE(appendPdfInfo(noRoot, {}).isCorruption());
}

} // namespace
} // namespace zel::print
