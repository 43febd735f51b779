// Editor and viewer backups: what goes into the archive and what is deleted, the names, the
// passwords, the copy with its free-space check, and the messages of failures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "platform/MemSettings.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/ScriptedArchiver.h"
#include "platform/testing/ScriptedGateway.h"
#include "platform/testing/ToolRun.h"
#include "transfer/ArchivePassword.h"
#include "transfer/Backup.h"
#include "transfer/Restore.h"
#include "transfer/archive/ZipArchiver.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing::shellQuoted;

// SetUp stores this as the installation's archive password. The failure test checks that it never
// appears in a message.
const std::string kInstallationPassword = "site-Pa55#word";

using testing::readFile;
using testing::writeFile;

// Collects the names of all entries in the archive. A listing failure is recorded with the path,
// and whatever was read is still returned.
std::set<std::string> namesIn(Archiver& archiver, const fs::path& archive) {
    std::vector<ArchiveEntryInfo> entries;
    EXPECT_TRUE(archiver.list(archive, entries).ok()) << archive;
    std::set<std::string> names;
    for (const auto& e : entries)
        names.insert(e.name);
    return names;
}

// Loads header and data from the paths wellPathsFor gives. A load failure is recorded, but the
// session is still returned.
WellSession openSession(const fs::path& dir) {
    WellSession s;
    WellPaths p = wellPathsFor(dir);
    s.headerPath = p.header;
    s.dataPath = p.data;
    EXPECT_TRUE(loadWellFiles(s).ok()) << dir;
    return s;
}

// Reads the header, applies change and writes the header back whole. On failure the ASSERT leaves
// only this helper, not the calling test.
void setHeader(const fs::path& dir, const std::function<void(WellHeader&)>& change) {
    WellPaths p = wellPathsFor(dir);
    WellHeader h = testing::readHeader(p.header);
    change(h);
    ASSERT_TRUE(fileio::writeWhole(p.header, h.encode()).ok());
}

class BackupTest : public ::testing::Test {
  protected:
    testing::TempDir tmp;
    fs::path programDir = tmp.path() / "program";
    fs::path usb = tmp.path() / "usb";
    fs::path wellDir = tmp.path() / "wells" / "W";
    MemSettings settings;
    testing::ScriptedGateway gateway;
    ZipArchiver zip;
    // The destination is read through a lambda over the member usb, so reassigning usb later moves
    // the destination of any environment built with that lambda.
    BackupEnvironment env{programDir, zip, settings, gateway, nullptr, [this] { return usb; }, nullptr};

    // Each test starts with a send folder, an empty drive folder, a small well and a stored
    // password, so no backup here asks for one.
    void SetUp() override {
        fs::create_directories(programDir / "send");
        fs::create_directories(usb);
        testing::writeSmallWell(wellDir);
        settings.archive = kInstallationPassword;
    }
};

