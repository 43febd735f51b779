// Restoring archives: names and the bracket rule, passwords, archives of other archivers, bad
// archives that leave nothing behind, and a well replaced in place.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/MemSettings.h"
#include "platform/testing/ScriptedGateway.h"
#include "transfer/Restore.h"
#include "transfer/archive/ZipArchiver.h"
#include "transfer/tests/ToolRun.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing::shellQuoted;

const std::string kInstallationPassword = "site-Pa55#word";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

TEST(RestoreNames, QuotesBracketsAndTheWellName) {
    EXPECT_EQ(unquotedArgument("\"/dl/abc.zip.zelpack\""), "/dl/abc.zip.zelpack");
    EXPECT_EQ(unquotedArgument("/dl/abc.zip.zelpack"), "/dl/abc.zip.zelpack");
    EXPECT_EQ(unquotedArgument("\""), "\"");

    struct Case {
        const char* path;
        const char* plain;
        const char* well;
    };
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
        EXPECT_EQ(restoredWellName(withoutBracketedPart(c.path)), c.well) << c.path;
    }
}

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
        settings.archive = kInstallationPassword;
    }

    fs::path archiveOf(const fs::path& dir, const fs::path& archive, const std::string& password,
                       ArchiveEncryption e = ArchiveEncryption::Aes256) {
        std::vector<ArchiveItem> items;
        EXPECT_TRUE(collectFolder(dir, nullptr, items).ok());
        EXPECT_TRUE(zip.create(archive, items, password, e).ok());
        return archive;
    }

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
        for (const auto& e : fs::directory_iterator(programDir))
            ADD_FAILURE() << "left behind: " << e.path();
    }
};

TEST_F(RestoreTest, ANumberedViewerPackageTakesItsPlainNameAndRestoresAsItsWell) {
    fs::path numbered = archiveOf(source, downloads / "abc[2].zip.zelpack", "TmwR#7$2");
    RestoreResult r;
    Status s = RestoreWell(env, numbered, true, r);
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_FALSE(fs::exists(numbered));
    EXPECT_TRUE(fs::exists(downloads / "abc.zip.zelpack"));
    EXPECT_EQ(r.paths.header, programDir / "abc" / "abc.hdr");
    EXPECT_EQ(r.paths.data, programDir / "abc" / "abc.well");
    expectSameWell(programDir / "abc");
    EXPECT_TRUE(gateway.shown.empty());
}

TEST_F(RestoreTest, ArchivesOf7ZipAndZipRestoreAndOpen) {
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
        fs::remove(archive);
        testing::ToolRun made = testing::runTool("cd " + shellQuoted(source.string()) + " && " + command +
                                                 " " + shellQuoted(archive.string()) + " .");
        ASSERT_EQ(made.status, 0) << made.out;
        RestoreResult r;
        Status s = RestoreWell(env, archive, false, r);
        ASSERT_TRUE(s.ok()) << s.message();
        expectSameWell(programDir / "abc");
        fs::remove_all(programDir / "abc");
    }
}

TEST_F(RestoreTest, BadArchivesAreToldAndLeaveNothing) {
    fs::path good = archiveOf(source, downloads / "abc.zip", kInstallationPassword);
    std::string bytes = readFile(good);
    fs::path notWell = tmp.path() / "notwell";
    writeFile(notWell / "readme.txt", "no well here");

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
             return downloads / ".zip";
         },
         "The name of the archive", true},
        {"truncated",
         [&] {
             writeFile(downloads / "abc.zip", bytes.substr(0, bytes.size() - 100));
             return downloads / "abc.zip";
         },
         "The archive", true},
        {"wrong password", [&] { return archiveOf(source, downloads / "abc.zip", "another-site"); },
         "Wrong password", true},
        {"holds no well", [&] { return archiveOf(notWell, downloads / "abc.zip", kInstallationPassword); },
         "The archive abc.zip holds no well named abc", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestoreResult r;
        Status s = RestoreWell(env, c.make(), false, r);
        ASSERT_FALSE(s.ok());
        if (c.endsInRestoreText) {
            EXPECT_EQ(s.message().rfind(c.message, 0), 0u) << s.message();
            const std::string tail = std::string(" ") + kRestoreFailed;
            EXPECT_EQ(s.message().substr(s.message().size() - tail.size()), tail) << s.message();
        } else {
            EXPECT_EQ(s.message(), c.message);
        }
        EXPECT_EQ(s.message().find(kInstallationPassword), std::string::npos);
        expectNothingLeft();
    }
}

TEST_F(RestoreTest, AWellAlreadyThereIsReplacedAndKeepsWhatTheArchiveLacks) {
    fs::path archive = archiveOf(source, downloads / "abc.zip", kInstallationPassword);
    fs::path target = programDir / "abc";
    testing::writeSmallWell(target, testing::SmallWell{500, 900});
    writeFile(target / "abc.pdf", "printed log");
    writeFile(target / "records" / "am-report.xls", "report");
    writeFile(target / "records" / "Wellfile.doc", "older report");

    RestoreResult r;
    Status s = RestoreWell(env, archive, false, r);
    ASSERT_TRUE(s.ok()) << s.message();
    expectSameWell(target);
    EXPECT_EQ(readFile(target / "abc.pdf"), "printed log");
    EXPECT_EQ(readFile(target / "records" / "am-report.xls"), "report");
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
    gateway.inputs = {std::string("other-site")};
    ASSERT_TRUE(RestoreWell(env, backup, false, r).ok());
    EXPECT_FALSE(r.cancelled);
    EXPECT_FALSE(settings.archive.has_value());
    EXPECT_EQ(settings.writes, 0);
    expectSameWell(programDir / "abc");
    fs::remove_all(programDir / "abc");

    gateway.inputs = {std::nullopt};
    Status s = RestoreWell(env, backup, false, r);
    EXPECT_TRUE(s.ok());
    EXPECT_TRUE(r.cancelled);
    expectNothingLeft();
}

} // namespace
} // namespace zel
