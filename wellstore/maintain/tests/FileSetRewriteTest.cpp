// Rewriting several files of a well as one step.
#include "wellstore/maintain/tests/MaintainFixture.h"

namespace zel {
namespace {

using testing::kWellDir;

// Two staged files must hold their new contents after commit, and the file list must show that no
// scratch or journal file is left.
TEST(FileSetRewrite, ReplacesEveryFileAndLeavesNothingBeside) {
    MemFileSystem mem;
    UseFileSystem use(mem);
    const auto data = kWellDir / "W.well", header = kWellDir / "W.hdr";
    mem.put(data, {1, 2, 3});
    mem.put(header, {4});
    FileSetRewrite rewrite(data);
    rewrite.replace(data, {9, 9});
    rewrite.replace(header, {8});
    ASSERT_TRUE(rewrite.commit().ok());
    EXPECT_EQ(*mem.content(data), (Bytes{9, 9}));
    EXPECT_EQ(*mem.content(header), (Bytes{8}));
    EXPECT_EQ(mem.files(), (std::vector<std::string>{header.string(), data.string()}));
}

TEST(FileSetRewrite, AJournalLeftByACrashIsCompletedOrIgnored) {
    const auto data = kWellDir / "W.well", header = kWellDir / "W.hdr";
    // Renames interrupted after the journal: the opening completes them.
    {
        MemFileSystem mem;
        UseFileSystem use(mem);
        mem.put(data, {1});
        mem.put(header, {2});
        // Only the header still has a scratch copy; the data file's scratch is already gone, as
        // after an interrupted rename.
        mem.put(rewriteScratchPath(header), {20});
        // The journal lists the well's file names, one per line.
        mem.put(rewriteJournalPath(data),
                Bytes{'W', '.', 'w', 'e', 'l', 'l', '\n', 'W', '.', 'h', 'd', 'r', '\n'});
        ASSERT_TRUE(finishInterruptedRewrite(data).ok()); // the data file was renamed already
        // The data file keeps its content, the header takes the scratch content, and the journal
        // is removed.
        EXPECT_EQ(*mem.content(data), (Bytes{1}));
        EXPECT_EQ(*mem.content(header), (Bytes{20}));
        EXPECT_FALSE(mem.isFile(rewriteJournalPath(data)));
    }
    // Scratch files without a journal never counted.
    {
        MemFileSystem mem;
        UseFileSystem use(mem);
        mem.put(data, {1});
        // A scratch file without a journal is left out, so the data file keeps its old content.
        mem.put(rewriteScratchPath(data), {10});
        ASSERT_TRUE(finishInterruptedRewrite(data).ok());
        EXPECT_EQ(*mem.content(data), (Bytes{1}));
    }
}

// loadWellFiles completes a journaled rewrite before it reads the header, so the reopened well
// sees the staged bottom of 1050.
TEST(FileSetRewrite, OpeningAWellCompletesItsInterruptedRewrite) {
    MemFileSystem mem;
    WellSession s = testing::memWell(mem);
    UseFileSystem use(mem);
    WellHeader h = testing::readHeader(s.headerPath);
    h.BottomDepth = 1050;
    mem.put(rewriteScratchPath(s.headerPath), h.encode());
    // The journal here names only the header file.
    mem.put(rewriteJournalPath(s.dataPath), Bytes{'W', '.', 'h', 'd', 'r', '\n'});
    WellSession reopened;
    reopened.headerPath = s.headerPath;
    reopened.dataPath = s.dataPath;
    ASSERT_TRUE(loadWellFiles(reopened).ok());
    EXPECT_EQ(reopened.header.BottomDepth, 1050.0f);
}

} // namespace
} // namespace zel