TEST_F(BackupTest, EditorBackupLeavesOutPdfsDeletesZipAndTmpAndCopiesTheArchive) {
    // Each file's content is its own name.
    for (const char* f : {"old.zip", "scratch.TMP", "log.pdf", "records/Wellfile.doc", "records/print.PDF"})
        writeFile(wellDir / f, f);
    // Old archives in send are deleted whatever the case of their extension; other files stay.
    writeFile(programDir / "send" / "previous.ZIP", "x");
    writeFile(programDir / "send" / "keep.txt", "x");

    BackupResult r;
    Status s = editorBackup(env, openSession(wellDir), r);
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_EQ(r.staged, programDir / "send" / "W.zip");
    EXPECT_EQ(r.copied, usb / "W.zip");
    // The drive copy is byte for byte the staged archive.
    EXPECT_EQ(readFile(r.copied), readFile(r.staged));

    EXPECT_FALSE(fs::exists(programDir / "send" / "previous.ZIP"));
    EXPECT_TRUE(fs::exists(programDir / "send" / "keep.txt"));
    // Zip and tmp files in the well folder are deleted in either case. PDFs of any case stay on
    // disk but are left out of the archive.
    EXPECT_FALSE(fs::exists(wellDir / "old.zip"));
    EXPECT_FALSE(fs::exists(wellDir / "scratch.TMP"));
    EXPECT_TRUE(fs::exists(wellDir / "log.pdf")); // left out, not deleted
    EXPECT_TRUE(fs::exists(wellDir / "records" / "print.PDF"));

    std::set<std::string> names = namesIn(zip, r.copied);
    EXPECT_TRUE(names.count("W.hdr") && names.count("W.well") && names.count("W.well.GAS") &&
                names.count("records/Wellfile.doc"));
    // Every archived name must pass backupKeeps.
    for (const auto& n : names)
        EXPECT_TRUE(backupKeeps(n)) << n;
    EXPECT_TRUE(zip.checkPassword(r.copied, kInstallationPassword).ok());

    // 7z must also accept the archive. 7z t tests each entry with the password, quoted so the
    // shell leaves its characters alone, and exits 0 on success.
    ASSERT_TRUE(testing::haveTool("7z")) << "7z (Debian p7zip-full) is needed";
    testing::ToolRun t = testing::runTool("7z t -p" + shellQuoted(kInstallationPassword) + " " +
                                          shellQuoted(r.copied.string()));
    EXPECT_EQ(t.status, 0) << t.out;
}

