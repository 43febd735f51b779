// The libzip archiver against real archives: what it writes, 7-Zip must accept; what 7-Zip and
// zip write, it must read; damaged, hostile and oversized archives are refused with nothing left
// behind.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <zip.h>

#include "platform/testing/FileBytes.h"
#include "platform/testing/ScriptedGateway.h"
#include "platform/testing/ToolRun.h"
#include "transfer/archive/ZipArchiver.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Holds characters a shell would take apart, so every command quotes it.
const std::string kPassword = "s3cret-Arch#ive$";

using testing::haveTool;
using testing::ToolRun;

// A short name for the tool runner: runs the shell command and keeps its exit status and output.
ToolRun run(const std::string& cmd) {
    return testing::runTool(cmd);
}

std::string quoted(const std::string& s) {
    return testing::shellQuoted(s);
}

using testing::readFile;
using testing::writeFile;

// A small well-like folder: a header, a data file of mostly zero bytes, a curve of noise, a
// report in a subfolder.
std::map<std::string, std::string> sampleTree(const fs::path& dir) {
    std::mt19937 rng(7);
    std::string noise(70000, '\0');
    // Each byte is a full random byte, so this curve barely compresses and makes up most of the
    // archive's data.
    for (char& c : noise)
        c = static_cast<char>(rng());
    // Keys are archive names; "records/Wellfile.doc" gives the tree a subfolder and CRLF line ends
    // that must survive as they are.
    std::map<std::string, std::string> files = {
        {"W.hdr", std::string(2859, ' ') + "header"},
        {"W.well", std::string(56 * 500, '\0')},
        {"W.GAS", noise},
        {"records/Wellfile.doc", "report text\r\n"},
    };
    for (const auto& [name, bytes] : files)
        writeFile(dir / name, bytes);
    return files;
}

// Keys are '/'-separated paths relative to dir, matching the keys of sampleTree.
std::map<std::string, std::string> treeOf(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            files[e.path().lexically_relative(dir).generic_string()] = readFile(e.path());
    return files;
}

std::vector<ArchiveItem> itemsOf(const fs::path& dir) {
    std::vector<ArchiveItem> items;
    // Any failure of collecting the folder marks the test failed but still returns what was
    // collected.
    EXPECT_TRUE(collectFolder(localFileSystem(), dir, nullptr, items).ok());
    return items;
}

class ZipArchiverTest : public ::testing::Test {
  protected:
    TempDir tmp;
    ZipArchiver archiver;
    // src and files are initialized from tmp in declaration order, so tmp must stay declared first
    // and src before files.
    fs::path src = tmp.path() / "W";
    std::map<std::string, std::string> files = sampleTree(src);
};

TEST_F(ZipArchiverTest, RoundTripWithEitherEncryptionAnd7ZipAcceptsIt) {
    ASSERT_TRUE(haveTool("7z")) << "7z (Debian p7zip-full) is needed to check the archives";
    struct Case {
        ArchiveEncryption encryption;
        const char* method7z;
    };
    for (const Case& c :
         {Case{ArchiveEncryption::Aes256, "AES-256"}, Case{ArchiveEncryption::Traditional, "ZipCrypto"}}) {
        SCOPED_TRACE(c.method7z);
        fs::path archive = tmp.path() / (std::string(c.method7z) + ".zip");
        ASSERT_TRUE(archiver.create(archive, itemsOf(src), kPassword, c.encryption).ok());

        std::vector<ArchiveEntryInfo> entries;
        ASSERT_TRUE(archiver.list(archive, entries).ok());
        ASSERT_EQ(entries.size(), files.size());
        for (const auto& e : entries) {
            EXPECT_TRUE(e.encrypted) << e.name;
            EXPECT_EQ(e.traditional, c.encryption == ArchiveEncryption::Traditional) << e.name;
            EXPECT_EQ(e.size, files.at(e.name).size()) << e.name;
        }
        EXPECT_TRUE(archiver.test(archive, kPassword).ok());
        EXPECT_TRUE(archiver.checkPassword(archive, kPassword).ok());
        // The traditional scheme's one check byte lets a wrong password through now and then;
        // reading the entries always finds it.
        if (c.encryption == ArchiveEncryption::Aes256) {
            EXPECT_TRUE(archiver.checkPassword(archive, "wrong").isInvalidArgument());
        }
        EXPECT_FALSE(archiver.test(archive, "wrong").ok());

        fs::path out = tmp.path() / (std::string("out-") + c.method7z);
        ASSERT_TRUE(archiver.extract(archive, kPassword, out).ok());
        EXPECT_EQ(treeOf(out), files);

        ToolRun t = run("7z t -p" + quoted(kPassword) + " " + quoted(archive.string()));
        EXPECT_EQ(t.status, 0) << t.out;
        EXPECT_NE(t.out.find("Everything is Ok"), std::string::npos) << t.out;
        ToolRun l = run("7z l -slt " + quoted(archive.string()));
        EXPECT_NE(l.out.find(std::string("Method = ") + c.method7z), std::string::npos) << l.out;
        // 7-Zip really checks the password: a wrong one fails.
        EXPECT_NE(run("7z t -pwrong " + quoted(archive.string())).status, 0);
    }
}

