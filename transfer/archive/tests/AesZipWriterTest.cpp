// The archiver's own AES writer: what it writes, libzip (the archiver's reader) and 7-Zip read
// back byte for byte, through the zip64 records too; a failing file layer or a stop leaves the
// older archive as it was and nothing beside it; a file that changes while it is read is stored
// as it was read.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <zip.h>
#include <zlib.h>

#include "platform/FaultyFileSystem.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/ToolRun.h"
#include "transfer/archive/ZipArchiver.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing::haveTool;
using testing::runTool;
using testing::shellQuoted;
using testing::TempDir;
using testing::ToolRun;
using Tree = std::map<std::string, std::string>;

// Used both to write and to read back every archive here, so a reader that took a wrong password
// would show up as a passing test.
const std::string kPassword = "pa55-Word+AES";

using testing::readFile;
using testing::writeFile;

// Keys are paths relative to dir with '/' separators, so a tree read from disk compares equal to a
// Tree written with names such as "big/curve.GAS".
Tree treeOf(const fs::path& dir) {
    Tree files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            files[e.path().lexically_relative(dir).generic_string()] = readFile(e.path());
    return files;
}

// Text-like bytes that deflate to about half.
std::string letters(std::size_t n, unsigned seed) {
    // A fixed seed makes each call give the same bytes, so a tree built twice compares equal.
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>('a' + rng() % 16);
    return s;
}

// Writes the tree under dir and gives its items in the tree's (name) order.
std::vector<ArchiveItem> lay(const fs::path& dir, const Tree& tree) {
    // The ArchiveItem holds the file on disk and the name it gets in the archive; here the name is
    // the tree's key.
    std::vector<ArchiveItem> items;
    for (const auto& [name, bytes] : tree) {
        writeFile(dir / name, bytes);
        items.push_back({dir / name, name});
    }
    return items;
}

// The sizes that matter: nothing, a byte, either side of where the CRC is kept (20 bytes), several
// megabytes (more than one read of the file), names in subfolders and outside ASCII.
Tree variedTree() {
    // Kept in a std::map, so the items come out sorted by name: "big/..." first, "twenty.dat"
    // last.
    Tree t = {
        {"empty.dat", ""},
        {"one.dat", "x"},
        {"nineteen.dat", std::string(19, 'n')},
        {"twenty.dat", std::string(20, 't')},
        {"twenty-one.dat", letters(21, 1)},
        {"big/curve.GAS", letters(3'500'000, 2)},
        {"big/zeros.well", std::string(2'100'000, '\0')},
        {"records/deep/Wellfile.doc", "report text\r\n"},
        {"records/Bohrlochprüfung.txt", "größer\n"},
    };
    return t;
}

