// The installation's settings file: defaults, values that survive a new reader, and a file only
// its owner can read.
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "platform/qt/SettingsFile.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// Keeps only the nine permission bits, so the result compares directly with 0600. The struct
// starts zeroed, so a failed stat is recorded as a test failure and yields 0.
mode_t modeOf(const std::filesystem::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
}

// A reader over a folder with no zel.ini answers from built-in defaults, and reading alone creates
// no file.
TEST(SettingsFile, WithoutAFileTheDefaultsHoldAndNothingIsWritten) {
    testing::TempDir tmp;
    SettingsFile settings(tmp.path());
    EXPECT_EQ(settings.viewerPassword(), "TmwR#7$2"); // viewer packages of every installation use it
    EXPECT_FALSE(settings.archivePassword().has_value());
    EXPECT_FALSE(settings.traditionalEncryption());
    // While traditional encryption is off, archives use AES-256.
    EXPECT_EQ(settings.archiveEncryption(), ArchiveEncryption::Aes256);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "zel.ini"));
}

TEST(SettingsFile, ValuesSurviveANewReaderAndTheFileIsTheOwnersOnly) {
    testing::TempDir tmp;
    // The password mixes characters that have meaning in INI files (#, ;, quote, =, backslash)
    // with non-ASCII letters, so the round trip exercises quoting and encoding.
    const std::string password = "p#ss;w\"rd = $1 \\ ünï";
    {
        SettingsFile settings(tmp.path());
        ASSERT_TRUE(settings.setArchivePassword(password).ok());
        ASSERT_TRUE(settings.setTraditionalEncryption(true).ok());
    }
    // The first reader is gone by now, so this one sees only what reached the file.
    SettingsFile again(tmp.path());
    EXPECT_EQ(again.archivePassword(), password);
    EXPECT_TRUE(again.traditionalEncryption());
    // Turning traditional encryption on switches the archive encryption to Traditional.
    EXPECT_EQ(again.archiveEncryption(), ArchiveEncryption::Traditional);
    EXPECT_EQ(modeOf(again.path()), 0600u);
}

// A file others can read is still read as it is. The first write narrows it to 0600 and keeps the
// ViewerPassword it held.
TEST(SettingsFile, AFileOthersCouldReadIsNarrowedAtTheNextWriteAndItsViewerPasswordIsUsed) {
    testing::TempDir tmp;
    auto path = tmp.path() / "zel.ini";
    std::ofstream(path) << "[Archives]\nViewerPassword=siteWide9\n";
    ::chmod(path.c_str(), 0644);
    SettingsFile settings(tmp.path());
    EXPECT_EQ(settings.viewerPassword(), "siteWide9");
    ASSERT_TRUE(settings.setTraditionalEncryption(false).ok());
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(settings.viewerPassword(), "siteWide9");
}

TEST(SettingsFile, TheOfficeServerItsPasswordAndTheInstallationIdAreKeptInTheOwnersFile) {
    testing::TempDir tmp;
    {
        SettingsFile settings(tmp.path());
        EXPECT_FALSE(settings.officeServer().has_value());
        EXPECT_FALSE(settings.officePassword().has_value());
        EXPECT_FALSE(settings.installationId().has_value());
        // The URL and password contain quotes, =, ; and @, so they must survive storage unchanged.
        ASSERT_TRUE(settings.setOfficeServer("mariadb://rig7@office:3307/zel", "o'k \"pw\" = ;").ok());
        ASSERT_TRUE(settings.setInstallationId("0123abcd").ok());
        ASSERT_TRUE(settings.setArchivePassword("archive").ok());
    }
    SettingsFile again(tmp.path());
    EXPECT_EQ(again.officeServer(), "mariadb://rig7@office:3307/zel");
    EXPECT_EQ(again.officePassword(), "o'k \"pw\" = ;");
    EXPECT_EQ(again.installationId(), "0123abcd");
    EXPECT_EQ(again.archivePassword(), "archive");
    EXPECT_EQ(modeOf(again.path()), 0600u);
    // A server that takes an empty password keeps it as such, not as "none kept".
    ASSERT_TRUE(again.setOfficeServer("mariadb://root@localhost/zel?socket=/s", "").ok());
    EXPECT_EQ(SettingsFile(tmp.path()).officePassword(), std::optional<std::string>(""));
}

TEST(SettingsFile, AnUnwritableProgramDirectoryIsReported) {
    testing::TempDir tmp;
    std::ofstream(tmp.path() / "file") << "x";
    SettingsFile settings(tmp.path() / "file"); // its "folder" is a file
    // Writing under a path that is a file fails as an I/O error, and the message must not include
    // the value being written.
    Status s = settings.setArchivePassword("secret-value");
    EXPECT_TRUE(s.isIOError());
    EXPECT_EQ(s.message().find("secret-value"), std::string::npos);
}

} // namespace
} // namespace zel