TEST_F(ZipArchiverTest, ArchivesOf7ZipAndZipAreRead) {
    ASSERT_TRUE(haveTool("7z")) << "7z (Debian p7zip-full) is needed";
    ASSERT_TRUE(haveTool("zip")) << "zip (Debian zip) is needed";
    struct Case {
        const char* name;
        std::string command; // run in the well's folder
        bool traditional;
    };
    const Case cases[] = {
        {"7z-aes.zip", "7z a -tzip -p" + quoted(kPassword) + " -mem=AES256", false},
        {"7z-zipcrypto.zip", "7z a -tzip -p" + quoted(kPassword) + " -mem=ZipCrypto", true},
        {"zip-e.zip", "zip -q -r -P " + quoted(kPassword), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path archive = tmp.path() / c.name;
        ToolRun made =
            run("cd " + quoted(src.string()) + " && " + c.command + " " + quoted(archive.string()) + " .");
        ASSERT_EQ(made.status, 0) << made.out;
        std::vector<ArchiveEntryInfo> entries;
        ASSERT_TRUE(archiver.list(archive, entries).ok());
        for (const auto& e : entries) {
            // zip -r also stores folders as entries; only file entries carry an encryption kind to
            // check.
            if (!e.directory) {
                EXPECT_EQ(e.traditional, c.traditional) << e.name;
            }
        }
        EXPECT_TRUE(archiver.test(archive, kPassword).ok());
        fs::path out = tmp.path() / (std::string("out-") + c.name);
        Status s = archiver.extract(archive, kPassword, out);
        ASSERT_TRUE(s.ok()) << s.message();
        EXPECT_EQ(treeOf(out), files);

        Status wrong = archiver.extract(archive, "not-it", tmp.path() / "wrong");
        EXPECT_FALSE(wrong.ok());
        EXPECT_NE(wrong.message().find("Wrong password"), std::string::npos) << wrong.message();
        // A wrong password must leave not even an empty target folder.
        EXPECT_FALSE(fs::exists(tmp.path() / "wrong"));

        // A damaged stored entry is caught by its CRC or, in 7-Zip's AES entries that have none,
        // by its authentication code.
        std::string bytes = readFile(archive);
        // The first "W.GAS" is the name in the entry's local header; 1000 bytes on lies inside
        // that entry's stored data.
        std::size_t at = bytes.find("W.GAS") + 1000;
        bytes[at] = static_cast<char>(bytes[at] ^ 1);
        fs::path damaged = tmp.path() / (std::string("damaged-") + c.name);
        writeFile(damaged, bytes);
        EXPECT_FALSE(archiver.test(damaged, kPassword).ok());
        EXPECT_FALSE(archiver.extract(damaged, kPassword, tmp.path() / "damaged").ok());
        EXPECT_FALSE(fs::exists(tmp.path() / "damaged"));
    }
}

TEST_F(ZipArchiverTest, DamagedArchivesAreReportedAndLeaveNoFolder) {
    fs::path good = tmp.path() / "good.zip";
    ASSERT_TRUE(archiver.create(good, itemsOf(src), kPassword, ArchiveEncryption::Aes256).ok());
    std::string bytes = readFile(good);

    std::string flipped = bytes;
    // Inside the noise curve's compressed data: the largest stretch of the archive.
    std::size_t at = bytes.find("W.GAS") + 200;
    for (std::size_t i = 0; i < 64; ++i)
        flipped[at + i] = static_cast<char>(flipped[at + i] ^ 0x5a);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated.zip", bytes.substr(0, bytes.size() / 2)},
        {"flipped.zip", flipped},
        {"text.zip", "this is not an archive\n"},
        {"empty.zip", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path archive = tmp.path() / c.name;
        writeFile(archive, c.bytes);
        fs::path out = tmp.path() / (std::string("out-") + c.name);
        Status s = archiver.extract(archive, kPassword, out);
        EXPECT_FALSE(s.ok());
        EXPECT_FALSE(s.message().empty());
        // No error message may echo the password.
        EXPECT_EQ(s.message().find(kPassword), std::string::npos);
        EXPECT_FALSE(fs::exists(out));
        // test must refuse the same archives that extract refuses.
        EXPECT_FALSE(archiver.test(archive, kPassword).ok());
    }
    std::vector<ArchiveEntryInfo> none;
    // A missing archive is told apart as not found, not as damage.
    EXPECT_TRUE(archiver.list(tmp.path() / "missing.zip", none).isNotFound());
}

TEST_F(ZipArchiverTest, AFailedCreateLeavesNoArchiveAndAnOlderOneUntouched) {
    fs::path archive = tmp.path() / "backup.zip";
    writeFile(archive, "older archive");
    auto items = itemsOf(src);
    // An item whose file does not exist makes the whole create fail after the other items have
    // been read.
    items.push_back({tmp.path() / "gone.txt", "gone.txt"});
    Status s = archiver.create(archive, items, kPassword, ArchiveEncryption::Aes256);
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.message().find("gone.txt"), std::string::npos) << s.message();
    EXPECT_EQ(readFile(archive), "older archive");

    writeFile(tmp.path() / "notafolder", "x");
    // The archive's folder would have to be inside a plain file, so it cannot be made.
    fs::path blocked = tmp.path() / "notafolder" / "backup.zip";
    EXPECT_FALSE(archiver.create(blocked, itemsOf(src), kPassword, ArchiveEncryption::Aes256).ok());
    // An empty list of items is refused and no empty archive is made.
    EXPECT_FALSE(archiver.create(tmp.path() / "none.zip", {}, kPassword, ArchiveEncryption::Aes256).ok());
    EXPECT_FALSE(fs::exists(tmp.path() / "none.zip"));
    // No scratch files of the archiver are left beside.
    for (const auto& e : fs::directory_iterator(tmp.path()))
        EXPECT_EQ(e.path().filename().string().find("backup.zip."), std::string::npos) << e.path();
}

