// Restoring archives: names and the bracket rule, passwords, archives of other archivers, bad
// archives that leave nothing behind, and a well replaced in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include "platform/FaultyFileSystem.h"
#include "platform/MemFileSystem.h"
#include "platform/MemSettings.h"
#include "platform/ProcessId.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/ScriptedArchiver.h"
#include "platform/testing/ScriptedGateway.h"
#include "platform/testing/TestProcess.h"
#include "platform/testing/ToolRun.h"
#include "transfer/Restore.h"
#include "transfer/archive/ZipArchiver.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellLock.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing::shellQuoted;

// SetUp stores it as settings.archive; archives made by external tools get it through shellQuoted,
// and no error message may contain it.
const std::string kInstallationPassword = "site-Pa55#word";

using testing::readFile;
using testing::writeFile;

TEST(RestoreNames, QuotesBracketsAndTheWellName) {
    EXPECT_EQ(unquotedArgument("\"/dl/abc.zip.zelpack\""), "/dl/abc.zip.zelpack");
    EXPECT_EQ(unquotedArgument("/dl/abc.zip.zelpack"), "/dl/abc.zip.zelpack");
    // A lone quote character comes back unchanged, so stripping needs an opening and a closing
    // quote that are separate characters.
    EXPECT_EQ(unquotedArgument("\""), "\"");

    struct Case {
        const char* path;
        const char* plain;
        const char* well;
    };
    // A bracketed part is dropped only when it is closed and does not start the file name. The
    // well name is what precedes the first '.zip' in any case, so 'my.zipper.zip' gives 'my' and a
    // name without '.zip' gives an empty one.
    const Case cases[] = {
        {"/dl/abc[2].zip.zelpack", "/dl/abc.zip.zelpack", "abc"},
        {"/dl/ABC.ZIP", "/dl/ABC.ZIP", "ABC"},
        {"/dl/[1]abc.zip", "/dl/[1]abc.zip", "[1]abc"},  // "[" must follow the first character
        {"/dl[old]/abc.zip", "/dl[old]/abc.zip", "abc"}, // only the file's own name
        {"/dl/abc[2.zip", "/dl/abc[2.zip", "abc[2"},
        {"/dl/my.zipper.zip", "/dl/my.zipper.zip", "my"},
        {"/dl/abc.txt", "/dl/abc.txt", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withoutBracketedPart(c.path), fs::path(c.plain)) << c.path;
        // The well name is read from the plain path, so 'abc[2].zip.zelpack' names the well 'abc'.
        EXPECT_EQ(restoredWellName(withoutBracketedPart(c.path)), c.well) << c.path;
    }
}

// Each test gets a fresh temporary tree: an empty program directory that restores land in, a
// downloads folder for archives, and a small well 'abc' with a records file. Members initialise in
// declaration order, so tmp precedes the paths built from it, and env follows the zip, settings
// and gateway it refers to.
class RestoreTest : public ::testing::Test {
  protected:
    testing::TempDir tmp;
    fs::path programDir = tmp.path() / "program";
    fs::path downloads = tmp.path() / "dl";
    fs::path source = tmp.path() / "wells" / "abc";
    MemSettings settings;
    testing::ScriptedGateway gateway;
    ZipArchiver zip;
    RestoreEnvironment env{programDir, zip, settings, gateway, nullptr};

    void SetUp() override {
        fs::create_directories(programDir);
        fs::create_directories(downloads);
        testing::writeSmallWell(source);
        writeFile(source / "records" / "Wellfile.doc", "report");
        // Restores read the installation password from here; one test clears it to reach the
        // prompt.
        settings.archive = kInstallationPassword;
    }

    // Zips every file below dir with the given password, AES-256 unless told otherwise, and
    // returns the archive so a case can make and name it in one expression. Failures use EXPECT
    // because gtest's ASSERT macros only work in functions returning void.
    fs::path archiveOf(const fs::path& dir, const fs::path& archive, const std::string& password,
                       ArchiveEncryption e = ArchiveEncryption::Aes256) {
        std::vector<ArchiveItem> items;
        EXPECT_TRUE(collectFolder(localFileSystem(), dir, nullptr, items).ok());
        EXPECT_TRUE(zip.create(archive, items, password, e).ok());
        return archive;
    }

