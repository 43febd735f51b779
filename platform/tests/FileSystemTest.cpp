// The file layer: the machine's and the in-memory file systems agree, the failing wrapper fails
// on cue, and an atomic rewrite leaves the old or the new file whole whatever fails.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "platform/FaultyFileSystem.h"
#include "platform/FileSystem.h"
#include "platform/MemFileSystem.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using Content = std::vector<std::uint8_t>;

Content bytesOf(const std::string& s) {
    return Content(s.begin(), s.end());
}

// Reads a whole file through the FileSystem interface. A failed open is reported as a test failure
// and gives empty content, and the buffer is cut to the bytes actually read so that a short read
// shows in the comparison.
Content readAll(FileSystem& fs, const std::filesystem::path& p) {
    std::unique_ptr<File> f;
    EXPECT_TRUE(fs.open(p, OpenMode::Read, f).ok()) << p;
    if (!f)
        return {};
    std::uint64_t n = 0;
    f->size(n);
    Content c(n);
    std::size_t got = 0;
    f->readAt(0, c.size(), c.data(), got);
    c.resize(got);
    return c;
}

// The same sequence of operations on both file systems gives the same results.
void exerciseFileSystem(FileSystem& fs, const std::filesystem::path& root) {
    // The root is attached to every failure, which tells the local run apart from the in-memory
    // one.
    SCOPED_TRACE(root.string());
    ASSERT_TRUE(fs.createDirectories(root / "a" / "b").ok());
    EXPECT_TRUE(fs.isDirectory(root / "a" / "b"));
    std::unique_ptr<File> f;
    Status missing = fs.open(root / "a" / "none", OpenMode::Read, f);
    EXPECT_TRUE(missing.isNotFound()) << missing.message();
    std::uint64_t n = 99;
    // n is set to 99 beforehand, so a call that left it untouched could not pass as reporting
    // zero; only the NotFound status is checked.
    EXPECT_TRUE(fs.fileSize(root / "a" / "none", n).isNotFound());

    ASSERT_TRUE(fs.open(root / "a" / "f", OpenMode::Update, f).ok());
    // In an empty file, writing at offset 4 zero-fills bytes 0–3. The append then goes to the new
    // end at offset 6, giving seven bytes in all.
    ASSERT_TRUE(f->writeAt(4, bytesOf("xy").data(), 2).ok()); // past the end: the gap is zero bytes
    ASSERT_TRUE(f->append(std::string("z")).ok());
    ASSERT_TRUE(f->sync().ok());
    ASSERT_TRUE(f->close().ok());
    EXPECT_EQ(readAll(fs, root / "a" / "f"), (Content{0, 0, 0, 0, 'x', 'y', 'z'}));

    std::uint8_t buf[8];
    std::size_t got = 0;
    ASSERT_TRUE(fs.open(root / "a" / "f", OpenMode::Read, f).ok());
    // Asking for 8 bytes at offset 5 of the 7-byte file still succeeds; it returns the 2 bytes
    // that exist.
    ASSERT_TRUE(f->readAt(5, 8, buf, got).ok());
    EXPECT_EQ(got, 2u); // a read past the end stops short
    // Dropping the handle closes the file before it is opened again and renamed over.
    f.reset();

    ASSERT_TRUE(fs.open(root / "a" / "g", OpenMode::Truncate, f).ok());
    f->append(std::string("new"));
    f.reset();
    ASSERT_TRUE(fs.rename(root / "a" / "g", root / "a" / "f").ok()); // replaces
    EXPECT_FALSE(fs.isFile(root / "a" / "g"));
    EXPECT_EQ(readAll(fs, root / "a" / "f"), bytesOf("new"));

    std::vector<std::string> names;
    ASSERT_TRUE(fs.children(root / "a", names).ok());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "f"}));

    ASSERT_TRUE(fs.remove(root / "a" / "f").ok());
    // Removing a file that is already gone counts as success, so a cleanup can be repeated safely.
    EXPECT_TRUE(fs.remove(root / "a" / "f").ok()); // already gone
    EXPECT_FALSE(fs.isFile(root / "a" / "f"));
    EXPECT_TRUE(fs.syncDirectory(root / "a").ok());
}

TEST(FileSystem, LocalAndInMemoryBehaveAlike) {
    testing::TempDir dir;
    exerciseFileSystem(localFileSystem(), dir.path());
    MemFileSystem mem;
    exerciseFileSystem(mem, "/well");
}

// Truncate either creates the file or empties it. The handle closes when the unique_ptr goes out
// of scope at the end of the function.
void put(FileSystem& fs, const std::filesystem::path& p, const std::string& text) {
    std::unique_ptr<File> f;
    ASSERT_TRUE(fs.open(p, OpenMode::Truncate, f).ok()) << p;
    ASSERT_TRUE(f->append(text).ok());
}