TEST_F(BackupTest, TheFirstEditorBackupAsksForThePasswordTwiceAndStoresIt) {
    struct Case {
        const char* name;
        std::vector<std::optional<std::string>> typed;
        bool stored;
        const char* told; // message shown, if any
    };
    const Case cases[] = {
        {"typed twice", {"new-Pass1", "new-Pass1"}, true, nullptr},
        {"entries differ", {"new-Pass1", "new-Pass2"}, false, kArchivePasswordsDiffer},
        {"empty", {""}, false, kArchivePasswordEmpty},
        {"cancelled", {std::nullopt}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the stored password makes each case a first backup.
        settings.archive.reset();
        gateway.shown.clear();
        // Queues the answers to the password prompts; nullopt stands for a cancelled prompt.
        gateway.inputs.assign(c.typed.begin(), c.typed.end());
        BackupResult r;
        Status s = editorBackup(env, openSession(wellDir), r);
        // Without a password nothing is archived, and that is a cancel, not a failure to report.
        EXPECT_EQ(s.ok(), c.stored) << s.message();
        EXPECT_EQ(s.isCancelled(), !c.stored) << s.message();
        // Every queued entry is used. Both entries of the differing pair are read, while an empty
        // first entry is refused without asking for the second.
        EXPECT_TRUE(gateway.inputs.empty());
        EXPECT_EQ(settings.archive.has_value(), c.stored);
        // The archive reaches the drive only when a password was stored.
        EXPECT_EQ(fs::exists(usb / "W.zip"), c.stored);
        if (c.stored) {
            EXPECT_EQ(*settings.archive, "new-Pass1");
            EXPECT_TRUE(zip.checkPassword(usb / "W.zip", "new-Pass1").ok());
        }
        bool toldIt = false;
        for (const auto& m : gateway.shown)
            toldIt = toldIt || (c.told && m.text == c.told);
        EXPECT_EQ(toldIt, c.told != nullptr);
        // Removed so the next case starts with no archive on the drive.
        fs::remove(usb / "W.zip");
    }
    // Once stored, nobody is asked again.
    gateway.inputs = {std::string("kept-Pass"), std::string("kept-Pass")};
    BackupResult first;
    ASSERT_TRUE(editorBackup(env, openSession(wellDir), first).ok());
    gateway.shown.clear();
    BackupResult again;
    ASSERT_TRUE(editorBackup(env, openSession(wellDir), again).ok());
    EXPECT_TRUE(gateway.shown.empty());
    EXPECT_TRUE(zip.checkPassword(again.copied, "kept-Pass").ok());
}

void setLocation(WellHeader& h) {
    // 1/2-3-4-5 W6: a survey-grid location whose second part is empty.
    const char* parts[] = {"", "1", "2", "3", "4", "5", "6"};
    // Fills all seven parts of the survey-grid location.
    for (int i = 0; i < 7; ++i)
        h.DlsLocation[static_cast<std::size_t>(i)].set(parts[i]);
}

TEST_F(BackupTest, ViewerBackupNamesFolderArchiveAndFilesAfterTheLocation) {
    // The well lives in the program directory under the location's own name: staging must not
    // touch it.
    fs::path wellHere = programDir / "1-2-3-4-5 W6";
    testing::writeSmallWell(wellHere);
    setHeader(wellHere, setLocation);
    // A file without a dot is left out of the package.
    writeFile(wellHere / "notes", "no dot, not copied");
    std::set<std::string> before;
    for (const auto& e : fs::directory_iterator(wellHere))
        before.insert(e.path().filename().string());

    BackupResult r;
    WellSession session = openSession(wellHere);
    // Only the first "/" becomes "-" in the folder and file names, giving 1-2-3-4-5 W6.
    EXPECT_EQ(viewerName(session.header), "1/2-3-4-5 W6");
    Status s = viewerBackup(env, session, r);
    ASSERT_TRUE(s.ok()) << s.message();
    // The drive copy gets .zip.zelpack, while the staged archive under send keeps plain .zip.
    EXPECT_EQ(r.copied, usb / "1-2-3-4-5 W6.zip.zelpack");
    EXPECT_EQ(r.staged, programDir / "send" / "1-2-3-4-5 W6.zip");
    std::set<std::string> names = namesIn(zip, r.copied);
    // Each file keeps its name from the first "." on.
    EXPECT_EQ(names, (std::set<std::string>{"1-2-3-4-5 W6.hdr", "1-2-3-4-5 W6.well", "1-2-3-4-5 W6.well.GAS",
                                            "1-2-3-4-5 W6.well.ROP", "1-2-3-4-5 W6.well.GAMMA",
                                            "1-2-3-4-5 W6.well.TVD", "1-2-3-4-5 W6.well.LogTypes"}));
    // Viewer packages open everywhere with the one viewer password.
    ASSERT_TRUE(testing::haveTool("7z"));
    // 7z must open the package with the viewer password literal given here.
    testing::ToolRun t =
        testing::runTool("7z t -p" + shellQuoted("TmwR#7$2") + " " + shellQuoted(r.copied.string()));
    EXPECT_EQ(t.status, 0) << t.out;

    std::set<std::string> after;
    for (const auto& e : fs::directory_iterator(wellHere))
        after.insert(e.path().filename().string());
    // Staging leaves the well's own folder as it was, even though that folder sits in the program
    // directory under the location's name.
    EXPECT_EQ(after, before);
    // No staging folder is left behind in the program directory.
    for (const auto& e : fs::directory_iterator(programDir))
        EXPECT_EQ(e.path().filename().string().find(".viewer-staging"), std::string::npos) << e.path();
    EXPECT_TRUE(gateway.shown.empty());
}

// Files are renamed from the end of the folder name, not from the first dot. A.B.hdr becomes
// 1-2-3-4-5 W6.hdr, not a name ending in .B.hdr.
TEST_F(BackupTest, AViewerPackageOfAWellWithADotInItsFolderNameRestoresWhole) {
    const fs::path dotted = tmp.path() / "wells" / "A.B";
    testing::writeSmallWell(dotted);
    setHeader(dotted, setLocation);
    BackupResult r;
    ASSERT_TRUE(viewerBackup(env, openSession(dotted), r).ok());
    std::set<std::string> names = namesIn(zip, r.copied);
    EXPECT_EQ(names, (std::set<std::string>{"1-2-3-4-5 W6.hdr", "1-2-3-4-5 W6.well", "1-2-3-4-5 W6.well.GAS",
                                            "1-2-3-4-5 W6.well.ROP", "1-2-3-4-5 W6.well.GAMMA",
                                            "1-2-3-4-5 W6.well.TVD", "1-2-3-4-5 W6.well.LogTypes"}));

    RestoreEnvironment restore{programDir, zip, settings, gateway, nullptr};
    RestoreResult restored;
    // The restore unpacks into the program directory under the location's name.
    Status s = RestoreWell(restore, r.copied, true, restored);
    ASSERT_TRUE(s.ok()) << s.message();
    const fs::path well = programDir / "1-2-3-4-5 W6";
    EXPECT_EQ(restored.paths.data, well / "1-2-3-4-5 W6.well");
    // The restored files match the originals byte for byte under the new name.
    for (const char* suffix : {".hdr", ".well", ".well.GAS", ".well.TVD", ".well.LogTypes"})
        EXPECT_EQ(readFile(well / (std::string("1-2-3-4-5 W6") + suffix)),
                  readFile(dotted / (std::string("A.B") + suffix)))
            << suffix;
    WellSession reopened;
    reopened.headerPath = restored.paths.header;
    reopened.dataPath = restored.paths.data;
    ASSERT_TRUE(loadWellFiles(reopened).ok());
    // The first curve extension read back is .GAS.
    EXPECT_EQ(reopened.curveExtensions[0], ".GAS");
}

TEST_F(BackupTest, ABackupThatNoRestoreWouldAcceptIsRefusedBeforeAnythingIsTouched) {
    struct Case {
        const char* name;
        const char* folder;
        bool viewer; // with an empty location: named after the well's folder
    } cases[] = {
        {"editor backup of a dotted folder", "A.B", false},
        {"viewer package without a location", "A.B", true},
        {"a folder of the program", "Send", false},
    };
    // Each case must be refused before anything changes. The message quotes the folder and
    // contains kBackupFailed, both old zips survive, and the drive folder stays empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = tmp.path() / "odd" / c.folder;
        testing::writeSmallWell(dir);
        writeFile(dir / "old.zip", "kept");
        // A backup that got as far as staging would delete this old archive in send.
        writeFile(programDir / "send" / "previous.zip", "kept");
        BackupResult r;
        WellSession session = openSession(dir);
        Status s = c.viewer ? viewerBackup(env, session, r) : editorBackup(env, session, r);
        ASSERT_FALSE(s.ok());
        EXPECT_NE(s.message().find(std::string("\"") + c.folder + "\""), std::string::npos) << s.message();
        EXPECT_NE(s.message().find(kBackupFailed), std::string::npos) << s.message();
        EXPECT_TRUE(fs::exists(dir / "old.zip"));
        EXPECT_TRUE(fs::exists(programDir / "send" / "previous.zip"));
        EXPECT_TRUE(fs::is_empty(usb));
        // Removed so the next case writes a fresh well.
        fs::remove_all(dir);
    }
}

