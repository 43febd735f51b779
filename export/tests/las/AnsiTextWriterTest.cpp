#include "export/AnsiTextWriter.h"

#include <gtest/gtest.h>

#include "platform/FaultyFileSystem.h"
#include "platform/MemFileSystem.h"

namespace zel {
namespace {

std::string contentOf(const MemFileSystem& mem, const std::filesystem::path& p) {
    const MemFileSystem::Content* c = mem.content(p);
    return c ? std::string(c->begin(), c->end()) : "<missing>";
}

// A file of many pieces, with a line longer than a piece among them, comes out whole with CR LF
// line ends and replaces the old file. A write the file layer refuses, whichever piece it is, or a
// failure of the writer itself leaves the old file whole and no scratch file beside it.
TEST(AnsiTextWriter, ReplacesTheFileWholeOrNotAtAll) {
    struct Case {
        const char* name;
        int failWrite; // the write that fails, 0 for none
        bool writerFails;
    } cases[] = {
        {"written", 0, false},
        {"first piece refused", 1, false},
        {"third piece refused", 3, false},
        {"writer fails after its lines", 0, true},
    };
    const std::string oldText = "old\r\n";
    const std::string longLine(AnsiTextWriter::kPieceBytes + 100, 'x');
    for (const auto& c : cases) {
        MemFileSystem mem;
        ASSERT_TRUE(mem.createDirectories("/out"));
        mem.put("/out/WELL.DAT", MemFileSystem::Content(oldText.begin(), oldText.end()));
        FaultyFileSystem faulty(mem);
        UseFileSystem use(faulty);
        if (c.failWrite)
            faulty.failWrite(c.failWrite);
        std::string expected;
        Status s = writeAnsiTextFile("/out/WELL.DAT", [&](AnsiTextWriter& out) -> Status {
            for (int i = 0; i < 60000; ++i) { // some 1.4 MB
                const std::string l = "   1000.00   CHOICE_DATUM   4408   " + std::to_string(i);
                out.line(l);
                expected += l + "\r\n";
                if (i == 30000) {
                    out.line(longLine);
                    expected += longLine + "\r\n";
                }
            }
            out.raw("unfinished");
            expected += "unfinished";
            return c.writerFails ? Status::corruption("Lithology code 99 is outside its table")
                                 : Status::success();
        });
        std::vector<std::string> files = mem.files();
        EXPECT_EQ(files, std::vector<std::string>{"/out/WELL.DAT"}) << c.name << ": no scratch file stays";
        if (!c.failWrite && !c.writerFails) {
            ASSERT_TRUE(s.ok()) << s.message();
            EXPECT_EQ(contentOf(mem, "/out/WELL.DAT"), expected);
            EXPECT_GT(faulty.writes(), 4) << "written in pieces as it was made";
        } else {
            EXPECT_FALSE(s.ok()) << c.name;
            if (c.writerFails)
                EXPECT_EQ(s.message(), "Lithology code 99 is outside its table");
            else
                EXPECT_EQ(faulty.writes(), c.failWrite)
                    << c.name << ": nothing written after the refused piece";
            EXPECT_EQ(contentOf(mem, "/out/WELL.DAT"), oldText) << c.name;
        }
    }
}

} // namespace
} // namespace zel
