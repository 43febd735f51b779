// A file system held in memory: the same rules as the machine's (reads past the end stop short,
// writes past the end extend with zero bytes, rename replaces), for tests and fuzzing.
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

    // Direct access for tests: the content of a file, or nothing when it is missing.
    const Content* content(const std::filesystem::path& p) const;
    void put(const std::filesystem::path& p, Content bytes);
    std::vector<std::string> files() const;

  private:
    static std::string key(const std::filesystem::path& p);
    bool parentExists(const std::string& k) const;

    std::map<std::string, std::shared_ptr<Content>> files_;
    std::set<std::string> dirs_{"/", "."};
};

} // namespace zel