struct Zip {
    zip_t* z = nullptr;
    // ZIP_CHECKCONS makes libzip check the archive's consistency on opening, so a loose record
    // fails here rather than passing unnoticed.
    explicit Zip(const fs::path& p) {
        int err = 0;
        z = zip_open(p.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
        EXPECT_NE(z, nullptr) << "libzip error " << err;
    }
    ~Zip() {
        // zip_discard closes without writing anything back, as the archive was opened read-only.
        if (z)
            zip_discard(z);
    }
};

// Whether 7-Zip tests the archive with the password and extracts the same tree.
void expect7ZipReads(const fs::path& archive, const Tree& tree, const fs::path& out) {
    // "7z t" decrypts and checks each entry without extracting; the password follows -p with no
    // space, as 7-Zip requires.
    ToolRun t = runTool("7z t -p" + shellQuoted(kPassword) + " " + shellQuoted(archive.string()));
    EXPECT_EQ(t.status, 0) << t.out;
    EXPECT_NE(t.out.find("Everything is Ok"), std::string::npos) << t.out;
    ToolRun x = runTool("7z x -p" + shellQuoted(kPassword) + " -o" + shellQuoted(out.string()) + " " +
                        shellQuoted(archive.string()));
    ASSERT_EQ(x.status, 0) << x.out;
    // Compares against the same tree the archiver's own extraction must give, so both readers are
    // held to one result.
    EXPECT_EQ(treeOf(out), tree);
}

class AesZipWriterTest : public ::testing::Test {
  protected:
    // Declared before the archiver, so the temporary folder outlives nothing that uses it.
    TempDir tmp;
    ZipArchiver archiver;
};

TEST_F(AesZipWriterTest, LibzipAnd7ZipReadBackEverySizeAndName) {
    ASSERT_TRUE(haveTool("7z")) << "7z (Debian p7zip-full) is needed";
    const Tree tree = variedTree();
    const auto items = lay(tmp.path() / "src", tree);
    const fs::path archive = tmp.path() / "a.zip";
    Status made = archiver.create(archive, items, kPassword, ArchiveEncryption::Aes256);
    ASSERT_TRUE(made.ok()) << made.message();

    std::vector<ArchiveEntryInfo> entries;
    ASSERT_TRUE(archiver.list(archive, entries).ok());
    ASSERT_EQ(entries.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Entries of a written archive keep the order of the items given to create.
        EXPECT_EQ(entries[i].name, items[i].name); // in the order given
        EXPECT_EQ(entries[i].size, tree.at(items[i].name).size());
        EXPECT_TRUE(entries[i].encrypted);
        EXPECT_FALSE(entries[i].traditional);
        EXPECT_FALSE(entries[i].special);
    }
    EXPECT_TRUE(archiver.test(archive, kPassword).ok());
    EXPECT_TRUE(archiver.checkPassword(archive, kPassword).ok());
    const fs::path out = tmp.path() / "out";
    ASSERT_TRUE(archiver.extract(archive, kPassword, out).ok());
    EXPECT_EQ(treeOf(out), tree);
    expect7ZipReads(archive, tree, tmp.path() / "out7z");

    // Entries of 20 bytes or more keep the CRC of their data, which both readers check; shorter
    // ones store none.
    Zip zip(archive);
    ASSERT_NE(zip.z, nullptr);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& bytes = tree.at(items[i].name);
        zip_stat_t st;
        // The entry index i matches the item index because the entries keep the order of the
        // items.
        ASSERT_EQ(zip_stat_index(zip.z, i, 0, &st), 0);
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
        // Example: "nineteen.dat" (19 bytes) must show a CRC of 0, while "twenty.dat" (20 bytes)
        // must show the zlib CRC of its twenty 't's.
        EXPECT_EQ(st.crc, bytes.size() >= 20 ? crc : 0u) << items[i].name;
        EXPECT_EQ(st.encryption_method, ZIP_EM_AES_256);
    }
}

// Entries of 20 bytes or more are of the AE-1 kind, whose CRC both readers check (7-Zip ignores
// the CRC of AE-2 entries): a CRC that does not match the data is reported although the
// authentication code does.
TEST_F(AesZipWriterTest, BothReadersCheckTheCrcOfEntriesOf20BytesOrMore) {
    ASSERT_TRUE(haveTool("7z")) << "7z (Debian p7zip-full) is needed";
    const fs::path archive = tmp.path() / "a.zip";
    ASSERT_TRUE(archiver
                    .create(archive, lay(tmp.path() / "src", {{"W.hdr", letters(5000, 8)}}), kPassword,
                            ArchiveEncryption::Aes256)
                    .ok());
    // Reads the raw archive so single bits of its headers can be flipped.
    std::string bytes = readFile(archive);
    // The CRC fields of the local and the central header.
    for (auto [signature, at] : {std::pair{"PK\x03\x04", 14}, std::pair{"PK\x01\x02", 16}}) {
        // The archive holds one entry, so the first match of each signature is that entry's
        // header.
        const std::size_t header = bytes.find(std::string(signature, 4));
        ASSERT_NE(header, std::string::npos);
        // XOR with 1 flips the lowest bit of the CRC's first byte, so the stored CRC differs while
        // the encrypted data and its authentication code stay intact.
        bytes[header + at] = static_cast<char>(bytes[header + at] ^ 1);
    }
    const fs::path wrongCrc = tmp.path() / "crc.zip";
    writeFile(wrongCrc, bytes);
    // The archiver must report a corruption, not a wrong password, since the code still matches.
    EXPECT_TRUE(archiver.test(wrongCrc, kPassword).isCorruption());
    ToolRun t = runTool("7z t -p" + shellQuoted(kPassword) + " " + shellQuoted(wrongCrc.string()));
    EXPECT_NE(t.status, 0) << t.out;
    EXPECT_NE(t.out.find("CRC Failed"), std::string::npos) << t.out;
}