TEST_F(ZipArchiverTest, ProgressRunsToTheEndForCreateAndExtract) {
    zel::testing::RecordingProgress progress;
    fs::path archive = tmp.path() / "p.zip";
    ASSERT_TRUE(archiver.create(archive, itemsOf(src), kPassword, ArchiveEncryption::Aes256, &progress).ok());
    ASSERT_FALSE(progress.steps.empty());
    // Progress ends at 1000 of 1000 for both operations.
    EXPECT_EQ(progress.steps.back(), std::make_pair(1000L, 1000L));
    progress.steps.clear();
    ASSERT_TRUE(archiver.extract(archive, kPassword, tmp.path() / "out", &progress).ok());
    ASSERT_FALSE(progress.steps.empty());
    EXPECT_EQ(progress.steps.back(), std::make_pair(1000L, 1000L));
    for (std::size_t i = 1; i < progress.steps.size(); ++i)
        EXPECT_LE(progress.steps[i - 1].first, progress.steps[i].first);
}

// The file types of Unix modes as ZIP entries record them (the format's values).
constexpr std::uint32_t kRegular = 0100000, kLink = 0120000, kCharDevice = 0020000;

// A progress bar whose stop button was pressed.
class StoppedProgress : public ProgressSink {
  public:
    void busy(bool) override {}
    void progress(long, long) override {}
    void status(const std::string&) override {}
    // Asks to stop at every chance, so the first chance of each operation stops it.
    bool keepResponsive() override { return true; }
};