    // Compares the restored files byte for byte with the source, then loads the header and data as
    // opening a well does. A restore that copies bytes but breaks the well therefore still fails.
    void expectSameWell(const fs::path& restored) {
        for (const char* f : {"abc.hdr", "abc.well", "abc.GAS", "abc.LogTypes", "records/Wellfile.doc"})
            EXPECT_EQ(readFile(restored / f), readFile(source / f)) << f;
        WellSession s;
        WellPaths p = wellPathsFor(restored);
        s.headerPath = p.header;
        s.dataPath = p.data;
        Status opened = loadWellFiles(s);
        EXPECT_TRUE(opened.ok()) << opened.message();
    }

    // Nothing of a failed restore is left in the program directory.
    void expectNothingLeft() {
        // Any entry fails, hidden work folders included, so this only suits tests where no well
        // should remain.
        for (const auto& e : fs::directory_iterator(programDir))
            ADD_FAILURE() << "left behind: " << e.path();
    }
};

TEST_F(RestoreTest, ANumberedViewerPackageTakesItsPlainNameAndRestoresAsItsWell) {
    // The package is encrypted with a password other than the installation one, and the restore
    // must still succeed without showing anything through the gateway.
    fs::path numbered = archiveOf(source, downloads / "abc[2].zip.zelpack", "TmwR#7$2");
    RestoreResult r;
    Status s = RestoreWell(env, numbered, true, r);
    ASSERT_TRUE(s.ok()) << s.message();
    // The numbered download is renamed, not copied: afterwards only the plain name exists.
    EXPECT_FALSE(fs::exists(numbered));
    EXPECT_TRUE(fs::exists(downloads / "abc.zip.zelpack"));
    // The well lands in a folder named after it inside the program directory, and the result
    // carries its header and data paths.
    EXPECT_EQ(r.paths.header, programDir / "abc" / "abc.hdr");
    EXPECT_EQ(r.paths.data, programDir / "abc" / "abc.well");
    expectSameWell(programDir / "abc");
    EXPECT_TRUE(gateway.shown.empty());
}

TEST_F(RestoreTest, ArchivesOf7ZipAndZipRestoreAndOpen) {
    // Missing tools fail the test instead of skipping it.
    ASSERT_TRUE(testing::haveTool("7z")) << "7z (Debian p7zip-full) is needed";
    ASSERT_TRUE(testing::haveTool("zip")) << "zip (Debian zip) is needed";
    const std::string pw = shellQuoted(kInstallationPassword);
    const std::pair<const char*, std::string> cases[] = {
        {"7-Zip AES-256", "7z a -tzip -p" + pw + " -mem=AES256"},
        {"7-Zip traditional", "7z a -tzip -p" + pw + " -mem=ZipCrypto"},
        {"zip -e", "zip -q -r -P " + pw},
    };
    for (const auto& [name, command] : cases) {
        SCOPED_TRACE(name);
        fs::path archive = downloads / "abc.zip";
        // The same archive path serves every case, and both 7z and zip add to an existing archive,
        // so the previous case's file is removed first.
        fs::remove(archive);
        // The archive is made from inside the well folder with '.', so its entries are relative to
        // the well.
        testing::ToolRun made = testing::runTool("cd " + shellQuoted(source.string()) + " && " + command +
                                                 " " + shellQuoted(archive.string()) + " .");
        ASSERT_EQ(made.status, 0) << made.out;
        RestoreResult r;
        Status s = RestoreWell(env, archive, false, r);
        ASSERT_TRUE(s.ok()) << s.message();
        expectSameWell(programDir / "abc");
        // Cleared so the next case restores into an empty program directory, not over this well.
        fs::remove_all(programDir / "abc");
    }
}