TEST_F(AesZipWriterTest, AWrongPasswordIsRefusedByBothReaders) {
    // "tiny" is under 20 bytes and W.hdr is over, so both entry kinds meet the wrong password.
    const Tree tree = {{"W.hdr", letters(5000, 3)}, {"tiny", "ab"}};
    const fs::path archive = tmp.path() / "a.zip";
    ASSERT_TRUE(
        archiver.create(archive, lay(tmp.path() / "src", tree), kPassword, ArchiveEncryption::Aes256).ok());
    // checkPassword needs no extraction; with AES a wrong password is refused as an invalid
    // argument.
    EXPECT_TRUE(archiver.checkPassword(archive, "not-it").isInvalidArgument());
    EXPECT_FALSE(archiver.test(archive, "not-it").ok());
    Status s = archiver.extract(archive, "not-it", tmp.path() / "out");
    EXPECT_NE(s.message().find("Wrong password"), std::string::npos) << s.message();
    // A refused extraction must not leave the target folder behind, even empty.
    EXPECT_FALSE(fs::exists(tmp.path() / "out"));
    // Unlike the other tests, 7-Zip is optional here and only adds a check when present.
    if (haveTool("7z")) {
        EXPECT_NE(runTool("7z t -pnot-it " + shellQuoted(archive.string())).status, 0);
    }
}