TEST_F(ZipArchiverTest, AStopIsACancelAndLeavesNeitherArchiveNorFolder) {
    StoppedProgress stop;
    fs::path archive = tmp.path() / "stopped.zip";
    Status s = archiver.create(archive, itemsOf(src), kPassword, ArchiveEncryption::Aes256, &stop);
    EXPECT_TRUE(s.isCancelled()) << s.message();
    // A stopped create of a new archive leaves no file at all.
    EXPECT_FALSE(fs::exists(archive));

    fs::path whole = tmp.path() / "whole.zip";
    ASSERT_TRUE(archiver.create(whole, itemsOf(src), kPassword, ArchiveEncryption::Aes256).ok());
    s = archiver.extract(whole, kPassword, tmp.path() / "out", &stop);
    EXPECT_TRUE(s.isCancelled()) << s.message();
    EXPECT_FALSE(fs::exists(tmp.path() / "out"));
}

// Archives as a hostile or careless archiver might make them, written without encryption.
struct Entry {
    std::string name;
    std::string content;
    std::uint32_t type = kRegular;
};

void craft(const fs::path& archive, const std::vector<Entry>& entries) {
    int err = 0;
    // ZIP_TRUNCATE empties an archive left by an earlier case, so each craft starts fresh.
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const Entry& e : entries) {
        // With freep 0 libzip keeps pointing into e.content until zip_close; the entries vector
        // lives until then.
        zip_source_t* s = zip_source_buffer(z, e.content.data(), e.content.size(), 0);
        // ZIP_FL_ENC_RAW keeps the name's bytes as given, so names such as "..\\evil.txt" reach
        // the reader unchanged.
        zip_int64_t i = zip_file_add(z, e.name.c_str(), s, ZIP_FL_ENC_RAW);
        ASSERT_GE(i, 0) << e.name << ": " << zip_strerror(z);
        // The Unix mode goes in the upper 16 bits of the external attributes; here the file type
        // plus 0644.
        zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(e.type | 0644) << 16);
    }
    ASSERT_EQ(zip_close(z), 0);
}

TEST_F(ZipArchiverTest, HostileEntriesRefuseTheWholeArchiveAndNothingIsWritten) {
    struct Case {
        Entry bad;
        const char* why;
    };
    // An absolute name that leads into this test's own folder, where a wrong extraction would land.
    const std::string absolute = (tmp.path() / "evil-absolute.txt").string();
    const Case cases[] = {
        {{"../evil.txt", "x"}, "\"..\""},
        {{"inner/../../evil.txt", "x"}, "\"..\""},
        {{absolute, "x"}, "absolute"},
        {{"..\\evil.txt", "x"}, "\"..\""},
        {{"C:evil.txt", "x"}, "drive"},
        {{"NUL", "x"}, "device"},
        {{"records/com1.txt", "x"}, "device"},
        {{"link.txt", "/etc/passwd", kLink}, "link"},
        {{"tty", "", kCharDevice}, "link or a device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad.name);
        fs::path archive = tmp.path() / "hostile.zip";
        // A harmless entry first: it must not be extracted either.
        craft(archive, {{"W.hdr", "header"}, c.bad});
        fs::path out = tmp.path() / "target" / "well";
        // The parent is made first so that it can be checked to stay empty.
        fs::create_directories(out.parent_path());
        Status s = archiver.extract(archive, kPassword, out);
        EXPECT_FALSE(s.ok());
        // The message quotes the bad entry's name and gives the reason, such as "drive" or
        // "device".
        EXPECT_NE(s.message().find("\"" + c.bad.name + "\""), std::string::npos) << s.message();
        EXPECT_NE(s.message().find(c.why), std::string::npos) << s.message();
        EXPECT_FALSE(fs::exists(out));
        EXPECT_TRUE(fs::is_empty(out.parent_path()));
        EXPECT_FALSE(fs::exists(tmp.path() / "evil.txt"));
        EXPECT_FALSE(fs::exists(tmp.path() / "target" / "evil.txt"));
        EXPECT_FALSE(fs::exists(absolute));
    }
}

// Rewrites the uncompressed size of the first entry in its local header and in the directory.
std::string withDeclaredSize(std::string bytes, std::uint32_t size) {
    // Writes size as four little-endian bytes from offset at on.
    auto put = [&](std::size_t at) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((size >> (8 * i)) & 0xff);
    };
    std::size_t local = bytes.find(std::string("PK\x03\x04", 4));
    std::size_t central = bytes.find(std::string("PK\x01\x02", 4));
    // The uncompressed size sits 22 bytes into the local header and 24 bytes into the central one.
    put(local + 22);
    put(central + 24);
    return bytes;
}

