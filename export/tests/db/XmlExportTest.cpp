/*
 * Tests the XML writer. It compares the fixture well's document with the checked-in file, checks
 * the XmlName and XmlText helpers, and runs CreateXML on small wells. openSmallWell writes a well
 * with writeSmallWell, optionally rewrites its header with a given UWI, and loads it into the
 * session through loadWellFiles. OpenedWell keeps the temp folder alive for as long as the session
 * that points into it.
 */
#include "export/XmlExport.h"

#include <gtest/gtest.h>

#include "export/ExportJob.h"
#include "export/tests/db/DbFixtureWell.h"
#include "platform/testing/ScriptedGateway.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using testing::TempDir;

TEST(XmlExport, FixtureWellMatchesTheCheckedInDocument) {
    TempDir dir, out;
    WellSession session;
    ASSERT_TRUE(testing::openDbFixtureWell(testing::writeDbFixtureWell(dir.path()), session).ok());
    const testing::FixedClock clock({2026, 12, 13, 9, 30, 0});
    ExportJob job(session, clock);
    job.destination = out.path();
    job.curves = testing::dbFixtureTicks();
    ASSERT_TRUE(exportXml(job).ok());
    std::string diff = testing::firstDifference(testing::readFileBytes(out.path() / "Well.XML"),
                                                testing::expectedOutput("Well.XML"));
    EXPECT_TRUE(diff.empty()) << diff;
}

TEST(XmlExport, XmlName) {
    struct Case {
        std::string text, name;
    } cases[] = {
        {"100/04-12-048-03W5/0", "100_04-12-048-03W5_0"},
        {"A B\\C", "A_B_C"},
        {"tab\there\xE9", "tabhere"},
        {"  ", "__"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlName(c.text), c.name) << c.text;
}

TEST(XmlExport, XmlTextDropsControlsAndEscapesMarkup) {
    struct Case {
        std::string text, content;
    } cases[] = {
        {"  a < b & c > d  ", "a &lt; b &amp; c &gt; d"},
        {".Rright", "right"},
        {"two\r\nlines\x1B\x01", "twolines"},
        {"caf\xE9", "caf"},
        {"&amp;", "&amp;amp;"},
        {std::string(".L") + std::string(3000, 'y'), std::string(2048, 'y')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlText(c.text), c.content) << c.text;
}

struct OpenedWell {
    TempDir dir;
    WellSession session;
};

void openSmallWell(OpenedWell& w, const testing::SmallWell& shape, const std::string& uwi = "") {
    WellPaths p = testing::writeSmallWell(w.dir.path() / "W", shape);
    // The header is read, changed and written back before loading, so the session sees the new
    // UWI.
    if (!uwi.empty()) {
        WellHeader h = testing::readHeader(p.header);
        h.Uwi.set(uwi);
        fileio::writeWhole(p.header, h.encode());
    }
    w.session.dataPath = p.data;
    w.session.headerPath = p.header;
    ASSERT_TRUE(loadWellFiles(w.session).ok());
}

TEST(XmlExport, WithoutCurvesTheDocumentEndsAfterTheDepthRecords) {
    OpenedWell w;
    // The UWI "1/A B&<x>" becomes the root name ZEL_1_A_B__x_: the slash, the blank, the ampersand
    // and each angle bracket turn into underscores.
    openSmallWell(w, {1000, 1001, 240, "meter", {".GAS"}}, "1/A B&<x>");
    ASSERT_TRUE(CreateXML(w.session, {}, "").ok()); // no file named: "Well.xml" beside the well
    std::string doc = testing::readFileBytes(w.dir.path() / "W" / "Well.xml");
    EXPECT_TRUE(doc.ends_with("\t\t</WELL_DATA>\r\n\t</WELL>\r\n</ZEL_1_A_B__x_>\r\n"))
        << doc.substr(doc.size() - 80);
    EXPECT_NE(doc.find("\r\n<ZEL_1_A_B__x_>\r\n"), std::string::npos);
    EXPECT_NE(doc.find("<Depth>1001.00</Depth>"), std::string::npos);
    EXPECT_EQ(doc.find("<GAS>"), std::string::npos);
}

TEST(XmlExport, CommentsCannotBeBrokenByDashesOrControlBytes) {
    OpenedWell w;
    openSmallWell(w, {1000, 1000, 240, "meter", {}});
    w.session.header.WellName.set(std::string("A--B-\x01\x81", 7));
    w.session.header.SpudDate = FixedText<25>(); // zero bytes, as a date never entered
    auto file = w.dir.path() / "Well.XML";
    ASSERT_TRUE(CreateXML(w.session, {}, file).ok());
    std::string doc = testing::readFileBytes(file);
    // The double dash comes out as "- -". The trailing dash is followed by a blank before the
    // comment end, and both odd bytes are dropped.
    EXPECT_NE(doc.find("<!--Well Name A- -B- -->\r\n"), std::string::npos);
    EXPECT_NE(doc.find("<!--Spud Date -->\r\n"), std::string::npos);
    EXPECT_EQ(doc.find('\0'), std::string::npos);
}

TEST(XmlExport, CurveFileShorterThanTheWellGivesNullValues) {
    OpenedWell w;
    openSmallWell(w, {1000, 1002, 240, "meter", {".GAS"}});
    // 40 bytes is ten 4-byte samples, one depth step. Steps past the end of the file print
    // -999.25.
    fileio::writeWhole(w.session.file(".GAS"), Bytes(40, 0)); // one step of zeros
    auto file = w.dir.path() / "Well.XML";
    ASSERT_TRUE(CreateXML(w.session, {true}, file).ok());
    std::string doc = testing::readFileBytes(file);
    EXPECT_NE(doc.find("<GAS_DEPTH>1000.00</GAS_DEPTH>\r\n\t\t\t<GAS_VALUE>0.00</GAS_VALUE>"),
              std::string::npos);
    EXPECT_NE(doc.find("<GAS_DEPTH>1002.00</GAS_DEPTH>\r\n\t\t\t<GAS_VALUE>-999.25</GAS_VALUE>"),
              std::string::npos);
}

TEST(XmlExport, CoreLogDepthsStayOnTheGrid) {
    OpenedWell w;
    WellPaths p = testing::writeSmallWell(w.dir.path() / "W", {1000, 1000, 240, "meter", {}});
    WellHeader core;
    core.TopDepth = 1000;
    core.BottomDepth = 1020;
    core.Units.set("meter");
    WellPaths c = wellPathsFor(w.dir.path() / "W", LogKind::Core, 2);
    fileio::writeWhole(c.header, core.encode());
    fileio::writeWhole(c.data, Bytes(56));
    w.session.kind = LogKind::Core;
    w.session.dataPath = c.data;
    w.session.headerPath = c.header;
    ASSERT_TRUE(loadWellFiles(w.session).ok());
    auto file = w.dir.path() / "Well.XML";
    ASSERT_TRUE(CreateXML(w.session, {}, file).ok());
    std::string doc = testing::readFileBytes(file);
    // 101 records of 0.2 m; summing 0.2 in single precision would drift off the grid
    EXPECT_NE(doc.find("<Depth>1019.80</Depth>"), std::string::npos);
    EXPECT_NE(doc.find("<Depth>1020.00</Depth>"), std::string::npos);
    EXPECT_EQ(doc.find("<Depth>1020.20</Depth>"), std::string::npos);
    (void)p;
}

} // namespace
} // namespace zel