TEST_F(AesZipWriterTest, ManyEntriesKeepTheirOrderAndBytes) {
    ASSERT_TRUE(haveTool("7z")) << "7z (Debian p7zip-full) is needed";
    Tree tree;
    // 400 files in seven folders d0..d6; sizes run from 0 (f0) to 399 * 37 = 14763 bytes.
    for (int i = 0; i < 400; ++i)
        tree["d" + std::to_string(i % 7) + "/f" + std::to_string(i)] =
            letters(static_cast<std::size_t>(i * 37), i);
    const auto items = lay(tmp.path() / "src", tree);
    const fs::path archive = tmp.path() / "many.zip";
    ASSERT_TRUE(archiver.create(archive, items, kPassword, ArchiveEncryption::Aes256).ok());
    std::vector<ArchiveEntryInfo> entries;
    ASSERT_TRUE(archiver.list(archive, entries).ok());
    ASSERT_EQ(entries.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(entries[i].name, items[i].name);
    ASSERT_TRUE(archiver.extract(archive, kPassword, tmp.path() / "out").ok());
    EXPECT_EQ(treeOf(tmp.path() / "out"), tree);
    expect7ZipReads(archive, tree, tmp.path() / "out7z");
}

bool holds(const std::string& bytes, const char* signature) {
    // Looks for the four signature bytes anywhere in the archive; std::string(signature, 4) keeps
    // a zero byte from ending the search early.
    return bytes.find(std::string(signature, 4)) != std::string::npos;
}

TEST_F(AesZipWriterTest, Zip64RecordsForcedByLowerLimitsAreRead) {
    ASSERT_TRUE(haveTool("7z")) << "7z (Debian p7zip-full) is needed";
    const Tree tree = variedTree();
    const auto items = lay(tmp.path() / "src", tree);
    struct Case {
        const char* name;
        ZipLimits limits;
        bool zip64;
    };
    // Each case lowers a limit of ZipArchiver::Options so that the zip64 records appear without
    // writing gigabytes.
    const Case cases[] = {
        {"default", {}, false},
        // Only the large entries, the later offsets and the directory pass the limit.
        {"sizes-and-offsets", {1000, 0xFFFF}, true},
        // Every size and offset but zero passes.
        {"everything", {1, 0xFFFF}, true},
        {"entry-count", {0xFFFFFFFF, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZipArchiver::Options options;
        options.limits = c.limits;
        // Only the writer uses the lowered limits; reading back goes through the default archiver
        // and 7-Zip.
        ZipArchiver forced(options);
        const fs::path archive = tmp.path() / (std::string(c.name) + ".zip");
        Status made = forced.create(archive, items, kPassword, ArchiveEncryption::Aes256);
        ASSERT_TRUE(made.ok()) << made.message();
        const std::string bytes = readFile(archive);
        // These are the signatures of the zip64 end-of-directory record and of its locator; both
        // appear exactly when zip64 is expected.
        EXPECT_EQ(holds(bytes, "PK\x06\x06"), c.zip64);
        EXPECT_EQ(holds(bytes, "PK\x06\x07"), c.zip64);

        std::vector<ArchiveEntryInfo> entries;
        ASSERT_TRUE(archiver.list(archive, entries).ok());
        ASSERT_EQ(entries.size(), items.size());
        for (const auto& e : entries)
            EXPECT_EQ(e.size, tree.at(e.name).size()) << e.name;
        EXPECT_TRUE(archiver.test(archive, kPassword).ok());
        const fs::path out = tmp.path() / (std::string("out-") + c.name);
        ASSERT_TRUE(archiver.extract(archive, kPassword, out).ok());
        EXPECT_EQ(treeOf(out), tree);
        expect7ZipReads(archive, tree, tmp.path() / (std::string("out7z-") + c.name));
    }
}

TEST_F(AesZipWriterTest, AFailingFileLayerLeavesTheOlderArchiveAndNoScratch) {
    const Tree tree = {{"a.dat", letters(300'000, 4)}, {"b/c.dat", letters(50, 5)}, {"d.dat", ""}};
    const auto items = lay(tmp.path() / "src", tree);
    const fs::path dir = tmp.path() / "send", archive = dir / "old.zip";
    // The "older archive" is plain text, so any change to it shows up byte for byte.
    writeFile(archive, "the older archive");

    // Every write of the archive in turn, until the writer needs no more.
    int n = 1;
    // The n-th write fails; once create succeeds, n has gone past the writer's last write, so n -
    // 1 writes were made.
    for (;; ++n) {
        SCOPED_TRACE("write " + std::to_string(n));
        FaultyFileSystem faulty(localFileSystem());
        // A fresh FaultyFileSystem each round, so the count of writes starts again at one.
        faulty.failWrite(n);
        ZipArchiver failing(faulty);
        Status s = failing.create(archive, items, kPassword, ArchiveEncryption::Aes256);
        if (s.ok())
            break;
        EXPECT_TRUE(s.isIOError()) << s.message();
        // rfind with a start of 0 tests that the message begins with this prefix, naming the
        // archive and then the cause.
        EXPECT_EQ(s.message().rfind("Cannot write the archive " + archive.string() + ": ", 0), 0u)
            << s.message();
        EXPECT_EQ(readFile(archive), "the older archive");
        // rewriteScratchPath gives the file beside the archive that libzip writes into; a failed
        // write must remove it.
        EXPECT_FALSE(fs::exists(rewriteScratchPath(archive)));
        // Bounds the loop should the writer never succeed.
        ASSERT_LT(n, 100);
    }
    // Each entry's header and data, and the directory, are separate writes.
    EXPECT_GT(n, 2 * static_cast<int>(tree.size()));
    ASSERT_TRUE(archiver.extract(archive, kPassword, tmp.path() / "written").ok());
    EXPECT_EQ(treeOf(tmp.path() / "written"), tree);

    struct Case {
        const char* what;
        std::function<void(FaultyFileSystem&)> arm;
        // Example: after a crash past 1000 bytes, the scratch file is expected to exist, while a
        // failed sync or rename leaves none.
        bool cleansUp; // a stopped machine removes nothing: its scratch file stays, unused
    };
    const Case cases[] = {
        {"sync", [](FaultyFileSystem& f) { f.failSync(1); }, true},
        {"rename", [](FaultyFileSystem& f) { f.failRename(1); }, true},
        {"crash after 1000 bytes", [](FaultyFileSystem& f) { f.crashAfterBytes(1000); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the older archive for each case so that every case starts from the same bytes.
        writeFile(archive, "the older archive");
        FaultyFileSystem faulty(localFileSystem());
        c.arm(faulty);
        ZipArchiver failing(faulty);
        Status s = failing.create(archive, items, kPassword, ArchiveEncryption::Aes256);
        EXPECT_TRUE(s.isIOError()) << s.message();
        EXPECT_NE(s.message().find("Cannot write the archive"), std::string::npos) << s.message();
        EXPECT_EQ(readFile(archive), "the older archive");
        // Holds exactly when the scratch file's presence is the opposite of cleansUp.
        EXPECT_NE(fs::exists(rewriteScratchPath(archive)), c.cleansUp);
        // Removes the crash case's leftover so that it cannot be taken for the next case's scratch
        // file.
        fs::remove(rewriteScratchPath(archive));
    }
}

// Asks to stop at its k-th chance.
class StopAfter : public ProgressSink {
  public:
    explicit StopAfter(int k) : left_(k) {}
    void busy(bool) override {}
    void progress(long, long) override {}
    void status(const std::string&) override {}
    // True asks to stop. Example for k = 1: the first call tests 1 <= 0 (false) and leaves 0, the
    // second tests 0 <= 0 and stops; k = 0 stops at the first call.
    bool keepResponsive() override { return left_-- <= 0; }

  private:
    int left_;
};

TEST_F(AesZipWriterTest, AStopAtAnyPointLeavesTheOlderArchiveAndNoScratch) {
    Tree tree;
    // Twelve files of 200000 bytes give the writer many chances to ask, so a stop can land early,
    // midway or near the end.
    for (int i = 0; i < 12; ++i)
        tree["f" + std::to_string(i)] = letters(200'000, i);
    const auto items = lay(tmp.path() / "src", tree);
    const fs::path archive = tmp.path() / "old.zip";
    // Stops at the first, second, seventh and twelfth chance.
    for (int k : {0, 1, 6, 11}) {
        SCOPED_TRACE(k);
        writeFile(archive, "the older archive");
        StopAfter stop(k);
        Status s = archiver.create(archive, items, kPassword, ArchiveEncryption::Aes256, &stop);
        EXPECT_TRUE(s.isCancelled()) << s.message();
        // The whole message is compared, so it must name the archive and say it was not written.
        EXPECT_EQ(s.message(), "Stopped by the user: the archive " + archive.string() + " was not written");
        EXPECT_EQ(readFile(archive), "the older archive");
        EXPECT_FALSE(fs::exists(rewriteScratchPath(archive)));
    }
}

// The machine's file system, but one file changes after its first read: it grows or shrinks, as a
// file still being written by another program might.
class ChangingFileSystem final : public FileSystem {
  public:
    ChangingFileSystem(fs::path file, std::string after) : file_(std::move(file)), after_(std::move(after)) {}

    Status open(const fs::path& p, OpenMode mode, std::unique_ptr<File>& out) override {
        Status s = base_.open(p, mode, out);
        // Only a successful open of the one chosen path is wrapped; every other file, the archive
        // included, goes straight to the machine's file system.
        if (s && p == file_)
            out = std::make_unique<Changing>(std::move(out), *this);
        return s;
    }
    Status fileSize(const fs::path& p, std::uint64_t& out) override { return base_.fileSize(p, out); }
    bool isFile(const fs::path& p) override { return base_.isFile(p); }
    bool isDirectory(const fs::path& p) override { return base_.isDirectory(p); }
    Status rename(const fs::path& a, const fs::path& b) override { return base_.rename(a, b); }
    Status remove(const fs::path& p) override { return base_.remove(p); }
    Status createDirectories(const fs::path& d) override { return base_.createDirectories(d); }
    Status children(const fs::path& d, std::vector<std::string>& n) override { return base_.children(d, n); }
    Status syncDirectory(const fs::path& d) override { return base_.syncDirectory(d); }
    Status status(const fs::path& p, FileStatus& out) override { return base_.status(p, out); }
    Status removeTree(const fs::path& p) override { return base_.removeTree(p); }
    Status exchange(const fs::path& a, const fs::path& b) override { return base_.exchange(a, b); }
    Status setModified(const fs::path& p, std::int64_t s) override { return base_.setModified(p, s); }
    Status freeSpace(const fs::path& d, std::uint64_t& out) override { return base_.freeSpace(d, out); }
    Status lockFolder(const fs::path& d, bool x, std::unique_ptr<FolderLock>& out) override {
        return base_.lockFolder(d, x, out);
    }

  private:
    class Changing final : public File {
      public:
        Changing(std::unique_ptr<File> base, ChangingFileSystem& owner)
            : base_(std::move(base)), owner_(owner) {}
        Status readAt(std::uint64_t at, std::size_t n, std::uint8_t* dst, std::size_t& got) override {
            Status s = base_->readAt(at, n, dst, got);
            // The read is done before the file is replaced, so the first piece holds the old bytes
            // and every later read sees the new ones.
            if (!changed_) {
                // changed_ belongs to one opened file, so each opening of the path rewrites it
                // once more, with the same bytes.
                changed_ = true;
                // Writes through the test helper, not through the wrapped file system, so the
                // change does not count as the archiver's own write.
                writeFile(owner_.file_, owner_.after_);
            }
            return s;
        }
        Status writeAt(std::uint64_t at, const std::uint8_t* d, std::size_t n) override {
            return base_->writeAt(at, d, n);
        }
        Status append(const std::uint8_t* d, std::size_t n) override { return base_->append(d, n); }
        Status size(std::uint64_t& out) override { return base_->size(out); }
        Status sync() override { return base_->sync(); }
        Status close() override { return base_->close(); }

      private:
        std::unique_ptr<File> base_;
        ChangingFileSystem& owner_;
        bool changed_ = false;
    };

    // Initialized in its declaration, before the constructor's list sets file_ and after_.
    FileSystem& base_ = localFileSystem();
    fs::path file_;
    std::string after_;
};

TEST_F(AesZipWriterTest, AFileThatChangesWhileReadIsStoredAsRead) {
    const std::string before = letters(2'500'000, 6); // read in more than one piece
    const std::string grown = before + letters(700'000, 7);
    // 1200000 bytes: longer than the first read of 1 << 20 bytes, shorter than before.
    const std::string shrunk = before.substr(0, 1'200'000);
    struct Case {
        const char* name;
        std::string after;
        // Example: for "grows", the first 1048576 bytes read equal grown's first bytes, since
        // grown begins with before, and the rest are read from grown, so grown is stored whole.
        std::string stored; // what was read: the first megabyte before the change, the rest after it
    };
    const Case cases[] = {
        {"grows", grown, grown},
        {"shrinks", shrunk, shrunk},
        {"shrinks below the first read", before.substr(0, 1000), before.substr(0, 1 << 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder, so archives and outputs of the cases never meet.
        const fs::path src = tmp.path() / c.name / "curve.dat", next = tmp.path() / c.name / "x";
        writeFile(src, before);
        // A second entry after the changing one shows that the archive goes on correctly past it.
        writeFile(next, "next entry");
        ChangingFileSystem changing(src, c.after);
        ZipArchiver writer(changing);
        const fs::path archive = tmp.path() / c.name / "a.zip";
        Status made =
            writer.create(archive, {{src, "curve.dat"}, {next, "x"}}, kPassword, ArchiveEncryption::Aes256);
        ASSERT_TRUE(made.ok()) << made.message();
        // The archive must be whole and its stored CRC and authentication code must match what was
        // read, not what the file holds afterwards.
        EXPECT_TRUE(archiver.test(archive, kPassword).ok());
        const fs::path out = tmp.path() / c.name / "out";
        ASSERT_TRUE(archiver.extract(archive, kPassword, out).ok());
        EXPECT_EQ(treeOf(out), (Tree{{"curve.dat", c.stored}, {"x", "next entry"}}));
        if (haveTool("7z")) {
            EXPECT_EQ(
                runTool("7z t -p" + shellQuoted(kPassword) + " " + shellQuoted(archive.string())).status, 0);
        }
    }
}

} // namespace
} // namespace zel