TEST_F(ZipArchiverTest, BombsAreRefusedBeforeOrWhileTheyExpand) {
    fs::path plain = tmp.path() / "plain.zip";
    // 200000 zero bytes deflate to very little, the shape of a bomb, but this one is honest.
    craft(plain, {{"zeros.bin", std::string(200000, '\0')}});
    std::string bytes = readFile(plain);

    // Declares far more than the archive could hold: refused before anything is written.
    fs::path declared = tmp.path() / "declared.zip";
    // 0xF0000000 is about 4 GB, far more than this small archive could expand to.
    writeFile(declared, withDeclaredSize(bytes, 0xF0000000u));
    Status big = archiver.extract(declared, kPassword, tmp.path() / "out1");
    EXPECT_NE(big.message().find("ZIP bomb"), std::string::npos) << big.message();
    EXPECT_FALSE(fs::exists(tmp.path() / "out1"));

    // Declares less than it holds: stopped as soon as it passes what it declared.
    fs::path lying = tmp.path() / "lying.zip";
    // The data inflates to 200000 bytes, past the 1000 declared, so extraction must stop once it
    // passes them.
    writeFile(lying, withDeclaredSize(bytes, 1000));
    Status lie = archiver.extract(lying, kPassword, tmp.path() / "out2");
    EXPECT_FALSE(lie.ok());
    EXPECT_FALSE(fs::exists(tmp.path() / "out2"));

    // Honest, but more than the disk has free.
    ZipArchiver small(ZipArchiver::Options{[](const fs::path&) { return std::uint64_t(100000); }});
    Status full = small.extract(plain, kPassword, tmp.path() / "out3");
    EXPECT_TRUE(full.isIOError());
    EXPECT_NE(full.message().find("200000 bytes"), std::string::npos) << full.message();
    EXPECT_FALSE(fs::exists(tmp.path() / "out3"));
    // The same archive extracts with the default options, so only the free space refused it above.
    EXPECT_TRUE(archiver.extract(plain, kPassword, tmp.path() / "out4").ok());
}

TEST_F(ZipArchiverTest, ExtractionNeedsAFreshFolder) {
    fs::path archive = tmp.path() / "a.zip";
    ASSERT_TRUE(archiver.create(archive, itemsOf(src), kPassword, ArchiveEncryption::Aes256).ok());
    fs::create_directories(tmp.path() / "taken");
    writeFile(tmp.path() / "taken" / "mine.txt", "mine");
    // An existing folder is refused as target, and what it holds stays as it was.
    EXPECT_FALSE(archiver.extract(archive, kPassword, tmp.path() / "taken").ok());
    EXPECT_EQ(readFile(tmp.path() / "taken" / "mine.txt"), "mine");
}

} // namespace
} // namespace zel
