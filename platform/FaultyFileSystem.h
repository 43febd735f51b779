// A file system that fails on cue, over another one: the n-th write, sync or rename fails with an
// I/O error, or the machine "stops" once k bytes have been written: the write that crosses the
// limit lands only in part, and every later operation fails, as after a crash or a full disk.
// An exchange counts as a rename.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/FileSystem.h"

namespace zel {

class FaultyFileSystem final : public FileSystem {
  public:
    explicit FaultyFileSystem(FileSystem& base) : base_(base) {}

    // The n-th write, sync or rename from now on fails (n counts from 1).
    void failWrite(int n) { failWriteAt_ = writes_ + n; }
    void failSync(int n) { failSyncAt_ = syncs_ + n; }
    void failRename(int n) { failRenameAt_ = renames_ + n; }
    // Stops the machine when k more bytes have been written.
    void crashAfterBytes(std::uint64_t k) {
        crashAt_ = bytes_ + k;
        crashArmed_ = true;
    }
    // Stops the machine once n more renames have been done: the n-th lands, nothing after it.
    void crashAfterRenames(int n) { crashAfterRename_ = renames_ + n; }
    // Every write to this one file fails, as on a full disk, while other files are written as
    // usual; until reset.
    void failWritesTo(std::filesystem::path p) { failPath_ = std::move(p); }
    void reset();

    // Counts since the object was made or reset.
    int writes() const { return writes_; }
    int syncs() const { return syncs_; }
    int renames() const { return renames_; }
    std::uint64_t bytesWritten() const { return bytes_; }
    bool crashed() const { return crashed_; }

    Status open(const std::filesystem::path& p, OpenMode mode, std::unique_ptr<File>& out) override;
    Status fileSize(const std::filesystem::path& p, std::uint64_t& out) override;
    bool isFile(const std::filesystem::path& p) override { return base_.isFile(p); }
    bool isDirectory(const std::filesystem::path& p) override { return base_.isDirectory(p); }
    Status rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    Status remove(const std::filesystem::path& p) override;
    Status createDirectories(const std::filesystem::path& dir) override;
    Status children(const std::filesystem::path& dir, std::vector<std::string>& names) override;
    Status syncDirectory(const std::filesystem::path& dir) override;
    Status status(const std::filesystem::path& p, FileStatus& out) override;
    Status removeTree(const std::filesystem::path& p) override;
    Status exchange(const std::filesystem::path& a, const std::filesystem::path& b) override;
    Status setModified(const std::filesystem::path& p, std::int64_t seconds) override;
    Status freeSpace(const std::filesystem::path& dir, std::uint64_t& out) override;
    Status lockFolder(const std::filesystem::path& dir, bool exclusive,
                      std::unique_ptr<FolderLock>& out) override;

    // Used by the files it opens.
    Status beforeWrite(const std::filesystem::path& p, std::size_t n, std::size_t& allowed);
    Status beforeSync();
    Status dead() const;

  private:
    // Counts a rename or an exchange: whether it fails now, and whether the machine stops after it.
    Status renameLike(const std::string& what, const std::function<Status()>& step);

    FileSystem& base_;
    int failWriteAt_ = 0, failSyncAt_ = 0, failRenameAt_ = 0, crashAfterRename_ = 0;
    int writes_ = 0, syncs_ = 0, renames_ = 0;
    std::uint64_t bytes_ = 0, crashAt_ = 0;
    bool crashArmed_ = false, crashed_ = false;
    std::filesystem::path failPath_;
};

} // namespace zel
