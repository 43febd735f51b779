#include "export/SqlXmlFiles.h"

#include <gtest/gtest.h>

#include "platform/FaultyFileSystem.h"
#include "platform/MemFileSystem.h"

namespace zel {
namespace {

// The output stream of the SQL script and XML writers: every line ends in CR LF and a file larger
// than the stream's buffer comes out whole; a write the file layer refuses, whichever piece it
// is, is reported by close() and the lines after it are dropped.
TEST(AnsiLineStream, WritesEveryLineAndReportsARefusedWrite) {
    struct Case {
        int failWrite; // the write that fails, 0 for none
        bool ok;
    } cases[] = {{0, true}, {1, false}, {2, false}};
    for (const auto& c : cases) {
        MemFileSystem mem;
        FaultyFileSystem faulty(mem);
        UseFileSystem use(faulty);
        if (c.failWrite)
            faulty.failWrite(c.failWrite);
        AnsiLineStream out;
        ASSERT_TRUE(out.open("/sql.ddl"));
        std::string expected;
        for (int i = 0; i < 100000; ++i) { // some 3 MB
            const std::string l = "INSERT INTO WELL_DB VALUES(" + std::to_string(i) + ");";
            out.line(l);
            expected += l + "\r\n";
        }
        out.blankLine();
        expected += " \r\n";
        Status s = out.close();
        if (c.ok) {
            ASSERT_TRUE(s.ok()) << s.message();
            const MemFileSystem::Content* written = mem.content("/sql.ddl");
            ASSERT_NE(written, nullptr);
            EXPECT_EQ(std::string(written->begin(), written->end()), expected);
            EXPECT_GT(faulty.writes(), 1); // written in pieces as it was produced
        } else {
            EXPECT_TRUE(s.isIOError()) << c.failWrite;
            EXPECT_EQ(s.message(), "Error writing the file /sql.ddl");
            EXPECT_EQ(faulty.writes(), c.failWrite) << "nothing is written after the refused piece";
        }
    }
}

TEST(AnsiLineStream, AFileThatCannotBeMadeIsReportedAtOpenAndAtClose) {
    MemFileSystem mem;
    UseFileSystem use(mem);
    AnsiLineStream out;
    Status opened = out.open("/missing/Well.XML");
    EXPECT_TRUE(opened.isIOError());
    EXPECT_EQ(opened.message(), "Cannot write the file /missing/Well.XML");
    out.line("<ZEL_/>");
    EXPECT_EQ(out.close().message(), "Cannot write the file /missing/Well.XML");
    EXPECT_TRUE(mem.files().empty());
}

} // namespace
} // namespace zel