// Status succeeds for a missing path and reports it through the kind, so callers can test for
// existence without treating it as an error.
FileKind kindOf(FileSystem& fs, const std::filesystem::path& p) {
    FileStatus st;
    EXPECT_TRUE(fs.status(p, st).ok()) << p;
    return st.kind;
}

// The operations on folders that restores, backups and archives use: both file systems give the
// same results.
void exerciseFolders(FileSystem& fs, const std::filesystem::path& root) {
    SCOPED_TRACE(root.string());
    ASSERT_TRUE(fs.createDirectories(root / "old" / "sub").ok());
    put(fs, root / "old" / "o.hdr", "old header");
    put(fs, root / "old" / "sub" / "r.xls", "report");
    ASSERT_TRUE(fs.createDirectories(root / "new").ok());
    put(fs, root / "new" / "n.hdr", "new");

    FileStatus st;
    ASSERT_TRUE(fs.status(root / "old" / "o.hdr", st).ok());
    EXPECT_EQ(st.kind, FileKind::File);
    // "old header" is ten bytes long.
    EXPECT_EQ(st.size, 10u);
    EXPECT_EQ(kindOf(fs, root / "old"), FileKind::Directory);
    EXPECT_EQ(kindOf(fs, root / "none"), FileKind::Missing); // missing is no error
    // A path that continues below a regular file is reported as Missing rather than as an error.
    EXPECT_EQ(kindOf(fs, root / "old" / "o.hdr" / "below"), FileKind::Missing);
    EXPECT_TRUE(entryExists(fs, root / "old"));
    EXPECT_FALSE(entryExists(fs, root / "none"));

    // The stored time has to come back unchanged from status on both file systems.
    ASSERT_TRUE(fs.setModified(root / "old" / "o.hdr", 1'000'000'000).ok());
    ASSERT_TRUE(fs.status(root / "old" / "o.hdr", st).ok());
    EXPECT_EQ(st.modified, 1'000'000'000);

    // A new file refuses a name that is taken, by a file or a folder, and leaves it as it was.
    std::unique_ptr<File> f;
    EXPECT_FALSE(fs.open(root / "old" / "o.hdr", OpenMode::CreateNew, f).ok());
    EXPECT_FALSE(fs.open(root / "old" / "sub", OpenMode::CreateNew, f).ok());
    EXPECT_EQ(readAll(fs, root / "old" / "o.hdr"), bytesOf("old header"));
    ASSERT_TRUE(fs.open(root / "old" / "fresh", OpenMode::CreateNew, f).ok());
    ASSERT_TRUE(f->append(std::string("x")).ok());
    f.reset();
    EXPECT_EQ(readAll(fs, root / "old" / "fresh"), bytesOf("x"));

    // Folders rename with what they hold, and exchange places in one step.
    ASSERT_TRUE(fs.rename(root / "old", root / "aside").ok());
    EXPECT_EQ(kindOf(fs, root / "old"), FileKind::Missing);
    EXPECT_EQ(readAll(fs, root / "aside" / "sub" / "r.xls"), bytesOf("report"));
    // Exchange swaps the two folders in one step: each name ends up holding what the other held.
    ASSERT_TRUE(fs.exchange(root / "aside", root / "new").ok());
    EXPECT_EQ(readAll(fs, root / "new" / "o.hdr"), bytesOf("old header"));
    EXPECT_EQ(readAll(fs, root / "aside" / "n.hdr"), bytesOf("new"));
    // When one side is missing, the exchange fails and leaves the other side untouched.
    EXPECT_FALSE(fs.exchange(root / "aside", root / "none").ok());
    EXPECT_EQ(readAll(fs, root / "aside" / "n.hdr"), bytesOf("new"));

    ASSERT_TRUE(fs.removeTree(root / "new").ok());
    EXPECT_EQ(kindOf(fs, root / "new"), FileKind::Missing);
    EXPECT_EQ(kindOf(fs, root / "new" / "sub" / "r.xls"), FileKind::Missing);
    EXPECT_TRUE(fs.removeTree(root / "new").ok()); // already gone
    EXPECT_EQ(kindOf(fs, root / "aside"), FileKind::Directory);

    std::uint64_t room = 0;
    EXPECT_TRUE(fs.freeSpace(root, room).ok());
    EXPECT_GT(room, 0u);

    // Shared locks go together; an exclusive one goes alone, until the holders let go.
    std::unique_ptr<FolderLock> a, b, c;
    // false asks for a shared lock and true for an exclusive one. A conflicting request fails at
    // once with InvalidArgument instead of waiting. Lock c is still held when the function returns
    // and is released as it is destroyed.
    ASSERT_TRUE(fs.lockFolder(root / "aside", false, a).ok());
    ASSERT_TRUE(fs.lockFolder(root / "aside", false, b).ok());
    EXPECT_TRUE(fs.lockFolder(root / "aside", true, c).isInvalidArgument());
    a.reset();
    b.reset();
    ASSERT_TRUE(fs.lockFolder(root / "aside", true, c).ok());
    EXPECT_TRUE(fs.lockFolder(root / "aside", false, a).isInvalidArgument());
    EXPECT_TRUE(fs.lockFolder(root / "none", true, b).isNotFound());
}

TEST(FileSystem, LocalAndInMemoryTreatFoldersAlike) {
    testing::TempDir dir;
    exerciseFolders(localFileSystem(), dir.path());
    MemFileSystem mem;
    exerciseFolders(mem, "/wells");
}

TEST(FileSystem, CurrentIsSwappedForTheScopeOnly) {
    MemFileSystem mem;
    // With no UseFileSystem in scope, the current file system is the machine's.
    EXPECT_EQ(&currentFileSystem(), &localFileSystem());
    {
        // UseFileSystem switches the current file system only for its own lifetime, and its
        // destruction restores the machine's.
        UseFileSystem use(mem);
        EXPECT_EQ(&currentFileSystem(), &mem);
    }
    EXPECT_EQ(&currentFileSystem(), &localFileSystem());
}

TEST(FaultyFileSystem, FailsTheNthWriteSyncAndRename) {
    MemFileSystem mem;
    FaultyFileSystem faulty(mem);
    // Faults count calls and not bytes: failWrite(2) makes the second write fail, and its bytes
    // never land in the file.
    faulty.failWrite(2);
    std::unique_ptr<File> f;
    ASSERT_TRUE(faulty.open("/f", OpenMode::Truncate, f).ok());
    EXPECT_TRUE(f->append(std::string("ab")).ok());
    Status s = f->append(std::string("cd"));
    EXPECT_TRUE(s.isIOError());
    EXPECT_TRUE(f->append(std::string("ef")).ok()); // only the second write failed
    EXPECT_EQ(*mem.content("/f"), bytesOf("abef"));

    // reset clears the faults that were armed, so failSync(1) then counts syncs from the reset
    // onwards.
    faulty.reset();
    faulty.failSync(1);
    EXPECT_TRUE(f->sync().isIOError());
    EXPECT_TRUE(f->sync().ok());

    faulty.reset();
    faulty.failRename(1);
    EXPECT_TRUE(faulty.rename("/f", "/g").isIOError());
    // A failed rename leaves the source where it was.
    EXPECT_TRUE(mem.isFile("/f"));
}

TEST(FaultyFileSystem, FailsEveryWriteToOneFileOnly) {
    MemFileSystem mem;
    FaultyFileSystem faulty(mem);
    // The fault is tied to a path: every write through a handle to /full fails with a message
    // naming the path, while /other is unaffected.
    faulty.failWritesTo("/full");
    std::unique_ptr<File> full, other;
    ASSERT_TRUE(faulty.open("/full", OpenMode::Truncate, full).ok());
    ASSERT_TRUE(faulty.open("/other", OpenMode::Truncate, other).ok());
    for (int i = 0; i < 2; ++i) {
        Status s = full->append(std::string("ab"));
        EXPECT_TRUE(s.isIOError());
        EXPECT_NE(s.message().find("/full"), std::string::npos) << s.message();
        EXPECT_TRUE(other->append(std::string("cd")).ok());
    }
    EXPECT_EQ(*mem.content("/full"), bytesOf(""));
    EXPECT_EQ(*mem.content("/other"), bytesOf("cdcd"));
    faulty.reset();
    // reset lifts the fault even for the handle that was already open.
    EXPECT_TRUE(full->append(std::string("ef")).ok());
}

TEST(FaultyFileSystem, ACrashLandsPartOfTheWriteAndStopsEverything) {
    MemFileSystem mem;
    FaultyFileSystem faulty(mem);
    // The crash limit counts bytes across writes: "abc" uses 3, so only "de" of "defg" lands and
    // that write fails. From then on, crashed() is set and every rename, remove and open fails.
    faulty.crashAfterBytes(5);
    std::unique_ptr<File> f;
    ASSERT_TRUE(faulty.open("/f", OpenMode::Truncate, f).ok());
    EXPECT_TRUE(f->append(std::string("abc")).ok());
    EXPECT_FALSE(f->append(std::string("defg")).ok());
    EXPECT_TRUE(faulty.crashed());
    EXPECT_EQ(*mem.content("/f"), bytesOf("abcde"));
    EXPECT_FALSE(faulty.rename("/f", "/g").ok());
    EXPECT_FALSE(faulty.remove("/f").ok());
    EXPECT_FALSE(faulty.open("/h", OpenMode::Truncate, f).ok());
    EXPECT_TRUE(mem.isFile("/f"));
}

// Writes the new content in small pieces, so a crash can stop it between any two bytes.
Status writeInPieces(File& f, const Content& c) {
    // Appends at most 3 bytes at a time, so 7 bytes go as 3, 3, 1, and it returns the first
    // failure it meets.
    for (std::size_t i = 0; i < c.size(); i += 3)
        if (Status s = f.append(c.data() + i, std::min<std::size_t>(3, c.size() - i)); !s)
            return s;
    return Status::success();
}

TEST(FaultyFileSystem, ACrashAfterARenameKeepsThatRenameAndStopsEverythingAfter) {
    MemFileSystem mem;
    mem.put("/w/a.new", bytesOf("a"));
    mem.put("/w/b.new", bytesOf("b"));
    FaultyFileSystem faulty(mem);
    // The rename that reaches the limit still completes; only the calls after it are refused.
    faulty.crashAfterRenames(1);
    EXPECT_TRUE(faulty.rename("/w/a.new", "/w/a").ok());
    EXPECT_TRUE(faulty.crashed());
    EXPECT_FALSE(faulty.rename("/w/b.new", "/w/b").ok());
    EXPECT_TRUE(mem.isFile("/w/a"));
    EXPECT_TRUE(mem.isFile("/w/b.new"));
}

TEST(AtomicRewrite, OldOrNewFileWholeWhateverFails) {
    const Content oldContent = bytesOf("the old well header, which must never be half replaced");
    const Content newContent = bytesOf("THE NEW ONE, a little longer than the old one was, to be sure");
    const std::filesystem::path target = "/w/W.hdr";

    // Each attempt starts from a fresh in-memory file holding the old content and arms one fault
    // before the rewrite. The target must always exist and hold one content or the other in full.
    // A failure reported without a crash must leave the old content and no file beside it. A
    // success must leave the new content.
    auto attempt = [&](auto arm) {
        MemFileSystem mem;
        mem.put(target, oldContent);
        FaultyFileSystem faulty(mem);
        arm(faulty);
        Status s =
            rewriteFileAtomically(faulty, target, [&](File& f) { return writeInPieces(f, newContent); });
        const Content* now = mem.content(target);
        EXPECT_NE(now, nullptr);
        if (now) {
            EXPECT_TRUE(*now == oldContent || *now == newContent) << std::string(now->begin(), now->end());
        }
        if (now && !s.ok() && !faulty.crashed()) {
            EXPECT_EQ(*now, oldContent); // a reported failure changes nothing
            EXPECT_FALSE(mem.isFile(rewriteScratchPath(target))) << "the file beside is cleaned up";
        }
        if (s.ok()) {
            EXPECT_EQ(*now, newContent);
        }
        return s.ok();
    };

    // Every write, every sync, the rename, and a crash after every byte count.
    const int pieces = static_cast<int>((newContent.size() + 2) / 3);
    for (int n = 1; n <= pieces + 1; ++n)
        attempt([n](FaultyFileSystem& f) { f.failWrite(n); });
    EXPECT_FALSE(attempt([](FaultyFileSystem& f) { f.failSync(1); }));
    EXPECT_FALSE(attempt([](FaultyFileSystem& f) { f.failRename(1); }));
    int survivedCrashes = 0;
    // Crash limits run from 0 up to one past the content size. Since exactly one of them is
    // allowed to succeed, every limit up to the size must end in a crash.
    for (std::uint64_t k = 0; k <= newContent.size() + 1; ++k)
        survivedCrashes += attempt([k](FaultyFileSystem& f) { f.crashAfterBytes(k); });
    EXPECT_EQ(survivedCrashes, 1); // only the limit past the whole content lets the rewrite finish
    // With no fault armed, the rewrite has to succeed.
    EXPECT_TRUE(attempt([](FaultyFileSystem&) {}));
}

TEST(AtomicRewrite, OnTheMachineReplacesTheFileAndLeavesNothingBeside) {
    testing::TempDir dir;
    auto target = dir.path() / "x.Curves";
    std::ofstream(target) << "old";
    const Content c = bytesOf("new content");
    // This overload takes a byte buffer instead of a writing callback.
    ASSERT_TRUE(rewriteFileAtomically(localFileSystem(), target, c.data(), c.size()).ok());
    EXPECT_EQ(readAll(localFileSystem(), target), c);
    EXPECT_FALSE(std::filesystem::exists(rewriteScratchPath(target)));
    // The target's folder does not exist, so the rewrite fails, and the message has to name the
    // path that was missing.
    Status s = rewriteFileAtomically(localFileSystem(), dir.path() / "missing" / "x", c.data(), c.size());
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.message().find("missing"), std::string::npos) << s.message();
}

} // namespace
} // namespace zel