TEST_F(RestoreTest, BadArchivesAreToldAndLeaveNothing) {
    fs::path good = archiveOf(source, downloads / "abc.zip", kInstallationPassword);
    // Read now because later cases overwrite abc.zip; the truncated case is built from these
    // bytes.
    std::string bytes = readFile(good);
    fs::path notWell = tmp.path() / "notwell";
    writeFile(notWell / "readme.txt", "no well here");

    // Messages that end in the restore text have details in the middle, so they are checked by
    // their start and by that common tail; the others must match whole.
    struct Case {
        const char* name;
        std::function<fs::path()> make;
        std::string message; // the whole message, or its start when it ends in the restore text
        bool endsInRestoreText;
    };
    const Case cases[] = {
        {"missing", [&] { return downloads / "gone.zip"; }, kFileDoesNotExist, false},
        {"not named .zip",
         [&] {
             fs::copy_file(good, downloads / "abc.txt", fs::copy_options::overwrite_existing);
             return downloads / "abc.txt";
         },
         kNotAZipFile, false},
        {"no well name",
         [&] {
             fs::copy_file(good, downloads / ".zip", fs::copy_options::overwrite_existing);
             // Nothing precedes '.zip', so the well name is empty.
             return downloads / ".zip";
         },
         "The name of the archive", true},
        {"truncated",
         [&] {
             // Dropping the last 100 bytes cuts off the end of the zip, which a reader needs to
             // list the entries.
             writeFile(downloads / "abc.zip", bytes.substr(0, bytes.size() - 100));
             return downloads / "abc.zip";
         },
         "The archive", true},
        {"wrong password", [&] { return archiveOf(source, downloads / "abc.zip", "another-site"); },
         "Wrong password", true},
        {"holds no well", [&] { return archiveOf(notWell, downloads / "abc.zip", kInstallationPassword); },
         "The archive abc.zip holds no well named abc", true},
        // A well named after a folder of the program would be restored on top of its files.
        {"a folder of the program",
         [&] {
             fs::copy_file(good, downloads / "Blanks.zip", fs::copy_options::overwrite_existing);
             return downloads / "Blanks.zip";
         },
         "The name of the archive Blanks.zip names no well: The name \"Blanks\" belongs to a folder of the "
         "program",
         true},
        {"the same in another case",
         [&] {
             fs::copy_file(good, downloads / "SEND.zip.zelpack", fs::copy_options::overwrite_existing);
             // 'SEND' is refused like 'Blanks', so the check against program folders ignores case.
             return downloads / "SEND.zip.zelpack";
         },
         "The name of the archive SEND.zip.zelpack names no well: The name \"SEND\"", true},
        {"a dot in the name",
         [&] {
             fs::copy_file(good, downloads / "a.b.zip", fs::copy_options::overwrite_existing);
             // The name before '.zip' is 'a.b', which is refused for its dot rather than cut at
             // it.
             return downloads / "a.b.zip";
         },
         "The name of the archive a.b.zip names no well: A well name cannot contain a '.'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestoreResult r;
        // make() runs here, so each case's file is created just before its restore, and earlier
        // cases' files stay in the downloads folder.
        Status s = RestoreWell(env, c.make(), false, r);
        ASSERT_FALSE(s.ok());
        if (c.endsInRestoreText) {
            // rfind from position 0 matches only at the start, making this a prefix test.
            EXPECT_EQ(s.message().rfind(c.message, 0), 0u) << s.message();
            const std::string tail = std::string(" ") + kRestoreFailed;
            EXPECT_EQ(s.message().substr(s.message().size() - tail.size()), tail) << s.message();
        } else {
            EXPECT_EQ(s.message(), c.message);
        }
        // Even the wrong-password case must not echo the installation password.
        EXPECT_EQ(s.message().find(kInstallationPassword), std::string::npos);
        // Every case must leave the program directory empty, whether it fails before or after
        // extracting.
        expectNothingLeft();
    }
}

TEST_F(RestoreTest, AWellAlreadyThereIsReplacedAndKeepsWhatTheArchiveLacks) {
    fs::path archive = archiveOf(source, downloads / "abc.zip", kInstallationPassword);
    fs::path target = programDir / "abc";
    // The well already there differs from the source; abc.pdf and am-report.xls exist only in it,
    // and Wellfile.doc also sits in the archive with other bytes.
    testing::writeSmallWell(target, testing::SmallWell{500, 900});
    writeFile(target / "abc.pdf", "printed log");
    writeFile(target / "records" / "am-report.xls", "report");
    writeFile(target / "records" / "Wellfile.doc", "older report");

    RestoreResult r;
    Status s = RestoreWell(env, archive, false, r);
    ASSERT_TRUE(s.ok()) << s.message();
    // Wellfile.doc and the well files now match the source, so the archive's copies replaced the
    // old ones.
    expectSameWell(target);
    EXPECT_EQ(readFile(target / "abc.pdf"), "printed log");
    EXPECT_EQ(readFile(target / "records" / "am-report.xls"), "report");
    // Only the well folder may remain; no aside or work folder.
    for (const auto& e : fs::directory_iterator(programDir))
        EXPECT_EQ(e.path(), target) << "left behind: " << e.path();
}

TEST_F(RestoreTest, TheOtherPasswordIsTriedAndAMissingOneIsAskedForNotStored) {
    // An editor restore of a viewer package.
    fs::path viewerPackage = archiveOf(source, downloads / "abc.zip.zelpack", "TmwR#7$2");
    RestoreResult r;
    ASSERT_TRUE(RestoreWell(env, viewerPackage, false, r).ok());
    expectSameWell(programDir / "abc");
    fs::remove_all(programDir / "abc");

    // No installation password yet: asked once for this restore, not stored.
    fs::path backup = archiveOf(source, downloads / "abc.zip", "other-site");
    settings.archive.reset();
    // With no stored password, this scripted answer replies to the prompt.
    gateway.inputs = {std::string("other-site")};
    ASSERT_TRUE(RestoreWell(env, backup, false, r).ok());
    EXPECT_FALSE(settings.archive.has_value());
    // No settings write happened, so the answer served this restore only.
    EXPECT_EQ(settings.writes, 0);
    expectSameWell(programDir / "abc");
    fs::remove_all(programDir / "abc");

    // A null answer is a cancelled prompt: a cancelled status with kNoRestorePassword and nothing
    // extracted.
    gateway.inputs = {std::nullopt};
    Status s = RestoreWell(env, backup, false, r);
    EXPECT_TRUE(s.isCancelled()) << s.message();
    EXPECT_EQ(s.message(), kNoRestorePassword);
    expectNothingLeft();
}

TEST_F(RestoreTest, AnArchiveOfTooManyEntriesIsRefusedWithTheCountBeforeAnythingIsExtracted) {
    // The scripted archiver can claim any number of entries without a real archive holding them,
    // and it records each call made to it.
    testing::ScriptedArchiver scripted;
    RestoreEnvironment scriptedEnv{programDir, scripted, settings, gateway, nullptr};
    const fs::path archive = downloads / "abc.zip";
    testing::ScriptedArchiver::Stored stored{kInstallationPassword, ArchiveEncryption::Aes256, {}};
    stored.entries.push_back({"abc.hdr", "h"});
    stored.entries.push_back({"abc.well", "w"});
    // Starting after the two well files and running while i <= kMaxRestoreEntries yields
    // kMaxRestoreEntries + 1 entries; with a limit of 10, i runs 2 to 10 and adds 9, for 11.
    for (std::size_t i = stored.entries.size(); i <= kMaxRestoreEntries; ++i)
        stored.entries.push_back({"records/r" + std::to_string(i), "x"});
    scripted.archives[archive] = stored;
    // A file must exist at the path, or the restore would stop at its existence check before
    // reaching the archiver.
    writeFile(archive, "scripted archive\n");

    RestoreResult r;
    Status s = RestoreWell(scriptedEnv, archive, false, r);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.message().find("holds " + std::to_string(kMaxRestoreEntries + 1) + " entries"),
              std::string::npos)
        << s.message();
    // No call may begin with 'extract', so the count must come from listing alone.
    for (const std::string& call : scripted.calls)
        EXPECT_EQ(call.rfind("extract", 0), std::string::npos) << call;
    expectNothingLeft();

    // One entry fewer is a well like any other.
    scripted.archives[archive].entries.pop_back();
    ASSERT_TRUE(RestoreWell(scriptedEnv, archive, false, r).ok());
    EXPECT_TRUE(fs::is_regular_file(programDir / "abc" / "abc.well"));
}