TEST_F(BackupTest, ALocationThatCannotNameAFolderFallsBackAfterAQuestion) {
    struct Case {
        const char* name;
        const char* uwi;
        const char* wellName;
        std::vector<Answer> answers;
        const char* archive;
        bool toldNotCompleted;
        const char* location = "A/B/C"; // a second "/" after the first is not replaced
    };
    // Across these cases, the names tried instead are the unique identifier with the first NTS
    // part appended, then the well name. When neither can name a folder, or the answer is No, the
    // well folder's own name W is used.
    const Case cases[] = {
        {"unique identifier", "100-01-02", "", {Answer::Yes}, "100-01-02X.zip.zelpack", false},
        {"refused: the well's own names", "100", "", {Answer::No}, "W.zip.zelpack", false},
        {"well name second", "a/b", "MY WELL", {Answer::Yes, Answer::Yes}, "MY WELL.zip.zelpack", false},
        {"nothing fits", "a/b", "c/d", {Answer::Yes, Answer::Yes}, "W.zip.zelpack", true},
        // A name a restore refuses is as unusable as one no folder can take.
        {"a dot in the location",
         "100-01-02",
         "",
         {Answer::Yes},
         "100-01-02X.zip.zelpack",
         false,
         "LSD 12.5"},
        {"a folder of the program", "100-01-02", "", {Answer::Yes}, "100-01-02X.zip.zelpack", false, "recv"},
        {"a dotted well name", "a/b", "W.2", {Answer::Yes, Answer::Yes}, "W.zip.zelpack", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setHeader(wellDir, [&](WellHeader& h) {
            h.LocationText.set(c.location);
            h.Uwi.set(c.uwi);
            // The first NTS part X is set only for the 100-01-02 case, which is why that archive
            // is 100-01-02X.
            h.NtsLocation[0].set(std::string(c.uwi) == "100-01-02" ? "X" : "");
            h.WellName.set(c.wellName);
        });
        gateway.shown.clear();
        gateway.answers.assign(c.answers.begin(), c.answers.end());
        BackupResult r;
        Status s = viewerBackup(env, openSession(wellDir), r);
        ASSERT_TRUE(s.ok()) << s.message();
        // Every scripted answer is used, so each case asks exactly as many questions as it
        // scripts.
        EXPECT_TRUE(gateway.answers.empty());
        EXPECT_EQ(r.copied.filename().string(), c.archive);
        ASSERT_FALSE(gateway.shown.empty());
        // rfind at position 0 checks that the first message starts with the illegal-name text
        // followed by the offer of another name.
        EXPECT_EQ(gateway.shown[0].text.rfind(std::string(kIllegalViewerName) + "\n" + kViewerNameInstead, 0),
                  0u)
            << gateway.shown[0].text;
        // The last message says the operation was not completed only when no candidate fits. The
        // package is still made, named after W.
        EXPECT_EQ(gateway.shown.back().text == kOperationNotCompleted, c.toldNotCompleted);
        fs::remove(r.copied);
    }
}

TEST_F(BackupTest, ADestinationWithoutRoomGetsNothingAndTheArchiveStaysInSend) {
    // Ten bytes free is too little for the archive, so the copy is refused.
    env.freeSpace = [](const fs::path&) { return std::uint64_t(10); };
    BackupResult r;
    Status s = editorBackup(env, openSession(wellDir), r);
    ASSERT_FALSE(s.ok());
    // The message starts with the drive wording and ends with the closing quote around the drive.
    EXPECT_EQ(s.message().rfind("File too big for drive '", 0), 0u) << s.message();
    EXPECT_EQ(s.message().back(), '\'');
    // The staged archive stays in send, and nothing reaches the drive.
    EXPECT_TRUE(fs::exists(programDir / "send" / "W.zip"));
    EXPECT_TRUE(fs::is_empty(usb));
}

TEST_F(BackupTest, FailuresNameTheReasonThenTheProgramsTextAndNeverThePassword) {
    testing::ScriptedArchiver scripted;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Archiver* archiver;
    };
    const Case cases[] = {
        {"archiver fails", [&] { scripted.failures = {Status::ioError("No space left on device")}; },
         &scripted},
        {"send cannot be written",
         [&] {
             // Send becomes a plain file, so nothing can be staged there.
             fs::remove_all(programDir / "send");
             writeFile(programDir / "send", "a file where the folder should be");
         },
         &zip},
        {"destination is not a folder",
         [&] {
             // The destination lambda reads usb when it is called, so the environment built below
             // sends the copy to a plain file.
             usb = tmp.path() / "usb-file";
             writeFile(usb, "x");
         },
         &zip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Built per case so that each case uses its own archiver.
        BackupEnvironment e{programDir, *c.archiver, settings, gateway, nullptr, [this] { return usb; },
                            nullptr};
        BackupResult r;
        Status s = editorBackup(e, openSession(wellDir), r);
        ASSERT_FALSE(s.ok());
        const std::string tail = std::string(" ") + kBackupFailed;
        // The message must end in a space and kBackupFailed, and the size check requires a reason
        // before that.
        EXPECT_EQ(s.message().substr(s.message().size() - tail.size()), tail) << s.message();
        EXPECT_GT(s.message().size(), tail.size());
        // The installation password never appears in the text.
        EXPECT_EQ(s.message().find(kInstallationPassword), std::string::npos);
        // Nothing counts as copied after a failure.
        EXPECT_TRUE(r.copied.empty());
    }
}

} // namespace
} // namespace zel
