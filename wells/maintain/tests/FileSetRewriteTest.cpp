// Rewriting several files of a well as one step.
#include <optional>

#include "wells/maintain/tests/MaintainFixture.h"

namespace zel {
namespace {

using testing::kWellDir;

TEST(FileSetRewrite, ReplacesEveryFileAndLeavesNothingBeside) {
    MemFileSystem mem;
    UseFileSystem use(mem);
    const auto data = kWellDir / "W.well", header = kWellDir / "W.hdr";
    mem.put(data, {1, 2, 3});
    mem.put(header, {4});
    // The rewrite is built on the data file's path; the journal path used by rewriteJournalPath is
    // derived from that same path.
    FileSetRewrite rewrite(data);
    // Replacements are only queued here; the files on disk change at commit.
    rewrite.replace(data, {9, 9});
    rewrite.replace(header, {8});
    ASSERT_TRUE(rewrite.commit().ok());
    EXPECT_EQ(*mem.content(data), (Bytes{9, 9}));
    EXPECT_EQ(*mem.content(header), (Bytes{8}));
    // After the commit only the two replaced files exist, with no scratch file or journal left
    // behind.
    EXPECT_EQ(mem.files(), (std::vector<std::string>{header.string(), data.string()}));
}

// Long files are written a block (1 MiB) at a time: the blocks join without a gap or an overlap,
// whatever the length of the pattern or the copy.
TEST(FileSetRewrite, LongFilesWrittenInBlocksHoldExactlyTheirContent) {
    MemFileSystem mem;
    UseFileSystem use(mem);
    const auto data = kWellDir / "W.well", curve = kWellDir / "W.well.GAS";
    Bytes old(2'500'003);
    for (std::size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    mem.put(data, old);
    const Bytes pattern{1, 2, 3};
    const std::int64_t copies = 400'001;  // 1.2 MB of a three-byte pattern
    const std::uint64_t kept = 2'097'155; // two blocks and a few bytes more

    FileSetRewrite rewrite(data);
    rewrite.replace(curve, [&](File& f) { return appendRepeated(f, pattern, copies); });
    // The new data file is built by copying from the data file itself. This works because
    // replacement happens only at commit, so the copy still reads the old content.
    rewrite.replace(data, [&](File& f) {
        if (Status s = appendCopyOf(f, data, kept); !s)
            return s;
        return appendRepeated(f, pattern, 5);
    });
    ASSERT_TRUE(rewrite.commit().ok());

    Bytes expectedCurve;
    for (std::int64_t i = 0; i < copies; ++i)
        expectedCurve.insert(expectedCurve.end(), pattern.begin(), pattern.end());
    EXPECT_EQ(*mem.content(curve), expectedCurve);
    Bytes expectedData(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(kept));
    for (int i = 0; i < 5; ++i)
        expectedData.insert(expectedData.end(), pattern.begin(), pattern.end());
    EXPECT_EQ(*mem.content(data), expectedData);

    // A file shorter than the copy asks for has changed under the rewrite: nothing is replaced.
    FileSetRewrite tooLong(data);
    // Asking to copy one byte more than the file holds makes the commit fail and leaves the data
    // file as it was.
    tooLong.replace(data, [&](File& f) { return appendCopyOf(f, data, expectedData.size() + 1); });
    EXPECT_FALSE(tooLong.commit().ok());
    EXPECT_EQ(*mem.content(data), expectedData);
}

TEST(FileSetRewrite, AJournalLeftByACrashIsCompletedOrIgnored) {
    const auto data = kWellDir / "W.well", header = kWellDir / "W.hdr";
    // Renames interrupted after the journal: the opening completes them.
    {
        MemFileSystem mem;
        UseFileSystem use(mem);
        mem.put(data, {1});
        mem.put(header, {2});
        // Only the header has a scratch file, although both names are in the journal.
        mem.put(rewriteScratchPath(header), {20});
        mem.put(rewriteJournalPath(data),
                Bytes{'W', '.', 'w', 'e', 'l', 'l', '\n', 'W', '.', 'h', 'd', 'r', '\n'});
        ASSERT_TRUE(finishInterruptedRewrite(data).ok()); // the data file was renamed already
        EXPECT_EQ(*mem.content(data), (Bytes{1}));
        EXPECT_EQ(*mem.content(header), (Bytes{20}));
        // Completing the rewrite removes the journal.
        EXPECT_FALSE(mem.isFile(rewriteJournalPath(data)));
    }
    // Scratch files without a journal never counted.
    {
        MemFileSystem mem;
        UseFileSystem use(mem);
        mem.put(data, {1});
        // With no journal present, this scratch file must not replace the data file.
        mem.put(rewriteScratchPath(data), {10});
        ASSERT_TRUE(finishInterruptedRewrite(data).ok());
        EXPECT_EQ(*mem.content(data), (Bytes{1}));
    }
}

TEST(FileSetRewrite, OpeningAWellCompletesItsInterruptedRewrite) {
    MemFileSystem mem;
    WellSession s = testing::memWell(mem);
    UseFileSystem use(mem);
    WellHeader h = testing::readHeader(s.headerPath);
    h.BottomDepth = 1050;
    mem.put(rewriteScratchPath(s.headerPath), h.encode());
    mem.put(rewriteJournalPath(s.dataPath), Bytes{'W', '.', 'h', 'd', 'r', '\n'});
    // A fresh session gets only the two paths, so the bottom it reads has to come from the
    // completed rewrite.
    WellSession reopened;
    reopened.headerPath = s.headerPath;
    reopened.dataPath = s.dataPath;
    ASSERT_TRUE(loadWellFiles(reopened).ok());
    // 1050 exists only in the header's scratch file, so seeing it proves the opening completed the
    // rewrite.
    EXPECT_EQ(reopened.header.BottomDepth, 1050.0f);
}

TEST(FileSetRewrite, APatchKeepsTheRestOfTheFileAndFillsAGapWithZeros) {
    const auto data = kWellDir / "W.well";
    const std::uint64_t kPiece = 1 << 20; // the copy is made in pieces of this size
    Bytes big(static_cast<std::size_t>(kPiece + 10));
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<std::uint8_t>(i % 251);
    struct Case {
        const char* name;
        std::optional<Bytes> before; // nothing: the file is missing
        std::uint64_t offset;
        Bytes patch;
    } cases[] = {
        {"inside", Bytes{1, 2, 3, 4, 5}, 1, {9, 9}},
        {"over the end", Bytes{1, 2, 3}, 2, {9, 9}},
        {"past the end", Bytes{1, 2}, 4, {9}},
        {"missing file", std::nullopt, 3, {9, 9}},
        {"across a piece boundary", big, kPiece - 2, {7, 7, 7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemFileSystem mem;
        UseFileSystem use(mem);
        mem.createDirectories(kWellDir);
        // The expected bytes are the old ones, grown with zeros to the patch's end where needed,
        // with the patch laid over them. For example, {1, 2} patched with {9} at 4 gives {1, 2, 0,
        // 0, 9}; a missing file patched with {9, 9} at 3 gives {0, 0, 0, 9, 9}.
        Bytes expected = c.before.value_or(Bytes{});
        if (c.before)
            mem.put(data, *c.before);
        if (expected.size() < c.offset + c.patch.size())
            expected.resize(static_cast<std::size_t>(c.offset + c.patch.size()), 0);
        std::copy(c.patch.begin(), c.patch.end(), expected.begin() + static_cast<std::ptrdiff_t>(c.offset));
        FileSetRewrite rewrite(data);
        rewrite.patch(data, c.offset, c.patch);
        ASSERT_TRUE(rewrite.commit().ok());
        ASSERT_NE(mem.content(data), nullptr);
        EXPECT_TRUE(*mem.content(data) == expected);
        // The patch leaves only the data file, with no scratch file or journal.
        EXPECT_EQ(mem.files(), std::vector<std::string>{data.string()});
    }
}

} // namespace
} // namespace zel