TEST_F(RestoreTest, AWellOpenInAWindowIsNotReplacedUnlessItIsTheCallingWindowsOwn) {
    fs::path archive = archiveOf(source, downloads / "abc.zip", kInstallationPassword);
    const fs::path target = programDir / "abc";
    testing::writeSmallWell(target, testing::SmallWell{500, 900});
    const std::string oldHeader = readFile(target / "abc.hdr");
    // A shared lock on the folder stands for another window having the well open.
    WellLock window = WellLock::shared(target);
    ASSERT_TRUE(window.held());

    RestoreResult r;
    Status s = RestoreWell(env, archive, false, r);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.message().find("is open in the program"), std::string::npos) << s.message();
    // The refused restore must not touch the old header.
    EXPECT_EQ(readFile(target / "abc.hdr"), oldHeader);
    for (const auto& e : fs::directory_iterator(programDir))
        EXPECT_EQ(e.path(), target) << "left behind: " << e.path();

    env.openHere = target; // the window restoring over its own open well
    // With openHere equal to the target, the lock this test holds counts as the caller's own, and
    // the replacement goes ahead.
    s = RestoreWell(env, archive, false, r);
    ASSERT_TRUE(s.ok()) << s.message();
    expectSameWell(target);
}

TEST_F(RestoreTest, FoldersOfAnInterruptedRestoreAreCleanedUpByTheNextOne) {
    // Folder names ending in an ended process's id read as stale; those ending in this process's
    // id read as still running.
    const std::string gone = std::to_string(testing::endedProcessId()),
                      alive = std::to_string(currentProcessId());
    // An extraction of an ended process, and one of a restore still running.
    writeFile(programDir / (".restore-abc-" + gone) / "abc.hdr", "half");
    // Kept, because its process is alive.
    writeFile(programDir / (".restore-xyz-" + alive) / "xyz.hdr", "running");
    // A well set aside by an ended restore before the new one was in place.
    writeFile(programDir / (".replaced-OLD-" + gone) / "OLD.hdr", "old header");
    // And one set aside after the new well was in place: what only it held moves over.
    writeFile(programDir / "NEW" / "NEW.hdr", "new header");
    // NEW already holds the new header, so only files missing from it, like records/am.xls, move
    // over from the aside folder.
    writeFile(programDir / (".replaced-NEW-" + gone) / "NEW.hdr", "old header");
    writeFile(programDir / (".replaced-NEW-" + gone) / "records" / "am.xls", "report");
    // The suffix is not a process id, so the clean-up leaves this folder alone.
    writeFile(programDir / ".replaced-abc-x" / "abc.hdr", "not a restore's folder");

    fs::path archive = archiveOf(source, downloads / "abc.zip", kInstallationPassword);
    RestoreResult r;
    ASSERT_TRUE(RestoreWell(env, archive, false, r).ok());

    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(programDir))
        left.insert(e.path().filename().string());
    // OLD is restored from its aside folder, NEW keeps its header and gains am.xls, and the ended
    // extraction of abc is gone.
    EXPECT_EQ(left, (std::set<std::string>{"abc", "OLD", "NEW", ".restore-xyz-" + alive, ".replaced-abc-x"}));
    EXPECT_EQ(readFile(programDir / "OLD" / "OLD.hdr"), "old header");
    EXPECT_EQ(readFile(programDir / "NEW" / "NEW.hdr"), "new header");
    EXPECT_EQ(readFile(programDir / "NEW" / "records" / "am.xls"), "report");
    expectSameWell(programDir / "abc");
}

