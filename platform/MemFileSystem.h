// A file system held in memory: the same rules as the machine's (reads past the end stop short,
// writes past the end extend with zero bytes, rename replaces a file or an empty folder, folder
// locks exclude each other), for tests and fuzzing. It has no links.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "platform/FileSystem.h"

namespace zel {

class MemFileSystem final : public FileSystem {
  public:
    using Content = std::vector<std::uint8_t>;

    Status open(const std::filesystem::path& p, OpenMode mode, std::unique_ptr<File>& out) override;
    Status fileSize(const std::filesystem::path& p, std::uint64_t& out) override;
    bool isFile(const std::filesystem::path& p) override;
    bool isDirectory(const std::filesystem::path& p) override;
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
    // The locks must not outlive the file system.
    Status lockFolder(const std::filesystem::path& dir, bool exclusive,
                      std::unique_ptr<FolderLock>& out) override;

    // What freeSpace reports for every folder.
    void setFreeSpace(std::uint64_t bytes) { freeSpace_ = bytes; }

    // Direct access for tests: the content of a file, or nothing when it is missing.
    const Content* content(const std::filesystem::path& p) const;
    void put(const std::filesystem::path& p, Content bytes);
    std::vector<std::string> files() const;
    // Every folder, by its normal path.
    std::vector<std::string> folders() const;

  private:
    struct Locks {
        int shared = 0;
        bool exclusive = false;
    };
    class MemFolderLock;

    static std::string key(const std::filesystem::path& p);
    // Whether k is below the folder `dir` (not dir itself).
    static bool below(const std::string& k, const std::string& dir);
    bool parentExists(const std::string& k) const;
    // Moves the folder `from` and everything below it to `to`.
    void moveFolder(const std::string& from, const std::string& to);

    std::map<std::string, std::shared_ptr<Content>> files_;
    std::map<std::string, std::int64_t> modified_;
    std::set<std::string> dirs_{"/", "."};
    std::map<std::string, Locks> locks_;
    std::uint64_t freeSpace_ = std::uint64_t(1) << 40;
};

} // namespace zel
