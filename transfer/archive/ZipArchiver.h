// Password-protected ZIP archives on libzip, in the process: no archiver program is started and
// nothing is waited for; a call returns when the archive is written, tested or extracted.
// Entries are deflated and encrypted with WinZip AES-256, or with the traditional PKWARE scheme
// when asked. Reading takes either scheme, so archives of older installations restore.
#pragma once

#include <functional>

#include "platform/Archive.h"

namespace zel {

class ZipArchiver final : public Archiver {
  public:
    struct Options {
        // Free bytes for extraction in a folder; the file system's own figure when not set.
        std::function<std::uint64_t(const std::filesystem::path&)> freeSpace;
        int compressionLevel = 6; // deflate, 1 (fastest) to 9 (smallest)
    };

    ZipArchiver() = default;
    explicit ZipArchiver(Options options) : options_(std::move(options)) {}

    Status create(const std::filesystem::path& archive, const std::vector<ArchiveItem>& items,
                  const std::string& password, ArchiveEncryption encryption,
                  ProgressSink* progress = nullptr) override;
    Status list(const std::filesystem::path& archive, std::vector<ArchiveEntryInfo>& out) override;
    Status test(const std::filesystem::path& archive, const std::string& password,
                ProgressSink* progress = nullptr) override;
    Status extract(const std::filesystem::path& archive, const std::string& password,
                   const std::filesystem::path& targetDir, ProgressSink* progress = nullptr) override;

  private:
    Options options_;
};

} // namespace zel