// Every regular file below a folder, by its path relative to it, with its bytes.
std::map<std::string, std::string> tree(const fs::path& dir) {
    std::map<std::string, std::string> files;
    // Keys are generic paths relative to dir, so two snapshots of the same tree compare equal as
    // maps.
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            files[e.path().lexically_relative(dir).generic_string()] = readFile(e.path());
    return files;
}

// A restore over an existing well whose renames fail or stop, as a crash would, at each step in
// turn. Once the next start has cleaned up, the program directory holds the old well or the
// restored one (with what only the old one held), nothing in between and nothing beside.
TEST_F(RestoreTest, ARestoreOverAWellLeavesTheOldOrTheNewWhateverFails) {
    const fs::path archive = archiveOf(source, downloads / "abc.zip", kInstallationPassword);
    const fs::path target = programDir / "abc";
    // Rebuilds the program directory from scratch, so every run starts from the same old well.
    auto setUpOld = [&] {
        fs::remove_all(programDir);
        fs::create_directories(programDir);
        testing::writeSmallWell(target, testing::SmallWell{500, 900});
        writeFile(target / "abc.pdf", "printed log");
        writeFile(target / "records" / "am-report.xls", "report");
    };
    setUpOld();
    const auto before = tree(programDir);
    int renames = 0;
    {
        // A fault-free run counts the renames a full restore makes; that count bounds the loops
        // below.
        FaultyFileSystem counting(localFileSystem());
        ZipArchiver zipHere(counting);
        RestoreEnvironment here{programDir, zipHere, settings, gateway, nullptr, true, {}, counting};
        RestoreResult r;
        ASSERT_TRUE(RestoreWell(here, archive, false, r).ok());
        renames = counting.renames();
    }
    const auto after = tree(programDir);
    // The restore must change the tree, or comparing a result with before and after could not tell
    // them apart.
    ASSERT_NE(after, before);
    ASSERT_GE(renames, 3); // aside, into place, and what only the old well held

    // With crash 0 the nth rename fails with an error; with crash 1 it happens and the file system
    // stops after it.
    for (int crash = 0; crash < 2; ++crash) {
        for (int n = 1; n <= renames; ++n) {
            SCOPED_TRACE((crash ? "crash after rename " : "rename fails: ") + std::to_string(n));
            setUpOld();
            FaultyFileSystem faulty(localFileSystem());
            if (crash)
                faulty.crashAfterRenames(n);
            else
                faulty.failRename(n);
            ZipArchiver zipHere(faulty);
            RestoreEnvironment here{programDir, zipHere, settings, gateway, nullptr, true, {}, faulty};
            RestoreResult r;
            Status s = RestoreWell(here, archive, false, r);
            // The callback answers false for every id, so no work folder counts as belonging to a
            // running restore.
            removeStaleRestoreFolders(localFileSystem(), programDir,
                                      [](long) { return false; }); // the next start
            const auto now = tree(programDir);
            EXPECT_TRUE(now == before || now == after) << "a mixture of the old and the new well";
            // Either outcome is allowed after a fault, but a reported success must leave the new
            // well.
            if (s.ok()) {
                EXPECT_TRUE(now == after);
            }
            // Whatever failed, the clean-up must leave no work folder beside the well.
            for (const auto& e : fs::directory_iterator(programDir))
                EXPECT_EQ(e.path(), target) << "left behind: " << e.path();
        }
    }
}

// The files and folders of a file system below `root`: what a restore may leave behind.
struct Tree {
    std::map<std::string, MemFileSystem::Content> files;
    std::set<std::string> folders;
    // Defaulted equality compares folders too, so a leftover empty folder counts as a difference.
    bool operator==(const Tree&) const = default;
};

Tree treeOf(const MemFileSystem& mem, const fs::path& root) {
    // The '/' in the prefix excludes root itself and siblings such as 'programX'; the prefix is
    // cut from each kept name.
    const std::string prefix = root.string() + "/";
    Tree t;
    for (const std::string& f : mem.files())
        if (f.rfind(prefix, 0) == 0)
            t.files[f.substr(prefix.size())] = *mem.content(f);
    for (const std::string& d : mem.folders())
        if (d.rfind(prefix, 0) == 0)
            t.folders.insert(d.substr(prefix.size()));
    return t;
}

// The same as above for every write, sync and rename of the restore failing in turn, for a crash
// after every rename and for a crash after every count of bytes written, in memory. Writes are the
// extraction's; the renames move the old well aside, the new one into place and what only the old
// one held over. Once the next start has cleaned up, the program directory holds the old well or
// the restored one whole, and no work folder.
TEST_F(RestoreTest, ARestoreOverAWellLeavesTheOldOrTheNewAtEveryWriteSyncRenameAndByte) {
    const fs::path archive = archiveOf(source, downloads / "abc.zip", kInstallationPassword);
    const fs::path target = programDir / "abc";
    testing::writeSmallWell(target, testing::SmallWell{500, 900});
    writeFile(target / "abc.pdf", "printed log");
    writeFile(target / "records" / "am-report.xls", "report");
    // A snapshot of both real folders, so every attempt loads the same start into a fresh
    // in-memory file system.
    std::map<fs::path, MemFileSystem::Content> start;
    for (const fs::path& dir : {programDir, downloads})
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file()) {
                const std::string bytes = readFile(e.path());
                start[e.path()] = MemFileSystem::Content(bytes.begin(), bytes.end());
            }

    struct Counts {
        int writes = 0, syncs = 0, renames = 0;
        std::uint64_t bytes = 0;
    };
    // Runs the restore on a fresh copy of `start` failing as `arm` says, then the next start's
    // clean-up; `now` is what the program directory holds afterwards.
    auto attempt = [&](const std::function<void(FaultyFileSystem&)>& arm, Tree& now,
                       Counts* counts = nullptr) {
        MemFileSystem mem;
        for (const auto& [path, bytes] : start)
            mem.put(path, bytes);
        FaultyFileSystem faulty(mem);
        // The fault is armed before the archiver and restore use the file system, so even the
        // first operation can fail.
        arm(faulty);
        ZipArchiver zipHere(faulty);
        RestoreEnvironment here{programDir, zipHere, settings, gateway, nullptr, true, {}, faulty};
        RestoreResult r;
        const Status s = RestoreWell(here, archive, false, r);
        // Read before the clean-up, so the counts cover the restore alone.
        if (counts)
            *counts = {faulty.writes(), faulty.syncs(), faulty.renames(), faulty.bytesWritten()};
        // The clean-up runs on mem, not on faulty, so an armed fault or a crash cannot touch it.
        removeStaleRestoreFolders(mem, programDir, [](long) { return false; });
        now = treeOf(mem, programDir);
        // A crashed file system stops the restore without a normal error, so only other failures
        // must carry kRestoreFailed.
        if (!s.ok() && !faulty.crashed()) {
            EXPECT_NE(s.message().find(kRestoreFailed), std::string::npos) << s.message();
        }
        return s.ok();
    };

    Tree before, after;
    Counts counting;
    // The fault-free run gives the after tree and the counts that bound every fault below.
    ASSERT_TRUE(attempt([](FaultyFileSystem&) {}, after, &counting));
    {
        MemFileSystem mem;
        for (const auto& [path, bytes] : start)
            mem.put(path, bytes);
        before = treeOf(mem, programDir);
    }
    ASSERT_NE(after, before);
    EXPECT_EQ(after.files.at("abc/abc.pdf"), before.files.at("abc/abc.pdf")); // kept from the old well
    const std::string restoredData = readFile(source / "abc.well");
    EXPECT_EQ(after.files.at("abc/abc.well"),
              MemFileSystem::Content(restoredData.begin(), restoredData.end()));
    // Besides the well and its records folder, no folder remains.
    EXPECT_EQ(after.folders, (std::set<std::string>{"abc", "abc/records"}));
    ASSERT_GT(counting.writes, 0);
    ASSERT_GT(counting.syncs, 0);
    ASSERT_GE(counting.renames, 3);

    struct Fault {
        std::string name;
        std::function<void(FaultyFileSystem&)> arm;
    };
    std::vector<Fault> faults;
    for (int n = 1; n <= counting.writes; ++n)
        faults.push_back(
            {"write " + std::to_string(n) + " fails", [n](FaultyFileSystem& f) { f.failWrite(n); }});
    for (int n = 1; n <= counting.syncs; ++n)
        faults.push_back(
            {"sync " + std::to_string(n) + " fails", [n](FaultyFileSystem& f) { f.failSync(n); }});
    for (int n = 1; n <= counting.renames; ++n) {
        faults.push_back(
            {"rename " + std::to_string(n) + " fails", [n](FaultyFileSystem& f) { f.failRename(n); }});
        faults.push_back({"crash after rename " + std::to_string(n),
                          [n](FaultyFileSystem& f) { f.crashAfterRenames(n); }});
    }
    // A crash after every byte count while that is cheap; past that, evenly spread counts. The last
    // one stops the machine as the last byte lands.
    const std::uint64_t step = std::max<std::uint64_t>(1, counting.bytes / 400);
    std::vector<std::uint64_t> crashes;
    for (std::uint64_t k = 0; k < counting.bytes; k += step)
        crashes.push_back(k);
    crashes.push_back(counting.bytes);
    for (std::uint64_t k : crashes)
        faults.push_back({"crash after " + std::to_string(k) + " bytes",
                          [k](FaultyFileSystem& f) { f.crashAfterBytes(k); }});

    int failures = 0;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        Tree now;
        const bool ok = attempt(fault.arm, now);
        EXPECT_TRUE(now == before || now == after) << "a mixture of the old and the new well";
        if (ok) {
            EXPECT_TRUE(now == after) << "success reported, but the old well is there";
        }
        failures += ok ? 0 : 1;
    }
    // At least one fault must make a restore fail, or the faults never reached it.
    EXPECT_GT(failures, 0);
}

} // namespace
} // namespace zel
